// Round flow of the match controller through a "Play" scene laid out like the game's: the reaction to the
// result code, the banners and the reload of the round or the end of the match, and the bookings.
#include <gtest/gtest.h>

#include "../state/memory_files.h"
#include "battle/battle_system.h"
#include "battle/constants.h"
#include "battle/creat_player.h"
#include "battle/player.h"
#include "battle/register_battle.h"
#include "battle/register_battle_presentation.h"
#include "engine/animation.h"
#include "engine/content.h"
#include "engine/engine.h"
#include "engine/world.h"
#include "state/register_state.h"

namespace game {
namespace {

using engine::Data;

/// A tiny fighter: the base and nothing of its own.
class RoundFighter : public Player {
 public:
  // Only extends Player, so the Speed, ucd and icd given in kFighter are read through Player's own
  // schema.
  static void Describe(engine::Schema<RoundFighter>& schema) { schema.Extends<Player>(); }
};

// The one transition leads from Idle to Super when Attack is 7. The ultimate-finish test sets that
// value on the right fighter, so changing the number or the "batia" tag here changes what that
// test exercises. Both states loop, so an animator stays where it is put.
const char* const kSet = R"({
  "start": "Idle",
  "parameters": { "Attack": "int", "Running": "float", "Die": "bool", "Jiang": "float", "Stand": "bool",
                  "Fly": "bool", "Ti": "trigger", "mj": "trigger", "tl": "trigger" },
  "states": { "Idle": { "tag": "idle", "loops": true, "frames": 30 },
              "Super": { "tag": "batia", "loops": true, "frames": 30 } },
  "transitions": [ { "from": "Idle", "to": "Super", "when": "Attack == 7" } ]
})";

// The child order matters: Body is child 0 and Feet child 1, and the set-up test looks for the
// feet marker under child 1. The ucd of 4 and icd of 6 are the values the skill arena halves to 2
// and 3.
const char* const kFighter = R"({ "name": "Tester", "tag": "Player", "components": [
    { "class": "Rigidbody" }, { "class": "BoxCollider", "size": [0.8, 0.3] } ], "children": [
    { "name": "Body", "tag": "Player1", "components": [ { "class": "BoxCollider", "size": [0.8, 2] },
      { "class": "Animator", "set": "round_tester" }, { "class": "RoundFighter", "Speed": 5, "ucd": 4, "icd": 6 } ] },
    { "name": "Feet" } ] })";

// Object names and tags are part of the contract with the fixture: "Match" and "System" are looked
// up by name, and "Other", "Canvas" and "Aoyi" by tag. Record and template names must match those
// loaded in the constructor. Left and Right stand at x -2 and 2, which gives the distance of 4
// that the set-up test expects.
const char* const kPlay = R"([
  { "name": "Main Camera", "tag": "MainCamera", "components": [ { "class": "Camera" } ] },
  { "name": "Camera Shake", "tag": "Camera", "components": [ { "class": "CameraFight" } ] },
  { "name": "Match", "components": [ { "class": "CreatPlayer", "inf": "Information", "p1": "/Match/Left",
      "p2": "/Match/Right", "feet1": "feet", "feet2": "feet", "begin": "banner_round_1", "ko": "ko",
      "ov": "ov", "wi": "wi", "dr": "dr", "aoyi": "cut_in" } ],
    "children": [ { "name": "Left", "position": [-2, -2.2, 0] },
                  { "name": "Right", "position": [2, -2.2, 0], "rotation": [0, 180, 0] } ] },
  { "name": "Other", "tag": "Other" },
  { "name": "Aoyi", "tag": "Aoyi" },
  { "name": "System", "tag": "system", "components": [ { "class": "system", "settings": "Settings",
      "key": "Keys", "bag": "Bag", "inf": "Information", "cp": "/Match" } ] },
  { "name": "Canvas", "tag": "Canvas", "components": [ { "class": "Canvas" },
      { "class": "StartButton", "change": "/Canvas", "settings": "Settings", "key": "Keys", "bag": "Bag",
        "inf": "Information", "iss": true },
      { "class": "ChangeScenes", "fade": "/Canvas/Fade", "fadeDuration": 0.5 } ],
    "children": [ { "name": "Fade", "components": [ { "class": "UiRect" },
                                                   { "class": "CanvasGroup", "alpha": 0 } ] } ] }
])";

