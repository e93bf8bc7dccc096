#include "fighters/jorvath/jorvath.h"

#include <algorithm>
#include <array>

#include "battle/battle_system.h"
#include "battle/effects.h"
#include "fighters/shared/computer.h"
#include "fighters/shared/template.h"

namespace game {
namespace {

constexpr std::array<const char*, 3> kChain = {"Attack_a", "Attack_b", "Attack_c"};
// The last step has no window: the third blow ends the chain.
constexpr std::array<ChainWindow, 2> kWindows = {{
    {"Attack_a", 1, 0.5f, 0.8f},
    {"Attack_b", 2, 0.5f, 0.8f},
}};
// The quake stops time only for a moment, and the battle clock's timers stand still in it.
constexpr Ultimate kQuake{.cost = 4, .stop = 0.25f, .stop_type = 0};
constexpr float kStrengthenWindow = 5;  // seconds of strengthened J after either skill
constexpr float kUSkipAfter = 0.35f;    // holding U past this much of the slam ends it at once

// The boxes of the pillars: the first is wider and reaches back over him, the later ones cover the ground
// between one pillar and the next.
constexpr engine::Vec2 kFirstPillarSize{3.150022f, 1.873148f};
constexpr engine::Vec2 kFirstPillarOffset{-0.793488f, -0.4117217f};
constexpr engine::Vec2 kPillarSize{1.909827f, 1.873148f};
constexpr engine::Vec2 kPillarOffset{-0.1733907f, -0.4117217f};

}  // namespace

void Jorvath::Describe(engine::Schema<Jorvath>& schema) {
  schema.Extends<Player>()
      .Field("a3", &Jorvath::a3)
      .Field("uji", &Jorvath::uji)
      .Field("iji", &Jorvath::iji)
      .Field("qha", &Jorvath::qha)
      .Field("aoyi1", &Jorvath::aoyi1)
      .Field("aoyi2", &Jorvath::aoyi2)
      .Field("iji2", &Jorvath::iji2)
      .Field("uji2", &Jorvath::uji2)
      .Field("a3where", &Jorvath::a3where)
      .Field("ujiwhere", &Jorvath::ujiwhere)
      .Field("ijiwhere", &Jorvath::ijiwhere)
      .Field("qhawhere", &Jorvath::qhawhere)
      .Field("a1where", &Jorvath::a1where)
      .Field("a2where", &Jorvath::a2where)
      .Field("qh", &Jorvath::qh)
      .Field("uj", &Jorvath::uj)
      .Field("mt", &Jorvath::mt)
      .Handler("Attack3", &Jorvath::Attack3)
      .Handler("UseUji", &Jorvath::UseUji)
      .Handler("UseIji", &Jorvath::UseIji)
      .Handler("Strengthen", &Jorvath::Strengthen)
      .Handler("UseAoyi1", &Jorvath::UseAoyi1)
      .Handler("UseAoyi2", &Jorvath::UseAoyi2);
}

void Jorvath::Tick() {
  Player::Tick();
  mt = std::max(0.0f, mt - FrameTime());
  KeepHitboxSides(*this);
  // The U object lives only as long as the slam plays.
  EndWithState(*this, uj, "Jor_u");
  // The energy bar shows the strengthen window; it stays full while either skill plays.
  nengliang = qh;
  qh = qh > 0 ? qh - FrameTime() : 0;
  if (stateInfo.IsName("Jor_u") || stateInfo.IsName("Jor_i")) qh = kStrengthenWindow;
  ResetChain(*this, kChain);
  if (ComputerTurn(*this, [this] { Ai(); })) return;
  ReadKeys(*this, {{ActionKey::O, [this] { Aoyi(); }, 4},
                   {ActionKey::I, [this] { Iji(); }},
                   {ActionKey::U, [this] { Uji(); }}});
  // U held late in the slam skips the rest of it.
  if (stateInfo.IsName("Jor_u") && uj && stateInfo.normalized_time > kUSkipAfter && system->InputU(lra))
    anim->SetFloat("Normalized Time", 100);
  ReadKeys(*this, {{ActionKey::T, nullptr, 1}, {ActionKey::E, nullptr}, {ActionKey::Q, nullptr}});
  HandleInput();
}

void Jorvath::Ai() {
  RunComputerOpponent(*this, {.fighter = "Jorvath",
                              .attack = [this] { HandleAttack(); },
                              .skill_u = [this] { Uji(); },
                              .skill_i = [this] { Iji(); },
                              .ultimate = [this] { Aoyi(); },
                              .pause = &mt});
}

void Jorvath::HandleInput() {
  ReadKeys(*this, {{ActionKey::J, [this] { HandleAttack(); }}});
}

void Jorvath::HandleAttack() {
  if (system->inf->gamemode == modes::kRageArena || skill != 0) return;
  if (qh > 0) {
    // Inside the window J is the one strengthened strike; the chain is left as it is.
    if (Useskill()) {
      anim->SetTrigger("Strengthen");
      qh = 0;
    }
    return;
  }
  ChainStep(*this, kWindows);
}

void Jorvath::Uji() { StartSkill(*this, "Uji", cdu, ucd); }
void Jorvath::Iji() { StartSkill(*this, "Iji", cdi, icd); }
void Jorvath::Aoyi() { StartUltimate(*this, kQuake); }

bool Jorvath::Enhanced() const { return system && system->inf && system->inf->ischaofan; }

engine::Object* Jorvath::SpawnAt(const engine::Template* source, engine::Object* anchor, bool under) {
  if (!source || !anchor) return nullptr;
  return world().Spawn(*source, anchor->WorldPosition(), anchor->WorldRotation(), under ? anchor : nullptr);
}

namespace {
void TakeSide(engine::Object* spawned, bool side) {
  if (!spawned) return;
  if (auto* attack = spawned->Get<lr>()) attack->lra = side;
}
}  // namespace

void Jorvath::Attack3() { TakeSide(SpawnAt(a3.TryGet(), a3where.TryGet(), false), lra); }

void Jorvath::UseUji() {
  engine::Object* spawned = SpawnAt((Enhanced() ? uji : uji2).TryGet(), ujiwhere.TryGet(), true);
  if (!spawned) return;
  if (spawned->ChildCount() > 0) TakeSide(spawned->Child(0), lra);
  uj = spawned;
}

void Jorvath::UseIji() {
  engine::Object* spawned = SpawnAt((Enhanced() ? iji : iji2).TryGet(), ijiwhere.TryGet(), false);
  if (!spawned) return;
  if (auto* group = spawned->Get<脱手>()) group->lra = lra;
}

void Jorvath::Strengthen() { TakeSide(SpawnAt(qha.TryGet(), qhawhere.TryGet(), false), lra); }
void Jorvath::UseAoyi1() { SpawnAt(aoyi1.TryGet(), a1where.TryGet(), true); }
void Jorvath::UseAoyi2() { TakeSide(SpawnAt(aoyi2.TryGet(), a2where.TryGet(), false), lra); }

// ------------------------------------------------------------------------------------------ attack objects

void Jor_a::Describe(engine::Schema<Jor_a>& schema) { schema.Extends<lr>().Field("x", &Jor_a::x); }

void Jor_a::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& victim) { StandardHit(victim); });
}

