#pragma once
// A texture the frame is drawn into when the window cannot keep its picture between frames (GL that
// cannot show parts of its back buffer) or the game asked for a smaller render size: the texture
// keeps the picture, so a frame that changed a little redraws only its changed rectangles there,
// and each shown frame is one copy of the texture onto the window's game area (scaled up when it is
// smaller; the window keeps its size).
#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FrameTarget {
 public:
  explicit FrameTarget(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Makes the texture this size in pixels; false when the renderer cannot draw into textures.
  // `fresh` tells whether the texture was just made (its picture is then undefined).
  bool ensure(Vec2 size, bool& fresh);
  // Draws into the texture from now on, a screen of `screen` pixels scaled to the texture's size.
  void begin(Vec2 screen);
  // Draws into the window again.
  void finish();
  // Copies the texture over the renderer's whole viewport (the window's game area).
  void show();
  // The texture's size in pixels (zero before ensure).
  Vec2 size() const { return size_; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  Vec2 size_{};
  bool failed_ = false;
};

}  // namespace engine
