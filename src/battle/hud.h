#pragma once
// The battle HUD: health with its trailing part, energy, the combo-protection mark, ultimate pips, the
// timer, and each side's skill icons with cooldown fills and numbers. The battle system feeds it every
// frame; every fill it writes is a number from 0 to 1.
#include <array>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "engine/ui.h"

namespace game {

/// A share from 0 to 1; nothing at all when the capacity is 0 or less.
float Fill(float value, float capacity);
/// A cooldown as the HUD writes it: the whole part of (value + 0.5), or nothing at 0.
std::string CooldownNumber(float seconds);
/// The trailing health after one frame: it falls at 1100 a second on a 34000 bar (scaled by the bar),
/// never below the health, and meets a health that is not below it at once.
float TrailStep(float trail, float health, float max_health, float fixed_step);
/// The combo-protection mark's colour for a tier (0 hidden, 1 gold, 2 red).
engine::Color GuardColor(int tier);

/// What one ultimate pip shows.
struct PipLook {
  enum Picture { Empty, Filled, Full } picture = Empty;
  engine::Color tint{1, 1, 1, 1};
  bool shown = true;
};
/// The pips of a side with `points`; six-point mode shows six pips, else four.
std::vector<PipLook> Pips(int points, bool six_points);

/// A fighter's icon pictures; fighters change the indices to show another variant.
class Skillphoto : public engine::Component {
 public:
  int unum = 0;
  std::vector<engine::Asset<engine::Picture>> usprite;  ///< U icons
  int inum = 0;
  std::vector<engine::Asset<engine::Picture>> isprite;  ///< I icons
  int onum = 0;
  std::vector<engine::Asset<engine::Picture>> osprite;  ///< ultimate icons
  int gnum = 0;
  std::vector<engine::Asset<engine::Picture>> gsprite;  ///< G icons
  int hnum = 0;
  std::vector<engine::Asset<engine::Picture>> hsprite;  ///< H icons

  static void Describe(engine::Schema<Skillphoto>& schema);
  /// Entry `index` of a list, or null when out of range.
  static const engine::Picture* Pick(const std::vector<engine::Asset<engine::Picture>>& list, int index);
};

/// A side's timers and points as the skill slots read them.
struct SkillTimers {
  float cdu = 0, ucd = 0;                   ///< U cooldown left and its length
  float cdi = 0, icd = 0;                   ///< I cooldown left and its length
  float cdo = 0;                            ///< the ultimate's number
  int points = 0;                           ///< ultimate points
  float aoyineng = 0;                       ///< points the ultimate takes
  float tisheng = 0;                        ///< escape cooldown left (of 15)
  float mijuancd = 0, mijuantim = 0;        ///< scroll cooldown left and its length
  float cdu1 = 0, u1cd = 0;                 ///< the secondary U timer and its length
  float cdi1 = 0, i1cd = 0;                 ///< the secondary I timer and its length
  bool ushut = false, ishut = false;        ///< the U or I number is hidden while its secondary timer runs
  float tonglingcd = 0;                     ///< summon cooldown left (of 30)
  const engine::Picture* scroll = nullptr;  ///< the scroll entry's picture
  const engine::Picture* summon = nullptr;  ///< the summon entry's picture
};

/// What one skill slot shows.
struct SlotView {
  const engine::Picture* picture = nullptr;  ///< null: keep the authored picture
  float fill = 0;                            ///< the cooldown fill, 0 to 1
  std::string number;                        ///< the cooldown number; empty for none
};
constexpr std::size_t kSlots = 8;
/// The eight slots: U, I, ultimate, escape, scroll, U ring, I ring, summon.
std::array<SlotView, kSlots> Slots(const SkillTimers& timers, const Skillphoto* photo);
/// Writes slot views into slot images (child 0 the fill, child 1 the number).
void ShowSlots(const std::vector<engine::Ref<engine::Image>>& slots,
               const std::array<SlotView, kSlots>& views);

/// A key's name as the HUD writes it under a slot: "空格" for space, letters upper-case, arrows as arrows,
/// the numeric pad's digits as "Num" and the digit; nothing for no key.
std::string KeyLabel(int code);
/// Writes the names of `codes` (one per slot) into each slot's "Key" text; slots without one are skipped.
void ShowKeyNames(const std::vector<engine::Ref<engine::Image>>& slots, const std::array<int, kSlots>& codes);

/// Shows the pips of a side: pictures empty, filled and full.
void ShowPips(const std::vector<engine::Ref<engine::Image>>& pips,
              const engine::Asset<engine::Picture>& empty, const engine::Asset<engine::Picture>& filled,
              const engine::Asset<engine::Picture>& full, int points, bool six_points);
/// Shows the G or H icon: opaque with its picture while the move is ready, else fully transparent.
void ShowMoveIcon(const engine::Ref<engine::Image>& icon, bool ready, const engine::Picture* picture);
/// Puts the touch icons on the saved button places: `slots` (U, I, ultimate, escape, scroll, U ring, I ring,
/// summon, attack, stick), then G and H.
void PlaceTouchIcons(const std::vector<engine::Ref<engine::Image>>& slots,
                     const engine::Ref<engine::Image>& g, const engine::Ref<engine::Image>& h,
                     const std::vector<engine::Vec3>& places);

}  // namespace game
