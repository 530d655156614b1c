#pragma once

class PopupBase;
namespace platform {
class Node;
}  // namespace platform
namespace ZubNode {
class ZubSpriteButton;
}  // namespace ZubNode

// The close cross of a guild popup's frame, in the frame's top-right corner: the button sound, then
// the popup's hide. Named "close".
ZubNode::ZubSpriteButton* addGuildCornerClose(platform::Node* frame, PopupBase* popup);
