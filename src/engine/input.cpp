/*
 * Buffers key, text, wheel and pointer events as they arrive and turns them into a steady picture
 * of one frame. The feeding calls fill incoming lists and the live key map; BeginFrame moves these
 * into per-frame state, which Held, Pressed, Released and the pointer queries read. Their answers
 * therefore hold until the next BeginFrame, while the mouse position changes as soon as it is
 * reported. Key codes and readable names convert both ways.
 */
#include "engine/input.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace engine {

std::string keys::Name(int code) {
  if (code >= 'a' && code <= 'z') return std::string(1, static_cast<char>(code - 'a' + 'A'));
  if (code >= '0' && code <= '9') return std::string(1, static_cast<char>(code));
  // With kPad0 at 256, code 261 gives "Pad 5"; in the next range 282 gives "F1" and 293 gives
  // "F12".
  if (code >= kPad0 && code <= kPad0 + 9) return fmt::format("Pad {}", code - kPad0);
  if (code >= kF1 && code < kF1 + 12) return fmt::format("F{}", code - kF1 + 1);
  switch (code) {
    case 0:
      return "";
    case kBackspace:
      return "Backspace";
    case kTab:
      return "Tab";
    case kReturn:
      return "Enter";
    case kEscape:
      return "Esc";
    case kSpace:
      return "Space";
    case kDelete:
      return "Delete";
    case kPadPeriod:
      return "Pad .";
    case kPadDivide:
      return "Pad /";
    case kPadMultiply:
      return "Pad *";
    case kPadMinus:
      return "Pad -";
    case kPadPlus:
      return "Pad +";
    case kPadEnter:
      return "Pad Enter";
    case kPadEquals:
      return "Pad =";
    case kUp:
      return "Up";
    case kDown:
      return "Down";
    case kRight:
      return "Right";
    case kLeft:
      return "Left";
    case kInsert:
      return "Insert";
    case kHome:
      return "Home";
    case kEnd:
      return "End";
    case kPageUp:
      return "Page Up";
    case kPageDown:
      return "Page Down";
    case kRightShift:
      return "Right Shift";
    case kLeftShift:
      return "Left Shift";
    case kRightCtrl:
      return "Right Ctrl";
    case kLeftCtrl:
      return "Left Ctrl";
    case kRightAlt:
      return "Right Alt";
    case kLeftAlt:
      return "Left Alt";
    default:
      break;
  }
  // Punctuation names itself. Upper-case letters land here too, so 'A' and 'a' share a name.
  if (code > 32 && code < 127) return std::string(1, static_cast<char>(code));
  return "?";
}

