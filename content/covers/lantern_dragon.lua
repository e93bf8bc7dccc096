-- 灯龙绕檐: a dragon of paper lanterns winding over the town's roofs under the moon; a menu cover.
-- Every piece of the dragon rides one wave that moves from right to left, so the body follows the head.
-- Layers are listed back to front, in layout units of the 1280x720 view; content/lib/cover.lua has the
-- helpers. Every motion's period divides `loop`, so the scene repeats exactly.
local cover = import("cover")

return { videos = { lantern_dragon = cover.clip {
  title = "灯龙绕檐",
  loop = 120,
  sway = { amplitude = 12, period = 60 },
  layers = {
    { name = "sky", image = "covers/lantern_dragon/sky", depth = 0.02 },
    { name = "far_roofs", image = "covers/lantern_dragon/far_roofs", depth = 0.12 },
    -- the dragon winds over the roofs chasing its pearl; each lantern rides the same wave, head first
    { name = "tail", image = "covers/lantern_dragon/tail", depth = 0.4, at = {-150, 330}, anchor = {0.85, 0.5}, scale = 0.85,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.604 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.603 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.853 },
      } },
    { name = "body_20", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.683,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.626 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.713 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.963 },
      } },
    { name = "body_19", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.713,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.644 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.805 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.055 },
      } },
    { name = "body_18", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.743,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.663 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.897 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.147 },
      } },
    { name = "body_17", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.771,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.681 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.988 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.238 },
      } },
    { name = "body_16", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.797,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.699 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.08 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.33 },
      } },
    { name = "body_15", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.821,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.718 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.172 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.422 },
      } },
    { name = "body_14", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.844,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.736 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.263 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.513 },
      } },
    { name = "body_13", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.866,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.754 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.355 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.605 },
      } },
    { name = "body_12", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.886,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.773 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.447 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.697 },
      } },
    { name = "body_11", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.904,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.791 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.538 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.788 },
      } },
    { name = "body_10", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.921,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.809 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.63 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.88 },
      } },
    { name = "body_9", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.936,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.828 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.722 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.972 },
      } },
    { name = "body_8", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.949,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.846 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.813 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.063 },
      } },
    { name = "body_7", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.961,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.864 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.905 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.155 },
      } },
    { name = "body_6", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.971,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.883 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.997 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.247 },
      } },
    { name = "body_5", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.98,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.901 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.088 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.338 },
      } },
    { name = "body_4", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.987,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.919 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.18 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.43 },
      } },
    { name = "body_3", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.993,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.938 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.272 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.522 },
      } },
    { name = "body_2", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.997,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.956 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.363 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.613 },
      } },
    { name = "body_1", image = "covers/lantern_dragon/segment", depth = 0.4, at = {-150, 330}, scale = 0.999,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.974 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.455 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.705 },
      } },
    { name = "head", image = "covers/lantern_dragon/head", depth = 0.4, at = {-150, 330}, anchor = {0.3, 0.5}, scale = 0.95,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.583 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.833 },
      } },
    { name = "pearl", image = "covers/lantern_dragon/pearl", depth = 0.4, at = {-150, 330}, scale = 1.1,
      motions = {
        { kind = "travel", by = {1800, 0}, period = 30, phase = 0.073 },
        { kind = "bob", amplitude = {0, 64}, period = 6, phase = 0.95 },
        { kind = "swing", degrees = 34, period = 6, phase = 0.2 },
        { kind = "swing", degrees = 40, period = 2 },
      } },
    { name = "roofs", image = "covers/lantern_dragon/roofs", depth = 0.6 },
    -- embers drift up from the lanterns
    cover.copies({ name = "ember", image = "covers/river_market/spark", depth = 0.7, at = {0, 0}, scale = 1.2, blend = "add",
        motions = {
          { kind = "travel", by = {0, -300}, period = 12 },
          { kind = "bob", amplitude = {14, 0}, period = 4 },
          { kind = "pulse", low = 0, high = 1, period = 12, phase = 0.5 },
        } }, {
      { at = {470, 620}, phase = 0 }, { at = {560, 620}, phase = 0.3 }, { at = {650, 620}, phase = 0.6 },
      { at = {740, 620}, phase = 0.15 }, { at = {820, 620}, phase = 0.45 }, { at = {520, 620}, phase = 0.8 },
      { at = {700, 620}, phase = 0.9 },
    }),
  },
} } }
