-- The scrolls whose effect is an attack object of their own (src/items/item_hitboxes.h): their catalogue
-- records, their templates, the marks they leave on a fighter, and the animations of their lantern magic.
--
-- A scroll's template is spawned at its owner's feet, facing his way (x ahead, y up, world units); its root
-- carries the `Mjlr` that hands the owner's side to the attack object. Each attack object has its lane
-- (child 0) and is switched on by the template's clip; the template removes itself with `Delete`.
--
--   霜灯·冻雪     a frost lantern bursts ahead and blows a cone of snow: damage, and the foe frozen in ice
--   符阵·封印     a ring of talismans flares twice on the paving ahead: damage, and the foe sealed
--   竹签·扦插     bamboo stakes rain down ahead and pin the foe standing, then let him hop free
--   净灯·散       a lantern's clean light bursts round the owner: his slow and vulnerability go, the foe's
--                 armour breaks and his side's rage ends
--   纸蛙·蛙变     a paper frog lantern hops ahead; the first foe it meets, if nothing holds him, turns frog
--   火灯矢·豪炎矢  a fire arrow with a lantern head flies across the stage and sets the foe burning
--   驱邪·除魔     a demon-queller's lantern mask looms ahead, strikes three times and tears out a point
local anim = import("animation")
local fighter = import("fighter")
local fx = import("fx")

local pics = "items/hitboxes/"
local lane = fighter.lane

local WHITE = { 255, 255, 255, 255 }
local function faded(c) return { c[1], c[2], c[3], 0 } end

-- A picture child at `at`, `size` times its own size, drawn in `order` (the fighters are 0, sparks 6).
local function picture(name, file, at, size, order, extra)
  local out = { name = name, position = { at[1], at[2], 0 }, scale = { size, size, 1 },
                components = { { class = "SpriteRenderer", picture = pics .. file, order = order or 5 } } }
  for k, v in pairs(extra or {}) do out[k] = v end
  return out
end

-- Tracks by child path.
local function at(path, keys) return { path = path, field = "position", keys = keys } end
local function grow(path, keys) return { path = path, field = "scale", keys = keys } end
local function turn(path, keys) return { path = path, field = "rotation", keys = keys } end
local function tint(path, keys) return { path = path, class = "SpriteRenderer", field = "color", keys = keys } end
-- Colour keys: hidden until `born`, full from `full` to `hold`, gone at `gone`.
local function fade(path, born, full, hold, gone, c)
  c = c or WHITE
  local keys = { [hold] = c, [gone] = faded(c) }
  keys[full] = c
  if born > 0 then keys[0] = faded(c) end
  keys[born] = faded(c)
  if full == born then keys[born] = c end
  return tint(path, keys)
end
-- The attack object's collider, on from `from` to `to` (a list of windows switches it on several times).
local function strikes(path, windows)
  local keys = { [0] = false }
  for _, w in ipairs(windows) do keys[w[1]], keys[w[2]] = true, false end
  return { path = path, class = "BoxCollider", field = "enabled", keys = keys }
end

