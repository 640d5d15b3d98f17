#pragma once
// The strategies plinkora-sim plays with: every bot the game's headless runner takes, first-valid
// (the first angle of the runner's own sweep that lands) included.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bot/Bots.h"

namespace engine {
class HeadlessRunner;
}

// The names the simulator takes, in help order.
const std::vector<std::string>& SimBotNames();
// True for a name of SimBotNames.
bool IsSimBot(std::string_view name);
// The strategy of a name for a run on runner seeded with seed; null for an unknown name.
std::unique_ptr<BotStrategy> MakeSimBot(std::string_view name, uint64_t seed, engine::HeadlessRunner& runner);
