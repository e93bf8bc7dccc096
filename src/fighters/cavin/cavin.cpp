#include "fighters/cavin/cavin.h"

#include <algorithm>
#include <array>

#include "battle/battle_system.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "fighters/shared/computer.h"
#include "fighters/shared/template.h"

namespace game {
namespace {

// The four mallet steps, and the states of his skills and ultimate that the chain's reset also counts:
// "Attack_e" the I wave, "Attack_f" the grab and "Attack_f1" its roll, "Attack_g" the great drum.
constexpr std::array<const char*, 8> kChain = {"Attack_a", "Attack_b", "Attack_c", "Attack_d",
                                               "Attack_e", "Attack_f", "Attack_g", "Attack_f1"};
// The last step has no window: the fourth beat ends the chain.
constexpr std::array<ChainWindow, 3> kWindows = {{
    {"Attack_a", 1, 0.5f, 0.8f},
    {"Attack_b", 2, 0.5f, 0.8f},
    {"Attack_c", 3, 0.5f, 0.8f},
}};
constexpr float kStartEnergy = 2;     // energy at the start of a round
constexpr float kIdleFill = 0.8f;     // energy a second while standing or walking
constexpr float kHurtFill = 0.2f;     // while hurt
constexpr float kBusyFill = 0.6f;     // in any other state
constexpr float kUExtra = 1.5f;       // the first U beat's cooldown runs this much longer than ucd
constexpr float kUWindow = 3.5f;      // seconds for the second U beat
constexpr float kIExtra = 2.5f;       // the first I beat's cooldown runs this much longer than icd
constexpr float kIWindow = 4.5f;      // seconds for the second I beat
constexpr int kUltimatePoints = 3;    // what the ultimate costs, and what the O key asks for
constexpr int kEnhancedPoints = 2;    // what it costs in the enhanced mode (the key still asks for 3)
constexpr float kFullIcon = 3;        // the O icon's points while the energy is full
constexpr float kUnavailable = -1;    // the O icon greyed out
constexpr float kBlinkDepth = 0.35f;  // how far up or down the blink's mark steps with the depth keys
constexpr float kHoldEnds = 0.05f;    // the grab stops pinning its captives this close to its end
constexpr float kCaptiveGrab = 0.3f;  // grab timer renewed on a captive each frame
constexpr float kCaptiveStun = 0.5f;  // stun renewed on a captive each frame

/// The first attack object in a spawned tree: the root's own, or the first one among its children's trees.
lr* FirstAttack(engine::Object& root) {
  if (auto* attack = root.Get<lr>()) return attack;
  for (std::size_t k = 0; k < root.ChildCount(); ++k)
    if (lr* attack = FirstAttack(*root.Child(k))) return attack;
  return nullptr;
}

/// Destroys a live object kept in a field.
void Drop(engine::World& world, engine::Ref<engine::Object>& kept) {
  if (engine::Object* object = kept.TryGet()) world.Destroy(object);
  kept.Reset();
}

bool Live(const engine::Ref<engine::Object>& ref) { return ref && !ref->PendingDestroy(); }

}  // namespace

void Cavin::Describe(engine::Schema<Cavin>& schema) {
  schema.Extends<Player>()
      .Field("a4", &Cavin::a4)
      .Field("u1", &Cavin::u1)
      .Field("u2", &Cavin::u2)
      .Field("i1", &Cavin::i1)
      .Field("i2", &Cavin::i2)
      .Field("i3", &Cavin::i3)
      .Field("aya", &Cavin::aya)
      .Field("ay1", &Cavin::ay1)
      .Field("u1w", &Cavin::u1w)
      .Field("u2w", &Cavin::u2w)
      .Field("u1wa", &Cavin::u1wa)
      .Field("u1a", &Cavin::u1a)
      .Field("u2a", &Cavin::u2a)
      .Field("mt", &Cavin::mt)
      .Handler("Addneng", &Cavin::Addneng)
      .Handler("A4", &Cavin::A4)
      .Handler("U1", &Cavin::U1)
      .Handler("U2", &Cavin::U2)
      .Handler("U3", &Cavin::U3)
      .Handler("U4", &Cavin::U4)
      .Handler("U5", &Cavin::U5)
      .Handler("I1", &Cavin::I1)
      .Handler("I2", &Cavin::I2)
      .Handler("aoyi1", &Cavin::aoyi1);
}

void Cavin::Prepare() {
  Player::Prepare();
  nengliang = kStartEnergy;
}

void Cavin::Tick() {
  Player::Tick();
  mt = std::max(0.0f, mt - FrameTime());
  KeepHitboxSides(*this);
  // Energy: full in the enhanced mode; otherwise cut back to full, or filling by what he is doing.
  if (Enhanced()) {
    nengliang = kFullEnergy;
  } else if (nengliang >= kFullEnergy) {
    nengliang = kFullEnergy;
  } else {
    const float rate = stateInfo.IsTag("idle") || stateInfo.IsTag("run") ? kIdleFill
                       : stateInfo.IsTag("j")                            ? kHurtFill
                                                                         : kBusyFill;
    nengliang += FrameTime() * rate;
  }
  // The HUD blanks a skill's cooldown number while its second beat waits.
  ushut = cdu1 > 0;
  ishut = cdi1 > 0;
  const bool full = nengliang >= kFullEnergy;
  if (engine::Object* glow = aya.TryGet()) glow->SetActive(full);
  aoyineng = full ? kFullIcon : kUnavailable;
  // The U hitboxes live only as long as their beats play.
  if (u1a && !stateInfo.IsName("Ca_u1") && !stateInfo.IsName("Ca_u1a")) Drop(world(), u1a);
  if (u2a && !stateInfo.IsName("Ca_u2") && !stateInfo.IsName("Ca_u2a")) Drop(world(), u2a);
  ResetChain(*this, kChain);
  if (ComputerTurn(*this, [this] { Ai(); })) return;
  ReadKeys(*this, {{ActionKey::J, [this] { HandleAttack(); }},
                   {ActionKey::U, [this] { Uji(); }},
                   {ActionKey::I, [this] { Iji(); }},
                   {ActionKey::O, [this] { Aoyi(); }, kUltimatePoints},
                   {ActionKey::T, nullptr, 1},
                   {ActionKey::E, nullptr},
                   {ActionKey::Q, nullptr}});
}

void Cavin::Ai() {
  RunComputerOpponent(*this, {.fighter = "Cavin",
                              .attack = [this] { HandleAttack(); },
                              .skill_u = [this] { Uji(); },
                              .skill_i = [this] { Iji(); },
                              .ultimate = [this] { Aoyi(); },
                              .pause = &mt});
}

void Cavin::HandleAttack() { ChainStep(*this, kWindows); }

bool Cavin::TwoBeats(float& cooldown, float& window, float length, float first_extra, float window_length,
                     const char* first, const char* second) {
  if (skill != 0) return false;
  if (window == 0 && cooldown == 0 && Useskill()) {
    skill = 0.1f;
    cooldown = length + first_extra;
    window = window_length;
    nengliang += 1;
    yinti2 = std::max(yinti2, 0.1f);
    anim->SetTrigger(first);
    return true;
  }
  if (window > 0 && Useskill()) {
    cooldown = length;
    skill = 0.1f;
    window = 0;
    yinti2 = std::max(yinti2, 0.1f);
    nengliang += 1;
    anim->SetTrigger(second);
    return true;
  }
  return false;
}

void Cavin::Uji() { TwoBeats(cdu, cdu1, ucd, kUExtra, kUWindow, "Uji", "Uji1"); }
void Cavin::Iji() { TwoBeats(cdi, cdi1, icd, kIExtra, kIWindow, "Iji", "Iji1"); }

void Cavin::Aoyi() {
  if (nengliang < kFullEnergy) return;
  if (!StartUltimate(
          *this,
          {.cost = Enhanced() ? kEnhancedPoints : kUltimatePoints, .stop = 0.41666666f, .stop_type = 1}))
    return;
  nengliang = 0;
}

bool Cavin::Enhanced() const { return system && system->inf && system->inf->ischaofan; }

engine::Object* Cavin::SpawnAtBody(const engine::Template* source, bool follow) {
  if (!source) return nullptr;
  engine::Object& body = object();
  engine::Object* spawned =
      world().Spawn(*source, body.WorldPosition(), body.WorldRotation(), follow ? &body : nullptr);
  if (auto* thrown = spawned->Get<脱手>()) thrown->lra = lra;  // a thrown group hands the side on itself
  if (lr* attack = FirstAttack(*spawned)) attack->lra = lra;
  return spawned;
}

void Cavin::Addneng() { nengliang += 1; }

void Cavin::A4() {
  if (!a4) return;
  engine::Object& body = object();
  engine::Object* spawned = world().Spawn(*a4.Get(), body.WorldPosition(), body.WorldRotation());
  // The hitbox is child 0; an object authored without it hits no one.
  if (spawned->ChildCount() == 0) return;
  if (auto* attack = spawned->Child(0)->Get<lr>()) attack->lra = lra;
}

void Cavin::U1() {
  Drop(world(), u1a);
  u1a = SpawnAtBody(u1.TryGet(), true);
}

void Cavin::U4() {
  Drop(world(), u2a);
  u2a = SpawnAtBody(u2.TryGet(), true);
}

void Cavin::U2() {
  if (engine::Object* reach = u1w.TryGet()) u1wa = twinkle(*reach, kBlinkDepth, 0);
}

void Cavin::U5() {
  if (engine::Object* reach = u2w.TryGet()) u1wa = twinkle(*reach, kBlinkDepth, 0);
}

void Cavin::U3() {
  // A mark that a cut-short beat never placed, or that has already gone, takes him nowhere.
  if (!Live(u1wa) || !parentTrans) {
    u1wa.Reset();
    return;
  }
  engine::Object& mark = *u1wa;
  const engine::Vec3 to = mark.WorldPosition();
  if (rig) rig->MovePosition({to.x, to.y});
  parentTrans->SetWorldRotation(mark.WorldRotation());
  Drop(world(), u1wa);
}

void Cavin::I1() { SpawnAtBody((Enhanced() ? i3 : i1).TryGet(), false); }
void Cavin::I2() { SpawnAtBody(i2.TryGet(), false); }
void Cavin::aoyi1() { SpawnAtBody(ay1.TryGet(), false); }

// ------------------------------------------------------------------------------------------ attack objects

void Ca_i1::Describe(engine::Schema<Ca_i1>& schema) {
  schema.Extends<lr>()
      .Field("tim", &Ca_i1::tim)
      .Field("i1w", &Ca_i1::i1w)
      .Field("i1", &Ca_i1::i1)
      .Field("i2", &Ca_i1::i2);
}

void Ca_i1::FollowUp(engine::Object& at) {
  i2 = 1;
  if (!i1) return;
  engine::Object* spawned = world().Spawn(*i1.Get(), at.WorldPosition(), at.WorldRotation());
  if (lr* attack = FirstAttack(*spawned)) attack->lra = lra;
}

void Ca_i1::Tick() {
  lr::Tick();
  engine::Object& self = object();
  if (self.PendingDestroy()) return;
  tim -= FrameTime();
  // It has met someone: the first fighter standing in its lane gets the follow-up at his feet.
  if (!oth.Empty() && lr1) {
    for (Player& fighter : engine::Living(lr1->p1a.Snapshot())) {
      if (i2 != 0) break;
      if (engine::Object* root = fighter.parentTrans.TryGet()) FollowUp(*root);
    }
    if (i2 != 0) {
      world().Destroy(&self);
      return;
    }
  }
  if (tim <= 0) {
    if (i2 == 0) FollowUp(i1w ? *i1w : self);
    world().Destroy(&self);
  }
}

void Ca_i2::Describe(engine::Schema<Ca_i2>& schema) {
  schema.Extends<lr>()
      .Field("tim", &Ca_i2::tim)
      .Field("ow", &Ca_i2::ow)
      .Field("o", &Ca_i2::o)
      .Field("z", &Ca_i2::z)
      .Field("h", &Ca_i2::h);
}

void Ca_i2::Tick() {
  lr::Tick();
  tim = std::max(tim - FrameTime(), 0.0f);
  ForEachNewHit([&](Player& victim) {
    StandardHit(victim);
    if (Find1(victim, &object())) {
      o.push_back(&victim);
      ow.push_back(&victim.object());
      z = true;
    }
  });
  const engine::Vec3 at = object().WorldPosition();
  if (z && tim > kHoldEnds) {
    for (Player& captive : engine::Living(o)) {
      PinRoot(captive, {at.x, at.y});
      captive.object().SetWorldPosition(at);
      captive.Standup(false);
      captive.zhuaa = kCaptiveGrab;
      captive.jianga = kCaptiveStun;
    }
  }
  if (z && tim <= 0) {
    z = false;
    for (Player& captive : engine::Living(o)) {
      if (!(captive.zhua == &object())) continue;
      captive.zhua.Reset();
      captive.ReadyJump(h, 2, nullptr);
    }
  }
}

}  // namespace game
