/*
 * Measures the logic, drawing and round loads of a computer-against-computer battle on an
 * offscreen renderer, and prints a summary line and a line of JSON. RunBench works in a fixed
 * order: it loads the content, writes a hand-off into the shared Information record, times
 * repeated loads of the "Play" scene, then runs the last loaded battle for the frame samples. A
 * fresh HandOff precedes each load, so the rounds start from the same settings. Floor then draws a
 * fixed picture on the same renderer, a baseline to read the draw time against.
 */
#include "bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "battle/battle_system.h"
#include "battle/creat_player.h"
#include "battle/player.h"
#include "engine/render.h"
#include "engine/world.h"
#include "hand_off.h"
#include "state/information.h"

namespace workbench {
namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

/// The value below which a share of the samples lies (0.5: the median).
double Quantile(std::vector<double> samples, double share) {
  // Guards the subtraction below as well, since size() - 1 would wrap around on an empty vector.
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  // Nearest rank on a zero-based index: 3600 samples at 0.999 give 0.999 * 3599 = 3595.4, so index
  // 3595, with four samples ranked above it. A half rounds up, so the median of 20 loads is index
  // 10, not an average of two.
  const auto at = static_cast<std::size_t>(std::lround(share * static_cast<double>(samples.size() - 1)));
  return samples[std::min(at, samples.size() - 1)];
}

template <class F>
double Time(F&& f) {
  const auto start = Clock::now();
  f();
  return Microseconds(Clock::now() - start);
}

constexpr int kLoads = 20;           ///< round loads timed
constexpr int kWarmFrames = 5 * 60;  ///< past the intro freeze, into the fight
constexpr int kLogicFrames = 60 * 60;
constexpr int kDrawEvery = 12;  ///< a drawn frame every so many logic frames
constexpr int kFloorRuns = 100;

/// The floor: what any frame costs on this renderer, three full-screen blended layers and 100 quads.
class Floor {
 public:
  explicit Floor(engine::Renderer& renderer) : renderer_(renderer) {
    std::vector<std::uint8_t> pixels(64 * 64 * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
      const auto n = static_cast<std::uint8_t>(i / 4 % 251);
      pixels[i] = n, pixels[i + 1] = static_cast<std::uint8_t>(255 - n), pixels[i + 2] = 128,
      pixels[i + 3] = 160;
    }
    texture_ = renderer.CreateTexture(64, 64, pixels.data());
    if (!texture_) throw std::runtime_error("the renderer cannot make a texture");
  }

  void Draw() {
    const engine::Vec2 size = renderer_.OutputSize();
    renderer_.Clear({0.1f, 0.1f, 0.15f, 1});
    for (int layer = 0; layer < 3; ++layer) Quad({0, 0}, size, engine::Color{1, 1, 1, 0.6f});
    for (int i = 0; i < 100; ++i) {
      // Twenty columns by five rows; at 1280 by 720 the steps are 64 and 144, so the 96-wide quads
      // overlap their neighbours in a row and blend over them.
      const int column = i % 20, row = i / 20;
      const engine::Vec2 at{static_cast<float>(column) * size.x / 20, static_cast<float>(row) * size.y / 5};
      Quad(at, {96, 96}, engine::Color{1, 1, 1, 1});
    }
    renderer_.Present();
  }

