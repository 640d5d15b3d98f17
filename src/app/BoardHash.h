#pragma once
// A digest of where a level stands: every occupied board cell with its ball kind, the launcher's
// kinds and the score. Two runs that end on the same board give the same hash (the replay check).
#include <cstdint>
#include <string>

// The digest of the board now in play (an empty board when no game screen runs).
uint64_t BoardHash();
// The digest as 16 hex digits.
std::string BoardHashText();
