/*
 * Checks how a world creates, runs and removes objects, with hook order recorded as text. The
 * fixture registers the test components, and a test then builds its objects from scene data, from
 * a template or by hand. Calling Frame drives the hooks, and Recorder appends lines such as
 * "a.Tick" to the fixture's vector through g_calls. The tests compare that log, the references and
 * the poses with what the lifecycle should give. Loading a scene already runs Init, so tests that
 * care about later hooks clear the log first.
 */
#include "engine/world.h"

#include <gtest/gtest.h>

#include "engine/content.h"

namespace engine {
namespace {

// Note dereferences this without a check, so it must point at a live vector whenever a Recorder
// hook runs.
std::vector<std::string>* g_calls = nullptr;  // the hook log of the running test

struct Recorder : Component {
  std::string label;
  Ref<Object> other;   // a reference that cloning must remap
  Ref<Recorder> peer;  // a component reference likewise
  int ticks = 0;

  static void Describe(Schema<Recorder>& schema) {
    // These names are the keys that scene and template data may set. ticks is not listed, so it
    // starts from its default and only Tick changes it.
    schema.Field("label", &Recorder::label).Field("other", &Recorder::other).Field("peer", &Recorder::peer);
  }
  void Note(const std::string& hook) const { g_calls->push_back(label + "." + hook); }
  void Init() override { Note("Init"); }
  void Prepare() override { Note("Prepare"); }
  void Tick() override {
    ++ticks;
    Note("Tick");
  }
  void LateTick() override { Note("LateTick"); }
  void Teardown() override { Note("Teardown"); }
};

/// Spawns a template from its Teardown, as a dying effect may while its scene unloads.
struct Spawner : Component {
  const Template* what = nullptr;
  static void Describe(Schema<Spawner>&) {}
  void Teardown() override {
    // The pointer stays null until a test sets it, and a null one makes Teardown do nothing.
    if (what) world().Spawn(*what);
  }
};

struct Thrower : Component {
  static void Describe(Schema<Thrower>&) {}
  void Tick() override {
    // A default-built reference is empty, and reading through it inside Tick raises the error the
    // world has to catch.
    Ref<Object> nothing;
    (void)nothing->name;
  }
};

class WorldTest : public ::testing::Test {
 protected:
  WorldTest() : content(registry), world(registry, content, {}) {
    g_calls = &calls;
    registry.Register<Recorder>("Recorder");
    registry.Register<Thrower>("Thrower");
    registry.Register<Spawner>("Spawner");
  }
  ~WorldTest() override { g_calls = nullptr; }

  static Data Node(const std::string& name, const std::string& label, Data extra = Data::object()) {
    Data component = {{"class", "Recorder"}, {"label", label}};
    // Extras are written last, so they add keys or replace "class" and "label".
    for (auto it = extra.begin(); it != extra.end(); ++it) component[it.key()] = it.value();
    return Data{{"name", name}, {"components", Data::array({component})}};
  }

  std::vector<std::string> calls;
  // Members are built in declaration order: content needs the registry, and world needs both.
  Registry registry;
  Content content;
  World world;
};

TEST_F(WorldTest, SceneRunsAllInitsThenAllPreparesInAuthoredOrderBeforeTheFirstTick) {
  Data a = Node("A", "a");
  a["children"] = Data::array({Node("A1", "a1")});
  content.AddScene("S", "scenes/s.lua", Data::array({a, Node("B", "b")}));
  world.LoadScene("S");
  // The order is depth first, parent before child: a, its child a1, then the sibling b. No Prepare
  // appears until the first Frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Init", "a1.Init", "b.Init"}));
  calls.clear();
  world.Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Prepare", "a1.Prepare", "b.Prepare", "a.Tick", "a1.Tick",
                                             "b.Tick", "a.LateTick", "a1.LateTick", "b.LateTick"}));
}

TEST_F(WorldTest, SpawnedCopiesPointIntoThemselvesAndAreNamedAsClones) {
  // Both fields name "Hand", yet other resolves to the child object and peer to the Recorder on
  // it.
  Data root = Node("Root", "root", {{"other", "Hand"}, {"peer", "Hand"}});
  root["children"] = Data::array({Node("Hand", "hand")});
  content.AddTemplate("Fist", "t.lua", root);
  const Template& fist = content.GetTemplate("Fist");
  Object* first = world.Spawn(fist);
  Object* second = world.Spawn(fist, {1, 2, 0}, {0, 180, 0});
  EXPECT_EQ(first->name, "Fist(Clone)");
  EXPECT_EQ(first->Child(0)->name, "Hand");
  auto* r1 = first->Get<Recorder>();
  auto* r2 = second->Get<Recorder>();
  // Each copy is compared with its own child, so a reference left on the prototype or on the other
  // copy fails.
  EXPECT_EQ(r1->other.TryGet(), first->Child(0));
  EXPECT_EQ(r2->other.TryGet(), second->Child(0));
  EXPECT_EQ(r2->peer.TryGet(), second->Child(0)->Get<Recorder>());
  EXPECT_EQ(second->WorldRotation().y, 180.0f);
  // The prototype itself never woke.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "root.Init"), 2);
}

