-- 纸船烛影: paper boats with candles drifting down the river at night; a menu cover.
-- Boats drift in rows, their candles flicker and shine on the water; a plum branch lets fall its petals.
-- Layers are listed back to front, in layout units of the 1280x720 view; content/lib/cover.lua has the
-- helpers. Every motion's period divides `loop`, so the scene repeats exactly.
local cover = import("cover")

-- A row of boats: a boat of that picture drifting from left to right at height `y`, crossing in `period`
-- seconds, its candle's glow on it and its light on the water under it. `cover.copies` sets the boats of a
-- row apart by their phase.
local function drift(name, picture, y, period, scale)
  local across = { kind = "travel", by = {1520, 0}, period = period }
  local boat = { name = name, image = "covers/paper_boats/" .. picture, depth = 0.5, at = {-120, y},
                 anchor = {0.5, 0.85}, scale = scale, motions = {
                   across, { kind = "bob", amplitude = {0, 2}, period = 3 }, { kind = "swing", degrees = 4, period = 4 } } }
  local gleam = { name = name .. "_gleam", image = "covers/paper_boats/gleam", depth = 0.5, at = {-120, y + 4},
                  anchor = {0.5, 0}, scale = scale, alpha = 0.8, blend = "add", motions = {
                    across, { kind = "bob", amplitude = {2, 0}, period = 2 }, { kind = "pulse", low = 0.6, high = 1, period = 1 } } }
  local lit = cover.lit(boat, { image = "covers/river_market/glow", anchor = {0.5, 0.6}, scale = 1.1, alpha = 0.75,
                                flicker = { low = 0.6, high = 1, period = 2 } })
  return { gleam, lit[1], lit[2] }
end

return { videos = { paper_boats = cover.clip {
  title = "纸船烛影",
  loop = 120,
  sway = { amplitude = 10, period = 60 },
  layers = {
    { name = "sky", image = "covers/paper_boats/sky", depth = 0.02 },
    { name = "bank", image = "covers/paper_boats/bank", depth = 0.2 },
    -- paper boats drift down the river, each with its candle and its light on the water; nearer rows go faster
    cover.copies(drift("row1", "boat_red", 380, 60, 0.7), {
      { phase = 0 }, { phase = 0.5 },
    }),
    cover.copies(drift("row2", "boat_gold", 420, 60, 0.85), {
      { phase = 0.17 }, { phase = 0.67 },
    }),
    cover.copies(drift("row3", "boat_white", 470, 40, 1), {
      { phase = 0.34 }, { phase = 0.84 },
    }),
    cover.copies(drift("row4", "boat_red", 520, 40, 1.15), {
      { phase = 0.51 }, { phase = 0.01 },
    }),
    cover.copies(drift("row5", "boat_gold", 575, 30, 1.3), {
      { phase = 0.68 }, { phase = 0.18 },
    }),
    { name = "steps", image = "covers/paper_boats/steps", depth = 0.8 },
    -- the plum branch sways over the water and lets fall its petals
    cover.copies({ name = "petal", image = "covers/paper_boats/petal", depth = 0.85, at = {0, 0},
        motions = {
          { kind = "travel", by = {120, 560}, period = 12 },
          { kind = "bob", amplitude = {20, 0}, period = 3 },
          { kind = "swing", degrees = 50, period = 2 },
        } }, {
      { at = {120, 80}, phase = 0 }, { at = {220, 80}, phase = 0.2 }, { at = {300, 80}, phase = 0.45 },
      { at = {180, 80}, phase = 0.65 }, { at = {360, 80}, phase = 0.85 }, { at = {260, 80}, phase = 0.33 },
    }),
    { name = "branch", image = "covers/paper_boats/branch", depth = 0.85, at = {-50, -20}, anchor = {0, 0.08},
      motions = {
        { kind = "swing", degrees = 1.5, period = 6 },
        { kind = "swing", degrees = 0.8, period = 4 },
      } },
  },
} } }