// Inverts Name by trying codes in turn, so there is no second table to keep in step. Spaces and
// case are dropped on both sides: "pad5" matches "Pad 5" and gives 261.
int keys::FromName(const std::string& name) {
  auto fold = [](std::string text) {
    std::string out;
    for (char c : text)
      if (c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
  };
  const std::string wanted = fold(name);
  // Name says "Esc" and "Enter", so these longer spellings need their own cases.
  if (wanted == "escape") return kEscape;
  if (wanted == "return") return kReturn;
  for (int code = 1; code < 320; ++code) {
    if (code >= 'A' && code <= 'Z') continue;  // letter keys are their lower-case codes
    const std::string known = Name(code);
    if (known != "?" && !known.empty() && fold(known) == wanted) return code;
  }
  return 0;
}

void Input::KeyDown(int code) {
  if (held_[code]) return;  // key repeat
  held_[code] = true;
  incoming_down_.push_back(code);
}

void Input::KeyUp(int code) {
  // Drops a release with no recorded press, such as the real key-up that follows ReleaseAll.
  if (!held_[code]) return;
  held_[code] = false;
  incoming_up_.push_back(code);
}

void Input::PointerDown(int id, Vec2 position) {
  if (id == 0) MouseMove(position);
  incoming_pointers_.push_back({id, position, 0});
}
void Input::PointerMove(int id, Vec2 position) {
  if (id == 0) MouseMove(position);
  incoming_pointers_.push_back({id, position, 1});
}
void Input::PointerUp(int id, Vec2 position) {
  if (id == 0) MouseMove(position);
  incoming_pointers_.push_back({id, position, 2});
}

// Queues ordinary releases, so the next BeginFrame reports them like any others; pointers lift at
// their last known position.
void Input::ReleaseAll() {
  for (auto& [code, down] : held_)
    if (down) {
      down = false;
      incoming_up_.push_back(code);
    }
  for (const auto& p : pointers_)
    if (p.down) incoming_pointers_.push_back({p.id, p.position, 2});
}

void Input::BeginFrame() {
  frame_held_.clear();
  for (auto& [code, down] : held_)
    if (down) frame_held_[code] = true;
  pressed_list_ = std::move(incoming_down_);
  // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
  incoming_down_.clear();
  // A press that came and went since the last frame still reads as held for this frame.
  for (int code : pressed_list_) frame_held_[code] = true;
  released_list_.clear();
  // A key that went up and down again between frames is held now, so only its new press is
  // reported.
  for (int code : incoming_up_)
    if (!held_[code]) released_list_.push_back(code);
  incoming_up_.clear();
  frame_text_ = std::move(text_);
  text_.clear();
  frame_wheel_ = wheel_;
  wheel_ = {0, 0};

  // Pointers: the last frame's releases leave; this frame's events apply in order.
  pointers_.erase(
      std::remove_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return !p.down; }),
      pointers_.end());
  // These flags last one frame. A pointer lifted now stays listed with down false until the next
  // BeginFrame, so readers can see where it ended.
  for (auto& p : pointers_) p.pressed = p.released = false;
  for (const auto& event : incoming_pointers_) {
    auto it =
        std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == event.id; });
    if (event.kind == 0) {
      const bool finger = event.id > 0;
      const auto fingers =
          std::count_if(pointers_.begin(), pointers_.end(), [](auto& p) { return p.id > 0; });
      if (it == pointers_.end()) {
        // A refused finger gets no entry, so its later moves and release are ignored. Fingers
        // lifted this frame still count towards the limit; the mouse does not.
        if (finger && fingers >= kMaxFingers) continue;
        pointers_.push_back({event.id, event.position, true, true, false});
      } else {
        it->position = event.position;
        it->down = true;
        it->pressed = true;
      }
    } else if (it != pointers_.end()) {
      it->position = event.position;
      if (event.kind == 2) {
        it->down = false;
        it->released = true;
      }
    }
  }
  incoming_pointers_.clear();
}

bool Input::Held(int code) const {
  auto it = frame_held_.find(code);
  return it != frame_held_.end() && it->second;
}

bool Input::Pressed(int code) const {
  return std::find(pressed_list_.begin(), pressed_list_.end(), code) != pressed_list_.end();
}

bool Input::Released(int code) const {
  return std::find(released_list_.begin(), released_list_.end(), code) != released_list_.end();
}

bool Input::AnyHeld() const {
  return std::any_of(frame_held_.begin(), frame_held_.end(), [](auto& kv) { return kv.second; }) ||
         AnyPointerDown();
}

bool Input::AnyPressed() const {
  return !pressed_list_.empty() ||
         std::any_of(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.pressed; });
}

// A tap that began and ended between frames has down false but pressed true, so testing both makes
// it count for one frame.
bool Input::AnyPointerDown() const {
  return std::any_of(pointers_.begin(), pointers_.end(),
                     [](const Pointer& p) { return p.down || p.pressed; });
}

// An unknown axis gives 0, key code 0 means no key on that side, and both keys held cancel out.
float Input::GetAxisRaw(const std::string& name) const {
  auto it = axes_.find(name);
  if (it == axes_.end()) return 0.0f;
  float value = 0;
  if (it->second.negative && Held(it->second.negative)) value -= 1;
  if (it->second.positive && Held(it->second.positive)) value += 1;
  return value;
}

}  // namespace engine
