/*
 * Holds the one QApp, built on the first call of Instance and shared by its callers.
 */
#include "level/QApp.h"

QApp& QApp::Instance() {
  static QApp instance;
  return instance;
}
