-- 雨桥伞影: a long stone bridge in the festival rain; a menu cover.
-- Rain falls at two depths, umbrellas cross the bridge, lamps swing and drops ring the water.
-- Layers are listed back to front, in layout units of the 1280x720 view; content/lib/cover.lua has the
-- helpers. Every motion's period divides `loop`, so the scene repeats exactly.
local cover = import("cover")

return { videos = { rain_bridge = cover.clip {
  title = "雨桥伞影",
  loop = 120,
  sway = { amplitude = 10, period = 60 },
  layers = {
    { name = "sky", image = "covers/rain_bridge/sky", depth = 0.02 },
    { name = "far", image = "covers/rain_bridge/far", depth = 0.1 },
    { name = "rain_far", image = "covers/rain_bridge/rain_far", depth = 0.12, at = {640, 0}, scale = 2, alpha = 0.8,
      motions = {
        { kind = "travel", by = {0, 720}, period = 1 },
      } },
    -- walkers cross the bridge under their umbrellas, each way, behind its railing
    { name = "walker_red", image = "covers/rain_bridge/umbrella_red", depth = 0.3, at = {180, 401}, anchor = {0.5, 1},
      motions = {
        { kind = "travel", by = {940, 0}, period = 40 },
        { kind = "bob", amplitude = {0, 1.2}, period = 0.5 },
        { kind = "swing", degrees = 2, period = 1 },
      } },
    { name = "walker_jade", image = "covers/rain_bridge/umbrella_jade", depth = 0.3, at = {1100, 401}, anchor = {0.5, 1},
      motions = {
        { kind = "travel", by = {-940, 0}, period = 60, phase = 0.35 },
        { kind = "bob", amplitude = {0, 1.2}, period = 0.5, phase = 0.35 },
        { kind = "swing", degrees = 2, period = 1, phase = 0.35 },
      } },
    { name = "walker_ochre", image = "covers/rain_bridge/umbrella_ochre", depth = 0.3, at = {180, 401}, anchor = {0.5, 1},
      motions = {
        { kind = "travel", by = {940, 0}, period = 30, phase = 0.6 },
        { kind = "bob", amplitude = {0, 1.2}, period = 0.5, phase = 0.6 },
        { kind = "swing", degrees = 2, period = 1, phase = 0.6 },
      } },
    { name = "bridge", image = "covers/rain_bridge/bridge", depth = 0.3 },
    -- the lamps on the bridge swing in the wind and their light trembles on the water
    cover.copies({ name = "gleam", image = "covers/rain_bridge/gleam", depth = 0.3, at = {330, 512}, anchor = {0.5, 0}, alpha = 0.7, blend = "add",
        motions = {
          { kind = "bob", amplitude = {3, 0}, period = 2 },
          { kind = "pulse", low = 0.6, high = 1, period = 3 },
        } }, {
      { at = {330, 506}, phase = 0 }, { at = {520, 506}, phase = 0.3 }, { at = {760, 506}, phase = 0.6 },
      { at = {950, 506}, phase = 0.9 },
    }),
    cover.copies(cover.lit({ name = "lamp", image = "covers/rain_bridge/lantern", depth = 0.3, at = {330, 328}, anchor = {0.5, 0}, scale = 0.9,
          motions = {
            { kind = "swing", degrees = 8, period = 3 },
            { kind = "swing", degrees = 3, period = 2 },
          } },
        { image = "covers/river_market/glow", anchor = {0.5, 0.25}, scale = 0.9, alpha = 0.8, flicker = { low = 0.6, high = 1, period = 2 } }), {
      { at = {330, 328}, phase = 0 }, { at = {520, 328}, phase = 0.27 }, { at = {760, 328}, phase = 0.54 },
      { at = {950, 328}, phase = 0.81 },
    }),
    -- drops ring the water
    cover.copies({ name = "ring", image = "covers/rain_bridge/ring", depth = 0.35, at = {600, 520}, blend = "add",
        motions = {
          cover.window { peak = 0.3, half = 0.25, period = 2 },
        } }, {
      { at = {560, 540}, scale = 1, phase = 0 }, { at = {700, 580}, scale = 1.3, phase = 0.3 }, { at = {470, 600}, scale = 1.4, phase = 0.55 },
      { at = {820, 530}, scale = 0.9, phase = 0.8 }, { at = {640, 620}, scale = 1.5, phase = 0.15 }, { at = {380, 560}, scale = 1.1, phase = 0.7 },
      { at = {900, 600}, scale = 1.3, phase = 0.45 }, { at = {740, 505}, scale = 0.8, phase = 0.9 },
    }),
    { name = "rain_near", image = "covers/rain_bridge/rain_near", depth = 0.9, at = {640, 0}, scale = 2, alpha = 0.85,
      motions = {
        { kind = "travel", by = {0, 720}, period = 0.5 },
      } },
  },
} } }
