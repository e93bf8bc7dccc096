-- Lumeth2, the kite-maker as a small apprentice: the rig over the baked pieces (rig.md), the poses and the
-- animation set. Figure space is world units, y up, the feet at (0, 0), facing right. The apprentice is
-- drawn on the grown fighters' joints and shown at 0.85 of their size: at rest the hip joint is at
-- (0, 0.84), the ankles at y 0.10 (the soles on the ground) and the spool's hub at (0.53, 0.90).
local anim = import("animation")
local fx = import("fx")
local shared = import("fighter")
local mv = import("moves")

local K = 0.85  -- the apprentice's size beside a grown fighter
local G = 0.12  -- ankle height with the sole flat on the ground, at a grown fighter's size

-- Poses are written at a grown fighter's size and shrunk to the apprentice's: hip, lean, head, the front
-- fist `front` with the spool turned `spin` degrees, the back fist `back` with the scraps turned
-- `scraps`, feet `f` and `b`. The spool is in the fist in every pose but those of the whirl (`let_out`),
-- where it flies round on its line in the whirl's own picture.
local pose = shared.poser(0)
local function at(p) return p and { p[1] * K, p[2] * K } end
local function P(t)
  local bones = {}
  for k, v in pairs(t.bones or {}) do bones[k] = v end
  if t.scraps then bones.scraps = t.scraps end
  return pose { hip = at(t.hip), lean = t.lean, head = t.head, front = at(t.front), prop = t.spin or 0,
                back = at(t.back), f = at(t.f), b = at(t.b), face = t.face, bend = t.bend,
                bones = next(bones) and bones or nil, show = not t.let_out and { "spool" } or nil }
end

local F, B = { 0.34, G }, { -0.36, G }  -- the stance's planted feet: narrow, up on the toes

local poses = {}

-- Stance: a springy little crouch, chin up at the grown foe, the spool held out before the chest like a
-- shield and the scraps ready at the hip.
poses.guard = P { hip = { -0.02, 0.84 }, lean = 8, head = -12, front = { 0.46, 1.12 }, spin = 0,
                  back = { -0.24, 1.00 }, scraps = -20, f = F, b = B }
poses.guard_low = P { hip = { -0.03, 0.815 }, lean = 10, head = -13, front = { 0.45, 1.09 }, spin = 8,
                      back = { -0.25, 0.97 }, scraps = -24, f = F, b = B }

-- Step 1, the spool jab: pulled back to the ear, then punched straight out hub first.
poses.jab_wind = P { hip = { -0.10, 0.82 }, lean = 0, head = -10, front = { 0.18, 1.20 }, spin = -30,
                     back = { -0.14, 1.04 }, scraps = -10, f = F, b = B }
poses.jab = P { hip = { 0.14, 0.78 }, lean = 22, head = -18, front = { 0.94, 1.18 }, spin = 40,
                back = { -0.32, 0.98 }, scraps = 30, f = F, b = B, face = "head_shout" }
poses.jab_hold = P { hip = { 0.12, 0.79 }, lean = 20, head = -16, front = { 0.90, 1.16 }, spin = 46,
                     back = { -0.31, 0.98 }, scraps = 26, f = F, b = B }

-- Step 2, the whip: the spool flung up behind the head, then whipped down and out on its line across
-- the knees.
poses.whip_wind = P { hip = { -0.12, 0.84 }, lean = -6, head = -8, front = { 0.02, 1.42 }, spin = -90,
                      back = { -0.40, 1.00 }, scraps = -40, f = F, b = B }
poses.whip = P { hip = { 0.12, 0.70 }, lean = 26, head = -16, front = { 0.90, 0.86 }, spin = 150,
                 back = { -0.42, 1.02 }, scraps = 40, f = F, b = B, face = "head_shout" }
poses.whip_hold = P { hip = { 0.10, 0.72 }, lean = 24, head = -14, front = { 0.86, 0.86 }, spin = 160,
                      back = { -0.40, 1.00 }, scraps = 36, f = F, b = B }

-- Step 3, the scrap throw: the back fist cocked up behind, then a fistful of paper flung overhand into
-- the foe's face, the spool tucked in.
poses.fling_wind = P { hip = { -0.08, 0.84 }, lean = -8, head = -12, front = { 0.30, 1.02 }, spin = 180,
                       back = { -0.46, 1.40 }, scraps = 160, f = F, b = B }
poses.fling = P { hip = { 0.16, 0.78 }, lean = 24, head = -18, front = { 0.14, 1.00 }, spin = 200,
                  back = { 0.62, 1.30 }, scraps = -100, f = F, b = B, face = "head_shout" }
