/*
 * Turns world-space sprites and particles into commands in screen pixels. build() refills the
 * slots of the last frame: the world cache comes first, then the passes in the order they were
 * added, and the sort comes last. That order also numbers the commands, so between equal layer,
 * order and depth a pass draws over the world.
 */
#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

bool DrawListBuilder::spriteCommand(const SpriteRenderer& r, const Camera& cam, Vec2 screen, DrawCommand& c) const {
  if (!r.visible || r.sprite.empty() || r.color.a <= 0) return false;
  const GameObject* o = r.gameObject();
  Vec2 size = catalog_.worldSize(r.sprite);
  if (size.x <= 0) return false;
  Vec3 s = o->lossyScale();
  if (s.x == 0 || s.y == 0) return false;
  float upp = cam.unitsPerPixel(screen);
  Vec3 p = o->position();
  c = DrawCommand{};
  c.kind = DrawKind::Sprite;
  c.sprite = r.sprite;
  c.center = cam.worldToScreen(p.xy(), screen);
  c.size = {size.x * std::fabs(s.x) / upp, size.y * std::fabs(s.y) / upp};
  // Commands count degrees clockwise on screen, hence the changed sign.
  c.rotation = -o->rotation();
  c.color = r.color;
  // A negative scale mirrors the picture, so it toggles the flip: flipX with a scale of -1 gives
  // true != true, no flip. The size above takes the absolute scale for the same reason.
  c.flipX = r.flipX != (s.x < 0);
  c.flipY = r.flipY != (s.y < 0);
  c.layer = layers_.indexOf(r.sortingLayer);
  c.order = r.orderInLayer;
  c.depth = p.z;
  return true;
}

void DrawListBuilder::emitterCommands(const ParticleEmitter& e, const Camera& cam, Vec2 screen, DrawList& out) const {
  if (!e.enabled() || e.sprite.empty() || e.particles().empty()) return;
  Vec2 ws = catalog_.worldSize(e.sprite);
  if (ws.x <= 0) return;
  float aspect = ws.y / ws.x;
  float upp = cam.unitsPerPixel(screen);
  int layer = layers_.indexOf(e.sortingLayer);
  Rect clip{};
  if (e.clipped()) {
    const Rect& w = e.clip();
    Vec2 a = cam.worldToScreen({w.x, w.y}, screen), b = cam.worldToScreen({w.x + w.w, w.y + w.h}, screen);
    // World y and screen y may run opposite ways, so either corner can be the smaller one; min and
    // fabs keep the width and height from going negative.
    clip = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  }
  float depth = e.gameObject()->position().z;
  for (const Particle& p : e.particles()) {
    DrawCommand c;
    c.sprite = e.sprite;
    c.center = cam.worldToScreen(e.worldPosition(p), screen);
    float w = e.sizeOf(p) / upp;
    if (w <= 0) continue;
    c.size = {w, w * aspect};
    c.rotation = -p.rotation;
    c.color = e.colorOf(p);
    if (c.color.a <= 0) continue;
    c.layer = layer;
    c.order = e.orderInLayer;
    c.depth = depth;
    c.clipped = e.clipped();
    c.clip = clip;
    out.add(std::move(c));
  }
}

void DrawListBuilder::build(Engine& engine, Vec2 screen, DrawList& out) const {
  out.refill();  // the kept commands of the last frame stay in their slots
  out.screen = screen;
  Camera* cam = Camera::main(engine);
  if (cam) {
    out.background = cam->backgroundColor;
    world_.collect(*this, engine, *cam, screen, out);
  } else {
    out.background = Color::black();
  }
  for (auto& pass : passes_) pass(engine, out);
  // Has to come after the passes, whose adds still fill old slots, and before the sort, which
  // would otherwise mix last frame's leftover commands into this one.
  out.finishRefill();
  out.sort();
}

}  // namespace engine
