#include "lobby/keboard2.h"

#include <fmt/format.h>

#include "lobby/lobby_paths.h"

namespace game {

namespace {

/// The text component at `path` below `node`, or null.
engine::Text* TextAt(const engine::Ref<engine::Object>& node, const char* path) {
  engine::Object* root = node.TryGet();
  engine::Object* found = root ? root->Find(path) : nullptr;
  return found ? found->Get<engine::Text>() : nullptr;
}

}  // namespace

void KeBoard2::Describe(engine::Schema<KeBoard2>& schema) {
  schema.Field("inf", &KeBoard2::inf)
      .Field("bag", &KeBoard2::bag)
      .Field("自定义", &KeBoard2::自定义)
      .Field("数据", &KeBoard2::数据)
      .Field("特殊", &KeBoard2::特殊)
      .Field("news", &KeBoard2::news)
      .Field("coin", &KeBoard2::coin)
      .Field("gzq", &KeBoard2::gzq)
      .Field("credits", &KeBoard2::credits)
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
      .Handler("主页", &KeBoard2::主页);
}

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

std::array<std::string, 4> RatingLines(const Information& inf) {
  return {fmt::format("\t\t攻击：{}", inf.攻击()), fmt::format("\t\t生命：{}", inf.生命()),
          fmt::format("    暴击率：{}", inf.暴击()), fmt::format("暴击伤害：{}", inf.暴击1())};
}

void KeBoard2::Prepare() {
  if (bag) {
    if (bag->eday == 0) bag->eday = 1;
    if (bag->bgm.empty()) bag->bgm.push_back(true);
    bag->bgm[0] = true;  // the first track is always owned
  }
  if (engine::Text* name = TextAt(特殊, lobby_paths::kArenaName)) name->text = ArenaName(bag ? bag->week : 0);
}

void KeBoard2::Tick() {
  if (inf) {
    const auto lines = RatingLines(*inf);
    const char* paths[] = {lobby_paths::kAttack, lobby_paths::kHealth, lobby_paths::kCrit,
                           lobby_paths::kCritDamage};
    for (std::size_t k = 0; k < lines.size(); ++k)
      if (engine::Text* text = TextAt(数据, paths[k])) text->text = lines[k];
  }
  if (!bag) return;
  if (auto* text = gzq.TryGet()) text->text = std::to_string(bag->gzq);
  if (auto* text = coin.TryGet()) text->text = std::to_string(bag->coin1);
  bag->etim += world().time().UnscaledFrameTime();
  if (news && news->ActiveSelf()) ShowKeys();  // a key rebound elsewhere shows at once
}

}  // namespace game
