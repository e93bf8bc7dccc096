#pragma once
// Music and sounds: clips named by content, audio sources on objects, one music channel.
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/render.h"
#include "engine/world.h"

namespace engine {

/// A baked sound or music file, opened through the audio device on first use.
class SoundClip {
 public:
  static constexpr const char* kKindName = "sound";
  SoundClip(std::string name, std::string path, bool music)
      : name_(std::move(name)), path_(std::move(path)), music_(music) {}
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  bool music() const { return music_; }
  /// The device's clip; null without a device or when the file cannot be opened.
  const AudioDevice::Clip* Get(AudioDevice* device) const;

 private:
  std::string name_;
  std::string path_;
  bool music_;
  mutable std::unique_ptr<AudioDevice::Clip> clip_;
  mutable bool tried_ = false;
};

/// Plays clips. A source marked as music plays on the one music channel, looping.
class AudioSource : public Component {
 public:
  Asset<SoundClip> clip;
  float volume = 1;
  bool music = false;          ///< plays on the music channel
  bool play_on_start = false;  ///< plays at its first frame

  static void Describe(Schema<AudioSource>& schema);
  void Prepare() override;
  void Teardown() override;
  void Play();
  void PlayOneShot(const SoundClip& clip, float volume_scale = 1);
  void Stop();
  bool playing() const { return playing_; }
  void SetVolume(float new_volume);

 private:
  bool playing_ = false;
};

class AudioSystem : public ComponentListener {
 public:
  explicit AudioSystem(World& world) : world_(world) {}
  void Update() {}
  AudioDevice* device() const { return world_.services().audio; }
  /// Plays a sound by name once (menus, hits); unknown names do nothing.
  void PlaySound(const std::string& name, float volume = 1);
  /// The source that owns the music channel, if any.
  AudioSource* music_owner() const { return music_owner_.TryGet(); }
  void SetMusicOwner(AudioSource* source) { music_owner_ = source; }
  /// Sounds played so far by name, newest last (for scripts and tests).
  const std::vector<std::string>& played() const { return played_; }
  void NotePlayed(const std::string& name);

 private:
  World& world_;
  Ref<AudioSource> music_owner_;
  std::vector<std::string> played_;
};

}  // namespace engine
