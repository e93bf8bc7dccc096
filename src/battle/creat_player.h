#pragma once
// The match controller of the "Play" scene: spawns both sides' fighters, shows the round banner, reacts
// once to the result code with the banners and the bookings, and reloads the round or ends the match.
#include <vector>

#include "engine/content.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/schema.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "state/information.h"

namespace game {

class Player;
class system;

/// The match controller (one per "Play" scene).
class CreatPlayer : public engine::Component {
 public:
  engine::Asset<engine::Template> feet1, feet2;    ///< feet markers put under each fighter root's child 1
  engine::Asset<engine::Template> begin;           ///< round banner (StartSound; child 5 the round number)
  engine::Asset<engine::Template> aoyi;            ///< ultimate-finish cut-in
  engine::Asset<engine::Template> ko, dr, ov, wi;  ///< KO, draw, time-over and win banners
  engine::Ref<engine::Object> wxhl1, hfxl;         ///< training buttons: infinite mode, restore health
  engine::Ref<engine::Object> lig;                 ///< light overlay
  engine::Ref<engine::Object> p1, p2;              ///< spawn points of the left and right fighter
  engine::Ref<engine::Image> le, ri;               ///< line-up portraits of the two sides
  std::vector<engine::Asset<engine::Picture>> number;  ///< round numbers; entry n - 1 shows round n
  engine::Asset<engine::Template> 毒;                  ///< poison effect on both fighters (poison arena)
  engine::Asset<engine::Template> 查克拉;              ///< chakra effect on both fighters (chakra arena)
  engine::RecordRef<Information> inf;                  ///< the game state of the run
  engine::Ref<engine::Image> wxhl;                     ///< infinite-mode button image: green while on
  int a = 0;                                           ///< result reactions done
  engine::Ref<game::system> system;                    ///< the battle system (object "System")
  engine::Ref<engine::Object> t1, t2;                  ///< the two fighter roots
  engine::Ref<Player> t1p, t2p;                        ///< their fighters
  bool wuxian = false;                                 ///< training infinite mode
  float maxhl = 34000;                                 ///< maximum health of the left side this round
  float maxhr = 34000;                                 ///< maximum health of the right side this round
  std::vector<engine::Ref<engine::Object>> 强化;       ///< not read

  static void Describe(engine::Schema<CreatPlayer>& schema);

  void Init() override;
  void Prepare() override;
  void Tick() override;

  /// Training button: toggles the infinite mode.
  void 无限火力();
  /// Training button: both fighters back to full health.
  void 恢复血量();

  // Banner routines; `m` and `lr` are the winner's result code (1 left, 2 right, 3 draw).
  engine::Routine Ko(int m);
  engine::Routine TimeOver(int m);
  engine::Routine Win(int lr);
  engine::Routine DrawGame();
  engine::Routine Aoyi1(engine::Ref<Player> p, int m);
  engine::Routine Aoyi2(engine::Ref<Player> p, int m);
  engine::Routine Again();
  engine::Routine Over();

 private:
  bool Training() const;
  float TowerLeftHealth() const;
  void React();
  void BookMatchEnd();
  void BookTrialWin();
  void ChangeScene(const std::string& scene);
  engine::Object* SpawnUnder(const engine::Asset<engine::Template>& source, const std::string& tag);
};

}  // namespace game
