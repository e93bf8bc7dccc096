-- A screen that shows every UI element, for looking at the toolkit through a software renderer.
local ui = import("ui")

local function skill(i, key, color, cooldown)
  return ui.panel { name = "Skill" .. i, anchor = ui.bottom_left, at = {30 + (i - 1) * 92, 40}, size = {80, 80},
    children = {
      ui.image { name = "Ring", stretch = true, color = ui.paper, circle = true },
      ui.image { name = "Icon", stretch = true, size = {-8, -8}, color = color, circle = true },
      ui.image { name = "Cooldown", stretch = true, size = {-8, -8}, color = "#1b1226b0", circle = true,
                 fill = "radial", fill_amount = cooldown },
      ui.text { name = "Number", stretch = true, text = cooldown > 0 and tostring(math.floor(cooldown * 9 + 0.5)) or "",
                font = "heading", font_size = 36, color = ui.paper, outline = 2 },
      ui.text { name = "Key", anchor = ui.bottom, at = {0, -30}, size = {40, 28}, text = key, font = "heading",
                font_size = 24, color = ui.paper, outline = 2 },
    } }
end

local tracks = {}
for i, title in ipairs { "灯河夜曲", "渡口鼓声", "纸鸢飞", "铁匠铺", "茶馆闲话", "雾中摆渡", "星盘", "戏台点将" } do
  tracks[#tracks + 1] = ui.button { name = "Track" .. i, text = title, font = "body", font_size = 24,
                                    color = i == 1 and ui.gold or "#3a2748", text_color = i == 1 and ui.ink or ui.paper }
end

return {
  ui.canvas { name = "Demo", children = {
    ui.image { name = "Back", stretch = true, color = "#2a1a3c" },
    ui.image { name = "Moon", anchor = ui.top_right, at = {-160, -120}, size = {220, 220}, color = "#f3d9a4", circle = true },

    -- The HUD's top: health bars with trailing damage, the round timer.
    ui.image { name = "LeftFrame", anchor = ui.top_left, at = {110, -30}, size = {470, 34}, color = ui.ink },
    ui.image { name = "LeftTrail", anchor = ui.top_left, at = {114, -34}, size = {462, 26}, color = ui.vermilion,
               fill = "horizontal", fill_amount = 0.86 },
    ui.image { name = "LeftHealth", anchor = ui.top_left, at = {114, -34}, size = {462, 26}, color = ui.gold,
               fill = "horizontal", fill_amount = 0.78 },
    ui.image { name = "RightFrame", anchor = ui.top_right, at = {-110, -30}, size = {470, 34}, color = ui.ink },
    ui.image { name = "RightHealth", anchor = ui.top_right, at = {-114, -34}, size = {462, 26}, color = ui.gold,
               fill = "horizontal", fill_origin = 1, fill_amount = 0.55 },
    ui.image { name = "LeftFace", anchor = ui.top_left, at = {20, -14}, size = {96, 96}, color = ui.gold, circle = true },
    ui.image { name = "RightFace", anchor = ui.top_right, at = {-20, -14}, size = {96, 96}, color = ui.gold, circle = true },
    ui.panel { name = "Timer", anchor = ui.top, at = {0, -10}, size = {110, 90}, children = {
      ui.image { name = "Plate", stretch = true, color = ui.ink },
      ui.text { name = "Seconds", stretch = true, text = "47", font = "heading", font_size = 64, color = ui.paper,
                outline = 3, outline_color = ui.gold },
    } },

    -- A menu column with a pressed button and a disabled one.
    ui.text { name = "Title", anchor = ui.top_left, at = {60, -150}, size = {520, 90}, text = "灯会争锋",
              font = "heading", font_size = 84, color = ui.gold, outline = 4, align = "left" },
    ui.button { name = "Start", anchor = ui.left, at = {60, 80}, size = {300, 84}, text = "开始对战" },
    ui.button { name = "Shop", anchor = ui.left, at = {60, -20}, size = {300, 84}, text = "商城", color = "#6b3a8c" },
    ui.button { name = "Locked", anchor = ui.left, at = {60, -120}, size = {300, 84}, text = "冒险（未开放）",
                enabled = false },

    -- A notice panel: wrapped Chinese and Latin text, a slider, an input field and a scrolling list.
    ui.panel { name = "Notice", anchor = ui.center, at = {150, -10}, size = {560, 430}, children = {
      ui.image { name = "Paper", stretch = true, color = ui.paper },
      ui.text { name = "Heading", anchor = ui.top, at = {0, -14}, size = {520, 50}, text = "灯会公告",
                font = "heading", font_size = 40, color = ui.vermilion },
      ui.text { name = "Body", anchor = ui.top, at = {0, -70}, size = {520, 120}, font_size = 24, color = ui.ink,
                align = "top_left",
                text = "今晚河畔灯会，二十位摊主齐聚擂台。每日签到可领取抽奖券，连续七天还有惊喜！按 Space 跳过开场，Esc 切换全屏。" },
      ui.text { name = "VolumeLabel", anchor = ui.top_left, at = {20, -200}, size = {120, 36}, text = "音量",
                font_size = 26, color = ui.ink, align = "left" },
      ui.slider { name = "Volume", anchor = ui.top_left, at = {130, -210}, size = {300, 16}, value = 0.65 },
      ui.input { name = "Code", anchor = ui.top_left, at = {20, -250}, size = {400, 48}, placeholder = "输入兑换码",
                 color = "#ffffff" },
      ui.scroll { name = "Tracks", anchor = ui.bottom, at = {0, 16}, size = {520, 100}, cell = {166, 44},
                  spacing = {11, 10}, columns = 3, items = tracks },
    } },

    -- The touch row of skill icons with cooldown fills.
    skill(1, "U", "#2f9e8f", 0), skill(2, "I", "#3b6fb6", 0.66), skill(3, "O", "#d8452b", 0.25),
    skill(4, "T", "#7b4bb8", 0), skill(5, "K", "#c08a3a", 0.9), skill(6, "L", "#4f9a3a", 0),
  } },
}
