#include "battle/hud.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace game {

namespace {

constexpr engine::Color kClear = engine::Color::Bytes(255, 255, 255, 0);
constexpr engine::Color kWhite = engine::Color::Bytes(255, 255, 255, 255);
constexpr engine::Color kPipHot = engine::Color::Bytes(255, 95, 95, 255);
constexpr float kEscapeLength = 15;
constexpr float kSummonLength = 30;

void SetFill(const engine::Ref<engine::Image>& ref, float fill) {
  if (auto* image = ref.TryGet()) image->fill_amount = std::clamp(fill, 0.0f, 1.0f);
}

void SetActive(const engine::Ref<engine::Object>& ref, bool on) {
  if (auto* o = ref.TryGet()) o->SetActive(on);
}

void SetActive(const engine::Ref<engine::Image>& ref, bool on) {
  if (auto* image = ref.TryGet()) image->object().SetActive(on);
}

void ShowMove(const engine::Ref<engine::Image>& ref, bool ready, const engine::Picture* picture) {
  auto* image = ref.TryGet();
  if (!image) return;
  image->color = ready ? kWhite : kClear;
  if (ready && picture) image->picture = engine::Asset<engine::Picture>(picture, picture->name());
}

}  // namespace

float Fill(float value, float capacity) {
  if (!(capacity > 0) || !std::isfinite(value) || !std::isfinite(capacity)) return 0;
  return std::clamp(value / capacity, 0.0f, 1.0f);
}

std::string CooldownNumber(float seconds) {
  if (seconds == 0 || !std::isfinite(seconds)) return "";
  return std::to_string(static_cast<long>(std::floor(seconds + 0.5f)));
}

float TrailStep(float trail, float health, float max_health, float fixed_step) {
  if (trail <= health) return health;
  const float drop = fixed_step * 1100.0f * std::max(0.0f, max_health) / 34000.0f;
  return std::max(health, trail - drop);
}

engine::Color GuardColor(int tier) {
  if (tier == 1) return engine::Color::Bytes(255, 214, 0, 255);
  if (tier >= 2) return engine::Color::Bytes(255, 10, 0, 255);
  return kClear;
}

std::vector<PipLook> Pips(int points, bool six_points) {
  std::vector<PipLook> pips(6);
  for (int i = 0; i < 6; ++i) {
    PipLook& pip = pips[static_cast<std::size_t>(i)];
    if (!six_points) {
      pip.shown = i < 4;
      pip.picture = points >= 4 ? PipLook::Full : (i < points ? PipLook::Filled : PipLook::Empty);
    } else if (points <= 4) {
      pip.picture = i < points ? PipLook::Filled : PipLook::Empty;
    } else if (i < points) {
      pip.picture = PipLook::Full;
      pip.tint = kPipHot;
    }
  }
  return pips;
}

// ------------------------------------------------------------------------------------------ Skillphoto

void Skillphoto::Describe(engine::Schema<Skillphoto>& schema) {
  schema.Field("unum", &Skillphoto::unum)
      .Field("usprite", &Skillphoto::usprite)
      .Field("inum", &Skillphoto::inum)
      .Field("isprite", &Skillphoto::isprite)
      .Field("onum", &Skillphoto::onum)
      .Field("osprite", &Skillphoto::osprite)
      .Field("gnum", &Skillphoto::gnum)
      .Field("gsprite", &Skillphoto::gsprite)
      .Field("hnum", &Skillphoto::hnum)
      .Field("hsprite", &Skillphoto::hsprite);
}

const engine::Picture* Skillphoto::Pick(const std::vector<engine::Asset<engine::Picture>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)].TryGet();
}

