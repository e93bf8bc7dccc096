/*
 * Sends clips to the audio device and logs their names, so the log fills even when no device can
 * play them. Device clips are opened lazily through SoundClip::Get. Sources marked as music share
 * one channel through the owner kept in AudioSystem, and only that owner may stop it or change its
 * volume.
 */
#include "engine/audio.h"

#include <algorithm>

#include "engine/content.h"

namespace engine {

const AudioDevice::Clip* SoundClip::Get(AudioDevice* device) const {
  if (!device || !device->available()) return nullptr;
  // Set before loading, so a file that fails is not retried on each play; a call without an
  // available device returns earlier and leaves the load for later.
  if (!tried_) {
    tried_ = true;
    clip_ = music_ ? device->LoadMusic(path_) : device->LoadSound(path_);
  }
  return clip_.get();
}

void AudioSource::Describe(Schema<AudioSource>& schema) {
  schema.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("music", &AudioSource::music)
      .Field("play_on_start", &AudioSource::play_on_start);
}

void AudioSource::Prepare() {
  if (play_on_start) Play();
}

void AudioSource::Teardown() {
  auto& audio = world().audio();
  // A source that lost the channel to another must not silence its successor.
  if (audio.music_owner() == this) {
    if (audio.device()) audio.device()->StopMusic();
    audio.SetMusicOwner(nullptr);
  }
}

void AudioSource::Play() {
  if (!clip) return;
  auto& audio = world().audio();
  playing_ = true;
  audio.NotePlayed(clip.name());
  const AudioDevice::Clip* device_clip = clip->Get(audio.device());
  if (music) {
    audio.SetMusicOwner(this);
    if (device_clip) audio.device()->PlayMusic(*device_clip, volume);
  } else if (device_clip) {
    audio.device()->PlaySound(*device_clip, volume);
  }
}

// Leaves the playing flag and music channel alone; volume 0.5 with scale 3 gives 1.5, clamped to
// 1.
void AudioSource::PlayOneShot(const SoundClip& one_shot, float volume_scale) {
  auto& audio = world().audio();
  audio.NotePlayed(one_shot.name());
  if (const AudioDevice::Clip* device_clip = one_shot.Get(audio.device()))
    audio.device()->PlaySound(*device_clip, std::clamp(volume * volume_scale, 0.0f, 1.0f));
}

void AudioSource::Stop() {
  playing_ = false;
  auto& audio = world().audio();
  if (music && audio.music_owner() == this) {
    if (audio.device()) audio.device()->StopMusic();
    audio.SetMusicOwner(nullptr);
  }
}

void AudioSource::SetVolume(float new_volume) {
  volume = std::clamp(new_volume, 0.0f, 1.0f);
  auto& audio = world().audio();
  if (music && audio.music_owner() == this && audio.device()) audio.device()->SetMusicVolume(volume);
}

void AudioSystem::PlaySound(const std::string& name, float volume) {
  const auto* clip = world_.content().Find<SoundClip>(name);
  if (!clip) return;
  NotePlayed(name);
  if (const AudioDevice::Clip* device_clip = clip->Get(device()))
    device()->PlaySound(*device_clip, std::clamp(volume, 0.0f, 1.0f));
}

void AudioSystem::NotePlayed(const std::string& name) {
  played_.push_back(name);
  // Keeps the newest 64 names: the 65th drops the oldest.
  if (played_.size() > 64) played_.erase(played_.begin());
}

}  // namespace engine
