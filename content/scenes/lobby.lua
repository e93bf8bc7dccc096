-- The lobby, "Player2": the front door of the game.
local ui = import("ui")

return { scenes = { Player2 = {
  { name = "Main Camera", tag = "MainCamera", components = { { class = "Camera", size = 3.8 } } },
  { name = "Cover", components = { { class = "VideoPlayer", clip = "river_market" } } },
  ui.canvas { name = "Canvas", order = 0, children = {
    ui.text { name = "Title", anchor = ui.top, at = {0, -70}, size = {900, 140}, text = "灯会争锋",
              font = "heading", font_size = 110, color = ui.gold, outline = 6 },
    ui.button { name = "Start", anchor = ui.bottom, at = {0, 120}, size = {320, 96}, text = "开始游戏" },
  } },
} } }
