#pragma once
// A game without a window: the real registry, content and world, with services chosen for the tool.
#include <memory>
#include <optional>
#include <string>

#include "engine/content.h"
#include "engine/platform_api.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace workbench {

struct Options {
  std::string content;   ///< content sources folder
  std::string assets;    ///< baked assets folder
  std::string data_dir;  ///< save folder; empty: a fresh temporary folder
  std::string time_url;  ///< empty: no network
  std::string ca_file;
  unsigned seed = 1;
  bool pictures = false;           ///< draw (for shots): needs fonts and a software renderer
  int width = 1280, height = 720;  ///< the output size of shots
};

/// Owns everything a headless game needs. Build it, then Load().
class Harness {
 public:
  explicit Harness(Options options);
  ~Harness();

  /// Registers, loads content and builds the world. Content errors are thrown as engine::ContentError.
  void Load();
  engine::Registry& registry() { return registry_; }
  engine::Content& content() { return *content_; }
  engine::World& world() { return *world_; }
  /// The offscreen renderer when drawing pictures; null otherwise.
  engine::Renderer* renderer() { return renderer_.get(); }
  /// Draws the current frame and writes it as a PNG. False when there is no renderer or writing fails.
  bool Shot(const std::string& path);
  const Options& options() const { return options_; }

 private:
  Options options_;
  engine::Registry registry_;
  std::unique_ptr<engine::Content> content_;
  std::unique_ptr<engine::FileStore> files_;
  std::unique_ptr<engine::WebClient> web_;
  std::unique_ptr<engine::SystemServices> system_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<engine::TextRasterizer> text_;
  std::unique_ptr<engine::World> world_;
  std::string temporary_dir_;
};

}  // namespace workbench