poses.fling_hold = P { hip = { 0.14, 0.79 }, lean = 22, head = -16, front = { 0.16, 1.00 }, spin = 204,
                       back = { 0.56, 1.27 }, scraps = -96, f = F, b = B }

-- Step 4, the wheel: the spool whirled round overhead on its line twice, then brought down before the
-- apprentice in one long stroke.
poses.wheel_wind = P { hip = { -0.10, 0.80 }, lean = -8, head = -8, front = { 0.04, 1.20 }, spin = 180,
                       back = { -0.30, 1.00 }, scraps = -20, f = F, b = B }
poses.wheel_1 = P { hip = { 0.0, 0.82 }, lean = 4, head = -18, front = { 0.36, 1.62 }, spin = 360,
                    back = { -0.32, 1.18 }, scraps = -40, f = F, b = B, face = "head_shout" }
poses.wheel_2 = P { hip = { 0.02, 0.84 }, lean = 2, head = -22, front = { 0.0, 1.74 }, spin = 540,
                    back = { -0.30, 1.22 }, scraps = -40, f = F, b = B, face = "head_shout" }
poses.wheel_3 = P { hip = { 0.04, 0.82 }, lean = 8, head = -18, front = { 0.44, 1.60 }, spin = 720,
                    back = { -0.28, 1.16 }, scraps = -30, f = F, b = B, face = "head_shout" }
poses.wheel_strike = P { hip = { 0.18, 0.72 }, lean = 26, head = -18, front = { 0.96, 0.96 }, spin = 900,
                         back = { -0.32, 1.02 }, scraps = 30, f = F, b = B, face = "head_shout" }
poses.wheel_hold = P { hip = { 0.16, 0.73 }, lean = 24, head = -16, front = { 0.92, 0.95 }, spin = 904,
                       back = { -0.31, 1.02 }, scraps = 26, f = F, b = B }
poses.guard_turned = anim.pose(poses.guard, { prop = 720 })  -- the stance, the spool two turns on

-- U skill, the whirl: feet set wide, the spool let out on its line and whirled in a wheel before the
-- apprentice, the back fist braced on the line.
local WF, WB = { 0.42, G }, { -0.44, G }
poses.whirl_wind = P { hip = { -0.10, 0.80 }, lean = -4, head = -10, front = { 0.12, 1.32 }, spin = -60,
                       back = { -0.34, 1.00 }, scraps = -20, f = WF, b = WB }
local whirl = {}
for i = 0, 5 do  -- the fist circles the wheel's hub once every four keys, the spool turning on
  local a = math.pi / 2 * i
  whirl[i] = P { hip = { 0.04, 0.76 + 0.015 * (i % 2) }, lean = 12, head = -14,
                 front = { 0.66 + 0.10 * math.cos(a), 1.20 + 0.10 * math.sin(a) }, spin = 180 * (i + 1),
                 back = { 0.20, 1.06 }, scraps = -60, f = WF, b = WB, face = "head_shout", let_out = true }
end
poses.whirl_end = P { hip = { 0.10, 0.76 }, lean = 16, head = -14, front = { 0.84, 1.04 }, spin = 1260,
                      back = { -0.30, 1.00 }, scraps = 20, f = WF, b = WB }
poses.guard_whirled = anim.pose(poses.guard, { prop = 1080 })

-- I skill, the kite run: a paper kite snatched up in both fists, held before the face like a shield, a
-- scamper forward behind it and a bump with the whole body.
poses.kite_up = P { hip = { -0.06, 0.84 }, lean = 4, head = -12, front = { 0.44, 1.30 }, spin = 90,
                    back = { 0.22, 1.34 }, scraps = -120, f = F, b = B }
poses.kite_run_1 = P { hip = { 0.08, 0.78 }, lean = 22, head = -10, front = { 0.62, 1.16 }, spin = 90,
                       back = { 0.50, 1.22 }, scraps = -120, f = { 0.50, 0.26 }, b = { -0.34, G } }
poses.kite_run_2 = P { hip = { 0.10, 0.80 }, lean = 24, head = -10, front = { 0.64, 1.16 }, spin = 90,
                       back = { 0.52, 1.22 }, scraps = -120, f = { 0.40, G }, b = { -0.10, 0.30 } }
poses.kite_bump = P { hip = { 0.22, 0.74 }, lean = 30, head = -4, front = { 0.84, 1.12 }, spin = 90,
                      back = { 0.62, 1.20 }, scraps = -120, f = { 0.50, G }, b = { -0.30, G }, face = "head_shout" }
poses.kite_hold = anim.pose(poses.kite_bump, { hip = { 0.20 * K, 0.75 * K }, lean = 24, face = "head" })

