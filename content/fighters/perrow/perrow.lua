-- Perrow the firework maker: his rig over the baked pieces (rig.md), his poses and his animation set.
-- Figure space is world units, y up, his feet at (0, 0), facing right. At rest (as drawn) his hip joint
-- is at (0, 0.99), his ankles at y 0.12 (the soles on the ground), his front wrist at (0.52, 1.06) and
-- the launch tube rises 35 degrees above forward from his fist.
local anim = import("animation")
local fx = import("fx")
local shared = import("fighter")
local mv = import("moves")

local G = 0.12  -- ankle height with the sole flat on the ground

-- The tube's angle for the pose's `prop` from how high it aims (degrees above level, forward).
local function aimed(degrees) return 35 - degrees end

-- Where the tube's mouth is with the front wrist at `wrist` aiming `aim` degrees above level.
local function muzzle(wrist, aim)
  local a = math.rad(aim)
  return { wrist[1] + 0.1 + 0.635 * math.cos(a), wrist[2] + 0.635 * math.sin(a) }
end

-- A point along the tube, `d` from the front grip (negative: towards the butt), for the back hand.
local function on_tube(wrist, aim, d)
  local a = math.rad(aim)
  return { wrist[1] + 0.1 + d * math.cos(a), wrist[2] - 0.03 + d * math.sin(a) }
end

-- A pose from a short description: hip, lean, head, the front wrist `front` with the tube aiming `aim`,
-- the back hand `back` (a point, or a distance along the tube), the rocket's turn `rocket`, feet `f`, `b`.
local pose = shared.poser(0)
local function P(t)
  local bones = {}
  for k, v in pairs(t.bones or {}) do bones[k] = v end
  if t.rocket then bones.rocket = t.rocket end
  local back = type(t.back) == "number" and on_tube(t.front, t.aim, t.back) or t.back
  return pose { hip = t.hip, lean = t.lean, head = t.head, front = t.front, prop = aimed(t.aim), back = back,
                f = t.f, b = t.b, face = t.face, bend = t.bend, bones = next(bones) and bones or nil }
end

local F, B = { 0.36, G }, { -0.34, G }  -- the stance's planted feet: light, on the balls, ready to hop

local poses = {}

-- Stance: up on his toes and a little crouched, the tube held low across him aiming up at the foe,
-- the spare rocket ready in the back fist by his hip.
poses.guard = P { hip = { -0.03, 0.85 }, lean = 8, head = -6, front = { 0.34, 1.04 }, aim = 26, back = { -0.02, 0.98 },
                  rocket = -50, f = F, b = B }
poses.guard_low = P { hip = { -0.04, 0.83 }, lean = 10, head = -7, front = { 0.33, 1.01 }, aim = 24, back = { -0.03, 0.96 },
                      rocket = -54, f = F, b = B }

-- Step 1, the poke: the tube drawn back to the hip, then jabbed out level, mouth first.
poses.poke_wind = P { hip = { -0.10, 0.84 }, lean = 2, head = -4, front = { 0.12, 1.02 }, aim = 6, back = -0.35,
                      rocket = -70, f = F, b = B }
poses.poke = P { hip = { 0.14, 0.80 }, lean = 20, head = -14, front = { 0.66, 1.10 }, aim = 0, back = -0.36,
                 rocket = -80, f = F, b = B, face = "head_shout" }
poses.poke_hold = P { hip = { 0.12, 0.81 }, lean = 18, head = -12, front = { 0.62, 1.09 }, aim = 2, back = -0.36,
                      rocket = -80, f = F, b = B }

-- Step 2, the clubbing swing: the tube dropped low behind, then swung up through the foe's chin.
poses.swing_wind = P { hip = { -0.12, 0.78 }, lean = 16, head = -4, front = { 0.02, 0.86 }, aim = -120, back = { -0.30, 0.90 },
                       rocket = -30, f = F, b = B }
poses.swing = P { hip = { 0.12, 0.84 }, lean = -6, head = -22, front = { 0.52, 1.36 }, aim = 78, back = { -0.34, 1.10 },
                  rocket = -20, f = F, b = B, face = "head_shout" }
poses.swing_hold = P { hip = { 0.10, 0.84 }, lean = -4, head = -18, front = { 0.48, 1.34 }, aim = 82, back = { -0.32, 1.08 },
                       rocket = -20, f = F, b = B }

-- Step 3, the point-blank blast: both hands on the tube levelled at the chest, then the bang that
-- kicks him back on his heels.
poses.blast_wind = P { hip = { 0.02, 0.82 }, lean = 12, head = -8, front = { 0.40, 1.16 }, aim = 4, back = -0.30,
                       rocket = -90, f = F, b = B }
poses.blast = P { hip = { -0.12, 0.84 }, lean = -6, head = -16, front = { 0.24, 1.24 }, aim = 16, back = -0.30,
                  rocket = -90, f = F, b = B, face = "head_shout" }
