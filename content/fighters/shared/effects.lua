-- The pop of a hit spark (content/lib/fx.lua): keyed on scale and colour, so that any spark picture
-- takes it. It runs on the battle clock, so a hit-stop holds the spark at its brightest.
return { animation_sets = {
  spark_pop = {
    start = "Pop",
    states = {
      Pop = { frames = 13, tracks = {
        { path = "", field = "scale", keys = { [0] = {0.55, 0.55, 1}, [3] = {1.2, 1.2, 1}, [6] = {1, 1, 1},
                                               [13] = {0.9, 0.9, 1} } },
        { path = "", class = "SpriteRenderer", field = "color",
          keys = { [0] = {255, 255, 255, 255}, [7] = {255, 255, 255, 255}, [13] = {255, 255, 255, 0} } },
      } },
    },
  },
} }
