/*
 * Builds a demonstration scene in code: camera, background, ball cluster, launcher, tweened and
 * animated sprites, particles, sound and a canvas panel with a working button. Small helpers
 * create the sprites, UI rectangles and texts, and three local behaviours turn the launcher, fit
 * the background and hold the tap count. Once built, the scene runs by itself through behaviours
 * and tweens, while a click on the button updates the counter, sound, sparkles and label together.
 * The returned struct gives callers handles to the main objects and a raw pointer to the count.
 * Missing assets are logged and do not stop the build.
 */
#include "app/Showcase.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/ShowcaseKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fx/CameraSize.h"
#include "fx/CanvasScalerFitter.h"
#include "fx/ClickOverUI.h"
#include "fx/GifAnimation.h"
#include "fx/PointerListener.h"

using namespace engine;

namespace {

// Turns its object at a steady rate.
class Spinner : public Behaviour {
 public:
  float degreesPerSecond = 45;
  // Scaling by the frame time keeps the speed independent of the frame rate: 60 degrees per second
  // at 60 frames per second is 1 degree a frame.
  void update() override {
    gameObject()->setLocalRotation(gameObject()->localRotation() + degreesPerSecond * engine().time().deltaTime);
  }
};

// Scales a full-screen picture so it covers the camera's view on any screen shape.
class CoverView : public Behaviour {
 public:
  // Must be set by whoever adds the behaviour; while either side is zero the object keeps its
  // scale, which also avoids dividing by zero.
  Vec2 size;  // world size of the picture at scale 1
  // Worked out anew each frame, so a changed screen shape or camera view is followed.
  void lateUpdate() override {
    Camera* cam = Camera::main(engine());
    if (!cam || size.x <= 0 || size.y <= 0) return;
    Rect view = cam->viewRect(engine().input().screenSize());
    // The larger ratio wins, so the picture may overflow on one axis but leaves no gap: a 6 x 12
    // view over a 5 x 8 picture gives 1.2 and 1.5, and scaling by 1.5 makes it 7.5 x 12.
    float k = std::max(view.w / size.x, view.h / size.y);
    gameObject()->setLocalScale({k, k, 1});
  }
};

// Keeps the showcase's tap counter alive with the scene.
class TapCounter : public Behaviour {
 public:
  int taps = 0;
};

GameObject* sprite(Engine& e, const std::string& name, const std::string& pic, Vec3 pos, const std::string& layer,
                   int order, GameObject* parent = nullptr) {
  GameObject* o = e.createObject(name, parent);
  o->setLocalPosition(pos);
  auto* r = o->addComponent<SpriteRenderer>();
  r->sprite = pic;
  r->sortingLayer = layer;
  r->orderInLayer = order;
  return o;
}

// When the two anchors are equal, size is the width and height; when they differ on an axis, size
// is added to the stretched length there, so a negative value makes margins.
GameObject* uiObject(Engine& e, const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax,
                     Vec2 pivot, Vec2 pos, Vec2 size) {
  GameObject* o = e.createObject(name, parent);
  auto* rt = o->addComponent<RectTransform>();
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->pivot = pivot;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return o;
}

Text* addText(GameObject* o, const std::string& s, const std::string& font, float size, Color c) {
  auto* t = o->addComponent<Text>();
  t->text = s;
  t->font = font;
  t->fontSize = size;
  t->color = c;
  return t;
}

}  // namespace

