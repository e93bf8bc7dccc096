/*
 * Checks how records are loaded from and saved to a folder held in memory, above all when files
 * are damaged, unreadable or unwritable. A test places files, loads, saves, and compares bytes,
 * records, log lines and the order of writes. What this run knows about the files is kept in the
 * information record's save_book, which links one load or save to the next. The rules tested are
 * that a player's file is not overwritten unread, that a bad file is kept under another name, and
 * that one bad value does not cost the good ones beside it.
 */
#include "state/save_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "state/information.h"
#include "state/log_capture.h"
#include "state/memory_files.h"
#include "state/records_fixture.h"

namespace game {
namespace {

using testing::LogCapture;
using testing::MemoryFileStore;

/// Authored records with 30 fighters, 2 scrolls and 2 summons, and a persistent data folder in memory.
class SaveFilesTest : public ::testing::Test {
 protected:
  SaveFilesTest() {
    // Grades go round 1, 2, 3, and every star starts at 0, the value a bad star has to fall back
    // to.
    for (int k = 0; k < 30; ++k) records.AddFighter(1 + k % 3, 0);
    records.AddScroll(1).data.isget = true;
    records.AddScroll(0);
    records.AddSummon(2).data.isget = true;
    records.AddSummon(0);
    // Gives the card ids 0 to 3, so 999 and -1 in the bad-value cases are unknown cards.
    for (int id = 0; id < 4; ++id) records.AddCard("card");
    // Two rows make 0 and 1 the valid trial fighters; a plnum of 7 lies outside them.
    records.AddRow(0, 0, 0, 0);
    records.AddRow(100, 1000, 10, 50);
    Bag& bag = records.bag;
    bag.coin1 = 100;
    bag.week = 1;
    bag.bug = true;
    bag.bhealth = 300000;
    // The authored lengths here and below are what a saved list is measured against: 20 tracks, 6
    // maps, 12 covers and 10 buttons.
    bag.bgm.assign(20, false);
    bag.bgm[0] = true;
    bag.map.assign(6, false);
    bag.map[0] = true;
    bag.cover.assign(12, false);
    bag.cover[0] = true;
    records.settings.sound = 0.5f;
    records.settings.islight = true;
    records.keys.j = 'j';
    records.keys.bu.assign(10, engine::Vec3{0, 0, 0});
    records.keys.bu[0] = {-500, -250, 0};
  }

  // A new object for each call; what was read or failed earlier carries over through save_book, as
  // it must between scenes.
  SaveFiles Saves() { return SaveFiles(store, records.inf.save_book); }
  void LoadAll() {
    Saves().LoadSettings(records.settings, records.inf);
    Saves().LoadProgress(records.bag, records.inf);
    Saves().LoadKeys(records.keys);
  }
  void SaveAll() { Saves().SaveAll(records.settings, records.keys, records.bag, records.inf); }
  /// A file left by an earlier run.
  void Put(const std::string& file, const std::string& bytes) {
    store.folders.insert(kSaveFolder);
    store.files[SavePath(file)] = bytes;
  }
  void PutText(const std::string& file, const std::string& json) { Put(file, WrapSaveText(json)); }
  // Looking up a missing file through this creates an empty entry, so a test that asks whether a
  // file exists uses Has() instead.
  std::string& File(const std::string& file) { return store.files[SavePath(file)]; }
  bool Has(const std::string& file) const { return store.files.count(SavePath(file)) > 0; }

