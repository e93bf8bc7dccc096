#pragma once
// The battle camera rig: following the fighters, zoom and roll, and shake.
#include <vector>

#include "engine/camera.h"
#include "engine/object.h"

namespace game {

/// Keeps the camera on the fighters: their midpoint, a single target, or a fixed point, within bounds.
class CameraFollow : public engine::Component {
 public:
  float smoothing = 0.1f;                      ///< share of the remaining distance moved per frame, 0 to 1
  std::vector<engine::Ref<engine::Object>> t;  ///< objects kept active
  engine::Vec3 target{0, 0, -100};             ///< the last goal
  engine::Ref<engine::Object> targeta;         ///< a single target (the left fighter against the computer)
  bool isg = false;                            ///< hold the fixed point
  engine::Vec3 wh{0, 0, 0};                    ///< the fixed point
  engine::Vec3 minPosition{-100, -100, 0};     ///< lower bounds of the camera centre
  engine::Vec3 maxPosition{100, 100, 0};       ///< upper bounds of the camera centre

  static void Describe(engine::Schema<CameraFollow>& schema);
  void Tick() override;
  void LateTick() override;
};

/// The lens size (normal or zoomed, less a shake) and the roll, written by fighters and items.
class CameraZoom : public engine::Component {
 public:
  float zoom = 3;     ///< zoomed size
  float shake = 0;    ///< taken off the size
  float size = 3.8f;  ///< normal size
  float rota = 0;     ///< roll, degrees
  bool iszoom = false;
  engine::Ref<engine::Camera> camera1;  ///< the camera it drives; unset: its own object's

  static void Describe(engine::Schema<CameraZoom>& schema);
  void Prepare() override;
  void Tick() override;
};

/// Hit shake: starts at an amplitude and falls linearly to nothing over its time, in physics steps.
class CameraFight : public engine::Component {
 public:
  engine::Ref<engine::Camera> virtualCamera;  ///< the camera shaken; unset: its own object's
  float shaketim = 0;                         ///< seconds of shake left
  float shaket = 0;                           ///< seconds of the whole shake
  float starta = 0;                           ///< starting amplitude

  static void Describe(engine::Schema<CameraFight>& schema);
  /// Starts a shake, replacing a running one.
  void Fight(float amp, float tim);
  void PhysicsTick() override;
  /// The amplitude now.
  float Amplitude() const;

 private:
  engine::Camera* Lens() const;
};

}  // namespace game