std::array<SlotView, kSlots> Slots(const SkillTimers& s, const Skillphoto* photo) {
  std::array<SlotView, kSlots> v;
  if (photo) {
    v[0].picture = Skillphoto::Pick(photo->usprite, photo->unum);
    v[1].picture = Skillphoto::Pick(photo->isprite, photo->inum);
    v[2].picture = Skillphoto::Pick(photo->osprite, photo->onum);
  }
  v[4].picture = s.scroll;
  v[7].picture = s.summon;
  // U and I: while a secondary timer runs it has its own ring, and the main number may be hidden.
  const auto main = [](SlotView& slot, float left, float length, float second, bool shut) {
    if (second != 0 && shut) {
      slot.fill = 0;
      slot.number.clear();
    } else {
      slot.fill = Fill(left, length);
      slot.number = CooldownNumber(left);
    }
  };
  main(v[0], s.cdu, s.ucd, s.cdu1, s.ushut);
  main(v[1], s.cdi, s.icd, s.cdi1, s.ishut);
  v[5].fill = s.cdu1 != 0 ? Fill(s.cdu1, s.u1cd) : 0;
  v[6].fill = s.cdi1 != 0 ? Fill(s.cdi1, s.i1cd) : 0;
  v[2].fill = s.aoyineng > 0 ? std::clamp(1.0f - static_cast<float>(s.points) / s.aoyineng, 0.0f, 1.0f) : 0;
  v[2].number = CooldownNumber(s.cdo);
  v[3].fill = Fill(s.tisheng, kEscapeLength);
  v[3].number = CooldownNumber(s.tisheng);
  v[4].fill = Fill(s.mijuancd, s.mijuantim);
  v[4].number = CooldownNumber(s.mijuancd);
  v[7].fill = Fill(s.tonglingcd, kSummonLength);
  v[7].number = CooldownNumber(s.tonglingcd);
  return v;
}

void ShowSlots(const std::vector<engine::Ref<engine::Image>>& slots, const std::array<SlotView, kSlots>& views) {
  for (std::size_t k = 0; k < kSlots && k < slots.size(); ++k) {
    auto* slot = slots[k].TryGet();
    if (!slot) continue;
    const SlotView& view = views[k];
    engine::Object* fill = slot->object().Child(0);
    // Slots 5 and 6 are rings of their own: the fill is the image itself.
    engine::Image* fill_image = (k == 5 || k == 6) ? slot : (fill ? fill->Get<engine::Image>() : nullptr);
    if (view.picture) {
      const engine::Asset<engine::Picture> picture(view.picture, view.picture->name());
      slot->picture = picture;
      if (fill_image && fill_image != slot) fill_image->picture = picture;
    }
    if (fill_image) fill_image->fill_amount = std::clamp(view.fill, 0.0f, 1.0f);
    if (k == 5 || k == 6) continue;
    if (engine::Object* number = slot->object().Child(1))
      if (auto* text = number->Get<engine::Text>()) text->text = view.number;
  }
}

// ------------------------------------------------------------------------------------------ BattleHud

void BattleHud::Describe(engine::Schema<BattleHud>& schema) {
  schema.Field("lhea", &BattleHud::lhea)
      .Field("rhea", &BattleHud::rhea)
      .Field("lhea1", &BattleHud::lhea1)
      .Field("rhea1", &BattleHud::rhea1)
      .Field("ln", &BattleHud::ln)
      .Field("rn", &BattleHud::rn)
      .Field("ln1", &BattleHud::ln1)
      .Field("rn1", &BattleHud::rn1)
      .Field("lb", &BattleHud::lb)
      .Field("rb", &BattleHud::rb)
      .Field("nl", &BattleHud::nl)
      .Field("nr", &BattleHud::nr)
      .Field("n1", &BattleHud::n1)
      .Field("n2", &BattleHud::n2)
      .Field("n3", &BattleHud::n3)
      .Field("Tim", &BattleHud::Tim)
      .Field("leftwin", &BattleHud::leftwin)
      .Field("rightwin", &BattleHud::rightwin)
      .Field("computer", &BattleHud::computer)
      .Field("phone", &BattleHud::phone)
      .Field("lj", &BattleHud::lj)
      .Field("rj", &BattleHud::rj)
      .Field("lj1", &BattleHud::lj1)
      .Field("gl", &BattleHud::gl)
      .Field("hl", &BattleHud::hl)
      .Field("gr", &BattleHud::gr)
      .Field("hr", &BattleHud::hr)
      .Field("gp", &BattleHud::gp)
      .Field("hp", &BattleHud::hp)
      .Field("settings", &BattleHud::settings)
      .Field("key", &BattleHud::key);
}