  testing::Records records;
  MemoryFileStore store;
};

TEST_F(SaveFilesTest, AFirstRunCreatesTheFolderAndEveryFileFromTheAuthoredValues) {
  LoadAll();
  ASSERT_TRUE(store.DirectoryExists(kSaveFolder));
  std::set<std::string> expected = {"set.txt", "bag.txt", "key.txt", "mj0.txt",
                                    "mj1.txt", "tl0.txt", "tl1.txt"};
  for (int k = 0; k < 30; ++k) expected.insert("pl" + std::to_string(k) + ".txt");
  // Compares the full set of names, so a stray extra file fails the test as surely as a missing
  // one.
  EXPECT_EQ(store.Names(kSaveFolder), expected);
  EXPECT_EQ(File("bag.txt"), SaveBytes(records.bag));
  EXPECT_EQ(File("set.txt"), SaveBytes(records.settings));
  EXPECT_EQ(File("key.txt"), SaveBytes(records.keys));
  EXPECT_EQ(File("mj0.txt"), SaveBytes(records.scrolls[0].data));
}

TEST_F(SaveFilesTest, ALoadTakesTheKeysItHasAndIgnoresTheOnesItDoesNotKnow) {
  // A file of an older version: it has no "bug", and one key that is gone.
  PutText("bag.txt",
          R"({"coin1":4321,"gzq":9,"old_field":[1,2],"bgm":[true,true,false,false,false,false,false,)"
          R"(false,false,false,false,false,false,false,false,false,false,false,false,false]})");
  PutText("pl12.txt", R"({"isget":true,"now":12,"star":3})");
  records.bag.bug = true;
  // The file has no "bug" or "bhealth", so those two keep the values they had in memory.
  EXPECT_EQ(Saves().LoadOrCreate<Bag>(kBagFile, records.bag), LoadResult::Loaded);
  EXPECT_EQ(records.bag.coin1, 4321);
  EXPECT_EQ(records.bag.gzq, 9);
  EXPECT_TRUE(records.bag.bug);
  EXPECT_TRUE(records.bag.bgm[1]);
  EXPECT_EQ(records.bag.bhealth, 300000.0f);
  Saves().LoadProgress(records.bag, records.inf);
  EXPECT_TRUE(records.fighters[12].data.isget);
  EXPECT_EQ(records.fighters[12].data.now, 12);
  EXPECT_EQ(records.fighters[12].data.star, 3);
  // Unknown and absent keys are no damage, so no copy is set aside.
  EXPECT_EQ(store.Names(kSaveFolder).count("bag.txt.kept1"), 0u);
}

TEST_F(SaveFilesTest, SaveAllWritesSettingsKeysBagThenTheCataloguesInIndexOrder) {
  store.folders.clear();
  // An empty book stands for a run that has read nothing. As no file exists either, there is
  // nothing to protect and the save may write everything.
  records.inf.save_book = {};
  SaveAll();
  ASSERT_EQ(store.written.size(), 3u + 30 + 2 + 2);
  EXPECT_EQ(store.written[0], "game_saveData/set.txt");
  EXPECT_EQ(store.written[1], "game_saveData/key.txt");
  EXPECT_EQ(store.written[2], "game_saveData/bag.txt");
  EXPECT_EQ(store.written[3], "game_saveData/pl0.txt");
  // Fighters are ordered by number: pl12 is the thirteenth, at 3 + 12. Sorted by name it would
  // come soon after pl1.
  EXPECT_EQ(store.written[3 + 12], "game_saveData/pl12.txt");
  EXPECT_EQ(store.written[3 + 30], "game_saveData/mj0.txt");
  EXPECT_EQ(store.written.back(), "game_saveData/tl1.txt");
}

TEST_F(SaveFilesTest, AFileWhoseBytesWouldNotChangeIsNotRewritten) {
  LoadAll();
  // Loading has just created the files and listed those writes; clearing the list leaves what
  // SaveAll() does by itself.
  store.written.clear();
  SaveAll();
  EXPECT_TRUE(store.written.empty());
  records.bag.coin1 += 1;
  records.fighters[3].data.now = 7;
  SaveAll();
  // One changed record means one written file, even among 30 fighters.
  EXPECT_EQ(store.written, (std::vector<std::string>{"game_saveData/bag.txt", "game_saveData/pl3.txt"}));
}

TEST_F(SaveFilesTest, SavesetWritesTheSettingsAloneAndDoesNotCreateTheFolder) {
  LogCapture log;
  // Without the folder the write is refused and logged, and the caller learns of it from the false
  // result.
  EXPECT_FALSE(Saves().SaveSettings(records.settings));
  EXPECT_FALSE(store.DirectoryExists(kSaveFolder));
  EXPECT_TRUE(store.files.empty());
  EXPECT_TRUE(log.Has({"set.txt"}));
  store.folders.insert(kSaveFolder);
  EXPECT_TRUE(Saves().SaveSettings(records.settings));
  EXPECT_EQ(store.Names(kSaveFolder), std::set<std::string>{"set.txt"});
}

// ------------------------------------------------------------------------------------------ files that are
// not ours

struct Broken {
  const char* name;
  // A function and not a string, so the large inputs are built when their test runs.
  std::function<std::string()> bytes;
};
void PrintTo(const Broken& broken, std::ostream* out) { *out << broken.name; }

class NotASaveFile : public SaveFilesTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(NotASaveFile, IsKeptAsideAndOnlyItsRecordStartsFromItsAuthoredValues) {
  const std::string broken = GetParam().bytes();
  Put("bag.txt", broken);
  PutText("pl4.txt", R"({"isget":true,"now":3,"star":2})");
  PutText("set.txt", R"({"sound":0.25})");
  // Takes the first free name in advance, so the new copy has to go to kept2 and must not replace
  // this one.
  Put("bag.txt.kept1", "an older copy that must stay");
  // Taken before the load, to show later that no part of the broken file found its way into the
  // bag.
  const std::string authored = SaveBytes(records.bag);
  LogCapture log;
  LoadAll();
  // Only the bag starts afresh; its file is kept beside the others under a free name, byte for byte.
  EXPECT_EQ(SaveBytes(records.bag), authored);
  EXPECT_EQ(File("bag.txt.kept2"), broken);
  EXPECT_EQ(File("bag.txt.kept1"), "an older copy that must stay");
  EXPECT_EQ(File("bag.txt"), authored);
  EXPECT_TRUE(log.Has({"bag.txt", "bag.txt.kept2"}));
  // The other files were read as they are.
  EXPECT_EQ(records.fighters[4].data.star, 2);
  EXPECT_EQ(records.settings.sound, 0.25f);
  // Files that were read well must keep their exact bytes: loading alone does not write them again
  // with the missing keys added.
  EXPECT_EQ(File("pl4.txt"), WrapSaveText(R"({"isget":true,"now":3,"star":2})"));
  // And nothing is ever deleted: saving again keeps both copies.
  records.bag.coin1 = 5;
  SaveAll();
  EXPECT_EQ(File("bag.txt.kept2"), broken);
  EXPECT_EQ(File("bag.txt"), SaveBytes(records.bag));
}

std::string Wrapped(const std::string& text) { return WrapSaveText(text); }

// The files fail at different stages: the frame around the text, the size limit, the JSON itself,
// or its outermost type. Two cases guard the parser: 5000 open brackets must not exhaust the
// stack, and 1e39 is beyond the largest float, about 3.4e38. That number rejects the whole file,
// so the readable coin1 next to it is not taken either.
INSTANTIATE_TEST_SUITE_P(
    SaveFiles, NotASaveFile,
    ::testing::Values(Broken{"cut_short", [] { return Wrapped(R"({"coin1":5,"gzq":1})").substr(0, 30); }},
                      Broken{"wrong_length",
                             [] {
                               // The text is 11 bytes long, and the changed byte makes the frame
                               // claim 64.
                               std::string file = Wrapped(R"({"coin1":5})");
                               file[22] = 0x40;  // the length says more than there is
                               return file;
                             }},
                      Broken{"not_json", [] { return Wrapped("coin1 = 5"); }},
                      Broken{"not_a_table", [] { return Wrapped(R"(["coin1",5])"); }},
                      Broken{"nested_without_end",
                             [] { return Wrapped("{\"bgm\":" + std::string(5000, '[')); }},
                      Broken{"number_beyond_float", [] { return Wrapped(R"({"coin1":5,"bhealth":1e39})"); }},
                      Broken{"huge", [] { return Wrapped(std::string(kMaxSaveBytes + 10, ' ')); }},
                      Broken{"text_without_the_frame", [] { return std::string(R"({"coin1":5})"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFilesTest, AFileThatCannotBeOpenedIsNeverWrittenOver) {
  store.folders.insert(kSaveFolder);
  store.unopenable.insert(SavePath("bag.txt"));
  LogCapture log;
  records.bag.coin1 = 100;
  // Skipped differs from a broken file: the contents may be fine, so nothing is set aside or
  // created and the record keeps its values.
  EXPECT_EQ(Saves().LoadOrCreate<Bag>(kBagFile, records.bag), LoadResult::Skipped);
  EXPECT_EQ(records.bag.coin1, 100);
  EXPECT_TRUE(log.Has({"bag.txt", "cannot be opened"}));
  Saves().LoadProgress(records.bag, records.inf);
  SaveAll();
  // Neither the load nor the save may write the bag, while the other files are created as usual.
  EXPECT_EQ(std::count(store.written.begin(), store.written.end(), "game_saveData/bag.txt"), 0);
  // Asks the map directly, since File() would add the entry it is meant to find missing.
  EXPECT_FALSE(store.files.count(SavePath("bag.txt")));
  EXPECT_TRUE(Has("pl0.txt"));
}

TEST_F(SaveFilesTest, AFileThisRunHasNotReadIsNotWrittenOver) {
  // The file exists but save_book has no record of reading it, so its 777 coins could be lost
  // under the bag's 100.
  PutText("bag.txt", R"({"coin1":777})");
  LogCapture log;
  SaveAll();  // as a first scene that saves before the lobby has read the progress would
  EXPECT_EQ(File("bag.txt"), WrapSaveText(R"({"coin1":777})"));
  EXPECT_TRUE(log.Has({"bag.txt", "not read"}));
  // Once the file has been read, memory holds the player's progress and the refusal has done its
  // work.
  Saves().LoadProgress(records.bag, records.inf);
  EXPECT_EQ(records.bag.coin1, 777);
}

// ------------------------------------------------------------------------------------------ a failing disk

TEST_F(SaveFilesTest, AFailedWriteKeepsTheOldFileAndItIsNotReadOverNewerProgress) {
  // Reads or creates every file first, so the saves that follow fail because of the disk and not
  // because a file is unread.
  LoadAll();
  const std::string old_bag = File("bag.txt");
  store.writes_fail = true;
  records.bag.coin1 = 999;
  records.fighters[0].data.now = 40;
  LogCapture log;
  SaveAll();
  EXPECT_EQ(File("bag.txt"), old_bag);
  EXPECT_TRUE(log.Has({"cannot write", "bag.txt"}));
  // Later in the run the lobby loads the progress again: the files are older than memory.
  Saves().LoadProgress(records.bag, records.inf);
  // The failed save is remembered, so this load passes over the older files; otherwise 999 would
  // drop back to 100.
  EXPECT_EQ(records.bag.coin1, 999);
  EXPECT_EQ(records.fighters[0].data.now, 40);
  // Once the disk takes writes again, the next save writes the newer values, and they read back.
  store.writes_fail = false;
  SaveAll();
  EXPECT_EQ(File("bag.txt"), SaveBytes(records.bag));
  // Spoils the value in memory, so that getting 999 back proves it came from the file.
  records.bag.coin1 = 0;
  Saves().LoadProgress(records.bag, records.inf);
  EXPECT_EQ(records.bag.coin1, 999);
}

// ------------------------------------------------------------------------------------------ values that do
// not fit

struct BadValue {
  const char* name;
  // The bare file name; PutText() and File() add the folder.
  const char* file;
  const char* json;
  std::function<void(const testing::Records&)> expect;  // the bad value fell back, the good one was taken
};

void PrintTo(const BadValue& value, std::ostream* out) { *out << value.name; }

class ValueThatDoesNotFit : public SaveFilesTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(ValueThatDoesNotFit, FallsBackAloneAndACopyOfTheFileIsKept) {
  const BadValue& c = GetParam();
  PutText(c.file, c.json);
  LogCapture log;
  LoadAll();
  c.expect(records);
  // The copy keeps the original bytes, so the rejected value is not lost when the repaired record
  // is saved over the file.
  EXPECT_EQ(File(std::string(c.file) + ".kept1"), WrapSaveText(c.json));
  EXPECT_TRUE(log.Has({c.file, "keeps its value"}));
  // The next save writes the repaired record; it then reads back whole.
  SaveAll();
  // An empty book makes the next load read the files again as a new run would.
  records.inf.save_book = {};
  LogCapture again;
  LoadAll();
  EXPECT_FALSE(again.Has({"keeps its value"}));
}

// Every case pairs a bad value with a good one from the same file or checks what the record keeps.
// Numbers and flags fall back one by one. A fixed-length list is taken whole or not at all,
// whereas the card list merely loses its unknown entries.
INSTANTIATE_TEST_SUITE_P(
    SaveFiles, ValueThatDoesNotFit,
    ::testing::Values(BadValue{"wrong_type", "bag.txt", R"({"coin1":"lots","gzq":7})",
                               [](const testing::Records& r) {
                                 // Falls back to the authored 100, not to zero.
                                 EXPECT_EQ(r.bag.coin1, 100);
                                 EXPECT_EQ(r.bag.gzq, 7);
                               }},
                      BadValue{"number_for_a_flag", "bag.txt", R"({"isf":1,"killt":true})",
                               [](const testing::Records& r) {
                                 EXPECT_FALSE(r.bag.isf);
                                 EXPECT_TRUE(r.bag.killt);
                               }},
                      BadValue{"number_too_large", "bag.txt",
                               R"({"coin1":1,"gzq":99999999999,"bhealth":"full"})",
                               [](const testing::Records& r) {
                                 EXPECT_EQ(r.bag.coin1, 1);
                                 // 99999999999 does not fit a 32-bit int, whose largest value is
                                 // 2147483647; it must not wrap round to some other number.
                                 EXPECT_EQ(r.bag.gzq, 0);
                                 EXPECT_EQ(r.bag.bhealth, 300000.0f);
                               }},
                      BadValue{"track_99", "bag.txt", R"({"nowbgm":99,"nowmap":5})",
                               [](const testing::Records& r) {
                                 // Track 99 lies outside the 20 entries of bgm, while map 5 is the
                                 // last of 6 and is accepted.
                                 EXPECT_EQ(r.bag.nowbgm, 0);
                                 EXPECT_EQ(r.bag.nowmap, 5);
                               }},
                      BadValue{"short_music_list", "bag.txt", R"({"bgm":[true,true],"coin1":3})",
                               [](const testing::Records& r) {
                                 EXPECT_EQ(r.bag.bgm.size(), 20u);
                                 // The short list had true here, so false shows that its entries
                                 // were not copied in before it was turned down.
                                 EXPECT_FALSE(r.bag.bgm[1]);
                                 EXPECT_EQ(r.bag.coin1, 3);
                               }},
                      BadValue{"featured_fighter_outside_the_pool", "bag.txt", R"({"gzs":9,"gza":4})",
                               [](const testing::Records& r) {
                                 EXPECT_EQ(r.bag.gzs, 0);
                                 EXPECT_EQ(r.bag.gza, 4);
                               }},
                      BadValue{"star_9", "pl7.txt", R"({"isget":true,"now":12,"star":9})",
                               [](const testing::Records& r) {
                                 // The star alone is rejected; the fighter stays owned and keeps
                                 // its count of 12.
                                 EXPECT_EQ(r.fighters[7].data.star, 0);
                                 EXPECT_TRUE(r.fighters[7].data.isget);
                                 EXPECT_EQ(r.fighters[7].data.now, 12);
                               }},
                      BadValue{"unknown_card", "set.txt", R"({"card":[1,999,3,-1],"coin":5})",
                               [](const testing::Records& r) {
                                 // The two known ids survive in their order, so a card that no
                                 // longer exists does not cost the player the rest.
                                 EXPECT_EQ(r.settings.card, (std::vector<int>{1, 3}));
                                 EXPECT_EQ(r.settings.coin, 5);
                               }},
                      BadValue{"trial_fighter_outside_the_rows", "set.txt", R"({"plnum":7,"floor":4})",
                               [](const testing::Records& r) {
                                 EXPECT_EQ(r.settings.plnum, 0);
                                 EXPECT_EQ(r.settings.floor, 4);
                               }},
                      BadValue{"short_button_layout", "key.txt", R"({"j":107,"bu":[{"x":1,"y":2,"z":0}]})",
                               [](const testing::Records& r) {
                                 EXPECT_EQ(r.keys.bu.size(), 10u);
                                 // The single saved position is dropped along with the short list,
                                 // so the first button stays at its authored -500 and not at 1.
                                 EXPECT_EQ(r.keys.bu[0].x, -500.0f);
                                 EXPECT_EQ(r.keys.j, 107);
                               }},
                      BadValue{"position_of_text", "key.txt", R"({"u":117,"bu":[{"x":"left"}]})",
                               [](const testing::Records& r) {
                                 // An entry of the wrong type also rejects the whole layout, while
                                 // the key binding beside it is still read.
                                 EXPECT_EQ(r.keys.bu.size(), 10u);
                                 EXPECT_EQ(r.keys.u, 117);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
