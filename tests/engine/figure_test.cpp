/*
 * Checks jointed figures from the rig file to the drawn picture: solving poses into bones,
 * springs, draw order and fading, sprites posed by an animator, and contact sheets. The fixture
 * writes a sample figure to a temporary folder, loads its rig and then a set that uses the rig's
 * poses. Some tests solve poses directly and measure the bones. Others put SpriteRenderers in a
 * world and read the calls a recording renderer has collected, or compare the sprite's corners in
 * world space.
 */
#include "engine/figure.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/contact_sheet.h"
#include "engine/content.h"
#include "engine/engine.h"
#include "engine/sample_figure.h"
#include "engine/sheet_renderer.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"

namespace engine {
namespace {

using testing::RecordingRenderer;

// The crouch pose is defined here, while stand and lunge come from the rig. No transition leads to
// Lunge: tests sample its clip or draw it by name. Idle keys no pose, so in Idle the sprite shows
// the pose it was given by hand.
const char* const kSampleSet = R"(return {
  figure = "sample",
  start = "Idle",
  parameters = { Strike = "bool" },
  poses = { crouch = { hip = {0, 0.7}, hands = { arm_f = {0.35, 0.9}, arm_b = {-0.25, 0.85} },
                       feet = { leg_f = {0.3, 0.05}, leg_b = {-0.3, 0.05} } } },
  states = {
    Idle = { loops = true, frames = 30 },
    Lunge = { frames = 12, poses = { [0] = "stand", [6] = "lunge", [9] = "crouch", [12] = "stand" } },
    Strike = { frames = 6, poses = { [0] = "lunge" } },
  },
  transitions = {
    { from = "Idle", to = "Strike", when = "Strike" },
    { from = "Strike", to = "Idle", when = "not Strike" },
  },
})";

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class FigureTest : public ::testing::Test {
 protected:
  // The world is given the recorder's address, so recorder is declared before world: it is built
  // first and destroyed last.
  FigureTest() : content(registry), world(registry, content, Services{.renderer = &recorder}) {
    RegisterEngine(registry);
    dir = std::filesystem::temp_directory_path() / ("lantern-figure-" + std::to_string(::getpid()));
    testing::WriteSampleFigure(dir, dir / "baked");
    content.SetFolders(dir, dir / "baked");
    // The rig is loaded before the set, which names the figure "sample" and poses that belong to
    // it.
    rig = &LoadFigureRig(content, "sample", "fighters/sample_rig.lua");
    std::ofstream(dir / "sample_set.lua") << kSampleSet;
    set = &LoadAnimationSet(content, "sample", "sample_set.lua");
  }
  ~FigureTest() override { std::filesystem::remove_all(dir); }

  // Returns a copy that a test may change. The name must exist, since the result of FindPose is
  // dereferenced without a test.
  Pose Named(const std::string& name) const { return *rig->FindPose(name); }
  SpriteRenderer* Sprite(const std::string& name, Vec3 position) {
    Object* o = world.CreateObject(name);
    o->transform.position = position;
    auto* sprite = o->Add<SpriteRenderer>();
    sprite->figure = Asset<FigureRig>(rig, "sample");
    return sprite;
  }

  RecordingRenderer recorder;
  Registry registry;
  Content content;
  World world;
  std::filesystem::path dir;
  const FigureRig* rig = nullptr;
  const AnimationSet* set = nullptr;
};