// Runs whole matches in a world with in-memory files. A test writes to the shared records, starts
// a match, sets health or the timer directly and then steps frames, so outcomes come from the
// battle code reacting and not from simulated blows.
class RoundFlowTest : public ::testing::Test {
 protected:
  // The order counts: component types are registered before the set, templates and records that
  // name them are loaded, and the world is made last, when the content and services it receives
  // are complete.
  RoundFlowTest() : content(registry) {
    Reset();
    engine::RegisterEngine(registry);
    RegisterState(registry);
    RegisterBattle(registry);
    RegisterBattlePresentation(registry);
    registry.Register<RoundFighter>("RoundFighter");
    content.SetFolders(LANTERN_CONTENT_DIR, ::testing::TempDir());
    engine::LoadAnimationSet(content, "round_tester", Data::parse(kSet), "test");
    // The template name is what the Dovren record gives as its player, which is how a team entry
    // leads to this fighter.
    content.AddTemplate("Tester", "test", Data::parse(kFighter));
    // These templates hold nothing but a name. That is enough, since the tests recognise what was
    // spawned by the start of its name.
    for (const char* name : {"feet", "banner_round_1", "ko", "ov", "wi", "dr", "cut_in", "float", "Smoke",
                             "Wood", "Twinkle", "回复", "毅力"})
      content.AddTemplate(name, "test", Data{{"name", name}});
    // Row has a 生命 of 1000, the divisor in the tower health formula further down. The card list
    // has two entries that both name the same Card record, so an effect put on that record applies
    // for index 0 and index 1 alike.
    content.LoadRecords(Data{{"Information",
                              {{"class", "Information"},
                               {"settings", "Settings"},
                               {"bag", "Bag"},
                               {"pl1", Data::array({"Row", "Row", "Row", "Row"})},
                               {"card", Data::array({"Card", "Card"})}}},
                             {"Row", {{"class", "试炼人物"}, {"生命", 1000}}},
                             {"Card", {{"class", "卡牌"}}},
                             {"Bag", {{"class", "Bag"}}},
                             {"Settings", {{"class", "Settings"}}},
                             {"Keys", {{"class", "KeyBorad"}}},
                             {"Dovren", {{"class", "PlayerInformation"}, {"player", "Tester"}}}},
                        "records");
    content.AddScene("Play", "play.lua", Data::parse(kPlay));
    // The result scene is a single object named "Result", which InLoading looks for.
    content.AddScene("Loading", "loading.lua", Data::array({Data{{"name", "Result"}}}));
    files.folders.insert("");
    engine::Services services;
    services.files = &files;
    world = std::make_unique<engine::World>(registry, content, services);
    // A fixed seed makes random draws repeat from run to run.
    world->random().Seed(7);
    // Records are handed out as const, but the tests must set mode, teams and progress on the very
    // objects that the scene's components refer to by name, hence the casts.
    inf = const_cast<Information*>(content.Record<Information>("Information"));
    settings = const_cast<Settings*>(content.Record<Settings>("Settings"));
    bag = const_cast<Bag*>(content.Record<Bag>("Bag"));
    fighter = {const_cast<PlayerInformation*>(content.Record<PlayerInformation>("Dovren")), "Dovren"};
  }
  ~RoundFlowTest() override { Reset(); }
  // An error logged by the world fails the test even when its own expectations hold.
  void TearDown() override {
    for (const auto& error : world->errors()) ADD_FAILURE() << error;
  }
  // These values are static members of system and outlive a world, so they are cleared before and
  // after each test, and also between matches within one test. The records are not touched: teams,
  // booked points and floors stay as the last match left them.
  static void Reset() {
    system::timestop = 0;
    system::timescale = 1;
    system::stop = results::kRunning;
    system::laoyi = system::raoyi = 0;
  }

