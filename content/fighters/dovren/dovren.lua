-- Dovren the river porter: his rig over the baked pieces (rig.md), his poses and his animation set.
-- Figure space is world units, y up, his feet at (0, 0), facing right. At rest (as drawn) his hip joint
-- is at (0, 0.99), his ankles at y 0.12 (the soles on the ground) and his front grip at (0.62, 1.06).
local anim = import("animation")
local fx = import("fx")
local shared = import("fighter")
local mv = import("moves")

local G = 0.12  -- ankle height with the sole flat on the ground

-- Poses from a short description (content/lib/fighter.lua): the pole's back hand is lifted a little,
-- because the back fist hangs below its wrist.
local P = shared.poser(0.05)

local F, B = { 0.42, G }, { -0.42, G }  -- the stance's planted feet: wide, a porter's base

local poses = {}

-- Stance: low and wide, the pole across the body rising forward, the back hand low on it.
poses.guard = P { hip = { -0.03, 0.80 }, lean = 10, head = -8, front = { 0.42, 1.08 }, prop = 60, back = -0.5, f = F, b = B }
poses.guard_low = P { hip = { -0.04, 0.775 }, lean = 12, head = -9, front = { 0.41, 1.05 }, prop = 63, back = -0.5, f = F, b = B }

-- Step 1, the jab: draw the pole back level, then drive it straight out.
poses.jab_wind = P { hip = { -0.12, 0.80 }, lean = 0, head = -6, front = { 0.16, 1.00 }, prop = 86, back = -0.42, f = F, b = B }
poses.jab = P { hip = { 0.16, 0.76 }, lean = 22, head = -16, front = { 0.95, 1.00 }, prop = 90, back = -0.45, f = F, b = B, face = "head_shout" }
poses.jab_hold = P { hip = { 0.14, 0.77 }, lean = 20, head = -14, front = { 0.90, 0.99 }, prop = 91, back = -0.45, f = F, b = B }

-- Step 2, the sweep: the pole cocked high behind the head, then swept low across the shins.
poses.sweep_wind = P { hip = { -0.12, 0.84 }, lean = -6, head = -4, front = { 0.05, 1.40 }, prop = -50, back = 0.3, f = F, b = B }
poses.sweep = P { hip = { 0.12, 0.66 }, lean = 28, head = -18, front = { 0.85, 0.70 }, prop = 112, back = -0.4, f = F, b = B, face = "head_shout" }
poses.sweep_hold = P { hip = { 0.10, 0.68 }, lean = 25, head = -16, front = { 0.80, 0.70 }, prop = 110, back = -0.4, f = F, b = B }

-- Step 3, the overhead smash: up on straight legs with the pole over the head, then down hard.
poses.smash_wind = P { hip = { -0.02, 0.89 }, lean = -4, head = -14, front = { 0.22, 1.72 }, prop = -70, back = { -0.05, 1.70 }, f = F, b = B }
poses.smash = P { hip = { 0.14, 0.62 }, lean = 34, head = -24, front = { 0.84, 0.72 }, prop = 118, back = -0.4, f = F, b = B, face = "head_shout" }
poses.smash_hold = P { hip = { 0.13, 0.63 }, lean = 32, head = -22, front = { 0.81, 0.71 }, prop = 121, back = -0.4, f = F, b = B }

