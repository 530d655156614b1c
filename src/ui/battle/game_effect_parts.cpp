// The result overlay's reward cells, marks and next-floor button, and its way to the lab's clear
// times, given to it at start.
#include <string>

#include "battle/game_effect.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"

namespace {

constexpr const char* kEffectCellMarkName = "resultMark";

void setEffectCellMark(platform::Node* cell, const std::string& picture) {
    platform::Node* mark = cell->getChildByName(kEffectCellMarkName);
    if (picture.empty()) {
        if (mark != nullptr) mark->setVisible(false);
        return;
    }
    if (mark != nullptr) mark->removeFromParent();
    platform::Sprite* made = platform::Sprite::create(picture);
    if (made == nullptr) made = platform::Sprite::create();
    made->setName(kEffectCellMarkName);
    made->setPosition(cell->getContentSize().width / 2.0f, cell->getContentSize().height / 2.0f);
    cell->addChild(made, 10);
}

void styleEffectNextFloor(platform::Node* node, const GameEffect::NextFloorStyle& style) {
    auto* button = dynamic_cast<GameButton*>(node);
    if (button == nullptr) return;
    if (style.priced) {
        button->setButtonType(GameButton::TYPE_PRICE, GameButton::COLOR_PURPLE);
        button->setText(style.text, 0.0f);
        button->setPriceText(style.price, 0.0f);
    } else {
        button->setButtonType(GameButton::TYPE_TEXT_AMOUNT, GameButton::COLOR_GREEN);
        button->setText(style.text, 0.0f);
        button->setPriceText(style.second, 0.0f);
    }
}

const bool gameEffectPartsInstalled = [] {
    GameEffect::PageParts parts;
    parts.makeRewardCell = []() -> platform::Node* {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
        if (cell != nullptr && cell->getButton() != nullptr) cell->getButton()->setTouchEnabled(false, false);
        return cell;
    };
    parts.setCellReward = [](platform::Node* node, const StructReward& reward) {
        // The whole reward, so an equipment piece shows with its own grade and rarity.
        if (auto* cell = dynamic_cast<CellItem*>(node)) cell->setReward(reward, true);
    };
    parts.setCellMark = &setEffectCellMark;
    parts.makeNextFloorButton = [](std::function<void()> tap) -> platform::Node* {
        return GameButton::create(GameButton::TYPE_TEXT, platform::Size(236.0f, 112.0f),
                                  [tap = std::move(tap)](ZubNode::ZubButtonItem*) { tap(); });
    };
    parts.styleNextFloorButton = &styleEffectNextFloor;
    // The list is a feature screen, registered under its node name.
    parts.openLabTimeList = [] {
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->openNewPopup("LabTimeListPopup");
    };
    GameEffect::SetPageParts(std::move(parts));
    return true;
}();

}  // namespace
