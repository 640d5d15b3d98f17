/*
 * Collects the render, UI, audio and physics registrations into one call on a single registry.
 */
#include "engine/scene/EngineComponents.h"

namespace engine {

void registerEngineComponents(ComponentRegistry& components) {
  registerRenderComponents(components);
  registerUiComponents(components);
  registerAudioComponents(components);
  registerPhysicsComponents(components);
}

}  // namespace engine
