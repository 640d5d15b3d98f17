#pragma once
// Runs the program the way the command line asks: in a window on the desktop or headless.
#include "app/AppOptions.h"

// Picks the backend and runs; returns the process exit code.
int runApp(const AppOptions& options);
// The showcase (or demo) without a window.
int runHeadless(const AppOptions& options);
// The showcase in a window.
int runWindow(const AppOptions& options);
