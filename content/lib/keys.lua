-- Key codes as the key file stores them (the same numbers as engine::keys in src/engine/input.h).
-- Printable keys are their ASCII codes, letters lower case: keys.letter("j").
local keys = {
  backspace = 8, tab = 9, enter = 13, escape = 27, space = 32, delete = 127,
  pad_period = 266, pad_divide = 267, pad_multiply = 268, pad_minus = 269, pad_plus = 270,
  pad_enter = 271, pad_equals = 272,
  up = 273, down = 274, right = 275, left = 276,
}

function keys.letter(c) return string.byte(string.lower(c)) end

-- The numeric pad's digit n.
function keys.pad(n) return 256 + n end

-- Where the on-screen buttons sit in the default touch layout (canvas units from its centre), in layout
-- order: move stick, attack, U, I, ultimate, scroll, summon, escape, G, H. The buttons stay clear of each
-- other and of the screen's edges.
keys.touch_layout = {
  { -470, -210, 0 }, { 520, -250, 0 }, { 370, -290, 0 }, { 360, -160, 0 }, { 470, -80, 0 },
  { 235, -295, 0 }, { 225, -165, 0 }, { 585, -125, 0 }, { 270, -50, 0 }, { 390, -10, 0 },
}

return keys
