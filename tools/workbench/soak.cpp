#include "soak.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>

#include "battle/attack.h"
#include "battle/battle_system.h"
#include "battle/camera_rig.h"
#include "battle/constants.h"
#include "battle/creat_player.h"
#include "battle/player.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/world.h"
#include "hand_off.h"
#include "invariants.h"
#include "state/information.h"

namespace workbench {
namespace {

using Fighter = engine::RecordRef<game::PlayerInformation>;

/// A game mode as a battle is set up for it.
struct Arena {
  int mode = 0;
  bool enhanced = false;  ///< the weekend special arena of free versus
};

/// What one round plays.
struct RoundSetup {
  Fighter left, right;
  Arena arena;
  engine::RecordRef<game::MijuanInformation> scroll;    ///< empty: none
  engine::RecordRef<game::TonglingInformation> summon;  ///< empty: none
  bool both_computer = false;                           ///< else the left side gets random keys

  std::string Describe() const {
    std::string text = fmt::format("{} vs {}, mode {}{}", left.name(), right.name(), arena.mode,
                                   arena.enhanced ? " enhanced" : "");
    if (scroll) text += ", scroll " + scroll.name();
    if (summon) text += ", summon " + summon.name();
    return text + (both_computer ? ", computer vs computer" : ", keys vs computer");
  }
};

/// Everything the rounds are drawn from: the catalogue's fighters, scrolls and summons, and the modes.
struct Catalogue {
  std::vector<Fighter> fighters;
  std::vector<engine::RecordRef<game::MijuanInformation>> scrolls;    ///< the first is "none"
  std::vector<engine::RecordRef<game::TonglingInformation>> summons;  ///< likewise
  std::vector<Arena> arenas;
  Fighter boss;           ///< the boss's entry, once there is one
  Fighter trial_fighter;  ///< the fighter of the trial run's row

  static constexpr int kControls = 2;

  /// Every pairing of every arena under both kinds of control, at least once each.
  int DefaultRounds() const {
    const int pairings = static_cast<int>(fighters.size() * fighters.size());
    return std::max({kControls * static_cast<int>(arenas.size()) * pairings, static_cast<int>(scrolls.size()),
                     static_cast<int>(summons.size())});
  }

