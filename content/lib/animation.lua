-- Helpers for animation sets, clips and poses (docs/animation.md). They only build plain tables.
--
--   local anim = import("animation")
--   local guard = anim.pose { hip = {0, 0.95}, lean = 6, feet = { leg_f = {0.2, 0.05}, leg_b = {-0.2, 0.05} } }
--   local lunge = anim.pose(guard, { hip = {0.25, 0.8}, lean = 18 })
--   Attack_a = { tag = "a", frames = 20,
--     poses = { [0] = guard, [5] = lunge, [14] = lunge, [20] = guard },
--     tracks = { anim.on("Hitbox", "BoxCollider", 6, 9), anim.set("Dovren.isa", { [0] = true, [16] = false }) },
--     events = { [7] = { "PlaySound.Sound", 1 }, [15] = { "GoToNextAttackAction", 0 } } }
local M = {}

local function copy(t)
  local out = {}
  for k, v in pairs(t or {}) do out[k] = v end
  return out
end

-- A pose, optionally made from another with some parts changed. The tables of targets and angles
-- (hands, feet, bones, bend) merge part by part: anim.pose(guard, { hands = { arm_f = {0.5, 1.2} } })
-- keeps guard's other hand.
function M.pose(base, changes)
  if changes == nil then return copy(base) end
  local out = copy(base)
  for k, v in pairs(changes) do
    if (k == "hands" or k == "feet" or k == "bones" or k == "bend") and type(v) == "table" then
      local merged = copy(out[k])
      for part, value in pairs(v) do merged[part] = value end
      out[k] = merged
    else
      out[k] = v
    end
  end
  return out
end

-- Keys that are `inside` from frame `from` up to frame `to`, and `outside` before and after.
function M.window(from, to, inside, outside)
  if inside == nil then inside = true end
  if outside == nil then outside = not inside end
  local keys = { [0] = outside }
  keys[from] = inside
  if to ~= nil then keys[to] = outside end
  return keys
end

-- A track of a behaviour's field: anim.set("Dovren.isa", { [0] = true, [16] = false }), optionally on
-- a child object: anim.set("Dv_i.j", keys, "Rope").
function M.set(class_and_field, keys, path)
  local class, field = class_and_field:match("^(.+)%.([^%.]+)$")
  assert(class, "anim.set wants \"Class.field\", got " .. tostring(class_and_field))
  return { path = path or "", class = class, field = field, keys = keys }
end

-- A component (a collider, a renderer) switched on from frame `from` to frame `to` (off before and after).
function M.on(path, class, from, to)
  return { path = path, class = class, field = "enabled", keys = M.window(from, to) }
end

-- A child object shown from frame `from` to frame `to` (hidden before and after).
function M.show(path, from, to)
  return { path = path, field = "active", keys = M.window(from, to) }
end

-- A child object's local position, rotation (degrees) or scale by frame.
function M.move(path, keys) return { path = path, field = "position", keys = keys } end
function M.turn(path, keys) return { path = path, field = "rotation", keys = keys } end
function M.grow(path, keys) return { path = path, field = "scale", keys = keys } end

-- A state that loops, or a copy of a state with some keys changed (a shared clip under another tag).
function M.loop(state)
  local out = copy(state)
  out.loops = true
  return out
end
function M.with(state, changes)
  local out = copy(state)
  for k, v in pairs(changes) do out[k] = v end
  return out
end

-- Transitions. anim.go("Idle", "Run", "Running > 0.1"); anim.go("*", "Hurt", "Hit", { restart = true });
-- anim.after("Attack_a", "Idle", 1): leaves once the clip has played to normalized time 1.
function M.go(from, to, when, extra)
  local out = copy(extra)
  out.from, out.to, out.when = from, to, when
  return out
end
function M.after(from, to, exit, extra)
  local out = copy(extra)
  out.from, out.to, out.exit = from, to, exit or 1
  return out
end

-- The way down and back up that every fighter's set shares (the states Fly, Ko, Jiang, Dao, Getup and
-- Idle): launched into Fly, knocked out on the ground, forced to the feet by "Stand", down when landing,
-- and up again when the clips are done. Appends them to a list of transitions and returns it.
function M.fall_and_rise(list)
  for _, t in ipairs({
    M.go("*", "Fly", "Fly"),
    M.go("*", "Ko", { "Die", "not Fly" }),
    M.go("Dao", "Jiang", "Stand"),
    M.go("Fly", "Jiang", "Stand"),
    M.go("Fly", "Dao", "not Fly"),
    M.after("Dao", "Getup", 1),
    M.after("Getup", "Idle", 1),
  }) do table.insert(list, t) end
  return list
end

return M
