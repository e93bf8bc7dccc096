// The battle system drawing the HUD from two fighters: the slot table, energy, the right side against the
// computer, capacities of 0, and the touch icons on the saved places.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_system.h"
#include "battle/hud.h"
#include "battle/player.h"
#include "battle/register_battle.h"
#include "battle/register_battle_presentation.h"
#include "engine/content.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/world.h"
#include "state/information.h"
#include "state/register_state.h"

namespace game {
namespace {

// Builds the HUD by hand, without a scene, and points the system at plain record members. Build is
// a separate step so that a test can first set the keys or the touch option, which must be in
// place before the system starts.
class SystemHud : public ::testing::Test {
 protected:
  SystemHud() : content(registry), world(registry, content, {}) {
    engine::RegisterEngine(registry);
    RegisterState(registry);
    RegisterBattle(registry);
    RegisterBattlePresentation(registry);
    info.istrain = true;  // no intro freeze and no result: only the HUD is looked at
  }
  // The points are static and would otherwise reach the next test.
  ~SystemHud() override { system::laoyi = system::raoyi = 0; }

  // Parents the image to hud, so Build has to create that first. The UiRect is what the touch
  // layout moves.
  engine::Image* NewImage(const std::string& name) {
    auto* o = world.CreateObject(name, hud);
    o->Add<engine::UiRect>();
    return o->Add<engine::Image>();
  }
  /// A slot image with its fill (child 0) and number (child 1).
  engine::Image* NewSlot(const std::string& name) {
    // The fill must be created before the number, because FillOf and NumberOf find them as child 0
    // and child 1. Anything a test adds later comes after both.
    auto* slot = NewImage(name);
    auto* fill = world.CreateObject("Fill", &slot->object());
    fill->Add<engine::Image>();
    world.CreateObject("Number", &slot->object())->Add<engine::Text>();
    return slot;
  }
  // Both roots carry the tag "Player" and differ in their layer: "Player" on the left, "Player1"
  // on the right. The Player component sits on the Body child, as in a real fighter.
  Player* Fighter(const std::string& name, bool left) {
    auto* root = world.CreateObject(name);
    root->tag = "Player";
    root->layer = left ? "Player" : "Player1";
    auto* body = world.CreateObject("Body", root);
    auto* p = body->Add<Player>();
    p->SetEnabled(false);  // the HUD only reads it
    return p;
  }
  // The fighters are made before the system and are not handed to it, so it has to find them in
  // the world by itself.
  void Build() {
    hud = world.CreateObject("HUD");
    left = Fighter("Left", true);
    right = Fighter("Right", false);
    auto* o = world.CreateObject("System");
    o->tag = "system";
    sys = o->Add<system>();
    sys->inf = engine::RecordRef<Information>(&info, "Information");
    sys->settings = engine::RecordRef<Settings>(&settings, "Settings");
    sys->key = engine::RecordRef<KeyBorad>(&keys, "自定义");
    auto* computer = world.CreateObject("Computer", hud);
    auto* phone = world.CreateObject("Phone", hud);
    sys->computer = computer;
    sys->phone = phone;
    // An index means the same action in all three rows, for example 0 for U, 3 for escape, 4 for
    // scroll and 7 for summon. lj and rj are the keyboard rows of the two sides, lj1 the touch row
    // of the left.
    for (int k = 0; k < 8; ++k) {
      sys->lj.emplace_back(NewSlot("L" + std::to_string(k)));
      sys->rj.emplace_back(NewSlot("R" + std::to_string(k)));
      sys->lj1.emplace_back(NewSlot("P" + std::to_string(k)));
    }
    sys->gr = NewImage("GR");
    sys->hr = NewImage("HR");
    sys->gp = NewImage("GP");
    sys->ln = NewImage("LN");
    sys->ln1 = NewImage("LN1");
    sys->rn = NewImage("RN");
    sys->rn1 = NewImage("RN1");
    sys->lhea = NewImage("LH");
    sys->lhea1 = NewImage("LT");
  }
  static float FillOf(const engine::Ref<engine::Image>& slot) {
    return slot->object().Child(0)->Get<engine::Image>()->fill_amount;
  }
  static std::string NumberOf(const engine::Ref<engine::Image>& slot) {
    return slot->object().Child(1)->Get<engine::Text>()->text;
  }

