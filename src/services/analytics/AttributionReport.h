#pragma once
// The install-attribution service: connecting, named events, and the deferred deep link that says
// where the install came from. The desktop's service answers the deep link on a worker thread with
// the settings' "attribution_ad_network" (empty: no network); the answer is handed to the main
// thread before it touches the preference store (in a headless run, at the frame after the ask).
#include <map>
#include <string>

#include "engine/core/Behaviour.h"

class AttributionReport : public engine::Behaviour {
 public:
  // On the loading screen: level events for the offer wall this run when the player came from it or
  // is new; a new player connects the attribution service; the deferred deep link is asked for when
  // the install source is not known to be the offer wall and the app's version is above 3.1.
  void start() override;

  // Connects the attribution service.
  static void TenjinConnect();
  // A named attribution event.
  static void SendTestEvent(const std::string& name);
  // The deep link's data, on the main thread: "ad_network" "tapjoy" marks the offer-wall install.
  static void DeferredDeeplinkCallback(const std::map<std::string, std::string>& data);
  // Asks the desktop's service for the deep link; its answer arrives through the main-thread queue.
  static void RequestDeferredDeeplink();
  // Waits for a deep-link request still running (shutdown, tests).
  static void JoinWorker();
};
