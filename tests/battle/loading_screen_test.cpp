// The "Loading" screen: which banner, words and ways out each result code gives, and what the versus
// screen and the banner put on their images from the line-ups.
#include "battle/loading_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/constants.h"
#include "engine/animation.h"
#include "engine/content.h"
#include "engine/engine.h"
#include "engine/world.h"
#include "state/register_state.h"

namespace game {
namespace {

// LoadingView::Of needs only the code, the opponent kind and the mode, so the whole table is
// checked without a world or a screen.
TEST(LoadingViewTest, EachResultCodeGivesItsBannerAndWaysOut) {
  const engine::Color won = engine::Color::Bytes(0, 255, 42), other = engine::Color::Bytes(229, 0, 255);
  struct Case {
    const char* name;
    int code;
    bool isai;
    int mode;
    const char* parameter;  // null: nothing shows
    // Tells which line-up the banner shows. It follows the winner, so a loss to the computer shows
    // the right side even though the word speaks of failure.
    bool right_portraits;
    const char* word;
    engine::Color color;
    int plate;
    bool again;
  };
  using V = LoadingView;
  // The same code can read two ways: kLeftLost is a defeat against the computer, but a win for the
  // right side when isai is false. The mode matters too: tower and trial bring their own plates,
  // and a boss fight withholds the again button even after a win.
  const Case cases[] = {
      {"versus", loading::kLineUp, false, modes::kFreeVersus, "a1", false, "", {}, V::kWonPlate, false},
      {"left won", loading::kLeftWon, true, modes::kFreeVersus, "a2", false, "胜利", won, V::kWonPlate, true},
      {"lost to the computer", loading::kLeftLost, true, modes::kClassic, "a2", true, "失败", other,
       V::kLostPlate, true},
      {"the right-hand player won", loading::kLeftLost, false, modes::kFreeVersus, "a2", true, "胜利", won,
       V::kWonPlate, true},
      {"draw", loading::kBothTeamsOut, false, modes::kFreeVersus, "a2", false, "平局", other, V::kDrawPlate,
       true},
      {"tower lost", loading::kLostTowerOrTrial, true, modes::kTower, "a2", true, "失败", other,
       V::kTowerPlate, false},
      {"trial lost", loading::kLostTowerOrTrial, true, modes::kTrial, "a2", true, "失败", other,
       V::kTrialPlate, false},
      {"tower floor won", loading::kTowerOrLastTrialWon, true, modes::kTower, "a2", false, "胜利", won,
       V::kTowerPlate, true},
      {"last trial floor won", loading::kTowerOrLastTrialWon, true, modes::kTrial, "a2", false, "胜利", won,
       V::kTrialPlate, true},
      {"trial floor won", 5, true, modes::kTrial, "a2", false, "胜利", won, V::kTrialPlate, false},
      {"boss beaten", loading::kLeftWon, true, modes::kBoss, "a2", false, "胜利", won, V::kWonPlate, false},
      {"boss lost", loading::kLeftLost, true, modes::kBoss, "a2", true, "失败", other, V::kLostPlate, false},
      {"unknown code", 11, false, modes::kFreeVersus, nullptr, false, "", {}, V::kWonPlate, false},
      {"negative code", -1, false, modes::kFreeVersus, nullptr, false, "", {}, V::kWonPlate, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LoadingView view = LoadingView::Of(c.code, c.isai, c.mode);
    // A null parameter is turned into an empty string first, because building a std::string from a
    // null pointer is undefined.
    EXPECT_EQ(view.parameter ? std::string(view.parameter) : "", c.parameter ? std::string(c.parameter) : "");
    EXPECT_EQ(view.word, c.word);
    EXPECT_EQ(view.again, c.again);
    // Portraits, plate and colour belong to the banner, so they are compared for a2 only. In the
    // other rows those columns are fillers.
    if (!c.parameter || std::string(c.parameter) != "a2") continue;
    EXPECT_EQ(view.right_portraits, c.right_portraits);
    EXPECT_EQ(view.plate, c.plate);
    EXPECT_EQ(view.color.R8(), c.color.R8());
    EXPECT_EQ(view.color.G8(), c.color.G8());
    EXPECT_EQ(view.color.B8(), c.color.B8());
  }
}

/// A "Loading" screen built in code: six line-up images a side (the last three with their two sockets),
/// three banner portraits, the word, the plate, the glow and the again button, and an animator with the
/// three parameters. Every image starts on the "empty" picture.
class LoadingScreenTest : public ::testing::Test {
 protected:
  // The members are built from the registry while it is still empty and hold on to it. The types
  // are registered here, before the animation set is loaded and before a test creates any object.
  LoadingScreenTest() : content(registry), world(registry, content, {}) {
    engine::RegisterEngine(registry);
    RegisterState(registry);
    registry.Register<加载>("加载");
    engine::LoadAnimationSet(content, "screen", engine::Data::parse(R"({
      "start": "Idle", "parameters": { "a1": "bool", "a2": "bool", "a3": "bool" },
      "states": { "Idle": { "loops": true } } })"),
                             "test");
    for (const char* name : {"Dovren", "Other"}) {
      fighters.push_back(std::make_unique<PlayerInformation>());
      // Each fighter has a picture of its own, so comparing pointers is enough to tell whose
      // portrait is shown.
      fighters.back()->playersprite3 = Picture(std::string(name) + " large");
    }
    scroll.sprite = Picture("scroll");
    summon.sprite = Picture("summon");
  }

  // The vector owns the picture and the asset only refers to it. Owning through unique_ptr keeps
  // the address valid when the vector grows.
  engine::Asset<engine::Picture> Picture(const std::string& name) {
    pictures.push_back(std::make_unique<engine::Picture>(name, name + ".png", 10, 10));
    return engine::Asset<engine::Picture>(pictures.back().get(), name);
  }

  engine::Image* AddImage(const std::string& name, engine::Object* parent) {
    engine::Object* object = world.CreateObject(name, parent);
    auto* image = object->Add<engine::Image>();
    // Starting on a known picture lets a test tell an image the screen left alone from one it has
    // filled.
    image->picture = empty;
    return image;
  }

  /// Builds the screen and runs its first frame.
  void Open() {
    engine::Object* root = world.CreateObject("Canvas");
    // The root stays inactive until every field is filled, so that the screen does not start on
    // half-built lists. It is switched on just before the first frame.
    root->SetActive(false);
    screen = root->Add<加载>();
    screen->inf = {&inf, "Information"};
    for (auto* side : {&screen->l, &screen->r}) {
      for (int i = 0; i < 6; ++i) {
        engine::Image* image = AddImage("Portrait", root);
        // Places 0 to 2 are the large portraits and 3 to 5 the cards, so card i + 3 belongs to
        // portrait i. The order of the two sockets matters: Socket reads the scroll as child 0 and
        // the summon as child 1.
        if (i >= 3) {
          AddImage("Scroll", &image->object());
          AddImage("Summon", &image->object());
        }
        side->emplace_back(image);
      }
    }
    for (int i = 0; i < 3; ++i) screen->rz.emplace_back(AddImage("Banner portrait", root));
    engine::Object* word = world.CreateObject("Word", root);
    screen->text = word->Add<engine::Text>();
    screen->plate = AddImage("Plate", root);
    // The order has to match the plate numbers in LoadingView, which serve as indices into this
    // list.
    for (const char* name : {"won", "lost", "draw", "tower", "trial"})
      screen->plates.push_back(Picture(name));
    screen->glow = AddImage("Glow", root);
    // The alpha of 0.5 differs from a plain colour's 1, so a banner test can see that only the
    // tint is replaced.
    screen->glow->color = {1, 1, 1, 0.5f};
    screen->again = world.CreateObject("Again", root);
    // Names the scene that the again button depends on; whether such a scene exists is up to each
    // test.
    screen->selection = "Choose";
    animator = root->Add<engine::Animator>();
    animator->set =
        engine::Asset<engine::AnimationSet>(content.Find<engine::AnimationSet>("screen"), "screen");
    root->SetActive(true);
    world.Frame();
  }

  static const engine::Picture* Shown(const engine::Ref<engine::Image>& image) {
    return image->picture.TryGet();
  }
  static const engine::Picture* Socket(const engine::Ref<engine::Image>& card, int child) {
    return card->object().Child(static_cast<std::size_t>(child))->Get<engine::Image>()->picture.TryGet();
  }
  engine::RecordRef<PlayerInformation> Fighter(int i) {
    return {fighters[static_cast<std::size_t>(i)].get(), i ? "Other" : "Dovren"};
  }

  // The order of these members counts. The content and the world use the registry, so it is built
  // before them and destroyed after them.
  engine::Registry registry;
  engine::Content content;
  engine::World world;
  std::vector<std::unique_ptr<engine::Picture>> pictures;
  std::vector<std::unique_ptr<PlayerInformation>> fighters;
  // The initializer calls Picture, which adds to pictures, so this member must stay below that
  // vector.
  engine::Asset<engine::Picture> empty = Picture("empty");
  MijuanInformation scroll;
  TonglingInformation summon;
  Information inf;
  加载* screen = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(LoadingScreenTest, TheVersusScreenShowsBothLineUpsAndKeepsEmptyPlacesEmpty) {
  // The left side as single play leaves it: one fighter, scroll and summon, then the empty entries (a
  // fighter without a portrait, the null places); the right side a short list of two fighters.
  PlayerInformation null_entry;
  MijuanInformation no_scroll;
  // Three kinds of empty place are covered: a record without a portrait, a null reference and, on
  // the right, a list that simply ends after two entries.
  inf.lrz = {Fighter(0), {&null_entry, "Null"}, {}};
  inf.lm = {{&scroll, "Scroll"}, {&no_scroll, "None1"}};
  inf.lt = {{&summon, "Summon"}};
  inf.rrz = {Fighter(1), Fighter(0)};
  inf.loading = loading::kLineUp;
  // A scale of 0 would carry over and hold the new screen's animation still, so opening the screen
  // must set it back to 1.
  world.time().SetScale(0);  // the battle before ended in a time stop
  Open();
  EXPECT_FLOAT_EQ(world.time().scale(), 1);
  EXPECT_TRUE(animator->GetBool("a1"));
  EXPECT_FALSE(animator->GetBool("a2"));

  const engine::Picture* dovren = fighters[0]->playersprite3.TryGet();
  const engine::Picture* other = fighters[1]->playersprite3.TryGet();
  // Used for both i and i + 3, since the large portrait and the card of one place show the same
  // fighter.
  const std::vector<const engine::Picture*> left_expected = {dovren, empty.TryGet(), empty.TryGet()};
  const std::vector<const engine::Picture*> right_expected = {other, dovren, empty.TryGet()};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Shown(screen->l[i]), left_expected[i]) << "large portrait";
    EXPECT_EQ(Shown(screen->l[i + 3]), left_expected[i]) << "card";
    EXPECT_EQ(Shown(screen->r[i]), right_expected[i]);
    EXPECT_EQ(Shown(screen->r[i + 3]), right_expected[i]);
    EXPECT_EQ(Socket(screen->r[i + 3], 0), empty.TryGet()) << "the right side carries no scrolls";
    EXPECT_EQ(Socket(screen->r[i + 3], 1), empty.TryGet());
  }
  EXPECT_EQ(Socket(screen->l[3], 0), scroll.sprite.TryGet());
  EXPECT_EQ(Socket(screen->l[3], 1), summon.sprite.TryGet());
  // Card 4 has a scroll entry whose record has no icon, while the summon list ends before card 5.
  // Both must leave the socket as it was.
  EXPECT_EQ(Socket(screen->l[4], 0), empty.TryGet()) << "an entry without an icon keeps the empty socket";
  EXPECT_EQ(Socket(screen->l[5], 1), empty.TryGet());
  EXPECT_EQ(Shown(screen->rz[0]), empty.TryGet()) << "the banner is left alone";
  EXPECT_EQ(screen->text->text, "");
  for (const auto& error : world.errors()) ADD_FAILURE() << error;
}

TEST_F(LoadingScreenTest, TheBannerShowsTheWinningLineUpInItsSidesColour) {
  struct Case {
    const char* name;
    int code;
    bool isai;
    int mode;
    // Also decides the glow, which goes by the side shown and not by the word: a lost tower glows
    // in the same red as a win of the right-hand player. A draw has a colour of its own.
    bool right;  // the right line-up's portraits
    const char* word;
    const char* plate;
    engine::Color glow;
    bool again;
  };
  const Case cases[] = {
      {"left won", loading::kLeftWon, true, modes::kFreeVersus, false, "胜利", "won",
       engine::Color::Bytes(60, 200, 220), true},
      {"right-hand player won", loading::kLeftLost, false, modes::kFreeVersus, true, "胜利", "won",
       engine::Color::Bytes(224, 69, 43), true},
      {"draw", loading::kBothTeamsOut, false, modes::kFreeVersus, false, "平局", "draw",
       engine::Color::Bytes(240, 181, 69), true},
      {"tower lost", loading::kLostTowerOrTrial, true, modes::kTower, true, "失败", "tower",
       engine::Color::Bytes(224, 69, 43), false},
  };
  // An empty scene will do, since the again button only needs the name to be known. The last test
  // leaves the scene out.
  content.AddScene("Choose", "test", engine::Data::array());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    inf.lrz = {Fighter(0), Fighter(0), Fighter(0)};
    // The gap in the middle checks that later fighters keep their own places instead of moving up.
    inf.rrz = {Fighter(1), {}, Fighter(1)};
    inf.loading = c.code;
    inf.isai = c.isai;
    inf.gamemode = c.mode;
    // Destroy only marks the old screen, so a frame has to pass before the next one is opened;
    // otherwise both would be in the world.
    for (engine::Object* root : world.Roots()) world.Destroy(root);
    world.Frame();
    Open();
    EXPECT_TRUE(animator->GetBool("a2"));
    const engine::Picture* winner = fighters[c.right ? 1 : 0]->playersprite3.TryGet();
    EXPECT_EQ(Shown(screen->rz[0]), winner);
    EXPECT_EQ(Shown(screen->rz[1]), c.right ? empty.TryGet() : winner) << "an empty place stays empty";
    EXPECT_EQ(Shown(screen->rz[2]), winner);
    EXPECT_EQ(screen->text->text, c.word);
    EXPECT_EQ(Shown(screen->plate)->name(), c.plate);
    EXPECT_EQ(screen->glow->color.R8(), c.glow.R8());
    EXPECT_EQ(screen->glow->color.G8(), c.glow.G8());
    EXPECT_FLOAT_EQ(screen->glow->color.a, 0.5f) << "the glow keeps its authored strength";
    EXPECT_EQ(screen->again->ActiveSelf(), c.again);
    EXPECT_EQ(Shown(screen->l[0]), empty.TryGet()) << "the versus screen is left alone";
  }
  for (const auto& error : world.errors()) ADD_FAILURE() << error;
}

TEST_F(LoadingScreenTest, AgainIsOfferedOnlyWhenTheGameHasTheSelectionScreen) {
  inf.lrz = {Fighter(0)};
  // A win on the left can offer another round, as the rows above show, so here it is the absent
  // scene that hides the button.
  inf.loading = loading::kLeftWon;
  Open();
  EXPECT_FALSE(screen->again->ActiveSelf());
  EXPECT_EQ(Shown(screen->rz[1]), empty.TryGet()) << "a short line-up shows empty places";
  for (const auto& error : world.errors()) ADD_FAILURE() << error;
}

}  // namespace
}  // namespace game
