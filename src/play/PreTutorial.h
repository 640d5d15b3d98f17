#pragma once
// The level intro banner under "Canvas": shows the goal of the level's mode; play begins when it goes.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class FieldReader;
class Image;
}

class PreTutorial : public engine::Behaviour {
 public:
  std::vector<std::string> pictures;   // one goal picture per level mode
  engine::Image* image = nullptr;      // the image of the first child
  float showSeconds = 1.6f;            // how long the banner's own animation stands

  // Reads the goal pictures and the banner time.
  void readFields(engine::FieldReader& r);
  // Banner shown: goal picture and sounds, then its animation.
  void onEnable() override;
  // Banner gone: Playing, hidden, the level's tutorial.
  void disappearBanner();

 private:
  engine::Routine bannerAnimation();
  // Sizes the picture's rectangle to the picture's own pixel size.
  void showAtNativeSize(engine::Image& picture);
};
