/*
 * Reads animation sets from data tables and plays them on objects. AnimationSet::Read builds
 * clips, states and transitions that refer to each other by index, and BindAll ties a set's
 * targets and events to one object's components, saving the authored values. In an update an
 * Animator takes at most one transition, advances its time in 60ths of a second, fires the events
 * it passed, writes tracks and pose, then calls the tick hooks. Handlers may change or destroy the
 * animator midway, so serial_, generation_ and the Life token are checked after them.
 * AnimationSystem drives the animators in the world.
 */
#include "engine/animation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/content.h"
#include "engine/registry.h"
#include "engine/sprite_renderer.h"

namespace engine {

namespace animation_detail {

/// A target of the set, found on the animator's object, with its authored value.
struct Binding {
  // Stays false when the target was not found or a key does not fit it. Apply and Restore skip
  // such a binding, so the rest of the set still plays.
  bool ok = false;
  TrackKind kind = TrackKind::Field;
  Ref<Object> object;
  Ref<Component> component;
  const TypeOps* ops = nullptr;
  // Points into the component's own storage, so it may be used only while `component` still
  // resolves.
  void* address = nullptr;
  Data authored;               ///< a field's authored value
  bool authored_flag = false;  ///< an object's active state or a component's enabled flag
  Transform authored_transform;
  Asset<FigureRig> authored_figure;  ///< the renderer's own figure, while the set shows its own
  // Tells Unbind to put authored_figure back. A separate flag is needed because the authored
  // figure may itself be empty.
  bool swapped_figure = false;
};

/// An event of a clip, found on the animator's object.
struct EventBinding {
  Ref<Component> component;
  const HandlerInfo* handler = nullptr;
  // The handler is called on this pointer, which ClassInfo::self derives from the component. The
  // two addresses can differ when a class has several bases, so do not pass the Component pointer
  // instead.
  void* self = nullptr;
};

}  // namespace animation_detail

using animation_detail::Binding;
using animation_detail::EventBinding;

namespace {

enum HookKind { kEnter, kTick, kExit };

const Data* Member(const Data& table, const char* key) {
  // A missing key, an explicit null and a value that is not a table all give null, so callers test
  // one pointer. The result points into `table` and lasts no longer than it does.
  if (!table.is_object()) return nullptr;
  auto it = table.find(key);
  return it == table.end() || it->is_null() ? nullptr : &*it;
}

void CheckKeys(const Data& table, std::initializer_list<const char*> known, ReadContext& context) {
  // The readers count on Fail not returning: ReadClip, for one, dereferences `frames` straight
  // after the check that fails when it is missing.
  if (!table.is_object()) context.Fail("expected a table, got " + detail::DataTypeName(table));
  for (auto it = table.begin(); it != table.end(); ++it)
    if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
      context.Fail("unknown key \"" + it.key() + "\"");
}

std::string ReadString(const Data& data, ReadContext& context) {
  std::string out;
  // Uses the same typed reader as component fields do, so a value of the wrong type is handled
  // here as it would be for a field.
  OpsFor<std::string>().Read(&out, data, context);
  return out;
}

float ReadFloat(const Data& data, ReadContext& context) {
  float out = 0;
  OpsFor<float>().Read(&out, data, context);
  return out;
}

int ReadInt(const Data& data, ReadContext& context) {
  int out = 0;
  OpsFor<int>().Read(&out, data, context);
  return out;
}

std::string Trim(const std::string& text) {
  // The casts to unsigned char below matter: std::isspace is undefined for negative values, which
  // a plain char can hold in non-ASCII text.
  std::size_t first = 0, last = text.size();
  while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
  return text.substr(first, last - first);
}

/// The entries of a table keyed by frame. Lua's { [0] = a, [6] = b } arrives as a table with the keys
/// "0" and "6"; { [1] = a, [2] = b } (or a plain list) as a list whose first entry is frame 1.
std::vector<std::pair<float, const Data*>> FrameEntries(const Data& data, int frames, ReadContext& context) {
  std::vector<std::pair<float, const Data*>> out;
  if (data.is_array()) {
    for (std::size_t i = 0; i < data.size(); ++i) out.emplace_back(static_cast<float>(i + 1), &data[i]);
  } else if (data.is_object()) {
    for (auto it = data.begin(); it != data.end(); ++it) {
      const std::string& key = it.key();
      // Six digits at most keeps the key within std::stoi's range, and 999999 is still exact as a
      // float. Signs, spaces and decimals are refused.
      if (key.empty() || key.size() > 6 || !std::all_of(key.begin(), key.end(), ::isdigit))
        context.Fail("keys here are frame numbers, such as [6]; got \"" + key + "\"");
      out.emplace_back(static_cast<float>(std::stoi(key)), &it.value());
    }
  } else {
    context.Fail("expected a table of values by frame, such as { [0] = ..., [6] = ... }");
  }
  // A key may sit on the clip's end itself: in a clip of 30 frames, 30 is accepted and 31 is not.
  for (const auto& [frame, value] : out)
    if (frame > static_cast<float>(frames))
      context.Fail("frame " + std::to_string(static_cast<int>(frame)) + " lies past the clip's end (" +
                   std::to_string(frames) + " frames)");
  // Table keys can arrive in text order, where "10" comes before "6". Locate and SamplePose need
  // rising frames. The stable sort keeps entries for the same frame, such as "6" and "06", in the
  // order they came.
  std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.first < b.first; });
  return out;
}

/// Finds the keys around a frame: the value is keys[i0] eased toward keys[i1] by u.
struct KeySpan {
  std::size_t i0 = 0, i1 = 0;
  float u = 0;
};

KeySpan Locate(const std::vector<TrackKey>& keys, float frame) {
  KeySpan span;
  // At or before the first key the default span (0, 0, 0) holds that key. It is also the answer
  // for an empty list, whose entries must not then be indexed; ReadClip refuses tracks without
  // keys.
  if (keys.empty() || frame <= keys.front().frame) return span;
  if (frame >= keys.back().frame) {
    span.i0 = span.i1 = keys.size() - 1;
    return span;
  }
  // Finds the first key after the frame. With keys at 0, 6 and 12, frame 9 gives the keys 6 and 12
  // with u = 0.5, while frame 6 gives the same pair with u = 0. The two returns above ensure that
  // a key exists on both sides.
  const auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                     [](float f, const TrackKey& key) { return f < key.frame; });
  span.i1 = static_cast<std::size_t>(next - keys.begin());
  span.i0 = span.i1 - 1;
  const float width = keys[span.i1].frame - keys[span.i0].frame;
  span.u = width > 0 ? (frame - keys[span.i0].frame) / width : 0.0f;
  return span;
}

// A value that is not a number counts as 0 here; ReadClip has already refused such transform keys
// through ValidVectorKey.
float Number(const Data& data) { return data.is_number() ? data.get<float>() : 0.0f; }

/// A transform key: a number, or a list of two or three numbers. Parts not given keep `base`.
Vec3 VectorKey(const Data& data, Vec3 base, bool number_is_uniform) {
  // A lone number means x and y together for a scale, and z alone otherwise. Over a base of (1, 1,
  // 1), the scale key 2 gives (2, 2, 1), and over a rotation of (0, 0, 0) the key 90 gives (0, 0,
  // 90).
  if (data.is_number()) {
    const float v = data.get<float>();
    if (number_is_uniform) return {v, v, base.z};
    return {base.x, base.y, v};
  }
  Vec3 out = base;
  if (data.is_array()) {
    if (data.size() > 0) out.x = Number(data[0]);
    if (data.size() > 1) out.y = Number(data[1]);
    if (data.size() > 2) out.z = Number(data[2]);
  }
  return out;
}

Vec3 LerpVector(Vec3 a, Vec3 b, float u) {
  return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, a.z + (b.z - a.z) * u};
}

bool ValidVectorKey(const Data& data) {
  if (data.is_number()) return true;
  if (!data.is_array() || data.size() < 1 || data.size() > 3) return false;
  return std::all_of(data.begin(), data.end(), [](const Data& v) { return v.is_number(); });
}

/// Eases a field of a kind that blends (float, colour, vectors); false for kinds that jump.
bool BlendField(const TypeOps& ops, void* address, const Data& a, const Data& b, float u,
                ReadContext& context) {
  // The schema's type name decides the cast below, so it must stay in step with the C++ type
  // behind `address`. A false result leaves the field untouched, and Apply then writes the earlier
  // key whole.
  const std::string kind = ops.Name();
  if (kind == "float") {
    ops.Blend(address, a, b, u, context);
    return true;
  }
  if (kind == "color") {
    // Both keys are read into locals and the field gets just the eased result, so the outcome does
    // not depend on what the field held before.
    Color x, y;
    ops.Read(&x, a, context);
    ops.Read(&y, b, context);
    *static_cast<Color*>(address) = {x.r + (y.r - x.r) * u, x.g + (y.g - x.g) * u, x.b + (y.b - x.b) * u,
                                     x.a + (y.a - x.a) * u};
    return true;
  }
  if (kind == "vec2") {
    Vec2 x, y;
    ops.Read(&x, a, context);
    ops.Read(&y, b, context);
    *static_cast<Vec2*>(address) = {x.x + (y.x - x.x) * u, x.y + (y.y - x.y) * u};
    return true;
  }
  if (kind == "vec3") {
    Vec3 x, y;
    ops.Read(&x, a, context);
    ops.Read(&y, b, context);
    *static_cast<Vec3*>(address) = LerpVector(x, y, u);
    return true;
  }
  return false;
}

