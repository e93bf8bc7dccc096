/*
 * Gives a fighter or its side lasting bonuses and limits, through behaviours that sit under the
 * fighter's body. Most look the fighter up once in Prepare and keep a reference; those that act
 * over time resolve it again every frame, so they go idle when the fighter is gone. The periodic
 * ones share PeriodStep as their clock, each with its own counter, so several copies run
 * independently. The one-shot ones destroy their own object at the end of Prepare.
 */
#include "items/passives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "battle/attack.h"
#include "battle/battle_system.h"
#include "battle/fields.h"
#include "battle/player.h"
#include "engine/world.h"
#include "items/fighter_above.h"

namespace game {

namespace {

/// The body names of the fighters who travel through space and can take a replacement scroll.
constexpr std::array<std::string_view, 3> kSpaceTravellers{"Zandor", "Raskel", "Raskel2"};

/// Cooldown lengths after the 6 % cut, whole seconds rounded toward zero. A length under a second is left
/// as it is: rounding would make it 0, and a fighter whose charges are worth a multiple of his cooldown
/// divides by it.
float ShortenedCooldown(float length) { return length < 1 ? length : std::trunc(length * 0.94f); }

}  // namespace

// With a period of 1 and steps of 0.25, four calls count up to 1 and return false; the fifth
// returns true and resets. Any overshoot is dropped: steps of 0.4 reach 1.2 and restart at 0, not
// 0.2. A period of 0 fires on every call.
bool PeriodStep(float& counted, float period, float dt) {
  if (counted < period) {
    counted += dt;
    return false;
  }
  counted = 0;
  return true;
}

// ------------------------------------------------------------------------------------------ flags

void 强化::Describe(engine::Schema<强化>& schema) {
  schema.Field("充能", &强化::充能)
      .Field("强化1", &强化::强化1)
      .Field("散", &强化::散)
      .Field("手里剑", &强化::手里剑)
      .Field("治愈", &强化::治愈)
      .Field("御", &强化::御)
      .Field("超级", &强化::超级)
      .Field("复活", &强化::复活);
}

void 强化::Prepare() {
  Player* fighter = FighterAbove(*this);
  if (!fighter) return;
  // Set flags only: clear ones leave what another card switched on.
  auto raise = [](bool own, bool& flag) { flag = flag || own; };
  raise(充能, fighter->充能);
  raise(散, fighter->散);
  raise(手里剑, fighter->手里剑);
  raise(治愈, fighter->治愈);
  raise(御, fighter->御);
  raise(复活, fighter->复活);
  raise(强化1, fighter->强化);
  // This flag lives on the battle system, not on the fighter; without a system it is skipped and
  // the other flags still apply.
  if (game::system* battle = fighter->system.TryGet()) raise(超级, battle->超级);
}

void 秘卷连发::Describe(engine::Schema<秘卷连发>& schema) { schema.Field("pl", &秘卷连发::pl); }

void 秘卷连发::Prepare() {
  pl = FighterAbove(*this);
  if (pl) pl->秘卷连发 = true;
}

void 自动愈合::Describe(engine::Schema<自动愈合>& schema) { schema.Field("pl", &自动愈合::pl); }

void 自动愈合::Prepare() {
  pl = FighterAbove(*this);
  if (pl) pl->自动愈合 = true;
}

void Mirrad细胞::Describe(engine::Schema<Mirrad细胞>& schema) { schema.Field("pl", &Mirrad细胞::pl); }

void Mirrad细胞::Prepare() {
  pl = FighterAbove(*this);
  // A missing fighter and a missing battle system both end up as null here, and nothing is
  // switched on.
  if (game::system* battle = pl ? pl->system.TryGet() : nullptr) battle->六豆 = true;
}

// ------------------------------------------------------------------------------------------ one-shot changes

void 复1::Describe(engine::Schema<复1>& schema) { schema.Field("p", &复1::p); }

void 复1::Prepare() {
  p = FighterAbove(*this);
  if (p) {
    // For example, 10 becomes 9.4 and then 9. The lengths themselves are changed, so the cut
    // outlives this object.
    p->icd = ShortenedCooldown(p->icd);
    p->ucd = ShortenedCooldown(p->ucd);
  }
  // Outside the test on purpose of order: the object removes itself whether or not it found a
  // fighter.
  world().Destroy(&object());
}

void 时空间2::Describe(engine::Schema<时空间2>& schema) { schema.Field("s", &时空间2::s); }

void 时空间2::Prepare() {
  engine::Object* parent = object().parent();
  Player* fighter = FighterAbove(*this);
  // The fighter is tested first because a found fighter proves that parent is not null. The match
  // is on the body object's name, so renaming a body would shut it out.
  if (fighter &&
      std::ranges::find(kSpaceTravellers, std::string_view(parent->name)) != kSpaceTravellers.end()) {
    fighter->mijuan = s;
    fighter->ucd -= 1;
    fighter->icd -= 1;
  }
  world().Destroy(&object());
}

// ------------------------------------------------------------------------------------------ periodic effects

void 仙人::Describe(engine::Schema<仙人>& schema) {
  schema.Field("tim", &仙人::tim).Field("pl", &仙人::pl).Field("tim1", &仙人::tim1);
}

void 仙人::Prepare() { pl = FighterAbove(*this); }

void 仙人::Tick() {
  Player* fighter = pl.TryGet();
  // The clock advances only while the fighter exists, because the left operand is tested first.
  // Points gives the counter of the fighter's side by reference, so the whole side gains.
  if (fighter && PeriodStep(tim1, tim, FrameTime())) system::Points(fighter->lra) += 1;
}

void Kelmi之术::Describe(engine::Schema<Kelmi之术>& schema) {
  schema.Field("tim", &Kelmi之术::tim)
      .Field("hea", &Kelmi之术::hea)
      .Field("pl", &Kelmi之术::pl)
      .Field("tim1", &Kelmi之术::tim1);
}

void Kelmi之术::Prepare() { pl = FighterAbove(*this); }

void Kelmi之术::Tick() {
  Player* fighter = pl.TryGet();
  if (fighter && PeriodStep(tim1, tim, FrameTime())) fighter->CureHealth(hea);
}

void Veyru::Describe(engine::Schema<Veyru>& schema) {
  schema.Field("tim", &Veyru::tim)
      .Field("tim3", &Veyru::tim3)
      .Field("pl", &Veyru::pl)
      .Field("tim1", &Veyru::tim1);
}

void Veyru::Prepare() { pl = FighterAbove(*this); }

void Veyru::Tick() {
  Player* fighter = pl.TryGet();
  // Taking the larger value protects a longer invincibility: with tim3 at 1, a fighter with 2
  // seconds left keeps 2.
  if (fighter && PeriodStep(tim1, tim, FrameTime()))
    fighter->Invincible = std::max(fighter->Invincible, tim3);
}

void 生成::Describe(engine::Schema<生成>& schema) {
  schema.Field("tim", &生成::tim).Field("k", &生成::k).Field("tim1", &生成::tim1).Field("pl", &生成::pl);
}

void 生成::Prepare() { pl = FighterAbove(*this); }

void 生成::Tick() {
  Player* fighter = pl.TryGet();
  // The clock is stepped before k is tested, so it keeps running even with nothing set to spawn.
  if (!fighter || !PeriodStep(tim1, tim, FrameTime()) || !k) return;
  // Spawned under this object's parent, the fighter's body, so it becomes a sibling of the spawner
  // and not its child.
  engine::Object* spawned = world().Spawn(*k.Get(), object().parent());
  // Only a Mjlr on the spawned root receives the owner and side; a template without one is spawned
  // with no owner set here.
  if (auto* link = spawned->Get<Mjlr>()) {
    link->pl = fighter;
    link->lra = fighter->lra;
  }
}

void 查克拉1::Describe(engine::Schema<查克拉1>& schema) {
  schema.Field("tim", &查克拉1::tim).Field("ckl", &查克拉1::ckl).Field("tim2", &查克拉1::tim2);
}

void 查克拉1::Tick() {
  // Unlike the other periodic effects, this one keeps no reference: the clock and the visual run
  // without a fighter, who is looked up only when the point is given.
  if (!PeriodStep(tim2, tim, FrameTime())) return;
  if (ckl) {
    // The visual's behaviour and its isadd field are both found by their registered names, and
    // only on the first child. Renaming either, or moving the behaviour deeper, would leave isadd
    // as the template set it.
    engine::Object* visual =
        world().Spawn(*ckl.Get(), object().WorldPosition(), object().WorldRotation(), &object());
    // The visual's own chakra behaviour must grant nothing: the point comes from here.
    if (engine::Object* first = visual->Child(0))
      for (const auto& c : first->components())
        if (c->info() && c->info()->name == "查克拉")
          if (bool* grants = FieldOf<bool>(c.get(), "isadd")) *grants = false;
  }
  if (Player* fighter = FighterAbove(*this)) system::Points(fighter->lra) += 1;
}

// ------------------------------------------------------------------------------------------ permanent seal

void 拳王::Describe(engine::Schema<拳王>& schema) { schema.Field("pl", &拳王::pl); }

void 拳王::Prepare() { pl = FighterAbove(*this); }

void 拳王::Tick() {
  // Written again every frame, so the seal cannot run out while this object lives. It also
  // replaces a longer seal set by a hit, such as 3, with 1.
  if (Player* fighter = pl.TryGet()) fighter->fengyin = 1;
}

}  // namespace game
