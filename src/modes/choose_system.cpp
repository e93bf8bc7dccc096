/*
 * Runs the pick screen from the building of its grids to the filled line-up in Information.
 * CreatButton spawns numbered cells from the catalogue; a click on one travels through Forward to
 * ChooseSystem, which stores the record and its grid index for the side that num says is picking.
 * Tick redraws previews, marks and words from those lists, so the pick handlers draw nothing.
 * Sure1 calls Confirm, which either passes the turn to the right side or writes the line-up and
 * names the scene change to make. Start must run before any pick, and FillEmpty after the grids
 * are filled.
 */
#include "modes/choose_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "engine/world.h"
#include "state/scene_switch.h"

namespace game {
namespace {

constexpr float kHealth = 34000;           ///< both sides' start health in an ordinary match
constexpr float kSpecialHealth = 42500;    ///< in the weekend special arena and arena 1
constexpr float kBossFightHealth = 50000;  ///< the left side's against the boss
constexpr int kTower = 7, kBoss = 8;       ///< game modes with their own hand-off
constexpr int kTopFloor = 150;             ///< the tower's last floor, where the boss waits
constexpr const char* kPlay = "Play";
constexpr float kPlateWidth = 6;  ///< how many full-width letters fit on a cell's name plate at its own size

/// The width of a UTF-8 text in full-width letters: a Latin letter or digit counts half.
float Width(const std::string& utf8) {
  // Only the byte that starts a character adds width, so a three-byte Chinese character counts
  // once: "灯会A1" gives 1 + 1 + 0.5 + 0.5 = 3.
  float width = 0;
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80)
      width += 0.5f;
    else if ((byte & 0xC0) != 0x80)
      width += 1;
  }
  return width;
}

template <class T>
bool Holds(const std::vector<engine::RecordRef<T>>& list, const engine::RecordRef<T>& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

/// Single play replaces the one pick; team play toggles a pick and takes at most three.
template <class T>
void Pick(bool single, std::vector<engine::RecordRef<T>>& picks, std::vector<int>& indices, int index,
          const engine::RecordRef<T>& entry) {
  if (single) {
    // picks and indices are parallel and change together. Writing indices[0] unchecked relies on
    // preset picks, which Start and FillEmpty add without an index, having no buttons in their
    // grid.
    if (!picks.empty()) {
      picks[0] = entry;
      indices[0] = index;
    } else {
      picks.push_back(entry);
      indices.push_back(index);
    }
    return;
  }
  // Removing closes the gap: with A, B and C picked, a second click on A leaves B first and C
  // second, and the order labels follow.
  if (auto at = std::find(picks.begin(), picks.end(), entry); at != picks.end()) {
    picks.erase(at);
    if (auto i = std::find(indices.begin(), indices.end(), index); i != indices.end()) indices.erase(i);
    return;
  }
  if (picks.size() > 2) return;
  picks.push_back(entry);
  indices.push_back(index);
}

template <class T>
const T& First(const std::vector<T>& list, const T& otherwise) {
  return list.empty() ? otherwise : list.front();
}

template <class T>
const T& Nth(const std::vector<T>& list, std::size_t i, const T& otherwise) {
  return i < list.size() ? list[i] : otherwise;
}

// Reads back the index that CreatButton::Make wrote as the object's name. A name that is no
// number, or too large for an int, gives -1, which ButtonPicture takes as no button.
int IndexOf(const engine::Object& button) {
  try {
    return std::stoi(button.name);
  } catch (const std::exception&) {
    return -1;
  }
}

// A null panel, a missing child and a child without an Image all give null, which the set helper
// in Tick skips.
engine::Image* ImageAt(const engine::Ref<engine::Object>& panel, std::size_t child) {
  engine::Object* o = panel ? panel->Child(child) : nullptr;
  return o ? o->Get<engine::Image>() : nullptr;
}

/// The picture on grid button i, or null.
engine::Asset<engine::Picture> ButtonPicture(const engine::Ref<engine::Object>& grid, int i) {
  engine::Object* button = grid && i >= 0 ? grid->Child(static_cast<std::size_t>(i)) : nullptr;
  auto* image = button ? button->Get<engine::Image>() : nullptr;
  return image ? image->picture : engine::Asset<engine::Picture>();
}

void Show(const engine::Ref<engine::Object>& o, bool on) {
  if (engine::Object* object = o.TryGet()) object->SetActive(on);
}

// Searches up the hierarchy for the screen, so cells need no reference to it; a cell with no
// ChooseSystem above it ignores its click.
template <class Cell>
void Forward(Cell& cell, void (ChooseSystem::*handler)(Cell&)) {
  if (auto* screen = cell.object().template GetInParent<ChooseSystem>()) (screen->*handler)(cell);
}

}  // namespace