/// Resolves assets and records through the content, for values that clips write.
class ContentResolver : public Resolver {
 public:
  explicit ContentResolver(Content* content) : content_(content) {}
  // Object names do not resolve for clip values. BindAll refuses tracks on reference fields, so no
  // key should need this lookup.
  Object* FindObject(const std::string&) override { return nullptr; }
  const void* FindAsset(std::type_index kind, const std::string& name) override {
    return content_ ? content_->FindAsset(kind, name) : nullptr;
  }
  void* FindRecord(std::type_index kind, const std::string& name) override {
    return content_ ? content_->FindRecord(kind, name) : nullptr;
  }

 private:
  Content* content_;
};

/// Finds every target and event of a set on an object. Problems are collected, not thrown: what is
/// found still plays.
void BindAll(const AnimationSet& set, Object& object, ReadContext& writer, std::vector<Binding>& bindings,
             std::vector<std::vector<EventBinding>>& events, std::vector<std::string>& problems) {
  // Bindings run parallel to set.targets(), so the index stored in a track or a state's `keyed`
  // list finds its binding directly.
  bindings.assign(set.targets().size(), {});
  for (std::size_t t = 0; t < set.targets().size(); ++t) {
    const AnimationTarget& target = set.targets()[t];
    Binding& b = bindings[t];
    b.kind = target.kind;
    // Poses go to the renderer on the animator's own object; the target's path plays no part.
    if (target.kind == TrackKind::Pose) {
      auto* renderer = object.Get<SpriteRenderer>();
      if (!renderer) {
        problems.push_back("\"" + object.name + "\" has no sprite renderer to show the set's poses");
      } else {
        b.ok = true;
        b.component = Ref<Component>(renderer);
      }
      continue;
    }
    Object* at = object.Find(target.path);
    if (!at) {
      problems.push_back("no object \"" + target.path + "\" below \"" + object.name + "\" (" +
                         target.Describe() + ")");
      continue;
    }
    b.object = Ref<Object>(at);
    // The authored values are captured here, before a clip has written anything, because Restore
    // puts back exactly these. Binding while a clip's values were still on the object would record
    // those as authored.
    switch (target.kind) {
      case TrackKind::Active:
        b.authored_flag = at->ActiveSelf();
        b.ok = true;
        break;
      case TrackKind::Position:
      case TrackKind::Rotation:
      case TrackKind::Scale:
        b.authored_transform = at->transform;
        b.ok = true;
        break;
      case TrackKind::Enabled:
      case TrackKind::Field: {
        Component* found = nullptr;
        // Takes the first living component whose class is, or derives from, the named one. With
        // two matches the order of the components decides.
        for (const auto& c : at->components())
          if (c->Alive() && c->info() && c->info()->IsA(target.cls)) {
            found = c.get();
            break;
          }
        if (!found) {
          problems.push_back("\"" + at->name + "\" has no " + target.cls + " (" + target.Describe() + ")");
          break;
        }
        b.component = Ref<Component>(found);
        // The reader cannot catch this case, since whether the named class is an animator is known
        // only once the object is at hand.
        if (target.kind == TrackKind::Enabled && at == &object && dynamic_cast<Animator*>(found)) {
          problems.push_back("a clip cannot switch its own animator (" + target.Describe() + ")");
          break;
        }
        if (target.kind == TrackKind::Enabled) {
          b.authored_flag = found->enabled();
          b.ok = true;
          break;
        }
        const ClassInfo* info = found->info();
        const FieldInfo* field = info->FindField(target.field);
        if (!field) {
          problems.push_back(target.cls + " has no field \"" + target.field + "\"");
          break;
        }
        if (field->ops->Name() == "reference") {
          problems.push_back("a clip cannot key the reference " + target.cls + "." + target.field);
          break;
        }
        b.ops = field->ops;
        b.address = field->address(info->self(found));
        // Kept as Data, the form that keys have, so Restore can write it back through the same
        // Read that Apply uses.
        b.authored = b.ops->Write(b.address);
        b.ok = true;
        break;
      }
      case TrackKind::Pose:
        break;
    }
  }
  // Every value a field track writes must fit the field: try each, then put the authored value back.
  for (const Clip& clip : set.clips())
    for (const Track& track : clip.tracks) {
      Binding& b = bindings[static_cast<std::size_t>(track.target)];
      if (!b.ok || b.kind != TrackKind::Field) continue;
      for (const TrackKey& key : track.keys) {
        try {
          // A trial write into the live field: Read checks the value as it converts it, so a key
          // that does not fit throws here, once, instead of in the middle of playback.
          b.ops->Read(b.address, key.value, writer);
        } catch (const std::exception& error) {
          problems.push_back("clip \"" + clip.name + "\", " +
                             set.targets()[static_cast<std::size_t>(track.target)].Describe() + " at frame " +
                             std::to_string(static_cast<int>(key.frame)) + ": " + error.what());
          // Targets are shared between clips, so one bad key turns the field off for each clip
          // that keys it, not just for this one.
          b.ok = false;
          break;
        }
      }
      // Needed after a failed key as well, since the keys before it have already been written to
      // the field.
      try {
        b.ops->Read(b.address, b.authored, writer);
      } catch (const std::exception&) {
      }
    }
  // Indexed by clip and then by event, in the same order as the set. FireEvents uses one index for
  // both the event and its binding.
  events.assign(set.clips().size(), {});
  for (std::size_t c = 0; c < set.clips().size(); ++c) {
    const Clip& clip = set.clips()[c];
    events[c].resize(clip.events.size());
    for (std::size_t e = 0; e < clip.events.size(); ++e) {
      const EventKey& event = clip.events[e];
      // "button1.down" asks for the handler `down` on a component of class button1. Plain "down"
      // goes to the first component that has such a handler, whatever its class.
      const auto dot = event.handler.rfind('.');
      const std::string cls = dot == std::string::npos ? "" : event.handler.substr(0, dot);
      const std::string method = dot == std::string::npos ? event.handler : event.handler.substr(dot + 1);
      EventBinding& b = events[c][e];
      for (const auto& component : object.components()) {
        const ClassInfo* info = component->info();
        if (!component->Alive() || !info || (!cls.empty() && !info->IsA(cls))) continue;
        if (const HandlerInfo* handler = info->FindHandler(method)) {
          b.component = Ref<Component>(component.get());
          b.handler = handler;
          b.self = info->self(component.get());
          break;
        }
      }
      if (!b.handler) {
        problems.push_back("clip \"" + clip.name + "\" calls \"" + event.handler +
                           "\", which no component of \"" + object.name + "\" has");
      } else if (!b.handler->argument.empty() && event.argument.is_null()) {
        problems.push_back("clip \"" + clip.name + "\" calls \"" + event.handler + "\" without its " +
                           b.handler->argument + " argument");
        // A binding without a handler is skipped by FireEvents, so a handler that needs an
        // argument is not called with none.
        b.handler = nullptr;
      }
    }
  }
}

}  // namespace

// ------------------------------------------------------------------------------------------ the set

std::string AnimationTarget::Describe() const {
  // A path of "hand" with a position track reads "hand: position"; an empty path adds no prefix.
  std::string where = path.empty() ? "" : path + ": ";
  switch (kind) {
    case TrackKind::Active:
      return where + "active";
    case TrackKind::Enabled:
      return where + cls + ".enabled";
    case TrackKind::Field:
      return where + cls + "." + field;
    case TrackKind::Position:
      return where + "position";
    case TrackKind::Rotation:
      return where + "rotation";
    case TrackKind::Scale:
      return where + "scale";
    case TrackKind::Pose:
      return "pose";
  }
  return where;
}

std::optional<Pose> Clip::SamplePose(float frame) const {
  if (poses.empty()) return std::nullopt;
  // Outside the keyed range the nearest pose is held, which also covers a clip with a single pose.
  if (frame <= poses.front().frame) return poses.front().pose;
  if (frame >= poses.back().frame) return poses.back().pose;
  // The returns above leave a frame strictly between the first and last keys, so i + 1 exists.
  // Keys at or before the frame are stepped over, which keeps the divisor below positive even if
  // two keys share a frame.
  std::size_t i = 0;
  while (i + 1 < poses.size() && poses[i + 1].frame <= frame) ++i;
  const PoseKey& a = poses[i];
  const PoseKey& b = poses[i + 1];
  float u = (frame - a.frame) / (b.frame - a.frame);
  // Smoothstep slows the motion near both keys: u = 0.25 becomes 0.156, 0.5 stays 0.5, and 0 and 1
  // are unchanged.
  if (smooth) u = u * u * (3.0f - 2.0f * u);
  return Pose::Blend(a.pose, b.pose, u);
}

int AnimationSet::FindParameter(const std::string& parameter) const {
  // Parameters have an index map because the animator looks them up by name on its setters and
  // getters; -1 means unknown.
  auto it = parameter_index_.find(parameter);
  return it == parameter_index_.end() ? -1 : it->second;
}

