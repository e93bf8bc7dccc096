// The authors' tool: the real game and content without a display, as fast as it can run.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "bench.h"
#include "check.h"
#include "engine/log.h"
#include "moves.h"
#include "script.h"
#include "soak.h"

namespace {

// Resolves a path against the folder of the running program, so the defaults do not depend on the
// working directory. With the program at /opt/tool/bin/bench, "../content" becomes
// /opt/tool/content, as lexically_normal folds the ".." without touching the disk.
std::string Beside(const char* argv0, const std::string& relative) {
  std::error_code error;
  auto exe = std::filesystem::canonical("/proc/self/exe", error);
  // Without a readable /proc link the path comes from argv[0], taken from the current directory
  // when it is relative.
  if (error) exe = std::filesystem::absolute(argv0);
  return (exe.parent_path() / relative).lexically_normal().string();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Lantern Duel workbench: checks content and plays the game without a display."};
  workbench::Options options;
  // The defaults go in before parsing, since an option writes to its variable only when it is
  // given.
  options.content = Beside(argv[0], LANTERN_CONTENT_RELATIVE);
  options.assets = Beside(argv[0], "assets");
  app.add_option("--content", options.content, "content sources folder");
  app.add_option("--assets", options.assets, "baked assets folder");
  app.add_option("--seed", options.seed, "random seed; the same seed and input give the same result");
  app.add_option("--data-dir", options.data_dir, "save folder (default: a fresh temporary one)");
  app.add_option("--time-url", options.time_url, "address of the network date (default: offline)");
  app.add_option("--ca-file", options.ca_file, "certificates to trust for the network date");
  app.require_subcommand(1);
  app.fallthrough();  // the shared options may also come after the command

  auto* check = app.add_subcommand("check", "load all content and report every mistake");
  auto* moves =
      app.add_subcommand("moves", "play each fighter's move list by key presses against a standing foe");
  // Both stay empty when not given, which RunMoves takes as every fighter and no sheets.
  std::string moves_fighter, sheets;
  moves->add_option("fighter", moves_fighter, "only this fighter (by record name)");
  moves->add_option("--sheets", sheets, "draw a contact sheet of each move into this folder");
  auto* run = app.add_subcommand("run", "start the game as a player would and play a script");
  std::string script;
  run->add_option("script", script, "script file, or - for standard input")->required();
  std::string size = "1280x720";
  // The validator returns an empty string to accept and a message to refuse. "1280x720" fills all
  // three fields and passes; "1280x" fills two and is refused, as is a side of 0 or 8193.
  run->add_option("--size", size, "output size of shots, WIDTHxHEIGHT")->check([](const std::string& text) {
    int w = 0, h = 0;
    char x = 0;
    return std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) == 3 && x == 'x' && w > 0 && h > 0 && w <= 8192 &&
                   h <= 8192
               ? std::string()
               : std::string("expected WIDTHxHEIGHT, such as 2400x1080");
  });

  auto* soak =
      app.add_subcommand("soak", "play rounds with random keys and the computer, checking every frame");
  workbench::SoakOptions soak_options;
  soak->add_option("--rounds", soak_options.rounds,
                   "rounds to play (default: every pairing, mode and control)")
      ->check(CLI::NonNegativeNumber);
  soak->add_option("--round", soak_options.only_round,
                   "play only this round (as a failure's replay line says)")
      ->check(CLI::NonNegativeNumber);
  // Bound to the same variable as the shared option, so the seed may stand on either side of the
  // command.
  soak->add_option("--seed", options.seed, "random seed");
  auto* bench = app.add_subcommand("bench", "time a busy battle's logic, drawing and round load");
  bench->add_option("--seed", options.seed, "random seed");

  // Returns from main on a parsing error or a help request, so the code below runs only with a
  // command chosen.
  CLI11_PARSE(app, argc, argv);
  if (check->parsed()) return workbench::RunCheck(options);
  if (soak->parsed()) {
    // The replay line keeps the options given before the command, less the seed, which it names itself.
    soak_options.command = argv[0];
    // For "tool --content c --seed 7 soak" this leaves "tool --content c".
    for (int i = 1; i < argc && std::string(argv[i]) != "soak"; ++i) {
      const std::string word = argv[i];
      if (word == "--seed") {
        // Steps over the seed's value, which is a word of its own here; "--seed=7" is a single
        // word and is just left out.
        ++i;
      } else if (word.rfind("--seed=", 0) != 0) {
        soak_options.command += " " + word;
      }
    }
    return workbench::RunSoak(options, soak_options);
  }
  if (bench->parsed()) return workbench::RunBench(options);
  if (moves->parsed()) return workbench::RunMoves(options, moves_fighter, sheets);
  if (run->parsed()) {
    // Pictures and size must be set before the harness is built, as it receives the options in its
    // constructor.
    options.pictures = true;
    // Both numbers are read for certain: the text is the default or has passed the option's check.
    std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height);
    workbench::Harness harness(options);
    try {
      harness.Load();
    } catch (const std::exception& error) {
      std::cerr << error.what() << "\n";
      return 1;
    }
    return workbench::RunScript(harness, script);
  }
  return 2;
}
