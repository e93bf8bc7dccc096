// The news panel (how to play, with the keys as bound now) and the credits link.
#include <fmt/format.h>

#include <filesystem>

#include "battle/hud.h"
#include "engine/content.h"
#include "engine/platform_api.h"
#include "engine/world.h"
#include "lobby/keboard2.h"
#include "lobby/lobby_paths.h"

namespace game {

// The movement keys share the first line, in the order up, left, down, right. Each action then
// adds its own newline in front, so the text has ten lines and no trailing break.
std::string KeyLines(const KeyBorad& keys, bool right) {
  const auto& k = keys;
  const int up = right ? k.w2 : k.w1, left = right ? k.a2 : k.a1, down = right ? k.s2 : k.s1,
            rightward = right ? k.d2 : k.d1;
  struct Line {
    const char* action;
    int code;
  };
  const Line lines[] = {
      {"攻击", right ? k.j1 : k.j},  {"技能一", right ? k.u1 : k.u}, {"技能二", right ? k.i1 : k.i},
      {"奥义", right ? k.o1 : k.o},  {"密卷", right ? k.k1 : k.k},   {"通灵", right ? k.l1 : k.l},
      {"技能G", right ? k.g1 : k.g}, {"技能H", right ? k.h1 : k.h},  {"脱身", right ? k.t1 : k.t},
  };
  std::string out =
      fmt::format("移动  {} {} {} {}", KeyLabel(up), KeyLabel(left), KeyLabel(down), KeyLabel(rightward));
  for (const auto& line : lines) out += fmt::format("\n{}  {}", line.action, KeyLabel(line.code));
  return out;
}

std::string FileLink(const std::string& absolute_path) {
  std::string out = "file://";
  // Unsigned, because a plain char may be negative for bytes above 127 and would not format as two
  // hex digits. A space becomes %20, and a two-byte UTF-8 character becomes two escapes, such as
  // %C3%A9.
  for (const unsigned char c : absolute_path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain)
      out += static_cast<char>(c);
    else
      out += fmt::format("%{:02X}", c);
  }
  return out;
}

// Called by OnNews and by every Tick while the panel is active, so it rebuilds both texts from the
// current bindings and keeps no copy.
void KeBoard2::ShowKeys() {
  if (!自定义) return;
  engine::Object* panel = news.TryGet();
  if (!panel) return;
  const std::pair<const char*, bool> sides[] = {{lobby_paths::kNewsLeftKeys, false},
                                                {lobby_paths::kNewsRightKeys, true}};
  for (const auto& [path, right] : sides) {
    engine::Object* node = panel->Find(path);
    if (auto* text = node ? node->Get<engine::Text>() : nullptr) text->text = KeyLines(*自定义, right);
  }
}

void KeBoard2::OnNews() {
  if (auto* panel = news.TryGet()) panel->SetActive(true);
  ShowKeys();
}

void KeBoard2::OffNews() {
  if (auto* panel = news.TryGet()) panel->SetActive(false);
}

void KeBoard2::主页() {
  engine::SystemServices* system = world().services().system;
  if (!system) return;
  std::error_code error;
  // The error_code overload reports failure instead of throwing, and a failure opens nothing.
  const auto page =
      std::filesystem::absolute(world().content().sources() / credits, error).lexically_normal();
  if (error) return;
  // generic_string gives forward slashes, which FileLink leaves as they are; backslashes would be
  // percent-encoded.
  system->OpenLink(FileLink(page.generic_string()));
}

}  // namespace game
