#include "ball/bouncer.h"

#include "ball/ball.h"
#include "board/Grid.h"

void bouncer::awake() {
  onMessage("newBall", [this] { newBall(); });
  // The controller's removal of a single ball plays its pop.
  onMessage("growUp", [this] {
    if (auto* b = gameObject()->getComponent<ball>()) b->startRoutine(b->explode());
  });
}

void bouncer::newBall() {
  if (auto* b = gameObject()->getComponent<ball>()) b->newBall = true;
  Grid::waitForAnim = false;
}
