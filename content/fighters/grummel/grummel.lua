-- Grummel the clockwork temple guardian: his rig over the baked pieces (rig.md), his poses and his
-- animation set. Figure space is world units, y up, his feet at (0, 0), facing right. At rest (as drawn)
-- his hip joint is at (0, 0.99), his ankles at y 0.12, his front grip at (0.62, 1.06); the spring mace's
-- head sits 0.71 above the grip along the haft. His back fist is empty: a pose puts it where it wants.
local anim = import("animation")
local fx = import("fx")
local shared = import("fighter")
local mv = import("moves")

local G = 0.12  -- ankle height with the sole flat on the ground

-- Poses from a short description (content/lib/fighter.lua): `prop` is the mace's angle, 0 head up, 90
-- level and pointing forward; `back` is where the empty back fist goes.
local pose = shared.poser(0.04)
-- The empty back fist goes as far towards where a pose wants it as the arm allows (its shoulder at rest is
-- 0.26 behind and 0.44 above the hip joint; the arm reaches 0.5).
local function P(t)
  local out = pose(t)
  if out.hands and out.hands.arm_b then out.hands.arm_b = shared.within_reach(out.hands.arm_b, t, { -0.26, 0.44 }, 0.5) end
  return out
end

local F, B = { 0.36, G }, { -0.38, G }  -- the stance's planted feet: wide and square, a statue's

local poses = {}

-- Stance: set low on his heavy legs, the mace held up before him leaning forward, the back fist closed at
-- his hip.
poses.guard = P { hip = { -0.02, 0.90 }, lean = 6, head = -4, front = { 0.50, 1.12 }, prop = 28, back = { -0.20, 1.00 }, f = F, b = B }
poses.guard_low = P { hip = { -0.03, 0.88 }, lean = 8, head = -6, front = { 0.49, 1.09 }, prop = 32, back = { -0.19, 0.98 }, f = F, b = B }

-- Step 1, the jab: the mace drawn back by his ear, then the bell head punched straight out.
poses.a_wind = P { hip = { -0.08, 0.89 }, lean = -4, head = -6, front = { 0.16, 1.42 }, prop = 60, back = { 0.10, 1.10 }, f = F, b = B }
poses.a_strike = P { hip = { 0.12, 0.86 }, lean = 16, head = -10, front = { 0.78, 1.28 }, prop = 92, back = { -0.30, 1.04 }, f = F, b = B, face = "head_shout" }
poses.a_hold = P { hip = { 0.10, 0.87 }, lean = 14, head = -8, front = { 0.74, 1.24 }, prop = 86, back = { -0.28, 1.02 }, f = F, b = B }

-- Step 2, the bell: the mace swung up over his helm and brought down on the foe's crown.
poses.b_wind = P { hip = { -0.10, 0.90 }, lean = -10, head = -14, front = { 0.10, 1.82 }, prop = -30, back = { -0.34, 1.30 }, f = F, b = B }
poses.b_strike = P { hip = { 0.16, 0.80 }, lean = 26, head = -14, front = { 0.80, 1.02 }, prop = 140, back = { -0.20, 0.96 }, f = F, b = B, face = "head_shout" }
poses.b_hold = P { hip = { 0.14, 0.81 }, lean = 22, head = -10, front = { 0.76, 1.00 }, prop = 134, back = { -0.20, 0.96 }, f = F, b = B }

-- Step 3, the spring let go: wound down low with the mace cocked at his hip, then the whole body uncoils
-- in one long thrust.
poses.c_wind = P { hip = { -0.12, 0.74 }, lean = 20, head = -4, front = { 0.10, 0.98 }, prop = 80, back = { 0.30, 1.02 }, f = F, b = B }
poses.c_strike = P { hip = { 0.24, 0.86 }, lean = 20, head = -12, front = { 0.86, 1.20 }, prop = 88, back = { -0.36, 1.10 }, f = { 0.50, G }, b = { -0.30, G }, face = "head_shout" }
poses.c_hold = P { hip = { 0.22, 0.86 }, lean = 18, head = -10, front = { 0.82, 1.18 }, prop = 84, back = { -0.34, 1.08 }, f = { 0.50, G }, b = { -0.30, G } }

