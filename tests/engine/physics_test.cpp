/*
 * Drives a World frame by frame and checks which contact hooks run, in what order, and where
 * bodies end up. Box gives an object a collider and a Probe, the Probe writes its hooks into the
 * fixture's log through g_log, and Take hands that log over and empties it, so a test compares
 * just what happened since the log was last emptied. g_log is set only while a PhysicsTest lives,
 * and Probe uses it unchecked, so a Probe must not run its hooks outside one. WallTest adds a
 * walled stage, while the CollisionMatrix tests ask about layers without stepping a world.
 */
#include "engine/physics.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/content.h"
#include "engine/engine.h"

namespace engine {
namespace {

std::vector<std::string>* g_log = nullptr;  // the hook log of the running test

/// Logs its contacts as "label.Event:other object".
struct Probe : Component {
  std::string label;
  // Off by default, so that the logs hold only Prepare and contacts. The test on time scale 0
  // turns it on to see that exits come before Tick.
  bool log_ticks = false;
  int stays = 0;
  // Kept past the hook on purpose: once the collider is gone this must read as empty and not point
  // at freed memory.
  Ref<Collider> last_exit;

  static void Describe(Schema<Probe>& schema) { schema.Field("label", &Probe::label); }
  void Note(const std::string& what, Collider& other) const {
    // The other side is named by its object, not by its label. Box makes the two equal, so the two
    // halves of a contact read as Y.Enter:T and T.Enter:Y.
    g_log->push_back(label + "." + what + ":" + other.object().name);
  }
  void Prepare() override { g_log->push_back(label + ".Prepare"); }
  void Tick() override {
    if (log_ticks) g_log->push_back(label + ".Tick");
  }
  void ContactEnter(Collider& other) override { Note("Enter", other); }
  void ContactStay(Collider& other) override {
    ++stays;
    Note("Stay", other);
  }
  void ContactExit(Collider& other) override {
    last_exit = Ref<Collider>(&other);
    Note("Exit", other);
  }
};

/// An attack that hits each target once while it touches, and again after its collider was off.
struct Striker : Component {
  Ref<BoxCollider> box;
  RefSet<Object> touching, hit;
  int hits = 0;

