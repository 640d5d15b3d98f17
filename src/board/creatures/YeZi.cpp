/*
 * Slides a leaf picture along a slanted straight line over and over. start() settles the line's
 * origin and half width, widening both for a wide screen, and only then launches Drift(), which
 * reads them on each pass. A pass pauses, gives the leaf a new look near the origin, starts a turn
 * and a slide together, and sleeps until the slide reports its end.
 */
#include "board/creatures/YeZi.h"

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"
#include "fx/CameraSize.h"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180;
}  // namespace

void YeZi::readFields(engine::FieldReader& r) {
  r.read("angle", angle);
  yezis = r.sprites("yezis");
  r.read("deltay", deltay);
  r.read("deltax", deltax);
  r.read("deltatime", deltatime);
  r.read("jiangetime", jiangetime);
}

void YeZi::start() {
  engine::Vec3 p = gameObject()->localPosition();
  orginx = p.x;
  orginy = p.y;
  // A leaf waits beyond a phone screen's left edge. A wider screen shows more of the world's sides:
  // the drift starts and ends that much further out, along the same line.
  if (const engine::Camera* cam = engine::Camera::main(engine())) {
    const engine::Vec2 screen = engine().input().screenSize();
    const float phoneLeft = cam->screenToWorld({CameraSize::PlayPixels(screen).x, 0}, screen).x;
    const float wider = phoneLeft - cam->screenToWorld({0, 0}, screen).x;
    if (wider > 0) {
      orginx -= wider;
      orginy -= wider * std::tan(angle * kDegToRad);
      // DriftEnd() adds deltax twice, so the end moves out as far as the start did: with deltax 6
      // and wider 1, a run from 0 to 12 becomes -1 to 13.
      deltax += wider;
      gameObject()->setLocalPosition({orginx, orginy, p.z});
    }
  }
  startRoutine(Drift());
}

engine::Vec3 YeZi::DriftEnd() const {
  return {orginx + 2 * deltax, orginy + 2 * deltax * std::tan(angle * kDegToRad), 0};
}

engine::Routine YeZi::Drift() {
  engine::Engine& e = engine();
  engine::Random& rnd = e.random();
  engine::GameObject* leaf = gameObject();
  while (true) {
    co_await engine::wait(rnd.value() * jiangetime);
    float dy = rnd.value() * deltay;
    if (!(rnd.value() > 0.5f)) dy = -dy;
    // Only the start height varies: DriftEnd() ignores dy, so drifts from different heights meet
    // at one end point.
    leaf->setLocalPosition({orginx, orginy + dy, 0});
    leaf->setLocalRotation(0);
    if (auto* sr = leaf->getComponent<engine::SpriteRenderer>(); sr && !yezis.empty())
      sr->setSprite(yezis[rnd.range(0, static_cast<int>(yezis.size()) - 1)]);
    float s = 0.2f + 0.8f * rnd.value();
    leaf->setLocalScale({s, s, 1});
    // A random value of 0.5 gives 0.7 x -360, a turn of -252 degrees.
    e.tweens().rotate(leaf, (rnd.value() + 0.2f) * -360, deltatime).setEase(engine::Ease::Linear);
    auto arrived = std::make_shared<bool>(false);
    e.tweens().moveLocal(leaf, DriftEnd(), deltatime).setEase(engine::Ease::Linear).onComplete([arrived] {
      *arrived = true;
    });
    auto hasArrived = [arrived] { return *arrived; };
    co_await engine::waitUntil(hasArrived);
  }
}
