/*
 * Walks the object trees of the loaded templates and scenes, collects content mistakes as lines of
 * text, and reports them with the classes and handlers that nothing uses. RunCheck loads the
 * harness and hands each tree to CheckCalls, which tests scene and handler names, and to
 * CheckLooks, which tests glyphs and animation sets. CheckCalls also notes each handler it
 * resolves in the registry, so the walks have to come before the unused list is worked out.
 * Mistakes decide the exit code; unused names are only listed.
 */
#include "check.h"

#include <fmt/format.h>

#include <functional>
#include <iostream>
#include <set>

#include "engine/animation.h"
#include "engine/ui.h"
#include "game.h"
#include "platform/headless.h"

namespace workbench {
namespace {

/// Every handler that a button names must exist on its target; records which are used.
void CheckCalls(const engine::Object& object, engine::Registry& registry, const engine::Content& content,
                const std::string& where, std::vector<std::string>& errors) {
  for (const auto& component : object.components()) {
    // A scene that a switch names must exist.
    if (const engine::ClassInfo* info = component->info()) {
      if (const engine::FieldInfo* field = info->FindField("scenetogo")) {
        // Write turns the field's value into Data here, so the test works for whichever class has
        // a field of this name; an empty name or a value that is not a string passes.
        const engine::Data value = field->ops->Write(field->address(info->self(component.get())));
        if (value.is_string() && !value.get<std::string>().empty() &&
            !content.FindScene(value.get<std::string>()))
          errors.push_back(
              fmt::format("{}: {}: no scene \"{}\"", where, object.name, value.get<std::string>()));
      }
    }
    // Buttons and sliders name handlers on their targets: on a click, a press, a release or a change.
    std::vector<const std::vector<engine::UiCall>*> lists;
    if (const auto* button = dynamic_cast<const engine::Button*>(component.get()))
      lists = {&button->on_click, &button->on_press, &button->on_release};
    if (const auto* slider = dynamic_cast<const engine::Slider*>(component.get()))
      lists = {&slider->on_change};
    for (const auto* calls : lists)
      for (const auto& call : *calls) {
        const engine::Object* target = call.target.TryGet();
        if (!target) {
          errors.push_back(fmt::format("{}: {}: a call has no target", where, object.name));
          continue;
        }
        // Splits at the first dot: "Door.Open" gives the class "Door" and the method "Open", while
        // a plain "Open" leaves the class empty and may be met by any component of the target.
        const auto dot = call.handler.find('.');
        const std::string class_name = dot == std::string::npos ? "" : call.handler.substr(0, dot);
        const std::string method = dot == std::string::npos ? call.handler : call.handler.substr(dot + 1);
        bool found = false;
        for (const auto& candidate : target->components()) {
          const engine::ClassInfo* info = candidate->info() ? candidate->info() : registry.InfoOf(*candidate);
          if (!info || (!class_name.empty() && !info->IsA(class_name))) continue;
          if (info->FindHandler(method)) {
            found = true;
            // Noted under the component's own class, not the one written in the call: "Door.Open"
            // met by a Gate derived from Door is recorded as "Gate.Open". The used lambda in
            // RunCheck allows for this by looking through derived classes.
            registry.NoteHandlerUsed(info->name + "." + method);
            break;
          }
        }
        if (!found)
          errors.push_back(
              fmt::format("{}: {}: no handler \"{}\" on {}", where, object.name, call.handler, target->name));
      }
  }
  for (const auto& child : object.children()) CheckCalls(*child, registry, content, where, errors);
}

/// Every character of every text must be in its font; every animation set must fit its object.
void CheckLooks(const engine::Object& object, engine::TextRasterizer* text, const std::string& where,
                std::vector<std::string>& errors) {
  for (const auto& component : object.components()) {
    if (const auto* label = dynamic_cast<const engine::Text*>(component.get()); label && text) {
      const std::string& s = label->text;
      for (std::size_t i = 0; i < s.size();) {
        // Decode one UTF-8 code point.
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length; a stray continuation byte or other odd lead
        // counts as 1, so the loop always moves on.
        const int length = c < 0x80           ? 1
                           : (c >> 5) == 0x6  ? 2
                           : (c >> 4) == 0xE  ? 3
                           : (c >> 3) == 0x1E ? 4
                                              : 1;
        // The mask keeps the lead byte's payload bits. For the bytes E6 AF 85 the length is 3 and
        // the mask 0x0F, so point goes 6, then 0x1AF, then 0x6BC5.
        char32_t point = length == 1 ? c : c & (0xFF >> (length + 1));
        // The size test keeps a sequence cut off at the end of the string from being read past it.
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < s.size(); ++k)
          point = (point << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(length);
        // Control characters such as line breaks need no glyph.
        if (point < 0x20) continue;
        if (!text->HasGlyph(label->font, point))
          errors.push_back(fmt::format("{}: {}: the font \"{}\" has no glyph U+{:04X} in \"{}\"", where,
                                       object.name, label->font, static_cast<unsigned>(point), s));
      }
    }
    if (const auto* animator = dynamic_cast<const engine::Animator*>(component.get());
        animator && animator->set) {
      for (const auto& missing :
           engine::CheckAnimationSet(*animator->set.Get(), const_cast<engine::Object&>(object)))
        errors.push_back(fmt::format("{}: {}: animation set \"{}\": {}", where, object.name,
                                     animator->set.name(), missing));
    }
  }
  for (const auto& child : object.children()) CheckLooks(*child, text, where, errors);
}

}  // namespace

int RunCheck(const Options& options) {
  std::vector<std::string> errors;
  Harness harness(options);
  try {
    harness.Load();
  } catch (const engine::ContentError& error) {
    // Load builds the world last, so after this error there is none to walk; the test below skips
    // the walks, and the JSON is still printed, with empty counts.
    errors.push_back(error.what());
  }
  engine::Data counts = engine::Data::object();
  if (errors.empty()) {
    auto& world = harness.world();
    auto fonts = platform::CreateTextRasterizer();
    for (const auto& [name, source] : harness.content().templates()) {
      // Caught for each template, so one that cannot be built does not hide mistakes in the rest.
      try {
        CheckCalls(source->Prototype(world), harness.registry(), harness.content(), source->file(), errors);
        CheckLooks(source->Prototype(world), fonts.get(), source->file(), errors);
      } catch (const engine::ContentError& error) {
        errors.push_back(error.what());
      }
    }
    for (const auto& [name, scene] : harness.content().scenes()) {
      try {
        engine::SceneBuilder builder(world, scene.file);
        auto roots = builder.BuildScene(scene.data);
        for (auto& root : roots) {
          CheckCalls(*root, harness.registry(), harness.content(), scene.file, errors);
          CheckLooks(*root, fonts.get(), scene.file, errors);
        }
      } catch (const engine::ContentError& error) {
        errors.push_back(error.what());
      }
    }
    counts = game::ContentCounts(harness.content());
  }
  // A class counts as used when content names it or a class derived from it; a handler likewise, when it
  // is called on that class or on one derived from it.
  const auto& registry = harness.registry();
  auto used = [&](const std::string& class_name, const std::string& handler) {
    for (const auto& [name, info] : registry.classes()) {
      if (name != class_name && !info->IsA(class_name)) continue;
      // An empty handler asks about the class itself. With Gate derived from Door, a used
      // "Gate.Open" also makes "Door.Open" count as used.
      if (handler.empty() ? registry.used_classes().count(name) > 0
                          : registry.used_handlers().count(name + "." + handler) > 0)
        return true;
    }
    return false;
  };
  engine::Data unused = engine::Data::array();
  for (const auto& [name, info] : registry.classes()) {
    // Classes without a create function are left out of the list, along with their handlers.
    if (!info->create) continue;
    if (!used(name, "")) unused.push_back(name);
    for (const auto& [handler, handler_info] : info->handlers)
      if (!used(name, handler)) unused.push_back(name + "." + handler);
  }
  for (const auto& line : errors) std::cout << line << "\n";
  engine::Data result = {{"errors", errors.size()}, {"unused", unused}, {"counts", counts}};
  std::cout << result.dump() << std::endl;
  return errors.empty() ? 0 : 1;
}

}  // namespace workbench
