#include "fighters/computer_opponent.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace game {
namespace {

constexpr float kEscapeReach = 5;        // the escape is tried only with the foe this close in x
constexpr int kFullPoints = 4;           // ultimate points needed for the ultimate
constexpr float kLastSeconds = 5;        // no ultimate in the round's last seconds
constexpr float kFoeEscapeFresh = 8;     // the foe's escape cooldown must still be this long
constexpr float kFinisherCooldown = 5;   // own cooldown at most this for the cooldown finisher
constexpr float kIAllowedEscape = 3.5f;  // a held foe may still be I-skilled when its escape is this near
constexpr float kEscapeImminent = 0.5f;  // a held foe about to escape is not pressed with J
constexpr float kFarMin = 1000, kFarMax = 10000;  // a distance far beyond the stage
constexpr float kComboReach = 5;                  // the combo is started only with the foe this close
constexpr float kLastStageEscape = 1.3f;  // the last I stage goes to a held foe whose escape is this near
constexpr float kTurnEscape = 1.5f;       // the turn at the chain step, with the foe's escape this near

using F = Finisher;
using U = UGate;
using I = IGate;

const std::array<OpponentRow, 16> kRows{{
    {"Dovren", F::kHealth, F::kHealth},
    {"Lumeth2", F::kHealth, F::kHealth},
    {"Zandor", F::kHealth, F::kHealth},
    {"Halvek", F::kHealth, F::kHealth},
    {"Jorvath", F::kHealth, F::kHealth},
    {"Gorven", F::kHealth, F::kHealth, U::kDefault, I::kDefault, 2, false, true},
    {"Tirsel", F::kCooldownNotInvincible, F::kCooldownNotInvincible, U::kDefault, I::kDefault, 3},
    {"Brann", F::kCooldownNotInvincible, F::kCooldownNotInvincible, U::kSecondStage, I::kDefault, 2, true},
    {"Perrow", F::kCooldown, F::kCooldown, U::kSecondStage},
    {"Cavin", F::kCooldown, F::kCooldown, U::kSecondStage, I::kDefault, 2, true},
    {"Wendor", F::kCooldown, F::kCooldown, U::kDefault, I::kSecondStage, 2, true},
    {"Selvid", F::kCooldown, F::kCooldown, U::kDefault, I::kSecondStage},
    {"Quorm", F::kCooldownHealthInWindow, F::kCooldownHealthInWindow, U::kSecondStageIgnoreArmour},
    {"Grummel", F::kCooldown, F::kCooldown, U::kSecondOnly, I::kSecondOnly},
    {"Ferlin", F::kCooldown, F::kOwnICooldown, U::kDefault, I::kDefaultPointsNotFull, 2, true},
    {"Lumeth",
     F::kCooldownNotInvincible,
     F::kCooldownNotInvincible,
     U::kDefaultPointsNotFull,
     I::kStaged,
     2,
     true,
     false,
     {.comboFrom = "Lume_u", .armourBreaker = true, .thirdStage = true, .turnStep = 3}},
}};

/// One call of the rule list: the two fighters, what is around them, and the row.
class Rules {
 public:
  Rules(Player& self, const Player& foe, const Surroundings& around, const OpponentRow& row,
        const OpponentMoves& moves, float& mt)
      : self_(self), foe_(foe), at_(around), row_(row), moves_(moves), mt_(mt) {}

  void Run() {
    if (self_.stateInfo.IsTag("j")) return TryEscape();
    if (self_.isdao && !self_.iswudi) return AgainstDowned();
    if ((FoeGuarded() || self_.iswudi) && !self_.Bati()) return AgainstGuarded();
    General();
  }

 private:
  // ---- terms
  bool FoeGuarded() const { return foe_.Jingang() || foe_.Yinti() || foe_.Bati(); }
  bool FoeHeld() const { return foe_.stateInfo.IsTag("j"); }
  bool IAllowed() const { return !FoeHeld() || foe_.tisheng <= kIAllowedEscape; }
  bool EscapeImminent() const { return FoeHeld() && foe_.tisheng > 0 && foe_.tisheng <= kEscapeImminent; }
  bool PointsFull() const { return self_.aoyidian == kFullPoints; }
  bool Within(float x, float y) const { return self_.mx <= x && self_.my <= y; }

  bool Finishes(Finisher finisher) const {
    const bool health = foe_.healtha <= self_.aydamage;
    const bool cooldown = self_.cdu <= kFinisherCooldown;
    switch (finisher) {
      case F::kHealth:
        return health;
      case F::kCooldown:
        return cooldown;
      case F::kCooldownNotInvincible:
        return cooldown && foe_.Invincible == 0;
      case F::kCooldownHealthInWindow:
        return cooldown && health && moves_.window && at_.clock <= moves_.window();
      case F::kOwnICooldown:
        return self_.cdi <= kFinisherCooldown;
    }
    return false;
  }

