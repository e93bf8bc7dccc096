/*
 * Plays sounds and music through SDL_mixer, or stays silent when no usable device opens. The
 * constructor settles which: if it leaves device_ null, loading returns a silent clip and the
 * playback calls return early. Otherwise each clip wraps an SDL_mixer object and shares ownership
 * of the Device, whose destructor shuts the mixer down once the last holder lets go. Playback gets
 * back to the wrapped object by dynamic_cast, so a clip of the wrong kind is ignored.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log.h"

namespace platform {

class SdlAudio::Device {
 public:
  Device() = default;
  // Undoes the opening steps in reverse. A Device is created only after the mixer has opened, so
  // no step needs a check.
  ~Device() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  int frequency = 0;
  int channels = 0;
  int bytes_per_sample = 2;
};

namespace {

constexpr int kChannels = 32;  ///< sounds that can play at once; a sound beyond them is dropped

int MixVolume(float volume) {
  // Written as a negation so that NaN gives 0 too, as zero and negative volumes do.
  if (!(volume > 0)) return 0;
  // 0.5 becomes 64 on SDL_mixer's scale of 128, and anything above 1 becomes 128.
  return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

/// What is loaded while there is no device: it lasts no time and plays nothing.
class SilentClip : public engine::AudioDevice::Clip {
 public:
  float seconds() const override { return 0; }
};

class SoundClip : public engine::AudioDevice::Clip {
 public:
  SoundClip(Mix_Chunk* chunk, std::shared_ptr<SdlAudio::Device> device, float seconds)
      : chunk(chunk), device_(std::move(device)), seconds_(seconds) {}
  ~SoundClip() override { Mix_FreeChunk(chunk); }  // stops the channels that play it
  float seconds() const override { return seconds_; }
  Mix_Chunk* chunk;

 private:
  // Keeps the mixer open until the chunk is freed: the destructor's body runs before the members
  // are released.
  std::shared_ptr<SdlAudio::Device> device_;
  float seconds_;
};

class MusicClip : public engine::AudioDevice::Clip {
 public:
  MusicClip(Mix_Music* music, std::shared_ptr<SdlAudio::Device> device)
      : music(music), device_(std::move(device)) {}
  ~MusicClip() override { Mix_FreeMusic(music); }  // stops it if it plays
  float seconds() const override {
    // SDL_mixer reports an unknown length as a negative number, which becomes 0 here.
    const double length = Mix_MusicDuration(music);
    return length > 0 ? static_cast<float>(length) : 0.0f;
  }
  Mix_Music* music;

 private:
  std::shared_ptr<SdlAudio::Device> device_;
};

}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log::Warning("no sound device ({}); playing without sound", SDL_GetError());
    return;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0) {
    engine::Log::Info("sound driver \"{}\" has no device; playing without sound", driver ? driver : "");
    // No Device exists yet to clean up, so each early return must itself undo what has been
    // started.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // Only a warning, since WAV sounds can still play without Ogg support.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    engine::Log::Warning("Ogg sound is not supported: {}", Mix_GetError());
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    engine::Log::Warning("no sound device ({}); playing without sound", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  auto device = std::make_shared<Device>();
  Uint16 format = 0;
  // The device may run with other settings than those requested, and LoadSound needs the real ones
  // to work out durations.
  Mix_QuerySpec(&device->frequency, &format, &device->channels);
  device->bytes_per_sample = SDL_AUDIO_BITSIZE(format) / 8;
  Mix_AllocateChannels(kChannels);
  device_ = std::move(device);
}

// Clips may still hold the Device after this object is gone, so playback is stopped here rather
// than left to the Device's destructor.
SdlAudio::~SdlAudio() {
  if (device_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
}

std::unique_ptr<engine::AudioDevice::Clip> SdlAudio::LoadSound(const std::string& path) {
  if (!device_) return std::make_unique<SilentClip>();
  // Through a stream, so that on a phone the path can name a file inside the app's package.
  SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
  // The argument 1 hands the stream over to SDL_mixer, which closes it whether or not loading
  // succeeds.
  Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
  if (!chunk) {
    engine::Log::Error("cannot read sound {}: {}", path, Mix_GetError());
    return nullptr;
  }
  // The chunk has been converted to the device's format, so its length is divided by that format's
  // rate: at 44100 Hz, 2 channels and 2 bytes a sample, 88200 bytes last 0.5 s.
  const double bytes_per_second =
      static_cast<double>(device_->frequency) * device_->channels * std::max(1, device_->bytes_per_sample);
  const float seconds = bytes_per_second > 0 ? static_cast<float>(chunk->alen / bytes_per_second) : 0.0f;
  return std::make_unique<SoundClip>(chunk, device_, seconds);
}

std::unique_ptr<engine::AudioDevice::Clip> SdlAudio::LoadMusic(const std::string& path) {
  if (!device_) return std::make_unique<SilentClip>();
  SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
  Mix_Music* music = stream ? Mix_LoadMUS_RW(stream, 1) : nullptr;
  if (!music) {
    engine::Log::Error("cannot read music {}: {}", path, Mix_GetError());
    return nullptr;
  }
  return std::make_unique<MusicClip>(music, device_);
}

void SdlAudio::PlaySound(const Clip& clip, float volume) {
  if (!device_) return;
  const auto* sound = dynamic_cast<const SoundClip*>(&clip);
  if (!sound) return;
  // A free channel gets the volume before the sound starts on it.
  const int channel = Mix_GroupAvailable(-1);
  // With every channel busy the new sound is dropped instead of cutting off one that plays.
  if (channel < 0) return;
  Mix_Volume(channel, MixVolume(volume));
  Mix_PlayChannel(channel, sound->chunk, 0);
}

void SdlAudio::PlayMusic(const Clip& clip, float volume) {
  if (!device_) return;
  const auto* music = dynamic_cast<const MusicClip*>(&clip);
  if (!music) return;
  Mix_VolumeMusic(MixVolume(volume));
  // The -1 repeats the music until it is stopped or replaced.
  if (Mix_PlayMusic(music->music, -1) != 0) engine::Log::Error("cannot play music: {}", Mix_GetError());
}

void SdlAudio::StopMusic() {
  if (device_) Mix_HaltMusic();
}

void SdlAudio::SetMusicVolume(float volume) {
  if (device_) Mix_VolumeMusic(MixVolume(volume));
}

}  // namespace platform
