/*
 * Builds and drives the ad canvas, with a banner strip and a full-screen overlay for video ads.
 * The objects are made once, on first use, and are held through handles, so later calls look them
 * up again instead of trusting stored pointers. openOverlay wires the buttons and starts a
 * countdown tween whose end swaps Skip for Close and runs the finished callback. closeOverlay
 * stops that tween, whose number is kept in countdownTween_. Child objects are found by name, so
 * the names given in ensure must match those used in openOverlay and closeOverlay.
 */
#include "platform/ads/AdScreen.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {

namespace {
constexpr int kSortingOrder = 150;  // above the screens and the curtain

// Callers pass anchors {0, 0} to {1, 1} with zero size for a child that fills its parent, and
// equal anchors with a real size for one placed around a point.
engine::GameObject* element(engine::Engine& e, const char* name, engine::GameObject* parent, engine::Vec2 anchorMin,
                            engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size) {
  engine::GameObject* o = e.createObject(name, parent);
  auto* r = o->addComponent<engine::RectTransform>();
  r->anchorMin = anchorMin;
  r->anchorMax = anchorMax;
  r->anchoredPosition = position;
  r->sizeDelta = size;
  return o;
}

engine::Image* image(engine::GameObject* o, engine::Color c, bool catchesTaps) {
  auto* img = o->addComponent<engine::Image>();
  img->color = c;
  img->raycastTarget = catchesTaps;
  return img;
}

engine::Text* text(engine::GameObject* o, const std::string& s, float size) {
  auto* t = o->addComponent<engine::Text>();
  t->text = s;
  t->fontSize = size;
  // Labels never take taps, so a tap on a button's text reaches the button's own image beneath it.
  t->raycastTarget = false;
  return t;
}

engine::GameObject* button(engine::Engine& e, const char* name, engine::GameObject* parent, engine::Vec2 position,
                           const char* label, engine::Color c) {
  engine::GameObject* b = element(e, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {360, 140});
  // The image is what catches the tap for the Button component added next, so it has to be a
  // raycast target.
  image(b, c, true);
  b->addComponent<engine::Button>();
  engine::GameObject* l = element(e, "Text", b, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  text(l, label, 60);
  return b;
}
}  // namespace

engine::GameObject* AdScreen::canvas(engine::Engine& e) {
  ensure(e);
  return canvas_.get();
}

void AdScreen::ensure(engine::Engine& e) {
  // The handle turns empty when the canvas is gone, for example with its engine, and the whole
  // tree is then built again.
  if (canvas_) return;
  engine::GameObject* c = e.createObject("AdCanvas");
  c->addComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
  c->addComponent<engine::CanvasScaler>();
  // Without this the canvas would be removed at the next scene change.
  e.scenes().dontDestroyOnLoad(c);
  canvas_ = c;

  engine::GameObject* strip = element(e, "AdBanner", c, {0, 0}, {1, 0}, {0, 75}, {0, 150});
  // The strip does not catch taps: a tap near the bottom of the board is still a shot.
  image(strip, engine::Color::rgba8(40, 40, 48), false);
  text(element(e, "Text", strip, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "Advertisement", 48);
  // The strip stays hidden until setBanner shows it, and the overlay below until openOverlay does.
  strip->setActive(false);
  banner_ = strip;

  engine::GameObject* o = element(e, "AdOverlay", c, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  image(o, engine::Color::rgba8(10, 10, 20, 240), true);  // nothing under the ad is reachable
  text(element(e, "Title", o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {1000, 160}), "", 80);
  text(element(e, "Countdown", o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {1000, 120}), "", 70);
  engine::GameObject* track = element(e, "Track", o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {800, 30});
  image(track, engine::Color::rgba8(70, 70, 90), false);
  engine::GameObject* bar = element(e, "Bar", track, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  bar->getComponent<engine::RectTransform>()->pivot = {0, 0.5f};  // the bar shrinks towards its left end
  image(bar, engine::Color::rgba8(255, 126, 179), false);
  button(e, "Close", o, {0, -250}, "Close", engine::Color::rgba8(90, 180, 90));
  button(e, "Skip", o, {0, -450}, "Skip", engine::Color::rgba8(150, 150, 160));
  o->setActive(false);
  overlay_ = o;
}

void AdScreen::setBanner(engine::Engine& e, bool shown, float heightPixels, bool top) {
  engine::GameObject* c = canvas(e);
  engine::GameObject* strip = banner_.get();
  if (!c || !strip) return;
  // Size and place are set again on every call that shows the strip, so it follows a resized
  // window or a changed position.
  if (shown) {
    float scale = c->getComponent<engine::Canvas>()->scaleFactor(e.input().screenSize());
    // The height comes in screen pixels but the layout uses canvas units: 150 pixels at a scale of
    // 0.5 are 300 units. A scale of zero would divide by zero, so the pixels are then used as they
    // are.
    float h = scale > 0 ? heightPixels / scale : heightPixels;
    auto* r = strip->getComponent<engine::RectTransform>();
    r->anchorMin = {0, top ? 1.0f : 0.0f};
    r->anchorMax = {1, top ? 1.0f : 0.0f};
    r->sizeDelta = {0, h};
    // The strip is placed by its centre, half its height in from the edge: a height of 150 gives
    // 75 at the bottom and -75 at the top.
    r->anchoredPosition = {0, top ? -h / 2 : h / 2};
  }
  // The redraw is requested only when visibility changes, because this may be called every frame.
  if (strip->activeSelf() != shown) {
    strip->setActive(shown);
    e.markDirty();
  }
}

void AdScreen::openOverlay(engine::Engine& e, const std::string& title, float seconds, bool skippable,
                           std::function<void()> finished, std::function<void()> close,
                           std::function<void()> skip) {
  engine::GameObject* c = canvas(e);
  engine::GameObject* o = overlay_.get();
  if (!c || !o) return;
  o->setActive(true);
  o->find("Title")->getComponent<engine::Text>()->setText(title);
  engine::GameObject* closeBtn = o->find("Close");
  engine::GameObject* skipBtn = o->find("Skip");
  // Close stays hidden until the countdown ends; until then Skip is the only way out, if it is
  // allowed.
  closeBtn->setActive(false);
  skipBtn->setActive(skippable);
  closeBtn->getComponent<engine::Button>()->onClick = std::move(close);
  skipBtn->getComponent<engine::Button>()->onClick = std::move(skip);
  engine::GameObject* bar = o->find("Track/Bar");
  // The previous countdown shrank the bar, so it has to start from full width again.
  bar->setLocalScale({1, 1, 1});
  engine::Text* count = o->find("Countdown")->getComponent<engine::Text>();
  // Rounding up shows a started second as a whole one, so 4.2 seconds read as 5.
  count->setText(std::to_string(static_cast<int>(std::ceil(seconds))));
  // A countdown still running from an earlier opening would otherwise keep changing this overlay
  // and run its own finished callback.
  if (countdownTween_) e.tweens().kill(countdownTween_);
  // The callbacks below test this handle before they touch count or the buttons, which live and
  // die with the overlay.
  engine::Handle<engine::GameObject> overlay = o;
  // A tween that ends: whoever waits for the screen to be idle waits for the video too.
  engine::Tween& t = e.tweens().scale(bar, {0, 1, 1}, seconds > 0 ? seconds : 0.01f);
  t.setRealTime(true)
      .onUpdate([count, seconds, overlay](float eased) {
        if (!overlay) return;
        // For a 5 second video, halfway through leaves 2.5 and shows 3; at the end the result is 0
        // and the text is emptied.
        int left = static_cast<int>(std::ceil(seconds * (1 - eased)));
        count->setText(left > 0 ? std::to_string(left) : "");
      })
      .onComplete([this, overlay, finished = std::move(finished)] {
        // Cleared before finished runs, because that callback may close or reopen the overlay and
        // the number must then not refer to this ended tween.
        countdownTween_ = 0;
        if (!overlay) return;
        overlay->find("Close")->setActive(true);
        overlay->find("Skip")->setActive(false);
        if (finished) finished();
      });
  countdownTween_ = t.number();
  e.markDirty();
}

void AdScreen::closeOverlay(engine::Engine& e) {
  // Stopping the tween is what keeps a skipped video from reaching its finished callback.
  if (countdownTween_) e.tweens().kill(countdownTween_);
  countdownTween_ = 0;
  if (engine::GameObject* o = overlay_.get()) {
    o->setActive(false);
    o->find("Close")->getComponent<engine::Button>()->onClick = nullptr;
    o->find("Skip")->getComponent<engine::Button>()->onClick = nullptr;
  }
  e.markDirty();
}

void AdScreen::destroy(engine::Engine& e) {
  // The countdown has to stop before the objects it works on are destroyed. Emptying canvas_
  // afterwards lets ensure build a new tree.
  closeOverlay(e);
  if (engine::GameObject* c = canvas_.get()) e.destroy(c);
  canvas_ = nullptr;
}

}  // namespace platform
