/*
 * Lays out, hit-tests and drives the user interface below each canvas. A walk down the object tree
 * derives a child's rectangle, scale, alpha, input flags and clip from its parent's, and layout,
 * hit tests and queries share that one calculation. HandleInput lays out first, then turns
 * pointers into Press, Move and Release, and after them handles hover, keys, text, the wheel and
 * easing. Handlers named in authored data run through Call, which finds them by name and converts
 * their argument. Canvas space has its origin at the bottom left with y up, while screen positions
 * have y down.
 */
#include "engine/ui.h"

#include <algorithm>
#include <cmath>

#include "engine/content.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui_layout.h"

namespace engine {
namespace {

/// Pointers must travel this far (canvas units) before a press becomes a drag.
constexpr float kDragThreshold = 6.0f;
/// Seconds for a button's pressed and hover looks to ease in or out.
constexpr float kLookSeconds = 0.08f;
/// Canvas units a wheel notch scrolls.
constexpr float kWheelStep = 60.0f;
/// Share of a scroll's speed left after a second of gliding.
constexpr float kDeceleration = 0.135f;

// NaN gets its own case because std::clamp would hand it back unchanged, and it would then spread
// through every product or anchor made from the result.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// Accepts null. Only the component's own flag is tested, not whether its object is active.
bool EnabledOn(const Component* c) { return c && c->Alive() && c->enabled(); }

// Tests just the component that Get returns: if that one is switched off the result is null, even
// when the object holds a second one that is on.
template <class T>
T* EnabledGet(const Object& object) {
  T* c = object.Get<T>();
  return EnabledOn(c) ? c : nullptr;
}

/// True when no enabled group above (or at) the object turns interaction off.
bool GroupsInteractable(const Object& object) {
  for (const Object* o = &object; o; o = o->parent()) {
    // Tested before the canvas check below, so a group on the canvas object itself still counts,
    // while groups above the canvas do not.
    if (auto* group = EnabledGet<CanvasGroup>(*o); group && !group->interactable) return false;
    if (o->Get<Canvas>()) break;
  }
  return true;
}

// Whole numbers print without a fraction (3 gives "3", 2.5 gives "2.5"). The size limit keeps the
// cast to an integer in range; infinity and NaN fail the test and go to fmt.
std::string FormatNumber(float value) {
  if (std::floor(value) == value && std::fabs(value) < 1e9f)
    return std::to_string(static_cast<long long>(value));
  return fmt::format("{}", value);
}

/// Converts an authored argument to the type a handler takes; false when it cannot be.
bool ConvertArgument(const Data& in, const std::string& type, Data& out, std::string& error) {
  // A number is true unless it is zero, so 0.5 gives true. Of strings only "true", "1", "false",
  // "0" and the empty one are taken; "yes" or "True" fails. The failing returns use the comma
  // operator: they set the error, then return false.
  if (type == "bool") {
    if (in.is_null())
      out = false;
    else if (in.is_boolean())
      out = in;
    else if (in.is_number())
      out = in.get<float>() != 0.0f;
    else if (in.is_string() && (in == "true" || in == "1"))
      out = true;
    else if (in.is_string() && (in == "false" || in == "0" || in == ""))
      out = false;
    else
      return error = "expected true or false", false;
    return true;
  }
  // Both number types are read through one float, and only the end differs: an int must also turn
  // out to be whole.
  if (type == "int" || type == "float") {
    float value = 0;
    if (in.is_null())
      value = 0;
    else if (in.is_boolean())
      value = in.get<bool>() ? 1.0f : 0.0f;
    else if (in.is_number())
      value = in.get<float>();
    else if (in.is_string()) {
      const auto text = in.get<std::string>();
      char* end = nullptr;
      // strtof stops at the first character it cannot use, so anything left over means bad input:
      // "12px" stops at the p and fails. An empty text leaves nothing over and needs its own test.
      value = std::strtof(text.c_str(), &end);
      if (text.empty() || !end || *end != '\0')
        return error = "expected a number, got \"" + text + "\"", false;
    } else {
      return error = "expected a number", false;
    }
    if (type == "int") {
      // Infinity and NaN fail the first test, 2.5 the second. The limit of 2.0e9 keeps an accepted
      // value inside the range of a signed 32-bit integer, which ends at 2147483647.
      if (!std::isfinite(value) || std::floor(value) != value || std::fabs(value) > 2.0e9f)
        return error = "expected a whole number", false;
      out = static_cast<std::int64_t>(value);
    } else {
      out = value;
    }
    return true;
  }
  // Numbers go through FormatNumber, so an authored 3.0 arrives as "3" rather than "3.0".
  if (type == "string") {
    if (in.is_null())
      out = "";
    else if (in.is_string())
      out = in;
    else if (in.is_boolean())
      out = in.get<bool>() ? "true" : "false";
    else if (in.is_number())
      out = FormatNumber(in.get<float>());
    else
      return error = "expected a string", false;
    return true;
  }
  // Any other type passes through as authored; no check is made here, so a mismatch can only show
  // when the handler reads it.
  out = in;
  return true;
}

/// The component and handler that a call names on its target, or null.
std::pair<Component*, const HandlerInfo*> FindHandler(World& world, const UiCall& call) {
  Object* target = call.target.TryGet();
  if (!target) return {nullptr, nullptr};
  std::string class_name;
  std::string method = call.handler;
  // The last dot splits the name: "A.B.Go" asks for the method "Go" on a component of class "A.B".
  // Without a dot, components of any class qualify.
  if (const auto dot = call.handler.rfind('.'); dot != std::string::npos) {
    class_name = call.handler.substr(0, dot);
    method = call.handler.substr(dot + 1);
  }
  // Components are tried in their order on the object and the first with a matching handler wins.
  // Disabled components are not skipped, so a call can reach one that is switched off.
  for (const auto& c : target->components()) {
    if (!c->Alive()) continue;
    const ClassInfo* info = c->info() ? c->info() : world.registry().InfoOf(*c);
    if (!info) continue;
    if (!class_name.empty() && !info->IsA(class_name)) continue;
    if (const HandlerInfo* handler = info->FindHandler(method)) return {c.get(), handler};
  }
  return {nullptr, nullptr};
}

// Names a call for error messages, and copes with a target that is unset or gone.
std::string Describe(const UiCall& call) {
  return "\"" + call.handler + "\" on " +
         (call.target ? "\"" + call.target->name + "\"" : std::string("no object"));
}

}  // namespace

// ------------------------------------------------------------------------------------------ placement

Vec2 UiPlacement::Unapply(Vec2 p) const {
  // The inverse of Apply: with scale 2 and offset 10, canvas 30 goes back to 10. An axis scaled to
  // zero has no inverse, so it gives 0 instead of dividing by zero.
  return {scale.x == 0 ? 0 : (p.x - offset.x) / scale.x, scale.y == 0 ? 0 : (p.y - offset.y) / scale.y};
}

// A negative scale swaps the corners, so the result is rebuilt from the smaller corner and
// absolute sizes. With scale -1 and offset 0, x 10 and width 20 map to -10 and -30, giving x -30
// and width 20.
Rect UiPlacement::Apply(Rect r) const {
  const Vec2 a = Apply(Vec2{r.x, r.y});
  const Vec2 b = Apply(Vec2{r.x + r.w, r.y + r.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Scales about a point first and applies this placement afterwards, so the point itself stays
// where it was. From scale 1 and offset 0, a factor of 2 about 100 gives offset -100: 100 stays at
// 100 and 110 goes to 120.
UiPlacement UiPlacement::ScaledAbout(Vec2 about, Vec2 factor) const {
  UiPlacement out;
  out.scale = {scale.x * factor.x, scale.y * factor.y};
  out.offset = {scale.x * (about.x - factor.x * about.x) + offset.x,
                scale.y * (about.y - factor.y * about.y) + offset.y};
  return out;
}

// Rectangles that do not meet give a width or height of zero, not a negative one: 0 to 10 against
// 20 to 30 gives x 20 and width 0.
Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Collects in one pass what the walks need from an object, so they need no lookup per component
// type. When two components fill the same part, the later one wins.
UiParts PartsOf(const Object& object) {
  UiParts parts;
  for (const auto& owned : object.components()) {
    Component* c = owned.get();
    if (!c->Alive()) continue;
    const bool on = c->enabled();
    // The toolkit's own classes by their exact type; anything derived from them by a cast.
    const std::type_info& type = typeid(*c);
    // A rectangle or canvas is taken even when disabled, because it still sets the geometry or the
    // border between canvases. A disabled component of the other kinds leaves the part as it was.
    if (type == typeid(UiRect))
      parts.rect = static_cast<UiRect*>(c);
    else if (type == typeid(Image))
      parts.image = on ? static_cast<Image*>(c) : parts.image;
    else if (type == typeid(Text))
      parts.text = on ? static_cast<Text*>(c) : parts.text;
    else if (type == typeid(Button))
      parts.button = on ? static_cast<Button*>(c) : parts.button;
    else if (type == typeid(Canvas))
      parts.canvas = static_cast<Canvas*>(c);
    else if (type == typeid(CanvasGroup))
      parts.group = on ? static_cast<CanvasGroup*>(c) : parts.group;
    else if (type == typeid(Slider))
      parts.slider = on ? static_cast<Slider*>(c) : parts.slider;
    else if (type == typeid(InputField))
      parts.field = on ? static_cast<InputField*>(c) : parts.field;
    else if (type == typeid(ScrollList))
      parts.scroll = on ? static_cast<ScrollList*>(c) : parts.scroll;
    else if (type == typeid(GridLayout))
      parts.grid = on ? static_cast<GridLayout*>(c) : parts.grid;
    else if (c->info() && !c->info()->bases.empty()) {
      // These casts are reached only by components whose class info lists bases, so plain game
      // components cost just the type comparisons above. The tests are independent: one component
      // may fill more than one part.
      if (auto* r = dynamic_cast<UiRect*>(c)) parts.rect = r;
      if (auto* x = dynamic_cast<Image*>(c); x && on) parts.image = x;
      if (auto* x = dynamic_cast<Text*>(c); x && on) parts.text = x;
      if (auto* x = dynamic_cast<Button*>(c); x && on) parts.button = x;
      if (auto* x = dynamic_cast<Canvas*>(c)) parts.canvas = x;
      if (auto* x = dynamic_cast<Slider*>(c); x && on) parts.slider = x;
      if (auto* x = dynamic_cast<InputField*>(c); x && on) parts.field = x;
      if (auto* x = dynamic_cast<ScrollList*>(c); x && on) parts.scroll = x;
    }
  }
  return parts;
}

// PartsOf leaves out disabled images, texts and controls, so those take no hits. The interactable
// flags are not looked at: a button that cannot be pressed still covers what lies behind it.
bool UiParts::TakesHits() const {
  // A raycast image or text, or a control without a picture of its own.
  return (image && image->raycast) || (text && text->raycast) || button || slider || field || scroll;
}

// Starts a walk at the canvas. The rectangle is the whole canvas from its bottom left corner,
// whatever UiRect or scale the canvas object itself has. The group's values are assigned rather
// than combined, as nothing lies above them.
UiWalk CanvasWalk(const Canvas& canvas, Vec2 output) {
  UiWalk walk;
  walk.parts = PartsOf(canvas.object());
  const Vec2 size = canvas.CanvasSize(output);
  walk.rect = {0, 0, size.x, size.y};
  if (auto* group = walk.parts.group) {
    walk.alpha = Clamp01(group->alpha);
    walk.interactable = group->interactable;
    walk.blocks = group->blocks_input;
  }
  return walk;
}

// Derives one child's walk from its parent's alone, so parents must be walked first. The rectangle
// stays in unscaled units; scaling gathers in the placement, and Apply joins the two to give
// canvas units.
UiWalk ChildWalk(const UiWalk& parent, const Object& child) {
  UiWalk walk;
  walk.place = parent.place;
  walk.alpha = parent.alpha;
  walk.interactable = parent.interactable;
  walk.blocks = parent.blocks;
  walk.clip = parent.children_clip;
  walk.parts = PartsOf(child);
  // The point that scaling is about. A child without a rectangle shares its parent's and scales
  // about the middle of it; otherwise the pivot replaces this below.
  Vec2 about{parent.rect.x + parent.rect.w * 0.5f, parent.rect.y + parent.rect.h * 0.5f};
  if (auto* r = walk.parts.rect) {
    const Rect& p = parent.rect;
    const float ax0 = p.x + p.w * r->anchor_min.x, ax1 = p.x + p.w * r->anchor_max.x;
    const float ay0 = p.y + p.h * r->anchor_min.y, ay1 = p.y + p.h * r->anchor_max.y;
    // The size adds to the span between the anchors. In a parent 1280 wide, anchors 0 and 1 with
    // size -40 give width 1240, and with pivot 0.5 at position 0 the left edge is 640 - 620 = 20.
    // Where both anchors are equal the span is zero and the size is the width.
    const float w = (ax1 - ax0) + r->size.x, h = (ay1 - ay0) + r->size.y;
    about = {ax0 + (ax1 - ax0) * r->pivot.x + r->position.x, ay0 + (ay1 - ay0) * r->pivot.y + r->position.y};
    walk.rect = {about.x - w * r->pivot.x, about.y - h * r->pivot.y, w, h};
  } else {
    walk.rect = parent.rect;
  }
  const Vec3& s = child.transform.scale;
  // Children inherit the placement, so scaling an object scales everything below it about this
  // object's pivot.
  if (s.x != 1.0f || s.y != 1.0f) walk.place = walk.place.ScaledAbout(about, {s.x, s.y});
  if (auto* group = walk.parts.group) {
    // Alphas multiply down the tree, 0.5 inside 0.5 giving 0.25, and a flag that is off stays off
    // for everything below.
    walk.alpha *= Clamp01(group->alpha);
    walk.interactable = walk.interactable && group->interactable;
    walk.blocks = walk.blocks && group->blocks_input;
  }
  // The list's clip goes to its children and not to the list itself, which is why a walk carries
  // two clips.
  walk.children_clip = walk.clip;
  if (walk.parts.scroll) {
    // Clips are kept in canvas units, so rectangles from differently scaled levels can be
    // intersected. A list within a list shows only what lies inside both.
    const Rect own = walk.place.Apply(walk.rect);
    walk.children_clip = walk.clip ? Intersect(*walk.clip, own) : own;
  }
  return walk;
}

// The nearest canvas at or above the object, enabled or not; null when there is none.
Canvas* CanvasOf(const Object& object) {
  for (const Object* o = &object; o; o = o->parent())
    if (auto* canvas = o->Get<Canvas>()) return canvas;
  return nullptr;
}

// Works out the walk for one object without visiting the rest of the tree. Nothing is cached: each
// call climbs to the canvas and comes back down, so it sees changes made earlier in the same
// frame.
UiWalk WalkTo(const Object& object, Vec2 output) {
  std::vector<const Object*> chain;
  const Canvas* canvas = nullptr;
  for (const Object* o = &object; o; o = o->parent()) {
    if (auto* c = o->Get<Canvas>()) {
      canvas = c;
      break;
    }
    // The canvas object is left off the chain, since CanvasWalk covers it. Asking for the canvas
    // itself therefore returns its own walk with no further steps.
    chain.push_back(o);
  }
  UiWalk walk;
  if (canvas) {
    walk = CanvasWalk(*canvas, output);
  } else {
    // Objects outside a canvas still get a rectangle, measured against a plain 1280 by 720 area.
    walk.rect = {0, 0, 1280, 720};
  }
  // The chain was gathered from the object upwards, while ChildWalk needs the parent first, so it
  // is replayed backwards.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) walk = ChildWalk(walk, **it);
  return walk;
}

// ------------------------------------------------------------------------------------------ components

void UiRect::Describe(Schema<UiRect>& schema) {
  schema.Field("anchor_min", &UiRect::anchor_min)
      .Field("anchor_max", &UiRect::anchor_max)
      .Field("pivot", &UiRect::pivot)
      .Field("position", &UiRect::position)
      .Field("size", &UiRect::size);
}

// The rectangle in canvas units with all scaling above and on the object applied.
Rect UiRect::CanvasRect() const {
  const UiWalk walk = WalkTo(object(), world().ui().ScreenSize());
  return walk.place.Apply(walk.rect);
}

// The result is measured from the pivot in the object's own units, with its scaling undone. For an
// unscaled rectangle at x 100, width 200 and pivot 0.5, canvas x 250 gives 50.
Vec2 UiRect::CanvasToLocal(Vec2 canvas_point) const {
  const UiWalk walk = WalkTo(object(), world().ui().ScreenSize());
  const Vec2 local = walk.place.Unapply(canvas_point);
  return {local.x - (walk.rect.x + walk.rect.w * pivot.x), local.y - (walk.rect.y + walk.rect.h * pivot.y)};
}

// Puts both anchors and the pivot on one point, so the size is the real size and does not follow
// the parent. With anchor {0, 1} the position runs from the parent's top left corner to the
// rectangle's own, and a negative y goes down.
void UiRect::Place(Vec2 anchor, Vec2 at, Vec2 size_units) {
  anchor_min = anchor_max = pivot = anchor;
  position = at;
  size = size_units;
}

void Canvas::Describe(Schema<Canvas>& schema) {
  schema.Field("reference", &Canvas::reference).Field("sorting_order", &Canvas::sorting_order);
}

void Canvas::Draw(DrawContext& context) { world().ui().DrawCanvas(*this, context); }

// Output pixels per canvas unit, from the height alone: 1080 pixels on a reference of 720 give
// 1.5. The fallbacks keep the result above zero, because the conversions below divide by it.
float Canvas::Scale(Vec2 output) const {
  const float height = reference.y > 0 ? reference.y : 720.0f;
  return output.y > 0 ? output.y / height : 1.0f;
}

// The height stays at the reference and the width follows the shape of the output: at reference
// height 720, 1920 by 1080 gives 1280 by 720, and 1440 by 1080 gives 960 by 720.
Vec2 Canvas::CanvasSize(Vec2 output) const {
  const float scale = Scale(output);
  return {output.x / scale, reference.y > 0 ? reference.y : 720.0f};
}

// Flips y as well as scaling: with an output height of 1080 and scale 1.5, screen y 270 is 810
// pixels above the bottom and becomes 540.
Vec2 Canvas::ScreenToCanvas(Vec2 screen, Vec2 output) const {
  const float scale = Scale(output);
  return {screen.x / scale, (output.y - screen.y) / scale};
}

// The inverse of ScreenToCanvas for the same output size.
Vec2 Canvas::CanvasToScreen(Vec2 canvas_point, Vec2 output) const {
  const float scale = Scale(output);
  return {canvas_point.x * scale, output.y - canvas_point.y * scale};
}

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
  schema.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocks_input", &CanvasGroup::blocks_input);
}

void Image::Describe(Schema<Image>& schema) {
  schema.Field("picture", &Image::picture)
      .Field("color", &Image::color)
      .Field("fill_method", &Image::fill_method)
      .Field("fill_amount", &Image::fill_amount)
      .Field("fill_origin", &Image::fill_origin)
      .Field("fill_clockwise", &Image::fill_clockwise)
      .Field("sliced", &Image::sliced)
      .Field("border", &Image::border)
      .Field("circle", &Image::circle)
      .Field("raycast", &Image::raycast);
}

void Image::SetNativeSize() {
  auto* rect = object().Get<UiRect>();
  // Does nothing without both a rectangle and a picture.
  if (!rect || !picture) return;
  const Vec2 native{static_cast<float>(picture->width()) / kPicturePixelsPerUnit,
                    static_cast<float>(picture->height()) / kPicturePixelsPerUnit};
  // The anchors' span stays; the size makes up the rest.
  const Rect now = rect->CanvasRect();
  const Vec2 span{now.w - rect->size.x, now.h - rect->size.y};
  // May go negative when the anchors stretch: with no scaling in play, a span of 300 and a picture
  // 128 units wide give -172, and 300 - 172 is 128 again.
  rect->size = {native.x - span.x, native.y - span.y};
}

void Text::Describe(Schema<Text>& schema) {
  schema.Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("size", &Text::size)
      .Field("color", &Text::color)
      .Field("align", &Text::align)
      .Field("wrap", &Text::wrap)
      .Field("outline", &Text::outline)
      .Field("outline_color", &Text::outline_color)
      .Field("raycast", &Text::raycast);
}

void Button::Describe(Schema<Button>& schema) {
  schema.Field("on_click", &Button::on_click)
      .Field("on_press", &Button::on_press)
      .Field("on_release", &Button::on_release)
      .Field("interactable", &Button::interactable)
      .Field("hover_tint", &Button::hover_tint)
      .Field("pressed_tint", &Button::pressed_tint)
      .Field("pressed_picture", &Button::pressed_picture)
      .Field("disabled_tint", &Button::disabled_tint)
      .Field("press_scale", &Button::press_scale)
      .Field("sound", &Button::sound);
}

// Asked again at each stage, at the press, for hover and just before a click, so a button switched
// off in between drops out at the next one.
bool Button::Interactable() const {
  return interactable && ActiveAndEnabled() && GroupsInteractable(object());
}

void Slider::Describe(Schema<Slider>& schema) {
  schema.Field("value", &Slider::value)
      .Field("min", &Slider::min)
      .Field("max", &Slider::max)
      .Field("fill", &Slider::fill)
      .Field("handle", &Slider::handle)
      .Field("on_change", &Slider::on_change)
      .Field("interactable", &Slider::interactable);
}

// The ends may be given in either order, but std::clamp needs the lower one first. NaN would pass
// through the clamp, so it becomes the low end.
float Slider::Clamped() const {
  const float low = std::min(min, max), high = std::max(min, max);
  if (std::isnan(value)) return low;
  return std::clamp(value, low, high);
}

// Compares clamped values, so pushing past an end calls nothing further: at a maximum of 1,
// setting 2 leaves 1 and stays silent. The fill and handle are not touched here; RefreshSlider
// moves them.
void Slider::SetValue(float new_value, bool notify) {
  const float before = Clamped();
  value = new_value;
  value = Clamped();
  if (notify && value != before && object().world()) {
    // Handlers are given a copy, so one that sets the slider again does not change what the
    // handlers after it receive.
    const Data changed = value;
    world().ui().Call(this, on_change, "on_change", &changed);
  }
}

void InputField::Describe(Schema<InputField>& schema) {
  schema.Field("text", &InputField::text)
      .Field("placeholder", &InputField::placeholder)
      .Field("max_length", &InputField::max_length)
      .Field("label", &InputField::label)
      .Field("interactable", &InputField::interactable);
}

// Appends at the end of the text, as there is no cursor position to insert at.
void InputField::Type(const std::string& typed) {
  std::size_t count = utf8::Count(text);
  std::size_t at = 0;
  while (at < typed.size()) {
    const std::size_t start = at;
    const char32_t c = utf8::Next(typed, at);
    // Drops control characters, including tab and line breaks, along with delete and U+FFFD, the
    // Unicode replacement character. They are skipped before the length test, so they use up none
    // of the limit.
    if (c < 0x20 || c == 0x7f || c == 0xFFFD) continue;
    // The limit counts characters, not bytes, and zero or less means no limit. A text that is
    // already longer is not cut; it just takes no more.
    if (max_length > 0 && count >= static_cast<std::size_t>(max_length)) break;
    // Copies the typed bytes as they came instead of encoding the character again.
    text += typed.substr(start, at - start);
    ++count;
  }
  blink_ = 0;
}

// Removes one code point, which can be several bytes. An "a" followed by a two-byte letter is
// three bytes long: the cut starts at 2, steps back to 1, and "a" remains.
void InputField::Backspace() {
  if (text.empty()) return;
  std::size_t cut = text.size() - 1;
  // Step back over continuation bytes to the first byte of the last character.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.erase(cut);
  blink_ = 0;
}

void ScrollList::Describe(Schema<ScrollList>& schema) {
  schema.Field("content", &ScrollList::content)
      .Field("horizontal", &ScrollList::horizontal)
      .Field("vertical", &ScrollList::vertical)
      .Field("inertia", &ScrollList::inertia);
}

// Brings the content back to the edges of the view, moving it at most once per axis. Both
// rectangles are compared in canvas units, because content and view may sit at different scales.
void ScrollList::Clamp() {
  UiRect* moving = content.TryGet();
  if (!moving || !object().world()) return;
  const Vec2 output = world().ui().ScreenSize();
  const UiWalk view_walk = WalkTo(object(), output);
  const Rect view = view_walk.place.Apply(view_walk.rect);
  const UiWalk content_walk = WalkTo(moving->object(), output);
  const Rect c = content_walk.place.Apply(content_walk.rect);
  Vec2 shift{0, 0};
  if (vertical) {
    // With y up, the top edge is y plus height. Content that fits is held to the top. Taller
    // content moves only to close a gap: in a view from 0 to 300, content from 50 to 450 leaves 50
    // free at the bottom and shifts by -50.
    if (c.h <= view.h)
      shift.y = (view.y + view.h) - (c.y + c.h);
    else if (c.y + c.h < view.y + view.h)
      shift.y = (view.y + view.h) - (c.y + c.h);
    else if (c.y > view.y)
      shift.y = view.y - c.y;
  }
  if (horizontal) {
    // The same across, with content that fits held to the left edge.
    if (c.w <= view.w)
      shift.x = view.x - c.x;
    else if (c.x > view.x)
      shift.x = view.x - c.x;
    else if (c.x + c.w < view.x + view.w)
      shift.x = (view.x + view.w) - (c.x + c.w);
  }
  if (shift.x == 0 && shift.y == 0) return;
  // The content's position is in its parent's units.
  const UiWalk parent = moving->object().parent() ? WalkTo(*moving->object().parent(), output) : UiWalk{};
  // A canvas distance is divided by the parent's scale to become a position. An axis scaled to
  // zero is left alone, as no position could make up the distance.
  if (parent.place.scale.x != 0) moving->position.x += shift.x / parent.place.scale.x;
  if (parent.place.scale.y != 0) moving->position.y += shift.y / parent.place.scale.y;
  // Stops a glide on the axis that ran into its end and leaves the other axis moving.
  if (shift.x != 0) velocity_.x = 0;
  if (shift.y != 0) velocity_.y = 0;
}

// The shared way to move a list, used by drags, the wheel and gliding. A direction the list does
// not scroll in is ignored, and Clamp keeps the result in bounds. Under a parent scaled by 0.5, a
// delta of 30 canvas units moves the position by 60.
void ScrollList::ScrollBy(Vec2 canvas_delta) {
  UiRect* moving = content.TryGet();
  if (!moving) return;
  const Vec2 output = world().ui().ScreenSize();
  const UiWalk parent = moving->object().parent() ? WalkTo(*moving->object().parent(), output) : UiWalk{};
  if (horizontal && parent.place.scale.x != 0) moving->position.x += canvas_delta.x / parent.place.scale.x;
  if (vertical && parent.place.scale.y != 0) moving->position.y += canvas_delta.y / parent.place.scale.y;
  Clamp();
}

void GridLayout::Describe(Schema<GridLayout>& schema) {
  schema.Field("cell_size", &GridLayout::cell_size)
      .Field("spacing", &GridLayout::spacing)
      .Field("columns", &GridLayout::columns)
      .Field("rows", &GridLayout::rows)
      .Field("fit", &GridLayout::fit);
}

// Writes the anchors, pivot, position and size of each cell, so values set by hand on a grid's
// children last only until the next layout.
void GridLayout::Arrange() {
  std::vector<UiRect*> cells;
  // Inactive children and those without a rectangle take no cell, so hiding one closes the gap.
  for (const auto& child : object().children())
    if (child->ActiveSelf() && child->Alive())
      if (auto* r = child->Get<UiRect>()) cells.push_back(r);
  const int n = static_cast<int>(cells.size());
  const Vec2 step{cell_size.x + spacing.x, cell_size.y + spacing.y};
  int across = 1, down = 1;
  const bool by_rows = columns <= 0 && rows > 0;  // fixed rows: fill a column, then the next
  if (columns > 0) {
    across = columns;
    // Rounds up so that a part-filled last row counts: 7 cells in 3 columns give (7 + 2) / 3 = 3
    // rows.
    down = (n + across - 1) / across;
  } else if (rows > 0) {
    down = rows;
    across = (n + down - 1) / down;
  } else {
    float width = cell_size.x;
    if (object().world()) width = WalkTo(object(), world().ui().ScreenSize()).rect.w;
    // With neither count given, the width decides. The last cell needs no spacing after it, so one
    // spacing is added first: width 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. At
    // least one column keeps the divisions below valid.
    across = step.x > 0 ? std::max(1, static_cast<int>(std::floor((width + spacing.x) / step.x))) : 1;
    down = (n + across - 1) / across;
  }
  for (int i = 0; i < n; ++i) {
    // With two fixed rows, cell 3 lands in column 1, row 1, as cells 0 and 1 fill the first
    // column. Otherwise cells run along a row before starting the next.
    const int column = by_rows ? i / down : i % across;
    const int row = by_rows ? i % down : i / across;
    // Rows go down from the top left corner, hence the minus on y.
    cells[static_cast<std::size_t>(i)]->Place(
        {0, 1}, {static_cast<float>(column) * step.x, -static_cast<float>(row) * step.y}, cell_size);
  }
  // Only the direction in which the grid grows is fitted: the width with fixed rows, the height
  // otherwise. The spacing after the last cell is taken off, so 3 rows of 50 with spacing 10 give
  // 180 - 10 = 170. An empty grid shrinks to zero.
  if (fit) {
    if (auto* own = object().Get<UiRect>()) {
      const float width = across > 0 ? static_cast<float>(across) * step.x - spacing.x : 0;
      const float height = down > 0 ? static_cast<float>(down) * step.y - spacing.y : 0;
      if (by_rows) {
        own->size.x = std::max(0.0f, width);
      } else {
        own->size.y = std::max(0.0f, height);
      }
    }
  }
}

void PlayUiSound(World& world, const std::string& name) { world.ui().PlaySound(name); }

// ------------------------------------------------------------------------------------------ the system

UiSystem::UiSystem(World& world) : world_(world) {}
UiSystem::~UiSystem() = default;

void UiSystem::Added(Component& component) {
  if (auto* canvas = dynamic_cast<Canvas*>(&component)) canvases_.emplace_back(canvas);
  // Calls are checked once the tree exists, so that a wrong handler shows at load rather than at a click.
  auto check = [&](const std::vector<UiCall>& calls, const char* what) {
    // A missing handler is only reported here. The call stays in the list, and Call looks it up
    // afresh when it is used.
    for (const auto& call : calls) {
      auto [target, handler] = FindHandler(world_, call);
      if (!handler) {
        world_.ReportError(&component, what, "no handler " + Describe(call));
        continue;
      }
      const ClassInfo* info = target->info() ? target->info() : world_.registry().InfoOf(*target);
      const auto dot = call.handler.rfind('.');
      const std::string method = dot == std::string::npos ? call.handler : call.handler.substr(dot + 1);
      // Noted under the class of the component that was found, so the same method written with or
      // without a class name gives the same entry when it lands on the same component.
      world_.registry().NoteHandlerUsed(info->name + "." + method);
    }
  };
  if (auto* button = dynamic_cast<Button*>(&component)) {
    check(button->on_click, "on_click");
    check(button->on_press, "on_press");
    check(button->on_release, "on_release");
  }
  if (auto* slider = dynamic_cast<Slider*>(&component)) check(slider->on_change, "on_change");
}

void UiSystem::Removed(Component& component) {
  // The reference is cleared directly. Going through Focus would put the field that is being
  // removed on the list of fields to refresh.
  if (&component == static_cast<Component*>(focused_.TryGet())) focused_.Reset();
  // Sweeps out references that have died as well as the canvas being removed.
  canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                 [&](const Ref<Canvas>& c) { return !c || c.TryGet() == &component; }),
                  canvases_.end());
}

// Falls back on a stored size when there is no renderer, so layout and hit tests still have an
// area to work in.
Vec2 UiSystem::ScreenSize() const {
  if (Renderer* renderer = world_.services().renderer) return renderer->OutputSize();
  return screen_size_;
}

// Bottom canvas first. The sort is stable, so canvases with equal orders keep the order in which
// they were added, and drawing and hit tests can agree on which lies on top.
std::vector<Canvas*> UiSystem::SortedCanvases() const {
  std::vector<Canvas*> out;
  for (const auto& ref : canvases_) {
    Canvas* canvas = ref.TryGet();
    if (!canvas || !canvas->ActiveAndEnabled() || canvas->object().PendingDestroy()) continue;
    if (canvas->object().IsTemplate()) continue;
    out.push_back(canvas);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->sorting_order < b->sorting_order; });
  return out;
}