-- Ultimate, the paper storm: a shout with the spool flung up and the scraps thrown to the sky, then the
-- spool whirled round overhead as the storm gathers and breaks.
poses.storm_call = P { hip = { 0.0, 0.88 }, lean = -6, head = -26, front = { 0.30, 1.78 }, spin = 0,
                       back = { -0.40, 1.50 }, scraps = 160, f = F, b = B, face = "head_shout" }
poses.storm_throw = P { hip = { 0.04, 0.84 }, lean = -10, head = -28, front = { 0.36, 1.70 }, spin = 90,
                        back = { -0.16, 1.70 }, scraps = 180, f = F, b = B, face = "head_shout" }
local storm = {}
for i = 0, 7 do  -- the fist circles high before the face, the spool spinning on
  local a = math.pi / 2 * i
  storm[i] = P { hip = { 0.02, 0.84 + 0.02 * (i % 2) }, lean = 2, head = -22,
                 front = { 0.56 + 0.08 * math.cos(a), 1.50 + 0.08 * math.sin(a) }, spin = 180 * (i + 1),
                 back = { -0.40, 1.30 }, scraps = 120, f = F, b = B, face = "head_shout" }
end
poses.storm_end = P { hip = { 0.16, 0.74 }, lean = 24, head = -16, front = { 0.94, 1.00 }, spin = 1620,
                      back = { -0.34, 1.02 }, scraps = 20, f = F, b = B, face = "head_shout" }
poses.storm_guard = anim.pose(poses.guard, { prop = 1440 })

-- Escape: curled up small behind the spool, gone in the smoke.
poses.duck = P { hip = { -0.04, 0.50 }, lean = 30, head = -6, front = { 0.30, 0.92 }, spin = 30,
                 back = { 0.20, 0.90 }, scraps = -60, f = { 0.32, G }, b = { -0.36, G } }
-- Scroll: stood on tiptoe, the spool held up before the face, a scrap pinched at the lips.
poses.seal = P { hip = { 0.0, 0.88 }, lean = 0, head = -6, front = { 0.40, 1.36 }, spin = 0,
                 back = { 0.14, 1.50 }, scraps = 170, f = { 0.30, G }, b = { -0.30, G } }
-- Summon: the spool thrust up high, the free fist pumping.
poses.raise = P { hip = { 0.0, 0.88 }, lean = -4, head = -24, front = { 0.26, 1.82 }, spin = 0,
                  back = { -0.36, 1.20 }, scraps = 40, f = F, b = B, face = "head_shout" }

-- Hurt: a light knock that rocks the apprentice back, and a heavy one that folds the apprentice over.
poses.hurt = P { hip = { -0.14, 0.82 }, lean = -14, head = -22, front = { 0.30, 1.04 }, spin = 30,
                 back = { -0.60, 0.84 }, scraps = 60, f = F, b = B, face = "head_hurt" }
