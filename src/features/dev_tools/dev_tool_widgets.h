#pragma once
#include <string>

#include "platform/core/geometry.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_button_item.h"

class TextButton;

// The pieces the developer popups are built from: their font, number boxes, buttons and on/off
// switches, whose state is the button's tag (1 on, drawn white; 0 off, drawn dark brown).
namespace dev_tools {

inline constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
inline constexpr const char* kEditBackground = "res/ui/arena/arena_search_bg.png";

void buttonSound();
// A green text button of that size and text.
TextButton* textButton(const std::string& text, const platform::Size& size,
                       const ZubNode::ZubButtonItem::Listener& press);
// A numeric edit box on the search background: white centred text in the popups' font, size 26,
// a done key, at most `maxLength` characters (none when 0).
platform::EditBox* numberBox(const platform::Size& size, int maxLength, const std::string& placeholder,
                             platform::EditBoxDelegate* delegate);
// The box's leading decimal number, with an optional sign first when `signedNumber`; 0 for an
// empty or other text.
int numberOf(const platform::EditBox* box, bool signedNumber = false);

void setSwitch(TextButton* button, bool on);
bool isOn(const TextButton* button);
// Turns it off when on, else on.
void flipSwitch(TextButton* button);

}  // namespace dev_tools