TEST_F(WorldTest, DestructionWaitsForTheEndOfTheFrameThenEveryReferenceReadsEmpty) {
  Object* a = world.CreateObject("A");
  auto* recorder = a->Add<Recorder>();
  recorder->label = "a";
  Ref<Object> object_ref(a);
  Ref<Recorder> component_ref(recorder);
  RefSet<Recorder> set;
  set.Add(component_ref);
  world.Destroy(a);
  world.Destroy(a);  // asking twice is harmless
  // Destroy only marks the object; the reference stays valid until Frame finishes.
  EXPECT_TRUE(object_ref);
  world.Frame();
  EXPECT_FALSE(object_ref);
  EXPECT_FALSE(component_ref);
  EXPECT_TRUE(set.Empty());
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.Teardown"), 1);
  // Destroyed objects get no hooks in the frame they go: a Tick would follow Destroy otherwise.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.Tick"), 0);
}

TEST_F(WorldTest, AnEmptyReferenceIsCaughtAtItsHookLoggedOnceAndTheGameGoesOn) {
  Object* a = world.CreateObject("A");
  a->Add<Thrower>();
  auto* recorder = a->Add<Recorder>();
  recorder->label = "a";
  world.Frame();
  world.Frame();
  // Two frames throw twice, so the counter reads 2 while the repeated message is stored once.
  EXPECT_EQ(world.error_count(), 2);
  EXPECT_EQ(world.errors().size(), 1u);
  EXPECT_NE(world.errors()[0].find("Thrower.Tick"), std::string::npos);
  EXPECT_EQ(recorder->ticks, 2);
}

TEST_F(WorldTest, InactiveObjectsGetNoHooksUntilActivated) {
  Object* a = world.CreateObject("A");
  // Deactivating comes before Add, so that no hook can run while the label is still empty.
  a->SetActive(false);
  auto* recorder = a->Add<Recorder>();
  recorder->label = "a";
  world.Frame();
  EXPECT_TRUE(calls.empty());
  a->SetActive(true);
  world.Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Init", "a.Prepare", "a.Tick", "a.LateTick"}));
}

TEST_F(WorldTest, TeardownMaySpawnWhileASceneUnloadsAndWhatItSpawnsGoesToo) {
  content.AddTemplate("Puff", "puff.lua", Node("Puff", "puff"));
  content.AddScene(
      "S", "s.lua",
      Data::array({Data{{"name", "Dying"}, {"components", Data::array({Data{{"class", "Spawner"}}})}}}));
  content.AddScene("T", "t.lua", Data::array({Node("Next", "next")}));
  world.LoadScene("S");
  // The template is not a schema field, so it is set on the live component, before the next load
  // tears it down.
  world.FindByName("Dying")->Get<Spawner>()->what = content.FindTemplate("Puff");
  world.Frame();
  world.LoadScene("T");
  EXPECT_EQ(world.FindByName("Puff(Clone)"), nullptr);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "puff.Teardown"), 1);
  EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(WorldTest, ChildIndicesAreStableASpawnAppendsAndReparentingMayDropTheWorldPose) {
  content.AddTemplate("Puff", "puff.lua", Node("Puff", "puff"));
  Object* root = world.CreateObject("Root");
  Object* a = world.CreateObject("A", root);
  Object* b = world.CreateObject("B", root);
  Object* spawned = world.Spawn(*content.FindTemplate("Puff"), root);
  EXPECT_EQ(root->Child(0), a);
  EXPECT_EQ(root->Child(1), b);
  EXPECT_EQ(root->Child(2), spawned);
  root->transform.position = {2, 0, 0};
  b->transform.position = {1, 0, 0};
  // The world x was 2 + 1 = 3; keeping the local pose makes it 1. The gap closes too, so spawned
  // moves from index 2 to 1.
  b->SetParent(nullptr, false);  // keeps its local pose: it moves in the world
  EXPECT_EQ(b->WorldPosition().x, 1.0f);
  EXPECT_EQ(root->Child(1), spawned);
}

TEST_F(WorldTest, FacingMirrorsChildrenAndReadsBackExactly) {
  Object* root = world.CreateObject("Root");
  Object* child = world.CreateObject("Child", root);
  root->transform.position = {0.3f, -0.27f, 0};
  child->transform.position = {1.0f, 0.5f, 0};
  root->transform.rotation = {0, 180, 0};
  EXPECT_EQ(child->WorldRotation().y, 180.0f);
  // Half a turn about y flips the child's local x: 0.3 - 1.0 = -0.7.
  EXPECT_FLOAT_EQ(child->WorldPosition().x, 0.3f - 1.0f);
  // A child placed at its parent's position reads back exactly that position.
  child->SetWorldPosition(root->WorldPosition());
  // The comparison is exact, so rounding left over from the rotation would fail it.
  EXPECT_EQ(child->WorldPosition().x, 0.3f);
  EXPECT_EQ(child->WorldPosition().y, -0.27f);
  child->SetParent(nullptr, true);
  EXPECT_EQ(child->WorldRotation().y, 180.0f);
  EXPECT_EQ(child->WorldPosition().x, 0.3f);
}

}  // namespace
}  // namespace engine
