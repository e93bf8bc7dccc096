/*
 * Carries the game from scene to scene while the saved records and the music go on. Most button
 * handlers save and then call the ChangeScenes component, whose routines advance one step a frame
 * and use isFade and loading_ to turn away overlapping requests. Init reads the settings and
 * settles which music object survives before Prepare takes the component and starts the fade-in.
 * File work is skipped when the file store or a needed record is absent.
 */
#include "state/scene_switch.h"

#include <cmath>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/world.h"

namespace game {

void ChangeScenes::Describe(engine::Schema<ChangeScenes>& schema) {
  schema.Field("fade", &ChangeScenes::fade)
      .Field("loadingScreen", &ChangeScenes::loadingScreen)
      .Field("vedio", &ChangeScenes::vedio)
      .Field("slider", &ChangeScenes::slider)
      .Field("progressText", &ChangeScenes::progressText)
      .Field("fadeDuration", &ChangeScenes::fadeDuration)
      .Field("isFade", &ChangeScenes::isFade);
}

void ChangeScenes::Change(const std::string& to) {
  if (loading_) return;  // a background load, once started, runs to its end
  if (vedio) vedio->SetActive(false);
  Start(BackgroundLoad(to));
}

// The name is taken by value because the routine goes on after its caller has returned; a
// reference could dangle by then.
engine::Routine ChangeScenes::BackgroundLoad(std::string to) {
  loading_ = true;
  if (loadingScreen) loadingScreen->SetActive(true);
  auto load = world().LoadSceneInBackground(to);
  // Shared with IsBusy, which reads the progress of the same load between steps of this routine.
  load_ = load;
  while (!load->done()) {
    // Progress of 0.9 counts as ready, the same limit IsBusy uses, so the bar is stretched to be
    // full there: 0.45 gives x = 0.5 and the text "50%".
    const float x = load->progress() / 0.9f;
    if (slider) slider->value = x;
    if (progressText) {
      progressText->text = std::to_string(static_cast<int>(std::floor(x * 100.0f))) + "%";
      if (x >= 1.0f) progressText->text = "按下继续";
    }
    // The new scene waits for a key or a press once it is ready.
    if (x >= 1.0f && world().input().AnyHeld()) load->allow_activation = true;
    // Allowing activation does not end the loop; it keeps stepping each frame until the load
    // reports done.
    co_await engine::NextFrame();
  }
}

void ChangeScenes::Change2() {
  if (isFade || !fade) return;
  fade->alpha = 1;
  Start(Fade(0, ""));
}

void ChangeScenes::Change3(const std::string& to) {
  if (isFade || !fade) return;
  fade->alpha = 0;
  Start(Fade(1, to));
}

engine::Routine ChangeScenes::Fade(float target, std::string then_load) {
  isFade = true;
  fade->blocks_input = true;
  // The speed comes from the distance left, so a fade takes fadeDuration seconds: from 1 to 0 in
  // 0.5 s is 2 per second. A duration of zero or less becomes 0.0001 s, which avoids dividing by
  // zero.
  const float speed = std::fabs(fade->alpha - target) / (fadeDuration > 0 ? fadeDuration : 0.0001f);
  while (true) {
    if (std::fabs(fade->alpha - target) < 1e-6f) {
      fade->alpha = target;
      fade->blocks_input = false;
      isFade = false;
      break;
    }
    // Unscaled time keeps the fade moving while the game's time scale is 0.
    const float step = speed * UnscaledFrameTime();
    // Clamping in both directions stops alpha from passing the target, so the closeness test above
    // is met on the next frame.
    fade->alpha =
        fade->alpha < target ? std::min(target, fade->alpha + step) : std::max(target, fade->alpha - step);
    co_await engine::NextFrame();
  }
  // Runs after the loop, when the overlay has reached its target and isFade is already cleared.
  if (!then_load.empty()) world().LoadScene(then_load);
}

// ------------------------------------------------------------------------------------------ StartButton

void StartButton::Describe(engine::Schema<StartButton>& schema) {
  schema.Field("scenetogo", &StartButton::scenetogo)
      .Field("change", &StartButton::change)
      .Field("settings", &StartButton::settings)
      .Field("key", &StartButton::key)
      .Field("bag", &StartButton::bag)
      .Field("inf", &StartButton::inf)
      .Field("sound", &StartButton::sound)
      .Field("gb", &StartButton::gb)
      .Field("iss", &StartButton::iss)
      .Handler("Change1", &StartButton::Change1)
      .Handler("Change2", &StartButton::Change2)
      .Handler("Change3", &StartButton::Change3)
      .Handler("Change4", &StartButton::Change4)
      .Handler("Change5", &StartButton::Change5)
      .Handler("Change6", &StartButton::Change6)
      .Handler("Lighta", &StartButton::Lighta)
      .Handler("Quit", &StartButton::Quit)
      .Handler("Save", &StartButton::Save);
}

void StartButton::Init() {
  // Comes before Prepare, whose Change2 call saves; otherwise the stored settings could be
  // overwritten before they were read.
  Readset();
  // Every music object now loaded, including one kept from an earlier scene.
  gb.clear();
  for (engine::Object* found : world().FindAllWithTag("guangbo")) gb.emplace_back(found);
  if (!sound) return;
  if (gb.size() != 1) {
    // The music of an earlier scene plays on; this scene's own goes.
    world().Destroy(sound.Get());
    return;
  }
  engine::Object* music = sound.Get();
  if (music->parent()) music->SetParent(nullptr, true);
  world().Keep(music);
  auto* source = music->Get<engine::AudioSource>();
  if (!source || !inf || !bag) return;
  // An index outside the list leaves the source's own clip in place, and that one plays. With
  // three clips, 2 is used while 3 and -1 are not.
  const int track = bag->nowbgm;
  if (track >= 0 && track < static_cast<int>(inf->bgm.size()))
    source->clip = inf->bgm[static_cast<std::size_t>(track)];
  source->music = true;
  source->Play();
}

void StartButton::Prepare() {
  // Replaces any value the scene data gave; the Change2 call below already uses it.
  change = engine::Ref<ChangeScenes>(Get<ChangeScenes>());
  if (!iss) Change2();
  if (engine::FileStore* files = world().services().files; files && key && inf)
    SaveFiles(*files, inf->save_book).LoadKeys(*key);
}

void StartButton::Tick() {
  // The one music object kept across scenes plays at the chosen volume.
  if (engine::Object* music = world().FindWithTag("guangbo"); music && settings)
    if (auto* source = music->Get<engine::AudioSource>()) source->SetVolume(settings->sound);
  if (world().input().Pressed(engine::keys::kEscape)) {
    if (engine::Display* display = world().services().display) display->ToggleFullscreen();
  }
}

void StartButton::AppQuit() { Save(); }

void StartButton::Save() {
  engine::FileStore* files = world().services().files;
  // One absent record skips the whole save, so the files are never written from a partial set.
  if (!files || !settings || !key || !bag || !inf) return;
  SaveFiles(*files, inf->save_book).SaveAll(*settings, *key, *bag, *inf);
}

void StartButton::Saveset() {
  engine::FileStore* files = world().services().files;
  if (!files || !settings || !inf) return;
  SaveFiles(*files, inf->save_book).SaveSettings(*settings);
}

void StartButton::Readset() {
  engine::FileStore* files = world().services().files;
  if (!files || !settings || !inf) return;
  SaveFiles(*files, inf->save_book).LoadSettings(*settings, *inf);
}

void StartButton::Change1() {
  Save();
  if (change) change->Change(scenetogo);
}

void StartButton::Change2() {
  Save();
  if (change) change->Change2();
}

void StartButton::Change3() {
  Save();
  if (change) change->Change3(scenetogo);
}

void StartButton::Change4(std::string n) {
  Save();
  if (change) change->Change(n);
}

void StartButton::Change5(std::string n) {
  Save();
  if (change) change->Change3(n);
}

// Goes straight to the world, so it works without a ChangeScenes and is not held back by a running
// fade or load.
void StartButton::Change6(std::string n) {
  Save();
  world().LoadScene(n);
}

void StartButton::Lighta(engine::Ref<engine::Object> t) {
  if (t) t->SetActive(!t->ActiveSelf());
}

void StartButton::Quit() { world().RequestQuit(); }

}  // namespace game
