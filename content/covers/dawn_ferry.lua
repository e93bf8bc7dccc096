-- 晨渡: a quiet ferry crossing at dawn after the festival night; a menu cover.
-- The ferry crosses and rocks, mist drifts, egrets fly low, the sun shimmers on the water.
-- Layers are listed back to front, in layout units of the 1280x720 view; content/lib/cover.lua has the
-- helpers. Every motion's period divides `loop`, so the scene repeats exactly.
local cover = import("cover")

return { videos = { dawn_ferry = cover.clip {
  title = "晨渡",
  loop = 120,
  sway = { amplitude = 10, period = 60 },
  layers = {
    { name = "sky", image = "covers/dawn_ferry/sky", depth = 0.02 },
    { name = "peaks", image = "covers/dawn_ferry/peaks", depth = 0.08 },
    -- the festival's last lanterns still glow on the far bank
    cover.lights { name = "lamp", depth = 0.1, scale = 0.16, alpha = 0.8, low = 0.5, period = 4, places = {
      { at = {90, 426}, phase = 0 }, { at = {180, 426}, phase = 0.3 }, { at = {330, 426}, phase = 0.6 },
      { at = {950, 426}, phase = 0.15 }, { at = {1080, 426}, phase = 0.45 }, { at = {1200, 426}, phase = 0.8 },
    } },
    { name = "water", image = "covers/dawn_ferry/water", depth = 0.3 },
    { name = "glints", image = "covers/dawn_ferry/glints", depth = 0.3, at = {760, 432}, anchor = {0.5, 0}, blend = "add",
      motions = {
        { kind = "pulse", low = 0.6, high = 1, period = 3 },
        { kind = "bob", amplitude = {4, 0}, period = 4 },
      } },
    { name = "mist_far", image = "covers/dawn_ferry/mist", depth = 0.35, alpha = 0.8, wrap = true,
      motions = {
        { kind = "travel", by = {1360, 0}, period = 120 },
        { kind = "pulse", low = 0.7, high = 1, period = 20 },
      } },
    cover.copies({ name = "egret", image = "covers/dawn_ferry/egret", depth = 0.4, at = {1400, 340},
        motions = {
          { kind = "travel", by = {-1600, -60}, period = 40 },
          { kind = "bob", amplitude = {0, 10}, period = 4 },
          { kind = "swing", degrees = 4, period = 2 },
        } }, {
      { phase = 0 }, { at = {1440, 360}, scale = 0.8, phase = 0.05 }, { at = {1400, 300}, scale = 0.7, phase = 0.5 },
    }),
    -- the ferry crosses slowly, rocking, its wake behind it
    { name = "wake", image = "covers/dawn_ferry/wake", depth = 0.5, at = {-220, 560}, anchor = {0.55, 0.1}, scale = 0.9,
      motions = {
        { kind = "travel", by = {1720, 0}, period = 120, phase = 0.3 },
        { kind = "bob", amplitude = {0, 1.5}, period = 3 },
      } },
    { name = "ferry", image = "covers/dawn_ferry/ferry", depth = 0.5, at = {-220, 560}, anchor = {0.5, 0.86}, scale = 0.9,
      motions = {
        { kind = "travel", by = {1720, 0}, period = 120, phase = 0.3 },
        { kind = "bob", amplitude = {0, 3}, period = 3 },
        { kind = "swing", degrees = 1.5, period = 4 },
      } },
    { name = "mist_near", image = "covers/dawn_ferry/mist", depth = 0.6, at = {640, 430}, alpha = 0.6, wrap = true,
      motions = {
        { kind = "travel", by = {-1360, 0}, period = 60 },
        { kind = "pulse", low = 0.6, high = 1, period = 12 },
      } },
    -- reeds at the edges sway in the morning air
    cover.copies({ name = "reeds", image = "covers/dawn_ferry/reeds", depth = 0.9, at = {0, 720}, anchor = {0.5, 1},
        motions = {
          { kind = "swing", degrees = 3, period = 5 },
          { kind = "swing", degrees = 1.5, period = 3 },
        } }, {
      { at = {40, 722}, phase = 0 }, { at = {140, 730}, scale = 0.8, phase = 0.4 }, { at = {1180, 726}, scale = 0.9, phase = 0.7 },
      { at = {1270, 722}, phase = 0.2 },
    }),
  },
} } }
