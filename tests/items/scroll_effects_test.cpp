// Scroll effects spawned through a scroll use (Player::Mijuan2): the star table, the owner's timers, rage,
// fury and points, the jumps, the lightning strike, and the burn that the poison arena puts on a fighter.
#include "items/scroll_effects.h"

#include <string>

#include "items_fixture.h"

namespace game {
namespace {

// Uses scrolls through Player::Mijuan2 and checks what their effects do to the owner's timers,
// points and position and to the foe. Use registers a template once under its name, points the
// shared scroll record at it and hands back the spawned object before its first frame, so a test
// can still fill in fields. The effects find their owner through the link component that Linked
// puts at the root. Timers already run in the frame in which an effect sets them, so most expected
// values allow one frame of loss.
class ScrollEffects : public ItemsFixture {
 protected:
  // Registers the templates that the effects below refer to by name, so they have to exist before
  // a scroll is used. In "strike" the hitbox is the first child, where the lightning tests look
  // for it.
  ScrollEffects() {
    AddTemplate("start_mark", R"({ "name": "start_mark", "components": [ { "class": "OnceSkill" } ] })");
    AddTemplate("arrival_mark", R"({ "name": "arrival_mark" })");
    AddTemplate("strike", R"({ "name": "strike", "children": [
        { "name": "bolt", "components": [ { "class": "OnceSkill", "damage": 1000 } ] } ] })");
  }

  /// Uses a scroll whose effect is the template `json` (named `name`) as `owner` would, and returns the
  /// effect's object before its first frame. `entry` is the scroll's own entry, for the star table.
  engine::Object* Use(Player& owner, const std::string& name, const std::string& json,
                      MijuanInformation* entry = nullptr) {
    // Once a name is registered the text is ignored, so later calls may pass an empty string to
    // use the same scroll again.
    if (!content.FindTemplate(name)) AddTemplate(name, json);
    // One record serves all calls, and each call points it at another template. The fighter keeps
    // a reference to it, so it is a member and not a local.
    used.mijuan = engine::Asset<engine::Template>(content.FindTemplate(name), name);
    owner.mijuan = {&used, "used"};
    owner.Mijuan2();
    engine::Object* effect = nullptr;
    // The last match wins and objects about to be destroyed are passed over, so an ended effect of
    // the same name is not returned.
    for (engine::Object* root : world.Roots())
      if (root->name == name + "(Clone)" && !root->PendingDestroy()) effect = root;
    // Runs before the first frame, when the effect has not yet chosen its value. Components
    // without such a field give null and are left alone.
    if (effect && entry)
      for (const auto& c : effect->components())
        if (auto* m1 = FieldOf<engine::RecordRef<MijuanInformation>>(c.get(), "m1")) *m1 = {entry, "entry"};
    return effect;
  }

  /// A template with the link at its root and one behaviour beside it.
  static std::string Linked(const std::string& name, const std::string& behaviour) {
    // The behaviour text is inserted as it is after the link, so it has to be one or more complete
    // JSON objects.
    return R"({ "name": ")" + name + R"(", "components": [ { "class": "Mjlr" }, )" + behaviour + R"( ] })";
  }

  // Finds a field by its name through the component's reflection data and returns its address, or
  // null when the component has no data, the field does not exist or it has another type.
  template <class T>
  static T* FieldOf(engine::Component* component, const std::string& field) {
    const engine::FieldInfo* info = component->info() ? component->info()->FindField(field) : nullptr;
    // Comparing the operation tables is the type check. Without it the cast below would read the
    // field's memory as the wrong type.
    if (!info || info->ops != &engine::OpsFor<T>()) return nullptr;
    return static_cast<T*>(info->address(component->info()->self(component)));
  }

  MijuanInformation used;
};