namespace {
/// Resolves a handler's argument against the running scene: an object by its path from the roots.
class SceneResolver : public Resolver {
 public:
  explicit SceneResolver(World& world) : world_(world) {}
  // For "/Hud/Panel/Title" it takes the first root named "Hud" and looks for "Panel/Title" below
  // it. Later roots with the same name are not tried, even when the rest of the path is not found.
  Object* FindObject(const std::string& path) override {
    if (path.size() < 2 || path.front() != '/') return nullptr;
    const std::string rest = path.substr(1);
    const auto slash = rest.find('/');
    const std::string first = rest.substr(0, slash);
    for (Object* root : world_.Roots())
      if (root->name == first) return slash == std::string::npos ? root : root->Find(rest.substr(slash + 1));
    return nullptr;
  }
  const void* FindAsset(std::type_index kind, const std::string& name) override {
    return world_.content().FindAsset(kind, name);
  }
  void* FindRecord(std::type_index kind, const std::string& name) override {
    return world_.content().FindRecord(kind, name);
  }

 private:
  World& world_;
};
}  // namespace

void UiSystem::Call(Component* source, const std::vector<UiCall>& calls, const char* what,
                    const Data* value) {
  // A handler may change the list it was called from, so go through a copy.
  const std::vector<UiCall> copy = calls;  // NOLINT(performance-unnecessary-copy-initialization)
  for (const auto& call : copy) {
    // Looked up for each call in turn, since an earlier handler in the list may have changed the
    // target's components.
    const auto found = FindHandler(world_, call);
    Component* target = found.first;
    const HandlerInfo* handler = found.second;
    if (!handler) {
      world_.ReportError(source, what, "no handler " + Describe(call));
      continue;
    }
    Data argument;
    std::string error;
    // The event's own value fills in only when no argument was authored and the handler takes a
    // number. A slider at 0.7 passes 0.7 to a float handler, while an authored 5 still wins. An
    // int handler would get an error for 0.7, as it is not whole.
    const Data& given =
        (call.argument.is_null() && value && (handler->argument == "float" || handler->argument == "int"))
            ? *value
            : call.argument;
    // A call that fails is reported and skipped; the ones after it still run.
    if (!ConvertArgument(given, handler->argument, argument, error)) {
      world_.ReportError(source, what, "argument of " + Describe(call) + ": " + error);
      continue;
    }
    const ClassInfo* info = target->info() ? target->info() : world_.registry().InfoOf(*target);
    Ref<Component> alive(target);
    world_.Guard(target, what, [&] {
      SceneResolver resolver(world_);
      ReadContext context("ui call " + call.handler, &resolver);
      if (alive) handler->call(info->self(target), argument, context);
    });
  }
}

