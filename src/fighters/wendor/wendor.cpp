/*
 * Drives a fighter built around a thrown mirror, a stance that trades places with the foe who
 * strikes it, and an ultimate that moves its captives to a spot of its own and back. Keys and the
 * computer call the same starters, which fire animator triggers; the methods bound by name in
 * Describe then spawn the attack objects. Wendor keeps references to the live ones and looks at
 * them in Tick to open windows or cut a clip short. The mirror and ultimate hitboxes keep their
 * own lists of captives and let them go in Teardown.
 */
#include "fighters/wendor/wendor.h"

#include <algorithm>
#include <array>

#include "battle/battle_system.h"
#include "battle/camera_rig.h"
#include "battle/constants.h"
#include "battle/effect_behaviours.h"
#include "battle/effects.h"
#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "fighters/shared/computer.h"
#include "fighters/shared/template.h"

namespace game {
namespace {

// ResetChain clears the count in any state missing from this list, so the variant "Attack_c1" has
// to stand here beside the regular steps.
constexpr std::array<const char*, 5> kChain = {"Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_c1"};
constexpr Ultimate kGreatMirror{.cost = 4, .stop = 0.8333333f, .stop_type = 0, .guard = false};

constexpr float kMirrorWatch = 0.41666666f;  // how long the U object is watched for a catch
constexpr float kStageTwoWindow = 5;         // seconds in which a second I press takes the stance
constexpr float kStance = 10;                // `i5` at the stance's start
constexpr float kHandCounterAfter = 9.5f;    // `i5` below this: the counter by hand is allowed
constexpr float kWindowAfterU = 1.5f;        // the teleport window that the U and the counter open
constexpr float kWindowAfterD = 1.8f;        // ... and that step d's hit opens in the enhanced mode
constexpr float kJumpToEnd = 1000;           // "Normalized Time" that cuts the U's clip short
constexpr float kStanceOver = 100000;        // "Normalized Time" that ends the stance
constexpr float kCounterStop = 0.3f;         // the battle freezes this long at a counter
constexpr float kLongestLeftStun = 1;        // stun a captive keeps once the object that held it is gone
const char* const kNormalizedTime = "Normalized Time";

/// The first attack object on `object` or on its child 0.
lr* AttackOf(engine::Object* object) {
  // Null is accepted, so the result of a spawn that may have failed can be passed straight in.
  if (!object) return nullptr;
  if (auto* attack = object->Get<lr>()) return attack;
  if (object->ChildCount() > 0) return object->Child(0)->Get<lr>();
  return nullptr;
}

/// A captive let go by an object that is leaving: its claim on him ends, and no long hold or stun stays
/// behind.
void LetGo(Player& captive, const engine::Object& holder) {
  // Another object may have taken hold of him since; that newer claim must stay.
  if (captive.zhua.TryGet() == &holder) captive.zhua.Reset();
  // Taking the minimum can only shorten: a stun of 10 drops to 1, one of 0.4 stays as it is.
  captive.jianga = std::min(captive.jianga, kLongestLeftStun);
  captive.zhuaa = std::min(captive.zhuaa, kLongestLeftStun);
}

/// Every picture on `object` and under it shows `look`.
void ShowEverywhere(engine::Object& object, const engine::SpriteValue& look) {
  for (auto* picture : object.GetAll<engine::SpriteRenderer>()) picture->SetSprite(look);
  for (const auto& child : object.children()) ShowEverywhere(*child, look);
}

}  // namespace

// ------------------------------------------------------------------------------------------ the fighter

void Wendor::Describe(engine::Schema<Wendor>& schema) {
  schema.Extends<Player>()
      .Field("a4", &Wendor::a4)
      .Field("u1", &Wendor::u1)
      .Field("u4", &Wendor::u4)
      .Field("i1", &Wendor::i1)
      .Field("i2", &Wendor::i2)
      .Field("i3", &Wendor::i3)
      .Field("aoyi1", &Wendor::aoyi1)
      .Field("aoyi2", &Wendor::aoyi2)
      .Field("a4where", &Wendor::a4where)
      .Field("u1where", &Wendor::u1where)
      .Field("u2where", &Wendor::u2where)
      .Field("aoyi1w", &Wendor::aoyi1w)
      .Field("aoyi2w", &Wendor::aoyi2w)
      .Field("a42", &Wendor::a42)
      .Field("u2", &Wendor::u2)
      .Field("ib", &Wendor::ib)
      .Field("fan", &Wendor::fan)
      .Field("a44", &Wendor::a44)
      .Field("u3", &Wendor::u3)
      .Field("icd2", &Wendor::icd2)
      .Field("i5", &Wendor::i5)
      .Field("a43", &Wendor::a43)
      .Field("uq", &Wendor::uq)
      .Field("ia", &Wendor::ia)
      .Field("i4", &Wendor::i4)
      .Field("isa", &Wendor::isa)
      .Field("mt", &Wendor::mt)
      .Handler("A3", &Wendor::A3)
      .Handler("A4", &Wendor::A4)
      .Handler("Useuji", &Wendor::Useuji)
      .Handler("Useuji3", &Wendor::Useuji3)
      .Handler("Useuji4", &Wendor::Useuji4)
      .Handler("Useiji", &Wendor::Useiji)
      .Handler("UseIji2", &Wendor::UseIji2)
      .Handler("UseIji3", &Wendor::UseIji3)
      .Handler("UseAoyi1", &Wendor::UseAoyi1)
      .Handler("UseAoyi2", &Wendor::UseAoyi2);
}

bool Wendor::Enhanced() const { return system && system->inf && system->inf->ischaofan; }

void Wendor::Tick() {
  Player::Tick();
  const float dt = FrameTime();
  mt = std::max(0.0f, mt - dt);
  ishut = cdi1 > 0;
  KeepHitboxSides(*this);
  WatchTheMirror();
  // The teleport window.
  if (a44 > 0) a44 -= dt;
  // `a44` is the time left and `a43` the permission to teleport. A3 can use up the permission
  // while the time still runs; when the time runs out, the permission goes with it.
  if (a44 <= 0) {
    a44 = 0;
    a43 = false;
  }
  // Step d's hitbox lives only while step d plays; in the enhanced mode its hit opens the window.
  if (a42 && !stateInfo.IsName("Attack_d")) {
    world().Destroy(a42.TryGet());
    a42.Reset();
  }
  // `a42` was dropped just above if step d is over, so this looks at a hitbox of the running step.
  // The window is set back to 1.8 seconds in each frame that the condition holds, so it really
  // starts to run down afterwards.
  if (Enhanced())
    if (auto* hit = a42 ? a42->Get<Attack>() : nullptr; hit && hit->c > 0) {
      a43 = true;
      a44 = kWindowAfterD;
    }
  i5 = i5 > 0 ? i5 - dt : 0;
  // `ia` means that the stance has already answered a blow. The ending value is sent again for as
  // long as the state still plays.
  if (stateInfo.IsName("Wen_ib") && ia) anim->SetFloat(kNormalizedTime, kStanceOver);
  // While the counter attack strikes the foe, the window stays open.
  if (lr* counter = AttackOf(fan.TryGet()); counter && !counter->oth.Empty()) {
    a44 = kWindowAfterU;
    a43 = true;
    if (Enhanced()) cdu1 = u1cd;
  }
  if (cdi1 == 0) icd2 = 0;
  ResetChain(*this, kChain);
  if (ComputerTurn(*this, [this] { Ai(); })) return;
  ReadKeys(*this, {{ActionKey::I, [this] { Iji(); }},
                   {ActionKey::U, [this] { Uji(); }},
                   {ActionKey::O, [this] { Aoyi(); }, 4},
                   {ActionKey::T, nullptr, 1},
                   {ActionKey::E, nullptr},
                   {ActionKey::Q, nullptr}});
  HandleInput();
}

void Wendor::WatchTheMirror() {
  // Gives the verdict on a thrown mirror once it has been watched for about 0.42 seconds. Useuji
  // has already added 1 to `nengliang` for the throw, so starting from 0 a miss leaves 1 and a
  // catch leaves 2. A catch with `uq` set, after a strengthened throw, brings it back to 0
  // instead.
  if (u3 >= kMirrorWatch) {
    if (engine::Object* mirror = u2.TryGet()) {
      auto* grab = mirror->ChildCount() > 0 ? mirror->Child(0)->Get<Wen_u>() : nullptr;
      if (grab && grab->Holding()) {
        nengliang = uq ? 0 : nengliang + 1;
        uq = false;
      } else {
        anim->SetFloat(kNormalizedTime, kJumpToEnd);  // nobody caught: the U ends at once
      }
    }
    // Forgetting the mirror here makes the verdict fall once per throw; the mirror itself lives
    // on.
    u2.Reset();
    u3 = 0;
  }
  // Time is added while the mirror exists. If it vanishes early the count returns to 0, and no
  // verdict falls.
  u3 = u2 ? u3 + FrameTime() : 0;
}

void Wendor::Ai() {
  RunComputerOpponent(*this, {.fighter = "Wendor",
                              .attack = [this] { HandleAttack(); },
                              .skill_u = [this] { Uji(); },
                              .skill_i = [this] { Iji(); },
                              .ultimate = [this] { Aoyi(); },
                              .pause = &mt});
}

void Wendor::HandleInput() {
  ReadKeys(*this, {{ActionKey::J, [this] { HandleAttack(); }}});
}

// Does the work of the shared ChainStep by hand because step b branches: ChainStep can only add 1,
// while here 2 leads to 3 or, in the enhanced mode, to 5. Both branches meet again at 4. For
// example, a press at 0.6 of "Attack_b" gives 5 when enhanced and 3 otherwise.
void Wendor::HandleAttack() {
  if (system->inf->gamemode == modes::kRageArena || skill != 0) return;
  const auto& state = stateInfo;
  const float t = state.normalized_time;
  if ((state.IsName("Idle") || state.IsName("Run")) && hitCount == 0) {
    hitCount = 1;
    GoToNextAttackAction(0);
  } else if (state.IsName("Attack_a") && hitCount == 1) {
    if (t > 0.5f && t < 0.8f) hitCount = 2;
  } else if (state.IsName("Attack_b") && hitCount == 2) {
    if (t <= 0.5f || t >= 0.8f) return;
    if (Enhanced()) {
      // The variant step re-arms the counter.
      ia = false;
      hitCount = 5;
      isa = true;
    } else {
      hitCount = 3;
    }
  } else if ((state.IsName("Attack_c") || state.IsName("Attack_c1")) && (hitCount == 3 || hitCount == 5)) {
    if (t > 0.2f && t < 0.8f) hitCount = 4;
  }
}

void Wendor::Uji() { StartSkill(*this, "Uji", cdu, ucd); }

// One key serves three actions, and the order of the tests matters. During the stance `icd2` is 0,
// so the counter by hand is reached only while `cdi` still runs or the base gate refuses;
// otherwise the press starts stage 1 again.
void Wendor::Iji() {
  if (skill != 0) return;
  if (icd2 == 0 && cdi == 0 && Useskill()) {
    // Stage 1: the burst and the paper double, and a window for the stance.
    icd2 = 1;
    ia = false;
    // UseIji3 sets this flag and refuses while it is set. Stage 1 is where it is cleared, so the
    // handler works once for each stage 1.
    i4 = false;
    cdi = icd;
    // Tick puts `icd2` back to 0 when this reaches 0, which closes the way to stage 2.
    cdi1 = kStageTwoWindow;
    yinti2 = std::max(yinti2, 0.1f);
    skill = 0.1f;
    isa = false;
    anim->SetTrigger("Iji");
  } else if (icd2 == 1 && Useskill()) {
    // Stage 2, the stance: it does not wait for the cooldown, and restarts it.
    ia = false;
    // The parameter may still hold the huge value that ended an earlier clip; left there, it would
    // end the new stance at once.
    anim->SetFloat(kNormalizedTime, 0);
    icd2 = 0;
    // Tick counts this down from 10, so the test against 9.5 below holds the counter by hand back
    // for the first half second.
    i5 = kStance;
    isa = false;
    jingang2 = std::max(jingang2, 0.1f);
    cdi1 = 0;
    skill = 0.1f;
    cdi = icd;
    anim->SetTrigger("Ijia");
  } else if (i5 > 0 && i5 < kHandCounterAfter && stateInfo.IsName("Wen_ib") &&
             stateInfo.normalized_time > 0.1f) {
    // The counter by hand.
    anim->SetFloat(kNormalizedTime, kStanceOver);
    UseIji3();
    skill = 0.1f;
  }
}

void Wendor::Aoyi() { StartUltimate(*this, kGreatMirror); }

// Answers the first blow that touches the stance while its capsule is enabled. An attack of kind 2
// ends the stance with no counter; any other trades the two fighters' places, turns the blow to
// his side and spawns the counter where he stood.
void Wendor::ContactStay(engine::Collider& other) {
  auto* stance = Get<engine::CapsuleCollider>();
  if (!stance || !stance->enabled() || ia) return;
  lr* attack = other.object().Get<lr>();
  if (!attack || !attack->lr1 || !attack->Find2(*this)) return;
  if (attack->kind == 2) {
    anim->SetFloat(kNormalizedTime, kStanceOver);  // an ultimate breaks the stance
    return;
  }
  Player* foe = otherplayer.TryGet();
  engine::Object* foe_root = othertrans.TryGet();
  // Leaving before `ia` is set keeps the stance ready, so a later contact can still be answered.
  if (!foe || !foe_root || !parentTrans) return;
  // The check at the top sends further contacts away from here on; without it a second one would
  // swap the two back.
  ia = true;
  system->TimeStop(kCounterStop, 0, 0);
  // The blow is turned to his side; it earns nobody a point, and it no longer touches him.
  attack->lra = lra;
  attack->u = false;
  attack->i = false;
  attack->oth.Remove(this);
  attack->othwhere.Remove(&object());
  // He and the foe change places.
  engine::Object& mine = Root();
  // Both placements are copied before either is written, since moving him first would lose the
  // spot the foe has to take.
  const engine::Vec3 my_at = mine.WorldPosition(), my_turn = mine.WorldRotation();
  const engine::Vec3 foe_at = foe_root->WorldPosition(), foe_turn = foe_root->WorldRotation();
  mine.SetWorldPosition(foe_at);
  mine.SetWorldRotation(foe_turn);
  foe_root->SetWorldPosition(my_at);
  foe_root->SetWorldRotation(my_turn);
  // With the offset of child 0 cleared, the foe's body stands exactly on the root that was just
  // moved.
  if (foe_root->ChildCount() > 0) foe_root->Child(0)->transform.position = {0, 0, 0};
  icd2 = 0;
  // With `cdu1` above 0 and a foe present, the next U opens on the foe and not at the usual place.
  if (Enhanced()) cdu1 = u1cd;
  if (ib) {
    world().Destroy(ib.TryGet());
    ib.Reset();
  }
  // The foe's root has already moved, so the counter appears at Wendor's former place, right on
  // the foe.
  if (const engine::Template* source = i3.TryGet()) {
    engine::Object* counter = world().Spawn(*source, foe_root->WorldPosition(), foe_root->WorldRotation());
    fan = counter;
    if (lr* hit = AttackOf(counter)) {
      hit->lra = lra;
      if (isa) hit->i = false;
    }
  }
  anim->SetFloat(kNormalizedTime, kStanceOver);
}

// Without `at`, the fighter's own object gives the place. A null `parent` leaves the new object
// free in the world, so it does not follow him.
engine::Object* Wendor::SpawnAt(const engine::Template* source, engine::Object* at, engine::Object* parent) {
  if (!source) return nullptr;
  engine::Object& where = at ? *at : object();
  return world().Spawn(*source, where.WorldPosition(), where.WorldRotation(), parent);
}

namespace {
void TakeSide(engine::Object* spawned, bool side) {
  if (lr* attack = AttackOf(spawned)) attack->lra = side;
}
}  // namespace

// Needs an open window and sideways movement. He takes the foe's x and y but keeps his own z, and
// the permission is spent even if `a44` still has time left.
void Wendor::A3() {
  if (!a43 || movex == 0) return;
  engine::Object* foe = othertrans.TryGet();
  if (!foe || !parentTrans) return;
  const engine::Vec3 at = foe->WorldPosition();
  Root().SetWorldPosition({at.x, at.y, Root().WorldPosition().z});
  a43 = false;
}

// The time is set but the permission is withdrawn, so step d by itself allows no teleport. In the
// enhanced mode Tick grants it when this hitbox hits.
void Wendor::A4() {
  a43 = false;
  a44 = kWindowAfterD;
  if (!a4where) return;
  engine::Object* hitbox = SpawnAt(a4.TryGet(), a4where.TryGet(), a4where.TryGet());
  TakeSide(hitbox, lra);
  a42 = hitbox;
}

void Wendor::Useuji() {
  const engine::Template* source = u1.TryGet();
  if (!source) return;
  engine::Object* mirror = nullptr;
  engine::Object* foe = othertrans.TryGet();
  // `cdu1` is spent by one throw. The mirror opens 0.75 above the foe's root and takes the foe's
  // rotation.
  if (cdu1 > 0 && foe) {
    // The enhanced window: the mirror opens on the foe.
    const engine::Vec3 at = foe->WorldPosition();
    mirror = world().Spawn(*source, {at.x, at.y + 0.75f, at.z}, foe->WorldRotation());
    cdu1 = 0;
  } else {
    mirror = SpawnAt(source, u1where.TryGet());
  }
  if (!mirror) return;
  if (auto* thrown = mirror->Get<脱手>()) thrown->lra = lra;
  // The catching part sits on child 0 of the spawned mirror, which is also where WatchTheMirror
  // looks for it.
  Wen_u* grab = mirror->ChildCount() > 0 ? mirror->Child(0)->Get<Wen_u>() : nullptr;
  if (grab) {
    grab->lra = lra;
    grab->r = u2where;
    grab->pl2 = this;
    // Tested before this throw adds its own point. With `maxneng` at 3, a throw made at 2 is
    // ordinary and raises the count to 3, and the next one is strengthened. A `maxneng` of 0 turns
    // strengthening off.
    if (nengliang >= maxneng && maxneng > 0) {
      grab->isqiang = true;
      uq = true;
    }
  }
  nengliang += 1;
  // This reference starts the watch in WatchTheMirror.
  u2 = mirror;
}

void Wendor::Useuji3() {
  a44 = kWindowAfterU;
  a43 = true;
}

void Wendor::Useuji4() { SpawnAt(u4.TryGet(), u2where.TryGet()); }

void Wendor::Useiji() { TakeSide(SpawnAt(i2.TryGet(), nullptr, &object()), lra); }

void Wendor::UseIji2() {
  // One paper double at a time: the standing one marks the place that UseIji3 returns to and must
  // not be replaced.
  if (ib) return;
  ib = SpawnAt(i1.TryGet(), nullptr);
}

void Wendor::UseIji3() {
  if (i4) return;
  // Spawned before he goes back to the double, so the counter strikes where he was standing, not
  // where he ends up.
  engine::Object* counter = SpawnAt(i3.TryGet(), nullptr);
  fan = counter;
  TakeSide(counter, lra);
  if (engine::Object* double_ = ib.TryGet(); double_ && parentTrans) {
    // Back to where the paper double stands.
    const engine::Vec3 at = double_->WorldPosition();
    Root().SetWorldPosition({at.x, at.y, Root().WorldPosition().z});
    Root().SetWorldRotation(double_->WorldRotation());
    world().Destroy(double_);
    ib.Reset();
  }
  i4 = true;
}

void Wendor::UseAoyi1() { SpawnAt(aoyi1.TryGet(), aoyi1w.TryGet()); }

void Wendor::UseAoyi2() {
  engine::Object* call = SpawnAt(aoyi2.TryGet(), aoyi2w.TryGet());
  if (!call) return;
  // The starter deals no blow itself; it holds the side until its `Use` passes it to the mirror it
  // spawns.
  if (auto* starter = call->Get<Wen_aoyi>()) starter->lra = lra;
}

// ------------------------------------------------------------------------------------------ the U mirror

void Wen_u::Describe(engine::Schema<Wen_u>& schema) {
  schema.Extends<lr>()
      .Field("u1", &Wen_u::u1)
      .Field("u2", &Wen_u::u2)
      .Field("u3", &Wen_u::u3)
      .Field("u4", &Wen_u::u4)
      .Field("plwhere", &Wen_u::plwhere)
      .Field("u1where", &Wen_u::u1where)
      .Field("r", &Wen_u::r)
      .Field("isqiang", &Wen_u::isqiang)
      .Field("pl2", &Wen_u::pl2)
      .Field("b", &Wen_u::b)
      .Field("zhua", &Wen_u::zhua)
      .Field("q", &Wen_u::q)
      .Field("anim", &Wen_u::anim)
      .Field("tz", &Wen_u::tz)
      .Handler("start", &Wen_u::start)
      .Handler("Fade", &Wen_u::Fade)
      .Handler("Zhua", &Wen_u::Zhua)
      .Handler("Delete", &Wen_u::Delete)
      .Handler("Move", &Wen_u::Move)
      .Handler("Stopzhua", &Wen_u::Stopzhua)
      .Handler("High", &Wen_u::High)
      .Handler("uji", &Wen_u::uji)
      .Handler("stop", &Wen_u::stop);
}

void Wen_u::Init() {
  lr::Init();
  anim = Get<engine::Animator>();
  p.clear();
  pl.clear();
}

// Captives stay listed after they are let go, so this tells whether a caught fighter still exists,
// not whether the mirror still grips him.
bool Wen_u::Holding() const {
  return std::any_of(pl.begin(), pl.end(), [](const engine::Ref<Player>& c) { return c.Valid(); });
}

Player* Wen_u::FirstCaptive() const {
  for (const auto& captive : pl)
    if (Player* found = captive.TryGet()) return found;
  return nullptr;
}

// New hits come first, then the hold on those already caught. Stunning starts with the catch,
// while pinning to `plwhere` waits until Fade sets `zhua`.
void Wen_u::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& victim) {
    victim.Standup(false);
    if (isqiang) {
      // The strengthened hit passes `zhua1` plus 2, so 1.5 becomes 3.5.
      victim.TakeDamage(damage, jiang, zhua1 + 2, 0, kind, *this, 0, 0, 0);
    } else {
      Damage(victim);
    }
    victim.ReadyToDash3(dashtime, dp, this);
    Jump(victim);
    // A hit alone does not make a captive; the victim is listed only if Find1 accepts him. Both
    // lists grow together, one with the body and one with the fighter.
    if (Find1(victim, &object())) {
      p.push_back(&victim.object());
      pl.push_back(&victim);
    }
    ++b;
  });
  const bool holding = Holding() && b != 2;
  if (anim) anim->SetBool("iszhong", Holding() && b != 2);
  if (holding) {
    for (Player& captive : engine::Living(pl)) {
      // No damage, but a stun of 10 given anew in each frame. That is why LetGo has to trim what
      // is left when the mirror goes.
      captive.TakeDamage(0, 10, 0, 0, kind, *this, 0, 0, 0);
      captive.Standup(false);
    }
  }
  if (zhua && holding && plwhere) {
    const engine::Vec3 at = plwhere->WorldPosition();
    for (Player& captive : engine::Living(pl)) {
      PinRoot(captive, {at.x, at.y});
      if (captive.parentTrans) captive.parentTrans->SetWorldRotation(plwhere->WorldRotation());
      captive.TakeDamage(0, 10, 0, 0, kind, *this, 0, 0, 0);
      captive.Standup(false);
      captive.Invincible = 0;
    }
  }
  // The cut-in has gone, so the clip that stop() froze runs again. Clearing `q` makes this happen
  // once for each cut-in.
  if (q && !tz) {
    start();
    q = false;
  }
}

