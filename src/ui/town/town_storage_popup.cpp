/*
 * Draws two count lines on one panel in the middle of the popup. initUI builds the panel and both
 * labels once, then lets drawCount fill them. drawCount reads the player's numbers afresh at each
 * call and keeps none of them.
 */
#include "ui/town/town_storage_popup.h"

#include <new>

#include "platform/scene/scale9_sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/node_makers.h"

namespace {

const platform::Size kTownStorageSize{700.0f, 1100.0f};
const platform::Color3B kTownStorageText{247, 245, 235};

ZubNode::ZubLabel* townStorageLabel(platform::Node* parent, float y) {
    ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithTTF("", Language::CommonFont(), 26.0f);
    if (label == nullptr) return nullptr;
    label->setColor(kTownStorageText);
    label->setPosition(kTownStorageSize.width / 2.0f, y);
    parent->addChild(label);
    return label;
}

}  // namespace

TownStoragePopup* TownStoragePopup::create() { return initSharedPopup(new (std::nothrow) TownStoragePopup); }

void TownStoragePopup::initUI() {
    // One label is enough to show that the panel was built, so a repeated call does not stack a
    // second one.
    if (bagCount || storageCount) return;
    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kName);
    panel->setContentSize(kTownStorageSize);
    panel->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(panel);
    bagCount = townStorageLabel(panel, kTownStorageSize.height - 120.0f);
    storageCount = townStorageLabel(panel, kTownStorageSize.height - 170.0f);
    drawCount();
}

void TownStoragePopup::drawCount() {
    const UserInfo& user = UserInfo::getInstance();
    // Each label is checked by itself: one that could not be made is skipped and the other is
    // still drawn.
    if (bagCount) {
        // The bag's capacity is a sum: 12 items with a base of 30 and 10 extra read "12 / 40".
        bagCount->setString(
            ZubUtils::format("%d / %d", user.getInventoryCount(), user.inventoryBase + user.inventoryExtra));
    }
    if (storageCount) storageCount->setString(ZubUtils::format("%d / %d", user.getStorageCount(), user.storageBase));
}
