-- The battle HUD, the touch controls, the banners and the floating numbers of the "Play" scene, drawn with
-- the art in content/ui/hud (sizes and fill windows: content/ui/README.md).
local ui = import("ui")
local hud = {}

local teal, navy, red, violet, brown, green = "#2a9d8f", "#2b3a67", "#e0452b", "#7b5ea7", "#b7802c", "#4f9d3a"
local shade = {27, 18, 38, 165}  -- the cooldown pie over an icon

-- The health bars are drawn at 0.9 of their art: a frame of 468x50.4 with the fill window inside it.
local k = 0.9
local frame_w, frame_h = 520 * k, 56 * k

-- One side's top corner: portrait, health bar with its trail, energy, pips and the combo-protection mark.
-- `side` is "left" or "right"; `pips` is 6 on the left (six-point mode) and 4 on the right.
local function corner(side, pips)
  local left = side == "left"
  local s = left and 1 or -1
  local anchor = left and ui.top_left or ui.top_right
  local p = left and "l" or "r"
  local window_x = left and 30 or 46
  local children = {
    -- The portrait: the first fighter's small round portrait, set by the match controller; the right one
    -- is mirrored so that both faces look into the fight.
    ui.image { name = "Portrait", anchor = anchor, at = {s * 18, -10}, size = {104, 104}, color = ui.ink,
               circle = true, raycast = false, children = {
      ui.image { name = "Face", anchor = ui.center, size = {104, 104}, color = "#ffffff", scale = {s, 1, 1},
                 raycast = false },
    } },
    -- The bar: frame, then the red trail, then the gold health, both drained from the outer end.
    ui.image { name = "Health", anchor = anchor, at = {s * 112, -26}, size = {frame_w, frame_h},
               picture = "ui/hud/health_frame_" .. side, raycast = false, children = {
      ui.image { name = "Trail", anchor = ui.bottom_left, at = {window_x * k, 14 * k}, size = {444 * k, 28 * k},
                 picture = "ui/hud/health_trail", fill = "horizontal", fill_origin = left and 1 or 0,
                 fill_amount = 1, raycast = false },
      ui.image { name = "Fill", anchor = ui.bottom_left, at = {window_x * k, 14 * k}, size = {444 * k, 28 * k},
                 picture = "ui/hud/health_fill", fill = "horizontal", fill_origin = left and 1 or 0,
                 fill_amount = 1, raycast = false },
    } },
    -- Energy: hidden for a fighter without it.
    ui.image { name = "EnergyFrame", anchor = anchor, at = {s * 322, -84}, size = {240, 19.2},
               picture = "ui/hud/energy_frame", raycast = false, children = {
      ui.image { name = "Energy", anchor = ui.bottom_left, at = {9.6, 5.6}, size = {216, 8},
                 picture = "ui/hud/energy_fill", fill = "horizontal", fill_origin = left and 0 or 1,
                 fill_amount = 0, color = "#7fd6ff", raycast = false },
    } },
    ui.image { name = "Guard", anchor = anchor, at = {s * 96, -92}, size = {32, 32}, picture = "ui/hud/guard_mark",
               color = {255, 255, 255, 0}, raycast = false },
  }
  for i = 1, pips do
    local active = i <= 4
    children[#children + 1] = ui.image { name = "Pip" .. i, anchor = anchor, at = {s * (132 + (i - 1) * 34), -80},
                                         size = {28, 28}, picture = "ui/hud/pip_empty", active = active,
                                         raycast = false }
  end
  return ui.panel { name = left and "Left" or "Right", stretch = true, children = children }, p
end

-- A skill slot: the icon (slot image), the cooldown pie (child 0), the number (child 1), the ring over it
-- and, on the keyboard layout, the key letter under it.
local function slot(o)
  local d = o.d or 76
  local children = {
    ui.image { name = "Cooldown", stretch = true, color = shade, fill = "radial", fill_amount = 0, circle = true,
               raycast = false },
    ui.text { name = "Number", stretch = true, text = "", font = "heading", font_size = math.floor(d * 0.46),
              color = ui.paper, outline = 3, outline_color = ui.ink, wrap = false },
    ui.image { name = "Ring", anchor = ui.center, size = {d * 1.255, d * 1.255}, picture = "ui/hud/skill_disc",
               raycast = false },
  }
  if o.letter then
    children[#children + 1] = ui.text { name = "Key", anchor = ui.bottom, at = {0, -30}, size = {60, 30},
                                        text = o.letter, font = "heading", font_size = 24, color = ui.paper,
                                        outline = 2.5, outline_color = ui.ink, wrap = false }
  end
  return ui.image { name = o.name, anchor = o.anchor, at = o.at, size = {d, d}, color = o.color, circle = true,
                    raycast = o.raycast or false, active = o.active, children = children,
                    components = o.components }
