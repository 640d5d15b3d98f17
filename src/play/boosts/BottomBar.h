#pragma once
// The game screen's boost bar: shows the level's boost slots (the four basic ones for a level that
// offers fewer than four), locked by level, with the owned counts, and spends or offers a boost when
// a slot is tapped.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "play/boosts/BoostType.h"

namespace engine {
class FieldReader;
class Prefs;
}
class BoostState;

class BottomBar : public engine::Behaviour {
 public:
  static constexpr int kSlots = 6;
  std::vector<engine::GameObject*> slots;   // one slot per boost kind 0..5, in kind order
  engine::GameObject* AddTenBall = nullptr; // the extra-moves button
  // Places of the slots in the slot row's units, left to right: two between the panda and the
  // launcher, four to its right, above the pots and the launcher balls. n shown slots take the last
  // n places, so a bar of four stands right of the launcher.
  std::vector<float> slotX = {-337, -205, 200, 332, 464, 596}, slotY = {367, 367, 367, 367, 367, 367};

  // Reads the slots.
  void readFields(engine::FieldReader& r);
  // Lays the slots out for the level once it is known, and keeps the counts current.
  void update() override;
  // A slot was tapped (argument: the kind's name): while playing, spends one owned boost or,
  // with none owned, opens the boost shop on the kind.
  void Boost(const std::string& kind);

  // True when a finger's tap on the kind's slot lands on another element above it (a dialog, a
  // panel): such a tap spends nothing.
  bool TappedThrough(BoostType type);

  // The kinds shown for the level's slot flags, in kind order: every offered kind, or the four basic
  // ones (aim, switch, colour, bomb) when fewer than four are offered; a featured kind (0..5, -1 for
  // none) is always among them.
  static std::vector<int> ShownSlots(const std::array<bool, 6>& offered, int featured = -1);

  // Gives the kind a slot on the bar for the rest of the level (a tutorial that names it points at it).
  void Feature(BoostType type);
  // The kinds the bar shows now, in showing order.
  const std::vector<int>& Shown() const { return shown_; }

 private:
  void layout();
  // Lifts the row above the launcher's next ball where a tall screen would put it over it.
  void clearLauncherBalls();
  // What the row's lift was worked out for: the screen, the next ball's top limit and the level.
  engine::Vec2 liftScreen_{};
  float liftLimit_ = 0;
  int liftLevel_ = -1;
  float lift_ = 0;  // the row's lift, in its units
  int laidOutLevel_ = -1;
  // The store, its change count and the level the shown counts were read at.
  const engine::Prefs* countsFrom_ = nullptr;
  uint64_t countsAt_ = 0;
  int countsLevel_ = -1;
  int featured_ = -1, featuredLevel_ = -1;
  std::vector<int> shown_;
};
