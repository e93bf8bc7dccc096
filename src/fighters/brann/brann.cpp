/*
 * Runs one fighter: the timers, key and computer input, the events that spawn her attacks, and the
 * hitboxes and scenes those attacks bring along. The tick refreshes state, clears objects left
 * from moves that have ended and only then takes input, which sets animator triggers; the
 * registered handlers spawn the attack objects and keep references to some of them. Grabbed foes
 * are held by lists of references that the grab, the ultimate's sky scene and the last blaze walk
 * each tick, skipping dead entries. The two scenes borrow the main camera, so both store its
 * position first and give it back in their teardown if they are cut short.
 */
#include "fighters/brann/brann.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/battle_system.h"
#include "battle/constants.h"
#include "engine/world.h"
#include "fighters/shared/computer.h"
#include "fighters/shared/template.h"

namespace game {
namespace {

// The sixth state, the grab's follow-up, counts as a chain state too.
constexpr std::array<const char*, 6> kChain = {"Attack_a", "Attack_b", "Attack_c",
                                               "Attack_d", "Attack_e", "Attack_f"};
// Steps 1 to 3 ask for the next step here; step 4 asks for the grab in the same window (HandleAttack).
constexpr std::array<ChainWindow, 3> kWindows = {{
    {"Attack_a", 1, 0.5f, 0.8f},
    {"Attack_b", 2, 0.5f, 0.8f},
    {"Attack_c", 3, 0.5f, 0.8f},
}};
constexpr float kWindowLo = 0.5f, kWindowHi = 0.8f;  // the window of step 4
constexpr Ultimate kSkyfall{.cost = 4, .stop = 0.5f, .stop_type = 1};

constexpr float kFullHealth = 34000;   // the health against which her fire is measured
constexpr float kFastBelow = 11500;    // below it she is fast and the forge stops eating her health
constexpr float kBlazeAtMost = 17000;  // at or below it the ultimate can become the last blaze
constexpr float kSlowSpeed = 5.5f, kFastSpeed = 6.3f;
constexpr float kDrain = 140;              // health a second of battle clock while she is slow
constexpr float kUWindow = 4.5f;           // the second U stage's window, counted down twice a frame
constexpr float kFirstStageExtra = 3.5f;   // the first U stage's cooldown is this much longer
constexpr float kUFromUltimate = 0.895f;   // U may start a first stage this late in the ultimate
constexpr float kFollowUpFromI = 0.9f;     // J after this much of the I goes to step 5
constexpr float kFollowUpFromSlam = 0.5f;  // J or I after this much of the slam
constexpr float kGrabHoldLeast = 0.1f;     // the grab must have more hold left than this for its follow-up
constexpr float kGrabHoldAgain = 0.9f;     // the follow-up holds the grab this long again
constexpr float kEnhancedCooldownCut = 2;  // the enhanced mode's cut to both skill cooldowns
constexpr float kSkyY = 100;               // the height of the sky scenes, far above the stage

engine::Object* BattleCamera(engine::World& world) { return world.FindWithTag("MainCamera"); }

// Root, rigid body and body are set together so that they agree within the same frame. The body's
// world position is written last, which overrides whatever moving the root did to it.
void PlaceCaptive(Player& captive, engine::Vec2 root, engine::Vec2 body) {
  if (captive.parentTrans) captive.parentTrans->SetWorldPosition({root.x, root.y, 0});
  if (captive.rig) captive.rig->SetPosition(root);
  captive.object().SetWorldPosition({body.x, body.y, 0});
}

// Accepts null and objects without an lr, so callers can pass a spawn result straight in.
void TakeSide(engine::Object* spawned, bool side) {
  if (!spawned) return;
  if (auto* attack = spawned->Get<lr>()) attack->lra = side;
}

void TakeSideOfChild(engine::Object* spawned, std::size_t child, bool side) {
  if (spawned && child < spawned->ChildCount()) TakeSide(spawned->Child(child), side);
}

}  // namespace

// The weaker she is, the harder it hits: 5500 at 34000 health, 0.5 * 12000 + 5500 = 11500 at
// 17000, and 17500 at zero, which is the flat value of the enhanced mode. The truncation drops
// fractions before the base is added.
float VoskDamage(float health, bool enhanced) {
  if (enhanced) return 17500;
  return std::trunc((1 - health / kFullHealth) * 12000) + 5500;
}

// Runs from 410 at full health to 520 at none, for example 465 at 17000. The clamp keeps the
// result in that range even if health goes above 34000 or below zero.
float BodyDamage(float health, bool enhanced) {
  if (enhanced) return 520;
  return 410 + 110 * std::clamp(1 - health / kFullHealth, 0.0f, 1.0f);
}

// The blaze costs all her health unless she is enhanced. Then 25000 leaves 5000, 12000 leaves
// 1000, and 3000 or less leaves nothing.
float HealthAfterBlaze(float health, bool enhanced) {
  if (!enhanced) return 0;
  if (health > 20000) return health - 20000;
  return health > 3000 ? 1000 : 0;
}

void Brann::Describe(engine::Schema<Brann>& schema) {
  // The strings are the names under which data and events reach these members, so a renamed method
  // must keep its string or have its users changed too. Most handlers have no direct caller in
  // this code.
  schema.Extends<Player>()
      .Field("a1", &Brann::a1)
      .Field("a2", &Brann::a2)
      .Field("a3", &Brann::a3)
      .Field("a4", &Brann::a4)
      .Field("a5", &Brann::a5)
      .Field("a51", &Brann::a51)
      .Field("a52", &Brann::a52)
      .Field("shan", &Brann::shan)
      .Field("i1", &Brann::i1)
      .Field("i2", &Brann::i2)
      .Field("u1", &Brann::u1)
      .Field("u2", &Brann::u2)
      .Field("zu1", &Brann::zu1)
      .Field("zu2", &Brann::zu2)
      .Field("ay1", &Brann::ay1)
      .Field("vk", &Brann::vk)
      .Field("a5w", &Brann::a5w)
      .Field("u2w", &Brann::u2w)
      .Field("zu1w", &Brann::zu1w)
      .Field("vka", &Brann::vka)
      .Field("a5w1", &Brann::a5w1)
      .Field("u2w1", &Brann::u2w1)
      .Field("u1a", &Brann::u1a)
      .Field("a1a", &Brann::a1a)
      .Field("a2a", &Brann::a2a)
      .Field("a3a", &Brann::a3a)
      .Field("a4a", &Brann::a4a)
      .Field("a52a", &Brann::a52a)
      .Field("mt", &Brann::mt)
      .Field("vkw", &Brann::vkw)
      .Handler("Vosk1", &Brann::Vosk1)
      .Handler("vk1", &Brann::vk1)
      .Handler("vk2", &Brann::vk2)
      .Handler("vk3", &Brann::vk3)
      .Handler("Die", &Brann::Die)
      .Handler("Shan", &Brann::Shan)
      .Handler("Begin", &Brann::Begin)
      .Handler("A1", &Brann::A1)
      .Handler("A2", &Brann::A2)
      .Handler("A3", &Brann::A3)
      .Handler("A4", &Brann::A4)
      .Handler("A5", &Brann::A5)
      .Handler("A5w1", &Brann::A5w1)
      .Handler("A5w2", &Brann::A5w2)
      .Handler("A51", &Brann::A51)
      .Handler("I1", &Brann::I1)
      .Handler("I2", &Brann::I2)
      .Handler("U1", &Brann::U1)
      .Handler("U2", &Brann::U2)
      .Handler("U3", &Brann::U3)
      .Handler("U4", &Brann::U4)
      .Handler("Zu1", &Brann::Zu1)
      .Handler("Zu2", &Brann::Zu2)
      .Handler("Zu3", &Brann::Zu3)
      .Handler("Ay1", &Brann::Ay1);
}

// Reads as false while the battle system or its info is absent, so callers need no null check of
// their own.
bool Brann::Enhanced() const { return system && system->inf && system->inf->ischaofan; }

void Brann::Prepare() {
  // The base preparation too, so that she carries her scroll's passive like every other fighter.
  Player::Prepare();
  // The entrance plays through the battle's opening freeze.
  anim->SetTrigger("b");
  Unscale();
  // The cut goes into the base cooldowns once, after the base preparation. Uji and Iji copy those
  // bases into the running cooldowns each time a skill starts.
  if (Enhanced()) {
    ucd -= kEnhancedCooldownCut;
    icd -= kEnhancedCooldownCut;
  }
}

void Brann::Tick() {
  Player::Tick();
  // Only x follows her; y keeps its set value, so the last blaze spawns at a fixed height.
  vkw.x = object().WorldPosition().x;
  if (vka) vka->lra = lra;
  mt = std::max(0.0f, mt - FrameTime());
  // The second U stage's window runs at twice the battle clock.
  cdu1 = std::max(0.0f, cdu1 - system->systemTime());
  ushut = cdu1 > 0;
  const bool enhanced = Enhanced();
  // Worked out anew each tick because her health, and with it the damage, changes during the
  // fight.
  if (engine::Object* hitbox = object().Child(0))
    if (auto* attack = hitbox->Get<lr>()) attack->damage = BodyDamage(healtha, enhanced);
  // The drain stops once she is under the threshold, so by itself it cannot kill her; from 34000
  // down to 11500 it takes 22500 / 140, about 161 seconds of battle clock. It also rests while the
  // battle is not running or jianzhen is not zero.
  if (healtha < kFastBelow || enhanced) {
    Speed = kFastSpeed;
  } else {
    Speed = kSlowSpeed;
    if (system::stop == results::kRunning && jianzhen == 0) healtha -= kDrain * system->systemTime();
  }
  // The same test as in Vosk1, so the picture changes exactly when health or mode permits the last
  // blaze. Keep the two in step.
  if (skillphoto) skillphoto->onum = (healtha <= kBlazeAtMost || enhanced) ? 1 : 0;
  KeepHitboxSides(*this);

  // Leftovers: each chain object goes with its step, the rush's hitbox with the rush.
  const std::array<std::pair<engine::Ref<engine::Object>*, const char*>, 4> steps = {
      {{&a1a, "Attack_a"}, {&a2a, "Attack_b"}, {&a3a, "Attack_c"}, {&a4a, "Attack_d"}}};
  // The reference is reset along with the destruction, so the next tick does not ask for it again.
  // An object that has already gone reads as false and is skipped.
  for (auto& [live, state] : steps) {
    if (*live && !stateInfo.IsName(state)) {
      world().Destroy(live->TryGet());
      live->Reset();
    }
  }
  if (u1a && !stateInfo.IsName("Brann_u1")) {
    world().Destroy(&u1a->object());
    u1a.Reset();
  }
  // The catch hitbox lets its victims go once the last blaze is over.
  if (vka && !stateInfo.IsName("Brann_vk")) vka->LetGo();
  Halt();

  ResetChain(*this, kChain);
  // A turn taken by the computer ends the tick here, so the keys are not read for that fighter.
  if (ComputerTurn(*this, [this] { Ai(); })) return;
  ReadKeys(*this, {{ActionKey::U, [this] { Uji(); }},
                   {ActionKey::I, [this] { Iji(); }},
                   {ActionKey::O, [this] { Aoyi(); }, 4},
                   {ActionKey::J, [this] { HandleAttack(); }},
                   {ActionKey::T, nullptr, 1},
                   {ActionKey::E, nullptr},
                   {ActionKey::Q, nullptr}});
}

// Halts a second time, after the base's late work, so that nothing done there since the tick
// outlasts the stop.
void Brann::LateTick() {
  Player::LateTick();
  Halt();
}

void Brann::Halt() {
  if (u1a && u1a->c > 0 && stateInfo.IsName("Brann_u1")) Stop();
}

void Brann::Ai() {
  // The computer calls the same methods as the keys, so cooldowns and state checks bind it
  // equally. It is given the address of mt, which Tick counts down to zero.
  RunComputerOpponent(*this, {.fighter = "Brann",
                              .attack = [this] { HandleAttack(); },
                              .skill_u = [this] { Uji(); },
                              .skill_i = [this] { Iji(); },
                              .ultimate = [this] { Aoyi(); },
                              .pause = &mt});
}

// A first stage needs both timers at zero and opens the window for the second; the second needs
// only the open window and ignores cdu. With a ucd of 8, the first stage sets cdu to 11.5 and the
// second puts it back to 8. If the window lapses unused, the longer cooldown stands.
void Brann::Uji() {
  if (skill != 0) return;
  const bool late_in_ultimate = stateInfo.IsName("Brann_ay") && stateInfo.normalized_time >= kUFromUltimate;
  if (cdu1 == 0 && cdu == 0 && (Useskill() || late_in_ultimate)) {
    anim->SetTrigger("Uji");
    cdu = ucd + kFirstStageExtra;
    cdu1 = kUWindow;
  } else if (cdu1 > 0 && Useskill()) {
    anim->SetTrigger("Uji1");
    cdu = ucd;
    cdu1 = 0;
  } else {
    return;
  }
  // Reached only when a stage has started. A nonzero skill turns further requests away, and the
  // maximum keeps a longer yinti2 from being shortened.
  skill = 0.1f;
  yinti2 = std::max(yinti2, 0.1f);
}

// Three ways in: as an ordinary skill, as the follow-up of a grab that still holds someone, or out
// of the slam. A refused request returns before the cooldown is set and so costs nothing.
void Brann::Iji() {
  if (skill != 0 || cdi != 0) return;
  if (Useskill()) {
    anim->SetTrigger("Iji");
  } else if (a52a && stateInfo.IsName("Attack_e")) {
    auto* grab = a52a->GetInChildren<Brann_a5>();
    if (!grab || grab->tim <= kGrabHoldLeast || engine::Living(grab->p).empty()) return;
    anim->SetTrigger("Iji1");
    // Brann_a5::Tick counts this value down and throws the captives when it runs out, so raising
    // it keeps them held through the follow-up.
    grab->tim = kGrabHoldAgain;
  } else if (stateInfo.IsName("Brann_u2") && stateInfo.normalized_time > kFollowUpFromSlam) {
    anim->SetTrigger("Zu1");
  } else {
    return;
  }
  skill = 0.1f;
  cdi = icd;
  yinti2 = std::max(yinti2, 0.1f);
}

void Brann::Aoyi() {
  if (!StartUltimate(*this, kSkyfall)) return;
  // The held direction turns her as the ultimate starts; with no direction she keeps her facing
  // and turntime is left alone.
  const float horizontal = system->InputMoveX(lra);
  if (horizontal < 0) Root().transform.rotation = {0, 180, 0};
  if (horizontal > 0) Root().transform.rotation = {0, 0, 0};
  if (horizontal != 0) turntime = 0;
  // Clears a request left from earlier, so the last blaze follows this ultimate only if it is
  // asked for anew.
  anim->ResetTrigger("vk");
}

void Brann::HandleAttack() {
  if (system->inf->gamemode == modes::kRageArena || skill != 0) return;
  const auto& state = stateInfo;
  if ((state.IsName("Brann_i") && state.normalized_time > kFollowUpFromI) ||
      (state.IsName("Brann_u2") && state.normalized_time > kFollowUpFromSlam)) {
    skill = 0.1f;
    hitCount = 5;
    GoToNextAttackAction(0);
    return;
  }
  // Step 4 is settled here and does not reach ChainStep, inside the window or out. Both bounds are
  // strict, so exactly 0.5 is still too early. The count goes from 4 to 5 once, and an old Iji1
  // request is dropped so that the coming grab does not run straight into its follow-up.
  if (state.IsName("Attack_d") && hitCount == 4) {
    if (state.normalized_time > kWindowLo && state.normalized_time < kWindowHi) {
      hitCount = 5;
      anim->ResetTrigger("Iji1");
    }
    return;
  }
  ChainStep(*this, kWindows);
}

// ------------------------------------------------------------------------------------------ events

void Brann::Vosk1() {
  // The last blaze is left to human players: the key must be held as this event arrives, and she
  // must be weak enough or enhanced.
  if (ai || !system->InputO1(lra, 0) || !(healtha <= kBlazeAtMost || Enhanced())) return;
  vk1();
  Normal();
}

void Brann::vk1() {
  anim->SetTrigger("vk");
  system->TimeStop(0, 0, 0);
}

void Brann::vk2() {
  // Empties the catch list, so what vk3 hands over was gathered after this point.
  if (vka) vka->p.Clear();
}

void Brann::vk3() {
  if (!vk) return;
  // Spawn runs Init at once but only queues Prepare. That is why the owner and captives can be
  // filled in below and still be there when Vosk::Prepare reads them.
  engine::Object* blaze = world().Spawn(*vk.Get(), {vkw.x, vkw.y, 0}, object().WorldRotation());
  auto* move = blaze->Get<Vosk>();
  if (!move) return;
  move->p = this;
  if (vka && !vka->p.Empty())
    for (const auto& caught : vka->p.Snapshot()) move->p1.push_back(caught);
}

void Brann::Die() { healtha = HealthAfterBlaze(healtha, Enhanced()); }

// With under set, the copy becomes her child and moves with her; otherwise it stays where it was
// spawned. Callers must expect null when the template is not set.
engine::Object* Brann::AtBody(const engine::Template* source, bool under) {
  if (!source) return nullptr;
  return world().Spawn(*source, object().WorldPosition(), object().WorldRotation(),
                       under ? &object() : nullptr);
}

// Places the copy at her root instead of her body and leaves it without a parent, so it does not
// follow her.
engine::Object* Brann::AtRoot(const engine::Template* source) {
  if (!source || !parentTrans) return nullptr;
  return world().Spawn(*source, Root().WorldPosition(), Root().WorldRotation());
}

void Brann::Shan() { AtBody(shan.TryGet()); }

void Brann::Begin() {
  anim->SetTrigger("b");
  Normal();
}

// The four chain objects are kept by reference so that Tick can remove each when its animation
// state ends.
void Brann::A1() { a1a = AtBody(a1.TryGet(), true); }
void Brann::A2() { a2a = AtBody(a2.TryGet(), true); }
void Brann::A3() { a3a = AtBody(a3.TryGet(), true); }
void Brann::A4() { a4a = AtBody(a4.TryGet(), true); }

void Brann::A5() {
  AtRoot(a5.TryGet());
  // The grab's hitbox stands ahead of the object's root, so that it holds its captive before her.
  engine::Object* grab = AtRoot(a52.TryGet());
  if (!grab) return;
  if (auto* hitbox = grab->GetInChildren<lr>()) hitbox->lra = lra;
  // Iji looks the grab up through this reference to decide on the follow-up.
  a52a = grab;
}

void Brann::A51() { AtBody(a51.TryGet()); }
void Brann::I1() { TakeSide(AtBody(i1.TryGet()), lra); }
void Brann::I2() { TakeSide(AtBody(i2.TryGet()), lra); }

void Brann::U1() {
  engine::Object* rush = AtBody(u1.TryGet(), true);
  TakeSide(rush, lra);
  // Holds the component and not the object, because Halt reads its counter; Tick destroys the
  // whole object through it.
  u1a = rush ? rush->Get<Attack>() : nullptr;
}

void Brann::U2() { TakeSide(AtRoot(u2.TryGet()), lra); }

void Brann::Zu1() {
  engine::Object* spawned = AtRoot(zu1.TryGet());
  TakeSide(spawned, lra);
  // A further hitbox sits one level deeper, as the first child of the fifth child, and needs the
  // side as well. The count is checked before the index is used.
  if (spawned && spawned->ChildCount() > 4) TakeSideOfChild(spawned->Child(4), 0, lra);
}

void Brann::Zu2() { TakeSide(AtBody(zu2.TryGet()), lra); }

void Brann::Ay1() {
  engine::Object* scene = AtBody(ay1.TryGet());
  // These children carry the hitboxes of the scene; an index beyond the last child, or a failed
  // spawn, is passed over.
  for (std::size_t child : {1, 9, 10, 11, 12, 13, 17}) TakeSideOfChild(scene, child, lra);
}

void Brann::A5w1() {
  // Leaves a mark now that A5w2 steps to later; U3 and U4 work as the same kind of pair.
  if (a5w) a5w1 = twinkle(*a5w, 1, 1);
}

void Brann::U3() {
  if (u2w) u2w1 = twinkle(*u2w, 0.6f, 0);
}

// Uses up the mark: position and rotation are taken, then it is destroyed and forgotten, so a
// repeated event does nothing.
void Brann::StepTo(engine::Ref<engine::Object>& mark) {
  // A hit or a cut clip may have taken the mark away: then she stays where she is.
  engine::Object* at = mark.TryGet();
  if (!at || !rig) return;
  const engine::Vec3 to = at->WorldPosition();
  rig->MovePosition({to.x, to.y});
  Root().SetWorldRotation(at->WorldRotation());
  world().Destroy(at);
  mark.Reset();
}

void Brann::A5w2() { StepTo(a5w1); }
void Brann::U4() { StepTo(u2w1); }

// Unlike StepTo, this keeps the marker for the next time and leaves her rotation as it is.
void Brann::Zu3() {
  if (!zu1w || !rig) return;
  const engine::Vec3 to = zu1w->WorldPosition();
  rig->MovePosition({to.x, to.y});
}

// ------------------------------------------------------------------------------------------ Brann_a5

void Brann_a5::Describe(engine::Schema<Brann_a5>& schema) {
  schema.Extends<lr>().Field("tim", &Brann_a5::tim).Field("high1", &Brann_a5::high1).Field("p", &Brann_a5::p);
}

// Collects foes, holds them while tim lasts, then throws them and removes itself. Hits are
// gathered before the countdown, so a foe caught in the last tick is thrown along with the others.
void Brann_a5::Tick() {
  lr::Tick();
  engine::Object& self = object();
  ForEachNewHit([&](Player& victim) {
    StandardHit(victim);
    if (Find1(victim, &self)) p.push_back(&victim.object());
  });
  tim -= FrameTime();
  const engine::Vec3 at = self.WorldPosition();
  if (tim > 0) {
    for (engine::Object& body : engine::Living(p)) {
      auto* captive = body.Get<Player>();
      if (!captive) continue;
      PlaceCaptive(*captive, {at.x, at.y}, {at.x, at.y + 0.08f});
      // The time passed is a tenth longer than the frame, about 0.0183 s for a frame of 1/60 s, so
      // each call reaches past the next one and leaves no gap. The sky scene does the same.
      captive->TakeDamage(0, 1, FrameTime() * 1.1f, 0, 3, *this, 0, 0, 0);
    }
    return;
  }
  // Destruction waits for the end of the frame, so an object already marked must not throw its
  // captives again.
  if (self.PendingDestroy()) return;
  for (engine::Object& body : engine::Living(p))
    if (auto* captive = body.Get<Player>()) captive->ReadyJump(high1, 3, this);
  p.clear();
  world().Destroy(&self);
}

// ------------------------------------------------------------------------------------------ Brann_i1

void Brann_i1::Describe(engine::Schema<Brann_i1>& schema) {
  schema.Extends<lr>()
      .Field("h", &Brann_i1::h)
      .Field("box", &Brann_i1::box)
      .Field("c", &Brann_i1::c)
      .Field("ss", &Brann_i1::ss);
}

void Brann_i1::Init() {
  lr::Init();
  // References set in the data win; the lookup on the same object only fills those left empty.
  if (!box) box = Get<engine::Collider>();
  if (!ss) ss = Get<ShanShuo>();
}

void Brann_i1::Tick() {
  lr::Tick();
  // The last blink throws the foe up.
  if (ss && ss->time == ss->Blink) {
    // Set before this tick's hits are handled, so the final blink's hits already use the throw.
    kind = 3;
    high3 = 0;
    high = h;
  }
  ForEachNewHit([&](Player& victim) {
    StandardHit(victim);
    ++c;
  });
  // Emptied while the collider is off, so entries from one active stretch do not carry over into
  // the next.
  if (box && !box->enabled()) doth.Clear();
}

// ------------------------------------------------------------------------------------------ Brann_ay2

void Brann_ay2::Describe(engine::Schema<Brann_ay2>& schema) { schema.Extends<lr>(); }  // p: run time only

void Brann_ay2::Prepare() {
  lr::Prepare();
  p.Clear();
}

void Brann_ay2::Tick() {
  lr::Tick();
  // Works on a snapshot. A fighter failing Find2 is left as it stands, while Find1 decides between
  // adding and removing.
  for (const auto& ref : oth.Snapshot()) {
    Player* fighter = ref.TryGet();
    if (!fighter || !Find2(*fighter)) continue;
    if (Find1(*fighter, &object()))
      p.Add(fighter);
    else
      p.Remove(fighter);
  }
}

// The list is good only from this component's Tick to its LateTick in the same frame.
// Brann_ay1::T1 finds captives only if it reads in that stretch.
void Brann_ay2::LateTick() { p.Clear(); }

// ------------------------------------------------------------------------------------------ Brann_ay1

void Brann_ay1::Describe(engine::Schema<Brann_ay1>& schema) {
  schema.Field("l", &Brann_ay1::l)
      .Field("w5", &Brann_ay1::w5)
      .Field("ay2", &Brann_ay1::ay2)
      .Field("h", &Brann_ay1::h)
      .Field("w2", &Brann_ay1::w2)
      .Field("w3", &Brann_ay1::w3)
      .Field("w4", &Brann_ay1::w4)
      .Field("camerafollow", &Brann_ay1::camerafollow)
      .Field("camerazoom", &Brann_ay1::camerazoom)
      .Field("p", &Brann_ay1::p)
      .Field("isover", &Brann_ay1::isover)
      .Handler("T1", &Brann_ay1::T1)
      .Handler("T2", &Brann_ay1::T2);
}

void Brann_ay1::Prepare() {
  // The camera's position is stored before T1 moves it, since T2 returns it there. The sky points
  // share the scene's x: at x = 3 the captives' roots go to (3, 100) and their bodies to (3,
  // 100.5).
  if (engine::Object* camera = BattleCamera(world())) {
    camerafollow = camera->Get<CameraFollow>();
    camerazoom = camera->Get<CameraZoom>();
    const engine::Vec3 at = camera->WorldPosition();
    w4 = {at.x, at.y};
  }
  ground_ = object().WorldPosition();
  w3 = {ground_.x, kSkyY + 0.5f};
  w2 = {ground_.x, kSkyY};
}

void Brann_ay1::Tick() {
  // Stops once T2 has dropped the captives; otherwise the next tick would pull them back up to the
  // sky.
  if (isover || !l || !l->lr) return;
  for (Player& captive : engine::Living(p)) {
    PlaceCaptive(captive, w2, w3);
    captive.TakeDamage(0, 1, FrameTime() * 1.1f, 0, 2, *l->lr, 0, 0, 0);
  }
}

void Brann_ay1::T1() {
  if (CameraFollow* follow = camerafollow.TryGet()) {
    follow->isg = true;
    follow->wh = {w2.x, w2.y, 0};
    engine::Object& camera = follow->object();
    // The camera jumps at once instead of travelling up, and keeps its own depth.
    camera.SetWorldPosition({w2.x, w2.y, camera.WorldPosition().z});
  }
  if (CameraZoom* zoom = camerazoom.TryGet()) {
    zoom->iszoom = true;
    zoom->zoom = 6;
  }
  // The list is replaced only if the catch hitbox holds someone, so an empty catch leaves earlier
  // captives in place.
  if (ay2 && !ay2->p.Empty()) {
    p.clear();
    for (const auto& caught : ay2->p.Snapshot()) p.push_back(caught);
  }
  if (!l || !l->lr) return;
  for (Player& captive : engine::Living(p)) {
    captive.TakeDamage(0, 1, 0.5f, 0, 2, *l->lr, 0, 0, 0);
    captive.ReadyJump(1, 3, nullptr);
  }
}

// Undoes T1 and drops the captives at w5, or at the scene's starting place if w5 is gone, with
// bodies h above their roots. The flag is set first so that Tick lets go of them.
void Brann_ay1::T2() {
  if (CameraFollow* follow = camerafollow.TryGet()) {
    follow->isg = false;
    engine::Object& camera = follow->object();
    camera.SetWorldPosition({w4.x, w4.y, camera.WorldPosition().z});
  }
  if (CameraZoom* zoom = camerazoom.TryGet()) zoom->iszoom = false;
  isover = true;
  const engine::Vec3 drop = w5 ? w5->WorldPosition() : ground_;
  for (Player& captive : engine::Living(p)) PlaceCaptive(captive, {drop.x, drop.y}, {drop.x, drop.y + h});
}

void Brann_ay1::Teardown() {
  // Cut short before its drop: the camera and the captives come back all the same.
  if (!isover) T2();
}

// ------------------------------------------------------------------------------------------ Vosk

void Vosk::Describe(engine::Schema<Vosk>& schema) {
  schema.Field("p", &Vosk::p)
      .Field("p1", &Vosk::p1)
      .Field("camerafollow", &Vosk::camerafollow)
      .Field("isz", &Vosk::isz)
      .Field("l", &Vosk::l)
      .Handler("d", &Vosk::d)
      .Handler("d1", &Vosk::d1);
}

namespace {
/// The blaze's scene: child 2 holds the hitbox (child 10) and the hold point (child 11).
engine::Object* BlazeChild(engine::Object& self, std::size_t k) {
  // Null when the scene has too few children, so both users check the result and then skip their
  // part.
  if (self.ChildCount() <= 2) return nullptr;
  engine::Object* scene = self.Child(2);
  return k < scene->ChildCount() ? scene->Child(k) : nullptr;
}
}  // namespace

void Vosk::Prepare() {
  isz = true;
  engine::Object& self = object();
  const engine::Vec3 at = self.WorldPosition();
  if (engine::Object* camera = BattleCamera(world())) {
    camerafollow = camera->Get<CameraFollow>();
    const engine::Vec3 was = camera->WorldPosition();
    l = {was.x, was.y};
    if (CameraFollow* follow = camerafollow.TryGet()) {
      follow->isg = true;
      follow->wh = at;
    }
    camera->SetWorldPosition({at.x, at.y, was.z});
  }
  // Relies on vk3 having set the owner. The damage is fixed here from her health at this moment,
  // 14500 at 8500 health for example, so a later change such as Die makes does not alter it.
  if (Brann* owner = p.TryGet()) {
    if (owner->parentTrans) ground_ = owner->parentTrans->WorldPosition();
    owner->system->TimeStop(2.333333f, 0, 0);
    if (engine::Object* hitbox = BlazeChild(self, 10))
      if (auto* attack = hitbox->Get<Attack>()) {
        attack->lra = owner->lra;
        attack->damage = VoskDamage(owner->healtha, owner->Enhanced());
      }
  }
}

// Pins the captives to the hold point, rotation included, until d clears isz. The hold values are
// written again each tick because they are short: zhuaa, for one, is put back to 0.3.
void Vosk::Tick() {
  if (!isz || p1.empty()) return;
  engine::Object* hold = BlazeChild(object(), 11);
  if (!hold) return;
  const engine::Vec3 at = hold->WorldPosition();
  for (Player& captive : engine::Living(p1)) {
    PlaceCaptive(captive, {at.x, at.y}, {at.x, at.y});
    if (captive.parentTrans) captive.parentTrans->SetWorldRotation(hold->WorldRotation());
    captive.Standup(false);
    captive.adddamagetime = std::max(captive.adddamagetime, 1.0f);
    captive.jianga = 1;
    captive.zhua = &object();
    captive.zhuaa = 0.3f;
  }
}

void Vosk::d() {
  // Cleared before the drop, so Tick no longer moves the captives and Teardown does not drop them
  // twice. Bodies start 8 above the root and fall from there.
  isz = false;
  // Beside her, or where she stood when the blaze began if she is gone.
  Brann* owner = p.TryGet();
  const engine::Vec3 at = owner && owner->parentTrans ? owner->parentTrans->WorldPosition() : ground_;
  for (Player& captive : engine::Living(p1)) PlaceCaptive(captive, {at.x, at.y}, {at.x, at.y + 8});
}

void Vosk::d1() {
  // Marks the camera as returned even if its follower is gone, so Teardown does not repeat this.
  camera_back_ = true;
  if (CameraFollow* follow = camerafollow.TryGet()) {
    follow->isg = false;
    engine::Object& camera = follow->object();
    camera.SetWorldPosition({l.x, l.y, camera.WorldPosition().z});
  }
}

void Vosk::Teardown() {
  // Cut short: the captives fall back and the camera comes home all the same.
  if (isz) d();
  if (!camera_back_) d1();
}

}  // namespace game
