/*
 * Small components attached to battle effects: blinking hit boxes, areas that drag opponents,
 * healing zones, simple motions and sprite afterimages. Most work alone, reading their tuning
 * fields and moving or changing their own object in a frame or physics pass. The pull areas split
 * the job: contacts maintain a set of valid targets, Tick moves them, and a subclass supplies the
 * goal point. The afterimage spawner is switched off by a separate timer component.
 */
#include "battle/effect_behaviours.h"

#include <cmath>

#include "battle/attack.h"
#include "battle/player.h"
#include "engine/world.h"

namespace game {

namespace {

/// Steps from `from` toward `to` by at most `most`, landing on it when it is closer.
engine::Vec2 StepToward(engine::Vec2 from, engine::Vec2 to, float most) {
  const engine::Vec2 d = to - from;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  // Also covers two equal points, where the division below would be by zero. From (0, 0) to (3, 4)
  // with a limit of 1, the length is 5 and the result (0.6, 0.8).
  if (length <= most || length == 0.0f) return to;
  return from + d * (most / length);
}

/// A collider of type T on an object that takes part in contacts.
template <class T>
bool ColliderOn(const engine::Object& o) {
  auto* c = o.Get<T>();
  // A missing collider and a disabled one count the same.
  return c && c->enabled();
}

}  // namespace

// ------------------------------------------------------------------------------------------ ShanShuo

void ShanShuo::Describe(engine::Schema<ShanShuo>& schema) {
  schema.Field("after", &ShanShuo::after)
      .Field("Blink", &ShanShuo::Blink)
      .Field("btime", &ShanShuo::btime)
      .Field("time", &ShanShuo::time)
      .Field("box", &ShanShuo::box);
}

void ShanShuo::Prepare() {
  box = Get<engine::BoxCollider>();
  Start(Run());
}

engine::Routine ShanShuo::Run() {
  co_await engine::Seconds(after);
  Start(blink(Blink, btime));
}

// Each blink is two toggles. A count of 3 makes 6 toggles, 6 waits, and raises time by 3 on the
// odd passes.
engine::Routine ShanShuo::blink(int count, float interval) {
  for (int i = 1; i <= 2 * count; ++i) {
    if (auto* b = box.TryGet()) b->SetEnabled(!b->enabled());
    if (i % 2 == 1) ++time;
    co_await engine::Seconds(interval);
  }
  // An even number of toggles returns the box to its starting state, so it is switched off
  // explicitly at the end.
  if (auto* b = box.TryGet()) b->SetEnabled(false);
}

// ------------------------------------------------------------------------------------------ StaySky

void StaySky::Describe(engine::Schema<StaySky>& schema) {
  schema.Field("y", &StaySky::y).Field("isy", &StaySky::isy);
}

// Placed in both passes, so a parent that moves in between does not drag the object away from its
// height.
void StaySky::Tick() { Place(); }
void StaySky::LateTick() { Place(); }

void StaySky::Place() {
  if (!isy || !object().parent()) return;
  const engine::Vec3 at = object().parent()->WorldPosition();
  // World coordinates keep the offset y free of the parent's turn and scale.
  object().SetWorldPosition({at.x, at.y + y, 0});
}

// ------------------------------------------------------------------------------------------ pull areas

void PullArea::Describe(engine::Schema<PullArea>& schema) {
  schema.Field("lr", &PullArea::lr)
      .Field("place", &PullArea::place)
      .Field("Y", &PullArea::Y)
      .Field("speed", &PullArea::speed)
      .Field("batispeed", &PullArea::batispeed);  // `target` is kept by contacts alone
}

// Membership is decided anew on each contact, so a fighter that becomes immune or loses its
// colliders leaves the set without leaving the area.
void PullArea::ContactStay(engine::Collider& other) {
  engine::Object& root = other.object();
  if (root.tag != "Player" || !root.Child(0)) return;
  Player* fighter = root.Child(0)->Get<Player>();
  // Fighters on the owner's side are ignored.
  if (!fighter || fighter->lra == lr->lra) return;
  const engine::Object& body = fighter->object();
  // One enabled body collider of either kind is enough to count as present.
  const bool body_off = !ColliderOn<engine::BoxCollider>(body) && !ColliderOn<engine::PolygonCollider>(body);
  if (fighter->Jingang() || body_off || !ColliderOn<engine::BoxCollider>(root))
    target.Remove(&root);
  else
    target.Add(&root);
}

void PullArea::ContactExit(engine::Collider& other) {
  // Removed whatever its side: the area may have changed sides since the contact began.
  if (other.object().tag == "Player") target.Remove(&other.object());
}

void PullArea::Tick() {
  const game::lr& owner = *lr;
  // Works on a snapshot, so the set may change while fighters are being moved.
  for (engine::Object& root : engine::Living(target.Snapshot())) {
    if (!ColliderOn<engine::BoxCollider>(root) || !root.Child(0)) continue;
    Player* fighter = root.Child(0)->Get<Player>();
    if (!fighter) continue;
    const bool lying = fighter->stateInfo.IsName("Dao");
    // Downed fighters are pulled only by an owner of type 2. Held fighters and those above the
    // area's Y limit stay put, but remain in the set and can be pulled later.
    if ((owner.type != 2 && lying) || fighter->zhua || fighter->Y > Y) continue;
    auto* body = root.Get<engine::Rigidbody>();
    if (!body) continue;
    // Speed is per second: 6 with a frame of 0.02 seconds moves a fighter at most 0.12, and
    // StepToward keeps it from passing the goal.
    const float most = (fighter->Bati() ? batispeed : speed) * FrameTime();
    const engine::Vec2 at = body->position();
    body->SetPosition(StepToward(at, Goal(at), most));
  }
  // Refreshed each frame because the owner's side can change while the area exists.
  object().layer = owner.lra ? "Rx" : "Lx";
}

void Xifu::Describe(engine::Schema<Xifu>& schema) { schema.Extends<PullArea>(); }

// Pulls on both axes, toward the place itself.
engine::Vec2 Xifu::Goal(engine::Vec2) const {
  const engine::Vec3 p = place->WorldPosition();
  return {p.x, p.y};
}

void Xifu2::Describe(engine::Schema<Xifu2>& schema) { schema.Extends<PullArea>(); }

// Pulls sideways only: returning the fighter's own y leaves its height to other forces.
engine::Vec2 Xifu2::Goal(engine::Vec2 root) const { return {place->WorldPosition().x, root.y}; }

// ------------------------------------------------------------------------------------------ scale

void scale::Describe(engine::Schema<scale>& schema) {
  schema.Field("size", &scale::size).Field("target", &scale::target);
}

void scale::LateTick() {
  const engine::Vec3 of = target->transform.scale;
  engine::Vec3& own = object().transform.scale;
  // A target squashed to nothing leaves that axis as it was rather than making it infinite.
  if (of.x != 0) own.x = size / of.x;
  if (of.y != 0) own.y = size / of.y;
  own.z = 0;
}

// ------------------------------------------------------------------------------------------ Cure

void Cure::Describe(engine::Schema<Cure>& schema) {
  schema.Field("lra", &Cure::lra).Field("health", &Cure::health);  // `p` is made at the first frame
}

void Cure::Prepare() { p.Clear(); }

void Cure::Tick() {
  // Set again each frame, so the area keeps reporting contacts without pushing fighters even if
  // the flag is changed.
  if (auto* own = Get<engine::Collider>()) own->trigger = true;
}

void Cure::ContactStay(engine::Collider& other) {
  // Matches the fighter's body, unlike the pull areas, which match the root tagged "Player".
  if (other.object().tag != "Player1") return;
  if (!dynamic_cast<engine::BoxCollider*>(&other) && !dynamic_cast<engine::PolygonCollider*>(&other)) return;
  Player* fighter = other.object().Get<Player>();
  if (!fighter || fighter->lra != lra) return;
  // Add succeeds only the first time, so a fighter is healed once however long it stays or however
  // many of its colliders touch.
  if (p.Add(fighter)) fighter->CureHealth(health);
}

// ------------------------------------------------------------------------------------------ motions

void Follow::Describe(engine::Schema<Follow>& schema) { schema.Field("t", &Follow::t); }

void Follow::Tick() {
  if (auto* followed = t.TryGet()) object().SetWorldPosition(followed->WorldPosition());
}

void Always::Describe(engine::Schema<Always>&) {}

// Sets the world rotation, so a parent's turn does not show on this object.
void Always::LateTick() { object().SetWorldRotation({0, 0, 0}); }

void Reduction::Describe(engine::Schema<Reduction>& schema) {
  schema.Field("size", &Reduction::size).Field("img", &Reduction::img);
}

void Reduction::Prepare() { img = Get<engine::Image>(); }

// Runs each frame, so swapping the picture also resizes the rectangle.
void Reduction::LateTick() {
  auto* image = img.TryGet();
  if (!image || !image->picture) return;
  auto* rect = image->object().Get<engine::UiRect>();
  if (!rect) return;
  // The picture's own size in canvas units, as a native-size image would have it, times `size`.
  const float per_unit = engine::Image::kPicturePixelsPerUnit;
  rect->size = {static_cast<float>(image->picture->width()) / per_unit * size,
                static_cast<float>(image->picture->height()) / per_unit * size};
}

void Rotate::Describe(engine::Schema<Rotate>& schema) {
  schema.Field("speed", &Rotate::speed).Field("x", &Rotate::x).Field("rotateSpeed", &Rotate::rotateSpeed);
}

void Rotate::Tick() {
  // Despite its name, rotateSpeed holds the angle reached so far; speed is what it gains per
  // second.
  rotateSpeed += FrameTime() * speed;
  object().SetWorldRotation({x, 0, rotateSpeed});
}

void KeepRotating::Describe(engine::Schema<KeepRotating>& schema) {
  schema.Field("speed", &KeepRotating::speed);
}

// The step is per physics tick with no time factor, so speed is not a per-second value here.
void KeepRotating::PhysicsTick() { object().transform.rotation.z += speed; }

void Move::Describe(engine::Schema<Move>& schema) {
  schema.Field("tim", &Move::tim)
      .Field("after", &Move::after)
      .Field("speed", &Move::speed)
      .Field("rig", &Move::rig);
}

void Move::Prepare() { rig = Get<engine::Rigidbody>(); }

void Move::PhysicsTick() {
  const float step = engine::Time::kStep;
  // Both timers run from the start, so tim includes the delay: after 0.2 and tim 0.5 give about
  // 0.3 seconds of motion.
  tim -= step;
  after -= step;
  auto* body = rig.TryGet();
  if (!body) return;
  if (after <= 0 && tim > 0) {
    // The right axis in the world: facing and turn included, scale left out.
    const engine::Vec2 axis = object().WorldPlacement().ApplyVector({1, 0});
    // Dividing by the length makes speed independent of scale; an axis scaled to nothing gives no
    // motion instead of a division by zero.
    const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y);
    body->velocity = length > 0 ? axis * (speed / length) : engine::Vec2{0, 0};
  } else {
    // Written on every step outside the window, so velocity given to the body by other code is
    // cleared too.
    body->velocity = {0, 0};
  }
}

