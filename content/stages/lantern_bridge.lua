-- 灯桥: the first battle stage, a stone plaza by the river at dusk between pagoda houses, under strings
-- of lanterns. Layers are listed back to front, as for a menu cover (docs/content-pipeline.md): positions are
-- layout units of the 1280x720 view, the art is baked at 1.5 pixels per unit, and the full layers are
-- 1360x720 units (the view plus 40 units on each side for the camera's drift). Every period divides `loop`.
--
-- The paving runs from the curb at 478 units down to the view's foot; the fighters' depth band maps onto it
-- (the camera in content/scenes/play.lua). The floor layer reaches past the view on every side.
return { videos = { lantern_bridge = {
  title = "灯桥",
  view = {1280, 720},
  pixels_per_unit = 1.5,
  loop = 240,
  layers = {
    -- full layers are centred on the view
    { name = "sky", image = "stages/lantern_bridge/sky", depth = 0.02 },
    { name = "hills", image = "stages/lantern_bridge/hills", depth = 0.1 },
    { name = "houses_back", image = "stages/lantern_bridge/houses_back", depth = 0.3 },
    { name = "houses_front", image = "stages/lantern_bridge/houses_front", depth = 0.6 },
    { name = "strings", image = "stages/lantern_bridge/strings", depth = 0.6 },
    -- lanterns swing on the strings, each about the top of its cord
    { name = "lantern_1", image = "stages/lantern_bridge/lantern_red", depth = 0.6, at = {283.2, 222.4}, anchor = {0.5, 0.014},
      motions = { { kind = "swing", degrees = 3, period = 5, phase = 0.37 } } },
    { name = "lantern_2", image = "stages/lantern_bridge/lantern_amber", depth = 0.6, at = {354.1, 212.5}, anchor = {0.5, 0.012},
      motions = { { kind = "swing", degrees = 5, period = 8, phase = 0.63 } } },
    { name = "lantern_3", image = "stages/lantern_bridge/lantern_red", depth = 0.6, at = {424.9, 174.0}, anchor = {0.5, 0.014},
      motions = { { kind = "swing", degrees = 3, period = 4, phase = 0.91 } } },
    { name = "lantern_4", image = "stages/lantern_bridge/lantern_amber", depth = 0.6, at = {495.7, 107.1}, anchor = {0.5, 0.012},
      motions = { { kind = "swing", degrees = 4, period = 6, phase = 0.55 } } },
    { name = "lantern_5", image = "stages/lantern_bridge/lantern_red", depth = 0.6, at = {996.8, 222.4}, anchor = {0.5, 0.014},
      motions = { { kind = "swing", degrees = 3, period = 8, phase = 0.54 } } },
    { name = "lantern_6", image = "stages/lantern_bridge/lantern_amber", depth = 0.6, at = {925.9, 212.5}, anchor = {0.5, 0.012},
      motions = { { kind = "swing", degrees = 5, period = 8, phase = 0.4 } } },
    { name = "lantern_7", image = "stages/lantern_bridge/lantern_red", depth = 0.6, at = {855.1, 174.0}, anchor = {0.5, 0.014},
      motions = { { kind = "swing", degrees = 3, period = 5, phase = 0.63 } } },
    { name = "lantern_8", image = "stages/lantern_bridge/lantern_amber", depth = 0.6, at = {784.3, 107.1}, anchor = {0.5, 0.012},
      motions = { { kind = "swing", degrees = 5, period = 8, phase = 0.74 } } },
    { name = "lantern_9", image = "stages/lantern_bridge/lantern_red", depth = 0.6, at = {284.8, 326.8}, anchor = {0.5, 0.014}, scale = 0.8,
      motions = { { kind = "swing", degrees = 2, period = 5, phase = 0.76 } } },
    { name = "lantern_10", image = "stages/lantern_bridge/lantern_amber", depth = 0.6, at = {339.3, 336.8}, anchor = {0.5, 0.012}, scale = 0.8,
      motions = { { kind = "swing", degrees = 2, period = 6, phase = 0.78 } } },
    { name = "lantern_11", image = "stages/lantern_bridge/lantern_red", depth = 0.6, at = {1005.1, 310.9}, anchor = {0.5, 0.014}, scale = 0.8,
      motions = { { kind = "swing", degrees = 3, period = 8, phase = 0.59 } } },
    { name = "lantern_12", image = "stages/lantern_bridge/lantern_amber", depth = 0.6, at = {959.9, 305.8}, anchor = {0.5, 0.012}, scale = 0.8,
      motions = { { kind = "swing", degrees = 3, period = 8, phase = 0.39 } } },
    -- the paving, which keeps to the world: the fighters' feet stay on it as the camera moves
    { name = "floor", image = "stages/lantern_bridge/floor", depth = 1 },
  },
},
-- The warm light of the lanterns and windows, drawn additively over the paving; the battle can switch it
-- off (the light setting).
lantern_bridge_light = {
  title = "灯桥 · 灯光",
  view = {1280, 720},
  pixels_per_unit = 1.5,
  loop = 240,
  layers = {
    { name = "light", image = "stages/lantern_bridge/light", depth = 0.6, alpha = 0.9, blend = "add",
      motions = { { kind = "pulse", low = 0.85, high = 1, period = 3 } } },
  },
} } }
