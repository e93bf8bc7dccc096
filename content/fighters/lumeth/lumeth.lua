-- Lumeth the kite-maker: the rig over the baked pieces (rig.md), the poses, the animation set, the templates
-- of the attack objects and the move list. Figure space is world units, y up, the feet at (0, 0), facing
-- right. At rest (as drawn) the hip joint is at (0, 0.99), the ankles at y 0.12 (the soles on the ground)
-- and the front grip, round the reel's handle, at (0.62, 1.06).
local anim = import("animation")
local fx = import("fx")
local shared = import("fighter")
local mv = import("moves")

local G = 0.12  -- ankle height with the sole flat on the ground

-- Poses: hip, lean, head, the front fist `front` with the reel turned `reel` degrees (0 upright, 90 level
-- forward), the back fist `back` with the fighting kite turned `kite` (further than drawn, positive
-- forward), feet `f` and `b`; `line` lets the line out of the reel at `line` degrees in the figure (0 level
-- forward, negative rising).
local pose = shared.poser(0)

-- Where a pose's fists and ankles can reach: the joints they hang from (rig.md, from the hip joint and
-- the waist, turned by the hip bone and the lean) and the two bones' length; a target past it is drawn in
-- along the same line, so a pose written roughly still keeps its limbs joined.
local WAIST = 0.03
local SHOULDER = { f = { 0.20, 0.40 }, b = { -0.26, 0.41 } }
local HIP_JOINT = { f = { 0.08, -0.09 }, b = { -0.10, -0.09 } }
local REACH = { arm_f = 0.526 * 0.985, arm_b = 0.521 * 0.985, leg_f = 0.824 * 0.985, leg_b = 0.807 * 0.985 }
local function turned(v, degrees)  -- clockwise (towards the front) in the figure's y-up space
  local a = math.rad(degrees)
  return { v[1] * math.cos(a) + v[2] * math.sin(a), -v[1] * math.sin(a) + v[2] * math.cos(a) }
end
local function within(target, from, reach)
  if not target then return nil end
  local dx, dy = target[1] - from[1], target[2] - from[2]
  local d = math.sqrt(dx * dx + dy * dy)
  if d <= reach then return target end
  return { from[1] + dx * reach / d, from[2] + dy * reach / d }
end
local function reachable(t)
  local hip, r = t.hip, (t.bones and t.bones.hip) or 0
  local waist = turned({ 0, WAIST }, r)
  local function shoulder(s)
    local o = turned(s, r + (t.lean or 0))
    return { hip[1] + waist[1] + o[1], hip[2] + waist[2] + o[2] }
  end
  local function joint(j)
    local o = turned(j, r)
    return { hip[1] + o[1], hip[2] + o[2] }
  end
  local out = {}
  for k, v in pairs(t) do out[k] = v end
  out.front = within(t.front, shoulder(SHOULDER.f), REACH.arm_f)
  if type(t.back) == "table" then out.back = within(t.back, shoulder(SHOULDER.b), REACH.arm_b) end
  out.f = within(t.f, joint(HIP_JOINT.f), REACH.leg_f)
  out.b = within(t.b, joint(HIP_JOINT.b), REACH.leg_b)
  return out
end

local function P(t)
  t = reachable(t)
  local bones = {}
  for k, v in pairs(t.bones or {}) do bones[k] = v end
  if t.kite then bones.kite = t.kite end
  if t.line then bones.line = t.line - (t.reel or 0) end  -- the line hangs off the reel, `line` is its own angle
  return pose { hip = t.hip, lean = t.lean, head = t.head, front = t.front, prop = t.reel or 0, back = t.back,
                f = t.f, b = t.b, face = t.face, bend = t.bend, bones = next(bones) and bones or nil,
                show = t.line and { "kite_line" } or nil }
end

local F, B = { 0.40, G }, { -0.44, G }  -- the stance's planted feet: long, light on the front foot

local poses = {}

-- Stance: side on and light, the reel held up before the chest, the fighting kite held low behind like a
-- blade in reverse grip.
poses.guard = P { hip = { -0.04, 0.92 }, lean = 6, head = -10, front = { 0.46, 1.20 }, reel = 12,
                  back = { -0.50, 1.04 }, kite = -50, f = F, b = B }
poses.guard_low = P { hip = { -0.05, 0.895 }, lean = 8, head = -11, front = { 0.45, 1.17 }, reel = 16,
                      back = { -0.51, 1.01 }, kite = -54, f = F, b = B }

-- Step 1, the reel jab: drawn back to the shoulder, then the drum punched straight out.
poses.jab_wind = P { hip = { -0.10, 0.90 }, lean = 0, head = -8, front = { 0.20, 1.28 }, reel = -20,
                     back = { -0.24, 1.00 }, kite = -10, f = F, b = B }
poses.jab = P { hip = { 0.14, 0.86 }, lean = 20, head = -16, front = { 0.98, 1.22 }, reel = 70,
                back = { -0.36, 0.96 }, kite = -40, f = F, b = B, face = "head_shout" }
poses.jab_hold = P { hip = { 0.12, 0.87 }, lean = 18, head = -14, front = { 0.94, 1.20 }, reel = 74,
                     back = { -0.35, 0.96 }, kite = -36, f = F, b = B }

-- Step 2, the kite cut: the back fist swings the kite's sharpened spine round and across at the chest.
poses.cut_wind = P { hip = { -0.08, 0.90 }, lean = -6, head = -10, front = { 0.36, 1.14 }, reel = 20,
                     back = { -0.56, 1.30 }, kite = 120, f = F, b = B }
poses.cut = P { hip = { 0.16, 0.84 }, lean = 24, head = -18, front = { 0.30, 1.10 }, reel = 30,
                back = { 0.80, 1.24 }, kite = 200, f = F, b = B, face = "head_shout" }
poses.cut_hold = P { hip = { 0.14, 0.85 }, lean = 22, head = -16, front = { 0.32, 1.10 }, reel = 30,
                     back = { 0.74, 1.20 }, kite = 196, f = F, b = B }

-- Step 3, the lash: the line let out and snapped forward level, long past the fist.
poses.lash_wind = P { hip = { -0.10, 0.92 }, lean = -8, head = -10, front = { 0.10, 1.46 }, reel = -30,
                      back = { -0.34, 1.00 }, kite = -30, f = F, b = B, line = -120 }
poses.lash = P { hip = { 0.16, 0.84 }, lean = 22, head = -16, front = { 0.92, 1.16 }, reel = 80,
                 back = { -0.38, 0.98 }, kite = -40, f = F, b = B, face = "head_shout", line = 0 }
poses.lash_hold = P { hip = { 0.14, 0.85 }, lean = 20, head = -14, front = { 0.88, 1.14 }, reel = 84,
                      back = { -0.37, 0.98 }, kite = -38, f = F, b = B, line = 4 }

-- Step 4, the rising cut: low on the front knee, the kite swept up from the shins over the head.
poses.rise_wind = P { hip = { 0.02, 0.74 }, lean = 30, head = -8, front = { 0.40, 1.00 }, reel = 30,
                      back = { 0.20, 0.40 }, kite = 300, f = F, b = B }