int AnimationSet::FindState(const std::string& state) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == state) return static_cast<int>(i);
  return -1;
}

int AnimationSet::FindClip(const std::string& clip) const {
  for (std::size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == clip) return static_cast<int>(i);
  return -1;
}

const Clip* AnimationSet::ClipOf(int state) const {
  // Null covers both an index out of range and a state without a clip. The pointer goes into
  // clips_, which ReadState can still grow, so hold one only once the set has been read.
  if (state < 0 || state >= static_cast<int>(states_.size())) return nullptr;
  const int clip = states_[static_cast<std::size_t>(state)].clip;
  return clip < 0 ? nullptr : &clips_[static_cast<std::size_t>(clip)];
}

int AnimationSet::AddTarget(const AnimationTarget& target) {
  // Equal targets share one index across clips. Leave depends on this: it compares indices to tell
  // whether the next state keys the same thing.
  for (std::size_t i = 0; i < targets_.size(); ++i)
    if (targets_[i] == target) return static_cast<int>(i);
  targets_.push_back(target);
  return static_cast<int>(targets_.size() - 1);
}

std::unique_ptr<AnimationSet> AnimationSet::Read(const std::string& name, const Data& data,
                                                 ReadContext& context, Registry* registry) {
  auto set = std::make_unique<AnimationSet>();
  set->name_ = name;
  set->file_ = context.file();
  CheckKeys(data, {"figure", "start", "parameters", "poses", "clips", "states", "transitions"}, context);
  // The sections are read in the order they depend on each other, not as written: poses need the
  // figure, states need parameters and clips, and `start` and the transitions need the states.
  // Moving a section up makes its lookups by name fail.
  if (const Data* figure = Member(data, "figure")) {
    ReadContext::Scope scope(context, "figure");
    const std::string figure_name = ReadString(*figure, context);
    const void* found =
        context.resolver() ? context.resolver()->FindAsset(typeid(FigureRig), figure_name) : nullptr;
    if (!found) context.Fail("unknown figure \"" + figure_name + "\"");
    set->figure_ = static_cast<const FigureRig*>(found);
  }
  if (const Data* poses = Member(data, "poses")) {
    ReadContext::Scope scope(context, "poses");
    // A pose is read by the figure it belongs to, so without one there is nothing to interpret its
    // values.
    if (!set->figure_) context.Fail("poses need the set's figure: figure = \"name\"");
    if (!poses->is_object()) context.Fail("poses is a table of poses by name");
    for (auto it = poses->begin(); it != poses->end(); ++it) {
      ReadContext::Scope pose_scope(context, it.key());
      set->poses_.emplace_back(it.key(), set->figure_->ReadPose(it.value(), context));
    }
  }
  if (const Data* parameters = Member(data, "parameters")) {
    ReadContext::Scope scope(context, "parameters");
    set->ReadParameters(*parameters, context);
  }
  if (const Data* clips = Member(data, "clips")) {
    ReadContext::Scope scope(context, "clips");
    if (!clips->is_object()) context.Fail("clips is a table of clips by name");
    for (auto it = clips->begin(); it != clips->end(); ++it) {
      ReadContext::Scope clip_scope(context, it.key());
      Clip clip;
      clip.name = it.key();
      set->ReadClip(clip, it.value(), context);
      set->clips_.push_back(std::move(clip));
    }
  }
  const Data* states = Member(data, "states");
  {
    ReadContext::Scope scope(context, "states");
    if (!states || !states->is_object() || states->empty()) context.Fail("a set needs states, by name");
    for (auto it = states->begin(); it != states->end(); ++it) {
      ReadContext::Scope state_scope(context, it.key());
      set->ReadState(it.key(), it.value(), context, registry);
    }
  }
  if (const Data* start = Member(data, "start")) {
    ReadContext::Scope scope(context, "start");
    const std::string state = ReadString(*start, context);
    set->start_ = set->FindState(state);
    if (set->start_ < 0) context.Fail("no state \"" + state + "\"");
  } else if (set->states_.size() > 1) {
    context.Fail("name the state the set starts in: start = \"...\"");
  }
  // Runs after the states, because a state that holds its own clip has added it to clips_ by now
  // and its events must be noted too.
  if (registry)
    for (const Clip& clip : set->clips_)
      for (const EventKey& event : clip.events) registry->NoteHandlerUsed(event.handler);
  if (const Data* transitions = Member(data, "transitions")) {
    ReadContext::Scope scope(context, "transitions");
    if (!transitions->is_array()) context.Fail("transitions is a list");
    for (std::size_t i = 0; i < transitions->size(); ++i) {
      ReadContext::Scope item(context, "[" + std::to_string(i + 1) + "]");
      set->ReadTransition((*transitions)[i], context);
    }
  }
  return set;
}

void AnimationSet::ReadParameters(const Data& data, ReadContext& context) {
  if (!data.is_object()) context.Fail("parameters is a table of kinds by name, such as { Attack = \"int\" }");
  for (auto it = data.begin(); it != data.end(); ++it) {
    ReadContext::Scope scope(context, it.key());
    AnimationParameter parameter;
    parameter.name = it.key();
    const Data* kind = &it.value();
    const Data* value = nullptr;
    // A parameter is written either as a kind alone, "float", or as a pair with its default, {
    // "float", 1 }.
    if (kind->is_array()) {
      if (kind->size() != 2) context.Fail("expected a kind and a default, such as { \"float\", 1 }");
      value = &(*kind)[1];
      kind = &(*kind)[0];
    }
    const std::string kind_name = ReadString(*kind, context);
    if (kind_name == "bool") {
      parameter.kind = ParameterKind::Bool;
      if (value) {
        bool on = false;
        OpsFor<bool>().Read(&on, *value, context);
        // Defaults of the different kinds share one float, so a bool is kept as 1 or 0.
        parameter.default_value = on ? 1.0f : 0.0f;
      }
    } else if (kind_name == "int") {
      parameter.kind = ParameterKind::Int;
      if (value) parameter.default_value = static_cast<float>(ReadInt(*value, context));
    } else if (kind_name == "float") {
      parameter.kind = ParameterKind::Float;
      if (value) parameter.default_value = ReadFloat(*value, context);
    } else if (kind_name == "trigger") {
      parameter.kind = ParameterKind::Trigger;
      // A trigger starts unset: Bind gives it 0 whatever default_value holds.
      if (value) context.Fail("a trigger has no default");
    } else {
      context.Fail("a parameter is \"bool\", \"int\", \"float\" or \"trigger\"; got \"" + kind_name + "\"");
    }
    // The size before the push is the index the new entry is about to get, so these two lines must
    // keep their order.
    parameter_index_[parameter.name] = static_cast<int>(parameters_.size());
    parameters_.push_back(parameter);
  }
}

Pose AnimationSet::ReadPoseKey(const Data& data, ReadContext& context) const {
  if (!figure_) context.Fail("poses need the set's figure: figure = \"name\"");
  if (data.is_string()) {
    const std::string pose = data.get<std::string>();
    // The set's own poses are searched before the figure's, so a pose in the set hides one of the
    // same name in the figure.
    for (const auto& [pose_name, value] : poses_)
      if (pose_name == pose) return value;
    if (const Pose* found = figure_->FindPose(pose)) return *found;
    context.Fail("no pose \"" + pose + "\" in the set or in figure \"" + figure_->name() + "\"");
  }
  return figure_->ReadPose(data, context);
}

