/*
 * Builds a whole WAV file in memory, header first and then interleaved samples, and puts it on
 * disk in one write. The two public writers check their channels and pass pointers to a shared
 * routine, which relies on those checks.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace synth {

namespace {

// WAV stores numbers low byte first, so shifting by hand gives the same file on any machine.
void putU32(std::vector<char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void putU16(std::vector<char>& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void putSample(std::vector<char>& out, float s) {
  // Clamping comes before scaling because a sample of 1.5 would not fit in 16 bits. Full scale
  // maps to 32767 and -32767.
  double clamped = std::clamp(static_cast<double>(s), -1.0, 1.0);
  auto v = static_cast<std::int16_t>(std::lround(clamped * 32767.0));
  putU16(out, static_cast<std::uint16_t>(v));
}

bool writeInterleaved(const std::string& path, const std::vector<const Samples*>& channels) {
  const std::uint16_t channelCount = static_cast<std::uint16_t>(channels.size());
  const std::size_t frames = channels.front()->size();
  // Two bytes per sample: 100 stereo frames take 400 bytes.
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channelCount * 2);
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes, hence 36 of the 44 header bytes plus the data.
  putU32(out, 36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  putU32(out, 16);
  putU16(out, 1);  // PCM
  putU16(out, channelCount);
  putU32(out, kSampleRate);
  putU32(out, kSampleRate * channelCount * 2);
  putU16(out, static_cast<std::uint16_t>(channelCount * 2));
  putU16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  putU32(out, dataBytes);
  for (std::size_t i = 0; i < frames; ++i)
    for (const Samples* channel : channels) putSample(out, (*channel)[i]);

  // Write beside the target, then rename, so a half-written file never stands in for a sound.
  std::string temp = path + ".part";
  {
    // The inner block closes the stream before the rename below.
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) return false;
  }
  return std::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace

bool writeMonoWav(const std::string& path, const Samples& samples) {
  if (samples.empty()) return false;
  return writeInterleaved(path, {&samples});
}

bool writeStereoWav(const std::string& path, const Stereo& stereo) {
  // Unequal channels are refused because the interleaving loop takes its frame count from the
  // first channel and indexes both with it.
  if (stereo.left.empty() || stereo.left.size() != stereo.right.size()) return false;
  return writeInterleaved(path, {&stereo.left, &stereo.right});
}

}  // namespace synth
