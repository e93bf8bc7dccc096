#pragma once
// Brann, the blacksmith whose forge burns in her chest: a five-step hammer-and-tongs chain whose last step
// grabs, a rush and a leaping slam on U, a biting I with follow-ups from the grab and from the slam, and an
// ultimate that carries her foes into the sky. Her health sets her pace: above a line the forge eats it and
// she is slow, below it she is fast and hits harder, and low enough her ultimate can become the last blaze.
#include <vector>

#include "battle/attack.h"
#include "battle/camera_rig.h"
#include "battle/effect_behaviours.h"
#include "battle/player.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/schema.h"
#include "fighters/shared/catch_hitbox.h"

namespace game {

class Brann : public Player {
 public:
  engine::Asset<engine::Template> a1, a2, a3, a4;  ///< objects of chain steps 1 to 4, carried by her body
  engine::Asset<engine::Template> a5;              ///< object of chain step 5, at her root
  engine::Asset<engine::Template> a51;             ///< object of the grab's flare
  engine::Asset<engine::Template> a52;             ///< the step-5 grab (carries Brann_a5)
  engine::Asset<engine::Template> shan;            ///< the ultimate's opening flash
  engine::Asset<engine::Template> i1, i2;          ///< I hitboxes: the biting tongs and the grab's follow-up
  engine::Asset<engine::Template> u1;              ///< the U rush hitbox, held under her body
  engine::Asset<engine::Template> u2;              ///< the second U stage's slam
  engine::Asset<engine::Template> zu1, zu2;        ///< hitboxes of the I follow-up from the slam
  engine::Asset<engine::Template> ay1;             ///< the ultimate's scene (carries Brann_ay1)
  engine::Asset<engine::Template> vk;              ///< the last blaze (carries Vosk)
  engine::Ref<engine::Object> a5w, u2w;            ///< targets of the step-5 and slam teleports
  engine::Ref<engine::Object> zu1w;                ///< where the follow-up from the slam carries her
  engine::Ref<Brann_vk> vka;                       ///< the catch hitbox on her body
  engine::Ref<engine::Object> a5w1, u2w1;          ///< teleport marks, waiting to be stepped to
  engine::Ref<Attack> u1a;                         ///< the live U rush hitbox
  engine::Ref<engine::Object> a1a, a2a, a3a, a4a;  ///< the live chain objects of steps 1 to 4
  engine::Ref<engine::Object> a52a;                ///< the live step-5 grab
  float mt = 0;              ///< the computer's pause after a scroll or a summon, seconds
  engine::Vec2 vkw{0, 100};  ///< where the last blaze is spawned; x follows her body

  static void Describe(engine::Schema<Brann>& schema);

  void Prepare() override;
  void Tick() override;
  void LateTick() override;

  void Ai();
  void Uji();           ///< U: the rush, or inside its window the leaping slam
  void Iji();           ///< I: the biting tongs, or a follow-up from the grab or the slam
  void Aoyi();          ///< the ultimate
  void HandleAttack();  ///< J: the chain, or step 5 straight from the I or the slam

  /// The enhanced mode (the weekend special arena) is on.
  bool Enhanced() const;

  // Animation events.
  void Vosk1();  ///< into the last blaze when O is held and her health is low enough
  void vk1();    ///< starts the last blaze and ends the running time stop
  void vk2();    ///< empties the catch hitbox
  void vk3();    ///< spawns the last blaze with whom the catch hitbox holds
  void Die();    ///< the last blaze's price in health
  void Shan();
  void Begin();  ///< the entrance is over
  void A1();
  void A2();
  void A3();
  void A4();
  void A5();
  void A5w1();
  void A5w2();
  void A51();
  void I1();
  void I2();
  void U1();
  void U2();
  void U3();
  void U4();
  void Zu1();
  void Zu2();
  void Zu3();
  void Ay1();

