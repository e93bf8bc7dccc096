// Whole rounds through the game's own "Play" scene and content: Dovren against Dovren, set up as the
// selection screens leave Information, played by keys and hits. The tests look at what the player sees (the
// banners in order, the scene that comes next, the result screen) and at what Information, Bag and Settings
// carry out of the round.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/battle_system.h"
#include "battle/camera_rig.h"
#include "battle/constants.h"
#include "battle/creat_player.h"
#include "battle/player.h"
#include "engine/audio.h"
#include "engine/content.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game.h"
#include "state/information.h"
#include "state/memory_files.h"
#include "state/save_files.h"

namespace game {
namespace {

using Fighter = engine::RecordRef<PlayerInformation>;

// Each test writes a match into the Information record, loads "Play" into the World and steps it
// frame by frame through Frames, which also logs banners through Watch. Expectations then read the
// live Player, CreatPlayer and system objects, or the records the scene writes back. gtest builds
// a new fixture for each test, so records, files and World start afresh; only the static members
// of system outlive it and have to be reset by hand.
class PlayRoundsTest : public ::testing::Test {
 protected:
  // The game's types are registered before the content is loaded and before the World is built on
  // both. The record pointers fetched at the end are the tests' handles for changing the input of
  // a match and reading its bookings.
  PlayRoundsTest() : content(registry) {
    ResetClassWide();
    RegisterGame(registry);
    content.SetFolders(LANTERN_CONTENT_DIR, LANTERN_ASSETS_DIR);
    LoadContent(content);
    files.folders.insert("");
    engine::Services services;
    services.files = &files;
    world = std::make_unique<engine::World>(registry, content, services);
    world->ui().SetScreenSize({1280, 720});
    // A fixed seed gives the same random draws on every run, so a failure can be repeated.
    world->random().Seed(20261229);
    inf = content.Record<Information>("Information");
    bag = content.Record<Bag>("Bag");
    settings = content.Record<Settings>("Settings");
    keys = content.Record<KeyBorad>("自定义");
  }
  // The statics are reset here as well as in the constructor, so a test that stops in mid-freeze
  // or with a result set leaves nothing to whatever runs next in the process.
  ~PlayRoundsTest() override { ResetClassWide(); }
  // Errors the World collected become test failures here, so a test whose own expectations all
  // hold still fails if the game reported an error on the way.
  void TearDown() override {
    for (const auto& error : world->errors()) ADD_FAILURE() << error;
  }
  // These are static members, so building a new World does not clear them. Tests that play several
  // matches call this between matches too; a leftover result in stop would make RunUntilResult
  // return at once.
  static void ResetClassWide() {
    system::timestop = 0;
    system::timescale = 1;
    system::stop = results::kRunning;
    system::laoyi = system::raoyi = 0;
  }

  /// Information as a selection screen leaves it: `left` and `right` Dovrens, round 1, full health, two
  /// points each, no scrolls or summons.
  void SetUpMatch(int left, int right, int mode = modes::kFreeVersus) {
    const Fighter dovren(content.Record<PlayerInformation>("Dovren"), "Dovren");
    // assign replaces the whole team, so a second match in the same test does not inherit the
    // survivors of the first.
    inf->l.assign(left, dovren);
    inf->r.assign(right, dovren);
    inf->lm.clear(), inf->rm.clear(), inf->lt.clear(), inf->rt.clear();
    inf->gamemode = mode;
    // All four flags are cleared here, so a test that wants the computer, training or a ranked
    // match must set its flag after calling SetUpMatch. The same holds for lh, rh and time below.
    inf->isai = inf->istrain = inf->isget = inf->ischaofan = false;
    inf->lh = inf->rh = 34000;
    inf->lay = inf->ray = 2;
    inf->ln = inf->rn = 0;
    inf->time = 1;
    inf->loading = loading::kLineUp;
  }
  /// A trial run in progress (its fighter has 1000 health points, the trial maximum 58000) with one card.
  /// The game's catalogue has no trial fighters yet; two rows make fighter 1 a valid choice.
  void GiveTrialRun() {
    // The two rows are added to the content that is already loaded. SetUpMatch touches neither
    // pl1, card nor the Settings record, so one call serves every case of a loop until a lost
    // trial drops the run.
    content.LoadRecords(engine::Data{{"Trial row", {{"class", "试炼人物"}, {"生命", 1000}}},
                                     {"Trial card", {{"class", "卡牌"}}}},
                        "records");
    const engine::RecordRef<试炼人物> row(content.Record<试炼人物>("Trial row"), "Trial row");
    inf->pl1 = {row, row};
    inf->card = {engine::RecordRef<卡牌>(content.Record<卡牌>("Trial card"), "Trial card")};
    settings->plnum = 1;
    // The owned cards are indices, and 0 is the single entry just put in inf->card.
    settings->card = {0};
  }
  /// Loads "Play" and waits out the intro freeze.
  void StartMatch() {
    world->LoadScene("Play");
    // This frame lets the new scene start and set its freeze. timestop is 0 after a reset, so
    // waiting without it could end before the freeze has begun.
    Frames(1);
    WaitForFight();
  }
  /// Runs until the intro freeze of the round has passed.
  void WaitForFight() {
    // The wait is capped at 600 frames, 10 s, so a freeze that never ends fails the assertions
    // below instead of hanging the run. A failed ASSERT leaves only this helper; the calling test
    // goes on.
    for (int n = 0; n < 10 * 60 && (system::timestop > 0 || !InPlay()); ++n) Frames(1);
    ASSERT_TRUE(InPlay());
    ASSERT_LE(system::timestop, 0) << "the intro freeze never ends";
  }

