/*
 * Builds the cross with its picture, name, press effect and place, and attaches it to the parent.
 */
#include "ui/popup_close_button.h"

#include "toolkit/zub_sprite_button.h"

ZubNode::ZubSpriteButton* addPopupCloseButton(platform::Node* parent, const platform::Vec2& place,
                                              const ZubNode::ZubButtonItem::Listener& tapped) {
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png", tapped);
    close->setName("close");
    close->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
    close->setPosition(place);
    // Z-order 2 keeps it above siblings added later at 0 or 1.
    parent->addChild(close, 2);
    return close;
}
