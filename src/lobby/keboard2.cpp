#include "lobby/keboard2.h"

#include "battle/hud.h"
#include "engine/input.h"
#include "engine/world.h"
#include "state/save_files.h"

namespace game {

namespace {

constexpr engine::Color kSlotWaiting = engine::Color::Bytes(250, 210, 0, 255);
constexpr engine::Color kSlotIdle = engine::Color::Bytes(161, 161, 161, 255);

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
      .Field("switch_on", &KeBoard2::switch_on)
      .Field("switch_off", &KeBoard2::switch_off)
      .Field("prompt", &KeBoard2::prompt)
      .Field("slot_names", &KeBoard2::slot_names)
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

void KeBoard2::Prepare() {
  // The volume slider starts where the player left it.
  if (so && settings) so->SetValue(settings->sound, false);
  // The player's own keys: "key.txt", or a new one from the record.
  if (engine::FileStore* files = world().services().files; files && 自定义 && inf)
    SaveFiles(*files, inf->save_book).LoadKeys(*自定义);
}

void KeBoard2::Tick() {
  if (so && settings) settings->sound = so->value;
  if (of) ShowKeyPanel();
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
  if (tim > 0) {
    tim -= FrameTime();
    color = kSlotWaiting;
  } else {
    tim = 0;
  }
  if (engine::Image* image = im.TryGet()) image->color = color;
  if (engine::Text* line = prompt.TryGet()) {
    if (ischange) {
      const auto slot = static_cast<std::size_t>(num1);
      const std::string name = slot < slot_names.size() ? slot_names[slot] : std::to_string(num1);
      line->text = "请按下新的按键：" + name;
    } else {
      line->text = "点选一个按键，再按下新的按键";
    }
  }
}

void KeBoard2::ShowSwitch(engine::Image* image, bool on) {
  if (!image) return;
  const engine::Asset<engine::Picture>& picture = on ? switch_on : switch_off;
  if (picture) image->picture = picture;
  image->color = on ? engine::Color::Bytes(255, 255, 255, 255) : engine::Color::Bytes(202, 202, 202, 255);
  if (image->object().ChildCount() > 0)
    if (auto* text = image->object().Child(0)->Get<engine::Text>()) text->text = on ? "开" : "关";
}

void KeBoard2::GuiEvent(const engine::UiEvent& event) {
  if (!ischange || !of || !event.is_key) return;
  if (自定义) Rebind(*自定义, num1, event.key);
  tim = 0;
  ischange = false;
}

// ------------------------------------------------------------------------------------------ match set-up

void KeBoard2::GameMode(int n) {
  inf->gamemode = n;
  inf->ischaofan = false;
}

void KeBoard2::特殊模式() {
  const int week = bag ? bag->week : 1;
  if (week > 5) {
    inf->gamemode = 0;
    inf->ischaofan = true;
  } else {
    inf->gamemode = week;
  }
}

void KeBoard2::人机(bool of) { inf->isai = of; }
void KeBoard2::IsGet(bool g) { inf->isget = g; }
void KeBoard2::Train() { inf->istrain = true; }
void KeBoard2::NoTrain() { inf->istrain = false; }
void KeBoard2::Alone() { inf->isalone = true; }
void KeBoard2::NoAlone() { inf->isalone = false; }

}  // namespace game
