#pragma once
// Lumeth, the kite-maker: a five-step chain whose last stroke lets the line fly, a kite rush that the player
// steers on I with two follow-ups inside its window (a hovering kite, then a dart kite that dives at it and
// a jump to its mark), the line lashed in three strokes on U, two combinations into the snare combo, and the
// great kite that seizes the foe, holds and launches them as the ultimate.
#include <vector>

#include "battle/attack.h"
#include "battle/player.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/schema.h"

namespace game {

class Lumeth : public Player {
 public:
  engine::Ref<engine::Object> attack5;       ///< spawn point of the chain's fifth-step hitbox
  engine::Ref<engine::Object> ijiwhere1;     ///< spawn point (and parent) of the rush hitbox
  engine::Ref<engine::Object> ijiwhere2;     ///< spawn point of the I stage-2 kite
  engine::Ref<engine::Object> ijiwhere3;     ///< spawn point of the I stage-3 dart
  engine::Ref<engine::Object> ujiwhere;      ///< spawn point and parent of the U object
  engine::Ref<engine::Object> zuwhere;       ///< spawn point of the combo's follow-up grab
  engine::Ref<engine::Object> aoyiwhere;     ///< spawn point of the ultimate
  engine::Ref<engine::Object> i3zhuanwhere;  ///< spawn point and parent of the teleport mark
  engine::Asset<engine::Template> attack5a;  ///< fifth-step hitbox
  engine::Asset<engine::Template> iji1;      ///< rush hitbox (Lume_ia), also the combo grab
  engine::Asset<engine::Template> iji2;      ///< stage-2 kite; its child 2 marks the dart's target
  engine::Asset<engine::Template> iji3;      ///< stage-3 dart (Lume_ic)
  engine::Asset<engine::Template> uji;       ///< U object (Lume_u)
  engine::Asset<engine::Template> zu;        ///< combo follow-up grab (Lume_Zu)
  engine::Asset<engine::Template> aoyi;      ///< ultimate; the attack object on its child 0 takes the side
  engine::Asset<engine::Template> i3;        ///< teleport mark
  bool ismove = false;                       ///< the rush is being steered
  int i = 0;                                 ///< I stage reached in the follow-up window: 0, 1 or 2
  int at = 0;                                ///< the computer's turn at chain step 3 is done
  engine::Ref<engine::Object> i1;            ///< live rush hitbox
  engine::Ref<engine::Object> u1;            ///< live U object
  engine::Ref<engine::Object> zu1;           ///< live follow-up grab
  engine::Ref<engine::Object> i3w;           ///< live teleport mark
  engine::Ref<engine::Object> itrans;        ///< the dart's target: child 2 of the last stage-2 kite
  float cdi2 = 0;                            ///< I follow-up window left, seconds (shown as cdi1)
  bool iu = false;                           ///< the running combo was started from the U side
  bool iszu = false;                         ///< the combo grab caught a fighter
  bool zhuan2 = false;                       ///< the stick turns the fighter in the teleport stage
  float mt = 0;                              ///< the computer's pause after a scroll or a summon, seconds

  static void Describe(engine::Schema<Lumeth>& schema);

  void Prepare() override;
  void Tick() override;

  void Ai();
  void HandleInput();   ///< the J key
  void HandleAttack();  ///< the chain step
  void Iji();           ///< the I skill, stage by stage inside the follow-up window
  void Uji();           ///< the U skill
  void Aoyi();          ///< the ultimate
  void Combination();   ///< a human's two combinations into the snare combo
  // Animation events.
  void Attack5();
  void Useu();
  void Iji2();
  void Iji3();
  void Iji4();
  void Iji5();
  void Iji6();
  void iji7();
  void Zuhe1();
  void Zuhe2();
  void Zuhe3();
  void Aoyia();
  void i3zhuan1();
  void i3zhuan2();
  void i3zhuan3();