  /// Teams of `left` and `right` fighters, round `round`, both at full health; loads "Play".
  void StartMatch(int left, int right, int round = 1) {
    inf->l.assign(left, fighter);
    inf->r.assign(right, fighter);
    inf->time = round;
    // Overwrites any carried health set earlier; a test that needs other values sets the fighters'
    // healtha after this call.
    inf->lh = inf->rh = 34000;
    world->LoadScene("Play");
    // This frame has to come before the freeze is cleared, because the system object sets the
    // freeze when the battle comes up.
    world->Frame();
    system::timestop = 0;  // skip the intro freeze
    world->Frame();
  }
  // Looked up anew on each call, because a reload replaces the scene's objects; do not keep the
  // reference, or one from Left or Right, across a reload. Valid only while "Play" is loaded.
  CreatPlayer& Match() { return *world->FindByName("Match")->Get<CreatPlayer>(); }
  Player& Left() { return *Match().t1p; }
  Player& Right() { return *Match().t2p; }
  // Steps frames of 1/60 s, rounded to the nearest count: 0.1 s gives 6 frames and 2.7 s gives
  // 162. Frames spent in a time stop count as well.
  void Seconds(float s) {
    for (int n = 0; n < static_cast<int>(s * 60 + 0.5f); ++n) world->Frame();
  }
  // Counts direct children only, and needs an object with that tag in the scene.
  std::size_t Under(const char* tag) const { return world->FindWithTag(tag)->ChildCount(); }
  // Compares the start of the name, so a spawned copy with something appended still matches. Only
  // direct children of the two holders are looked at, and both must exist.
  bool Banner(const char* name) const {
    for (const char* parent : {"Other", "Canvas"}) {
      engine::Object* holder = world->FindWithTag(parent);
      for (std::size_t n = 0; n < holder->ChildCount(); ++n)
        if (holder->Child(n)->name.rfind(name, 0) == 0) return true;
    }
    return false;
  }
  // "Match" exists only in the Play scene and "Result" only in Loading, so this pair tells which
  // scene is up.
  bool InPlay() const { return world->FindByName("Match") != nullptr; }
  bool InLoading() const { return world->FindByName("Result") != nullptr; }

  // The declaration order is also the construction order: content takes the registry, and the
  // world takes both plus a pointer to files. Destruction runs the other way, so the world goes
  // first.
  engine::Registry registry;
  engine::Content content;
  testing::MemoryFileStore files;
  std::unique_ptr<engine::World> world;
  // These three point into records owned by content and are filled in by the constructor.
  Information* inf = nullptr;
  Settings* settings = nullptr;
  Bag* bag = nullptr;
  engine::RecordRef<PlayerInformation> fighter;
};

TEST_F(RoundFlowTest, SetUpSpawnsBothSidesAndShowsTheRoundBanner) {
  inf->lh = 20000;
  StartMatch(3, 3, 2);
  EXPECT_FALSE(Left().lra);
  EXPECT_TRUE(Right().lra);
  EXPECT_NEAR(Right().object().WorldPosition().x - Left().object().WorldPosition().x, 4, 0.01f);
  EXPECT_EQ(Match().t1->Child(1)->ChildCount(), 1u) << "feet marker under the root's child 1";
  EXPECT_TRUE(Banner("banner_round_1")) << "the round banner";
  EXPECT_FLOAT_EQ(Match().maxhl, 34000);
}