void AnimationSet::ReadClip(Clip& clip, const Data& data, ReadContext& context) {
  if (!data.is_object()) context.Fail("a clip is a table");
  const Data* frames = Member(data, "frames");
  if (!frames) context.Fail("a clip needs its length: frames = n (at 60 a second)");
  {
    ReadContext::Scope scope(context, "frames");
    clip.frames = ReadInt(*frames, context);
    // Later code divides by the clip's length and takes remainders by it, so zero must not get
    // through.
    if (clip.frames < 1) context.Fail("a clip is at least one frame long");
  }
  if (const Data* ease = Member(data, "ease")) {
    ReadContext::Scope scope(context, "ease");
    const std::string how = ReadString(*ease, context);
    if (how != "smooth" && how != "linear") context.Fail("ease is \"smooth\" or \"linear\"");
    clip.smooth = how == "smooth";
  }
  if (const Data* poses = Member(data, "poses")) {
    ReadContext::Scope scope(context, "poses");
    for (const auto& [frame, value] : FrameEntries(*poses, clip.frames, context)) {
      ReadContext::Scope key(context, "[" + std::to_string(static_cast<int>(frame)) + "]");
      clip.poses.push_back({frame, ReadPoseKey(*value, context)});
    }
  }
  if (const Data* events = Member(data, "events")) {
    ReadContext::Scope scope(context, "events");
    for (const auto& entry : FrameEntries(*events, clip.frames, context)) {
      const float frame = entry.first;
      const Data* value = entry.second;
      ReadContext::Scope key(context, "[" + std::to_string(static_cast<int>(frame)) + "]");
      auto one = [&](const Data& event) {
        EventKey made;
        made.frame = frame;
        // A bare string calls a handler without an argument, and { "down", "u" } calls `down` with
        // "u". The argument's type is not known here; BindAll checks only that one is present
        // where the handler needs it.
        if (event.is_string()) {
          made.handler = event.get<std::string>();
        } else if (event.is_array() && !event.empty() && event.size() <= 2 && event[0].is_string()) {
          made.handler = event[0].get<std::string>();
          if (event.size() == 2) made.argument = event[1];
        } else {
          context.Fail("an event is \"Handler\" or { \"Handler\", argument }");
        }
        if (made.handler.empty()) context.Fail("an event needs a handler name");
        clip.events.push_back(std::move(made));
      };
      // A list whose first item is itself a list holds several events; otherwise the whole value
      // is one event. To put two plain handlers on a frame, write { { "a" }, { "b" } }, because {
      // "a", "b" } means handler a with the argument "b".
      if (value->is_array() && !value->empty() && value->at(0).is_array()) {
        for (const auto& event : *value) one(event);  // several events on one frame
      } else {
        one(*value);
      }
    }
    // On entry FireEvents stops at the first event past frame 0, so the list must rise by frame.
    // Stability keeps events on the same frame in their written order, which is the order they
    // fire in.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const EventKey& a, const EventKey& b) { return a.frame < b.frame; });
  }
  if (const Data* tracks = Member(data, "tracks")) {
    ReadContext::Scope scope(context, "tracks");
    if (!tracks->is_array()) context.Fail("tracks is a list");
    for (std::size_t i = 0; i < tracks->size(); ++i) {
      ReadContext::Scope item(context, "[" + std::to_string(i + 1) + "]");
      const Data& entry = (*tracks)[i];
      CheckKeys(entry, {"path", "class", "field", "keys"}, context);
      AnimationTarget target;
      if (const Data* path = Member(entry, "path")) target.path = ReadString(*path, context);
      if (const Data* cls = Member(entry, "class")) target.cls = ReadString(*cls, context);
      const Data* field = Member(entry, "field");
      if (!field)
        context.Fail(
            "a track names its field: \"active\", \"enabled\", \"position\" or a field of its class");
      target.field = ReadString(*field, context);
      // Without a class the field must be one of four properties of the object itself. With a
      // class, "enabled" is the component's switch and another name is one of its fields.
      if (target.cls.empty()) {
        if (target.field == "active") {
          target.kind = TrackKind::Active;
          // The animator of an inactive object is not updated, so a clip that hid its own object
          // would have no later frame in which to show it again.
          if (target.path.empty() || target.path == ".")
            context.Fail("a clip cannot hide its animator's own object; key a child, or call an event");
        } else if (target.field == "position") {
          target.kind = TrackKind::Position;
        } else if (target.field == "rotation") {
          target.kind = TrackKind::Rotation;
        } else if (target.field == "scale") {
          target.kind = TrackKind::Scale;
        } else {
          context.Fail("field \"" + target.field + "\" needs its class = \"...\"");
        }
        target.field = target.kind == TrackKind::Active ? "active" : target.field;
      } else {
        target.kind = target.field == "enabled" ? TrackKind::Enabled : TrackKind::Field;
      }
      const Data* keys = Member(entry, "keys");
      if (!keys) context.Fail("a track needs keys by frame: keys = { [0] = ..., [6] = ... }");
      Track track;
      track.target = AddTarget(target);
      ReadContext::Scope keys_scope(context, "keys");
      for (const auto& [frame, value] : FrameEntries(*keys, clip.frames, context)) {
        ReadContext::Scope key(context, "[" + std::to_string(static_cast<int>(frame)) + "]");
        // Apply takes bools and vectors from the keys without checking them, so wrong types must
        // be refused here. The keys of a component field are checked later, in BindAll, where the
        // field's type is known.
        const bool flag = target.kind == TrackKind::Active || target.kind == TrackKind::Enabled;
        if (flag && !value->is_boolean()) context.Fail("expected true or false");
        const bool vector = target.kind == TrackKind::Position || target.kind == TrackKind::Rotation ||
                            target.kind == TrackKind::Scale;
        if (vector && !ValidVectorKey(*value))
          context.Fail("expected a number or a list of two or three numbers");
        track.keys.push_back({frame, *value});
      }
      // Apply indexes the first key without a check, so an empty track must not get into a clip.
      if (track.keys.empty()) context.Fail("a track needs at least one key");
      clip.tracks.push_back(std::move(track));
    }
  }
}

void AnimationSet::ReadState(const std::string& state, const Data& data, ReadContext& context,
                             Registry* registry) {
  // Clip keys are accepted beside the state's own, because a state may hold its clip directly in
  // its table. ReadClip then takes what it needs from that same table.
  CheckKeys(data,
            {"tag", "speed", "speed_parameter", "loops", "clip", "hooks", "frames", "ease", "poses", "events",
             "tracks"},
            context);
  AnimationState made;
  made.name = state;
  if (const Data* tag = Member(data, "tag")) made.tag = ReadString(*tag, context);
  if (const Data* speed = Member(data, "speed")) {
    ReadContext::Scope scope(context, "speed");
    made.speed = ReadFloat(*speed, context);
    if (made.speed < 0) context.Fail("speed is at least 0");
  }
  if (const Data* loops = Member(data, "loops")) OpsFor<bool>().Read(&made.loops, *loops, context);
  if (const Data* parameter = Member(data, "speed_parameter")) {
    ReadContext::Scope scope(context, "speed_parameter");
    const std::string name = ReadString(*parameter, context);
    made.speed_parameter = FindParameter(name);
    // The speed parameter multiplies the rate in Update, where its kind is not looked at again.
    if (made.speed_parameter < 0 ||
        parameters_[static_cast<std::size_t>(made.speed_parameter)].kind != ParameterKind::Float)
      context.Fail("no float parameter \"" + name + "\"");
  }
  // `ease` alone does not make a clip. A state with neither a clip nor one of these keys has none:
  // FramesOf then counts it as 60 frames, and Apply leaves the figure in its current pose.
  const bool inline_clip =
      Member(data, "frames") || Member(data, "poses") || Member(data, "events") || Member(data, "tracks");
  if (const Data* clip = Member(data, "clip")) {
    ReadContext::Scope scope(context, "clip");
    if (inline_clip)
      context.Fail("a state either names a clip or holds its own frames, poses, events and tracks");
    if (clip->is_string()) {
      made.clip = FindClip(clip->get<std::string>());
      if (made.clip < 0) context.Fail("no clip \"" + clip->get<std::string>() + "\" in clips");
    } else {
      // A clip held by the state joins clips_ under the state's name, so a state read after it can
      // refer to it. FindClip returns the first match, so an entry of the `clips` section with
      // that name comes first.
      Clip own;
      own.name = state;
      CheckKeys(*clip, {"frames", "ease", "poses", "events", "tracks"}, context);
      ReadClip(own, *clip, context);
      clips_.push_back(std::move(own));
      made.clip = static_cast<int>(clips_.size() - 1);
    }
  } else if (inline_clip) {
    Clip own;
    own.name = state;
    ReadClip(own, data, context);
    clips_.push_back(std::move(own));
    made.clip = static_cast<int>(clips_.size() - 1);
  }
  if (const Clip* clip = made.clip >= 0 ? &clips_[static_cast<std::size_t>(made.clip)] : nullptr) {
    for (const Track& track : clip->tracks) made.keyed.push_back(track.target);
    // A pose counts as a keyed target, so going to a state that poses nothing makes Leave reset
    // the figure.
    if (!clip->poses.empty()) made.keyed.push_back(AddTarget({TrackKind::Pose, "", "", ""}));
    // Leave runs a binary search over this list and therefore needs it sorted. Removing duplicates
    // keeps a target from being restored twice when two tracks of the clip key it.
    std::sort(made.keyed.begin(), made.keyed.end());
    made.keyed.erase(std::unique(made.keyed.begin(), made.keyed.end()), made.keyed.end());
  }
  if (const Data* hooks = Member(data, "hooks")) {
    ReadContext::Scope scope(context, "hooks");
    if (!hooks->is_array()) context.Fail("hooks is a list of classes, such as { \"SetNormalizedTime\" }");
    for (std::size_t i = 0; i < hooks->size(); ++i) {
      ReadContext::Scope item(context, "[" + std::to_string(i + 1) + "]");
      const Data& entry = (*hooks)[i];
      Data fields = Data::object();
      std::string cls;
      if (entry.is_string()) {
        cls = entry.get<std::string>();
      } else if (entry.is_object() && entry.contains("class") && entry["class"].is_string()) {
        cls = entry["class"].get<std::string>();
        fields = entry;
        // What remains of the copy is read as the hook's fields, and "class" is not one of them.
        fields.erase("class");
      } else {
        context.Fail("a hook is a class name, or { class = \"...\", field = value }");
      }
      if (!registry) context.Fail("state hooks need the registry");
      // This instance is a prototype that holds the authored fields. Bind creates a fresh hook for
      // the animator and copies the fields over, so what one animator's hook changes does not
      // reach another's.
      auto component = registry->Create(cls);
      auto* hook = dynamic_cast<StateBehaviour*>(component.get());
      if (!hook) context.Fail("\"" + cls + "\" is not a registered state hook");
      registry->NoteClassUsed(cls);
      ReadContext::Scope class_scope(context, cls);
      ReadFields(*hook->info(), hook->info()->self(hook), fields, context);
      // The state owns the hook; the pointer shares the component's ownership.
      std::shared_ptr<Component> owned(std::move(component));
      made.hooks.emplace_back(owned, hook);
    }
  }
  states_.push_back(std::move(made));
}

