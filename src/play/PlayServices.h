#pragma once
#include "level/BallColor.h"

// What the level's play flow asks of the parts built later (dialogs, profile, boost bar, analytics,
// tutorials). Until a part installs itself, a do-nothing stand-in
// answers, so a level can be played to its end without them.
class PlayServices {
 public:
  virtual ~PlayServices() = default;

  // The last level the player data recorded as played.
  virtual int playedLevel() { return 0; }
  // Adds one to the completed levels and reports the level as passed.
  virtual void reportLevelPassed(int /*level*/) {}
  // Gives lives to the player.
  virtual void addLife(int /*count*/) {}
  // Passes the combo count to the boost bar.
  virtual void setBoostCombo(int /*count*/) {}
  // The kind the boost bar gives a launcher ball that refills after moves were added (none: keep).
  virtual BallColor launcherRewardKind() { return BallColor::none; }
  // A launcher ball has just been fired: the boost spent on it is used up.
  virtual void ballLaunched() {}
  // Opens the result dialog after the win banner.
  virtual void showResultDialog() {}
  // Offers to continue for coins; false when no dialog was shown.
  virtual bool popupGameOverCoinDialog() { return false; }
  // Opens the pre-game-over dialog.
  virtual void showPreGameOverDialog() {}
  // Reports the analytics event of a level that ran out of moves.
  virtual void reportNoMoves(int /*level*/) {}
  // True once when this frame's tap closed a dialog (that tap is then no shot); clears it.
  virtual bool takeClosingTap() { return false; }
  // Opens the level's tutorial, if it has one.
  virtual void openLevelTutorial(int /*level*/) {}
  // Every life was bought back: running out again is reported again.
  virtual void livesRefilled() {}

  // The installed services, or the do-nothing stand-in.
  static PlayServices& Instance();
  // Installs services (null: back to the stand-in); the caller keeps ownership.
  static void Install(PlayServices* services);
};
