/*
 * Runs the presentation side of a fight as small independent components: a colour flash, clips by
 * index, removal with an explosion, a timed collider, an animator parameter, cut-in lookup and
 * floating numbers. The two sound components share the helpers that find the source tagged "Sound"
 * and play through it. ToFade reaches FadeColor through the object named "Canvas", while Delete
 * passes a side to its explosion through the described field "lra". The flash and the numbers
 * count unscaled time, Once counts frame time, and Delete can use either.
 */
#include "battle/effects.h"

#include <algorithm>
#include <cmath>

#include "battle/fields.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/world.h"

namespace game {

namespace {

engine::AudioSource* SoundSource(engine::World& world) {
  if (auto* o = world.FindWithTag("Sound")) return o->Get<engine::AudioSource>();
  return nullptr;
}

// Plays one clip as a one-shot, through `source` if it still resolves; otherwise the tagged source
// is looked up again and stored back in the caller's reference. With no source in the scene the
// clip is played by name through the world's audio. An index outside the list or an empty entry
// plays nothing.
void PlayClip(engine::World& world, engine::Ref<engine::AudioSource>& source,
              const std::vector<engine::Asset<engine::SoundClip>>& sounds, int index) {
  // The sign is tested before the cast below, which would turn a negative index into a huge one.
  if (index < 0 || index >= static_cast<int>(sounds.size())) return;
  const auto& clip = sounds[static_cast<std::size_t>(index)];
  if (!clip) return;
  if (!source.TryGet()) source = SoundSource(world);
  if (auto* s = source.TryGet())
    s->PlayOneShot(*clip.Get());
  else
    world.audio().PlaySound(clip.name());
}

/// The first component of an object that is an attack object (a class derived from "lr").
engine::Component* AttackObjectOn(engine::Object* o) {
  if (!o) return nullptr;
  for (auto& c : o->components())
    if (c->Alive() && c->info() && c->info()->IsA("lr")) return c.get();
  return nullptr;
}

/// The side flag `lra` of an attack object.
bool* SideFlag(engine::Component* c) { return FieldOf<bool>(c, "lra"); }

}  // namespace

// ------------------------------------------------------------------------------------------ FadeColor

void FadeColor::Describe(engine::Schema<FadeColor>& schema) {
  schema.Field("fade", &FadeColor::fade)
      .Field("fadeDuration", &FadeColor::fadeDuration)
      .Field("isFade", &FadeColor::isFade);
}

// Takes effect at once for the colour, but starts a routine only when none is in a leg, so two
// routines don't pull the same alpha in opposite directions.
void FadeColor::Change(engine::Color c, float tim) {
  fadeDuration = tim;
  if (auto* group = fade.TryGet())
    if (auto* image = group->Get<engine::Image>()) image->color = c;
  if (!isFade) Start(To());
}

engine::Routine FadeColor::To() {
  // Two legs, up to opaque and back to clear; each fixes its speed when it begins, so a flash asked for
  // during a leg changes the colour at once and its time from the next leg on.
  for (int leg = 0; leg < 2; ++leg) {
    const float alpha = leg == 0 ? 1.0f : 0.0f;
    auto* group = fade.TryGet();
    if (!group) co_return;
    isFade = true;
    // A duration of zero or less becomes one engine step, which keeps the division below finite.
    const float duration = fadeDuration > 0 ? fadeDuration : engine::Time::kStep;
    // The speed comes from the distance still to go, so a leg lasts `duration` from wherever the
    // alpha stands: over 0.1 s, going from 0 to 1 gives 10 per second, and from 0.5 to 1 gives 5.
    const float speed = std::abs(group->alpha - alpha) / duration;
    while (std::abs(group->alpha - alpha) > 1e-4f) {
      const float step = speed * UnscaledFrameTime();
      // The clamp to the target stops a long frame from overshooting, which would make the alpha
      // swing around the target instead of ending the loop.
      group->alpha =
          group->alpha < alpha ? std::min(alpha, group->alpha + step) : std::max(alpha, group->alpha - step);
      co_await engine::NextFrame();
      // The group is resolved again after the wait because the overlay may have been destroyed in
      // the meantime.
      group = fade.TryGet();
      if (!group) co_return;
    }
    group->alpha = alpha;
    // No wait lies between this and the next leg's start, so other code doesn't see the flag down
    // between the two legs.
    isFade = false;
  }
}

void ToFade::Describe(engine::Schema<ToFade>& schema) {
  schema.Field("c", &ToFade::c).Field("tim", &ToFade::tim).Handler("Fade", &ToFade::Fade);
}

void ToFade::Fade() {
  if (auto* canvas = world().FindByName("Canvas"))
    if (auto* flash = canvas->Get<FadeColor>()) flash->Change(c, tim);
}

// ------------------------------------------------------------------------------------------ sounds

void PlaySound::Describe(engine::Schema<PlaySound>& schema) {
  schema.Field("isstart", &PlaySound::isstart)
      .Field("n", &PlaySound::n)
      .Field("sounds", &PlaySound::sounds)
      .Field("audioSource", &PlaySound::audioSource)
      .Handler("Sound", &PlaySound::Sound);
}

void PlaySound::Init() {
  audioSource = SoundSource(world());
  if (isstart) Sound(n);
}

void PlaySound::Sound(int index) { PlayClip(world(), audioSource, sounds, index); }

void StartSound::Describe(engine::Schema<StartSound>& schema) {
  schema.Field("t", &StartSound::t)
      .Field("sounds", &StartSound::sounds)
      .Field("audioSource", &StartSound::audioSource)
      .Handler("Round", &StartSound::Round)
      .Handler("Fight", &StartSound::Fight)
      .Handler("Delete", &StartSound::Delete);
}

void StartSound::Prepare() { audioSource = SoundSource(world()); }
void StartSound::Play(int index) { PlayClip(world(), audioSource, sounds, index); }
// The round number is itself the clip index, so round 1 plays entry 1 and the list needs the fight
// call in front of the round clips.
void StartSound::Round() { Play(t); }
void StartSound::Fight() { Play(0); }
void StartSound::Delete() { world().Destroy(&object()); }

// ------------------------------------------------------------------------------------------ Delete

void Delete::Describe(engine::Schema<Delete>& schema) {
  // The event is named "delete" in the data, but the method is `Remove` because `delete` is a C++
  // keyword.
  schema.Field("pare", &Delete::pare)
      .Field("unscale", &Delete::unscale)
      .Field("time", &Delete::time)
      .Field("isd", &Delete::isd)
      .Field("lr", &Delete::lr)
      .Field("zha", &Delete::zha)
      .Field("zhaw", &Delete::zhaw)
      .Field("anim", &Delete::anim)
      .Field("scale1", &Delete::scale1)
      .Field("scale", &Delete::scale)
      .Handler("delete", &Delete::Remove)
      .Handler("Normal", &Delete::Normal)
      .Handler("Unscale", &Delete::Unscale);
}

void Delete::Init() {
  anim = Get<engine::Animator>();
  // The animator's own setting replaces the value of `scale`; from then on Normal and Unscale
  // change it, and Tick writes it back to the animator.
  if (auto* a = anim.TryGet()) scale = a->unscaled;
}

void Delete::AppFocus(bool focused) { scale1 = !focused; }

void Delete::Tick() {
  // Losing focus puts the animator on scaled time without touching `scale`, so the chosen mode
  // returns with the focus.
  if (auto* a = anim.TryGet()) a->unscaled = scale && !scale1;
  if (isd) return;
  time -= unscale ? UnscaledFrameTime() : FrameTime();
  if (time > 0) return;
  Explode();  // a timed explosion takes no side
  RemoveSelf();
}

// Spawns the explosion at the place and rotation of `zhaw`. Returns null when there is no template
// or the place is gone, and the callers then just remove the object.
engine::Object* Delete::Explode() {
  if (!zha) return nullptr;
  if (auto* at = zhaw.TryGet()) return world().Spawn(*zha.Get(), at->WorldPosition(), at->WorldRotation());
  return nullptr;
}

void Delete::RemoveSelf() {
  // With `pare` set but no parent, the object itself is removed.
  engine::Object* gone = pare && object().parent() ? object().parent() : &object();
  world().Destroy(gone);
}

// Does nothing unless `isd` is set, so an object on the timer ignores this event. The side is
// copied before the removal, while `lr` can still be read.
void Delete::Remove(int c) {
  if (!isd) return;
  engine::Object* blast = Explode();
  if (blast) {
    const bool* side = SideFlag(lr.TryGet());
    if (side) {
      // `c` counts children from 1: 2 means child index 1 and needs at least two children. With 0
      // or less, or too large a number, just the explosion's own attack object gets the side.
      if (c > 0 && blast->ChildCount() >= static_cast<std::size_t>(c))
        if (bool* flag = SideFlag(AttackObjectOn(blast->Child(static_cast<std::size_t>(c - 1)))))
          *flag = *side;
      if (bool* flag = SideFlag(AttackObjectOn(blast))) *flag = *side;
    }
  }
  RemoveSelf();
}

// ------------------------------------------------------------------------------------------ Once

void Once::Describe(engine::Schema<Once>& schema) {
  schema.Field("tim", &Once::tim).Field("after", &Once::after).Field("box", &Once::box);
}

// The box starts off, so it cannot hit before the first Tick has looked at the delay.
void Once::Prepare() {
  box = Get<engine::BoxCollider>();
  if (auto* b = box.TryGet()) b->SetEnabled(false);
}

void Once::Tick() {
  auto* b = box.TryGet();
  after -= FrameTime();
  if (after > 0) {
    if (b) b->SetEnabled(false);
    return;
  }
  // The frame that ends the delay already counts against `tim`. With no delay, `tim` 0.1 and
  // frames of 0.03 s, the remainders are 0.07, 0.04, 0.01 and -0.02: on for three frames, off from
  // the fourth.
  tim -= FrameTime();
  if (b) b->SetEnabled(tim > 0);
}

void ScreenChange::Describe(engine::Schema<ScreenChange>& schema) {
  schema.Handler("dis", &ScreenChange::dis);
}
void ScreenChange::dis() { object().SetActive(false); }

// ------------------------------------------------------------------------------------------ state hook

void SetNormalizedTime::Describe(engine::Schema<SetNormalizedTime>& schema) {
  schema.Field("targetParameter", &SetNormalizedTime::targetParameter);
}
void SetNormalizedTime::StateEnter(engine::Animator& animator) { animator.SetFloat(targetParameter, 0); }
void SetNormalizedTime::StateTick(engine::Animator& animator) {
  // The value written runs 0.029 ahead of the state: at 0.5 the parameter reads 0.529. Entering
  // and leaving the state both reset it to 0.
  animator.SetFloat(targetParameter, animator.state().normalized_time + 0.029f);
}
void SetNormalizedTime::StateExit(engine::Animator& animator) { animator.SetFloat(targetParameter, 0); }

// ------------------------------------------------------------------------------------------ cut-ins

void CutIn::Describe(engine::Schema<CutIn>& schema) {
  schema.Field("sound", &CutIn::sound)
      .Field("sprite", &CutIn::sprite)
      .Field("cn", &CutIn::cn)
      .Field("jp", &CutIn::jp)
      .Field("name", &CutIn::name);
}

void AoyiPicture::Describe(engine::Schema<AoyiPicture>& schema) { schema.Field("ay", &AoyiPicture::ay); }

// The pointer leads into `ay` and holds only as long as that list is unchanged.
const CutIn* AoyiPicture::For(const std::string& defeated) const {
  // Entry 0 is the default; of the others the last one made for this foe wins.
  for (std::size_t k = ay.size(); k > 1; --k)
    if (ay[k - 1].name == defeated) return &ay[k - 1];
  return ay.empty() ? nullptr : &ay.front();
}

// ------------------------------------------------------------------------------------------ numbers

void NumberLook::Describe(engine::Schema<NumberLook>& schema) {
  schema.Field("font", &NumberLook::font)
      .Field("size", &NumberLook::size)
      .Field("color", &NumberLook::color)
      .Field("outline_color", &NumberLook::outline_color);
}

void FloatPointBase::Describe(engine::Schema<FloatPointBase>& schema) {
  schema.Field("destroyTime", &FloatPointBase::destroyTime)
      .Field("b1", &FloatPointBase::b1)
      .Field("b2", &FloatPointBase::b2)
      .Field("baoji", &FloatPointBase::baoji);
}

// Expects the text on the first child of the first child. The look is written on each tick rather
// than once, so a `baoji` set after the spawn still shows.
void FloatPointBase::Tick() {
  if (auto* holder = object().Child(0))
    if (auto* label = holder->Child(0))
      if (auto* text = label->Get<engine::Text>()) {
        const NumberLook& look = baoji ? b2 : b1;
        text->font = look.font;
        text->size = look.size;
        text->outline_color = look.outline_color;
        if (baoji)
          text->color = look.color;  // a normal number keeps its own colour: gold, or green for a heal
      }
  destroyTime -= UnscaledFrameTime();
  if (destroyTime <= 0) world().Destroy(&object());
}

void FloatPointBase::LateTick() {
  // The number hangs over its object's world point: its first child is pinned there on its own canvas.
  auto* canvas = Get<engine::Canvas>();
  auto* holder = object().Child(0);
  engine::Camera* camera = world().MainCamera();
  // Without a canvas, a first child or a main camera the number stays where it was last put.
  if (!canvas || !holder || !camera) return;
  auto* rect = holder->Get<engine::UiRect>();
  if (!rect) return;
  const engine::Vec2 output = world().ui().ScreenSize();
  const engine::Vec3 p = object().WorldPosition();
  const engine::Vec2 screen = camera->WorldToScreen({p.x, p.y}, output);
  // Both anchors sit on one canvas corner, so `position` is a plain offset from it and the
  // authored anchors have no influence.
  rect->anchor_min = rect->anchor_max = {0, 0};
  rect->position = canvas->ScreenToCanvas(screen, output);
}

}  // namespace game
