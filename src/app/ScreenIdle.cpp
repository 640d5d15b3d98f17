#include "app/ScreenIdle.h"

#include "app/HeadlessShots.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/Canvas.h"
#include "fx/VantorUIFadeOutNIn.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "services/store/InAppsIntegration.h"
#include "ui/LoadingProgressNew.h"
#include "ui/AnimationManager.h"
#include "ui/TransScene.h"

namespace {

// True when a tween that comes to an end moves the object or anything below it (a pulse looping
// forever is ambient, like the creatures' blinking), a text or picture there is fading in or out,
// or a dialog there is still presenting itself.
bool tweening(engine::Engine& e, engine::GameObject& o) {
  if (!o.activeInHierarchy()) return false;
  // A paused level's tweens stand still until it resumes: nothing to wait for.
  if (e.time().timeScale > 0 && e.tweens().hasEndingTween(&o)) return true;
  if (auto* dialog = o.getComponent<AnimationManager>(); dialog && dialog->Presenting()) return true;
  if (auto* fade = o.getComponent<VantorUIFadeOutNIn>(); fade && fade->Fading()) return true;
  for (const auto& child : o.children())
    if (tweening(e, *child)) return true;
  return false;
}

bool activeAt(engine::Engine& e, const char* path) {
  engine::GameObject* o = FindAny(e, path);
  return o && o->activeInHierarchy();
}

// The level has ended and its end sequence has shown what the player answers: the win banner, or
// the lose banner gone again.
bool endShown(engine::Engine& e) {
  if (!LevelOver()) return false;
  if (GamePlay::GameStatus() == GameState::Win) return activeAt(e, "Canvas/YouWin");
  return !activeAt(e, "Canvas/OutOfMoves");
}

}  // namespace

bool ScreenIdle(engine::Engine& e, std::string& busy) {
  if (e.scenes().changing()) return busy = "a screen loading", false;
  if (TransScene::transing) return busy = "a screen transition", false;
  if (LoadingProgressNew::networkBusy || e.scenes().activeSceneName() == "loading")
    return busy = "the loading screen", false;
  for (engine::Scene* s : e.scenes().scenes()) {
    if (s->name() == "trans") return busy = "a screen transition", false;
    for (const auto& root : s->roots())
      if (root->getComponent<engine::Canvas>() && tweening(e, *root)) return busy = "a dialog animation", false;
  }
  if (InAppsIntegration::Busy()) return busy = "a purchase", false;
  // A paused level (its clock stopped) waits for the player whatever its board was doing; a settled
  // board under a dialog that holds the play (the boost shop) waits for the player too.
  const bool held = GamePlay::GameStatus() == GameState::Pause && BoardSettled();
  if (GamePlay::Instance && e.time().timeScale > 0 && !BoardIdle() && !held && !endShown(e))
    return busy = "a shot, the board or the level's end", false;
  return true;
}

bool RunUntilScreenIdle(engine::HeadlessRunner& runner, int maxFrames, std::string& busy) {
  int quiet = 0;
  return runner.runUntil([&] {
    quiet = ScreenIdle(runner.engine(), busy) ? quiet + 1 : 0;
    return quiet >= kScreenIdleFramesInARow;
  }, maxFrames);
}