  // Every helper that lets time pass goes through here, so Watch looks after each single frame and
  // even a short-lived banner is logged. Calling world->Frame() directly would leave gaps in
  // `shown`.
  void Frames(int n) {
    for (int k = 0; k < n; ++k) {
      world->Frame();
      Watch();
    }
  }
  // A second counts as 60 frames. The half rounds to the nearest frame: 1.1 s gives about 66.5 and
  // so 66 frames, even if the float product lands just under 66.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  /// Runs until the scene `name` is loaded, at most `limit` seconds.
  bool RunUntilScene(const char* name, float limit) {
    // The loop stops on the frame the name changes, so the limit doubles as a check on timing. One
    // more frame is run before returning, so the new scene has had a frame before its objects are
    // read.
    for (int n = 0; n < static_cast<int>(limit * 60) && Scene() != name; ++n) Frames(1);
    if (Scene() != name) return false;
    Frames(1);  // its first frame
    return true;
  }
  /// Runs until "Play" is loaded afresh for the next round, at most `limit` seconds.
  bool RunUntilReload(float limit) {
    // The scene name is "Play" before and after a reload, so it cannot show the change. The
    // reference to the old Match object can: it turns empty when that object is destroyed. Call
    // this while the old round is still loaded.
    const engine::Ref<engine::Object> before(world->FindByName("Match"));
    for (int n = 0; n < static_cast<int>(limit * 60) && (before || !InPlay()); ++n) Frames(1);
    if (before || !InPlay()) return false;
    Frames(1);  // its first frame
    return true;
  }
  /// Runs until the battle system sets a result, at most `limit` seconds.
  bool RunUntilResult(float limit) {
    // A result that is already set returns true without running a frame. On a fresh result the
    // loop stops right after the frame that set it, which lets tests look at values before the
    // next frame books them.
    for (int n = 0; n < static_cast<int>(limit * 60) && system::stop == results::kRunning; ++n) Frames(1);
    return system::stop != results::kRunning;
  }

