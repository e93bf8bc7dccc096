/*
 * Runs a play script line by line against a harness: it drives the game through input events and
 * frames, changes its data, and checks what comes out. RunScript reads the lines and hands them to
 * a Runner, which splits a line into words, picks the command and returns false to stop the
 * script. The match command goes through StartMatch, which fills the Information record before it
 * loads a scene. The state and expect commands both read the tree that GameState builds, so a path
 * seen in printed state can be used in a check. Game time moves on only where a command runs
 * frames, so commands such as key, finger and set take effect in the frames of later lines.
 */
#include "script.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "battle/battle_system.h"
#include "battle/player.h"
#include "engine/animation.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "state/information.h"

namespace workbench {
namespace {

/// Names in a `set` value: assets and records of the content (a scroll or summon by its record name).
class ContentNames : public engine::Resolver {
 public:
  // Keeps a reference only, so the content must outlive the resolver; the set methods build one on
  // the stack for a single read.
  explicit ContentNames(const engine::Content& content) : content_(content) {}
  // Scene objects cannot be named in a value: the lookup finds nothing, whatever the name.
  engine::Object* FindObject(const std::string&) override { return nullptr; }
  const void* FindAsset(std::type_index kind, const std::string& name) override {
    return content_.FindAsset(kind, name);
  }
  void* FindRecord(std::type_index kind, const std::string& name) override {
    return content_.FindRecord(kind, name);
  }

