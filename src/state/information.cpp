/*
 * Binds the members of the catalogue and game-state records to field names through the engine's
 * schema, then computes two families of stats from those records. The lobby ratings are integer
 * sums over the whole catalogues plus the talents in the bag, whichever team is chosen. The trial
 * figures are floats: settings->plnum picks a base row, and settings->card lists the ids whose
 * bonuses are added, each id being an index into the card catalogue. Nothing is cached, so each
 * call reflects the current stars, talents and owned cards. Bag, settings and the catalogues must
 * therefore be filled in before a formula is called.
 */
#include "state/information.h"

#include <algorithm>

namespace game {

// Pairs each field name with a member pointer. The strings are independent of the C++ names, so
// renaming a member leaves its schema name as it was, and a new member stays unknown to the schema
// until it gets an entry here.
void PlayerInformation::Describe(engine::Schema<PlayerInformation>& schema) {
  using P = PlayerInformation;
  schema.Field("playername", &P::playername)
      .Field("playertag", &P::playertag)
      .Field("playersprite", &P::playersprite)
      .Field("playersprite2", &P::playersprite2)
      .Field("playersprite3", &P::playersprite3)
      .Field("player", &P::player)
      .Field("data", &P::data)
      .Field("ischaofan", &P::ischaofan)
      .Field("type", &P::type)
      .Field("intr", &P::intr);
}

void MijuanInformation::Describe(engine::Schema<MijuanInformation>& schema) {
  using M = MijuanInformation;
  schema.Field("tim", &M::tim)
      .Field("isgen", &M::isgen)
      .Field("sweep", &M::sweep)
      .Field("x", &M::x)
      .Field("y", &M::y)
      .Field("sprite", &M::sprite)
      .Field("mijuan", &M::mijuan)
      .Field("script", &M::script)
      .Field("data", &M::data)
      .Field("intr", &M::intr);
}

void TonglingInformation::Describe(engine::Schema<TonglingInformation>& schema) {
  using T = TonglingInformation;
  schema.Field("sweep", &T::sweep)
      .Field("x", &T::x)
      .Field("y", &T::y)
      .Field("sprite", &T::sprite)
      .Field("tongling", &T::tongling)
      .Field("data", &T::data)
      .Field("intr", &T::intr);
}

void 卡牌::Describe(engine::Schema<卡牌>& schema) {
  schema.Field("攻击", &卡牌::攻击)
      .Field("生命", &卡牌::生命)
      .Field("暴击", &卡牌::暴击)
      .Field("暴击伤害", &卡牌::暴击伤害)
      .Field("奥义", &卡牌::奥义)
      .Field("秘卷", &卡牌::秘卷)
      .Field("冷却1", &卡牌::冷却1)
      .Field("冷却2", &卡牌::冷却2)
      .Field("冷却3", &卡牌::冷却3)
      .Field("isgold", &卡牌::isgold)
      .Field("coin", &卡牌::coin)
      .Field("num", &卡牌::num)
      .Field("num1", &卡牌::num1)
      .Field("effect", &卡牌::effect)
      .Field("pl", &卡牌::pl)
      .Field("mj", &卡牌::mj)
      .Field("tl", &卡牌::tl)
      .Field("inf", &卡牌::inf);
}

void 试炼人物::Describe(engine::Schema<试炼人物>& schema) {
  schema.Field("p", &试炼人物::p)
      .Field("攻击", &试炼人物::攻击)
      .Field("生命", &试炼人物::生命)
      .Field("暴击", &试炼人物::暴击)
      .Field("暴伤", &试炼人物::暴伤);
}

// Binds the whole state except save_book, which is runtime bookkeeping and must stay out of the
// schema.
void Information::Describe(engine::Schema<Information>& schema) {
  using I = Information;
  schema.Field("isai", &I::isai)
      .Field("l", &I::l)
      .Field("r", &I::r)
      .Field("lrz", &I::lrz)
      .Field("rrz", &I::rrz)
      .Field("lm", &I::lm)
      .Field("rm", &I::rm)
      .Field("lt", &I::lt)
      .Field("rt", &I::rt)
      .Field("lh", &I::lh)
      .Field("rh", &I::rh)
      .Field("bhealth", &I::bhealth)
      .Field("lay", &I::lay)
      .Field("ray", &I::ray)
      .Field("ln", &I::ln)
      .Field("rn", &I::rn)
      .Field("ladd", &I::ladd)
      .Field("radd", &I::radd)
      .Field("loading", &I::loading)
      .Field("time", &I::time)
      .Field("gamemode", &I::gamemode)
      .Field("istrain", &I::istrain)
      .Field("isalone", &I::isalone)
      .Field("isget", &I::isget)
      .Field("ischaofan", &I::ischaofan)
      .Field("l毅力", &I::l毅力)
      .Field("r毅力", &I::r毅力)
      .Field("sound", &I::sound)
      .Field("bag", &I::bag)
      .Field("settings", &I::settings)
      .Field("a碎片", &I::a碎片)
      .Field("b碎片", &I::b碎片)
      .Field("c碎片", &I::c碎片)
      .Field("通灵", &I::通灵)
      .Field("秘卷", &I::秘卷)
      .Field("pl", &I::pl)
      .Field("mj", &I::mj)
      .Field("tl", &I::tl)
      .Field("bgm", &I::bgm)
      .Field("pl1", &I::pl1)
      .Field("card", &I::card)
      .Field("ncard", &I::ncard)
      .Field("gcard", &I::gcard)
      .Field("mjcard", &I::mjcard);
}

// ------------------------------------------------------------------------------------------ lobby ratings

namespace {

/// A fighter's star weighted by its grade: grade 1, grade 2, any other grade.
std::int32_t ByGrade(const PlayerInformation& fighter, std::int32_t one, std::int32_t two,
                     std::int32_t other) {
  const std::int32_t star = fighter.data.star;
  if (fighter.type == 1) return star * one;
  if (fighter.type == 2) return star * two;
  return star * other;
}

// Adds term(record) over a catalogue; an empty list gives 0. Entries are dereferenced without a
// check here, so each must refer to a record.
template <class T, class F>
std::int32_t SumOver(const Information::Refs<T>& entries, F&& term) {
  std::int32_t sum = 0;
  for (const auto& entry : entries) sum += term(*entry);
  return sum;
}

}  // namespace

// A star of 0 adds nothing. For example, a talent of 10, one grade 1 fighter at star 2, one scroll
// at star 1 and one summon at star 1 give 140 + 20 + 10 + 2 + 3 = 175.
std::int32_t Information::攻击() const {
  return 140 + 2 * bag->攻击 + SumOver(pl, [](const PlayerInformation& f) { return ByGrade(f, 5, 6, 7); }) +
         SumOver(mj, [](const MijuanInformation& m) { return m.data.star * 2; }) +
         SumOver(tl, [](const TonglingInformation& t) { return t.data.star * 3; });
}

// Grades 2 and 3 weigh the same here, 35 a star, unlike in the attack rating.
std::int32_t Information::生命() const {
  return 800 + 9 * bag->生命 +
         SumOver(pl, [](const PlayerInformation& f) { return ByGrade(f, 30, 35, 35); }) +
         SumOver(mj, [](const MijuanInformation& m) { return m.data.star * 20; }) +
         SumOver(tl, [](const TonglingInformation& t) { return t.data.star * 25; });
}

// Grade plays no part: a star adds 1 whether it belongs to a fighter, a scroll or a summon.
std::int32_t Information::暴击() const {
  return 10 + bag->暴击 + SumOver(pl, [](const PlayerInformation& f) { return f.data.star; }) +
         SumOver(mj, [](const MijuanInformation& m) { return m.data.star; }) +
         SumOver(tl, [](const TonglingInformation& t) { return t.data.star; });
}

// Only fighters and the bag count; scrolls and summons add nothing to crit damage.
std::int32_t Information::暴击1() const {
  return 120 + bag->暴击1 + SumOver(pl, [](const PlayerInformation& f) { return ByGrade(f, 3, 4, 5); });
}

// ------------------------------------------------------------------------------------------ trial figures

const 试炼人物& Information::TrialRow() const { return *pl1.at(static_cast<std::size_t>(settings->plnum)); }

// Looks up by position, not by the card's num1, so the two must agree. An id out of range throws
// std::out_of_range; a negative one does too, since the cast makes it huge.
const 卡牌& Information::Card(int id) const { return *card.at(static_cast<std::size_t>(id)); }

bool Information::Owns(int id) const {
  const auto& owned = settings->card;
  return std::find(owned.begin(), owned.end(), id) != owned.end();
}

namespace {

/// 100 plus a bonus of every owned card, in the order taken; one named card may count 1000 instead.
template <class Bonus>
float Percent(const Information& inf, const std::vector<int>& owned, const char* funny_name, Bonus&& bonus) {
  // A null funny_name switches the 1000 rule off, whatever is owned.
  const bool funny =
      funny_name && std::find(owned.begin(), owned.end(), cards::kFunnyThousand) != owned.end();
  float sum = 100;
  for (int id : owned) {
    // Reads the catalogue directly because Card() is private, and keeps the reference because the
    // record name is needed below.
    const auto& ref = inf.card.at(static_cast<std::size_t>(id));
    // The 1000 replaces the named card's own bonus. With it and a card worth 20, the result is 100
    // + 1000 + 20 = 1120. Negative bonuses are not clamped.
    sum += funny && ref.name() == funny_name ? 1000.0f : bonus(*ref);
  }
  return sum;
}

}  // namespace

// The base row's own crit rate is not converted, only the cards' bonuses.
float Information::攻1() const {
  const auto& owned = settings->card;
  const bool funny = Owns(cards::kFunnyThousand);
  const bool no_crit = Owns(cards::kNoCrit);
  float sum = static_cast<float>(TrialRow().攻击);
  for (int id : owned) {
    const auto& ref = card.at(static_cast<std::size_t>(id));
    sum += funny && ref.name() == cards::kFunnyAttack ? 1000.0f : ref->攻击;
    // Added on top of either branch above, so a card with attack 20 and crit 5 adds 25, and the
    // 1000 card still adds its crit.
    if (no_crit) sum += ref->暴击;
  }
  return sum;
}

float Information::生1() const {
  float sum = static_cast<float>(TrialRow().生命);
  for (int id : settings->card) sum += Card(id).生命;
  return sum;
}

float Information::暴1() const {
  // Tests the same card as 攻1, so crit bonuses count either there or here, never in both.
  if (Owns(cards::kNoCrit)) return 0;
  float sum = static_cast<float>(TrialRow().暴击);
  for (int id : settings->card) sum += Card(id).暴击;
  return std::max(0.0f, sum);
}

float Information::伤1() const {
  float sum = static_cast<float>(TrialRow().暴伤);
  for (int id : settings->card) sum += Card(id).暴击伤害;
  // Clamped before the 100 is added, so the result never drops below 100: base 50 with cards
  // totalling -70 gives 100, with +30 it gives 180.
  return std::max(0.0f, sum) + 100;
}

float Information::秘1() const {
  return Percent(*this, settings->card, cards::kFunnyScroll, [](const 卡牌& c) { return c.秘卷; });
}

float Information::奥1() const {
  return Percent(*this, settings->card, cards::kFunnyUltimate, [](const 卡牌& c) { return c.奥义; });
}

// The three cooldown factors pass no card name, so the 1000 rule cannot touch them.
float Information::冷1() const {
  return Percent(*this, settings->card, nullptr, [](const 卡牌& c) { return c.冷却1; });
}

float Information::冷2() const {
  return Percent(*this, settings->card, nullptr, [](const 卡牌& c) { return c.冷却2; });
}

float Information::冷3() const {
  return Percent(*this, settings->card, nullptr, [](const 卡牌& c) { return c.冷却3; });
}

}  // namespace game
