/*
 * Starts an aim dot at DrawLine's first waypoint, heading for the next.
 */
#include "ball/LinePoint.h"

#include "ball/DrawLine.h"

void LinePoint::awake() {
  engine::Vec2 p = DrawLine::waypoints[0];
  gameObject()->setPosition({p.x, p.y, 0});
  nextWayPoint += 1;
  if (!lightbg) lightbg = gameObject()->find("lightbg");
}
