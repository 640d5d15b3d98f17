#pragma once
// The seven-day sign-in calendar on the map ("Canvas/DailyReawrd"): shown when the map is created on
// a day the player has not signed yet, it offers the next day of the streak — the day after the last
// sign-in continues it (after day 7 comes day 1), any other day starts again at day 1, and a stored
// date that cannot be read counts as no sign-in. Only signing moves the streak: the day, the date and
// the reward are stored together in one save before anything is shown.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
}

class dailyBonus : public engine::Behaviour {
 public:
  std::vector<engine::GameObject*> dayitems;  // days 1 to 7, each with "DayCheck", "DayLight", "DayBg"
  std::string coinsprite, boostsprite, aimsprite, secretsprite;
  static inline bool haschecked = false;  // signed during this run of the game
  static inline bool putoff = false;      // put off for this run ("Later"): asked again at the next start
  static inline const std::string SIGN_AWARD = "SignAward";
  static inline const std::string SIGN_DAYS = "SignDays";

  // Reads the cells and their pictures.
  void readFields(engine::FieldReader& r);
  // Created with the map: stays only when there is a day to sign.
  void awake() override;
  // Whether today is a day to sign; draws the calendar on the day offered (nothing is stored).
  bool checkSignAward();
  // The day signing would pay (1 to 7).
  int DayToSign() const { return day_; }
  // The sign button: stores the day, the date and the reward at once, then shows them.
  void onSign();
  // Hides the calendar for this run (without signing it comes back at the next start).
  void gotToMainMenu();
  // Pays coins with the reward panel, as the calendar pays them.
  void addCoin(int coins);

 private:
  void showSignDialog();
  int day_ = 1;
};
