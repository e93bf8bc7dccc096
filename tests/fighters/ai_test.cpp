// The computer opponent's rule list: which one action a situation leads to, for the shared rows and the
// rows that differ.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "fighters/computer_opponent.h"

namespace game {
namespace {

/// A test fighter: fixed reaches, and actions that only write down that they were called.
struct Duel {
  Player self, foe;
  Surroundings around;
  float mt = 0;
  // Handed out through a callback in moves. The Quorm cases put the limit at 60: with 60 the
  // ultimate is pressed, with 59 it is not.
  float window = 0;
  int stage = 0;             // the I stage reached
  int turned = 0;            // the turn at the chain step is done
  int stepAfterAttack = -1;  // "Attack" once the normal attack has pressed; -1: unchanged
  bool enhanced = false;     // the combo keeps the I stage and costs no cooldown
  static constexpr float kICooldown = 6;
  std::vector<std::string> calls;
  OpponentMoves moves;

  Duel() {
    // Makes an action that only logs its name. The name is kept as a bare pointer, which works
    // because the callers pass string literals.
    auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
    // Filled by position, so the order must match the fields of OpponentMoves: eight actions
    // first, then the two queries for the window and the stage. Swapping two actions would still
    // compile and merely log the wrong word.
    moves = {record("attack"),          record("uji"),           record("iji"),    record("aoyi"),
             record("escape"),          record("scroll"),        record("summon"), record("move"),
             [this] { return window; }, [this] { return stage; }};
    // The combo start as a staged fighter does it: outside the enhanced mode it ends the follow-up window.
    moves.combo = [this] {
      calls.push_back("combo");
      // The comma ties both assignments to the if, so the enhanced mode skips the cooldown as well
      // as the stage reset.
      if (!enhanced) stage = 0, self.cdi = kICooldown;
    };
    moves.turn = record("turn");
    // Lets the chain step differ before and after the press: around.attackStep is what the
    // decision starts from, and this callback can report a new step afterwards. With -1 both give
    // the same number.
    moves.attackStep = [this] { return stepAfterAttack < 0 ? around.attackStep : stepAfterAttack; };
    // Passed as a pointer because the decision both reads and writes the flag; the staged cases
    // check it after the call.
    moves.turned = &turned;
    self.aix = 1, self.aiy = 0.3f;
    self.aiudis = 2, self.aiudis2 = 0.3f;
    self.aiidis = 3, self.aiidis2 = 0.3f;
    self.aiodis = 4, self.aiodis2 = 0.3f;
    // The foe's health is measured against this for the ultimate: in the Dovren cases 4000 lets it
    // through and 5001 does not.
    self.aydamage = 5000;
    // Nothing is ready at the start and the foe stands at 10, beyond all the reaches above. An
    // untouched Duel therefore just approaches, and a case has to switch on exactly what it wants
    // to see.
    self.cdu = 9, self.cdi = 9, self.mijuancd = 10, self.tonglingcd = 10;
    self.mx = 10, self.my = 0;
    self.stateInfo = {.name = "Idle", .tag = "idle"};
    foe.stateInfo = {.name = "Idle", .tag = "idle"};
    // Health well above 5000 and an escape timer above 8 keep the finishing and near-escape rules
    // quiet until a case lowers them.
    foe.healtha = 20000, foe.tisheng = 10;
    // dx repeats self.mx, since both describe the same foe. The clock of 60 is clear of the last
    // five seconds, in which the ultimate is refused.
    around = {.dx = 10,
              .dy = 0,
              .clock = 60,
              .attackStep = 0,
              .scrollX = 1.5f,
              .scrollY = 0.3f,
              .scrollSweep = false,
              .summonX = 1.5f,
              .summonY = 0.3f};
  }

