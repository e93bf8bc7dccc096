#include "engine/engine.h"

#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/physics.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"

namespace engine {

void RegisterEngine(Registry& registry) {
  registry.Register<Camera>("Camera");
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
}

}  // namespace engine