// An empty name or a missing player is silence, not an error.
void UiSystem::PlaySound(const std::string& name) {
  if (name.empty()) return;
  if (sound_player_) sound_player_(name);
}

// ------------------------------------------------------------------------------------------ hit tests

namespace {

/// Visits a canvas's tree in drawing order; `visit` returns false to skip an element's children.
void VisitTree(Object& object, const UiWalk& walk, const std::function<bool(Object&, const UiWalk&)>& visit) {
  if (!visit(object, walk)) return;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    Object* child = object.Child(i);
    // Leaves out the child together with everything below it. The root of the visit is not tested
    // here; SortedCanvases has already done that for a canvas.
    if (!child || !child->ActiveSelf() || !child->Alive() || child->PendingDestroy()) continue;
    const UiWalk below = ChildWalk(walk, *child);
    if (below.parts.canvas) continue;  // a nested canvas draws itself
    VisitTree(*child, below, visit);
  }
}

}  // namespace

// Goes through the canvases from the top one down, and within a canvas lets the last match in
// drawing order win, since that is the one drawn over the others. Alpha is not looked at, so a
// fully faded element still takes hits.
Object* UiSystem::Raycast(Vec2 screen_point) const {
  const Vec2 output = ScreenSize();
  auto canvases = SortedCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas& canvas = **it;
    const Vec2 point = canvas.ScreenToCanvas(screen_point, output);
    Object* hit = nullptr;
    VisitTree(canvas.object(), CanvasWalk(canvas, output), [&](Object& object, const UiWalk& walk) {
      // Children inherit this flag, so switching it off on a group lets the pointer through its
      // whole branch.
      if (!walk.blocks) return true;
      if (walk.clip && !walk.clip->Contains(point)) return true;
      // The canvas object itself does not count as a hit; otherwise a control on it would cover
      // the canvases beneath.
      if (&object != &canvas.object() && walk.parts.TakesHits() &&
          walk.place.Apply(walk.rect).Contains(point))
        hit = &object;
      return true;
    });
    // One hit on an upper canvas hides the canvases below it from the pointer, whether or not the
    // element can be pressed.
    if (hit) return hit;
  }
  return nullptr;
}

