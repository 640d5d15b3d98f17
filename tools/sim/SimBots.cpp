/*
 * Puts one more bot, "first-valid", beside those of BotNames() and offers them all through one
 * name list and one factory. MakeSimBot ties that bot to the runner and passes other names on to
 * MakeBot with the seed.
 */
#include "SimBots.h"

#include <algorithm>

#include "app/HeadlessShots.h"
#include "bot/AimOptions.h"

namespace {
constexpr std::string_view kFirstValid = "first-valid";

// The headless runner's first-valid choice, with the cell the aim lands in as the expected rest.
class FirstValidBot : public BotStrategy {
 public:
  explicit FirstValidBot(engine::HeadlessRunner& runner) : runner_(runner) {}
  BotMove choose(engine::Engine& e) override {
    BotMove m;
    m.angle = FirstValidAngle(runner_);
    AimOption aim;
    // Without a valid angle or a landing cell, row and col keep the defaults of BotMove.
    if (m.any() && AimAt(e, m.angle, aim)) {
      m.row = aim.row;
      m.col = aim.col;
    }
    return m;
  }

 private:
  // Held by reference, so the runner must outlive the bot.
  engine::HeadlessRunner& runner_;
};
}  // namespace

const std::vector<std::string>& SimBotNames() {
  // Built once, on the first call; being static, it keeps the returned reference valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n{std::string(kFirstValid)};
    n.insert(n.end(), BotNames().begin(), BotNames().end());
    return n;
  }();
  return names;
}

bool IsSimBot(std::string_view name) {
  const auto& n = SimBotNames();
  return std::find(n.begin(), n.end(), name) != n.end();
}

std::unique_ptr<BotStrategy> MakeSimBot(std::string_view name, uint64_t seed, engine::HeadlessRunner& runner) {
  if (name == kFirstValid) return std::make_unique<FirstValidBot>(runner);
  return MakeBot(name, seed);
}
