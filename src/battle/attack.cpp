/*
 * Applies attack objects' damage records to opposing fighters and hands a side to attack objects
 * spawned in groups. Contact callbacks fill the sets `oth`, `othwhere` and the lane's `p1a`; a
 * later Tick reads them through ForEachNewHit, which marks each victim in `doth` before the hit
 * runs. Derived objects must call lr::Tick first, because it signs the knock-back speed that
 * StandardHit uses. The grab helpers work on the same contact sets but leave `doth` alone.
 */
#include "battle/attack.h"

#include "battle/battle_system.h"
#include "battle/player.h"
#include "engine/world.h"

namespace game {

namespace {

/// The fighter on a body collider's object, when it is one.
Player* FighterOf(engine::Collider& other) { return other.object().Get<Player>(); }

}  // namespace

void lr::Describe(engine::Schema<lr>& schema) {
  schema.Field("lra", &lr::lra)
      .Field("kind", &lr::kind)
      .Field("type", &lr::type)
      .Field("damage", &lr::damage)
      .Field("jiang", &lr::jiang)
      .Field("adddamagetime", &lr::adddamagetime)
      .Field("dashpower", &lr::dashpower)
      .Field("dashtime", &lr::dashtime)
      .Field("jianzhen", &lr::jianzhen)
      .Field("high", &lr::high)
      .Field("high2", &lr::high2)
      .Field("high3", &lr::high3)
      .Field("zhua1", &lr::zhua1)
      .Field("cshak", &lr::cshak)
      .Field("cshakt", &lr::cshakt)
      .Field("pobati", &lr::pobati)
      .Field("u", &lr::u)
      .Field("i", &lr::i)
      .Field("lr1", &lr::lr1)
      .Field("tx", &lr::tx)
      .Field("sound", &lr::sound)
      .Field("dp", &lr::dp);
}

void lr::Init() {
  // The class is written game::lr1 because inside lr the plain name means the field. Prepare
  // repeats this lookup only when the reference is still empty, so a lane assigned beforehand is
  // kept.
  if (!lr1)
    if (engine::Object* lane = object().Child(0)) lr1 = lane->Get<game::lr1>();
}

void lr::Prepare() {
  if (!lr1)
    if (engine::Object* lane = object().Child(0)) lr1 = lane->Get<game::lr1>();
  if (!sounda)
    if (engine::Object* source = world().FindWithTag("Sound")) sounda = source->Get<engine::AudioSource>();
}

void lr::Tick() {
  if (!sounda)
    if (engine::Object* source = world().FindWithTag("Sound")) sounda = source->Get<engine::AudioSource>();
  // Coll treats 0 and 1 alike, so this changes the stored value but not which colliders pass.
  if (type == 0) type = 1;
  // Recomputed every frame so that a turn of the object also turns the knock-back: dashpower 5
  // gives 5 facing right and -5 facing left.
  dp = object().FacesRight() ? dashpower : -dashpower;
  if (auto* own = Get<engine::Collider>()) own->trigger = true;
}

void lr::ContactStay(engine::Collider& other) {
  if (other.object().tag != "Player1" || !system::Coll(static_cast<float>(type), other)) return;
  Player* fighter = FighterOf(other);
  // The side is compared on every contact step, so a change of `lra` during a contact affects who
  // is collected from then on.
  if (!fighter || fighter->lra == lra) return;
  oth.Add(fighter);
  // A fighter for whom Jingang() holds stays in `oth` and can still be hit, but leaves `othwhere`,
  // so Find1 and Find4 refuse it. Testing on every step lets the grab state follow a change in
  // mid-contact.
  if (fighter->Jingang()) {
    othwhere.Remove(&fighter->object());
  } else {
    othwhere.Add(&fighter->object());
  }
}

void lr::ContactExit(engine::Collider& other) {
  // Removed whatever its side: a hitbox may have changed sides since the contact began.
  if (other.object().tag != "Player1" || !system::Coll(static_cast<float>(type), other)) return;
  Player* fighter = FighterOf(other);
  if (!fighter) return;
  oth.Remove(fighter);
  othwhere.Remove(&fighter->object());
}

void lr::Damage(Player& t) {
  t.TakeDamage(damage, jiang, zhua1, adddamagetime, kind, *this, jianzhen, cshak, cshakt);
}

void lr::Jump(Player& t) {
  // The side's flag stops a second attack object from earning the same point; clearing this
  // object's own `u` or `i` stops it from earning again with a later victim. The total may pass
  // the cap here, since system::CapPoints clamps it in the system's Tick.
  if (!t.f1) {
    bool& side_u = lra ? system::ru : system::lu;
    bool& side_i = lra ? system::ri : system::li;
    int& points = system::Points(lra);
    if (!side_u && u) {
      points += 1;
      side_u = true;
      u = false;
    }
    if (!side_i && i) {
      points += 1;
      side_i = true;
      i = false;
    }
  }
  engine::Object& body = t.object();
  // On a victim with Bati() the ordinary effect is never shown, even when `batia` is empty. The
  // two effects also differ in rotation: the first takes the victim's, the second this object's.
  if (t.Bati()) {
    if (t.system && t.system->batia)
      world().Spawn(*t.system->batia.Get(), body.WorldPosition(), body.WorldRotation());
  } else if (tx) {
    world().Spawn(*tx.Get(), body.WorldPosition(), object().WorldRotation());
  }
  if (sound && sounda) sounda->PlayOneShot(*sound.Get());
  const bool airborne = t.velocity_Y != 0;
  const bool downed = t.stateInfo.IsName("Dao");
  float height = 0;
  // A positive `high3` shuts out the other heights even when it does not apply: with high3 0.1 and
  // high 0.2, a standing victim is not launched at all. With all three at 0, an airborne victim
  // that is not downed still gets 0.08.
  if (high3 > 0) {
    if (airborne || downed) height = high3;
  } else if (high > 0) {
    height = high;
  } else if (airborne && !downed) {
    height = high2 != 0 ? high2 : 0.08f;
  }
  if (height != 0) t.ReadyJump(height, kind, this);
}

bool lr::Find1(Player& t, engine::Object* t1, engine::Object* t2) {
  // The claim comes before the `othwhere` test, so `zhua` may be set to `t1` although the result
  // is false.
  if (!t.zhua) t.zhua = t1;
  if (!(t.zhua == t1) && !(t2 && t.zhua == t2)) return false;
  return othwhere.Contains(&t.object());
}

// Needs `lr1` to be set, and so does every caller, ForEachNewHit included.
bool lr::Find2(Player& t) const { return lr1->p1a.Contains(&t); }
bool lr::Find3(Player& t) const { return oth.Contains(&t); }
bool lr::Find4(Player& t) const { return othwhere.Contains(&t.object()); }

void lr::ForEachNewHit(const std::function<void(Player&)>& hit) {
  if (oth.Empty()) return;
  // Iterating over a snapshot lets the hit callback change `oth` without disturbing the loop.
  for (const auto& ref : oth.Snapshot()) {
    Player* victim = ref.TryGet();
    // The order matters: doth.Add comes last, so a fighter that touches the body but not the lane
    // is not marked and can still be hit on a later frame.
    if (!victim || !Find2(*victim) || !doth.Add(victim)) continue;
    hit(*victim);
  }
}

void lr::StandardHit(Player& victim) {
  Damage(victim);
  victim.ReadyToDash3(dashtime, dp, this);
  Jump(victim);
}

void lr::HoldStanding(Player& captive, Hold hold) {
  captive.Standup(false);
  HoldInPlace(captive, hold);
}

void lr::HoldInPlace(Player& captive, Hold hold) {
  // Goes through TakeDamage with damage 0 and kind 3, and with hit-stop and shake at 0 so that
  // renewing it every frame does not shake the camera.
  captive.TakeDamage(0, hold.stun, hold.grab, 0, 3, *this, 0, 0, 0);
}

void lr::PinRoot(Player& captive, engine::Vec2 at) {
  if (captive.rig) captive.rig->SetPosition(at);
}

void lr::Release(std::vector<engine::Ref<Player>>& captives, float height, int kind) {
  // Captives that no longer exist are skipped. The launch names no attack object, and the list
  // ends up empty, so a second call does nothing.
  for (Player& captive : engine::Living(captives)) captive.ReadyJump(height, kind, nullptr);
  captives.clear();
}

// ------------------------------------------------------------------------------------------ lane

void lr1::Describe(engine::Schema<lr1>& schema) { schema.Field("lr", &lr1::lr); }

void lr1::Prepare() {
  p1a.Clear();
  if (!lr)
    if (engine::Object* parent = object().parent()) lr = parent->Get<game::lr>();
}

void lr1::Tick() {
  if (auto* own = Get<engine::Collider>()) own->trigger = true;
}

namespace {
Player* FighterOfRoot(engine::Collider& other) {
  // The root carries the tag and the box while the fighter component sits on its child 0, so a
  // root without children yields null. The lane accepts boxes only, whatever the parent's `type`.
  if (other.object().tag != "Player" || !system::Coll(1, other)) return nullptr;
  engine::Object* body = other.object().Child(0);
  return body ? body->Get<Player>() : nullptr;
}
}  // namespace

void lr1::ContactStay(engine::Collider& other) {
  Player* fighter = FighterOfRoot(other);
  // Without a parent attack object there is no side to compare, so nobody is collected.
  if (fighter && lr && fighter->lra != lr->lra) p1a.Add(fighter);
}

void lr1::ContactExit(engine::Collider& other) {
  // Removed whatever its side, as the attack object does.
  if (Player* fighter = FighterOfRoot(other)) p1a.Remove(fighter);
}

// ------------------------------------------------------------------------------------------ plain attacks

void Attack::Describe(engine::Schema<Attack>& schema) {
  schema.Extends<lr>().Field("box", &Attack::box).Field("c", &Attack::c);
}

void Attack::Init() {
  lr::Init();
  box = Get<engine::Collider>();
}

void Attack::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& victim) {
    StandardHit(victim);
    c += 1;
  });
  // Runs after the hit loop. While the collider is off the marks are wiped each frame, so the next
  // time it is switched on the same fighter can be hit again.
  if (box && !box->enabled()) doth.Clear();
}