// Climbs from what was hit to the control it belongs to, so a press on a button's text reaches the
// button.
Component* UiSystem::PressTargetOf(Object* hit) const {
  for (Object* o = hit; o; o = o->parent()) {
    // The nearest enabled control decides. If it cannot be used the answer is null, and the press
    // does not pass on to a control further up.
    if (auto* button = EnabledGet<Button>(*o)) return button->Interactable() ? button : nullptr;
    if (auto* slider = EnabledGet<Slider>(*o))
      return slider->interactable && GroupsInteractable(*o) ? slider : nullptr;
    if (auto* field = EnabledGet<InputField>(*o))
      return field->interactable && GroupsInteractable(*o) ? field : nullptr;
    if (o->Get<Canvas>()) break;
  }
  return nullptr;
}

namespace {

// Searched apart from the press target, so one pointer can hold a button and also drag the list
// around it.
Object* DragTargetOf(Object* hit) {
  for (Object* o = hit; o; o = o->parent()) {
    for (const auto& c : o->components())
      if (c->Alive() && c->enabled() && dynamic_cast<DragReceiver*>(c.get())) return o;
    if (o->Get<Canvas>()) break;
  }
  return nullptr;
}

// Looks for an exact match in the object and below it, but stops at nested buttons, whose texts
// belong to them.
bool TextOfButtonIs(Object& object, const std::string& label) {
  if (auto* text = EnabledGet<Text>(object); text && text->text == label) return true;
  for (const auto& child : object.children())
    if (child->ActiveSelf() && !child->Get<Button>() && TextOfButtonIs(*child, label)) return true;
  return false;
}

}  // namespace

