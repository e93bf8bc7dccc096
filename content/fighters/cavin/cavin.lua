-- Cavin the festival drummer: his rig over the baked pieces (rig.md), his poses and his animation set.
-- Figure space is world units, y up, his feet at (0, 0), facing right. At rest (as drawn) his hip joint
-- is at (0, 0.99), his ankles at y 0.12 (the soles on the ground), his front wrist at (0.52, 1.06), and
-- both mallets stand upright in his fists. His fists stay as drawn and turn with their mallets, so a
-- pose gives each mallet's angle in the figure (0 upright, 90 level and pointing forward).
local anim = import("animation")
local fx = import("fx")
local shared = import("fighter")
local mv = import("moves")

local G = 0.12  -- ankle height with the sole flat on the ground

-- A pose from a short description: hip, lean, head, the front wrist `front` with its mallet at `fa`,
-- the back wrist `back` with its mallet at `ba`, the feet `f` and `b`.
local pose = shared.poser(0)
local function P(t)
  local bones = {}
  for k, v in pairs(t.bones or {}) do bones[k] = v end
  bones.hand_f, bones.hand_b = t.fa, t.ba
  return pose { hip = t.hip, lean = t.lean, head = t.head, front = t.front, prop = t.fa, back = t.back,
                f = t.f, b = t.b, face = t.face, bend = t.bend, bones = bones }
end

local F, B = { 0.34, G }, { -0.36, G }  -- the stance's planted feet

-- The poses' wrists sit where each arm reaches: a point at an angle from his shoulder (from straight down
-- towards the front) at a length within the arm's reach.
local poses = {}

-- Stance: light on his feet, both mallets up before his chest, ready to beat.
poses.guard = P { hip = { -0.02, 0.88 }, lean = 6, head = -4, front = { 0.584, 1.077 }, fa = 25, back = { 0.086, 1.075 }, ba = 60, f = F, b = B }
poses.guard_low = P { hip = { -0.03, 0.86 }, lean = 8, head = -5, front = { 0.571, 1.041 }, fa = 28, back = { 0.082, 1.051 }, ba = 64, f = F, b = B }

-- Step 1, the overhead beat: the front mallet raised over his head, brought down on the foe's shoulder.
poses.a_wind = P { hip = { -0.08, 0.87 }, lean = -4, head = -8, front = { 0.211, 1.757 }, fa = -50, back = { -0.188, 0.979 }, ba = -20, f = F, b = B }
poses.a_strike = P { hip = { 0.14, 0.82 }, lean = 22, head = -12, front = { 0.958, 1.275 }, fa = 140, back = { -0.071, 0.989 }, ba = -40, f = F, b = B, face = "head_shout" }
poses.a_hold = P { hip = { 0.12, 0.83 }, lean = 18, head = -10, front = { 0.907, 1.262 }, fa = 132, back = { -0.094, 0.983 }, ba = -35, f = F, b = B }

-- Step 2, the cross beat: the back mallet flung out behind, then swept round level through the foe.
poses.b_wind = P { hip = { -0.1, 0.85 }, lean = -6, head = -6, front = { 0.364, 1.042 }, fa = 40, back = { -0.8, 1.031 }, ba = -100, f = F, b = B }
poses.b_strike = P { hip = { 0.14, 0.81 }, lean = 24, head = -14, front = { 0.609, 0.786 }, fa = 10, back = { 0.567, 1.277 }, ba = 95, f = F, b = B, face = "head_shout" }
poses.b_hold = P { hip = { 0.12, 0.82 }, lean = 20, head = -12, front = { 0.58, 0.824 }, fa = 12, back = { 0.496, 1.307 }, ba = 100, f = F, b = B }

-- Step 3, the rising beat: down low with both mallets, then both swung up under the foe's chin.
poses.c_wind = P { hip = { -0.02, 0.72 }, lean = 30, head = -4, front = { 0.49, 0.621 }, fa = 160, back = { 0.17, 0.871 }, ba = 165, f = F, b = B }
poses.c_strike = P { hip = { 0.1, 0.92 }, lean = -10, head = -20, front = { 0.399, 1.848 }, fa = 20, back = { 0.013, 1.724 }, ba = 35, f = F, b = B, face = "head_shout" }
poses.c_hold = P { hip = { 0.08, 0.91 }, lean = -6, head = -16, front = { 0.44, 1.794 }, fa = 25, back = { 0.022, 1.711 }, ba = 38, f = F, b = B }

-- Step 4, the ground beat: both mallets high, a hop, and both slammed on the paving before him.
poses.d_wind = P { hip = { -0.06, 0.8 }, lean = -8, head = -10, front = { 0.162, 1.707 }, fa = -40, back = { -0.261, 1.625 }, ba = -30, f = F, b = B }
poses.d_hop = P { hip = { 0.1, 1.02 }, lean = 4, head = -6, front = { 0.368, 1.893 }, fa = -60, back = { -0.054, 1.91 }, ba = -50, f = { 0.4, 0.3 }, b = { -0.2, 0.36 } }
poses.d_slam = P { hip = { 0.22, 0.6 }, lean = 40, head = -14, front = { 1.123, 0.721 }, fa = 160, back = { 0.735, 0.947 }, ba = 165, f = { 0.5, 0.12 }, b = { -0.3, 0.12 }, face = "head_shout" }
poses.d_hold = P { hip = { 0.2, 0.62 }, lean = 36, head = -12, front = { 1.066, 0.756 }, fa = 156, back = { 0.657, 0.962 }, ba = 160, f = { 0.5, 0.12 }, b = { -0.3, 0.12 } }

