#pragma once
// The menu background: plays the cover chosen in the shop behind a menu scene.
#include <vector>

#include "engine/object.h"
#include "engine/schema.h"
#include "engine/video.h"
#include "state/information.h"

namespace game {

class Cover : public engine::Component {
 public:
  std::vector<engine::Asset<engine::VideoClip>> videos;  ///< one clip per menu cover, indexed like Bag.cover
  engine::Ref<engine::VideoPlayer> vp;                   ///< the player that shows the background
  engine::RecordRef<Bag> bag;                            ///< its nowcover picks the clip

  static void Describe(engine::Schema<Cover>& schema);
  /// The chosen cover's clip goes to the player; a choice with no clip keeps the player's own.
  void Prepare() override;
};

}  // namespace game
