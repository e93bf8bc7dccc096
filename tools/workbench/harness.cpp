#include "harness.h"

#include <filesystem>
#include <random>

#include "game.h"

namespace workbench {

Harness::Harness(Options options) : options_(std::move(options)) {}

Harness::~Harness() {
  world_.reset();
  if (!temporary_dir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(temporary_dir_, ignored);
  }
}

void Harness::Load() {
  game::RegisterGame(registry_);
  content_ = std::make_unique<engine::Content>(registry_);
  content_->SetFolders(options_.content, options_.assets);
  game::LoadContent(*content_);
  engine::Services services;
  world_ = std::make_unique<engine::World>(registry_, *content_, services);
}

}  // namespace workbench
