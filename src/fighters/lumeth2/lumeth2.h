#pragma once
// Lumeth2, the kite-maker as a small apprentice: a four-step chain with the spool and a fistful of paper
// scraps, the spool whirled on its line on U (the whirl lasts only while the apprentice keeps whirling), a
// run behind a paper kite on I, and a storm of paper scraps that follows the apprentice as the ultimate.
#include "battle/player.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/schema.h"

namespace game {

class Lumeth2 : public Player {
 public:
  engine::Asset<engine::Template> u1;  ///< attack object of the U skill: the whirling spool
  engine::Asset<engine::Template> ay;  ///< attack object of the ultimate: the paper storm
  float mt = 0;                        ///< the computer's pause after a scroll or a summon, seconds
  engine::Ref<engine::Object> u2;      ///< the live U object, removed once the U state ends

  static void Describe(engine::Schema<Lumeth2>& schema);

  void Tick() override;

  void Ai();
  void HandleAttack();  ///< the chain step (J)
  void Uji();           ///< the U skill starter
  void Iji();           ///< the I skill starter
  void Aoyi();          ///< the ultimate
  // Animation events: spawn the attack objects. The I skill strikes with a hitbox of the body's own.
  void Useu();
  void Useay();
};

}  // namespace game
