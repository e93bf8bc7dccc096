-- Brann the blacksmith: her rig over the baked pieces (rig.md), her poses and her animation set.
-- Figure space is world units, y up, her feet at (0, 0), facing right. At rest (as drawn) her hip joint
-- is at (0, 0.99), her ankles at y 0.12 and her front grip at (0.62, 1.06); the hammer's head sits 0.50
-- above the grip along the haft, the tongs' jaws 0.63 below her back grip.
local anim = import("animation")
local fx = import("fx")
local shared = import("fighter")
local mv = import("moves")

local G = 0.12  -- ankle height with the sole flat on the ground

-- Poses from a short description (content/lib/fighter.lua): `prop` is the hammer's angle, 0 head up, 90
-- level and pointing forward. Her back fist holds the tongs, so `back` is always a point; `tongs` turns the
-- tongs in that fist (negative swings the jaws forward).
local base = shared.poser(0.04)
-- A hand asked for beyond the arm's reach goes as far towards it as the arm allows. The shoulders at rest
-- are 0.20 before and 0.43 above the hip joint (front) and 0.26 behind and 0.44 above it (back), and turn
-- with the lean; each arm reaches a little over 0.52 to the wrist.
local shoulders = { arm_f = { 0.20, 0.43 }, arm_b = { -0.26, 0.44 } }
local REACH = 0.50
local function within_reach(t, hands)
  local a = math.rad(t.lean or 0)
  for arm, s in pairs(shoulders) do
    local hand = hands[arm]
    if hand then
      local sx, sy = t.hip[1] + s[1] * math.cos(a) + s[2] * math.sin(a), t.hip[2] - s[1] * math.sin(a) + s[2] * math.cos(a)
      local dx, dy = hand[1] - sx, hand[2] - sy
      local d = math.sqrt(dx * dx + dy * dy)
      if d > REACH then hands[arm] = { sx + dx * REACH / d, sy + dy * REACH / d } end
    end
  end
end
local function P(t)
  local out = base(t)
  if out.hands then within_reach(t, out.hands) end
  if t.tongs then
    out.bones = out.bones or {}
    out.bones.tongs = t.tongs
  end
  return out
end

local F, B = { 0.36, G }, { -0.40, G }  -- the stance's planted feet: a smith's square stance at the anvil

local poses = {}

-- Stance: the hammer cocked at her shoulder, the tongs held low before her with the hot bar in their jaws.
poses.guard = P { hip = { -0.02, 0.90 }, lean = 6, head = -4, front = { 0.44, 1.10 }, prop = 18, back = { 0.10, 1.02 }, tongs = -50, f = F, b = B }
poses.guard_low = P { hip = { -0.03, 0.88 }, lean = 8, head = -6, front = { 0.44, 1.07 }, prop = 22, back = { 0.10, 1.00 }, tongs = -46, f = F, b = B }

-- Step 1, the hook: the hammer drawn back level, then swung round flat at chest height.
poses.hook_wind = P { hip = { -0.08, 0.88 }, lean = -6, head = -4, front = { -0.02, 1.40 }, prop = -80, back = { 0.14, 1.00 }, tongs = -40, f = F, b = B }
poses.hook = P { hip = { 0.12, 0.84 }, lean = 18, head = -12, front = { 0.62, 1.24 }, prop = 95, back = { -0.22, 1.02 }, tongs = 10, f = F, b = B, face = "head_shout" }
poses.hook_hold = P { hip = { 0.10, 0.85 }, lean = 15, head = -8, front = { 0.58, 1.20 }, prop = 115, back = { -0.20, 1.00 }, tongs = 6, f = F, b = B }

-- Step 2, the tongs' jab: the tongs drawn back to her hip, then thrust out with the bar glowing.
poses.jab_wind = P { hip = { -0.06, 0.88 }, lean = -4, head = -6, front = { 0.16, 1.08 }, prop = -70, back = { -0.16, 1.02 }, tongs = -20, f = F, b = B }
poses.jab = P { hip = { 0.16, 0.82 }, lean = 16, head = -10, front = { 0.06, 1.04 }, prop = -100, back = { 0.70, 1.12 }, tongs = -4, f = F, b = B, face = "head_shout" }
poses.jab_hold = P { hip = { 0.14, 0.83 }, lean = 14, head = -8, front = { 0.06, 1.06 }, prop = -96, back = { 0.64, 1.10 }, tongs = -2, f = F, b = B }

-- Step 3, the rising blow: the head dropped low beside her front knee, then driven up under the chin.
poses.rise_wind = P { hip = { -0.06, 0.78 }, lean = 22, head = -8, front = { 0.18, 0.80 }, prop = 205, back = { -0.12, 1.00 }, tongs = -20, f = F, b = B }
poses.rise = P { hip = { 0.10, 0.92 }, lean = -6, head = -22, front = { 0.50, 1.55 }, prop = 20, back = { -0.28, 1.06 }, tongs = 20, f = F, b = B, face = "head_shout" }
poses.rise_hold = P { hip = { 0.08, 0.91 }, lean = -4, head = -16, front = { 0.46, 1.50 }, prop = 10, back = { -0.26, 1.04 }, tongs = 16, f = F, b = B }

-- Step 4, the anvil blow: up on her toes with the hammer over her head, then down with all her weight.
poses.smash_wind = P { hip = { -0.04, 0.94 }, lean = -10, head = -16, front = { 0.04, 1.78 }, prop = -40, back = { 0.06, 1.10 }, tongs = -30, f = F, b = B }
poses.smash = P { hip = { 0.14, 0.62 }, lean = 34, head = -22, front = { 0.66, 0.82 }, prop = 165, back = { -0.10, 0.90 }, tongs = -10, f = F, b = B, face = "head_shout" }
poses.smash_hold = P { hip = { 0.13, 0.63 }, lean = 32, head = -18, front = { 0.64, 0.84 }, prop = 160, back = { -0.10, 0.92 }, tongs = -12, f = F, b = B }

-- Step 5, the grab: a flash of a step forward, then the tongs clamped on the foe and the hammer raised.
poses.grab_reach = P { hip = { 0.10, 0.84 }, lean = 20, head = -10, front = { 0.06, 1.02 }, prop = -110, back = { 0.72, 1.04 }, tongs = -6, f = F, b = B, face = "head_shout" }
poses.grab_hold = P { hip = { 0.06, 0.86 }, lean = 14, head = -8, front = { 0.02, 1.06 }, prop = -100, back = { 0.62, 1.06 }, tongs = 0, f = F, b = B }
-- The grab's follow-up: the held foe hammered flat on the anvil of her knee.
poses.forge_wind = P { hip = { -0.02, 0.92 }, lean = -8, head = -18, front = { -0.06, 1.66 }, prop = -60, back = { 0.62, 1.06 }, tongs = 0, f = F, b = B, face = "head_shout" }
poses.forge = P { hip = { 0.10, 0.70 }, lean = 28, head = -20, front = { 0.66, 1.00 }, prop = 150, back = { 0.58, 0.98 }, tongs = 4, f = F, b = B, face = "head_shout" }

