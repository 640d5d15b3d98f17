#pragma once
// What a ball looks like: the picture, companion behaviour, marks and tag of its kind.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "level/BallColor.h"

namespace engine {
class FieldReader;
}

class ColorBallScript : public engine::Behaviour {
 public:
  std::vector<std::string> sprites;      // ball pictures, found by "ball_" + kind name
  BallColor mainColor = BallColor::none; // the code last given to SetColor

  // Reads the picture list.
  void readFields(engine::FieldReader& r);

  // ---- ball looks
  // Applies a kind: picture, companion behaviour, marks and tag.
  void SetColor(int code);
  // Second form: mainColor = index and the picture at that index of sprites.
  void SetColorByIndex(int index);
  // Gives the ball a random in-play colour (blue when none is left) and stops its animation.
  void ChangeRandomColor();
  // The same through the fade recolour.
  void ChangeRandomColorWithEffect();
  // Fades a two-colour ball into the given colour.
  void ChangeTwoColorBallToNormalWithEffect(BallColor bc);
  // Does nothing.
  void SetSettings(int) {}
};
