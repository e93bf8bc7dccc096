#pragma once
// The touch layout editor's buttons: each follows the finger that drags it and stays on the screen.
#include "engine/ui.h"

namespace game {

/// One button of the layout editor: a drag moves it by as much as the pointer moved since the press.
class LayoutHandle : public engine::Component, public engine::DragReceiver {
 public:
  static void Describe(engine::Schema<LayoutHandle>& schema);
  void DragBegin(const engine::PointerEvent& event) override;
  void Drag(const engine::PointerEvent& event) override;

 private:
  engine::Vec2 start_{0, 0};  ///< the button's position when the drag began
};

}  // namespace game
