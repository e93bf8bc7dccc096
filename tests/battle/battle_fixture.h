/*
 * Builds a complete battle for each test and steps it by hand. The constructor works in order of
 * need: class-wide state is reset, classes are registered, content and records are prepared, and
 * then the objects that refer to them are made. Objects are assembled while inactive and switched
 * on once their fields are set. Tests then change the public members, advance with Frames and read
 * the results, and errors the world caught fail the test at the end.
 */
#pragma once
// A small battle: the battle system, a camera, and two test fighters on a real world with physics and
// animation, plus helpers to make attack objects.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "battle/attack.h"
#include "battle/battle_system.h"
#include "battle/player.h"
#include "battle/register_battle.h"
#include "battle/register_battle_presentation.h"
#include "engine/animation.h"
#include "engine/content.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "state/register_state.h"

namespace game {

/// The least a fighter is: the base and nothing of its own.
class TestFighter : public Player {
 public:
  std::function<void(TestFighter&)> on_tick;  ///< what the test's fighter does after the base step

  static void Describe(engine::Schema<TestFighter>& schema) { schema.Extends<Player>(); }
  // The test's function runs after the base step, so it sees this frame's results and can override
  // them. An unset function is skipped.
  void Tick() override {
    Player::Tick();
    if (on_tick) on_tick(*this);
  }
};

// Attack chooses the move: 1 goes from Idle to Attack_a, and 2 during that goes on to Attack_b; 9
// plays Evented, whose events call fighter methods on frames 1 to 5. Jiang and Fly can interrupt
// from any state, with Fly barring Jiang, and a fall passes through Dao before Idle.
inline const char* const kTestFighterSet = R"({
  "start": "Idle",
  "parameters": { "Attack": "int", "Running": "float", "Die": "bool", "Jiang": "float", "Stand": "bool",
                  "Fly": "bool", "Ti": "trigger", "mj": "trigger", "tl": "trigger" },
  "states": {
    "Idle": { "tag": "idle", "loops": true, "frames": 30 },
    "Run": { "tag": "run", "loops": true, "frames": 20 },
    "Attack_a": { "tag": "a", "frames": 30 },
    "Attack_b": { "tag": "a", "frames": 30 },
    "Jiang": { "tag": "j", "loops": true, "frames": 20 },
    "Fly": { "tag": "j", "loops": true, "frames": 20 },
    "Dao": { "tag": "j", "frames": 30 },
    "Evented": { "tag": "a", "frames": 10,
                 "events": { "1": "Turn", "2": ["ReadyToDash2", 0.3], "3": ["ReadyToDash1", 4], "4": "Unscale",
                             "5": ["GoToNextAttackAction", 0] } }
  },
  "transitions": [
    { "from": "*", "to": "Fly", "when": "Fly" },
    { "from": "*", "to": "Jiang", "when": ["Jiang > 0", "not Fly"] },
    { "from": "Jiang", "to": "Idle", "when": "Jiang < 0.00001" },
    { "from": "Fly", "to": "Dao", "when": "not Fly" },
    { "from": "Dao", "to": "Idle", "exit": 1 },
    { "from": "Idle", "to": "Run", "when": "Running > 0.1" },
    { "from": "Run", "to": "Idle", "when": "Running < 0.1" },
    { "from": "Idle", "to": "Attack_a", "when": "Attack == 1" },
    { "from": "Idle", "to": "Evented", "when": "Attack == 9" },
    { "from": "Evented", "to": "Idle", "exit": 1 },
    { "from": "Attack_a", "to": "Attack_b", "when": "Attack == 2" },
    { "from": "Attack_a", "to": "Idle", "exit": 1 },
    { "from": "Attack_b", "to": "Idle", "exit": 1 }
  ]
})";

