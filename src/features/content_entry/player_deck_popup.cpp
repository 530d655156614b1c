#include "features/content_entry/player_deck_popup.h"

#include <utility>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/records/info_equip.h"
#include "net/sound_manager.h"
#include "platform/runtime/director.h"
#include "scene/game_scene_ui.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/node_makers.h"

PlayerDeckPopup* PlayerDeckPopup::create(int slotType) {
    auto* popup = new PlayerDeckPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->setName("PlayerDeckPopup");
    popup->slotType = slotType;
    popup->autorelease();
    return popup;
}

void PlayerDeckPopup::initUI() {
    const platform::Size size = platform::Director::getInstance()->getVisibleSize();
    nameLabel = ui_nodes::outlinedLabel("", 32.0f, platform::Color3B(247, 245, 235));
    nameLabel->setName("name");
    nameLabel->setPosition(size.width * 0.5f, size.height * 0.75f);
    addChild(nameLabel);
    standingLabel = ui_nodes::outlinedLabel("", 24.0f, platform::Color3B(247, 245, 235));
    standingLabel->setName("standing");
    standingLabel->setPosition(size.width * 0.5f, size.height * 0.7f);
    addChild(standingLabel);
    if (auto* close = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                             [this](ZubNode::ZubButtonItem*) { onClick_Close(); })) {
        close->setPosition(size.width * 0.93f, size.height * 0.8f);
        addChild(close);
    }
    drawEntry();
}

void PlayerDeckPopup::drawEntry() {
    if (nameLabel == nullptr) return;
    nameLabel->setString(entry.name);
    standingLabel->setString(std::to_string(entry.rank) + " / " + std::to_string(entry.score));
}

void PlayerDeckPopup::showPopup(const Entry& shown, platform::RefVector<InfoUnit> heroList,
                                platform::RefVector<InfoPet> petList, platform::RefVector<InfoEquip> heroPieceList,
                                platform::RefVector<InfoUnit> supporterList,
                                platform::RefVector<InfoEquip> supporterPieceList,
                                platform::RefVector<InfoMonster> zuvuvorList) {
    entry = shown;
    heroes = std::move(heroList);
    pets = std::move(petList);
    heroPieces = std::move(heroPieceList);
    supporters = std::move(supporterList);
    supporterPieces = std::move(supporterPieceList);
    zuvuvors = std::move(zuvuvorList);
    PopupBase::showPopup();
    drawEntry();
}

void PlayerDeckPopup::onClick_Close() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    hidePopup();
}

namespace {

// Ranking rows open the view through the HUD; the row sets the content before it shows.
const bool playerDeckPopupRegistered = [] {
    GameSceneUI::SetScreenFactory(PlayerDeckView::kScreenName,
                                  []() -> platform::Node* { return PlayerDeckPopup::create(0); });
    return true;
}();

}  // namespace
