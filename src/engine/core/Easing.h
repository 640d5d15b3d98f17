#pragma once
// The classic Penner easing curves, plus Flash (a quick rise that settles back, for flashes).
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad, OutInQuad,
  InCubic, OutCubic, InOutCubic, OutInCubic,
  InQuart, OutQuart, InOutQuart, OutInQuart,
  InQuint, OutQuint, InOutQuint, OutInQuint,
  InSine, OutSine, InOutSine, OutInSine,
  InExpo, OutExpo, InOutExpo, OutInExpo,
  InCirc, OutCirc, InOutCirc, OutInCirc,
  InElastic, OutElastic, InOutElastic, OutInElastic,
  InBack, OutBack, InOutBack, OutInBack,
  InBounce, OutBounce, InOutBounce, OutInBounce,
  Flash,
};

// Eased progress for t in [0, 1]; every curve maps 0 to 0 and 1 to 1 (Flash ends at 0: it returns).
float ease(Ease curve, float t);
// The curve named as in data files ("Linear", "OutQuad", "InOutBack", "Flash", ...), if any.
std::optional<Ease> easeFromName(std::string_view name);
// The data-file name of a curve.
std::string_view easeName(Ease curve);

}  // namespace engine