TEST_F(RoundFlowTest, StartingAndMaximumHealthByMode) {
  // A -1 marks a value that is not in the table: for left the expected health is computed from the
  // record, and for max_left the check is skipped.
  struct Case {
    int mode;
    float tower_floor;
    int trial_floor;
    float left, right, max_left, max_right;
  };
  // Differs from the full 34000, so a mode that carries health over can be told from one that sets
  // its own.
  const float carried = 21000;
  for (const Case& c :
       {Case{modes::kFreeVersus, 0, 0, carried, carried, 34000, 34000},
        Case{modes::kRageArena, 0, 0, carried, carried, 42500, 42500},
        Case{modes::kTower, 50, 0, -1, 56500, -1, 56500}, Case{modes::kTower, 150, 0, -1, 100000, -1, 130000},
        Case{modes::kBoss, 0, 0, carried, carried, 50000, 90000},
        Case{modes::kTrial, 0, 10, 15000, 82000, -1, 82000}}) {
    // Every case starts over, including the stored files, so nothing saved by the previous mode
    // replaces the floors and health set here.
    Reset();
    inf->gamemode = c.mode;
    bag->floor = c.tower_floor;
    settings->floor = c.trial_floor;
    settings->now = 15000;
    files.files.clear();
    // StartMatch is not used, because it would put both carried healths back to 34000.
    inf->l.assign(2, fighter);
    inf->r.assign(2, fighter);
    inf->time = 1;
    inf->lh = inf->rh = carried;
    world->LoadScene("Play");
    world->Frame();
    // The tower scales the record's health by 34000 per 1000, and the next check caps the result
    // at the left maximum.
    const float tower_left = static_cast<float>(inf->生命()) * 34000 / 1000;
    EXPECT_FLOAT_EQ(Left().healtha, c.left < 0 ? std::min(tower_left, Match().maxhl) : c.left) << c.mode;
    EXPECT_FLOAT_EQ(Right().healtha, c.right) << c.mode;
    if (c.max_left > 0) {
      EXPECT_FLOAT_EQ(Match().maxhl, c.max_left) << c.mode;
    }
    EXPECT_FLOAT_EQ(Match().maxhr, c.max_right) << c.mode;
    if (c.mode == modes::kTrial) {
      EXPECT_FLOAT_EQ(inf->radd, 1.3f);
    }
  }
  Reset();
  inf->gamemode = modes::kSkillArena;
  StartMatch(1, 1);
  // Half of the 4 and 6 written in the fighter template; one cooldown is checked on each side.
  EXPECT_FLOAT_EQ(Left().ucd, 2);
  EXPECT_FLOAT_EQ(Right().icd, 3);
  EXPECT_FLOAT_EQ(Right().tishengcd, 7.5f);
}

TEST_F(RoundFlowTest, OwnedTrialCardsBringTheirEffectsOntoTheLeftFighterOnlyInTheTrial) {
  auto* card = const_cast<卡牌*>(content.Record<卡牌>("Card"));
  card->effect = engine::Asset<engine::Template>(content.FindTemplate("Twinkle"), "Twinkle");
  settings->card = {1};
  // Each comparison adds 0 or 1, so this counts the direct children whose name starts with
  // "Twinkle".
  const auto effects = [this](Player& p) {
    int count = 0;
    for (std::size_t n = 0; n < p.object().ChildCount(); ++n)
      count += p.object().Child(n)->name.rfind("Twinkle", 0) == 0;
    return count;
  };
  // The same card is owned in both modes, so a difference in the count can only come from the
  // mode.
  for (int mode : {modes::kTrial, modes::kFreeVersus}) {
    Reset();
    inf->gamemode = mode;
    StartMatch(1, 1);
    EXPECT_EQ(effects(Left()), mode == modes::kTrial ? 1 : 0) << mode;
    EXPECT_EQ(effects(Right()), 0) << mode;
  }
}

TEST_F(RoundFlowTest, KoShowsBannersAndReloadsTheNextRound) {
  StartMatch(3, 3);
  Left().healtha = 25000;
  Right().healtha = 0;
  Seconds(0.1f);
  EXPECT_EQ(system::stop, results::kLeftWins);
  // The loser leaves the team as soon as the result is set, 3 down to 2, before any banner shows.
  EXPECT_EQ(inf->r.size(), 2u);
  // 25000 + 2000 = 27000, well under the maximum; the capped case has its own test.
  EXPECT_FLOAT_EQ(inf->lh, 27000) << "the survivor gains 2000";
  EXPECT_FLOAT_EQ(inf->rh, 34000) << "the next fighter starts full";
  // The right team still has fighters, so no match result is set and the round will be reloaded.
  EXPECT_EQ(inf->loading, 0);
  Seconds(1.0f);
  EXPECT_TRUE(Banner("ko"));
  Seconds(2.0f);
  EXPECT_TRUE(Banner("wi"));
  // Brackets the reload: 5.8 s after the knock-out the old round still stands, and by 6.8 s the
  // next one is running.
  Seconds(2.7f);
  EXPECT_TRUE(InPlay());
  EXPECT_EQ(inf->time, 1);
  Seconds(1.0f);
  EXPECT_EQ(inf->time, 2);
  EXPECT_EQ(Match().a, 0) << "a new round";
  // The health booked at the knock-out is what the survivor starts the new round with.
  EXPECT_FLOAT_EQ(Left().healtha, 27000);
}

