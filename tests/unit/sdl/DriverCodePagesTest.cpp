// Letting go of a library's idle code: only the pages that are the file's own are unmapped, and
// they read back the same; a mapping the process wrote into (as the loader writes relocated
// tables before making them read-only) keeps its bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdl/DriverCodePages.h"

#if defined(__linux__)
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

using namespace engine;
namespace fs = std::filesystem;

namespace {

#if defined(__linux__)
// Resident bytes of the mapping that starts at `at`, from the kernel's own account.
size_t residentAt(const void* at) {
  std::ifstream in("/proc/self/smaps");
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    unsigned long a = 0, b = 0;
    if (std::sscanf(line.c_str(), "%lx-%lx ", &a, &b) == 2 && line.find('-') < line.find(' ')) {
      inside = a == reinterpret_cast<unsigned long>(at);
      continue;
    }
    size_t kb = 0;
    if (inside && std::sscanf(line.c_str(), "Rss: %zu kB", &kb) == 1) return kb * 1024;
  }
  return 0;
}
#endif

TEST(DriverCodePagesTest, UnmapsOnlyTheFilesOwnPages) {
#if !defined(__linux__)
  GTEST_SKIP() << "only Linux maps libraries this way";
#else
  const size_t page = size_t(sysconf(_SC_PAGESIZE)), size = 64 * page;
  fs::path file = fs::temp_directory_path() / ("plinkora-idle-code-" + std::to_string(getpid()) + ".so");
  {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t(i * 7 + 3);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(size));
  }
  int fd = ::open(file.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  // Written out, as an installed library is: the pages are clean.
  ASSERT_EQ(fsync(fd), 0);
  auto* code = static_cast<uint8_t*>(mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0));
  auto* tables = static_cast<uint8_t*>(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0));
  ::close(fd);
  ASSERT_NE(code, MAP_FAILED);
  ASSERT_NE(tables, MAP_FAILED);
  unsigned sum = 0;
  for (size_t i = 0; i < size; i += page) sum += code[i];
  for (size_t i = 0; i < size; ++i) tables[i] = uint8_t(i + 1);
  ASSERT_EQ(mprotect(tables, size, PROT_READ), 0);
  ASSERT_EQ(residentAt(code), size) << sum;

  EXPECT_EQ(DriverCodePages::releaseClean(file.filename().string()), size);
  EXPECT_EQ(residentAt(code), 0u);
  EXPECT_EQ(residentAt(tables), size);
  bool same = true;
  for (size_t i = 0; i < size; ++i) same = same && code[i] == uint8_t(i * 7 + 3) && tables[i] == uint8_t(i + 1);
  EXPECT_TRUE(same) << "a page read back other bytes";
  EXPECT_EQ(DriverCodePages::releaseClean("no-such-library-here"), 0u);

  munmap(code, size);
  munmap(tables, size);
  fs::remove(file);
#endif
}

}  // namespace
