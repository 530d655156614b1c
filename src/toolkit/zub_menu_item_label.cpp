/*
 * Builds a menu item around one label node and gives it press and disable effects. The label is a
 * child anchored by its lower left corner, and the item copies its content size, so text changes
 * should go through setString here to keep the two in step. selected and unselected run a tagged
 * zoom between baseScale_ and a larger scale, while setEnabled swaps the item's colour, which
 * cascades to the label.
 */
#include "toolkit/zub_menu_item_label.h"

#include "platform/actions/scale_actions.h"
#include "platform/core/log.h"
#include "platform/scene/label.h"

namespace ZubNode {

using platform::Node;

ZubMenuItemLabel* ZubMenuItemLabel::create(Node* label, const Callback& callback) {
    auto* item = new ZubMenuItemLabel;
    if (!item->initWithLabel(label, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

ZubMenuItemLabel* ZubMenuItemLabel::create(Node* label) { return create(label, Callback()); }

bool ZubMenuItemLabel::initWithLabel(Node* label, const Callback& callback) {
    if (!initWithCallback(callback)) return false;
    baseScale_ = 1.0f;
    colorBackup_ = platform::Color3B::WHITE;
    disabledColor_ = kDefaultDisabledColor;
    // Without a label the item starts empty; a refused label (one with another parent) fails it.
    setLabel(label);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return label_ == label;
}

void ZubMenuItemLabel::setLabel(Node* label) {
    // Re-adding the current label would remove it right after.
    if (label == label_) return;
    if (label && label->getParent()) {
        platform::Log::error("ZubMenuItemLabel: the label already has a parent");
        return;
    }
    if (label) {
        label->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_LEFT);
        setContentSize(label->getContentSize());
        addChild(label);
    }
    if (label_) removeChild(label_, true);
    label_ = label;
}

void ZubMenuItemLabel::setString(const std::string& text) {
    // The cast gives null for a missing label too.
    auto* textNode = dynamic_cast<platform::Label*>(label_);
    if (!textNode) {
        platform::Log::error("ZubMenuItemLabel: the label is not a text node");
        return;
    }
    textNode->setString(text);
    setContentSize(textNode->getContentSize());
}

void ZubMenuItemLabel::activate() {
    if (!isEnabled()) return;
    stopAllActions();
    // A tap can end mid-zoom, so the resting scale is set back before the base class acts.
    setScale(baseScale_);
    ZubMenuItem::activate();
}

void ZubMenuItemLabel::selected() {
    if (!isEnabled()) return;
    ZubMenuItem::selected();
    if (getActionByTag(kZoomActionTag)) {
        // Mid-zoom the current scale is no resting scale; keep the one from before.
        stopActionByTag(kZoomActionTag);
    } else {
        baseScale_ = getScale();
    }
    // From a resting scale of 1 the zoom goes to 1.2; a press caught at 1.1 still aims at 1.2, not
    // 1.32.
    zoomTo(baseScale_ * kZoomFactor);
}

void ZubMenuItemLabel::unselected() {
    if (!isEnabled()) return;
    ZubMenuItem::unselected();
    stopActionByTag(kZoomActionTag);
    zoomTo(baseScale_);
}

void ZubMenuItemLabel::zoomTo(float scale) {
    auto* zoom = platform::ScaleTo::create(kZoomDuration, scale);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

void ZubMenuItemLabel::setEnabled(bool enabled) {
    // Only a real change touches the colour: disabling twice would otherwise store the grey as the
    // backup. A colour set while disabled is lost on enabling.
    if (enabled != isEnabled()) {
        if (enabled) {
            setColor(colorBackup_);
        } else {
            colorBackup_ = getColor();
            setColor(disabledColor_);
        }
    }
    ZubMenuItem::setEnabled(enabled);
}

}  // namespace ZubNode
