#include "lobby/keboard2.h"

namespace game {

void KeBoard2::Describe(engine::Schema<KeBoard2>& schema) {
  schema.Field("inf", &KeBoard2::inf)
      .Field("bag", &KeBoard2::bag)
      .Handler("GameMode", &KeBoard2::GameMode)
      .Handler("特殊模式", &KeBoard2::特殊模式)
      .Handler("人机", &KeBoard2::人机)
      .Handler("IsGet", &KeBoard2::IsGet)
      .Handler("Train", &KeBoard2::Train)
      .Handler("NoTrain", &KeBoard2::NoTrain)
      .Handler("Alone", &KeBoard2::Alone)
      .Handler("NoAlone", &KeBoard2::NoAlone);
}

void KeBoard2::GameMode(int n) {
  inf->gamemode = n;
  inf->ischaofan = false;
}

void KeBoard2::特殊模式() {
  const int week = bag ? bag->week : 1;
  if (week > 5) {
    inf->gamemode = 0;
    inf->ischaofan = true;
  } else {
    inf->gamemode = week;
  }
}

void KeBoard2::人机(bool of) { inf->isai = of; }
void KeBoard2::IsGet(bool g) { inf->isget = g; }
void KeBoard2::Train() { inf->istrain = true; }
void KeBoard2::NoTrain() { inf->istrain = false; }
void KeBoard2::Alone() { inf->isalone = true; }
void KeBoard2::NoAlone() { inf->isalone = false; }

}  // namespace game
