/*
 * Computes eased progress and translates curves to and from their data-file names. One "in" shape
 * per family is enough: ease() splits the enum value into a family and a variant, then mirrors or
 * joins halves of that shape. The enum, the cases of inShape() and kNames must therefore keep the
 * same order.
 */
#include "engine/core/Easing.h"

#include <array>
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Four parabolas that meet at height 1: at t = 1/2.75 the first gives 7.5625 / 7.5625 = 1 and the
// second 0.25 + 0.75 = 1.
float outBounce(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The "in" shape of each family; out, in-out and out-in are built from it.
float inShape(int family, float t) {
  const float back = 1.70158f;
  switch (family) {
    case 0: return t * t;
    case 1: return t * t * t;
    case 2: return t * t * t * t;
    case 3: return t * t * t * t * t;
    case 4: return 1 - std::cos(t * kPi / 2);
    // Without the guard the curve would start at 2^-10, and OutInExpo would jump where its halves
    // meet.
    case 5: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case 6: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case 7:
      if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
    case 8: return t * t * ((back + 1) * t - back);
    case 9: return 1 - outBounce(1 - t);
  }
  return t;
}

// Indexed by the enum value in both directions.
constexpr std::array<std::string_view, 42> kNames = {
    "Linear",
    "InQuad", "OutQuad", "InOutQuad", "OutInQuad",
    "InCubic", "OutCubic", "InOutCubic", "OutInCubic",
    "InQuart", "OutQuart", "InOutQuart", "OutInQuart",
    "InQuint", "OutQuint", "InOutQuint", "OutInQuint",
    "InSine", "OutSine", "InOutSine", "OutInSine",
    "InExpo", "OutExpo", "InOutExpo", "OutInExpo",
    "InCirc", "OutCirc", "InOutCirc", "OutInCirc",
    "InElastic", "OutElastic", "InOutElastic", "OutInElastic",
    "InBack", "OutBack", "InOutBack", "OutInBack",
    "InBounce", "OutBounce", "InOutBounce", "OutInBounce",
    "Flash",
};

}  // namespace

float ease(Ease curve, float t) {
  if (t <= 0) return curve == Ease::Flash ? 0 : 0;
  if (t >= 1) return curve == Ease::Flash ? 0 : 1;
  if (curve == Ease::Linear) return t;
  if (curve == Ease::Flash) return t < 0.5f ? ease(Ease::OutQuad, t * 2) : 1 - ease(Ease::InQuad, t * 2 - 1);
  // InOutCubic is 7, so index 6 gives family 1 (cubic) and variant 2; at t = 0.25 the result is
  // in(0.5) / 2 = 0.0625.
  int index = static_cast<int>(curve) - 1;
  int family = index / 4, variant = index % 4;
  auto in = [family](float x) { return inShape(family, x); };
  auto out = [family](float x) { return 1 - inShape(family, 1 - x); };
  switch (variant) {
    case 0: return in(t);
    case 1: return out(t);
    case 2: return t < 0.5f ? in(t * 2) / 2 : 0.5f + out(t * 2 - 1) / 2;
    default: return t < 0.5f ? out(t * 2) / 2 : 0.5f + in(t * 2 - 1) / 2;
  }
}

std::optional<Ease> easeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

std::string_view easeName(Ease curve) { return kNames[static_cast<size_t>(curve)]; }

}  // namespace engine
