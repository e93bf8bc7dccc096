/*
 * Owns the tree of live objects, drives them through each frame and swaps one scene for another.
 * Objects live either among the scene's roots, which go when it is unloaded, or among the kept
 * roots, which stay. New components are announced to the physics, animation, audio and UI
 * listeners, then get Init if their object is active, and wait in a queue for Prepare before they
 * tick. Hooks may create, disable or destroy things, so passes run over snapshots of references
 * and object removal and scene changes requested in a frame wait for its end. Drawing is a
 * separate pass that the frame does not call.
 */
#include "engine/world.h"

#include <algorithm>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/content.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "engine/video.h"

namespace engine {

World::World(Registry& registry, Content& content, Services services)
    : registry_(registry), content_(content), services_(services), input_(std::make_unique<Input>()) {
  physics_ = std::make_unique<PhysicsWorld>(*this);
  animation_ = std::make_unique<AnimationSystem>(*this);
  audio_ = std::make_unique<AudioSystem>(*this);
  ui_ = std::make_unique<UiSystem>(*this);
  // Notifications about components go out in this order, and the pointers stay owned by the four
  // members above.
  listeners_ = {physics_.get(), animation_.get(), audio_.get(), ui_.get()};
  ui_->SetSoundPlayer([this](const std::string& name) { audio_->PlaySound(name); });
}

World::~World() {
  // Tear the scene down without hooks: the process is ending.
  routines_.clear();
  // Routines have gone by now, so nothing held in a suspended routine outlives the objects it may
  // refer to.
  roots_.clear();
  kept_.clear();
}

// ------------------------------------------------------------------------------------------ objects

Object* World::CreateObject(const std::string& name, Object* parent) {
  // A fresh object has nothing to initialise yet; components added to it later come in through
  // ComponentAdded. The returned pointer does not own: the parent or the root list does.
  auto object = std::make_unique<Object>(name);
  object->AttachTo(this, false);
  Object* raw = object.get();
  if (parent) {
    parent->AddChild(std::move(object), false);
  } else {
    roots_.push_back(std::move(object));
  }
  return raw;
}

Object* World::Spawn(const Template& source, Object* parent) { return SpawnCopy(source, parent, nullptr); }

Object* World::Spawn(const Template& source, Vec3 position, Vec3 rotation, Object* parent) {
  const Vec3 pose[2] = {position, rotation};
  return SpawnCopy(source, parent, pose);
}

Object* World::SpawnCopy(const Template& source, Object* parent, const Vec3* pose) {
  const Object& prototype = source.Prototype(*this);
  auto copy = SceneBuilder::Clone(prototype, *this);
  copy->name = source.name() + "(Clone)";
  copy->AttachTo(this, false);
  Object* raw = copy.get();
  if (parent) {
    parent->AddChild(std::move(copy), false);
  } else {
    roots_.push_back(std::move(copy));
  }
  // The world pose is set after parenting, since it depends on the parent, and before Awaken, so
  // that each Init already sees the object where it was asked for.
  if (pose) {
    raw->SetWorldPosition(pose[0]);
    raw->SetWorldRotation(pose[1]);
  }
  Awaken(raw);
  return raw;
}

void World::Awaken(Object* root) {
  // A snapshot of the subtree as it is now: an Init may add components, which changes the lists
  // being walked, and those newcomers get their own Init through ComponentAdded.
  std::vector<Component*> fresh;
  std::function<void(Object*)> collect = [&](Object* o) {
    for (auto& c : o->components_) fresh.push_back(c.get());
    for (auto& child : o->children_) collect(child.get());
  };
  collect(root);
  // The listeners hear of every component in the subtree before the first Init runs, so an Init
  // may use a sibling that comes later in the order.
  for (Component* c : fresh)
    for (auto* listener : listeners_) listener->Added(*c);
  // Init runs inside the creating call, for components of active objects; the rest wake when activated.
  for (Component* c : fresh) {
    if (!c->Alive() || c->initialized_) continue;
    if (!c->object().ActiveInHierarchy()) continue;
    // Set before the hook, so that an Init which switches its own object off and on does not start
    // itself a second time.
    c->initialized_ = true;
    Guard(c, "Init", [&] { c->Init(); });
    to_prepare_.emplace_back(c);
  }
}

void World::Destroy(Object* object, float delay, bool unscaled) {
  if (!object || !object->Alive()) return;
  // Without a delay the object is marked at once and drops out of the active passes, but it keeps
  // its memory until RunDestruction. With a delay it goes on living unmarked until its time has
  // run down.
  if (delay <= 0) {
    object->MarkDestroyed();
  }
  pending_destroy_.push_back({Ref<Object>(object), delay, unscaled});
}

void World::Destroy(Component* component) {
  if (!component || !component->Alive()) return;
  // A component alone: it stops at once and goes at the end of the frame with the object's next clean-up.
  component->SetEnabled(false);
  Guard(component, "Teardown", [&] { component->Teardown(); });
  // The listeners get a reference to the component, so they must be told while it still exists.
  for (auto* listener : listeners_) listener->Removed(*component);
  auto& list = component->object().components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; });
  // The list owns the component, so this erase frees it, and pointers to it held by the caller are
  // invalid afterwards.
  if (it != list.end()) list.erase(it);
}

