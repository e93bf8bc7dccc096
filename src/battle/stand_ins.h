#pragma once
// Small stand-ins for battle classes that the fighter base and the battle system reach, until their full
// versions (match flow, HUD, touch controls, camera) replace them. Each keeps the fields and operations the
// rules use, under the names the full version has.
#include "engine/camera.h"
#include "engine/object.h"
#include "engine/schema.h"
#include "engine/ui.h"

namespace game {

/// The match controller; here only the two sides' maximum health for the round.
class CreatPlayer : public engine::Component {
 public:
  float maxhl = 34000;  ///< maximum health of the left side this round
  float maxhr = 34000;  ///< maximum health of the right side this round

  static void Describe(engine::Schema<CreatPlayer>& schema) {
    schema.Field("maxhl", &CreatPlayer::maxhl).Field("maxhr", &CreatPlayer::maxhr);
  }
};

/// The battle camera's shake, decaying linearly from its starting amplitude.
class CameraFight : public engine::Component {
 public:
  engine::Ref<engine::Camera> virtualCamera;  ///< the camera shaken; the own object's when unset
  float shaketim = 0;                         ///< seconds of shake left
  float shaket = 0;                           ///< total seconds of the current shake
  float starta = 0;                           ///< starting amplitude

  static void Describe(engine::Schema<CameraFight>& schema) {
    schema.Field("virtualCamera", &CameraFight::virtualCamera)
        .Field("shaketim", &CameraFight::shaketim)
        .Field("shaket", &CameraFight::shaket)
        .Field("starta", &CameraFight::starta);
  }
  /// Starts a shake, replacing a running one.
  void Fight(float amp, float tim) {
    shaket = shaketim = tim;
    starta = amp;
    if (auto* camera = virtualCamera ? virtualCamera.TryGet() : Get<engine::Camera>())
      camera->Shake(amp, tim);
  }
  void PhysicsTick() override {
    if (shaketim > 0) shaketim -= world().time().FixedStep();
  }
  /// The amplitude the shake has now.
  float Amplitude() const { return shaketim > 0 && shaket > 0 ? starta * shaketim / shaket : 0; }
};

/// A fighter's table of skill icons for the HUD.
class Skillphoto : public engine::Component {
 public:
  static void Describe(engine::Schema<Skillphoto>&) {}
};

/// The floating damage number: its crit flag.
class FloatPointBase : public engine::Component {
 public:
  bool baoji = false;  ///< the number shows a critical hit

  static void Describe(engine::Schema<FloatPointBase>& schema) {
    schema.Field("baoji", &FloatPointBase::baoji);
  }
};

/// A drag stick of the touch controls: the unit direction of the drag, zero when released.
class JoyStick2 : public engine::Component {
 public:
  engine::Vec2 DirVector{0, 0};  ///< unit direction of the drag; zero when released

  static void Describe(engine::Schema<JoyStick2>&) {}
};

}  // namespace game
