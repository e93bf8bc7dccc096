// Removal by animation event hands the attack object's side to the explosion; a timed one gives none.
#include <gtest/gtest.h>

#include "battle/attack.h"
#include "battle/effects.h"
#include "battle/register_battle.h"
#include "battle/register_battle_presentation.h"
#include "engine/content.h"
#include "engine/engine.h"
#include "engine/world.h"
#include "state/register_state.h"

namespace game {
namespace {

// Checks what an explosion inherits when a shot is removed. Each test builds a right-side shot
// that carries the removal component, then either calls the removal itself, as an animation event
// would, or lets frames run until the timer does it. The explosion is then looked up by its clone
// name and the side flags on its root and first child are read. The flag starts false and the
// shot's is true, so true can only have been handed over.
class DeleteBlast : public ::testing::Test {
 protected:
  DeleteBlast() : content(registry), world(registry, content, {}) {
    engine::RegisterEngine(registry);
    RegisterState(registry);
    RegisterBattle(registry);
    RegisterBattlePresentation(registry);
    // An explosion whose root and first child are attack objects.
    content.AddTemplate("boom", "test", engine::Data::parse(R"({
      "name": "boom", "components": [{"class": "Attack"}],
      "children": [{"name": "Part", "components": [{"class": "Attack"}]}]
    })"));
  }
  Delete* Make(bool by_event) {
    auto* shot = world.CreateObject("Shot");
    auto* owner = shot->Add<Attack>();
    owner->lra = true;  // the right side's
    auto* d = shot->Add<Delete>();
    d->isd = by_event;
    d->time = 0.05f;
    d->lr = owner;
    d->zha = engine::Asset<engine::Template>(content.FindTemplate("boom"), "boom");
    d->zhaw = shot;
    return d;
  }
  engine::Object* Blast() { return world.FindByName("boom(Clone)"); }

  // Declared first because the content and the world take it in their constructors; members are
  // built in this order and destroyed in reverse.
  engine::Registry registry;
  engine::Content content;
  engine::World world;
};

TEST_F(DeleteBlast, TheEventGivesTheExplosionAndItsChildTheSide) {
  Delete* d = Make(true);
  world.Frame();
  d->Remove(1);
  engine::Object* blast = Blast();
  ASSERT_NE(blast, nullptr);
  EXPECT_TRUE(blast->Get<Attack>()->lra);
  EXPECT_TRUE(blast->Child(0)->Get<Attack>()->lra);
}

TEST_F(DeleteBlast, AChildCountBeyondTheExplosionsChildrenSkipsOnlyTheChild) {
  Delete* d = Make(true);
  world.Frame();
  // The template has one child, so a count of 3 points past the end; the root must still get its
  // side.
  d->Remove(3);
  engine::Object* blast = Blast();
  ASSERT_NE(blast, nullptr);
  EXPECT_TRUE(blast->Get<Attack>()->lra);
  EXPECT_FALSE(blast->Child(0)->Get<Attack>()->lra);
}

TEST_F(DeleteBlast, ATimedExplosionTakesNoSide) {
  // A checked reference, since the shot is destroyed during the frames below and a raw pointer
  // would dangle.
  engine::Ref<engine::Object> shot = &Make(false)->object();
  for (int k = 0; k < 4; ++k) world.Frame();
  EXPECT_FALSE(shot.TryGet());
  engine::Object* blast = Blast();
  ASSERT_NE(blast, nullptr);
  EXPECT_FALSE(blast->Get<Attack>()->lra);
}

}  // namespace
}  // namespace game
