#include "fighters/lumeth/lumeth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/battle_system.h"
#include "fighters/shared/computer.h"
#include "fighters/shared/template.h"

namespace game {
namespace {

constexpr std::array<const char*, 5> kChain = {"Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_e"};
// The last step has no window: the fifth stroke ends the chain.
constexpr std::array<ChainWindow, 4> kWindows = {{
    {"Attack_a", 1, 0.5f, 0.8f},
    {"Attack_b", 2, 0.5f, 0.8f},
    {"Attack_c", 3, 0.5f, 0.8f},
    {"Attack_d", 4, 0.5f, 0.8f},
}};
// The great kite stops nothing: a stop of no length, so the battle never freezes for it.
constexpr Ultimate kGreatKite{.cost = 4, .stop = 0, .stop_type = 1};
constexpr float kSkillStealth = 0.15f;  // the stealth window of the I and U starts, and the ultimate's guard
constexpr float kEnhancedWindow = 5;    // the follow-up window in the weekend special arena, seconds
constexpr float kRushAcross = 0.7f;     // the steered rush's speed across, of the walking speed
constexpr float kRushDepth = 0.6f * 0.65f;  // and in depth
constexpr float kComboUEarly = 0.2f;        // I this early in the U skill starts the combo
constexpr float kComboGrab = 1.5f;          // the combo grab's hold, seconds
constexpr float kComboStun = 1000;          // the combo grab's stun on a fresh catch
constexpr float kLongestStunLeft = 1;       // what a grab's long stun leaves once the grab lets go
constexpr float kNoTarget = -10000;         // the dart's x when it was given no target
constexpr float kArrived = 0.1f;            // the dart is at its target this close in x and y
constexpr float kStage2Dash = 0.4f;         // the U object's stage-2 knock-back time
constexpr float kStage2Speed = 5;           // and its speed, of the authored one
constexpr float kZuHold = 0.4f;             // the follow-up grab's hold, renewed every frame
constexpr float kUltimateLaunch = 1;        // the great kite's launch height
// Where a root may stand between the stage's walls: the leap lands inside them, whatever lies ahead.
constexpr float kStageLeft = -6.4f, kStageRight = 7.0f, kStageFront = -1.5f, kStageBack = 0.95f;

void TakeSide(engine::Object* spawned, bool side) {
  if (!spawned) return;
  if (auto* attack = spawned->Get<lr>()) attack->lra = side;
  if (auto* thrown = spawned->Get<脱手>()) thrown->lra = side;  // a thrown object hands it on to its hitboxes
}

/// Leaves a fighter no more than a second of stun.
void CapStun(Player& fighter) {
  if (fighter.jianga > kLongestStunLeft) fighter.jianga = kLongestStunLeft;
}

/// Moves a fighter's root to a point on the stage plane and its body to `body` in the world.
void PinBodyAt(Player& fighter, engine::Vec2 root, engine::Vec3 body) {
  lr::PinRoot(fighter, root);
  if (fighter.parentTrans) fighter.parentTrans->SetWorldPosition({root.x, root.y, 0});
  fighter.object().SetWorldPosition(body);
}

}  // namespace

void Lumeth::Describe(engine::Schema<Lumeth>& schema) {
  schema.Extends<Player>()
      .Field("attack5", &Lumeth::attack5)
      .Field("ijiwhere1", &Lumeth::ijiwhere1)
      .Field("ijiwhere2", &Lumeth::ijiwhere2)
      .Field("ijiwhere3", &Lumeth::ijiwhere3)
      .Field("ujiwhere", &Lumeth::ujiwhere)
      .Field("zuwhere", &Lumeth::zuwhere)
      .Field("aoyiwhere", &Lumeth::aoyiwhere)
      .Field("i3zhuanwhere", &Lumeth::i3zhuanwhere)
      .Field("attack5a", &Lumeth::attack5a)
      .Field("iji1", &Lumeth::iji1)
      .Field("iji2", &Lumeth::iji2)
      .Field("iji3", &Lumeth::iji3)
      .Field("uji", &Lumeth::uji)
      .Field("zu", &Lumeth::zu)
      .Field("aoyi", &Lumeth::aoyi)
      .Field("i3", &Lumeth::i3)
      .Field("ismove", &Lumeth::ismove)
      .Field("i", &Lumeth::i)
      .Field("at", &Lumeth::at)
      .Field("i1", &Lumeth::i1)
      .Field("u1", &Lumeth::u1)
      .Field("zu1", &Lumeth::zu1)
      .Field("i3w", &Lumeth::i3w)
      .Field("itrans", &Lumeth::itrans)
      .Field("cdi2", &Lumeth::cdi2)
      .Field("iu", &Lumeth::iu)
      .Field("iszu", &Lumeth::iszu)
      .Field("zhuan2", &Lumeth::zhuan2)
      .Field("mt", &Lumeth::mt)
      .Handler("Attack5", &Lumeth::Attack5)
      .Handler("Useu", &Lumeth::Useu)
      .Handler("Iji2", &Lumeth::Iji2)
      .Handler("Iji3", &Lumeth::Iji3)
      .Handler("Iji4", &Lumeth::Iji4)
      .Handler("Iji5", &Lumeth::Iji5)
      .Handler("Iji6", &Lumeth::Iji6)
      .Handler("iji7", &Lumeth::iji7)
      .Handler("Zuhe1", &Lumeth::Zuhe1)
      .Handler("Zuhe2", &Lumeth::Zuhe2)
      .Handler("Zuhe3", &Lumeth::Zuhe3)
      .Handler("Aoyia", &Lumeth::Aoyia)
      .Handler("i3zhuan1", &Lumeth::i3zhuan1)
      .Handler("i3zhuan2", &Lumeth::i3zhuan2)
      .Handler("i3zhuan3", &Lumeth::i3zhuan3);
}

bool Lumeth::Enhanced() const { return system && system->inf && system->inf->ischaofan; }

bool Lumeth::InRush() const {
  return stateInfo.IsName("Lume_i") || stateInfo.IsName("Zuhe1") || stateInfo.IsName("Lume_i7");
}

engine::Object* Lumeth::SpawnAt(const engine::Template* source, engine::Object* anchor, bool under) {
  if (!source || !anchor) return nullptr;
  return world().Spawn(*source, anchor->WorldPosition(), anchor->WorldRotation(), under ? anchor : nullptr);
}

void Lumeth::Prepare() {
  Player::Prepare();
  if (Enhanced()) i1cd = kEnhancedWindow;
}

void Lumeth::Tick() {
  Player::Tick();
  // What the computer reads: the I skill is offered only inside the window, and reaches far to start it.
  aii = i != 0;
  aiidis = i == 0 ? 7.0f : 2.0f;
  aiidis2 = i == 0 ? 1.2f : 0.6f;
  // The HUD blanks the I number while the window runs (last frame's value) and shows the window.
  ishut = cdi1 > 0;
  cdi1 = cdi2;
  if (cdi2 > 0) {
    const bool paused =
        Enhanced() && (stateInfo.IsName("Zuhe1") || stateInfo.IsName("Zuhe2") || stateInfo.IsName("Lume_i7"));
    if (!paused) cdi2 -= BattleTime();
  }
  if (cdi2 <= 0) cdi2 = 0;
  if (skillphoto) skillphoto->inum = i;
  mt = std::max(0.0f, mt - FrameTime());
  KeepHitboxSides(*this);

  // Leftovers of the states that own them.
  EndWithState(*this, i3w, "Lume_i3");
  if (zhuan2 && !ai && parentTrans) {
    // The stick turns the kite-maker away from where it is pushed.
    const float x = system->InputMoveX(lra);
    if (x > 0) parentTrans->transform.rotation.y = 180;
    if (x < 0) parentTrans->transform.rotation.y = 0;
  }
  if (!stateInfo.IsName("Lume_i3")) zhuan2 = false;
  if (!InRush() && i1) {
    world().Destroy(i1.TryGet());
    i1.Reset();
  }
  EndWithState(*this, u1, "Lume_u");

  // The steered rush.
  if (ismove && rig) {
    const float x = ai ? movex : system->InputMoveX(lra);
    const float y = ai ? movey : system->InputMoveY(lra);
    rig->velocity = {x * Speed * kRushAcross, y * Speed * kRushDepth};
  }
  if (!InRush()) ismove = false;

  if (cdi2 == 0) i = 0;
  if (Lume_ia* grab = i1 ? i1->Get<Lume_ia>() : nullptr; grab && grab->iszhua) iszu = true;
  EndWithState(*this, zu1, "Zuhe2");
  ResetChain(*this, kChain);

  if (ComputerTurn(*this, [this] { Ai(); })) return;
  HandleInput();
  ReadKeys(*this, {{ActionKey::I, [this] { Iji(); }},
                   {ActionKey::U, [this] { Uji(); }},
                   {ActionKey::O, [this] { Aoyi(); }, 4},
                   {ActionKey::T, nullptr, 1},
                   {ActionKey::E, nullptr},
                   {ActionKey::Q, nullptr}});
  Combination();
}

void Lumeth::Ai() {
  RunComputerOpponent(*this, {.fighter = "Lumeth",
                              .attack = [this] { HandleAttack(); },
                              .skill_u = [this] { Uji(); },
                              .skill_i = [this] { Iji(); },
                              .ultimate = [this] { Aoyi(); },
                              .pause = &mt,
                              .stage = &i,
                              .turned = &at,
                              .combo = [this] { StartCombo(); }});
}

void Lumeth::HandleInput() {
  ReadKeys(*this, {{ActionKey::J, [this] { HandleAttack(); }}});
}
void Lumeth::HandleAttack() { ChainStep(*this, kWindows); }

void Lumeth::Iji() {
  const bool enhanced = Enhanced();
  const char* trigger = enhanced ? "Ijia" : nullptr;
  const bool window_counting = cdi1 > 0 && cdi1 < i1cd;  // open, and counted at least one frame
  if (skill == 0 && cdi == 0 && cdi1 == 0 && i == 0 && Useskill()) {
    // Stage 1: the rush, which opens the follow-up window.
    if (rig) rig->velocity = {0, 0};
    anim->SetBool("Zuhe2", false);
    iu = iszu = false;
    anim->SetTrigger(trigger ? trigger : "Iji");
    cdi2 = i1cd;
    ismove = true;
    skill = 0.1f;
    yinti2 = std::max(yinti2, kSkillStealth);
    i = 1;
    cdi = icd;
  } else if (skill == 0 && window_counting && i == 1 && Useskill()) {
    // Stage 2: the hovering kite; the window opens again (in the enhanced mode the chain ends here).
    anim->SetBool("Zuhe2", false);
    iu = iszu = false;
    anim->SetTrigger(trigger ? trigger : "Iji2");
    skill = 0.1f;
    yinti2 = std::max(yinti2, kSkillStealth);
    if (enhanced) {
      cdi2 = 0;
      i = 0;
    } else {
      i = 2;
      cdi2 = i1cd;
    }
    cdi = icd;
  } else if (skill == 0 && window_counting && i == 2 && Useskill()) {
    // Stage 3: the dart and the jump to its mark.
    anim->SetTrigger(trigger ? trigger : "Iji3");
    skill = 0.1f;
    cdi2 = 0;
    yinti2 = std::max(yinti2, kSkillStealth);
    i = 0;
    cdi = icd;
  }
}

void Lumeth::Uji() {
  if (skill != 0 || cdu != 0 || !Useskill()) return;
  anim->SetTrigger("Uji");
  skill = 0.1f;
  yinti2 = std::max(yinti2, kSkillStealth);
  cdu = ucd;
}

void Lumeth::Aoyi() {
  if (StartUltimate(*this, kGreatKite)) jingang2 = std::max(jingang2, kSkillStealth);
}

void Lumeth::Combination() {
  if (ismove && stateInfo.IsName("Lume_i")) {
    // I then U: the rush turns into the snare.
    if (system->InputU(lra) && cdu == 0) {
      anim->SetTrigger("Zuhe");
      anim->SetBool("Zuhe2", false);
      if (!Enhanced()) {
        i = 0;
        cdi2 = 0;
        iszu = false;
        cdu = ucd;
      }
    }
  } else if (stateInfo.IsName("Lume_u") && stateInfo.normalized_time < kComboUEarly) {
    // U then I: the first lash turns into the snare.
    if (system->InputI(lra) && (i != 0 || cdi == 0)) {
      anim->SetTrigger("Zuhe");
      anim->SetBool("Zuhe2", false);
      iu = true;
      iszu = false;
      if (!Enhanced()) {
        i = 0;
        cdi2 = 0;
        cdi = icd;
      }
    }
  }
}

void Lumeth::StartCombo() {
  anim->SetTrigger("Zuhe");
  anim->SetBool("Zuhe2", false);
  iszu = false;
  if (!Enhanced()) {
    i = 0;
    cdi2 = 0;
    cdi = icd;
  }
}

// ------------------------------------------------------------------------------------------ events

void Lumeth::Attack5() { TakeSide(SpawnAt(attack5a.TryGet(), attack5.TryGet(), false), lra); }

void Lumeth::Useu() {
  engine::Object* spawned = SpawnAt(uji.TryGet(), ujiwhere.TryGet(), true);
  TakeSide(spawned, lra);
  if (spawned) u1 = spawned;
}

void Lumeth::Iji2() {
  ismove = false;
  if (rig) rig->velocity = {0, 0};
}

void Lumeth::Iji3() {
  if (rig) rig->velocity = {0, 0};
  ismove = true;
}

void Lumeth::Iji4() {
  engine::Object* spawned = SpawnAt(iji1.TryGet(), ijiwhere1.TryGet(), true);
  TakeSide(spawned, lra);
  if (spawned) i1 = spawned;
}

void Lumeth::Iji5() {
  engine::Object* spawned = SpawnAt(iji2.TryGet(), ijiwhere2.TryGet(), false);
  TakeSide(spawned, lra);
  if (spawned && spawned->ChildCount() > 2) itrans = spawned->Child(2);
}

void Lumeth::Iji6() {
  engine::Object* spawned = SpawnAt(iji3.TryGet(), ijiwhere3.TryGet(), false);
  TakeSide(spawned, lra);
  if (!spawned) return;
  if (auto* dart = spawned->Get<Lume_ic>(); dart && itrans) {
    const engine::Vec3 target = itrans->WorldPosition();
    dart->po = {target.x, target.y};
  }
}

void Lumeth::iji7() {
  if (!i1) return;
  world().Destroy(i1.TryGet());
  i1.Reset();
}

void Lumeth::Zuhe1() {
  engine::Object* spawned = SpawnAt(iji1.TryGet(), ijiwhere1.TryGet(), true);
  if (!spawned) return;
  if (auto* grab = spawned->Get<Lume_ia>()) {
    grab->lra = lra;
    grab->type = 2;  // box and polygon bodies count
    grab->zhua1 = kComboGrab;
    grab->ty = 1;
    const bool enhanced = Enhanced();
    grab->u = !enhanced || iu;
    if (enhanced && iu) grab->i = false;
  }
  if (i1) world().Destroy(i1.TryGet());
  i1 = spawned;
}

void Lumeth::Zuhe2() {
  if (iszu) anim->SetBool("Zuhe2", true);
}

void Lumeth::Zuhe3() {
  engine::Object* spawned = SpawnAt(zu.TryGet(), zuwhere.TryGet(), false);
  TakeSide(spawned, lra);
  if (spawned) zu1 = spawned;
}

void Lumeth::Aoyia() {
  engine::Object* spawned = SpawnAt(aoyi.TryGet(), aoyiwhere.TryGet(), false);
  if (spawned && spawned->ChildCount() > 0) TakeSide(spawned->Child(0), lra);
}

void Lumeth::i3zhuan1() {
  zhuan2 = true;
  if (engine::Object* mark = SpawnAt(i3.TryGet(), i3zhuanwhere.TryGet(), true)) i3w = mark;
}

void Lumeth::i3zhuan2() { zhuan2 = false; }

// The leap to the mark, landing between the stage's walls (a mark placed past a wall would leave the
// kite-maker outside them); nothing when a hit has already taken the mark away.
void Lumeth::i3zhuan3() {
  engine::Object* mark = i3w.TryGet();
  if (!mark || !rig) return;
  const engine::Vec3 at_mark = mark->WorldPosition();
  const engine::Vec2 landing{std::clamp(at_mark.x, kStageLeft, kStageRight),
                             std::clamp(at_mark.y, kStageFront, kStageBack)};
  lr::PinRoot(*this, landing);
  parentTrans->SetWorldPosition({landing.x, landing.y, 0});
  world().Destroy(mark);
  i3w.Reset();
}

// ------------------------------------------------------------------------------------------ attack objects

void Lume_ia::Describe(engine::Schema<Lume_ia>& schema) {
  schema.Extends<lr>()
      .Field("tra", &Lume_ia::tra)
      .Field("ty", &Lume_ia::ty)
      .Field("b", &Lume_ia::b)
      .Field("iszhua", &Lume_ia::iszhua);
}

void Lume_ia::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& t) {
    if (ty != 0) {
      t.TakeDamage(damage, kComboStun, zhua1, 0, kind, *this, 0, 0, 0);
      stunned_.emplace_back(&t);
    } else {
      Damage(t);
      t.ReadyToDash3(dashtime, dp, this);
    }
    Jump(t);
  });
  if (oth.Empty()) return;
  for (const auto& ref : oth.Snapshot()) {
    Player* t = ref.TryGet();
    if (!t || !Find2(*t)) continue;
    const bool held = Find1(*t, &object(), nullptr);
    if (ty == 0) continue;
    if (!held) {
      // A catch that another grabber holds, or that cannot be grabbed, is not frozen by this one.
      if (std::erase_if(stunned_, [t](const engine::Ref<Player>& s) { return s.TryGet() == t; }) > 0)
        CapStun(*t);
      continue;
    }
    if (tra) {
      const engine::Vec3 pin = tra->WorldPosition();
      PinBodyAt(*t, {pin.x, pin.y}, pin);
    }
    t->Standup(false);
    iszhua = true;
    t->TakeDamage(0, 1, 0, 0, kind, *this, 0, 0, 0);
  }
}

