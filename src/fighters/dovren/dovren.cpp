/*
 * Runs one fighter's frame and the rope object that keeps hold of those it catches. Each tick ages
 * the timers and the chain first, then either the computer or the keys choose a move, and both go
 * through the same four starters. Starters only begin a skill; its attack object appears when an
 * animation event calls the matching handler registered in Describe.
 */
#include "fighters/dovren/dovren.h"

#include <algorithm>
#include <array>

#include "fighters/shared/computer.h"
#include "fighters/shared/template.h"

namespace game {
namespace {

constexpr std::array<const char*, 4> kChain = {"Attack_a", "Attack_b", "Attack_c", "Attack_d"};
// The last step has no window: a fourth hit ends the chain.
constexpr std::array<ChainWindow, 3> kWindows = {{
    {"Attack_a", 1, 0.3f, 0.8f},
    {"Attack_b", 2, 0.4f, 0.8f},
    {"Attack_c", 3, 0.4f, 0.8f},
}};
// The cost of 4 is repeated as the O key's requirement in Tick, so change both together.
constexpr Ultimate kStorm{.cost = 4, .stop = 0.6666667f, .stop_type = 1};

}  // namespace

void Dovren::Describe(engine::Schema<Dovren>& schema) {
  schema.Extends<Player>()
      .Field("u1", &Dovren::u1)
      .Field("i1", &Dovren::i1)
      .Field("ay", &Dovren::ay)
      .Field("mt", &Dovren::mt)
      .Handler("Useu", &Dovren::Useu)
      .Handler("Usei", &Dovren::Usei)
      .Handler("Useay", &Dovren::Useay);
}

void Dovren::Tick() {
  Player::Tick();
  // Clamped so a long frame ends the pause at exactly 0: 0.01 left minus a 0.02 frame gives 0, not
  // -0.01.
  mt = std::max(0.0f, mt - FrameTime());
  KeepHitboxSides(*this);
  ResetChain(*this, kChain);
  // Returning here keeps the keys from also driving a fighter whose turn the computer has taken.
  if (ComputerTurn(*this, [this] { Ai(); })) return;
  ReadKeys(*this, {{ActionKey::J, [this] { HandleAttack(); }},
                   {ActionKey::U, [this] { Uji(); }},
                   {ActionKey::I, [this] { Iji(); }},
                   {ActionKey::O, [this] { Aoyi(); }, 4},
                   {ActionKey::T, nullptr, 1},
                   {ActionKey::E, nullptr},
                   {ActionKey::Q, nullptr}});
}

void Dovren::Ai() {
  RunComputerOpponent(*this, {.fighter = "Dovren",
                              .attack = [this] { HandleAttack(); },
                              .skill_u = [this] { Uji(); },
                              .skill_i = [this] { Iji(); },
                              .ultimate = [this] { Aoyi(); },
                              .pause = &mt});
}

void Dovren::HandleAttack() { ChainStep(*this, kWindows); }
void Dovren::Uji() { StartSkill(*this, "Uji", cdu, ucd); }
void Dovren::Iji() { StartSkill(*this, "Iji", cdi, icd); }
void Dovren::Aoyi() { StartUltimate(*this, kStorm); }

void Dovren::Useu() { SpawnWithSide(*this, u1.TryGet()); }
void Dovren::Usei() { SpawnWithSide(*this, i1.TryGet()); }
void Dovren::Useay() { SpawnWithSide(*this, ay.TryGet(), true); }

void Dv_i::Describe(engine::Schema<Dv_i>& schema) {
  schema.Extends<lr>().Field("j", &Dv_i::j).Field("p", &Dv_i::p);
}

void Dv_i::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& t) {
    Damage(t);
    Jump(t);
    // A fighter that Find1 turns down has still been damaged and launched, but is not held.
    if (Find1(t, &object())) p.push_back(&t);
  });
  // Runs every frame over all living captives, not just new hits. The grab lasts 1.1 frames (0.022
  // s at a 0.02 s frame), enough to reach the next renewal and lapse soon after this object stops
  // ticking.
  for (Player& captive : engine::Living(p)) HoldStanding(captive, {.stun = j, .grab = FrameTime() * 1.1f});
}

}  // namespace game
