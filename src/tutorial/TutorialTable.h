#pragma once
// The tutorials of the levels, as data (assets/tutorials.json): for a level, the dialog it opens
// under the game screen's "Canvas", where the dialog's "Finger" or "Mask" points (a board cell, a
// boost slot or the second launcher ball), and the boost given free the first time it is taught.
#include <optional>
#include <string>
#include <vector>

#include "play/boosts/BoostType.h"

struct TutorialEntry {
  enum class Pointer { None, Finger, Mask, Hidden };
  enum class Place { Nothing, Cell, Slot, SecondBall };

  int level = 0;
  std::string dialog;          // path under "Canvas" ("YinDaoPlay", "Tutorial/TutorialGlass")
  Pointer pointer = Pointer::None;
  Place place = Place::Nothing;
  int row = 0, col = 0;        // the board cell (Place::Cell)
  bool rowOffset = false;      // moved down by one row step
  int slot = 0;                // the boost slot in showing order (Place::Slot)
  std::optional<BoostType> boost;  // the free boost
  std::string flag;            // its "firstyindao_*" key
  std::vector<std::string> holds;  // ball kinds the cell holds on the level's board (checked by the lint)

  // The name of the pointer child ("Finger", "Mask"; "" for none).
  std::string pointerName() const;
};

class TutorialTable {
 public:
  // Reads the table's JSON text; false with the reason (the table is left empty).
  bool parse(const std::string& text, std::string& error);
  // Reads <assets>/tutorials.json; false with the reason.
  bool load(const std::string& assetsDir, std::string& error);

  // The tutorial of a level, or null.
  const TutorialEntry* find(int level) const;
  const std::vector<TutorialEntry>& entries() const { return entries_; }

  // The game's table, read from the assets once (empty, with an error logged, when it cannot be read).
  static const TutorialTable& game(const std::string& assetsDir);

 private:
  std::vector<TutorialEntry> entries_;
};