// Letting go: whoever this grab froze keeps at most a second of it.
void Lume_ia::Teardown() {
  for (Player& t : engine::Living(stunned_)) CapStun(t);
  stunned_.clear();
}

void Lume_ic::Describe(engine::Schema<Lume_ic>& schema) {
  schema.Extends<lr>()
      .Field("speed", &Lume_ic::speed)
      .Field("po", &Lume_ic::po)
      .Field("i1", &Lume_ic::i1)
      .Field("i2", &Lume_ic::i2)
      .Field("i1w", &Lume_ic::i1w)
      .Field("i2w", &Lume_ic::i2w)
      .Field("c", &Lume_ic::c);
}

void Lume_ic::Burst() {
  if (c != 0) return;
  c = 1;
  if (i1 && i1w) world().Spawn(*i1.Get(), i1w->WorldPosition(), i1w->WorldRotation());
  if (i2 && i2w) {
    engine::Object* hitbox = world().Spawn(*i2.Get(), i2w->WorldPosition(), i2w->WorldRotation());
    if (auto* attack = hitbox->Get<lr>()) attack->lra = lra;
  }
}

void Lume_ic::Tick() {
  lr::Tick();
  engine::Object& self = object();
  if (self.PendingDestroy()) return;
  if (po.x == kNoTarget && c == 0) Burst();
  engine::Vec3 at = self.WorldPosition();
  const float step = speed * FrameTime();
  const float dx = po.x - at.x, dy = po.y - at.y;
  const float distance = std::sqrt(dx * dx + dy * dy);
  if (distance <= step || distance == 0) {
    at.x = po.x, at.y = po.y;
  } else {
    at.x += dx / distance * step, at.y += dy / distance * step;
  }
  at.z = 0;
  self.SetWorldPosition(at);
  bool hit = false;
  ForEachNewHit([&](Player& t) {
    StandardHit(t);
    hit = true;
  });
  const bool arrived = std::fabs(at.x - po.x) < kArrived && std::fabs(at.y - po.y) < kArrived;
  if (hit || arrived) {
    Burst();
    world().Destroy(&self);
  }
}

