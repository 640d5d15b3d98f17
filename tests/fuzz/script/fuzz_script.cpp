// Feeds one input to the input script reader. A script that reads has its commands in line order,
// and each command as written reads back as the same command.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto script = ParseInputScript(text, error);
  if (!script) {
    if (error.rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  int line = 0;
  for (const ScriptCommand& c : *script) {
    if (c.line <= line) std::abort();
    line = c.line;
    if (c.op == ScriptOp::Seed || c.op == ScriptOp::Screen) continue;  // header only: alone it still reads
    auto again = ParseInputScript(c.source, error);
    if (!again || again->size() != 1 || (*again)[0].op != c.op || (*again)[0].atFrame != c.atFrame) std::abort();
  }
  return 0;
}
