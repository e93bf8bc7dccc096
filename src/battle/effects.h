#pragma once
// Small battle behaviours: the screen flash, sounds by index, timed removal, a collider switched on once,
// the ultimate cut-in table and the floating damage number.
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/content.h"
#include "engine/physics.h"
#include "engine/routine.h"
#include "engine/sprite.h"
#include "engine/ui.h"

namespace game {

/// The full-screen colour flash on the canvas named "Canvas": up to opaque and back, on real time.
class FadeColor : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> fade;  ///< the overlay's group; the overlay image sits on its object
  float fadeDuration = 0.1f;              ///< seconds a leg
  bool isFade = false;                    ///< a leg runs

  static void Describe(engine::Schema<FadeColor>& schema);
  /// Flashes colour `c`, each leg taking `tim`; during a running leg only the colour and the leg time change.
  void Change(engine::Color c, float tim);

 private:
  engine::Routine To();
};

/// Asks the canvas's flash for a colour (an animation event or a button).
class ToFade : public engine::Component {
 public:
  engine::Color c{1, 1, 1, 1};
  float tim = 0.1f;

  static void Describe(engine::Schema<ToFade>& schema);
  void Fade();
};

/// Plays one of its clips on the scene's "Sound" source.
class PlaySound : public engine::Component {
 public:
  bool isstart = false;  ///< plays clip `n` at creation
  int n = 0;
  std::vector<engine::Asset<engine::SoundClip>> sounds;
  engine::Ref<engine::AudioSource> audioSource;

  static void Describe(engine::Schema<PlaySound>& schema);
  void Init() override;
  void Sound(int index);
};

/// The round banner's announcer: clip `t` for the round, clip 0 for the fight call.
class StartSound : public engine::Component {
 public:
  int t = 1;  ///< round number
  std::vector<engine::Asset<engine::SoundClip>> sounds;
  engine::Ref<engine::AudioSource> audioSource;

  static void Describe(engine::Schema<StartSound>& schema);
  void Prepare() override;
  void Round();
  void Fight();
  void Delete();

 private:
  void Play(int index);
};

/// Removes its object (or its parent) after a time, or when its animation says so, spawning an explosion.
class Delete : public engine::Component {
 public:
  bool pare = false;                    ///< remove the parent instead
  bool unscale = false;                 ///< the lifetime runs on unscaled time
  float time = 1;                       ///< seconds left
  bool isd = false;                     ///< no timer: only the animation event removes it
  engine::Ref<engine::Component> lr;    ///< the attack object whose side the explosion takes
  engine::Asset<engine::Template> zha;  ///< the explosion
  engine::Ref<engine::Object> zhaw;     ///< where it is spawned
  engine::Ref<engine::Animator> anim;
  bool scale1 = false;  ///< the application has no focus
  bool scale = false;   ///< the animator runs on unscaled time

  static void Describe(engine::Schema<Delete>& schema);
  void Init() override;
  void Tick() override;
  void AppFocus(bool focused) override;
  /// Animation event: the explosion's attack object on child `c` - 1 (and its own) take the side of `lr`.
  void Remove(int c);
  void Normal() { scale = false; }
  void Unscale() { scale = true; }

 private:
  engine::Object* Explode();
  void RemoveSelf();
};

/// Switches its box collider on once, for `tim` seconds after a delay of `after`.
class Once : public engine::Component {
 public:
  float tim = 0.1f;
  float after = 0;
  engine::Ref<engine::BoxCollider> box;

  static void Describe(engine::Schema<Once>& schema);
  void Prepare() override;
  void Tick() override;
};

/// Animation event `dis`: hides its own object.
class ScreenChange : public engine::Component {
 public:
  static void Describe(engine::Schema<ScreenChange>& schema);
  void dis();
};

/// A state hook that keeps the float "Normalized Time" at the state's normalized time.
class SetNormalizedTime : public engine::StateBehaviour {
 public:
  std::string targetParameter = "Normalized Time";

  static void Describe(engine::Schema<SetNormalizedTime>& schema);
  void StateEnter(engine::Animator& animator) override;
  void StateTick(engine::Animator& animator) override;
  void StateExit(engine::Animator& animator) override;
};

/// One ultimate cut-in: the voice, the picture and two caption lines, for a defeated fighter's name.
struct CutIn {
  engine::Asset<engine::SoundClip> sound;
  engine::Asset<engine::Picture> sprite;
  std::string cn;
  std::string jp;
  std::string name;  ///< the defeated fighter's object this entry is for

  static void Describe(engine::Schema<CutIn>& schema);
};

/// A fighter's ultimate cut-ins; entry 0 is the default.
class AoyiPicture : public engine::Component {
 public:
  std::vector<CutIn> ay;

  static void Describe(engine::Schema<AoyiPicture>& schema);
  /// The entry for an object name, else entry 0; null when there is none.
  const CutIn* For(const std::string& defeated) const;
};

/// How a floating number is written: a font with its size and colours (the colour is the crit look's only).
struct NumberLook {
  std::string font = "heading";
  int size = 56;
  engine::Color color{1, 1, 1, 1};
  engine::Color outline_color{0, 0, 0, 1};

  static void Describe(engine::Schema<NumberLook>& schema);
};

/// A floating damage number: shown at its object's world point, written in the crit look after a crit,
/// gone after `destroyTime` seconds of real time.
class FloatPointBase : public engine::Component {
 public:
  float destroyTime = 1;  ///< seconds left, unscaled
  NumberLook b1;          ///< the normal look
  NumberLook b2;          ///< the crit look
  bool baoji = false;     ///< a crit (set by the damage path)

  static void Describe(engine::Schema<FloatPointBase>& schema);
  void Tick() override;
  void LateTick() override;
};

}  // namespace game
