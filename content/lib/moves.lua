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

return moves