TEST_F(FigureTest, ReachKeepsEachFootAndHandOnItsTargetAndTheLimbJoinedAcrossAClip) {
  const Clip* clip = set->ClipOf(set->FindState("Lunge"));
  ASSERT_NE(clip, nullptr);
  // Half frames also sample the blends between keys, where a target lies between two authored
  // ones. Steps of 0.5 are exact in a float, so the loop does reach 12.
  for (float frame = 0; frame <= 12.0f; frame += 0.5f) {
    const Pose pose = *clip->SamplePose(frame);
    const auto bones = rig->Solve(pose);
    for (std::size_t i = 0; i < rig->limbs.size(); ++i) {
      const Limb& limb = rig->limbs[i];
      ASSERT_TRUE(pose.limbs[i].set) << limb.name;
      const Vec2 upper = bones[static_cast<std::size_t>(limb.upper)].position;
      const Vec2 middle = bones[static_cast<std::size_t>(limb.lower)].position;
      const Vec2 end = bones[static_cast<std::size_t>(limb.end)].position;
      EXPECT_NEAR(Distance(end, pose.limbs[i].target), 0.0f, 1e-5f) << limb.name << " at frame " << frame;
      // The two bone lengths must hold in every pose: a limb reaches its target by bending and not
      // by growing.
      EXPECT_NEAR(Distance(upper, middle), limb.upper_length, 1e-5f) << limb.name;
      EXPECT_NEAR(Distance(middle, end), limb.lower_length, 1e-5f) << limb.name;
      // The knee goes to the front of the line from hip to foot, the elbow to the back.
      const Vec2 line{end.x - upper.x, end.y - upper.y};
      // The cross product of the hip-to-foot line and the hip-to-knee line; its sign tells the
      // side the joint lies on. With the hip at (0, 1), the foot at (0, 0) and the knee at (0.1,
      // 0.5) it is 0.1, so a knee in front is positive. The small tolerance below allows for a
      // straight limb, where it is zero.
      const float side = line.x * (middle.y - upper.y) - line.y * (middle.x - upper.x);
      EXPECT_GE(side * static_cast<float>(limb.bend), -1e-6f) << limb.name;
    }
    // Feet stay flat on the ground whatever the shin does.
    EXPECT_EQ(bones[static_cast<std::size_t>(rig->FindBone("foot_f"))].angle, 0.0f);
  }
}

TEST_F(FigureTest, ATargetOutOfReachStretchesTheLimbTowardItWithoutBreakingIt) {
  const int leg = rig->FindLimb("leg_f");
  const Limb& limb = rig->limbs[static_cast<std::size_t>(leg)];
  // The second target leaves no direction from the hip to the foot, so a solver that divided by
  // that distance would give values that are not finite. For both targets the end may miss, but
  // the bones keep their lengths and stay joined.
  for (Vec2 target : {Vec2{5, 0}, Vec2{0.08f, 1.0f}}) {  // far away; on the hip joint itself
    Pose pose = rig->RestPose();
    pose.limbs[static_cast<std::size_t>(leg)] = {true, target, 0};
    const auto bones = rig->Solve(pose);
    const Vec2 upper = bones[static_cast<std::size_t>(limb.upper)].position;
    const Vec2 middle = bones[static_cast<std::size_t>(limb.lower)].position;
    const Vec2 end = bones[static_cast<std::size_t>(limb.end)].position;
    ASSERT_TRUE(std::isfinite(end.x) && std::isfinite(end.y));
    EXPECT_NEAR(Distance(upper, middle), limb.upper_length, 1e-5f);
    EXPECT_NEAR(Distance(middle, end), limb.lower_length, 1e-5f);
  }
}

TEST_F(FigureTest, HairTrailsBehindTheMotionAndSettles) {
  const int hair = rig->FindBone("hair");
  const Bone& bone = rig->bones[static_cast<std::size_t>(hair)];
  struct Case {
    bool facing_left;
    float step;  // world units a frame
  };
  // Moving forward while facing right, forward while facing left, and backward while facing right.
  // The lag must follow the world motion and not the way the figure faces.
  for (const Case& c : {Case{false, 0.08f}, Case{true, -0.08f}, Case{false, -0.08f}}) {
    FigureSprings springs;
    Transform facing;
    facing.rotation = {0, c.facing_left ? 180.0f : 0.0f, 0};
    Placement at = Placement{}.Then(facing);
    const Pose pose = Named("stand");
    // Solves the pose with springs and without, and returns how far apart the two hair tips are in
    // world x. A call also moves the springs on by a sixtieth of a second, so the number of calls
    // is the number of frames.
    auto tip_lag = [&] {
      const auto moving = rig->Solve(pose, &springs, &at, 1.0f / 60.0f);
      const auto still = rig->Solve(pose);
      const Vec2 tip = at.Apply(moving[static_cast<std::size_t>(hair)].Apply(bone.tip));
      const Vec2 rest = at.Apply(still[static_cast<std::size_t>(hair)].Apply(bone.tip));
      return tip.x - rest.x;
    };
    // One call before any motion lets the springs begin at the place where the figure stands.
    tip_lag();
    float lag = 0;
    // Twenty steps of 0.08 carry the figure 1.6 units. The lag has the opposite sign to the step,
    // so their product is negative.
    for (int frame = 0; frame < 20; ++frame) {
      at.offset.x += c.step;
      lag = tip_lag();
    }
    // Behind the motion: to the left of where it hangs at rest when moving right, and so on.
    EXPECT_LT(lag * c.step, 0.0f) << c.facing_left << " " << c.step;
    EXPECT_GT(std::fabs(lag), 0.02f);
    // The figure now stands still for three seconds, in which the hair must come back to rest.
    for (int frame = 0; frame < 180; ++frame) lag = tip_lag();
    EXPECT_LT(std::fabs(lag), 0.005f);
  }
}

