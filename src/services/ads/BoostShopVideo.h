#pragma once
// The boost shop's "free with a video" button: shown while a video is ready and the kind on show
// has a video offer (the six boosts); a tap stores the boost's reward, shows the video and closes
// the shop. The boost and the result panel come when the video has played to its end.
#include <optional>

#include "engine/core/Behaviour.h"
#include "play/boosts/BoostType.h"
#include "services/ads/RewardedAdsType.h"

// The video reward of a boost kind, if it has one.
std::optional<RewardedAdsType> BoosterVideoType(BoostType kind);

class BoostShopVideo : public engine::Behaviour {
 public:
  // Shows the button exactly while it can be used.
  void update() override;
  // The button.
  void Watch();
};
