#pragma once
// Reads 16-bit PCM WAV files for the sound checks.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A decoded 16-bit PCM WAV: interleaved samples.
struct WavData {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<std::int16_t> samples;

  // Frames (samples per channel).
  std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  // Length in seconds.
  double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
  // One channel's samples.
  std::vector<std::int16_t> channel(int index) const;
};

// Parses a RIFF/WAVE PCM file; nullopt with a reason in error if it is missing or malformed.
std::optional<WavData> readWav(const std::string& path, std::string& error);
