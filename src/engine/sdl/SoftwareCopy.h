#pragma once
// The software renderer's unscaled sprite copies drawn by our own pixel loops (SoftBlit) straight
// onto the window's picture, once SDL has drawn what it had queued: the same bytes SDL's blit gives,
// at a fraction of its cost. Every other case (a texture drawn into, a scaled renderer, other pixel
// formats or blend modes) is left to SDL.
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Surface;

namespace engine {

// True for SDL's software renderer (a window's or a surface's), whose pictures our copies can read.
bool isSoftwareRenderer(SDL_Renderer* renderer);

class SoftwareCopy {
 public:
  explicit SoftwareCopy(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Copies `src` of the texture, its top-left corner at renderer pixel (x, y) of the viewport, under
  // the renderer's clip, with the texture's blend mode, tint and alpha, as SDL_RenderCopy would;
  // false (nothing drawn) where SDL is to draw it.
  bool copy(SDL_Texture* texture, const SDL_Rect& src, int x, int y);
  // Whether copies are ours (the default) or all SDL's, for comparing the two.
  void setEnabled(bool on) { enabled_ = on; }

 private:
  // The window picture the renderer draws into now, or null when it is not one we draw on.
  SDL_Surface* target();

  SDL_Renderer* renderer_;
  bool enabled_ = true;
};

}  // namespace engine
