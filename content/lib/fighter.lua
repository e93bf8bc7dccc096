-- Pieces that every fighter's content file is made of: its attack boxes with their lanes, the flashes
-- where attacks land, chain lunges, a hurt box that lies down with him, dust at his feet, and the
-- reactions every fighter shares (hurt, launched, downed, getting up, knocked out, escaping) wired to the
-- states he acts from. World units, facing right, his feet at (0, 0).
local anim = import("animation")
local fighter = {}

-- { frame, pose, frame, pose, ... } as keys by frame.
function fighter.keys(list)
  local out = {}
  for i = 1, #list, 2 do out[list[i]] = list[i + 1] end
  return out
end

-- A pose maker for a fighter who holds a prop in the front hand: `P { hip, lean, head, front, prop, back,
-- f, b, ... }` with the front wrist `front`, the prop at `prop` degrees (0 upright, 90 level and pointing
-- forward), the back hand `back` (a point, or a distance along the prop from the front wrist, raised by
-- `lift` because the back fist hangs below its wrist) and the feet `f` and `b`. The rest (face, bones,
-- bend, show) passes through.
function fighter.poser(lift)
  local function along(wrist, prop, d)
    local a = math.rad(prop)
    return { wrist[1] + d * math.sin(a), wrist[2] + d * math.cos(a) + lift }
  end
  return function(t)
    local out = { hip = t.hip, lean = t.lean or 0, head = t.head or 0, prop = t.prop, face = t.face,
                  bones = t.bones, bend = t.bend, show = t.show }
    local hands = {}
    if t.front then hands.arm_f = t.front end
    if type(t.back) == "number" then
      hands.arm_b = along(t.front, t.prop, t.back)
    elseif t.back then
      hands.arm_b = t.back
    end
    if next(hands) then out.hands = hands end
    local feet = {}
    if t.f then feet.leg_f = t.f end
    if t.b then feet.leg_b = t.b end
    if next(feet) then out.feet = feet end
    return out
  end
end

-- A hand's target as far towards `hand` as the arm reaches: the shoulder is `shoulder` { x, y } from the
-- hip joint at rest and turns with the pose's lean (`pose.hip`, `pose.lean`); the arm reaches `reach`.
function fighter.within_reach(hand, pose, shoulder, reach)
  local a = math.rad(pose.lean or 0)
  local sx, sy = shoulder[1], shoulder[2]
  local at = { pose.hip[1] + sx * math.cos(a) + sy * math.sin(a), pose.hip[2] - sx * math.sin(a) + sy * math.cos(a) }
  local dx, dy = hand[1] - at[1], hand[2] - at[2]
  local d = math.sqrt(dx * dx + dy * dy)
  if d <= reach then return hand end
  return { at[1] + dx * reach / d, at[2] + dy * reach / d }
end

-- The path of a foot through a 24-frame walk (`phase` 0..1, contact first): flat on the ground at ankle
-- height `ground` and still in the world for ten frames while the ground moves `stride` under it, then
-- swung forward and lifted `lift` at most. `x` is the middle of its stride.
function fighter.walk_foot(phase, o)
  local f = phase * 24
  if f < 10 then return { o.x + o.stride / 2 - o.stride * f / 10, o.ground } end
  local s = (f - 10) / 14
  local e = s * s * (3 - 2 * s)
  return { o.x - o.stride / 2 + o.stride * e, o.ground + o.lift * math.sin(math.pi * s) }
end

