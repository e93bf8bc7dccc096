#pragma once
// A small battle for a fighter's own tests: the battle system, a camera and a sound source, with two of the
// fighter spawned from the real template, animation set and records.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "battle/battle_system.h"
#include "battle/constants.h"
#include "battle/effects.h"
#include "engine/content.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "fighters/shared/computer.h"
#include "game.h"
#include "state/information.h"

namespace game {

template <class Fighter>
struct FighterBattle {
  explicit FighterBattle(std::string name)
      : name(std::move(name)), content(registry), world(registry, content, {}) {
    Reset();
    RegisterGame(registry);
    content.SetFolders(LANTERN_CONTENT_DIR, LANTERN_ASSETS_DIR);
    LoadContent(content);
    world.physics().SetMatrix(engine::CollisionMatrix::FromData(
        content.LoadLua("physics.lua")["collisions"]["layers"], "physics.lua"));
    inf = content.Record<Information>("Information");
    keys.j = 'j', keys.u = 'u', keys.i = 'i', keys.o = 'o', keys.k = 'k', keys.l = 'l';

    engine::Object* camera = world.CreateObject("Camera");
    camera->tag = "Camera";
    camera->Add<engine::Camera>();
    camera->Add<CameraFight>();
    engine::Object* sound = world.CreateObject("Sound");
    sound->tag = "Sound";
    sound->Add<engine::AudioSource>();

    engine::Object* holder = world.CreateObject("System");
    holder->SetActive(false);
    holder->tag = "system";
    auto* cp = holder->Add<CreatPlayer>();
    sys = holder->Add<system>();
    sys->inf = {inf, "Information"};
    sys->settings = {inf->settings.TryGet(), "Settings"};
    sys->bag = {inf->bag.TryGet(), "Bag"};
    sys->key = {&keys, "KeyBorad"};
    sys->cp = cp;
    holder->SetActive(true);

    left = Spawn(false, {0, -0.27f});
    right = Spawn(true, {1.4f, -0.27f});
    world.Frame();
    system::timestop = 0;  // past the intro freeze
    sys->starttime = 5;    // past the first seconds in which the ultimate waits
    world.Frame();
  }
  ~FighterBattle() {
    SetComputerOpponent({});
    Reset();
  }
  static void Reset() {
    system::timestop = 0;
    system::timescale = 1;
    system::stop = results::kRunning;
    system::laoyi = system::raoyi = 0;
  }

  Fighter* Spawn(bool side, engine::Vec2 at) {
    const engine::Template* source = content.FindTemplate(name);
    engine::Object* root = world.Spawn(*source, {at.x, at.y, 0}, {0, side ? 180.0f : 0.0f, 0});
    auto* fighter = root->Child(0)->template Get<Fighter>();
    fighter->lra = side;
    return fighter;
  }
  void Frames(int n) {
    for (int k = 0; k < n; ++k) world.Frame();
  }
  void Press(int key) {
    world.input().KeyDown(key);
    world.Frame();
    world.input().KeyUp(key);
  }
  /// Frames until the fighter is in `state`, at most `limit`; true when it got there.
  bool FramesUntil(Fighter& fighter, const char* state, int limit = 120) {
    for (int k = 0; k < limit; ++k) {
      if (fighter.stateInfo.IsName(state)) return true;
      world.Frame();
    }
    return fighter.stateInfo.IsName(state);
  }
  /// Moves the right fighter to stand `apart` units ahead of the left one.
  void StandApart(float apart) {
    right->rig->SetPosition({apart, right->rig->position().y});
    world.Frame();
  }
  /// Puts a fighter's chain at a step and a normalized time, as the frame step sees it.
  static void At(Fighter& fighter, const char* state, float time, int step) {
    fighter.stateInfo.name = state;
    fighter.stateInfo.tag = "a";
    fighter.stateInfo.normalized_time = time;
    fighter.hitCount = step;
    fighter.skill = 0;
  }
  /// A J press at a chain step: the state and step it is made at, the normalized time, and the step asked for
  /// after it.
  struct ChainPress {
    const char* state;
    int step;
    float time;
    int expect;
  };
  /// Presses J at each chain step and time in turn and checks the step it asks for.
  void ExpectChain(std::initializer_list<ChainPress> presses) {
    for (const ChainPress& c : presses) {
      At(*left, c.state, c.time, c.step);
      left->HandleAttack();
      EXPECT_EQ(left->hitCount, c.expect) << c.state << " at " << c.time;
    }
  }
  /// Fails the test for every error the world has reported.
  void ExpectNoErrors() {
    for (const auto& error : world.errors()) ADD_FAILURE() << error;
  }
  /// The left fighter, put under the computer, asks for its own row of the rules with its own pause, and
  /// the U starter the rules press is its own: it reaches `u_state`.
  void ExpectComputerRow(const char* row, const char* u_state) {
    std::string asked;
    const float* pause = nullptr;
    SetComputerOpponent([&](Player&, const ComputerMoves& moves) {
      asked = moves.fighter;
      pause = moves.pause;
      moves.skill_u();
    });
    left->ai = true;
    world.Frame();
    EXPECT_EQ(asked, row);
    EXPECT_EQ(pause, &left->mt);
    EXPECT_TRUE(FramesUntil(*left, u_state, 5)) << "its U is its own";
  }
  /// What the computer opponent was handed in a frame in which it played the left fighter.
  struct Handed {
    std::string row;               ///< the row's name
    const float* pause = nullptr;  ///< the fighter's pause
  };
  /// Plays one frame with the left fighter on the computer, whose rules are only `act`.
  Handed ComputerFrame(const std::function<void(const ComputerMoves&)>& act) {
    Handed handed;
    SetComputerOpponent([&](Player&, const ComputerMoves& moves) {
      handed = {moves.fighter, moves.pause};
      act(moves);
    });
    left->ai = true;
    world.Frame();
    return handed;
  }
  /// The live root objects that carry a component of type T.
  template <class T>
  std::vector<engine::Object*> RootsWith() {
    std::vector<engine::Object*> out;
    for (engine::Object* root : world.Roots())
      if (root->template Get<T>() && !root->PendingDestroy()) out.push_back(root);
    return out;
  }

  std::string name;
  engine::Registry registry;
  engine::Content content;
  engine::World world;
  Information* inf = nullptr;
  KeyBorad keys;
  system* sys = nullptr;
  Fighter* left = nullptr;
  Fighter* right = nullptr;
};

}  // namespace game
