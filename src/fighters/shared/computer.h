#pragma once
// The hook where the shared computer opponent plugs in. Each fighter's Ai calls RunComputerOpponent with its
// name and its own starters; the game installs the opponent once (SetComputerOpponent), and until one is
// installed a computer-controlled fighter stands still.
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
};

using ComputerOpponent = std::function<void(Player&, const ComputerMoves&)>;

/// Installs the computer opponent (an empty one removes it).
void SetComputerOpponent(ComputerOpponent opponent);
/// Runs the installed computer opponent for one frame; nothing when none is installed.
void RunComputerOpponent(Player& fighter, const ComputerMoves& moves);

}  // namespace game