// Finds a button by its object name or its text, with the point to press in screen pixels. A
// button that can be reached is preferred; failing that, the first covered one is returned with
// what covers it, and nothing when there is no match.
std::optional<UiSystem::ButtonSpot> UiSystem::FindButton(const std::string& label) const {
  const Vec2 output = ScreenSize();
  std::optional<ButtonSpot> first;
  for (Canvas* canvas : SortedCanvases()) {
    std::vector<ButtonSpot> found;
    VisitTree(canvas->object(), CanvasWalk(*canvas, output), [&](Object& object, const UiWalk& walk) {
      // Alphas multiply, so nothing below a fully faded element can be visible and the branch is
      // skipped.
      if (walk.alpha <= 0) return false;
      auto* button = walk.parts.button;
      if (!button || !button->Interactable() || !walk.interactable) return true;
      if (object.name != label && !TextOfButtonIs(object, label)) return true;
      const Rect r = walk.place.Apply(walk.rect);
      Vec2 center{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
      // The centre is the point that would be pressed, so a button whose centre is scrolled out of
      // view does not count even if an edge shows.
      if (walk.clip && !walk.clip->Contains(center)) return true;
      ButtonSpot spot;
      spot.button = button;
      spot.center = canvas->CanvasToScreen(center, output);
      if (spot.center.x < 0 || spot.center.y < 0 || spot.center.x >= output.x || spot.center.y >= output.y)
        return true;
      found.push_back(spot);
      return true;
    });
    for (auto& spot : found) {
      Object* hit = Raycast(spot.center);
      // Puts the spot through the same path as a real press. If that ends at another control, the
      // object hit is the cover; if nothing is hit, the canvas stands in so that the spot still
      // reads as covered.
      if (PressTargetOf(hit) != spot.button) spot.cover = hit ? hit : &canvas->object();
      if (!spot.covered()) return spot;
      if (!first) first = spot;
    }
  }
  return first;
}

// Lists the texts in drawing order, bottom canvas first. Overlap is not tested, so a text behind a
// panel is still included.
std::vector<std::string> UiSystem::VisibleTexts() const {
  const Vec2 output = ScreenSize();
  std::vector<std::string> out;
  for (Canvas* canvas : SortedCanvases()) {
    VisitTree(canvas->object(), CanvasWalk(*canvas, output), [&](Object&, const UiWalk& walk) {
      if (walk.alpha <= 0) return false;
      auto* text = walk.parts.text;
      if (!text || text->text.empty() || text->color.a * walk.alpha <= 0) return true;
      const Rect r = walk.place.Apply(walk.rect);
      if (walk.clip && Intersect(*walk.clip, r).w <= 0 && r.w > 0) return true;
      out.push_back(text->text);
      return true;
    });
  }
  return out;
}

// ------------------------------------------------------------------------------------------ input

void UiSystem::Layout() {
  for (Canvas* canvas : SortedCanvases()) LayoutCanvas(*canvas);
}

namespace {

/// A slider writes its fill's and handle's anchors from its value.
void RefreshSlider(Slider& slider) {
  // Unset parts default to the children named "Fill" and "Handle".
  if (!slider.fill)
    if (Object* child = slider.object().Find("Fill")) slider.fill = Ref<UiRect>(child->Get<UiRect>());
  if (!slider.handle)
    if (Object* child = slider.object().Find("Handle")) slider.handle = Ref<UiRect>(child->Get<UiRect>());
  // Writes the clamped value back, so a value assigned directly is brought into range at the next
  // layout, without calling on_change.
  slider.value = slider.Clamped();
  const float span = slider.max - slider.min;
  // Works with reversed ends too: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75. Equal ends
  // have no span to divide by and give 0.
  const float t = span != 0 ? Clamp01((slider.value - slider.min) / span) : 0.0f;
  if (UiRect* fill = slider.fill.TryGet()) {
    // The fill stretches from the left edge to the value, while the handle below gets both anchors
    // on the value and so keeps its own width. Anchors in y are not touched.
    fill->anchor_min.x = 0;
    fill->anchor_max.x = t;
  }
  if (UiRect* handle = slider.handle.TryGet()) handle->anchor_min.x = handle->anchor_max.x = t;
}

}  // namespace

// Copies the field's text into its label. A text written straight to the label lasts only until
// the next refresh; change the field's own text instead.
void InputField::Refresh() {
  if (!label)  // unset: the first text below the field
    for (const auto& child : object().children())
      if (auto* found = child->GetInChildren<Text>(true)) {
        label = Ref<Text>(found);
        break;
      }
  if (Text* shown = label.TryGet()) {
    const bool empty = text.empty();
    shown->text = empty ? placeholder : text;
    // The placeholder shows at half strength to set it apart from text that was typed.
    shown->alpha_scale_ = empty ? 0.5f : 1.0f;
    shown->caret_ = focused_ && std::fmod(blink_, 1.0f) < 0.5f;
  }
}

void UiSystem::LayoutCanvas(Canvas& canvas) {
  // Sliders and fields at once; then the grids, inner ones first so that a fitted grid is sized before the
  // grid around it places it; then the lists, which the grids may have filled.
  std::vector<GridLayout*> grids;
  std::vector<ScrollList*> lists;
  VisitTree(canvas.object(), CanvasWalk(canvas, ScreenSize()), [&](Object&, const UiWalk& walk) {
    const UiParts& parts = walk.parts;
    if (parts.grid) grids.push_back(parts.grid);
    if (parts.slider) RefreshSlider(*parts.slider);
    if (parts.field) parts.field->Refresh();
    if (parts.scroll) lists.push_back(parts.scroll);
    return true;
  });
  // The walk reaches a grid before the grids inside it, so going backwards gives the inner ones
  // first.
  for (auto it = grids.rbegin(); it != grids.rend(); ++it) (*it)->Arrange();
  for (ScrollList* scroll : lists) {
    if (!scroll->content)  // unset: the first child with a rectangle
      for (const auto& child : scroll->object().children())
        if (auto* rect = child->Get<UiRect>()) {
          scroll->content = Ref<UiRect>(rect);
          break;
        }
    // A list that is being dragged is kept in bounds by ScrollBy as it moves.
    if (!scroll->dragging_) scroll->Clamp();
  }
}

void UiSystem::HandleInput() {
  // Hit tests read the rectangles, so they must be up to date before any pointer is handled.
  Layout();
  const Input& input = world_.input();
  // Taps that came and went within the last frame let go now, after reading as held for that frame.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (it->second.release_next_frame) {
      // Copied and erased first, so the press is already over when the handler runs. This does the
      // part that Release put off: the holder count, the look and on_release.
      PointerState state = it->second;
      it = pointers_.erase(it);
      if (Button* button = RefCast<Button>(state.press).TryGet()) {
        button->holders_ = std::max(0, button->holders_ - 1);
        StartLook(button);
        Call(button, button->on_release, "on_release");
      }
    } else {
      ++it;
    }
  }
  for (auto& [id, state] : pointers_) state.seen = false;
  for (const Pointer& pointer : input.pointers()) {
    if (pointer.pressed) {
      // A new press under an id that is still down means the old release was missed. The old press
      // is finished where it last was; otherwise its button would keep counting a holder.
      if (auto it = pointers_.find(pointer.id); it != pointers_.end()) {
        PointerState old = it->second;
        pointers_.erase(it);
        Release(pointer.id, old, old.last);
      }
      Press(pointer.id, pointer.position);
    }
    auto it = pointers_.find(pointer.id);
    // A pointer that moves without having been pressed, such as a hovering mouse, has no entry and
    // needs no handling here.
    if (it == pointers_.end()) continue;
    it->second.seen = true;
    if (pointer.position != it->second.last) Move(pointer.id, it->second, pointer.position);
    if (pointer.released) {
      if (pointer.pressed) {
        // Clicked now; held until the next frame.
        PointerState copy = it->second;
        // Makes Release do the click but put off the holder count and on_release, so code that
        // asks during this frame still finds the button held.
        copy.release_next_frame = true;
        Release(pointer.id, copy, pointer.position);
        // Looked up again because handlers run by Release may have changed things; the marked copy
        // then stays in the map for the next frame to finish.
        it = pointers_.find(pointer.id);
        if (it != pointers_.end()) it->second = copy;
      } else {
        PointerState state = it->second;
        pointers_.erase(it);
        Release(pointer.id, state, pointer.position);
      }
    }
  }
  // A pointer that vanished without a release lets go where it was.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    // Taps waiting for the next frame are left alone. The rest go through the normal Release, so a
    // pointer that vanishes over the button it pressed still clicks it.
    if (!it->second.seen && !it->second.release_next_frame) {
      PointerState state = it->second;
      const int id = it->first;
      it = pointers_.erase(it);
      Release(id, state, state.last);
    } else {
      ++it;
    }
  }
  // Hover, for the mouse.
  Button* hover = nullptr;
  // Null for a slider, a field, a covered button or one that cannot be pressed, so a button loses
  // its hover look as soon as one of these applies. Without a mouse nothing is hovered.
  if (input.HasMouse()) hover = dynamic_cast<Button*>(PressTargetOf(Raycast(input.MousePosition())));
  if (Button* old = hovered_.TryGet(); old && old != hover) {
    old->hovered_ = false;
    StartLook(old);
  }
  if (hover && !hover->hovered_) {
    hover->hovered_ = true;
    StartLook(hover);
  }
  hovered_ = Ref<Button>(hover);

  // Keys go out before the focused field is edited, so a component that reacts to a key can still
  // change the focus or the field first.
  SendKeys();
  EditFocused();
  Wheel();
  Animate();
  // What the input changed shows in this frame's layout.
  for (auto& [id, state] : pointers_)
    if (auto* slider = dynamic_cast<Slider*>(state.press.TryGet())) RefreshSlider(*slider);
  // Fields that lost the focus were put here by Focus and are redrawn once more without it.
  for (auto& ref : refresh_)
    if (InputField* field = ref.TryGet()) field->Refresh();
  refresh_.clear();
  if (InputField* field = focused_.TryGet()) field->Refresh();
}

