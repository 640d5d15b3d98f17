#pragma once
// The game screen's boost bar: shows up to four of the level's boost slots, locked by level, with
// the owned counts, and spends or offers a boost when a slot is tapped.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "play/boosts/BoostType.h"

namespace engine {
class FieldReader;
}
class BoostState;

class BottomBar : public engine::Behaviour {
 public:
  static constexpr int kMaxSlots = 4;
  std::vector<engine::GameObject*> slots;   // one slot per boost kind 0..5, in kind order
  engine::GameObject* AddTenBall = nullptr; // the extra-moves button
  // Places of the shown slots in the slot row's units, in showing order: one between the panda and
  // the launcher, three to its right, above the pots and the launcher balls.
  std::vector<float> slotX = {-261, 228, 372, 517}, slotY = {306, 306, 306, 306};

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

  // The kinds shown for the level's slot flags: the first four offered, in kind order; a featured
  // kind (0..5, -1 for none) always has a place, the last one when the first four leave it out.
  static std::vector<int> ShownSlots(const std::array<bool, 6>& offered, int featured = -1);

  // Gives the kind a slot on the bar for the rest of the level (a tutorial that names it points at it).
  void Feature(BoostType type);
  // The kinds the bar shows now, in showing order.
  const std::vector<int>& Shown() const { return shown_; }

 private:
  void layout();
  int laidOutLevel_ = -1;
  int featured_ = -1, featuredLevel_ = -1;
  std::vector<int> shown_;
};
