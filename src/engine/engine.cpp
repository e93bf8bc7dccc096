/*
 * Ties each built-in component type to the text name it is registered under, by filling the
 * registry the caller passes in. No state is kept here, so the caller decides when this runs and
 * which registry receives the types.
 */
#include "engine/engine.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/physics.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "engine/video.h"

namespace engine {

// The type and its string are written out separately, so renaming a class leaves its registered
// name as it was until the string is changed too.
void RegisterEngine(Registry& registry) {
  registry.Register<Camera>("Camera");
  registry.Register<VideoPlayer>("VideoPlayer");
  registry.Register<AudioSource>("AudioSource");
  registry.Register<Rigidbody>("Rigidbody");
  registry.Register<Collider>("Collider");
  registry.Register<BoxCollider>("BoxCollider");
  registry.Register<PolygonCollider>("PolygonCollider");
  registry.Register<CapsuleCollider>("CapsuleCollider");
  registry.Register<Animator>("Animator");
  registry.Register<SpriteRenderer>("SpriteRenderer");
  registry.Register<UiRect>("UiRect");
  registry.Register<Canvas>("Canvas");
  registry.Register<CanvasGroup>("CanvasGroup");
  registry.Register<Image>("Image");
  registry.Register<Text>("Text");
  registry.Register<Button>("Button");
  registry.Register<Slider>("Slider");
  registry.Register<InputField>("InputField");
  registry.Register<ScrollList>("ScrollList");
  registry.Register<GridLayout>("GridLayout");
}

}  // namespace engine