void Wen_u::Teardown() {
  for (Player& captive : engine::Living(pl)) LetGo(captive, object());
  // The cut-in hangs under the scene's holder, not under this mirror, so it has to be removed
  // separately.
  if (engine::Object* cut_in = tz.TryGet()) world().Destroy(cut_in);
}

void Wen_u::start() {
  if (anim) anim->speed = 1;
}

void Wen_u::Fade() {
  zhua = true;
  if (engine::Object* canvas = world().FindByName("Canvas"))
    if (auto* flash = canvas->Get<FadeColor>()) flash->Change(engine::Color::Bytes(255, 255, 255, 255), 0.3f);
}

// A strengthened mirror spawns the cut-in and nothing else; an ordinary one spawns its two
// effects, and the second of them carries the fighter's side into its attack.
void Wen_u::Zhua() {
  if (isqiang) {
    // The foe trapped in the glass, over the scene's cut-in holder; nothing when either is gone.
    Player* first = FirstCaptive();
    engine::Object* holder = world().FindByName("Wen_skill");
    if (!first || !holder || !u3) return;
    // Taken at this moment, so the glass shows the pose in which he was caught.
    if (first->sprite) s = first->sprite->sprite();
    engine::Object* cut_in = world().Spawn(*u3.Get(), holder);
    cut_in->transform.scale = {1, 1, 0};
    tz = cut_in;
    q = true;
    if (cut_in->ChildCount() > 0) ShowEverywhere(*cut_in->Child(0), s);
    return;
  }
  if (u1 && u1where) world().Spawn(*u1.Get(), u1where->WorldPosition(), u1where->WorldRotation());
  if (u2 && plwhere) {
    engine::Object* burst = world().Spawn(*u2.Get(), plwhere->WorldPosition(), plwhere->WorldRotation());
    if (lr* hit = AttackOf(burst)) hit->lra = lra;
  }
}