  /// Records every banner and cut-in as it is spawned, in order.
  void Watch() {
    // References to destroyed banners are dropped, so `seen` holds only living objects. Their
    // names stay in `shown`.
    std::erase_if(seen, [](const engine::Ref<engine::Object>& r) { return !r; });
    for (const char* tag : {"Canvas", "Other", "Aoyi"}) {
      engine::Object* holder = world->FindWithTag(tag);
      if (!holder) continue;
      for (std::size_t n = 0; n < holder->ChildCount(); ++n) {
        engine::Object* child = holder->Child(n);
        // rfind with position 0 asks whether the name starts with the prefix, so other children of
        // these holders are skipped.
        if (child->name.rfind("banner_", 0) != 0 && child->name.rfind("cut_in", 0) != 0) continue;
        // A banner lives for many frames and must be logged once. It is compared by object, not by
        // name, so a second "banner_ko" in a later round is logged again.
        if (std::any_of(seen.begin(), seen.end(), [&](const auto& r) { return r.TryGet() == child; }))
          continue;
        seen.emplace_back(child);
        // "banner_ko(Clone)" becomes "banner_ko". Without the suffix find returns npos and substr
        // keeps the whole name.
        std::string name = child->name.substr(0, child->name.find("(Clone)"));
        // The round banner is told by the numeral it shows: "banner_round_2" for round 2.
        if (name == "banner_round" && child->ChildCount() > 5)
          if (auto* numeral = child->Child(5)->Get<engine::Image>()) {
            // The part from the last underscore is appended, so a picture name ending in "_2"
            // gives "banner_round_2". The name must contain an underscore, since substr throws
            // when given npos.
            const std::string& picture = numeral->picture.name();
            name += picture.substr(picture.find_last_of('_'));
          }
        shown.push_back(name);
      }
    }
  }
  // The whole text has to match; a label that merely contains the words does not count.
  bool Visible(const std::string& text) const {
    const auto texts = world->ui().VisibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  const std::string& Scene() const { return world->scene_name(); }
  bool InPlay() const { return Scene() == "Play"; }
  // The object is looked up on each call because every load of "Play" builds a new one. References
  // from Match, System, Left and Right must be fetched again after a reload, and none of these may
  // be called in another scene, where the lookup is dereferenced without a check.
  CreatPlayer& Match() { return *world->FindByName("Match")->Get<CreatPlayer>(); }
  system& System() { return *world->FindByName("System")->Get<system>(); }
  Player& Left() { return *Match().t1p; }
  Player& Right() { return *Match().t2p; }
  float Gap() {
    return std::abs(Right().parentTrans->WorldPosition().x - Left().parentTrans->WorldPosition().x);
  }

  /// The side walks up to the other and swings its chain until the round has a result.
  void FightUntilResult(bool right_side) {
    // Forward is the key that leads towards the opponent: d1 for the left side, a2 for the right
    // side, which faces the other way.
    const int forward = right_side ? keys->a2 : keys->d1;
    const int attack = right_side ? keys->j1 : keys->j;
    world->input().KeyDown(forward);
    // Walking stops once the fighters are within 1.2 units of each other, or after 360 frames. The
    // other side gets no input from this helper.
    for (int n = 0; n < 6 * 60 && Gap() > 1.2f; ++n) Frames(1);
    world->input().KeyUp(forward);
    for (int n = 0; n < 20 * 60 && system::stop == results::kRunning; ++n) {
      // The attack key goes down at frame 0 of every 12 and up at frame 2, giving a fresh press
      // each time. In 1200 frames that makes up to 100 presses.
      if (n % 12 == 0) world->input().KeyDown(attack);
      if (n % 12 == 2) world->input().KeyUp(attack);
      Frames(1);
    }
    // The result can arrive while the key is down, for example on the frame after a press.
    // Releasing it here keeps a held key out of the next round.
    world->input().KeyUp(attack);
  }

  /// A press and release on a button, as a player would: once the scene has faded in and the button takes
  /// the press.
  void Tap(const char* label) {
    // The button is looked up again after every frame, because its cover can change while the
    // scene fades in. The wait lasts at most 60 frames, and a label that is not found skips it and
    // fails the assertion.
    auto spot = world->ui().FindButton(label);
    for (int n = 0; n < 60 && spot && spot->covered(); ++n) {
      Frames(1);
      spot = world->ui().FindButton(label);
    }
    ASSERT_TRUE(spot) << label;
    ASSERT_FALSE(spot->covered()) << label << " under " << spot->cover->name;
    // Press and release fall on separate frames, so the game sees the button held for one frame
    // before it is let go.
    world->input().PointerDown(0, spot->center);
    Frames(1);
    world->input().PointerUp(0, spot->center);
    Frames(1);
  }

  /// The outcome word of the result screen.
  std::string ResultText() {
    // A missing outcome word gives an empty string, so the caller's comparison fails instead of
    // crashing. The Canvas itself has to exist.
    engine::Object* result = world->FindByName("Canvas")->Find("Outcome/Plate/Word");
    return result ? result->Get<engine::Text>()->text : std::string();
  }

  // The order of these members matters. content is built from registry, and world from both of
  // them and files; members are destroyed in reverse, so the World goes before the things it was
  // built on.
  engine::Registry registry;
  engine::Content content;
  testing::MemoryFileStore files;
  std::unique_ptr<engine::World> world;
  // These four point at records held by content and are not owned here. The game works on the same
  // records, so a write before a load is input and a read afterwards is output.
  Information* inf = nullptr;
  Bag* bag = nullptr;
  Settings* settings = nullptr;
  KeyBorad* keys = nullptr;
  std::vector<engine::Ref<engine::Object>> seen;
  std::vector<std::string> shown;  ///< banners and cut-ins in the order they appeared
};

TEST_F(PlayRoundsTest, SetUpPutsBothSidesInPlaceAndCallsTheRound) {
  SetUpMatch(3, 3);
  // Round 2 and a left health of 20000 differ from the SetUpMatch defaults, so the numeral and the
  // carried health cannot match by accident.
  inf->time = 2;
  inf->lh = 20000;
  inf->isai = true;
  world->LoadScene("Play");
  Frames(10);
  EXPECT_EQ(shown, std::vector<std::string>{"banner_round_2"});
  EXPECT_TRUE(Visible("回合"));
  WaitForFight();
  EXPECT_FALSE(Left().lra);
  EXPECT_TRUE(Right().lra);
  EXPECT_LT(Left().parentTrans->WorldPosition().x, Right().parentTrans->WorldPosition().x);
  EXPECT_FALSE(Left().ai);
  EXPECT_TRUE(Right().ai) << "the computer plays the right side";
  auto* follow = world->FindWithTag("MainCamera")->Get<CameraFollow>();
  EXPECT_EQ(follow->targeta.TryGet(), Match().t1.TryGet())
      << "against the computer the camera follows the left";
  // Each root's second child holds the foot marker: exactly one there, of the right side. Names
  // are compared by prefix, so a clone suffix does not matter.
  for (auto [root, marker] :
       {std::pair{Match().t1.TryGet(), "feet_left"}, std::pair{Match().t2.TryGet(), "feet_right"}}) {
    ASSERT_EQ(root->Child(1)->ChildCount(), 1u) << marker;
    EXPECT_EQ(root->Child(1)->Child(0)->name.rfind(marker, 0), 0u);
  }
  for (const char* corner : {"Left/Portrait/Face", "Right/Portrait/Face"})
    EXPECT_EQ(world->FindByName("Canvas")->Find(corner)->Get<engine::Image>()->picture.name(),
              "fighters/dovren/portrait_small")
        << corner;
  EXPECT_FLOAT_EQ(Left().healtha, 20000) << "the health carried";
  EXPECT_FLOAT_EQ(Right().healtha, 34000);
}

TEST_F(PlayRoundsTest, TheIntroFreezeHoldsTheFightersAndTheClock) {
  SetUpMatch(1, 1);
  world->LoadScene("Play");
  Frames(1);
  const float start = Left().parentTrans->WorldPosition().x;
  // Both keys go down during the freeze and stay down, which shows that input is held back and not
  // merely absent.
  world->input().KeyDown(keys->d1);
  world->input().KeyDown(keys->j);
  Seconds(3.5f);
  EXPECT_FLOAT_EQ(Left().parentTrans->WorldPosition().x, start) << "nothing moves in the freeze";
  EXPECT_EQ(Left().stateInfo.name, "Idle") << "the attack key reads as not pressed";
  EXPECT_FLOAT_EQ(System().tim, 60.2f);
  EXPECT_FLOAT_EQ(System().starttime, 0);
  EXPECT_TRUE(Visible("60"));
  // Only the attack key is released. Forward stays held, so the fighter walks off as soon as the
  // freeze ends without a new press.
  world->input().KeyUp(keys->j);
  Seconds(1);
  EXPECT_GT(Left().parentTrans->WorldPosition().x, start) << "the fight is on";
  EXPECT_LT(System().tim, 60.2f);
  world->input().KeyUp(keys->d1);
}

TEST_F(PlayRoundsTest, StartingHealthMaximaAndCooldownsByMode) {
  GiveTrialRun();
  settings->now = 15000;
  // The left fighter's own health is scaled to the 34000 base: with 生命 equal to 默认生命 this is
  // 34000, with half of it 17000.
  const float tower = static_cast<float>(inf->生命()) * 34000 / static_cast<float>(inf->默认生命());
  // The carried value lies below every maximum in the table, so a start at 21000 shows that the
  // mode took it from Information, and another number that the mode set its own.
  const float carried = 21000;
  struct Case {
    const char* name;
    int mode;
    bool chaofan, isget;
    float tower_floor;
    int trial_floor;
    float left, right, max_left, max_right;
    float left_ucd, right_ucd;  // Dovren's own is 10 s
  };
  // Some rows tell starting health and maximum apart: at tower floor 150 the right side starts
  // with 100000 of 130000, and in the trial the left starts with the 15000 from settings->now out
  // of 58000. The weekend and rage arenas raise the maximum by a quarter, 34000 to 42500, but
  // leave the carried health alone. The trial's right cooldown of 13 s is Dovren's 10 s times the
  // 1.3 checked in radd below.
  const Case cases[] = {
      {"free versus", modes::kFreeVersus, false, false, 0, 0, carried, carried, 34000, 34000, 10, 10},
      {"weekend arena", modes::kFreeVersus, true, false, 0, 0, carried, carried, 42500, 42500, 10, 10},
      {"rage arena", modes::kRageArena, false, false, 0, 0, carried, carried, 42500, 42500, 10, 10},
      {"skill arena", modes::kSkillArena, false, false, 0, 0, carried, carried, 34000, 34000, 5, 5},
      {"tower", modes::kTower, false, false, 50, 0, tower, 56500, tower, 56500, 10, 10},
      {"tower top", modes::kTower, false, false, 150, 0, tower, 100000, tower, 130000, 10, 10},
      {"boss practice", modes::kBoss, false, false, 0, 0, carried, carried, 50000, 90000, 10, 10},
      {"boss", modes::kBoss, false, true, 0, 0, tower, carried, tower, inf->bhealth, 10, 10},
      {"trial", modes::kTrial, false, false, 0, 10, 15000, 82000, 58000, 82000, 10, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetClassWide();
    files.files.clear();
    bag->floor = c.tower_floor;
    settings->floor = c.trial_floor;
    SetUpMatch(1, 1, c.mode);
    // The flags and carried health are written after SetUpMatch, which would otherwise overwrite
    // them.
    inf->ischaofan = c.chaofan;
    inf->isget = c.isget;
    inf->lh = inf->rh = carried;
    StartMatch();
    EXPECT_FLOAT_EQ(Left().healtha, c.left);
    EXPECT_FLOAT_EQ(Right().healtha, c.right);
    EXPECT_FLOAT_EQ(Match().maxhl, c.max_left);
    EXPECT_FLOAT_EQ(Match().maxhr, c.max_right);
    EXPECT_FLOAT_EQ(Left().ucd, c.left_ucd);
    EXPECT_FLOAT_EQ(Right().ucd, c.right_ucd);
    if (c.mode == modes::kSkillArena) {
      EXPECT_FLOAT_EQ(Right().tishengcd, 7.5f);
    }
    if (c.mode == modes::kTrial) {
      EXPECT_FLOAT_EQ(inf->radd, 1.3f);
    }
  }
}

TEST_F(PlayRoundsTest, OwnedTrialCardsBringTheirEffectsOntoTheLeftFighterOnlyInTheTrial) {
  GiveTrialRun();
  // The card record is changed in place. It belongs to this fixture's content, so the effect does
  // not reach other tests.
  auto* card = const_cast<卡牌*>(content.Record<卡牌>("Trial card"));
  card->effect = engine::Asset<engine::Template>(content.FindTemplate("dovren_spark"), "dovren_spark");
  // Counts the fighter's direct children whose name starts with "dovren_spark"; each comparison
  // adds 0 or 1.
  const auto effects = [](Player& p) {
    int count = 0;
    for (std::size_t n = 0; n < p.object().ChildCount(); ++n)
      count += p.object().Child(n)->name.rfind("dovren_spark", 0) == 0;
    return count;
  };
  // The card stays owned in the second pass, so the missing effect there comes from the mode and
  // not from an empty hand.
  for (int mode : {modes::kTrial, modes::kFreeVersus}) {
    ResetClassWide();
    SetUpMatch(1, 1, mode);
    world->LoadScene("Play");
    Frames(1);
    EXPECT_EQ(effects(Left()), mode == modes::kTrial ? 1 : 0) << mode;
    EXPECT_EQ(effects(Right()), 0) << mode;
  }
}

TEST_F(PlayRoundsTest, LeftKnocksOutTheRightAndTheMatchEnds) {
  SetUpMatch(1, 1);
  StartMatch();
  EXPECT_EQ(shown, std::vector<std::string>{"banner_round_1"});
  Right().healtha = 300;  // one blow from the end
  FightUntilResult(false);
  ASSERT_EQ(system::stop, results::kLeftWins);
  EXPECT_LE(Right().healtha, 0);
  // The result is set in one frame and booked into Information in the next, so the team lists are
  // read only after this extra frame.
  Frames(1);
  EXPECT_TRUE(inf->r.empty()) << "the defeated fighter leaves its team";
  EXPECT_EQ(inf->loading, loading::kLeftWon);
  // From the result on, the knock-out text is up by about 1.1 s and the win text by 3.2 s. At 3.7
  // s the fight scene is still loaded, and "Loading" must follow within one more second.
  Seconds(1.1f);
  EXPECT_TRUE(Visible("击倒"));
  Seconds(2.1f);
  EXPECT_TRUE(Visible("胜利"));
  EXPECT_EQ(shown, (std::vector<std::string>{"banner_round_1", "banner_ko", "banner_win"}));
  Seconds(0.5f);
  EXPECT_TRUE(InPlay()) << "the result screen waits 4 s";
  ASSERT_TRUE(RunUntilScene("Loading", 1));
  EXPECT_EQ(ResultText(), "胜利");
  EXPECT_EQ(inf->time, 1) << "no next round";
}

TEST_F(PlayRoundsTest, TimeOverGoesToTheHealthierSideAndTheNextRoundReloads) {
  SetUpMatch(2, 2);
  StartMatch();
  EXPECT_FALSE(world->ui().FindButton("无限火力")) << "the training buttons are hidden in a match";
  EXPECT_FALSE(world->ui().FindButton("恢复血量"));
  // The left is behind by 5000 but not knocked out, so the clock has to decide the round.
  Left().TakeDamage2(5000);
  const float right_health = Right().healtha;
  Right().staye = true;  // a fighter that keeps its energy into the next round
  Right().maxneng = 100;
  Right().nengliang = 40;
  // The clock starts at 60.2 s once the freeze is over, so 62 s leaves a little room.
  ASSERT_TRUE(RunUntilResult(62));
  EXPECT_EQ(system::stop, results::kRightWins);
  EXPECT_FLOAT_EQ(System().tim, 0);
  Frames(1);
  EXPECT_TRUE(Visible("胜者")) << "the winner's corner";
  EXPECT_EQ(inf->l.size(), 1u);
  EXPECT_EQ(inf->r.size(), 2u);
  EXPECT_FLOAT_EQ(inf->lh, 34000) << "the next left fighter starts full";
  // The winner gets 2000 more, capped at the maximum: a right side still at 34000 would reach
  // 36000 and stays at 34000.
  EXPECT_FLOAT_EQ(inf->rh, std::min(34000.0f, right_health + 2000));
  EXPECT_FLOAT_EQ(inf->rn, 40);
  EXPECT_FLOAT_EQ(inf->ln, 0);
  EXPECT_EQ(inf->lay, system::laoyi);
  EXPECT_EQ(inf->ray, system::raoyi);
  Seconds(1.1f);
  EXPECT_TRUE(Visible("时间到"));
  Seconds(2.1f);
  EXPECT_TRUE(Visible("胜利"));
  EXPECT_EQ(shown, (std::vector<std::string>{"banner_round_1", "banner_timeout", "banner_win"}));
  Seconds(2);
  EXPECT_EQ(inf->time, 1) << "the next round waits 6 s";
  ASSERT_TRUE(RunUntilReload(2));
  EXPECT_EQ(inf->time, 2);
  Frames(10);
  EXPECT_EQ(shown.back(), "banner_round_2");
  EXPECT_TRUE(Visible("回合"));
  EXPECT_FLOAT_EQ(Left().healtha, 34000);
  EXPECT_FLOAT_EQ(Right().healtha, inf->rh);
  // staye was set on the first round's Player object. The reload built a new one without it, so
  // the 40 booked in rn does not come back as energy.
  EXPECT_FLOAT_EQ(Right().nengliang, 0) << "Dovren keeps no energy";
  EXPECT_EQ(system::stop, results::kRunning);
}

TEST_F(PlayRoundsTest, DrawsOnTimeAndByADoubleKnockOut) {
  // Equal health when the clock runs out: time over, then the draw; the last fighters of both teams go.
  SetUpMatch(1, 1);
  StartMatch();
  ASSERT_TRUE(RunUntilResult(62));
  EXPECT_EQ(system::stop, results::kDraw);
  Frames(1);
  EXPECT_TRUE(inf->l.empty() && inf->r.empty());
  EXPECT_EQ(inf->loading, loading::kBothTeamsOut);
  Seconds(4.1f);
  EXPECT_TRUE(Visible("平局"));
  EXPECT_EQ(shown, (std::vector<std::string>{"banner_round_1", "banner_timeout", "banner_draw"}));
  ASSERT_TRUE(RunUntilScene("Loading", 1));
  EXPECT_EQ(ResultText(), "平局");

  // Both knocked out by the same frame's hits with time left: no banner, both next fighters at full health.
  ResetClassWide();
  // The second match is judged on its own banners, so the log of the first is emptied.
  shown.clear();
  SetUpMatch(2, 2);
  // Both start below full health, so the 34000 expected later can only belong to the next
  // fighters.
  inf->lh = inf->rh = 20000;
  StartMatch();
  // Both blows land between two frames, so neither side is seen to fall first. 40000 is more than
  // the 20000 each has.
  Left().TakeDamage2(40000);
  Right().TakeDamage2(40000);
  ASSERT_TRUE(RunUntilResult(1));
  EXPECT_EQ(system::stop, results::kDraw);
  Frames(1);
  EXPECT_EQ(inf->l.size(), 1u);
  EXPECT_EQ(inf->r.size(), 1u);
  EXPECT_FLOAT_EQ(inf->lh, 34000);
  EXPECT_FLOAT_EQ(inf->rh, 34000);
  ASSERT_TRUE(RunUntilReload(7));
  EXPECT_EQ(shown, (std::vector<std::string>{"banner_round_1", "banner_round_2"}))
      << "no banner for the draw";
}

TEST_F(PlayRoundsTest, ThreeAgainstThreeRunsRoundByRoundToTheResult) {
  SetUpMatch(3, 3);
  StartMatch();
  // Round by round: who lands the last blow with how much health left, the team sizes after it, and the
  // winner's health in the next round (2000 more, up to the maximum).
  struct Round {
    bool right_wins;
    float winner_health;
    std::size_t left, right;
    float carried;
  };
  // In round 1 the left wins with 30000, the right team drops from 3 to 2, and 32000 carries over.
  // In round 2 the right wins with 33000 and is capped at 34000. The carried 0 of the last round
  // is not checked, because the loop ends before it.
  const Round rounds[] = {{false, 30000, 3, 2, 32000},
                          {true, 33000, 2, 2, 34000},
                          {false, 34000, 2, 1, 34000},
                          {false, 9000, 2, 0, 0}};
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE("round " + std::to_string(n + 1));
    const Round& round = rounds[n];
    EXPECT_EQ(inf->time, n + 1);
    // The references are taken anew in each pass, since the reload at the end of a round replaces
    // both Player objects.
    Player& loser = round.right_wins ? Left() : Right();
    Player& winner = round.right_wins ? Right() : Left();
    loser.healtha = 300;
    winner.healtha = round.winner_health;
    FightUntilResult(round.right_wins);
    ASSERT_EQ(system::stop, round.right_wins ? results::kRightWins : results::kLeftWins);
    // The points are read between the result and its booking, so they are the values that the next
    // frame must store and the next round must start with.
    const int left_points = system::laoyi, right_points = system::raoyi;
    Frames(1);
    EXPECT_EQ(inf->l.size(), round.left);
    EXPECT_EQ(inf->r.size(), round.right);
    if (round.right == 0) break;
    EXPECT_FLOAT_EQ(round.right_wins ? inf->rh : inf->lh, round.carried);
    EXPECT_FLOAT_EQ(round.right_wins ? inf->lh : inf->rh, 34000) << "the next fighter starts full";
    EXPECT_EQ(inf->lay, left_points);
    EXPECT_EQ(inf->ray, right_points);
    ASSERT_TRUE(RunUntilReload(7));
    WaitForFight();
    EXPECT_FLOAT_EQ(Left().healtha, inf->lh);
    EXPECT_FLOAT_EQ(Right().healtha, inf->rh);
    EXPECT_EQ(system::laoyi, left_points) << "the points carry";
  }
  EXPECT_EQ(inf->loading, loading::kLeftWon);
  ASSERT_TRUE(RunUntilScene("Loading", 5));
  EXPECT_EQ(ResultText(), "胜利");
  const std::vector<std::string> opening(shown.begin(), shown.begin() + 4);
  EXPECT_EQ(opening,
            (std::vector<std::string>{"banner_round_1", "banner_ko", "banner_win", "banner_round_2"}));
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "banner_ko"), 4);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "banner_win"), 4);
}

