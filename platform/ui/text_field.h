#pragma once
#include <functional>
#include <string>

#include "platform/scene/node.h"

namespace platform {

// A bare text input without a box of its own. Headless: it keeps its settings and text, and
// tests drive the keyboard through `attachWithIME`, `insertText`, `deleteBackward` and
// `detachWithIME`. Each of those tells the event listener at once unless a subclass defers it.
class TextField : public Node {
public:
    enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
    // Receives the field.
    using EventCallback = std::function<void(Ref*, EventType)>;

    static TextField* create();
    static TextField* create(const std::string& placeHolder, const std::string& fontName, int fontSize);
    bool initWithPlaceHolder(const std::string& placeHolder, const std::string& fontName, int fontSize);
    const char* getTypeName() const override { return "TextField"; }

    // Set by the program: no event. Cut to the maximum length while the limit is on.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    void setPlaceHolder(const std::string& text) { placeHolder_ = text; }
    const std::string& getPlaceHolder() const { return placeHolder_; }
    void setPlaceHolderColor(const Color4B& color) { placeHolderColor_ = color; }
    const Color4B& getPlaceHolderColor() const { return placeHolderColor_; }
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(int size) { fontSize_ = size; }
    int getFontSize() const { return fontSize_; }

    // The size of what the field shows, measured as a label in its font size: the text, or the
    // placeholder while the text is empty.
    Size getTextSize() const;

    // In characters.
    void setMaxLengthEnabled(bool enabled) { maxLengthEnabled_ = enabled; }
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }

    // The area that answers touches when the touch area is on, instead of the content size.
    void setTouchSize(const Size& size) { touchSize_ = size; }
    const Size& getTouchSize() const { return touchSize_; }
    void setTouchAreaEnabled(bool enabled) { touchAreaEnabled_ = enabled; }
    bool isTouchAreaEnabled() const { return touchAreaEnabled_; }

    void addEventListener(const EventCallback& callback) { eventCallback_ = callback; }

    // The keyboard. Typing needs it attached; characters past the maximum length are dropped,
    // and an insert that adds nothing sends no event.
    void attachWithIME();
    void detachWithIME();
    bool isAttachedWithIME() const { return attached_; }
    void insertText(const std::string& text);
    void deleteBackward();

protected:
    TextField() = default;

    // Every keyboard event passes through here. The default tells the listener at once; a
    // subclass may hold an event back and pass it on here later.
    virtual void dispatchEvent(EventType type);

private:
    std::string text_;
    std::string placeHolder_;
    Color4B placeHolderColor_{166, 166, 166, 255};
    Color4B textColor_ = Color4B::WHITE;
    std::string fontName_;
    int fontSize_ = 20;
    bool maxLengthEnabled_ = false;
    int maxLength_ = 10;
    Size touchSize_;
    bool touchAreaEnabled_ = false;
    EventCallback eventCallback_;
    bool attached_ = false;
};

}  // namespace platform
