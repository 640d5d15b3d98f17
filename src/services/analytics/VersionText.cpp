/*
 * Splits dotted texts into numbers and compares them from the left, the first difference deciding.
 */
#include "services/analytics/VersionText.h"

#include <charconv>
#include <vector>

namespace {
std::vector<long long> parts(std::string_view s) {
  std::vector<long long> out;
  while (!s.empty()) {
    long long n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // A number too large for long long also ends the text, keeping the parts already read.
    if (ec != std::errc() || n < 0) break;
    out.push_back(n);
    s.remove_prefix(static_cast<size_t>(end - s.data()));
    // "3.1b" yields 3 and 1, then stops.
    if (s.empty() || s.front() != '.') break;
    s.remove_prefix(1);
  }
  return out;
}
}  // namespace

int CompareVersions(std::string_view a, std::string_view b) {
  std::vector<long long> pa = parts(a), pb = parts(b);
  for (size_t i = 0; i < pa.size() || i < pb.size(); ++i) {
    long long x = i < pa.size() ? pa[i] : 0, y = i < pb.size() ? pb[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}
