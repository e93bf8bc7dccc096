#include "fighters/shared/catch_hitbox.h"

#include "battle/player.h"

namespace game {

void Brann_vk::Describe(engine::Schema<Brann_vk>& schema) {
  schema.Extends<lr>().Field("box", &Brann_vk::box);  // p is filled at run time only
}

void Brann_vk::Init() {
  lr::Init();
  if (!box) box = Get<engine::Collider>();
}

void Brann_vk::Prepare() {
  lr::Prepare();
  p.Clear();
}

void Brann_vk::Tick() {
  lr::Tick();
  ForEachNewHit([&](Player& victim) {
    StandardHit(victim);
    if (zhua1 <= 0) return;
    claimed_.Add(&victim);
    if (Find1(victim, &object())) p.Add(&victim);
  });
  // Switched off, it forgets whom it has hit, so that the next window hits them again.
  if (box && !box->enabled()) doth.Clear();
}

void Brann_vk::LetGo() {
  if (claimed_.Empty() && p.Empty()) return;
  for (const auto& ref : claimed_.Snapshot())
    if (Player* fighter = ref.TryGet(); fighter && fighter->zhua == &object()) fighter->zhua.Reset();
  claimed_.Clear();
  p.Clear();
}

}  // namespace game