  /// Round `index` walks control fastest, then the arena, then the pairing; scrolls and summons cycle along.
  RoundSetup Round(int index) const {
    RoundSetup setup;
    setup.both_computer = index % kControls == 1;
    const int rest = index / kControls;
    const int arenas_count = static_cast<int>(arenas.size());
    setup.arena = arenas[static_cast<std::size_t>(rest % arenas_count)];
    const int pairing = rest / arenas_count;
    const int n = static_cast<int>(fighters.size());
    setup.left = fighters[static_cast<std::size_t>(pairing % (n * n) / n)];
    setup.right = fighters[static_cast<std::size_t>(pairing % n)];
    if (setup.arena.mode == game::modes::kBoss) setup.right = boss;
    if (setup.arena.mode == game::modes::kTrial && trial_fighter) setup.left = trial_fighter;
    setup.scroll = scrolls[static_cast<std::size_t>((rest + pairing) % static_cast<int>(scrolls.size()))];
    setup.summon = summons[static_cast<std::size_t>((rest + pairing / 2) % static_cast<int>(summons.size()))];
    return setup;
  }
};

/// The trial fighter row a soaked run plays: the first (0 stands for no run) where there is more than one.
std::size_t TrialRow(const game::Information& inf) { return inf.pl1.size() > 1 ? 1 : 0; }

/// Modes whose battle set-up the game has: the boss only once its entry exists, the trial once there are
/// trial fighters. Training never ends a round, so it is not soaked.
Catalogue ReadCatalogue(engine::Content& content, const game::Information& inf) {
  Catalogue catalogue;
  for (const auto& fighter : inf.pl)
    if (fighter) catalogue.fighters.push_back(fighter);
  // An empty slot is the entry named "None" where the content has one, else nothing at all.
  auto* none_scroll = content.Record<game::MijuanInformation>(game::entries::kNone);
  auto* none_summon = content.Record<game::TonglingInformation>(game::entries::kNone);
  catalogue.scrolls.emplace_back(none_scroll, none_scroll ? game::entries::kNone : "");
  catalogue.summons.emplace_back(none_summon, none_summon ? game::entries::kNone : "");
  for (const auto& scroll : inf.mj)
    if (scroll && scroll.name() != game::entries::kNone) catalogue.scrolls.push_back(scroll);
  for (const auto& summon : inf.tl)
    if (summon && summon.name() != game::entries::kNone) catalogue.summons.push_back(summon);
  namespace m = game::modes;
  catalogue.arenas = {{m::kFreeVersus, false}, {m::kFreeVersus, true}, {m::kRageArena},
                      {m::kPoisonArena},       {m::kSkillArena},       {m::kChakraArena},
                      {m::kMysteryArena},      {m::kClassic},          {m::kTower}};
  if (auto* boss = content.Record<game::PlayerInformation>(game::entries::kBoss)) {
    catalogue.boss = Fighter(boss, game::entries::kBoss);
    catalogue.arenas.push_back({m::kBoss});
  }
  if (!inf.pl1.empty()) {
    catalogue.arenas.push_back({m::kTrial});
    catalogue.trial_fighter = inf.pl1[TrialRow(inf)]->p;
  }
  return catalogue;
}

/// A round's own random numbers: the same seed and index give the same round wherever it runs.
std::uint32_t RoundSeed(unsigned seed, int round) {
  std::uint32_t h = seed * 2654435761u ^ static_cast<std::uint32_t>(round + 1) * 40503u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return h;
}

/// The hand-off a selection screen writes: line-ups of one to three (the round's pairing first), and now and
/// then the middle of a match with health and points carried over.
void HandOff(game::Information& inf, const RoundSetup& setup, const Catalogue& catalogue,
             engine::Random& dice) {
  auto team = [&](const Fighter& first, bool boss) {
    std::vector<Fighter> out{first};
    const int more = boss ? 0 : dice.Int(0, 3);
    for (int i = 0; i < more; ++i)
      out.push_back(
          catalogue
              .fighters[static_cast<std::size_t>(dice.Int(0, static_cast<int>(catalogue.fighters.size())))]);
    return out;
  };
  inf.l = inf.lrz = team(setup.left, false);
  inf.r = inf.rrz = team(setup.right, setup.arena.mode == game::modes::kBoss);
  inf.lm.assign(inf.l.size(), setup.scroll);
  inf.rm.assign(inf.r.size(), setup.scroll);
  inf.lt.assign(inf.l.size(), setup.summon);
  inf.rt.assign(inf.r.size(), setup.summon);
  if (!setup.scroll) {
    inf.lm.clear();
    inf.rm.clear();
  }
  if (!setup.summon) {
    inf.lt.clear();
    inf.rt.clear();
  }
  MatchStart(inf);
  inf.gamemode = setup.arena.mode;
  inf.ischaofan = setup.arena.enhanced;
  if (setup.arena.mode == game::modes::kTrial && inf.settings) {
    // A fresh run as the trial panel starts one, at full health.
    game::Settings& run = *inf.settings;
    const std::size_t row = TrialRow(inf);
    run.plnum = run.plnum1 = static_cast<int>(row);
    run.now = static_cast<float>(inf.pl1[row]->生命) / 1000 * 58000;
    run.floor = 1;
    run.card.clear();
    run.coin = 0;
  }
  if (dice.Int(0, 2) == 1) {  // later in a match
    inf.time = dice.Int(2, 4);
    inf.lh = static_cast<float>(dice.Int(8000, 34001));
    inf.rh = static_cast<float>(dice.Int(8000, 34001));
    inf.lay = dice.Int(0, 5);
    inf.ray = dice.Int(0, 5);
  }
}

/// Random presses on the left side's bound keys, through the keyboard: bursts of play and pauses.
class KeyMasher {
 public:
  KeyMasher(const game::KeyBorad& keys, engine::Random& dice) : dice_(dice) {
    for (int code : {keys.j, keys.u, keys.i, keys.o, keys.k, keys.l, keys.g, keys.h, keys.t})
      if (code) actions_.push_back(code);
    for (int code : {keys.w1, keys.a1, keys.s1, keys.d1}) directions_.push_back(code);
  }

