#pragma once
// Music and sounds.
#include "engine/world.h"

namespace engine {

class AudioSystem : public ComponentListener {
 public:
  explicit AudioSystem(World& world) : world_(world) {}
  void Update() {}

 private:
  World& world_;
};

}  // namespace engine