class BattleFixture : public ::testing::Test {
 public:
  BattleFixture() : content(registry), world(registry, content, {}) {
    // These values are static and outlive a fixture, so a test would otherwise begin with the
    // freeze, points or flags of the one before.
    ResetClassWide();
    // Registration precedes the templates and objects below, which name or add these classes.
    engine::RegisterEngine(registry);
    RegisterState(registry);
    RegisterBattle(registry);
    RegisterBattlePresentation(registry);
    registry.Register<TestFighter>("TestFighter");
    content.SetFolders(LANTERN_CONTENT_DIR, ::testing::TempDir());
    // Uses the collision layers of the game's own content, so the folders must be set first.
    world.physics().SetMatrix(engine::CollisionMatrix::FromData(
        content.LoadLua("physics.lua")["collisions"]["layers"], "physics.lua"));
    // Stored under the name "tester", by which MakeFighter looks it up.
    engine::LoadAnimationSet(content, "tester", engine::Data::parse(kTestFighterSet), "tester");
    AddTemplate("float", R"({ "name": "float", "components": [ { "class": "FloatPointBase" } ],
                               "children": [ { "name": "a", "children": [ { "name": "label",
                                 "components": [ { "class": "Text" } ] } ] } ] })");
    // Templates with a name and no components, enough for a spawn by that name to find something.
    for (const char* name : {"Smoke", "Wood", "Twinkle", "回复", "毅力"})
      AddTemplate(name, std::string(R"({ "name": ")") + name + R"(" })");
    SetUpRecords();

    engine::Object* camera = world.CreateObject("Camera");
    camera->tag = "Camera";
    camera->Add<engine::Camera>();
    shake = camera->Add<CameraFight>();

    engine::Object* holder = world.CreateObject("System");
    // The system stays off until its records and cp are set, so that its start-up does not meet
    // empty references.
    holder->SetActive(false);
    holder->tag = "system";
    cp = holder->Add<CreatPlayer>();
    sys = holder->Add<system>();
    sys->inf = {&inf, "Information"};
    sys->settings = {&settings, "Settings"};
    sys->bag = {&bag, "Bag"};
    sys->key = {&keys, "KeyBorad"};
    sys->cp = cp;
    holder->SetActive(true);

    left = MakeFighter(false, {0, -0.27f});
    right = MakeFighter(true, {1.5f, -0.27f});
    // A frame runs before timestop is cleared, so that the clearing comes after the start-up steps
    // and is not undone by them.
    world.Frame();
    system::timestop = 0;  // skip the intro freeze
    world.Frame();
  }
  // Resets again on the way out, for tests in the same program that do not use this fixture.
  ~BattleFixture() override { ResetClassWide(); }
  /// An error caught at a hook is a failure.
  void TearDown() override {
    // Non-fatal failures, so every caught error is listed and not just the first.
    for (const auto& error : world.errors()) ADD_FAILURE() << error;
  }

  static void ResetClassWide() {
    system::timestop = 0;
    system::timescale = 1;
    system::stop = results::kRunning;
    system::lu = system::li = system::ru = system::ri = false;
    system::laoyi = system::raoyi = 0;
  }

  void AddTemplate(const std::string& name, const std::string& json) {
    content.AddTemplate(name, "test", engine::Data::parse(json));
  }

  void SetUpRecords() {
    inf.settings = {&settings, "Settings"};
    inf.bag = {&bag, "Bag"};
    trial_row.生命 = 1000;
    // Holds a pointer to the fixture's own row, so a test that changes trial_row changes what the
    // battle reads.
    inf.pl1.emplace_back(&trial_row, "row");
    keys.j = 'j', keys.u = 'u', keys.i = 'i', keys.o = 'o', keys.k = 'k', keys.l = 'l', keys.g = 'g';
    keys.h = 'h', keys.t = engine::keys::kSpace;
    keys.w1 = 'w', keys.a1 = 'a', keys.s1 = 's', keys.d1 = 'd';
    // Counts on the pad's key codes being consecutive: kPad0 + 1 is the pad's 1 key.
    keys.j1 = engine::keys::kPad0 + 1, keys.u1 = engine::keys::kPad0 + 2;
    keys.w2 = engine::keys::kUp, keys.a2 = engine::keys::kLeft, keys.s2 = engine::keys::kDown;
    keys.d2 = engine::keys::kRight;
    scroll.tim = 20;
    no_scroll.tim = 20;
  }