void Lume_u::Describe(engine::Schema<Lume_u>& schema) {
  schema.Extends<lr>()
      .Field("b", &Lume_u::b)
      .Field("c", &Lume_u::c)
      .Field("ua", &Lume_u::ua)
      .Field("u1", &Lume_u::u1)
      .Handler("us", &Lume_u::us)
      .Handler("us2", &Lume_u::us2);
}

void Lume_u::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& t) {
    Damage(t);
    switch (b) {
      case 0:
        t.ReadyToDash3(0, 0, this);  // the first lash holds the foe where it stands
        break;
      case 1:
        t.ReadyToDash3(dashtime, dp, this);
        break;
      case 2:
        t.ReadyToDash3(kStage2Dash, dp * kStage2Speed, this);
        break;
      default:
        break;
    }
    Jump(t);
  });
}

void Lume_u::us() {
  doth.Clear();
  b += 1;
  if (u1 && ua) {
    engine::Object* follow = world().Spawn(*u1.Get(), ua->WorldPosition(), ua->WorldRotation());
    if (auto* attack = follow->Get<lr>()) attack->lra = lra;
  }
}

void Lume_u::us2() {
  doth.Clear();
  b += 1;
}

void Lume_u1::Describe(engine::Schema<Lume_u1>& schema) { schema.Extends<lr>().Field("b", &Lume_u1::b); }

