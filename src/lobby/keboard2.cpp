/*
 * Loads the player's saved keys at the start, then copies the shared records into the lobby's
 * widgets every frame, so a button handler need only change a record or flag and the next Tick
 * shows it. The volume slider runs the other way: its value is written back to the settings. A key
 * capture spans two calls: change() stores the slot and arms `ischange`, and GuiEvent takes the
 * next key event, rebinds and disarms. Widgets are tested before use, so an absent one is skipped.
 */
#include "lobby/keboard2.h"

#include <fmt/format.h>

#include "battle/hud.h"
#include "engine/input.h"
#include "engine/world.h"
#include "lobby/lobby_paths.h"
#include "state/save_files.h"

namespace game {

namespace {

constexpr engine::Color kSlotWaiting = engine::Color::Bytes(250, 210, 0, 255);
// Keep equal to kSlotIdle in options.cpp: change() greys the slot it leaves with that one,
// ShowKeyPanel greys an expired slot with this one.
constexpr engine::Color kSlotIdle = engine::Color::Bytes(161, 161, 161, 255);

/// The text component at `path` below `node`, or null.
engine::Text* TextAt(const engine::Ref<engine::Object>& node, const char* path) {
  engine::Object* root = node.TryGet();
  engine::Object* found = root ? root->Find(path) : nullptr;
  return found ? found->Get<engine::Text>() : nullptr;
}

}  // namespace

void KeBoard2::Describe(engine::Schema<KeBoard2>& schema) {
  schema.Field("keys", &KeBoard2::keys)
      .Field("qiandao", &KeBoard2::qiandao)
      .Field("keyboard", &KeBoard2::keyboard)
      .Field("phkey", &KeBoard2::phkey)
      .Field("set", &KeBoard2::set)
      .Field("settings", &KeBoard2::settings)
      .Field("默认", &KeBoard2::默认)
      .Field("自定义", &KeBoard2::自定义)
      .Field("phone", &KeBoard2::phone)
      .Field("lig", &KeBoard2::lig)
      .Field("ptr", &KeBoard2::ptr)
      .Field("tex", &KeBoard2::tex)
      .Field("inf", &KeBoard2::inf)
      .Field("bag", &KeBoard2::bag)
      .Field("read", &KeBoard2::read)
      .Field("so", &KeBoard2::so)
      .Field("数据", &KeBoard2::数据)
      .Field("特殊", &KeBoard2::特殊)
      .Field("news", &KeBoard2::news)
      .Field("coin", &KeBoard2::coin)
      .Field("gzq", &KeBoard2::gzq)
      .Field("switch_on", &KeBoard2::switch_on)
      .Field("switch_off", &KeBoard2::switch_off)
      .Field("prompt", &KeBoard2::prompt)
      .Field("slot_names", &KeBoard2::slot_names)
      .Field("credits", &KeBoard2::credits)
      .Field("ischange", &KeBoard2::ischange)
      .Field("of", &KeBoard2::of)
      .Field("num1", &KeBoard2::num1)
      .Field("tim", &KeBoard2::tim)
      .Field("im", &KeBoard2::im)
      .Handler("GameMode", &KeBoard2::GameMode)
      .Handler("特殊模式", &KeBoard2::特殊模式)
      .Handler("人机", &KeBoard2::人机)
      .Handler("IsGet", &KeBoard2::IsGet)
      .Handler("Train", &KeBoard2::Train)
      .Handler("NoTrain", &KeBoard2::NoTrain)
      .Handler("Alone", &KeBoard2::Alone)
      .Handler("NoAlone", &KeBoard2::NoAlone)
      .Handler("OnNews", &KeBoard2::OnNews)
      .Handler("OffNews", &KeBoard2::OffNews)
      .Handler("主页", &KeBoard2::主页)
      .Handler("Save", &KeBoard2::Save)
      .Handler("change", &KeBoard2::change)
      .Handler("重置", &KeBoard2::重置)
      .Handler("onkey", &KeBoard2::onkey)
      .Handler("offkey", &KeBoard2::offkey)
      .Handler("PhoneOn", &KeBoard2::PhoneOn)
      .Handler("PhoneOff", &KeBoard2::PhoneOff)
      .Handler("重置1", &KeBoard2::重置1)
      .Handler("Phone", &KeBoard2::Phone)
      .Handler("Light", &KeBoard2::Light)
      .Handler("OnSet", &KeBoard2::OnSet)
      .Handler("OffSet", &KeBoard2::OffSet);
}

// Days 6 and 7 share one arena, matching 特殊模式, which treats every week above 5 alike. Prepare
// passes 0 when there is no bag, which gives the empty name.
const char* ArenaName(int week) {
  switch (week) {
    case 1:
      return "暴怒决斗场";
    case 2:
      return "中毒决斗场";
    case 3:
      return "技能决斗场";
    case 4:
      return "查克拉决斗场";
    case 5:
      return "未知决斗场";
    case 6:
    case 7:
      return "超凡决斗场";
    default:
      return "";
  }
}

// Tick writes line k to its k-th path, so this order and the path list there must change together.
std::array<std::string, 4> RatingLines(const Information& inf) {
  return {fmt::format("\t\t攻击：{}", inf.攻击()), fmt::format("\t\t生命：{}", inf.生命()),
          fmt::format("    暴击率：{}", inf.暴击()), fmt::format("暴击伤害：{}", inf.暴击1())};
}

void KeBoard2::Prepare() {
  if (bag) {
    if (bag->eday == 0) bag->eday = 1;
    // The list needs one element before the next line, since indexing an empty vector is
    // undefined.
    if (bag->bgm.empty()) bag->bgm.push_back(true);
    bag->bgm[0] = true;  // the first track is always owned
  }
  // The volume slider starts where the player left it.
  if (so && settings) so->SetValue(settings->sound, false);
  // The player's own keys: "key.txt", or a new one from the record.
  if (engine::FileStore* files = world().services().files; files && 自定义 && inf)
    SaveFiles(*files, inf->save_book).LoadKeys(*自定义);
  if (engine::Text* name = TextAt(特殊, lobby_paths::kArenaName)) name->text = ArenaName(bag ? bag->week : 0);
}

void KeBoard2::Tick() {
  if (数据 && inf && inf->bag) {  // the ratings add up the talents bought
    const auto lines = RatingLines(*inf);
    const char* paths[] = {lobby_paths::kAttack, lobby_paths::kHealth, lobby_paths::kCrit,
                           lobby_paths::kCritDamage};
    for (std::size_t k = 0; k < lines.size(); ++k)
      if (engine::Text* text = TextAt(数据, paths[k])) text->text = lines[k];
  }
  if (bag) {
    if (auto* text = gzq.TryGet()) text->text = std::to_string(bag->gzq);
    if (auto* text = coin.TryGet()) text->text = std::to_string(bag->coin1);
    // Unscaled time, so `etim` does not follow the game's time scale.
    bag->etim += world().time().UnscaledFrameTime();
  }
  // Runs every frame, which is why Prepare must set the slider from the settings first: otherwise
  // the slider's own start value would replace the saved volume here.
  if (so && settings) settings->sound = so->value;
  // The highlight countdown lives in ShowKeyPanel and so runs only while the panel is open;
  // offkey, PhoneOn and OnSet zero `tim` when they clear `of`.
  if (of) ShowKeyPanel();
  if (news && news->ActiveSelf()) ShowKeys();  // a key rebound elsewhere shows at once
  if (settings) {
    ShowSwitch(phone.TryGet(), settings->isphone);
    ShowSwitch(lig.TryGet(), settings->islight);
  }
  // The one-time reset, for a save that has not had it.
  if (bag && !bag->bug) {
    重置存档();
    bag->bug = true;
    if (settings) {
      Settings& s = *settings;
      s.per = s.jor = s.zandor = s.go = s.dv = s.lq = false;
    }
  }
}

void KeBoard2::ShowKeyPanel() {
  if (自定义) {
    for (int n = 0; n < kKeySlots && n < static_cast<int>(tex.size()); ++n)
      if (engine::Text* text = tex[static_cast<std::size_t>(n)].TryGet()) {
        const int* code = SlotKey(*自定义, n);
        text->text = code ? KeyLabel(*code) : std::string();  // as the battle writes it under its slots
      }
  }
  engine::Color color = kSlotIdle;
  // change() sets `tim` to 2, so at 60 frames a second the slot stays highlighted for about 120
  // frames. The capture itself does not expire with it: `ischange` stays set until a key arrives.
  if (tim > 0) {
    tim -= FrameTime();
    color = kSlotWaiting;
  } else {
    // The last subtraction may overshoot, say 0.010 - 0.016 = -0.006; this brings it back to 0.
    tim = 0;
  }
  if (engine::Image* image = im.TryGet()) image->color = color;
  if (engine::Text* line = prompt.TryGet()) {
    if (ischange) {
      // A negative slot becomes a huge unsigned value, fails the size test and is shown as its
      // plain number, as is a slot beyond the end of the name list.
      const auto slot = static_cast<std::size_t>(num1);
      const std::string name = slot < slot_names.size() ? slot_names[slot] : std::to_string(num1);
      line->text = "请按下新的按键：" + name;
    } else {
      line->text = "点选一个按键，再按下新的按键";
    }
  }
}

// The state shows even without artwork: an unset picture leaves the image's own in place, while
// the tint and the text of child 0 still change.
void KeBoard2::ShowSwitch(engine::Image* image, bool on) {
  if (!image) return;
  const engine::Asset<engine::Picture>& picture = on ? switch_on : switch_off;
  if (picture) image->picture = picture;
  image->color = on ? engine::Color::Bytes(255, 255, 255, 255) : engine::Color::Bytes(202, 202, 202, 255);
  if (image->object().ChildCount() > 0)
    if (auto* text = image->object().Child(0)->Get<engine::Text>()) text->text = on ? "开" : "关";
}

void KeBoard2::GuiEvent(const engine::UiEvent& event) {
  // Both flags are needed: `ischange` survives the closing of the panel, and the `of` test keeps
  // keys pressed elsewhere in the lobby from being bound.
  if (!ischange || !of || !event.is_key) return;
  if (自定义) Rebind(*自定义, num1, event.key);
  // With `tim` at 0 the next ShowKeyPanel greys the slot, and disarming limits each capture to one
  // key. The file is written later, by a handler that saves.
  tim = 0;
  ischange = false;
}

}  // namespace game
