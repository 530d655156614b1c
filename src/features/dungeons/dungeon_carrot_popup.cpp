/*
 * Fits the shared pet dungeon entry popup to the carrot dungeon. A constant record hands the base
 * class the texts, numbers and member pointers it works with, and the overrides supply the parts
 * that differ: the lower area of the window, the two icons of the sweep confirmation and the
 * request that sends the sweep. A factory registered during static initialisation lets the HUD
 * build the popup by its name.
 */
#include "features/dungeons/dungeon_carrot_popup.h"

#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "net/messages/packet_manager_dungeons.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"

namespace {

constexpr const char* kScreenCarrot = "carrot dungeon entry popup";
constexpr const char* kCarrotFrame = "battle_icon_carrot.png";
constexpr float kRecordCarrotScale = 0.8f;
const platform::Size kTextBoxCarrot(580.0f, 124.0f);

// The value carries nothing; its initialiser is there to register the factory without a call from
// elsewhere.
const bool dungeonCarrotPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(DungeonCarrotPopup::kName,
                                    []() -> platform::Node* { return DungeonCarrotPopup::create(); });
    return true;
}();

// Filled by position, so the entries must keep the order in which Content declares them. The
// member pointers let the base reach this dungeon's user state, deck and exit without knowing this
// class. REWARD_ITEM has to agree with the icon overrides below: a sprite frame name on the left,
// a picture path on the right.
constexpr DungeonPetPopup::Content kCarrotContent{2,
                                                   &UserInfo::carrotDungeon,
                                                   1105,
                                                   25,
                                                   5,
                                                   3,
                                                   3,
                                                   "common_490",
                                                   "res/ui/pet/pet_art_2.png",
                                                   "common_1809",
                                                   "common_2698",
                                                   "common_2699",
                                                   ClearGuidePopup::REWARD_ITEM,
                                                   3,
                                                   "common_2700",
                                                   &ContentDeckManager::getCarrot,
                                                   &GameScene::dungeonPetCarrotOut};

}  // namespace

DungeonCarrotPopup::DungeonCarrotPopup() : DungeonPetPopup(kCarrotContent) {}

DungeonCarrotPopup* DungeonCarrotPopup::create() { return initSharedPopup(new DungeonCarrotPopup); }

void DungeonCarrotPopup::buildLowerArea() {
    platform::Sprite* carrot = ui_nodes::frameSprite(kCarrotFrame, kScreenCarrot);
    // The sprite is made just to borrow its frame; without one the record icon keeps the picture
    // it had.
    if (platform::SpriteFrame* frame = carrot->getSpriteFrame()) recordIcon->setSpriteFrame(frame);
    recordIcon->setScale(kRecordCarrotScale);
    const float w = panel->getContentSize().width;
    itemCell = CellItem::create(CellItem::CELLITEM_OWNED, nullptr, nullptr);
    // If the cell cannot be made, itemCell stays null and the rest of the area is still built.
    if (itemCell != nullptr) {
        itemCell->setInfo(GameManager::getInstance().equipment().GetItemInfo(kRewardItem), 0);
        itemCell->drawInfo();
        if (ZubNode::ZubLabel* count = itemCell->getCountLabel()) count->setVisible(false);
        itemCell->setScale(0.8f);
        itemCell->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        itemCell->setPosition(w / 2.0f, strip->getPositionY() - 140.0f);
        panel->addChild(itemCell);
    }
    platform::Scale9Sprite* box = ui_nodes::panel("res/ui/unit/unit_popup_text_bg_2.png", kTextBoxCarrot, kScreenCarrot);
    // Both heights hang from the strip, so they follow it when it moves: with the strip at y 700
    // the item sits at 560 and this box at 395.
    box->setPosition(w / 2.0f, strip->getPositionY() - 140.0f - 165.0f);
    panel->addChild(box);
    ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang("common_1659"), "fonts/NotoSansCJKkr-Medium.otf", 24.0f,
                                              platform::Color3B(247, 245, 235));
    text->enableOutline(platform::Color4B::BLACK, 1);
    text->setAlignment(platform::TextHAlignment::CENTER);
    text->setPosition(kTextBoxCarrot.width / 2.0f, kTextBoxCarrot.height / 2.0f);
    box->addChild(text);
}

std::string DungeonCarrotPopup::confirmLeftIcon() const { return kCarrotFrame; }

// Uses the same item as the cell in the lower area, so the window and the confirmation show one
// reward.
std::string DungeonCarrotPopup::confirmRightIcon() const { return GameManager::GetItemIconPath(kRewardItem, false); }

void DungeonCarrotPopup::sendSweep(const std::function<void(const char*)>& done, const std::function<void()>& failed) {
    // Both callbacks go on unchanged; the outcome is handled by whoever passed them in.
    PacketManager::Dungeons::clearDungeonCarrot({}, true, done, failed);
}
