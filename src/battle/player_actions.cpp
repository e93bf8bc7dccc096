// What a fighter's input handlers, computer opponent and animation events call to act.
#include <algorithm>
#include <cmath>

#include "battle/attack.h"
#include "battle/player.h"
#include "engine/world.h"

namespace game {

// Turns requests to attack, escape, use a scroll or a summon, or teleport into state changes on
// the fighter, animator triggers and spawned effects. The scroll and summon each run in two
// stages: the first checks the action lock, cooldown and stance, charges the cooldown and fires a
// trigger, and the second spawns the effect without repeating those checks. Effects that carry an
// Mjlr link get the fighter and its side through it. Timers set here are compared with exactly 0
// before the next action, so whatever counts them down must land on 0.
void Player::GoToNextAttackAction(float z) {
  if (hitCount == hitCount2) {
    turntime = 0;
    hitCount2 = 0;
  } else {
    hitCount2 = hitCount;
    if (z != 2) turntime = 0.06f;
  }
  rig->velocity = {0, 0};
  dashTimeLeft = 0;
  skill = 0.1f;
  anim->SetInteger("Attack", hitCount);
  // Both branches above have already changed hitCount2, so equality here means a newly started
  // step: request 2 after step 1 makes both 2 and flips the facing, while a repeated request 2
  // resets hitCount2 to 0 and does not.
  if (z == 1 && hitCount == hitCount2) {
    auto& facing = Root().transform.rotation.y;
    facing = facing != 0 ? 0.0f : 180.0f;
  }
}

void Player::Tisheng() {
  if (!stateInfo.IsTag("j") || tisheng != 0 || zhuaa != 0 || Invincible > 0 || aoyidian <= 0 || Isw()) return;
  Invincible += 1.35f;
  Stop();
  velocity_Y = 0;
  baohu = 0;
  tisheng = tishengcd;
  // The effects are spawned before the root moves and the lift is cleared, so they stay where the
  // fighter was hit.
  SpawnAt(smok, object().WorldPosition(), object().WorldRotation());
  SpawnAt(wood, object().WorldPosition(), object().WorldRotation());
  // An opponent behind has mx at kBehind, which fails this range test, so the fighter then escapes
  // on the spot. The root keeps its own z when it moves.
  if (mx <= 4 && my < 1.8f && othertrans) {
    const engine::Vec3 foe = othertrans->WorldPosition();
    Root().SetWorldPosition({foe.x, foe.y, Root().WorldPosition().z});
  }
  anim->SetTrigger("Ti");
  object().transform.position = {0, 0, 0};
  isJump = false;
  jianga = 0;
  system->Aoyi1(lra, 1);
}

bool Player::Useskill() {
  // An attack state counts as a stance only after its first 5 %, so a skill can cancel an attack
  // but not on its opening frames.
  const bool stance = stateInfo.IsTag("idle") || stateInfo.IsTag("run") ||
                      (stateInfo.IsTag("a") && stateInfo.normalized_time > 0.05f);
  return stance && velocity_Y == 0 && jianga == 0 && jianzhen == 0 && !Isw() && fengyin <= 0;
}

void Player::Mijuan() {
  if (skill != 0 || mijuancd != 0 || !Useskill() || !mijuan || mijuan.name() == entries::kNone) return;
  skill = 0.1f;
  const MijuanInformation& entry = *mijuan;
  if (RankedVsComputer()) {
    // With 3 stars the left side saves 1.5 s; the right side's flat 2.5 s equals what 5 stars
    // would give. This branch also skips the card effects below.
    mijuancd = lra ? entry.tim - 2.5f : entry.tim - 0.5f * static_cast<float>(entry.data.star);
  } else {
    // The trial's scroll-cooldown factor belongs to the trial alone.
    const float factor = Mode() == modes::kTrial ? Inf().冷3() / 100.0f : 1.0f;
    mijuancd = entry.tim * factor;
    if (秘卷连发) {
      // The upper bound is exclusive, so each draw is 1 or 2 and they match half the time.
      const int a = Dice().Int(1, 3);
      const int b = Dice().Int(1, 3);
      if (a == b) mijuancd = 0;
    }
    if (治愈) CureHealth(system->cp->maxhl * 0.05f);
    if (充能) system::laoyi += 1;
    if (强化) Invincible = std::max(Invincible, 0.5f);
    if (散 && system->散) {
      engine::Object* scatter =
          world().Spawn(*system->散.Get(), Root().WorldPosition(), Root().WorldRotation());
      if (auto* link = scatter->Get<Mjlr>()) {
        link->pl = this;
        link->lra = lra;
      }
    }
    if (手里剑 && system->手里剑) {
      engine::Object* thrown =
          world().Spawn(*system->手里剑.Get(), Root().WorldPosition(), Root().WorldRotation());
      if (auto* group = thrown->Get<脱手>()) group->lra = lra;
    }
  }
  // Being briefly unbreakable keeps a hit from stunning the fighter out of the start-up; max
  // leaves a longer running timer alone.
  jingang2 = std::max(0.1f, jingang2);
  anim->SetTrigger(mj);
}

void Player::Mijuan2() {
  if (!mijuan || !mijuan->mijuan) return;
  engine::Object* effect =
      world().Spawn(*mijuan->mijuan.Get(), Root().WorldPosition(), Root().WorldRotation());
  auto* link = effect->Get<Mjlr>();
  if (link) {
    link->lra = lra;
    link->pl = this;
  }
  // Parented to the body, the effect follows the fighter, including its jump lift; otherwise it
  // stays where it was spawned.
  if (mijuan->isgen) effect->SetParent(&object());
  if (link && Mode() == modes::kTrial) link->isadd = true;
}

void Player::Tongling() {
  if (skill != 0 || tonglingcd != 0 || !Useskill() || !tongling || tongling.name() == entries::kNone) return;
  skill = 0.1f;
  tonglingcd = 33;
  if (RankedVsComputer()) {
    if (lra)
      tonglingcd = 30.5f;
    else
      tonglingcd = 33 - 0.5f * static_cast<float>(tongling->data.star);
  }
  jingang2 = std::max(0.1f, jingang2);
  anim->SetTrigger("tl");
}

void Player::Tongling2() {
  if (!tongling || !tongling->tongling) return;
  engine::Object* summon =
      world().Spawn(*tongling->tongling.Get(), Root().WorldPosition(), Root().WorldRotation());
  if (auto* link = summon->Get<Mjlr>()) {
    link->lra = lra;
    link->pl = this;
  }
}

engine::Object* Player::twinkle(engine::Object& target, float y, int type) {
  const engine::Vec3 root = Root().WorldPosition();
  engine::Vec3 angles = Root().WorldRotation();
  float x = root.x;
  float height = root.y;
  // The jump length is the horizontal distance to the target, so from x 1 with the target at 4,
  // right lands on 4 and left on -2.
  const float dx = std::fabs(target.WorldPosition().x - root.x);
  bool along_facing = ai;
  if (!ai) {
    const float vertical = system->InputMoveY(lra);
    if (vertical > 0.2f) height += y;
    if (vertical < -0.2f) height -= y;
    const float horizontal = system->InputMoveX(lra);
    if (horizontal > 0.2f) {
      x += dx;
      angles = {0, 0, 0};
    } else if (horizontal < -0.2f) {
      x -= dx;
      // With no horizontal input, type 1 jumps along the facing; other types keep x and change
      // only height.
      angles = {0, 180, 0};
    } else if (type == 1) {
      along_facing = true;
    }
  }
  if (along_facing) x += Root().transform.rotation.y != 0 ? -dx : dx;
  engine::Object* effect = SpawnAt(twi, {x, height, root.z}, Root().WorldRotation());
  if (effect) effect->SetWorldRotation(angles);
  return effect;
}

engine::Object* Player::twinkle1(engine::Object& target) {
  return SpawnAt(twi, target.WorldPosition(), target.WorldRotation());
}

}  // namespace game
