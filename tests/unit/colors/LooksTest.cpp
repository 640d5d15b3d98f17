// What SetColor makes of a kind: picture, companion look, marks, tag; and the fade recolour.
#include "BoardFixture.h"
#include "board/AnimalBall.h"
#include "board/BallMarks.h"
#include "board/PowerBallLooks.h"
#include "board/RotateBubble.h"

namespace {
// Which companion component is enabled on a ball; None means that none of the five is, whatever
// sprite the ball shows.
enum class Look { None, Animal, Row, Bomb, Up, Rotate };

// Returns the first enabled companion in a fixed order, so two enabled at once would show up as
// the earlier one only. Each lookup is dereferenced unchecked: the object must carry all five
// components, enabled or not.
Look lookOf(engine::GameObject* o) {
  if (o->getComponent<AnimalBall>()->enabled()) return Look::Animal;
  if (o->getComponent<RowBall>()->enabled()) return Look::Row;
  if (o->getComponent<BombBall>()->enabled()) return Look::Bomb;
  if (o->getComponent<UpBall>()->enabled()) return Look::Up;
  if (o->getComponent<RotateBubble>()->enabled()) return Look::Rotate;
  return Look::None;
}

std::string sprite(engine::GameObject* o) { return o->getComponent<engine::SpriteRenderer>()->sprite; }
}  // namespace

using Looks = BoardFixture;

TEST_F(Looks, KindsGivePictureLookMarkAndTag) {
  struct Case {
    int code;            // cell code given to the builder
    std::string picture; // "" when a companion look draws it
    Look look;
    std::string tag;
    // Unlike an empty picture, which skips its check, an empty mark is compared too and demands
    // that the child shows no picture.
    std::string mark;    // picture on the "Effect" child
  };
  const Case cases[] = {
      {1, "ball_blue", Look::None, "blue", ""},
      {30, "ball_red", Look::None, "red", "mark_close_0"},        // closed red: lids shut
      {65, "ball_red", Look::None, "red", "mark_close_4"},        // opened red: lids open
      {10, "ball_animalred", Look::Animal, "red", ""},
      {7, "ball_animal", Look::Animal, "animal", ""},
      {18, "", Look::Row, "line", ""},
      {20, "ball_color", Look::Rotate, "color", ""},
      {21, "", Look::Bomb, "bomb", ""},
      {22, "", Look::Up, "up", ""},
      {36, "ball_blueYellow", Look::None, "twoColor", ""},
      {25, "ball_red", Look::None, "red", "mark_minus"},
      {45, "ball_red", Look::None, "red", "mark_add"},
      {50, "ball_red", Look::None, "red", "mark_chain"},
      {55, "ball_red", Look::None, "red", "mark_lock_0"},
      {60, "ball_red", Look::None, "cloud", "mark_cloud"},
      {70, "ball_red", Look::None, "red", "mark_glass"},
      {16, "ball_ice", Look::None, "ice", ""},
  };
  // Every case builds its ball in the same cell, so the previous one is destroyed and a frame run
  // before the next.
  for (const Case& c : cases) {
    engine::GameObject* o = put(3, 3, c.code);
    if (!c.picture.empty()) EXPECT_EQ(sprite(o), c.picture) << c.code;
    e.runFrames(70);  // an animal look starts within a second
    EXPECT_EQ(lookOf(o), c.look) << c.code;
    EXPECT_EQ(o->tag(), c.tag) << c.code;
    engine::GameObject* effect = o->find("Effect");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(sprite(effect), c.mark) << c.code;
    e.destroy(o);
    e.runFrame();
  }
}