void Wen_u::Delete() {
  // This object is a child of the thrown mirror, so the parent is destroyed to take the whole
  // mirror away.
  if (engine::Object* parent = object().parent()) world().Destroy(parent);
}

void Wen_u::Move() {
  if (engine::Object* to = r.TryGet()) object().SetWorldPosition(to->WorldPosition());
}

void Wen_u::Stopzhua() {
  zhua = false;
  // Tick treats nobody as held while `b` is 2, although `pl` still lists the captives for
  // Teardown.
  b = 2;
  for (Player& captive : engine::Living(pl))
    if (captive.zhua.TryGet() == &object()) captive.zhua.Reset();
}

// Ends the pinning and the claim, then throws the captives up. `b` is left alone, so Tick can go
// on renewing their stun while they fly.
void Wen_u::High() {
  zhua = false;
  for (Player& captive : engine::Living(pl)) {
    if (captive.zhua.TryGet() == &object()) captive.zhua.Reset();
    captive.ReadyJump(2.2f, 2, this);
  }
}

// The extra blow goes to the first living captive alone and, when it has a Follow, stays on his
// root as he moves.
void Wen_u::uji() {
  Player* first = FirstCaptive();
  if (!isqiang || !first || !u4) return;
  engine::Object& body = first->object();
  engine::Object* hit = world().Spawn(*u4.Get(), body.WorldPosition(), body.WorldRotation());
  if (lr* attack = AttackOf(hit)) attack->lra = lra;
  if (auto* follow = hit->Get<Follow>()) follow->t = first->parentTrans;
}

