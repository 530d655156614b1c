#include "scene/content_deck/content_deck_manager.h"

#include "scene/initialised_node.h"

ContentDeckManager* ContentDeckManager::create() { return initialisedNode(new ContentDeckManager); }

bool ContentDeckManager::init() { return Node::init(); }
