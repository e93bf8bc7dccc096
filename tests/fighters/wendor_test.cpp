// Wendor as the game builds him: the real template, animation set and records, in a small battle.
#include "fighters/wendor/wendor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/attack.h"
#include "battle/camera_rig.h"
#include "fighters/fighter_battle.h"
#include "fighters/shared/template.h"

namespace game {
namespace {

struct Battle : FighterBattle<Wendor> {
  Battle() : FighterBattle<Wendor>("Wendor") {}

  /// The live objects whose child 0 carries a T (the mirror's grab, the great mirror's hitbox).
  template <class T>
  std::vector<T*> Held() {
    std::vector<T*> out;
    for (engine::Object* root : world.Roots())
      if (!root->PendingDestroy() && root->ChildCount() > 0)
        if (auto* found = root->Child(0)->Get<T>()) out.push_back(found);
    return out;
  }
  /// Puts the right fighter `x` along the stage from the left one.
  void FoeAt(float x) {
    right->parentTrans->SetWorldPosition({left->parentTrans->WorldPosition().x + x, -0.27f, 0});
  }
  /// Stage 1 of the I, then the stance.
  void IntoTheStance() {
    Press('i');
    ASSERT_TRUE(FramesUntil(*left, "Skill_i", 5));
    ASSERT_TRUE(FramesUntil(*left, "Idle", 90));
    Press('i');
    ASSERT_TRUE(FramesUntil(*left, "Wen_ib", 5));
    Frames(6);  // the stance's window is open
  }
  /// Spawns an attack object of the right side on the left fighter's body.
  lr* EnemyBlowOnHim(const char* name) {
    engine::Object& body = left->object();
    engine::Object* blow = world.Spawn(*content.FindTemplate(name), body.WorldPosition(), {0, 180, 0});
    lr* attack = blow->Get<lr>();
    attack->lra = true;
    return attack;
  }
  /// A main camera that follows the fighters, as the battle scene has.
  CameraFollow* Camera() {
    engine::Object* camera = world.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform.position = {0.3f, 2.13f, -100};
    return camera->Add<CameraFollow>();
  }
};

TEST(Wendor, TheTemplateCarriesHisObjectsAndAnchors) {
  Battle b;
  Wendor& w = *b.left;
  EXPECT_TRUE(w.a4 && w.u1 && w.u4 && w.i1 && w.i2 && w.i3 && w.aoyi1 && w.aoyi2);
  for (engine::Object* anchor :
       {w.a4where.TryGet(), w.u1where.TryGet(), w.u2where.TryGet(), w.aoyi1w.TryGet(), w.aoyi2w.TryGet()}) {
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->parent(), &w.object()) << anchor->name << " moves with his body";
  }
  EXPECT_GT(w.maxneng, 0) << "the energy bar is the U gauge";
  auto* stance = w.object().Get<engine::CapsuleCollider>();
  ASSERT_NE(stance, nullptr);
  EXPECT_FALSE(stance->enabled()) << "the stance's window is shut until the stance";
  for (const char* name : {"Hitbox_a", "Hitbox_b", "Hitbox_c", "Hitbox_c1"}) {
    engine::Object* hitbox = w.object().Find(name);
    ASSERT_NE(hitbox, nullptr) << name;
    EXPECT_NE(hitbox->Get<Attack>(), nullptr) << name;
  }
  EXPECT_NE(b.content.FindTemplate("Skill/wendor_u"), nullptr) << "the mirror can be copied";
  // The right fighter's mirror is on his side, past its first frame.
  b.right->Useuji();
  ASSERT_TRUE(b.right->u2);
  engine::Object* u = b.right->u2.TryGet();
  ASSERT_GT(u->ChildCount(), 0u);
  Wen_u* grab = u->Child(0)->Get<Wen_u>();
  ASSERT_NE(grab, nullptr) << "the grab is the U object's child 0";
  EXPECT_EQ(u->Child(0)->tag, "tuoshou");
  b.world.Frame();
  EXPECT_TRUE(grab->lra);
  EXPECT_EQ(grab->pl2.TryGet(), b.right);
}

// A cast gives the gauge one and a catch another; a cast at a full gauge is strengthened, empties the gauge
// when it catches and leaves it full when it misses. A mirror that catches nobody cuts his U short.
TEST(Wendor, TheMirrorFillsTheGaugeAndAFullGaugeStrengthensIt) {
  struct Case {
    float energy;
    bool reach;
    float after;
    bool strengthened;
  };
  for (const Case& c :
       {Case{0, true, 2, false}, Case{0, false, 1, false}, Case{3, true, 0, true}, Case{3, false, 3, true}}) {
    Battle b;
    Wendor& w = *b.left;
    ASSERT_EQ(w.maxneng, 3);
    b.FoeAt(c.reach ? 1.7f : 6);
    w.nengliang = c.energy;
    b.Press('u');
    for (int k = 0; k < 30 && !w.u2; ++k) b.world.Frame();
    ASSERT_TRUE(w.u2);
    Wen_u* grab = w.u2->Child(0)->Get<Wen_u>();
    EXPECT_EQ(grab->isqiang, c.strengthened);
    int left_u = -1;
    for (int k = 0; k < 40; ++k) {
      b.world.Frame();
      if (left_u < 0 && !w.stateInfo.IsName("Skill_u")) left_u = k;
    }
    EXPECT_FLOAT_EQ(w.nengliang, c.after) << "from " << c.energy << (c.reach ? ", caught" : ", missed");
    EXPECT_EQ(w.uq, c.strengthened && !c.reach) << "a strengthened miss still owes its catch";
    EXPECT_EQ(left_u >= 0, !c.reach) << "a miss ends the U before its clip does";
  }
}

TEST(Wendor, TheStanceDoesNotWaitForTheCooldownAndRestartsIt) {
  Battle b;
  Wendor& w = *b.left;
  b.right->parentTrans->SetWorldPosition({30, -0.27f, 0});  // out of the way
  b.Press('i');
  EXPECT_EQ(w.icd2, 1);
  EXPECT_FLOAT_EQ(w.cdi1, 5);
  EXPECT_FLOAT_EQ(w.cdi, w.icd);
  ASSERT_TRUE(b.FramesUntil(w, "Skill_i", 5));
  ASSERT_TRUE(b.FramesUntil(w, "Idle", 90));
  EXPECT_TRUE(w.ishut) << "the HUD shows the stance's window in place of the cooldown";
  EXPECT_TRUE(w.ib) << "the paper double stands where he was";
  b.Press('i');
  EXPECT_TRUE(b.FramesUntil(w, "Wen_ib", 5));
  EXPECT_EQ(w.icd2, 0);
  EXPECT_NEAR(w.i5, 10, 0.05f);
  EXPECT_NEAR(w.cdi, w.icd, 0.05f) << "the cooldown starts again";

  // The counter by hand: not in the stance's first half second, then once.
  b.Frames(10);
  b.Press('i');
  EXPECT_FALSE(w.fan);
  b.Frames(30);
  const engine::Vec3 double_at = w.ib->WorldPosition();
  b.Press('i');
  EXPECT_TRUE(w.fan) << "the counter bursts";
  EXPECT_TRUE(w.i4);
  EXPECT_NEAR(w.parentTrans->WorldPosition().x, double_at.x, 1e-4f) << "and he is back at his double";
  EXPECT_FALSE(w.ib);
}

TEST(Wendor, TheStancesWindowClosesWithItsTimer) {
  Battle b;
  Wendor& w = *b.left;
  b.Press('i');
  ASSERT_EQ(w.icd2, 1);
  w.cdi1 = 0;
  b.world.Frame();
  EXPECT_EQ(w.icd2, 0);
  EXPECT_FALSE(w.ishut);
  ASSERT_TRUE(b.FramesUntil(w, "Skill_i", 5));
  ASSERT_TRUE(b.FramesUntil(w, "Idle", 90));
  b.Press('i');
  EXPECT_FALSE(b.FramesUntil(w, "Wen_ib", 10)) << "the I is on its cooldown";
}

// A blow in the stance is turned to his side and earns nobody a point, the two change places and the
// counter bursts at the foe; an ultimate's blow only breaks the stance.
TEST(Wendor, TheStanceTurnsABlowButAnUltimateBreaksIt) {
  for (bool ultimate : {false, true}) {
    Battle b;
    Wendor& w = *b.left;
    b.IntoTheStance();
    const engine::Vec3 mine = w.parentTrans->WorldPosition(), theirs = b.right->parentTrans->WorldPosition();
    lr* attack = b.EnemyBlowOnHim("wendor_counter");
    if (ultimate) attack->kind = 2;
    b.world.Frame();
    if (ultimate) {
      EXPECT_FALSE(w.ia);
      EXPECT_FALSE(w.fan);
      EXPECT_TRUE(attack->lra) << "still the foe's";
      EXPECT_NEAR(w.parentTrans->WorldPosition().x, mine.x, 0.2f) << "no change of places";
    } else {
      EXPECT_TRUE(w.ia);
      EXPECT_FALSE(attack->lra) << "the blow is his";
      EXPECT_FALSE(attack->u || attack->i) << "and earns no point";
      EXPECT_NEAR(w.parentTrans->WorldPosition().x, theirs.x, 1e-3f);
      EXPECT_NEAR(b.right->parentTrans->WorldPosition().x, mine.x, 1e-3f);
      EXPECT_NEAR(system::timestop, 0.3f, 0.02f);
      ASSERT_TRUE(w.fan);
      EXPECT_NEAR(w.fan->WorldPosition().x, mine.x, 1e-3f) << "the counter bursts on the foe";
      EXPECT_FALSE(w.ib) << "the double is spent";
    }
    b.Frames(3);
    EXPECT_FALSE(w.stateInfo.IsName("Wen_ib")) << "the stance ends either way";
    EXPECT_FALSE(w.object().Get<engine::CapsuleCollider>()->enabled()) << "and its window shuts with it";
    EXPECT_EQ(system::raoyi, ultimate ? 1 : 0) << "the turned blow earned the foe nothing";
  }
}

TEST(Wendor, OneCounterAStanceUnlessTheSpecialArenasStepReArmsIt) {
  for (bool enhanced : {false, true}) {
    Battle b;
    Wendor& w = *b.left;
    b.inf->ischaofan = enhanced;
    b.right->parentTrans->SetWorldPosition({30, -0.27f, 0});
    w.ia = true;
    b.Press('j');
    ASSERT_TRUE(b.FramesUntil(w, "Attack_a", 5));
    b.Frames(17);
    b.Press('j');
    ASSERT_TRUE(b.FramesUntil(w, "Attack_b", 20));
    b.Frames(19);
    b.Press('j');
    EXPECT_EQ(w.hitCount, enhanced ? 5 : 3);
    EXPECT_EQ(w.ia, !enhanced) << "the variant step re-arms the counter";
    EXPECT_EQ(w.isa, enhanced);
    EXPECT_TRUE(b.FramesUntil(w, enhanced ? "Attack_c1" : "Attack_c", 30));
  }
}

TEST(Wendor, TheTeleportTakesADirectionAndIsUsedOnce) {
  struct Case {
    bool open;
    float direction;
    bool moves;
  };
  for (const Case& c : {Case{true, 1, true}, Case{true, 0, false}, Case{false, 1, false}}) {
    Battle b;
    Wendor& w = *b.left;
    b.FoeAt(3);
    const float start = w.parentTrans->WorldPosition().x;
    w.a43 = c.open;
    w.movex = c.direction;
    w.A3();
    const float foe = b.right->parentTrans->WorldPosition().x;
    EXPECT_NEAR(w.parentTrans->WorldPosition().x, c.moves ? foe : start, 1e-4f);
    EXPECT_EQ(w.a43, c.open && !c.moves) << "used up when taken";
  }
}

TEST(Wendor, StepDsBlazeShutsTheWindowAndLivesOnlyInStepD) {
  for (bool enhanced : {false, true}) {
    Battle b;
    Wendor& w = *b.left;
    b.inf->ischaofan = enhanced;
    b.right->parentTrans->SetWorldPosition({30, -0.27f, 0});  // out of reach: no hit but the one set below
    b.Press('j');
    for (const char* step : {"Attack_a", "Attack_b", enhanced ? "Attack_c1" : "Attack_c"}) {
      ASSERT_TRUE(b.FramesUntil(w, step, 40)) << step;
      b.Frames(std::string(step) == "Attack_a" ? 17 : std::string(step) == "Attack_b" ? 19 : 13);
      w.a43 = true;
      b.Press('j');
    }
    ASSERT_TRUE(b.FramesUntil(w, "Attack_d", 40));
    for (int k = 0; k < 20 && !w.a42; ++k) b.world.Frame();
    ASSERT_TRUE(w.a42);
    EXPECT_FALSE(w.a43) << "the blaze shuts the window";
    EXPECT_NEAR(w.a44, 1.8f, 0.05f);
    EXPECT_EQ(w.a42->parent(), w.a4where.TryGet()) << "held at the mirror";
    w.a42->Get<Attack>()->c = 1;  // it has struck
    b.world.Frame();
    EXPECT_EQ(w.a43, enhanced) << "its hit opens the window only in the special arena";
    engine::Ref<engine::Object> blaze = w.a42;
    ASSERT_TRUE(b.FramesUntil(w, "Idle", 60));
    b.world.Frame();
    EXPECT_FALSE(blaze) << "it goes with step d";
  }
}

// The strengthened mirror waits for its cut-in; with no cut-in to wait for (no holder in the scene) it
// does not stop, and either way it ends, throws its captive and lets him go.
TEST(Wendor, TheStrengthenedMirrorWaitsOnlyForACutInThatIsThere) {
  for (bool holder : {false, true}) {
    Battle b;
    Wendor& w = *b.left;
    if (holder) b.world.CreateObject("Wen_skill");
    b.FoeAt(1.7f);
    w.nengliang = w.maxneng;
    b.Press('u');
    for (int k = 0; k < 30 && !w.u2; ++k) b.world.Frame();
    ASSERT_TRUE(w.u2);
    engine::Ref<engine::Object> mirror = w.u2;
    Wen_u* grab = mirror->Child(0)->Get<Wen_u>();
    bool cut_in = false, stopped = false;
    int frames = 0;
    for (; frames < 400 && mirror; ++frames) {
      b.world.Frame();
      if (mirror) {
        cut_in |= static_cast<bool>(grab->tz);
        stopped |= grab->anim->speed == 0;
      }
    }
    EXPECT_EQ(cut_in, holder);
    EXPECT_EQ(stopped, holder) << "it waits only for a cut-in that is there";
    EXPECT_FALSE(mirror) << "the mirror ends";
    EXPECT_FALSE(b.right->zhua) << "and lets its captive go";
    EXPECT_LE(b.right->jianga, 1.0f) << "with no long stun left behind";
  }
}

TEST(Wendor, AMirrorRemovedWhileItHoldsLetsItsCaptiveGo) {
  Battle b;
  Wendor& w = *b.left;
  b.FoeAt(1.7f);
  b.Press('u');
  for (int k = 0; k < 30 && !w.u2; ++k) b.world.Frame();
  ASSERT_TRUE(w.u2);
  engine::Ref<engine::Object> mirror = w.u2;
  Wen_u* grab = mirror->Child(0)->Get<Wen_u>();
  for (int k = 0; k < 40 && !grab->zhua; ++k) b.world.Frame();
  ASSERT_TRUE(grab->zhua) << "it holds";
  EXPECT_EQ(b.right->zhua.TryGet(), mirror->Child(0)) << "claimed by the grab itself";
  EXPECT_GT(b.right->jianga, 5) << "held stunned";
  b.world.Destroy(mirror.TryGet());
  b.world.Frame();
  EXPECT_FALSE(b.right->zhua);
  EXPECT_LE(b.right->jianga, 1.0f);
  EXPECT_LE(b.right->zhuaa, 1.0f);
}

// The great mirror takes the foe and the camera inside the glass and brings both back, at its end or when
// it is cut short.
TEST(Wendor, TheGreatMirrorGivesBackTheCameraAndTheFoe) {
  for (bool cut_short : {false, true}) {
    Battle b;
    Wendor& w = *b.left;
    CameraFollow* camera = b.Camera();
    b.FoeAt(1.6f);
    const engine::Vec3 foe_start = b.right->parentTrans->WorldPosition();
    w.UseAoyi2();
    Wen_aoyi2* hitbox = nullptr;
    for (int k = 0; k < 30 && !hitbox; ++k) {
      b.world.Frame();
      if (auto found = b.Held<Wen_aoyi2>(); !found.empty()) hitbox = found[0];
    }
    ASSERT_NE(hitbox, nullptr);
    engine::Ref<engine::Object> object = hitbox->object().parent();
    for (int k = 0; k < 60 && !camera->isg; ++k) b.world.Frame();
    ASSERT_TRUE(camera->isg) << "the camera is inside the glass";
    b.Frames(2);
    EXPECT_GT(b.right->parentTrans->WorldPosition().y, 30) << "and so is the foe";
    const engine::Vec3 last = hitbox->last;
    if (cut_short) {
      b.world.Destroy(object.TryGet());
      b.world.Frame();
    } else {
      for (int k = 0; k < 300 && object; ++k) b.world.Frame();
    }
    EXPECT_FALSE(object);
    EXPECT_FALSE(camera->isg) << "the camera follows the fighters again";
    EXPECT_LT(std::abs(b.right->parentTrans->WorldPosition().y - last.y), 0.5f)
        << "the foe is back on the stage";
    EXPECT_LT(std::abs(b.right->parentTrans->WorldPosition().x - foe_start.x), 2.5f);
    EXPECT_FALSE(b.right->zhua);
    EXPECT_LE(b.right->zhuaa, 1.0f) << "no long hold outlives it";
  }
}

// In the special arena a counter, or the counter striking, opens a window in which the next U mirror opens on
// the foe himself.
TEST(Wendor, InTheSpecialArenaTheCounterSendsTheNextMirrorOntoTheFoe) {
  for (bool enhanced : {false, true}) {
    Battle b;
    Wendor& w = *b.left;
    b.inf->ischaofan = enhanced;
    b.IntoTheStance();
    b.EnemyBlowOnHim("wendor_counter");
    b.world.Frame();
    ASSERT_TRUE(w.ia);
    EXPECT_FLOAT_EQ(w.cdu1, enhanced ? w.u1cd : 0);
    for (int k = 0; k < 40 && !w.a43; ++k) b.world.Frame();  // past the freeze
    EXPECT_TRUE(w.a43) << "the counter striking opens the teleport window";
    if (!enhanced) continue;
    b.FoeAt(4);
    w.Useuji();
    ASSERT_TRUE(w.u2);
    EXPECT_EQ(w.cdu1, 0) << "the window is spent";
    EXPECT_NEAR(w.u2->WorldPosition().x, b.right->parentTrans->WorldPosition().x, 1e-3f) << "on the foe";
    EXPECT_NEAR(w.u2->Child(0)->WorldPosition().y, b.right->parentTrans->WorldPosition().y, 1e-3f)
        << "its grab on the foe's ground";
  }
}

TEST(Wendor, TheGreatMirrorStopsTimeAndBringsNoGuard) {
  Battle b;
  Wendor& w = *b.left;
  w.御 = true;
  b.sys->御 =
      engine::Asset<engine::Template>(b.content.FindTemplate("wendor_u_end"), "wendor_u_end");  // not spawned
  system::laoyi = 3;
  b.Press('o');
  EXPECT_EQ(system::laoyi, 3) << "too few points: nothing";
  system::laoyi = 4;
  const std::size_t before = w.object().ChildCount();
  b.Press('o');
  EXPECT_EQ(system::laoyi, 0);
  EXPECT_NEAR(system::timestop, 0.8333f, 0.02f);
  EXPECT_EQ(b.sys->stoptype, 0);
  EXPECT_GT(w.jingang2, 0);
  EXPECT_TRUE(w.scale);
  EXPECT_EQ(w.object().ChildCount(), before) << "no guard effect on him";
}

TEST(Wendor, TheComputerPlaysHisRowWithHisOwnStarters) {
  Battle b;
  const auto handed = b.ComputerFrame([](const ComputerMoves& moves) { moves.skill_i(); });
  EXPECT_EQ(handed.row, "Wendor");
  EXPECT_EQ(handed.pause, &b.left->mt);
  EXPECT_EQ(b.left->icd2, 1) << "its I is his own, stage 1";
}

}  // namespace
}  // namespace game