  /// The one thing done: an action's name, "approach", "retreat", or "nothing"; an action with its
  /// follow-up as "uji+combo".
  std::string Decide(const std::string& fighter) {
    // The log and the movement are reset so that a second call does not show the first one's
    // result. mt, stage, turned and the cooldowns are kept on purpose, because some tests check
    // how one decision affects the next.
    calls.clear();
    self.movex = self.movey = 0;
    // mt is passed as a variable, not a constant, because the call may change it; the pause test
    // reads it back.
    DecideComputerMove(self, foe, around, OpponentRowOf(fighter), moves, mt);
    if (calls.empty()) return "nothing";
    // Several calls are joined in the order they were made, so "uji+combo" also proves that the
    // skill was pressed before its follow-up.
    if (calls.size() > 1) {
      std::string all = calls[0];
      for (size_t n = 1; n < calls.size(); ++n) all += "+" + calls[n];
      return all;
    }
    if (calls[0] != "move") return calls[0];
    // The word fits only a foe straight ahead on the positive side. A foe at dx -3 and dy 0.4
    // gives the numeric form instead.
    if (self.movex == 1 && self.movey == 0) return "approach";
    // This is the backing off seen with self.up and self.right both false; setting either one
    // turns its axis to 1 and yields the numeric form.
    if (self.movex == -1 && self.movey == -1) return "retreat";
    // std::to_string prints six decimals, hence expected strings such as "move
    // -1.000000,1.000000".
    return "move " + std::to_string(self.movex) + "," + std::to_string(self.movey);
  }

