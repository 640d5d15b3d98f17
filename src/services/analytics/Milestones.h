#pragma once
// The level milestones: at an open level of the table, more ads shown and more levels completed
// (since the previous milestone) than the row asks make a real player's milestone.
#include <string_view>

struct Milestone {
  int level;
  std::string_view key;  // the parameter key of "AdjustStatus" / "MaybeCheat"
  int adsAbove;          // ads shown must exceed this
  int levelsAbove;       // levels completed must exceed this
};

// The row of a level, or null when the level is no milestone.
const Milestone* FindMilestone(int level);

// What the counts say at a milestone: "" when both are enough, else the "MaybeCheat" reason
// ("bothnotenough", "levelsnotenough" or "adsnotenough").
std::string_view MilestoneShortfall(const Milestone& row, int adsShown, int levelsCompleted);
