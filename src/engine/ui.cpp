#include "engine/ui.h"

namespace engine {

void UiRect::Describe(Schema<UiRect>& schema) {
  schema.Field("anchor_min", &UiRect::anchor_min)
      .Field("anchor_max", &UiRect::anchor_max)
      .Field("pivot", &UiRect::pivot)
      .Field("position", &UiRect::position)
      .Field("size", &UiRect::size);
}

Rect UiRect::CanvasRect() const { return {position.x, position.y, size.x, size.y}; }

void Canvas::Describe(Schema<Canvas>& schema) {
  schema.Field("reference", &Canvas::reference).Field("sorting_order", &Canvas::sorting_order);
}

void Canvas::Draw(DrawContext&) {}
float Canvas::Scale(Vec2 output) const { return output.y / reference.y; }
Vec2 Canvas::CanvasSize(Vec2 output) const { return {output.x / Scale(output), reference.y}; }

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
      .Field("raycast", &Image::raycast);
}

void Image::SetNativeSize() {}

void Text::Describe(Schema<Text>& schema) {
  schema.Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("size", &Text::size)
      .Field("color", &Text::color)
      .Field("align", &Text::align)
      .Field("wrap", &Text::wrap)
      .Field("outline", &Text::outline)
      .Field("outline_color", &Text::outline_color);
}

void Button::Describe(Schema<Button>& schema) {
  schema.Field("on_click", &Button::on_click)
      .Field("interactable", &Button::interactable)
      .Field("pressed_tint", &Button::pressed_tint)
      .Field("sound", &Button::sound);
}

void Slider::Describe(Schema<Slider>& schema) {
  schema.Field("value", &Slider::value)
      .Field("min", &Slider::min)
      .Field("max", &Slider::max)
      .Field("fill", &Slider::fill)
      .Field("handle", &Slider::handle)
      .Field("on_change", &Slider::on_change);
}

void InputField::Describe(Schema<InputField>& schema) {
  schema.Field("text", &InputField::text)
      .Field("placeholder", &InputField::placeholder)
      .Field("max_length", &InputField::max_length)
      .Field("label", &InputField::label);
}

}  // namespace engine
