/*
 * Builds a crowded scene from code alone: a camera and background, many ball sprites, and a canvas
 * with bars, panels, texts and buttons. The balls take their places and angles from the engine's
 * random source, and everything else stands at fixed positions. All balls hang under one parent,
 * whose Turner component then rotates them as the engine runs frames.
 */
#include "app/BenchScene.h"

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fx/CameraSize.h"

using namespace engine;

namespace {

// Turns the object's children by 90 degrees per second, scaled by frame time so the speed does not
// depend on the frame rate: a frame of 0.02 s adds 1.8 degrees. One component on the parent serves
// all the balls, so they need no update of their own.
class Turner : public Behaviour {
 public:
  void update() override {
    float dt = engine().time().deltaTime;
    for (auto& c : gameObject()->children()) c->setLocalRotation(c->localRotation() + 90 * dt);
  }
};

// Creates an object and its rectangle in one go. With equal anchors, size is the full size; with
// anchors apart, it is added to the span between them, so a width of -20 between anchors 0 and 1
// is 20 less than the parent's.
GameObject* ui(Engine& e, const std::string& name, GameObject* parent, Vec2 amin, Vec2 amax, Vec2 pos, Vec2 size) {
  GameObject* o = e.createObject(name, parent);
  auto* rt = o->addComponent<RectTransform>();
  rt->anchorMin = amin;
  rt->anchorMax = amax;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return o;
}

}  // namespace

void buildBenchScene(Engine& e, int balls) {
  GameObject* cam = e.createObject("Main Camera");
  cam->setLocalPosition({0, 0, -10});
  cam->addComponent<Camera>();
  cam->addComponent<CameraSize>();
  GameObject* bg = e.createObject("Background");
  bg->addComponent<SpriteRenderer>()->sprite = "background";
  // The low order keeps the background behind sprites of the same layer.
  bg->getComponent<SpriteRenderer>()->orderInLayer = -100;

  const char* colours[] = {"ball_blue", "ball_green", "ball_red", "ball_violet", "ball_yellow"};
  GameObject* board = e.createObject("-Ball");
  board->addComponent<Turner>();
  Random& rnd = e.random();
  for (int i = 0; i < balls; ++i) {
    GameObject* b = e.createObject("ball", board);
    // Each ball draws x, y and then its angle, and a braced list is evaluated left to right, so
    // equal seeds give equal scenes. One more draw in this loop would move all later balls.
    b->setLocalPosition({rnd.range(-3.8f, 3.8f), rnd.range(-6.5f, 6.5f), 0});
    b->setLocalRotation(rnd.range(0.0f, 360.0f));
    auto* r = b->addComponent<SpriteRenderer>();
    r->sprite = colours[i % 5];
    r->sortingLayer = "Ball";
    // Alpha cycles through 0.6, 0.8 and 1.0, so two balls in three are translucent and need
    // blending.
    r->color.a = 0.6f + 0.4f * float(i % 3) / 2.0f;
  }

  GameObject* canvas = e.createObject("Canvas");
  canvas->addComponent<RectTransform>();
  canvas->addComponent<Canvas>();
  canvas->addComponent<CanvasScaler>()->matchWidthOrHeight = 1;
  GameObject* top = ui(e, "TopBar", canvas, {0, 1}, {1, 1}, {0, -120}, {0, 240});
  top->addComponent<Image>()->sprite = "hud_top_bar";
  for (int i = 0; i < 3; ++i) {
    // The centres lie at -300, 0 and 300; at 280 wide, the panels leave gaps of 20.
    GameObject* p = ui(e, "Panel" + std::to_string(i), canvas, {0.5f, 0.5f}, {0.5f, 0.5f},
                       {-300.0f + 300 * i, -500}, {280, 280});
    p->addComponent<Image>()->sprite = "panel";
    for (int k = 0; k < 4; ++k) {
      GameObject* t = ui(e, "Text", p, {0, 1}, {1, 1}, {0, -40.0f - 60 * k}, {-20, 56});
      auto* tx = t->addComponent<Text>();
      tx->text = "Line " + std::to_string(k) + " of " + std::to_string(i);
      // Lines alternate between two fonts and only the first has an outline, which mixes several
      // kinds of text in one panel.
      tx->font = k % 2 ? "DejaVuSans" : "Comfortaa-Bold";
      tx->fontSize = 36;
      tx->color = Color::rgba8(80, 60, 120);
      tx->outlineWidth = k == 0 ? 2.0f : 0.0f;
      tx->outlineColor = Color::white();
    }
  }
  for (int i = 0; i < 5; ++i) {
    GameObject* b = ui(e, "Button" + std::to_string(i), canvas, {0.5f, 0}, {0.5f, 0}, {-400.0f + 200 * i, 120},
                       {180, 120});
    b->addComponent<Image>()->sprite = i % 2 ? "button_blue" : "button_pink";
    b->addComponent<Button>();
    // Anchors at opposite corners and a zero size make the label as large as its button.
    GameObject* t = ui(e, "Text", b, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* tx = t->addComponent<Text>();
    tx->text = std::to_string(i * 25);
    tx->fontSize = 48;
  }
  for (int i = 0; i < 2; ++i) {
    GameObject* frame = ui(e, "Bar", canvas, {0.5f, 1}, {0.5f, 1}, {0, -300.0f - 90 * i}, {640, 72});
    frame->addComponent<Image>()->sprite = "hud_score_frame";
    GameObject* fill = ui(e, "Fill", frame, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {620, 52});
    auto* img = fill->addComponent<Image>();
    img->sprite = "hud_score_fill";
    // The two bars differ in fill method, so a straight and a radial cut are both drawn, each at
    // 70 percent.
    img->fillMethod = i == 0 ? FillMethod::Horizontal : FillMethod::Radial360;
    img->fillAmount = 0.7f;
  }
  for (int i = 0; i < 12; ++i) {
    GameObject* t = ui(e, "Score", canvas, {0, 1}, {0, 1}, {140, -60.0f - 40 * i}, {260, 40});
    auto* tx = t->addComponent<Text>();
    tx->text = "Score " + std::to_string(1000 * i);
    tx->font = "DejaVuSans";
    tx->fontSize = 28;
  }
}
