-- Zandor the old tea merchant: his rig over the baked pieces (rig.md), his poses and his animation set.
-- Figure space is world units, y up, his feet at (0, 0), facing right. At rest (as drawn) his hip joint
-- is at (0, 0.99), his ankles at y 0.12 (the soles on the ground) and his front grip at (0.62, 1.06), the
-- gourd standing upright in it with its mouth 0.38 above the grip.
local anim = import("animation")
local fx = import("fx")
local shared = import("fighter")
local mv = import("moves")

local G = 0.12  -- ankle height with the sole flat on the ground

-- Poses from a short description (content/lib/fighter.lua): `prop` is the gourd's angle, 0 mouth up, 90
-- level with the mouth forward; his back hand is a point (it rarely touches the gourd).
local P = shared.poser(0)

local F, B = { 0.36, G }, { -0.36, G }  -- the stance's planted feet: a round man's comfortable spread

local poses = {}

-- Stance: sunk on his heels, belly out, the gourd held before the belly by its cord and the back hand
-- tucked behind him: a shopkeeper at his counter, smiling.
poses.guard = P { hip = { -0.04, 0.90 }, lean = -4, head = -4, front = { 0.44, 1.02 }, prop = 8, back = { -0.34, 1.00 }, f = F, b = B }
poses.guard_low = P { hip = { -0.05, 0.88 }, lean = -3, head = -2, front = { 0.43, 0.99 }, prop = 12, back = { -0.35, 0.98 }, f = F, b = B }

-- Step 1, the jab: the gourd drawn to the hip, then butted out mouth first at the chest.
poses.jab_wind = P { hip = { -0.14, 0.90 }, lean = -10, head = -2, front = { 0.14, 0.98 }, prop = 60, back = { -0.40, 1.08 }, f = F, b = B }
poses.jab = P { hip = { 0.16, 0.86 }, lean = 20, head = -12, front = { 0.90, 1.10 }, prop = 92, back = { -0.30, 1.16 }, f = F, b = B, face = "head_shout" }
poses.jab_hold = P { hip = { 0.10, 0.87 }, lean = 14, head = -8, front = { 0.82, 1.10 }, prop = 94, back = { -0.30, 1.14 }, f = F, b = B }

-- Step 2, the swing: the great bulb dropped low behind, then swung up and over in a round arc.
poses.swing_wind = P { hip = { -0.14, 0.84 }, lean = 14, head = -2, front = { 0.00, 0.78 }, prop = 200, back = { -0.20, 1.24 }, f = F, b = B }
poses.swing = P { hip = { 0.12, 0.90 }, lean = -4, head = -16, front = { 0.70, 1.40 }, prop = 40, back = { -0.36, 1.10 }, f = F, b = B, face = "head_shout" }
poses.swing_hold = P { hip = { 0.10, 0.89 }, lean = -2, head = -12, front = { 0.68, 1.32 }, prop = 60, back = { -0.34, 1.08 }, f = F, b = B }

-- Step 3, the swallow: the stopper out, the gourd's mouth thrust at the foe, leaning back against the pull.
poses.uncork = P { hip = { -0.08, 0.90 }, lean = -8, head = -6, front = { 0.36, 1.24 }, prop = 40, back = { 0.02, 1.42 }, f = F, b = B }
poses.suck = P { hip = { 0.02, 0.86 }, lean = -14, head = -6, front = { 0.60, 1.20 }, prop = 88, back = { -0.40, 1.00 }, f = { 0.46, G }, b = B, face = "head_shout" }
poses.suck_hold = P { hip = { 0.00, 0.87 }, lean = -12, head = -4, front = { 0.58, 1.18 }, prop = 90, back = { -0.40, 1.02 }, f = { 0.46, G }, b = B }

-- Step 4, the shake: the full gourd held up by his ear and shaken, whoever is in it rattling round.
poses.shake_1 = P { hip = { -0.02, 0.90 }, lean = -6, head = -12, front = { 0.34, 1.60 }, prop = -16, back = { -0.36, 1.00 }, f = F, b = B }
poses.shake_2 = P { hip = { 0.00, 0.88 }, lean = -2, head = -4, front = { 0.42, 1.52 }, prop = 18, back = { -0.34, 1.02 }, f = F, b = B }

-- Step 5, the thump: raised over his head, then thumped bottom first on the paving before him.
poses.thump_wind = P { hip = { -0.06, 0.94 }, lean = -10, head = -18, front = { 0.22, 1.86 }, prop = -30, back = { -0.12, 1.72 }, f = F, b = B }
poses.thump = P { hip = { 0.10, 0.64 }, lean = 30, head = -16, front = { 0.72, 0.68 }, prop = 4, back = { 0.46, 0.86 }, f = F, b = B, face = "head_shout" }
poses.thump_hold = P { hip = { 0.08, 0.66 }, lean = 28, head = -12, front = { 0.70, 0.70 }, prop = 2, back = { 0.44, 0.88 }, f = F, b = B }

-- Step 6, the spit: the gourd tipped up and forward, and out pops what it swallowed, into a swat.
poses.spit_wind = P { hip = { -0.06, 0.88 }, lean = -10, head = -8, front = { 0.44, 1.30 }, prop = 40, back = { -0.38, 1.02 }, f = F, b = B }
poses.spit = P { hip = { 0.06, 0.88 }, lean = 4, head = -14, front = { 0.78, 1.36 }, prop = 66, back = { -0.34, 1.06 }, f = F, b = B, face = "head_shout" }
poses.swat = P { hip = { 0.14, 0.84 }, lean = 18, head = -10, front = { 0.80, 0.96 }, prop = 130, back = { -0.30, 1.12 }, f = F, b = B, face = "head_shout" }

-- Step 7, the belly: a hop forward, arms thrown wide, and the great round belly bounced into the falling foe.
poses.bump_wind = P { hip = { -0.14, 0.88 }, lean = -16, head = 0, front = { 0.16, 1.10 }, prop = -10, back = { -0.44, 1.10 }, f = F, b = B }
poses.bump = P { hip = { 0.24, 0.90 }, lean = -18, head = -10, front = { 0.30, 0.98 }, prop = 150, back = { -0.52, 1.18 }, f = { 0.52, G }, b = { -0.20, G }, face = "head_shout" }
poses.bump_hold = P { hip = { 0.22, 0.89 }, lean = -14, head = -6, front = { 0.32, 1.00 }, prop = 140, back = { -0.50, 1.16 }, f = { 0.52, G }, b = { -0.20, G } }

