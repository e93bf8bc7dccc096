#include "moves.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>

#include "battle/battle_system.h"
#include "battle/player.h"
#include "engine/animation.h"
#include "engine/contact_sheet.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "fighters/move_list.h"
#include "script.h"
#include "state/information.h"

namespace workbench {
namespace {

constexpr int kLongestMove = 600;      ///< frames a move may take to recover before it fails
constexpr int kLongestWait = 60 * 20;  ///< frames the round may take to let the fighters act
constexpr int kSheetColumns = 8;       ///< cells across a move's sheet
constexpr int kSheetRows = 5;          ///< at most this many rows: longer moves show every few frames
constexpr float kSheetCell = 240;      ///< pixels
constexpr float kSheetMargin = 1.7f;   ///< world units shown beyond the fighters' roots on each side

/// The two fighters of a round, the system, and the key record the system reads.
struct Round {
  game::system* system = nullptr;
  game::Player* fighter = nullptr;  ///< the left side: the one whose move this is
  game::Player* foe = nullptr;      ///< the right side, standing
};

bool FindRound(engine::World& world, Round& round) {
  engine::Object* system_object = world.FindWithTag("system");
  round.system = system_object ? system_object->Get<game::system>() : nullptr;
  round.fighter = round.foe = nullptr;
  for (engine::Object* root : world.FindAllWithTag("Player")) {
    engine::Object* body = root->Child(0);
    auto* player = body ? body->Get<game::Player>() : nullptr;
    if (player) (player->lra ? round.foe : round.fighter) = player;
  }
  return round.system && round.system->key && round.fighter && round.foe && round.fighter->anim &&
         round.foe->anim && round.fighter->rig && round.foe->rig;
}

/// The key code that a move's key names for a side, on the system's bindings. Forward and back follow the
/// side's facing at the moment it is pressed.
int KeyCode(const game::KeyBorad& k, const std::string& key, bool right, float facing) {
  const bool ahead = key == "forward" ? facing > 0 : key == "back" ? facing < 0 : false;
  if (key == "forward" || key == "back") return right ? (ahead ? k.d2 : k.a2) : (ahead ? k.d1 : k.a1);
  if (key == "up") return right ? k.w2 : k.w1;
  if (key == "down") return right ? k.s2 : k.s1;
  // The system reads the scroll on the K binding and the summon on L; the rest by their own letters.
  static const std::map<std::string, int game::KeyBorad::*> left = {
      {"J", &game::KeyBorad::j}, {"U", &game::KeyBorad::u}, {"I", &game::KeyBorad::i},
      {"O", &game::KeyBorad::o}, {"T", &game::KeyBorad::t}, {"E", &game::KeyBorad::k},
      {"Q", &game::KeyBorad::l}, {"G", &game::KeyBorad::g}, {"H", &game::KeyBorad::h}};
  static const std::map<std::string, int game::KeyBorad::*> right_side = {
      {"J", &game::KeyBorad::j1}, {"U", &game::KeyBorad::u1}, {"I", &game::KeyBorad::i1},
      {"O", &game::KeyBorad::o1}, {"T", &game::KeyBorad::t1}, {"E", &game::KeyBorad::k1},
      {"Q", &game::KeyBorad::l1}, {"G", &game::KeyBorad::g1}, {"H", &game::KeyBorad::h1}};
  const auto& table = right ? right_side : left;
  const auto it = table.find(key);
  return it == table.end() ? 0 : k.*(it->second);
}

/// One key of a move on its way: when it goes down and comes up.
struct KeyInPlay {
  const game::MoveKey* key = nullptr;
  bool foe = false;
  int down = -1;  ///< the frame it goes down; -1 until its `after` state is reached
  int up = -1;
  int code = 0;
  bool pressed = false, released = false;
};

/// What one side went through in a move.
struct Trace {
  std::map<std::string, int> entered;  ///< each state reached, with the first frame it was seen
};

/// What came of a move.
struct Outcome {
  int frames = 0;
  int first_hit = -1;
  int hits = 0;
  int air_hits = 0;  ///< hits while the foe was off the ground
  float damage = 0;
  bool foe_launched = false;
  bool escaped = false;
  float farthest = 0, farthest_back = 0;  ///< the fighter's root along its starting facing, each way
  Trace fighter, foe;
  std::set<std::string> events;  ///< the fighter's clip events that fired, as "State@frame:Handler"
  std::vector<std::string> failures;
};

std::string EventName(const std::string& state, const engine::EventKey& event) {
  return fmt::format("{}@{}:{}", state, static_cast<int>(std::lround(event.frame)), event.handler);
}

/// A file name from a move's name: lower case, words joined by underscores.
std::string FileName(const std::string& fighter, const std::string& move) {
  std::string out;
  for (const std::string* part : {&fighter, &move}) {
    if (!out.empty()) out += '_';
    bool gap = false;
    for (const char c : *part) {
      const auto u = static_cast<unsigned char>(c);
      if (std::isalnum(u)) {
        if (gap && !out.empty() && out.back() != '_') out += '_';
        out += static_cast<char>(std::tolower(u));
        gap = false;
      } else {
        gap = true;
      }
    }
  }
  return out + ".png";
}

/// The outline of a box collider in world units, clockwise from its top left.
std::array<engine::Vec2, 4> Corners(const engine::BoxCollider& box) {
  const engine::Placement at = box.object().WorldPlacement();
  const float w = box.size.x * 0.5f, h = box.size.y * 0.5f;
  const engine::Vec2 o = box.offset;
  return {at.Apply({o.x - w, o.y + h}), at.Apply({o.x + w, o.y + h}), at.Apply({o.x + w, o.y - h}),
          at.Apply({o.x - w, o.y - h})};
}

bool Has(const engine::Object& object, const char* class_name) {
  for (const auto& component : object.components())
    if (component->info() && component->info()->IsA(class_name)) return true;
  return false;
}

const engine::Object& RootOf(const engine::Object& object) {
  const engine::Object* at = &object;
  while (at->parent()) at = at->parent();
  return *at;
}

/// The frame as a sheet cell: the fighters and what the move spawned, the live attack boxes (red), their
/// lanes (the depth band they reach, yellow), hurt boxes (green) and footprints (blue).
engine::SheetFrame TakeFrame(engine::World& world, int frame,
                             const std::set<const engine::Object*>& scenery) {
  engine::SheetFrame taken;
  taken.frame = frame;
  world.ForEachActive([&](engine::Component& component) {
    const engine::Object& object = component.object();
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(&component)) {
      if (scenery.count(&RootOf(object))) return;
      taken.sprites.push_back({sprite->sprite(), object.WorldPlacement(), sprite->color, sprite->order});
      return;
    }
    const auto* box = dynamic_cast<const engine::BoxCollider*>(&component);
    if (!box) return;
    if (Has(object, "lr1")) {
      const engine::Object* owner = object.parent();
      const auto* owner_box = owner ? owner->Get<engine::BoxCollider>() : nullptr;
      if (owner_box && owner_box->ActiveAndEnabled())
        taken.shapes.push_back({Corners(*box), engine::Color::Bytes(255, 214, 90, 60), true});
    } else if (box->trigger && Has(object, "lr")) {
      taken.shapes.push_back({Corners(*box), engine::Color::Bytes(240, 60, 50, 255), false});
    } else if (!box->trigger && object.tag == "Player1") {
      taken.shapes.push_back({Corners(*box), engine::Color::Bytes(90, 220, 120, 150), false});
    } else if (!box->trigger && object.tag == "Player") {
      taken.shapes.push_back({Corners(*box), engine::Color::Bytes(90, 170, 255, 200), false});
    }
  });
  return taken;
}

class MovePlayer {
 public:
  MovePlayer(Harness& harness, const std::string& sheets) : harness_(harness), sheets_(sheets) {}

