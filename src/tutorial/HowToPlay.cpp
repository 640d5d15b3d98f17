/*
 * Turns pages by two routes that meet in onNext and onPrev: the buttons call them directly, while
 * update measures a press from down to up and lets SwipeStep choose one. Both change the shared
 * page index and then call showPage, which skips a picture or text that is absent.
 */
#include "tutorial/HowToPlay.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// A move shorter than this share of the screen width is a tap, not a swipe.
constexpr float kSwipeShare = 1.0f / 15;
}  // namespace

int HowToPlay::SwipeStep(engine::Vec2 delta, float screenWidth) {
  float len = delta.length();
  // The first test keeps the division below from dividing by zero, even at screen width 0. At
  // width 750, a move under 50 is a tap.
  if (len < 0.00001f || len < screenWidth * kSwipeShare) return 0;
  engine::Vec2 n{delta.x / len, delta.y / len};
  // (-100, 40) has n.y of about 0.37 and turns the page; (-100, 60) has about 0.51 and does not.
  if (n.y <= -0.5f || n.y >= 0.5f) return 0;
  return n.x < 0 ? 1 : -1;
}

void HowToPlay::readFields(engine::FieldReader& r) {
  HelpImage = r.object("HelpImage");
  HelpText = r.object("HelpText");
  allhelpimages = r.sprites("allhelpimages");
  r.read("helptextstrs", helptextstrs);
  if (static_cast<int>(helptextstrs.size()) != totalhelps) {
    r.error("helptextstrs", "the viewer has " + std::to_string(totalhelps) + " pages");
    // Pads with empty texts or drops extra ones, so every page index has a text.
    helptextstrs.resize(totalhelps);
  }
}

void HowToPlay::awake() {
  imageCom = HelpImage ? HelpImage->getComponent<engine::Image>() : nullptr;
  textCom = HelpText ? HelpText->getComponent<engine::Text>() : nullptr;
  showPage();
}

void HowToPlay::showPage() {
  if (imageCom && curidx < static_cast<int>(allhelpimages.size())) imageCom->setSprite(allhelpimages[curidx]);
  if (textCom && curidx < static_cast<int>(helptextstrs.size())) textCom->setText(helptextstrs[curidx]);
}

void HowToPlay::update() {
  engine::Input& in = engine().input();
  if (in.pointerDown()) {
    firstPressPos = in.pointerPosition();
    pressed_ = true;
  }
  // A release counts only after a press seen here.
  if (!in.pointerUp() || !pressed_) return;
  pressed_ = false;
  secondPressPos = in.pointerPosition();
  // Screen y grows downwards; the swipe is read with y up.
  currentSwipe = {secondPressPos.x - firstPressPos.x, firstPressPos.y - secondPressPos.y};
  int step = SwipeStep(currentSwipe, in.screenSize().x);
  if (step > 0) onNext();
  else if (step < 0) onPrev();
}

void HowToPlay::onNext() {
  curidx = curidx + 1 >= totalhelps ? 0 : curidx + 1;
  showPage();
}

void HowToPlay::onPrev() {
  curidx = curidx - 1 < 0 ? totalhelps - 1 : curidx - 1;
  showPage();
}