-- An attack object child: its collider `box` = { w, h, x, y } (off until its clip switches it on), the
-- behaviour `record`, its lane, and more children.
local function hitbox(name, box, record, children)
  local kids = { lane(box[3], box[1]) }
  for _, c in ipairs(children or {}) do kids[#kids + 1] = c end
  return { name = name, components = {
    { class = "BoxCollider", trigger = true, enabled = false, offset = { box[3], box[4] }, size = { box[1], box[2] } },
    record,
  }, children = kids }
end

local sets, templates, records = {}, {}, {}

-- Sparks where the magic strikes.
templates.hitbox_spark_ice = fx.spark("hitbox_spark_ice", { picture = "fighters/shared/twinkle", height = 1.1, ahead = 0.1, size = 0.9 })
templates.hitbox_spark = fx.spark("hitbox_spark", { picture = "fighters/dovren/spark_hit", height = 1.1, ahead = 0.15 })

-- ------------------------------------------------------------------------------------------- 霜灯·冻雪
-- A six-sided frost lantern drops in ahead of him at chest height, swells with cold light and bursts: a
-- cone of snow and ice shards blows forward out of it. The foe it catches is frozen in ice ("冻雪2").
do
  sets.scroll_freeze = { start = "Burst", states = { Burst = { frames = 66, tracks = {
    at("Lantern", { [0] = { 0.75, 1.9 }, [8] = { 0.75, 1.3 }, [12] = { 0.72, 1.32 }, [40] = { 0.7, 1.4 } }),
    grow("Lantern", { [0] = { 0.5, 0.5, 1 }, [8] = { 1.0, 1.0, 1 }, [11] = { 1.25, 1.15, 1 }, [14] = { 0.95, 1.0, 1 },
                      [40] = { 1.0, 1.0, 1 } }),
    turn("Lantern", { [0] = { 0, 0, -14 }, [8] = { 0, 0, 6 }, [14] = { 0, 0, -3 }, [40] = { 0, 0, 0 } }),
    fade("Lantern", 0, 4, 40, 56),
    grow("Gust", { [0] = { 0.05, 0.3, 1 }, [10] = { 0.05, 0.3, 1 }, [16] = { 1.15, 1.15, 1 }, [34] = { 1.3, 1.22, 1 },
                   [48] = { 1.4, 1.25, 1 } }),
    grow("Flash", { [0] = { 0, 0, 1 }, [9] = { 0, 0, 1 }, [12] = { 1.3, 1.3, 1 }, [22] = { 0.5, 0.5, 1 } }),
    turn("Flash", { [0] = { 0, 0, 0 }, [22] = { 0, 0, 50 } }),
    fade("Flash", 9, 10, 14, 22, { 200, 235, 255, 255 }),
    fade("Gust/Snow", 10, 12, 30, 48),
    grow("Gust2", { [0] = { 0.05, 0.2, 1 }, [14] = { 0.05, 0.2, 1 }, [22] = { 0.8, 0.7, 1 }, [50] = { 1.0, 0.8, 1 } }),
    fade("Gust2/Snow", 14, 16, 32, 50, { 220, 240, 255, 200 }),
    strikes("Blast", { { 12, 26 } }),
  } } } }
  templates.scroll_freeze = { name = "scroll_freeze", components = {
    { class = "Mjlr", mj = "Blast" },
    { class = "Delete", time = 1.1 },
    { class = "PlaySound", isstart = true, sounds = { "items/freeze" } },
    { class = "Animator", set = "scroll_freeze" },
  }, children = {
    hitbox("Blast", { 2.4, 1.5, 1.9, 1.1 },
           { class = "冻雪", dx = "冻雪2", damage = 1400, jiang = 0.3, dashpower = 1.5, dashtime = 0.08,
             jianzhen = 0.06, cshak = 0.35, tx = "hitbox_spark_ice", sound = "battle/hit_medium" }),
    picture("Lantern", "frost_lantern", { 0.75, 1.3 }, 1, 5),
    { name = "Flash", position = { 0.8, 1.25, 0 }, scale = { 0, 0, 1 }, components = {
      { class = "SpriteRenderer", picture = "fighters/shared/twinkle", order = 7 } } },
    { name = "Gust", position = { 0.85, 1.15, 0 }, scale = { 0.05, 0.3, 1 }, children = {
      picture("Snow", "snow_burst", { 1.2, 0 }, 1, 6) } },
    { name = "Gust2", position = { 0.85, 1.3, 0 }, scale = { 0.05, 0.2, 1 }, children = {
      picture("Snow", "snow_burst", { 1.2, 0 }, 1, 4) } },
  } }
  records["霜灯·冻雪"] = { class = "MijuanInformation", tim = 20, x = 3.0, y = 0.4,
    sprite = pics .. "icon_freeze", mijuan = "scroll_freeze",
    intr = "霜灯在身前炸开，寒风卷着冰雪向前扑去。\n" ..
           "命中造成伤害，并把对手冻在冰里1.6秒（排位赛中按秘卷星级1.5至1.9秒）；冰封0.2秒之后，对手再受击或回血就会破冰。\n" ..
           "已被别的招式抓住的对手只会被吹开，不受伤也不结冰。（冷却20秒）" }
end

-- ------------------------------------------------------------------------------------------- 符阵·封印
-- A ring of vermilion talismans unrolls on the paving ahead of him and flares twice; each flare strikes
-- whoever stands in it and seals him. A sealed fighter carries a talisman over his head while it lasts.
-- The clip's last event lets the camera go, should anything have held it.
do
  local SEAL = 4  -- seconds
  sets.scroll_seal = { start = "Flare", states = { Flare = { frames = 80, tracks = {
    grow("Ring", { [0] = { 0.2, 0.2, 1 }, [10] = { 1.05, 1.05, 1 }, [13] = { 1.0, 1.0, 1 }, [16] = { 1.1, 1.1, 1 },
                   [22] = { 1.0, 1.0, 1 }, [36] = { 1.1, 1.1, 1 }, [42] = { 1.0, 1.0, 1 }, [80] = { 1.05, 1.05, 1 } }),
    tint("Ring", { [0] = { 255, 255, 255, 0 }, [6] = { 255, 255, 255, 255 }, [14] = { 255, 236, 200, 255 },
                   [16] = { 255, 255, 255, 255 }, [34] = { 255, 236, 200, 255 }, [36] = { 255, 255, 255, 255 },
                   [60] = { 255, 255, 255, 255 }, [80] = { 255, 255, 255, 0 } }),
    grow("Flash", { [0] = { 0, 0, 1 }, [14] = { 0.3, 0.3, 1 }, [18] = { 1.3, 1.3, 1 }, [24] = { 1.5, 1.5, 1 },
                    [34] = { 0.3, 0.3, 1 }, [38] = { 1.3, 1.3, 1 }, [46] = { 1.6, 1.6, 1 } }),
    tint("Flash", { [0] = { 255, 200, 150, 0 }, [14] = { 255, 200, 150, 230 }, [24] = { 255, 200, 150, 0 },
                    [34] = { 255, 200, 150, 230 }, [46] = { 255, 200, 150, 0 } }),
    strikes("", { { 14, 20 }, { 34, 40 } }),
  }, events = { [78] = "封印.t2" } } } }
  sets.seal_mark = { start = "Hang", states = { Hang = { frames = 90, loops = true, tracks = {
    turn("Talisman", { [0] = { 0, 0, -6 }, [45] = { 0, 0, 6 }, [90] = { 0, 0, -6 } }),
    at("Talisman", { [0] = { 0, 3.1, 0 }, [45] = { 0, 3.16, 0 }, [90] = { 0, 3.1, 0 } }),
    grow("Band", { [0] = { 1, 1, 1 }, [45] = { 1.06, 1.0, 1 }, [90] = { 1, 1, 1 } }),
  } } } }
  -- It hangs until the seal of the second flare (a third of a second after the first) runs out.
  templates.seal_mark = { name = "seal_mark", components = {
    { class = "Delete", time = SEAL + 1 / 3 },
    { class = "Animator", set = "seal_mark" },
  }, children = {
    -- Hung from its knot above his hat, clear of his face.
    { name = "Talisman", position = { 0, 3.1, 0 }, children = {
      picture("Strip", "seal_mark", { 0, -0.55 }, 0.75, 7) } },
    { name = "Band", position = { 0, 0.02, 0 }, children = {
      picture("Ring", "seal_circle", { 0, 0.37 * 0.5 }, 0.5, -1) } },
  } }
  -- The trap is the root itself, so that its clip's event finds the seal.
  templates.scroll_seal = { name = "scroll_seal", components = {
    { class = "Mjlr", mj = "." },
    { class = "BoxCollider", trigger = true, enabled = false, offset = { 1.6, 1.0 }, size = { 2.4, 2.0 } },
    { class = "封印", k = SEAL, fy = "seal_mark", damage = 700, jiang = 0.4, dashpower = 0.5, dashtime = 0.05,
      jianzhen = 0.05, cshak = 0.3, tx = "hitbox_spark", sound = "battle/hit_light" },
    { class = "Delete", time = 1.4 },
    { class = "PlaySound", isstart = true, sounds = { "items/seal" } },
    { class = "Animator", set = "scroll_seal" },
  }, children = {
    lane(1.6, 2.4),
    picture("Ring", "seal_circle", { 1.6, 0.37 }, 1, -1),
    picture("Flash", "dispel_ring", { 1.6, 1.0 }, 0, 6, { scale = { 0, 0, 1 } }),
  } }
  records["符阵·封印"] = { class = "MijuanInformation", tim = 22, x = 2.4, y = 0.35,
    sprite = pics .. "icon_seal", mijuan = "scroll_seal",
    intr = "在身前地面铺开一圈朱砂符阵，符阵闪亮两次。\n" ..
           "每次命中造成伤害，并封印对手4秒：封印期间不能放技能、奥义、秘卷和通灵，头顶挂着一道朱砂符。（冷却22秒）" }
end

-- ------------------------------------------------------------------------------------------- 竹签·扦插
-- Sharpened lantern ribs of split bamboo rain down on the spot ahead of him; the foe they catch is pinned
-- there standing (facing him) in a ring of stakes, then let go with a small hop.
do
  local HOLD = 1.8
  local SPOT = 1.7
  local stakes = {  -- name, x offset from the spot, lean (degrees), first frame, order
    { "Stake_1", -0.45, -12, 0, 4 }, { "Stake_2", 0.4, 10, 2, 4 }, { "Stake_3", -0.1, -4, 4, 7 },
    { "Stake_4", 0.2, 16, 6, 7 }, { "Stake_5", -0.3, 8, 8, 3 },
  }
  local tracks, children = { strikes("Pin", { { 8, 16 } }) }, {}
  for _, s in ipairs(stakes) do
    local name, dx, lean, from, order = s[1], s[2], s[3], s[4], s[5]
    local x = SPOT + dx
    children[#children + 1] = picture(name, "bamboo_stake", { x, 4 }, 1, order,
                                      { rotation = { 0, 0, lean } })
    tracks[#tracks + 1] = at(name, { [0] = { x - lean * 0.02, 4.2 }, [from] = { x - lean * 0.02, 4.2 },
                                     [from + 7] = { x, 0.72 }, [from + 9] = { x, 0.68 } })
    tracks[#tracks + 1] = fade(name, from, from + 1, 108, 128)
  end
  tracks[#tracks + 1] = grow("Dust", { [0] = { 0.2, 0.1, 1 }, [14] = { 0.2, 0.1, 1 }, [24] = { 1.2, 0.5, 1 } })
  tracks[#tracks + 1] = fade("Dust", 14, 15, 20, 34)
  children[#children + 1] = { name = "Dust", position = { SPOT, 0.1, 0 }, components = {
    { class = "SpriteRenderer", picture = "fighters/shared/smoke_cloud", order = 6 } } }
  sets.scroll_pin = { start = "Rain", states = { Rain = { frames = 132, tracks = tracks } } }
  templates.pin_mark = { name = "pin_mark", components = {
    { class = "Delete", time = HOLD },
  }, children = { picture("Ring", "pin_ring", { 0, 0.3 }, 1, 1) } }
  local hit = hitbox("Pin", { 1.8, 2.0, SPOT, 1.0 },
                     { class = "扦插", t = "Spot", t1 = "Spot", tim = HOLD, ad = "pin_mark", damage = 900, jiang = 0.5,
                       jianzhen = 0.06, cshak = 0.4, tx = "hitbox_spark", sound = "battle/hit_medium" })
  children[#children + 1] = hit
  -- Where the pinned foe stands, turned to face the caster.
  children[#children + 1] = { name = "Spot", position = { SPOT, 0, 0 }, rotation = { 0, 180, 0 } }
  templates.scroll_pin = { name = "scroll_pin", components = {
    { class = "Mjlr", mj = "Pin" },
    { class = "Delete", time = 2.2 },
    { class = "PlaySound", isstart = true, sounds = { "items/pin" } },
    { class = "Animator", set = "scroll_pin" },
  }, children = children }
  records["竹签·扦插"] = { class = "MijuanInformation", tim = 20, x = 2.4, y = 0.35,
    sprite = pics .. "icon_pin", mijuan = "scroll_pin",
    intr = "一把削尖的竹签从天而降，钉在身前的地上。\n" ..
           "被钉住的对手受到伤害，被拽到竹签阵中、面朝你站着动弹不得；1.8秒后竹签松开，把他轻轻弹起。（冷却20秒）" }
end

-- --------------------------------------------------------------------------------------------- 净灯·散
-- He lifts a lantern of clean light and it bursts round him in a ring of paper charms: his own slow and
-- vulnerability are shed at once; a foe inside the ring loses his super armour and his side's rage.
do
  sets.scroll_dispel = { start = "Burst", states = { Burst = { frames = 54, tracks = {
    grow("Ring", { [0] = { 0.15, 0.15, 1 }, [4] = { 0.5, 0.5, 1 }, [14] = { 1.05, 1.05, 1 }, [34] = { 1.3, 1.3, 1 } }),
    turn("Ring", { [0] = { 0, 0, 0 }, [34] = { 0, 0, 40 } }),
    fade("Ring", 0, 2, 16, 34),
    grow("Glow", { [0] = { 0.2, 0.2, 1 }, [6] = { 0.55, 0.55, 1 }, [30] = { 0.4, 0.4, 1 } }),
    fade("Glow", 0, 2, 14, 30, { 255, 244, 200, 230 }),
    grow("Floor", { [0] = { 0.2, 0.08, 1 }, [20] = { 1.6, 0.45, 1 } }),
    fade("Floor", 0, 2, 10, 26),
    strikes("Burst", { { 4, 16 } }),
  } } } }
  templates.scroll_dispel = { name = "scroll_dispel", components = {
    { class = "Mjlr", mj = "Burst" },
    { class = "Delete", time = 0.95 },
    { class = "PlaySound", isstart = true, sounds = { "items/dispel" } },
    { class = "Animator", set = "scroll_dispel" },
  }, children = {
    hitbox("Burst", { 3.4, 2.2, 0, 1.0 },
           { class = "散", lr = ".", damage = 800, jiang = 0.4, dashpower = 3, dashtime = 0.1, jianzhen = 0.05,
             cshak = 0.35, tx = "hitbox_spark", sound = "battle/hit_light" }),
    picture("Floor", "dispel_ring", { 0, 0.05 }, 1, -1, { scale = { 0.2, 0.08, 1 } }),
    picture("Ring", "dispel_ring", { 0, 1.05 }, 0.15, 6),
    { name = "Glow", position = { 0, 1.05, 0 }, scale = { 0.2, 0.2, 1 }, components = {
      { class = "SpriteRenderer", picture = "fighters/shared/twinkle", order = 7 } } },
  } }
  records["净灯·散"] = { class = "MijuanInformation", tim = 18, x = 1.6, y = 0.45,
    sprite = pics .. "icon_dispel", mijuan = "scroll_dispel",
    intr = "举起净灯，清光带着符纸向四周散开。\n" ..
           "自己身上的减速和易伤立刻消除；光圈里的对手受到伤害，霸体被打破，他那一方的怒气也随之清零。（冷却18秒）" }
end

-- --------------------------------------------------------------------------------------------- 纸蛙·蛙变
-- A round paper frog lantern hops off ahead of him along the paving; the first foe it bumps into, if
-- nothing holds him, is turned into a paper frog in a puff of smoke. It bites one foe only.
do
  sets.scroll_frog = { start = "Hop", states = { Hop = { frames = 20, loops = true, tracks = {
    at("Frog", { [0] = { 0, 0.42 }, [5] = { 0, 0.62 }, [10] = { 0, 0.78 }, [15] = { 0, 0.62 }, [20] = { 0, 0.42 } }),
    grow("Frog", { [0] = { 1.1, 0.85, 1 }, [4] = { 0.92, 1.1, 1 }, [10] = { 1, 1, 1 }, [18] = { 1.05, 0.92, 1 },
                   [20] = { 1.1, 0.85, 1 } }),
    turn("Frog", { [0] = { 0, 0, 0 }, [5] = { 0, 0, 10 }, [15] = { 0, 0, -8 }, [20] = { 0, 0, 0 } }),
  } } } }
  -- The curse with its puff of smoke and croak as it takes hold.
  templates.frog_hex = { name = "frog_hex", components = {
    { class = "蛙变", tim = 5, wb = "蛙变", y = "frog_puff" },
    { class = "PlaySound", isstart = true, sounds = { "items/frog" } },
  }, children = {
    { name = "Puff", components = { { class = "Delete", time = 0.4 } }, children = {
      { name = "Cloud", position = { 0, 0.9, 0 }, scale = { 1.3, 1.3, 1 }, components = {
        { class = "SpriteRenderer", picture = "items/frog_puff", order = 8 },
        { class = "Animator", set = "spark_pop" } } } } },
  } }
  templates.scroll_frog = { name = "scroll_frog", components = {
    { class = "Mjlr", mj = "." },
    { class = "Rigidbody" },
    { class = "BoxCollider", trigger = true, offset = { 0, 0.6 }, size = { 0.7, 0.9 } },
    { class = "蛙变1", w = "frog_hex", damage = 300, jiang = 0.3, jianzhen = 0.04, cshak = 0.2, tx = "hitbox_spark",
      sound = "battle/hit_light" },
    { class = "Move", after = 0.1, tim = 1.0, speed = 5.5 },
    { class = "Delete", time = 1.15 },
    { class = "PlaySound", isstart = true, sounds = { "items/frog" } },
    { class = "Animator", set = "scroll_frog" },
  }, children = {
    lane(0, 0.7),
    picture("Frog", "frog_lantern", { 0, 0.42 }, 1, 5),
  } }
  records["纸蛙·蛙变"] = { class = "MijuanInformation", tim = 26, x = 4.5, y = 0.3,
    sprite = pics .. "icon_frog", mijuan = "scroll_frog",
    intr = "放出一只纸蛙灯，沿着地面向前蹦去。\n" ..
           "它只咬第一个碰到的对手：若他没被别的招式抓住，就会变成纸蛙5秒，不能出招，不能放技能、奥义、秘卷和通灵，也不能替身脱身，走得慢，受到的伤害增加一成。\n" ..
           "被抓住或无敌时蛙形不会解除。（冷却26秒）" }
end

-- ------------------------------------------------------------------------------------------- 火灯矢·豪炎矢
-- A bamboo arrow with a blazing red lantern for a head flies level across the stage at chest height and
-- passes through whoever it meets, setting each of them burning: they take a tenth more damage while the
-- flames lick up their middle.
do
  sets.scroll_burn = { start = "Fly", states = { Fly = { frames = 12, loops = true, tracks = {
    grow("Arrow/Tail", { [0] = { 1, 1, 1 }, [3] = { 1.06, 0.9, 1 }, [6] = { 0.96, 1.08, 1 }, [9] = { 1.04, 0.94, 1 },
                         [12] = { 1, 1, 1 } }),
  } } } }
  templates.scroll_burn = { name = "scroll_burn", components = {
    { class = "Mjlr", mj = "." },
    { class = "Rigidbody" },
    { class = "BoxCollider", trigger = true, offset = { 0.2, 1.15 }, size = { 1.0, 0.5 } },
    { class = "豪炎矢", hys = "burn_mark", tim = 6, damage = 1500, jiang = 0.5, dashpower = 2.5, dashtime = 0.1,
      jianzhen = 0.06, high2 = 0.25, cshak = 0.4, tx = "hitbox_spark", sound = "battle/hit_medium" },
    { class = "Move", tim = 0.85, speed = 12 },
    { class = "Delete", time = 0.9 },
    { class = "PlaySound", isstart = true, sounds = { "items/burn" } },
    { class = "Animator", set = "scroll_burn" },
  }, children = {
    lane(0.2, 1.0),
    { name = "Arrow", position = { 0, 1.15, 0 }, scale = { 1.25, 1.25, 1 }, children = {
      picture("Tail", "fire_arrow", { -0.79, 0 }, 1, 5),
    } },
  } }
  records["火灯矢·豪炎矢"] = { class = "MijuanInformation", tim = 16, x = 6.5, y = 0.3,
    sprite = pics .. "icon_burn", mijuan = "scroll_burn",
    intr = "射出一支以灯笼为箭头的火箭，平平飞过整个擂台，贯穿沿途的对手。\n" ..
           "命中造成伤害并点燃对手6秒：燃烧期间他受到的伤害增加一成，被净化就会熄灭。（冷却16秒）" }
end

-- --------------------------------------------------------------------------------------------- 驱邪·除魔
-- The lantern mask of a horned demon-queller looms up ahead of him, glowing violet, and strikes three
-- times; with the first strike a point of the foe's ultimate is torn out of him and drawn into its mouth.
do
  local wisp = { [0] = { 1.75, 1.0 }, [14] = { 1.75, 1.0 }, [24] = { 1.6, 1.25 }, [34] = { 1.42, 1.45 } }
  sets.scroll_drain = { start = "Loom", states = { Loom = { frames = 72, tracks = {
    at("Mask", { [0] = { 1.0, 1.2 }, [10] = { 1.3, 1.75 }, [14] = { 1.35, 1.7 }, [26] = { 1.4, 1.72 },
                 [38] = { 1.45, 1.7 }, [60] = { 1.4, 1.9 } }),
    grow("Mask", { [0] = { 0.3, 0.3, 1 }, [10] = { 1.0, 1.0, 1 }, [12] = { 1.15, 1.1, 1 }, [16] = { 1.0, 1.0, 1 },
                   [24] = { 1.15, 1.1, 1 }, [28] = { 1.0, 1.0, 1 }, [36] = { 1.15, 1.1, 1 }, [40] = { 1.0, 1.0, 1 },
                   [60] = { 0.8, 0.8, 1 } }),
    turn("Mask", { [0] = { 0, 0, -20 }, [10] = { 0, 0, 4 }, [24] = { 0, 0, -4 }, [36] = { 0, 0, 4 }, [60] = { 0, 0, 0 } }),
    fade("Mask", 0, 6, 46, 62),
    at("Wisp", wisp),
    grow("Wisp", { [0] = { 0, 0, 1 }, [14] = { 0, 0, 1 }, [18] = { 2.4, 2.4, 1 }, [28] = { 1.8, 1.8, 1 },
                   [36] = { 0.3, 0.3, 1 } }),
    fade("Wisp", 14, 15, 28, 36),
    strikes("Strike", { { 12, 16 }, { 24, 28 }, { 36, 40 } }),
  } } } }
  templates.scroll_drain = { name = "scroll_drain", components = {
    { class = "Mjlr", mj = "Strike" },
    { class = "Delete", time = 1.2 },
    { class = "PlaySound", isstart = true, sounds = { "items/drain" } },
    { class = "Animator", set = "scroll_drain" },
  }, children = {
    hitbox("Strike", { 1.8, 2.0, 1.5, 1.0 },
           { class = "除魔", damage = 500, jiang = 0.4, dashpower = 0.8, dashtime = 0.05, jianzhen = 0.05, cshak = 0.3,
             tx = "hitbox_spark", sound = "battle/hit_light" }),
    picture("Mask", "exorcism_mask", { 1.0, 1.2 }, 0.3, 5),
    picture("Wisp", "drain_wisp", { 1.5, 1.0 }, 0, 7),
  } }
  records["驱邪·除魔"] = { class = "MijuanInformation", tim = 24, x = 2.2, y = 0.4,
    sprite = pics .. "icon_drain", mijuan = "scroll_drain",
    intr = "驱邪的灯笼面具在身前现形，连击三次。\n" ..
           "第一击从对手身上扯走1点奥义；之后再中，或同时打中几人，也只扣这1点。（冷却24秒）" }
end

return { records = records, templates = templates, animation_sets = sets }