Condition AnimationSet::ReadCondition(const std::string& written, ReadContext& context) const {
  const std::string text = Trim(written);
  Condition condition;
  auto parameter = [&](const std::string& name) -> const AnimationParameter& {
    condition.parameter = FindParameter(name);
    if (condition.parameter < 0) context.Fail("no parameter \"" + name + "\"; declare it in parameters");
    return parameters_[static_cast<std::size_t>(condition.parameter)];
  };
  // The space is part of the test, so a parameter whose name merely begins with "not" is still
  // read as a name.
  if (text.rfind("not ", 0) == 0) {
    const auto& p = parameter(Trim(text.substr(4)));
    if (p.kind != ParameterKind::Bool) context.Fail("\"not\" tests a bool parameter");
    condition.test = Condition::Test::IsFalse;
    return condition;
  }
  // Picks the operator that stands furthest left, so that the text before it is the parameter's
  // name. In "Attack > 0" that is ">" at position 7, with "Attack" before it and "0" after it.
  std::size_t at = std::string::npos;
  std::string op;
  for (const char* candidate : {"==", "!=", ">", "<"}) {
    const std::size_t found = text.find(candidate);
    if (found != std::string::npos && found < at) {
      at = found;
      op = candidate;
    }
  }
  if (at == std::string::npos) {
    const auto& p = parameter(text);
    if (p.kind == ParameterKind::Bool) {
      condition.test = Condition::Test::IsTrue;
    } else if (p.kind == ParameterKind::Trigger) {
      condition.test = Condition::Test::TriggerSet;
    } else {
      context.Fail("\"" + text + "\" is a number: compare it, such as \"" + text + " > 0\"");
    }
    return condition;
  }
  const auto& p = parameter(Trim(text.substr(0, at)));
  const std::string value_text = Trim(text.substr(at + op.size()));
  // Also turns away operators that are not supported: "Speed >= 1" splits at ">" and leaves "= 1",
  // which still contains "=".
  if (value_text.empty() || value_text.find_first_of("=<>") != std::string::npos)
    context.Fail("cannot read the condition \"" + text + "\"");
  if (p.kind == ParameterKind::Bool) {
    if (value_text != "true" && value_text != "false") context.Fail("a bool is compared with true or false");
    if (op != "==" && op != "!=") context.Fail("a bool is tested with == or !=");
    // The two comparisons cancel out a double negative. For "x != false" both sides are false, so
    // they are equal and the test is IsTrue; for "x == false" they differ and it is IsFalse.
    condition.test =
        (value_text == "true") == (op == "==") ? Condition::Test::IsTrue : Condition::Test::IsFalse;
    return condition;
  }
  if (p.kind == ParameterKind::Trigger) context.Fail("a trigger is tested by its name alone");
  char* end = nullptr;
  const float value = std::strtof(value_text.c_str(), &end);
  // The number must use up the whole text, so "3x" fails. std::strtof also accepts "inf" and
  // "nan", which the isfinite check refuses.
  if (end == value_text.c_str() || *end != '\0' || !std::isfinite(value))
    context.Fail("\"" + value_text + "\" is not a number");
  condition.value = value;
  if (p.kind == ParameterKind::Int) {
    if (std::floor(value) != value) context.Fail("an int parameter is compared with a whole number");
    condition.test = op == "=="   ? Condition::Test::Equals
                     : op == "!=" ? Condition::Test::NotEqual
                     : op == ">"  ? Condition::Test::Greater
                                  : Condition::Test::Less;
    return condition;
  }
  // Exact equality is rarely met by a float that changes over time, so only the two orderings are
  // accepted.
  if (op != ">" && op != "<") context.Fail("a float parameter is compared with > or <");
  condition.test = op == ">" ? Condition::Test::Greater : Condition::Test::Less;
  return condition;
}

void AnimationSet::ReadTransition(const Data& data, ReadContext& context) {
  CheckKeys(data, {"from", "to", "when", "exit", "restart", "blend"}, context);
  Transition made;
  const Data* from = Member(data, "from");
  const Data* to = Member(data, "to");
  if (!from || !to)
    context.Fail("a transition needs from = \"State\" (or \"*\" for any state) and to = \"State\"");
  const std::string from_name = ReadString(*from, context);
  // For "*" `from` keeps its default; FindTransition treats a negative `from` as meaning any
  // state.
  if (from_name != "*") {
    made.from = FindState(from_name);
    if (made.from < 0) context.Fail("no state \"" + from_name + "\"");
  }
  const std::string to_name = ReadString(*to, context);
  made.to = FindState(to_name);
  if (made.to < 0) context.Fail("no state \"" + to_name + "\"");
  // Without `when` and `exit` the condition list stays empty, which counts as fulfilled, so the
  // transition is taken at the first update that reaches it.
  if (const Data* when = Member(data, "when")) {
    ReadContext::Scope scope(context, "when");
    if (when->is_string()) {
      made.conditions.push_back(ReadCondition(when->get<std::string>(), context));
    } else if (when->is_array()) {
      for (const auto& item : *when)
        made.conditions.push_back(ReadCondition(ReadString(item, context), context));
    } else {
      context.Fail("when is a condition, or a list of conditions that all must hold");
    }
  }
  if (const Data* exit = Member(data, "exit")) {
    ReadContext::Scope scope(context, "exit");
    Condition condition;
    condition.test = Condition::Test::ExitTime;
    // The exit time is a further condition beside those of `when`, and all of them must hold. It
    // is measured in clip lengths: 0.5 in a clip of 30 frames is frame 15. In a looping state the
    // time keeps growing, so 1.5 is halfway through the second pass.
    condition.value = ReadFloat(*exit, context);
    made.conditions.push_back(condition);
  }
  if (const Data* restart = Member(data, "restart")) OpsFor<bool>().Read(&made.restart, *restart, context);
  if (const Data* blend = Member(data, "blend")) {
    made.blend = ReadInt(*blend, context);
    if (made.blend < 0) context.Fail("blend is a number of frames, at least 0");
  }
  transitions_.push_back(std::move(made));
}

const AnimationSet& LoadAnimationSet(Content& content, const std::string& name, const std::string& file) {
  return LoadAnimationSet(content, name, content.LoadLua(file), file);
}

const AnimationSet& LoadAnimationSet(Content& content, const std::string& name, const Data& data,
                                     const std::string& file) {
  ContentResolver resolver(&content);
  ReadContext context(file, &resolver);
  auto set = AnimationSet::Read(name, data, context, &content.registry());
  return *content.AddAsset<AnimationSet>(name, std::move(set));
}

std::vector<std::string> CheckAnimationSet(const AnimationSet& set, Object& object) {
  ContentResolver resolver(object.world() ? &object.world()->content() : nullptr);
  ReadContext writer(set.file(), &resolver);
  std::vector<Binding> bindings;
  std::vector<std::vector<EventBinding>> events;
  std::vector<std::string> problems;
  // Run for its list of problems; the bindings are dropped at the end. BindAll tries the keys on
  // the object's real fields and then writes the authored values back.
  BindAll(set, object, writer, bindings, events, problems);
  // The content check counts what the clips call, by the class that answers.
  if (World* world = object.world())
    for (const auto& clip_events : events)
      for (const EventBinding& b : clip_events)
        if (const Component* target = b.component.TryGet(); target && b.handler && target->info())
          world->registry().NoteHandlerUsed(target->info()->name + "." + b.handler->name);
  return problems;
}

// ------------------------------------------------------------------------------------------ the animator

class Animator::AssetResolver : public ContentResolver {
 public:
  using ContentResolver::ContentResolver;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Schema<Animator>& schema) {
  schema.Field("set", &Animator::set).Field("speed", &Animator::speed).Field("unscaled", &Animator::unscaled);
}

// AnimationSystem passes over an animator until this has run. The parameter calls do not wait for
// it and may bind the animator earlier.
void Animator::Prepare() { ready_ = true; }

