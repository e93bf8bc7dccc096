-- Which collision layers meet (both ways), and which layers hold the stage's walls. Read once at start-up.
--   Default  attack objects, lane children, effects, riders
--   Player   the left fighter's root and body;  Player1  the right fighter's
--   Lx, Rx   pull areas of the left and the right side: each reaches only the other side's fighter
--   Wall     the stage's walls; the side walls are tagged "Lw" and "Rw"
return { collisions = { layers = {
  meet = {
    Default = { "Default", "Player", "Player1", "Wall" },
    Player = { "Rx", "Wall" },
    Player1 = { "Lx", "Wall" },
    Lx = {},
    Rx = {},
    Wall = {},
  },
  walls = { "Wall" },
} } }
