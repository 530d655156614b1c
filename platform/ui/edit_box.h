#pragma once
#include <string>

#include "platform/scene/node.h"

namespace platform {

class EditBoxDelegate;

// A one-box text input over the phone's keyboard. Headless: the box keeps its settings and text,
// `openKeyboard` is recorded, and tests type through `typeText`, `deleteBackward` and
// `pressReturn` as the player would.
class EditBox : public Node {
public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS
    };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };
    enum class TextAlignment { LEFT, CENTER, RIGHT };
    enum class BackgroundSource { FILE, SPRITE_FRAME };

    // The nine-slice background, stretched over the box.
    struct Background {
        std::string name;
        BackgroundSource source = BackgroundSource::FILE;
        Size size;
    };

    static EditBox* create(const Size& size, const std::string& backgroundName,
                           BackgroundSource source = BackgroundSource::FILE);
    bool initWithSizeAndBackground(const Size& size, const std::string& backgroundName,
                                   BackgroundSource source);
    const char* getTypeName() const override { return "EditBox"; }

    // The background follows the box's size.
    void setContentSize(const Size& size) override;
    const Background& getBackground() const { return background_; }

    // Set by the program: no delegate notice. Cut to the maximum length like typed text.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }

    void setFont(const std::string& name, int size);
    void setFontName(const std::string& name) { fontName_ = name; }
    void setFontSize(int size) { fontSize_ = size; }
    const std::string& getFontName() const { return fontName_; }
    int getFontSize() const { return fontSize_; }
    void setFontColor(const Color3B& color) { fontColor_ = Color4B(color, 255); }
    void setFontColor(const Color4B& color) { fontColor_ = color; }
    const Color4B& getFontColor() const { return fontColor_; }

    void setPlaceHolder(const std::string& text) { placeHolder_ = text; }
    const std::string& getPlaceHolder() const { return placeHolder_; }
    void setPlaceholderFont(const std::string& name, int size);
    void setPlaceholderFontName(const std::string& name) { placeholderFontName_ = name; }
    void setPlaceholderFontSize(int size) { placeholderFontSize_ = size; }
    const std::string& getPlaceholderFontName() const { return placeholderFontName_; }
    int getPlaceholderFontSize() const { return placeholderFontSize_; }
    void setPlaceholderFontColor(const Color3B& color) { placeholderFontColor_ = Color4B(color, 255); }
    void setPlaceholderFontColor(const Color4B& color) { placeholderFontColor_ = color; }
    const Color4B& getPlaceholderFontColor() const { return placeholderFontColor_; }

    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    void setTextHorizontalAlignment(TextAlignment alignment) { alignment_ = alignment; }
    TextAlignment getTextHorizontalAlignment() const { return alignment_; }

    // In characters; 0 or less means no limit. A text already longer is kept; only what is
    // typed or set afterwards is cut.
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }

    // Not owned; the owner clears it before the delegate goes.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // Begins an editing session unless one is open; every call is counted.
    void openKeyboard();
    // Ends the session without the return notice.
    void closeKeyboard();
    bool isEditing() const { return editing_; }
    // The world point lies on the box.
    bool holds(const Vec2& worldPoint) const;
    int getOpenKeyboardCount() const { return openKeyboardCount_; }

    // The player's keys. Typing into a closed box opens its keyboard first, as a tap on it
    // would; characters past the maximum length are dropped.
    void typeText(const std::string& text);
    void deleteBackward();
    // Ends the session, then the return notice.
    void pressReturn();

protected:
    EditBox() = default;

private:
    void notifyTextChanged();
    // Keeps the box alive while the delegate runs, since it may remove it.
    template <typename Notice>
    void notify(Notice notice);

    Background background_;
    std::string text_;
    std::string fontName_;
    int fontSize_ = 20;
    Color4B fontColor_ = Color4B::WHITE;
    std::string placeHolder_;
    std::string placeholderFontName_;
    int placeholderFontSize_ = 20;
    Color4B placeholderFontColor_{166, 166, 166, 255};
    InputMode inputMode_ = InputMode::ANY;
    InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_SENTENCE;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    TextAlignment alignment_ = TextAlignment::LEFT;
    int maxLength_ = 0;
    EditBoxDelegate* delegate_ = nullptr;
    bool editing_ = false;
    int openKeyboardCount_ = 0;
};

}  // namespace platform