  static void Describe(Schema<Striker>&) {}
  void ContactStay(Collider& other) override { touching.Add(Ref<Object>(&other.object())); }
  void ContactExit(Collider& other) override { touching.Remove(Ref<Object>(&other.object())); }
  // Contacts only fill and empty touching; hits are counted here, when hit.Add reports a target as
  // new. With the box off, hit is cleared on each Tick, so an exit that came late would leave the
  // target in touching and the next Tick would count it again.
  void Tick() override {
    for (auto& target : touching.Snapshot())
      if (hit.Add(target)) ++hits;
    if (!box->enabled()) hit.Clear();
  }
};

/// Destroys whatever collider it first touches, from inside the contact.
struct Breaker : Component {
  static void Describe(Schema<Breaker>&) {}
  // Destroys the collider alone; the object that owned it lives on.
  void ContactStay(Collider& other) override { world().Destroy(&other); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : content(registry), world(registry, content, {}) {
    g_log = &log;
    RegisterEngine(registry);
    // Registered by name because the template in the polygon test names Probe as a class. Striker
    // and Breaker are only ever added by type.
    registry.Register<Probe>("Probe");
  }
  ~PhysicsTest() override { g_log = nullptr; }

  /// An object with a box collider and a probe named like the object.
  Object* Box(const std::string& name, Vec2 position, Vec2 size, bool trigger, Object* parent = nullptr) {
    Object* object = world.CreateObject(name, parent);
    object->transform.position = {position.x, position.y, 0};
    auto* box = object->Add<BoxCollider>();
    box->size = size;
    box->trigger = trigger;
    object->Add<Probe>()->label = name;
    return object;
  }
  /// A fighter-like root: a body and a solid footprint box.
  Object* Root(const std::string& name, Vec2 position) {
    Object* root = Box(name, position, {0.6f, 0.2f}, false);
    root->Add<Rigidbody>();
    return root;
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame();
  }

  std::vector<std::string> log;
  Registry registry;
  Content content;
  World world;
};

using Log = std::vector<std::string>;

TEST_F(PhysicsTest, EnterThenStayEveryStepAndExitsComeBeforeStaysInCreationOrder) {
  Box("Y", {0.3f, 0}, {0.8f, 0.8f}, false);
  Box("T", {0, 0}, {0.8f, 0.8f}, true);
  Object* x = Box("X", {-2, 0}, {0.8f, 0.8f}, false);
  // With steps of 1/60 X stands at -1, 0, 1 and 2 after the four frames. Both boxes are 0.8 wide,
  // so X touches T only while their centres are less than 0.8 apart, which is at 0. X overlaps Y
  // as well, but both are solid and say nothing.
  x->Add<Rigidbody>()->velocity = {60, 0};  // one unit a step
  world.Frame();
  // Within a pair the older collider hears first: Y was made before T, so Y's line leads.
  EXPECT_EQ(Take(),
            (Log{"Y.Prepare", "T.Prepare", "X.Prepare", "Y.Enter:T", "T.Enter:Y", "Y.Stay:T", "T.Stay:Y"}));
  world.Frame();  // X reaches the trigger
  EXPECT_EQ(Take(), (Log{"Y.Stay:T", "T.Stay:Y", "T.Enter:X", "X.Enter:T", "T.Stay:X", "X.Stay:T"}));
  world.Frame();  // X has passed: its exit comes before the stay of the older pair
  EXPECT_EQ(Take(), (Log{"T.Exit:X", "X.Exit:T", "Y.Stay:T", "T.Stay:Y"}));
  world.Frame();
  EXPECT_EQ(Take(), (Log{"Y.Stay:T", "T.Stay:Y"}));
  EXPECT_NEAR(x->transform.position.x, 2.0f, 1e-5f);
}

TEST_F(PhysicsTest, ABlinkingColliderEndsItsContactSoAHitOnceAttackHitsAgain) {
  Box("Target", {0, 0}, {1, 1}, false);
  Object* attack = Box("Attack", {0.2f, 0}, {1, 1}, true);
  auto* striker = attack->Add<Striker>();
  // Must be set before the first frame, since Tick reads the box and an empty Ref throws when
  // used.
  striker->box = attack->Get<BoxCollider>();
  Frames(3);
  EXPECT_EQ(striker->hits, 1);
  // Off for several frames: the contact ended at once, so it does not hit while off.
  striker->box->SetEnabled(false);
  Frames(3);
  EXPECT_EQ(striker->hits, 1);
  EXPECT_TRUE(striker->touching.Empty());
  striker->box->SetEnabled(true);
  Frames(3);
  EXPECT_EQ(striker->hits, 2);

  // Off and on again between two steps still ends the contact, and the next step begins it anew.
  Take();
  striker->box->SetEnabled(false);
  // The collider is on again when the next step looks, so comparing overlaps alone would show no
  // change. The switch itself has to end the contact, which is why exit, enter and stay all fall
  // into one frame.
  striker->box->SetEnabled(true);
  world.Frame();
  EXPECT_EQ(Take(), (Log{"Target.Exit:Attack", "Attack.Exit:Target", "Target.Enter:Attack",
                         "Attack.Enter:Target", "Target.Stay:Attack", "Attack.Stay:Target"}));
}

TEST_F(PhysicsTest, AContactEndsBeforeTheNextTickAlsoAtTimeScaleZero) {
  struct Case {
    const char* name;
    std::function<void(Object& a, Object& b, World& world)> act;
    // What the frame after act logs. Time scale 0 means no step runs, so these exits do not come
    // from one.
    Log expected;
  };
  // A side hears its exit only while its object is active and alive. With just a collider off both
  // sides hear it; with B deactivated or destroyed only A does, and B does not tick either.
  const std::vector<Case> cases = {
      {"partner's collider disabled",
       [](Object&, Object& b, World&) { b.Get<BoxCollider>()->SetEnabled(false); },
       {"A.Exit:B", "B.Exit:A", "A.Tick", "B.Tick"}},
      {"own collider disabled",
       [](Object& a, Object&, World&) { a.Get<BoxCollider>()->SetEnabled(false); },
       {"A.Exit:B", "B.Exit:A", "A.Tick", "B.Tick"}},
      {"partner deactivated", [](Object&, Object& b, World&) { b.SetActive(false); }, {"A.Exit:B", "A.Tick"}},
      {"partner's parent deactivated",
       [](Object&, Object& b, World&) { b.parent()->SetActive(false); },
       {"A.Exit:B", "A.Tick"}},
      {"partner destroyed", [](Object&, Object& b, World& w) { w.Destroy(&b); }, {"A.Exit:B", "A.Tick"}},
      {"partner's collider destroyed",
       [](Object&, Object& b, World& w) { w.Destroy(b.Get<BoxCollider>()); },
       {"A.Tick", "B.Tick"}},
      {"partner's collider blinked",
       [](Object&, Object& b, World&) {
         b.Get<BoxCollider>()->SetEnabled(false);
         b.Get<BoxCollider>()->SetEnabled(true);
       },
       {"A.Exit:B", "B.Exit:A", "A.Tick", "B.Tick"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a world of its own, hiding the fixture's registry and content. The probes
    // still write to the fixture's log, because g_log points there.
    Registry registry;
    Content content(registry);
    World w(registry, content, {});
    Object* a = w.CreateObject("A");
    a->Add<BoxCollider>()->trigger = true;
    auto* probe_a = a->Add<Probe>();
    probe_a->label = "A";
    // An empty parent, there so that one case can switch B off from above without touching B
    // itself.
    Object* holder = w.CreateObject("Holder");
    Object* b = w.CreateObject("B", holder);
    b->Add<BoxCollider>();
    auto* probe_b = b->Add<Probe>();
    probe_b->label = "B";
    w.Frame();
    ASSERT_EQ(probe_a->stays, 1);
    w.time().SetScale(0);
    // Turned on only after the first frame; that frame's other entries are thrown away by the
    // clear below.
    probe_a->log_ticks = probe_b->log_ticks = true;
    log.clear();
    c.act(*a, *b, w);
    // The name is a const char*, so it is made a string first to compare the text and not the
    // addresses.
    if (std::string(c.name) == "partner's collider destroyed") {
      // A collider destroyed alone goes at once: its partner hears about it inside that call.
      EXPECT_EQ(Take(), (Log{"A.Exit:B", "B.Exit:A"}));
    }
    w.Frame();
    EXPECT_EQ(Take(), c.expected);
    // A second frame still without a step: the blinked collider is on and overlapping again, yet
    // no new contact may begin, so stays remains 1.
    w.Frame();
    EXPECT_EQ(probe_a->stays, 1);
  }
}

TEST_F(PhysicsTest, ADestroyedColliderLeavesItsPartnerAnExitAndNoDanglingReference) {
  Object* watcher = Box("Watcher", {0, 0}, {1, 1}, true);
  Box("Victim", {0.2f, 0}, {1, 1}, false);
  world.Frame();
  // Destroys the whole object, so Victim hears nothing itself and Watcher's exit arrives in the
  // next frame.
  world.Destroy(world.FindByName("Victim"));
  Take();
  world.Frame();
  EXPECT_EQ(Take(), (Log{"Watcher.Exit:Victim"}));
  auto* probe = watcher->Get<Probe>();
  EXPECT_FALSE(probe->last_exit);
  // Using the emptied Ref must throw, not read a dead collider.
  EXPECT_THROW((void)probe->last_exit->trigger, EmptyReference);

  // Destroyed from inside a contact: the components after the one that did it never see the dead collider.
  Object* breaker = world.CreateObject("Breaker");
  breaker->Add<BoxCollider>()->trigger = true;
  // The order matters: Breaker is added before Probe, so it hears the stay first and Glass's
  // collider is already gone when Probe's turn comes. Probe then gets the exit but no stay.
  breaker->Add<Breaker>();
  breaker->Add<Probe>()->label = "Breaker";
  Object* glass = Box("Glass", {0.1f, 0}, {0.5f, 0.5f}, false);
  glass->transform.position = {5, 0, 0};
  // Both are moved to x 5 before a frame runs, away from the Watcher at the origin, whose contacts
  // would otherwise mix in.
  breaker->transform.position = {5, 0, 0};
  world.Frame();
  const Log seen = Take();
  EXPECT_NE(std::find(seen.begin(), seen.end(), "Breaker.Exit:Glass"), seen.end());
  EXPECT_EQ(std::find(seen.begin(), seen.end(), "Breaker.Stay:Glass"), seen.end());
  EXPECT_EQ(glass->Get<BoxCollider>(), nullptr);
  EXPECT_EQ(world.error_count(), 0);
}

TEST_F(PhysicsTest, ShapesFollowFacingAndScaleAndAScaleOfZeroTouchesNothing) {
  struct Case {
    float facing;
    Vec3 scale;
    Vec2 probe;
    bool touches;
  };
  // The hand is a box of 0.5 set 1 to the front, the probe a box of 0.2. At scale 2 the hand's
  // centre is at x 2 and it reaches up to y 0.5, so a probe at y 0.4 touches; with only the offset
  // scaled it would end at 0.25, below the probe's lower edge of 0.3. A turn of 180 moves the
  // centre to -1 or -2. With a height of zero even a probe at the very centre touches nothing.
  const std::vector<Case> cases = {
      {0, {1, 1, 1}, {1, 0}, true},    {180, {1, 1, 1}, {1, 0}, false}, {180, {1, 1, 1}, {-1, 0}, true},
      {0, {2, 2, 1}, {2, 0.4f}, true}, {0, {2, 2, 1}, {1, 0}, false},   {180, {2, 2, 1}, {-2, 0}, true},
      {0, {0, 0, 1}, {0, 0}, false},   {0, {1, 0, 1}, {1, 0}, false},   {180, {0.5f, 1, 1}, {-0.5f, 0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << c.facing << " scale " << c.scale.x << "," << c.scale.y
                                    << " probe " << c.probe.x);
    Object* root = world.CreateObject("Root");
    root->transform.rotation = {0, c.facing, 0};
    root->transform.scale = c.scale;
    Object* hand = Box("Hand", {0, 0}, {0.5f, 0.5f}, true, root);
    hand->Get<BoxCollider>()->offset = {1, 0};
    Object* probe = Box("Probe", c.probe, {0.2f, 0.2f}, false);
    world.Frame();
    EXPECT_EQ(probe->Get<Probe>()->stays, c.touches ? 1 : 0);
    // Clears the case away, so that its hand cannot touch the next case's probe.
    world.Destroy(root);
    world.Destroy(probe);
    world.Frame();
  }
}

TEST_F(PhysicsTest, PolygonsAndCapsulesTouchOnlyWhereTheyAre) {
  // An L with its inner corner at 0.5, 0.5. The point 1.5, 1.5 lies in its 2 by 2 bounding box but
  // outside the polygon, so a test by bounds alone would fail.
  const Data ell = Data::array({Data::array({0, 0}), Data::array({2, 0}), Data::array({2, 0.5f}),
                                Data::array({0.5f, 0.5f}), Data::array({0.5f, 2}), Data::array({0, 2})});
  Data ring = Data::array();  // twelve points round a circle of radius 1: more than one convex piece
  // The angle is a sixth of pi, 30 degrees, so twelve points close the circle. The probe at 0.85,
  // 0.85 comes no nearer to the middle than 1.13 and stays outside.
  for (int i = 0; i < 12; ++i)
    ring.push_back(Data::array(
        {std::cos(static_cast<float>(i) * 0.5235988f), std::sin(static_cast<float>(i) * 0.5235988f)}));
  struct Case {
    const char* what;
    Data collider;
    float facing;
    Vec2 probe;
    bool touches;
  };
  // The capsule corners work alike: for the size 1 by 3 the cap has radius 0.5 round 0, 1, and the
  // probe's nearest corner at 0.45, 1.45 is 0.64 away. A plain box of that size would touch.
  const std::vector<Case> cases = {
      {"in the L's foot", {{"class", "PolygonCollider"}, {"points", ell}}, 0, {1.5f, 0.25f}, true},
      {"in the L's empty corner", {{"class", "PolygonCollider"}, {"points", ell}}, 0, {1.5f, 1.5f}, false},
      {"in the L's upright", {{"class", "PolygonCollider"}, {"points", ell}}, 0, {0.25f, 1.5f}, true},
      {"mirrored L's foot", {{"class", "PolygonCollider"}, {"points", ell}}, 180, {-1.5f, 0.25f}, true},
      {"where the L was before mirroring",
       {{"class", "PolygonCollider"}, {"points", ell}},
       180,
       {1.5f, 0.25f},
       false},
      {"ring's middle", {{"class", "PolygonCollider"}, {"points", ring}}, 0, {0, 0}, true},
      {"ring's edge", {{"class", "PolygonCollider"}, {"points", ring}}, 0, {-0.9f, 0}, true},
      {"outside the ring", {{"class", "PolygonCollider"}, {"points", ring}}, 0, {0.85f, 0.85f}, false},
      {"standing capsule's side", {{"class", "CapsuleCollider"}, {"size", {1, 3}}}, 0, {0.5f, 0}, true},
      {"standing capsule's rounded corner",
       {{"class", "CapsuleCollider"}, {"size", {1, 3}}},
       0,
       {0.5f, 1.5f},
       false},
      {"lying capsule's side",
       {{"class", "CapsuleCollider"}, {"size", {3, 1}}, {"horizontal", true}},
       0,
       {0, 0.5f},
       true},
      {"lying capsule's rounded corner",
       {{"class", "CapsuleCollider"}, {"size", {3, 1}}, {"horizontal", true}},
       0,
       {1.5f, 0.5f},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Data shape = c.collider;
    // The probe is solid, and two solids never report, so the shape has to be the trigger.
    shape["trigger"] = true;
    // Every case uses the same template name and relies on the new one taking the place of the
    // last.
    content.AddTemplate(
        "Shape", "shape.lua",
        Data{{"name", "Shape"},
             {"rotation", Data::array({0, c.facing, 0})},
             {"components", Data::array({shape, Data{{"class", "Probe"}, {"label", "Shape"}}})}});
    Object* spawned = world.Spawn(content.GetTemplate("Shape"));
    Object* probe = Box("Probe", c.probe, {0.1f, 0.1f}, false);
    world.Frame();
    EXPECT_EQ(probe->Get<Probe>()->stays, c.touches ? 1 : 0);
    world.Destroy(spawned);
    world.Destroy(probe);
    world.Frame();
  }
}

TEST_F(PhysicsTest, OnlyLayersThatMeetReportAndTwoSolidsNeverDo) {
  world.physics().SetMatrix(CollisionMatrix::FromData(
      Data{{"meet", {{"Hit", Data::array({"Body"})}, {"Body", Data::array()}}}}, "physics.lua"));
  Object* hit = Box("Hit", {0, 0}, {1, 1}, true);
  hit->layer = "Hit";
  Box("Body", {0.1f, 0}, {1, 1}, false)->layer = "Body";
  Box("Other", {0.1f, 0}, {1, 1}, false)->layer = "Hit";      // Hit does not meet itself
  Box("Stranger", {0.1f, 0}, {1, 1}, true)->layer = "Ghost";  // unnamed: meets nothing
  Box("Solid", {0.1f, 0}, {1, 1}, false)->layer = "Hit";      // solid with solid Body: nothing
  world.Frame();
  // Hit hears only Body: Other and Solid share its layer, and Stranger's layer is not in the
  // matrix.
  EXPECT_EQ(hit->Get<Probe>()->stays, 1);
  EXPECT_EQ(world.FindByName("Body")->Get<Probe>()->stays, 1);
  EXPECT_EQ(world.FindByName("Stranger")->Get<Probe>()->stays, 0);
  EXPECT_EQ(world.FindByName("Solid")->Get<Probe>()->stays, 0);
  // Layers may change between steps.
  world.FindByName("Stranger")->layer = "Body";
  world.Frame();
  // Stranger is a trigger, so solid partners count too. Body is missing from the three because its
  // layer does not meet itself.
  EXPECT_EQ(world.FindByName("Stranger")->Get<Probe>()->stays, 3);  // Hit, Other and Solid
}

TEST(CollisionMatrix, TheGamesLayersMeetAsTheRulesNeedAndMistakesNameTheirPlace) {
  Registry registry;
  Content content(registry);
  // Reads the game's real content, so a change to the layers there can fail this test.
  content.SetFolders(LANTERN_CONTENT_DIR, LANTERN_CONTENT_DIR);
  World world(registry, content, {});
  world.physics().LoadMatrix(content);
  const CollisionMatrix& m = world.physics().matrix();
  for (const char* fighter : {"Player", "Player1"}) {
    EXPECT_TRUE(m.Meet("Default", fighter)) << fighter;
    EXPECT_TRUE(m.Meet("Wall", fighter)) << fighter;
    EXPECT_FALSE(m.Meet(fighter, fighter)) << fighter;
  }
  EXPECT_FALSE(m.Meet("Player", "Player1"));
  EXPECT_TRUE(m.Meet("Lx", "Player1"));
  EXPECT_FALSE(m.Meet("Lx", "Player"));
  EXPECT_TRUE(m.Meet("Rx", "Player"));
  EXPECT_FALSE(m.Meet("Rx", "Player1"));
  EXPECT_TRUE(m.Meet("Default", "Default"));
  EXPECT_TRUE(m.IsWallLayer("Wall"));

  // Returns the message of the ContentError. If nothing is thrown, no message comes back and the
  // comparison fails.
  auto error = [](const Data& data) {
    try {
      CollisionMatrix::FromData(data, "physics.lua");
    } catch (const ContentError& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_EQ(error(Data{{"meet", {{"Player", "Wall"}}}}),
            "physics.lua: meet.Player: expected a list of layer names, got a string");
  // List places in messages count from one: the 3 is the second entry, so it is walls[2].
  EXPECT_EQ(error(Data{{"walls", Data::array({"Wall", 3})}}),
            "physics.lua: walls[2]: expected a layer name, got an integer");
  EXPECT_EQ(error(Data{{"meat", Data::array()}}), "physics.lua: unknown key \"meat\"");
}

TEST(CollisionMatrix, AWorldTakesTheMatrixItsContentLoaded) {
  Registry registry;
  Content content(registry);
  // Must be added before the World is built, since the world takes the matrix while it is
  // constructed and LoadMatrix is not called here.
  content.AddAsset("layers",
                   std::make_unique<CollisionMatrix>(CollisionMatrix::FromData(
                       Data{{"meet", {{"Hit", Data::array({"Body"})}}}, {"walls", Data::array({"Stone"})}},
                       "physics.lua")));
  World world(registry, content, {});
  const CollisionMatrix& m = world.physics().matrix();
  // Only Hit lists Body, yet the question is asked the other way round: one entry holds for both
  // directions.
  EXPECT_TRUE(m.Meet("Body", "Hit"));
  EXPECT_FALSE(m.Meet("Body", "Body"));
  EXPECT_FALSE(m.Meet("Default", "Hit"));  // a layer the matrix does not name meets nothing
  EXPECT_TRUE(m.IsWallLayer("Stone"));
  EXPECT_FALSE(m.IsWallLayer("Wall"));
}

class WallTest : public PhysicsTest {
 protected:
  WallTest() {
    // The stage: roots stay within x -6.7..7.2 and y -1.7..1.15 with a footprint of 0.6 by 0.2.
    Wall("Lw", {-7.5f, -0.27f}, {1, 10});
    // The limits are the wall's inner face less half the footprint. Here 8.0 - 0.5 - 0.3 gives
    // 7.2, and on the left -7.5 + 0.5 + 0.3 gives -6.7. In y, half the footprint is 0.1: 1.75 -
    // 0.5 - 0.1 gives 1.15.
    Wall("Rw", {8.0f, -0.27f}, {1, 10});
    Wall("Back", {0.3f, 1.75f}, {20, 1});
    Wall("Front", {0.3f, -2.3f}, {20, 1});
    root = Root("Root", {0, 0});
    root->Get<BoxCollider>()->SetEnabled(false);  // invincible: the box is off
    body = root->Get<Rigidbody>();
  }
  void Wall(const std::string& tag, Vec2 centre, Vec2 size) {
    Object* wall = Box(tag, centre, size, false);
    wall->tag = tag;
    wall->layer = "Wall";
  }
  Object* root = nullptr;
  Rigidbody* body = nullptr;
};

TEST_F(WallTest, WallsStopABodyWhoseBoxIsOffAndTheSideWallsGiveContacts) {
  // The root's own box is off, so the contact with Lw must come from this child. Its half width of
  // 0.4 reaches to -7.1 when the root is stopped at -6.7, just past the wall's face at -7.0.
  Object* rider = Box("Rider", {0, 0}, {0.8f, 0.2f}, true, root);
  body->SetPosition({-6.5f, 0});
  // One unit a step would end at -7.5. The wall holds the body at -6.7 and sets this part of the
  // velocity to zero, so it is set again below before the second push.
  body->velocity = {-60, 0};
  world.Frame();
  EXPECT_NEAR(body->position().x, -6.7f, 1e-5f);
  EXPECT_EQ(body->velocity.x, 0.0f);
  Take();
  body->velocity = {-60, 0};
  world.Frame();
  EXPECT_NEAR(body->position().x, -6.7f, 1e-5f);
  const Log seen = Take();
  EXPECT_NE(std::find(seen.begin(), seen.end(), "Rider.Stay:Lw"), seen.end());
  EXPECT_EQ(rider->Get<Probe>()->stays, 2);
  // Moving away is never held back.
  body->velocity = {60, 0};
  world.Frame();
  EXPECT_NEAR(body->position().x, -5.7f, 1e-5f);
  EXPECT_EQ(body->velocity.x, 60.0f);
}

TEST_F(WallTest, WallsBringBackATeleportedRootAndLeaveParkedOnesAlone) {
  struct Case {
    Vec2 put;
    Vec2 expected;
  };
  // A root put a little outside comes back to the nearest limit, on both axes if need be, as -8, 2
  // shows. One put far away on either axis counts as parked and keeps both coordinates: 25 still
  // comes back, -50 does not.
  const std::vector<Case> cases = {
      {{-20, 0}, {-6.7f, 0}},
      {{25, 0.5f}, {7.2f, 0.5f}},
      {{0, -10}, {0, -1.7f}},
      {{0, 21}, {0, 1.15f}},
      {{-8, 2}, {-6.7f, 1.15f}},
      {{100000, 0}, {100000, 0}},
      {{-1100, 0}, {-1100, 0}},
      {{-50, 0}, {-50, 0}},
      {{0, 100}, {0, 100}},
      {{100000, 100000}, {100000, 100000}},
      {{100000, 0.5f}, {100000, 0.5f}},
      {{3, 0.9f}, {3, 0.9f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "put at " << c.put.x << ", " << c.put.y);
    // The velocity is zero throughout, so any change of place is the walls' doing.
    body->SetPosition(c.put);
    world.Frame();
    EXPECT_NEAR(body->position().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(body->position().y, c.expected.y, 1e-4f);
  }
}

TEST_F(PhysicsTest, AMoveQueuedAtTimeScaleZeroWaitsForTheNextStep) {
  Object* root = Root("Root", {0, 0});
  auto* body = root->Get<Rigidbody>();
  // A tenth of a unit a step. If the queued move were added to it, the body would be at 2.1 after
  // the first step and not exactly at 2; the 2.1 belongs to the step after.
  body->velocity = {6, 0};
  world.time().SetScale(0);
  body->MovePosition({2, 1});
  Frames(3);
  EXPECT_EQ(body->position(), Vec2(0, 0));
  EXPECT_TRUE(body->move_queued());
  world.time().SetScale(1);
  world.Frame();
  EXPECT_EQ(body->position(), Vec2(2, 1));  // the move replaces that step's velocity
  EXPECT_FALSE(body->move_queued());
  world.Frame();
  EXPECT_FLOAT_EQ(body->position().x, 2.1f);
}

TEST_F(PhysicsTest, AComponentSwitchedOnAfterThePreparePhaseIsPreparedBeforeItsFirstContact) {
  Box("Target", {0, 0}, {1, 1}, false);
  Object* late = Box("Late", {0.1f, 0}, {1, 1}, true);
  // Switched off before the first frame, so Late misses the prepare phase and also the enter of
  // its contact.
  late->Get<Probe>()->SetEnabled(false);
  world.Frame();
  Take();
  late->Get<Probe>()->SetEnabled(true);
  world.Frame();
  // Prepare comes right before the component's first hook, here after Target has already heard its
  // stay. No enter is made up for: the contact is old, so Late starts with a stay.
  EXPECT_EQ(Take(), (Log{"Target.Stay:Late", "Late.Prepare", "Late.Stay:Target"}));
}

}  // namespace
}  // namespace engine
