#include "fighters/perrow/perrow.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/battle_system.h"
#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "fighters/shared/computer.h"
#include "fighters/shared/template.h"

namespace game {
namespace {

constexpr std::array<const char*, 3> kChain = {"Attack_a", "Attack_b", "Attack_c"};
// The last step has no window: the third shot ends the chain.
constexpr std::array<ChainWindow, 2> kWindows = {{
    {"Attack_a", 1, 0.5f, 0.8f},
    {"Attack_b", 2, 0.5f, 0.8f},
}};
constexpr Ultimate kGreatRocket{.cost = 4, .stop = 0.8333333f, .stop_type = 1};

/// Past the end of any clip: pushes the fountain's lighting on to the bracing state.
constexpr float kPastTheClip = 10;

/// Gives an object's body a speed along its own right direction (facing and turn included).
void FlyAlong(engine::Object& object, float speed) {
  auto* body = object.Get<engine::Rigidbody>();
  if (!body) return;
  const engine::Vec2 axis = object.WorldPlacement().ApplyVector({1, 0});
  const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y);
  body->velocity = length > 0 ? axis * (speed / length) : engine::Vec2{0, 0};
}

}  // namespace

void Perrow::Describe(engine::Schema<Perrow>& schema) {
  schema.Extends<Player>()
      .Field("isfar", &Perrow::isfar)
      .Field("uobject", &Perrow::uobject)
      .Field("iobject", &Perrow::iobject)
      .Field("aoyiobject", &Perrow::aoyiobject)
      .Field("uwhere", &Perrow::uwhere)
      .Field("iwhere", &Perrow::iwhere)
      .Field("aoyiwhere", &Perrow::aoyiwhere)
      .Field("perw", &Perrow::perw)
      .Field("mt", &Perrow::mt)
      .Handler("Useu", &Perrow::Useu)
      .Handler("Usei", &Perrow::Usei)
      .Handler("UseAoyi", &Perrow::UseAoyi);
}

void Perrow::Tick() {
  Player::Tick();
  mt = std::max(0.0f, mt - FrameTime());
  KeepHitboxSides(*this);
  // The fountain: he braces behind it while it sprays, and it goes out once he leaves his I states.
  if (Per_i* fountain = perw.TryGet()) {
    if (fountain->ia && rig) rig->velocity = {0, 0};
    if (fountain->ia && stateInfo.IsName("Iji")) {
      if (rig) rig->velocity = {0, 0};
      anim->SetFloat("Normalized Time", kPastTheClip);
    } else if (!stateInfo.IsName("Iji") && !stateInfo.IsName("Iji2")) {
      world().Destroy(&fountain->object());
      perw.Reset();
    }
  }
  ResetChain(*this, kChain);
  if (ComputerTurn(*this, [this] { Ai(); })) return;
  ReadKeys(*this, {{ActionKey::J, [this] { HandleInput(); }},
                   {ActionKey::U, [this] { Uji(); }},
                   {ActionKey::I, [this] { Iji(); }},
                   {ActionKey::E, nullptr},
                   {ActionKey::Q, nullptr},
                   {ActionKey::O, [this] { Aoyi(); }, 4},
                   {ActionKey::T, nullptr, 1}});
}

void Perrow::Ai() {
  RunComputerOpponent(*this, {.fighter = "Perrow",
                              .attack = [this] { HandleAttack(); },
                              .skill_u = [this] { Uji(); },
                              .skill_i = [this] { Iji(); },
                              .ultimate = [this] { Aoyi(); },
                              .pause = &mt});
}

void Perrow::HandleInput() { HandleAttack(); }
void Perrow::HandleAttack() { ChainStep(*this, kWindows); }

void Perrow::Uji() {
  // Unlike the other skills the rocket gives him no moment of stealth.
  if (skill != 0 || cdu != 0 || !Useskill()) return;
  skill = 0.1f;
  anim->SetTrigger("Uji");
  if (rig) rig->velocity = {0, 0};
  cdu = ucd;
}

void Perrow::Iji() {
  if (skill != 0 || cdi != 0 || !Useskill()) return;
  skill = 0.1f;
  if (rig) rig->velocity = {0, 0};
  anim->SetTrigger("Iji");
  cdi = icd;
  yinti2 = std::max(yinti2, 0.1f);
}

void Perrow::Aoyi() { StartUltimate(*this, kGreatRocket); }

engine::Object* Perrow::SpawnAt(const engine::Template* source, engine::Object* where,
                                engine::Object* parent) {
  if (!source) return nullptr;
  engine::Object* at = where ? where : parentTrans.TryGet();
  if (!at) return nullptr;
  return world().Spawn(*source, at->WorldPosition(), at->WorldRotation(), parent);
}

void Perrow::Useu() {
  engine::Object* rocket = SpawnAt(uobject.TryGet(), uwhere.TryGet(), nullptr);
  if (!rocket) return;
  if (auto* thrown = rocket->Get<脱手>()) thrown->lra = lra;
}

void Perrow::Usei() {
  if (perw) world().Destroy(&perw->object());  // one fountain at a time
  engine::Object* fountain = SpawnAt(iobject.TryGet(), iwhere.TryGet(), &object());
  if (!fountain) return;
  perw = fountain->Get<Per_i>();
  if (perw) perw->lra = lra;
}

void Perrow::UseAoyi() {
  engine::Object* rocket = SpawnAt(aoyiobject.TryGet(), aoyiwhere.TryGet(), nullptr);
  if (!rocket) return;
  if (auto* attack = rocket->Get<lr>()) attack->lra = lra;
}

void Per_u::Describe(engine::Schema<Per_u>& schema) {
  schema.Extends<lr>()
      .Field("time", &Per_u::time)
      .Field("speed", &Per_u::speed)
      .Field("tx1", &Per_u::tx1)
      .Field("isz", &Per_u::isz);
}

void Per_u::Tick() {
  lr::Tick();
  engine::Object& self = object();
  if (isz && !self.PendingDestroy()) {
    // It hit in an earlier frame: the burst where it has got to since.
    if (tx1) world().Spawn(*tx1.Get(), self.WorldPosition(), self.WorldRotation());
    world().Destroy(&self);
  }
  ForEachNewHit([&](Player& victim) {
    StandardHit(victim);
    isz = true;
  });
  FlyAlong(self, speed);
  time -= FrameTime();
  if (time <= 0) world().Destroy(&self);
}

void Per_i::Describe(engine::Schema<Per_i>& schema) {
  schema.Extends<lr>()
      .Field("ia", &Per_i::ia)
      .Field("time1", &Per_i::time1)
      .Field("time2", &Per_i::time2)
      .Field("x", &Per_i::x);
}

void Per_i::Tick() {
  lr::Tick();
  time1 -= FrameTime();
  ForEachNewHit([&](Player& victim) {
    StandardHit(victim);
    time1 = 0;
  });
  auto* animator = Get<engine::Animator>();
  if (time1 > 0) {
    ia = false;
    if (animator) animator->SetBool("is", false);
    return;
  }
  ia = true;
  if (animator) animator->SetBool("is", true);
  time2 -= FrameTime();
  if (time2 <= 0) world().Destroy(&object());
}

void Per_aoyi::Describe(engine::Schema<Per_aoyi>& schema) {
  schema.Extends<lr>()
      .Field("time", &Per_aoyi::time)
      .Field("speed", &Per_aoyi::speed)
      .Field("b", &Per_aoyi::b);
}

void Per_aoyi::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& victim) { StandardHit(victim); });
  FlyAlong(object(), speed);
  time -= FrameTime();
  if (time <= 0) world().Destroy(&object());
}

}  // namespace game
