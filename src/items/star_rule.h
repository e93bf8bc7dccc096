#pragma once
// The ranked-match test and the star tables that some items scale by.
#include <optional>

#include "engine/schema.h"
#include "state/information.h"

namespace game {

/// A ranked match: points are at stake against the computer, the left side plays with its own stars.
inline bool RankedMatch(const Information& inf) {
  return inf.isget && (inf.gamemode > 0 || inf.ischaofan) && inf.isai;
}

/// One row of a star table: the value outside ranked play, for the right side, and by stars 0/1 to 5.
struct StarTable {
  float not_ranked = 0;  ///< any star, outside ranked play
  float right_side = 0;  ///< a right-side owner in ranked play
  float by_star[5]{};    ///< stars 0 and 1, then 2, 3, 4, 5
};

/// The value of `table` for a scroll entry `entry` (none keeps `authored`), the match and the side the
/// table is read for; a star outside 0 to 5 keeps `authored` too.
inline float StarValue(const StarTable& table, float authored,
                       const engine::RecordRef<MijuanInformation>& entry, const Information& inf,
                       bool right_side) {
  if (!entry) return authored;
  if (!RankedMatch(inf)) return table.not_ranked;
  if (right_side) return table.right_side;
  const int star = entry->data.star;
  if (star < 0 || star > PlayerData::kMaxStar) return authored;
  return table.by_star[star <= 1 ? 0 : star - 1];
}

}  // namespace game
