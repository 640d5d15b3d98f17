/*
 * Gives a ball its look from a cell code. SetColor is the centre: it stores the code, finds the
 * picture, creates the helper behaviours if they are absent, switches them off, enables the one
 * that fits, turns on the marks the ball's flags ask for and sets the tag. The random and fading
 * recolours end in SetColor, so the ball's flags must be set before any of them runs.
 * SetColorByIndex bypasses all this and changes only the stored colour and the sprite.
 */
#include "board/ColorBallScript.h"

#include <algorithm>

#include "ball/ball.h"
#include "board/AnimalBall.h"
#include "board/BallColorNames.h"
#include "board/BallMarks.h"
#include "board/PowerBallLooks.h"
#include "board/RotateBubble.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"
#include "play/mainscript.h"

namespace {

constexpr float kFadeStep = 0.015f;  // real seconds between two alpha steps of the fade recolour
// Ten steps of 0.015 s make 0.15 s to fade out and as long to fade in.
constexpr int kFadeSteps = 10;
constexpr int kMarkOrder = 6;        // the marks draw over the ball and its animal

// An existing component is returned as it is; only a newly added one is switched off.
template <class T>
T* ensure(engine::GameObject* o) {
  if (auto* c = o->getComponent<T>()) return c;
  T* c = o->addComponent<T>();
  c->setEnabled(false);
  return c;
}

void stopAnimation(engine::GameObject* o) {
  if (auto* anim = o->getComponent<engine::SpriteAnimation>()) anim->stop();
}

}  // namespace

std::vector<std::string> ColorBallScript::DefaultSprites() {
  // The list is indexed by colour code, and entry 0 stays empty.
  std::vector<std::string> out(kBallColorCount);
  for (int i = 1; i < kBallColorCount; ++i) out[i] = "ball_" + std::string(BallColorName(i));
  return out;
}

void ColorBallScript::readFields(engine::FieldReader& r) {
  if (r.has("sprites")) sprites = r.sprites("sprites");
}

// Closing balls share the pictures of the plain colours: 28 to 32 become 1 to 5 with the lids
// shut, 63 to 67 become 1 to 5 with them open. Other codes pass unchanged, with the flag true.
int ColorBallScript::PictureCode(int code, bool& closeFlag) {
  if (code >= 28 && code <= 32) {
    closeFlag = true;
    return code - 27;
  }
  if (code >= 63 && code <= 67) {
    closeFlag = false;
    return code - 62;
  }
  closeFlag = true;
  return code;
}

std::string ColorBallScript::TagFor(int p, bool twoColorBall) {
  // Codes 8 to 12 take the tag of plain colours 1 to 5, so code 8 is tagged like colour 1. This
  // comes before the two-colour test and wins over it.
  if (p >= 8 && p <= 12) return std::string(BallColorName(p - 7));
  if (twoColorBall) return "twoColor";
  return std::string(BallColorName(p));
}

bool ColorBallScript::HasPicture(const std::string& name) const {
  return std::find(sprites.begin(), sprites.end(), name) != sprites.end();
}

void ColorBallScript::EnsureCompanions() {
  engine::GameObject* o = gameObject();
  engine::Engine& e = engine();
  // Added inside a batch and switched off before they wake, so none of them starts by itself.
  e.beginBatch();
  ensure<AnimalBall>(o);
  ensure<RowBall>(o);
  ensure<BombBall>(o);
  ensure<UpBall>(o);
  ensure<RotateBubble>(o);
  // An "Effect" child that already exists is reused, so repeated recolours do not pile up
  // children.
  engine::GameObject* effect = o->find("Effect");
  if (!effect) {
    effect = e.createObject("Effect", o);
    auto* sr = effect->addComponent<engine::SpriteRenderer>();
    sr->sortingLayer = "Ball";
    sr->orderInLayer = kMarkOrder;
  }
  ensure<MarkChange>(effect);
  ensure<MarkMinus>(effect);
  ensure<MarkClose>(effect);
  ensure<MarkAdd>(effect);
  ensure<MarkChain>(effect);
  ensure<MarkLockCore>(effect);
  ensure<MarkCloud>(effect);
  ensure<MarkGlass>(effect);
  e.endBatch();
}

