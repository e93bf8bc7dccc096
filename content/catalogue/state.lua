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
      pl = { "Dovren", "Lumeth2", "Perrow", "Jorvath", "Lumeth", "Lumeth3", "Brann", "Zandor", "Wendor", "Cavin",
            "Grummel" },
      mj = { "霜灯·冻雪", "符阵·封印", "竹签·扦插", "净灯·散", "纸蛙·蛙变", "火灯矢·豪炎矢", "驱邪·除魔",
             "莲灯·回春", "纸伞·护身", "雷灯·天击", "灯芯·复燃", "竹节·坚忍", "铜钟·不动", "狮灯·怒吼", "爆竹·狂怒",
             "灯火·聚气", "忍体术·御", "忍体术·毅力" },
      tl = { "熊猫", "蛞蝓", "鲨鱼", "蛤蟆龙", "Vornak", "Crane", "Carp", "Moth" },
      pl1 = {}, card = {}, ncard = {}, gcard = {}, mjcard = {},
      -- The music the player can choose; Bag.nowbgm indexes it, so an index never changes. The lobby
      -- air and the battle theme first, then the town, the river, the quiet places, the fights, home.
      bgm = {
        "music/lantern_river", "music/lantern_clash", "music/market_bustle", "music/night_trot",
        "music/lantern_parade", "music/lion_dance", "music/firecrackers", "music/river_rain",
        "music/boat_song", "music/ferry_crossing", "music/dragon_boat", "music/moon_bridge",
        "music/temple_bell", "music/paper_cranes", "music/willow_lament", "music/duel_tension",
        "music/tower_climb", "music/boss_menace", "music/victory_dance", "music/lanterns_home"
      },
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

    -- Catalogue index 5. No computer roster has it.
    Lumeth3 = {
      class = "PlayerInformation",
      playername = "Lumeth3",
      playertag = "舞狮的风筝匠",
      playersprite = "fighters/lumeth3/portrait_small",
      playersprite2 = "fighters/lumeth3/portrait_small",
      playersprite3 = "fighters/lumeth3/portrait_large",
      player = "Lumeth3",
      type = 1,
      intr = "灯会上披着狮头的风筝匠，一对金爪，一身狮被。\n" ..
             "J：狮爪连击，每一击收势时再按 J 接下一击，第三击狮头猛撞，第四击旋身横扫；第一击收势稍晚再按 J，直接旋身。\n" ..
             "旋身之后狮子昂首一吼：吼声中按 J 猛扑（扑时按住上或下可扑向台前台后），按 I 再扑一口。\n" ..
             "I：一跃上前，狮口一咬（冷却10秒）。\n" ..
             "没有 U 技能，也没有奥义。",
    },

    -- Catalogue index 6.
    Brann = {
      class = "PlayerInformation",
      playername = "Brann",
      playertag = "炉心铁匠",
      playersprite = "fighters/brann/portrait_small",
      playersprite2 = "fighters/brann/portrait_small",
      playersprite3 = "fighters/brann/portrait_large",
      player = "Brann",
      type = 2,
      intr = "胸中燃着熔炉的女铁匠，一手铁锤一手火钳。\n" ..
             "血量高时炉火吞噬她的生命（每秒140点），脚步沉重；血量低于11500后脚步变快、不再流失，血越少锤越重。\n" ..
             "J：五段连击，在每一击收势时再按 J 接下一击；第五击闪身上前用火钳钳住对手。钳住时按 I：抡锤砸下。\n" ..
             "U：持锤前冲，撞上对手即止（冷却12.5秒）；之后约2秒内再按 U：跃起砸地，落点可用方向键控制。\n" ..
             "砸地之后按 I：火钳扫地引火再追一锤；按 J：闪身钳住。\n" ..
             "I：火钳连咬三下，最后一下把对手掀起（冷却11秒）；收势时按 J 接钳住。\n" ..
             "O：耗4点奥义，把对手抛上夜空连打后砸回地面；末段按 U 可接冲锋。\n" ..
             "血量不高于17000时按住 O 不放：炉心尽燃，造成随损失血量增长的巨大伤害，但自己的血量归零。",
    },

    -- Catalogue index 7.
    Zandor = {
      class = "PlayerInformation",
      playername = "Zandor",
      playertag = "壶中茶翁",
      playersprite = "fighters/zandor/portrait_small",
      playersprite2 = "fighters/zandor/portrait_small",
      playersprite3 = "fighters/zandor/portrait_large",
      player = "Zandor",
      type = 1,
      intr = "笑眯眯的老茶商，一只葫芦能把人吞进去。\n" ..
             "J：葫芦三连击，在每一击收势时再按 J 接下一击，第三击拔塞把对手吸进葫芦。\n" ..
             "葫芦里有人时：J 摇、砸、吐、顶、砸五连击；U 把人和滚茶一起倒出；I 跳起砸地把人震出（都在一秒内放人）。\n" ..
             "U：甩出一股滚烫的茶水（冷却9秒）；随后立刻按 J 上前吸人，按 O 直接放奥义。\n" ..
             "I：开塞放出蒸汽，钻进蒸汽从前方（按方向可选）现身（冷却12秒）；随后立刻按 J 回身吸人。\n" ..
             "O：耗4点奥义，天地静止，葫芦飞上天空变得巨大，倒转壶口把一切吸走。",
    },

    -- Catalogue index 8.
    Wendor = {
      class = "PlayerInformation",
      playername = "Wendor",
      playertag = "街头幻术师",
      playersprite = "fighters/wendor/portrait_small",
      playersprite2 = "fighters/wendor/portrait_small",
      playersprite3 = "fighters/wendor/portrait_large",
      player = "Wendor",
      type = 2,
      intr = "走街串巷的幻术师，一面铜镜几张纸人。\n" ..
             "J：四连击，在每一击收势时再按 J 接下一击，第四击铜镜耀光把对手掀起。\n" ..
             "U：铜镜张开吞住对手，拉回身前再打出（冷却8秒）；每次施放和每次吞中都给能量，能量满时下一面铜镜更强，并映出被吞的对手。\n" ..
             "U 吞中之后片刻内，按住方向再按 J，一步闪到对手身上接连击。\n" ..
             "I：留下一张纸人替身，裹着纸片冲过对手（冷却12秒）；5秒内再按 I 举镜架势，被打中时把这一击反弹回去，与对手换位并反击；架势中再按 I 主动反击，回到纸人处。\n" ..
             "O：耗4点奥义，时间停住，巨镜升起，把对手收进镜中世界一击粉碎。",
    },

    -- Catalogue index 9.
    Cavin = {
      class = "PlayerInformation",
      playername = "Cavin",
      playertag = "庙会鼓手",
      playersprite = "fighters/cavin/portrait_small",
      playersprite2 = "fighters/cavin/portrait_small",
      playersprite3 = "fighters/cavin/portrait_large",
      player = "Cavin",
      type = 1,
      intr = "灯会上的鼓手，两根鼓槌一面背鼓，敲出一圈圈声浪。\n" ..
             "J：鼓槌四连击，在每一击收势时再按 J 接下一击，第四击双槌砸地震起声环。\n" ..
             "U：双槌相击，声环震开身边的对手，随即闪身而去（按住方向键决定去向）；3.5秒内再按 U，双槌重砸再闪得更远（冷却9秒）。\n" ..
             "I：一槌送出滚滚声浪，碰到的对手脚下炸起声柱；4.5秒内再按 I，声环套住面前的对手，一阵急鼓后把他抛起（冷却11秒）。\n" ..
             "能量随时间积满（技能每一击也添一分），满15时脚下金光亮起。\n" ..
             "O：能量满且有3点奥义时，时间一顿，大鼓升起，两记重槌把声浪轰过全场。",
    },

    -- Catalogue index 10.
    Grummel = {
      class = "PlayerInformation",
      playername = "Grummel",
      playertag = "机关护法",
      playersprite = "fighters/grummel/portrait_small",
      playersprite2 = "fighters/grummel/portrait_small",
      playersprite3 = "fighters/grummel/portrait_large",
      player = "Grummel",
      type = 1,
      intr = "河边古庙的青铜护法，背上一把大发条钥匙，手持弹簧铜铃锤。\n" ..
             "J：铜铃锤三连击，在每一击收势时再按 J 接下一击；第三击发条弹出，按住上下方向键可顺势滑进或滑出场地。\n" ..
             "U：压紧发条向前猛冲，冲到尽头弹簧炸开；冲刺之后再按 U，铜锤从膝下弹起把对手挑上天。\n" ..
             "I：齿轮连转：两记短击之后再按 I 抡锤转身一周，再按 I 跃起砸地喷出蒸汽（按住上下方向键可横移一步）；每段之后改按 J 则一锤砸下或一记弹射突刺。\n" ..
             "U 与 I 各有发条槽，随时间上紧，最多存两次（周末特别场存三次），每用一次耗一格。\n" ..
             "能量随时间积满；满能量且有2点奥义时按 O，时间一顿，胸前钟面迸开，铜锤借发条之力连转五击。",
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