TEST_F(FigureTest, SpritesDrawByOrderThenDepthAndAFigureIsOneBlockFadedAsAWhole) {
  Object* camera = world.CreateObject("Camera");
  camera->tag = "MainCamera";
  camera->Add<Camera>();
  Picture lamp("lamp", "lamp.png", 40, 60);
  SpriteRenderer* fighter = Sprite("Fighter", {0, 0, 0});
  Object* lantern = world.CreateObject("Lantern");
  lantern->transform.position = {0.5f, -0.5f, 0};  // nearer: lower y draws later
  lantern->Add<SpriteRenderer>()->picture = Asset<Picture>(&lamp, "lamp");
  Object* banner = world.CreateObject("Banner");
  banner->transform.position = {0, -1, 0};
  auto* banner_sprite = banner->Add<SpriteRenderer>();
  banner_sprite->picture = Asset<Picture>(&lamp, "lamp");
  // The banner has the lowest y and by depth would be drawn last; its order puts it first.
  banner_sprite->order = -1;  // order first, whatever the depth
  fighter->color = {1, 1, 1, 0.5f};
  world.Draw();
  const std::size_t pieces = rig->pieces.size() - 1;  // one of the two faces shows
  // One call for each visible piece, plus the banner and the lantern.
  ASSERT_EQ(recorder.calls.size(), pieces + 2);
  EXPECT_NE(recorder.calls.front().texture, nullptr);  // the banner, order -1
  for (std::size_t i = 1; i <= pieces; ++i) {
    EXPECT_EQ(recorder.calls[i].texture, nullptr);  // the figure's flat pieces, together
    for (const auto& v : recorder.calls[i].vertices)
      EXPECT_FLOAT_EQ(v.color.a, 0.5f);  // without pictures to draw into: faded piece by piece
  }
  EXPECT_NE(recorder.calls.back().texture, nullptr);  // the lantern, in front of the fighter

  // With pictures to draw into, the figure is drawn whole at full strength, then faded as one.
  recorder.offers_targets = true;
  world.Draw();
  // One call more than before: the pieces go into a picture of their own, and that picture is then
  // drawn to the screen. Fading piece by piece at 0.5 would cover 0.75 where two pieces overlap,
  // so the joints would show; fading the finished picture keeps the figure even.
  ASSERT_EQ(recorder.calls.size(), pieces + 3);
  for (std::size_t i = 1; i <= pieces; ++i) {
    EXPECT_NE(recorder.calls[i].target, nullptr);
    for (const auto& v : recorder.calls[i].vertices) EXPECT_FLOAT_EQ(v.color.a, 1.0f);
  }
  const auto& whole = recorder.calls[pieces + 1];
  EXPECT_EQ(whole.target, nullptr);
  // The texture of the last step must be the very target that the pieces were drawn into.
  EXPECT_EQ(whole.texture, recorder.calls[1].target);
  for (const auto& v : whole.vertices) EXPECT_FLOAT_EQ(v.color.a, 0.5f);
}

TEST_F(FigureTest, FacingLeftMirrorsTheWholeFigure) {
  SpriteRenderer* sprite = Sprite("Fighter", {1, 0, 0});
  sprite->SetPose(Named("lunge"), 0);
  // Averages the x of the corners of all the sprite's quads, in world space.
  auto mean_x = [&] {
    float sum = 0;
    int n = 0;
    for (const auto& quad : sprite->sprite().WorldQuads(sprite->object().WorldPlacement()))
      for (const Vec2& corner : quad) {
        sum += corner.x;
        ++n;
      }
    return sum / static_cast<float>(n);
  };
  const float right = mean_x();
  sprite->object().transform.rotation = {0, 180, 0};
  const float left = mean_x();
  EXPECT_GT(right, 1.1f);  // the lunge and the pole reach forward
  // The mirror is the figure's own position, x = 1, not the world's origin: a mean of 1.2 facing
  // right must become 0.8 facing left.
  EXPECT_NEAR(left - 1.0f, -(right - 1.0f), 1e-4f);
}

