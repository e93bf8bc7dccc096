/*
 * Lists the saved fields of Bag, Settings and KeyBorad, and applies the calendar rules of Bag.
 * NewDate compares a date with the stored one and, when they differ, runs DailyReset and then, on
 * a multiple of 7, SeventhDayReset. DailyReset sets the mail flag from IsMailDay, and ClaimMail
 * takes it down when it pays. The changes are made in the record in memory; writing it to its file
 * is left to the caller.
 */
#include "state/saved_records.h"

namespace game {

// Each string is the key in the save file, and the order here is the order written. If a string
// changes, existing files no longer set that field, and it keeps the value the record had before
// the load.
void Bag::Describe(engine::Schema<Bag>& schema) {
  schema.Field("coin1", &Bag::coin1)
      .Field("gzq", &Bag::gzq)
      .Field("year", &Bag::year)
      .Field("month", &Bag::month)
      .Field("day", &Bag::day)
      .Field("week", &Bag::week)
      .Field("eday", &Bag::eday)
      .Field("eday2", &Bag::eday2)
      .Field("isqiandao", &Bag::isqiandao)
      .Field("p5", &Bag::p5)
      .Field("p10", &Bag::p10)
      .Field("p20", &Bag::p20)
      .Field("etim", &Bag::etim)
      .Field("floor", &Bag::floor)
      .Field("isf", &Bag::isf)
      .Field("塔", &Bag::塔)
      .Field("塔1", &Bag::塔1)
      .Field("重置", &Bag::重置)
      .Field("win", &Bag::win)
      .Field("win1", &Bag::win1)
      .Field("w2", &Bag::w2)
      .Field("w5", &Bag::w5)
      .Field("w8", &Bag::w8)
      .Field("wa1", &Bag::wa1)
      .Field("wa3", &Bag::wa3)
      .Field("wa5", &Bag::wa5)
      .Field("gzs", &Bag::gzs)
      .Field("gza", &Bag::gza)
      .Field("sa", &Bag::sa)
      .Field("a1", &Bag::a1)
      .Field("a2", &Bag::a2)
      .Field("s1", &Bag::s1)
      .Field("s2", &Bag::s2)
      .Field("anum", &Bag::anum)
      .Field("snum", &Bag::snum)
      .Field("mjnum", &Bag::mjnum)
      .Field("gznum", &Bag::gznum)
      .Field("f1", &Bag::f1)
      .Field("f2", &Bag::f2)
      .Field("f3", &Bag::f3)
      .Field("buynum", &Bag::buynum)
      .Field("nowbgm", &Bag::nowbgm)
      .Field("nowmap", &Bag::nowmap)
      .Field("nowcover", &Bag::nowcover)
      .Field("bhealth", &Bag::bhealth)
      .Field("bnumber", &Bag::bnumber)
      .Field("bprice", &Bag::bprice)
      .Field("bresetting", &Bag::bresetting)
      .Field("email", &Bag::email)
      .Field("攻击", &Bag::攻击)
      .Field("生命", &Bag::生命)
      .Field("暴击", &Bag::暴击)
      .Field("暴击1", &Bag::暴击1)
      .Field("冷却", &Bag::冷却)
      .Field("天赋", &Bag::天赋)
      .Field("bug", &Bag::bug)
      .Field("code1", &Bag::code1)
      .Field("code2", &Bag::code2)
      .Field("code3", &Bag::code3)
      .Field("killb", &Bag::killb)
      .Field("killt", &Bag::killt)
      .Field("killb1", &Bag::killb1)
      .Field("bgm", &Bag::bgm)
      .Field("map", &Bag::map)
      .Field("cover", &Bag::cover);
}

// Options and the running trial share one record, so saving an option also writes the trial's
// state as it stands.
void Settings::Describe(engine::Schema<Settings>& schema) {
  schema.Field("isphone", &Settings::isphone)
      .Field("islight", &Settings::islight)
      .Field("coin", &Settings::coin)
      .Field("floor", &Settings::floor)
      .Field("plnum", &Settings::plnum)
      .Field("plnum1", &Settings::plnum1)
      .Field("mjnum", &Settings::mjnum)
      .Field("tlnum", &Settings::tlnum)
      .Field("now", &Settings::now)
      .Field("sound", &Settings::sound)
      .Field("card", &Settings::card)
      .Field("per", &Settings::per)
      .Field("jor", &Settings::jor)
      .Field("zandor", &Settings::zandor)
      .Field("go", &Settings::go)
      .Field("幻1", &Settings::幻1)
      .Field("dv", &Settings::dv)
      .Field("lq", &Settings::lq);
}

void KeyBorad::Describe(engine::Schema<KeyBorad>& schema) {
  using K = KeyBorad;
  schema.Field("j", &K::j)
      .Field("u", &K::u)
      .Field("i", &K::i)
      .Field("o", &K::o)
      .Field("k", &K::k)
      .Field("l", &K::l)
      .Field("g", &K::g)
      .Field("h", &K::h)
      .Field("t", &K::t)
      .Field("j1", &K::j1)
      .Field("u1", &K::u1)
      .Field("i1", &K::i1)
      .Field("o1", &K::o1)
      .Field("k1", &K::k1)
      .Field("l1", &K::l1)
      .Field("g1", &K::g1)
      .Field("h1", &K::h1)
      .Field("t1", &K::t1)
      .Field("w1", &K::w1)
      .Field("a1", &K::a1)
      .Field("s1", &K::s1)
      .Field("d1", &K::d1)
      .Field("w2", &K::w2)
      .Field("a2", &K::a2)
      .Field("s2", &K::s2)
      .Field("d2", &K::d2)
      .Field("bu", &K::bu);
}

// ------------------------------------------------------------------------------------------ the resets

bool Bag::NewDate(int date_year, int date_month, int date_day, int weekday, engine::Random& random) {
  // One reset runs however many days lie between the dates: going from 3 May to 10 May raises
  // eday2 by 1, not by 7.
  if (date_year == year && date_month == month && date_day == day) return false;
  DailyReset(date_year, date_month, date_day, weekday, random);
  // Must follow DailyReset, which raises eday2. A stored 6 becomes 7 and brings the seventh-day
  // reset; a stored 7 becomes 8 and does not.
  if (eday2 % 7 == 0) SeventhDayReset(random);
  return true;
}

// Does not look at the stored date itself. A second call for the same day would count another day
// and redraw the offers; the test in NewDate prevents that.
void Bag::DailyReset(int date_year, int date_month, int date_day, int weekday, engine::Random& random) {
  // Mail of an earlier day that was not claimed goes.
  email = IsMailDay(date_month, date_day);
  eday2 += 1;
  isqiandao = false;
  year = date_year;
  month = date_month;
  day = date_day;
  // The claimed flags and the counts behind them are cleared in the same reset, so no count from
  // the old day meets an unclaimed flag of the new one.
  p5 = p10 = p20 = false;
  etim = 0;
  win = 0;
  win1 = 0;
  wa1 = wa3 = wa5 = false;
  w2 = w5 = w8 = false;
  week = weekday;
  buynum = kDailyPurchases;
  // The two offers of each grade are drawn independently and may be the same fighter.
  a1 = random.Int(0, kFeaturedPool);
  // The fields hold 0 to 4 and kFeaturedPool is 5, so these draws rely on Int leaving out its
  // upper bound.
  a2 = random.Int(0, kFeaturedPool);
  s1 = random.Int(0, kFeaturedPool);
  s2 = random.Int(0, kFeaturedPool);
  // Moves just a counter still at 0; any other sign-in count is carried over to the new day.
  if (eday == 0) eday = 1;
}

void Bag::SeventhDayReset(engine::Random& random) {
  f1 = f2 = f3 = false;
  塔1 = false;
  bresetting = false;
  // Set, not added, so tries left from the last cycle do not pile up. bhealth and bprice keep
  // their values.
  bnumber = 1;
  gznum = 0;
  // The S and A featured fighters take turns, and the one whose turn it is always changes.
  int pick = random.Int(0, kFeaturedPool);
  // With sa 1 and gzs 3, a pick of 3 is drawn again until it differs, say 0; then gzs is 0, sa is
  // 0 and gza is unchanged, and the next reset takes the other branch. The redraw can end only
  // while the pool holds more than one fighter.
  if (sa != 0) {
    while (pick == gzs) pick = random.Int(0, kFeaturedPool);
    gzs = pick;
    sa = 0;
  } else {
    while (pick == gza) pick = random.Int(0, kFeaturedPool);
    gza = pick;
    sa = 1;
  }
}

// The flag drops along with the payment, so a second call pays nothing. 100 coins and 0 tickets
// become 500 and 3.
bool Bag::ClaimMail() {
  if (!email) return false;
  email = false;
  coin1 += kMailCoins;
  gzq += kMailTickets;
  return true;
}

namespace {

// Has no year, so the dates in the tables below come round every year.
struct MonthDay {
  int month;
  int day;
};

// Days that raise mail. 4 May raises it without a text of its own.
constexpr MonthDay kMailDays[] = {{1, 1}, {4, 1}, {9, 1}, {6, 1}, {10, 1}, {3, 12}, {5, 4}, {5, 1}, {7, 1}};
// Days with a mail text, by text index. 1 August has a text but raises no mail.
constexpr MonthDay kMailTexts[] = {{1, 1}, {3, 12}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}};

}  // namespace

// The order of kMailDays does not matter here, as only a match counts.
bool IsMailDay(int month, int day) {
  for (const auto& d : kMailDays)
    if (d.month == month && d.day == day) return true;
  return false;
}

// The result is the row's position in kMailTexts, so moving a row changes which text a date gets.
// 12 March gives 1. 4 May gives -1 although it raises mail, so a caller must expect -1 even on a
// mail day.
int MailTextIndex(int month, int day) {
  for (int i = 0; i < static_cast<int>(std::size(kMailTexts)); ++i)
    if (kMailTexts[i].month == month && kMailTexts[i].day == day) return i;
  return -1;
}

}  // namespace game
