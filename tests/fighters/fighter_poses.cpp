// A fighter's rig, poses and animation set: every clip keeps his limbs joined (each hand and foot reaches
// the target its pose gives) and his feet planted (still in the stance, still in the world during the
// walk's contact frames). With a folder given, also draws a contact sheet of every state into it.
//
//   fighter_poses FIGHTER SOURCES BAKED [SHEET_FOLDER]
#include <algorithm>
#include <cctype>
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

/// The afterimages' switch as the storm's clip keys it (the checker links the engine alone).
struct Afterimages : engine::Component {
  bool openGhoseEffect = false;
  static void Describe(engine::Schema<Afterimages>& schema) {
    schema.Field("openGhoseEffect", &Afterimages::openGhoseEffect);
  }
};

/// A fighter's chain flags, which its clips key (the checker links the engine alone): registered under the
/// fighter's class name for a fighter whose set steers its chain through them.
struct ChainFlags : engine::Component {
  bool isa = false, isa1 = false, isa2 = false;
  bool isi = false, isi1 = false, isu = false;  ///< the skills' follow-up windows, where they are flags too
  static void Describe(engine::Schema<ChainFlags>& schema) {
    schema.Field("isa", &ChainFlags::isa)
        .Field("isa1", &ChainFlags::isa1)
        .Field("isa2", &ChainFlags::isa2)
        .Field("isi", &ChainFlags::isi)
        .Field("isi1", &ChainFlags::isi1)
        .Field("isu", &ChainFlags::isu);
  }
};

/// What differs from one fighter to the next: his chain's windows, the snaps where his prop strikes, the
/// children of the body that his clips switch, and where the prop's ends lie along it from the grip.
struct Window {
  const char* state;
  float from, to;
};
struct Snap {
  const char* state;
  int from, to;
};
struct Fighter {
  const char* name;
  std::vector<Window> windows;
  std::vector<Snap> snaps;
  std::vector<const char*> children;
  std::vector<float> prop_ends;
  const char* flags = nullptr;  ///< the class whose chain flags the clips key, if any
};

