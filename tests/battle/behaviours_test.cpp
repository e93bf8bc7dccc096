// The battle's small behaviours in a world: the camera rig, the flash, timed removal, Once and the touch
// controls.
#include <gtest/gtest.h>

#include "battle/camera_rig.h"
#include "battle/effects.h"
#include "battle/register_battle_presentation.h"
#include "battle/touch.h"
#include "engine/content.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/world.h"

namespace game {
namespace {

/// Stands in for the battle system: the touch flags and the aim mode, as described fields.
struct FakeSystem : engine::Component {
  bool j = false, u = false, i = false, o = false, e = false, l = false, g = false, h = false, q = false;
  bool iscm = false;
  static void Describe(engine::Schema<FakeSystem>& s) {
    s.Field("j", &FakeSystem::j)
        .Field("u", &FakeSystem::u)
        .Field("i", &FakeSystem::i)
        .Field("o", &FakeSystem::o);
    s.Field("e", &FakeSystem::e)
        .Field("l", &FakeSystem::l)
        .Field("g", &FakeSystem::g)
        .Field("h", &FakeSystem::h);
    s.Field("q", &FakeSystem::q).Field("iscm", &FakeSystem::iscm);
  }
};

class BattleWorld : public ::testing::Test {
 protected:
  BattleWorld() : content(registry), world(registry, content, {}) {
    engine::RegisterEngine(registry);
    RegisterBattlePresentation(registry);
    registry.Register<FakeSystem>("FakeSystem");
  }
  engine::Object* Fighter(const char* name, engine::Vec3 at) {
    auto* o = world.CreateObject(name);
    o->tag = "Player";
    o->transform.position = at;
    return o;
  }
  void Frames(int n) {
    for (int k = 0; k < n; ++k) world.Frame();
  }
  engine::Registry registry;
  engine::Content content;
  engine::World world;
};

TEST_F(BattleWorld, CameraFollowsTheMidpointWithinBoundsAndSkipsAParkedFighter) {
  auto* camera = world.CreateObject("Camera");
  auto* follow = camera->Add<CameraFollow>();
  follow->smoothing = 1;
  follow->minPosition = {-5, -1, 0};
  follow->maxPosition = {5, 2, 0};
  auto* a = Fighter("A", {-2, 0, 0});
  auto* b = Fighter("B", {4, 1, 0});
  world.Frame();
  EXPECT_FLOAT_EQ(camera->transform.position.x, 1);
  EXPECT_FLOAT_EQ(camera->transform.position.y, 0.5f);
  EXPECT_FLOAT_EQ(camera->transform.position.z, -100);

  b->transform.position = {30, 0, 0};  // the midpoint is past the bound
  world.Frame();
  EXPECT_FLOAT_EQ(camera->transform.position.x, 5);

  a->transform.position = {1500, 0, 0};  // parked in an ultimate's own arena: follow the other
  b->transform.position = {3, 1.5f, 0};
  world.Frame();
  EXPECT_FLOAT_EQ(camera->transform.position.x, 3);
  EXPECT_FLOAT_EQ(camera->transform.position.y, 1.5f);

  follow->smoothing = 7;  // clamped to 1 of the distance, never past the goal
  a->transform.position = {-1, 0, 0};
  world.Frame();
  EXPECT_FLOAT_EQ(camera->transform.position.x, 1);

  follow->smoothing = 0.5f;
  follow->isg = true;
  follow->wh = {-3, 1, 0};
  world.Frame();
  EXPECT_FLOAT_EQ(camera->transform.position.x, -3);
}

TEST_F(BattleWorld, CameraWithASingleTargetStandsWhileItIsParked) {
  auto* camera = world.CreateObject("Camera");
  auto* follow = camera->Add<CameraFollow>();
  follow->smoothing = 0.5f;
  auto* me = Fighter("A", {2, 0, 0});
  Fighter("B", {-4, 0, 0});
  follow->targeta = me;
  world.Frame();
  EXPECT_FLOAT_EQ(camera->transform.position.x, 1);  // half the way to the target, not the midpoint
  me->transform.position = {1200, 0, 0};
  world.Frame();
  EXPECT_FLOAT_EQ(camera->transform.position.x, 1);
}

TEST_F(BattleWorld, CameraZoomSetsTheLensSizeLessTheShakeAndTheRoll) {
  auto* camera = world.CreateObject("Camera");
  auto* lens = camera->Add<engine::Camera>();
  auto* zoom = camera->Add<CameraZoom>();
  zoom->size = 3.8f;
  zoom->zoom = 2.5f;
  zoom->shake = 0.3f;
  zoom->rota = 4;
  world.Frame();
  EXPECT_FLOAT_EQ(lens->size, 3.5f);
  EXPECT_FLOAT_EQ(camera->transform.rotation.z, 4);
  zoom->iszoom = true;
  world.Frame();
  EXPECT_FLOAT_EQ(lens->size, 2.2f);
}

TEST_F(BattleWorld, ShakeFallsLinearlyInPhysicsStepsAndANewOneRestarts) {
  auto* camera = world.CreateObject("Camera");
  auto* lens = camera->Add<engine::Camera>();
  auto* fight = camera->Add<CameraFight>();
  world.Frame();
  fight->Fight(0.4f, 0.5f);
  Frames(15);  // a quarter second
  EXPECT_NEAR(fight->Amplitude(), 0.2f, 1e-4f);
  EXPECT_NEAR(lens->held_shake_amplitude(), 0.2f, 1e-4f);
  fight->Fight(0.1f, 1);  // weaker, but it replaces the running shake
  world.Frame();
  EXPECT_NEAR(fight->Amplitude(), 0.1f * (1 - 1.0f / 60), 1e-4f);
  world.time().SetScale(0);  // the shake stands with physics during a full freeze
  const float frozen = fight->Amplitude();
  Frames(30);
  EXPECT_FLOAT_EQ(fight->Amplitude(), frozen);
  world.time().SetScale(1);
  Frames(70);
  EXPECT_EQ(fight->Amplitude(), 0);
  EXPECT_EQ(lens->held_shake_amplitude(), 0);
}

TEST_F(BattleWorld, FlashRunsOnRealTimeThroughAFreezeAndAFlashDuringALegOnlyRecolours) {
  auto* canvas = world.CreateObject("Canvas");
  auto* overlay = world.CreateObject("Flash", canvas);
  auto* group = overlay->Add<engine::CanvasGroup>();
  auto* image = overlay->Add<engine::Image>();
  group->alpha = 0;
  auto* flash = canvas->Add<FadeColor>();
  flash->fade = group;
  world.Frame();
  world.time().SetScale(0);
  auto* asker = world.CreateObject("Hit")->Add<ToFade>();
  asker->c = engine::Color{1, 0, 0, 1};
  asker->tim = 0.25f;  // 15 frames a leg
  asker->Fade();
  EXPECT_TRUE(flash->isFade);
  EXPECT_FLOAT_EQ(image->color.g, 0);
  Frames(7);  // the first step ran at the call
  EXPECT_NEAR(group->alpha, 8.0f / 15, 1e-4f);
  flash->Change(engine::Color{0, 0, 1, 1}, 0.5f);  // no second flash: the colour now, the time next leg
  EXPECT_FLOAT_EQ(image->color.b, 1);
  Frames(7);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  Frames(15);  // the second leg begins on the frame that finds the first done, and takes 0.5 s
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
  Frames(15);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  world.Frame();
  EXPECT_FALSE(flash->isFade);
}

TEST_F(BattleWorld, DeleteCountsScaledOrUnscaledTime) {
  world.Frame();
  auto* scaled = world.CreateObject("Spark")->Add<Delete>();
  scaled->time = 0.5f;
  auto* parent = world.CreateObject("Arena");
  auto* real = world.CreateObject("Ring", parent)->Add<Delete>();
  real->time = 0.5f;
  real->unscale = true;
  real->pare = true;
  auto* kept = world.CreateObject("Held")->Add<Delete>();
  kept->time = 0.01f;
  kept->isd = true;
  engine::Ref<engine::Object> spark = &scaled->object(), arena = parent, held = &kept->object();
  world.time().SetScale(0.5f);
  Frames(31);  // a little over half a second of real time, a quarter of scaled time
  EXPECT_FALSE(arena.TryGet());
  EXPECT_TRUE(spark.TryGet());
  Frames(30);
  EXPECT_FALSE(spark.TryGet());
  EXPECT_TRUE(held.TryGet());  // only its animation event removes it
  held->Get<Delete>()->Remove(0);
  world.Frame();
  EXPECT_FALSE(held.TryGet());
}

TEST_F(BattleWorld, OnceSwitchesItsBoxOnForItsTimeAfterTheDelay) {
  auto* o = world.CreateObject("Hit");
  auto* box = o->Add<engine::BoxCollider>();
  auto* once = o->Add<Once>();
  once->after = 0.2f;
  once->tim = 0.1f;
  std::vector<int> on_frames;
  for (int k = 1; k <= 30; ++k) {
    world.Frame();
    if (box->enabled()) on_frames.push_back(k);
  }
  ASSERT_FALSE(on_frames.empty());
  EXPECT_EQ(on_frames.front(), 13);  // after 12 frames (0.2 s) are spent
  EXPECT_EQ(on_frames.back(), 18);   // and for six frames, 0.1 s
}

TEST(Stick, ComponentsPastThreeTenthsReadAsFullPresses) {
  struct Case {
    float v;
    int axis;
  } cases[] = {{0.707f, 1}, {-0.707f, -1}, {0.3f, 0}, {-0.3f, 0}, {0.31f, 1}, {0, 0}, {-1, -1}};
  for (const auto& c : cases) EXPECT_EQ(StickAxis(c.v), c.axis) << c.v;
}

class TouchTest : public BattleWorld {
 protected:
  TouchTest() {
    auto* root = world.CreateObject("Touch");
    system = root->Add<FakeSystem>();
    buttons = root->Add<button1>();
    buttons->system = system;
    attack = world.CreateObject("J", root);
    buttons->j = attack;
    for (auto* list : {&buttons->uh, &buttons->ih}) {
      auto* overlay = world.CreateObject("Aim", root)->Add<engine::Image>();
      overlay->color = engine::Color{1, 1, 1, 0};
      list->push_back(overlay);
    }
    auto* area = world.CreateObject("Stick", root);
    auto* bound = area->Add<engine::UiRect>();
    bound->size = {200, 200};
    auto* knob = world.CreateObject("Knob", area)->Add<engine::UiRect>();
    stick = area->Add<JoyStick2>();
    stick->Bound = bound;
    stick->Center = knob;
    stick->MaxRange = 60;
  }
  FakeSystem* system = nullptr;
  button1* buttons = nullptr;
  engine::Object* attack = nullptr;
  JoyStick2* stick = nullptr;
};

TEST_F(TouchTest, ButtonsSetFlagsAndGrowAndAReleaseIsNeverIgnored) {
  buttons->down("j");
  EXPECT_TRUE(system->j);
  EXPECT_FLOAT_EQ(attack->transform.scale.x, 1.15f);
  buttons->up("j");
  EXPECT_FALSE(system->j);
  EXPECT_FLOAT_EQ(attack->transform.scale.x, 1.2f);
  buttons->down("q");
  EXPECT_TRUE(system->q);
  buttons->down("x");  // unknown keys do nothing
}

TEST_F(TouchTest, HoldingTheUAimStickIgnoresJButNotTheUKeyItself) {
  system->iscm = true;
  auto* aim = stick;
  aim->b1 = buttons;
  aim->n = "u";
  aim->DragBegin({});
  EXPECT_TRUE(buttons->UShown());
  aim->Drag({1, {40, 0}, {40, 0}, {0, 0}});
  EXPECT_TRUE(system->u);
  buttons->down("j");
  EXPECT_FALSE(system->j);
  buttons->down("i");
  EXPECT_FALSE(system->i);
  aim->DragEnd({});
  EXPECT_FALSE(system->u);
  EXPECT_FALSE(buttons->UShown());
  buttons->down("j");
  EXPECT_TRUE(system->j);
}

TEST_F(TouchTest, StickGivesAUnitDirectionAndAClampedKnobAndReturnsOnRelease) {
  world.Frame();  // lays out nothing, but gives the rectangles a frame
  stick->DragBegin({});
  const engine::Rect r = stick->Bound->CanvasRect();
  const engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  stick->Drag({1, {centre.x + 300, centre.y + 300}, {}, centre});
  EXPECT_NEAR(stick->DirVector.x, 0.7071f, 1e-3f);
  EXPECT_EQ(StickAxis(stick->DirVector.x), 1);
  EXPECT_EQ(StickAxis(stick->DirVector.y), 1);
  EXPECT_NEAR(stick->Center->position.x, 60 * 0.7071f, 1e-2f);
  stick->DragEnd({});
  EXPECT_EQ(stick->DirVector.x, 0);
  EXPECT_EQ(StickAxis(stick->DirVector.y), 0);
  EXPECT_EQ(stick->Center->position.x, 0);
}

TEST_F(TouchTest, OverlaysAreHiddenOnceWhenAimModeEnds) {
  system->iscm = true;
  world.Frame();
  EXPECT_TRUE(buttons->uh[0]->object().ActiveSelf());
  system->iscm = false;
  world.Frame();
  EXPECT_FALSE(buttons->uh[0]->object().ActiveSelf());
  buttons->uh[0]->object().SetActive(true);  // shown by something else afterwards: left alone
  world.Frame();
  EXPECT_TRUE(buttons->uh[0]->object().ActiveSelf());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Two fingers at once through the real UI: one drags the move stick while the other holds the attack button.
TEST_F(TouchTest, TwoFingersDriveTheStickAndTheAttackButtonTogether) {
  world.ui().SetScreenSize({1280, 720});
  auto* canvas_object = world.CreateObject("HUD");
  canvas_object->Add<engine::Canvas>();
  // The stick in the lower left, the attack button in the lower right (canvas units, y up).
  auto* stick_object = world.CreateObject("Pad", canvas_object);
  auto* bound = stick_object->Add<engine::UiRect>();
  bound->Place({0, 0}, {320, 320}, {240, 240});
  bound->pivot = {0.5f, 0.5f};  // centred on canvas (320, 320): screen (320, 400)
  stick_object->Add<engine::Image>();
  auto* knob = world.CreateObject("Knob", stick_object)->Add<engine::UiRect>();
  auto* pad = stick_object->Add<JoyStick2>();
  pad->Bound = bound;
  pad->Center = knob;
  pad->MaxRange = 60;
  auto* attack_object = world.CreateObject("Attack", canvas_object);
  attack_object->Add<engine::UiRect>()->Place({1, 0}, {-200, 200}, {130, 130});
  attack_object->Add<engine::Image>();
  auto* button = attack_object->Add<engine::Button>();
  button->on_press.push_back({&buttons->object(), "button1.down", "j"});
  button->on_release.push_back({&buttons->object(), "button1.up", "j"});
  world.Frame();

  auto& input = world.input();
  input.PointerDown(1, {320, 400});  // screen pixels, y down: the stick's centre
  world.Frame();
  input.PointerMove(1, {420, 400});
  world.Frame();
  input.PointerDown(2, {1015, 455});  // the attack button's middle, while the first finger still drags
  world.Frame();
  input.PointerMove(1, {440, 300});
  world.Frame();
  EXPECT_TRUE(system->j);
  EXPECT_EQ(StickAxis(pad->DirVector.x), 1);
  EXPECT_EQ(StickAxis(pad->DirVector.y), 1);
  input.PointerUp(2, {1015, 455});
  world.Frame();
  EXPECT_FALSE(system->j);
  EXPECT_EQ(StickAxis(pad->DirVector.x), 1);  // the stick still held by the first finger
  input.PointerUp(1, {440, 300});
  world.Frame();
  EXPECT_EQ(StickAxis(pad->DirVector.x), 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(BattleWorld, FloatingNumberTakesTheCritLookAndLivesOnRealTimeThroughAFreeze) {
  auto* number = world.CreateObject("float(Clone)");
  auto* base = number->Add<FloatPointBase>();
  base->destroyTime = 0.5f;
  base->b2.font = "heading";
  base->b2.size = 70;
  base->b2.color = engine::Color{1, 0, 0, 1};
  auto* label = world.CreateObject("Value", world.CreateObject("Anchor", number))->Add<engine::Text>();
  label->color = engine::Color{0, 1, 0, 1};  // a heal's green
  engine::Ref<engine::Object> ref = number;
  world.Frame();
  EXPECT_FLOAT_EQ(label->color.g, 1);  // a normal number keeps its colour
  base->baoji = true;
  world.time().SetScale(0);
  world.Frame();
  EXPECT_EQ(label->size, 70);
  EXPECT_FLOAT_EQ(label->color.r, 1);
  Frames(28);  // 30 frames of real time in all
  EXPECT_FALSE(ref.TryGet());
}

TEST_F(BattleWorld, SoundsPlayByIndexOnTheSoundSource) {
  auto* source = world.CreateObject("Sound");
  source->tag = "Sound";
  source->Add<engine::AudioSource>();
  engine::SoundClip hit("battle/hit_light", "", false), gong("battle/gong", "", false);
  auto* player = world.CreateObject("Fighter")->Add<PlaySound>();
  player->sounds = {engine::Asset<engine::SoundClip>(&hit, "battle/hit_light"),
                    engine::Asset<engine::SoundClip>(&gong, "battle/gong")};
  world.Frame();
  player->Sound(1);
  player->Sound(5);  // past the list: nothing
  player->Sound(-1);
  ASSERT_EQ(world.audio().played().size(), 1u);
  EXPECT_EQ(world.audio().played().back(), "battle/gong");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The cut-in after an ultimate finish: the last entry made for the defeated foe, never entry 0 by name.
TEST(CutInTable, TheLastEntryForTheFoeFromIndexOneElseTheDefault) {
  AoyiPicture table;
  const auto entry = [](const char* name, const char* line) {
    CutIn made;
    made.name = name;
    made.cn = line;
    return made;
  };
  table.ay = {entry("Wendor(Clone)", "default"), entry("Perrow(Clone)", "first"),
              entry("Perrow(Clone)", "second")};
  EXPECT_EQ(table.For("Perrow(Clone)")->cn, "second");
  EXPECT_EQ(table.For("Wendor(Clone)")->cn, "default") << "entry 0 is the default, not matched by name";
  EXPECT_EQ(table.For("Brann(Clone)")->cn, "default");
  EXPECT_EQ(AoyiPicture{}.For("Brann(Clone)"), nullptr);
}

}  // namespace
}  // namespace game
