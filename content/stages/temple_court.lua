-- 古寺: the courtyard of the old temple on the hill above the town, by moonlight: the main hall with its
-- lit doors, the bronze incense burner smoking in the middle, the bell swinging in its pavilion and the old
-- pine, ginkgo leaves drifting down. Layers are listed back to front, as for the lantern bridge
-- (content/stages/lantern_bridge.lua): layout units of the 1280x720 view, baked at 1.5 pixels per unit.
local stage = import("stage")
local name = "temple_court"

local layers = {}
stage.full(layers, name, { {"sky", 0.02}, {"hills", 0.1}, {"hall", 0.3} })
-- incense smoke rises off the burner, sways and fades as it goes: { x, y, drift, phase }
stage.pieces(layers, "smoke", {
  {628, 356, -10, 0}, {640, 356, -5, 0.2}, {652, 356, 0, 0.4}, {628, 356, 5, 0.6}, {640, 356, 10, 0.8},
}, function(x, y, drift, phase)
  return { image = stage.picture(name, "smoke"), depth = 0.6, at = {x, y}, anchor = {0.5, 1},
           motions = { stage.bob(6, 0, 3, phase), stage.rise(drift, -150, 6, phase, 0.9) } }
end)
stage.full(layers, name, { {"court", 0.6} })
-- the bell swings in its pavilion
layers[#layers + 1] = { name = "bell", image = stage.picture(name, "bell"), depth = 0.6, at = {1030, 270},
                        anchor = {0.5, 0.02}, motions = { stage.swing(4, 6) } }
-- ginkgo leaves drift down across the courtyard, in from the top and out at the foot, twirling:
-- { x, scale, drift, period, phase, twirl phase }
stage.pieces(layers, "leaf", {
  {207.5, 1.1, 320, 15, 0, 0.5}, {564.1, 1.1, 320, 12, 0.2, 0.6}, {159.4, 1.2, 380, 15, 0.3, 0.5},
  {624.6, 0.9, 380, 10, 0.5, 0.9}, {504.1, 1.2, 380, 10, 0.7, 0.2}, {955.8, 0.8, 260, 12, 0.8, 0.5},
}, function(x, scale, drift, period, phase, twirl)
  return { image = stage.picture(name, "leaf"), depth = 0.6, at = {x, -30}, scale = scale,
           motions = { stage.travel(drift, 800, period, phase), stage.swing(40, 2, twirl) } }
end)
stage.floor(layers, name)

return stage.videos(name, "古寺", layers, stage.light(name, 4))
