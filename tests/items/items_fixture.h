#pragma once
// The small battle with the item behaviours registered, and a helper that puts a template's object under a
// fighter's body as item hits and passive scripts do.
#include <string>

#include "battle/battle_fixture.h"
#include "items/register_items.h"

namespace game {

class ItemsFixture : public BattleFixture {
 protected:
  ItemsFixture() {
    RegisterItems(registry);
    cp->maxhl = cp->maxhr = 34000;
  }

  /// Spawns the template `json` (named `name`) under the body of `fighter`.
  engine::Object* SpawnOn(Player& fighter, const std::string& name, const std::string& json) {
    if (!content.FindTemplate(name)) AddTemplate(name, json);
    return world.Spawn(*content.FindTemplate(name), fighter.object().WorldPosition(),
                       fighter.object().WorldRotation(), &fighter.object());
  }

  /// Makes the match ranked against the computer.
  void Ranked() {
    inf.isget = true;
    inf.gamemode = 1;
    inf.isai = true;
  }

  static constexpr float kStep = engine::Time::kStep;
};

}  // namespace game
