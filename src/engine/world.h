#pragma once
// The running game: the current scene and kept objects, time, the frame order, and the services the
// behaviours reach through their component. There is one per process (and one per test); nothing global.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/object.h"
#include "engine/platform_api.h"
#include "engine/random.h"
#include "engine/registry.h"
#include "engine/routine.h"

namespace engine {

class Content;
class Template;
class Input;
class PhysicsWorld;
class AnimationSystem;
class AudioSystem;
class UiSystem;

/// Frame and physics time. A frame is always 1/60 s of unscaled time; the time scale slows the rest.
class Time {
 public:
  static constexpr float kStep = 1.0f / 60.0f;

  float FrameTime() const { return kStep * scale_; }
  float UnscaledFrameTime() const { return kStep; }
  float FixedStep() const { return kStep; }
  float scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
  long frame() const { return frame_; }
  /// Seconds of unscaled time since the world started.
  double RealTime() const { return static_cast<double>(frame_) * kStep; }

 private:
  friend class World;
  float scale_ = 1.0f;
  long frame_ = 0;
  float physics_debt_ = 0;  ///< scaled time not yet stepped by physics
};

/// Watches components come and go: the physics, animation, audio and UI systems keep their own lists.
class ComponentListener {
 public:
  virtual ~ComponentListener() = default;
  virtual void Added(Component&) {}
  virtual void Removed(Component&) {}
  /// Enabled state or activity in the hierarchy changed.
  virtual void ActivityChanged(Component&) {}
};

/// A scene load running in the background; activation waits until allowed.
class SceneLoad {
 public:
  /// From 0 to 0.9 while loading; 0.9 once ready and waiting for activation; 1 once activated.
  float progress() const { return progress_; }
  bool done() const { return done_; }
  bool allow_activation = false;

 private:
  friend class World;
  std::string scene;
  std::vector<std::function<void()>> steps;
  std::size_t next = 0;
  float progress_ = 0;
  bool done_ = false;
};

/// A component that is waiting on something (a request, a fade, a load) says so; scripts wait for it to end.
class BusyReporter {
 public:
  virtual ~BusyReporter() = default;
  virtual bool IsBusy() const = 0;
};

/// What the platform gives the world.
struct Services {
  FileStore* files = nullptr;
  WebClient* web = nullptr;
  SystemServices* system = nullptr;
  Renderer* renderer = nullptr;  ///< null without a display; nothing is drawn
  TextRasterizer* text = nullptr;
  AudioDevice* audio = nullptr;  ///< null or unavailable without a sound device
  Display* display = nullptr;    ///< null without a window
  std::string time_url{};        ///< HTTPS address whose Date header gives the network date; empty: offline
};

class World {
 public:
  World(Registry& registry, Content& content, Services services);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Registry& registry() { return registry_; }
  Content& content() { return content_; }
  Time& time() { return time_; }
  Input& input() { return *input_; }
  PhysicsWorld& physics() { return *physics_; }
  AnimationSystem& animation() { return *animation_; }
  AudioSystem& audio() { return *audio_; }
  UiSystem& ui() { return *ui_; }
  const Services& services() const { return services_; }
  /// The rules' random numbers; seeded once per run (the workbench's --seed).
  Random& random() { return random_; }

  // ---------------------------------------------------------------- objects
  /// A new empty object at the scene root, or under a parent.
  Object* CreateObject(const std::string& name, Object* parent = nullptr);
  /// Instantiates a template; its root is named with "(Clone)". Init runs inside this call.
  Object* Spawn(const Template& source, Vec3 position, Vec3 rotation, Object* parent = nullptr);
  Object* Spawn(const Template& source, Object* parent = nullptr);
  /// Destroys at the end of this frame, or after a delay in scaled (or unscaled) seconds. Safe to repeat.
  void Destroy(Object* object, float delay = 0, bool unscaled = false);
  void Destroy(Component* component);
  /// The object survives scene loads.
  void Keep(Object* root);

  Object* FindWithTag(const std::string& tag) const;
  std::vector<Object*> FindAllWithTag(const std::string& tag) const;
  Object* FindByName(const std::string& name) const;
  /// Every root: kept objects first, then the scene's, in order.
  std::vector<Object*> Roots() const;
  std::size_t ObjectCount() const;

