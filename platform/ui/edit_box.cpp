/*
 * Runs the box's editing session: a tap or typed text opens it, edits change the stored text, and
 * an optional delegate hears of it. Notices go through notify, which retains the box for one call;
 * a method that still uses the box after a notice holds a retain of its own. editing_ changes
 * before its notice goes out, so a delegate calling back in sees the new state.
 */
#include "platform/ui/edit_box.h"

#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/input/touch.h"

#include <string_view>

#include "platform/ui/edit_box_delegate.h"
#include "platform/ui/utf8_text.h"

namespace platform {

EditBox* EditBox::create(const Size& size, const std::string& backgroundName, BackgroundSource source) {
    auto* box = new EditBox;
    if (!box->initWithSizeAndBackground(size, backgroundName, source)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool EditBox::initWithSizeAndBackground(const Size& size, const std::string& backgroundName,
                                        BackgroundSource source) {
    if (!Node::init()) return false;
    background_.name = backgroundName;
    background_.source = source;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Goes through the override, which also fills in the background's size.
    setContentSize(size);
    // A tap on the box opens the keyboard, as on the phone.
    auto* touch = EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [this](Touch* t, Event*) { return isVisibleInTree() && holds(t->getLocation()); };
    touch->onTouchEnded = [this](Touch* t, Event*) {
        // Tested again at the lift: a finger that slid off the box opens nothing.
        if (holds(t->getLocation())) openKeyboard();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, this);
    return true;
}

bool EditBox::holds(const Vec2& worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    return local.x >= 0.0f && local.y >= 0.0f && local.x <= size.width && local.y <= size.height;
}

void EditBox::setContentSize(const Size& size) {
    Node::setContentSize(size);
    background_.size = size;
}

void EditBox::setText(const std::string& text) {
    text_ = maxLength_ > 0 ? std::string(utf8::prefix(text, static_cast<std::size_t>(maxLength_))) : text;
}

void EditBox::setFont(const std::string& name, int size) {
    fontName_ = name;
    fontSize_ = size;
}

void EditBox::setPlaceholderFont(const std::string& name, int size) {
    placeholderFontName_ = name;
    placeholderFontSize_ = size;
}

template <typename Notice>
void EditBox::notify(Notice notice) {
    if (!delegate_) return;
    retain();
    notice(delegate_);
    release();
}

void EditBox::openKeyboard() {
    // Counted ahead of the check, so a call during an open session is recorded but sends no second
    // begin notice.
    ++openKeyboardCount_;
    if (editing_) return;
    editing_ = true;
    notify([this](EditBoxDelegate* d) { d->editBoxEditingDidBegin(this); });
}

void EditBox::closeKeyboard() {
    if (!editing_) return;
    editing_ = false;
    notify([this](EditBoxDelegate* d) { d->editBoxEditingDidEnd(this); });
}

void EditBox::typeText(const std::string& text) {
    // The delegate may remove the box between two notices.
    retain();
    if (!editing_) openKeyboard();
    // Measured after opening, since the delegate may set the text in its begin notice.
    std::size_t length = utf8::length(text_);
    std::string_view accepted = text;
    if (maxLength_ > 0) {
        auto max = static_cast<std::size_t>(maxLength_);
        // With a limit of 5 and 3 characters present, up to 2 more fit. A text already at or over
        // the limit takes none, which also keeps the unsigned subtraction from wrapping.
        accepted = length >= max ? std::string_view() : utf8::prefix(text, max - length);
    }
    if (!accepted.empty()) {
        text_ += accepted;
        notifyTextChanged();
    }
    release();
}

void EditBox::deleteBackward() {
    // Unlike typing, deleting never opens a closed box.
    if (!editing_ || text_.empty()) return;
    text_ = std::string(utf8::dropLast(text_));
    notifyTextChanged();
}

void EditBox::pressReturn() {
    if (!editing_) return;
    // Spans both notices: the delegate may drop the box in the first, and the second still needs
    // it.
    retain();
    closeKeyboard();
    notify([this](EditBoxDelegate* d) { d->editBoxReturn(this); });
    release();
}

void EditBox::notifyTextChanged() {
    // A copy: the delegate may set the text while it reads it.
    std::string text = text_;
    notify([this, &text](EditBoxDelegate* d) { d->editBoxTextChanged(this, text); });
}

}  // namespace platform
