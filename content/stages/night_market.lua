-- 灯市: the night market street, between the bun stall and the mask stall, under ropes of lanterns and
-- pennants, the shophouses lit across the way and the drum tower above the town. Layers are listed back to
-- front, as for the lantern bridge (content/stages/lantern_bridge.lua): positions are layout units of the
-- 1280x720 view, the art is baked at 1.5 pixels per unit, and every period divides `loop`.
local stage = import("stage")
local name = "night_market"

local layers = {}
stage.full(layers, name, { {"sky", 0.02}, {"town", 0.1}, {"shops", 0.3}, {"stalls", 0.6}, {"strings", 0.6} })
-- lanterns swing on the ropes (the bridge's): { x, y, degrees, period, phase, scale }
stage.lanterns(layers, 0.6, {
  {96, 154, 5, 6, 0.7}, {300, 212.5, 5, 4, 0.8},
  {504, 244, 3, 4, 0.9}, {708, 248.5, 3, 6, 0.5},
  {912, 226, 3, 8, 0.5}, {1116, 176.5, 5, 5, 0},
  {175.2, 249, 3, 8, 0.3, 0.8}, {257.8, 260.2, 4, 5, 0.8, 0.8},
  {340.4, 256.7, 3, 5, 0.6, 0.8}, {423, 238.5, 4, 5, 0.1, 0.8},
  {505.6, 205.6, 3, 5, 0.8, 0.8}, {588.2, 158, 3, 5, 0.3, 0.8},
  {728.2, 180.2, 3, 5, 0.2, 0.8}, {812.5, 221.5, 5, 5, 1, 0.8},
  {896.9, 248.1, 4, 6, 0, 0.8}, {981.2, 260, 4, 5, 0.9, 0.8},
  {1065.6, 257.2, 4, 4, 0.3, 0.8}, {1150, 239.7, 5, 4, 0.6, 0.8},
})
-- steam rises off the bun steamer and fades as it goes: { x, y, drift, phase }
stage.pieces(layers, "steam", {
  {184, 330, 18, 0}, {194, 330, 10, 0.2}, {184, 330, 2, 0.5}, {194, 330, -6, 0.8},
}, function(x, y, drift, phase)
  return { image = stage.picture(name, "steam"), depth = 0.6, at = {x, y}, anchor = {0.5, 0.7},
           motions = { stage.rise(drift, -120, 4, phase, 0.8) } }
end)
stage.floor(layers, name)

return stage.videos(name, "灯市", layers, stage.light(name, 3))
