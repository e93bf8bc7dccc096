/*
 * As the component starts, swaps the menu video player's clip for the chosen cover, provided the
 * index is in range and that entry holds a clip.
 */
#include "lobby/cover.h"

namespace game {

void Cover::Describe(engine::Schema<Cover>& schema) {
  schema.Field("videos", &Cover::videos).Field("vp", &Cover::vp).Field("bag", &Cover::bag);
}

void Cover::Prepare() {
  auto* player = vp.TryGet();
  if (!player || !bag) return;
  const int chosen = bag->nowcover;
  if (chosen < 0 || static_cast<std::size_t>(chosen) >= videos.size() ||
      !videos[static_cast<std::size_t>(chosen)])
    return;
  player->clip = videos[static_cast<std::size_t>(chosen)];
}

}  // namespace game
