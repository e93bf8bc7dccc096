#include "fighters/register_fighters.h"

#include "fighters/dovren/dovren.h"
#include "fighters/jorvath/jorvath.h"
#include "fighters/perrow/perrow.h"
#include "fighters/zandor/zandor.h"

namespace game {

void RegisterFighters(engine::Registry& registry) {
  registry.Register<Dovren>("Dovren");
  registry.Register<Dv_i>("Dv_i");
  registry.Register<Perrow>("Perrow");
  registry.Register<Per_u>("Per_u");
  registry.Register<Per_i>("Per_i");
  registry.Register<Per_aoyi>("Per_aoyi");
  registry.Register<Jorvath>("Jorvath");
  registry.Register<Jor_a>("Jor_a");
  registry.Register<Jor_aoyi>("Jor_aoyi");
  registry.Register<Jor_i>("Jor_i");
  registry.Register<Zandor>("Zandor");
  registry.Register<Za_sw>("Za_sw");
  registry.Register<Za_u>("Za_u");
  registry.Register<Za_ay>("Za_ay");
}

}  // namespace game
