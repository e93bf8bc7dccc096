// The behaviours that effect templates carry, in a small battle: blinking boxes, pull areas, healing areas,
// afterimages and the plain motions.
#include "battle/effect_behaviours.h"

#include <cmath>
#include <set>

#include "battle_fixture.h"
#include "engine/sprite_renderer.h"

namespace game {
namespace {

// Puts single effect components into a running battle, steps it frame by frame and checks what
// they did to boxes, fighters, bodies and sprites. The helpers build an object inactive, fill in
// its fields and only then switch it on, so the component first runs with its final settings.
// Expected values follow from a frame of 1/60 s: a speed of 1.2 moves 0.02 a frame. Several tests
// also stop time through the battle's static state and expect the effect to stand still.
class EffectBehaviours : public BattleFixture {
 protected:
  EffectBehaviours() {
    // Pull areas meet fighter roots by layer, as on the real stage.
    left->parentTrans->layer = "Player";
    right->parentTrans->layer = "Player1";
  }

  float Step() const { return engine::Time::kStep; }
  /// Stops time the way the battle does (its time stop at scale 0), or lets it run again.
  static void StopTime() {
    system::timestop = 1000;
    system::timescale = 0;
  }
  // Clears only the stop itself. The scale is left to the battle system, which sets it in its
  // frame step.
  static void RunTime() { system::timestop = 0; }

  /// A pull area of `side` around `at`, drawing to a point at `goal`.
  template <class T>
  T* MakePull(bool side, engine::Vec2 at, engine::Vec2 goal, float speed = 1.2f) {
    // This attack lends the area its side and type; it stands far off at 50, 50, away from the
    // fighters.
    auto* owner = MakeAttack(side, {50, 50});
    owner->type = 1;
    engine::Object* area = world.CreateObject("Pull");
    area->SetActive(false);
    area->transform.position = {at.x, at.y, 0};
    auto* box = area->Add<engine::BoxCollider>();
    box->trigger = true;
    box->size = {6, 4};
    engine::Object* point = world.CreateObject("Point");
    point->transform.position = {goal.x, goal.y, 0};
    auto* pull = area->Add<T>();
    pull->lr = owner;
    pull->place = point;
    pull->Y = 0.5f;
    pull->speed = speed;
    // A quarter of the normal speed, which is where the 0.25 share for super armour comes from.
    pull->batispeed = speed / 4;
    area->SetActive(true);
    return pull;
  }
  // The rig's position is the place on the ground, with y as depth. A fighter's height is kept
  // apart, in its own transform.
  engine::Vec2 RootOf(Player* p) { return p->rig->position(); }

