/*
 * Checks the arithmetic behind Information's figures in two halves. The lobby ratings start from
 * base values and grow with the stars of fighters, scrolls and summons and with the talents in the
 * bag; the trial figures start from the row chosen by plnum and add the bonuses of the owned
 * cards. In both, a test first fills Records and then reads the results through inf, which
 * reflects the records as they stand at the call.
 */
#include "state/information.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "state/records_fixture.h"

namespace game {
namespace {

using testing::Records;

// ------------------------------------------------------------------------------------------ lobby ratings

struct RatingCase {
  const char* name;
  std::vector<std::pair<int, int>> fighters;  // grade, star
  std::vector<int> scrolls;                   // stars
  std::vector<int> summons;                   // stars
  int talents[4];                             // attack, health, crit, crit damage
  int attack, health, crit, crit_damage;
};

// GoogleTest picks this up to print a failing case by name instead of as raw bytes.
void PrintTo(const RatingCase& c, std::ostream* out) { *out << c.name; }

class Ratings : public ::testing::TestWithParam<RatingCase> {};

TEST_P(Ratings, SumStarsByGradeAndTalents) {
  const RatingCase& c = GetParam();
  Records records;
  for (auto [grade, star] : c.fighters) records.AddFighter(grade, star);
  for (int star : c.scrolls) records.AddScroll(star);
  for (int star : c.summons) records.AddSummon(star);
  records.bag.攻击 = c.talents[0];
  records.bag.生命 = c.talents[1];
  records.bag.暴击 = c.talents[2];
  records.bag.暴击1 = c.talents[3];
  const Information& inf = records.inf;
  EXPECT_EQ(inf.攻击(), c.attack);
  EXPECT_EQ(inf.生命(), c.health);
  EXPECT_EQ(inf.暴击(), c.crit);
  EXPECT_EQ(inf.暴击1(), c.crit_damage);
}

// The base is 140 attack, 800 health, 10 crit and 120 crit damage. In that order a star adds 5,
// 30, 1, 3 at grade 1; 6, 35, 1, 4 at grade 2; 7, 35, 1, 5 at grade 3; 2, 20, 1, 0 on a scroll;
// and 3, 25, 1, 0 on a summon. One talent point adds 2, 9, 1 or 1 to its own figure.
INSTANTIATE_TEST_SUITE_P(
    Information, Ratings,
    ::testing::Values(
        RatingCase{"nothing", {}, {}, {}, {0, 0, 0, 0}, 140, 800, 10, 120},
        RatingCase{"all_at_star_0", {{1, 0}, {2, 0}, {3, 0}}, {0, 0}, {0}, {0, 0, 0, 0}, 140, 800, 10, 120},
        RatingCase{"grade_3_at_5", {{3, 5}}, {}, {}, {0, 0, 0, 0}, 175, 975, 15, 145},
        RatingCase{"grade_2_at_5", {{2, 5}}, {}, {}, {0, 0, 0, 0}, 170, 975, 15, 140},
        RatingCase{"grade_1_at_5", {{1, 5}}, {}, {}, {0, 0, 0, 0}, 165, 950, 15, 135},
        // Any grade other than 1 and 2 weighs as grade 3.
        RatingCase{"grade_0_at_2", {{0, 2}}, {}, {}, {0, 0, 0, 0}, 154, 870, 12, 130},
        RatingCase{"scroll_at_5", {}, {5}, {}, {0, 0, 0, 0}, 150, 900, 15, 120},
        RatingCase{"summon_at_5", {}, {}, {5}, {0, 0, 0, 0}, 155, 925, 15, 120},
        RatingCase{"talents", {}, {}, {}, {3, 4, 5, 6}, 146, 836, 15, 126},
        RatingCase{
            "mixed",
            {{1, 1}, {2, 3}, {3, 4}},
            {2, 1},
            {3},
            {1, 2, 3, 4},
            // 140+2 + 5+18+28 + 6 + 9 ; 800+18 + 30+105+140 + 60 + 75 ; 10+3 + 8 + 3 + 3 ; 120+4 + 3+12+20
            208,
            1228,
            27,
            159}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Information, RatingsCountStarsOfEntriesThatAreNotOwned) {
  Records records;
  // Five stars at grade 3 give 140 + 5 * 7 = 175 although isget is false.
  records.AddFighter(3, 5).data.isget = false;
  EXPECT_EQ(records.inf.攻击(), 175);
  EXPECT_EQ(records.inf.默认攻击(), 200);
  EXPECT_EQ(records.inf.默认生命(), 1000);
}

// ------------------------------------------------------------------------------------------ trial figures

/// A trial fighter and 110 cards: ids 0 to 5 carry bonuses, 87 and 108 are the special cards.
class TrialFigures : public ::testing::Test {
 protected:
  TrialFigures() {
    // Row 0 is all zeros, so reading it instead of row 1, which plnum selects, would show in the
    // figures.
    records.AddRow(0, 0, 0, 0);
    records.AddRow(150, 1000, 20, 50);
    records.settings.plnum = 1;
    // Ids are positions in the card list: 110 cards make 87 and 108 exist and leave 110 as the
    // first id outside.
    for (int id = 0; id < 110; ++id) {
      const char* name = id == 3   ? cards::kFunnyAttack
                         : id == 4 ? cards::kFunnyScroll
                         : id == 5 ? cards::kFunnyUltimate
                                   : "plain";
      records.AddCard(name);
    }
    卡牌& strong = records.cards[0];
    strong.攻击 = 10;
    strong.生命 = 500;
    strong.暴击 = 5;
    strong.暴击伤害 = 30;
    strong.奥义 = 7;
    strong.秘卷 = 8;
    strong.冷却1 = -10;
    strong.冷却2 = -20;
    strong.冷却3 = -30;
    // Its penalties exceed the row's 20 crit, 1000 health and 50 crit damage, so that clamping, or
    // its absence, shows.
    卡牌& unlucky = records.cards[1];
    unlucky.暴击 = -30;
    unlucky.生命 = -2000;
    unlucky.暴击伤害 = -100;
    records.cards[3].攻击 = 4;
    records.cards[4].秘卷 = 6;
    records.cards[5].奥义 = 9;
    records.cards[87].暴击 = 2;
    records.cards[87].攻击 = 1;
  }
  void Own(std::vector<int> ids) { records.settings.card = std::move(ids); }
  Records records;
  const Information& inf = records.inf;
};

TEST_F(TrialFigures, WithoutCardsTheFiguresAreTheRowsAndPercentagesAre100) {
  EXPECT_EQ(inf.攻1(), 150.0f);
  EXPECT_EQ(inf.生1(), 1000.0f);
  EXPECT_EQ(inf.暴1(), 20.0f);
  EXPECT_EQ(inf.伤1(), 150.0f);
  for (float percent : {inf.秘1(), inf.奥1(), inf.冷1(), inf.冷2(), inf.冷3()}) EXPECT_EQ(percent, 100.0f);
}

TEST_F(TrialFigures, EveryOwnedCardAddsItsBonusesAndACardTakenTwiceCountsTwice) {
  // Two copies double the bonus: attack 150 + 2 * 10 = 170, crit damage 100 + 50 + 2 * 30 = 210,
  // first cooldown 100 - 2 * 10 = 80.
  Own({0, 0});
  EXPECT_EQ(inf.攻1(), 170.0f);
  EXPECT_EQ(inf.生1(), 2000.0f);
  EXPECT_EQ(inf.暴1(), 30.0f);
  EXPECT_EQ(inf.伤1(), 210.0f);
  EXPECT_EQ(inf.秘1(), 116.0f);
  EXPECT_EQ(inf.奥1(), 114.0f);
  EXPECT_EQ(inf.冷1(), 80.0f);
  EXPECT_EQ(inf.冷2(), 60.0f);
  EXPECT_EQ(inf.冷3(), 40.0f);
}

TEST_F(TrialFigures, CritStopsAtZeroButHealthIsNotClamped) {
  Own({1});
  EXPECT_EQ(inf.暴1(), 0.0f);  // 20 - 30
  EXPECT_EQ(inf.生1(), -1000.0f);
  EXPECT_EQ(inf.伤1(), 100.0f);  // max(0, 50 - 100) + 100
}

TEST_F(TrialFigures, Card87TakesTheCritAwayAndPutsTheCardsCritIntoAttack) {
  Own({0, 87});
  EXPECT_EQ(inf.暴1(), 0.0f);
  // The cards' crit of 5 and 2 moves into attack, but the row's own 20 is lost: the sum is 168.
  EXPECT_EQ(inf.攻1(), 150.0f + 10 + 5 + 1 + 2);
  EXPECT_EQ(inf.伤1(), 180.0f);  // crit damage stays
}

TEST_F(TrialFigures, Card108MakesEachFunnyCardWorth1000InItsOwnFigure) {
  Own({4, 0});
  EXPECT_EQ(inf.秘1(), 100.0f + 6 + 8);  // without 108 the card gives its own bonus
  Own({4, 0, 108});
  // The 1000 replaces the card's own 6, while the other card's 8 still counts.
  EXPECT_EQ(inf.秘1(), 100.0f + 1000 + 8);
  Own({108, 3, 5});
  EXPECT_EQ(inf.攻1(), 150.0f + 1000);
  EXPECT_EQ(inf.奥1(), 100.0f + 1000);
  EXPECT_EQ(inf.秘1(), 100.0f);  // 滑稽·一 and 滑稽·三 count only in their own figures
}

TEST_F(TrialFigures, AnIndexOutsideTheListsThrowsInsteadOfReadingMemory) {
  Own({110});
  EXPECT_THROW((void)inf.生1(), std::out_of_range);
  Own({});
  // The fixture adds rows 0 and 1, so 2 is the first index outside.
  records.settings.plnum = 2;
  EXPECT_THROW((void)inf.攻1(), std::out_of_range);
}

}  // namespace
}  // namespace game