void World::Keep(Object* root) {
  // Only a root of the current scene can be kept; for a child, or for a root that is kept already,
  // the call does nothing. The object itself does not move in memory, only its ownership does.
  if (!root || root->parent()) return;
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == root; });
  if (it == roots_.end()) return;
  kept_.push_back(std::move(*it));
  roots_.erase(it);
}

namespace {

void CollectTag(Object* object, const std::string& tag, std::vector<Object*>& out, bool first_only) {
  // An inactive or doomed object hides its whole subtree from the search. Otherwise a parent comes
  // before its children. With first_only, the list must come in empty, because the search stops as
  // soon as it holds something.
  if (!object->Alive() || object->PendingDestroy() || !object->ActiveInHierarchy()) return;
  if (object->tag == tag) {
    out.push_back(object);
    if (first_only) return;
  }
  for (auto& child : object->children()) {
    CollectTag(child.get(), tag, out, first_only);
    if (first_only && !out.empty()) return;
  }
}

Object* CollectName(Object* object, const std::string& name) {
  if (!object->Alive() || !object->ActiveInHierarchy()) return nullptr;
  if (object->name == name) return object;
  for (auto& child : object->children())
    if (Object* found = CollectName(child.get(), name)) return found;
  return nullptr;
}

std::size_t CountTree(const Object* object) {
  std::size_t n = 1;
  for (auto& child : object->children()) n += CountTree(child.get());
  return n;
}

}  // namespace

std::vector<Object*> World::Roots() const {
  std::vector<Object*> out;
  // Kept roots come first, so a kept object wins over one of the scene in the searches that return
  // a single match.
  for (auto& r : kept_) out.push_back(r.get());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

Object* World::FindWithTag(const std::string& tag) const {
  std::vector<Object*> out;
  for (Object* root : Roots()) {
    CollectTag(root, tag, out, true);
    if (!out.empty()) return out.front();
  }
  return nullptr;
}

std::vector<Object*> World::FindAllWithTag(const std::string& tag) const {
  std::vector<Object*> out;
  for (Object* root : Roots()) CollectTag(root, tag, out, false);
  return out;
}

Object* World::FindByName(const std::string& name) const {
  for (Object* root : Roots())
    if (Object* found = CollectName(root, name)) return found;
  return nullptr;
}

std::size_t World::ObjectCount() const {
  // Inactive objects count too, as do those marked for destruction but not yet removed.
  std::size_t n = 0;
  for (Object* root : Roots()) n += CountTree(root);
  return n;
}

// Hands ownership of the object to the caller and runs no hook and no listener. The result is
// empty if the object is in none of the lists; children stay attached to what is taken out.
std::unique_ptr<Object> World::Detach(Object* object) {
  auto take = [&](std::vector<std::unique_ptr<Object>>& list) -> std::unique_ptr<Object> {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& o) { return o.get() == object; });
    if (it == list.end()) return nullptr;
    auto owned = std::move(*it);
    list.erase(it);
    return owned;
  };
  std::unique_ptr<Object> owned;
  if (object->parent_) {
    owned = take(object->parent_->children_);
  } else {
    owned = take(roots_);
    if (!owned) owned = take(kept_);
  }
  if (owned) owned->parent_ = nullptr;
  return owned;
}