// Zhua has to run first, since it sets `q` and `tz`. Tick undoes the freeze when the cut-in
// disappears; freezing without one would leave nothing to wait for.
void Wen_u::stop() {
  // Strengthened, it waits for its cut-in; without one there is nothing to wait for.
  if (!isqiang || !q || !tz) return;
  if (Player* owner = pl2.TryGet()) owner->jianzhen = 1.7f;
  if (anim) anim->speed = 0;
}

// ------------------------------------------------------------------------------------------ Wen_u2

void Wen_u2::Describe(engine::Schema<Wen_u2>& schema) {
  schema.Field("tim", &Wen_u2::tim).Field("t", &Wen_u2::t).Field("tw", &Wen_u2::tw).Field("a", &Wen_u2::a);
}

void Wen_u2::Tick() {
  tim -= FrameTime();
  if (tim > 0 || a > 0) return;
  // Set before the template is checked, so the timer fires once even when there is nothing to
  // spawn.
  a = 1;
  engine::Object& at = tw ? *tw : object();
  if (t) world().Spawn(*t.Get(), at.WorldPosition(), at.WorldRotation());
}

// ------------------------------------------------------------------------------------------ the ultimate

void Wen_aoyi::Describe(engine::Schema<Wen_aoyi>& schema) {
  schema.Field("lra", &Wen_aoyi::lra)
      .Field("ay", &Wen_aoyi::ay)
      .Field("ayw", &Wen_aoyi::ayw)
      .Handler("Use", &Wen_aoyi::Use);
}

