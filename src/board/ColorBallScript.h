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
  std::vector<std::string> sprites = DefaultSprites();  // ball pictures, found by "ball_" + kind name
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

  // The default picture list: entry i is "ball_" + the name of kind i ("" for none).
  static std::vector<std::string> DefaultSprites();
  // Picture code and close flag of a kind: closed and opened balls show their base colour.
  static int PictureCode(int code, bool& closeFlag);
  // The tag of a ball of this kind: base colour of a coloured animal, "twoColor", or the kind name.
  static std::string TagFor(int pictureCode, bool twoColorBall);
  // The colour a recolour gives: a random in-play colour, or blue when none is left.
  static BallColor RandomColorInPlay();
  // Adds the companion behaviours and the "Effect" child with its marks, each disabled, when missing.
  void EnsureCompanions();

 private:
  // The fade recolour: alpha down in ten real-time steps, apply, alpha up in ten steps.
  engine::Routine FadeRecolor(BallColor next, bool random);
  // Enables the animal look after a delay in game seconds.
  engine::Routine EnableAnimalLater(float delay);
  bool HasPicture(const std::string& name) const;
  engine::RoutineHandle fade_;         // the fade recolour under way
  engine::RoutineHandle animalLater_;  // the delayed start of the animal look
};