void World::AdoptRoot(std::unique_ptr<Object> root) {
  root->parent_ = nullptr;
  // The object joins the scene's roots even if it was detached from the kept ones, so it then goes
  // when the scene is unloaded.
  roots_.push_back(std::move(root));
}

// ------------------------------------------------------------------------------------------ activity

void World::ComponentAdded(Component* component) {
  // Filled in before anything else runs, because ReportError takes the class name from it.
  if (!component->info_) component->info_ = registry_.InfoOf(*component);
  for (auto* listener : listeners_) listener->Added(*component);
  // On an inactive object only the listeners hear of the component; its Init waits until
  // ActivityChanged finds it active.
  if (component->object().ActiveInHierarchy() && !component->initialized_) {
    component->initialized_ = true;
    Guard(component, "Init", [&] { component->Init(); });
    to_prepare_.emplace_back(component);
  }
}

void World::ComponentActivityChanged(Component* component) {
  Guard(component, "ActivityChanged", [&] { component->ActivityChanged(); });
  for (auto* listener : listeners_) listener->ActivityChanged(*component);
}

void World::ActivityChanged(Object* object) {
  const bool active = object->ActiveInHierarchy();
  std::vector<Component*> all;
  std::function<void(Object*)> collect = [&](Object* o) {
    for (auto& c : o->components_) all.push_back(c.get());
    // A child that is switched off by itself was inactive before and stays so, whatever happens
    // above it, so its subtree gets no call.
    for (auto& child : o->children_)
      if (child->ActiveSelf()) collect(child.get());
  };
  collect(object);
  for (Component* c : all) {
    if (object->IsTemplate()) continue;
    // This is where components created on an inactive object get their late Init, before they are
    // told of the change. When the object is being switched off, those never initialised stay that
    // way.
    if (active && !c->initialized_) {
      c->initialized_ = true;
      Guard(c, "Init", [&] { c->Init(); });
      to_prepare_.emplace_back(c);
    }
    ComponentActivityChanged(c);
  }
}

void World::CollectActive(Object* object, std::vector<Ref<Component>>& out) {
  // Only the object's own switch is tested, because the walk starts at the roots and never goes
  // below an inactive parent.
  if (!object->ActiveSelf() || object->PendingDestroy()) return;
  for (auto& c : object->components_)
    if (c->enabled_ && c->initialized_) out.emplace_back(c.get());
  for (auto& child : object->children_) CollectActive(child.get(), out);
}

void World::ForEachActive(const std::function<void(Component&)>& f) {
  std::vector<Ref<Component>> list;
  for (auto& r : kept_) CollectActive(r.get(), list);
  for (auto& r : roots_) CollectActive(r.get(), list);
  for (auto& ref : list) {
    Component* c = ref.TryGet();
    // Asked again just before each call, since an earlier call in the same pass may have
    // destroyed, disabled or deactivated this component. What is created during the pass is not in
    // the list and waits for the next one.
    if (!c || !c->enabled_ || !c->object().ActiveInHierarchy() || c->object().PendingDestroy()) continue;
    f(*c);
  }
}

// ------------------------------------------------------------------------------------------ the frame

void World::Frame() {
  // While this is set, LoadScene only notes the name, so no hook can pull the scene away from
  // under the phase that is running.
  in_frame_ = true;
  ++time_.frame_;
  input_->BeginFrame();
  if (services_.web) services_.web->Poll();
  ui_->HandleInput();
  // Prepares come before physics and ticks, so a scene built at the end of one frame is prepared
  // at the start of the next.
  RunPrepares();
  RunPhysics();
  physics_->Flush();
  RunTicks();
  RunRoutines();
  animation_->Update();
  RunLateTicks();
  audio_->Update();
  RunDestruction();
  physics_->Flush();
  in_frame_ = false;
  // Runs after the flag is cleared and the phases are over, when no pass still walks the objects
  // that an unload frees.
  FinishSceneLoad();
}