void Wen_aoyi::Use() {
  if (!ay) return;
  engine::Object& at = ayw ? *ayw : object();
  engine::Object* mirror = world().Spawn(*ay.Get(), at.WorldPosition(), at.WorldRotation());
  // The side reaches an attack on the mirror itself or on its child 0.
  TakeSide(mirror, lra);
}

void Wen_aoyi2::Describe(engine::Schema<Wen_aoyi2>& schema) {
  schema.Extends<lr>()
      .Field("tim1", &Wen_aoyi2::tim1)
      .Field("tim2", &Wen_aoyi2::tim2)
      .Field("wh", &Wen_aoyi2::wh)
      .Field("w", &Wen_aoyi2::w)
      .Field("t", &Wen_aoyi2::t)
      .Field("t1", &Wen_aoyi2::t1)
      .Field("tim3", &Wen_aoyi2::tim3)
      .Field("tim4", &Wen_aoyi2::tim4)
      .Field("zhua", &Wen_aoyi2::zhua)
      .Field("de", &Wen_aoyi2::de)
      .Field("last", &Wen_aoyi2::last)
      .Field("camerafollow", &Wen_aoyi2::camerafollow);
}

void Wen_aoyi2::Prepare() {
  lr::Prepare();
  // Tick counts this timer only between 0 and 100, so 10000 means it is at rest until came1 sets
  // it to 1.
  tim3 = 10000;
  p.Clear();
  // The flash starts 0.3 seconds before the return: with `tim2` at 3, it comes at 2.7.
  tim4 = tim2 - 0.3f;
  if (engine::Object* camera = world().FindWithTag("MainCamera")) camerafollow = camera->Get<CameraFollow>();
}

