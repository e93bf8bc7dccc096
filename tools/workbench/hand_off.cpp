/*
 * Puts the match fields of the game state back to fixed starting values in place, so repeated
 * calls start rounds alike.
 */
#include "hand_off.h"

#include "battle/constants.h"

namespace workbench {

void MatchStart(game::Information& inf) {
  inf.gamemode = game::modes::kFreeVersus;
  inf.isai = true;
  inf.istrain = inf.isalone = inf.isget = inf.ischaofan = false;
  inf.ladd = inf.radd = 1;
  inf.lh = inf.rh = 34000;
  inf.lay = inf.ray = 2;
  inf.ln = inf.rn = 0;
  inf.time = 1;
  inf.loading = game::loading::kLineUp;
  inf.l毅力 = inf.r毅力 = false;
}

}  // namespace workbench
