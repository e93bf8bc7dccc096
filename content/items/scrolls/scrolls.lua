-- The scrolls that act on their owner or on the battle (src/items/scroll_effects.h): their catalogue
-- entries, the effect each use spawns at the owner's root, the passive scripts some of them carry, the
-- arena effects of the poison and chakra arenas, and the templates the battle system and the trial's cards
-- use. Each effect template has the link `Mjlr` at its root (the owner and his side come through it).
-- Pictures are drawn in world units and baked at 100 pixels a unit under items/scrolls/<picture>; frames
-- are sixtieths of a second; positions are world units from the owner's feet, x toward the way he faces.
local pics = "items/scrolls/"

local fx = import("fx")
local WHITE, faded = fx.WHITE, fx.faded
local fade, at, grow, turn = fx.fade, fx.at, fx.grow, fx.turn

-- A picture child, drawn in `order` (the fighters are 0, hit sparks 6).
local function picture(name, file, at, size, order, color, extra)
  local out = { name = name, position = { at[1], at[2], 0 }, scale = { size[1], size[2], 1 },
                components = { { class = "SpriteRenderer", picture = pics .. file, order = order, color = color } } }
  for k, v in pairs(extra or {}) do out[k] = v end
  return out
end
local function shared_picture(name, file, at, size, order, color)
  local out = picture(name, file, at, size, order, color)
  out.components[1].picture = "fighters/shared/" .. file
  return out
end

local function sound(name) return { class = "PlaySound", isstart = true, sounds = { name } } end

local sets, templates, records = {}, {}, {}

-- A catalogue entry: `tim` its cooldown, `x` and `y` the computer's reach, `sweep` whether the computer
-- also reaches for it against a downed foe.
local function scroll(name, o)
  records[name] = { class = "MijuanInformation", tim = o.tim, isgen = o.isgen or false, sweep = o.sweep or false,
                    x = o.x, y = o.y, sprite = pics .. o.icon, mijuan = o.mijuan, script = o.script, intr = o.intr }
end

