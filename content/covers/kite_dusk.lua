-- 纸鸢黄昏: a kite festival on the river green at dusk; a menu cover.
-- Kites sway on their lines about the flyers' hands, clouds and birds drift by, petals blow across.
-- Layers are listed back to front, in layout units of the 1280x720 view; content/lib/cover.lua has the
-- helpers. Every motion's period divides `loop`, so the scene repeats exactly.
local cover = import("cover")

return { videos = { kite_dusk = cover.clip {
  title = "纸鸢黄昏",
  loop = 120,
  sway = { amplitude = 12, period = 60 },
  layers = {
    { name = "sky", image = "covers/kite_dusk/sky", depth = 0.02 },
    { name = "clouds", image = "covers/kite_dusk/clouds", depth = 0.05, wrap = true,
      motions = {
        { kind = "travel", by = {-1360, 0}, period = 120 },
      } },
    cover.copies({ name = "birds", image = "covers/kite_dusk/birds", depth = 0.08, at = {-100, 250}, scale = 0.8,
        motions = {
          { kind = "travel", by = {1500, -60}, period = 40 },
          { kind = "bob", amplitude = {0, 8}, period = 5 },
        } }, {
      { phase = 0 }, { at = {-100, 300}, scale = 0.6, phase = 0.45 },
    }),
    { name = "hills", image = "covers/kite_dusk/hills", depth = 0.15 },
    -- the first lamps of the town glow by the water
    cover.lights { name = "lamp", depth = 0.15, scale = 0.25, alpha = 0.7, low = 0.6, period = 3, places = {
      { at = {120, 528}, phase = 0 }, { at = {300, 528}, phase = 0.4 }, { at = {460, 528}, phase = 0.7 },
      { at = {860, 528}, phase = 0.2 }, { at = {1010, 528}, phase = 0.5 }, { at = {1180, 528}, phase = 0.85 },
    } },
    -- the kites sway and dip on their lines, each about the flyer's hand
    { name = "kite_swallow", image = "covers/kite_dusk/kite_swallow", depth = 0.6, at = {484, 537}, anchor = {0.5, 1},
      motions = {
        { kind = "swing", degrees = 6, period = 8 },
        { kind = "swing", degrees = 2.4, period = 3 },
        { kind = "bob", amplitude = {0, 3}, period = 4 },
      } },
    { name = "kite_fish", image = "covers/kite_dusk/kite_fish", depth = 0.6, at = {601.2, 563.6}, anchor = {0.5, 1},
      motions = {
        { kind = "swing", degrees = 5, period = 6, phase = 0.3 },
        { kind = "swing", degrees = 2, period = 3, phase = 0.3 },
        { kind = "bob", amplitude = {0, 3}, period = 4, phase = 0.3 },
      } },
    { name = "kite_butterfly", image = "covers/kite_dusk/kite_butterfly", depth = 0.6, at = {783.2, 544.6}, anchor = {0.5, 1},
      motions = {
        { kind = "swing", degrees = 4, period = 5, phase = 0.6 },
        { kind = "swing", degrees = 1.6, period = 3, phase = 0.6 },
        { kind = "bob", amplitude = {0, 3}, period = 4, phase = 0.6 },
      } },
    { name = "kite_hex", image = "covers/kite_dusk/kite_hex", depth = 0.6, at = {870, 575}, anchor = {0.5, 1},
      motions = {
        { kind = "swing", degrees = 7, period = 10, phase = 0.15 },
        { kind = "swing", degrees = 2.8, period = 3, phase = 0.15 },
        { kind = "bob", amplitude = {0, 3}, period = 4, phase = 0.15 },
      } },
    { name = "meadow", image = "covers/kite_dusk/meadow", depth = 0.6 },
    -- petals blow across on the evening wind
    cover.copies({ name = "petal", image = "covers/kite_dusk/petal", depth = 0.8, at = {1360, 300},
        motions = {
          { kind = "travel", by = {-1500, 240}, period = 15 },
          { kind = "bob", amplitude = {0, 18}, period = 3 },
          { kind = "swing", degrees = 40, period = 2 },
        } }, {
      { at = {1360, 260}, scale = 1, phase = 0 }, { at = {1360, 330}, scale = 0.8, phase = 0.2 }, { at = {1360, 420}, scale = 1.2, phase = 0.45 },
      { at = {1360, 300}, scale = 0.9, phase = 0.6 }, { at = {1360, 380}, scale = 1, phase = 0.8 }, { at = {1360, 460}, scale = 0.7, phase = 0.33 },
      { at = {1360, 220}, scale = 1.1, phase = 0.9 },
    }),
  },
} } }
