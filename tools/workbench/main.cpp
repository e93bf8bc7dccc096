// The authors' tool: the real game and content without a display, as fast as it can run.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "check.h"
#include "engine/log.h"
#include "moves.h"
#include "script.h"

namespace {

std::string Beside(const char* argv0, const std::string& relative) {
  std::error_code error;
  auto exe = std::filesystem::canonical("/proc/self/exe", error);
  if (error) exe = std::filesystem::absolute(argv0);
  return (exe.parent_path() / relative).lexically_normal().string();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Lantern Duel workbench: checks content and plays the game without a display."};
  workbench::Options options;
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
  std::string moves_fighter, sheets;
  moves->add_option("fighter", moves_fighter, "only this fighter (by record name)");
  moves->add_option("--sheets", sheets, "draw a contact sheet of each move into this folder");
  auto* run = app.add_subcommand("run", "start the game as a player would and play a script");
  std::string script;
  run->add_option("script", script, "script file, or - for standard input")->required();
  std::string size = "1280x720";
  run->add_option("--size", size, "output size of shots, WIDTHxHEIGHT")->check([](const std::string& text) {
    int w = 0, h = 0;
    char x = 0;
    return std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) == 3 && x == 'x' && w > 0 && h > 0 && w <= 8192 &&
                   h <= 8192
               ? std::string()
               : std::string("expected WIDTHxHEIGHT, such as 2400x1080");
  });

  CLI11_PARSE(app, argc, argv);
  if (check->parsed()) return workbench::RunCheck(options);
  if (moves->parsed()) return workbench::RunMoves(options, moves_fighter, sheets);
  if (run->parsed()) {
    options.pictures = true;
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
