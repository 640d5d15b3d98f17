#include "SoundBank.h"

#include <algorithm>
#include <cmath>

namespace synth {

std::vector<Clip> soundBank() {
  std::vector<Clip> clips;
  addBoardClips(clips);
  addInterfaceClips(clips);
  return clips;
}

Samples finishEffect(Samples raw) {
  // Drop a tail that has died away to nothing, keeping a few milliseconds for the fade.
  const double floor = 0.0005 * peakOf(raw);
  std::size_t end = raw.size();
  while (end > 1 && std::abs(raw[end - 1]) < floor) --end;
  raw.resize(std::min(raw.size(), end + static_cast<std::size_t>(toSamples(0.01))));
  removeDc(raw);
  fadeEdges(raw, 0.002, 0.012);
  normalise(raw, -1.0);
  return raw;
}

}  // namespace synth
