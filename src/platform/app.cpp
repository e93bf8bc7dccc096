/*
 * Joins the SDL window, text and sound to the engine and drives the main loop. Platform::Open
 * builds the parts, Provide lends them to the engine's services as raw pointers, and Run passes
 * the world to the loop. Each turn feeds the waiting SDL events to the world, asks the pacer how
 * many frames of logic are due, runs them, and then draws once or sleeps. The signal handler
 * shares a single flag with the loop, which reads it once a turn.
 */
#include "platform/app.h"

#include <SDL.h>

#include <csignal>

#include "engine/log.h"
#include "engine/world.h"
#include "platform/frame_pacer.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_display.h"
#include "platform/sdl_input.h"
#include "platform/sdl_text.h"

namespace platform {
namespace {

// A handler can interrupt the program at almost any point, so it does no more than store to this
// flag, in the type the language allows for that.
volatile std::sig_atomic_t quit_signal = 0;

extern "C" void OnQuitSignal(int) { quit_signal = 1; }

SDL_LogPriority PriorityOf(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Debug:
      return SDL_LOG_PRIORITY_DEBUG;
    case engine::LogLevel::Info:
      return SDL_LOG_PRIORITY_INFO;
    case engine::LogLevel::Warning:
      return SDL_LOG_PRIORITY_WARN;
    case engine::LogLevel::Error:
      return SDL_LOG_PRIORITY_ERROR;
  }
  return SDL_LOG_PRIORITY_INFO;
}

}  // namespace

// Defined here, where the classes behind the unique_ptr members are complete; the header only
// declares them, and deleting them needs the full types.
Platform::Platform() = default;
Platform::~Platform() = default;

std::unique_ptr<Platform> Platform::Open(const std::string& title, std::string& error) {
  std::unique_ptr<Platform> platform(new Platform());
  platform->display_ = SdlDisplay::Open(title, error);
  if (!platform->display_) return nullptr;
  platform->text_ = std::make_unique<SdlText>();
  platform->audio_ = std::make_unique<SdlAudio>();
  return platform;
}

// The services get borrowed pointers, so this Platform must outlive their use.
void Platform::Provide(engine::Services& services) {
  services.renderer = &display_->renderer();
  services.text = text_.get();
  services.audio = audio_.get();
  services.display = display_.get();
}

int Platform::Run(engine::World& world) { return RunLoop(world, *display_); }

std::string ExecutableFolder() {
  std::string folder = "./";
  if (char* base = SDL_GetBasePath()) {
    folder = base;
    SDL_free(base);
  }
  return folder;
}

std::string PreferenceFolder(const std::string& app) {
  std::string folder;
  if (char* path = SDL_GetPrefPath("", app.c_str())) {
    folder = path;
    SDL_free(path);
  }
  return folder;
}

void UseSdlLog() {
  engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
    // A string_view need not end in a zero byte, so its length goes along as the precision.
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, PriorityOf(level), "%.*s", static_cast<int>(text.size()),
                   text.data());
  });
}

// Call this before Platform::Open, because SDL looks at the hint when it starts its event
// subsystem.
void CatchQuitSignals() {
  // SDL would turn these into a quit event too, but only while its event loop runs; ours work from the start.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // a second signal ends the process at once
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignalled() { return quit_signal != 0; }

namespace {

/// The loop proper; an error that escapes the engine's guards (a scene that cannot be built) ends it.
void Loop(engine::World& world, SdlDisplay& display) {
  EventTranslator events(world);
  FramePacer pacer;
  const double ticks_per_second = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  bool quit = false;
  while (!quit) {
    events.SetWindow(display.WindowSize(), display.renderer().OutputSize());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      const auto outcome = events.Handle(event);
      if (outcome == EventTranslator::Outcome::Quit) quit = true;
      if (outcome == EventTranslator::Outcome::Foreground) {
        // Both the owed time and the starting point are renewed; otherwise the time spent in the
        // background would come back as a burst of frames.
        pacer.Reset();
        last = SDL_GetPerformanceCounter();
      }
    }
    if (quit || QuitSignalled() || world.quit_requested()) break;

    const Uint64 now = SDL_GetPerformanceCounter();
    // A turn of 0.05 s yields three frames; a stall of 1 s yields five and drops the rest.
    const int frames = pacer.Advance(static_cast<double>(now - last) / ticks_per_second);
    last = now;
    for (int i = 0; i < frames && !world.quit_requested(); ++i) world.Frame();
    if (frames > 0) {
      // Presenting waits for the display when it is synchronised.
      if (!display.minimized()) world.Draw();
    } else {
      // Nothing due: sleep until the next frame is, rather than draw the same picture again.
      SDL_Delay(static_cast<Uint32>(pacer.UntilNext() * 1000.0));
    }
  }
}

}  // namespace

int RunLoop(engine::World& world, SdlDisplay& display) {
  int code = 0;
  try {
    Loop(world, display);
  } catch (const std::exception& error) {
    engine::Log::Error("{}", error.what());
    code = 1;
  }
  // Reached after a caught error as well as after a normal end, so the quit path runs in both
  // cases.
  world.Quit();
  return code;
}

}  // namespace platform