TEST_F(RoundFlowTest, HealthCarriedIsCappedAtTheMaximum) {
  // 33000 + 2000 would be 35000 and is cut to 34000, while 30000 + 2000 = 32000 passes unchanged.
  // The right fighter survives here, which covers the side the previous test leaves out.
  for (auto [health, carried] : {std::pair{33000.0f, 34000.0f}, std::pair{30000.0f, 32000.0f}}) {
    Reset();
    StartMatch(2, 2);
    Right().healtha = health;
    Left().healtha = 0;
    Seconds(0.1f);
    EXPECT_EQ(system::stop, results::kRightWins);
    EXPECT_FLOAT_EQ(inf->rh, carried) << health;
  }
}

TEST_F(RoundFlowTest, LastKoEndsTheMatchAndLoadsTheResult) {
  // With one fighter a side, a single knock-out empties a team and ends the match.
  StartMatch(1, 1);
  Right().healtha = 0;
  Seconds(0.1f);
  EXPECT_EQ(inf->loading, loading::kLeftWon);
  // The result scene follows sooner than a new round would: still in Play after 3.9 s, in Loading
  // by 4.9 s.
  Seconds(3.8f);
  EXPECT_TRUE(InPlay());
  Seconds(1.0f);
  EXPECT_TRUE(InLoading());
}

TEST_F(RoundFlowTest, DrawsWithAndWithoutTimeLeft) {
  StartMatch(2, 2);
  Left().healtha = Right().healtha = 0;
  Seconds(1.5f);
  EXPECT_EQ(system::stop, results::kDraw);
  // A draw costs both teams a fighter, 2 down to 1 each.
  EXPECT_EQ(inf->l.size(), 1u);
  EXPECT_EQ(inf->r.size(), 1u);
  EXPECT_EQ(Under("Other"), 0u) << "a double KO with time left shows no banner";

  // StartMatch leaves the result code and the points alone, so a second match in the same test
  // needs this first.
  Reset();
  StartMatch(2, 2);
  Left().healtha = Right().healtha = 20000;
  // 0.01 s is less than one frame of 1/60 s, so the timer runs out on the next frame. Equal health
  // above zero then makes it a draw by time.
  world->FindByName("System")->Get<system>()->tim = 0.01f;
  Seconds(1.2f);
  EXPECT_EQ(system::stop, results::kDraw);
  EXPECT_TRUE(Banner("ov"));
  Seconds(3.1f);
  EXPECT_TRUE(Banner("dr"));
}

TEST_F(RoundFlowTest, TimeOverWinnerAndPointsWithTheUltimateFinish) {
  StartMatch(2, 2);
  Left().healtha = 30000;
  Right().healtha = 10000;
  // The points held at the end of the round are booked into lay and ray, from which the next round
  // takes them.
  system::laoyi = 2;
  system::raoyi = 1;
  world->FindByName("System")->Get<system>()->tim = 0.01f;
  Seconds(1.2f);
  EXPECT_EQ(system::stop, results::kLeftWins);
  EXPECT_TRUE(Banner("ov"));
  EXPECT_EQ(inf->lay, 2);
  EXPECT_EQ(inf->ray, 1);

  // Clears the static points but not the record, so inf->ray is still 1 when the second match
  // starts. The finish adds one, giving 2.
  Reset();
  StartMatch(2, 2);
  // The animator needs the frames that follow to go from Idle to Super; the left fighter may fall
  // only after that, or the winner would not yet be in the ultimate.
  Right().Get<engine::Animator>()->SetInteger("Attack", 7);
  Seconds(0.1f);
  Left().healtha = 0;
  Seconds(0.3f);
  EXPECT_EQ(system::stop, results::kRightWins);
  EXPECT_EQ(inf->ray, 2) << "the point carried from the round before, and one more for the ultimate finish";
  EXPECT_EQ(Under("Aoyi"), 1u) << "the cut-in";
  EXPECT_GT(system::timestop, 2.5f) << "its freeze";
}

