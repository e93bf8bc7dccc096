-- "Play": the battle scene on the lantern bridge.
local ui = import("ui")
local kit = import("kit")

local switch, overlay = kit.switcher("/Canvas", { sound = "/Music" })

local canvas = ui.canvas { name = "Canvas", order = 0, children = {
  kit.button { name = "Leave", style = "medium", ink = true, anchor = ui.top_right, at = {-24, -24}, text = "返回大厅",
               sound = "menu/back", on_click = { ui.call("/Canvas", "StartButton.Change5", "Player2") } },
} }
for _, child in ipairs(overlay) do table.insert(canvas.children, child) end
canvas.tag = "Canvas"
for _, c in ipairs(switch) do table.insert(canvas.components, c) end

return { scenes = { Play = {
  { name = "Main Camera", tag = "MainCamera", components = { { class = "Camera", size = 3.8 } } },
  { name = "Music", tag = "guangbo", components = { { class = "AudioSource", music = true, volume = 0.7 } } },
  { name = "Stage", components = { { class = "VideoPlayer", clip = "lantern_bridge" } } },
  canvas,
} } }
