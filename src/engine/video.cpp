/*
 * Turns a table of content data into a clip of picture layers and draws that clip over the output
 * each time the player is asked to. Reading fails at the first mistake and names the place through
 * nested scopes, so a clip that is returned has passed those checks. The player holds one running
 * time: ticking advances and wraps it, and drawing derives each offset, angle and opacity from it
 * without storing anything. A pose therefore depends only on the time, the clip, the output size
 * and, for a stage, the camera.
 */
#include "engine/video.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/camera.h"
#include "engine/content.h"
#include "engine/world.h"

namespace engine {
namespace {

Vec2 ReadPair(const Data& data, ReadContext& context) {
  Vec2 out;
  OpsFor<Vec2>().Read(&out, data, context);
  return out;
}

float ReadFloat(const Data& data, const char* key, float fallback, ReadContext& context) {
  // A missing key gives the fallback before any scope is opened; a key that is present goes
  // through the schema reader, so an error in it carries the key's name.
  if (!data.contains(key)) return fallback;
  ReadContext::Scope scope(context, key);
  float out = fallback;
  OpsFor<float>().Read(&out, data[key], context);
  return out;
}

}  // namespace

std::unique_ptr<VideoClip> VideoClip::Read(const std::string& name, const Data& data, const std::string& file,
                                           Content& content) {
  struct Finder : Resolver {
    explicit Finder(Content& c) : content(c) {}
    // No live object can be named from a clip, so object lookups find nothing; assets and records
    // are still looked up in the content.
    Object* FindObject(const std::string&) override { return nullptr; }
    const void* FindAsset(std::type_index kind, const std::string& n) override {
      return content.FindAsset(kind, n);
    }
    void* FindRecord(std::type_index kind, const std::string& n) override {
      return content.FindRecord(kind, n);
    }
    Content& content;
  } finder(content);
  ReadContext context(file, &finder);
  ReadContext::Scope top(context, name);
  // Fail has to leave the function by throwing: the code after each check indexes the data without
  // testing it again.
  if (!data.is_object()) context.Fail("a video clip is a table");
  auto clip = std::make_unique<VideoClip>();
  clip->name = name;
  clip->file = file;
  if (data.contains("title")) clip->title = data["title"].get<std::string>();
  if (data.contains("view")) {
    ReadContext::Scope scope(context, "view");
    clip->view = ReadPair(data["view"], context);
  }
  clip->pixels_per_unit = ReadFloat(data, "pixels_per_unit", 1, context);
  clip->loop = ReadFloat(data, "loop", 60, context);
  if (data.contains("sway")) {
    ReadContext::Scope scope(context, "sway");
    clip->sway_amplitude = ReadFloat(data["sway"], "amplitude", 0, context);
    clip->sway_period = ReadFloat(data["sway"], "period", 1, context);
  }
  if (!data.contains("layers") || !data["layers"].is_array())
    context.Fail("a video clip needs a list of layers");
  const Data& layers = data["layers"];
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const Data& entry = layers[i];
    // Places are counted from 1 in error messages, so a mistake in the entry at index 0 is
    // reported under layers[1].
    ReadContext::Scope scope(context, "layers[" + std::to_string(i + 1) + "]");
    Layer layer;
    if (!entry.is_object() || !entry.contains("image")) context.Fail("a layer needs an image");
    layer.name = entry.value("name", std::string{});
    {
      ReadContext::Scope image_scope(context, "image");
      OpsFor<Asset<Picture>>().Read(&layer.image, entry["image"], context);
    }
    layer.depth = ReadFloat(entry, "depth", 0, context);
    if (entry.contains("at")) {
      layer.placed = true;
      layer.at = ReadPair(entry["at"], context);
    }
    // Draw uses the anchor only together with "at"; a layer without "at" is centred on the view
    // whatever its anchor says.
    if (entry.contains("anchor")) layer.anchor = ReadPair(entry["anchor"], context);
    layer.scale = ReadFloat(entry, "scale", 1, context);
    layer.alpha = ReadFloat(entry, "alpha", 1, context);
    // Any word other than "add", or none at all, gives normal blending.
    layer.additive = entry.value("blend", std::string{}) == "add";
    layer.wrap = entry.value("wrap", false);
    if (entry.contains("motions")) {
      for (const auto& m : entry["motions"]) {
        Motion motion;
        const std::string kind = m.value("kind", std::string{});
        if (kind == "travel")
          motion.kind = Motion::Kind::Travel;
        else if (kind == "bob")
          motion.kind = Motion::Kind::Bob;
        else if (kind == "swing")
          motion.kind = Motion::Kind::Swing;
        else if (kind == "pulse")
          motion.kind = Motion::Kind::Pulse;
        else
          context.Fail("unknown motion \"" + kind + "\"");
        if (m.contains("by")) motion.by = ReadPair(m["by"], context);
        if (m.contains("amplitude")) motion.amplitude = ReadPair(m["amplitude"], context);
        motion.degrees = ReadFloat(m, "degrees", 0, context);
        // Both factors default to 1, so a pulse that names neither leaves the opacity as it is.
        motion.low = ReadFloat(m, "low", 1, context);
        motion.high = ReadFloat(m, "high", 1, context);
        motion.period = ReadFloat(m, "period", 1, context);
        motion.phase = ReadFloat(m, "phase", 0, context);
        // Draw divides the time by this period, so zero must not get past this point.
        if (motion.period <= 0) context.Fail("a motion's period must be above 0");
        layer.motions.push_back(motion);
      }
    }
    clip->layers.push_back(std::move(layer));
  }
  return clip;
}

