/*
 * Shows one mail as a list row that can be used again for another mail. create builds all the
 * parts once, with ten reward cells; after that the owner calls setView, then setGift and drawUI
 * for each mail the row is to show. drawUI fills the cells, picks the row's height from the number
 * of rewards and moves the parts to match. A press on the receive button hands the mail to the
 * callback given at creation.
 */
#include "features/gifts/gift_item.h"

#include <new>
#include <string>

#include "data/mail/info_gift.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/system_popup_parts.h"
#include "ui/text_button.h"

namespace {

constexpr int kCellsPerRow = 5;
constexpr int kShortRowMostCells = 5;
const platform::Color3B kTitleColour(94, 72, 50);
const platform::Color3B kDetailColour(187, 114, 61);
const platform::Color3B kReceivable(247, 245, 235);
const platform::Color3B kReceived(172, 244, 88);

}  // namespace

// The row comes back autoreleased, so the caller must add it to a parent or a list to keep it. A
// failed init gives null.
GiftItem* GiftItem::create(ClickCallback callback) {
    auto* item = new (std::nothrow) GiftItem(std::move(callback));
    if (item == nullptr) return nullptr;
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

GiftItem::~GiftItem() = default;

bool GiftItem::init() {
    if (!Node::init()) return false;
    initUI();
    return true;
}

void GiftItem::initUI() {
    setContentSize(platform::Size(kWidth, kShortHeight));
    background = platform::Scale9Sprite::create("res/ui/event/event_list_bg_4.png");
    if (background == nullptr) background = platform::Scale9Sprite::create();
    background->setCapInsets(platform::Rect(20.0f, 120.0f, 640.0f, 140.0f));
    background->setContentSize(platform::Size(kWidth, kShortHeight));
    background->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    background->setPosition(0.0f, kShortHeight / 2.0f);
    addChild(background);

    titleLabel = system_popup::createLabel("", 22.0f, kTitleColour);
    if (titleLabel != nullptr) {
        titleLabel->setBBCode(true);
        titleLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        titleLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        titleLabel->setMaxLineWidth(636.0f);
        // Only x is fixed here, as for the other parts below; y depends on the row's height and is
        // set in drawUI.
        titleLabel->setPositionX(28.0f);
        addChild(titleLabel);
    }
    detailLabel = system_popup::createLabel("", 20.0f, kDetailColour);
    if (detailLabel != nullptr) {
        detailLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        detailLabel->setPositionX(28.0f);
        addChild(detailLabel);
    }
    for (int slot = 0; slot < static_cast<int>(cells.size()); ++slot) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
        if (cell == nullptr) continue;
        cell->setScale(0.5f);
        // Columns repeat after five slots: slot 0 is at 70, slot 4 at 446, and slot 7 falls in
        // column 2 at 258.
        cell->setPositionX(70.0f + 94.0f * static_cast<float>(slot % kCellsPerRow));
        if (ZubNode::ZubSpriteButton* cellButton = cell->getButton()) cellButton->setTouchEnabled(false, false);
        addChild(cell);
        cells[static_cast<std::size_t>(slot)] = cell;
    }
    button = TextButton::create(TextButton::TYPE_GREEN, platform::Size(130.0f, 128.0f),
                                [this](ZubNode::ZubButtonItem*) { onClick_OK(); });
    if (button != nullptr) {
        button->setName("receive");
        button->setTextSize(30.0f);
        button->setPositionX(592.0f);
        // Touch stays off until setView has tied the button to its scroll view.
        button->setTouchEnabled(false, false);
        addChild(button);
    }
}

// Null for a slot out of range, and also for one whose cell couldn't be created.
CellItem* GiftItem::getCell(int slot) const {
    return slot >= 0 && slot < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(slot)] : nullptr;
}

void GiftItem::drawUI() {
    // Without a mail only the button is hidden; the other parts keep what they last showed.
    if (info == nullptr) {
        if (button != nullptr) button->setVisible(false);
        return;
    }
    int shown = 0;
    for (int slot = 0; slot < static_cast<int>(cells.size()); ++slot) {
        CellItem* cell = cells[static_cast<std::size_t>(slot)];
        if (cell == nullptr) continue;
        const int kind = info->getRewardType(slot);
        // Type 0 marks a slot without a reward. Its cell is hidden and left out of the count that
        // decides the height.
        if (kind == 0) {
            cell->setVisible(false);
            continue;
        }
        cell->setVisible(true);
        cell->setReward(kind, info->getRewardIdx(slot), info->getRewardCount(slot));
        cell->showGradePoint(UserInfo::getGradePoint());
        ++shown;
    }
    // Six or more rewards add 100 to the height. The title, the detail line and the first five
    // cells move up by the same 100, the button by 50 to stay level with the middle. The popup
    // reads the new content size to stack its rows, so it must call drawUI first.
    const bool tall = shown > kShortRowMostCells;
    const float height = tall ? kTallHeight : kShortHeight;
    setContentSize(platform::Size(kWidth, height));
    if (background != nullptr) {
        background->setContentSize(platform::Size(kWidth, height));
        background->setPositionY(height / 2.0f);
    }
    if (titleLabel != nullptr) titleLabel->setPositionY(tall ? 340.0f : 240.0f);
    if (detailLabel != nullptr) detailLabel->setPositionY(tall ? 254.0f : 154.0f);
    if (button != nullptr) button->setPositionY(tall ? 148.0f : 98.0f);
    // Goes by slot, not by the number shown: in a tall row slots 0 to 4 form the upper line and 5
    // to 9 the lower.
    for (int slot = 0; slot < static_cast<int>(cells.size()); ++slot) {
        if (CellItem* cell = cells[static_cast<std::size_t>(slot)])
            cell->setPositionY(tall && slot < kCellsPerRow ? 182.0f : 82.0f);
    }

    if (detailLabel != nullptr)
        detailLabel->setString(ZubUtils::format(Language::Lang("common_1107").c_str(), info->getInfoArg1().c_str(),
                                                info->getInfoArg2().c_str()));
    if (titleLabel != nullptr) {
        // A title that is no language key is the post's own text.
        const std::string title = Language::Lang(info->getMessage().c_str());
        titleLabel->setString(title == "NONETEXT" ? info->getMessage() : title);
    }
    if (button == nullptr) return;
    button->setVisible(true);
    // A received mail keeps its button as a disabled label with its own text and colour.
    const bool receivable = !info->getIsReceived();
    button->setEnabled(receivable);
    button->setText(Language::Lang(receivable ? "common_699" : "common_1815"), 0.0f);
    if (ZubNode::ZubLabel* text = button->label) {
        text->setColor(receivable ? kReceivable : kReceived);
        text->setMaxScaleWidth(115.0f);
    }
}

void GiftItem::onClick_OK() {
    if (clickCallback && info != nullptr) clickCallback(info);
}

// The view is set before touch is turned on, so the button never takes touches without knowing its
// list.
void GiftItem::setView(platform::ScrollView* view) {
    if (button != nullptr) {
        button->setScrollView(view);
        button->setTouchEnabled(true, false);
    }
    for (CellItem* cell : cells) {
        if (cell == nullptr) continue;
        if (ZubNode::ZubSpriteButton* cellButton = cell->getButton()) cellButton->setScrollView(view);
    }
}
