/*
 * A drag moves a layout button from its recorded start position and keeps it on the screen.
 */
#include "lobby/layout_editor.h"

#include "battle/touch.h"

namespace game {

void LayoutHandle::Describe(engine::Schema<LayoutHandle>&) {}

void LayoutHandle::DragBegin(const engine::PointerEvent&) {
  if (auto* rect = Get<engine::UiRect>()) start_ = rect->position;
}

void LayoutHandle::Drag(const engine::PointerEvent& event) {
  auto* rect = Get<engine::UiRect>();
  if (!rect) return;
  // Uses total travel since the press: start 100, pointer 40 to 65, gives 125.
  rect->position = start_ + (event.position - event.press_position);
  KeepOnScreen(*rect);
}

}  // namespace game
