-- Move lists for `workbench moves`: keys by frame, the set-up a move starts from, what must come of it.
local moves = {}

-- A key pressed at frame `at` for one frame. With `after`, `at` counts from the first frame the presser
-- is in that state.
function moves.press(key, at, after)
  return { key = key, at = at or 0, after = after }
end

-- A key held from frame `at` for `frames` frames.
function moves.hold(key, at, frames, after)
  return { key = key, at = at or 0, hold = frames, after = after }
end

-- Joins lists of keys into one.
function moves.keys(...)
  local out = {}
  for _, list in ipairs({ ... }) do
    for _, key in ipairs(list) do out[#out + 1] = key end
  end
  return out
end

-- A chain by J presses: `steps` lists, for each step after the first, the frame of the running step at
-- which J asks for the next one and that step's state. Returns the keys of the one-step chain, the
-- two-step chain and so on.
function moves.chain(steps)
  local out = { { moves.press("J", 0) } }
  for n, step in ipairs(steps) do out[n + 1] = moves.keys(out[n], { moves.press("J", step[1], step[2]) }) end
  return out
end

-- The foe's keys for the moves that start from a hit: the catalogue's first fighter (the foe of every
-- move list) through its four-step chain, which throws the presser down.
moves.foe_chain = { moves.press("J", 0), moves.press("J", 12, "Attack_a"), moves.press("J", 16, "Attack_b"),
                    moves.press("J", 18, "Attack_c") }

-- The moves every fighter has: standing, walking, escaping a chain, being thrown down and getting up,
-- being hurt hard, being knocked out: `walks` and `reactions`, to join with the fighter's own moves.
function moves.common()
  local press, hold = moves.press, moves.hold
  return {
    walks = {
      { name = "stand", frames = 90, setup = { distance = 3 }, expect = { max_hits = 0, reaches = { "Idle" } } },
      { name = "walk forward", keys = { hold("forward", 0, 36) }, setup = { distance = 5 },
        expect = { max_hits = 0, reaches = { "Run" }, travel = 2.5 } },
      { name = "walk back", keys = { hold("back", 0, 30) }, setup = { distance = 3 },
        expect = { max_hits = 0, reaches = { "Run" }, travel = -2 } },
      { name = "walk into the stage", keys = { hold("up", 0, 30) }, setup = { distance = 3 },
        expect = { max_hits = 0, reaches = { "Run" } } },
    },
    reactions = {
      { name = "escape out of the foe's chain", setup = { distance = 1.5, points = 1, foe_keys = moves.foe_chain },
        keys = { press("T", 4, "Jiang") }, expect = { escapes = true, reaches = { "Jiang", "Ti" } } },
      { name = "knocked down and up again", frames = 240, setup = { distance = 1.5, foe_keys = moves.foe_chain },
        expect = { reaches = { "Fly", "Dao", "Getup", "Idle" } } },
      { name = "hurt hard by the foe's U", frames = 90, setup = { distance = 1.5, foe_keys = { press("U", 0) } },
        expect = { reaches = { "Jiang_heavy" } } },
      { name = "knocked out", frames = 120, setup = { distance = 1.5, health = 200, foe_keys = { press("J", 0) } },
        expect = { reaches = { "Ko" } } },
    },
  }
end

return moves
