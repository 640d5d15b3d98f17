#pragma once
// Draw commands the window tests draw: a filled box and an outlined label, as the game's canvases
// make them.
#include "engine/render/DrawList.h"

#include <string>

namespace drawtest {

// A box of colour c centred on (x, y).
inline engine::DrawCommand box(float x, float y, float w, float h, engine::Color c) {
  engine::DrawCommand d;
  d.kind = engine::DrawKind::Fill;
  d.center = {x, y};
  d.size = {w, h};
  d.color = c;
  return d;
}

// A 20-point outlined text centred on (x, y) in a 120x30 box.
inline engine::DrawCommand label(const std::string& s, float x, float y) {
  engine::DrawCommand d;
  d.kind = engine::DrawKind::Text;
  d.text = s;
  d.font = "DejaVuSans";
  d.fontSize = 20;
  d.center = {x, y};
  d.size = {120, 30};
  d.outlineColor = engine::Color::black();
  d.outlineWidth = 2;
  return d;
}

}  // namespace drawtest
