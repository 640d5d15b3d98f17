#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

DrawCommand* DrawList::nextSlot() {
  if (refilling_ && refill_ < commands.size()) return &commands[refill_++];
  if (refilling_) ++refill_;
  return nullptr;
}

DrawCommand& DrawList::add(DrawCommand&& c) {
  uint32_t sequence = uint32_t(refilling_ ? refill_ : commands.size());
  DrawCommand* slot = nextSlot();
  DrawCommand& added = slot ? (*slot = std::move(c)) : commands.emplace_back(std::move(c));
  added.sequence = sequence;
  return added;
}

DrawCommand& DrawList::add(const DrawCommand& c) {
  uint32_t sequence = uint32_t(refilling_ ? refill_ : commands.size());
  DrawCommand* slot = nextSlot();
  // Most frames change a few commands: the others are in their slots already.
  bool same = slot && c.digest && slot->digest == c.digest && slot->layer == c.layer && slot->order == c.order &&
              slot->depth == c.depth;
  DrawCommand& added = same ? *slot : slot ? (*slot = c) : commands.emplace_back(c);
  added.sequence = sequence;
  return added;
}

void DrawList::finishRefill() {
  if (refilling_ && refill_ < commands.size()) commands.erase(commands.begin() + long(refill_), commands.end());
  refilling_ = false;
}

void DrawList::sort() {
  // Sorts small keys and moves each command once: a command is a few hundred bytes with strings.
  // The same keys as at the last sort (most frames: a few things moved) give the same order.
  std::vector<SortKey>& keys = newKeys_;
  keys.resize(commands.size());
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
    sortKeys_.swap(keys);
  }
  bool inOrder = true;
  for (size_t i = 0; i < sortOrder_.size() && inOrder; ++i) inOrder = sortOrder_[i] == i;
  if (inOrder) return;
  sorted_.clear();
  sorted_.reserve(commands.size());
  for (uint32_t i : sortOrder_) sorted_.push_back(std::move(commands[i]));
  commands.swap(sorted_);
  sorted_.clear();  // its storage stays for the next sort
}

namespace {
// A digest taken eight bytes at a time (every command of every frame is digested: a byte at a
// time cost more than the rest of the frame's bookkeeping). Digests live only in the running game.
struct WordDigest {
  uint64_t h = 0x9e3779b97f4a7c15ull;
  void word(uint64_t w) {
    h ^= w * 0xff51afd7ed558ccdull;
    h = std::rotl(h, 29) * 0xc4ceb9fe1a85ec53ull;
  }
  static uint32_t bits(float v) {
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
  }
  void f2(float a, float b) { word(uint64_t(bits(a)) << 32 | bits(b)); }
  void fi(float a, int b) { word(uint64_t(bits(a)) << 32 | uint32_t(b)); }
  void col(const Color& c) { f2(c.r, c.g), f2(c.b, c.a); }
  void s(const std::string& v) {
    word(v.size());
    size_t i = 0;
    for (; i + 8 <= v.size(); i += 8) {
      uint64_t w;
      std::memcpy(&w, v.data() + i, 8);
      word(w);
    }
    if (i < v.size()) {
      uint64_t w = 0;
      std::memcpy(&w, v.data() + i, v.size() - i);
      word(w);
    }
  }
  uint64_t done() const {
    uint64_t x = h ^ (h >> 33);
    x *= 0xff51afd7ed558ccdull;
    return x ^ (x >> 33);
  }
};
}  // namespace

uint64_t commandDigest(const DrawCommand& c) {
  WordDigest h;
  h.word(uint64_t(c.kind) << 32 | uint32_t(c.flipX * 2 + c.flipY) << 16 | uint32_t(c.fill) << 8 | c.fillClockwise);
  h.s(c.sprite);
  h.f2(c.center.x, c.center.y), h.f2(c.size.x, c.size.y), h.fi(c.rotation, c.fillOrigin);
  h.col(c.color);
  h.fi(c.fillAmount, c.clipped);
  if (c.kind == DrawKind::Text) {
    h.s(c.text), h.s(c.font), h.fi(c.fontSize, int(c.alignment));
    h.col(c.outlineColor), h.fi(c.outlineWidth, c.bestFit), h.f2(c.bestFitMin, c.bestFitMax);
  }
  if (c.clipped) h.f2(c.clip.x, c.clip.y), h.f2(c.clip.w, c.clip.h);
  return h.done();
}

uint64_t DrawList::hash() const {
  std::vector<uint64_t> digests(commands.size());
  for (size_t i = 0; i < commands.size(); ++i) digests[i] = commandDigest(commands[i]);
  return hash(digests);
}

uint64_t DrawList::hash(const std::vector<uint64_t>& digests) const {
  WordDigest h;
  h.f2(screen.x, screen.y);
  h.col(background);
  for (uint64_t d : digests) h.word(d);
  return h.done();
}

}  // namespace engine
