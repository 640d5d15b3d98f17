#pragma once
// The analytics of a level being started: "[Game]Played", "[Level]" + level (levels up to 200) and
// "[Level]" with the level; the first start of a level from the play dialog also reports how often
// the level before it was failed ("[Level]" + that level with "failed_cnt" up to level 200,
// "[Level]FailedCount" with "failed_cnt_" + that level beyond), once per level ("FlurryLevelFailed" + level).
void ReportLevelPlayed(int level, bool fromPlayDialog);
