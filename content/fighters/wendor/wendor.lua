-- Wendor the street conjuror: his rig over the baked pieces (rig.md), his poses and his animation sets.
-- Figure space is world units, y up, his feet at (0, 0), facing right. At rest (as drawn) his hip joint is
-- at (0, 0.99), his ankles at y 0.12 (the soles on the ground), his front wrist at (0.52, 1.06) with the
-- bronze mirror upright above his fist, and three paper doubles fanned down from his back fist.
local anim = import("animation")
local fx = import("fx")
local shared = import("fighter")
local mv = import("moves")

local G = 0.12  -- ankle height with the sole flat on the ground

-- A pose from a short description: hip, lean, head, the front wrist `front` with the mirror at `prop`
-- degrees (0 upright, 90 glass forward), the back hand `back`, the paper's turn `paper`, feet `f`, `b`.
local pose = shared.poser(0)
local function P(t)
  local bones = {}
  for k, v in pairs(t.bones or {}) do bones[k] = v end
  if t.paper then bones.paper = t.paper end
  return pose { hip = t.hip, lean = t.lean, head = t.head, front = t.front, prop = t.prop, back = t.back,
                f = t.f, b = t.b, face = t.face, bend = t.bend, bones = next(bones) and bones or nil }
end

local F, B = { 0.34, G }, { -0.32, G }  -- the stance's planted feet: side-on, weight on the back foot

local poses = {}

-- Stance: side-on like a showman, the mirror held up before his face with its glass to the foe, the paper
-- doubles fanned low behind him.
poses.guard = P { hip = { -0.02, 0.89 }, lean = 8, head = -4, front = { 0.56, 1.24 }, prop = 22, back = { -0.42, 0.98 },
                  paper = 40, f = F, b = B }
poses.guard_low = P { hip = { -0.03, 0.87 }, lean = 10, head = -5, front = { 0.56, 1.21 }, prop = 26, back = { -0.43, 0.95 },
                      paper = 46, f = F, b = B }

-- Step a, the glint: the mirror drawn in to the shoulder, then flashed out at arm's length, glass first.
poses.jab_wind = P { hip = { -0.08, 0.92 }, lean = 0, head = -2, front = { 0.28, 1.32 }, prop = -20, back = { -0.46, 1.06 },
                     paper = 50, f = F, b = B }
poses.jab = P { hip = { 0.16, 0.88 }, lean = 16, head = -10, front = { 0.84, 1.38 }, prop = 86, back = { -0.40, 1.10 },
                paper = 60, f = F, b = B, face = "head_shout" }
poses.jab_hold = P { hip = { 0.14, 0.89 }, lean = 14, head = -8, front = { 0.80, 1.37 }, prop = 80, back = { -0.40, 1.08 },
                     paper = 56, f = F, b = B }

-- Step b, the paper fling: the back hand swept round from behind, the doubles flung at the foe.
poses.fling_wind = P { hip = { -0.10, 0.90 }, lean = -4, head = 0, front = { 0.30, 1.30 }, prop = 20, back = { -0.64, 1.30 },
                       paper = 100, f = F, b = B }
poses.fling = P { hip = { 0.16, 0.86 }, lean = 14, head = -12, front = { -0.02, 1.06 }, prop = 210, back = { 0.48, 1.48 },
                  paper = -90, f = F, b = B, face = "head_shout" }
poses.fling_hold = P { hip = { 0.14, 0.87 }, lean = 12, head = -10, front = { -0.01, 1.08 }, prop = 204, back = { 0.45, 1.45 },
                       paper = -84, f = F, b = B }

-- Step c, the rising mirror: swung low behind the knee, then up through the foe's chin.
poses.rise_wind = P { hip = { -0.06, 0.84 }, lean = 18, head = -2, front = { 0.36, 0.86 }, prop = 160, back = { -0.44, 1.10 },
                      paper = 40, f = F, b = B }
poses.rise = P { hip = { 0.12, 0.94 }, lean = -8, head = -20, front = { 0.50, 1.72 }, prop = 20, back = { -0.48, 1.00 },
                 paper = 70, f = F, b = B, face = "head_shout" }
poses.rise_hold = P { hip = { 0.10, 0.93 }, lean = -6, head = -16, front = { 0.48, 1.68 }, prop = 24, back = { -0.46, 1.00 },
                      paper = 66, f = F, b = B }

-- Step c in the special arena, the paper storm: both hands thrown up and out, the doubles whirling.
poses.storm_wind = P { hip = { 0.00, 0.84 }, lean = 12, head = -4, front = { 0.22, 1.10 }, prop = 120, back = { 0.10, 1.00 },
                       paper = -30, f = F, b = B }
poses.storm = P { hip = { 0.14, 0.90 }, lean = -2, head = -16, front = { 0.68, 1.50 }, prop = 60, back = { 0.28, 1.55 },
                  paper = -140, f = F, b = B, face = "head_shout" }
poses.storm_hold = P { hip = { 0.12, 0.90 }, lean = 0, head = -12, front = { 0.64, 1.46 }, prop = 64, back = { 0.26, 1.50 },
                       paper = -130, f = F, b = B }

-- Step d, the blaze: a long lunge, the mirror thrust out level and blazing.
poses.thrust_wind = P { hip = { -0.14, 0.86 }, lean = 4, head = 0, front = { 0.16, 1.24 }, prop = 60, back = { -0.50, 0.96 },
                        paper = 30, f = F, b = B }
poses.thrust = P { hip = { 0.22, 0.80 }, lean = 24, head = -14, front = { 0.92, 1.22 }, prop = 90, back = { -0.30, 1.12 },
                   paper = 80, f = F, b = B, face = "head_shout" }
poses.thrust_hold = P { hip = { 0.20, 0.81 }, lean = 22, head = -12, front = { 0.88, 1.21 }, prop = 88, back = { -0.36, 1.12 },
                        paper = 76, f = F, b = B }

-- U skill, the swallowing mirror: raised high, presented glass first, then drawn back as it reels the foe in.
poses.raise_mirror = P { hip = { -0.04, 0.93 }, lean = -6, head = -10, front = { 0.36, 1.70 }, prop = 0, back = { -0.40, 1.20 },
                         paper = 80, f = F, b = B }
poses.present = P { hip = { 0.08, 0.90 }, lean = 12, head = -6, front = { 0.80, 1.50 }, prop = 90, back = { -0.30, 1.40 },
                    paper = 90, f = F, b = B, face = "head_shout" }
poses.reel = P { hip = { -0.10, 0.90 }, lean = -10, head = -8, front = { 0.50, 1.42 }, prop = 80, back = { -0.46, 1.26 },
                 paper = 70, f = F, b = B }

