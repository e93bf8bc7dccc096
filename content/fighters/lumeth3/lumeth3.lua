-- Lumeth3, the kite-maker in a lion-dance costume: the rig over the baked pieces (rig.md), the poses and the
-- animation set. Figure space is world units, y up, the feet at (0, 0), facing right. At rest (as drawn) the
-- hip joint is at (0, 0.99), the ankles at y 0.12 (the soles on the ground), the front grip at (0.62, 1.06)
-- with the claws upright, the back claws pointing down. The lion head is the `hat` bone: a pose tilts it
-- with `bones.hat` (negative rears it back, positive snaps it down).
local anim = import("animation")
local fx = import("fx")
local shared = import("fighter")
local mv = import("moves")

local G = 0.12  -- ankle height with the sole flat on the ground

-- Where a wrist goes: `deg` degrees from straight down towards the front, `k` of the arm's full reach,
-- from the front or back shoulder of a torso with its hip at `hip` leaning `lean` degrees forward.
local REACH = 0.5  -- shoulder to wrist, the arm almost straight
-- `turn` is the hip bone's own turn, which carries the torso with it.
local function turned(x, y, deg)
  local a = math.rad(deg)
  return x * math.cos(a) + y * math.sin(a), -x * math.sin(a) + y * math.cos(a)
end
local function wrist(hip, lean, back, deg, k, turn)
  local wx, wy = turned(0, 0.03, turn)  -- the waist from the hip joint
  local ox, oy = turned(back and -0.26 or 0.20, back and 0.41 or 0.40, turn + lean)  -- the shoulder from the waist
  local sx, sy = hip[1] + wx + ox, hip[2] + wy + oy
  local a = math.rad(deg)
  return { sx + REACH * k * math.sin(a), sy - REACH * k * math.cos(a) }
end

-- A pose from a short description: hip, lean, head, the front paw at `fd` degrees and `fk` of its reach
-- with its claws at `claw` (0 upright, 90 level forward), the back paw at `bd`/`bk` with its claws turned
-- `bclaw` from pointing down (-90 level forward), the lion head tilted `lion`, the feet `f` and `b`.
local pose = shared.poser(0)
local function P(t)
  local bones = {}
  for k, v in pairs(t.bones or {}) do bones[k] = v end
  bones.claws_b = t.bclaw or 0
  bones.hat = t.lion or 0
  local turn = bones.hip or 0
  return pose { hip = t.hip, lean = t.lean, head = t.head, front = wrist(t.hip, t.lean or 0, false, t.fd, t.fk or 0.8, turn),
                prop = t.claw, back = wrist(t.hip, t.lean or 0, true, t.bd, t.bk or 0.8, turn), f = t.f, b = t.b,
                face = t.face, bend = t.bend, bones = bones }
end

local F, B = { 0.40, G }, { -0.42, G }  -- the stance's planted feet: wide, the dancer's horse stance

local poses = {}

-- Stance: low and wide like the dancer under the lion, the front paw up before the chin with its claws
-- spread, the back paw low and ready, the lion head cocked.
poses.guard = P { hip = { -0.02, 0.82 }, lean = 10, head = -6, lion = 4, fd = 100, fk = 0.85, claw = 50,
                  bd = 70, bk = 0.75, bclaw = -60, f = F, b = B }
poses.guard_low = P { hip = { -0.03, 0.79 }, lean = 13, head = -8, lion = 8, fd = 95, fk = 0.85, claw = 56,
                      bd = 64, bk = 0.75, bclaw = -66, f = F, b = B }

-- Step 1, the swipe: the front paw flung up overhead, then raked down across the foe's chest.
poses.a_wind = P { hip = { -0.08, 0.84 }, lean = -4, head = -10, lion = -6, fd = 170, fk = 0.9, claw = -10,
                   bd = 40, bk = 0.7, bclaw = -40, f = F, b = B }
poses.a_strike = P { hip = { 0.14, 0.76 }, lean = 24, head = -12, lion = 10, fd = 80, fk = 0.95, claw = 150,
                     bd = 20, bk = 0.7, bclaw = -20, f = F, b = B, face = "head_shout" }
poses.a_hold = P { hip = { 0.12, 0.77 }, lean = 22, head = -10, lion = 8, fd = 76, fk = 0.92, claw = 146,
                   bd = 22, bk = 0.7, bclaw = -22, f = F, b = B }

-- Step 2, the rising rake: the back paw swung low behind, then up through the foe, claws first.
poses.b_wind = P { hip = { -0.06, 0.78 }, lean = 16, head = -8, lion = 6, fd = 100, fk = 0.6, claw = 60,
                   bd = -20, bk = 0.9, bclaw = 40, f = F, b = B }
poses.b_strike = P { hip = { 0.14, 0.82 }, lean = 8, head = -16, lion = -6, fd = 50, fk = 0.7, claw = 90,
                     bd = 135, bk = 0.95, bclaw = -170, f = F, b = B, face = "head_shout" }