  /// A blinking box, off to begin with.
  ShanShuo* MakeBlinker(float after, int blinks, float interval) {
    engine::Object* o = world.CreateObject("Blinker");
    o->SetActive(false);
    // The box starts off, so the first toggle switches it on and an even number of toggles ends
    // with it off.
    o->Add<engine::BoxCollider>()->SetEnabled(false);
    auto* blink = o->Add<ShanShuo>();
    blink->after = after;
    blink->Blink = blinks;
    blink->btime = interval;
    o->SetActive(true);
    return blink;
  }
};

// ------------------------------------------------------------------------------------------ ShanShuo

TEST_F(EffectBehaviours, ABlinkingBoxTogglesTwiceABlinkAndEndsOff) {
  ShanShuo* blink = MakeBlinker(0.1f, 3, 0.05f);
  auto* box = blink->Get<engine::BoxCollider>();

  int toggles = 0;
  bool was = box->enabled();
  int frames_before_first = 0;
  // Three blinks are six toggles: 0.1 s of waiting plus 0.05 s steps finish in well under half a
  // second, and 120 frames leave time for any surplus toggle to show.
  for (int k = 0; k < 120; ++k) {
    world.Frame();
    if (box->enabled() != was) {
      ++toggles;
      was = box->enabled();
    }
    // Comes after the toggle check, so the frame of the first toggle is not counted. A wait of 0.1
    // s is six frames, and the bound of five allows one frame of slack.
    if (toggles == 0) ++frames_before_first;
  }
  EXPECT_EQ(toggles, 6);
  EXPECT_FALSE(box->enabled());
  EXPECT_EQ(blink->time, 3);
  EXPECT_GE(frames_before_first, 5) << "the first toggle waits for `after`";
}

TEST_F(EffectBehaviours, BlinksStandWhileTimeIsStopped) {
  ShanShuo* blink = MakeBlinker(0, 4, 0.05f);
  auto* box = blink->Get<engine::BoxCollider>();
  world.Frame();
  // The blink counts as soon as the box goes on, not when it goes off again.
  ASSERT_EQ(blink->time, 1);
  StopTime();
  // Half a second of frames, or ten intervals, in which a timer that ignored the stop would have
  // run through the remaining blinks.
  Frames(30);
  EXPECT_EQ(blink->time, 1);
  EXPECT_TRUE(box->enabled());
  RunTime();
  Frames(60);
  EXPECT_EQ(blink->time, 4);
  EXPECT_FALSE(box->enabled());
}

TEST_F(EffectBehaviours, ABlinkingAttackHitsOncePerSwitchOn) {
  auto* attack = MakeAttack(false, {1.5f, -0.27f});
  attack->damage = 10;
  // Off at first, so that the hits come from the blinker's switching and not from the box as
  // created.
  attack->box->SetEnabled(false);
  auto* blink = attack->object().Add<ShanShuo>();
  blink->Blink = 3;
  blink->btime = 0.1f;
  // Three blinks of two 0.1 s intervals last about 36 frames; the rest would reveal extra hits.
  Frames(90);
  EXPECT_EQ(attack->c, 3);
}

// ------------------------------------------------------------------------------------------ pull areas

TEST_F(EffectBehaviours, APullAreaDrawsTheOtherSideToItsPointAndTakesItsLayer) {
  auto* pull = MakePull<Xifu>(false, {1.5f, 0}, {1.5f, 0.5f});
  const engine::Vec2 start = RootOf(right);
  // A few frames let the overlap be noticed before the target set is read.
  Frames(3);
  EXPECT_EQ(pull->object().layer, "Lx");
  EXPECT_TRUE(pull->target.Contains(right->parentTrans.TryGet()));
  EXPECT_FALSE(pull->target.Contains(left->parentTrans.TryGet())) << "its own side is never taken";
  EXPECT_FLOAT_EQ(RootOf(left).x, 0.0f);
  Frames(20);
  const engine::Vec2 now = RootOf(right);
  EXPECT_GT(now.y, start.y) << "pulled toward the point in depth too";
  EXPECT_LE(now.y, 0.5f);
  // At 0.02 a frame the 0.77 of depth needs about 39 frames. The long run that follows shows that
  // the fighter stops on the point instead of swinging past it.
  Frames(120);
  EXPECT_NEAR(RootOf(right).y, 0.5f, 1e-4f) << "it settles on the point";
  EXPECT_NEAR(RootOf(right).x, 1.5f, 1e-4f);
}

TEST_F(EffectBehaviours, ASidewaysPullKeepsTheFightersDepth) {
  // The goal lies at depth 3, so a pull that followed depth would move the fighter off -0.27.
  auto* pull = MakePull<Xifu2>(true, {0, 0}, {-1, 3});
  Frames(60);
  EXPECT_EQ(pull->object().layer, "Rx");
  EXPECT_LT(RootOf(left).x, 0.0f);
  EXPECT_FLOAT_EQ(RootOf(left).y, -0.27f);
}

TEST_F(EffectBehaviours, WhoIsPulledAndHowFast) {
  struct Case {
    const char* what;
    std::function<void(EffectBehaviours&)> set;
    float per_frame;  // share of the normal speed moved in one frame
  };
  const Case cases[] = {
      {"a free fighter at normal speed", [](EffectBehaviours&) {}, 1},
      {"super armour at its own speed", [](EffectBehaviours& t) { t.right->batib1 = true; }, 0.25f},
      {"unbreakable: never", [](EffectBehaviours& t) { t.right->jingang1 = true; }, 0},
      {"held: never", [](EffectBehaviours& t) { t.right->zhua = &t.left->object(); }, 0},
      {"above the area's height: never",
       [](EffectBehaviours& t) { t.right->object().transform.position.y = 1; }, 0},
      {"invincible, its root box off: never", [](EffectBehaviours& t) { t.right->Invincible = 1; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fighter lives on through the cases, so what an earlier case set has to be undone first.
    right->batib1 = right->jingang1 = false;
    right->zhua = nullptr;
    right->object().transform.position.y = 0;
    right->Invincible = 0;
    right->rig->SetPosition({1.5f, -0.27f});
    // The goal is far to the left, so the pull cannot arrive and shorten the measured step.
    auto* pull = MakePull<Xifu2>(false, {1.5f, 0}, {-5, 0});
    c.set(*this);
    Frames(3);
    const float before = RootOf(right).x;
    world.Frame();
    // Measures one frame: 0.02 at normal speed, 0.005 for super armour and 0 for the cases that
    // are never pulled.
    EXPECT_NEAR(before - RootOf(right).x, c.per_frame * 1.2f * Step(), 1e-4f);
    // Two areas would pull at once if this one stayed; the extra frame lets the removal take
    // effect before the next case.
    world.Destroy(&pull->object());
    world.Frame();
  }
}

TEST_F(EffectBehaviours, ALyingFighterIsPulledOnlyByTypeTwo) {
  for (int type : {1, 2}) {
    SCOPED_TRACE(type);
    right->rig->SetPosition({1.5f, -0.27f});
    right->ReadyJump(0.3f, 0, nullptr);
    // Waits for the lying state rather than a fixed time, and gives up after 120 frames.
    for (int k = 0; k < 120 && !right->stateInfo.IsName("Dao"); ++k) world.Frame();
    auto* pull = MakePull<Xifu2>(false, {1.5f, 0}, {-5, 0});
    // Set on the owner after the area is already active, so the pull has to read the type as it
    // runs.
    pull->lr->type = type;
    Frames(3);
    // The fighter must still be lying after the three frames, or the measurement would say nothing
    // about lying fighters.
    ASSERT_TRUE(right->stateInfo.IsName("Dao"));
    const float before = RootOf(right).x;
    world.Frame();
    if (type == 2)
      EXPECT_LT(RootOf(right).x, before);
    else
      EXPECT_FLOAT_EQ(RootOf(right).x, before);
    world.Destroy(&pull->object());
    Frames(90);
  }
}

TEST_F(EffectBehaviours, LeavingTheAreaEndsThePull) {
  auto* pull = MakePull<Xifu2>(false, {1.5f, 0}, {-5, 0});
  Frames(3);
  ASSERT_TRUE(pull->target.Contains(right->parentTrans.TryGet()));
  // The area is 6 wide around 1.5, so 20 is far outside; the next two frames let the exit be
  // noticed.
  right->rig->SetPosition({20, -0.27f});
  Frames(2);
  EXPECT_FALSE(pull->target.Contains(right->parentTrans.TryGet()));
  const float x = RootOf(right).x;
  Frames(5);
  EXPECT_FLOAT_EQ(RootOf(right).x, x);
}

// ------------------------------------------------------------------------------------------ Cure

TEST_F(EffectBehaviours, AHealingAreaHealsEachFighterOfItsSideOnce) {
  // Both start low, so the health maximum cannot hide a heal given twice or to the wrong side.
  left->healtha = right->healtha = 1000;
  engine::Object* area = world.CreateObject("Cure");
  area->SetActive(false);
  area->transform.position = {0.75f, -0.27f, 0};
  // Left without setting the trigger flag; the last check expects it on, so the healing component
  // has to set it.
  area->Add<engine::BoxCollider>()->size = {6, 4};
  auto* cure = area->Add<Cure>();
  cure->lra = false;
  cure->health = 300;
  area->SetActive(true);
  Frames(30);
  EXPECT_FLOAT_EQ(left->healtha, 1300) << "once, however long it stays";
  EXPECT_FLOAT_EQ(right->healtha, 1000) << "never the other side";
  EXPECT_TRUE(area->Get<engine::BoxCollider>()->trigger);
}

// ------------------------------------------------------------------------------------------ afterimages

class Afterimages : public EffectBehaviours {
 protected:
  // Gives the source a turned, tilted and enlarged pose, so a ghost left at default values would
  // fail the comparison.
  Afterimages() {
    source = world.CreateObject("Runner");
    source->SetActive(false);
    source->transform.position = {2, 1, 0};
    source->transform.rotation = {0, 180, 15};
    source->transform.scale = {1.5f, 1.5f, 1};
    look = source->Add<engine::SpriteRenderer>();
    look->SetSprite(engine::SpriteValue::Image(&picture));
    ghosts = source->Add<残影>();
    ghosts->openGhoseEffect = true;
    ghosts->spawnTimeval = 0.1f;
    ghosts->durationTime = 0.25f;
    ghosts->ghostColor = {0.5f, 0.8f, 1, 0.6f};
    ghosts->ghostSortingOrder = -3;
    source->SetActive(true);
  }
  // Reads the component's own list, leaving out entries whose object is gone or already marked for
  // destruction.
  std::vector<engine::Object*> Ghosts() {
    std::vector<engine::Object*> out;
    for (auto& ref : ghosts->ghostList)
      if (auto* g = ref.TryGet(); g && !g->PendingDestroy()) out.push_back(g);
    return out;
  }
  /// Ghost objects at the scene root, wherever they are listed.
  std::vector<engine::Object*> GhostObjects() {
    // Searches the world instead of the component's list, so a ghost that is not listed is found
    // as well.
    std::vector<engine::Object*> out;
    for (auto* o : world.Roots())
      if (o->name == "ghost" && !o->PendingDestroy()) out.push_back(o);
    return out;
  }
  int GhostsInWorld() { return static_cast<int>(GhostObjects().size()); }

  // The sprite keeps the address of this picture, so it is a member and not a local of the
  // constructor.
  engine::Picture picture{"dot", "dot.png", 8, 8};
  engine::Object* source = nullptr;
  engine::SpriteRenderer* look = nullptr;
  残影* ghosts = nullptr;
};

TEST_F(Afterimages, GhostsCopyTheLookAndPoseAtTheInterval) {
  Frames(7);  // the timer fills for six frames, the seventh spawns
  ASSERT_EQ(Ghosts().size(), 1u);
  engine::Object* ghost = Ghosts()[0];
  EXPECT_EQ(ghost->name, "ghost");
  EXPECT_EQ(ghost->WorldPosition(), source->WorldPosition());
  EXPECT_EQ(ghost->WorldRotation(), source->WorldRotation());
  EXPECT_EQ(ghost->transform.scale, source->transform.scale);
  auto* shown = ghost->Get<engine::SpriteRenderer>();
  EXPECT_EQ(shown->sprite().picture, &picture);
  EXPECT_EQ(shown->order, -3);
  // The first ghost is then seven frames old, about 0.12 s of its 0.25 s, so both are alive.
  Frames(7);
  EXPECT_EQ(Ghosts().size(), 2u);
}

TEST_F(Afterimages, FadingGhostsLoseTheirAlphaAndGo) {
  Frames(7);
  ASSERT_EQ(Ghosts().size(), 1u);
  auto* shown = Ghosts()[0]->Get<engine::SpriteRenderer>();
  const float a0 = shown->color.a;
  world.Frame();
  // The starting alpha is spread evenly over the lifetime: 0.6 / 0.25 / 60 = 0.04 a frame, gone
  // after about 15 frames.
  EXPECT_NEAR(a0 - shown->color.a, 0.6f / 0.25f * Step(), 1e-5f);
  // Spawning has to stop, or new ghosts would keep the list from running empty.
  ghosts->openGhoseEffect = false;
  Frames(20);
  EXPECT_TRUE(Ghosts().empty());
  world.Frame();
  EXPECT_EQ(GhostsInWorld(), 0);
}

TEST_F(Afterimages, WithoutFadingGhostsKeepTheirColourThenVanish) {
  ghosts->openFade = false;
  Frames(7);
  ASSERT_EQ(GhostsInWorld(), 1);
  ghosts->openGhoseEffect = false;
  // Ten frames are about 0.17 s, inside the 0.25 s lifetime; the ten after that pass its end.
  Frames(10);
  ASSERT_EQ(GhostsInWorld(), 1);
  EXPECT_EQ(GhostObjects()[0]->Get<engine::SpriteRenderer>()->color, ghosts->ghostColor);
  Frames(10);
  EXPECT_EQ(GhostsInWorld(), 0) << "gone after durationTime";
}

TEST_F(Afterimages, ASwitchTurnsSpawningOffAfterItsTimeAndLeaves) {
  auto* off = source->Add<残影2>();
  off->cy = ghosts;
  off->tim = 0.2f;
  // 0.2 s is twelve frames, so the checks after 11 and 13 frames stand on either side of the
  // switch.
  Frames(11);
  EXPECT_TRUE(ghosts->openGhoseEffect);
  Frames(2);
  EXPECT_FALSE(ghosts->openGhoseEffect);
  EXPECT_EQ(source->Get<残影2>(), nullptr);
  EXPECT_NE(source->Get<残影>(), nullptr) << "the object stays";
}

TEST_F(Afterimages, NoGhostsWhileTimeIsStopped) {
  StopTime();
  // In running time half a second would have left several ghosts at an interval of 0.1 s.
  Frames(30);
  EXPECT_EQ(GhostsInWorld(), 0);
}

// ------------------------------------------------------------------------------------------ motions

TEST_F(EffectBehaviours, MoveDrivesItsBodyAlongItsRightAxisAfterTheDelayForItsTime) {
  engine::Object* o = world.CreateObject("Mover");
  o->SetActive(false);
  o->transform.rotation = {0, 180, 0};  // faces left
  auto* body = o->Add<engine::Rigidbody>();
  auto* move = o->Add<Move>();
  move->after = 0.05f;
  move->tim = 0.2f;
  move->speed = 3;
  o->SetActive(true);
  world.Frame();
  EXPECT_EQ(body->velocity, engine::Vec2(0, 0)) << "still waiting";
  Frames(3);
  // The half turn about y makes the object's right axis point left, so a speed of 3 becomes a
  // velocity of -3.
  EXPECT_NEAR(body->velocity.x, -3, 1e-5f);
  EXPECT_NEAR(body->velocity.y, 0, 1e-5f);
  Frames(10);
  EXPECT_LE(move->tim, 0);
  EXPECT_EQ(body->velocity, engine::Vec2(0, 0));
  // `tim` runs down through the delay too: about 0.15 s of motion at 3 units a second.
  const float x = o->WorldPosition().x;
  // The expected 0.45 is allowed one frame of 3 / 60 = 0.05 either way.
  EXPECT_LE(x, -0.4f);
  EXPECT_GE(x, -0.5f - 1e-4f);

  // At time scale 0 no physics step runs, so the motion stands.
  StopTime();
  world.Frame();  // the battle system sets the scale in its frame step, after this frame's physics
  // Gives the motion time again; without it the check would pass simply because the time had run
  // out.
  move->tim = 1;
  Frames(10);
  EXPECT_FLOAT_EQ(move->tim, 1);
}

TEST_F(EffectBehaviours, TurningBehaviours) {
  engine::Object* o = world.CreateObject("Spinner");
  o->SetActive(false);
  auto* spin = o->Add<KeepRotating>();
  spin->speed = 5;
  o->SetActive(true);
  Frames(4);
  // The speed is degrees per physics step, not per second: four steps of 5 make 20.
  EXPECT_FLOAT_EQ(o->transform.rotation.z, 20);

  engine::Object* r = world.CreateObject("Rotator");
  r->SetActive(false);
  auto* rotate = r->Add<Rotate>();
  rotate->speed = 60;
  rotate->x = 30;
  r->SetActive(true);
  Frames(6);
  // Here the speed is per second: 60 over six frames, a tenth of a second, makes 6.
  EXPECT_NEAR(rotate->rotateSpeed, 6.0f, 1e-4f) << "speed x scaled seconds";
  EXPECT_NEAR(r->WorldRotation().z, rotate->rotateSpeed, 1e-4f);
  StopTime();
  world.Frame();  // the battle system sets the scale in its frame step, after this frame's physics
  const float angle = rotate->rotateSpeed, turned = o->transform.rotation.z;
  Frames(6);
  EXPECT_FLOAT_EQ(rotate->rotateSpeed, angle);
  EXPECT_FLOAT_EQ(o->transform.rotation.z, turned) << "physics steps stand at time scale 0";
}

TEST_F(EffectBehaviours, KeepersOfPlaceAndPose) {
  engine::Object* parent = world.CreateObject("Parent");
  parent->transform.position = {3, 1, 0};
  parent->transform.rotation = {0, 180, 40};
  // The two axes differ, so the child's scale must be worked out for each: 1 / 2 = 0.5 and 1 / 4 =
  // 0.25.
  parent->transform.scale = {2, 4, 1};

  engine::Object* sky = world.CreateObject("Sky", parent);
  auto* stay = sky->Add<StaySky>();
  stay->y = 0.5f;
  stay->isy = true;
  auto* upright = sky->Add<Always>();
  (void)upright;
  auto* keep = sky->Add<scale>();
  keep->size = 1;
  keep->target = parent;

  engine::Object* follower = world.CreateObject("Follower");
  follower->Add<Follow>()->t = parent;
  world.Frame();
  EXPECT_NEAR(sky->WorldPosition().x, 3, 1e-4f);
  EXPECT_NEAR(sky->WorldPosition().y, 1.5f, 1e-4f);
  EXPECT_NEAR(sky->WorldRotation().z, 0, 1e-4f);
  EXPECT_FLOAT_EQ(sky->WorldRotation().y, 0);
  EXPECT_FLOAT_EQ(sky->transform.scale.x, 0.5f);
  EXPECT_FLOAT_EQ(sky->transform.scale.y, 0.25f);
  EXPECT_NEAR(follower->WorldPosition().x, 3, 1e-4f);

  parent->transform.position = {-2, 0, 0};
  parent->transform.scale = {0, 0, 1};  // a parent squashed to nothing leaves the scale finite
  world.Frame();
  EXPECT_NEAR(sky->WorldPosition().x, -2, 1e-4f);
  EXPECT_NEAR(follower->WorldPosition().x, -2, 1e-4f);
  // Dividing by the parent's scale of 0 would give infinity, so that case needs its own handling.
  EXPECT_TRUE(std::isfinite(sky->transform.scale.x));
}

TEST_F(EffectBehaviours, AReducedImageKeepsItsPicturesOwnSizeTimesItsShare) {
  const engine::Picture picture{"plate", "plate.png", 300, 150};
  engine::Object* o = world.CreateObject("Plate");
  o->SetActive(false);
  auto* rect = o->Add<engine::UiRect>();
  // A size unlike the picture's, so the check fails if the component leaves the rectangle alone.
  rect->size = {10, 10};
  o->Add<engine::Image>()->picture = engine::Asset<engine::Picture>(&picture, "plate");
  auto* reduce = o->Add<Reduction>();
  reduce->size = 0.5f;
  o->SetActive(true);
  world.Frame();
  const float per_unit = engine::Image::kPicturePixelsPerUnit;
  EXPECT_FLOAT_EQ(rect->size.x, 300 / per_unit * 0.5f);
  EXPECT_FLOAT_EQ(rect->size.y, 150 / per_unit * 0.5f);
}

TEST_F(EffectBehaviours, AHitEffectTakesAWholeRandomAngleBelowItsRange) {
  AddTemplate("spark", R"({ "name": "spark", "components": [ { "class": "打击特效", "z": 4 } ] })");
  const engine::Template* spark = content.FindTemplate("spark");
  ASSERT_NE(spark, nullptr);
  std::set<int> seen;
  // With four possible angles, 200 spawns make it practically certain that each one turns up.
  for (int k = 0; k < 200; ++k) {
    // Spawned with a half turn about y, which the effect must drop, as the check for 0 below
    // shows.
    engine::Object* o = world.Spawn(*spark, {0, 0, 0}, {0, 180, 0});
    world.Frame();
    const float z = o->WorldRotation().z;
    EXPECT_EQ(z, std::floor(z));
    EXPECT_FLOAT_EQ(o->WorldRotation().y, 0);
    seen.insert(static_cast<int>(z));
    world.Destroy(o);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(EffectBehaviours, TheEffectBehavioursLoadFromTemplatesWithTheirFields) {
  AddTemplate("blinker", R"({ "name": "blinker", "components": [
      { "class": "BoxCollider" },
      { "class": "ShanShuo", "after": 0.2, "Blink": 5, "btime": 0.03 },
      { "class": "残影", "openGhoseEffect": true, "spawnTimeval": 0.02, "ghostColor": [255, 0, 0, 128],
        "ghostSortingOrder": 4 } ] })");
  const engine::Template* t = content.FindTemplate("blinker");
  ASSERT_NE(t, nullptr);
  // No frame is run after this, so the fields are read as loaded, before the blinker can act on
  // them.
  engine::Object* o = world.Spawn(*t);
  auto* blink = o->Get<ShanShuo>();
  ASSERT_NE(blink, nullptr);
  EXPECT_EQ(blink->Blink, 5);
  EXPECT_FLOAT_EQ(blink->btime, 0.03f);
  auto* ghosts = o->Get<残影>();
  ASSERT_NE(ghosts, nullptr);
  EXPECT_TRUE(ghosts->openGhoseEffect);
  EXPECT_EQ(ghosts->ghostSortingOrder, 4);
  // Templates give colours as bytes and the component holds them from 0 to 1, so 128 becomes about
  // 0.502.
  EXPECT_NEAR(ghosts->ghostColor.a, 128 / 255.0f, 1e-5f);
}

}  // namespace
}  // namespace game
