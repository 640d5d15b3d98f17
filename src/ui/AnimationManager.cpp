/*
 * Carries a dialog from showing to closing, with the object's name choosing what happens. onEnable
 * fills in the contents and starts opening, which waits openingTime and calls OnFinished; for the
 * win dialog that starts the star and score routines, which meet again in tryFinish. The button
 * handlers spend or return lives, record results and leave the change of scene to TransScene. Much
 * of the state they share is static, in InitScript, mainscript, GamePlay and LevelsMap, while the
 * level's clock is the engine's timeScale.
 */
#include "ui/AnimationManager.h"

#include <algorithm>

#include "board/BallCreator.h"
#include "economy/GameDataManager.h"
#include "economy/InitScript.h"
#include "economy/LifeRefill.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "fx/SoundBase.h"
#include "level/LevelData.h"
#include "play/GameObjects.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsReport.h"
#include "services/analytics/LevelReports.h"
#include "ui/AppExit.h"
#include "ui/Dialogs.h"
#include "ui/GameOverDialog.h"
#include "ui/GamePreOverDialog.h"
#include "ui/LevelsMap.h"
#include "ui/Pages.h"
#include "ui/TransScene.h"

namespace {
// Takes a pointer to a SoundBase member, so callers name a clip without holding the instance; with
// no instance nothing plays.
void play(engine::AudioClip SoundBase::*clip) {
  if (SoundBase* s = SoundBase::Instance) s->Play(s->*clip);
}

// Too few lives: the lives shop (reported the first time in the process).
void openLivesShop(engine::Engine& e) {
  AnimationManager::OpenBoostShop(e, BoostType::FullLifes);
}

// Credits the time away before a retry, when it brings a life: the countdown itself is left for the
// map to count, so the same time is never credited twice.
void CheckLifeToAdd() {
  // With no exit time stored, the present moment is stored first, so there is a time to measure
  // from.
  if (InitScript::DateOfExit.empty()) InitScript::StoreExitNow();
  LifeRefillState s{InitScript::Lifes, InitScript::CapOfLife, InitScript::RestLifeTimer};
  int added = 0;
  bool ticking = LifeRefill::CreditAbsence(s, InitScript::SecondsSinceExit(), &added);
  // Leaving before the writes below keeps the stored timer and the exit time as they were, so a
  // partial wait is not lost.
  if (ticking && added == 0) return;
  InitScript::RestLifeTimer = s.restTimer;
  if (InitScript* p = InitScript::Instance) {
    // When the countdown no longer runs, the lives are restored in full instead of adding the
    // counted number.
    if (!ticking) p->RestoreLifes();
    else p->AddLife(added);
  }
  InitScript::StoreExitNow();
}
}  // namespace

void AnimationManager::readFields(engine::FieldReader& r) {
  r.read("PlayOnEnable", PlayOnEnable);
  r.read("openingTime", openingTime);
}

// The name of the object in the scene decides the branches of this class, so renaming a dialog
// changes what its buttons do.
const std::string& AnimationManager::name() const { return gameObject()->name(); }

// A path that finds nothing is skipped, so a dialog may lack the child.
void AnimationManager::show(const std::string& path, bool on) {
  if (engine::GameObject* o = gameObject()->find(path)) o->setActive(on);
}

// A running level comes first; with no mainscript instance the open level of the game data is
// used.
int AnimationManager::CurrentLevel() {
  if (mainscript::Instance) return mainscript::Instance->currentLevel;
  return GameDataManager::getInstance()->GetOpenLevel();
}

void AnimationManager::onEnable() {
  if (PlayOnEnable) play(&SoundBase::newpopupin);
  if (name() == "MenuPlay") {
    int level = GameDataManager::getInstance()->GetOpenLevel();
    int n = GameDataManager::getInstance()->LoadLevelStarsCount(level);
    // Sets all three stars both ways, since the dialog may still show those of another level: with
    // 2 stars, Star1 and Star2 go on and Star3 goes off.
    for (int i = 1; i <= 3; ++i) show("Image/Stars/Star" + std::to_string(i), i <= n);
    SetChildText(gameObject(), "Image/Title", "Level " + std::to_string(level));
    // The level's summary gives the target its text ("TargetDescription") and icon.
    LevelData::GetTarget(level);
  }
  // Wipes what an earlier win left on the dialog. The routines started by OnFinished bring the
  // stars, the score and the record mark back, and the buttons stay off until tryFinish.
  if (name() == "MenuComplete") {
    show("Image/Stars/Star_PS", false);
    for (int i = 1; i <= 3; ++i) show("Image/Stars/Star" + std::to_string(i), false);
    show("Image/NewRecord", false);
    SetChildText(gameObject(), "Image/Record/Score", "0");
    SetMenuCompleteButtonsInteractable(false);
    presenting_ = true;
  }
  if (name() == "MenuSettings" || name() == "HomeMenuDialog" || name() == "MapMenuDialog") showSwitches();
  holdLevel();
  startRoutine(opening());
  engine().markDirty();
}