  bool UOpen() const {
    const bool armoured = foe_.Bati();
    const bool second = self_.cdu == 0 || self_.cdu1 != 0;
    switch (row_.uGate) {
      case U::kDefault:
        return self_.cdu == 0 && !armoured;
      case U::kSecondStage:
        return second && !PointsFull() && !armoured;
      case U::kSecondStageIgnoreArmour:
        return second;
      case U::kSecondOnly:
        return self_.cdu1 > 0 && !armoured;
      case U::kDefaultPointsNotFull:
        return self_.cdu == 0 && !armoured && !PointsFull();
    }
    return false;
  }

  bool IOpen(bool downed) const {
    const bool armoured = foe_.Bati();
    switch (row_.iGate) {
      case I::kDefault:
        return self_.cdi == 0 && !armoured;
      case I::kSecondStage:
        return (self_.cdi == 0 || self_.cdi1 != 0) && !armoured;
      case I::kSecondOnly:
        return (downed ? self_.cdi1 > 0 : self_.cdi > 0) && !armoured;
      case I::kDefaultPointsNotFull:
        return self_.cdi == 0 && !armoured && !PointsFull();
      case I::kStaged:
        return (self_.cdi == 0 || (moves_.stage && moves_.stage() == 1)) && !armoured;
    }
    return false;
  }

  bool UltimateReady(Finisher finisher) const {
    return Within(self_.aiodis, self_.aiodis2) && self_.aoyidian >= kFullPoints && at_.clock > kLastSeconds &&
           foe_.tisheng >= kFoeEscapeFresh && !foe_.Jingang() && Finishes(finisher);
  }

  bool NormalAttackOpen() const {
    return Within(self_.aix, self_.aiy) && self_.skill == 0 && !EscapeImminent() &&
           at_.attackStep <= row_.attackCap;
  }

  int Stage() const { return moves_.stage ? moves_.stage() : 0; }

  bool LastStageOpen() const {
    return row_.combo.thirdStage && Within(self_.aiidis, self_.aiidis2) && Stage() == 2 && foe_.tisheng > 0 &&
           foe_.tisheng <= kLastStageEscape;
  }

  bool ArmourBreakerOpen() const {
    return row_.combo.armourBreaker && self_.mx <= kComboReach && foe_.Bati() && self_.my <= self_.aiidis2 &&
           (self_.cdi == 0 || Stage() != 0) && self_.cdu == 0;
  }

  bool ScrollInReach() const { return Within(at_.scrollX, at_.scrollY) && self_.mijuancd == 0; }

  // ---- movements
  void Retreat() {
    self_.movey = self_.up ? 1.0f : -1.0f;
    self_.movex = self_.right ? 1.0f : -1.0f;
    moves_.move();
  }

  void Approach() {
    if (at_.dx != 0) self_.movex = at_.dx > 0 ? 1.0f : -1.0f;
    if (at_.dy != 0) self_.movey = at_.dy > 0 ? 1.0f : -1.0f;
    moves_.move();
  }

  void StartCombo() {
    if (moves_.combo) moves_.combo();
  }

  // ---- actions with their follow-ups
  /// The U skill; a row with the combo rules then leads a close foe into the combo from the U skill's state.
  void USkill() {
    moves_.uji();
    const ComboRules& combo = row_.combo;
    if (!combo.comboFrom.empty() && self_.mx <= kComboReach && self_.my <= self_.aiidis2 && Stage() != 0 &&
        self_.stateInfo.IsName(std::string(combo.comboFrom)))
      StartCombo();
  }

  /// The normal attack; a row with a turn step then turns around once at that step of the chain.
  void NormalAttack() {
    moves_.attack();
    const int turnStep = row_.combo.turnStep;
    if (turnStep == 0 || !moves_.turned) return;
    const int step = moves_.attackStep ? moves_.attackStep() : at_.attackStep;
    int& turned = *moves_.turned;
    if (step != turnStep) {
      turned = 0;
    } else if (turned == 0 && foe_.tisheng <= kTurnEscape) {
      turned = 1;
      if (moves_.turn) moves_.turn();
    }
  }

  // ---- the steps
  void TryEscape() {
    if (self_.Invincible == 0 && !FoeHeld() && std::fabs(at_.dx) <= kEscapeReach && !self_.iswudi)
      moves_.escape();
  }