-- I skill, stage 1: the doubles pressed to the lips, then a dash low through the foe, the paper bursting.
poses.whisper = P { hip = { 0.00, 0.86 }, lean = 12, head = -2, front = { 0.30, 1.20 }, prop = 30, back = { 0.16, 1.34 },
                    paper = -10, f = F, b = B }
poses.dash = P { hip = { 0.14, 0.74 }, lean = 34, head = -16, front = { 0.56, 1.00 }, prop = 110, back = { -0.28, 1.06 },
                 paper = 100, f = { 0.50, G }, b = { -0.46, 0.20 }, face = "head_shout" }
poses.dash_hold = P { hip = { 0.12, 0.76 }, lean = 30, head = -12, front = { 0.54, 1.02 }, prop = 104, back = { -0.34, 1.04 },
                      paper = 96, f = { 0.50, G }, b = { -0.46, 0.20 } }

-- I skill, stage 2, the mirror stance: the glass held square to the foe at his chest, the doubles fanned
-- high behind him, waiting for a blow to turn.
poses.ward = P { hip = { -0.06, 0.86 }, lean = 2, head = -4, front = { 0.60, 1.36 }, prop = 90, back = { -0.36, 1.30 },
                 paper = 120, f = F, b = B }
poses.ward_2 = P { hip = { -0.07, 0.84 }, lean = 4, head = -5, front = { 0.60, 1.34 }, prop = 92, back = { -0.37, 1.27 },
                   paper = 126, f = F, b = B }

-- Ultimate, the great mirror: the mirror thrown up with the showman's cry, then both hands out as the
-- great mirror rises and swallows the foe.
poses.call = P { hip = { 0.00, 0.96 }, lean = -10, head = -24, front = { 0.36, 1.86 }, prop = 0, back = { -0.44, 1.60 },
                 paper = 140, f = F, b = B, face = "head_shout" }
poses.conjure = P { hip = { 0.04, 0.88 }, lean = 8, head = -6, front = { 0.76, 1.48 }, prop = 90, back = { 0.28, 1.50 },
                    paper = -120, f = F, b = B, face = "head_shout" }
poses.conjure_hold = anim.pose(poses.conjure, { hip = { 0.03, 0.87 }, face = "head" })
poses.bow = P { hip = { -0.04, 0.86 }, lean = 26, head = 10, front = { 0.40, 1.10 }, prop = 40, back = { -0.40, 1.30 },
                paper = 60, f = F, b = B }

-- Escape: a crouch behind the raised mirror, gone in the smoke.
poses.duck = P { hip = { -0.04, 0.54 }, lean = 30, head = -10, front = { 0.34, 1.00 }, prop = 70, back = { 0.10, 0.86 },
                 paper = 20, f = { 0.32, G }, b = { -0.34, G } }

-- Scroll: the mirror held up and read like a page, the doubles touched to its rim.
poses.seal = P { hip = { 0.00, 0.93 }, lean = 0, head = 6, front = { 0.34, 1.30 }, prop = 20, back = { 0.20, 1.42 },
                 paper = -20, f = { 0.30, G }, b = { -0.30, G } }
-- Summon: the doubles thrown up high, the mirror at his hip.
poses.throw_up = P { hip = { 0.00, 0.94 }, lean = -6, head = -22, front = { 0.40, 1.06 }, prop = 60, back = { -0.16, 1.86 },
                     paper = 180, f = F, b = B, face = "head_shout" }

-- Hurt: a light knock back, and a heavy one that folds him round the mirror.
poses.hurt = P { hip = { -0.14, 0.88 }, lean = -16, head = -20, front = { 0.32, 1.10 }, prop = 40, back = { -0.60, 0.90 },
                 paper = 20, f = F, b = B, face = "head_hurt" }
