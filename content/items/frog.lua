-- The frog curse (src/items/victim_states.h): the paper festival frog a cursed fighter turns into, its rig,
-- poses and animation set "蛙变" (the name the fighter's frog test reads), and the curse's template. Figure
-- space is world units, y up, the feet at (0, 0), facing right; at rest the hip joint (the bottom of the
-- lantern body) is at (0, 0.26). The frog only sits, hops, flinches, tumbles and lies on its back: a
-- frog cannot attack, use skills, scrolls or summons, or escape.
local anim = import("animation")
local fx = import("fx")

local poses = {
  sit = { hip = { 0, 0.26 }, head = 0 },
  sit_low = { hip = { 0, 0.245 }, head = 4, bones = { hip = 2 } },
  -- A hop: crouch, spring up tilted back, come down nose first.
  crouch = { hip = { -0.01, 0.22 }, head = 6, bones = { hip = 6 } },
  hop_up = { hip = { 0.03, 0.44 }, head = -8, bones = { hip = -14 } },
  hop_down = { hip = { 0.05, 0.34 }, head = 4, bones = { hip = 8 } },
  hurt = { hip = { -0.03, 0.25 }, head = 16, bones = { hip = -16 }, face = "head_hurt" },
  hurt_after = { hip = { -0.02, 0.25 }, head = 10, bones = { hip = -8 }, face = "head_hurt" },
  tumble_1 = { hip = { -0.02, 0.30 }, head = 20, bones = { hip = -50 }, face = "head_hurt" },
  tumble_2 = { hip = { 0.0, 0.40 }, head = 20, bones = { hip = -120 }, face = "head_hurt" },
  -- On its back, legs in the air.
  down = { hip = { 0.02, 0.47 }, head = 24, bones = { hip = -170 }, face = "head_hurt" },
  roll_over = { hip = { 0.0, 0.36 }, head = 10, bones = { hip = -90 } },
}

local set = {
  figure = "frog",
  start = "Idle",
  parameters = {
    Attack = "int", Die = "bool", Jiang = "float", Stand = "bool", Fly = "bool", Running = "float",
  },
  states = {
    Idle = anim.loop { tag = "idle", frames = 60, poses = { [0] = "sit", [30] = "sit_low", [60] = "sit" },
                       events = { [0] = "Normal" } },
    Run = anim.loop { tag = "run", frames = 24, speed = 0.2, speed_parameter = "Running",
                      poses = { [0] = "crouch", [6] = "hop_up", [14] = "hop_down", [20] = "crouch", [24] = "crouch" } },
    Jiang = { tag = "j", frames = 20, poses = { [0] = "hurt", [20] = "hurt_after" }, events = { [0] = "Normal" } },
    Fly = { tag = "j", frames = 24, poses = { [0] = "hurt", [8] = "tumble_1", [24] = "tumble_2" }, events = { [0] = "Normal" } },
    Dao = { tag = "j", frames = 40, poses = { [0] = "down", [40] = "down" }, events = { [0] = "Normal" } },
    Getup = { tag = "j", frames = 24, poses = { [0] = "down", [10] = "roll_over", [24] = "sit" }, events = { [2] = "Getup" } },
    Ko = { tag = "j", frames = 30, poses = { [0] = "hurt", [14] = "tumble_2", [30] = "down" }, events = { [0] = "Normal" } },
  },
  transitions = anim.fall_and_rise({
    anim.go("Idle", "Jiang", "Jiang > 0", { blend = 3 }),
    anim.go("Run", "Jiang", "Jiang > 0", { blend = 3 }),
    anim.go("Jiang", "Idle", "Jiang < 0.001"),
    anim.go("Idle", "Run", "Running > 0.1"),
    anim.go("Run", "Idle", "Running < 0.1"),
  }),
}

-- A frog is hit where it sits: every state keys the body's hurt box down to the frog's size; the fighter's
-- own box comes back with his own set.
for _, state in pairs(set.states) do
  state.tracks = { anim.set("BoxCollider.size", { [0] = { 0.75, 0.9 } }),
                   anim.set("BoxCollider.offset", { [0] = { 0.05, 0.45 } }) }
end

return {
  figures = {
    frog = {
      figure = "items/frog",
      units = 0.01,
      bones = {
        { name = "hip", piece = "body" },
        { name = "head", pieces = { "head", "head_hurt" }, parent = "hip" },
        { name = "leg_b", piece = "leg_back", parent = "hip" },
        { name = "leg_f", piece = "leg_front", parent = "hip" },
        { name = "arm", piece = "arm", parent = "hip" },
      },
      faces = { "head", "head_hurt" },
      poses = poses,
    },
  },
  animation_sets = { ["蛙变"] = set },
  templates = {
    -- The curse an item hit leaves on a fighter: five seconds a frog, then a puff of smoke.
    frog_curse = { name = "frog_curse", components = {
      { class = "蛙变", tim = 5, wb = "蛙变", y = "frog_puff" },
    } },
    frog_puff = fx.spark("frog_puff", { picture = "items/frog_puff", height = 0.45, ahead = 0, size = 1.1, life = 0.3 }),
  },
}
