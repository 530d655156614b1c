#include "scene/town/town.h"

void Town::joinTown(int index) {
    townIdx = index;
    setVisible(true);
}

void Town::outTown() { setVisible(false); }
