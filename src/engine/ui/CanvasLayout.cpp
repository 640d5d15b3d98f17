/*
 * Walks a canvas tree depth first and writes one UiNode per active object. Rectangles are worked
 * out in canvas units with y up, then scaled and flipped to pixels with y down. Going down the
 * tree, scale and offset travel in an Affine, rotation separately in a Turn, and clip, alpha and
 * flags in a copy of the parent's node. The walk also writes back: it stores screen rectangles in
 * the RectTransforms and sets the anchors of slider fills.
 */
#include "engine/ui/CanvasLayout.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Maps a node's local canvas coordinates to the root canvas: root = offset + local * k.
struct Affine {
  Vec2 offset{0, 0};
  Vec2 k{1, 1};
  Vec2 apply(Vec2 p) const { return {offset.x + p.x * k.x, offset.y + p.y * k.y}; }
};

// A turn on screen: p -> pivot + R(degrees clockwise) (p - pivot), composed with the turns above.
struct Turn {
  float degrees = 0;
  Vec2 offset{0, 0};  // apply(p) = R p + offset
  Vec2 apply(Vec2 p) const {
    if (degrees == 0) return p + offset;
    return rotateDeg(p, degrees) + offset;  // y down: a positive angle turns clockwise
  }
  // This turn followed after a further one of `deg` about `pivot` (both in unturned screen pixels).
  Turn then(float deg, Vec2 pivot) const {
    if (deg == 0) return *this;
    // Example: 90 degrees about (10, 0) with no earlier turn gives offset (10, 0) - (0, 10) = (10,
    // -10), which maps the pivot back to itself.
    Turn t;
    t.degrees = degrees + deg;
    // apply(pivot + R_deg (p - pivot)) = R_total p + apply(pivot) - R_total pivot
    t.offset = apply(pivot) - rotateDeg(pivot, t.degrees);
    return t;
  }
};

// Rectangles that do not overlap give a zero width or height, not a negative one.
Rect intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The components the layout reads, found in one pass over the object's list (the first of each
// type, as getComponent answers).
struct Parts {
  RectTransform* rect = nullptr;
  Button* button = nullptr;
  CanvasGroup* group = nullptr;
  Mask* mask = nullptr;
  Slider* slider = nullptr;
  Image* image = nullptr;
  Text* text = nullptr;

  explicit Parts(const GameObject& o) {
    for (const auto& c : o.components()) {
      TypeId t = c->typeId();
      Component* p = c.get();
      if (t == typeIdOf<RectTransform>()) pick(rect, p);
      else if (t == typeIdOf<Image>()) pick(image, p);
      else if (t == typeIdOf<Text>()) pick(text, p);
      else if (t == typeIdOf<Button>()) pick(button, p);
      else if (t == typeIdOf<CanvasGroup>()) pick(group, p);
      else if (t == typeIdOf<Mask>()) pick(mask, p);
      else if (t == typeIdOf<Slider>()) pick(slider, p);
    }
  }
  template <class T>
  static void pick(T*& slot, Component* c) {
    // The cast is unchecked; the caller must have compared the type id first.
    if (!slot) slot = static_cast<T*>(c);
  }
};

struct Walker {
  Vec2 screen;
  float sf;
  std::vector<UiNode>* out;

  // Sorts the two corners because a negative scale swaps them. Example of the flip: with sf 2 on a
  // screen 1000 high, canvas y 100 to 150 gets its top at 1000 - 300 = 700 and a height of 100.
  Rect toScreen(const Rect& r, const Affine& t) const {
    Vec2 a = t.apply({r.x, r.y}), b = t.apply({r.x + r.w, r.y + r.h});
    float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    return {x0 * sf, screen.y - y1 * sf, (x1 - x0) * sf, (y1 - y0) * sf};
  }

