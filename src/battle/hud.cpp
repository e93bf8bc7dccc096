/*
 * Turns a side's timers and points into what its icons, pips and key labels show. The work has two
 * halves: functions such as Slots and Pips compute plain values without touching the scene, and
 * the Show functions write such values into images and texts. Slots are matched by index
 * throughout, so the image lists must keep the order Slots uses. Nothing is remembered between
 * calls; TrailStep, for one, gets the previous trail from its caller and returns the next.
 */
#include "battle/hud.h"

#include <algorithm>
#include <cmath>

#include "battle/touch.h"
#include "engine/input.h"

namespace game {

namespace {

constexpr engine::Color kClear = engine::Color::Bytes(255, 255, 255, 0);
constexpr engine::Color kWhite = engine::Color::Bytes(255, 255, 255, 255);
constexpr engine::Color kPipHot = engine::Color::Bytes(255, 95, 95, 255);
constexpr float kEscapeLength = 15;
constexpr float kSummonLength = 30;

}  // namespace

// The negated comparison also turns a NaN capacity into 0. 5 of 20 gives 0.25, 30 of 20 gives 1,
// and a negative value gives 0.
float Fill(float value, float capacity) {
  if (!(capacity > 0) || !std::isfinite(value) || !std::isfinite(capacity)) return 0;
  return std::clamp(value / capacity, 0.0f, 1.0f);
}

// Halves round up: 2.5 gives "3" and 2.4 gives "2". Just an exact 0 is blank, so 0.4 still reads
// "0".
std::string CooldownNumber(float seconds) {
  if (seconds == 0 || !std::isfinite(seconds)) return "";
  return std::to_string(static_cast<long>(std::floor(seconds + 0.5f)));
}

// The drop scales with max_health, so a full bar drains in about 31 seconds whatever its size.
// With a step of 0.02 a 34000 bar loses 22 per call and a 17000 bar 11; a maximum of 0 or less
// stops the fall.
float TrailStep(float trail, float health, float max_health, float fixed_step) {
  if (trail <= health) return health;
  const float drop = fixed_step * 1100.0f * std::max(0.0f, max_health) / 34000.0f;
  return std::max(health, trail - drop);
}

// Tiers above 2 stay red; 0 and below give full transparency.
engine::Color GuardColor(int tier) {
  if (tier == 1) return engine::Color::Bytes(255, 214, 0, 255);
  if (tier >= 2) return engine::Color::Bytes(255, 10, 0, 255);
  return kClear;
}

std::vector<PipLook> Pips(int points, bool six_points) {
  // Six entries come back in both modes; four-point mode marks the last two as not shown.
  std::vector<PipLook> pips(6);
  for (int i = 0; i < 6; ++i) {
    PipLook& pip = pips[static_cast<std::size_t>(i)];
    if (!six_points) {
      pip.shown = i < 4;
      // Reaching 4 switches the whole row to Full at once: 3 points give three Filled and one
      // Empty, 4 give four Full.
      pip.picture = points >= 4 ? PipLook::Full : (i < points ? PipLook::Filled : PipLook::Empty);
    } else if (points <= 4) {
      pip.picture = i < points ? PipLook::Filled : PipLook::Empty;
    } else if (i < points) {
      // Past 4 points the reached pips turn Full and red. With 5 points, five change and the sixth
      // keeps the default Empty look in white.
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

// A null from here travels through Slots to ShowSlots, which then leaves the slot's picture alone.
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
    // Both conditions are needed: without the shut flag the main fill and number keep running
    // beside the secondary ring.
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
  // A capacity below 0 (a fighter whose ultimate waits on something else) covers the icon whole.
  v[2].fill = s.aoyineng != 0 ? std::clamp(1.0f - static_cast<float>(s.points) / s.aoyineng, 0.0f, 1.0f) : 0;
  // Number and fill have different sources here: the number is cdo, the fill the missing share of
  // points. With aoyineng 4 and 1 point the cover is 0.75; at 4 points it is gone.
  v[2].number = CooldownNumber(s.cdo);
  // The length is a constant, so 7.5 seconds left covers half, and more than 15 just stays at full
  // cover.
  v[3].fill = Fill(s.tisheng, kEscapeLength);
  v[3].number = CooldownNumber(s.tisheng);
  v[4].fill = Fill(s.mijuancd, s.mijuantim);
  v[4].number = CooldownNumber(s.mijuancd);
  v[7].fill = Fill(s.tonglingcd, kSummonLength);
  v[7].number = CooldownNumber(s.tonglingcd);
  return v;
}

void ShowSlots(const std::vector<engine::Ref<engine::Image>>& slots,
               const std::array<SlotView, kSlots>& views) {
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
      // A fighter's picture is shown as drawn: the disc colour the slot waits in would darken it.
      slot->color = engine::Color{1, 1, 1, slot->color.a};
      // The cover takes the same picture as the icon, so the filled part follows the icon's
      // outline.
      if (fill_image && fill_image != slot) fill_image->picture = picture;
    }
    if (fill_image) fill_image->fill_amount = std::clamp(view.fill, 0.0f, 1.0f);
    // Rings carry no number, so child 1 is not looked at for them.
    if (k == 5 || k == 6) continue;
    if (engine::Object* number = slot->object().Child(1))
      if (auto* text = number->Get<engine::Text>()) text->text = view.number;
  }
}

// ------------------------------------------------------------------------------------------ HUD parts

std::string KeyLabel(int code) {
  namespace keys = engine::keys;
  // This relies on the ten pad digits having consecutive codes: kPad0 + 3 gives "Num3".
  if (code >= keys::kPad0 && code <= keys::kPad0 + 9) return "Num" + std::to_string(code - keys::kPad0);
  switch (code) {
    case keys::kSpace:
      return "空格";
    case keys::kUp:
      return "↑";
    case keys::kDown:
      return "↓";
    case keys::kLeft:
      return "←";
    case keys::kRight:
      return "→";
    default:
      return keys::Name(code);  // letters upper-case, digits, F keys and the rest by their English names
  }
}

void ShowKeyNames(const std::vector<engine::Ref<engine::Image>>& slots,
                  const std::array<int, kSlots>& codes) {
  for (std::size_t k = 0; k < kSlots && k < slots.size(); ++k) {
    auto* slot = slots[k].TryGet();
    engine::Object* label = slot ? slot->object().Find("Key") : nullptr;
    if (auto* text = label ? label->Get<engine::Text>() : nullptr) text->text = KeyLabel(codes[k]);
  }
}

void PlaceTouchIcons(const std::vector<engine::Ref<engine::Image>>& slots,
                     const engine::Ref<engine::Image>& g, const engine::Ref<engine::Image>& h,
                     const std::vector<engine::Vec3>& places) {
  static constexpr int kPlaces[] = {2, 3, 4, 7, 5, 2, 3, 6, 0, 1};
  const auto place = [&places](const engine::Ref<engine::Image>& ref, int entry) {
    auto* image = ref.TryGet();
    // With a short list of places, the icons past its end stay where they are.
    if (!image || entry >= static_cast<int>(places.size())) return;
    if (auto* rect = image->Get<engine::UiRect>()) {
      const engine::Vec3 p = places[static_cast<std::size_t>(entry)];
      rect->position = {p.x, p.y};
      // A layout made on a wider screen still shows every button.
      KeepOnScreen(*rect);
    }
  };
  for (std::size_t k = 0; k < slots.size() && k < std::size(kPlaces); ++k) place(slots[k], kPlaces[k]);
  place(g, 8);
  place(h, 9);
}

void ShowPips(const std::vector<engine::Ref<engine::Image>>& pips,
              const engine::Asset<engine::Picture>& empty, const engine::Asset<engine::Picture>& filled,
              const engine::Asset<engine::Picture>& full, int points, bool six_points) {
  const auto looks = Pips(points, six_points);
  for (std::size_t k = 0; k < pips.size(); ++k) {
    auto* image = pips[k].TryGet();
    if (!image) continue;
    // Images beyond the six computed looks are switched off.
    const PipLook look = k < looks.size() ? looks[k] : PipLook{PipLook::Empty, kWhite, false};
    image->object().SetActive(look.shown);
    const auto& picture = look.picture == PipLook::Full     ? full
                          : look.picture == PipLook::Filled ? filled
                                                            : empty;
    // An unset picture leaves the image's current one, but the tint below still applies.
    if (picture) image->picture = picture;
    image->color = look.tint;
  }
}

void ShowMoveIcon(const engine::Ref<engine::Image>& icon, bool ready, const engine::Picture* picture) {
  auto* image = icon.TryGet();
  if (!image) return;
  // The icon is hidden by alpha alone and keeps its last picture, which shows again if the move
  // becomes ready with a null picture.
  image->color = ready ? kWhite : kClear;
  if (ready && picture) image->picture = engine::Asset<engine::Picture>(picture, picture->name());
}

}  // namespace game
