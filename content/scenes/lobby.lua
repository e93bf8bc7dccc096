-- The lobby, "Player2": the front door of the game. The cover plays behind the title; the lobby reads the
-- saves, asks the network for the date, and shows the clock, the holiday mail, the wallet and the ratings.
-- The ways into a match are on the left, today's special arena on the right; settings, news, credits and
-- quit sit on the bottom row.
-- KeBoard2 fills the cards by child index: the paths are in src/lobby/lobby_paths.h.
local ui = import("ui")
local kit = import("kit")
local letters = import("mail")
local options = import("options")

local switch, overlay = kit.switcher("/Canvas", { scenetogo = "Choose", iss = true, sound = "/Music",
                                                  video = "/Cover" })

-- The menu covers, one clip each, in the order of `Bag.cover` (content/covers/).
local covers = { "river_market", "snow_gate", "pagoda_fireworks", "rain_bridge", "lantern_dragon", "kite_dusk", "dawn_ferry", "tournament_stage", "tea_house", "food_stalls", "paper_boats", "lion_dance" }

local lobby = "/Lobby"
local function call(handler, argument) return ui.call(lobby, "KeBoard2." .. handler, argument) end
local leave = ui.call("/Canvas", "StartButton.Change3")

-- The mode buttons: the mode and every flag the selection screen reads, then the selection screen.
local function setup(mode, flags)
  local calls = { mode == "special" and call("特殊模式") or call("GameMode", mode),
                  call(flags.train and "Train" or "NoTrain"), call("IsGet", false),
                  call("人机", flags.computer or false), call(flags.team and "NoAlone" or "Alone") }
  calls[#calls + 1] = leave
  return calls
end

local function line(name, y)
  return ui.text { name = name, anchor = ui.top_left, at = {22, y}, size = {270, 26}, text = "", font = "body",
                   font_size = 22, color = ui.paper, align = "left", wrap = false }
end

local canvas = ui.canvas { name = "Canvas", order = 0, children = {
  ui.image { name = "Logo", anchor = ui.top, at = {0, -92}, size = {480, 160}, picture = "ui/logo", raycast = false },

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

  -- The wallet beside it: coins and draw tickets.
  ui.image { name = "Wallet", anchor = ui.top_left, at = {120, -28}, size = {290, 58}, color = {27, 18, 38, 200},
             children = {
    ui.image { name = "CoinIcon", anchor = ui.left, at = {10, 0}, size = {42, 42}, picture = "ui/coin",
               raycast = false },
    ui.text { name = "Coins", anchor = ui.left, at = {58, 0}, size = {90, 50}, text = "0", font = "heading",
              font_size = 30, color = ui.gold, align = "left", wrap = false },
    ui.image { name = "TicketIcon", anchor = ui.left, at = {152, 0}, size = {42, 42}, picture = "ui/ticket",
               raycast = false },
    ui.text { name = "Tickets", anchor = ui.left, at = {200, 0}, size = {84, 50}, text = "0", font = "heading",
              font_size = 30, color = ui.gold, align = "left", wrap = false },
  } },

  -- The ways into a match.
  kit.button { name = "Start", anchor = ui.left, at = {24, 45}, size = {300, 90}, text = "开始游戏",
               sound = "menu/open", on_click = { ui.call("/Canvas", "StartButton.Lighta", "/Canvas/FreeVersus") } },
  kit.button { name = "Training", anchor = ui.left, at = {24, -55}, size = {300, 90}, text = "训练模式",
               on_click = setup(0, { train = true }) },
  kit.button { name = "Classic", anchor = ui.left, at = {24, -155}, size = {300, 90}, text = "经典模式",
               on_click = setup(6, { computer = true, team = true }) },

  -- The ratings: children 0 to 3 are the four lines.
  ui.image { name = "Ratings", anchor = ui.right, at = {-24, 25}, size = {300, 140}, picture = "ui/panel_inset",
             border = { left = 24, bottom = 24, right = 24, top = 24 }, children = {
    line("Attack", -32), line("Health", -58), line("Crit", -84), line("CritDamage", -110),
    ui.text { name = "Heading", anchor = ui.top, at = {0, -2}, size = {260, 30}, text = "战力", font = "heading",
              font_size = 28, color = ui.gold, outline = 2, outline_color = ui.ink, wrap = false },
  } },

  -- Today's special arena: child 4 names it.
  ui.image { name = "Special", anchor = ui.right, at = {-24, -145}, size = {300, 180}, picture = "ui/panel_inset",
             border = { left = 24, bottom = 24, right = 24, top = 24 }, children = {
    ui.text { name = "Heading", anchor = ui.top, at = {0, -6}, size = {260, 30}, text = "今日决斗场",
              font = "heading", font_size = 28, color = ui.gold, outline = 2, outline_color = ui.ink, wrap = false },
    ui.image { name = "Rule", anchor = ui.top, at = {0, -79}, size = {220, 3}, color = ui.gold, raycast = false },
    kit.button { name = "Enter", style = "medium", anchor = ui.bottom, at = {0, 10}, size = {210, 64},
                 text = "进入决斗场", font_size = 26, on_click = setup("special", { computer = true }) },
    ui.text { name = "Turn", anchor = ui.top, at = {0, -82}, size = {260, 22}, text = "每日轮换", font = "body",
              font_size = 18, color = ui.paper, wrap = false },
    ui.text { name = "Name", anchor = ui.top, at = {0, -36}, size = {270, 40}, text = "", font = "heading",
              font_size = 32, color = ui.vermilion, outline = 2, outline_color = ui.paper, wrap = false },
  } },

  -- The bottom row: settings, news, credits and quit.
  kit.button { name = "Options", style = "medium", ink = true, anchor = ui.bottom_left, at = {30, 30},
               text = "设置", sound = "menu/open", on_click = { ui.call("/Lobby", "KeBoard2.OnSet") } },
  kit.button { name = "HowToPlay", style = "medium", ink = true, anchor = ui.bottom, at = {-115, 30}, size = {200, 80},
               text = "玩法", sound = "menu/open", on_click = { call("OnNews") } },
  kit.button { name = "Credits", style = "medium", ink = true, anchor = ui.bottom, at = {115, 30}, size = {200, 80},
               text = "制作团队", on_click = { call("主页") } },
  kit.button { name = "Quit", style = "medium", ink = true, anchor = ui.bottom_right, at = {-30, 30},
               text = "退出", sound = "menu/back", on_click = { ui.call("/Canvas", "StartButton.Quit") } },

  -- Free versus: one fighter a side or teams of three, then the selection screen.
  ui.panel { name = "FreeVersus", stretch = true, active = false, children = {
  ui.image { name = "Shade", stretch = true, color = {27, 18, 38, 190} },
  kit.panel { name = "Window", size = {620, 420}, title = "自由对战",
              on_close = { ui.call("/Canvas", "StartButton.Lighta", "/Canvas/FreeVersus") }, children = {
    kit.button { name = "Single", anchor = ui.center, at = {0, 50}, text = "单人对战",
                 on_click = setup(0, {}) },
    kit.button { name = "Team", anchor = ui.center, at = {0, -66}, text = "三人组队",
                 on_click = setup(0, { team = true }) },
    ui.text { name = "Hint", anchor = ui.bottom, at = {0, 40}, size = {520, 36}, text = "对手是玩家二还是电脑，在选人时切换",
              font = "body", font_size = 24, color = ui.paper, wrap = false },
  } } } },

  -- How to play: the window's children 2 and 3 list the keys as bound now.
  ui.panel { name = "News", stretch = true, active = false, children = {
  ui.image { name = "Shade", stretch = true, color = {27, 18, 38, 190} },
  kit.panel { name = "Window", size = {900, 640}, title = "玩法", on_close = { call("OffNews") }, children = {
    ui.text { name = "HowTo", anchor = ui.top, at = {0, -84}, size = {780, 120}, font = "body", font_size = 24,
              color = ui.paper, align = "top_left",
              text = "两名斗士在灯会上一决高下：打空对方的生命，或在时间到时生命更多者获胜。" ..
                     "攻击积攒能量与点数，点数满后可放奥义；被连击时按脱身键挣脱。" ..
                     "训练模式没有时限，经典模式对阵电脑组成的三人队伍。" },
    ui.text { name = "LeftKeys", anchor = ui.top, at = {-200, -250}, size = {300, 320}, text = "", font = "body",
              font_size = 24, color = ui.paper, align = "top_left" },
    ui.text { name = "RightKeys", anchor = ui.top, at = {200, -250}, size = {300, 320}, text = "", font = "body",
              font_size = 24, color = ui.paper, align = "top_left" },
    ui.text { name = "LeftHeading", anchor = ui.top, at = {-200, -206}, size = {300, 38}, text = "左方玩家",
              font = "heading", font_size = 30, color = {63, 214, 224, 255}, align = "left", wrap = false },
    ui.text { name = "RightHeading", anchor = ui.top, at = {200, -206}, size = {300, 38}, text = "右方玩家",
              font = "heading", font_size = 30, color = {255, 106, 61, 255}, align = "left", wrap = false },
  } } } },

  -- The mail window: its second child holds the letter.
  kit.panel { name = "MailWindow", size = {700, 460}, active = false, title = "节日邮件",
              on_close = { ui.call("/Lobby", "ReadBag.奖励", false) }, children = {
    ui.text { name = "Letter", anchor = ui.top, at = {0, -100}, size = {560, 220}, text = "", font = "body",
              font_size = 28, color = ui.paper, align = "top_left" },
    ui.image { name = "Gift", anchor = ui.bottom, at = {-60, 130}, size = {48, 48}, picture = "ui/coin", raycast = false,
               children = { ui.text { name = "Amount", anchor = ui.right, pivot = {0, 0.5}, at = {10, 0}, size = {120, 48},
                                      text = "×400", font = "heading", font_size = 32, color = ui.gold,
                                      align = "left", wrap = false } } },
    kit.button { name = "Claim", style = "medium", anchor = ui.bottom, at = {0, 34}, text = "领取",
                 sound = "menu/coin", on_click = { ui.call("/Lobby", "ReadBag.领取") } },
  } },
} }
-- The option panels, over the lobby and under the scene-switching overlay.
local option_panels, controller = options.build("/Canvas", "/Lobby")
for _, panel in ipairs(option_panels) do table.insert(canvas.children, panel) end
for _, child in ipairs(overlay) do table.insert(canvas.children, child) end
canvas.tag = "Canvas"
for _, c in ipairs(switch) do table.insert(canvas.components, c) end
-- The lobby controller, beside the lobby's date: the option panels' fields, then the lobby's own cards.
controller.class = "KeBoard2"
controller.settings, controller.bag, controller.inf, controller.read = "Settings", "Bag", "Information", "/Lobby"
controller["默认"], controller["自定义"] = "默认", "自定义"
controller["数据"], controller["特殊"], controller.news = "/Canvas/Ratings", "/Canvas/Special", "/Canvas/News"
controller.coin, controller.gzq = "/Canvas/Wallet/Coins", "/Canvas/Wallet/Tickets"

return { scenes = { Player2 = {
  { name = "Main Camera", tag = "MainCamera", components = { { class = "Camera", size = 3.8 } } },
  { name = "Music", tag = "guangbo", components = { { class = "AudioSource", music = true, volume = 0.7 } } },
  -- The cover chosen in the shop; every cover has its clip here, in the order of Bag.cover.
  { name = "Cover", components = { { class = "VideoPlayer", clip = "river_market" },
                                   { class = "Cover", videos = covers, vp = "/Cover", bag = "Bag" } } },
  { name = "Lobby", components = {
    { class = "ReadBag", bag = "Bag", inf = "Information", e1 = "/Canvas/Mail", e2 = "/Canvas/MailWindow",
      p = letters },
    controller,
  } },
  canvas,
} } }