  void visit(GameObject& o, const Rect& parent, const Affine& parentT, const Turn& parentTurn,
             const UiNode& inherited) const {
    // Skips the whole subtree; its RectTransforms keep the screen rectangle of an earlier layout.
    if (!o.activeSelf()) return;
    Parts parts(o);
    RectTransform* rt = parts.rect;
    // Without a RectTransform the object takes its parent's whole rectangle and scales and turns
    // about the middle.
    Rect local = rt ? rt->layoutIn(parent) : parent;
    Vec3 lp = o.localPosition();
    local.x += lp.x;
    local.y += lp.y;
    Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    Vec2 pivotPos{local.x + pivot.x * local.w, local.y + pivot.y * local.h};
    Vec3 ls = o.localScale();
    Vec2 s{ls.x, ls.y};
    // The copy brings down clip, alpha, flags and pressedLook; the fields that belong to one
    // object are overwritten below.
    UiNode node = inherited;
    node.object = &o;
    node.image = parts.image;
    node.text = parts.text;
    node.button = parts.button;
    node.mask = parts.mask;
    Button* button = parts.button;
    if (button && button->pressed()) {
      s = s * button->pressedScale;
      node.pressedLook = true;
    }
    // T(p) = parentT(pivotPos + (p - pivotPos) * s)
    Affine t;
    t.k = {parentT.k.x * s.x, parentT.k.y * s.y};
    // Keeps the pivot in place under scaling: with no parent transform, pivot 100 and s 0.5, the
    // offset is 50, so 100 maps to 50 + 50 = 100 and 120 maps to 110.
    Vec2 base = parentT.apply({pivotPos.x - pivotPos.x * s.x, pivotPos.y - pivotPos.y * s.y});
    t.offset = base;
    node.rect = toScreen(local, t);
    // Keeps the vertical factor only, without sf, which the drawing pass multiplies in.
    node.scale = std::abs(t.k.y);
    // The object's z angle turns counter-clockwise, as it looks on screen.
    Vec2 pivotCanvas = parentT.apply(pivotPos);
    // Turn works in pixels with y down, so the pivot is converted first, and it must be the
    // unturned one because parentTurn is applied inside then.
    Turn turn = parentTurn.then(-o.localRotation(), {pivotCanvas.x * sf, screen.y - pivotCanvas.y * sf});
    node.center = turn.apply(node.rect.center());
    node.rotation = turn.degrees;
    if (CanvasGroup* g = parts.group) {
      node.alpha *= g->alpha;
      node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts;
      node.interactable = node.interactable && g->interactable;
    }
    if (rt) rt->setScreenRect(node.rect);
    // Must come before the clip is narrowed: a mask limits its children, not its own image.
    out->push_back(node);
    if (parts.mask) {
      // Nested masks limit together, so the children keep only the area shared with the clip from
      // above.
      node.clip = node.clipped ? intersect(node.clip, node.rect) : node.rect;
      node.clipped = true;
    }
    // Must run before the children are visited, so that a fill below the slider is laid out with
    // the current value. Value 30 in a range of 0 to 120 sets anchorMax.x to 0.25, a quarter of
    // the parent's width when sizeDelta.x is 0.
    if (Slider* slider = parts.slider)
      if (GameObject* fill = slider->fillObject())
        if (auto* frt = fill->getComponent<RectTransform>()) {
          frt->anchorMin.x = 0;
          frt->anchorMax.x = slider->normalizedValue();
        }
    // Children get the unscaled rectangle, since t already carries the scale; passing a scaled one
    // would apply it twice.
    for (auto& ch : o.children()) visit(*ch, local, t, turn, node);
  }
};

}  // namespace

std::vector<UiNode> CanvasLayout::layout(const Canvas& canvas, Vec2 screen) {
  std::vector<UiNode> out;
  layoutInto(canvas, screen, out);
  return out;
}

void CanvasLayout::layoutInto(const Canvas& canvas, Vec2 screen, std::vector<UiNode>& out) {
  out.clear();
  GameObject* root = canvas.gameObject();
  // An inactive canvas leaves out empty. The canvas's visible switch is not looked at here.
  if (!root || !root->activeInHierarchy()) return;
  float sf = canvas.scaleFactor(screen);
  Vec2 size = screen / sf;
  Walker w{screen, sf, &out};
  UiNode rootNode;
  Parts parts(*root);
  rootNode.object = root;
  rootNode.image = parts.image;
  rootNode.text = parts.text;
  rootNode.button = parts.button;
  rootNode.mask = parts.mask;
  // The root covers the whole screen whatever its own position, scale, rotation or anchors say.
  rootNode.rect = {0, 0, screen.x, screen.y};
  rootNode.scale = 1;
  rootNode.center = rootNode.rect.center();
  if (RectTransform* rt = parts.rect) rt->setScreenRect(rootNode.rect);
  if (CanvasGroup* g = parts.group) {
    rootNode.alpha = g->alpha;
    rootNode.blocksRaycasts = g->blocksRaycasts;
    rootNode.interactable = g->interactable;
  }
  out.push_back(rootNode);
  Rect full{0, 0, size.x, size.y};
  for (auto& ch : root->children()) w.visit(*ch, full, Affine{}, Turn{}, rootNode);
}

// Uses the highest canvas above the object, because a nested canvas is laid out as part of its
// root's tree. Each call lays out that whole tree, with the same writes to RectTransforms and
// slider fills, and an inactive object gets an empty rectangle.
Rect CanvasLayout::screenRectOf(const GameObject& object, Vec2 screen) {
  Canvas* canvas = nullptr;
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto* c = o->getComponent<Canvas>()) canvas = c;
  if (!canvas) return {};
  for (const UiNode& n : layout(*canvas, screen))
    if (n.object == &object) return n.rect;
  return {};
}

}  // namespace engine
