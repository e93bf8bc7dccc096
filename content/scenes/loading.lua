-- "Loading", between the menus and the battle. Before a match it is the versus screen: the stage splits into
-- the two sides' colours, both line-ups slide in and the emblem lands between them, then the battle loads.
-- After a match it shows the outcome banner with the winning line-up and the ways out.
local ui = import("ui")
local kit = import("kit")

-- The selection screen, where "again" leads (the way is offered only when the game has that scene).
local selection = "Choose"

-- The two sides' colours, for the halos behind the line-ups.
local cyan, vermilion = {60, 200, 220, 140}, {224, 69, 43, 140}

local switch, overlay = kit.switcher("/Canvas", { sound = "/Music" })

-- Portraits are 900x1100 pictures; a frame holds one inset by a twentieth of its width.
-- `mirror` turns the portrait round, so that the right side's fighters face the middle too.
local function framed(name, at, w, mirror)
  local h = w * 294 / 240
  local inset = w / 20
  return ui.image { name = name, anchor = ui.center, at = at, size = {w, h}, picture = "ui/versus/frame",
                    raycast = false, children = {
    ui.image { name = "Portrait", anchor = ui.center, size = {w - 2 * inset, h - 2 * inset},
               picture = "ui/versus/portrait_empty", scale = mirror and {-1, 1, 1} or nil, raycast = false },
  } }
end

-- A line-up card: the fighter's small portrait (the image the screen fills) with the scroll (child 0) and
-- the summon (child 1) in the sockets beside it; the empty sockets show the HUD's empty slot pictures. The
-- card's art is 150x124 with the window at x 8..86, y 10..114 and sockets of radius 24 at x 114.
local card_w = 108
local k = card_w / 150
local card_h = 124 * k
local function card(name, at)
  local window = {x = 47 * k, y = 62 * k}  -- the window's middle, from the card's bottom left
  local ph = 96 * k
  return ui.image { name = name, anchor = ui.center, at = at, size = {card_w, card_h}, picture = "ui/versus/card",
                    raycast = false, children = {
    ui.image { name = "Portrait", anchor = ui.bottom_left, pivot = {0.5, 0.5}, at = {window.x, window.y},
               size = {ph * 900 / 1100, ph}, picture = "ui/versus/portrait_empty", raycast = false, children = {
      ui.image { name = "Scroll", anchor = ui.center, at = {67 * k, 27 * k}, size = {48 * k, 48 * k},
                 picture = "ui/hud/icon_scroll_empty", circle = true, raycast = false },
      ui.image { name = "Summon", anchor = ui.center, at = {67 * k, -27 * k}, size = {48 * k, 48 * k},
                 picture = "ui/hud/icon_summon_empty", circle = true, raycast = false },
    } },
  } }
end

-- One side's line-up: the first fighter large beside the emblem, the other two behind him, and the three
-- cards under them, 340 units across. `s` is 1 on the left and -1 on the right (the inner side is toward the
-- middle). Each side stands about the middle of its half, so that on a 4:3 screen the two just leave the
-- emblem room and on a wide one they keep together.
local function side(name, s, colour)
  return ui.panel { name = name, anchor = {s > 0 and 0.25 or 0.75, 0.5}, pivot = {0.5, 0.5}, at = {-30 * s, 0},
                    size = {340, 600},
                    children = {
    ui.image { name = "Halo", anchor = ui.center, at = {67 * s, 90}, size = {440, 440}, picture = "ui/result/rays",
               color = colour, raycast = false },
    framed("Second", {-107.5 * s, 139}, 125, s < 0),
    framed("Third", {-107.5 * s, -24}, 125, s < 0),
    framed("First", {67.5 * s, 90}, 205, s < 0),
    card("Card1", {-116 * s, -200}),
    card("Card2", {0, -200}),
    card("Card3", {116 * s, -200}),
  } }
end

-- One half of the split stage: it spans its half of the screen and 70 units over the middle, keeping the
-- 140 units at its slanted seam (210 picture pixels) as drawn, so the two seams meet at any width.
local function stage(name, which)
  local left = which == "left"
  return ui.image { name = name, anchor_min = {left and 0 or 0.5, 0}, anchor_max = {left and 0.5 or 1, 1},
                    pivot = {left and 0 or 1, 0.5}, size = {70, 0}, picture = "ui/versus/side_" .. which,
                    border = { left = left and 0 or 210, right = left and 210 or 0, top = 0, bottom = 0 },
                    raycast = false }
