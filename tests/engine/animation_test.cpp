/*
 * Plays Lua animation sets through an Animator and checks, world frame by world frame, the state
 * it is in, the events it fires and the values it keys and gives back. The fixture writes two sets
 * to a temporary folder, registers the test's component types and then loads the sets. A test
 * builds a body, changes parameters, steps the world and reads the body's components. Event
 * handlers append to one shared list, so tests can compare which events fired and in what order.
 * Many tests step once before touching a parameter, so that the start state is already playing.
 */
#include "engine/animation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/world.h"

namespace engine {
namespace {

// Hit, Mark and Step write through this without testing it for null, so their events may fire only
// while a fixture is alive to own the list.
std::vector<std::string>* g_events = nullptr;  // what the running test's events called

// Describe publishes the names that tracks and events in the sets refer to. An event may name a
// handler alone, as "Mark" does, or with its class, as "Fighter.Hit" does.
struct Fighter : Component {
  bool isa = false;    // a window a clip opens
  float reach = 0.5f;  // a float a clip eases
  int step = 0;        // never keyed
  // Runs in the body's Tick, which comes before transitions are tested in the same frame.
  std::function<void(Fighter&)> on_tick;

  static void Describe(Schema<Fighter>& schema) {
    schema.Field("isa", &Fighter::isa)
        .Field("reach", &Fighter::reach)
        .Field("step", &Fighter::step)
        .Handler("Hit", &Fighter::Hit)
        .Handler("Mark", &Fighter::Mark)
        .Handler("Step", &Fighter::Step)
        .Handler("Hide", &Fighter::Hide);
  }
  // Switches off the object whose Animator is firing the event, so the Animator is deactivated in
  // the middle of its own work.
  void Hide() { object().SetActive(false); }
  void Hit(int frame) { g_events->push_back("Hit " + std::to_string(frame)); }
  void Mark() { g_events->push_back("Mark"); }
  void Step() { g_events->push_back("Step"); }
  void Tick() override {
    if (on_tick) on_tick(*this);
  }
};

// Declares no fields: the sets key "enabled", which it has from being a component.
struct Hitbox : Component {
  static void Describe(Schema<Hitbox>&) {}
};

/// Like the rules' own: the float parameter follows the state's normalized time, and is 0 on entry and exit.
struct TimeHook : StateBehaviour {
  std::string target = "Normalized Time";
  static void Describe(Schema<TimeHook>& schema) {
    schema.Extends<StateBehaviour>().Field("target", &TimeHook::target);
  }
  void StateEnter(Animator& animator) override { animator.SetFloat(target, 0); }
  void StateTick(Animator& animator) override {
    // Runs after the transitions are tested, so a value written in Tick is seen by them first. At
    // frame 12 of the 60-frame Stance this writes 0.2 + 0.029 = 0.229.
    animator.SetFloat(target, animator.state().normalized_time + 0.029f);
  }
  void StateExit(Animator& animator) override { animator.SetFloat(target, 0); }
};

// Keys count clip frames, 60 to the second. The Box track switches the hitbox on at frame 2 and
// off at frame 6; a single key, as for isa, holds until the state ends. Attack's exit = 2 is a
// normalized time, so the 10-frame clip overruns to frame 20 before it leaves. The transition from
// "*" lets Attack == 9 interrupt a state early.
const char* const kFighterSet = R"(return {
  start = "Idle",
  parameters = { Go = "trigger", Run = "bool", Attack = "int", ["Normalized Time"] = "float" },
  states = {
    Idle = { tag = "idle", loops = true, frames = 30 },
    Run = { tag = "run", loops = true, frames = 20, events = { [5] = "Step" } },
    Attack = { tag = "a", frames = 10,
      events = { [0] = "Mark", [3] = {"Hit", 3}, [4] = {"Hit", 4}, [9] = {"Fighter.Hit", 9} },
      tracks = {
        { class = "Fighter", field = "isa", keys = { [0] = true } },
        { class = "Fighter", field = "reach", keys = { [0] = 1.0, [10] = 2.0 } },
        { path = "Box", class = "Hitbox", field = "enabled", keys = { [0] = false, [2] = true, [6] = false } },
        { path = "Effect", field = "active", keys = { [0] = true } },
      } },
    Stance = { tag = "a", frames = 60, hooks = { "TimeHook" } },
    Vanish = { frames = 10, events = { [3] = "Hide" }, tracks = { { class = "Fighter", field = "isa", keys = { [0] = true } } } },
  },
  transitions = {
    { from = "*", to = "Idle", when = "Attack == 9" },
    { from = "Idle", to = "Attack", when = "Go" },
    { from = "Idle", to = "Run", when = "Run" },
    { from = "Idle", to = "Stance", when = "Attack == 5" },
    { from = "Idle", to = "Vanish", when = "Attack == 3" },
    { from = "Run", to = "Idle", when = "not Run" },
    { from = "Attack", to = "Idle", exit = 2 },
    { from = "Stance", to = "Idle", when = "Normalized Time > 1" },
  },
})";