void World::RunPrepares() {
  // Prepares may create objects whose Prepare must also run before their first frame.
  while (!to_prepare_.empty()) {
    // The queue is emptied before the hooks run, since a Prepare may spawn objects that append to
    // it; the outer loop then takes those as the next batch.
    auto batch = std::move(to_prepare_);
    to_prepare_.clear();
    for (auto& ref : batch) {
      Component* c = ref.TryGet();
      // A component may have been prepared early by PrepareNow or be queued twice; the flag makes
      // the extra entry harmless.
      if (!c || c->prepared_) continue;
      if (!c->object().ActiveInHierarchy() || !c->enabled_) {
        // Prepared when it first becomes active and enabled.
        continue;
      }
      c->prepared_ = true;
      Guard(c, "Prepare", [&] { c->Prepare(); });
    }
  }
}

// Lets a caller have a component prepared ahead of its turn. The result tells whether it can be
// used: true at once if it was prepared before, false if it is not initialised, not active or
// about to be destroyed.
bool World::PrepareNow(Component& component) {
  if (component.prepared_) return true;
  if (!component.initialized_ || !component.ActiveAndEnabled() || component.object().PendingDestroy())
    return false;
  Ref<Component> alive(&component);
  component.prepared_ = true;
  Guard(&component, "Prepare", [&] { component.Prepare(); });
  // Prepare may destroy its own component, so the reference is tested first and the component is
  // only touched if it still exists.
  return alive.Valid() && component.ActiveAndEnabled();
}

void World::RunPhysics() {
  // Physics steps follow scaled time: at a time scale of 0 none run and queued moves wait.
  time_.physics_debt_ += time_.FrameTime();
  int steps = 0;
  // The tolerance lets a debt that rounding left just short of a step still run it; the tiny
  // negative rest is cleared below. A debt of 2.5 steps runs two and carries half a step over.
  // After 8 steps the loop stops and the remaining debt waits for the next frame.
  while (time_.physics_debt_ >= Time::kStep * 0.999f && steps < 8) {
    time_.physics_debt_ -= Time::kStep;
    ++steps;
    ForEachActive([&](Component& c) {
      // A component enabled since the prepare phase gets no physics tick until RunTicks has
      // prepared it.
      if (!c.prepared_) return;
      Guard(&c, "PhysicsTick", [&] { c.PhysicsTick(); });
    });
    physics_->Step();
  }
  if (time_.physics_debt_ < 0) time_.physics_debt_ = 0;
}

void World::RunTicks() {
  ForEachActive([&](Component& c) {
    if (!c.prepared_) {
      // Enabled since the prepare phase: prepare now, before its first Tick.
      c.prepared_ = true;
      Guard(&c, "Prepare", [&] { c.Prepare(); });
    }
    Guard(&c, "Tick", [&] { c.Tick(); });
  });
}

bool World::Busy() {
  // A background load that is ready and waits for the player to go on is not busy.
  if (background_load_ && background_load_->next < background_load_->steps.size()) return true;
  if (!scene_to_load_.empty()) return true;
  bool busy = false;
  ForEachActive([&](Component& c) {
    if (auto* reporter = dynamic_cast<BusyReporter*>(&c); reporter && reporter->IsBusy()) busy = true;
  });
  return busy;
}

void World::StartRoutine(Component* owner, Routine routine) {
  // Held on the heap, so the routine keeps its address when the list grows; RunRoutines relies on
  // that while one is being stepped.
  auto running = std::make_unique<Routine>(std::move(routine));
  try {
    // The first stretch runs inside this call. A routine that finishes or throws there is never
    // added to the list.
    running->Begin();
  } catch (const std::exception& error) {
    ReportError(owner, "routine", error.what());
    return;
  }
  if (running->Done()) return;
  routines_.push_back({Ref<Component>(owner), std::move(running)});
}

void World::RunRoutines() {
  const RoutineClock clock{time_.FrameTime(), time_.UnscaledFrameTime()};
  // Routines started during this phase run from the next frame on.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
    auto& running = routines_[i];
    Component* owner = running.owner.TryGet();
    if (!owner || owner->object().PendingDestroy()) {
      // Finished entries are only emptied here and erased after the loop, so the indices stay
      // valid while it runs.
      running.routine.reset();
      continue;
    }
    // A routine of an inactive object waits (it would be stopped on deactivation by its owner).
    if (!owner->object().ActiveInHierarchy()) continue;
    // A routine may start another one, which can move the list: index it again after the step.
    Routine* routine = running.routine.get();
    try {
      // Step comes before the list is indexed, so a push during the step cannot leave an old
      // reference in use.
      if (!routine->Step(clock)) routines_[i].routine.reset();
    } catch (const std::exception& error) {
      ReportError(owner, "routine", error.what());
      routines_[i].routine.reset();
    }
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& r) { return !r.routine; }),
                  routines_.end());
}