poses.blast_hold = P { hip = { -0.10, 0.83 }, lean = -2, head = -12, front = { 0.26, 1.20 }, aim = 12, back = -0.30,
                       rocket = -90, f = F, b = B }

-- U skill, the rocket: the tube up on the shoulder, sighted along, the rocket fed in and away.
poses.sight = P { hip = { -0.06, 0.80 }, lean = 6, head = 4, front = { 0.40, 1.30 }, aim = 8, back = -0.34,
                  rocket = -90, f = { 0.42, G }, b = { -0.40, G } }
poses.launch = P { hip = { -0.14, 0.81 }, lean = -6, head = -10, front = { 0.30, 1.36 }, aim = 16, back = -0.36,
                   rocket = -90, f = { 0.42, G }, b = { -0.40, G }, face = "head_shout" }
poses.launch_hold = P { hip = { -0.12, 0.80 }, lean = -2, head = -6, front = { 0.33, 1.33 }, aim = 12, back = -0.32,
                        rocket = -90, f = { 0.42, G }, b = { -0.40, G } }
local U_WRIST, U_AIM = { 0.40, 1.30 }, 8  -- the sighting pose, where the rocket leaves

-- I skill, the fountain: down on one knee to stake it, the fuse touched off, then back behind it with
-- an arm up against the sparks.
poses.stake = P { hip = { 0.10, 0.56 }, lean = 44, head = -14, front = { 0.22, 0.98 }, aim = 74, back = { 0.48, 0.66 },
                  rocket = 20, f = { 0.46, G }, b = { -0.36, 0.12 } }
poses.light = P { hip = { 0.08, 0.58 }, lean = 40, head = -18, front = { 0.22, 1.00 }, aim = 72, back = { 0.46, 0.72 },
                  rocket = -40, f = { 0.46, G }, b = { -0.36, 0.12 } }
poses.wait = P { hip = { -0.16, 0.76 }, lean = 8, head = -10, front = { 0.14, 1.06 }, aim = 40, back = { 0.10, 1.30 },
                 rocket = -90, f = F, b = { -0.44, G } }
poses.wait_low = anim.pose(poses.wait, { hip = { -0.17, 0.74 } })
poses.brace = P { hip = { -0.18, 0.78 }, lean = -10, head = -16, front = { 0.06, 1.00 }, aim = 50, back = { -0.14, 1.48 },
                  rocket = -120, f = F, b = { -0.46, G }, face = "head_shout" }
poses.brace_2 = anim.pose(poses.brace, { hip = { -0.19, 0.76 }, head = -12 })
local I_FOOT = { 0.75, 0 }  -- where he stakes the fountain

-- Ultimate, the great rocket: the tube thrown up with a shout, then down on one knee with it on the
-- shoulder, the fuse lit, and the roar that rocks him back.
poses.call = P { hip = { 0.0, 0.88 }, lean = -6, head = -26, front = { 0.30, 1.78 }, aim = 90, back = { -0.40, 1.40 },
                 rocket = -160, f = F, b = B, face = "head_shout" }
poses.kneel = P { hip = { -0.06, 0.54 }, lean = 6, head = 2, front = { 0.34, 1.02 }, aim = 20, back = -0.30,
                  rocket = -90, f = { 0.44, G }, b = { -0.50, 0.14 } }
poses.kneel_fuse = P { hip = { -0.06, 0.54 }, lean = 8, head = 4, front = { 0.34, 1.02 }, aim = 20, back = { -0.20, 0.86 },
                       rocket = -40, f = { 0.44, G }, b = { -0.50, 0.14 } }
poses.roar = P { hip = { -0.18, 0.56 }, lean = -12, head = -14, front = { 0.22, 1.10 }, aim = 32, back = -0.38,
                 rocket = -90, f = { 0.44, G }, b = { -0.50, 0.14 }, face = "head_shout" }
poses.roar_hold = anim.pose(poses.roar, { hip = { -0.14, 0.55 }, lean = -6, face = "head" })
poses.rise = P { hip = { -0.06, 0.74 }, lean = 14, head = -6, front = { 0.30, 0.98 }, aim = 20, back = { -0.06, 0.94 },
                 rocket = -50, f = F, b = B }
local AY_WRIST, AY_AIM = { 0.34, 1.02 }, 20

-- Escape: a crouch with the tube hugged close, gone in the smoke.
poses.duck = P { hip = { -0.04, 0.50 }, lean = 32, head = -12, front = { 0.26, 0.88 }, aim = 60, back = { 0.18, 0.90 },
                 rocket = -90, f = { 0.32, G }, b = { -0.34, G } }

-- Scroll: the tube stood upright before him, the rocket's stick held to the lips like a brush.
poses.seal = P { hip = { 0.0, 0.88 }, lean = 0, head = 0, front = { 0.32, 1.22 }, aim = 90, back = { 0.12, 1.52 },
                 rocket = -170, f = { 0.30, G }, b = { -0.30, G } }
