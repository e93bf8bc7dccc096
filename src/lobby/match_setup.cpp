// The lobby's mode buttons: each writes the game mode or one of its flags into Information, which the
// selection screen and the battle read. Whatever the last button set stays until another sets it.
#include "lobby/keboard2.h"

namespace game {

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
