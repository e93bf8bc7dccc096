#include "fighters/register_fighters.h"

#include "fighters/dovren/dovren.h"
#include "fighters/jorvath/jorvath.h"

namespace game {

void RegisterFighters(engine::Registry& registry) {
  registry.Register<Dovren>("Dovren");
  registry.Register<Dv_i>("Dv_i");
  registry.Register<Jorvath>("Jorvath");
  registry.Register<Jor_a>("Jor_a");
  registry.Register<Jor_aoyi>("Jor_aoyi");
  registry.Register<Jor_i>("Jor_i");
}

}  // namespace game
