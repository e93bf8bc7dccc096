-- Helpers for the menu covers (content/covers/*.lua): the view, the baking scale and the lists of layers
-- that repeat a piece. docs/content-pipeline.md describes the fields of a layer and its motions.
local cover = {}

local function copy(t)
  local out = {}
  for k, v in pairs(t) do out[k] = type(v) == "table" and copy(v) or v end
  return out
end

-- A cover's clip on the 1280x720 view with its pictures baked at 1.5 pixels per unit. `layers` is back to
-- front and may hold lists of layers (from the helpers below), which are spliced in where they stand.
function cover.clip(o)
  local layers = {}
  local function add(entry)
    if entry.image then
      layers[#layers + 1] = entry
    else
      for _, e in ipairs(entry) do add(e) end
    end
  end
  add(o.layers)
  return { title = o.title, view = { 1280, 720 }, pixels_per_unit = 1.5, loop = o.loop, sway = o.sway,
           layers = layers }
end

-- Copies of the layer `base` (or of each layer of a list, such as a lit piece), one for each entry of
-- `places`: a copy is named after its layer and the entry's number, takes the entry's `at`, `scale` and
-- `alpha` where it gives them, and runs every motion late by the entry's `phase` (a fraction of each
-- motion's period), so the copies do not move in step.
function cover.copies(base, places)
  local members = base.image and { base } or base
  local out = {}
  for i, place in ipairs(places) do
    for _, member in ipairs(members) do
      local layer = copy(member)
      layer.name = member.name .. "_" .. i
      layer.at = place.at or layer.at
      layer.scale = (place.scale or 1) * (layer.scale or 1)
      layer.alpha = place.alpha or layer.alpha
      for _, m in ipairs(layer.motions or {}) do m.phase = ((m.phase or 0) + (place.phase or 0)) % 1 end
      out[#out + 1] = layer
    end
  end
  return out
end

-- A lit piece and its light: the additive `glow` picture (`image`, `anchor`, `scale`, `alpha`) is drawn just
-- behind `piece`, moves with every motion of the piece but its pulses, and flickers by `glow.flicker`
-- (`low`, `high`, `period`, `phase`). The glow is named after the piece.
function cover.lit(piece, glow)
  local light = { name = piece.name .. "_glow", image = glow.image, depth = piece.depth, at = piece.at,
                  anchor = glow.anchor, scale = glow.scale, alpha = glow.alpha or 0.85, blend = "add",
                  motions = {} }
  for _, m in ipairs(piece.motions or {}) do
    if m.kind ~= "pulse" then light.motions[#light.motions + 1] = copy(m) end
  end
  if glow.flicker then
    local flicker = copy(glow.flicker)
    flicker.kind = "pulse"
    light.motions[#light.motions + 1] = flicker
  end
  return { light, piece }
end

-- Still lights that flicker, one at each of `places` (as in `cover.copies`): the shared additive glow,
-- `scale` and `alpha` as given, dimming to `low` of its brightness and back every `period` seconds.
function cover.lights(o)
  return cover.copies({ name = o.name, image = o.image or "covers/river_market/glow", depth = o.depth, at = { 0, 0 },
                        scale = o.scale, alpha = o.alpha, blend = "add",
                        motions = { { kind = "pulse", low = o.low, high = 1, period = o.period } } }, o.places)
end

-- A pulse that shows a layer only within `half` of its period either side of `peak` (both fractions of the
-- period) and hides it the rest of the time: a flash, a burst, a ring on the water. It is brightest at the
-- peak, at `top` (default 1); a `top` above 1 holds it fully opaque for longer.
function cover.window(o)
  local edge = 0.5 + 0.5 * math.cos(2 * math.pi * o.half)
  local top = o.top or 1
  return { kind = "pulse", low = -top * edge / (1 - edge), high = top, period = o.period, phase = (0.25 - o.peak) % 1 }
end

return cover
