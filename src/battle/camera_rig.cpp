/*
 * Drives the battle camera through three independent components: one moves its object, one sets
 * lens size and roll, and one runs a decaying shake. The follower picks a goal in its late pass,
 * limits it to the bounds and eases toward it. The other two act on a lens that is either named in
 * a field or found on their own object, and they do nothing to it when neither exists.
 */
#include "battle/camera_rig.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"

namespace game {

namespace {
/// Fighters parked this far out (an ultimate's own arena) are not followed.
constexpr float kParked = 1000;
constexpr float kDepth = -100;
}  // namespace

void CameraFollow::Describe(engine::Schema<CameraFollow>& schema) {
  schema.Field("smoothing", &CameraFollow::smoothing)
      .Field("t", &CameraFollow::t)
      .Field("target", &CameraFollow::target)
      .Field("targeta", &CameraFollow::targeta)
      .Field("isg", &CameraFollow::isg)
      .Field("wh", &CameraFollow::wh)
      .Field("minPosition", &CameraFollow::minPosition)
      .Field("maxPosition", &CameraFollow::maxPosition);
}

void CameraFollow::Tick() {
  for (auto& keep : t)
    if (auto* o = keep.TryGet()) o->SetActive(true);
}

void CameraFollow::LateTick() {
  engine::Object& self = object();
  const engine::Vec3 here = self.transform.position;
  // The fixed point wins over both kinds of target and is taken at once, without easing or bounds.
  if (isg) {
    self.transform.position = {wh.x, wh.y, kDepth};
    return;
  }
  engine::Vec3 goal;
  if (auto* single = targeta.TryGet()) {
    const engine::Vec3 p = single->WorldPosition();
    if (p.x >= kParked) return;
    goal = p;
  } else {
    const auto roots = world().FindAllWithTag("Player");
    // With fewer than two fighters there is no midpoint, so the camera stays where it is.
    if (roots.size() < 2) return;
    const engine::Vec3 a = roots[0]->WorldPosition();
    const engine::Vec3 b = roots[1]->WorldPosition();
    if (std::abs(a.x) > kParked) {
      if (here.x == b.x && here.y == b.y) return;
      goal = b;
    } else if (std::abs(b.x) > kParked) {
      goal = a;
    } else {
      goal = {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, kDepth};
    }
  }
  // The inner max keeps the upper limit from falling below the lower one, which std::clamp
  // requires; inverted bounds collapse to the minimum.
  goal.x = std::clamp(goal.x, minPosition.x, std::max(minPosition.x, maxPosition.x));
  goal.y = std::clamp(goal.y, minPosition.y, std::max(minPosition.y, maxPosition.y));
  target = goal;
  const float k = std::clamp(smoothing, 0.0f, 1.0f);
  // With smoothing 0.1, a camera at x 0 and a goal at 10 goes to 1, then 1.9. The share is per
  // frame and is not scaled by frame time.
  self.transform.position = {here.x + (goal.x - here.x) * k, here.y + (goal.y - here.y) * k,
                             here.z + (kDepth - here.z) * k};
}

void CameraZoom::Describe(engine::Schema<CameraZoom>& schema) {
  schema.Field("zoom", &CameraZoom::zoom)
      .Field("shake", &CameraZoom::shake)
      .Field("size", &CameraZoom::size)
      .Field("rota", &CameraZoom::rota)
      .Field("iszoom", &CameraZoom::iszoom)
      .Field("camera1", &CameraZoom::camera1);
}

void CameraZoom::Prepare() {
  if (!camera1.TryGet()) camera1 = Get<engine::Camera>();
}

void CameraZoom::Tick() {
  if (auto* lens = camera1.TryGet()) lens->size = (iszoom ? zoom : size) - shake;
  object().transform.rotation = {0, 0, rota};
}

void CameraFight::Describe(engine::Schema<CameraFight>& schema) {
  schema.Field("virtualCamera", &CameraFight::virtualCamera)
      .Field("shaketim", &CameraFight::shaketim)
      .Field("shaket", &CameraFight::shaket)
      .Field("starta", &CameraFight::starta);
}

engine::Camera* CameraFight::Lens() const {
  if (auto* lens = virtualCamera.TryGet()) return lens;
  return Get<engine::Camera>();
}

void CameraFight::Fight(float amp, float tim) {
  starta = amp;
  // Both times start equal, so the shake begins at its full amplitude.
  shaket = shaketim = tim;
  if (auto* lens = Lens()) lens->SetShakeAmplitude(tim > 0 ? amp : 0);
}

float CameraFight::Amplitude() const {
  if (shaketim <= 0 || shaket <= 0) return 0;
  // Amplitude 2 over 0.5 seconds with 0.2 left gives 2 * 0.2 / 0.5 = 0.8.
  return starta * shaketim / shaket;
}

void CameraFight::PhysicsTick() {
  if (shaketim <= 0) return;
  // Stopping at exactly zero makes this last step write amplitude 0 to the lens before later steps
  // return early.
  shaketim = std::max(0.0f, shaketim - world().time().FixedStep());
  if (auto* lens = Lens()) lens->SetShakeAmplitude(Amplitude());
}

}  // namespace game
