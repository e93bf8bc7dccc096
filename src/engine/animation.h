#pragma once
// Animation state machines with events and keyed fields.
//
// An animation set is an asset: parameters, states with their clips, and transitions between states.
// An animator plays a set on its object. Each frame, in the animation phase (after routines, before
// LateTick), it tests the transitions, advances the clip, fires the events it passed, writes what the
// clip keys and runs the state's hooks. Whatever a state keyed goes back to its authored value when the
// state is left or the set is swapped; what the state does not key is left alone.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data.h"
#include "engine/figure.h"
#include "engine/object.h"
#include "engine/schema.h"
#include "engine/world.h"

namespace engine {

class Animator;
class Content;
namespace animation_detail {
struct Binding;
struct EventBinding;
}  // namespace animation_detail
class Registry;
class SpriteRenderer;

enum class ParameterKind { Bool, Int, Float, Trigger };

struct AnimationParameter {
  std::string name;
  ParameterKind kind = ParameterKind::Float;
  float default_value = 0;  ///< ints and bools as numbers; triggers start unset
};

/// One test of a transition.
struct Condition {
  enum class Test { IsTrue, IsFalse, Equals, NotEqual, Greater, Less, TriggerSet, ExitTime };
  Test test = Test::IsTrue;
  int parameter = -1;  ///< unused for ExitTime
  float value = 0;     ///< the number compared with (the normalized time for ExitTime)
};

struct Transition {
  int from = -1;  ///< a state, or -1 for any state
  int to = 0;
  std::vector<Condition> conditions;  ///< all must hold
  bool restart = false;               ///< from any state: may also restart the state it leads to
  int blend = 0;  ///< frames over which the picture eases into the new pose (the rules see no blend)
};

/// What a track writes.
enum class TrackKind {
  Active,    ///< an object's active state
  Enabled,   ///< a component's enabled flag (colliders, renderers...)
  Field,     ///< a field of a behaviour, by its schema name
  Position,  ///< an object's local position
  Rotation,  ///< an object's local turn about z, degrees
  Scale,     ///< an object's local scale
  Pose,      ///< the figure's pose on the sprite renderer of the animator's own object
};

/// Something a set writes: the same target may be keyed by several states.
struct AnimationTarget {
  TrackKind kind = TrackKind::Field;
  std::string path;   ///< object below the animator's own: "" itself, "Hitbox", "0/1"
  std::string cls;    ///< component class (Enabled, Field)
  std::string field;  ///< field name (Field)
  friend bool operator==(const AnimationTarget&, const AnimationTarget&) = default;
  std::string Describe() const;
};

struct TrackKey {
  float frame = 0;
  Data value;
};

struct Track {
  int target = -1;             ///< in the set's targets
  std::vector<TrackKey> keys;  ///< in frame order
};

struct PoseKey {
  float frame = 0;
  Pose pose;
};

struct EventKey {
  float frame = 0;
  std::string handler;  ///< "Class.Method" or "Method" (searched on the object's components in order)
  Data argument;        ///< null when the handler takes none
};

/// A clip: its length in frames at 60 a second, keyed tracks and events.
struct Clip {
  std::string name;
  int frames = 60;
  bool smooth = true;  ///< poses ease in and out between keys; otherwise linearly
  std::vector<PoseKey> poses;
  std::vector<Track> tracks;
  std::vector<EventKey> events;  ///< in frame order

  /// The pose at a frame (held before the first key and after the last); null when the clip has none.
  std::optional<Pose> SamplePose(float frame) const;
};

/// A state hook: a class registered like a behaviour, named by states of a set, with its fields
/// authored there. The animator holds its own instance; the hook reaches the world through the animator.
class StateBehaviour : public Component {
 public:
  static void Describe(Schema<StateBehaviour>&) {}
  virtual void StateEnter(Animator&) {}
  virtual void StateTick(Animator&) {}
  virtual void StateExit(Animator&) {}
};

struct AnimationState {
  std::string name;
  std::string tag;
  int clip = -1;  ///< in the set's clips; -1 for a state without a clip (one second long)
  float speed = 1;
  int speed_parameter = -1;  ///< a float parameter multiplying the speed, or -1
  bool loops = false;
  std::vector<int> keyed;                              ///< targets its clip writes, ascending
  std::vector<std::shared_ptr<StateBehaviour>> hooks;  ///< prototypes, copied into each animator
};

class AnimationSet {
 public:
  static constexpr const char* kKindName = "animation set";

