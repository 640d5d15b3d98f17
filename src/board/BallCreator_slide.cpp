// The board slide: after the start and after each shot the board moves so that its lowest balls sit
// five cells above the launcher (never pulling the top border below its home).
#include <algorithm>
#include <cmath>

#include "ball/ball.h"
#include "board/BallCreator.h"
#include "board/BoardGeometry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"

// Starting the routine returns at once; the slide itself runs over the following frames.
void BallCreator::MoveLevelUp() { startRoutine(MoveUpDownCor(false)); }

void BallCreator::MoveLevelDown() { startRoutine(MoveUpDownCor(true)); }

// Waits 0.2 s, blocks the game, measures the balls, moves the root object if needed, and hands
// over to finishSlide even when nothing had to move.
engine::Routine BallCreator::MoveUpDownCor(bool inGameCheck) {
  co_await engine::wait(0.2);
  engine::Engine& e = engine();
  GameState remembered = GamePlay::GameStatus();
  GamePlay::setGameStatus(GameState::BlockedGame);

  mainscript* m = mainscript::Instance;
  engine::GameObject* launcher = m ? m->boxCatapult : e.find("boxCatapult");
  // The line the lowest ball should rest on: launcher height plus five cell widths.
  float L = (launcher ? launcher->localPosition().y : 0) + 5 * ballradius;
  engine::GameObject* top = topBorder_ ? topBorder_ : e.find("TopBorder");

  std::vector<float> heights;
  bool belowLine = false;
  int lowestRow = -1;
  if (Meshes) {
    for (auto& child : Meshes->children()) {
      ball* b = child->getComponent<ball>();
      if (!b) continue;
      // A ball that has a cell but is no longer on the board there must not hold the slide back;
      // balls without a cell (row or col -1) are still measured.
      if (b->layout_row >= 0 && b->layout_col >= 0 && !GetBallObject(b->layout_row, b->layout_col)) continue;
      if (!b->Destroyed()) lowestRow = std::max(lowestRow, b->layout_row);
      float y = child->position().y;
      if (!inGameCheck) {
        // Only balls under the line count at the start, so the distance is positive and the board
        // can only rise.
        if (y < L) heights.push_back(y);
      } else {
        if (b->Destroyed()) continue;
        if (y >= L) {
          // A board whose top border is already at home cannot come down, so balls above the line
          // matter only while the border is higher.
          if (top && top->position().y > topbarY) heights.push_back(y);
        } else {
          heights.push_back(y);
          belowLine = true;
        }
      }
    }
  }

  if (!heights.empty() && meshesRoot_) {
    std::sort(heights.begin(), heights.end());
    float d = L - heights.front();
    // Offsets up to a quarter of a cell are left alone.
    if (std::abs(d) > ballradius * 0.25f) {
      engine::Vec3 from = meshesRoot_->position();
      float topY = top ? top->position().y : topbarY;
      float move = d;
      engine::Log::info("[UpDown]" + std::to_string(d));
      engine::Log::info("[targetPos1]" + std::to_string(from.y + d));
      // Coming down stops at the border's home: with home 5, border at 6 and d = -3, the border
      // would reach 3, so the move becomes -1.
      if (topbarY > topY + d) move = topbarY - topY;
      engine::Vec3 target{from.x, from.y + move, from.z};
      engine::Log::info("[targetPos2]" + std::to_string(target.y));
      if (inGameCheck) {
        bool slide = belowLine;
        // With no ball under the line, the board comes down only once the lowest occupied row has
        // moved up, and the new lowest row is remembered for the next shot.
        if (!belowLine && lowestRow < maxrowidx) {
          maxrowidx = lowestRow;
          slide = true;
        }
        if (slide) {
          float duration = std::abs(d) * updown_speed / ballradius;
          e.tweens().move(meshesRoot_, target, duration).setEase(engine::Ease::Linear);
          co_await engine::wait(duration);
        }
      } else {
        StartSlide slide{from, target, e.time().time, StartSlideDuration(d / ballradius)};
        double previous = e.time().time;
        while (true) {
          double now = e.time().time;
          if (speedupflag == 1) {
            // Setting 2 consumes the tap, so the restart happens once.
            speedupflag = 2;
            slide.speedUp(meshesRoot_->position(), previous);
          }
          // The position is set before the end test, so the last pass lands exactly on the target.
          meshesRoot_->setPosition(slide.at(now));
          if (slide.progress(now) >= 1) break;
          previous = now;
          co_await engine::nextFrame();
        }
      }
    }
  }
  finishSlide(inGameCheck, static_cast<int>(remembered));
}

// Another status may have been set during the slide. GameOver and Win are kept, any other change
// becomes Playing, and only an unchanged BlockedGame gives way to the remembered status or, after
// the start slide, to PreTutorial.
void BallCreator::finishSlide(bool inGameCheck, int remembered) {
  mainscript* m = mainscript::Instance;
  GameState now = GamePlay::GameStatus();
  if (now == GameState::BlockedGame) {
    if (inGameCheck) {
      GamePlay::setGameStatus(static_cast<GameState>(remembered));
    } else {
      GamePlay::setGameStatus(GameState::PreTutorial);
      if (m) m->prepareNextBubbles(true);
    }
  } else if (now != GameState::GameOver && now != GameState::Win) {
    GamePlay::setGameStatus(GameState::Playing);
  }
  if (m) m->forNextShoot();
  checkRewardBoost();
}
