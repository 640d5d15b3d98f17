/*
 * Sets the picture's rotation afresh from the shared aim angle.
 */
#include "ball/RotateFaShePao.h"

#include "ball/DrawLine.h"

void RotateFaShePao::update() { gameObject()->setLocalRotation(-DrawLine::fasheangle); }
