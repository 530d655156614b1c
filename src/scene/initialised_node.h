#pragma once
#include "platform/core/ref.h"

// A node just constructed with new, initialised with its own init and handed to the autorelease
// pool, as the class's create would do; null when it could not be made, freed and null when its
// init fails.
template <class Node>
Node* initialisedNode(Node* node) {
    if (node == nullptr) return nullptr;
    if (!node->init()) {
        delete static_cast<platform::Ref*>(node);
        return nullptr;
    }
    node->autorelease();
    return node;
}
