/*
 * Applies the hits of the scrolls' attack objects. Each Tick runs the base upkeep and then gives
 * ForEachNewHit a callback that does the usual damage plus the class's extra, often a mark spawned
 * on the victim's body. Two kinds of memory work side by side: the base's doth, which ReArm
 * empties while the collider is off, and a class's own set or counter, which is not emptied. That
 * is why damage can repeat at each switch-on while marks and other once-only effects do not.
 */
#include "items/item_hitboxes.h"

#include <algorithm>

#include "battle/battle_system.h"
#include "battle/player.h"
#include "engine/world.h"

namespace game {

namespace {

/// Spawns `source` on a fighter's body, as a child of it.
void PutOn(engine::World& world, const engine::Asset<engine::Template>& source, Player& fighter) {
  // An unset template means no mark, so callers pass theirs without testing it.
  if (!source) return;
  engine::Object& body = fighter.object();
  world.Spawn(*source.Get(), body.WorldPosition(), body.WorldRotation(), &body);
}

/// The re-arm rule: once the collider is off, every fighter may be hit again at its next switch-on.
void ReArm(lr& attack, const engine::Ref<engine::Collider>& box) {
  // Called after the frame's hits. While the collider stays on, doth keeps its entries and a
  // fighter is hit once per switch-on; without a collider it is not cleared here.
  if (box && !box->enabled()) attack.doth.Clear();
}

}  // namespace

// ------------------------------------------------------------------------------------------ freeze

void 冻雪::Describe(engine::Schema<冻雪>& schema) {
  schema.Extends<lr>().Field("dx", &冻雪::dx).Field("box", &冻雪::box);
}

void 冻雪::Init() {
  lr::Init();
  box = Get<engine::Collider>();
}

void 冻雪::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& victim) {
    // Pushed and launched first; only a fighter this object can claim is hurt and frozen.
    victim.ReadyToDash3(dashtime, dp, this);
    Jump(victim);
    // Leaves only this victim's callback: a fighter that can't be claimed has been pushed already
    // but gets no damage and no ice.
    if (!Find1(victim, &object())) return;
    Damage(victim);
    PutOn(world(), dx, victim);
  });
  ReArm(*this, box);
}

// ------------------------------------------------------------------------------------------ seal

void 封印::Describe(engine::Schema<封印>& schema) {
  schema.Extends<lr>()
      .Field("k", &封印::k)
      .Field("fy", &封印::fy)
      .Field("box", &封印::box)
      .Field("camerafollow", &封印::camerafollow)
      .Field("camerazoom", &封印::camerazoom)
      .Handler("t2", &封印::t2);
}

void 封印::Prepare() {
  lr::Prepare();
  box = Get<engine::Collider>();
  // The rig's follow and zoom: on the object tagged "Camera", or on the main camera where the shake has
  // that tag to itself.
  for (const char* tag : {"Camera", "MainCamera"}) {
    // Both tags are tried and the first find of each part wins. If "Camera" carries only the
    // follow, the zoom is still taken from "MainCamera".
    engine::Object* camera = world().FindWithTag(tag);
    if (!camera) continue;
    if (!camerafollow) camerafollow = camera->Get<CameraFollow>();
    if (!camerazoom) camerazoom = camera->Get<CameraZoom>();
  }
}

void 封印::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& victim) {
    StandardHit(victim);
    // Sets the time rather than adding to it: with k at 3, a seal with 1 second left goes back to
    // 3, and one with 5 left drops to 3.
    victim.fengyin = k;
    // ReArm does not touch p, so a later switch-on renews the seal without stacking a second mark.
    if (p.Add(&victim)) PutOn(world(), fy, victim);
  });
  ReArm(*this, box);
}

void 封印::t2() {
  if (camerafollow) camerafollow->isg = false;
  if (camerazoom) camerazoom->iszoom = false;
}

// ------------------------------------------------------------------------------------------ pin

void 扦插::Describe(engine::Schema<扦插>& schema) {
  schema.Extends<lr>()
      .Field("t", &扦插::t)
      .Field("t1", &扦插::t1)
      .Field("tim", &扦插::tim)
      .Field("z2", &扦插::z2)
      .Field("ad", &扦插::ad)
      .Field("ow", &扦插::ow)
      .Field("p", &扦插::p)
      .Field("box", &扦插::box)
      .Field("z", &扦插::z);
}

void 扦插::Init() {
  lr::Init();
  box = Get<engine::Collider>();
}

void 扦插::Tick() {
  // With the default of 1 second, Hold pins for about 0.9 seconds, the last 0.1 passes without
  // pinning, and at 0 LetGo runs. The clamp keeps the time from going below 0.
  tim = std::max(tim - FrameTime(), 0.0f);
  lr::Tick();
  ForEachNewHit([&](Player& victim) {
    StandardHit(victim);
    if (!Find1(victim, &object())) return;
    z = true;
    // A fighter already in o1 stops here, which keeps one entry per fighter in p and ow. The two
    // lists must grow together, because Hold pairs them by index.
    if (!o1.Add(&victim)) return;
    PutOn(world(), ad, victim);
    p.emplace_back(&victim);
    // The choice of point is copied for each fighter, so changing z2 later moves only fighters
    // pinned after that.
    ow.push_back(z2);
  });
  ReArm(*this, box);
  if (z && tim > kLetGoSoon) Hold();
  if (tim <= 0) LetGo();
}