poses.hurt_after = P { hip = { -0.10, 0.88 }, lean = -6, head = -10, front = { 0.36, 1.14 }, prop = 30, back = { -0.46, 0.94 },
                       paper = 30, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy = P { hip = { -0.22, 0.80 }, lean = 40, head = 14, front = { 0.24, 0.98 }, prop = 120, back = { 0.08, 0.96 },
                       paper = -20, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_low = P { hip = { -0.24, 0.74 }, lean = 46, head = 16, front = { 0.24, 0.92 }, prop = 130, back = { 0.10, 0.90 },
                           paper = -20, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_after = P { hip = { -0.16, 0.80 }, lean = 28, head = 6, front = { 0.32, 1.00 }, prop = 90, back = { 0.06, 1.00 },
                             paper = 0, f = F, b = B, face = "head_hurt" }

-- Launched: flung back through the air, the mirror still gripped, the coat tails flying.
poses.fly_1 = P { hip = { 0.0, 1.00 }, bones = { hip = -30 }, lean = -14, head = -22, front = { -0.02, 1.70 }, prop = 40,
                  back = { -0.55, 1.45 }, paper = 120, f = { 0.55, 0.40 }, b = { 0.28, 0.20 }, face = "head_hurt" }
poses.fly_2 = P { hip = { 0.0, 1.00 }, bones = { hip = -60 }, lean = -10, head = -20, front = { -0.38, 1.66 }, prop = 80,
                  back = { -0.74, 1.30 }, paper = 140, f = { 0.70, 0.64 }, b = { 0.52, 0.42 }, face = "head_hurt" }
poses.fly_3 = P { hip = { 0.0, 1.00 }, bones = { hip = -80 }, lean = -6, head = -16, front = { -0.55, 1.50 }, prop = 110,
                  back = { -0.80, 1.10 }, paper = 160, f = { 0.78, 0.86 }, b = { 0.72, 0.62 }, face = "head_hurt" }

-- Down: flat on his back, head to the rear, the hat knocked askew, the mirror fallen by his side.
poses.down = P { hip = { -0.05, 0.45 }, bones = { hip = -90, foot_f = -90, foot_b = -90, hat = 40 }, lean = 0, head = -6,
                 front = { -0.18, 0.24 }, prop = 175, back = { -0.24, 0.30 }, paper = 90, f = { 0.74, 0.30 },
                 b = { 0.70, 0.18 }, face = "head_hurt" }
poses.knocked_out = anim.pose(poses.down, { head = 14, hands = { arm_f = { -0.18, 0.28 } } })
poses.buckle = P { hip = { -0.18, 0.62 }, lean = -22, head = -24, front = { 0.20, 0.94 }, prop = 60, back = { -0.44, 0.94 },
                   paper = 30, f = F, b = B, face = "head_hurt" }
-- Getting up: pushed up on the back hand, over onto a knee, up into the stance.
poses.sit_push = P { hip = { -0.08, 0.42 }, bones = { hip = -65, foot_f = -40, foot_b = -40 }, lean = 20, head = -4,
                     front = { -0.10, 0.42 }, prop = 150, back = { -0.36, 0.22 }, paper = 60, f = { 0.70, 0.22 },
                     b = { 0.55, 0.16 } }
poses.sit_up = P { hip = { -0.10, 0.34 }, bones = { hip = -40 }, lean = 40, head = 0, front = { 0.28, 0.46 }, prop = 30,
                   back = { -0.40, 0.30 }, paper = 30, f = { 0.60, G }, b = { 0.28, G } }
poses.crouch_up = P { hip = { -0.04, 0.60 }, lean = 30, head = -10, front = { 0.38, 0.94 }, prop = 40, back = { -0.02, 0.82 },
                      paper = 30, f = F, b = { -0.30, G } }

-- The walk: a showman's strut, 24 frames a cycle, each sole flat on the ground and still in the world for
-- ten frames while the other swings (the set plays it at Running / 5, so the feet match 5 units a second).
local stride = 5 / 60 * 10  -- what the ground moves under a planted foot in ten frames
local function foot(phase) return shared.walk_foot(phase, { x = 0.02, stride = stride, ground = G, lift = 0.24 }) end
local walk = {}
for frame = 0, 24, 2 do
  local phase = frame / 24
  local swing = math.sin(2 * math.pi * phase)
  walk[frame] = P { hip = { 0.04, 0.82 + 0.025 * math.cos(4 * math.pi * phase + math.pi * 0.2) }, lean = 10, head = -6,
                    front = { 0.46, 1.30 }, prop = 14 + 6 * swing, back = { -0.24 + 0.18 * swing, 1.00 + 0.04 * swing },
                    paper = 40 - 20 * swing, f = foot(phase), b = foot((phase + 0.5) % 1) }
end

local keys = shared.keys
-- The attack boxes, children of the body switched on in the snap frames of each step (world units from
-- his feet, facing right; the template mirrors them with the body):
--
--   child        size (w, h)   centre (x, y)   what strikes
--   Hitbox_a     0.90 x 0.70   (1.20, 1.40)    the glint: the mirror at arm's length, glass first
--   Hitbox_b     1.10 x 0.90   (1.05, 1.20)    the paper doubles flung from the back hand
--   Hitbox_c     1.00 x 1.50   (1.00, 1.45)    the arc the mirror sweeps up from the knee
--   Hitbox_c1    1.50 x 1.30   (1.00, 1.25)    the paper storm (the special arena's step c)
--
-- Step d's blaze (`A4`) is an object of its own at D4Where, 1.45 ahead at the height of the thrust mirror,
-- held there while step d plays. The U mirror (`Useuji`) opens 1.7 ahead of him and brings its catch to
-- U2Where, 0.95 ahead; the I burst (`Useiji`) rides on him through the dash; the counter (`UseIji3`) bursts
-- where he stands; the great mirror (`UseAoyi1`) rises behind him and its call (`UseAoyi2`) opens 1.4 ahead.
--
-- Sounds (the body's PlaySound list, by index): 0 light swing, 1 heavy swing, 2 the mirror's chime, 3 the
-- paper's rush, 4 the gong.
-- Stun (the float "Jiang", seconds): above 0.5 plays the heavy hurt, below it the light one.

local CHAIN = { "Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_c1" }
-- The states he can act from: skills and the ultimate start from them by trigger.
local free = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_c1" }
-- The states a hit interrupts.
local interruptible = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_c1", "Skill_u",
                        "Skill_i", "Wen_ib", "Mijuan", "Tongling", "Getup" }

local lunge = shared.lunge
local NT = { class = "SetNormalizedTime", targetParameter = "Normalized Time" }

local function arc(from, to, at, turn, size)
  return { anim.show("Arc", from, to), anim.move("Arc", { [0] = { at[1], at[2], 0 } }), anim.turn("Arc", { [0] = turn }),
           anim.grow("Arc", { [from] = { size * 0.8, size * 0.8, 1 }, [to] = { size, size, 1 } }) }
end
local function join(...)
  local out = {}
  for _, list in ipairs({ ... }) do for _, v in ipairs(list) do out[#out + 1] = v end end
  return out
end

local set = {
  figure = "wendor",
  start = "Idle",
  -- "Attack" is 5 for the special arena's step c.
  parameters = shared.parameters({
    Ijia = "trigger",     -- I skill, stage 2: the mirror stance
    -- How far the U and the stance have got; pushed past 1 to end either at once.
    ["Normalized Time"] = "float",
  }),
  -- The stance, the walk, the escape, scroll and summon (he throws his hands up), the hurt, launch, down,
  -- get-up and knock-out, on his own poses; then his own states.
  states = shared.states({ idle = 56, walk = walk, walk_frames = 24, cry = 4, summon = "throw_up" }, {

    -- `A3` at the chain's first frame: inside the teleport window, with a direction held, he is on the foe.
    Attack_a = { tag = "a", frames = 30,
      poses = keys { 0, "guard", 5, "jab_wind", 7, "jab", 10, "jab", 24, "jab_hold", 30, "guard" },
      tracks = join({ anim.on("Hitbox_a", "BoxCollider", 6, 10) }, arc(7, 11, { 1.05, 1.42 }, -10, 0.5),
                    { anim.show("Glint", 7, 11), anim.move("Glint", { [0] = { 1.22, 1.40, 0 } }) }),
      events = { [1] = "A3", [4] = { "PlaySound.Sound", 2 }, [5] = lunge(2.5, 0.08), [24] = { "GoToNextAttackAction", 0 } } },
    Attack_b = { tag = "a", frames = 32,
      poses = keys { 0, "guard", 6, "fling_wind", 10, "fling", 12, "fling", 26, "fling_hold", 32, "guard" },
      tracks = { anim.on("Hitbox_b", "BoxCollider", 9, 13), anim.show("Paper", 9, 16),
                 anim.move("Paper", { [9] = { 0.6, 1.22, 0 }, [16] = { 1.25, 1.22, 0 } }),
                 anim.grow("Paper", { [9] = { 0.3, 0.3, 1 }, [16] = { 0.55, 0.55, 1 } }) },
      events = { [7] = { "PlaySound.Sound", 3 }, [8] = lunge(3, 0.1), [26] = { "GoToNextAttackAction", 0 } } },
    Attack_c = { tag = "a", frames = 34,
      poses = keys { 0, "guard", 6, "rise_wind", 11, "rise", 13, "rise", 28, "rise_hold", 34, "guard" },
      tracks = join({ anim.on("Hitbox_c", "BoxCollider", 10, 14) }, arc(10, 15, { 0.95, 1.45 }, 60, 0.7)),
      events = { [8] = { "PlaySound.Sound", 1 }, [9] = lunge(3, 0.1), [28] = { "GoToNextAttackAction", 0 } } },
    Attack_c1 = { tag = "a", frames = 36,
      poses = keys { 0, "guard", 7, "storm_wind", 11, "storm", 14, "storm", 30, "storm_hold", 36, "guard" },
      tracks = { anim.on("Hitbox_c1", "BoxCollider", 10, 16), anim.show("Paper", 10, 22),
                 anim.move("Paper", { [10] = { 0.7, 1.2, 0 }, [22] = { 1.0, 1.5, 0 } }),
                 anim.turn("Paper", { [10] = 0, [22] = 160 }),
                 anim.grow("Paper", { [10] = { 0.5, 0.5, 1 }, [22] = { 1.0, 1.0, 1 } }) },
      events = { [8] = { "PlaySound.Sound", 3 }, [9] = lunge(3, 0.1), [30] = { "GoToNextAttackAction", 0 } } },
    -- Step d: `A4` sets the blaze going at the mirror; it lives while the step plays.
    Attack_d = { tag = "a", frames = 42,
      poses = keys { 0, "guard", 8, "thrust_wind", 12, "thrust", 16, "thrust", 34, "thrust_hold", 42, "guard" },
      tracks = { anim.show("Glint", 12, 18), anim.move("Glint", { [0] = { 1.40, 1.22, 0 } }),
                 anim.grow("Glint", { [12] = { 0.8, 0.8, 1 }, [18] = { 1.3, 1.3, 1 } }) },
      events = { [10] = lunge(4, 0.12), [11] = { "PlaySound.Sound", 1 }, [12] = { { "A4" }, { "PlaySound.Sound", 2 } } } },

    -- U: "Normalized Time" follows the clip; the fighter pushes it past the end when the mirror caught
    -- nobody, which ends the U at once.
    Skill_u = { tag = "t", frames = 60, hooks = { NT },
      poses = keys { 0, "guard", 6, "raise_mirror", 10, "present", 14, "present", 30, "reel", 50, "reel", 60, "guard" },
      tracks = { anim.show("Glint", 10, 15), anim.move("Glint", { [0] = { 1.26, 1.52, 0 } }) },
      events = { [0] = "Turn", [6] = "NotTurn", [10] = { { "Useuji" }, { "PlaySound.Sound", 2 } },
                 [44] = "Useuji4", [48] = "Useuji3" } },
    -- I, stage 1: the paper double left where he stood, and the dash through the foe in a burst of paper.
    Skill_i = { tag = "t", frames = 40,
      poses = keys { 0, "guard", 4, "whisper", 8, "dash", 20, "dash_hold", 30, "dash_hold", 40, "guard" },
      events = { [0] = "Turn", [3] = "NotTurn", [4] = "UseIji2", [8] = { { "Useiji" }, { "PlaySound.Sound", 3 } },
                 [9] = lunge(5, 0.12) } },
    -- I, stage 2: the stance. Its capsule is the window in which a blow is turned; at its end the counter
    -- bursts anyway and takes him back to his double.
    Wen_ib = { tag = "t", frames = 90, hooks = { NT },
      poses = keys { 0, "guard", 4, "ward", 30, "ward_2", 60, "ward", 84, "ward_2", 90, "guard" },
      tracks = { anim.on("", "CapsuleCollider", 3, 84), anim.show("Glint", 3, 8),
                 anim.move("Glint", { [0] = { 1.06, 1.36, 0 } }) },
      events = { [2] = { "PlaySound.Sound", 2 }, [86] = "UseIji3" } },
    -- The ultimate is tagged "batia": a round he ends with it shows his cut-in.
    Aoyi = { tag = "batia", frames = 110,
      poses = keys { 0, "guard", 8, "call", 22, "call", 30, "conjure", 60, "conjure", 80, "conjure_hold", 96, "bow",
                     110, "guard" },
      tracks = { anim.show("Glint", 8, 16), anim.move("Glint", { [0] = { 0.56, 2.20, 0 } }),
                 anim.grow("Glint", { [8] = { 1, 1, 1 }, [16] = { 1.6, 1.6, 1 } }),
                 anim.set("残影.openGhoseEffect", anim.window(28, 60)) },
      events = { [0] = { { "Unscale" }, { "ReadyToDash1", 0 }, { "ReadyToDash2", 0.02 } }, [4] = { "PlaySound.Sound", 4 },
                 [10] = { { "UseAoyi1" }, { "PlaySound.Sound", 2 } }, [30] = { { "UseAoyi2" }, { "PlaySound.Sound", 1 } } } },
  }),
  transitions = {},
}

local function eased() return { blend = 3 } end
local function add(t) table.insert(set.transitions, t) end
-- The U and the stance end early when "Normalized Time" is pushed past the clip; the stance follows stage 1
-- on its own trigger.
add(anim.go("Skill_u", "Idle", "Normalized Time > 1.5"))
add(anim.go("Wen_ib", "Idle", "Normalized Time > 1.5"))
add(anim.after("Wen_ib", "Idle", 1))
for _, state in ipairs({ "Idle", "Run", "Skill_i", "Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_c1" }) do
  add(anim.go(state, "Wen_ib", "Ijia", eased(state)))
end
shared.transitions(set, { free = free, interruptible = interruptible, eased = eased,
                         chain = { "Attack_a", "Attack_b", "Attack_c" }, blend = 3 })
-- The rest of the chain: the special arena's step c on 5, and step d after either step c.
add(anim.go("Attack_b", "Attack_c1", "Attack == 5", { blend = 3 }))
add(anim.go("Attack_c", "Attack_d", "Attack == 4", { blend = 3 }))
add(anim.go("Attack_c1", "Attack_d", "Attack == 4", { blend = 3 }))
add(anim.go("Attack_d", "Idle", "Attack == 0"))
add(anim.go("Attack_c1", "Idle", "Attack == 0"))

-- Dust at his feet as he lunges into step d, as he dashes on I and where he hits the ground.
for state, window in pairs({ Attack_d = { 10, 18 }, Skill_i = { 8, 18 }, Dao = { 0, 9 } }) do
  local st = set.states[state]
  st.tracks = st.tracks or {}
  table.insert(st.tracks, anim.show("Dust", window[1], window[2]))
end

-- The U mirror's own clip, on its child 0 (the grab): it opens and closes again unless it caught someone
-- ("iszhong"), in which case it reels the catch in to him, flashes, strikes and throws him up.
local mirror_set = {
  start = "Open",
  parameters = { iszhong = "bool" },  -- holding a captive
  states = {
    Open = { frames = 40, tracks = {
      { path = "Glass", field = "scale", keys = { [0] = { 0.2, 0.2, 1 }, [8] = { 1.05, 1.05, 1 }, [12] = { 1, 1, 1 },
                                                   [32] = { 1, 1, 1 }, [40] = { 0.1, 0.1, 1 } } },
      { path = "Glass", field = "rotation", keys = { [0] = { 0, 0, 0 }, [40] = { 0, 0, -200 } } },
      { path = "", class = "BoxCollider", field = "enabled", keys = { [0] = false, [4] = true, [26] = false } },
    }, events = { [40] = "Delete" } },
    Catch = { frames = 70, tracks = {
      { path = "Glass", field = "scale", keys = { [0] = { 1, 1, 1 }, [6] = { 1.2, 1.2, 1 }, [40] = { 1.1, 1.1, 1 },
                                                   [48] = { 0.1, 0.1, 1 } } },
      { path = "Glass", field = "rotation", keys = { [0] = { 0, 0, 0 }, [48] = { 0, 0, -540 } } },
      { path = "", class = "BoxCollider", field = "enabled", keys = { [0] = false } },
    }, events = { [0] = "start", [2] = "Move", [4] = "Fade", [10] = "Zhua", [11] = "stop", [22] = "uji",
                  [40] = "Stopzhua", [42] = "High", [60] = "Delete" } },
  },
  transitions = { anim.go("Open", "Catch", "iszhong") },
}

-- The ultimate's call: the glass flares and sends out the great mirror's hitbox.
local call_set = {
  start = "Flare",
  states = {
    Flare = { frames = 30, tracks = {
      { path = "Glint", field = "scale", keys = { [0] = { 0.3, 0.3, 1 }, [8] = { 2.2, 2.2, 1 }, [30] = { 0.2, 0.2, 1 } } },
    }, events = { [8] = "Use" } },
  },
}

-- A picture that swells in and fades out.
local bloom_set = {
  start = "Bloom",
  states = {
    Bloom = { frames = 24, tracks = {
      { path = "", field = "scale", keys = { [0] = { 0.3, 0.3, 1 }, [5] = { 1.15, 1.15, 1 }, [24] = { 1.3, 1.3, 1 } } },
      { path = "", class = "SpriteRenderer", field = "color",
        keys = { [0] = { 255, 255, 255, 255 }, [10] = { 255, 255, 255, 255 }, [24] = { 255, 255, 255, 0 } } },
    } },
  },
}

-- The great mirror behind him: it rises out of the ground, turns slowly, and sinks away.
local great_set = {
  start = "Rise",
  states = {
    Rise = { frames = 100, tracks = {
      { path = "Glass", field = "position", keys = { [0] = { 0, -0.6, 0 }, [16] = { 0, 1.9, 0 }, [84] = { 0, 1.9, 0 },
                                                      [100] = { 0, 1.9, 0 } } },
      { path = "Glass", field = "scale", keys = { [0] = { 0.2, 0.2, 1 }, [16] = { 1, 1, 1 }, [84] = { 1, 1, 1 },
                                                   [100] = { 0.1, 0.1, 1 } } },
      { path = "Glass", field = "rotation", keys = { [0] = { 0, 0, 0 }, [100] = { 0, 0, -60 } } },
    } },
  },
}

-- The world inside the great mirror: the glass all round, the paper doubles circling the foe.
local inside_set = {
  start = "Whirl",
  states = {
    Whirl = anim.loop { frames = 60, tracks = {
      { path = "Ring", field = "scale", keys = { [0] = { 1.4, 1.4, 1 }, [30] = { 1.55, 1.55, 1 }, [60] = { 1.4, 1.4, 1 } } },
      { path = "Back", field = "rotation", keys = { [0] = { 0, 0, 0 }, [60] = { 0, 0, -12 } } },
    } },
  },
}

-- ---------------------------------------------------------------------------------------------- templates
-- Of 34000 health his chain takes about 2100 (the special arena's storm a little more), the U about 2200
-- (strengthened about 4000), stage 1 of the I 1400, the counter 2400, the great mirror 8000.

local pics = "fighters/wendor/"

local lane = shared.lane
local function hitbox(name, box, record) return shared.hitbox(name, box, record, "wendor_spark") end
local function picture(name, file, at, size, order, extra)
  local out = { name = name, position = { at[1], at[2], 0 }, scale = { size, size, 1 },
                components = { { class = "SpriteRenderer", picture = pics .. file, order = order or 5 } } }
  for k, v in pairs(extra or {}) do out[k] = v end
  return out
end
-- A picture that blooms and goes, for `life` seconds.
local function bloom(name, file, size, life)
  return { name = name, components = { { class = "Delete", time = life or 0.4 } }, children = {
    { name = "Bloom", scale = { size, size, 1 }, children = { { name = "Pop", components = {
      { class = "SpriteRenderer", picture = pics .. file, order = 6 },
      { class = "Animator", set = "wendor_bloom" },
    } } } },
  } }
end
-- An attack object that hits each foe once in its life: its box `box` = { w, h, x, y } at height `h`
-- above its own origin, the lane on the ground below, a picture, and its record.
local function once(name, box, height, record, pictures, extra)
  local attack = { class = "OnceSkill", tx = "wendor_spark" }
  for k, v in pairs(record) do attack[k] = v end
  local children = { { name = "lr1", position = { 0, -height, 0 }, components = {
    { class = "BoxCollider", trigger = true, offset = { box[3], 0 }, size = { box[1], 0.6 } }, { class = "lr1" } } } }
  for _, p in ipairs(pictures) do children[#children + 1] = p end
  local components = { { class = "BoxCollider", trigger = true, offset = { box[3], box[4] }, size = { box[1], box[2] } },
                       attack, { class = "Delete", time = record.life or 0.4 } }
  attack.life = nil
  for _, c in ipairs(extra or {}) do components[#components + 1] = c end
  return { name = name, components = components, children = children }
end

local U_AHEAD, U_BACK = 1.7, 0.95  -- where the U mirror opens, and where it brings its catch
local U_RAISE = 0.75                -- the U object's origin above the ground (the grab stands on it)
local D_AT = { 1.45, 1.22 }           -- step d's blaze, at the thrust mirror
local AY_AT, AY_HEIGHT = { 1.4, 1.2 }, 1.2  -- the ultimate's call, and the height of its hitbox

local templates = {
  -- The sparks where his blows land: a flash breaking into mirror shards at the chest.
  wendor_spark = fx.spark("wendor_spark", { picture = pics .. "spark_hit", height = 1.15, ahead = 0.15, size = 0.5 }),

  -- Step d's blaze: it burns at the mirror while step d plays (the fighter removes it after).
  wendor_d = { name = "wendor_d", components = {
    { class = "BoxCollider", trigger = true, offset = { 0.1, 0 }, size = { 1.1, 0.9 } },
    { class = "Attack", damage = 900, jiang = 0.8, dashpower = 4, dashtime = 0.15, jianzhen = 0.08, high = 0.7,
      cshak = 0.5, tx = "wendor_spark", sound = "battle/hit_heavy" },
    { class = "Delete", time = 0.5 },
  }, children = {
    { name = "lr1", position = { 0, -D_AT[2], 0 }, components = {
      { class = "BoxCollider", trigger = true, offset = { 0.1, 0 }, size = { 1.1, 0.6 } }, { class = "lr1" } } },
    picture("Blaze", "glint", { 0.1, 0 }, 1.4, 7),
  } },

  -- U: the mirror. Child 0 is the grab with its own clip, standing on the ground below the object's origin
  -- (which the special arena places on the foe, raised); the glass is its picture, the hold point at its
  -- foot, and the plain follow-up's effect at its middle. It stands free in the world, so it is a thrown
  -- technique's: a fighter who copies techniques finds it again in "Skill/".
  wendor_u = { name = "wendor_u", components = {
    { class = "脱手", pic = pics .. "icon_u", l = { "Mirror" } },
    { class = "Delete", time = 6 },
  }, children = {
    { name = "Mirror", tag = "tuoshou", position = { 0, -U_RAISE, 0 }, components = {
      { class = "BoxCollider", trigger = true, enabled = false, offset = { 0, 1.0 }, size = { 1.2, 1.8 } },
      -- Its hold stuns through super armour (`zhua1`).
      { class = "Wen_u", u = true, damage = 900, jiang = 0.6, zhua1 = 0.02, dashpower = 0, dashtime = 0.05, jianzhen = 0.05,
        cshak = 0.3, tx = "wendor_spark", sound = "battle/hit_medium", u1 = "wendor_u_glint", u2 = "wendor_u_burst",
        u3 = "wendor_u_cutin", u4 = "wendor_u_strong", plwhere = "Mirror/Hold", u1where = "Mirror/Middle" },
      { class = "Animator", set = "wendor_mirror" },
    }, children = {
      lane(0, 1.2),
      picture("Glass", "mirror_gate", { 0, 1.1 }, 1.0, -1),  -- behind the foe it swallows
      { name = "Hold", position = { 0, 0, 0 } },
      { name = "Middle", position = { 0, 1.1, 0 } },
    } },
  } },
  -- The plain follow-up: the glass bursts in the captive's face, and a second spray of shards after it.
  wendor_u_glint = bloom("wendor_u_glint", "glint", 1.4, 0.4),
  wendor_u_burst = once("wendor_u_burst", { 1.2, 1.4, 0, 1.1 }, 0,
                        { damage = 1300, jiang = 0.8, dashpower = 2.5, dashtime = 0.12, jianzhen = 0.08, cshak = 0.5,
                          sound = "battle/hit_heavy", life = 0.5 },
                        { picture("Shards", "shards", { 0, 1.1 }, 0.9, 7) },
                        { { class = "Wen_u2", tim = 0.15, t = "wendor_u_shards" } }),
  wendor_u_shards = bloom("wendor_u_shards", "shards", 1.2, 0.4),
  -- The strengthened follow-up: it rides on the captive as he is thrown up.
  wendor_u_strong = once("wendor_u_strong", { 1.3, 1.6, 0, 1.0 }, 0,
                         { damage = 2600, jiang = 0.9, dashpower = 3, dashtime = 0.15, jianzhen = 0.1, high3 = 0.6,
                           cshak = 0.7, sound = "battle/hit_heavy", life = 0.6 },
                         { picture("Shards", "shards", { 0, 1.0 }, 1.3, 7) }, { { class = "Follow" } }),
  -- The strengthened cut-in, under the scene's holder on the camera: the band with the mirror, and in its
  -- glass (child 0) the caught foe as he looks at that moment.
  wendor_u_cutin = { name = "wendor_u_cutin", components = { { class = "Delete", time = 1.3, unscale = true } }, children = {
    { name = "Captive", position = { 0, -1.25, 0 }, scale = { 1.1, 1.1, 1 }, children = {
      { name = "Look", components = { { class = "SpriteRenderer", order = 61 } } },
    } },
    picture("Band", "mirror_cutin", { 0, 0 }, 0.68, 60),
  } },
  -- The U's end: a glint on his own mirror as he lets it go.
  wendor_u_end = bloom("wendor_u_end", "glint", 0.8, 0.3),

  -- I: the paper double he leaves where he stood; it stays for the stance's window.
  wendor_double = { name = "wendor_double", components = { { class = "Delete", time = 6 } }, children = {
    picture("Paper", "paper_double", { 0, 1.06 }, 1.0, -1),
  } },
  -- I, stage 1: the burst of paper that rides on him through the dash.
  wendor_i = once("wendor_i", { 1.3, 1.6, 0.3, 1.0 }, 0,
                  { i = true, damage = 1400, jiang = 0.7, dashpower = 3, dashtime = 0.15, jianzhen = 0.06, high2 = 0.3,
                    cshak = 0.4, sound = "battle/hit_medium", life = 0.45 },
                  { picture("Burst", "paper_burst", { 0.2, 1.1 }, 0.8, 6) }),
  -- The counter: the turned blow bursts out of the glass where the foe now stands.
  wendor_counter = once("wendor_counter", { 1.6, 1.8, 0, 1.0 }, 0,
                        { i = true, damage = 2400, jiang = 0.9, dashpower = 4, dashtime = 0.2, jianzhen = 0.12, high = 0.9,
                          cshak = 0.7, sound = "battle/hit_heavy", life = 0.5 },
                        { picture("Glint", "glint", { 0, 1.1 }, 1.6, 7), picture("Shards", "shards", { 0, 1.1 }, 1.0, 6) }),

  -- Ultimate: the great mirror rising behind him (an effect), and its call, which sends out the hitbox.
  wendor_great = { name = "wendor_great", components = { { class = "Delete", time = 1.7 },
                                                        { class = "Animator", set = "wendor_great" } }, children = {
    { name = "Glass", components = { { class = "SpriteRenderer", picture = pics .. "great_mirror", order = -2 } } },
  } },
  wendor_call = { name = "wendor_call", components = {
    { class = "Wen_aoyi", ay = "wendor_aoyi", ayw = "AyWhere" },
    { class = "Animator", set = "wendor_call" },
    { class = "Delete", time = 0.6 },
  }, children = {
    picture("Glint", "glint", { 0, 0 }, 1, 8),
    { name = "AyWhere", position = { 0.2, 0, 0 } },
  } },
  -- The great mirror's hitbox (child 0): it catches, takes the foe and the camera inside the glass at
  -- `wh`, strikes there after a second, and brings them back.
  wendor_aoyi = { name = "wendor_aoyi", components = { { class = "Delete", time = 6 } }, children = {
    { name = "Glass", components = {
      { class = "BoxCollider", trigger = true, offset = { 0, 0 }, size = { 1.8, 2.2 } },
      { class = "Wen_aoyi2", kind = 2, damage = 1500, jiang = 1.0, zhua1 = 0.02, dashpower = 0, dashtime = 0.05, jianzhen = 0.1,
        cshak = 0.6, tx = "wendor_spark", sound = "battle/hit_heavy", tim1 = 0.55, tim2 = 2.7,
        wh = { 0.3, 40, 0 }, w = "Glass/Hold", t = "wendor_aoyi_strike", t1 = "wendor_inside" },
      -- Behind the foe it swallows.
      { class = "SpriteRenderer", picture = pics .. "mirror_gate", order = -1 },
      { class = "ToFade", c = { 255, 255, 255, 255 }, tim = 0.15 },
    }, children = {
      { name = "lr1", position = { 0, -AY_HEIGHT, 0 }, components = {
        { class = "BoxCollider", trigger = true, offset = { 0, 0 }, size = { 1.8, 0.6 } }, { class = "lr1" } } },
      { name = "Hold", position = { 0, -AY_HEIGHT, 0 } },
    } },
  } },
  -- Inside the mirror: the blazing glass all round, the ring of doubles about the foe.
  wendor_inside = { name = "wendor_inside", components = { { class = "Delete", time = 2.4 },
                                                          { class = "Animator", set = "wendor_inside" } }, children = {
    { name = "Back", scale = { 3.4, 3.4, 1 }, components = { { class = "SpriteRenderer", picture = pics .. "great_mirror", order = -2 } } },
    { name = "Ring", position = { 0, -0.4, 0 }, scale = { 1.4, 1.4, 1 },
      components = { { class = "SpriteRenderer", picture = pics .. "paper_ring", order = 7 } } },
  } },
  -- The last strike inside the mirror: the glass shatters round the foe.
  wendor_aoyi_strike = once("wendor_aoyi_strike", { 2.4, 2.6, 0, 0 }, AY_HEIGHT,
                            { kind = 2, damage = 6500, jiang = 1.0, dashpower = 0, dashtime = 0.05, jianzhen = 0.15,
                              cshak = 1.0, cshakt = 0.4, sound = "battle/hit_heavy", life = 0.7 },
                            { picture("Shards", "shards", { 0, 0 }, 2.6, 8), picture("Glint", "glint", { 0, 0 }, 2.4, 9) }),

  -- The fighter: the root on the stage plane, the body above it (named after him: a foe's ultimate cut-in
  -- is chosen by the defeated body's name), the feet point.
  Wendor = { name = "Wendor", tag = "Player", components = {
    { class = "Rigidbody" },
    { class = "BoxCollider", size = { 0.8, 0.3 } },
  }, children = {
    { name = "Wendor", tag = "Player1", components = {
      { class = "Wendor", Speed = 5, ucd = 8, icd = 12, ocd = 0, maxneng = 3, u1cd = 4,
        ncolor = { 236, 191, 78, 255 },
        a4 = "wendor_d", u1 = "wendor_u", u4 = "wendor_u_end", i1 = "wendor_double", i2 = "wendor_i",
        i3 = "wendor_counter", aoyi1 = "wendor_great", aoyi2 = "wendor_call",
        a4where = "Wendor/D4Where", u1where = "Wendor/U1Where", u2where = "Wendor/U2Where",
        aoyi1w = "Wendor/Aoyi1Where", aoyi2w = "Wendor/Aoyi2Where",
        aiu = true, aii = true, aio = true, aix = 1.4, aiy = 0.4, aiudis = 2.4, aiudis2 = 0.4, aiidis = 1.8,
        aiidis2 = 0.4, aiodis = 2.2, aiodis2 = 0.5, aydamage = 9000 },
      { class = "Animator", set = "wendor" },
      { class = "SpriteRenderer", figure = "wendor" },
      { class = "Skillphoto", usprite = { pics .. "icon_u" }, isprite = { pics .. "icon_i" },
        osprite = { pics .. "icon_o" } },
      { class = "BoxCollider", offset = { 0, 1.0 }, size = { 0.8, 2.0 } },
      -- The mirror stance's window: off until the stance's clip switches it on.
      { class = "CapsuleCollider", enabled = false, offset = { 0.1, 1.0 }, size = { 1.0, 2.0 } },
      -- The cut-in shown when his great mirror ends a match.
      { class = "AoyiPicture", ay = { { sprite = pics .. "cutin", cn = "镜中乾坤", jp = "鏡花水月", sound = "battle/gong" } } },
      -- Afterimages behind him as he conjures the great mirror: gold, fading fast.
      { class = "残影", openGhoseEffect = false, openFade = true, durationTime = 0.25, spawnTimeval = 0.03,
        ghostColor = { 255, 210, 120, 170 }, ghostSortingOrder = -1 },
      -- His clips' sounds by index.
      { class = "PlaySound", sounds = { "battle/swing_light", "battle/swing_heavy", "wendor/chime", "wendor/paper",
                                        "battle/gong" } },
    }, children = {
      -- The body's own attack object; its collider stays off.
      { name = "Hitbox", components = { { class = "lr" } }, children = { lane(0, 1) } },
      hitbox("Hitbox_a", { 0.90, 0.70, 1.20, 1.40 },
             { damage = 380, jiang = 0.35, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.04, cshak = 0.2,
               sound = "battle/hit_light" }),
      hitbox("Hitbox_b", { 1.10, 0.90, 1.05, 1.20 },
             { damage = 420, jiang = 0.4, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.05, cshak = 0.25,
               sound = "battle/hit_light" }),
      hitbox("Hitbox_c", { 1.00, 1.50, 1.00, 1.45 },
             { damage = 520, jiang = 0.45, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.05, high2 = 0.25, cshak = 0.3,
               sound = "battle/hit_medium" }),
      hitbox("Hitbox_c1", { 1.50, 1.30, 1.00, 1.25 },
             { damage = 640, jiang = 0.5, dashpower = 2, dashtime = 0.1, jianzhen = 0.06, high2 = 0.3, cshak = 0.35,
               sound = "battle/hit_medium" }),
      -- Last, after the attack boxes: child 0 must stay the body's own attack object.
      shared.dust(pics .. "dust", { -0.1, 0.2 }, 0.9),
      picture("Arc", "arc_mirror", { 1.0, 1.4 }, 0.6, 7, { active = false }),
      picture("Glint", "glint", { 1.2, 1.4 }, 0.7, 8, { active = false }),
      picture("Paper", "paper_burst", { 1.0, 1.2 }, 0.5, 7, { active = false }),
      -- Where his objects are spawned.
      { name = "D4Where", position = { D_AT[1], D_AT[2], 0 } },
      { name = "U1Where", position = { U_AHEAD, U_RAISE, 0 } },
      { name = "U2Where", position = { U_BACK, 0, 0 } },
      { name = "Aoyi1Where", position = { -0.5, 0, 0 } },
      { name = "Aoyi2Where", position = { AY_AT[1], AY_AT[2], 0 } },
    } },
    { name = "Feet" },
  } },
}

-- The mirror can be copied: it also stands in "Skill/" under its own name.
templates["Skill/wendor_u"] = templates.wendor_u

-- ------------------------------------------------------------------------------------------------ moves
-- His move list, played by key presses against a standing foe (`workbench moves`). The chain's J presses
-- come inside each step's window: Attack_a and Attack_b 0.5-0.8 of 30 and 32 frames, Attack_c 0.2-0.8 of
-- 34, Attack_c1 of 36.
local press, hold = mv.press, mv.hold
local jab = { press("J", 0) }
local chain2 = mv.keys(jab, { press("J", 18, "Attack_a") })
local chain3 = mv.keys(chain2, { press("J", 20, "Attack_b") })
local chain4 = mv.keys(chain3, { press("J", 14, "Attack_c") })
local storm4 = mv.keys(chain3, { press("J", 14, "Attack_c1") })

local common = mv.common()
local move_list = mv.keys(common.walks, {
  { name = "glint", keys = jab, expect = { hits = 1, max_hits = 1, first_hit = 10, reaches = { "Attack_a" } } },
  { name = "two-step chain", keys = chain2, expect = { hits = 2, reaches = { "Attack_b" } } },
  { name = "three-step chain", keys = chain3, expect = { hits = 3, reaches = { "Attack_c" } } },
  { name = "four-step chain ends in the blaze", keys = chain4,
    expect = { hits = 4, damage = 1700, reaches = { "Attack_d" }, foe_launched = true } },
  { name = "special arena: the paper storm in place of step c", keys = storm4, setup = { enhanced = true },
    expect = { hits = 4, reaches = { "Attack_c1", "Attack_d" }, foe_launched = true } },
  { name = "early press does not chain", keys = { press("J", 0), press("J", 12, "Attack_a") },
    expect = { hits = 1, max_hits = 1 } },
  { name = "swallowing mirror", keys = { press("U", 0) }, setup = { distance = 1.8 },
    expect = { hits = 2, damage = 1800, reaches = { "Skill_u" }, foe_launched = true } },
  { name = "the mirror closes on nobody", keys = { press("U", 0) }, setup = { distance = 5 }, frames = 60,
    expect = { max_hits = 0, reaches = { "Skill_u", "Idle" } } },
  { name = "strengthened mirror at a full gauge", keys = { press("U", 0) }, setup = { distance = 1.8, energy = 3 },
    frames = 200, expect = { hits = 2, damage = 3000, reaches = { "Skill_u" }, foe_launched = true } },
  { name = "after the mirror, onto the foe and the chain", setup = { distance = 1.8 },
    keys = { press("U", 0), hold("forward", 0, 4, "Idle"), press("J", 2, "Idle") },
    frames = 150, expect = { hits = 2, reaches = { "Skill_u", "Attack_a" }, travel = 0.8 } },
  { name = "no direction held, no teleport", setup = { distance = 1.8 },
    keys = { press("U", 0), press("J", 2, "Idle") }, frames = 150,
    expect = { hits = 3, reaches = { "Skill_u", "Attack_a" } } },
  { name = "paper double and the dash", keys = { press("I", 0) },
    expect = { hits = 1, max_hits = 1, damage = 1000, reaches = { "Skill_i" } } },
  { name = "the stance turns the foe's blow", setup = { distance = 1.2, foe_keys = { press("J", 60) } },
    keys = { press("I", 0), press("I", 2, "Idle") }, frames = 140,
    expect = { hits = 2, reaches = { "Skill_i", "Wen_ib" }, foe_launched = true } },
  { name = "counter by hand from the stance", setup = { distance = 4 },
    keys = { press("I", 0), press("I", 2, "Idle"), press("I", 40, "Wen_ib") }, frames = 120,
    expect = { max_hits = 0, reaches = { "Wen_ib" } } },
  { name = "the stance runs out", setup = { distance = 4 }, keys = { press("I", 0), press("I", 2, "Idle") },
    frames = 170, expect = { max_hits = 0, reaches = { "Wen_ib", "Idle" } } },
  { name = "great mirror", keys = { press("O", 0) }, setup = { points = 4, distance = 1.8 }, frames = 260,
    expect = { hits = 2, damage = 7000, reaches = { "Aoyi" }, foe_launched = true } },
  { name = "great mirror refused without the points", keys = { press("O", 0) }, setup = { points = 3 }, frames = 60,
    expect = { max_hits = 0 } },
  { name = "juggle a thrown foe", keys = jab, setup = { distance = 1.5, foe_launch = 0.6 },
    expect = { hits = 1, air_hits = 1 } },
}, common.reactions)

-- The shared skeleton with his props: the mirror in the front fist, the paper doubles in the back one, the
-- coat's swallow tails trailing behind his moves.
local bones, limbs = shared.skeleton { prop = "mirror", extra = {
  { name = "paper", piece = "paper", parent = "hand_b" },
  { name = "sash", piece = "sash_tail", parent = "hip", spring = { stiffness = 110, damping = 8, limit = 55 } },
} }

return {
  moves = { Wendor = move_list },
  templates = templates,
  -- 203 drawing units from sole to crown: a little over 2 world units.
  figures = { wendor = shared.figure("wendor", bones, limbs, poses) },
  animation_sets = { wendor = set, wendor_mirror = mirror_set, wendor_call = call_set, wendor_bloom = bloom_set,
                     wendor_great = great_set, wendor_inside = inside_set },
}