// ------------------------------------------------------------------------------------------ grid buttons

void ChooseButton::Describe(engine::Schema<ChooseButton>& schema) {
  // CreatButton::Prepare binds the cells to these handlers by text, such as "ChooseButton.Click",
  // so the names must change together.
  schema.Field("pl", &ChooseButton::pl).Handler("Click", &ChooseButton::Click);
}
void ChooseButton2::Describe(engine::Schema<ChooseButton2>& schema) {
  schema.Field("mj", &ChooseButton2::mj).Handler("Click", &ChooseButton2::Click);
}
void ChooseButton3::Describe(engine::Schema<ChooseButton3>& schema) {
  schema.Field("tl", &ChooseButton3::tl).Handler("Click", &ChooseButton3::Click);
}

namespace {
/// Sets the cell's picture, its name plate and its owned look: a gold rim on what the player owns.
void Dress(engine::Object& cell, const engine::Asset<engine::Picture>& picture, const std::string& name,
           bool owned) {
  if (auto* image = cell.Get<engine::Image>()) image->picture = picture;
  if (engine::Object* gold = cell.Find("Owned")) gold->SetActive(owned);
  engine::Object* plate = cell.Find("Name");
  auto* text = plate ? plate->Get<engine::Text>() : nullptr;
  if (!text) return;
  text->text = name;
  // A long item name gets a smaller type, so that it stays on its plate.
  const float width = Width(name);
  // The size is scaled from its present value, so a cell should be dressed once: width 8 turns
  // size 24 into 18, and a second pass would make it 13.
  if (width > kPlateWidth)
    text->size = static_cast<int>(static_cast<float>(text->size) * kPlateWidth / width);
}
}  // namespace

void ChooseButton::Prepare() {
  if (pl) Dress(object(), pl->playersprite2, pl->playername, pl->data.isget);
}
void ChooseButton2::Prepare() {
  if (mj) Dress(object(), mj->sprite, mj.name(), mj->data.isget);
}
void ChooseButton3::Prepare() {
  if (tl) Dress(object(), tl->sprite, tl.name(), tl->data.isget);
}

void TabLook::Describe(engine::Schema<TabLook>& schema) {
  schema.Field("tabs", &TabLook::tabs)
      .Field("panels", &TabLook::panels)
      .Field("chosen", &TabLook::chosen)
      .Field("plain", &TabLook::plain);
}

void TabLook::Tick() {
  for (std::size_t i = 0; i < tabs.size() && i < panels.size(); ++i) {
    engine::Object* tab = tabs[i].TryGet();
    engine::Object* panel = panels[i].TryGet();
    auto* image = tab ? tab->Get<engine::Image>() : nullptr;
    // The panel's state is read every tick, so the look follows whatever shows or hides the panel,
    // not just a click on the tab.
    if (image && panel) image->picture = panel->ActiveSelf() ? chosen : plain;
  }
}

void ChooseButton::Click() { Forward(*this, &ChooseSystem::Choose); }
void ChooseButton2::Click() { Forward(*this, &ChooseSystem::Choose2); }
void ChooseButton3::Click() { Forward(*this, &ChooseSystem::Choose3); }

// ------------------------------------------------------------------------------------------ grids

void CreatButton::Describe(engine::Schema<CreatButton>& schema) {
  schema.Field("inf", &CreatButton::inf)
      .Field("bag", &CreatButton::bag)
      .Field("go", &CreatButton::go)
      .Field("r", &CreatButton::r)
      .Field("m", &CreatButton::m)
      .Field("t", &CreatButton::t)
      .Field("rz", &CreatButton::rz)
      .Field("mj", &CreatButton::mj)
      .Field("tl", &CreatButton::tl);
}

