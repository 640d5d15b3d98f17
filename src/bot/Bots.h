#pragma once
// The bot's strategies, chosen by name:
//   random  - a uniformly random angle that fires and lands;
//   greedy  - every angle of a fine sweep, judged by what the shot would free, pop and drop;
//   swap    - greedy that also judges the next ball and swaps it in with the swap tap when it is better.
// Each one is deterministic for its seed; none of them changes the game's own random numbers.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class HeadlessRunner;
}

// The next move: swap the launcher balls first (when asked), then fire at the angle.
struct BotMove {
  float angle = std::numeric_limits<float>::quiet_NaN();   // NaN: nothing can be fired
  bool swap = false;
  int row = -1, col = -1;                                  // where the bot expects the shot to rest
  // True when there is a shot to fire.
  bool any() const { return angle == angle; }
};

class BotStrategy {
 public:
  virtual ~BotStrategy() = default;
  // The move for the board as it waits now; runs no frames and leaves the board as it is.
  virtual BotMove choose(engine::Engine& e) = 0;
};

// The names MakeBot knows, in help order.
const std::vector<std::string>& BotNames();
// The strategy of a name seeded with seed, or null for an unknown name.
std::unique_ptr<BotStrategy> MakeBot(std::string_view name, uint64_t seed);
// Taps the swap target beside the launcher and runs frames until the balls have moved; false when
// the level did not swap.
bool TapSwap(engine::HeadlessRunner& runner);
