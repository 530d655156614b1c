#pragma once
#include "toolkit/node_forwards.h"

namespace package_notice {

// The purchase notice under a package panel `panelWidth` wide: lines 25 apart, centred 9 below
// the panel's bottom edge, fading out and in for as long as it stands.
ZubNode::ZubLabel* add(platform::Node* panel, float panelWidth);

}  // namespace package_notice