  /// Plays one move from a fresh round. `states` and `events` of the fighter's set are learnt on the way.
  Outcome Play(const game::MoveList& list, const game::ListedMove& move, const std::string& foe_name) {
    Outcome out;
    auto& world = harness_.world();
    world.random().Seed(harness_.options().seed);
    const int errors_before = world.error_count();
    std::string why;
    // An enhanced round is enhanced from the start, as fighters read the mode when they prepare.
    const std::vector<std::string> options =
        move.setup.enhanced ? std::vector<std::string>{"enhanced"} : std::vector<std::string>{};
    if (!StartMatch(harness_, list.fighter, foe_name, options, why)) {
      out.failures.push_back(why);
      return out;
    }
    Round round;
    int waited = 0;
    // The round opens with a freeze, and the ultimate waits a little longer: start when both are over.
    for (; waited < kLongestWait; ++waited) {
      if (FindRound(world, round) && game::system::timestop <= 0 && round.system->starttime >= 3) break;
      world.Frame();
    }
    if (waited == kLongestWait) {
      out.failures.push_back("the round never let the fighters act");
      return out;
    }
    set_ = round.fighter->anim->set.Get();
    Setup(round, move.setup);
    const engine::Vec2 start = round.fighter->rig->position();
    const float facing = round.fighter->horizontalMove;

    std::vector<KeyInPlay> keys;
    for (const auto& key : move.keys) keys.push_back({&key, false});
    for (const auto& key : move.setup.foe_keys) keys.push_back({&key, true});
    CheckStates(move, out);
    if (!out.failures.empty()) return out;

    std::set<const engine::Object*> scenery;
    for (engine::Object* root : world.Roots())
      if (root != round.fighter->parentTrans.TryGet() && root != round.foe->parentTrans.TryGet())
        scenery.insert(root);
    std::vector<engine::SheetFrame> taken;
    float min_x = std::min(start.x, round.foe->rig->position().x),
          max_x = std::max(start.x, round.foe->rig->position().x);

    engine::Ref<engine::Animator> animator = round.fighter->anim;
    animator->on_event = [&out](const std::string& state, const engine::EventKey& event) {
      out.events.insert(EventName(state, event));
    };
    float foe_health = round.foe->healtha;
    int last_release = 0;
    const auto& bindings = *round.system->key;
    int frame = 0;
    for (; frame < kLongestMove; ++frame) {
      // Keys go down and come up before the frame, through the same input as a player's.
      for (auto& k : keys) {
        const Trace& own = k.foe ? out.foe : out.fighter;
        if (k.down < 0) {
          if (k.key->after.empty()) {
            k.down = k.key->at;
          } else if (auto it = own.entered.find(k.key->after); it != own.entered.end()) {
            k.down = it->second + std::max(1, k.key->at);
          }
        }
        if (!k.pressed && k.down >= 0 && frame >= k.down) {
          const game::Player& presser = k.foe ? *round.foe : *round.fighter;
          k.code = KeyCode(bindings, k.key->key, k.foe, presser.horizontalMove);
          if (k.code) world.input().KeyDown(k.code);
          k.pressed = true;
          k.up = frame + k.key->hold;
        }
        if (k.pressed && !k.released && frame >= k.up) {
          if (k.code) world.input().KeyUp(k.code);
          k.released = true;
          last_release = std::max(last_release, frame);
        }
      }
      world.Frame();
      if (!FindRound(world, round)) {
        out.failures.push_back("a fighter left the round");
        break;
      }
      const bool hit = Observe(round, frame, start, facing, foe_health, out);
      const float x = round.fighter->rig->position().x, foe_x = round.foe->rig->position().x;
      min_x = std::min({min_x, x, foe_x});
      max_x = std::max({max_x, x, foe_x});
      if (!sheets_.empty()) {
        taken.push_back(TakeFrame(world, frame, scenery));
        taken.back().marked = hit;
      }
      if (move.frames > 0) {
        if (frame + 1 >= move.frames) break;
        continue;
      }
      const bool keys_done =
          std::all_of(keys.begin(), keys.end(), [](const KeyInPlay& k) { return k.released; });
      if (keys_done && frame >= last_release + 2 && round.fighter->stateInfo.IsTag("idle") &&
          round.fighter->anim->state().IsTag("idle"))
        break;
    }
    if (engine::Animator* still = animator.TryGet()) still->on_event = nullptr;
    // A key still down when the move ends comes up, so that the next move starts with none held.
    for (auto& k : keys)
      if (k.pressed && !k.released && k.code) world.input().KeyUp(k.code);
    out.frames = frame + 1;
    if (frame >= kLongestMove)
      out.failures.push_back(fmt::format("not standing again after {} frames", kLongestMove));
    for (const auto& k : keys) {
      if (k.pressed) continue;
      const char* who = k.foe ? "the foe" : "he";
      out.failures.push_back(
          k.key->after.empty()
              ? fmt::format("the move ended before {} pressed {}", who, k.key->key)
              : fmt::format("{} never reached \"{}\" to press {}", who, k.key->after, k.key->key));
    }
    for (int i = errors_before; i < world.error_count(); ++i)
      out.failures.push_back(static_cast<std::size_t>(i) < world.errors().size()
                                 ? "caught: " + world.errors()[static_cast<std::size_t>(i)]
                                 : "caught an error at a hook");
    Judge(move.expect, out);
    if (!sheets_.empty()) Draw(list, move, taken, min_x, max_x, start.y, out);
    return out;
  }

