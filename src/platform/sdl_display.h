#pragma once
// The game's window and its renderer.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/platform_api.h"
#include "platform/sdl_renderer.h"

namespace platform {

class SdlDisplay : public engine::Display {
 public:
  static constexpr int kWidth = 1280;  ///< the window's first size
  static constexpr int kHeight = 720;

  /// Opens a resizable, high-density aware window with a renderer (synchronised with the display when the
  /// driver allows). Null, with the reason in `error`, when there is no display to open it on.
  static std::unique_ptr<SdlDisplay> Open(const std::string& title, std::string& error);
  ~SdlDisplay() override;
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;

  /// Full screen at the desktop's resolution, and back to the window.
  void ToggleFullscreen() override;
  bool fullscreen() const override;

  SdlRenderer& renderer() { return *renderer_; }
  SDL_Window* window() const { return window_; }
  /// The window's size in SDL's window coordinates (points on high-density screens).
  engine::Vec2 WindowSize() const;
  bool minimized() const;

 private:
  SdlDisplay() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace platform