poses.rise = P { hip = { 0.12, 0.96 }, lean = -6, head = -24, front = { 0.36, 1.20 }, reel = 20,
                 back = { 0.60, 1.86 }, kite = 180, f = F, b = B, face = "head_shout" }
poses.rise_hold = P { hip = { 0.10, 0.95 }, lean = -4, head = -22, front = { 0.36, 1.20 }, reel = 20,
                      back = { 0.54, 1.80 }, kite = 176, f = F, b = B }

-- Step 5, the cast: the reel whirled up and the line cast far out with a dart kite on its end, which
-- strikes on its own.
poses.cast_wind = P { hip = { -0.12, 0.90 }, lean = -10, head = -10, front = { -0.04, 1.60 }, reel = -60,
                      back = { -0.40, 1.06 }, kite = -30, f = F, b = B, line = -150 }
poses.cast = P { hip = { 0.20, 0.82 }, lean = 26, head = -16, front = { 1.00, 1.30 }, reel = 90,
                 back = { -0.42, 1.00 }, kite = -40, f = F, b = B, face = "head_shout", line = 0 }
poses.cast_hold = P { hip = { 0.18, 0.83 }, lean = 24, head = -14, front = { 0.96, 1.26 }, reel = 92,
                      back = { -0.41, 1.00 }, kite = -38, f = F, b = B, line = 2 }

-- U skill, the three lashes: feet set wide, the line cracked out overhead, then across, then low.
local WF, WB = { 0.48, G }, { -0.50, G }
poses.whip_1 = P { hip = { 0.10, 0.86 }, lean = 14, head = -20, front = { 0.80, 1.56 }, reel = 40,
                   back = { -0.36, 1.02 }, kite = -30, f = WF, b = WB, face = "head_shout", line = -20 }
poses.whip_2_wind = P { hip = { -0.06, 0.88 }, lean = -4, head = -10, front = { 0.04, 1.30 }, reel = -40,
                        back = { -0.38, 1.00 }, kite = -30, f = WF, b = WB, line = -160 }
poses.whip_2 = P { hip = { 0.14, 0.82 }, lean = 22, head = -16, front = { 0.94, 1.12 }, reel = 90,
                   back = { -0.40, 0.98 }, kite = -36, f = WF, b = WB, face = "head_shout", line = 0 }
poses.whip_3 = P { hip = { 0.18, 0.72 }, lean = 30, head = -14, front = { 0.96, 0.72 }, reel = 130,
                   back = { -0.42, 1.00 }, kite = -40, f = WF, b = WB, face = "head_shout", line = 20 }
poses.whip_end = P { hip = { 0.10, 0.84 }, lean = 16, head = -12, front = { 0.70, 1.04 }, reel = 60,
                     back = { -0.34, 0.98 }, kite = -30, f = WF, b = WB }

-- I skill, stage 1: the gliding rush under the wide kite, both fists on its spar, the legs trailing.
poses.glide_up = P { hip = { -0.04, 0.96 }, lean = 4, head = -14, front = { 0.34, 1.80 }, reel = 0,
                     back = { 0.00, 1.84 }, kite = 160, f = F, b = B }
poses.glide = P { hip = { 0.06, 1.04 }, lean = 24, head = -10, front = { 0.50, 1.86 }, reel = 0,
                  back = { 0.16, 1.88 }, kite = 160, f = { 0.30, 0.36 }, b = { -0.40, 0.30 }, face = "head_shout" }
poses.glide_2 = anim.pose(poses.glide, { hip = { 0.06, 1.06 }, feet = { leg_f = { 0.24, 0.40 }, leg_b = { -0.44, 0.36 } } })
-- The rush's landing: dropped out of the glide onto the foe, the kite brought down before the face.
poses.drop = P { hip = { 0.16, 0.74 }, lean = 30, head = -8, front = { 0.84, 1.10 }, reel = 60,
                 back = { 0.62, 1.16 }, kite = 230, f = { 0.50, G }, b = { -0.36, G }, face = "head_shout" }
poses.drop_hold = P { hip = { 0.14, 0.78 }, lean = 24, head = -8, front = { 0.80, 1.12 }, reel = 60,
                      back = { 0.58, 1.18 }, kite = 226, f = { 0.50, G }, b = { -0.36, G } }
-- Stage 2: a fighting kite flung up to hover ahead.
poses.fling_wind = P { hip = { -0.08, 0.90 }, lean = -10, head = -10, front = { 0.30, 1.10 }, reel = 10,
                       back = { -0.50, 0.70 }, kite = -60, f = F, b = B }
poses.fling = P { hip = { 0.10, 0.94 }, lean = 8, head = -30, front = { 0.40, 1.16 }, reel = 20,
                  back = { 0.56, 1.90 }, kite = 160, f = F, b = B, face = "head_shout" }
-- Stage 3: the dart let fly from the reel at the hovering kite, then a crouch and a leap to its mark.
poses.dart_aim = P { hip = { -0.06, 0.90 }, lean = 0, head = -20, front = { 0.60, 1.50 }, reel = 60,
                     back = { -0.30, 1.20 }, kite = -20, f = F, b = B, line = -30 }
poses.leap_crouch = P { hip = { 0.00, 0.66 }, lean = 30, head = -10, front = { 0.40, 0.90 }, reel = 30,
                        back = { -0.30, 0.80 }, kite = -40, f = F, b = B }
poses.leap = P { hip = { 0.06, 1.10 }, lean = 10, head = -16, front = { 0.50, 1.50 }, reel = 30,
                 back = { -0.40, 1.30 }, kite = -20, f = { 0.30, 0.40 }, b = { -0.30, 0.50 } }
poses.land = P { hip = { 0.04, 0.78 }, lean = 18, head = -10, front = { 0.50, 1.10 }, reel = 20,
                 back = { -0.34, 0.94 }, kite = -30, f = F, b = B }

-- The snare combo: the line looped out and pulled tight, then the catch reeled in, hung and thrown.
poses.snare_throw = P { hip = { 0.14, 0.86 }, lean = 20, head = -16, front = { 0.96, 1.30 }, reel = 80,
                        back = { -0.30, 1.00 }, kite = -30, f = F, b = B, face = "head_shout", line = 0 }
poses.snare_pull = P { hip = { -0.12, 0.88 }, lean = -12, head = -10, front = { 0.30, 1.20 }, reel = 40,
                       back = { 0.10, 1.16 }, kite = 100, f = F, b = B, line = 6 }
poses.reel_in = P { hip = { -0.06, 0.90 }, lean = -4, head = -14, front = { 0.40, 1.46 }, reel = 20,
                    back = { 0.20, 1.30 }, kite = 120, f = WF, b = WB, line = -30 }
poses.slam = P { hip = { 0.18, 0.74 }, lean = 30, head = -10, front = { 0.96, 0.90 }, reel = 120,
                 back = { 0.60, 1.10 }, kite = 220, f = WF, b = WB, face = "head_shout", line = 40 }

