#pragma once
// The save files: one file per saved record in the folder "game_saveData" of the persistent data folder.
//
// A load reads a file over a record: keys it holds set their fields, the others keep their values. A missing
// file is created from the record. Beyond that, a save never loses progress:
// - every write goes to a temporary file that is flushed and renamed over the old one
// (FileStore::WriteAtomic),
//   and a file whose bytes would not change is left alone;
// - a failed write is logged and leaves the old file whole; that file is then older than memory, and is not
//   read again in this run;
// - a file that exists but cannot be opened is never written over; nor is a file that this run has not read;
// - a file that is not a save file is kept beside the others under a new name, and only its record starts
//   from the values it has;
// - a value of the wrong type, or one that would index outside its list, falls back alone; the file's other
//   values are taken, and a copy of the file is kept.
#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data.h"
#include "engine/platform_api.h"
#include "engine/schema.h"
#include "state/save_format.h"
#include "state/saved_records.h"

namespace game {

struct Information;

inline constexpr const char* kSaveFolder = "game_saveData";
inline constexpr const char* kSettingsFile = "set.txt";
inline constexpr const char* kKeysFile = "key.txt";
inline constexpr const char* kBagFile = "bag.txt";
// Catalogue files are named by catalogue and index: "pl12.txt" is fighter 12.
inline constexpr const char* kFighterFiles = "pl";
inline constexpr const char* kScrollFiles = "mj";
inline constexpr const char* kSummonFiles = "tl";

/// "game_saveData/<file>", relative to the persistent data folder.
std::string SavePath(std::string_view file);
/// "pl12.txt" for prefix "pl" and index 12; the index is in decimal, not padded.
std::string EntryFile(std::string_view prefix, std::size_t index);

/// What this run knows of each save file beyond its bytes, by path. It lives in Information, so it lasts the
/// run.
struct SaveBook {
  std::set<std::string> read;     ///< read or created in this run: it may be written over
  std::set<std::string> stale;    ///< its last write failed, so the file is older than memory: not read again
  std::set<std::string> blocked;  ///< it exists but could not be opened: never written over
};

enum class LoadResult {
  Loaded,    ///< the file was read whole
  Repaired,  ///< read, but some values fell back (a copy of the file was kept)
  Created,   ///< there was no file: it was written from the record
  Replaced,  ///< the file was not a save file: it was kept aside and written afresh from the record
  Skipped    ///< not read: memory is newer (a failed write), or the file cannot be opened
};

/// A value that a load did not take.
struct Fallback {
  std::string field;
  std::string reason;
};

/// Checks what a load would give against what it indexes. It puts back what does not fit (from `before`, the
/// values the record had) and says so.
template <class T>
using LoadCheck = std::function<std::vector<Fallback>(T& loaded, const T& before)>;

/// Reads and writes the save files through the platform's file store.
class SaveFiles {
 public:
  SaveFiles(engine::FileStore& files, SaveBook& book) : files_(files), book_(book) {}

  /// StartButton::Save: creates the folder, then writes "set.txt", "key.txt", "bag.txt" and every
  /// "pl<k>.txt", "mj<i>.txt" and "tl<j>.txt" in index order.
  void SaveAll(const Settings& settings, const KeyBorad& keys, const Bag& bag, const Information& inf);
  /// StartButton::Saveset: "set.txt" alone; it does not create the folder.
  bool SaveSettings(const Settings& settings);
  /// StartButton::Readset: loads "set.txt", or creates it.
  LoadResult LoadSettings(Settings& settings, const Information& inf);
  /// The key file at a scene's first frame and at the lobby's: loads "key.txt", or creates it.
  LoadResult LoadKeys(KeyBorad& keys);
  /// ReadBag's load at the lobby's creation: "bag.txt", then every pl, mj and tl file by ascending index.
  void LoadProgress(Bag& bag, Information& inf);

  // Single files, for the lobby's own saves.
  bool CreateFolder();
  bool WriteKeys(const KeyBorad& keys) { return Write(kKeysFile, keys); }
  bool WriteBag(const Bag& bag) { return Write(kBagFile, bag); }
  bool WriteEntry(std::string_view prefix, std::size_t index, const PlayerData& data) {
    return Write(EntryFile(prefix, index), data);
  }
  /// Every "pl<k>.txt", "mj<i>.txt" and "tl<j>.txt", in index order.
  void WriteCatalogue(const Information& inf);

  /// Writes one record's file, unless that would lose something (see the top of this file).
  template <class T>
  bool Write(const std::string& file, const T& record) {
    return WriteBytes(SavePath(file), SaveBytes(record));
  }

  /// Load-or-create of one file.
  template <class T>
  LoadResult LoadOrCreate(const std::string& file, T& record, const LoadCheck<T>& check = {}) {
    const std::string path = SavePath(file);
    Opened opened = Open(path);
    if (opened.state == Opened::Skip) return LoadResult::Skipped;
    if (opened.state != Opened::Text) {
      CreateFolder();
      Write(file, record);
      return opened.state == Opened::Missing ? LoadResult::Created : LoadResult::Replaced;
    }
    T loaded = record;
    std::vector<Fallback> fallbacks = ReadAll(engine::ValueInfo<T>(), &loaded, &record, opened.json, path);
    if (check)
      for (auto& fallback : check(loaded, record)) fallbacks.push_back(std::move(fallback));
    record = std::move(loaded);
    Took(path, opened.bytes, fallbacks);
    return fallbacks.empty() ? LoadResult::Loaded : LoadResult::Repaired;
  }

 private:
  struct Opened {
    enum State { Text, Missing, Broken, Skip } state = Missing;
    std::string bytes;
    engine::Data json;
  };
  /// Reads a file and its text; keeps a file that is not a save file aside.
  Opened Open(const std::string& path);
  /// Reads every key that names a field into `loaded`; a value that does not read puts back its field.
  std::vector<Fallback> ReadAll(const engine::ClassInfo& info, void* loaded, const void* before,
                                const engine::Data& json, const std::string& path);
  /// Notes a file as read, and keeps a copy of it when some of its values fell back.
  void Took(const std::string& path, const std::string& bytes, const std::vector<Fallback>& fallbacks);
  bool WriteBytes(const std::string& path, const std::string& bytes);
  /// A name beside `path` that no file has yet: "bag.txt.kept1", "bag.txt.kept2", ...
  std::optional<std::string> FreeNameBeside(const std::string& path);

  engine::FileStore& files_;
  SaveBook& book_;
};

// The checks of what each record indexes.
std::vector<Fallback> CheckPlayerData(PlayerData& loaded, const PlayerData& before);
std::vector<Fallback> CheckBag(Bag& loaded, const Bag& before, const Information& inf);
std::vector<Fallback> CheckSettings(Settings& loaded, const Settings& before, const Information& inf);
std::vector<Fallback> CheckKeys(KeyBorad& loaded, const KeyBorad& before);

}  // namespace game