TEST_F(RoundFlowTest, TowerAndTrialResultCodes) {
  // trial_floor is the floor being fought, before a win advances it.
  struct Case {
    int mode, trial_floor;
    bool left_wins;
    int code;
  };
  // Won trial floors 21, 8, 3 and 1 each give a different code, while a lost trial gives the same
  // code whatever the floor, as does a lost tower.
  for (const Case& c :
       {Case{modes::kTower, 0, false, loading::kLostTowerOrTrial},
        Case{modes::kTower, 0, true, loading::kTowerOrLastTrialWon},
        Case{modes::kTrial, 21, true, loading::kTowerOrLastTrialWon}, Case{modes::kTrial, 8, true, 5},
        Case{modes::kTrial, 3, true, 4}, Case{modes::kTrial, 1, true, 6},
        Case{modes::kTrial, 5, false, loading::kLostTowerOrTrial},
        Case{modes::kFreeVersus, 0, false, loading::kLeftLost}}) {
    Reset();
    inf->gamemode = c.mode;
    bag->floor = 10;
    settings->floor = c.trial_floor;
    settings->now = 1000000;  // the trial health starts at its maximum
    settings->plnum = 3;
    settings->card = {0, 1};
    files.files.clear();  // the run as set here, not as the last match saved it
    // Coins add up over the cases, since the record is shared, so the reward is checked as a
    // difference: 2, 3 or 4.
    const int coins = settings->coin;
    StartMatch(1, 1);
    (c.left_wins ? Right() : Left()).healtha = 0;
    Seconds(0.1f);
    EXPECT_EQ(inf->loading, c.code) << c.mode << " floor " << c.trial_floor;
    // The run is dropped only here: plnum goes from 3 to 0 and the two cards are removed. Every
    // other case must leave both as they were.
    const bool trial_lost = c.mode == modes::kTrial && !c.left_wins;
    EXPECT_EQ(settings->plnum, trial_lost ? 0 : 3) << "only a lost trial drops its fighter";
    EXPECT_EQ(settings->card.empty(), trial_lost);
    if (c.mode == modes::kTrial && c.left_wins) {
      // A win moves on by one floor, even from the last one: 21 becomes 22.
      EXPECT_EQ(settings->floor, c.trial_floor + 1);
      EXPECT_GE(settings->coin - coins, 2);
      EXPECT_LT(settings->coin - coins, 5);
    }
    if (c.mode == modes::kTower) {
      // isf is written for a tower win and a tower loss alike, so a value left by the previous
      // case does not survive.
      EXPECT_EQ(bag->isf, c.left_wins);
    }
  }
}

TEST_F(RoundFlowTest, TrainingNeverSetsAResult) {
  inf->istrain = true;
  StartMatch(1, 1);
  EXPECT_FALSE(Banner("banner_round_1"));
  // Called before the cooldowns are set, so finding them at 0 half a second later shows that the
  // effect goes on in later frames and is not a single reset. It also keeps the left points at the
  // full 4.
  Match().无限火力();
  Left().cdu = Right().cdi = 5;
  // Zero health would end a normal round at once; here the round goes on and the health can be
  // refilled below.
  Left().healtha = 0;
  Seconds(0.5f);
  EXPECT_EQ(system::stop, results::kRunning);
  EXPECT_EQ(inf->loading, 0);
  EXPECT_FLOAT_EQ(Left().cdu, 0);
  EXPECT_FLOAT_EQ(Right().cdi, 0);
  EXPECT_EQ(system::laoyi, 4);
  Match().恢复血量();
  EXPECT_FLOAT_EQ(Left().healtha, 34000);
}

}  // namespace
}  // namespace game
