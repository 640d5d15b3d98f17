// Stand-in for the ball looks until they are written: the picture and tag of the kind only.
#include "board/BallColorNames.h"
#include "board/ColorBallScript.h"
#include "ball/ball.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"

// The list is replaced outright by what the reader returns, so the defaults from DefaultSprites do
// not survive this call.
void ColorBallScript::readFields(engine::FieldReader& r) { sprites = r.sprites("sprites"); }

// mainColor and the ball's ball_color both keep the raw code, while p is the code used for the
// picture. Codes 28 to 32 and 63 to 67 both fold onto 1 to 5, so 30 and 65 each show the picture
// of kind 3.
void ColorBallScript::SetColor(int code) {
  mainColor = static_cast<BallColor>(code);
  if (auto* b = gameObject()->getComponent<ball>()) b->ball_color = mainColor;
  int p = code;
  if (code >= 28 && code <= 32) p = code - 27;
  if (code >= 63 && code <= 67) p = code - 62;
  if (auto* sr = gameObject()->getComponent<engine::SpriteRenderer>())
    sr->setSprite("ball_" + std::string(BallColorName(p)));
  // Kinds 8 to 12 keep their own picture but take the tag of kinds 1 to 5: code 10 is tagged with
  // the name of kind 3.
  if (p >= 8 && p <= 12)
    gameObject()->setTag(std::string(BallColorName(p - 7)));
  else if (code >= 33 && code <= 42)
    gameObject()->setTag("twoColor");
  else
    gameObject()->setTag(std::string(BallColorName(p)));
}

void ColorBallScript::SetColorByIndex(int index) {
  mainColor = static_cast<BallColor>(index);
  // An index outside the list leaves the picture as it was, although mainColor has already
  // changed. The tag and ball_color are not touched here, unlike in SetColor.
  if (index >= 0 && index < static_cast<int>(sprites.size()))
    if (auto* sr = gameObject()->getComponent<engine::SpriteRenderer>()) sr->setSprite(sprites[index]);
}

void ColorBallScript::ChangeRandomColor() { SetColor(static_cast<int>(BallColor::blue)); }

void ColorBallScript::ChangeRandomColorWithEffect() { ChangeRandomColor(); }

void ColorBallScript::ChangeTwoColorBallToNormalWithEffect(BallColor bc) { SetColor(static_cast<int>(bc)); }
