#pragma once
// The lucky-spin buttons of a dialog (out of moves: the moves wheel; the lives shop: the lives
// wheel): a free spin while the allowance offers one, else a spin for coins (too few: the coin shop)
// or one for a rewarded video (pressable while a video is ready; its payout opens the wheel). The
// wheel takes the cost when it starts turning. With oneButton it shows a single button: the free
// spin, else the video one when a video is ready and the coins are short or a coin toss says so,
// else the paid one. Inside the boost shop a started spin closes the shop.
#include "engine/core/Behaviour.h"
#include "ui/bonus/LuckType.h"

namespace engine {
class FieldReader;
}

class LuckOffer : public engine::Behaviour {
 public:
  LuckType luckType = LuckType::MORE_BALL;
  engine::GameObject* FreeBtn = nullptr;
  engine::GameObject* PayBtn = nullptr;
  engine::GameObject* VideoBtn = nullptr;
  int price = 3;  // coins for a spin
  bool oneButton = false;

  // Reads the kind, the buttons and the price.
  void readFields(engine::FieldReader& r);
  // Tosses the coin that may pick the video button for this showing.
  void onEnable() override;
  // Shows the button the allowance calls for (also after a spin left the dialog open).
  void update() override;
  // The buttons.
  void FreeSpin();
  void PaySpin();
  void VideoSpin();

 private:
  bool freeOffered() const;
  // Closes the boost shop the buttons sit in, if any, and logs the lives purchase.
  void started(const char* how);
  bool videoToss_ = false;
};
