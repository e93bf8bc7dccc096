#pragma once
// Looping cover clips: a menu background is a scene of picture layers that drift, bob, swing and pulse,
// played like a video that repeats seamlessly.
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/object.h"
#include "engine/schema.h"
#include "engine/sprite.h"

namespace engine {

class Content;

class VideoClip {
 public:
  static constexpr const char* kKindName = "video clip";

  struct Motion {
    enum class Kind { Travel, Bob, Swing, Pulse } kind = Kind::Bob;
    Vec2 by{0, 0};            ///< travel: the distance of one period, view units
    Vec2 amplitude{0, 0};     ///< bob: view units
    float degrees = 0;        ///< swing: clockwise on screen
    float low = 1, high = 1;  ///< pulse: opacity factors
    float period = 1;         ///< seconds
    float phase = 0;          ///< fraction of the period
  };
  struct Layer {
    std::string name;
    Asset<Picture> image;
    float depth = 0;          ///< parallax, 0 far to 1 at the screen
    bool placed = false;      ///< has `at`; otherwise a full layer centred on the view
    Vec2 at{0, 0};            ///< view units, y down
    Vec2 anchor{0.5f, 0.5f};  ///< fraction of the image, y down
    float scale = 1;
    float alpha = 1;
    bool additive = false;
    bool wrap = false;  ///< repeats sideways without a seam
    std::vector<Motion> motions;
  };

  /// Reads a clip from its data; throws ContentError naming the place of a mistake.
  static std::unique_ptr<VideoClip> Read(const std::string& name, const Data& data, const std::string& file,
                                         Content& content);

  std::string name;
  std::string file;  ///< the content file it came from
  std::string title;
  Vec2 view{1280, 720};
  float pixels_per_unit = 1;
  float loop = 60;  ///< seconds after which it repeats
  float sway_amplitude = 0, sway_period = 1;
  std::vector<Layer> layers;
};

/// Plays a video clip over the whole screen, behind every canvas, on unscaled time.
class VideoPlayer : public Component, public Drawable {
 public:
  Asset<VideoClip> clip;
  bool playing = true;
  int sorting_order = -1000;  ///< screen order; canvases start at 0
  bool behind_world = false;  ///< drawn behind the world's sprites (a battle stage) instead of over them
  float time = 0;             ///< seconds into the clip
  /// A stage follows the main camera: where the camera rests (world point at the view's centre) and its
  /// size there. Each layer then moves and zooms with the camera by its depth; a layer of depth 1 stays
  /// on the world exactly, so the fighters' feet keep to the floor. `rest_size` 0: a still backdrop.
  Vec2 rest{0, 0};
  float rest_size = 0;
  /// Drawn only while this object is active as well: a stage's light overlay hangs under the one light
  /// switch of the scene and shows with its own stage alone. Empty: always drawn.
  Ref<Object> shown_with;

  static void Describe(Schema<VideoPlayer>& schema);
  void Tick() override;
  void Draw(DrawContext& context) override;
  /// Starts the clip again from its beginning.
  void SetClip(Asset<VideoClip> new_clip);
};

}  // namespace engine
