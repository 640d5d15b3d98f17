#pragma once
// Where a freed baby lands beside its mother: the landing spots in a shuffled order without
// repeats, then any spot at random.
#include <vector>

#include "engine/core/Random.h"

// The landing spot for the next baby: a random entry taken out of offsets while it has any, else
// a uniformly random spot of spotCount; -1 when there are no spots.
int PickBabySpot(std::vector<int>& offsets, int spotCount, engine::Random& random);
