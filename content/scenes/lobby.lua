-- The lobby, "Player2": the front door of the game. The cover plays behind the title; the lobby reads the
-- saves, asks the network for the date, and shows the clock and the holiday mail.
local ui = import("ui")
local kit = import("kit")
local letters = import("mail")
local options = import("options")

local switch, overlay = kit.switcher("/Canvas", { scenetogo = "Choose", iss = true, sound = "/Music",
                                                  video = "/Cover" })

local canvas = ui.canvas { name = "Canvas", order = 0, children = {
  ui.image { name = "Logo", anchor = ui.top, at = {0, -24}, size = {690, 230}, picture = "ui/logo", raycast = false },

  -- The clock, top right.
  ui.image { name = "Clock", anchor = ui.top_right, at = {-24, -24}, size = {330, 64}, color = {27, 18, 38, 200},
             children = {
    ui.image { name = "Badge", anchor = ui.left, at = {10, 0}, size = {44, 44}, picture = "ui/clock_badge",
               raycast = false },
    ui.text { name = "Time", anchor = ui.left, at = {64, 0}, size = {256, 56}, text = "", font = "body",
              font_size = 26, color = ui.paper, align = "left", wrap = false,
              components = { { class = "Test" } } },
  } },

  -- The mail, top left: the icon shows while holiday mail waits.
  ui.button { name = "Mail", anchor = ui.top_left, at = {24, -24}, size = {84, 84}, picture = "ui/mail_new",
              sound = "menu/open", active = false, on_click = { ui.call("/Lobby", "ReadBag.奖励", true) } },

  kit.button { name = "Start", anchor = ui.bottom, at = {0, 70}, text = "开始游戏", sound = "menu/open",
               on_click = { ui.call("/Canvas", "StartButton.Lighta", "/Canvas/FreeVersus") } },
  kit.button { name = "Options", style = "medium", ink = true, anchor = ui.bottom_left, at = {30, 30},
               text = "设置", sound = "menu/open", on_click = { ui.call("/Lobby", "KeBoard2.OnSet") } },
  kit.button { name = "Quit", style = "medium", ink = true, anchor = ui.bottom_right, at = {-30, 30},
               text = "退出", sound = "menu/back", on_click = { ui.call("/Canvas", "StartButton.Quit") } },

  -- Free versus: one fighter a side or teams of three, then the selection screen.
  ui.panel { name = "FreeVersus", stretch = true, active = false, children = {
  ui.image { name = "Shade", stretch = true, color = {27, 18, 38, 190} },
  kit.panel { name = "Window", size = {620, 380}, title = "自由对战",
              on_close = { ui.call("/Canvas", "StartButton.Lighta", "/Canvas/FreeVersus") }, children = {
    kit.button { name = "Single", anchor = ui.center, at = {0, 40}, text = "单人对战", on_click = {
      ui.call("/Lobby", "KeBoard2.GameMode", 0), ui.call("/Lobby", "KeBoard2.NoTrain"),
      ui.call("/Lobby", "KeBoard2.IsGet", false), ui.call("/Lobby", "KeBoard2.人机", false),
      ui.call("/Lobby", "KeBoard2.Alone"),
      ui.call("/Canvas", "StartButton.Change3") } },
    kit.button { name = "Team", anchor = ui.center, at = {0, -80}, text = "三人组队", on_click = {
      ui.call("/Lobby", "KeBoard2.GameMode", 0), ui.call("/Lobby", "KeBoard2.NoTrain"),
      ui.call("/Lobby", "KeBoard2.IsGet", false), ui.call("/Lobby", "KeBoard2.人机", false),
      ui.call("/Lobby", "KeBoard2.NoAlone"),
      ui.call("/Canvas", "StartButton.Change3") } },
  } } } },

  -- The mail window: its second child holds the letter.
  kit.panel { name = "MailWindow", size = {700, 460}, active = false, title = "节日邮件",
              on_close = { ui.call("/Lobby", "ReadBag.奖励", false) }, children = {
    ui.text { name = "Letter", anchor = ui.top, at = {0, -100}, size = {560, 220}, text = "", font = "body",
              font_size = 28, color = ui.paper, align = "top_left" },
    ui.image { name = "Gift", anchor = ui.bottom, at = {-60, 130}, size = {48, 48}, picture = "ui/coin", raycast = false,
               children = { ui.text { name = "Amount", anchor = ui.right, at = {70, 0}, size = {120, 48},
                                      text = "×400", font = "heading", font_size = 32, color = ui.gold,
                                      align = "left", wrap = false } } },
    kit.button { name = "Claim", style = "medium", anchor = ui.bottom, at = {0, 34}, text = "领取",
                 sound = "menu/coin", on_click = { ui.call("/Lobby", "ReadBag.领取") } },
  } },
} }
-- The option panels, over the lobby and under the scene-switching overlay.
local option_panels, controller = options.build("/Canvas", "/Lobby")
for _, panel in ipairs(option_panels) do table.insert(canvas.children, panel) end
-- The letter must be the window's second child (after the title).
for _, child in ipairs(overlay) do table.insert(canvas.children, child) end
canvas.tag = "Canvas"
for _, c in ipairs(switch) do table.insert(canvas.components, c) end
-- The lobby controller, beside the lobby's date.
controller.class = "KeBoard2"
controller.settings, controller.bag, controller.inf, controller.read = "Settings", "Bag", "Information", "/Lobby"
controller["默认"], controller["自定义"] = "默认", "自定义"

return { scenes = { Player2 = {
  { name = "Main Camera", tag = "MainCamera", components = { { class = "Camera", size = 3.8 } } },
  { name = "Music", tag = "guangbo", components = { { class = "AudioSource", music = true, volume = 0.7 } } },
  { name = "Cover", components = { { class = "VideoPlayer", clip = "river_market" } } },
  { name = "Lobby", components = {
    { class = "ReadBag", bag = "Bag", inf = "Information", e1 = "/Canvas/Mail", e2 = "/Canvas/MailWindow",
      p = letters },
    controller,
  } },
  canvas,
} } }
