/*
 * Keeps the states that sit on a fighter, which each finds through FighterAbove in Prepare. The
 * freeze and the frog curse press on the fighter every Tick and release it in Teardown. The two
 * marks change nothing on the fighter: they watch a timer kept elsewhere, the fighter's
 * vulnerability or its side's rage, and remove themselves when it runs out.
 */
#include "items/victim_states.h"

#include <algorithm>

#include "battle/battle_system.h"
#include "battle/player.h"
#include "engine/world.h"
#include "items/fighter_above.h"
#include "items/star_rule.h"

namespace game {

namespace {

/// A fighter that is staying in the scene (not going with its round or its body).
Player* Staying(const engine::Ref<Player>& ref) {
  // A fighter due for destruction counts as absent, so the Teardowns below neither launch it nor
  // restore its animations.
  Player* fighter = ref.TryGet();
  return fighter && !fighter->object().PendingDestroy() ? fighter : nullptr;
}

/// Freeze seconds: outside ranked play and for a frozen left fighter fixed, else by the caster's stars.
constexpr StarTable kFreezeTable{
    .not_ranked = 1.6f, .right_side = 1.9f, .by_star = {1.5f, 1.6f, 1.7f, 1.8f, 1.9f}};

}  // namespace

// ------------------------------------------------------------------------------------------ freeze

void 冻雪1::Describe(engine::Schema<冻雪1>& schema) {
  schema.Field("t", &冻雪1::t)
      .Field("t1", &冻雪1::t1)
      .Field("s", &冻雪1::s)
      .Field("pl", &冻雪1::pl)
      .Field("s1", &冻雪1::s1)
      .Field("h", &冻雪1::h)
      .Field("m1", &冻雪1::m1);
}

void 冻雪1::Prepare() {
  t1 = 0;
  pl = FighterAbove(*this);
  if (!pl) {
    world().Destroy(&object());
    return;
  }
  s1 = pl->sprite;
  // The frozen fighter's side picks the column: a frozen left fighter was frozen by the computer.
  if (pl->system && pl->system->inf) t = StarValue(kFreezeTable, t, m1, *pl->system->inf, !pl->lra);
}

void 冻雪1::Tick() {
  Player* fighter = pl.TryGet();
  if (!fighter) return;
  const float dt = FrameTime();
  // `t1` is both clock and flag. It counts up from 0 until it passes kSettle, then takes
  // kRecorded, which has to be negative: that stops this branch and switches on the `broken` test
  // below.
  if (t1 >= 0) {
    t1 += dt;
    if (t1 > kSettle) {
      // Health is noted only after the settling time, so changes before that, such as late damage
      // from the freezing attack, do not break the ice.
      h = fighter->healtha;
      t1 = kRecorded;
    }
  }
  // The hold is written anew each frame with short times, so it lapses soon after this object
  // stops renewing it.
  fighter->zhua = &object();
  fighter->jianga = 0.3f;
  fighter->zhuaa = 1;
  fighter->jianzhen = dt * 5;
  if (auto* overlay = s.TryGet(); overlay && s1) overlay->SetSprite(s1->sprite());
  t -= dt;
  // Any difference counts, a heal as much as a loss: with 2000 recorded, both 1900 and 2100 end
  // the freeze.
  const bool broken = t1 < 0 && h != fighter->healtha;
  if (t <= 0 || broken) world().Destroy(&object());
}

void 冻雪1::Teardown() {
  if (Player* fighter = Staying(pl)) fighter->ReadyJump(0.8f, 3, nullptr);
}

// ------------------------------------------------------------------------------------------ frog curse

void 蛙变::Describe(engine::Schema<蛙变>& schema) {
  schema.Field("tim", &蛙变::tim)
      .Field("y", &蛙变::y)
      .Field("wb", &蛙变::wb)
      .Field("pla", &蛙变::pla)
      .Field("pl", &蛙变::pl)
      .Field("issame", &蛙变::issame);
}

void 蛙变::Prepare() {
  pl = FighterAbove(*this);
  engine::Animator* animator = pl ? pl->anim.TryGet() : nullptr;
  if (!animator) {
    issame = true;  // nothing to curse and nothing to restore
    world().Destroy(&object());
    return;
  }
  pla = animator->set;
  // The fighter already wears the frog set, so `pla` is no set to go back to. `issame` makes
  // Teardown skip the restore and the launch, leaving the first curse running undisturbed.
  if (pla == wb) {
    issame = true;  // the curse does not stack
    world().Destroy(&object());
    return;
  }
  animator->SwapSet(wb);
  // Super armour is dropped once, at the start; a 霸体 effect on this fighter sees the zero in its
  // own Tick and ends.
  pl->batib2 = 0;
}

void 蛙变::Tick() {
  Player* fighter = pl.TryGet();
  if (!fighter || issame) return;
  const float dt = FrameTime();
  tim -= dt;
  // Running out of time is not enough: while the fighter is grabbed or invincible the curse waits,
  // `tim` goes on below zero, and the slow and vulnerability are still renewed.
  if (tim < 0 && !fighter->zhua && fighter->Invincible <= 0 && fighter->Invincible2 <= 0) {
    world().Destroy(&object());
    return;
  }
  // The top-up follows the frame time, so both effects fade shortly after the curse, and `max`
  // leaves a longer time from another source standing.
  fighter->jiansu = std::max(fighter->jiansu, dt * kHoldFactor);
  fighter->adddamagetime = std::max(fighter->adddamagetime, dt * kHoldFactor);
}

void 蛙变::Teardown() {
  if (issame) return;
  Player* fighter = Staying(pl);
  if (!fighter) return;
  // The old set goes back before the launch, so the jump starts with the fighter's own animations.
  // A fighter in the air is restored but not launched.
  if (auto* animator = fighter->anim.TryGet()) animator->SwapSet(pla);
  if (fighter->Grounded()) fighter->ReadyJump(0.8f, 3, nullptr);
  if (y) world().Spawn(*y.Get(), fighter->object().WorldPosition(), object().WorldRotation());
}

// ------------------------------------------------------------------------------------------ marks

void 豪炎矢1::Describe(engine::Schema<豪炎矢1>& schema) { schema.Field("p", &豪炎矢1::p); }

void 豪炎矢1::Prepare() { p = FighterAbove(*this); }

// The timer belongs to the fighter, so the mark stays through vulnerability from any source, not
// just the hit that left it.
void 豪炎矢1::Tick() {
  Player* fighter = p.TryGet();
  if (!fighter || fighter->adddamagetime <= 0) world().Destroy(&object());
}

void 鲨鱼1::Describe(engine::Schema<鲨鱼1>& schema) { schema.Field("p", &鲨鱼1::p); }

void 鲨鱼1::Prepare() { p = FighterAbove(*this); }

void 鲨鱼1::Tick() {
  Player* fighter = p.TryGet();
  const game::system* battle = fighter ? fighter->system.TryGet() : nullptr;
  // `battle` is null whenever `fighter` is, so the first test also guards the read of
  // `fighter->lra`. The timer is that of the marked fighter's own side.
  if (!battle || (fighter->lra ? battle->r怒 : battle->l怒) <= 0) world().Destroy(&object());
}

}  // namespace game
