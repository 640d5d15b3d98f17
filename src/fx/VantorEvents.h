#pragma once
// The template kit's shared flags.

struct VantorEvents {
  // Decorative effects on (set by VantorResolutionManager by screen size).
  static inline bool EffectsEnabled = true;
};