 private:
  void Halt();  ///< the rush stops where it has hit
  /// Spawns at the body (optionally under it) or at the root; null without a template.
  engine::Object* AtBody(const engine::Template* source, bool under = false);
  engine::Object* AtRoot(const engine::Template* source);
  /// Steps her root to a teleport mark and takes its facing; nothing when the mark is gone.
  void StepTo(engine::Ref<engine::Object>& mark);
};

/// The step-5 grab: holds whom it catches at its place for `tim` seconds, then throws them up.
class Brann_a5 : public lr {
 public:
  float tim = 0;                               ///< seconds of hold left
  float high1 = 0;                             ///< launch height at the release
  std::vector<engine::Ref<engine::Object>> p;  ///< the captives' bodies

  static void Describe(engine::Schema<Brann_a5>& schema);
  void Tick() override;
};

/// The biting tongs: a box that blinks, hitting again at each blink, and launches on the last.
class Brann_i1 : public lr {
 public:
  float h = 0;                        ///< launch height of the last blink
  engine::Ref<engine::Collider> box;  ///< its own collider
  int c = 0;                          ///< hits dealt
  engine::Ref<ShanShuo> ss;           ///< its blinker

  static void Describe(engine::Schema<Brann_i1>& schema);
  void Init() override;
  void Tick() override;
};

/// The ultimate's catch zone: whom it holds in the current frame.
class Brann_ay2 : public lr {
 public:
  engine::RefSet<Player> p;  ///< the fighters caught this frame

  static void Describe(engine::Schema<Brann_ay2>& schema);
  void Prepare() override;
  void Tick() override;
  void LateTick() override;
};

/// The ultimate's scene: the caught foes are carried into the sky with the camera, beaten there, and dropped
/// back at its drop point.
class Brann_ay1 : public engine::Component {
 public:
  engine::Ref<lr1> l;              ///< lane child whose attack object is the damage source
  engine::Ref<engine::Object> w5;  ///< the drop point at the end
  engine::Ref<Brann_ay2> ay2;      ///< the catch zone
  float h = 0;                     ///< drop height above the drop point
  engine::Vec2 w2{}, w3{}, w4{};   ///< captives' root and body in the sky; the camera before the scene
  engine::Ref<CameraFollow> camerafollow;  ///< the battle camera's follow
  engine::Ref<CameraZoom> camerazoom;      ///< the battle camera's zoom
  std::vector<engine::Ref<Player>> p;      ///< the captives
  bool isover = false;                     ///< the scene has given everything back

  static void Describe(engine::Schema<Brann_ay1>& schema);
  void Prepare() override;
  void Tick() override;
  void Teardown() override;
  // Animation events of its own clip.
  void T1();  ///< up into the sky
  void T2();  ///< back down

 private:
  engine::Vec3 ground_{};  ///< where it was spawned, for a scene cut short without its drop point
};

/// The last blaze: her caught foes are held in its fire in the sky while the battle stands still, then fall
/// back beside her.
class Vosk : public engine::Component {
 public:
  engine::Ref<Brann> p;                    ///< the owner
  std::vector<engine::Ref<Player>> p1;     ///< the captives
  engine::Ref<CameraFollow> camerafollow;  ///< the battle camera's follow
  bool isz = false;                        ///< holding
  engine::Vec2 l{};                        ///< the camera before the move

  static void Describe(engine::Schema<Vosk>& schema);
  void Prepare() override;
  void Tick() override;
  void Teardown() override;
  // Animation events of its own clip.
  void d();   ///< lets the captives fall back
  void d1();  ///< gives the camera back

 private:
  bool camera_back_ = false;  ///< d1 has run
  engine::Vec3 ground_{};     ///< where the owner stood when it began
};

/// The blaze's damage for an owner's health: more the less she has left.
float VoskDamage(float health, bool enhanced);
/// Her body hitbox's damage for her health.
float BodyDamage(float health, bool enhanced);
/// Her health after the last blaze's price.
float HealthAfterBlaze(float health, bool enhanced);

}  // namespace game
