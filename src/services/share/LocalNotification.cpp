/*
 * Raises a run-wide flag on the first awake, so later copies return without logging.
 */
#include "services/share/LocalNotification.h"

#include "engine/core/Log.h"

void LocalNotification::awake() {
  if (initialised) return;
  initialised = true;
  engine::Log::debug("[Notification] initialised");
}
