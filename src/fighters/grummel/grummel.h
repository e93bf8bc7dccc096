#pragma once
// Grummel, the clockwork temple guardian: a three-step spring-mace chain (its last step lets him glide into
// or out of the stage), a spring lunge on U with a rising recoil as its follow-up, three stages of grinding
// gears on I with a mace blow open in between, and the great unwinding as his ultimate. His U and I run on
// charges of a wound spring: each meter fills with the battle clock and holds two charges (three in the
// enhanced mode), each use spends one. The ultimate needs his energy full, which fills with the clock.
#include "battle/attack.h"
#include "battle/player.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/schema.h"

namespace game {

class Grummel : public Player {
 public:
  engine::Asset<engine::Template> a3;  ///< the chain's last step: the spring's burst, spawned at his root
  engine::Asset<engine::Template>
      i3;  ///< the steam of the I's last stage, spawned at his root; it has no side
  engine::Asset<engine::Template> u1;  ///< the U lunge's burst, spawned at his root
  bool isa = false;                    ///< the chain's window: J steps on (the set opens and closes it)
  bool isi = false;                    ///< the first I follow-up's window
  bool isi1 = false;                   ///< the second I follow-up's window
  bool isu = false;                    ///< the U follow-up's window
  engine::Ref<lr> l1, l2;              ///< the two hitboxes on his body, given his side every frame
  float unum = 0, inum = 0;            ///< the U and I charge meters, seconds of battle clock
  float un1 = 0, in1 = 0;              ///< the meters in charges (fractional)
  float mt = 0;                        ///< the computer's pause after a scroll or a summon, seconds

  static void Describe(engine::Schema<Grummel>& schema);

  void Prepare() override;
  void Tick() override;

  void Ai();
  void HandleAttack();  ///< the J key: a chain step, or the mace blow inside an I window
  void Iji();           ///< the I key: the first stage, or the next one inside its window
  void Uji();           ///< the U key: the lunge, or the recoil inside its window
  void Aoyi();          ///< the O key: the great unwinding, with full energy
  // Animation events.
  void Stop1();  ///< stops him: no velocity, no depth glide
  void A3();     ///< the chain's last burst
  void A31();    ///< the glide into or out of the stage, by the held depth keys
  void I3();     ///< the steam of the I's last stage
  void U1();     ///< the U lunge's burst
  void I3a();    ///< a step in depth by the held keys, on a twinkle

  /// Seconds of meter a charge is worth, for a cooldown length.
  static constexpr float kChargeFactor = 37.5f;
  /// A meter's size in cooldown lengths: two charges, or three in the enhanced mode.
  static constexpr float kMeterFactor = 75, kEnhancedMeterFactor = 112.5f;

 private:
  /// The enhanced mode (the weekend special arena) is on.
  bool Enhanced() const;
  /// The meter's size for a cooldown length.
  float MeterSize(float cooldown) const;
  /// Shuts the follow-up windows of the states he has left: a hit that cuts a stage short inside its
  /// window would otherwise leave it open, and the next J or I would go to a follow-up that cannot come.
  void ShutWindows();
};

}  // namespace game
