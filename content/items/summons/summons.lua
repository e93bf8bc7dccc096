-- The summons: festival lantern beasts of paper, silk and bamboo, lit from inside, that a fighter calls
-- onto the bridge (the summon key). Each template is spawned at the summoner's feet facing his way; its
-- root carries the link (`Mjlr`, or the panda's `熊猫`) that gives the beast's attack objects his side, a
-- sound and a timed removal. The beast is a child that its own animator moves: it appears in a puff of
-- lantern light, acts, and fades. Positions are world units from the summoner's feet, x toward his facing;
-- frames are sixtieths of a second. The pictures (content/items/summons/*.svg) are baked at 150 pixels a
-- world unit and shown at two thirds, so they stay crisp on a 1080p screen.
--
--   熊猫     the panda: rolls into the foe, then its cub rides at the summoner's shoulder and swats
--   蛞蝓     the slug: crawls out and slams, and leaves a pool of dew that heals its side
--   鲨鱼     the shark: enrages its side and seizes the foe in its jaws; missing, it turns and bites behind
--   蛤蟆龙   the toad: spits two balls of river water down the bridge
--   Vornak   the dragon: a long silk dragon that sweeps the bridge and strikes three times
--   Crane    the paper crane: dives on the spot ahead and throws the foe high
--   Carp     the koi: leaps out of the paving in an arc and strikes twice
--   Moth     the silk moth: flutters ahead shedding dust that stuns, five light strikes
--   None     no summon
local anim = import("animation")
local fx = import("fx")

local pics = "items/summons/"
local S = 1 / 1.5  -- pictures are baked at 150 pixels a unit and shown at 100

local WHITE = { 255, 255, 255, 255 }
local CLEAR = { 255, 255, 255, 0 }

-- A picture child: `file` of this folder at `at`, `size` times its drawn size, drawn in `order` (the
-- fighters are 0, sparks 6).
local function picture(name, file, at, size, order, extra)
  local o = { name = name, position = { at[1], at[2], 0 }, scale = { S * size, S * size, 1 },
              components = { { class = "SpriteRenderer", picture = pics .. file, order = order or 3 } } }
  for k, v in pairs(extra or {}) do o[k] = v end
  return o
end

-- The lantern light round a beast, tinted; `size` 1 is 1.3 units across.
local function glow(name, at, size, tint)
  return { name = name, position = { at[1], at[2], 0 }, scale = { S * size, S * size, 1 },
           components = { { class = "SpriteRenderer", picture = pics .. "lantern_glow", order = 2, color = tint } } }
end

-- The lane of an attack object: the fighters whose root box stands in its depth band, `w` wide at `x`
-- and `y` below the object (its height above the feet).
local function lane(x, w, y)
  return { name = "lr1", position = { 0, -(y or 0), 0 }, components = {
    { class = "BoxCollider", trigger = true, offset = { x, 0 }, size = { w, 0.6 } },
    { class = "lr1" },
  } }
end

-- Tracks.
local function color(path, keys) return { path = path, class = "SpriteRenderer", field = "color", keys = keys } end
local function fade_in_out(path, born, shown, gone, tint)
  tint = tint or WHITE
  local clear = { tint[1], tint[2], tint[3], 0 }
  return color(path, { [0] = clear, [born] = tint, [shown] = tint, [gone] = clear })
end
local at, grow, turn = anim.move, anim.grow, anim.turn
local function sized(keys)  -- scale keys of a picture by its drawn size
  local out = {}
  for f, v in pairs(keys) do
    out[f] = type(v) == "table" and { v[1] * S, v[2] * S, 1 } or { v * S, v * S, 1 }
  end
  return out
end
-- A collider on in several windows: { {from, to}, ... }.
local function windows(path, list)
  local keys = { [0] = false }
  for _, w in ipairs(list) do keys[w[1]], keys[w[2]] = true, false end
  return { path = path, class = "BoxCollider", field = "enabled", keys = keys }
end
local function one_state(name, frames, tracks, events, loops)
  return { start = name, states = { [name] = { frames = frames, tracks = tracks, events = events, loops = loops } } }
end

-- The root of a summon: its link, its timed removal and its call.
local function root(name, link, life, sound, children)
  link.class = link.class or "Mjlr"
  return { name = name, components = {
    link,
    { class = "Delete", time = life },
    { class = "PlaySound", isstart = true, sounds = { sound } },
  }, children = children }
end

-- An attack record on a beast: its kind of attack object and values.
local function attack(class, record)
  local out = { class = class, sound = "battle/hit_medium", tx = "summon_spark" }
  for k, v in pairs(record) do out[k] = v end
  return out
end

local sets, templates, records = {}, {}, {}

local puff_object
-- The puff of lantern light a beast appears in: a warm flare at its heart with a glint over it, and
-- scraps of red and gold festival paper thrown out, all gone in half a second. A child of the beast.
do
  local RED, GOLD = { 226, 78, 60, 255 }, { 246, 196, 84, 255 }
  local scraps = { { RED, { 0.7, 0.5 }, 2 }, { GOLD, { -0.6, 0.6 }, -2 }, { RED, { -0.3, -0.5 }, 1.5 },
                   { GOLD, { 0.5, -0.4 }, -1.5 } }
  local tracks = {
    grow("Flare", sized { [0] = 0.3, [5] = 1.6, [30] = 2.0 }),
    color("Flare", { [0] = { 255, 240, 200, 255 }, [10] = { 255, 240, 200, 230 }, [30] = { 255, 240, 200, 0 } }),
    grow("Glint", { [0] = 0.1, [4] = 0.9, [12] = 0.5, [22] = 0 }),
    turn("Glint", { [0] = 0, [22] = 40 }),
  }
  local children = {
    glow("Flare", { 0, 0 }, 0.3, { 255, 240, 200, 255 }),
    { name = "Glint", scale = { 0.1, 0.1, 1 }, components = {
      { class = "SpriteRenderer", picture = "fighters/shared/twinkle", order = 7 } } },
  }
  for i, sc in ipairs(scraps) do
    local name, tint, out, turns = "Scrap_" .. i, sc[1], sc[2], sc[3]
    children[#children + 1] = { name = name, components = {
      { class = "SpriteRenderer", picture = "fighters/shared/paper_scrap", order = 7, color = tint } } }
    tracks[#tracks + 1] = at(name, { [0] = { 0, 0 }, [8] = out, [30] = { out[1] * 1.3, out[2] - 0.5 } })
    tracks[#tracks + 1] = turn(name, { [0] = 0, [30] = 360 * turns })
    tracks[#tracks + 1] = color(name, { [0] = tint, [20] = tint, [30] = { tint[1], tint[2], tint[3], 0 } })
  end
  sets.summon_puff = one_state("Puff", 30, tracks)
  puff_object = { components = { { class = "Animator", set = "summon_puff" } }, children = children }
end
-- A puff child at `at` (its beast's heart).
local function puff(at)
  local p = {}
  for k, v in pairs(puff_object) do p[k] = v end
  p.name, p.position = "Puff", { at[1], at[2], 0 }
  return p
end

-- The spark where a beast's blow lands, and the splash where a water beast's does.
templates.summon_spark = fx.spark("summon_spark", { picture = "fighters/dovren/spark_hit", height = 1.1, ahead = 0.1 })
templates.summon_splash = fx.spark("summon_splash", { picture = pics .. "splash", height = 0.9, ahead = 0.1,
                                                      size = 0.6 * S, life = 0.3 })

-- ------------------------------------------------------------------------------------------------ panda
-- A round paper panda tumbles down ahead of the summoner, bounces once and rolls into the foe; it sits up,
-- waves and floats away as light. Its cub stays: it rides at the summoner's shoulder for eight seconds and
-- swats whoever stands before him every two seconds.
do
  local tracks = {
    at("", { [0] = { 0.7, 0 }, [10] = { 0.7, 0 }, [16] = { 0.9, 0 }, [20] = { 1.0, 0 }, [44] = { 3.0, 0 },
             [60] = { 3.1, 0 } }),
    at("Body", { [0] = { 0, 3.4 }, [10] = { 0, 0.85 }, [16] = { 0, 1.1 }, [20] = { 0, 0.85 }, [60] = { 0, 0.85 },
                 [84] = { 0, 2.3 } }),
    turn("Body", { [0] = 0, [20] = 0, [44] = -360, [60] = -360, [66] = -352, [72] = -368, [78] = -360 }),
    grow("Body", { [0] = 0.5, [8] = 1.0, [11] = { 1.15, 0.82 }, [14] = 1.0, [60] = 1.0, [84] = 0.7 }),
    at("Light", { [0] = { 0, 3.4 }, [10] = { 0, 0.8 }, [60] = { 0, 0.8 }, [84] = { 0, 2.3 } }),
    fade_in_out("Body/Beast", 6, 66, 84),
    grow("Light", sized { [0] = 0.2, [8] = 1.4, [20] = 1.1, [60] = 1.2, [84] = 2.0 }),
    fade_in_out("Light", 6, 60, 84, { 255, 214, 150, 200 }),
    windows("", { { 18, 44 } }),
  }
  sets.summon_panda = one_state("Roll", 86, tracks, { [10] = { "PlaySound.Sound", 0 } })
  templates.summon_panda = root("summon_panda", { class = "熊猫", mj = "Panda", bt = "summon_panda_cub" }, 1.5,
                                "summons/panda", {
    { name = "Panda", position = { 0.7, 0, 0 }, components = {
      { class = "BoxCollider", trigger = true, enabled = false, offset = { 0, 0.75 }, size = { 1.3, 1.4 } },
      attack("OnceSkill", { damage = 2400, jiang = 0.7, dashpower = 6, dashtime = 0.2, jianzhen = 0.06, high = 0.6,
                            cshak = 0.5, sound = "battle/hit_heavy" }),
      { class = "Animator", set = "summon_panda" },
      { class = "PlaySound", sounds = { "battle/stone_slam" } },
    }, children = {
      lane(0, 1.3),
      puff({ 0, 3.2 }),
      glow("Light", { 0, 0.8 }, 1.0, { 255, 214, 150, 200 }),
      { name = "Body", position = { 0, 3.4, 0 }, children = {
        picture("Beast", "panda", { 0, 0.1 }, 1, 3),
      } },
    } },
  })
end
-- The cub: bobs at the shoulder; every two seconds it darts ahead and swats (its box on for six frames).
do
  local tracks = {
    at("Cub", { [0] = { -0.45, 2.25 }, [30] = { -0.45, 2.35 }, [56] = { -0.45, 2.25 }, [64] = { 0.9, 1.4 },
                [72] = { 0.9, 1.4 }, [90] = { -0.45, 2.25 }, [120] = { -0.45, 2.25 } }),
    turn("Cub", { [0] = 0, [56] = 0, [62] = -25, [66] = 20, [72] = 0 }),
    windows("Swat", { { 64, 70 } }),
  }
  sets.summon_cub = one_state("Ride", 120, tracks, { [63] = { "PlaySound.Sound", 0 } }, true)
  sets.summon_cub_fade = one_state("Fade", 480, { fade_in_out("Beast", 10, 450, 480) })
  templates.summon_panda_cub = { name = "summon_panda_cub", components = {
    { class = "Mjlr", mj = "Swat" },
    { class = "Delete", time = 8 },
    { class = "Animator", set = "summon_cub" },
    { class = "PlaySound", sounds = { "battle/swing_light" } },
  }, children = {
    { name = "Swat", components = {
      { class = "BoxCollider", trigger = true, enabled = false, offset = { 1.05, 1.1 }, size = { 1.3, 1.6 } },
      attack("Attack", { damage = 800, jiang = 0.5, dashpower = 3, dashtime = 0.1, jianzhen = 0.04, cshak = 0.25 }),
    }, children = { lane(1.05, 1.3) } },
    { name = "Cub", position = { -0.45, 2.25, 0 }, components = { { class = "Animator", set = "summon_cub_fade" } },
      children = {
        glow("Light", { 0, 0 }, 0.55, { 255, 214, 150, 150 }),
        picture("Beast", "panda_cub", { 0, 0 }, 0.8, 3),
      } },
  } }
end

-- ------------------------------------------------------------------------------------------------- slug
-- A silk slug swells out of a puff of light ahead of him, crawls on, rears up and slams down on the foe;
-- where the summoner stood it leaves a pool of glowing dew that heals his side, then melts away.
do
  local tracks = {
    at("", { [0] = { 0.9, 0 }, [14] = { 0.9, 0 }, [50] = { 1.9, 0 }, [96] = { 1.9, 0 } }),
    grow("Body", { [0] = { 0.3, 0.1 }, [10] = { 1.05, 1.1 }, [14] = 1, [22] = { 1.1, 0.9 }, [30] = 1,
                         [38] = { 1.1, 0.9 }, [46] = 1, [54] = { 0.9, 1.15 }, [64] = { 1.15, 0.85 }, [70] = 1,
                         [96] = { 1.1, 0.3 } }),
    turn("Body", { [0] = 0, [50] = 0, [58] = 24, [63] = -6, [68] = 0 }),
    fade_in_out("Body/Beast", 8, 80, 96),
    grow("Light", sized { [0] = 0.2, [10] = 1.3, [50] = 1.1, [96] = 0.4 }),
    fade_in_out("Light", 8, 80, 96, { 170, 255, 210, 190 }),
    windows("", { { 62, 70 } }),
  }
  sets.summon_slug = one_state("Crawl", 98, tracks, { [62] = { "PlaySound.Sound", 0 }, [70] = "蛞蝓.cure" })
  templates.summon_slug = root("summon_slug", { mj = "Slug" }, 1.7, "summons/slug", {
    { name = "Slug", position = { 0.9, 0, 0 }, components = {
      { class = "BoxCollider", trigger = true, enabled = false, offset = { 0.7, 0.7 }, size = { 1.5, 1.4 } },
      attack("蛞蝓", { damage = 2000, jiang = 0.8, dashpower = 5, dashtime = 0.18, jianzhen = 0.06, high = 0.5,
                       cshak = 0.45, tx = "summon_splash", t = "summon_slug_pool", w = "Pool" }),
      { class = "Animator", set = "summon_slug" },
      { class = "PlaySound", sounds = { "battle/hit_heavy" } },
    }, children = {
      lane(0.7, 1.5),
      puff({ 0.1, 0.5 }),
      glow("Light", { 0, 0.5 }, 1.0, { 170, 255, 210, 190 }),
      { name = "Body", position = { 0, 0, 0 }, children = {
        picture("Beast", "slug", { 0.05, 0.55 }, 1, 3),
      } },
    } },
    { name = "Pool", position = { 0, 0, 0 } },
  })
  -- The pool: heals each fighter of the slug's side whose body stands in it, once.
  local pool_tracks = {
    grow("Dew", sized { [0] = { 0.3, 0.3 }, [10] = { 1.1, 1.1 }, [50] = { 1.2, 1.2 }, [72] = { 1.3, 1.3 } }),
    fade_in_out("Dew", 8, 50, 72),
  }
  local motes = { { -0.5, 6 }, { 0.4, 12 }, { -0.1, 20 }, { 0.6, 28 }, { -0.7, 34 } }
  local pool_children = { picture("Dew", "slug_pool", { 0, 0.02 }, 0.3, -1) }
  for i, m in ipairs(motes) do
    local name, x, from = "Mote_" .. i, m[1], m[2]
    pool_children[#pool_children + 1] = picture(name, "moth_dust", { x, 0.1 }, 0.5, 6,
      { components = { { class = "SpriteRenderer", picture = pics .. "moth_dust", order = 6,
                         color = { 190, 255, 220, 0 } } } })
    pool_tracks[#pool_tracks + 1] = at(name, { [0] = { x, 0.1 }, [from] = { x, 0.1 }, [from + 36] = { x * 0.6, 2.0 } })
    pool_tracks[#pool_tracks + 1] = color(name, { [0] = { 190, 255, 220, 0 }, [from] = { 190, 255, 220, 0 },
                                                  [from + 6] = { 190, 255, 220, 255 },
                                                  [from + 36] = { 190, 255, 220, 0 } })
  end
  sets.summon_slug_pool = one_state("Heal", 72, pool_tracks)
  templates.summon_slug_pool = { name = "summon_slug_pool", components = {
    { class = "BoxCollider", trigger = true, offset = { 0, 1.0 }, size = { 2.0, 2.0 } },
    { class = "Cure", health = 2400 },
    { class = "Delete", time = 1.2 },
    { class = "Animator", set = "summon_slug_pool" },
    { class = "PlaySound", isstart = true, sounds = { "battle/heal" } },
  }, children = pool_children }
end

-- ------------------------------------------------------------------------------------------------ shark
-- A paper shark breaks out of the paving ahead of him in a crown of spray and snaps; whom its jaws catch
-- it shakes and then flings up. Missing, it dives and breaks out again behind him, facing back, and bites
-- there. While it is out the summoner's side is enraged (the crimson aura).
do
  local snap = {
    at("Body", { [0] = { 0, -0.7 }, [8] = { 0, 0.55 }, [14] = { 0.1, 0.95 }, [22] = { 0.15, 0.8 }, [30] = { 0.1, 0.9 },
                 [38] = { 0.15, 0.8 }, [44] = { 0.1, 0.85 } }),
    turn("Body", { [0] = 30, [8] = 20, [14] = -10, [22] = 4, [30] = -6, [38] = 5, [44] = 0 }),
    fade_in_out("Body/Beast", 4, 44, 50),
    grow("Splash", sized { [0] = { 0.3, 0.2 }, [6] = { 1.1, 1.1 }, [20] = { 1.3, 0.8 } }),
    fade_in_out("Splash", 2, 10, 22),
    windows("", { { 10, 22 } }),
  }
  local turn_back = {
    at("Body", { [0] = { 0.1, 0.85 }, [10] = { 0.2, -0.7 }, [14] = { 0, -0.7 }, [22] = { 0, 0.55 }, [28] = { 0.1, 0.95 },
                 [36] = { 0.15, 0.8 }, [44] = { 0.1, 0.9 }, [56] = { 0.1, -0.6 } }),
    turn("Body", { [0] = 0, [10] = 30, [14] = 30, [22] = 20, [28] = -10, [36] = 4, [44] = 0, [56] = 30 }),
    color("Body/Beast", { [0] = WHITE, [10] = CLEAR, [16] = WHITE, [50] = WHITE, [56] = CLEAR }),
    -- It breaks out 1.6 behind him, facing back: the shark object is mirrored at the dive's bottom.
    at("", { [0] = { 1.7, 0 }, [12] = { 1.7, 0 }, [13] = { -1.6, 0 } }),
    grow("", { [0] = { 1, 1 }, [12] = { 1, 1 }, [13] = { -1, 1 } }),
    grow("Splash", sized { [0] = { 0.3, 0.2 }, [14] = { 0.3, 0.2 }, [20] = { 1.1, 1.1 }, [34] = { 1.3, 0.8 } }),
    color("Splash", { [0] = CLEAR, [14] = CLEAR, [16] = WHITE, [24] = WHITE, [36] = CLEAR }),
    windows("", { { 24, 36 } }),
  }
  sets.summon_shark = {
    start = "Snap",
    parameters = { co = "trigger" },
    states = {
      Snap = { frames = 50, tracks = snap, events = { [8] = { "PlaySound.Sound", 0 }, [44] = "鲨鱼.Con" } },
      Turn = { frames = 58, tracks = turn_back, events = { [22] = { "PlaySound.Sound", 0 }, [46] = "鲨鱼.Con" } },
    },
    transitions = { anim.go("Snap", "Turn", "co") },
  }
  templates.summon_shark = root("summon_shark", { mj = "Shark" }, 2.1, "summons/shark", {
    { name = "Shark", position = { 1.7, 0, 0 }, components = {
      { class = "BoxCollider", trigger = true, enabled = false, offset = { 0.7, 1.0 }, size = { 1.6, 1.5 } },
      attack("鲨鱼", { damage = 1800, jiang = 0.6, jianzhen = 0.08, high = 1.1, cshak = 0.6, zhua1 = 0.1,
                       tx = "summon_splash", sound = "battle/hit_heavy",
                       s1 = "Shark/Jaws", s2 = "Shark/Bite", mjlr = ".", nu = "rage_mark", tim = 8 }),
      { class = "Animator", set = "summon_shark" },
      { class = "PlaySound", sounds = { "summons/splash" } },
    }, children = {
      lane(0.7, 1.6),
      { name = "Jaws", position = { 0.8, 0.75, 0 } },
      { name = "Bite", position = { 0.6, 1.05, 0 } },
      picture("Splash", "splash", { 0.3, 0.35 }, 1, 4, { scale = { 0.3 * S, 0.2 * S, 1 } }),
      { name = "Body", position = { 0, -0.7, 0 }, children = {
        picture("Beast", "shark", { 0.05, 0.1 }, 1, 3),
      } },
    } },
  })
end

-- ------------------------------------------------------------------------------------------------- toad
-- A squat paper toad drops in beside him, swells its red throat and spits a ball of river water down the
-- bridge, then a second, and sinks back into light.
do
  local tracks = {
    at("Body", { [0] = { 0, 2.0 }, [10] = { 0, 0 }, [100] = { 0, 0 } }),
    grow("Body", { [0] = 0.6, [10] = { 1.15, 0.85 }, [16] = 1, [28] = { 0.94, 1.12 }, [32] = { 1.12, 0.9 },
                         [38] = 1, [54] = { 0.94, 1.12 }, [58] = { 1.12, 0.9 }, [64] = 1, [84] = 1,
                         [100] = { 1.2, 0.2 } }),
    fade_in_out("Body/Beast", 6, 84, 100),
    grow("Light", sized { [0] = 0.2, [10] = 1.3, [84] = 1.1, [100] = 0.4 }),
    fade_in_out("Light", 6, 84, 100, { 220, 255, 160, 180 }),
  }
  sets.summon_toad = one_state("Spit", 102, tracks,
    { [10] = { "PlaySound.Sound", 1 }, [32] = { { "蛤蟆龙.fire" }, { "PlaySound.Sound", 0 } },
      [58] = { { "蛤蟆龙.fire" }, { "PlaySound.Sound", 0 } } })
  templates.summon_toad = root("summon_toad", {}, 1.8, "summons/toad", {
    { name = "Toad", position = { 0.6, 0, 0 }, components = {
      { class = "蛤蟆龙", shui = "summon_water_shot", shuiw = "Toad/Mouth", mjlr = "." },
      { class = "Animator", set = "summon_toad" },
      { class = "PlaySound", sounds = { "summons/spit", "battle/stone_slam" } },
    }, children = {
      { name = "Mouth", position = { 0.85, 0.6, 0 } },
      puff({ 0.1, 0.7 }),
      glow("Light", { 0.1, 0.6 }, 1.0, { 220, 255, 160, 180 }),
      { name = "Body", position = { 0, 2.0, 0 }, children = {
        picture("Beast", "toad", { 0.1, 0.8 }, 1, 3),
      } },
    } },
  })
  -- The water shot: the ball flies 5.5 units down the bridge in 0.55 s and hits the first foe it meets once.
  sets.summon_water_shot = one_state("Fly", 40, {
    at("Jet", { [0] = { 0, 0 }, [33] = { 5.5, 0 } }),
    grow("Jet/Ball", sized { [0] = 0.4, [4] = 0.8, [30] = 0.8, [36] = 1.05 }),
    color("Jet/Ball", { [0] = WHITE, [30] = WHITE, [36] = CLEAR }),
    anim.on("Jet", "BoxCollider", 1, 33),
  })
  templates.summon_water_shot = { name = "summon_water_shot", components = {
    { class = "Delete", time = 0.65 },
    { class = "Animator", set = "summon_water_shot" },
  }, children = {
    { name = "Jet", components = {
      { class = "BoxCollider", trigger = true, enabled = false, offset = { 0.1, 0 }, size = { 0.7, 0.7 } },
      attack("OnceSkill", { damage = 1400, jiang = 0.6, dashpower = 6, dashtime = 0.16, jianzhen = 0.05, high2 = 0.3,
                            tx = "summon_splash", sound = "summons/splash" }),
    }, children = {
      lane(0.1, 0.7, 0.6),
      picture("Ball", "water_shot", { -0.25, 0 }, 0.8, 5),
    } },
  } }
end

-- ----------------------------------------------------------------------------------------------- Vornak
-- Vornak, the great silk dragon of the festival parade: it rushes in from behind the summoner and sweeps
-- down the bridge in a rolling wave, head high, its drum lanterns following; its head strikes three times.
do
  local segments = 6
  local tracks = {
    at("", { [0] = { -2.2, 0 }, [80] = { 6.8, 0 } }),
    windows("", { { 14, 30 }, { 32, 48 }, { 50, 66 } }),
  }
  local children = { lane(0.3, 1.3), puff({ 0.3, 1.4 }) }
  local function wave(phase, height, lift)
    local keys = {}
    for f = 0, 84, 6 do
      local x = -phase * 0.5
      keys[f] = { x, lift + height * math.sin((f / 40 + phase * 0.18) * 2 * math.pi) }
    end
    return keys
  end
  for i = segments, 1, -1 do
    local name = "Segment_" .. i
    children[#children + 1] = picture(name, "vornak_segment", { -i * 0.5, 1.3 }, 1.5 - i * 0.07, 3)
    tracks[#tracks + 1] = at(name, wave(i, 0.3, 1.25))
    tracks[#tracks + 1] = fade_in_out(name, 2 + i * 2, 68 + i, 78 + i)
  end
  children[#children + 1] = glow("Light", { 0.2, 1.4 }, 1.8, { 255, 190, 120, 190 })
  children[#children + 1] = picture("Head", "vornak_head", { 0.3, 1.5 }, 1.4, 4)
  tracks[#tracks + 1] = at("Head", wave(-0.6, 0.3, 1.5))
  tracks[#tracks + 1] = turn("Head", { [0] = 8, [20] = -8, [40] = 8, [60] = -8, [80] = 8 })
  tracks[#tracks + 1] = fade_in_out("Head", 2, 70, 80)
  tracks[#tracks + 1] = fade_in_out("Light", 2, 70, 80, { 255, 190, 120, 190 })
  sets.summon_vornak = one_state("Sweep", 86, tracks,
    { [14] = { "PlaySound.Sound", 0 }, [32] = { "PlaySound.Sound", 0 }, [50] = { "PlaySound.Sound", 0 } })
  templates.summon_vornak = root("summon_vornak", { mj = "Vornak" }, 1.5, "summons/vornak", {
    { name = "Vornak", position = { -2.2, 0, 0 }, components = {
      { class = "BoxCollider", trigger = true, enabled = false, offset = { 0.3, 1.1 }, size = { 1.3, 1.6 } },
      attack("Attack", { damage = 1100, jiang = 0.6, dashpower = 3.5, dashtime = 0.12, jianzhen = 0.05, cshak = 0.35 }),
      { class = "Animator", set = "summon_vornak" },
      { class = "PlaySound", sounds = { "battle/swing_heavy" } },
    }, children = children },
  })
end

-- ------------------------------------------------------------------------------------------------ crane
-- A folded paper crane glides in high above him, turns and dives on the spot ahead, throwing the foe up,
-- then beats away into the night sky.
do
  local tracks = {
    at("", { [0] = { 0.6, 0 }, [16] = { 1.2, 0 }, [28] = { 2.5, 0 }, [34] = { 2.7, 0 }, [60] = { 5.0, 0 } }),
    at("Body", { [0] = { 0, 3.1 }, [16] = { 0, 3.3 }, [28] = { 0, 1.0 }, [34] = { 0, 0.95 }, [60] = { 0, 3.6 } }),
    turn("Body", { [0] = 10, [16] = 14, [20] = -30, [28] = -40, [34] = 10, [60] = 30 }),
    grow("Body", { [0] = 0.4, [8] = 1.0, [28] = 1.05, [31] = { 1.15, 0.9 }, [36] = 1.0, [60] = 0.7 }),
    fade_in_out("Body/Beast", 6, 46, 60),
    fade_in_out("Body/Light", 6, 46, 60, { 220, 230, 255, 170 }),
    windows("", { { 26, 36 } }),
  }
  sets.summon_crane = one_state("Dive", 62, tracks, { [20] = { "PlaySound.Sound", 0 } })
  templates.summon_crane = root("summon_crane", { mj = "Crane" }, 1.1, "summons/crane", {
    { name = "Crane", position = { 0.6, 0, 0 }, components = {
      { class = "BoxCollider", trigger = true, enabled = false, offset = { 0, 0.9 }, size = { 1.2, 1.8 } },
      attack("OnceSkill", { damage = 2600, jiang = 0.8, dashpower = 2, dashtime = 0.1, jianzhen = 0.08, high = 1.3,
                            cshak = 0.6, sound = "battle/hit_heavy" }),
      { class = "Animator", set = "summon_crane" },
      { class = "PlaySound", sounds = { "battle/swing_heavy" } },
    }, children = {
      lane(0, 1.2),
      puff({ 0, 3.1 }),
      { name = "Body", position = { 0, 3.1, 0 }, children = {
        glow("Light", { 0, 0 }, 1.8, { 220, 230, 255, 170 }),
        picture("Beast", "crane", { 0, 0 }, 1.4, 3),
      } },
    } },
  })
end

-- ------------------------------------------------------------------------------------------------- carp
-- A koi lantern leaps out of the paving ahead of him in a splash, arcs over and dives back in further on;
-- it strikes on the way up and on the way down.
do
  local tracks = {
    at("", { [0] = { 0.9, 0 }, [10] = { 1.5, 0 }, [20] = { 2.2, 0 }, [30] = { 2.9, 0 }, [40] = { 3.5, 0 } }),
    at("Body", { [0] = { 0, 0.1 }, [10] = { 0, 1.4 }, [20] = { 0, 2.0 }, [30] = { 0, 1.4 }, [40] = { 0, 0.0 } }),
    turn("Body", { [0] = 55, [10] = 30, [20] = 0, [30] = -35, [40] = -60 }),
    fade_in_out("Body/Beast", 3, 36, 42),
    windows("", { { 6, 18 }, { 22, 36 } }),
  }
  sets.summon_carp = one_state("Leap", 44, tracks, { [2] = { "PlaySound.Sound", 0 }, [38] = { "PlaySound.Sound", 0 } })
  sets.summon_carp_out = one_state("Out", 60, {
    grow("Splash_in", sized { [0] = { 0.3, 0.2 }, [6] = { 1.0, 1.0 }, [20] = { 1.2, 0.7 } }),
    fade_in_out("Splash_in", 2, 8, 22),
    grow("Splash_out", sized { [0] = { 0.3, 0.2 }, [38] = { 0.3, 0.2 }, [44] = { 1.0, 1.0 }, [58] = { 1.2, 0.7 } }),
    color("Splash_out", { [0] = CLEAR, [38] = CLEAR, [40] = WHITE, [46] = WHITE, [58] = CLEAR }),
  })
  local root_children = {
    picture("Splash_in", "splash", { 0.9, 0 }, 1, 4, { scale = { 0.3 * S, 0.2 * S, 1 } }),
    picture("Splash_out", "splash", { 3.5, 0 }, 1, 4, { scale = { 0.3 * S, 0.2 * S, 1 } }),
    { name = "Carp", position = { 0.9, 0, 0 }, components = {
      { class = "BoxCollider", trigger = true, enabled = false, offset = { 0, 0.9 }, size = { 1.3, 1.3 } },
      attack("Attack", { damage = 1300, jiang = 0.6, dashpower = 4.5, dashtime = 0.14, jianzhen = 0.05, high2 = 0.3,
                         tx = "summon_splash" }),
      { class = "Animator", set = "summon_carp" },
      { class = "PlaySound", sounds = { "summons/splash" } },
    }, children = {
      lane(0, 1.3),
      { name = "Body", position = { 0, 0.1, 0 }, children = {
        picture("Beast", "carp", { 0, 0 }, 1.2, 3),
      } },
    } },
  }
  templates.summon_carp = root("summon_carp", { mj = "Carp" }, 1.0, "summons/carp", root_children)
  -- The splashes are the root's own: its animator plays them while the koi flies.
  table.insert(templates.summon_carp.components, { class = "Animator", set = "summon_carp_out" })
end

-- ------------------------------------------------------------------------------------------------- moth
-- A silk moth lantern flutters out and drifts ahead of him, beating its wings and shedding glowing dust
-- that stuns: five light strikes, one every quarter second.
do
  local tracks = {
    at("", { [0] = { 0.7, 0 }, [100] = { 3.2, 0 }, [116] = { 3.4, 0 } }),
    at("Body", { [0] = { 0, 1.15 }, [20] = { 0, 1.4 }, [40] = { 0, 1.15 }, [60] = { 0, 1.4 }, [80] = { 0, 1.15 },
                 [100] = { 0, 1.5 }, [116] = { 0, 2.2 } }),
    fade_in_out("Body/Beast", 6, 100, 116),
  }
  local flap = {}
  for f = 0, 116, 8 do flap[f] = (f % 16 == 0) and { 1.0, 1.0 } or { 0.55, 1.05 } end
  tracks[#tracks + 1] = grow("Body", flap)
  local strikes = {}
  for k = 0, 4 do strikes[#strikes + 1] = { 14 + k * 16, 22 + k * 16 } end
  tracks[#tracks + 1] = windows("", strikes)
  local children = {
    lane(0, 1.7),
    puff({ 0, 1.15 }),
    glow("Light", { 0, 1.15 }, 1.6, { 230, 200, 255, 170 }),
    { name = "Body", position = { 0, 1.15, 0 }, children = {
      picture("Beast", "moth", { 0, 0 }, 1.5, 3),
    } },
  }
  for i = 1, 6 do
    local name, x, from = "Dust_" .. i, (i % 2 == 0) and 0.3 or -0.3, 6 + i * 14
    children[#children + 1] = picture(name, "moth_dust", { x, 1.0 }, 0.5, 6,
      { components = { { class = "SpriteRenderer", picture = pics .. "moth_dust", order = 6, color = CLEAR } } })
    tracks[#tracks + 1] = at(name, { [0] = { x, 1.0 }, [from] = { x, 1.0 }, [from + 24] = { x * 2, 0.1 } })
    tracks[#tracks + 1] = color(name, { [0] = CLEAR, [from] = CLEAR, [from + 4] = WHITE, [from + 24] = CLEAR })
  end
  tracks[#tracks + 1] = fade_in_out("Light", 6, 100, 116, { 230, 200, 255, 170 })
  sets.summon_moth = one_state("Flutter", 118, tracks, { [14] = { "PlaySound.Sound", 0 }, [62] = { "PlaySound.Sound", 0 } })
  templates.summon_moth = root("summon_moth", { mj = "Moth" }, 2.0, "summons/moth", {
    { name = "Moth", position = { 0.7, 0, 0 }, components = {
      { class = "BoxCollider", trigger = true, enabled = false, offset = { 0, 1.0 }, size = { 1.7, 1.8 } },
      attack("Attack", { damage = 500, jiang = 0.55, dashpower = 0.8, dashtime = 0.08, jianzhen = 0.03, cshak = 0.15,
                         sound = "battle/hit_light" }),
      { class = "Animator", set = "summon_moth" },
      { class = "PlaySound", sounds = { "summons/flutter" } },
    }, children = children },
  })
end

-- ---------------------------------------------------------------------------------------------- records
-- The summons of the catalogue (Information.tl). A summon cools down 33 s after use (30.5 s for the
-- computer in ranked play, less by half a second a star for the player); `x` and `y` are how near the
-- foe must stand, along the bridge and in depth, before the computer calls it.
local function summon(template, icon, x, y, intr)
  return { class = "TonglingInformation", sweep = true, x = x, y = y, sprite = pics .. "icon_" .. icon,
           tongling = template, intr = intr }
end
records["熊猫"] = summon("summon_panda", "panda", 2.8, 0.6,
  "纸扎熊猫灯从天而降，滚撞前方的对手（2400伤害）；随后小熊猫灯伏在肩头8秒，每2秒扑打身前的对手一次（每次800）。冷却33秒。")
records["蛞蝓"] = summon("summon_slug", "slug", 2.4, 0.5,
  "绢丝蛞蝓灯爬出身前，抬身砸下（2000伤害），并在召唤处留下一汪露水，为己方站在其中的斗士回复2400生命。冷却33秒。")
records["鲨鱼"] = summon("summon_shark", "shark", 2.6, 0.5,
  "纸鲨鱼灯破地而出咬住身前的对手（1800伤害），甩动后把他抛起；咬空则潜下从身后再咬一口。现身即令己方暴怒8秒。冷却33秒。")
records["蛤蟆龙"] = summon("summon_toad", "toad", 5.5, 0.4,
  "纸蛤蟆灯鼓起红喉，沿桥面连吐两团河水，各打中第一个对手一次（每团1400），把他冲开。冷却33秒。")
records["Vornak"] = summon("summon_vornak", "vornak", 5.0, 0.5,
  "游行的绢丝长龙Vornak从身后冲来，翻滚着扫过整座桥面，龙头连击三次（每次1100）。冷却33秒。")
records["Crane"] = summon("summon_crane", "crane", 3.0, 0.4,
  "纸鹤灯高飞而来，俯冲前方约2.6处，把那里的对手高高掀起（2600伤害）。冷却33秒。")
records["Carp"] = summon("summon_carp", "carp", 3.4, 0.5,
  "锦鲤灯从桥面跃出，划一道弧线再潜入前方，上跃与落下各击一次（每次1300）。冷却33秒。")
records["Moth"] = summon("summon_moth", "moth", 3.0, 0.6,
  "绢丝飞蛾灯扑着翅膀向前飘去，洒下发光的鳞粉，连击五次（每次500）并使对手僵直。冷却33秒。")
-- No summon: the entry a slot holds when nothing is picked. Its reach is negative, so the computer never
-- waits on it.
records.None = { class = "TonglingInformation", sweep = false, x = -10, y = -10,
                 sprite = "ui/hud/icon_summon_empty", intr = "不带通灵。" }

return { animation_sets = sets, templates = templates, records = records }