TEST_F(PlayRoundsTest, TrainingNeverEndsAndItsButtonsWork) {
  SetUpMatch(1, 1);
  inf->istrain = true;
  StartMatch();
  EXPECT_TRUE(shown.empty()) << "no round banner in training";
  engine::Image* button = world->FindByName("Canvas")->Find("Infinite")->Get<engine::Image>();
  Tap("无限火力");
  EXPECT_TRUE(Match().wuxian);
  EXPECT_EQ(button->color, (engine::Color{0, 1, 2.0f / 255, 1})) << "green while on";
  // Values that the infinite mode must overwrite on the very next frame: cooldowns go from 5 to 0
  // and the points from 1 to 4.
  Left().cdu = Right().cdi = 5;
  system::laoyi = 1;
  Frames(1);
  EXPECT_FLOAT_EQ(Left().cdu, 0);
  EXPECT_FLOAT_EQ(Right().cdi, 0);
  EXPECT_EQ(system::laoyi, 4);
  EXPECT_EQ(system::raoyi, 4);

  // The blow exceeds the full 34000. Eight seconds then pass, longer than the 6 s after which a
  // decided round reloads, without a result, banner or change of scene.
  Left().TakeDamage2(50000);
  Seconds(8);
  EXPECT_EQ(system::stop, results::kRunning);
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(InPlay());
  EXPECT_EQ(inf->loading, loading::kLineUp);
  Tap("恢复血量");
  EXPECT_FLOAT_EQ(Left().healtha, 34000);
  EXPECT_FLOAT_EQ(Right().healtha, 34000);
  Tap("无限火力");
  EXPECT_FALSE(Match().wuxian);
  EXPECT_EQ(button->color, (engine::Color{1, 1, 1, 1}));
}