-- Step 4, the spinning finisher: the pole whirls round the grip twice and ends in a long level strike.
poses.spin_wind = P { hip = { -0.10, 0.78 }, lean = -8, head = -6, front = { 0.02, 1.12 }, prop = 90, back = { -0.30, 1.10 }, f = F, b = B }
poses.spin_1 = P { hip = { 0.0, 0.80 }, lean = 6, head = -10, front = { 0.45, 1.40 }, prop = 180, back = { -0.10, 1.20 }, f = F, b = B, face = "head_shout" }
poses.spin_2 = P { hip = { 0.04, 0.82 }, lean = 10, head = -12, front = { 0.30, 1.60 }, prop = 270, back = { 0.05, 1.35 }, f = F, b = B, face = "head_shout" }
poses.spin_3 = P { hip = { 0.06, 0.78 }, lean = 14, head = -12, front = { 0.55, 1.25 }, prop = 360, back = { 0.10, 1.05 }, f = F, b = B, face = "head_shout" }
poses.spin_strike = P { hip = { 0.18, 0.74 }, lean = 24, head = -16, front = { 0.98, 1.00 }, prop = 450, back = -0.45, f = F, b = B, face = "head_shout" }
poses.spin_hold = P { hip = { 0.16, 0.75 }, lean = 22, head = -14, front = { 0.93, 0.99 }, prop = 451, back = -0.45, f = F, b = B }
poses.guard_turned = anim.pose(poses.guard, { prop = 420 })  -- the stance, the pole one turn on

-- U skill, the pushing sweep: a bigger coil and a wide level sweep at the waist.
poses.push_wind = P { hip = { -0.16, 0.76 }, lean = -10, head = -4, front = { -0.05, 1.30 }, prop = -70, back = 0.3, f = F, b = B }
poses.push = P { hip = { 0.20, 0.70 }, lean = 26, head = -18, front = { 0.96, 0.90 }, prop = 98, back = -0.45, f = F, b = B, face = "head_shout" }
poses.push_hold = P { hip = { 0.18, 0.71 }, lean = 24, head = -16, front = { 0.92, 0.88 }, prop = 100, back = -0.45, f = F, b = B }

-- I skill, the rope throw: the pole stood up in the front hand, the rope whirled up and flung out.
poses.rope_wind = P { hip = { -0.08, 0.82 }, lean = -4, head = -10, front = { 0.15, 1.55 }, prop = 10, back = { -0.35, 1.00 }, f = F, b = B,
                      bones = { rope = -80 }, show = { "rope_line" } }
poses.rope_whirl = P { hip = { -0.04, 0.83 }, lean = 0, head = -10, front = { 0.30, 1.65 }, prop = 15, back = { -0.35, 1.00 }, f = F, b = B,
                       bones = { rope = 10 }, show = { "rope_line" } }
poses.rope_throw = P { hip = { 0.14, 0.78 }, lean = 18, head = -12, front = { 0.92, 1.25 }, prop = 25, back = { -0.25, 1.05 }, f = F, b = B,
                       face = "head_shout", bones = { rope = 58 }, show = { "rope_line" } }
poses.rope_hold = anim.pose(poses.rope_throw, { hip = { 0.12, 0.78 }, hands = { arm_f = { 0.88, 1.22 } }, face = "head",
                                                bones = { rope = 62 } })

-- Ultimate, the pole storm: a shout with the pole raised, then the pole whirling before him.
poses.storm_call = P { hip = { -0.02, 0.86 }, lean = -4, head = -24, front = { 0.28, 1.78 }, prop = 0, back = { -0.40, 1.50 }, f = F, b = B, face = "head_shout" }
poses.storm_set = P { hip = { 0.04, 0.72 }, lean = 16, head = -12, front = { 0.60, 1.20 }, prop = 90, back = -0.4, f = F, b = B, face = "head_shout" }
local storm = {}
for i = 0, 6 do  -- seven keys, six frames apart: the pole turns a full circle every twelve frames
  local high = i % 2 == 0
  storm[i] = P { hip = { 0.06 + 0.02 * (i % 2), high and 0.74 or 0.70 }, lean = high and 14 or 20, head = -14,
                 front = high and { 0.62, 1.20 } or { 0.68, 1.00 }, prop = 90 + 180 * (i + 1),
                 back = high and { 0.20, 1.08 } or { 0.24, 0.96 }, f = F, b = B, face = "head_shout" }
end
poses.storm_end = P { hip = { 0.20, 0.72 }, lean = 26, head = -18, front = { 1.00, 0.98 }, prop = 90 + 180 * 8, back = -0.45, f = F, b = B, face = "head_shout" }
poses.storm_guard = anim.pose(poses.guard, { prop = 60 + 360 * 4 })

