/*
 * Reads the Lua content files in two passes and sets up lookup of baked pictures and sounds. The
 * first pass checks every file and gathers its entries by section; the second hands them to the
 * added readers, then to templates, records and scenes, so duplicates across files are found
 * before content receives anything. Baked files are not scanned: a hook looks for one when its
 * name is asked for and adds it to the content's assets.
 */
#include "engine/content_loader.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio.h"
#include "engine/sprite.h"

namespace engine {

namespace fs = std::filesystem;

ContentLoader::ContentLoader() = default;

void ContentLoader::AddSection(const std::string& key, SectionReader reader) {
  sections_.emplace_back(key, std::move(reader));
}

void ContentLoader::LoadAll(Content& content) {
  files_.clear();
  std::vector<std::string> paths;
  const fs::path root = content.sources();
  for (const auto& relative : content.store().List(root.string())) {
    // The length test comes first because size() - 4 is unsigned and would wrap for a name such as
    // "a".
    if (relative.size() < 4 || relative.compare(relative.size() - 4, 4, ".lua") != 0) continue;
    // Only a leading lib/ counts: "lib/util.lua" is skipped, "ui/lib/x.lua" is loaded.
    if (relative.rfind("lib/", 0) == 0) continue;
    paths.push_back(relative);
  }
  if (paths.empty()) throw ContentError(root.string() + ": no content files");
  // Sorting makes the result independent of the order in which the store lists files.
  std::sort(paths.begin(), paths.end());

  struct Entry {
    std::string name;
    Data data;
    std::string file;
  };
  std::map<std::string, std::vector<Entry>> found;
  std::vector<Content::RecordSource> records;
  for (const auto& path : paths) {
    files_.push_back(path);
    Data file = content.LoadLua(path);
    ReadContext context(path, nullptr);
    if (!file.is_object()) context.Fail("a content file returns a table of sections");
    for (auto it = file.begin(); it != file.end(); ++it) {
      const std::string& section = it.key();
      ReadContext::Scope scope(context, section);
      const bool known =
          section == "records" || section == "templates" || section == "scenes" ||
          std::any_of(sections_.begin(), sections_.end(), [&](auto& s) { return s.first == section; });
      if (!known) context.Fail("unknown section \"" + section + "\"");
      if (!it.value().is_object()) context.Fail("a section is a table of entries by name");
      for (auto entry = it.value().begin(); entry != it.value().end(); ++entry) {
        if (section == "records") {
          // Records of different classes may share a name; the same class may not.
          const Data& body = entry.value();
          const Data none;
          const Data& kind = body.is_object() && body.contains("class") ? body["class"] : none;
          for (const auto& other : records)
            if (other.name == entry.key() && other.body.is_object() && other.body.contains("class") &&
                other.body["class"] == kind)
              context.Fail("record \"" + entry.key() + "\" is also in " + other.file);
          records.push_back({entry.key(), body, path});
        } else {
          // Names must be unique within a section across all files; a template and a scene may
          // share one.
          for (const auto& other : found[section])
            if (other.name == entry.key()) context.Fail("\"" + entry.key() + "\" is also in " + other.file);
          found[section].push_back({entry.key(), entry.value(), path});
        }
      }
    }
  }
  // Indexing makes an empty list for a section that no file has, so its reader is simply not
  // called.
  for (const auto& [key, reader] : sections_)
    for (const auto& e : found[key]) reader(content, e.name, e.data, e.file);
  for (const auto& e : found["templates"]) content.AddTemplate(e.name, e.file, e.data);
  // In name order, as records have always been made; a shared name keeps the files' order.
  std::stable_sort(records.begin(), records.end(),
                   [](const auto& a, const auto& b) { return a.name < b.name; });
  if (!records.empty()) content.LoadRecords(records);
  for (const auto& e : found["scenes"]) content.AddScene(e.name, e.file, e.data);
}

// The hooks keep the address of content, so it must stay in place for as long as they can be
// called.
void InstallBakedAssetLoaders(Content& content) {
  Content* owner = &content;
  content.SetLoader(typeid(Picture), [owner](const std::string& name) -> const void* {
    // The pictures folder wins: "hero" is tried as pictures/hero.png, then as hero.png directly in
    // the baked folder.
    for (const fs::path& candidate :
         {owner->baked() / "pictures" / (name + ".png"), owner->baked() / (name + ".png")}) {
      int width = 0, height = 0;
      if (!ReadPngSize(owner->store(), candidate.string(), width, height)) continue;
      // Content owns the asset. Find casts the untyped pointer back to the registered type, so a
      // hook must return exactly that type.
      return owner->AddAsset(name, std::make_unique<Picture>(name, candidate.string(), width, height));
    }
    return nullptr;
  });
  content.SetLoader(typeid(SoundClip), [owner](const std::string& name) -> const void* {
    // The prefix is also the folder: "music/theme" maps to music/theme.ogg, "click" to
    // sounds/click.ogg.
    const bool music = name.rfind("music/", 0) == 0;
    const fs::path path =
        music ? owner->baked() / (name + ".ogg") : owner->baked() / "sounds" / (name + ".ogg");
    if (!owner->store().Exists(path.string())) return nullptr;
    return owner->AddAsset(name, std::make_unique<SoundClip>(name, path.string(), music));
  });
}

}  // namespace engine
