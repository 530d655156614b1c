#include "scene/office/office.h"

#include "scene/initialised_node.h"

Office* Office::create() { return initialisedNode(new Office); }

bool Office::init() { return Node::init(); }
