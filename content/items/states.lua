-- The looks of the states that item hits leave on a fighter (src/items/victim_states.h). Each template is
-- spawned as a child of the struck fighter's body, at his feet; its pictures sit at the height of his middle.
--   冻雪2      the freeze: the fighter's own look copied in ice blue, and a shell of ice over it
--   burn_mark  the burn: lantern fire licking up round him while his vulnerability lasts
--   rage_mark  the rage: a crimson aura behind him while his side is enraged
return {
  animation_sets = {
    -- A small fire's flicker: the flame stretches and settles, a little out of step with its glow.
    state_flicker = {
      start = "Flicker",
      states = {
        Flicker = { frames = 24, loops = true, tracks = {
          { path = "", field = "scale", keys = { [0] = {1, 1, 1}, [6] = {0.94, 1.1, 1}, [12] = {1.04, 0.96, 1},
                                                 [18] = {0.97, 1.06, 1}, [24] = {1, 1, 1} } },
          { path = "", class = "SpriteRenderer", field = "color",
            keys = { [0] = {255, 255, 255, 235}, [12] = {255, 240, 220, 200}, [24] = {255, 255, 255, 235} } },
        } },
      },
    },
    -- The same flicker a third of the way on, for a second flame beside the first.
    state_flicker_b = {
      start = "Flicker",
      states = {
        Flicker = { frames = 20, loops = true, tracks = {
          { path = "", field = "scale", keys = { [0] = {0.97, 1.06, 1}, [5] = {1.04, 0.96, 1}, [10] = {0.94, 1.12, 1},
                                                 [15] = {1, 1, 1}, [20] = {0.97, 1.06, 1} } },
        } },
      },
    },
    -- A slow swell of an aura.
    state_pulse = {
      start = "Pulse",
      states = {
        Pulse = { frames = 40, loops = true, tracks = {
          { path = "", field = "scale", keys = { [0] = {1, 1, 1}, [20] = {1.08, 1.05, 1}, [40] = {1, 1, 1} } },
          { path = "", class = "SpriteRenderer", field = "color",
            keys = { [0] = {255, 255, 255, 200}, [20] = {255, 255, 255, 255}, [40] = {255, 255, 255, 200} } },
        } },
      },
    },
    -- Ice setting: the shell grows from the feet up in a few frames, then holds.
    state_freeze = {
      start = "Set",
      states = {
        Set = { frames = 8, tracks = {
          { path = "", field = "scale", keys = { [0] = {1.1, 0.2, 1}, [5] = {1.02, 1.04, 1}, [8] = {1, 1, 1} } },
        } },
      },
    },
  },

  templates = {
    ["冻雪2"] = { name = "冻雪2", components = {
      { class = "冻雪1", t = 1.6, s = "Overlay", m1 = "霜灯·冻雪" },  -- the freeze scroll sets its time by stars
    }, children = {
      { name = "Overlay", components = {
        { class = "SpriteRenderer", color = { 150, 205, 255, 210 }, order = 1 },
      } },
      { name = "Shell", position = { 0, 0, 0 }, children = {
        { name = "Crust", position = { 0, 1.2, 0 }, components = {
          { class = "SpriteRenderer", picture = "items/ice_crust", order = 2 },
        } },
      }, components = { { class = "Animator", set = "state_freeze" } } },
    } },

    -- Flames round the whole fighter: a tall sheet behind him, tongues at his hip and shoulder in front,
    -- each flickering out of step, so a burning fighter reads from across the stage.
    burn_mark = { name = "burn_mark", components = {
      { class = "豪炎矢1" },
    }, children = {
      { name = "Flame", position = { 0, 0.95, 0 }, scale = { 1.7, 1.9, 1 }, children = { { name = "Lick", components = {
        { class = "SpriteRenderer", picture = "items/burn_mark", order = -1 },
        { class = "Animator", set = "state_flicker" },
      } } } },
      { name = "Hip", position = { -0.22, 0.55, 0 }, scale = { 0.8, 0.8, 1 }, children = { { name = "Lick", components = {
        { class = "SpriteRenderer", picture = "items/burn_mark", order = 2, color = { 255, 255, 255, 225 } },
        { class = "Animator", set = "state_flicker_b" },
      } } } },
      { name = "Shoulder", position = { 0.2, 1.35, 0 }, scale = { 0.6, 0.65, 1 }, children = { { name = "Lick", components = {
        { class = "SpriteRenderer", picture = "items/burn_mark", order = 2, color = { 255, 255, 255, 215 } },
        { class = "Animator", set = "state_flicker" },
      } } } },
    } },

    rage_mark = { name = "rage_mark", components = {
      { class = "鲨鱼1" },
    }, children = {
      { name = "Aura", position = { 0, 1.25, 0 }, components = {
        { class = "SpriteRenderer", picture = "items/rage_mark", order = -1 },
        { class = "Animator", set = "state_pulse" },
      } },
    } },
  },
}
