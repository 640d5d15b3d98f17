#pragma once
// The sound library under SDL on Linux (ALSA) prints its own complaints straight to stderr, several
// lines for a machine without a sound card. This routes them into the engine log at debug level, so a
// player's console keeps to the one line the game writes about the missing device.
namespace engine {

// Installs the routing once, when the library is present; harmless to call again or without it.
void routeAlsaMessagesToLog();

}  // namespace engine
