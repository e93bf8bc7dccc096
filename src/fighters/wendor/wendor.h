#pragma once
// Wendor, the street conjuror: a four-step chain with his bronze mirror and paper doubles (its third step
// has a variant in the weekend special arena), a mirror on U that swallows a foe and fills his energy gauge
// (a full gauge strengthens the next U, with a cut-in of the caught foe), a two-stage I skill that leaves a
// paper double and then a counter stance, a window in which the chain's first step carries him onto the
// foe, and the great mirror as his ultimate, which takes the foe into the world inside the glass.
#include <vector>

#include "battle/attack.h"
#include "battle/player.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/schema.h"
#include "engine/sprite_renderer.h"

namespace game {

class CameraFollow;

class Wendor : public Player {
 public:
  engine::Asset<engine::Template> a4;     ///< hitbox of chain step d, held under `a4where`
  engine::Asset<engine::Template> u1;     ///< the U object; its child 0 is the grab (Wen_u)
  engine::Asset<engine::Template> u4;     ///< the effect of the U's end (no side)
  engine::Asset<engine::Template> i1;     ///< the paper double left by the I skill (no side)
  engine::Asset<engine::Template> i2;     ///< the I skill's burst, held under the body
  engine::Asset<engine::Template> i3;     ///< the counter attack
  engine::Asset<engine::Template> aoyi1;  ///< the ultimate's great mirror (an effect)
  engine::Asset<engine::Template> aoyi2;  ///< the ultimate's call, which carries a Wen_aoyi starter
  engine::Ref<engine::Object> a4where;    ///< spawn point and holder of step d's hitbox
  engine::Ref<engine::Object> u1where;    ///< spawn point of the U object
  engine::Ref<engine::Object> u2where;    ///< where the U object brings its catch, and of the U's end
  engine::Ref<engine::Object> aoyi1w;     ///< spawn point of the great mirror
  engine::Ref<engine::Object> aoyi2w;     ///< spawn point of the ultimate's call
  engine::Ref<engine::Object> a42;        ///< the live step-d hitbox
  engine::Ref<engine::Object> u2;         ///< the live U object, watched for its first 0.41666666 s
  engine::Ref<engine::Object> ib;         ///< the live paper double
  engine::Ref<engine::Object> fan;        ///< the live counter attack
  float a44 = 0;                          ///< seconds left of the teleport window
  float u3 = 0;                           ///< seconds since the live U object was spawned
  float icd2 = 0;                         ///< I stage: 0 ready for stage 1, 1 the stance armed
  float i5 = 0;                           ///< seconds left after the stance began (from 10)
  bool a43 = false;                       ///< the teleport is available
  bool uq = false;   ///< the last U was strengthened and its catch is still to be paid for
  bool ia = false;   ///< a counter has happened in the current stance
  bool i4 = false;   ///< this I skill's counter attack has been spawned by its event
  bool isa = false;  ///< the chain's variant step was taken since the last I skill
  float mt = 0;      ///< the computer's pause after a scroll or a summon, seconds

  static void Describe(engine::Schema<Wendor>& schema);

  void Tick() override;
  void ContactStay(engine::Collider& other) override;  ///< the counter stance

  void Ai();
  void HandleInput();   ///< the J key
  void HandleAttack();  ///< the chain step
  void Uji();           ///< the U skill starter
  void Iji();           ///< the I skill starter: stage 1, the stance, or the counter by hand
  void Aoyi();          ///< the ultimate
  // Animation events.
  void A3();  ///< the teleport onto the foe, when the window is open and a direction is held
  void A4();  ///< step d's hitbox; closes the teleport window
  void Useuji();
  void Useuji3();  ///< opens the teleport window
  void Useuji4();
  void Useiji();
  void UseIji2();
  void UseIji3();  ///< the counter attack, and back to the paper double
  void UseAoyi1();
  void UseAoyi2();

  /// The enhanced mode (the weekend special arena) is on.
  bool Enhanced() const;