  /// Reads an authored set (see docs/animation.md). Pose names resolve in the set's own `poses` and
  /// then the library of its `figure` (an asset found through the context's resolver). Hook classes
  /// come from the registry.
  static std::unique_ptr<AnimationSet> Read(const std::string& name, const Data& data, ReadContext& context,
                                            Registry* registry);

  /// The set's name, as the rules read it back from an animator.
  const std::string& name() const { return name_; }
  const std::string& file() const { return file_; }
  const FigureRig* figure() const { return figure_; }
  int start() const { return start_; }

  const std::vector<AnimationParameter>& parameters() const { return parameters_; }
  const std::vector<AnimationState>& states() const { return states_; }
  const std::vector<Clip>& clips() const { return clips_; }
  const std::vector<Transition>& transitions() const { return transitions_; }
  const std::vector<AnimationTarget>& targets() const { return targets_; }

  int FindParameter(const std::string& parameter) const;
  int FindState(const std::string& state) const;
  int FindClip(const std::string& clip) const;
  /// The clip a state plays, or null.
  const Clip* ClipOf(int state) const;

 private:
  void ReadParameters(const Data& data, ReadContext& context);
  void ReadClip(Clip& clip, const Data& data, ReadContext& context);
  void ReadState(const std::string& state, const Data& data, ReadContext& context, Registry* registry);
  void ReadTransition(const Data& data, ReadContext& context);
  Condition ReadCondition(const std::string& text, ReadContext& context) const;
  Pose ReadPoseKey(const Data& data, ReadContext& context) const;
  int AddTarget(const AnimationTarget& target);

  std::string name_;
  std::string file_;
  const FigureRig* figure_ = nullptr;
  int start_ = 0;
  std::vector<AnimationParameter> parameters_;
  std::unordered_map<std::string, int> parameter_index_;
  std::vector<AnimationState> states_;
  std::vector<Clip> clips_;
  std::vector<Transition> transitions_;
  std::vector<AnimationTarget> targets_;
  std::vector<std::pair<std::string, Pose>> poses_;
};

/// Reads a set from a content file and adds it as an asset of kind "animation set" under `name`.
const AnimationSet& LoadAnimationSet(Content& content, const std::string& name, const std::string& file);
/// The same from a table already read (an entry of a content file's "animation_sets" section).
const AnimationSet& LoadAnimationSet(Content& content, const std::string& name, const Data& data,
                                     const std::string& file);

/// Everything a set names that an object lacks: child paths, classes, fields, handlers and values that
/// do not fit. Empty when the set can play on the object. For the content check.
std::vector<std::string> CheckAnimationSet(const AnimationSet& set, Object& object);

/// The current state as the rules see it.
struct AnimatorStateInfo {
  std::string name;
  std::string tag;
  float normalized_time = 0;  ///< 0 at the start, 1 at the end of one play; runs on past 1
  float length = 0;           ///< seconds of one play of the clip at speed 1
  bool loops = false;
  bool IsName(const std::string& state) const { return name == state; }
  bool IsTag(const std::string& state_tag) const { return tag == state_tag; }
};

class Animator : public Component {
 public:
  Asset<AnimationSet> set;  ///< the set it plays
  float speed = 1;          ///< playback speed; 0 holds the clip (transitions are still tested)
  bool unscaled = false;    ///< runs on unscaled time: it plays on while the time scale is 0
  /// Told of every event as it fires, with the state whose clip fired it (for tools that follow a fight).
  std::function<void(const std::string& state, const EventKey& event)> on_event;