-- Ultimate: the battle cry with the great kite cast up, the line hauled hand over hand as it carries the
-- foe up, then pulled down hard.
poses.kite_call = P { hip = { 0.0, 0.96 }, lean = -8, head = -28, front = { 0.36, 1.86 }, reel = 0,
                      back = { -0.46, 1.50 }, kite = 160, f = F, b = B, face = "head_shout" }
poses.kite_haul_1 = P { hip = { -0.10, 0.90 }, lean = -14, head = -24, front = { 0.40, 1.70 }, reel = 30,
                        back = { 0.10, 1.40 }, kite = 120, f = WF, b = WB, line = -60 }
poses.kite_haul_2 = P { hip = { -0.12, 0.88 }, lean = -16, head = -26, front = { 0.24, 1.40 }, reel = 30,
                        back = { 0.30, 1.66 }, kite = 130, f = WF, b = WB, line = -50 }
poses.kite_pull = P { hip = { 0.16, 0.72 }, lean = 30, head = -12, front = { 0.70, 0.86 }, reel = 140,
                      back = { 0.30, 0.90 }, kite = 200, f = WF, b = WB, face = "head_shout", line = 30 }

-- Escape: ducked under the kite, gone in the smoke.
poses.duck = P { hip = { -0.04, 0.56 }, lean = 32, head = -6, front = { 0.34, 0.96 }, reel = 40,
                 back = { 0.20, 1.10 }, kite = 150, f = { 0.36, G }, b = { -0.40, G } }
-- Scroll: the reel held up before the face, the kite pinched at the lips.
poses.seal = P { hip = { 0.0, 0.98 }, lean = 0, head = -6, front = { 0.40, 1.46 }, reel = 0,
                 back = { 0.14, 1.60 }, kite = 170, f = { 0.32, G }, b = { -0.32, G } }
-- Summon: the reel thrust up high, the kite flourished behind.
poses.raise = P { hip = { 0.0, 0.98 }, lean = -4, head = -24, front = { 0.28, 1.96 }, reel = 0,
                  back = { -0.50, 1.30 }, kite = 90, f = F, b = B, face = "head_shout" }

-- Hurt: a light knock that rocks the kite-maker back, a heavy one that folds them over.
poses.hurt = P { hip = { -0.16, 0.90 }, lean = -14, head = -22, front = { 0.30, 1.12 }, reel = 30,
                 back = { -0.64, 0.92 }, kite = 40, f = F, b = B, face = "head_hurt" }