TEST_F(FigureTest, ASpriteIsAValueThatAnOverlayCopies) {
  SpriteRenderer* fighter = Sprite("Fighter", {0, 0, 0});
  fighter->SetPose(Named("lunge"), 0);
  Object* ice = world.CreateObject("Ice");
  ice->transform.position = {2, 0, 0};
  auto* overlay = ice->Add<SpriteRenderer>();
  // SetSprite takes the finished look, not a link to the fighter. The overlay stands 2 units to
  // the right, so its corners match the fighter's after adding 2 to x.
  overlay->SetSprite(fighter->sprite());
  const auto original = fighter->sprite().WorldQuads(fighter->object().WorldPlacement());
  const auto copied = overlay->sprite().WorldQuads(ice->WorldPlacement());
  // The sizes must agree before the loop reads both lists by one index.
  ASSERT_EQ(original.size(), copied.size());
  for (std::size_t i = 0; i < original.size(); ++i)
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(copied[i][k].x, original[i][k].x + 2, 1e-5f);
      EXPECT_NEAR(copied[i][k].y, original[i][k].y, 1e-5f);
    }
  // The copy keeps the look it was given while the fighter moves on.
  fighter->SetPose(Named("stand"), 0);
  EXPECT_EQ(overlay->sprite().WorldQuads(ice->WorldPlacement()), copied);
}

TEST_F(FigureTest, AnAnimatorPosesTheFigureAndTheAuthoredPoseReturnsWhenTheStateEnds) {
  SpriteRenderer* sprite = Sprite("Body", {0, 0, 0});
  sprite->pose = "stand";
  auto* animator = sprite->object().Add<Animator>();
  animator->set = Asset<AnimationSet>(set, "sample");
  world.Frame();
  // Idle has no poses, so the authored "stand" must show through while the animator runs.
  EXPECT_EQ(sprite->current_pose().hip, Named("stand").hip);
  animator->SetBool("Strike", true);
  world.Frame();
  EXPECT_EQ(sprite->current_pose().hip, Named("lunge").hip);
  // The lunge shows face 1, and -1 comes back after the state ends, so the face is restored along
  // with the joints.
  EXPECT_EQ(sprite->current_pose().face, 1);
  animator->SetBool("Strike", false);
  world.Frame();
  EXPECT_EQ(animator->state().name, "Idle");
  EXPECT_EQ(sprite->current_pose().hip, Named("stand").hip);
  EXPECT_EQ(sprite->current_pose().face, -1);
  EXPECT_EQ(world.error_count(), 0);
}

TEST_F(FigureTest, ASetThatPosesAnotherFigureShowsItWhileItPlays) {
  // The same rig file is loaded under a second name. Its poses are therefore equal to the
  // sample's, and the figure's name and the rig's address are what tell the two apart.
  LoadFigureRig(content, "frog", "fighters/sample_rig.lua");
  std::ofstream(dir / "frog_set.lua") << R"(return { figure = "frog",
    states = { Hop = { loops = true, frames = 10, poses = { [0] = "lunge" } } } })";
  LoadAnimationSet(content, "蛙变", "frog_set.lua");
  SpriteRenderer* sprite = Sprite("Body", {0, 0, 0});
  auto* animator = sprite->object().Add<Animator>();
  animator->set = Asset<AnimationSet>(set, "sample");
  world.Frame();
  animator->SwapSet(Asset<AnimationSet>(content.Find<AnimationSet>("蛙变"), "蛙变"));
  world.Frame();
  EXPECT_EQ(sprite->figure.name(), "frog");
  EXPECT_EQ(sprite->sprite().figure, content.Find<FigureRig>("frog"));
  EXPECT_EQ(sprite->current_pose().hip, Named("lunge").hip);
  // Swapping back must restore the sprite's own figure, which the frog set had replaced while it
  // played.
  animator->SwapSet(Asset<AnimationSet>(set, "sample"));
  world.Frame();
  EXPECT_EQ(sprite->figure.name(), "sample");
  EXPECT_EQ(sprite->sprite().figure, rig);
  EXPECT_EQ(world.error_count(), 0);
}

