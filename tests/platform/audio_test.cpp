#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl_audio.h"

namespace platform {
namespace {

TEST(SdlAudio, WithoutADeviceEveryCallDoesNothingAndTheGamePlaysOn) {
  for (const char* driver : {"dummy", "disk"}) {
    SCOPED_TRACE(driver);
    ::setenv("SDL_AUDIODRIVER", driver, 1);
    ::setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    SdlAudio audio;
    EXPECT_FALSE(audio.available());
    // Clips load as silent stand-ins, even from files that do not exist, so callers need no checks.
    auto sound = audio.LoadSound("/no/such/sound.ogg");
    auto music = audio.LoadMusic("/no/such/music.ogg");
    ASSERT_TRUE(sound);
    ASSERT_TRUE(music);
    EXPECT_EQ(sound->seconds(), 0.0f);
    audio.PlaySound(*sound, 1.0f);
    audio.PlayMusic(*music, 0.5f);
    audio.SetMusicVolume(0.2f);
    audio.StopMusic();
  }
  ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace platform
