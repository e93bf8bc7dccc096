#include "fighters/register_fighters.h"

#include "fighters/dovren/dovren.h"
#include "fighters/jorvath/jorvath.h"
#include "fighters/lumeth/lumeth.h"
#include "fighters/lumeth2/lumeth2.h"
#include "fighters/perrow/perrow.h"

namespace game {

void RegisterFighters(engine::Registry& registry) {
  registry.Register<Dovren>("Dovren");
  registry.Register<Dv_i>("Dv_i");
  registry.Register<Lumeth2>("Lumeth2");
  registry.Register<Lumeth>("Lumeth");
  registry.Register<Lume_ia>("Lume_ia");
  registry.Register<Lume_ic>("Lume_ic");
  registry.Register<Lume_u>("Lume_u");
  registry.Register<Lume_u1>("Lume_u1");
  registry.Register<Lume_Zu>("Lume_Zu");
  registry.Register<Lume_aoyi>("Lume_aoyi");
  registry.Register<Lume_aoyi1>("Lume_aoyi1");
  registry.Register<Lume_aoyi2>("Lume_aoyi2");
  registry.Register<Perrow>("Perrow");
  registry.Register<Per_u>("Per_u");
  registry.Register<Per_i>("Per_i");
  registry.Register<Per_aoyi>("Per_aoyi");
  registry.Register<Jorvath>("Jorvath");
  registry.Register<Jor_a>("Jor_a");
  registry.Register<Jor_aoyi>("Jor_aoyi");
  registry.Register<Jor_i>("Jor_i");
}

}  // namespace game
