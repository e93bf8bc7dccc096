#pragma once
// The game's side of start-up: its behaviours and its content.
namespace engine {
class Registry;
class Content;
}  // namespace engine

namespace game {

/// Registers every behaviour of the game that content may name (after the engine's own).
void RegisterGame(engine::Registry& registry);
/// Loads every content file: catalogue, templates, scenes and assets, from the content's folders.
void LoadContent(engine::Content& content);

}  // namespace game
