-- "Play": the battle scene on the chosen stage, with the HUD of both layouts, the camera rig, the flash,
-- the banners and the floating numbers.
local ui = import("ui")
local kit = import("kit")
local hud = import("hud")
local fx = import("fx")

local switch, overlay = kit.switcher("/Canvas", { sound = "/Music" })

-- The touch buttons sit on the default layout until the battle system moves them onto the player's own.
local layout = import("keys").touch_layout
local elements, fields = hud.build("/Canvas", layout)

-- Under the HUD: the shade of a slowed time stop and the glow of a running burst, both off until the
-- battle system shows them.
local children = {
  ui.image { name = "TimeStop", stretch = true, color = {27, 18, 38, 110}, active = false, raycast = false },
  ui.image { name = "Burst", stretch = true, picture = "battle/burst_edge", color = "#ffffff", active = false,
             raycast = false },
}
for _, e in ipairs(elements) do children[#children + 1] = e end
children[#children + 1] = kit.button { name = "Leave", style = "medium", ink = true, anchor = ui.top,
                                       at = {0, -150}, size = {160, 60}, font_size = 24, text = "返回大厅",
                                       sound = "menu/back",
                                       on_click = { ui.call("/Canvas", "StartButton.Change5", "Player2") } }
-- The training buttons, shown only in training: the infinite mode and full health for both.
children[#children + 1] = kit.button { name = "Infinite", style = "medium", ink = true, anchor = ui.top_right,
                                       at = {-24, -220}, size = {176, 64}, font_size = 26, text = "无限火力",
                                       sound = "menu/press", on_click = { ui.call("/Match", "CreatPlayer.无限火力") } }
children[#children + 1] = kit.button { name = "Restore", style = "medium", ink = true, anchor = ui.top_right,
                                       at = {-24, -300}, size = {176, 64}, font_size = 26, text = "恢复血量",
                                       sound = "menu/press", on_click = { ui.call("/Match", "CreatPlayer.恢复血量") } }
-- The screen flash: white until a flash gives it a colour; it lets every press through.
children[#children + 1] = ui.image { name = "Flash", stretch = true, color = "#ffffff", alpha = 0,
                                     blocks_input = false, raycast = false }
local canvas = ui.canvas { name = "Canvas", order = 0, children = children }
for _, child in ipairs(overlay) do table.insert(canvas.children, child) end
canvas.tag = "Canvas"
for _, c in ipairs(switch) do table.insert(canvas.components, c) end
table.insert(canvas.components, { class = "FadeColor", fade = "/Canvas/Flash", fadeDuration = 0.08 })

-- The battle stages, in the order of the shop's maps (`Bag.map`): the battle system shows entry `Bag.nowmap`
-- alone. Each follows the camera layer by layer. Its light overlay is a clip of its own, drawn over the
-- paving, under the one "Light" object that the light setting switches, and shown with its own stage only.
local stages = { "lantern_bridge", "night_market", "temple_court", "festival_roof", "bamboo_grove", "rain_quay" }
local map, stage_objects, lights = {}, {}, {}
for k, clip in ipairs(stages) do
  local name = k == 1 and "Stage" or ("Stage " .. k)
  map[k] = "/" .. name
  stage_objects[k] = { name = name, active = k == 1, components = {
    { class = "VideoPlayer", clip = clip, behind_world = true, rest = {0.3, 2.13}, rest_size = 3.6 },
  } }
  lights[k] = { name = name, components = {
    { class = "VideoPlayer", clip = clip .. "_light", behind_world = true, sorting_order = -999,
      rest = {0.3, 2.13}, rest_size = 3.6, shown_with = map[k] },
  } }
end

-- Puts the stages and the light after the sound objects of the scene's list, behind the walls.
local function with_stages(objects)
  local at = 1
  for n, object in ipairs(objects) do
    if object.name == "Sound" then at = n + 1 end
  end
  for k, object in ipairs(stage_objects) do table.insert(objects, at + k - 1, object) end
  table.insert(objects, at + #stage_objects, { name = "Light", children = lights })
  return objects
end

-- The battle system and its HUD fields.
local system = { class = "system", settings = "Settings", key = "自定义", bag = "Bag", inf = "Information",
                 cp = "/Match", map = map, black = "/Canvas/TimeStop", baonu = "/Canvas/Burst",
                 batia = "armour_spark", ["散"] = "scroll_dispel", ["手里剑"] = "card_darts",
                 ["御"] = "card_guard_effect" }
for name, value in pairs(fields) do system[name] = value end

local gong = "battle/gong"

return {
  scenes = { Play = with_stages {
    -- The camera rests over the middle of the stage, the floor in the lower half of the view: at its
    -- normal size the whole walled stage is in sight and it only drifts sideways after the fighters; it
    -- keeps a 16:9 view's width on narrower screens.
    { name = "Main Camera", tag = "MainCamera", position = {0.3, 2.13, -100}, components = {
      { class = "Camera", size = 3.6, narrowest_aspect = 16 / 9 },
      { class = "CameraFollow", smoothing = 0.12, minPosition = {0, 2.13, 0}, maxPosition = {0.6, 2.13, 0} },
      { class = "CameraZoom", size = 3.6, zoom = 2.9 },
    }, children = {
      -- Holds cut-ins drawn in the world over the fight, such as Wendor's strengthened mirror.
      { name = "Wen_skill" },
    } },
    -- The shake sits on the object tagged "Camera" and shakes the main camera.
    { name = "Camera Shake", tag = "Camera", components = {
      { class = "CameraFight", virtualCamera = "/Main Camera" },
    } },
    { name = "Music", tag = "guangbo", components = { { class = "AudioSource", music = true, volume = 0.7 } } },
    { name = "Sound", tag = "Sound", components = { { class = "AudioSource", volume = 0.9 } } },
    -- The walls: roots stay within x -6.4 to 7.0 and depth -1.5 to 0.95 (the walls' faces are half a
    -- footprint farther out). Only the side walls report contacts by tag.
    { name = "Walls", children = {
      { name = "Left Wall", tag = "Lw", layer = "Wall", position = {-7.3, -0.27, 0},
        components = { { class = "BoxCollider", size = {1, 10} } } },
      { name = "Right Wall", tag = "Rw", layer = "Wall", position = {7.9, -0.27, 0},
        components = { { class = "BoxCollider", size = {1, 10} } } },
      { name = "Back Wall", layer = "Wall", position = {0.3, 1.6, 0},
        components = { { class = "BoxCollider", size = {20, 1} } } },
      { name = "Front Wall", layer = "Wall", position = {0.3, -2.15, 0},
        components = { { class = "BoxCollider", size = {20, 1} } } },
    } },
    -- The match controller; the fighters start on the stage's middle line, 3.6 units apart.
    { name = "Match", components = { {
      class = "CreatPlayer", inf = "Information", p1 = "/Match/Left", p2 = "/Match/Right",
      feet1 = "feet_left", feet2 = "feet_right", begin = "banner_round", number = { "ui/hud/round_1", "ui/hud/round_2", "ui/hud/round_3", "ui/hud/round_4", "ui/hud/round_5" }, ko = "banner_ko",
      ov = "banner_timeout", wi = "banner_win", dr = "banner_draw", aoyi = "cut_in",
      le = "/Canvas/Left/Portrait/Face", ri = "/Canvas/Right/Portrait/Face",
      lig = "/Light", wxhl1 = "/Canvas/Infinite", hfxl = "/Canvas/Restore", wxhl = "/Canvas/Infinite",
      ["毒"] = "arena_poison", ["查克拉"] = "arena_chakra",
    } }, children = {
      { name = "Left", position = {-1.5, -0.27, 0} },
      { name = "Right", position = {2.1, -0.27, 0}, rotation = {0, 180, 0} },
    } },
    -- Parents of the result banners and of the ultimate cut-in.
    { name = "Other", tag = "Other" },
    { name = "Aoyi", tag = "Aoyi" },
    { name = "System", tag = "system", components = { system } },
    canvas,
  } },

  templates = {
    -- The round banner: the bronze plate struck once for each round, then the drums call the fight.
    banner_round = hud.banner { name = "banner_round", plate = "ui/hud/banner_round", number = true, set = "round_in",
                                components = { { class = "StartSound", t = 1, sounds = {
                                  "battle/fight", "battle/round_1", "battle/round_2", "battle/round_3",
                                  "battle/round_4", "battle/round_5" } } } },
    banner_ko = hud.banner { name = "banner_ko", plate = "ui/hud/banner_ko", text = "击倒", font_size = 84,
                             lettering = "ui/hud/ko_lettering",
                             components = { { class = "PlaySound", isstart = true, n = 0, sounds = { "battle/ko" } },
                                            { class = "Delete", time = 2.2, unscale = true } } },
    banner_timeout = hud.banner { name = "banner_timeout", plate = "ui/hud/banner_timeout", text = "时间到",
                                  components = { { class = "PlaySound", isstart = true, n = 0, sounds = { gong } },
                                                 { class = "Delete", time = 2.2, unscale = true } } },
    banner_win = hud.banner { name = "banner_win", plate = "ui/hud/banner_win", text = "胜利", portrait = true,
                              components = { { class = "Delete", time = 2.2, unscale = true } } },
    banner_draw = hud.banner { name = "banner_draw", plate = "ui/hud/banner_draw", text = "平局",
                               components = { { class = "Delete", time = 2.2, unscale = true } } },
    float = hud.float { name = "float" },
    -- A blow on super armour glances off: a steel ring where it lands instead of the attack's spark.
    armour_spark = fx.spark("armour_spark", { picture = "battle/armour_ring", height = 1.1, ahead = 0.1, size = 1.1 }),
    -- The feet markers that tell the two sides apart in a mirror match.
    feet_left = { name = "feet_left", components = { { class = "SpriteRenderer", picture = "battle/feet_left", order = -1 } } },
    feet_right = { name = "feet_right", components = { { class = "SpriteRenderer", picture = "battle/feet_right", order = -1 } } },
    -- The ultimate-finish cut-in: child 1 holds the picture, child 2 the two lines of text.
    cut_in = { name = "cut_in", components = { { class = "Canvas", sorting_order = 25 },
                                               { class = "Delete", time = 3.2, unscale = true } }, children = {
      ui.image { name = "Shade", stretch = true, color = "#000000", alpha = 0.55, raycast = false },
      ui.panel { name = "Frame", anchor = ui.center, size = {1280, 300}, alpha = 1, blocks_input = false, children = {
        ui.image { name = "Picture", anchor = ui.center, size = {1280, 300}, raycast = false } } },
      ui.panel { name = "Words", anchor = ui.center, size = {1280, 300}, alpha = 1, blocks_input = false, children = {
        ui.panel { name = "Pad1", size = {1, 1}, alpha = 0 },
        ui.panel { name = "Pad2", size = {1, 1}, alpha = 0 },
        ui.text { name = "Cn", anchor = ui.center, at = {0, -110}, size = {900, 80}, text = "", font = "heading",
                  font_size = 64, color = ui.gold, outline = 5, outline_color = ui.ink, wrap = false },
        ui.text { name = "Jp", anchor = ui.center, at = {0, -170}, size = {900, 50}, text = "", font = "body",
                  font_size = 32, color = "#ffffff", outline = 3, outline_color = ui.ink, wrap = false },
      } },
    } },
  },

  animation_sets = {
    -- A banner drops into place from twice its size while it fades in, holds, and fades out.
    banner_in = {
      start = "Show",
      states = {
        Show = { frames = 120, tracks = {
          { path = "Plate", field = "scale", keys = { [0] = {2.2, 2.2, 1}, [9] = {0.94, 0.94, 1}, [13] = {1, 1, 1} } },
          { path = "Plate", class = "CanvasGroup", field = "alpha",
            keys = { [0] = 0, [7] = 1, [102] = 1, [120] = 0 } },
          -- a winner's portrait swings in after the plate
          { path = "Portrait", field = "scale", keys = { [0] = {0.4, 0.4, 1}, [10] = {0.4, 0.4, 1}, [16] = {1.1, 1.1, 1}, [20] = {1, 1, 1} } },
          { path = "Portrait", class = "CanvasGroup", field = "alpha", keys = { [0] = 0, [10] = 0, [15] = 1, [102] = 1, [120] = 0 } },
        } },
      },
    },
    -- The round banner likewise, calling the round and then the fight, and removing itself.
    round_in = {
      start = "Show",
      states = {
        Show = { frames = 120, tracks = {
          { path = "Plate", field = "scale", keys = { [0] = {2.2, 2.2, 1}, [9] = {0.94, 0.94, 1}, [13] = {1, 1, 1} } },
          { path = "Plate", class = "CanvasGroup", field = "alpha",
            keys = { [0] = 0, [7] = 1, [102] = 1, [120] = 0 } },
          { path = "Before", class = "CanvasGroup", field = "alpha", keys = { [0] = 0, [9] = 0, [13] = 1, [102] = 1, [120] = 0 } },
          { path = "After", class = "CanvasGroup", field = "alpha", keys = { [0] = 0, [9] = 0, [13] = 1, [102] = 1, [120] = 0 } },
          -- the medallion drops in after the plate and flares as the fight is called
          { path = "Number", field = "scale",
            keys = { [0] = {3, 3, 1}, [10] = {3, 3, 1}, [18] = {0.9, 0.9, 1}, [22] = {1, 1, 1}, [70] = {1, 1, 1},
                     [74] = {1.25, 1.25, 1}, [80] = {1, 1, 1} } },
          { path = "Number", class = "CanvasGroup", field = "alpha", keys = { [0] = 0, [10] = 0, [16] = 1, [102] = 1, [120] = 0 } },
          { path = "Glow", class = "Image", field = "color",
            keys = { [0] = {255, 217, 138, 0}, [70] = {255, 217, 138, 0}, [74] = {255, 217, 138, 200},
                     [90] = {255, 217, 138, 0} } },
        }, events = { [0] = "StartSound.Round", [70] = "StartSound.Fight", [120] = "StartSound.Delete" } },
      },
    },
    -- A number pops up, rises and fades.
    float_rise = {
      start = "Rise",
      states = {
        Rise = { frames = 54, tracks = {
          { path = "Anchor/Value", class = "UiRect", field = "position",
            keys = { [0] = {0, 10}, [12] = {0, 60}, [54] = {0, 110} } },
          { path = "Anchor/Value", field = "scale", keys = { [0] = {1.5, 1.5, 1}, [6] = {1, 1, 1} } },
          { path = "Anchor", class = "CanvasGroup", field = "alpha", keys = { [0] = 1, [34] = 1, [54] = 0 } },
        } },
      },
    },
  },
}
