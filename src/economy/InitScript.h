#pragma once
// The player profile behaviour, one on every screen: loads coins, lives, the refill clock and the
// owned boosts from the preference store when created, and offers the coin, life and level-selection
// operations. Coins, lives and the clock are class-wide copies of the store, written back at once.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "level/ModeGame.h"

namespace engine {
class FieldReader;
}

namespace InitScriptName {

class InitScript : public engine::Behaviour {
 public:
  static inline InitScript* Instance = nullptr;
  static inline int Gems = 0;
  static inline int Lifes = 0;
  static inline int CapOfLife = 8;
  static inline const std::string LifeLimitSaveString = "life_limit_string";
  static inline float RestLifeTimer = 0;
  static inline std::string DateOfExit;   // UTC seconds since 1970 as text; "" = not known
  static inline std::string timeForReps;
  static inline bool FirstTime = false;
  static inline int waitedPurchaseGems = 0;
  static inline bool buyLifeLimitTo12 = false;
  static inline bool buySaleGiftPacks = false;
  static inline const std::string HaveBuyedSaleGiftPacks = "have_buyed_sale_gift_packs";
  static inline int openLevel = 0;
  static inline bool sound = false;
  static inline bool music = false;
  static inline bool launchflag = false;
  static inline bool boostPurchased = false;
  // What may stand between a level pressed on the map and its dialog (the update prompt, the rate
  // offer): each gate, in the order added, gets the level and the rest of the way, which it runs at
  // once or later (or never, while it keeps the level closed).
  using LevelGate = std::function<void(int number, std::function<void()> next)>;
  static inline std::vector<std::pair<std::string, LevelGate>> levelGates;

  int AimLineBoost = 0, SwitchBallsBoost = 0, ColorBallBoost = 0, BombBallBoost = 0, LineBallBoost = 0,
      UpBallBoost = 0, AddBallsBoost = 0;
  bool BoostActivated = false;
  ModeGame currentTarget = ModeGame::Vertical;

  // Reads nothing yet (the screens set no fields); present so the data may grow.
  void readFields(engine::FieldReader& r);
  // Loads the profile (first launch: 25 coins, full lives, sound and music on).
  void awake() override;
  // Listens to the map's level presses.
  void onEnable() override;
  // Stops listening; stores the clock, lives, coins and (off the game screen) the leaving time.
  void onDisable() override;
  void onDestroy() override;
  // Pausing stores the clock, lives, coins and the leaving time.
  void onApplicationPause(bool paused) override;

  // Adds coins and saves (the purchase-result panel is shown when the screen has one).
  void AddGems(int count, int dlgtype = 0, int btnType = 0);
  // Adds coins and saves, without a panel.
  void AddGemsWithoutPanel(int count);
  // Takes coins; refused (false, nothing changes) when the balance is too low or count < 0.
  bool SpendGems(int count);
  // Adds lives, never above the cap.
  void AddLife(int count);
  // Takes lives; refused (false, nothing changes) when fewer are owned or count < 0.
  bool SpendLife(int count);
  // Fills the lives to the cap.
  void RestoreLifes();
  // The lives, first cutting a value above the cap down to it.
  int GetLife();
  // Reloads the six owned boost counts (negative ones repaired to 0).
  void ReloadBoosts();
  // Selects the level and opens the pre-level dialog.
  void PopupLevelPlayDialog(int lvl);
  // A level button of the map was pressed: opens its dialog, through the level gates, unless one is open already.
  void OnLevelClicked(int number);
  // Adds a level gate under a name (a gate of that name already added is replaced in its place).
  static void AddLevelGate(const std::string& name, LevelGate gate);

  // Loads the class-wide profile from the store (every screen's start does this).
  static void LoadProfile();
  // Stores the leaving time "now".
  static void StoreExitNow();
  // Seconds since the stored leaving time (0 when in the future; unreadable counts as now and is logged).
  static double SecondsSinceExit();

 private:
  void saveOnLeave(bool storeExit);
  // Runs the level gates from the one at `from`, then opens the level's dialog.
  static void passGates(size_t from, int number);
  int listener_ = 0;
};

}  // namespace InitScriptName

using InitScriptName::InitScript;
