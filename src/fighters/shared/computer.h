#pragma once
// The call from each fighter's Ai into the shared computer opponent: its name picks its row of the rules and
// its own starters are what the rules press.
#include <functional>

#include "battle/player.h"

namespace game {

/// What a fighter offers the computer opponent: its own starters.
struct ComputerMoves {
  const char* fighter = "";        ///< the fighter's class name, which picks its row of the opponent's rules
  std::function<void()> attack;    ///< the chain step
  std::function<void()> skill_u;   ///< the U skill
  std::function<void()> skill_i;   ///< the I skill
  std::function<void()> ultimate;  ///< the ultimate
  float* pause = nullptr;          ///< the fighter's pause after a scroll or a summon
  // What rows that read more than the base's fields need; a fighter without them leaves them empty.
  const float* window = nullptr;  ///< the fighter's second-stage or finisher window, seconds
  const int* stage = nullptr;     ///< the I stage reached in the fighter's follow-up window
  int* turned = nullptr;          ///< the fighter's flag for the computer's turn at a chain step
  std::function<void()> combo{};  ///< starts the fighter's combo
};

using ComputerOpponent = std::function<void(Player&, const ComputerMoves&)>;

/// Puts another computer opponent in place of the game's own rule list (tests); an empty one restores it.
void SetComputerOpponent(ComputerOpponent opponent);
/// Runs the computer opponent for one frame: the shared rule list with the fighter's row.
void RunComputerOpponent(Player& fighter, const ComputerMoves& moves);

}  // namespace game