TEST_F(FigureTest, AHiddenPieceShowsOnlyInThePosesThatShowIt) {
  const Data manifest = Data::parse(R"({"scale": 1, "pieces": [
      {"name": "hip", "size": [30, 30], "pivot": [15, 15], "offset": [0, -100]},
      {"name": "rope", "size": [90, 4], "pivot": [0, 2], "offset": [10, -100]}]})");
  std::ofstream(dir / "rig.lua")
      << "return { figure = 'x', bones = { { name = 'hip', piece = 'hip' },"
         " { name = 'rope', piece = 'rope', parent = 'hip' } }, hidden = { 'rope' },"
         " poses = { coiled = { lean = 0 }, thrown = { show = { 'rope' } } } }";
  ReadContext context("rig.lua", nullptr);
  const auto read = FigureRig::Read("x", manifest, content.LoadLua("rig.lua"), dir.string(), context);
  // Counts the pieces a pose would draw. The hip is drawn each time, so 1 means the rope is hidden
  // and 2 means it shows.
  auto drawn = [&](const Pose& pose) {
    return SpriteValue::Posed(*read, read->Solve(pose), pose.face, pose.show).pieces.size();
  };
  EXPECT_EQ(drawn(read->RestPose()), 1u);
  EXPECT_EQ(drawn(*read->FindPose("coiled")), 1u);
  const Pose thrown = *read->FindPose("thrown");
  EXPECT_EQ(drawn(thrown), 2u);
  // Like the face, the shown pieces change at the next key.
  EXPECT_EQ(drawn(Pose::Blend(read->RestPose(), thrown, 0.5f)), 1u);
  // Halfway through a blend the pieces are still those of the pose being left, so here the rope
  // still shows.
  EXPECT_EQ(drawn(Pose::Blend(thrown, read->RestPose(), 0.5f)), 2u);

  // The same rig without its hidden list. The rope is then an ordinary piece, and a pose that asks
  // to show it is refused.
  std::ofstream(dir / "rig.lua") << "return { figure = 'x', bones = { { name = 'hip', piece = 'hip' },"
                                    " { name = 'rope', piece = 'rope', parent = 'hip' } },"
                                    " poses = { thrown = { show = { 'rope' } } } }";
  std::string error;
  try {
    FigureRig::Read("x", manifest, content.LoadLua("rig.lua"), dir.string(), context);
  } catch (const ContentError& e) {
    error = e.what();
  }
  EXPECT_EQ(error, "rig.lua: poses.thrown.show: \"rope\" is not one of the rig's hidden pieces");
}

