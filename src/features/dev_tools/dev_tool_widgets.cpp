/*
 * Makes the buttons and number boxes of the developer popups and reads their values back. A switch
 * is an ordinary text button: setSwitch writes its state to the tag and the tint together, and
 * isOn reads the tag alone.
 */
#include "features/dev_tools/dev_tool_widgets.h"

#include "net/sound_manager.h"
#include "platform/ui/edit_box.h"
#include "toolkit/zub_utils.h"
#include "ui/text_button.h"

namespace dev_tools {

namespace {
const platform::Color3B kOffTint(63, 52, 41);
}  // namespace

void buttonSound() { SoundManager::SoundEffectStart("sound/ui/ui_button.mp3"); }

TextButton* textButton(const std::string& text, const platform::Size& size,
                       const ZubNode::ZubButtonItem::Listener& press) {
    TextButton* button = TextButton::create(TextButton::TYPE_GREEN, size, press);
    button->setText(text, 0);
    return button;
}

platform::EditBox* numberBox(const platform::Size& size, int maxLength, const std::string& placeholder,
                             platform::EditBoxDelegate* delegate) {
    platform::EditBox* box = platform::EditBox::create(size, kEditBackground);
    box->setInputMode(platform::EditBox::InputMode::NUMERIC);
    box->setReturnType(platform::EditBox::KeyboardReturnType::DONE);
    // With 0 or less no limit is set, and the box keeps the one it was created with.
    if (maxLength > 0) box->setMaxLength(maxLength);
    box->setFontName(kFont);
    box->setFontSize(26);
    box->setFontColor(platform::Color3B::WHITE);
    box->setPlaceholderFont(kFont, 26);
    box->setPlaceholderFontColor(platform::Color3B::WHITE);
    box->setTextHorizontalAlignment(platform::EditBox::TextAlignment::CENTER);
    box->setPlaceHolder(placeholder);
    box->setDelegate(delegate);
    return box;
}

int numberOf(const platform::EditBox* box, bool signedNumber) {
    if (box == nullptr) return 0;
    const std::string& text = box->getText();
    // Only the first character is tested: unsigned "-5" gives 0, while "12a" goes on to toInt.
    // Signed text skips the test, so that a leading sign reaches toInt.
    if (!signedNumber && !text.empty() && (text.front() < '0' || text.front() > '9')) return 0;
    return ZubUtils::toInt(text);
}

// Change a switch through here, since a tag set alone would leave the old tint showing.
void setSwitch(TextButton* button, bool on) {
    button->setTag(on ? 1 : 0);
    button->setColor(on ? platform::Color3B::WHITE : kOffTint);
}

// A null button, or a tag other than 1, counts as off.
bool isOn(const TextButton* button) { return button != nullptr && button->getTag() == 1; }

void flipSwitch(TextButton* button) { setSwitch(button, !isOn(button)); }

}  // namespace dev_tools