void 扦插::Hold() {
  for (std::size_t i = 0; i < p.size(); ++i) {
    Player* fighter = p[i].TryGet();
    engine::Object* point = ow[i] ? t1.TryGet() : t.TryGet();
    // Entries are not removed when a fighter is gone or its point is missing; they are skipped, so
    // the indices of the others stay valid.
    if (!fighter || !point) continue;
    const engine::Vec3 at = point->WorldPosition();
    PinRoot(*fighter, {at.x, at.y});
    if (engine::Object* root = fighter->parentTrans.TryGet()) {
      // Only x and y come from the pin point; the root keeps its own z and so its depth on the
      // stage.
      root->SetWorldPosition({at.x, at.y, root->WorldPosition().z});
      // The rotation comes from t even for a fighter pinned at t1.
      if (t) root->SetWorldRotation(t->WorldRotation());
    }
    fighter->Standup(false);
    fighter->zhuaa = 0.4f;
    fighter->jianga = 0.5f;
  }
}

void 扦插::LetGo() {
  for (Player& fighter : engine::Living(p)) {
    // LetGo runs on every frame once the time is out. Clearing zhua makes this test fail next
    // time, so a released fighter does not hop again, and one now held by another object is left
    // alone.
    if (!(fighter.zhua == &object())) continue;
    fighter.zhua = {};
    fighter.ReadyJump(1, 2, nullptr);
  }
}

// ------------------------------------------------------------------------------------------ dispel

void 散::Describe(engine::Schema<散>& schema) {
  // Inside this class a plain lr names the link to the owner, so the base is written game::lr.
  schema.Extends<game::lr>().Field("lr", &散::lr).Field("box", &散::box);
}

void 散::Init() {
  game::lr::Init();
  box = Get<engine::Collider>();
}

void 散::Prepare() {
  game::lr::Prepare();
  if (Player* owner = lr ? lr->pl.TryGet() : nullptr) {
    owner->jiansu = 0;
    owner->adddamagetime = 0;
  }
}

void 散::Tick() {
  game::lr::Tick();
  ForEachNewHit([&](Player& victim) {
    StandardHit(victim);
    victim.batib2 = 0;
    // The hitbox's own lra picks the side: true clears l怒, false clears r怒. Without a battle
    // system the hit still counts, but no rage is cleared.
    if (game::system* battle = victim.system.TryGet()) (lra ? battle->l怒 : battle->r怒) = 0;
  });
  ReArm(*this, box);
}

// ------------------------------------------------------------------------------------------ frog

void 蛙变1::Describe(engine::Schema<蛙变1>& schema) {
  schema.Extends<lr>().Field("w", &蛙变1::w).Field("c", &蛙变1::c);
}

void 蛙变1::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& victim) {
    StandardHit(victim);
    // The first hit uses up the curse even when the victim is held and gets no frog: later victims
    // take only the standard hit.
    if (c != 0) return;
    if (Find1(victim, nullptr)) PutOn(world(), w, victim);  // only a fighter that nothing holds
    c += 1;
  });
}

// ------------------------------------------------------------------------------------------ burn

void 豪炎矢::Describe(engine::Schema<豪炎矢>& schema) {
  schema.Extends<lr>().Field("hys", &豪炎矢::hys).Field("tim", &豪炎矢::tim).Field("box", &豪炎矢::box);
}

void 豪炎矢::Init() {
  lr::Init();
  box = Get<engine::Collider>();
}

void 豪炎矢::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& victim) {
    StandardHit(victim);
    // A new hit restarts the time instead of extending it: at the default of 5, a victim with 2
    // seconds left goes back to 5, not 7.
    victim.adddamagetime = tim;
    if (p.Add(&victim)) PutOn(world(), hys, victim);
  });
  ReArm(*this, box);
}

// ------------------------------------------------------------------------------------------ point drain

void 除魔::Describe(engine::Schema<除魔>& schema) {
  schema.Extends<lr>().Field("box", &除魔::box).Field("c", &除魔::c);
}

void 除魔::Init() {
  lr::Init();
  box = Get<engine::Collider>();
}

void 除魔::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& victim) {
    StandardHit(victim);
    // Re-arming does not reset c, so a second switch-on still hurts but takes no further point.
    // The points are static members of system, so no battle pointer is needed.
    if (c == 0) (lra ? system::laoyi : system::raoyi) -= 1;  // the struck side's points
    c += 1;
  });
  ReArm(*this, box);
}

// ------------------------------------------------------------------------------------------ registration

void RegisterItemHitboxes(engine::Registry& registry) {
  // The strings are the names by which content refers to these classes; changing one breaks the
  // templates that use it.
  registry.Register<冻雪>("冻雪");
  registry.Register<封印>("封印");
  registry.Register<扦插>("扦插");
  registry.Register<散>("散");
  registry.Register<蛙变1>("蛙变1");
  registry.Register<豪炎矢>("豪炎矢");
  registry.Register<除魔>("除魔");
}

}  // namespace game
