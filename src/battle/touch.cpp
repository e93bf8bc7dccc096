/*
 * Handles the on-screen buttons and drag sticks. A press sets a bool field on the battle system
 * that has the same name as the key, and a release clears it. A JoyStick2 with b1 set works
 * through button1: the start of a drag calls down1, which shows the aim overlays in aim mode, each
 * drag event calls down to hold the flag, and the end calls up and then up1. The overlays' alpha
 * doubles as shared state, since an overlay in view blocks the other buttons.
 */
#include "battle/touch.h"

#include <algorithm>
#include <cmath>

#include "battle/fields.h"
#include "engine/log.h"
#include "engine/world.h"

namespace game {

namespace {

constexpr engine::Color kOverlayShown = engine::Color::Bytes(255, 255, 255, 180);

/// What a key press does: which overlays block it and how the button grows.
struct Press {
  const char* key;
  bool blocked_by_u, blocked_by_i;
  // Scales written on press and on release; the release value is set outright, not restored from
  // what the button had.
  float pressed, released;
};
constexpr Press kPresses[] = {
    {"j", true, true, 1.15f, 1.2f}, {"u", false, true, 1.05f, 1.1f}, {"i", true, false, 1.05f, 1.1f},
    {"o", true, true, 1.05f, 1.1f}, {"e", true, true, 1.05f, 1.1f},  {"l", true, true, 1.15f, 1.2f},
    {"g", true, true, 0.95f, 1.0f}, {"h", true, true, 0.95f, 1.0f},  {"q", true, true, 1.05f, 1.1f},
};

const Press* PressOf(const std::string& key) {
  for (const auto& p : kPresses)
    if (key == p.key) return &p;
  return nullptr;
}

}  // namespace

int StickAxis(float component) {
  if (component > 0.3f) return 1;
  if (component < -0.3f) return -1;
  return 0;
}

namespace {

/// How far a span [low, low + length] must move to lie inside [0, limit].
float ShiftInside(float low, float length, float limit) {
  // With a limit of 1000, a span at -20 moves by 20, and one of length 100 at 950 moves by -50. A
  // span of 1200 at 0 moves by -100, which centres it.
  if (length >= limit) return (limit - length) / 2 - low;
  if (low < 0) return -low;
  if (low + length > limit) return limit - (low + length);
  return 0;
}

}  // namespace

void KeepOnScreen(engine::UiRect& rect) {
  const engine::Canvas* canvas = nullptr;
  for (const engine::Object* o = &rect.object(); o && !canvas; o = o->parent())
    canvas = o->Get<engine::Canvas>();
  if (!canvas) return;
  const engine::Vec2 screen = canvas->CanvasSize(rect.world().ui().ScreenSize());
  const engine::Rect box = rect.CanvasRect();
  // The shift is in canvas units; the position is in the element's own, which its ancestors may scale.
  const float sx = rect.size.x > 0 && box.w > 0 ? box.w / rect.size.x : 1;
  const float sy = rect.size.y > 0 && box.h > 0 ? box.h / rect.size.y : 1;
  // An element of size 100 that covers 200 canvas units has a factor of 2, so a shift of 30 canvas
  // units moves its position by 15.
  rect.position.x += ShiftInside(box.x, box.w, screen.x) / sx;
  rect.position.y += ShiftInside(box.y, box.h, screen.y) / sy;
}

void button1::Describe(engine::Schema<button1>& schema) {
  schema.Field("j", &button1::j)
      .Field("u", &button1::u)
      .Field("i", &button1::i)
      .Field("o", &button1::o)
      .Field("e", &button1::e)
      .Field("l", &button1::l)
      .Field("g", &button1::g)
      .Field("h", &button1::h)
      .Field("q", &button1::q)
      .Field("ih", &button1::ih)
      .Field("uh", &button1::uh)
      .Field("it", &button1::it)
      .Field("ut", &button1::ut)
      .Field("system", &button1::system)
      .Field("k", &button1::k)
      .Handler("down", &button1::down)
      .Handler("up", &button1::up)
      .Handler("down1", &button1::down1)
      .Handler("up1", &button1::up1);
}

bool button1::Shown(const std::vector<engine::Ref<engine::Image>>& overlays) {
  if (overlays.empty()) return false;
  // Aim writes the same alpha to the whole list, so the first overlay speaks for the rest.
  const auto* first = overlays.front().TryGet();
  return first && first->color.a != 0;
}

bool button1::AimMode() {
  const bool* iscm = FieldOf<bool>(system.TryGet(), "iscm");
  return iscm && *iscm;
}

engine::Object* button1::ButtonOf(const std::string& key) {
  if (key == "j") return j.TryGet();
  if (key == "u") return u.TryGet();
  if (key == "i") return i.TryGet();
  if (key == "o") return o.TryGet();
  if (key == "e") return e.TryGet();
  if (key == "l") return l.TryGet();
  if (key == "g") return g.TryGet();
  if (key == "h") return h.TryGet();
  if (key == "q") return q.TryGet();
  return nullptr;
}

void button1::down(const std::string& key) {
  const Press* press = PressOf(key);
  if (!press) return;
  if ((press->blocked_by_u && UShown()) || (press->blocked_by_i && IShown())) return;
  // FieldOf finds the flag by name, so the key text must match a bool field of the system.
  if (bool* flag = FieldOf<bool>(system.TryGet(), key)) *flag = true;
  if (auto* button = ButtonOf(key)) button->transform.scale = {press->pressed, press->pressed, 0};
}

void button1::up(const std::string& key) {
  const Press* press = PressOf(key);
  if (!press) return;
  if (bool* flag = FieldOf<bool>(system.TryGet(), key)) *flag = false;
  if (auto* button = ButtonOf(key)) button->transform.scale = {press->released, press->released, 0};
}

void button1::Aim(std::vector<engine::Ref<engine::Image>>& overlays,
                  std::vector<engine::Ref<engine::Object>>& markers, bool show) {
  for (auto& overlay : overlays)
    if (auto* image = overlay.TryGet()) {
      image->color = show ? kOverlayShown : engine::Color::Bytes(255, 255, 255, 0);
      if (show) image->object().SetActive(true);
    }
  for (auto& marker : markers)
    if (auto* m = marker.TryGet()) m->SetActive(show);
}

void button1::down1(const std::string& key) {
  // Outside aim mode this does nothing. In it, an aim opens only while the other skill's overlay
  // is hidden, so that the two do not overlap.
  if (!AimMode()) return;
  if (key == "i" && !UShown()) Aim(ih, it, true);
  if (key == "u" && !IShown()) Aim(uh, ut, true);
}

void button1::up1(const std::string& key) {
  if (!AimMode()) return;
  if (key == "i" && !UShown()) Aim(ih, it, false);
  if (key == "u" && !IShown()) Aim(uh, ut, false);
}

void button1::Tick() {
  if (AimMode()) {
    // Aim mode re-arms the latch, so that the hiding below runs once after the mode ends rather
    // than on each tick.
    k = 0;
    return;
  }
  if (k != 0) return;
  k = 1;
  for (auto* list : {&ih, &uh})
    for (auto& overlay : *list)
      if (auto* image = overlay.TryGet()) image->object().SetActive(false);
  for (auto* list : {&it, &ut})
    for (auto& marker : *list)
      if (auto* m = marker.TryGet()) m->SetActive(false);
}

void JoyStick2::Describe(engine::Schema<JoyStick2>& schema) {
  schema.Field("Center", &JoyStick2::Center)
      .Field("Bound", &JoyStick2::Bound)
      .Field("b1", &JoyStick2::b1)
      .Field("n", &JoyStick2::n)
      .Field("MaxRange", &JoyStick2::MaxRange)
      .Field("isapp", &JoyStick2::isapp)
      .Field("DirVector", &JoyStick2::DirVector);
}

void JoyStick2::DragBegin(const engine::PointerEvent&) {
  engine::Log::Info("开始拖拽");
  if (auto* buttons = b1.TryGet()) buttons->down1(n);
}

void JoyStick2::Drag(const engine::PointerEvent& event) {
  auto* bound = Bound.TryGet();
  if (!bound) return;
  const engine::Vec2 local = bound->CanvasToLocal(event.position);
  const float length = std::sqrt(local.x * local.x + local.y * local.y);
  // A drag to (30, 40) has length 50, so with MaxRange 60 the knob sits at (30, 40). At (90, 120)
  // the length is 150, the reach 60 and the knob (36, 48). The inner max keeps clamp's upper bound
  // from falling below its lower one.
  const float reach = std::clamp(length, 0.0f, std::max(0.0f, MaxRange));
  DirVector = length > 0 ? engine::Vec2{local.x / length, local.y / length} : engine::Vec2{0, 0};
  // Runs again on each drag event, so a flag cleared in between is set once more as the drag moves
  // on, unless the other aim's overlay blocks it.
  if (auto* buttons = b1.TryGet()) buttons->down(n);
  if (auto* knob = Center.TryGet()) knob->position = {DirVector.x * reach, DirVector.y * reach};
}

void JoyStick2::DragEnd(const engine::PointerEvent&) {
  if (auto* knob = Center.TryGet()) knob->position = {0, 0};
  DirVector = {0, 0};
  if (auto* buttons = b1.TryGet()) {
    buttons->up(n);
    buttons->up1(n);
  }
}

}  // namespace game