void World::RunLateTicks() {
  ForEachActive([&](Component& c) {
    // Components created during the ticks are not prepared yet; their first late tick comes in the
    // next frame at the earliest.
    if (!c.prepared_) return;
    Guard(&c, "LateTick", [&] { c.LateTick(); });
  });
}

void World::RunDestruction() {
  std::vector<Pending> keep;
  std::vector<Ref<Object>> now;
  for (auto& pending : pending_destroy_) {
    Object* object = pending.object.TryGet();
    if (!object) continue;
    if (!object->PendingDestroy()) {
      // An object destroyed with a delay earlier in this frame already loses this frame's time.
      // Scaled delays stand still while the time scale is 0; unscaled ones run on.
      pending.delay -= pending.unscaled ? time_.UnscaledFrameTime() : time_.FrameTime();
      if (pending.delay > 0) {
        keep.push_back(pending);
        continue;
      }
      object->MarkDestroyed();
    }
    now.emplace_back(object);
  }
  // The list is replaced before any teardown runs, because a Teardown may call Destroy and append
  // to it; replacing it afterwards would lose those requests. They are handled in the next frame.
  pending_destroy_ = std::move(keep);
  for (auto& ref : now) {
    // The same object may be listed twice, or go with an ancestor listed before it.
    if (Object* object = ref.TryGet()) DestroyNow(object);
  }
}

void World::DestroyNow(Object* object) {
  std::vector<Component*> all;
  std::function<void(Object*)> collect = [&](Object* o) {
    for (auto& c : o->components_) all.push_back(c.get());
    for (auto& child : o->children_) collect(child.get());
  };
  collect(object);
  // All teardowns run first, then all listeners, and only then is the subtree freed, so a Teardown
  // can still reach its siblings and children. Components whose Init never ran get no Teardown,
  // though the listeners are told of them too.
  for (Component* c : all) {
    if (c->initialized_) Guard(c, "Teardown", [&] { c->Teardown(); });
  }
  for (Component* c : all)
    for (auto* listener : listeners_) listener->Removed(*c);
  std::unique_ptr<Object> owned = Detach(object);
  owned.reset();  // every reference to it and its components now reads as empty
}

void World::ReportError(const Component* component, const char* hook, const std::string& message) {
  ++error_count_;
  const std::string who = component && component->Alive() ? component->object().name : std::string("?");
  const std::string cls = component && component->info() ? component->info()->name : std::string("?");
  const std::string key = who + "|" + hook + "|" + message;
  // Each combination of object name, hook and message is logged once but counted every time: a
  // Tick failing the same way for 60 frames adds 60 to the count and one line to the log. Objects
  // that share a name, such as clones of one template, share that line.
  if (reported_.insert(key).second) {
    const std::string line = who + " (" + cls + "." + hook + "): " + message;
    errors_.push_back(line);
    Log::Error("{}", line);
  }
}

void World::SetFocus(bool focus) {
  if (focus == focus_) return;
  focus_ = focus;
  // Held input is let go before the hooks run, so an AppFocus hook already sees it released.
  if (!focus) input_->ReleaseAll();
  ForEachActive([&](Component& c) { Guard(&c, "AppFocus", [&] { c.AppFocus(focus); }); });
}

void World::Quit() {
  ForEachActive([&](Component& c) { Guard(&c, "AppQuit", [&] { c.AppQuit(); }); });
}

// ------------------------------------------------------------------------------------------ scenes

void World::LoadScene(const std::string& name) {
  // A later request in the same frame replaces an earlier one. Outside a frame the change happens
  // before this call returns.
  scene_to_load_ = name;
  if (!in_frame_) FinishSceneLoad();
}