// The frog: another set with fewer parameters and no keys.
const char* const kFrogSet = R"(return {
  start = "Hop",
  parameters = { Run = "bool" },
  states = { Hop = { tag = "idle", loops = true, frames = 20 } },
})";

class AnimationTest : public ::testing::Test {
 protected:
  AnimationTest() : content(registry), world(registry, content, {}) {
    g_events = &events;
    RegisterEngine(registry);
    // Types are registered before the sets load, because a set that names an unregistered hook is
    // refused and the fighter set names TimeHook.
    registry.Register<Fighter>("Fighter");
    registry.Register<Hitbox>("Hitbox");
    registry.Register<TimeHook>("TimeHook");
    // The process id keeps test processes running at the same time out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("lantern-animation-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sets");
    content.SetFolders(dir, dir / "baked");
    Write("sets/fighter.lua", kFighterSet);
    Write("sets/frog.lua", kFrogSet);
    LoadAnimationSet(content, "fighter", "sets/fighter.lua");
    LoadAnimationSet(content, "蛙变", "sets/frog.lua");
  }
  ~AnimationTest() override {
    g_events = nullptr;
    std::filesystem::remove_all(dir);
  }

  // The temporary stream closes at the end of the statement, so the text is on disk before a load
  // reads it. It makes no folders; the parent must exist.
  void Write(const std::string& path, const std::string& text) { std::ofstream(dir / path) << text; }
  Asset<AnimationSet> Set(const std::string& name) {
    return Asset<AnimationSet>(content.Find<AnimationSet>(name), name);
  }

  /// A body with a fighter, an animator, a hitbox child (off) and an effect child (hidden).
  Animator& Body() {
    // A second call points body, fighter, box and effect at the new body, while an Animator
    // reference returned earlier still means the earlier one. Box and effect start switched off so
    // that a clip that turns them on has something to put back.
    body = world.CreateObject("Body");
    fighter = body->Add<Fighter>();
    Object* box_object = world.CreateObject("Box", body);
    box = box_object->Add<Hitbox>();
    box->SetEnabled(false);
    effect = world.CreateObject("Effect", body);
    effect->SetActive(false);
    auto* animator = body->Add<Animator>();
    animator->set = Set("fighter");
    return *animator;
  }
  // At speed 1 and time scale 1 a world frame moves a clip by one of its own frames.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame();
  }

  std::vector<std::string> events;
  Registry registry;
  Content content;
  World world;
  std::filesystem::path dir;
  Object* body = nullptr;
  Fighter* fighter = nullptr;
  Hitbox* box = nullptr;
  Object* effect = nullptr;
};

TEST_F(AnimationTest, TransitionsAreTestedAtSpeedZeroAndAtTimeScaleZero) {
  struct Case {
    float speed;
    float time_scale;
  };
  // Time stands still in both cases, first through the animator's speed and then through the
  // world's scale.
  for (const Case& c : {Case{0, 1}, Case{1, 0}}) {
    Animator& animator = Body();
    animator.speed = c.speed;
    world.time().SetScale(c.time_scale);
    world.Frame();
    animator.SetTrigger("Go");
    events.clear();
    world.Frame();
    EXPECT_EQ(animator.state().name, "Attack") << c.speed << " " << c.time_scale;
    EXPECT_EQ(animator.state().normalized_time, 0.0f);
    // The clip stands, but entering it passed frame 0, and what frame 0 keys is written.
    EXPECT_EQ(events, std::vector<std::string>{"Mark"});
    EXPECT_TRUE(fighter->isa);
    Frames(3);
    EXPECT_EQ(events, std::vector<std::string>{"Mark"});
    world.Destroy(body);
    // The same world serves both cases, so the scale must be put back.
    world.time().SetScale(1);
    world.Frame();
  }
  EXPECT_EQ(world.error_count(), 0);
}

