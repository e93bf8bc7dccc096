-- 月下茶寮: a tea house on stilts over the lake under the full moon; a menu cover.
-- Lamps flicker in the windows, tea steam rises, fireflies wander, willow fronds sway, fish ring the water.
-- Layers are listed back to front, in layout units of the 1280x720 view; content/lib/cover.lua has the
-- helpers. Every motion's period divides `loop`, so the scene repeats exactly.
local cover = import("cover")

return { videos = { tea_house = cover.clip {
  title = "月下茶寮",
  loop = 120,
  sway = { amplitude = 10, period = 60 },
  layers = {
    { name = "sky", image = "covers/tea_house/sky", depth = 0.02 },
    { name = "hills", image = "covers/tea_house/hills", depth = 0.1 },
    { name = "lake", image = "covers/tea_house/lake", depth = 0.25 },
    { name = "moonpath", image = "covers/tea_house/moonpath", depth = 0.25, at = {1000, 422}, anchor = {0.5, 0}, alpha = 0.9, blend = "add",
      motions = {
        { kind = "pulse", low = 0.6, high = 1, period = 3 },
        { kind = "bob", amplitude = {4, 0}, period = 4 },
      } },
    -- rings spread where fish rise
    cover.copies({ name = "ripple", image = "covers/tea_house/ripple", depth = 0.3, at = {0, 0}, blend = "add",
        motions = {
          cover.window { peak = 0.3, half = 0.25, period = 6 },
        } }, {
      { at = {300, 560}, scale = 1.2, phase = 0 }, { at = {960, 520}, scale = 1, phase = 0.33 }, { at = {1100, 620}, scale = 1.4, phase = 0.66 },
      { at = {200, 640}, scale = 1.3, phase = 0.5 },
    }),
    { name = "house", image = "covers/tea_house/house", depth = 0.3 },
    -- the lamps inside flicker, tea steam rises, the cat swishes its tail on the railing
    cover.copies({ name = "window_glow", image = "covers/river_market/glow", depth = 0.3, at = {0, 0}, scale = 1.4, alpha = 0.35, blend = "add",
        motions = {
          { kind = "pulse", low = 0.7, high = 1, period = 3 },
          { kind = "pulse", low = 0.85, high = 1, period = 2 },
        } }, {
      { at = {540, 378}, phase = 0 }, { at = {705, 388}, phase = 0.5 },
    }),
    cover.copies({ name = "steam", image = "covers/tea_house/steam", depth = 0.3, at = {760, 406}, anchor = {0.5, 1}, scale = 0.8,
        motions = {
          { kind = "travel", by = {6, -70}, period = 5 },
          { kind = "pulse", low = 0, high = 1, period = 5, phase = 0.75 },
          { kind = "swing", degrees = 6, period = 5 },
        } }, {
      { phase = 0 }, { scale = 0.9, phase = 0.5 },
    }),
    { name = "cat_tail", image = "covers/tea_house/cat_tail", depth = 0.3, at = {846, 432}, anchor = {0.15, 0.04}, scale = 0.7,
      motions = {
        { kind = "swing", degrees = 14, period = 4 },
        { kind = "swing", degrees = 6, period = 3 },
      } },
    { name = "cat", image = "covers/tea_house/cat", depth = 0.3, at = {840, 430}, anchor = {0.5, 0.97}, scale = 0.7 },
    { name = "jetty_lamp", image = "covers/river_market/glow", depth = 0.3, at = {218, 468}, scale = 0.6, alpha = 0.8, blend = "add",
      motions = {
        { kind = "pulse", low = 0.6, high = 1, period = 2 },
      } },
    -- fireflies over the lotus leaves
    cover.copies({ name = "firefly", image = "covers/river_market/spark", depth = 0.5, at = {0, 0}, scale = 1.3, blend = "add",
        motions = {
          { kind = "bob", amplitude = {18, 0}, period = 12 },
          { kind = "bob", amplitude = {0, 9}, period = 5 },
          { kind = "pulse", low = 0.05, high = 1, period = 3 },
        } }, {
      { at = {340, 470}, phase = 0 }, { at = {460, 540}, phase = 0.3 }, { at = {600, 500}, phase = 0.6 },
      { at = {760, 560}, phase = 0.15 }, { at = {900, 480}, phase = 0.45 }, { at = {1000, 560}, phase = 0.75 },
      { at = {560, 600}, phase = 0.9 }, { at = {820, 620}, phase = 0.05 },
    }),
    -- willow fronds sway at the top right
    cover.copies({ name = "willow", image = "covers/tea_house/willow", depth = 0.8, at = {1140, -10}, anchor = {0.5, 0},
        motions = {
          { kind = "swing", degrees = 2.5, period = 6 },
          { kind = "swing", degrees = 1, period = 4 },
        } }, {
      { at = {1200, -12}, phase = 0 },
    }),
  },
} } }
