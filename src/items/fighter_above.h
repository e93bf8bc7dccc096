#pragma once
// Item objects under a fighter's body find their fighter through their parent.
#include "battle/player.h"
#include "engine/object.h"

namespace game {

/// The fighter whose body is the parent of `c`'s object; null when there is none.
inline Player* FighterAbove(const engine::Component& c) {
  engine::Object* parent = c.object().parent();
  return parent ? parent->Get<Player>() : nullptr;
}

}  // namespace game
