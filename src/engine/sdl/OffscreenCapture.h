#pragma once
// Draws frames without a window on a software renderer over a memory surface (always the same
// renderer, so saved pictures are stable from run to run) and saves them as PNG.
#include <memory>
#include <string>

#include "engine/headless/FrameCapture.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/sdl/FontLibrary.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class SdlDrawer;

class OffscreenCapture : public FrameCapture {
 public:
  OffscreenCapture(const DrawListBuilder& builder, FontLibrary& fonts);
  ~OffscreenCapture() override;

  bool capture(Engine& engine, Vec2 screen, const std::string& pngPath) override;
  // Draws the current frame and returns the surface it was drawn on (owned here), or null.
  SDL_Surface* render(Engine& engine, Vec2 screen);
  // Draws a prepared list (benchmarks).
  SDL_Surface* renderList(const DrawList& list);

 private:
  bool prepare(Vec2 screen);
  const DrawListBuilder& builder_;
  FontLibrary& fonts_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlDrawer> drawer_;
  DrawList list_;
};

// Saves the game area of a window renderer's current picture as PNG.
bool saveRendererPng(SDL_Renderer* renderer, const Rect& area, const std::string& pngPath);

}  // namespace engine
