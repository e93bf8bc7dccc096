#pragma once
// SDL's events turned into the game's input, focus and quit path.
#include <SDL.h>

#include <array>
#include <optional>

#include "engine/math.h"

namespace engine {
class World;
}

namespace platform {

/// The game's key code (engine::keys) for an SDL key; 0 for keys the game does not know.
/// Printable keys follow the keyboard layout; the numeric pad and, on layouts without Latin letters,
/// the letter and digit keys are taken by their position.
int KeyCode(SDL_Keycode key, SDL_Scancode scancode);

/// Gives each finger on the screen one of the pointer ids 1 to 5 while it touches, the lowest free one.
/// A finger that comes while five others touch is ignored until it lifts.
class FingerSlots {
 public:
  static constexpr int kSlots = 5;
  /// The id for a new finger; nothing when all are taken.
  std::optional<int> Press(SDL_TouchID touch, SDL_FingerID finger);
  /// The id of a finger that touches now; nothing for an ignored finger.
  std::optional<int> Find(SDL_TouchID touch, SDL_FingerID finger) const;
  /// Frees and returns the finger's id.
  std::optional<int> Lift(SDL_TouchID touch, SDL_FingerID finger);
  void Clear() { slots_ = {}; }

 private:
  struct Slot {
    bool used = false;
    SDL_TouchID touch = 0;
    SDL_FingerID finger = 0;
  };
  std::array<Slot, kSlots> slots_{};
};

/// Feeds one SDL event at a time to the world.
class EventTranslator {
 public:
  enum class Outcome {
    None,
    Quit,       ///< the window was closed or the app is ending: run the quit path and stop
    Foreground  ///< the app came back from the background: the time it was away is not owed
  };

  explicit EventTranslator(engine::World& world) : world_(world) {}

  /// The window's size in SDL's window coordinates and the drawing output in pixels. Pointers are given
  /// in output pixels, the ones the renderer draws in, so that they match on high-density screens too.
  void SetWindow(engine::Vec2 window, engine::Vec2 output);
  Outcome Handle(const SDL_Event& event);

 private:
  engine::Vec2 FromWindow(float x, float y) const;
  engine::Vec2 FromNormalized(float x, float y) const;
  void Background();

  engine::World& world_;
  engine::Vec2 window_{1280, 720};
  engine::Vec2 output_{1280, 720};
  FingerSlots fingers_;
  bool saved_for_background_ = false;  ///< the quit path ran since the app last went to the background
};

}  // namespace platform
