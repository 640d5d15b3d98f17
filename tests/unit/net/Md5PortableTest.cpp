// The browser build's own MD5 against OpenSSL's (the desktop build's) over the lengths where the
// padding changes (around one 64-byte block), fed whole and in uneven pieces.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>
#include <string>

#include "engine/net/Md5.h"

namespace {

// The digest is turned into text by the engine's own md5Hex, so the comparison below is about the
// hash bytes; the text format itself is held by the literals in KnownDigests.
std::string opensslMd5(const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(data.data(), data.size(), digest, &size, EVP_md5(), nullptr);
  std::array<std::uint8_t, 16> out{};
  for (unsigned int i = 0; i < 16 && i < size; ++i) out[i] = digest[i];
  return engine::md5Hex(out);
}

}  // namespace

TEST(Md5Portable, KnownDigests) {
  const std::pair<std::string, const char*> known[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
  };
  for (const auto& [text, hex] : known) {
    engine::Md5 md5;
    md5.update(text);
    EXPECT_EQ(md5.hex(), hex) << text;
  }
}

TEST(Md5Portable, MatchesOpenSslAcrossBlockEdgesAndPieces) {
  // A fixed seed gives the same data and the same cuts in each run, so a failing length can be
  // repeated.
  std::mt19937 random(7);
  // 55 bytes is the longest message whose padding, one marker byte and an 8-byte length, still
  // fits in a 64-byte block; 56 needs a second block. 119 and 120 are the same edge one block
  // later.
  for (std::size_t length : {1u, 55u, 56u, 57u, 63u, 64u, 65u, 119u, 120u, 128u, 1000u, 70000u}) {
    std::string data(length, '\0');
    for (char& c : data) c = static_cast<char>(random());
    engine::Md5 whole, pieces;
    whole.update(data);
    for (std::size_t at = 0; at < length;) {
      // Pieces are 1 to 97 bytes long, so some stay within a block and others cross its end; the
      // minimum trims the last one to what is left.
      std::size_t n = std::min<std::size_t>(length - at, 1 + random() % 97);
      pieces.update(data.data() + at, n);
      at += n;
    }
    std::string expected = opensslMd5(data);
    EXPECT_EQ(whole.hex(), expected) << length;
    EXPECT_EQ(pieces.hex(), expected) << length;
  }
}
