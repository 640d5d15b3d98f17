#pragma once
// The behaviour on every dialog of the screens: what a dialog does when it is shown (stars of the
// pre-level dialog, the win presentation) and the handlers its buttons call, by the dialog's name.
// Starting or retrying a level spends one life; a second tap during the curtain spends nothing.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "play/boosts/BoostType.h"

namespace engine {
class FieldReader;
}

class AnimationManager : public engine::Behaviour {
 public:
  // A dialog was just closed by a tap, which must not fire a ball; honoured only in the frame it was set
  // (closingFrame), so a dialog closed without a tap never swallows a later shot.
  static inline bool closingflag = false;
  static inline int64_t closingFrame = -1;

  bool PlayOnEnable = true;
  float openingTime = 0.35f;  // seconds the dialog takes to open
  bool menuCompleteStarsDone = false;
  bool menuCompleteScoringDone = false;

  // Reads the pop sound switch and the opening time.
  void readFields(engine::FieldReader& r);
  // The dialog was shown (the pause menu, settings and the leave prompts stop the level's game time).
  void onEnable() override;
  // The dialog was hidden: whatever it was presenting stops (time runs again once no holding dialog is open).
  void onDisable() override;
  // True while the win dialog is still counting its stars and score in (its buttons wait for it).
  bool Presenting() const { return presenting_; }
  // The dialog finished opening.
  void OnFinished();

  // By the dialog: "MenuPlay" starts the level; "MenuPreGameOver" buys more moves; "MenuGameOver" and
  // "PlayMain" go to the map.
  void Play();
  // Plays the level again (one life).
  void tryAgain();
  // A tap, then CloseMenu.
  void Next();
  // Closes the dialog, with what closing it means ("MenuComplete" and "MenuGameOver" go to the map).
  void CloseMenu();
  // On the game screen: the life back, then the map; elsewhere: to the home screen.
  void Quit();
  // Leaves the level for the map.
  void gamingToMap();
  // The back button of a screen: quit on the home screen, home from the map, map from a level.
  void BackToPrevScene();
  void ExitGame();
  void ReturnToMenu();
  void ReturnToMap();
  // Opens "BackDialog".
  void popupBackDialog();
  // From "BackDialog" to "LoseLifeDialog".
  void loseLife();
  // The level is lost: the lost-level dialog.
  void ShowGameOver();
  // Skips the lost level for the price the lost-level dialog carries.
  void BuySkipLevel();

  // Opens the coin shop (the settings panel closes).
  void BuyGems();
  void ShowCoinShop();
  // Opens the lives shop while lives are below the cap.
  void BuyLifeShop();
  // Refills the lives for the lives shop's price; too few coins: the coin shop, nothing charged.
  void BuyLife();
  // The coin video: two coins when a video is watched to its end; the shop closes.
  void ShowAds();
  // A store product ("Pack1" ... "Pack8", "GiftPacks"): the purchase starts and the shop closes; a
  // store that cannot sell says so and the shop stays open.
  void Buy(const std::string& pack);
  // Shows or hides the named panel under the Canvas.
  void ShowSettings(const std::string& panel);
  // Switch the effects / the music on or off, kept in "Sound" / "Music".
  void SoundOff();
  void MusicOff();
  // The help pages instead of the settings panel.
  void Info();
  // The menus of the three screens.
  void ShowHomeMenuDialog();
  void ShowMapMenuDialog();
  void ShowGameMenuDialog();
  // Opens the boost shop on a kind (the lives refill first reports the player out of lives).
  static void OpenBoostShop(engine::Engine& e, BoostType type);
  // The map's boost buttons: the boost shop on their kind; MapFullLifes only while lives are missing.
  void MapAimLineBoost();
  void MapSwitchBallsBoost();
  void MapColorBallBoost();
  void MapBombBallBoost();
  void MapLineBallBoost();
  void MapUpBallBoost();
  void MapFullLifes();
  // The tap that closed a dialog in this frame, consumed: true once, in that frame only.
  static bool TakeClosingTap(engine::Engine& e);

  // Opens the win dialog (the win sequence calls it).
  static void ShowCompleteDialog(engine::Engine& e);
  // The level is lost: counts the loss and shows "MenuGameOver".
  static void ShowGameFailed(engine::Engine& e);
  // Sets every button under the dialog interactable or not.
  void SetMenuCompleteButtonsInteractable(bool on);
  // The level being played or chosen.
  static int CurrentLevel();

 private:
  engine::Routine opening();
  engine::Routine starsRoutine();
  engine::Routine scoreRoutine();
  engine::Routine gameOverInterstitial();
  void tryFinish();
  bool startLevel(bool retry);
  bool presenting_ = false;
  // On the game screen, stops the level's clock while a holding dialog is open and runs it once none is.
  void holdLevel();
  const std::string& name() const;
  void show(const std::string& path, bool on);
  void showSwitches();
};
