-- The lobby's option panels: the settings panel (touch, light, music volume), the key panel with the 26 key
-- slots of both players, and the touch layout editor. Each panel is a full-screen group that shades the
-- lobby behind it and takes its presses.
--
--   local options = import("options")
--   local panels, controller = options.build("/Canvas", "/Lobby")
--
-- `panels` go on the canvas (in this order, after everything they cover); `controller` holds the lobby
-- controller's option fields (paths under the canvas path). The buttons call the lobby controller on the
-- object at the second path.
local ui = import("ui")
local kit = import("kit")
local keys = import("keys")
local options = {}

local teal, navy, red, violet, brown, green = "#2a9d8f", "#2b3a67", "#e0452b", "#7b5ea7", "#b7802c", "#4f9d3a"
local shade = {27, 18, 38, 215}


-- A full-screen group: the shade that takes every press, then the children.
local function layer(name, children, tint)
  table.insert(children, 1, ui.image { name = "Shade", stretch = true, color = tint or shade })
  return ui.panel { name = name, stretch = true, active = false, children = children }
end

-- ---------------------------------------------------------------------------------------- settings panel

-- A labelled row of the settings panel at height y.
local function row_label(name, text, y)
  return ui.text { name = name, anchor = ui.center, at = {-180, y}, size = {240, 60}, text = text, font = "heading",
                   font_size = 34, color = ui.paper, outline = 2, outline_color = ui.ink, align = "left", wrap = false }
end

-- A switch: its picture shows on or off, and its first child says 开 or 关 beside it.
local function switch(call, name, handler, y)
  return ui.button { name = name, anchor = ui.center, at = {60, y}, size = {128, 64}, picture = "ui/toggle_off",
                     press_scale = 0.96, sound = "menu/tick", on_click = call(handler), children = {
    ui.text { name = "State", anchor = ui.right, pivot = {0, 0.5}, at = {22, 0}, size = {80, 56}, text = "关",
              font = "heading", font_size = 34, color = ui.gold, outline = 2, outline_color = ui.ink, align = "left",
              wrap = false },
  } }
end

-- The music slider in the kit's art: a track, the gold fill and the knob at its end.
local function volume(y)
  return ui.image { name = "Volume", anchor = ui.center, at = {120, y}, size = {320, 24}, picture = "ui/slider_track",
                    border = { left = 18, right = 18, top = 0, bottom = 0 },
                    components = { { class = "Slider", value = 0.8, min = 0, max = 1 } }, children = {
    ui.image { name = "Fill", anchor_min = {0, 0}, anchor_max = {0, 1}, pivot = {0, 0.5}, size = {0, 0},
               picture = "ui/slider_fill", border = { left = 18, right = 18, top = 0, bottom = 0 }, raycast = false },
    ui.image { name = "Handle", anchor = {0, 0.5}, pivot = {0.5, 0.5}, size = {64, 64}, picture = "ui/slider_knob",
               raycast = false },
  } }
end

local function settings_panel(call)
  return layer("Settings", {
    kit.panel { name = "Window", size = {760, 520}, title = "设置", on_close = call("OffSet"),
                children = {
      row_label("TouchLabel", "触屏操作", 110), switch(call, "Touch", "Phone", 110),
      row_label("LightLabel", "场景光效", 30), switch(call, "Light", "Light", 30),
      row_label("VolumeLabel", "音乐音量", -50), volume(-50),
      kit.button { name = "KeysButton", style = "medium", ink = true, anchor = ui.center, at = {-130, -150},
                   text = "按键设置", sound = "menu/open", on_click = call("onkey") },
      kit.button { name = "LayoutButton", style = "medium", ink = true, anchor = ui.center, at = {130, -150},
                   text = "触屏布局", sound = "menu/open", on_click = call("PhoneOn") },
    } },
  })
end

-- ---------------------------------------------------------------------------------------- key panel

