#pragma once
// The lobby controller of "Player2": it refreshes the panels every frame, and every lobby button calls one of
// its methods. Each panel's methods live in a file of their own: keboard2.cpp the start-up and the refresh,
// match_setup.cpp the mode buttons, news.cpp the how-to-play panel and the credits link, options.cpp the
// lobby's own save, the progress reset and the option panels. The child paths it fills are in lobby_paths.h.
#include <array>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "state/information.h"
#include "state/read_bag.h"

namespace game {

/// The lobby controller.
class KeBoard2 : public engine::Component {
 public:
  static constexpr int kKeySlots = 26;           ///< key slots of the key panel
  static constexpr float kCaptureHighlight = 2;  ///< seconds a slot waiting for a key shows highlighted

  engine::Ref<engine::Object> keys;      ///< key panel's slots: child n is the button image of key slot n
  engine::Ref<engine::Object> qiandao;   ///< sign-in panel: children 0 to 6 the day cells; may be unset
  engine::Ref<engine::Object> keyboard;  ///< key panel
  engine::Ref<engine::Object> phkey;     ///< touch layout editor
  engine::Ref<engine::Object> set;       ///< settings panel
  engine::RecordRef<Settings> settings;
  engine::RecordRef<KeyBorad> 默认;              ///< default keys and button layout; never changed
  engine::RecordRef<KeyBorad> 自定义;            ///< the player's keys and button layout, saved as "key.txt"
  engine::Ref<engine::Image> phone;              ///< touch-control switch; its child 0 is a text
  engine::Ref<engine::Image> lig;                ///< stage-light switch; its child 0 is a text
  std::vector<engine::Ref<engine::UiRect>> ptr;  ///< the layout editor's buttons, in the order of `bu`
  std::vector<engine::Ref<engine::Text>> tex;    ///< key-name labels, one per key slot
  engine::RecordRef<Information> inf;  ///< where the mode and its flags go; its ratings show on 数据
  engine::RecordRef<Bag> bag;          ///< coins, tickets and the weekday of today's special arena
  engine::Ref<ReadBag> read;           ///< the lobby's date component (the progress reset waits for its date)
  engine::Ref<engine::Slider> so;      ///< music volume
  engine::Ref<engine::Object> 数据;    ///< ratings card: children 0 to 3 the four ratings
  engine::Ref<engine::Object> 特殊;    ///< today's special arena card; its child 4 names the arena
  engine::Ref<engine::Object> news;    ///< how-to-play panel
  engine::Ref<engine::Text> coin;      ///< coin count
  engine::Ref<engine::Text> gzq;       ///< draw-ticket count

  // Our own additions to the option panels.
  engine::Asset<engine::Picture> switch_on;    ///< a switch's picture while on
  engine::Asset<engine::Picture> switch_off;   ///< a switch's picture while off
  engine::Ref<engine::Text> prompt;            ///< the key panel's line that says which slot waits for a key
  std::vector<std::string> slot_names;         ///< what each key slot does, in slot order ("玩家一 右")
  std::string credits = "credits/index.html";  ///< the credits page, relative to the content folder

  // Run time only.
  bool ischange = false;          ///< a key capture is armed
  bool of = false;                ///< the key panel is open
  int num1 = 0;                   ///< key slot of the armed capture
  float tim = 0;                  ///< seconds left of the capture highlight
  engine::Ref<engine::Image> im;  ///< button image of the slot being captured

  static void Describe(engine::Schema<KeBoard2>& schema);

  void Prepare() override;
  void Tick() override;
  void GuiEvent(const engine::UiEvent& event) override;

  // --- the match set-up (match_setup.cpp)
  void GameMode(int n);  ///< gamemode = n, not the weekend special
  void 特殊模式();       ///< today's special arena
  void 人机(bool of);    ///< the right side is the computer
  void IsGet(bool g);    ///< only owned fighters, scrolls and summons
  void Train();          ///< training
  void NoTrain();        ///< not training
  void Alone();          ///< one fighter a side
  void NoAlone();        ///< teams of three

  // --- news and credits (news.cpp)
  void OnNews();   ///< shows the how-to-play panel with the current keys
  void OffNews();  ///< hides it
  void 主页();     ///< opens the credits page shipped with the game in the system browser

  // --- the lobby's save and the progress reset (options.cpp)
  /// Writes "key.txt", "set.txt", "bag.txt" and every catalogue entry's file.
  void Save();
  /// The one-time progress reset: acts only once the network date of this visit has arrived.
  void 重置存档();

  // --- the option buttons (options.cpp)
  void change(int num);  ///< key-slot button: arms a key capture for slot `num`
  void 重置();           ///< custom keys back to the defaults (button positions stay)
  void onkey();          ///< opens the key panel
  void offkey();         ///< closes the key panel and saves
  void PhoneOn();        ///< opens the touch layout editor
  void PhoneOff();       ///< closes it, keeping the positions, and saves
  void 重置1();          ///< button positions back to the defaults (keys stay)
  void Phone();          ///< toggles touch controls
  void Light();          ///< toggles the stage light
  void OnSet();          ///< opens the settings panel
  void OffSet();         ///< closes it and saves

 private:
  void ShowKeys();  ///< the news panel's key lists
  void ShowKeyPanel();
  void ShowSwitch(engine::Image* image, bool on);
};

/// The name of today's special arena for a weekday (1 Monday to 7 Sunday); empty for any other value.
const char* ArenaName(int week);
/// The four rating lines of the ratings card, in child order.
std::array<std::string, 4> RatingLines(const Information& inf);
/// The news panel's key list for one side: one "action  key" line per binding.
std::string KeyLines(const KeyBorad& keys, bool right);
/// A file:// link to a local file, with every byte outside the unreserved set and '/' percent-encoded.
std::string FileLink(const std::string& absolute_path);

/// The KeyBorad field that key slot `slot` binds (0 to 25), or null for any other slot.
int* SlotKey(KeyBorad& keys, int slot);
/// Binds `code` to `slot`. A slot that already had that key takes the slot's old one, so no key is ever bound
/// twice. Does nothing for a slot outside 0 to 25.
void Rebind(KeyBorad& keys, int slot, int code);
/// The 26 keys of `from` into `to`; the button positions are not touched.
void CopyKeys(const KeyBorad& from, KeyBorad& to);

}  // namespace game