TEST_F(AnimationTest, AParameterSetInTickShowsInTheStateByTheNextTick) {
  Animator& animator = Body();
  std::vector<std::string> seen;
  int ticks = 0;
  // The third tick reads Idle and then sets Run. The transition is taken later in that frame, so
  // the fourth tick is the first to read Run.
  fighter->on_tick = [&](Fighter&) {
    seen.push_back(animator.state().name);
    if (++ticks == 3) animator.SetBool("Run", true);
  };
  Frames(5);
  EXPECT_EQ(seen, (std::vector<std::string>{"Idle", "Idle", "Idle", "Run", "Run"}));
}

TEST_F(AnimationTest, ATriggerStaysSetUntilATransitionTakesItAndReadsAsABool) {
  Animator& animator = Body();
  animator.SetBool("Run", true);
  Frames(2);
  ASSERT_EQ(animator.state().name, "Run");
  animator.SetTrigger("Go");  // Run has no use for it: it waits
  Frames(10);
  EXPECT_TRUE(animator.GetBool("Go"));
  animator.SetBool("Run", false);
  // Go is already waiting, but going from Run to Idle uses up this frame: one transition is taken
  // and the trigger is left for the next frame.
  world.Frame();
  EXPECT_EQ(animator.state().name, "Idle");
  world.Frame();  // now Idle takes it
  EXPECT_EQ(animator.state().name, "Attack");
  EXPECT_FALSE(animator.GetBool("Go"));
  animator.SetTrigger("Go");
  animator.ResetTrigger("Go");
  EXPECT_FALSE(animator.GetBool("Go"));
}

TEST_F(AnimationTest, EventsFireOnceWhenPassedAtTimeZeroTooAndOnFramesAFastSpeedSkips) {
  Animator& animator = Body();
  animator.speed = 3;  // 3 frames of the clip each frame: frames 3, 4 and 9 are never landed on
  world.Frame();
  animator.SetTrigger("Go");
  // At 3 clip frames a step, the exit at frame 20 is met on the seventh step, at 21. Frame 4 lies
  // between the steps at 3 and 6, so events must fire by the span passed and not by the frame
  // landed on.
  Frames(12);  // the clip, its overrun to a normalized time of 2, and back to Idle
  EXPECT_EQ(animator.state().name, "Idle");
  EXPECT_EQ(events, (std::vector<std::string>{"Mark", "Hit 3", "Hit 4", "Hit 9"}));

  // A looping clip fires its event once per loop.
  events.clear();
  animator.speed = 1;
  animator.SetBool("Run", true);
  // With 20 frames to a loop, Step is passed at 5, 25 and 45; the next would be 65.
  Frames(1 + 60);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Step"), 3);
}

TEST_F(AnimationTest, NormalizedTimeRunsPastOneOnAClipThatDoesNotLoop) {
  Animator& animator = Body();
  world.Frame();
  animator.SetTrigger("Go");
  Frames(3);
  // Whole frames read exactly: the rules' open windows (0.3 < t < 0.8) exclude frame 3 of 10.
  EXPECT_EQ(animator.state().normalized_time, 0.3f);
  Frames(13);  // 16 frames of a 10-frame clip
  // The exit waits for frame 20, so at frame 16 Attack still plays.
  EXPECT_EQ(animator.state().name, "Attack");
  EXPECT_EQ(animator.state().normalized_time, 1.6f);
  EXPECT_FLOAT_EQ(animator.state().length, 10.0f / 60.0f);
  // What the clip keyed at its end holds while the time overruns.
  EXPECT_FLOAT_EQ(fighter->reach, 2.0f);
}