// The index becomes the name that IndexOf reads. ButtonPicture and the marks in Tick use the same
// number as a child position, so a grid must hold these cells alone, in spawn order.
engine::Object* CreatButton::Make(const engine::Asset<engine::Template>& cell, engine::Object* parent,
                                  int index, const char* click) {
  engine::Object* made = world().Spawn(*cell.Get(), parent->WorldPosition(), parent->WorldRotation(), parent);
  made->transform.scale = {1, 1, 1};
  made->name = std::to_string(index);
  // The button hands itself to the screen.
  if (auto* button = made->Get<engine::Button>()) {
    engine::UiCall call;
    call.target = engine::Ref<engine::Object>(made);
    call.handler = click;
    button->on_click = {call};
  }
  made->SetActive(true);
  return made;
}

void CreatButton::Prepare() {
  const Information& in = *inf;
  int count = 0;
  for (const auto& entry : in.pl) {
    if (!entry) continue;
    // The filters add up: isget lets only owned entries through, ischaofan only fighters flagged
    // for it. count grows only when a cell is made, so indices have no gaps: if the second of
    // three entries is skipped, the third becomes cell 1.
    if (in.isget && !entry->data.isget) continue;
    if (in.ischaofan && !entry->ischaofan) continue;
    Make(rz, r.Get(), count++, "ChooseButton.Click")->Get<ChooseButton>()->pl = entry;
  }
  const bool boss_beaten = bag && bag->killb1;
  // The extra fighter goes last, so it shifts no other index, and it is not held to the ownership
  // filter. Without a bag the boss counts as unbeaten.
  if ((in.gamemode == 0 || in.istrain) && boss_beaten && !in.ischaofan && go)
    Make(rz, r.Get(), count++, "ChooseButton.Click")->Get<ChooseButton>()->pl = go;
  if (in.gamemode >= 1 && in.gamemode <= 4) return;  // those arenas have no scroll or summon grid
  count = 0;
  for (const auto& entry : in.mj) {
    if (!entry || (in.isget && !entry->data.isget)) continue;
    Make(mj, m.Get(), count++, "ChooseButton2.Click")->Get<ChooseButton2>()->mj = entry;
  }
  count = 0;
  for (const auto& entry : in.tl) {
    if (!entry || (in.isget && !entry->data.isget)) continue;
    Make(tl, t.Get(), count++, "ChooseButton3.Click")->Get<ChooseButton3>()->tl = entry;
  }
}

// ------------------------------------------------------------------------------------------ the screen

void ChooseSystem::Describe(engine::Schema<ChooseSystem>& schema) {
  schema.Field("l", &ChooseSystem::l)
      .Field("r", &ChooseSystem::r)
      .Field("l1", &ChooseSystem::l1)
      .Field("r1", &ChooseSystem::r1)
      .Field("l2", &ChooseSystem::l2)
      .Field("r2", &ChooseSystem::r2)
      .Field("la", &ChooseSystem::la)
      .Field("ra", &ChooseSystem::ra)
      .Field("l1a", &ChooseSystem::l1a)
      .Field("r1a", &ChooseSystem::r1a)
      .Field("l2a", &ChooseSystem::l2a)
      .Field("r2a", &ChooseSystem::r2a)
      .Field("wu", &ChooseSystem::wu)
      .Field("aiimage", &ChooseSystem::aiimage)
      .Field("mj", &ChooseSystem::mj)
      .Field("rz", &ChooseSystem::rz)
      .Field("tl", &ChooseSystem::tl)
      .Field("mjb", &ChooseSystem::mjb)
      .Field("tlb", &ChooseSystem::tlb)
      .Field("t", &ChooseSystem::t)
      .Field("t1", &ChooseSystem::t1)
      .Field("t2", &ChooseSystem::t2)
      .Field("p1", &ChooseSystem::p1)
      .Field("p2", &ChooseSystem::p2)
      .Field("p1m", &ChooseSystem::p1m)
      .Field("p2m", &ChooseSystem::p2m)
      .Field("m6r", &ChooseSystem::m6r)
      .Field("m6m", &ChooseSystem::m6m)
      .Field("m6t", &ChooseSystem::m6t)
      .Field("暴怒", &ChooseSystem::暴怒)
      .Field("活", &ChooseSystem::活)
      .Field("查克拉", &ChooseSystem::查克拉)
      .Field("None", &ChooseSystem::None)
      .Field("None1", &ChooseSystem::None1)
      .Field("Null", &ChooseSystem::Null)
      .Field("Boss", &ChooseSystem::Boss)
      .Field("num", &ChooseSystem::num)
      .Field("inf", &ChooseSystem::inf)
      .Field("bag", &ChooseSystem::bag)
      .Field("settings", &ChooseSystem::settings)
      .Field("side", &ChooseSystem::side)
      .Field("need", &ChooseSystem::need)
      .Field("sure", &ChooseSystem::sure)
      .Field("glow1", &ChooseSystem::glow1)
      .Field("glow2", &ChooseSystem::glow2)
      .Handler("Sure1", &ChooseSystem::Sure1)
      .Handler("Rz", &ChooseSystem::Rz)
      .Handler("Mj", &ChooseSystem::Mj)
      .Handler("Tl", &ChooseSystem::Tl)
      .Handler("Ai", &ChooseSystem::Ai);
}