void ColorBallScript::SetColor(int code) {
  engine::GameObject* o = gameObject();
  mainColor = static_cast<BallColor>(code);
  ball* b = o->getComponent<ball>();
  if (b) b->ball_color = mainColor;

  bool closeFlag = true;
  int p = PictureCode(code, closeFlag);
  std::string picture = "ball_" + std::string(BallColorName(p));
  // A code without a picture is still stored in both places above, but the looks, marks and tag
  // stay as they were.
  if (p <= 0 || !HasPicture(picture)) return;

  EnsureCompanions();
  auto* animal = o->getComponent<AnimalBall>();
  animal->setEnabled(false);
  o->getComponent<RowBall>()->setEnabled(false);
  o->getComponent<BombBall>()->setEnabled(false);
  o->getComponent<UpBall>()->setEnabled(false);
  o->getComponent<RotateBubble>()->setEnabled(false);
  // A delayed animal start from an earlier colour would otherwise switch the animal on over the
  // new look.
  stopRoutine(animalLater_);

  auto* sr = o->getComponent<engine::SpriteRenderer>();
  auto setPicture = [&] {
    if (sr) sr->setSprite(picture);
  };
  // Codes 7 to 12 become animal types 0 to 5. The ball shows its still picture first, and the
  // random delay of up to a second spreads the starts of animals created together.
  if (p >= 7 && p <= 12) {
    setPicture();
    animal->type = p - 7;
    animalLater_ = startRoutine(EnableAnimalLater(engine().random().range(0.0f, 1.0f)));
  } else if (p == static_cast<int>(BallColor::line)) {
    o->getComponent<RowBall>()->setEnabled(true);
  } else if (p == static_cast<int>(BallColor::color)) {
    setPicture();
    o->getComponent<RotateBubble>()->setEnabled(true);
  } else if (p == static_cast<int>(BallColor::bomb)) {
    o->getComponent<BombBall>()->setEnabled(true);
  } else if (p == static_cast<int>(BallColor::up)) {
    o->getComponent<UpBall>()->setEnabled(true);
  } else {
    setPicture();
  }

  if (engine::GameObject* effect = o->find("Effect"); effect && b) {
    auto turnOn = [&](auto* mark, bool flag) {
      // Marks are only ever switched on here; a false flag leaves the mark as it is.
      if (mark && flag) mark->setEnabled(true);
    };
    // The flag is set before the mark is enabled, because enabling draws the lids from it.
    if (auto* close = effect->getComponent<MarkClose>(); close && b->closeBall) close->closeFlag = closeFlag;
    turnOn(effect->getComponent<MarkChange>(), b->changeball);
    turnOn(effect->getComponent<MarkMinus>(), b->minusBall);
    turnOn(effect->getComponent<MarkClose>(), b->closeBall);
    turnOn(effect->getComponent<MarkAdd>(), b->addBall);
    turnOn(effect->getComponent<MarkChain>(), b->chainBall);
    turnOn(effect->getComponent<MarkLockCore>(), b->lockCoreBall);
    turnOn(effect->getComponent<MarkCloud>(), b->cloudBall);
    turnOn(effect->getComponent<MarkGlass>(), b->glassBall);
    // A mark already on when the flag changed shows the new lids at once.
    if (auto* close = effect->getComponent<MarkClose>(); close && b->closeBall) close->setCloseFlag(closeFlag);
  }

  // The tag uses the picture code, so a closed ball of code 28 is tagged as colour 1.
  o->setTag(TagFor(p, b && b->twoColorBall));
}

engine::Routine ColorBallScript::EnableAnimalLater(float delay) {
  co_await engine::wait(delay);
  if (auto* animal = gameObject()->getComponent<AnimalBall>()) animal->setEnabled(true);
}

void ColorBallScript::SetColorByIndex(int index) {
  mainColor = static_cast<BallColor>(index);
  // An index outside the sprite list changes the stored colour but not the picture.
  if (index >= 0 && index < static_cast<int>(sprites.size()))
    if (auto* sr = gameObject()->getComponent<engine::SpriteRenderer>()) sr->setSprite(sprites[index]);
}

BallColor ColorBallScript::RandomColorInPlay() {
  // The set of colours is refreshed before the pick; if it is empty, blue is the fallback.
  if (mainscript::Instance) mainscript::Instance->GetColorsInGame();
  const auto& dict = mainscript::colorsDict;
  if (dict.empty()) return BallColor::blue;
  auto it = dict.begin();
  std::advance(it, engine::Random::global().range(0, static_cast<int>(dict.size())));
  return it->second;
}

void ColorBallScript::ChangeRandomColor() {
  SetColor(static_cast<int>(RandomColorInPlay()));
  stopAnimation(gameObject());
}

void ColorBallScript::ChangeRandomColorWithEffect() {
  // Two fades at once would both write the alpha, so the running one is stopped first. The colour
  // passed here is ignored, since the random flag is set.
  stopRoutine(fade_);
  fade_ = startRoutine(FadeRecolor(BallColor::none, true));
}

void ColorBallScript::ChangeTwoColorBallToNormalWithEffect(BallColor bc) {
  stopRoutine(fade_);
  fade_ = startRoutine(FadeRecolor(bc, false));
}

// Alpha falls from 0.9 to 0, the colour changes while the ball is invisible, then alpha climbs
// from 0.1 back to 1. The random colour is picked only at that middle point, not when the fade
// starts.
engine::Routine ColorBallScript::FadeRecolor(BallColor next, bool random) {
  auto* sr = gameObject()->getComponent<engine::SpriteRenderer>();
  auto setAlpha = [&](float a) {
    if (sr) sr->color.a = a;
  };
  for (int i = 1; i <= kFadeSteps; ++i) {
    co_await engine::waitReal(kFadeStep);
    setAlpha(1.0f - 0.1f * i);
  }
  if (random)
    ChangeRandomColor();
  else
    SetColor(static_cast<int>(next));
  for (int i = 1; i <= kFadeSteps; ++i) {
    co_await engine::waitReal(kFadeStep);
    setAlpha(0.1f * i);
  }
}
