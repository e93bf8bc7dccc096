/*
 * Collects the frame's draw items, sorts them back to front and sends them to the renderer, then
 * empties the list. An item with a group takes a detour through DrawGroup, which draws the parts
 * opaque to the fade into a reused off-screen target and puts that on the output as one quad.
 * Overlapping parts therefore do not show through each other when the whole is faded.
 */
#include "engine/draw.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DrawList::Add(DrawItem item) {
  // Any sequence set by the caller is replaced. Numbering runs on across frames, as only the
  // relative order matters.
  item.sequence = next_++;
  items_.push_back(std::move(item));
}

void DrawList::AddQuad(DrawLayer layer, int order, float depth, const Texture* texture, const Vec2 corners[4],
                       Rect uv, Color color, Blend blend, std::optional<Rect> clip) {
  DrawItem item;
  item.layer = layer;
  item.order = order;
  item.depth = depth;
  item.texture = texture;
  item.blend = blend;
  item.clip = clip;
  item.vertices = {{corners[0], color, {uv.x, uv.y}},
                   {corners[1], color, {uv.x + uv.w, uv.y}},
                   {corners[2], color, {uv.x + uv.w, uv.y + uv.h}},
                   {corners[3], color, {uv.x, uv.y + uv.h}}};
  // Two triangles share the diagonal from corner 0 to corner 2.
  item.indices = {0, 1, 2, 0, 2, 3};
  Add(std::move(item));
}

void DrawList::Submit(Renderer& renderer) {
  std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    // Greater depth sorts first, so an item at depth 3 is drawn over one at depth 5. Depth must
    // not be NaN, which would break the ordering the sort relies on.
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
  });
  // Mirrors the clip last sent to the renderer, so that it is set again only when it changes.
  std::optional<Rect> clip;
  renderer.SetClip(clip);
  for (const auto& item : items_) {
    if (item.clip.has_value() != clip.has_value() ||
        (item.clip && (item.clip->x != clip->x || item.clip->y != clip->y || item.clip->w != clip->w ||
                       item.clip->h != clip->h))) {
      clip = item.clip;
      renderer.SetClip(clip);
    }
    if (!item.group.empty()) {
      DrawGroup(renderer, item);
      // DrawGroup can leave the clip cleared; without this, a following item with the same clip
      // would be drawn unclipped.
      renderer.SetClip(clip);
      continue;
    }
    renderer.Draw(item.texture, item.vertices, item.indices, item.blend);
  }
  renderer.SetClip(std::nullopt);
  items_.clear();
}

void DrawList::DrawGroup(Renderer& renderer, const DrawItem& item) {
  // The group's bounds on the output, in whole pixels.
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  for (const auto& part : item.group)
    for (const auto& v : part.vertices) {
      left = std::min(left, v.position.x);
      top = std::min(top, v.position.y);
      right = std::max(right, v.position.x);
      bottom = std::max(bottom, v.position.y);
    }
  const Vec2 output = renderer.OutputSize();
  // One pixel of margin, kept within the output: x from 10.4 to 20.2 becomes 9 to 22.
  left = std::max(std::floor(left) - 1, 0.0f);
  top = std::max(std::floor(top) - 1, 0.0f);
  right = std::min(std::ceil(right) + 1, output.x);
  bottom = std::min(std::ceil(bottom) + 1, output.y);
  const int width = static_cast<int>(right - left), height = static_cast<int>(bottom - top);
  // Also ends a group without vertices, whose starting bounds give a negative size, and one wholly
  // off the output.
  if (width <= 0 || height <= 0) return;
  if (!target_ || target_->width() < width || target_->height() < height) {
    // Each side only grows: a 200x50 target that must hold 100x80 becomes 200x80.
    const int w = std::max(width, target_ ? target_->width() : 0);
    const int h = std::max(height, target_ ? target_->height() : 0);
    target_ = renderer.CreateTarget(w, h);
  }
  if (!target_) {
    // No pictures to draw into: piece by piece, each faded.
    for (auto part : item.group) {
      for (auto& v : part.vertices) v.color.a *= item.group_alpha;
      renderer.Draw(part.texture, part.vertices, part.indices, part.blend);
    }
    return;
  }
  // Clips are in output pixels, which do not match positions inside the target.
  renderer.SetClip(std::nullopt);
  renderer.SetTarget(target_.get());
  for (auto part : item.group) {
    // Moves the bounds' top left corner to the target's origin; the part is a copy, so the item
    // stays unchanged.
    for (auto& v : part.vertices) v.position -= Vec2{left, top};
    renderer.Draw(part.texture, part.vertices, part.indices, part.blend);
  }
  renderer.SetTarget(nullptr);
  // The target may be larger than the group, so only the used share is sampled: 100 of 200 pixels
  // gives 0.5.
  const float u = static_cast<float>(width) / static_cast<float>(target_->width());
  const float w = static_cast<float>(height) / static_cast<float>(target_->height());
  const Color fade{1, 1, 1, item.group_alpha};
  const Vertex corners[4] = {{{left, top}, fade, {0, 0}},
                             {{right, top}, fade, {u, 0}},
                             {{right, bottom}, fade, {u, w}},
                             {{left, bottom}, fade, {0, w}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  renderer.Draw(target_.get(), corners, indices, Blend::Normal);
}

}  // namespace engine
