// A battle stage follows the camera layer by layer: the nearest layer must keep to the world exactly,
// whatever the camera's place, zoom, shake or the screen's shape, or the fighters' feet slide on the floor.
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/content.h"
#include "engine/video.h"
#include "engine/world.h"
#include "ui_fakes.h"

namespace engine {
namespace {

class StageTest : public ::testing::Test {
 protected:
  StageTest() : content(registry), world(registry, content, {}) {
    clip.view = {1280, 720};
    clip.pixels_per_unit = 1.5f;
    for (float depth : {0.0f, 1.0f}) {
      VideoClip::Layer layer;
      layer.image = Asset<Picture>(&picture, "floor");
      layer.depth = depth;
      clip.layers.push_back(layer);
    }
    Object* eye = world.CreateObject("Main Camera");
    camera = eye->Add<Camera>();
    camera->size = kRestSize;
    camera->narrowest_aspect = 16.0f / 9.0f;
    stage = world.CreateObject("Stage")->Add<VideoPlayer>();
    stage->clip = Asset<VideoClip>(&clip, "stage");
    stage->behind_world = true;
    stage->rest = kRest;
    stage->rest_size = kRestSize;
  }

  // The output point where the layer of this index draws the view point (x, y down), for the output size.
  Vec2 Drawn(int layer, Vec2 view_point, Vec2 output) {
    DrawList list;
    DrawContext context{renderer, list, camera, output};
    stage->Draw(context);
    std::vector<DrawItem> items = list.TakeItems();
    const DrawItem& quad = items.at(static_cast<std::size_t>(layer));
    const Vec2 a = quad.vertices[0].position, c = quad.vertices[2].position;
    const Vec2 size{static_cast<float>(picture.width()) / clip.pixels_per_unit,
                    static_cast<float>(picture.height()) / clip.pixels_per_unit};
    const Vec2 local = (view_point - (clip.view - size) * 0.5f) / size;  // 0..1 across the picture
    return a + (c - a) * local;
  }

  // The view point that sits over this world point when the camera rests.
  Vec2 ViewPointOf(Vec2 world_point) const {
    const float ppu = clip.view.y / (2 * kRestSize);
    return {clip.view.x * 0.5f + (world_point.x - kRest.x) * ppu,
            clip.view.y * 0.5f - (world_point.y - kRest.y) * ppu};
  }

  static constexpr float kRestSize = 3.6f;
  static constexpr Vec2 kRest{0.3f, 2.13f};
  testing::FakeRenderer renderer;
  Picture picture{"floor", "", 2760, 1440};
  VideoClip clip;
  Registry registry;
  Content content;
  World world;
  Camera* camera = nullptr;
  VideoPlayer* stage = nullptr;
};

TEST_F(StageTest, TheNearestLayerKeepsToTheWorldAsTheCameraMovesZoomsAndShakes) {
  struct Case {
    Vec2 output;
    Vec3 camera_at;
    float size;
    Vec2 shake;
  };
  const Case cases[] = {
      {{1280, 720}, {0.3f, 2.13f, -100}, 3.6f, {0, 0}},            // at rest
      {{1280, 720}, {0.6f, 2.13f, -100}, 3.6f, {0, 0}},            // drifted right
      {{1920, 1080}, {-1.2f, 1.5f, -100}, 2.9f, {0.05f, -0.03f}},  // zoomed in on a fighter, shaking
      {{1024, 768}, {0.0f, 2.13f, -100}, 3.6f, {0, 0}},            // 4:3: keeps the 16:9 width
      {{2400, 1080}, {0.6f, 2.13f, -100}, 3.6f, {0, 0}},           // wide: shows more at the sides
  };
  for (const Case& c : cases) {
    camera->object().transform.position = c.camera_at;
    camera->size = c.size;
    camera->shake = c.shake;
    for (Vec2 feet : {Vec2{-6.4f, -1.5f}, Vec2{7.0f, 0.95f}, Vec2{0.3f, -0.27f}}) {
      const Vec2 want = camera->WorldToScreen(feet, c.output);
      const Vec2 got = Drawn(1, ViewPointOf(feet), c.output);
      EXPECT_NEAR(got.x, want.x, 0.05f) << c.output.x << "x" << c.output.y << " at " << feet.x;
      EXPECT_NEAR(got.y, want.y, 0.05f) << c.output.x << "x" << c.output.y << " at " << feet.y;
    }
  }
}

TEST_F(StageTest, TheFarthestLayerStaysStillAndCoversTheScreen) {
  const Vec2 output{1024, 768};
  const Vec2 before = Drawn(0, {640, 360}, output);
  camera->object().transform.position = {0.6f, 2.13f, -100};
  camera->size = 2.9f;
  EXPECT_NEAR(Drawn(0, {640, 360}, output).x, before.x, 0.01f);
  const Vec2 top_left = Drawn(0, {0, 0}, output), bottom_right = Drawn(0, {1280, 720}, output);
  EXPECT_LE(top_left.y, 0.0f);
  EXPECT_GE(bottom_right.y, output.y);
  EXPECT_LE(top_left.x, 0.0f);
  EXPECT_GE(bottom_right.x, output.x);
}

TEST_F(StageTest, WithoutARestSizeTheStageIsAStillBackdrop) {
  stage->rest_size = 0;
  const Vec2 before = Drawn(1, {640, 600}, {1280, 720});
  camera->object().transform.position = {3, 0, -100};
  camera->size = 2;
  const Vec2 after = Drawn(1, {640, 600}, {1280, 720});
  EXPECT_FLOAT_EQ(after.x, before.x);
  EXPECT_FLOAT_EQ(after.y, before.y);
}

TEST_F(StageTest, AStageTiedToAnObjectDrawsOnlyWhileThatObjectIsActiveAndAlive) {
  auto quads = [&] {
    DrawList list;
    DrawContext context{renderer, list, camera, {1280, 720}};
    stage->Draw(context);
    return list.TakeItems().size();
  };
  Object* other = world.CreateObject("Other Stage");
  stage->shown_with = other;
  EXPECT_EQ(quads(), 2u);
  other->SetActive(false);
  EXPECT_EQ(quads(), 0u);
  other->SetActive(true);
  world.Destroy(other);
  world.Frame();
  EXPECT_EQ(quads(), 0u);
}

}  // namespace
}  // namespace engine