TEST_F(AnimationTest, KeyedValuesReturnWhenTheStateIsLeftEarlyOrTheSetIsSwappedAndUnkeyedOnesStay) {
  enum class Way { Interrupted, Swapped, Deactivated };
  // However the state is left, the box, isa, the effect and reach must go back to their values
  // from before it. No track keys step, so the 7 written during play stays.
  for (Way way : {Way::Interrupted, Way::Swapped, Way::Deactivated}) {
    Animator& animator = Body();
    world.Frame();
    animator.SetTrigger("Go");
    Frames(4);  // frame 3 of the attack: the hitbox is on, the window open, the effect shown
    ASSERT_TRUE(box->enabled());
    ASSERT_TRUE(fighter->isa);
    ASSERT_TRUE(effect->ActiveSelf());
    ASSERT_GT(fighter->reach, 1.0f);
    fighter->step = 7;  // the rules' own field
    if (way == Way::Interrupted) {
      animator.SetInteger("Attack", 9);
      world.Frame();
      EXPECT_EQ(animator.state().name, "Idle");
    } else if (way == Way::Swapped) {
      // No frame runs between this call and the checks below, so SwapSet itself must put the keyed
      // values back. Deactivating the body is held to the same.
      animator.SwapSet(Set("蛙变"));
      EXPECT_EQ(animator.set_name(), "蛙变");
    } else {
      body->SetActive(false);
    }
    EXPECT_FALSE(box->enabled());
    EXPECT_FALSE(fighter->isa);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(fighter->reach, 0.5f);
    EXPECT_EQ(fighter->step, 7);
    if (way == Way::Swapped) {
      world.Frame();
      EXPECT_EQ(animator.state().name, "Hop");
      EXPECT_FALSE(fighter->isa);
      // Coming back begins at the fighter set's start state, not in the Attack that was cut short.
      animator.SwapSet(Set("fighter"));
      world.Frame();
      EXPECT_EQ(animator.set_name(), "fighter");
      EXPECT_EQ(animator.state().name, "Idle");
    }
    if (way == Way::Deactivated) {
      body->SetActive(true);
      world.Frame();
      EXPECT_EQ(animator.state().name, "Idle");  // it starts over
    }
    world.Destroy(body);
    world.Frame();
  }
  EXPECT_EQ(world.error_count(), 0);
}

TEST_F(AnimationTest, AnEventThatHidesItsOwnObjectLeavesNothingKeyed) {
  Animator& animator = Body();
  world.Frame();
  animator.SetInteger("Attack", 3);
  Frames(2);
  ASSERT_TRUE(fighter->isa);
  // The isa key holds when the handler switches the body off. It must read false afterwards, so
  // the key may not be written again once the event returns.
  Frames(2);  // frame 3 hides the body
  EXPECT_FALSE(body->ActiveSelf());
  EXPECT_FALSE(fighter->isa);
  // Idle goes to Vanish while Attack is 3, so it is cleared before the body starts over.
  animator.SetInteger("Attack", 0);
  body->SetActive(true);
  world.Frame();
  EXPECT_EQ(animator.state().name, "Idle");
  EXPECT_FALSE(fighter->isa);
  EXPECT_EQ(world.error_count(), 0);
}

TEST_F(AnimationTest, SwappingKeepsParametersOfTheSameNameAndOthersAreHarmless) {
  Animator& animator = Body();
  world.Frame();
  animator.SetBool("Run", true);
  // Both sets declare Run, so its value survives the swap. Setting a parameter the new set lacks
  // does nothing, and reading one gives false or zero.
  animator.SwapSet(Set("蛙变"));
  EXPECT_TRUE(animator.GetBool("Run"));
  // The frog lacks these; the rules set them anyway.
  animator.SetTrigger("Go");
  animator.SetInteger("Attack", 2);
  animator.SetFloat("Normalized Time", 1000);
  EXPECT_FALSE(animator.GetBool("Go"));
  EXPECT_EQ(animator.GetInteger("Attack"), 0);
  EXPECT_EQ(animator.GetFloat("Missing"), 0.0f);
  EXPECT_FALSE(animator.HasParameter("Go"));
  // A parameter of another kind is left alone too.
  animator.SetFloat("Run", 1);
  animator.SetTrigger("Run");
  EXPECT_TRUE(animator.GetBool("Run"));
  Frames(3);
  EXPECT_EQ(animator.state().name, "Hop");
  EXPECT_EQ(world.error_count(), 0);
}

