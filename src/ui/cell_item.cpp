#include "ui/cell_item.h"

#include <new>
#include <string>
#include <utility>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "platform/core/color.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kFrameImage = "res/ui/common/common_icon_bg_8.png";
constexpr const char* kCountFont = "fonts/font_bm.fnt";
constexpr int kRewardEquipment = 5;
constexpr int kRewardChoice = 22;
constexpr int kIconZOrder = 1;
constexpr int kCountZOrder = 3;

}  // namespace

CellItem* CellItem::create(E_CELLITEMTYPE kind, platform::ScrollView* scrollView, ClickCallback callback) {
    auto* cell = new (std::nothrow) CellItem;
    if (!cell) return nullptr;
    if (!cell->initCell(kind, scrollView, std::move(callback))) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool CellItem::initCell(E_CELLITEMTYPE kindIn, platform::ScrollView* scrollView, ClickCallback callback) {
    if (!init()) return false;
    kind = kindIn;
    clickCallback = std::move(callback);
    button = ZubNode::ZubSpriteButton::createSprite(
        scrollView, kFrameImage, [this](ZubNode::ZubButtonItem* sender) { onClick_ItemInfo(sender); });
    if (!button) return false;
    button->actionColor(0.05f, platform::Color3B::WHITE, platform::Color3B::GRAY, platform::Color3B::WHITE);
    const platform::Size size = button->getContentSize();
    setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    setContentSize(size);
    button->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(button);

    icon = platform::Sprite::create();
    icon->setPosition(size.width * 0.5f, size.height * 0.5f);
    // Icons are small pictures drawn at twice their size.
    icon->setScale(2.0f);
    button->addChild(icon, kIconZOrder);

    countLabel = ZubNode::ZubLabel::createWithBMFont("", kCountFont, platform::TextHAlignment::RIGHT);
    if (countLabel) button->addChild(countLabel, kCountZOrder);
    drawInfo();
    return true;
}

void CellItem::clear() {
    rewardType = 0;
    rewardIndex = 0;
    rewardCount = 0;
    drawInfo();
}

void CellItem::setReward(int type, int index, int count) {
    clear();
    if (type == 0) return;
    if (type == kRewardEquipment) {
        if (!GameManager::getInstance().equipment().GetEquip(index)) return;
        count = 0;
    }
    rewardType = type;
    rewardIndex = index;
    rewardCount = count;
    drawInfo();
}

void CellItem::drawInfo() {
    icon->setVisible(false);
    if (countLabel) countLabel->setVisible(false);
    if (rewardType == 0) return;

    icon->setVisible(true);
    if (countLabel) {
        const platform::Size& size = button->getContentSize();
        // Equipment shows its reinforce level there instead (a table record has none); the slot the
        // player fills has no count.
        countLabel->setVisible(rewardType != kRewardEquipment && rewardType != kRewardChoice);
        countLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        countLabel->setAlignment(platform::TextHAlignment::RIGHT);
        countLabel->setPosition(size.width * 0.88f, size.height * 0.2f);
        countLabel->setScale(1.3f);
    }
    drawCount();
}

void CellItem::drawCount() {
    if (!countLabel) return;
    std::string text = std::to_string(static_cast<unsigned int>(rewardCount));
    countLabel->setString(ZubUtils::convertNumberToShort(text));
}

void CellItem::onClick_ItemInfo(ZubNode::ZubButtonItem*) {
    if (clickCallback) clickCallback(this);
}
