/*
 * Registers the behaviours that run a level, together with the two sound behaviours, under their
 * scene file names.
 */
#include "play/PlayTypesRegistry.h"

#include "fx/BackgroundMusic.h"
#include "fx/SoundBase.h"
#include "play/GamePlay.h"
#include "play/LevelCounter.h"
#include "play/Perfect.h"
#include "play/PreTutorial.h"
#include "play/ProgressBarScript.h"
#include "play/mainscript.h"

// The handler registry is left unnamed because this group adds behaviours only; the parameter
// keeps the signature equal to the other groups' functions.
void registerPlayTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry&) {
  behaviours.add<mainscript>("mainscript");
  behaviours.add<GamePlay>("GamePlay");
  behaviours.add<PreTutorial>("PreTutorial");
  behaviours.add<LevelCounter>("LevelCounter");
  behaviours.add<ProgressBarScript>("ProgressBarScript");
  behaviours.add<Perfect>("Perfect");
  behaviours.add<SoundBase>("SoundBase");
  behaviours.add<BackgroundMusic>("BackgroundMusic");
}
