/*
 * Plays the selection screen's rules without a scene, from the first pick to the line-ups handed
 * to the battle. The fixture wires a ChooseSystem to records it owns; Mode sets the match flags
 * and starts the screen, Pick chooses for the side whose turn it is, and Confirm moves on. Confirm
 * returns Stay both when picks are missing and when the turn passes to the right side, so `num` is
 * needed to tell the two apart. Results are read from the shared Information record. Picks outlast
 * Mode, so a test that runs several cases calls Clear before each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>

#include "modes/choose_system.h"
#include "state/records_fixture.h"

namespace game {
namespace {

template <class T>
engine::RecordRef<T> Ref(T& record, const std::string& name) {
  // The reference only points at the record, so the record must stay at the same address for as
  // long as the screen uses it.
  return engine::RecordRef<T>(&record, name);
}

/// A catalogue of four fighters, three scrolls and three summons, the screen's own entries and a computer
/// roster of two teams, wired to a selection screen that is not on a scene.
class ChooseTest : public ::testing::Test {
 protected:
  ChooseTest() {
    for (int i = 0; i < 4; ++i) rec.AddFighter(1, 0);
    for (int i = 0; i < 3; ++i) rec.AddScroll(0), rec.AddSummon(0);
    rec.bag.floor = 1;
    // An easily recognised number: the boss case expects to find it again as the right side's
    // health.
    rec.bag.bhealth = 123456;
    cs.inf = Ref(rec.inf, "Information");
    cs.bag = Ref(rec.bag, "Bag");
    cs.settings = Ref(rec.settings, "Settings");
    cs.None1 = Ref(no_scroll, "None");
    cs.None = Ref(no_summon, "NoSummon");
    cs.Null = Ref(empty, "Null");
    cs.Boss = Ref(boss, "Boss");
    cs.暴怒 = Ref(rage, "暴怒");
    cs.活 = Ref(life, "活");
    cs.查克拉 = Ref(chakra, "查克拉");
    // Fighter, scroll and summon with the same index belong together. Entries 0 to 2 form the
    // first team and 3 to 5 the second, which the hand-off test relies on.
    for (int i = 0; i < 6; ++i) {
      cs.m6r.push_back(Ref(roster.emplace_back(), "cpu" + std::to_string(i)));
      cs.m6m.push_back(Ref(roster_scrolls.emplace_back(), "cpu_scroll" + std::to_string(i)));
      cs.m6t.push_back(Ref(roster_summons.emplace_back(), "cpu_summon" + std::to_string(i)));
    }
  }

  /// Forgets every pick, as a screen that starts anew.
  void Clear() {
    cs.l.clear(), cs.r.clear(), cs.l1.clear(), cs.r1.clear(), cs.l2.clear(), cs.r2.clear();
    cs.la.clear(), cs.ra.clear(), cs.l1a.clear(), cs.r1a.clear(), cs.l2a.clear(), cs.r2a.clear();
    // With 0 the left side picks next. Clearing the lists alone would send the next picks to
    // whichever side was active last.
    cs.num = 0;
  }
  void Mode(int gamemode, bool single, bool train = false, bool ai = false, bool special = false) {
    rec.inf.gamemode = gamemode;
    // Training is not counted as single play here, even when the case picks a single fighter. All
    // flags are set before Start, which may change them: free versus switches the computer off.
    rec.inf.isalone = single && !train;
    rec.inf.istrain = train;
    rec.inf.isai = ai;
    rec.inf.ischaofan = special;
    cs.Start();
  }
  /// Picks fighters, scrolls and summons by catalogue index for the side picking now.
  void Pick(std::initializer_list<int> fighters, std::initializer_list<int> scrolls = {},
            std::initializer_list<int> summons = {}) {
    // The index and the record it stands for are passed together, both taken from `i`, so they
    // cannot disagree.
    for (int i : fighters) cs.PickFighter(i, rec.inf.pl[static_cast<std::size_t>(i)]);
    for (int i : scrolls) cs.PickScroll(i, rec.inf.mj[static_cast<std::size_t>(i)]);
    for (int i : summons) cs.PickSummon(i, rec.inf.tl[static_cast<std::size_t>(i)]);
  }
  const PlayerInformation* Fighter(int i) { return rec.inf.pl[static_cast<std::size_t>(i)].TryGet(); }

  testing::Records rec;
  ChooseSystem cs;
  MijuanInformation no_scroll, rage, life, chakra;
  TonglingInformation no_summon;
  PlayerInformation empty, boss;
  // A deque keeps its elements in place when more are added at the end. In a vector, growth could
  // move them and leave the references made earlier dangling.
  std::deque<PlayerInformation> roster;
  std::deque<MijuanInformation> roster_scrolls;
  std::deque<TonglingInformation> roster_summons;
  // The fixed seed makes the computer's choice from the roster the same on every run.
  engine::Random random{7};
};

TEST_F(ChooseTest, SinglePlayReplacesThePick) {
  Mode(0, true);
  // Each later pick takes the place of the one before: fighters 0 then 2 leave 2, and scrolls 1
  // then 0 leave 0.
  Pick({0, 2}, {1, 0});
  ASSERT_EQ(cs.l.size(), 1u);
  EXPECT_EQ(cs.l[0].TryGet(), Fighter(2));
  EXPECT_EQ(cs.la, std::vector<int>{2});
  EXPECT_EQ(cs.l1a, std::vector<int>{0});
}

TEST_F(ChooseTest, TeamPlayTogglesPicksAndTakesThree) {
  Mode(0, false);
  Pick({0, 1, 2});
  // Order gives the place in the pick list counted from 1, and 0 for a fighter who is not in it.
  // In {0, 1, 2} fighter 2 is third; once 1 is taken out he is second and 1 gives 0.
  EXPECT_EQ(ChooseSystem::Order(cs.la, 2), 3);
  Pick({3});  // a fourth is ignored
  EXPECT_EQ(cs.la, (std::vector<int>{0, 1, 2}));
  Pick({1});  // picking one again takes it out, and the later picks move up
  EXPECT_EQ(cs.la, (std::vector<int>{0, 2}));
  EXPECT_EQ(ChooseSystem::Order(cs.la, 2), 2);
  EXPECT_EQ(ChooseSystem::Order(cs.la, 1), 0);
  Pick({1});  // one fighter may be in a team only once
  Pick({1});
  EXPECT_EQ(cs.la, (std::vector<int>{0, 2}));
}

TEST_F(ChooseTest, StillMissingFollowsTheSidePickingAndTheMode) {
  struct Case {
    const char* what;
    int gamemode;
    bool single, ai;
    ChooseSystem::Missing before;  // with one fighter picked
  };
  // The expected numbers are what is still open after one fighter. A full team takes three of
  // each, so one fighter leaves 2, 3 and 3; a mode that needs no scrolls or summons shows 0 for
  // them from the start.
  const Case cases[] = {
      {"single", 0, true, false, {0, 1, 1}},
      {"team", 0, false, false, {2, 3, 3}},
      {"tower needs only the fighter", 7, true, false, {0, 0, 0}},
      {"boss", 8, true, false, {0, 1, 1}},
      {"computer team needs only fighters", 6, false, true, {2, 0, 0}},
      {"free versus against the computer picks both sides", 0, false, true, {2, 3, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    Mode(c.gamemode, c.single, false, c.ai);
    // Start switches the computer off in free versus, so the flag given to Mode is lost there and
    // has to be toggled on afterwards.
    if (c.ai && c.gamemode == 0) cs.Ai();
    Pick({0});
    const auto m = cs.StillMissing();
    EXPECT_EQ(m.fighters, c.before.fighters);
    EXPECT_EQ(m.scrolls, c.before.scrolls);
    EXPECT_EQ(m.summons, c.before.summons);
  }
}

TEST_F(ChooseTest, IncompletePicksDoNotConfirm) {
  Mode(0, true);
  Pick({0}, {0});
  EXPECT_EQ(cs.Confirm(random), ChooseSystem::Leave::Stay);
  EXPECT_EQ(cs.num, 0);
  Pick({}, {}, {0});
  // The same answer as above but for another reason: the left side is complete now and the turn
  // passes on, which only `num` shows.
  EXPECT_EQ(cs.Confirm(random), ChooseSystem::Leave::Stay);
  EXPECT_EQ(cs.num, 1);  // the right side picks now, into its own lists
  Pick({3});
  EXPECT_EQ(cs.l[0].TryGet(), Fighter(0));
  EXPECT_EQ(cs.r[0].TryGet(), Fighter(3));
  EXPECT_EQ(cs.Confirm(random), ChooseSystem::Leave::Stay);
  // Nothing reaches the Information record until both sides are complete, not even the left side's
  // finished picks.
  EXPECT_TRUE(rec.inf.l.empty());
}

TEST_F(ChooseTest, AGridThatOffersNothingNeedsNoPick) {
  Mode(0, true);
  // Scrolls and summons are filled with the "nothing" entries, so only a fighter is missing. One
  // call covers both sides: the right one also confirms with a fighter alone.
  cs.FillEmpty(true, true);
  EXPECT_FALSE(cs.StillMissing().none());
  Pick({1});
  EXPECT_TRUE(cs.StillMissing().none());
  EXPECT_EQ(cs.Confirm(random), ChooseSystem::Leave::Stay);
  Pick({2});
  EXPECT_EQ(cs.Confirm(random), ChooseSystem::Leave::Versus);
  EXPECT_EQ(rec.inf.lm[0].name(), "None");
  EXPECT_EQ(rec.inf.rt[0].TryGet(), &no_summon);
}

// The hand-off of every way through the screen: the modes, their health, factors and line-ups.
TEST_F(ChooseTest, HandOffPerMode) {
  struct Case {
    const char* what;
    int gamemode;
    bool single, train, ai, special;
    float floor;
    ChooseSystem::Leave leave;
    int num;
    float lh, rh, radd;
    const char* right;  // "picked", "boss" or "roster"
  };
  using L = ChooseSystem::Leave;
  // The ordinary health is 34000 and the weekend special raises it by a quarter, to 42500. The
  // boss fight gives the left side 50000 and takes the right side's from the bag.
  const Case cases[] = {
      {"free versus, single", 0, true, false, false, false, 1, L::Versus, 2, 34000, 34000, -1, "picked"},
      {"training goes straight to the battle", 0, true, true, false, false, 1, L::Play, 2, 34000, 34000, -1,
       "picked"},
      {"weekend special", 0, true, false, false, true, 1, L::Versus, 2, 42500, 42500, -1, "picked"},
      {"classic, single", 6, true, false, false, false, 1, L::Versus, 2, 34000, 34000, -1, "picked"},
      {"tower", 7, true, false, false, false, 1, L::Versus, 3, 34000, 34000, 1.126f, "roster"},
      {"tower's last floor", 7, true, false, false, false, 150, L::Versus, 3, 34000, 34000, 5.0f, "boss"},
      {"boss", 8, true, false, false, false, 1, L::Versus, 2, 50000, 123456, 4, "boss"},
      {"free versus, teams", 0, false, false, false, false, 1, L::Versus, 2, 34000, 34000, -1, "picked"},
      {"free versus, teams against the computer", 0, false, false, true, false, 1, L::Versus, 2, 34000, 34000,
       -1, "picked"},
      {"classic, computer team", 6, false, false, true, false, 1, L::Versus, 3, 34000, 34000, -1, "roster"},
      {"weekend special, computer team", 0, false, false, true, true, 1, L::Versus, 3, 42500, 42500, -1,
       "roster"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A value that no mode sets, so -1 in the table means that the mode leaves this factor
    // untouched.
    rec.inf.radd = -1;
    // Leftovers of an earlier match, all different from what the hand-off must leave. A field that
    // was not reset would keep its old value and fail below.
    rec.inf.loading = 5, rec.inf.lay = 0, rec.inf.time = 4, rec.inf.l毅力 = true;
    rec.bag.floor = c.floor;
    Clear();
    Mode(c.gamemode, c.single, c.train, c.ai, c.special);
    if (c.ai && c.gamemode == 0 && !c.special) cs.Ai();  // toggled on by hand: still two-sided
    if (c.single) {
      Pick({0}, {1}, {2});
    } else {
      // The summons are picked in reverse, so the first summon handed over must be number 2. This
      // shows that the order of picking is kept and not the order of the catalogue.
      Pick({0, 1, 2}, {0, 1, 2}, {2, 1, 0});
    }
    ChooseSystem::Leave leave = cs.Confirm(random);
    // Modes with two picking sides answer Stay after the left one and need a second round. Where
    // the computer supplies the right side, the first confirmation already leaves.
    if (leave == L::Stay) {
      EXPECT_EQ(cs.num, 1);
      if (c.single) {
        Pick({3}, {0}, {0});
      } else {
        Pick({3, 2, 1}, {2, 1, 0}, {0, 1, 2});
      }
      leave = cs.Confirm(random);
    }
    EXPECT_EQ(leave, c.leave);
    EXPECT_EQ(cs.num, c.num);
    const Information& in = rec.inf;
    EXPECT_EQ(in.lh, c.lh);
    EXPECT_EQ(in.rh, c.rh);
    EXPECT_NEAR(in.radd, c.radd, 1e-4f);
    if (c.gamemode == 7 || c.gamemode == 8) {
      EXPECT_FLOAT_EQ(in.ladd, 140.0f / 200.0f);  // the attack rating over its default
    }
    EXPECT_EQ(in.loading, 0);
    EXPECT_EQ(in.lay, 2);
    EXPECT_EQ(in.ray, 2);
    EXPECT_EQ(in.time, 1);
    EXPECT_FALSE(in.l毅力);
    // Every side's line-up for the versus screen holds three, the battle's team one or three.
    const std::size_t team = c.single ? 1 : 3;
    ASSERT_EQ(in.l.size(), team);
    ASSERT_EQ(in.r.size(), team);
    for (const auto* list : {&in.lrz, &in.rrz}) ASSERT_EQ(list->size(), 3u);
    ASSERT_EQ(in.lm.size(), 3u);
    ASSERT_EQ(in.rm.size(), 3u);
    ASSERT_EQ(in.lt.size(), 3u);
    ASSERT_EQ(in.rt.size(), 3u);
    EXPECT_EQ(in.l[0].TryGet(), Fighter(0));
    if (c.single) {
      // In single play the places after the first are padded with the empty fighter, scroll and
      // summon, so that each list still holds three.
      EXPECT_EQ(in.lrz[1].TryGet(), &empty);
      EXPECT_EQ(in.lm[2].TryGet(), &no_scroll);
      EXPECT_EQ(in.rt[1].TryGet(), &no_summon);
    } else {
      EXPECT_EQ(in.l[2].TryGet(), Fighter(2));
      EXPECT_EQ(in.lt[0].TryGet(), rec.inf.tl[2].TryGet());
    }
    const std::string right = c.right;
    if (right == "picked") {
      EXPECT_EQ(in.r[0].TryGet(), Fighter(3));
      EXPECT_EQ(in.rrz[0].TryGet(), Fighter(3));
    } else if (right == "boss") {
      EXPECT_EQ(in.r[0].TryGet(), &boss);
      EXPECT_EQ(in.rm[0].TryGet(), &no_scroll);
      EXPECT_EQ(in.rt[0].TryGet(), &no_summon);
    } else {
      // From the roster, each with its own scroll and summon; a team is one group of three in any order.
      std::vector<std::size_t> at;
      // Finds each opponent's place in the roster, then checks that the scroll and summon at that
      // same place came along.
      for (std::size_t i = 0; i < team; ++i) {
        auto found = std::find(cs.m6r.begin(), cs.m6r.end(), in.r[i]);
        ASSERT_NE(found, cs.m6r.end());
        const auto k = static_cast<std::size_t>(found - cs.m6r.begin());
        EXPECT_EQ(in.rm[i], cs.m6m[k]);
        EXPECT_EQ(in.rt[i], cs.m6t[k]);
        at.push_back(k);
      }
      if (!c.single) {
        // Sorting removes the order of the draw. For example 4, 3, 5 becomes 3, 4, 5, whose first
        // number is divisible by 3, while 2, 3, 4 would mix two teams and fail.
        std::sort(at.begin(), at.end());
        EXPECT_EQ(at[0] % 3, 0u);
        EXPECT_EQ(at[1], at[0] + 1);
        EXPECT_EQ(at[2], at[0] + 2);
      }
    }
    // A handed-over screen confirms nothing more.
    EXPECT_EQ(cs.Confirm(random), L::Stay);
  }
}

TEST_F(ChooseTest, WeekdayArenasNeedOnlyTheFighters) {
  for (int arena : {1, 2, 4}) {
    SCOPED_TRACE(arena);
    Clear();
    Mode(arena, false, false, true);
    // Each of these arenas gives both sides one scroll of its own and no summon. That is why three
    // fighters complete the picks and a single confirmation is enough against the computer's team.
    const MijuanInformation* fixed = arena == 1 ? &rage : arena == 2 ? &life : &chakra;
    Pick({0, 1, 2});
    EXPECT_TRUE(cs.StillMissing().none());
    ASSERT_EQ(cs.Confirm(random), ChooseSystem::Leave::Versus);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(rec.inf.lm[i].TryGet(), fixed);
      EXPECT_EQ(rec.inf.rm[i].TryGet(), fixed);
      EXPECT_EQ(rec.inf.rt[i].TryGet(), &no_summon);
    }
    EXPECT_EQ(rec.inf.lh, arena == 1 ? 42500 : 34000);
  }
}

TEST_F(ChooseTest, FreeVersusStartsWithoutTheComputer) {
  rec.inf.isai = true;
  // The computer flag is passed as true, so the false read afterwards can only come from Start.
  Mode(0, false, false, true);
  EXPECT_FALSE(rec.inf.isai);
  cs.Ai();
  EXPECT_TRUE(rec.inf.isai);
}

}  // namespace
}  // namespace game