poses.b_hold = P { hip = { 0.12, 0.82 }, lean = 8, head = -14, lion = -4, fd = 52, fk = 0.7, claw = 88,
                   bd = 130, bk = 0.95, bclaw = -166, f = F, b = B }

-- Step 3, the butt: reared back, then the whole lion head driven into the foe, both paws swept back.
poses.c_wind = P { hip = { -0.10, 0.86 }, lean = -14, head = -16, lion = -14, fd = 40, fk = 0.7, claw = 60,
                   bd = 30, bk = 0.7, bclaw = -30, f = F, b = B }
poses.c_strike = P { hip = { 0.22, 0.74 }, lean = 40, head = 16, lion = 12, fd = -20, fk = 0.8, claw = 120,
                     bd = -30, bk = 0.8, bclaw = 40, f = { 0.48, G }, b = B, face = "head_shout" }
poses.c_hold = P { hip = { 0.20, 0.75 }, lean = 36, head = 12, lion = 10, fd = -14, fk = 0.8, claw = 116,
                   bd = -24, bk = 0.8, bclaw = 36, f = { 0.48, G }, b = B }

-- Step 4, the spin: down low, then both paws flung wide as the dancer whirls round, the cloth body
-- sweeping a full circle about the knees; one paw and then the other passes before the foe.
poses.d_wind = P { hip = { 0.0, 0.70 }, lean = 22, head = -6, lion = 6, fd = 60, fk = 0.8, claw = 90,
                   bd = 40, bk = 0.8, bclaw = -60, f = F, b = B }
poses.d_spin_1 = P { hip = { 0.02, 0.74 }, lean = 6, head = -10, lion = 0, fd = 95, fk = 0.96, claw = 90,
                     bd = -95, bk = 0.96, bclaw = 90, f = F, b = B, face = "head_shout" }
poses.d_spin_2 = P { hip = { 0.0, 0.76 }, lean = -4, head = -14, lion = -8, fd = -80, fk = 0.9, claw = -90,
                     bd = 90, bk = 0.96, bclaw = -90, f = F, b = B, face = "head_shout" }
poses.d_spin_up = P { hip = { 0.01, 0.75 }, lean = 0, head = -12, lion = -4, fd = 175, fk = 0.9, claw = 0,
                      bd = -10, bk = 0.9, bclaw = 0, f = F, b = B, face = "head_shout" }
poses.d_spin_3 = P { hip = { 0.02, 0.74 }, lean = 6, head = -10, lion = 4, fd = 100, fk = 0.96, claw = 100,
                     bd = -90, bk = 0.96, bclaw = 90, f = F, b = B, face = "head_shout" }
poses.d_end = P { hip = { 0.04, 0.72 }, lean = 16, head = -8, lion = 6, fd = 92, fk = 0.9, claw = 80,
                  bd = 60, bk = 0.8, bclaw = -60, f = F, b = B }

-- The roar after the spin: reared up, both paws high, the lion head thrown back with its jaw wide.
poses.roar = P { hip = { 0.0, 0.92 }, lean = -12, head = -20, lion = -16, fd = 160, fk = 0.9, claw = 0,
                 bd = 150, bk = 0.9, bclaw = -180, f = F, b = B, face = "head_shout" }
poses.roar_shake = P { hip = { 0.02, 0.90 }, lean = -8, head = -16, lion = -8, fd = 150, fk = 0.9, claw = 20,
                       bd = 158, bk = 0.9, bclaw = -170, f = F, b = B, face = "head_shout" }

-- Step 5, the pounce: a deep crouch, a leap forward (up or down the stage with the stick) and both paws
-- slammed down on the foe.
poses.e_crouch = P { hip = { -0.06, 0.62 }, lean = 34, head = -10, lion = 6, fd = 40, fk = 0.8, claw = 100,
                     bd = 30, bk = 0.8, bclaw = -40, f = F, b = B }
poses.e_leap = P { hip = { 0.20, 1.20 }, lean = 30, head = -12, lion = -6, fd = 130, fk = 1.0, claw = 80,
                   bd = 120, bk = 1.0, bclaw = -120, f = { 0.46, 0.52 }, b = { -0.12, 0.56 }, face = "head_shout" }
poses.e_slam = P { hip = { 0.30, 0.66 }, lean = 44, head = -6, lion = 14, fd = 80, fk = 1.0, claw = 170,
                   bd = 70, bk = 1.0, bclaw = -10, f = { 0.62, G }, b = { -0.24, G }, face = "head_shout" }
poses.e_hold = P { hip = { 0.28, 0.68 }, lean = 40, head = -4, lion = 12, fd = 78, fk = 0.95, claw = 166,
                   bd = 68, bk = 0.95, bclaw = -14, f = { 0.62, G }, b = { -0.24, G } }

