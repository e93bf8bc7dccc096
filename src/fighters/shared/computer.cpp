#include "fighters/shared/computer.h"

#include <utility>

namespace game {
namespace {
ComputerOpponent& Installed() {
  static ComputerOpponent opponent;
  return opponent;
}
}  // namespace

void SetComputerOpponent(ComputerOpponent opponent) { Installed() = std::move(opponent); }

void RunComputerOpponent(Player& fighter, const ComputerMoves& moves) {
  if (Installed()) Installed()(fighter, moves);
}

}  // namespace game