-- ------------------------------------------------------------------------------------------ 灯芯·复燃
-- Rekindle: the wick at his heart flares; two embers spiral up round him and the flare bursts at his chest.
do
  local EMBER = { 255, 206, 120, 255 }
  local tracks = {
    grow("Flare", { [0] = 0.2, [6] = 1.15, [14] = 0.9, [40] = 0.2 }),
    fade("Flare", 18, 40),
    grow("Burst", { [0] = 0, [10] = 0.2, [16] = 1.2, [34] = 1.6 }),
    fade("Burst", 18, 34, EMBER),
  }
  local children = {
    picture("Flare", "wick_flame", { 0, 1.15 }, { 0.2, 0.2 }, 7),
    shared_picture("Burst", "revive_ring", { 0, 1.15 }, { 0, 0 }, 6, EMBER),
  }
  for i, side in ipairs({ 1, -1 }) do
    local name = "Ember_" .. i
    children[#children + 1] = picture(name, "wick_flame", { 0.5 * side, 0.1 }, { 0.35, 0.35 }, side > 0 and 7 or -1)
    local keys = {}
    for k = 0, 6 do
      local t = k / 6
      keys[k * 6] = { 0.55 * side * math.cos(t * math.pi * 2), 0.1 + 1.9 * t }
    end
    tracks[#tracks + 1] = at(name, keys)
    tracks[#tracks + 1] = grow(name, { [0] = 0.2, [8] = 0.42, [36] = 0.2 })
    tracks[#tracks + 1] = fade(name, 26, 38)
  end
  sets.scroll_refund = { start = "Flare", states = { Flare = { frames = 40, tracks = tracks } } }
  templates.scroll_refund = { name = "scroll_refund", components = {
    { class = "Mjlr" },
    { class = "复", mj = ".", m1 = "灯芯·复燃" },
    { class = "Delete", time = 0.7 },
    sound("items/rekindle"),
    { class = "Animator", set = "scroll_refund" },
  }, children = children }
  scroll("灯芯·复燃", { tim = 24, isgen = true, x = 2.5, y = 1.2, icon = "icon_refund", mijuan = "scroll_refund",
    script = "card_quick",
    intr = "心灯复燃：U、I 技能剩余冷却各减去其总长的 44%（排位赛按星级 40%–48%）。\n" ..
           "被动：U、I 技能的冷却时长减少 6%（不足一秒的零头舍去）。冷却24秒。" })
end

-- ------------------------------------------------------------------------------------------ 纸伞·护身
-- Guard: an oil-paper umbrella of light opens over him and its amber curtain falls round him to the paving;
-- it breathes while the guard lasts. The same look serves the guard a card gives with an ultimate.
do
  local CURTAIN, DIM = { 255, 255, 255, 220 }, { 255, 255, 255, 150 }
  sets.guard_open = { start = "Open", states = {
    Open = { frames = 24, tracks = {
      grow("Canopy", { [0] = { 0.2, 0.1 }, [6] = { 1.08, 1.1 }, [10] = { 1, 1 } }),
      grow("Curtain", { [0] = { 0.9, 0.05 }, [10] = { 0.9, 0.05 }, [18] = { 1, 1.02 }, [24] = { 1, 1 } }),
      { path = "Curtain", class = "SpriteRenderer", field = "color", keys = { [0] = faded(CURTAIN), [10] = faded(CURTAIN), [18] = CURTAIN } },
    } },
    Hold = { frames = 100, loops = true, tracks = {
      grow("Canopy", { [0] = { 1, 1 }, [50] = { 1.03, 0.97 }, [100] = { 1, 1 } }),
      grow("Curtain", { [0] = { 1, 1 }, [50] = { 1.02, 1 }, [100] = { 1, 1 } }),
      { path = "Curtain", class = "SpriteRenderer", field = "color", keys = { [0] = CURTAIN, [50] = DIM, [100] = CURTAIN } },
    } },
  }, transitions = { { from = "Open", to = "Hold", exit = 1 } } }
  local function guard(name, behaviour)
    return { name = name, components = {
      { class = "Mjlr" }, behaviour, sound("items/guard"), { class = "Animator", set = "guard_open" },
    }, children = {
      picture("Curtain", "guard_curtain", { 0, 1.15 }, { 1, 1 }, -1),
      picture("Canopy", "guard_canopy", { 0, 2.35 }, { 0.2, 0.1 }, 7),
    } }
  end
  templates.scroll_guard = guard("scroll_guard", { class = "御", mj = ".", tim = 10, m1 = "纸伞·护身" })
  -- The battle system's guard, given by a card with each ultimate: five seconds, no stars.
  templates.card_guard_effect = guard("card_guard_effect", { class = "御", mj = ".", tim = 5 })
  scroll("纸伞·护身", { tim = 30, isgen = true, x = 2.2, y = 1.0, icon = "icon_guard", mijuan = "scroll_guard",
    intr = "撑开一把灯光纸伞：11秒内受到的伤害只剩两成（排位赛按星级10–12秒）；已有更长的护身时不缩短。冷却30秒。" })
end

-- ------------------------------------------------------------------------------------------ 竹节·坚忍
-- Perseverance: a ring of bamboo light opens at his feet and green leaves whirl up round him; slows and
-- burns fall away from him.
do
  local GREEN = { 150, 236, 140, 255 }
  local tracks = {
    grow("Ring", { [0] = { 0.3, 0.3 }, [10] = { 1.05, 1.05 }, [70] = { 1.2, 1.2 } }),
    fade("Ring", 44, 70),
    grow("Stalks", { [0] = { 1, 0.05 }, [12] = { 1, 1.05 }, [18] = { 1, 1 } }),
    fade("Stalks", 40, 70),
  }
  local children = {
    picture("Ring", "bamboo_ring", { 0, 0.02 }, { 0.3, 0.3 }, -1),
    picture("Stalks", "bamboo_stalks", { 0, 0.95 }, { 1, 0.05 }, -1),
  }
  for i = 1, 6 do
    local name = "Leaf_" .. i
    local a0 = i * math.pi / 3
    local keys = {}
    for k = 0, 5 do
      local a = a0 + k * 0.9
      keys[6 + k * 10] = { 0.6 * math.cos(a), 0.15 + k * 0.38 }
    end
    keys[0] = keys[6]
    children[#children + 1] = shared_picture(name, "leaf", keys[0], { 0, 0 }, (i % 2 == 0) and 8 or -1, GREEN)
    tracks[#tracks + 1] = at(name, keys)
    tracks[#tracks + 1] = grow(name, { [0] = 0, [6] = 0, [10] = 1.4, [56] = 1.0 })
    tracks[#tracks + 1] = turn(name, { [0] = 0, [56] = 300 * ((i % 2 == 0) and 1 or -1) })
    tracks[#tracks + 1] = fade(name, 40, 56, GREEN)
  end
  sets.scroll_steady = { start = "Rise", states = { Rise = { frames = 70, tracks = tracks } } }
  templates.scroll_steady = { name = "scroll_steady", components = {
    { class = "Mjlr" },
    { class = "毅力", mj = ".", tim = 26, m1 = "竹节·坚忍" },
    { class = "Delete", time = 1.2 },
    sound("items/steady"),
    { class = "Animator", set = "scroll_steady" },
  }, children = children }
  scroll("竹节·坚忍", { tim = 30, isgen = true, x = 2.2, y = 1.0, icon = "icon_steady", mijuan = "scroll_steady",
    script = "card_mend",
    intr = "竹节不折：27秒内受到的伤害减少8%（排位赛按星级26–30秒），并立刻解除减速与易伤；再用会重新计时。\n" ..
           "被动（左方）：受击时有5%的机会回复最大生命的10%。冷却30秒。" })
end

-- ------------------------------------------------------------------------------------------ 莲灯·回春
-- Heal: a lotus lantern blooms at his feet and lifts its light over him (the heal's own glow comes with the
-- health). The heal itself sits on a child, which goes at once; the lotus stays to fade.
do
  local tracks = {
    grow("Lotus", { [0] = { 0.2, 0.1 }, [10] = { 1.1, 1.1 }, [16] = { 1, 1 }, [50] = { 1, 1 } }),
    at("Lotus", { [0] = { 0, 0.1 }, [16] = { 0, 0.15 }, [60] = { 0, 0.55 } }),
    fade("Lotus", 36, 60),
    grow("Light", { [0] = { 0.4, 0.05 }, [14] = { 1, 1 }, [60] = { 1.1, 1.2 } }),
    fade("Light", 30, 60, { 255, 255, 255, 200 }),
  }
  sets.scroll_heal = { start = "Bloom", states = { Bloom = { frames = 60, tracks = tracks } } }
  templates.scroll_heal = { name = "scroll_heal", components = {
    { class = "Mjlr" },
    { class = "Delete", time = 1.0 },
    sound("items/lotus"),
    { class = "Animator", set = "scroll_heal" },
  }, children = {
    { name = "Heal", components = { { class = "活", health = 2000, mj = ".", m1 = "莲灯·回春" } } },
    picture("Light", "lotus_light", { 0, 1.2 }, { 0.4, 0.05 }, -1),
    picture("Lotus", "lotus", { 0, 0.1 }, { 0.2, 0.1 }, 7),
  } }
  -- Its passive: a little health every twelve seconds.
  templates.passive_lotus = { name = "passive_lotus", components = { { class = "Kelmi之术", tim = 12, hea = 300 } } }
  scroll("莲灯·回春", { tim = 20, x = 3.5, y = 1.5, icon = "icon_heal", mijuan = "scroll_heal", script = "passive_lotus",
   
    intr = "莲灯绽放：立刻回复2200生命（排位赛按星级2000–2400），不超过上限。\n被动：每12秒回复300生命。冷却20秒。" })
end

-- ------------------------------------------------------------------------------------------ 铜钟·不动
-- Super armour: a bronze bell of gold light drops over him and rings; its rim shimmers while the armour
-- lasts, and it goes when the armour is broken.
do
  sets.scroll_armour = { start = "Drop", states = {
    Drop = { frames = 14, tracks = {
      at("Bell", { [0] = { 0, 2.3 }, [8] = { 0, 1.12 }, [11] = { 0, 1.2 }, [14] = { 0, 1.16 } }),
      grow("Bell", { [0] = { 0.8, 0.8 }, [8] = { 1.18, 1.02 }, [11] = { 1.08, 1.1 }, [14] = { 1.12, 1.08 } }),
      fade("Bell", 14, 14, { 255, 255, 255, 235 }, 3),
      grow("Ring", { [0] = 0, [8] = 0.3, [14] = 1.1 }),
      fade("Ring", 8, 14),
    } },
    Hold = { frames = 30, loops = true, tracks = {
      at("Bell", { [0] = { 0, 1.16 } }),
      grow("Bell", { [0] = { 1.12, 1.08 }, [15] = { 1.14, 1.07 }, [30] = { 1.12, 1.08 } }),
      grow("Ring", { [0] = 0 }),
      { path = "Bell", class = "SpriteRenderer", field = "color",
        keys = { [0] = { 255, 255, 255, 235 }, [15] = { 255, 240, 200, 170 }, [30] = { 255, 255, 255, 235 } } },
    } },
  }, transitions = { { from = "Drop", to = "Hold", exit = 1 } } }
  templates.scroll_armour = { name = "scroll_armour", components = {
    { class = "Mjlr" },
    { class = "霸体", mj = ".", tim = 3, m1 = "铜钟·不动" },
    sound("items/bell"),
    { class = "Animator", set = "scroll_armour" },
  }, children = {
    picture("Bell", "bell_armour", { 0, 2.2 }, { 0.7, 0.7 }, 7),
    shared_picture("Ring", "revive_ring", { 0, 0.9 }, { 0, 0 }, 7, { 255, 214, 110, 255 }),
  } }
  scroll("铜钟·不动", { tim = 22, isgen = true, x = 1.8, y = 0.8, icon = "icon_armour", mijuan = "scroll_armour",
    intr = "金钟罩身：4秒霸体，受击不被打断（排位赛按星级3–5秒）；霸体被破时金钟随之消散。冷却22秒。" })
end

-- ------------------------------------------------------------------------------------------ 狮灯·怒吼
-- Rage: a lion-dance lantern head leaps up over him and roars, shock rings rolling out; the crimson rage
-- aura then burns round him while his side is enraged.
do
  local RED = { 255, 120, 90, 255 }
  sets.scroll_rage = { start = "Roar", states = { Roar = { frames = 48, tracks = {
    at("Lion", { [0] = { 0.1, 1.2 }, [8] = { 0.3, 2.55 }, [14] = { 0.3, 2.45 }, [36] = { 0.3, 2.5 } }),
    grow("Lion", { [0] = 0.3, [8] = 1.1, [12] = 0.95, [16] = 1.05, [20] = 0.97, [24] = 1.04, [36] = 1 }),
    turn("Lion", { [0] = -20, [8] = 8, [12] = -6, [16] = 5, [20] = -4, [36] = 0 }),
    fade("Lion", 34, 48),
    grow("Ring", { [0] = 0, [9] = 0.2, [24] = 1.4 }),
    fade("Ring", 12, 24, RED),
    grow("Ring_b", { [0] = 0, [15] = 0.2, [32] = 1.5 }),
    fade("Ring_b", 18, 32, RED),
  } } } }
  templates.scroll_rage = { name = "scroll_rage", components = {
    { class = "Mjlr" },
    { class = "怒", mjlr = ".", tim1 = 8, nu = "lion_rage" },
    { class = "Delete", time = 0.8 },
    sound("items/roar"),
    { class = "Animator", set = "scroll_rage" },
  }, children = {
    picture("Lion", "lion_head", { 0.1, 1.2 }, { 0.3, 0.3 }, 7),
    picture("Ring", "roar_ring", { 0.3, 2.45 }, { 0, 0 }, 6, RED),
    picture("Ring_b", "roar_ring", { 0.3, 2.45 }, { 0, 0 }, 6, RED),
  } }
  -- The rage on him while his side is enraged: the crimson aura behind him and red lantern flames licking
  -- up at his shoulders and feet; it goes with the rage.
  local FLAME = { 255, 70, 60, 200 }
  local function flame(name, x, y, size)
    return { name = name, position = { x, y, 0 }, scale = { size, size, 1 }, components = {
      { class = "SpriteRenderer", picture = pics .. "wick_flame", order = -1, color = FLAME },
      { class = "Animator", set = "state_flicker" },
    } }
  end
  templates.lion_rage = { name = "lion_rage", components = { { class = "鲨鱼1" } }, children = {
    { name = "Aura", position = { 0, 1.25, 0 }, components = {
      { class = "SpriteRenderer", picture = "items/rage_mark", order = -1 },
      { class = "Animator", set = "state_pulse" },
    } },
    flame("Flame_a", -0.5, 1.6, 0.42), flame("Flame_b", 0.48, 1.4, 0.36), flame("Flame_c", -0.45, 0.35, 0.32),
    flame("Flame_d", 0.45, 0.5, 0.3),
  } }
  scroll("狮灯·怒吼", { tim = 26, isgen = true, x = 2.0, y = 0.8, icon = "icon_rage", mijuan = "scroll_rage",
    intr = "狮灯怒吼：8秒内己方造成的伤害提高12%，身周燃起赤焰。冷却26秒。" })
end

-- ------------------------------------------------------------------------------------------ 爆竹·狂怒
-- Fury: a string of firecrackers bursts round him in a ring of red paper and flashes; for that moment
-- his side's blows land many times harder.
do
  local tracks = {
    grow("Flash", { [0] = 0.4, [3] = 1.4, [12] = 0.6, [30] = 0.2 }),
    fade("Flash", 8, 30),
  }
  local children = { picture("Flash", "firecracker_burst", { 0, 1.1 }, { 0.4, 0.4 }, 7) }
  local pops = { { -0.6, 0.5, 0 }, { 0.55, 1.6, 4 }, { -0.45, 1.9, 8 }, { 0.7, 0.7, 12 }, { 0.0, 2.3, 16 },
                 { -0.8, 1.2, 20 }, { 0.35, 0.2, 24 } }
  for i, p in ipairs(pops) do
    local name = "Pop_" .. i
    children[#children + 1] = picture(name, "firecracker_burst", { p[1], p[2] }, { 0, 0 }, 8)
    tracks[#tracks + 1] = grow(name, { [0] = 0, [p[3]] = 0, [p[3] + 3] = 0.55, [p[3] + 10] = 0.3 })
    tracks[#tracks + 1] = fade(name, p[3] + 5, p[3] + 10)
    tracks[#tracks + 1] = turn(name, { [0] = 0, [p[3] + 10] = 40 * ((i % 2 == 0) and 1 or -1) })
  end
  for i = 1, 6 do
    local name = "Scrap_" .. i
    local a = i * math.pi / 3 + 0.3
    children[#children + 1] = shared_picture(name, "paper_scrap", { 0, 1.1 }, { 1, 1 }, 8, { 226, 60, 50, 255 })
    tracks[#tracks + 1] = at(name, { [0] = { 0, 1.1 }, [10] = { 1.1 * math.cos(a), 1.1 + 0.9 * math.sin(a) },
                                     [40] = { 1.3 * math.cos(a), 0.4 + 0.7 * math.sin(a) } })
    tracks[#tracks + 1] = turn(name, { [0] = 0, [40] = 540 * ((i % 2 == 0) and 1 or -1) })
    tracks[#tracks + 1] = fade(name, 28, 40, { 226, 60, 50, 255 })
  end
  sets.scroll_fury = { start = "Burst", states = { Burst = { frames = 40, tracks = tracks } } }
  templates.scroll_fury = { name = "scroll_fury", components = {
    { class = "Mjlr" },
    { class = "暴怒", tim = 1, mjlr = "." },
    sound("items/firecrackers"),
    { class = "Animator", set = "scroll_fury" },
  }, children = children }
  scroll("爆竹·狂怒", { tim = 25, isgen = true, x = 1.4, y = 0.5, icon = "icon_fury", mijuan = "scroll_fury",
    intr = "爆竹齐鸣：1秒内己方的攻击伤害暴增数倍（左方八倍、右方七倍），趁势出手。冷却25秒。" })
end

-- ------------------------------------------------------------------------------------------ 灯火·聚气
-- Points: four lantern sparks fly in from round him and gather into his chest in a flash. The chakra
-- arena's well shows the same look every period (its glow grants nothing itself).
do
  local BLUE = { 150, 220, 255, 255 }
  local tracks = {
    grow("Well/Core", { [0] = 0, [24] = 0.6, [30] = 2.2, [46] = 1.2 }),
    fade("Well/Core", 32, 46),
  }
  local children = { picture("Core", "chakra_orb", { 0, 1.15 }, { 0, 0 }, 7) }
  for i = 1, 4 do
    local name = "Orb_" .. i
    local a = i * math.pi / 2 + math.pi / 4
    local from = { 1.3 * math.cos(a), 1.15 + 1.0 * math.sin(a) }
    local mid = { 0.8 * math.cos(a + 0.9), 1.15 + 0.7 * math.sin(a + 0.9) }
    children[#children + 1] = picture(name, "chakra_orb", from, { 0.35, 0.35 }, i <= 2 and 8 or -1)
    tracks[#tracks + 1] = at("Well/" .. name, { [0] = from, [14] = mid, [26] = { 0, 1.15 } })
    tracks[#tracks + 1] = grow("Well/" .. name, { [0] = 0.3, [6] = 1.1, [26] = 0.6 })
    tracks[#tracks + 1] = fade("Well/" .. name, 22, 27, BLUE)
  end
  sets.chakra_gather = { start = "Gather", states = { Gather = { frames = 46, tracks = tracks } } }
  local function well(name, extra)
    local components = { { class = "Delete", time = 0.8 }, sound("items/chakra"), { class = "Animator", set = "chakra_gather" } }
    for _, c in ipairs(extra) do table.insert(components, 1, c) end
    return { name = name, components = components, children = {
      { name = "Well", components = { { class = "查克拉" } }, children = children },
    } }
  end
  templates.scroll_chakra = well("scroll_chakra", { { class = "Mjlr" } })
  templates.chakra_glow = well("chakra_glow", {})
  scroll("灯火·聚气", { tim = 30, isgen = true, x = 3.0, y = 1.5, icon = "icon_chakra", mijuan = "scroll_chakra",
    intr = "聚拢灯火：立刻获得2点奥义（不超过奥义上限）。冷却30秒。" })
end

-- ------------------------------------------------------------------------------------------ the jumps
-- Where he vanishes: paper talismans swirl up and scatter. Where he arrives: a round moon gate of lantern
-- light opens round him and closes.
do
  local tracks_out = {
    grow("Swirl", { [0] = 0.3, [6] = 1.1, [24] = 1.3 }),
    turn("Swirl", { [0] = 0, [24] = -160 }),
    fade("Swirl", 10, 24),
  }
  local out_children = { picture("Swirl", "talisman_swirl", { 0, 1.0 }, { 0.3, 0.3 }, 7) }
  for i = 1, 5 do
    local name = "Tag_" .. i
    local a = i * 2 * math.pi / 5
    out_children[#out_children + 1] = picture(name, "talisman", { 0, 1.0 }, { 0.5, 0.5 }, 8)
    tracks_out[#tracks_out + 1] = at(name, { [0] = { 0, 1.0 }, [8] = { 0.7 * math.cos(a), 1.0 + 0.6 * math.sin(a) },
                                             [26] = { 1.0 * math.cos(a + 0.6), 1.6 + 0.5 * math.sin(a + 0.6) } })
    tracks_out[#tracks_out + 1] = turn(name, { [0] = 0, [26] = 200 * ((i % 2 == 0) and 1 or -1) })
    tracks_out[#tracks_out + 1] = fade(name, 16, 26)
  end
  sets.blink_out = { start = "Out", states = { Out = { frames = 26, tracks = tracks_out } } }
  templates.blink_out = { name = "blink_out", components = {
    { class = "Delete", time = 0.45 }, sound("items/blink"), { class = "Animator", set = "blink_out" },
  }, children = out_children }

  sets.blink_in = { start = "In", states = { In = { frames = 24, tracks = {
    grow("Gate", { [0] = { 0.2, 1.0 }, [6] = { 1.05, 1.05 }, [24] = { 0.1, 1.1 } }),
    fade("Gate", 10, 24),
    grow("Glint", { [0] = 0, [4] = 0.8, [16] = 0 }),
  } } } }
  templates.blink_in = { name = "blink_in", components = {
    { class = "Delete", time = 0.45 }, { class = "Animator", set = "blink_in" },
  }, children = {
    picture("Gate", "moon_gate", { 0, 1.05 }, { 0.2, 1.0 }, 7),
    shared_picture("Glint", "twinkle", { 0, 1.1 }, { 0, 0 }, 8),
  } }

  -- 忍体术·毅力 leaves a burst where he stood: a paper lantern bursting in flame that hits the foe there.
  local burst_tracks = {}
  for _, t in ipairs(tracks_out) do burst_tracks[#burst_tracks + 1] = t end
  burst_tracks[#burst_tracks + 1] = grow("Bloom", { [0] = 0.2, [5] = 1.2, [22] = 1.4 })
  burst_tracks[#burst_tracks + 1] = fade("Bloom", 8, 22)
  burst_tracks[#burst_tracks + 1] = { path = "", class = "BoxCollider", field = "enabled", keys = { [0] = true, [8] = false } }
  sets.blink_burst = { start = "Burst", states = { Burst = { frames = 26, tracks = burst_tracks } } }
  local burst_children = { picture("Bloom", "lantern_bloom", { 0, 1.0 }, { 0.2, 0.2 }, 7) }
  for _, c in ipairs(out_children) do burst_children[#burst_children + 1] = c end
  table.insert(burst_children, 1, { name = "lr1", components = {
    { class = "BoxCollider", trigger = true, offset = { 0, 0 }, size = { 2.4, 0.7 } },
    { class = "lr1" },
  } })
  templates.blink_burst = { name = "blink_burst", components = {
    { class = "BoxCollider", trigger = true, offset = { 0, 1.0 }, size = { 2.4, 1.8 } },
    { class = "OnceSkill", damage = 1500, jiang = 0.6, dashpower = 3, dashtime = 0.12, jianzhen = 0.06, high = 0.7,
      cshak = 0.3, tx = "scroll_spark", sound = "battle/hit_medium" },
    { class = "Delete", time = 0.45 }, sound("items/firecrackers"), { class = "Animator", set = "blink_burst" },
  }, children = burst_children }
  templates.scroll_spark = { name = "scroll_spark", components = { { class = "Delete", time = 0.22 } }, children = {
    { name = "Flash", position = { 0, 1.1, 0 }, scale = { 0.45, 0.45, 1 }, children = {
      { name = "Pop", components = {
        { class = "SpriteRenderer", picture = pics .. "lantern_bloom", order = 6 },
        { class = "Animator", set = "spark_pop" },
      } },
    } },
  } }

  local function jump(name, class, delay, ahead, start)
    return { name = name, components = {
      { class = "Mjlr" },
      { class = class, tim = delay, tr = "Marker", t1 = start, t2 = "blink_in", mj = "." },
      { class = "Delete", time = delay + 0.3 },
    }, children = { { name = "Marker", position = { ahead, 0, 0 } } } }
  end
  templates.scroll_blink = jump("scroll_blink", "时空间", 0.12, 3.2, "blink_out")
  templates.scroll_blink_burst = jump("scroll_blink_burst", "时空间1", 0.18, -3.0, "blink_burst")
  scroll("忍体术·御", { tim = 16, x = 1.6, y = 0.6, icon = "icon_blink", mijuan = "scroll_blink",
    intr = "身化纸符：一瞬之后出现在前方3.2处，可借此绕到对手身后。冷却16秒。" })
  scroll("忍体术·毅力", { tim = 20, x = 1.4, y = 0.5, icon = "icon_blink_burst", mijuan = "scroll_blink_burst",
    intr = "向后闪身3处，原地留下一团爆燃的纸灯，炸伤贴身的对手。\n" ..
           "带着它时，一击若使生命降到4000以下，每场一次会保住性命并回复7500生命。冷却20秒。" })
end

-- ------------------------------------------------------------------------------------------ 雷灯·天击
-- Lightning: a storm lantern cloud gathers over the foe (over himself when the foe is out of reach), and
-- a bolt drops out of it to the paving.
do
  sets.lightning = { start = "Strike", states = { Strike = { frames = 44, tracks = {
    grow("Cloud", { [0] = { 0.3, 0.2 }, [10] = { 1, 1 }, [30] = { 1.05, 1 } }),
    fade("Cloud", 28, 44, WHITE, 1),
    grow("Bolt", { [0] = { 1, 0 }, [12] = { 1, 0 }, [14] = { 1, 1 }, [22] = { 0.9, 1 }, [26] = { 0.2, 1 } }),
    fade("Bolt/Line", 20, 26),
    grow("Ground", { [0] = 0, [14] = 0.4, [20] = 1.2, [34] = 1.4 }),
    fade("Ground", 20, 34),
    { path = "Hit", class = "BoxCollider", field = "enabled", keys = { [0] = false, [13] = true, [19] = false } },
  }, events = { [0] = { "PlaySound.Sound", 0 } } } } }
  templates.lightning_strike = { name = "lightning_strike", components = {
    { class = "Delete", time = 0.75 }, { class = "PlaySound", sounds = { "items/thunder" } },
    { class = "Animator", set = "lightning" },
  }, children = {
    { name = "Hit", components = {
      { class = "BoxCollider", trigger = true, enabled = false, offset = { 0, 1.1 }, size = { 1.1, 2.4 } },
      { class = "OnceSkill", damage = 2200, jiang = 0.9, dashpower = 1, dashtime = 0.1, jianzhen = 0.1, high = 0.5,
        cshak = 0.5, cshakt = 0.18, tx = "scroll_spark", sound = "battle/hit_heavy" },
    }, children = { { name = "lr1", components = {
      { class = "BoxCollider", trigger = true, offset = { 0, 0 }, size = { 1.1, 0.7 } },
      { class = "lr1" },
    } } } },
    picture("Ground", "bolt_ground", { 0, 0.05 }, { 0, 0 }, 6),
    -- The bolt grows down from the cloud: it hangs from a pivot under the cloud.
    { name = "Bolt", position = { 0, 3.2, 0 }, scale = { 1, 0, 1 }, children = {
      picture("Line", "lightning_bolt", { 0, -1.6 }, { 1, 1 }, 7),
    } },
    picture("Cloud", "storm_cloud", { 0, 3.3 }, { 0.3, 0.2 }, 7),
  } }
  templates.scroll_lightning = { name = "scroll_lightning", components = {
    { class = "Mjlr" },
    { class = "雷电击", x = 4.5, y = 1.0, t = "lightning_strike" },
    { class = "Delete", time = 0.2 },
  } }
  scroll("雷灯·天击", { tim = 18, sweep = true, x = 4.5, y = 1.0, icon = "icon_lightning", mijuan = "scroll_lightning",
    intr = "唤来雷灯：对手在前后4.5、纵深1以内时，一道落雷劈在他身上（2200伤害并击飞）；否则雷落在自己身边，不伤对手。冷却18秒。" })
end

-- ------------------------------------------------------------------------------------------ arenas
-- The poison arena: green-violet fumes creep about each fighter's feet all battle and bite him every two
-- seconds. The chakra arena: every ten seconds each side gains a point and the lantern sparks gather.
do
  local children = { picture("Fumes", "poison_fumes", { 0, 0.12 }, { 1.1, 1.1 }, -1, { 255, 255, 255, 220 }) }
  local tracks = {
    grow("Fumes", { [0] = { 1.1, 1.1 }, [60] = { 1.2, 1.3 }, [120] = { 1.1, 1.1 } }),
    { path = "Fumes", class = "SpriteRenderer", field = "color",
      keys = { [0] = { 255, 255, 255, 190 }, [60] = { 255, 255, 255, 255 }, [120] = { 255, 255, 255, 190 } } },
  }
  for i, b in ipairs({ { -0.3, 40 }, { 0.25, 52 }, { 0.02, 64 } }) do
    local name = "Bubble_" .. i
    children[#children + 1] = picture(name, "poison_bubble", { b[1], 0.2 }, { 0, 0 }, 8)
    tracks[#tracks + 1] = at(name, { [0] = { b[1], 0.2 }, [b[2]] = { b[1], 0.2 }, [b[2] + 40] = { b[1] + 0.1, 1.5 } })
    tracks[#tracks + 1] = grow(name, { [0] = 0, [b[2]] = 0, [b[2] + 6] = 0.7, [b[2] + 40] = 0.5 })
    tracks[#tracks + 1] = fade(name, b[2] + 28, b[2] + 40)
  end
  sets.poison = { start = "Seep", states = { Seep = { frames = 120, loops = true, tracks = tracks,
                                                      events = { [60] = "Se_huo.Hurt" } } } }
  templates.arena_poison = { name = "arena_poison", components = {
    { class = "Se_huo", tim = 100000, damage = 150 }, { class = "Animator", set = "poison" },
  }, children = children }
  templates.arena_chakra = { name = "arena_chakra", components = { { class = "查克拉1", tim = 10, ckl = "chakra_glow" } } }
end

-- ------------------------------------------------------------------------------------------ cards
-- The battle system's thrown-weapon group, which a card throws with each scroll use: three paper
-- pinwheels whirl away along his facing at three heights.
do
  local function dart(name, y, x)
    return { name = name, position = { x, 0, 0 }, components = {
      { class = "BoxCollider", trigger = true, offset = { 0, y }, size = { 0.4, 0.4 } },
      { class = "OnceSkill", damage = 400, jiang = 0.3, dashpower = 1, dashtime = 0.06, jianzhen = 0.04,
        cshak = 0.15, tx = "scroll_spark", sound = "battle/hit_light" },
    }, children = {
      { name = "lr1", components = {
        { class = "BoxCollider", trigger = true, offset = { 0, 0 }, size = { 0.4, 0.6 } }, { class = "lr1" } } },
      { name = "Wheel", position = { 0, y, 0 }, scale = { 0.45, 0.45, 1 }, components = {
        { class = "SpriteRenderer", picture = pics .. "pinwheel", order = 5 }, { class = "KeepRotating", speed = -24 } } },
    } }
  end
  templates.card_darts = { name = "card_darts", tag = "tuoshou", components = {
    { class = "Rigidbody" },
    { class = "脱手", pic = pics .. "pinwheel", l = { "Dart_1", "Dart_2", "Dart_3" } },
    { class = "Move", tim = 0.7, speed = 9 },
    { class = "Delete", time = 0.75 },
  }, children = { dart("Dart_1", 0.6, 0.5), dart("Dart_2", 1.1, 0.2), dart("Dart_3", 1.6, 0.6) } }
end

-- The passive effects the trial's cards carry, one template each (their records come with the trial).
local function card(name, component) templates[name] = { name = name, components = { component } } end
card("card_charge", { class = "强化", ["充能"] = true })
card("card_ward", { class = "强化", ["强化1"] = true })
card("card_scatter", { class = "强化", ["散"] = true })
card("card_throw", { class = "强化", ["手里剑"] = true })
card("card_cure", { class = "强化", ["治愈"] = true })
card("card_guard", { class = "强化", ["御"] = true })
card("card_super", { class = "强化", ["超级"] = true })
card("card_revive", { class = "强化", ["复活"] = true })
card("card_quick", { class = "复1" })
card("card_volley", { class = "秘卷连发" })
card("card_mend", { class = "自动愈合" })
card("card_six", { class = "Mirrad细胞" })
card("card_sage", { class = "仙人", tim = 20 })
card("card_kelmi", { class = "Kelmi之术", tim = 8, hea = 600 })
card("card_veyru", { class = "Veyru", tim = 15, tim3 = 1 })
card("card_storm", { class = "生成", tim = 15, k = "scroll_lightning" })
card("card_boxer", { class = "拳王" })
card("card_traveller", { class = "时空间2", s = "忍体术·御" })

return { records = records, animation_sets = sets, templates = templates }