bool Animator::Bind() {
  // Binding happens on first use: the parameter calls, state() and Update all come through here,
  // so a bound animator must return at once. False means there is no set, no world, or only a
  // template object, and the parameter setters then do nothing.
  if (bound_) return true;
  if (!set) return false;
  Object& own = object();
  if (!own.world() || own.IsTemplate()) return false;
  const AnimationSet& playing = *set.Get();
  if (!resolver_) {
    resolver_ = std::make_unique<AssetResolver>(&own.world()->content());
    writer_ = std::make_unique<ReadContext>(playing.file(), resolver_.get());
  }
  bound_ = &playing;
  // generation_ changes whenever the state or time is set from outside the normal advance, while
  // serial_ changes only when the binding does. Code that calls handlers saves these counters and
  // compares them afterwards to learn whether to go on.
  ++generation_;
  ++serial_;
  values_.clear();
  // Values run parallel to the set's parameters and are kept as doubles, which hold both an int
  // and a float exactly.
  for (const auto& parameter : playing.parameters())
    values_.push_back(
        parameter.kind == ParameterKind::Trigger ? 0.0 : static_cast<double>(parameter.default_value));
  std::vector<std::string> problems;
  BindAll(playing, own, *writer_, bindings_, events_, problems);
  renderer_ = Ref<SpriteRenderer>(own.Get<SpriteRenderer>());
  // A set that poses another figure (the frog) shows that figure while it plays.
  for (std::size_t t = 0; t < playing.targets().size(); ++t) {
    Binding& b = bindings_[t];
    SpriteRenderer* renderer = renderer_.TryGet();
    if (playing.targets()[t].kind != TrackKind::Pose || !b.ok || !renderer || !playing.figure()) continue;
    // If the renderer already shows this figure, swapped_figure stays false and Unbind leaves the
    // renderer's figure alone.
    if (renderer->figure.TryGet() == playing.figure()) continue;
    b.authored_figure = renderer->figure;
    b.swapped_figure = true;
    renderer->figure = Asset<FigureRig>(playing.figure(), playing.figure()->name());
  }
  hooks_.clear();
  // One list per state, in the set's order, so CallHooks can index it by current_.
  hooks_.resize(playing.states().size());
  Registry& registry = own.world()->registry();
  for (std::size_t s = 0; s < playing.states().size(); ++s)
    for (const auto& prototype : playing.states()[s].hooks) {
      const ClassInfo* info = prototype->info();
      auto made = registry.Create(info->name);
      CopyFields(*info, info->self(made.get()), info->self(prototype.get()), CloneMap{});
      // The static cast relies on ReadState, which has already refused classes that are not state
      // hooks. release() hands the ownership over to hooks_.
      hooks_[s].emplace_back(static_cast<StateBehaviour*>(made.release()));
    }
  current_ = playing.start();
  // Binding stops short of entering the start state: no hook or event runs here, so a setter can
  // bind without side effects on the rules. The next Update enters the state.
  entered_ = false;
  time_ = 0;
  blend_left_ = 0;
  RefreshInfo();
  // Reported once for the animator's lifetime, so a set bound again and again does not repeat its
  // message.
  if (!problems.empty() && !reported_) {
    reported_ = true;
    std::string message = "set \"" + playing.name() + "\": " + problems.front();
    if (problems.size() > 1) message += " (and " + std::to_string(problems.size() - 1) + " more)";
    own.world()->ReportError(this, "Animation", message);
  }
  return true;
}

void Animator::Unbind(bool restore) {
  if (!bound_) return;
  // Restoring the current state's targets is enough, since Leave has already restored what earlier
  // states keyed and this one does not.
  if (restore && entered_ && current_ >= 0)
    for (int target : bound_->states()[static_cast<std::size_t>(current_)].keyed) Restore(target);
  for (Binding& b : bindings_)
    if (b.swapped_figure)
      if (SpriteRenderer* renderer = renderer_.TryGet()) renderer->figure = b.authored_figure;
  // Hooks may be running (a hook that swapped the set): they are let go at the next update.
  for (auto& list : hooks_)
    for (auto& hook : list) retired_.push_back(std::move(hook));
  hooks_.clear();
  bindings_.clear();
  events_.clear();
  bound_ = nullptr;
  entered_ = false;
  current_ = -1;
  ++generation_;
  ++serial_;
  info_ = {};
}

float Animator::FramesOf(int state) const {
  const Clip* clip = bound_ ? bound_->ClipOf(state) : nullptr;
  // A state without a clip lasts 60 frames, one second at rate 1, so exit times work for it too.
  // The result is at least 1, which makes it a valid divisor.
  return clip ? static_cast<float>(clip->frames) : 60.0f;
}

void Animator::RefreshInfo() {
  if (!bound_ || current_ < 0) {
    info_ = {};
    return;
  }
  const AnimationState& state = bound_->states()[static_cast<std::size_t>(current_)];
  const float frames = FramesOf(current_);
  // Assigned only on a change, which spares two string copies in most frames.
  if (info_.name != state.name) info_.name = state.name;
  if (info_.tag != state.tag) info_.tag = state.tag;
  info_.loops = state.loops;
  info_.length = frames / 60.0f;
  // Not wrapped for looping states: 45 frames into a clip of 30 gives 1.5. The length above is in
  // seconds at rate 1, here 0.5.
  info_.normalized_time = static_cast<float>(time_ / static_cast<double>(frames));
}

int Animator::ParameterIndex(const std::string& parameter, ParameterKind kind) const {
  if (!bound_) return -1;
  const int index = bound_->FindParameter(parameter);
  // An unknown name and a wrong kind both give -1, so a misdirected setter is ignored and the
  // getter returns false or 0.
  if (index < 0) return -1;
  const ParameterKind found = bound_->parameters()[static_cast<std::size_t>(index)].kind;
  if (found == kind) return index;
  if (kind == ParameterKind::Bool && found == ParameterKind::Trigger)
    return index;  // a trigger reads as a bool
  return -1;
}

void Animator::SetBool(const std::string& parameter, bool value) {
  Bind();
  const int i = ParameterIndex(parameter, ParameterKind::Bool);
  // ParameterIndex lets a trigger pass as a bool for reading, so the kind is tested again to keep
  // SetBool from setting a trigger.
  if (i >= 0 && bound_->parameters()[static_cast<std::size_t>(i)].kind == ParameterKind::Bool)
    values_[static_cast<std::size_t>(i)] = value ? 1 : 0;
}

void Animator::SetInteger(const std::string& parameter, int value) {
  Bind();
  const int i = ParameterIndex(parameter, ParameterKind::Int);
  if (i >= 0) values_[static_cast<std::size_t>(i)] = value;
}

void Animator::SetFloat(const std::string& parameter, float value) {
  Bind();
  const int i = ParameterIndex(parameter, ParameterKind::Float);
  if (i >= 0) values_[static_cast<std::size_t>(i)] = value;
}

void Animator::SetTrigger(const std::string& parameter) {
  Bind();
  const int i = ParameterIndex(parameter, ParameterKind::Trigger);
  // Stays set until a transition that tests it is taken or ResetTrigger clears it, so a trigger
  // set early is not lost.
  if (i >= 0) values_[static_cast<std::size_t>(i)] = 1;
}

void Animator::ResetTrigger(const std::string& parameter) {
  Bind();
  const int i = ParameterIndex(parameter, ParameterKind::Trigger);
  if (i >= 0) values_[static_cast<std::size_t>(i)] = 0;
}

bool Animator::GetBool(const std::string& parameter) {
  Bind();
  const int i = ParameterIndex(parameter, ParameterKind::Bool);
  return i >= 0 && values_[static_cast<std::size_t>(i)] != 0;
}

int Animator::GetInteger(const std::string& parameter) {
  Bind();
  const int i = ParameterIndex(parameter, ParameterKind::Int);
  return i >= 0 ? static_cast<int>(values_[static_cast<std::size_t>(i)]) : 0;
}

float Animator::GetFloat(const std::string& parameter) {
  Bind();
  const int i = ParameterIndex(parameter, ParameterKind::Float);
  return i >= 0 ? static_cast<float>(values_[static_cast<std::size_t>(i)]) : 0.0f;
}

bool Animator::HasParameter(const std::string& parameter) {
  Bind();
  return bound_ && bound_->FindParameter(parameter) >= 0;
}

const AnimatorStateInfo& Animator::state() {
  // Binding first fills info_ with the start state, so a caller gets a sensible answer before the
  // first update. The reference stays tied to the animator, and what it shows changes as the
  // animation moves on.
  Bind();
  return info_;
}

void Animator::SetNormalizedTime(float normalized_time) {
  Bind();
  if (!bound_ || current_ < 0) return;
  // In a clip of 30 frames, 0.5 becomes frame 15. Values above 1 are kept and can satisfy an exit
  // condition at the next update; negative ones become 0. Events between the old time and the new
  // one are not fired.
  time_ = static_cast<double>(normalized_time) * static_cast<double>(FramesOf(current_));
  if (time_ < 0) time_ = 0;
  // If an event handler made this call, the change stops FireEvents from firing the remaining
  // events of a time span that no longer applies.
  ++generation_;
  RefreshInfo();
}

const std::string& Animator::set_name() const {
  // The function returns a reference, so the empty name needs storage that outlives the call.
  static const std::string none;
  if (bound_) return bound_->name();
  return set ? set->name() : none;
}

void Animator::SwapSet(const Asset<AnimationSet>& other) {
  std::map<std::string, std::pair<ParameterKind, double>> carried;
  if (bound_) {
    if (entered_) CallHooks(kExit);
    // Tested again because an exit hook may itself have swapped or dropped the set.
    if (bound_) {
      // The values must be saved before Unbind, since the names and kinds are reached through
      // bound_. They are stored by name because the other set may number its parameters
      // differently.
      for (std::size_t i = 0; i < bound_->parameters().size(); ++i)
        carried[bound_->parameters()[i].name] = {bound_->parameters()[i].kind, values_[i]};
      Unbind(true);
    }
  }
  set = other;
  if (!Bind()) return;
  for (std::size_t i = 0; i < bound_->parameters().size(); ++i) {
    auto it = carried.find(bound_->parameters()[i].name);
    // Only a parameter with the same name and kind takes its old value over; the others start at
    // the new set's defaults. A trigger that is still pending is carried as well.
    if (it != carried.end() && it->second.first == bound_->parameters()[i].kind)
      values_[i] = it->second.second;
  }
}

