-- Effects that every fighter's content uses: the hit spark. A spark is spawned at the struck fighter's
-- body (his feet, lifted with him); its picture sits at the height where the blow lands and pops: it
-- flares up larger than itself, settles, and fades, all within a few frames.
local fx = {}

-- A spark template: `picture` (asset name), `height` of the blow above the feet (world units), `ahead`
-- how far in front of his middle towards the striker (world units; the spark takes the attack's facing),
-- `size` its scale.
function fx.spark(name, o)
  return { name = name, components = {
    { class = "Delete", time = o.life or 0.22 },
  }, children = {
    { name = "Flash", position = { -(o.ahead or 0.1), o.height or 1.1, 0 }, scale = { o.size or 1, o.size or 1, 1 },
      children = {
        { name = "Pop", components = {
          { class = "SpriteRenderer", picture = o.picture, order = 6 },
          { class = "Animator", set = "spark_pop" },
        } },
      } },
  } }
end

-- Track helpers for effect clips. `fx.fade(path, hold, gone, tint, born)`: the colour is `tint` (white by
-- default) from frame 0 (or, hidden before, from `born`) to `hold`, and gone at `gone`. `fx.at`, `fx.grow` and
-- `fx.turn` key a child's position, scale and rotation.
fx.WHITE = { 255, 255, 255, 255 }
function fx.faded(c) return { c[1], c[2], c[3], 0 } end
function fx.fade(path, hold, gone, tint, born)
  tint = tint or fx.WHITE
  local keys = { [0] = tint, [hold] = tint, [gone] = fx.faded(tint) }
  if born and born > 0 then keys[0], keys[born] = fx.faded(tint), tint end
  return { path = path, class = "SpriteRenderer", field = "color", keys = keys }
end
function fx.at(path, keys) return { path = path, field = "position", keys = keys } end
function fx.grow(path, keys) return { path = path, field = "scale", keys = keys } end
function fx.turn(path, keys) return { path = path, field = "rotation", keys = keys } end

return fx
