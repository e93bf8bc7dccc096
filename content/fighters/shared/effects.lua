-- Effects that every fighter's content uses: the pop of a hit spark (content/lib/fx.lua), and the five
-- effects the fighter base spawns by name: the escape's smoke and the substitute left in it, the
-- twinkle of a blink, the heal and the survival of a killing blow. Each is drawn in
-- content/fighters/shared/*.svg, runs on the battle clock (a hit-stop or a time stop holds it) and removes
-- itself with `Delete`. Frames are sixtieths of a second; positions are world units from the spot the
-- effect was spawned at (a fighter's feet), x toward the way he faced.
local pics = "fighters/shared/"

local fx = import("fx")

-- A picture child, drawn in `order` (the fighters are 0, hit sparks 6).
local function picture(name, file, at, size, order, color)
  return { name = name, position = { at[1], at[2], 0 }, scale = { size[1], size[2], 1 },
           components = { { class = "SpriteRenderer", picture = pics .. file, order = order, color = color } } }
end

local fade, at, grow, turn = fx.fade, fx.at, fx.grow, fx.turn

local sets, templates = {}, {}

sets.spark_pop = {
  start = "Pop",
  states = {
    Pop = { frames = 13, tracks = {
      { path = "", field = "scale", keys = { [0] = {0.55, 0.55, 1}, [3] = {1.2, 1.2, 1}, [6] = {1, 1, 1},
                                             [13] = {0.9, 0.9, 1} } },
      { path = "", class = "SpriteRenderer", field = "color",
        keys = { [0] = {255, 255, 255, 255}, [7] = {255, 255, 255, 255}, [13] = {255, 255, 255, 0} } },
    } },
  },
}

-- ------------------------------------------------------------------------------------------------ Smoke
-- He vanishes in a bank of grey smoke that bursts out from his middle, billows and thins upward, while
-- scraps of red and gold festival paper fly out of it and flutter down. The smoke is drawn over both
-- fighters, so for a moment nobody sees what is left behind.
local RED, GOLD = { 226, 78, 60, 255 }, { 246, 196, 84, 255 }
local puffs = {  -- name, where it forms, where it drifts, its size, when it is gone
  { "Puff_a", { 0.0, 1.0 }, { 0.05, 1.35 }, 0.85, 40 },
  { "Puff_b", { -0.4, 0.52 }, { -0.7, 0.62 }, 0.62, 32 },
  { "Puff_c", { 0.42, 1.4 }, { 0.7, 1.75 }, 0.6, 36 },
  { "Puff_d", { 0.36, 0.45 }, { 0.66, 0.52 }, 0.52, 30 },
  { "Puff_e", { -0.3, 1.5 }, { -0.55, 1.9 }, 0.5, 34 },
}
local scraps = {  -- name, tint, where it is flung, where it comes to rest, its turns
  { "Scrap_1", RED, { 0.9, 1.7 }, { 1.15, 0.6 }, 2 },
  { "Scrap_2", GOLD, { -0.95, 1.5 }, { -1.2, 0.5 }, -2 },
  { "Scrap_3", RED, { -0.5, 2.2 }, { -0.7, 1.0 }, 1.5 },
  { "Scrap_4", GOLD, { 0.55, 2.3 }, { 0.9, 1.1 }, -1.5 },
  { "Scrap_5", RED, { 1.1, 0.9 }, { 1.4, 0.2 }, 1 },
  { "Scrap_6", GOLD, { -1.1, 0.8 }, { -1.35, 0.15 }, -1 },
  { "Scrap_7", GOLD, { 0.2, 2.5 }, { 0.35, 1.4 }, 2.5 },
}
do
  local children, tracks = {}, {}
  for _, p in ipairs(puffs) do
    local name, from, to, size, gone = p[1], p[2], p[3], p[4], p[5]
    children[#children + 1] = picture(name, "smoke_cloud", from, { 0.3, 0.3 }, 7)
    tracks[#tracks + 1] = grow(name, { [0] = 0.3 * size, [4] = 1.0 * size, [10] = 1.08 * size, [gone] = 1.3 * size })
    tracks[#tracks + 1] = at(name, { [0] = from, [gone] = to })
    tracks[#tracks + 1] = fade(name, 10, gone)
  end
  for _, s in ipairs(scraps) do
    local name, tint, out, rest, turns = s[1], s[2], s[3], s[4], s[5]
    children[#children + 1] = picture(name, "paper_scrap", { 0, 1.0 }, { 1, 1 }, 8, tint)
    local sway = turns > 0 and 0.12 or -0.12
    tracks[#tracks + 1] = at(name, { [0] = { 0, 1.0 }, [6] = out, [22] = { out[1] + sway, (out[2] + rest[2]) / 2 + 0.2 },
                                     [38] = { rest[1] - sway, rest[2] + 0.25 }, [52] = rest })
    tracks[#tracks + 1] = turn(name, { [0] = 0, [52] = 360 * turns })
    tracks[#tracks + 1] = grow(name, { [0] = 0.4, [6] = 1.2, [52] = 1.0 })
    tracks[#tracks + 1] = fade(name, 40, 54, tint)
  end
  sets.escape_smoke = { start = "Puff", states = { Puff = { frames = 54, tracks = tracks } } }
  templates.Smoke = { name = "Smoke", components = {
    { class = "Delete", time = 0.95 },
    { class = "PlaySound", isstart = true, sounds = { "battle/escape_smoke" } },
    { class = "Animator", set = "escape_smoke" },
  }, children = children }
end

-- ------------------------------------------------------------------------------------------------- Wood
-- The substitute: a straw-bound log with a paper tag drops where he stood, knocks on the paving, rocks,
-- and tips over backwards (away from the foe he faced); it lies a moment, then fades. It tips about its
-- back foot, so the log hangs from a pivot child at its lower back edge.
do
  local tracks = {
    at("Tip", { [0] = { -0.22, 0.45 }, [5] = { -0.22, 0.2 }, [8] = { -0.22, 0 } }),
    grow("Tip/Log", { [0] = { 0.94, 1.06 }, [8] = { 0.94, 1.06 }, [10] = { 1.08, 0.9 }, [14] = { 0.98, 1.02 },
                      [17] = { 1, 1 } }),
    turn("Tip", { [0] = 0, [14] = 0, [21] = -6, [30] = 7, [38] = -3, [46] = 5, [52] = 24, [57] = 56, [60] = 90,
                  [63] = 82, [66] = 90 }),
    fade("Tip/Log", 84, 100),
  }
  sets.escape_log = { start = "Drop", states = { Drop = { frames = 100, tracks = tracks,
    events = { [8] = { "PlaySound.Sound", 0 }, [60] = { "PlaySound.Sound", 0 } } } } }
  templates.Wood = { name = "Wood", components = {
    { class = "Delete", time = 1.7 },
    { class = "PlaySound", sounds = { "battle/escape_log" } },
    { class = "Animator", set = "escape_log" },
  }, children = {
    { name = "Tip", position = { -0.22, 0.45, 0 }, children = {
      picture("Log", "substitute_log", { 0.22, 0.71 }, { 1, 1 }, 1),
    } },
  } }
end

-- ---------------------------------------------------------------------------------------------- Twinkle
-- A blink in or out: a glint of light flares at the middle of where he appears, turns an eighth and
-- shrinks away, with two small glints popping after it.
do
  local tracks = {
    grow("Glint", { [0] = 0.2, [4] = 1.15, [8] = 0.9, [20] = 0.45, [27] = 0.05 }),
    turn("Glint", { [0] = 0, [27] = 45 }),
    fade("Glint", 16, 27),
  }
  local small = { { "Glint_b", { 0.38, 1.55 }, 5 }, { "Glint_c", { -0.32, 0.6 }, 8 } }
  local children = { picture("Glint", "twinkle", { 0, 1.0 }, { 0.2, 0.2 }, 7) }
  for _, g in ipairs(small) do
    local name, where, from = g[1], g[2], g[3]
    children[#children + 1] = picture(name, "twinkle", where, { 0, 0 }, 7)
    tracks[#tracks + 1] = grow(name, { [0] = 0, [from] = 0, [from + 4] = 0.45, [from + 16] = 0 })
    tracks[#tracks + 1] = turn(name, { [0] = 0, [from + 16] = -30 })
  end
  sets.twinkle = { start = "Glint", states = { Glint = { frames = 27, tracks = tracks } } }
  templates.Twinkle = { name = "Twinkle", components = {
    { class = "Delete", time = 0.5 },
    { class = "PlaySound", isstart = true, sounds = { "battle/twinkle" } },
    { class = "Animator", set = "twinkle" },
  }, children = children }
end

-- ------------------------------------------------------------------------------------------------- 回复
-- The heal, carried on the body: a ring of green light opens round his feet, a column of light rises
-- out of it behind him past his head, and small leaves drift up before him, swaying, and fade.
do
  local tracks = {
    grow("Ring", { [0] = { 0.3, 0.3 }, [8] = { 1.0, 1.0 }, [60] = { 1.15, 1.15 } }),
    fade("Ring", 40, 60),
    grow("Column", { [0] = { 0.7, 0.05 }, [12] = { 1.0, 1.0 }, [60] = { 1.05, 1.1 } }),
    fade("Column/Glow", 34, 60),
  }
  local children = {
    picture("Ring", "heal_ring", { 0, 0.02 }, { 0.3, 0.3 }, -1),
    { name = "Column", scale = { 0.7, 0.05, 1 }, children = { picture("Glow", "heal_glow", { 0, 1.15 }, { 1, 1 }, -1) } },
  }
  local leaves = {  -- name, start x, top, sway, first frame, turns
    { "Leaf_1", -0.3, 1.9, 0.15, 4, 1 }, { "Leaf_2", 0.25, 2.2, -0.12, 8, -1 },
    { "Leaf_3", 0.05, 1.6, 0.1, 12, 1.5 }, { "Leaf_4", -0.12, 2.4, -0.15, 16, -1.2 },
    { "Leaf_5", 0.38, 1.7, 0.1, 20, 0.8 }, { "Leaf_6", -0.42, 2.1, -0.1, 24, -0.8 },
  }
  for _, l in ipairs(leaves) do
    local name, x, top, sway, from, turns = l[1], l[2], l[3], l[4], l[5], l[6]
    local mid = from + 18
    children[#children + 1] = picture(name, "leaf", { x, 0.1 }, { 0, 0 }, 8)
    tracks[#tracks + 1] = at(name, { [0] = { x, 0.1 }, [from] = { x, 0.1 }, [mid] = { x + sway, top * 0.55 },
                                     [from + 34] = { x - sway, top } })
    tracks[#tracks + 1] = grow(name, { [0] = 0, [from] = 0, [from + 4] = 1.4, [from + 34] = 1.1 })
    tracks[#tracks + 1] = turn(name, { [0] = 0, [from + 34] = 180 * turns })
    tracks[#tracks + 1] = fade(name, from + 24, math.min(from + 34, 60))
  end
  sets.heal = { start = "Rise", states = { Rise = { frames = 60, tracks = tracks } } }
  templates["回复"] = { name = "回复", components = {
    { class = "Delete", time = 1.0 },
    { class = "PlaySound", isstart = true, sounds = { "battle/heal" } },
    { class = "Animator", set = "heal" },
  }, children = children }
end

-- ------------------------------------------------------------------------------------------------- 毅力
-- Surviving a killing blow: a flash of gold at his middle, a golden burst ring that breaks outward and a
-- second one behind it, a ring racing out along the paving, and gold glints rising round him.
do
  local GOLDEN = { 255, 214, 110, 255 }
  local tracks = {
    grow("Flash", { [0] = 0.6, [4] = 1.5, [16] = 0.2 }),
    fade("Flash", 6, 16, GOLDEN),
    grow("Ring", { [0] = 0.2, [6] = 0.8, [20] = 1.05, [44] = 1.3 }),
    fade("Ring", 14, 44),
    grow("Ring_b", { [0] = 0, [8] = 0.15, [18] = 0.7, [48] = 1.15 }),
    fade("Ring_b", 20, 48),
    grow("Ground", { [0] = { 0.3, 0.08 }, [30] = { 2.4, 0.6 } }),
    fade("Ground", 12, 30),
  }
  local children = {
    picture("Ground", "revive_ring", { 0, 0.02 }, { 0.3, 0.08 }, 1),
    picture("Flash", "twinkle", { 0, 1.0 }, { 0.6, 0.6 }, 8, GOLDEN),
    picture("Ring", "revive_ring", { 0, 1.0 }, { 0.2, 0.2 }, 7),
    picture("Ring_b", "revive_ring", { 0, 1.0 }, { 0, 0 }, 7),
  }
  local glints = { { -0.55, 0.4, 6 }, { 0.6, 0.7, 10 }, { -0.3, 1.4, 14 }, { 0.45, 1.6, 18 }, { 0.05, 0.2, 22 },
                   { -0.7, 1.1, 26 } }
  for i, g in ipairs(glints) do
    local name, x, y, from = "Glint_" .. i, g[1], g[2], g[3]
    children[#children + 1] = picture(name, "twinkle", { x, y }, { 0, 0 }, 8, GOLDEN)
    tracks[#tracks + 1] = at(name, { [0] = { x, y }, [from] = { x, y }, [from + 30] = { x, y + 0.9 } })
    tracks[#tracks + 1] = grow(name, { [0] = 0, [from] = 0, [from + 5] = 0.4, [from + 30] = 0.1 })
    tracks[#tracks + 1] = fade(name, from + 18, from + 30, GOLDEN)
  end
  sets.revive = { start = "Burst", states = { Burst = { frames = 60, tracks = tracks } } }
  templates["毅力"] = { name = "毅力", components = {
    { class = "Delete", time = 1.0 },
    { class = "PlaySound", isstart = true, sounds = { "battle/revive" } },
    { class = "Animator", set = "revive" },
  }, children = children }
end

return { animation_sets = sets, templates = templates }