// Training is single play even when isalone is off. The answer decides whether a side needs one
// pick of a kind or three.
bool ChooseSystem::Single() const { return inf->istrain || inf->isalone; }

void ChooseSystem::Start() {
  Information& in = *inf;
  for (auto* list : {&in.l, &in.r, &in.lrz, &in.rrz}) list->clear();
  in.lm.clear(), in.rm.clear(), in.lt.clear(), in.rt.clear();
  in.time = 1;
  if (in.gamemode >= 1 && in.gamemode <= 4) {
    // Mode 1 gives 暴怒, mode 4 gives 查克拉, modes 2 and 3 give 活. Three copies suit both kinds of
    // play: team play asks for exactly three, single play reads the first.
    const auto& fixed = in.gamemode == 1 ? 暴怒 : in.gamemode == 4 ? 查克拉 : 活;
    l1.assign(3, fixed), r1.assign(3, fixed);
    l2.assign(3, None), r2.assign(3, None);
  }
  // An ordinary match begins with the computer off. The other modes keep the isai they came in
  // with, as Prepare hides the toggle there.
  if (in.gamemode == 0 && !in.ischaofan) in.isai = false;
}

void ChooseSystem::FillEmpty(bool no_scrolls, bool no_summons) {
  const std::size_t n = Single() ? 1 : 3;
  // Lists that Start filled for arenas 1 to 4 stay as they are. Looking at the left list is
  // enough, since Start fills both sides together; n matches the sizes Confirm asks for.
  if (no_scrolls && l1.empty()) l1.assign(n, None1), r1.assign(n, None1);
  if (no_summons && l2.empty()) l2.assign(n, None), r2.assign(n, None);
}

void ChooseSystem::Prepare() {
  Start();
  const Information& in = *inf;
  const bool arena = in.gamemode >= 1 && in.gamemode <= 4;
  if ((in.istrain || in.gamemode != 0 || in.ischaofan) && aiimage) aiimage->object().SetActive(false);
  if (arena) Show(mjb, false), Show(tlb, false);
  // Single play shows one large preview, team play three small ones.
  for (const auto* panel : {&p1, &p2}) {
    if (!*panel) continue;
    for (std::size_t i = 0; i < 3; ++i)
      if (engine::Object* slot = (*panel)->Child(i)) slot->SetActive(!Single());
    if (engine::Object* big = (*panel)->Child(3)) big->SetActive(Single());
  }
  for (const auto* panel : {&p1m, &p2m})
    if (engine::Object* middle = *panel ? (*panel)->Child(1) : nullptr) middle->SetActive(!Single());
  Rz();
}