TEST_F(AnimationTest, AnAnimatorOnUnscaledTimePlaysOnAtTimeScaleZeroAndFiresItsEvents) {
  Animator& unscaled = Body();
  unscaled.unscaled = true;
  Object* other_body = body;
  Animator& scaled = Body();
  world.Frame();
  world.time().SetScale(0);
  unscaled.SetTrigger("Go");
  scaled.SetTrigger("Go");
  // Six frames take the unscaled clip past the events at 3 and 4 but not to the one at 9.
  Frames(6);
  EXPECT_NEAR(unscaled.state().normalized_time, 0.6f, 1e-4f);
  EXPECT_EQ(scaled.state().normalized_time, 0.0f);
  // Both entered (frame 0, one Mark each); only the unscaled one went on to frames 3 and 4.
  EXPECT_EQ(events, (std::vector<std::string>{"Mark", "Mark", "Hit 3", "Hit 4"}));
  (void)other_body;
}

TEST_F(AnimationTest, ALargeNormalizedTimeWrittenInTickLeavesBeforeTheStateHookOverwritesIt) {
  Animator& animator = Body();
  world.Frame();
  animator.SetInteger("Attack", 5);
  Frames(2);
  ASSERT_EQ(animator.state().name, "Stance");
  // Cleared now because Attack == 5 would send Idle back into Stance.
  animator.SetInteger("Attack", 0);
  Frames(10);
  EXPECT_NEAR(animator.GetFloat("Normalized Time"), 12.0f / 60.0f + 0.029f, 1e-4f);
  int ticks = 0;
  fighter->on_tick = [&](Fighter&) {
    if (++ticks == 1) animator.SetFloat("Normalized Time", 1000);
  };
  // Tick writes 1000, the transition sees it pass 1 and leaves Stance, and the hook's exit writes
  // 0. If StateTick ran first it would replace 1000 with about 0.25 and Stance would play on.
  world.Frame();
  EXPECT_EQ(animator.state().name, "Idle");
  EXPECT_EQ(animator.GetFloat("Normalized Time"), 0.0f);  // the hook's exit
}

TEST_F(AnimationTest, SetNormalizedTimeMovesTheClipWithoutFiringTheEventsBetween) {
  Animator& animator = Body();
  world.Frame();
  animator.SetTrigger("Go");
  world.Frame();
  // Jumps from frame 1 to frame 5, over the events at 3 and 4. The next five frames reach frame 10
  // and pass the one at 9.
  animator.SetNormalizedTime(0.5f);
  EXPECT_FLOAT_EQ(animator.state().normalized_time, 0.5f);
  events.clear();
  Frames(5);
  EXPECT_EQ(events, std::vector<std::string>{"Hit 9"});
}

TEST_F(AnimationTest, AListenerHearsEachEventWithItsStateAsItFires) {
  Animator& animator = Body();
  std::vector<std::string> heard;
  animator.on_event = [&](const std::string& state, const EventKey& event) {
    // The handler arrives as the set spells it, so frame 9 gives "Fighter.Hit" and frame 3 gives
    // "Hit".
    heard.push_back(state + "@" + std::to_string(static_cast<int>(event.frame)) + ":" + event.handler);
  };
  world.Frame();
  animator.SetTrigger("Go");
  Frames(12);
  EXPECT_EQ(heard, (std::vector<std::string>{"Attack@0:Mark", "Attack@3:Hit", "Attack@4:Hit",
                                             "Attack@9:Fighter.Hit"}));
}

TEST_F(AnimationTest, TheCheckCountsWhatClipsCallUnderTheClassThatAnswers) {
  Animator& animator = Body();
  // Called for what it records in the registry. Step belongs to Run, which is not played here, so
  // the check covers states without entering them.
  CheckAnimationSet(*animator.set.Get(), *body);
  // "Mark" and "Hit" name no class: they count for the component that has them.
  EXPECT_TRUE(registry.used_handlers().count("Fighter.Mark"));
  EXPECT_TRUE(registry.used_handlers().count("Fighter.Hit"));
  EXPECT_TRUE(registry.used_handlers().count("Fighter.Step"));
}

TEST_F(AnimationTest, AMissingHandlerOrChildIsReportedOnceAndTheRestPlays) {
  Write("sets/broken.lua", R"(return {
    states = { Only = { frames = 4, loops = true, events = { [1] = "Mark", [2] = "Vanish" },
                        tracks = { { path = "Nowhere", field = "active", keys = { [0] = true } } } } },
  })");
  LoadAnimationSet(content, "broken", "sets/broken.lua");
  Animator& animator = Body();
  animator.set = Set("broken");
  const auto problems = CheckAnimationSet(*animator.set.Get(), *body);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("Nowhere"), std::string::npos);
  EXPECT_NE(problems[1].find("Vanish"), std::string::npos);
  // Two loops pass Mark at frames 1 and 5 and the unknown Vanish at 2 and 6. The count of 1 shows
  // that a repeated failure is not reported again.
  Frames(8);
  EXPECT_EQ(world.error_count(), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Mark"), 2);
}