void BattleHud::Prepare() {
  SetActive(computer, !touch());
  SetActive(phone, touch());
  if (!touch() || !key) return;
  // Icon k of the touch slots sits on saved button place kPlaces[k]; then G and H.
  static constexpr int kPlaces[] = {2, 3, 4, 7, 5, 2, 3, 6, 0, 1};
  const auto place = [this](const engine::Ref<engine::Image>& ref, int entry) {
    auto* image = ref.TryGet();
    if (!image || entry >= static_cast<int>(key->bu.size())) return;
    if (auto* rect = image->Get<engine::UiRect>()) {
      const engine::Vec3 p = key->bu[static_cast<std::size_t>(entry)];
      rect->position = {p.x, p.y};
    }
  };
  for (std::size_t k = 0; k < lj1.size() && k < std::size(kPlaces); ++k) place(lj1[k], kPlaces[k]);
  place(gp, 8);
  place(hp, 9);
}

void BattleHud::ShowPips(std::vector<engine::Ref<engine::Image>>& pips, int points, bool six_points) {
  const auto looks = Pips(points, six_points);
  for (std::size_t k = 0; k < pips.size(); ++k) {
    auto* image = pips[k].TryGet();
    if (!image) continue;
    const PipLook& look = k < looks.size() ? looks[k] : PipLook{PipLook::Empty, kWhite, false};
    image->object().SetActive(look.shown);
    const auto& picture = look.picture == PipLook::Full ? n3 : look.picture == PipLook::Filled ? n2 : n1;
    if (picture) image->picture = picture;
    image->color = look.tint;
  }
}

void BattleHud::ShowBars(SideBars& left, SideBars& right, float fixed_step) {
  SetFill(lhea, Fill(left.health, left.max_health));
  SetFill(rhea, Fill(right.health, right.max_health));
  ShowPips(nl, left.points, left.six_points);
  ShowPips(nr, right.points, false);
  left.trail = TrailStep(left.trail, left.health, left.max_health, fixed_step);
  right.trail = TrailStep(right.trail, right.health, right.max_health, fixed_step);
  SetFill(lhea1, Fill(left.trail, left.max_health));
  SetFill(rhea1, Fill(right.trail, right.max_health));
}

void BattleHud::ShowTimer(const std::string& text) {
  if (auto* t = Tim.TryGet()) t->text = text;
}

void BattleHud::ShowSides(const SideBars& left, const SideBars& right, const SideIcons& li, const SideIcons& ri) {
  for (auto [fill, frame, bars] : {std::tuple{&ln, &ln1, &left}, std::tuple{&rn, &rn1, &right}}) {
    const bool has = bars->max_energy > 0;
    SetActive(*frame, has);
    if (auto* image = fill->TryGet()) {
      image->SetEnabled(has);
      image->color = bars->energy_color;
      image->fill_amount = Fill(bars->energy, bars->max_energy);
    }
  }
  if (auto* mark = lb.TryGet()) mark->color = GuardColor(left.guard_tier);
  if (auto* mark = rb.TryGet()) mark->color = GuardColor(right.guard_tier);

  const auto moves = [](const SideIcons& icons, const engine::Ref<engine::Image>& g_icon,
                        const engine::Ref<engine::Image>& h_icon) {
    const Skillphoto* p = icons.photo;
    ShowMove(g_icon, icons.g, p ? Skillphoto::Pick(p->gsprite, p->gnum) : nullptr);
    ShowMove(h_icon, icons.h, p ? Skillphoto::Pick(p->hsprite, p->hnum) : nullptr);
  };
  SetActive(computer, !touch());
  SetActive(phone, touch());
  if (touch()) {
    ShowSlots(lj1, Slots(li.timers, li.photo));
    moves(li, gp, hp);
    return;
  }
  ShowSlots(lj, Slots(li.timers, li.photo));
  moves(li, gl, hl);
  if (ri.computer) {
    SetActive(gr, false);
    SetActive(hr, false);
    for (std::size_t k = 0; k < rj.size() && k < kSlots; ++k) SetActive(rj[k], false);
    return;
  }
  ShowSlots(rj, Slots(ri.timers, ri.photo));
  moves(ri, gr, hr);
}

}  // namespace game
