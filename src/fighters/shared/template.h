#pragma once
// What every fighter's frame step shares, so that a fighter's own file holds only its values and classes:
// the computer-or-keys branch, the chain reset and chain step with their windows, the skill and ultimate
// starters, and spawning an attack object on the fighter's side.
#include <functional>
#include <initializer_list>
#include <span>

#include "battle/player.h"
#include "engine/content.h"

namespace game {

/// A chain step's window: J pressed while `state` plays step `step` strictly between `lo` and `hi`
/// (normalized time) asks for the next step.
struct ChainWindow {
  const char* state;  ///< the step's animation state
  int step;           ///< its place in the chain, from 1
  float lo, hi;       ///< open bounds
};

/// Gives every attack object among the body's children the fighter's side (the chain hitboxes that the clips
/// switch on); run every frame, since a side is set after the fighter is spawned.
void KeepHitboxSides(Player& fighter);

/// Ends the chain (`hitCount` and the integer "Attack" back to 0) when the fighter is in none of its chain
/// states, or its chain state has run past its end.
void ResetChain(Player& fighter, std::span<const char* const> chain_states);

/// The J key: starts step 1 from "Idle" or "Run", or asks for the next step inside the running step's window.
/// Nothing in the rage arena or while an action is locked.
void ChainStep(Player& fighter, std::span<const ChainWindow> windows);

/// Starts a U or I skill by its trigger when the action lock, the cooldown and the base gate allow it; sets
/// the cooldown to `length`. True when it started.
bool StartSkill(Player& fighter, const char* trigger, float& cooldown, float length);

/// An ultimate's values.
struct Ultimate {
  int cost = 4;       ///< points spent
  float stop = 0;     ///< time stop, unscaled seconds
  int stop_type = 1;  ///< 1: the battle clock keeps running during the stop
  const char* trigger = "Aoyi";
  bool guard = true;  ///< with the guard card, the guard effect comes with it
};
/// Starts the ultimate: pays the points, fires the trigger, runs the fighter on unscaled time, makes it
/// unbreakable for a moment, stops time, and with the guard card attaches the guard effect (unless the
/// ultimate's `guard` is off). True when it started.
bool StartUltimate(Player& fighter, const Ultimate& ultimate);

/// Spawns an attack object at the fighter's root, on the fighter's side; under the fighter's body when it
/// should follow the fighter. Null without a template.
engine::Object* SpawnWithSide(Player& fighter, const engine::Template* source, bool follow = false);
/// The same, spawned under `parent` (none: free in the world).
engine::Object* SpawnWithSide(Player& fighter, const engine::Template* source, engine::Object* parent);

/// A depth dash steered by the stick, for a human only: the stick up or down at least `threshold` sends
/// the fighter up or down the stage at `speed` for `time` seconds; nothing otherwise.
void SteerDepthDash(Player& fighter, float time, float speed, float threshold = 0.4f);

/// Removes a skill's live object once the fighter has left the state that owns it (and forgets it); nothing
/// when the object has already gone on its own.
void EndWithState(Player& fighter, engine::Ref<engine::Object>& live, const char* state);

/// The computer's turn in a frame step. Returns true when the step ends here: a computer-controlled fighter
/// does nothing in a time stop or after the result, and otherwise runs `think`; a fighter the computer
/// still controls afterwards reads no keys.
bool ComputerTurn(Player& fighter, const std::function<void()>& think);

/// The side's action keys a fighter reads, in its own order.
enum class ActionKey { J, U, I, O, T, E, Q };
struct KeyAction {
  ActionKey key;
  std::function<void()> act;  ///< for J, U, I and O; escape, scroll and summon are the base's own
  int cost = 0;               ///< points the key needs (O, T)
};
/// Reads the side's keys through the battle system, each one independent of the others, in the given order.
void ReadKeys(Player& fighter, std::initializer_list<KeyAction> order);

}  // namespace game