void UiSystem::Press(int pointer, Vec2 screen) {
  Object* hit = Raycast(screen);
  PointerState state;
  state.press_position = state.last = screen;
  Component* target = PressTargetOf(hit);
  state.press = Ref<Component>(target);
  // Both targets are kept: the press may become a click, or a drag of something further up, which
  // then rules the click out.
  state.drag = Ref<Object>(DragTargetOf(hit));
  state.canvas = Ref<Canvas>(hit ? CanvasOf(*hit) : nullptr);
  state.seen = true;
  // Stored before any handler runs, so the slider branch below can move the entry in the map.
  pointers_[pointer] = state;
  // A press anywhere but on the focused field takes the focus away.
  if (InputField* field = focused_.TryGet(); field && target != field) Focus(nullptr);
  if (auto* button = dynamic_cast<Button*>(target)) {
    // A count rather than a flag: with two fingers on a button it stays held until both have let
    // go.
    ++button->holders_;
    StartLook(button);
    PlayUiSound(world_, button->sound);
    Call(button, button->on_press, "on_press");
  } else if (auto* slider = dynamic_cast<Slider*>(target)) {
    // A slider jumps to the pressed point at once, without waiting for movement.
    Move(pointer, pointers_[pointer], screen);
    (void)slider;
  }
  // Touching a gliding list stops it.
  if (ScrollList* scroll = state.drag ? state.drag->Get<ScrollList>() : nullptr) scroll->velocity_ = {0, 0};
}