-- Step 8, the finisher: the gourd brought down overhand on the foe's head with both hands.
poses.crown_wind = P { hip = { 0.04, 0.94 }, lean = -10, head = -20, front = { 0.18, 1.86 }, prop = -60, back = { -0.06, 1.74 }, f = { 0.48, G }, b = { -0.24, G } }
poses.crown = P { hip = { 0.24, 0.70 }, lean = 30, head = -16, front = { 0.86, 0.96 }, prop = 150, back = { 0.62, 1.02 }, f = { 0.48, G }, b = { -0.24, G }, face = "head_shout" }
poses.crown_hold = P { hip = { 0.22, 0.72 }, lean = 28, head = -12, front = { 0.82, 0.96 }, prop = 146, back = { 0.60, 1.04 }, f = { 0.48, G }, b = { -0.24, G } }

-- U skill, the scald: the gourd swung back by the cord and flung round, a spout of hot tea flying out of it.
poses.fling_wind = P { hip = { -0.12, 0.88 }, lean = -4, head = -4, front = { -0.04, 1.06 }, prop = 250, back = { 0.04, 1.24 }, f = F, b = B }
poses.fling = P { hip = { 0.18, 0.86 }, lean = 22, head = -14, front = { 0.90, 1.26 }, prop = 70, back = { -0.34, 1.14 }, f = F, b = B, face = "head_shout" }
poses.fling_hold = P { hip = { 0.12, 0.87 }, lean = 12, head = -8, front = { 0.78, 1.22 }, prop = 76, back = { -0.34, 1.10 }, f = F, b = B }
-- ... and, held, a second step in after it to swallow the scalded foe.
poses.lunge = P { hip = { 0.20, 0.82 }, lean = -10, head = -6, front = { 0.78, 1.14 }, prop = 90, back = { -0.24, 1.00 }, f = { 0.58, G }, b = { -0.16, G }, face = "head_shout" }

-- U with someone inside, the boil: the gourd lifted and shaken till it steams, then tipped forward so a
-- scalding spout shoots out together with whoever was in it.
poses.boil_lift = P { hip = { -0.06, 0.92 }, lean = -10, head = -16, front = { 0.40, 1.70 }, prop = 20, back = { 0.0, 1.56 }, f = F, b = B }
poses.boil_shake = P { hip = { -0.04, 0.90 }, lean = -6, head = -12, front = { 0.46, 1.64 }, prop = 46, back = { 0.06, 1.50 }, f = F, b = B }
poses.pour = P { hip = { 0.12, 0.84 }, lean = 14, head = -12, front = { 0.86, 1.28 }, prop = 104, back = { 0.42, 1.30 }, f = F, b = B, face = "head_shout" }
poses.pour_hold = P { hip = { 0.10, 0.85 }, lean = 12, head = -10, front = { 0.82, 1.26 }, prop = 100, back = { 0.40, 1.28 }, f = F, b = B }

-- I skill, the steam step: the stopper pulled, a puff of steam, he ducks into it ... and is somewhere
-- else, turning with the gourd ready.
poses.steam_open = P { hip = { -0.04, 0.90 }, lean = -6, head = -10, front = { 0.40, 1.34 }, prop = 10, back = { 0.04, 1.46 }, f = F, b = B }
poses.steam_duck = P { hip = { 0.00, 0.62 }, lean = 30, head = 8, front = { 0.40, 0.86 }, prop = 30, back = { 0.10, 1.04 }, f = { 0.40, G }, b = { -0.40, G } }
poses.steam_rise = P { hip = { -0.02, 0.86 }, lean = -8, head = -8, front = { 0.52, 1.18 }, prop = 70, back = { -0.36, 1.10 }, f = F, b = B, face = "head_shout" }
-- I with someone inside, the bounce: a little hop, and the gourd bounced on the paving so that the ground
-- jumps and spits the captive out.
poses.hop = P { hip = { 0.00, 1.00 }, lean = -8, head = -12, front = { 0.30, 1.70 }, prop = -10, back = { 0.06, 1.64 }, f = { 0.34, 0.22 }, b = { -0.34, 0.20 } }
poses.bounce = P { hip = { 0.06, 0.60 }, lean = 30, head = -14, front = { 0.66, 0.64 }, prop = 0, back = { 0.44, 0.82 }, f = F, b = B, face = "head_shout" }
poses.bounce_hold = P { hip = { 0.05, 0.62 }, lean = 26, head = -10, front = { 0.64, 0.68 }, prop = 6, back = { 0.42, 0.84 }, f = F, b = B }

-- Ultimate, the gourd of heaven and earth: the stopper drawn with a flourish, the gourd lifted to the sky
-- in both hands while the giant gourd grows over the stage, then pointed down at the foe.
poses.flourish = P { hip = { -0.06, 0.90 }, lean = -8, head = -10, front = { 0.40, 1.30 }, prop = 30, back = { -0.02, 1.48 }, f = F, b = B, face = "head_shout" }
poses.heaven = P { hip = { -0.02, 0.94 }, lean = -12, head = -26, front = { 0.28, 1.86 }, prop = -6, back = { -0.14, 1.76 }, f = { 0.40, G }, b = { -0.40, G }, face = "head_shout" }
poses.heaven_2 = anim.pose(poses.heaven, { hip = { -0.02, 0.92 }, hands = { arm_f = { 0.28, 1.82 } }, prop = 4 })
poses.command = P { hip = { 0.14, 0.84 }, lean = 14, head = -12, front = { 0.88, 1.30 }, prop = 110, back = { -0.30, 1.20 }, f = { 0.44, G }, b = { -0.40, G }, face = "head_shout" }

-- Escape: curled up behind the gourd.
poses.duck = P { hip = { -0.04, 0.54 }, lean = 30, head = -8, front = { 0.36, 0.86 }, prop = 20, back = { 0.24, 0.96 }, f = { 0.34, G }, b = { -0.38, G } }
-- Scroll: the gourd held low, the free hand flat before his chest, a little bow.
poses.seal = P { hip = { 0.0, 0.89 }, lean = 8, head = 6, front = { 0.40, 0.96 }, prop = 0, back = { 0.24, 1.36 }, f = F, b = B }
-- Summon: the gourd raised high, the free hand beckoning.
poses.raise = P { hip = { 0.0, 0.92 }, lean = -6, head = -20, front = { 0.34, 1.86 }, prop = 0, back = { -0.30, 1.50 }, f = F, b = B, face = "head_shout" }

