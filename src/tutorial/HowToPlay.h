#pragma once
// The how-to-play viewer: five pages of a picture and a text, turned by its buttons or by a
// sideways swipe (left: next page, right: previous), wrapping round at both ends; a mostly vertical
// swipe or a tap turns nothing.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class FieldReader;
class Image;
class Text;
}

class HowToPlay : public engine::Behaviour {
 public:
  engine::GameObject* HelpImage = nullptr;
  engine::GameObject* HelpText = nullptr;
  engine::Image* imageCom = nullptr;
  engine::Text* textCom = nullptr;
  int curidx = 0;
  int totalhelps = 5;
  std::vector<std::string> allhelpimages;
  std::vector<std::string> helptextstrs = {"Hold to aim,release to shoot!", "Tap to Switch bubbles.",
                                           "Get 5 extra bubbles.", "Clean everything in a line.",
                                           "Clean the group of near balls."};
  engine::Vec2 firstPressPos{}, secondPressPos{}, currentSwipe{};

  // The page a swipe turns to: +1, -1 or 0 (too short, or |normalised y| of 0.5 or more).
  static int SwipeStep(engine::Vec2 delta, float screenWidth);

  // Reads the picture and text objects and the pictures.
  void readFields(engine::FieldReader& r);
  // Shows the current page.
  void awake() override;
  // Follows one press: its release turns the page by the swipe.
  void update() override;
  // The page buttons.
  void onNext();
  void onPrev();

 private:
  void showPage();
  bool pressed_ = false;
};
