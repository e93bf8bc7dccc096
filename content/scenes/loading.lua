-- "Loading": the end of a match, for now a plain screen with the result; any key goes back to the lobby.
local ui = import("ui")
local kit = import("kit")

local switch, overlay = kit.switcher("/Canvas", { sound = "/Music" })
local canvas = ui.canvas { name = "Canvas", order = 0, children = {
  ui.text { name = "Result", anchor = ui.center, size = {900, 140}, text = "", font = "heading", font_size = 76,
            color = ui.gold, outline = 5, outline_color = ui.ink, wrap = false },
} }
for _, child in ipairs(overlay) do table.insert(canvas.children, child) end
canvas.tag = "Canvas"
for _, c in ipairs(switch) do table.insert(canvas.components, c) end
table.insert(canvas.components, { class = "ResultScreen", inf = "Information", text = "/Canvas/Result" })

return { scenes = { Loading = {
  { name = "Music", tag = "guangbo", components = { { class = "AudioSource", music = true, volume = 0.7 } } },
  canvas,
} } }
