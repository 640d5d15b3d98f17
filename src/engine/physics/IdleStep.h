#pragma once
// Whether a Box2D step would change nothing, so that it need not run: at rest, and while only the
// board's sleeping balls are placed, every step still walks all bodies three times to find nothing.
#include <box2d/box2d.h>

namespace engine {

// Whether some body that is not static is awake.
bool anyMoverAwake(b2World& world);
// True when world.Step could only reset what the next step resets again: no contact, no awake body
// that moves (as the caller found, e.g. by anyMoverAwake), no moved proxy waiting for a search for
// new contacts (run NewPairs first).
bool stepIsIdle(b2World& world, bool moverAwake);

}  // namespace engine
