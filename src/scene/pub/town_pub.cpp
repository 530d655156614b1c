#include "scene/pub/town_pub.h"

#include "scene/initialised_node.h"

TownPub* TownPub::create() { return initialisedNode(new TownPub); }

bool TownPub::init() {
    if (!Node::init()) return false;
    // Found by name, as the scenarios do.
    setName("TownPub");
    return true;
}