-- U, the rush: bent low, the hammer levelled before her like a ram, running.
poses.rush_set = P { hip = { -0.06, 0.80 }, lean = 20, head = -6, front = { 0.36, 1.08 }, prop = 60, back = { -0.36, 0.98 }, tongs = 20, f = F, b = B }
poses.rush = P { hip = { 0.10, 0.82 }, lean = 30, head = -14, front = { 0.60, 1.14 }, prop = 88, back = { -0.36, 0.96 }, tongs = 30, f = { 0.50, G }, b = { -0.56, 0.24 }, face = "head_shout" }
poses.rush_step = P { hip = { 0.10, 0.80 }, lean = 30, head = -14, front = { 0.60, 1.12 }, prop = 88, back = { -0.36, 0.96 }, tongs = 30, f = { 0.20, 0.30 }, b = { -0.30, G }, face = "head_shout" }
poses.rush_stop = P { hip = { 0.04, 0.80 }, lean = 16, head = -8, front = { 0.52, 1.12 }, prop = 100, back = { -0.30, 1.00 }, tongs = 20, f = F, b = B }

-- U again inside its window, the leap: a crouch, up into the air with the hammer behind her head, and the
-- landing blow that sets the ground burning.
poses.leap_crouch = P { hip = { -0.02, 0.66 }, lean = 22, head = -8, front = { 0.16, 1.06 }, prop = -60, back = { -0.30, 0.80 }, tongs = 10, f = F, b = B }
poses.leap_air = P { hip = { 0.06, 1.45 }, lean = -8, head = -18, front = { 0.08, 2.06 }, prop = -30, back = { -0.30, 1.70 }, tongs = 40,
                     f = { 0.30, 0.90 }, b = { -0.22, 0.74 }, face = "head_shout" }
poses.leap_slam = P { hip = { 0.16, 0.58 }, lean = 36, head = -22, front = { 0.68, 0.76 }, prop = 168, back = { -0.12, 0.84 }, tongs = -10, f = F, b = B, face = "head_shout" }
poses.leap_hold = P { hip = { 0.14, 0.60 }, lean = 32, head = -16, front = { 0.66, 0.78 }, prop = 164, back = { -0.12, 0.86 }, tongs = -10, f = F, b = B }

-- I follow-up from the leap: the tongs raked along the ground, a step after the fire, the hammer down on it.
poses.rake = P { hip = { 0.02, 0.70 }, lean = 26, head = -8, front = { 0.30, 1.30 }, prop = -30, back = { 0.62, 0.56 }, tongs = -30, f = F, b = B, face = "head_shout" }
poses.rake_follow = P { hip = { 0.10, 0.74 }, lean = 20, head = -10, front = { 0.10, 1.70 }, prop = -36, back = { 0.40, 0.80 }, tongs = -20, f = F, b = B }

-- I, the bite: the tongs thrust out and snapping shut, three times.
poses.bite_open = P { hip = { 0.14, 0.84 }, lean = 14, head = -8, front = { 0.04, 1.06 }, prop = -100, back = { 0.72, 1.14 }, tongs = -14, f = F, b = B, face = "head_shout" }
poses.bite = P { hip = { 0.16, 0.82 }, lean = 16, head = -10, front = { 0.06, 1.04 }, prop = -104, back = { 0.76, 1.10 }, tongs = 2, f = F, b = B, face = "head_shout" }
poses.bite_pull = P { hip = { 0.08, 0.86 }, lean = 10, head = -16, front = { 0.10, 1.10 }, prop = -90, back = { 0.56, 1.34 }, tongs = -40, f = F, b = B }

-- The ultimate: the grate in her chest thrown open with a roar, the hammer raised to call the fire up.
poses.open = P { hip = { -0.02, 0.90 }, lean = -12, head = -22, front = { 0.52, 1.62 }, prop = 40, back = { -0.52, 1.58 }, tongs = 150, f = F, b = B, face = "head_shout" }
poses.call = P { hip = { 0.00, 0.92 }, lean = -4, head = -24, front = { 0.26, 1.96 }, prop = 0, back = { -0.44, 1.20 }, tongs = 60, f = F, b = B, face = "head_shout" }
poses.watch = P { hip = { 0.00, 0.90 }, lean = -2, head = -18, front = { 0.44, 1.12 }, prop = 16, back = { 0.00, 1.06 }, tongs = -40, f = F, b = B }
-- The last blaze: she spreads her arms and lets everything in the forge out at once.
poses.blaze = P { hip = { -0.04, 0.86 }, lean = -16, head = -26, front = { 0.46, 1.04 }, prop = 150, back = { -0.54, 1.04 }, tongs = 150, f = F, b = B, face = "head_shout" }
poses.spent = P { hip = { -0.06, 0.70 }, lean = 30, head = 10, front = { 0.40, 0.80 }, prop = 170, back = { 0.06, 0.84 }, tongs = -20, f = F, b = B, face = "head_hurt" }

-- The entrance: a blow of the hammer on the bar in the tongs, and the sparks fly.
poses.temper_hold = P { hip = { 0.00, 0.88 }, lean = 12, head = -4, front = { 0.12, 1.62 }, prop = -40, back = { 0.40, 1.00 }, tongs = -20, f = F, b = B }
poses.temper = P { hip = { 0.04, 0.84 }, lean = 18, head = -10, front = { 0.44, 1.14 }, prop = 110, back = { 0.40, 0.98 }, tongs = -20, f = F, b = B, face = "head_shout" }

-- Escape: down behind her raised arms.
poses.duck = P { hip = { -0.06, 0.50 }, lean = 34, head = -14, front = { 0.34, 0.92 }, prop = 60, back = { 0.24, 0.96 }, tongs = -60, f = { 0.34, G }, b = { -0.38, G } }
-- Scroll: the hammer grounded at her side, the tongs' hand flat at her chest.
poses.seal = P { hip = { 0.00, 0.89 }, lean = 0, head = -4, front = { 0.44, 1.00 }, prop = 176, back = { 0.16, 1.34 }, tongs = -150, f = { 0.32, G }, b = { -0.34, G } }
-- Summon: the hammer raised high, the tongs swung back.
poses.raise = P { hip = { 0.02, 0.88 }, lean = -4, head = -20, front = { 0.30, 1.96 }, prop = -6, back = { -0.44, 1.10 }, tongs = 40, f = F, b = B, face = "head_shout" }

