// Feeds one configuration body (its first byte the unscrambling offset) to the document reader.
// Whatever it says, a kept package has the right form, a kept network is one of the two, and no
// prompt is forced without a package and a named version above the installed one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "services/config/ConfigDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::vector<std::uint8_t> body(data + 1, data + size);
  ConfigFields f;
  std::string error;
  if (!ReadConfig(Unscramble(body, data[0]), f, error)) return 0;
  if (f.n && !IsPackageName(*f.n)) std::abort();
  if (f.ad && *f.ad != "admob" && *f.ad != "chartboost") std::abort();
  if (f.v && *f.v <= 0) std::abort();
  for (int installed : {0, 1, 1000000}) {
    UpdatePrompt p = PromptFor(f.udtype, f.n.value_or(""), f.v, installed);
    if (p == UpdatePrompt::Forced && (!f.n || !f.v || installed >= *f.v || f.udtype != 3)) std::abort();
  }
  return 0;
}
