#pragma once
// One level on a game screen without a window, ready for the bot: the engine with the game's scenes
// and behaviours, the level chosen by number or given as text, run until it waits for the first shot.
// The game keeps class-wide state, so a process holds one session at a time.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"

namespace engine {
class DocumentCache;
}

// The level to play: a built-in number, or a level text played as that number.
struct BotLevel {
  int number = 1;
  std::string text;   // empty: the level file of that number
};

class BotSession {
 public:
  // A fresh engine on a phone-sized screen.
  explicit BotSession(engine::Vec2 screen = {1080, 1920});
  // The runner goes first, taking its sound device from the engine; then the engine and its objects.
  ~BotSession();
  // Seeds the game, opens the game screen on the level and runs until the first shot can be fired
  // (or the level has ended); false with the reason when the screen cannot be built.
  // Documents, when given, are the assets' scene and template files already parsed (kept by the caller).
  bool open(const BotLevel& level, uint64_t seed, const std::string& assets, std::string& error,
            const engine::DocumentCache* documents = nullptr);
  // The steps of open(): setSeed() seeds the game, build() makes the game screen on the level without
  // running a frame, begin() runs it until the first shot can be fired. A screen built once can be
  // seeded and begun in each of several forked processes, as long as its build drew no random number
  // (the simulator checks that before it shares one).
  void setSeed(uint64_t seed);
  bool build(const BotLevel& level, const std::string& assets, std::string& error,
             const engine::DocumentCache* documents = nullptr);
  bool begin(std::string& error);

  engine::Engine& engine() { return *engine_; }
  engine::HeadlessRunner& runner() { return *runner_; }
  uint64_t seed() const { return seed_; }
  int level() const { return level_; }

 private:
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::HeadlessRunner> runner_;
  uint64_t seed_ = 1;
  int level_ = 1;
};