  Animator();
  ~Animator() override;
  static void Describe(Schema<Animator>& schema);

  // ---------------------------------------------------------------- parameters
  // Setting a parameter the set lacks, or of another kind, does nothing; reading one gives false or 0.
  void SetBool(const std::string& parameter, bool value);
  void SetInteger(const std::string& parameter, int value);
  void SetFloat(const std::string& parameter, float value);
  /// Stays set until a transition takes it or it is reset.
  void SetTrigger(const std::string& parameter);
  void ResetTrigger(const std::string& parameter);
  /// Reads a bool, or whether a trigger is set.
  bool GetBool(const std::string& parameter);
  int GetInteger(const std::string& parameter);
  float GetFloat(const std::string& parameter);
  bool HasParameter(const std::string& parameter);

  // ---------------------------------------------------------------- state
  const AnimatorStateInfo& state();
  /// Moves the current state's clip to a normalized time. Events between are not fired.
  void SetNormalizedTime(float normalized_time);
  /// Plays another set: what the current state keyed is restored first; parameters of the same name
  /// and kind keep their values; the new set starts in its start state.
  void SwapSet(const Asset<AnimationSet>& other);
  /// The name of the set being played ("" without one).
  const std::string& set_name() const;
  void SetUnscaled(bool on) { unscaled = on; }

  // ---------------------------------------------------------------- engine
  void Prepare() override;
  /// One frame of animation; called by the animation system.
  void Update(float scaled_time, float unscaled_time);
  /// The object went inactive or the animator was disabled: keyed values are restored, and it starts
  /// over in the start state when it plays again.
  void Suspend();
  bool ready() const { return ready_; }

 private:
  friend class AnimationSystem;
  using Binding = animation_detail::Binding;
  using EventBinding = animation_detail::EventBinding;
  class AssetResolver;

  bool Bind();
  void Unbind(bool restore);
  void Enter(int state, int blend);
  void Leave(int next_state);
  void Apply(float motion_time, float advanced_frames);
  void Restore(int target);
  bool FireEvents(double from, double to, bool include_start);
  bool CallHooks(int which);
  const Transition* FindTransition();
  bool Holds(const Condition& condition) const;
  float FramesOf(int state) const;
  void RefreshInfo();
  int ParameterIndex(const std::string& parameter, ParameterKind kind) const;

  const AnimationSet* bound_ = nullptr;
  std::vector<float> values_;      ///< parameter values by index (bools and triggers as 0 or 1)
  std::vector<Binding> bindings_;  ///< by target of the set
  std::vector<std::vector<EventBinding>> events_;                    ///< by clip, by event
  std::vector<std::vector<std::unique_ptr<StateBehaviour>>> hooks_;  ///< by state
  std::vector<std::unique_ptr<StateBehaviour>> retired_;  ///< hooks of a set swapped away, let go next update
  std::unique_ptr<AssetResolver> resolver_;
  std::unique_ptr<ReadContext> writer_;
  Ref<SpriteRenderer> renderer_;
  int current_ = -1;
  bool entered_ = false;
  double time_ = 0;          ///< frames into the current state's clip
  unsigned generation_ = 0;  ///< changes whenever the state, its time or the set changes
  unsigned serial_ = 0;      ///< changes whenever a set is bound or let go
  Pose blend_from_;
  int blend_total_ = 0;
  float blend_left_ = 0;
  bool ready_ = false;
  bool reported_ = false;
  bool listed_ = false;  ///< known to the animation system
  AnimatorStateInfo info_;
};

class AnimationSystem : public ComponentListener {
 public:
  explicit AnimationSystem(World& world) : world_(world) {}
  /// Advances every animator, tests transitions and fires events.
  void Update();

  void Added(Component& component) override;
  void Removed(Component& component) override;
  void ActivityChanged(Component& component) override;

 private:
  World& world_;
  std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