void ChooseSystem::Tick() {
  Information& in = *inf;
  if (bag) bag->etim += world().time().UnscaledFrameTime();
  if (!checked_) {
    // The grids are built by now: a kind that offers nothing needs no pick.
    checked_ = true;
    const bool no_scrolls = !t1 || t1->ChildCount() == 0, no_summons = !t2 || t2->ChildCount() == 0;
    FillEmpty(no_scrolls, no_summons);
    if (no_scrolls) Show(mjb, false);
    if (no_summons) Show(tlb, false);
  }
  // A slot without a picture falls back to wu, so a pick that is taken back clears its preview on
  // the next tick.
  auto set = [&](engine::Image* image, const engine::Asset<engine::Picture>& picture) {
    if (image) image->picture = picture ? picture : wu;
  };
  const engine::Color ai_colour =
      in.isai ? engine::Color::Bytes(0, 255, 2, 255) : engine::Color::Bytes(255, 255, 255, 255);
  if (Single()) {
    auto fighter = [&](const Refs<PlayerInformation>& picks) {
      return picks.empty() || !picks[0] ? engine::Asset<engine::Picture>() : picks[0]->playersprite;
    };
    auto scroll = [&](const Refs<MijuanInformation>& picks) {
      return picks.empty() || !picks[0] ? engine::Asset<engine::Picture>() : picks[0]->sprite;
    };
    auto summon = [&](const Refs<TonglingInformation>& picks) {
      return picks.empty() || !picks[0] ? engine::Asset<engine::Picture>() : picks[0]->sprite;
    };
    set(ImageAt(p1, 3), fighter(l));
    set(ImageAt(p2, 3), fighter(r));
    set(ImageAt(p1m, 0), scroll(l1));
    set(ImageAt(p1m, 2), summon(l2));
    set(ImageAt(p2m, 0), scroll(r1));
    set(ImageAt(p2m, 2), summon(r2));
    if (!in.istrain && aiimage) aiimage->color = ai_colour;
  } else {
    for (std::size_t i = 0; i < 3; ++i) {
      // Turns the i-th pick into the picture on its grid button: with la = {4, 0}, slot 0 shows
      // button 4, slot 1 shows button 0 and slot 2 gets wu.
      auto at = [&](const std::vector<int>& picks, const engine::Ref<engine::Object>& grid) {
        return i < picks.size() ? ButtonPicture(grid, picks[i]) : engine::Asset<engine::Picture>();
      };
      set(ImageAt(p1, i), at(la, t));
      set(ImageAt(p2, i), at(ra, t));
      set(ImageAt(p1m, i), at(l1a, t1));
      set(ImageAt(p2m, i), at(r1a, t1));
    }
    if (aiimage) aiimage->color = ai_colour;
  }
  if (engine::Object* state = aiimage ? aiimage->object().Find("State") : nullptr)
    if (auto* text = state->Get<engine::Text>()) text->text = in.isai ? "开" : "关";
  // Pick-order labels (team play) and the marks on what the side picking holds.
  const bool right = RightPicks();
  // Every button is set anew, on or off, so the left side's marks give way to the right side's
  // once the turn passes.
  for (const auto& [grid, left_picks, right_picks] :
       {std::tuple{&t, &la, &ra}, std::tuple{&t1, &l1a, &r1a}, std::tuple{&t2, &l2a, &r2a}}) {
    if (!*grid) continue;
    const std::vector<int>& picks = right ? *right_picks : *left_picks;
    for (std::size_t i = 0; i < (*grid)->ChildCount(); ++i) {
      engine::Object* button = (*grid)->Child(i);
      const int order = Order(picks, static_cast<int>(i));
      if (engine::Object* label = button->Find("Order")) {
        if (auto* text = label->Get<engine::Text>(); text && !Single())
          text->text = order ? std::to_string(order) : "";
        label->SetActive(!Single() && order != 0);
      }
      if (engine::Object* mark = button->Find("Mark")) {
        mark->SetActive(order != 0);
        if (auto* image = mark->Get<engine::Image>())
          image->color = right ? engine::Color::Bytes(255, 106, 61) : engine::Color::Bytes(63, 214, 224);
      }
    }
  }
  Words();
}

// For picks {4, 0, 7}, index 0 gives 2 and index 5 gives 0. Positions start at 1 so that 0 can
// mean not picked.
int ChooseSystem::Order(const std::vector<int>& picks, int i) {
  auto at = std::find(picks.begin(), picks.end(), i);
  return at == picks.end() ? 0 : static_cast<int>(at - picks.begin()) + 1;
}

void ChooseSystem::Choose(ChooseButton& cb) { PickFighter(IndexOf(cb.object()), cb.pl); }
void ChooseSystem::Choose2(ChooseButton2& cb) { PickScroll(IndexOf(cb.object()), cb.mj); }
void ChooseSystem::Choose3(ChooseButton3& cb) { PickSummon(IndexOf(cb.object()), cb.tl); }

