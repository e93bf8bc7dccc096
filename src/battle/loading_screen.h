#pragma once
// "Loading", the screen between the menus and the battle: before a match the versus screen with both
// line-ups, after it the outcome banner with its ways out.
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/schema.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "state/information.h"

namespace game {

/// What the screen shows for one result code of Information::loading.
struct LoadingView {
  /// The plates of the outcome banner, in the order of 加载::plates.
  enum Plate { kWonPlate = 0, kLostPlate, kDrawPlate, kTowerPlate, kTrialPlate };

  const char* parameter = nullptr;  ///< the animator's bool that plays it: "a1" versus, "a2" banner; none
  bool right_portraits = false;     ///< the banner shows the right line-up (the side that won)
  std::string word;                 ///< the outcome word
  engine::Color color;              ///< its colour
  int plate = kWonPlate;            ///< which plate the word stands on
  bool again = false;               ///< the way back to the selection is offered

  /// The view of a result code; `isai` (the right side is the computer) and the game mode pick the word
  /// and the ways out.
  static LoadingView Of(int code, bool isai, int gamemode);
};

/// The behaviour of "Loading": builds the versus screen or the outcome banner from Information.loading.
class 加载 : public engine::Component {
 public:
  engine::RecordRef<Information> inf;          ///< shared game state
  std::vector<engine::Ref<engine::Image>> l;   ///< left line-up: 0..2 portraits, 3..5 with scroll and summon
  std::vector<engine::Ref<engine::Image>> r;   ///< right line-up, the same layout
  std::vector<engine::Ref<engine::Image>> rz;  ///< portraits on the outcome banner
  engine::Ref<engine::Text> text;              ///< the outcome word
  engine::Ref<engine::Object> again;           ///< the way back to the selection
  engine::Ref<engine::Image> plate;            ///< the plate under the outcome word
  std::vector<engine::Asset<engine::Picture>> plates;  ///< won, lost, draw, tower and trial plates
  engine::Ref<engine::Image> glow;  ///< the light behind the banner's portraits, in the winning side's colour
  std::string selection;            ///< the selection screen's scene; `again` shows only when the game has it

  static void Describe(engine::Schema<加载>& schema);
  void Prepare() override;

 private:
  void ShowVersus(const Information& in);
  void ShowBanner(const Information& in, const LoadingView& view);
};

}  // namespace game
