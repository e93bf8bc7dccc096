// The move list loader: what a fighter's `moves` entry may say, and how a mistake is named.
#include "fighters/move_list.h"

#include <gtest/gtest.h>

#include "engine/content.h"

namespace game {
namespace {

// Checks ReadMoveList from both ends, with JSON text in place of the table a fighter's Lua file
// would give. A good list must come back as moves with their keys, set-up and expectations, and
// with defaults where a field is left out. A bad one must throw a ContentError whose text leads to
// the faulty entry.
engine::Data Parse(const char* json) { return engine::Data::parse(json); }

TEST(MoveListTest, ReadsMovesWithTheirKeysSetUpAndExpectations) {
  const auto list = ReadMoveList("Dovren", Parse(R"([
    {"name": "chain", "keys": [{"key": "J"}, {"key": "J", "at": 12, "after": "Attack_a"}],
     "setup": {"distance": 2, "points": 4, "foe_keys": [{"key": "forward", "hold": 20}]},
     "expect": {"hits": 2, "reaches": ["Attack_b"], "foe_launched": true}},
    {"name": "stand", "frames": 60}
  ])"),
                                 "fighters/dovren/dovren.lua");
  // Stops the test here if the count is off, since the lines below index into the list.
  ASSERT_EQ(list->moves.size(), 2u);
  const ListedMove& chain = list->moves[0];
  ASSERT_EQ(chain.keys.size(), 2u);
  // The first key gives neither `at` nor `hold`, so it goes down at frame 0 for one frame.
  EXPECT_EQ(chain.keys[0].at, 0);
  EXPECT_EQ(chain.keys[0].hold, 1);
  EXPECT_EQ(chain.keys[1].after, "Attack_a");
  EXPECT_EQ(chain.setup.distance, 2);
  EXPECT_EQ(chain.setup.points, 4);
  EXPECT_EQ(chain.setup.foe_keys.at(0).hold, 20);
  EXPECT_EQ(chain.expect.reaches, std::vector<std::string>{"Attack_b"});
  EXPECT_TRUE(chain.expect.foe_launched);
  // What a move leaves out keeps the defaults: the foe close and standing, no limits.
  const ListedMove& stand = list->moves[1];
  EXPECT_EQ(stand.frames, 60);
  EXPECT_EQ(stand.setup.distance, 1.5f);
  // Minus one means not set, which keeps it apart from a real 0 points or 0 hits.
  EXPECT_EQ(stand.setup.points, -1);
  EXPECT_EQ(stand.expect.max_hits, -1);
}

TEST(MoveListTest, AMistakeNamesTheFileThePlaceAndWhatIsWrong) {
  struct Case {
    const char* json;
    // A part of the expected text, not the whole. Places count from 1, as Lua does: the fault in
    // the second key of the first move reads keys[2].
    const char* message;
  };
  const Case cases[] = {
      {R"({"name": "x"})", "dovren.lua: moves.Dovren: a move list is a sequence of moves"},
      {R"([])", "a move list is a sequence of moves"},
      {R"(["jab"])", "moves.Dovren[1]: a move is a table"},
      {R"([{"keys": []}])", "moves.Dovren[1]: a move needs a name"},
      {R"([{"name": "a"}, {"name": "a"}])", "moves.Dovren[2]: two moves are named \"a\""},
      {R"([{"name": "a", "speed": 2}])", "moves.Dovren[1]: unknown field \"speed\""},
      {R"([{"name": "a", "keys": [{"key": "X"}]}])", "moves.Dovren[1].keys[1]: unknown key \"X\""},
      {R"([{"name": "a", "keys": [{"key": "j"}]}])", "unknown key \"j\""},
      {R"([{"name": "a", "keys": [{"key": "J", "at": -1}]}])",
       "keys[1]: a key goes down at frame 0 or later"},
      {R"([{"name": "a", "keys": [{"key": "J"}, {"key": "U", "hold": 0}]}])",
       "keys[2]: a key is held for at least one frame"},
      {R"([{"name": "a", "setup": {"foe_keys": [{"key": "left"}]}}])",
       "moves.Dovren[1].setup.foe_keys[1]: unknown key \"left\""},
      {R"([{"name": "a", "frames": -5}])", "frames is 0"},
      {R"([{"name": "a", "expect": {"reaches": "Idle"}}])", "expect.reaches: expected a list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      ReadMoveList("Dovren", Parse(c.json), "fighters/dovren/dovren.lua");
      // Reached when the list was accepted. It records the failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const engine::ContentError& error) {
      // Another exception type is not caught here and would fail the test.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace game