void AnimationManager::onDisable() {
  presenting_ = false;
  holdLevel();
}

namespace {
// The dialogs that hold the level still while any of them is open over the game screen: the pause
// menu, the settings panel and the prompts on the way out of the level.
constexpr std::string_view kHoldingDialogs[] = {"GameMenuDialog", "MenuSettings", "BackDialog", "LoseLifeDialog"};

bool HoldsLevel(std::string_view name) {
  return std::find(std::begin(kHoldingDialogs), std::end(kHoldingDialogs), name) != std::end(kHoldingDialogs);
}
}  // namespace

// Works out the clock afresh from which dialogs are open instead of counting openings and
// closings, so onEnable and onDisable can both call it and a repeated call gives the same result.
void AnimationManager::holdLevel() {
  engine::Engine& e = engine();
  // Other dialogs, and the same ones on other screens, leave timeScale untouched.
  if (!HoldsLevel(name()) || e.scenes().activeSceneName() != "game") return;
  // The level's clock (balls, timers, effects) stops while one of them is open; fades and the curtain
  // run on real time. Closing one lets time run only when no other is still open.
  bool held = gameObject()->activeInHierarchy();
  // With GameMenuDialog and MenuSettings both open, closing either finds the other active and the
  // scale stays 0; closing the second sets it to 1.
  for (std::string_view other : kHoldingDialogs) {
    engine::GameObject* o = FindAny(e, "Canvas/" + std::string(other));
    if (o && o != gameObject() && o->activeInHierarchy()) held = true;
  }
  e.time().timeScale = held ? 0 : 1;
}

engine::Routine AnimationManager::opening() {
  co_await engine::wait(openingTime);
  OnFinished();
}

void AnimationManager::OnFinished() {
  if (name() == "MenuComplete") {
    // Both flags are cleared before either routine starts: one left over from an earlier win would
    // let the first routine to end pass tryFinish alone.
    menuCompleteStarsDone = false;
    menuCompleteScoringDone = false;
    startRoutine(starsRoutine());
    startRoutine(scoreRoutine());
  } else if (name() == "MenuGameOver") {
    startRoutine(gameOverInterstitial());
  } else if (name() == "MenuPlay") {
    int level = GameDataManager::getInstance()->GetOpenLevel();
    engine::Log::info("MenuPlay" + std::to_string(level));
    // onEnable also calls GetTarget but drops the answer; here, once the dialog is open, the
    // target is kept for the profile.
    if (InitScript* p = InitScript::Instance) p->currentTarget = LevelData::GetTarget(level);
  }
}

engine::Routine AnimationManager::starsRoutine() {
  static constexpr engine::AudioClip SoundBase::*kStarSounds[] = {&SoundBase::newstar1, &SoundBase::newstar2,
                                                                  &SoundBase::newstar3};
  int stars = mainscript::Instance ? mainscript::Instance->stars : 0;
  // The limit of 3 also keeps the index inside kStarSounds. With 2 stars, Star1 appears, newstar1
  // plays half a second later, then Star2 appears and newstar2 follows in the same way.
  for (int i = 1; i <= 3 && i <= stars; ++i) {
    show("Image/Stars/Star" + std::to_string(i), true);
    engine().markDirty();
    co_await engine::wait(0.5);
    play(kStarSounds[i - 1]);
  }
  // The sparkle stands on the last star earned (none earned, none shown).
  engine::GameObject* sparkle = gameObject()->find("Image/Stars/Star_PS");
  engine::GameObject* last = stars > 0 ? gameObject()->find("Image/Stars/Star" + std::to_string(std::min(stars, 3))) : nullptr;
  auto* to = sparkle ? sparkle->getComponent<engine::RectTransform>() : nullptr;
  auto* from = last ? last->getComponent<engine::RectTransform>() : nullptr;
  if (to && from) {
    // Both objects sit under Image/Stars, so the position is copied without conversion.
    to->anchoredPosition = from->anchoredPosition;
    sparkle->setActive(true);
  }
  // With no stars the loop never waits, so this is the one pause before the routine reports itself
  // done.
  co_await engine::nextFrame();
  menuCompleteStarsDone = true;
  tryFinish();
}

// Counts up in steps of 200, then writes the exact score, because the loop can stop short of it:
// 1050 shows 0, 200 and so on to 1000, and the last write makes it 1050.
engine::Routine AnimationManager::scoreRoutine() {
  int score = mainscript::score;
  for (int i = 0; i <= score; i += 200) {
    SetChildText(gameObject(), "Image/Record/Score", std::to_string(i));
    engine().markDirty();
    co_await engine::wait(0.003);
  }
  SetChildText(gameObject(), "Image/Record/Score", std::to_string(score));
  // The record mark waits for the final number, so it does not give the result away during the
  // count.
  if (GamePlay::breakrecord) show("Image/NewRecord", true);
  menuCompleteScoringDone = true;
  tryFinish();
}

