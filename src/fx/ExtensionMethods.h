#pragma once
// Small numeric helpers of the template kit.

struct ExtensionMethods {
  // Maps value from the range [from1, to1] onto [from2, to2], linearly (values outside extrapolate).
  // An empty source range (from1 == to1) maps everything to from2.
  static float Remap(float value, float from1, float to1, float from2, float to2) {
    if (to1 == from1) return from2;
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
  }
};
