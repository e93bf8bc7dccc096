/*
 * Checks the daily and seventh-day resets and the holiday mail directly on a Bag, with no scene or
 * files. A test prepares a bag, passes a date and a seeded random source to NewDate(), and looks
 * at what was cleared, counted or kept. Where nothing at all may change, or two bags must match,
 * their whole save texts are compared.
 */
#include <gtest/gtest.h>

#include "state/save_format.h"
#include "state/saved_records.h"

namespace game {
namespace {

/// A bag in the middle of a week: yesterday's flags are set and some mail is waiting.
Bag Yesterday() {
  Bag bag;
  bag.year = 2024;
  bag.month = 5;
  bag.day = 3;
  bag.week = 5;
  bag.eday = 4;
  // One new day makes this 13, which is no multiple of 7, so the weekly values survive unless a
  // test raises the count first.
  bag.eday2 = 12;
  bag.isqiandao = bag.p5 = bag.p10 = bag.p20 = true;
  bag.etim = 1234.5f;
  bag.win = 6;
  bag.win1 = 2;
  bag.w2 = bag.w5 = bag.w8 = bag.wa1 = bag.wa3 = bag.wa5 = true;
  bag.buynum = 3;
  bag.email = true;
  bag.f1 = bag.f2 = bag.f3 = true;
  bag.塔1 = true;
  bag.bresetting = true;
  bag.bnumber = 0;
  bag.gznum = 33;
  bag.gzs = 2;
  bag.gza = 3;
  bag.sa = 1;
  bag.coin1 = 50;
  return bag;
}

TEST(Resets, TheSameDateAgainChangesNothing) {
  Bag bag = Yesterday();
  const std::string before = SaveText(bag);
  engine::Random random(1);
  // The false result tells the caller that no new day began; the text comparison also shows that
  // no offers were drawn again.
  EXPECT_FALSE(bag.NewDate(2024, 5, 3, 5, random));
  EXPECT_EQ(SaveText(bag), before);
}

TEST(Resets, ANewDayClearsTheDailyFlagsAndCountsTheDay) {
  Bag bag = Yesterday();
  engine::Random random(1);
  // Two calendar days after the bag's date, yet the count rises by one, from 12 to 13: it counts
  // days visited, not days passed.
  EXPECT_TRUE(bag.NewDate(2024, 5, 5, 7, random));
  EXPECT_EQ(bag.year, 2024);
  EXPECT_EQ(bag.month, 5);
  EXPECT_EQ(bag.day, 5);
  EXPECT_EQ(bag.week, 7);
  EXPECT_EQ(bag.eday2, 13);
  EXPECT_EQ(bag.eday, 4);  // only a 0 is raised
  EXPECT_FALSE(bag.isqiandao || bag.p5 || bag.p10 || bag.p20);
  EXPECT_FALSE(bag.w2 || bag.w5 || bag.w8 || bag.wa1 || bag.wa3 || bag.wa5);
  EXPECT_EQ(bag.etim, 0.0f);
  EXPECT_EQ(bag.win, 0);
  EXPECT_EQ(bag.win1, 0);
  EXPECT_EQ(bag.buynum, 20);
  EXPECT_FALSE(bag.email);  // yesterday's unclaimed mail goes
  for (int offer : {bag.a1, bag.a2, bag.s1, bag.s2}) {
    // Offers are drawn at random, so the test checks their range, 0 to 4, and not their values.
    EXPECT_GE(offer, 0);
    EXPECT_LT(offer, 5);
  }
  // 13 is no multiple of 7: the weekly values stand.
  EXPECT_TRUE(bag.f1 && bag.塔1 && bag.bresetting);
  EXPECT_EQ(bag.gznum, 33);
  EXPECT_EQ(bag.sa, 1);
  EXPECT_EQ(bag.coin1, 50);
}

TEST(Resets, AFirstDayRaisesASignInCounterOf0To1) {
  // A default bag has both counters at 0, the one case in which eday is raised.
  Bag bag;
  engine::Random random(1);
  EXPECT_TRUE(bag.NewDate(2024, 1, 2, 2, random));
  EXPECT_EQ(bag.eday, 1);
  EXPECT_EQ(bag.eday2, 1);
}

TEST(Resets, WhenTheCountReaches14BothResetsRun) {
  Bag bag = Yesterday();
  // One more day gives 14, twice 7, so the seventh-day reset runs on top of the daily one.
  bag.eday2 = 13;
  engine::Random random(3);
  EXPECT_TRUE(bag.NewDate(2024, 5, 4, 6, random));
  EXPECT_EQ(bag.eday2, 14);
  EXPECT_EQ(bag.buynum, 20);
  EXPECT_FALSE(bag.f1 || bag.f2 || bag.f3 || bag.塔1 || bag.bresetting);
  EXPECT_EQ(bag.bnumber, 1.0f);
  EXPECT_EQ(bag.gznum, 0);
  EXPECT_EQ(bag.sa, 0);
  // Yesterday() sets sa to 1, so this reset changes gzs, leaves gza alone and puts sa back to 0.
  EXPECT_NE(bag.gzs, 2);
  EXPECT_EQ(bag.gza, 3);
}

TEST(Resets, TheFeaturedFighterTakesTurnsAndAlwaysChanges) {
  for (std::uint32_t seed = 0; seed < 300; ++seed) {
    engine::Random random(seed);
    Bag bag;
    // The three starting values repeat every 50 seeds, so 300 seeds go through all 50 combinations
    // six times, with different draws.
    bag.gzs = static_cast<int>(seed % 5);
    bag.gza = static_cast<int>((seed / 5) % 5);
    bag.sa = static_cast<int>(seed % 2);
    const Bag before = bag;
    bag.SeventhDayReset(random);
    // sa decides whose turn it is: non-zero changes gzs and clears sa, zero changes gza and sets
    // sa.
    if (before.sa != 0) {
      EXPECT_NE(bag.gzs, before.gzs) << seed;
      EXPECT_EQ(bag.gza, before.gza) << seed;
      EXPECT_EQ(bag.sa, 0) << seed;
    } else {
      EXPECT_NE(bag.gza, before.gza) << seed;
      EXPECT_EQ(bag.gzs, before.gzs) << seed;
      EXPECT_EQ(bag.sa, 1) << seed;
    }
    EXPECT_GE(bag.gzs, 0);
    EXPECT_LT(bag.gzs, 5);
    EXPECT_GE(bag.gza, 0);
    EXPECT_LT(bag.gza, 5);
  }
}

TEST(Resets, TheSameSeedDrawsTheSameOffers) {
  Bag first = Yesterday();
  Bag second = Yesterday();
  engine::Random a(42);
  engine::Random b(42);
  first.NewDate(2024, 6, 9, 7, a);
  second.NewDate(2024, 6, 9, 7, b);
  EXPECT_EQ(SaveText(first), SaveText(second));
}

struct MailCase {
  int month, day;
  bool raised;
  // The expected text index, with -1 for a date that has no text.
  int text;
};

TEST(Mail, HolidaysRaiseMailAndPickTheirText) {
  for (const auto& c :
       {MailCase{1, 1, true, 0}, MailCase{3, 12, true, 1}, MailCase{4, 1, true, 2}, MailCase{5, 1, true, 3},
        MailCase{6, 1, true, 4}, MailCase{7, 1, true, 5}, MailCase{9, 1, true, 7}, MailCase{10, 1, true, 8},
        // 4 May raises mail with no text of its own; 1 August has a text but raises none.
        MailCase{5, 4, true, -1}, MailCase{8, 1, false, 6}, MailCase{5, 3, false, -1},
        MailCase{12, 25, false, -1}}) {
    // This bag already has mail waiting, so the cases that expect none also check that the old
    // mail is cleared.
    Bag bag = Yesterday();
    engine::Random random(1);
    // The year differs from the bag's 2024, so even 3 May counts as a new date and the reset runs.
    bag.NewDate(2025, c.month, c.day, 1, random);
    EXPECT_EQ(bag.email, c.raised) << c.month << "/" << c.day;
    EXPECT_EQ(MailTextIndex(c.month, c.day), c.text) << c.month << "/" << c.day;
  }
}

TEST(Mail, ClaimingTwicePaysOnce) {
  Bag bag;
  bag.email = true;
  bag.coin1 = 10;
  bag.gzq = 1;
  EXPECT_TRUE(bag.ClaimMail());
  // The first claim clears the flag, and the second finds it clear and returns false. One payment
  // turns 10 into 410 and 1 into 4.
  EXPECT_FALSE(bag.ClaimMail());
  EXPECT_EQ(bag.coin1, 410);
  EXPECT_EQ(bag.gzq, 4);
  EXPECT_FALSE(bag.email);
}

}  // namespace
}  // namespace game