 private:
  const engine::Content& content_;
};

// Splits on runs of whitespace, so a blank line gives an empty list, which Run counts as a
// success.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string word;
  while (in >> word) out.push_back(word);
  return out;
}

/// The record that a state key names.
const char* RecordFor(const std::string& key) {
  // GameState passes these same three keys and uses the result unchecked. A key added there needs
  // an entry here too, or a null name goes to FindAnyRecord.
  if (key == "bag") return "Bag";
  if (key == "settings") return "Settings";
  if (key == "inf") return "Information";
  return nullptr;
}

/// A value from a dotted path into the state: "bag.coin1", "texts.3", "right.healtha".
const engine::Data* Lookup(const engine::Data& root, const std::string& path) {
  // The result points into root, so the caller must keep the tree alive while it uses the pointer.
  // For "bag.coin1" the first step is "bag", start becomes 4, and the second step "coin1" has no
  // dot after it, which ends the walk.
  const engine::Data* at = &root;
  std::size_t start = 0;
  while (start <= path.size()) {
    const auto dot = path.find('.', start);
    const std::string step = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (at->is_object()) {
      auto it = at->find(step);
      if (it == at->end()) return nullptr;
      at = &*it;
    } else if (at->is_array() && !step.empty() && step.find_first_not_of("0123456789") == std::string::npos) {
      // The step is known to be non-empty and all digits here. Without the empty test, "texts."
      // would pass the digit test and stoul would throw. An index too large for stoul still throws
      // out_of_range, which Line reports.
      const auto index = std::stoul(step);
      if (index >= at->size()) return nullptr;
      at = &(*at)[index];
    } else {
      // The path goes on, but the value here has nothing beneath it, or a step into an array is
      // not an index.
      return nullptr;
    }
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return at;
}

engine::Data ParseValue(const std::string& text) {
  try {
    // Text that parses keeps its type: 12 is a number, true a boolean, and "12" in quotes a
    // string. A text check against digits therefore needs the quotes.
    return engine::Data::parse(text);
  } catch (const std::exception&) {
    return text;  // a bare word is a string
  }
}

bool Compare(const engine::Data& actual, const std::string& op, const engine::Data& expected) {
  // A string is searched for a substring; an array matches if one item equals the value or, for
  // strings, contains it. The expected value must be a string for a substring match: contains 12
  // fails on the text "Round 12", while contains "12" in quotes succeeds.
  if (op == "contains") {
    if (actual.is_string() && expected.is_string())
      return actual.get<std::string>().find(expected.get<std::string>()) != std::string::npos;
    if (actual.is_array())
      for (const auto& item : actual)
        if (item == expected ||
            (item.is_string() && expected.is_string() &&
             item.get<std::string>().find(expected.get<std::string>()) != std::string::npos))
          return true;
    return false;
  }
  // Both sides are narrowed to float first. A float field holding 0.1 comes out as about
  // 0.100000001 in double precision and would differ from a parsed 0.1; as floats the two are
  // equal.
  if (actual.is_number() && expected.is_number()) {
    const float a = actual.get<float>(), b = expected.get<float>();
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
  }
  // Values that are not both numbers can only be equal or unequal. An ordering such as < on them,
  // or an unknown operator, ends in false, so the check fails.
  if (op == "==") return actual == expected;
  if (op == "!=") return actual != expected;
  return false;
}

// Carries out script lines on one world. It holds references to the harness and its world, so both
// must outlive it.
class Runner {
 public:
  explicit Runner(Harness& harness) : harness_(harness), world_(harness.world()) {}

  /// Runs one line; false when it failed (the message is printed).
  bool Line(const std::string& text, int number) {
    // The number conversions in Run and StartMatch throw on bad text or range. Catching here turns
    // that into a failed line with its number instead of ending the program.
    try {
      return Run(text, number);
    } catch (const std::invalid_argument&) {
      std::cerr << fmt::format("line {}: {}: a number is not a number\n", number, text);
    } catch (const std::out_of_range&) {
      std::cerr << fmt::format("line {}: {}: a number is out of range\n", number, text);
    }
    return false;
  }

  // Returns true for a line that succeeded or had nothing to do. A false result ends the script,
  // since RunScript reads no further line after it.
  bool Run(const std::string& text, int number) {
    const auto words = Words(text);
    // The test looks at the first word, so an indented comment is skipped too. A # later in a line
    // is an ordinary word: "wait 5 # pause" has four words and fails.
    if (words.empty() || words[0][0] == '#') return true;
    const std::string& command = words[0];
    // Prints the reason with the line and its number, and returns false so that a branch can write
    // return fail(...).
    auto fail = [&](const std::string& why) {
      std::cerr << fmt::format("line {}: {}: {}\n", number, text, why);
      return false;
    };
    auto& input = world_.input();
    if (command == "wait") {
      if (words.size() != 2) return fail("wait FRAMES");
      Frames(std::stoi(words[1]));
    } else if (command == "settle") {
      // One frame goes first so that input from the line before can take effect; otherwise Busy
      // could be asked before the game has reacted.
      Frames(1);
      // Allows up to 1800 further frames, which is 30 seconds at 60 frames a second, and leaves
      // early once the world is no longer busy.
      for (int i = 0; i < 60 * 30 && Busy(); ++i) Frames(1);
      if (Busy()) return fail("still busy after 30 s");
      Frames(1);  // a scene that just loaded runs its first frame
    } else if (command == "key") {
      if (words.size() != 3) return fail("key NAME down|up");
      const int code = engine::keys::FromName(words[1]);
      // FromName gives 0 for a name it does not know, so 0 can never stand for a usable key here.
      if (!code) return fail("unknown key " + words[1]);
      if (words[2] == "down") {
        input.KeyDown(code);
      } else if (words[2] == "up") {
        input.KeyUp(code);
      } else {
        return fail("down or up");
      }
    } else if (command == "press") {
      if (words.size() != 2) return fail("press NAME");
      const int code = engine::keys::FromName(words[1]);
      if (!code) return fail("unknown key " + words[1]);
      // Down and up both come before the one frame, so the key is not left held for later lines.
      // To hold a key, use key NAME down, wait, then key NAME up.
      input.KeyDown(code);
      input.KeyUp(code);
      Frames(1);
    } else if (command == "finger") {
      if (words.size() != 5) return fail("finger ID down|move|up X Y");
      const int id = std::stoi(words[1]);
      // Pointer 0 is the one tap and double-tap use, so script fingers start at 1. Fingers 1 and 2
      // are shared with tap-both.
      if (id < 1 || id > engine::Input::kMaxFingers) return fail("fingers are 1 to 5");
      const engine::Vec2 at{std::stof(words[3]), std::stof(words[4])};
      if (words[2] == "down")
        input.PointerDown(id, at);
      else if (words[2] == "move")
        input.PointerMove(id, at);
      else if (words[2] == "up")
        input.PointerUp(id, at);
      else
        return fail("down, move or up");
    } else if (command == "type") {
      // Skips the four letters and one separator and passes on the rest of the raw line, so spaces
      // inside the typed text are kept.
      input.Text(text.substr(text.find("type") + 5));
      Frames(1);
    } else if (command == "tap") {
      if (words.size() < 2) return fail("tap LABEL");
      // The label is cut from the raw line because words has split it: in "tap Start Game" the cut
      // begins at position 4 and gives "Start Game".
      const std::string label = text.substr(text.find(words[1]));
      auto spot = world_.ui().FindButton(label);
      if (!spot) return fail("no visible button \"" + label + "\"");
      if (spot->covered()) return fail("the button is covered by " + spot->cover->name);
      // A real pointer press and release at the button's centre, a frame apart.
      input.PointerDown(0, spot->center);
      Frames(1);
      // The release uses the centre found before the press, even if the button has moved or gone
      // during the frame between.
      input.PointerUp(0, spot->center);
      Frames(1);
    } else if (command == "double-tap") {
      // Two taps at the button's centre within four frames, the second whether or not the first has
      // hidden or moved the button: the quickest a player taps twice.
      if (words.size() < 2) return fail("double-tap LABEL");
      const std::string label = text.substr(text.find(words[1]));
      auto spot = world_.ui().FindButton(label);
      if (!spot) return fail("no visible button \"" + label + "\"");
      if (spot->covered()) return fail("the button is covered by " + spot->cover->name);
      for (int i = 0; i < 2; ++i) {
        input.PointerDown(0, spot->center);
        Frames(1);
        input.PointerUp(0, spot->center);
        Frames(1);
      }
    } else if (command == "tap-both") {
      // Two fingers on two buttons in the same frame, lifted together in the next.
      const auto bar = text.find('|');
      const auto start = text.find("tap-both") + 8;
      if (bar == std::string::npos) return fail("tap-both LABEL | LABEL");
      auto trim = [](std::string s) {
        // On a blank string the first erase removes everything; the second then gets npos + 1,
        // which is 0, and has nothing left to remove. The label comes out empty.
        s.erase(0, s.find_first_not_of(' '));
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
      };
      const std::string labels[2] = {trim(text.substr(start, bar - start)), trim(text.substr(bar + 1))};
      // Both buttons are found and checked before either finger goes down, so a failure on the
      // second label does not leave the first finger pressed.
      engine::Vec2 centers[2];
      for (int i = 0; i < 2; ++i) {
        auto spot = world_.ui().FindButton(labels[i]);
        if (!spot) return fail("no visible button \"" + labels[i] + "\"");
        if (spot->covered()) return fail("the button is covered by " + spot->cover->name);
        centers[i] = spot->center;
      }
      input.PointerDown(1, centers[0]);
      input.PointerDown(2, centers[1]);
      Frames(1);
      input.PointerUp(1, centers[0]);
      input.PointerUp(2, centers[1]);
      Frames(1);
    } else if (command == "shot") {
      if (words.size() != 2) return fail("shot FILE.png");
      if (!harness_.Shot(words[1])) return fail("cannot take a picture");
    } else if (command == "quit") {
      world_.Quit();  // as closing the window: every component's AppQuit saves
      // Stops the reading loop and tells FinishQuit that Quit has already run, so the game is not
      // shut down twice.
      quit_ = true;
    } else if (command == "match") {
      if (words.size() < 3)
        return fail(
            "match LEFT RIGHT [mode=N] [round=N] [scroll=NAME] [rscroll=NAME] [summon=NAME] [ai] [train] "
            "[enhanced] "
            "[team] [versus]");
      std::string why;
      // The size check above guarantees three words, so the option range is valid and may be
      // empty.
      if (!StartMatch(harness_, words[1], words[2], {words.begin() + 3, words.end()}, why)) return fail(why);
    } else if (command == "call") {
      if (words.size() < 2) return fail("call CLASS.HANDLER [ARG]");
      const auto dot = words[1].find('.');
      if (dot == std::string::npos) return fail("call CLASS.HANDLER [ARG]");
      const std::string class_name = words[1].substr(0, dot), handler = words[1].substr(dot + 1);
      const engine::Data argument = words.size() > 2
                                        ? ParseValue(text.substr(text.find(words[1]) + words[1].size() + 1))
                                        : engine::Data();
      if (!Call(class_name, handler, argument)) return fail("no active " + words[1]);
    } else if (command == "state") {
      // std::endl flushes the output, so a program that drives the script through a pipe can read
      // the state before it sends the next line.
      std::cout << GameState(harness_).dump() << std::endl;
    } else if (command == "expect") {
      if (words.size() < 4) return fail("expect PATH OP VALUE");
      // Kept in a local because Lookup returns a pointer into it. The tree is built anew for each
      // check, so it shows the game as it is now.
      const auto state = GameState(harness_);
      const engine::Data* actual = Lookup(state, words[1]);
      // The operator is searched for after the path, so the same text inside the path is not taken
      // for it. In "expect texts contains Ready" the path ends at 12, the operator starts at 13,
      // and the value starts at 13 + 8 + 1 = 22.
      const std::string value_text =
          text.substr(text.find(words[2], text.find(words[1]) + words[1].size()) + words[2].size() + 1);
      const engine::Data expected = ParseValue(value_text);
      if (!actual) return fail("no " + words[1] + " in the state");
      if (!Compare(*actual, words[2], expected)) return fail("it is " + actual->dump());
    } else if (command == "spawn") {
      if (words.size() != 3 || (words[2] != "left" && words[2] != "right"))
        return fail("spawn TEMPLATE left|right");
      if (!SpawnOnFighter(words[1], words[2] == "right"))
        return fail("no template " + words[1] + " or no fighter");
    } else if (command == "set") {
      if (words.size() < 3)
        return fail(
            "set RECORD.FIELD VALUE, set left|right.FIELD VALUE, or set /Object/Path:Class.field VALUE");
      if (!Set(words[1], ParseValue(text.substr(text.find(words[1]) + words[1].size() + 1))))
        return fail("cannot set " + words[1]);
    } else {
      return fail("unknown command");
    }
    return true;
  }

  // True after the quit command or once the game itself has asked to quit; either one stops the
  // script before its next line.
  bool quit() const { return quit_ || world_.quit_requested(); }

  /// After the game asked to quit (a quit button): it saves as it would on the way out.
  void FinishQuit() {
    // Does nothing after the quit command, which has already called Quit. RunScript calls this
    // after the loop even when a line failed.
    if (world_.quit_requested() && !quit_) {
      world_.Quit();
      quit_ = true;
    }
  }

 private:
  // A count of zero or less runs no frame, so "wait 0" does nothing.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world_.Frame();
  }
  bool Busy() { return world_.Busy(); }

  /// Calls a handler on the first active component of that class (or one derived from it).
  bool Call(const std::string& class_name, const std::string& handler, const engine::Data& argument) {
    // The walk over the components goes on after a match, so this flag makes the later visits
    // return at once and keeps the call to a single component.
    bool done = false;
    world_.ForEachActive([&](engine::Component& c) {
      if (done || !c.info() || !c.info()->IsA(class_name)) return;
      const engine::HandlerInfo* found = c.info()->FindHandler(handler);
      // A component of the right class without this handler is passed over, and the search goes on
      // with the next one.
      if (!found) return;
      engine::ReadContext context("call", nullptr);
      world_.Guard(&c, "call", [&] { found->call(c.info()->self(&c), argument, context); });
      // Set once Guard has returned. Call therefore reports that a handler was found and run under
      // Guard, not what the handler did.
      done = true;
    });
    return done;
  }

  /// Spawns a template under a side's fighter body, at its feet, as an item hit leaves a state on it.
  bool SpawnOnFighter(const std::string& name, bool side) {
    const engine::Template* source = world_.content().FindTemplate(name);
    if (!source) return false;
    for (engine::Object* root : world_.FindAllWithTag("Player")) {
      // The Player component is looked up on the first child of the tagged root, not on the root
      // itself. AddBattle and SetOnFighter find fighters the same way.
      engine::Object* body = root->Child(0);
      auto* fighter = body ? body->Get<game::Player>() : nullptr;
      // lra is true for the fighter on the right, which is why the callers pass the side as a bool
      // that is true for right.
      if (!fighter || fighter->lra != side) continue;
      world_.Spawn(*source, body->WorldPosition(), body->WorldRotation(), body);
      return true;
    }
    return false;
  }

  /// "/Object/Path:Class.field": a field of a component of a scene object (for setting up a picture).
  bool SetOnObject(const std::string& path, const engine::Data& value) {
    const auto colon = path.find(':');
    // The dot is looked for after the colon, so dots in object names do no harm. For
    // "/Canvas/Panel:Text.size" the colon is at 13 and the dot at 18, giving the object path
    // "Canvas/Panel", the class "Text" and the field "size".
    const auto dot = path.find('.', colon == std::string::npos ? 0 : colon);
    if (colon == std::string::npos || dot == std::string::npos) return false;
    const std::string object_path = path.substr(1, colon - 1);
    const auto slash = object_path.find('/');
    // The first part of the path is found by name in the world, and the rest, if there is a slash,
    // beneath that object. Without a slash, substr takes the whole path.
    engine::Object* object = world_.FindByName(object_path.substr(0, slash));
    if (object && slash != std::string::npos) object = object->Find(object_path.substr(slash + 1));
    if (!object) return false;
    const std::string class_name = path.substr(colon + 1, dot - colon - 1);
    for (const auto& component : object->components()) {
      const engine::ClassInfo* info = component->info();
      if (!info || !info->IsA(class_name) || !info->self) continue;
      const engine::FieldInfo* field = info->FindField(path.substr(dot + 1));
      // The first component that fits the class decides: if it lacks the field, the command fails
      // without trying the others.
      if (!field) return false;
      // Lets the value refer to assets and records by name while the field is read.
      ContentNames names(harness_.content());
      engine::ReadContext context("set", &names);
      try {
        field->ops->Read(field->address(info->self(component.get())), value, context);
      } catch (const engine::ContentError&) {
        return false;
      }
      return true;
    }
    return false;
  }

  /// A field of the fighter on one side ("left.healtha"), whatever its object is called.
  bool SetOnFighter(bool right, const std::string& field_name, const engine::Data& value) {
    for (engine::Object* root : world_.FindAllWithTag("Player")) {
      engine::Object* body = root->Child(0);
      auto* fighter = body ? body->Get<game::Player>() : nullptr;
      if (!fighter || fighter->lra != right) continue;
      const engine::ClassInfo* info = fighter->info();
      const engine::FieldInfo* field = info ? info->FindField(field_name) : nullptr;
      // Only one fighter is considered for a side, so a missing field is a failure at once and not
      // a reason to look further.
      if (!field || !info->self) return false;
      ContentNames names(harness_.content());
      engine::ReadContext context("set", &names);
      try {
        field->ops->Read(field->address(info->self(fighter)), value, context);
      } catch (const engine::ContentError&) {
        return false;
      }
      return true;
    }
    return false;
  }

  // Picks the target by the form of the path. The slash is tested first because an object path has
  // its own syntax, with a colon before the class. A path without a slash is split at its first
  // dot: "bag.coin1" gives the record key "bag" and the field "coin1".
  bool Set(const std::string& path, const engine::Data& value) {
    if (!path.empty() && path[0] == '/') return SetOnObject(path, value);
    const auto dot = path.find('.');
    if (dot == std::string::npos) return false;
    if (path.substr(0, dot) == "left" || path.substr(0, dot) == "right")
      return SetOnFighter(path.substr(0, dot) == "right", path.substr(dot + 1), value);
    const char* record = RecordFor(path.substr(0, dot));
    if (!record) return false;
    // The instance belongs to the content and is written in place, so the new value is what later
    // reads of this record see, including GameState.
    auto [info, instance] = harness_.content().FindAnyRecord(record);
    if (!info) return false;
    const engine::FieldInfo* field = info->info.FindField(path.substr(dot + 1));
    if (!field) return false;
    ContentNames names(harness_.content());
    engine::ReadContext context("set", &names);
    try {
      field->ops->Read(field->address(instance), value, context);
    } catch (const engine::ContentError&) {
      return false;
    }
    return true;
  }

  Harness& harness_;
  engine::World& world_;
  // True once this runner has made sure that the world's Quit was called.
  bool quit_ = false;
};

/// The fields of a component by its class's field list.
engine::Data FieldsOf(const engine::Component& component) {
  const engine::ClassInfo* info = component.info();
  // Gives a null value where the class has no field list or no way to reach the instance; callers
  // need no check of their own.
  if (!info || !info->self) return nullptr;
  return engine::WriteFields(*info, info->self(const_cast<engine::Component*>(&component)));
}

/// In battle: the system and both fighters by their fields; each fighter also with the root's position
/// (`x`, `y`) and its animation state's name (`state`).
void AddBattle(engine::World& world, engine::Data& state) {
  engine::Object* system_object = world.FindWithTag("system");
  const auto* system = system_object ? system_object->Get<game::system>() : nullptr;
  // Outside a battle the keys system, left and right are not added at all, so an expect on them
  // fails with "no ... in the state" rather than comparing against old values.
  if (!system) return;
  state["system"] = FieldsOf(*system);
  for (engine::Object* root : world.FindAllWithTag("Player")) {
    engine::Object* body = root->Child(0);
    auto* fighter = body ? body->Get<game::Player>() : nullptr;
    if (!fighter) continue;
    engine::Data fields = FieldsOf(*fighter);
    // The position is the root's, while the other fields come from the Player on its child.
    const engine::Vec3 at = root->WorldPosition();
    fields["x"] = at.x;
    fields["y"] = at.y;
    // These three keys are written after the component's own fields and replace any field of the
    // same name. A fighter without an animator gets an empty state name.
    fields["state"] = fighter->anim ? fighter->anim->state().name : "";
    state[fighter->lra ? "right" : "left"] = std::move(fields);
  }
}

}  // namespace