  const engine::AnimationSet* set() const { return set_; }

 private:
  void Setup(Round& round, const game::MoveSetup& setup) {
    const engine::Vec2 at = round.fighter->rig->position();
    round.foe->rig->SetPosition({at.x + setup.distance * round.fighter->horizontalMove, at.y + setup.depth});
    if (setup.points >= 0) game::system::Points(round.fighter->lra) = setup.points;
    if (setup.energy >= 0) round.fighter->nengliang = setup.energy;
    if (setup.health > 0) round.fighter->healtha = setup.health;
    if (setup.foe_launch > 0) round.foe->ReadyJump(setup.foe_launch, 2, nullptr);
    if (round.fighter->system && round.fighter->system->inf)
      round.fighter->system->inf->ischaofan = setup.enhanced;
  }

  /// States that a move names must be states of the fighter's set (the foe's for the foe's keys).
  void CheckStates(const game::ListedMove& move, Outcome& out) const {
    auto check = [&](const std::string& state, const char* where) {
      if (!state.empty() && set_->FindState(state) < 0)
        out.failures.push_back(
            fmt::format("{} names \"{}\", which is no state of {}", where, state, set_->name()));
    };
    for (const auto& key : move.keys) check(key.after, "a key");
    for (const auto& state : move.expect.reaches) check(state, "reaches");
  }

