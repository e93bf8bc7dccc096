#pragma once
// A catch hitbox that lives on its fighter: its clips switch its box on for a move, and the fighters it hits
// while its grab time is above 0 are caught for that move. Brann's last blaze catches with it; other
// fighters' moves take it too.
#include "battle/attack.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/schema.h"

namespace game {

class Player;

/// The catch hitbox on a fighter. It keeps the fighters caught since the move last emptied it.
class Brann_vk : public lr {
 public:
  engine::Ref<engine::Collider> box;  ///< its own collider
  engine::RefSet<Player> p;           ///< the fighters caught for the move

  static void Describe(engine::Schema<Brann_vk>& schema);
  void Init() override;
  void Prepare() override;
  void Tick() override;

  /// The move is over: every fighter this hitbox claimed is free again (its holder cleared), and none is
  /// caught any more. Safe to call every frame outside the move.
  void LetGo();

 private:
  engine::RefSet<Player> claimed_;  ///< fighters whose holder this hitbox may have become
};

}  // namespace game