const std::vector<Fighter>& Fighters() {
  static const std::vector<Fighter> fighters = {
      {"dovren",
       {{"Attack_a", 0.3f, 0.8f}, {"Attack_b", 0.4f, 0.8f}, {"Attack_c", 0.4f, 0.8f}},
       {{"Attack_a", 6, 10},
        {"Attack_b", 8, 12},
        {"Attack_c", 10, 14},
        {"Attack_d", 10, 24},
        {"Skill_u", 11, 15}},
       {"Hitbox_a", "Hitbox_b", "Hitbox_c", "Hitbox_d", "Dust"},
       {-1.04f, 1.04f}},  // the pole's two ends, half its length from the grip
      {"lumeth2",
       {{"Attack_a", 0.3f, 0.8f}, {"Attack_b", 0.4f, 0.8f}, {"Attack_c", 0.4f, 0.8f}},
       {{"Attack_a", 6, 10},
        {"Attack_b", 8, 12},
        {"Attack_c", 10, 14},
        {"Attack_d", 10, 24},
        {"Lm2_i", 12, 20}},
       {"Hitbox_a", "Hitbox_b", "Hitbox_c", "Hitbox_d", "Hitbox_i", "Dust", "Arc_a", "Arc_b", "Scraps_c",
        "Arc_d", "Kite", "Gather"},
       {-0.18f, 0.18f}},  // the spool's rim either side of its hub
      {"jorvath",
       {{"Attack_a", 0.5f, 0.8f}, {"Attack_b", 0.5f, 0.8f}},
       {{"Attack_a", 8, 12},
        {"Attack_b", 9, 13},
        {"Attack_c", 12, 17},
        {"Strengthened", 20, 25},
        {"Jor_u", 13, 17},
        {"Jor_i", 15, 19}},
       {"Hitbox_a", "Hitbox_b", "Arc_a", "Arc_b", "Arc_c", "Dust"},
       {-0.31f, 0.91f}},  // the maul's butt and the middle of its head
      {"perrow",
       {{"Attack_a", 0.5f, 0.8f}, {"Attack_b", 0.5f, 0.8f}},
       {{"Attack_a", 6, 10}, {"Attack_b", 8, 12}, {"Attack_c", 12, 16}},
       {"Hitbox_a", "Hitbox_b", "Hitbox_c", "Dust", "Flash", "Smoke"},
       {-0.43f, 0.635f}},  // the tube's butt and mouth
      {"brann",
       {{"Attack_a", 0.5f, 0.8f},
        {"Attack_b", 0.5f, 0.8f},
        {"Attack_c", 0.5f, 0.8f},
        {"Attack_d", 0.5f, 0.8f}},
       {{"Attack_a", 8, 12},
        {"Attack_b", 8, 12},
        {"Attack_c", 9, 13},
        {"Attack_d", 11, 15},
        {"Attack_f", 12, 16},
        {"Brann_u2", 24, 28}},
       {"Hitbox_a", "Hitbox_b", "Hitbox_c", "Hitbox_d", "Catch", "Blaze", "Sparks", "Dust"},
       {-0.13f, 0.50f}},  // the hammer's butt and the middle of its head
      {"cavin",
       {{"Attack_a", 0.5f, 0.8f}, {"Attack_b", 0.5f, 0.8f}, {"Attack_c", 0.5f, 0.8f}},
       {{"Attack_a", 7, 11},
        {"Attack_b", 9, 13},
        {"Attack_c", 10, 14},
        {"Attack_d", 16, 19},
        {"Ca_u2", 12, 15}},
       {"Hitbox_a", "Hitbox_b", "Hitbox_c", "Dust", "Arc_a", "Arc_b", "Arc_c", "Arc_d", "EnergyGlow",
        "GreatDrum"},
       {-0.14f, 0.64f}},  // the front mallet's butt cap and the middle of its knob
      {"wendor",
       {{"Attack_a", 0.5f, 0.8f},
        {"Attack_b", 0.5f, 0.8f},
        {"Attack_c", 0.2f, 0.8f},
        {"Attack_c1", 0.2f, 0.8f}},
       {{"Attack_a", 6, 10},
        {"Attack_b", 9, 13},
        {"Attack_c", 10, 14},
        {"Attack_c1", 10, 16},
        {"Attack_d", 12, 18}},
       {"Hitbox_a", "Hitbox_b", "Hitbox_c", "Hitbox_c1", "Dust", "Arc", "Glint", "Paper"},
       {-0.1f, 0.58f}},  // the handle's end and the top of the mirror's rim
      // The chain's windows are the flags its clips key, not times in the step.
      {"lumeth3",
       {},
       {{"Attack_a", 7, 11},
        {"Attack_b", 8, 12},
        {"Attack_c", 10, 14},
        {"Attack_d", 9, 21},
        {"Attack_e", 19, 23}},
       {"Hitbox_a", "Hitbox_b", "Hitbox_c", "Hitbox_d", "Dust", "Arc_a", "Arc_b", "Arc_d", "Arc_e", "Puff",
        "Roar"},
       {0.0f, 0.25f},  // the claws' root and their tips
       "Lumeth3"},
      {"zandor",
       {{"Attack_a", 0.5f, 0.8f}, {"Attack_b", 0.5f, 0.8f}},
       {{"Attack_a", 8, 12},
        {"Attack_b", 10, 14},
        {"Attack_f", 16, 20},
        {"Attack_f1", 10, 14},
        {"Attack_g", 12, 16}},
       {"Hitbox_a", "Hitbox_b", "Hitbox_f", "Hitbox_f1", "Hitbox_g", "Arc_b", "Arc_f", "Arc_g", "Arc_u",
        "Whirl", "Steam", "Dust"},
       {-0.50f, 0.44f}},  // the great bulb's bottom and the gourd's mouth
      {"grummel",
       {},  // the chain's window and the follow-ups' are flags his clips key
       {{"Attack_a", 7, 11},
        {"Attack_b", 9, 13},
        {"Attack_c", 14, 18},
        {"Grum_u", 14, 20},
        {"Grum_i2", 10, 14},
        {"Grum_i3", 19, 23}},
       {"Hitbox_a", "Hitbox_b", "Hitbox_l1", "Hitbox_l2", "Hitbox_ay", "Dust", "Arc_a", "Arc_b", "Arc_c",
        "Arc_u", "ClockBurst"},
       {-0.17f, 0.71f},  // the mace's pommel and the middle of its bell head
       "Grummel"},
      {"lumeth",
       {{"Attack_a", 0.5f, 0.8f},
        {"Attack_b", 0.5f, 0.8f},
        {"Attack_c", 0.5f, 0.8f},
        {"Attack_d", 0.5f, 0.8f}},
       {{"Attack_a", 6, 10}, {"Attack_b", 8, 12}, {"Attack_c", 9, 13}, {"Attack_d", 9, 14}},
       {"Hitbox_a", "Hitbox_b", "Hitbox_c", "Hitbox_d", "Dust", "Arc_a", "Arc_b", "Arc_c", "Arc_d", "Arc_e",
        "Arc_u1", "Arc_u2", "Arc_u3", "Glide", "Snare", "Twinkle"},
       {-0.35f, 0.34f}},  // the reel's handle, either end
  };
  return fighters;
}

