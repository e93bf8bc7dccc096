#include "fighters/move_list.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "engine/content.h"

namespace game {

void MoveKey::Describe(engine::Schema<MoveKey>& schema) {
  schema.Field("key", &MoveKey::key)
      .Field("at", &MoveKey::at)
      .Field("hold", &MoveKey::hold)
      .Field("after", &MoveKey::after);
}

void MoveSetup::Describe(engine::Schema<MoveSetup>& schema) {
  schema.Field("distance", &MoveSetup::distance)
      .Field("depth", &MoveSetup::depth)
      .Field("points", &MoveSetup::points)
      .Field("energy", &MoveSetup::energy)
      .Field("health", &MoveSetup::health)
      .Field("foe_launch", &MoveSetup::foe_launch)
      .Field("enhanced", &MoveSetup::enhanced)
      .Field("foe_keys", &MoveSetup::foe_keys);
}

void MoveExpect::Describe(engine::Schema<MoveExpect>& schema) {
  schema.Field("hits", &MoveExpect::hits)
      .Field("max_hits", &MoveExpect::max_hits)
      .Field("damage", &MoveExpect::damage)
      .Field("first_hit", &MoveExpect::first_hit)
      .Field("air_hits", &MoveExpect::air_hits)
      .Field("reaches", &MoveExpect::reaches)
      .Field("foe_reaches", &MoveExpect::foe_reaches)
      .Field("foe_launched", &MoveExpect::foe_launched)
      .Field("foe_downed", &MoveExpect::foe_downed)
      .Field("escapes", &MoveExpect::escapes)
      .Field("travel", &MoveExpect::travel);
}

void ListedMove::Describe(engine::Schema<ListedMove>& schema) {
  schema.Field("name", &ListedMove::name)
      .Field("keys", &ListedMove::keys)
      .Field("setup", &ListedMove::setup)
      .Field("expect", &ListedMove::expect)
      .Field("frames", &ListedMove::frames);
}

namespace {

bool KnownKey(const std::string& key) {
  auto is = [&](const char* name) { return key == name; };
  return std::any_of(std::begin(kMoveActions), std::end(kMoveActions), is) ||
         std::any_of(std::begin(kMoveDirections), std::end(kMoveDirections), is);
}

void CheckKeys(const std::vector<MoveKey>& keys, const char* list, engine::ReadContext& context) {
  engine::ReadContext::Scope in_list(context, list);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    engine::ReadContext::Scope item(context, "[" + std::to_string(i + 1) + "]");
    const MoveKey& key = keys[i];
    if (!KnownKey(key.key))
      context.Fail("unknown key \"" + key.key + "\" (J U I O T E Q G H, or forward, back, up, down)");
    if (key.at < 0) context.Fail("a key goes down at frame 0 or later");
    if (key.hold < 1) context.Fail("a key is held for at least one frame");
  }
}

}  // namespace

std::unique_ptr<MoveList> ReadMoveList(const std::string& fighter, const engine::Data& data,
                                       const std::string& file) {
  engine::ReadContext context(file, nullptr);
  engine::ReadContext::Scope section(context, "moves");
  engine::ReadContext::Scope entry(context, fighter);
  if (!data.is_array() || data.empty()) context.Fail("a move list is a sequence of moves");
  auto list = std::make_unique<MoveList>();
  list->fighter = fighter;
  list->file = file;
  std::set<std::string> names;
  for (std::size_t i = 0; i < data.size(); ++i) {
    engine::ReadContext::Scope item(context, "[" + std::to_string(i + 1) + "]");
    if (!data[i].is_object()) context.Fail("a move is a table");
    ListedMove move;
    engine::ReadFields(engine::ValueInfo<ListedMove>(), &move, data[i], context);
    if (move.name.empty()) context.Fail("a move needs a name");
    if (!names.insert(move.name).second) context.Fail("two moves are named \"" + move.name + "\"");
    if (move.frames < 0) context.Fail("frames is 0 (until he stands again) or more");
    CheckKeys(move.keys, "keys", context);
    {
      engine::ReadContext::Scope setup(context, "setup");
      CheckKeys(move.setup.foe_keys, "foe_keys", context);
    }
    list->moves.push_back(std::move(move));
  }
  return list;
}

void LoadMoveList(engine::Content& content, const std::string& fighter, const engine::Data& data,
                  const std::string& file) {
  content.AddAsset(fighter, ReadMoveList(fighter, data, file));
}

}  // namespace game