bool StartMatch(Harness& harness, const std::string& left_name, const std::string& right_name,
                const std::vector<std::string>& options, std::string& why) {
  auto& content = harness.content();
  auto* inf = content.Record<game::Information>("Information");
  auto* left = content.Record<game::PlayerInformation>(left_name);
  auto* right = content.Record<game::PlayerInformation>(right_name);
  // The comma expression stores the reason and then yields false; the failures below use the same
  // form.
  if (!inf) return why = "no Information record", false;
  // Both fighters are looked up before the first write to Information, so a wrong name leaves that
  // record as it was. If both are missing, the left one is named.
  if (!left || !right) return why = "no fighter record named " + (left ? right_name : left_name), false;
  using Fighter = engine::RecordRef<game::PlayerInformation>;
  inf->l = inf->lrz = {Fighter(left, left_name)};
  inf->r = inf->rrz = {Fighter(right, right_name)};
  // Scrolls, summons, mode and flags are cleared first, so a second match in the same script does
  // not inherit the options of the one before.
  inf->lm.clear();
  inf->rm.clear();
  inf->lt.clear();
  inf->rt.clear();
  inf->gamemode = 0;
  inf->isai = inf->istrain = inf->isalone = inf->isget = inf->ischaofan = false;
  int round = 1;
  bool versus = false;
  for (const std::string& option : options) {
    if (option == "team") {
      inf->l.assign(3, inf->l.front());
      inf->r.assign(3, inf->r.front());
      // lrz and rrz received the one-fighter line-ups above and must be copied again to match the
      // new ones.
      inf->lrz = inf->l;
      inf->rrz = inf->r;
    } else if (option == "versus")
      versus = true;
    else if (option == "ai")
      inf->isai = true;
    else if (option == "train")
      inf->istrain = true;
    else if (option == "enhanced")
      inf->ischaofan = true;
    else if (option.rfind("mode=", 0) == 0)
      inf->gamemode = std::stoi(option.substr(5));
    else if (option.rfind("round=", 0) == 0)
      round = std::max(1, std::stoi(option.substr(6)));
    else if (option.rfind("scroll=", 0) == 0 || option.rfind("rscroll=", 0) == 0) {
      // Both spellings share this branch, and the first letter tells them apart: "rscroll=" sets
      // the right side's list and "scroll=" the left side's.
      const bool right_side = option[0] == 'r';
      const std::string scroll = option.substr(option.find('=') + 1);
      auto* entry = content.Record<game::MijuanInformation>(scroll);
      if (!entry) return why = "no scroll record named " + scroll, false;
      (right_side ? inf->rm : inf->lm) = {engine::RecordRef<game::MijuanInformation>(entry, scroll)};
    } else if (option.rfind("summon=", 0) == 0) {
      // Both sides bring this summon of the catalogue (the summon key calls it).
      const std::string summon = option.substr(7);
      auto* entry = content.Record<game::TonglingInformation>(summon);
      if (!entry) return why = "no summon record named " + summon, false;
      inf->lt = inf->rt = {engine::RecordRef<game::TonglingInformation>(entry, summon)};
    } else
      return why = "unknown option " + option, false;
  }
  // These starting values are set after the options and do not depend on them. Only the round
  // number comes from the option list, where anything below 1 has been raised to 1.
  inf->lh = inf->rh = 34000;
  inf->lay = inf->ray = 2;
  inf->ln = inf->rn = 0;
  inf->time = round;
  inf->loading = 0;
  inf->l毅力 = inf->r毅力 = false;
  // The load comes last, when Information is complete. With "versus" the scene is "Loading"
  // instead of "Play", so a caller must not count on fighters being there on return.
  harness.world().LoadScene(versus ? "Loading" : "Play");
  harness.world().Frame();
  return true;
}