Showcase Showcase::build(Engine& e, const SpriteCatalog& catalog, const std::filesystem::path& assets) {
  Showcase sc;
  for (const char* needed : {"background", "ball_blue", "panel", "button"})
    if (!catalog.contains(needed))
      Log::warning(std::string("Showcase sprite '") + needed + "' is missing from " + catalog.folder().string() +
                   " (build the assets first)");
  // With an error code the existence check does not throw; a path that cannot be examined counts
  // as missing.
  std::error_code ec;
  for (const char* clip : {"newtap", "newreadygo"})
    if (!std::filesystem::exists(assets / "sound" / (std::string(clip) + ".wav"), ec))
      Log::warning(std::string("Sound file ") + (assets / "sound" / (std::string(clip) + ".wav")).string() +
                   " is missing (the build synthesises it); the showcase stays silent");

  GameObject* cam = e.createObject("Main Camera");
  cam->setLocalPosition({0, 0, -10});
  auto* camera = cam->addComponent<Camera>();
  camera->backgroundColor = Color::rgba8(120, 170, 230);
  cam->addComponent<CameraSize>();
  sc.camera = cam;

  GameObject* bg = sprite(e, "Background", "background", {0, 0, 0}, "Default", -100);
  bg->addComponent<CoverView>()->size = catalog.worldSize("background");

  // A small cluster of balls on the "Ball" layer, in offset rows like the board.
  const char* colours[] = {"ball_blue", "ball_green", "ball_red", "ball_violet", "ball_yellow"};
  // Distance between ball centres in world units, from a 98-pixel pitch.
  float cell = 98 / kPixelsPerUnit;
  GameObject* board = e.createObject("-Ball");
  board->setLocalPosition({0, 1.2f, 0});
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 7 - (row % 2); ++col) {
      // Even rows hold 7 balls, from -3 to +3 cells; odd rows hold 6, shifted half a cell, from
      // -2.5 to +2.5, so both stay centred.
      float x = (col - 3) * cell + (row % 2 ? cell * 0.5f : 0);
      // Rows are 0.866 of a cell apart (the sine of 60 degrees), so every ball is one cell from
      // its neighbours in the next row too. The colour index shifts by 3 per row: row 0 starts
      // with blue, row 1 with violet, row 2 with green.
      sprite(e, "ball", colours[(row * 3 + col) % 5], {x, -row * cell * 0.8660254f, 0}, "Ball", 0, board);
    }

  // The launcher: outer ring still, inner barrel turning.
  GameObject* launcher = sprite(e, "boxCatapult", "launcher_outer_normal", {0, -4.6f, 0}, "Ball", 1);
  GameObject* inner = sprite(e, "Pao", "launcher_inner_normal", {0, 0, 0}, "Ball", 2, launcher);
  inner->addComponent<Spinner>()->degreesPerSecond = 60;
  sc.launcher = inner;
  // A child of the outer ring and not of the barrel, so it does not turn; order 3 draws it over
  // the ring (1) and the barrel (2).
  sprite(e, "LauncherBall", "ball_blue", {0, 0, 0}, "Ball", 3, launcher);

  // A ball that travels back and forth (tween), with a bomb's fuse animation above the board layer.
  GameObject* flyer = sprite(e, "Flyer", "ball_red", {-2.8f, -2.6f, 0}, "UI layer", 0);
  e.tweens().move(flyer, {2.8f, -2.6f, 0}, 1.6f).setEase(Ease::InOutSine).setLoops(-1, LoopType::PingPong);
  // One way takes 0.8 seconds against 1.6 for the move, so the ball swells and shrinks once per
  // crossing.
  e.tweens().scale(flyer, {1.25f, 1.25f, 1}, 0.8f).setEase(Ease::InOutQuad).setLoops(-1, LoopType::PingPong);
  GameObject* bomb = sprite(e, "Bomb", "ball_bomb_0", {2.9f, -1.0f, 0}, "New Layer 1", 0);
  bomb->addComponent<GifAnimation>()->sprites = {"ball_bomb_0", "ball_bomb_1", "ball_bomb_2", "ball_bomb_3"};
  GameObject* pop = sprite(e, "Pop", "pop_0", {-2.9f, -1.0f, 0}, "New Layer 1", 0);
  auto* popAnim = pop->addComponent<SpriteAnimation>();
  popAnim->frames = {"pop_0", "pop_1", "pop_2", "pop_3", "pop_4", "pop_5"};
  // Six frames at this rate take 0.6 seconds.
  popAnim->fps = 10;

  // Sparkles bursting from the launcher.
  GameObject* sparks = e.createObject("Sparks");
  sparks->setLocalPosition({0, -4.0f, 0});
  auto* em = sparks->addComponent<ParticleEmitter>();
  em->sprite = "star_flash";
  em->sortingLayer = "UI layer";
  em->orderInLayer = 5;
  em->burstOnStart = 40;
  em->rate = 14;
  em->speedMin = 1.5f;
  em->speedMax = 4.0f;
  em->gravity = 3.0f;
  em->startSize = 0.45f;
  em->endSize = 0.1f;
  em->startColor = Color::rgba8(255, 240, 160);
  // Alpha 0 at the end lets each sparkle fade out as it shrinks instead of vanishing at once.
  em->endColor = Color::rgba8(255, 140, 200, 0);
  em->lifeMin = 0.8f;
  em->lifeMax = 1.4f;
  sc.sparks = sparks;

  GameObject* sound = e.createObject("SoundBase");
  auto* source = sound->addComponent<AudioSource>();
  source->playOneShot({"newreadygo"}, 1.0f);
  e.createObject("ClickOverUI")->addComponent<ClickOverUI>();

  // The canvas: a panel at the top with a title, a line of small text, a filling bar and a button.
  GameObject* canvasObj = e.createObject("Canvas");
  canvasObj->addComponent<RectTransform>();
  canvasObj->addComponent<Canvas>();
  auto* scaler = canvasObj->addComponent<CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  canvasObj->addComponent<CanvasScalerFitter>();
  sc.canvas = canvasObj;

  // Anchor and pivot are both at the top centre, so the panel hangs 120 units below the canvas's
  // top edge. The offsets of its children below are measured within its 900 x 600 area.
  GameObject* panel = uiObject(e, "Panel", canvasObj, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -120}, {900, 600});
  panel->addComponent<Image>()->sprite = "panel";
  sc.panel = panel;
  // Stretched across the panel: 900 - 80 leaves 820 units, a margin of 40 on each side. It ends
  // 180 units down, just above the subtitle, which starts at 185.
  GameObject* title = uiObject(e, "Title", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {-80, 130});
  Text* tt = addText(title, "Plinkora", "Comfortaa-Bold", 104, Color::rgba8(255, 120, 170));
  tt->outlineColor = Color::rgba8(110, 60, 140);
  tt->outlineWidth = 5;
  GameObject* sub = uiObject(e, "Subtitle", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -185}, {-100, 60});
  addText(sub, "sprites, layers, tweens, particles, canvas", "DejaVuSans", 34, Color::rgba8(90, 70, 120));

  GameObject* barBg = uiObject(e, "Bar", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -270}, {640, 72});
  barBg->addComponent<Image>()->sprite = "hud_score_frame";
  // Smaller than the bar by 20 units each way, which leaves a 10-unit rim of the frame visible.
  GameObject* fill = uiObject(e, "Fill", barBg, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {620, 52});
  auto* fillImg = fill->addComponent<Image>();
  fillImg->sprite = "hud_score_fill";
  fillImg->fillMethod = FillMethod::Horizontal;
  fillImg->fillAmount = 0.65f;
  // Pointer hits pass through the fill to the frame behind it.
  fillImg->raycastTarget = false;
  // The endless tween holds a handle, not a pointer, so it can find the image gone and skip the
  // write.
  Handle<Component> fillHandle(fillImg);
  e.tweens()
      .value(0.1f, 1.0f, 2.5f, [fillHandle](float v) {
        if (auto* img = static_cast<Image*>(fillHandle.get())) img->fillAmount = v;
      })
      .setLoops(-1, LoopType::PingPong)
      .setEase(Ease::InOutQuad);
  sc.bar = fill;

  GameObject* btn = uiObject(e, "PlayButton", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {360, 140});
  btn->addComponent<Image>()->sprite = "button";
  auto* button = btn->addComponent<Button>();
  button->handlerName = "OnPlay";
  btn->addComponent<PointerListener>();
  GameObject* label = uiObject(e, "Text", btn, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 6}, {0, 0});
  Text* lt = addText(label, "Tap me", "Comfortaa-Bold", 56, Color::white());
  lt->outlineColor = Color::rgba8(40, 120, 60);
  lt->outlineWidth = 3;
  auto* counter = canvasObj->addComponent<TapCounter>();
  // Points into the component on the canvas, so it is valid only as long as that component lives;
  // callers must not read it after the scene is torn down.
  sc.taps = &counter->taps;
  Handle<Component> srcH(source), emH(em), labelH(lt), counterH(counter);
  // The counter is required, and without it a click does nothing. Sound, sparkles and label are
  // each checked on their own, so losing one leaves the others working.
  button->onClick = [srcH, emH, labelH, counterH] {
    auto* c = static_cast<TapCounter*>(counterH.get());
    if (!c) return;
    ++c->taps;
    if (auto* s = static_cast<AudioSource*>(srcH.get())) s->playOneShot({"newtap"}, 1.0f);
    if (auto* p = static_cast<ParticleEmitter*>(emH.get())) p->burst(30);
    if (auto* t = static_cast<Text*>(labelH.get())) t->text = "Taps: " + std::to_string(c->taps);
  };
  sc.button = btn;
  // Loaded last, on top of the finished scene; the result is ignored because the showcase is
  // usable without it.
  ShowcaseKit::load(e, assets);
  return sc;
}
