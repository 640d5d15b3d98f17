#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/sdl/SdlAudioDevice.h"

using namespace engine;
namespace fs = std::filesystem;

// The mixer is loaded when the device opens (SDL's dummy driver here): a clip and the music play,
// stop and change volume through it, and a clip without a file plays nothing.
TEST(SdlAudioDevice, OpensAndPlaysThroughTheMixerItLoadsOnDemand) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // never the machine's sound card
  ASSERT_EQ(SDL_Init(0), 0);
  const char* env = std::getenv("PLINKORA_ASSETS");
  fs::path sounds = (env && *env ? fs::path(env) : fs::path(PLINKORA_BINARY_DIR) / "assets") / "sound";
  ASSERT_TRUE(fs::exists(sounds / "newadd.wav"));
  {
    SdlAudioDevice device(sounds);
    std::string error;
    ASSERT_TRUE(device.open(error)) << error;
    VoiceId clip = device.play({"newadd", 1.0f, true, false, 0});
    ASSERT_NE(clip, 0u);
    EXPECT_TRUE(device.isPlaying(clip));
    device.setVolume(clip, 0.25f);
    VoiceId music = device.play({"bgm_menu", 0.5f, true, true, 0});
    ASSERT_NE(music, 0u);
    EXPECT_TRUE(device.isPlaying(music));
    device.stop(clip);
    device.stop(music);
    EXPECT_FALSE(device.isPlaying(clip));
    EXPECT_FALSE(device.isPlaying(music));
    EXPECT_EQ(device.play({"no_such_clip", 1.0f, false, false, 0}), 0u);
  }
  SDL_Quit();
}
