#pragma once
// The screens' services with the tutorials added: the level's tutorial when its banner goes.
#include "ui/UiServices.h"

class TutorialServices : public UiServices {
 public:
  void openLevelTutorial(int level) override;
};
