/*
 * Decodes a WAV file read whole into memory: it walks the chunks after the 12-byte RIFF/WAVE
 * header, takes the sample layout from the format chunk and returns at the first data chunk. A
 * format chunk must therefore come before the data. Every failure sets error and returns nullopt.
 */
#include "WavReader.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

std::uint32_t u32(const unsigned char* p) {
  // The top byte is widened first, because shifting 128 or more by 24 would overflow an int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t u16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

std::vector<std::int16_t> WavData::channel(int index) const {
  std::vector<std::int16_t> out;
  out.reserve(frames());
  // Samples are interleaved: in stereo, index 1 takes samples 1, 3, 5 and so on.
  for (std::size_t i = static_cast<std::size_t>(index); i < samples.size(); i += channels) out.push_back(samples[i]);
  return out;
}

std::optional<WavData> readWav(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open " + path;
    return std::nullopt;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  WavData wav;
  bool haveFormat = false;
  std::size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const unsigned char* chunk = bytes.data() + pos;
    std::uint32_t size = u32(chunk + 4);
    // The subtraction cannot wrap, since the loop condition guarantees pos + 8 bytes.
    if (size > bytes.size() - pos - 8) {
      error = "chunk runs past the end of the file";
      return std::nullopt;
    }
    const unsigned char* body = chunk + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      if (u16(body) != 1) {
        error = "not PCM";
        return std::nullopt;
      }
      wav.channels = u16(body + 2);
      wav.sampleRate = static_cast<int>(u32(body + 4));
      wav.bitsPerSample = u16(body + 14);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat || wav.bitsPerSample != 16 || wav.channels < 1) {
        error = "data before a 16-bit PCM format chunk";
        return std::nullopt;
      }
      // A stereo frame is 4 bytes, so 6 bytes of data are refused.
      if (size % (2u * wav.channels) != 0) {
        error = "data is not whole frames";
        return std::nullopt;
      }
      wav.samples.resize(size / 2);
      for (std::size_t i = 0; i < wav.samples.size(); ++i)
        wav.samples[i] = static_cast<std::int16_t>(u16(body + 2 * i));
      return wav;
    }
    // Chunks are padded to an even length: a size of 5 advances 8 + 5 + 1 = 14 bytes.
    pos += 8 + size + (size & 1);
  }
  error = "no data chunk";
  return std::nullopt;
}
