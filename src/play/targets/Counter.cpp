/*
 * Keeps a text label in step with a game value, where the name of the object it sits on decides
 * which value that is. Each update gathers everything the texts depend on into one snapshot and
 * compares it with the one last written from. The string is built and set again only if the
 * snapshot, the name or the label's own text has changed. Labels with unknown names are left
 * alone, so their text can be set elsewhere. The values come from the preferences, the level data
 * and the running mainscript.
 */
#include "play/targets/Counter.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Text.h"
#include "level/LevelData.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "play/targets/TargetRules.h"

namespace {
// These names double as the preference keys that TextFor reads, so renaming one here or in the
// scene loses its count.
constexpr std::array<std::string_view, 6> kBoostCounters = {"AimBoost",      "SwitchBallsBoost", "ColorBallBoost",
                                                            "BombBallBoost", "LineBallBoost",    "UpBallBoost"};

bool isBoostCounter(std::string_view name) {
  for (std::string_view b : kBoostCounters)
    if (b == name) return true;
  return false;
}

int openLevel() { return engine::Prefs::global().getInt("OpenLevel", 0); }
}  // namespace

void Counter::readFields(engine::FieldReader& r) { r.read("mapdaoju", mapdaoju); }

void Counter::awake() {
  label = gameObject()->getComponent<engine::Text>();
  // Remembered before update can turn the label red, so that the scene's own colour can be put
  // back.
  if (label) baseColor_ = label->color;
}

// Must list the same names as TextFor. One missing here is never written, and one missing there
// would blank its label.
bool Counter::Knows(std::string_view n) {
  return n == "Moves" || n == "Scores" || n == "Score" || n == "Level" || n == "PlayLevel" || n == "Target" ||
         n == "Lifes" || n == "Gems" || isBoostCounter(n) || n == "TargetDescription" || n == "TargetDescriptionOver";
}

// The number is a ModeGame value cast by GetTarget, so the cases must follow the order of that
// enum.
std::string Counter::MapTargetText(int target) {
  switch (target) {
    case 0: return "Clear Top for Collecting Blink Stars";
    case 1: return "Rescue the Big Cherry Monster";
    case 2: return "Save all the baby pandas!";
    case 3: return "Collect all the bamboos!";
    case 4: return "Defeat the wolf to save the baby pandas!";
    default: return "";
  }
}

std::string Counter::GameTargetText(ModeGame mode, int movesLeft) {
  switch (mode) {
    case ModeGame::Vertical: return "Use " + std::to_string(movesLeft) + " Balls to Clear Top for Collecting 6 Blink Stars";
    case ModeGame::Rounded: return "Use " + std::to_string(movesLeft) + " Balls to Rescue the Big Cherry Monster";
    case ModeGame::Animals: return "You saved all the baby pandas!";
    case ModeGame::Food: return "You collected all the bamboos!";
    case ModeGame::Boss: return "You defeated the wolf!";
  }
  return "";
}

std::string Counter::TargetOverText(ModeGame mode) {
  switch (mode) {
    case ModeGame::Vertical: return "Clear top for collecting 6 blink stars";
    case ModeGame::Rounded: return "Rescue the Big Cherry Monster";
    case ModeGame::Animals: return "You failed to save all the baby pandas!";
    case ModeGame::Food: return "You failed to collect all the bamboos!";
    case ModeGame::Boss: return "You failed to defeat the wolf!";
  }
  return "";
}

// On a counter without mapdaoju, a count of zero or less shows "+"; with it, zero shows "0". A
// count of 3 shows "3" either way.
std::string Counter::BoostCountText(int count, bool mapdaoju) {
  if (count <= 0 && !mapdaoju) return "+";
  return std::to_string(count);
}

std::string Counter::GetTarget() const {
  // On the map the level-play dialog has read the chosen level's summary into the level model,
  // so its mode is the target kind chosen there.
  if (engine().scenes().activeSceneName() == "map") return MapTargetText(static_cast<int>(LevelData::mode));
  return GameTargetText(LevelData::mode, static_cast<int>(LevelData::LimitAmount()));
}

std::string Counter::TextFor(std::string_view n) const {
  const engine::Prefs& prefs = engine::Prefs::global();
  mainscript* m = mainscript::Instance;
  if (n == "Moves") return std::to_string(static_cast<int>(LevelData::LimitAmount()));
  if (n == "Scores" || n == "Score") return std::to_string(mainscript::score);
  if (n == "Level") return std::to_string(openLevel());
  if (n == "PlayLevel") return "LEVEL " + std::to_string(openLevel());
  // Without a running mainscript both counts are taken as 0, so the label still gets a text.
  if (n == "Target") return TargetCounterText(LevelData::mode, m ? m->TargetCounter : 0, m ? m->TotalTargets : 0);
  if (n == "Lifes") return std::to_string(prefs.getInt("Lifes", 0));
  if (n == "Gems") return std::to_string(prefs.getInt("Gems", 0));
  if (isBoostCounter(n)) return BoostCountText(prefs.getInt(n, 0), mapdaoju);
  if (n == "TargetDescription") return GetTarget();
  if (n == "TargetDescriptionOver") return TargetOverText(LevelData::mode);
  return "";
}

// Whatever TextFor reads must be represented here, or its label would go stale when that value
// changes. The preferences are covered as a whole by their changes() value instead of one field
// per key. The scene belongs here because the target text differs on the map.
Counter::Inputs Counter::inputs() const {
  const engine::Prefs& prefs = engine::Prefs::global();
  mainscript* m = mainscript::Instance;
  Inputs in;
  in.prefs = &prefs;
  in.prefsChanges = prefs.changes();
  in.scene = engine().scenes().activeScene();
  in.level = m;
  in.mode = LevelData::mode;
  in.moves = LevelData::LimitAmount();
  in.score = mainscript::score;
  in.targets = m ? m->TargetCounter : 0;
  in.totalTargets = m ? m->TotalTargets : 0;
  in.mapdaoju = mapdaoju;
  return in;
}

void Counter::update() {
  if (!label) return;
  const std::string& name = gameObject()->name();
  // The name is looked up again only after a change; clearing written_ then forces a fresh text
  // even if all the inputs are equal.
  if (name != named_) {
    named_ = name;
    known_ = Knows(name);
    written_ = false;
  }
  if (!known_) return;
  // A text written by someone else is written over, as every frame before.
  const Inputs now = inputs();
  if (!written_ || !(now == writtenFrom_) || label->text != writtenText_) {
    writtenText_ = TextFor(name);
    label->setText(writtenText_);
    writtenFrom_ = now;
    written_ = true;
  }
  // This stays outside the block above because the colour also depends on the game status, which
  // the snapshot does not hold. While playing, 6 moves keep the base colour and 5 turn red; in any
  // other status the base colour returns.
  if (name == "Moves") {
    bool low = LevelData::LimitAmount() <= 5 && GamePlay::GameStatus() == GameState::Playing;
    label->color = low ? engine::Color{1, 0, 0, 1} : baseColor_;
  }
}
