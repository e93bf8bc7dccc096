#pragma once
// The draw list: everything visible this frame, sorted by layer, order, then depth, and sent to the renderer.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render.h"

namespace engine {

class Camera;

/// Draw layers: the world under the camera first, then screen-space canvases.
enum class DrawLayer { World = 0, Screen = 1 };

struct DrawItem {
  DrawLayer layer = DrawLayer::World;
  int order = 0;    ///< sorting order; higher draws later
  float depth = 0;  ///< within one order, farther (higher y of the world, lower canvas depth) first
  const Texture* texture = nullptr;
  std::vector<Vertex> vertices;  ///< in output pixels
  std::vector<int> indices;
  Blend blend = Blend::Normal;
  std::optional<Rect> clip;  ///< in output pixels
  long sequence = 0;         ///< insertion order, to keep the sort stable
  /// A group drawn together into a picture of its own and then faded as a whole by `group_alpha` (a
  /// half-transparent figure). When set, this item's own vertices are not drawn.
  std::vector<DrawItem> group;
  float group_alpha = 1;
};

class DrawList {
 public:
  void Add(DrawItem item);
  /// Adds a textured quad from four corners (clockwise from top left) with a UV rectangle.
  void AddQuad(DrawLayer layer, int order, float depth, const Texture* texture, const Vec2 corners[4],
               Rect uv, Color color, Blend blend = Blend::Normal, std::optional<Rect> clip = std::nullopt);
  void Submit(Renderer& renderer);
  void Clear() { items_.clear(); }
  /// The items added so far, in order, leaving the list empty.
  std::vector<DrawItem> TakeItems() { return std::exchange(items_, {}); }
  std::size_t size() const { return items_.size(); }

 private:
  void DrawGroup(Renderer& renderer, const DrawItem& item);
  std::vector<DrawItem> items_;
  long next_ = 0;
  std::unique_ptr<Texture> target_;  ///< reused for groups; grown when a group is larger
};

/// Where drawing happens this frame.
struct DrawContext {
  Renderer& renderer;
  DrawList& list;
  const Camera* camera = nullptr;  ///< the main camera, for world-space drawables
  Vec2 output{1280, 720};          ///< output size in pixels
};

/// A component that draws implements this; the world asks every active one each frame.
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void Draw(DrawContext& context) = 0;
};

}  // namespace engine
