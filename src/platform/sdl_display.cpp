/*
 * Opens the game's window with an SDL renderer and reports the window's state. Open goes step by
 * step from the video subsystem through the driver check and the window to the renderer, and
 * returns null with a reason when a step fails. The object is created right after the subsystem
 * starts, so its destructor cleans up however far the opening got. Full screen and minimised state
 * are read from SDL on demand, not stored here.
 */
#include "platform/sdl_display.h"

#include "engine/log.h"

namespace platform {

std::unique_ptr<SdlDisplay> SdlDisplay::Open(const std::string& title, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlDisplay> display(new SdlDisplay());
  // Without a screen SDL falls back to drivers that show nothing; a player would see no window.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  for (const char* invisible : {"offscreen", "dummy", "evdev"}) {
    // A driver named in the hint was asked for and is let through; the substring test also finds
    // "dummy" in a list such as "x11,dummy".
    if (driver && SDL_strcasecmp(driver, invisible) == 0 && !(asked && SDL_strcasestr(asked, invisible))) {
      error = "no X11 or Wayland display, and no screen to draw on";
      return nullptr;
    }
  }
  // The hint affects textures created after it, so it is set before the renderer exists.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  display->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                      kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!display->window_) {
    error = SDL_GetError();
    return nullptr;  // the destructor quits the video subsystem
  }
  SDL_SetWindowMinimumSize(display->window_, 320, 180);
  display->sdl_renderer_ =
      SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!display->sdl_renderer_) {
    engine::Log::Warning("no accelerated renderer ({}); drawing in software", SDL_GetError());
    // This renderer is not asked to wait for the display; the main loop's pacer still holds the
    // game's speed.
    display->sdl_renderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!display->sdl_renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(display->sdl_renderer_, &info) == 0)
    engine::Log::Info("drawing with SDL's {} renderer{}", info.name ? info.name : "?",
                      (info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", synchronised with the display" : "");
  display->renderer_ = std::make_unique<SdlRenderer>(display->sdl_renderer_);
  return display;
}

SdlDisplay::~SdlDisplay() {
  // The wrapper goes before the SDL renderer it was built on, and that before its window.
  renderer_.reset();
  if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlDisplay::ToggleFullscreen() {
  // The desktop variant keeps the screen's resolution instead of switching the video mode.
  const Uint32 mode = fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_, mode) != 0)
    engine::Log::Warning("cannot change full screen: {}", SDL_GetError());
}

bool SdlDisplay::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

engine::Vec2 SdlDisplay::WindowSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

bool SdlDisplay::minimized() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

}  // namespace platform