void Lume_u1::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& t) {
    Damage(t);
    t.ReadyToDash3(dashtime, dp, this);
  });
}

void Lume_Zu::Describe(engine::Schema<Lume_Zu>& schema) {
  schema.Extends<lr>()
      .Field("tra", &Lume_Zu::tra)
      .Field("b", &Lume_Zu::b)
      .Field("pa", &Lume_Zu::pa)
      .Field("box", &Lume_Zu::box)
      .Field("p", &Lume_Zu::p);
}

void Lume_Zu::Prepare() {
  lr::Prepare();
  box = Get<engine::BoxCollider>();
}

void Lume_Zu::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& t) {
    StandardHit(t);
    engine::Object* body = &t.object();
    if (Find1(t, &object(), nullptr) &&
        std::ranges::none_of(p, [body](const auto& b) { return b.TryGet() == body; }))
      p.emplace_back(body);
    if (t.anim) t.anim->SetBool("Stand", false);
  });
  if (tra) {
    const engine::Vec3 pin = tra->WorldPosition();
    const float y = object().WorldPosition().y;
    for (engine::Object& body : engine::Living(p)) {
      Player* captive = body.Get<Player>();
      if (!captive) continue;
      PinBodyAt(*captive, {pin.x, y}, pin);
      captive->zhuaa = kZuHold;
    }
  }
  if (box && !box->enabled()) doth.Clear();
}

