/*
 * Shows the players blocked in UserInfo as rows of a vertical scroll list. initUI builds the
 * frame, the list and the empty text, then calls drawList, which reads the block list afresh,
 * resizes the container, restores the scroll position and fills the rows. Scrolling feeds
 * savedOffset, which the next drawList reads. Rows are reused between redraws: spare ones are
 * hidden, and the destructor releases them.
 */
#include "features/chat/chatting_management_popup.h"

#include <algorithm>
#include <new>

#include "features/chat/chat_popup_frame.h"
#include "features/chat/chatting_management_cell.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"

namespace {

constexpr const char* kListScreen = "ChattingManagementPopup";
const platform::Color3B kListLightText(247, 245, 235);

}  // namespace

ChattingManagementPopup* ChattingManagementPopup::create() { return initSharedPopup(new (std::nothrow) ChattingManagementPopup); }

ChattingManagementPopup::~ChattingManagementPopup() {
    // Balances the retain made in drawList when the row was created.
    for (ChattingManagementCell* cell : cells) cell->release();
}

float ChattingManagementPopup::getRowHeight() const {
    return templateCell != nullptr ? templateCell->getContentSize().height : ChattingManagementCell::kHeight;
}

void ChattingManagementPopup::initUI() {
    const platform::Size panelSize(704, 1050);
    const chat_popup_frame::Frame frame = chat_popup_frame::build(*this, visibleSize, panelSize, "common_1106", kListScreen);
    platform::Scale9Sprite* panel = frame.panel;
    platform::Scale9Sprite* bottom = frame.bottom;
    const platform::Size bottomSize = bottom->getContentSize();
    ZubNode::ZubLabel* hint = ui_nodes::outlinedLabel(Language::Lang("common_352"), 24, kListLightText);
    hint->setMaxLineWidth(bottomSize.width - 50);
    hint->setAlignment(platform::TextHAlignment::CENTER);
    hint->setPosition(bottomSize.width / 2, bottomSize.height / 2 - 6);
    bottom->addChild(hint);

    const float listLeft = (panelSize.width - bottomSize.width) / 2;
    const float listBottom = 34 + bottomSize.height;
    list = platform::ScrollView::create(platform::Size(bottomSize.width, kListHeight));
    list->setName("LIST");
    list->setDirection(platform::ScrollView::Direction::VERTICAL);
    list->setPosition(listLeft, listBottom);
    list->setDelegate(this);
    panel->addChild(list, 1);
    // This hidden cell only lends its height to getRowHeight. It is not in cells, so drawList does
    // not fill it.
    templateCell = ChattingManagementCell::create();
    templateCell->setVisible(false);
    list->addChild(templateCell);
    list->setContentOffset(platform::Vec2::ZERO);

    emptyText = ui_nodes::outlinedLabel(Language::Lang("common_1720"), 24, kListLightText);
    emptyText->setName("EMPTY");
    emptyText->setPosition(listLeft + bottomSize.width / 2, listBottom + kListHeight / 2);
    emptyText->setVisible(false);
    panel->addChild(emptyText, 2);
    drawList();
}

std::function<void()> ChattingManagementPopup::redrawWhileOpen() {
    // The weak pointer expires when the popup's alive member is destroyed, so a late call tests it
    // before touching this. Capturing this alone would leave a dangling pointer.
    return [this, open = std::weak_ptr<int>(alive)] {
        if (!open.expired()) drawList();
    };
}

void ChattingManagementPopup::drawList() {
    if (list == nullptr) return;
    const std::vector<CHATMSG>& blocked = UserInfo::getInstance().getBlockUser();
    const float width = list->getContentSize().width;
    const float rowHeight = getRowHeight();
    const float height = rowHeight * static_cast<float>(blocked.size());
    // Read first: resizing the list reports a scroll.
    const platform::Vec2 offset = savedOffset;
    list->setContainerSize(platform::Size(width, height));
    // The lowest offset is asked for after the resize because it depends on the new height. When
    // the list has become shorter, max lifts the old offset to that limit.
    const platform::Vec2 lowest = list->getMinContainerOffset();
    list->setContentOffset(platform::Vec2(offset.x, std::max(offset.y, lowest.y)));
    emptyText->setVisible(blocked.empty());
    // Hiding all the rows first takes care of a shorter list: with 5 cells and 3 blocked players,
    // cells 3 and 4 stay hidden for later use.
    for (ChattingManagementCell* cell : cells) cell->setVisible(false);
    for (std::size_t i = 0; i < blocked.size(); ++i) {
        if (i >= cells.size()) {
            ChattingManagementCell* made = ChattingManagementCell::create();
            if (made == nullptr) break;
            // `cells` holds this reference until it is cleared; a list member, not a request hold.
            made->retain();
            list->addChild(made);
            cells.push_back(made);
        }
        ChattingManagementCell* cell = cells[i];
        cell->setVisible(true);
        // Rows are centred on their position and run down from the top: with 3 rows of height 100,
        // the container is 300 high and the centres lie at 250, 150 and 50.
        cell->setPosition(width / 2, height - rowHeight / 2 - rowHeight * static_cast<float>(i));
        cell->setMessage(blocked[i]);
        cell->setScrollView(list);
        cell->setPopup(this);
        cell->drawUI();
    }
}

void ChattingManagementPopup::scrollViewDidScroll(platform::ScrollView* view) {
    if (view == list && list != nullptr) savedOffset = list->getContentOffset();
}
