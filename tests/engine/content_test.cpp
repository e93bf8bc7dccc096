/*
 * Loads small Lua files and hand-built data through the content system and checks the resulting
 * values, the records and the text of the errors. The fixture registers one component and three
 * record kinds, then points the content at a temporary folder that the tests fill. Records go
 * through a ContentLoader, while scene mistakes go through a SceneBuilder in a world made for that
 * one call.
 */
#include "engine/content.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content_loader.h"
#include "engine/world.h"

namespace engine {
namespace {

struct Box : Component {
  float damage = 0;
  std::vector<int> steps;
  static void Describe(Schema<Box>& schema) {
    schema.Field("damage", &Box::damage).Field("steps", &Box::steps);
  }
};

// Two record kinds that may share a name, and a record that names one of each.
struct Scroll {
  // The same name is given to RegisterRecord and written as class in the Lua files.
  static constexpr const char* kRecordKind = "Scroll";
  float tim = 0;
  static void Describe(Schema<Scroll>& schema) { schema.Field("tim", &Scroll::tim); }
};
struct Summon {
  static constexpr const char* kRecordKind = "Summon";
  float x = 0;
  static void Describe(Schema<Summon>& schema) { schema.Field("x", &Summon::x); }
};
struct Slots {
  static constexpr const char* kRecordKind = "Slots";
  // Holds a name and finds the record of its own kind, so both fields can say "None" and mean
  // different records.
  RecordRef<Scroll> scroll;
  RecordRef<Summon> summon;
  static void Describe(Schema<Slots>& schema) {
    schema.Field("scroll", &Slots::scroll).Field("summon", &Slots::summon);
  }
};

class ContentTest : public ::testing::Test {
 protected:
  ContentTest() : content(registry) {
    registry.Register<Box>("Box");
    registry.RegisterRecord<Scroll>("Scroll");
    registry.RegisterRecord<Summon>("Summon");
    registry.RegisterRecord<Slots>("Slots");
    dir = std::filesystem::temp_directory_path() / ("lantern-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "lib");
    content.SetFolders(dir, dir / "baked");
  }
  ~ContentTest() override { std::filesystem::remove_all(dir); }
  void Write(const std::string& path, const std::string& text) { std::ofstream(dir / path) << text; }
  // Returns the error's text, or an empty string if the node builds. The file name is there for
  // the message; no such file is read.
  std::string ErrorOf(const Data& node) {
    World world(registry, content, {});
    SceneBuilder builder(world, "fighters/dovren.lua");
    try {
      builder.Build(node, true);
    } catch (const ContentError& error) {
      return error.what();
    }
    return "";
  }
  Registry registry;
  Content content;
  std::filesystem::path dir;
};

TEST_F(ContentTest, LuaTablesBecomeDataWithListsAndImports) {
  Write("lib/shapes.lua", "return { pole = function(n) return { class = 'Box', damage = n } end }");
  Write("dovren.lua",
        "local shapes = import('shapes')\n"
        "return { name = 'Dovren', components = { shapes.pole(520.5) }, poses = { [0] = 'guard', [6] = "
        "'back' } }");
  // A list counted from 1 becomes an array. The keys 0 and 6 do not form one, so poses becomes an
  // object whose keys are strings, hence "6" below.
  Data data = content.LoadLua("dovren.lua");
  EXPECT_EQ(data["name"], "Dovren");
  ASSERT_TRUE(data["components"].is_array());
  EXPECT_EQ(data["components"][0]["damage"].get<float>(), 520.5f);
  EXPECT_EQ(data["poses"]["6"], "back");
}

TEST_F(ContentTest, LuaHasNoFilesOrSystem) {
  Write("bad.lua", "return { x = io.open('/etc/passwd') }");
  EXPECT_THROW(content.LoadLua("bad.lua"), ContentError);
  Write("bad2.lua", "return os.execute('true')");
  EXPECT_THROW(content.LoadLua("bad2.lua"), ContentError);
  // import takes names under lib, so a path that climbs out of it is refused.
  Write("bad3.lua", "local m = import('../../etc/x') return m");
  EXPECT_THROW(content.LoadLua("bad3.lua"), ContentError);
}

TEST_F(ContentTest, AMistakeGivesOneLineWithTheFileAndThePlace) {
  Data node = {
      {"name", "Dovren"},
      {"children",
       Data::array({Data{{"name", "Pole"},
                         {"components", Data::array({Data{{"class", "Box"}, {"damage", "lots"}}})}}})}};
  // The place reads from the root down: the first child, counted from 1, then its name, the
  // component's class and the field. For an unknown field the path stops at the class and the
  // message names the field.
  EXPECT_EQ(ErrorOf(node), "fighters/dovren.lua: Dovren[1].Pole.Box.damage: expected a number, got a string");
  node = {{"name", "Dovren"}, {"components", Data::array({Data{{"class", "Bx"}}})}};
  EXPECT_EQ(ErrorOf(node), "fighters/dovren.lua: Dovren.Bx: unknown class \"Bx\"");
  node = {{"name", "Dovren"}, {"components", Data::array({Data{{"class", "Box"}, {"dmg", 1}}})}};
  EXPECT_EQ(ErrorOf(node), "fighters/dovren.lua: Dovren.Box: unknown field \"dmg\"");
}

TEST_F(ContentTest, RecordsOfTwoKindsMayShareANameButOneKindMayNot) {
  // The empty scroll and the empty summon are both "None", in files of their own.
  Write("a.lua", R"(return { records = { None = { class = "Scroll", tim = 3 } } })");
  Write("b.lua", R"(return { records = { None = { class = "Summon", x = -10 },
                                         Pick = { class = "Slots", scroll = "None", summon = "None" } } })");
  ContentLoader loader;
  loader.LoadAll(content);
  ASSERT_NE(content.Record<Scroll>("None"), nullptr);
  ASSERT_NE(content.Record<Summon>("None"), nullptr);
  EXPECT_EQ(content.Record<Scroll>("None")->tim, 3);
  EXPECT_EQ(content.Record<Summon>("None")->x, -10);
  const Slots* pick = content.Record<Slots>("Pick");
  EXPECT_EQ(pick->scroll.TryGet(), content.Record<Scroll>("None"));
  EXPECT_EQ(pick->summon.TryGet(), content.Record<Summon>("None"));
  EXPECT_EQ(pick->summon.name(), "None");

  // This makes a second Summon called None, in another file than the first. The error must name
  // the file that already has it.
  Write("c.lua", R"(return { records = { None = { class = "Summon", x = 4 } } })");
  try {
    loader.LoadAll(content);
    // FAIL returns from the test and throws nothing, so the handler below does not catch it.
    FAIL() << "a second summon named None loaded";
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("is also in b.lua"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace engine
