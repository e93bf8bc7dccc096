#pragma once
// The UI toolkit: canvases, images, texts, buttons, sliders, input fields, lists, grids and drag.
// Layout is in canvas units of a 1280x720 reference, anchored so that 4:3 to 21:9 all work: a canvas is
// always 720 units high and as wide as the output's aspect makes it. Canvas units have their origin at the
// bottom left, y up; the screen has its origin at the top left, y down, in output pixels.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/draw.h"
#include "engine/schema.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace engine {

class Canvas;
class Button;
class InputField;
struct UiWalk;  // the layout state of a walk down a UI tree (ui.cpp)

/// A GUI event as a behaviour's GuiEvent hook sees it: a key pressed while the GUI handles input.
struct UiEvent {
  bool is_key = false;
  int key = 0;  ///< key code (engine::keys)
};

/// A pointer event for drags, in canvas units of the receiving element's canvas.
struct PointerEvent {
  int pointer = 0;            ///< 0 the mouse, 1 to 5 fingers
  Vec2 position{0, 0};        ///< where the pointer is now
  Vec2 delta{0, 0};           ///< moved since the last event
  Vec2 press_position{0, 0};  ///< where it went down
};

/// Marks a component that takes drag events: the UI sends DragBegin, Drag and DragEnd to every component of
/// the nearest object under the pointer that has one (the on-screen stick, the layout editor's buttons).
class DragReceiver {
 public:
  virtual ~DragReceiver() = default;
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

/// How an element sits on its canvas: canvas point = scale * local point + offset. Local points are the
/// element's own layout units (before the scale of its object and its ancestors).
struct UiPlacement {
  Vec2 scale{1, 1};
  Vec2 offset{0, 0};
  Vec2 Apply(Vec2 p) const { return {scale.x * p.x + offset.x, scale.y * p.y + offset.y}; }
  Vec2 Unapply(Vec2 p) const;
  Rect Apply(Rect r) const;
  /// Then scales by `factor` about the local point `about`.
  UiPlacement ScaledAbout(Vec2 about, Vec2 factor) const;
};

/// Where a UI element sits: anchors (0 to 1 of the parent), pivot, offset from the anchor and size.
/// The object's transform.scale scales the element and its children about the pivot (a pressed button
/// grows this way); its transform.position is not used under a canvas.
class UiRect : public Component {
 public:
  Vec2 anchor_min{0.5f, 0.5f};  ///< lower left anchor, share of the parent's rectangle
  Vec2 anchor_max{0.5f, 0.5f};  ///< upper right anchor
  Vec2 pivot{0.5f, 0.5f};       ///< the point of the element that `position` places, share of its size
  Vec2 position{0, 0};          ///< offset of the pivot from the anchor point, canvas units, y up
  Vec2 size{100, 100};          ///< canvas units, added to the anchors' span

  static void Describe(Schema<UiRect>& schema);
  /// This element's rectangle in canvas units (origin bottom left of the canvas, y up), scales applied.
  Rect CanvasRect() const;
  /// A canvas point as a point relative to this element's pivot, in its own (unscaled) units.
  Vec2 CanvasToLocal(Vec2 canvas_point) const;
  /// Anchors and pivot at one point, with a fixed size: the usual case for icons and buttons.
  void Place(Vec2 anchor, Vec2 at, Vec2 size_units);
};

/// The root of a UI tree. Canvases draw over the world in sorting order, each in tree order.
class Canvas : public Component, public Drawable {
 public:
  Vec2 reference{1280, 720};  ///< canvas units across and up at the reference aspect; height is kept
  int sorting_order = 0;      ///< higher draws later, over lower ones, and takes pointers first

  static void Describe(Schema<Canvas>& schema);
  void Draw(DrawContext& context) override;
  /// Output pixels per canvas unit for an output size.
  float Scale(Vec2 output) const;
  /// The canvas's size in canvas units for an output size: the height is the reference's.
  Vec2 CanvasSize(Vec2 output) const;
  Vec2 ScreenToCanvas(Vec2 screen, Vec2 output) const;
  Vec2 CanvasToScreen(Vec2 canvas_point, Vec2 output) const;
};

/// Fades a subtree (its alpha multiplies every colour below it) and can block input to it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;           ///< 0 to 1
  bool interactable = true;  ///< controls below it take no presses when false
  /// Its elements take pointer hits (even at alpha 0); false lets pointers through.
  bool blocks_input = true;