void OnceSkill::Describe(engine::Schema<OnceSkill>& schema) {
  schema.Extends<lr>().Field("box", &OnceSkill::box).Field("b", &OnceSkill::b).Field("c", &OnceSkill::c);
}

void OnceSkill::Init() {
  lr::Init();
  box = Get<engine::Collider>();
}

void OnceSkill::Tick() {
  lr::Tick();
  // `doth` is not cleared here, so switching the collider off and on does not allow a second hit.
  ForEachNewHit([&](Player& victim) { StandardHit(victim); });
}

// ------------------------------------------------------------------------------------------ links

void Mjlr::Describe(engine::Schema<Mjlr>& schema) {
  schema.Field("mj", &Mjlr::mj)
      .Field("mj1", &Mjlr::mj1)
      .Field("mj2", &Mjlr::mj2)
      .Field("lra", &Mjlr::lra)
      .Field("pl", &Mjlr::pl)
      .Field("isadd", &Mjlr::isadd);
}

void Mjlr::Prepare() {
  // The bonus needs an owner on the left side with a game state attached. A 秘1() of 150 gives
  // factor 1.5, so damage 20 becomes 30. The multiplication is in place, so running this twice
  // would apply it twice.
  const bool boosted = isadd && pl && !pl->lra && pl->system && pl->system->inf;
  const float factor = boosted ? pl->system->inf->秘1() / 100.0f : 1.0f;
  for (auto* link : {&mj, &mj1, &mj2}) {
    if (!*link) continue;
    (*link)->lra = lra;
    if (boosted) (*link)->damage *= factor;
  }
}

void 熊猫::Describe(engine::Schema<熊猫>& schema) { schema.Extends<Mjlr>().Field("bt", &熊猫::bt); }

void 熊猫::Prepare() {
  Mjlr::Prepare();
  if (!bt || !pl) return;
  engine::Object& body = pl->object();
  engine::Object* follower = world().Spawn(*bt.Get(), body.WorldPosition(), body.WorldRotation(), &body);
  // Owner and side are handed on, but not `isadd`: the follower keeps its template's value.
  if (auto* link = follower->Get<Mjlr>()) {
    link->pl = pl;
    link->lra = lra;
  }
}

void 脱手::Describe(engine::Schema<脱手>& schema) {
  schema.Field("lra", &脱手::lra).Field("pic", &脱手::pic).Field("l", &脱手::l);
}

void 脱手::Prepare() {
  // Copies the side once, so `lra` must be set before Prepare runs; later changes do not reach the
  // attacks.
  for (lr& attack : engine::Living(l)) attack.lra = lra;
}

}  // namespace game
