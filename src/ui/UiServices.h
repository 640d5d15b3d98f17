#pragma once
// What the level's play flow asks of the screens and the profile: the played level, a life back on
// a win, the win dialog, the out-of-moves dialog, and the tap that closed a dialog.
#include "play/PlayServices.h"

class UiServices : public PlayServices {
 public:
  int playedLevel() override;
  void reportLevelPassed(int level) override;
  void addLife(int count) override;
  void setBoostCombo(int count) override;
  BallColor launcherRewardKind() override;
  void ballLaunched() override;
  void showResultDialog() override;
  void showPreGameOverDialog() override;
  void reportNoMoves(int level) override;
  bool takeClosingTap() override;
  void livesRefilled() override;
};
