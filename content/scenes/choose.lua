-- "Choose", the selection screen: both sides pick their fighters, secret scrolls and summons, one of each or
-- a team of three, then the confirm hands the line-up on to the versus screen.
local ui = import("ui")
local kit = import("kit")

local cyan, vermilion = "#3fd6e0", "#ff6a3d"
local cell = {100, 100}

-- A grid cell: the entry's picture is the button's own image; over it the tile, the owned rim, the
-- picking side's mark with its pick number, and the entry's name on the tile's foot.
local function grid_cell(name, chooser)
  return ui.button { name = name, size = cell, picture = "ui/select/empty_slot", color = "#ffffff",
                     sound = "menu/press", press_scale = 0.94,
                     components = { { class = chooser } }, children = {
    ui.image { name = "Frame", stretch = true, picture = "ui/select/cell", raycast = false },
    ui.image { name = "Owned", stretch = true, picture = "ui/select/cell_owned", raycast = false, active = false },
    ui.image { name = "Mark", anchor = ui.center, size = {112, 112}, picture = "ui/select/mark", raycast = false,
               active = false },
    ui.text { name = "Order", anchor = ui.top_left, pivot = {0.5, 0.5}, at = {89, -11}, size = {28, 28}, text = "",
              font = "heading", font_size = 20, color = ui.ink, wrap = false, active = false },
    ui.text { name = "Name", anchor = ui.bottom, at = {0, 3}, size = {94, 20}, text = "", font = "body",
              font_size = 15, color = ui.paper, wrap = false },
  } }
end

-- A grid panel: a clipped, scrolling grid whose content holds the buttons in index order.
local function grid(name, active)
  return ui.image { name = name, anchor_min = {0, 0}, anchor_max = {1, 1}, size = {0, 0}, active = active,
                    picture = "ui/panel_inset", border = { left = 24, bottom = 24, right = 24, top = 24 },
                    children = {
    ui.scroll { name = "Grid", stretch = true, size = {-32, -32}, cell = cell, spacing = {8, 8}, columns = 0 },
  } }
end

-- A preview slot: a round picture in a dark socket.
local function slot(name, at, size, number)
  return ui.image { name = name, anchor = ui.center, at = at, size = {size, size}, picture = "ui/select/empty_slot",
                    raycast = false, children = number and {
    ui.text { name = "Number", anchor = ui.bottom_right, at = {6, -4}, size = {30, 30}, text = number,
              font = "heading", font_size = 24, color = ui.gold, outline = 3, outline_color = ui.ink, wrap = false },
  } or nil }
end

-- A side's preview: children 0 to 2 are the team slots, 3 the single pick's large picture; under them the
-- scroll and summon slots (single play: 0 the scroll, 2 the summon; team play: the three scrolls).
local function side_panel(side, anchor, x, pennant, title)
  local p = side == 1 and "P1" or "P2"
  return ui.image { name = p .. "Panel", anchor = anchor, at = {x, -26}, size = {260, 400},
                    picture = "ui/select/side_panel", border = { left = 60, bottom = 60, right = 60, top = 60 },
                    children = {
    ui.image { name = "Glow", stretch = true, picture = "ui/select/glow", color = side == 1 and cyan or vermilion,
               border = { left = 60, bottom = 60, right = 60, top = 60 }, raycast = false, active = false },
    ui.image { name = "Pennant", anchor = ui.top, at = {0, 30}, size = {220, 64}, picture = pennant, raycast = false,
               children = { ui.text { name = "Side", anchor = ui.center, at = {side == 1 and 14 or -14, 0},
                                      size = {150, 50}, text = title, font = "heading", font_size = 32,
                                      color = ui.ink, wrap = false } } },
    ui.panel { name = p, anchor = ui.top, at = {0, -36}, size = {240, 250}, children = {
      slot("Team1", {0, 76}, 88, "1"), slot("Team2", {-56, -22}, 88, "2"), slot("Team3", {56, -22}, 88, "3"),
      slot("Pick", {0, 4}, 190),
    } },
    ui.panel { name = p .. "Items", anchor = ui.bottom, at = {0, 20}, size = {240, 96}, children = {
      slot("Item1", {-78, 0}, 72), slot("Item2", {0, 0}, 72), slot("Item3", {78, 0}, 72),
    } },
  } }