-- U, the spring lunge: the coil wound tight in a deep crouch, the mace levelled; then he shoots forward
-- behind it.
poses.u_coil = P { hip = { -0.16, 0.70 }, lean = 26, head = -6, front = { 0.20, 0.96 }, prop = 90, back = { 0.10, 0.92 }, f = F, b = { -0.44, G } }
poses.u_lunge = P { hip = { 0.26, 0.78 }, lean = 32, head = -14, front = { 0.92, 1.10 }, prop = 92, back = { -0.40, 1.02 }, f = { 0.58, G }, b = { -0.36, G }, face = "head_shout" }
poses.u_hold = P { hip = { 0.20, 0.80 }, lean = 26, head = -10, front = { 0.84, 1.08 }, prop = 96, back = { -0.34, 1.00 }, f = { 0.52, G }, b = { -0.38, G } }
-- U follow-up, the recoil: the mace dropped low behind his front knee and sprung up under the foe's chin.
poses.u1_low = P { hip = { 0.04, 0.70 }, lean = 30, head = -6, front = { 0.40, 0.74 }, prop = 170, back = { -0.20, 0.90 }, f = F, b = B }
poses.u1_rise = P { hip = { 0.10, 0.96 }, lean = -8, head = -24, front = { 0.48, 1.86 }, prop = 10, back = { -0.36, 1.10 }, f = F, b = { -0.32, 0.20 }, face = "head_shout" }
poses.u1_hold = P { hip = { 0.08, 0.94 }, lean = -6, head = -20, front = { 0.46, 1.80 }, prop = 16, back = { -0.34, 1.08 }, f = F, b = B }

-- I, the grinding gears: short clanking blows from side to side, then a full turn of the mace round his
-- body, then a leap and a blow into the paving that blows steam from his vents.
poses.i1_a = P { hip = { 0.08, 0.86 }, lean = 14, head = -8, front = { 0.70, 1.36 }, prop = 60, back = { -0.10, 1.10 }, f = F, b = B, face = "head_shout" }
poses.i1_b = P { hip = { 0.10, 0.84 }, lean = 18, head = -10, front = { 0.74, 1.00 }, prop = 128, back = { 0.00, 1.04 }, f = F, b = B }
poses.i_hold = P { hip = { 0.06, 0.86 }, lean = 12, head = -6, front = { 0.62, 1.12 }, prop = 70, back = { -0.22, 1.00 }, f = F, b = B }
poses.i2_wind = P { hip = { -0.06, 0.86 }, lean = -6, head = -4, front = { -0.18, 1.26 }, prop = -90, back = { 0.16, 1.10 }, f = F, b = B }
poses.i2_sweep = P { hip = { 0.18, 0.82 }, lean = 22, head = -12, front = { 0.86, 1.16 }, prop = 100, back = { -0.36, 1.06 }, f = { 0.48, G }, b = B, face = "head_shout" }
poses.i3_crouch = P { hip = { -0.04, 0.68 }, lean = 24, head = -8, front = { 0.56, 0.92 }, prop = 20, back = { -0.10, 0.96 }, f = F, b = B }
poses.i3_jump = P { hip = { 0.10, 1.16 }, lean = -4, head = -16, front = { 0.30, 1.92 }, prop = -20, back = { -0.30, 1.50 }, f = { 0.36, 0.36 }, b = { -0.24, 0.30 }, face = "head_shout" }
poses.i3_slam = P { hip = { 0.20, 0.62 }, lean = 38, head = -16, front = { 0.84, 0.80 }, prop = 168, back = { -0.10, 0.80 }, f = { 0.50, G }, b = { -0.40, G }, face = "head_shout" }
poses.i3_hold = P { hip = { 0.18, 0.64 }, lean = 34, head = -12, front = { 0.80, 0.82 }, prop = 164, back = { -0.10, 0.82 }, f = { 0.50, G }, b = { -0.40, G } }

-- Ultimate, the great unwinding: both arms up as the key in his back spins free, then the mace whirled
-- before him on the running-down spring, and one last blow with everything left in it.
poses.ay_wind = P { hip = { 0.00, 0.94 }, lean = -8, head = -26, front = { 0.30, 1.86 }, prop = 0, back = { -0.40, 1.76 }, f = F, b = B, face = "head_shout" }
poses.ay_spin_a = P { hip = { 0.14, 0.84 }, lean = 18, head = -12, front = { 0.84, 1.32 }, prop = 70, back = { -0.30, 1.20 }, f = { 0.46, G }, b = B, face = "head_shout" }
poses.ay_spin_b = P { hip = { 0.12, 0.82 }, lean = 20, head = -10, front = { 0.76, 0.96 }, prop = 140, back = { -0.20, 1.24 }, f = { 0.46, G }, b = B, face = "head_shout" }
poses.ay_slam = P { hip = { 0.22, 0.58 }, lean = 40, head = -18, front = { 0.88, 0.78 }, prop = 170, back = { 0.40, 0.92 }, f = { 0.52, G }, b = { -0.42, G }, face = "head_shout" }

-- Escape: folded down behind the mace, his arms over his helm.
poses.duck = P { hip = { -0.06, 0.52 }, lean = 32, head = -14, front = { 0.40, 0.92 }, prop = 40, back = { 0.22, 1.00 }, f = { 0.32, G }, b = { -0.36, G } }
-- Scroll: the mace grounded head up at his side, the free hand held flat before the dial at his heart.
poses.seal = P { hip = { 0.0, 0.89 }, lean = 0, head = -4, front = { 0.50, 0.98 }, prop = 0, back = { 0.20, 1.30 }, f = { 0.32, G }, b = { -0.34, G } }
-- Summon: the mace's head thumped on the ground, the back fist raised.
poses.raise = P { hip = { 0.02, 0.88 }, lean = -4, head = -20, front = { 0.52, 1.00 }, prop = 176, back = { -0.26, 1.76 }, f = F, b = B, face = "head_shout" }

