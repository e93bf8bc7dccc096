-- Jorvath the stonemason: his rig over the baked pieces (rig.md), his poses and his animation set.
-- Figure space is world units, y up, his feet at (0, 0), facing right. At rest (as drawn) his hip joint
-- is at (0, 0.99), his ankles at y 0.12 and his front grip at (0.62, 1.06); the maul's head sits 0.91
-- above the grip along the haft, its butt 0.31 below it.
local anim = import("animation")
local fx = import("fx")
local shared = import("fighter")
local mv = import("moves")

local G = 0.12  -- ankle height with the sole flat on the ground

-- Poses from a short description (content/lib/fighter.lua): `prop` is the maul's angle, 0 head up, 90
-- level and pointing forward; a number for `back` is a distance along the haft (negative: towards the butt).
local along_haft = shared.poser(0.04)
-- The haft below his grip is short, so the back fist often cannot reach it from his back shoulder: it then
-- goes as far towards it as the arm allows (the back shoulder at rest is 0.26 behind and 0.44 above the
-- hip joint, and turns with the lean; the arm reaches 0.52).
local function P(t)
  local out = along_haft(t)
  if out.hands and out.hands.arm_b and type(t.back) == "number" then
    out.hands.arm_b = shared.within_reach(out.hands.arm_b, t, { -0.26, 0.44 }, 0.46)
  end
  return out
end

local F, B = { 0.40, G }, { -0.44, G }  -- the stance's planted feet: square and heavy, the back foot braced

local poses = {}

-- Stance: sunk into his hips, the maul held up before him in both fists, its head leaning forward over
-- his front foot; the back fist low on the haft.
poses.guard = P { hip = { -0.04, 0.83 }, lean = 8, head = -6, front = { 0.36, 1.08 }, prop = 24, back = -0.22, f = F, b = B }
poses.guard_low = P { hip = { -0.05, 0.81 }, lean = 10, head = -8, front = { 0.35, 1.05 }, prop = 28, back = -0.22, f = F, b = B }

-- Step 1, the hook: the maul thrown back over the shoulder, then swung round flat at chest height.
poses.hook_wind = P { hip = { -0.12, 0.82 }, lean = -8, head = -4, front = { 0.02, 1.32 }, prop = -70, back = -0.22, f = F, b = B }
poses.hook = P { hip = { 0.16, 0.76 }, lean = 24, head = -16, front = { 0.80, 1.04 }, prop = 96, back = -0.22, f = F, b = B, face = "head_shout" }
poses.hook_hold = P { hip = { 0.13, 0.77 }, lean = 20, head = -12, front = { 0.74, 1.00 }, prop = 112, back = -0.22, f = F, b = B }

-- Step 2, the rising blow: the head dropped low behind his front knee, then driven up under the chin.
poses.rise_wind = P { hip = { -0.08, 0.72 }, lean = 24, head = -10, front = { 0.16, 0.78 }, prop = 205, back = -0.22, f = F, b = B }
poses.rise = P { hip = { 0.12, 0.88 }, lean = -6, head = -22, front = { 0.62, 1.52 }, prop = 22, back = -0.22, f = F, b = B, face = "head_shout" }
poses.rise_hold = P { hip = { 0.10, 0.87 }, lean = -4, head = -18, front = { 0.58, 1.46 }, prop = 12, back = -0.22, f = F, b = B }

-- Step 3, the splitting slam: up on his toes with the maul behind his head, then down into the ground.
poses.slam_wind = P { hip = { -0.04, 0.92 }, lean = -10, head = -16, front = { 0.06, 1.80 }, prop = -32, back = -0.22, f = F, b = B }
poses.slam = P { hip = { 0.14, 0.60 }, lean = 36, head = -24, front = { 0.72, 0.78 }, prop = 160, back = -0.22, f = F, b = B, face = "head_shout" }
poses.slam_hold = P { hip = { 0.13, 0.61 }, lean = 34, head = -20, front = { 0.70, 0.80 }, prop = 156, back = -0.22, f = F, b = B }

-- The strengthened strike: a long draw with the maul high behind him, a shout, and the whole weight down.
poses.charge = P { hip = { -0.12, 0.91 }, lean = -14, head = -20, front = { 0.12, 1.86 }, prop = -14, back = -0.22, f = F, b = B, face = "head_shout" }
poses.charge_deep = P { hip = { -0.14, 0.88 }, lean = -18, head = -22, front = { 0.06, 1.84 }, prop = -28, back = -0.22, f = F, b = B, face = "head_shout" }
poses.crush = P { hip = { 0.18, 0.56 }, lean = 42, head = -26, front = { 0.78, 0.72 }, prop = 166, back = -0.22, f = F, b = B, face = "head_shout" }
poses.crush_hold = P { hip = { 0.16, 0.58 }, lean = 38, head = -20, front = { 0.76, 0.74 }, prop = 162, back = -0.22, f = F, b = B }

-- U skill, the ground breaker: the maul swung up in a full arc and brought down flat so the earth splits.
poses.break_wind = P { hip = { -0.10, 0.90 }, lean = -12, head = -14, front = { 0.00, 1.76 }, prop = -44, back = -0.22, f = F, b = B }
poses.break_down = P { hip = { 0.16, 0.54 }, lean = 42, head = -22, front = { 0.70, 0.70 }, prop = 170, back = -0.22, f = F, b = B, face = "head_shout" }
poses.break_hold = P { hip = { 0.14, 0.56 }, lean = 38, head = -16, front = { 0.68, 0.72 }, prop = 168, back = -0.22, f = F, b = B }
poses.break_lift = P { hip = { 0.04, 0.72 }, lean = 20, head = -8, front = { 0.50, 0.96 }, prop = 110, back = -0.22, f = F, b = B }

