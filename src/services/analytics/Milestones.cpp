/*
 * Finds a row by exact level in a fixed table and judges two counts against its limits.
 */
#include "services/analytics/Milestones.h"

namespace {
constexpr Milestone kMilestones[] = {
    {15, "levelcomplete15", 0, 12},     {30, "levelcomplete30", 1, 12},     {60, "levelcomplete60", 3, 26},
    {150, "levelcomplete150", 11, 80},  {250, "levelcomplete250", 12, 89},  {500, "levelcomplete500", 24, 224},
    {750, "levelcomplete750", 24, 224},
};
}  // namespace

const Milestone* FindMilestone(int level) {
  for (const Milestone& m : kMilestones)
    if (m.level == level) return &m;
  return nullptr;
}

std::string_view MilestoneShortfall(const Milestone& row, int adsShown, int levelsCompleted) {
  // Both comparisons are strict: at level 15, 1 ad and 12 levels give "levelsnotenough", while 13
  // levels are enough.
  const bool ads = adsShown > row.adsAbove;
  const bool levels = levelsCompleted > row.levelsAbove;
  if (ads && levels) return "";
  if (!ads && !levels) return "bothnotenough";
  return ads ? "levelsnotenough" : "adsnotenough";
}