  /// Presses and releases before a frame.
  void Frame(engine::Input& input) {
    if (--phase_left_ <= 0) {
      resting_ = !resting_ && dice_.Int(0, 4) == 0;
      phase_left_ = resting_ ? dice_.Int(60, 420) : dice_.Int(120, 600);
      if (resting_) ReleaseAll(input);
    }
    if (resting_) return;
    for (int code : actions_) {
      const bool held = held_.count(code) != 0;
      if (held && dice_.Int(0, 4) == 0) Release(input, code);
      if (!held && dice_.Int(0, 40) == 0) Press(input, code);
    }
    if (--walk_left_ <= 0) {
      walk_left_ = dice_.Int(6, 60);
      for (int code : directions_)
        if (code) Release(input, code);
      // Up or down, left or right, each or neither.
      const int across = dice_.Int(0, 3), depth = dice_.Int(0, 3);
      if (across && directions_[across == 1 ? 1 : 3]) Press(input, directions_[across == 1 ? 1 : 3]);
      if (depth && directions_[depth == 1 ? 0 : 2]) Press(input, directions_[depth == 1 ? 0 : 2]);
    }
  }

 private:
  void Press(engine::Input& input, int code) {
    input.KeyDown(code);
    held_.insert(code);
  }
  void Release(engine::Input& input, int code) {
    if (held_.erase(code)) input.KeyUp(code);
  }
  void ReleaseAll(engine::Input& input) {
    for (int code : std::vector<int>(held_.begin(), held_.end())) Release(input, code);
  }

  engine::Random& dice_;
  std::vector<int> actions_;
  std::vector<int> directions_;  ///< up, left, down, right
  std::set<int> held_;
  bool resting_ = false;
  int phase_left_ = 0;
  int walk_left_ = 0;
};

/// Every number among a behaviour's fields, found through its schema, by dotted name.
void CollectNumbers(const engine::Data& data, const std::string& prefix,
                    std::vector<std::pair<std::string, float>>& out) {
  if (data.is_number_float()) {
    out.emplace_back(prefix, data.get<float>());
  } else if (data.is_object()) {
    for (auto it = data.begin(); it != data.end(); ++it)
      CollectNumbers(it.value(), prefix.empty() ? it.key() : prefix + "." + it.key(), out);
  } else if (data.is_array()) {
    for (std::size_t i = 0; i < data.size(); ++i)
      CollectNumbers(data[i], fmt::format("{}.{}", prefix, i), out);
  }
}

/// The fighter's own attack boxes (those of its template, which its states key) whose collider is on, by
/// name. Objects spawned under it (an ultimate that follows it) live by their own timers and are left out.
void LiveAttackBoxes(const engine::Object& object, std::vector<std::string>& out) {
  constexpr std::string_view kSpawned = "(Clone)";
  if (std::string_view(object.name).ends_with(kSpawned)) return;
  if (object.ActiveInHierarchy()) {
    bool attack = false, on = false;
    for (const auto& component : object.components()) {
      if (auto* box = dynamic_cast<const game::lr*>(component.get())) attack = attack || box->enabled();
      if (auto* collider = dynamic_cast<const engine::Collider*>(component.get()))
        on = on || collider->enabled();
    }
    if (attack && on) out.push_back(object.name);
  }
  for (const auto& child : object.children()) LiveAttackBoxes(*child, out);
}

/// Reads the frame from the running battle.
class Observer {
 public:
  Observer(engine::World& world, engine::Vec2 screen) : world_(world), screen_(screen) {}

  FrameView Look(long frame, const game::CreatPlayer& match) {
    FrameView view;
    view.frame = frame;
    view.new_errors = NewErrors();
    view.time_scale = world_.time().scale();
    Spawned(frame, view.spawned);
    engine::Object* camera_object = world_.FindWithTag("MainCamera");
    engine::Camera* camera = camera_object ? camera_object->Get<engine::Camera>() : nullptr;
    if (camera) Camera(*camera, view.camera);
    for (const auto* fighter : {match.t1p.TryGet(), match.t2p.TryGet()})
      if (fighter) view.fighters.push_back(Fighter(*fighter, camera));
    return view;
  }

  /// Errors caught at a hook since the last look.
  std::vector<std::string> NewErrors() {
    const auto& errors = world_.errors();
    std::vector<std::string> out(errors.begin() + static_cast<std::ptrdiff_t>(errors_seen_), errors.end());
    errors_seen_ = errors.size();
    return out;
  }