 private:
  void Quad(engine::Vec2 at, engine::Vec2 size, engine::Color color) {
    const engine::Vertex corners[4] = {{{at.x, at.y}, color, {0, 0}},
                                       {{at.x + size.x, at.y}, color, {1, 0}},
                                       {{at.x + size.x, at.y + size.y}, color, {1, 1}},
                                       {{at.x, at.y + size.y}, color, {0, 1}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    renderer_.Draw(texture_.get(), corners, kIndices, engine::Blend::Normal);
  }

  engine::Renderer& renderer_;
  std::unique_ptr<engine::Texture> texture_;
};

/// A free-versus hand-off of the catalogue's first two fighters (or the first twice).
void HandOff(game::Information& inf) {
  if (inf.pl.empty()) throw std::runtime_error("the catalogue has no fighters");
  inf.l = inf.lrz = {inf.pl.front()};
  inf.r = inf.rrz = {inf.pl.size() > 1 ? inf.pl[1] : inf.pl.front()};
  inf.lm.clear();
  inf.rm.clear();
  inf.lt.clear();
  inf.rt.clear();
  MatchStart(inf);
}

game::CreatPlayer* Match(engine::World& world) {
  engine::Object* object = world.FindByName("Match");
  auto* match = object ? object->Get<game::CreatPlayer>() : nullptr;
  if (!match || !match->t1p || !match->t2p || !match->system)
    throw std::runtime_error("the \"Play\" scene did not set up a battle");
  return match;
}

}  // namespace

int RunBench(const Options& given) {
  Options options = given;
  // Forced on whatever the caller asked for, because Harness creates a renderer only with
  // pictures; the fixed size keeps drawing figures comparable between runs.
  options.pictures = true;
  options.width = 1280;
  options.height = 720;
  Harness harness(options);
  try {
    harness.Load();
    engine::World& world = harness.world();
    engine::Renderer* renderer = harness.renderer();
    if (!renderer) throw std::runtime_error("no offscreen renderer");
    auto* inf = harness.content().Record<game::Information>("Information");
    if (!inf) throw std::runtime_error("no Information record");
    HandOff(*inf);

    // A warm process: the round has been loaded and drawn once before.
    world.LoadScene("Play");
    world.Frame();
    world.Draw();
    std::vector<double> loads;
    for (int i = 0; i < kLoads; ++i) {
      HandOff(*inf);
      // The timer takes in the first frame as well as LoadScene, so work that the load leaves to
      // that frame is counted; the hand-off stays outside it.
      loads.push_back(Time([&] {
        world.LoadScene("Play");
        world.Frame();
      }));
    }

    // The busy battle: the computer on both sides, kept fighting (no clock, no knock-out).
    game::CreatPlayer* match = Match(world);
    match->t1p->ai = true;
    // Comes back empty once the battle's object is gone; the measuring loop tests it after each
    // frame, before keep_fighting touches match again.
    engine::Ref<engine::Object> scene(&match->object());
    auto keep_fighting = [&] {
      match->system->tim = 999;
      // A fighter at 11999 is refilled to its maximum, one at 12000 is left alone; TryGet lets a
      // fighter that no longer exists be skipped.
      for (game::Player* fighter : {match->t1p.TryGet(), match->t2p.TryGet()})
        if (fighter && fighter->healtha < 12000) fighter->healtha = fighter->MaxHealth();
    };
    for (int i = 0; i < kWarmFrames; ++i) {
      keep_fighting();
      world.Frame();
    }
    std::vector<double> logic, draws;
    logic.reserve(kLogicFrames);
    draws.reserve(kLogicFrames / kDrawEvery + 1);
    long objects_peak = 0;
    for (int i = 0; i < kLogicFrames; ++i) {
      keep_fighting();
      logic.push_back(Time([&] { world.Frame(); }));
      if (!scene.TryGet()) throw std::runtime_error("the battle ended during the bench");
      objects_peak = std::max(objects_peak, static_cast<long>(world.ObjectCount()));
      // Frames 0, 12, 24 and so on up to 3588 are drawn, 300 in all, and timed apart from the
      // logic.
      if (i % kDrawEvery == 0) draws.push_back(Time([&] { world.Draw(); }));
    }

    Floor floor(*renderer);
    // One untimed draw first, so that first-use costs stay out of the samples.
    floor.Draw();
    std::vector<double> floors;
    floors.reserve(kFloorRuns);
    for (int i = 0; i < kFloorRuns; ++i) floors.push_back(Time([&] { floor.Draw(); }));

    for (const auto& error : world.errors()) std::cerr << "caught: " << error << "\n";
    // Errors that the world caught and collected do not reach the handler below, so they become a
    // failing exit code here, and no figures are printed.
    if (world.error_count() > 0) return 1;
    std::cout << fmt::format("{} logic frames, {} drawn, up to {} objects\n", logic.size(), draws.size(),
                             objects_peak);
    std::cout
        << fmt::format(
               R"({{"logic_us": {:.1f}, "logic_p999_us": {:.1f}, "draw_ms": {:.3f}, "floor_ms": {:.3f}, )"
               R"("round_load_ms": {:.2f}}})",
               Quantile(logic, 0.5), Quantile(logic, 0.999), Quantile(draws, 0.5) / 1000,
               Quantile(floors, 0.5) / 1000, Quantile(loads, 0.5) / 1000)
        << std::endl;
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace workbench
