#pragma once
// The battle HUD: health with its trailing part, energy, the combo-protection mark, ultimate pips, the
// timer, and each side's skill icons with cooldown fills and numbers. The battle system feeds it every
// frame; every fill it writes is a number from 0 to 1.
#include <array>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "engine/ui.h"
#include "state/saved_records.h"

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
  float cdu = 0, ucd = 0;  ///< U cooldown left and its length
  float cdi = 0, icd = 0;  ///< I cooldown left and its length
  float cdo = 0;           ///< the ultimate's number
  int points = 0;          ///< ultimate points
  float aoyineng = 0;      ///< points the ultimate takes
  float tisheng = 0;       ///< escape cooldown left (of 15)
  float mijuancd = 0, mijuantim = 0;    ///< scroll cooldown left and its length
  float cdu1 = 0, u1cd = 0;             ///< the secondary U timer and its length
  float cdi1 = 0, i1cd = 0;             ///< the secondary I timer and its length
  bool ushut = false, ishut = false;    ///< the U or I number is hidden while its secondary timer runs
  float tonglingcd = 0;                 ///< summon cooldown left (of 30)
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
void ShowSlots(const std::vector<engine::Ref<engine::Image>>& slots, const std::array<SlotView, kSlots>& views);

/// One side's values for the bars.
struct SideBars {
  float health = 0, max_health = 0;
  float trail = 0;  ///< the trailing health, kept by the caller and stepped by TrailStep
  int points = 0;
  bool six_points = false;
  float energy = 0, max_energy = 0;
  engine::Color energy_color{1, 1, 1, 1};
  int guard_tier = 0;
};

/// A side's icons: what the skill slots and the G and H icons show.
struct SideIcons {
  SkillTimers timers;
  const Skillphoto* photo = nullptr;
  bool g = false, h = false;  ///< the G and H moves are ready
  bool computer = false;      ///< computer-controlled: no icons on the right side
};

/// The HUD's elements (they sit on the battle system object) and the steps that draw them.
class BattleHud : public engine::Component {
 public:
  engine::Ref<engine::Image> lhea, rhea;    ///< health fills
  engine::Ref<engine::Image> lhea1, rhea1;  ///< trailing fills
  engine::Ref<engine::Image> ln, rn;        ///< energy fills
  engine::Ref<engine::Object> ln1, rn1;     ///< energy frames
  engine::Ref<engine::Image> lb, rb;        ///< combo-protection marks
  std::vector<engine::Ref<engine::Image>> nl, nr;  ///< ultimate pips: six on the left, four on the right
  engine::Asset<engine::Picture> n1, n2, n3;       ///< pip pictures: empty, filled, full
  engine::Ref<engine::Text> Tim;                   ///< the round timer
  engine::Ref<engine::Text> leftwin, rightwin;     ///< result texts
  engine::Ref<engine::Object> computer, phone;     ///< the keyboard and the touch layouts
  std::vector<engine::Ref<engine::Image>> lj, rj;  ///< keyboard slots of each side
  std::vector<engine::Ref<engine::Image>> lj1;     ///< touch slots of the left side (and the J and move places)
  engine::Ref<engine::Image> gl, hl, gr, hr;       ///< keyboard G and H icons
  engine::Ref<engine::Image> gp, hp;               ///< touch G and H icons
  engine::RecordRef<Settings> settings;
  engine::RecordRef<KeyBorad> key;

  static void Describe(engine::Schema<BattleHud>& schema);
  /// Places the touch icons on the saved button positions.
  void Prepare() override;
  /// Health, trailing health and pips (both sides' trails are stepped here).
  void ShowBars(SideBars& left, SideBars& right, float fixed_step);
  void ShowTimer(const std::string& text);
  /// Energy, combo-protection marks and the icons of the layout in use.
  void ShowSides(const SideBars& left, const SideBars& right, const SideIcons& left_icons,
                 const SideIcons& right_icons);
  bool touch() const { return settings && settings->isphone; }

 private:
  void ShowPips(std::vector<engine::Ref<engine::Image>>& pips, int points, bool six_points);
};

}  // namespace game
