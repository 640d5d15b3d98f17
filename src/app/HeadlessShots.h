#pragma once
// Shots without a window: each aim angle is fired by pressing and releasing the pointer at a point
// along that angle from the launcher, once the board is idle again; the bot keeps firing until the
// level ends: first-valid fires the first angle of a fixed sweep whose aim lands on the board, the
// other bots are the autoplay strategies (random, greedy, swap).
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class HeadlessRunner;
}

struct ShotPlan {
  std::vector<float> angles;   // degrees from straight up, positive to the right
  bool bot = false;            // then let the bot fire until the level ends
  std::string botName = "first-valid";  // first-valid or a strategy MakeBot knows
  uint64_t botSeed = 1;        // the strategy's seed (the run's --seed)
  // True when there is anything to fire.
  bool any() const { return bot || !angles.empty(); }
};

// What one shot did.
struct ShotOutcome {
  int level = 0;               // the level it was fired in
  float angle = 0;
  std::string ball;            // kind of the launcher ball
  bool refused = false;        // the rules did not fire it (nothing spent)
  int row = -1, col = -1;      // landing cell
  int aimRow = -1, aimCol = -1;  // the cell the aim line showed while the finger was down
  int rebounds = 0;
  int popped = 0;
  int dropped = 0;
  int score = 0;
  int movesLeft = 0;
  std::string state;
};

// Reads "--shots LIST" or "--bot NAME" (first-valid, random, greedy, swap) at args[i] (advancing i
// past its value); false when args[i] is neither. A bot takes its seed from "--seed S" in args.
// A bad value sets error.
bool TakeShotOption(const std::vector<std::string>& args, size_t& i, ShotPlan& plan, std::string& error);
// The board is at rest: nothing examined or moving, no ball in flight, the launcher ball ready.
bool BoardSettled();
// The board waits for the player's shot: settled, state Playing.
bool BoardIdle();
// The level has ended (Win or GameOver) and nothing is being examined.
bool LevelOver();
// Runs frames until the board is idle or the level is over; false when neither came.
bool WaitForBoard(engine::HeadlessRunner& runner);
// Fires one shot at the angle through the pointer and waits until the board settles.
ShotOutcome FireShot(engine::HeadlessRunner& runner, float angle);
// The bot's choice: the first angle of the sweep whose aim lands, or none (NaN) when none does.
float FirstValidAngle(engine::HeadlessRunner& runner);
// Fires the listed angles, then (with the bot) keeps firing until the level ends; lets the win or
// lose sequence finish before returning.
std::vector<ShotOutcome> RunShotPlan(engine::HeadlessRunner& runner, const ShotPlan& plan);
// The shots as the report lists them.
nlohmann::ordered_json ShotsJson(const std::vector<ShotOutcome>& shots);
