#pragma once
// Lumeth3, the kite-maker in a lion-dance costume: a five-step chain of paw swipes whose branches the
// animation set steers through three flags (a late press on the first swipe leaps to the spin, and the
// roar after the spin opens the pounce and the second bite), a leaping bite on I with a second, bigger
// bite, and a pounce that can be steered up or down the stage with the stick. No U skill, no ultimate, and
// no computer opponent: a computer-controlled Lumeth3 stands idle.
#include "battle/player.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/schema.h"

namespace game {

class Lumeth3 : public Player {
 public:
  // The three flags are keyed by the animation set; the code only reads them.
  bool isa = false;                    ///< a chain step may go on to the next
  bool isa1 = false;                   ///< the first step may leap straight to the fourth
  bool isa2 = false;                   ///< the fifth step and the second bite may follow
  engine::Asset<engine::Template> a5;  ///< attack object of the fifth step, the pounce
  engine::Asset<engine::Template> i;   ///< attack object of the first bite (I)
  engine::Asset<engine::Template> i2;  ///< attack object of the second bite
  engine::Ref<engine::Object> iw;      ///< where the first leap lands the root
  engine::Ref<engine::Object> iw2;     ///< where the second leap lands the root

  static void Describe(engine::Schema<Lumeth3>& schema);

  void Tick() override;

  void HandleAttack();  ///< the chain step (J)
  void Iji();           ///< the I skill starter: the first bite, or the second while the flag allows
  // Animation events.
  void A5();   ///< spawns the pounce's attack object
  void A51();  ///< the pounce's depth dash, up or down the stage by the stick
  void I1();   ///< the first leap: the root lands on `iw`
  void I2();   ///< spawns the first bite
  void I3();   ///< the second leap: the root lands on `iw2`
  void I4();   ///< spawns the second bite
};

}  // namespace game
