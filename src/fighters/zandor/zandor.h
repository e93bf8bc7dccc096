#pragma once
// Zandor, the old tea merchant: his gourd swallows whoever it catches (hides them far above the stage, held
// and stunned) and spits them out again. While it holds someone his U, I and J become follow-ups that cut
// the hold to a second. The U skill flings scalding tea and the I skill steps through a cloud of steam, each
// with a short window for a follow-up; the ultimate freezes the battle while the camera follows the giant
// gourd into the sky.
#include <vector>

#include "battle/attack.h"
#include "battle/camera_rig.h"
#include "battle/player.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/schema.h"

namespace game {

class Za_sw;

class Zandor : public Player {
 public:
  engine::Asset<engine::Template> u1;   ///< U technique; its root carries a 脱手 group; spawned at u1w
  engine::Asset<engine::Template> sw1;  ///< the chain's capture (carries Za_sw)
  engine::Asset<engine::Template> u2;   ///< the second U object; the hitbox on its child 0 takes his side
  engine::Asset<engine::Template> i1;   ///< the first I hitbox
  engine::Asset<engine::Template> i2;   ///< the second I hitbox
  engine::Asset<engine::Template> swa;  ///< spawned by Swa; no side
  engine::Asset<engine::Template> swb;  ///< spawned by Swb; no side
  engine::Asset<engine::Template> q1;   ///< the I skill's capture (carries Za_sw)
  engine::Asset<engine::Template> i3;   ///< hitbox held under his root, spawned by Usei6
  engine::Asset<engine::Template> i4;   ///< hitbox spawned by Usei6
  engine::Asset<engine::Template> ay;   ///< the ultimate's first object; no side
  engine::Asset<engine::Template> ay2;  ///< the ultimate's blow; the hitbox on its child 0 takes his side
  engine::Asset<engine::Template> ay3;  ///< the ultimate's third object; no side
  engine::Ref<engine::Object> u1w;      ///< where the U technique is spawned
  engine::Ref<engine::Object> i1w;      ///< what the I skill's step aims at
  float uq = 0;                         ///< follow-up window after the U skill, seconds
  float iq = 0;                         ///< follow-up window after the I skill, seconds
  engine::Ref<Za_sw> sw;                ///< the live capture
  engine::Ref<engine::Object> i1a;      ///< the step's mark, placed by Usei2
  engine::Ref<engine::Object> u2a;      ///< the live second U object
  engine::Ref<engine::Object> i1b;      ///< the live first I hitbox
  float mt = 0;                         ///< the computer's pause after a scroll or a summon, seconds

  static void Describe(engine::Schema<Zandor>& schema);

  void Init() override;
  void Tick() override;

  void Ai();
  void Uji();           ///< the U skill, or its follow-up while the gourd holds someone
  void Iji();           ///< the I skill, or its follow-up while the gourd holds someone
  void Aoyi();          ///< the ultimate
  void HandleAttack();  ///< the J key: the skills' follow-ups, the capture's follow-up, or the chain

  // Animation events.
  void Usuu1();           ///< throws the U technique
  void Useu2();           ///< the second U object
  void Useu3(float tim);  ///< opens the U follow-up window
  void A3();              ///< the chain's capture
  void A4(float i);       ///< lets the captives go: thrown high (0) or low (not 0)
  void Swa();             ///< the first swallowing effect
  void Swb();             ///< the second swallowing effect
  void Usei();            ///< the two I hitboxes
  void Usei2();           ///< places the step's mark
  void Usei3();           ///< steps to the mark
  void Usei4(float tim);  ///< opens the I follow-up window
  void Usei5();           ///< the I skill's capture
  void Usei6();           ///< the I follow-up's two hitboxes
  void Useay();           ///< the ultimate's first object
  void Useay2();          ///< the ultimate's blow
  void Useay3();          ///< the ultimate's third object

  /// The live capture, when it holds at least one fighter.
  Za_sw* Holding() const;

 private:
  /// The enhanced mode (the weekend special arena) is on.
  bool Enhanced() const;
  /// A live capture, holding or not.
  Za_sw* LiveCapture() const;
  /// Starts a skill, or its follow-up with a live capture (which is then let go in a second).
  void StartSkill(const char* trigger, const char* follow_up, float& cooldown, float length);
  /// Spawns a capture under his root and keeps it in `sw`.
  void SpawnCapture(const engine::Template* source);
};

/// The gourd's capture: catches whoever touches it while its window is open, hides them far above the stage
/// and keeps them stunned, and lets them go in one of three ways.
class Za_sw : public lr {
 public:
  engine::Asset<engine::Template> sw;          ///< the release effect
  float tim = 0;                               ///< hold time left, seconds
  float tim2 = 0;                              ///< catch window left, seconds
  engine::Ref<engine::Object> t;               ///< the release point
  std::vector<engine::Ref<engine::Object>> z;  ///< the captives' bodies
  bool lra2 = false;                           ///< the side given at the spawn
  bool zhua = false;                           ///< holding

  static void Describe(engine::Schema<Za_sw>& schema);
  void Prepare() override;
  void Tick() override;
  void Teardown() override;

  /// Lets go where the release point is.
  void Re1();
  /// Lets go with the captives thrown up out of the gourd.
  void Re2();
  /// Lets go with the captives thrown only a little.
  void Re3();
  /// How many fighters it holds.
  std::size_t Held() const;

 private:
  /// The captives still in the battle.
  std::vector<Player*> Captives() const;
  /// Puts every captive back at the release point with its body `raise` above it, launched by `jump`
  /// (none at 0), plays the release sound, spawns the effect `raise` above the point and ends.
  void Release(float raise, float jump);
};

/// A hitbox of Zandor's: hits what it touches, then ends through its Delete component; it also ends when
/// its time is out.
class Za_u : public lr {
 public:
  float time = 0;  ///< seconds of life left

  static void Describe(engine::Schema<Za_u>& schema);
  void Tick() override;

 private:
  void End();
};

/// The ultimate's camera, on a child of its object: while it follows, the camera holds on the object; when
/// it ends, the camera follows the fighters again.
class Za_ay : public engine::Component {
 public:
  bool st = false;     ///< following
  bool isend = false;  ///< ended
  engine::Ref<CameraFollow> camerafollow;
  engine::Ref<CameraZoom> cameraZoom;

  static void Describe(engine::Schema<Za_ay>& schema);
  void Prepare() override;
  void Tick() override;
  void LateTick() override;
  void Teardown() override;

  // Animation events.
  void begin();
  void delete_();  ///< "delete": gives the camera back and removes the ultimate's object
  void delete2();  ///< gives the camera back

 private:
  void Steer();
  void GiveBack();
};

}  // namespace game
