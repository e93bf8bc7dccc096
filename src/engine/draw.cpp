#include "engine/draw.h"

#include <algorithm>

namespace engine {

void DrawList::Add(DrawItem item) {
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
  item.indices = {0, 1, 2, 0, 2, 3};
  Add(std::move(item));
}

void DrawList::Submit(Renderer& renderer) {
  std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
  });
  std::optional<Rect> clip;
  renderer.SetClip(clip);
  for (const auto& item : items_) {
    if (item.clip.has_value() != clip.has_value() ||
        (item.clip && (item.clip->x != clip->x || item.clip->y != clip->y || item.clip->w != clip->w ||
                       item.clip->h != clip->h))) {
      clip = item.clip;
      renderer.SetClip(clip);
    }
    renderer.Draw(item.texture, item.vertices, item.indices, item.blend);
  }
  renderer.SetClip(std::nullopt);
  items_.clear();
}

}  // namespace engine
