#include "engine/render/DirtyRegions.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float area(const Rect& r) { return r.w * r.h; }

// Outward to whole pixels, one pixel of margin for filtering, clipped to the screen.
Rect snap(const Rect& r, Vec2 screen) {
  float x0 = std::max(0.0f, std::floor(r.x) - 1), y0 = std::max(0.0f, std::floor(r.y) - 1);
  float x1 = std::min(screen.x, std::ceil(r.x + r.w) + 1), y1 = std::min(screen.y, std::ceil(r.y + r.h) + 1);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

Rect rotatedBounds(const DrawCommand& c) {
  float hw = std::fabs(c.size.x) / 2, hh = std::fabs(c.size.y) / 2;
  if (c.rotation != 0) {
    float r = c.rotation * kDegToRad, cs = std::fabs(std::cos(r)), sn = std::fabs(std::sin(r));
    float w = hw * cs + hh * sn, h = hw * sn + hh * cs;
    hw = w, hh = h;
  }
  return {c.center.x - hw, c.center.y - hh, 2 * hw, 2 * hh};
}

Rect unite(const Rect& a, const Rect& b) {
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void DirtyRegions::merge(std::vector<Rect>& rects, Vec2 screen) {
  // Two rectangles become one when they overlap or when their union wastes little.
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        Rect u = unite(rects[i], rects[j]);
        if (overlaps(rects[i], rects[j]) || area(u) <= (area(rects[i]) + area(rects[j])) * 1.25f + 256) {
          rects[i] = u;
          rects.erase(rects.begin() + long(j));
          merged = true;
          break;
        }
      }
  }
  while (rects.size() > kMaxRects) {
    // Join the pair whose union grows least.
    size_t bi = 0, bj = 1;
    float best = -1;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        float grow = area(unite(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
        if (best < 0 || grow < best) best = grow, bi = i, bj = j;
      }
    rects[bi] = unite(rects[bi], rects[bj]);
    rects.erase(rects.begin() + long(bj));
  }
  float total = 0;
  for (const Rect& r : rects) total += area(r);
  if (total > kFullShare * screen.x * screen.y) rects = {Rect{0, 0, screen.x, screen.y}};
}

namespace {
bool byDigest(const DrawnPiece& a, const DrawnPiece& b) { return a.digest < b.digest; }
}  // namespace

std::vector<Rect> DirtyRegions::diff(const std::vector<DrawnPiece>& before, const std::vector<DrawnPiece>& after,
                                     Vec2 screen, bool orderChanged) {
  std::vector<DrawnPiece> old = before, now = after;
  std::sort(old.begin(), old.end(), byDigest);
  std::sort(now.begin(), now.end(), byDigest);
  return diffSorted(old, now, screen, orderChanged);
}

std::vector<Rect> DirtyRegions::diffInPlace(const std::vector<std::pair<DrawnPiece, DrawnPiece>>& replaced,
                                            Vec2 screen) {
  if (replaced.empty()) return {Rect{0, 0, screen.x, screen.y}};
  std::vector<Rect> marks;
  for (const auto& [before, after] : replaced)
    for (const Rect& r : {before.bounds, after.bounds})
      if (Rect s = snap(r, screen); s.w > 0 && s.h > 0) marks.push_back(s);
  merge(marks, screen);
  return marks;
}

std::vector<Rect> DirtyRegions::diffSorted(const std::vector<DrawnPiece>& old, const std::vector<DrawnPiece>& now,
                                           Vec2 screen, bool orderChanged) {
  // Both frames' pieces walked side by side in digest order: equal digests pair up.
  std::vector<Rect> marks;
  bool changed = false;  // some piece came or went (perhaps off screen, marking nothing)
  auto mark = [&](const Rect& r) {
    changed = true;
    Rect s = snap(r, screen);
    if (s.w > 0 && s.h > 0) marks.push_back(s);
  };
  size_t i = 0, j = 0;
  while (i < old.size() || j < now.size()) {
    if (j == now.size() || (i < old.size() && old[i].digest < now[j].digest)) {
      mark(old[i++].bounds);  // gone
    } else if (i == old.size() || now[j].digest < old[i].digest) {
      mark(now[j++].bounds);  // new
    } else {
      // The same digest is the same picture at the same place, except when the bounds differ
      // (a text laid out anew).
      if (!(old[i].bounds == now[j].bounds)) mark(old[i].bounds), mark(now[j].bounds);
      ++i, ++j;
    }
  }
  if (marks.empty()) {
    if (orderChanged && !changed) return {Rect{0, 0, screen.x, screen.y}};
    return {};
  }
  merge(marks, screen);
  return marks;
}

}  // namespace engine