TEST_F(ScrollEffects, StarScaledValuesFollowTheirTable) {
  // The five star-scaled values; each row reads the value as it acts on the owner.
  struct Row {
    const char* name;
    const char* behaviour;
    // In each row stars 0 and 1 give the same value, and the right side in ranked play gets the
    // value of star 5.
    float authored, not_ranked, right_side, by_star[6];  // stars 0 to 5
    // Turns the owner's state into the scaled value. For the refund, a cooldown of 10 that falls
    // to 5.6 reads as (10 - 5.6) / 10 = 0.44.
    float (*read)(Player& owner, engine::Object& effect);
  };
  const Row rows[] = {
      {"refund",
       R"({ "class": "复", "mj": "." })",
       0.54f,
       0.44f,
       0.48f,
       {0.40f, 0.40f, 0.42f, 0.44f, 0.46f, 0.48f},
       [](Player& owner, engine::Object&) { return (owner.ucd - owner.cdu) / owner.ucd; }},
      {"guard",
       R"({ "class": "御", "mj": ".", "tim": 7 })",
       7,
       11,
       12,
       {10, 10, 10.5f, 11, 11.5f, 12},
       [](Player& owner, engine::Object&) { return owner.fangyu; }},
      {"steady",
       R"({ "class": "毅力", "mj": ".", "tim": 7 })",
       7,
       27,
       30,
       {26, 26, 27, 28, 29, 30},
       [](Player& owner, engine::Object&) { return owner.yili; }},
      {"heal",
       R"({ "class": "活", "mj": ".", "health": 1500 })",
       1500,
       2200,
       2400,
       {2000, 2000, 2100, 2200, 2300, 2400},
       [](Player& owner, engine::Object&) { return owner.healtha - 10000; }},
      {"armour",
       R"({ "class": "霸体", "mj": ".", "tim": 7 })",
       7,
       4,
       5,
       {3, 3, 3.5f, 4, 4.5f, 5},
       [](Player& owner, engine::Object&) { return owner.batib2; }},
  };
  struct Case {
    const char* what;
    bool entry, ranked, right_owner;
    int star;
  };
  const Case cases[] = {
      {"no entry keeps the authored value", false, true, false, 3},
      {"outside ranked play, whatever the star", true, false, false, 5},
      {"outside ranked play, right side", true, false, true, 0},
      {"ranked, the computer's side", true, true, true, 1},
      {"ranked, star 0", true, true, false, 0},
      {"ranked, star 1", true, true, false, 1},
      {"ranked, star 2", true, true, false, 2},
      {"ranked, star 3", true, true, false, 3},
      {"ranked, star 4", true, true, false, 4},
      {"ranked, star 5", true, true, false, 5},
      {"ranked, a star out of range", true, true, false, 6},
  };
  MijuanInformation entry;
  for (const Row& row : rows) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(row.name) + ": " + c.what);
      inf.isget = inf.isai = c.ranked;
      inf.gamemode = c.ranked ? 2 : 0;
      entry.data.star = c.star;
      Player& owner = c.right_owner ? static_cast<Player&>(*right) : *left;
      owner.ucd = owner.cdu = 10;
      // Cleared for each case, since a guard left over from the case before would not be shortened
      // and would hide the new value.
      owner.fangyu = owner.yili = owner.batib2 = 0;
      // Far enough below the maximum of 34000 that the largest heal, 2400, is not cut off.
      owner.healtha = 10000;
      engine::Object* effect =
          Use(owner, row.name, Linked(row.name, row.behaviour), c.entry ? &entry : nullptr);
      ASSERT_NE(effect, nullptr);
      // Some of the effects remove themselves in their first frame, so this reference tells
      // whether there is still something to destroy.
      engine::Ref<engine::Object> kept = effect;
      world.Frame();
      // Starts from the star and is then overruled in order: no entry gives the authored value, an
      // unranked match its own, and the right side its own. A heal with star 1 on the right in
      // ranked play therefore gives 2400 and not 2000. Star 6 has no place in the table and falls
      // back to the authored value.
      float expected = c.star >= 0 && c.star <= 5 ? row.by_star[c.star] : row.authored;
      if (!c.entry)
        expected = row.authored;
      else if (!c.ranked)
        expected = row.not_ranked;
      else if (c.right_owner)
        expected = row.right_side;
      // Timers have run for at most one frame since the effect set them.
      EXPECT_NEAR(row.read(owner, *effect), expected, kStep * 1.01f);
      if (kept) world.Destroy(kept.TryGet());
      Frames(2);
    }
  }
}

