/*
 * Moves values between parsed data and C++ objects by way of a class's field list. Reading looks
 * up the data's keys and lets each field's type operations check and store the value; writing and
 * copying walk the same list. A ReadContext travels with the read, follows the place through its
 * scopes and turns a mistake into a ContentError. Object references are only queued while reading,
 * so RunDeferred has to follow once the tree exists.
 */
#include "engine/schema.h"

#include <cmath>
#include <limits>

#include "engine/object.h"

namespace engine {

// An index attaches without a dot, so the steps children, [2] and damage give children[2].damage.
std::string ReadContext::Place() const {
  std::string out;
  for (const auto& step : path_) {
    if (!out.empty() && step.front() != '[') out += '.';
    out += step;
  }
  return out;
}

// The place comes from the scopes open right now, and those have closed by the time a deferred
// step runs. That is why reading a reference captures Place() early and puts it in the message
// itself.
void ReadContext::Fail(const std::string& message) const {
  const std::string place = Place();
  throw ContentError(file_ + ": " + (place.empty() ? "" : place + ": ") + message);
}

void ReadContext::RunDeferred() {
  // Deferred steps may defer more (a reference inside a list inside a reference): run until none are left.
  while (!deferred_.empty()) {
    // The batch is moved out first because a step may call Defer, and growing deferred_ while
    // looping over it would invalidate the iterators.
    auto steps = std::move(deferred_);
    deferred_.clear();
    for (auto& step : steps) step();
  }
}

const FieldInfo* ClassInfo::FindField(const std::string& field) const {
  for (const auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const HandlerInfo* ClassInfo::FindHandler(const std::string& handler) const {
  auto it = handlers.find(handler);
  return it == handlers.end() ? nullptr : &it->second;
}

bool ClassInfo::IsA(const std::string& class_name) const {
  if (name == class_name) return true;
  for (const auto& b : bases)
    if (b == class_name) return true;
  return false;
}

namespace detail {

std::string DataTypeName(const Data& data) {
  switch (data.type()) {
    case Data::value_t::null:
      return "nothing";
    case Data::value_t::boolean:
      return "a bool";
    case Data::value_t::number_integer:
    case Data::value_t::number_unsigned:
      return "an integer";
    case Data::value_t::number_float:
      return "a number";
    case Data::value_t::string:
      return "a string";
    case Data::value_t::array:
      return "a list";
    case Data::value_t::object:
      return "a table";
    default:
      return "something else";
  }
}

// A component is represented by the name of the object that holds it. An empty reference becomes
// null, which reading a reference accepts as empty.
Data NameOf(const Tracked* target) {
  if (!target) return nullptr;
  if (auto* object = dynamic_cast<const Object*>(target)) return object->name;
  if (auto* component = dynamic_cast<const Component*>(target)) return component->object().name;
  return nullptr;
}

}  // namespace detail

void TypeTraits<int>::Read(void* field, const Data& data, ReadContext& context) const {
  if (data.is_number_integer() || data.is_number_unsigned()) {
    const auto value = data.get<std::int64_t>();
    // Compared in 64 bits before narrowing, so 3000000000 fails instead of wrapping to a negative
    // int.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
      context.Fail("integer out of range");
    *static_cast<int*>(field) = static_cast<int>(value);
    return;
  }
  if (data.is_number_float()) {
    const float value = data.get<float>();
    // A whole float such as 3.0 is accepted, while 2.5 falls through to the error. The limit stays
    // below the int maximum because 2147483647 becomes 2147483648 as a float, too large for the
    // cast.
    if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 2.0e9f) {
      *static_cast<int*>(field) = static_cast<int>(value);
      return;
    }
  }
  context.Fail("expected an integer, got " + detail::DataTypeName(data));
}

namespace {

float VectorPart(const Data& data, std::size_t index, const char* key, ReadContext& context) {
  const Data* value = nullptr;
  if (data.is_array()) {
    if (index < data.size()) value = &data[index];
  } else if (data.is_object()) {
    auto it = data.find(key);
    if (it != data.end()) value = &*it;
  }
  // A missing part counts as zero: an object with only x = 4 reads as (4, 0), and a two-number
  // array gives a Vec3 a z of 0.
  if (!value) return 0.0f;
  if (!value->is_number()) context.Fail(std::string("expected a number for ") + key);
  return value->get<float>();
}

void ExpectVector(const Data& data, std::size_t most, ReadContext& context) {
  if (data.is_array() && data.size() >= 2 && data.size() <= most) return;
  if (data.is_object()) return;
  context.Fail("expected a vector, got " + detail::DataTypeName(data));
}

}  // namespace

void TypeTraits<Vec2>::Read(void* field, const Data& data, ReadContext& context) const {
  ExpectVector(data, 2, context);
  *static_cast<Vec2*>(field) = {VectorPart(data, 0, "x", context), VectorPart(data, 1, "y", context)};
}

Data TypeTraits<Vec2>::Write(const void* field) const {
  const auto& v = *static_cast<const Vec2*>(field);
  Data out = Data::object();
  out["x"] = v.x;
  out["y"] = v.y;
  return out;
}

void TypeTraits<Vec3>::Read(void* field, const Data& data, ReadContext& context) const {
  ExpectVector(data, 3, context);
  *static_cast<Vec3*>(field) = {VectorPart(data, 0, "x", context), VectorPart(data, 1, "y", context),
                                VectorPart(data, 2, "z", context)};
}

Data TypeTraits<Vec3>::Write(const void* field) const {
  const auto& v = *static_cast<const Vec3*>(field);
  Data out = Data::object();
  out["x"] = v.x;
  out["y"] = v.y;
  out["z"] = v.z;
  return out;
}

void TypeTraits<Color>::Read(void* field, const Data& data, ReadContext& context) const {
  if (data.is_string()) {
    // "#rrggbb" or "#rrggbbaa"
    const auto text = data.get<std::string>();
    if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
      // Each pair of digits is one base-16 channel: #ffcc00 gives 255, 204 and 0, with alpha 255
      // as there is no fourth pair. If stoi throws, control drops to the same error as for a wrong
      // length.
      auto byte = [&](std::size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16); };
      try {
        *static_cast<Color*>(field) =
            Color::Bytes(byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 255);
        return;
      } catch (const std::exception&) {
      }
    }
    context.Fail("expected a colour like \"#ffcc00\", got \"" + text + "\"");
  }
  if (!data.is_array() || data.size() < 3 || data.size() > 4)
    context.Fail("expected a colour of three or four numbers from 0 to 255");
  // Alpha is preset to 255, so a list of three numbers is opaque.
  int channels[4] = {255, 255, 255, 255};
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (!data[i].is_number()) context.Fail("expected a colour of numbers");
    channels[i] = static_cast<int>(data[i].get<float>());
  }
  *static_cast<Color*>(field) = Color::Bytes(channels[0], channels[1], channels[2], channels[3]);
}