-- I, the first bite: a spring from a crouch (the leap lands ahead in a puff of mane), the paws thrust out
-- and the lion head snapped down on the foe.
poses.i_crouch = P { hip = { -0.04, 0.64 }, lean = 30, head = -8, lion = -10, fd = 70, fk = 0.8, claw = 90,
                     bd = 60, bk = 0.8, bclaw = -80, f = F, b = B }
poses.i_bite = P { hip = { 0.16, 0.80 }, lean = 34, head = 6, lion = 16, fd = 100, fk = 1.0, claw = 120,
                   bd = 95, bk = 0.95, bclaw = -100, f = { 0.50, G }, b = B, face = "head_shout" }
poses.i_hold = P { hip = { 0.14, 0.80 }, lean = 28, head = 2, lion = 10, fd = 96, fk = 0.95, claw = 110,
                   bd = 90, bk = 0.9, bclaw = -96, f = { 0.50, G }, b = B }

-- I, the second bite: a deeper spring, the lion reared up high with its paws over its head, then the
-- great snap that throws the foe.
poses.i2_crouch = P { hip = { -0.06, 0.60 }, lean = 36, head = -8, lion = -12, fd = 50, fk = 0.8, claw = 100,
                      bd = 40, bk = 0.8, bclaw = -60, f = F, b = B }
poses.i2_rear = P { hip = { 0.10, 0.88 }, lean = -10, head = -20, lion = -18, fd = 165, fk = 0.95, claw = 10,
                    bd = 155, bk = 0.95, bclaw = -175, f = { 0.44, G }, b = B, face = "head_shout" }
poses.i2_bite = P { hip = { 0.22, 0.72 }, lean = 42, head = 10, lion = 20, fd = 90, fk = 1.0, claw = 150,
                    bd = 80, bk = 1.0, bclaw = -60, f = { 0.56, G }, b = B, face = "head_shout" }
poses.i2_hold = P { hip = { 0.20, 0.73 }, lean = 38, head = 8, lion = 16, fd = 88, fk = 0.95, claw = 146,
                    bd = 78, bk = 0.95, bclaw = -62, f = { 0.56, G }, b = B }

-- Escape: curled up under the lion head, gone in the smoke.
poses.duck = P { hip = { -0.04, 0.50 }, lean = 32, head = 10, lion = 18, fd = 40, fk = 0.6, claw = 60,
                 bd = 30, bk = 0.6, bclaw = -40, f = { 0.34, G }, b = { -0.36, G } }
-- Scroll: up straight, both paws held together before the chest, claws folded.
poses.seal = P { hip = { 0.0, 0.92 }, lean = 0, head = -4, lion = 0, fd = 100, fk = 0.7, claw = 0,
                 bd = 115, bk = 0.85, bclaw = -180, f = { 0.30, G }, b = { -0.30, G } }
-- Summon: the front paw thrust up high, the lion head thrown back in a call.
poses.raise = P { hip = { 0.0, 0.90 }, lean = -4, head = -22, lion = -14, fd = 170, fk = 0.95, claw = 0,
                  bd = 50, bk = 0.8, bclaw = -40, f = F, b = B, face = "head_shout" }

-- Hurt: a light knock that rocks the lion back, and a heavy one that folds the dancer over.
poses.hurt = P { hip = { -0.14, 0.84 }, lean = -14, head = -20, lion = -12, fd = 110, fk = 0.7, claw = 30,
                 bd = -40, bk = 0.8, bclaw = 60, f = F, b = B, face = "head_hurt" }
