// Times one physics step of a busy battle: two fighters, four walls and attack objects with lane children,
// about 40 colliders in all. Not a test: run build/tests/lantern_physics_bench by hand.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/content.h"
#include "engine/physics.h"

namespace {

using namespace engine;

/// Counts contacts so that the hooks cost something, as the rules' would.
struct Counter : Component {
  // Rises with each stay and falls with each exit, so after many steps it is no count of current
  // contacts; main sets it to zero before the step it reads.
  int stays = 0;
  static void Describe(Schema<Counter>&) {}
  void ContactStay(Collider&) override { ++stays; }
  void ContactExit(Collider&) override { --stays; }
};

// The position goes into the object's own transform, so for a child it is relative to the parent.
Object* Box(World& world, const char* name, Vec2 position, Vec2 size, bool trigger, const char* layer,
            Object* parent = nullptr) {
  Object* object = world.CreateObject(name, parent);
  object->transform.position = {position.x, position.y, 0};
  object->layer = layer;
  auto* box = object->Add<BoxCollider>();
  box->size = size;
  box->trigger = trigger;
  object->Add<Counter>();
  return object;
}

// Adds five colliders: a box on each of four nested objects and a polygon on Body. Only the root
// has a Rigidbody, and the rest hang below it and move with it. The right one is turned by 180
// about y, which mirrors its children, so that both hitboxes reach towards the opponent.
Object* Fighter(World& world, float x, bool right) {
  const char* layer = right ? "Player1" : "Player";
  Object* root = Box(world, "Root", {x, -0.27f}, {0.6f, 0.2f}, false, layer);
  root->tag = "Player";
  root->Add<Rigidbody>()->velocity = {right ? -3.0f : 3.0f, 0.5f};
  if (right) root->transform.rotation = {0, 180, 0};
  Object* body = Box(world, "Body", {0, 0}, {0.8f, 1.9f}, false, layer, root);
  body->tag = "Player1";
  body->transform.position = {0, 1.0f, 0};
  body->Add<PolygonCollider>()->points = {
      {-0.4f, -0.9f}, {0.4f, -0.9f}, {0.5f, 0.2f}, {0, 0.95f}, {-0.5f, 0.2f}};
  Object* hitbox = Box(world, "Hitbox", {0.6f, 0}, {0.9f, 0.5f}, true, "Default", body);
  Box(world, "Lane", {0, -1.0f}, {1.2f, 0.3f}, true, "Default", hitbox);
  return root;
}

}  // namespace

int main() {
  Registry registry;
  Content content(registry);
  World world(registry, content, {});
  // The layers are set here in code, so the run needs no content folder. This comes before the
  // first object is made.
  world.physics().SetMatrix(
      CollisionMatrix::FromData(Data{{"meet",
                                      {{"Default", Data::array({"Default", "Player", "Player1", "Wall"})},
                                       {"Player", Data::array({"Rx", "Wall"})},
                                       {"Player1", Data::array({"Lx", "Wall"})}}},
                                     {"walls", Data::array({"Wall"})}},
                                "bench"));
  for (auto [x, y, w, h] : {std::array<float, 4>{-7.3f, -0.27f, 1, 10},
                            {7.8f, -0.27f, 1, 10},
                            {0.3f, 1.45f, 20, 1},
                            {0.3f, -2.0f, 20, 1}})
    Box(world, "Wall", {x, y}, {w, h}, false, "Wall")->tag = x < -7 ? "Lw" : "Rw";
  Fighter(world, -1.0f, false);
  Fighter(world, 1.0f, true);
  // Attack objects in flight, each with its lane child, some moving.
  for (int i = 0; i < 11; ++i) {
    // The attacks stand one unit apart from x -5 to 5, at three heights in turn: -0.27, -0.17 and
    // -0.07.
    const float x = -5.0f + static_cast<float>(i);
    Object* attack =
        Box(world, "Attack", {x, -0.27f + 0.1f * static_cast<float>(i % 3)}, {1.0f, 0.8f}, true, "Default");
    Box(world, "Lane", {0, -0.2f}, {1.0f, 0.3f}, true, "Default", attack);
    // Even i gives six moving attacks: 0, 4 and 8 fly right, 2, 6 and 10 fly left. The other five
    // stand still.
    if (i % 2 == 0) attack->Add<Rigidbody>()->velocity = {i % 4 == 0 ? 4.0f : -4.0f, 0};
  }
  // Walks each tree with a stack of its own and uses GetAll, because Body has two colliders. The
  // sum is 4 for the walls, 10 for the fighters and 22 for the attacks, so 36.
  std::size_t colliders = 0;
  for (Object* root : world.Roots()) {
    std::vector<Object*> stack{root};
    while (!stack.empty()) {
      Object* o = stack.back();
      stack.pop_back();
      colliders += o->GetAll<Collider>().size();
      for (auto& child : o->children()) stack.push_back(child.get());
    }
  }
  // One whole frame runs before the clock starts, so that first-time work such as preparing
  // components stays out of the samples.
  world.Frame();

  constexpr int kSteps = 20000;
  std::vector<double> micros;
  // Room for all samples is taken up front, so the vector never has to grow between steps.
  micros.reserve(kSteps);
  std::vector<Rigidbody*> bodies;
  for (Object* root : world.Roots())
    if (auto* body = root->Get<Rigidbody>()) bodies.push_back(body);
  for (int i = 0; i < kSteps; ++i) {
    // This also holds at i 0, so the fighters first move apart and turn at step 90. It stands
    // before the clock starts and is not measured.
    if (i % 90 == 0)  // back and forth, so that the battle stays busy
      for (Rigidbody* body : bodies) body->velocity = -body->velocity;
    const auto start = std::chrono::steady_clock::now();
    world.physics().Step();
    world.physics().Flush();
    const auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  // The percentiles below are read by index from the sorted samples: 10000 for the median and
  // 19800 for p99.
  std::sort(micros.begin(), micros.end());
  // Contact sides heard in one step.
  std::vector<Counter*> counters;
  for (Object* root : world.Roots()) {
    std::vector<Object*> stack{root};
    while (!stack.empty()) {
      Object* o = stack.back();
      stack.pop_back();
      if (auto* c = o->Get<Counter>()) counters.push_back(c);
      for (auto& child : o->children()) stack.push_back(child.get());
    }
  }
  // The counters hold the sum of thousands of steps by now. From zero, one more step leaves just
  // the stays of that step.
  for (Counter* c : counters) c->stays = 0;
  world.physics().Step();
  int heard = 0;
  for (Counter* c : counters) heard += c->stays;
  // Both sides of a contact have a Counter and hear it, hence the half.
  std::printf("{\"colliders\": %zu, \"contacts\": %d, \"step_median_us\": %.2f, \"step_p99_us\": %.2f}\n",
              colliders, heard / 2, micros[micros.size() / 2], micros[micros.size() * 99 / 100]);
  return 0;
}