TEST_F(ScrollEffects, RefundWithoutAnEntryTakesMoreThanHalfOfBothCooldownsAndStays) {
  left->ucd = 10, left->icd = 20;
  left->cdu = 8, left->cdi = 20;
  engine::Ref<engine::Object> effect =
      Use(*left, "refund_plain", Linked("refund_plain", R"({ "class": "复", "mj": "." })"));
  world.Frame();
  // The refund is a share of the full cooldown, not of what is left: 0.54 * 10 = 5.4 off the 8,
  // and 0.54 * 20 = 10.8 off the 20.
  EXPECT_NEAR(left->cdu, 8 - 5.4f, kStep * 1.01f);
  EXPECT_NEAR(left->cdi, 20 - 10.8f, kStep * 1.01f);
  Frames(3);
  // Four frames have run in all. The tolerance is a tenth of a frame, so a second refund, or even
  // one frame too many, would show.
  EXPECT_NEAR(left->cdi, 20 - 10.8f - 4 * kStep, kStep * 0.1f) << "refunds once";
  EXPECT_TRUE(effect) << "its template decides when it goes";
  // Less than the 5.4 that will be taken, so the result has to stop at 0 and not go negative.
  left->cdu = 1;
  Use(*left, "refund_plain", "");
  Frames(2);
  EXPECT_EQ(left->cdu, 0) << "a refund past the end leaves the skill ready";
}

TEST_F(ScrollEffects, GuardNeverShortensALongerOneAndGoesWithIt) {
  left->fangyu = 30;
  engine::Ref<engine::Object> guard =
      Use(*left, "guard", Linked("guard", R"({ "class": "御", "mj": ".", "tim": 2 })"));
  world.Frame();
  EXPECT_GT(left->fangyu, 29.9f);
  // Between two and three frames of guard are left, so it runs out within the four below and the
  // effect follows it.
  left->fangyu = 0.04f;
  Frames(4);
  EXPECT_EQ(left->fangyu, 0);
  EXPECT_FALSE(guard) << "goes when the guard has run out";

  engine::Ref<engine::Object> again = Use(*left, "guard", "");
  Frames(60);
  // With no longer guard in the way the full 2 s are set, and 60 frames take off 1 s.
  EXPECT_NEAR(left->fangyu, 1, 2 * kStep);
  EXPECT_TRUE(again);
}

TEST_F(ScrollEffects, PerseveranceReplacesTheTimeCleansesAndGoesWithIt) {
  left->yili = 40, left->jiansu = 3, left->adddamagetime = 3;
  engine::Ref<engine::Object> steady =
      Use(*left, "steady", Linked("steady", R"({ "class": "毅力", "mj": ".", "tim": 0.25 })"));
  world.Frame();
  // From 40 down to at most 0.25: unlike the guard, a longer time already running is overwritten.
  EXPECT_LE(left->yili, 0.25f) << "set, not raised";
  EXPECT_EQ(left->jiansu, 0);
  EXPECT_EQ(left->adddamagetime, 0);
  // 0.25 s is 15 frames. Eleven have run after this call and the effect is still there; after the
  // next ten it is 21 and the effect has to be gone.
  Frames(10);
  EXPECT_TRUE(steady);
  Frames(10);
  EXPECT_FALSE(steady) << "goes when the perseverance has run out";
}

TEST_F(ScrollEffects, HealGoesAtOnceAndArmourShowsOnlyWhileBothTimesLast) {
  left->healtha = 30000;
  engine::Ref<engine::Object> heal =
      Use(*left, "heal", Linked("heal", R"({ "class": "活", "mj": ".", "health": 9000 })"));
  world.Frame();
  // 30000 + 9000 would be 39000, so the heal is cut at the maximum.
  EXPECT_EQ(left->healtha, 34000) << "within the maximum";
  EXPECT_FALSE(heal);

  // Broken elsewhere with time left: the show ends.
  engine::Ref<engine::Object> armour =
      Use(*left, "armour", Linked("armour", R"({ "class": "霸体", "mj": ".", "tim": 2 })"));
  Frames(3);
  EXPECT_TRUE(left->Bati());
  // Takes the armour away with most of the show's 2 s left, so its end can only come from the
  // armour being gone.
  left->batib2 = 0;
  Frames(2);
  EXPECT_FALSE(armour);

  // A longer armour already running outlasts the show, which keeps its own time.
  left->batib2 = 10;
  engine::Ref<engine::Object> shorter = Use(*left, "armour", "");
  // The show lasts 2 s, or 120 frames: it is there after 100 and gone after 125. The armour itself
  // has then fallen from 10 to about 7.9, which shows that the effect neither shortened nor ended
  // it.
  Frames(100);
  EXPECT_TRUE(shorter);
  Frames(25);
  EXPECT_FALSE(shorter);
  EXPECT_GT(left->batib2, 7);
}