  static void Describe(Schema<CanvasGroup>& schema);
};

enum class FillMethod { None = 0, Horizontal = 1, Vertical = 2, Radial = 3 };

/// Nine-slice borders in picture pixels.
struct Border {
  float left = 0, bottom = 0, right = 0, top = 0;
  static void Describe(Schema<Border>& schema) {
    schema.Field("left", &Border::left)
        .Field("bottom", &Border::bottom)
        .Field("right", &Border::right)
        .Field("top", &Border::top);
  }
};

/// A picture, or without one a flat colour rectangle, with an optional fill and circular mask.
class Image : public Component {
 public:
  /// Pictures are baked for a 1080-pixel-high output: this many picture pixels make one canvas unit.
  static constexpr float kPicturePixelsPerUnit = 1080.0f / 720.0f;

  Asset<Picture> picture;
  Color color{};
  int fill_method = 0;    ///< FillMethod
  float fill_amount = 1;  ///< 0 to 1 (clamped)
  /// Linear fills: 0 from the left or bottom, 1 from the right or top. Radial fills start at the top.
  int fill_origin = 0;
  bool fill_clockwise = true;  ///< radial fill direction
  bool sliced = false;         ///< nine-slice with `border`
  Border border;               ///< picture pixels kept unstretched at each edge when sliced
  bool circle = false;         ///< masked to the ellipse inside the rectangle (round HUD icons)
  bool raycast = true;         ///< takes pointer hits

  static void Describe(Schema<Image>& schema);
  /// Sets the rectangle's size to the picture's own (in canvas units).
  void SetNativeSize();
};

/// A run of Chinese and Latin text, wrapped to its rectangle.
class Text : public Component {
 public:
  std::string text;
  std::string font = "body";  ///< "body" or "heading"
  int size = 28;              ///< canvas units
  Color color{};
  /// 0 to 8: top left, top, top right, left, centre, right, bottom left, bottom, bottom right.
  int align = 4;
  bool wrap = true;
  float outline = 0;  ///< outline width in canvas units, drawn in outline_color
  Color outline_color{0.106f, 0.071f, 0.149f, 1};
  bool raycast = false;  ///< takes pointer hits

  static void Describe(Schema<Text>& schema);

  /// The lines as last laid out for drawing (empty before the first draw).
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  friend class UiSystem;
  friend class InputField;
  std::vector<std::string> lines_;
  std::string wrapped_for_;  ///< what lines_ were wrapped for: text, font, pixel size and width
  float alpha_scale_ = 1;    ///< the input field dims a placeholder
  bool caret_ = false;       ///< an input field's caret shows after the last character
};

/// Runs calls when pressed and released on itself. Each pointer is independent: two fingers hold two buttons.
class Button : public Component {
 public:
  std::vector<UiCall> on_click;    ///< after a press and a release on this button
  std::vector<UiCall> on_press;    ///< when a pointer goes down on it
  std::vector<UiCall> on_release;  ///< when that pointer goes up again, wherever it is
  bool interactable = true;
  Color hover_tint{0.92f, 0.92f, 0.92f, 1};     ///< multiplies the image while the mouse is over it
  Color pressed_tint{0.78f, 0.78f, 0.78f, 1};   ///< multiplies the image while pressed
  Color disabled_tint{0.6f, 0.6f, 0.6f, 0.7f};  ///< while not interactable
  float press_scale = 0.95f;                    ///< drawn this much smaller while pressed
  Asset<Picture> pressed_picture;               ///< shown in place of the image's picture while pressed
  std::string sound;                            ///< sound played on a press; empty for none

  static void Describe(Schema<Button>& schema);

  /// A pointer went down on this button and is still down (a tap shorter than a frame reads as held once).
  bool held() const { return holders_ > 0; }
  /// Interactable, on an active object, and not inside a group that is not interactable.
  bool Interactable() const;