end

local switch, overlay = kit.switcher("/Canvas", { scenetogo = "Loading", sound = "/Music" })

local canvas = ui.canvas { name = "Canvas", order = 0, children = {
  ui.image { name = "Back", stretch = true, color = ui.ink },
  ui.image { name = "Shade", anchor_min = {0, 0}, anchor_max = {1, 0}, pivot = {0.5, 0}, size = {0, 150},
             color = "#120b18", raycast = false },

  ui.text { name = "Title", anchor = ui.top, at = {0, -14}, size = {600, 64}, text = "选择出战", font = "heading",
            font_size = 50, color = ui.gold, outline = 3, outline_color = "#000000", wrap = false },
  ui.text { name = "Turn", anchor = ui.top, at = {0, -78}, size = {560, 46}, text = "", font = "heading",
            font_size = 34, color = ui.paper, outline = 2, wrap = false },
  ui.text { name = "Need", anchor = ui.top, at = {0, -122}, size = {920, 34}, text = "", font = "body",
            font_size = 25, color = "#ffd98a", wrap = false },

  kit.button { name = "Leave", style = "medium", ink = true, anchor = ui.top_left, at = {20, -20}, size = {160, 72},
               text = "返回", sound = "menu/back", on_click = { ui.call("/Canvas", "StartButton.Change5", "Player2") } },

  side_panel(1, ui.left, 16, "ui/select/side_left", "左方"),
  side_panel(2, ui.right, -16, "ui/select/side_right", "右方"),

  -- The middle: the tabs over the grids.
  ui.panel { name = "Middle", anchor_min = {0, 0}, anchor_max = {1, 1}, pivot = {0.5, 0.5}, at = {0, -36},
             size = {-584, -372}, children = {
    ui.panel { name = "Tabs", anchor_min = {0, 1}, anchor_max = {1, 1}, pivot = {0.5, 0}, at = {0, 2},
               size = {0, 56}, children = {
      ui.button { name = "FighterTab", anchor = ui.left, at = {0, 0}, size = {120, 56}, picture = "ui/tab_selected",
                  text = "斗士", font_size = 28, outline = 2, outline_color = ui.ink, sound = "menu/press",
                  on_click = { ui.call("/Canvas", "ChooseSystem.Rz") } },
      ui.button { name = "ScrollTab", anchor = ui.left, at = {126, 0}, size = {120, 56}, picture = "ui/tab",
                  text = "秘卷", font_size = 28, outline = 2, outline_color = ui.ink, sound = "menu/press",
                  on_click = { ui.call("/Canvas", "ChooseSystem.Mj") } },
      ui.button { name = "SummonTab", anchor = ui.left, at = {252, 0}, size = {120, 56}, picture = "ui/tab",
                  text = "通灵", font_size = 28, outline = 2, outline_color = ui.ink, sound = "menu/press",
                  on_click = { ui.call("/Canvas", "ChooseSystem.Tl") } },
    } },
    grid("Fighters", true), grid("Scrolls", false), grid("Summons", false),
  } },

  -- The bottom: the confirm, and the computer switch.
  kit.button { name = "Sure", anchor = ui.bottom, at = {0, 26}, text = "下一步", sound = "menu/open",
               on_click = { ui.call("/Canvas", "ChooseSystem.Sure1") } },
  ui.button { name = "Computer", anchor = ui.bottom_right, at = {-200, 30}, size = {84, 84},
              picture = "ui/select/computer", color = "#ffffff", sound = "menu/press",
              on_click = { ui.call("/Canvas", "ChooseSystem.Ai") }, children = {
    ui.text { name = "Caption", anchor = ui.right, pivot = {0, 0.5}, at = {10, 12}, size = {150, 36}, text = "电脑对手",
              font = "heading", font_size = 28, color = ui.paper, align = "left", wrap = false },
    ui.text { name = "State", anchor = ui.right, pivot = {0, 0.5}, at = {10, -20}, size = {150, 30}, text = "关",
              font = "body", font_size = 24, color = "#ffd98a", align = "left", wrap = false },
  } },
} }
for _, child in ipairs(overlay) do table.insert(canvas.children, child) end
canvas.tag = "Canvas"
for _, c in ipairs(switch) do table.insert(canvas.components, c) end