 private:
  bool Enhanced() const;  ///< the weekend special arena
  bool InRush() const;    ///< in the rush or in the combo states that keep the rush hitbox
  /// Spawns `source` at `anchor`'s position and rotation, optionally under it; null without either.
  engine::Object* SpawnAt(const engine::Template* source, engine::Object* anchor, bool under);
  void StartCombo();  ///< the computer's combo start from the U skill
};

/// The rush hitbox, and the combo grab that pins its catch at `tra`.
class Lume_ia : public lr {
 public:
  engine::Ref<engine::Object> tra;  ///< pin point of a grabbed fighter
  int ty = 0;                       ///< 0 plain rush, 1 combo grab
  int b = 0;                        ///< authored, not read
  bool iszhua = false;              ///< a fighter has been grabbed

  static void Describe(engine::Schema<Lume_ia>& schema);
  void Tick() override;
  void Teardown() override;

 private:
  /// Fighters given the combo grab's long stun; they keep no more than a second of it once this lets go.
  std::vector<engine::Ref<Player>> stunned_;
};

/// The stage-3 dart: flies to its target and bursts there or at its first hit.
class Lume_ic : public lr {
 public:
  float speed = 0;                       ///< flight speed, units a second
  engine::Vec2 po{-10000, 0};            ///< target; x -10000: none set
  engine::Asset<engine::Template> i1;    ///< burst effect
  engine::Asset<engine::Template> i2;    ///< burst hitbox
  engine::Ref<engine::Object> i1w, i2w;  ///< their spawn points
  int c = 0;                             ///< the burst is done

  static void Describe(engine::Schema<Lume_ic>& schema);
  void Tick() override;

 private:
  void Burst();
};

/// The U object: three stages advanced by its own clip, each letting it hit everyone again.
class Lume_u : public lr {
 public:
  int b = 0;                           ///< stage 0, 1, 2
  int c = 0;                           ///< authored, not read
  engine::Ref<engine::Object> ua;      ///< spawn point of the follow-up hitbox
  engine::Asset<engine::Template> u1;  ///< follow-up hitbox (Lume_u1)

  static void Describe(engine::Schema<Lume_u>& schema);
  void Tick() override;
  void us();   ///< next stage, with the follow-up hitbox
  void us2();  ///< next stage
};

/// The U follow-up: damage and knock-back, no launch.
class Lume_u1 : public lr {
 public:
  int b = 0;  ///< authored, not read

  static void Describe(engine::Schema<Lume_u1>& schema);
  void Tick() override;
};

/// The combo's follow-up grab: pins its captives' bodies at `tra` while it lives.
class Lume_Zu : public lr {
 public:
  engine::Ref<engine::Object> tra;             ///< pin point of the captives' bodies
  int b = 0;                                   ///< authored, not read
  engine::Ref<engine::Object> pa;              ///< authored, not read
  engine::Ref<engine::BoxCollider> box;        ///< its own collider, found at its first frame
  std::vector<engine::Ref<engine::Object>> p;  ///< captives' bodies

  static void Describe(engine::Schema<Lume_Zu>& schema);
  void Prepare() override;
  void Tick() override;
};

/// The ultimate's hold: seizes, holds at `pl` while its marker shows, launches once when it hides.
class Lume_aoyi : public lr {
 public:
  float tim = 0, tim2 = 0;               ///< authored, not read
  engine::Ref<engine::Object> pl;        ///< pin point of the captives
  bool zh = false;                       ///< it has hit at least once
  int b = 0;                             ///< the release is done
  std::vector<engine::Ref<Player>> p;    ///< captives
  engine::Ref<engine::BoxCollider> box;  ///< its own collider, found at its first frame

  static void Describe(engine::Schema<Lume_aoyi>& schema);
  void Prepare() override;
  void Tick() override;
  void Teardown() override;

 private:
  bool MarkerShown() const;
  void Launch();
};

/// The ultimate's root: spawns the second-stage hitbox once on its clip's event.
class Lume_aoyi1 : public engine::Component {
 public:
  engine::Asset<engine::Template> tz;  ///< second-stage hitbox
  engine::Ref<engine::Object> tzw;     ///< its spawn point
  int a = 0;                           ///< the second stage is done

  static void Describe(engine::Schema<Lume_aoyi1>& schema);
  void sec();
};

/// The ultimate's second-stage hitbox: a launch that leaves the victim off its feet.
class Lume_aoyi2 : public lr {
 public:
  static void Describe(engine::Schema<Lume_aoyi2>& schema);
  void Tick() override;
};

}  // namespace game
