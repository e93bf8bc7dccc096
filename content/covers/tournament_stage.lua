-- 擂台待战: the tournament stage in the square before the bout, the crowd waiting; a menu cover.
-- Beams sweep the empty boards, banners flap, lanterns swing, confetti drifts down.
-- Layers are listed back to front, in layout units of the 1280x720 view; content/lib/cover.lua has the
-- helpers. Every motion's period divides `loop`, so the scene repeats exactly.
local cover = import("cover")

return { videos = { tournament_stage = cover.clip {
  title = "擂台待战",
  loop = 120,
  sway = { amplitude = 10, period = 60 },
  layers = {
    { name = "sky", image = "covers/tournament_stage/sky", depth = 0.02 },
    { name = "square", image = "covers/tournament_stage/square", depth = 0.15 },
    { name = "stage", image = "covers/tournament_stage/stage", depth = 0.3 },
    -- beams of lantern light sweep the empty stage
    cover.copies({ name = "beam", image = "covers/tournament_stage/beam", depth = 0.3, at = {400, 250}, anchor = {0.5, 0}, scale = 0.75, alpha = 0.75, blend = "add",
        motions = {
          { kind = "swing", degrees = 12, period = 12 },
          { kind = "pulse", low = 0.6, high = 1, period = 4 },
        } }, {
      { at = {430, 250}, phase = 0 }, { at = {850, 250}, phase = 0.5 },
    }),
    -- banners flap at the stage corners, lanterns swing under the eaves
    { name = "banner_red", image = "covers/tournament_stage/banner", depth = 0.3, at = {262, 510}, anchor = {0.13, 1}, scale = 1.1,
      motions = {
        { kind = "swing", degrees = 2, period = 3 },
        { kind = "swing", degrees = 1, period = 2 },
      } },
    { name = "banner_jade", image = "covers/tournament_stage/banner_jade", depth = 0.3, at = {1012, 510}, anchor = {0.13, 1}, scale = 1.1,
      motions = {
        { kind = "swing", degrees = 2, period = 3, phase = 0.45 },
        { kind = "swing", degrees = 1, period = 2, phase = 0.3 },
      } },
    cover.copies(cover.lit({ name = "stage_lantern", image = "covers/tournament_stage/stage_lantern", depth = 0.3, at = {360, 248}, anchor = {0.5, 0},
          motions = {
            { kind = "swing", degrees = 5, period = 4 },
            { kind = "swing", degrees = 2, period = 3 },
          } },
        { image = "covers/river_market/glow", anchor = {0.5, 0.22}, scale = 1, alpha = 0.8, flicker = { low = 0.6, high = 1, period = 3 } }), {
      { at = {360, 248}, phase = 0 }, { at = {500, 248}, phase = 0.3 }, { at = {780, 248}, phase = 0.6 },
      { at = {920, 248}, phase = 0.85 },
    }),
    { name = "confetti", image = "covers/tournament_stage/confetti", depth = 0.5, at = {640, 0}, scale = 2,
      motions = {
        { kind = "travel", by = {0, 720}, period = 12 },
        { kind = "bob", amplitude = {16, 0}, period = 6 },
      } },
    -- the crowd waits below the stage, shifting
    { name = "crowd", image = "covers/tournament_stage/crowd", depth = 0.85,
      motions = {
        { kind = "bob", amplitude = {0, 2}, period = 2 },
      } },
  },
} } }
