/*
 * Turns a spawned scroll object into changes on a fighter or on the battle. Most effects act once
 * in Prepare: they follow their Mjlr link to the owner and, where a star table exists, first
 * replace the authored value through ScaledFor. Lasting effects live in timers on the owner or the
 * battle, and 御, 毅力 and 霸体 poll the owner's timer in Tick to learn when to remove their own
 * object. The jumps run as two chained routines instead, and Se_huo waits for its Hurt event.
 */
#include "items/scroll_effects.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_system.h"
#include "battle/player.h"
#include "engine/world.h"
#include "items/fighter_above.h"

namespace game {

namespace {

/// The owner named by a link, or null.
Player* OwnerOf(const engine::Ref<Mjlr>& link) {
  // Either step can fail, the root being gone or the fighter it names, and both give null, so
  // callers need a single test.
  Mjlr* root = link.TryGet();
  return root ? root->pl.TryGet() : nullptr;
}

/// A star-scaled value for the owner of `link`: the owner's side picks the column in ranked play.
float ScaledFor(const StarTable& table, float authored, const engine::RecordRef<MijuanInformation>& entry,
                const engine::Ref<Mjlr>& link) {
  // The authored value stands when the owner, its battle system or the Information is missing.
  // Past that test `link` cannot be null, because `inf` was reached through it, so its side is
  // read without another check.
  const Player* owner = OwnerOf(link);
  const Information* inf = owner && owner->system ? owner->system->inf.TryGet() : nullptr;
  if (!inf) return authored;
  return StarValue(table, authored, entry, *inf, link->lra);
}

}  // namespace

// Example for the refund: outside ranked play it is 0.44 at any star; in ranked play a right-side
// owner gets 0.48, and a left-side owner with a three-star entry gets by_star[2], which is 0.44.
const StarTable 复::kTable{
    .not_ranked = 0.44f, .right_side = 0.48f, .by_star = {0.40f, 0.42f, 0.44f, 0.46f, 0.48f}};
const StarTable 御::kTable{.not_ranked = 11, .right_side = 12, .by_star = {10, 10.5f, 11, 11.5f, 12}};
const StarTable 毅力::kTable{.not_ranked = 27, .right_side = 30, .by_star = {26, 27, 28, 29, 30}};
const StarTable 活::kTable{.not_ranked = 2200, .right_side = 2400, .by_star = {2000, 2100, 2200, 2300, 2400}};
const StarTable 霸体::kTable{.not_ranked = 4, .right_side = 5, .by_star = {3, 3.5f, 4, 4.5f, 5}};

// ------------------------------------------------------------------------------------------ refund

void 复::Describe(engine::Schema<复>& schema) {
  schema.Field("mj", &复::mj).Field("m1", &复::m1).Field("d", &复::d);
}

// The share is taken from the full cooldown length, not from the time left: with ucd 10 and d
// 0.44, cdu drops by 4.4 whatever it held.
void 复::Prepare() {
  Player* owner = OwnerOf(mj);
  if (!owner) return;
  d = ScaledFor(kTable, d, m1, mj);
  owner->cdu -= owner->ucd * d;
  owner->cdi -= owner->icd * d;
}

// ------------------------------------------------------------------------------------------ guard

void 御::Describe(engine::Schema<御>& schema) {
  schema.Field("mj", &御::mj).Field("tim", &御::tim).Field("m1", &御::m1);
}

// Guard time is raised, never shortened: an owner with 12 seconds left keeps 12 after a use worth
// 10. With no owner nothing is set, and Tick removes the object.
void 御::Prepare() {
  Player* owner = OwnerOf(mj);
  if (!owner) return;
  tim = ScaledFor(kTable, tim, m1, mj);
  owner->fangyu = std::max(owner->fangyu, tim);
}

// The test reads the owner's shared fangyu rather than this object's `tim`, so the object also
// stays through guard time that a later use adds.
void 御::Tick() {
  const Player* owner = OwnerOf(mj);
  if (!owner || owner->fangyu <= 0) world().Destroy(&object());
}

// ------------------------------------------------------------------------------------------ perseverance

void 毅力::Describe(engine::Schema<毅力>& schema) {
  schema.Field("tim", &毅力::tim).Field("mj", &毅力::mj).Field("m1", &毅力::m1);
}

// The two zeroed timers are cleared once, at this moment; a slow or vulnerability that lands while
// yili is running is not touched by this class.
void 毅力::Prepare() {
  Player* owner = OwnerOf(mj);
  if (!owner) return;
  tim = ScaledFor(kTable, tim, m1, mj);
  owner->yili = tim;  // set, not raised: a new use starts the time afresh
  owner->jiansu = 0;
  owner->adddamagetime = 0;
}

void 毅力::Tick() {
  const Player* owner = OwnerOf(mj);
  if (!owner || owner->yili <= 0) world().Destroy(&object());
}

// ------------------------------------------------------------------------------------------ heal

void 活::Describe(engine::Schema<活>& schema) {
  schema.Field("health", &活::health).Field("mj", &活::mj).Field("m1", &活::m1);
}

// Destroy stands outside the owner test, so an effect whose owner is gone still leaves the scene,
// without healing anyone.
void 活::Prepare() {
  if (Player* owner = OwnerOf(mj)) {
    health = ScaledFor(kTable, health, m1, mj);
    owner->CureHealth(health);
  }
  world().Destroy(&object());
}

// ------------------------------------------------------------------------------------------ super armour

void 霸体::Describe(engine::Schema<霸体>& schema) {
  schema.Field("mj", &霸体::mj).Field("tim", &霸体::tim).Field("tim2", &霸体::tim2).Field("m1", &霸体::m1);
}

// Two clocks start here. batib2 keeps the longer time while tim2 holds this use's own: with 5
// seconds already on the owner and a `tim` of 4, the armour stays at 5 but this object goes after
// 4.
void 霸体::Prepare() {
  Player* owner = OwnerOf(mj);
  if (!owner) return;
  tim = ScaledFor(kTable, tim, m1, mj);
  owner->batib2 = std::max(owner->batib2, tim);
  tim2 = tim;
}

void 霸体::Tick() {
  const Player* owner = OwnerOf(mj);
  tim2 -= FrameTime();
  // The armour broken elsewhere (a frog, a dispel) ends the show even with time left.
  if (!owner || tim2 <= 0 || owner->batib2 <= 0) world().Destroy(&object());
}

// ------------------------------------------------------------------------------------------ rage and fury

void 怒::Describe(engine::Schema<怒>& schema) {
  schema.Field("mjlr", &怒::mjlr).Field("tim1", &怒::tim1).Field("nu", &怒::nu);
}

// The side's rage timer is assigned, not raised, so a new use replaces whatever time was left,
// even a longer one. `lra` set picks the right side's timer.
void 怒::Prepare() {
  Player* owner = OwnerOf(mjlr);
  game::system* battle = owner ? owner->system.TryGet() : nullptr;
  // `battle` is null whenever `owner` is, so this one test covers both before `owner` is used
  // below.
  if (!battle) return;
  (owner->lra ? battle->r怒 : battle->l怒) = tim1;
  if (nu)
    world().Spawn(*nu.Get(), owner->object().WorldPosition(), owner->object().WorldRotation(),
                  &owner->object());
}

void 暴怒::Describe(engine::Schema<暴怒>& schema) {
  schema.Field("tim", &暴怒::tim).Field("mjlr", &暴怒::mjlr);
}

void 暴怒::Prepare() {
  // Scheduled before the lookups, so the object goes after `tim` even when no battle or link is
  // found.
  world().Destroy(&object(), tim);
  // The battle is found by its tag rather than through the owner; the link is needed just for its
  // side, so fury still applies when the linked fighter is gone.
  engine::Object* holder = world().FindWithTag("system");
  auto* battle = holder ? holder->Get<game::system>() : nullptr;
  const Mjlr* link = mjlr.TryGet();
  if (!battle || !link) return;
  (link->lra ? battle->rbn : battle->lbn) = tim;
}

// ------------------------------------------------------------------------------------------ points

void 查克拉::Describe(engine::Schema<查克拉>& schema) { schema.Field("isadd", &查克拉::isadd); }

void 查克拉::Prepare() {
  if (!isadd) return;
  // The link is read from the direct parent, so the object must already hang under the one that
  // carries the Mjlr when Prepare runs; otherwise no points are given.
  engine::Object* parent = object().parent();
  const Mjlr* link = parent ? parent->Get<Mjlr>() : nullptr;
  // No cap here: the battle system keeps the points within the side's limit.
  if (link) system::Points(link->lra) += kPoints;
}

// ------------------------------------------------------------------------------------------ jumps

void 时空间::Describe(engine::Schema<时空间>& schema) {
  schema.Field("tim", &时空间::tim)
      .Field("tr", &时空间::tr)
      .Field("t1", &时空间::t1)
      .Field("t2", &时空间::t2)
      .Field("mj", &时空间::mj);
}

// AtStart runs right after the spawn and before the delay begins, which lets a derived jump adjust
// the start picture first. Without `t1` it is not called at all.
void 时空间::Prepare() {
  if (t1) AtStart(*world().Spawn(*t1.Get(), object().WorldPosition(), object().WorldRotation()));
  Start(Jump());
}

void 时空间::AtStart(engine::Object&) {}

engine::Routine 时空间::Jump() {
  co_await engine::Seconds(tim);
  // Looked up after the wait, because the owner or the marker may vanish during `tim`. If anything
  // is missing the routine ends here: no move, no Arrive and so no `t2`.
  Player* owner = OwnerOf(mj);
  engine::Object* marker = tr.TryGet();
  if (!owner || !marker || !owner->rig) co_return;
  // Read at the moment of the jump, so a marker that moved during the delay leads to its new
  // place.
  const engine::Vec3 to = marker->WorldPosition();
  owner->rig->MovePosition({to.x, to.y});
  Start(Arrive());
}

// The picture is placed where the owner stands after the delay, not at the marker, and the owner
// is looked up again because it may have gone meanwhile.
engine::Routine 时空间::Arrive() {
  co_await engine::Seconds(kArrivalDelay);
  Player* owner = OwnerOf(mj);
  if (owner && t2) world().Spawn(*t2.Get(), owner->object().WorldPosition(), owner->object().WorldRotation());
}

void 时空间1::Describe(engine::Schema<时空间1>& schema) { schema.Extends<时空间>(); }

// The hitbox has to sit on the root of the start picture; without it, or without a link, the
// picture keeps the side it was authored with.
void 时空间1::AtStart(engine::Object& shown) {
  const Mjlr* link = mj.TryGet();
  if (auto* hitbox = shown.Get<lr>(); hitbox && link) hitbox->lra = link->lra;
}

// ------------------------------------------------------------------------------------------ lightning

void 雷电击::Describe(engine::Schema<雷电击>& schema) {
  schema.Field("x", &雷电击::x)
      .Field("y", &雷电击::y)
      .Field("t", &雷电击::t)
      .Field("mj", &雷电击::mj)
      .Field("tr", &雷电击::tr);
}

void 雷电击::Prepare() {
  // Replaces any value the field held. Since the owner below is reached through this link, `mj` is
  // known to be set wherever it is dereferenced later.
  mj = object().Get<Mjlr>();
  Player* owner = OwnerOf(mj);
  if (!owner || !t) return;
  tr = owner->othertrans;
  const engine::Vec3 own = object().WorldPosition();
  engine::Vec3 at = own;
  engine::Vec3 angles = object().WorldRotation();
  if (engine::Object* foe = tr.TryGet()) {
    const engine::Vec3 there = foe->WorldPosition();
    // The reach is a box with inclusive edges, not a circle: with x 4 and y 1.2, a foe 3.9 away in
    // x but 1.3 in y is out of reach, and the strike falls at this object instead.
    if (std::fabs(there.x - own.x) <= x && std::fabs(there.y - own.y) <= y) {
      at = there;
      angles = foe->WorldRotation();
    }
  }
  engine::Object* strike = world().Spawn(*t.Get(), at, angles);
  // The attack object is expected on the strike's first child. A strike without one still appears,
  // but gets no side and no scaling.
  engine::Object* first = strike->Child(0);
  lr* hitbox = first ? first->Get<lr>() : nullptr;
  if (!hitbox) return;
  hitbox->lra = mj->lra;
  // The trial's scroll power, as the link gives its own attack objects.
  const Information* inf = owner->system ? owner->system->inf.TryGet() : nullptr;
  // Applies to the left side alone, and only with `isadd` set. The value is a percentage: a 秘1()
  // of 120 multiplies the damage by 1.2.
  if (mj->isadd && !mj->lra && inf) hitbox->damage *= inf->秘1() / 100.0f;
}

// ------------------------------------------------------------------------------------------ burn

void Se_huo::Describe(engine::Schema<Se_huo>& schema) {
  schema.Field("tim", &Se_huo::tim)
      .Field("damage", &Se_huo::damage)
      .Field("p", &Se_huo::p)
      .Handler("Hurt", &Se_huo::Hurt);
}

// When no fighter is found, Hurt does nothing, yet the object still goes after `tim`.
void Se_huo::Prepare() {
  p = FighterAbove(*this);
  world().Destroy(&object(), tim);
}

void Se_huo::Hurt() {
  if (Player* fighter = p.TryGet()) fighter->TakeDamage2(damage);
}

}  // namespace game
