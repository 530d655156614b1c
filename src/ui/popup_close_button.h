#pragma once
#include "platform/core/geometry.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_button_item.h"

// A popup's cross in its corner: the "close" button that shrinks a little under the finger, on
// `parent` at `place` above its other children.
ZubNode::ZubSpriteButton* addPopupCloseButton(platform::Node* parent, const platform::Vec2& place,
                                              const ZubNode::ZubButtonItem::Listener& tapped);