local grids = "/Canvas/Middle/"
table.insert(canvas.components, {
  class = "CreatButton", inf = "Information", bag = "Bag", go = "",
  r = grids .. "Fighters/Grid/Content", m = grids .. "Scrolls/Grid/Content", t = grids .. "Summons/Grid/Content",
  rz = "fighter_cell", mj = "scroll_cell", tl = "summon_cell",
})
table.insert(canvas.components, {
  class = "TabLook", chosen = "ui/tab_selected", plain = "ui/tab",
  tabs = { grids .. "Tabs/FighterTab", grids .. "Tabs/ScrollTab", grids .. "Tabs/SummonTab" },
  panels = { grids .. "Fighters", grids .. "Scrolls", grids .. "Summons" },
})
table.insert(canvas.components, {
  class = "ChooseSystem", wu = "ui/select/empty_slot", aiimage = "/Canvas/Computer",
  rz = grids .. "Fighters", mj = grids .. "Scrolls", tl = grids .. "Summons",
  mjb = grids .. "Tabs/ScrollTab", tlb = grids .. "Tabs/SummonTab",
  t = grids .. "Fighters/Grid/Content", t1 = grids .. "Scrolls/Grid/Content", t2 = grids .. "Summons/Grid/Content",
  p1 = "/Canvas/P1Panel/P1", p2 = "/Canvas/P2Panel/P2", p1m = "/Canvas/P1Panel/P1Items", p2m = "/Canvas/P2Panel/P2Items",
  -- The computer's roster in teams of three, with each one's scroll and summon ("" for none).
  m6r = { "Dovren", "Dovren", "Dovren", "Jorvath", "Dovren", "Jorvath", "Brann", "Dovren", "Brann",
          "Lumeth", "Dovren", "Lumeth" },
  m6m = { "雷灯·天击", "纸伞·护身", "莲灯·回春", "铜钟·不动", "狮灯·怒吼", "忍体术·御", "霜灯·冻雪", "灯芯·复燃",
          "火灯矢·豪炎矢", "纸伞·护身", "雷灯·天击", "莲灯·回春" },
  m6t = { "Carp", "蛞蝓", "熊猫", "鲨鱼", "Crane", "蛤蟆龙", "Vornak", "Moth", "鲨鱼", "Crane", "熊猫", "Carp" },
  ["暴怒"] = "爆竹·狂怒", ["活"] = "莲灯·回春", ["查克拉"] = "灯火·聚气",
  None = "None", None1 = "None", Null = "Null", Boss = "",
  inf = "Information", bag = "Bag", settings = "Settings",
  side = "/Canvas/Turn", need = "/Canvas/Need", sure = "/Canvas/Sure/Label",
  glow1 = "/Canvas/P1Panel/Glow", glow2 = "/Canvas/P2Panel/Glow",
})

return {
  records = {
    -- The scroll that stands for none: it does nothing, and the computer never reaches for it.
    None = { class = "MijuanInformation", sprite = "ui/hud/icon_scroll_empty", x = -10, y = -10, tim = 0,
             intr = "不带秘卷。" },
    -- The empty portrait that fills a one-fighter line-up to three.
    Null = { class = "PlayerInformation", playername = "", playersprite = "ui/select/empty_slot",
             playersprite2 = "ui/select/empty_slot", playersprite3 = "ui/select/empty_slot", type = 1 },
  },
  templates = {
    fighter_cell = grid_cell("fighter_cell", "ChooseButton"),
    scroll_cell = grid_cell("scroll_cell", "ChooseButton2"),
    summon_cell = grid_cell("summon_cell", "ChooseButton3"),
  },
  scenes = { Choose = {
    { name = "Music", tag = "guangbo", components = { { class = "AudioSource", music = true, volume = 0.7 } } },
    canvas,
  } },
}
