#include "toolkit/zub_edit_box.h"

#include <utility>

#include "platform/scene/scale9_sprite.h"

ZubEditBox* ZubEditBox::create(const std::string& backgroundFile, const std::string& fontName, int fontSize) {
    auto* box = new ZubEditBox;
    if (!box->initWithPlaceHolder({}, fontName, fontSize) || !box->initBox(backgroundFile)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    box->setTouchAreaEnabled(false);
    return box;
}

// However the field is built, its held events need the frame step.
ZubEditBox::ZubEditBox() { scheduleUpdate(); }

bool ZubEditBox::initBox(const std::string& backgroundFile) {
    platform::Scale9Sprite* background = platform::Scale9Sprite::create(backgroundFile);
    if (!background) return false;
    if (background_) background_->removeFromParent();
    background_ = background;
    background_->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    background_->setPosition(platform::Vec2::ZERO);
    addChild(background_, -1);
    return true;
}

void ZubEditBox::setTouchSize(const platform::Size& size) {
    TextField::setTouchSize(size);
    layoutBackground();
}

void ZubEditBox::setTextColor(const platform::Color3B& color) {
    TextField::setTextColor(platform::Color4B(color, 255));
}

void ZubEditBox::layoutBackground() {
    if (!background_) return;
    const platform::Size& size = getContentSize();
    const platform::Vec2& anchor = getAnchorPoint();
    const platform::Size& touch = getTouchSize();
    background_->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_LEFT);
    background_->setPosition(anchor.x * (size.width - touch.width), anchor.y * (size.height - touch.height));
    background_->setContentSize(touch);
}

void ZubEditBox::fitToText() {
    const platform::Size text = getTextSize();
    setContentSize(text);
    setTouchSize(text);
}

void ZubEditBox::dispatchEvent(EventType type) {
    switch (type) {
        case EventType::ATTACH_WITH_IME:
            attachPending_ = true;
            break;
        case EventType::DETACH_WITH_IME:
            detachPending_ = true;
            break;
        case EventType::INSERT_TEXT:
            insertPending_ = true;
            break;
        case EventType::DELETE_BACKWARD:
            deletePending_ = true;
            break;
    }
}

void ZubEditBox::update(float) {
    // Each flag is cleared before its listener runs, so an edit the listener makes waits for the
    // next frame instead of being lost.
    if (std::exchange(detachPending_, false)) TextField::dispatchEvent(EventType::DETACH_WITH_IME);
    if (std::exchange(attachPending_, false)) TextField::dispatchEvent(EventType::ATTACH_WITH_IME);
    if (std::exchange(deletePending_, false)) {
        fitToText();
        TextField::dispatchEvent(EventType::DELETE_BACKWARD);
    }
    if (std::exchange(insertPending_, false)) {
        fitToText();
        TextField::dispatchEvent(EventType::INSERT_TEXT);
    }
}
