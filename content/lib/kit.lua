-- The menu kit: buttons, panels and the scene-switching overlay drawn with the art in content/ui.
local ui = import("ui")
local kit = {}

local sizes = { wide = {320, 96}, medium = {220, 80}, round = {128, 128} }

-- A button from the kit: style = "wide" | "medium" | "round", ink = true for the secondary look.
function kit.button(o)
  local style = o.style or "wide"
  local base = "ui/button_" .. style .. (o.ink and "_ink" or "")
  o.picture = o.picture or base
  o.pressed_picture = o.pressed_picture or (base .. "_pressed")
  o.size = o.size or sizes[style]
  o.sound = o.sound or "menu/press"
  o.font_size = o.font_size or (style == "wide" and 38 or 30)
  o.outline = o.outline or 2
  o.outline_color = o.outline_color or ui.ink
  return ui.button(o)
end

-- A framed panel (nine-sliced), with an optional title on its top edge and a close button.
function kit.panel(o)
  local children = o.children or {}
  if o.title then
    table.insert(children, 1, ui.text { name = "Title", anchor = ui.top, at = {0, -18}, size = {o.size[1] - 120, 60},
                                        text = o.title, font = "heading", font_size = 40, color = ui.gold,
                                        outline = 3, outline_color = ui.ink })
  end
  if o.on_close then
    children[#children + 1] = ui.button { name = "Close", anchor = ui.top_right, at = {18, 18}, size = {72, 72},
                                          picture = "ui/close", sound = "menu/back", on_click = o.on_close }
  end
  return ui.image { name = o.name, anchor = o.anchor or ui.center, at = o.at, size = o.size, active = o.active,
                    picture = "ui/panel", border = { left = 72, bottom = 72, right = 72, top = 72 },
                    children = children }
end

-- The overlay every scene leaves through: a full-screen fade and a loading screen with a progress bar.
-- `start` holds StartButton's own fields (scenetogo, iss, sound); the components go on the scene's
-- switching object, whose path is `at`.
function kit.switcher(at, start)
  local components = {
    { class = "StartButton", scenetogo = start.scenetogo or "", change = at, settings = "Settings",
      key = "自定义", bag = "Bag", inf = "Information", sound = start.sound, iss = start.iss or false },
    { class = "ChangeScenes", fade = at .. "/Fade", loadingScreen = at .. "/Loading",
      slider = at .. "/Loading/Bar", progressText = at .. "/Loading/Progress", fadeDuration = 0.45,
      vedio = start.video },
  }
  local overlay = {
    ui.panel { name = "Loading", stretch = true, active = false, children = {
      ui.image { name = "Shade", stretch = true, color = {27, 18, 38, 235} },
      ui.image { name = "Logo", anchor = ui.center, at = {0, 90}, size = {540, 180}, picture = "ui/logo",
                 raycast = false },
      ui.slider { name = "Bar", anchor = ui.center, at = {0, -70}, size = {560, 24}, value = 0,
                  interactable = false },
      ui.text { name = "Progress", anchor = ui.center, at = {0, -130}, size = {560, 60}, text = "0%",
                font = "heading", font_size = 40, color = ui.paper, outline = 2, outline_color = ui.ink },
    } },
    ui.image { name = "Fade", stretch = true, color = ui.ink, alpha = 0, blocks_input = false },
  }
  return components, overlay
end

return kit