/// The state hook that keeps a float at the clip's normalized time, as the game's own does.
struct KeepNormalizedTime : engine::StateBehaviour {
  std::string targetParameter;
  static void Describe(engine::Schema<KeepNormalizedTime>& schema) {
    schema.Field("targetParameter", &KeepNormalizedTime::targetParameter);
  }
};

int failures = 0;
void Fail(const std::string& state, float frame, const std::string& what) {
  if (++failures <= 40) std::printf("%s, frame %.1f: %s\n", state.c_str(), frame, what.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: fighter_poses FIGHTER SOURCES BAKED [SHEET_FOLDER]\n");
    return 2;
  }
  const std::string name = argv[1];
  const Fighter* fighter = nullptr;
  for (const Fighter& f : Fighters())
    if (name == f.name) fighter = &f;
  if (!fighter) {
    std::fprintf(stderr, "no checks for a fighter named %s\n", name.c_str());
    return 2;
  }
  ++argv, --argc;
  engine::Registry registry;
  engine::RegisterEngine(registry);
  registry.Register<Afterimages>("残影");
  registry.Register<KeepNormalizedTime>("SetNormalizedTime");
  if (fighter->flags) registry.Register<ChainFlags>(fighter->flags);
  engine::Content content(registry);
  content.SetFolders(argv[1], argv[2]);
  const std::string file = "fighters/" + name + "/" + name + ".lua";
  const engine::Data data = content.LoadLua(file);
  const engine::FigureRig& rig = engine::LoadFigureRig(content, name, data["figures"][name], file);
  const engine::AnimationSet& set =
      engine::LoadAnimationSet(content, name, data["animation_sets"][name], file);

  // Joined limbs: a target out of reach stretches the limb toward it and the hand or foot misses.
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
      // Nothing sinks through the ground: the joints of the legs stay above it.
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

  // Planted feet: in the stance the ankles never move; in the walk a foot on the ground moves back
  // exactly as fast as he walks forward (5 units a second), so it stays still in the world.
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
  constexpr float kGround = 0.12f, kSpeed = 5.0f / 60.0f;  // ankle height when flat; units a frame
  for (const char* foot : {"foot_f", "foot_b"}) {
    const int bone = rig.FindBone(foot);
    int planted_frames = 0;
    for (int frame = 0; frame < walk->frames; ++frame) {
      const Vec2 a =
          rig.Solve(*walk->SamplePose(static_cast<float>(frame)))[static_cast<std::size_t>(bone)].position;
      const Vec2 b =
          rig.Solve(*walk->SamplePose(static_cast<float>(frame + 1)))[static_cast<std::size_t>(bone)]
              .position;
      if (a.y > kGround + 0.002f || b.y > kGround + 0.002f) continue;  // in the air
      ++planted_frames;
      const float slide = (b.x - a.x) + kSpeed;  // world motion of the foot over the frame
      if (std::fabs(slide) > 0.004f)
        Fail("Run", static_cast<float>(frame), std::string(foot) + " slides " + std::to_string(slide));
    }
    if (planted_frames < 8)
      Fail("Run", 0,
           std::string(foot) + " is on the ground only " + std::to_string(planted_frames) + " frames");
  }

  // The set fits a body with the sprite, the hurt box, the afterimages, the attack boxes and the dust; only
  // the handlers of the fighter's own behaviours (which this body lacks) are listed, and not counted.
  {
    engine::World world(registry, content, engine::Services{});
    engine::Object* body = world.CreateObject("Body");
    body->Add<engine::SpriteRenderer>()->figure = engine::Asset<engine::FigureRig>(&rig, name);
    body->Add<Afterimages>();
    if (fighter->flags) body->Add<ChainFlags>();
    body->Add<engine::BoxCollider>();              // the hurt box, which lies down with him
    body->Add<engine::CapsuleCollider>();          // a stance's window, where a fighter has one
    for (const char* child : fighter->children) {  // attack boxes, arcs, the dust at his feet
      engine::Object* object = world.CreateObject(child, body);
      if (std::string(child).starts_with("Hitbox") || std::string(child) == "Catch")
        object->Add<engine::BoxCollider>();
    }
    // The fighter's own class is not on this body either: what the set keys or calls on it is his to handle.
    std::string own = name;
    own[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(own[0])));
    for (const std::string& missing : engine::CheckAnimationSet(set, *body)) {
      if (missing.find(" calls \"") != std::string::npos ||
          missing.find("has no " + own + " (") != std::string::npos)
        std::printf("for the fighter to handle: %s\n", missing.c_str());
      else
        Fail("the set", 0, missing);
    }
  }

  // The chain: a press inside a step's window (open bounds, normalized time) is read before the clip
  // asks for the next step, and the window lies in the held follow-through: the snap is keyed before it
  // opens and the recovery starts after it closes.
  {
    for (const Window& window : fighter->windows) {
      const engine::Clip* clip = set.ClipOf(set.FindState(window.state));
      const float frames = static_cast<float>(clip->frames);
      float next = -1;
      for (const auto& event : clip->events)
        if (event.handler == "GoToNextAttackAction") next = event.frame;
      if (next < window.to * frames || next > window.to * frames + 2)
        Fail(window.state, next, "the next step is asked for away from the window's end");
      const auto& keys = clip->poses;
      const float recovery = keys.size() >= 2 ? keys[keys.size() - 2].frame : 0;
      if (recovery < window.to * frames)
        Fail(window.state, recovery, "the recovery starts inside the chain window");
      bool snapped = false;
      for (const auto& key : keys)
        snapped |=
            key.frame > 0 && key.frame <= window.from * frames && key.frame >= window.from * frames - 6;
      if (!snapped) Fail(window.state, window.from * frames, "no snap keyed just before the chain window");
    }
  }

  // Where the prop is in each step's snap, for sizing the attack boxes.
  {
    const int prop = rig.FindBone("prop");
    for (const Snap& snap : fighter->snaps) {
      const engine::Clip* clip = set.ClipOf(set.FindState(snap.state));
      Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
      for (int frame = snap.from; frame <= snap.to; ++frame) {
        const auto bone =
            rig.Solve(*clip->SamplePose(static_cast<float>(frame)))[static_cast<std::size_t>(prop)];
        for (float along : fighter->prop_ends) {
          const Vec2 end{bone.position.x - along * std::sin(bone.angle),
                         bone.position.y + along * std::cos(bone.angle)};
          low = {std::min(low.x, end.x), std::min(low.y, end.y)};
          high = {std::max(high.x, end.x), std::max(high.y, end.y)};
        }
      }
      std::printf("%s, frames %d to %d: the prop sweeps x %.2f to %.2f, y %.2f to %.2f\n", snap.state,
                  snap.from, snap.to, low.x, high.x, low.y, high.y);
    }
  }

  if (argc > 3) {
    const std::filesystem::path folder = argv[3];
    std::filesystem::create_directories(folder);
    engine::ContactSheetOptions options;
    options.columns = 6;
    options.cell = {380, 300};
    options.pixels_per_unit = 90;
    options.focus = {0.55f, 1.15f};
    options.frames = 12;
    // One renderer for every sheet: the pictures keep the textures it made.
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
