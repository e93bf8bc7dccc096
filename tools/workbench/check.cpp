#include "check.h"

#include <fmt/format.h>

#include <functional>
#include <iostream>
#include <set>

#include "engine/ui.h"
#include "game.h"

namespace workbench {
namespace {

/// Every handler that a button names must exist on its target; records which are used.
void CheckCalls(const engine::Object& object, engine::Registry& registry, const std::string& where,
                std::vector<std::string>& errors) {
  for (const auto& component : object.components()) {
    const auto* button = dynamic_cast<const engine::Button*>(component.get());
    if (!button) continue;
    for (const auto& call : button->on_click) {
      const engine::Object* target = call.target.TryGet();
      if (!target) {
        errors.push_back(fmt::format("{}: {}: a button's call has no target", where, object.name));
        continue;
      }
      const auto dot = call.handler.find('.');
      const std::string class_name = dot == std::string::npos ? "" : call.handler.substr(0, dot);
      const std::string method = dot == std::string::npos ? call.handler : call.handler.substr(dot + 1);
      bool found = false;
      for (const auto& candidate : target->components()) {
        const engine::ClassInfo* info = candidate->info() ? candidate->info() : registry.InfoOf(*candidate);
        if (!info || (!class_name.empty() && !info->IsA(class_name))) continue;
        if (info->FindHandler(method)) {
          found = true;
          registry.NoteHandlerUsed(info->name + "." + method);
          break;
        }
      }
      if (!found)
        errors.push_back(
            fmt::format("{}: {}: no handler \"{}\" on {}", where, object.name, call.handler, target->name));
    }
  }
  for (const auto& child : object.children()) CheckCalls(*child, registry, where, errors);
}

}  // namespace

int RunCheck(const Options& options) {
  std::vector<std::string> errors;
  Harness harness(options);
  try {
    harness.Load();
  } catch (const engine::ContentError& error) {
    errors.push_back(error.what());
  }
  engine::Data counts = engine::Data::object();
  if (errors.empty()) {
    auto& world = harness.world();
    for (const auto& [name, source] : harness.content().templates()) {
      try {
        CheckCalls(source->Prototype(world), harness.registry(), source->file(), errors);
      } catch (const engine::ContentError& error) {
        errors.push_back(error.what());
      }
    }
    for (const auto& [name, scene] : harness.content().scenes()) {
      try {
        engine::SceneBuilder builder(world, scene.file);
        auto roots = builder.BuildScene(scene.data);
        for (auto& root : roots) CheckCalls(*root, harness.registry(), scene.file, errors);
      } catch (const engine::ContentError& error) {
        errors.push_back(error.what());
      }
    }
    counts = game::ContentCounts(harness.content());
  }
  engine::Data unused = engine::Data::array();
  for (const auto& [name, info] : harness.registry().classes()) {
    if (!info->create) continue;
    if (!harness.registry().used_classes().count(name)) unused.push_back(name);
    for (const auto& [handler, handler_info] : info->handlers) {
      const std::string full = name + "." + handler;
      if (!harness.registry().used_handlers().count(full)) unused.push_back(full);
    }
  }
  for (const auto& line : errors) std::cout << line << "\n";
  engine::Data result = {{"errors", errors.size()}, {"unused", unused}, {"counts", counts}};
  std::cout << result.dump() << std::endl;
  return errors.empty() ? 0 : 1;
}

}  // namespace workbench