 private:
  friend class UiSystem;
  int holders_ = 0;
  bool hovered_ = false;
  float press_look_ = 0;  ///< 0 to 1, eases toward pressed
  float hover_look_ = 0;  ///< 0 to 1, eases toward hovered
};

/// A value between min and max set by dragging the handle or tapping the track (left to right).
class Slider : public Component {
 public:
  float value = 0;
  float min = 0;
  float max = 1;
  Ref<UiRect> fill;    ///< stretched from min to the value; unset: the child named "Fill"
  Ref<UiRect> handle;  ///< placed at the value; unset: the child named "Handle"
  /// Runs when the player changes the value; a number handler without an argument gets the value.
  std::vector<UiCall> on_change;
  bool interactable = true;

  static void Describe(Schema<Slider>& schema);
  /// The value clamped to min and max.
  float Clamped() const;
  /// Sets the value (clamped); runs on_change when it changed and `notify` is set.
  void SetValue(float new_value, bool notify);
};

/// A line of text typed by the player: focused by a tap, typed through the frame's text input.
class InputField : public Component {
 public:
  std::string text;
  std::string placeholder;  ///< shown dimmed while the text is empty
  int max_length = 32;      ///< characters (not bytes)
  Ref<Text> label;          ///< the text element that shows the field; unset: the first text below it
  bool interactable = true;

  static void Describe(Schema<InputField>& schema);
  bool focused() const { return focused_; }
  /// Appends typed text, dropping control characters and what exceeds max_length.
  void Type(const std::string& utf8);
  /// Removes the last character (all of its bytes).
  void Backspace();
  /// Shows the text (or the placeholder) and the caret in the label.
  void Refresh();

 private:
  friend class UiSystem;
  bool focused_ = false;
  float blink_ = 0;  ///< seconds since focus or the last edit, for the caret blink
};

/// A viewport that scrolls its content by drag and mouse wheel, clipping it, with inertia.
class ScrollList : public Component, public DragReceiver {
 public:
  Ref<UiRect> content;  ///< the moving child, its size sets how far it scrolls; unset: the first child
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;  ///< keeps gliding after a flick

  static void Describe(Schema<ScrollList>& schema);
  /// Keeps the content inside the viewport's reach.
  void Clamp();
  void ScrollBy(Vec2 canvas_delta);
  Vec2 velocity() const { return velocity_; }

 private:
  friend class UiSystem;
  Vec2 velocity_{0, 0};  ///< canvas units a second
  bool dragging_ = false;
};

/// Places its active children in cells, row by row (with columns) or column by column (with rows).
class GridLayout : public Component {
 public:
  Vec2 cell_size{100, 100};  ///< canvas units
  Vec2 spacing{0, 0};        ///< between cells
  int columns = 0;           ///< cells a row; 0 when rows are fixed instead (or to fit the width)
  int rows = 0;              ///< cells a column, when columns is 0
  bool fit = false;          ///< sizes its own rectangle to hold every child (for scroll content)

  static void Describe(Schema<GridLayout>& schema);
  void Arrange();
};

/// Plays a UI sound by name through the audio system. The sound system's owner installs the player.
void PlayUiSound(World& world, const std::string& name);

/// Wraps text into lines no wider than `width`, with a measure of a run's width. CJK breaks between any two
/// characters, except before closing punctuation and after opening punctuation; Latin breaks between words,
/// and inside a word only when the word alone is too wide. "\n" always breaks.
std::vector<std::string> WrapText(const std::string& text, float width,
                                  const std::function<float(const std::string&)>& measure);

/// Geometry of an image in canvas units (y up): triangles with texture coordinates (v from the top).
struct UiMesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  /// Area covered, in square canvas units.
  float Area() const;
};
UiMesh ImageMesh(const Image& image, Rect rect, Color color);

/// Routes pointers and keys to the UI, lays it out, and answers the workbench's questions about it.
class UiSystem : public ComponentListener {
 public:
  explicit UiSystem(World& world);
  ~UiSystem() override;

  void Added(Component& component) override;
  void Removed(Component& component) override;

  /// Routes this frame's pointers and keys to buttons, sliders, fields, drags and GuiEvent hooks.
  void HandleInput();
  /// Grids, sliders and fields write their children's layout; run before hit tests and drawing.
  void Layout();
  void LayoutCanvas(Canvas& canvas);