end

local function lineup(prefix)
  local base = "/Canvas/Versus/" .. prefix .. "/"
  local list = {}
  for _, n in ipairs { "First", "Second", "Third" } do list[#list + 1] = base .. n .. "/Portrait" end
  for i = 1, 3 do list[#list + 1] = base .. "Card" .. i .. "/Portrait" end
  return list
end

local versus = ui.panel { name = "Versus", stretch = true, active = false, children = {
  stage("LeftStage", "left"),
  stage("RightStage", "right"),
  side("Left", 1, cyan),
  side("Right", -1, vermilion),
  ui.image { name = "Emblem", anchor = ui.center, at = {0, 40}, size = {200, 200}, picture = "ui/versus/emblem",
             alpha = 0, blocks_input = false, raycast = false },
  ui.image { name = "Flash", stretch = true, color = "#ffffff", alpha = 0, blocks_input = false, raycast = false },
  ui.panel { name = "Skip", anchor = ui.bottom, at = {0, 24}, size = {220, 80}, alpha = 0, interactable = false,
             children = {
    kit.button { name = "Fight", style = "medium", ink = true, anchor = ui.center, text = "开战",
                 on_click = { ui.call("/Canvas", "StartButton.Change5", "Play") } },
  } },
} }

local outcome = ui.panel { name = "Outcome", stretch = true, active = false, children = {
  -- The split stage again, dimmed, behind the winners.
  ui.panel { name = "Stage", stretch = true, alpha = 0.35, blocks_input = false, children = {
    stage("LeftStage", "left"),
    stage("RightStage", "right"),
  } },
  ui.image { name = "Glow", anchor = ui.center, at = {0, 130}, size = {900, 900}, picture = "ui/result/rays",
             color = {60, 200, 220, 150}, alpha = 0, blocks_input = false, raycast = false,
             components = { { class = "Animator", set = "result_rays", unscaled = true } } },
  ui.panel { name = "Portraits", anchor = ui.center, size = {720, 400}, alpha = 0, blocks_input = false, children = {
    framed("Second", {-215, 100}, 150),
    framed("Third", {215, 100}, 150),
    framed("First", {0, 125}, 220),
  } },
  ui.image { name = "Plate", anchor = ui.center, at = {0, -80}, size = {720, 160}, picture = "ui/result/plate_won",
             alpha = 0, blocks_input = false, raycast = false, children = {
    ui.text { name = "Word", anchor = ui.center, size = {500, 110}, text = "", font = "heading", font_size = 84,
              color = ui.gold, outline = 6, outline_color = ui.ink, wrap = false },
  } },
  ui.panel { name = "Ways", anchor = ui.bottom, pivot = {0.5, 0}, at = {0, 40}, size = {680, 96}, alpha = 0,
             interactable = false,
             components = { { class = "GridLayout", cell_size = {320, 96}, spacing = {40, 0}, rows = 1, fit = true } },
             children = {
    kit.button { name = "Again", text = "再来一局", on_click = { ui.call("/Canvas", "StartButton.Change5", selection) } },
    kit.button { name = "Lobby", ink = true, text = "返回大厅", sound = "menu/back",
                 on_click = { ui.call("/Canvas", "StartButton.Change5", "Player2") } },
  } },
} }

local canvas = ui.canvas { name = "Canvas", order = 0, children = {
  ui.image { name = "Back", stretch = true, color = ui.ink, raycast = false },
  versus,
  outcome,
} }
for _, child in ipairs(overlay) do table.insert(canvas.children, child) end
canvas.tag = "Canvas"
for _, c in ipairs(switch) do table.insert(canvas.components, c) end
local base = "/Canvas/Outcome/"
for _, c in ipairs {
  { class = "PlaySound", sounds = { "battle/swing_heavy", "battle/hit_heavy", "battle/gong" } },
  { class = "加载", inf = "Information", l = lineup("Left"), r = lineup("Right"),
    rz = { base .. "Portraits/First/Portrait", base .. "Portraits/Second/Portrait", base .. "Portraits/Third/Portrait" },
    text = base .. "Plate/Word", again = base .. "Ways/Again", plate = base .. "Plate", glow = base .. "Glow",
    plates = { "ui/result/plate_won", "ui/result/plate_lost", "ui/result/plate_draw", "ui/result/plate_tower",
               "ui/result/plate_trial" },
    selection = selection },
  { class = "Animator", set = "loading_screen", unscaled = true },
} do table.insert(canvas.components, c) end

-- A group fades in from `from` to `to`; `live` lets it take presses from `from` on.
local function appear(path, from, to)
  return { path = path, class = "CanvasGroup", field = "alpha", keys = { [0] = 0, [from] = 0, [to] = 1 } }
end
local function live(path, from)
  return { path = path, class = "CanvasGroup", field = "interactable", keys = { [0] = false, [from] = true } }
end

return {
  scenes = { Loading = {
    { name = "Music", tag = "guangbo", components = { { class = "AudioSource", music = true, volume = 0.7 } } },
    { name = "Sound", tag = "Sound", components = { { class = "AudioSource", volume = 0.9 } } },
    canvas,
  } },

  animation_sets = {
    -- "a1" plays the versus screen, "a2" the outcome banner, "a3" the trial's card picks.
    loading_screen = {
      start = "Idle",
      parameters = { a1 = "bool", a2 = "bool", a3 = "bool" },
      states = {
        Idle = { loops = true },
        -- The halves sweep in from the edges, the line-ups follow, the emblem slams down with a flash;
        -- after a held look the battle loads (the button goes at once).
        Versus = { frames = 180, tracks = {
          { path = "Versus", field = "active", keys = { [0] = true } },
          { path = "Versus/LeftStage", class = "UiRect", field = "position", keys = { [0] = {-760, 0}, [12] = {0, 0} } },
          { path = "Versus/RightStage", class = "UiRect", field = "position", keys = { [0] = {760, 0}, [12] = {0, 0} } },
          { path = "Versus/Left", class = "UiRect", field = "position",
            keys = { [0] = {-630, 0}, [8] = {-630, 0}, [20] = {-16, 0}, [25] = {-30, 0} } },
          { path = "Versus/Right", class = "UiRect", field = "position",
            keys = { [0] = {630, 0}, [8] = {630, 0}, [20] = {16, 0}, [25] = {30, 0} } },
          { path = "Versus/Emblem", field = "scale",
            keys = { [0] = {3, 3, 1}, [22] = {3, 3, 1}, [29] = {0.88, 0.88, 1}, [34] = {1, 1, 1}, [120] = {1, 1, 1},
                     [126] = {1.12, 1.12, 1}, [134] = {1, 1, 1} } },
          appear("Versus/Emblem", 22, 27),
          { path = "Versus/Flash", class = "CanvasGroup", field = "alpha", keys = { [0] = 0, [28] = 0, [30] = 0.75, [44] = 0 } },
          appear("Versus/Skip", 40, 50),
          live("Versus/Skip", 40),
        }, events = { [8] = { "PlaySound.Sound", 0 }, [29] = { "PlaySound.Sound", 1 },
                      [180] = { "StartButton.Change5", "Play" } } },
        -- The plate drops into place, the line-up rises behind it, then the ways out appear.
        Outcome = { frames = 60, tracks = {
          { path = "Outcome", field = "active", keys = { [0] = true } },
          { path = "Outcome/Plate", field = "scale", keys = { [0] = {2.2, 2.2, 1}, [9] = {0.94, 0.94, 1}, [13] = {1, 1, 1} } },
          appear("Outcome/Plate", 0, 7),
          { path = "Outcome/Portraits", class = "UiRect", field = "position", keys = { [0] = {0, -80}, [10] = {0, -80}, [22] = {0, 0} } },
          appear("Outcome/Portraits", 10, 20),
          appear("Outcome/Glow", 6, 24),
          appear("Outcome/Ways", 30, 42),
          live("Outcome/Ways", 30),
        }, events = { [6] = { "PlaySound.Sound", 2 } } },
        Cards = { loops = true },
      },
      transitions = {
        { from = "Idle", to = "Versus", when = "a1" },
        { from = "Idle", to = "Outcome", when = "a2" },
        { from = "Idle", to = "Cards", when = "a3" },
      },
    },
    -- The rays behind the outcome turn slowly; a twelfth of a turn brings them back to where they began.
    result_rays = {
      start = "Turn",
      states = { Turn = { frames = 480, loops = true, tracks = {
        { field = "rotation", keys = { [0] = 0, [480] = -30 } },
      } } },
    },
  },
}
