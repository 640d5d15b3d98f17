/*
 * Ties the C++ classes of ball looks, marks, launcher slots and popups to the names under which
 * scene files ask for them. It is called once per loader, through registerGameTypes.
 */
#include "play/LooksTypesRegistry.h"

#include "board/AnimalBall.h"
#include "board/BallMarks.h"
#include "board/PowerBallLooks.h"
#include "board/RotateBubble.h"
#include "play/PopupRise.h"
#include "play/SlotPath.h"
#include "play/SwitchButton.h"

void registerLooksTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry&) {
  // The string must match the scene files exactly, so renaming a class here must leave its string
  // alone unless those files change too.
  behaviours.add<AnimalBall>("AnimalBall");
  behaviours.add<RowBall>("RowBall");
  behaviours.add<BombBall>("BombBall");
  behaviours.add<UpBall>("UpBall");
  behaviours.add<RotateBubble>("RotateBubble");
  behaviours.add<MarkChange>("MarkChange");
  behaviours.add<MarkMinus>("MarkMinus");
  behaviours.add<MarkClose>("MarkClose");
  behaviours.add<MarkAdd>("MarkAdd");
  behaviours.add<MarkChain>("MarkChain");
  behaviours.add<MarkLockCore>("MarkLockCore");
  behaviours.add<MarkCloud>("MarkCloud");
  behaviours.add<MarkGlass>("MarkGlass");
  behaviours.add<SlotPath>("SlotPath");
  behaviours.add<SwitchButton>("SwitchButton");
  behaviours.add<PopupRise>("PopupRise");
}
