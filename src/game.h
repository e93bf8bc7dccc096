#pragma once
// The game as a whole: registration of every folder's classes and the loading of all content.
#include <string>

#include "engine/content.h"
#include "engine/content_loader.h"
#include "engine/data.h"
#include "engine/registry.h"

namespace game {

/// Registers the engine's components and every game folder's classes and records. One explicit call per
/// folder.
void RegisterGame(engine::Registry& registry);

/// Adds the content sections of the engine systems and loads every content file. Throws engine::ContentError.
void LoadContent(engine::Content& content);

/// Counts for the content check: fighters, scrolls, summons, cards, maps, covers, tracks.
engine::Data ContentCounts(const engine::Content& content);

}  // namespace game
