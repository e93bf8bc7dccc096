#pragma once
// Dovren, the lantern-pole ferryman: a four-step pole chain, a pushing sweep on U, a rope throw that grabs
// on I, and the storm of the pole as his ultimate.
#include <vector>

#include "battle/attack.h"
#include "battle/player.h"
#include "engine/content.h"
#include "engine/schema.h"

namespace game {

class Dovren : public Player {
 public:
  engine::Asset<engine::Template> u1;  ///< attack object of the U skill
  engine::Asset<engine::Template> i1;  ///< attack object of the I skill (carries Dv_i)
  engine::Asset<engine::Template> ay;  ///< attack object of the ultimate
  float mt = 0;                        ///< the computer's pause after a scroll or a summon, seconds

  static void Describe(engine::Schema<Dovren>& schema);

  void Tick() override;

  void Ai();
  void HandleAttack();  ///< the chain step (J)
  void Uji();           ///< the U skill starter
  void Iji();           ///< the I skill starter
  void Aoyi();          ///< the ultimate
  // Animation events: spawn the attack objects.
  void Useu();
  void Usei();
  void Useay();
};

/// The grab of Dovren's rope: damages and launches each fighter it touches, and holds the ones it claims on
/// their feet for as long as it lives.
class Dv_i : public lr {
 public:
  float j = 0;                         ///< stun renewed on every captive each frame, seconds
  std::vector<engine::Ref<Player>> p;  ///< captives

  static void Describe(engine::Schema<Dv_i>& schema);
  void Tick() override;
};

}  // namespace game
