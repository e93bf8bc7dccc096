-- 小吃夜巷: the festival's alley of food stalls, steam and lanterns; a menu cover.
-- Steam billows from the steamers, the noodle cook tosses his wok over the fire, lanterns swing.
-- Layers are listed back to front, in layout units of the 1280x720 view; content/lib/cover.lua has the
-- helpers. Every motion's period divides `loop`, so the scene repeats exactly.
local cover = import("cover")

return { videos = { food_stalls = cover.clip {
  title = "小吃夜巷",
  loop = 120,
  sway = { amplitude = 8, period = 60 },
  layers = {
    { name = "sky", image = "covers/food_stalls/sky", depth = 0.02 },
    cover.copies({ name = "walkers", image = "covers/food_stalls/walkers", depth = 0.1, at = {560, 400}, anchor = {0.5, 1}, scale = 0.5,
        motions = {
          { kind = "travel", by = {160, 0}, period = 20 },
          { kind = "bob", amplitude = {0, 0.8}, period = 0.5 },
          { kind = "pulse", low = -1.5, high = 3, period = 20, phase = 0.5 },
        } }, {
      { phase = 0 }, { scale = 0.45, phase = 0.5 },
    }),
    { name = "street", image = "covers/food_stalls/street", depth = 0.3 },
    -- steam billows from the steamers, the cook tosses his wok over the fire
    cover.copies({ name = "steam", image = "covers/food_stalls/steam", depth = 0.35, at = {0, 0}, anchor = {0.5, 1}, scale = 1.5, alpha = 0.9,
        motions = {
          { kind = "travel", by = {10, -160}, period = 4 },
          { kind = "pulse", low = 0, high = 1, period = 4, phase = 0.75 },
          { kind = "bob", amplitude = {6, 0}, period = 2 },
        } }, {
      { at = {424, 436.9}, phase = 0 }, { at = {424, 436.9}, scale = 0.9, phase = 0.5 }, { at = {788.8, 413}, scale = 0.7, phase = 0.25 },
      { at = {788.8, 413}, scale = 0.6, phase = 0.75 }, { at = {491.2, 413}, scale = 0.6, phase = 0.4 },
    }),
    { name = "cook", image = "covers/food_stalls/cook", depth = 0.35, at = {874, 470}, anchor = {0.5, 1}, scale = 0.8,
      motions = {
        { kind = "swing", degrees = 3, period = 1 },
      } },
    { name = "wok_fire", image = "covers/food_stalls/wok_fire", depth = 0.35, at = {836, 466}, anchor = {0.5, 1}, scale = 0.7, blend = "add",
      motions = {
        { kind = "pulse", low = 0.3, high = 1.2, period = 1 },
        { kind = "pulse", low = 0.6, high = 1, period = 0.5 },
        { kind = "bob", amplitude = {0, -3}, period = 1 },
      } },
    { name = "wok", image = "covers/food_stalls/wok", depth = 0.35, at = {844, 446}, anchor = {0.95, 0.2}, scale = 0.8,
      motions = {
        { kind = "swing", degrees = -12, period = 1 },
        { kind = "bob", amplitude = {0, -4}, period = 1 },
      } },
    -- lanterns on the near string and a signboard swing in the breeze
    cover.copies(cover.lit({ name = "lantern", image = "covers/food_stalls/lantern", depth = 0.35, at = {488.875, 251.531}, anchor = {0.5, 0}, scale = 0.8,
          motions = {
            { kind = "swing", degrees = 6, period = 4 },
            { kind = "swing", degrees = 2, period = 3 },
          } },
        { image = "covers/river_market/glow", anchor = {0.5, 0.2}, scale = 0.8, alpha = 0.8, flicker = { low = 0.6, high = 1, period = 3 } }), {
      { at = {488.9, 251.5}, phase = 0 }, { at = {539.2, 257.6}, phase = 0.29 }, { at = {589.6, 261.3}, phase = 0.58 },
      { at = {640, 262.5}, phase = 0.87 }, { at = {690.4, 261.3}, phase = 0.16 }, { at = {740.8, 257.6}, phase = 0.45 },
      { at = {791.1, 251.5}, phase = 0.74 },
    }),
    { name = "sign", image = "covers/food_stalls/sign", depth = 0.35, at = {424, 256}, anchor = {0.5, 0}, scale = 0.9,
      motions = {
        { kind = "swing", degrees = 5, period = 6 },
        { kind = "swing", degrees = 2, period = 4 },
      } },
  },
} } }
