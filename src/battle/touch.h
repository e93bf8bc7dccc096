#pragma once
// The touch controls of the left side: the buttons, the move stick and the two aim sticks.
#include <string>
#include <vector>

#include "engine/ui.h"

namespace game {

/// A stick component as a move axis: past 0.3 either way reads as a full press.
int StickAxis(float component);

/// Moves a touch button (an element pinned by one point) the least it takes to lie wholly on its canvas at
/// the current screen size. A button larger than the screen is centred on it.
void KeepOnScreen(engine::UiRect& rect);

/// Turns presses of the on-screen buttons into the left side's flags on the battle system.
class button1 : public engine::Component {
 public:
  // The nine buttons: attack, U, I, ultimate, scroll, escape, G, H, summon.
  engine::Ref<engine::Object> j, u, i, o, e, l, g, h, q;
  std::vector<engine::Ref<engine::Image>> ih;   ///< the I aim overlays
  std::vector<engine::Ref<engine::Image>> uh;   ///< the U aim overlays
  std::vector<engine::Ref<engine::Object>> it;  ///< the I aim markers
  std::vector<engine::Ref<engine::Object>> ut;  ///< the U aim markers
  engine::Ref<engine::Component> system;        ///< the battle system: takes the flags, gives `iscm`
  int k = 0;                                    ///< the overlays were hidden after aim mode ended

  static void Describe(engine::Schema<button1>& schema);
  void down(const std::string& key);
  void up(const std::string& key);
  void down1(const std::string& key);
  void up1(const std::string& key);
  void Tick() override;

  bool UShown() const { return Shown(uh); }
  bool IShown() const { return Shown(ih); }

 private:
  static bool Shown(const std::vector<engine::Ref<engine::Image>>& overlays);
  bool AimMode();
  void Aim(std::vector<engine::Ref<engine::Image>>& overlays,
           std::vector<engine::Ref<engine::Object>>& markers, bool show);
  engine::Object* ButtonOf(const std::string& key);
};

/// A drag stick: the move stick, or an aim stick that also holds its skill button.
class JoyStick2 : public engine::Component, public engine::DragReceiver {
 public:
  engine::Ref<engine::UiRect> Center;  ///< the knob
  engine::Ref<engine::UiRect> Bound;   ///< the stick's area
  engine::Ref<button1> b1;             ///< set on aim sticks only
  std::string n;                       ///< an aim stick's button key, "u" or "i"
  float MaxRange = 60;                 ///< knob travel, canvas units
  bool isapp = false;
  engine::Vec2 DirVector{0, 0};  ///< unit direction of the drag; zero when released

  static void Describe(engine::Schema<JoyStick2>& schema);
  void DragBegin(const engine::PointerEvent& event) override;
  void Drag(const engine::PointerEvent& event) override;
  void DragEnd(const engine::PointerEvent& event) override;
};

}  // namespace game
