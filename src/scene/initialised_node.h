#pragma once

// A node just constructed with new, initialised with its own init and handed to the autorelease
// pool, as the class's create would do; freed and null when its init fails.
template <class Node>
Node* initialisedNode(Node* node) {
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}
