#pragma once
// A new run of the game begins (the loading screen): what lives for one run of the process — the
// purchase service, the day's sign-in flag — starts afresh, as when the app is started again.
#include <functional>

// Shuts down the last run's purchase service and runs every reset registered.
void StartNewRun();
// Adds a reset run at each new run.
void OnNewRun(std::function<void()> reset);
