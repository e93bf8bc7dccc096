#pragma once
// Perrow, the firework maker: a three-step chain with his launch tube, a rocket fired on U that bursts on
// the first foe it meets, a fountain planted at his feet on I that he braces behind once it has caught
// someone, and the great rocket as his ultimate.
#include "battle/attack.h"
#include "battle/player.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/schema.h"

namespace game {

class Per_i;

class Perrow : public Player {
 public:
  bool isfar = false;                          ///< authored, not read
  engine::Asset<engine::Template> uobject;     ///< the U rocket's group (its root is a thrown group)
  engine::Asset<engine::Template> iobject;     ///< the I fountain (carries Per_i)
  engine::Asset<engine::Template> aoyiobject;  ///< the great rocket of the ultimate (carries Per_aoyi)
  engine::Ref<engine::Object> uwhere;          ///< where the U rocket leaves the tube
  engine::Ref<engine::Object> iwhere;          ///< where the fountain is planted
  engine::Ref<engine::Object> aoyiwhere;       ///< where the great rocket leaves
  engine::Ref<Per_i> perw;                     ///< the live fountain
  float mt = 0;                                ///< the computer's pause after a scroll or a summon, seconds

  static void Describe(engine::Schema<Perrow>& schema);

  void Tick() override;

  void Ai();
  void HandleInput();   ///< the J key
  void HandleAttack();  ///< the chain step
  void Uji();           ///< the U skill starter
  void Iji();           ///< the I skill starter
  void Aoyi();          ///< the ultimate
  // Animation events: spawn the attack objects.
  void Useu();
  void Usei();
  void UseAoyi();

 private:
  engine::Object* SpawnAt(const engine::Template* source, engine::Object* where, engine::Object* parent);
};

/// The U rocket: flies straight along its facing, and bursts the frame after its first hit.
class Per_u : public lr {
 public:
  float time = 0;                       ///< seconds of flight left
  float speed = 0;                      ///< units a second
  engine::Asset<engine::Template> tx1;  ///< the burst
  bool isz = false;                     ///< it has hit

  static void Describe(engine::Schema<Per_u>& schema);
  void Tick() override;
};

/// The I fountain, kept on the fighter: it waits on its fuse, then sprays; a hit lights it at once. While it
/// sprays the fighter braces and stands still.
class Per_i : public lr {
 public:
  bool ia = false;  ///< spraying: the holding phase
  float time1 = 0;  ///< seconds of fuse before it sprays unless a hit lights it first
  float time2 = 0;  ///< seconds it sprays
  int x = 0;        ///< authored, not read

  static void Describe(engine::Schema<Per_i>& schema);
  void Tick() override;
};

/// The great rocket of the ultimate: flies for its time along its facing, hitting each foe once.
class Per_aoyi : public lr {
 public:
  float time = 0;   ///< seconds of flight left
  float speed = 0;  ///< units a second
  int b = 0;        ///< authored, not read

  static void Describe(engine::Schema<Per_aoyi>& schema);
  void Tick() override;
};

}  // namespace game
