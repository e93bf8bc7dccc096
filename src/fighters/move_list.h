#pragma once
// A fighter's move list: each move is a few key presses by frame, the set-up they start from and what must
// come of them. Content gives one list per fighter in a `moves` section; `workbench moves` plays them.
#include <memory>
#include <string>
#include <vector>

#include "engine/data.h"
#include "engine/schema.h"

namespace engine {
class Content;
}

namespace game {

/// One key of a move: held from a frame for some frames.
struct MoveKey {
  std::string key;    ///< an action ("J", "U", "I", "O", "T", "E", "Q", "G", "H") or a direction
                      ///< ("forward", "back" along the fighter's facing; "up", "down" in depth)
  int at = 0;         ///< the frame it goes down, from the move's start or from `after`
  int hold = 1;       ///< frames it stays down
  std::string after;  ///< a state: `at` counts from the first frame the fighter is in it; empty: the start

  static void Describe(engine::Schema<MoveKey>& schema);
};

/// Where a move starts from. The fighter plays the left side, the foe stands on the right.
struct MoveSetup {
  float distance = 1.5f;          ///< the foe's root this far ahead along the fighter's facing
  float depth = 0;                ///< the foe's root this much deeper than the fighter's
  int points = -1;                ///< the fighter's side's ultimate points; -1 keeps what the round gives
  float energy = -1;              ///< the fighter's energy; -1 keeps it
  float health = 0;               ///< the fighter's health; 0 keeps it
  float foe_launch = 0;           ///< the foe is thrown this high at the start; 0 leaves it standing
  bool enhanced = false;          ///< the round is in the weekend special arena
  std::vector<MoveKey> foe_keys;  ///< keys the foe presses, on its own side's bindings

  static void Describe(engine::Schema<MoveSetup>& schema);
};

/// What a move must do. Every check given must hold; hits and damage are the fighter's on the foe.
struct MoveExpect {
  int hits = 0;                      ///< at least this many frames in which the foe lost health
  int max_hits = -1;                 ///< at most this many; -1 no limit
  float damage = 0;                  ///< at least this much health taken from the foe
  int first_hit = -1;                ///< the first hit lands by this frame; -1 no limit
  int air_hits = 0;                  ///< at least this many of the hits land while the foe is off the ground
  std::vector<std::string> reaches;  ///< states the fighter passes through
  std::vector<std::string> foe_reaches;  ///< states the foe passes through
  bool foe_launched = false;             ///< the foe is off the ground at some frame
  bool foe_downed = false;               ///< the foe lands on its back ("Dao")
  bool escapes = false;                  ///< the fighter reaches a state tagged "ti"
  float travel = 0;  ///< the fighter's root moves at least this far along its starting facing (back if < 0)

  static void Describe(engine::Schema<MoveExpect>& schema);
};

struct ListedMove {
  std::string name;
  std::vector<MoveKey> keys;
  MoveSetup setup;
  MoveExpect expect;
  int frames = 0;  ///< the move's length; 0: until the fighter stands again after its last key

  static void Describe(engine::Schema<ListedMove>& schema);
};

/// The moves of one fighter (an asset named by the fighter's record).
struct MoveList {
  static constexpr const char* kKindName = "move list";
  std::string fighter;  ///< the fighter's record name
  std::string file;     ///< where it was written
  std::vector<ListedMove> moves;
};

/// The directions a move's key may name.
inline constexpr const char* kMoveDirections[] = {"forward", "back", "up", "down"};
/// The action keys a move's key may name.
inline constexpr const char* kMoveActions[] = {"J", "U", "I", "O", "T", "E", "Q", "G", "H"};

/// Reads one fighter's list: a sequence of moves. Throws engine::ContentError naming the file and path.
std::unique_ptr<MoveList> ReadMoveList(const std::string& fighter, const engine::Data& data,
                                       const std::string& file);

/// Reads a `moves` entry and adds its list to the content under the fighter's name.
void LoadMoveList(engine::Content& content, const std::string& fighter, const engine::Data& data,
                  const std::string& file);

}  // namespace game