-- Summon: the rocket thrust up high like a torch, the tube at his hip.
poses.raise = P { hip = { 0.0, 0.88 }, lean = -4, head = -22, front = { 0.30, 1.04 }, aim = 30, back = { -0.20, 1.82 },
                  rocket = 180, f = F, b = B, face = "head_shout" }

-- Hurt: a light knock back, and a heavy one that folds him round the tube.
poses.hurt = P { hip = { -0.14, 0.84 }, lean = -16, head = -20, front = { 0.30, 1.04 }, aim = 50, back = { -0.60, 0.86 },
                 rocket = -30, f = F, b = B, face = "head_hurt" }
poses.hurt_after = P { hip = { -0.10, 0.83 }, lean = -6, head = -10, front = { 0.32, 1.04 }, aim = 40, back = { -0.44, 0.90 },
                       rocket = -40, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy = P { hip = { -0.22, 0.78 }, lean = 40, head = 14, front = { 0.22, 0.96 }, aim = 10, back = { 0.10, 0.96 },
                       rocket = -90, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_low = P { hip = { -0.24, 0.72 }, lean = 46, head = 16, front = { 0.24, 0.90 }, aim = 6, back = { 0.12, 0.90 },
                           rocket = -90, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_after = P { hip = { -0.16, 0.76 }, lean = 28, head = 6, front = { 0.30, 0.98 }, aim = 16, back = { 0.08, 0.98 },
                             rocket = -70, f = F, b = B, face = "head_hurt" }

-- Launched: flung back through the air, the tube still gripped, the legs kicking.
poses.fly_1 = P { hip = { 0.0, 1.00 }, bones = { hip = -30 }, lean = -14, head = -22, front = { -0.02, 1.70 }, aim = 70,
                  back = { -0.55, 1.45 }, rocket = 40, f = { 0.55, 0.40 }, b = { 0.28, 0.20 }, face = "head_hurt" }
poses.fly_2 = P { hip = { 0.0, 1.00 }, bones = { hip = -60 }, lean = -10, head = -20, front = { -0.38, 1.66 }, aim = 110,
                  back = { -0.74, 1.30 }, rocket = 60, f = { 0.70, 0.64 }, b = { 0.52, 0.42 }, face = "head_hurt" }
poses.fly_3 = P { hip = { 0.0, 1.00 }, bones = { hip = -80 }, lean = -6, head = -16, front = { -0.55, 1.50 }, aim = 140,
                  back = { -0.80, 1.10 }, rocket = 80, f = { 0.78, 0.86 }, b = { 0.72, 0.62 }, face = "head_hurt" }

-- Down: flat on his back, head to the rear, the tube fallen across him.
poses.down = P { hip = { -0.05, 0.45 }, bones = { hip = -90, foot_f = -90, foot_b = -90, hat = 40 }, lean = 0, head = -6,
                 front = { -0.18, 0.24 }, aim = 175, back = { -0.24, 0.30 }, rocket = 90, f = { 0.74, 0.30 },
                 b = { 0.70, 0.18 }, face = "head_hurt" }
poses.knocked_out = anim.pose(poses.down, { head = 14, hands = { arm_f = { -0.18, 0.28 } } })
poses.buckle = P { hip = { -0.18, 0.60 }, lean = -22, head = -24, front = { 0.20, 0.92 }, aim = 60, back = { -0.44, 0.92 },
                   rocket = -30, f = F, b = B, face = "head_hurt" }
-- Getting up: pushed up on the back hand, over onto a knee, up into the stance.
poses.sit_push = P { hip = { -0.08, 0.42 }, bones = { hip = -65, foot_f = -40, foot_b = -40 }, lean = 20, head = -4,
                     front = { -0.10, 0.42 }, aim = 150, back = { -0.36, 0.22 }, rocket = 60, f = { 0.70, 0.22 },
                     b = { 0.55, 0.16 } }
poses.sit_up = P { hip = { -0.10, 0.34 }, bones = { hip = -40 }, lean = 40, head = 0, front = { 0.28, 0.46 }, aim = 30,
                   back = { -0.40, 0.30 }, rocket = -20, f = { 0.60, G }, b = { 0.28, G } }
poses.crouch_up = P { hip = { -0.04, 0.58 }, lean = 30, head = -10, front = { 0.36, 0.90 }, aim = 40, back = { -0.02, 0.80 },
                      rocket = -50, f = F, b = { -0.30, G } }

-- The walk: a quick light trot, 20 frames a cycle, each sole flat on the ground and still in the world
-- for eight frames while the other swings (the set plays it at Running / 5, so the feet match 5 units a
-- second).
local stride = 5 / 60 * 8  -- what the ground moves under a planted foot in eight frames
local function foot(phase)  -- 0..1 through the cycle, contact first
  local f = phase * 20
  if f < 8 then return { 0.01 + stride / 2 - stride * f / 8, G } end
  local s = (f - 8) / 12
  local e = s * s * (3 - 2 * s)
  return { 0.01 - stride / 2 + stride * e, G + 0.22 * math.sin(math.pi * s) }
end
local walk = {}
for frame = 0, 20, 2 do
  local phase = frame / 20
  local swing = math.sin(2 * math.pi * phase)
  walk[frame] = P { hip = { 0.05, 0.85 + 0.03 * math.cos(4 * math.pi * phase + math.pi * 0.2) }, lean = 16, head = -8,
                    front = { 0.40, 1.06 }, aim = 20, back = { -0.18 + 0.16 * swing, 1.00 + 0.05 * swing },
                    rocket = -50 - 20 * swing, f = foot(phase), b = foot((phase + 0.5) % 1) }
end

local keys = shared.keys
-- The attack boxes, children of the body switched on in the snap frames of each step (world units from
-- his feet, facing right; the template mirrors them with the body):
--
--   child        size (w, h)   centre (x, y)   where the tube is
--   Hitbox_a     0.90 x 0.40   (1.25, 1.10)    the poke: the tube's front half, level at the chest
--   Hitbox_b     1.00 x 1.40   (0.95, 1.30)    the swing: the arc the tube sweeps up from the knees
--   Hitbox_c     1.30 x 0.90   (1.45, 1.25)    the blast: the fire out of the mouth
--
-- The U rocket leaves the tube's mouth of the sighting pose (`Useu`) and flies level at that height;
-- the fountain (`Usei`) is staked 0.75 ahead and sprays over x 0.2 to 1.5 from him; the great rocket
-- (`UseAoyi`) leaves with its tail of fire at the kneeling mouth and flies level.
--
-- Sounds (the body's PlaySound list, by index): 0 light swing, 1 heavy swing, 2 the rocket's launch,
-- 3 a bang, 4 the fountain's fizz, 5 the gong.
-- Stun (the float "Jiang", seconds): above 0.5 plays the heavy hurt, below it the light one.

-- The states he can act from: skills and the ultimate start from them by trigger.
local free = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c" }
-- The states a hit interrupts.
local interruptible = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c", "Skill_u", "Iji", "Iji2",
                        "Mijuan", "Tongling", "Getup" }

local lunge, lying = shared.lunge, shared.lying

-- Where the flash and the smoke sit at a mouth (the flash's picture starts at its own left middle).
local function flash_at(wrist, aim)
  local m = muzzle(wrist, aim)
  return { m[1] + 0.36, m[2], 0 }
end
-- The flash turned along the tube at `aim`, at `size` of its own.
local function spit_at(wrist, aim, size)
  local m, a = muzzle(wrist, aim), math.rad(aim)
  return { m[1] + 0.52 * size * math.cos(a), m[2] + 0.52 * size * math.sin(a), 0 }
end
local function smoke_at(wrist, aim, rise)
  local m = muzzle(wrist, aim)
  return { m[1] + 0.1, m[2] + (rise or 0), 0 }
end

local set = {
  figure = "perrow",
  start = "Idle",
  parameters = shared.parameters({
    ["Normalized Time"] = "float",  -- how far the fountain's lighting has got; pushed past 1 once it sprays
  }),

  states = shared.states({ idle = 50, walk = walk, walk_frames = 20, cry = 5 }, {
    Attack_a = { tag = "a", frames = 30,
      poses = keys { 0, "guard", 5, "poke_wind", 7, "poke", 10, "poke", 24, "poke_hold", 30, "guard" },
      -- The tube's mouth spits sparks into the foe's chest.
      tracks = { anim.on("Hitbox_a", "BoxCollider", 6, 10),
                 anim.show("Flash", 7, 11), anim.move("Flash", { [0] = spit_at({ 0.66, 1.10 }, 0, 0.5) }),
                 anim.grow("Flash", { [7] = { 0.35, 0.35, 1 }, [11] = { 0.55, 0.55, 1 } }) },
      events = { [4] = { "PlaySound.Sound", 0 }, [5] = lunge(2.5, 0.08), [24] = { "GoToNextAttackAction", 0 } } },
    Attack_b = { tag = "a", frames = 32,
      poses = keys { 0, "guard", 7, "swing_wind", 10, "swing", 12, "swing", 26, "swing_hold", 32, "guard" },
      -- It spits sparks up after the foe's chin as it swings through.
      tracks = { anim.on("Hitbox_b", "BoxCollider", 8, 12),
                 anim.show("Flash", 10, 14), anim.move("Flash", { [0] = spit_at({ 0.52, 1.36 }, 78, 0.5) }),
                 anim.turn("Flash", { [0] = 78 }), anim.grow("Flash", { [10] = { 0.4, 0.4, 1 }, [14] = { 0.6, 0.6, 1 } }) },
      events = { [6] = { "PlaySound.Sound", 1 }, [7] = lunge(3, 0.1), [26] = { "GoToNextAttackAction", 0 } } },
    Attack_c = { tag = "a", frames = 40,
      poses = keys { 0, "guard", 8, "blast_wind", 12, "blast", 15, "blast", 32, "blast_hold", 40, "guard" },
      tracks = { anim.on("Hitbox_c", "BoxCollider", 12, 16),
                 anim.show("Flash", 12, 17), anim.move("Flash", { [0] = flash_at({ 0.24, 1.24 }, 16) }),
                 anim.show("Smoke", 12, 30),
                 anim.move("Smoke", { [12] = smoke_at({ 0.24, 1.24 }, 16), [30] = smoke_at({ 0.24, 1.24 }, 16, 0.4) }) },
      events = { [7] = lunge(2, 0.08), [12] = { "PlaySound.Sound", 3 } } },

    Skill_u = { tag = "t", frames = 44,
      poses = keys { 0, "guard", 7, "sight", 13, "sight", 15, "launch", 22, "launch_hold", 34, "launch_hold", 44, "guard" },
      tracks = { anim.show("Flash", 14, 19), anim.move("Flash", { [0] = flash_at({ 0.30, 1.36 }, 16) }),
                 anim.show("Smoke", 14, 34),
                 anim.move("Smoke", { [14] = smoke_at({ 0.30, 1.36 }, 16), [34] = smoke_at({ 0.30, 1.36 }, 16, 0.45) }) },
      events = { [0] = "Turn", [6] = "NotTurn", [14] = { { "Useu" }, { "PlaySound.Sound", 2 } } } },
    -- The fountain's lighting: "Normalized Time" follows the clip, and is pushed past its end as soon as
    -- the fountain sprays, which takes him on to the brace.
    Iji = { tag = "t", frames = 40, hooks = { { class = "SetNormalizedTime", targetParameter = "Normalized Time" } },
      poses = keys { 0, "guard", 6, "stake", 11, "stake", 15, "light", 19, "light", 26, "wait", 33, "wait_low", 40, "wait" },
      events = { [0] = "Turn", [5] = "NotTurn", [10] = "Usei", [14] = { "PlaySound.Sound", 4 } } },
    Iji2 = { tag = "t", frames = 50, poses = keys { 0, "brace", 12, "brace_2", 25, "brace", 37, "brace_2", 50, "guard" },
      events = { [1] = { "PlaySound.Sound", 3 } } },
    -- The ultimate is tagged "batia": a round he ends with it shows his cut-in.
    Aoyi = { tag = "batia", frames = 96,
      poses = keys { 0, "guard", 8, "call", 18, "call", 26, "kneel", 32, "kneel_fuse", 38, "kneel_fuse", 41, "roar",
                     48, "roar", 66, "roar_hold", 80, "rise", 96, "guard" },
      tracks = { anim.show("Flash", 40, 48), anim.move("Flash", { [0] = flash_at({ 0.22, 1.10 }, 32) }),
                 anim.grow("Flash", { [40] = { 1.1, 1.1, 1 }, [48] = { 1.5, 1.5, 1 } }),
                 anim.show("Smoke", 40, 76),
                 anim.move("Smoke", { [40] = smoke_at({ 0.22, 1.10 }, 32), [76] = smoke_at({ 0.22, 1.10 }, 32, 0.6) }),
                 anim.grow("Smoke", { [40] = { 1.2, 1.2, 1 }, [76] = { 2.0, 2.0, 1 } }),
                 anim.set("残影.openGhoseEffect", anim.window(40, 60)) },
      events = { [0] = { { "Unscale" }, { "ReadyToDash1", 0 }, { "ReadyToDash2", 0.02 } }, [6] = { "PlaySound.Sound", 5 },
                 [32] = { "PlaySound.Sound", 4 }, [40] = { { "UseAoyi" }, { "PlaySound.Sound", 2 } },
                 [42] = { "PlaySound.Sound", 3 } } },
  }),
  transitions = {},
}

-- His I states are the lighting ("Iji"), which goes on to the brace ("Iji2") once the fountain sprays or
-- the lighting is done, and the brace, which ends in the stance.
local function eased() return { blend = 3 } end
table.insert(set.transitions, anim.go("Iji", "Iji2", "Normalized Time > 1"))
table.insert(set.transitions, anim.after("Iji2", "Idle", 1))
shared.transitions(set, { free = free, interruptible = interruptible, eased = eased, skill_i = "Iji",
                       chain = { "Attack_a", "Attack_b", "Attack_c" }, blend = 3 })

-- Dust kicks up at his feet as the blast throws him back, as he kneels for the great rocket and where he
-- hits the ground.
for state, window in pairs({ Attack_c = { 12, 20 }, Aoyi = { 40, 52 }, Dao = { 0, 9 } }) do
  local st = set.states[state]
  st.tracks = st.tracks or {}
  table.insert(st.tracks, anim.show("Dust", window[1], window[2]))
end

-- The fountain: it fizzes on its fuse, and sprays while it holds ("is").
local fountain_set = {
  start = "Fuse",
  parameters = { is = "bool" },  -- spraying
  states = {
    Fuse = anim.loop { frames = 8, tracks = {
      { path = "Stand", field = "scale", keys = { [0] = { 1, 1, 1 }, [4] = { 1.04, 0.97, 1 }, [8] = { 1, 1, 1 } } },
      { path = "Spray", field = "active", keys = { [0] = false } },
      { path = "Fizz", field = "active", keys = { [0] = true, [4] = false, [8] = true } },
    } },
    Spray = anim.loop { frames = 12, tracks = {
      { path = "Spray", field = "active", keys = { [0] = true } },
      { path = "Spray", field = "scale", keys = { [0] = { 0.9, 0.85, 1 }, [6] = { 1.05, 1.08, 1 }, [12] = { 0.9, 0.85, 1 } } },
      { path = "Fizz", field = "active", keys = { [0] = true } },
    } },
  },
  transitions = { anim.go("Fuse", "Spray", "is"), anim.go("Spray", "Fuse", "not is") },
}

-- The burst where the U rocket strikes: it blooms and fades.
local burst_set = {
  start = "Bloom",
  states = {
    Bloom = { frames = 24, tracks = {
      { path = "", field = "scale", keys = { [0] = { 0.3, 0.3, 1 }, [5] = { 1.15, 1.15, 1 }, [24] = { 1.3, 1.3, 1 } } },
      { path = "", class = "SpriteRenderer", field = "color",
        keys = { [0] = { 255, 255, 255, 255 }, [10] = { 255, 255, 255, 255 }, [24] = { 255, 255, 255, 0 } } },
    } },
  },
}

-- ---------------------------------------------------------------------------------------------- templates
-- Of 34000 health his chain takes about 1900, the rocket about 2400, the fountain about 2600, the great
-- rocket 8000.

local pics = "fighters/perrow/"

local lane = shared.lane
local function hitbox(name, box, record) return shared.hitbox(name, box, record, "perrow_spark") end
local function picture(name, file, at, size, order, extra)
  local out = { name = name, position = { at[1], at[2], 0 }, scale = { size, size, 1 },
                components = { { class = "SpriteRenderer", picture = pics .. file, order = order or 5 } } }
  for k, v in pairs(extra or {}) do out[k] = v end
  return out
end

local u_mouth = muzzle(U_WRIST, U_AIM)
local ay_mouth = muzzle(AY_WRIST, AY_AIM)
-- The great rocket is spawned with its tail of fire at the mouth: its drum 1.2 ahead of it.
local ay_start = { ay_mouth[1] + 1.2, ay_mouth[2] }

local templates = {
  -- The sparks where his blows land: a burst of firework colour at the chest.
  perrow_spark = fx.spark("perrow_spark", { picture = pics .. "rocket_burst", height = 1.15, ahead = 0.15, size = 0.45 }),
  perrow_spark_low = fx.spark("perrow_spark_low", { picture = pics .. "rocket_burst", height = 0.7, ahead = 0.2, size = 0.5 }),

  -- U: the rocket, a thrown group of one. It flies level from the tube's mouth and bursts on the
  -- first foe it meets, the frame after. It is its own hitbox and stands free in the world, so it is
  -- tagged as a thrown technique's: a fighter who copies techniques finds it again in "Skill/".
  perrow_u = { name = "perrow_u", tag = "tuoshou", components = {
    { class = "Rigidbody" },
    { class = "BoxCollider", trigger = true, offset = { 0, 0 }, size = { 0.6, 0.4 } },
    { class = "脱手", pic = pics .. "icon_u", l = { "." } },
    { class = "Per_u", u = true, time = 0.8, speed = 11, tx1 = "perrow_burst", damage = 2400, jiang = 0.7,
      dashpower = 4, dashtime = 0.15, jianzhen = 0.06, high2 = 0.3, cshak = 0.45, tx = "perrow_spark",
      sound = "perrow/bang" },
  }, children = {
    { name = "lr1", position = { 0, -u_mouth[2], 0 }, components = {
      { class = "BoxCollider", trigger = true, offset = { 0, 0 }, size = { 0.6, 0.6 } },
      { class = "lr1" },
    } },
    picture("Rocket", "rocket_flight", { -0.51, 0 }, 1, 5),
  } },
  -- Where the rocket bursts.
  perrow_burst = { name = "perrow_burst", components = { { class = "Delete", time = 0.4 } }, children = {
    { name = "Bloom", components = {
      { class = "SpriteRenderer", picture = pics .. "rocket_burst", order = 6 },
      { class = "Animator", set = "perrow_burst" },
    } },
  } },

  -- I: the fountain, staked at his feet and kept on him. Whoever steps into it lights it at once.
  perrow_i = { name = "perrow_i", components = {
    { class = "BoxCollider", trigger = true, offset = { 0.0, 0.9 }, size = { 1.3, 1.8 } },
    { class = "Per_i", i = true, time1 = 0.45, time2 = 0.8, damage = 2600, jiang = 0.8, dashpower = 2.5,
      dashtime = 0.15, jianzhen = 0.08, high = 0.9, cshak = 0.4, tx = "perrow_spark_low", sound = "perrow/bang" },
    { class = "Animator", set = "perrow_fountain" },
  }, children = {
    lane(0.0, 1.3),
    picture("Stand", "fountain", { 0, 0.34 }, 1, 3),
    picture("Fizz", "muzzle_flash", { 0.05, 0.6 }, 0.25, 4),
    picture("Spray", "fountain_spray", { 0.8, 1.32 }, 1, 6, { active = false }),
  } },

  -- The great rocket: it roars off level across the whole stage and throws every foe it passes high.
  perrow_aoyi = { name = "perrow_aoyi", components = {
    { class = "Rigidbody" },
    -- The drum and its roaring tail both burn.
    { class = "BoxCollider", trigger = true, offset = { -0.32, 0 }, size = { 2.6, 1.3 } },
    { class = "Per_aoyi", kind = 2, time = 1.6, speed = 9, damage = 8000, jiang = 1.2, dashpower = 5,
      dashtime = 0.25, jianzhen = 0.12, high = 1.6, cshak = 0.9, cshakt = 0.35, tx = "perrow_spark",
      sound = "perrow/bang" },
  }, children = {
    { name = "lr1", position = { 0, -ay_start[2], 0 }, components = {
      { class = "BoxCollider", trigger = true, offset = { -0.32, 0 }, size = { 2.6, 0.6 } },
      { class = "lr1" },
    } },
    picture("Rocket", "great_rocket", { -0.32, 0 }, 1, 5),
  } },

  -- The fighter: the root on the stage plane, the body above it (named after him: a foe's ultimate cut-in
  -- is chosen by the defeated body's name), the feet point.
  Perrow = { name = "Perrow", tag = "Player", components = {
    { class = "Rigidbody" },
    { class = "BoxCollider", size = { 0.8, 0.3 } },
  }, children = {
    { name = "Perrow", tag = "Player1", components = {
      { class = "Perrow", Speed = 5, ucd = 8, icd = 12, ocd = 0, isfar = true,
        uobject = "perrow_u", iobject = "perrow_i", aoyiobject = "perrow_aoyi",
        uwhere = "Perrow/UWhere", iwhere = "Perrow/IWhere", aoyiwhere = "Perrow/AoyiWhere",
        aiu = true, aii = true, aio = true, aix = 1.5, aiy = 0.4, aiudis = 6.0, aiudis2 = 0.3, aiidis = 1.6,
        aiidis2 = 0.4, aiodis = 8.0, aiodis2 = 0.5, aydamage = 9000 },
      { class = "Animator", set = "perrow" },
      { class = "SpriteRenderer", figure = "perrow" },
      { class = "Skillphoto", usprite = { pics .. "icon_u" }, isprite = { pics .. "icon_i" },
        osprite = { pics .. "icon_o" } },
      { class = "BoxCollider", offset = { 0, 1.0 }, size = { 0.8, 2.0 } },
      -- The cut-in shown when his great rocket ends a match.
      { class = "AoyiPicture", ay = { { sprite = pics .. "cutin", cn = "万花冲天", jp = "大烟火", sound = "battle/gong" } } },
      -- Afterimages behind him as the great rocket's roar rocks him back: ember orange, fading fast.
      { class = "残影", openGhoseEffect = false, openFade = true, durationTime = 0.2, spawnTimeval = 0.03,
        ghostColor = { 255, 170, 90, 170 }, ghostSortingOrder = -1 },
      -- His clips' sounds by index.
      { class = "PlaySound", sounds = { "battle/swing_light", "battle/swing_heavy", "perrow/launch", "perrow/bang",
                                        "perrow/fizz", "battle/gong" } },
    }, children = {
      -- The body's own attack object; its collider stays off.
      { name = "Hitbox", components = { { class = "lr" } }, children = { lane(0, 1) } },
      hitbox("Hitbox_a", { 0.90, 0.40, 1.25, 1.10 },
             { damage = 400, jiang = 0.35, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.04, cshak = 0.2,
               sound = "battle/hit_light" }),
      hitbox("Hitbox_b", { 1.00, 1.40, 0.95, 1.30 },
             { damage = 550, jiang = 0.45, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.05, high2 = 0.2, cshak = 0.3,
               sound = "battle/hit_medium" }),
      hitbox("Hitbox_c", { 1.30, 0.90, 1.45, 1.25 },
             { damage = 950, jiang = 0.8, dashpower = 4, dashtime = 0.15, jianzhen = 0.08, high = 0.7, cshak = 0.5,
               sound = "perrow/bang" }),
      -- Last, after the attack boxes: child 0 must stay the body's own attack object.
      shared.dust(pics .. "smoke_puff", { -0.1, 0.2 }, 0.9),
      picture("Flash", "muzzle_flash", { 1.2, 1.2 }, 0.7, 7, { active = false }),
      picture("Smoke", "smoke_puff", { 1.0, 1.3 }, 0.8, 4, { active = false }),
      -- Where the rocket, the fountain and the great rocket leave from.
      { name = "UWhere", position = { u_mouth[1], u_mouth[2], 0 } },
      { name = "IWhere", position = { I_FOOT[1], I_FOOT[2], 0 } },
      { name = "AoyiWhere", position = { ay_start[1], ay_start[2], 0 } },
    } },
    { name = "Feet" },
  } },
}

-- The rocket can be copied: it also stands in "Skill/" under its own name.
templates["Skill/perrow_u"] = templates.perrow_u

-- ------------------------------------------------------------------------------------------------ moves
-- His move list, played by key presses against a standing foe (`workbench moves`). The chain's J presses
-- come inside each step's window: Attack_a and Attack_b 0.5-0.8 of 30 and 32 frames.
local press = mv.press
local poke = { press("J", 0) }
local chain2 = mv.keys(poke, { press("J", 18, "Attack_a") })
local chain3 = mv.keys(chain2, { press("J", 20, "Attack_b") })

local common = mv.common()
local move_list = mv.keys(common.walks, {
  { name = "poke", keys = poke, expect = { hits = 1, max_hits = 1, first_hit = 10, reaches = { "Attack_a" } } },
  { name = "two-step chain", keys = chain2, expect = { hits = 2, reaches = { "Attack_b" } } },
  { name = "three-step chain ends in the blast", keys = chain3,
    expect = { hits = 3, damage = 1500, reaches = { "Attack_c" }, foe_launched = true } },
  { name = "early press does not chain", keys = { press("J", 0), press("J", 12, "Attack_a") },
    expect = { hits = 1, max_hits = 1 } },
  { name = "late press ends the chain", keys = { press("J", 0), press("J", 26, "Attack_a") },
    expect = { hits = 1, max_hits = 1 } },
  { name = "chain into the rocket", keys = mv.keys(chain2, { press("U", 20, "Attack_b") }),
    expect = { hits = 3, reaches = { "Attack_b", "Skill_u" } } },
  { name = "rocket from afar", keys = { press("U", 0) }, setup = { distance = 6 },
    expect = { hits = 1, max_hits = 1, damage = 1800, reaches = { "Skill_u" } } },
  { name = "fountain caught in the fuse", keys = { press("I", 0) },
    expect = { hits = 1, max_hits = 1, damage = 2000, reaches = { "Iji", "Iji2" }, foe_launched = true } },
  { name = "fountain sprays on its own", keys = { press("I", 0) }, setup = { distance = 4 }, frames = 110,
    expect = { max_hits = 0, reaches = { "Iji", "Iji2", "Idle" } } },
  { name = "chain into the fountain", keys = mv.keys(chain2, { press("I", 20, "Attack_b") }),
    expect = { hits = 3, reaches = { "Attack_b", "Iji", "Iji2" } } },
  { name = "great rocket", keys = { press("O", 0) }, setup = { points = 4, distance = 5 },
    expect = { hits = 1, damage = 7000, reaches = { "Aoyi" }, foe_launched = true } },
  { name = "great rocket refused without the points", keys = { press("O", 0) }, setup = { points = 3 }, frames = 60,
    expect = { max_hits = 0 } },
  { name = "juggle: the blast, then the rocket in the air", keys = mv.keys(chain3, { press("U", 14, "Attack_c") }),
    expect = { hits = 4, air_hits = 1, reaches = { "Attack_c", "Skill_u" }, foe_launched = true } },
  { name = "juggle a thrown foe", keys = poke, setup = { distance = 1.5, foe_launch = 0.6 },
    expect = { hits = 1, air_hits = 1 } },
}, common.reactions)

-- The shared skeleton with his props: the tube in the front fist, the spare rocket in the back one, the
-- rag and apron strings and the quiver of rockets trailing behind his moves.
local bones, limbs = shared.skeleton { prop = "tube", extra = {
  { name = "rocket", piece = "rocket", parent = "hand_b" },
  { name = "sash", piece = "sash_tail", parent = "hip", spring = { stiffness = 120, damping = 9, limit = 50 } },
  { name = "quiver", piece = "quiver", parent = "torso", spring = { stiffness = 220, damping = 14, limit = 12 } },
} }

return {
  moves = { Perrow = move_list },
  templates = templates,
  -- 203 drawing units from sole to crown: a little over 2 world units.
  figures = { perrow = shared.figure("perrow", bones, limbs, poses) },
  animation_sets = { perrow = set, perrow_fountain = fountain_set, perrow_burst = burst_set },
}