 private:
  /// Spawns `source` at `at` (the body when null), under `parent` when given; null without a template.
  engine::Object* SpawnAt(const engine::Template* source, engine::Object* at,
                          engine::Object* parent = nullptr);
  void WatchTheMirror();  ///< the U object's first moments: the gauge, or the U cut short
};

/// The U skill's mirror, child 0 of the U object: it swallows the foes it touches, holds them while its clip
/// plays, and hits them again (strengthened: after a cut-in that shows the foe trapped in the glass).
class Wen_u : public lr {
 public:
  engine::Asset<engine::Template> u1;          ///< the effect of the plain follow-up
  engine::Asset<engine::Template> u2;          ///< the plain follow-up hitbox
  engine::Asset<engine::Template> u3;          ///< the strengthened cut-in
  engine::Asset<engine::Template> u4;          ///< the strengthened follow-up hitbox
  engine::Ref<engine::Object> plwhere;         ///< where a captive is held
  engine::Ref<engine::Object> u1where;         ///< spawn point of the plain follow-up's effect
  engine::SpriteValue s;                       ///< the look of the first captive, shown in the cut-in
  engine::Ref<engine::Object> r;               ///< where the mirror brings its catch (the owner's U2Where)
  std::vector<engine::Ref<engine::Object>> p;  ///< the captives' bodies
  bool isqiang = false;                        ///< strengthened
  engine::Ref<Player> pl2;                     ///< the owner
  int b = 0;                                   ///< hits dealt; 2 also ends the holds
  bool zhua = false;                           ///< holding the captives at `plwhere`
  bool q = false;                              ///< waiting for the cut-in to end
  engine::Ref<engine::Animator> anim;          ///< its own animator
  std::vector<engine::Ref<Player>> pl;         ///< the captives
  engine::Ref<engine::Object> tz;              ///< the live cut-in

  static void Describe(engine::Schema<Wen_u>& schema);
  void Init() override;
  void Tick() override;
  void Teardown() override;  ///< lets its captives go

  /// True while it holds a living captive.
  bool Holding() const;
  // Animation events.
  void start();     ///< the clip runs again
  void Fade();      ///< the hold begins, with a white flash
  void Zhua();      ///< the follow-up: the cut-in (strengthened) or the burst
  void Delete();    ///< removes the U object
  void Move();      ///< the mirror comes to the owner's U2Where
  void Stopzhua();  ///< the holds end
  void High();      ///< the captives are thrown up
  void uji();       ///< the strengthened follow-up hitbox, on the first captive
  void stop();      ///< strengthened: waits for the cut-in

 private:
  Player* FirstCaptive() const;
};

/// Spawns one template at a point after a delay, once.
class Wen_u2 : public engine::Component {
 public:
  float tim = 0;                      ///< seconds to wait
  engine::Asset<engine::Template> t;  ///< what is spawned
  engine::Ref<engine::Object> tw;     ///< where (its own object when unset)
  int a = 0;                          ///< spawns done

  static void Describe(engine::Schema<Wen_u2>& schema);
  void Tick() override;
};

/// The ultimate's call: its clip's event `Use` spawns the great mirror's hitbox on the caster's side.
class Wen_aoyi : public engine::Component {
 public:
  bool lra = false;                    ///< the caster's side
  engine::Asset<engine::Template> ay;  ///< the hitbox object (child 0 carries Wen_aoyi2)
  engine::Ref<engine::Object> ayw;     ///< where it is spawned

  static void Describe(engine::Schema<Wen_aoyi>& schema);
  void Use();
};

/// The ultimate's hitbox, child 0 of its object: it catches the foe, takes him and the camera into the world
/// inside the mirror, strikes him there, and brings both back.
class Wen_aoyi2 : public lr {
 public:
  float tim1 = 0;                          ///< seconds to the camera's move into the mirror
  float tim2 = 0;                          ///< seconds to the end
  engine::Vec3 wh{0, 0, 0};                ///< the fixed camera point inside the mirror
  engine::Ref<engine::Object> w;           ///< where a captive is held
  engine::Asset<engine::Template> t;       ///< the last strike
  engine::Asset<engine::Template> t1;      ///< the world inside the mirror, spawned at the camera's move
  float tim3 = 0;                          ///< seconds to the last strike once it is set going
  float tim4 = 0;                          ///< seconds to the screen flash
  bool zhua = false;                       ///< holding
  bool de = false;                         ///< ending
  engine::Vec3 last{0, 0, 0};              ///< where the captives and the camera come back to
  engine::RefSet<engine::Object> p;        ///< the captives' bodies
  engine::Ref<CameraFollow> camerafollow;  ///< the camera's follow

  static void Describe(engine::Schema<Wen_aoyi2>& schema);
  void Prepare() override;
  void Tick() override;
  void Teardown() override;  ///< cut short: gives the camera and the captives back

  void came1();  ///< into the mirror
  void came2();  ///< back out

 private:
  bool inside_ = false;  ///< between came1 and came2
  void GiveBack();       ///< the camera back to following, the captives back at `last`
};

}  // namespace game
