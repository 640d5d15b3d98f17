#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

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
struct Fnv {
  uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, size_t n) {
    auto* c = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ c[i]) * 1099511628211ull;
  }
  void f(float v) { bytes(&v, sizeof v); }
  void i(int v) { bytes(&v, sizeof v); }
  void s(const std::string& v) {
    i(int(v.size()));
    bytes(v.data(), v.size());
  }
  void col(const Color& c) { f(c.r), f(c.g), f(c.b), f(c.a); }
};
}  // namespace

uint64_t DrawList::hash() const {
  Fnv h;
  h.f(screen.x), h.f(screen.y);
  h.col(background);
  for (const DrawCommand& c : commands) {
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
  }
  return h.h;
}

}  // namespace engine
