// Stars earned during play: thresholds, one sound per star the frame it is reached.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "fx/SoundBase.h"
#include "level/LevelData.h"
#include "play/mainscript.h"

namespace {
// Level thresholds and the score are static and outlive a test, so SetUp sets them again before
// each one. Sounds are counted by clip name in the runner's audio.
class Stars : public ::testing::Test {
 protected:
  void SetUp() override {
    LevelData::star1 = 1000;
    LevelData::star2 = 2500;
    LevelData::star3 = 4000;
    mainscript::score = 0;
    e_.createObject("Sound")->addComponent<SoundBase>();
    m_ = e_.createObject("Main Camera")->addComponent<mainscript>();
  }
  int played(const char* clip) { return runner_.audio().count(clip); }

  engine::Engine e_;
  // Built from e_, so it must stay declared after it: members are constructed in declaration
  // order.
  engine::HeadlessRunner runner_{e_};
  mainscript* m_ = nullptr;
};
}  // namespace

TEST_F(Stars, EachThresholdGivesItsStarAndSoundOnce) {
  struct Step {
    int score, stars, s1, s2, s3;
  };
  // The steps run on one mainscript, so stars and sound counts add up. 999 gives nothing and 1000
  // gives the first star, so a threshold counts as reached at equality.
  const Step steps[] = {{999, 0, 0, 0, 0},    {1000, 1, 1, 0, 0}, {2000, 1, 1, 0, 0},
                        {2500, 2, 1, 1, 0},   {3999, 2, 1, 1, 0}, {4000, 3, 1, 1, 1}, {9000, 3, 1, 1, 1}};
  for (const Step& s : steps) {
    mainscript::score = s.score;
    m_->updateStars();
    // The second call has the same score and must not play the sound again.
    m_->updateStars();
    EXPECT_EQ(m_->stars, s.stars) << s.score;
    EXPECT_EQ(played("newstar1"), s.s1) << s.score;
    EXPECT_EQ(played("newstar2"), s.s2) << s.score;
    EXPECT_EQ(played("newstar3"), s.s3) << s.score;
  }
}

TEST_F(Stars, AJumpPastEveryThresholdGivesAllThreeInOneFrame) {
  mainscript::score = 5000;
  m_->updateStars();
  EXPECT_EQ(m_->stars, 3);
  EXPECT_EQ(played("newstar1"), 1);
  EXPECT_EQ(played("newstar2"), 1);
  EXPECT_EQ(played("newstar3"), 1);
}