  /// Notes the frame; true when a hit landed in it.
  static bool Observe(const Round& round, int frame, engine::Vec2 start, float facing, float& foe_health,
                      Outcome& out) {
    auto note = [frame](Trace& trace, const game::Player& player) {
      trace.entered.emplace(player.anim->state().name, frame);
    };
    note(out.fighter, *round.fighter);
    note(out.foe, *round.foe);
    const bool hit = round.foe->healtha < foe_health;
    if (hit && (round.foe->isJump || round.foe->Y > 0.05f)) ++out.air_hits;
    if (hit) {
      if (out.first_hit < 0) out.first_hit = frame;
      ++out.hits;
      out.damage += foe_health - round.foe->healtha;
    }
    foe_health = round.foe->healtha;
    if (round.foe->isJump) out.foe_launched = true;
    if (round.fighter->anim->state().IsTag("ti")) out.escaped = true;
    const float along = (round.fighter->rig->position().x - start.x) * facing;
    out.farthest = std::max(out.farthest, along);
    out.farthest_back = std::min(out.farthest_back, along);
    return hit;
  }

  static void Judge(const game::MoveExpect& expect, Outcome& out) {
    auto& why = out.failures;
    if (out.hits < expect.hits)
      why.push_back(fmt::format("{} hits, wanted at least {}", out.hits, expect.hits));
    if (expect.max_hits >= 0 && out.hits > expect.max_hits)
      why.push_back(fmt::format("{} hits, wanted at most {}", out.hits, expect.max_hits));
    if (out.air_hits < expect.air_hits)
      why.push_back(fmt::format("{} hits in the air, wanted at least {}", out.air_hits, expect.air_hits));
    if (out.damage < expect.damage)
      why.push_back(fmt::format("damage {}, wanted at least {}", out.damage, expect.damage));
    if (expect.first_hit >= 0 && (out.first_hit < 0 || out.first_hit > expect.first_hit))
      why.push_back(fmt::format("first hit at {}, wanted by frame {}", out.first_hit, expect.first_hit));
    for (const auto& state : expect.reaches)
      if (!out.fighter.entered.count(state)) why.push_back("never in \"" + state + "\"");
    for (const auto& state : expect.foe_reaches)
      if (!out.foe.entered.count(state)) why.push_back("the foe never in \"" + state + "\"");
    if (expect.foe_launched && !out.foe_launched) why.push_back("the foe never left the ground");
    if (expect.foe_downed && !out.foe.entered.count("Dao")) why.push_back("the foe never went down");
    if (expect.escapes && !out.escaped) why.push_back("he never escaped");
    if (expect.travel > 0 && out.farthest < expect.travel)
      why.push_back(fmt::format("moved {:.2f} forward, wanted {:.2f}", out.farthest, expect.travel));
    if (expect.travel < 0 && out.farthest_back > expect.travel)
      why.push_back(fmt::format("moved {:.2f} back, wanted {:.2f}", -out.farthest_back, -expect.travel));
  }

