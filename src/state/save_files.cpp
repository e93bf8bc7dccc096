/*
 * Reads and writes the game's saved records so that a file which cannot be understood is kept
 * rather than overwritten. A load opens and parses the file, copies its known fields into a record
 * one by one, then puts back values that fail a check. Loads and writes share three sets of paths
 * in book_: blocked (could not be opened or moved aside), read (taken in or written by this run)
 * and stale (last write failed). A file already on disk must be read before it may be written
 * over.
 */
#include "state/save_files.h"

#include "engine/log.h"
#include "state/information.h"

namespace game {

std::string SavePath(std::string_view file) { return std::string(kSaveFolder) + "/" + std::string(file); }

// The index is not padded: prefix "x" and index 12 give "x12.txt".
std::string EntryFile(std::string_view prefix, std::size_t index) {
  return std::string(prefix) + std::to_string(index) + ".txt";
}

// ------------------------------------------------------------------------------------------ whole saves

bool SaveFiles::CreateFolder() {
  if (files_.DirectoryExists(kSaveFolder)) return true;
  if (files_.CreateDirectory(kSaveFolder)) return true;
  engine::Log::Error("save files: cannot create the folder {}", kSaveFolder);
  return false;
}

void SaveFiles::SaveAll(const Settings& settings, const KeyBorad& keys, const Bag& bag,
                        const Information& inf) {
  CreateFolder();
  SaveSettings(settings);
  WriteKeys(keys);
  WriteBag(bag);
  WriteCatalogue(inf);
}

void SaveFiles::WriteCatalogue(const Information& inf) {
  for (std::size_t k = 0; k < inf.pl.size(); ++k) WriteEntry(kFighterFiles, k, inf.pl[k]->data);
  for (std::size_t i = 0; i < inf.mj.size(); ++i) WriteEntry(kScrollFiles, i, inf.mj[i]->data);
  for (std::size_t j = 0; j < inf.tl.size(); ++j) WriteEntry(kSummonFiles, j, inf.tl[j]->data);
}

bool SaveFiles::SaveSettings(const Settings& settings) { return Write(kSettingsFile, settings); }

LoadResult SaveFiles::LoadSettings(Settings& settings, const Information& inf) {
  return LoadOrCreate<Settings>(kSettingsFile, settings, [&inf](Settings& loaded, const Settings& before) {
    return CheckSettings(loaded, before, inf);
  });
}

LoadResult SaveFiles::LoadKeys(KeyBorad& keys) { return LoadOrCreate<KeyBorad>(kKeysFile, keys, CheckKeys); }

void SaveFiles::LoadProgress(Bag& bag, Information& inf) {
  LoadOrCreate<Bag>(kBagFile, bag,
                    [&inf](Bag& loaded, const Bag& before) { return CheckBag(loaded, before, inf); });
  // The number in a file name is the entry's position in its list, so inserting or reordering
  // entries would hand saved data to a different entry.
  for (std::size_t k = 0; k < inf.pl.size(); ++k)
    LoadOrCreate<PlayerData>(EntryFile(kFighterFiles, k), inf.pl[k]->data, CheckPlayerData);
  for (std::size_t i = 0; i < inf.mj.size(); ++i)
    LoadOrCreate<PlayerData>(EntryFile(kScrollFiles, i), inf.mj[i]->data, CheckPlayerData);
  for (std::size_t j = 0; j < inf.tl.size(); ++j)
    LoadOrCreate<PlayerData>(EntryFile(kSummonFiles, j), inf.tl[j]->data, CheckPlayerData);
}

// ------------------------------------------------------------------------------------------ one file

std::optional<std::string> SaveFiles::FreeNameBeside(const std::string& path) {
  // Takes the first free number, so earlier copies survive: with .kept1 and .kept2 present the
  // result is .kept3. When all 999 are taken there is no name, and callers treat that as a failure
  // to keep the file.
  for (int n = 1; n <= 999; ++n) {
    std::string name = path + ".kept" + std::to_string(n);
    if (!files_.Exists(name)) return name;
  }
  return std::nullopt;
}

SaveFiles::Opened SaveFiles::Open(const std::string& path) {
  Opened out;
  // The mark stays until a later write succeeds or finds the same bytes already on disk.
  if (book_.stale.count(path)) {
    // The last write of this file failed: what it holds is older than memory.
    engine::Log::Warning("save files: {} is older than the game's memory; not read again", path);
    out.state = Opened::Skip;
    return out;
  }
  engine::FileRead read = files_.Read(path);
  if (read.status == engine::ReadStatus::Missing) {
    // Nothing is left to protect, so an earlier block is lifted and a write may create the file.
    book_.blocked.erase(path);
    out.state = Opened::Missing;
    return out;
  }
  if (read.status == engine::ReadStatus::Unreadable) {
    engine::Log::Error("save files: {} exists but cannot be opened; it is left as it is and not written over",
                       path);
    // From here WriteBytes refuses this path, until Open finds the file gone or can read it again.
    book_.blocked.insert(path);
    out.state = Opened::Skip;
    return out;
  }
  book_.blocked.erase(path);
  std::string why;
  // Both steps report through why, and parsing runs only when unwrapping gave text, so the logs
  // below name the step that failed.
  std::optional<std::string> text = UnwrapSaveText(read.bytes, why);
  std::optional<engine::Data> json;
  if (text) json = ParseSaveText(*text, why);
  if (json) {
    out.state = Opened::Text;
    out.bytes = std::move(read.bytes);
    out.json = std::move(*json);
    return out;
  }
  // Not a save file: keep it under a new name, and start the record from the values it has.
  const std::optional<std::string> aside = FreeNameBeside(path);
  // Once renamed, the path is free again, and WriteBytes can create a new file there without the
  // path being marked as read.
  if (aside && files_.Rename(path, *aside)) {
    engine::Log::Error("save files: {} is not a save file ({}); kept as {}, its record starts afresh", path,
                       why, *aside);
    out.state = Opened::Broken;
    return out;
  }
  engine::Log::Error("save files: {} is not a save file ({}) and cannot be moved aside; it is left as it is",
                     path, why);
  book_.blocked.insert(path);
  out.state = Opened::Skip;
  return out;
}

// Walks the keys of the file, not the fields of the class, so a field the file lacks keeps what
// loaded already holds. Both pointers must be objects of the class that info describes. One bad
// field does not stop the others.
std::vector<Fallback> SaveFiles::ReadAll(const engine::ClassInfo& info, void* loaded, const void* before,
                                         const engine::Data& json, const std::string& path) {
  std::vector<Fallback> fallbacks;
  engine::ReadContext context(path, nullptr);
  context.strict = false;  // keys of a newer or older version are ignored
  for (auto it = json.begin(); it != json.end(); ++it) {
    const engine::FieldInfo* field = info.FindField(it.key());
    if (!field) continue;
    std::string why;
    try {
      engine::ReadContext::Scope scope(context, it.key());
      field->ops->Read(field->address(loaded), it.value(), context);
      continue;
    } catch (const std::exception& error) {
      why = error.what();
    }
    // A read that threw may have left the field half filled, so the whole field is copied back
    // from before.
    field->ops->Copy(field->address(loaded), field->address(const_cast<void*>(before)), engine::CloneMap{});
    fallbacks.push_back({it.key(), why});
  }
  return fallbacks;
}

void SaveFiles::Took(const std::string& path, const std::string& bytes,
                     const std::vector<Fallback>& fallbacks) {
  // Marked even when some fields fell back, as WriteBytes would otherwise refuse to save this file
  // for the rest of the run.
  book_.read.insert(path);
  if (fallbacks.empty()) return;
  for (const auto& fallback : fallbacks)
    engine::Log::Warning("save files: {}: \"{}\" keeps its value ({})", path, fallback.field,
                         fallback.reason);
  // The next save replaces the rejected values on disk, so the original bytes go into a separate
  // file first.
  const std::optional<std::string> copy = FreeNameBeside(path);
  if (copy && files_.WriteAtomic(*copy, bytes)) {
    engine::Log::Warning("save files: {} as it was is kept as {}", path, *copy);
  } else {
    engine::Log::Error("save files: cannot keep a copy of {}", path);
  }
}

// Returns true when the file holds exactly these bytes, whether written now or already there. A
// missing file passes the checks below and is created.
bool SaveFiles::WriteBytes(const std::string& path, const std::string& bytes) {
  if (book_.blocked.count(path)) {
    engine::Log::Warning("save files: {} could not be opened; not written over", path);
    return false;
  }
  const engine::FileRead existing = files_.Read(path);
  if (existing.status == engine::ReadStatus::Unreadable) {
    engine::Log::Error("save files: {} exists but cannot be opened; not written over", path);
    book_.blocked.insert(path);
    return false;
  }
  if (existing.status == engine::ReadStatus::Ok) {
    if (!book_.read.count(path)) {
      // Writing it would put values over progress that this run never read.
      engine::Log::Warning("save files: {} was not read in this run; not written over", path);
      return false;
    }
    // Equal bytes need no write, and disk and memory agree again, so an earlier failed write no
    // longer matters.
    if (existing.bytes == bytes) {
      book_.stale.erase(path);
      return true;
    }
  }
  if (!files_.WriteAtomic(path, bytes)) {
    engine::Log::Error("save files: cannot write {}; the file keeps what it had", path);
    // Keeps Open from loading the older contents over the newer values in memory.
    book_.stale.insert(path);
    return false;
  }
  book_.stale.erase(path);
  // A file just created now exists, and without this mark the next write with different bytes
  // would be refused as unread.
  book_.read.insert(path);
  return true;
}

// ------------------------------------------------------------------------------------------ checks

namespace {

/// An index that must point into a list of `count`; 0 is always allowed (the first choice, or none yet).
bool FitsList(int index, std::size_t count) {
  // The sign is tested before the cast, since a negative index would become a huge unsigned
  // number. A count of 5 allows 0 to 4; a count of 0 allows just 0.
  return index == 0 || (index > 0 && static_cast<std::size_t>(index) < count);
}

// Callers build the reason before the value is overwritten here, so it can still quote the
// rejected one.
template <class V>
void PutBack(std::vector<Fallback>& out, const char* field, V& loaded, const V& before,
             const std::string& reason) {
  loaded = before;
  out.push_back({field, reason});
}

void CheckList(std::vector<Fallback>& out, const char* field, std::vector<bool>& loaded,
               const std::vector<bool>& before) {
  // A short list is replaced whole, not padded; a longer one is accepted. With 4 flags before, 3
  // loaded are put back and 6 stay.
  if (loaded.size() < before.size())
    PutBack(
        out, field, loaded, before,
        "a list of " + std::to_string(loaded.size()) + " is shorter than " + std::to_string(before.size()));
}

void CheckIndex(std::vector<Fallback>& out, const char* field, int& loaded, const int& before,
                std::size_t count) {
  if (!FitsList(loaded, count))
    PutBack(out, field, loaded, before,
            std::to_string(loaded) + " is outside a list of " + std::to_string(count));
}

}  // namespace

std::vector<Fallback> CheckPlayerData(PlayerData& loaded, const PlayerData& before) {
  std::vector<Fallback> out;
  if (loaded.star < 0 || loaded.star > PlayerData::kMaxStar)
    PutBack(out, "star", loaded.star, before.star, "star " + std::to_string(loaded.star) + " is not 0 to 5");
  return out;
}

std::vector<Fallback> CheckBag(Bag& loaded, const Bag& before, const Information& inf) {
  std::vector<Fallback> out;
  // The lists come first because the index checks below use their final sizes. If map had 4 flags
  // and the file gives 2, it returns to 4, and a nowmap of 3 then passes.
  CheckList(out, "bgm", loaded.bgm, before.bgm);
  CheckList(out, "map", loaded.map, before.map);
  CheckList(out, "cover", loaded.cover, before.cover);
  // The track plays from the music list and shows against the owned flags: it must fit both.
  std::size_t tracks = loaded.bgm.size();
  // With 8 flags and 6 tracks the limit is 6, so a nowbgm of 6 is put back. An empty music list
  // sets no limit.
  if (!inf.bgm.empty()) tracks = std::min(tracks, inf.bgm.size());
  CheckIndex(out, "nowbgm", loaded.nowbgm, before.nowbgm, tracks);
  CheckIndex(out, "nowmap", loaded.nowmap, before.nowmap, loaded.map.size());
  CheckIndex(out, "nowcover", loaded.nowcover, before.nowcover, loaded.cover.size());
  const std::size_t pool = Bag::kFeaturedPool;
  CheckIndex(out, "gzs", loaded.gzs, before.gzs, pool);
  CheckIndex(out, "gza", loaded.gza, before.gza, pool);
  CheckIndex(out, "a1", loaded.a1, before.a1, pool);
  CheckIndex(out, "a2", loaded.a2, before.a2, pool);
  CheckIndex(out, "s1", loaded.s1, before.s1, pool);
  CheckIndex(out, "s2", loaded.s2, before.s2, pool);
  return out;
}

std::vector<Fallback> CheckSettings(Settings& loaded, const Settings& before, const Information& inf) {
  std::vector<Fallback> out;
  CheckIndex(out, "plnum", loaded.plnum, before.plnum, inf.pl1.size());
  // An unknown card goes alone; the cards around it stay in the order taken.
  std::vector<int> known;
  // With 10 cards, the ids 3, 12, 7 become 3, 7 and one fallback is reported for 12. Repeated ids
  // are kept, and the result may be empty, as before is not used here.
  for (int id : loaded.card) {
    if (id >= 0 && static_cast<std::size_t>(id) < inf.card.size()) {
      known.push_back(id);
    } else {
      out.push_back({"card", "no card has the id " + std::to_string(id)});
    }
  }
  loaded.card = std::move(known);
  return out;
}

std::vector<Fallback> CheckKeys(KeyBorad& loaded, const KeyBorad& before) {
  std::vector<Fallback> out;
  // Positions are restored as a whole list, so one missing entry discards the loaded layout; extra
  // entries pass.
  if (loaded.bu.size() < before.bu.size())
    PutBack(out, "bu", loaded.bu, before.bu,
            std::to_string(loaded.bu.size()) + " button positions for a layout of " +
                std::to_string(before.bu.size()));
  return out;
}

}  // namespace game
