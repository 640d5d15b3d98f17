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
  // Sorts small keys and moves each command once: a command is a few hundred bytes with strings.
  // The same keys as at the last sort (most frames: a few things moved) give the same order.
  std::vector<SortKey> keys(commands.size());
  for (size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    keys[i] = {c.layer, c.order, c.depth, c.sequence};
  }
  if (keys != sortKeys_) {
    sortOrder_.resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) sortOrder_[i] = uint32_t(i);
    std::sort(sortOrder_.begin(), sortOrder_.end(), [&keys](uint32_t i, uint32_t j) {
      const SortKey &a = keys[i], &b = keys[j];
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      if (a.depth != b.depth) return a.depth > b.depth;
      return a.sequence < b.sequence;
    });
    sortKeys_ = std::move(keys);
  }
  bool inOrder = true;
  for (size_t i = 0; i < sortOrder_.size() && inOrder; ++i) inOrder = sortOrder_[i] == i;
  if (inOrder) return;
  std::vector<DrawCommand> out;
  out.reserve(commands.size());
  for (uint32_t i : sortOrder_) out.push_back(std::move(commands[i]));
  commands.swap(out);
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
  std::vector<uint64_t> digests(commands.size());
  for (size_t i = 0; i < commands.size(); ++i) digests[i] = commandDigest(commands[i]);
  return hash(digests);
}

uint64_t DrawList::hash(const std::vector<uint64_t>& digests) const {
  Fnv h;
  h.f(screen.x), h.f(screen.y);
  h.col(background);
  for (uint64_t d : digests) h.bytes(&d, sizeof d);
  return h.h;
}

}  // namespace engine
