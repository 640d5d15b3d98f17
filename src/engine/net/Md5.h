#pragma once
// MD5 digests of downloaded and stored files, fed in pieces, by a small implementation of our own
// (engine/web/Md5Portable.cpp) in every build: the desktop loads no OpenSSL for it at start.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Md5 {
 public:
  // A digest over no bytes yet; throws std::runtime_error when no MD5 is available.
  Md5();
  ~Md5();
  Md5(const Md5&) = delete;
  Md5& operator=(const Md5&) = delete;

  // Adds bytes to the digest.
  void update(const void* data, std::size_t size);
  // Adds the string's bytes.
  void update(std::string_view text) { update(text.data(), text.size()); }
  // The digest of everything added, as 32 lowercase hexadecimal characters; ends the digest.
  std::string hex();

  struct State;

 private:
  std::unique_ptr<State> state_;
};

// The 16 digest bytes as 32 lowercase hexadecimal characters.
inline std::string md5Hex(const std::array<std::uint8_t, 16>& digest) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::uint8_t b : digest) {
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 15]);
  }
  return out;
}

}  // namespace engine
