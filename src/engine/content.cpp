/*
 * Runs Lua content files in a restricted state, turns what they return into Data, and builds
 * records, templates and object trees from it. Anything that may refer to something else is made
 * in two steps: first all objects or records come into being, then references are resolved through
 * a Resolver, so the order in the files does not matter. LoadLua gives plain Data that no longer
 * needs the Lua state. Templates build their prototype when first asked, and SceneBuilder::Clone
 * copies such a tree with its own create-then-fill pair of passes. Mistakes are raised as
 * ContentError, and reading contexts track the file and the path within it.
 */
#include "engine/content.h"

#include <algorithm>
#include <fstream>
#include <lua.hpp>
#include <sstream>

#include "engine/world.h"

namespace engine {
namespace {

// Tables may nest down to this depth, counting the outermost as 0. The limit also ends the
// recursion for a table that contains itself.
constexpr int kMaxDepth = 64;

/// Resolves names while building a tree: objects below its root, scene roots, assets and records.
class TreeResolver : public Resolver {
 public:
  // Roots may be empty at first, since the tree is still being built. SetRoots must come before
  // the deferred references run, or paths inside the tree find nothing.
  TreeResolver(World& world, std::vector<Object*> roots) : world_(world), roots_(std::move(roots)) {}
  void SetRoots(std::vector<Object*> roots) { roots_ = std::move(roots); }
  Object* FindObject(const std::string& path) override {
    if (path.empty()) return nullptr;
    // A single dot and plain paths start at the first root, also in a scene with several; other
    // roots are reached with a leading slash.
    if (path == ".") return roots_.empty() ? nullptr : roots_.front();
    if (path.front() == '/') {
      const std::string rest = path.substr(1);
      const std::string first = rest.substr(0, rest.find('/'));
      // "/Stage/Door/Handle" splits into the root name "Stage" and the path "Door/Handle" below
      // it.
      const std::string below = rest.find('/') == std::string::npos ? "" : rest.substr(rest.find('/') + 1);
      // Roots of the tree being built win over roots of the same name in the world. The first root
      // whose name fits decides, even if nothing is found below it.
      for (Object* root : roots_)
        if (root->name == first) return root->Find(below);
      for (Object* root : world_.Roots())
        if (root->name == first) return root->Find(below);
      return nullptr;
    }
    return roots_.empty() ? nullptr : roots_.front()->Find(path);
  }
  const void* FindAsset(std::type_index kind, const std::string& name) override {
    return world_.content().FindAsset(kind, name);
  }
  void* FindRecord(std::type_index kind, const std::string& name) override {
    return world_.content().FindRecord(kind, name);
  }

 private:
  World& world_;
  std::vector<Object*> roots_;
};

/// Resolves only assets and records (for the records themselves).
class RecordResolver : public Resolver {
 public:
  explicit RecordResolver(Content& content) : content_(content) {}
  // Records live outside any object tree, so a reference from a record to an object comes out as
  // null.
  Object* FindObject(const std::string&) override { return nullptr; }
  const void* FindAsset(std::type_index kind, const std::string& name) override {
    return content_.FindAsset(kind, name);
  }
  void* FindRecord(std::type_index kind, const std::string& name) override {
    return content_.FindRecord(kind, name);
  }