poses.hurt_after = P { hip = { -0.10, 0.82 }, lean = -4, head = -10, lion = -6, fd = 115, fk = 0.75, claw = 36,
                       bd = 0, bk = 0.8, bclaw = 20, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy = P { hip = { -0.22, 0.78 }, lean = 40, head = 12, lion = 14, fd = 20, fk = 0.8, claw = 150,
                       bd = 20, bk = 0.8, bclaw = 0, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_low = P { hip = { -0.24, 0.72 }, lean = 46, head = 14, lion = 16, fd = 14, fk = 0.8, claw = 160,
                           bd = 14, bk = 0.8, bclaw = 0, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_after = P { hip = { -0.16, 0.76 }, lean = 30, head = 6, lion = 10, fd = 40, fk = 0.8, claw = 120,
                             bd = 30, bk = 0.8, bclaw = -20, f = F, b = B, face = "head_hurt" }

-- Launched: flung back through the air, paws flailing, the legs kicking.
poses.fly_1 = P { hip = { 0, 1 }, bones = { hip = -30 }, lean = -14, head = -20, lion = -14, fd = 160, fk = 0.9,
                  claw = 120, bd = -120, bk = 0.9, bclaw = 60, f = { 0.55, 0.40 }, b = { 0.28, 0.20 }, face = "head_hurt" }
poses.fly_2 = P { hip = { 0, 1 }, bones = { hip = -60 }, lean = -10, head = -20, lion = -16, fd = 170, fk = 0.9,
                  claw = 150, bd = -150, bk = 0.9, bclaw = 90, f = { 0.70, 0.64 }, b = { 0.52, 0.42 }, face = "head_hurt" }
poses.fly_3 = P { hip = { 0, 1 }, bones = { hip = -80 }, lean = -6, head = -16, lion = -18, fd = 175, fk = 0.9,
                  claw = 170, bd = -170, bk = 0.9, bclaw = 120, f = { 0.78, 0.86 }, b = { 0.72, 0.62 }, face = "head_hurt" }

-- Down: flat on the back, the lion head knocked askew behind, the paws fallen wide.
poses.down = P { hip = { -0.05, 0.45 }, bones = { hip = -90, foot_f = -90, foot_b = -90 }, lean = 0, head = -6,
                 lion = 30, fd = 170, fk = 0.9, claw = 200, bd = -160, bk = 0.9, bclaw = 150,
                 f = { 0.74, 0.30 }, b = { 0.70, 0.18 }, face = "head_hurt" }
poses.knocked_out = anim.pose(poses.down, { head = 14 })
poses.buckle = P { hip = { -0.18, 0.60 }, lean = -22, head = -24, lion = -16, fd = 100, fk = 0.8, claw = 60,
                   bd = -60, bk = 0.9, bclaw = 60, f = F, b = B, face = "head_hurt" }
-- Getting up: pushed up on the back paw, over onto a knee, up into the stance.
poses.sit_push = P { hip = { -0.08, 0.42 }, bones = { hip = -65, foot_f = -40, foot_b = -40 }, lean = 20, head = -4,
                     lion = 14, fd = 120, fk = 0.8, claw = 80, bd = -90, bk = 0.9, bclaw = 90,
                     f = { 0.70, 0.22 }, b = { 0.55, 0.16 } }
poses.sit_up = P { hip = { -0.10, 0.34 }, bones = { hip = -40 }, lean = 40, head = 0, lion = 10, fd = 60, fk = 0.8,
                   claw = 80, bd = -40, bk = 0.9, bclaw = 40, f = { 0.60, G }, b = { 0.28, G } }
poses.crouch_up = P { hip = { -0.04, 0.58 }, lean = 30, head = -10, lion = 8, fd = 70, fk = 0.8, claw = 60,
                      bd = 40, bk = 0.8, bclaw = -40, f = F, b = { -0.30, G } }

-- The walk: the lion's prancing step, 24 frames a cycle, each sole flat on the ground and still in the
-- world for ten frames while the other swings high (the set plays it at Running / 5, so the feet match 5
-- units a second). The head bobs with every step and the paws paddle.
local stride = 5 / 60 * 10  -- what the ground moves under a planted foot in ten frames
local function foot(phase) return shared.walk_foot(phase, { x = 0.0, stride = stride, ground = G, lift = 0.32 }) end
local walk = {}
for frame = 0, 24, 2 do
  local phase = frame / 24
  local swing = math.sin(2 * math.pi * phase)
  local bob = 0.03 * math.cos(4 * math.pi * phase + math.pi * 0.2)
  walk[frame] = P { hip = { 0.02, 0.80 + bob }, lean = 14, head = -8, lion = 6 + 6 * math.sin(4 * math.pi * phase),
                    fd = 100 + 14 * swing, fk = 0.85, claw = 50, bd = 70 - 14 * swing, bk = 0.75, bclaw = -60,
                    f = foot(phase), b = foot((phase + 0.5) % 1) }
end

local keys = shared.keys
-- The attack boxes of the chain, children of the body switched on in the snap frames of each step (world
-- units from the feet, facing right; the template mirrors them with the body):
--
--   child        size (w, h)   centre (x, y)   where the blow lands
--   Hitbox_a     1.00 x 1.00   (1.00, 1.20)    the front paw raking down across the chest
--   Hitbox_b     0.90 x 1.10   (0.95, 1.25)    the back paw raking up under the chin
--   Hitbox_c     0.90 x 0.90   (0.95, 1.50)    the lion head butting forward
--   Hitbox_d     2.80 x 1.20   (0.00, 0.90)    the spin: both paws and the cloth body, either side
--
-- The pounce (`A5`, step 5) spawns its box under the root where the paws slam: 1.2 x 1.2 about (0.95,
-- 0.8). The first bite (`I2`) closes 1.9 x 1.3 about (0.45, 1.2) once the leap (`I1`) has landed the root
-- 1.5 ahead; the second (`I4`) closes 2.0 x 1.6 about (0.6, 1.2) after a leap of 1.0 (`I3`). Both reach
-- back a little, for a foe the leap has carried the lion over.
--
-- The chain's branches are the flags the clips key on the fighter (`Lumeth3.isa`, `isa1`, `isa2`): a press
-- while `isa` is up goes straight to the next step; on the first swipe a later press (while `isa1` is up)
-- leaps to the spin; the roar after the spin keeps `isa2` up, and J there pounces, I bites a second time.
--
-- Sounds (the body's PlaySound list, by index): 0 light swing, 1 heavy swing, 2 the cymbals, 3 the jaws'
-- snap.

-- The states the skills start from by trigger.
local free = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_e" }
-- The states a hit interrupts.
local interruptible = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_e", "Roar", "Skill_i",
                        "Skill_i2", "Mijuan", "Tongling", "Getup" }

local lunge = shared.lunge
local function flag(name, from, to) return anim.set("Lumeth3." .. name, anim.window(from, to)) end

local set = {
  figure = "lumeth3",
  start = "Idle",
  parameters = shared.parameters {
    i = "trigger",   -- the first bite
    i1 = "trigger",  -- the second bite
    -- Cleared when a chain starts; no state here waits for them.
    i2 = "trigger",
    i3 = "trigger",
    u1 = "trigger",
    a = "trigger",
  },
  -- The stance, the walk, escaping, the scroll, the summon (its call the cymbals) and the reactions, then
  -- the fighter's own.
  states = shared.states({ idle = 48, walk = walk, walk_frames = 24, cry = 2 }, {
    Attack_a = { tag = "a", frames = 32,
      poses = keys { 0, "guard", 5, "a_wind", 8, "a_strike", 10, "a_strike", 24, "a_hold", 32, "guard" },
      tracks = { anim.on("Hitbox_a", "BoxCollider", 7, 11), anim.show("Arc_a", 7, 12), flag("isa", 11, 17),
                 flag("isa1", 17, 24) },
      events = { [4] = { "PlaySound.Sound", 0 }, [5] = lunge(2.5, 0.08) } },
    Attack_b = { tag = "a", frames = 32,
      poses = keys { 0, "guard", 6, "b_wind", 9, "b_strike", 11, "b_strike", 24, "b_hold", 32, "guard" },
      tracks = { anim.on("Hitbox_b", "BoxCollider", 8, 12), anim.show("Arc_b", 8, 13), flag("isa", 12, 23) },
      events = { [5] = { "PlaySound.Sound", 0 }, [6] = lunge(3, 0.1) } },
    Attack_c = { tag = "a", frames = 34,
      poses = keys { 0, "guard", 7, "c_wind", 11, "c_strike", 13, "c_strike", 26, "c_hold", 34, "guard" },
      tracks = { anim.on("Hitbox_c", "BoxCollider", 10, 14), flag("isa", 14, 25) },
      events = { [6] = { "PlaySound.Sound", 1 }, [8] = lunge(3.5, 0.1) } },
    -- The spin turns the fighter about when it follows the butt; its box covers both sides.
    Attack_d = { tag = "a", frames = 40,
      poses = keys { 0, "d_wind", 6, "d_wind", 10, "d_spin_1", 15, "d_spin_2", 17, "d_spin_up", 20, "d_spin_3", 26, "d_end", 40, "d_end" },
      tracks = { anim.on("Hitbox_d", "BoxCollider", 9, 21), anim.show("Arc_d", 9, 22),
                 anim.turn("Arc_d", { [9] = { 0, 0, 0 }, [15] = { 0, 0, -200 }, [21] = { 0, 0, -400 } }) },
      events = { [5] = "NotTurn", [8] = { "PlaySound.Sound", 1 }, [14] = { "PlaySound.Sound", 1 } } },
    -- The roar: the pounce (J) and the second bite (I) may follow while it plays.
    Roar = { tag = "t", frames = 40,
      poses = keys { 0, "d_end", 6, "roar", 12, "roar_shake", 18, "roar", 24, "roar_shake", 32, "roar", 40, "guard" },
      tracks = { flag("isa2", 4, 32), anim.show("Roar", 6, 30) },
      events = { [5] = { "PlaySound.Sound", 2 } } },
    -- The pounce: steered at the start, the depth dash by the stick, the box where the paws slam.
    Attack_e = { tag = "a", frames = 44,
      poses = keys { 0, "e_crouch", 6, "e_crouch", 14, "e_leap", 20, "e_slam", 22, "e_slam", 34, "e_hold", 44, "guard" },
      tracks = { anim.show("Arc_e", 19, 25) },
      events = { [0] = "Turn", [5] = "NotTurn", [6] = mv.keys({ { "A51" }, { "PlaySound.Sound", 1 } }, lunge(5, 0.22)),
                 [20] = { { "A5" }, { "PlaySound.Sound", 3 } } } },

    -- I, the first bite: the leap lands the root ahead, then the jaws close.
    Skill_i = { tag = "t", frames = 44,
      poses = keys { 0, "guard", 8, "i_crouch", 10, "i_crouch", 11, "i_bite", 16, "i_bite", 30, "i_hold", 44, "guard" },
      tracks = { anim.show("Puff", 10, 22) },
      events = { [0] = "Turn", [6] = "NotTurn", [9] = { "PlaySound.Sound", 0 }, [10] = "I1",
                 [14] = { { "I2" }, { "PlaySound.Sound", 3 } } } },
    -- I, the second bite: a longer leap, the lion reared up, and the great snap.
    Skill_i2 = { tag = "t", frames = 52,
      poses = keys { 0, "roar", 6, "i2_crouch", 10, "i2_crouch", 11, "i2_rear", 16, "i2_rear", 20, "i2_bite",
                     24, "i2_bite", 38, "i2_hold", 52, "guard" },
      tracks = { anim.show("Puff", 10, 22) },
      events = { [0] = "Turn", [6] = "NotTurn", [9] = { "PlaySound.Sound", 1 }, [10] = "I3",
                 [19] = { { "I4" }, { "PlaySound.Sound", 3 } } } },
  }),
  transitions = {},
}

-- The chain's own branches: the first swipe leaps to the spin, the spin runs on into the roar, and the
-- roar opens the pounce and the second bite.
for _, t in ipairs({
  anim.go("Attack_a", "Attack_d", "Attack == 4", { blend = 3 }),
  anim.after("Attack_d", "Roar", 1),
  anim.go("Roar", "Attack_e", "Attack == 5", { blend = 3 }),
  anim.go("Roar", "Skill_i2", "i1", { blend = 3 }),
  anim.after("Roar", "Idle", 1),
  anim.after("Skill_i2", "Idle", 1),
}) do table.insert(set.transitions, t) end
local function eased() return { blend = 3 } end
shared.transitions(set, { free = free, interruptible = interruptible, eased = eased, skill_u = false, ultimate = false,
                       i_trigger = "i", chain = { "Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_e" },
                       blend = 3 })

-- Dust kicks up at the feet as the spin whirls, the pounce lands and the fighter hits the ground.
for state, window in pairs({ Attack_d = { 9, 22 }, Attack_e = { 20, 28 }, Dao = { 0, 9 } }) do
  local st = set.states[state]
  st.tracks = st.tracks or {}
  table.insert(st.tracks, anim.show("Dust", window[1], window[2]))
end

-- ---------------------------------------------------------------------------------------------- templates
-- Of 34000 health the chain to the spin takes about 2300 and the pounce 900 more; the first bite about
-- 2200, the second 2800.

local pics = "fighters/lumeth3/"

local lane = shared.lane
local function hitbox(name, box, record) return shared.hitbox(name, box, record, "lumeth3_spark") end
local picture = shared.pictures(pics)
-- A swipe: the claw marks at `at`, turned `turn` degrees, hidden until the clip shows them.
local function arc(name, at, size, turn, flip)
  local out = picture(name, "claw_arc", at, size, 6, { active = false })
  out.rotation = { 0, 0, turn or 0 }
  if flip then out.scale = { size, -size, 1 } end
  return out
end

-- A bite or the pounce, spawned under the root: its box `box` { w, h, x, y }, its picture, the hit's
-- `record`; it lives `life` seconds.
local function strike(name, box, look, life, record)
  local hit = { class = "OnceSkill", tx = "lumeth3_spark", sound = "battle/hit_heavy" }
  for k, v in pairs(record) do hit[k] = v end
  return { name = name, components = {
    { class = "BoxCollider", trigger = true, offset = { box[3], box[4] }, size = { box[1], box[2] } },
    hit,
    { class = "Delete", time = life },
  }, children = { lane(box[3], box[1]), look } }
end
-- The bite's jaws snap shut where its box is: the picture, `size` across, squeezes closed and fades (its
-- clip scales the inner object, the outer one sizes it).
local function snapping(at, size)
  return { name = "Jaws", position = { at[1], at[2], 0 }, scale = { size, size, 1 }, children = {
    { name = "Snap", components = {
      { class = "SpriteRenderer", picture = pics .. "bite_snap", order = 7 },
      { class = "Animator", set = "lumeth3_snap" },
    } },
  } }
end
local snap_set = { start = "Snap", states = { Snap = { frames = 18, tracks = {
  { path = "", field = "scale", keys = { [0] = { 1.0, 1.3, 1 }, [5] = { 1.1, 0.7, 1 }, [18] = { 1.25, 0.75, 1 } } },
  { path = "", class = "SpriteRenderer", field = "color", keys = { [0] = { 255, 255, 255, 255 }, [8] = { 255, 255, 255, 255 },
                                                                     [18] = { 255, 255, 255, 0 } } },
} } } }

local templates = {
  -- The sparks where the blows land: a firecracker pop at the chest.
  lumeth3_spark = fx.spark("lumeth3_spark", { picture = pics .. "spark_hit", height = 1.2, ahead = 0.15, size = 0.5 }),

  -- The pounce's paws slamming down: a hit that knocks the foe down the way it is pounced.
  lumeth3_a5 = strike("lumeth3_a5", { 1.2, 1.2, 0.95, 0.8 }, arc("Claws", { 0.95, 0.85 }, 0.45, -150, true), 0.25,
    { damage = 900, jiang = 0.8, dashpower = 3, dashtime = 0.15, jianzhen = 0.08, high = 0.8, cshak = 0.5 }),
  -- The first bite, where the leap has landed, and a little behind for a foe it leapt over.
  lumeth3_i = strike("lumeth3_i", { 1.9, 1.3, 0.45, 1.2 }, snapping({ 0.75, 1.25 }, 0.4), 0.3,
    { i = true, damage = 2200, jiang = 0.7, dashpower = 3, dashtime = 0.12, jianzhen = 0.08, high2 = 0.3, cshak = 0.45 }),
  -- The second bite: a bigger snap that throws the foe high.
  lumeth3_i2 = strike("lumeth3_i2", { 2.0, 1.6, 0.6, 1.2 }, snapping({ 0.85, 1.25 }, 0.5), 0.3,
    { i = true, damage = 2800, jiang = 1.0, dashpower = 4, dashtime = 0.2, jianzhen = 0.12, high = 1.3, cshak = 0.7,
      cshakt = 0.25 }),

  -- The fighter: its record, set and figure, the I skill's icon (no U skill, no ultimate), its afterimages
  -- as it leaps (cherry, fading fast) and its clips' sounds by index; then its own children of the body.
  Lumeth3 = shared.body { name = "Lumeth3", set = "lumeth3", pics = pics, skills = { "i" },
    ghost = { 240, 90, 110, 170 },
    sounds = { "battle/swing_light", "battle/swing_heavy", "lumeth3/cymbal", "lumeth3/snap" },
    record = { class = "Lumeth3", Speed = 5, ucd = 0, icd = 10, ocd = 0,
      a5 = "lumeth3_a5", i = "lumeth3_i", i2 = "lumeth3_i2", iw = "Lumeth3/IW", iw2 = "Lumeth3/IW2" },
    children = {
      hitbox("Hitbox_a", { 1.00, 1.00, 1.00, 1.20 },
             { damage = 350, jiang = 0.35, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.04, cshak = 0.2,
               sound = "battle/hit_light" }),
      hitbox("Hitbox_b", { 0.90, 1.10, 0.95, 1.25 },
             { damage = 450, jiang = 0.4, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.05, cshak = 0.25,
               sound = "battle/hit_medium" }),
      hitbox("Hitbox_c", { 0.90, 0.90, 0.95, 1.50 },
             { damage = 550, jiang = 0.5, dashpower = 2.5, dashtime = 0.1, jianzhen = 0.06, high2 = 0.3, cshak = 0.35,
               sound = "battle/hit_medium" }),
      hitbox("Hitbox_d", { 2.80, 1.20, 0.00, 0.90 },
             { damage = 950, jiang = 0.7, dashpower = 2, dashtime = 0.12, jianzhen = 0.08, high = 0.9, cshak = 0.5,
               sound = "battle/hit_heavy" }),
      -- Last, after the attack boxes: child 0 must stay the body's own attack object.
      shared.dust("fighters/lumeth2/dust", { -0.1, 0.05 }, 1.2),
      -- The paws' swipes, where the boxes are, and the spin's circle.
      arc("Arc_a", { 1.0, 1.2 }, 0.36, 160),
      arc("Arc_b", { 0.9, 1.3 }, 0.36, 10),
      arc("Arc_d", { 0.0, 0.95 }, 0.55, 0),
      arc("Arc_e", { 0.95, 0.85 }, 0.45, -150, true),
      -- The puff of mane where a leap lands, and the roar's ring of fur.
      picture("Puff", "mane_puff", { 0.0, 0.25 }, 0.45, 6, { active = false }),
      picture("Roar", "mane_puff", { 0.55, 1.95 }, 0.5, 6, { active = false }),
      -- Where the leaps land the root.
      { name = "IW", position = { 1.5, 0, 0 } },
      { name = "IW2", position = { 1.0, 0, 0 } },
    } },
}

-- ------------------------------------------------------------------------------------------------ moves
-- The move list, played by key presses against a standing foe (`workbench moves`). The chain's J presses
-- come while the clips keep `isa` up: Attack_a frames 11-17, Attack_b 12-23, Attack_c 14-25; a press in
-- Attack_a's frames 17-24 (`isa1`) leaps to the spin; the roar keeps `isa2` up from frame 4 to 32.
local press, hold = mv.press, mv.hold
local swipe = { press("J", 0) }
local chain2 = mv.keys(swipe, { press("J", 13, "Attack_a") })
local chain3 = mv.keys(chain2, { press("J", 14, "Attack_b") })
local chain4 = mv.keys(chain3, { press("J", 16, "Attack_c") })
local leap4 = mv.keys(swipe, { press("J", 20, "Attack_a") })

local common = mv.common()
local move_list = mv.keys(common.walks, {
  { name = "swipe", keys = swipe, expect = { hits = 1, max_hits = 1, first_hit = 12, reaches = { "Attack_a" } } },
  { name = "two-step chain", keys = chain2, expect = { hits = 2, reaches = { "Attack_b" } } },
  { name = "three-step chain ends on the butt", keys = chain3, expect = { hits = 3, reaches = { "Attack_c" } } },
  { name = "four-step chain ends on the spin and the roar", keys = chain4, frames = 160,
    expect = { hits = 4, damage = 2000, reaches = { "Attack_d", "Roar", "Idle" }, foe_launched = true } },
  { name = "the whole chain: the spin turns about, the pounce turns back on the foe",
    keys = mv.keys(chain4, { press("J", 10, "Roar"), hold("back", 0, 6, "Attack_e") }), frames = 200,
    expect = { hits = 5, reaches = { "Attack_d", "Roar", "Attack_e" } } },
  { name = "a late press on the swipe leaps to the spin", keys = leap4,
    expect = { hits = 2, max_hits = 2, reaches = { "Attack_a", "Attack_d" } } },
  { name = "early press does not chain", keys = { press("J", 0), press("J", 8, "Attack_a") },
    expect = { hits = 1, max_hits = 1 } },
  { name = "late press ends the chain", keys = { press("J", 0), press("J", 27, "Attack_a") },
    expect = { hits = 1, max_hits = 1 } },
  { name = "the roar, then the pounce", keys = mv.keys(leap4, { press("J", 10, "Roar") }), frames = 160,
    setup = { distance = 1.3 }, expect = { hits = 3, reaches = { "Roar", "Attack_e" } } },
  { name = "the pounce steered up the stage onto a foe deeper in it",
    keys = mv.keys(leap4, { press("J", 10, "Roar"), hold("up", 0, 30, "Attack_e") }), frames = 160,
    setup = { distance = 1.3, depth = 0.6 }, expect = { hits = 1, max_hits = 1, reaches = { "Attack_e" } } },
  { name = "the pounce steered down the stage onto a foe nearer the front",
    keys = mv.keys(leap4, { press("J", 10, "Roar"), hold("down", 0, 30, "Attack_e") }), frames = 160,
    setup = { distance = 1.3, depth = -0.6 }, expect = { hits = 1, max_hits = 1, reaches = { "Attack_e" } } },
  { name = "the pounce goes straight without the stick", keys = mv.keys(leap4, { press("J", 10, "Roar") }),
    frames = 160, setup = { distance = 1.3, depth = 0.6 }, expect = { max_hits = 0, reaches = { "Attack_e" } } },
  { name = "bite", keys = { press("I", 0) }, setup = { distance = 2.2 },
    expect = { hits = 1, max_hits = 1, damage = 1700, reaches = { "Skill_i" }, travel = 1.4 } },
  { name = "bite from close: the leap carries the lion over the foe and the jaws still catch it",
    keys = { press("I", 0) }, setup = { distance = 1.1 }, expect = { hits = 1, max_hits = 1, reaches = { "Skill_i" } } },
  { name = "bite missed by a foe out of its lane", keys = { press("I", 0) }, setup = { distance = 2.2, depth = 0.8 },
    frames = 70, expect = { max_hits = 0, reaches = { "Skill_i" } } },
  { name = "chain into the bite", keys = mv.keys(chain2, { press("I", 16, "Attack_b") }),
    expect = { hits = 3, reaches = { "Attack_b", "Skill_i" } } },
  { name = "the roar, then the second bite", keys = mv.keys(leap4, { press("I", 10, "Roar") }), frames = 160,
    setup = { distance = 1.3 }, expect = { hits = 3, reaches = { "Roar", "Skill_i2" }, foe_launched = true } },
  { name = "juggle: the spin, then the bite in the air", keys = mv.keys(leap4, { press("I", 14, "Attack_d") }),
    setup = { distance = 1.3 }, expect = { hits = 3, air_hits = 1, reaches = { "Attack_d", "Skill_i" } } },
  { name = "juggle a thrown foe", keys = swipe, setup = { distance = 1.5, foe_launch = 0.6 },
    expect = { hits = 1, air_hits = 1 } },
}, common.reactions)

-- The shared skeleton with the props: the claws out of each paw, the kite-tail ribbon and the lion's cloth
-- body trailing behind the moves. The back paw keeps the angle a pose gives it, so its claws turn with it.
local bones, limbs = shared.skeleton { prop = "claws_front", extra = {
  { name = "claws_b", piece = "claws_back", parent = "hand_b" },
  { name = "sash", piece = "sash_tail", parent = "hip", spring = { stiffness = 100, damping = 8, limit = 60 } },
  { name = "cloth", piece = "lion_cloth", parent = "torso", spring = { stiffness = 90, damping = 8, limit = 40 } },
} }
limbs.arm_b.flat = true

return {
  moves = { Lumeth3 = move_list },
  templates = templates,
  -- 203 drawing units from sole to crown: about 2 world units.
  figures = { lumeth3 = shared.figure("lumeth3", bones, limbs, poses) },
  animation_sets = { lumeth3 = set, lumeth3_snap = snap_set },
}
