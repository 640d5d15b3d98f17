/*
 * Adds up frame time until the limit or a press, then sets done_ so the loading scene is requested
 * once.
 */
#include "ui/SpalshScreen.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"

void SpalshScreen::readFields(engine::FieldReader& r) { r.read("seconds", seconds); }

void SpalshScreen::update() {
  if (done_) return;
  engine::Engine& e = engine();
  shown_ += e.time().deltaTime;
  if (shown_ < seconds && !e.input().pointerDown()) return;
  done_ = true;
  e.scenes().load("loading");
}
