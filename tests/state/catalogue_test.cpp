// The authored game state: a new game must be a complete, valid save.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/content.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "state/information.h"
#include "state/log_capture.h"
#include "state/memory_files.h"
#include "state/register_state.h"

namespace game {
namespace {

class Catalogue : public ::testing::Test {
 protected:
  Catalogue() : content(registry) {
    engine::RegisterEngine(registry);
    RegisterState(registry);
    content.SetFolders(LANTERN_CONTENT_DIR, std::filesystem::temp_directory_path());
    // Music is named, not baked, here: any track name is taken.
    content.SetLoader(typeid(engine::SoundClip), [this](const std::string& name) -> const void* {
      return content.AddAsset(name, std::make_unique<engine::SoundClip>(name, "", true));
    });
    // Pictures likewise: the catalogue's portraits are named, not baked.
    content.SetLoader(typeid(engine::Picture), [this](const std::string& name) -> const void* {
      return content.AddAsset(name, std::make_unique<engine::Picture>(name, "", 1, 1));
    });
    // The records and templates of every content file, read together as the content loader reads them
    // (the catalogue's records, the scroll and summon records kept beside their templates, the selection
    // screen's "None" entries); the templates are kept as data, nothing is built here.
    std::vector<engine::Content::RecordSource> records;
    const std::filesystem::path root(LANTERN_CONTENT_DIR);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      const std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
      if (entry.path().extension() != ".lua" || *relative.begin() == "lib") continue;
      const std::string file = relative.generic_string();
      const engine::Data data = content.LoadLua(file);
      if (!data.is_object()) continue;
      if (data.contains("records"))
        for (auto it = data.at("records").begin(); it != data.at("records").end(); ++it)
          records.push_back({it.key(), it.value(), file});
      if (data.contains("templates"))
        for (auto it = data.at("templates").begin(); it != data.at("templates").end(); ++it)
          content.AddTemplate(it.key(), file, it.value());
    }
    content.LoadRecords(records);
  }
  template <class T>
  T& Get(const std::string& name) {
    T* record = content.Record<T>(name);
    if (!record) throw std::runtime_error("no record " + name);
    return *record;
  }

  engine::Registry registry;
  engine::Content content;
};

TEST_F(Catalogue, ANewGameIsCompleteAndValid) {
  const Information& inf = Get<Information>("Information");
  const Bag& bag = Get<Bag>("Bag");
  EXPECT_EQ(inf.bag.TryGet(), &bag);
  EXPECT_EQ(inf.settings.TryGet(), &Get<Settings>("Settings"));
  EXPECT_TRUE(bag.bug);
  EXPECT_EQ(bag.week, 1);
  EXPECT_GT(inf.bhealth, 0.0f);
  EXPECT_EQ(bag.bhealth, inf.bhealth);
  EXPECT_EQ(bag.bnumber, 1.0f);
  EXPECT_EQ(bag.buynum, Bag::kDailyPurchases);
  auto only_first = [](const std::vector<bool>& flags, std::size_t count) {
    EXPECT_EQ(flags.size(), count);
    for (std::size_t i = 0; i < flags.size(); ++i) EXPECT_EQ(flags[i], i == 0) << i;
  };
  only_first(bag.bgm, 20);
  only_first(bag.map, 6);
  only_first(bag.cover, 12);
  EXPECT_EQ(bag.nowbgm, 0);
  EXPECT_EQ(bag.nowmap, 0);
  EXPECT_EQ(bag.nowcover, 0);
  EXPECT_EQ(inf.bgm.size(), bag.bgm.size());  // every track can be bought, every flag is a track
  for (const auto* table : {&inf.a碎片, &inf.b碎片, &inf.c碎片, &inf.秘卷, &inf.通灵}) {
    ASSERT_EQ(table->size(), 6u);  // one need per star, 0 to 5
    for (int need : *table) EXPECT_GT(need, 0);
  }
  // Nothing is owned yet: the ratings are their base values.
  EXPECT_EQ(inf.攻击(), 140);
  EXPECT_EQ(inf.生命(), 800);
}

TEST_F(Catalogue, TheDefaultKeysAreWasdWithTheLettersAndArrowsWithTheNumericPad) {
  const KeyBorad& keys = Get<KeyBorad>("默认");
  EXPECT_EQ((std::vector<int>{keys.j, keys.u, keys.i, keys.o, keys.k, keys.l, keys.g, keys.h, keys.t}),
            (std::vector<int>{'j', 'u', 'i', 'o', 'k', 'l', 'g', 'h', engine::keys::kSpace}));
  EXPECT_EQ((std::vector<int>{keys.w1, keys.a1, keys.s1, keys.d1}), (std::vector<int>{'w', 'a', 's', 'd'}));
  EXPECT_EQ(
      (std::vector<int>{keys.w2, keys.a2, keys.s2, keys.d2}),
      (std::vector<int>{engine::keys::kUp, engine::keys::kLeft, engine::keys::kDown, engine::keys::kRight}));
  std::set<int> second = {keys.j1, keys.u1, keys.i1, keys.o1, keys.k1, keys.l1, keys.g1, keys.h1, keys.t1};
  EXPECT_EQ(second.size(), 9u);
  for (int code : second) EXPECT_EQ(engine::keys::Name(code).rfind("Pad ", 0), 0u) << code;
  EXPECT_EQ(keys.bu.size(), 10u);
  // The player's record starts as the defaults.
  EXPECT_EQ(SaveText(Get<KeyBorad>("自定义")), SaveText(keys));
}

TEST_F(Catalogue, TheFirstRunWritesItOutAndReadsItBackUnchanged) {
  Information& inf = Get<Information>("Information");
  Bag& bag = Get<Bag>("Bag");
  Settings& settings = Get<Settings>("Settings");
  KeyBorad& keys = Get<KeyBorad>("自定义");
  testing::MemoryFileStore store;
  testing::LogCapture log;
  SaveFiles saves(store, inf.save_book);
  EXPECT_EQ(saves.LoadSettings(settings, inf), LoadResult::Created);
  saves.LoadProgress(bag, inf);
  EXPECT_EQ(saves.LoadKeys(keys), LoadResult::Created);
  const std::string bag_text = SaveText(bag);
  inf.save_book = {};
  EXPECT_EQ(
      saves.LoadOrCreate<Bag>(
          kBagFile, bag, [&inf](Bag& loaded, const Bag& before) { return CheckBag(loaded, before, inf); }),
      LoadResult::Loaded);
  EXPECT_EQ(saves.LoadSettings(settings, inf), LoadResult::Loaded);
  EXPECT_EQ(saves.LoadKeys(keys), LoadResult::Loaded);
  EXPECT_EQ(SaveText(bag), bag_text);
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

}  // namespace
}  // namespace game
