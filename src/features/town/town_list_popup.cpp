/*
 * Builds a popup that lists areas as rows in a vertical scroll view and reports the town that was
 * tapped. create stores the list type and callback, initUI builds the panel and the area cells,
 * and a cell's tap comes back through pickTown. Town numbers tie the parts together: area times
 * 100 plus a position from 1 to 4. The cells are kept in area order, and checkCurrentTown works
 * out a town number from a row's place in the list.
 */
#include "features/town/town_list_popup.h"

#include <new>
#include <utility>

#include "features/town/town_info_cell.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"

namespace {

constexpr const char* kTownListScreen = "TownListPopup";
constexpr const char* kTownListFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Size kTownListPanel(680.0f, 1000.0f);
constexpr float kTownListWidth = 640.0f;
constexpr int kTownListFirstAreas = 7;
constexpr int kTownListAllAreas = 13;
const platform::Color3B kTownListText(94, 72, 50);
const platform::Color3B kTownListCurrent(172, 244, 88);

}  // namespace

TownListPopup* TownListPopup::create(int type, PickCallback callback) {
    TownListPopup* popup = initSharedPopup(new (std::nothrow) TownListPopup);
    if (popup == nullptr) return nullptr;
    // initUI chooses the number of rows from listType, so the type has to be set before initUI
    // runs.
    popup->listType = type;
    popup->pick = std::move(callback);
    return popup;
}

void TownListPopup::initUI() {
    panel = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", kTownListPanel, kTownListScreen);
    panel->setContentSize(kTownListPanel);
    panel->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(panel);
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            hidePopup();
        });
    close->setName("close");
    close->setPosition(kTownListPanel.width - 40.0f, kTownListPanel.height - 40.0f);
    panel->addChild(close, 2);
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_627"), kTownListFont, 30, kTownListText);
    title->setPosition(kTownListPanel.width * 0.5f, kTownListPanel.height - 40.0f);
    panel->addChild(title);
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kTownListScreen);
    line->setPosition(kTownListPanel.width * 0.5f, kTownListPanel.height - 80.0f);
    panel->addChild(line);
    platform::Sprite* strip = ui_nodes::sprite("res/ui/guild/guild_tap_bg_1.png", kTownListScreen);
    const float stripY = kTownListPanel.height - 120.0f;
    strip->setPosition(kTownListPanel.width * 0.5f, stripY);
    panel->addChild(strip);
    ZubNode::ZubLabel* tab = ui_nodes::label(Language::Lang("common_622"), kTownListFont, 24, platform::Color3B::WHITE);
    tab->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    tab->enableOutline(platform::Color4B::BLACK, 1);
    tab->setMaxScaleWidth(strip->getContentSize().width - 20.0f);
    tab->setPosition(strip->getContentSize().width * 0.5f, strip->getContentSize().height * 0.5f);
    strip->addChild(tab);

    // The strip is centred at 1000 - 120 = 880, which leaves the list a height of 810.
    const float top = stripY - 70.0f;
    listView = platform::ScrollView::create(platform::Size(kTownListWidth, top));
    listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    listView->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    listView->setPosition((kTownListPanel.width - kTownListWidth) * 0.5f, 0.0f);
    panel->addChild(listView, 1);

    const int areas = listType == kFirstAreasList ? kTownListFirstAreas : kTownListAllAreas;
    for (int area = 1; area <= areas; ++area) {
        // A cell gets its area's base number, so area 3 passes 300 and covers towns 301 to 304.
        TownInfoCell* row = TownInfoCell::create(area * 100, listType, [this](int town) { pickTown(town); });
        if (row == nullptr) continue;
        row->setScrollView(listView);
        listView->getContainer()->addChild(row);
        rows.pushBack(row);
    }
    const float rowHeight = TownInfoCell::kHeight + 15.0f;
    // Sized from the rows actually made, not from the area count. With a row pitch of 200, 7 rows
    // give 1420: the first centre is at 1300 and the last at 100, so the extra 20 lies above the
    // first row.
    const float height = rowHeight * static_cast<float>(rows.size()) + 20.0f;
    listView->setContainerSize(platform::Size(kTownListWidth, height));
    float y = height - rowHeight / 2 - 20.0f;
    for (TownInfoCell* row : rows) {
        row->setPosition(kTownListWidth * 0.5f, y);
        y -= rowHeight;
    }
    // y grows upward, so the lowest offset is the one that shows the top of the container, where
    // area 1 sits.
    listView->setContentOffset(listView->getMinContainerOffset());
}

void TownListPopup::showPopup() { PopupBase::showPopup(); }

void TownListPopup::hidePopup() { PopupBase::hidePopup(); }

void TownListPopup::removePopup() { PopupBase::removePopup(); }

void TownListPopup::checkCurrentTown(int townIdx) {
    currentTown = townIdx;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int k = 1; k <= 4; ++k) {
            ZubNode::ZubSpriteButton* button = rows.at(i)->getTownButton(k);
            // A missing button or label is skipped, so a row may hold fewer than four towns.
            auto* name = button != nullptr ? dynamic_cast<ZubNode::ZubLabel*>(button->getChildByName("town_name")) : nullptr;
            if (name == nullptr) continue;
            // i counts from 0 and k from 1: i = 2 with k = 3 is town 303. A number that matches no
            // button leaves all the names unmarked.
            if (townIdx == 100 * static_cast<int>(i) + 100 + k) {
                name->setColor(kTownListCurrent);
                name->enableOutline(platform::Color4B::BLACK, 1);
            } else {
                name->setColor(kTownListText);
                name->disableEffect(platform::Label::Effect::OUTLINE);
            }
        }
    }
}

// The callback runs before the popup hides, so it must not destroy this popup: hidePopup is still
// called on it afterwards. Without a callback the tap just closes the list.
void TownListPopup::pickTown(int townIdx) {
    if (pick) pick(townIdx);
    hidePopup();
}
