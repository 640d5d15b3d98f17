#pragma once
// One boost slot of the bottom bar: its button, count badge and corner badge, open or locked.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
class Prefs;
}

class BoostState : public engine::Behaviour {
 public:
  std::string opened = "boost_slot";     // the slot's picture
  std::string newlock = "boost_lock";    // corner badge of a locked slot
  std::string newadd = "boost_add";      // corner badge of an open slot
  std::string locked = "boost_slot";     // kept for the data; not shown
  engine::GameObject* BoostObj = nullptr;  // the button with the boost's picture
  engine::GameObject* NumObj = nullptr;    // the count badge
  engine::GameObject* PlusObj = nullptr;   // the corner badge
  bool lockflag = false;
  std::string kind;  // set on a slot no bar lays out (the map's): it stays open and shows this kind's count
  bool mapdaoju = false;  // an empty count reads 0 (the map's) instead of "+" (the level's)

  // Reads the pictures and the parts.
  void readFields(engine::FieldReader& r);
  // A slot with a kind opens itself.
  void start() override;
  // A slot with a kind keeps its count current.
  void update() override;
  // Locks or opens the slot: a locked slot ignores taps and hides its count.
  void SetLock(bool flag);
  // Shows the owned count on the badge ("+" for none, unless mapdaoju).
  void SetCount(int count);

  // True when slot index j (of those the level shows) is still locked at level L: all below 8, then
  // one more opens at 8, 10 and 12, and every slot from 14.
  static bool SlotLocked(int level, int j);

 private:
  const engine::Prefs* countsFrom_ = nullptr;  // the store and its change count the shown count was read at
  uint64_t countsAt_ = 0;
};
