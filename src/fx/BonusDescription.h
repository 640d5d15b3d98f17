#pragma once
// Picks the badge of a bonus by its amount: the number in its text over 500 shows desimages[0],
// 251 to 500 desimages[1], 1 to 250 desimages[2]; zero, a negative or a text that is no number
// keeps the picture it has.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class FieldReader;
class Image;
class Text;
}

class BonusDescription : public engine::Behaviour {
 public:
  std::vector<std::string> desimages;
  engine::Handle<engine::Text> text;    // the amount (default: the Text on this object)
  engine::Handle<engine::Image> image;  // the badge (default: the Image on this object)

  // The index into desimages for an amount, or -1 to keep the current picture.
  static int BandFor(long long amount);
  // The amount a text shows, or nothing when it is no whole number.
  static bool ParseAmount(const std::string& text, long long& amount);

  // Reads the badges and the text and image objects.
  void readFields(engine::FieldReader& r);
  // Falls back to the object's own text and image.
  void awake() override;
  // Follows the text as it changes.
  void update() override;

 private:
  std::string seen_;
  bool first_ = true;
};