// Runs a timetable: `tim1` leads to came1, `tim4` to the flash and `tim2` to came2. A timer that
// has fired is set to 100000 seconds, far beyond the life of the attack, so it does not fire
// twice.
void Wen_aoyi2::Tick() {
  lr::Tick();
  const float dt = FrameTime();
  tim1 -= dt;
  if (tim1 <= 0) {
    came1();
    tim1 = 100000;
  }
  tim2 -= dt;
  if (tim2 <= 0) {
    came2();
    tim2 = 100000;
  }
  tim4 -= dt;
  if (tim4 <= 0) {
    if (auto* flash = Get<ToFade>()) flash->Fade();
    tim4 = 100000;
  }
  ForEachNewHit([&](Player& victim) {
    // The time passed covers the rest of the ultimate and 0.8 seconds more: a hit with 2 seconds
    // left gives 2.8.
    victim.TakeDamage(damage, jiang, tim2 + 0.8f, 0, kind, *this, 0, 0, 0);
    victim.ReadyToDash3(dashtime, dp, this);
    Jump(victim);
    if (Find1(victim, &object())) {
      p.Add(&victim.object());
      zhua = true;
    }
  });
  if (zhua && w) {
    const engine::Vec3 at = w->WorldPosition();
    for (const auto& body : p.Snapshot()) {
      Player* captive = body->Get<Player>();
      if (!captive) continue;
      PinRoot(*captive, {at.x, at.y});
      // Written after PinRoot, so the body hangs 0.2 above the pinned point and keeps its own
      // depth.
      body->SetWorldPosition({at.x, at.y + 0.2f, body->WorldPosition().z});
      captive->TakeDamage(0, jiang, 0, 0, kind, *this, 0, 0, 0);
      captive->Standup(false);
    }
  }
  engine::Object* parent = object().parent();
  if (de && parent) world().Destroy(parent);
  // The strike comes about a second after came1; the picture is hidden at the same moment, and the
  // timer goes back to rest.
  if (tim3 > 0 && tim3 < 100) tim3 -= dt;
  if (tim3 < 0) {
    if (auto* picture = Get<engine::SpriteRenderer>()) picture->SetEnabled(false);
    if (t) {
      engine::Object* strike = world().Spawn(*t.Get(), object().WorldPosition(), object().WorldRotation());
      TakeSide(strike, lra);
    }
    tim3 = 10000;
  }
}

