#include "fighters/lumeth3/lumeth3.h"

#include <algorithm>
#include <array>

#include "battle/battle_system.h"
#include "battle/constants.h"
#include "engine/physics.h"
#include "fighters/shared/template.h"

namespace game {
namespace {

constexpr std::array<const char*, 5> kChain = {"Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_e"};
// Triggers of the set that a new chain clears.
constexpr std::array<const char*, 4> kChainClears = {"i2", "i3", "u1", "a"};
constexpr float kDashTime = 2;      // the pounce's depth dash, seconds
constexpr float kDashSpeed = 2.2f;  // its speed up or down the stage

// Lands the fighter's root on a point of its own; nothing without one.
void LandOn(Player& fighter, const engine::Ref<engine::Object>& point) {
  const engine::Object* to = point.TryGet();
  if (!to || !fighter.rig) return;
  const engine::Vec3 at = to->WorldPosition();
  fighter.rig->MovePosition({at.x, at.y});
}

}  // namespace

void Lumeth3::Describe(engine::Schema<Lumeth3>& schema) {
  schema.Extends<Player>()
      .Field("isa", &Lumeth3::isa)
      .Field("isa1", &Lumeth3::isa1)
      .Field("isa2", &Lumeth3::isa2)
      .Field("a5", &Lumeth3::a5)
      .Field("i", &Lumeth3::i)
      .Field("i2", &Lumeth3::i2)
      .Field("iw", &Lumeth3::iw)
      .Field("iw2", &Lumeth3::iw2)
      .Handler("A5", &Lumeth3::A5)
      .Handler("A51", &Lumeth3::A51)
      .Handler("I1", &Lumeth3::I1)
      .Handler("I2", &Lumeth3::I2)
      .Handler("I3", &Lumeth3::I3)
      .Handler("I4", &Lumeth3::I4);
}

void Lumeth3::Tick() {
  Player::Tick();
  KeepHitboxSides(*this);
  ResetChain(*this, kChain);
  if (ai) return;  // no computer opponent: it stands idle
  ReadKeys(*this, {{ActionKey::J, [this] { HandleAttack(); }},
                   {ActionKey::I, [this] { Iji(); }},
                   {ActionKey::T, nullptr, 1},
                   {ActionKey::E, nullptr},
                   {ActionKey::Q, nullptr}});
}

// Every accepted press goes on at once: the clips decide, through the flags, when a press is accepted.
void Lumeth3::HandleAttack() {
  if (system->inf->gamemode == modes::kRageArena || skill != 0) return;
  const auto& state = stateInfo;
  const auto step = [this](int next, float turn) {
    hitCount = next;
    GoToNextAttackAction(turn);
  };
  if ((state.IsName("Idle") || state.IsName("Run")) && hitCount == 0) {
    for (const char* trigger : kChainClears) anim->ResetTrigger(trigger);
    step(1, 0);
  } else if (state.IsName("Attack_a") && hitCount == 1 && isa1) {
    step(4, 0);
  } else if (state.IsName("Attack_a") && hitCount == 1 && isa) {
    step(2, 0);
  } else if (state.IsName("Attack_b") && hitCount == 2 && isa) {
    step(3, 0);
  } else if (state.IsName("Attack_c") && hitCount == 3 && isa) {
    step(4, 1);  // the spin turns the fighter about
  } else if (isa2) {
    hitCount = 5;
    skill = 0.1f;
    GoToNextAttackAction(0);
  }
}

void Lumeth3::Iji() {
  if (skill == 0 && cdi == 0 && Useskill()) {
    anim->SetTrigger("i");
  } else if (isa2 && cdi == 0) {
    anim->SetTrigger("i1");  // the second bite needs no free stance
  } else {
    return;
  }
  skill = 0.1f;
  yinti2 = std::max(yinti2, 0.1f);
  cdi = icd;
}

void Lumeth3::A5() { SpawnWithSide(*this, a5.TryGet()); }

void Lumeth3::A51() { SteerDepthDash(*this, kDashTime, kDashSpeed); }

void Lumeth3::I1() { LandOn(*this, iw); }
void Lumeth3::I2() { SpawnWithSide(*this, i.TryGet()); }
void Lumeth3::I3() { LandOn(*this, iw2); }
void Lumeth3::I4() { SpawnWithSide(*this, i2.TryGet()); }

}  // namespace game
