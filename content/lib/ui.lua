-- Helpers for authoring screens: each returns an object table with its UI components.
--
--   local ui = import("ui")
--   ui.button { name = "Start", anchor = ui.bottom, at = {0, 60}, size = {260, 84},
--               text = "开始对战", on_click = { ui.call("/Lobby", "KeBoard2.onkey") } }
--
-- Placement keys, for every element:
--   anchor = {x, y}        anchors and pivot at one point of the parent (0 to 1; y up)
--   anchor_min, anchor_max, pivot   the same, one by one
--   stretch = true         fill the parent (anchors 0 and 1, size 0)
--   at = {x, y}            offset of the pivot from the anchor, canvas units
--   size = {w, h}          canvas units, added to the anchors' span
--   alpha, interactable, blocks_input   a CanvasGroup on the element
--   name, active, children, components (more components after the element's own)
local ui = {}

ui.top_left, ui.top, ui.top_right = {0, 1}, {0.5, 1}, {1, 1}
ui.left, ui.center, ui.right = {0, 0.5}, {0.5, 0.5}, {1, 0.5}
ui.bottom_left, ui.bottom, ui.bottom_right = {0, 0}, {0.5, 0}, {1, 0}

-- The HUD's colours.
ui.ink, ui.gold, ui.vermilion, ui.paper = "#1b1226", "#f2b33d", "#c8322a", "#f6ead2"

local fills = { horizontal = 1, vertical = 2, radial = 3 }
local aligns = {
  top_left = 0, top = 1, top_right = 2, left = 3, center = 4, right = 5,
  bottom_left = 6, bottom = 7, bottom_right = 8,
}

local function rect(o)
  local r = { class = "UiRect" }
  if o.stretch then
    r.anchor_min, r.anchor_max, r.size = {0, 0}, {1, 1}, {0, 0}
  end
  if o.anchor then
    r.anchor_min, r.anchor_max, r.pivot = o.anchor, o.anchor, o.anchor
  end
  r.anchor_min = o.anchor_min or r.anchor_min
  r.anchor_max = o.anchor_max or r.anchor_max
  r.pivot = o.pivot or r.pivot
  r.position = o.at
  r.size = o.size or r.size
  return r
end

-- An element: its rectangle, an optional group, then the given components.
local function element(o, components)
  local list = { rect(o) }
  if o.alpha ~= nil or o.interactable ~= nil or o.blocks_input ~= nil then
    list[#list + 1] = { class = "CanvasGroup", alpha = o.alpha, interactable = o.interactable,
                        blocks_input = o.blocks_input }
  end
  for _, c in ipairs(components or {}) do list[#list + 1] = c end
  for _, c in ipairs(o.components or {}) do list[#list + 1] = c end
  return { name = o.name, active = o.active, scale = o.scale, components = list, children = o.children }
end

local function image_component(o)
  return { class = "Image", picture = o.picture, color = o.color, fill_method = fills[o.fill],
           fill_amount = o.fill_amount, fill_origin = o.fill_origin, fill_clockwise = o.clockwise,
           sliced = o.border and true or nil, border = o.border, circle = o.circle, raycast = o.raycast }
end

local function text_component(o)
  return { class = "Text", text = o.text, font = o.font, size = o.font_size, color = o.text_color or o.color,
           align = aligns[o.align] or o.align, wrap = o.wrap, outline = o.outline,
           outline_color = o.outline_color }
end

-- A call for on_click, on_press, on_release or on_change: a handler ("Class.Method" or "Method") of a
-- component on the object at `target`, with an optional argument.
function ui.call(target, handler, argument)
  return { target = target, handler = handler, argument = argument }
end

-- The root of a screen. `order` draws it over canvases of a lower order.
function ui.canvas(o)
  return { name = o.name or "Canvas", active = o.active, children = o.children,
           components = { { class = "Canvas", sorting_order = o.order } } }
end

-- A rectangle that only holds children (and perhaps a group that fades them).
function ui.panel(o) return element(o) end

-- A picture, or without one a flat colour: fill = "horizontal" | "vertical" | "radial" with fill_amount,
-- circle = true for a round mask, border = {left=, bottom=, right=, top=} in picture pixels for nine-slice.
function ui.image(o) return element(o, { image_component(o) }) end

-- Text: font = "heading" | "body", font_size in canvas units, align = "center", "top_left", ...
function ui.text(o) return element(o, { text_component(o) }) end

-- A button with an image (colour or picture) and, when `text` is given, a label child named "Label".
function ui.button(o)
  local label
  if o.text then
    label = ui.text { name = "Label", stretch = true, text = o.text, font = o.font or "heading",
                      font_size = o.font_size or 32, text_color = o.text_color or ui.paper,
                      outline = o.outline, outline_color = o.outline_color }
  end
  local button = { class = "Button", on_click = o.on_click, on_press = o.on_press, on_release = o.on_release,
                   interactable = o.enabled, sound = o.sound, press_scale = o.press_scale,
                   pressed_picture = o.pressed_picture }
  local made = element(o, { image_component { picture = o.picture,
                                              color = o.color or (o.picture and "#ffffff" or ui.vermilion),
                                              circle = o.circle, border = o.border }, button })
  made.children = made.children or {}
  if label then table.insert(made.children, 1, label) end
  return made
end

-- A slider along its width: a track (this element's image), a "Fill" child and a "Handle" child.
function ui.slider(o)
  local h = (o.size and o.size[2]) or 24
  local made = element(o, {
    image_component { color = o.color or ui.ink },
    { class = "Slider", value = o.value, min = o.min, max = o.max, on_change = o.on_change },
  })
  made.children = {
    ui.image { name = "Fill", anchor_min = {0, 0}, anchor_max = {0, 1}, pivot = {0, 0.5}, size = {0, 0},
               color = o.fill_color or ui.gold, raycast = false },
    ui.image { name = "Handle", anchor = {0, 0.5}, pivot = {0.5, 0.5}, size = {h * 1.6, h * 1.6},
               color = o.handle_color or ui.paper, circle = true, raycast = false },
  }
  return made
end

-- A one-line text field: tap to type; `placeholder` shows while it is empty.
function ui.input(o)
  local made = element(o, {
    image_component { color = o.color or ui.paper },
    { class = "InputField", text = o.value, placeholder = o.placeholder, max_length = o.max_length },
  })
  made.children = { ui.text { name = "Text", stretch = true, font_size = o.font_size or 28,
                              text_color = o.text_color or ui.ink, align = "left", wrap = false } }
  return made
end

-- A clipped list that scrolls its one child, "Content", laid out as a grid (cell, spacing, columns or rows).
function ui.scroll(o)
  local across = o.horizontal and not o.vertical
  local content = {
    name = "Content",
    components = {
      across and { class = "UiRect", anchor_min = {0, 0}, anchor_max = {0, 1}, pivot = {0, 1}, size = {0, 0} }
              or { class = "UiRect", anchor_min = {0, 1}, anchor_max = {1, 1}, pivot = {0.5, 1}, size = {0, 0} },
      { class = "GridLayout", cell_size = o.cell, spacing = o.spacing, columns = o.columns,
        rows = o.rows, fit = true },
    },
    children = o.items,
  }
  local made = element(o, {
    image_component { color = o.color or "#00000000" },
    { class = "ScrollList", horizontal = o.horizontal or false, vertical = not across },
  })
  made.children = { content }
  return made
end

return ui
