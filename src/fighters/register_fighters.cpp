/*
 * Fills the registry it is given with the fighter classes and the classes of their attack objects,
 * each under a string key spelt exactly like the class. The body is one flat run of calls with no
 * condition and no state of its own, so the registry passed in is the only thing it changes.
 * Brann_vk is declared with the shared catch hitbox and not in a fighter's own header, which is
 * why that header is included here too.
 */
#include "fighters/register_fighters.h"

#include "fighters/brann/brann.h"
#include "fighters/cavin/cavin.h"
#include "fighters/dovren/dovren.h"
#include "fighters/grummel/grummel.h"
#include "fighters/jorvath/jorvath.h"
#include "fighters/lumeth/lumeth.h"
#include "fighters/lumeth2/lumeth2.h"
#include "fighters/lumeth3/lumeth3.h"
#include "fighters/perrow/perrow.h"
#include "fighters/shared/catch_hitbox.h"
#include "fighters/wendor/wendor.h"
#include "fighters/zandor/zandor.h"

namespace game {

// A new class needs its header included above and a line here. Type and string are written
// separately, so the compiler does not notice when the two differ.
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
  registry.Register<Lumeth3>("Lumeth3");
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
  registry.Register<Cavin>("Cavin");
  registry.Register<Ca_i1>("Ca_i1");
  registry.Register<Ca_i2>("Ca_i2");
  registry.Register<Wendor>("Wendor");
  registry.Register<Wen_u>("Wen_u");
  registry.Register<Wen_u2>("Wen_u2");
  registry.Register<Wen_aoyi>("Wen_aoyi");
  registry.Register<Wen_aoyi2>("Wen_aoyi2");
  registry.Register<Zandor>("Zandor");
  registry.Register<Za_sw>("Za_sw");
  registry.Register<Za_u>("Za_u");
  registry.Register<Za_ay>("Za_ay");
  registry.Register<Grummel>("Grummel");
}

}  // namespace game
