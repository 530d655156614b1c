#pragma once
#include "toolkit/node_forwards.h"

class PopupBase;

// The guild dialogs' cross, named "close", 40 in from the top right corner of `background`: a
// tap plays the button sound and hides `popup`.
ZubNode::ZubSpriteButton* addGuildDialogClose(PopupBase* popup, platform::Node* background);
