#include "fighters/grummel/grummel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "battle/battle_system.h"
#include "battle/constants.h"
#include "fighters/shared/computer.h"
#include "fighters/shared/template.h"

namespace game {
namespace {

// The three mace steps, and the two mace blows that J gives inside the I windows ("Attack_d", "Attack_e").
constexpr std::array<const char*, 5> kChain = {"Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_e"};
constexpr int kUltimatePoints = 2;    // what the ultimate costs, and what the O key asks for
constexpr float kRecoilCooldown = 2;  // the U follow-up's cooldown, in place of ucd
constexpr int kEnhancedCharges = 3;   // the charges the HUD's gauges count to in the enhanced mode
constexpr float kGlideInput = 0.4f;   // how far the depth keys must be held for the chain's glide
constexpr float kGlideTime = 2, kGlideSpeed = 2.2f;  // the glide's depth dash
constexpr float kDepthStep = 0.25f;                  // how far the I's last stage steps in depth

}  // namespace

void Grummel::Describe(engine::Schema<Grummel>& schema) {
  schema.Extends<Player>()
      .Field("a3", &Grummel::a3)
      .Field("i3", &Grummel::i3)
      .Field("u1", &Grummel::u1)
      .Field("isa", &Grummel::isa)
      .Field("isi", &Grummel::isi)
      .Field("isi1", &Grummel::isi1)
      .Field("isu", &Grummel::isu)
      .Field("l1", &Grummel::l1)
      .Field("l2", &Grummel::l2)
      .Field("unum", &Grummel::unum)
      .Field("inum", &Grummel::inum)
      .Field("un1", &Grummel::un1)
      .Field("in1", &Grummel::in1)
      .Field("mt", &Grummel::mt)
      .Handler("Stop1", &Grummel::Stop1)
      .Handler("A3", &Grummel::A3)
      .Handler("A31", &Grummel::A31)
      .Handler("I3", &Grummel::I3)
      .Handler("U1", &Grummel::U1)
      .Handler("I3a", &Grummel::I3a);
}

bool Grummel::Enhanced() const { return system && system->inf && system->inf->ischaofan; }

float Grummel::MeterSize(float cooldown) const {
  return cooldown * (Enhanced() ? kEnhancedMeterFactor : kMeterFactor);
}

void Grummel::ShutWindows() {
  const auto in = [this](std::initializer_list<const char*> states) {
    return std::ranges::any_of(states, [this](const char* name) { return stateInfo.IsName(name); });
  };
  if (!in({"Attack_a", "Attack_b"})) isa = false;
  if (!in({"Grum_i1"})) isi = false;
  if (!in({"Grum_i2"})) isi1 = false;
  if (!in({"Grum_u"})) isu = false;
}

void Grummel::Prepare() {
  // The base's preparation too, so that he gets his scroll's passive as every fighter does.
  Player::Prepare();
  nengliang = maxneng * 0.5f;
  if (Enhanced()) u1cd = i1cd = kEnhancedCharges;
  unum = MeterSize(ucd);
  inum = MeterSize(icd);
}

void Grummel::Tick() {
  Player::Tick();
  if (lr* box = l1.TryGet()) box->lra = lra;
  if (lr* box = l2.TryGet()) box->lra = lra;
  KeepHitboxSides(*this);  // the chain's and the ultimate's boxes on his body too
  nengliang = std::min(maxneng, nengliang + BattleTime());
  aoyineng = nengliang < maxneng ? -1.0f : static_cast<float>(kUltimatePoints);
  unum = std::min(MeterSize(ucd), unum + BattleTime());
  inum = std::min(MeterSize(icd), inum + BattleTime());
  // A cooldown of 0 would make a charge worth nothing: the meter then counts no charges.
  un1 = ucd > 0 ? unum / (ucd * kChargeFactor) : 0;
  in1 = icd > 0 ? inum / (icd * kChargeFactor) : 0;
  cdu1 = std::floor(un1);
  cdi1 = std::floor(in1);
  mt = std::max(0.0f, mt - FrameTime());
  ShutWindows();
  ResetChain(*this, kChain);
  if (ComputerTurn(*this, [this] { Ai(); })) return;
  ReadKeys(*this, {{ActionKey::J, [this] { HandleAttack(); }},
                   {ActionKey::I, [this] { Iji(); }},
                   {ActionKey::U, [this] { Uji(); }},
                   {ActionKey::O, [this] { Aoyi(); }, kUltimatePoints},
                   {ActionKey::T, nullptr, 1},
                   {ActionKey::E, nullptr},
                   {ActionKey::Q, nullptr}});
}

void Grummel::Ai() {
  RunComputerOpponent(*this, {.fighter = "Grummel",
                              .attack = [this] { HandleAttack(); },
                              .skill_u = [this] { Uji(); },
                              .skill_i = [this] { Iji(); },
                              .ultimate = [this] { Aoyi(); },
                              .pause = &mt});
}

void Grummel::HandleAttack() {
  if (system->inf->gamemode == modes::kRageArena || skill != 0) return;
  // Inside an I window J is the mace blow in place of the next stage.
  if ((isi || isi1) && !stateInfo.IsName("Attack_c")) {
    anim->SetTrigger("a");
    skill = 0.1f;
    return;
  }
  if ((stateInfo.IsName("Idle") || stateInfo.IsName("Run")) && hitCount == 0) {
    hitCount = 1;
    for (const char* trigger : {"i2", "i3", "u1", "a"}) anim->ResetTrigger(trigger);
    GoToNextAttackAction(0);
  } else if (stateInfo.IsName("Attack_a") && hitCount == 1 && isa) {
    hitCount = 2;
    GoToNextAttackAction(0);
  } else if (stateInfo.IsName("Attack_b") && hitCount == 2 && isa) {
    hitCount = 3;
    GoToNextAttackAction(0);
  }
}

void Grummel::Iji() {
  if (skill == 0 && cdi == 0 && Useskill() && !isi && !isi1 && cdi1 > 0) {
    anim->SetTrigger("i1");
  } else if (isi && cdi1 > 0) {
    anim->SetTrigger("i2");
    anim->ResetTrigger("i3");
  } else if (isi1 && cdi1 > 0) {
    anim->SetTrigger("i3");
    anim->ResetTrigger("u1");
  } else {
    return;
  }
  anim->ResetTrigger("a");
  skill = 0.1f;
  yinti2 = std::max(yinti2, 0.1f);
  cdi = icd;
  inum -= icd * kChargeFactor;
}

void Grummel::Uji() {
  if (skill == 0 && cdu == 0 && Useskill() && !isu && cdu1 > 0) {
    anim->SetTrigger("u");
    for (const char* trigger : {"i2", "a", "i3"}) anim->ResetTrigger(trigger);
    cdu = ucd;
  } else if (isu && cdu1 > 0) {
    anim->SetTrigger("u1");
    anim->ResetTrigger("a");
    cdu = kRecoilCooldown;
  } else {
    return;
  }
  skill = 0.1f;
  yinti2 = std::max(yinti2, 0.1f);
  unum -= ucd * kChargeFactor;
}

void Grummel::Aoyi() {
  if (skill != 0 || !Useskill() || nengliang != maxneng) return;
  system->Aoyi(lra, kUltimatePoints);
  anim->SetTrigger("ay");
  system->TimeStop(0.4f, 1, 0);
  nengliang = 0;
  Unscale();
  jingang2 = std::max(jingang2, 0.1f);
}

void Grummel::Stop1() {
  if (rig) rig->velocity = {0, 0};
  dashTimeLeftb = 0;
}

void Grummel::A3() { SpawnWithSide(*this, a3.TryGet()); }
void Grummel::U1() { SpawnWithSide(*this, u1.TryGet()); }

void Grummel::A31() {
  if (ai) return;
  const float depth = system->InputMoveY(lra);
  if (depth >= kGlideInput) ReadyToDash4(kGlideTime, kGlideSpeed);
  if (depth <= -kGlideInput) ReadyToDash4(kGlideTime, -kGlideSpeed);
}

void Grummel::I3() {
  if (!i3 || !parentTrans) return;
  engine::Object& root = *parentTrans;
  world().Spawn(*i3.Get(), root.WorldPosition(), root.WorldRotation());
}

void Grummel::I3a() {
  if (!parentTrans) return;
  // A twinkle that could not be placed takes him nowhere.
  engine::Object* mark = twinkle(*parentTrans, kDepthStep, 0);
  if (!mark) return;
  const engine::Vec3 to = mark->WorldPosition();
  if (rig) rig->MovePosition({to.x, to.y});
  world().Destroy(mark);
}

}  // namespace game
