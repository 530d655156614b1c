/*
 * Keeps the text and keyboard state of a text input and reports keyboard changes to a listener.
 * Typing takes effect only between attachWithIME and detachWithIME, and each change is stored
 * before dispatchEvent runs, so the listener reads the new state. Length limits count UTF-8
 * characters through the utf8 helpers.
 */
#include "platform/ui/text_field.h"

#include <string_view>

#include "platform/scene/text_layout.h"
#include "platform/ui/utf8_text.h"

namespace platform {

TextField* TextField::create() { return create({}, {}, 20); }

TextField* TextField::create(const std::string& placeHolder, const std::string& fontName, int fontSize) {
    auto* field = new TextField;
    if (!field->initWithPlaceHolder(placeHolder, fontName, fontSize)) {
        delete field;
        return nullptr;
    }
    field->autorelease();
    return field;
}

bool TextField::initWithPlaceHolder(const std::string& placeHolder, const std::string& fontName,
                                    int fontSize) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    placeHolder_ = placeHolder;
    fontName_ = fontName;
    fontSize_ = fontSize;
    return true;
}

void TextField::setString(const std::string& text) {
    bool cut = maxLengthEnabled_ && maxLength_ >= 0;
    text_ = cut ? std::string(utf8::prefix(text, static_cast<std::size_t>(maxLength_))) : text;
}

Size TextField::getTextSize() const {
    const std::string& shown = text_.empty() ? placeHolder_ : text_;
    TextLayout layout = TextLayout::compute(shown, static_cast<float>(fontSize_), 0.0f, 0.0f);
    return {layout.width, layout.height};
}

void TextField::dispatchEvent(EventType type) {
    if (!eventCallback_) return;
    // The listener may remove the field, and with it the listener itself.
    retain();
    // A copy runs, so a listener that calls addEventListener on this field does not destroy the
    // function it is still running in.
    EventCallback callback = eventCallback_;
    callback(this, type);
    release();
}

void TextField::attachWithIME() {
    if (attached_) return;
    // Set before the event, so a nested attach from the listener returns early.
    attached_ = true;
    dispatchEvent(EventType::ATTACH_WITH_IME);
}

void TextField::detachWithIME() {
    if (!attached_) return;
    attached_ = false;
    dispatchEvent(EventType::DETACH_WITH_IME);
}

void TextField::insertText(const std::string& text) {
    if (!attached_) return;
    std::string_view accepted = text;
    if (maxLengthEnabled_) {
        std::size_t length = utf8::length(text_);
        std::size_t max = maxLength_ > 0 ? static_cast<std::size_t>(maxLength_) : 0;
        // With a maximum of 10 and 8 characters held, inserting abcde adds ab. The comparison
        // comes first because max - length is unsigned and would wrap when the text is already
        // longer, as after lowering the maximum.
        accepted = length >= max ? std::string_view() : utf8::prefix(text, max - length);
    }
    if (accepted.empty()) return;
    text_ += accepted;
    dispatchEvent(EventType::INSERT_TEXT);
}

void TextField::deleteBackward() {
    if (!attached_ || text_.empty()) return;
    text_ = std::string(utf8::dropLast(text_));
    dispatchEvent(EventType::DELETE_BACKWARD);
}

}  // namespace platform
