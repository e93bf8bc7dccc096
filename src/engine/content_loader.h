#pragma once
// Reads the content folder: every Lua file returns a table of sections (records, templates, scenes, and the
// sections that engine systems add, such as animation sets), and baked files are found by name.
#include <functional>
#include <map>
#include <string>

#include "engine/content.h"

namespace engine {

class ContentLoader {
 public:
  /// Reads one named entry of a section: (content, entry name, its data, the file it came from).
  using SectionReader = std::function<void(Content&, const std::string&, const Data&, const std::string&)>;

  ContentLoader();
  /// Adds a section kind. Sections are read in the order they were added; records, templates and scenes last.
  void AddSection(const std::string& key, SectionReader reader);
  /// Loads every .lua file below the sources folder except lib/, in path order. Throws ContentError.
  void LoadAll(Content& content);
  /// The files read by the last LoadAll.
  const std::vector<std::string>& files() const { return files_; }

 private:
  std::vector<std::pair<std::string, SectionReader>> sections_;
  std::vector<std::string> files_;
};

/// Finds baked pictures (assets/pictures/NAME.png or assets/NAME.png) and sounds (assets/sounds/NAME.ogg,
/// music as "music/NAME") by name when content first names them.
void InstallBakedAssetLoaders(Content& content);

}  // namespace engine