  // The tag is what marks a fighter as being hit; the name is only filler here. Cases for a hurt
  // foe set the same tag on foe.
  void Hurt() { self.stateInfo = {.name = "Hurt", .tag = "j"}; }
  // The flag for a downed foe sits on self, not on foe. The same holds for iswudi in the cases
  // with an invincible foe.
  void Downed() { self.isdao = true; }
  // Sets both distances together so that they agree for a foe in front. The cases for a foe
  // behind, or for the escape distance, set one of them on its own.
  void Close(float mx) { self.mx = mx, around.dx = mx; }
  void UltimateReady() { Close(3.5f), self.aoyidian = 4, foe.healtha = 4000; }
};

// One row of the table: set turns a fresh Duel into the situation, and expect is the word Decide
// must return. Later assignments in set win, which the cases use: "three points" calls
// UltimateReady, which gives 4 points, and then lowers them to 3.
struct Case {
  const char* what;
  const char* fighter;
  std::function<void(Duel&)> set;
  const char* expect;
};

// clang-format off
const Case kCases[] = {
    // Being hit: escape, or nothing at all.
    {"hurt, foe close", "Dovren", [](Duel& d) { d.Hurt(); d.around.dx = -5; }, "escape"},
    {"hurt, foe too far", "Dovren", [](Duel& d) { d.Hurt(); d.around.dx = 5.1f; }, "nothing"},
    {"hurt, own invincibility", "Dovren", [](Duel& d) { d.Hurt(); d.around.dx = 1; d.self.Invincible = 0.2f; }, "nothing"},
    {"hurt, foe hurt too", "Dovren", [](Duel& d) { d.Hurt(); d.around.dx = 1; d.foe.stateInfo.tag = "j"; }, "nothing"},
    {"hurt, foe invincible", "Dovren", [](Duel& d) { d.Hurt(); d.around.dx = 1; d.self.iswudi = true; }, "nothing"},
    {"hurt, attack in reach", "Dovren", [](Duel& d) { d.Hurt(); d.Close(0.5f); d.self.Invincible = 1; }, "nothing"},
    // A downed foe.
    {"downed, sweeping scroll", "Dovren", [](Duel& d) { d.Downed(); d.Close(1); d.self.mijuancd = 0; d.around.scrollSweep = true; }, "scroll"},
    {"downed, scroll without sweep", "Dovren", [](Duel& d) { d.Downed(); d.Close(1); d.self.mijuancd = 0; }, "retreat"},
    {"downed, ultimate", "Dovren", [](Duel& d) { d.Downed(); d.UltimateReady(); d.self.aio = true; }, "aoyi"},
    {"downed, ultimate not allowed", "Dovren", [](Duel& d) { d.Downed(); d.UltimateReady(); }, "retreat"},
    {"downed, three points", "Dovren", [](Duel& d) { d.Downed(); d.UltimateReady(); d.self.aio = true; d.self.aoyidian = 3; }, "retreat"},
    {"downed, last five seconds", "Dovren", [](Duel& d) { d.Downed(); d.UltimateReady(); d.self.aio = true; d.around.clock = 5; }, "retreat"},
    {"downed, foe escape due soon", "Dovren", [](Duel& d) { d.Downed(); d.UltimateReady(); d.self.aio = true; d.foe.tisheng = 7.9f; }, "retreat"},
    {"downed, foe unbreakable", "Dovren", [](Duel& d) { d.Downed(); d.UltimateReady(); d.self.aio = true; d.foe.jingang2 = 1; }, "retreat"},
    {"downed, foe healthy", "Dovren", [](Duel& d) { d.Downed(); d.UltimateReady(); d.self.aio = true; d.foe.healtha = 5001; }, "retreat"},
    {"downed, U skill", "Dovren", [](Duel& d) { d.Downed(); d.Close(2); d.self.aiu = true; d.self.cdu = 0; }, "uji"},
    {"downed, U not allowed", "Dovren", [](Duel& d) { d.Downed(); d.Close(2); d.self.cdu = 0; }, "retreat"},
    {"downed, I skill", "Dovren", [](Duel& d) { d.Downed(); d.Close(3); d.self.aii = true; d.self.cdi = 0; }, "iji"},
    {"downed, attack is not tried", "Dovren", [](Duel& d) { d.Downed(); d.Close(0.5f); }, "retreat"},
    {"downed, this row attacks first", "Gorven", [](Duel& d) { d.Downed(); d.Close(0.5f); }, "attack"},
    // A guarded or invincible foe.
    {"invincible downed foe, scroll", "Dovren", [](Duel& d) { d.Downed(); d.self.iswudi = true; d.Close(1); d.self.mijuancd = 0; }, "scroll"},
    {"armoured foe, summon", "Dovren", [](Duel& d) { d.foe.batib1 = true; d.Close(1); d.self.tonglingcd = 0; }, "summon"},
    {"stealthy foe, paused", "Dovren", [](Duel& d) { d.foe.yinti2 = 1; d.Close(1); d.self.mijuancd = 0; d.self.tonglingcd = 0; d.mt = 1; }, "retreat"},
    {"unbreakable foe, out of reach", "Dovren", [](Duel& d) { d.foe.jingang1 = true; d.self.mijuancd = 0; d.self.cdu = 0; }, "retreat"},
    {"armoured self goes on", "Dovren", [](Duel& d) { d.foe.batib1 = true; d.self.batib2 = 1; d.Close(1); d.self.mijuancd = 0; d.mt = 1; }, "scroll"},
    {"armoured self, guarded foe, cooldowns", "Dovren", [](Duel& d) { d.foe.batib1 = true; d.self.batib2 = 1; }, "retreat"},
    {"armoured self, guarded foe, U ready", "Dovren", [](Duel& d) { d.foe.batib1 = true; d.self.batib2 = 1; d.self.cdu = 0; }, "approach"},
    // The general case.
    {"far beyond the stage", "Dovren", [](Duel& d) { d.Close(5000); }, "attack"},
    {"foe behind", "Dovren", [](Duel& d) { d.self.mx = Player::kBehind; d.around.dx = 1; }, "approach"},
    {"U skill without its switch", "Dovren", [](Duel& d) { d.Close(2); d.self.cdu = 0; }, "uji"},
    {"scroll before I skill", "Dovren", [](Duel& d) { d.Close(1); d.self.mijuancd = 0; d.self.cdi = 0; }, "scroll"},
    {"I skill", "Dovren", [](Duel& d) { d.Close(3); d.self.cdi = 0; }, "iji"},
    {"I skill, held foe far from escape", "Dovren", [](Duel& d) { d.Close(3); d.self.cdi = 0; d.foe.stateInfo.tag = "j"; d.foe.tisheng = 4; }, "approach"},
    {"I skill, held foe near escape", "Dovren", [](Duel& d) { d.Close(3); d.self.cdi = 0; d.foe.stateInfo.tag = "j"; d.foe.tisheng = 3.5f; }, "iji"},
    {"ultimate", "Dovren", [](Duel& d) { d.UltimateReady(); }, "aoyi"},
    {"normal attack", "Dovren", [](Duel& d) { d.Close(0.5f); d.around.attackStep = 2; }, "attack"},
    {"normal attack past the cap", "Dovren", [](Duel& d) { d.Close(0.5f); d.around.attackStep = 3; }, "approach"},
    {"normal attack, higher cap", "Tirsel", [](Duel& d) { d.Close(0.5f); d.around.attackStep = 3; }, "attack"},
    {"normal attack, action lock", "Dovren", [](Duel& d) { d.Close(0.5f); d.self.skill = 0.1f; }, "approach"},
    {"normal attack, escape imminent", "Dovren", [](Duel& d) { d.Close(0.5f); d.foe.stateInfo.tag = "j"; d.foe.tisheng = 0.5f; }, "approach"},
    {"normal attack, escape ready", "Dovren", [](Duel& d) { d.Close(0.5f); d.foe.stateInfo.tag = "j"; d.foe.tisheng = 0; }, "attack"},
    {"follow-up", "Brann", [](Duel& d) { d.self.stateInfo.name = "Attack_c"; }, "attack"},
    {"follow-up, protected foe in the air", "Brann", [](Duel& d) { d.self.stateInfo.name = "Attack_c"; d.foe.velocity_Y = 2; d.foe.isbaohu = 2; }, "attack"},
    {"follow-up, foe in the air", "Brann", [](Duel& d) { d.self.stateInfo.name = "Attack_c"; d.foe.velocity_Y = 2; }, "approach"},
    {"no follow-up in this row", "Dovren", [](Duel& d) { d.self.stateInfo.name = "Attack_c"; }, "approach"},
    // Rows that differ in their gates and finishers.
    {"second U stage", "Brann", [](Duel& d) { d.Close(2); d.self.cdu = 3; d.self.cdu1 = 1; }, "uji"},
    {"second U stage, full points", "Brann", [](Duel& d) { d.Close(2); d.self.cdu = 0; d.self.aoyidian = 4; d.foe.tisheng = 7; }, "approach"},
    {"U only in its second stage", "Grummel", [](Duel& d) { d.Close(2); d.self.cdu = 0; d.self.cdi = 0; }, "approach"},
    {"I only while cooling", "Grummel", [](Duel& d) { d.Close(3); d.self.cdi = 2; }, "iji"},
    {"downed, I only in its second stage", "Grummel", [](Duel& d) { d.Downed(); d.Close(3); d.self.aii = true; d.self.cdi1 = 1; }, "iji"},
    {"second I stage", "Wendor", [](Duel& d) { d.Close(3); d.self.cdi = 3; d.self.cdi1 = 1; }, "iji"},
    {"I, full points", "Ferlin", [](Duel& d) { d.Close(3); d.self.cdi = 0; d.self.aoyidian = 4; d.foe.tisheng = 7; }, "approach"},
    {"ultimate on own I cooldown", "Ferlin", [](Duel& d) { d.UltimateReady(); d.foe.healtha = 20000; d.self.cdi = 5; }, "aoyi"},
    {"ultimate not on own U cooldown", "Ferlin", [](Duel& d) { d.UltimateReady(); d.self.cdu = 5; }, "approach"},
    {"downed, ultimate on own U cooldown", "Ferlin", [](Duel& d) { d.Downed(); d.UltimateReady(); d.self.aio = true; d.self.cdu = 5; d.self.cdi = 9; }, "aoyi"},
    {"ultimate on cooldown", "Perrow", [](Duel& d) { d.UltimateReady(); d.foe.healtha = 20000; d.self.cdu = 4; }, "aoyi"},
    {"ultimate, foe invincible timer", "Tirsel", [](Duel& d) { d.UltimateReady(); d.self.cdu = 4; d.foe.Invincible = 0.1f; d.self.batib1 = true; }, "approach"},
    {"ultimate within the window", "Quorm", [](Duel& d) { d.UltimateReady(); d.self.cdu = 4; d.window = 60; }, "aoyi"},
    {"ultimate outside the window", "Quorm", [](Duel& d) { d.UltimateReady(); d.self.cdu = 4; d.window = 59; }, "approach"},
    {"U ignores armour", "Quorm", [](Duel& d) { d.Close(2); d.self.cdu = 0; d.foe.batib1 = true; d.self.batib1 = true; }, "uji"},
    {"I on the second stage", "Lumeth", [](Duel& d) { d.Close(3); d.self.cdi = 4; d.stage = 1; }, "iji"},
};
// clang-format on

TEST(ComputerOpponent, SituationsLeadToOneAction) {
  for (const Case& c : kCases) {
    // A new Duel for each row keeps cooldowns and flags of one case out of the next.
    Duel duel;
    c.set(duel);
    // The message names the case and the fighter, since a failure inside the loop would otherwise
    // not tell which row broke.
    EXPECT_EQ(duel.Decide(c.fighter), c.expect) << c.what << " (" << c.fighter << ")";
  }
}

// The staged fighter's additions: the combo after the U skill, the armour breaker, the last I stage and the
// turn at chain step 3. `after` is the stage and the turn flag once the call is done.
struct StagedCase {
  const char* what;
  const char* fighter;
  std::function<void(Duel&)> set;
  const char* expect;
  const char* after;  ///< "i=<stage> at=<turned>"
};

// The state name is set beforehand because the recorded U action does not change it, and the combo
// requires it. Traced for Lumeth: U is pressed at distance 2, the combo follows and drops the
// stage from 1 to 0, giving "uji+combo" and "i=0 at=0".
void ComboReady(Duel& d) { d.Close(2), d.self.cdu = 0, d.stage = 1, d.self.stateInfo.name = "Lume_u"; }
// Distance 4 is past the reaches of U (2) and I (3) but within the breaker's 5, so only the
// breaker can press U here. cdi stays at 9, so a case must also clear it or set a stage; without
// either, Lumeth approaches.
void ArmourOnBoth(Duel& d) { d.Close(4), d.self.batib2 = 1, d.foe.batib1 = true, d.self.cdu = 0; }
void LastStage(Duel& d) { d.Close(3), d.stage = 2, d.foe.tisheng = 1.3f; }
void ThirdChainStep(Duel& d) {
  // The step is 2 before the press, still under Dovren's and Lumeth's cap, and 3 after it, which
  // is when the turn is checked. A timer of 1.5 allows the turn, 1.6 does not.
  d.Close(0.5f), d.around.attackStep = 2, d.stepAfterAttack = 3, d.foe.tisheng = 1.5f;
}

// clang-format off
const StagedCase kStagedCases[] = {
    // The combo after the U skill: close, a stage reached, in the U skill's state.
    {"combo after U", "Lumeth", ComboReady, "uji+combo", "i=0 at=0"},
    {"combo after U, enhanced", "Lumeth", [](Duel& d) { ComboReady(d); d.enhanced = true; }, "uji+combo", "i=1 at=0"},
    {"combo after U, foe downed", "Lumeth", [](Duel& d) { ComboReady(d); d.Downed(); d.self.aiu = true; }, "uji+combo", "i=0 at=0"},
    {"combo after U, no stage", "Lumeth", [](Duel& d) { ComboReady(d); d.stage = 0; }, "uji", "i=0 at=0"},
    {"combo after U, other state", "Lumeth", [](Duel& d) { ComboReady(d); d.self.stateInfo.name = "Idle"; }, "uji", "i=1 at=0"},
    {"combo after U, too far", "Lumeth", [](Duel& d) { ComboReady(d); d.self.aiudis = 6; d.Close(5.1f); }, "uji", "i=1 at=0"},
    {"combo after U, at the combo's reach", "Lumeth", [](Duel& d) { ComboReady(d); d.self.aiudis = 6; d.Close(5); }, "uji+combo", "i=0 at=0"},
    {"combo after U, out of I depth", "Lumeth", [](Duel& d) { ComboReady(d); d.self.aiidis2 = 0.2f; d.self.my = 0.25f; }, "uji", "i=1 at=0"},
    {"no combo in this row", "Dovren", ComboReady, "uji", "i=1 at=0"},
    // The armour breaker: both armoured, so the general case runs; first after the far attack.
    {"armour breaker", "Lumeth", [](Duel& d) { ArmourOnBoth(d); d.self.cdi = 0; }, "uji+combo", "i=0 at=0"},
    {"armour breaker on a stage", "Lumeth", [](Duel& d) { ArmourOnBoth(d); d.stage = 1; }, "uji+combo", "i=0 at=0"},
    {"armour breaker, enhanced", "Lumeth", [](Duel& d) { ArmourOnBoth(d); d.stage = 1; d.enhanced = true; }, "uji+combo", "i=1 at=0"},
    {"armour breaker before the scroll", "Lumeth", [](Duel& d) { ArmourOnBoth(d); d.self.cdi = 0; d.Close(1); d.self.mijuancd = 0; }, "uji+combo", "i=0 at=0"},
    {"armour breaker, I cooling, no stage", "Lumeth", ArmourOnBoth, "approach", "i=0 at=0"},
    {"armour breaker, U cooling", "Lumeth", [](Duel& d) { ArmourOnBoth(d); d.self.cdi = 0; d.self.cdu = 1; }, "approach", "i=0 at=0"},
    {"armour breaker, too far", "Lumeth", [](Duel& d) { ArmourOnBoth(d); d.self.cdi = 0; d.Close(5.1f); }, "approach", "i=0 at=0"},
    {"armour breaker, out of I depth", "Lumeth", [](Duel& d) { ArmourOnBoth(d); d.self.cdi = 0; d.self.my = 0.31f; }, "approach", "i=0 at=0"},
    {"armour breaker, foe not armoured", "Lumeth", [](Duel& d) { ArmourOnBoth(d); d.self.cdi = 0; d.foe.batib1 = false; }, "approach", "i=0 at=0"},
    {"no armour breaker against a downed foe", "Lumeth", [](Duel& d) { ArmourOnBoth(d); d.self.cdi = 0; d.Downed(); }, "retreat", "i=0 at=0"},
    {"no armour breaker in this row", "Dovren", [](Duel& d) { ArmourOnBoth(d); d.self.cdi = 0; }, "approach", "i=0 at=0"},
    // The last I stage against a foe about to escape, even with the I skill's switch off.
    {"last stage", "Lumeth", LastStage, "iji", "i=2 at=0"},
    {"last stage, foe downed", "Lumeth", [](Duel& d) { LastStage(d); d.Downed(); }, "iji", "i=2 at=0"},
    {"last stage, escape not near", "Lumeth", [](Duel& d) { LastStage(d); d.foe.tisheng = 1.31f; }, "approach", "i=2 at=0"},
    {"last stage, escape ready", "Lumeth", [](Duel& d) { LastStage(d); d.foe.tisheng = 0; }, "approach", "i=2 at=0"},
    {"last stage, first stage only", "Lumeth", [](Duel& d) { LastStage(d); d.stage = 1; d.self.aii = false; d.Downed(); }, "retreat", "i=1 at=0"},
    {"last stage, out of reach", "Lumeth", [](Duel& d) { LastStage(d); d.Close(3.1f); }, "approach", "i=2 at=0"},
    {"no last stage in this row", "Dovren", LastStage, "approach", "i=2 at=0"},
    // The turn once the normal attack reaches chain step 3.
    {"turn at step 3", "Lumeth", ThirdChainStep, "attack+turn", "i=0 at=1"},
    {"turn already done", "Lumeth", [](Duel& d) { ThirdChainStep(d); d.turned = 1; }, "attack", "i=0 at=1"},
    {"turn, foe's escape not near", "Lumeth", [](Duel& d) { ThirdChainStep(d); d.foe.tisheng = 1.6f; }, "attack", "i=0 at=0"},
    {"turn flag cleared off step 3", "Lumeth", [](Duel& d) { ThirdChainStep(d); d.stepAfterAttack = 2; d.turned = 1; }, "attack", "i=0 at=0"},
    {"no turn in this row", "Dovren", [](Duel& d) { ThirdChainStep(d); d.turned = 1; }, "attack", "i=0 at=1"},
};
// clang-format on

TEST(ComputerOpponent, StagedFighterAdditions) {
  for (const StagedCase& c : kStagedCases) {
    Duel duel;
    c.set(duel);
    EXPECT_EQ(duel.Decide(c.fighter), c.expect) << c.what << " (" << c.fighter << ")";
    // Read after Decide, so it shows the effect of the combo callback and of the write through
    // moves.turned.
    EXPECT_EQ("i=" + std::to_string(duel.stage) + " at=" + std::to_string(duel.turned), c.after)
        << c.what << " (" << c.fighter << ")";
  }
}

// In the enhanced mode the combo keeps the stage, so the next frame may still press the I follow-up.
TEST(ComputerOpponent, EnhancedComboKeepsTheFollowUp) {
  for (const bool enhanced : {false, true}) {
    Duel duel;
    duel.enhanced = enhanced;
    ComboReady(duel);
    EXPECT_EQ(duel.Decide("Lumeth"), "uji+combo");
    // Puts U back on cooldown and leaves its state, so the second decision cannot simply repeat
    // the first.
    duel.self.cdu = 9, duel.self.stateInfo.name = "Idle";
    duel.Close(3);
    EXPECT_EQ(duel.Decide("Lumeth"), enhanced ? "iji" : "approach") << enhanced;
  }
}

TEST(ComputerOpponent, RetreatDependsOnWhereTheFoeStands) {
  Duel duel;
  duel.self.iswudi = true;  // guarded: nothing in reach, so it backs off
  duel.self.up = true;
  duel.self.right = false;
  // up set turns the second axis to 1 while right unset keeps the first at -1; the next check
  // swaps both.
  EXPECT_EQ(duel.Decide("Dovren"), "move -1.000000,1.000000");
  duel.self.up = false;
  duel.self.right = true;
  EXPECT_EQ(duel.Decide("Dovren"), "move 1.000000,-1.000000");
}

TEST(ComputerOpponent, ApproachHeadsForTheFoeInBothAxes) {
  Duel duel;
  // self.mx stays at 10, so no attack is in reach and only the signs of dx and dy decide the
  // direction.
  duel.around.dx = -3, duel.around.dy = 0.4f;
  EXPECT_EQ(duel.Decide("Dovren"), "move -1.000000,1.000000");
}

TEST(ComputerOpponent, ScrollAgainstAGuardedFoePausesTheNextOne) {
  Duel duel;
  duel.foe.batib1 = true;
  duel.Close(1);
  // Both are ready and in reach, so the first answer also shows that the scroll is preferred to
  // the summon.
  duel.self.mijuancd = 0, duel.self.tonglingcd = 0;
  EXPECT_EQ(duel.Decide("Dovren"), "scroll");  // even when the scroll itself refuses, the pause starts
  EXPECT_EQ(duel.mt, kScrollPause);
  // The recorded scroll does not start its own cooldown, so scroll and summon are both still
  // ready; the pause alone makes the fighter back off.
  EXPECT_EQ(duel.Decide("Dovren"), "retreat");
  // Nothing in a Duel counts the pause down, so the test ends it by hand. The scroll is then put
  // on cooldown to let the summon through, which starts the same pause.
  duel.mt = 0;
  duel.self.mijuancd = 5;
  EXPECT_EQ(duel.Decide("Dovren"), "summon");
  EXPECT_EQ(duel.mt, kScrollPause);
  duel.mt = 1;
  duel.foe.batib1 = false;  // no longer guarded: the general case uses the scroll regardless of the pause
  duel.self.mijuancd = 0;
  EXPECT_EQ(duel.Decide("Dovren"), "scroll");
  // Still 1: against an unguarded foe the scroll neither waits for the pause nor restarts it.
  EXPECT_EQ(duel.mt, 1);
}

TEST(ComputerOpponent, TableHoldsSixteenNamedRows) {
  // A set drops repeated names, so the 16 counts distinct fighters and a duplicated row would show
  // up as a smaller number.
  std::set<std::string_view> names;
  for (const OpponentRow& row : OpponentRows()) names.insert(row.fighter);
  EXPECT_EQ(names.size(), 16u);
  // Sixteen different names, each found by lookup, together with the count above pin the table to
  // exactly this list.
  for (const char* name : {"Dovren", "Lumeth", "Lumeth2", "Perrow", "Jorvath", "Tirsel", "Brann", "Zandor",
                           "Wendor", "Cavin", "Grummel", "Quorm", "Halvek", "Selvid", "Gorven", "Ferlin"})
    EXPECT_EQ(OpponentRowOf(name).fighter, name);
  // An unknown name must throw instead of falling back to some row, so a misspelled fighter is
  // noticed.
  EXPECT_THROW(OpponentRowOf("Raskel"), std::out_of_range);
}

// Random situations for every row: the rules that hold whatever the row.
TEST(ComputerOpponent, RandomSituationsKeepTheHardLimits) {
  // The seed is a constant. The draws below share one generator, so adding or moving one shifts
  // the situations of the rounds that follow.
  engine::Random dice(20261229);
  for (int round = 0; round < 4000; ++round) {
    Duel duel;
    Player& s = duel.self;
    Player& f = duel.foe;
    s.mx = dice.Int(0, 8) == 0 ? Player::kBehind : dice.Float(0, 5);
    s.my = dice.Float(0, 0.5f);
    // Keeps the two distances consistent: a foe behind gets a negative offset, a foe in front the
    // same number as mx.
    duel.around.dx = s.mx == Player::kBehind ? -1 : s.mx;
    s.isdao = dice.Int(0, 3) == 0;
    s.iswudi = dice.Int(0, 4) == 0;
    s.aiu = dice.Int(0, 2), s.aii = dice.Int(0, 2), s.aio = dice.Int(0, 2);
    // The first factor is 0 or 1, so about half the cooldowns are exactly 0. Float alone would
    // hardly ever hit 0, and ready skills would go almost untested.
    s.cdu = dice.Int(0, 2) * dice.Float(0, 9), s.cdi = dice.Int(0, 2) * dice.Float(0, 9);
    s.cdu1 = dice.Int(0, 2) * 1.0f, s.cdi1 = dice.Int(0, 2) * 1.0f;
    s.mijuancd = dice.Int(0, 2) * 5.0f, s.tonglingcd = dice.Int(0, 2) * 5.0f;
    s.skill = dice.Int(0, 3) == 0 ? 0.2f : 0;
    // Gives 0 to 4 points, so the ultimate's requirement of 4 is met in about one round of five.
    s.aoyidian = dice.Int(0, 5);
    s.batib2 = dice.Int(0, 4) == 0;
    if (dice.Int(0, 4) == 0) s.stateInfo = {.name = "Hurt", .tag = "j"};
    if (dice.Int(0, 4) == 0) f.stateInfo = {.name = "Hurt", .tag = "j"};
    f.tisheng = dice.Float(0, 15);
    f.healtha = dice.Float(0, 20000);
    f.batib1 = dice.Int(0, 5) == 0, f.jingang2 = dice.Int(0, 5) == 0, f.yinti2 = dice.Int(0, 5) == 0;
    duel.around.clock = dice.Float(0, 99);
    duel.around.attackStep = dice.Int(0, 5);
    duel.around.scrollSweep = dice.Int(0, 2);
    duel.window = dice.Float(0, 99);
    duel.stage = dice.Int(0, 3);
    // Draws 0 to 4 and never -1, so in these rounds the step after an attack is independent of the
    // one before it.
    duel.stepAfterAttack = dice.Int(0, 5);
    // Only the name changes. A fighter hurt above keeps the tag "j", so the hurt rule below still
    // applies to it.
    if (dice.Int(0, 4) == 0) s.stateInfo.name = "Lume_u";
    // The upper bound of Int is exclusive: 16 rows have the indices 0 to 15, and 16 would read
    // past the end.
    const OpponentRow& row = OpponentRows()[dice.Int(0, 16)];
    const std::string done = duel.Decide(std::string(row.fighter));
    const std::string where = std::string(row.fighter) + " round " + std::to_string(round);
    // The recorded actions leave stateInfo alone, so after the call it still describes the
    // situation that was decided.
    if (s.stateInfo.IsTag("j")) {
      EXPECT_TRUE(done == "escape" || done == "nothing") << where;
    }
    // These limits hold for whichever row was drawn, even where a row presses the ultimate for
    // reasons other than the foe's low health.
    if (done == "aoyi") {
      EXPECT_GE(s.aoyidian, 4) << where;
      EXPECT_GT(duel.around.clock, 5) << where;
      EXPECT_GE(f.tisheng, 8) << where;
      EXPECT_FALSE(f.Jingang()) << where;
    }
    // Only these two follow-ups exist; another pair would mean that one decision pressed two
    // separate actions.
    if (done.find('+') != std::string::npos) {
      EXPECT_TRUE(done == "uji+combo" || done == "attack+turn") << where << ": " << done;
    }
    // A summon is chosen only against a guarded foe, and that branch starts the pause as it
    // presses.
    if (done == "summon") {
      EXPECT_EQ(duel.mt, kScrollPause) << where;
    }
    // kBehind takes the place of a distance, so a reach check that read it as a small number would
    // press an action at a foe behind the fighter. Hurt fighters are left out because their own
    // rule is checked above.
    if (s.mx == Player::kBehind && !s.stateInfo.IsTag("j")) {
      EXPECT_TRUE(done != "uji" && done != "iji" && done != "aoyi" && done != "attack" && done != "scroll" &&
                  done != "summon")
          << where << ": " << done;
    }
  }
}

}  // namespace
}  // namespace game