-- A lunge inside a clip: the dash speed, then its time (the clip's events on one frame).
function fighter.lunge(speed, time) return { { "ReadyToDash1", speed }, { "ReadyToDash2", time } } end

-- The lane child of an attack object: the fighters whose root box stands in its depth band.
function fighter.lane(x, w)
  return { name = "lr1", components = {
    { class = "BoxCollider", trigger = true, offset = { x, 0 }, size = { w, 0.6 } },
    { class = "lr1" },
  } }
end

-- A picture that shows for a moment where an attack lands; `spin` (degrees a physics step) whirls it
-- round its middle.
function fighter.flash(picture, at, scale, life, spin)
  local components = {
    { class = "SpriteRenderer", picture = picture, order = 5 },
    { class = "Delete", time = life },
  }
  if spin then components[#components + 1] = { class = "KeepRotating", speed = spin } end
  return { name = "Arc", position = { at[1], at[2], 0 }, scale = { scale, scale, 1 }, components = components }
end

-- A chain hitbox on the body, `box` = { w, h, x, y }: switched on by its clip's snap frames, hit once
-- per switch; `record` holds the attack's values (damage, stun, knock-back...), `spark` its hit spark.
function fighter.hitbox(name, box, record, spark)
  local attack = { class = "Attack", tx = spark }
  for k, v in pairs(record) do attack[k] = v end
  return { name = name, components = {
    { class = "BoxCollider", trigger = true, enabled = false, offset = { box[3], box[4] }, size = { box[1], box[2] } },
    attack,
  }, children = { fighter.lane(box[3], box[1]) } }
end

-- The hurt box lies down with him: tracks of the body's box, lying (true) or standing (false) at each
-- frame. `stand` and `lie` are { w, h, x, y }; by default a 2-unit fighter.
function fighter.lying(at, stand, lie)
  stand = stand or { 0.8, 2.0, 0, 1.0 }
  lie = lie or { 1.9, 0.6, -0.2, 0.3 }
  local size, offset = {}, {}
  for frame, down in pairs(at) do
    local b = down and lie or stand
    size[frame] = { b[1], b[2] }
    offset[frame] = { b[3], b[4] }
  end
  return { anim.set("BoxCollider.size", size), anim.set("BoxCollider.offset", offset) }
end

-- Dust at his feet: a child of the body (named "Dust"), hidden until a clip shows it.
function fighter.dust(picture, at, size)
  return { name = "Dust", active = false, position = { at and at[1] or 0, at and at[2] or 0.05, 0 },
           scale = { size or 1, size or 1, 1 },
           components = { { class = "SpriteRenderer", picture = picture, order = 4 } } }
end

-- The HUD's skill icons from the folder `pics`: `icon_u`, `icon_i` and `icon_o` for the skills named in
-- `skills` ({ "u", "i", "o" } by default); a skill the fighter lacks has no icon.
local function skill_icons(pics, skills, i_icons)
  local out = { class = "Skillphoto" }
  for _, skill in ipairs(skills or { "u", "i", "o" }) do out[skill .. "sprite"] = { pics .. "icon_" .. skill } end
  if out.isprite and i_icons then
    out.isprite = {}
    for _, icon in ipairs(i_icons) do out.isprite[#out.isprite + 1] = pics .. icon end
  end
  return out
end

-- A fighter's own template, as every fighter has it: the root on the stage plane (its 2D body and
-- footprint), the body above it (named after him, as a foe's cut-in table names him) with his class
-- record `o.record`, his animation set and figure `o.set`, the skill icons (of the skills `o.skills`,
-- all three by default) and the ultimate's cut-in (named `o.cutin`; none for a fighter without an
-- ultimate) from the folder `o.pics`, the hurt box (`o.hurt` { w, h }, 0.8 x 2 by default), the
-- afterimages in `o.ghost` colour (one every `o.ghost_every` seconds, 0.03 by default), his sounds
-- `o.sounds`, his own attack object as child 0 and then `o.children`; the feet point last. `o.i_icons` names
-- the I icons in the folder when a staged I skill has one for each stage.
function fighter.body(o)
  local pics = o.pics
  local children = { { name = "Hitbox", components = { { class = "lr" } }, children = { fighter.lane(0, 1) } } }
  for _, child in ipairs(o.children or {}) do children[#children + 1] = child end
  local components = {
    o.record,
    { class = "Animator", set = o.set },
    { class = "SpriteRenderer", figure = o.set },
    skill_icons(pics, o.skills, o.i_icons),
    { class = "BoxCollider", offset = { 0, 1.0 }, size = o.hurt or { 0.8, 2.0 } },
  }
  if o.cutin then
    components[#components + 1] =
      { class = "AoyiPicture", ay = { { sprite = pics .. "cutin", cn = o.cutin[1], jp = o.cutin[2], sound = "battle/gong" } } }
  end
  components[#components + 1] =
    { class = "残影", openGhoseEffect = false, openFade = true, durationTime = 0.2, spawnTimeval = o.ghost_every or 0.03,
      ghostColor = o.ghost, ghostSortingOrder = -1 }
  components[#components + 1] = { class = "PlaySound", sounds = o.sounds }
  return { name = o.name, tag = "Player", components = {
    { class = "Rigidbody" },
    { class = "BoxCollider", size = { 0.8, 0.3 } },
  }, children = {
    { name = o.name, tag = "Player1", components = components, children = children },
    { name = "Feet" },
  } }
end

-- A maker of pictures from the folder `pics`: `picture(name, file, at, size, order, extra)` is a child
-- object at `at` drawing `pics .. file` at `size`, in draw `order` (5 by default), with `extra` fields
-- (such as `active = false`) added.
function fighter.pictures(pics)
  return function(name, file, at, size, order, extra)
    local out = { name = name, position = { at[1], at[2], 0 }, scale = { size, size, 1 },
                  components = { { class = "SpriteRenderer", picture = pics .. file, order = order or 5 } } }
    for k, v in pairs(extra or {}) do out[k] = v end
    return out
  end
end

-- The transitions every fighter shares, in the order they are tried: launched, downed, getting up,
-- knocked out and escaping from anywhere; hurt from the states a hit interrupts (`o.interruptible`); the
-- skills, ultimate, scroll and summon from the states he acts from (`o.free`); the chain `o.chain`
-- (step n + 1 starts when the running step's clip asks for it through the integer "Attack", step 1 from
-- the stance, and the chain ends in the stance once "Attack" is 0 again); the stance and the run.
-- `o.eased(state)` gives a transition's blending out of that state (nil for none), `o.blend` the
-- chain's; `o.skill_u` and `o.skill_i` name the skill states when they are not "Skill_u" and "Skill_i",
-- `o.ultimate` the ultimate's when it is not "Aoyi" (false for a fighter without that skill or the
-- ultimate), and `o.i_trigger` the I skill's trigger when it is not "Iji".
function fighter.transitions(set, o)
  local function add(t) table.insert(set.transitions, t) end
  local skill_u, skill_i = o.skill_u == nil and "Skill_u" or o.skill_u, o.skill_i or "Skill_i"
  local ultimate = o.ultimate == nil and "Aoyi" or o.ultimate
  add(anim.go("*", "Ti", "Ti", { restart = true }))
  anim.fall_and_rise(set.transitions)
  add(anim.go("Jiang", "Jiang_heavy", { "Jiang > 0.5", "not Stand" }, { blend = 3 }))
  add(anim.go("Jiang", "Idle", "Jiang < 0.001"))
  add(anim.go("Jiang_heavy", "Idle", "Jiang < 0.001"))
  add(anim.after("Ti", "Idle", 1))
  for _, state in ipairs(o.interruptible) do
    add(anim.go(state, "Jiang_heavy", { "Jiang > 0.5", "not Stand" }, o.eased(state)))
    add(anim.go(state, "Jiang", "Jiang > 0", o.eased(state)))
  end
  for _, state in ipairs(o.free) do
    if ultimate then add(anim.go(state, ultimate, "Aoyi", o.eased(state))) end
    if skill_u then add(anim.go(state, skill_u, "Uji", o.eased(state))) end
    add(anim.go(state, skill_i, o.i_trigger or "Iji", o.eased(state)))
    add(anim.go(state, "Mijuan", "mj", o.eased(state)))
    add(anim.go(state, "Tongling", "tl", o.eased(state)))
  end
  local steps = o.chain
  add(anim.go("Idle", steps[1], "Attack == 1"))
  add(anim.go("Run", steps[1], "Attack == 1"))
  for n = 2, #steps do add(anim.go(steps[n - 1], steps[n], "Attack == " .. n, { blend = o.blend })) end
  for _, state in ipairs(steps) do add(anim.go(state, "Idle", "Attack == 0")) end
  for _, state in ipairs({ skill_u, skill_i, ultimate, "Mijuan", "Tongling" }) do
    if state then add(anim.after(state, "Idle", 1)) end
  end
  add(anim.go("Idle", "Run", "Running > 0.1"))
  add(anim.go("Run", "Idle", "Running < 0.1"))
end

-- The parameters of every fighter's animation set, and `extra` ones of its own.
function fighter.parameters(extra)
  local out = {
    Attack = "int",       -- the chain step now playing, 0 none
    Uji = "trigger",      -- U skill
    Iji = "trigger",      -- I skill
    Aoyi = "trigger",     -- ultimate
    Ti = "trigger",       -- escape
    mj = "trigger",       -- scroll
    tl = "trigger",       -- summon
    Die = "bool",         -- knocked out
    Jiang = "float",      -- stun time left
    Stand = "bool",       -- forced to the feet
    Fly = "bool",         -- airborne
    Running = "float",    -- walking speed, units a second
  }
  for k, v in pairs(extra or {}) do out[k] = v end
  return out
end

-- The states every fighter's set has, on the pose names every fighter defines: the stance ("guard",
-- "guard_low") and the walk, the escape ("duck"), the scroll ("seal") and the summon ("raise"), hurt,
-- launched, down, getting up and knocked out ("hurt", "hurt_after", "hurt_heavy", "hurt_heavy_low",
-- "hurt_heavy_after", "fly_1" to "fly_3", "down", "sit_push", "sit_up", "crouch_up", "buckle",
-- "knocked_out"); then the fighter's `own` states. `o.idle` is the stance's loop in frames, `o.walk` the
-- walk's keys and `o.walk_frames` its length, `o.cry` the sound the summon is called with, `o.lying` the
-- hurt box's tracks by frame (`fighter.lying` by default), `o.getup` the get-up's frames and keys and
-- `o.summon` the pose the summon is called in ("raise" by default).
function fighter.states(o, own)
  local keys, lying = fighter.keys, o.lying or fighter.lying
  local getup = o.getup or { frames = 30, sit_push = 4, sit_up = 9, crouch_up = 18 }
  local summon = o.summon or "raise"
  local out = {
    Idle = anim.loop { tag = "idle", frames = o.idle, poses = { [0] = "guard", [o.idle // 2] = "guard_low", [o.idle] = "guard" },
                       events = { [0] = "Normal" } },
    Run = anim.loop { tag = "run", frames = o.walk_frames, ease = "linear", speed = 0.2, speed_parameter = "Running",
                      poses = o.walk, events = { [0] = "Normal" } },
    Ti = { tag = "ti", frames = 20, poses = keys { 0, "guard", 3, "duck", 14, "duck", 20, "guard" } },
    Mijuan = { tag = "t", frames = 40, poses = keys { 0, "guard", 8, "seal", 30, "seal", 40, "guard" },
               events = { [14] = "Mijuan2" } },
    Tongling = { tag = "t", frames = 44, poses = keys { 0, "guard", 8, summon, 32, summon, 44, "guard" },
                 events = { [6] = { "PlaySound.Sound", o.cry }, [16] = "Tongling2" } },
    Jiang = { tag = "j", frames = 24, poses = keys { 0, "hurt", 24, "hurt_after" }, events = { [0] = "Normal" } },
    Jiang_heavy = { tag = "j", frames = 30, poses = keys { 0, "hurt_heavy", 8, "hurt_heavy_low", 30, "hurt_heavy_after" },
                    events = { [0] = "Normal" } },
    Fly = { tag = "j", frames = 30, poses = keys { 0, "hurt", 6, "fly_1", 16, "fly_2", 30, "fly_3" }, events = { [0] = "Normal" } },
    Dao = { tag = "j", frames = 40, poses = keys { 0, "down", 40, "down" }, events = { [0] = "Normal" },
            tracks = lying { [0] = true } },
    Getup = { tag = "j", frames = getup.frames,
              poses = keys { 0, "down", getup.sit_push, "sit_push", getup.sit_up, "sit_up", getup.crouch_up, "crouch_up",
                             getup.frames, "guard" },
              events = { [2] = "Getup" }, tracks = lying { [0] = true, [getup.crouch_up] = false } },
    Ko = { tag = "j", frames = 56, poses = keys { 0, "hurt_heavy", 12, "buckle", 22, "buckle", 38, "knocked_out", 56, "knocked_out" },
           events = { [0] = "Normal" }, tracks = lying { [0] = false, [22] = false, [38] = true } },
  }
  for k, v in pairs(own or {}) do out[k] = v end
  return out
end

-- The skeleton every fighter drawn on the shared figure shares: the bones over the baked pieces, with
-- `o.prop` the piece in the front fist (the "prop" bone), `o.extra` further bones (props in the back fist,
-- trailing pieces), and the two-bone limbs; `o.hat = false` for a figure without a hat piece. Returns
-- bones, limbs.
function fighter.skeleton(o)
  local bones = {
    { name = "hip", piece = "hips" },
    { name = "torso", piece = "torso", parent = "hip" },
    { name = "head", pieces = { "head", "head_hurt", "head_shout" }, parent = "torso" },
    { name = "arm_f", piece = "upper_arm_front", parent = "torso" },
    { name = "forearm_f", piece = "lower_arm_front", parent = "arm_f" },
    { name = "hand_f", piece = "hand_front", parent = "forearm_f" },
    { name = "prop", piece = o.prop, parent = "hand_f" },
    { name = "arm_b", piece = "upper_arm_back", parent = "torso" },
    { name = "forearm_b", piece = "lower_arm_back", parent = "arm_b" },
    { name = "hand_b", piece = "hand_back", parent = "forearm_b" },
    { name = "thigh_f", piece = "thigh_front", parent = "hip" },
    { name = "shin_f", piece = "shin_front", parent = "thigh_f" },
    { name = "foot_f", piece = "foot_front", parent = "shin_f" },
    { name = "thigh_b", piece = "thigh_back", parent = "hip" },
    { name = "shin_b", piece = "shin_back", parent = "thigh_b" },
    { name = "foot_b", piece = "foot_back", parent = "shin_b" },
  }
  if o.hat ~= false then table.insert(bones, 4, { name = "hat", piece = "hat", parent = "head" }) end
  for _, bone in ipairs(o.extra or {}) do bones[#bones + 1] = bone end
  local limbs = {
    arm_f = { "arm_f", "forearm_f", "hand_f", bend = "back" },
    arm_b = { "arm_b", "forearm_b", "hand_b", bend = "back" },
    leg_f = { "thigh_f", "shin_f", "foot_f", bend = "front", flat = true },
    leg_b = { "thigh_b", "shin_b", "foot_b", bend = "front", flat = true },
  }
  return bones, limbs
end

-- A fighter's figure entry on the shared skeleton: his baked pieces (drawn 200 units to the crown, so 0.01
-- world units a unit unless `o.units` says otherwise), his three faces, the bones and limbs of
-- fighter.skeleton, his poses, and `o.hidden` pieces shown only by the poses that name them.
function fighter.figure(name, bones, limbs, poses, o)
  o = o or {}
  return { figure = "fighters/" .. name, units = o.units or 0.01, bones = bones, limbs = limbs,
           faces = { "head", "head_hurt", "head_shout" }, hidden = o.hidden, poses = poses }
end

return fighter
