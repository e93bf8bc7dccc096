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

return fx
