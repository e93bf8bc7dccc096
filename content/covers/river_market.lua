-- 灯河夜市: a river town's lantern night market at dusk; the first menu cover.
-- Layers are listed back to front. Positions are layout units of the 1280x720 view; the art is
-- baked at 1.5 pixels per unit, so the view is 1920x1080 pixels. docs/content-pipeline.md
-- describes every field. Every motion's period divides `loop`, so the scene repeats exactly.
return { videos = { river_market = {
  title = "灯河夜市",
  view = {1280, 720},
  pixels_per_unit = 1.5,
  loop = 240,
  sway = { amplitude = 12, period = 60 },
  layers = {
    -- full layers are centred on the view
    { name = "sky", image = "covers/river_market/sky", depth = 0.02 },
    { name = "clouds", image = "covers/river_market/clouds", depth = 0.05, wrap = true,
      motions = {
        { kind = "travel", by = {-1360, 0}, period = 240 },
      },
    },
    -- paper lanterns rise from behind the hills and leave at the top
    { name = "sky_lantern_1", image = "covers/river_market/sky_lantern", depth = 0.06, at = {600, 500}, anchor = {0.5, 0.5}, scale = 0.8,
      motions = {
        { kind = "travel", by = {36, -580}, period = 240, phase = 0 },
        { kind = "bob", amplitude = {4, 0}, period = 12, phase = 0 },
      },
    },
    { name = "sky_lantern_2", image = "covers/river_market/sky_lantern", depth = 0.06, at = {790, 500}, anchor = {0.5, 0.5}, scale = 1,
      motions = {
        { kind = "travel", by = {36, -580}, period = 240, phase = 0.36 },
        { kind = "bob", amplitude = {4, 0}, period = 12, phase = 0.36 },
      },
    },
    { name = "sky_lantern_3", image = "covers/river_market/sky_lantern", depth = 0.06, at = {340, 500}, anchor = {0.5, 0.5}, scale = 0.7,
      motions = {
        { kind = "travel", by = {36, -580}, period = 240, phase = 0.7 },
        { kind = "bob", amplitude = {4, 0}, period = 12, phase = 0.7 },
      },
    },
    { name = "hills", image = "covers/river_market/hills", depth = 0.12 },
    { name = "town", image = "covers/river_market/town", depth = 0.3 },
    { name = "river", image = "covers/river_market/river", depth = 0.3 },
    { name = "glints", image = "covers/river_market/glints", depth = 0.3,
      motions = {
        { kind = "bob", amplitude = {3, 0}, period = 6 },
        { kind = "pulse", low = 0.65, high = 1, period = 4 },
      },
    },
    -- lotus lanterns drift down the river from right to left, each with its own light
    { name = "river_glow_1", image = "covers/river_market/glow", depth = 0.34, at = {1390, 572}, anchor = {0.5, 1.061}, scale = 0.341, alpha = 0.85, blend = "add",
      motions = {
        { kind = "travel", by = {-1500, 0}, period = 240, phase = 0.1 },
        { kind = "bob", amplitude = {0, 1.5}, period = 4, phase = 0 },
        { kind = "pulse", low = 0.6, high = 1, period = 3, phase = 0 },
      },
    },
    { name = "river_lantern_1", image = "covers/river_market/river_lantern", depth = 0.34, at = {1390, 572}, anchor = {0.5, 0.788}, scale = 0.62,
      motions = {
        { kind = "travel", by = {-1500, 0}, period = 240, phase = 0.1 },
        { kind = "bob", amplitude = {0, 1.5}, period = 4, phase = 0 },
      },
    },
    { name = "river_glow_2", image = "covers/river_market/glow", depth = 0.34, at = {1390, 604}, anchor = {0.5, 1.061}, scale = 0.44, alpha = 0.85, blend = "add",
      motions = {
        { kind = "travel", by = {-1500, 0}, period = 120, phase = 0.55 },
        { kind = "bob", amplitude = {0, 1.5}, period = 4, phase = 0.3 },
        { kind = "pulse", low = 0.6, high = 1, period = 3, phase = 0.25 },
      },
    },
    { name = "river_lantern_2", image = "covers/river_market/river_lantern", depth = 0.34, at = {1390, 604}, anchor = {0.5, 0.788}, scale = 0.8,
      motions = {
        { kind = "travel", by = {-1500, 0}, period = 120, phase = 0.55 },
        { kind = "bob", amplitude = {0, 1.5}, period = 4, phase = 0.3 },
      },
    },
    { name = "river_glow_3", image = "covers/river_market/glow", depth = 0.34, at = {1390, 640}, anchor = {0.5, 1.061}, scale = 0.55, alpha = 0.85, blend = "add",
      motions = {
        { kind = "travel", by = {-1500, 0}, period = 240, phase = 0.62 },
        { kind = "bob", amplitude = {0, 1.5}, period = 4, phase = 0.6 },
        { kind = "pulse", low = 0.6, high = 1, period = 3, phase = 0.5 },
      },
    },
    { name = "river_lantern_3", image = "covers/river_market/river_lantern", depth = 0.34, at = {1390, 640}, anchor = {0.5, 0.788}, scale = 1,
      motions = {
        { kind = "travel", by = {-1500, 0}, period = 240, phase = 0.62 },
        { kind = "bob", amplitude = {0, 1.5}, period = 4, phase = 0.6 },
      },
    },
    { name = "mist", image = "covers/river_market/mist", depth = 0.5, wrap = true,
      motions = {
        { kind = "travel", by = {-1360, 0}, period = 120 },
        { kind = "pulse", low = 0.8, high = 1, period = 20 },
      },
    },
    { name = "stalls", image = "covers/river_market/stalls", depth = 0.85 },
    -- lanterns swing on the strings; each glow swings with its lantern and flickers
    { name = "lantern_glow_1", image = "covers/river_market/glow", depth = 0.85, at = {47, 174.1}, anchor = {0.5, 0.176}, scale = 0.9, alpha = 0.8, blend = "add",
      motions = {
        { kind = "swing", degrees = 3, period = 4, phase = 0 },
        { kind = "pulse", low = 0.55, high = 0.95, period = 3, phase = 0 },
      },
    },
    { name = "lantern_1", image = "covers/river_market/lantern", depth = 0.85, at = {47, 174.1}, anchor = {0.5, 0.034},
      motions = {
        { kind = "swing", degrees = 3, period = 4, phase = 0 },
      },
    },
    { name = "lantern_glow_2", image = "covers/river_market/glow", depth = 0.85, at = {134.1, 225.4}, anchor = {0.5, 0.139}, scale = 0.9, alpha = 0.8, blend = "add",
      motions = {
        { kind = "swing", degrees = 4, period = 5, phase = 0.37 },
        { kind = "pulse", low = 0.55, high = 0.95, period = 3, phase = 0.21 },
      },
    },
    { name = "lantern_2", image = "covers/river_market/lantern_gold", depth = 0.85, at = {134.1, 225.4}, anchor = {0.5, 0.033},
      motions = {
        { kind = "swing", degrees = 4, period = 5, phase = 0.37 },
      },
    },
    { name = "lantern_glow_3", image = "covers/river_market/glow", depth = 0.85, at = {204.8, 243}, anchor = {0.5, 0.176}, scale = 0.9, alpha = 0.8, blend = "add",
      motions = {
        { kind = "swing", degrees = 5, period = 6, phase = 0.74 },
        { kind = "pulse", low = 0.55, high = 0.95, period = 3, phase = 0.42 },
      },
    },
    { name = "lantern_3", image = "covers/river_market/lantern", depth = 0.85, at = {204.8, 243}, anchor = {0.5, 0.034},
      motions = {
        { kind = "swing", degrees = 5, period = 6, phase = 0.74 },
      },
    },
    { name = "lantern_glow_4", image = "covers/river_market/glow", depth = 0.85, at = {338.9, 273}, anchor = {0.5, 0.176}, scale = 0.9, alpha = 0.8, blend = "add",
      motions = {
        { kind = "swing", degrees = 3, period = 5, phase = 0.11 },
        { kind = "pulse", low = 0.55, high = 0.95, period = 3, phase = 0.63 },
      },
    },
    { name = "lantern_4", image = "covers/river_market/lantern", depth = 0.85, at = {338.9, 273}, anchor = {0.5, 0.034},
      motions = {
        { kind = "swing", degrees = 3, period = 5, phase = 0.11 },
      },
    },
    { name = "lantern_glow_5", image = "covers/river_market/glow", depth = 0.85, at = {486.8, 298.8}, anchor = {0.5, 0.139}, scale = 0.9, alpha = 0.8, blend = "add",
      motions = {
        { kind = "swing", degrees = 4, period = 4, phase = 0.48 },
        { kind = "pulse", low = 0.55, high = 0.95, period = 3, phase = 0.84 },
      },
    },
    { name = "lantern_5", image = "covers/river_market/lantern_gold", depth = 0.85, at = {486.8, 298.8}, anchor = {0.5, 0.033},
      motions = {
        { kind = "swing", degrees = 4, period = 4, phase = 0.48 },
      },
    },
    { name = "lantern_glow_6", image = "covers/river_market/glow", depth = 0.85, at = {643, 308}, anchor = {0.5, 0.176}, scale = 0.9, alpha = 0.8, blend = "add",
      motions = {
        { kind = "swing", degrees = 5, period = 6, phase = 0.85 },
        { kind = "pulse", low = 0.55, high = 0.95, period = 3, phase = 0.05 },
      },
    },
    { name = "lantern_6", image = "covers/river_market/lantern", depth = 0.85, at = {643, 308}, anchor = {0.5, 0.034},
      motions = {
        { kind = "swing", degrees = 5, period = 6, phase = 0.85 },
      },
    },
    { name = "lantern_glow_7", image = "covers/river_market/glow", depth = 0.85, at = {799.2, 298.8}, anchor = {0.5, 0.139}, scale = 0.9, alpha = 0.8, blend = "add",
      motions = {
        { kind = "swing", degrees = 3, period = 5, phase = 0.22 },
        { kind = "pulse", low = 0.55, high = 0.95, period = 3, phase = 0.26 },
      },
    },
    { name = "lantern_7", image = "covers/river_market/lantern_gold", depth = 0.85, at = {799.2, 298.8}, anchor = {0.5, 0.033},
      motions = {
        { kind = "swing", degrees = 3, period = 5, phase = 0.22 },
      },
    },
    { name = "lantern_glow_8", image = "covers/river_market/glow", depth = 0.85, at = {947.1, 273}, anchor = {0.5, 0.176}, scale = 0.9, alpha = 0.8, blend = "add",
      motions = {
        { kind = "swing", degrees = 4, period = 4, phase = 0.59 },
        { kind = "pulse", low = 0.55, high = 0.95, period = 3, phase = 0.47 },
      },
    },
    { name = "lantern_8", image = "covers/river_market/lantern", depth = 0.85, at = {947.1, 273}, anchor = {0.5, 0.034},
      motions = {
        { kind = "swing", degrees = 4, period = 4, phase = 0.59 },
      },
    },
    { name = "lantern_glow_9", image = "covers/river_market/glow", depth = 0.85, at = {1080.6, 242}, anchor = {0.5, 0.176}, scale = 0.9, alpha = 0.8, blend = "add",
      motions = {
        { kind = "swing", degrees = 5, period = 6, phase = 0.96 },
        { kind = "pulse", low = 0.55, high = 0.95, period = 3, phase = 0.68 },
      },
    },
    { name = "lantern_9", image = "covers/river_market/lantern", depth = 0.85, at = {1080.6, 242}, anchor = {0.5, 0.034},
      motions = {
        { kind = "swing", degrees = 5, period = 6, phase = 0.96 },
      },
    },
    { name = "lantern_glow_10", image = "covers/river_market/glow", depth = 0.85, at = {1149.8, 221.8}, anchor = {0.5, 0.139}, scale = 0.9, alpha = 0.8, blend = "add",
      motions = {
        { kind = "swing", degrees = 3, period = 5, phase = 0.33 },
        { kind = "pulse", low = 0.55, high = 0.95, period = 3, phase = 0.89 },
      },
    },
    { name = "lantern_10", image = "covers/river_market/lantern_gold", depth = 0.85, at = {1149.8, 221.8}, anchor = {0.5, 0.033},
      motions = {
        { kind = "swing", degrees = 3, period = 5, phase = 0.33 },
      },
    },
    { name = "lantern_glow_11", image = "covers/river_market/glow", depth = 0.85, at = {1234.9, 167.3}, anchor = {0.5, 0.176}, scale = 0.9, alpha = 0.8, blend = "add",
      motions = {
        { kind = "swing", degrees = 4, period = 4, phase = 0.7 },
        { kind = "pulse", low = 0.55, high = 0.95, period = 3, phase = 0.1 },
      },
    },
    { name = "lantern_11", image = "covers/river_market/lantern", depth = 0.85, at = {1234.9, 167.3}, anchor = {0.5, 0.034},
      motions = {
        { kind = "swing", degrees = 4, period = 4, phase = 0.7 },
      },
    },
    -- fireflies wander over the quay and the water
    { name = "spark_1", image = "covers/river_market/spark", depth = 1, at = {120, 300}, anchor = {0.5, 0.5}, scale = 1.6, blend = "add",
      motions = {
        { kind = "bob", amplitude = {20, 0}, period = 12, phase = 0 },
        { kind = "bob", amplitude = {0, 10}, period = 6, phase = 0 },
        { kind = "pulse", low = 0.1, high = 1, period = 2, phase = 0 },
      },
    },
    { name = "spark_2", image = "covers/river_market/spark", depth = 1, at = {330, 560}, anchor = {0.5, 0.5}, scale = 1.6, blend = "add",
      motions = {
        { kind = "bob", amplitude = {16, 0}, period = 15, phase = 0.29 },
        { kind = "bob", amplitude = {0, 12}, period = 5, phase = 0.47 },
        { kind = "pulse", low = 0.1, high = 1, period = 3, phase = 0.13 },
      },
    },
    { name = "spark_3", image = "covers/river_market/spark", depth = 1, at = {520, 470}, anchor = {0.5, 0.5}, scale = 1.6, blend = "add",
      motions = {
        { kind = "bob", amplitude = {24, 0}, period = 10, phase = 0.58 },
        { kind = "bob", amplitude = {0, 8}, period = 6, phase = 0.94 },
        { kind = "pulse", low = 0.1, high = 1, period = 4, phase = 0.26 },
      },
    },
    { name = "spark_4", image = "covers/river_market/spark", depth = 1, at = {760, 600}, anchor = {0.5, 0.5}, scale = 1.6, blend = "add",
      motions = {
        { kind = "bob", amplitude = {18, 0}, period = 12, phase = 0.87 },
        { kind = "bob", amplitude = {0, 10}, period = 5, phase = 0.41 },
        { kind = "pulse", low = 0.1, high = 1, period = 2, phase = 0.39 },
      },
    },
    { name = "spark_5", image = "covers/river_market/spark", depth = 1, at = {930, 430}, anchor = {0.5, 0.5}, scale = 1.6, blend = "add",
      motions = {
        { kind = "bob", amplitude = {22, 0}, period = 16, phase = 0.16 },
        { kind = "bob", amplitude = {0, 12}, period = 6, phase = 0.88 },
        { kind = "pulse", low = 0.1, high = 1, period = 3, phase = 0.52 },
      },
    },
    { name = "spark_6", image = "covers/river_market/spark", depth = 1, at = {1150, 290}, anchor = {0.5, 0.5}, scale = 1.6, blend = "add",
      motions = {
        { kind = "bob", amplitude = {14, 0}, period = 10, phase = 0.45 },
        { kind = "bob", amplitude = {0, 10}, period = 5, phase = 0.35 },
        { kind = "pulse", low = 0.1, high = 1, period = 4, phase = 0.65 },
      },
    },
    { name = "spark_7", image = "covers/river_market/spark", depth = 1, at = {1240, 520}, anchor = {0.5, 0.5}, scale = 1.6, blend = "add",
      motions = {
        { kind = "bob", amplitude = {20, 0}, period = 12, phase = 0.74 },
        { kind = "bob", amplitude = {0, 8}, period = 6, phase = 0.82 },
        { kind = "pulse", low = 0.1, high = 1, period = 2, phase = 0.78 },
      },
    },
    { name = "spark_8", image = "covers/river_market/spark", depth = 1, at = {640, 640}, anchor = {0.5, 0.5}, scale = 1.6, blend = "add",
      motions = {
        { kind = "bob", amplitude = {26, 0}, period = 15, phase = 0.03 },
        { kind = "bob", amplitude = {0, 10}, period = 5, phase = 0.29 },
        { kind = "pulse", low = 0.1, high = 1, period = 3, phase = 0.91 },
      },
    },
  },
} } }