-- Hurt: rocked back on his heels, and a heavy one that folds him round his belly.
poses.hurt = P { hip = { -0.14, 0.88 }, lean = -16, head = -16, front = { 0.26, 1.10 }, prop = 30, back = { -0.56, 0.96 }, f = F, b = B, face = "head_hurt" }
poses.hurt_after = P { hip = { -0.10, 0.88 }, lean = -8, head = -8, front = { 0.34, 1.06 }, prop = 16, back = { -0.40, 1.00 }, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy = P { hip = { -0.20, 0.80 }, lean = 32, head = 12, front = { 0.22, 0.96 }, prop = 60, back = { -0.06, 0.96 }, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_low = P { hip = { -0.22, 0.76 }, lean = 38, head = 14, front = { 0.22, 0.90 }, prop = 70, back = { -0.04, 0.90 }, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_after = P { hip = { -0.14, 0.82 }, lean = 20, head = 6, front = { 0.30, 1.00 }, prop = 40, back = { -0.10, 1.00 }, f = F, b = B, face = "head_hurt" }

-- Launched: flung back, arms and legs out, the gourd clung to.
poses.fly_1 = P { hip = { 0.0, 1.00 }, bones = { hip = -30 }, lean = -14, head = -20, front = { 0.10, 1.70 }, prop = 20,
                  back = { -0.50, 1.50 }, f = { 0.55, 0.40 }, b = { 0.30, 0.20 }, face = "head_hurt" }
poses.fly_2 = P { hip = { 0.0, 1.00 }, bones = { hip = -60 }, lean = -10, head = -20, front = { -0.26, 1.66 }, prop = -20,
                  back = { -0.70, 1.30 }, f = { 0.70, 0.65 }, b = { 0.55, 0.40 }, face = "head_hurt" }
poses.fly_3 = P { hip = { 0.0, 1.00 }, bones = { hip = -80 }, lean = -6, head = -16, front = { -0.44, 1.50 }, prop = -50,
                  back = { -0.76, 1.10 }, f = { 0.78, 0.85 }, b = { 0.72, 0.62 }, face = "head_hurt" }

-- Down: flat on his round back, the gourd lying beside his head.
poses.down = P { hip = { -0.05, 0.48 }, bones = { hip = -90, foot_f = -90, foot_b = -90 }, lean = 0, head = -6,
                 front = { -0.26, 0.28 }, prop = -90, back = { -0.24, 0.36 }, f = { 0.74, 0.30 }, b = { 0.70, 0.18 }, face = "head_hurt" }
poses.knocked_out = anim.pose(poses.down, { head = 14, prop = -100, hands = { arm_f = { -0.22, 0.26 } } })
poses.buckle = P { hip = { -0.18, 0.60 }, lean = -20, head = -22, front = { 0.24, 0.90 }, prop = 40, back = { -0.45, 0.92 }, f = F, b = B, face = "head_hurt" }
-- Getting up: rolled up on his elbow, then a crouch, then the stance.
poses.sit_push = P { hip = { -0.08, 0.44 }, bones = { hip = -65, foot_f = -40, foot_b = -40 }, lean = 20, head = -4,
                     front = { -0.10, 0.44 }, prop = -40, back = { -0.36, 0.24 }, f = { 0.70, 0.22 }, b = { 0.55, 0.16 } }
poses.sit_up = P { hip = { -0.10, 0.36 }, bones = { hip = -40 }, lean = 40, head = 0, front = { 0.36, 0.50 }, prop = 10,
                   back = { -0.40, 0.32 }, f = { 0.62, G }, b = { 0.30, G } }
poses.crouch_up = P { hip = { -0.04, 0.62 }, lean = 26, head = -10, front = { 0.40, 0.88 }, prop = 10, back = { -0.20, 0.90 }, f = F, b = { -0.32, G } }

-- The walk: 24 frames a cycle, each sole flat on the ground and still in the world for ten frames while
-- the other swings (the set plays it at Running / 5, so the feet match 5 units a second). A round man's
-- waddle: short steps, a rolling bob and the gourd swinging on its cord.
local stride = 5 / 60 * 10  -- what the ground moves under a planted foot in ten frames
local function foot(phase) return shared.walk_foot(phase, { x = -0.01, stride = stride, ground = G, lift = 0.14 }) end
local walk = {}
for frame = 0, 24, 2 do
  local phase = frame / 24
  local swing = math.sin(2 * math.pi * phase)
  walk[frame] = P { hip = { 0.0, 0.82 + 0.02 * math.cos(4 * math.pi * phase) }, lean = 2 + 2 * swing, head = -4 - 2 * swing,
                    front = { 0.40 + 0.04 * swing, 1.04 }, prop = 10 - 10 * swing, back = { -0.32 - 0.06 * swing, 1.02 },
                    f = foot(phase), b = foot((phase + 0.5) % 1) }
end

local keys = shared.keys
-- The attack boxes (world units from his feet, facing right; the template mirrors them with the body).
-- The chain's blows are children of the body switched on in the snap frames; the rest are objects spawned
-- at his root or at anchors of the body:
--
--   box                 size (w, h)   centre (x, y)   what it is
--   Hitbox_a            0.90 x 0.60   (1.10, 1.12)    the jab: the gourd's mouth at the chest
--   Hitbox_b            1.00 x 1.40   (1.00, 1.30)    the swing: the bulb's round arc
--   Hitbox_f            1.00 x 1.40   (1.10, 1.40)    the swat at the foe he spat out, a unit up
--   Hitbox_f1           0.90 x 1.40   (0.80, 1.30)    the belly
--   Hitbox_g            1.20 x 1.60   (1.10, 1.10)    the overhand finisher
--   captures            1.30 x 1.60   (1.20, 1.00)    before the gourd's mouth (the I one round him)
--   U spout (u1w)       2.20 x 1.00   (1.30, 1.10)    the tea flung ahead of him
--   U boil (u2)         2.20 x 1.40   (1.50, 1.30)    the scalding spout out of the tipped gourd
--   I scald, I push     1.80 x 2.00 round him; 1.40 x 1.60 at (1.00, 0.90)
--   I bounce, burst     2.40 x 0.80 at (0.80, 0.40); 1.20 x 1.60 at (1.20, 1.10)
--   ultimate blow       6.00 x 2.60   (2.60, 1.30)    under the giant gourd's mouth
--
-- Sounds (the body's PlaySound list, by index): 0 light swing, 1 heavy swing, 2 the tea's splash, 3 the
-- steam, 4 the gong. The captures play their own slurp and pop.
-- Stun (the float "Jiang", seconds): above 0.5 plays the heavy hurt, below it the light one.

local chain = { "Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_e", "Attack_f", "Attack_f1", "Attack_g" }
-- The states he can act from: skills, the ultimate and their follow-ups start from them by trigger.
local free = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_e", "Attack_f", "Attack_f1", "Attack_g" }
-- The states a hit interrupts.
local interruptible = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_e", "Attack_f", "Attack_f1",
                        "Attack_g", "Uji", "Uji_q1", "Uji2", "Za_i1", "Za_i2", "Za_i3", "Mijuan", "Tongling", "Getup" }

local lunge, lying = shared.lunge, shared.lying
-- A round man's hurt box: wider than the standard one.
local stand_box, lie_box = { 1.0, 2.0, 0, 1.0 }, { 2.0, 0.7, -0.2, 0.35 }
local function lying_down(at) return lying(at, stand_box, lie_box) end

-- The chain's later steps follow the set: each clip asks for the next step itself (hitCount is keyed),
-- and the last one ends where every chain ends.
local function next_step(n, at) return anim.set("Zandor.hitCount", { [0] = n - 1, [at] = n }) end

local set = {
  figure = "zandor",
  start = "Idle",
  parameters = shared.parameters {  -- the shared ones (content/lib/fighter.lua) and his own:
    Uji2 = "trigger",     -- U skill with someone in the gourd
    Iji2 = "trigger",     -- I skill with someone in the gourd
    q1 = "trigger",       -- the U skill's follow-up
    q2 = "trigger",       -- the I skill's follow-up
  },
  -- The stance, the walk, the escape, the scroll, the summon (with the gong) and the reactions every
  -- fighter has, on his poses (a slower get-up); then his own states.
  states = shared.states({ idle = 80, walk = walk, walk_frames = 24, cry = 4, lying = lying_down,
                           getup = { frames = 34, sit_push = 5, sit_up = 11, crouch_up = 21 } }, {

    Attack_a = { tag = "a", frames = 30,
      poses = keys { 0, "guard", 6, "jab_wind", 9, "jab", 12, "jab", 24, "jab_hold", 30, "guard" },
      tracks = { anim.on("Hitbox_a", "BoxCollider", 8, 12) },
      events = { [5] = { "PlaySound.Sound", 0 }, [6] = lunge(2, 0.08), [24] = { "GoToNextAttackAction", 0 } } },
    Attack_b = { tag = "a", frames = 32,
      poses = keys { 0, "guard", 7, "swing_wind", 11, "swing", 14, "swing", 26, "swing_hold", 32, "guard" },
      tracks = { anim.on("Hitbox_b", "BoxCollider", 10, 14), anim.show("Arc_b", 10, 16) },
      events = { [6] = { "PlaySound.Sound", 0 }, [8] = lunge(2.5, 0.08), [26] = { "GoToNextAttackAction", 0 } } },
    -- The swallow: the capture opens before the gourd's mouth.
    Attack_c = { tag = "a", frames = 44,
      poses = keys { 0, "guard", 8, "uncork", 13, "suck", 28, "suck_hold", 36, "suck_hold", 44, "guard" },
      tracks = { anim.show("Whirl", 13, 24) },
      events = { [7] = { "PlaySound.Sound", 1 }, [10] = lunge(3, 0.08), [13] = "A3" } },
    -- With someone in the gourd, J runs on from here: the shake and the thump (which only rattle whoever
    -- is inside), the spit and swat, the belly and the finisher, one after another.
    Attack_d = { tag = "a", frames = 30,
      poses = keys { 0, "guard", 5, "shake_1", 9, "shake_2", 13, "shake_1", 17, "shake_2", 21, "shake_1", 26, "shake_2", 30, "shake_2" },
      tracks = { next_step(5, 20) },
      events = { [6] = "Swa", [14] = { "PlaySound.Sound", 3 }, [22] = { "GoToNextAttackAction", 0 } } },
    Attack_e = { tag = "a", frames = 30,
      poses = keys { 0, "shake_2", 7, "thump_wind", 11, "thump", 14, "thump", 24, "thump_hold", 30, "thump_hold" },
      tracks = { next_step(6, 20) },
      events = { [6] = { "PlaySound.Sound", 1 }, [11] = "Swb", [22] = { "GoToNextAttackAction", 0 } } },
    Attack_f = { tag = "a", frames = 34,
      poses = keys { 0, "thump_hold", 6, "spit_wind", 10, "spit", 14, "spit", 17, "swat", 22, "swat", 34, "swat" },
      tracks = { anim.on("Hitbox_f", "BoxCollider", 16, 20), anim.show("Arc_f", 16, 22), next_step(7, 24) },
      events = { [10] = { "A4", 0 }, [15] = { "PlaySound.Sound", 0 }, [26] = { "GoToNextAttackAction", 0 } } },
    Attack_f1 = { tag = "a", frames = 30,
      poses = keys { 0, "swat", 6, "bump_wind", 11, "bump", 15, "bump", 24, "bump_hold", 30, "bump_hold" },
      tracks = { anim.on("Hitbox_f1", "BoxCollider", 10, 14), next_step(8, 20) },
      events = { [9] = lunge(3, 0.1), [10] = { "PlaySound.Sound", 1 }, [22] = { "GoToNextAttackAction", 0 } } },
    Attack_g = { tag = "a", frames = 40,
      poses = keys { 0, "bump_hold", 8, "crown_wind", 13, "crown", 16, "crown", 30, "crown_hold", 40, "guard" },
      tracks = { anim.on("Hitbox_g", "BoxCollider", 12, 16), anim.show("Arc_g", 12, 18), anim.set("Zandor.hitCount", { [0] = 8 }) },
      events = { [8] = { "PlaySound.Sound", 1 }, [10] = lunge(2, 0.08) } },

    -- U: the spout of tea flung out, then a short window in which J steps in to swallow the foe (or O
    -- starts the ultimate from the throw).
    Uji = { tag = "t", frames = 54,
      poses = keys { 0, "guard", 8, "fling_wind", 13, "fling", 16, "fling", 36, "fling_hold", 54, "guard" },
      tracks = { anim.show("Arc_u", 12, 18) },
      events = { [0] = "Turn", [6] = "NotTurn", [10] = { "PlaySound.Sound", 1 }, [13] = { { "Usuu1" }, { "PlaySound.Sound", 2 } },
                 [16] = { "Useu3", 0.55 } } },
    Uji_q1 = { tag = "t", frames = 40,
      poses = keys { 0, "fling_hold", 6, "uncork", 10, "lunge", 24, "lunge", 32, "suck_hold", 40, "guard" },
      tracks = { anim.show("Whirl", 10, 22) },
      events = { [6] = lunge(4, 0.1), [10] = "A3" } },
    -- U with someone inside: boiled and poured out with the tea.
    Uji2 = { tag = "t", frames = 56,
      poses = keys { 0, "guard", 7, "boil_lift", 11, "boil_shake", 15, "boil_lift", 19, "boil_shake", 23, "pour",
                     40, "pour_hold", 56, "guard" },
      events = { [0] = "Turn", [6] = "NotTurn", [8] = { "PlaySound.Sound", 3 }, [22] = { "A4", 1 },
                 [23] = { { "Useu2" }, { "PlaySound.Sound", 2 } } } },

    -- I: the steam step. The steam hurts whoever is close, the mark is set where he will come out, and
    -- he comes out of the steam there; J in the short window after swallows the foe.
    Za_i1 = { tag = "t", frames = 56,
      poses = keys { 0, "guard", 7, "steam_open", 12, "steam_duck", 22, "steam_duck", 27, "steam_rise", 50, "steam_rise", 56, "guard" },
      tracks = { anim.show("Steam", 8, 34), anim.grow("Steam", { [8] = { 0.4, 0.4, 1 }, [14] = { 1.1, 1.1, 1 }, [34] = { 1.3, 1.3, 1 } }) },
      events = { [0] = "Turn", [6] = "NotTurn", [8] = { { "Usei" }, { "PlaySound.Sound", 3 } }, [12] = "Usei2",
                 [20] = "Usei3", [26] = "Turn", [30] = { { "NotTurn" }, { "Usei4", 0.6 } } } },
    Za_i2 = { tag = "t", frames = 40,
      poses = keys { 0, "steam_rise", 5, "uncork", 9, "suck", 24, "suck_hold", 40, "guard" },
      tracks = { anim.show("Whirl", 9, 22) },
      events = { [0] = "Turn", [4] = "NotTurn", [6] = lunge(2, 0.08), [9] = "Usei5" } },
    -- I with someone inside: the bounce that spits them out into the jumping ground.
    Za_i3 = { tag = "t", frames = 48,
      poses = keys { 0, "guard", 8, "hop", 13, "bounce", 16, "bounce", 34, "bounce_hold", 48, "guard" },
      events = { [0] = "Turn", [6] = "NotTurn", [7] = { "PlaySound.Sound", 1 }, [12] = { "A4", 0 }, [13] = "Usei6" } },

    -- The ultimate is tagged "batia": a round he ends with it shows his cut-in. The battle stands still
    -- for 440 frames while the giant gourd plays; its blow falls as the battle moves again.
    Aoyi = { tag = "batia", frames = 470,
      poses = keys { 0, "guard", 10, "flourish", 24, "flourish", 34, "heaven", 90, "heaven_2", 150, "heaven", 210, "heaven_2",
                     270, "heaven", 330, "heaven_2", 380, "heaven", 420, "command", 460, "command", 470, "guard" },
      tracks = { anim.set("残影.openGhoseEffect", anim.window(420, 450)) },
      events = { [0] = { { "Unscale" }, { "ReadyToDash1", 0 }, { "ReadyToDash2", 0.02 } }, [8] = { "PlaySound.Sound", 4 },
                 [26] = "Useay", [300] = "Useay3", [340] = { "PlaySound.Sound", 3 }, [444] = { { "Useay2" }, { "PlaySound.Sound", 1 } } } },
  }),
  transitions = {},
}

-- Dust kicks up where the gourd and his body hit the ground.
for state, window in pairs({ Attack_e = { 11, 20 }, Attack_f1 = { 11, 18 }, Za_i3 = { 13, 22 }, Dao = { 0, 9 } }) do
  local st = set.states[state]
  st.tracks = st.tracks or {}
  table.insert(st.tracks, anim.show("Dust", window[1], window[2]))
end

local function eased() return { blend = 3 } end
local function add(t) table.insert(set.transitions, t) end
-- Before the shared ones: with someone in the gourd the skills' triggers lead to their follow-ups.
for _, state in ipairs(free) do
  add(anim.go(state, "Uji2", "Uji2", { blend = 3 }))
  add(anim.go(state, "Za_i3", "Iji2", { blend = 3 }))
end
-- The skills' follow-up windows: J after the throw or the step, O from the throw.
add(anim.go("Uji", "Uji_q1", "q1", { blend = 3 }))
add(anim.go("Uji", "Aoyi", "Aoyi", { blend = 3 }))
add(anim.go("Za_i1", "Za_i2", "q2", { blend = 3 }))
-- The capture's follow-up enters the chain at its fourth step.
add(anim.go("Idle", "Attack_d", "Attack == 4", { blend = 3 }))
add(anim.go("Run", "Attack_d", "Attack == 4", { blend = 3 }))
shared.transitions(set, { free = free, interruptible = interruptible, eased = eased, skill_u = "Uji", skill_i = "Za_i1",
                          chain = chain, blend = 3 })
for _, state in ipairs({ "Uji_q1", "Uji2", "Za_i2", "Za_i3" }) do add(anim.after(state, "Idle", 1)) end

-- The pictures' own clips: the whirl before the gourd's mouth, the release puff,
-- the spout of tea, and the giant gourd's whole show on real time through the battle's freeze.
local whirl_spin = { [0] = { 0, 0, 0 }, [6] = { 0, 0, -120 }, [12] = { 0, 0, -240 }, [18] = { 0, 0, -360 } }
local sets = {
  zandor_whirl = { start = "Spin", states = { Spin = anim.loop { frames = 18, tracks = { anim.turn("", whirl_spin) } } } },
  zandor_puff = { start = "Bloom", states = { Bloom = { frames = 30, tracks = {
    anim.grow("", { [0] = { 0.3, 0.3, 1 }, [6] = { 1.0, 1.0, 1 }, [30] = { 1.25, 1.25, 1 } }),
    { path = "", class = "SpriteRenderer", field = "color",
      keys = { [0] = { 255, 255, 255, 255 }, [14] = { 255, 255, 255, 230 }, [30] = { 255, 255, 255, 0 } } },
  } } } },
  zandor_spout = { start = "Fly", states = { Fly = { frames = 24, tracks = {
    anim.move("", { [0] = { 0.3, 0, 0 }, [10] = { 1.3, 0, 0 }, [24] = { 1.8, 0.05, 0 } }),
    anim.grow("", { [0] = { 0.4, 0.6, 1 }, [8] = { 1.0, 1.0, 1 }, [24] = { 1.1, 1.0, 1 } }),
    { path = "", class = "SpriteRenderer", field = "color",
      keys = { [0] = { 255, 255, 255, 255 }, [14] = { 255, 255, 255, 255 }, [24] = { 255, 255, 255, 0 } } },
  } } } },
  -- The giant gourd: it leaps from his hands, grows as it rises over the foe, turns its mouth down, hangs
  -- there breathing while the whirl opens under it, and at last swallows the light and is gone.
  zandor_great_gourd = { start = "Show", states = { Show = { frames = 440, tracks = {
    anim.move("", { [0] = { 0.6, 1.6, 0 }, [40] = { 1.6, 2.6, 0 }, [90] = { 2.4, 2.8, 0 }, [380] = { 2.4, 2.6, 0 },
                    [420] = { 2.4, 2.2, 0 } }),
    anim.grow("Gourd", { [0] = { 0.12, 0.12, 1 }, [40] = { 0.5, 0.5, 1 }, [90] = { 1.0, 1.0, 1 }, [200] = { 1.05, 1.05, 1 },
                         [300] = { 1.0, 1.0, 1 }, [400] = { 1.1, 1.1, 1 }, [440] = { 0.0, 0.0, 1 } }),
    anim.turn("Gourd", { [0] = { 0, 0, 180 }, [60] = { 0, 0, 40 }, [90] = { 0, 0, 0 }, [200] = { 0, 0, 4 }, [300] = { 0, 0, -4 },
                         [380] = { 0, 0, 0 } }),
    anim.show("Glow", 60, 440),
    anim.grow("Glow", { [60] = { 0.2, 0.2, 1 }, [110] = { 1.4, 1.4, 1 }, [380] = { 1.8, 1.8, 1 }, [440] = { 0.2, 0.2, 1 } }),
  } } } },
  zandor_lens = { start = "Follow", states = { Follow = { frames = 440, events = { [1] = "begin", [416] = "delete2", [430] = "delete" } } } },
  -- The whirl that comes down from the gourd's mouth onto the foe.
  zandor_descent = { start = "Down", states = { Down = { frames = 150, tracks = {
    anim.move("", { [0] = { 2.4, 2.2, 0 }, [100] = { 2.4, 0.9, 0 }, [150] = { 2.4, 0.9, 0 } }),
    anim.grow("", { [0] = { 0.3, 0.2, 1 }, [100] = { 2.4, 1.6, 1 }, [150] = { 2.8, 1.8, 1 } }),
    anim.turn("", { [0] = { 0, 0, 0 }, [50] = { 0, 0, -600 }, [100] = { 0, 0, -1200 }, [150] = { 0, 0, -1800 } }),
  } } } },
}

-- ---------------------------------------------------------------------------------------------- templates
-- Of 34000 health his chain takes about 1500 to the swallow and about 2600 more with the follow-up, the
-- scald about 2200 (the boil 2600), the steam step about 2000 (the bounce 2700), the ultimate 8000.

local pics = "fighters/zandor/"

local lane = shared.lane
local function flash(picture, at, scale, life, spin) return shared.flash(pics .. picture, at, scale, life, spin) end
local function hitbox(name, box, record) return shared.hitbox(name, box, record, "zandor_spark") end

local function picture(name, file, at, scale, order, extra)
  local out = { name = name, position = { at[1], at[2], 0 }, scale = { scale, scale, 1 },
                components = { { class = "SpriteRenderer", picture = pics .. file, order = order or 5 } } }
  for k, v in pairs(extra or {}) do out[k] = v end
  return out
end

-- One of his timed hitboxes: a box, the record and how long it lives; it ends at its first hit through its
-- Delete (which, with `whole`, takes its parent with it).
local function timed(name, box, record, life, children, whole)
  local object = { class = "Za_u", tx = "zandor_spark", time = life }
  for k, v in pairs(record) do object[k] = v end
  local kids = { lane(box[3], box[1]) }
  for _, child in ipairs(children or {}) do kids[#kids + 1] = child end
  return { name = name, components = {
    { class = "BoxCollider", trigger = true, offset = { box[3], box[4] }, size = { box[1], box[2] } },
    object,
    { class = "Delete", isd = true, pare = whole or false },
  }, children = kids }
end

-- A capture: the box before the gourd's mouth, the catch window `tim2`, the hold `tim`, the release point
-- `t` where the captive comes out, its slurp and its pop (the whirl before the gourd is his own).
local function capture(name, box, record, release)
  local object = { class = "Za_sw", tx = "zandor_spark", sw = "zandor_release", t = "t", kind = 3 }
  for k, v in pairs(record) do object[k] = v end
  return { name = name, components = {
    { class = "BoxCollider", trigger = true, offset = { box[3], box[4] }, size = { box[1], box[2] } },
    object,
    { class = "PlaySound", isstart = true, sounds = { "zandor/swallow", "zandor/spit" } },
  }, children = {
    lane(box[3], box[1]),
    { name = "t", position = { release[1], release[2], 0 } },
  } }
end

-- An effect that blooms and fades where it is spawned.
local function puff(name, file, at, size, life)
  return { name = name, components = { { class = "Delete", time = life } }, children = {
    { name = "Puff", position = { at[1], at[2], 0 }, scale = { size, size, 1 }, children = {
      { name = "Bloom", components = {
        { class = "SpriteRenderer", picture = pics .. file, order = 6 },
        { class = "Animator", set = "zandor_puff" },
      } },
    } },
  } }
end

local templates = {
  -- The sparks where his blows land: a splash of hot tea at the chest.
  zandor_spark = fx.spark("zandor_spark", { picture = pics .. "spark_hit", height = 1.1, ahead = 0.15, size = 0.42 }),

  -- The chain's capture and the I skill's: whoever the gourd catches is hidden until it lets them go.
  zandor_capture = capture("zandor_capture", { 1.3, 1.6, 1.2, 1.0 },
                           { damage = 500, jiang = 0.6, dashpower = 0.5, dashtime = 0.05, jianzhen = 0.05, cshak = 0.3,
                             sound = "battle/hit_medium", tim = 2.5, tim2 = 0.2 }, { 1.2, 0 }),
  zandor_capture_i = capture("zandor_capture_i", { 1.8, 1.8, 0.7, 1.0 },
                             { i = true, damage = 700, jiang = 0.6, dashpower = 0.5, dashtime = 0.05, jianzhen = 0.05,
                               cshak = 0.3, sound = "battle/hit_medium", tim = 2.5, tim2 = 0.25 }, { 1.1, 0 }),
  -- Where the gourd spits a captive out.
  zandor_release = puff("zandor_release", "release_puff", { 0, 0.9 }, 0.55, 0.5),
  -- The shake's steam out of the gourd's mouth, and the thump's dust.
  zandor_shake = puff("zandor_shake", "release_puff", { 0.5, 1.9 }, 0.3, 0.5),
  zandor_thump = puff("zandor_thump", "dust", { 0.8, 0.25 }, 1.1, 0.5),

  -- U: the spout of tea, a thrown technique. Its root is the thrown group, free-standing in the world, and
  -- its hitbox is tagged as a thrown technique's, so a fighter who copies techniques finds it in "Skill/".
  zandor_u = { name = "zandor_u", components = {
    { class = "脱手", pic = pics .. "icon_u", l = { "Spout" } },
    { class = "Delete", time = 0.8 },
  }, children = {
    (function()
      local spout = timed("Spout", { 2.2, 1.0, 1.3, 1.1 },
                          { u = true, damage = 2200, jiang = 0.9, dashpower = 1.2, dashtime = 0.08, jianzhen = 0.06,
                            high2 = 0.3, cshak = 0.45, sound = "battle/hit_heavy" }, 0.3,
                          { { name = "Tea", position = { 0.3, 1.1, 0 }, children = {
                              picture("Wave", "tea_wave", { 0, 0 }, 1, 6, { components = {
                                { class = "SpriteRenderer", picture = pics .. "tea_wave", order = 6 },
                                { class = "Animator", set = "zandor_spout" } } }) } } }, true)
      spout.tag = "tuoshou"
      return spout
    end)(),
  } },
  -- U with someone inside: the scalding spout poured out of the tipped gourd, kept while he pours.
  zandor_u2 = { name = "zandor_u2", components = { { class = "Delete", time = 1.0 } }, children = {
    timed("Boil", { 2.2, 1.4, 1.5, 1.3 },
          { u = true, damage = 2600, jiang = 1.0, dashpower = 3, dashtime = 0.15, jianzhen = 0.08, high = 1.0, cshak = 0.6,
            sound = "battle/hit_heavy" }, 0.4,
          { { name = "Tea", position = { 0.6, 1.25, 0 }, scale = { 1.2, 1.3, 1 }, components = {
              { class = "SpriteRenderer", picture = pics .. "tea_wave", order = 6 },
              { class = "Animator", set = "zandor_spout" } } } }),
  } },

  -- I: the scalding steam round him and its push ahead.
  zandor_i1 = timed("zandor_i1", { 1.8, 2.0, 0.2, 1.0 },
                    { i = true, damage = 900, jiang = 0.7, dashpower = 2, dashtime = 0.1, jianzhen = 0.05, cshak = 0.3,
                      sound = "battle/hit_medium" }, 0.4),
  zandor_i2 = timed("zandor_i2", { 1.4, 1.6, 1.0, 0.9 },
                    { i = true, damage = 1100, jiang = 0.8, dashpower = 2.5, dashtime = 0.12, jianzhen = 0.06, cshak = 0.35,
                      sound = "battle/hit_medium" }, 0.2),
  -- I with someone inside: the ground jumping round the bounced gourd, and the burst of steam ahead.
  zandor_i3 = timed("zandor_i3", { 2.4, 0.8, 0.8, 0.4 },
                    { i = true, damage = 1700, jiang = 0.9, dashpower = 1.5, dashtime = 0.1, jianzhen = 0.08, high = 1.2,
                      cshak = 0.6, sound = "battle/hit_heavy" }, 0.2,
                    { flash("dust", { 0.8, 0.25 }, 1.2, 0.35) }),
  zandor_i4 = timed("zandor_i4", { 1.2, 1.6, 1.2, 1.1 },
                    { i = true, damage = 1000, jiang = 0.8, dashpower = 3, dashtime = 0.12, jianzhen = 0.06, cshak = 0.4,
                      sound = "battle/hit_medium" }, 0.2,
                    { flash("release_puff", { 1.2, 1.1 }, 0.5, 0.35) }),

  -- The ultimate: the giant gourd over the stage (the camera follows it) ...
  zandor_ay = { name = "zandor_ay", components = { { class = "Delete", time = 7.6, unscale = true } }, children = {
    { name = "Rise", components = { { class = "Animator", set = "zandor_great_gourd", unscaled = true } }, children = {
      picture("Glow", "vortex", { 0, -0.2 }, 1, 4, { active = false }),
      picture("Gourd", "great_gourd", { 0, 0 }, 1, 5),
      { name = "Lens", components = { { class = "Za_ay" }, { class = "Animator", set = "zandor_lens", unscaled = true } } },
    } },
  } },
  -- ... the whirl that comes down from its mouth onto the foe ...
  zandor_ay3 = { name = "zandor_ay3", components = { { class = "Delete", time = 2.8, unscale = true } }, children = {
    picture("Whirl", "vortex", { 2.4, 2.2 }, 0.3, 6, { components = {
      { class = "SpriteRenderer", picture = pics .. "vortex", order = 6 },
      { class = "Animator", set = "zandor_descent", unscaled = true } } }),
  } },
  -- ... and the blow when the battle moves again: everything under the mouth is swallowed and spat out.
  zandor_ay2 = { name = "zandor_ay2", components = { { class = "Delete", time = 0.6 } }, children = {
    timed("Swallow", { 6.0, 2.6, 2.6, 1.3 },
          { kind = 2, damage = 8000, jiang = 1.2, dashpower = 4, dashtime = 0.2, jianzhen = 0.12, high = 1.6, cshak = 0.9,
            cshakt = 0.35, sound = "battle/hit_heavy" }, 0.25,
          { flash("release_puff", { 2.6, 1.2 }, 1.6, 0.5), flash("spark_hit", { 2.6, 1.3 }, 1.2, 0.3) }, true),
  } },

  -- The fighter (content/lib/fighter.lua): his body is named "Zandor", the name the battle items that know
  -- him look for.
  Zandor = shared.body { name = "Zandor", set = "zandor", pics = pics, hurt = { 1.0, 2.0 },
    record = { class = "Zandor", Speed = 4.4, ucd = 9, icd = 12, ocd = 0,
      u1 = "zandor_u", sw1 = "zandor_capture", u2 = "zandor_u2", i1 = "zandor_i1", i2 = "zandor_i2",
      swa = "zandor_shake", swb = "zandor_thump", q1 = "zandor_capture_i", i3 = "zandor_i3", i4 = "zandor_i4",
      ay = "zandor_ay", ay2 = "zandor_ay2", ay3 = "zandor_ay3", u1w = "Zandor/u1w", i1w = "Zandor/i1w",
      aiu = true, aii = true, aio = true, aix = 1.4, aiy = 0.4, aiudis = 2.8, aiudis2 = 0.4, aiidis = 2.0,
      aiidis2 = 0.5, aiodis = 4.0, aiodis2 = 0.8, aydamage = 8000 },
    -- The cut-in shown when his ultimate ends a match; afterimages as he points the gourd down at the end,
    -- tea gold; his clips' sounds by index: light swing, heavy swing, the tea's splash, the steam, the gong.
    cutin = { "壶中天地", "乾坤一壶" }, ghost = { 240, 200, 110, 160 }, ghost_every = 0.04,
    sounds = { "battle/swing_light", "battle/swing_heavy", "zandor/splash", "zandor/steam", "battle/gong" },
    -- After the body's own attack object (child 0, its collider off):
    children = {
      hitbox("Hitbox_a", { 0.90, 0.60, 1.10, 1.12 },
             { damage = 420, jiang = 0.4, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.04, cshak = 0.2,
               sound = "battle/hit_light" }),
      hitbox("Hitbox_b", { 1.00, 1.40, 1.00, 1.30 },
             { damage = 560, jiang = 0.5, dashpower = 1.0, dashtime = 0.06, jianzhen = 0.05, high2 = 0.2, cshak = 0.3,
               sound = "battle/hit_medium" }),
      hitbox("Hitbox_f", { 1.00, 1.40, 1.10, 1.40 },
             { damage = 600, jiang = 0.6, dashpower = 1.0, dashtime = 0.06, jianzhen = 0.05, high2 = 0.35, cshak = 0.35,
               sound = "battle/hit_medium" }),
      hitbox("Hitbox_f1", { 0.90, 1.40, 0.80, 1.30 },
             { damage = 650, jiang = 0.6, dashpower = 2, dashtime = 0.08, jianzhen = 0.06, high2 = 0.35, cshak = 0.4,
               sound = "battle/hit_medium" }),
      hitbox("Hitbox_g", { 1.20, 1.60, 1.10, 1.10 },
             { damage = 900, jiang = 0.8, dashpower = 4, dashtime = 0.15, jianzhen = 0.08, high = 0.9, cshak = 0.55,
               sound = "battle/hit_heavy" }),
      -- Where the U spout leaves, and what the steam step aims at.
      { name = "u1w", position = { 0.1, 0, 0 } },
      { name = "i1w", position = { 2.4, 0, 0 } },
      -- The swings' arcs and the whirl before the gourd's mouth, shown by the clips.
      { name = "Arc_b", active = false, position = { 0.75, 1.45, 0 }, rotation = { 0, 0, -20 }, scale = { 0.4, 0.36, 1 },
        components = { { class = "SpriteRenderer", picture = pics .. "arc_swing", order = 5 } } },
      { name = "Arc_f", active = false, position = { 0.85, 1.2, 0 }, rotation = { 0, 0, -70 }, scale = { 0.36, 0.34, 1 },
        components = { { class = "SpriteRenderer", picture = pics .. "arc_swing", order = 5 } } },
      { name = "Arc_g", active = false, position = { 0.75, 1.35, 0 }, rotation = { 0, 0, -40 }, scale = { 0.42, 0.42, 1 },
        components = { { class = "SpriteRenderer", picture = pics .. "arc_swing", order = 5 } } },
      { name = "Arc_u", active = false, position = { 0.6, 1.25, 0 }, rotation = { 0, 0, -60 }, scale = { 0.4, 0.38, 1 },
        components = { { class = "SpriteRenderer", picture = pics .. "arc_swing", order = 5 } } },
      { name = "Whirl", active = false, position = { 1.25, 1.15, 0 }, scale = { 0.6, 0.6, 1 }, components = {
        { class = "SpriteRenderer", picture = pics .. "vortex", order = 6 },
        { class = "Animator", set = "zandor_whirl" } } },
      { name = "Steam", active = false, position = { 0.2, 0.9, 0 }, components = {
        { class = "SpriteRenderer", picture = pics .. "steam_burst", order = 6 } } },
      -- Last, after the attack boxes: child 0 must stay the body's own attack object.
      shared.dust(pics .. "dust", { 0.2, 0.05 }, 1.3),
    },
  },
}

-- The spout can be copied: it also stands in "Skill/" under its own name.
templates["Skill/zandor_u"] = templates.zandor_u

-- ------------------------------------------------------------------------------------------------ moves
-- His move list, played by key presses against a standing foe (`workbench moves`). The chain's J presses
-- come inside each step's window: 0.5-0.8 of Attack_a (30 frames) and Attack_b (32 frames). With someone
-- in the gourd, J from the stance runs the rest of the chain, and U and I their follow-ups.
local press = mv.press
local jab = { press("J", 0) }
local chain2 = mv.keys(jab, { press("J", 18, "Attack_a") })
local chain3 = mv.keys(chain2, { press("J", 20, "Attack_b") })
local swallowed = mv.keys(chain3, { press("J", 4, "Idle") })

local common = mv.common()
local move_list = mv.keys(common.walks, {
  { name = "jab", keys = jab, expect = { hits = 1, max_hits = 1, first_hit = 10, reaches = { "Attack_a" } } },
  { name = "two-step chain", keys = chain2, expect = { hits = 2, reaches = { "Attack_b" } } },
  { name = "three-step chain ends in the swallow", keys = chain3, frames = 120,
    expect = { hits = 3, reaches = { "Attack_c" } } },
  { name = "early press does not chain", keys = { press("J", 0), press("J", 12, "Attack_a") },
    expect = { hits = 1, max_hits = 1 } },
  { name = "late press ends the chain", keys = { press("J", 0), press("J", 25, "Attack_a") },
    expect = { hits = 1, max_hits = 1 } },
  { name = "swallowed, then the rest of the chain", keys = swallowed, frames = 320,
    expect = { hits = 6, reaches = { "Attack_c", "Attack_d", "Attack_e", "Attack_f", "Attack_f1", "Attack_g" },
               foe_launched = true } },
  { name = "swallowed, then boiled out with U", keys = mv.keys(chain3, { press("U", 4, "Idle") }), frames = 200,
    expect = { hits = 4, reaches = { "Attack_c", "Uji2" }, foe_launched = true } },
  { name = "swallowed, then bounced out with I", keys = mv.keys(chain3, { press("I", 4, "Idle") }), frames = 200,
    expect = { hits = 4, reaches = { "Attack_c", "Za_i3" }, foe_launched = true } },
  { name = "swallowed, then let go by the ultimate", keys = mv.keys(chain3, { press("O", 4, "Idle") }),
    setup = { points = 4 }, frames = 560, expect = { hits = 4, reaches = { "Attack_c", "Aoyi" } } },
  { name = "spout of tea", keys = { press("U", 0) }, setup = { distance = 2 },
    expect = { hits = 1, max_hits = 1, damage = 1800, reaches = { "Uji" } } },
  { name = "spout, then the step in to swallow", keys = { press("U", 0), press("J", 22, "Uji") }, setup = { distance = 2 },
    frames = 120, expect = { hits = 2, reaches = { "Uji", "Uji_q1" } } },
  { name = "spout, then the ultimate from the throw", keys = { press("U", 0), press("O", 22, "Uji") },
    setup = { distance = 2, points = 4 }, frames = 540, expect = { hits = 2, reaches = { "Uji", "Aoyi" } } },
  { name = "chain into the spout", keys = mv.keys(chain2, { press("U", 20, "Attack_b") }),
    expect = { hits = 3, reaches = { "Attack_b", "Uji" } } },
  { name = "steam step", keys = { press("I", 0) }, setup = { distance = 1.2 },
    expect = { hits = 1, max_hits = 1, damage = 1500, reaches = { "Za_i1" } } },
  { name = "steam step, then the swallow", keys = { press("I", 0), press("J", 32, "Za_i1") }, setup = { distance = 1.2 },
    frames = 140, expect = { hits = 2, reaches = { "Za_i1", "Za_i2" } } },
  { name = "gourd of heaven and earth", keys = { press("O", 0) }, setup = { points = 4, distance = 2.5 }, frames = 520,
    expect = { hits = 1, damage = 7000, reaches = { "Aoyi" }, foe_launched = true } },
  { name = "ultimate refused without the points", keys = { press("O", 0) }, setup = { points = 3 }, frames = 60,
    expect = { max_hits = 0 } },
  { name = "juggle a thrown foe", keys = jab, setup = { distance = 1.5, foe_launch = 0.6 },
    expect = { hits = 1, air_hits = 1 } },
}, common.reactions)

local figure_sets = { zandor = set }
for name, s in pairs(sets) do figure_sets[name] = s end

-- The shared skeleton with the gourd in the front fist and the sash's end trailing behind his moves.
local bones, limbs = shared.skeleton { prop = "gourd", extra = {
  { name = "sash", piece = "sash_tail", parent = "hip", spring = { stiffness = 120, damping = 9, limit = 45 } },
} }

return {
  moves = { Zandor = move_list },
  templates = templates,
  -- 203 drawing units from sole to crown: a little over 2 world units.
  figures = { zandor = shared.figure("zandor", bones, limbs, poses) },
  animation_sets = figure_sets,
}
