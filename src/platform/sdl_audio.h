#pragma once
// Sounds and music through SDL_mixer. Without a sound device the game plays on silently.
#include <memory>
#include <string>

#include "engine/render.h"

namespace platform {

class SdlAudio : public engine::AudioDevice {
 public:
  /// Opens the sound device. When there is none (or SDL's dummy or disk driver is chosen) the device
  /// is unavailable: clips load as silent stand-ins and every call does nothing.
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  /// A sound (Ogg or WAV), decoded at once. Null (and a log line) when the file cannot be read.
  std::unique_ptr<Clip> LoadSound(const std::string& path) override;
  /// Music (Ogg), streamed while it plays. Null (and a log line) when the file cannot be read.
  std::unique_ptr<Clip> LoadMusic(const std::string& path) override;
  void PlaySound(const Clip& clip, float volume) override;
  void PlayMusic(const Clip& clip, float volume) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  bool available() const override { return device_ != nullptr; }

  /// The open device, shared with the clips so that it closes only after the last of them is freed.
  class Device;

 private:
  std::shared_ptr<Device> device_;
};

}  // namespace platform
