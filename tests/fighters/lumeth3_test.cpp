// Lumeth3 as the game builds it: the real template, animation set and records, in a small battle.
#include "fighters/lumeth3/lumeth3.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/attack.h"
#include "fighters/fighter_battle.h"

namespace game {
namespace {

// Battles for checking how one fighter's chain, bites, pounce, leaps and spawned attacks answer to
// its flags, locks and cooldowns. Most tests force a state with Flags or set fields by hand, call
// one handler or clip event directly, and read back the fields or animator values it wrote. The
// others press keys and run frames, so that the clips themselves raise flags and land hits. Event
// calls are followed by a frame where the result is a position, and ExpectNoErrors closes tests in
// which something could be absent or cut short.
struct Battle : FighterBattle<Lumeth3> {
  /// The right one stands `apart` units ahead of the left one.
  explicit Battle(float apart = 1.3f) : FighterBattle<Lumeth3>("Lumeth3") {
    keys.w1 = 'w', keys.s1 = 's';  // the depth keys, for the pounce's steering
    StandApart(apart);
  }
  /// Puts the left fighter in `state` (tagged `tag`) with the three flags and the chain step given.
  void Flags(const char* state, const char* tag, int step, bool isa, bool isa1, bool isa2) {
    // Halfway through the state, at the given step. The tag and the flags are written by hand, so
    // no clip has to run up to the moment that would raise them.
    At(*left, state, 0.5f, step);
    left->stateInfo.tag = tag;
    left->isa = isa, left->isa1 = isa1, left->isa2 = isa2;
  }
  /// The first live root of a spawned template `name`.
  engine::Object* Spawned(const std::string& name) {
    // Spawned objects carry the template's name plus "(Clone)". One already marked for destruction
    // is passed over, and with none left the result is null, which callers must check.
    for (engine::Object* root : world.Roots())
      if (root->name == name + "(Clone)" && !root->PendingDestroy()) return root;
    return nullptr;
  }
  float Facing() { return left->parentTrans->transform.rotation.y; }
};

// State, step and flag have to agree. On a matching step isa leads to the next one, isa1 leaps
// from step 1 straight to 4, and isa2 gives 5 whatever the step. Attack_b with step 1 stays at 1
// even with isa and isa1 both up.
TEST(Lumeth3, TheChainGoesWhereTheFlagsSayAtOnce) {
  struct Case {
    const char* label;
    const char* state;
    int step;
    bool isa, isa1, isa2;
    // Equal to `step` where the press must be refused.
    int expect;   // the step asked for
    bool turned;  // the fighter turned about
  };
  const Case cases[] = {
      {"from the stance", "Idle", 0, false, false, false, 1, false},
      {"from the walk", "Run", 0, false, false, false, 1, false},
      {"the first swipe goes on", "Attack_a", 1, true, false, false, 2, false},
      {"a late press leaps to the spin", "Attack_a", 1, false, true, false, 4, false},
      {"the leap wins over the next step", "Attack_a", 1, true, true, false, 4, false},
      {"the rake goes on", "Attack_b", 2, true, false, false, 3, false},
      {"the butt turns about into the spin", "Attack_c", 3, true, false, false, 4, true},
      {"no flag: nothing", "Attack_b", 2, false, false, false, 2, false},
      {"a flag of another step", "Attack_b", 1, true, true, false, 1, false},
      {"the leap belongs to the first step", "Attack_b", 2, false, true, false, 2, false},
      {"the roar opens the pounce", "Roar", 0, false, false, true, 5, false},
      {"the pounce from any step while the flag is up", "Attack_c", 3, false, false, true, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Battle b(5);
    b.Flags(c.state, "a", c.step, c.isa, c.isa1, c.isa2);
    // Read before the press, because a turn is judged by the change in rotation and not by a fixed
    // angle.
    const float facing = b.Facing();
    b.left->HandleAttack();
    EXPECT_EQ(b.left->hitCount, c.expect);
    // An accepted press must reach the animator and start the action lock within the same call; no
    // frame runs in between.
    if (c.expect != c.step) {
      EXPECT_EQ(b.left->anim->GetInteger("Attack"), c.expect) << "asked for at once";
      EXPECT_GT(b.left->skill, 0);
    }
    EXPECT_EQ(b.Facing() != facing, c.turned);
  }
}

TEST(Lumeth3, TheChainWaitsForTheActionLockAndIsOffInTheRageArena) {
  Battle b(5);
  // Both isa and isa2 are up, so steps 2 and 5 are on offer; a count still at 1 rules out both.
  b.Flags("Attack_a", "a", 1, true, false, true);
  b.left->skill = 0.05f;
  b.left->HandleAttack();
  EXPECT_EQ(b.left->hitCount, 1);
  // With the lock gone, the arena mode is the one thing left to refuse the second press.
  b.left->skill = 0;
  b.inf->gamemode = modes::kRageArena;
  b.left->HandleAttack();
  EXPECT_EQ(b.left->hitCount, 1);
}

TEST(Lumeth3, ANewChainClearsTheSetsTriggers) {
  Battle b(5);
  // Left pending on purpose: a trigger that outlived the press could fire later and pull the new
  // chain into another move.
  for (const char* trigger : {"i2", "i3", "u1", "a"}) b.left->anim->SetTrigger(trigger);
  b.Press('j');
  for (const char* trigger : {"i2", "i3", "u1", "a"}) EXPECT_FALSE(b.left->anim->GetBool(trigger)) << trigger;
  EXPECT_TRUE(b.FramesUntil(*b.left, "Attack_a", 3));
}

TEST(Lumeth3, TheIKeyBitesOrBitesAgainWhileTheFlagIsUp) {
  struct Case {
    const char* label;
    const char* tag;
    bool isa2;
    float lock, cooldown;
    const char* expect;  // the trigger set, or none
  };
  const Case cases[] = {
      {"the first bite from the stance", "idle", false, 0, 0, "i"},
      {"the first bite wins while the stance allows it", "idle", true, 0, 0, "i"},
      {"the second bite where a skill is refused", "t", true, 0, 0, "i1"},
      {"the second bite through the action lock", "idle", true, 0.05f, 0, "i1"},
      {"refused, and no flag", "t", false, 0, 0, nullptr},
      {"the cooldown holds both", "t", true, 0, 3, nullptr},
      {"the cooldown holds the first", "idle", false, 0, 3, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Battle b(5);
    // The tag's first letter picks the state: "t" stands in Roar, "idle" in Idle.
    b.Flags(c.tag[0] == 't' ? "Roar" : "Idle", c.tag, 0, false, false, c.isa2);
    b.left->skill = c.lock;
    b.left->cdi = c.cooldown;
    b.left->Iji();
    // The null test comes first, since building a std::string from a null pointer is undefined.
    // For a refused case both comparisons are therefore false, and neither trigger may be set.
    EXPECT_EQ(b.left->anim->GetBool("i"), c.expect && std::string(c.expect) == "i");
    EXPECT_EQ(b.left->anim->GetBool("i1"), c.expect && std::string(c.expect) == "i1");
    if (c.expect) {
      EXPECT_FLOAT_EQ(b.left->cdi, b.left->icd);
      EXPECT_GT(b.left->skill, 0);
      EXPECT_GT(b.left->yinti2, 0);
    } else {
      // A refusal leaves the cooldown as it was, 0 or 3.
      EXPECT_FLOAT_EQ(b.left->cdi, c.cooldown);
    }
  }
}

TEST(Lumeth3, TheClipsRaiseTheFlagsAndLowerThemWhenTheStepIsCutShort) {
  Battle b(5);
  b.Press('j');
  ASSERT_TRUE(b.FramesUntil(*b.left, "Attack_a", 3));
  bool saw_isa = false, saw_isa1 = false;
  for (int k = 0; k < 26; ++k) {
    b.world.Frame();
    // Counts isa just while isa1 is down, so it proves a stretch of the clip where the plain
    // follow-up is open and the leap is not.
    saw_isa |= b.left->isa && !b.left->isa1;
    saw_isa1 |= b.left->isa1;
  }
  EXPECT_TRUE(saw_isa);
  EXPECT_TRUE(saw_isa1);
  // Struck while the leap's flag is up: the hurt state drops it.
  Battle c(5);
  c.Press('j');
  ASSERT_TRUE(c.FramesUntil(*c.left, "Attack_a", 3));
  while (!c.left->isa1 && c.left->stateInfo.IsName("Attack_a")) c.world.Frame();
  // The loop above also stops when Attack_a ends, so this tells a raised flag from a clip that ran
  // out.
  ASSERT_TRUE(c.left->isa1);
  // The hurt time and the animator's value are set by hand, which brings on the hurt state without
  // needing the foe to strike at the right frame.
  c.left->jianga = 1;
  c.left->anim->SetFloat("Jiang", 1);
  ASSERT_TRUE(c.FramesUntil(*c.left, "Jiang_heavy", 5) || c.left->stateInfo.IsName("Jiang"));
  c.world.Frame();
  EXPECT_FALSE(c.left->isa);
  EXPECT_FALSE(c.left->isa1);
  EXPECT_FALSE(c.left->isa2);
  c.ExpectNoErrors();
}

TEST(Lumeth3, ThePounceIsSteeredUpOrDownTheStageByTheStick) {
  struct Case {
    int key;  // held, 0 none
    float speed;
  };
  for (const Case& c : {Case{'w', 2.2f}, Case{'s', -2.2f}, Case{0, 0}}) {
    SCOPED_TRACE(c.key);
    Battle b(5);
    if (c.key) b.world.input().KeyDown(c.key);
    // The stick has to take the held key in a frame before A51 reads it.
    b.world.Frame();
    b.left->A51();
    EXPECT_EQ(b.left->isDashingb, c.key != 0);
    if (c.key) {
      EXPECT_FLOAT_EQ(b.left->dashSpeedb, c.speed);
      EXPECT_FLOAT_EQ(b.left->dashlb, 2);
    }
  }
  Battle b(5);
  b.world.input().KeyDown('w');
  b.world.Frame();
  // Raised after the frame, so the stick is held exactly as in the 'w' case and the ai flag is the
  // sole difference.
  b.left->ai = true;
  b.left->A51();
  EXPECT_FALSE(b.left->isDashingb) << "for a human only";
}

TEST(Lumeth3, TheLeapsLandOnTheirPointsAndAMissingPointTakesItNowhere) {
  Battle b(5);
  const float start = b.left->rig->position().x;
  b.left->I1();
  b.world.Frame();
  EXPECT_NEAR(b.left->rig->position().x - start, 1.5f, 0.05f);
  // The second leap is measured from where the first ended: 1.5 and then 1.0 units, 2.5 from the
  // start.
  const float there = b.left->rig->position().x;
  b.left->I3();
  b.world.Frame();
  EXPECT_NEAR(b.left->rig->position().x - there, 1.0f, 0.05f);
  b.left->iw.Reset();
  const float now = b.left->rig->position().x;
  b.left->I1();
  b.world.Frame();
  EXPECT_FLOAT_EQ(b.left->rig->position().x, now);
  b.ExpectNoErrors();
}

TEST(Lumeth3, TheEventsSpawnTheirAttackObjectsOnTheFightersSideWhereItStands) {
  struct Case {
    void (Lumeth3::*event)();
    const char* name;
  };
  for (const Case& c : {Case{&Lumeth3::A5, "lumeth3_a5"}, Case{&Lumeth3::I2, "lumeth3_i"},
                        Case{&Lumeth3::I4, "lumeth3_i2"}}) {
    SCOPED_TRACE(c.name);
    Battle b(5);
    (b.right->*c.event)();  // the right side, facing left
    engine::Object* spawned = b.Spawned(c.name);
    ASSERT_NE(spawned, nullptr);
    // True marks the right side, so a spawned attack left at the other side's value would fail
    // here.
    EXPECT_TRUE(spawned->Get<lr>()->lra);
    EXPECT_EQ(spawned->parent(), nullptr) << "it stays where it was spawned";
    EXPECT_NEAR(spawned->WorldPosition().x, b.right->parentTrans->WorldPosition().x, 1e-4f);
    EXPECT_FALSE(spawned->FacesRight());
  }
}

TEST(Lumeth3, TheBiteLandsOnceFromALittleWayOff) {
  Battle b(2.2f);
  const float health = b.right->healtha;
  b.Press('i');
  ASSERT_TRUE(b.FramesUntil(*b.left, "Skill_i", 3));
  int hits = 0;
  float last = health;
  for (int k = 0; k < 60; ++k) {
    b.world.Frame();
    // Compares with the frame before, so damage spread over several frames would count as several
    // hits, and one drop counts once.
    hits += b.right->healtha < last;
    last = b.right->healtha;
  }
  EXPECT_EQ(hits, 1);
  EXPECT_TRUE(b.left->stateInfo.IsName("Idle"));
  b.ExpectNoErrors();
}

TEST(Lumeth3, AComputerControlledLumeth3StandsIdle) {
  Battle b;
  const float health = b.right->healtha;
  bool asked = false;
  // Replaces the computer opponent with a probe: had the fighter's own update asked for a move,
  // `asked` would be true.
  SetComputerOpponent([&](Player&, const ComputerMoves&) { asked = true; });
  b.left->ai = true;
  // Under computer control the keys must do nothing either, hence the checks on step, cooldown and
  // the foe's health below.
  for (int key : {'j', 'i', 'k', 'l'}) b.Press(key);
  b.Frames(30);
  EXPECT_FALSE(asked) << "it has no computer opponent";
  EXPECT_TRUE(b.left->stateInfo.IsName("Idle"));
  EXPECT_EQ(b.left->hitCount, 0);
  EXPECT_FLOAT_EQ(b.left->cdi, 0);
  EXPECT_FLOAT_EQ(b.right->healtha, health);
}

}  // namespace
}  // namespace game
