#pragma once
// A small battle for one fighter's tests: the battle system, a camera and a sound source, with two of the
// fighter spawned from his real template and content, past the intro freeze.
#include <string>
#include <vector>

#include "battle/battle_system.h"
#include "battle/camera_rig.h"
#include "battle/constants.h"
#include "battle/creat_player.h"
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
  /// `name`: the fighter's template; the right one stands `apart` units ahead of the left one.
  explicit FighterBattle(const std::string& name, float apart = 1.4f)
      : content(registry), world(registry, content, {}) {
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

    left = Spawn(name, false, {0, -0.27f});
    right = Spawn(name, true, {apart, -0.27f});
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

  Fighter* Spawn(const std::string& name, bool side, engine::Vec2 at) {
    engine::Object* root =
        world.Spawn(*content.FindTemplate(name), {at.x, at.y, 0}, {0, side ? 180.0f : 0.0f, 0});
    auto* fighter = root->Child(0)->Get<Fighter>();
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
  /// The living top-level objects that carry a component of a kind.
  template <class T>
  std::vector<T*> Living() {
    std::vector<T*> out;
    for (engine::Object* o : world.Roots())
      if (!o->PendingDestroy())
        if (auto* c = o->Get<T>()) out.push_back(c);
    return out;
  }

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