void ChooseSystem::PickFighter(int index, const engine::RecordRef<PlayerInformation>& entry) {
  // From num 1 on, clicks go to the right side, so the left side's picks are frozen once its turn
  // ends; Confirm relies on that.
  Pick(Single(), RightPicks() ? r : l, RightPicks() ? ra : la, index, entry);
}
void ChooseSystem::PickScroll(int index, const engine::RecordRef<MijuanInformation>& entry) {
  Pick(Single(), RightPicks() ? r1 : l1, RightPicks() ? r1a : l1a, index, entry);
}
void ChooseSystem::PickSummon(int index, const engine::RecordRef<TonglingInformation>& entry) {
  Pick(Single(), RightPicks() ? r2 : l2, RightPicks() ? r2a : l2a, index, entry);
}

// Each of these three handlers shows its own panel and hides the other two, so one kind is open at
// a time.
void ChooseSystem::Rz() { Show(rz, true), Show(mj, false), Show(tl, false); }
void ChooseSystem::Mj() { Show(mj, true), Show(rz, false), Show(tl, false); }
void ChooseSystem::Tl() { Show(tl, true), Show(rz, false), Show(mj, false); }
void ChooseSystem::Ai() { inf->isai = !inf->isai; }

float ChooseSystem::ArenaHealth() const {
  return inf->ischaofan || inf->gamemode == 1 ? kSpecialHealth : kHealth;
}

bool ChooseSystem::ComputerTeam() const {
  // An ordinary match gets no drawn team: with isai on, its right side is still picked by hand.
  // The test of num makes this false as soon as the left side is done, so it cannot hold during
  // the right side's turn.
  return (inf->gamemode != 0 || inf->ischaofan) && inf->isai && num == 0;
}

void ChooseSystem::HandOver() {
  // Clears in.l and in.r, not the screen's own l and r, which the callers copy from next. It must
  // come before their first push_back. lrz and rrz are not cleared here; Start has emptied them.
  Information& in = *inf;
  for (auto* list : {&in.l, &in.r}) list->clear();
  in.lm.clear(), in.rm.clear(), in.lt.clear(), in.rt.clear();
  in.lay = in.ray = 2;
  in.ln = in.rn = 0;
  in.time = 1;
  in.loading = 0;
  in.l毅力 = in.r毅力 = false;
}

// Pads portraits, scrolls and summons to three per side: one real entry, then two blanks. It
// appends, so the real entries must be in first. in.l and in.r stay at one fighter.
void ChooseSystem::FillSingle() {
  Information& in = *inf;
  for (int i = 0; i < 2; ++i) {
    in.lrz.push_back(Null), in.rrz.push_back(Null);
    in.lt.push_back(None), in.rt.push_back(None);
    in.lm.push_back(None1), in.rm.push_back(None1);
  }
}

