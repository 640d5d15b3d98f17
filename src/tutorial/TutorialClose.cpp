/*
 * Registers named close handlers, each a closure that runs on the dialog's AnimationManager and
 * ignores its string argument. The name decides what follows the close: spending a boost, swapping
 * the launcher balls or nothing more. A new dialog that needs no follow-up only has to be added to
 * the last list.
 */
#include "tutorial/TutorialClose.h"

#include <functional>
#include <optional>
#include <string>

#include "play/boosts/BoostSpending.h"
#include "play/mainscript.h"
#include "ui/AnimationManager.h"

void registerTutorialCloseHandlers(engine::HandlerRegistry& handlers) {
  using Close = std::function<void(AnimationManager&, const std::string&)>;
  const std::pair<const char*, BoostType> boosts[] = {
      {"CloseYinDaoAim", BoostType::AimBoost},           {"CloseYinDaoSwitch", BoostType::SwitchBallsBoost},
      {"CloseYinDaoColor", BoostType::ColorBallBoost},   {"CloseYinDaoBomb", BoostType::BombBallBoost},
      {"CloseYinDaoLine", BoostType::LineBallBoost},     {"CloseYinDaoUp", BoostType::UpBallBoost}};
  // Each closure copies its boost kind, because the handlers outlive this local table.
  for (const auto& boost : boosts)
    handlers.add<AnimationManager>(std::string("AnimationManager.") + boost.first,
                                   Close([kind = boost.second](AnimationManager& dialog, const std::string&) {
                                     dialog.CloseMenu();
                                     // The free boost is given only once, so on a replay the
                                     // player may own none; the dialog then closes and nothing is
                                     // spent.
                                     if (BoostCount(kind) > 0) SpendBoost(kind);
                                   }));
  handlers.add<AnimationManager>("AnimationManager.CloseYinDao3", Close([](AnimationManager& dialog, const std::string&) {
                                   dialog.CloseMenu();
                                   // With no mainscript instance the dialog still closes, but no
                                   // balls are swapped.
                                   if (mainscript* m = mainscript::Instance) m->SwitchBalls(true);
                                 }));
  for (const char* name : {"CloseYinDao1", "CloseYinDao2", "CloseYinDaoWall", "CloseYinDaoFood", "CloseYinDaoBoostReward",
                           "CloseYinDaoBoss", "CloseYinDaoKill", "CloseYinDaoMetal", "CloseYinDaoIce",
                           "CloseYinDaoChangeColor", "CloseYinDaoMinusLimit", "CloseYinDaoAddLimit"})
    handlers.add<AnimationManager>(std::string("AnimationManager.") + name,
                                   Close([](AnimationManager& dialog, const std::string&) { dialog.CloseMenu(); }));
}