  void Draw(const game::MoveList& list, const game::ListedMove& move,
            const std::vector<engine::SheetFrame>& taken, float min_x, float max_x, float ground,
            Outcome& out) {
    engine::Renderer* renderer = harness_.renderer();
    if (!renderer || taken.empty()) {
      out.failures.push_back("no renderer for the sheet");
      return;
    }
    // Every few frames when the move is long, and every frame in which a hit landed.
    const int cells = kSheetColumns * kSheetRows;
    const int step = (static_cast<int>(taken.size()) + cells - 1) / cells;
    std::vector<engine::SheetFrame> shown;
    for (std::size_t i = 0; i < taken.size(); ++i)
      if (static_cast<int>(i) % step == 0 || taken[i].marked || i + 1 == taken.size())
        shown.push_back(taken[i]);
    while (static_cast<int>(shown.size()) > cells) {  // hits crowded in: thin the plain frames out
      auto plain =
          std::find_if(shown.begin() + 1, shown.end(), [](const engine::SheetFrame& f) { return !f.marked; });
      if (plain == shown.end()) break;
      shown.erase(plain);
    }
    if (static_cast<int>(shown.size()) > cells) shown.resize(static_cast<std::size_t>(cells));
    engine::ContactSheetOptions options;
    options.columns = kSheetColumns;
    options.cell = {kSheetCell, kSheetCell};
    options.pixels_per_unit = std::min(90.0f, kSheetCell / (max_x - min_x + 2 * kSheetMargin));
    const engine::Vec2 focus{(min_x + max_x) * 0.5f, ground + 1.1f};
    std::error_code error;
    std::filesystem::create_directories(sheets_, error);
    const std::string path = (std::filesystem::path(sheets_) / FileName(list.fighter, move.name)).string();
    if (!engine::SaveTakenSheet(path, *renderer, shown, focus, ground, options))
      out.failures.push_back("cannot write " + path);
  }

  Harness& harness_;
  std::string sheets_;
  const engine::AnimationSet* set_ = nullptr;
};

}  // namespace

int RunMoves(Options options, const std::string& only, const std::string& sheets) {
  options.pictures = !sheets.empty();
  options.width = static_cast<int>(kSheetCell) * kSheetColumns;
  options.height = static_cast<int>(kSheetCell) * kSheetRows;
  Harness harness(options);
  engine::Data result = {{"fighters", 0}, {"moves", 0}, {"failed", 0}, {"unreached", engine::Data::array()}};
  try {
    harness.Load();
  } catch (const std::exception& error) {
    std::cout << error.what() << "\n";
    result["errors"] = 1;
    std::cout << result.dump() << std::endl;
    return 1;
  }
  auto& content = harness.content();
  std::vector<std::string> fighters = content.AssetNames(typeid(game::MoveList));
  std::sort(fighters.begin(), fighters.end());
  if (!only.empty()) {
    if (!content.Find<game::MoveList>(only)) {
      std::cout << "no move list for \"" << only << "\"\n";
      result["errors"] = 1;
      std::cout << result.dump() << std::endl;
      return 1;
    }
    fighters = {only};
  }
  // The foe is the catalogue's first fighter, so every fighter's moves meet the same body.
  const auto* inf = content.Record<game::Information>("Information");
  const std::string foe = inf && !inf->pl.empty() ? inf->pl.front().name() : "";
  int moves = 0, failed = 0;
  MovePlayer player(harness, sheets);
  for (const std::string& fighter : fighters) {
    const game::MoveList& list = *content.Find<game::MoveList>(fighter);
    std::set<std::string> reached_states, reached_events;
    const engine::AnimationSet* set = nullptr;
    std::size_t width = 0;
    for (const game::ListedMove& move : list.moves) width = std::max(width, move.name.size());
    for (const game::ListedMove& move : list.moves) {
      const Outcome out = player.Play(list, move, foe);
      ++moves;
      const bool ok = out.failures.empty();
      if (!ok) ++failed;
      std::cout << fmt::format(
          "{}  {:<{}}  first hit {:>4}  hits {:>2}  damage {:>6}  {}{}\n", fighter, move.name, width,
          out.first_hit < 0 ? std::string("-") : std::to_string(out.first_hit), out.hits,
          static_cast<long>(std::lround(out.damage)), ok ? "ok" : "failed: ", fmt::join(out.failures, "; "));
      for (const auto& [state, frame] : out.fighter.entered) reached_states.insert(state);
      reached_events.insert(out.events.begin(), out.events.end());
      if (player.set()) set = player.set();
    }
    // What no move reached: the states of his set and the events of their clips.
    if (set) {
      for (std::size_t s = 0; s < set->states().size(); ++s) {
        const auto& state = set->states()[s];
        if (!reached_states.count(state.name)) result["unreached"].push_back(fighter + ":" + state.name);
        if (const engine::Clip* clip = set->ClipOf(static_cast<int>(s)))
          for (const auto& event : clip->events)
            if (!reached_events.count(EventName(state.name, event)))
              result["unreached"].push_back(fighter + ":" + EventName(state.name, event));
      }
    }
  }
  result["fighters"] = fighters.size();
  result["moves"] = moves;
  result["failed"] = failed;
  std::cout << result.dump() << std::endl;
  return failed == 0 ? 0 : 1;
}

}  // namespace workbench
