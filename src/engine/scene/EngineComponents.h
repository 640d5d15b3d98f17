#pragma once
// The engine components scene files can list under "components", each with a reader of its
// settings. Field names are the components' member names ("sprite", "orderInLayer", ...).
// Adding a component type is one function: a reader `void readX(X& x, FieldReader& r)` in the
// file of its area and one `components.add<X>("X", readX)` line in that area's register function.
#include "engine/scene/TypeTable.h"

namespace engine {

// Every engine component below.
void registerEngineComponents(ComponentRegistry& components);
// SpriteRenderer, Camera, SpriteAnimation, ParticleEmitter.
void registerRenderComponents(ComponentRegistry& components);
// RectTransform (also written as an object's "rect"), Canvas, CanvasScaler, Image, Text, Button,
// Slider, Mask, CanvasGroup.
void registerUiComponents(ComponentRegistry& components);
// AudioSource.
void registerAudioComponents(ComponentRegistry& components);
// Rigidbody2D, CircleCollider2D, BoxCollider2D.
void registerPhysicsComponents(ComponentRegistry& components);

}  // namespace engine
