/*
 * Carries a level from screen creation to its win or loss. awake places the swap markers, empties
 * the shared ball lists, reads the level number and starts the colour watch; start zeroes the
 * score and blocks the game; update then polls for the level's end and raises the stars. The score
 * and the lists of changing and closed balls are static and outlive the controller object, so they
 * have to be reset here for each level.
 */
#include "play/mainscript.h"

#include <algorithm>

#include "ball/ball.h"
#include "board/BallCreator.h"
#include "board/Grid.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Image.h"
#include "fx/BackgroundMusic.h"
#include "fx/SoundBase.h"
#include "level/LevelData.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "play/LevelCounter.h"
#include "play/ProgressBarScript.h"
#include "play/targets/TargetRules.h"

namespace {
// Half width of the swap marker picture (100 px) in world units.
constexpr float kSwapMarkerHalfWidth = 50 / engine::kPixelsPerUnit;
}  // namespace

void mainscript::readFields(engine::FieldReader& r) {
  boxCatapult = r.object("boxCatapult");
  boxSecond = r.object("boxSecond");
  boxThird = r.object("boxThird");
  path21 = r.object("path21");
  path12 = r.object("path12");
  path13 = r.object("path13");
  path32 = r.object("path32");
  lanzibu = r.object("lanzibu");
  TopBorder = r.object("TopBorder");
  Balls = r.object("Balls");
  starsObject = r.objects("starsObject");
  // The key is tested first so that a scene without it keeps the default template path from the
  // header.
  if (r.has("popupScore")) popupScore = r.templatePath("popupScore", popupScore);
  if (r.has("popupBonusScore")) popupBonusScore = r.templatePath("popupBonusScore", popupBonusScore);
  ComboText = r.object("ComboText");
  FireEffect = r.object("FireEffect");
  ElectricLiana = r.object("ElectricLiana");
  BombEffect = r.object("BombEffect");
  WinEffect = r.object("WinEffect");
}

Grid* mainscript::SlotOf(engine::GameObject* slot) { return slot ? slot->getComponent<Grid>() : nullptr; }

void mainscript::awake() {
  engine::Engine& e = engine();
  Instance = this;
  if (boxSecond && boxCatapult) {
    engine::Vec3 s = boxSecond->position(), c = boxCatapult->position();
    if (auto* change2 = e.find("Change2")) change2->setPosition({s.x, s.y, change2->position().z});
    if (auto* change = gameObject()->find("Change")) {
      change->setPosition({(s.x + c.x) * 0.5f * 1.1f, (s.y + c.y) * 0.5f, change->position().z});
      float d = engine::Vec3::distance({s.x, s.y, 0}, {c.x, c.y, 0});
      // Scales the marker so its full width is 40% of the distance between the two slots: slots
      // 2.5 units apart give a marker 1 unit wide, before any parent scale.
      float k = d * 0.4f / (2 * kSwapMarkerHalfWidth);
      change->setLocalScale({k, k, 1});
      change->setActive(false);
    }
  }
  if (boxCatapult && boxThird) {
    engine::Vec3 c = boxCatapult->position(), t = boxThird->position();
    // The factor is tan 30°. With both slots at the same x, the centre then sees them 120° apart,
    // a third of a turn: a vertical gap of 2 puts it about 0.577 to the left, halfway up.
    changecenter = {c.x - std::abs(c.y - t.y) * 0.5f * 0.5773502691896257f, (c.y + t.y) * 0.5f, c.z};
  }
  LevelCounter::levelsCounted += 1;
  currentLevel = engine::Prefs::global().getInt("OpenLevel", 1);
  stage = 1;
  StopControl = false;
  animTable.clear();
  changeballs.clear();
  closeBalls.clear();
  if (BackgroundMusic* music = BackgroundMusic::Instance) {
    if (auto* panel = FindAny(e, "CanvasBackground/Panel"))
      if (auto* img = panel->getComponent<engine::Image>()) img->setSprite(music->bgSpriteByLevel(currentLevel));
  }
  if (auto* src = gameObject()->getComponent<engine::AudioSource>())
    src->setVolume(static_cast<float>(engine::Prefs::global().getInt("Sound", 1)));
  if (auto* creator = e.find("Creator")) creatorBall = creator->getComponent<BallCreator>();
  startRoutine(CheckColors());
}