 private:
  Content& content_;
};

Data ToData(lua_State* lua, int index, const std::string& where, int depth);

Data TableToData(lua_State* lua, int index, const std::string& where, int depth) {
  if (depth > kMaxDepth) throw ContentError(where + ": tables nested too deep");
  // A relative index such as -1 would point at something else once the loop pushes keys and
  // values.
  index = lua_absindex(lua, index);
  // A table whose keys are exactly 1..n is a list; anything else is a table of named values.
  lua_Integer count = 0;
  bool sequence = true;
  std::vector<std::pair<std::string, Data>> named;
  std::vector<std::pair<lua_Integer, Data>> numbered;
  lua_pushnil(lua);
  while (lua_next(lua, index) != 0) {
    // The key's type is tested before it is read as text: lua_tostring changes a number key in
    // place, which would confuse lua_next.
    if (lua_type(lua, -2) == LUA_TNUMBER && lua_isinteger(lua, -2)) {
      const lua_Integer key = lua_tointeger(lua, -2);
      numbered.emplace_back(key, ToData(lua, -1, where + "[" + std::to_string(key) + "]", depth + 1));
      ++count;
    } else if (lua_type(lua, -2) == LUA_TSTRING) {
      const std::string key = lua_tostring(lua, -2);
      named.emplace_back(key, ToData(lua, -1, where + "." + key, depth + 1));
      sequence = false;
    } else {
      lua_pop(lua, 2);
      throw ContentError(where + ": a table key must be a name or a whole number");
    }
    // Takes off the value and leaves the key, from which lua_next goes on.
    lua_pop(lua, 1);
  }
  // Lua gives no order for its keys, so they are sorted before being compared with 1..n. Keys 1,
  // 2, 3 make a list; keys 1 and 3 make a table with the names "1" and "3".
  std::sort(numbered.begin(), numbered.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (lua_Integer i = 0; i < static_cast<lua_Integer>(numbered.size()); ++i)
    if (numbered[static_cast<std::size_t>(i)].first != i + 1) sequence = false;
  // An empty table comes out as an empty list, since nothing tells the two apart. Readers that ask
  // for an object do not accept it.
  if (sequence && named.empty()) {
    Data list = Data::array();
    for (auto& [key, value] : numbered) list.push_back(std::move(value));
    (void)count;
    return list;
  }
  std::sort(named.begin(), named.end(), [](auto& a, auto& b) { return a.first < b.first; });
  Data table = Data::object();
  // Whole-number keys become text and go in first, so if both 1 and "1" are present, the named
  // value stays.
  for (auto& [key, value] : numbered) table[std::to_string(key)] = std::move(value);
  for (auto& [key, value] : named) table[key] = std::move(value);
  return table;
}

Data ToData(lua_State* lua, int index, const std::string& where, int depth) {
  switch (lua_type(lua, index)) {
    case LUA_TNIL:
      return nullptr;
    case LUA_TBOOLEAN:
      return static_cast<bool>(lua_toboolean(lua, index));
    case LUA_TNUMBER:
      // Whole numbers stay whole, so counts and ids keep their exact value; other numbers are
      // narrowed to float.
      if (lua_isinteger(lua, index)) return static_cast<std::int64_t>(lua_tointeger(lua, index));
      return static_cast<float>(lua_tonumber(lua, index));
    case LUA_TSTRING:
      return std::string(lua_tostring(lua, index));
    case LUA_TTABLE:
      return TableToData(lua, index, where, depth);
    default:
      throw ContentError(where + ": a " + lua_typename(lua, lua_type(lua, index)) + " cannot be data");
  }
}

// Owns the Lua state and closes it on leaving the scope, also when a ContentError is thrown.
struct LuaState {
  lua_State* lua = luaL_newstate();
  ~LuaState() { lua_close(lua); }
};

/// Loads a Lua text from the asset store; errors name the file as content names it.
int LoadChunk(lua_State* lua, AssetStore& store, const std::string& path, const std::string& shown) {
  const auto text = store.Read(path);
  if (!text) {
    lua_pushstring(lua, (shown + ": cannot read the file").c_str());
    return LUA_ERRFILE;
  }
  // The "@" tells Lua that the chunk name is a file name, for its error messages. Mode "t" accepts
  // source text and refuses precompiled chunks.
  return luaL_loadbufferx(lua, text->data(), text->size(), ("@" + shown).c_str(), "t");
}

// Gets back the pointer that OpenSandbox put in the registry. The state does not own the store,
// which must outlive it.
AssetStore& StoreOf(lua_State* lua) {
  lua_getfield(lua, LUA_REGISTRYINDEX, "lantern.store");
  auto* store = static_cast<AssetStore*>(lua_touserdata(lua, -1));
  lua_pop(lua, 1);
  return *store;
}

/// import("name"): runs content/lib/name.lua once and returns its value.
int LuaImport(lua_State* lua) {
  const char* name = luaL_checkstring(lua, 1);
  const std::string module = name;
  // Module names are joined to the library folder, so names that climb out of it or start at the
  // root are refused.
  if (module.find("..") != std::string::npos || module.find('/') == 0)
    return luaL_error(lua, "import: bad module name \"%s\"", name);
  lua_getfield(lua, LUA_REGISTRYINDEX, "lantern.imports");
  // A module imported before is answered from the table, so all importers within one state share
  // the same value.
  lua_getfield(lua, -1, name);
  if (!lua_isnil(lua, -1)) return 1;
  lua_pop(lua, 1);
  lua_getfield(lua, LUA_REGISTRYINDEX, "lantern.lib");
  const std::string path = std::string(lua_tostring(lua, -1)) + "/" + module + ".lua";
  lua_pop(lua, 1);
  if (LoadChunk(lua, StoreOf(lua), path, "lib/" + module + ".lua") != LUA_OK) return lua_error(lua);
  // Not a protected call: an error in the module travels on to the lua_pcall in LoadLua.
  lua_call(lua, 0, 1);
  // The stack holds the import table, then the value. A copy is pushed because lua_setfield takes
  // one off, and the original remains as the result.
  lua_pushvalue(lua, -1);
  lua_setfield(lua, -3, name);
  return 1;
}

void OpenSandbox(lua_State* lua, const std::filesystem::path& lib, AssetStore& store) {
  // Only pure libraries: no io, os, package or debug, and no loading of files by path.
  const luaL_Reg libs[] = {{LUA_GNAME, luaopen_base},
                           {LUA_TABLIBNAME, luaopen_table},
                           {LUA_STRLIBNAME, luaopen_string},
                           {LUA_MATHLIBNAME, luaopen_math},
                           {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const auto& l : libs) {
    // The final 1 also sets the library as a global; the copy left on the stack is not needed.
    luaL_requiref(lua, l.name, l.func, 1);
    lua_pop(lua, 1);
  }
  // The base library brings most of these in, so they are removed after it has been opened.
  for (const char* unsafe : {"dofile", "loadfile", "load", "require", "collectgarbage"}) {
    lua_pushnil(lua);
    lua_setglobal(lua, unsafe);
  }
  // The import table belongs to this state. As LoadLua makes a new state for each file, a library
  // module runs once per loaded file and scripts share no values across files.
  lua_newtable(lua);
  lua_setfield(lua, LUA_REGISTRYINDEX, "lantern.imports");
  lua_pushstring(lua, lib.string().c_str());
  lua_setfield(lua, LUA_REGISTRYINDEX, "lantern.lib");
  lua_pushlightuserdata(lua, &store);
  lua_setfield(lua, LUA_REGISTRYINDEX, "lantern.store");
  lua_pushcfunction(lua, LuaImport);
  lua_setglobal(lua, "import");
}

}  // namespace

Data LuaToData(lua_State* lua, int index, const std::string& where) { return ToData(lua, index, where, 0); }

void Content::SetFolders(std::filesystem::path sources, std::filesystem::path baked) {
  sources_ = std::move(sources);
  baked_ = std::move(baked);
}

Data Content::LoadLua(const std::string& relative_path) const {
  LuaState state;
  OpenSandbox(state.lua, sources_ / "lib", *store_);
  const std::string path = (sources_ / relative_path).string();
  if (LoadChunk(state.lua, *store_, path, relative_path) != LUA_OK) {
    // The message is copied into the exception before the state that owns its text is closed.
    throw ContentError(std::string(lua_tostring(state.lua, -1)));
  }
  // Exactly one result is asked for, so a file that returns nothing yields nil, which becomes null
  // data.
  if (lua_pcall(state.lua, 0, 1, 0) != LUA_OK) {
    throw ContentError(std::string(lua_tostring(state.lua, -1)));
  }
  return LuaToData(state.lua, -1, relative_path);
}

void Content::AddTemplate(const std::string& name, const std::string& file, Data data) {
  // An existing template of this name is destroyed together with its prototype, so pointers to it
  // must not be kept across a reload.
  templates_[name] = std::make_unique<Template>(name, file, std::move(data));
}

const Template* Content::FindTemplate(const std::string& name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second.get();
}

const Template& Content::GetTemplate(const std::string& name) const {
  const Template* found = FindTemplate(name);
  if (!found) throw ContentError("unknown template \"" + name + "\"");
  return *found;
}

void Content::AddScene(const std::string& name, const std::string& file, Data data) {
  // Assigns into the existing entry, so a pointer from an earlier FindScene then shows the new
  // data.
  scenes_[name] = SceneData{name, file, std::move(data)};
}

const SceneData* Content::FindScene(const std::string& name) const {
  auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : &it->second;
}

// Splits one table into a source per record. A record listed in files is reported under that file,
// the others under the common one.
void Content::LoadRecords(const Data& records, const std::string& file,
                          const std::map<std::string, std::string>& files) {
  ReadContext context(file, nullptr);
  if (!records.is_object()) context.Fail("expected a table of records by name");
  std::vector<RecordSource> list;
  for (auto it = records.begin(); it != records.end(); ++it) {
    auto named = files.find(it.key());
    list.push_back({it.key(), it.value(), named == files.end() ? file : named->second});
  }
  LoadRecords(list);
}

void Content::LoadRecords(const std::vector<RecordSource>& records) {
  RecordResolver resolver(*this);
  // Create every record first, so that records can name each other in any order.
  std::vector<std::pair<RecordEntry*, const RecordSource*>> fill;
  // Only names and classes are looked at in this pass. A bad class therefore stops the load before
  // any record's fields are read, though entries created up to then remain.
  for (const RecordSource& source : records) {
    const Data& body = source.body;
    ReadContext here(source.file, &resolver);
    ReadContext::Scope here_scope(here, source.name);
    if (!body.is_object() || !body.contains("class") || !body["class"].is_string())
      here.Fail("a record needs class = \"...\"");
    const std::string class_name = body["class"].get<std::string>();
    const RecordInfo* info = registry_.FindRecord(class_name);
    if (!info) here.Fail("unknown record class \"" + class_name + "\"");
    // The key is name and type together, so records of different classes may share a name. An
    // entry that exists is filled again in place: its instance keeps its address, and pointers
    // other records hold to it stay valid.
    auto& entry = records_[{source.name, info->info.type}];
    if (!entry) {
      entry = std::make_unique<RecordEntry>();
      entry->name = source.name;
      entry->info = info;
      entry->instance = info->create();
      // Reached once for each entry, so the order is that of first creation, and loading a record
      // again does not move it.
      record_order_.push_back(entry.get());
    }
    fill.emplace_back(entry.get(), &source);
  }
  // Each record reads in a context named after its own file, so a mistake names the file it is in.
  for (auto& [entry, source] : fill) {
    ReadContext here(source->file, &resolver);
    ReadContext::Scope scope(here, entry->name);
    // A copy, because "class" selects the type and is not one of its fields, and the source is
    // const.
    Data fields = source->body;
    fields.erase("class");
    ReadFields(entry->info->info, entry->instance.get(), fields, here);
    // References can be resolved after each record, since the first pass has already created all
    // of them. The record pointed to may not have its fields yet, only its address.
    here.RunDeferred();
  }
}

// The type must match exactly; asking with a base class of the record's type gives null.
void* Content::FindRecord(std::type_index kind, const std::string& name) const {
  auto it = records_.find({name, kind});
  if (it == records_.end()) return nullptr;
  return it->second->instance.get();
}

const void* Content::FindAsset(std::type_index kind, const std::string& name) const {
  // Looking up a kind for the first time adds an empty entry for it, even in this const method.
  auto& of_kind = assets_[kind];
  auto it = of_kind.find(name);
  if (it != of_kind.end()) return it->second.get();
  // Assets already held come first, then templates by their own table, then the kind's loader.
  // What the loader returns is passed on without being stored here.
  if (kind == std::type_index(typeid(Template))) return FindTemplate(name);
  auto loader = loaders_.find(kind);
  if (loader == loaders_.end()) return nullptr;
  return loader->second(name);
}

// Lists what is held at the moment; loaders are not asked what else they could supply.
std::vector<std::string> Content::AssetNames(std::type_index kind) const {
  std::vector<std::string> out;
  for (const auto& [name, asset] : assets_[kind]) out.push_back(name);
  return out;
}

// Built on the first call and kept, so later calls return the same object whichever world they
// pass. If building throws, nothing is kept and the next call tries again.
Object& Template::Prototype(World& world) const {
  if (!prototype_) {
    SceneBuilder builder(world, file_);
    prototype_ = builder.Build(data_, true);
    prototype_->name = name_;
  }
  return *prototype_;
}

// ------------------------------------------------------------------------------------------ building

std::unique_ptr<Object> SceneBuilder::Build(const Data& node, bool as_template) {
  TreeResolver resolver(world_, {});
  ReadContext context(file_, &resolver);
  auto root = BuildNode(node, context, as_template);
  resolver.SetRoots({root.get()});
  context.RunDeferred();
  return root;
}

// All roots are built before any reference is resolved, so an object may name one under a later
// root.
std::vector<std::unique_ptr<Object>> SceneBuilder::BuildScene(const Data& roots) {
  TreeResolver resolver(world_, {});
  ReadContext context(file_, &resolver);
  if (!roots.is_array()) context.Fail("a scene is a list of root objects");
  std::vector<std::unique_ptr<Object>> out;
  std::vector<Object*> raw;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    // Counted from 1, as in the Lua list the author wrote.
    ReadContext::Scope scope(context, "[" + std::to_string(i + 1) + "]");
    out.push_back(BuildNode(roots[i], context, false));
    raw.push_back(out.back().get());
  }
  resolver.SetRoots(raw);
  context.RunDeferred();
  return out;
}

std::unique_ptr<Object> SceneBuilder::BuildNode(const Data& node, ReadContext& context, bool as_template) {
  if (!node.is_object()) context.Fail("expected an object table");
  auto object = std::make_unique<Object>();
  // Attached before its components and children are read, and the template flag is handed down to
  // every child.
  object->AttachTo(&world_, as_template);
  static const std::set<std::string> known = {"name",     "tag",   "layer",      "active",  "position",
                                              "rotation", "scale", "components", "children"};
  // A misspelt key stops the build instead of being passed over and leaving a default in place.
  for (auto it = node.begin(); it != node.end(); ++it)
    if (!known.count(it.key())) context.Fail("unknown object key \"" + it.key() + "\"");
  // An absent key leaves the object's default; the scope adds the key to the path in error
  // messages. The vec helper below does the same.
  auto text = [&](const char* key, std::string& out) {
    if (!node.contains(key)) return;
    ReadContext::Scope scope(context, key);
    OpsFor<std::string>().Read(&out, node[key], context);
  };
  text("name", object->name);
  text("tag", object->tag);
  text("layer", object->layer);
  if (node.contains("active")) {
    ReadContext::Scope scope(context, "active");
    bool active = true;
    OpsFor<bool>().Read(&active, node["active"], context);
    object->active_ = active;
  }
  auto vec = [&](const char* key, Vec3& out) {
    if (!node.contains(key)) return;
    ReadContext::Scope scope(context, key);
    OpsFor<Vec3>().Read(&out, node[key], context);
  };
  vec("position", object->transform.position);
  vec("rotation", object->transform.rotation);
  // A single number scales the plane and leaves depth alone: 2 becomes {2, 2, 1}. A pair also gets
  // depth 1, while three values are taken as they are.
  if (node.contains("scale")) {
    ReadContext::Scope scope(context, "scale");
    const Data& s = node["scale"];
    if (s.is_number()) {
      const float k = s.get<float>();
      object->transform.scale = {k, k, 1};
    } else {
      OpsFor<Vec3>().Read(&object->transform.scale, s, context);
      if (s.is_array() && s.size() == 2) object->transform.scale.z = 1;
    }
  }
  // Opened only once the name has been read, so errors in components and children carry it.
  ReadContext::Scope name_scope(context, object->name);
  if (node.contains("components")) {
    const Data& list = node["components"];
    if (!list.is_array()) context.Fail("components must be a list");
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Data& entry = list[i];
      if (!entry.is_object() || !entry.contains("class") || !entry["class"].is_string())
        context.Fail("a component needs class = \"...\"");
      const std::string class_name = entry["class"].get<std::string>();
      ReadContext::Scope scope(context, class_name);
      const ClassInfo* info = world_.registry().Find(class_name);
      if (!info) context.Fail("unknown class \"" + class_name + "\"");
      if (!info->create) context.Fail("class \"" + class_name + "\" cannot be created (abstract)");
      world_.registry().NoteClassUsed(class_name);
      auto component = info->create();
      // Type and owner are set before ReadFields, so the component already knows its object while
      // its fields are filled.
      component->info_ = info;
      component->object_ = object.get();
      // "class" and "enabled" are dealt with here and taken out of a copy; what is left goes to
      // ReadFields as the component's own fields.
      Data fields = entry;
      fields.erase("class");
      if (fields.contains("enabled")) {
        bool enabled = true;
        ReadContext::Scope enabled_scope(context, "enabled");
        OpsFor<bool>().Read(&enabled, fields["enabled"], context);
        component->enabled_ = enabled;
        fields.erase("enabled");
      }
      ReadFields(*info, info->self(component.get()), fields, context);
      object->components_.push_back(std::move(component));
    }
  }
  if (node.contains("children")) {
    const Data& list = node["children"];
    if (!list.is_array()) context.Fail("children must be a list");
    for (std::size_t i = 0; i < list.size(); ++i) {
      ReadContext::Scope scope(context, "[" + std::to_string(i + 1) + "]");
      auto child = BuildNode(list[i], context, as_template);
      // The parent owns the child through children_, and the child points back with a plain
      // pointer.
      child->parent_ = object.get();
      object->children_.push_back(std::move(child));
    }
  }
  return object;
}

namespace {

// The first pass of Clone: makes every object and component of the tree and notes original and
// copy in the map, without copying component fields. A field may point at something further on in
// the tree that has no copy yet.
std::unique_ptr<Object> CloneNode(const Object& source, World& world, CloneMap& map,
                                  std::vector<std::pair<Component*, const Component*>>& pairs) {
  auto copy = std::make_unique<Object>(source.name);
  copy->tag = source.tag;
  copy->layer = source.layer;
  copy->transform = source.transform;
  if (!source.ActiveSelf()) copy->SetActive(false);
  map.map[&source] = copy.get();
  for (const auto& component : source.components()) {
    // A component that carries no class description, such as one not made from data, is looked up
    // in the registry by its type.
    const ClassInfo* info = component->info() ? component->info() : world.registry().InfoOf(*component);
    if (!info || !info->create) throw ContentError("cannot copy a component of unregistered class");
    auto made = info->create();
    map.map[component.get()] = made.get();
    // These plain pointers stay good after the move below, which hands over ownership but leaves
    // the component where it is.
    pairs.emplace_back(made.get(), component.get());
    copy->AddComponent(std::move(made));
  }
  for (const auto& child : source.children()) {
    auto child_copy = CloneNode(*child, world, map, pairs);
    copy->AddChild(std::move(child_copy), false);
  }
  return copy;
}

}  // namespace

// The second pass runs when the map is complete, so CopyFields can lead references within the
// prototype to their counterparts in the copy. The world serves here only for its class registry.
std::unique_ptr<Object> SceneBuilder::Clone(const Object& prototype, World& world) {
  CloneMap map;
  std::vector<std::pair<Component*, const Component*>> pairs;
  auto copy = CloneNode(prototype, world, map, pairs);
  for (auto& [made, source] : pairs) {
    const ClassInfo* info = source->info() ? source->info() : world.registry().InfoOf(*source);
    made->info_ = info;
    made->enabled_ = source->enabled();
    CopyFields(*info, info->self(made), info->self(const_cast<Component*>(source)), map);
  }
  return copy;
}

}  // namespace engine