std::shared_ptr<SceneLoad> World::LoadSceneInBackground(const std::string& name) {
  auto load = std::make_shared<SceneLoad>();
  load->scene = name;
  const SceneData* scene = content_.FindScene(name);
  if (!scene) {
    ReportError(nullptr, "LoadSceneInBackground", "unknown scene \"" + name + "\"");
    // The handle comes back as done so that a caller waiting on it does not wait forever; a load
    // already under way is left alone.
    load->done_ = true;
    return load;
  }
  // One step per template the scene may spawn that is not built yet, and one per picture the scene shows
  // (directly or in a video clip) that is not on the renderer yet: the progress is the share of them done.
  for (const auto& [template_name, source] : content_.templates()) {
    if (source->built()) continue;
    const Template* t = source.get();
    // Asking for the prototype is what builds it, so a later Spawn finds it ready. This covers all
    // unbuilt templates of the content, whether or not the scene's data names them.
    load->steps.push_back([this, t] { t->Prototype(*this); });
  }
  // A set, so a picture used by several layers or objects costs one step.
  std::set<const Picture*> pictures;
  std::function<void(const Data&)> walk = [&](const Data& data) {
    if (data.is_string()) {
      const std::string& name = data.get_ref<const std::string&>();
      // The data does not say which strings name assets, so each one is tried: first as a clip,
      // then, if it has a slash that is not at the front, as a picture. Empty and very long
      // strings are passed over.
      if (name.empty() || name.size() > 200) return;
      if (const auto* clip = content_.Find<VideoClip>(name)) {
        for (const auto& layer : clip->layers)
          if (layer.image) pictures.insert(layer.image.TryGet());
      } else if (name.find('/') != std::string::npos && name.front() != '/') {
        if (const auto* picture = content_.Find<Picture>(name)) pictures.insert(picture);
      }
    } else if (data.is_structured()) {
      for (const auto& item : data) walk(item);
    }
  };
  walk(scene->data);
  for (const Picture* picture : pictures)
    load->steps.push_back([this, picture] { picture->GetTexture(services_.renderer); });
  // Only one load runs in the background. Starting another drops the earlier one, whose handle
  // then makes no more progress.
  background_load_ = load;
  return load;
}

void World::FinishSceneLoad() {
  if (background_load_) {
    auto& load = *background_load_;
    // Two steps a frame: the progress bar moves, frames keep their pace, and a script replays the same.
    for (int i = 0; i < 2 && load.next < load.steps.size(); ++i) load.steps[load.next++]();
    const float share =
        load.steps.empty() ? 1.0f : static_cast<float>(load.next) / static_cast<float>(load.steps.size());
    // Preparation fills only the first nine tenths; the last one comes when the scene may start.
    // With 8 steps, two frames do 4 of them and show 0.45.
    load.progress_ = 0.9f * share;
    if (load.next >= load.steps.size() && load.allow_activation) {
      // Copied out before the reset, which may free the load that the reference points to.
      const std::string name = load.scene;
      load.progress_ = 1.0f;
      load.done_ = true;
      background_load_.reset();
      scene_to_load_ = name;
    }
  }
  if (scene_to_load_.empty()) return;
  const std::string name = std::move(scene_to_load_);
  // Cleared before the name is looked up, so an unknown scene is reported once and not again on
  // every frame.
  scene_to_load_.clear();
  if (!content_.FindScene(name)) {
    // Content names a scene that does not exist: the game stays where it is.
    ReportError(nullptr, "LoadScene", "unknown scene \"" + name + "\"");
    return;
  }
  background_load_.reset();  // a load still waiting for its key ends with the scene it was started in
  UnloadScene();
  BuildScene(name);
}

void World::UnloadScene() {
  // Teardown runs with every object still present; it may spawn, and what it spawns goes too.
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [&](auto& r) {
                                   Component* owner = r.owner.TryGet();
                                   if (!owner) return true;
                                   Object* root = owner->object().Root();
                                   // A routine survives the change of scene only if its owner sits
                                   // under a kept root; those with no living owner go as well.
                                   return std::none_of(kept_.begin(), kept_.end(),
                                                       [&](auto& kept) { return kept.get() == root; });
                                 }),
                  routines_.end());
  for (int round = 0; round < 4 && !roots_.empty(); ++round) {
    // With the old roots moved aside, whatever a Teardown spawns lands in the emptied list and is
    // taken by the next round. The rounds are limited, so teardowns that keep spawning cannot hold
    // the loop; what is left after the fourth is dropped without a Teardown.
    auto old = std::move(roots_);
    roots_.clear();
    std::vector<Component*> all;
    std::function<void(Object*)> collect = [&](Object* o) {
      for (auto& c : o->components_) all.push_back(c.get());
      for (auto& child : o->children_) collect(child.get());
    };
    for (auto& root : old) {
      root->MarkDestroyed();
      collect(root.get());
    }
    for (Component* c : all)
      if (c->initialized_) Guard(c, "Teardown", [&] { c->Teardown(); });
    for (Component* c : all)
      for (auto* listener : listeners_) listener->Removed(*c);
    old.clear();
  }
  roots_.clear();
  // Only entries whose object has gone are dropped: delayed destructions of kept objects still run
  // in the next scene.
  pending_destroy_.erase(std::remove_if(pending_destroy_.begin(), pending_destroy_.end(),
                                        [](auto& p) { return !p.object.Valid(); }),
                         pending_destroy_.end());
  to_prepare_.erase(
      std::remove_if(to_prepare_.begin(), to_prepare_.end(), [](auto& r) { return !r.Valid(); }),
      to_prepare_.end());
}

