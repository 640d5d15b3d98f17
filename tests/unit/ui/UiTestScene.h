/*
 * Builds canvases and elements for the interface tests directly in an Engine. A test makes a
 * canvas first, then passes it or one of its elements as the parent of the next element. The
 * Engine creates the objects, and the tests get plain pointers to them.
 */
#pragma once
// A small canvas built by hand for the interface tests.
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// With match 0 the scale follows the screen's width alone.
inline engine::GameObject* makeCanvas(engine::Engine& e, engine::Vec2 reference = {1080, 1920}, float match = 0) {
  engine::GameObject* c = e.createObject("Canvas");
  c->addComponent<engine::RectTransform>();
  c->addComponent<engine::Canvas>();
  auto* s = c->addComponent<engine::CanvasScaler>();
  s->referenceResolution = reference;
  s->matchWidthOrHeight = match;
  return c;
}

// Equal anchors make size the element's full size; with stretched anchors it is added to their
// span. Pass false for image when the element should have no Image to be hit, as for a bare text
// label.
inline engine::GameObject* makeElement(engine::Engine& e, const char* name, engine::GameObject* parent,
                                       engine::Vec2 amin, engine::Vec2 amax, engine::Vec2 pivot, engine::Vec2 pos,
                                       engine::Vec2 size, bool image = true) {
  engine::GameObject* o = e.createObject(name, parent);
  auto* rt = o->addComponent<engine::RectTransform>();
  rt->anchorMin = amin;
  rt->anchorMax = amax;
  rt->pivot = pivot;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  if (image) o->addComponent<engine::Image>();
  return o;
}

}  // namespace uitest
