/*
 * Builds a separate canvas of plain objects: a nearly opaque cover, then three lines of text
 * placed by vertical anchor bands. The caller gets the root, whose children hold the rest.
 */
#include "app/LoadFailureNotice.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Drawn over every canvas of the game screen.
constexpr int kNoticeSortingOrder = 32000;

GameObject* stretched(Engine& e, const char* name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax) {
  GameObject* o = e.createObject(name, parent);
  auto* rt = o->addComponent<RectTransform>();
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  // With anchors apart horizontally the size is relative to the parent: 80 units narrower, so 1000
  // on a canvas 1080 wide.
  rt->sizeDelta = {-80, 0};
  return o;
}

void addText(GameObject* o, const std::string& s, float size) {
  auto* t = o->addComponent<Text>();
  t->text = s;
  t->font = "DejaVuSans";
  t->fontSize = size;
  // The reason can be any length, so the text may shrink from its nominal size down to 18 to stay
  // in its band.
  t->bestFit = true;
  t->bestFitMin = 18;
  t->bestFitMax = size;
  t->color = Color::white();
}

}  // namespace

GameObject* ShowLoadFailureNotice(Engine& e, const std::string& reason) {
  GameObject* root = e.createObject("LoadFailureNotice");
  root->addComponent<RectTransform>();
  root->addComponent<Canvas>()->sortingOrder = kNoticeSortingOrder;
  root->addComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
  GameObject* cover = stretched(e, "Cover", root, {0, 0}, {1, 1});
  // Drops the side margin stretched() gives, so no strip stays uncovered.
  cover->getComponent<RectTransform>()->sizeDelta = {0, 0};
  cover->addComponent<Image>()->color = Color::rgba8(20, 16, 32, 235);
  addText(stretched(e, "Title", root, {0, 0.6f}, {1, 0.7f}), "This level cannot be played", 64);
  addText(stretched(e, "Reason", root, {0, 0.42f}, {1, 0.58f}), reason, 34);
  addText(stretched(e, "Way out", root, {0, 0.3f}, {1, 0.36f}), "Press Back (Esc) or close the window", 36);
  return root;
}