TEST_F(FigureTest, RigMistakesNameTheFileAndThePlace) {
  struct Case {
    const char* rig;
    const char* message;
  };
  // In turn: a manifest piece without a bone, a second root, a limb whose last bone is not the
  // child of the one before it, and a pose for a limb the rig lacks.
  const Case cases[] = {
      {"bones = { { name = 'hip', piece = 'hip' } }",
       "rig.lua: bones: piece \"torso\" is carried by no bone"},
      {"bones = { { name = 'hip', piece = 'hip' }, { name = 'torso', piece = 'torso' } }",
       "rig.lua: bones[2]: only the first bone has no parent"},
      {"bones = { { name = 'hip', piece = 'hip' }, { name = 'torso', piece = 'torso', parent = 'hip' } },"
       " limbs = { arm = { 'hip', 'torso', 'hip' } }",
       "rig.lua: limbs.arm: each bone of a limb must be the parent of the next"},
      {"bones = { { name = 'hip', piece = 'hip' }, { name = 'torso', piece = 'torso', parent = 'hip' } },"
       " poses = { up = { hands = { arm_f = {0, 1} } } }",
       "rig.lua: poses.up.hands.arm_f: the rig has no limb \"arm_f\""},
  };
  const Data manifest = Data::parse(R"({"scale": 1.5, "pieces": [
      {"name": "hip", "size": [30, 30], "pivot": [15, 15], "offset": [0, -100]},
      {"name": "torso", "size": [30, 60], "pivot": [15, 60], "offset": [0, -105]}]})");
  for (const Case& c : cases) {
    std::ofstream(dir / "rig.lua") << "return { figure = 'x', " << c.rig << " }";
    const Data data = content.LoadLua("rig.lua");
    ReadContext context("rig.lua", nullptr);
    std::string error;
    try {
      FigureRig::Read("x", manifest, data, dir.string(), context);
    } catch (const ContentError& e) {
      error = e.what();
    }
    // Compares the whole message, so the file, the place and the wording must all match.
    EXPECT_EQ(error, c.message);
  }
  // The baker's manifest (offsets y down, in the drawing's units) becomes world units, y up.
  std::ofstream(dir / "rig.lua")
      << "return { figure = 'x', units = 0.01, bones = { { name = 'hip', piece = 'hip' },"
         " { name = 'torso', piece = 'torso', parent = 'hip' } } }";
  ReadContext context("rig.lua", nullptr);
  const auto read = FigureRig::Read("x", manifest, content.LoadLua("rig.lua"), dir.string(), context);
  // Scale 1.5 over units of 0.01 gives 150 pixels to a world unit. The torso's -105 becomes a
  // joint at y 1.05, and its offset is taken from the parent: the hip is at 1.00, so 0.05 is left.
  EXPECT_FLOAT_EQ(read->pixels_per_unit, 150.0f);
  EXPECT_FLOAT_EQ(read->bones[1].joint.y, 1.05f);
  EXPECT_NEAR(read->bones[1].offset.y, 0.05f, 1e-6f);
}

TEST_F(FigureTest, AContactSheetShowsEachChosenFrameInItsOwnCell) {
  ContactSheetOptions options;
  options.frames = 6;
  options.columns = 3;
  options.cell = {160, 200};
  // Six cells in three columns make two rows, so 160 by 200 cells need a sheet of 480 by 400. The
  // renderer is made to that size.
  const Vec2 size = ContactSheetSize(options.frames, options);
  testing::SheetRenderer sheet(static_cast<int>(size.x), static_cast<int>(size.y));
  const std::string path = (dir / "lunge.png").string();
  ASSERT_TRUE(SaveContactSheet(path, sheet, *rig, *set, "Lunge", options));
  // With this variable set, a copy is kept to look at; the fixture deletes its folder at the end.
  if (const char* keep = std::getenv("LANTERN_SHEET_DIR"))
    std::filesystem::copy_file(path, std::string(keep) + "/lunge.png",
                               std::filesystem::copy_options::overwrite_existing);

  SDL_Surface* image = IMG_Load(path.c_str());
  ASSERT_NE(image, nullptr) << IMG_GetError();
  ASSERT_EQ(image->w, 480);
  ASSERT_EQ(image->h, 400);
  // This format puts the bytes in the order red, green, blue, alpha on any machine, which the
  // pixel test below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(image);
  // Drawn again with the same options to learn where the cells lie; the pixels examined are those
  // of the saved file.
  const auto cells = DrawContactSheet(sheet, *rig, *set, "Lunge", options);
  ASSERT_EQ(cells.size(), 6u);
  // The chosen frames include both ends of the 12-frame clip.
  EXPECT_EQ(cells.front().frame, 0);
  EXPECT_EQ(cells.back().frame, 12);
  for (const auto& cell : cells) {
    // The figure's torso colour shows inside every cell.
    int torso = 0;
    for (int y = static_cast<int>(cell.area.y); y < static_cast<int>(cell.area.y + cell.area.h); ++y)
      for (int x = static_cast<int>(cell.area.x); x < static_cast<int>(cell.area.x + cell.area.w); ++x) {
        // Rows are stepped by pitch and not by width times 4, because a surface may pad its rows.
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        // An exact match leaves out edge pixels blended with other colours, so the count can fall
        // short of the torso's full area. The limit of 200 is small beside the 32,000 pixels of a
        // cell.
        if (p[0] == 0x2a && p[1] == 0xa1 && p[2] == 0x98) ++torso;
      }
    EXPECT_GT(torso, 200) << "frame " << cell.frame;
  }
  SDL_FreeSurface(rgba);
}

}  // namespace
}  // namespace engine