// Each of the two routines calls this at its end. The first finds the other's flag still false and
// returns; the second completes the presentation, so the buttons and the interstitial wait for the
// slower one.
void AnimationManager::tryFinish() {
  if (!menuCompleteStarsDone || !menuCompleteScoringDone) return;
  presenting_ = false;
  SetMenuCompleteButtonsInteractable(true);
  if (AdManager* ads = AdManager::Instance()) ads->TryShowInterstitalAD();
}

// A second after the lost-level dialog opened, an interstitial may show (not over the sale offer).
engine::Routine AnimationManager::gameOverInterstitial() {
  co_await engine::wait(1);
  // Looked up after the wait, since the offer may open during that second.
  engine::GameObject* sale = FindAny(engine(), "Canvas/SaleGiftPacksShop");
  if (sale && sale->activeInHierarchy()) co_return;
  if (AdManager* ads = AdManager::Instance()) ads->TryShowInterstitalAD();
}

// The lambda is kept in a std::function so that it can call itself for the children. It does not
// look at active states, so buttons on hidden children it reaches are switched too.
void AnimationManager::SetMenuCompleteButtonsInteractable(bool on) {
  std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
    if (auto* b = o.getComponent<engine::Button>()) b->interactable = on;
    for (auto& c : o.children()) walk(*c);
  };
  walk(*gameObject());
}

// Answers true only when the change to the game scene was asked for; tryAgain relies on this to
// decide whether to hide its dialog.
bool AnimationManager::startLevel(bool retry) {
  engine::Engine& e = engine();
  if (TransScene::transing) return false;  // the curtain is already closing on the level
  int level = GameDataManager::getInstance()->GetOpenLevel();
  // A retry plays again the level just played, however it was opened (the map, or --level N).
  if (!retry && LevelsMap::IsLevelLocked(level)) {
    engine::Log::warning("[Level] level " + std::to_string(level) + " is locked");
    return false;
  }
  InitScript* profile = InitScript::Instance;
  // SpendLife stands last, so a life is taken only when at least one is left and there is a
  // profile to take it from. If one of the three tests fails, the lives shop opens and the level
  // does not start.
  if (InitScript::Lifes < 1 || !profile || !profile->SpendLife(1)) {
    openLivesShop(e);
    return false;
  }
  // Reported after the life is spent, so a refused start is not counted as played.
  ReportLevelPlayed(level, !retry);
  BallCreator::speedupflag = 0;
  TransScene::TransToScene("game");
  return true;
}

void AnimationManager::Play() {
  play(&SoundBase::newtap);
  if (name() == "MenuPlay") {
    startLevel(false);
  } else if (name() == "MenuPreGameOver") {
    if (auto* d = gameObject()->getComponent<GamePreOverDialog>()) d->Continue();
  } else if (name() == "MenuGameOver" || name() == "PlayMain") {
    // Both dialogs lead to the map, but only the lost-level one logs a loss.
    if (name() == "MenuGameOver") AnalyticsReport::FlurryLog(true, "[Game]Lost");
    TransScene::TransToScene("map");
  }
}

void AnimationManager::tryAgain() {
  play(&SoundBase::newtap);
  // Tested before lives are credited, so a tap during the curtain changes neither the lives nor
  // the timer.
  if (TransScene::transing) return;
  // Must come before the test below: a life earned while away can pay for this retry.
  CheckLifeToAdd();
  if (InitScript::Lifes < 1) {
    openLivesShop(engine());
    return;
  }
  // A refused start leaves the win dialog up with its buttons.
  if (startLevel(true) && name() == "MenuComplete") gameObject()->setActive(false);
}

void AnimationManager::Next() {
  play(&SoundBase::newtap);
  CloseMenu();
}

// Does what closing means for the named dialog first and hides the object at the end. ExitGame,
// ReturnToMenu and ReturnToMap go through here before their own step.
void AnimationManager::CloseMenu() {
  engine::Engine& e = engine();
  // Turning down more moves is what makes the level lost, so the loss is counted and MenuGameOver
  // opens before this dialog goes.
  if (name() == "MenuPreGameOver") ShowGameFailed(e);
  if (name() == "MenuComplete") {
    AnalyticsReport::FlurryLog(true, "[Game]Won");
    TransScene::TransToScene("map");
  } else if (name() == "MenuGameOver") {
    AnalyticsReport::FlurryLog(true, "[Game]Lost");
    LevelsMap::CharacterLevel = -1;
    TransScene::TransToScene("map");
  }
  // Only a paused level with something left of its limit moves on to WaitAfterClose; with a limit
  // of 0 the status stays as it is.
  if (e.scenes().activeSceneName() == "game" && GamePlay::GameStatus() == GameState::Pause &&
      LevelData::LimitAmount() > 0)
    GamePlay::setGameStatus(GameState::WaitAfterClose);
  play(&SoundBase::newpopupout);
  // Whatever dialog a tap closes, that tap is not a shot.
  if (e.input().pointerUp()) {
    closingflag = true;
    closingFrame = e.time().frameCount;
  }
  // Hiding leads to onDisable, where a holding dialog recomputes the level's clock.
  gameObject()->setActive(false);
}

