#pragma once
// Cavin, the festival drummer: a four-step mallet chain, a two-beat U that strikes a ring of sound round
// him and blinks him away on a twinkle, a two-beat I that rolls a wave out to find a foe and then grabs
// with a ring that tosses the caught foe up, and an ultimate on the great drum. The ultimate needs his
// energy full as well as the points: it fills with time, a beat for every skill stage, and empties when
// the great drum sounds.
#include <vector>

#include "battle/attack.h"
#include "battle/player.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/schema.h"

namespace game {

class Cavin : public Player {
 public:
  engine::Asset<engine::Template> a4;   ///< chain step d's object; the hitbox on its child 0 takes his side
  engine::Asset<engine::Template> u1;   ///< the first U beat's hitbox, kept under his body as u1a
  engine::Asset<engine::Template> u2;   ///< the second U beat's hitbox, kept under his body as u2a
  engine::Asset<engine::Template> i1;   ///< the I wave (carries Ca_i1); i3 takes its place when enhanced
  engine::Asset<engine::Template> i2;   ///< the second I beat's grab (carries Ca_i2)
  engine::Asset<engine::Template> i3;   ///< the I wave in the enhanced mode
  engine::Ref<engine::Object> aya;      ///< shown while his energy is full
  engine::Asset<engine::Template> ay1;  ///< the ultimate's hitbox
  engine::Ref<engine::Object> u1w;      ///< how far the first U beat's blink goes
  engine::Ref<engine::Object> u2w;      ///< how far the second U beat's blink goes
  engine::Ref<engine::Object> u1wa;     ///< the blink's mark, placed by U2 or U5 and taken by U3
  engine::Ref<engine::Object> u1a;      ///< the live first U hitbox
  engine::Ref<engine::Object> u2a;      ///< the live second U hitbox
  float mt = 0;                         ///< the computer's pause after a scroll or a summon, seconds

  static void Describe(engine::Schema<Cavin>& schema);

  void Prepare() override;
  void Tick() override;

  void Ai();
  void HandleAttack();  ///< the J key: a chain step
  void Uji();           ///< the U key: the first beat, or the second inside its window
  void Iji();           ///< the I key: the first beat, or the second inside its window
  void Aoyi();          ///< the O key: the great drum, with full energy
  // Animation events.
  void Addneng();  ///< a beat of energy
  void A4();       ///< chain step d's object
  void U1();       ///< the first U hitbox, under his body
  void U2();       ///< the mark of the first U blink
  void U3();       ///< the blink: to the mark, turned as it is; the mark goes
  void U4();       ///< the second U hitbox, under his body
  void U5();       ///< the mark of the second U blink
  void I1();       ///< the I wave
  void I2();       ///< the grab
  void aoyi1();    ///< the ultimate's hitbox

  static constexpr float kFullEnergy = 15;  ///< what the ultimate needs, and the most he holds

 private:
  /// The enhanced mode (the weekend special arena) is on.
  bool Enhanced() const;
  /// Spawns `source` at his body's position and rotation, under his body when `follow`, and gives the first
  /// attack object of the spawned tree his side. Null without a template.
  engine::Object* SpawnAtBody(const engine::Template* source, bool follow);
  /// Starts a two-beat skill: the first beat opens `window` seconds for the second, which restarts the
  /// cooldown at its normal length. True when a beat started.
  bool TwoBeats(float& cooldown, float& window, float length, float first_extra, float window_length,
                const char* first, const char* second);
};

/// The I wave: rolls out until it meets a fighter standing in its lane, who gets the follow-up at his feet;
/// if it meets none before its time runs out, the follow-up comes at its own fallback point.
class Ca_i1 : public lr {
 public:
  float tim = 0;                       ///< seconds of life left
  engine::Ref<engine::Object> i1w;     ///< where the follow-up comes when the wave meets no one
  engine::Asset<engine::Template> i1;  ///< the follow-up
  int i2 = 0;                          ///< follow-ups spawned

  static void Describe(engine::Schema<Ca_i1>& schema);
  void Tick() override;

 private:
  void FollowUp(engine::Object& at);
};

/// The grab: holds whom it catches at itself for `tim`, then tosses them up `h` high.
class Ca_i2 : public lr {
 public:
  float tim = 0;                                ///< seconds of hold left
  std::vector<engine::Ref<engine::Object>> ow;  ///< the captives' bodies
  std::vector<engine::Ref<Player>> o;           ///< the captives
  bool z = false;                               ///< holding
  float h = 1.4f;                               ///< how high the release tosses them

  static void Describe(engine::Schema<Ca_i2>& schema);
  void Tick() override;
};

}  // namespace game
