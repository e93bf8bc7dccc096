#include "fighters/register_fighters.h"

#include "fighters/dovren/dovren.h"
#include "fighters/perrow/perrow.h"

namespace game {

void RegisterFighters(engine::Registry& registry) {
  registry.Register<Dovren>("Dovren");
  registry.Register<Dv_i>("Dv_i");
  registry.Register<Perrow>("Perrow");
  registry.Register<Per_u>("Per_u");
  registry.Register<Per_i>("Per_i");
  registry.Register<Per_aoyi>("Per_aoyi");
}

}  // namespace game