void Jor_aoyi::Describe(engine::Schema<Jor_aoyi>& schema) {
  schema.Extends<lr>().Field("time", &Jor_aoyi::time).Field("s", &Jor_aoyi::s).Field("box", &Jor_aoyi::box);
}

void Jor_aoyi::Prepare() {
  lr::Prepare();
  box = Get<engine::BoxCollider>();
}

void Jor_aoyi::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& victim) { StandardHit(victim); });
  if (time > 0) time -= FrameTime();
  engine::Object& self = object();
  if (time <= 0 && !self.PendingDestroy()) {
    if (s) world().Spawn(*s.Get(), self.WorldPosition(), self.WorldRotation());
    world().Destroy(&self);
  }
  if (box && !box->enabled()) doth.Clear();
}

void Jor_i::Describe(engine::Schema<Jor_i>& schema) {
  schema.Field("tim", &Jor_i::tim).Field("ia", &Jor_i::ia).Field("l", &Jor_i::l);
}

void Jor_i::Prepare() {
  if (auto* sound = Get<PlaySound>()) sound->Sound(0);
  Start(Ergodic());
}

engine::Routine Jor_i::Ergodic() {
  engine::Object& self = object();
  for (std::size_t k = 0; k < self.ChildCount(); ++k) {
    engine::Object& point = *self.Child(k);
    if (ia) {
      engine::Object* hitbox = world().Spawn(*ia.Get(), point.WorldPosition(), point.WorldRotation());
      if (auto* attack = hitbox->Get<lr>(); attack && l) attack->lra = l->lra;
      if (auto* box = hitbox->Get<engine::BoxCollider>()) {
        box->size = k == 0 ? kFirstPillarSize : kPillarSize;
        box->offset = k == 0 ? kFirstPillarOffset : kPillarOffset;
      }
      hitbox->SetParent(&point);
    }
    co_await engine::Seconds(tim);
  }
}

}  // namespace game
