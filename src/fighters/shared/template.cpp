/*
 * Supplies the steps that a fighter's frame function calls in turn: set the hitbox sides, reset
 * the chain, let the computer act, then read keys and start actions. The functions keep no state
 * of their own and work on the fighter's fields. `skill` is the lock among them: the starters
 * refuse while it is not 0, and a skill or ultimate that starts sets it to 0.1.
 */
#include "fighters/shared/template.h"

#include <algorithm>

#include "battle/attack.h"
#include "battle/battle_system.h"
#include "battle/constants.h"

namespace game {

void KeepHitboxSides(Player& fighter) {
  engine::Object& body = fighter.object();
  for (std::size_t c = 0; c < body.ChildCount(); ++c)
    if (auto* attack = body.Child(c)->Get<lr>()) attack->lra = fighter.lra;
}

// A chain state at normalized time 0.9 keeps the count; at 1.1, or in "Run", the count falls to 0,
// which ChainStep needs before it can start step 1 again.
void ResetChain(Player& fighter, std::span<const char* const> chain_states) {
  const auto& state = fighter.stateInfo;
  const bool in_chain = std::any_of(chain_states.begin(), chain_states.end(),
                                    [&](const char* name) { return state.IsName(name); });
  if (in_chain && state.normalized_time <= 1) return;
  fighter.hitCount = 0;
  fighter.anim->SetInteger("Attack", 0);
}

void ChainStep(Player& fighter, std::span<const ChainWindow> windows) {
  if (fighter.system->inf->gamemode == modes::kRageArena || fighter.skill != 0) return;
  const auto& state = fighter.stateInfo;
  if ((state.IsName("Idle") || state.IsName("Run")) && fighter.hitCount == 0) {
    fighter.hitCount = 1;
    fighter.GoToNextAttackAction(0);
    return;
  }
  // The first entry that matches both state and step decides, even when the press falls outside
  // its bounds. With bounds 0.5 and 0.8 for step 1, a press at 0.6 makes `hitCount` 2 and one at
  // 0.8 does nothing. A second press in the same state no longer matches that entry, so it cannot
  // skip a step.
  for (const ChainWindow& window : windows) {
    if (!state.IsName(window.state) || fighter.hitCount != window.step) continue;
    if (state.normalized_time > window.lo && state.normalized_time < window.hi)
      fighter.hitCount = window.step + 1;
    return;
  }
}

// The cooldown has to be exactly 0, so whatever counts it down must stop at 0 and not pass below
// it.
bool StartSkill(Player& fighter, const char* trigger, float& cooldown, float length) {
  if (fighter.skill != 0 || cooldown != 0 || !fighter.Useskill()) return false;
  fighter.anim->SetTrigger(trigger);
  fighter.skill = 0.1f;
  fighter.yinti2 = std::max(fighter.yinti2, 0.1f);
  cooldown = length;
  return true;
}

bool StartUltimate(Player& fighter, const Ultimate& ultimate) {
  if (fighter.skill != 0 || !fighter.Useskill()) return false;
  system& battle = *fighter.system;
  battle.Aoyi(fighter.lra, ultimate.cost);
  fighter.anim->SetTrigger(ultimate.trigger);
  fighter.skill = 0.1f;
  fighter.Unscale();
  fighter.jingang2 = std::max(fighter.jingang2, 0.1f);
  battle.TimeStop(ultimate.stop, ultimate.stop_type, 0);
  if (ultimate.guard && fighter.御 && battle.御) {
    engine::Object& body = fighter.object();
    engine::Object* guard =
        fighter.world().Spawn(*battle.御.Get(), body.WorldPosition(), body.WorldRotation(), &body);
    if (auto* link = guard->Get<Mjlr>()) link->pl = &fighter;
  }
  return true;
}

engine::Object* SpawnWithSide(Player& fighter, const engine::Template* source, bool follow) {
  return SpawnWithSide(fighter, source, follow ? &fighter.object() : nullptr);
}

// Place and rotation come from the fighter's root even when a parent is given. The side goes to an
// lr on the spawned object itself, not to one on its children.
engine::Object* SpawnWithSide(Player& fighter, const engine::Template* source, engine::Object* parent) {
  if (!source || !fighter.parentTrans) return nullptr;
  engine::Object& root = *fighter.parentTrans;
  engine::Object* spawned =
      fighter.world().Spawn(*source, root.WorldPosition(), root.WorldRotation(), parent);
  if (auto* attack = spawned->Get<lr>()) attack->lra = fighter.lra;
  return spawned;
}

void SteerDepthDash(Player& fighter, float time, float speed, float threshold) {
  if (fighter.ai) return;
  const float stick = fighter.system->InputMoveY(fighter.lra);
  if (stick >= threshold) {
    fighter.ReadyToDash4(time, speed);
  } else if (stick <= -threshold) {
    fighter.ReadyToDash4(time, -speed);
  }
}

void EndWithState(Player& fighter, engine::Ref<engine::Object>& live, const char* state) {
  if (!live || fighter.stateInfo.IsName(state)) return;
  fighter.world().Destroy(live.TryGet());
  live.Reset();
}

bool ComputerTurn(Player& fighter, const std::function<void()>& think) {
  if (!fighter.ai) return false;
  if (system::stop != results::kRunning || system::timestop != 0) return true;
  think();
  return fighter.ai;
}

void ReadKeys(Player& fighter, std::initializer_list<KeyAction> order) {
  system& battle = *fighter.system;
  const bool side = fighter.lra;
  for (const KeyAction& action : order) {
    switch (action.key) {
      case ActionKey::J:
        if (battle.InputJ(side)) action.act();
        break;
      case ActionKey::U:
        if (battle.InputU(side)) action.act();
        break;
      case ActionKey::I:
        if (battle.InputI(side)) action.act();
        break;
      case ActionKey::O:
        if (battle.InputO(side, action.cost)) action.act();
        break;
      case ActionKey::T:
        if (battle.InputT(side, action.cost) && !fighter.ai) fighter.Tisheng();
        break;
      case ActionKey::E:
        if (battle.InputE(side) && !fighter.ai) fighter.Mijuan();
        break;
      case ActionKey::Q:
        if (battle.InputQ(side) && !fighter.ai) fighter.Tongling();
        break;
    }
  }
}

}  // namespace game
