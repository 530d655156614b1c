#pragma once
#include "toolkit/node_forwards.h"

namespace making_nodes {

// Sizes the view to the tab and lays the tab's background under it.
void fillWithViewPanel(platform::Node& view, const platform::Node* owner);

}  // namespace making_nodes