// Tries the cases in order. Each handover sets num to 2 or 3, which no case accepts, so a second
// press gives Stay and cannot append the line-up twice. Incomplete picks change nothing.
ChooseSystem::Leave ChooseSystem::Confirm(engine::Random& random) {
  Information& in = *inf;
  auto attack_factor = [&] { return static_cast<float>(in.攻击()) / static_cast<float>(in.默认攻击()); };
  if (Single()) {
    // Tower and boss stand before the general case at the end, which would pass the turn to the
    // right side. The tower asks for a fighter alone; First puts in None1 or None for a scroll or
    // summon not picked.
    if (in.gamemode == kTower && num == 0 && !l.empty()) {
      // k indexes m6r, m6m and m6t alike, so the three must be parallel. It relies on Int leaving
      // out its upper bound, as at() would throw on k = m6r.size().
      const int k = random.Int(0, static_cast<int>(m6r.size()));
      HandOver();
      in.l.push_back(l[0]), in.lrz.push_back(l[0]);
      in.lm.push_back(First(l1, None1)), in.lt.push_back(First(l2, None));
      const float floor = bag ? bag->floor : 1;
      if (floor == static_cast<float>(kTopFloor)) {
        in.r.push_back(Boss), in.rrz.push_back(Boss), in.rt.push_back(None), in.rm.push_back(None1);
      } else {
        const auto i = static_cast<std::size_t>(k);
        in.r.push_back(m6r.at(i)), in.rrz.push_back(m6r.at(i));
        in.rt.push_back(m6t.at(i)), in.rm.push_back(m6m.at(i));
      }
      FillSingle();
      in.lh = in.rh = kHealth;
      num = 3;
      // The right side's value grows with the floor: floor 50 gives 0.5 * 2.6 + 1.1 = 2.4, and
      // floor 150 gives 5.
      in.radd = floor / 100.0f * 2.6f + 1.1f;
      in.ladd = attack_factor();
      return Leave::Versus;
    }
    if (in.gamemode == kBoss && num == 0 && !l.empty() && !l1.empty() && !l2.empty()) {
      HandOver();
      in.l.push_back(l[0]), in.lm.push_back(l1[0]), in.lt.push_back(l2[0]);
      in.r.push_back(Boss), in.rm.push_back(None1), in.rt.push_back(None);
      in.lrz.push_back(l[0]), in.rrz.push_back(Boss);
      FillSingle();
      in.lh = kBossFightHealth;
      // The boss enters with the stored bhealth, the bag's when there is one, and not with a
      // constant as the left side does.
      in.rh = bag ? bag->bhealth : in.bhealth;
      num = 2;
      in.radd = 4;
      in.ladd = attack_factor();
      return Leave::Versus;
    }
    // l, l1 and l2 are read below without a check: num is 1 only after the left side was found
    // complete.
    if (num == 1 && !r.empty() && !r1.empty() && !r2.empty()) {
      HandOver();
      in.l.push_back(l[0]), in.lm.push_back(l1[0]), in.lt.push_back(l2[0]);
      in.r.push_back(r[0]), in.rm.push_back(r1[0]), in.rt.push_back(r2[0]);
      in.lrz.push_back(l[0]), in.rrz.push_back(r[0]);
      FillSingle();
      in.lh = in.rh = ArenaHealth();
      num = 2;
      return in.istrain ? Leave::Play : Leave::Versus;
    }
    if (num == 0 && !l.empty() && !l1.empty() && !l2.empty()) {
      num = 1;
      Rz();
    }
    return Leave::Stay;
  }
  if (ComputerTeam() && l.size() == 3) {
    // The roster is read in groups of three. With nine entries, j = 1, k = 2, second = 0 and third
    // = 1 give the order 5, 3, 4: one whole group, shuffled. The division rounds down, so entries
    // after the last full group take no part.
    const int j = random.Int(0, static_cast<int>(m6r.size()) / 3);
    const int k = random.Int(0, 3);
    // Drawing again on a repeat keeps the three offsets different, so no roster entry is used
    // twice.
    int second = random.Int(0, 3);
    while (second == k) second = random.Int(0, 3);
    int third = random.Int(0, 3);
    while (third == second || third == k) third = random.Int(0, 3);
    HandOver();
    // Only the fighters must be complete here. With two scrolls picked, the third fighter gets
    // None1.
    for (std::size_t i = 0; i < 3; ++i) {
      in.l.push_back(l[i]), in.lrz.push_back(l[i]);
      in.lm.push_back(Nth(l1, i, None1)), in.lt.push_back(Nth(l2, i, None));
    }
    const std::size_t order[3] = {static_cast<std::size_t>(3 * j + k),
                                  static_cast<std::size_t>(3 * j + second),
                                  static_cast<std::size_t>(3 * j + third)};
    for (std::size_t at : order) in.r.push_back(m6r.at(at)), in.rrz.push_back(m6r.at(at));
    // In arenas 1 to 4, r1 and r2 hold the picks fixed by Start, and the computer plays with
    // those. With r1 empty, each fighter brings the scroll and summon at its own roster index.
    if (!r1.empty()) {
      for (std::size_t i = 0; i < 3; ++i) in.rm.push_back(r1.at(i)), in.rt.push_back(r2.at(i));
    } else {
      for (std::size_t at : order) in.rt.push_back(m6t.at(at)), in.rm.push_back(m6m.at(at));
    }
    in.lh = in.rh = ArenaHealth();
    num = 3;
    return Leave::Versus;
  }
  if (num == 1 && r.size() == 3 && r1.size() == 3 && r2.size() == 3) {
    HandOver();
    for (std::size_t j = 0; j < 3; ++j) {
      in.l.push_back(l[j]), in.lm.push_back(l1[j]), in.lt.push_back(l2[j]);
      in.r.push_back(r[j]), in.rm.push_back(r1[j]), in.rt.push_back(r2[j]);
      in.lrz.push_back(l[j]), in.rrz.push_back(r[j]);
    }
    in.lh = in.rh = ArenaHealth();
    num = 2;
    return Leave::Versus;
  }
  if (num == 0 && l.size() == 3 && l1.size() == 3 && l2.size() == 3) {
    num = 1;
    Rz();
  }
  return Leave::Stay;
}