poses.hurt_after = P { hip = { -0.12, 0.88 }, lean = -4, head = -12, front = { 0.36, 1.14 }, reel = 30,
                       back = { -0.52, 0.96 }, kite = 20, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy = P { hip = { -0.24, 0.84 }, lean = 40, head = 10, front = { 0.28, 1.06 }, reel = 20,
                       back = { 0.08, 1.06 }, kite = 60, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_low = P { hip = { -0.26, 0.78 }, lean = 46, head = 12, front = { 0.30, 1.00 }, reel = 18,
                           back = { 0.10, 1.00 }, kite = 60, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_after = P { hip = { -0.18, 0.82 }, lean = 30, head = 4, front = { 0.34, 1.06 }, reel = 30,
                             back = { 0.10, 1.08 }, kite = 40, f = F, b = B, face = "head_hurt" }

-- Launched: tumbling back through the air, the reel still clutched.
poses.fly_1 = P { hip = { 0.0, 1.10 }, bones = { hip = -30 }, lean = -14, head = -20, front = { -0.05, 1.84 },
                  reel = 30, back = { -0.60, 1.56 }, kite = 90, f = { 0.60, 0.44 }, b = { 0.34, 0.22 },
                  face = "head_hurt" }
poses.fly_2 = P { hip = { 0.0, 1.10 }, bones = { hip = -60 }, lean = -10, head = -20, front = { -0.44, 1.80 },
                  reel = -20, back = { -0.82, 1.42 }, kite = 120, f = { 0.76, 0.70 }, b = { 0.60, 0.44 },
                  face = "head_hurt" }
poses.fly_3 = P { hip = { 0.0, 1.10 }, bones = { hip = -80 }, lean = -6, head = -16, front = { -0.60, 1.64 },
                  reel = -40, back = { -0.88, 1.20 }, kite = 150, f = { 0.86, 0.94 }, b = { 0.78, 0.68 },
                  face = "head_hurt" }

-- Down: flat on the back, the reel beside the hand.
poses.down = P { hip = { -0.05, 0.48 }, bones = { hip = -90, foot_f = -90, foot_b = -90, hat = 50 }, lean = 0,
                 head = -6, front = { -0.22, 0.24 }, reel = 92, back = { -0.24, 0.34 }, kite = 90,
                 f = { 0.80, 0.32 }, b = { 0.76, 0.20 }, face = "head_hurt" }
poses.knocked_out = anim.pose(poses.down, { head = 14, hands = { arm_f = { -0.22, 0.28 } } })
poses.buckle = P { hip = { -0.20, 0.64 }, lean = -20, head = -22, front = { 0.22, 0.98 }, reel = 50,
                   back = { -0.50, 0.98 }, kite = 60, f = F, b = B, face = "head_hurt" }
-- Getting up: pushed up on one hand, onto a knee, and back into the stance.
poses.sit_push = P { hip = { -0.08, 0.46 }, bones = { hip = -65, foot_f = -40, foot_b = -40 }, lean = 20, head = -4,
                     front = { -0.14, 0.44 }, reel = 86, back = { -0.40, 0.24 }, kite = 60,
                     f = { 0.76, 0.24 }, b = { 0.60, 0.18 } }
poses.sit_up = P { hip = { -0.10, 0.38 }, bones = { hip = -40 }, lean = 40, head = 0, front = { 0.32, 0.50 },
                   reel = 80, back = { -0.44, 0.34 }, kite = 40, f = { 0.66, G }, b = { 0.32, G } }
poses.crouch_up = P { hip = { -0.04, 0.62 }, lean = 30, head = -12, front = { 0.40, 0.98 }, reel = 40,
                      back = { -0.12, 0.92 }, kite = -20, f = F, b = { -0.34, G } }

-- The walk: a long light stride of 24 frames, each sole flat on the ground and still in the world for ten
-- frames while the other swings (the set plays it at Running / 5, so the feet match 5 units a second).
local stride = 5 / 60 * 10
local function foot(phase) return shared.walk_foot(phase, { x = 0.03, stride = stride, ground = G, lift = 0.24 }) end
local walk = {}
for frame = 0, 24, 2 do
  local phase = frame / 24
  local swing = math.sin(2 * math.pi * phase)
  walk[frame] = P { hip = { 0.04, 0.82 + 0.025 * math.cos(4 * math.pi * phase + math.pi * 0.2) }, lean = 12,
                    head = -10, front = { 0.50, 1.04 }, reel = 20, back = { -0.40 + 0.14 * swing, 1.02 + 0.04 * swing },
                    kite = -44 - 16 * swing, f = foot(phase), b = foot((phase + 0.5) % 1) }
end

local keys = shared.keys
-- The attack boxes, children of the body switched on in the snap frames of each step (world units from the
-- feet, facing right; the template mirrors them with the body):
--
--   child        size (w, h)   centre (x, y)   where the blow lands
--   Hitbox_a     0.80 x 0.50   (1.05, 1.20)    the reel jab: the drum punched out at the chest
--   Hitbox_b     1.10 x 0.80   (0.95, 1.20)    the kite cut: the spine swung across the chest
--   Hitbox_c     1.70 x 0.45   (1.55, 1.15)    the lash: the line snapped out level
--   Hitbox_d     1.00 x 1.50   (0.75, 1.20)    the rising cut: from the shins over the head (launches)
--
-- The fifth step's cast spawns its own hitbox on "Attack5" at `attack5` (1.6 ahead): 1.4 x 0.9 at the
-- chest. The U object (on "Useu", under `ujiwhere`) covers x 0.4 to 2.4, y 0.5 to 1.9; the rush hitbox
-- (on "Iji4", under `ijiwhere1`) 1.0 x 1.6 round the gliding body; the dart flies from `ijiwhere3` to the
-- hovering kite's mark; the combo's follow-up grab (on "Zuhe3" at `zuwhere`) holds its catch 1.3 ahead.
--
-- Sounds (the body's PlaySound list, by index): 0 light swing, 1 heavy swing, 2 the battle cry (the gong),
-- 3 the line's whirr, 4 the kite's flutter.
-- Stun (the float "Jiang", seconds): above 0.5 plays the heavy hurt, below it the light one.

-- The states the kite-maker acts from: skills and the ultimate start from them by trigger.
local free = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_e" }
-- The states a hit interrupts.
local interruptible = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_e", "Lume_u",
                        "Lume_i", "Lume_i7", "Lume_i2", "Lume_i3", "Zuhe1", "Zuhe2", "Mijuan", "Tongling", "Getup" }

local lunge = shared.lunge

-- A chain step: from the stance through its keys (`poses`, frame and pose) back to it, its box on and its arc
-- shown over the snap (`snap`, the arc a frame longer), the swing's sound a frame before the wind-up ends,
-- the lunge into the blow, and the next step asked for at the hold's last key.
local function step(o)
  local list = { 0, "guard" }
  for _, v in ipairs(o.poses) do list[#list + 1] = v end
  list[#list + 1] = o.frames
  list[#list + 1] = "guard"
  local wind, hold = o.poses[1], o.poses[#o.poses - 1]
  return { tag = "a", frames = o.frames, poses = keys(list),
           tracks = { anim.on(o.box, "BoxCollider", o.snap[1], o.snap[2]), anim.show(o.arc, o.snap[1], o.snap[2] + 1) },
           events = { [wind - 1] = { "PlaySound.Sound", o.sound }, [o.snap[1] - 1] = lunge(o.lunge[1], o.lunge[2]),
                      [hold] = { "GoToNextAttackAction", 0 } } }
end

local set = {
  figure = "lumeth",
  start = "Idle",
  parameters = shared.parameters({
    Iji2 = "trigger",  -- I stage 2
    Iji3 = "trigger",  -- I stage 3
    Ijia = "trigger",  -- every I stage in the weekend special arena
    Zuhe = "trigger",  -- the snare combo
    Zuhe2 = "bool",    -- the snare caught someone: the combo goes on
  }),
  states = shared.states({ idle = 60, walk = walk, walk_frames = 24, cry = 2 }, {
    Attack_a = step { frames = 30, box = "Hitbox_a", arc = "Arc_a", poses = { 5, "jab_wind", 7, "jab", 10, "jab", 24, "jab_hold" },
                      snap = { 6, 10 }, sound = 0, lunge = { 2, 0.08 } },
    Attack_b = step { frames = 32, box = "Hitbox_b", arc = "Arc_b", poses = { 7, "cut_wind", 10, "cut", 12, "cut", 26, "cut_hold" },
                      snap = { 8, 12 }, sound = 0, lunge = { 2.5, 0.1 } },
    Attack_c = step { frames = 32, box = "Hitbox_c", arc = "Arc_c", poses = { 7, "lash_wind", 10, "lash", 13, "lash", 26, "lash_hold" },
                      snap = { 9, 13 }, sound = 3, lunge = { 2, 0.08 } },
    Attack_d = step { frames = 34, box = "Hitbox_d", arc = "Arc_d", poses = { 7, "rise_wind", 11, "rise", 14, "rise", 28, "rise_hold" },
                      snap = { 9, 14 }, sound = 1, lunge = { 2.5, 0.1 } },
    Attack_e = { tag = "a", frames = 44,
      poses = keys { 0, "guard", 8, "cast_wind", 13, "cast", 16, "cast", 34, "cast_hold", 44, "guard" },
      tracks = { anim.show("Arc_e", 12, 18) },
      events = { [5] = "NotTurn", [7] = { "PlaySound.Sound", 1 }, [9] = lunge(3, 0.1), [13] = "Attack5",
                 [14] = { "PlaySound.Sound", 3 }, [36] = { "GoToNextAttackAction", 0 }, [38] = "Turn" } },

    -- The three lashes; the U object lives only while this state plays, and its own clip advances its stage.
    Lume_u = { tag = "t", frames = 60,
      poses = keys { 0, "guard", 4, "whip_2_wind", 8, "whip_1", 14, "whip_1", 20, "whip_2_wind", 26, "whip_2",
                     32, "whip_2", 38, "whip_2_wind", 44, "whip_3", 50, "whip_3", 60, "guard" },
      tracks = { anim.show("Arc_u1", 7, 13), anim.show("Arc_u2", 25, 31), anim.show("Arc_u3", 43, 49) },
      events = { [0] = "Turn", [4] = "NotTurn", [5] = { "PlaySound.Sound", 3 }, [7] = "Useu",
                 [24] = { "PlaySound.Sound", 3 }, [42] = { "PlaySound.Sound", 1 } } },

    -- I stage 1, the gliding rush: steered while it glides (Iji3 to Iji2), its hitbox rides under the
    -- kite from Iji4; it drops onto the foe in "Lume_i7", which takes the hitbox away at its end.
    Lume_i = { tag = "t", frames = 44,
      poses = keys { 0, "guard", 6, "glide_up", 12, "glide", 20, "glide_2", 28, "glide", 36, "glide_2", 44, "glide" },
      tracks = { anim.show("Glide", 4, 44) },
      events = { [0] = "Turn", [5] = "NotTurn", [6] = { { "PlaySound.Sound", 4 }, { "Iji3" } }, [8] = "Iji4",
                 [40] = "Iji2" } },
    Lume_i7 = { tag = "t", frames = 28,
      poses = keys { 0, "glide", 6, "drop", 10, "drop", 20, "drop_hold", 28, "guard" },
      tracks = { anim.show("Glide", 0, 8) },
      events = { [5] = { "PlaySound.Sound", 1 }, [14] = "iji7" } },
    -- I stage 2: a kite flung up to hover ahead, marking where the dart will strike.
    Lume_i2 = { tag = "t", frames = 34,
      poses = keys { 0, "guard", 6, "fling_wind", 11, "fling", 14, "fling", 26, "guard_low", 34, "guard" },
      events = { [0] = "Turn", [5] = "NotTurn", [9] = { "PlaySound.Sound", 4 }, [11] = "Iji5" } },
    -- I stage 3: the dart let fly at the kite's mark, the mark placed ahead (the stick turns the kite-maker
    -- while it is placed), and the leap to it.
    Lume_i3 = { tag = "t", frames = 48,
      poses = keys { 0, "guard", 6, "dart_aim", 12, "dart_aim", 20, "leap_crouch", 26, "leap", 32, "land", 40, "guard_low",
                     48, "guard" },
      tracks = { anim.show("Twinkle", 26, 30) },
      events = { [0] = "Turn", [4] = "NotTurn", [6] = "i3zhuan1", [8] = { "PlaySound.Sound", 3 }, [10] = "Iji6",
                 [20] = "i3zhuan2", [27] = "i3zhuan3" } },

    -- The snare combo: the grab thrown on "Zuhe1"; "Zuhe2" goes on only when it caught someone.
    Zuhe1 = { tag = "t", frames = 34,
      poses = keys { 0, "guard", 5, "lash_wind", 9, "snare_throw", 14, "snare_throw", 22, "snare_pull", 34, "guard" },
      tracks = { anim.show("Snare", 9, 24) },
      events = { [4] = { "PlaySound.Sound", 3 }, [9] = "Zuhe1", [20] = "Zuhe2" } },
    Zuhe2 = { tag = "t", frames = 56,
      poses = keys { 0, "snare_pull", 8, "reel_in", 20, "reel_in", 30, "snare_pull", 38, "slam", 46, "slam", 56, "guard" },
      tracks = { anim.show("Snare", 0, 38) },
      events = { [2] = "Zuhe3", [6] = { "PlaySound.Sound", 3 }, [36] = { "PlaySound.Sound", 1 } } },

    -- The ultimate is tagged "batia": a round it ends shows the cut-in. It stops no time: the great kite
    -- is cast at once, seizes the foe, carries them up and is pulled down.
    Aoyi = { tag = "batia", frames = 96,
      poses = keys { 0, "guard", 8, "kite_call", 18, "kite_call", 26, "kite_haul_1", 38, "kite_haul_2", 50, "kite_haul_1",
                     62, "kite_haul_2", 72, "kite_pull", 84, "kite_pull", 96, "guard" },
      tracks = { anim.set("残影.openGhoseEffect", anim.window(70, 86)) },
      events = { [6] = { "PlaySound.Sound", 2 }, [16] = "Aoyia", [20] = { "PlaySound.Sound", 4 },
                 [70] = { "PlaySound.Sound", 1 } } },
  }),
  transitions = {},
}

-- Dust at the feet as the kite-maker lands the drop and the leap, and hits the ground.
for state, window in pairs({ Lume_i7 = { 6, 14 }, Lume_i3 = { 30, 38 }, Dao = { 0, 9 } }) do
  local st = set.states[state]
  st.tracks = st.tracks or {}
  table.insert(st.tracks, anim.show("Dust", window[1], window[2]))
end

-- The I stages, the snare and its branch (ahead of the shared transitions, so that they win).
local function add(t) table.insert(set.transitions, t) end
for _, state in ipairs(free) do
  add(anim.go(state, "Lume_i2", "Iji2", { blend = 3 }))
  add(anim.go(state, "Lume_i3", "Iji3", { blend = 3 }))
  add(anim.go(state, "Lume_i", "Ijia", { blend = 3 }))
end
add(anim.go("Lume_i", "Zuhe1", "Zuhe", { blend = 2 }))
add(anim.go("Lume_u", "Zuhe1", "Zuhe", { blend = 2 }))
add(anim.go("Zuhe1", "Zuhe2", "Zuhe2", { blend = 2 }))
add(anim.after("Lume_i", "Lume_i7", 1))
for _, state in ipairs({ "Lume_i7", "Lume_i2", "Lume_i3", "Zuhe1", "Zuhe2" }) do add(anim.after(state, "Idle", 1)) end
shared.transitions(set, { free = free, interruptible = interruptible, eased = function() return { blend = 3 } end,
                          skill_u = "Lume_u", skill_i = "Lume_i",
                          chain = { "Attack_a", "Attack_b", "Attack_c", "Attack_d", "Attack_e" }, blend = 3 })

-- ---------------------------------------------------------------------------------------------- templates
-- Of 34000 health the chain takes about 2600, the lashes about 2600, the rush about 1800 and its dart
-- 1500, the snare combo about 3000, the great kite 8000.

local pics = "fighters/lumeth/"
local lane = shared.lane
local function flash(picture, at, scale, life, spin) return shared.flash(pics .. picture, at, scale, life, spin) end
local function hitbox(name, box, record) return shared.hitbox(name, box, record, "lumeth_spark") end
local picture = shared.pictures(pics)
local hidden = { active = false }

-- One of the kite-maker's attack objects: a box { w, h, x, y }, the class with its record, a lifetime and
-- further children after the lane.
local function attack(name, box, class, record, life, children, extra)
  local object = { class = class, tx = "lumeth_spark" }
  for k, v in pairs(record) do object[k] = v end
  local kids = { lane(box[3], box[1]) }
  for _, child in ipairs(children or {}) do kids[#kids + 1] = child end
  local components = { { class = "BoxCollider", trigger = true, offset = { box[3], box[4] }, size = { box[1], box[2] },
                         enabled = not (extra and extra.off) }, object }
  if life then components[#components + 1] = { class = "Delete", time = life } end
  for _, c in ipairs(extra and extra.components or {}) do components[#components + 1] = c end
  return { name = name, components = components, children = kids }
end

-- An object that flies at chest height: its lane is lowered back onto the stage plane.
local function aloft(object, height)
  object.children[1].components[1].offset[2] = -height
  return object
end

local templates = {
  lumeth_spark = fx.spark("lumeth_spark", { picture = pics .. "kite_spark", height = 1.15, ahead = 0.15, size = 0.5 }),

  -- Step 5: the dart on the cast line, striking on its own ahead.
  lumeth_a5 = attack("lumeth_a5", { 1.4, 0.9, 0, 1.25 }, "OnceSkill",
                     { damage = 900, jiang = 0.7, dashpower = 3.5, dashtime = 0.15, jianzhen = 0.08, high2 = 0.4, cshak = 0.5,
                       sound = "battle/hit_heavy" }, 0.15,
                     { flash("kite_burst", { 0.1, 1.25 }, 0.45, 0.25) }),

  -- I stage 1: the rush hitbox under the gliding kite; the snare combo uses it as its grab (the `Zuhe1`
  -- event turns it into one) and pins its catch at "Pin".
  lumeth_i1 = attack("lumeth_i1", { 1.6, 1.6, 0.7, 1.0 }, "Lume_ia",
                     { i = true, damage = 1800, jiang = 0.6, dashpower = 4, dashtime = 0.15, jianzhen = 0.08, high2 = 0.3,
                       cshak = 0.45, sound = "battle/hit_heavy", tra = "Pin" }, 2.5,
                     { { name = "Pin", position = { 1.1, 0, 0 } } }),

  -- I stage 2: the kite hovering ahead, a light blow to whoever stands under it; its child 2 is the mark
  -- the dart flies to.
  lumeth_i2 = attack("lumeth_i2", { 1.0, 1.6, 0, 1.2 }, "OnceSkill",
                     { i = true, damage = 500, jiang = 0.4, dashpower = 1, dashtime = 0.08, jianzhen = 0.05, cshak = 0.2,
                       sound = "battle/hit_light" }, 2.0,
                     { picture("Kite", "hover_kite", { 0, 1.55 }, 0.55, 6,
                               { components = { { class = "SpriteRenderer", picture = pics .. "hover_kite", order = 6 },
                                                { class = "Animator", set = "lumeth_hover" } } }),
                       { name = "Mark", position = { 0, 1.2, 0 } } }),

  -- I stage 3: the dart kite, which flies to its mark, bursts there or on the first foe it meets.
  lumeth_i3 = aloft(attack("lumeth_i3", { 0.6, 0.4, 0, 0 }, "Lume_ic",
                     { i = true, damage = 1000, jiang = 0.6, dashpower = 3, dashtime = 0.12, jianzhen = 0.08, high2 = 0.3,
                       cshak = 0.4, sound = "battle/hit_heavy", speed = 9, i1 = "lumeth_burst", i2 = "lumeth_burst_hit",
                       i1w = ".", i2w = "." }, 1.5,
                     { picture("Dart", "dart_kite", { 0, 0 }, 0.6, 6) }), 1.35),
  lumeth_burst = { name = "lumeth_burst", components = { { class = "Delete", time = 0.35 } },
                   children = { flash("kite_burst", { 0, 0 }, 0.6, 0.35) } },
  lumeth_burst_hit = aloft(attack("lumeth_burst_hit", { 1.2, 1.2, 0, 0 }, "OnceSkill",
                            { i = true, damage = 500, jiang = 0.5, dashpower = 2, dashtime = 0.1, jianzhen = 0.06, high2 = 0.4,
                              cshak = 0.35, sound = "battle/hit_medium" }, 0.12), 1.3),

  -- The teleport mark on the paving ahead, carried by its anchor until the leap.
  lumeth_mark = { name = "lumeth_mark", children = { picture("Shadow", "kite_mark", { 0, 0.05 }, 0.55, 2) },
                  components = { { class = "Delete", time = 1.5 } } },

  -- U: the line's reach before the kite-maker, its three stages advanced by its own clip (the second spawns
  -- the follow-up lash at "Lash").
  lumeth_u = attack("lumeth_u", { 2.0, 1.4, 1.4, 1.2 }, "Lume_u",
                    { u = true, damage = 700, jiang = 0.6, dashpower = 2.5, dashtime = 0.12, jianzhen = 0.06, high2 = 0.3,
                      cshak = 0.35, sound = "battle/hit_medium", ua = "Lash", u1 = "lumeth_u1" }, 1.2,
                    { { name = "Lash", position = { 1.6, 0, 0 } } },
                    { off = true, components = { { class = "Animator", set = "lumeth_u" } } }),
  lumeth_u1 = attack("lumeth_u1", { 1.2, 0.9, 0, 1.1 }, "Lume_u1",
                     { u = true, damage = 500, jiang = 0.5, dashpower = 2, dashtime = 0.1, jianzhen = 0.05, cshak = 0.3,
                       sound = "battle/hit_light" }, 0.12),

  -- The snare's follow-up grab: holds its catch hung on the line at "Pin" while "Zuhe2" plays, struck by
  -- each of the kite-maker's pulls (its own clip switches its box).
  lumeth_zu = attack("lumeth_zu", { 1.6, 1.8, 0, 0.9 }, "Lume_Zu",
                     { damage = 600, jiang = 0.6, dashpower = 0, dashtime = 0, jianzhen = 0.06, cshak = 0.4,
                       sound = "battle/hit_medium", tra = "Pin" }, 1.2,
                     { { name = "Pin", position = { 0, 0.3, 0 } }, picture("Snare", "line_snare", { 0, 1.0 }, 0.75, 6) },
                     { off = true, components = { { class = "Animator", set = "lumeth_zu" } } }),

  -- The ultimate: the great kite cast out ahead. Its child 0 seizes (and takes the side), child 2 is where
  -- the captive hangs under the kite, child 3 the hold's marker, shown by its clip while the hold lasts;
  -- the clip's "sec" drives the kite down on them at "Dive".
  lumeth_aoyi = { name = "lumeth_aoyi", components = {
    { class = "Lume_aoyi1", tz = "lumeth_aoyi_dive", tzw = "Dive" },
    { class = "Animator", set = "lumeth_aoyi" },
    { class = "Delete", time = 2.4 },
  }, children = {
    attack("Seize", { 2.4, 1.8, 1.2, 1.0 }, "Lume_aoyi",
           { kind = 2, damage = 3000, jiang = 0.5, dashpower = 1, dashtime = 0.05, jianzhen = 0.1, cshak = 0.6,
             sound = "battle/hit_heavy", pl = "Hold" }, nil, nil, { off = true }),
    picture("Kite", "great_kite", { 1.2, 2.2, 0 }, 0.9, 7),
    { name = "Hold", position = { 1.2, 0, 0 } },
    picture("Marker", "line_snare", { 1.2, 1.6 }, 0.7, 6, hidden),
    { name = "Dive", position = { 1.2, 0, 0 } },
  } },
  lumeth_aoyi_dive = attack("lumeth_aoyi_dive", { 2.0, 2.4, 0, 1.2 }, "Lume_aoyi2",
                            { kind = 2, damage = 5000, jiang = 1.0, dashpower = 4, dashtime = 0.25, jianzhen = 0.12, high = 1.6,
                              cshak = 0.9, cshakt = 0.3, sound = "battle/hit_heavy" }, 0.2,
                            { flash("kite_burst", { 0, 1.0 }, 1.1, 0.4), flash("dust", { 0, 0.1 }, 1.2, 0.4) }),

  -- The fighter: the record, the set and figure, the I icon by stage, the cut-in, the afterimages as the
  -- great kite is pulled down (cherry, fading fast) and the clips' sounds by index; then the body's children.
  Lumeth = shared.body { name = "Lumeth", set = "lumeth", pics = pics, cutin = { "凌云大鸢", "天鸢擒龙" },
    i_icons = { "icon_i", "icon_i2", "icon_i3" },
    ghost = { 240, 110, 130, 170 },
    sounds = { "battle/swing_light", "battle/swing_heavy", "battle/gong", "lumeth2/whirr", "lumeth2/flutter" },
    record = { class = "Lumeth", Speed = 5, ucd = 10, icd = 12, ocd = 0, i1cd = 2.5,
      attack5 = "Lumeth/attack5", ijiwhere1 = "Lumeth/ijiwhere1", ijiwhere2 = "Lumeth/ijiwhere2",
      ijiwhere3 = "Lumeth/ijiwhere3", ujiwhere = "Lumeth/ujiwhere", zuwhere = "Lumeth/zuwhere",
      aoyiwhere = "Lumeth/aoyiwhere", i3zhuanwhere = "Lumeth/i3zhuanwhere",
      attack5a = "lumeth_a5", iji1 = "lumeth_i1", iji2 = "lumeth_i2", iji3 = "lumeth_i3", uji = "lumeth_u",
      zu = "lumeth_zu", aoyi = "lumeth_aoyi", i3 = "lumeth_mark",
      aiu = true, aii = true, aio = true, aix = 1.5, aiy = 0.4, aiudis = 2.2, aiudis2 = 0.4, aiidis = 7,
      aiidis2 = 1.2, aiodis = 2.4, aiodis2 = 0.8, aydamage = 8000 },
    children = {
      hitbox("Hitbox_a", { 0.80, 0.50, 1.05, 1.20 },
             { damage = 350, jiang = 0.35, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.04, cshak = 0.2,
               sound = "battle/hit_light" }),
      hitbox("Hitbox_b", { 1.10, 0.80, 0.95, 1.20 },
             { damage = 400, jiang = 0.4, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.04, cshak = 0.25,
               sound = "battle/hit_light" }),
      hitbox("Hitbox_c", { 1.70, 0.45, 1.55, 1.15 },
             { damage = 450, jiang = 0.45, dashpower = 2, dashtime = 0.08, jianzhen = 0.05, cshak = 0.3,
               sound = "battle/hit_medium" }),
      hitbox("Hitbox_d", { 1.00, 1.50, 0.75, 1.20 },
             { damage = 500, jiang = 0.6, dashpower = 1.5, dashtime = 0.1, jianzhen = 0.06, high = 0.9, cshak = 0.4,
               sound = "battle/hit_medium" }),
      -- Where the kite-maker's objects are spawned.
      { name = "attack5", position = { 1.6, 0, 0 } },
      { name = "ijiwhere1", position = { 0.2, 0, 0 } },
      { name = "ijiwhere2", position = { 2.2, 0, 0 } },
      { name = "ijiwhere3", position = { 0.6, 1.5, 0 } },
      { name = "ujiwhere", position = { 0, 0, 0 } },
      { name = "zuwhere", position = { 1.3, 0, 0 } },
      { name = "aoyiwhere", position = { 0.4, 0, 0 } },
      { name = "i3zhuanwhere", position = { 2.2, 0, 0 } },
      shared.dust(pics .. "dust", { -0.1, 0.05 }, 1.1),
      -- The strokes' arcs, shown by the clips as each blow goes through.
      picture("Arc_a", "line_lash", { 1.0, 1.25 }, 0.28, 5, { active = false, rotation = { 0, 0, -80 } }),
      picture("Arc_b", "line_lash", { 0.85, 1.25 }, 0.4, 5, { active = false, rotation = { 0, 0, 200 },
                                                              scale = { 0.4, -0.34, 1 } }),
      picture("Arc_c", "line_lash", { 1.45, 1.18 }, 0.45, 5, { active = false, rotation = { 0, 0, -95 },
                                                               scale = { 0.45, 0.2, 1 } }),
      picture("Arc_d", "line_lash", { 0.6, 1.25 }, 0.48, 5, { active = false, rotation = { 0, 0, 20 } }),
      picture("Arc_e", "line_lash", { 1.5, 1.3 }, 0.5, 5, { active = false, rotation = { 0, 0, -95 },
                                                            scale = { 0.5, 0.24, 1 } }),
      picture("Arc_u1", "line_lash", { 1.3, 1.55 }, 0.5, 5, { active = false, rotation = { 0, 0, -40 } }),
      picture("Arc_u2", "line_lash", { 1.5, 1.15 }, 0.55, 5, { active = false, rotation = { 0, 0, -95 },
                                                               scale = { 0.55, 0.3, 1 } }),
      picture("Arc_u3", "line_lash", { 1.4, 0.75 }, 0.5, 5, { active = false, rotation = { 0, 0, 200 },
                                                              scale = { 0.5, -0.4, 1 } }),
      -- The wide kite the rush hangs from, the snare thrown in the combo, and the flash of the leap.
      picture("Glide", "glide_kite", { 0.32, 2.0 }, 0.95, 8, hidden),
      picture("Snare", "line_snare", { 1.3, 1.05 }, 0.7, 7, hidden),
      picture("Twinkle", "kite_spark", { 0, 1.0 }, 0.6, 7, hidden),
    },
  },
}

-- The pictures' and objects' own clips: the hovering kite's bob, the U object's three stages (each lash
-- switches its box on again: 8, 26 and 44 of the kite-maker's clip), the follow-up grab's pulls, and the
-- great kite's sweep, hold and dive.
local sets = {
  lumeth_hover = { start = "Bob", states = { Bob = anim.loop { frames = 40, tracks = {
    anim.move("", { [0] = { 0, 1.55, 0 }, [20] = { 0, 1.65, 0 }, [40] = { 0, 1.55, 0 } }),
    anim.turn("", { [0] = { 0, 0, -6 }, [20] = { 0, 0, 6 }, [40] = { 0, 0, -6 } }),
  } } } },
  lumeth_u = { start = "Lashes", states = { Lashes = { frames = 54, tracks = {
    { path = "", class = "BoxCollider", field = "enabled",
      keys = { [0] = true, [6] = false, [18] = true, [24] = false, [36] = true, [42] = false } },
  }, events = { [17] = "Lume_u.us", [35] = "Lume_u.us2" } } } },
  lumeth_zu = { start = "Pulls", states = { Pulls = { frames = 54, tracks = {
    { path = "", class = "BoxCollider", field = "enabled",
      keys = { [0] = true, [4] = false, [16] = true, [20] = false, [34] = true, [38] = false } },
  } } } },
  lumeth_aoyi = { start = "Sweep", parameters = { s = "bool" }, states = {
    Sweep = { frames = 60, tracks = {
      { path = "Seize", class = "BoxCollider", field = "enabled", keys = { [0] = true, [14] = false } },
      anim.show("Marker", 0, 56),
      anim.move("Kite", { [0] = { -0.6, 1.2, 0 }, [12] = { 1.2, 2.0, 0 }, [40] = { 1.2, 2.6, 0 }, [56] = { 1.2, 2.8, 0 } }),
      anim.move("Hold", { [0] = { 1.2, 0, 0 }, [12] = { 1.2, 0, 0 }, [56] = { 1.0, 0, 0 } }),
      anim.move("Marker", { [0] = { 1.2, 1.2, 0 }, [12] = { 1.2, 1.7, 0 }, [40] = { 1.2, 2.3, 0 }, [56] = { 1.2, 2.5, 0 } }),
    }, events = { [58] = "Lume_aoyi1.sec" } },
    Dive = { frames = 30, tracks = {
      anim.move("Kite", { [0] = { 1.2, 2.8, 0 }, [8] = { 1.2, 0.8, 0 }, [30] = { 1.4, 0.6, 0 } }),
      { path = "Kite", class = "SpriteRenderer", field = "color",
        keys = { [0] = { 255, 255, 255, 255 }, [16] = { 255, 255, 255, 255 }, [30] = { 255, 255, 255, 0 } } },
    } },
  }, transitions = { anim.go("Sweep", "Dive", "s") } },
}

-- The thrown dart can be copied: it is its own thrown root (with the icon of the stage that throws it) and
-- a hitbox tagged as a thrown technique's, as is the burst it leaves; it also stands in "Skill/".
table.insert(templates.lumeth_i3.components, { class = "脱手", pic = pics .. "icon_i3", l = { "." } })
templates.lumeth_i3.tag = "tuoshou"
templates.lumeth_burst_hit.tag = "tuoshou"
templates["Skill/lumeth_i3"] = templates.lumeth_i3

-- ------------------------------------------------------------------------------------------------ moves
-- The move list, played by key presses against a standing foe (`workbench moves`). The chain's J presses
-- come inside each step's window, 0.5-0.8 of every step: frames 16-24 of Attack_a and Attack_b (30, 32),
-- 17-25 of Attack_c (32), 18-27 of Attack_d (34).
local press, hold = mv.press, mv.hold
local chain = mv.chain({ { 18, "Attack_a" }, { 19, "Attack_b" }, { 19, "Attack_c" }, { 21, "Attack_d" } })
local jab, chain2, chain3, chain4, chain5 = chain[1], chain[2], chain[3], chain[4], chain[5]

local common = mv.common()
local move_list = mv.keys(common.walks, {
  { name = "reel jab", keys = jab, expect = { hits = 1, max_hits = 1, first_hit = 10, reaches = { "Attack_a" } } },
  { name = "two-hit chain", keys = chain2, expect = { hits = 2, reaches = { "Attack_b" } } },
  { name = "three-hit chain", keys = chain3, expect = { hits = 3, reaches = { "Attack_c" } } },
  { name = "four-hit chain", keys = chain4, expect = { hits = 4, reaches = { "Attack_d" } } },
  { name = "five-hit chain ends in the cast", keys = chain5, expect = { hits = 5, reaches = { "Attack_e" } } },
  { name = "early press does not chain", keys = { press("J", 0), press("J", 10, "Attack_a") },
    expect = { hits = 1, max_hits = 1 } },
  { name = "late press ends the chain", keys = { press("J", 0), press("J", 26, "Attack_a") },
    expect = { hits = 1, max_hits = 1 } },
  { name = "three lashes and the follow-up", keys = { press("U", 0) }, setup = { distance = 1.6 },
    expect = { hits = 4, reaches = { "Lume_u" } } },
  { name = "gliding rush, steered at the foe", keys = { press("I", 0), hold("forward", 1, 40) }, setup = { distance = 2.4 },
    expect = { hits = 1, reaches = { "Lume_i", "Lume_i7" } } },
  { name = "rush, then the hovering kite", keys = { press("I", 0), hold("forward", 1, 10), press("I", 2, "Idle") },
    setup = { distance = 2.6 }, frames = 150, expect = { hits = 2, reaches = { "Lume_i", "Lume_i7", "Lume_i2" } } },
  { name = "all three stages: rush, kite, dart and leap",
    keys = { press("I", 0), hold("forward", 1, 10), press("I", 2, "Idle"), press("I", 38, "Lume_i2") },
    setup = { distance = 2.6 }, frames = 220, expect = { hits = 3, reaches = { "Lume_i", "Lume_i2", "Lume_i3" } } },
  { name = "weekend arena: both I stages are the rush", keys = { press("I", 0), hold("forward", 1, 10), press("I", 2, "Idle"),
                                                               hold("forward", 3, 10, "Idle") },
    setup = { distance = 2.6, enhanced = true }, frames = 180, expect = { hits = 2, reaches = { "Lume_i", "Lume_i7" } } },
  { name = "second I too soon does nothing", keys = { press("I", 0), press("I", 1) }, setup = { distance = 2.4 },
    frames = 40, expect = { reaches = { "Lume_i" } } },
  { name = "rush into the snare (I, then U)", keys = { press("I", 0), hold("forward", 1, 20), press("U", 14, "Lume_i") },
    setup = { distance = 2.0 }, frames = 160, expect = { reaches = { "Lume_i", "Zuhe1", "Zuhe2" } } },
  { name = "lash into the snare (U, then I)", keys = { press("U", 0), press("I", 4, "Lume_u") }, setup = { distance = 1.4 },
    frames = 160, expect = { reaches = { "Lume_u", "Zuhe1", "Zuhe2" } } },
  { name = "snare that misses lets the combo go", keys = { press("U", 0), press("I", 4, "Lume_u") },
    setup = { distance = 4.5 }, frames = 100, expect = { max_hits = 0, reaches = { "Lume_u", "Zuhe1" } } },
  { name = "chain into the lashes", keys = mv.keys(chain3, { press("U", 18, "Attack_c") }),
    expect = { hits = 4, reaches = { "Attack_c", "Lume_u" } } },
  { name = "great kite", keys = { press("O", 0) }, setup = { points = 4, distance = 1.6 }, frames = 200,
    expect = { hits = 2, damage = 7000, reaches = { "Aoyi" }, foe_launched = true } },
  { name = "great kite refused without the points", keys = { press("O", 0) }, setup = { points = 3 }, frames = 60,
    expect = { max_hits = 0 } },
  { name = "juggle: the rising cut, then the cast", keys = chain5, setup = { distance = 1.2 },
    expect = { hits = 5, air_hits = 1, foe_launched = true } },
  { name = "juggle a thrown foe", keys = jab, setup = { distance = 1.3, foe_launch = 0.6 },
    expect = { hits = 1, air_hits = 1 } },
}, common.reactions)

-- The shared skeleton with the props: the reel in the front fist with the line let out of the same grip,
-- the fighting kite in the back fist, the kite-tail ribbon and the line's bobbin trailing behind.
local bones, limbs = shared.skeleton { prop = "reel", extra = {
  { name = "line", piece = "kite_line", parent = "prop" },
  { name = "kite", piece = "kite", parent = "hand_b" },
  { name = "sash", piece = "sash_tail", parent = "hip", spring = { stiffness = 100, damping = 8, limit = 60 } },
  { name = "coil", piece = "line_coil", parent = "hip", spring = { stiffness = 200, damping = 13, limit = 25 } },
} }

local figure_sets = { lumeth = set }
for name, s in pairs(sets) do figure_sets[name] = s end

return {
  moves = { Lumeth = move_list },
  templates = templates,
  -- 200 drawing units from sole to the top of the head: 2 world units.
  -- The line shows only while it is let out.
  figures = { lumeth = shared.figure("lumeth", bones, limbs, poses, { hidden = { "kite_line" } }) },
  animation_sets = figure_sets,
}
