/*
 * Ties the tutorial names used in scenes to their classes and methods, and installs the play
 * services.
 */
#include "tutorial/TutorialTypesRegistry.h"

#include "tutorial/HowToPlay.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialClose.h"
#include "tutorial/TutorialServices.h"

void registerTutorialTypes(engine::BehaviourRegistry& behaviours, engine::HandlerRegistry& handlers) {
  // Static, so the address handed to Install stays valid after this function returns.
  static TutorialServices services;
  PlayServices::Install(&services);

  behaviours.add<Tutorial>("Tutorial");
  behaviours.add<HowToPlay>("HowToPlay");
  handlers.add("Tutorial.PlayTutorial", &Tutorial::PlayTutorial);
  handlers.add("HowToPlay.onNext", &HowToPlay::onNext);
  handlers.add("HowToPlay.onPrev", &HowToPlay::onPrev);
  registerTutorialCloseHandlers(handlers);
}