-- I skill, the pillar call: the maul raised upright, then its head driven straight down before him.
poses.call_up = P { hip = { -0.06, 0.90 }, lean = -6, head = -18, front = { 0.30, 1.62 }, prop = -6, back = -0.22, f = F, b = B }
poses.drive = P { hip = { 0.16, 0.64 }, lean = 32, head = -18, front = { 0.74, 0.96 }, prop = 172, back = { 0.50, 1.06 }, f = F, b = B, face = "head_shout" }
poses.drive_hold = P { hip = { 0.14, 0.66 }, lean = 28, head = -14, front = { 0.72, 0.98 }, prop = 170, back = { 0.48, 1.08 }, f = F, b = B }

-- Ultimate, the quake: the maul held up to the sky with a roar, then three blows into the ground.
poses.roar = P { hip = { -0.02, 0.90 }, lean = -6, head = -26, front = { 0.26, 1.86 }, prop = 0, back = { 0.0, 1.62 }, f = F, b = B, face = "head_shout" }
poses.quake_lift = P { hip = { 0.02, 0.84 }, lean = 0, head = -16, front = { 0.16, 1.72 }, prop = -24, back = -0.22, f = F, b = B, face = "head_shout" }
poses.quake_blow = P { hip = { 0.16, 0.56 }, lean = 40, head = -24, front = { 0.74, 0.72 }, prop = 168, back = -0.22, f = F, b = B, face = "head_shout" }

-- Escape: thrown down behind the maul's head, his arms over his head.
poses.duck = P { hip = { -0.06, 0.50 }, lean = 34, head = -14, front = { 0.34, 0.90 }, prop = 60, back = { 0.24, 0.96 }, f = { 0.34, G }, b = { -0.38, G } }

-- Scroll: the maul grounded head down at his side, the free hand flat at his chest.
poses.seal = P { hip = { 0.0, 0.87 }, lean = 0, head = -4, front = { 0.46, 0.96 }, prop = 178, back = { 0.18, 1.34 }, f = { 0.32, G }, b = { -0.34, G } }
-- Summon: the maul's head thumped on the ground, the back fist raised.
poses.raise = P { hip = { 0.02, 0.86 }, lean = -4, head = -20, front = { 0.52, 1.00 }, prop = 176, back = { -0.26, 1.74 }, f = F, b = B, face = "head_shout" }

