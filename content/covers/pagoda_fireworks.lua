-- 塔影烟火: fireworks over the pagoda across the river, the crowd watching from the near bank; a menu cover.
-- Shells rise, bloom and fall away in gold, jade and rose, and light the water.
-- Layers are listed back to front, in layout units of the 1280x720 view; content/lib/cover.lua has the
-- helpers. Every motion's period divides `loop`, so the scene repeats exactly.
local cover = import("cover")

-- A shell of one colour that bursts every `period` seconds at the place `cover.copies` gives it: its
-- rocket climbs 190 units in the first 15% of the period and its head reaches the place as it bursts; then
-- the white flash, the sky lit round it, the bloom, and its willow trails falling away.
local function shell(colour, period)
  local speed = 190 / 0.14  -- units the rocket would climb in a whole period; the picture is 70 units tall
  local function piece(name, picture, o)
    o.name, o.image = colour .. "_" .. name, "covers/pagoda_fireworks/" .. picture
    o.depth, o.at, o.blend = 0.06, {0, 0}, "add"
    return o
  end
  return {
    piece("rocket", "rocket", { anchor = {0.5, -speed * 0.15 / 70}, motions = {
      { kind = "travel", by = {0, -speed}, period = period }, cover.window { peak = 0.08, half = 0.07, period = period } } }),
    piece("sky", "flash", { scale = 3.5, alpha = 0.35, motions = { cover.window { peak = 0.2, half = 0.12, period = period } } }),
    piece("bloom", "bloom_" .. colour, { motions = {
      cover.window { peak = 0.22, half = 0.09, period = period, top = 1.6 }, { kind = "travel", by = {0, 60}, period = period } } }),
    piece("fall", "fall_" .. colour, { motions = {
      cover.window { peak = 0.36, half = 0.16, period = period, top = 1.3 }, { kind = "travel", by = {0, 110}, period = period } } }),
    piece("flash", "flash", { scale = 0.7, motions = { cover.window { peak = 0.16, half = 0.04, period = period, top = 1.5 } } }),
  }
end

-- The light of a shell of that colour on the water, shown with its bloom.
local function water(colour, period)
  return { name = colour .. "_water", image = "covers/pagoda_fireworks/water_" .. colour, depth = 0.25, at = {0, 0},
           anchor = {0.5, 0}, alpha = 0.6, blend = "add", motions = {
             cover.window { peak = 0.25, half = 0.14, period = period }, { kind = "bob", amplitude = {3, 0}, period = 1 } } }
end

return { videos = { pagoda_fireworks = cover.clip {
  title = "塔影烟火",
  loop = 120,
  sway = { amplitude = 10, period = 60 },
  layers = {
    { name = "sky", image = "covers/pagoda_fireworks/sky", depth = 0.02 },
    -- shells burst over the pagoda: each rises, blooms and falls away; the same shell lights the water below
    cover.copies(shell("gold", 8), {
      { at = {540, 300}, phase = 0 }, { at = {880, 262}, phase = 0.55 }, { at = {360, 290}, phase = 0.3 },
    }),
    cover.copies(shell("jade", 10), {
      { at = {760, 322}, phase = 0.15 }, { at = {250, 250}, phase = 0.65 },
    }),
    cover.copies(shell("rose", 12), {
      { at = {650, 292}, phase = 0.42 }, { at = {1000, 300}, phase = 0.85 }, { at = {1160, 250}, phase = 0.05 },
    }),
    { name = "smoke", image = "covers/pagoda_fireworks/smoke", depth = 0.1, wrap = true,
      motions = {
        { kind = "travel", by = {-1360, 0}, period = 120 },
        { kind = "pulse", low = 0.6, high = 1, period = 8 },
      } },
    { name = "shore", image = "covers/pagoda_fireworks/shore", depth = 0.25 },
    { name = "river", image = "covers/pagoda_fireworks/river", depth = 0.25 },
    cover.copies(water("gold", 8), {
      { at = {540, 482}, phase = 0 }, { at = {880, 482}, scale = 0.8, phase = 0.55 }, { at = {360, 482}, scale = 0.85, phase = 0.3 },
    }),
    cover.copies(water("jade", 10), {
      { at = {760, 482}, phase = 0.15 }, { at = {250, 482}, scale = 0.75, phase = 0.65 },
    }),
    cover.copies(water("rose", 12), {
      { at = {650, 482}, scale = 0.9, phase = 0.42 }, { at = {1000, 482}, scale = 0.85, phase = 0.85 }, { at = {1160, 482}, scale = 0.75, phase = 0.05 },
    }),
    { name = "bank", image = "covers/pagoda_fireworks/bank", depth = 0.8 },
    -- lanterns held up in the crowd sway
    cover.copies({ name = "held", image = "covers/pagoda_fireworks/held_lantern", depth = 0.8, at = {0, 0}, anchor = {0.5, 0},
        motions = {
          { kind = "swing", degrees = 7, period = 3 },
          { kind = "bob", amplitude = {0, 3}, period = 2 },
        } }, {
      { at = {108.6, 607.7}, phase = 0 }, { at = {323.1, 603.6}, phase = 0.37 }, { at = {435.3, 609.2}, phase = 0.74 },
      { at = {709.4, 589.4}, phase = 0.11 }, { at = {1259.5, 609.7}, phase = 0.48 },
    }),
  },
} } }
