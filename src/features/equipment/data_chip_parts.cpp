/*
 * Turns chip data into the text, frame path and buttons that the chip popups have in common.
 */
#include "features/equipment/data_chip_parts.h"

#include "data/equipment/info_equip_data_chip.h"
#include "data/game_manager.h"
#include "platform/scene/node.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace data_chip_parts {

std::string optionText(const InfoEquipDataChip* chip) {
    return chip ? GameManager::GetCharacterPassiveDesc(chip->getPassiveType(), chip->getPassiveValue(),
                                                       chip->getPVP1())
                : std::string();
}

// The grade goes straight into the file name, so grade 3 gives "usim_icon_bg_rectangle_3.png" and
// a new grade needs an image of its number.
std::string frame(int grade) { return ZubUtils::format("res/ui/usim/usim_icon_bg_rectangle_%d.png", grade); }

// The name is what the popup's click handler compares, so both must use the same literal. The
// parent must not be null.
TextButton* namedButton(platform::Node* parent, TextButton::TYPE type, const platform::Size& size,
                        const char* name, const char* textKey, const platform::Vec2& at,
                        const ZubNode::ZubButtonItem::Listener& tap) {
    TextButton* button = TextButton::create(type, size, tap);
    if (!button) return nullptr;
    button->setName(name);
    button->setText(Language::Lang(textKey), 0.0f);
    button->setPosition(at);
    parent->addChild(button);
    return button;
}

}  // namespace data_chip_parts
