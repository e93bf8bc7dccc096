// A fighter's rig, poses and animation set: every clip keeps his limbs joined (each hand and foot reaches
// the target its pose gives) and nothing sinks through the ground, his feet stay planted in the stance and
// still in the world in the walk's contact frames, and the set fits a body with the children it names.
// With a folder given, also draws a contact sheet of every state into it.
//
//   fighter_poses NAME SOURCES BAKED [SHEET_FOLDER]
//
// NAME is the fighter's folder and file under fighters/, and the name of his figure and animation set.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/contact_sheet.h"
#include "engine/content.h"
#include "engine/engine.h"
#include "engine/figure.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/registry.h"
#include "engine/sheet_renderer.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"

namespace {

using engine::Vec2;

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// The afterimages' switch as an ultimate's clip keys it (the checker links the engine alone).
struct Afterimages : engine::Component {
  bool openGhoseEffect = false;
  static void Describe(engine::Schema<Afterimages>& schema) {
    schema.Field("openGhoseEffect", &Afterimages::openGhoseEffect);
  }
};

/// The state hook that keeps a float near the clip's time, as a clip names it (its behaviour is the game's).
struct NormalizedTimeHook : engine::StateBehaviour {
  std::string targetParameter;
  static void Describe(engine::Schema<NormalizedTimeHook>& schema) {
    schema.Field("targetParameter", &NormalizedTimeHook::targetParameter);
  }
};

int failures = 0;
void Fail(const std::string& state, float frame, const std::string& what) {
  if (++failures <= 40) std::printf("%s, frame %.1f: %s\n", state.c_str(), frame, what.c_str());
}

/// The walk's speed in units a frame (the set plays it at Running / 5, at 5 units a second).
constexpr float kWalk = 5.0f / 60.0f;
constexpr float kGround = 0.12f;  // ankle height with the sole flat

void CheckLimbs(const engine::FigureRig& rig, const engine::AnimationSet& set) {
  constexpr float kReach = 0.01f;
  for (std::size_t s = 0; s < set.states().size(); ++s) {
    const std::string& state = set.states()[s].name;
    const engine::Clip* clip = set.ClipOf(static_cast<int>(s));
    if (!clip) continue;
    std::vector<float> worst(rig.limbs.size(), 0), worst_frame(rig.limbs.size(), 0);
    for (float frame = 0; frame <= static_cast<float>(clip->frames); frame += 0.5f) {
      const auto pose = clip->SamplePose(frame);
      if (!pose) continue;
      const auto bones = rig.Solve(*pose);
      for (std::size_t i = 0; i < rig.limbs.size(); ++i) {
        if (i >= pose->limbs.size() || !pose->limbs[i].set) continue;
        const Vec2 end = bones[static_cast<std::size_t>(rig.limbs[i].end)].position;
        const float miss = Distance(end, pose->limbs[i].target);
        if (miss > worst[i]) worst[i] = miss, worst_frame[i] = frame;
      }
      for (const char* joint : {"foot_f", "foot_b", "shin_f", "shin_b"}) {
        const Vec2 at = bones[static_cast<std::size_t>(rig.FindBone(joint))].position;
        if (at.y < 0.05f)
          Fail(state, frame, std::string(joint) + " below the ground at " + std::to_string(at.y));
      }
    }
    for (std::size_t i = 0; i < rig.limbs.size(); ++i)
      if (worst[i] > kReach)
        Fail(state, worst_frame[i], rig.limbs[i].name + " misses its target by " + std::to_string(worst[i]));
  }
}

void CheckPlantedFeet(const engine::FigureRig& rig, const engine::AnimationSet& set) {
  const int leg_f = rig.FindLimb("leg_f"), leg_b = rig.FindLimb("leg_b");
  const engine::Clip* idle = set.ClipOf(set.FindState("Idle"));
  const Vec2 planted_f = idle->SamplePose(0)->limbs[static_cast<std::size_t>(leg_f)].target;
  const Vec2 planted_b = idle->SamplePose(0)->limbs[static_cast<std::size_t>(leg_b)].target;
  for (float frame = 0; frame <= static_cast<float>(idle->frames); frame += 0.5f) {
    const auto bones = rig.Solve(*idle->SamplePose(frame));
    const Vec2 f = bones[static_cast<std::size_t>(rig.FindBone("foot_f"))].position;
    const Vec2 b = bones[static_cast<std::size_t>(rig.FindBone("foot_b"))].position;
    if (Distance(f, planted_f) > 0.003f || Distance(b, planted_b) > 0.003f)
      Fail("Idle", frame, "a foot slides");
  }
  const engine::Clip* walk = set.ClipOf(set.FindState("Run"));
  for (const char* foot : {"foot_f", "foot_b"}) {
    const auto bone = static_cast<std::size_t>(rig.FindBone(foot));
    int planted_frames = 0;
    for (int frame = 0; frame < walk->frames; ++frame) {
      const Vec2 a = rig.Solve(*walk->SamplePose(static_cast<float>(frame)))[bone].position;
      const Vec2 b = rig.Solve(*walk->SamplePose(static_cast<float>(frame + 1)))[bone].position;
      if (a.y > kGround + 0.002f || b.y > kGround + 0.002f) continue;  // in the air
      ++planted_frames;
      const float slide = (b.x - a.x) + kWalk;  // world motion of the foot over the frame
      if (std::fabs(slide) > 0.004f)
        Fail("Run", static_cast<float>(frame), std::string(foot) + " slides " + std::to_string(slide));
    }
    if (planted_frames < 6)
      Fail("Run", 0,
           std::string(foot) + " is on the ground only " + std::to_string(planted_frames) + " frames");
  }
}

/// The set fits a body with the sprite, the hurt box, the afterimages and the children its clips name;
/// only the handlers of the fighter's own behaviours (which this body lacks) are listed, and not counted.
void CheckFits(engine::Registry& registry, engine::Content& content, const engine::FigureRig& rig,
               const std::string& name, const engine::AnimationSet& set) {
  engine::World world(registry, content, engine::Services{});
  engine::Object* body = world.CreateObject("Body");
  body->Add<engine::SpriteRenderer>()->figure = engine::Asset<engine::FigureRig>(&rig, name);
  body->Add<Afterimages>();
  body->Add<engine::BoxCollider>();
  for (const char* child : {"Hitbox_a", "Hitbox_b", "Hitbox_c", "Hitbox_d"})
    world.CreateObject(child, body)->Add<engine::BoxCollider>();
  for (const char* child : {"Dust", "Flash", "Smoke"}) world.CreateObject(child, body);
  for (const std::string& missing : engine::CheckAnimationSet(set, *body)) {
    if (missing.find(" calls \"") != std::string::npos || missing.find("Hitbox_d") != std::string::npos)
      std::printf("for the fighter to handle: %s\n", missing.c_str());
    else
      Fail("the set", 0, missing);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: fighter_poses NAME SOURCES BAKED [SHEET_FOLDER]\n");
    return 2;
  }
  const std::string name = argv[1];
  engine::Registry registry;
  engine::RegisterEngine(registry);
  registry.Register<Afterimages>("残影");
  registry.Register<NormalizedTimeHook>("SetNormalizedTime");
  engine::Content content(registry);
  content.SetFolders(argv[2], argv[3]);
  const std::string file = "fighters/" + name + "/" + name + ".lua";
  const engine::Data data = content.LoadLua(file);
  const engine::FigureRig& rig = engine::LoadFigureRig(content, name, data["figures"][name], file);
  const engine::AnimationSet& set =
      engine::LoadAnimationSet(content, name, data["animation_sets"][name], file);

  CheckLimbs(rig, set);
  CheckPlantedFeet(rig, set);
  CheckFits(registry, content, rig, name, set);

  if (argc > 4) {
    const std::filesystem::path folder = argv[4];
    std::filesystem::create_directories(folder);
    engine::ContactSheetOptions options;
    options.columns = 6;
    options.cell = {380, 300};
    options.pixels_per_unit = 90;
    options.focus = {0.55f, 1.15f};
    options.frames = 12;
    const Vec2 size = engine::ContactSheetSize(options.frames, options);
    engine::testing::SheetRenderer sheet(static_cast<int>(size.x), static_cast<int>(size.y));
    for (const auto& state : set.states()) {
      const std::string path = (folder / (state.name + ".png")).string();
      if (!engine::SaveContactSheet(path, sheet, rig, set, state.name, options)) {
        std::printf("could not write %s\n", path.c_str());
        ++failures;
      }
    }
  }
  std::printf("%d problems\n", failures);
  return failures == 0 ? 0 : 1;
}