Data TypeTraits<Color>::Write(const void* field) const {
  const auto& c = *static_cast<const Color*>(field);
  return Data::array({c.R8(), c.G8(), c.B8(), c.A8()});
}

// Null means either no resolver or no such object, and the deferred reference step turns both into
// an error. The data must already have been checked to be a string.
Object* ResolveObjectPath(const Data& data, ReadContext& context) {
  if (!context.resolver()) return nullptr;
  return context.resolver()->FindObject(data.get<std::string>());
}

Component* FindComponentOfType(Object* object, const std::function<bool(Component*)>& accepts) {
  for (const auto& c : object->components())
    if (accepts(c.get())) return c.get();
  return nullptr;
}

// Only keys present in the data are stored, so the other fields keep their defaults or earlier
// values.
void ReadFields(const ClassInfo& info, void* self, const Data& data, ReadContext& context) {
  for (auto it = data.begin(); it != data.end(); ++it) {
    const FieldInfo* field = info.FindField(it.key());
    if (!field) {
      if (context.strict) context.Fail("unknown field \"" + it.key() + "\"");
      continue;
    }
    // Opened after the unknown-key check, whose message names the key itself. The destructor
    // closes it even when Read throws.
    ReadContext::Scope scope(context, it.key());
    field->ops->Read(field->address(self), it.value(), context);
  }
}

Data WriteFields(const ClassInfo& info, const void* self) {
  Data out = Data::object();
  for (const auto& field : info.fields)
    out[field.name] = field.ops->Write(field.address(const_cast<void*>(self)));
  return out;
}

// The map redirects references within a template to the clone's own objects, so it must be filled
// before fields are copied. A target that is not in the map stays shared.
void CopyFields(const ClassInfo& info, void* to, const void* from, const CloneMap& map) {
  for (const auto& field : info.fields)
    field.ops->Copy(field.address(to), field.address(const_cast<void*>(from)), map);
}

}  // namespace engine
