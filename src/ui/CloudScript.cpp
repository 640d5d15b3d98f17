/*
 * Moves its object sideways on every update and wraps it between -reach and +reach; a negative
 * speed works too, because each edge leads to the opposite one.
 */
#include "ui/CloudScript.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/RectTransform.h"

void CloudScript::readFields(engine::FieldReader& r) {
  r.read("speed", speed);
  r.read("reach", reach);
}

void CloudScript::update() {
  auto* rt = gameObject()->getComponent<engine::RectTransform>();
  if (!rt) return;
  rt->anchoredPosition.x += speed * engine().time().deltaTime;
  if (rt->anchoredPosition.x > reach) rt->anchoredPosition.x = -reach;
  if (rt->anchoredPosition.x < -reach) rt->anchoredPosition.x = reach;
  engine().markDirty();
}