-- U, first beat: the mallets clashed together over his head, a ring of sound bursting round him; then
-- down into a crouch and gone on a twinkle, to land where the mark was.
poses.clash_wind = P { hip = { 0, 0.84 }, lean = 8, head = -4, front = { 0.511, 0.932 }, fa = 60, back = { -0.064, 0.936 }, ba = 70, f = F, b = B }
poses.clash = P { hip = { 0, 0.94 }, lean = -4, head = -18, front = { 0.213, 1.861 }, fa = -30, back = { -0.271, 1.841 }, ba = 30, f = F, b = B, face = "head_shout" }
poses.clash_hold = P { hip = { 0, 0.93 }, lean = -2, head = -14, front = { 0.251, 1.832 }, fa = -26, back = { -0.241, 1.83 }, ba = 26, f = F, b = B }
poses.blink_crouch = P { hip = { 0.02, 0.66 }, lean = 24, head = -8, front = { 0.677, 0.794 }, fa = 60, back = { 0.072, 0.832 }, ba = -30, f = F, b = B }
poses.land = P { hip = { 0.06, 0.76 }, lean = 14, head = -6, front = { 0.745, 0.986 }, fa = 40, back = { 0.107, 0.904 }, ba = -10, f = { 0.36, 0.12 }, b = { -0.4, 0.12 } }

-- U, second beat: both mallets thrown back over his head and smashed down together before him.
poses.smash_wind = P { hip = { -0.12, 0.86 }, lean = -10, head = -10, front = { -0.072, 1.772 }, fa = -70, back = { -0.486, 1.687 }, ba = -60, f = { 0.42, 0.12 }, b = { -0.42, 0.12 } }
poses.smash = P { hip = { 0.2, 0.7 }, lean = 34, head = -14, front = { 1.088, 0.993 }, fa = 140, back = { 0.692, 1.173 }, ba = 145, f = { 0.5, 0.12 }, b = B, face = "head_shout" }
poses.smash_hold = P { hip = { 0.18, 0.72 }, lean = 30, head = -12, front = { 1.033, 1.013 }, fa = 136, back = { 0.615, 1.171 }, ba = 140, f = { 0.5, 0.12 }, b = B }

-- I, first beat: the front mallet raised high and brought down low before him, the wave rolling off it.
poses.wave_wind = P { hip = { -0.08, 0.84 }, lean = -6, head = -8, front = { 0.157, 1.742 }, fa = -40, back = { -0.581, 0.904 }, ba = -60, f = F, b = B }
poses.wave = P { hip = { 0.16, 0.66 }, lean = 34, head = -10, front = { 1.032, 0.78 }, fa = 150, back = { -0.096, 0.854 }, ba = -80, f = { 0.52, 0.12 }, b = { -0.4, 0.12 }, face = "head_shout" }
poses.wave_hold = P { hip = { 0.14, 0.68 }, lean = 30, head = -8, front = { 0.97, 0.808 }, fa = 146, back = { -0.127, 0.855 }, ba = -76, f = { 0.52, 0.12 }, b = { -0.4, 0.12 } }

-- I, second beat: both mallets thrust out, the ring closing on the foe; a quick roll on it while it
-- holds, and both mallets flung up as it tosses the foe.
poses.grab_wind = P { hip = { -0.06, 0.84 }, lean = -4, head = -6, front = { 0.292, 0.971 }, fa = -30, back = { -0.289, 0.926 }, ba = -40, f = F, b = B }
poses.grab_reach = P { hip = { 0.12, 0.84 }, lean = 16, head = -10, front = { 0.915, 1.286 }, fa = 80, back = { 0.483, 1.318 }, ba = 70, f = { 0.46, 0.12 }, b = { -0.38, 0.12 }, face = "head_shout" }
poses.roll_a = P { hip = { 0.08, 0.84 }, lean = 12, head = -8, front = { 0.696, 1.503 }, fa = 40, back = { 0.324, 1.175 }, ba = 110, f = { 0.46, 0.12 }, b = { -0.38, 0.12 } }
poses.roll_b = P { hip = { 0.08, 0.83 }, lean = 12, head = -8, front = { 0.792, 1.133 }, fa = 110, back = { 0.271, 1.567 }, ba = 40, f = { 0.46, 0.12 }, b = { -0.38, 0.12 } }
poses.toss = P { hip = { 0.06, 0.92 }, lean = -10, head = -20, front = { 0.271, 1.851 }, fa = 10, back = { -0.146, 1.763 }, ba = -10, f = { 0.46, 0.12 }, b = { -0.38, 0.12 }, face = "head_shout" }

-- Ultimate, the great drum: the mallets raised with a shout, flung far back, and the drum struck with
-- his whole weight, twice.
poses.call = P { hip = { 0, 0.92 }, lean = -8, head = -24, front = { 0.184, 1.852 }, fa = -10, back = { -0.394, 1.773 }, ba = 20, f = F, b = B, face = "head_shout" }
poses.drum_wind = P { hip = { -0.2, 0.84 }, lean = -14, head = -10, front = { -0.222, 1.751 }, fa = -80, back = { -0.702, 1.618 }, ba = -70, f = { 0.3, 0.12 }, b = { -0.5, 0.12 } }
poses.drum_hit = P { hip = { 0.16, 0.84 }, lean = 20, head = -12, front = { 0.977, 1.264 }, fa = 100, back = { 0.556, 1.344 }, ba = 95, f = { 0.48, 0.12 }, b = { -0.4, 0.12 }, face = "head_shout" }
poses.drum_hit_2 = P { hip = { 0.14, 0.86 }, lean = 14, head = -10, front = { 0.829, 1.46 }, fa = 70, back = { 0.479, 1.264 }, ba = 110, f = { 0.48, 0.12 }, b = { -0.4, 0.12 } }
poses.drum_hold = P { hip = { 0.1, 0.86 }, lean = 10, head = -8, front = { 0.825, 1.289 }, fa = 90, back = { 0.373, 1.299 }, ba = 90, f = { 0.48, 0.12 }, b = { -0.4, 0.12 } }

