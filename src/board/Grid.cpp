/*
 * Tracks which ball rests in a cell through busy. Contacts fill an empty cell, destroy empties it
 * together with its ball, and BounceFrom trades the contents of two occupied cells.
 */
#include "board/Grid.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldReader.h"

void Grid::readFields(engine::FieldReader& r) {
  meshes = r.object("meshes");
  destroyed = r.object("destroyed");
  triggerball = r.object("triggerball");
  boxFirst = r.object("boxFirst");
  boxSecond = r.object("boxSecond");
}

void Grid::onTriggerStay(const engine::Contact& contact) {
  engine::GameObject* other = contact.other.get();
  if (!other || busy) return;
  // The name is matched by substring, and the busy test above means the first ball to touch keeps
  // the cell until busy is cleared.
  if (other->name().find("ball") != std::string::npos) busy = BallRef(other);
}

void Grid::destroy() {
  gameObject()->setTag("Mesh");
  if (auto* b = busy.get()) engine().destroy(b);
  busy = nullptr;
}

void Grid::BounceFrom(engine::GameObject* box) {
  Grid* other = box ? box->getComponent<Grid>() : nullptr;
  if (!other || !busy || !other->busy) return;
  engine::GameObject* mine = busy.get();
  // Only this cell's ball is moved here; the other ball changes cell in the bookkeeping below
  // without a move of its own.
  engine().tweens().move(mine, box->position(), 0.2f).setEase(engine::Ease::OutBack);
  BallRef swap = busy;
  busy = other->busy;
  other->busy = swap;
}