// ------------------------------------------------------------------------------------------ afterimages

void 残影::Describe(engine::Schema<残影>& schema) {
  schema.Field("openGhoseEffect", &残影::openGhoseEffect)
      .Field("openFade", &残影::openFade)
      .Field("durationTime", &残影::durationTime)
      .Field("spawnTimeval", &残影::spawnTimeval)
      .Field("spawnTimer", &残影::spawnTimer)
      .Field("ghostColor", &残影::ghostColor)
      .Field("ghostSortingOrder", &残影::ghostSortingOrder)
      .Field("sr", &残影::sr)
      .Field("ghostList", &残影::ghostList);
}

void 残影::Init() {
  sr = Get<engine::SpriteRenderer>();
  ghostList.clear();
}

void 残影::Tick() {
  // Fading comes before spawning, so a new ghost is shown at its full starting alpha for its first
  // frame.
  if (openFade) FadeGhosts();
  if (openGhoseEffect) {
    // The frame that reaches the interval only fills the timer; the ghost appears on the next one.
    if (spawnTimer < spawnTimeval) {
      spawnTimer += FrameTime();
    } else {
      spawnTimer = 0;
      SpawnGhost();
    }
  }
}

void 残影::FadeGhosts() {
  // A lifetime of 0 or less fades a ghost out in one frame.
  const float drop = durationTime > 0 ? ghostColor.a / durationTime * FrameTime() : 1.0f;
  // The list is rebuilt instead of erased from in place, which drops finished and vanished ghosts
  // in one pass.
  std::vector<engine::Ref<engine::Object>> kept;
  kept.reserve(ghostList.size());
  for (auto& ref : ghostList) {
    engine::Object* ghost = ref.TryGet();
    if (!ghost) continue;  // already gone
    auto* look = ghost->Get<engine::SpriteRenderer>();
    // Tested before the drop, so a ghost is destroyed on the frame after it reaches zero. Alpha
    // 0.8 over 0.4 seconds loses 0.04 in a 0.02 second frame.
    if (!look || look->color.a <= 0) {
      world().Destroy(ghost);
      continue;
    }
    look->color.a -= drop;
    kept.push_back(ref);
  }
  ghostList = std::move(kept);
}