-- Hurt: rocked back, and a heavy one that folds her over.
poses.hurt = P { hip = { -0.14, 0.86 }, lean = -14, head = -16, front = { 0.28, 1.10 }, prop = 10, back = { -0.56, 0.90 }, tongs = 30, f = F, b = B, face = "head_hurt" }
poses.hurt_after = P { hip = { -0.10, 0.85 }, lean = -4, head = -8, front = { 0.30, 1.16 }, prop = 0, back = { -0.30, 0.96 }, tongs = 10, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy = P { hip = { -0.22, 0.76 }, lean = 40, head = 12, front = { 0.22, 0.94 }, prop = 150, back = { 0.02, 0.92 }, tongs = -30, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_low = P { hip = { -0.24, 0.70 }, lean = 46, head = 14, front = { 0.24, 0.88 }, prop = 160, back = { 0.04, 0.86 }, tongs = -34, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_after = P { hip = { -0.16, 0.78 }, lean = 28, head = 6, front = { 0.30, 0.98 }, prop = 120, back = { 0.06, 0.96 }, tongs = -20, f = F, b = B, face = "head_hurt" }

-- Launched: flung back, arms thrown out.
poses.fly_1 = P { hip = { 0.0, 1.00 }, bones = { hip = -30 }, lean = -14, head = -20, front = { 0.00, 1.72 }, prop = 40,
                  back = { -0.55, 1.45 }, tongs = 60, f = { 0.55, 0.40 }, b = { 0.30, 0.20 }, face = "head_hurt" }
poses.fly_2 = P { hip = { 0.0, 1.00 }, bones = { hip = -60 }, lean = -10, head = -20, front = { -0.36, 1.66 }, prop = 0,
                  back = { -0.75, 1.30 }, tongs = 80, f = { 0.70, 0.65 }, b = { 0.55, 0.40 }, face = "head_hurt" }
poses.fly_3 = P { hip = { 0.0, 1.00 }, bones = { hip = -80 }, lean = -6, head = -16, front = { -0.52, 1.50 }, prop = -30,
                  back = { -0.80, 1.10 }, tongs = 90, f = { 0.78, 0.85 }, b = { 0.72, 0.62 }, face = "head_hurt" }

-- Down: flat on her back, the hammer fallen over her head.
poses.down = P { hip = { -0.05, 0.45 }, bones = { hip = -90, foot_f = -90, foot_b = -90 }, lean = 0, head = -6,
                 front = { -0.22, 0.26 }, prop = -90, back = { -0.24, 0.34 }, tongs = 90, f = { 0.74, 0.30 }, b = { 0.70, 0.18 }, face = "head_hurt" }
poses.knocked_out = anim.pose(poses.down, { head = 14, prop = 270, hands = { arm_f = { -0.20, 0.28 } } })
poses.buckle = P { hip = { -0.18, 0.58 }, lean = -20, head = -22, front = { 0.24, 0.86 }, prop = 150, back = { -0.45, 0.90 }, tongs = 40, f = F, b = B, face = "head_hurt" }
-- Getting up: pushed up on her elbow, a crouch, then the stance.
poses.sit_push = P { hip = { -0.08, 0.42 }, bones = { hip = -65, foot_f = -40, foot_b = -40 }, lean = 20, head = -4,
                     front = { -0.12, 0.42 }, prop = -80, back = { -0.36, 0.22 }, tongs = 90, f = { 0.70, 0.22 }, b = { 0.55, 0.16 } }
poses.sit_up = P { hip = { -0.10, 0.34 }, bones = { hip = -40 }, lean = 40, head = 0, front = { 0.34, 0.48 }, prop = 170,
                   back = { -0.40, 0.30 }, tongs = 60, f = { 0.62, G }, b = { 0.30, G } }
poses.crouch_up = P { hip = { -0.04, 0.60 }, lean = 30, head = -10, front = { 0.40, 0.90 }, prop = 120, back = { -0.10, 0.80 }, tongs = -20, f = F, b = { -0.32, G } }

-- The walk: 24 frames a cycle, each sole flat on the ground and still in the world for ten frames while
-- the other swings (the set plays it at Running / 5, so the feet match 5 units a second). The hammer is
-- carried low before her and the tongs swing with her stride.
local stride = 5 / 60 * 10  -- what the ground moves under a planted foot in ten frames
local function foot(phase) return shared.walk_foot(phase, { x = 0.0, stride = stride, ground = G, lift = 0.18 }) end
local walk = {}
for frame = 0, 24, 2 do
  local phase = frame / 24
  local swing = math.sin(2 * math.pi * phase)
  walk[frame] = P { hip = { 0.02, 0.82 + 0.02 * math.cos(4 * math.pi * phase + math.pi * 0.2) }, lean = 10, head = -4,
                    front = { 0.36, 1.06 }, prop = 30 + 4 * swing, back = { -0.22 + 0.18 * swing, 0.98 + 0.03 * swing },
                    tongs = -20 + 16 * swing, f = foot(phase), b = foot((phase + 0.5) % 1) }
end

local keys = shared.keys
-- The attack boxes (world units from her feet, facing right; the template mirrors them with the body).
-- The chain's are children of the body, switched on in the snap frames; the rest are objects spawned at her
-- body or root:
--
--   box                 size (w, h)   centre (x, y)   what
--   Hitbox_a            0.90 x 0.70   (1.05, 1.25)    the hook: the hammer's head swung flat at chest height
--   Hitbox_b            0.80 x 0.50   (1.05, 1.10)    the jab: the tongs' jaws and the hot bar
--   Hitbox_c            0.80 x 1.40   (0.85, 1.35)    the rising blow, from the knee up past the chin
--   Hitbox_d            1.10 x 1.20   (0.95, 0.70)    the anvil blow, down to the ground before her
--   Catch (vka)         1.60 x 1.60   (0.90, 1.00)    the last blaze's catch
--   grab (a52)          1.10 x 1.20   (0.85, 0.80)    the tongs clamped on the foe; it holds at (0.85, 0)
--   rush (u1)           1.00 x 1.30   (0.75, 1.00)    the levelled hammer, carried with her
--   slam (u2)           2.20 x 1.00   (0.40, 0.50)    the landing and the fire round it
--   bite (i1)           1.10 x 0.90   (1.00, 1.10)    the tongs, three blinks
--   forge blow (i2)     1.20 x 1.20   (0.90, 0.90)    the hammer on the held foe
--   rake (zu1)          1.60 x 0.70   (1.00, 0.35)    the fire along the ground; a second one 2.4 ahead
--   rake blow (zu2)     1.20 x 1.30   (0.90, 0.80)    the hammer after the fire
--
-- `fighter_poses brann` (tests/fighters) prints where the hammer is in each snap.
--
-- Sounds (the body's PlaySound list, by index): 0 light swing, 1 heavy swing, 2 the gong, 3 the hammer on
-- iron, 4 the forge's roar.
-- Stun (the float "Jiang", seconds): above 0.5 plays the heavy hurt, below it the light one.

-- The states she can act from: skills and the ultimate start from them by trigger.
local free = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c", "Attack_d" }
-- The states a hit interrupts.
local interruptible = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_e", "Attack_f",
                        "Brann_u1", "Brann_u2", "Brann_zu", "Brann_i", "Mijuan", "Tongling", "Getup" }

local lunge = shared.lunge

local set = {
  figure = "brann",
  start = "Entrance",
  parameters = shared.parameters({
    b = "trigger",        -- the entrance, and its end
    Uji1 = "trigger",     -- U inside the window: the leap
    Iji1 = "trigger",     -- I from the grab: the forge blow
    Zu1 = "trigger",      -- I from the leap: the rake
    vk = "trigger",       -- the last blaze
  }),
  -- The stance, the walk, the escape, scroll, summon and the reactions every fighter has, on her own poses
  -- (a heavier get-up), then her own states.
  states = shared.states({ idle = 72, walk = walk, walk_frames = 24, cry = 2,
                           getup = { frames = 32, sit_push = 5, sit_up = 10, crouch_up = 20 } }, {
    -- The entrance, played on unscaled time through the round's opening freeze; the set starts on it.
    Entrance = { tag = "t", frames = 60,
      poses = keys { 0, "guard", 12, "temper_hold", 20, "temper", 24, "temper", 34, "temper_hold", 42, "temper", 48, "temper", 60, "guard" },
      tracks = { anim.show("Sparks", 20, 30), anim.show("Sparks", 42, 52) },
      events = { [0] = "Unscale", [19] = { "PlaySound.Sound", 3 }, [41] = { "PlaySound.Sound", 3 }, [50] = "Begin" } },

    Attack_a = { tag = "a", frames = 30,
      poses = keys { 0, "guard", 6, "hook_wind", 9, "hook", 12, "hook", 24, "hook_hold", 30, "guard" },
      tracks = { anim.on("Hitbox_a", "BoxCollider", 8, 12) },
      events = { [5] = { "PlaySound.Sound", 0 }, [6] = lunge(2, 0.08), [8] = "A1", [24] = { "GoToNextAttackAction", 0 } } },
    Attack_b = { tag = "a", frames = 30,
      poses = keys { 0, "guard", 6, "jab_wind", 9, "jab", 12, "jab", 24, "jab_hold", 30, "guard" },
      tracks = { anim.on("Hitbox_b", "BoxCollider", 8, 12) },
      events = { [5] = { "PlaySound.Sound", 0 }, [6] = lunge(2.5, 0.08), [9] = "A2", [24] = { "GoToNextAttackAction", 0 } } },
    Attack_c = { tag = "a", frames = 32,
      poses = keys { 0, "guard", 7, "rise_wind", 10, "rise", 13, "rise", 26, "rise_hold", 32, "guard" },
      tracks = { anim.on("Hitbox_c", "BoxCollider", 9, 13) },
      events = { [6] = { "PlaySound.Sound", 0 }, [7] = lunge(2, 0.08), [9] = "A3", [26] = { "GoToNextAttackAction", 0 } } },
    Attack_d = { tag = "a", frames = 36,
      poses = keys { 0, "guard", 9, "smash_wind", 12, "smash", 15, "smash", 29, "smash_hold", 36, "guard" },
      tracks = { anim.on("Hitbox_d", "BoxCollider", 11, 15) },
      events = { [8] = { "PlaySound.Sound", 1 }, [9] = lunge(2.5, 0.08), [12] = { { "A4" }, { "PlaySound.Sound", 3 } },
                 [29] = { "GoToNextAttackAction", 0 } } },
    -- Step 5: a blink forward (the mark, then the step to it), the tongs clamp and hold.
    Attack_e = { tag = "t", frames = 60,
      poses = keys { 0, "guard", 4, "grab_reach", 8, "grab_reach", 12, "grab_reach", 20, "grab_hold", 50, "grab_hold", 60, "guard" },
      events = { [1] = "A5w1", [6] = "A5w2", [10] = { { "A5" }, { "A51" }, { "PlaySound.Sound", 0 } } } },
    -- The grab's follow-up: the held foe hammered down.
    Attack_f = { tag = "t", frames = 48,
      poses = keys { 0, "grab_hold", 8, "forge_wind", 14, "forge", 18, "forge", 34, "forge", 48, "guard" },
      events = { [7] = { "PlaySound.Sound", 1 }, [14] = { { "I2" }, { "PlaySound.Sound", 3 } } } },

    Brann_u1 = { tag = "t", frames = 44,
      poses = keys { 0, "guard", 6, "rush_set", 10, "rush", 16, "rush_step", 22, "rush", 28, "rush_step", 34, "rush_stop", 44, "guard" },
      events = { [0] = "Turn", [6] = { { "NotTurn" }, { "PlaySound.Sound", 1 } }, [10] = { { "U1" }, { "ReadyToDash5", 8 }, { "ReadyToDash6", 0.6 } } } },
    Brann_u2 = { tag = "t", frames = 60,
      poses = keys { 0, "guard", 6, "leap_crouch", 10, "leap_crouch", 16, "leap_air", 22, "leap_air", 26, "leap_slam", 30, "leap_slam", 44, "leap_hold", 60, "guard" },
      events = { [0] = "Turn", [4] = { { "NotTurn" }, { "U3" } }, [16] = { { "U4" }, { "PlaySound.Sound", 1 } },
                 [26] = { { "U2" }, { "PlaySound.Sound", 3 } } } },
    Brann_zu = { tag = "t", frames = 52,
      poses = keys { 0, "leap_hold", 6, "rake", 14, "rake", 20, "rake_follow", 24, "smash", 28, "smash", 40, "smash_hold", 52, "guard" },
      events = { [6] = { { "Zu1" }, { "PlaySound.Sound", 4 } }, [18] = "Zu3", [23] = { "PlaySound.Sound", 1 }, [24] = { { "Zu2" }, { "PlaySound.Sound", 3 } } } },
    Brann_i = { tag = "t", frames = 50,
      poses = keys { 0, "guard", 6, "jab_wind", 10, "bite_open", 14, "bite", 18, "bite_open", 22, "bite", 26, "bite_open", 30, "bite", 40, "bite_pull", 50, "guard" },
      events = { [0] = "Turn", [6] = "NotTurn", [9] = { { "I1" }, { "PlaySound.Sound", 0 } }, [21] = { "PlaySound.Sound", 0 }, [29] = { "PlaySound.Sound", 3 } } },

    -- The ultimate is tagged "batia": a round she ends with it shows her cut-in. The scene object plays on its
    -- own; she holds the forge open on the ground meanwhile. Holding O when her health is low enough turns it
    -- into the last blaze.
    Brann_ay = { tag = "batia", frames = 150,
      poses = keys { 0, "guard", 8, "open", 26, "open", 34, "call", 60, "call", 80, "watch", 140, "watch", 150, "guard" },
      events = { [0] = { { "Unscale" }, { "ReadyToDash1", 0 }, { "ReadyToDash2", 0.02 } }, [2] = "Shan", [6] = { "PlaySound.Sound", 4 },
                 [22] = "Vosk1", [30] = { { "Ay1" }, { "PlaySound.Sound", 2 } } } },
    -- The last blaze: everything in the forge let out at once, and the price paid in health.
    Brann_vk = { tag = "batia", frames = 90,
      poses = keys { 0, "open", 6, "blaze", 30, "blaze", 48, "spent", 80, "spent", 90, "guard" },
      tracks = { anim.on("Catch", "BoxCollider", 4, 20), anim.show("Blaze", 4, 30) },
      events = { [2] = { { "vk2" }, { "PlaySound.Sound", 4 } }, [22] = "vk3", [56] = "Die" } },
  }),
  transitions = {},
}

-- Dust where the hammer and her body hit the ground, and the arcs of her swings.
for state, window in pairs({ Attack_d = { 12, 20 }, Brann_u2 = { 26, 34 }, Brann_zu = { 24, 32 }, Attack_f = { 14, 22 },
                             Brann_u1 = { 10, 30 }, Dao = { 0, 9 } }) do
  local st = set.states[state]
  st.tracks = st.tracks or {}
  table.insert(st.tracks, anim.show("Dust", window[1], window[2]))
end

local function eased() return { blend = 3 } end
shared.transitions(set, { free = free, interruptible = interruptible, eased = eased, skill_u = "Brann_u1", skill_i = "Brann_i",
                          ultimate = "Brann_ay", chain = { "Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_e" }, blend = 3 })
local function add(t) table.insert(set.transitions, t) end
-- The round opens on the entrance; it ends on "b" (set as the fighter is prepared, and again as the
-- entrance's blow rings out) once its clip is nearly done.
add(anim.go("Entrance", "Idle", "b", { exit = 0.9, blend = 3 }))
-- U inside its window, from wherever U itself starts; U late in the ultimate.
for _, state in ipairs(free) do add(anim.go(state, "Brann_u2", "Uji1", { blend = 3 })) end
add(anim.go("Brann_ay", "Brann_u1", "Uji", { blend = 3 }))
-- Step 5 straight from the late bite or the landed leap; the grab's, the leap's and the ultimate's follow-ups.
add(anim.go("Brann_i", "Attack_e", "Attack == 5", { blend = 3 }))
add(anim.go("Brann_u2", "Attack_e", "Attack == 5", { blend = 3 }))
add(anim.go("Attack_e", "Attack_f", "Iji1", { blend = 2 }))
add(anim.go("Attack_f", "Idle", "Attack == 0", { blend = 3 }))
add(anim.go("Brann_u2", "Brann_zu", "Zu1", { blend = 2 }))
add(anim.go("Brann_ay", "Brann_vk", "vk", { blend = 2 }))
for _, state in ipairs({ "Brann_u2", "Brann_zu", "Brann_vk" }) do add(anim.after(state, "Idle", 1)) end

-- ---------------------------------------------------------------------------------------------- templates
-- Of 34000 health her chain with the grab takes about 2600 (3500 with the forge blow), the rush 1800, the
-- leap 2200 and its rake 2200, the bite 2100, the ultimate about 7800 and the last blaze 11500 to 17500.

local pics = "fighters/brann/"

local lane = shared.lane
local function flash(picture, at, scale, life, spin) return shared.flash(pics .. picture, at, scale, life, spin) end
local function hitbox(name, box, record) return shared.hitbox(name, box, record, "brann_spark") end

-- A picture that stays for the object's life.
local function picture(name, file, at, scale, order, rotation)
  return { name = name, position = { at[1], at[2], 0 }, rotation = { 0, 0, rotation or 0 }, scale = { scale, scale, 1 },
           components = { { class = "SpriteRenderer", picture = pics .. file, order = order or 4 } } }
end

-- An attack object: a box { w, h, x, y }, its class and record, a lifetime and its pictures.
local function attack(name, box, class, record, life, children)
  local object = { class = class, tx = "brann_spark" }
  for k, v in pairs(record) do object[k] = v end
  local kids = { lane(box[3], box[1]) }
  for _, child in ipairs(children or {}) do kids[#kids + 1] = child end
  local components = { { class = "BoxCollider", trigger = true, offset = { box[3], box[4] }, size = { box[1], box[2] } }, object }
  if life then components[#components + 1] = { class = "Delete", time = life } end
  return { name = name, components = components, children = kids }
end

-- An effect that lives a moment: pictures and a lifetime.
local function effect(name, life, children, unscaled)
  return { name = name, components = { { class = "Delete", time = life, unscale = unscaled or false } }, children = children }
end

-- A box on a clip of its own: on in the frames of `windows`, off otherwise.
local function switched(windows)
  local keys = { [0] = false }
  for _, w in ipairs(windows) do keys[w[1]] = true; keys[w[2]] = false end
  return keys
end

-- A box that its blinker switches: off at first, then on and off `count` times, `every` seconds apart.
local function blinking(object, count, every)
  object.components[1].enabled = false
  table.insert(object.components, { class = "ShanShuo", after = 0.02, Blink = count or 3, btime = every or 0.1 })
  return object
end

-- The sky scenes stand this far above the stage (Brann_ay1 and the last blaze carry foes there).
local SKY = 100

-- The ultimate's scene, spawned at her body. Its children by index: 0 the flare at her hand, 1 the catch
-- zone (Brann_ay2; its lane is the damage source of the holds), 2 the sky, 3 to 8 the fire in the sky,
-- 9 to 13 the blows in the sky, 14 the drop point, 15 and 16 the fall and its fire, 17 the blow where they land.
local function sky_blow(name, at, record)
  local blow = attack(name, { 2.6, 3.4, at, SKY + 0.8 }, "Attack", record, nil)
  blow.children[1] = lane(at, 2.6)
  blow.children[1].components[1].offset = { at, SKY + 0.27 }
  blow.children[1].components[1].size = { 2.6, 3.2 }
  blow.components[1].enabled = false
  return blow
end
local sky_hit = { kind = 2, damage = 1000, jiang = 1.0, jianzhen = 0.06, cshak = 0.5, sound = "battle/hit_heavy" }
local ay1 = { name = "brann_ay1", components = {
  { class = "Brann_ay1", l = "Catch/lr1", w5 = "Drop", ay2 = "Catch", h = 6 },
  { class = "Animator", set = "brann_ay1", unscaled = true },
  { class = "Delete", time = 3.3, unscale = true },
}, children = {
  flash("flame_burst", { 0.7, 1.2 }, 1.2, 0.4),
  attack("Catch", { 1.8, 1.8, 1.0, 1.0 }, "Brann_ay2", { kind = 2 }, nil),
  picture("Sky", "sky_blaze", { 0, SKY + 1.2 }, 2.3, -20),
  picture("Fire_a", "forge_pillar", { -2.4, SKY + 1.4 }, 1.4, -10),
  picture("Fire_b", "forge_pillar", { 2.4, SKY + 1.4 }, 1.4, -10),
  picture("Drop_a", "molten_drop", { -1.0, SKY + 2.6 }, 0.9, 5, 180),
  picture("Drop_b", "molten_drop", { 1.2, SKY + 3.0 }, 0.8, 5, 180),
  picture("Ring", "fire_ring", { 0, SKY + 0.3 }, 0.9, 2),
  picture("Burst", "flame_burst", { 0, SKY + 1.6 }, 1.6, 6),
  sky_blow("Blow_a", 0, sky_hit),
  sky_blow("Blow_b", 0, sky_hit),
  sky_blow("Blow_c", 0, sky_hit),
  sky_blow("Blow_d", 0, sky_hit),
  sky_blow("Blow_e", 0, { kind = 2, damage = 1300, jiang = 1.0, jianzhen = 0.1, cshak = 0.8, sound = "battle/hit_heavy" }),
  { name = "Drop", position = { 1.4, 0, 0 } },
  picture("Fall", "molten_drop", { 1.4, 3.2 }, 1.2, 5),
  picture("Landing", "fire_ring", { 1.4, 0.1 }, 1.1, 2),
  attack("Impact", { 2.4, 1.4, 1.4, 0.7 }, "Attack",
         { kind = 2, damage = 1500, jiang = 1.0, dashpower = 3, dashtime = 0.15, jianzhen = 0.1, high = 0.8, cshak = 1.0, cshakt = 0.3,
           sound = "battle/hit_heavy" }, nil),
} }
ay1.children[18].components[1].enabled = false

-- The last blaze, spawned high in the sky above her body. Child 0 the sky, 1 the pillar of fire, 2 the scene:
-- its children 0 to 9 the fire, 10 the blaze's blow and 11 the point where the captives burn.
local blaze_scene = {}
-- The fire round the captives: the tongues near the middle burn behind them, the outer ones before them.
for k = 0, 9 do
  local x = (k - 4.5) * 0.9
  local behind = math.abs(x) < 2
  blaze_scene[#blaze_scene + 1] = picture("Tongue_" .. k, k % 3 == 0 and "forge_pillar" or "flame_burst",
                                          { x, 0.4 + (k % 4) * 0.5 }, k % 3 == 0 and 1.1 or 1.3, behind and -5 or 5)
end
local blaze_blow = attack("Blow", { 2.4, 2.6, 0, 1.0 }, "Attack",
                          { kind = 2, jiang = 1.0, jianzhen = 0.12, high = 1.2, cshak = 1.2, cshakt = 0.4, sound = "battle/hit_heavy" }, nil)
blaze_blow.components[1].enabled = false
blaze_scene[#blaze_scene + 1] = blaze_blow
blaze_scene[#blaze_scene + 1] = { name = "Hold", position = { 0, 0, 0 } }
local vk = { name = "brann_vk", components = {
  { class = "Vosk" },
  { class = "Animator", set = "brann_vk", unscaled = true },
  { class = "Delete", time = 3.4, unscale = true },
}, children = {
  picture("Sky", "sky_blaze", { 0, 1.2 }, 2.3, -20),
  picture("Pillar", "forge_pillar", { 0, 1.8 }, 2.2, -8),
  { name = "Scene", children = blaze_scene },
} }

local templates = {
  -- The spark where her blows land: a white-hot star at the chest.
  brann_spark = fx.spark("brann_spark", { picture = pics .. "spark_hit", height = 1.1, ahead = 0.15, size = 0.5 }),

  -- The arcs of the chain's swings, carried by her body while their step plays.
  brann_a1 = effect("brann_a1", 0.25, { picture("Arc", "arc_hammer", { 0.70, 1.30 }, 0.6, 5, -60) }),
  brann_a2 = effect("brann_a2", 0.25, { picture("Bite", "flame_burst", { 1.05, 1.10 }, 0.45, 5) }),
  brann_a3 = effect("brann_a3", 0.25, { picture("Arc", "arc_hammer", { 0.65, 1.35 }, 0.6, 5, 20) }),
  brann_a4 = effect("brann_a4", 0.35, { picture("Arc", "arc_hammer", { 0.55, 1.20 }, 0.65, 5, 100),
                                        picture("Sparks", "spark_hit", { 1.00, 0.20 }, 0.6, 6) }),
  -- Step 5: fire at her feet as she lands the blink, the grab's flare, and the grab itself, held ahead of her.
  brann_a5 = effect("brann_a5", 0.4, { picture("Ring", "fire_ring", { 0.3, 0.05 }, 0.45, 2) }),
  brann_a51 = effect("brann_a51", 0.3, { picture("Flare", "flame_burst", { 0.85, 1.05 }, 0.6, 6) }),
  brann_a52 = { name = "brann_a52", components = { { class = "Delete", time = 3 } }, children = {
    { name = "Grab", position = { 0.85, 0, 0 }, components = {
      { class = "BoxCollider", trigger = true, offset = { 0, 0.8 }, size = { 1.1, 1.2 } },
      { class = "Brann_a5", tx = "brann_spark", damage = 600, jiang = 0.6, jianzhen = 0.06, zhua1 = 0.1, tim = 0.6, high1 = 0.9,
        cshak = 0.4, sound = "battle/hit_medium" },
    }, children = { lane(0, 1.1) } },
  } },
  -- The ultimate's opening flash at her chest.
  brann_shan = effect("brann_shan", 0.35, { picture("Flash", "flame_burst", { 0.05, 1.25 }, 1.1, 6) }, true),

  -- I: the tongs bite three times (the blinker switches the box on and off); the last bite throws the foe up.
  brann_i1 = blinking(attack("brann_i1", { 1.1, 0.9, 1.0, 1.1 }, "Brann_i1",
                    { i = true, damage = 700, jiang = 0.5, dashpower = 1, dashtime = 0.06, jianzhen = 0.05, h = 1.2, cshak = 0.35,
                      sound = "battle/hit_medium" }, 0.8,
                    { picture("Bite", "flame_burst", { 1.05, 1.1 }, 0.5, 6) })),
  -- The grab's follow-up: the hammer on the held foe.
  brann_i2 = attack("brann_i2", { 1.2, 1.2, 0.9, 0.9 }, "Attack",
                    { i = true, damage = 1100, jiang = 0.8, jianzhen = 0.1, cshak = 0.7, sound = "battle/hit_heavy" }, 0.15,
                    { picture("Sparks", "spark_hit", { 0.9, 0.9 }, 0.7, 6) }),
  -- U: the rush's hitbox, carried with her, with the heat trailing behind.
  brann_u1 = attack("brann_u1", { 1.0, 1.3, 0.75, 1.0 }, "Attack",
                    { u = true, damage = 1800, jiang = 0.8, dashpower = 5, dashtime = 0.18, jianzhen = 0.08, high2 = 0.3, cshak = 0.6,
                      sound = "battle/hit_heavy" }, 0.7,
                    { picture("Trail", "ember_trail", { -0.8, 1.1 }, 0.45, 3) }),
  -- U again: the landing blow and the ring of fire round it.
  brann_u2 = attack("brann_u2", { 2.2, 1.0, 0.4, 0.5 }, "Attack",
                    { u = true, damage = 2200, jiang = 0.9, dashpower = 3, dashtime = 0.15, jianzhen = 0.1, high = 0.8, cshak = 0.8,
                      sound = "battle/hit_heavy" }, 0.2,
                    { flash("fire_ring", { 0.4, 0.1 }, 0.6, 0.45), flash("dust", { 0.4, 0.2 }, 1.2, 0.35) }),
  -- I from the leap: two runs of fire along the ground (the second one the hitbox of its child 4's child 0) ...
  brann_zu1 = { name = "brann_zu1", components = {
    { class = "BoxCollider", trigger = true, offset = { 1.0, 0.35 }, size = { 1.6, 0.7 } },
    { class = "Attack", tx = "brann_spark", i = true, damage = 900, jiang = 0.7, jianzhen = 0.05, high2 = 0.4, cshak = 0.4, sound = "battle/hit_medium" },
    { class = "Delete", time = 0.5 },
  }, children = {
    lane(1.0, 1.6),
    picture("Fire_a", "ember_trail", { 1.0, 0.3 }, 0.4, 3),
    picture("Fire_b", "ember_trail", { 2.4, 0.3 }, 0.4, 3),
    picture("Ring", "fire_ring", { 1.0, 0.05 }, 0.4, 2),
    { name = "Far", children = { attack("Wave", { 1.6, 0.7, 2.4, 0.35 }, "Attack",
                                        { i = true, damage = 600, jiang = 0.7, jianzhen = 0.05, high2 = 0.4, cshak = 0.4,
                                          sound = "battle/hit_medium" }, nil) } },
  } },
  -- ... and the hammer that follows them.
  brann_zu2 = attack("brann_zu2", { 1.2, 1.3, 0.9, 0.8 }, "Attack",
                     { i = true, damage = 1300, jiang = 0.9, dashpower = 3, dashtime = 0.15, jianzhen = 0.1, high = 1.0, cshak = 0.8,
                       sound = "battle/hit_heavy" }, 0.15,
                     { flash("spark_hit", { 0.9, 0.4 }, 0.8, 0.3) }),
  brann_ay1 = ay1,
  brann_vk = vk,

  -- The fighter: the root on the stage plane, the body above it (named after her), the feet point.
  Brann = { name = "Brann", tag = "Player", components = {
    { class = "Rigidbody" },
    { class = "BoxCollider", size = { 0.8, 0.3 } },
  }, children = {
    { name = "Brann", tag = "Player1", components = {
      { class = "Brann", Speed = 5.5, ucd = 9, icd = 11, ocd = 0,
        a1 = "brann_a1", a2 = "brann_a2", a3 = "brann_a3", a4 = "brann_a4", a5 = "brann_a5", a51 = "brann_a51", a52 = "brann_a52",
        shan = "brann_shan", i1 = "brann_i1", i2 = "brann_i2", u1 = "brann_u1", u2 = "brann_u2", zu1 = "brann_zu1",
        zu2 = "brann_zu2", ay1 = "brann_ay1", vk = "brann_vk",
        a5w = "Brann/a5w", u2w = "Brann/u2w", zu1w = "Brann/zu1w", vka = "Brann/Catch",
        aiu = true, aii = true, aio = true, aix = 1.5, aiy = 0.4, aiudis = 3.0, aiudis2 = 0.4, aiidis = 1.6,
        aiidis2 = 0.4, aiodis = 2.0, aiodis2 = 0.6, aydamage = 8000 },
      { class = "Animator", set = "brann" },
      { class = "SpriteRenderer", figure = "brann" },
      -- The O icon shows the last blaze while it is in reach.
      { class = "Skillphoto", usprite = { pics .. "icon_u" }, isprite = { pics .. "icon_i" },
        osprite = { pics .. "icon_o", pics .. "icon_o_blaze" } },
      { class = "BoxCollider", offset = { 0, 1.0 }, size = { 0.8, 2.0 } },
      -- The cut-in shown when her ultimate ends a match.
      { class = "AoyiPicture", ay = { { sprite = pics .. "cutin", cn = "炉心天坠", jp = "铁匠之焰", sound = "battle/gong" } } },
      -- Afterimages behind her rush: ember red, fading fast.
      { class = "残影", openGhoseEffect = false, openFade = true, durationTime = 0.2, spawnTimeval = 0.04,
        ghostColor = { 255, 140, 70, 160 }, ghostSortingOrder = -1 },
      -- Her clips' sounds by index: light swing, heavy swing, the gong, the hammer on iron, the forge's roar.
      { class = "PlaySound", sounds = { "battle/swing_light", "battle/swing_heavy", "battle/gong", "brann/anvil", "brann/roar" } },
    }, children = {
      -- The body's own attack object; its collider stays off (her frame step sets its damage by her health).
      { name = "Hitbox", components = { { class = "lr" } }, children = { lane(0, 1) } },
      hitbox("Hitbox_a", { 0.90, 0.70, 1.05, 1.25 },
             { damage = 380, jiang = 0.4, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.05, cshak = 0.25, sound = "battle/hit_light" }),
      hitbox("Hitbox_b", { 0.80, 0.50, 1.05, 1.10 },
             { damage = 420, jiang = 0.4, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.05, cshak = 0.25, sound = "battle/hit_light" }),
      hitbox("Hitbox_c", { 0.80, 1.40, 0.85, 1.35 },
             { damage = 480, jiang = 0.45, dashpower = 1.2, dashtime = 0.08, jianzhen = 0.05, high2 = 0.3, cshak = 0.3,
               sound = "battle/hit_medium" }),
      hitbox("Hitbox_d", { 1.10, 1.20, 0.95, 0.70 },
             { damage = 560, jiang = 0.5, dashpower = 1.0, dashtime = 0.08, jianzhen = 0.07, cshak = 0.45, sound = "battle/hit_heavy" }),
      -- The last blaze's catch: on for its clip's window; its grab time is above 0, so whom it hits is caught.
      { name = "Catch", components = {
        { class = "BoxCollider", trigger = true, enabled = false, offset = { 0.9, 1.0 }, size = { 1.6, 1.6 } },
        { class = "Brann_vk", tx = "brann_spark", kind = 2, damage = 300, jiang = 1.0, zhua1 = 0.2, jianzhen = 0.05, cshak = 0.6,
          sound = "battle/hit_medium" },
      }, children = { lane(0.9, 1.6) } },
      -- The teleports' targets and where the rake carries her.
      { name = "a5w", position = { 1.2, 0, 0 } },
      { name = "u2w", position = { 2.2, 0, 0 } },
      { name = "zu1w", position = { 1.4, 0, 0 } },
      -- The last blaze's fire in her chest, and the entrance's sparks off the bar.
      { name = "Blaze", active = false, position = { 0.05, 1.3, 0 }, scale = { 0.7, 0.7, 1 },
        components = { { class = "SpriteRenderer", picture = pics .. "forge_pillar", order = 6 } } },
      { name = "Sparks", active = false, position = { 0.45, 1.0, 0 }, scale = { 0.5, 0.5, 1 },
        components = { { class = "SpriteRenderer", picture = pics .. "spark_hit", order = 6 } } },
      -- Last, after the attack boxes: child 0 must stay the body's own attack object.
      shared.dust(pics .. "dust", { 0.2, 0.05 }, 1.2),
    } },
    { name = "Feet" },
  } },
}

-- The pictures' own clips: the ultimate's scene (its catch at the start, up into the sky, five blows there,
-- down again and the blow where they land) and the last blaze (the blow once the battle moves again, the
-- captives falling back, the camera home).
local sets = {
  brann_ay1 = { start = "Scene", states = { Scene = { frames = 190, tracks = {
    { path = "Catch", class = "BoxCollider", field = "enabled", keys = switched { { 2, 18 } } },
    { path = "Blow_a", class = "BoxCollider", field = "enabled", keys = switched { { 34, 38 } } },
    { path = "Blow_b", class = "BoxCollider", field = "enabled", keys = switched { { 48, 52 } } },
    { path = "Blow_c", class = "BoxCollider", field = "enabled", keys = switched { { 62, 66 } } },
    { path = "Blow_d", class = "BoxCollider", field = "enabled", keys = switched { { 76, 80 } } },
    { path = "Blow_e", class = "BoxCollider", field = "enabled", keys = switched { { 94, 100 } } },
    { path = "Impact", class = "BoxCollider", field = "enabled", keys = switched { { 164, 178 } } },
    anim.show("Fall", 110, 166), anim.show("Landing", 164, 188), anim.show("Burst", 34, 104),
  }, events = { [14] = "T1", [110] = "T2" } } } },
  brann_vk = { start = "Blaze", states = { Blaze = { frames = 190, tracks = {
    { path = "Scene/Blow", class = "BoxCollider", field = "enabled", keys = switched { { 146, 154 } } },
    anim.grow("Pillar", { [0] = { 2.2, 0.2, 1 }, [20] = { 2.2, 2.2, 1 }, [150] = { 2.6, 2.4, 1 }, [170] = { 2.2, 0.4, 1 } }),
  }, events = { [168] = "d", [176] = "d1" } } } },
}

-- ------------------------------------------------------------------------------------------------ moves
-- Her move list, played by key presses against a standing foe (`workbench moves`). The chain's J presses
-- come inside each step's window, 0.5-0.8: frames 16-23 of Attack_a and Attack_b, 17-25 of Attack_c and
-- 19-28 of Attack_d.
local press, hold = mv.press, mv.hold
local hook = { press("J", 0) }
local chain2 = mv.keys(hook, { press("J", 18, "Attack_a") })
local chain3 = mv.keys(chain2, { press("J", 18, "Attack_b") })
local chain4 = mv.keys(chain3, { press("J", 20, "Attack_c") })
local chain5 = mv.keys(chain4, { press("J", 22, "Attack_d") })
local common = mv.common()

local move_list = {
  { name = "hook", keys = hook, expect = { hits = 1, max_hits = 1, first_hit = 12, reaches = { "Attack_a" } } },
  { name = "two-hit chain", keys = chain2, expect = { hits = 2, reaches = { "Attack_b" } } },
  { name = "three-hit chain", keys = chain3, expect = { hits = 3, reaches = { "Attack_c" } } },
  { name = "four-hit chain", keys = chain4, expect = { hits = 4, reaches = { "Attack_d" } } },
  { name = "five-step chain ends in the grab", keys = chain5, expect = { hits = 5, reaches = { "Attack_e" }, foe_launched = true } },
  { name = "the grab, then the forge blow", keys = mv.keys(chain5, { press("I", 16, "Attack_e") }),
    expect = { hits = 6, reaches = { "Attack_e", "Attack_f" }, foe_launched = true } },
  { name = "early press ends the chain", keys = { press("J", 0), press("J", 12, "Attack_a") },
    expect = { hits = 1, max_hits = 1 } },
  { name = "late press ends the chain", keys = { press("J", 0), press("J", 25, "Attack_a") },
    expect = { hits = 1, max_hits = 1 } },
  { name = "chain into U", keys = mv.keys(chain2, { press("U", 18, "Attack_b") }),
    expect = { hits = 3, reaches = { "Attack_b", "Brann_u1" } } },
  { name = "chain into I", keys = mv.keys(chain2, { press("I", 18, "Attack_b") }),
    expect = { hits = 3, reaches = { "Attack_b", "Brann_i" } } },
  { name = "U rushes in and stops at the foe", keys = { press("U", 0) }, setup = { distance = 2.5 },
    expect = { hits = 1, damage = 1500, reaches = { "Brann_u1" } } },
  { name = "U again leaps on the foe", keys = { press("U", 0), press("U", 4, "Idle"), hold("forward", 1, 20, "Brann_u2") },
    setup = { distance = 2.5 }, expect = { hits = 2, reaches = { "Brann_u1", "Brann_u2" }, foe_launched = true } },
  { name = "the leap, then the rake", keys = { press("U", 0), press("U", 4, "Idle"), press("I", 34, "Brann_u2") },
    setup = { distance = 1.2 }, expect = { hits = 3, reaches = { "Brann_u2", "Brann_zu" } } },
  { name = "the leap, then the grab", keys = { press("U", 0), press("U", 4, "Idle"), press("J", 34, "Brann_u2") },
    setup = { distance = 1.2 }, expect = { reaches = { "Brann_u2", "Attack_e" } } },
  { name = "I bites three times", keys = { press("I", 0) }, setup = { distance = 1.3 },
    expect = { hits = 3, reaches = { "Brann_i" }, foe_launched = true } },
  { name = "I, then the grab", keys = { press("I", 0), press("J", 47, "Brann_i") }, setup = { distance = 1.3 },
    expect = { hits = 4, reaches = { "Brann_i", "Attack_e" } } },
  { name = "ultimate: up into the sky and down", keys = { press("O", 0) }, setup = { points = 4, distance = 1.4 },
    expect = { hits = 5, damage = 5000, reaches = { "Brann_ay" } } },
  { name = "ultimate, then U", keys = { press("O", 0), press("U", 136, "Brann_ay") }, setup = { points = 4, distance = 1.4 },
    expect = { reaches = { "Brann_ay", "Brann_u1" } } },
  -- It costs her all her health: the move ends as she pays, before the round is called.
  { name = "the last blaze: O held at low health", keys = { hold("O", 0, 40) }, frames = 226,
    setup = { points = 4, distance = 1.4, health = 15000 }, expect = { hits = 2, damage = 12000, reaches = { "Brann_ay", "Brann_vk" } } },
  { name = "O held at high health plays the plain ultimate", keys = { hold("O", 0, 40) }, setup = { points = 4, distance = 1.4, health = 30000 },
    expect = { reaches = { "Brann_ay" } } },
  { name = "ultimate refused without the points", keys = { press("O", 0) }, setup = { points = 3 }, frames = 60,
    expect = { max_hits = 0 } },
  { name = "juggle a thrown foe", keys = hook, setup = { distance = 1.5, foe_launch = 0.6 },
    expect = { hits = 1, air_hits = 1 } },
}
for _, m in ipairs(common.walks) do table.insert(move_list, m) end
for _, m in ipairs(common.reactions) do table.insert(move_list, m) end

local figure_sets = {
  brann = set,
}
for name, s in pairs(sets) do figure_sets[name] = s end

-- The shared skeleton (no hat) with the hammer in the front fist, the tongs in the back fist, and the braid
-- and the sash trailing behind her moves.
local bones, limbs = shared.skeleton { prop = "hammer", hat = false, extra = {
  { name = "tongs", piece = "tongs", parent = "hand_b" },
  { name = "hair", piece = "hair", parent = "head", spring = { stiffness = 120, damping = 10, limit = 40 } },
  { name = "sash", piece = "sash_tail", parent = "hip", spring = { stiffness = 110, damping = 9, limit = 50 } },
} }

return {
  moves = { Brann = move_list },
  templates = templates,
  -- 204 drawing units from sole to crown: a little over 2 world units.
  figures = { brann = shared.figure("brann", bones, limbs, poses) },
  animation_sets = figure_sets,
}
