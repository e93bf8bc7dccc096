// The lobby's own save, the one-time progress reset, and the option panels: keys, touch layout, switches.
#include <algorithm>

#include "battle/touch.h"
#include "engine/world.h"
#include "lobby/keboard2.h"
#include "state/save_files.h"

namespace game {

namespace {

/// The KeyBorad field of each key slot, in slot order.
constexpr int KeyBorad::*kSlotFields[KeBoard2::kKeySlots] = {
    &KeyBorad::j,  &KeyBorad::u,  &KeyBorad::i,  &KeyBorad::o,  &KeyBorad::g,  &KeyBorad::h,  &KeyBorad::k,
    &KeyBorad::l,  &KeyBorad::d1, &KeyBorad::a1, &KeyBorad::w1, &KeyBorad::s1, &KeyBorad::j1, &KeyBorad::u1,
    &KeyBorad::i1, &KeyBorad::o1, &KeyBorad::g1, &KeyBorad::h1, &KeyBorad::k1, &KeyBorad::l1, &KeyBorad::d2,
    &KeyBorad::a2, &KeyBorad::w2, &KeyBorad::s2, &KeyBorad::t,  &KeyBorad::t1,
};

constexpr engine::Color kCellPast = engine::Color::Bytes(70, 70, 70, 222);
constexpr engine::Color kCellToday = engine::Color::Bytes(255, 206, 0, 222);
constexpr engine::Color kSlotIdle = engine::Color::Bytes(161, 161, 161, 255);

void Show(engine::Ref<engine::Object>& panel, bool shown) {
  if (engine::Object* object = panel.TryGet()) object->SetActive(shown);
}

void SetCellColor(engine::Object& cells, std::size_t index, engine::Color color) {
  if (index >= cells.ChildCount()) return;
  if (auto* image = cells.Child(index)->Get<engine::Image>()) image->color = color;
}

/// Places an editor button at a saved position, kept on the screen.
void PlaceButton(engine::UiRect& rect, const engine::Vec3& at) {
  // Only x and y place the button; the saved z is ignored here and carried through unchanged by
  // PhoneOff.
  rect.position = {at.x, at.y};
  KeepOnScreen(rect);
}

}  // namespace

int* SlotKey(KeyBorad& keys, int slot) {
  if (slot < 0 || slot >= KeBoard2::kKeySlots) return nullptr;
  // Points into the caller's record, so a write through it changes the binding itself.
  return &(keys.*kSlotFields[slot]);
}

// Example: slot 0 holds 74 and slot 1 holds 85. Binding 85 to slot 0 gives slot 1 the 74, then
// slot 0 the 85. The target must be written after the loop, because the loop hands out its old
// value.
void Rebind(KeyBorad& keys, int slot, int code) {
  int* target = SlotKey(keys, slot);
  if (!target) return;
  for (int other = 0; other < KeBoard2::kKeySlots; ++other) {
    int* held = SlotKey(keys, other);
    if (other != slot && *held == code) *held = *target;
  }
  *target = code;
}

void CopyKeys(const KeyBorad& from, KeyBorad& to) {
  for (const auto field : kSlotFields) to.*field = from.*field;
}

// ------------------------------------------------------------------------------------------ save and reset

void KeBoard2::Save() {
  engine::FileStore* files = world().services().files;
  // `inf` is required even for the keys and settings, since its save_book selects the save being
  // written.
  if (!files || !inf) return;
  SaveFiles save(*files, inf->save_book);
  save.CreateFolder();
  if (自定义) save.WriteKeys(*自定义);
  if (settings) save.SaveSettings(*settings);
  if (bag) save.WriteBag(*bag);
  // What coins and tickets bought lives in the catalogue files: they go with the bag.
  save.WriteCatalogue(*inf);
}

void KeBoard2::重置存档() {
  const ReadBag* date = read.TryGet();
  if (!date || !date->重置 || !bag || !inf) return;
  Bag& b = *bag;
  // The cells are recoloured before `eday` and `isqiandao` are overwritten below, because the old
  // values tell which cell to dim.
  if (engine::Object* cells = qiandao.TryGet()) {
    // Maps the day counter to a cell from 0 to 6. With eday 10 and isqiandao set, c = 9 % 7 = 2
    // and cell 1 is dimmed; with eday 8, c = 0 wraps to cell 6. The max covers eday 0, where c is
    // -1.
    const int c = (b.eday - (b.isqiandao ? 1 : 0)) % 7;
    SetCellColor(*cells, c == 0 ? 6 : static_cast<std::size_t>(std::max(0, c - 1)), kCellPast);
    // Painted second so that it wins when the dimmed cell is also cell 0.
    SetCellColor(*cells, 0, kCellToday);
  }
  b.isqiandao = false;
  b.year = date->dt.year;
  b.month = date->dt.month;
  b.day = date->dt.day;
  b.week = date->week;
  b.floor = 1;
  b.isf = false;
  b.code1 = b.code2 = b.code3 = false;
  b.eday = b.eday2 = 1;
  b.etim = 0;
  b.coin1 = b.gzq = 0;
  b.塔 = false;
  b.塔1 = true;
  b.anum = b.snum = b.gznum = 0;
  b.bhealth = inf->bhealth;
  b.bnumber = 1;
  b.bprice = b.bresetting = false;
  b.攻击 = b.生命 = b.暴击 = b.暴击1 = b.冷却 = b.天赋 = 0;
  b.buynum = Bag::kDailyPurchases;
  // Index 0 is the one entry that the lists rebuilt below leave owned, so the selections must
  // return to it.
  b.nowbgm = b.nowmap = b.nowcover = 0;
  b.win = b.win1 = 0;
  b.killt = b.killb = b.killb1 = false;
  b.w2 = b.w5 = b.w8 = b.wa1 = b.wa3 = b.wa5 = false;
  b.f1 = b.f2 = b.f3 = false;
  b.p5 = b.p10 = b.p20 = false;
  // `count` must be at least 1, because element 0 is written unconditionally.
  auto owned_first = [](std::size_t count) {
    std::vector<bool> list(count, false);
    list[0] = true;
    return list;
  };
  b.bgm = owned_first(20);
  b.map = owned_first(6);
  b.cover = owned_first(12);

  engine::FileStore* files = world().services().files;
  // Clears one catalogue entry in memory and, if there is a file store, writes its file at once.
  // The loops skip null entries but keep counting, so entry 2 is still written under index 2 when
  // entry 1 is null.
  auto reset = [&](PlayerData& data, const char* prefix, std::size_t index) {
    data.isget = false;
    data.now = 0;
    data.star = 0;
    if (files) SaveFiles(*files, inf->save_book).WriteEntry(prefix, index, data);
  };
  for (std::size_t k = 0; k < inf->pl.size(); ++k)
    if (inf->pl[k]) reset(inf->pl[k]->data, kFighterFiles, k);
  for (std::size_t i = 0; i < inf->mj.size(); ++i)
    if (inf->mj[i]) reset(inf->mj[i]->data, kScrollFiles, i);
  for (std::size_t j = 0; j < inf->tl.size(); ++j)
    if (inf->tl[j]) reset(inf->tl[j]->data, kSummonFiles, j);
  // Comes last so that the bag is written with the cleared values.
  Save();
}

// ------------------------------------------------------------------------------------------ key panel

void KeBoard2::change(int num) {
  // The `tim` test matters: `num1` starts at 0, and without it the first press of slot 0 would
  // count as a repeat and arm nothing.
  if (num == num1 && tim > 0) {
    // The waiting slot pressed again: its highlight goes, the capture stays.
    if (engine::Image* image = im.TryGet()) image->color = kSlotIdle;
    tim = 0;
    return;
  }
  tim = 0;
  // ShowKeyPanel colours only the image in `im`, so the previous slot must be greyed before `im`
  // is replaced, or it would stay highlighted.
  if (engine::Image* image = im.TryGet()) image->color = kSlotIdle;
  tim = kCaptureHighlight;
  // Cleared first, so a number with no matching child leaves no image to highlight while the
  // capture is still armed.
  im = engine::Ref<engine::Image>();
  if (engine::Object* slots = keys.TryGet();
      slots && num >= 0 && static_cast<std::size_t>(num) < slots->ChildCount())
    im = engine::Ref<engine::Image>(slots->Child(static_cast<std::size_t>(num))->Get<engine::Image>());
  num1 = num;
  ischange = true;
}

void KeBoard2::重置() {
  // Changes the record in memory only; the file follows when a handler such as offkey saves.
  if (默认 && 自定义) CopyKeys(*默认, *自定义);
}

void KeBoard2::onkey() {
  of = true;
  Show(keyboard, true);
}

void KeBoard2::offkey() {
  of = false;
  tim = 0;
  Save();
  Show(keyboard, false);
}

// ------------------------------------------------------------------------------------------ layout editor

void KeBoard2::PhoneOn() {
  of = false;
  tim = 0;
  // This replaces the key panel without going through offkey, so keys rebound there are saved
  // here.
  Save();
  if (自定义) {
    const auto& places = 自定义->bu;
    // Stops at the shorter list: a button with no saved place stays where it is.
    for (std::size_t i = 0; i < ptr.size() && i < places.size(); ++i)
      if (engine::UiRect* rect = ptr[i].TryGet()) PlaceButton(*rect, places[i]);
  }
  Show(keyboard, false);
  Show(phkey, true);
}

void KeBoard2::PhoneOff() {
  Show(phkey, false);
  if (自定义) {
    auto& places = 自定义->bu;
    // A layout saved before a button was added keeps the default place of the new one.
    for (std::size_t i = places.size(); i < ptr.size(); ++i)
      places.push_back(默认 && i < 默认->bu.size() ? 默认->bu[i] : engine::Vec3{0, 0, 0});
    // The loop above has made `places` at least as long as `ptr`, so the index is valid. With 10
    // saved places and 12 buttons, places 10 and 11 were added first.
    for (std::size_t i = 0; i < ptr.size(); ++i)
      if (const engine::UiRect* rect = ptr[i].TryGet())
        places[i] = {rect->position.x, rect->position.y, places[i].z};
  }
  Save();
}

void KeBoard2::重置1() {
  if (!默认 || !自定义) return;
  auto& places = 自定义->bu;
  const auto& defaults = 默认->bu;
  for (std::size_t i = 0; i < ptr.size() && i < defaults.size(); ++i) {
    // Grows the list by at most one element a pass, just before that element is assigned.
    if (i >= places.size()) places.resize(i + 1);
    places[i] = defaults[i];
    // The widget must move along with the record, because PhoneOff reads the positions back from
    // the widgets and would otherwise store the old layout again.
    if (engine::UiRect* rect = ptr[i].TryGet()) PlaceButton(*rect, defaults[i]);
  }
}

// ------------------------------------------------------------------------------------------ settings panel

void KeBoard2::Phone() {
  // Only the flag flips here: Tick redraws the switch from it, and OffSet saves it.
  if (settings) settings->isphone = !settings->isphone;
}

void KeBoard2::Light() {
  if (settings) settings->islight = !settings->islight;
}

void KeBoard2::OnSet() {
  // Leaves the key panel without saving; OffSet's Save writes the keys along with the settings.
  of = false;
  tim = 0;
  Show(set, true);
  Show(keyboard, false);
}

void KeBoard2::OffSet() {
  Save();
  Show(set, false);
}

}  // namespace game