void UiSystem::Move(int pointer, PointerState& state, Vec2 screen) {
  const Vec2 output = ScreenSize();
  Canvas* canvas = state.canvas.TryGet();
  const float scale = canvas ? canvas->Scale(output) : output.y / 720.0f;
  // Pixels become canvas units and y is flipped, so moving up on the screen is positive.
  const Vec2 delta_units{(screen.x - state.last.x) / scale, -(screen.y - state.last.y) / scale};
  auto canvas_point = [&](Vec2 s) {
    return canvas ? canvas->ScreenToCanvas(s, output) : Vec2{s.x / scale, (output.y - s.y) / scale};
  };
  state.last = screen;
  if (auto* slider = dynamic_cast<Slider*>(state.press.TryGet())) {
    // The track is the slider's own rectangle; the value follows the pointer along it.
    if (auto* rect = slider->object().Get<UiRect>()) {
      const Rect track = rect->CanvasRect();
      // On a track at x 100 with width 200, a pointer at 150 gives 0.25, which is 2.5 on a slider
      // from 0 to 10. Beyond the track's ends the value stays at the end.
      const float t = track.w > 0 ? Clamp01((canvas_point(screen).x - track.x) / track.w) : 0.0f;
      slider->SetValue(slider->min + (slider->max - slider->min) * t, true);
    }
    // A held slider uses up the movement, so a list around it does not scroll.
    return;
  }
  Object* drag = state.drag.TryGet();
  if (!drag) return;
  PointerEvent event;
  event.pointer = pointer;
  event.position = canvas_point(screen);
  event.press_position = canvas_point(state.press_position);
  event.delta = delta_units;
  auto send = [&](void (Component::*hook)(const PointerEvent&), const char* name) {
    // The receivers are gathered as references first, because a hook may add or remove components.
    // Each is looked up again before its turn and skipped if it is gone.
    std::vector<Ref<Component>> targets;
    for (const auto& c : drag->components())
      if (c->Alive() && c->enabled()) targets.emplace_back(c.get());
    for (auto& ref : targets)
      if (Component* c = ref.TryGet()) world_.Guard(c, name, [&] { (c->*hook)(event); });
  };
  if (!state.dragging) {
    const Vec2 moved = event.position - event.press_position;
    // Measured from where the press began, not per step, so slow movement adds up to a drag in the
    // end.
    if (std::hypot(moved.x, moved.y) < kDragThreshold) return;
    state.dragging = true;
    // The first step covers the whole way since the press, so the distance spent reaching the
    // threshold is not lost and the content stays under the pointer.
    event.delta = moved;
    if (auto* scroll = drag->Get<ScrollList>()) {
      scroll->dragging_ = true;
      scroll->velocity_ = {0, 0};
    }
    send(&Component::DragBegin, "DragBegin");
  }
  // The DragBegin hooks may have destroyed the object, so the reference is tested again before the
  // plain pointer is used.
  if (!state.drag) return;
  if (auto* scroll = drag->Get<ScrollList>()) {
    scroll->ScrollBy(event.delta);
    const float dt = world_.time().UnscaledFrameTime();
    const Vec2 now{scroll->horizontal ? event.delta.x / dt : 0, scroll->vertical ? event.delta.y / dt : 0};
    // Averages the old speed with that of this step, which evens out jerky input: from rest, steps
    // at 600 units a second give 300, then 450, then 525.
    scroll->velocity_ = scroll->velocity_ * 0.5f + now * 0.5f;
  }
  send(&Component::Drag, "Drag");
}

