#pragma once
// The hand-off that a selection screen writes into the game state before a match.
#include "state/information.h"

namespace workbench {

/// Everything but the line-ups, scrolls and summons: free versus against the computer, full health, two
/// points a side, no energy, round 1, no revive spent.
void MatchStart(game::Information& inf);

}  // namespace workbench
