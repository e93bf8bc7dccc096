/*
 * Drives a fighter whose moves revolve around a gourd that swallows foes, and runs the gourd's
 * hold, a timed hitbox and the camera during the ultimate. Every frame the fighter counts down his
 * follow-up windows, removes objects whose animation state has ended, and lets the computer or the
 * keys set off animation triggers. The handlers registered in `Describe` then spawn the objects
 * for those animations. Fighter and gourd meet in `sw`: `SpawnCapture` sets it, and later skills,
 * J and `A4` use it to shorten, prolong or end the hold. Captives' bodies are parked far above the
 * stage meanwhile, so each way a hold ends has to put them back.
 */
#include "fighters/zandor/zandor.h"

#include <algorithm>
#include <array>

#include "battle/battle_system.h"
#include "battle/effects.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "fighters/shared/computer.h"
#include "fighters/shared/template.h"

namespace game {
namespace {

constexpr std::array<const char*, 8> kChain = {"Attack_a", "Attack_b", "Attack_c",  "Attack_d",
                                               "Attack_e", "Attack_f", "Attack_f1", "Attack_g"};
// J advances the first two steps; the later ones follow the animation set.
constexpr std::array<ChainWindow, 2> kWindows = {{
    {"Attack_a", 1, 0.5f, 0.8f},
    {"Attack_b", 2, 0.5f, 0.8f},
}};
// The long ultimate: the battle stands still while the giant gourd plays, and so do the battle clock's
// timers.
constexpr Ultimate kGreatGourd{.cost = 4, .stop = 7.3333335f, .stop_type = 0};
constexpr float kEnhancedCooldowns = 0.7f;    // share of the authored cooldowns in the enhanced mode
constexpr float kFollowUpHold = 1;            // a follow-up lets the captives go after this many seconds
constexpr float kCaptureFollowUpFrom = 0.2f;  // J enters the capture's follow-up only with more hold left
constexpr int kCaptureStep = 4;               // the capture's follow-up enters the chain at its fourth step
constexpr float kHoldShown = 1.5f;            // the HUD shows the hold left over this many seconds
constexpr float kOutOfSight = 10000;          // how high a captive's body is hidden

// Copies the caster's side onto a fresh object. A null object or one without an `lr` is passed
// over, so callers can hand in a spawn result unchecked.
void TakeSide(engine::Object* spawned, bool side) {
  if (!spawned) return;
  if (auto* attack = spawned->Get<lr>()) attack->lra = side;
}

// For templates whose hitbox sits on the first child instead of the root; an object without
// children is left as it is.
void ChildTakesSide(engine::Object* spawned, bool side) {
  if (spawned && spawned->ChildCount() > 0) TakeSide(spawned->Child(0), side);
}

}  // namespace

void Zandor::Describe(engine::Schema<Zandor>& schema) {
  schema.Extends<Player>()
      .Field("u1", &Zandor::u1)
      .Field("sw1", &Zandor::sw1)
      .Field("u2", &Zandor::u2)
      .Field("i1", &Zandor::i1)
      .Field("i2", &Zandor::i2)
      .Field("swa", &Zandor::swa)
      .Field("swb", &Zandor::swb)
      .Field("q1", &Zandor::q1)
      .Field("i3", &Zandor::i3)
      .Field("i4", &Zandor::i4)
      .Field("ay", &Zandor::ay)
      .Field("ay2", &Zandor::ay2)
      .Field("ay3", &Zandor::ay3)
      .Field("u1w", &Zandor::u1w)
      .Field("i1w", &Zandor::i1w)
      .Field("uq", &Zandor::uq)
      .Field("iq", &Zandor::iq)
      .Field("sw", &Zandor::sw)
      .Field("i1a", &Zandor::i1a)
      .Field("u2a", &Zandor::u2a)
      .Field("i1b", &Zandor::i1b)
      .Field("mt", &Zandor::mt)
      .Handler("Usuu1", &Zandor::Usuu1)
      .Handler("Useu2", &Zandor::Useu2)
      .Handler("Useu3", &Zandor::Useu3)
      .Handler("A3", &Zandor::A3)
      .Handler("A4", &Zandor::A4)
      .Handler("Swa", &Zandor::Swa)
      .Handler("Swb", &Zandor::Swb)
      .Handler("Usei", &Zandor::Usei)
      .Handler("Usei2", &Zandor::Usei2)
      .Handler("Usei3", &Zandor::Usei3)
      .Handler("Usei4", &Zandor::Usei4)
      .Handler("Usei5", &Zandor::Usei5)
      .Handler("Usei6", &Zandor::Usei6)
      .Handler("Useay", &Zandor::Useay)
      .Handler("Useay2", &Zandor::Useay2)
      .Handler("Useay3", &Zandor::Useay3);
}

void Zandor::Init() {
  Player::Init();
  // Scaled in place after the base setup: a cooldown of 10 s becomes 7 s, and `StartSkill` charges
  // the shortened value from then on.
  if (Enhanced()) {
    ucd *= kEnhancedCooldowns;
    icd *= kEnhancedCooldowns;
  }
}

void Zandor::Tick() {
  Player::Tick();
  const float dt = FrameTime();
  mt = std::max(0.0f, mt - dt);
  // Clamping at 0 matters: the `> 0` tests in `Aoyi` and `HandleAttack` read exactly 0 as a closed
  // window.
  uq = std::max(0.0f, uq - dt);
  iq = std::max(0.0f, iq - dt);
  KeepHitboxSides(*this);
  // The HUD's secondary timers show how long the gourd still holds someone.
  if (Za_sw* capture = Holding()) {
    // A share, not seconds: 0.75 s of hold left shows as 0.5. It is not capped, so more than 1.5 s
    // left gives a value above 1.
    cdu1 = cdi1 = capture->tim / kHoldShown;
  } else {
    cdu1 = cdi1 = 0;
  }
  // The skills' lasting objects go when he leaves the states that own them.
  if (u2a && !stateInfo.IsName("Uji2")) {
    // Checked by state every frame because an interrupted clip may never reach a closing event.
    // The reference is cleared so the object is destroyed only once.
    world().Destroy(u2a.TryGet());
    u2a.Reset();
  }
  if (i1b && !stateInfo.IsName("Za_i1")) {
    world().Destroy(i1b.TryGet());
    i1b.Reset();
  }
  ResetChain(*this, kChain);
  // A true result ends the frame here, so the keys are not read on a turn the computer has taken.
  if (ComputerTurn(*this, [this] { Ai(); })) return;
  ReadKeys(*this, {{ActionKey::U, [this] { Uji(); }},
                   {ActionKey::I, [this] { Iji(); }},
                   {ActionKey::O, [this] { Aoyi(); }, 4},
                   {ActionKey::J, [this] { HandleAttack(); }},
                   {ActionKey::T, nullptr, 1},
                   {ActionKey::E, nullptr},
                   {ActionKey::Q, nullptr}});
}

// The computer gets the same entry points as the keys, so cooldowns, skill locks and follow-up
// windows bind it equally. Its pause lives in `mt`, which `Tick` counts down.
void Zandor::Ai() {
  RunComputerOpponent(*this, {.fighter = "Zandor",
                              .attack = [this] { HandleAttack(); },
                              .skill_u = [this] { Uji(); },
                              .skill_i = [this] { Iji(); },
                              .ultimate = [this] { Aoyi(); },
                              .pause = &mt});
}

bool Zandor::Enhanced() const { return system && system->inf && system->inf->ischaofan; }

// A gourd already marked for destruction can still be reached through the reference; it counts as
// gone here, so no caller prolongs or releases it again.
Za_sw* Zandor::LiveCapture() const {
  Za_sw* capture = sw.TryGet();
  return capture && !capture->object().PendingDestroy() ? capture : nullptr;
}

// Stricter than `LiveCapture`: a gourd still trying to catch someone is live but holds nobody.
Za_sw* Zandor::Holding() const {
  Za_sw* capture = LiveCapture();
  return capture && capture->Held() > 0 ? capture : nullptr;
}

// Shared by U and I, each passing its own cooldown by reference. A live gourd, even one that has
// caught nobody yet, selects the follow-up trigger and has its hold set to 1 s: 3 s left is cut to
// 1, 0.2 s is stretched to 1. The cooldown is charged in both cases.
void Zandor::StartSkill(const char* trigger, const char* follow_up, float& cooldown, float length) {
  if (skill != 0 || cooldown != 0 || !Useskill()) return;
  cooldown = length;
  skill = 0.1f;
  if (Za_sw* capture = LiveCapture()) {
    capture->tim = kFollowUpHold;
    anim->SetTrigger(follow_up);
  } else {
    anim->SetTrigger(trigger);
  }
  // Taking the larger value keeps a longer time already running: 0.5 stays 0.5, 0 becomes 0.1.
  yinti2 = std::max(yinti2, 0.1f);
}

void Zandor::Uji() { StartSkill("Uji", "Uji2", cdu, ucd); }
void Zandor::Iji() { StartSkill("Iji", "Iji2", cdi, icd); }

void Zandor::Aoyi() {
  // Inside the U follow-up window the ultimate may start from the throw itself.
  const bool from_throw = uq > 0 && stateInfo.IsName("Uji");
  // `from_throw` short-circuits `Useskill`, so the throw can be cancelled into the ultimate even
  // where that check would refuse. `skill` must be 0 either way.
  if (skill != 0 || !(from_throw || Useskill())) return;
  auto& battle = *system;
  battle.Aoyi(lra, kGreatGourd.cost);
  anim->SetTrigger(kGreatGourd.trigger);
  battle.TimeStop(kGreatGourd.stop, kGreatGourd.stop_type, 0);
  Unscale();
  jingang2 = std::max(jingang2, 0.1f);
  skill = 0.1f;
  // Whoever the gourd holds is let go at once.
  if (Za_sw* capture = LiveCapture()) capture->Re1();
  if (御 && battle.御) {
    engine::Object& body = object();
    engine::Object* guard =
        world().Spawn(*battle.御.Get(), body.WorldPosition(), body.WorldRotation(), &body);
    if (auto* link = guard->Get<Mjlr>()) link->pl = this;
  }
}

void Zandor::HandleAttack() {
  if (system->inf->gamemode == modes::kRageArena || skill != 0) return;
  if (iq > 0 && stateInfo.IsName("Za_i1")) {
    anim->SetTrigger("q2");
    // Closing the window at once limits it to a single follow-up; another press during the same
    // state falls through to the cases below.
    iq = 0;
    return;
  }
  if (uq > 0 && stateInfo.IsName("Uji")) {
    anim->SetTrigger("q1");
    uq = 0;
    return;
  }
  const bool standing = stateInfo.IsName("Idle") || stateInfo.IsName("Run");
  Za_sw* capture = LiveCapture();
  // Only from standing and with no chain begun. With 0.5 s of hold left the chain is entered at
  // step 4 and the hold reset to 1 s; with 0.15 s left the press goes to the ordinary chain
  // instead.
  if (capture && capture->tim > kCaptureFollowUpFrom && standing && hitCount == 0) {
    hitCount = kCaptureStep;
    capture->tim = kFollowUpHold;
    GoToNextAttackAction(0);
    return;
  }
  ChainStep(*this, kWindows);
}

// ------------------------------------------------------------------------------------------ spawn events

void Zandor::Usuu1() {
  engine::Object* anchor = u1w.TryGet();
  if (!u1 || !anchor) return;
  // Spawned without a parent, so the thrown object does not move along with him afterwards.
  engine::Object* thrown = world().Spawn(*u1.Get(), anchor->WorldPosition(), anchor->WorldRotation());
  if (auto* group = thrown->Get<脱手>()) group->lra = lra;
}

void Zandor::Useu2() {
  engine::Object* spawned = SpawnWithSide(*this, u2.TryGet());
  ChildTakesSide(spawned, lra);
  // Remembered so that `Tick` can remove it as soon as he leaves the `Uji2` state.
  u2a = spawned;
}

void Zandor::Useu3(float tim) { uq = tim; }

// The gourd becomes a child of his root and moves with him. `sw` tracks just the newest one; an
// earlier gourd still ends by its own timer. A template without a `Za_sw` leaves `sw` empty.
void Zandor::SpawnCapture(const engine::Template* source) {
  if (!source || !parentTrans) return;
  engine::Object& root = *parentTrans;
  engine::Object* spawned = world().Spawn(*source, root.WorldPosition(), root.WorldRotation(), &root);
  auto* capture = spawned->Get<Za_sw>();
  if (capture) capture->lra = lra;
  sw = capture;
}

void Zandor::A3() { SpawnCapture(sw1.TryGet()); }

// The clip's argument picks the throw: 0 releases the captives 1 unit up, anything else 0.25 up,
// both with a jump of 0.15.
void Zandor::A4(float i) {
  // A miss or an interruption may have ended the capture already: then there is nothing to let go.
  Za_sw* capture = LiveCapture();
  if (!capture) return;
  if (i != 0) {
    capture->Re3();
  } else {
    capture->Re2();
  }
}

void Zandor::Swa() { SpawnWithSide(*this, swa.TryGet()); }
void Zandor::Swb() { SpawnWithSide(*this, swb.TryGet()); }

void Zandor::Usei() {
  // Only the first object is tied to the `Za_i1` state through `i1b`; the second is not tracked
  // and outlives an interruption.
  i1b = SpawnWithSide(*this, i1.TryGet());
  SpawnWithSide(*this, i2.TryGet());
}

// Leaves the mark that `Usei3` later moves him to, so this event has to come first in the clip.
void Zandor::Usei2() {
  if (engine::Object* aim = i1w.TryGet()) i1a = twinkle(*aim, 1.2f, 0);
}

void Zandor::Usei3() {
  // The mark may be gone (it fades on its own): then he stays where he is.
  engine::Object* mark = i1a.TryGet();
  if (!mark || mark->PendingDestroy() || !rig || !parentTrans) return;
  // The position is copied before the mark is destroyed below. Only x and y are used for the move,
  // while the mark's rotation gives him his new facing.
  const engine::Vec3 at = mark->WorldPosition();
  rig->MovePosition({at.x, at.y});
  parentTrans->SetWorldRotation(mark->WorldRotation());
  world().Destroy(mark);
  i1a.Reset();
}

void Zandor::Usei4(float tim) { iq = tim; }

// Fills the same `sw` as `A3`, so skills, J, `A4` and the ultimate treat this gourd just like the
// other.
void Zandor::Usei5() { SpawnCapture(q1.TryGet()); }

void Zandor::Usei6() {
  if (engine::Object* root = parentTrans.TryGet(); root && i3)
    TakeSide(world().Spawn(*i3.Get(), root->WorldPosition(), root->WorldRotation(), root), lra);
  SpawnWithSide(*this, i4.TryGet());
}

void Zandor::Useay() {
  // The giant gourd follows its own clip, on real time, through the battle's freeze.
  SpawnWithSide(*this, ay.TryGet());
}

void Zandor::Useay2() { ChildTakesSide(SpawnWithSide(*this, ay2.TryGet()), lra); }

void Zandor::Useay3() { SpawnWithSide(*this, ay3.TryGet()); }

// ------------------------------------------------------------------------------------------ capture

void Za_sw::Describe(engine::Schema<Za_sw>& schema) {
  schema.Extends<lr>()
      .Field("sw", &Za_sw::sw)
      .Field("tim", &Za_sw::tim)
      .Field("tim2", &Za_sw::tim2)
      .Field("t", &Za_sw::t)
      .Field("lra2", &Za_sw::lra2)
      .Field("zhua", &Za_sw::zhua);
}

void Za_sw::Prepare() {
  lr::Prepare();
  // Keeps the side the gourd started with; `Tick` writes it back each frame before hits are dealt,
  // whatever has changed `lra` in between.
  lra2 = lra;
}

// Builds a fresh list from `z`, skipping bodies that are gone, being destroyed or without a
// `Player`. The result can therefore be shorter than `z`, which is not pruned.
std::vector<Player*> Za_sw::Captives() const {
  std::vector<Player*> out;
  for (const auto& body : z)
    if (engine::Object* o = body.TryGet(); o && !o->PendingDestroy())
      if (auto* fighter = o->Get<Player>()) out.push_back(fighter);
  return out;
}

std::size_t Za_sw::Held() const { return zhua ? Captives().size() : 0; }

// Expiry is tested first, then the catch window, then new hits, and last the hold is renewed, so
// someone caught this frame is hidden in the same frame.
void Za_sw::Tick() {
  lr::Tick();
  lra = lra2;
  const float dt = FrameTime();
  tim -= dt;
  tim2 -= dt;
  engine::Object& self = object();
  if (tim < 0) {
    Re1();
    return;
  }
  if (tim2 < 0) {
    if (auto* box = Get<engine::BoxCollider>()) box->SetEnabled(false);
    // The large value keeps this branch from running again during the hold. An empty gourd is
    // destroyed directly, without the sound and effect of `Release`.
    tim2 = 10000;  // the catch window closes once
    if (Captives().empty()) {
      world().Destroy(&self);
      return;
    }
  }
  ForEachNewHit([&](Player& victim) {
    StandardHit(victim);
    // The hit lands in any case; failing this check only means the victim is not captured.
    if (!Find1(victim, &self)) return;
    const bool known =
        std::any_of(z.begin(), z.end(), [&](const auto& body) { return body == &victim.object(); });
    // A captive struck again must not be listed twice, or `Held` would count him double and
    // `Release` would launch him twice.
    if (!known) z.emplace_back(&victim.object());
    zhua = true;
  });
  if (!zhua) return;
  const engine::Vec3 here = self.WorldPosition();
  // Root and body are placed apart: with the gourd at x 3 and `t` at y -1, the captive's root is
  // pinned at (3, -1) while his body goes to (3, 10000).
  const float ground = t ? t->WorldPosition().y : here.y;
  for (Player* captive : Captives()) {
    // Stun and grab renewed for one frame at a time: nothing outlasts the gourd.
    captive->TakeDamage(0, dt, dt, 0, kind, *this, 0, 0, 0);
    PinRoot(*captive, {here.x, ground});
    engine::Object& body = captive->object();
    body.SetWorldPosition({here.x, kOutOfSight, body.WorldPosition().z});
  }
}

// Common end of a hold. `raise` lifts the bodies and the effect but not the pinned roots: with `t`
// at y 2, `Re2` leaves the root at 2 and the body at 3. A `jump` of 0 just drops the captives
// without a launch. A second call does nothing once the gourd is marked for destruction.
void Za_sw::Release(float raise, float jump) {
  engine::Object& self = object();
  if (self.PendingDestroy()) return;
  const engine::Vec3 at = t ? t->WorldPosition() : self.WorldPosition();
  const engine::Vec3 turn = t ? t->WorldRotation() : self.WorldRotation();
  const bool held = zhua;
  // Cleared before the gourd is destroyed, so `Teardown` finds no hold and does not move the
  // captives back a second time.
  zhua = false;
  if (held) {
    for (Player* captive : Captives()) {
      PinRoot(*captive, {at.x, at.y});
      engine::Object& body = captive->object();
      body.SetWorldPosition({at.x, at.y + raise, body.WorldPosition().z});
      if (jump > 0) captive->ReadyJump(jump, 2, nullptr);
    }
  }
  z.clear();
  // Sound and effect play even when nobody was held, for instance when the ultimate ends a gourd
  // that is still trying to catch.
  if (auto* sound = Get<PlaySound>()) sound->Sound(1);
  if (sw) world().Spawn(*sw.Get(), {at.x, at.y + raise, at.z}, turn);
  world().Destroy(&self);
}

void Za_sw::Re1() { Release(0, 0); }
void Za_sw::Re2() { Release(1, 0.15f); }
void Za_sw::Re3() { Release(0.25f, 0.15f); }

// `zhua` still being set here means `Release` never ran. Captives are only put back in place: no
// launch, sound or effect.
void Za_sw::Teardown() {
  // Ended some other way (the round's end, its fighter gone): whoever it still hides comes back to the stage.
  if (!zhua) return;
  zhua = false;
  const engine::Vec3 at = t ? t->WorldPosition() : object().WorldPosition();
  for (Player* captive : Captives()) {
    PinRoot(*captive, {at.x, at.y});
    engine::Object& body = captive->object();
    body.SetWorldPosition({at.x, at.y, body.WorldPosition().z});
  }
  z.clear();
}

// ------------------------------------------------------------------------------------------ timed hitbox

void Za_u::Describe(engine::Schema<Za_u>& schema) { schema.Extends<lr>().Field("time", &Za_u::time); }

void Za_u::End() {
  if (object().PendingDestroy()) return;
  // A `Delete` component, where present, takes over the removal; otherwise the object is destroyed
  // directly.
  if (auto* remove = Get<Delete>()) {
    remove->Remove(0);
  } else {
    world().Destroy(&object());
  }
}

void Za_u::Tick() {
  lr::Tick();
  bool hit = false;
  ForEachNewHit([&](Player& victim) {
    StandardHit(victim);
    hit = true;
  });
  // Ending waits until all new hits of the frame are dealt, so two foes touched together are both
  // struck.
  if (hit) End();
  time -= FrameTime();
  // Tested after the hits, so even a `time` of 0 gives the hitbox one frame in which to strike.
  if (time <= 0) End();
}

// ------------------------------------------------------------------------------------------ ultimate camera

void Za_ay::Describe(engine::Schema<Za_ay>& schema) {
  // The event is called "delete" in the data, but that word is reserved in C++, hence the method
  // `delete_`.
  schema.Field("st", &Za_ay::st)
      .Field("isend", &Za_ay::isend)
      .Field("camerafollow", &Za_ay::camerafollow)
      .Field("cameraZoom", &Za_ay::cameraZoom)
      .Handler("begin", &Za_ay::begin)
      .Handler("delete", &Za_ay::delete_)
      .Handler("delete2", &Za_ay::delete2);
}

void Za_ay::Prepare() {
  st = false;
  isend = false;
  if (engine::Object* camera = world().FindWithTag("MainCamera")) {
    camerafollow = camera->Get<CameraFollow>();
    cameraZoom = camera->Get<CameraZoom>();
  }
}

// `isend` outranks `st`, so once the camera is given back it is not seized again. Before `begin`
// neither flag is set and the follow is left alone, though the zoom is already held off.
void Za_ay::Steer() {
  if (auto* zoom = cameraZoom.TryGet()) zoom->iszoom = false;
  CameraFollow* follow = camerafollow.TryGet();
  if (!follow) return;
  if (isend) {
    follow->isg = false;
  } else if (st) {
    follow->isg = true;
    if (engine::Object* parent = object().parent()) follow->wh = parent->WorldPosition();
  }
}

void Za_ay::Tick() { Steer(); }
// Repeated late in the frame so the camera target takes in any movement of the parent since
// `Tick`.
void Za_ay::LateTick() { Steer(); }

void Za_ay::begin() { st = true; }

void Za_ay::GiveBack() {
  // Set before the follow is looked up, so `Steer` and `Teardown` know the sequence is over even
  // when there is no camera.
  isend = true;
  CameraFollow* follow = camerafollow.TryGet();
  if (!follow) return;
  follow->isg = false;
  engine::Object& camera = follow->object();
  if (engine::Object* parent = object().parent()) {
    const engine::Vec3 at = parent->WorldPosition();
    // Puts the camera straight onto the parent in x and y and keeps its own z, so its depth is
    // unchanged.
    camera.SetWorldPosition({at.x, at.y, camera.WorldPosition().z});
  }
}

void Za_ay::delete2() { GiveBack(); }

void Za_ay::delete_() {
  GiveBack();
  // Destroying the parent takes this object with it; `GiveBack` has already set `isend`, so
  // `Teardown` has nothing left to undo.
  if (engine::Object* parent = object().parent()) world().Destroy(parent);
}

void Za_ay::Teardown() {
  // Cut short before its clip gave the camera back: the camera follows the fighters again.
  if (st && !isend)
    if (CameraFollow* follow = camerafollow.TryGet()) follow->isg = false;
}

}  // namespace game
