/*
 * Hands a fighter's turn to the computer opponent. An installed replacement takes the whole turn;
 * otherwise the fighter's starters and row name are made into a rule set and run.
 */
#include "fighters/shared/computer.h"

#include <utility>

#include "fighters/computer_opponent.h"

namespace game {
namespace {
ComputerOpponent& Installed() {
  static ComputerOpponent opponent;
  return opponent;
}
}  // namespace

void SetComputerOpponent(ComputerOpponent opponent) { Installed() = std::move(opponent); }

void RunComputerOpponent(Player& fighter, const ComputerMoves& moves) {
  if (Installed()) {
    Installed()(fighter, moves);
    return;
  }
  // The game's own opponent: the shared rule list with the fighter's row.
  OpponentMoves rules = MovesOf(fighter, moves.attack, moves.skill_u, moves.skill_i, moves.ultimate);
  // The lambda copies the pointer, so the rules read the fighter's live value whenever they ask.
  if (moves.window) rules.window = [window = moves.window] { return *window; };
  if (moves.stage) rules.stage = [stage = moves.stage] { return *stage; };
  rules.combo = moves.combo;
  rules.turned = moves.turned;
  float no_pause = 0;
  RunComputerOpponent(fighter, OpponentRowOf(moves.fighter), rules, moves.pause ? *moves.pause : no_pause);
}

}  // namespace game
