/*
 * Turns laid-out canvases into draw commands. The installed pass takes the canvases in drawing
 * order, lays each one out into a node vector shared by them all, and appends up to two commands
 * per node: its image, then its text. Commands follow node order, so a parent's come before its
 * children's. Node rectangles are already in screen pixels; only text sizes are still scaled here.
 */
#include "engine/ui/CanvasDrawPass.h"

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"

namespace engine {

namespace {
Color mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void CanvasDrawPass::appendCanvas(const Canvas& canvas, DrawList& out, const SpriteCatalog& catalog,
                                  const SortingLayers& layers, std::vector<UiNode>& nodes) {
  Vec2 screen = out.screen;
  bool overlay = canvas.renderMode == Canvas::RenderMode::Overlay;
  int layer = overlay ? kOverlayLayer : layers.indexOf(canvas.sortingLayer);
  float sf = canvas.scaleFactor(screen);
  // Replaces the previous canvas's nodes, so the vector must not be read for an earlier canvas
  // after this.
  CanvasLayout::layoutInto(canvas, screen, nodes);
  for (const UiNode& n : nodes) {
    if (!n.image && !n.text) continue;
    DrawCommand c;
    c.layer = layer;
    c.order = canvas.sortingOrder;
    c.clipped = n.clipped;
    c.clip = n.clip;
    Button* button = n.button;
    if (Image* img = n.image; img && img->visible) {
      Mask* mask = n.mask;
      // Hiding the mask's graphic skips only this drawing; the layout has already put the clip on
      // the children.
      if (!(mask && !mask->showMaskGraphic)) {
        Color col = img->color;
        // Disabled wins over pressed, so the two tints are not combined. Only the button's own
        // flag counts here, not the canvas groups' interactable.
        if (button && !button->interactable) col = mul(col, button->disabledTint);
        else if (button && button->pressed()) col = mul(col, button->pressedTint);
        col.a *= n.alpha;
        if (col.a > 0 && n.rect.w > 0 && n.rect.h > 0) {
          Rect r = n.rect;
          if (!img->sprite.empty() && img->preserveAspect)
            if (const SpriteInfo* s = catalog.find(img->sprite); s && s->width > 0 && s->height > 0) {
              // The smaller ratio makes both sides fit: a 200x100 sprite in a 100x100 rectangle
              // gives k = min(0.5, 1) = 0.5, so it is drawn 100x50, centred with 25 pixels free
              // above and below.
              float k = std::min(r.w / s->width, r.h / s->height);
              Vec2 sz{s->width * k, s->height * k};
              r = {r.x + (r.w - sz.x) / 2, r.y + (r.h - sz.y) / 2, sz.x, sz.y};
            }
          c.kind = img->sprite.empty() ? DrawKind::Fill : DrawKind::Sprite;
          c.sprite = img->sprite;
          c.center = n.center;  // a kept aspect shrinks the picture about its centre
          c.size = {r.w, r.h};
          c.rotation = n.rotation;
          c.color = col;
          c.fill = img->fillMethod;
          c.fillAmount = img->fillAmount;
          c.fillOrigin = img->fillOrigin;
          c.fillClockwise = img->fillClockwise;
          // A fill cut to nothing adds no command. The move may empty c, so the text below must
          // not reuse it.
          if (!(c.fill != FillMethod::None && c.fillAmount <= 0)) out.add(std::move(c));
        }
      }
    }
    if (Text* txt = n.text; txt && txt->visible && !txt->text.empty()) {
      Color col = txt->color;
      col.a *= n.alpha;
      if (col.a > 0) {
        DrawCommand t;
        t.kind = DrawKind::Text;
        t.layer = layer;
        t.order = canvas.sortingOrder;
        t.clipped = n.clipped;
        t.clip = n.clip;
        t.center = n.center;  // texts follow a turned parent but are drawn upright
        t.size = {n.rect.w, n.rect.h};
        t.color = col;
        t.text = txt->text;
        t.font = txt->font;
        // Text sizes are in canvas units and need both the canvas scale and the node's own: sf 2
        // under a button pressed to 0.95 gives k = 1.9, so fontSize 40 becomes 76 pixels.
        float k = sf * n.scale;
        t.fontSize = txt->fontSize * k;
        t.alignment = txt->alignment;
        t.outlineColor = txt->outlineColor;
        // The outline fades with the canvas groups but not with the text colour's alpha; once that
        // alpha reaches 0 the whole text is skipped, outline included.
        t.outlineColor.a *= n.alpha;
        t.outlineWidth = txt->outlineWidth * k;
        t.bestFit = txt->bestFit;
        t.bestFitMin = txt->bestFitMin * k;
        t.bestFitMax = txt->bestFitMax * k;
        out.add(std::move(t));
      }
    }
  }
}

void CanvasDrawPass::append(Engine& engine, DrawList& out, const SpriteCatalog& catalog, const SortingLayers& layers,
                            std::vector<UiNode>& nodes) {
  for (Canvas* c : UiRaycast::canvases(engine)) appendCanvas(*c, out, catalog, layers, nodes);
}

void CanvasDrawPass::install(DrawListBuilder& builder) {
  const SpriteCatalog* catalog = &builder.catalog();
  const SortingLayers* layers = &builder.layers();
  // The layout's storage is kept with the pass from frame to frame.
  auto nodes = std::make_shared<std::vector<UiNode>>();
  // The pass holds plain pointers to the builder's catalog and layers, so both must outlive it.
  builder.addPass([catalog, layers, nodes](Engine& e, DrawList& out) { append(e, out, *catalog, *layers, *nodes); });
}

}  // namespace engine
