#include "engine/ui/UiRaycast.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
bool catches(const Graphic* g) { return g && g->visible && g->raycastTarget; }
}  // namespace

std::vector<Canvas*> UiRaycast::canvases(Engine& engine) {
  // The canvases keep a list of themselves; put in the order of a walk over every object, which
  // breaks ties between canvases of the same order.
  std::vector<std::pair<std::vector<size_t>, Canvas*>> found;
  for (Component* component : engine.listed(typeIdOf<Canvas>())) {
    auto* c = static_cast<Canvas*>(component);
    GameObject* o = c->gameObject();
    if (!o || !o->activeInHierarchy() || o->getComponent<Canvas>() != c || !c->visible) continue;
    bool nested = false;
    for (GameObject* p = o->parent(); p && !nested; p = p->parent()) nested = p->getComponent<Canvas>() != nullptr;
    if (nested) continue;  // nested canvases belong to their root canvas
    std::vector<size_t> path = engine.treePath(*o);
    if (!path.empty()) found.push_back({std::move(path), c});
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Canvas*> out;
  out.reserve(found.size());
  for (auto& f : found) out.push_back(f.second);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    bool ao = a->renderMode == Canvas::RenderMode::Overlay, bo = b->renderMode == Canvas::RenderMode::Overlay;
    if (ao != bo) return !ao;
    return a->sortingOrder < b->sortingOrder;
  });
  return out;
}

namespace {
// The elements of one canvas that catch the pointer, topmost first.
template <typename Add>
void targetsOf(const Canvas& canvas, Vec2 screen, Add add) {
  auto nodes = CanvasLayout::layout(canvas, screen);
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    const UiNode& n = *it;
    if (!n.blocksRaycasts) continue;
    if (!catches(n.object->getComponent<Image>()) && !catches(n.object->getComponent<Text>())) continue;
    add(n);
  }
}
}  // namespace

UiTargets::UiTargets(Engine& engine, Vec2 screen) {
  auto list = UiRaycast::canvases(engine);
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    targetsOf(**it, screen, [&](const UiNode& n) { targets_.push_back({n.object, n.rect, n.clipped, n.clip}); });
}

bool UiTargets::hits(Vec2 point) const {
  for (const Target& t : targets_)
    if (t.contains(point)) return true;
  return false;
}

std::vector<GameObject*> UiRaycast::raycast(const Canvas& canvas, Vec2 point, Vec2 screen) {
  std::vector<GameObject*> hits;
  targetsOf(canvas, screen, [&](const UiNode& n) {
    if (n.rect.contains(point) && !(n.clipped && !n.clip.contains(point))) hits.push_back(n.object);
  });
  return hits;
}

bool UiRaycast::hitsAny(Engine& engine, Vec2 point, Vec2 screen) {
  // Every canvas is laid out, as raycastAll does, whatever the first ones hold.
  bool hit = false;
  auto list = canvases(engine);
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    targetsOf(**it, screen, [&](const UiNode& n) {
      hit = hit || (n.rect.contains(point) && !(n.clipped && !n.clip.contains(point)));
    });
  return hit;
}

std::vector<GameObject*> UiRaycast::raycastAll(Engine& engine, Vec2 point, Vec2 screen) {
  std::vector<GameObject*> hits;
  auto list = canvases(engine);
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    auto h = raycast(**it, point, screen);
    hits.insert(hits.end(), h.begin(), h.end());
  }
  return hits;
}

}  // namespace engine
