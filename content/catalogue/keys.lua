-- Key bindings and the touch layout: the defaults, and the player's own record (saved as the key file),
-- which starts as a copy of the defaults.
local keys = import("keys")
local letter, pad = keys.letter, keys.pad

local layout = keys.touch_layout

local function bindings()
  return {
    class = "KeyBorad",
    -- First player: W A S D to move, J U I O K L G H for the actions, Space to escape.
    j = letter("j"), u = letter("u"), i = letter("i"), o = letter("o"), k = letter("k"), l = letter("l"),
    g = letter("g"), h = letter("h"), t = keys.space,
    w1 = letter("w"), a1 = letter("a"), s1 = letter("s"), d1 = letter("d"),
    -- Second player: the arrows to move, the numeric pad for the actions in the same shape as J K L / U I O.
    j1 = pad(1), k1 = pad(2), l1 = pad(3), u1 = pad(4), i1 = pad(5), o1 = pad(6), g1 = pad(7), h1 = pad(8),
    t1 = pad(0),
    w2 = keys.up, a2 = keys.left, s2 = keys.down, d2 = keys.right,
    bu = layout,
  }
end

return {
  records = {
    ["默认"] = bindings(),
    ["自定义"] = bindings(),
  },
}