void Lume_aoyi::Describe(engine::Schema<Lume_aoyi>& schema) {
  schema.Extends<lr>()
      .Field("tim", &Lume_aoyi::tim)
      .Field("tim2", &Lume_aoyi::tim2)
      .Field("pl", &Lume_aoyi::pl)
      .Field("zh", &Lume_aoyi::zh)
      .Field("b", &Lume_aoyi::b)
      .Field("p", &Lume_aoyi::p)
      .Field("box", &Lume_aoyi::box);
}

void Lume_aoyi::Prepare() {
  lr::Prepare();
  box = Get<engine::BoxCollider>();
}

bool Lume_aoyi::MarkerShown() const {
  engine::Object* parent = object().parent();
  if (!parent || parent->ChildCount() <= 3) return false;
  engine::Object* marker = parent->Child(3);
  auto* sprite = marker->Get<engine::SpriteRenderer>();
  return sprite && sprite->enabled() && marker->ActiveInHierarchy();
}

void Lume_aoyi::Launch() {
  for (Player& captive : engine::Living(p)) captive.ReadyJump(kUltimateLaunch, kind, this);
  b = 1;
}

void Lume_aoyi::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& t) {
    t.Standup(false);
    Damage(t);
    t.ReadyToDash3(dashtime, dp, this);
    zh = true;
    if (Find1(t, &object(), nullptr) &&
        std::ranges::none_of(p, [&t](const auto& c) { return c.TryGet() == &t; }))
      p.emplace_back(&t);
  });
  if (box && !box->enabled()) doth.Clear();
  const bool shown = MarkerShown();
  if (zh && !p.empty() && pl) {
    const engine::Vec3 at = pl->WorldPosition();
    for (Player& captive : engine::Living(std::vector<engine::Ref<Player>>(p))) {
      if (shown) {
        captive.Standup(false);
        captive.TakeDamage(0, jiang, 0, 0, kind, *this, 0, 0, 0);
        PinRoot(captive, {at.x, at.y});
        if (captive.parentTrans) captive.parentTrans->transform.rotation = pl->WorldRotation();
      } else if (Find2(captive)) {
        captive.TakeDamage(0, jiang, 0, 0, kind, *this, 0, 0, 0);
        PinRoot(captive, {at.x, at.y});
      }
    }
  }
  if (!shown && b == 0 && !p.empty()) Launch();
}