TEST_F(ScrollEffects, RageAndFuryAreTheOwnersSide) {
  AddTemplate("rage_look", R"({ "name": "rage_look" })");
  Use(*right, "rage", Linked("rage", R"({ "class": "怒", "mjlr": ".", "tim1": 6, "nu": "rage_look" })"));
  engine::Ref<engine::Object> fury =
      Use(*left, "fury", Linked("fury", R"({ "class": "暴怒", "mjlr": ".", "tim": 0.5 })"));
  world.Frame();
  EXPECT_NEAR(sys->r怒, 6, kStep * 1.01f);
  EXPECT_EQ(sys->l怒, 0);
  engine::Object* look = world.FindByName("rage_look(Clone)");
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->parent(), &right->object()) << "on the owner";
  EXPECT_NEAR(sys->lbn, 0.5f, kStep * 1.01f);
  EXPECT_EQ(sys->rbn, 0);
  // With the frame above this makes 29 of the fury's 30 frames, so it must still be there; four
  // more take it past the end.
  Frames(28);
  EXPECT_TRUE(fury);
  Frames(4);
  EXPECT_FALSE(fury) << "goes after its time";
}

TEST_F(ScrollEffects, ChakraGrantsTwoPointsToItsLinksSideUnlessItOnlyShows) {
  // The behaviour sits on a child while the link is at the root, so it has to look upward for its
  // owner. The capital words are placeholders, filled in for each variant.
  const char* well = R"({ "name": "NAME", "components": [ { "class": "Mjlr" } ], "children": [
      { "name": "glow", "components": [ { "class": "查克拉", "isadd": ISADD } ] } ] })";
  auto make = [&](const char* name, const char* isadd) {
    std::string json = well;
    json.replace(json.find("NAME"), 4, name);
    json.replace(json.find("ISADD"), 5, isadd);
    return json;
  };
  // Starts from 1 and not from 0, so that 3 proves the two points were added and not written over
  // the old value.
  system::raoyi = 1;
  Use(*right, "points", make("points", "true"));
  world.Frame();
  EXPECT_EQ(system::raoyi, 3);
  EXPECT_EQ(system::laoyi, 0);
  Use(*right, "points_shown", make("points_shown", "false"));
  world.Frame();
  EXPECT_EQ(system::raoyi, 3);
  // Without a cap of its own: the battle system brings a full side back to its limit.
  system::raoyi = 4;
  Use(*right, "points", "");
  world.Frame();
  EXPECT_LE(system::raoyi, 4);
}

TEST_F(ScrollEffects, AJumpCarriesTheOwnerToTheMarkerAfterItsDelay) {
  const char* jump = R"({ "name": "NAME", "components": [ { "class": "Mjlr" },
      { "class": "CLASS", "tim": 0.25, "tr": "Marker", "t1": "start_mark", "t2": "arrival_mark", "mj": "." } ],
      "children": [ { "name": "Marker", "position": [ 3, 0.4, 0 ] } ] })";
  for (const char* kind : {"时空间", "时空间1"}) {
    SCOPED_TRACE(kind);
    std::string json = jump;
    // The two kinds need different names: a template is registered once by name, and the second
    // round would otherwise run the first kind again.
    const std::string name = std::string("jump_") + (kind == std::string("时空间") ? "plain" : "burst");
    json.replace(json.find("NAME"), 4, name);
    json.replace(json.find("CLASS"), 5, kind);
    // The round before left him at the marker, so he is put back at the start.
    right->rig->SetPosition({1.5f, -0.27f});
    Frames(1);
    Use(*right, name, json);  // the right fighter faces left: the marker lies 3 to his left
    world.Frame();
    engine::Object* start = world.FindByName("start_mark(Clone)");
    ASSERT_NE(start, nullptr);
    EXPECT_NEAR(start->WorldPosition().x, 1.5f, 1e-4);
    EXPECT_EQ(start->Get<OnceSkill>()->lra, kind != std::string("时空间")) << "only the burst takes the side";
    // The delay of 0.25 s is 15 frames. Eleven have run after this call and he has not moved;
    // after six more he has.
    Frames(10);
    EXPECT_NEAR(right->rig->position().x, 1.5f, 1e-4) << "waits";
    Frames(6);
    // The marker's x is mirrored by his facing: 1.5 - 3 = -1.5. The y is simply added: -0.27 + 0.4
    // = 0.13.
    EXPECT_NEAR(right->rig->position().x, -1.5f, 1e-4);
    EXPECT_NEAR(right->rig->position().y, 0.13f, 1e-4);
    EXPECT_EQ(world.FindByName("arrival_mark(Clone)"), nullptr) << "the arrival shows a little later";
    Frames(4);
    engine::Object* arrival = world.FindByName("arrival_mark(Clone)");
    ASSERT_NE(arrival, nullptr);
    EXPECT_NEAR(arrival->WorldPosition().x, -1.5f, 1e-4);
    // Both marks have to go before the next kind runs, or the searches by name would find the old
    // ones.
    world.Destroy(start);
    world.Destroy(arrival);
    Frames(2);
  }
}

