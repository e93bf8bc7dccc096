/*
 * Runs the shared state of a battle: it answers input queries for both sides, keeps the clocks and
 * decides the result. Init and Prepare reset the clocks and choose the stage and round time; each
 * Tick then advances timers, time stop and round clock before drawing, and LateTick copies the
 * fighters' healths and judges them. Time stop, result and points are static, so attacks and
 * fighters can change them without holding the object. Most inputs are gated by Frozen, and the
 * steps that must pause with the battle take their time from systemTime.
 */
#include "battle/battle_system.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "battle/player.h"
#include "engine/input.h"
#include "engine/world.h"

namespace game {

float system::timestop = 0;
float system::timescale = 1;
int system::stop = results::kRunning;
// Init resets the time stop and the result, but not these flags or the points below.
bool system::lu = false;
bool system::li = false;
bool system::ru = false;
bool system::ri = false;
int system::laoyi = 0;
int system::raoyi = 0;

void system::Describe(engine::Schema<system>& schema) {
  schema.Field("ia", &system::ia)
      .Field("ua", &system::ua)
      .Field("black", &system::black)
      .Field("batia", &system::batia)
      .Field("phone", &system::phone)
      .Field("computer", &system::computer)
      .Field("baonu", &system::baonu)
      .Field("map", &system::map)
      .Field("gl", &system::gl)
      .Field("hl", &system::hl)
      .Field("gr", &system::gr)
      .Field("hr", &system::hr)
      .Field("lj1", &system::lj1)
      .Field("lj", &system::lj)
      .Field("rj", &system::rj)
      .Field("Tim", &system::Tim)
      .Field("leftwin", &system::leftwin)
      .Field("rightwin", &system::rightwin)
      .Field("lhea", &system::lhea)
      .Field("rhea", &system::rhea)
      .Field("lhea1", &system::lhea1)
      .Field("rhea1", &system::rhea1)
      .Field("ln", &system::ln)
      .Field("rn", &system::rn)
      .Field("ln1", &system::ln1)
      .Field("rn1", &system::rn1)
      .Field("lb", &system::lb)
      .Field("rb", &system::rb)
      .Field("gp", &system::gp)
      .Field("hp", &system::hp)
      .Field("lh1", &system::lh1)
      .Field("rh1", &system::rh1)
      .Field("none", &system::none)
      .Field("n1", &system::n1)
      .Field("n2", &system::n2)
      .Field("n3", &system::n3)
      .Field("nl", &system::nl)
      .Field("nr", &system::nr)
      .Field("tim", &system::tim)
      .Field("settings", &system::settings)
      .Field("key", &system::key)
      .Field("bag", &system::bag)
      .Field("inf", &system::inf)
      .Field("lbn", &system::lbn)
      .Field("rbn", &system::rbn)
      .Field("l怒", &system::l怒)
      .Field("r怒", &system::r怒)
      .Field("t", &system::t)
      .Field("lhealth", &system::lhealth)
      .Field("rhealth", &system::rhealth)
      .Field("j", &system::j)
      .Field("e", &system::e)
      .Field("u", &system::u)
      .Field("i", &system::i)
      .Field("o", &system::o)
      .Field("l", &system::l)
      .Field("g", &system::g)
      .Field("h", &system::h)
      .Field("q", &system::q)
      .Field("js", &system::js)
      .Field("uh", &system::uh)
      .Field("ih", &system::ih)
      .Field("cp", &system::cp)
      .Field("散", &system::散)
      .Field("手里剑", &system::手里剑)
      .Field("御", &system::御)
      .Field("iscm", &system::iscm)
      .Field("六豆", &system::六豆)
      .Field("超级", &system::超级)
      .Field("scale", &system::scale)
      .Field("stoptype", &system::stoptype)
      .Field("starttime", &system::starttime);
}

// ------------------------------------------------------------------------------------------ input

bool system::Training() const { return inf && inf->istrain; }

// Code 0 means unbound and never reads as held.
bool system::Held(int code) const { return code != 0 && world().input().Held(code); }

bool system::ActionHeld(bool lr, int left_key, bool left_flag, int digit, int right_key) {
  if (!lr) return Held(left_key) || left_flag;
  // The right side ignores the on-screen flag and accepts either a number key or its bound key:
  // digit 4 tests the character code of '4'.
  return Held('0' + digit) || Held(right_key);
}

bool system::KeyHeld(bool lr, char action) {
  // Needs `key` to be set; unlike BindAxes, this does not check it.
  const KeyBorad& k = *key;
  switch (action) {
    case 'j':
      return ActionHeld(lr, k.j, j, 1, k.j1);
    case 'u':
      return ActionHeld(lr, k.u, u, 2, k.u1);
    case 'i':
      return ActionHeld(lr, k.i, i, 3, k.i1);
    case 'o':
      return ActionHeld(lr, k.o, o, 4, k.o1);
    case 't':
      return ActionHeld(lr, k.t, l, 5, k.t1);
    // From here on action letters and field names part ways: 't' reads the flag `l`, 'e' the
    // binding `k`, and 'q' the binding `l`. Match them by action, not by letter.
    case 'e':
      return ActionHeld(lr, k.k, e, 6, k.k1);
    case 'q':
      return ActionHeld(lr, k.l, q, 7, k.l1);
    case 'g':
      return ActionHeld(lr, k.g, g, 8, k.g1);
    case 'h':
      return ActionHeld(lr, k.h, h, 9, k.h1);
    default:
      return false;
  }
}

bool system::InputJ(bool lr) {
  // The rage arena switches off this action for both sides; the others are unaffected.
  if (Frozen() || inf->gamemode == modes::kRageArena) return false;
  return KeyHeld(lr, 'j');
}
bool system::InputU(bool lr) { return !Frozen() && KeyHeld(lr, 'u'); }
bool system::InputI(bool lr) { return !Frozen() && KeyHeld(lr, 'i'); }
bool system::InputE(bool lr) { return !Frozen() && KeyHeld(lr, 'e'); }
bool system::InputQ(bool lr) { return !Frozen() && KeyHeld(lr, 'q'); }
bool system::InputG(bool lr) { return !Frozen() && KeyHeld(lr, 'g'); }
bool system::InputH(bool lr) { return !Frozen() && KeyHeld(lr, 'h'); }

bool system::InputO(bool lr, int num) {
  if (Frozen()) return false;
  // Must match the discount in Aoyi: with 超级 on, a cost of 4 needs only 3 points on the left side,
  // and Aoyi then takes 3.
  if (!lr && 超级) num -= 1;
  if (starttime < 3 && !Training()) return false;
  return Points(lr) >= num && KeyHeld(lr, 'o');
}

bool system::InputO1(bool lr, int num) {
  if (stop != results::kRunning || starttime < 3) return false;
  // Compares with the full `num`, as Aoyi1 charges it, so the check and the payment agree.
  return Points(lr) >= num && KeyHeld(lr, 'o');
}

bool system::InputT(bool lr, int num) { return !Frozen() && Points(lr) >= num && KeyHeld(lr, 't'); }

namespace {
// Turns an analogue stick into the steps of a key axis: 0.5 gives 1, -0.5 gives -1, and anything
// from -0.3 to 0.3 inclusive gives 0.
float StickStep(float v) { return v > 0.3f ? 1.0f : (v < -0.3f ? -1.0f : 0.0f); }
}  // namespace

float system::InputMoveX(bool lr) {
  // Only the result blocks movement input. A time stop does not, so callers that must stand still
  // during one have to check Frozen themselves.
  if (stop != results::kRunning) return 0;
  if (lr) return world().input().GetAxisRaw("Horizontala");
  if (settings && settings->isphone) return js ? StickStep(js->DirVector.x) : 0.0f;
  return world().input().GetAxisRaw("Horizontal");
}

float system::InputMoveY(bool lr) {
  if (stop != results::kRunning) return 0;
  if (lr) return world().input().GetAxisRaw("Verticala");
  if (settings && settings->isphone) return js ? StickStep(js->DirVector.y) : 0.0f;
  return world().input().GetAxisRaw("Vertical");
}

void system::BindAxes() {
  if (!key) return;
  const KeyBorad& k = *key;
  const int now[8] = {k.a1, k.d1, k.s1, k.w1, k.a2, k.d2, k.s2, k.w2};
  // Called every frame, so changed bindings take effect at once, while the axes are set again only
  // when one of the eight codes differs.
  if (std::equal(std::begin(now), std::end(now), std::begin(bound_keys_))) return;
  std::copy(std::begin(now), std::end(now), std::begin(bound_keys_));
  auto& input = world().input();
  input.SetAxis("Horizontal", {k.a1, k.d1});
  input.SetAxis("Vertical", {k.s1, k.w1});
  input.SetAxis("Horizontala", {k.a2, k.d2});
  input.SetAxis("Verticala", {k.s2, k.w2});
}

// ------------------------------------------------------------------------------------------ time and points

void system::TimeStop(float time_stop, int type, float s) {
  // A shorter stop does not cut a longer one unless it is a full freeze, yet scale and type are
  // always replaced. With 2 seconds left, a call for 0.5 seconds at scale 0.2 keeps the 2 seconds
  // but runs them at 0.2; at scale 0 it leaves 0.5.
  if (time_stop > timestop || s == 0) timestop = time_stop;
  timescale = s;
  stoptype = type;
}

float system::systemTime() {
  // RunTimeStop sets the type back to 0 when a stop ends, so normal play takes the last return.
  if (stoptype == 1) return UnscaledFrameTime();
  if (stoptype != 0) return 0;
  return FrameTime();
}

void system::Aoyi(bool lr, int num) { Points(lr) -= (!lr && 超级) ? num - 1 : num; }

void system::Aoyi1(bool lr, int num) { Points(lr) -= num; }

bool system::Coll(float n, const engine::Collider& other) {
  // The test is on the collider's class. Exact comparison of the float is sound because the
  // callers pass small whole numbers.
  const bool box = dynamic_cast<const engine::BoxCollider*>(&other) != nullptr;
  if (n == 0 || n == 1) return box;
  if (n == 2) return box || dynamic_cast<const engine::PolygonCollider*>(&other) != nullptr;
  return false;
}

// ------------------------------------------------------------------------------------------ hooks

void system::Init() {
  stop = results::kRunning;
  // A new battle never inherits the time stop of the one before.
  timestop = 0;
  timescale = 1;
  stoptype = 0;
  // The trailing bars start level with the real healths, so they have nothing to catch up at the
  // start.
  lh1 = lhealth;
  rh1 = rhealth;
  // Must follow the reset above, which would otherwise wipe the freeze.
  if (!Training()) TimeStop(4, 0, 0);  // the intro freeze
  BindAxes();
}

void system::Prepare() {
  // Without saved progress the first background is used. An index outside the list leaves every
  // background off.
  const int chosen = bag ? bag->nowmap : 0;
  for (std::size_t n = 0; n < map.size(); ++n)
    if (map[n]) map[n]->SetActive(static_cast<int>(n) == chosen);
  if (settings && settings->isphone) PlaceTouchIcons();
  ShowKeyNames();
  // The first match wins, so `ischaofan` overrides the game mode. ShowTimer cuts off decimals, so
  // 60.2 shows as 60 for the first 0.2 seconds, where a plain 60 would drop to 59 at once. The
  // training value is above 1000, which ShowTimer leaves blank.
  if (Training()) {
    tim = 999999;
  } else if (inf->ischaofan) {
    tim = 90.2f;
  } else if (inf->gamemode == modes::kBoss) {
    tim = 250;
  } else if (inf->gamemode == modes::kTower) {
    tim = bag && bag->floor == 150 ? 250.0f : 60.2f;
  } else if (inf->gamemode == modes::kTrial) {
    tim = 200;
  } else {
    tim = 60.2f;
  }
  stop = results::kRunning;
  t.clear();
  for (engine::Object* root : world().FindAllWithTag("Player")) t.emplace_back(root);
}

void system::Tick() {
  ia = li;
  ua = lu;
  BindAxes();
  if (bag) bag->etim += UnscaledFrameTime();
  // Runs before RunTimeStop, so on the frame a stop ends these timers still step by its clock
  // mode, while `starttime` and `tim` below already use the normal one.
  RunTimers();
  RunTimeStop();
  starttime += systemTime();
  DrawHudBars();
  // The round clock halts once a result is set, though `starttime` goes on.
  if (stop == results::kRunning) tim -= systemTime();
  ShowTimer();
  DrawHudTrail();
  CapPoints();
  ShowResultTexts();
}

void system::RunTimers() {
  // Read once so that all four timers take the same step.
  const float step = systemTime();
  auto run = [step](float& timer) {
    timer -= step;
    // Written as a negated test so that a value that is not a number also becomes 0.
    if (!(timer > 0)) timer = 0;
  };
  run(lbn);
  run(rbn);
  run(l怒);
  run(r怒);
  if (baonu) baonu->SetActive(lbn > 0 || rbn > 0);
}

void system::RunTimeStop() {
  auto& time = world().time();
  if (timestop > 0) {
    // Counts unscaled time, since at time scale 0 a scaled step would never end the stop. Without
    // application focus `scale` is 0 and the countdown waits.
    timestop -= UnscaledFrameTime() * static_cast<float>(scale);
    time.SetScale(timescale);
    if (black) black->SetActive(timescale != 0);
  }
  // A separate test, not an else, so a stop that runs out above is undone in the same frame. It
  // also runs on every frame without a stop, so an engine scale set elsewhere is put back to 1
  // here.
  if (!(timestop > 0)) {
    stoptype = 0;
    timestop = 0;
    time.SetScale(1);
    if (black) black->SetActive(false);
  }
}

void system::CapPoints() {
  // Points are added and paid without limits elsewhere, and this brings them back into range once
  // a frame. Only the left side can hold 6.
  laoyi = std::clamp(laoyi, 0, 六豆 ? 6 : 4);
  raoyi = std::clamp(raoyi, 0, 4);
}

void system::ShowTimer() {
  if (!Tim) return;
  Tim->text = tim > 1000 ? std::string() : std::to_string(static_cast<int>(tim));
}

void system::ShowResultTexts() {
  std::string left, right;
  // Both strings stay empty while the battle runs or in training, which also wipes any older text.
  if (stop != results::kRunning && !Training()) {
    if (stop == results::kLeftWins) left = "胜者";
    if (stop == results::kRightWins) right = "胜者";
    if (stop == results::kDraw) left = right = "平局";
  }
  if (leftwin) leftwin->text = left;
  if (rightwin) rightwin->text = right;
}

void system::LateTick() {
  // Healths are copied first so that the icons and the result see the damage dealt in this frame's
  // Tick. The result is judged only while none is set, so it cannot change afterwards.
  CopyHealths();
  DrawHudIcons();
  if (stop == results::kRunning && !Training()) SetResult();
}

void system::CopyHealths() {
  // With fewer than two roots the last copied healths stay as they are.
  if (t.size() < 2) return;
  for (const auto& root : t) {
    if (!root || root->ChildCount() == 0) continue;
    Player* fighter = root->Child(0)->Get<Player>();
    if (!fighter) continue;
    (root->layer == "Player" ? lhealth : rhealth) = fighter->healtha;
  }
}

void system::SetResult() {
  if (lhealth <= 0) {
    stop = rhealth <= 0 ? results::kDraw : results::kRightWins;
  } else if (rhealth <= 0) {
    stop = results::kLeftWins;
  }
  // Runs after the knock-out test and replaces its answer when time is up: 40 against 30 gives the
  // left side the win, equal healths a draw. Clamping to 0 keeps the timer text from going
  // negative.
  if (tim <= 0) {
    tim = 0;
    stop =
        lhealth > rhealth ? results::kLeftWins : (lhealth < rhealth ? results::kRightWins : results::kDraw);
  }
}

void system::AppFocus(bool focus) { scale = focus ? 1 : 0; }

// The HUD steps (DrawHudBars, DrawHudTrail, DrawHudIcons, PlaceTouchIcons) are in system_hud.cpp.

}  // namespace game
