#pragma once
// Jorvath, the stonemason: a three-step maul chain, a ground-cracking slam on U, a line of pillars that rise
// one after another on I, and the quake of the ultimate. Either skill leaves a five-second window in which J
// fires one strengthened strike instead of the chain.
#include "battle/attack.h"
#include "battle/player.h"
#include "engine/content.h"
#include "engine/routine.h"
#include "engine/schema.h"

namespace game {

class Jorvath : public Player {
 public:
  engine::Asset<engine::Template> a3;     ///< hitbox of chain step 3
  engine::Asset<engine::Template> uji;    ///< U object in the enhanced mode
  engine::Asset<engine::Template> iji;    ///< I object in the enhanced mode (its root carries a 脱手 group)
  engine::Asset<engine::Template> qha;    ///< the strengthened strike
  engine::Asset<engine::Template> aoyi1;  ///< the ultimate's effect, carried by its anchor
  engine::Asset<engine::Template> aoyi2;  ///< the ultimate's hitbox (carries Jor_aoyi)
  engine::Asset<engine::Template> iji2;   ///< I object outside the enhanced mode
  engine::Asset<engine::Template> uji2;   ///< U object outside the enhanced mode
  engine::Ref<engine::Object> a3where;    ///< spawn point of the step-3 hitbox
  engine::Ref<engine::Object> ujiwhere;   ///< spawn point of the U object (which stays under it)
  engine::Ref<engine::Object> ijiwhere;   ///< spawn point of the I object
  engine::Ref<engine::Object> qhawhere;   ///< spawn point of the strengthened strike
  engine::Ref<engine::Object> a1where;    ///< anchor that carries the ultimate's effect
  engine::Ref<engine::Object> a2where;    ///< spawn point of the ultimate's hitbox
  float qh = 0;                           ///< strengthen window left, seconds (the HUD's energy bar)
  engine::Ref<engine::Object> uj;         ///< the live U object
  float mt = 0;                           ///< the computer's pause after a scroll or a summon, seconds

  static void Describe(engine::Schema<Jorvath>& schema);

  void Tick() override;

  void Ai();
  void HandleInput();   ///< the J key
  void HandleAttack();  ///< a chain step, or the strengthened strike inside the window
  void Uji();           ///< the U skill starter
  void Iji();           ///< the I skill starter
  void Aoyi();          ///< the ultimate
  // Animation events: spawn the attack objects.
  void Attack3();
  void UseUji();
  void UseIji();
  void Strengthen();
  void UseAoyi1();
  void UseAoyi2();

 private:
  /// The enhanced mode (the weekend special arena) is on.
  bool Enhanced() const;
  /// Spawns `source` at `anchor`'s position and rotation, optionally under it; null without either.
  engine::Object* SpawnAt(const engine::Template* source, engine::Object* anchor, bool under);
};

/// A plain hitbox of Jorvath's: hits each fighter once and knocks it back.
class Jor_a : public lr {
 public:
  int x = 0;  ///< authored, not read

  static void Describe(engine::Schema<Jor_a>& schema);
  void Tick() override;
};

/// The quake's hitbox: lives `time` seconds and leaves `s` behind; each time its own clip switches the box
/// on again, every fighter can be hit once more.
class Jor_aoyi : public lr {
 public:
  float time = 0;                        ///< seconds of life left
  engine::Asset<engine::Template> s;     ///< the effect left behind
  engine::Ref<engine::BoxCollider> box;  ///< its own box, found at its first frame

  static void Describe(engine::Schema<Jor_aoyi>& schema);
  void Prepare() override;
  void Tick() override;
};

/// The line of pillars: places one hitbox at each of its children in turn, `tim` seconds apart.
class Jor_i : public engine::Component {
 public:
  float tim = 0;                       ///< seconds between hitboxes
  engine::Asset<engine::Template> ia;  ///< one hitbox
  engine::Ref<脱手> l;                 ///< the thrown group whose side the hitboxes take

  static void Describe(engine::Schema<Jor_i>& schema);
  void Prepare() override;

 private:
  engine::Routine Ergodic();  ///< the hitboxes, child by child
};

}  // namespace game
