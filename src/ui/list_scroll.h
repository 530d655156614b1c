#pragma once
#include "toolkit/node_forwards.h"

// Scrolls a vertical list just enough that the cell (a child of the list's container) comes into
// view: first so that the cell is not above the top, then so that it is not below the bottom.
// Cancels the list's pending callbacks first; animated moves take 0.15 s each.
void scrollListToCell(platform::ScrollView* list, const platform::Node* cell, bool animated);