  engine::Registry registry;
  engine::Content content;
  engine::World world;
  Information info;
  Settings settings;
  KeyBorad keys;
  // Owned by the world and null until Build has run.
  engine::Object* hud = nullptr;
  Player* left = nullptr;
  Player* right = nullptr;
  system* sys = nullptr;
};

TEST_F(SystemHud, SlotsFollowTheFightersAndTheComputerSideShowsNone) {
  Build();
  // The first frame lets the system start up; the values set after it are drawn by the second.
  world.Frame();
  // The fill is the share of the cooldown still to run, 7.6 / 10 = 0.76, and the number is shown
  // whole, as 8. The fighter is disabled, so the values do not run down during the frame.
  left->cdu = 7.6f, left->ucd = 10;
  left->tishengcd = 15, left->tisheng = 3;
  left->maxneng = 0;  // no energy bar at all
  right->maxneng = 100, right->nengliang = 25;
  right->ai = true;
  system::laoyi = 3;
  world.Frame();
  EXPECT_NEAR(FillOf(sys->lj[0]), 0.76f, 1e-5f);
  EXPECT_EQ(NumberOf(sys->lj[0]), "8");
  // The fill shows what is lacking, not what is held: 1 - 3/4 = 0.25.
  EXPECT_FLOAT_EQ(FillOf(sys->lj[2]), 0.25f);  // three points of four
  // 3 of the 15 set above, so 0.2.
  EXPECT_FLOAT_EQ(FillOf(sys->lj[3]), 0.2f);
  // A maximum of 0 hides both parts of the bar, while the right side with 25 of 100 keeps its own
  // at 0.25.
  EXPECT_FALSE(sys->ln->object().ActiveSelf());
  EXPECT_FALSE(sys->ln1->object().ActiveSelf());
  EXPECT_TRUE(sys->rn->object().ActiveSelf());
  EXPECT_FLOAT_EQ(sys->rn->fill_amount, 0.25f);
  // With ai set, the whole right row and gr are switched off, as nobody presses keys for that
  // side.
  for (auto& slot : sys->rj) EXPECT_FALSE(slot->object().ActiveSelf());
  EXPECT_FALSE(sys->gr->object().ActiveSelf());
  EXPECT_TRUE(sys->computer->ActiveSelf());
  EXPECT_FALSE(sys->phone->ActiveSelf());
}

TEST_F(SystemHud, AFightersPictureShowsUntintedAndAnEmptySlotKeepsItsOwn) {
  Build();
  // Two distinct objects, compared by address below, so the test sees which picture is set and not
  // merely that there is one.
  const engine::Picture authored("ui/hud/icon_scroll_empty", "", 1, 1), mine("dovren/icon_u", "", 1, 1);
  const engine::Color teal = engine::Color::Bytes(42, 157, 143, 200);
  sys->lj[0]->color = teal;  // U waits as a plain disc of its colour
  sys->lj[4]->picture = engine::Asset<engine::Picture>(&authored, authored.name());
  auto* photo = left->object().Add<Skillphoto>();
  photo->usprite.emplace_back(&mine, mine.name());
  left->skillphoto = photo;
  world.Frame();
  EXPECT_EQ(sys->lj[0]->picture.TryGet(), &mine);
  // Red, green and blue go to 1 so that the picture shows in its own colours, while the authored
  // alpha of 200 is kept.
  EXPECT_EQ(sys->lj[0]->color, (engine::Color{1, 1, 1, teal.a}));
  EXPECT_EQ(sys->lj[4]->picture.TryGet(), &authored);  // no scroll carried
}

TEST_F(SystemHud, TheKeyRowsNameEachSidesBoundKeys) {
  // Set before Build, and chosen to cover each kind of label: a letter in upper case, a named key,
  // an arrow and a number-pad key.
  keys.u = 'x', keys.t = engine::keys::kSpace, keys.l = engine::keys::kLeft;
  keys.u1 = engine::keys::kPad0 + 4, keys.l1 = 'm';
  Build();
  // The label becomes child 2, after fill and number. Its starting "U" differs from every expected
  // text, so a label that is not rewritten fails.
  const auto label = [this](const engine::Ref<engine::Image>& slot) {
    auto* o = world.CreateObject("Key", &slot->object());
    auto* text = o->Add<engine::Text>();
    text->text = "U";  // what the scene wrote
    return text;
  };
  engine::Text* u = label(sys->lj[0]);
  engine::Text* escape = label(sys->lj[3]);
  engine::Text* summon = label(sys->lj[7]);
  engine::Text* right_u = label(sys->rj[0]);
  engine::Text* right_summon = label(sys->rj[7]);
  world.Frame();
  EXPECT_EQ(u->text, "X");
  EXPECT_EQ(escape->text, "空格");
  EXPECT_EQ(summon->text, "←");
  EXPECT_EQ(right_u->text, "Num4");
  EXPECT_EQ(right_summon->text, "M");
}

TEST_F(SystemHud, CapacitiesOfZeroGiveEmptyFillsEverywhere) {
  Build();
  world.Frame();
  // Covers both bad divisions: cdu 2 over ucd 0 would be infinite, and a zero over zero would not
  // be a number. Each has to come out as a fill between 0 and 1.
  left->aoyineng = 0, left->ucd = 0, left->cdu = 2, left->icd = 0, left->cdi = 1;
  left->maxneng = 0, left->nengliang = 5;
  left->cdu1 = 1, left->u1cd = 0;
  right->aoyineng = 0;
  // Without the controller there is no maximum to divide the health of 100 by, so both health bars
  // must read 0.
  sys->cp = nullptr;  // no match controller: no maximum health either
  sys->lhealth = 100;
  world.Frame();
  for (auto* list : {&sys->lj, &sys->rj})
    for (auto& slot : *list) {
      const float fill = FillOf(slot);
      EXPECT_FALSE(std::isnan(fill));
      EXPECT_GE(fill, 0.0f);
      EXPECT_LE(fill, 1.0f);
    }
  EXPECT_EQ(sys->lhea->fill_amount, 0.0f);
  EXPECT_EQ(sys->lhea1->fill_amount, 0.0f);
  EXPECT_EQ(sys->ln->fill_amount, 0.0f);
}

TEST_F(SystemHud, TouchLayoutPutsTheIconsOnTheSavedPlacesAndShowsOnlyTheLeftSide) {
  settings.isphone = true;
  // Place k lies at x = 10k, so the x of an icon gives its place directly: 20 is place 2 and 70 is
  // place 7. The order of the places is not that of the slots.
  for (int k = 0; k < 10; ++k) keys.bu.push_back({static_cast<float>(10 * k), static_cast<float>(-k), 0});
  Build();
  world.Frame();
  const auto at = [](const engine::Ref<engine::Image>& image) {
    return image->Get<engine::UiRect>()->position;
  };
  EXPECT_FLOAT_EQ(at(sys->lj1[0]).x, 20);  // U on place 2
  EXPECT_FLOAT_EQ(at(sys->lj1[3]).x, 70);  // escape on place 7
  EXPECT_FLOAT_EQ(at(sys->lj1[4]).x, 50);  // scroll on place 5
  EXPECT_FLOAT_EQ(at(sys->lj1[7]).x, 60);  // summon on place 6
  EXPECT_FLOAT_EQ(at(sys->gp).x, 80);
  // 2 of 4 gives half a fill, which must appear in the touch row only.
  left->cdi = 2, left->icd = 4;
  world.Frame();
  EXPECT_FLOAT_EQ(FillOf(sys->lj1[1]), 0.5f);
  EXPECT_FLOAT_EQ(FillOf(sys->lj[1]), 1.0f);  // the keyboard slots are left as authored
  EXPECT_FALSE(sys->computer->ActiveSelf());
  EXPECT_TRUE(sys->phone->ActiveSelf());
}

}  // namespace
}  // namespace game
