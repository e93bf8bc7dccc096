-- 醒狮闹街: a lion dance in the lantern-lit square, the drum and the firecrackers going; a menu cover.
-- The lion prances and rears for the greens, the drummer keeps the beat, firecrackers bang and smoke.
-- Layers are listed back to front, in layout units of the 1280x720 view; content/lib/cover.lua has the
-- helpers. Every motion's period divides `loop`, so the scene repeats exactly.
local cover = import("cover")

return { videos = { lion_dance = cover.clip {
  title = "醒狮闹街",
  loop = 120,
  sway = { amplitude = 10, period = 60 },
  layers = {
    { name = "sky", image = "covers/lion_dance/sky", depth = 0.02 },
    { name = "square", image = "covers/lion_dance/square", depth = 0.2 },
    -- lanterns over the square glow
    cover.lights { name = "lamp", depth = 0.2, scale = 0.4, alpha = 0.6, low = 0.6, period = 3, places = {
      { at = {100, 226}, phase = 0 }, { at = {240, 246}, phase = 0.3 }, { at = {420, 262}, phase = 0.6 },
      { at = {860, 262}, phase = 0.15 }, { at = {1040, 246}, phase = 0.45 }, { at = {1180, 226}, phase = 0.75 },
    } },
    -- the greens hang high over the square for the lion to take
    { name = "greens", image = "covers/lion_dance/greens", depth = 0.5, at = {745, 150}, anchor = {0.5, 0}, scale = 0.75,
      motions = {
        { kind = "swing", degrees = 6, period = 4 },
        { kind = "swing", degrees = 2, period = 3 },
      } },
    -- the lion prances: the dancers stamp, the body rolls and the head rears, blinks and shakes
    { name = "legs_back", image = "covers/lion_dance/legs", depth = 0.5, at = {450, 596}, anchor = {0.5, 1}, scale = 0.8,
      motions = {
        { kind = "bob", amplitude = {0, -6}, period = 0.5, phase = 0.5 },
        { kind = "swing", degrees = 4, period = 1 },
      } },
    { name = "lion_body", image = "covers/lion_dance/lion_body", depth = 0.5, at = {560, 490}, anchor = {0.75, 0.5}, scale = 0.9,
      motions = {
        { kind = "bob", amplitude = {0, 6}, period = 1 },
        { kind = "swing", degrees = 4, period = 2 },
        { kind = "bob", amplitude = {10, 0}, period = 4 },
      } },
    { name = "legs_front", image = "covers/lion_dance/legs", depth = 0.5, at = {640, 600}, anchor = {0.5, 1}, scale = 0.85,
      motions = {
        { kind = "bob", amplitude = {0, -8}, period = 0.5 },
        { kind = "swing", degrees = -4, period = 1 },
        { kind = "bob", amplitude = {10, 0}, period = 4 },
      } },
    { name = "lion_head", image = "covers/lion_dance/lion_head", depth = 0.5, at = {660, 450}, anchor = {0.3, 0.8}, scale = 0.9,
      motions = {
        { kind = "bob", amplitude = {0, -16}, period = 1, phase = 0.25 },
        { kind = "swing", degrees = -10, period = 2 },
        { kind = "swing", degrees = 4, period = 0.5 },
        { kind = "bob", amplitude = {10, 0}, period = 4 },
      } },
    -- the drummer keeps the beat at the left; firecrackers go off at the right and smoke drifts up
    { name = "drummer", image = "covers/lion_dance/drummer", depth = 0.6, at = {260, 620}, anchor = {0.5, 1},
      motions = {
        { kind = "bob", amplitude = {0, 2}, period = 1 },
      } },
    { name = "drumstick", image = "covers/lion_dance/drumstick", depth = 0.6, at = {214, 512}, anchor = {0.05, 0.5},
      motions = {
        { kind = "swing", degrees = -22, period = 0.5, phase = 0.25 },
      } },
    { name = "firecrackers", image = "covers/lion_dance/firecrackers", depth = 0.6, at = {1010, 200}, anchor = {0.5, 0}, scale = 1.1,
      motions = {
        { kind = "swing", degrees = 8, period = 1 },
        { kind = "swing", degrees = 3, period = 0.5 },
      } },
    cover.copies({ name = "bang", image = "covers/lion_dance/burst", depth = 0.6, at = {0, 0}, blend = "add",
        motions = {
          cover.window { peak = 0.5, half = 0.06, period = 1 },
        } }, {
      { at = {1000, 300}, scale = 0.6, phase = 0 }, { at = {1022, 328}, scale = 0.8, phase = 0.37 }, { at = {1000, 356}, scale = 1, phase = 0.74 },
      { at = {1022, 384}, scale = 0.6, phase = 0.11 }, { at = {1000, 412}, scale = 0.8, phase = 0.48 }, { at = {1022, 440}, scale = 1, phase = 0.85 },
    }),
    cover.copies({ name = "smoke", image = "covers/lion_dance/smoke", depth = 0.65, at = {0, 0}, alpha = 0.6,
        motions = {
          { kind = "travel", by = {-40, -220}, period = 6 },
          { kind = "pulse", low = 0, high = 1, period = 6, phase = 0.75 },
        } }, {
      { at = {1010, 420}, phase = 0 }, { at = {990, 380}, scale = 1.2, phase = 0.33 }, { at = {1030, 450}, scale = 0.8, phase = 0.66 },
    }),
    -- red paper from the firecrackers drifts across
    cover.copies({ name = "paper", image = "covers/river_market/spark", depth = 0.8, at = {0, 0}, scale = 1.2, blend = "add",
        motions = {
          { kind = "travel", by = {-520, 260}, period = 8 },
          { kind = "bob", amplitude = {0, 14}, period = 2 },
          { kind = "pulse", low = 0.2, high = 1, period = 1 },
        } }, {
      { at = {1060, 200}, phase = 0 }, { at = {1060, 230}, phase = 0.17 }, { at = {1060, 260}, phase = 0.34 },
      { at = {1060, 290}, phase = 0.51 }, { at = {1060, 320}, phase = 0.68 }, { at = {1060, 350}, phase = 0.85 },
    }),
  },
} } }