void 残影::SpawnGhost() {
  auto* own = sr.TryGet();
  if (!own) return;
  engine::Object* ghost = world().CreateObject("ghost");
  ghost->SetWorldPosition(object().WorldPosition());
  ghost->SetWorldRotation(object().WorldRotation());
  ghost->transform.scale = object().transform.scale;
  auto* look = ghost->Add<engine::SpriteRenderer>();
  look->SetSprite(own->sprite());
  look->order = ghostSortingOrder;
  look->color = ghostColor;
  if (!openFade) {
    // These ghosts end on their own timer; forget the ones already gone so the list stays short.
    std::erase_if(ghostList, [](const engine::Ref<engine::Object>& r) { return !r; });
    // Without fading nothing else removes the ghost, so its end is scheduled here.
    world().Destroy(ghost, durationTime);
  }
  ghostList.emplace_back(ghost);
}

void 残影2::Describe(engine::Schema<残影2>& schema) {
  schema.Field("cy", &残影2::cy).Field("tim", &残影2::tim);
}

void 残影2::Tick() {
  tim -= FrameTime();
  if (tim >= 0) return;
  // Stops new ghosts only; openFade is untouched, so those already on screen still fade out.
  if (auto* ghosts = cy.TryGet()) ghosts->openGhoseEffect = false;
  // Removes this timer component once its work is done.
  world().Destroy(this);
}

// ------------------------------------------------------------------------------------------ hit effect

void 打击特效::Describe(engine::Schema<打击特效>& schema) { schema.Field("z", &打击特效::z); }

void 打击特效::Prepare() {
  // Rolled once at the start, so repeated hits show the same effect at different whole-number
  // angles.
  object().SetWorldRotation({0, 0, static_cast<float>(world().random().Int(0, z))});
}

}  // namespace game
