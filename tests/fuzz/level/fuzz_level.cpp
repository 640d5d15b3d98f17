// Feeds one input to every level reader: the primary text (board builder and summary read), the
// key=value encoding and the XML encoding, each from the same starting model. Checks that a load
// leaves a sound colour set behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "level/BallCreatorLevelReader.h"
#include "level/LevelData.h"

namespace {

// The model is static and outlives each input. Without this reset a result could depend on the
// input or the reader before it, and a failing input would not fail again when run alone.
void ResetModel() {
  LevelData::map.fill(0);
  LevelData::boosts.fill(false);
  LevelData::requestMissions.clear();
  LevelData::mode = ModeGame::Vertical;
  LevelData::limitAmount = 40;
  LevelData::startReadData = false;
  LevelData::colorsDict.clear();
  LevelData::key = 0;
  LevelData::colors = 0;
  LevelData::star1 = LevelData::star2 = LevelData::star3 = 0;
}

// The keys must run 0, 1, 2 without a gap, so 0, 1, 3 aborts at the 3; every colour must be a
// plain one and appear once. A successful load needs at least one colour and a failed one needs a
// message.
void CheckColors(const LevelLoadResult& result) {
  std::set<BallColor> seen;
  int expectedKey = 0;
  for (const auto& [k, v] : LevelData::colorsDict) {
    if (k != expectedKey++) std::abort();
    if (!IsPlainColor(static_cast<int>(v))) std::abort();
    if (!seen.insert(v).second) std::abort();
  }
  if (result.ok && LevelData::colorsDict.empty()) std::abort();
  if (!result.ok && result.error.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::setConsole(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // A fixed seed, made anew for each input, lets the same bytes take the same path every time.
  engine::Random random(42);

  ResetModel();
  BallCreatorLevelReader reader;
  LevelLoadResult primary = reader.ProcessGameDataFromString(text, "fuzz", random);
  CheckColors(primary);
  if (LevelData::LimitAmount() < 0) std::abort();

  ResetModel();
  LevelData::ProcesDataFromString(text, "fuzz");
  // The summary read must leave the colours alone, which are empty after the reset.
  if (!LevelData::colorsDict.empty()) std::abort();

  ResetModel();
  LevelLoadResult kv = LevelData::ProcessGameDataFromString(text, "fuzz");
  if (!kv.ok && kv.error.empty()) std::abort();
  ResetModel();
  // The same text again with the flag already set, to enter the reader in its other starting
  // state. The result is ignored, so only a crash counts.
  LevelData::startReadData = true;
  LevelData::ProcessGameDataFromString(text, "fuzz");

  ResetModel();
  LevelLoadResult xml = LevelData::ProcessGameDataFromXML(text, "fuzz");
  CheckColors(xml);
  return 0;
}
