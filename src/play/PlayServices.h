#pragma once
// What the level's play flow asks of the parts built later (level start easing, dialogs, profile,
// analytics, tutorials, the rotating cluster). Until a part installs itself, a do-nothing stand-in
// answers, so a level can be played to its end without them.
namespace engine {
class GameObject;
}

class PlayServices {
 public:
  virtual ~PlayServices() = default;

  // Eases the move limit and the star thresholds after the level was loaded.
  virtual void easeLevelStart(int /*level*/) {}
  // Attaches the rotating-cluster behaviour to "-Meshes" of a Rounded level.
  virtual void attachRoundedCluster(engine::GameObject* /*meshes*/) {}
  // A target star was placed on a free top cell (the targets part gives it its flight).
  virtual void targetStarCreated(engine::GameObject* /*star*/) {}
  // The last level the player data recorded as played.
  virtual int playedLevel() { return 0; }
  // Adds one to the completed levels and reports the level as passed.
  virtual void reportLevelPassed(int /*level*/) {}
  // Gives lives to the player.
  virtual void addLife(int /*count*/) {}
  // Passes the combo count to the boost bar.
  virtual void setBoostCombo(int /*count*/) {}
  // Opens the result dialog after the win banner.
  virtual void showResultDialog() {}
  // Offers to continue for coins; false when no dialog was shown.
  virtual bool popupGameOverCoinDialog() { return false; }
  // Opens the pre-game-over dialog.
  virtual void showPreGameOverDialog() {}
  // Reports the analytics event of a level that ran out of moves.
  virtual void reportNoMoves(int /*level*/) {}
  // Opens the level's tutorial, if it has one.
  virtual void openLevelTutorial(int /*level*/) {}

  // The installed services, or the do-nothing stand-in.
  static PlayServices& Instance();
  // Installs services (null: back to the stand-in); the caller keeps ownership.
  static void Install(PlayServices* services);
};
