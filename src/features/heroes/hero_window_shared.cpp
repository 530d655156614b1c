/*
 * Renews the save data of the characters in a running battle and builds the close button that
 * popup panels share.
 */
#include "battle/battle.h"
#include "battle/character.h"
#include "features/heroes/hero_window_parts.h"
#include "platform/scene/node.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_sprite_button.h"

void hero_window::refreshBattleSnapshots() {
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    for (Character* fighter : battle->getMyTeam()) {
        if (fighter != nullptr) fighter->setSaveData();
    }
    for (Character* supporter : battle->mySupportTeamList()) {
        if (supporter != nullptr) supporter->setSaveData();
    }
}

// The panel needs its final content size before this call, because the position is worked out
// once: a 704 by 968 panel puts the button at (664, 928).
ZubNode::ZubButton* hero_window::addCloseButton(platform::Node* panel, int z, const std::function<void()>& close) {
    ZubNode::ZubButton* menu = ZubNode::ZubButton::create();
    menu->setPosition(0.0f, 0.0f);
    panel->addChild(menu, z);
    // The closure copies close, since the reference parameter may be gone by the time the button
    // is pressed.
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [close](ZubNode::ZubButtonItem*) {
            playButtonSound();
            close();
        });
    button->setName("close");
    const platform::Size size = panel->getContentSize();
    button->setPosition(size.width - 40, size.height - 40);
    menu->addChild(button);
    return menu;
}