end

-- A secondary timer ring over slot U or I: its own radial fill, 0 while nothing runs.
local function ring(name, anchor, at, d)
  return ui.image { name = name, anchor = anchor, at = at, size = {d + 14, d + 14}, color = ui.gold, fill = "radial",
                    fill_amount = 0, raycast = false }
end

-- The keyboard layout's row of one side: U, I, ultimate, escape, scroll and summon, with the two rings
-- and the G and H icons. Returns the group and the slot paths in slot order (U, I, O, T, K, U ring,
-- I ring, L).
local function key_row(side, letters, root)
  local left = side == "left"
  local anchor = left and ui.bottom_left or ui.bottom_right
  local s = left and 1 or -1
  local d, step, x0, y = 76, 88, 30, 46
  local colours = { teal, navy, red, violet, brown, green }
  local names = { "U", "I", "O", "T", "K", "L" }
  local children, slots = {}, {}
  for i = 1, 6 do
    local at = {s * (x0 + (i - 1) * step), y}
    if i <= 2 then
      children[#children + 1] = ring("Ring" .. names[i], anchor, {s * (x0 + (i - 1) * step - 7), y - 7}, d)
    end
    children[#children + 1] = slot { name = names[i], anchor = anchor, at = at, d = d, color = colours[i],
                                     letter = letters and letters[i] }
  end
  local g_at, h_at = s * (x0 + 6 * step + 6), s * (x0 + 6 * step + 6)
  children[#children + 1] = ui.image { name = "G", anchor = anchor, at = {g_at, y + 42}, size = {48, 48},
                                       color = {255, 255, 255, 0}, circle = true, raycast = false }
  children[#children + 1] = ui.image { name = "H", anchor = anchor, at = {h_at, y - 6}, size = {48, 48},
                                       color = {255, 255, 255, 0}, circle = true, raycast = false }
  local base = root .. "/" .. (left and "LeftKeys" or "RightKeys") .. "/"
  for _, n in ipairs { "U", "I", "O", "T", "K", "RingU", "RingI", "L" } do slots[#slots + 1] = base .. n end
  return ui.panel { name = left and "LeftKeys" or "RightKeys", stretch = true, children = children }, slots,
         base .. "G", base .. "H"
end

-- The touch layout: a move stick and large round buttons on the saved places (canvas units from the
-- centre; the battle system moves them onto the player's own layout). The U and I buttons are also aim
-- sticks. Returns the group, the touch slot paths (as the battle system reads them) and the sticks.
local function touch(root, layout)
  local at = function(i) return { layout[i][1], layout[i][2] } end
  local me = root .. "/Phone"
  local call = function(handler, key) return { ui.call(me, handler, key) } end
  local press = function(key) return call("button1.down", key) end
  local release = function(key) return call("button1.up", key) end
  local function button(o)
    local b = slot { name = o.name, anchor = ui.center, at = o.at, d = o.d or 104, color = o.color, raycast = true,
                     components = o.components }
    table.insert(b.components, 2, { class = "Button", on_press = press(o.key), on_release = release(o.key),
                                    press_scale = 1 })
    return b
  end
  -- G and H: clear until the fighter's move is ready, when the battle system gives them its picture.
  local function move_button(o)
    return ui.image { name = o.name, anchor = ui.center, at = o.at, size = {80, 80}, color = {255, 255, 255, 0},
                      circle = true, components = { { class = "Button", on_press = press(o.key),
                                                      on_release = release(o.key), press_scale = 1 } } }
  end
  local function aim_stick(key) -- an aim stick on the U and I buttons: a drag holds the key
    return { class = "JoyStick2", Center = me .. "/" .. key:upper() .. "/Knob", Bound = me .. "/" .. key:upper(),
             b1 = me, n = key, MaxRange = 40 }
  end
  local u = button { name = "U", key = "u", at = at(3), color = teal, components = { aim_stick("u") } }
  table.insert(u.children, ui.panel { name = "Knob", anchor = ui.center, size = {1, 1} })
  local i = button { name = "I", key = "i", at = at(4), color = navy, components = { aim_stick("i") } }
  table.insert(i.children, ui.panel { name = "Knob", anchor = ui.center, size = {1, 1} })
  -- The aim overlays and markers of the U and I sticks: clear and hidden until aim mode shows them.
  local function aim(key, place)
    return ui.image { name = "Aim" .. key, anchor = ui.center, at = at(place), size = {300, 300}, circle = true,
                      color = {255, 255, 255, 0}, raycast = false, children = {
      ui.image { name = "Marker", anchor = ui.center, size = {36, 36}, circle = true, color = ui.gold, active = false,
                 raycast = false },
    } }
  end
  local children = {
    aim("U", 3), aim("I", 4),
    ui.image { name = "Stick", anchor = ui.center, at = at(1), size = {240, 240}, picture = "ui/hud/stick_base",
               components = { { class = "JoyStick2", Center = me .. "/Stick/Knob", Bound = me .. "/Stick",
                                MaxRange = 72 } },
               children = {
      ui.image { name = "Knob", anchor = ui.center, size = {104, 104}, picture = "ui/hud/stick_knob", raycast = false },
    } },
    button { name = "J", key = "j", at = at(2), d = 136, color = ui.vermilion },
    ring("RingU", ui.center, at(3), 104), u,
    ring("RingI", ui.center, at(4), 104), i,
    button { name = "O", key = "o", at = at(5), color = red },
    button { name = "K", key = "e", at = at(6), color = brown },
    button { name = "L", key = "q", at = at(7), color = green },
    button { name = "T", key = "l", at = at(8), d = 92, color = violet },
    move_button { name = "G", key = "g", at = at(9) },
    move_button { name = "H", key = "h", at = at(10) },
  }
  local slots = {}
  for _, n in ipairs { "U", "I", "O", "T", "K", "RingU", "RingI", "L", "Stick", "J" } do slots[#slots + 1] = me .. "/" .. n end
  local buttons = { class = "button1", system = "/System", j = me .. "/J", u = me .. "/U", i = me .. "/I",
                    o = me .. "/O", e = me .. "/K", l = me .. "/T", g = me .. "/G", h = me .. "/H", q = me .. "/L",
                    uh = { me .. "/AimU" }, ih = { me .. "/AimI" }, ut = { me .. "/AimU/Marker" },
                    it = { me .. "/AimI/Marker" } }
  return ui.panel { name = "Phone", stretch = true, active = false, components = { buttons }, children = children },
         slots, { js = me .. "/Stick", uh = me .. "/U", ih = me .. "/I", gp = me .. "/G", hp = me .. "/H" }
end

-- The whole HUD under `root` (the canvas path): returns its elements and the battle system's fields.
function hud.build(root, layout)
  local left, _ = corner("left", 6)
  local right, _ = corner("right", 4)
  local keys_left, lj, gl, hl = key_row("left", { "U", "I", "O", "空格", "K", "L" }, root .. "/Computer")
  local keys_right, rj, gr, hr = key_row("right", nil, root .. "/Computer")
  local phone, lj1, sticks = touch(root, layout)
  local elements = {
    left, right,
    ui.image { name = "Timer", anchor = ui.top, at = {0, -6}, size = {150, 118}, picture = "ui/hud/timer",
               raycast = false, children = {
      ui.text { name = "Seconds", stretch = true, text = "60", font = "heading", font_size = 54, color = ui.paper,
                outline = 3, outline_color = ui.ink, wrap = false },
    } },
    ui.text { name = "LeftWin", anchor = ui.top_left, at = {130, -110}, size = {300, 60}, text = "", font = "heading",
              font_size = 44, color = ui.gold, outline = 3, outline_color = ui.ink, align = "left" },
    ui.text { name = "RightWin", anchor = ui.top_right, at = {-130, -110}, size = {300, 60}, text = "",
              font = "heading", font_size = 44, color = ui.gold, outline = 3, outline_color = ui.ink, align = "right" },
    ui.panel { name = "Computer", stretch = true, children = { keys_left, keys_right } },
    phone,
  }
  local function pips(side, n)
    local list = {}
    for i = 1, n do list[i] = root .. "/" .. side .. "/Pip" .. i end
    return list
  end
  local fields = {
    phone = root .. "/Phone", computer = root .. "/Computer",
    lhea = root .. "/Left/Health/Fill", rhea = root .. "/Right/Health/Fill",
    lhea1 = root .. "/Left/Health/Trail", rhea1 = root .. "/Right/Health/Trail",
    ln = root .. "/Left/EnergyFrame/Energy", rn = root .. "/Right/EnergyFrame/Energy",
    ln1 = root .. "/Left/EnergyFrame", rn1 = root .. "/Right/EnergyFrame",
    lb = root .. "/Left/Guard", rb = root .. "/Right/Guard",
    nl = pips("Left", 6), nr = pips("Right", 4),
    n1 = "ui/hud/pip_empty", n2 = "ui/hud/pip_filled", n3 = "ui/hud/pip_full",
    Tim = root .. "/Timer/Seconds", leftwin = root .. "/LeftWin", rightwin = root .. "/RightWin",
    lj = lj, rj = rj, lj1 = lj1, gl = gl, hl = hl, gr = gr, hr = hr, gp = sticks.gp, hp = sticks.hp,
    js = sticks.js, uh = sticks.uh, ih = sticks.ih,
  }
  return elements, fields
end

-- A banner template: a plate with our own words, scaled down into place and faded in, then out; the KO
-- banner also has the big lettering over its plate.
function hud.banner(o)
  local lettering = o.lettering and ui.image { name = "Lettering", anchor = ui.center, at = {0, 150},
                                                size = {373, 200}, picture = o.lettering, raycast = false } or nil
  local y = o.y or 60
  local children = {
    ui.image { name = "Plate", anchor = ui.center, at = {0, y}, size = {720, 160}, picture = o.plate,
               alpha = 0, blocks_input = false, raycast = false, children = {
      ui.text { name = "Text", anchor = ui.center, size = {560, 110}, text = o.number and "" or o.text, font = "heading",
                font_size = o.font_size or 76, color = ui.gold, outline = 5, outline_color = ui.ink, wrap = false },
      lettering,
    } },
    -- Child 1: the winner's portrait beside the plate (the match controller gives it its picture).
    ui.image { name = "Portrait", anchor = ui.center, at = {-300, y + 6}, size = {132, 132}, color = "#ffffff",
               active = o.portrait or false, alpha = 0, blocks_input = false, raycast = false },
  }
  if o.number then
    -- The round banner reads "第 [numeral] 回合": the words on the plate around the round's medallion,
    -- child 5 (the match controller gives it the round's picture).
    local words = function(name, text, x)
      return ui.text { name = name, anchor = ui.center, at = {x, y}, size = {200, 110}, text = text, font = "heading",
                       font_size = 76, color = ui.gold, outline = 5, outline_color = ui.ink, wrap = false,
                       alpha = 0, blocks_input = false }
    end
    children[#children + 1] = words("Before", "第", -132)
    children[#children + 1] = words("After", "回合", 104)
    children[#children + 1] = ui.image { name = "Glow", anchor = ui.center, at = {-34, y}, size = {164, 164},
                                         color = {255, 217, 138, 0}, circle = true, raycast = false }
    children[#children + 1] = ui.image { name = "Number", anchor = ui.center, at = {-34, y + 2}, size = {118, 118},
                                         picture = "ui/hud/round_1", alpha = 0, blocks_input = false, raycast = false }
  end
  local components = { { class = "Canvas", sorting_order = 20 }, { class = "Animator", set = o.set or "banner_in", unscaled = true } }
  for _, c in ipairs(o.components or {}) do components[#components + 1] = c end
  return { name = o.name, children = children, components = components }
end

-- The floating number: its own canvas, pinned over the spot it was spawned at; it rises and fades out.
function hud.float(o)
  return { name = o.name, components = {
    { class = "Canvas", sorting_order = 30 },
    { class = "FloatPointBase", destroyTime = 0.9,
      b1 = { font = "heading", size = o.size or 52, color = ui.gold, outline_color = ui.ink },
      b2 = { font = "heading", size = 68, color = "#ffd98a", outline_color = "#a62f2a" } },
    { class = "Animator", set = "float_rise", unscaled = true },
  }, children = {
    ui.panel { name = "Anchor", anchor = ui.bottom_left, size = {10, 10}, alpha = 1, blocks_input = false, children = {
      ui.text { name = "Value", anchor = ui.center, size = {320, 90}, text = o.text or "0", font = "heading",
                font_size = o.size or 52, color = o.color or ui.gold, outline = 4, outline_color = ui.ink, wrap = false },
    } },
  } }
end

return hud