-- Hurt: rocked back on his heels, and a heavy one that folds him over the haft.
poses.hurt = P { hip = { -0.14, 0.84 }, lean = -14, head = -16, front = { 0.30, 1.02 }, prop = 10, back = { -0.56, 0.84 }, f = F, b = B, face = "head_hurt" }
poses.hurt_after = P { hip = { -0.10, 0.82 }, lean = -4, head = -8, front = { 0.34, 1.04 }, prop = 18, back = -0.22, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy = P { hip = { -0.22, 0.76 }, lean = 40, head = 12, front = { 0.24, 0.92 }, prop = 150, back = { 0.06, 0.96 }, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_low = P { hip = { -0.24, 0.70 }, lean = 46, head = 14, front = { 0.26, 0.88 }, prop = 160, back = { 0.08, 0.90 }, f = F, b = B, face = "head_hurt" }
poses.hurt_heavy_after = P { hip = { -0.16, 0.76 }, lean = 28, head = 6, front = { 0.32, 0.96 }, prop = 120, back = { 0.10, 1.00 }, f = F, b = B, face = "head_hurt" }

-- Launched: flung back, the maul dragging his front arm out.
poses.fly_1 = P { hip = { 0.0, 1.00 }, bones = { hip = -30 }, lean = -14, head = -20, front = { 0.00, 1.72 }, prop = 40,
                  back = { -0.55, 1.45 }, f = { 0.55, 0.40 }, b = { 0.30, 0.20 }, face = "head_hurt" }
poses.fly_2 = P { hip = { 0.0, 1.00 }, bones = { hip = -60 }, lean = -10, head = -20, front = { -0.36, 1.66 }, prop = 0,
                  back = { -0.75, 1.30 }, f = { 0.70, 0.65 }, b = { 0.55, 0.40 }, face = "head_hurt" }
poses.fly_3 = P { hip = { 0.0, 1.00 }, bones = { hip = -80 }, lean = -6, head = -16, front = { -0.52, 1.50 }, prop = -30,
                  back = { -0.80, 1.10 }, f = { 0.78, 0.85 }, b = { 0.72, 0.62 }, face = "head_hurt" }

-- Down: flat on his back, the maul fallen over his head.
poses.down = P { hip = { -0.05, 0.45 }, bones = { hip = -90, foot_f = -90, foot_b = -90 }, lean = 0, head = -6,
                 front = { -0.22, 0.24 }, prop = -90, back = { -0.24, 0.34 }, f = { 0.74, 0.30 }, b = { 0.70, 0.18 }, face = "head_hurt" }
-- (the maul falls back over his head the way it was already turning as he buckles)
poses.knocked_out = anim.pose(poses.down, { head = 14, prop = 270, hands = { arm_f = { -0.20, 0.26 } } })
poses.buckle = P { hip = { -0.18, 0.58 }, lean = -20, head = -22, front = { 0.24, 0.86 }, prop = 150, back = { -0.45, 0.90 }, f = F, b = B, face = "head_hurt" }
-- Getting up: pushed up on the haft, then a crouch, then the stance.
poses.sit_push = P { hip = { -0.08, 0.42 }, bones = { hip = -65, foot_f = -40, foot_b = -40 }, lean = 20, head = -4,
                     front = { -0.12, 0.40 }, prop = -80, back = { -0.36, 0.22 }, f = { 0.70, 0.22 }, b = { 0.55, 0.16 } }
poses.sit_up = P { hip = { -0.10, 0.34 }, bones = { hip = -40 }, lean = 40, head = 0, front = { 0.34, 0.46 }, prop = 170,
                   back = { -0.40, 0.30 }, f = { 0.62, G }, b = { 0.30, G } }
poses.crouch_up = P { hip = { -0.04, 0.58 }, lean = 30, head = -10, front = { 0.40, 0.86 }, prop = 120, back = -0.22, f = F, b = { -0.32, G } }

-- The walk: 24 frames a cycle, each sole flat on the ground and still in the world for ten frames while
-- the other swings (the set plays it at Running / 5, so the feet match 5 units a second). A heavy man's
-- walk: a deeper bob and the maul carried up on the shoulder.
local stride = 5 / 60 * 10  -- what the ground moves under a planted foot in ten frames
local function foot(phase) return shared.walk_foot(phase, { x = 0.02, stride = stride, ground = G, lift = 0.22 }) end
local walk = {}
for frame = 0, 24, 2 do
  local phase = frame / 24
  local swing = math.sin(2 * math.pi * phase)
  walk[frame] = P { hip = { 0.02, 0.805 + 0.03 * math.cos(4 * math.pi * phase + math.pi * 0.2) }, lean = 12, head = -6,
                    front = { 0.30, 1.28 }, prop = -40 + 4 * swing, back = { -0.26 + 0.16 * swing, 0.98 + 0.04 * swing },
                    f = foot(phase), b = foot((phase + 0.5) % 1) }
end

local keys = shared.keys
-- The attack boxes (world units from his feet, facing right; the template mirrors them with the body).
-- The first two are children of the body switched on in the snap frames; the rest are objects spawned
-- at anchors of the body:
--
--   box                 size (w, h)   centre (x, y)   where the maul is
--   Hitbox_a            1.00 x 0.80   (1.35, 1.30)    the hook: the head swung flat at chest height
--   Hitbox_b            0.90 x 1.70   (1.05, 1.45)    the rising blow: from the knee up past the chin
--   step 3 (a3where)    1.50 x 1.20   (1.00, 0.60)    the slam: where the head strikes the ground
--   strike (qhawhere)   2.00 x 1.60   (1.25, 0.80)    the strengthened slam and the ring it throws up
--   U crack             2.60 x 0.80   (2.10, 0.40)    the crack running out from the slam (3.4 wide enhanced)
--   I pillars           see Jor_i     from 1.5 ahead  one box per pillar, 1.7 apart
--   quake (a2where)     4.40 x 2.00   (2.00, 1.00)    the ground heaving before him, three times
--
-- `fighter_poses jorvath` (tests/fighters) prints where the maul is in each snap.
--
-- Sounds (the body's PlaySound list, by index): 0 light swing, 1 heavy swing, 2 the roar (the gong), 3 the
-- maul striking stone, 4 the quake. The pillar line plays the stones grinding up as it starts.
-- Stun (the float "Jiang", seconds): above 0.5 plays the heavy hurt, below it the light one.

-- The states he can act from: skills, the ultimate and the strengthened strike start from them by trigger.
local free = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c" }
-- The states a hit interrupts.
local interruptible = { "Idle", "Run", "Attack_a", "Attack_b", "Attack_c", "Jor_u", "Jor_i", "Strengthened",
                        "Mijuan", "Tongling", "Getup" }

local lunge, lying = shared.lunge, shared.lying
-- A heavier man's hurt box: a little wider than the standard one.
local stand_box, lie_box = { 0.9, 2.0, 0, 1.0 }, { 2.0, 0.6, -0.2, 0.3 }
local function lying_down(at) return lying(at, stand_box, lie_box) end

local set = {
  figure = "jorvath",
  start = "Idle",
  parameters = shared.parameters({
    Strengthen = "trigger",  -- the strengthened strike
    ["Normalized Time"] = "float",  -- how far the U slam has played; a large value ends it
  }),
  states = shared.states({ idle = 72, walk = walk, walk_frames = 24, cry = 2, lying = lying_down,
                           getup = { frames = 32, sit_push = 5, sit_up = 10, crouch_up = 20 } }, {
    Attack_a = { tag = "a", frames = 32,
      poses = keys { 0, "guard", 6, "hook_wind", 9, "hook", 12, "hook", 26, "hook_hold", 32, "guard" },
      tracks = { anim.on("Hitbox_a", "BoxCollider", 8, 12), anim.show("Arc_a", 8, 14) },
      events = { [5] = { "PlaySound.Sound", 0 }, [6] = lunge(2, 0.08), [26] = { "GoToNextAttackAction", 0 } } },
    Attack_b = { tag = "a", frames = 32,
      poses = keys { 0, "guard", 7, "rise_wind", 10, "rise", 13, "rise", 26, "rise_hold", 32, "guard" },
      tracks = { anim.on("Hitbox_b", "BoxCollider", 9, 13), anim.show("Arc_b", 9, 15) },
      events = { [6] = { "PlaySound.Sound", 0 }, [7] = lunge(2.5, 0.08), [26] = { "GoToNextAttackAction", 0 } } },
    Attack_c = { tag = "a", frames = 42,
      poses = keys { 0, "guard", 10, "slam_wind", 14, "slam", 17, "slam", 32, "slam_hold", 42, "guard" },
      tracks = { anim.show("Arc_c", 12, 18) },
      events = { [9] = { "PlaySound.Sound", 1 }, [10] = lunge(3, 0.1), [14] = { { "Attack3" }, { "PlaySound.Sound", 3 } } } },

    Strengthened = { tag = "t", frames = 50,
      poses = keys { 0, "guard", 7, "charge", 16, "charge_deep", 22, "crush", 25, "crush", 38, "crush_hold", 50, "guard" },
      tracks = { anim.show("Arc_c", 20, 26) },
      events = { [0] = "Turn", [6] = { { "NotTurn" }, { "PlaySound.Sound", 2 } }, [19] = { "PlaySound.Sound", 1 },
                 [20] = lunge(3, 0.1), [22] = { { "Strengthen" }, { "PlaySound.Sound", 3 } } } },

    -- The slam of the U: "Normalized Time" follows the clip, so writing a large value ends it at once.
    Jor_u = { tag = "t", frames = 60, hooks = { { class = "SetNormalizedTime", targetParameter = "Normalized Time" } },
      poses = keys { 0, "guard", 10, "break_wind", 14, "break_down", 17, "break_down", 32, "break_hold", 44, "break_lift", 60, "guard" },
      events = { [0] = "Turn", [6] = "NotTurn", [10] = { "PlaySound.Sound", 1 }, [11] = lunge(3, 0.1), [14] = { { "UseUji" }, { "PlaySound.Sound", 3 } } } },
    Jor_i = { tag = "t", frames = 56,
      poses = keys { 0, "guard", 9, "call_up", 13, "call_up", 16, "drive", 19, "drive", 36, "drive_hold", 56, "guard" },
      events = { [0] = "Turn", [6] = "NotTurn", [13] = { "PlaySound.Sound", 1 }, [16] = { { "UseIji" }, { "PlaySound.Sound", 3 } } } },
    -- The ultimate is tagged "batia": a round he ends with it shows his cut-in.
    Aoyi = { tag = "batia", frames = 100,
      poses = keys { 0, "guard", 8, "roar", 26, "roar", 32, "quake_lift", 36, "quake_blow", 42, "quake_blow",
                     50, "quake_lift", 54, "quake_blow", 60, "quake_blow", 68, "quake_lift", 72, "quake_blow",
                     86, "quake_blow", 100, "guard" },
      tracks = { anim.set("残影.openGhoseEffect", anim.window(30, 80)) },
      events = { [0] = { { "Unscale" }, { "ReadyToDash1", 0 }, { "ReadyToDash2", 0.02 } }, [6] = { "PlaySound.Sound", 2 },
                 [10] = "UseAoyi1", [34] = { "PlaySound.Sound", 1 }, [36] = { { "UseAoyi2" }, { "PlaySound.Sound", 4 } },
                 [52] = { "PlaySound.Sound", 1 }, [54] = { "PlaySound.Sound", 3 }, [70] = { "PlaySound.Sound", 1 },
                 [72] = { "PlaySound.Sound", 3 } } },
  }),
  transitions = {},
}

-- Dust kicks up where the maul and his body hit the ground.
for state, window in pairs({ Attack_c = { 14, 22 }, Strengthened = { 22, 32 }, Jor_u = { 14, 24 }, Jor_i = { 16, 24 },
                             Dao = { 0, 9 } }) do
  local st = set.states[state]
  st.tracks = st.tracks or {}
  table.insert(st.tracks, anim.show("Dust", window[1], window[2]))
end

local function eased() return { blend = 3 } end
shared.transitions(set, { free = free, interruptible = interruptible, eased = eased, skill_u = "Jor_u", skill_i = "Jor_i",
                          chain = { "Attack_a", "Attack_b", "Attack_c" }, blend = 3 })
for _, state in ipairs(free) do
  table.insert(set.transitions, anim.go(state, "Strengthened", "Strengthen", { blend = 3 }))
end
table.insert(set.transitions, anim.after("Strengthened", "Idle", 1))
-- Held U past the slam's middle cuts its recovery short.
table.insert(set.transitions, anim.go("Jor_u", "Idle", "Normalized Time > 1", { blend = 3 }))

-- ---------------------------------------------------------------------------------------------- templates
-- Of 34000 health his chain takes about 2300, the crack about 2400, the pillars about 2600, the
-- strengthened strike 2800 and the quake about 8000.

local pics = "fighters/jorvath/"

local lane = shared.lane
local function flash(picture, at, scale, life, spin) return shared.flash(pics .. picture, at, scale, life, spin) end
local function hitbox(name, box, record) return shared.hitbox(name, box, record, "jorvath_spark") end

-- A picture that stays for the object's life (a crack in the ground, a pillar).
local function picture(name, file, at, scale, order)
  return { name = name, position = { at[1], at[2], 0 }, scale = { scale, scale, 1 },
           components = { { class = "SpriteRenderer", picture = pics .. file, order = order or 3 } } }
end

-- One of his own attack objects: a box, the record, a lifetime and its pictures.
local function attack(name, box, record, life, children)
  local object = { class = "Jor_a", tx = "jorvath_spark" }
  for k, v in pairs(record) do object[k] = v end
  local kids = { lane(box[3], box[1]) }
  for _, child in ipairs(children or {}) do kids[#kids + 1] = child end
  local components = { { class = "BoxCollider", trigger = true, offset = { box[3], box[4] }, size = { box[1], box[2] } }, object }
  if life then components[#components + 1] = { class = "Delete", time = life } end
  return { name = name, components = components, children = kids }
end

-- The U object: a crack under the anchor (which carries it while he holds the slam); its child 0 is the
-- hitbox that takes his side. The picture's ground line lies 0.37 of its height below its middle.
local function crack(name, file, width, record)
  return { name = name, children = {
    attack("Crack", { width, 0.8, 0.6 + width / 2, 0.4 }, record, nil,
           { picture("Split", file, { 0.6 + width / 2, 0.47 }, width / 5.12 * 1.15, 2) }),
    flash("rubble", { 0.9, 0.45 }, 0.5, 0.3),
  } }
end

-- The I object: the points along the ground where the pillars rise, one after another. Jor_i sizes each
-- pillar's box; a point stands 1.35 above the ground so that its box sits on it.
local function pillars(name, count, record)
  local points = {}
  for k = 0, count - 1 do points[#points + 1] = { name = "P" .. k, position = { 1.5 + 1.7 * k, 1.35, 0 } } end
  return { name = name, components = {
    { class = "脱手", pic = pics .. "icon_i" },
    { class = "Jor_i", tim = 0.1, ia = record, l = "." },
    { class = "PlaySound", sounds = { "battle/stone_rise" } },
    { class = "Delete", time = 1.4 },
  }, children = points }
end

-- One pillar: its box (sized by Jor_i), a lane and the stone itself rising out of the ground. It is tagged
-- as a thrown technique's hitbox: its topmost object is the line's free-standing root, which a fighter who
-- copies techniques finds again in "Skill/".
local function pillar(name, record)
  local hit = attack(name, { 1.9, 1.87, -0.17, -0.41 }, record, 0.55,
                     { { name = "Stone", position = { 0, -0.27, 0 }, components = {
                         { class = "SpriteRenderer", picture = pics .. "pillar", order = 3 },
                         { class = "Animator", set = "jorvath_pillar" },
                       } } })
  -- The point stands above the ground, so the lane is lowered back onto the stage plane.
  local band = lane(-0.17, 2.2)
  band.components[1].offset = { -0.17, -1.35 }
  hit.children[1] = band
  hit.tag = "tuoshou"
  return hit
end

local templates = {
  -- The sparks where the maul lands: a burst of stone chips at the chest, and low at the shins.
  jorvath_spark = fx.spark("jorvath_spark", { picture = pics .. "impact_ring", height = 1.1, ahead = 0.15, size = 0.42 }),

  -- Step 3: the slam's head bites into the ground.
  jorvath_a3 = attack("jorvath_a3", { 1.5, 1.2, 0, 0.6 },
                      { damage = 1100, jiang = 0.7, dashpower = 2.5, dashtime = 0.12, jianzhen = 0.08, high = 1.1, cshak = 0.5,
                        sound = "battle/hit_heavy" }, 0.12,
                      { flash("rubble", { 0.0, 0.35 }, 0.55, 0.35) }),

  -- The strengthened strike: the ground rings and throws the foe up.
  jorvath_qha = attack("jorvath_qha", { 2.0, 1.6, 0, 0.8 },
                       { damage = 2800, jiang = 1.0, dashpower = 4, dashtime = 0.18, jianzhen = 0.12, high = 1.5, cshak = 0.8,
                         cshakt = 0.25, sound = "battle/hit_heavy" }, 0.15,
                       { flash("impact_ring", { 0.0, 0.5 }, 0.9, 0.35), flash("rubble", { 0.0, 0.3 }, 0.7, 0.45) }),

  -- U: the crack running out from the slam; wider and throwing the foe up in the enhanced mode.
  jorvath_u = crack("jorvath_u", "ground_crack", 2.6,
                    { u = true, damage = 2400, jiang = 0.8, dashpower = 6, dashtime = 0.2, jianzhen = 0.08, high = 0.4,
                      cshak = 0.6, sound = "battle/hit_heavy" }),
  jorvath_u_enhanced = crack("jorvath_u_enhanced", "ground_crack_enhanced", 3.4,
                             { u = true, damage = 3400, jiang = 1.0, dashpower = 6, dashtime = 0.2, jianzhen = 0.1, high = 1.2,
                               cshak = 0.8, sound = "battle/hit_heavy" }),

  -- I: four pillars in a line; six in the enhanced mode, each a little harder.
  jorvath_pillar_hit = pillar("jorvath_pillar_hit",
                              { i = true, damage = 650, jiang = 0.7, dashpower = 1.5, dashtime = 0.1, jianzhen = 0.05,
                                high = 0.9, cshak = 0.4, sound = "battle/hit_medium" }),
  jorvath_pillar_hit_enhanced = pillar("jorvath_pillar_hit_enhanced",
                                       { i = true, damage = 800, jiang = 0.8, dashpower = 1.5, dashtime = 0.1, jianzhen = 0.06,
                                         high = 1.1, cshak = 0.5, sound = "battle/hit_medium" }),
  jorvath_i = pillars("jorvath_i", 4, "jorvath_pillar_hit"),
  jorvath_i_enhanced = pillars("jorvath_i_enhanced", 6, "jorvath_pillar_hit_enhanced"),

  -- The ultimate: the ground before him glows and heaves (carried by its anchor) ...
  jorvath_quake_wave = { name = "jorvath_quake_wave", components = { { class = "Delete", time = 1.5 } }, children = {
    { name = "Wave", position = { 2.0, 0.55, 0 }, scale = { 0.45, 0.45, 1 }, components = {
      { class = "SpriteRenderer", picture = pics .. "quake_wave", order = 2 },
      { class = "Animator", set = "jorvath_quake_wave" },
    } },
  } },
  -- ... the hitbox that its own clip switches on with each of his three blows ...
  jorvath_quake = { name = "jorvath_quake", components = {
    { class = "BoxCollider", trigger = true, enabled = false, offset = { 2.0, 1.0 }, size = { 4.4, 2.0 } },
    { class = "Jor_aoyi", kind = 2, damage = 2700, jiang = 1.0, dashpower = 3, dashtime = 0.15, jianzhen = 0.1, high = 0.9,
      cshak = 0.9, cshakt = 0.3, tx = "jorvath_spark", sound = "battle/hit_heavy", time = 1.05, s = "jorvath_rockfall" },
    { class = "Animator", set = "jorvath_quake" },
  }, children = { lane(2.0, 4.4), flash("rubble", { 1.6, 0.3 }, 0.8, 0.4), flash("rubble", { 2.8, 0.3 }, 0.7, 0.4) } },
  -- ... and the rocks that rain down after it.
  jorvath_rockfall = { name = "jorvath_rockfall", components = { { class = "Delete", time = 0.9 } }, children = {
    { name = "Rock_a", position = { 1.4, 2.4, 0 }, scale = { 0.6, 0.6, 1 }, components = {
      { class = "SpriteRenderer", picture = pics .. "falling_rock", order = 4 }, { class = "Animator", set = "jorvath_rock" } } },
    { name = "Rock_b", position = { 2.6, 2.8, 0 }, scale = { 0.5, 0.5, 1 }, components = {
      { class = "SpriteRenderer", picture = pics .. "falling_rock", order = 4 }, { class = "Animator", set = "jorvath_rock" } } },
    { name = "Rock_c", position = { 3.5, 2.5, 0 }, scale = { 0.45, 0.45, 1 }, components = {
      { class = "SpriteRenderer", picture = pics .. "falling_rock", order = 4 }, { class = "Animator", set = "jorvath_rock" } } },
    picture("Rubble", "rubble", { 2.2, 0.25 }, 0.9, 3),
  } },

  -- The fighter: the root on the stage plane, the body above it (named after him), the feet point.
  Jorvath = { name = "Jorvath", tag = "Player", components = {
    { class = "Rigidbody" },
    { class = "BoxCollider", size = { 0.8, 0.3 } },
  }, children = {
    { name = "Jorvath", tag = "Player1", components = {
      { class = "Jorvath", Speed = 4.6, ucd = 9, icd = 12, ocd = 0, maxneng = 5,
        a3 = "jorvath_a3", uji = "jorvath_u_enhanced", iji = "jorvath_i_enhanced", qha = "jorvath_qha",
        aoyi1 = "jorvath_quake_wave", aoyi2 = "jorvath_quake", iji2 = "jorvath_i", uji2 = "jorvath_u",
        a3where = "Jorvath/a3where", ujiwhere = "Jorvath/ujiwhere", ijiwhere = "Jorvath/ijiwhere",
        qhawhere = "Jorvath/qhawhere", a1where = "Jorvath/a1where", a2where = "Jorvath/a2where",
        aiu = true, aii = true, aio = true, aix = 1.6, aiy = 0.4, aiudis = 2.6, aiudis2 = 0.4, aiidis = 4.0,
        aiidis2 = 0.5, aiodis = 3.0, aiodis2 = 0.8, aydamage = 8000 },
      { class = "Animator", set = "jorvath" },
      { class = "SpriteRenderer", figure = "jorvath" },
      { class = "Skillphoto", usprite = { pics .. "icon_u" }, isprite = { pics .. "icon_i" },
        osprite = { pics .. "icon_o" } },
      { class = "BoxCollider", offset = { 0, 1.0 }, size = { 0.9, 2.0 } },
      -- The cut-in shown when his quake ends a match.
      { class = "AoyiPicture", ay = { { sprite = pics .. "cutin", cn = "裂地震山", jp = "石匠之怒", sound = "battle/gong" } } },
      -- Afterimages behind him while the quake's blows fall: stone grey, fading fast.
      { class = "残影", openGhoseEffect = false, openFade = true, durationTime = 0.2, spawnTimeval = 0.04,
        ghostColor = { 200, 180, 150, 160 }, ghostSortingOrder = -1 },
      -- His clips' sounds by index: light swing, heavy swing, the roar (the gong), the maul striking stone,
      -- the quake.
      { class = "PlaySound", sounds = { "battle/swing_light", "battle/swing_heavy", "battle/gong", "battle/stone_slam",
                                        "battle/quake" } },
    }, children = {
      -- The body's own attack object; its collider stays off.
      { name = "Hitbox", components = { { class = "lr" } }, children = { lane(0, 1) } },
      hitbox("Hitbox_a", { 1.00, 0.80, 1.35, 1.30 },
             { damage = 450, jiang = 0.4, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.05, cshak = 0.25,
               sound = "battle/hit_light" }),
      hitbox("Hitbox_b", { 0.90, 1.70, 1.05, 1.45 },
             { damage = 650, jiang = 0.45, dashpower = 1.5, dashtime = 0.08, jianzhen = 0.05, high2 = 0.3, cshak = 0.3,
               sound = "battle/hit_medium" }),
      -- Where his objects are spawned.
      { name = "a3where", position = { 1.0, 0, 0 } },
      { name = "ujiwhere", position = { 0.3, 0, 0 } },
      { name = "ijiwhere", position = { 0, 0, 0 } },
      { name = "qhawhere", position = { 1.25, 0, 0 } },
      { name = "a1where", position = { 0, 0, 0 } },
      { name = "a2where", position = { 0, 0, 0 } },
      -- The swings' arcs, shown by the clips as the maul goes through.
      { name = "Arc_a", active = false, position = { 0.75, 1.45, 0 }, rotation = { 0, 0, -38 }, scale = { 0.42, 0.34, 1 },
        components = { { class = "SpriteRenderer", picture = pics .. "arc_maul", order = 5 } } },
      { name = "Arc_b", active = false, position = { 0.95, 1.35, 0 }, rotation = { 0, 0, 200 }, scale = { 0.4, -0.42, 1 },
        components = { { class = "SpriteRenderer", picture = pics .. "arc_maul", order = 5 } } },
      { name = "Arc_c", active = false, position = { 0.55, 1.30, 0 }, scale = { 0.45, 0.45, 1 },
        components = { { class = "SpriteRenderer", picture = pics .. "arc_maul", order = 5 } } },
      -- Last, after the attack boxes: child 0 must stay the body's own attack object.
      shared.dust(pics .. "dust", { 0.2, 0.05 }, 1.3),
    } },
    { name = "Feet" },
  } },
}

-- The pillar lines can be copied: each also stands in "Skill/" under its own name.
templates["Skill/jorvath_i"] = templates.jorvath_i
templates["Skill/jorvath_i_enhanced"] = templates.jorvath_i_enhanced

-- The pictures' own clips: a pillar rising out of the ground and sinking back, the quake wave's heave,
-- the quake's box switched on with each blow (36, 54 and 72 of his clip), a rock falling.
local sets = {
  jorvath_pillar = { start = "Rise", states = { Rise = { frames = 33, tracks = {
    anim.grow("", { [0] = { 0.77, 0.1, 1 }, [5] = { 0.77, 0.8, 1 }, [8] = { 0.77, 0.77, 1 }, [24] = { 0.77, 0.77, 1 },
                    [33] = { 0.77, 0.05, 1 } }),
    anim.move("", { [0] = { 0, -1.2, 0 }, [5] = { 0, -0.18, 0 }, [8] = { 0, -0.27, 0 }, [24] = { 0, -0.27, 0 },
                    [33] = { 0, -1.26, 0 } }),
  } } } },
  jorvath_quake_wave = { start = "Heave", states = { Heave = { frames = 90, tracks = {
    anim.grow("", { [0] = { 0.2, 0.1, 1 }, [26] = { 0.3, 0.2, 1 }, [30] = { 0.5, 0.5, 1 }, [60] = { 0.55, 0.5, 1 },
                    [90] = { 0.6, 0.45, 1 } }),
    { path = "", class = "SpriteRenderer", field = "color",
      keys = { [0] = { 255, 255, 255, 120 }, [26] = { 255, 255, 255, 200 }, [66] = { 255, 255, 255, 255 }, [90] = { 255, 255, 255, 0 } } },
  } } } },
  jorvath_quake = { start = "Blows", states = { Blows = { frames = 63, tracks = {
    { path = "", class = "BoxCollider", field = "enabled",
      keys = { [0] = true, [6] = false, [18] = true, [24] = false, [36] = true, [42] = false } },
  } } } },
  jorvath_rock = { start = "Fall", states = { Fall = { frames = 54, tracks = {
    { path = "", field = "position", keys = { [0] = { 0, 0, 0 }, [24] = { 0.05, -2.2, 0 }, [54] = { 0.1, -2.2, 0 } } },
    { path = "", class = "SpriteRenderer", field = "color",
      keys = { [0] = { 255, 255, 255, 255 }, [36] = { 255, 255, 255, 255 }, [54] = { 255, 255, 255, 0 } } },
  } } } },
}

-- ------------------------------------------------------------------------------------------------ moves
-- His move list, played by key presses against a standing foe (`workbench moves`). The chain's J presses
-- come inside each step's window: 0.5-0.8 of Attack_a and Attack_b, 32 frames each. Either skill opens
-- five seconds in which J is the strengthened strike, so the chain moves start with the window empty.
local press, hold = mv.press, mv.hold
local hook = { press("J", 0) }
local chain2 = mv.keys(hook, { press("J", 20, "Attack_a") })
local chain3 = mv.keys(chain2, { press("J", 20, "Attack_b") })

local move_list = {
  { name = "stand", frames = 90, setup = { distance = 3 }, expect = { max_hits = 0, reaches = { "Idle" } } },
  { name = "walk forward", keys = { hold("forward", 0, 36) }, setup = { distance = 5 },
    expect = { max_hits = 0, reaches = { "Run" }, travel = 2.2 } },
  { name = "walk back", keys = { hold("back", 0, 30) }, setup = { distance = 3 },
    expect = { max_hits = 0, reaches = { "Run" }, travel = -1.8 } },
  { name = "walk into the stage", keys = { hold("up", 0, 30) }, setup = { distance = 3 },
    expect = { max_hits = 0, reaches = { "Run" } } },
  { name = "hook", keys = hook, expect = { hits = 1, max_hits = 1, first_hit = 12, reaches = { "Attack_a" } } },
  { name = "two-hit chain", keys = chain2, expect = { hits = 2, reaches = { "Attack_b" } } },
  { name = "three-hit chain", keys = chain3,
    expect = { hits = 3, damage = 2000, reaches = { "Attack_c" }, foe_launched = true } },
  { name = "early press ends the chain", keys = { press("J", 0), press("J", 10, "Attack_a") },
    expect = { hits = 1, max_hits = 1 } },
  { name = "late press ends the chain", keys = { press("J", 0), press("J", 27, "Attack_a") },
    expect = { hits = 1, max_hits = 1 } },
  { name = "chain into U", keys = mv.keys(chain2, { press("U", 20, "Attack_b") }),
    expect = { hits = 3, reaches = { "Attack_b", "Jor_u" } } },
  { name = "chain into I", keys = mv.keys(chain2, { press("I", 20, "Attack_b") }), setup = { distance = 2 },
    expect = { hits = 3, reaches = { "Attack_b", "Jor_i" } } },
  { name = "U cracks the ground", keys = { press("U", 0) }, setup = { distance = 2.2 },
    expect = { hits = 1, damage = 2000, reaches = { "Jor_u" } } },
  { name = "U held ends the slam early", keys = { press("U", 0), hold("U", 24, 6, "Jor_u") }, setup = { distance = 2.2 },
    frames = 60, expect = { hits = 1, reaches = { "Jor_u", "Idle" } } },
  { name = "I raises the pillars", keys = { press("I", 0) }, setup = { distance = 3.2 },
    expect = { hits = 1, damage = 500, reaches = { "Jor_i" }, foe_launched = true } },
  { name = "U, then the strengthened strike", keys = { press("U", 0), press("J", 2, "Idle") },
    setup = { distance = 1.5 }, expect = { hits = 2, damage = 4500, reaches = { "Jor_u", "Strengthened" } } },
  { name = "I, then the strengthened strike", keys = { press("I", 0), press("J", 2, "Idle") },
    setup = { distance = 1.5 }, expect = { hits = 2, reaches = { "Jor_i", "Strengthened" } } },
  { name = "quake", keys = { press("O", 0) }, setup = { points = 4, distance = 2 },
    expect = { hits = 2, damage = 6000, reaches = { "Aoyi" } } },
  { name = "quake refused without the points", keys = { press("O", 0) }, setup = { points = 3 }, frames = 60,
    expect = { max_hits = 0 } },
  { name = "juggle: the slam, then U", keys = mv.keys(chain3, { press("U", 24, "Attack_c") }),
    expect = { hits = 4, air_hits = 1, reaches = { "Attack_c", "Jor_u" }, foe_launched = true } },
  { name = "juggle a thrown foe", keys = hook, setup = { distance = 1.5, foe_launch = 0.6 },
    expect = { hits = 1, air_hits = 1 } },
  { name = "escape out of the foe's chain", setup = { distance = 1.5, points = 1, foe_keys = { press("J", 0), press("J", 12, "Attack_a"),
                                                                                              press("J", 16, "Attack_b") } },
    keys = { press("T", 4, "Jiang") }, expect = { escapes = true, reaches = { "Jiang", "Ti" } } },
  { name = "knocked down and up again", frames = 260,
    setup = { distance = 1.5, foe_keys = { press("J", 0), press("J", 12, "Attack_a"), press("J", 16, "Attack_b"),
                                           press("J", 18, "Attack_c") } },
    expect = { reaches = { "Fly", "Dao", "Getup", "Idle" } } },
  { name = "hurt hard by the foe's U", frames = 90, setup = { distance = 1.5, foe_keys = { press("U", 0) } },
    expect = { reaches = { "Jiang_heavy" } } },
  { name = "knocked out", frames = 120, setup = { distance = 1.5, health = 200, foe_keys = hook },
    expect = { reaches = { "Ko" } } },
}

local figure_sets = {
  jorvath = set,
}
for name, s in pairs(sets) do figure_sets[name] = s end

-- The shared skeleton (no hat) with the maul in the front fist, and the hair tail, the sash and the apron
-- trailing behind his moves.
local bones, limbs = shared.skeleton { prop = "maul", hat = false, extra = {
  { name = "hair", piece = "hair", parent = "head", spring = { stiffness = 120, damping = 10, limit = 40 } },
  { name = "sash", piece = "sash_tail", parent = "hip", spring = { stiffness = 110, damping = 9, limit = 50 } },
  { name = "apron", piece = "apron", parent = "hip", spring = { stiffness = 220, damping = 15, limit = 18 } },
} }

return {
  moves = { Jorvath = move_list },
  templates = templates,
  -- 204 drawing units from sole to crown: a little over 2 world units.
  figures = { jorvath = shared.figure("jorvath", bones, limbs, poses) },
  animation_sets = figure_sets,
}