TEST_F(PlayRoundsTest, MatchEndBookingsByMode) {
  // The defaults describe a won match with an ordinary clock and no bookings, so each row names
  // only what its mode changes. Designated initialisers must follow the order in which the fields
  // are declared here.
  struct Case {
    const char* name;
    int mode;
    bool chaofan = false, isget = false;
    float tower_floor = 10;
    int trial_floor = 5;
    bool left_wins = true;
    float round_time = 60.2f;
    int loading = loading::kLeftWon;
    int win = 0, win1 = 0, bnumber = 0;  // changes
    bool isf = false, killt = false, killb = false, killb1 = false;
    bool drops_run = false;  // the trial run's fighter and cards are dropped
    bool unlocks = false;    // the last trial floor's unlocks and title
  };
  // "trial lost" has to stay last: it drops the trial fighter and cards, which are handed out once
  // before the loop, and a later row would find plnum at 0 instead of 1.
  const Case cases[] = {
      {.name = "free versus won", .mode = modes::kFreeVersus},
      {.name = "free versus lost",
       .mode = modes::kFreeVersus,
       .left_wins = false,
       .loading = loading::kLeftLost},
      {.name = "weekend arena",
       .mode = modes::kFreeVersus,
       .chaofan = true,
       .isget = true,
       .round_time = 90.2f,
       .win1 = 1},
      {.name = "weekend arena, unranked", .mode = modes::kFreeVersus, .chaofan = true, .round_time = 90.2f},
      {.name = "rage arena", .mode = modes::kRageArena, .isget = true, .win1 = 1},
      {.name = "mystery arena lost",
       .mode = modes::kMysteryArena,
       .isget = true,
       .left_wins = false,
       .loading = loading::kLeftLost},
      {.name = "skill arena, unranked", .mode = modes::kSkillArena},
      {.name = "classic won", .mode = modes::kClassic, .win = 1},
      {.name = "classic lost", .mode = modes::kClassic, .left_wins = false, .loading = loading::kLeftLost},
      {.name = "tower floor", .mode = modes::kTower, .loading = loading::kTowerOrLastTrialWon, .isf = true},
      {.name = "tower top",
       .mode = modes::kTower,
       .tower_floor = 150,
       .round_time = 250,
       .loading = loading::kTowerOrLastTrialWon,
       .isf = true,
       .killt = true},
      {.name = "tower lost",
       .mode = modes::kTower,
       .left_wins = false,
       .loading = loading::kLostTowerOrTrial},
      {.name = "boss beaten",
       .mode = modes::kBoss,
       .isget = true,
       .round_time = 250,
       .bnumber = -1,
       .killb = true},
      {.name = "boss lost",
       .mode = modes::kBoss,
       .isget = true,
       .left_wins = false,
       .round_time = 250,
       .loading = loading::kLeftLost,
       .bnumber = -1},
      {.name = "boss practice", .mode = modes::kBoss, .round_time = 250, .killb1 = true},
      {.name = "trial first floor", .mode = modes::kTrial, .trial_floor = 1, .round_time = 200, .loading = 6},
      {.name = "trial floor", .mode = modes::kTrial, .trial_floor = 3, .round_time = 200, .loading = 4},
      {.name = "trial floor 8 at full health",
       .mode = modes::kTrial,
       .trial_floor = 8,
       .round_time = 200,
       .loading = 5},
      {.name = "trial last floor",
       .mode = modes::kTrial,
       .trial_floor = 21,
       .round_time = 200,
       .loading = loading::kTowerOrLastTrialWon,
       .unlocks = true},
      {.name = "trial lost",
       .mode = modes::kTrial,
       .left_wins = false,
       .round_time = 200,
       .loading = loading::kLostTowerOrTrial,
       .drops_run = true},
  };
  GiveTrialRun();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetClassWide();
    // The store is emptied so that the files read back below can only come from this case.
    files.files.clear();
    bag->floor = c.tower_floor;
    bag->isf = bag->killt = bag->killb = bag->killb1 = false;
    // The counters in Bag and the coins keep adding up over the cases, so they are noted first and
    // compared as differences.
    const int win = bag->win, win1 = bag->win1, bnumber = bag->bnumber;
    settings->floor = c.trial_floor;
    settings->now = 1000000;  // the trial fighter starts at its maximum
    settings->zandor = settings->go = settings->幻1 = false;
    const int coins = settings->coin;
    SetUpMatch(1, 1, c.mode);
    inf->ischaofan = c.chaofan;
    inf->isget = c.isget;
    StartMatch();
    // The tolerance allows for the clock having run a frame or so since the freeze ended; one
    // frame is about 0.017 s.
    EXPECT_NEAR(System().tim, c.round_time, 0.1f);
    Player& loser = c.left_wins ? Right() : Left();
    // Taken before the blow. A lost boss fight must book this health as the boss's, a won one 0.
    const float right_health = c.left_wins ? 0 : Right().healtha;
    // Ten times the current health knocks the loser out whatever maximum the mode gave it.
    loser.TakeDamage2(10 * loser.healtha);
    ASSERT_TRUE(RunUntilResult(1));
    ASSERT_TRUE(RunUntilScene("Loading", 6));
    EXPECT_EQ(inf->loading, c.loading);
    // Between two players a lost match is the right-hand player's win.
    EXPECT_EQ(ResultText(), c.loading == loading::kLostTowerOrTrial ? "失败" : "胜利");
    EXPECT_EQ(bag->win - win, c.win);
    EXPECT_EQ(bag->win1 - win1, c.win1);
    EXPECT_EQ(bag->bnumber - bnumber, c.bnumber);
    EXPECT_EQ(bag->isf, c.isf);
    EXPECT_EQ(bag->killt, c.killt);
    EXPECT_EQ(bag->killb, c.killb);
    EXPECT_EQ(bag->killb1, c.killb1);
    // The way out saved the bookings: what a restart reads back.
    Bag saved_bag;
    Settings saved_settings;
    // Progress and settings are read into fresh objects, so matching fields show what was written
    // to the files and not what is still in memory.
    SaveFiles(files, inf->save_book).LoadProgress(saved_bag, *inf);
    SaveFiles(files, inf->save_book).LoadSettings(saved_settings, *inf);
    EXPECT_EQ(std::tie(saved_bag.win, saved_bag.win1, saved_bag.bnumber, saved_bag.isf, saved_bag.killb),
              std::tie(bag->win, bag->win1, bag->bnumber, bag->isf, bag->killb));
    EXPECT_EQ(std::tie(saved_settings.floor, saved_settings.plnum, saved_settings.coin),
              std::tie(settings->floor, settings->plnum, settings->coin));
    if (c.mode == modes::kBoss && c.isget) {
      EXPECT_FLOAT_EQ(bag->bhealth, right_health) << "the boss keeps the health it had";
    }
    EXPECT_EQ(settings->plnum, c.drops_run ? 0 : 1) << "only a lost trial drops the trial fighter";
    EXPECT_EQ(settings->card, c.drops_run ? std::vector<int>{} : std::vector<int>{0}) << "and its cards";
    const bool trial_won = c.mode == modes::kTrial && c.left_wins;
    // Only a won trial moves the floor on: floor 21 becomes 22, while the lost trial stays on 5.
    EXPECT_EQ(settings->floor, c.trial_floor + (trial_won ? 1 : 0));
    EXPECT_EQ(settings->zandor && settings->go && settings->幻1, c.unlocks);
    if (trial_won) {
      // The reward is a whole number of coins, so these bounds allow 2, 3 or 4.
      EXPECT_GE(settings->coin - coins, 2);
      EXPECT_LT(settings->coin - coins, 5);
      // The fighter was untouched at 58000, and 2900 more makes 60900, which is above the maximum
      // and is stored uncapped.
      EXPECT_FLOAT_EQ(settings->now, 1.05f * 58000) << "the health kept, and 5 % of the maximum more";
    } else {
      EXPECT_EQ(settings->coin, coins);
    }
  }
}

