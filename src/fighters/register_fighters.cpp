#include "fighters/register_fighters.h"

#include "fighters/brann/brann.h"
#include "fighters/dovren/dovren.h"
#include "fighters/jorvath/jorvath.h"
#include "fighters/perrow/perrow.h"
#include "fighters/shared/catch_hitbox.h"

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
  registry.Register<Brann>("Brann");
  registry.Register<Brann_vk>("Brann_vk");
  registry.Register<Brann_a5>("Brann_a5");
  registry.Register<Brann_i1>("Brann_i1");
  registry.Register<Brann_ay2>("Brann_ay2");
  registry.Register<Brann_ay1>("Brann_ay1");
  registry.Register<Vosk>("Vosk");
}

}  // namespace game