 private:
  void Camera(const engine::Camera& camera, CameraView& out) {
    out.found = true;
    const engine::Object& object = camera.object();
    if (auto* zoom = object.Get<game::CameraZoom>())
      out.zoomed = zoom->iszoom || std::abs(camera.size - zoom->size) > 0.01f;
    out.level = std::abs(object.transform.rotation.z) < 0.01f;
    if (auto* follow = object.Get<game::CameraFollow>()) {
      const engine::Vec3 at = object.transform.position;
      out.following = !follow->isg && std::hypot(at.x - follow->target.x, at.y - follow->target.y) < 0.05f;
    }
  }

  FighterView Fighter(const game::Player& player, const engine::Camera* camera) {
    FighterView f;
    f.side = player.lra ? "right" : "left";
    const engine::Object& body = player.object();
    const engine::Object* root = body.parent();
    const engine::Vec3 root_at = root ? root->WorldPosition() : body.WorldPosition();
    const engine::Vec3 body_at = body.WorldPosition();
    f.x = root_at.x;
    f.y = root_at.y;
    f.health = player.healtha;
    f.max_health = player.system && player.system->cp ? player.MaxHealth() : player.healtha;
    f.numbers = {{"root.x", root_at.x}, {"root.y", root_at.y}, {"body.x", body_at.x}, {"body.y", body_at.y}};
    if (const engine::ClassInfo* info = player.info())
      CollectNumbers(engine::WriteFields(*info, info->self(const_cast<game::Player*>(&player))), "",
                     f.numbers);
    f.held = player.zhuaa > 0;
    f.stunned = player.jianga > 0;
    if (camera) {
      // A figure is about two units tall: out of sight once its feet are that far past an edge.
      constexpr float kMargin = 2.0f;
      const engine::Vec2 centre = camera->Center();
      const float half_height = camera->size, half_width = camera->size * screen_.x / screen_.y;
      f.in_sight = std::abs(body_at.x - centre.x) <= half_width + kMargin &&
                   std::abs(body_at.y - centre.y) <= half_height + kMargin;
    }
    const engine::AnimatorStateInfo& state = player.stateInfo;
    f.state = state.name;
    f.idle = state.IsTag("idle");
    f.moving = f.idle || state.IsTag("run") || player.isrun;
    f.unscaled = player.anim && player.anim->unscaled;
    LiveAttackBoxes(root ? *root : body, f.live_attack_boxes);
    return f;
  }

  /// Keeps when each object was first seen; an address may come back for a new object once the old is gone.
  void Spawned(long frame, std::vector<SpawnedObject>& out) {
    std::erase_if(born_, [](const auto& entry) { return !entry.second.object.TryGet(); });
    std::function<void(engine::Object&)> walk = [&](engine::Object& object) {
      auto [at, fresh] = born_.try_emplace(&object, Seen{engine::Ref<engine::Object>(&object), frame});
      if (at->second.born > 1) out.push_back({object.name, at->second.born});
      for (const auto& child : object.children()) walk(*child);
    };
    for (engine::Object* root : world_.Roots()) walk(*root);
  }

