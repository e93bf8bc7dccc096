// The damage path: every hit on a fighter ends here. Each factor step keeps whole numbers, truncating
// toward zero.
#include <algorithm>
#include <cmath>

#include "battle/attack.h"
#include "battle/player.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace game {

namespace {

// Works out what a hit costs and applies it. TakeDamage is the full path: it refreshes timers,
// stops on invincibility, runs the factor chain with a critical roll, sets stun and grab time,
// then takes the health. TakeDamage2 and TakeDamage3 are shorter paths without invincibility, stun
// or critical steps. All three pass the loss to SubtractHealth, which may divert it to Revive, and
// they do so only while the round is running, though numbers can still appear afterwards. In the
// full path a negative amount means healing.
float Whole(float value) { return std::trunc(value); }

/// The text of a floating number: whole numbers without a decimal point.
std::string NumberText(float value) {
  if (value == std::trunc(value) && std::fabs(value) < 1e9f)
    return std::to_string(static_cast<long long>(value));
  // Stripping zeros stops at the decimal point, so 12.5 goes from "12.500000" to "12.5" and a huge
  // whole number keeps its own zeros.
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

bool Player::ModeScaled() const {
  const Information& inf = Inf();
  return inf.gamemode == modes::kTower || inf.gamemode == modes::kTrial ||
         (inf.gamemode == modes::kBoss && inf.isget);
}

void Player::TakeDamage(float damage, float jiang, float zhua_time, float add, int kind, game::lr& lr,
                        float jianz, float cshake, float cshaket) {
  // These two come before the invincibility test, so even a blocked hit causes hit-stop and
  // vulnerability. The vulnerability also raises the damage of the hit that brings it.
  jianzhen = std::max(jianz, jianzhen);
  adddamagetime = std::max(add, adddamagetime);
  if (Invincible > 0 || Invincible2 > 0) return;
  if (f2) {
    system::Points(lra) += 1;
    f2 = false;
  }
  Information& inf = Inf();
  float d = damage;
  // A hit of 1000 becomes -1000, or -200 with gorv. It then skips the attack-side factors below
  // but still meets later ones, so guarding shrinks the heal too.
  if (xishou) d = gorv ? damage * -0.2f : -damage;
  if (d > 0) {
    if (cshake > 0 && cshaket > 0 && cameraFight) {
      // A hit's shake replaces a running one only when it is at least as strong as what is left of it.
      if (!(cameraFight->shaketim > 0) || cshake >= cameraFight->Amplitude())
        cameraFight->Fight(cshake, cshaket);
    }
    if (inf.gamemode == modes::kMysteryArena) d = Whole(d * Dice().Float(-2, 3));
    // lra is the side being hit, so the attacker's bonuses are those of the other side: a
    // right-side victim takes the left side's factors.
    if ((lra && system->l怒 > 0) || (!lra && system->r怒 > 0)) d = Whole(d * 1.12f);
    if (ModeScaled()) {
      if (lra) {
        d = Whole(d * inf.ladd);
        if (inf.gamemode == modes::kTrial && lr.kind == 2) d = Whole(d * inf.奥1() / 100.0f);
      } else {
        d = Whole(d * inf.radd);
      }
    }
    if (!lra && 自动愈合) {
      // Two draws from 20 values match 1 time in 20. The heal lands before this hit's damage is
      // subtracted.
      const int a = Dice().Int(0, 20);
      const int b = Dice().Int(0, 20);
      if (a == b) CureHealth(system->cp->maxhl * 0.1f);
    }
  }
  if (f1) return;
  // isstand was left by an earlier hit, so this fires on the first plain low hit after armour has
  // ended.
  if (!Jingang() && !Bati() && lr.high == 0 && lr.high3 == 0 && lr.type == 2 && isstand && Grounded()) {
    Standup(false);
    // The extra stun must wait a frame, because the assignment to jianga further down would
    // overwrite it. A jiang of 0.4 therefore gives about 0.4 now and 0.4 more on the next frame.
    Start(Qili(jiang));
    isstand = false;
  }
  tan = kind != 2 && isbaohu == 0 && !Grounded();
  // A grab gets through super armour but not through the unbreakable state.
  const bool may_stun = !Jingang() && (!Bati() || zhua_time > 0 || lr.zhua1 > 0);
  const bool stealthed = zhua_time == 0 && kind == 1 && Yinti();
  if (kind != 2 && kind != 3) d = Whole(d * baohu3);
  d = Whole(d * Dice().Float(0.98f, 1.02f));
  if (adddamagetime > 0) d = Whole(d * 1.1f);
  bool crit = false;
  d = Crit(d, crit);
  if (fangyu > 0) d = Whole(d * 0.2f);
  if (yili > 0) d = Whole(d * 0.92f);
  // This replaces everything computed so far, but the side multipliers below still apply, so 3 can
  // become 24.
  if (mianshang1) d = static_cast<float>(Dice().Int(1, 4));
  if (lra && system->lbn > 0) d = Whole(d * 8);
  if (!lra && system->rbn > 0) d = Whole(d * 7);
  if (system::stop == results::kRunning) {
    if (stateInfo.IsName("Fly")) baohu += d;
    zhuaa += zhua_time;
    if (may_stun && !stealthed && jiang > 0) {
      yinti2 = 0;
      // Stun is assigned, not added: a new 0.2 s stun cuts short a remaining 0.8 s.
      jianga = FrameTime() + jiang;
    }
    SubtractHealth(d);
  }
  if (d > 0) ShowNumber(d, crit, false);
  if (d < 0) ShowNumber(-d, false, true);
  isstand = (zhuaa > 0 && !lr.pobati) || Jingang() || Bati();
}

float Player::Crit(float d, bool& crit) {
  const Information& inf = Inf();
  auto apply = [&](bool hit, float factor) {
    if (!hit) return d;
    crit = true;
    return Whole(d * factor);
  };
  if (inf.gamemode == modes::kTower || inf.gamemode == modes::kBoss) {
    if (lra) {
      // The draw is 1 to 100, so a chance of 30 hits exactly 30 % of the time, and a factor of 150
      // means x 1.5.
      const int draw = Dice().Int(1, 101);
      return apply(inf.暴击() >= draw, static_cast<float>(inf.暴击1()) / 100.0f);
    }
    // The draw is 0 to 99 and the test is inclusive, which makes 51 %; the trial's 30 likewise
    // makes 31 %.
    return apply(Dice().Int(0, 100) <= 50, 1.6f);
  }
  if (inf.gamemode == modes::kTrial) {
    if (lra) {
      const int draw = Dice().Int(1, 101);
      return apply(inf.暴1() >= static_cast<float>(draw), inf.伤1() / 100.0f);
    }
    return apply(Dice().Int(0, 100) <= 30, 1.6f);
  }
  const int a = Dice().Int(0, 7);
  const int b = Dice().Int(0, 7);
  return apply(a == b, 1.6f);
}

void Player::SubtractHealth(float d) {
  const bool can_revive = (mijuan && mijuan.name() == entries::kPerseverance) || 复活;
  // Revival triggers before death: at 9000 health a hit of 5500 would leave 3500, which is already
  // low enough.
  if (healtha - d <= 4000 && can_revive) {
    Revive(d);
  } else {
    healtha -= d;
  }
}

void Player::Revive(float d) {
  Information& inf = Inf();
  if (复活 && inf.settings) {
    auto& owned = inf.settings->card;
    owned.erase(std::remove(owned.begin(), owned.end(), card_ids::kRevive), owned.end());
  }
  // The scroll and the card share this one flag per side, so having both still gives a single
  // revive. Once it is spent, damage is subtracted normally.
  bool& spent = lra ? inf.r毅力 : inf.l毅力;
  if (spent) {
    healtha -= d;
    return;
  }
  // The floor of 1 is needed because CureHealth adds nothing at 0 or below: 5000 health hit for
  // 6000 becomes 1, then 7501 if the maximum allows.
  healtha = healtha - d > 0 ? healtha - d : 1;
  spent = true;
  CureHealth(7500);
  Invincible += 1.35f;
  Stop();
  velocity_Y = 0;
  baohu = 0;
  Stop();
  Invincible = 2.5f;
  SpawnAt(fuhuo, Root().WorldPosition(), Root().WorldRotation());
}

void Player::TakeDamage2(float damage) {
  const float d = Whole(damage * Dice().Float(0.98f, 1.02f));
  // Truncation comes first, so a damage of 1 that rolls below 1 does nothing and shows no number.
  if (d < 1) return;
  if (system::stop == results::kRunning) SubtractHealth(d);
  ShowNumber(d, false, false);
}

void Player::TakeDamage3(float damage) {
  float d = Whole(damage * Dice().Float(0.98f, 1.02f));
  if (d < 1) return;
  Information& inf = Inf();
  if ((lra && system->l怒 > 0) || (!lra && system->r怒 > 0)) d = Whole(d * 1.12f);
  if (ModeScaled()) d = Whole(d * (lra ? inf.ladd : inf.radd));
  if (fangyu > 0) d = Whole(d * 0.2f);
  if (yili > 0) d = Whole(d * 0.92f);
  if (mianshang1) d = static_cast<float>(Dice().Int(1, 4));
  if (lra && system->lbn > 0) d = Whole(d * 8);
  if (!lra && system->rbn > 0) d = Whole(d * 7);
  if (system::stop == results::kRunning) SubtractHealth(d);
  ShowNumber(d, false, false);
}

void Player::CureHealth(float health) {
  // A fighter at 0 is not brought back. The effect and the number appear regardless, and the
  // number shows the full amount even when the cap cuts it.
  if (system::stop == results::kRunning && healtha > 0) healtha = std::min(MaxHealth(), healtha + health);
  SpawnAt(cure, object().WorldPosition(), object().WorldRotation(), &object());
  ShowNumber(health, false, true);
}

void Player::ShowNumber(float value, bool crit, bool green) {
  engine::Object* number = SpawnAt(floa, object().WorldPosition(), {0, 0, 0});
  if (!number) return;
  if (auto* base = number->Get<FloatPointBase>()) base->baoji = crit;
  if (engine::Object* label = number->ChildAt({0, 0})) {
    if (auto* text = label->Get<engine::Text>()) {
      text->text = NumberText(value);
      if (green) text->color = engine::Color::Bytes(0, 255, 18, 255);
    }
  }
}

void Player::Standup(bool wu) {
  if (Jingang()) return;
  object().transform.position = {0, 0, 0};
  velocity_Y = 0;
  jianga += 2 * FrameTime();
  // The animator's copy is raised together with jianga so it sees the stun at once; two frames
  // bridge the gap until Qili adds the rest.
  anim->SetFloat("Jiang", anim->GetFloat("Jiang") + 2 * FrameTime());
  anim->SetBool("Stand", true);
  if (wu) iswu = true;
}

engine::Routine Player::Qili(float tim) {
  co_await engine::NextFrame();
  jianga += tim;
}

void Player::Getup() {
  Invincible += 1.35f;
  Stop();
  velocity_Y = 0;
  // Clearing the airborne damage total lets the next combo start without the protection built up
  // by the last one.
  baohu = 0;
}

}  // namespace game