-- Escape: a crouch with the mallets hugged close, gone in the smoke.
poses.duck = P { hip = { -0.04, 0.52 }, lean = 30, head = -12, front = { 0.526, 0.567 }, fa = 60, back = { 0.09, 0.775 }, ba = 40, f = { 0.32, 0.12 }, b = { -0.34, 0.12 } }
-- Scroll: both mallets held up crossed before his face.
poses.seal = P { hip = { 0, 0.88 }, lean = 0, head = 0, front = { 0.512, 1.49 }, fa = -20, back = { 0.116, 1.457 }, ba = 20, f = { 0.3, 0.12 }, b = { -0.3, 0.12 } }
-- Summon: the back mallet thrust up high like a torch, the front one at his hip.
poses.raise = P { hip = { 0, 0.88 }, lean = -4, head = -22, front = { 0.518, 1.123 }, fa = 30, back = { -0.288, 1.781 }, ba = 0, f = F, b = B, face = "head_shout" }

-- Hurt: a light knock back, and a heavy one that folds him over.
poses.hurt = P { hip = { -0.14, 0.84 }, lean = -16, head = -20, front = { 0.306, 1.1 }, fa = 60, back = { -0.84, 0.91 }, ba = -60, f = F, b = B, face = "head_hurt" }
poses.hurt_after = P { hip = { -0.1, 0.83 }, lean = -6, head = -10, front = { 0.401, 1.038 }, fa = 40, back = { -0.611, 0.877 }, ba = -40, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy = P { hip = { -0.22, 0.78 }, lean = 40, head = 14, front = { 0.267, 0.555 }, fa = 150, back = { -0.156, 0.851 }, ba = 160, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_low = P { hip = { -0.24, 0.72 }, lean = 46, head = 16, front = { 0.225, 0.446 }, fa = 160, back = { -0.126, 0.782 }, ba = 165, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_after = P { hip = { -0.16, 0.76 }, lean = 28, head = 6, front = { 0.355, 0.636 }, fa = 120, back = { -0.121, 0.841 }, ba = 130, f = F, b = B, face = "head_hurt" }

-- Launched: flung back through the air, the mallets flying wide, the legs kicking.
poses.fly_1 = P { hip = { 0, 1 }, lean = -14, head = -22, front = { 0.071, 1.834 }, fa = 120, back = { -0.637, 1.554 }, ba = 60, f = { 0.55, 0.4 }, b = { 0.28, 0.2 }, face = "head_hurt", bones = { hip = -30 } }
poses.fly_2 = P { hip = { 0, 1 }, lean = -10, head = -20, front = { -0.257, 1.773 }, fa = 150, back = { -0.72, 1.292 }, ba = 90, f = { 0.7, 0.64 }, b = { 0.52, 0.42 }, face = "head_hurt", bones = { hip = -60 } }
poses.fly_3 = P { hip = { 0, 1 }, lean = -6, head = -16, front = { -0.491, 1.666 }, fa = 170, back = { -0.74, 1.112 }, ba = 120, f = { 0.78, 0.86 }, b = { 0.72, 0.62 }, face = "head_hurt", bones = { hip = -80 } }

-- Down: flat on his back, head to the rear, the mallets fallen from his hands.
poses.down = P { hip = { -0.05, 0.45 }, lean = 0, head = -6, front = { -0.28, 0.996 }, fa = 200, back = { -0.49, 0.59 }, ba = 170, f = { 0.74, 0.3 }, b = { 0.7, 0.18 }, face = "head_hurt", bones = { hip = -90, foot_f = -90, foot_b = -90, hat = 20 } }
poses.buckle = P { hip = { -0.18, 0.6 }, lean = -22, head = -24, front = { 0.177, 0.806 }, fa = 80, back = { -0.845, 0.591 }, ba = -60, f = F, b = B, face = "head_hurt" }
-- Getting up: pushed up on the back hand, over onto a knee, up into the stance.
poses.sit_push = P { hip = { -0.08, 0.42 }, lean = 20, head = -4, front = { 0.047, 0.909 }, fa = 60, back = { -0.957, 0.676 }, ba = -90, f = { 0.7, 0.22 }, b = { 0.55, 0.16 }, bones = { hip = -65, foot_f = -40, foot_b = -40 } }
poses.sit_up = P { hip = { -0.1, 0.34 }, lean = 40, head = 0, front = { 0.427, 0.563 }, fa = 60, back = { -0.726, 0.573 }, ba = -30, f = { 0.6, 0.12 }, b = { 0.28, 0.12 }, bones = { hip = -40 } }
poses.crouch_up = P { hip = { -0.04, 0.58 }, lean = 30, head = -10, front = { 0.645, 0.676 }, fa = 60, back = { 0.171, 0.819 }, ba = 50, f = F, b = { -0.3, 0.12 } }
poses.knocked_out = anim.pose(poses.down, { head = 14 })

-- The walk: a springy festival stride, 24 frames a cycle, each sole flat on the ground and still in the
-- world for ten frames while the other swings (the set plays it at Running / 5, so the feet match 5
-- units a second). The mallets keep the beat, the front one bobbing, the back one swinging.
local stride = 5 / 60 * 10  -- what the ground moves under a planted foot in ten frames
local function foot(phase) return shared.walk_foot(phase, { x = 0.035, stride = stride, ground = G, lift = 0.24 }) end
local walk = {}
for frame = 0, 24, 2 do
  local phase = frame / 24
  local swing = math.sin(2 * math.pi * phase)
  local bob = 0.02 * math.cos(4 * math.pi * phase + math.pi * 0.2)
  walk[frame] = P { hip = { 0.04, 0.80 + bob }, lean = 12, head = -6,
                    front = { 0.58, 1.00 + bob + 0.03 * swing }, fa = 30 - 12 * swing,
                    back = { 0.02 - 0.16 * swing, 0.98 + bob + 0.03 * swing }, ba = 50 + 25 * swing,
                    f = foot(phase), b = foot((phase + 0.5) % 1) }
end

local keys = shared.keys
-- The attack boxes of his chain, children of the body switched on in the snap frames of each step (world
-- units from his feet, facing right; the template mirrors them with the body):
--
--   child        size (w, h)   centre (x, y)   where the mallets are
--   Hitbox_a     0.90 x 0.80   (1.20, 0.95)    the front mallet's knob coming down before him
--   Hitbox_b     1.00 x 0.60   (1.10, 1.25)    the back mallet's knob sweeping level at the chest
--   Hitbox_c     0.90 x 1.20   (0.85, 1.50)    both knobs rising under the chin
--
-- Step 4 (`A4`) leaves a ring of sound where the knobs strike the paving, 1.25 ahead: its hitbox (child 0
-- of the ring) covers 1.5 x 0.9 there. The first U beat (`U1`) keeps a ring round him, 2.4 x 1.8 about
-- (0.2, 1.0), the second (`U4`) one before him, 1.8 x 1.6 about (1.1, 0.8). The I wave (`I1`) leaves
-- 0.6 ahead of his feet and rolls forward; the grab (`I2`) closes 1.25 ahead; the ultimate's blast
-- (`aoyi1`) leaves the great drum, 1.4 ahead, and rolls across the stage.
--
-- Sounds (the body's PlaySound list, by index): 0 light swing, 1 heavy swing, 2 a drumbeat, 3 a roll,
-- 4 the great drum, 5 the gong.
-- Stun (the float "Jiang", seconds): above 0.5 plays the heavy hurt, below it the light one.

-- The states he can act from: skills and the ultimate start from them by trigger.
local free = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c", "Attack_d" }
-- The states a hit interrupts.
local interruptible = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c", "Attack_d", "Ca_u1", "Ca_u1a", "Ca_u2",
                        "Ca_u2a", "Attack_e", "Attack_f", "Attack_f1", "Mijuan", "Tongling", "Getup" }

local lunge = shared.lunge

local set = {
  figure = "cavin",
  start = "Idle",
  parameters = shared.parameters {
    Uji1 = "trigger",     -- U skill, second beat
    Iji1 = "trigger",     -- I skill, second beat
  },
  -- The stance, the walk, escaping, the scroll, the summon (his call a drumbeat) and the reactions, then his own.
  states = shared.states({ idle = 48, walk = walk, walk_frames = 24, cry = 2 }, {
    Attack_a = { tag = "a", frames = 30,
      poses = keys { 0, "guard", 5, "a_wind", 8, "a_strike", 10, "a_strike", 24, "a_hold", 30, "guard" },
      tracks = { anim.on("Hitbox_a", "BoxCollider", 7, 11), anim.show("Arc_a", 7, 12) },
      events = { [4] = { "PlaySound.Sound", 0 }, [5] = lunge(2.5, 0.08), [24] = { "GoToNextAttackAction", 0 } } },
    Attack_b = { tag = "a", frames = 32,
      poses = keys { 0, "guard", 7, "b_wind", 10, "b_strike", 12, "b_strike", 26, "b_hold", 32, "guard" },
      tracks = { anim.on("Hitbox_b", "BoxCollider", 9, 13), anim.show("Arc_b", 9, 14) },
      events = { [6] = { "PlaySound.Sound", 0 }, [7] = lunge(3, 0.1), [26] = { "GoToNextAttackAction", 0 } } },
    Attack_c = { tag = "a", frames = 34,
      poses = keys { 0, "guard", 8, "c_wind", 11, "c_strike", 13, "c_strike", 28, "c_hold", 34, "guard" },
      tracks = { anim.on("Hitbox_c", "BoxCollider", 10, 14), anim.show("Arc_c", 10, 15) },
      events = { [7] = { "PlaySound.Sound", 1 }, [8] = lunge(2.5, 0.1), [28] = { "GoToNextAttackAction", 0 } } },
    -- The ground beat: the ring of sound where the knobs strike, and a beat of energy with it.
    Attack_d = { tag = "a", frames = 44,
      poses = keys { 0, "guard", 7, "d_wind", 12, "d_hop", 16, "d_slam", 19, "d_slam", 34, "d_hold", 44, "guard" },
      events = { [6] = { "PlaySound.Sound", 1 }, [10] = lunge(3, 0.1), [16] = { { "A4" }, { "Addneng" }, { "PlaySound.Sound", 2 } } } },

    -- U, first beat: the clash and its ring (kept round him while the beat plays), then the blink.
    Ca_u1 = { tag = "t", frames = 26,
      poses = keys { 0, "guard", 6, "clash_wind", 10, "clash", 13, "clash", 20, "clash_hold", 26, "blink_crouch" },
      events = { [0] = "Turn", [5] = "NotTurn", [9] = { "PlaySound.Sound", 2 }, [10] = "U1" } },
    Ca_u1a = { tag = "t", frames = 22, poses = keys { 0, "blink_crouch", 4, "blink_crouch", 10, "land", 22, "guard" },
      events = { [1] = "U2", [6] = "U3" } },
    -- U, second beat: the smash and its ring before him, then the blink again, further.
    Ca_u2 = { tag = "t", frames = 30,
      poses = keys { 0, "guard", 8, "smash_wind", 12, "smash", 15, "smash", 24, "smash_hold", 30, "blink_crouch" },
      tracks = { anim.show("Arc_d", 11, 16) },
      events = { [0] = "Turn", [6] = "NotTurn", [8] = { "PlaySound.Sound", 1 }, [12] = { { "U4" }, { "PlaySound.Sound", 2 } } } },
    Ca_u2a = { tag = "t", frames = 22, poses = keys { 0, "blink_crouch", 4, "blink_crouch", 10, "land", 22, "guard" },
      events = { [1] = "U5", [6] = "U3" } },

    -- I, first beat: the low beat that sends the wave rolling.
    Attack_e = { tag = "t", frames = 38,
      poses = keys { 0, "guard", 7, "wave_wind", 11, "wave", 14, "wave", 28, "wave_hold", 38, "guard" },
      events = { [0] = "Turn", [5] = "NotTurn", [10] = { "PlaySound.Sound", 2 }, [11] = "I1" } },
    -- I, second beat: the ring thrown round the foe ahead, then the roll while it holds and the toss.
    Attack_f = { tag = "t", frames = 18, poses = keys { 0, "guard", 6, "grab_wind", 10, "grab_reach", 18, "grab_reach" },
      events = { [0] = "Turn", [5] = "NotTurn", [9] = { "PlaySound.Sound", 1 }, [10] = "I2" } },
    Attack_f1 = { tag = "t", frames = 56,
      poses = keys { 0, "grab_reach", 5, "roll_a", 10, "roll_b", 15, "roll_a", 20, "roll_b", 25, "roll_a", 30, "roll_b",
                     35, "roll_a", 40, "toss", 46, "toss", 56, "guard" },
      events = { [2] = { "PlaySound.Sound", 3 }, [40] = { "PlaySound.Sound", 2 } } },

    -- The ultimate is tagged "batia": a round he ends with it shows his cut-in. The great drum rises before
    -- him with his shout; he strikes it twice and the blast rolls out of it.
    Attack_g = { tag = "batia", frames = 100,
      poses = keys { 0, "guard", 8, "call", 22, "call", 32, "drum_wind", 38, "drum_wind", 42, "drum_hit", 46, "drum_hit",
                     54, "drum_wind", 58, "drum_hit_2", 62, "drum_hit_2", 76, "drum_hold", 90, "guard_low", 100, "guard" },
      tracks = { anim.show("GreatDrum", 10, 86),
                 anim.grow("GreatDrum", { [10] = { 0.1, 0.1, 1 }, [18] = { 0.46, 0.46, 1 }, [22] = { 0.42, 0.42, 1 },
                                          [42] = { 0.42, 0.42, 1 }, [44] = { 0.46, 0.39, 1 }, [48] = { 0.42, 0.42, 1 },
                                          [58] = { 0.42, 0.42, 1 }, [60] = { 0.46, 0.39, 1 }, [64] = { 0.42, 0.42, 1 },
                                          [80] = { 0.42, 0.42, 1 }, [86] = { 0.05, 0.05, 1 } }),
                 anim.set("残影.openGhoseEffect", anim.window(30, 64)) },
      events = { [0] = { { "Unscale" }, { "ReadyToDash1", 0 }, { "ReadyToDash2", 0.02 } }, [6] = { "PlaySound.Sound", 5 },
                 [30] = { "PlaySound.Sound", 1 }, [42] = { { "aoyi1" }, { "PlaySound.Sound", 4 } },
                 [58] = { "PlaySound.Sound", 4 } } },
  }),
  transitions = {},
}

-- His skills' beats: each first beat runs on into its blink, the grab into its roll; the second beats start
-- by their own triggers from where the first ones do.
for _, t in ipairs({
  anim.after("Ca_u1", "Ca_u1a", 1),
  anim.after("Ca_u1a", "Idle", 1),
  anim.after("Ca_u2", "Ca_u2a", 1),
  anim.after("Ca_u2a", "Idle", 1),
  anim.after("Attack_f", "Attack_f1", 1),
  anim.after("Attack_f1", "Idle", 1),
}) do table.insert(set.transitions, t) end
local function eased() return { blend = 3 } end
for _, state in ipairs(free) do
  table.insert(set.transitions, anim.go(state, "Ca_u2", "Uji1", eased()))
  table.insert(set.transitions, anim.go(state, "Attack_f", "Iji1", eased()))
end
shared.transitions(set, { free = free, interruptible = interruptible, eased = eased, skill_u = "Ca_u1",
                       skill_i = "Attack_e", ultimate = "Attack_g",
                       chain = { "Attack_a", "Attack_b", "Attack_c", "Attack_d" }, blend = 3 })

-- Dust kicks up at his feet as the ground beat lands, as he lands from a blink and where he hits the ground.
for state, window in pairs({ Attack_d = { 16, 24 }, Ca_u1a = { 6, 14 }, Ca_u2a = { 6, 14 }, Dao = { 0, 9 } }) do
  local st = set.states[state]
  st.tracks = st.tracks or {}
  table.insert(st.tracks, anim.show("Dust", window[1], window[2]))
end

-- A picture's own clip: it grows through `scales` (a size, or { x, y }) and fades through `alphas` by
-- frame, `frames` long, looping when `looped`.
local function pulse(state, frames, scales, alphas, looped)
  local grow, fade = {}, {}
  for frame, v in pairs(scales) do
    grow[frame] = type(v) == "number" and { v, v, 1 } or { v[1], v[2], 1 }
  end
  for frame, a in pairs(alphas) do fade[frame] = { 255, 255, 255, a } end
  local clip = { frames = frames, tracks = {
    { path = "", field = "scale", keys = grow },
    { path = "", class = "SpriteRenderer", field = "color", keys = fade },
  } }
  return { start = state, states = { [state] = looped and anim.loop(clip) or clip } }
end
-- A ring of sound: it swells out from its middle and fades.
local ring_set = pulse("Swell", 24, { [0] = 0.35, [6] = 0.9, [24] = 1.25 }, { [0] = 255, [10] = 230, [24] = 0 })
-- The grab's ring: it closes in on the caught foe and throbs while it holds.
local closing_set = pulse("Close", 60,
  { [0] = 1.4, [8] = 0.55, [14] = 0.6, [20] = 0.52, [26] = 0.6, [32] = 0.52, [38] = 0.6, [46] = 0.52, [54] = 1.3 },
  { [0] = 120, [8] = 255, [46] = 255, [60] = 0 })
-- Where the wave catches: the column bursts up and fades.
local burst_set = pulse("Burst", 30, { [0] = { 0.6, 0.2 }, [6] = { 1.05, 1.1 }, [30] = { 1.1, 1.25 } },
                        { [0] = 255, [14] = 255, [30] = 0 })
-- The glow at his feet while his energy is full: it breathes.
local glow_set = pulse("Breathe", 40, { [0] = 0.55, [20] = { 0.62, 0.6 }, [40] = 0.55 }, { [0] = 200, [20] = 255, [40] = 200 },
                       true)

-- ---------------------------------------------------------------------------------------------- templates
-- Of 34000 health his chain takes about 2300, the U's two beats about 2400, the I's wave and grab about
-- 3000, the great drum 8000.

local pics = "fighters/cavin/"

local lane = shared.lane
local function hitbox(name, box, record) return shared.hitbox(name, box, record, "cavin_spark") end
local picture = shared.pictures(pics)
-- A picture with its own clip (set), shown at `at`.
local function animated(name, file, at, set_name, order)
  return { name = name, position = { at[1], at[2], 0 }, components = {
    { class = "SpriteRenderer", picture = pics .. file, order = order or 5 },
    { class = "Animator", set = set_name },
  } }
end
-- A mallet's swing: the arc picture at `at`, turned `turn` degrees, hidden until the clip shows it.
local function arc(name, at, size, turn)
  local out = picture(name, "arc_mallet", at, size, 6, { active = false })
  out.rotation = { 0, 0, turn or 0 }
  return out
end

-- A ring of a U beat: `box` { w, h, x, y } under his body, two rings of sound swelling at `ring` and
-- `ring2`, and the hit's `record`; it lives its beat at most.
local function ring_hit(name, box, ring, ring2, record)
  local hit = { class = "OnceSkill", u = true, sound = "cavin/drum" }
  for k, v in pairs(record) do hit[k] = v end
  return { name = name, components = {
    { class = "BoxCollider", trigger = true, offset = { box[3], box[4] }, size = { box[1], box[2] } },
    hit,
    { class = "Delete", time = 0.6 },
  }, children = {
    lane(box[3], box[1]),
    animated("Ring", "sound_ring", ring, "cavin_ring", 6),
    animated("Ring2", "sound_ring", ring2, "cavin_ring", 6),
  } }
end
-- The I wave: it rolls `o.speed` for `o.tim`, `o.width` across, its picture at `o.size`; `o.burst` follows.
local function wave(name, o)
  return { name = name, components = {
    { class = "Rigidbody" },
    { class = "BoxCollider", trigger = true, offset = { 0.6, 1.0 }, size = { o.width, 1.8 + (o.width - 0.6) } },
    { class = "Ca_i1", i = true, tim = o.tim, i1 = o.burst, i1w = "Fallback" },
    { class = "Move", tim = o.tim, speed = o.speed },
  }, children = {
    lane(0.6, o.width),
    picture("Wave", "sound_wave", { 0.6, 1.0 }, o.size, 6),
    { name = "Fallback", position = { 0.9, 0, 0 } },
  } }
end
-- The burst where the wave catches: a column `box` { w, h, middle } at a foe's feet, its picture at
-- `height`, and the hit's `record`.
local function burst(name, box, height, record)
  local hit = { class = "OnceSkill", i = true, tx = "cavin_spark", sound = "cavin/drum" }
  for k, v in pairs(record) do hit[k] = v end
  return { name = name, components = {
    { class = "BoxCollider", trigger = true, offset = { 0, box[3] }, size = { box[1], box[2] } },
    hit,
    { class = "Delete", time = 0.5 },
  }, children = { lane(0, box[1]), animated("Burst", "sound_burst", { 0, height }, "cavin_burst", 6) } }
end

local templates = {
  -- The sparks where his blows land: a drumbeat burst at the chest, and lower for the ground beat.
  cavin_spark = fx.spark("cavin_spark", { picture = pics .. "spark_hit", height = 1.15, ahead = 0.15, size = 0.5 }),
  cavin_spark_low = fx.spark("cavin_spark_low", { picture = pics .. "spark_hit", height = 0.6, ahead = 0.2, size = 0.55 }),

  -- Step 4: the ring of sound where the knobs strike the paving; its hitbox is child 0 and throws the foe up.
  cavin_a4 = { name = "cavin_a4", components = { { class = "Delete", time = 0.4 } }, children = {
    { name = "Hit", components = {
      { class = "BoxCollider", trigger = true, offset = { 1.25, 0.45 }, size = { 1.5, 0.9 } },
      { class = "OnceSkill", damage = 900, jiang = 0.7, dashpower = 2, dashtime = 0.1, jianzhen = 0.08, high = 0.9,
        cshak = 0.5, tx = "cavin_spark_low", sound = "cavin/drum" },
    }, children = { lane(1.25, 1.5) } },
    animated("Ring", "sound_ring", { 1.25, 0.12 }, "cavin_ring", 4),
  } },

  -- U, first beat: the ring that bursts round him from the clashed mallets; it follows him while the beat
  -- plays and throws back whoever stands in it.
  cavin_u1 = ring_hit("cavin_u1", { 2.4, 1.8, 0.2, 1.0 }, { 0.1, 1.05 }, { 0.1, 0.3 },
    { damage = 900, jiang = 0.5, dashpower = 3.5, dashtime = 0.12, jianzhen = 0.06, high2 = 0.3, cshak = 0.4,
      tx = "cavin_spark" }),
  -- U, second beat: the smash before him, a bigger ring that throws the foe high.
  cavin_u2 = ring_hit("cavin_u2", { 1.8, 1.6, 1.1, 0.8 }, { 1.2, 0.15 }, { 1.2, 0.9 },
    { damage = 1500, jiang = 0.8, dashpower = 3, dashtime = 0.15, jianzhen = 0.1, high = 1.0, cshak = 0.6,
      tx = "cavin_spark_low" }),

  -- I, first beat: the wave rolls forward along his lane; the first foe standing in it gets the burst at
  -- his feet, and if it meets no one the burst comes where the wave has rolled to. The enhanced wave is
  -- faster and goes further, and its burst throws higher.
  cavin_i1 = wave("cavin_i1", { tim = 0.6, speed = 7.5, width = 0.6, size = 0.8, burst = "cavin_i_burst" }),
  cavin_i_burst = burst("cavin_i_burst", { 1.1, 2.2, 1.0 }, 1.2, { damage = 1800, jiang = 0.7, jianzhen = 0.08, high = 0.8, cshak = 0.5 }),
  cavin_i3 = wave("cavin_i3", { tim = 0.7, speed = 9, width = 0.8, size = 1.0, burst = "cavin_i_burst_enhanced" }),
  cavin_i_burst_enhanced = burst("cavin_i_burst_enhanced", { 1.4, 2.4, 1.1 }, 1.3,
                                 { damage = 2600, jiang = 0.8, jianzhen = 0.1, high = 1.2, cshak = 0.6 }),

  -- I, second beat: the ring that closes round the foe 1.25 ahead, holds him while the roll plays, and
  -- tosses him up.
  cavin_i2 = { name = "cavin_i2", components = { { class = "Delete", time = 1.2 } }, children = {
    { name = "Grip", position = { 1.25, 0, 0 }, components = {
      { class = "BoxCollider", trigger = true, offset = { 0, 0.9 }, size = { 1.3, 1.8 } },
      { class = "Ca_i2", i = true, tim = 0.85, h = 1.4, damage = 1200, jiang = 0.5, jianzhen = 0.06, zhua1 = 0.1,
        cshak = 0.35, tx = "cavin_spark", sound = "battle/hit_medium" },
    }, children = {
      lane(0, 1.3),
      animated("Ring", "sound_ring", { 0, 1.1 }, "cavin_closing", 7),
      animated("RingLow", "sound_ring", { 0, 0.45 }, "cavin_closing", 7),
    } },
  } },

  -- The ultimate: the blast out of the great drum rolls across the stage and throws every foe it meets
  -- high.
  cavin_ay = { name = "cavin_ay", components = {
    { class = "Rigidbody" },
    { class = "BoxCollider", trigger = true, offset = { 1.6, 1.0 }, size = { 1.8, 2.4 } },
    { class = "OnceSkill", kind = 2, damage = 8000, jiang = 1.2, dashpower = 5, dashtime = 0.25, jianzhen = 0.12,
      high = 1.6, cshak = 0.9, cshakt = 0.35, tx = "cavin_spark", sound = "cavin/boom" },
    { class = "Move", tim = 1.1, speed = 8 },
    { class = "Delete", time = 1.2 },
  }, children = {
    lane(1.6, 1.8),
    picture("Blast", "drum_blast", { 2.0, 1.0 }, 0.32, 6),
  } },

  -- The fighter: his record, his set and figure, his cut-in, his afterimages while he beats the great drum
  -- (lantern gold, fading fast) and his clips' sounds by index; then his own children of the body.
  Cavin = shared.body { name = "Cavin", set = "cavin", pics = pics, cutin = { "鼓震八方", "大鼓" },
    ghost = { 255, 200, 90, 170 },
    sounds = { "battle/swing_light", "battle/swing_heavy", "cavin/drum", "cavin/roll", "cavin/boom", "battle/gong" },
    record = { class = "Cavin", Speed = 5, ucd = 9, icd = 11, ocd = 0, u1cd = 3.5, i1cd = 4.5, maxneng = 15,
      ncolor = { 240, 180, 60, 255 },
      a4 = "cavin_a4", u1 = "cavin_u1", u2 = "cavin_u2", i1 = "cavin_i1", i2 = "cavin_i2", i3 = "cavin_i3",
      aya = "Cavin/EnergyGlow", ay1 = "cavin_ay", u1w = "Cavin/U1Where", u2w = "Cavin/U2Where",
      aiu = true, aii = true, aio = true, aix = 1.5, aiy = 0.4, aiudis = 1.5, aiudis2 = 0.5, aiidis = 4.0,
      aiidis2 = 0.4, aiodis = 6.0, aiodis2 = 0.6, aydamage = 9000 },
    children = {
      hitbox("Hitbox_a", { 0.90, 0.80, 1.20, 0.95 },
             { damage = 350, jiang = 0.35, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.04, cshak = 0.2,
               sound = "battle/hit_light" }),
      hitbox("Hitbox_b", { 1.00, 0.60, 1.10, 1.25 },
             { damage = 450, jiang = 0.4, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.05, cshak = 0.25,
               sound = "battle/hit_medium" }),
      hitbox("Hitbox_c", { 0.90, 1.20, 0.85, 1.50 },
             { damage = 600, jiang = 0.5, dashpower = 1.5, dashtime = 0.1, jianzhen = 0.06, high2 = 0.3, cshak = 0.35,
               sound = "battle/hit_medium" }),
      -- Last, after the attack boxes: child 0 must stay the body's own attack object.
      shared.dust(pics .. "dust", { -0.1, 0.05 }, 1.1),
      -- The mallets' swings, where the boxes are.
      arc("Arc_a", { 1.0, 1.15 }, 0.36, -60),
      arc("Arc_b", { 0.75, 1.3 }, 0.36, -100),
      arc("Arc_c", { 0.65, 1.45 }, 0.4, 20),
      arc("Arc_d", { 0.95, 1.1 }, 0.45, -70),
      -- His energy full: the glow at his feet.
      animated("EnergyGlow", "energy_glow", { 0, 0.1 }, "cavin_glow", 2),
      -- The great drum of the ultimate, hung before him and behind him, its face where his mallets land.
      picture("GreatDrum", "great_drum", { 1.05, 0.98 }, 0.42, -1, { active = false }),
      -- How far the blinks go.
      { name = "U1Where", position = { 2.0, 0, 0 } },
      { name = "U2Where", position = { 2.8, 0, 0 } },
    } },
}

-- The wave can be copied: it is a thrown technique, and it also stands in "Skill/" under its own name.
for _, name in ipairs({ "cavin_i1", "cavin_i3" }) do
  local wave = templates[name]
  wave.tag = "tuoshou"
  table.insert(wave.components, 1, { class = "脱手", pic = pics .. "icon_i", l = { "." } })
  templates["Skill/" .. name] = wave
end

-- ------------------------------------------------------------------------------------------------ moves
-- His move list, played by key presses against a standing foe (`workbench moves`). The chain's J presses
-- come inside each step's window: Attack_a, Attack_b and Attack_c 0.5-0.8 of 30, 32 and 34 frames.
local press, hold = mv.press, mv.hold
local beat = { press("J", 0) }
local chain2 = mv.keys(beat, { press("J", 18, "Attack_a") })
local chain3 = mv.keys(chain2, { press("J", 20, "Attack_b") })
local chain4 = mv.keys(chain3, { press("J", 21, "Attack_c") })

local common = mv.common()
local move_list = mv.keys(common.walks, {
  { name = "overhead beat", keys = beat, expect = { hits = 1, max_hits = 1, first_hit = 12, reaches = { "Attack_a" } } },
  { name = "two-step chain", keys = chain2, expect = { hits = 2, reaches = { "Attack_b" } } },
  { name = "three-step chain ends on the rising beat", keys = chain3, expect = { hits = 3, reaches = { "Attack_c" } } },
  { name = "four-step chain ends on the ground beat", keys = chain4,
    expect = { hits = 4, damage = 1900, reaches = { "Attack_d" }, foe_launched = true } },
  { name = "early press does not chain", keys = { press("J", 0), press("J", 12, "Attack_a") },
    expect = { hits = 1, max_hits = 1 } },
  { name = "late press ends the chain", keys = { press("J", 0), press("J", 26, "Attack_a") },
    expect = { hits = 1, max_hits = 1 } },
  { name = "clash: the ring round him, then the blink", keys = { press("U", 0) },
    expect = { hits = 1, max_hits = 1, reaches = { "Ca_u1", "Ca_u1a", "Idle" } } },
  { name = "clash and blink ahead", keys = { press("U", 0), hold("forward", 8, 30, "Ca_u1") }, setup = { distance = 4 },
    expect = { max_hits = 0, reaches = { "Ca_u1a" }, travel = 1.8 } },
  { name = "clash and blink away behind", keys = { press("U", 0), hold("back", 8, 30, "Ca_u1") },
    expect = { hits = 1, reaches = { "Ca_u1a" }, travel = -1.5 } },
  { name = "the second beat: the smash, then the longer blink", keys = { press("U", 0), press("U", 4, "Idle") },
    frames = 110, expect = { hits = 2, reaches = { "Ca_u1", "Ca_u2", "Ca_u2a" }, foe_launched = true } },
  { name = "chain into the clash", keys = mv.keys(chain2, { press("U", 20, "Attack_b") }),
    expect = { hits = 3, reaches = { "Attack_b", "Ca_u1" } } },
  { name = "wave catches the foe", keys = { press("I", 0) }, setup = { distance = 3.5 },
    expect = { hits = 1, max_hits = 1, damage = 1400, reaches = { "Attack_e" }, foe_launched = true } },
  { name = "wave rolls past a foe out of its lane", keys = { press("I", 0) }, setup = { distance = 3.5, depth = 0.9 },
    frames = 80, expect = { max_hits = 0, reaches = { "Attack_e" } } },
  { name = "the second beat: the grab, the roll and the toss",
    keys = { press("I", 0), press("I", 4, "Idle") }, setup = { distance = 1.3 }, frames = 150,
    expect = { hits = 2, reaches = { "Attack_e", "Attack_f", "Attack_f1" }, foe_launched = true } },
  { name = "great drum", keys = { press("O", 0) }, setup = { points = 3, energy = 15, distance = 4 },
    expect = { hits = 1, damage = 7000, reaches = { "Attack_g" }, foe_launched = true } },
  { name = "great drum refused below full energy", keys = { press("O", 0) }, setup = { points = 3, energy = 14 },
    frames = 60, expect = { max_hits = 0 } },
  { name = "great drum refused without the points", keys = { press("O", 0) }, setup = { points = 2, energy = 15 },
    frames = 60, expect = { max_hits = 0 } },
  { name = "juggle: the ground beat, then the clash in the air", keys = mv.keys(chain4, { press("U", 18, "Attack_d") }),
    expect = { hits = 5, air_hits = 1, reaches = { "Attack_d", "Ca_u1" } } },
  { name = "juggle a thrown foe", keys = beat, setup = { distance = 1.5, foe_launch = 0.6 },
    expect = { hits = 1, air_hits = 1 } },
}, common.reactions)

-- The shared skeleton with his props: a mallet in each fist, the sash's ends and the drum on his back
-- trailing behind his moves. His fists keep the angle a pose gives them, so the mallets turn with them.
local bones, limbs = shared.skeleton { prop = "mallet_front", extra = {
  { name = "mallet_b", piece = "mallet_back", parent = "hand_b" },
  { name = "sash", piece = "sash_tail", parent = "hip", spring = { stiffness = 120, damping = 9, limit = 50 } },
  { name = "drum", piece = "drum", parent = "torso", spring = { stiffness = 200, damping = 14, limit = 10 } },
} }
limbs.arm_f.flat = true
limbs.arm_b.flat = true

return {
  moves = { Cavin = move_list },
  templates = templates,
  -- 203 drawing units from sole to crown: a little over 2 world units.
  figures = { cavin = shared.figure("cavin", bones, limbs, poses) },
  animation_sets = { cavin = set, cavin_ring = ring_set, cavin_closing = closing_set, cavin_burst = burst_set,
                     cavin_glow = glow_set },
}
