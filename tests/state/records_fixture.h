/*
 * Builds a small set of linked game records in memory for tests. The constructor ties the bag and
 * settings to the information record, and each Add function stores a new record, links it into the
 * matching list and returns it for the test to adjust.
 */
#pragma once
// A small game state for tests: the records and catalogue entries, wired the way content wires them.
#include <deque>
#include <string>

#include "state/information.h"

namespace game::testing {

struct Records {
  Bag bag;
  Settings settings;
  KeyBorad keys;
  Information inf;
  // Deques, because adding at the end leaves existing elements where they are; the pointers held
  // in inf would dangle if a vector grew.
  std::deque<PlayerInformation> fighters;
  std::deque<MijuanInformation> scrolls;
  std::deque<TonglingInformation> summons;
  std::deque<卡牌> cards;
  std::deque<试炼人物> rows;

  Records() {
    inf.bag = engine::RecordRef<Bag>(&bag, "Bag");
    inf.settings = engine::RecordRef<Settings>(&settings, "Settings");
  }
  // A copy's references would still point into the original's members, so copying is ruled out.
  Records(const Records&) = delete;
  Records& operator=(const Records&) = delete;

  PlayerInformation& AddFighter(int grade, int star) {
    auto& f = fighters.emplace_back();
    f.type = grade;
    f.data.star = star;
    inf.pl.emplace_back(&f, "fighter" + std::to_string(fighters.size() - 1));
    return f;
  }
  MijuanInformation& AddScroll(int star) {
    auto& m = scrolls.emplace_back();
    m.data.star = star;
    inf.mj.emplace_back(&m, "scroll" + std::to_string(scrolls.size() - 1));
    return m;
  }
  TonglingInformation& AddSummon(int star) {
    auto& t = summons.emplace_back();
    t.data.star = star;
    inf.tl.emplace_back(&t, "summon" + std::to_string(summons.size() - 1));
    return t;
  }
  卡牌& AddCard(const std::string& name) {
    auto& c = cards.emplace_back();
    // Numbers cards from 0 in the order added, matching their index in inf.card.
    c.num1 = static_cast<int>(cards.size()) - 1;
    inf.card.emplace_back(&c, name);
    return c;
  }
  试炼人物& AddRow(int attack, int health, int crit, int crit_damage) {
    auto& row = rows.emplace_back();
    row.攻击 = attack;
    row.生命 = health;
    row.暴击 = crit;
    row.暴伤 = crit_damage;
    inf.pl1.emplace_back(&row, "row" + std::to_string(rows.size() - 1));
    return row;
  }
};

}  // namespace game::testing