  struct Seen {
    engine::Ref<engine::Object> object;
    long born = 0;
  };
  engine::World& world_;
  engine::Vec2 screen_;
  std::size_t errors_seen_ = 0;
  std::map<const engine::Object*, Seen> born_;
};

game::CreatPlayer* FindMatch(engine::World& world) {
  engine::Object* object = world.FindByName("Match");
  return object ? object->Get<game::CreatPlayer>() : nullptr;
}

struct RoundResult {
  std::string setup;  ///< what the round played
  long frames = 0;
  std::vector<Failure> failures;
  int default_rounds = 0;  ///< how many rounds meet the whole catalogue
};

/// Bounds of a round, beyond its own clock: the intro, time stops, then the banners and the scene change.
constexpr long kRoundSlack = 40 * InvariantChecker::kFramesPerSecond;
constexpr long kEndToNextScene = 15 * InvariantChecker::kFramesPerSecond;

RoundResult PlayRound(const Options& options, unsigned seed, int index) {
  RoundResult result;
  Harness harness(options);
  harness.Load();
  // What the battle keeps for the process starts as in a fresh one, so a round replays on its own.
  game::system::timestop = 0;
  game::system::timescale = 1;
  game::system::stop = game::results::kRunning;
  game::system::lu = game::system::li = game::system::ru = game::system::ri = false;
  game::system::laoyi = game::system::raoyi = 0;

  engine::World& world = harness.world();
  auto* inf = harness.content().Record<game::Information>("Information");
  if (!inf) throw std::runtime_error("no Information record");
  const Catalogue catalogue = ReadCatalogue(harness.content(), *inf);
  if (catalogue.fighters.empty()) throw std::runtime_error("the catalogue has no fighters");
  const RoundSetup setup = catalogue.Round(index);
  result.setup = setup.Describe();
  result.default_rounds = catalogue.DefaultRounds();

  engine::Random dice(RoundSeed(seed, index));
  world.random().Seed(RoundSeed(seed, index) ^ 0x5bd1e995u);
  HandOff(*inf, setup, catalogue, dice);
  world.LoadScene("Play");
  game::CreatPlayer* match = FindMatch(world);
  if (!match) throw std::runtime_error("the \"Play\" scene has no match controller");
  if (setup.both_computer && match->t1p) match->t1p->ai = true;
  engine::Ref<engine::Object> round_scene(&match->object());
  engine::Object* system_object = world.FindWithTag("system");
  game::system* battle = system_object ? system_object->Get<game::system>() : nullptr;
  if (!battle || !battle->key) throw std::runtime_error("the \"Play\" scene has no battle system with keys");
  KeyMasher keys(*battle->key, dice);

  Observer observer(world, {static_cast<float>(options.width), static_cast<float>(options.height)});
  InvariantChecker checker;
  long limit = 0, ended_at = 0;
  for (long frame = 1;; ++frame) {
    if (!setup.both_computer) keys.Frame(world.input());
    world.Frame();
    result.frames = frame;
    if (!round_scene.TryGet()) {
      // The scene changed: the next round of the match or the result screen.
      const std::string& next = world.scene_name();
      if (!ended_at)
        result.failures.push_back({"the scene changed before the round ended", frame, "to " + next});
      else if (next != "Play" && next != "Loading")
        result.failures.push_back({"the round led to an unexpected scene", frame, next});
      // The way out and the next scene's first frame must go without an error too.
      world.Frame();
      for (const auto& error : observer.NewErrors())
        result.failures.push_back({"caught error", frame + 1, error});
      break;
    }
    if (frame == 1) limit = static_cast<long>(battle->tim * InvariantChecker::kFramesPerSecond) + kRoundSlack;
    for (auto& failure : checker.Check(observer.Look(frame, *match))) result.failures.push_back(failure);
    if (!ended_at && game::system::stop != game::results::kRunning) ended_at = frame;
    if (!ended_at && frame > limit) {
      result.failures.push_back(
          {"the round did not end", frame, fmt::format("round clock {:.1f} s left", battle->tim)});
      break;
    }
    if (ended_at && frame - ended_at > kEndToNextScene) {
      result.failures.push_back({"the round ended but no next scene came", frame,
                                 fmt::format("result {} at frame {}", game::system::stop, ended_at)});
      break;
    }
  }
  return result;
}

}  // namespace

int RunSoak(const Options& options, const SoakOptions& soak) {
  long frames = 0;
  int rounds = 0, failures = 0;
  int total = soak.rounds;
  const int first = std::max(soak.only_round, 0);
  for (int index = first; soak.only_round >= 0 ? index == first : (total == 0 || index < total); ++index) {
    RoundResult result;
    try {
      result = PlayRound(options, options.seed, index);
    } catch (const std::exception& error) {
      // Without content or a battle scene no round can run: say why, and stop.
      std::cout << fmt::format("round {}: {}\n", index, error.what());
      ++failures;
      break;
    }
    if (total == 0 && soak.only_round < 0) total = result.default_rounds;
    ++rounds;
    frames += result.frames;
    std::cout << fmt::format("round {}: {}: {} frames{}\n", index, result.setup, result.frames,
                             result.failures.empty() ? "" : ", FAILED");
    for (const auto& failure : result.failures) {
      ++failures;
      std::cout << fmt::format("  frame {}: {}{}\n", failure.frame, failure.invariant,
                               failure.detail.empty() ? "" : " (" + failure.detail + ")");
    }
    if (!result.failures.empty())
      std::cout << fmt::format("  replay: {} soak --seed {} --round {}\n", soak.command, options.seed, index);
  }
  std::cout << fmt::format(R"({{"rounds": {}, "frames": {}, "failures": {}}})", rounds, frames, failures)
            << std::endl;
  return failures == 0 ? 0 : 1;
}

}  // namespace workbench
