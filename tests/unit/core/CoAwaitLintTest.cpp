// g++ 12 destroys a lambda temporary that stands inside a co_await operand twice (a captured
// shared_ptr then loses a reference and is freed early). The game's sources must name such a
// lambda first; this test keeps them that way.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

TEST(CoAwaitLint, NoLambdaInsideACoAwaitOperand) {
  const std::regex lambdaInAwait(R"(co_await[^;]*\[[^\]]*\]\s*(\(|\{|mutable))");
  std::ostringstream offenders;
  for (const char* dir : {"src", "tools", "tests"}) {
    fs::path root = fs::path(PLINKORA_SOURCE_DIR) / dir;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // Statements may span lines: match on the text with line breaks folded.
      std::string folded = text;
      for (char& c : folded)
        if (c == '\n') c = ' ';
      std::smatch m;
      std::string::const_iterator from = folded.cbegin();
      while (std::regex_search(from, folded.cend(), m, lambdaInAwait)) {
        auto at = static_cast<size_t>(m[0].first - folded.cbegin());
        if (folded.compare(at >= 3 ? at - 3 : at, 3, "// ") != 0)
          offenders << entry.path().string() << " line " << 1 + std::count(text.begin(), text.begin() + at, '\n')
                    << "\n";
        from = m[0].second;
      }
    }
  }
  EXPECT_EQ(offenders.str(), "") << "name the lambda before co_await (see engine/core/Routine.h)";
}