// Both codes look and are tagged red, yet the ball must keep 30 or 65 as its colour instead of
// being reduced to plain red, 3. Only closeFlag tells the two apart on the mark.
TEST_F(Looks, ClosedAndOpenedBallsKeepTheirCode) {
  for (auto [code, flag] : {std::pair{30, true}, std::pair{65, false}}) {
    engine::GameObject* o = put(2, 2, code);
    auto* look = o->getComponent<ColorBallScript>();
    EXPECT_EQ(static_cast<int>(look->mainColor), code);
    EXPECT_EQ(static_cast<int>(o->getComponent<ball>()->ball_color), code);
    auto* close = o->find("Effect")->getComponent<MarkClose>();
    EXPECT_TRUE(close->enabled());
    EXPECT_EQ(close->closeFlag, flag);
  }
}

TEST_F(Looks, UnknownPictureChangesNothingElse) {
  engine::GameObject* o = put(2, 2, 1);
  auto* look = o->getComponent<ColorBallScript>();
  // Code 0 is still stored in mainColor, while the sprite and tag of the blue ball stay.
  look->SetColor(0);
  EXPECT_EQ(look->mainColor, BallColor::none);
  EXPECT_EQ(sprite(o), "ball_blue");
  EXPECT_EQ(o->tag(), "blue");
}

TEST_F(Looks, SecondFormSetsThePictureByIndex) {
  engine::GameObject* o = put(2, 2, 1);
  auto* look = o->getComponent<ColorBallScript>();
  look->SetColorByIndex(5);
  EXPECT_EQ(look->mainColor, BallColor::yellow);
  EXPECT_EQ(sprite(o), "ball_yellow");
}

TEST_F(Looks, RandomRecolourTakesAnInPlayColourOrBlue) {
  engine::GameObject* o = put(2, 2, 21);
  o->getComponent<ColorBallScript>()->ChangeRandomColor();  // only the bomb itself: no colour in play
  EXPECT_EQ(o->getComponent<ball>()->ball_color, BallColor::blue);
  EXPECT_FALSE(o->getComponent<BombBall>()->enabled());
  put(0, 0, 4);
  // The ball is blue by now, yet the violet one at (0,0) must decide the result.
  o->getComponent<ColorBallScript>()->ChangeRandomColor();
  EXPECT_EQ(o->getComponent<ball>()->ball_color, BallColor::violet);
}

TEST_F(Looks, FadeRecolourTakesTwentyStepsOfRealTime) {
  e.setStep(0.005f);
  e.time().timeScale = 0.5f;  // game speed does not matter
  engine::GameObject* o = put(2, 2, 37);
  auto* sr = o->getComponent<engine::SpriteRenderer>();
  o->getComponent<ball>()->twoColorBall = false;  // the match takes the flag away first
  o->getComponent<ColorBallScript>()->ChangeTwoColorBallToNormalWithEffect(BallColor::green);
  std::vector<float> alphas;
  BallColor atHalf = BallColor::none;
  // One fade step falls in every three frames, 0.015 s at this step, so frames 3 to 60 give twenty
  // samples. At half game speed a fade on scaled time would be only about half done after 62
  // frames.
  for (int f = 1; f <= 62; ++f) {
    e.runFrame();
    if (f % 3 == 0) alphas.push_back(sr->color.a);
    if (f == 29) atHalf = o->getComponent<ball>()->ball_color;
  }
  ASSERT_GE(alphas.size(), 20u);
  // Samples 0 to 9 fall from 0.9 to 0 (frame 30); samples 10 to 19 climb from 0.1 back to 1 (frame
  // 60).
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(alphas[i], 0.9f - 0.1f * i, 1e-4) << i;
  for (int i = 10; i < 20; ++i) EXPECT_NEAR(alphas[i], 0.1f * (i - 9), 1e-4) << i;
  // Frame 29 comes just before the sample where alpha reaches 0, so the colour must not change
  // while the old picture is still visible.
  EXPECT_EQ(atHalf, static_cast<BallColor>(37));  // still fading out
  EXPECT_EQ(o->getComponent<ball>()->ball_color, BallColor::green);
  EXPECT_EQ(o->tag(), "green");
}
