/*
 * Ties the type names found in scene data to the C++ classes of the presentation kit. The
 * registration function keeps no state: it adds entries to the two registries it is given, and a
 * development build also sets the static flag TestFunc::TestMode. Button handlers are added in
 * development builds alone; elsewhere that registry is left as it came.
 */
#include "fx/FxTypesRegistry.h"

#include "fx/AnimateTiledTexture.h"
#include "fx/BonusDescription.h"
#include "fx/CameraSize.h"
#include "fx/CanvasScalerFitter.h"
#include "fx/ClickOverUI.h"
#include "fx/GifAnimation.h"
#include "fx/GifFlash.h"
#include "fx/GifImageAnimation.h"
#include "fx/MoveOrder.h"
#include "fx/MyMask.h"
#include "fx/NotUnload.h"
#include "fx/PointerListener.h"
#include "fx/ScaleParticles.h"
#include "fx/StarFlash.h"
#include "fx/TimedRemoval.h"
#include "fx/Tweener.h"
#include "fx/VantorAnimState.h"
#include "fx/VantorResolutionManager.h"
#include "fx/VantorSwipeControll.h"
#include "fx/VantorUIFadeOutNIn.h"
#ifdef PLINKORA_DEV_BUILD
#include "fx/TestFunc.h"
#endif

// Scene files are matched against the strings, not the class names, so a class may be renamed but
// its string must stay as the data spells it.
void registerFxTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers) {
  behaviours.add<Tweener>("Tweener");
  behaviours.add<GifAnimation>("GifAnimation");
  behaviours.add<GifImageAnimation>("GifImageAnimation");
  behaviours.add<AnimateTiledTexture>("AnimateTiledTexture");
  behaviours.add<GifFlash>("GifFlash");
  behaviours.add<StarFlash>("StarFlash");
  behaviours.add<DestroyParticle>("DestroyParticle");
  behaviours.add<DestroySelf>("DestroySelf");
  behaviours.add<AutoDestroy>("AutoDestroy");
  behaviours.add<ScaleParticles>("ScaleParticles");
  behaviours.add<MyMask>("MyMask");
  behaviours.add<MoveOrder>("MoveOrder");
  behaviours.add<PointerListener>("PointerListener");
  behaviours.add<BonusDescription>("BonusDescription");
  behaviours.add<NotUnload>("NotUnload");
  behaviours.add<CameraSize>("CameraSize");
  behaviours.add<CanvasScalerFitter>("CanvasScalerFitter");
  behaviours.add<VantorResolutionManager>("VantorResolutionManager");
  behaviours.add<VantorAnimState>("VantorAnimState");
  behaviours.add<VantorSwipeControll>("VantorSwipeControll");
  behaviours.add<VantorUIFadeOutNIn>("VantorUIFadeOutNIn");
  behaviours.add<ClickOverUI>("ClickOverUI");
#ifdef PLINKORA_DEV_BUILD
  // Set before a scene can create the panel: TestFunc::awake turns its object off while this flag
  // is false.
  TestFunc::TestMode = true;
  behaviours.add<TestFunc>("TestFunc");
  // Handler names carry the type as a prefix and must match the button data exactly.
  handlers.add("TestFunc.LevelComplete", &TestFunc::LevelComplete);
  handlers.add("TestFunc.SetLevel", &TestFunc::SetLevel);
  handlers.add("TestFunc.StepLevel", &TestFunc::StepLevel);
#else
  (void)handlers;
#endif
}
