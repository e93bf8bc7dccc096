-- The game state of a new game: the shared record, the saved progress and the options.
-- A new game is a complete save: the first run writes these values out as the save files.

local boss_health = 300000

-- A list of `count` flags with only the first set: the first track, map and cover come with the game.
local function first_owned(count)
  local flags = {}
  for i = 1, count do flags[i] = (i == 1) end
  return flags
end

return {
  records = {
    Information = {
      class = "Information",
      bag = "Bag",
      settings = "Settings",
      bhealth = boss_health,
      -- What a match starts from until a selection screen sets it.
      lh = 34000, rh = 34000, lay = 2, ray = 2, ln = 0, rn = 0, ladd = 1, radd = 1, time = 1, loading = 0,
      gamemode = 0,
      -- Fragments needed for the next star, by current star 0 to 5. Star 0 is the recruit cost.
      ["c碎片"] = { 30, 20, 30, 50, 80, 100 },    -- grade 1 (recruited at star 1)
      ["b碎片"] = { 60, 40, 40, 60, 100, 120 },   -- grade 2 (recruited at star 2)
      ["a碎片"] = { 100, 60, 60, 80, 120, 150 },  -- grade 3 (recruited at star 3)
      ["秘卷"] = { 20, 20, 30, 50, 80, 100 },     -- scrolls (learnt at star 1)
      ["通灵"] = { 40, 30, 30, 50, 80, 100 },     -- summons (contracted at star 2)
      -- The catalogues fill as fighters, scrolls, summons and trial cards are added; an index never changes.
      pl = { "Dovren", "Lumeth2", "Perrow", "Jorvath" }, mj = {}, tl = {}, pl1 = {}, card = {}, ncard = {}, gcard = {}, mjcard = {},
      -- The music the player can choose; Bag.nowbgm indexes it.
      bgm = { "music/lantern_river", "music/lantern_clash" },
    },

    -- The fighters of the catalogue, in catalogue order.
    Dovren = {
      class = "PlayerInformation",
      playername = "Dovren",
      playertag = "码头扁担客",
      playersprite = "fighters/dovren/portrait_small",
      playersprite2 = "fighters/dovren/portrait_small",
      playersprite3 = "fighters/dovren/portrait_large",
      player = "Dovren",
      type = 1,
      intr = "码头上的挑夫，一根扁担一捆绳。\n" ..
             "J：扁担四连击，在每一击收势时再按 J 接下一击，第四击旋身横扫。\n" ..
             "U：扁担低推，把对手推开（冷却10秒）。\n" ..
             "I：甩出绳圈，套住的对手被牢牢拽住（冷却12秒）。\n" ..
             "O：耗4点奥义，时间停住，扁担卷起风暴把对手高高掀起。",
    },

    -- Catalogue index 1.
    Lumeth2 = {
      class = "PlayerInformation",
      playername = "Lumeth2",
      playertag = "风筝铺小学徒",
      playersprite = "fighters/lumeth2/portrait_small",
      playersprite2 = "fighters/lumeth2/portrait_small",
      playersprite3 = "fighters/lumeth2/portrait_large",
      player = "Lumeth2",
      type = 1,
      intr = "风筝铺里的小学徒，一只线轴，一兜碎纸。\n" ..
             "J：线轴四连击，在每一击收势时再按 J 接下一击，第三击扬手撒出碎纸，第四击抡轴转圈把对手掀起。\n" ..
             "U：放出线来抡转线轴，在身前转成一只风轮；抡转一停风轮就散（冷却9秒）。\n" ..
             "I：举起纸鸢挡在身前，一路小跑撞向对手（冷却11秒）。\n" ..
             "O：耗4点奥义，时间停住，碎纸和小风筝围着学徒越卷越大，化作风暴把对手高高掀起。",
    },

    -- Catalogue index 2.
    Perrow = {
      class = "PlayerInformation",
      playername = "Perrow",
      playertag = "烟花匠",
      playersprite = "fighters/perrow/portrait_small",
      playersprite2 = "fighters/perrow/portrait_small",
      playersprite3 = "fighters/perrow/portrait_large",
      player = "Perrow",
      type = 1,
      intr = "做烟花的少年，一根竹筒一篓火箭。\n" ..
             "J：竹筒三连击，在每一击收势时再按 J 接下一击，第三击筒口喷火把对手轰开。\n" ..
             "U：从竹筒射出一支火箭，打中第一个对手就炸开（冷却8秒）。\n" ..
             "I：在脚前插下一座喷花，踩进去的对手被火花掀起；喷花喷射时他站稳不动（冷却12秒）。\n" ..
             "O：耗4点奥义，时间停住，跪地扛筒点燃大火箭，横穿全场把对手高高炸起。",
    },
    -- Catalogue index 3.
    Jorvath = {
      class = "PlayerInformation",
      playername = "Jorvath",
      playertag = "开山石匠",
      playersprite = "fighters/jorvath/portrait_small",
      playersprite2 = "fighters/jorvath/portrait_small",
      playersprite3 = "fighters/jorvath/portrait_large",
      player = "Jorvath",
      type = 1,
      intr = "采石场的老石匠，一柄石锤开山裂地。\n" ..
             "J：石锤三连击，在每一击收势时再按 J 接下一击，第三击砸地把对手震起。\n" ..
             "U：抡锤砸地，裂缝向前蔓延（冷却9秒）；砸下后按住 U 可提前收锤。\n" ..
             "I：锤击大地，石柱一根接一根向前升起（冷却12秒）。\n" ..
             "U 或 I 之后5秒内（能量条），J 变为一记强化重砸。\n" ..
             "O：耗4点奥义，时间一顿，三锤震地，落石纷飞。",
    },

    -- Catalogue index 4.
    Lumeth = {
      class = "PlayerInformation",
      playername = "Lumeth",
      playertag = "风筝铺斗鸢师",
      playersprite = "fighters/lumeth/portrait_small",
      playersprite2 = "fighters/lumeth/portrait_small",
      playersprite3 = "fighters/lumeth/portrait_large",
      player = "Lumeth",
      type = 2,
      intr = "河边风筝铺的斗鸢师，当年的小学徒长大了：一只线轴，一只斗鸢。\n" ..
             "J：五连击，在每一击收势时再按 J 接下一击：线轴直击、斗鸢横斩、甩线抽打、上挑斗鸢，第五击抛线放出一只飞鸢。\n" ..
             "U：放线连抽三鞭，一鞭比一鞭打得远（冷却10秒）。\n" ..
             "I：攀着大风筝滑翔冲撞，滑翔时可用方向键操控；落地后的短时间内再按 I，放出一只悬停的风筝；再按 I，飞鸢直扑风筝所在之处，随即纵身跃到前方的落点（冷却12秒）。\n" ..
             "滑翔中按 U，或抽鞭刚出手时按 I：甩出线圈套人，套住的对手被吊在线上连打。\n" ..
             "O：耗4点奥义，放出大风筝，抓起对手带上半空，再狠狠拽下。",
    },

    Bag = {
      class = "Bag",
      coin1 = 0, gzq = 0,
      -- No daily reset yet: the first network date of the lobby runs one.
      year = 0, month = 0, day = 0, week = 1, eday = 1, eday2 = 0,
      floor = 1, ["塔1"] = true,
      gzs = 0, gza = 0, sa = 0, a1 = 0, a2 = 1, s1 = 0, s2 = 1,
      buynum = 20,
      nowbgm = 0, nowmap = 0, nowcover = 0,
      bhealth = boss_health, bnumber = 1,
      bug = true,
      bgm = first_owned(20), map = first_owned(6), cover = first_owned(12),
    },

    Settings = {
      class = "Settings",
      isphone = false, islight = true, sound = 0.8,
      coin = 0, floor = 1, plnum = 0, plnum1 = 0, mjnum = 0, tlnum = 0, now = 0, card = {},
    },
  },
}
