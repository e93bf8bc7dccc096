#include "fighters/lumeth2/lumeth2.h"

#include <algorithm>
#include <array>

#include "fighters/shared/computer.h"
#include "fighters/shared/template.h"

namespace game {
namespace {

constexpr const char* kWhirlState = "Lm2_u";  // the U state; the whirl lives only while it plays
constexpr std::array<const char*, 4> kChain = {"Attack_a", "Attack_b", "Attack_c", "Attack_d"};
// The last step has no window: a fourth hit ends the chain.
constexpr std::array<ChainWindow, 3> kWindows = {{
    {"Attack_a", 1, 0.3f, 0.8f},
    {"Attack_b", 2, 0.4f, 0.8f},
    {"Attack_c", 3, 0.4f, 0.8f},
}};
constexpr Ultimate kPaperStorm{.cost = 4, .stop = 1.333333f, .stop_type = 1};

}  // namespace

void Lumeth2::Describe(engine::Schema<Lumeth2>& schema) {
  schema.Extends<Player>()
      .Field("u1", &Lumeth2::u1)
      .Field("ay", &Lumeth2::ay)
      .Field("mt", &Lumeth2::mt)
      .Field("u2", &Lumeth2::u2)
      .Handler("Useu", &Lumeth2::Useu)
      .Handler("Useay", &Lumeth2::Useay);
}

void Lumeth2::Tick() {
  Player::Tick();
  mt = std::max(0.0f, mt - FrameTime());
  KeepHitboxSides(*this);
  ResetChain(*this, kChain);
  EndWithState(*this, u2, kWhirlState);
  if (ComputerTurn(*this, [this] { Ai(); })) return;
  ReadKeys(*this, {{ActionKey::J, [this] { HandleAttack(); }},
                   {ActionKey::U, [this] { Uji(); }},
                   {ActionKey::I, [this] { Iji(); }},
                   {ActionKey::E, nullptr},
                   {ActionKey::Q, nullptr},
                   {ActionKey::O, [this] { Aoyi(); }, 4},
                   {ActionKey::T, nullptr, 1}});
}

void Lumeth2::Ai() {
  RunComputerOpponent(*this, {.fighter = "Lumeth2",
                              .attack = [this] { HandleAttack(); },
                              .skill_u = [this] { Uji(); },
                              .skill_i = [this] { Iji(); },
                              .ultimate = [this] { Aoyi(); },
                              .pause = &mt});
}

void Lumeth2::HandleAttack() { ChainStep(*this, kWindows); }
void Lumeth2::Uji() { StartSkill(*this, "Uji", cdu, ucd); }
void Lumeth2::Iji() { StartSkill(*this, "Iji", cdi, icd); }
void Lumeth2::Aoyi() { StartUltimate(*this, kPaperStorm); }

void Lumeth2::Useu() { u2 = SpawnWithSide(*this, u1.TryGet()); }

// The storm rides on the root, so it goes wherever the apprentice is carried.
void Lumeth2::Useay() { SpawnWithSide(*this, ay.TryGet(), parentTrans.TryGet()); }

}  // namespace game