void VideoPlayer::Describe(Schema<VideoPlayer>& schema) {
  schema.Field("clip", &VideoPlayer::clip)
      .Field("playing", &VideoPlayer::playing)
      .Field("sorting_order", &VideoPlayer::sorting_order)
      .Field("behind_world", &VideoPlayer::behind_world)
      .Field("time", &VideoPlayer::time)
      .Field("rest", &VideoPlayer::rest)
      .Field("rest_size", &VideoPlayer::rest_size)
      .Field("shown_with", &VideoPlayer::shown_with);
}

void VideoPlayer::SetClip(Asset<VideoClip> new_clip) {
  // Only the clip and the time change: a paused player stays paused and shows the new clip's first
  // moment.
  clip = new_clip;
  time = 0;
}

void VideoPlayer::Tick() {
  if (!playing || !clip) return;
  time += UnscaledFrameTime();
  // The remainder is kept rather than reset to 0, so no time is lost at the wrap: with a loop of
  // 60, a time of 60.02 becomes 0.02. The repeat is smooth only if the loop holds a whole number
  // of each motion's period and of the sway's. A loop of 0 or less lets the time grow without
  // wrapping.
  if (clip->loop > 0 && time >= clip->loop) time = std::fmod(time, clip->loop);
}

void VideoPlayer::Draw(DrawContext& context) {
  // Whether the player is playing is not asked here, so a paused clip stays on screen at its held
  // time.
  if (!clip) return;
  // Tied to an object: hidden while it is inactive, and once it is gone.
  if (shown_with.Raw() && !(shown_with && shown_with->ActiveInHierarchy())) return;
  const VideoClip& c = *clip.Get();
  constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
  // Cover the output: the view scales to fill it and its middle stays in the middle.
  const float cover = std::max(context.output.x / c.view.x, context.output.y / c.view.y);
  const Vec2 middle{context.output.x * 0.5f, context.output.y * 0.5f};
  const float sway = c.sway_period > 0 ? c.sway_amplitude * std::sin(kTau * time / c.sway_period) : 0.0f;
  // A stage on the camera: at depth 1 a layer takes the world's own scale (which may fit the view inside
  // the output rather than cover it) and follows the camera's moves, shake and zoom; far layers cover
  // the output and move less.
  const Camera* camera = behind_world && rest_size > 0 ? context.camera : nullptr;
  float world_fit = cover, zoom = 1;
  Vec2 moved{0, 0};  // output pixels the world has moved since rest, y down
  if (camera) {
    // Output pixels per view unit when the view's height spans twice rest_size in world units with
    // the camera at rest.
    world_fit = camera->PixelsPerUnitAt(context.output, rest_size) * 2.0f * rest_size / c.view.y;
    // Halving the camera's size from its rest size gives a zoom of 2. The lower bound keeps a size
    // of 0 from dividing by zero.
    zoom = rest_size / std::max(0.01f, camera->size);
    const float ppu = camera->PixelsPerUnit(context.output);
    const Vec2 at = camera->Center();
    // The picture shifts against the camera, hence the minus on x. World y points up and output y
    // down, so that second reversal cancels the minus on y.
    moved = {-(at.x - rest.x) * ppu, (at.y - rest.y) * ppu};
  }
  int index = 0;
  for (const auto& layer : c.layers) {
    // Counted before the skips below, so a layer keeps its place in the order even when a picture
    // in front of it or behind it cannot be drawn.
    ++index;
    const Picture* picture = layer.image.TryGet();
    if (!picture) continue;
    const Texture* texture = picture->GetTexture(&context.renderer);
    if (!texture) continue;
    Vec2 offset{0, 0};
    float angle = 0;
    float alpha = layer.alpha;
    for (const auto& m : layer.motions) {
      const float cycle = time / m.period + m.phase;
      const float s = std::sin(kTau * cycle);
      switch (m.kind) {
        case VideoClip::Motion::Kind::Travel: {
          // The fraction runs from 0 up to 1 and drops back, so the layer jumps back by the whole
          // distance once per period. With a period of 10 and a phase of 0.25, time 5 gives cycle
          // 0.75 and three quarters of the distance.
          const float f = cycle - std::floor(cycle);
          offset += m.by * f;
          break;
        }
        case VideoClip::Motion::Kind::Bob:
          offset += m.amplitude * s;
          break;
        case VideoClip::Motion::Kind::Swing:
          angle += m.degrees * s;
          break;
        case VideoClip::Motion::Kind::Pulse:
          // The sine is mapped from -1..1 to 0..1 first, so the factor runs from low to high. With
          // 0.5 and 1, a sine of 0 gives 0.75. Several pulses on a layer multiply.
          alpha *= m.low + (m.high - m.low) * (0.5f + 0.5f * s);
          break;
      }
    }
    offset.x -= sway * layer.depth;
    const Vec2 size{static_cast<float>(picture->width()) / c.pixels_per_unit * layer.scale,
                    static_cast<float>(picture->height()) / c.pixels_per_unit * layer.scale};
    const Vec2 at = layer.placed ? layer.at : Vec2{c.view.x * 0.5f, c.view.y * 0.5f};
    const Vec2 anchor = layer.placed ? layer.anchor : Vec2{0.5f, 0.5f};
    const float rad = angle * std::numbers::pi_v<float> / 180.0f;
    const float co = std::cos(rad), si = std::sin(rad);
    const float d = std::clamp(layer.depth, 0.0f, 1.0f);
    // Only the near layers need the world's scale; far ones keep covering the output.
    const float near = d * d * d;
    // At depth 0 this is plain cover and ignores the zoom; at depth 1 it is world_fit times zoom,
    // the world's own scale. The cube holds back the change of scale for layers between: depth 0.5
    // takes only 0.125 of the way to world_fit, but half of the zoom.
    const float fit = camera ? (cover + (world_fit - cover) * near) * (1.0f + (zoom - 1.0f) * d) : cover;
    const Vec2 follow = moved * d;
    // Works in view units around the anchor, turns there, and only then scales around the middle
    // of the view into output pixels. The shift is added before the turn, so side-by-side copies
    // swing as one strip. The offset is captured by reference, so the wrapping below still reaches
    // the corners.
    auto corner = [&](float u, float v, float shift) {
      const Vec2 local{(u - anchor.x) * size.x + shift, (v - anchor.y) * size.y};
      const Vec2 turned{local.x * co - local.y * si, local.x * si + local.y * co};
      return middle + follow + (at + offset + turned - c.view * 0.5f) * fit;
    };
    const Color color{1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)};
    const Blend blend = layer.additive ? Blend::Additive : Blend::Normal;
    // A wrapping layer is drawn as many times side by side as it takes to cover the view.
    std::vector<float> shifts{0};
    if (layer.wrap && size.x > 0) {
      // Taking off whole widths leaves a repeating strip looking the same: with a width of 500, an
      // offset of -1200 becomes -200.
      float base = std::fmod(offset.x, size.x);
      offset.x = base;
      shifts = {-size.x, 0, size.x};
    }
    for (float shift : shifts) {
      const Vec2 corners[4] = {corner(0, 0, shift), corner(1, 0, shift), corner(1, 1, shift),
                               corner(0, 1, shift)};
      context.list.AddQuad(behind_world ? DrawLayer::World : DrawLayer::Screen, sorting_order,
                           static_cast<float>(-index), texture, corners, {0, 0, 1, 1}, color, blend);
    }
  }
}

}  // namespace engine
