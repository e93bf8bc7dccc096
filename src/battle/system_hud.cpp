// The battle system's HUD steps: bars, pips and the trail after the clock; energy, marks and icons after
// every fighter's frame step.
#include <tuple>

#include "battle/battle_system.h"
#include "battle/hud.h"
#include "battle/player.h"

namespace game {

namespace {

// Gives 0 as the maximum while `cp` is unset, so the bars can be drawn before it is known.
float MaxLeft(const engine::Ref<CreatPlayer>& cp) { return cp ? cp->maxhl : 0; }
float MaxRight(const engine::Ref<CreatPlayer>& cp) { return cp ? cp->maxhr : 0; }

void SetFill(const engine::Ref<engine::Image>& ref, float fill) {
  if (auto* image = ref.TryGet()) image->fill_amount = fill;
}

void SetActive(const engine::Ref<engine::Image>& ref, bool on) {
  if (auto* image = ref.TryGet()) image->object().SetActive(on);
}

/// A fighter's timers as its skill slots read them, with its side's points.
SkillTimers TimersOf(const Player& p, int points) {
  SkillTimers t;
  t.cdu = p.cdu, t.ucd = p.ucd;
  t.cdi = p.cdi, t.icd = p.icd;
  t.cdo = p.cdo;
  t.points = points;
  t.aoyineng = p.aoyineng;
  t.tisheng = p.tisheng;
  t.mijuancd = p.mijuancd;
  // Without a scroll object the scroll's time and sprite keep their defaults; the same goes for
  // the summon sprite below.
  if (p.mijuan) {
    t.mijuantim = p.mijuan->tim;
    t.scroll = p.mijuan->sprite.TryGet();
  }
  t.cdu1 = p.cdu1, t.u1cd = p.u1cd, t.ushut = p.ushut;
  t.cdi1 = p.cdi1, t.i1cd = p.i1cd, t.ishut = p.ishut;
  t.tonglingcd = p.tonglingcd;
  if (p.tongling) t.summon = p.tongling->sprite.TryGet();
  return t;
}

void ShowMoves(const Player& p, const engine::Ref<engine::Image>& g, const engine::Ref<engine::Image>& h) {
  const Skillphoto* photo = p.skillphoto.TryGet();
  ShowMoveIcon(g, p.g, photo ? Skillphoto::Pick(photo->gsprite, photo->gnum) : nullptr);
  ShowMoveIcon(h, p.h, photo ? Skillphoto::Pick(photo->hsprite, photo->hnum) : nullptr);
}

}  // namespace

void system::DrawHudBars() {
  // The layout in use shows from the first frame, before the fighters are found.
  const bool touch = settings && settings->isphone;
  if (computer) computer->SetActive(!touch);
  if (phone) phone->SetActive(touch);
  SetFill(lhea, Fill(lhealth, MaxLeft(cp)));
  SetFill(rhea, Fill(rhealth, MaxRight(cp)));
  // 六豆 is passed for the left side only; the right side's pips are drawn with false in its place.
  ShowPips(nl, n1, n2, n3, laoyi, 六豆);
  ShowPips(nr, n1, n2, n3, raoyi, false);
}

void system::DrawHudTrail() {
  const float step = world().time().FixedStep();
  // lh1 and rh1 persist between calls: a step moves the stored value on from where it stood, and
  // the bar is then filled from the result.
  lh1 = TrailStep(lh1, lhealth, MaxLeft(cp), step);
  rh1 = TrailStep(rh1, rhealth, MaxRight(cp), step);
  SetFill(lhea1, Fill(lh1, MaxLeft(cp)));
  SetFill(rhea1, Fill(rh1, MaxRight(cp)));
}

void system::PlaceTouchIcons() {
  // The game:: prefix reaches the free function; the bare name would find this member and fail to
  // compile.
  if (key) game::PlaceTouchIcons(lj1, gp, hp, key->bu);
}

void system::ShowKeyNames() {
  if (!key) return;
  const KeyBorad& k = *key;
  // In slot order: U, I, ultimate, escape, scroll, the two rings (no key of their own), summon.
  game::ShowKeyNames(lj, {k.u, k.i, k.o, k.t, k.k, 0, 0, k.l});
  game::ShowKeyNames(rj, {k.u1, k.i1, k.o1, k.t1, k.k1, 0, 0, k.l1});
}

void system::DrawHudIcons() {
  if (t.size() < 2) return;
  const Player* left = nullptr;
  const Player* right = nullptr;
  for (const auto& root : t) {
    // The fighter is the root's first child, while the side is told by the root's own layer. If
    // two roots share a layer, the later one wins.
    if (!root || root->ChildCount() == 0) continue;
    const Player* fighter = root->Child(0)->Get<Player>();
    if (!fighter) continue;
    (root->layer == "Player" ? left : right) = fighter;
  }
  if (!left || !right) return;

  // The tuples hold pointers to the image references, so both sides run through the same body. A
  // fighter whose maxneng is 0 has its energy bar and frame hidden.
  for (auto [fill, frame, fighter] : {std::tuple{&ln, &ln1, left}, std::tuple{&rn, &rn1, right}}) {
    const bool has = fighter->maxneng != 0;
    SetActive(*fill, has);
    SetActive(*frame, has);
    if (auto* image = fill->TryGet()) {
      image->color = fighter->ncolor;
      image->fill_amount = Fill(fighter->nengliang, fighter->maxneng);
    }
  }
  if (lb) lb->color = GuardColor(left->isbaohu);
  if (rb) rb->color = GuardColor(right->isbaohu);

  const bool touch = settings && settings->isphone;
  if (computer) computer->SetActive(!touch);
  if (phone) phone->SetActive(touch);
  // In the touch layout only the left side's slots are drawn, in lj1, and the right side's icons
  // are left as they are.
  if (touch) {
    ShowSlots(lj1, Slots(TimersOf(*left, laoyi), left->skillphoto.TryGet()));
    ShowMoves(*left, gp, hp);
    return;
  }
  ShowSlots(lj, Slots(TimersOf(*left, laoyi), left->skillphoto.TryGet()));
  ShowMoves(*left, gl, hl);
  if (right->ai) {
    SetActive(gr, false);
    SetActive(hr, false);
    // Stops at the shorter of rj and kSlots, so a short list is not overrun.
    for (std::size_t k = 0; k < rj.size() && k < kSlots; ++k) SetActive(rj[k], false);
    return;
  }
  ShowSlots(rj, Slots(TimersOf(*right, raoyi), right->skillphoto.TryGet()));
  ShowMoves(*right, gr, hr);
}

}  // namespace game
