#pragma once
// Which parts of the screen changed between two frames. Each drawn command is remembered by a
// digest of what it draws and the pixels it covers; a command that is in one frame and not in the
// other marks both its old and new pixels. The marks are merged into a few rectangles; when they
// cover most of the screen, the whole screen is one rectangle.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// One drawn command: its digest and the screen pixels it may touch.
struct DrawnPiece {
  uint64_t digest = 0;
  Rect bounds;
};

class DirtyRegions {
 public:
  // At most this many rectangles come out; more are merged.
  static constexpr size_t kMaxRects = 12;
  // Above this share of the screen the whole screen is redrawn.
  static constexpr float kFullShare = 0.55f;

  // The changed rectangles (whole pixels, inside the screen) from the last frame to this one; none
  // when the changes are all off screen. An order change with the same pieces (nothing added,
  // nothing removed) marks the whole screen.
  static std::vector<Rect> diff(const std::vector<DrawnPiece>& before, const std::vector<DrawnPiece>& after,
                                Vec2 screen, bool orderChanged);
  // The same from both frames' pieces already sorted by digest (no copies, no sorting).
  static std::vector<Rect> diffSorted(const std::vector<DrawnPiece>& before, const std::vector<DrawnPiece>& after,
                                      Vec2 screen, bool orderChanged);
  // The same for two frames of equal length that differ in place: the pieces whose digest changed,
  // each with the one it replaced (their old and new pixels are marked). A frame where no piece
  // changed (its background did) marks the whole screen.
  static std::vector<Rect> diffInPlace(const std::vector<std::pair<DrawnPiece, DrawnPiece>>& replaced, Vec2 screen);
  // Merges overlapping or close rectangles until at most kMaxRects remain.
  static void merge(std::vector<Rect>& rects, Vec2 screen);
};

// Screen bounds of a sprite or fill command after rotation (texts need their laid-out size).
Rect rotatedBounds(const DrawCommand& c);
// The smallest rectangle holding both.
Rect unite(const Rect& a, const Rect& b);
// True when the rectangles share some area.
bool overlaps(const Rect& a, const Rect& b);

}  // namespace engine