void mainscript::start() {
  Instance = this;
  stageTemp = 1;
  RandomizeWaitTime();
  score = 0;
  doubleScore = 1;
  noSound = engine::Prefs::global().getInt("noSound", 0) == 1;
  // In BlockedGame neither test of pollLevelEnd matches, so a level cannot be won or lost before
  // the state moves on.
  GamePlay::setGameStatus(GameState::BlockedGame);
}

void mainscript::onDestroy() {
  // The test keeps a newer controller that has already taken Instance from being cleared when the
  // old one goes.
  if (Instance == this) Instance = nullptr;
}

void mainscript::update() {
  if (auto* src = gameObject()->getComponent<engine::AudioSource>()) src->setVolume(noSound ? 0.0f : 0.5f);
  if (gameOver) gameOverShown = true;
  // The poll waits while the board check flag is set; stars and progress go on regardless.
  if (!BallCreator::checking) pollLevelEnd();
  updateStars();
}

void mainscript::pollLevelEnd() {
  GameState state = GamePlay::GameStatus();
  bool playing = state == GameState::Playing;
  // The centre piece of a rotating cluster is won while waiting for it; every other target in play.
  GameState winsIn = LevelData::mode == ModeGame::Rounded ? GameState::WaitForTarget2 : GameState::Playing;
  // The win is tested before the loss, so a last move that reaches the target wins even with no
  // moves left. Once the state has become Win or GameOver neither branch matches again, so each
  // result is set once.
  bool win = state == winsIn && TargetCounter >= TargetsToWin(LevelData::mode, TotalTargets);
  if (win)
    GamePlay::setGameStatus(GameState::Win);
  else if (playing && LevelData::LimitAmount() <= 0)
    GamePlay::setGameStatus(GameState::GameOver);
}

void mainscript::updateStars() {
  if (ProgressBarScript* bar = ProgressBarScript::Instance) {
    // The bar is full at threshold times the third star's score. A zero third star gives an empty
    // bar instead of a division by zero.
    float full = ProgressBarScript::threshold * static_cast<float>(LevelData::star3);
    bar->UpdateDisplay(full > 0 ? std::max(0.0f, score / full) : 0.0f);
  }
  const int thresholds[3] = {LevelData::star1, LevelData::star2, LevelData::star3};
  // Stars only rise here, and one pass can grant several: with thresholds 1000, 2000 and 3000, a
  // score of 2500 takes stars from 0 to 2.
  for (int i = 0; i < 3; ++i)
    if (score >= thresholds[i] && stars <= i) stars = i + 1;
  engine::AudioClip SoundBase::*sounds[3] = {&SoundBase::newstar1, &SoundBase::newstar2, &SoundBase::newstar3};
  for (int i = 0; i < 3; ++i) {
    // starShown_ makes each icon and sound fire once, although this runs every frame. Two stars
    // gained together both fire in the same frame.
    if (starShown_[i] || stars <= i) continue;
    starShown_[i] = true;
    if (i < static_cast<int>(starsObject.size()) && starsObject[i]) starsObject[i]->setActive(true);
    if (SoundBase* s = SoundBase::Instance) s->Play(s->*sounds[i]);
  }
}

void mainscript::RandomizeWaitTime() {
  waitTime = static_cast<float>(engine().time().time) + engine().random().range(5.0f, 10.0f);
}

bool mainscript::findInArray(const BallList& list, engine::GameObject* object) {
  // Compares addresses, so a null object matches an entry whose reference gives null; callers
  // should pass a real object.
  return std::any_of(list.begin(), list.end(), [&](const BallRef& r) { return r.get() == object; });
}

void mainscript::SetYinDao3FingerPos(engine::GameObject* finger) {
  if (finger && boxSecond) finger->setPosition(boxSecond->position());
}

void mainscript::SwitchLianaBoost() {
  ElectricBoost = !ElectricBoost;
  if (ElectricLiana) ElectricLiana->setActive(ElectricBoost);
}
