/*
 * Lets the player pick one of the gold amounts held in the settings and hands it to the caller.
 * initUI builds the fixed frame once; each showPopup with a callback stores that callback and
 * remakes the amount cells from the current settings. A tapped cell gives its amount back through
 * getRewardCount, which is checked against the player's gold before the callback runs and the
 * picker closes.
 */
#include "features/town/select_trade_gold_popup.h"

#include <algorithm>
#include <new>
#include <string>

#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "net/sound_manager.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kGoldPickerFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kGoldPickerReward = 1;
constexpr int kGoldPickerColumns = 4;
constexpr E_SETTING kGoldPickerAmounts[] = {E_SETTING::GOLD_CHANGE_COUNT1, E_SETTING::GOLD_CHANGE_COUNT2,
                                  E_SETTING::GOLD_CHANGE_COUNT3, E_SETTING::GOLD_CHANGE_COUNT4,
                                  E_SETTING::GOLD_CHANGE_COUNT5};

}  // namespace

SelectTradeGoldPopup* SelectTradeGoldPopup::create() { return initSharedPopup(new (std::nothrow) SelectTradeGoldPopup); }

void SelectTradeGoldPopup::initUI() {
    // A set panel means the frame is already built; a second run would stack another one over it.
    if (panel != nullptr) return;
    const platform::Size visible = platform::Director::getInstance()->getVisibleSize();
    setContentSize(visible);
    panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(704.0f, 950.0f), kName);
    panel->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    addChild(panel);
    const platform::Size P = panel->getContentSize();
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_979"), kGoldPickerFont, 32, platform::Color3B(63, 52, 41));
    title->setName("title");
    title->setPosition(0.5f * P.width, P.height - 40.0f);
    panel->addChild(title);
    platform::Sprite* line = ui_nodes::sprite("res/ui/unit/unit_popup_line_1.png", kName);
    line->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    line->setPosition(0.5f * P.width, P.height - 190.0f);
    panel->addChild(line);
    ZubNode::ZubLabel* text = ui_nodes::outlinedLabel(Language::Lang("common_3137"), 28, platform::Color3B(247, 245, 235));
    text->setName("text");
    text->setMaxScaleWidth(P.width - 60.0f);
    text->setPosition(0.5f * P.width, P.height - 190.0f + 65.0f);
    panel->addChild(text);
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_CloseBtn(sender); });
    close->setName("close");
    close->setPosition(P.width - 40.0f, P.height - 40.0f);
    panel->addChild(close, 2);
}

void SelectTradeGoldPopup::showPopup(Callback picked) {
    PopupBase::showPopup();
    callback = std::move(picked);
    // The cells are taken off the panel before the list is cleared, otherwise the old amounts
    // would stay visible under the new ones.
    for (CellItem* cell : cells) cell->removeFromParent();
    cells.clear();
    if (panel == nullptr) return;
    const platform::Size P = panel->getContentSize();
    // Four columns share the panel's width less 20 on both sides, cut to a whole number: (704 -
    // 40) * 0.25 = 166.
    const float w = static_cast<float>(static_cast<int>((P.width - 40.0f) * 0.25f));
    const float h0 = static_cast<float>(static_cast<int>(P.height - 270.0f));
    int i = 0;
    for (E_SETTING setting : kGoldPickerAmounts) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_COST, nullptr, [this](CellItem* tapped) { onClick_SelectItem(tapped); });
        // `i` grows only for cells that were made, so a failed one leaves no gap in the grid.
        if (cell == nullptr) continue;
        cell->setName("amount_" + std::to_string(i));
        cell->setReward(kGoldPickerReward, static_cast<int>(E_GOODS::GOLD), GameManager::GetSettingInt(setting));
        cell->setScale(0.7f);
        const float cellHeight = cell->getContentSize().height;
        // Cells fill the grid from the left, four to a row. With w at 166 the centres are 103,
        // 269, 435 and 601, and the fifth cell returns to 103 one cell height lower. That height
        // is unscaled, so cells drawn at 0.7 keep a gap between rows.
        cell->setPosition((static_cast<float>(i % kGoldPickerColumns) + 0.5f) * w + 20.0f, h0 - cellHeight * static_cast<float>(i / kGoldPickerColumns));
        panel->addChild(cell, 1);
        cells.pushBack(cell);
        ++i;
    }
}

// Closing this way does not run the callback, so the caller hears nothing.
void SelectTradeGoldPopup::onClick_CloseBtn(platform::Node*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    PopupBase::hidePopup();
}

void SelectTradeGoldPopup::onClick_SelectItem(CellItem* cell) {
    if (cell == nullptr) return;
    const int amount = cell->getRewardCount();
    // The amount is floored at 0 before the cast, since -1 would turn into 4294967295 as unsigned.
    // Holding exactly the amount is enough; with less, a toast shows and the picker stays open.
    if (UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GOLD)) < static_cast<std::uint32_t>(std::max(amount, 0))) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_376"));
        return;
    }
    if (callback) callback(amount);
    PopupBase::hidePopup();
}
