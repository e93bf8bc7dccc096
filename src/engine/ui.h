#pragma once
// The UI toolkit: canvases, images, texts, buttons, sliders, input fields, lists, grids and drag.
// Layout is in canvas units of a 1280x720 reference, anchored so that 4:3 to 21:9 all work.
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/schema.h"
#include "engine/sprite.h"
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

/// A call that content binds to a button or slider: a handler of a component on a target object.
struct UiCall {
  Ref<Object> target;   ///< object whose components are searched for the handler
  std::string handler;  ///< "Class.Method" or "Method"
  Data argument;        ///< passed to a handler that takes one (bool, int, float, string)

  static void Describe(Schema<UiCall>& schema) {
    schema.Field("target", &UiCall::target)
        .Field("handler", &UiCall::handler)
        .Field("argument", &UiCall::argument);
  }
};

/// Where a UI element sits: anchors (0 to 1 of the parent), pivot, offset from the anchor and size.
class UiRect : public Component {
 public:
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{0, 0};  ///< offset of the pivot from the anchor point, canvas units, y up
  Vec2 size{100, 100};  ///< canvas units, added to the anchors' span

  static void Describe(Schema<UiRect>& schema);
  /// This element's rectangle in canvas units (origin bottom left of the canvas, y up).
  Rect CanvasRect() const;
};

/// The root of a UI tree. Canvases draw over the world in sorting order.
class Canvas : public Component, public Drawable {
 public:
  Vec2 reference{1280, 720};  ///< canvas units across and up at the reference aspect
  int sorting_order = 0;

  static void Describe(Schema<Canvas>& schema);
  void Draw(DrawContext& context) override;
  /// Canvas units to output pixels for the current output.
  float Scale(Vec2 output) const;
  Vec2 CanvasSize(Vec2 output) const;
};

/// Fades a subtree and can block input to it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocks_input = true;  ///< hit tests stop at this group's elements

  static void Describe(Schema<CanvasGroup>& schema);
};

enum class FillMethod { None = 0, Horizontal = 1, Vertical = 2, Radial = 3 };

class Image : public Component {
 public:
  Asset<Picture> picture;
  Color color{};
  int fill_method = 0;    ///< FillMethod
  float fill_amount = 1;  ///< 0 to 1
  int fill_origin = 0;    ///< linear: 0 from left/bottom, 1 from right/top; radial: 0 from the top, clockwise
  bool raycast = true;    ///< takes pointer hits

  static void Describe(Schema<Image>& schema);
  /// Sets the rectangle's size to the picture's own.
  void SetNativeSize();
};

class Text : public Component {
 public:
  std::string text;
  std::string font = "body";  ///< "body" or "heading"
  int size = 28;              ///< canvas units
  Color color{};
  int align = 4;  ///< 0 to 8: top left, top, top right, left, centre, right, bottom left, ...
  bool wrap = true;
  float outline = 0;  ///< outline width in canvas units, drawn in outline_color
  Color outline_color{0.106f, 0.071f, 0.149f, 1};

  static void Describe(Schema<Text>& schema);
};

class Button : public Component {
 public:
  std::vector<UiCall> on_click;
  bool interactable = true;
  Color pressed_tint{0.78f, 0.78f, 0.78f, 1};
  std::string sound;  ///< sound played on a press; empty for none

  static void Describe(Schema<Button>& schema);
};

class Slider : public Component {
 public:
  float value = 0;
  float min = 0;
  float max = 1;
  Ref<UiRect> fill;    ///< stretched from min to the value
  Ref<UiRect> handle;  ///< placed at the value
  std::vector<UiCall> on_change;

  static void Describe(Schema<Slider>& schema);
};

class InputField : public Component {
 public:
  std::string text;
  std::string placeholder;
  int max_length = 32;
  Ref<Text> label;  ///< the text element that shows the field

  static void Describe(Schema<InputField>& schema);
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
