-- 雨埠: the river quay in the rain, boats rocking at their moorings, the warehouses lit across the water and
-- the two lamp posts shining on the wet slabs. Layers are listed back to front, as for the lantern bridge
-- (content/stages/lantern_bridge.lua): layout units of the 1280x720 view, baked at 1.5 pixels per unit.
local stage = import("stage")
local name = "rain_quay"

local layers = {}
-- Rain: a tall picture whose streaks repeat every 720 units down and 120 to the left, travelling by that
-- step so that its restart is invisible; baked at half the resolution and drawn at twice the size.
local function rain(picture, depth, period)
  return { name = picture, image = stage.picture(name, picture), depth = depth, at = {700, 1080}, anchor = {0.5, 1},
           scale = 2, motions = { stage.travel(-120, 720, period) } }
end

stage.full(layers, name, { {"sky", 0.02}, {"bank", 0.1} })
layers[#layers + 1] = rain("rain_far", 0.1, 1)
stage.full(layers, name, { {"river", 0.3} })
-- boats rock at their moorings, each with a lantern swinging at its stern post, rocking with it:
-- { x, y, scale, period, phase }
local boats = { {300, 446, 1, 4, 0}, {930, 444, 0.85, 5, 0.5} }
stage.pieces(layers, "boat", boats, function(x, y, scale, period, phase)
  return { image = stage.picture(name, "boat"), depth = 0.3, at = {x, y}, anchor = {0.5, 0.85}, scale = scale,
           motions = { stage.bob(0, 3, period, phase), stage.swing(2, period * 1.5, phase) } }
end)
-- the lanterns at the boats' stern posts (the bridge's) swing, and rock with their boats
stage.pieces(layers, "boat_lantern", boats, function(x, y, scale, period, phase)
  return { image = "stages/lantern_bridge/lantern_red", depth = 0.3, at = {x + 104 * scale, y - 68 * scale},
           anchor = {0.5, 0.014}, scale = 0.5 * scale,
           motions = { stage.bob(0, 3, period, phase), stage.swing(8, period, phase) } }
end)
stage.full(layers, name, { {"quay", 0.6} })
stage.floor(layers, name)
-- the near rain falls over the slabs too, faster and heavier
layers[#layers + 1] = rain("rain_near", 0.6, 0.5)
-- drops strike the puddles, on the floor so that they keep to it: { x, y, scale, period, phase }
stage.pieces(layers, "ripple", {
  {319, 560, 1.1, 1, 0.1}, {296, 562, 1.1, 2, 0.1}, {963, 620, 1.3, 1, 0.4}, {1027, 618, 1.3, 2, 0.8},
  {571, 760, 1.7, 1, 0.2}, {521, 762, 1.8, 2, 0.3}, {937, 622, 1.3, 1, 0.1},
}, function(x, y, scale, period, phase)
  return { image = stage.picture(name, "ripple"), depth = 1, at = {x, y}, scale = scale,
           motions = { stage.pulse(-1, 1, period, phase) } }
end)

return stage.videos(name, "雨埠", layers, stage.light(name, 3))
