/*
 * Each SDL event passed to Handle becomes at most a few calls on the world or its input. Keys go
 * through KeyCode, and a result of 0 drops the event. Mouse and finger positions are scaled to
 * output pixels with the sizes last given to SetWindow, so the caller has to pass new sizes before
 * the pointer events that depend on them. Press, Find and Lift share one slot table, which keeps a
 * finger's pointer id the same from touch to lift. Quitting is only reported to the caller, while
 * going to the background calls the world's Quit right here.
 */
#include "platform/sdl_input.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/world.h"

namespace platform {

// The order of the tests matters: the pad is matched by position before the layout's key code is
// looked at, and position is used again only when the layout gave nothing usable. Pad 7 gives
// kPad0 + 1 + 6.
int KeyCode(SDL_Keycode key, SDL_Scancode scancode) {
  namespace keys = engine::keys;
  // The numeric pad by position: its key codes change with Num Lock on some systems.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return keys::kPad0 + 1 + (scancode - SDL_SCANCODE_KP_1);
  // SDL numbers pad 0 after pad 9, so it falls outside the range above and needs its own case.
  switch (scancode) {
    case SDL_SCANCODE_KP_0:
      return keys::kPad0;
    case SDL_SCANCODE_KP_PERIOD:
      return keys::kPadPeriod;
    case SDL_SCANCODE_KP_DIVIDE:
      return keys::kPadDivide;
    case SDL_SCANCODE_KP_MULTIPLY:
      return keys::kPadMultiply;
    case SDL_SCANCODE_KP_MINUS:
      return keys::kPadMinus;
    case SDL_SCANCODE_KP_PLUS:
      return keys::kPadPlus;
    case SDL_SCANCODE_KP_ENTER:
      return keys::kPadEnter;
    case SDL_SCANCODE_KP_EQUALS:
      return keys::kPadEquals;
    default:
      break;
  }
  // Backspace, Tab, Enter, Escape, Space, Delete and the printable keys are their ASCII codes in SDL too.
  if (key == SDLK_BACKSPACE || key == SDLK_TAB || key == SDLK_RETURN || key == SDLK_ESCAPE ||
      key == SDLK_DELETE)
    return key;
  // Capitals fold to lower case, so a letter has one code: 'A' is 65 - 65 + 97 = 97, 'a'.
  if (key >= 32 && key < 127) return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key;
  if (key >= SDLK_F1 && key <= SDLK_F12) return keys::kF1 + (key - SDLK_F1);
  switch (key) {
    case SDLK_UP:
      return keys::kUp;
    case SDLK_DOWN:
      return keys::kDown;
    case SDLK_RIGHT:
      return keys::kRight;
    case SDLK_LEFT:
      return keys::kLeft;
    case SDLK_INSERT:
      return keys::kInsert;
    case SDLK_HOME:
      return keys::kHome;
    case SDLK_END:
      return keys::kEnd;
    case SDLK_PAGEUP:
      return keys::kPageUp;
    case SDLK_PAGEDOWN:
      return keys::kPageDown;
    case SDLK_RSHIFT:
      return keys::kRightShift;
    case SDLK_LSHIFT:
      return keys::kLeftShift;
    case SDLK_RCTRL:
      return keys::kRightCtrl;
    case SDLK_LCTRL:
      return keys::kLeftCtrl;
    case SDLK_RALT:
      return keys::kRightAlt;
    case SDLK_LALT:
      return keys::kLeftAlt;
    default:
      break;
  }
  // A layout without Latin letters (Cyrillic, Greek...): the letter and digit keys by position.
  if (!(key & SDLK_SCANCODE_MASK) && key >= 128) {
    // The key is a character beyond ASCII here, as SDL's mask bit marks keys without one. A
    // Cyrillic letter on the Q key gives 'a' + 16 = 'q'; an accented letter on the 2 key gives
    // '2'.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'a' + (scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0) return '0';
  }
  return 0;
}

// A finger that already holds a slot gets its old id back instead of a second slot. With 1, 2 and
// 3 touching, lifting 2 makes 2 the next id given.
std::optional<int> FingerSlots::Press(SDL_TouchID touch, SDL_FingerID finger) {
  if (auto id = Find(touch, finger)) return id;
  for (int i = 0; i < kSlots; ++i) {
    if (slots_[i].used) continue;
    slots_[i] = {true, touch, finger};
    // Ids are one above the slot's index because pointer 0 is the mouse; Lift subtracts the one
    // again.
    return i + 1;
  }
  return std::nullopt;
}

std::optional<int> FingerSlots::Find(SDL_TouchID touch, SDL_FingerID finger) const {
  for (int i = 0; i < kSlots; ++i)
    if (slots_[i].used && slots_[i].touch == touch && slots_[i].finger == finger) return i + 1;
  return std::nullopt;
}

std::optional<int> FingerSlots::Lift(SDL_TouchID touch, SDL_FingerID finger) {
  auto id = Find(touch, finger);
  // An ignored finger, or one forgotten by Clear, has no slot, so its lift returns nothing and
  // Handle sends no PointerUp.
  if (id) slots_[*id - 1] = {};
  return id;
}

void EventTranslator::SetWindow(engine::Vec2 window, engine::Vec2 output) {
  // A size with a zero or negative side is ignored and the last good one stays, which keeps
  // FromWindow from dividing by zero.
  if (window.x > 0 && window.y > 0) window_ = window;
  if (output.x > 0 && output.y > 0) output_ = output;
}

engine::Vec2 EventTranslator::FromWindow(float x, float y) const {
  // With a 1280 wide window and a 2560 wide output, x = 640 becomes 1280. Nothing is clamped, so a
  // drag outside the window keeps its true position.
  return {x * output_.x / window_.x, y * output_.y / window_.y};
}

engine::Vec2 EventTranslator::FromNormalized(float x, float y) const {
  return {std::clamp(x, 0.0f, 1.0f) * output_.x, std::clamp(y, 0.0f, 1.0f) * output_.y};
}

void EventTranslator::Background() {
  // Going to the background saves as quitting does, once per trip; the game goes on when it comes back.
  if (saved_for_background_) return;
  // SDL announces one trip with two events, "will enter" and "did enter"; the flag makes the
  // second do nothing.
  saved_for_background_ = true;
  world_.Quit();
}

EventTranslator::Outcome EventTranslator::Handle(const SDL_Event& event) {
  engine::Input& input = world_.input();
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return Outcome::Quit;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      Background();
      break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      // Coming back also sends two events: the first clears the flag and reports Foreground, the
      // second stops here.
      if (!saved_for_background_) break;
      saved_for_background_ = false;
      return Outcome::Foreground;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        world_.SetFocus(true);
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // A finger still down after this has no id, so its moves and its lift are ignored until it
        // presses anew.
        fingers_.Clear();  // the world releases every key and pointer
        world_.SetFocus(false);
      }
      break;
    case SDL_KEYDOWN:
      // A held key sends repeats; only the first press reaches the input.
      if (event.key.repeat) break;
      if (int code = KeyCode(event.key.keysym.sym, event.key.keysym.scancode)) input.KeyDown(code);
      break;
    case SDL_KEYUP:
      if (int code = KeyCode(event.key.keysym.sym, event.key.keysym.scancode)) input.KeyUp(code);
      break;
    case SDL_TEXTINPUT:
      input.Text(event.text.text);
      break;
    // The mouse is pointer 0; SDL's copies of touches as mouse events are dropped, the fingers count.
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        input.PointerDown(0,
                          FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        input.PointerUp(0,
                        FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        input.PointerMove(0,
                          FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    // Fingers are pointers 1 to 5; SDL's copies of the mouse as touches are dropped.
    case SDL_FINGERDOWN:
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      if (auto id = fingers_.Press(event.tfinger.touchId, event.tfinger.fingerId))
        input.PointerDown(*id, FromNormalized(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      if (auto id = fingers_.Find(event.tfinger.touchId, event.tfinger.fingerId))
        input.PointerMove(*id, FromNormalized(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      if (auto id = fingers_.Lift(event.tfinger.touchId, event.tfinger.fingerId))
        input.PointerUp(*id, FromNormalized(event.tfinger.x, event.tfinger.y));
      break;
    default:
      break;
  }
  return Outcome::None;
}

}  // namespace platform
