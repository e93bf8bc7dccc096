#pragma once
// Content: templates, scenes, shared records and assets, loaded from Lua files and the baked folder.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/data.h"
#include "engine/object.h"
#include "engine/platform_api.h"
#include "engine/registry.h"

struct lua_State;

namespace engine {

class World;

/// An object tree authored once and instantiated many times. Its prototype can be read without spawning.
class Template {
 public:
  static constexpr const char* kKindName = "template";
  Template(std::string name, std::string file, Data data)
      : name_(std::move(name)), file_(std::move(file)), data_(std::move(data)) {}
  const std::string& name() const { return name_; }
  const std::string& file() const { return file_; }
  const Data& data() const { return data_; }
  /// The built prototype (inactive, never ticked); built on first use.
  Object& Prototype(World& world) const;
  bool built() const { return prototype_ != nullptr; }

 private:
  std::string name_;
  std::string file_;
  Data data_;
  mutable std::unique_ptr<Object> prototype_;
};

/// A scene's authored data.
struct SceneData {
  std::string name;
  std::string file;
  Data data;  ///< { roots = { object, ... } }
};

class Content {
 public:
  explicit Content(Registry& registry) : registry_(registry) {}

  Registry& registry() { return registry_; }

  // ---------------------------------------------------------------- files
  /// The folder with Lua sources, and the folder with baked assets.
  void SetFolders(std::filesystem::path sources, std::filesystem::path baked);
  /// Where files are read from: the folders on disk unless the platform gives its own streams.
  void SetStore(AssetStore* store) { store_ = store ? store : &folders_; }
  AssetStore& store() const { return *store_; }
  const std::filesystem::path& sources() const { return sources_; }
  const std::filesystem::path& baked() const { return baked_; }
  /// Runs a Lua file (relative to the sources) and returns its value as data.
  Data LoadLua(const std::string& relative_path) const;

  // ---------------------------------------------------------------- templates and scenes
  void AddTemplate(const std::string& name, const std::string& file, Data data);
  const Template* FindTemplate(const std::string& name) const;
  const Template& GetTemplate(const std::string& name) const;
  const std::map<std::string, std::unique_ptr<Template>>& templates() const { return templates_; }
  void AddScene(const std::string& name, const std::string& file, Data data);
  const SceneData* FindScene(const std::string& name) const;
  const std::map<std::string, SceneData>& scenes() const { return scenes_; }

  // ---------------------------------------------------------------- records
  /// One authored record: its name, its body { class = "...", field = value, ... } and its file.
  struct RecordSource {
    std::string name;
    Data body;
    std::string file;
  };
  /// Creates (or refills) named records from a table { name = { class = "...", field = value, ... } }.
  /// `files` names the file of each record, for messages; others are named `file`.
  void LoadRecords(const Data& records, const std::string& file,
                   const std::map<std::string, std::string>& files = {});
  /// The same from a list, in which records of different classes may share a name (a scroll and a summon
  /// both named "None"); a record is found by its class and its name.
  void LoadRecords(const std::vector<RecordSource>& records);
  void* FindRecord(std::type_index kind, const std::string& name) const;
  template <class T>
  T* Record(const std::string& name) const {
    return static_cast<T*>(FindRecord(typeid(T), name));
  }
  /// Every record of a type, in load order.
  template <class T>
  std::vector<T*> Records() const {
    std::vector<T*> out;
    for (const auto& entry : record_order_)
      if (entry->info->info.type == std::type_index(typeid(T)))
        out.push_back(static_cast<T*>(entry->instance.get()));
    return out;
  }

  /// Every record in load order: its name, class and instance.
  void ForEachRecord(const std::function<void(const std::string&, const RecordInfo&, void*)>& f) const {
    for (const auto* entry : record_order_) f(entry->name, *entry->info, entry->instance.get());
  }
  /// A record by name whatever its class (the first loaded of that name); null if none.
  std::pair<const RecordInfo*, void*> FindAnyRecord(const std::string& name) const {
    for (const auto* entry : record_order_)
      if (entry->name == name) return {entry->info, entry->instance.get()};
    return {nullptr, nullptr};
  }

  // ---------------------------------------------------------------- assets
  template <class T>
  T* AddAsset(const std::string& name, std::unique_ptr<T> asset) {
    T* raw = asset.get();
    assets_[typeid(T)][name] = std::shared_ptr<void>(std::move(asset));
    return raw;
  }
  const void* FindAsset(std::type_index kind, const std::string& name) const;
  template <class T>
  const T* Find(const std::string& name) const {
    return static_cast<const T*>(FindAsset(typeid(T), name));
  }
  /// A hook for kinds loaded on demand (pictures, sounds): asked when a name is not yet known.
  using AssetLoader = std::function<const void*(const std::string& name)>;
  void SetLoader(std::type_index kind, AssetLoader loader) { loaders_[kind] = std::move(loader); }
  std::vector<std::string> AssetNames(std::type_index kind) const;

 private:
  struct RecordEntry {
    std::string name;
    const RecordInfo* info = nullptr;
    std::shared_ptr<void> instance;
  };
  Registry& registry_;
  mutable FolderAssetStore folders_;
  AssetStore* store_ = &folders_;
  std::filesystem::path sources_;
  std::filesystem::path baked_;
  std::map<std::string, std::unique_ptr<Template>> templates_;
  std::map<std::string, SceneData> scenes_;
  std::map<std::pair<std::string, std::type_index>, std::unique_ptr<RecordEntry>>
      records_;  ///< by name, class
  std::vector<RecordEntry*> record_order_;
  mutable std::map<std::type_index, std::map<std::string, std::shared_ptr<void>>> assets_;
  std::map<std::type_index, AssetLoader> loaders_;
};

/// Builds object trees from data and clones prototypes.
class SceneBuilder {
 public:
  SceneBuilder(World& world, const std::string& file) : world_(world), file_(file) {}
  /// Builds a tree; references resolve against the tree's root (and the scene for "/..." paths).
  std::unique_ptr<Object> Build(const Data& node, bool as_template);
  /// Builds a forest of scene roots; references may cross between them.
  std::vector<std::unique_ptr<Object>> BuildScene(const Data& roots);
  /// A deep copy of a prototype whose internal references point into the copy.
  static std::unique_ptr<Object> Clone(const Object& prototype, World& world);

 private:
  std::unique_ptr<Object> BuildNode(const Data& node, ReadContext& context, bool as_template);
  World& world_;
  std::string file_;
};

/// Converts a Lua value on the top of the stack to data (tables by their keys; sequences as lists).
Data LuaToData(::lua_State* lua, int index, const std::string& where);

}  // namespace engine
