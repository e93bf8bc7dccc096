#pragma once
// The lobby controller of "Player2". Every lobby button calls one of its methods; the engine calls its hooks.
// It is split by panel: keboard2.cpp holds the start-up and the per-frame refresh of the lobby's own cards,
// match_setup.cpp the mode buttons, news.cpp the how-to-play and credits buttons. The child paths it fills
// are all in lobby_paths.h.
#include <array>
#include <string>

#include "engine/object.h"
#include "engine/schema.h"
#include "engine/ui.h"
#include "state/information.h"

namespace game {

class KeBoard2 : public engine::Component {
 public:
  engine::RecordRef<Information> inf;  ///< where the mode and its flags go; its ratings show on 数据
  engine::RecordRef<Bag> bag;          ///< coins, tickets and the weekday of today's special arena
  engine::RecordRef<KeyBorad> 自定义;  ///< the player's key bindings, shown on the news panel
  engine::Ref<engine::Object> 数据;    ///< ratings card: children 0 to 3 the four ratings
  engine::Ref<engine::Object> 特殊;    ///< today's special arena card; its child 4 names the arena
  engine::Ref<engine::Object> news;    ///< how-to-play panel
  engine::Ref<engine::Text> coin;      ///< coin count
  engine::Ref<engine::Text> gzq;       ///< draw-ticket count
  std::string credits = "credits/index.html";  ///< the credits page, relative to the content folder

  static void Describe(engine::Schema<KeBoard2>& schema);

  void Prepare() override;
  void Tick() override;

  // --- match set-up (match_setup.cpp)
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

 private:
  void ShowKeys();
};

/// The name of today's special arena for a weekday (1 Monday to 7 Sunday); empty for any other value.
const char* ArenaName(int week);
/// The four rating lines of the ratings card, in child order.
std::array<std::string, 4> RatingLines(const Information& inf);
/// The news panel's key list for one side: one "action  key" line per binding.
std::string KeyLines(const KeyBorad& keys, bool right);
/// A file:// link to a local file, with every byte outside the unreserved set and '/' percent-encoded.
std::string FileLink(const std::string& absolute_path);

}  // namespace game
