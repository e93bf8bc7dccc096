#pragma once
// The lobby controller's match set-up: the mode buttons write the game mode and its flags into
// Information before the lobby leaves for the selection screen.
#include "engine/object.h"
#include "engine/schema.h"
#include "state/information.h"

namespace game {

class KeBoard2 : public engine::Component {
 public:
  engine::RecordRef<Information> inf;  ///< where the mode and its flags go
  engine::RecordRef<Bag> bag;          ///< its weekday picks today's special arena

  static void Describe(engine::Schema<KeBoard2>& schema);

  void GameMode(int n);  ///< gamemode = n, not the weekend special
  void 特殊模式();       ///< today's special arena
  void 人机(bool of);    ///< the right side is the computer
  void IsGet(bool g);    ///< only owned fighters, scrolls and summons
  void Train();          ///< training
  void NoTrain();        ///< not training
  void Alone();          ///< one fighter a side
  void NoAlone();        ///< teams of three
};

}  // namespace game
