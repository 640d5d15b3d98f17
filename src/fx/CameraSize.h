#pragma once
// Fits the camera on its object to the screen's shape. The screens are drawn for a 9:16 phone, whose
// view is 14.2 world units tall and about 8 wide. By the game's table of shapes the view keeps about
// the phone's width: a taller screen shows more height, a wider one less. A camera over the play
// field (the game screen) keeps the phone's height on a wider screen instead (a tablet, a square
// window), so the top bar, the board, the launcher and the pots all stay in view; the play field
// keeps the phone's width in the middle and the world's sides show past it.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class FieldReader;
}

class CameraSize : public engine::Behaviour {
 public:
  bool playField = false;  // the camera shows the play field: never less than the phone's height

  // Orthographic size for a screen of that many pixels, by the table of shapes.
  static float SizeFor(float width, float height);
  // Orthographic size of a play field camera: the table's, but at least the phone's.
  static float PlayFieldSizeFor(float width, float height);
  // The screen pixels the play field spans under a play field camera: the whole screen, or on a
  // screen wider than a 9:16 phone a band in its middle at the phone's width for this height.
  static engine::Rect PlayPixels(engine::Vec2 screen);

  // Reads playField.
  void readFields(engine::FieldReader& r);
  void awake() override;
  void update() override;

 private:
  void Apply();
  engine::Vec2 applied_{};
};
