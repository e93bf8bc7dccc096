// Dovren as the game builds him: the real template, animation set and records, in a small battle.
#include "fighters/dovren/dovren.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/attack.h"
#include "battle/battle_system.h"
#include "battle/constants.h"
#include "battle/effect_behaviours.h"
#include "battle/effects.h"
#include "engine/content.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "fighters/fighter_battle.h"
#include "fighters/shared/computer.h"
#include "fighters/shared/template.h"
#include "game.h"
#include "state/information.h"

namespace game {
namespace {

/// The battle system, a camera and a sound source, with two Dovrens spawned from the template.
struct Battle : FighterBattle<Dovren> {
  // The base spawns him twice, the left fighter at x 0 with lra false and the right at x 1.4 with
  // lra true. It then runs two frames and clears the intro freeze, so a test starts with time
  // running.
  Battle() : FighterBattle<Dovren>("Dovren") {}
};

TEST(Dovren, TheCatalogueEntryIsTheTemplate) {
  Battle b;
  ASSERT_FALSE(b.inf->pl.empty());
  const PlayerInformation& entry = *b.inf->pl[0];
  EXPECT_EQ(entry.playername, "Dovren");
  EXPECT_EQ(entry.type, 1);
  // This compares addresses: the entry must refer to the very template that the content folder
  // holds, not to an equal one.
  EXPECT_EQ(entry.player.TryGet(), b.content.FindTemplate("Dovren"));
  EXPECT_FALSE(entry.intr.empty());

  engine::Object& body = b.left->object();
  EXPECT_EQ(body.tag, "Player1");
  EXPECT_EQ(b.left->parentTrans->tag, "Player");
  EXPECT_FLOAT_EQ(b.left->Speed, 5);
  EXPECT_TRUE(b.left->u1 && b.left->i1 && b.left->ay);
  EXPECT_TRUE(b.left->skillphoto);
  ASSERT_NE(body.Get<AoyiPicture>(), nullptr);
  EXPECT_NE(body.Get<AoyiPicture>()->For("anyone"), nullptr);
  for (const char* name : {"Hitbox_a", "Hitbox_b", "Hitbox_c", "Hitbox_d"}) {
    engine::Object* hitbox = body.Find(name);
    ASSERT_NE(hitbox, nullptr) << name;
    ASSERT_NE(hitbox->Get<Attack>(), nullptr) << name;
    EXPECT_NE(hitbox->Child(0)->Get<lr1>(), nullptr) << name;
    // The fixture has already run two frames here, so an attack box left on in the template or by
    // the stance would show up.
    EXPECT_FALSE(hitbox->Get<engine::Collider>()->enabled()) << name << " waits for its snap frames";
  }
}

TEST(Dovren, JInTheStanceStartsTheFirstStepAtOnce) {
  Battle b;
  b.Press('j');
  EXPECT_EQ(b.left->hitCount, 1);
  EXPECT_EQ(b.left->anim->GetInteger("Attack"), 1);
  // Press has already run the frame that reads the key and sets the Attack parameter. The state is
  // checked one frame later, once the animator has had a frame to act on it.
  b.world.Frame();
  EXPECT_TRUE(b.left->stateInfo.IsName("Attack_a"));
}

TEST(Dovren, TheJabLandsOnTheOtherSideOnly) {
  Battle b;
  // FighterBattle::Spawn sets lra after the template is spawned, so this shows that the attack
  // boxes follow the side he was given. A box with the wrong side could hurt its owner or spare
  // the foe.
  for (Dovren* fighter : {b.left, b.right})
    EXPECT_EQ(fighter->object().Find("Hitbox_a")->Get<Attack>()->lra, fighter->lra);
  const float left_health = b.left->healtha, right_health = b.right->healtha;
  b.Press('j');
  // The pose checker lists the jab's snap as frames 6 to 10 of its clip, so 15 frames carry the
  // fight past the strike.
  b.Frames(15);
  EXPECT_LT(b.right->healtha, right_health);
  EXPECT_EQ(b.left->healtha, left_health);
}

TEST(Dovren, TheChainWindowsAreOpen) {
  Battle b;
  // ExpectChain writes state, step and time and calls HandleAttack with no frame between, so the
  // animator cannot overwrite them. The window's bounds are open: Attack_a at 0.3 or 0.8 stays at
  // step 1, while 0.31 and 0.79 go on to 2. The step must also fit the state, so Attack_b with
  // step 1 stays at 1.
  b.ExpectChain({
      {"Attack_a", 1, 0.3f, 1},
      {"Attack_a", 1, 0.31f, 2},
      {"Attack_a", 1, 0.79f, 2},
      {"Attack_a", 1, 0.8f, 1},
      {"Attack_b", 2, 0.4f, 2},
      {"Attack_b", 2, 0.41f, 3},
      {"Attack_c", 3, 0.8f, 3},
      {"Attack_c", 3, 0.5f, 4},
      {"Attack_b", 1, 0.5f, 1},  // wrong step
      {"Attack_d", 4, 0.5f, 4},  // no window
  });
  // A set action lock blocks the step.
  Battle::At(*b.left, "Attack_a", 0.5f, 1);
  // At sets skill to 0, so the lock has to be set after it. Time 0.5 lies inside Attack_a's
  // window, and without the lock the step would become 2.
  b.left->skill = 0.05f;
  b.left->HandleAttack();
  EXPECT_EQ(b.left->hitCount, 1);
}

TEST(Dovren, TheChainEndsPastItsStepOrOutsideIt) {
  Battle b;
  const std::array<const char*, 2> chain = {"Attack_a", "Attack_b"};
  struct Case {
    const char* state;
    float time;
    bool ends;
  };
  // At step 2 the chain survives Attack_b up to and including time 1.0 and ends at 1.01. Skill_u
  // is not in the chain, so it ends it even at 0.2.
  for (const Case& c :
       {Case{"Attack_b", 1.0f, false}, Case{"Attack_b", 1.01f, true}, Case{"Skill_u", 0.2f, true}}) {
    Battle::At(*b.left, c.state, c.time, 2);
    // At changes the hitCount field but not the animator's parameter. Both start at 2 here, so the
    // checks below can tell whether ResetChain clears both.
    b.left->anim->SetInteger("Attack", 2);
    ResetChain(*b.left, chain);
    EXPECT_EQ(b.left->hitCount, c.ends ? 0 : 2) << c.state << " at " << c.time;
    EXPECT_EQ(b.left->anim->GetInteger("Attack"), c.ends ? 0 : 2);
  }
}

TEST(Dovren, TheRageArenaTurnsOffTheChainButNotTheSkills) {
  Battle b;
  b.inf->gamemode = modes::kRageArena;
  b.Press('j');
  EXPECT_EQ(b.left->hitCount, 0);
  // The direct call goes round the keyboard, so the mode has to be respected below the reading of
  // keys as well.
  b.left->HandleAttack();  // as the computer would call it
  EXPECT_EQ(b.left->hitCount, 0);
  b.Press('u');
  EXPECT_FLOAT_EQ(b.left->cdu, b.left->ucd);
  // With a ucd of 0 the check above would pass even if the skill had never started its cooldown.
  EXPECT_GT(b.left->ucd, 0);
  EXPECT_GE(b.left->yinti2, 0.0f);
  b.Frames(20);
  EXPECT_TRUE(b.left->stateInfo.IsName("Skill_u"));
  b.inf->gamemode = modes::kFreeVersus;
}

TEST(Dovren, TheRopeHoldsOnlyWhomItClaims) {
  enum class Foe { kFree, kUnbreakable, kHeldElsewhere };
  for (Foe foe : {Foe::kFree, Foe::kUnbreakable, Foe::kHeldElsewhere}) {
    // A new battle for each case keeps the holds, stun and damage of one rope from reaching the
    // next.
    Battle b;
    engine::Object* other = b.world.CreateObject("OtherGrab");
    if (foe == Foe::kUnbreakable) b.right->jingang1 = true;
    // zhua names the object that holds a fighter. A plain object is enough to make him count as
    // taken.
    if (foe == Foe::kHeldElsewhere) b.right->zhua = other;
    const float health = b.right->healtha;
    // The rope is thrown by a direct call, without playing the skill's clip up to that point.
    b.left->Usei();
    b.Frames(3);
    engine::Object* rope = nullptr;
    for (engine::Object* root : b.world.Roots())
      if (root->Get<Dv_i>()) rope = root;
    ASSERT_NE(rope, nullptr);
    auto* grab = rope->Get<Dv_i>();
    EXPECT_FALSE(grab->lra) << "the rope is on its thrower's side";
    EXPECT_LT(b.right->healtha, health) << "every foe it touches is hurt";
    const bool held = foe == Foe::kFree;
    EXPECT_EQ(grab->p.size(), held ? 1u : 0u);
    b.Frames(20);
    if (held) {
      EXPECT_EQ(b.right->zhua.TryGet(), rope);
      EXPECT_GT(b.right->zhuaa, 0);
      // Twenty frames are a third of a second, so a stun set once and left to run down would fall
      // outside the 0.05 tolerance.
      EXPECT_NEAR(b.right->jianga, grab->j, 0.05f) << "the stun is renewed every frame";
    } else {
      EXPECT_TRUE(grab->p.empty());
    }
    for (const auto& error : b.world.errors()) ADD_FAILURE() << error;
  }
}

TEST(Dovren, TheUltimateSpendsFourPointsAndStopsTime) {
  Battle b;
  // laoyi is static and outlives a battle. The fixture's constructor sets it to 0, so the points
  // must be given after the battle is built.
  system::laoyi = 3;
  b.Press('o');
  EXPECT_EQ(system::laoyi, 3) << "too few points: nothing";
  EXPECT_EQ(system::timestop, 0);
  EXPECT_EQ(b.left->skill, 0);

  system::laoyi = 4;
  b.Press('o');
  EXPECT_EQ(system::laoyi, 0);
  // Press runs one frame, 1/60 or about 0.017 of a second, which may already have come off the
  // stop. The tolerance of 0.02 leaves room for it.
  EXPECT_NEAR(system::timestop, 0.6666667f, 0.02f);
  EXPECT_EQ(b.sys->stoptype, 1);
  EXPECT_TRUE(b.left->scale) << "his animation runs through the stop";
  EXPECT_GT(b.left->jingang2, 0);
  // The clip runs on in the stop and spawns the storm on him.
  engine::Object* storm = nullptr;
  // The stop of 0.667 seconds is about 40 frames long, so the storm has to appear within that
  // time. It is looked for among his body's children, not among the root objects.
  for (int k = 0; k < 40 && !storm; ++k) {
    b.world.Frame();
    for (std::size_t c = 0; c < b.left->object().ChildCount(); ++c)
      if (b.left->object().Child(c)->Get<OnceSkill>()) storm = b.left->object().Child(c);
  }
  ASSERT_NE(storm, nullptr);
  EXPECT_FALSE(storm->Get<OnceSkill>()->lra);
  for (const auto& error : b.world.errors()) ADD_FAILURE() << error;
}

TEST(Dovren, TheStormLeavesAfterimagesOfHisPosedFigureOnceTimeRunsAgain) {
  Battle b;
  auto ghosts = [&] {
    std::vector<engine::Object*> out;
    // An object marked for destruction can still be listed among the roots, so it is left out of
    // the count.
    for (engine::Object* o : b.world.Roots())
      if (o->name == "ghost" && !o->PendingDestroy()) out.push_back(o);
    return out;
  };
  auto* trail = b.left->object().Get<残影>();
  ASSERT_NE(trail, nullptr);
  system::laoyi = 4;
  b.Press('o');
  // The freeze holds the ghosts' timer; after it the whirling pole leaves them behind.
  std::size_t most = 0;
  bool matched = false;
  // Ninety frames take in the stop of about 40 frames and leave about 50 in which time runs and
  // ghosts can appear.
  for (int k = 0; k < 90; ++k) {
    b.world.Frame();
    const auto now = ghosts();
    most = std::max(most, now.size());
    if (system::timestop > 0) {
      EXPECT_TRUE(now.empty()) << "frame " << k;
    }
    // The look of a ghost is checked once, in the first frame that has one. If none ever came this
    // block would be skipped, and the count after the loop would fail instead.
    if (!matched && !now.empty()) {
      // The newest ghost shows his figure as it was posed: the same pieces, faded as a whole.
      const engine::SpriteValue& ghost = now.back()->Get<engine::SpriteRenderer>()->sprite();
      EXPECT_EQ(ghost.figure, b.left->sprite->sprite().figure);
      EXPECT_FALSE(ghost.pieces.empty());
      EXPECT_LT(now.back()->Get<engine::SpriteRenderer>()->color.a, 1.0f);
      matched = true;
    }
  }
  EXPECT_GE(most, 2u);
  EXPECT_FALSE(trail->openGhoseEffect) << "the clip's switch went back with the state";
  b.Frames(30);
  EXPECT_TRUE(ghosts().empty());
  for (const auto& error : b.world.errors()) ADD_FAILURE() << error;
}

TEST(Dovren, TheGuardCardAttachesOneGuardPerUltimate) {
  Battle b;
  // A template with nothing but the Mjlr component is enough, since the test counts those
  // components among his children and reads whom they point to.
  b.content.AddTemplate("guard", "test", engine::Data::parse(R"({ "name": "guard",
                                           "components": [ { "class": "Mjlr" } ] })"));
  b.sys->御 = engine::Asset<engine::Template>(b.content.FindTemplate("guard"), "guard");
  b.left->御 = true;
  auto guards = [&] {
    std::vector<Mjlr*> found;
    for (std::size_t c = 0; c < b.left->object().ChildCount(); ++c)
      if (auto* link = b.left->object().Child(c)->Get<Mjlr>()) found.push_back(link);
    return found;
  };
  system::laoyi = 4;
  b.Press('o');
  const auto after_one = guards();
  ASSERT_EQ(after_one.size(), 1u);
  EXPECT_EQ(after_one[0]->pl.TryGet(), b.left);
  // A press with too few points spawns none.
  b.left->skill = 0;
  // With the action lock and the time stop cleared, the lack of points is what refuses the second
  // press: the first one spent all four.
  system::timestop = 0;
  b.Press('o');
  EXPECT_EQ(guards().size(), 1u);
}

TEST(Dovren, TheComputerDoesNothingInATimeStopOrAfterTheResult) {
  Battle b;
  int turns = 0;
  // The opponent is shared by all battles and this one refers to the local turns. The fixture's
  // destructor puts an empty opponent back, so it does not carry over into another test.
  SetComputerOpponent([&](Player&, const ComputerMoves& moves) {
    ++turns;
    moves.ultimate();
  });
  b.left->ai = true;
  system::laoyi = 4;
  // The key is never released, so it stays down through the whole test and hitCount would show it
  // if his keys were still read.
  b.world.input().KeyDown('j');
  b.world.Frame();
  EXPECT_EQ(turns, 1);
  EXPECT_GT(system::timestop, 0) << "its own ultimate stopped time";
  // Ten frames end well inside the stop of about 40, so the count is taken while time still
  // stands.
  b.Frames(10);
  EXPECT_EQ(turns, 1) << "nothing during its own stop";
  EXPECT_EQ(b.left->hitCount, 0) << "the computer reads no keys";
  system::timestop = 0;
  b.world.Frame();
  EXPECT_EQ(turns, 2);
  // The second ultimate found laoyi at 0 and could not stop time again, so it is the result that
  // keeps turns at 2.
  system::stop = results::kLeftWins;
  b.Frames(5);
  EXPECT_EQ(turns, 2);
}

/// The living top-level objects spawned from the template of a name.
std::vector<engine::Object*> RootsNamed(engine::World& world, const std::string& name) {
  std::vector<engine::Object*> out;
  // Spawn names an object after its template with "(Clone)" added, which is what the name is
  // matched against.
  for (engine::Object* o : world.Roots())
    if (o->name == name + "(Clone)" && !o->PendingDestroy()) out.push_back(o);
  return out;
}

TEST(Dovren, AnEscapeLeavesSmokeAndTheSubstituteWhereHeStood) {
  Battle b;
  system::laoyi = 1;
  b.left->jianga = 2;  // hurt, so he may escape
  b.Frames(2);
  // The place is noted before the escape, which moves him to the foe at x 1.4. Read afterwards, it
  // could not tell where he had left from.
  const engine::Vec3 stood = b.left->object().WorldPosition();
  b.left->Tisheng();
  // No frame has run since the call, so the cooldown still has its full value and can be compared
  // exactly.
  ASSERT_EQ(b.left->tisheng, b.left->tishengcd) << "the escape ran";
  EXPECT_FLOAT_EQ(b.left->parentTrans->WorldPosition().x, 1.4f) << "he reappears on the foe";
  for (const char* name : {"Smoke", "Wood"}) {
    SCOPED_TRACE(name);
    const auto found = RootsNamed(b.world, name);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FLOAT_EQ(found[0]->WorldPosition().x, stood.x);
    EXPECT_FLOAT_EQ(found[0]->WorldPosition().y, stood.y);
  }
  b.Frames(120);
  EXPECT_TRUE(RootsNamed(b.world, "Smoke").empty());
  EXPECT_TRUE(RootsNamed(b.world, "Wood").empty());
  for (const auto& error : b.world.errors()) ADD_FAILURE() << error;
}

TEST(Dovren, TheSharedEffectsPlayAndRemoveThemselves) {
  Battle b;
  for (const char* name : {"Smoke", "Wood", "Twinkle", "回复", "毅力"}) {
    SCOPED_TRACE(name);
    const engine::Template* effect = b.content.FindTemplate(name);
    ASSERT_NE(effect, nullptr);
    b.world.Spawn(*effect, {0.5f, -0.27f, 0}, {0, 180, 0});
    b.Frames(3);
    // Finding the effect alive after 3 frames gives the later check its meaning: one that vanished
    // at once would also leave the list empty.
    ASSERT_EQ(RootsNamed(b.world, name).size(), 1u);
    b.Frames(120);
    EXPECT_TRUE(RootsNamed(b.world, name).empty());
  }
  for (const auto& error : b.world.errors()) ADD_FAILURE() << error;
}

TEST(Dovren, TheItemStatesShowOnHim) {
  Battle b;
  // The state is spawned as the fighter's child, at his place and rotation, so it can find the one
  // it acts on through its parent.
  auto on = [&](Dovren& fighter, const char* name) {
    return b.world.Spawn(*b.content.FindTemplate(name), fighter.object().WorldPosition(),
                         fighter.object().WorldRotation(), &fighter.object());
  };
  const engine::FigureRig* own = b.right->sprite->sprite().figure;
  ASSERT_NE(own, nullptr);

  // Frozen: the ice overlay shows his posed figure, and he is held by the freeze.
  engine::Ref<engine::Object> ice = on(*b.right, "冻雪2");
  b.Frames(3);
  EXPECT_EQ(b.right->zhua.TryGet(), ice.TryGet());
  EXPECT_EQ(ice->Find("Overlay")->Get<engine::SpriteRenderer>()->sprite().figure, own);
  b.Frames(120);
  // The Ref turns false once its object is destroyed, where a plain pointer would be left
  // dangling.
  EXPECT_FALSE(ice) << "the authored freeze is over";

  // A frog: the frog's figure while the curse lasts, his own again after it.
  b.Frames(120);
  engine::Ref<engine::Object> curse = on(*b.right, "frog_curse");
  b.Frames(3);
  // The same collider is read during the curse and after it, so the curse must change the size of
  // his own box and then put it back.
  auto* hurt = b.right->object().Get<engine::BoxCollider>();
  EXPECT_TRUE(b.right->Isw());
  EXPECT_NE(b.right->sprite->sprite().figure, own);
  // A sprite with no figure would also differ from his own, so the frog's figure has to be there
  // as well.
  EXPECT_NE(b.right->sprite->sprite().figure, nullptr);
  EXPECT_LT(hurt->size.y, 1.0f) << "a frog is hit where it sits";
  // Five seconds at 60 frames a second, with 10 frames to spare for the curse to end and his
  // figure and box to return.
  b.Frames(60 * 5 + 10);
  EXPECT_FALSE(curse);
  EXPECT_FALSE(b.right->Isw());
  EXPECT_EQ(b.right->sprite->sprite().figure, own);
  EXPECT_GT(hurt->size.y, 1.0f) << "his own box is back";
  EXPECT_EQ(b.world.errors().size(), 0u);
}

}  // namespace
}  // namespace game
