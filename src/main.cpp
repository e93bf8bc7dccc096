// Lantern Duel: options, the platform, the game's behaviours and content, then the loop.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "engine/content.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "game.h"
#include "platform/app.h"
#include "platform/disk_files.h"
#include "platform/sdl_assets.h"
#include "platform/system_services.h"
#include "platform/web_curl.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstScene = "Player2";  ///< the lobby
/// Any public HTTPS server answers with a Date header; this one is meant to stay.
constexpr const char* kTimeUrl = "https://example.com/";

struct Options {
  std::string data_dir;  ///< holds "game_saveData"; the system's folder for the app's data when empty
  std::string time_url = kTimeUrl;  ///< where the network date is asked
  std::string ca_file;              ///< certificate authorities to trust for it; the system's when empty
  std::string content;              ///< content sources
  std::string assets;               ///< baked pictures, music and sounds
};

int Fail(const std::string& line) {
  std::fprintf(stderr, "lantern-duel: %s\n", line.c_str());
  return 1;
}

/// Registers the behaviours, loads the content and the first scene, and runs the loop.
int Play(const Options& options, platform::Platform& system) {
  engine::Registry registry;
  game::RegisterGame(registry);
  engine::Content content(registry);
  platform::SdlAssetStore assets;
  content.SetStore(&assets);
  content.SetFolders(options.content, options.assets);
  game::LoadContent(content);
  platform::DiskFileStore saves(options.data_dir);
  platform::CurlWebClient web(options.ca_file);
  platform::DesktopSystemServices clock_and_browser;
  engine::Services services;
  system.Provide(services);
  services.files = &saves;
  services.web = &web;
  services.system = &clock_and_browser;
  services.time_url = options.time_url;
  engine::World world(registry, content, services);
  world.random().Seed(std::random_device{}());  // every run draws anew
  if (content.FindScene(kFirstScene)) world.LoadScene(kFirstScene);
  return system.Run(world);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string executable = platform::ExecutableFolder();
  Options options;
  options.content = (fs::path(executable) / ".." / "content").lexically_normal().string();
  options.assets = (fs::path(executable) / "assets").lexically_normal().string();

  CLI::App cli{"灯会争锋 Lantern Duel: a side-view fighting game at a lantern festival.", "lantern-duel"};
  cli.add_option("--data-dir", options.data_dir, "Folder that holds the save folder \"game_saveData\"")
      ->type_name("DIR")
      ->default_str("the system's folder for the app's data");
  cli.add_option("--time-url", options.time_url, "HTTPS address whose Date header gives the network date")
      ->type_name("URL");
  cli.add_option("--ca-file", options.ca_file, "PEM file of the certificate authorities to trust for it")
      ->type_name("FILE")
      ->check(CLI::Validator(CLI::ExistingFile).description(""));
  cli.add_option("--content", options.content, "Folder of the content sources")
      ->type_name("DIR")
      ->capture_default_str();
  cli.add_option("--assets", options.assets, "Folder of the baked pictures, music and sounds")
      ->type_name("DIR")
      ->capture_default_str();
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return cli.exit(error);
  }

  if (options.data_dir.empty()) options.data_dir = platform::PreferenceFolder("lantern-duel");
  if (options.data_dir.empty()) return Fail("cannot find a folder for the game's data");
  std::error_code error;
  fs::create_directories(options.data_dir, error);
  if (error) return Fail("cannot create the data folder " + options.data_dir + ": " + error.message());

  platform::UseSdlLog();
  platform::CatchQuitSignals();
  std::string why;
  auto system = platform::Platform::Open("灯会争锋", why);
  if (!system) return Fail("no display to open the game's window on (" + why + ")");

  try {
    return Play(options, *system);
  } catch (const std::exception& failure) {
    return Fail(failure.what());
  }
}
