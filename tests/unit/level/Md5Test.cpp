/*
 * Checks Util::md5 and Util::md5file against known digests and against each other. Each table
 * input is digested once from memory and once from a file with the same bytes, including an
 * embedded zero byte and non-ASCII text. A larger file and two unreadable paths cover reading to
 * the end and failure.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "level/Util.h"

namespace {

struct Digest {
  std::string input;
  const char* md5;
};

// Known digests; "" starts with d4 1d ... and holds the bytes 00 and 04, "a" holds 0c and 05.
const Digest kDigests[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    {"\xe5\x8a\xa0\xe8\xbd\xbd", "4793ea431592921524fc31117e9a662e"},
    {std::string("level\0file", 10), "1ad4c801dd41b25368caa1a99f0e517a"},
};

TEST(Md5, StringsAndFilesMatchKnownDigests) {
  auto dir = std::filesystem::temp_directory_path() / ("plinkora-md5-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (const auto& d : kDigests) {
    SCOPED_TRACE(d.md5);
    EXPECT_EQ(Util::md5(d.input), d.md5);
    auto file = dir / "f.txt";
    // The same name serves each row, so truncation keeps bytes of a longer earlier input out of
    // the digest.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << d.input;
    EXPECT_EQ(Util::md5file(file.string()), d.md5);
  }
  std::filesystem::remove_all(dir);
}

TEST(Md5, LargeFileIsDigestedWhole) {
  auto file = std::filesystem::temp_directory_path() / ("plinkora-md5-big-" + std::to_string(::getpid()));
  std::string big(200000, 'x');
  std::ofstream(file, std::ios::binary) << big;
  // A file reader that stopped after its first block would differ from the digest of all 200000
  // bytes.
  EXPECT_EQ(Util::md5file(file.string()), Util::md5(big));
  std::filesystem::remove(file);
}

TEST(Md5, UnreadableFileRaisesWithTheGameMessage) {
  // A missing file cannot be opened, while a directory exists but cannot be read as a file; both
  // must throw.
  for (const std::string& path : {std::string("/nonexistent/plinkora/files.txt"), std::filesystem::temp_directory_path().string()}) {
    try {
      Util::md5file(path);
      ADD_FAILURE() << "no error for " << path;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()).rfind("md5file() fail, error:", 0), 0u) << e.what();
    }
  }
}

}  // namespace