void Animator::Suspend() {
  if (!bound_ || !entered_) return;
  // Puts the object back as authored and rewinds to the start state, without running the exit
  // hooks. Parameters keep their values. With entered_ false the next update enters the start
  // state afresh, and an update now in progress stops.
  for (int target : bound_->states()[static_cast<std::size_t>(current_)].keyed) Restore(target);
  entered_ = false;
  current_ = bound_->start();
  time_ = 0;
  blend_left_ = 0;
  ++generation_;
  RefreshInfo();
}

void Animator::Restore(int target) {
  Binding& b = bindings_[static_cast<std::size_t>(target)];
  if (!b.ok) return;
  switch (b.kind) {
    case TrackKind::Active:
      if (Object* o = b.object.TryGet()) o->SetActive(b.authored_flag);
      break;
    case TrackKind::Enabled:
      if (Component* c = b.component.TryGet()) c->SetEnabled(b.authored_flag);
      break;
    case TrackKind::Field:
      // The component is checked first, because `address` points into it and dangles once it is
      // gone.
      if (b.component) {
        try {
          b.ops->Read(b.address, b.authored, *writer_);
        } catch (const std::exception&) {
        }
      }
      break;
    case TrackKind::Position:
      if (Object* o = b.object.TryGet()) o->transform.position = b.authored_transform.position;
      break;
    case TrackKind::Rotation:
      // Apply writes only the z angle, so only that is put back, and changes made to the other two
      // angles survive.
      if (Object* o = b.object.TryGet()) o->transform.rotation.z = b.authored_transform.rotation.z;
      break;
    case TrackKind::Scale:
      if (Object* o = b.object.TryGet()) o->transform.scale = b.authored_transform.scale;
      break;
    case TrackKind::Pose:
      if (SpriteRenderer* r = renderer_.TryGet()) r->ResetPose();
      break;
  }
}

void Animator::Apply(float motion_time, float advanced_frames) {
  const AnimationState& state = bound_->states()[static_cast<std::size_t>(current_)];
  const Clip* clip = bound_->ClipOf(current_);
  float frame = static_cast<float>(time_);
  if (clip) {
    const double frames = clip->frames;
    // Clamps a state that does not loop to its last frame while time_ itself runs on. A looping
    // state wraps: with 30 frames, time 45 shows frame 15 and time 30 shows frame 0.
    frame = static_cast<float>(state.loops ? std::fmod(time_, frames) : std::min(time_, frames));
    for (const Track& track : clip->tracks) {
      Binding& b = bindings_[static_cast<std::size_t>(track.target)];
      if (!b.ok) continue;
      const KeySpan span = Locate(track.keys, frame);
      const Data& first = track.keys[span.i0].value;
      const Data& second = track.keys[span.i1].value;
      switch (b.kind) {
        case TrackKind::Active:
          // Flags have no values in between, so the earlier key holds until the next one is
          // reached.
          if (Object* o = b.object.TryGet()) o->SetActive(first.get<bool>());
          break;
        case TrackKind::Enabled:
          if (Component* c = b.component.TryGet()) c->SetEnabled(first.get<bool>());
          break;
        case TrackKind::Field:
          if (b.component) {
            // On a key, or past the last one, the value is written directly. Between keys
            // BlendField is tried first, and kinds it does not blend, such as strings, hold the
            // earlier key.
            if (span.u <= 0.0f || !BlendField(*b.ops, b.address, first, second, span.u, *writer_))
              b.ops->Read(b.address, first, *writer_);
          }
          break;
        case TrackKind::Position:
        case TrackKind::Rotation:
        case TrackKind::Scale:
          if (Object* o = b.object.TryGet()) {
            const Transform& rest = b.authored_transform;
            const bool uniform = b.kind == TrackKind::Scale;
            // Parts that a key leaves out come from the authored transform and not the current
            // one, so they do not build up from frame to frame.
            const Vec3 base = b.kind == TrackKind::Position   ? rest.position
                              : b.kind == TrackKind::Rotation ? rest.rotation
                                                              : rest.scale;
            const Vec3 value =
                LerpVector(VectorKey(first, base, uniform), VectorKey(second, base, uniform), span.u);
            if (b.kind == TrackKind::Position) o->transform.position = value;
            if (b.kind == TrackKind::Rotation) o->transform.rotation.z = value.z;
            if (b.kind == TrackKind::Scale) o->transform.scale = value;
          }
          break;
        case TrackKind::Pose:
          break;
      }
    }
  }
  SpriteRenderer* renderer = renderer_.TryGet();
  // The set's poses are made for its own figure. If the renderer shows a different one, it keeps
  // its current pose and receives only the motion time.
  if (!renderer || !renderer->figure || renderer->figure.TryGet() != bound_->figure()) {
    if (renderer && renderer->figure) renderer->SetPose(renderer->current_pose(), motion_time);
    return;
  }
  std::optional<Pose> sampled = clip ? clip->SamplePose(frame) : std::nullopt;
  if (!sampled) {
    // The state poses nothing: the figure holds its pose, and its hair and cloth still move.
    renderer->SetPose(renderer->current_pose(), motion_time);
    return;
  }
  Pose shown = *sampled;
  // A blend of 4 at one frame per update shows the old pose on entry, then weights of 0, 0.25, 0.5
  // and 0.75 for the new one, then the new pose alone. It counts clip frames, not seconds, so a
  // slowed state blends more slowly and a stopped one holds the mixture.
  if (blend_left_ > 0 && blend_total_ > 0) {
    shown = Pose::Blend(blend_from_, shown, 1.0f - blend_left_ / static_cast<float>(blend_total_));
    blend_left_ -= advanced_frames;
  }
  renderer->SetPose(shown, motion_time);
}

bool Animator::CallHooks(int which) {
  // True means carry on, so a state without hooks counts as undisturbed.
  if (!bound_ || current_ < 0 || hooks_.empty()) return true;
  const auto life = Life();
  const unsigned serial = serial_;
  auto& list = hooks_[static_cast<std::size_t>(current_)];
  for (std::size_t i = 0; i < list.size(); ++i) {
    StateBehaviour* hook = list[i].get();
    const char* name = which == kEnter ? "StateEnter" : which == kTick ? "StateTick" : "StateExit";
    world().Guard(this, name, [&] {
      if (which == kEnter) hook->StateEnter(*this);
      if (which == kTick) hook->StateTick(*this);
      if (which == kExit) hook->StateExit(*this);
    });
    // The Life token is held separately, so it can be read even if the hook destroyed the
    // animator; it must be tested before serial_, which is a member. After false the caller must
    // not touch the animator's state, and `list` may no longer exist.
    if (!life->alive || serial_ != serial) return false;
  }
  return true;
}

bool Animator::FireEvents(double from, double to, bool include_start) {
  const int clip_index = bound_->states()[static_cast<std::size_t>(current_)].clip;
  if (clip_index < 0) return true;
  const Clip& clip = bound_->clips()[static_cast<std::size_t>(clip_index)];
  if (clip.events.empty()) return true;
  const auto life = Life();
  const unsigned generation = generation_;
  const unsigned serial = serial_;
  auto call = [&](std::size_t index) {
    const EventBinding& b = events_[static_cast<std::size_t>(clip_index)][index];
    Component* target = b.component.TryGet();
    if (!b.handler || !target) return true;
    // Copied out before the call, because a handler that swaps the set clears events_ and would
    // leave `b` dangling.
    const HandlerInfo* handler = b.handler;
    void* self = b.self;
    const EventKey& event = clip.events[index];
    // Told before the handler runs, while the binding and the current state are still certain to
    // match the event.
    if (on_event) on_event(bound_->states()[static_cast<std::size_t>(current_)].name, event);
    world().Guard(target, event.handler.c_str(), [&] { handler->call(self, event.argument, *writer_); });
    // The order matters: once the animator is gone, its counters must not be read. A new
    // generation means the state or time was changed, so the rest of this span is dropped.
    return life->alive && serial_ == serial && generation_ == generation;
  };
  // Used on entry. The normal advance covers times after `from` up to and including `to`, so an
  // event on frame 0 would otherwise be missed in the first pass.
  if (include_start) {
    for (std::size_t i = 0; i < clip.events.size() && clip.events[i].frame <= 0.0f; ++i)
      if (!call(i)) return false;
    return true;
  }
  // Also ends here when the state stands still, since an event exactly at the current time fired
  // when that time was reached.
  if (!(to > from)) return true;
  const bool loops = bound_->states()[static_cast<std::size_t>(current_)].loops;
  const double frames = clip.frames;
  long first_loop = 0, last_loop = 0;
  if (loops) {
    // A step from 28 to 31 in a looping clip of 30 frames spans loops 0 and 1. An event on frame
    // 29 fires at 29, one on frame 0 at 30 and one on frame 1 at 31, while one on frame 2 waits
    // for 32.
    first_loop = static_cast<long>(std::floor(from / frames));
    last_loop = static_cast<long>(std::floor(to / frames));
    last_loop =
        std::min(last_loop, first_loop + 64);  // a huge step still fires each event a bounded number of times
  }
  for (long loop = first_loop; loop <= last_loop; ++loop)
    for (std::size_t i = 0; i < clip.events.size(); ++i) {
      const double at = static_cast<double>(clip.events[i].frame) + static_cast<double>(loop) * frames;
      if (at > from && at <= to && !call(i)) return false;
    }
  return true;
}

