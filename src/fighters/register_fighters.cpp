#include "fighters/register_fighters.h"

#include "fighters/dovren/dovren.h"

namespace game {

void RegisterFighters(engine::Registry& registry) {
  registry.Register<Dovren>("Dovren");
  registry.Register<Dv_i>("Dv_i");
}

}  // namespace game
