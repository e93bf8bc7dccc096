#pragma once
// The UI toolkit: canvases, images, texts, buttons, sliders, input fields, lists, grids and drag.
#include "engine/world.h"

namespace engine {

/// A GUI event as a behaviour's GuiEvent hook sees it: a key pressed while the GUI handles input.
struct UiEvent {
  bool is_key = false;
  int key = 0;
};

/// A pointer event for drags, in canvas units.
struct PointerEvent {
  int pointer = 0;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
};

class UiSystem : public ComponentListener {
 public:
  explicit UiSystem(World& world) : world_(world) {}
  /// Routes this frame's pointers and keys to buttons, sliders, fields, drags and GuiEvent hooks.
  void HandleInput() {}

 private:
  World& world_;
};

}  // namespace engine