-- Hurt: his works jolt him stiffly back, the mace flung up; a heavy blow folds him forward at the girdle
-- like a statue toppling, the mace's head dropped to the ground.
poses.hurt = P { hip = { -0.12, 0.88 }, lean = -18, head = -22, front = { 0.36, 1.22 }, prop = -10, back = { -0.60, 1.06 }, f = F, b = B, face = "head_hurt" }
poses.hurt_after = P { hip = { -0.08, 0.87 }, lean = -8, head = -12, front = { 0.42, 1.14 }, prop = 10, back = { -0.42, 1.00 }, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy = P { hip = { -0.20, 0.80 }, lean = 36, head = 16, front = { 0.30, 0.84 }, prop = 172, back = { 0.10, 0.80 }, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_low = P { hip = { -0.22, 0.74 }, lean = 42, head = 18, front = { 0.30, 0.78 }, prop = 178, back = { 0.12, 0.74 }, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_after = P { hip = { -0.14, 0.80 }, lean = 24, head = 8, front = { 0.38, 0.92 }, prop = 140, back = { 0.04, 0.90 }, f = F, b = B, face = "head_hurt" }

-- Launched: thrown back stiff as a bronze bell, legs together and arms out, turning over slowly.
poses.fly_1 = P { hip = { 0.0, 1.00 }, bones = { hip = -24 }, lean = -10, head = -24, front = { 0.12, 1.80 }, prop = 60,
                  back = { -0.50, 1.56 }, f = { 0.44, 0.26 }, b = { 0.30, 0.22 }, face = "head_hurt" }
poses.fly_2 = P { hip = { 0.0, 1.00 }, bones = { hip = -52 }, lean = -8, head = -22, front = { -0.24, 1.78 }, prop = 30,
                  back = { -0.66, 1.40 }, f = { 0.62, 0.56 }, b = { 0.52, 0.46 }, face = "head_hurt" }
poses.fly_3 = P { hip = { 0.0, 1.00 }, bones = { hip = -76 }, lean = -4, head = -18, front = { -0.44, 1.62 }, prop = -10,
                  back = { -0.72, 1.20 }, f = { 0.74, 0.80 }, b = { 0.68, 0.70 }, face = "head_hurt" }

-- Down: fallen flat like a statue off its plinth, legs straight, the mace lying over his head.
poses.down = P { hip = { -0.05, 0.44 }, bones = { hip = -90, foot_f = -80, foot_b = -80 }, lean = 0, head = -4,
                 front = { -0.30, 0.30 }, prop = -80, back = { -0.20, 0.40 }, f = { 0.78, 0.26 }, b = { 0.76, 0.20 }, face = "head_hurt" }
-- (his works run down: the helm lolls and the mace slips from his grip)
poses.knocked_out = anim.pose(poses.down, { head = 18, prop = -100 })
poses.buckle = P { hip = { -0.16, 0.62 }, lean = -24, head = -26, front = { 0.28, 0.92 }, prop = 140, back = { -0.48, 0.96 }, f = F, b = B, face = "head_hurt" }
-- Getting up: he levers himself up on the mace's haft, jerks onto a knee, and clanks up into the stance.
poses.sit_push = P { hip = { -0.06, 0.44 }, bones = { hip = -60, foot_f = -36, foot_b = -36 }, lean = 24, head = -6,
                     front = { 0.12, 0.52 }, prop = 176, back = { -0.40, 0.26 }, f = { 0.72, 0.20 }, b = { 0.60, 0.16 } }
poses.sit_up = P { hip = { -0.08, 0.36 }, bones = { hip = -36 }, lean = 36, head = -2, front = { 0.40, 0.56 }, prop = 178,
                   back = { -0.34, 0.36 }, f = { 0.60, G }, b = { 0.26, G } }
poses.crouch_up = P { hip = { -0.02, 0.62 }, lean = 26, head = -12, front = { 0.46, 0.84 }, prop = 176, back = { -0.16, 0.84 }, f = F, b = { -0.30, G } }

-- The walk: 24 frames a cycle, each sole flat on the ground and still in the world for ten frames while
-- the other swings (the set plays it at Running / 5, so the feet match 5 units a second). A statue's
-- tread: a heavy bob, the mace carried upright and swaying with his steps.
local stride = 5 / 60 * 10  -- what the ground moves under a planted foot in ten frames
local function foot(phase) return shared.walk_foot(phase, { x = 0.0, stride = stride, ground = G, lift = 0.2 }) end
local walk = {}
for frame = 0, 24, 2 do
  local phase = frame / 24
  local swing = math.sin(2 * math.pi * phase)
  walk[frame] = P { hip = { 0.0, 0.805 + 0.03 * math.cos(4 * math.pi * phase + math.pi * 0.2) }, lean = 10, head = -6,
                    front = { 0.48, 1.14 + 0.02 * swing }, prop = 20 + 6 * swing, back = { -0.22 - 0.12 * swing, 1.00 },
                    f = foot(phase), b = foot((phase + 0.5) % 1) }
end

local keys = shared.keys
-- The attack boxes (world units from his feet, facing right; the template mirrors them with the body).
-- Children of the body switched on by the clips:
--
--   child         size (w, h)   centre (x, y)   where the mace is
--   Hitbox_a      1.00 x 0.70   (1.20, 1.30)    the jab: the bell head punched out at chest height
--   Hitbox_b      0.90 x 1.20   (1.10, 1.00)    the bell brought down before him
--   Hitbox_l1     1.10 x 1.00   (1.10, 1.10)    (`l1`) the lunge, the gears' blows, the mace blows in the I windows
--   Hitbox_l2     1.00 x 1.60   (0.95, 1.20)    (`l2`) the recoil, the leaping blow, the thrust in the second window
--   Hitbox_ay     2.40 x 2.00   (1.20, 1.00)    the ultimate's whirling mace, and its last blow
--
-- Spawned at his root: step 3's burst (`a3`) 1.3 ahead, the lunge's burst (`u1`) 1.0 ahead, the steam of
-- the leaping blow (`i3`, which strikes no one).
--
-- Sounds (the body's PlaySound list, by index): 0 light swing, 1 heavy swing, 2 the gong, 3 the bronze
-- clang of the mace's head, 4 the spring let go, 5 the key's ratchet winding down.
-- Stun (the float "Jiang", seconds): above 0.5 plays the heavy hurt, below it the light one.

-- The states he acts from: the skills, the ultimate, the scroll and the summon start from them by trigger.
local free = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c" }
-- The states a hit interrupts.
local interruptible = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_e", "Grum_u", "Grum_u1",
                        "Grum_i1", "Grum_i2", "Grum_i3", "Mijuan", "Tongling", "Getup" }

local lunge = shared.lunge
-- A window of his own (`Grummel.<field>`) open from `from` to `to`.
local function window(field, from, to) return anim.set("Grummel." .. field, anim.window(from, to)) end
-- A hitbox switched on in each of the frame spans { from, to }.
local function blows(path, spans)
  local k = { [0] = false }
  for _, s in ipairs(spans) do k[s[1]], k[s[2]] = true, false end
  return { path = path, class = "BoxCollider", field = "enabled", keys = k }
end

local set = {
  figure = "grummel",
  start = "Idle",
  parameters = shared.parameters({
    a = "trigger",   -- J inside an I window: the mace blow
    u = "trigger",   -- U: the lunge
    u1 = "trigger",  -- U inside its window: the recoil
    i1 = "trigger",  -- I: the gears' first stage
    i2 = "trigger",  -- I inside the first window: the full turn
    i3 = "trigger",  -- I inside the second window: the leaping blow
    ay = "trigger",  -- O: the great unwinding
  }),
  states = shared.states({ idle = 64, walk = walk, walk_frames = 24, cry = 2 }, {
    Attack_a = { tag = "a", frames = 30,
      poses = keys { 0, "guard", 5, "a_wind", 8, "a_strike", 11, "a_strike", 24, "a_hold", 30, "guard" },
      tracks = { anim.on("Hitbox_a", "BoxCollider", 7, 11), anim.show("Arc_a", 7, 12), window("isa", 13, 25) },
      events = { [4] = { "PlaySound.Sound", 0 }, [5] = lunge(2, 0.08) } },
    Attack_b = { tag = "a", frames = 32,
      poses = keys { 0, "guard", 7, "b_wind", 10, "b_strike", 13, "b_strike", 26, "b_hold", 32, "guard" },
      tracks = { anim.on("Hitbox_b", "BoxCollider", 9, 13), anim.show("Arc_b", 9, 14), window("isa", 15, 27) },
      events = { [6] = { "PlaySound.Sound", 0 }, [7] = lunge(2.5, 0.08) } },
    -- The held depth keys glide him into or out of the stage as he winds down, until he stops to strike.
    Attack_c = { tag = "a", frames = 40,
      poses = keys { 0, "guard", 6, "c_wind", 12, "c_wind", 15, "c_strike", 18, "c_strike", 32, "c_hold", 40, "guard" },
      tracks = { anim.show("Arc_c", 14, 19) },
      events = { [3] = "A31", [12] = { { "Stop1" }, { "PlaySound.Sound", 1 } }, [13] = lunge(4, 0.08),
                 [15] = { { "A3" }, { "PlaySound.Sound", 4 } } } },
    -- J in the first I window: the bell brought down.
    Attack_d = { tag = "t", frames = 30,
      poses = keys { 0, "i_hold", 5, "b_wind", 9, "b_strike", 12, "b_strike", 24, "b_hold", 30, "guard" },
      tracks = { blows("Hitbox_l1", { { 8, 12 } }), anim.show("Arc_b", 8, 13) },
      events = { [4] = { "PlaySound.Sound", 1 } } },
    -- J in the second I window: the spring thrust that throws the foe up.
    Attack_e = { tag = "t", frames = 34,
      poses = keys { 0, "i_hold", 6, "c_wind", 11, "c_strike", 14, "c_strike", 26, "c_hold", 34, "guard" },
      tracks = { blows("Hitbox_l2", { { 10, 14 } }), anim.show("Arc_c", 10, 15) },
      events = { [5] = { "PlaySound.Sound", 1 }, [9] = lunge(3, 0.08) } },

    -- U: the lunge, its burst where the mace's head stops, and the window for the recoil.
    Grum_u = { tag = "t", frames = 46,
      poses = keys { 0, "guard", 6, "u_coil", 12, "u_coil", 16, "u_lunge", 21, "u_lunge", 34, "u_hold", 46, "guard" },
      tracks = { blows("Hitbox_l1", { { 14, 20 } }), anim.show("Arc_u", 14, 20), window("isu", 22, 44) },
      events = { [0] = "Turn", [5] = "NotTurn", [11] = { "PlaySound.Sound", 1 }, [13] = lunge(9, 0.14),
                 [18] = { { "U1" }, { "PlaySound.Sound", 4 } }, [22] = "Stop1" } },
    -- U follow-up: the recoil under the chin.
    Grum_u1 = { tag = "t", frames = 40,
      poses = keys { 0, "u_hold", 4, "u1_low", 9, "u1_rise", 13, "u1_rise", 28, "u1_hold", 40, "guard" },
      tracks = { blows("Hitbox_l2", { { 8, 13 } }), anim.show("Arc_c", 8, 14) },
      events = { [3] = { "PlaySound.Sound", 1 }, [4] = lunge(4, 0.08) } },

    -- I, first stage: two clanking blows, then the window for the full turn.
    Grum_i1 = { tag = "t", frames = 40,
      poses = keys { 0, "guard", 5, "i1_a", 9, "i1_b", 13, "i1_a", 17, "i1_b", 30, "i_hold", 40, "guard" },
      tracks = { blows("Hitbox_l1", { { 8, 10 }, { 15, 17 } }), window("isi", 18, 38) },
      events = { [0] = "Turn", [5] = "NotTurn", [4] = { "PlaySound.Sound", 0 }, [12] = { "PlaySound.Sound", 0 } } },
    -- I, second stage: the full turn of the mace, then the window for the leaping blow.
    Grum_i2 = { tag = "t", frames = 40,
      poses = keys { 0, "i_hold", 6, "i2_wind", 11, "i2_sweep", 14, "i2_sweep", 30, "i_hold", 40, "guard" },
      tracks = { blows("Hitbox_l1", { { 10, 14 } }), anim.show("Arc_u", 10, 15), window("isi1", 18, 38) },
      events = { [5] = { "PlaySound.Sound", 1 }, [8] = lunge(3, 0.08) } },
    -- I, last stage: a step in depth by the held keys, the leap, and the blow that blows the steam out.
    Grum_i3 = { tag = "t", frames = 52,
      poses = keys { 0, "i_hold", 6, "i3_crouch", 12, "i3_jump", 20, "i3_slam", 24, "i3_slam", 38, "i3_hold", 52, "guard" },
      tracks = { blows("Hitbox_l2", { { 19, 23 } }), anim.show("Dust", 20, 28) },
      events = { [7] = "I3a", [8] = lunge(4, 0.12), [16] = { "PlaySound.Sound", 1 },
                 [20] = { { "I3" }, { "PlaySound.Sound", 3 } }, [24] = "Stop1" } },

    -- The ultimate is tagged "batia": a round he ends with it shows his cut-in. The key in his back spins
    -- free, the clock at his heart bursts open behind him, and the mace whirls in four blows and a last one.
    Aoyi = { tag = "batia", frames = 124,
      poses = keys { 0, "guard", 8, "ay_wind", 26, "ay_wind", 32, "ay_spin_a", 40, "ay_spin_b", 48, "ay_spin_a",
                     56, "ay_spin_b", 64, "ay_spin_a", 76, "ay_wind", 88, "ay_slam", 104, "ay_slam", 124, "guard" },
      tracks = { blows("Hitbox_ay", { { 33, 36 }, { 41, 44 }, { 49, 52 }, { 57, 60 }, { 88, 92 } }),
                 anim.show("ClockBurst", 12, 110), anim.show("Dust", 88, 96),
                 anim.set("残影.openGhoseEffect", anim.window(30, 92)) },
      events = { [0] = { { "Unscale" }, { "ReadyToDash1", 0 }, { "ReadyToDash2", 0.02 } }, [6] = { "PlaySound.Sound", 2 },
                 [12] = { "PlaySound.Sound", 5 },
                 [31] = { "PlaySound.Sound", 0 }, [39] = { "PlaySound.Sound", 0 }, [47] = { "PlaySound.Sound", 0 },
                 [55] = { "PlaySound.Sound", 1 }, [86] = { "PlaySound.Sound", 1 }, [88] = { "PlaySound.Sound", 3 } } },
  }),
  transitions = {},
}

-- His own triggers: the skills and the ultimate from where he acts, and the follow-ups from their stages.
local function eased() return { blend = 3 } end
for _, t in ipairs({
  anim.go("Grum_u", "Grum_u1", "u1", eased()),
  anim.go("Grum_i1", "Grum_i2", "i2", eased()),
  anim.go("Grum_i1", "Attack_d", "a", eased()),
  anim.go("Grum_i2", "Grum_i3", "i3", eased()),
  anim.go("Grum_i2", "Attack_e", "a", eased()),
}) do table.insert(set.transitions, t) end
for _, state in ipairs(free) do
  table.insert(set.transitions, anim.go(state, "Aoyi", "ay", eased()))
  table.insert(set.transitions, anim.go(state, "Grum_u", "u", eased()))
  table.insert(set.transitions, anim.go(state, "Grum_i1", "i1", eased()))
  table.insert(set.transitions, anim.go(state, "Mijuan", "mj", eased()))
  table.insert(set.transitions, anim.go(state, "Tongling", "tl", eased()))
end
for _, state in ipairs({ "Grum_u1", "Grum_i2", "Grum_i3", "Attack_d", "Attack_e" }) do
  table.insert(set.transitions, anim.after(state, "Idle", 1))
end
shared.transitions(set, { free = {}, interruptible = interruptible, eased = eased, skill_u = "Grum_u", skill_i = "Grum_i1",
                          chain = { "Attack_a", "Attack_b", "Attack_c" }, blend = 3 })
table.insert(set.states.Dao.tracks, anim.show("Dust", 0, 9))

-- A picture's own clip: it grows through `scales` and fades through `alphas` by frame, turning `spin`
-- degrees over its length.
local function pulse(state, frames, scales, alphas, spin)
  local grow, fade = {}, {}
  for frame, v in pairs(scales) do grow[frame] = { v, v, 1 } end
  for frame, a in pairs(alphas) do fade[frame] = { 255, 255, 255, a } end
  local tracks = { { path = "", field = "scale", keys = grow }, { path = "", class = "SpriteRenderer", field = "color", keys = fade } }
  if spin then tracks[#tracks + 1] = { path = "", field = "rotation", keys = { [0] = { 0, 0, 0 }, [frames] = { 0, 0, spin } } } end
  return { start = state, states = { [state] = { frames = frames, tracks = tracks } } }
end
-- The spring's burst: it bursts out and fades.
local burst_set = pulse("Burst", 24, { [0] = 0.1, [5] = 0.34, [24] = 0.42 }, { [0] = 255, [10] = 230, [24] = 0 })
-- The steam of the leaping blow: it billows up and thins away.
local steam_set = pulse("Billow", 50, { [0] = 0.3, [10] = 0.7, [50] = 0.85 }, { [0] = 230, [20] = 220, [50] = 0 })
-- The clock burst behind him in the ultimate: it opens, turns a full round backwards and closes.
local clock_set = pulse("Unwind", 98, { [0] = 0.05, [10] = 0.6, [16] = 0.55, [84] = 0.6, [98] = 0.05 },
                        { [0] = 120, [10] = 230, [84] = 230, [98] = 0 }, -360)

-- ---------------------------------------------------------------------------------------------- templates
-- Of 34000 health his chain takes about 2500, the U and its recoil about 3300, the three gear stages
-- about 3000, the great unwinding 8000.

local pics = "fighters/grummel/"
local lane = shared.lane
local function hitbox(name, box, record) return shared.hitbox(name, box, record, "grummel_spark") end
local picture = shared.pictures(pics)
local function animated(name, file, at, size, set_name, order)
  return { name = name, position = { at[1], at[2], 0 }, scale = { size, size, 1 }, components = {
    { class = "SpriteRenderer", picture = pics .. file, order = order or 5 },
    { class = "Animator", set = set_name },
  } }
end
local function arc(name, at, size, turn)
  local out = picture(name, "arc_spring", at, size, 6, { active = false })
  out.rotation = { 0, 0, turn or 0 }
  return out
end
-- A burst of the spring at his root: its box `box` { w, h, x, y } and the hit's `record`.
local function spring_burst(name, box, record)
  local hit = { class = "OnceSkill", tx = "grummel_spark", sound = "grummel/clank" }
  for k, v in pairs(record) do hit[k] = v end
  return { name = name, components = {
    { class = "BoxCollider", trigger = true, offset = { box[3], box[4] }, size = { box[1], box[2] } },
    hit,
    { class = "Delete", time = 0.4 },
  }, children = { lane(box[3], box[1]), animated("Burst", "spring_burst", { box[3], box[4] }, 0.5, "grummel_burst", 6) } }
end

local templates = {
  grummel_spark = fx.spark("grummel_spark", { picture = pics .. "spark_hit", height = 1.15, ahead = 0.15, size = 0.5 }),

  -- Step 3: the spring's burst where the thrust ends; it throws the foe back and up.
  grummel_a3 = spring_burst("grummel_a3", { 1.2, 1.0, 1.3, 1.15 },
    { damage = 1300, jiang = 0.8, dashpower = 4, dashtime = 0.15, jianzhen = 0.08, high = 0.7, cshak = 0.5 }),
  -- U: the burst at the end of the lunge.
  grummel_u1 = spring_burst("grummel_u1", { 1.4, 1.4, 1.0, 1.1 },
    { u = true, damage = 1700, jiang = 0.9, dashpower = 1.5, dashtime = 0.12, jianzhen = 0.1, high2 = 0.4, cshak = 0.6 }),
  -- I, last stage: the steam blown from his vents. It is only a picture: the blow itself is on his body.
  grummel_i3 = { name = "grummel_i3", components = { { class = "Delete", time = 0.85 } }, children = {
    animated("Steam", "steam_vent", { 0.9, 0.5 }, 0.7, "grummel_steam", 6),
  } },

  -- The fighter: his record, his set and figure, his cut-in, his afterimages while the mace whirls (brass,
  -- fading fast) and his clips' sounds by index; then his own children of the body.
  Grummel = shared.body { name = "Grummel", set = "grummel", pics = pics, cutin = { "万钧发条", "机关护法" },
    ghost = { 232, 180, 74, 170 },
    sounds = { "battle/swing_light", "battle/swing_heavy", "battle/gong", "grummel/clank", "grummel/spring",
               "grummel/ratchet" },
    record = { class = "Grummel", Speed = 4.6, ucd = 0.3, icd = 0.32, ocd = 0, u1cd = 2, i1cd = 2, maxneng = 40,
      ncolor = { 232, 180, 74, 255 },
      a3 = "grummel_a3", i3 = "grummel_i3", u1 = "grummel_u1", l1 = "Grummel/Hitbox_l1", l2 = "Grummel/Hitbox_l2",
      aiu = true, aii = true, aio = true, aix = 1.5, aiy = 0.4, aiudis = 2.4, aiudis2 = 0.4, aiidis = 1.6,
      aiidis2 = 0.4, aiodis = 2.2, aiodis2 = 0.6, aydamage = 8000 },
    children = {
      hitbox("Hitbox_a", { 1.00, 0.70, 1.20, 1.30 },
             { damage = 500, jiang = 0.4, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.05, cshak = 0.25,
               sound = "battle/hit_light" }),
      hitbox("Hitbox_b", { 0.90, 1.20, 1.10, 1.00 },
             { damage = 700, jiang = 0.45, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.06, high2 = 0.3, cshak = 0.3,
               sound = "grummel/clank" }),
      hitbox("Hitbox_l1", { 1.10, 1.00, 1.10, 1.10 },
             { damage = 600, jiang = 0.45, dashpower = 2, dashtime = 0.08, jianzhen = 0.05, high2 = 0.2, cshak = 0.3,
               sound = "battle/hit_medium" }),
      hitbox("Hitbox_l2", { 1.00, 1.60, 0.95, 1.20 },
             { damage = 1300, jiang = 0.8, dashpower = 2, dashtime = 0.1, jianzhen = 0.08, high = 1.0, cshak = 0.5,
               sound = "battle/hit_heavy" }),
      hitbox("Hitbox_ay", { 2.40, 2.00, 1.20, 1.00 },
             { kind = 2, damage = 1400, jiang = 0.9, dashpower = 1, dashtime = 0.06, jianzhen = 0.08, high2 = 0.3,
               cshak = 0.6, sound = "grummel/clank" }),
      -- Last, after the attack boxes: child 0 must stay the body's own attack object.
      shared.dust(pics .. "dust", { 0.3, 0.05 }, 1.3),
      -- The mace's sweeps, where the boxes are.
      arc("Arc_a", { 0.95, 1.30 }, 0.34, -90),
      arc("Arc_b", { 0.70, 1.25 }, 0.4, -60),
      arc("Arc_c", { 0.85, 1.25 }, 0.36, -80),
      arc("Arc_u", { 0.80, 1.10 }, 0.42, -95),
      -- The clock at his heart thrown open behind him in the ultimate, hidden until it shows it.
      anim.with(animated("ClockBurst", "clock_burst", { 0.2, 1.2 }, 0.55, "grummel_clock", -1), { active = false }),
    } },
}

-- ------------------------------------------------------------------------------------------------ moves
-- His move list, played by key presses against a standing foe (`workbench moves`). The chain's J presses
-- come inside each step's window (frames 13-25 of Attack_a, 15-27 of Attack_b); the follow-ups' inside
-- theirs (frames 22-44 of the lunge, 18-38 of either I stage).
local press, hold = mv.press, mv.hold
local jab = { press("J", 0) }
local chain2 = mv.keys(jab, { press("J", 16, "Attack_a") })
local chain3 = mv.keys(chain2, { press("J", 18, "Attack_b") })
local i1 = { press("I", 0) }
local i2 = mv.keys(i1, { press("I", 22, "Grum_i1") })
local i3 = mv.keys(i2, { press("I", 22, "Grum_i2") })

local common = mv.common()
local move_list = mv.keys(common.walks, {
  { name = "jab", keys = jab, expect = { hits = 1, max_hits = 1, first_hit = 12, reaches = { "Attack_a" } } },
  { name = "two-step chain", keys = chain2, expect = { hits = 2, reaches = { "Attack_b" } } },
  { name = "three-step chain ends in the spring's burst", keys = chain3,
    expect = { hits = 3, damage = 2000, reaches = { "Attack_c" }, foe_launched = true } },
  { name = "early press does not chain", keys = { press("J", 0), press("J", 8, "Attack_a") },
    expect = { hits = 1, max_hits = 1 } },
  { name = "the last step glides into the stage", keys = mv.keys(chain2, { hold("up", 14, 20, "Attack_b"), press("J", 18, "Attack_b") }),
    setup = { distance = 4 }, expect = { reaches = { "Attack_c" } } },
  { name = "lunge", keys = { press("U", 0) }, setup = { distance = 2.2 },
    expect = { hits = 1, damage = 1500, reaches = { "Grum_u" } } },
  { name = "lunge, then the recoil", keys = { press("U", 0), press("U", 26, "Grum_u") }, setup = { distance = 2.2 },
    expect = { hits = 2, reaches = { "Grum_u", "Grum_u1" }, foe_launched = true } },
  { name = "chain into the lunge", keys = mv.keys(chain2, { press("U", 18, "Attack_b") }),
    expect = { hits = 3, reaches = { "Attack_b", "Grum_u" } } },
  { name = "gears, first stage", keys = i1, expect = { hits = 1, reaches = { "Grum_i1" } } },
  { name = "gears, the full turn", keys = i2, expect = { hits = 2, reaches = { "Grum_i1", "Grum_i2" } } },
  { name = "gears, the leaping blow on a third charge", keys = i3, frames = 180, setup = { enhanced = true },
    expect = { hits = 3, reaches = { "Grum_i1", "Grum_i2", "Grum_i3" }, foe_launched = true } },
  { name = "the bell in the first gears window", keys = mv.keys(i1, { press("J", 22, "Grum_i1") }),
    expect = { hits = 2, reaches = { "Grum_i1", "Attack_d" } } },
  { name = "the thrust in the second gears window", keys = mv.keys(i2, { press("J", 22, "Grum_i2") }),
    expect = { hits = 3, reaches = { "Grum_i2", "Attack_e" }, foe_launched = true } },
  { name = "great unwinding", keys = { press("O", 0) }, setup = { points = 2, energy = 40, distance = 1.6 },
    expect = { hits = 5, damage = 7000, reaches = { "Aoyi" } } },
  { name = "great unwinding refused below full energy", keys = { press("O", 0) }, setup = { points = 2, energy = 39 },
    frames = 60, expect = { max_hits = 0 } },
  { name = "great unwinding refused without the points", keys = { press("O", 0) }, setup = { points = 1, energy = 40 },
    frames = 60, expect = { max_hits = 0 } },
  { name = "juggle: the recoil, then the lunge in the air", keys = mv.keys(chain3, { press("U", 22, "Attack_c") }),
    expect = { hits = 4, air_hits = 1, reaches = { "Attack_c", "Grum_u" } } },
  { name = "juggle a thrown foe", keys = jab, setup = { distance = 1.5, foe_launch = 0.6 },
    expect = { hits = 1, air_hits = 1 } },
}, common.reactions)

-- The shared skeleton with the spring mace in the front fist, the sash's ends trailing behind his moves and
-- the key in his back shaking with them.
local bones, limbs = shared.skeleton { prop = "spring_mace", extra = {
  { name = "sash", piece = "sash_tail", parent = "hip", spring = { stiffness = 110, damping = 9, limit = 50 } },
  { name = "key", piece = "key", parent = "torso", spring = { stiffness = 220, damping = 14, limit = 8 } },
} }

return {
  moves = { Grummel = move_list },
  templates = templates,
  -- 204 drawing units from sole to crown: a little over 2 world units.
  figures = { grummel = shared.figure("grummel", bones, limbs, poses) },
  animation_sets = { grummel = set, grummel_burst = burst_set, grummel_steam = steam_set, grummel_clock = clock_set },
}
