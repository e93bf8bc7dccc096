#pragma once
// Where the lobby controller finds what it fills: every child path below a lobby panel, in one place.
// content/scenes/lobby.lua is authored to match; a path that finds nothing is simply left alone.

namespace game::lobby_paths {

// 数据, the ratings card: one text per rating.
inline constexpr const char* kAttack = "0";      ///< "攻击：" and the attack rating
inline constexpr const char* kHealth = "1";      ///< "生命：" and the health rating
inline constexpr const char* kCrit = "2";        ///< "暴击率：" and the crit rating
inline constexpr const char* kCritDamage = "3";  ///< "暴击伤害：" and the crit-damage rating

// 特殊, today's special arena card.
inline constexpr const char* kArenaName = "4";  ///< the text that names today's arena

// news, the how-to-play panel (child 1 is its window; the window's child 0 is its title).
inline constexpr const char* kNewsLeftKeys = "1/2";   ///< the left player's keys, one line each
inline constexpr const char* kNewsRightKeys = "1/3";  ///< the right player's keys

}  // namespace game::lobby_paths
