#include "fighters/register_fighters.h"

#include "fighters/cavin/cavin.h"
#include "fighters/dovren/dovren.h"
#include "fighters/grummel/grummel.h"
#include "fighters/jorvath/jorvath.h"
#include "fighters/lumeth2/lumeth2.h"
#include "fighters/perrow/perrow.h"

namespace game {

void RegisterFighters(engine::Registry& registry) {
  registry.Register<Dovren>("Dovren");
  registry.Register<Dv_i>("Dv_i");
  registry.Register<Lumeth2>("Lumeth2");
  registry.Register<Perrow>("Perrow");
  registry.Register<Per_u>("Per_u");
  registry.Register<Per_i>("Per_i");
  registry.Register<Per_aoyi>("Per_aoyi");
  registry.Register<Jorvath>("Jorvath");
  registry.Register<Jor_a>("Jor_a");
  registry.Register<Jor_aoyi>("Jor_aoyi");
  registry.Register<Jor_i>("Jor_i");
  registry.Register<Cavin>("Cavin");
  registry.Register<Ca_i1>("Ca_i1");
  registry.Register<Ca_i2>("Ca_i2");
  registry.Register<Grummel>("Grummel");
}

}  // namespace game