  /// A fighter root (tag "Player", body, footprint) with a test fighter on its body.
  TestFighter* MakeFighter(bool side, engine::Vec2 at) {
    engine::Object* root = world.CreateObject(side ? "Right" : "Left");
    // Switched on at the end, once body, animator and fighter are complete, so start-up code finds
    // all of them.
    root->SetActive(false);
    root->tag = "Player";
    root->transform.position = {at.x, at.y, 0};
    // The right fighter is turned half round to face the left one.
    root->transform.rotation.y = side ? 180.0f : 0.0f;
    root->Add<engine::Rigidbody>();
    root->Add<engine::BoxCollider>()->size = {0.8f, 0.3f};
    engine::Object* body = world.CreateObject("Body", root);
    body->tag = "Player1";
    auto* hurt = body->Add<engine::BoxCollider>();
    hurt->size = {0.8f, 2.0f};
    // Raises the box by half its height, so the body reaches from the feet to 2 units above them.
    hurt->offset = {0, 1.0f};
    auto* animator = body->Add<engine::Animator>();
    animator->set =
        engine::Asset<engine::AnimationSet>(content.Find<engine::AnimationSet>("tester"), "tester");
    auto* fighter = body->Add<TestFighter>();
    fighter->lra = side;
    fighter->Speed = 5;
    // Tests compare against this number to tell whether a hit landed, so a change here must be
    // made there too.
    fighter->healtha = 34000;
    // The records exist but are named as none, so the fighter starts without a scroll or summon
    // while its references are still set.
    fighter->mijuan = {&no_scroll, entries::kNone};
    fighter->tongling = {&no_summon, entries::kNone};
    root->SetActive(true);
    return fighter;
  }

  /// An attack object of a side: a trigger box at `at` (size `size`) with a lane child of `lane` size.
  template <class T = Attack>
  T* MakeAttack(bool side, engine::Vec2 at, engine::Vec2 size = {1, 2}, engine::Vec2 lane = {1, 0.6f}) {
    engine::Object* object = world.CreateObject("Hit");
    object->SetActive(false);
    object->transform.position = {at.x, at.y, 0};
    auto* box = object->Add<engine::BoxCollider>();
    box->trigger = true;
    box->size = size;
    // Puts the lower edge at `at`: a box 2 high placed at y = -0.27 covers -0.27 to 1.73.
    box->offset = {0, size.y / 2};
    // The lane must stay the first child, since tests reach it through Child(0).
    engine::Object* child = world.CreateObject("Lane", object);
    auto* lane_box = child->Add<engine::BoxCollider>();
    lane_box->trigger = true;
    lane_box->size = lane;
    child->Add<lr1>();
    auto* attack = object->Add<T>();
    // The side is set before the object is switched on, so no contact is judged with the default
    // one. Callers set damage and other values on the returned attack before the next frame.
    attack->lra = side;
    object->SetActive(true);
    return attack;
  }

  void Frames(int n) {
    for (int k = 0; k < n; ++k) world.Frame();
  }

  // The order of these three matters: members are built as declared, content takes the registry
  // and the world takes both.
  engine::Registry registry;
  engine::Content content;
  engine::World world;
  Information inf;
  Settings settings;
  Bag bag;
  KeyBorad keys;
  试炼人物 trial_row;
  MijuanInformation scroll, no_scroll;
  TonglingInformation no_summon;
  CreatPlayer* cp = nullptr;
  system* sys = nullptr;
  CameraFight* shake = nullptr;
  TestFighter* left = nullptr;
  TestFighter* right = nullptr;
};

}  // namespace game