bool Animator::Holds(const Condition& condition) const {
  // Handled before the lookup below, because an exit condition has no parameter to index values_
  // with.
  if (condition.test == Condition::Test::ExitTime) return info_.normalized_time >= condition.value;
  const double value = values_[static_cast<std::size_t>(condition.parameter)];
  switch (condition.test) {
    case Condition::Test::IsTrue:
    case Condition::Test::TriggerSet:
      return value != 0;
    case Condition::Test::IsFalse:
      return value == 0;
    case Condition::Test::Equals:
      // Int parameters sit in a double and the compared number in a float, so both are brought
      // back to whole numbers for the test.
      return static_cast<long long>(value) == static_cast<long long>(condition.value);
    case Condition::Test::NotEqual:
      return static_cast<long long>(value) != static_cast<long long>(condition.value);
    case Condition::Test::Greater:
      return static_cast<float>(value) > condition.value;
    case Condition::Test::Less:
      return static_cast<float>(value) < condition.value;
    case Condition::Test::ExitTime:
      break;
  }
  return false;
}

const Transition* Animator::FindTransition() {
  auto all = [&](const Transition& t) {
    // An empty condition list counts as fulfilled.
    return std::all_of(t.conditions.begin(), t.conditions.end(),
                       [&](const Condition& c) { return Holds(c); });
  };
  // Transitions from any state come first, then the current state's, each in authored order.
  for (const Transition& t : bound_->transitions())
    if (t.from < 0 && (t.to != current_ || t.restart) && all(t)) return &t;
  // A state may name itself here and is then entered again. A transition from any state needs
  // `restart` for that; otherwise a condition that stays true would start the state over on each
  // update.
  for (const Transition& t : bound_->transitions())
    if (t.from == current_ && all(t)) return &t;
  return nullptr;
}

void Animator::Leave(int next_state) {
  // Exit hooks run while the state's values are still in place. If one of them ended the binding,
  // bound_ must not be used below.
  if (!CallHooks(kExit)) return;
  const auto& keyed = bound_->states()[static_cast<std::size_t>(current_)].keyed;
  const auto& next = bound_->states()[static_cast<std::size_t>(next_state)].keyed;
  // What the next state keys too is written by it at once; restoring it first would blink it.
  for (int target : keyed)
    if (!std::binary_search(next.begin(), next.end(), target)) Restore(target);
}

void Animator::Enter(int state, int blend) {
  SpriteRenderer* renderer = renderer_.TryGet();
  if (blend > 0 && renderer && renderer->figure) {
    // Taken before Apply writes the new state's first pose. It is the pose on show, so a blend cut
    // short continues from its mixture without a jump.
    blend_from_ = renderer->current_pose();
    blend_total_ = blend;
    blend_left_ = static_cast<float>(blend);
  } else {
    blend_left_ = 0;
  }
  if (entered_ || state != current_) time_ = 0;  // the first entry keeps a time set before it
  current_ = state;
  entered_ = true;
  ++generation_;
  RefreshInfo();
  // The first frame is written before the hooks and events run, so they find the object as the new
  // state shows it. No time has passed yet, so a blend does not advance.
  Apply(0, 0);
  if (!CallHooks(kEnter)) return;
  // time_ is read after the hooks, and FireEvents saves its counters afresh, so an enter hook that
  // set the time does not suppress the events on frame 0.
  FireEvents(time_, time_, true);
}

void Animator::Update(float scaled_time, float unscaled_time) {
  retired_.clear();
  if (!Bind()) return;
  const auto life = Life();
  const unsigned serial = serial_;
  // An event or hook may destroy the animator, swap its set, or hide its object (which starts it over).
  auto still_playing = [&] { return life->alive && serial_ == serial && entered_; };
  const float dt = unscaled ? unscaled_time : scaled_time;
  // Covers the first update and the one after a Suspend. Entry does not use up the frame: the new
  // state goes on to advance below.
  if (!entered_) {
    Enter(current_, 0);
    if (!still_playing()) return;
  }
  // Transitions first: a parameter set in this frame's Tick (or a large "Normalized Time" that the
  // rules wrote to leave early) is seen before the state's hooks run.
  if (const Transition* transition = FindTransition()) {
    // Only the triggers this transition tests are used up, and before any hook runs, so a trigger
    // set by an exit or enter hook survives for a later transition.
    for (const Condition& c : transition->conditions)
      if (c.test == Condition::Test::TriggerSet) values_[static_cast<std::size_t>(c.parameter)] = 0;
    // Taken out first, so that nothing is read through `transition` after the hooks in Leave have
    // run.
    const int to = transition->to;
    const int blend = transition->blend;
    Leave(to);
    if (!still_playing()) return;
    Enter(to, blend);
    if (!still_playing()) return;
  }
  const AnimationState& state = bound_->states()[static_cast<std::size_t>(current_)];
  // The factors multiply: animator speed 1, state speed 1.5 and a speed parameter of 2 give a rate
  // of 3, that is three clip frames in a sixtieth of a second.
  float rate = speed * state.speed;
  if (state.speed_parameter >= 0)
    rate *= static_cast<float>(values_[static_cast<std::size_t>(state.speed_parameter)]);
  if (!(rate > 0)) rate = 0;  // no reverse play; NaN holds
  const double advanced = static_cast<double>(dt) * 60.0 * static_cast<double>(rate);
  const double from = time_;
  time_ += advanced;
  // A frame of 1/60 s in 32-bit floats is a hair over one clip frame: land on whole frames exactly, so
  // that frame n of a clip reads as the normalized time n / frames.
  const double whole = std::round(time_);
  // The float nearest to 1/60, times 60, is about 1.00000005, which becomes 1. Exact frames also
  // keep an event on frame n in the step that reaches n.
  if (std::fabs(time_ - whole) < 1e-4) time_ = whole;
  RefreshInfo();
  // Events fire after info_ has the new time but before Apply writes it. A handler thus reads the
  // new normalized time beside the previous frame's values, and a time it sets is the one drawn
  // next.
  FireEvents(from, time_, false);
  if (!still_playing()) return;
  Apply(dt * rate, static_cast<float>(advanced));
  // Tick hooks come last, so they can override what the tracks have just written for this frame.
  if (!CallHooks(kTick)) return;
  RefreshInfo();
}

// ------------------------------------------------------------------------------------------ the system

void AnimationSystem::Added(Component& component) {
  auto* animator = dynamic_cast<Animator*>(&component);
  // listed_ keeps an animator from being entered twice, which would advance it twice in a frame.
  if (!animator || animator->listed_ || animator->object().IsTemplate()) return;
  animator->listed_ = true;
  animators_.emplace_back(animator);
}

void AnimationSystem::Removed(Component& component) {
  auto* animator = dynamic_cast<Animator*>(&component);
  if (!animator) return;
  // A lone animator removed from a living object leaves nothing keyed behind.
  if (!animator->object().PendingDestroy()) world_.Guard(animator, "Teardown", [&] { animator->Suspend(); });
}

void AnimationSystem::ActivityChanged(Component& component) {
  auto* animator = dynamic_cast<Animator*>(&component);
  // Acts only when the animator has become inactive. Switching it back on needs nothing here, as
  // the next Update finds entered_ false and enters the start state.
  if (!animator || animator->ActiveAndEnabled()) return;
  world_.Guard(animator, "ActivityChanged", [&] { animator->Suspend(); });
}

void AnimationSystem::Update() {
  // Drops references whose animator is gone. This is done before the loop, because erasing inside
  // it would shift the entries still to be visited.
  animators_.erase(std::remove_if(animators_.begin(), animators_.end(), [](auto& a) { return !a.Valid(); }),
                   animators_.end());
  const float scaled = world_.time().FrameTime();
  const float unscaled = world_.time().UnscaledFrameTime();
  // Animators added by events during this phase play from the next frame on.
  const std::size_t count = animators_.size();
  // Goes by index because a handler may add an animator, and growth of the vector would invalidate
  // iterators.
  for (std::size_t i = 0; i < count && i < animators_.size(); ++i) {
    Animator* animator = animators_[i].TryGet();
    // Checked just before each animator's turn, since one updated earlier in this loop may have
    // switched off or destroyed a later one.
    if (!animator || !animator->ready() || !animator->ActiveAndEnabled() ||
        animator->object().PendingDestroy())
      continue;
    world_.Guard(animator, "Animation", [&] { animator->Update(scaled, unscaled); });
  }
}

}  // namespace engine