TEST_F(PlayRoundsTest, AnUltimateFinishShowsTheCutInAndCarriesAPoint) {
  SetUpMatch(2, 2);
  StartMatch();
  Left().TakeDamage2(50000);
  ASSERT_TRUE(RunUntilResult(1));
  // The finisher stands in a state tagged "batia", as an ultimate that carries the tag leaves it; Dovren's
  // own states carry no such tag.
  Right().stateInfo.tag = "batia";
  const int right_points = system::raoyi;
  // Sounds played so far are counted, so that the search below looks only at those that come with
  // the finish.
  const auto sounds = world->audio().played().size();
  Frames(1);
  EXPECT_EQ(inf->ray, right_points + 1);
  Seconds(0.3f);
  EXPECT_EQ(shown.back(), "cut_in");
  EXPECT_TRUE(Visible("扁担风暴"));
  EXPECT_TRUE(Visible("风起码头"));
  EXPECT_GT(system::timestop, 2.5f) << "the cut-in's freeze";
  const auto& played = world->audio().played();
  EXPECT_NE(std::find(played.begin() + static_cast<std::ptrdiff_t>(sounds), played.end(), "battle/gong"),
            played.end());
  // About 2.3 s after the result there is still no knock-out banner, although an ordinary finish
  // shows it by about 1.1 s.
  Seconds(2);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "banner_ko"), 0) << "the freeze holds the banners";
  Seconds(4);
  EXPECT_EQ(shown, (std::vector<std::string>{"banner_round_1", "cut_in", "banner_ko", "banner_win"}));
  ASSERT_TRUE(RunUntilReload(4));
  WaitForFight();
  EXPECT_EQ(system::raoyi, right_points + 1);
}

TEST_F(PlayRoundsTest, LeavingMidStopGoesToTheLobbyAndTheNextBattleStartsClean) {
  SetUpMatch(1, 1);
  StartMatch();
  System().TimeStop(30, 1, 0.001f);  // a fighter's long slow motion
  Frames(1);
  // Noted before the tap, so the later comparison shows that leaving itself wrote to the store.
  const int saves = files.writes;
  Tap("返回大厅");
  ASSERT_TRUE(RunUntilScene("Player2", 2)) << "the button leaves even while time crawls";
  EXPECT_GT(files.writes, saves) << "leaving saves first";

  // ResetClassWide is deliberately not called here: the test is about whether the game itself
  // clears the stop and time scale left by the old battle.
  SetUpMatch(1, 1);
  inf->istrain = true;  // no intro freeze of its own
  world->LoadScene("Play");
  Frames(2);
  EXPECT_FLOAT_EQ(system::timestop, 0) << "the old battle's stop stays behind";
  EXPECT_FLOAT_EQ(world->time().scale(), 1);
}

}  // namespace
}  // namespace game