  // ---------------------------------------------------------------- scenes
  const std::string& scene_name() const { return scene_name_; }
  /// Loads a scene at the end of this frame (or at once when no frame is running).
  void LoadScene(const std::string& name);
  /// Loads a scene a step per frame; it activates at the end of a frame once allowed.
  std::shared_ptr<SceneLoad> LoadSceneInBackground(const std::string& name);

  // ---------------------------------------------------------------- the frame
  /// Runs one 1/60 s frame of logic in the engine's phase order.
  void Frame();
  /// Input arrives through Input; this tells components about focus (and releases keys and fingers).
  void SetFocus(bool focus);
  bool focus() const { return focus_; }
  /// Calls AppQuit on every component (before the process ends).
  void Quit();
  bool quit_requested() const { return quit_requested_; }
  void RequestQuit() { quit_requested_ = true; }

  void StartRoutine(Component* owner, Routine routine);
  /// True while a scene load is pending or running, or an active component reports that it is busy.
  bool Busy();

  // ---------------------------------------------------------------- drawing
  /// Draws the frame: every active Drawable through the main camera (tagged "MainCamera", else the first).
  void Draw();
  Camera* MainCamera() const;

  // ---------------------------------------------------------------- errors
  /// Runs a hook; an exception is logged once per object, hook and message, and counted.
  template <class F>
  void Guard(const Component* component, const char* hook, F&& f) {
    try {
      f();
    } catch (const std::exception& error) {
      ReportError(component, hook, error.what());
    }
  }
  void ReportError(const Component* component, const char* hook, const std::string& message);
  int error_count() const { return error_count_; }
  const std::vector<std::string>& errors() const { return errors_; }

  // ---------------------------------------------------------------- for engine systems
  void AddListener(ComponentListener* listener) { listeners_.push_back(listener); }
  void ComponentAdded(Component* component);
  void ComponentActivityChanged(Component* component);
  void ActivityChanged(Object* object);
  std::unique_ptr<Object> Detach(Object* object);
  void AdoptRoot(std::unique_ptr<Object> root);
  /// Calls f for each live, active and enabled component, in tree order (a snapshot; safe to change).
  void ForEachActive(const std::function<void(Component&)>& f);
  /// Runs Init on every component of a fresh tree, then queues their Prepare.
  void Awaken(Object* root);
  /// Before a hook outside the frame's own phases (a contact): runs Prepare now on an active, enabled
  /// component that has not had it. False when the component is not ready for hooks afterwards.
  bool PrepareNow(Component& component);

 private:
  struct Pending {
    Ref<Object> object;
    float delay;
    bool unscaled;
  };
  struct RunningRoutine {
    Ref<Component> owner;
    std::unique_ptr<Routine> routine;
  };

  /// Copies a template under a parent (or at the root), placed at a world position and rotation when given.
  Object* SpawnCopy(const Template& source, Object* parent, const Vec3* pose);
  void RunPrepares();
  void RunPhysics();
  void RunTicks();
  void RunRoutines();
  void RunLateTicks();
  void RunDestruction();
  void FinishSceneLoad();
  void DestroyNow(Object* object);
  void UnloadScene();
  void BuildScene(const std::string& name);
  void CollectActive(Object* object, std::vector<Ref<Component>>& out);
  void Notify(Object* object, void (ComponentListener::*event)(Component&));

  Registry& registry_;
  Content& content_;
  Services services_;
  Time time_;
  Random random_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<AnimationSystem> animation_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<UiSystem> ui_;
  std::vector<ComponentListener*> listeners_;
  DrawList draw_list_;

  std::vector<std::unique_ptr<Object>> kept_;   ///< roots that survive scene loads
  std::vector<std::unique_ptr<Object>> roots_;  ///< the scene's roots
  std::string scene_name_;
  std::string scene_to_load_;
  std::shared_ptr<SceneLoad> background_load_;
  std::vector<Ref<Component>> to_prepare_;
  std::vector<Pending> pending_destroy_;
  std::vector<RunningRoutine> routines_;
  bool in_frame_ = false;
  bool focus_ = true;
  bool quit_requested_ = false;
  int error_count_ = 0;
  std::vector<std::string> errors_;
  std::set<std::string> reported_;
};

}  // namespace engine
