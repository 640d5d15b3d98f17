#pragma once
// When the game asks for a rating ("RateDialog" under "Canvas"): on the map after the first win of
// level 7, 26 or 31 (at most three times in all), and, as the rate-for-coins offer, on running out
// of moves in level 25 or 35 (at most three times; never for group A or with the offer switched
// off). Nothing is offered once the player went to rate.
#include <cstdint>
#include <string>

namespace engine {
class Engine;
}

class RateOffers {
 public:
  // The map's offer asks for a plain rating (true) or pays coins for it (false).
  static inline bool rtnormal = true;

  // Group A: the device's language is English and its UTC offset, in whole hours, is -9 .. -6.
  static bool InGroupA(const std::string& language, std::int64_t utcOffsetSeconds);
  // The map's offer: true when "RateDialog" was shown.
  static bool popupDialog(engine::Engine& e);
  // The rate-for-coins offer on running out of moves: true when "RateDialog" was shown.
  static bool popupGameOverCoinDialog(engine::Engine& e);
  // Before the map opens level `number`: the map's offer instead, when it is the level after the
  // one just won and the offer shows; true when it did (the level's dialog waits for its buttons).
  static bool OfferBeforeLevel(engine::Engine& e, int number);
};
