-- Helpers for the battle stages (content/stages/*.lua, described in docs/content-pipeline.md). Every stage
-- is a clip of the 1280x720 view baked at 1.5 pixels per unit that repeats every 240 s, with a light clip
-- of its own beside it; its layers are listed back to front and its pieces are given as rows of numbers.
local stage = {}

-- The two clips of a stage: `name` with its layers and `name_light` with the light overlay's layers.
function stage.videos(name, title, layers, light)
  local function clip(clip_title, clip_layers)
    return { title = clip_title, view = {1280, 720}, pixels_per_unit = 1.5, loop = 240, layers = clip_layers }
  end
  return { videos = { [name] = clip(title, layers), [name .. "_light"] = clip(title .. " · 灯光", light) } }
end

-- The picture of a stage's own, by its name in the stage's folder.
function stage.picture(name, picture)
  return "stages/" .. name .. "/" .. picture
end

-- Appends full layers, each { picture, depth }, centred on the view.
function stage.full(layers, name, list)
  for _, entry in ipairs(list) do
    layers[#layers + 1] = { name = entry[1], image = stage.picture(name, entry[1]), depth = entry[2] }
  end
end

-- The floor, which keeps to the world: the fighters' feet stay on it as the camera moves.
function stage.floor(layers, name)
  layers[#layers + 1] = { name = "floor", image = stage.picture(name, "floor"), depth = 1 }
end

-- The light overlay: one full layer drawn additively, breathing a little over `period` seconds.
function stage.light(name, period)
  return { { name = "light", image = stage.picture(name, "light"), depth = 0.6, alpha = 0.9, blend = "add",
             motions = { stage.pulse(0.85, 1, period) } } }
end

-- Motions (docs/content-pipeline.md); `phase` defaults to 0.
function stage.swing(degrees, period, phase)
  return { kind = "swing", degrees = degrees, period = period, phase = phase or 0 }
end
function stage.bob(x, y, period, phase)
  return { kind = "bob", amplitude = {x, y}, period = period, phase = phase or 0 }
end
function stage.travel(x, y, period, phase)
  return { kind = "travel", by = {x, y}, period = period, phase = phase or 0 }
end
function stage.pulse(low, high, period, phase)
  return { kind = "pulse", low = low, high = high, period = period, phase = phase or 0 }
end

-- Appends a piece for each row: `make` turns the row's numbers into a layer, which is named `prefix_n`.
function stage.pieces(layers, prefix, rows, make)
  for n, row in ipairs(rows) do
    local layer = make(table.unpack(row))
    layer.name = prefix .. "_" .. n
    layers[#layers + 1] = layer
  end
end

-- The bridge's lanterns, red and amber in turn, each swinging about the top of its cord: rows of
-- { x, y, degrees, period, phase, scale (optional) }.
function stage.lanterns(layers, depth, rows, prefix)
  local colour = 0
  stage.pieces(layers, prefix or "lantern", rows, function(x, y, degrees, period, phase, scale)
    colour = colour + 1
    local red = colour % 2 == 1
    return { image = red and "stages/lantern_bridge/lantern_red" or "stages/lantern_bridge/lantern_amber",
             depth = depth, at = {x, y}, anchor = {0.5, red and 0.014 or 0.012}, scale = scale,
             motions = { stage.swing(degrees, period, phase) } }
  end)
end

-- A puff that rises by {x, y} and fades in and out on its way, so that it is clear where its path starts
-- again: its pulse runs a quarter of the period ahead of its travel.
function stage.rise(x, y, period, phase, high)
  return stage.travel(x, y, period, phase), stage.pulse(0, high or 1, period, phase - 0.25)
end

return stage
