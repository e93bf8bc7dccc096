/*
 * Runs the attacks of three summons, two built on lr's hit handling and one that merely spawns a
 * shot. Clip events call cure, Con and fire, and whatever cure and fire spawn is given the
 * summon's side on the spot. The shark alone keeps lasting state: Tick adds caught fighters to `p`
 * and drags them along, Con reads that list to choose between ending and turning, and Teardown
 * releases those still in it.
 */
#include "items/summon_hitboxes.h"

#include <algorithm>

#include "battle/battle_system.h"
#include "battle/effect_behaviours.h"
#include "battle/player.h"
#include "engine/animation.h"
#include "engine/world.h"

namespace game {

// ------------------------------------------------------------------------------------------ slug

void 蛞蝓::Describe(engine::Schema<蛞蝓>& schema) {
  schema.Extends<lr>().Field("t", &蛞蝓::t).Field("w", &蛞蝓::w).Handler("cure", &蛞蝓::cure);
}

void 蛞蝓::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& victim) { StandardHit(victim); });  // no re-arm: once each for its life
}

void 蛞蝓::cure() {
  if (!t) return;
  engine::Object& at = w ? *w.Get() : object();
  engine::Object* pool = world().Spawn(*t.Get(), at.WorldPosition(), at.WorldRotation());
  if (auto* heal = pool->GetInChildren<Cure>(true)) heal->lra = lra;
}

// ------------------------------------------------------------------------------------------ shark

void 鲨鱼::Describe(engine::Schema<鲨鱼>& schema) {
  schema.Extends<lr>()
      .Field("box", &鲨鱼::box)
      .Field("p", &鲨鱼::p)
      .Field("s1", &鲨鱼::s1)
      .Field("s2", &鲨鱼::s2)
      .Field("mjlr", &鲨鱼::mjlr)
      .Field("nu", &鲨鱼::nu)
      .Field("tim", &鲨鱼::tim)
      .Field("iss2", &鲨鱼::iss2)
      .Handler("Con", &鲨鱼::Con);
}

void 鲨鱼::Init() {
  lr::Init();
  box = Get<engine::Collider>();
}

// The rage visual needs just the owner, while the timer also needs its battle. The timer is
// assigned, so `tim` replaces any rage time the side had left.
void 鲨鱼::Prepare() {
  lr::Prepare();
  Mjlr* link = mjlr.TryGet();
  if (!link) return;
  Player* owner = link->pl.TryGet();
  if (owner && nu) {
    engine::Object& body = owner->object();
    world().Spawn(*nu.Get(), body.WorldPosition(), body.WorldRotation(), &body);
  }
  if (game::system* battle = owner ? owner->system.TryGet() : nullptr)
    (link->lra ? battle->r怒 : battle->l怒) = tim;
}

void 鲨鱼::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& victim) {
    StandardHit(victim);
    // A victim that fails this test has taken the hit but is not held.
    if (!Find1(victim, &object())) return;
    // Once `doth` has been cleared the same fighter can be hit again, so the list is searched
    // first to keep one entry per fighter.
    if (std::none_of(p.begin(), p.end(), [&](const auto& held) { return held.TryGet() == &victim; }))
      p.emplace_back(&victim);
  });
  engine::Object* point = (iss2 ? s2 : s1).TryGet();
  if (!point) point = &object();
  const engine::Vec3 hold = point->WorldPosition();
  // The root stays at the shark's own height while the body goes to the hold point: with the hold
  // at (5, 2) and the shark at y 0, the root is put at (5, 0) and the body at (5, 2). The body is
  // set last, so it ends there whatever moving the root did to it.
  const float ground = object().WorldPosition().y;
  for (Player& held : engine::Living(p)) {
    if (engine::Object* root = held.parentTrans.TryGet()) root->SetWorldPosition({hold.x, ground, 0});
    PinRoot(held, {hold.x, ground});
    held.object().SetWorldPosition(hold);
    held.zhuaa = kHeldGrab;
    held.jianga = kHeldStun;
  }
  if (box && !box->enabled()) doth.Clear();
}

// `zhua` is cleared only while it still names this shark, so a grab taken over by something else
// survives. Fighters already due for destruction are skipped.
void 鲨鱼::Teardown() {
  for (Player& held : engine::Living(p)) {
    if (held.object().PendingDestroy()) continue;
    if (held.zhua.TryGet() == &object()) held.zhua = {};
    held.jianga = std::min(held.jianga, kHeldStun);
    held.ReadyJump(high, 3, nullptr);
  }
}

void 鲨鱼::Con() {
  // Destroying the shark leads to Teardown, which does the launch. Fighters are never taken off
  // `p` here, so the test goes by the living ones, and a shark whose catch is gone turns instead.
  if (!engine::Living(p).empty()) {
    world().Destroy(&object());
    return;
  }
  if (auto* animator = Get<engine::Animator>()) animator->SetTrigger("co");
  iss2 = true;
}

// ------------------------------------------------------------------------------------------ toad

void 蛤蟆龙::Describe(engine::Schema<蛤蟆龙>& schema) {
  schema.Field("shui", &蛤蟆龙::shui)
      .Field("shuiw", &蛤蟆龙::shuiw)
      .Field("mjlr", &蛤蟆龙::mjlr)
      .Handler("fire", &蛤蟆龙::fire);
}

void 蛤蟆龙::fire() {
  if (!shui) return;
  engine::Object& at = shuiw ? *shuiw.Get() : object();
  engine::Object* shot = world().Spawn(*shui.Get(), at.WorldPosition(), at.WorldRotation());
  engine::Object* first = shot->Child(0);
  // Without a link the shot is given `false`, the left side.
  if (auto* attack = first ? first->Get<lr>() : nullptr) attack->lra = mjlr ? mjlr->lra : false;
}

}  // namespace game
