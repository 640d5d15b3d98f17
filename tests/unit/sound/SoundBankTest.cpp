// Checks the synthesised sound bank and music loops the build writes to build/assets/sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "WavReader.h"

namespace {

// Every clip the game's sound bank plays.
const std::vector<std::string> kClips = {
    "newadd",     "newanimal",   "newbomb",    "newboostdown", "newboostup", "newboostreward", "newboss",
    "newclear",   "newcoin",     "newcolor",   "newcount",     "newfail",    "newfall",        "newfood",
    "newice",     "newline",     "newpopupin", "newpopupout",  "newreadygo", "newrecord",      "newshoot",
    "newstar1",   "newstar2",    "newstar3",   "newswitch",    "newtap",     "newtenleft",     "newunlocklevel",
    "newwin",     "newup",       "newhit",     "newground"};

// Music loops: one per kind of level (numbered as the game picks them) and the menus.
const std::vector<std::string> kMusic = {"bgm_0", "bgm_1", "bgm_2", "bgm_menu"};

constexpr double kFullScale = 32768.0;

std::filesystem::path soundDir() {
  const char* assets = std::getenv("PLINKORA_ASSETS");
  std::filesystem::path root = assets && *assets ? assets : PLINKORA_BINARY_DIR "/assets";
  return root / "sound";
}

WavData load(const std::string& name) {
  std::string error;
  auto wav = readWav((soundDir() / (name + ".wav")).string(), error);
  if (!wav) ADD_FAILURE() << name << ".wav: " << error;
  return wav.value_or(WavData{});
}

double rmsDb(const std::vector<std::int16_t>& s) {
  double sum = 0.0;
  for (std::int16_t v : s) sum += static_cast<double>(v) * v;
  double rms = s.empty() ? 0.0 : std::sqrt(sum / s.size()) / kFullScale;
  return rms > 0.0 ? 20.0 * std::log10(rms) : -200.0;
}

int peakOf(const std::vector<std::int16_t>& s) {
  int peak = 0;
  for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

double medianStep(const std::vector<std::int16_t>& s) {
  std::vector<int> steps;
  for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  if (steps.empty()) return 0.0;
  std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
  return steps[steps.size() / 2];
}

// The checks every file passes, mono effect or stereo loop.
void expectAudible(const std::string& name, const WavData& wav, int channels) {
  EXPECT_EQ(wav.sampleRate, 44100) << name;
  EXPECT_EQ(wav.bitsPerSample, 16) << name;
  EXPECT_EQ(wav.channels, channels) << name;
  for (int c = 0; c < wav.channels; ++c) {
    auto s = wav.channel(c);
    EXPECT_GT(rmsDb(s), -40.0) << name << " channel " << c << " is (nearly) silent";
    // Below full scale: nothing was clipped on the way to 16 bits.
    EXPECT_LT(peakOf(s), 32000) << name << " channel " << c << " reaches full scale";
  }
}

class SoundClip : public ::testing::TestWithParam<std::string> {};

TEST_P(SoundClip, IsShortAudibleUnclippedAndStartsAndEndsQuietly) {
  const std::string& name = GetParam();
  WavData wav = load(name);
  ASSERT_GT(wav.frames(), 0u);
  expectAudible(name, wav, 1);
  EXPECT_GE(wav.seconds(), 0.05) << name;
  EXPECT_LE(wav.seconds(), 1.2) << name;
  // Faded edges: no click when the clip starts or stops.
  const double edge = 0.01 * kFullScale;
  EXPECT_LT(std::abs(wav.samples.front()), edge) << name;
  EXPECT_LT(std::abs(wav.samples.back()), edge) << name;
}

INSTANTIATE_TEST_SUITE_P(SoundBank, SoundClip, ::testing::ValuesIn(kClips),
                         [](const auto& info) { return info.param; });

class MusicLoop : public ::testing::TestWithParam<std::string> {};

TEST_P(MusicLoop, IsAudibleUnclippedAndLoopsWithoutAClick) {
  const std::string& name = GetParam();
  WavData wav = load(name);
  ASSERT_GT(wav.frames(), 0u);
  expectAudible(name, wav, 2);
  EXPECT_GE(wav.seconds(), 16.0) << name;
  EXPECT_LE(wav.seconds(), 30.0) << name;
  for (int c = 0; c < 2; ++c) {
    auto s = wav.channel(c);
    // Going from the last sample back to the first must be no bigger a step than the music
    // itself makes from one sample to the next.
    double jump = std::abs(static_cast<double>(s.back()) - s.front());
    double allowed = std::max(0.02 * kFullScale, 4.0 * medianStep(s));
    EXPECT_LE(jump, allowed) << name << " channel " << c << " clicks at the loop point";
  }
}

INSTANTIATE_TEST_SUITE_P(Music, MusicLoop, ::testing::ValuesIn(kMusic), [](const auto& info) { return info.param; });

TEST(SoundBank, EveryClipSoundsDifferent) {
  std::map<std::vector<std::int16_t>, std::string> seen;
  for (const std::string& name : kClips) {
    WavData wav = load(name);
    auto [it, fresh] = seen.emplace(wav.samples, name);
    EXPECT_TRUE(fresh) << name << " is identical to " << it->second;
  }
}

TEST(WavReader, RejectsMissingAndMalformedFiles) {
  std::string error;
  EXPECT_FALSE(readWav((soundDir() / "no-such-clip.wav").string(), error));
  EXPECT_FALSE(error.empty());

  const std::filesystem::path bad = std::filesystem::temp_directory_path() / "plinkora_sound_bad.wav";
  {
    std::FILE* f = std::fopen(bad.string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // A header whose data chunk claims far more bytes than the file holds.
    const unsigned char bytes[] = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                                   1, 0, 1, 0, 0x44, 0xAC, 0, 0, 0x88, 0x58, 1, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a',
                                   0xFF, 0xFF, 0, 0, 1, 2};
    std::fwrite(bytes, 1, sizeof bytes, f);
    std::fclose(f);
  }
  error.clear();
  EXPECT_FALSE(readWav(bad.string(), error));
  EXPECT_NE(error.find("past the end"), std::string::npos) << error;
  std::filesystem::remove(bad);
}

}  // namespace
