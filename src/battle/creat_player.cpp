/*
 * Runs one round of a match. Init spawns the fighters at the front of each side's queue and loads
 * them from the shared Information record, and Prepare then sets the round's health limits, using
 * the fighters Init stored. Tick waits for a result code and reacts to it once: the beaten fighter
 * leaves its queue, and health, energy and ultimate points are written back for the next round. If
 * both queues still hold someone the scene is reloaded, otherwise the match is booked and the
 * loading scene follows. Banners run alongside as timed routines.
 */
#include "battle/creat_player.h"

#include <algorithm>
#include <string>

#include "battle/battle_system.h"
#include "battle/camera_rig.h"
#include "battle/constants.h"
#include "battle/effects.h"
#include "battle/player.h"
#include "engine/audio.h"
#include "engine/world.h"
#include "state/scene_switch.h"

namespace game {

namespace {

constexpr float kBaseHealth = 34000;           ///< a fighter's ordinary maximum health
constexpr float kWinnerHeal = 2000;            ///< health the round's survivor gains for the next round
constexpr int kLastTowerFloor = 150;           ///< the tower's top floor
constexpr int kLastTrialFloor = 21;            ///< the trial's last floor
const engine::Color kOn{0, 1, 2.0f / 255, 1};  ///< the infinite-mode button while on
const engine::Color kOff{1, 1, 1, 1};

// An empty list is left alone, so a side with fewer scrolls or summons than fighters can still be
// advanced.
template <class T>
void DropFirst(std::vector<T>& list) {
  if (!list.empty()) list.erase(list.begin());
}

// The Player component sits on the root's first child, not on the root itself; a missing root or
// child gives null.
Player* FighterOf(engine::Object* root) {
  if (!root || root->ChildCount() == 0) return nullptr;
  return root->Child(0)->Get<Player>();
}

engine::Image* ImageOn(engine::Object* object) { return object ? object->Get<engine::Image>() : nullptr; }

}  // namespace

// The system, root and fighter references are not listed here because Init fills them when the
// scene starts.
void CreatPlayer::Describe(engine::Schema<CreatPlayer>& schema) {
  schema.Field("feet1", &CreatPlayer::feet1)
      .Field("feet2", &CreatPlayer::feet2)
      .Field("begin", &CreatPlayer::begin)
      .Field("aoyi", &CreatPlayer::aoyi)
      .Field("ko", &CreatPlayer::ko)
      .Field("dr", &CreatPlayer::dr)
      .Field("ov", &CreatPlayer::ov)
      .Field("wi", &CreatPlayer::wi)
      .Field("wxhl1", &CreatPlayer::wxhl1)
      .Field("hfxl", &CreatPlayer::hfxl)
      .Field("lig", &CreatPlayer::lig)
      .Field("p1", &CreatPlayer::p1)
      .Field("p2", &CreatPlayer::p2)
      .Field("le", &CreatPlayer::le)
      .Field("ri", &CreatPlayer::ri)
      .Field("number", &CreatPlayer::number)
      .Field("毒", &CreatPlayer::毒)
      .Field("查克拉", &CreatPlayer::查克拉)
      .Field("inf", &CreatPlayer::inf)
      .Field("wxhl", &CreatPlayer::wxhl)
      .Field("a", &CreatPlayer::a)
      .Field("wuxian", &CreatPlayer::wuxian)
      .Field("maxhl", &CreatPlayer::maxhl)
      .Field("maxhr", &CreatPlayer::maxhr)
      .Field("强化", &CreatPlayer::强化)
      .Handler("无限火力", &CreatPlayer::无限火力)
      .Handler("恢复血量", &CreatPlayer::恢复血量);
}

bool CreatPlayer::Training() const { return inf && inf->istrain; }

// Scales the base health by the ratio of the two life values: half of 默认生命() gives 17000. The
// casts keep the division from truncating, and 默认生命() must not be zero.
float CreatPlayer::TowerLeftHealth() const {
  return static_cast<float>(inf->生命()) * kBaseHealth / static_cast<float>(inf->默认生命());
}

void CreatPlayer::Init() {
  if (!inf) return;
  Information& in = *inf;
  // Gives null when the team is empty, its front record or that record's template is unset, or the
  // spawn point is missing.
  auto spawn = [&](const std::vector<engine::RecordRef<PlayerInformation>>& team,
                   const engine::Ref<engine::Object>& at) -> engine::Object* {
    if (team.empty() || !team.front() || !team.front()->player || !at) return nullptr;
    return world().Spawn(*team.front()->player.Get(), at->WorldPosition(), at->WorldRotation());
  };
  engine::Object* left_root = spawn(in.l, p1);
  engine::Object* right_root = spawn(in.r, p2);
  t1 = left_root;
  t2 = right_root;
  auto feet = [&](engine::Object* root, const engine::Asset<engine::Template>& marker) {
    if (!root || !marker || root->ChildCount() < 2) return;
    engine::Object* under = root->Child(1);
    world().Spawn(*marker.Get(), under->WorldPosition(), under->WorldRotation(), under);
  };
  feet(left_root, feet1);
  feet(right_root, feet2);
  Player* left = FighterOf(left_root);
  Player* right = FighterOf(right_root);
  t1p = left;
  t2p = right;
  if (engine::Object* found = world().FindByName("System")) system = found->Get<game::system>();
  // The roots, fighters and system are already stored by now, but the setup below needs both
  // fighters, so one failed spawn skips it for both sides.
  if (!left || !right) return;

  left->lra = false;
  right->lra = true;
  if (!in.lm.empty()) left->mijuan = in.lm.front();
  if (!in.rm.empty()) right->mijuan = in.rm.front();
  if (!in.lt.empty()) left->tongling = in.lt.front();
  if (!in.rt.empty()) right->tongling = in.rt.front();
  // In training the right fighter keeps its own ai setting.
  if (!in.istrain) right->ai = in.isai;
  system::laoyi = in.lay;
  system::raoyi = in.ray;
  // A non-null left fighter proves that in.l has a front record, so front() is valid here.
  if (le && in.l.front()) le->picture = in.l.front()->playersprite2;
  if (ri && in.r.front()) ri->picture = in.r.front()->playersprite2;
  if (in.isai && !in.istrain) {
    // Against the computer the camera follows the left root alone instead of the midpoint.
    if (engine::Object* camera = world().FindWithTag("MainCamera"))
      if (auto* follow = camera->Get<CameraFollow>()) follow->targeta = left_root;
  }
  // Energy: a fighter that keeps it takes what the last round left, when anything.
  auto energy = [](Player& fighter, float carried) {
    // A fighter without staye starts from zero. One that has it keeps its own starting value when
    // the carried amount is 0.
    if (!fighter.staye)
      fighter.nengliang = 0;
    else if (carried != 0)
      fighter.nengliang = carried;
  };
  energy(*left, in.ln);
  energy(*right, in.rn);

  auto on_bodies = [&](const engine::Asset<engine::Template>& effect) {
    if (!effect) return;
    for (Player* fighter : {left, right})
      world().Spawn(*effect.Get(), fighter->object().WorldPosition(), fighter->object().WorldRotation(),
                    &fighter->object());
  };
  if (in.gamemode == modes::kPoisonArena) on_bodies(毒);
  if (in.gamemode == modes::kChakraArena) on_bodies(查克拉);
  if (in.gamemode == modes::kSkillArena) {
    // This changes the spawned fighters, not their templates, so the halving does not build up
    // from round to round.
    for (Player* fighter : {left, right}) {
      fighter->ucd /= 2;
      fighter->icd /= 2;
      fighter->tishengcd = 7.5f;
    }
  }

  // Held as a float so that floor / 100 keeps its fraction: floor 50 gives 0.5 * 47000 + 33000 =
  // 56500.
  const float floor = in.bag ? in.bag->floor : 0;
  switch (in.gamemode) {
    case modes::kTower:
      left->healtha = TowerLeftHealth();
      right->healtha = floor == kLastTowerFloor ? 100000 : floor / 100 * 47000 + 33000;
      break;
    case modes::kBoss:
      left->healtha = in.isget ? TowerLeftHealth() : in.lh;
      right->healtha = in.rh;
      break;
    case modes::kTrial: {
      const Settings& settings = *in.settings;
      // The trial cards he owns bring their battle effects onto his body.
      for (int id : settings.card) {
        // Card ids come from the settings and index the catalogue, so an id outside it is skipped.
        if (id < 0 || id >= static_cast<int>(in.card.size())) continue;
        const 卡牌* owned = in.card[static_cast<std::size_t>(id)].TryGet();
        if (owned && owned->effect)
          world().Spawn(*owned->effect.Get(), left->object().WorldPosition(), left->object().WorldRotation(),
                        &left->object());
      }
      const float trial_floor = static_cast<float>(settings.floor);
      left->healtha = settings.now;
      in.ladd = in.攻1() / 100;
      // The right side grows with the floor. Floor 10 gives 82000 health, an radd of 1.3 and
      // cooldowns times 1.3; by floor 20 the cooldown factor has dropped to 0.8.
      right->healtha = trial_floor / 20 * 120000 + 22000;
      in.radd = trial_floor / 20 * 1.6f + 0.5f;
      right->ucd *= 1.8f - trial_floor / 20;
      right->icd *= 1.8f - trial_floor / 20;
      left->ucd *= in.冷1() / 100;
      left->icd *= in.冷2() / 100;
      break;
    }
    default:
      left->healtha = in.lh;
      right->healtha = in.rh;
  }
}

void CreatPlayer::Prepare() {
  if (!inf) return;
  Information& in = *inf;
  if (!in.istrain && begin) {
    if (engine::Object* canvas = world().FindWithTag("Canvas")) {
      engine::Object* banner = world().Spawn(*begin.Get(), canvas);
      if (auto* sound = banner->Get<StartSound>()) sound->t = in.time;
      // Rounds count from 1 and pictures from 0. A round beyond the list leaves the banner's own
      // picture in place.
      const int index = in.time - 1;
      if (banner->ChildCount() > 5 && index >= 0 && index < static_cast<int>(number.size()))
        if (engine::Image* image = ImageOn(banner->Child(5))) image->picture = number[index];
    }
  }
  if (hfxl) hfxl->SetActive(in.istrain);
  if (wxhl1) wxhl1->SetActive(in.istrain);

  const float floor = in.bag ? in.bag->floor : 0;
  // The order of these tests matters: ischaofan sets 42500 for both sides whatever the mode.
  if (in.ischaofan || in.gamemode == modes::kRageArena) {
    maxhl = maxhr = 42500;
  } else if (in.gamemode == modes::kTower) {
    maxhl = TowerLeftHealth();
    maxhr = floor == kLastTowerFloor ? 130000 : floor / 100 * 47000 + 33000;
    if (Player* left = t1p.TryGet()) {
      // 冷却 is a percentage cut: 20 multiplies both cooldowns by 0.8.
      const float factor = (100.0f - static_cast<float>(in.bag->冷却)) / 100;
      left->icd *= factor;
      left->ucd *= factor;
    }
  } else if (in.gamemode == modes::kBoss) {
    if (in.isget) {
      maxhl = TowerLeftHealth();
      maxhr = in.bhealth;
    } else {
      maxhl = 50000;
      maxhr = 90000;
    }
  } else if (in.gamemode == modes::kTrial) {
    // A 生1() of 1000 gives a limit of 58000.
    maxhl = in.生1() * 58000 / 1000;
    maxhr = static_cast<float>(in.settings->floor) / 20 * 120000 + 22000;
  } else {
    maxhl = maxhr = kBaseHealth;
  }
  if (lig) lig->SetActive(in.settings && in.settings->islight);
}

void CreatPlayer::Tick() {
  if (!inf) return;
  // The counter is a latch. The result code can stay set for many frames, and without the latch
  // each of them would drop another fighter and start the routines again.
  if (a == 0 && system::stop != results::kRunning && t1p && t2p) {
    a += 1;
    React();
  }
  if (!Training()) return;
  if (wxhl) wxhl->color = wuxian ? kOn : kOff;
  if (!wuxian) return;
  for (Player* fighter : {t1p.TryGet(), t2p.TryGet()}) {
    if (!fighter) continue;
    // Repeated each frame, so a cooldown started by an action is cleared at the next Tick while
    // the mode is on.
    fighter->cdi = fighter->cdu = fighter->cdo = 0;
    fighter->mijuancd = fighter->tonglingcd = fighter->tisheng = 0;
  }
  system::laoyi = system::raoyi = 4;
}

// Expects both fighters to exist, which Tick checks. The order is fixed: save health, advance the
// queues, then look at the queues to tell a new round from the end of the match.
void CreatPlayer::React() {
  Information& in = *inf;
  Player& left = *t1p;
  Player& right = *t2p;
  // Both values are saved first; the cases below then replace a beaten side's value with full
  // health for its next fighter.
  in.lh = left.healtha;
  in.rh = right.healtha;
  bool left_finish = false;   // the left side finished the right one with its ultimate
  bool right_finish = false;  // the mirror
  switch (system::stop) {
    case results::kDraw:
      // The three lists run in parallel, so they are advanced together to keep each fighter paired
      // with its own scroll and summon.
      DropFirst(in.l), DropFirst(in.lm), DropFirst(in.lt);
      DropFirst(in.r), DropFirst(in.rm), DropFirst(in.rt);
      in.lh = maxhl;
      in.rh = maxhr;
      in.ln = in.rn = 0;
      // The time-over banner belongs to a draw with the clock at zero; a draw with time left shows
      // no banner from here.
      if (system && system->tim == 0) Start(TimeOver(results::kDraw));
      break;
    case results::kRightWins:
      DropFirst(in.l), DropFirst(in.lm), DropFirst(in.lt);
      in.lh = maxhl;
      // The heal stops at the round's limit: with a limit of 34000, 33000 becomes 34000 and 20000
      // becomes 22000.
      in.rh = std::min(maxhr, in.rh + kWinnerHeal);
      in.rn = right.staye ? right.nengliang : 0;
      in.ln = 0;
      // An ultimate finish needs both a winner still in a state tagged "batia" and a loser at zero
      // health; a win on time does not count.
      if (right.stateInfo.IsTag("batia") && left.healtha <= 0) {
        right_finish = true;
        Start(Aoyi1(t2p, results::kRightWins));
      }
      // A loser with health left was beaten by the clock, so the time-over banner replaces the KO
      // one.
      Start(left.healtha <= 0 ? Ko(results::kRightWins) : TimeOver(results::kRightWins));
      break;
    case results::kLeftWins:
      DropFirst(in.r), DropFirst(in.rm), DropFirst(in.rt);
      in.rh = maxhr;
      in.lh = std::min(maxhl, in.lh + kWinnerHeal);
      in.ln = left.staye ? left.nengliang : 0;
      in.rn = 0;
      if (left.stateInfo.IsTag("batia") && right.healtha <= 0) {
        left_finish = true;
        Start(Aoyi1(t1p, results::kLeftWins));
      }
      Start(right.healtha <= 0 ? Ko(results::kLeftWins) : TimeOver(results::kLeftWins));
      break;
    default:
      return;
  }
  // Tested after the drops above, so an empty queue means that side has nobody left for another
  // round.
  if (in.l.empty() || in.r.empty()) {
    BookMatchEnd();
    Start(Over());
    return;
  }
  // Points carry over to the next round, where Init restores them; an ultimate finish earns one
  // more.
  in.lay = system::laoyi + (left_finish ? 1 : 0);
  in.ray = system::raoyi + (right_finish ? 1 : 0);
  Start(Again());
}

void CreatPlayer::BookMatchEnd() {
  Information& in = *inf;
  Bag* bag = in.bag ? in.bag.Get() : nullptr;
  Settings* settings = in.settings ? in.settings.Get() : nullptr;
  const int mode = in.gamemode;
  // Comes before the branch on the loser, so the boss's remaining health and the used attempt are
  // booked for a win and a loss alike.
  if (mode == modes::kBoss && in.isget && bag) {
    bag->bhealth = t2p->healtha;
    bag->bnumber -= 1;
  }
  if (in.l.empty()) {
    in.loading = in.r.empty() ? loading::kBothTeamsOut : loading::kLeftLost;
    // A lost trial floor ends the run: its fighter and cards go. Other modes keep a saved run.
    if (mode == modes::kTrial && settings) {
      settings->plnum = 0;
      settings->card.clear();
    }
    // Replaces the code chosen above, including the one for both teams being out.
    if (mode == modes::kTower || mode == modes::kTrial) in.loading = loading::kLostTowerOrTrial;
    return;
  }
  if (mode == modes::kBoss && bag) (in.isget ? bag->killb : bag->killb1) = true;
  if (mode == modes::kTrial)
    BookTrialWin();
  else
    in.loading = loading::kLeftWon;
  // Runs after the general win code is set, so a tower win overrides it.
  if (mode == modes::kTower && bag) {
    bag->isf = true;
    in.loading = loading::kTowerOrLastTrialWon;
    if (bag->floor == kLastTowerFloor) bag->killt = true;
  }
  if (mode == modes::kClassic && bag) bag->win += 1;
  // Modes 1 to 5 are the arenas; free versus joins them while ischaofan is set. The win is counted
  // only when isget is also set.
  const bool arena = (mode >= modes::kRageArena && mode <= modes::kMysteryArena) ||
                     (mode == modes::kFreeVersus && in.ischaofan);
  if (arena && in.isget && bag) bag->win1 += 1;
}

// Chooses the loading code from the floor just won, then moves the saved run on. The local copies
// of floor and now matter, because the settings they come from are rewritten further down.
void CreatPlayer::BookTrialWin() {
  Information& in = *inf;
  if (!in.settings) return;
  Settings& settings = *in.settings;
  const int floor = settings.floor;
  const float health = t1p->healtha;
  const float now = settings.now;
  if (floor == 1) {
    in.loading = 6;
  } else if (floor == 4 || floor == 8 || floor == 12 || floor == 16) {
    // Either measure is enough: the share of the maximum or the share of the health he entered
    // with. With a maximum of 58000 and an entry health of 30000, finishing at 28000 passes the
    // 90% test through the second one, since 27000 is needed.
    if (health >= 0.9f * maxhl || health >= 0.9f * now)
      in.loading = 5;
    else if (health >= 0.5f * maxhl || health >= 0.5f * now)
      in.loading = 7;
    else
      in.loading = 8;
  } else if (floor == kLastTrialFloor) {
    in.loading = loading::kTowerOrLastTrialWon;
  } else {
    in.loading = loading::kTrialWinFirst;
  }
  settings.now = health;
  if (floor == 16) settings.per = true;
  if (floor == 20) settings.jor = true;
  // The last floor also sets a flag that depends on which fighter number made the run.
  if (floor == kLastTrialFloor) {
    settings.zandor = true;
    settings.go = true;
    if (settings.plnum == 7)
      settings.dv = true;
    else if (settings.plnum == 8)
      settings.lq = true;
    else
      settings.幻1 = true;
  }
  settings.floor += 1;
  settings.coin += world().random().Int(2, 5);
  // Added on top of the health just saved: a maximum of 58000 gives 2900 back for the next floor.
  settings.now += 0.05f * maxhl;
}

void CreatPlayer::无限火力() { wuxian = !wuxian; }

void CreatPlayer::恢复血量() {
  for (Player* fighter : {t1p.TryGet(), t2p.TryGet()})
    if (fighter) fighter->healtha = kBaseHealth;
}

// Returns null when the template is unset, so callers must check before using the result. The
// scale is reset because the parent can influence the size a spawned object ends up with.
engine::Object* CreatPlayer::SpawnUnder(const engine::Asset<engine::Template>& source,
                                        const std::string& tag) {
  if (!source) return nullptr;
  engine::Object* parent = world().FindWithTag(tag);
  engine::Object* spawned = world().Spawn(*source.Get(), parent);
  spawned->transform.scale = {1, 1, 1};
  return spawned;
}

// The change goes through the canvas's StartButton; without a canvas or that component, no scene
// change happens.
void CreatPlayer::ChangeScene(const std::string& scene) {
  engine::Object* canvas = world().FindWithTag("Canvas");
  if (auto* button = canvas ? canvas->Get<StartButton>() : nullptr) button->Change5(scene);
}

engine::Routine CreatPlayer::Ko(int m) {
  co_await engine::Seconds(1);
  SpawnUnder(ko, "Other");
  // One second here and two in Win put the win banner 3 seconds after the result, ahead of Over at
  // 4 and Again at 6.
  Start(Win(m));
}

engine::Routine CreatPlayer::TimeOver(int m) {
  co_await engine::Seconds(1);
  SpawnUnder(ov, "Other");
  if (m == results::kDraw)
    Start(DrawGame());
  else
    Start(Win(m));
}

engine::Routine CreatPlayer::Win(int lr) {
  co_await engine::Seconds(2);
  engine::Object* banner = SpawnUnder(wi, "Other");
  if (!banner) co_return;
  // Replaces the unit scale from SpawnUnder, so the banner starts with no height.
  banner->transform.scale = {1, 0, 1};
  // React drops only the loser's entry, so the front of the winning team is still the fighter who
  // won.
  const auto& team = lr == results::kLeftWins ? inf->l : inf->r;
  if (banner->ChildCount() > 1 && !team.empty() && team.front())
    if (engine::Image* image = ImageOn(banner->Child(1))) image->picture = team.front()->playersprite2;
}

engine::Routine CreatPlayer::DrawGame() {
  co_await engine::Seconds(3);
  SpawnUnder(dr, "Other");
}

engine::Routine CreatPlayer::Aoyi1(engine::Ref<Player> p, int m) {
  co_await engine::NextFrame();
  if (engine::Object* canvas = world().FindByName("Canvas"))
    if (auto* fade = canvas->Get<FadeColor>()) fade->Change({1, 1, 1, 1}, 0.15f);
  // Aoyi2 waits the same 0.15 seconds as the fade, so the cut-in appears once the screen has had
  // time to change.
  Start(Aoyi2(p, m));
}

engine::Routine CreatPlayer::Aoyi2(engine::Ref<Player> p, int m) {
  co_await engine::Seconds(0.15f);
  if (system) system->TimeStop(3, 0, 0);
  Player* defeated = m == results::kLeftWins ? t2p.TryGet() : t1p.TryGet();
  const CutIn* entry = nullptr;
  if (Player* winner = p.TryGet())
    if (auto* pictures = winner->Get<AoyiPicture>())
      entry = pictures->For(defeated ? defeated->object().name : std::string());
  engine::Object* cut_in = SpawnUnder(aoyi, "Aoyi");
  // With no matching entry the cut-in stays on screen with the template's own content and no sound
  // plays.
  if (!cut_in || !entry) co_return;
  if (cut_in->ChildCount() > 1 && cut_in->Child(1)->ChildCount() > 0)
    if (engine::Image* image = ImageOn(cut_in->Child(1)->Child(0))) image->picture = entry->sprite;
  if (cut_in->ChildCount() > 2 && cut_in->Child(2)->ChildCount() > 3) {
    if (auto* text = cut_in->Child(2)->Child(2)->Get<engine::Text>()) text->text = entry->cn;
    if (auto* text = cut_in->Child(2)->Child(3)->Get<engine::Text>()) text->text = entry->jp;
  }
  if (entry->sound)
    if (engine::Object* sound = world().FindWithTag("Sound"))
      if (auto* source = sound->Get<engine::AudioSource>()) source->PlayOneShot(*entry->sound.Get());
}

engine::Routine CreatPlayer::Again() {
  co_await engine::Seconds(6);
  // Raised just before the reload, so the next Prepare shows the following round's number.
  inf->time += 1;
  ChangeScene("Play");
}

engine::Routine CreatPlayer::Over() {
  co_await engine::Seconds(4);
  ChangeScene("Loading");
}

}  // namespace game
