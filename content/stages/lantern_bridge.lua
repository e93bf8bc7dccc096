-- 灯桥: the first battle stage, a stone plaza by the river at dusk between pagoda houses, under strings
-- of lanterns. Layers are listed back to front, as for a menu cover (docs/content-pipeline.md): positions are
-- layout units of the 1280x720 view, the art is baked at 1.5 pixels per unit, and the full layers are
-- 1360x720 units (the view plus 40 units on each side for the camera's drift). Every period divides `loop`.
--
-- The paving runs from the curb at 478 units down to the view's foot; the fighters' depth band maps onto it
-- (the camera in content/scenes/play.lua). The floor layer reaches past the view on every side.
local stage = import("stage")
local name = "lantern_bridge"

local layers = {}
stage.full(layers, name, { {"sky", 0.02}, {"hills", 0.1}, {"houses_back", 0.3}, {"houses_front", 0.6},
                          {"strings", 0.6} })
-- lanterns swing on the strings: { x, y, degrees, period, phase, scale }
stage.lanterns(layers, 0.6, {
  {283.2, 222.4, 3, 5, 0.37},
  {354.1, 212.5, 5, 8, 0.63},
  {424.9, 174.0, 3, 4, 0.91},
  {495.7, 107.1, 4, 6, 0.55},
  {996.8, 222.4, 3, 8, 0.54},
  {925.9, 212.5, 5, 8, 0.4},
  {855.1, 174.0, 3, 5, 0.63},
  {784.3, 107.1, 5, 8, 0.74},
  {284.8, 326.8, 2, 5, 0.76, 0.8},
  {339.3, 336.8, 2, 6, 0.78, 0.8},
  {1005.1, 310.9, 3, 8, 0.59, 0.8},
  {959.9, 305.8, 3, 8, 0.39, 0.8},
})
stage.floor(layers, name)

-- The warm light of the lanterns and windows, drawn additively over the paving; the battle can switch it
-- off (the light setting).
return stage.videos(name, "灯桥", layers, stage.light(name, 3))