void World::BuildScene(const std::string& name) {
  const SceneData* scene = content_.FindScene(name);
  if (!scene) return;  // checked by the caller
  scene_name_ = name;
  Log::Info("scene {}", name);
  // A pause or slow motion set in the old scene does not carry over, and neither do physics steps
  // still owed.
  time_.SetScale(1.0f);
  time_.physics_debt_ = 0;
  SceneBuilder builder(*this, scene->file);
  auto roots = builder.BuildScene(scene->data);
  std::vector<Object*> raw;
  for (auto& root : roots) {
    root->AttachTo(this, false);
    raw.push_back(root.get());
    // All roots are in place before the first Init, so an Init can find any active object of the
    // scene by name or tag.
    roots_.push_back(std::move(root));
  }
  // All Inits of the scene in authored order, then (next frame) all Prepares in the same order.
  std::vector<Component*> fresh;
  std::function<void(Object*)> collect = [&](Object* o) {
    for (auto& c : o->components_) fresh.push_back(c.get());
    for (auto& child : o->children_) collect(child.get());
  };
  for (Object* root : raw) collect(root);
  for (Component* c : fresh)
    for (auto* listener : listeners_) listener->Added(*c);
  for (Component* c : fresh) {
    // Components on inactive objects are left uninitialised here; ActivityChanged gives them their
    // Init when they are switched on.
    if (!c->Alive() || !c->object().ActiveInHierarchy()) continue;
    c->initialized_ = true;
    Guard(c, "Init", [&] { c->Init(); });
    to_prepare_.emplace_back(c);
  }
}

}  // namespace engine

namespace engine {

Camera* World::MainCamera() const {
  Camera* first = nullptr;
  for (Object* root : Roots()) {
    std::function<Camera*(Object*)> find = [&](Object* o) -> Camera* {
      if (!o->ActiveInHierarchy()) return nullptr;
      if (auto* c = o->Get<Camera>(); c && c->enabled()) {
        // An enabled camera on an active object tagged MainCamera ends the search. Others are only
        // remembered, and the first of them is used if no tagged one turns up, so an untagged
        // camera that comes earlier does not win.
        if (o->tag == "MainCamera") return c;
        if (!first) first = c;
      }
      for (auto& child : o->children())
        if (Camera* found = find(child.get())) return found;
      return nullptr;
    };
    if (Camera* tagged = find(root)) return tagged;
  }
  return first;
}

void World::Draw() {
  Renderer* renderer = services_.renderer;
  // Without a renderer nothing is drawn, while Frame can still run.
  if (!renderer) return;
  Camera* camera = MainCamera();
  renderer->Clear(camera ? camera->background : Color{0, 0, 0, 1});
  // The camera may be null here; the screen is then cleared to black, and each drawable has to
  // cope with its absence.
  DrawContext context{*renderer, draw_list_, camera, renderer->OutputSize()};
  ForEachActive([&](Component& c) {
    // Being initialised and enabled is enough to be drawn, so a scene built at the end of a frame
    // can appear before its Prepares have run. Drawables add to the shared list, which goes to the
    // renderer in one go after the pass.
    if (auto* drawable = dynamic_cast<Drawable*>(&c)) Guard(&c, "Draw", [&] { drawable->Draw(context); });
  });
  draw_list_.Submit(*renderer);
  renderer->Present();
}

}  // namespace engine
