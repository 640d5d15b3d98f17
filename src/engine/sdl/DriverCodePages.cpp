/*
 * Finds file mappings by scanning the process's own memory map and gives their resident pages back
 * to the kernel. The scan gathers one Range at a time from a header line and the counters below
 * it, and ranges are released only after the scan is complete. Systems other than desktop Linux
 * get 0.
 */
#include "engine/sdl/DriverCodePages.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#if defined(__linux__) && !defined(__ANDROID__)
#include <sys/mman.h>
#endif

namespace engine {

size_t DriverCodePages::release() { return releaseClean("/libLLVM"); }

size_t DriverCodePages::releaseClean(std::string_view pathPart) {
#if defined(__linux__) && !defined(__ANDROID__)
  std::FILE* f = std::fopen("/proc/self/smaps", "r");
  if (!f) return 0;
  struct Range {
    unsigned long start = 0, end = 0;
    size_t rss = 0;
    bool wanted = false, clean = true;
  };
  std::vector<Range> ranges;
  Range cur;
  std::string part(pathPart);
  char line[1024];
  while (std::fgets(line, sizeof line, f)) {
    unsigned long a = 0, b = 0;
    char perms[8] = {};
    const char* dash = std::strchr(line, '-');
    const char* space = std::strchr(line, ' ');
    // A header starts like "7f10-7f20 r-xp", with the dash before the first space; counter lines
    // such as "Rss: 8 kB" fail this test.
    if (dash && space && dash < space && std::sscanf(line, "%lx-%lx %7s", &a, &b, perms) == 3) {
      if (cur.wanted && cur.clean && cur.rss > 0) ranges.push_back(cur);
      // Private and never writable: its pages are the file's until one is written, which the
      // counts below would show.
      cur = {a, b, 0, perms[1] == '-' && perms[3] == 'p' && std::strstr(line, part.c_str()) != nullptr, true};
      continue;
    }
    size_t kb = 0;
    if (std::sscanf(line, "Rss: %zu kB", &kb) == 1) cur.rss = kb * 1024;
    else if ((std::sscanf(line, "Anonymous: %zu kB", &kb) == 1 || std::sscanf(line, "Private_Dirty: %zu kB", &kb) == 1 ||
              std::sscanf(line, "Shared_Dirty: %zu kB", &kb) == 1 || std::sscanf(line, "Swap: %zu kB", &kb) == 1) &&
             kb > 0)
      cur.clean = false;
  }
  // A range is stored when the next header arrives, so the last one has to be stored here.
  if (cur.wanted && cur.clean && cur.rss > 0) ranges.push_back(cur);
  std::fclose(f);
  size_t released = 0;
  // The mapping itself stays, and a later access reads the page from the file again. Ranges the
  // kernel refuses are not counted.
  for (const Range& r : ranges)
    if (madvise(reinterpret_cast<void*>(r.start), r.end - r.start, MADV_DONTNEED) == 0) released += r.rss;
  return released;
#else
  (void)pathPart;
  return 0;
#endif
}

}  // namespace engine
