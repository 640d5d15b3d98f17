#pragma once
// The play services with the rate-for-coins offer on running out of moves.
#include "tutorial/TutorialServices.h"

class RateServices : public TutorialServices {
 public:
  bool popupGameOverCoinDialog() override;
};
