#pragma once
// The frame as a list of draw commands in screen pixels, sorted back to front. Built without any
// graphics library so the SDL backend, the headless capture and the tests share one description.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class DrawKind { Sprite, Fill, Text };

// How an image is partly drawn (bars, radial timers).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

struct DrawCommand {
  DrawKind kind = DrawKind::Sprite;
  std::string sprite;          // Sprite: picture name
  Vec2 center;                 // screen pixels (y down)
  Vec2 size;                   // screen pixels, before rotation
  float rotation = 0;          // degrees, clockwise on screen
  Color color = Color::white();
  bool flipX = false, flipY = false;
  // Partial fill (Sprite): the kept part of the picture, 0..1.
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
  int fillOrigin = 0;          // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 top
  bool fillClockwise = true;
  // Text.
  std::string text;
  std::string font;            // font name ("Comfortaa-Bold", "DejaVuSans", ...)
  float fontSize = 0;          // pixels
  TextAnchor alignment = TextAnchor::MiddleCenter;
  Color outlineColor = Color::clear();
  float outlineWidth = 0;      // pixels; 0 = no outline
  bool bestFit = false;
  float bestFitMin = 0, bestFitMax = 0;  // pixels
  // Clipping by masks (screen pixels).
  bool clipped = false;
  Rect clip;
  // Sorting (filled by the builders): layer index, order within it, distance, insertion order.
  int layer = 0;
  int order = 0;
  float depth = 0;             // larger draws first (farther away)
  uint32_t sequence = 0;
  // commandDigest of the fields above, filled in by a maker that keeps its command between frames
  // (0: not known; the fields must not change once it is set).
  uint64_t digest = 0;
};

struct DrawList {
  Vec2 screen;                          // pixels
  Color background = Color::black();
  std::vector<DrawCommand> commands;

  // Adds a command, numbering it for stable sorting.
  DrawCommand& add(DrawCommand&& c);
  // Adds a copy of a kept command, numbered the same way; after refill() a kept command already in
  // its slot from the last frame (same digest, same sort keys) is not copied again.
  DrawCommand& add(const DrawCommand& c);
  // Starts the next frame's commands in this frame's storage: adds fill the old slots in turn
  // (`commands` holds last frame's tail until finishRefill()).
  void refill() { refill_ = 0, refilling_ = true; }
  // Ends a refill: drops the slots the frame did not fill.
  void finishRefill();
  // Sorts back to front: layer, order, depth (far first), insertion order.
  void sort();
  // A digest of everything drawn; equal digests draw equal frames.
  uint64_t hash() const;
  // The same digest from the commands' own digests (commandDigest, one per command, in order).
  uint64_t hash(const std::vector<uint64_t>& digests) const;
  void clear() { commands.clear(), refilling_ = false; }

 private:
  // The next slot a refill writes (refilling_), else adds append.
  size_t refill_ = 0;
  bool refilling_ = false;
  // The slot for the next command: an old one during a refill, else a new one at the end.
  DrawCommand* nextSlot();
  // What the last sort saw and the order it chose (kept for the next frame's sort).
  struct SortKey {
    int layer = 0, order = 0;
    float depth = 0;
    uint32_t sequence = 0;
    bool operator==(const SortKey&) const = default;
  };
  std::vector<SortKey> sortKeys_;
  std::vector<SortKey> newKeys_;  // this sort's keys (storage kept)
  std::vector<uint32_t> sortOrder_;
  std::vector<DrawCommand> sorted_;  // the sort's scratch storage
};

// The digest of one command: equal digests draw the same pixels (given the same pictures).
uint64_t commandDigest(const DrawCommand& c);
// The command's kept digest when its maker filled it in, else commandDigest.
inline uint64_t digestOf(const DrawCommand& c) { return c.digest ? c.digest : commandDigest(c); }

}  // namespace engine
