#include "scene/hud/buff_select_popup.h"
#include "ui/text_button.h"

namespace {

// The buff offer's SELECT is the green text button.
const bool buffSelectTextButtonInstalled = [] {
    BuffSelectPopup::SetSelectButtonMaker(
        [](const platform::Size& size,
           const std::function<void(ZubNode::ZubButtonItem*)>& onClick) -> ZubNode::ZubSpriteButton* {
            return TextButton::create(TextButton::TYPE_GREEN, size, onClick);
        });
    return true;
}();

}  // namespace
