#pragma once
// The main loop: frames of logic at exactly 60 a second of real time, one picture after them.
#include <memory>
#include <string>

namespace engine {
class World;
struct Services;
}  // namespace engine

namespace platform {

class SdlDisplay;
class SdlText;
class SdlAudio;

/// What the game takes from the system: the window with its renderer, text and sound.
class Platform {
 public:
  /// Opens the window, text and sound. Null, with the reason in `error`, when there is no display to open
  /// the window on; without a sound device the game plays on silently.
  static std::unique_ptr<Platform> Open(const std::string& title, std::string& error);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  /// Sets the renderer, text, audio and display of the services.
  void Provide(engine::Services& services);
  /// Runs the loop (RunLoop) in this window.
  int Run(engine::World& world);

 private:
  Platform();
  std::unique_ptr<SdlDisplay> display_;
  std::unique_ptr<SdlText> text_;
  std::unique_ptr<SdlAudio> audio_;
};

/// The folder of the executable, with a trailing separator; "./" when the system cannot tell.
std::string ExecutableFolder();
/// The system's folder for an app's own data (~/.local/share/APP/ on a desktop, the app's storage on a
/// phone), created if needed; empty when there is none.
std::string PreferenceFolder(const std::string& app);

/// Sends the engine's log to SDL's log (standard error on a desktop, the system log on a phone).
void UseSdlLog();

/// SIGINT and SIGTERM ask the loop to quit through the game's quit path; a second one ends the process.
void CatchQuitSignals();
/// True once SIGINT or SIGTERM has arrived.
bool QuitSignalled();

/// Runs the game until the window is closed, the game asks to quit, or a quit signal arrives; then runs
/// the quit path (World::Quit, which lets every component save). Returns the process's exit code.
int RunLoop(engine::World& world, SdlDisplay& display);

}  // namespace platform
