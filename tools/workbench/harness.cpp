/*
 * Assembles a game without a window and owns its parts. Load goes in order of dependency: classes
 * are registered, content is read, services are picked from the options, and the world is built
 * last from all three. The services hold raw pointers to objects that the harness owns, so those
 * must outlive the world. Shot works only after Load.
 */
#include "harness.h"

#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/ui.h"
#include "game.h"
#include "platform/disk_files.h"
#include "platform/headless.h"
#include "platform/system_services.h"
#include "platform/web_curl.h"

namespace workbench {

Harness::Harness(Options options) : options_(std::move(options)) {}

Harness::~Harness() {
  // Members are destroyed only after this body, so the world is dropped by hand here, before the
  // folder it may save to is removed.
  world_.reset();
  if (!temporary_dir_.empty()) {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(temporary_dir_, ignored);
  }
}

void Harness::Load() {
  game::RegisterGame(registry_);
  content_ = std::make_unique<engine::Content>(registry_);
  content_->SetFolders(options_.content, options_.assets);
  game::LoadContent(*content_);
  engine::Services services;
  // Saves go to the given folder, or to a fresh one that goes with the harness.
  std::string data_dir = options_.data_dir;
  if (data_dir.empty()) {
    char pattern[] = "/tmp/lantern-workbench-XXXXXX";
    // mkdtemp fills in the X's in place, hence the writable array. If it fails, data_dir stays
    // empty and the world gets no file store.
    if (const char* made = ::mkdtemp(pattern)) temporary_dir_ = data_dir = made;
  }
  if (!data_dir.empty()) {
    files_ = std::make_unique<platform::DiskFileStore>(data_dir);
    services.files = files_.get();
  }
  if (!options_.time_url.empty()) {
    web_ = std::make_unique<platform::CurlWebClient>(options_.ca_file);
    services.web = web_.get();
    services.time_url = options_.time_url;
  }
  system_ = std::make_unique<platform::DesktopSystemServices>();
  services.system = system_.get();
  if (options_.pictures) {
    renderer_ = platform::CreateOffscreenRenderer(options_.width, options_.height);
    text_ = platform::CreateTextRasterizer();
    services.renderer = renderer_.get();
    services.text = text_.get();
  }
  world_ = std::make_unique<engine::World>(registry_, *content_, services);
  world_->ui().SetScreenSize({static_cast<float>(options_.width), static_cast<float>(options_.height)});
  world_->random().Seed(options_.seed);
}

bool Harness::Shot(const std::string& path) {
  if (!renderer_) return false;
  world_->Draw();
  int width = 0, height = 0;
  const auto pixels = renderer_->ReadPixels(width, height);
  if (pixels.empty()) return false;
  return platform::SavePng(path, pixels.data(), width, height);
}

}  // namespace workbench