// Works on a state that the caller has taken out of the map or copied, so handlers that run here
// cannot disturb it.
void UiSystem::Release(int pointer, PointerState& state, Vec2 screen) {
  // Delivers the last stretch of movement first, so a slider or a drag ends exactly where the
  // pointer let go.
  if (screen != state.last) Move(pointer, state, screen);
  if (Object* drag = state.drag.TryGet(); drag && state.dragging) {
    PointerEvent event;
    event.pointer = pointer;
    const Vec2 output = ScreenSize();
    if (Canvas* canvas = state.canvas.TryGet()) {
      event.position = canvas->ScreenToCanvas(screen, output);
      event.press_position = canvas->ScreenToCanvas(state.press_position, output);
    }
    if (auto* scroll = drag->Get<ScrollList>()) {
      scroll->dragging_ = false;
      if (scroll->inertia) {
        // Listed once at most; a second entry would move the list twice per frame. Animate carries
        // on with the speed that Move left behind.
        if (std::none_of(gliding_.begin(), gliding_.end(),
                         [&](const Ref<ScrollList>& r) { return r == scroll; }))
          gliding_.emplace_back(scroll);
      } else {
        scroll->velocity_ = {0, 0};
      }
    }
    std::vector<Ref<Component>> targets;
    for (const auto& c : drag->components())
      if (c->Alive() && c->enabled()) targets.emplace_back(c.get());
    for (auto& ref : targets)
      if (Component* c = ref.TryGet()) world_.Guard(c, "DragEnd", [&] { c->DragEnd(event); });
  }
  // Read from the reference only now, since the DragEnd hooks may have destroyed the control.
  Component* target = state.press.TryGet();
  if (!target) return;
  // A click needs the release over the same control, and no drag in between.
  const bool over = PressTargetOf(Raycast(screen)) == target;
  if (auto* button = dynamic_cast<Button*>(target)) {
    if (!state.release_next_frame) {
      button->holders_ = std::max(0, button->holders_ - 1);
      StartLook(button);
      Call(button, button->on_release, "on_release");
    }
    Ref<Button> alive(button);
    // Interactable is asked after on_release has run, so a handler there that switches the button
    // off stops the click. For a tap within one frame the order turns round: the click comes now
    // and on_release in the next frame.
    if (over && !state.dragging && alive && alive->Interactable()) Call(button, button->on_click, "on_click");
  } else if (auto* field = dynamic_cast<InputField*>(target)) {
    // A field takes the focus on release rather than on press, so dragging a list by one of its
    // fields does not start editing.
    if (over && !state.dragging) Focus(field);
  }
}

// Null takes the focus away. The field that loses it is queued rather than refreshed here, and
// HandleInput refreshes the queue at its end.
void UiSystem::Focus(InputField* field) {
  if (InputField* old = focused_.TryGet(); old && old != field) {
    old->focused_ = false;
    refresh_.emplace_back(old);
  }
  focused_ = Ref<InputField>(field);
  if (field) {
    field->focused_ = true;
    field->blink_ = 0;
  }
}

void UiSystem::SendKeys() {
  const auto pressed = world_.input().PressedThisFrame();
  for (int key : pressed) {
    UiEvent event;
    event.is_key = true;
    event.key = key;
    // Keys go to all active components whether or not a field has the focus, so a component also
    // sees the keys used for typing.
    world_.ForEachActive([&](Component& c) { world_.Guard(&c, "GuiEvent", [&] { c.GuiEvent(event); }); });
  }
}

void UiSystem::EditFocused() {
  InputField* field = focused_.TryGet();
  if (!field) return;
  // A field that was hidden, disabled or switched off by a group while in use gives up the focus
  // before it can take this frame's text.
  if (!field->ActiveAndEnabled() || !field->interactable || !GroupsInteractable(field->object())) {
    Focus(nullptr);
    return;
  }
  const Input& input = world_.input();
  // Backspaces act before the frame's text is added, so they remove what was there before and not
  // what was just typed.
  for (int key : input.PressedThisFrame())
    if (key == keys::kBackspace) field->Backspace();
  field->Type(input.TextThisFrame());
  // Comes after the typing, so characters entered in the same frame as the return key are kept.
  if (input.Pressed(keys::kReturn) || input.Pressed(keys::kPadEnter)) {
    Focus(nullptr);
    return;
  }
  field->blink_ += world_.time().UnscaledFrameTime();
}

void UiSystem::Wheel() {
  const Input& input = world_.input();
  const Vec2 wheel = input.WheelThisFrame();
  if ((wheel.x != 0 || wheel.y != 0) && input.HasMouse()) {
    // Climbs from the element under the mouse to the nearest enabled list. That list takes the
    // wheel even when it is already at its end; an outer one does not take over.
    for (Object* o = Raycast(input.MousePosition()); o; o = o->parent()) {
      if (auto* scroll = EnabledGet<ScrollList>(*o)) {
        // Turning the wheel away from the user shows what is above; a list across takes the wheel across.
        Vec2 delta{-wheel.x * kWheelStep, -wheel.y * kWheelStep};
        // In a list that only scrolls across, one notch of the plain wheel moves the content by 60
        // units sideways.
        if (!scroll->vertical && scroll->horizontal && wheel.x == 0) delta = {wheel.y * kWheelStep, 0};
        // Ends a glide still in progress, which would otherwise add to the wheel's step.
        scroll->velocity_ = {0, 0};
        scroll->ScrollBy(delta);
        break;
      }
      if (o->Get<Canvas>()) break;
    }
  }
}

// Puts a button on the list at most once, since a second entry would ease it at double speed.
// Animate takes it off when its looks have settled.
void UiSystem::StartLook(Button* button) {
  if (std::none_of(animating_.begin(), animating_.end(), [&](const Ref<Button>& r) { return r == button; }))
    animating_.emplace_back(button);
}

void UiSystem::Animate() {
  const float dt = world_.time().UnscaledFrameTime();
  // The share of a full change that fits in this frame: at 0.016 seconds it is 0.2, so a look
  // takes five frames from end to end.
  const float step = dt / kLookSeconds;
  // Buttons ease toward their pressed and hover looks.
  std::erase_if(animating_, [&](const Ref<Button>& ref) {
    Button* button = ref.TryGet();
    if (!button) return true;
    auto ease = [&](float& look, bool on) {
      // Clamping lands exactly on 0 or 1, which is what makes the equality test below reliable.
      look = on ? std::min(1.0f, look + step) : std::max(0.0f, look - step);
      return look == (on ? 1.0f : 0.0f);
    };
    // Each result is stored first because both looks must advance; joined in one condition, the
    // second would be skipped while the first was still moving.
    const bool pressed_done = ease(button->press_look_, button->held());
    const bool hover_done = ease(button->hover_look_, button->hovered_);
    return pressed_done && hover_done;
  });
  // Lists glide on after a flick, slowing down.
  std::erase_if(gliding_, [&](const Ref<ScrollList>& ref) {
    ScrollList* scroll = ref.TryGet();
    // Grabbing the list again, turning its inertia off or disabling it ends the glide.
    if (!scroll || scroll->dragging_ || !scroll->inertia || !scroll->ActiveAndEnabled()) return true;
    // Each frame only takes a share of the speed, so it would not reach zero by itself; below one
    // unit a second it counts as stopped. A list that ran into its end gets here too, because
    // Clamp zeroed its speed.
    if (std::hypot(scroll->velocity_.x, scroll->velocity_.y) < 1.0f) {
      scroll->velocity_ = {0, 0};
      return true;
    }
    scroll->ScrollBy(scroll->velocity_ * dt);
    // Raising to the power of the frame time makes the slowing independent of the frame rate: 1000
    // units a second fall to 135 after one second, whether in 30 steps or 60.
    scroll->velocity_ *= std::pow(kDeceleration, dt);
    return false;
  });
}

}  // namespace engine
