-- 竹林: a clearing in the bamboo grove above the town, under a big low moon: a wayside shrine with its lamp,
-- a stone lantern, leaves swaying and fireflies wandering. Layers are listed back to front, as for the
-- lantern bridge (content/stages/lantern_bridge.lua): layout units of the 1280x720 view, baked at 1.5
-- pixels per unit.
local stage = import("stage")
local name = "bamboo_grove"

local layers = {}
stage.full(layers, name, { {"sky", 0.02}, {"far", 0.1}, {"mid", 0.3}, {"near", 0.6} })
-- leaves sway at the tops of the near stalks: { x, y, scale, period, phase }
stage.pieces(layers, "leaves", {
  {20, 60, 1.2, 4, 0}, {90, 180, 0.9, 5, 0.2}, {1180, 90, 1.1, 6, 0.3},
  {1240, 220, 1, 4, 0.5}, {10, 300, 0.8, 5, 0.7}, {1150, 330, 0.8, 6, 0.8},
}, function(x, y, scale, period, phase)
  return { image = stage.picture(name, "leaves"), depth = 0.6, at = {x, y}, anchor = {0.5, 1}, scale = scale,
           motions = { stage.swing(4, period, phase) } }
end)
-- fireflies wander over the clearing, a wide slow drift and a small quick one, glowing and going dark:
-- { x, y, scale, drift x, drift y, drift period, glow period, phase }
stage.pieces(layers, "firefly", {
  {611, 364, 0.9, 20, 18, 5, 3, 0.5}, {806, 303, 1, 20, 24, 5, 4, 0.6},
  {1195, 274, 0.8, 20, 12, 8, 2, 0.1}, {857, 264, 0.8, 20, 12, 5, 4, 0.5},
  {166, 466, 1.1, 20, 24, 6, 2, 0.5}, {1083, 333, 1.1, 20, 24, 5, 4, 0.8},
  {525, 290, 0.9, 30, 24, 6, 4, 0}, {903, 460, 1.1, 40, 18, 6, 3, 0.9},
  {507, 256, 0.7, 30, 18, 6, 4, 0.6}, {947, 216, 0.8, 30, 12, 8, 2, 0.2},
  {556, 280, 1, 20, 24, 5, 2, 0.1}, {378, 294, 0.8, 40, 24, 8, 2, 0.5},
  {487, 265, 0.8, 40, 18, 5, 2, 0.5}, {697, 216, 1, 20, 24, 5, 3, 0.9},
  {990, 216, 1, 40, 12, 5, 4, 0.1}, {479, 329, 0.7, 30, 24, 6, 4, 0.1},
}, function(x, y, scale, dx, dy, period, glow, phase)
  return { image = stage.picture(name, "firefly"), depth = 0.6, at = {x, y}, scale = scale, blend = "add",
           motions = { stage.bob(dx, dy, period, phase), stage.bob(dx / 3, dy / 2, glow, 1 - phase),
                        stage.pulse(-0.4, 1, glow, phase) } }
end)
stage.floor(layers, name)

return stage.videos(name, "竹林", layers, stage.light(name, 4))