-- Each player's block: the four directions as a cross, then the nine actions, three to a row. Entries are
-- {slot, what it does, column, row}; the slot numbers are the key panel's (and the controller's) own.
local function block(up, left, down, right, j, u, i, o, k, l, g, h, t)
  return {
    {up, "上", 2, 1}, {left, "左", 1, 2}, {down, "下", 2, 2}, {right, "右", 3, 2},
    {j, "普攻", 1, 3}, {u, "技能U", 2, 3}, {i, "技能I", 3, 3},
    {o, "奥义", 1, 4}, {k, "密卷", 2, 4}, {l, "通灵", 3, 4},
    {g, "技能G", 1, 5}, {h, "技能H", 2, 5}, {t, "闪避", 3, 5},
  }
end
local players = {
  { name = "玩家一", x = -214, slots = block(10, 9, 11, 8, 0, 1, 2, 3, 6, 7, 4, 5, 24) },
  { name = "玩家二", x = 214, slots = block(22, 21, 23, 20, 12, 13, 14, 15, 18, 19, 16, 17, 25) },
}
local cell_w, row_h, top = 128, 80, 222

local function key_panel(root, call)
  local me = root .. "/Keys/Window"
  local slots, names, slot_names, texts = {}, {}, {}, {}
  for _, player in ipairs(players) do
    names[#names + 1] = ui.text { name = "Header" .. #names, anchor = ui.center, at = {player.x, top + 14},
                                  size = {384, 44}, text = player.name, font = "heading", font_size = 34,
                                  color = ui.gold, outline = 2, outline_color = ui.ink, wrap = false }
    for _, entry in ipairs(player.slots) do
      local slot, what, column, row = entry[1], entry[2], entry[3], entry[4]
      local x = player.x + (column - 2) * cell_w
      local y = top - 20 - (row - 1) * row_h
      names[#names + 1] = ui.text { name = "What" .. slot, anchor = ui.center, at = {x, y - 2}, size = {124, 26},
                                    text = what, font = "body", font_size = 20, color = ui.paper, wrap = false }
      slots[slot + 1] = ui.button { name = "Slot" .. slot, anchor = ui.center, at = {x, y - 42}, size = {116, 52},
                                    picture = "ui/key_slot", pressed_picture = "ui/key_slot_pressed",
                                    color = {161, 161, 161, 255}, press_scale = 1, sound = "menu/tick",
                                    on_click = call("change", slot), children = {
        ui.text { name = "Key", anchor = ui.center, at = {0, 2}, size = {108, 44}, text = "", font = "heading",
                  font_size = 24, color = ui.ink },
      } }
      slot_names[slot + 1] = player.name .. "「" .. what .. "」"
      texts[slot + 1] = me .. "/Slots/Slot" .. slot .. "/Key"
    end
  end
  local panel = layer("Keys", {
    kit.panel { name = "Window", size = {900, 680}, title = "按键设置", on_close = call("offkey"),
                children = {
      ui.panel { name = "Names", stretch = true, children = names },
      ui.panel { name = "Slots", stretch = true, children = slots },
      ui.text { name = "Prompt", anchor = ui.center, at = {-110, -240}, size = {560, 44}, text = "", font = "body",
                font_size = 26, color = ui.gold, wrap = false },
      kit.button { name = "Defaults", style = "medium", ink = true, anchor = ui.center, at = {290, -240},
                   text = "恢复默认", sound = "menu/back", on_click = call("重置") },
    } },
  })
  return panel, { keys = me .. "/Slots", tex = texts, prompt = me .. "/Prompt", slot_names = slot_names }
end

-- ---------------------------------------------------------------------------------------- layout editor

-- The battle's touch layout (content/lib/hud.lua) as handles to drag: the same sizes, on the same two
-- 1280x720 hands, so that a saved place means the same in the editor as in battle.
local function handle(o)
  local d = o.d
  local children = {}
  if o.ring ~= false then
    children[#children + 1] = ui.image { name = "Ring", anchor = ui.center, size = {d * 1.255, d * 1.255},
                                         picture = "ui/hud/skill_disc", raycast = false }
  end
  if o.letter then
    children[#children + 1] = ui.text { name = "Letter", stretch = true, text = o.letter, font = "heading",
                                        font_size = math.floor(d * 0.42), color = ui.paper, outline = 3,
                                        outline_color = ui.ink, wrap = false }
  end
  return ui.image { name = o.name, anchor = ui.center, at = o.at, size = {d, d}, picture = o.picture,
                    color = o.picture and "#ffffff" or o.color, circle = o.circle ~= false,
                    components = { { class = "LayoutHandle" } }, children = children }