poses.hurt_after = P { hip = { -0.10, 0.80 }, lean = -4, head = -12, front = { 0.36, 1.06 }, spin = 40,
                       back = { -0.48, 0.88 }, scraps = 40, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy = P { hip = { -0.22, 0.76 }, lean = 40, head = 10, front = { 0.26, 0.98 }, spin = 20,
                       back = { 0.08, 0.98 }, scraps = -40, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_low = P { hip = { -0.24, 0.70 }, lean = 46, head = 12, front = { 0.28, 0.92 }, spin = 18,
                           back = { 0.10, 0.92 }, scraps = -40, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_after = P { hip = { -0.16, 0.74 }, lean = 30, head = 4, front = { 0.32, 0.98 }, spin = 30,
                             back = { 0.10, 1.00 }, scraps = -30, f = F, b = B, face = "head_hurt" }

-- Launched: tumbling back through the air, the spool still clutched, the legs kicking.
poses.fly_1 = P { hip = { 0.0, 1.00 }, bones = { hip = -30 }, lean = -14, head = -20, front = { -0.05, 1.70 },
                  spin = 30, back = { -0.55, 1.45 }, scraps = 90, f = { 0.55, 0.40 }, b = { 0.30, 0.20 },
                  face = "head_hurt" }
poses.fly_2 = P { hip = { 0.0, 1.00 }, bones = { hip = -60 }, lean = -10, head = -20, front = { -0.40, 1.65 },
                  spin = -20, back = { -0.75, 1.30 }, scraps = 120, f = { 0.70, 0.65 }, b = { 0.55, 0.40 },
                  face = "head_hurt" }
poses.fly_3 = P { hip = { 0.0, 1.00 }, bones = { hip = -80 }, lean = -6, head = -16, front = { -0.55, 1.50 },
                  spin = -40, back = { -0.80, 1.10 }, scraps = 150, f = { 0.78, 0.85 }, b = { 0.72, 0.62 },
                  face = "head_hurt" }

-- Down: flat on the back, head to the rear, the spool rolled away beside the hand.
poses.down = P { hip = { -0.05, 0.45 }, bones = { hip = -90, foot_f = -90, foot_b = -90, hat = 50 }, lean = 0,
                 head = -6, front = { -0.20, 0.22 }, spin = 92, back = { -0.22, 0.32 }, scraps = 90,
                 f = { 0.74, 0.30 }, b = { 0.70, 0.18 }, face = "head_hurt" }
poses.knocked_out = anim.pose(poses.down, { head = 14, hands = { arm_f = { -0.20 * K, 0.26 * K } } })
poses.buckle = P { hip = { -0.18, 0.58 }, lean = -20, head = -22, front = { 0.20, 0.90 }, spin = 50,
                   back = { -0.45, 0.90 }, scraps = 60, f = F, b = B, face = "head_hurt" }
-- Getting up: pushed up on one hand, onto a knee, and a hop back into the stance.
poses.sit_push = P { hip = { -0.08, 0.42 }, bones = { hip = -65, foot_f = -40, foot_b = -40 }, lean = 20, head = -4,
                     front = { -0.12, 0.40 }, spin = 86, back = { -0.36, 0.22 }, scraps = 60,
                     f = { 0.70, 0.22 }, b = { 0.55, 0.16 } }
poses.sit_up = P { hip = { -0.10, 0.34 }, bones = { hip = -40 }, lean = 40, head = 0, front = { 0.30, 0.45 },
                   spin = 80, back = { -0.40, 0.30 }, scraps = 40, f = { 0.62, G }, b = { 0.30, G } }
poses.crouch_up = P { hip = { -0.04, 0.56 }, lean = 30, head = -12, front = { 0.38, 0.90 }, spin = 40,
                      back = { -0.10, 0.84 }, scraps = -20, f = F, b = { -0.30, G } }

-- The walk: a bouncing scamper of 24 frames, each sole flat on the ground and still in the world for ten
-- frames while the other swings (the set plays it at Running / 5, so the feet match 5 units a second).
-- The stride is written at a grown fighter's size like the poses, so it is longer by the shrink.
local stride = 5 / 60 * 10 / K
local function foot(phase) return shared.walk_foot(phase, { x = 0.02, stride = stride, ground = G, lift = 0.30 }) end
local walk = {}
for frame = 0, 24, 2 do
  local phase = frame / 24
  local swing = math.sin(2 * math.pi * phase)
  walk[frame] = P { hip = { 0.04, 0.75 + 0.03 * math.cos(4 * math.pi * phase + math.pi * 0.2) }, lean = 16,
                    head = -12, front = { 0.46, 1.10 }, spin = 0, back = { -0.20 + 0.20 * swing, 1.00 + 0.05 * swing },
                    scraps = -20 - 20 * swing, f = foot(phase), b = foot((phase + 0.5) % 1) }
end

local keys = shared.keys
-- The attack boxes, children of the body switched on in the snap frames of each step (world units from the
-- feet, facing right; the template mirrors them with the body). The apprentice is small, so the spool's
-- line reaches a little past it:
--
--   child        size (w, h)   centre (x, y)   where the blow lands
--   Hitbox_a     0.75 x 0.45   (0.98, 1.00)    the jab: the spool punched out at the chest
--   Hitbox_b     1.20 x 0.70   (1.15, 0.65)    the whip: the spool on its line across the knees
--   Hitbox_c     1.00 x 0.80   (1.20, 1.10)    the scrap throw: a fistful of paper in the face
--   Hitbox_d     2.20 x 1.80   (0.60, 1.20)    the wheel: the circle overhead and the stroke before it
--   Hitbox_i     0.90 x 1.30   (0.95, 0.90)    the kite run: the kite and the apprentice behind it
--
-- The U skill's whirl (spawned on "Useu") turns before the apprentice: x 0.55 to 1.85, y 0.4 to 1.7. The
-- storm of the ultimate (spawned on "Useay" under the root) covers x -1.1 to 1.9, y 0 to 2.3.
--
-- Sounds (the body's PlaySound list, by index): 0 light swing, 1 heavy swing, 2 the battle cry (the gong),
-- 3 the spool's whirr, 4 the paper's flutter.
-- Stun (the float "Jiang", seconds): above 0.5 plays the heavy hurt, below it the light one.

-- The states the apprentice acts from: skills and the ultimate start from them by trigger.
local free = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c", "Attack_d" }
-- The states a hit interrupts.
local interruptible = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c", "Attack_d", "Lm2_u", "Lm2_i",
                        "Mijuan", "Tongling", "Getup" }

local lunge, lying = shared.lunge, shared.lying
-- The hurt box of a fighter of the apprentice's size, standing and lying.
local stand_box, lie_box = { 0.7, 1.75, 0, 0.875 }, { 1.65, 0.5, -0.18, 0.26 }
local function lies(at) return lying(at, stand_box, lie_box) end

local set = {
  figure = "lumeth2",
  start = "Idle",
  parameters = shared.parameters(),
  -- The stance, the walk and the shared reactions, on the apprentice's own poses; then the moves.
  states = shared.states({ idle = 60, walk = walk, walk_frames = 24, cry = 2, lying = lies }, {
    Attack_a = { tag = "a", frames = 30,
      poses = keys { 0, "guard", 5, "jab_wind", 7, "jab", 10, "jab", 24, "jab_hold", 30, "guard" },
      tracks = { anim.on("Hitbox_a", "BoxCollider", 6, 10), anim.show("Arc_a", 6, 11) },
      events = { [4] = { "PlaySound.Sound", 0 }, [5] = lunge(2, 0.08), [24] = { "GoToNextAttackAction", 0 } } },
    Attack_b = { tag = "a", frames = 32,
      poses = keys { 0, "guard", 7, "whip_wind", 10, "whip", 12, "whip", 26, "whip_hold", 32, "guard" },
      tracks = { anim.on("Hitbox_b", "BoxCollider", 8, 12), anim.show("Arc_b", 8, 13) },
      events = { [6] = { "PlaySound.Sound", 0 }, [7] = lunge(3, 0.1), [26] = { "GoToNextAttackAction", 0 } } },
    Attack_c = { tag = "a", frames = 36,
      poses = keys { 0, "guard", 9, "fling_wind", 12, "fling", 14, "fling", 29, "fling_hold", 36, "guard" },
      tracks = { anim.on("Hitbox_c", "BoxCollider", 10, 14), anim.show("Scraps_c", 11, 18) },
      events = { [8] = { "PlaySound.Sound", 4 }, [9] = lunge(3, 0.1), [29] = { "GoToNextAttackAction", 0 } } },
    Attack_d = { tag = "a", frames = 48,
      poses = keys { 0, "guard", 6, "wheel_wind", 10, "wheel_1", 14, "wheel_2", 18, "wheel_3", 22, "wheel_strike",
                     24, "wheel_strike", 38, "wheel_hold", 48, "guard_turned" },
      tracks = { anim.on("Hitbox_d", "BoxCollider", 10, 24), anim.show("Arc_d", 10, 25),
                 anim.turn("Arc_d", { [10] = { 0, 0, 120 }, [18] = { 0, 0, -120 }, [24] = { 0, 0, -260 } }) },
      events = { [5] = "NotTurn", [7] = { "PlaySound.Sound", 3 }, [8] = lunge(4, 0.12), [17] = { "PlaySound.Sound", 1 },
                 [38] = { "GoToNextAttackAction", 0 }, [40] = "Turn" } },

    -- The whirl lives only while this state plays: leaving it (at its end or by a hit) takes the whirl away.
    Lm2_u = { tag = "t", frames = 54,
      poses = keys { 0, "guard", 8, "whirl_wind", 12, whirl[0], 18, whirl[1], 24, whirl[2], 30, whirl[3], 36, whirl[4],
                     42, whirl[5], 46, "whirl_end", 54, "guard_whirled" },
      events = { [0] = "Turn", [6] = "NotTurn", [9] = { "PlaySound.Sound", 3 }, [10] = "Useu",
                 [30] = { "PlaySound.Sound", 3 } } },
    -- The kite run hits with a box of the body's own; there is no object to spawn.
    Lm2_i = { tag = "t", frames = 46,
      poses = keys { 0, "guard", 6, "kite_up", 10, "kite_run_1", 14, "kite_run_2", 18, "kite_bump", 22, "kite_bump",
                     34, "kite_hold", 46, "guard" },
      tracks = { anim.on("Hitbox_i", "BoxCollider", 12, 20), anim.show("Kite", 4, 36) },
      events = { [0] = "Turn", [5] = "NotTurn", [8] = mv.keys({ { "PlaySound.Sound", 4 } }, lunge(10, 0.4)),
                 [16] = { "PlaySound.Sound", 1 } } },
    -- The ultimate is tagged "batia": a round it ends shows the cut-in. The clip runs on unscaled time
    -- through the stop: the scraps gather round the apprentice while the world stands still, and the
    -- storm itself is let loose just before the world moves again.
    Aoyi = { tag = "batia", frames = 100,
      poses = keys { 0, "guard", 8, "storm_call", 16, "storm_call", 22, "storm_throw", 28, storm[0], 34, storm[1],
                     40, storm[2], 46, storm[3], 52, storm[4], 58, storm[5], 64, storm[6], 70, storm[7],
                     78, "storm_end", 88, "storm_end", 100, "storm_guard" },
      tracks = { anim.show("Gather", 22, 76),
                 anim.grow("Gather", { [22] = { 0.15, 0.15, 1 }, [50] = { 0.45, 0.45, 1 }, [74] = { 0.7, 0.7, 1 } }),
                 anim.turn("Gather", { [22] = { 0, 0, 0 }, [48] = { 0, 0, 260 }, [74] = { 0, 0, 540 } }),
                 anim.set("残影.openGhoseEffect", anim.window(70, 92)) },
      events = { [0] = { { "Unscale" }, { "ReadyToDash1", 0 }, { "ReadyToDash2", 0.02 } }, [6] = { "PlaySound.Sound", 2 },
                 [22] = { "PlaySound.Sound", 4 }, [40] = { "PlaySound.Sound", 3 }, [58] = { "PlaySound.Sound", 3 },
                 [72] = "Useay", [74] = { "PlaySound.Sound", 1 } } },
  }),
  transitions = {},
}

-- Dust kicks up at the feet as the apprentice drives into the wheel, scampers behind the kite, and hits
-- the ground.
for state, window in pairs({ Attack_d = { 8, 16 }, Lm2_i = { 9, 20 }, Dao = { 0, 9 } }) do
  local st = set.states[state]
  st.tracks = st.tracks or {}
  table.insert(st.tracks, anim.show("Dust", window[1], window[2]))
end

-- A few frames of blending out of whatever pose the apprentice was in; none out of the states whose spool
-- has turned whole circles and would whirl back.
local turned = { Attack_d = true, Lm2_u = true, Aoyi = true }
local function eased(state) return not turned[state] and { blend = 3 } or nil end
shared.transitions(set, { free = free, interruptible = interruptible, eased = eased, skill_u = "Lm2_u",
                       skill_i = "Lm2_i", chain = { "Attack_a", "Attack_b", "Attack_c", "Attack_d" }, blend = 3 })

-- ---------------------------------------------------------------------------------------------- templates
-- Of 34000 health the chain takes about 2300, the whirl about 2400, the kite run about 2200, the storm
-- 8000.

local pics = "fighters/lumeth2/"

local lane = shared.lane
local function hitbox(name, box, record) return shared.hitbox(name, box, record, "lumeth2_spark") end
-- A picture child, hidden unless `shown`.
local function picture(name, file, where, size, order, extra)
  local out = { name = name, position = { where[1], where[2], 0 }, scale = { size, size, 1 },
                components = { { class = "SpriteRenderer", picture = pics .. file, order = order or 5 } } }
  for k, v in pairs(extra or {}) do out[k] = v end
  return out
end
local hidden = { active = false }

local templates = {
  -- The sparks where the blows land: a pop of confetti at the chest, and at the knees for the whip.
  lumeth2_spark = fx.spark("lumeth2_spark", { picture = pics .. "scrap_spark", height = 1.1, ahead = 0.15, size = 0.5 }),
  lumeth2_spark_low = fx.spark("lumeth2_spark_low", { picture = pics .. "scrap_spark", height = 0.65, ahead = 0.2,
                                                      size = 0.45 }),

  -- U: the spool whirled on its line, a wheel that turns where the apprentice stands and lasts as long as
  -- the apprentice keeps whirling (the fighter takes it away when the U state ends; its own timer is only
  -- a backstop).
  lumeth2_u = { name = "lumeth2_u", components = {
    { class = "BoxCollider", trigger = true, offset = { 1.2, 1.05 }, size = { 1.3, 1.3 } },
    { class = "OnceSkill", u = true, damage = 2400, jiang = 0.7, dashpower = 3, dashtime = 0.12, jianzhen = 0.06,
      high2 = 0.25, cshak = 0.4, tx = "lumeth2_spark", sound = "battle/hit_heavy" },
    { class = "Delete", time = 1.2 },
  }, children = {
    lane(1.2, 1.3),
    { name = "Wheel", position = { 1.2, 1.05, 0 }, scale = { 0.85, 0.85, 1 }, components = {
      { class = "SpriteRenderer", picture = pics .. "spool_whirl", order = 6 },
      { class = "KeepRotating", speed = -18 },
    } },
  } },

  -- The storm: scraps and little kites whirled round the apprentice; it rides on the root and throws
  -- whoever stands in it high.
  lumeth2_ay = { name = "lumeth2_ay", components = {
    { class = "BoxCollider", trigger = true, offset = { 0.4, 1.15 }, size = { 3.0, 2.3 } },
    { class = "OnceSkill", kind = 2, damage = 8000, jiang = 1.0, dashpower = 4, dashtime = 0.25, jianzhen = 0.12,
      high = 1.6, cshak = 0.8, cshakt = 0.3, tx = "lumeth2_spark", sound = "battle/hit_heavy" },
    { class = "Delete", time = 0.8 },
  }, children = {
    lane(0.4, 3.0),
    { name = "Storm", position = { 0.4, 1.15, 0 }, scale = { 0.9, 0.78, 1 }, components = {
      { class = "SpriteRenderer", picture = pics .. "paper_storm", order = 6 },
      { class = "KeepRotating", speed = -12 },
    } },
  } },

  -- The fighter: the root on the stage plane, the body above it (named after the fighter: a foe's ultimate
  -- cut-in is chosen by the defeated body's name), the feet point.
  Lumeth2 = { name = "Lumeth2", tag = "Player", components = {
    { class = "Rigidbody" },
    { class = "BoxCollider", size = { 0.7, 0.3 } },
  }, children = {
    { name = "Lumeth2", tag = "Player1", components = {
      { class = "Lumeth2", Speed = 5, ucd = 9, icd = 11, ocd = 0, u1 = "lumeth2_u", ay = "lumeth2_ay",
        aiu = true, aii = true, aio = true, aix = 1.4, aiy = 0.4, aiudis = 1.8, aiudis2 = 0.4, aiidis = 2.0,
        aiidis2 = 0.4, aiodis = 1.8, aiodis2 = 0.8, aydamage = 9000 },
      { class = "Animator", set = "lumeth2" },
      { class = "SpriteRenderer", figure = "lumeth2" },
      { class = "Skillphoto", usprite = { pics .. "icon_u" }, isprite = { pics .. "icon_i" },
        osprite = { pics .. "icon_o" } },
      { class = "BoxCollider", offset = { stand_box[3], stand_box[4] }, size = { stand_box[1], stand_box[2] } },
      -- The cut-in shown when the storm ends a match.
      { class = "AoyiPicture", ay = { { sprite = pics .. "cutin", cn = "纸鸢风暴", jp = "千纸乱舞", sound = "battle/gong" } } },
      -- Afterimages behind the apprentice as the storm breaks: jade, fading fast.
      { class = "残影", openGhoseEffect = false, openFade = true, durationTime = 0.2, spawnTimeval = 0.03,
        ghostColor = { 110, 220, 160, 170 }, ghostSortingOrder = -1 },
      -- The clips' sounds by index.
      { class = "PlaySound", sounds = { "battle/swing_light", "battle/swing_heavy", "battle/gong", "lumeth2/whirr",
                                        "lumeth2/flutter" } },
    }, children = {
      -- The body's own attack object; its collider stays off.
      { name = "Hitbox", components = { { class = "lr" } }, children = { lane(0, 1) } },
      hitbox("Hitbox_a", { 0.75, 0.45, 0.98, 1.00 },
             { damage = 300, jiang = 0.35, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.04, cshak = 0.2,
               sound = "battle/hit_light" }),
      hitbox("Hitbox_b", { 1.20, 0.70, 1.15, 0.65 },
             { damage = 400, jiang = 0.4, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.04, cshak = 0.25,
               tx = "lumeth2_spark_low", sound = "battle/hit_light" }),
      hitbox("Hitbox_c", { 1.00, 0.80, 1.20, 1.10 },
             { damage = 500, jiang = 0.5, dashpower = 2, dashtime = 0.1, jianzhen = 0.06, high2 = 0.2, cshak = 0.3,
               sound = "battle/hit_medium" }),
      hitbox("Hitbox_d", { 2.20, 1.80, 0.60, 1.20 },
             { damage = 1200, jiang = 0.8, dashpower = 2.5, dashtime = 0.2, jianzhen = 0.1, high = 1.3, cshak = 0.6,
               sound = "battle/hit_heavy" }),
      hitbox("Hitbox_i", { 0.90, 1.30, 0.95, 0.90 },
             { i = true, damage = 2200, jiang = 0.7, dashpower = 5, dashtime = 0.15, jianzhen = 0.08, high = 0.6,
               cshak = 0.45, sound = "battle/hit_heavy" }),
      -- Last, after the attack boxes: child 0 must stay the body's own attack object.
      shared.dust(pics .. "dust", { -0.1, 0.05 }, 1.0),
      -- The swings' arcs and the flung scraps, shown by the clips as each blow goes through.
      picture("Arc_a", "line_arc", { 0.95, 1.05 }, 0.3, 5, { active = false, rotation = { 0, 0, -70 } }),
      picture("Arc_b", "line_arc", { 0.95, 0.75 }, 0.42, 5, { active = false, rotation = { 0, 0, 200 },
                                                              scale = { 0.42, -0.36, 1 } }),
      picture("Scraps_c", "paper_storm", { 1.15, 1.15 }, 0.3, 5, hidden),
      picture("Arc_d", "line_arc", { 0.45, 1.25 }, 0.5, 5, hidden),
      -- The kite carried before the apprentice in the kite run.
      picture("Kite", "paper_kite", { 0.72, 1.06 }, 0.85, 8, hidden),
      -- The scraps gathering round the apprentice while the storm's stop lasts.
      picture("Gather", "paper_storm", { 0.2, 1.0 }, 0.15, 6, hidden),
    } },
    { name = "Feet" },
  } },
}

-- ------------------------------------------------------------------------------------------------ moves
-- The move list, played by key presses against a standing foe (`workbench moves`). The chain's J presses
-- come inside each step's window: Attack_a 0.3-0.8 of 30 frames, Attack_b and Attack_c 0.4-0.8 of 32 and 36.
local press = mv.press
local jab = { press("J", 0) }
local chain2 = mv.keys(jab, { press("J", 12, "Attack_a") })
local chain3 = mv.keys(chain2, { press("J", 16, "Attack_b") })
local chain4 = mv.keys(chain3, { press("J", 18, "Attack_c") })

local common = mv.common()
local move_list = mv.keys(common.walks, {
  { name = "spool jab", keys = jab, expect = { hits = 1, max_hits = 1, first_hit = 10, reaches = { "Attack_a" } } },
  { name = "two-hit chain", keys = chain2, expect = { hits = 2, reaches = { "Attack_b" } } },
  { name = "three-hit chain", keys = chain3, expect = { hits = 3, reaches = { "Attack_c" } } },
  { name = "four-hit chain ends in the wheel", keys = chain4,
    expect = { hits = 4, damage = 2100, reaches = { "Attack_d" }, foe_launched = true } },
  { name = "early press does not chain", keys = { press("J", 0), press("J", 8, "Attack_a") },
    expect = { hits = 1, max_hits = 1 } },
  { name = "late press ends the chain", keys = { press("J", 0), press("J", 26, "Attack_a") },
    expect = { hits = 1, max_hits = 1 } },
  { name = "chain into the whirl", keys = mv.keys(chain3, { press("U", 16, "Attack_c") }),
    expect = { hits = 4, reaches = { "Attack_c", "Lm2_u" } } },
  { name = "chain into the kite run", keys = mv.keys(chain3, { press("I", 16, "Attack_c") }),
    expect = { hits = 4, reaches = { "Attack_c", "Lm2_i" } } },
  { name = "whirl", keys = { press("U", 0) }, expect = { hits = 1, max_hits = 1, damage = 1900, reaches = { "Lm2_u" } } },
  { name = "kite run from a little way off", keys = { press("I", 0) }, setup = { distance = 2.2 },
    expect = { hits = 1, max_hits = 1, damage = 1700, reaches = { "Lm2_i" } } },
  { name = "paper storm", keys = { press("O", 0) }, setup = { points = 4 },
    expect = { hits = 1, damage = 7000, reaches = { "Aoyi" }, foe_launched = true } },
  { name = "paper storm refused without the points", keys = { press("O", 0) }, setup = { points = 3 }, frames = 60,
    expect = { max_hits = 0 } },
  { name = "juggle: the wheel, then the whirl in the air", keys = mv.keys(chain4, { press("U", 20, "Attack_d") }),
    expect = { hits = 5, air_hits = 1, reaches = { "Attack_d", "Lm2_u" }, foe_launched = true } },
  { name = "juggle a thrown foe", keys = jab, setup = { distance = 1.3, foe_launch = 0.6 },
    expect = { hits = 1, air_hits = 1 } },
}, common.reactions)

-- The shared skeleton with the props: the spool in the front fist, the scraps in the back one, the
-- kite-tail ribbon and the satchel trailing behind the apprentice's moves.
local bones, limbs = shared.skeleton { prop = "spool", extra = {
  { name = "scraps", piece = "scraps", parent = "hand_b" },
  { name = "sash", piece = "sash_tail", parent = "hip", spring = { stiffness = 100, damping = 8, limit = 60 } },
  { name = "satchel", piece = "satchel", parent = "hip", spring = { stiffness = 200, damping = 13, limit = 25 } },
} }

return {
  moves = { Lumeth2 = move_list },
  templates = templates,
  -- 216 drawing units from sole to the top of the head: about 1.84 world units.
  -- The spool in his fist is shown by every pose but the whirl's, in which it flies on its line.
  figures = { lumeth2 = shared.figure("lumeth2", bones, limbs, poses,
                                      { units = 0.01 * K, hidden = { "spool" } }) },
  animation_sets = { lumeth2 = set },
}