// Cut short before the launch (the great kite taken away while it holds): the captives are let go with
// the launch they were due, so nobody is left hanging where the kite carried them.
void Lume_aoyi::Teardown() {
  if (b == 0 && !p.empty()) Launch();
}

void Lume_aoyi1::Describe(engine::Schema<Lume_aoyi1>& schema) {
  schema.Field("tz", &Lume_aoyi1::tz)
      .Field("tzw", &Lume_aoyi1::tzw)
      .Field("a", &Lume_aoyi1::a)
      .Handler("sec", &Lume_aoyi1::sec);
}

void Lume_aoyi1::sec() {
  if (a != 0) return;
  if (auto* animator = Get<engine::Animator>()) animator->SetBool("s", true);
  if (tz && tzw) {
    engine::Object* hitbox = world().Spawn(*tz.Get(), tzw->WorldPosition(), tzw->WorldRotation());
    engine::Object& self = object();
    if (self.ChildCount() > 0)
      if (auto* source = self.Child(0)->Get<lr>())
        if (auto* attack = hitbox->Get<lr>()) attack->lra = source->lra;
  }
  a = 1;
}

void Lume_aoyi2::Describe(engine::Schema<Lume_aoyi2>& schema) { schema.Extends<lr>(); }

void Lume_aoyi2::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& t) {
    StandardHit(t);
    if (t.anim) t.anim->SetBool("Stand", false);
  });
}

}  // namespace game
