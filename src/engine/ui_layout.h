#pragma once
// Inside the UI toolkit: walking a UI tree with its layout, fades and clips, and reading UTF-8.
#include <optional>
#include <string>

#include "engine/ui.h"

namespace engine {

/// The UI components of one object, found in one look at its component list. All but the rectangle only
/// when enabled.
struct UiParts {
  UiRect* rect = nullptr;
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  Image* image = nullptr;
  Text* text = nullptr;
  Button* button = nullptr;
  Slider* slider = nullptr;
  InputField* field = nullptr;
  ScrollList* scroll = nullptr;
  GridLayout* grid = nullptr;
  bool TakesHits() const;
};
UiParts PartsOf(const Object& object);

/// The state of one element while walking down its canvas's tree.
struct UiWalk {
  UiParts parts;      ///< the element's own components
  Rect rect;          ///< the element's rectangle in its own local units
  UiPlacement place;  ///< local units to canvas units
  float alpha = 1;    ///< product of the groups above and at it
  bool interactable = true;
  bool blocks = true;                 ///< takes pointer hits
  std::optional<Rect> clip;           ///< canvas units; this element and what is below it draw inside
  std::optional<Rect> children_clip;  ///< the clip its children get (a scroll list adds its own rectangle)
};

/// The walk state of a canvas's root.
UiWalk CanvasWalk(const Canvas& canvas, Vec2 output);
/// The walk state of a child from its parent's.
UiWalk ChildWalk(const UiWalk& parent, const Object& child);
/// The nearest canvas at or above an object, or null.
Canvas* CanvasOf(const Object& object);
/// The walk state of any element, from its canvas down; without a canvas, as on a reference canvas.
UiWalk WalkTo(const Object& object, Vec2 output);

Rect Intersect(Rect a, Rect b);

namespace utf8 {
/// Decodes the code point at `at` and moves past it; invalid bytes read as U+FFFD one byte at a time.
char32_t Next(const std::string& text, std::size_t& at);
std::size_t Count(const std::string& text);
std::string Encode(char32_t code_point);
/// East Asian wide characters: ideographs, kana, hangul, CJK and full-width punctuation.
bool IsWide(char32_t c);
}  // namespace utf8

}  // namespace engine