// Builds a fresh tree from the live game. Changing the result does not change the game, and a
// script changes fields through set instead.
engine::Data GameState(Harness& harness) {
  engine::Data state = engine::Data::object();
  state["scene"] = harness.world().scene_name();
  state["texts"] = engine::Data::array();
  for (const auto& line : harness.world().ui().VisibleTexts()) state["texts"].push_back(line);
  for (const char* key : {"bag", "settings", "inf"}) {
    auto [info, instance] = harness.content().FindAnyRecord(RecordFor(key));
    // A record that the content lacks appears as null, so its key is still there, but a path below
    // it finds nothing.
    state[key] = info ? engine::WriteFields(info->info, instance) : engine::Data(nullptr);
  }
  AddBattle(harness.world(), state);
  return state;
}

int RunScript(Harness& harness, const std::string& path) {
  std::ifstream file;
  std::istream* in = &std::cin;
  // For "-" the file stays unopened and the input pointer keeps pointing at standard input.
  if (path != "-") {
    file.open(path);
    if (!file) {
      std::cerr << "cannot open " << path << "\n";
      return 1;
    }
    in = &file;
  }
  // As a player would: the game opens on the lobby.
  if (harness.content().FindScene("Player2")) harness.world().LoadScene("Player2");
  Runner runner(harness);
  std::string line;
  // Counts every line read, blank lines and comments included, so the numbers in messages match
  // the script file.
  int number = 0;
  bool ok = true;
  while (ok && !runner.quit() && std::getline(*in, line)) ok = runner.Line(line, ++number);
  // Runs before the errors are counted, so an error caught while the game saves on its way out
  // still affects the exit code.
  runner.FinishQuit();
  const int errors = harness.world().error_count();
  for (const auto& error : harness.world().errors()) std::cerr << "caught: " << error << "\n";
  // Success needs both: a script whose lines all passed still returns 1 if the world caught even
  // one error.
  return ok && errors == 0 ? 0 : 1;
}

}  // namespace workbench
