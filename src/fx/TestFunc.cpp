/*
 * Backs a test panel whose buttons win the current game or move stored progress forward. The level
 * number lives in the text element: StepLevel edits it, and SetLevel reads it and passes it to
 * JumpTo, which writes the preferences.
 */
#include "fx/TestFunc.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Text.h"
#include "play/GamePlay.h"

void TestFunc::readFields(engine::FieldReader& r) { input = r.component<engine::Text>("input"); }

void TestFunc::awake() {
  if (!TestMode) gameObject()->setActive(false);
}

void TestFunc::LevelComplete() {
  if (GamePlay::Instance) GamePlay::setGameStatus(GameState::Win);
}

int TestFunc::ReadLevel(const std::string& text) {
  int n = 0;
  size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return 0;
  // from_chars does not skip spaces, hence the search above, and it stops at the first non-digit:
  // " 12a" gives 12.
  auto [end, ec] = std::from_chars(text.data() + b, text.data() + text.size(), n);
  // On overflow from_chars leaves n untouched, so the sign picks which end of the range to use.
  if (ec == std::errc::result_out_of_range) n = text[b] == '-' ? 0 : kMaxLevel;
  else if (ec != std::errc()) return 0;
  return std::clamp(n, 0, kMaxLevel);
}

bool TestFunc::JumpTo(int level) {
  engine::Prefs& prefs = engine::Prefs::global();
  int played = prefs.getInt("PlayedLvl", 0);
  // Progress only moves forward; a lower or equal level changes nothing.
  if (level <= played) return false;
  // With 3 played and level 6 asked for, levels 3, 4 and 5 get stars and a score. Numbering starts
  // at 1, even when nothing has been played.
  for (int n = std::max(played, 1); n < level; ++n) {
    prefs.setInt(GamePlay::StarsKey(n), kStars);
    prefs.setInt(GamePlay::ScoreKey(n), kScore);
  }
  prefs.setInt("PlayedLvl", level);
  prefs.save();
  return true;
}

void TestFunc::SetLevel() {
  engine::Text* t = input.get();
  if (!t || !JumpTo(ReadLevel(t->text))) return;
  // The map shows the new progress once it is built again.
  if (engine().scenes().activeSceneName() == "map") engine().scenes().load("map");
}

void TestFunc::StepLevel(const std::string& step) {
  engine::Text* t = input.get();
  if (!t) return;
  int by = 0;
  // from_chars accepts a minus sign but not a plus, so "+5" is read from the 5.
  const char* first = step.data() + (step.starts_with('+') ? 1 : 0);
  std::from_chars(first, step.data() + step.size(), by);
  // "+5" on "12" gives 17, "-5" on "3" stays at 0.
  t->text = std::to_string(std::clamp(ReadLevel(t->text) + by, 0, kMaxLevel));
  engine().markDirty();
}
