#pragma once
// Leaving a scene: every change saves first, then loads behind a progress bar, after a fade, or at once.
// StartButton also keeps one music object alive across scenes and lets Escape toggle full screen.
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui.h"
#include "state/information.h"
#include "state/save_files.h"
#include "state/saved_records.h"

namespace game {

/// The overlay fade and the background load with its progress bar.
class ChangeScenes : public engine::Component, public engine::BusyReporter {
 public:
  engine::Ref<engine::CanvasGroup> fade;      ///< full-screen overlay; blocks input while a fade runs
  engine::Ref<engine::Object> loadingScreen;  ///< shown during a background load
  engine::Ref<engine::Object> vedio;   ///< video object hidden when a background load starts; may be unset
  engine::Ref<engine::Slider> slider;  ///< progress of the background load
  engine::Ref<engine::Text> progressText;  ///< "37%", then "按下继续"
  float fadeDuration = 0.5f;               ///< seconds of a full fade
  bool isFade = false;                     ///< a fade is running

  static void Describe(engine::Schema<ChangeScenes>& schema);

  /// Starts the background load of a scene; it activates once a key or button is held after it is ready.
  void Change(const std::string& to);
  /// Fades the scene in (ignored while a fade runs).
  void Change2();
  /// Fades out, then loads the scene at once (ignored while a fade runs).
  void Change3(const std::string& to);

  /// Busy while fading, and while a background load is not yet ready (waiting for a key is not busy).
  bool IsBusy() const override { return isFade || (load_ && !load_->done() && load_->progress() < 0.9f); }

 private:
  engine::Routine BackgroundLoad(std::string to);
  engine::Routine Fade(float target, std::string then_load);
  bool loading_ = false;
  std::shared_ptr<engine::SceneLoad> load_;
};

class StartButton : public engine::Component {
 public:
  std::string scenetogo;             ///< scene of Change1 and Change3
  engine::Ref<ChangeScenes> change;  ///< on the same object, taken at the first frame
  engine::RecordRef<Settings> settings;
  engine::RecordRef<KeyBorad> key;  ///< saved as "key.txt"
  engine::RecordRef<Bag> bag;
  engine::RecordRef<Information> inf;
  engine::Ref<engine::Object> sound;  ///< this scene's music object (tagged "guangbo"); may be unset
  std::vector<engine::Ref<engine::Object>> gb;  ///< every object tagged "guangbo" at creation
  bool iss = false;                             ///< skip the save and fade-in at the first frame

  static void Describe(engine::Schema<StartButton>& schema);
  void Init() override;
  void Prepare() override;
  void Tick() override;
  void AppQuit() override;

  void Save();
  void Saveset();
  void Readset();
  void Change1();
  void Change2();
  void Change3();
  void Change4(std::string n);
  void Change5(std::string n);
  void Change6(std::string n);
  void Lighta(engine::Ref<engine::Object> t);
  void Quit();
};

}  // namespace game