TEST_F(AnimationTest, TheContentHelpersBuildWorkingSets) {
  std::filesystem::create_directories(dir / "lib");
  // import reads from lib under the content folder, so the source tree's own library is copied
  // there.
  std::filesystem::copy_file(std::filesystem::path(LANTERN_SOURCE_DIR) / "content/lib/animation.lua",
                             dir / "lib/animation.lua");
  Write("sets/helped.lua", R"(local anim = import("animation")
    return {
      start = "Idle",
      parameters = { Go = "trigger" },
      states = {
        Idle = anim.loop { frames = 10 },
        Attack = { frames = 10, tracks = { anim.on("Box", "Hitbox", 2, 6), anim.set("Fighter.isa", anim.window(0, 4)),
                                           anim.show("Effect", 1, 3), anim.move("Effect", { [0] = {0, 0}, [10] = {1, 2} }) } },
      },
      transitions = { anim.go("Idle", "Attack", "Go"), anim.after("Attack", "Idle") },
    })");
  LoadAnimationSet(content, "helped", "sets/helped.lua");
  Animator& animator = Body();
  animator.set = Set("helped");
  world.Frame();
  animator.SetTrigger("Go");
  std::vector<int> box_on, isa, shown;
  for (int frame = 0; frame < 12; ++frame) {
    world.Frame();
    // The frame that enters Attack also plays its first clip frame, so index i holds clip frame i
    // + 1: the box, on from frame 2, first reads 1 at index 1.
    box_on.push_back(box->enabled());
    isa.push_back(fighter->isa);
    shown.push_back(effect->ActiveSelf());
  }
  // After frame n of the clip: on from 2 up to 6; the window until 4; shown from 1 up to 3; then Idle.
  EXPECT_EQ(box_on, (std::vector<int>{0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(isa, (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(effect->transform.position, Vec3(0, 0, 0));  // put back with the rest
  EXPECT_EQ(animator.state().name, "Idle");
}

TEST_F(AnimationTest, MistakesInASetNameTheFileAndThePlace) {
  struct Case {
    const char* lua;
    const char* message;
  };
  // Places count from 1, as Lua lists do. A set with one state may leave out start; the case with
  // two states may not.
  const Case cases[] = {
      {"states = { A = { frames = 4 } }, transitions = { { from = 'A', to = 'A', when = 'Jump' } }",
       "sets/bad.lua: transitions[1].when: no parameter \"Jump\"; declare it in parameters"},
      {"parameters = { Speed = 'float' }, states = { A = { frames = 4 } }, transitions = { { from = 'A', to "
       "= 'A', when = 'Speed == 1' } }",
       "sets/bad.lua: transitions[1].when: a float parameter is compared with > or <"},
      {"states = { A = { frames = 4, events = { [6] = 'Mark' } } }",
       "sets/bad.lua: states.A.events: frame 6 lies past the clip's end (4 frames)"},
      {"states = { A = { frames = 4 }, B = { frames = 2 } }",
       "sets/bad.lua: name the state the set starts in"},
      {"parameters = { N = 'number' }, states = { A = { frames = 1 } }",
       "sets/bad.lua: parameters.N: a parameter is \"bool\", \"int\", \"float\" or \"trigger\"; got "
       "\"number\""},
      {"states = { A = { frames = 4, tracks = { { class = 'Fighter', field = 'isa' } } } }",
       "sets/bad.lua: states.A.tracks[1]: a track needs keys by frame"},
      {"states = { A = { frames = 4, hooks = { 'Fighter' } } }",
       "sets/bad.lua: states.A.hooks[1]: \"Fighter\" is not a registered state hook"},
  };
  for (const Case& c : cases) {
    Write("sets/bad.lua", std::string("return { ") + c.lua + " }");
    std::string error;
    try {
      LoadAnimationSet(content, "bad", "sets/bad.lua");
    } catch (const ContentError& e) {
      error = e.what();
    }
    // rfind at position 0 tests for a prefix, so more text may follow. If nothing was thrown,
    // error is empty and this fails.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
  }
}

}  // namespace
}  // namespace engine