void AnimationManager::Quit() {
  // Without this test a second tap during the curtain could add another life.
  if (TransScene::transing) return;
  if (engine().scenes().activeSceneName() == "game") {
    // Makes up for the life that startLevel took.
    if (InitScript* p = InitScript::Instance) p->AddLife(1);
    LevelsMap::CharacterLevel = -1;
    TransScene::TransToScene("map");
  } else {
    SetActiveAt(engine(), "Canvas/MenuPlay", false);
    TransScene::TransToScene("menu");
  }
}

void AnimationManager::gamingToMap() {
  LevelsMap::CharacterLevel = -1;
  TransScene::TransToScene("map");
}

void AnimationManager::BackToPrevScene() {
  // The screens form a chain from game to map to menu to quitting; another scene name does
  // nothing.
  std::string scene = engine().scenes().activeSceneName();
  if (scene == "menu") ExitGame();
  else if (scene == "map") ReturnToMenu();
  else if (scene == "game") ReturnToMap();
}

void AnimationManager::ExitGame() {
  CloseMenu();
  AppExit::requested = true;
}

void AnimationManager::ReturnToMenu() {
  CloseMenu();
  TransScene::TransToScene("menu");
}

// Unlike Quit, this adds no life, so the one spent on starting the level stays spent.
void AnimationManager::ReturnToMap() {
  CloseMenu();
  LevelsMap::CharacterLevel = -1;
  TransScene::TransToScene("map");
}

void AnimationManager::popupBackDialog() {
  SetActiveAt(engine(), "Canvas/MenuSettings", false);
  SetActiveAt(engine(), "Canvas/BackDialog", true);
}

void AnimationManager::loseLife() {
  SetActiveAt(engine(), "Canvas/BackDialog", false);
  SetActiveAt(engine(), "Canvas/LoseLifeDialog", true);
}

void AnimationManager::ShowGameOver() {
  ShowGameFailed(engine());
  // When called on MenuGameOver itself, hiding it would close the dialog that was just opened.
  if (name() != "MenuGameOver") gameObject()->setActive(false);
}

void AnimationManager::ShowCompleteDialog(engine::Engine& e) {
  if (mainscript* m = mainscript::Instance; m && m->WinEffect) m->WinEffect->setActive(false);
  SetActiveAt(e, "Canvas/MenuComplete", true);
}

void AnimationManager::ShowGameFailed(engine::Engine& e) {
  play(&SoundBase::newfail);
  SetActiveAt(e, "Canvas/MenuSettings", false);
  int level = CurrentLevel();
  GameDataManager* data = GameDataManager::getInstance();
  // Each call adds one loss, 2 stored becoming 3, so call it once for a lost level. The count is
  // written before MenuGameOver is shown and is up to date when that dialog opens.
  data->SetLevelFailedCount(level, data->GetLevelFailedCount(level) + 1);
  SetActiveAt(e, "Canvas/MenuGameOver", true);
  if (engine::GameObject* change = e.find("Change")) change->setActive(false);
}

void AnimationManager::BuySkipLevel() {
  if (TransScene::transing) return;
  auto* dialog = gameObject()->getComponent<GameOverDialog>();
  // Payment comes before the changes: if it fails, no life, stars or score are given. A dialog
  // without a GameOverDialog component falls back to kSkipPrice.
  if (!PayCoins(engine(), dialog ? dialog->skipPrice : GameOverDialog::kSkipPrice, "skipping the level")) return;
  if (InitScript* p = InitScript::Instance) p->AddLife(1);
  int level = CurrentLevel();
  GameDataManager* data = GameDataManager::getInstance();
  // An earlier result is kept: a level with 1 star stays at 1, while one with 0 gets 2 stars and
  // the matching star2 score.
  if (data->LoadLevelStarsCount(level) == 0) {
    data->SaveLevelStarsCount(level, 2);
    data->SetLevelScore(level, LevelData::star2);
  }
  engine::Prefs::global().save();
  AnalyticsReport::FlurryLog(true, "[Game]SkipLevel", "level", std::to_string(level));
  TransScene::TransToScene("map");
}