void Wen_aoyi2::came1() {
  // Saved before the object moves, because GiveBack returns the camera and the captives to this
  // point.
  last = w ? w->WorldPosition() : object().WorldPosition();
  inside_ = true;
  if (CameraFollow* follow = camerafollow.TryGet()) {
    follow->isg = true;
    follow->wh = wh;
  }
  object().SetWorldPosition({wh.x, wh.y, 0});
  if (t1) world().Spawn(*t1.Get(), object().WorldPosition(), object().WorldRotation());
  tim3 = 1;
}

void Wen_aoyi2::GiveBack() {
  // Cleared first, so Teardown does not give everything back a second time after came2.
  inside_ = false;
  if (CameraFollow* follow = camerafollow.TryGet()) {
    follow->isg = false;
    // The camera keeps its own z; taking it from the saved point would change its distance from
    // the stage.
    follow->object().transform.position = {last.x, last.y, follow->object().transform.position.z};
  }
  // Without this, Tick would pin the captives to `w` again and undo the return.
  zhua = false;
  for (const auto& body : p.Snapshot()) {
    Player* captive = body->Get<Player>();
    if (!captive) continue;
    PinRoot(*captive, {last.x, last.y});
    captive->Standup(false);
  }
}

void Wen_aoyi2::came2() {
  // The captives are put back before they are thrown up, so the jump starts from the place they
  // were taken from.
  GiveBack();
  for (const auto& body : p.Snapshot())
    if (Player* captive = body->Get<Player>()) captive->ReadyJump(1.8f, 2, this);
  de = true;
  if (engine::Object* parent = object().parent()) world().Destroy(parent);
}

void Wen_aoyi2::Teardown() {
  // If the object is removed between came1 and came2, the camera and the captives would stay at
  // the far place, so they are brought back here. The claims end after that, using the list that
  // came2 leaves filled.
  if (inside_) GiveBack();
  for (const auto& body : p.Snapshot())
    if (Player* captive = body->Get<Player>()) LetGo(*captive, object());
}

}  // namespace game
