#include "scene/pub/town_pub.h"

void TownPub::joinPub() { setVisible(true); }

void TownPub::outPub() { setVisible(false); }
