-- 屋脊: the roof terrace of a tall house above the festival, the town and its river of lanterns far below,
-- fireworks blooming and sky lanterns rising. Layers are listed back to front, as for the lantern bridge
-- (content/stages/lantern_bridge.lua): layout units of the 1280x720 view, baked at 1.5 pixels per unit.
local stage = import("stage")
local name = "festival_roof"

local layers = {}
stage.full(layers, name, { {"sky", 0.02} })
-- fireworks bloom over the town: a rocket's trail climbs to where its bloom flares and fades, opening from a
-- small bloom that flares a moment before it; the blooms are dark for most of their period:
-- { x, y, colour, scale, period, phase }
local bursts = {
  {250, 170, "gold", 0.7, 4, 0.4}, {520, 130, "red", 0.6, 5, 0.9}, {830, 160, "teal", 0.6, 6, 0.5},
  {1070, 150, "gold", 0.9, 8, 0.1}, {400, 250, "red", 0.8, 4, 0.6}, {960, 260, "teal", 0.6, 5, 0.4},
  {640, 215, "gold", 0.8, 6, 0.5},
}
stage.pieces(layers, "rocket", bursts, function(x, y, _, _, period, phase)
  return { image = stage.picture(name, "rocket"), depth = 0.02, at = {x, y + 340}, anchor = {0.5, 0}, blend = "add",
           motions = { stage.travel(0, -340, period, phase - 0.07), stage.pulse(-1.5, 1, period, phase - 0.57) } }
end)
for _, bloom in ipairs({ {"bloom", 0.5, 0.06}, {"burst", 1, 0} }) do
  local prefix, size, ahead = table.unpack(bloom)
  stage.pieces(layers, prefix, bursts, function(x, y, colour, scale, period, phase)
    return { image = stage.picture(name, "burst_" .. colour), depth = 0.02, at = {x, y}, scale = scale * size,
             blend = "add", motions = { stage.pulse(-2.5, 1, period, phase + ahead), stage.swing(8, period * 2) } }
  end)
end
-- sky lanterns rise from the town and drift off above the view: { x, scale, drift, phase }
stage.pieces(layers, "sky_lantern", {
  {870.1, 0.6, -60, 0}, {61.6, 0.6, 80, 0.2}, {76, 0.8, 80, 0.4},
  {1064.7, 0.9, -60, 0.6}, {809.1, 0.8, 40, 0.8},
}, function(x, scale, drift, phase)
  return { image = stage.picture(name, "sky_lantern"), depth = 0.05, at = {x, 470}, scale = scale,
           motions = { stage.travel(drift, -560, 40, phase), stage.bob(6, 0, 5, phase) } }
end)
stage.full(layers, name, { {"town", 0.1}, {"roofs", 0.3}, {"terrace", 0.6} })
-- lanterns swing from the posts at the terrace's ends (the bridge's)
stage.lanterns(layers, 0.6, { {186, 258, 5, 5, 0.2}, {1094, 258, 5, 6, 0.7} })
stage.floor(layers, name)

return stage.videos(name, "屋脊", layers, stage.light(name, 2))