  /// The output size in pixels: the renderer's, or the one set here without a renderer.
  Vec2 ScreenSize() const;
  void SetScreenSize(Vec2 size) { screen_size_ = size; }

  // ---------------------------------------------------------------- questions
  /// The topmost visible element taking pointer hits at a screen point, or null.
  Object* Raycast(Vec2 screen_point) const;
  /// A visible button found by its text or object name.
  struct ButtonSpot {
    Button* button = nullptr;
    Vec2 center{0, 0};        ///< screen pixels
    Object* cover = nullptr;  ///< the element that takes the pointer at the centre when not the button
    bool covered() const { return cover != nullptr; }
  };
  /// The visible, interactable button whose text (or object name) is `label`; uncovered ones first.
  std::optional<ButtonSpot> FindButton(const std::string& label) const;
  /// Every text drawn now, in drawing order.
  std::vector<std::string> VisibleTexts() const;
  /// The button, slider or field that a press at this element would work, or null.
  Component* PressTargetOf(Object* hit) const;
  InputField* focused_field() const { return focused_.TryGet(); }
  /// Runs bound calls; `value` is the argument of a number handler that has none authored (a slider's value).
  void Call(Component* source, const std::vector<UiCall>& calls, const char* what,
            const Data* value = nullptr);

  // ---------------------------------------------------------------- sound and text
  void SetSoundPlayer(std::function<void(const std::string&)> player) { sound_player_ = std::move(player); }
  void PlaySound(const std::string& name);
  /// Width and height in pixels of a line at a pixel size (the rasterizer's, or a fixed-width guess without
  /// one).
  Vec2 MeasureLine(const std::string& font, int pixels, const std::string& utf8);
  std::size_t cached_lines() const { return lines_.size(); }

  // ---------------------------------------------------------------- drawing (for Canvas)
  void DrawCanvas(Canvas& canvas, DrawContext& context);

 private:
  struct PointerState {
    Ref<Component> press;       ///< button, slider or field pressed
    Ref<Object> drag;           ///< object whose components take the drag
    Ref<Canvas> canvas;         ///< canvas of the press
    Vec2 press_position{0, 0};  ///< screen pixels
    Vec2 last{0, 0};
    bool dragging = false;
    bool release_next_frame = false;  ///< pressed and released within one frame
    bool seen = false;
  };
  struct LineKey {
    std::string text;
    std::string font;
    int pixels;
    int outline;
    auto operator<=>(const LineKey&) const = default;
  };
  struct Line {
    std::unique_ptr<Texture> texture;
    Vec2 size{0, 0};
    long last_used = 0;
  };
  void Press(int pointer, Vec2 screen);
  void Move(int pointer, PointerState& state, Vec2 screen);
  void Release(int pointer, PointerState& state, Vec2 screen);
  void SendKeys();
  void EditFocused();
  void Wheel();
  void Animate();
  void StartLook(Button* button);
  void Focus(InputField* field);
  std::vector<Canvas*> SortedCanvases() const;
  Line* RenderLine(const std::string& font, int pixels, int outline, const std::string& utf8, bool whiten);
  void DrawNode(Object& object, const UiWalk& walk, Canvas& canvas, DrawContext& context);
  void DrawText(Text& text, const UiWalk& walk, Canvas& canvas, DrawContext& context);
  void DropOldLines();

  World& world_;
  std::vector<Ref<Canvas>> canvases_;
  std::map<int, PointerState> pointers_;
  Ref<InputField> focused_;
  std::vector<Ref<InputField>> refresh_;  ///< fields whose look changed in this frame's input
  std::vector<Ref<Button>> animating_;    ///< buttons easing toward a look
  std::vector<Ref<ScrollList>> gliding_;  ///< lists moving after a flick
  Ref<Button> hovered_;
  Vec2 screen_size_{1280, 720};
  std::function<void(const std::string&)> sound_player_;
  std::map<LineKey, Line> lines_;
  std::map<std::tuple<std::string, int, std::string>, Vec2> measures_;
  long draw_frame_ = 0;
};

}  // namespace engine