ChooseSystem::Missing ChooseSystem::StillMissing() const {
  // Follows the conditions of Confirm, so that the words agree with what the button does; change
  // both together. A team side with two fighters, three scrolls and no summon lacks 1, 0 and 3.
  Missing missing;
  if (num >= 2) return missing;
  const bool right = RightPicks();
  const auto fighters = (right ? r : l).size(), scrolls = (right ? r1 : l1).size(),
             summons = (right ? r2 : l2).size();
  const std::size_t want = Single() ? 1 : 3;
  // The comparison comes first because sizes are unsigned and want - have would wrap around: in
  // arenas 1 to 4 a side holds three scrolls even in single play, where one is wanted.
  auto lack = [&](std::size_t have) { return have >= want ? 0 : static_cast<int>(want - have); };
  missing.fighters = lack(fighters);
  // The tower and the computer team need only the fighters from the left side.
  const bool fighters_only =
      !right && ((Single() && inf->gamemode == kTower) || (!Single() && ComputerTeam()));
  if (!fighters_only) missing.scrolls = lack(scrolls), missing.summons = lack(summons);
  return missing;
}

void ChooseSystem::Words() {
  const bool right = RightPicks();
  const bool handed_over = num >= 2;
  // Tells whether the right side will pick by hand. ComputerTeam turns false once num leaves 0,
  // but the value is used only while the left side picks.
  const bool two_sided =
      !(Single() && (inf->gamemode == kTower || inf->gamemode == kBoss)) && !(!Single() && ComputerTeam());
  const char* confirm = !right && two_sided ? "下一步" : "开始对战";
  if (sure) sure->text = confirm;
  Show(glow1, !handed_over && !right);
  Show(glow2, !handed_over && right);
  if (side) {
    side->text = handed_over ? "对战即将开始"
                 : right     ? (inf->isai ? "右方（电脑）选择" : "右方选择")
                             : "左方选择";
    side->color = handed_over ? engine::Color::Bytes(246, 234, 210)
                  : right     ? engine::Color::Bytes(255, 106, 61)
                              : engine::Color::Bytes(63, 214, 224);
  }
  if (need) {
    const Missing m = StillMissing();
    // Clicking a picked button takes it back, so a grid of two can never fill a team; the message
    // then replaces a count that could not be met.
    const bool too_few = !Single() && t && t->ChildCount() < 3;  // a team holds three different fighters
    if (handed_over) {
      need->text = "";
    } else if (too_few && m.fighters > 0) {
      need->text = "可选斗士不足三名，无法组队";
    } else if (m.none()) {
      need->text = fmt::format("已选齐，点「{}」", confirm);
    } else {
      std::string list;
      // Leaves out what is complete: with one fighter and three summons lacking, the list reads
      // "斗士 1、通灵 3".
      auto add = [&](int n, const char* what) {
        if (n == 0) return;
        if (!list.empty()) list += "、";
        list += fmt::format("{} {}", what, n);
      };
      add(m.fighters, "斗士");
      add(m.scrolls, "秘卷");
      add(m.summons, "通灵");
      need->text = "还需选：" + list;
    }
  }
}

void ChooseSystem::Sure1() {
  // Confirm writes Information before the scene change is asked for, so the line-up is complete by
  // then.
  const Leave leave = Confirm(world().random());
  if (leave == Leave::Stay) return;
  auto* start = object().Get<StartButton>();
  if (!start) return;
  if (leave == Leave::Play)
    start->Change5(kPlay);
  else
    start->Change3();
}

}  // namespace game
