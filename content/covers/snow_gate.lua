-- 雪夜山门: a temple gate on a snowy hill on the festival night; a menu cover.
-- Snow falls at three depths, the gate lanterns swing, incense smoke rises.
-- Layers are listed back to front, in layout units of the 1280x720 view; content/lib/cover.lua has the
-- helpers. Every motion's period divides `loop`, so the scene repeats exactly.
local cover = import("cover")

return { videos = { snow_gate = cover.clip {
  title = "雪夜山门",
  loop = 120,
  sway = { amplitude = 12, period = 60 },
  layers = {
    { name = "sky", image = "covers/snow_gate/sky", depth = 0.02 },
    cover.copies({ name = "crow", image = "covers/snow_gate/crow", depth = 0.05, at = {-60, 170}, scale = 0.8,
        motions = {
          { kind = "travel", by = {1440, -40}, period = 60 },
          { kind = "bob", amplitude = {0, 6}, period = 4 },
        } }, {
      { at = {-60, 170}, phase = 0 }, { at = {-90, 185}, scale = 0.7, phase = 0.03 }, { at = {-40, 150}, scale = 0.6, phase = 0.05 },
    }),
    { name = "mountains", image = "covers/snow_gate/mountains", depth = 0.08 },
    { name = "snow_far", image = "covers/snow_gate/snow_far", depth = 0.1, at = {640, 0}, scale = 2, alpha = 0.9,
      motions = {
        { kind = "travel", by = {0, 720}, period = 40 },
        { kind = "bob", amplitude = {10, 0}, period = 20 },
      } },
    { name = "temple", image = "covers/snow_gate/temple", depth = 0.3 },
    -- the stone lanterns flicker, the gate lanterns swing in the wind
    cover.copies({ name = "lamp", image = "covers/snow_gate/flame", depth = 0.3, at = {456, 456}, scale = 1.3, alpha = 0.9, blend = "add",
        motions = {
          { kind = "pulse", low = 0.7, high = 1, period = 2 },
          { kind = "pulse", low = 0.85, high = 1, period = 3 },
        } }, {
      { at = {456, 456}, scale = 0.8, phase = 0 }, { at = {824, 456}, scale = 0.8, phase = 0.4 }, { at = {380, 526}, scale = 1.05, phase = 0.7 },
      { at = {900, 526}, scale = 1.05, phase = 0.2 },
    }),
    cover.copies(cover.lit({ name = "gate_lantern", image = "covers/snow_gate/lantern", depth = 0.3, at = {515, 262}, anchor = {0.5, 0.03},
          motions = {
            { kind = "swing", degrees = 6, period = 4 },
            { kind = "swing", degrees = 2, period = 3 },
          } },
        { image = "covers/river_market/glow", anchor = {0.5, 0.213}, scale = 0.9, alpha = 0.8, flicker = { low = 0.55, high = 0.95, period = 3 } }), {
      { at = {515, 262}, phase = 0 }, { at = {600, 246}, phase = 0.33 }, { at = {680, 246}, phase = 0.5 },
      { at = {765, 262}, phase = 0.8 },
    }),
    { name = "burner", image = "covers/snow_gate/burner", depth = 0.3, at = {640, 452}, anchor = {0.5, 1}, scale = 0.8 },
    cover.copies({ name = "smoke", image = "covers/snow_gate/smoke", depth = 0.3, at = {640, 420}, anchor = {0.5, 1}, scale = 0.7, alpha = 0.7,
        motions = {
          { kind = "travel", by = {0, -120}, period = 6 },
          { kind = "pulse", low = 0, high = 1, period = 6, phase = 0.75 },
          { kind = "swing", degrees = 5, period = 4 },
        } }, {
      { phase = 0 }, { scale = 0.85, phase = 0.5 },
    }),
    { name = "snow_mid", image = "covers/snow_gate/snow_mid", depth = 0.5, at = {640, 0}, scale = 2,
      motions = {
        { kind = "travel", by = {0, 720}, period = 20 },
        { kind = "bob", amplitude = {18, 0}, period = 20 },
      } },
    { name = "spindrift", image = "covers/snow_gate/spindrift", depth = 0.6, wrap = true,
      motions = {
        { kind = "travel", by = {-1360, 0}, period = 20 },
        { kind = "pulse", low = 0.5, high = 1, period = 10 },
      } },
    { name = "frame", image = "covers/snow_gate/frame", depth = 0.75 },
    { name = "snow_near", image = "covers/snow_gate/snow_near", depth = 0.95, at = {640, 0}, scale = 2, alpha = 0.9,
      motions = {
        { kind = "travel", by = {0, 720}, period = 10 },
        { kind = "bob", amplitude = {30, 0}, period = 20 },
      } },
  },
} } }