TEST_F(ScrollEffects, LightningStrikesTheFoeOnlyWithinBothReaches) {
  const char* bolt = R"({ "class": "雷电击", "x": 3, "y": 0.5, "t": "strike" })";
  const struct {
    const char* what;
    engine::Vec2 foe;
    bool on_foe;
  } cases[] = {
      {"within both", {2.9f, 0.2f}, true},
      {"just beyond the reach along the stage", {3.05f, -0.27f}, false},
      {"just beyond the reach in depth", {1.0f, 0.25f}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    right->rig->SetPosition(c.foe);
    Frames(1);
    Use(*left, "lightning", Linked("lightning", bolt));
    world.Frame();
    engine::Object* strike = world.FindByName("strike(Clone)");
    ASSERT_NE(strike, nullptr);
    const float x = strike->WorldPosition().x;
    // Out of reach the strike still appears, but at the owner's own place, x = 0, and not at the
    // foe's.
    EXPECT_NEAR(x, c.on_foe ? c.foe.x : 0.0f, 1e-4);
    EXPECT_FALSE(strike->Child(0)->Get<OnceSkill>()->lra) << "the owner's side";
    world.Destroy(strike);
    Frames(2);
  }
}

TEST_F(ScrollEffects, LightningTakesTheTrialScrollPowerOnTheLeftOnly) {
  inf.gamemode = 9;  // trial: the link carries the scroll bonus
  卡牌 card;
  card.秘卷 = 50;
  inf.card.emplace_back(&card, "card");
  // Selects the card that was just added, whose index is the last one.
  settings.card = {static_cast<int>(inf.card.size()) - 1};
  const float power = inf.秘1() / 100.0f;
  // The card's 50 makes the scroll power 150 percent, so the bolt's 1000 becomes 1500 for the left
  // fighter and stays 1000 for the right.
  ASSERT_FLOAT_EQ(power, 1.5f);
  right->rig->SetPosition({1.0f, -0.27f});
  for (Player* owner : {static_cast<Player*>(left), static_cast<Player*>(right)}) {
    SCOPED_TRACE(owner->lra ? "right" : "left");
    Use(*owner, "lightning_trial",
        Linked("lightning_trial", R"({ "class": "雷电击", "x": 3, "y": 1, "t": "strike" })"));
    world.Frame();
    engine::Object* strike = world.FindByName("strike(Clone)");
    ASSERT_NE(strike, nullptr);
    auto* hitbox = strike->Child(0)->Get<OnceSkill>();
    EXPECT_EQ(hitbox->lra, owner->lra);
    EXPECT_NEAR(hitbox->damage, owner->lra ? 1000 : 1000 * power, 1e-2);
    world.Destroy(strike);
    Frames(2);
  }
}

TEST_F(ScrollEffects, ABurnHurtsItsFighterAtEachEventWithoutFactorsAndGoesAfterItsTime) {
  sys->l怒 = 10;  // the foe's rage would raise a hit; a burn stays plain
  // Together with the foe's rage above, this puts a factor on both sides of the hit. The loss must
  // stay within 4 of 200 all the same.
  right->fangyu = 10;
  engine::Object* burn = SpawnOn(*right, "poison", R"({ "name": "poison", "components": [
      { "class": "Se_huo", "tim": 0.5, "damage": 200 } ] })");
  engine::Ref<engine::Object> kept = burn;
  world.Frame();
  const float before = right->healtha;
  // Calls the event by hand, so exactly one hurt falls between the two health readings.
  burn->Get<Se_huo>()->Hurt();
  EXPECT_GE(before - right->healtha, 196);
  EXPECT_LE(before - right->healtha, 204);
  EXPECT_EQ(left->healtha, 34000);
  // The burn lasts 0.5 s, or 30 frames; with the first frame 32 have run, so it must have removed
  // itself.
  Frames(31);
  EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace game