end

local function layout_editor(root, call)
  local place = keys.touch_layout
  local at = function(i) return { place[i][1], place[i][2] } end
  local me = root .. "/Layout"
  local lh, rh = me .. "/LeftHand", me .. "/RightHand"
  local stick = handle { name = "Stick", d = 240, at = at(1), picture = "ui/hud/stick_base", ring = false,
                         circle = false }
  table.insert(stick.children, ui.image { name = "Knob", anchor = ui.center, size = {104, 104},
                                          picture = "ui/hud/stick_knob", raycast = false })
  local buttons = {
    handle { name = "J", d = 136, at = at(2), picture = "ui/hud/icon_attack" },
    handle { name = "U", d = 96, at = at(3), color = teal, letter = "U" },
    handle { name = "I", d = 96, at = at(4), color = navy, letter = "I" },
    handle { name = "O", d = 96, at = at(5), color = red, letter = "O" },
    handle { name = "K", d = 96, at = at(6), picture = "ui/hud/icon_scroll_empty" },
    handle { name = "L", d = 96, at = at(7), picture = "ui/hud/icon_summon_empty" },
    handle { name = "T", d = 80, at = at(8), picture = "ui/hud/icon_escape" },
    handle { name = "G", d = 80, at = at(9), color = {240, 181, 69, 150}, letter = "G" },
    handle { name = "H", d = 80, at = at(10), color = {240, 181, 69, 150}, letter = "H" },
  }
  local panel = layer("Layout", {
    ui.panel { name = "LeftHand", anchor_min = ui.left, anchor_max = ui.left, pivot = ui.left, size = {1280, 720},
               children = { stick } },
    ui.panel { name = "RightHand", anchor_min = ui.right, anchor_max = ui.right, pivot = ui.right, size = {1280, 720},
               children = buttons },
    -- The bar along the top edge, where the battle has its health bars and no buttons.
    ui.text { name = "Hint", anchor = ui.top, at = {0, -30}, size = {440, 60}, text = "拖动按钮，摆到顺手的位置",
              font = "heading", font_size = 32, color = ui.gold, outline = 2, outline_color = ui.ink, wrap = false },
    kit.button { name = "LayoutDefaults", style = "medium", ink = true, anchor = ui.top_left, at = {24, -24},
                 text = "恢复默认", sound = "menu/back", on_click = call("重置1") },
    kit.button { name = "LayoutDone", style = "medium", anchor = ui.top_right, at = {-24, -24}, text = "完成",
                 sound = "menu/press", on_click = call("PhoneOff") },
  }, {27, 18, 38, 245})
  local ptr = { lh .. "/Stick" }
  for _, b in ipairs(buttons) do ptr[#ptr + 1] = rh .. "/" .. b.name end
  return panel, ptr
end

-- ---------------------------------------------------------------------------------------- together

function options.build(root, controller)
  -- A button's call of a lobby controller handler.
  local call = function(handler, argument) return { ui.call(controller, "KeBoard2." .. handler, argument) } end
  local keys_panel, key_fields = key_panel(root, call)
  local editor, ptr = layout_editor(root, call)
  local panels = { settings_panel(call), keys_panel, editor }
  local fields = {
    set = root .. "/Settings", keyboard = root .. "/Keys", phkey = root .. "/Layout",
    phone = root .. "/Settings/Window/Touch", lig = root .. "/Settings/Window/Light",
    so = root .. "/Settings/Window/Volume",
    keys = key_fields.keys, tex = key_fields.tex, prompt = key_fields.prompt, slot_names = key_fields.slot_names,
    ptr = ptr, switch_on = "ui/toggle_on", switch_off = "ui/toggle_off",
  }
  return panels, fields
end

return options