  void AgainstDowned() {
    if (at_.scrollSweep && ScrollInReach()) return moves_.scroll();
    if (self_.aio && UltimateReady(row_.finisherDown)) return moves_.aoyi();
    if (self_.aiu && Within(self_.aiudis, self_.aiudis2) && UOpen()) return USkill();
    if (self_.aii && Within(self_.aiidis, self_.aiidis2) && IOpen(true) && IAllowed()) return moves_.iji();
    if (LastStageOpen()) return moves_.iji();
    if (row_.attackBeforeRetreat && NormalAttackOpen()) return moves_.attack();
    Retreat();
  }

  void AgainstGuarded() {
    if (ScrollInReach() && mt_ == 0) {
      moves_.scroll();
      mt_ = kScrollPause;
    } else if (Within(at_.summonX, at_.summonY) && self_.tonglingcd == 0 && mt_ == 0) {
      moves_.summon();
      mt_ = kScrollPause;
    } else {
      Retreat();
    }
  }

  void General() {
    if (self_.mx > kFarMin && self_.mx < kFarMax) return moves_.attack();
    if (ArmourBreakerOpen()) {
      moves_.uji();
      return StartCombo();
    }
    if (Within(self_.aiudis, self_.aiudis2) && UOpen()) return USkill();
    if (ScrollInReach()) return moves_.scroll();
    if (Within(self_.aiidis, self_.aiidis2) && IOpen(false) && IAllowed()) return moves_.iji();
    if (LastStageOpen()) return moves_.iji();
    if (UltimateReady(row_.finisherStanding)) return moves_.aoyi();
    if (NormalAttackOpen()) return NormalAttack();
    if (row_.followUp && self_.skill == 0 && self_.stateInfo.IsName("Attack_c") &&
        (foe_.velocity_Y == 0 || foe_.isbaohu == 2))
      return moves_.attack();
    const bool pressing = self_.stateInfo.IsName("Zuhe1") || self_.stateInfo.IsName("Lume_i");
    if (!FoeGuarded() || self_.cdu == 0 || self_.cdi == 0 || pressing) return Approach();
    Retreat();
  }

  Player& self_;
  const Player& foe_;
  const Surroundings& at_;
  const OpponentRow& row_;
  const OpponentMoves& moves_;
  float& mt_;
};

}  // namespace

const OpponentRow& OpponentRowOf(std::string_view fighter) {
  for (const OpponentRow& row : kRows)
    if (row.fighter == fighter) return row;
  throw std::out_of_range("no computer opponent row for " + std::string(fighter));
}

std::span<const OpponentRow> OpponentRows() { return kRows; }

OpponentMoves MovesOf(Player& self, std::function<void()> attack, std::function<void()> uji,
                      std::function<void()> iji, std::function<void()> aoyi) {
  OpponentMoves moves;
  moves.attack = std::move(attack);
  moves.uji = std::move(uji);
  moves.iji = std::move(iji);
  moves.aoyi = std::move(aoyi);
  moves.escape = [&self] { self.Tisheng(); };
  moves.scroll = [&self] { self.Mijuan(); };
  moves.summon = [&self] { self.Tongling(); };
  moves.move = [&self] { self.Move(); };
  moves.turn = [&self] {
    float& facing = self.parentTrans->transform.rotation.y;
    facing = std::fabs(facing) <= 1 ? 180.0f : 0.0f;
  };
  moves.attackStep = [&self] { return self.anim ? self.anim->GetInteger("Attack") : 0; };
  return moves;
}

void DecideComputerMove(Player& self, const Player& foe, const Surroundings& around, const OpponentRow& row,
                        const OpponentMoves& moves, float& mt) {
  Rules(self, foe, around, row, moves, mt).Run();
}

void RunComputerOpponent(Player& self, const OpponentRow& row, const OpponentMoves& moves, float& mt) {
  if (!self.otherplayer || !self.othertrans || !self.parentTrans) return;
  Surroundings around;
  const engine::Vec3 own = self.parentTrans->WorldPosition();
  const engine::Vec3 foe = self.othertrans->WorldPosition();
  around.dx = foe.x - own.x;
  around.dy = foe.y - own.y;
  if (self.system) around.clock = self.system->tim;
  if (self.anim) around.attackStep = self.anim->GetInteger("Attack");
  if (const MijuanInformation* scroll = self.mijuan.TryGet()) {
    around.scrollX = scroll->x, around.scrollY = scroll->y, around.scrollSweep = scroll->sweep;
  } else {
    around.scrollX = around.scrollY = -Player::kBehind;  // no scroll: never in reach
  }
  if (const TonglingInformation* summon = self.tongling.TryGet()) {
    around.summonX = summon->x, around.summonY = summon->y;
  } else {
    around.summonX = around.summonY = -Player::kBehind;
  }
  DecideComputerMove(self, *self.otherplayer, around, row, moves, mt);
}

}  // namespace game