-- Escape: dropped into a crouch with the hands together, gone in the smoke.
poses.duck = P { hip = { -0.04, 0.50 }, lean = 30, head = -14, front = { 0.30, 0.92 }, prop = 38, back = { 0.22, 0.92 }, f = { 0.34, G }, b = { -0.36, G } }

-- Scroll: stood tall, the pole held upright before him in a hand seal at the chin.
poses.seal = P { hip = { 0.0, 0.86 }, lean = 0, head = -2, front = { 0.36, 1.30 }, prop = 0, back = { -0.30, 1.00 }, f = { 0.32, G }, b = { -0.32, G } }
-- Summon: the pole thrust up overhead, the free fist clenched.
poses.raise = P { hip = { 0.0, 0.88 }, lean = -4, head = -20, front = { 0.30, 1.80 }, prop = 0, back = { -0.36, 1.20 }, f = F, b = B, face = "head_shout" }

-- Hurt: a light knock back, and a heavy one that doubles him over.
poses.hurt = P { hip = { -0.14, 0.82 }, lean = -14, head = -18, front = { 0.30, 1.02 }, prop = 38, back = { -0.62, 0.80 }, f = F, b = B, face = "head_hurt" }
poses.hurt_after = P { hip = { -0.10, 0.80 }, lean = -4, head = -8, front = { 0.36, 1.04 }, prop = 48, back = { -0.50, 0.86 }, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy = P { hip = { -0.22, 0.76 }, lean = 40, head = 12, front = { 0.26, 0.98 }, prop = 20, back = { 0.08, 0.98 }, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_low = P { hip = { -0.24, 0.70 }, lean = 46, head = 14, front = { 0.28, 0.92 }, prop = 18, back = { 0.10, 0.92 }, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_after = P { hip = { -0.16, 0.74 }, lean = 30, head = 6, front = { 0.32, 0.98 }, prop = 30, back = { 0.10, 1.00 }, f = F, b = B, face = "head_hurt" }

-- Launched: thrown back through the air, arched, the limbs trailing.
poses.fly_1 = P { hip = { 0.0, 1.00 }, bones = { hip = -30 }, lean = -14, head = -20, front = { -0.05, 1.70 }, prop = 30,
                  back = { -0.55, 1.45 }, f = { 0.55, 0.40 }, b = { 0.30, 0.20 }, face = "head_hurt" }
poses.fly_2 = P { hip = { 0.0, 1.00 }, bones = { hip = -60 }, lean = -10, head = -20, front = { -0.40, 1.65 }, prop = -20,
                  back = { -0.75, 1.30 }, f = { 0.70, 0.65 }, b = { 0.55, 0.40 }, face = "head_hurt" }
poses.fly_3 = P { hip = { 0.0, 1.00 }, bones = { hip = -80 }, lean = -6, head = -16, front = { -0.55, 1.50 }, prop = -40,
                  back = { -0.80, 1.10 }, f = { 0.78, 0.85 }, b = { 0.72, 0.62 }, face = "head_hurt" }

-- Down: on his back, head to the rear, the pole fallen beside him.
poses.down = P { hip = { -0.05, 0.45 }, bones = { hip = -90, foot_f = -90, foot_b = -90, hat = 55 }, lean = 0, head = -6,
                 front = { -0.20, 0.22 }, prop = 92, back = { -0.22, 0.32 }, f = { 0.74, 0.30 }, b = { 0.70, 0.18 }, face = "head_hurt" }
poses.knocked_out = anim.pose(poses.down, { head = 14, hands = { arm_f = { -0.20, 0.26 } } })
poses.buckle = P { hip = { -0.18, 0.58 }, lean = -20, head = -22, front = { 0.20, 0.90 }, prop = 50, back = { -0.45, 0.90 }, f = F, b = B, face = "head_hurt" }
-- Getting up: sat up on one hand, then a low crouch, then the stance.
poses.sit_up = P { hip = { -0.10, 0.34 }, bones = { hip = -40 }, lean = 40, head = 0, front = { 0.30, 0.45 }, prop = 80,
                   back = { -0.40, 0.30 }, f = { 0.62, G }, b = { 0.30, G } }
poses.sit_push = P { hip = { -0.08, 0.42 }, bones = { hip = -65, foot_f = -40, foot_b = -40 }, lean = 20, head = -4,
                     front = { -0.12, 0.40 }, prop = 86, back = { -0.36, 0.22 }, f = { 0.70, 0.22 }, b = { 0.55, 0.16 } }
poses.crouch_up = P { hip = { -0.04, 0.56 }, lean = 30, head = -10, front = { 0.38, 0.88 }, prop = 50, back = -0.45, f = F, b = { -0.30, G } }

-- The walk: 24 frames a cycle, each sole flat on the ground and still in the world for ten frames
-- while the other swings (the set plays it at Running / 5, so the feet match 5 units a second).
local stride = 5 / 60 * 10  -- what the ground moves under a planted foot in ten frames
local function foot(phase) return shared.walk_foot(phase, { x = 0.035, stride = stride, ground = G, lift = 0.26 }) end
local walk = {}
for frame = 0, 24, 2 do
  local phase = frame / 24
  local swing = math.sin(2 * math.pi * phase)
  walk[frame] = P { hip = { 0.04, 0.81 + 0.025 * math.cos(4 * math.pi * phase + math.pi * 0.2) }, lean = 14, head = -8,
                    front = { 0.46, 1.06 }, prop = 80, back = { -0.22 + 0.18 * swing, 1.00 + 0.04 * swing },
                    f = foot(phase), b = foot((phase + 0.5) % 1) }
end

local keys = shared.keys
-- The attack boxes, children of the body switched on in the snap frames of each step (world units from
-- his feet, facing right; the template mirrors them with the body):
--
--   child        size (w, h)   centre (x, y)   where the pole is
--   Hitbox_a     1.10 x 0.30   (1.55, 1.07)    the jab: the pole's front half, level at the waist
--   Hitbox_b     1.20 x 0.70   (1.35, 0.60)    the sweep: the pole coming down low across the shins
--   Hitbox_c     1.30 x 1.20   (1.25, 0.90)    the smash: the arc from over the head down to the knees
--   Hitbox_d     2.90 x 2.20   (0.63, 1.41)    the spin: the whole circle the pole sweeps, behind him too
--
-- The U skill's own object (spawned on "Useu") fits the sweep's reach: x 0.9 to 2.05, y 0.5 to 1.2.
-- `fighter_poses dovren` (tests/fighters) prints where the pole is in each snap.
--
-- Sounds (the body's PlaySound list, by index): 0 light swing, 1 heavy swing, 2 the battle cry.
-- Stun (the float "Jiang", seconds): above 0.5 plays the heavy hurt, below it the light one.

-- The states he can act from: skills and the ultimate start from them by trigger.
local free = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c", "Attack_d" }
-- The states a hit interrupts.
local interruptible = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c", "Attack_d", "Skill_u", "Skill_i",
                        "Mijuan", "Tongling", "Getup" }

local lunge, lying = shared.lunge, shared.lying

local set = {
  figure = "dovren",
  start = "Idle",
  parameters = shared.parameters(),

  states = shared.states({ idle = 60, walk = walk, walk_frames = 24, cry = 2 }, {
    Attack_a = { tag = "a", frames = 30,
      poses = keys { 0, "guard", 5, "jab_wind", 7, "jab", 10, "jab", 24, "jab_hold", 30, "guard" },
      tracks = { anim.on("Hitbox_a", "BoxCollider", 6, 10) },
      events = { [4] = { "PlaySound.Sound", 0 }, [5] = lunge(2, 0.08), [24] = { "GoToNextAttackAction", 0 } } },
    Attack_b = { tag = "a", frames = 32,
      poses = keys { 0, "guard", 7, "sweep_wind", 10, "sweep", 12, "sweep", 26, "sweep_hold", 32, "guard" },
      tracks = { anim.on("Hitbox_b", "BoxCollider", 8, 12) },
      events = { [6] = { "PlaySound.Sound", 0 }, [7] = lunge(3, 0.1), [26] = { "GoToNextAttackAction", 0 } } },
    Attack_c = { tag = "a", frames = 36,
      poses = keys { 0, "guard", 9, "smash_wind", 12, "smash", 14, "smash", 29, "smash_hold", 36, "guard" },
      tracks = { anim.on("Hitbox_c", "BoxCollider", 10, 14) },
      events = { [8] = { "PlaySound.Sound", 1 }, [9] = lunge(3, 0.1), [29] = { "GoToNextAttackAction", 0 } } },
    Attack_d = { tag = "a", frames = 48,
      poses = keys { 0, "guard", 6, "spin_wind", 10, "spin_1", 14, "spin_2", 18, "spin_3", 22, "spin_strike",
                     24, "spin_strike", 38, "spin_hold", 48, "guard_turned" },
      tracks = { anim.on("Hitbox_d", "BoxCollider", 10, 24) },
      events = { [5] = "NotTurn", [7] = { "PlaySound.Sound", 1 }, [8] = lunge(4, 0.12), [17] = { "PlaySound.Sound", 1 },
                 [38] = { "GoToNextAttackAction", 0 }, [40] = "Turn" } },

    Skill_u = { tag = "t", frames = 42,
      poses = keys { 0, "guard", 9, "push_wind", 12, "push", 15, "push", 30, "push_hold", 42, "guard" },
      events = { [0] = "Turn", [6] = "NotTurn", [9] = { { "PlaySound.Sound", 1 } }, [10] = lunge(3, 0.1), [11] = "Useu" } },
    Skill_i = { tag = "t", frames = 44,
      poses = keys { 0, "guard", 5, "rope_wind", 9, "rope_whirl", 12, "rope_throw", 14, "rope_throw", 28, "rope_hold", 32, "guard_low", 44, "guard" },
      events = { [0] = "Turn", [5] = "NotTurn", [10] = { "PlaySound.Sound", 0 }, [12] = "Usei" } },
    -- The ultimate is tagged "batia": a round he ends with it shows his cut-in. He plants his feet first.
    Aoyi = { tag = "batia", frames = 80,
      poses = keys { 0, "guard", 8, "storm_call", 16, "storm_call", 22, "storm_set", 28, storm[0], 34, storm[1], 40, storm[2],
                     46, storm[3], 52, storm[4], 58, storm[5], 64, storm[6], 68, "storm_end", 74, "storm_end", 80, "storm_guard" },
      -- The whirling pole leaves pale afterimages behind it while the storm blows.
      tracks = { anim.set("残影.openGhoseEffect", anim.window(24, 70)) },
      events = { [0] = { { "Unscale" }, { "ReadyToDash1", 0 }, { "ReadyToDash2", 0.02 } }, [6] = { "PlaySound.Sound", 2 }, [22] = "Useay", [28] = { "PlaySound.Sound", 1 },
                 [46] = { "PlaySound.Sound", 1 }, [64] = { "PlaySound.Sound", 1 } } },
  }),
  transitions = {},
}
for _, t in ipairs({
  anim.go("Jiang", "Jiang_heavy", { "Jiang > 0.5", "not Stand" }, { blend = 3 }),
  anim.go("Jiang", "Idle", "Jiang < 0.001"),
  anim.go("Jiang_heavy", "Idle", "Jiang < 0.001"),
  anim.after("Ti", "Idle", 1),
}) do table.insert(set.transitions, t) end

-- Dust kicks up at his feet as he drives into the smash and the spin, and where he hits the ground.
for state, window in pairs({ Attack_c = { 9, 16 }, Attack_d = { 8, 16 }, Dao = { 0, 9 } }) do
  local st = set.states[state]
  st.tracks = st.tracks or {}
  table.insert(st.tracks, anim.show("Dust", window[1], window[2]))
end

-- A few frames of blending out of whatever pose he was in; none out of the finisher, whose pole has
-- turned a full circle and would whirl back.
local function eased(state) return state ~= "Attack_d" and { blend = 3 } or nil end
shared.transitions(set, { free = free, interruptible = interruptible, eased = eased,
                       chain = { "Attack_a", "Attack_b", "Attack_c", "Attack_d" }, blend = 3 })

-- ---------------------------------------------------------------------------------------------- templates
-- Of 34000 health his chain takes about 2500, each skill about 2500, the storm 8000.

local pics = "fighters/dovren/"

local lane = shared.lane
local function flash(picture, at, scale, life, spin) return shared.flash(pics .. picture, at, scale, life, spin) end
local function hitbox(name, box, record) return shared.hitbox(name, box, record, "dovren_spark") end

local templates = {
  -- The sparks where the pole lands: at the chest for the chain, the rope and the storm, at the shins
  -- for the low sweep of the U.
  dovren_spark = fx.spark("dovren_spark", { picture = pics .. "spark_hit", height = 1.15, ahead = 0.15 }),
  dovren_spark_low = fx.spark("dovren_spark_low", { picture = pics .. "spark_hit", height = 0.6, ahead = 0.2,
                                                    size = 0.9 }),

  -- U: the pole pushed low across the shins; knocks the foe back along the bridge.
  dovren_u = { name = "dovren_u", components = {
    { class = "BoxCollider", trigger = true, offset = { 1.475, 0.85 }, size = { 1.15, 0.7 } },
    { class = "OnceSkill", u = true, damage = 2600, jiang = 0.7, dashpower = 7, dashtime = 0.18, jianzhen = 0.06,
      high = 0.5, cshak = 0.5, tx = "dovren_spark_low", sound = "battle/hit_heavy" },
    { class = "Delete", time = 0.2 },
  }, children = { lane(1.475, 1.15), flash("arc_heavy", { 1.45, 0.85 }, 0.55, 0.2) } },

  -- I: the thrown rope; whom it catches it holds on his feet while the loop lives.
  dovren_i = { name = "dovren_i", components = {
    { class = "BoxCollider", trigger = true, offset = { 1.6, 1.0 }, size = { 1.6, 1.4 } },
    { class = "Dv_i", i = true, damage = 2200, jiang = 0.6, jianzhen = 0.05, zhua1 = 0.1, j = 0.6,
      cshak = 0.3, tx = "dovren_spark", sound = "battle/hit_medium" },
    { class = "Delete", time = 0.75 },
  }, children = { lane(1.6, 1.6), flash("rope_loop", { 1.6, 1.0 }, 1.0, 0.75) } },

  -- The storm: the pole whirled round him; it follows him and throws whoever stands in it high.
  dovren_ay = { name = "dovren_ay", components = {
    { class = "BoxCollider", trigger = true, offset = { 0.3, 1.2 }, size = { 3.4, 2.4 } },
    { class = "OnceSkill", kind = 2, damage = 8000, jiang = 1.2, dashpower = 5, dashtime = 0.25, jianzhen = 0.12,
      high = 1.6, cshak = 0.8, cshakt = 0.3, tx = "dovren_spark", sound = "battle/hit_heavy" },
    { class = "Delete", time = 0.9 },
  }, children = { lane(0.3, 3.4), flash("arc_heavy", { 0.3, 1.2 }, 0.95, 0.9, -14) } },

  -- The fighter: the root on the stage plane, the body above it (named after him: a foe's ultimate cut-in
  -- is chosen by the defeated body's name), the feet point.
  Dovren = { name = "Dovren", tag = "Player", components = {
    { class = "Rigidbody" },
    { class = "BoxCollider", size = { 0.8, 0.3 } },
  }, children = {
    { name = "Dovren", tag = "Player1", components = {
      { class = "Dovren", Speed = 5, ucd = 10, icd = 12, ocd = 0, u1 = "dovren_u", i1 = "dovren_i", ay = "dovren_ay",
        aiu = true, aii = true, aio = true, aix = 1.6, aiy = 0.4, aiudis = 2.0, aiudis2 = 0.4, aiidis = 2.3,
        aiidis2 = 0.5, aiodis = 1.8, aiodis2 = 0.8, aydamage = 9000 },
      { class = "Animator", set = "dovren" },
      { class = "SpriteRenderer", figure = "dovren" },
      { class = "Skillphoto", usprite = { pics .. "icon_u" }, isprite = { pics .. "icon_i" },
        osprite = { pics .. "icon_o" } },
      { class = "BoxCollider", offset = { 0, 1.0 }, size = { 0.8, 2.0 } },
      -- The cut-in shown when his storm ends a match.
      { class = "AoyiPicture", ay = { { sprite = pics .. "cutin", cn = "扁担风暴", jp = "风起码头", sound = "battle/gong" } } },
      -- Afterimages behind him, switched on by the storm's clip: pale river blue, fading fast.
      { class = "残影", openGhoseEffect = false, openFade = true, durationTime = 0.2, spawnTimeval = 0.03,
        ghostColor = { 120, 175, 255, 170 }, ghostSortingOrder = -1 },
      -- His clips' sounds by index: light swing, heavy swing, the storm's call (the gong).
      { class = "PlaySound", sounds = { "battle/swing_light", "battle/swing_heavy", "battle/gong" } },
    }, children = {
      -- The body's own attack object; its collider stays off.
      { name = "Hitbox", components = { { class = "lr" } }, children = { lane(0, 1) } },
      hitbox("Hitbox_a", { 1.10, 0.30, 1.55, 1.07 },
             { damage = 300, jiang = 0.35, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.04, cshak = 0.2,
               sound = "battle/hit_light" }),
      hitbox("Hitbox_b", { 1.20, 0.70, 1.35, 0.60 },
             { damage = 400, jiang = 0.4, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.04, cshak = 0.25,
               sound = "battle/hit_light" }),
      hitbox("Hitbox_c", { 1.30, 1.20, 1.25, 0.90 },
             { damage = 550, jiang = 0.5, dashpower = 2, dashtime = 0.1, jianzhen = 0.06, high2 = 0.2, cshak = 0.35,
               sound = "battle/hit_medium" }),
      hitbox("Hitbox_d", { 2.90, 2.20, 0.63, 1.41 },
             { damage = 1250, jiang = 0.8, dashpower = 2.5, dashtime = 0.2, jianzhen = 0.1, high = 1.4, cshak = 0.6,
               sound = "battle/hit_heavy" }),
      -- Last, after the attack boxes: child 0 must stay the body's own attack object.
      shared.dust(pics .. "dust", { -0.1, 0.05 }, 1.1),
    } },
    { name = "Feet" },
  } },
}


-- ------------------------------------------------------------------------------------------------ moves
-- His move list, played by key presses against a standing foe (`workbench moves`). The chain's J presses
-- come inside each step's window: Attack_a 0.3-0.8 of 30 frames, Attack_b and Attack_c 0.4-0.8 of 32 and 36.
local press, hold = mv.press, mv.hold
local jab = { press("J", 0) }
local chain2 = mv.keys(jab, { press("J", 12, "Attack_a") })
local chain3 = mv.keys(chain2, { press("J", 16, "Attack_b") })
local chain4 = mv.keys(chain3, { press("J", 18, "Attack_c") })

local move_list = {
  { name = "stand", frames = 90, setup = { distance = 3 }, expect = { max_hits = 0, reaches = { "Idle" } } },
  { name = "walk forward", keys = { hold("forward", 0, 36) }, setup = { distance = 5 },
    expect = { max_hits = 0, reaches = { "Run" }, travel = 2.5 } },
  { name = "walk back", keys = { hold("back", 0, 30) }, setup = { distance = 3 },
    expect = { max_hits = 0, reaches = { "Run" }, travel = -2 } },
  { name = "walk into the stage", keys = { hold("up", 0, 30) }, setup = { distance = 3 },
    expect = { max_hits = 0, reaches = { "Run" } } },
  { name = "jab", keys = jab, expect = { hits = 1, max_hits = 1, first_hit = 10, reaches = { "Attack_a" } } },
  { name = "two-hit chain", keys = chain2, expect = { hits = 2, reaches = { "Attack_b" } } },
  { name = "three-hit chain", keys = chain3, expect = { hits = 3, reaches = { "Attack_c" } } },
  { name = "four-hit chain", keys = chain4,
    expect = { hits = 4, damage = 2300, reaches = { "Attack_d" }, foe_launched = true } },
  { name = "late press ends the chain", keys = { press("J", 0), press("J", 26, "Attack_a") },
    expect = { hits = 1, max_hits = 1 } },
  { name = "chain into U", keys = mv.keys(chain3, { press("U", 16, "Attack_c") }),
    expect = { hits = 4, reaches = { "Attack_c", "Skill_u" } } },
  { name = "chain into I", keys = mv.keys(chain3, { press("I", 16, "Attack_c") }),
    expect = { hits = 4, reaches = { "Attack_c", "Skill_i" } } },
  { name = "U", keys = { press("U", 0) }, expect = { hits = 1, damage = 2000, reaches = { "Skill_u" } } },
  { name = "I holds the foe", keys = { press("I", 0) },
    expect = { hits = 1, damage = 1800, reaches = { "Skill_i" }, foe_reaches = { "Jiang" } } },
  { name = "storm", keys = { press("O", 0) }, setup = { points = 4 },
    expect = { hits = 1, damage = 7000, reaches = { "Aoyi" }, foe_launched = true } },
  { name = "storm refused without the points", keys = { press("O", 0) }, setup = { points = 3 }, frames = 60,
    expect = { max_hits = 0 } },
  { name = "juggle: the finisher, then U in the air", keys = mv.keys(chain4, { press("U", 20, "Attack_d") }),
    expect = { hits = 5, air_hits = 1, reaches = { "Attack_d", "Skill_u" }, foe_launched = true } },
  { name = "juggle a thrown foe", keys = jab, setup = { distance = 1.5, foe_launch = 0.6 },
    expect = { hits = 1, air_hits = 1 } },
  { name = "escape out of the foe's chain", setup = { distance = 1.5, points = 1, foe_keys = chain4 },
    keys = { press("T", 4, "Jiang") }, expect = { escapes = true, reaches = { "Jiang", "Ti" } } },
  { name = "knocked down and up again", frames = 240, setup = { distance = 1.5, foe_keys = chain4 },
    expect = { reaches = { "Fly", "Dao", "Getup", "Idle" } } },
  { name = "hurt hard by the foe's U", frames = 90, setup = { distance = 1.5, foe_keys = { press("U", 0) } },
    expect = { reaches = { "Jiang_heavy" } } },
  { name = "knocked out", frames = 120, setup = { distance = 1.5, health = 200, foe_keys = jab },
    expect = { reaches = { "Ko" } } },
}

-- The shared skeleton with his props: the pole in the front fist, the thrown rope from the same grip, and
-- the sash tail and the rope coil trailing behind his moves.
local bones, limbs = shared.skeleton { prop = "pole", extra = {
  { name = "rope", piece = "rope_line", parent = "hand_f" },
  { name = "sash", piece = "sash_tail", parent = "hip", spring = { stiffness = 110, damping = 9, limit = 55 } },
  { name = "coil", piece = "rope_coil", parent = "hip", spring = { stiffness = 190, damping = 13, limit = 25 } },
} }

return {
  moves = { Dovren = move_list },
  templates = templates,
  -- 203 drawing units from sole to crown: a little over 2 world units.
  -- The thrown rope shows only while he throws it.
  figures = { dovren = shared.figure("dovren", bones, limbs, poses, { hidden = { "rope_line" } }) },
  animation_sets = { dovren = set },
}
