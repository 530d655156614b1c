#include "scene/pub/town_pub.h"

#include "scene/initialised_node.h"

TownPub* TownPub::create() { return initialisedNode(new TownPub); }

bool TownPub::init() { return Node::init(); }
