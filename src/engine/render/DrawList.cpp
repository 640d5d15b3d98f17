#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Fnv1a.h"

namespace engine {

DrawCommand& DrawList::add(DrawCommand c) {
  c.sequence = uint32_t(commands.size());
  commands.push_back(std::move(c));
  return commands.back();
}

void DrawList::sort() {
  std::sort(commands.begin(), commands.end(), [](const DrawCommand& a, const DrawCommand& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
  });
}

namespace {
using Fnv = Fnv1a;
}  // namespace

uint64_t commandDigest(const DrawCommand& c) {
  Fnv h;
  h.i(int(c.kind));
  h.s(c.sprite);
  h.f(c.center.x), h.f(c.center.y), h.f(c.size.x), h.f(c.size.y), h.f(c.rotation);
  h.col(c.color);
  h.i(c.flipX * 2 + c.flipY);
  h.i(int(c.fill)), h.f(c.fillAmount), h.i(c.fillOrigin), h.i(c.fillClockwise);
  if (c.kind == DrawKind::Text) {
    h.s(c.text), h.s(c.font), h.f(c.fontSize), h.i(int(c.alignment));
    h.col(c.outlineColor), h.f(c.outlineWidth), h.i(c.bestFit), h.f(c.bestFitMin), h.f(c.bestFitMax);
  }
  h.i(c.clipped);
  if (c.clipped) h.f(c.clip.x), h.f(c.clip.y), h.f(c.clip.w), h.f(c.clip.h);
  return h.h;
}

uint64_t DrawList::hash() const {
  Fnv h;
  h.f(screen.x), h.f(screen.y);
  h.col(background);
  for (const DrawCommand& c : commands) {
    uint64_t d = commandDigest(c);
    h.bytes(&d, sizeof d);
  }
  return h.h;
}

}  // namespace engine
