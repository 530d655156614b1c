/*
 * Builds and draws the two reward popups on top of EventPointRewardPopup, whose panel, list, cells
 * and rules object they use. In each class initVariant makes the layout and showVariant brings the
 * changing parts up to date. The mirror map draws through currentTab: a tab click changes it and
 * then redraws the tabs and the list, so the field must be set before either draw runs. The
 * Halloween popup has a single list and fills its cells once, in initVariant.
 */
#include "features/event_games/event_reward_popups.h"

#include <new>
#include <string>

#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_mirror_map_reward.h"
#include "data/game_manager.h"
#include "features/event_games/mirror_map_levels.h"
#include "features/event_games/mirror_map_popup.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"

namespace {

constexpr float kPointTabsTabHeight = 70.0f;
constexpr float kPointTabsStripWidth = 680.0f;

}  // namespace

MirrorMapRewardPopup::MirrorMapRewardPopup()
    : EventPointRewardPopup(mirrorMapPointRewards(),
                            {"event_59_bottom",
                             {"event_59", platform::Color3B::WHITE, platform::Color4B::BLACK, 2, false},
                             {"event_59_bottom", platform::Color3B::WHITE, platform::Color4B::BLACK, 3, true}}) {}

MirrorMapRewardPopup* MirrorMapRewardPopup::create() { return initSharedPopup(new (std::nothrow) MirrorMapRewardPopup); }

// Searches by tag rather than by position; initVariant gives each tab its level as the tag. Null
// when no tab has that level.
ZubNode::ZubButtonItem* MirrorMapRewardPopup::getTabButton(int tabLevel) const {
    for (ZubNode::ZubButtonItem* tab : tabButtons) {
        if (tab->getTag() == tabLevel) return tab;
    }
    return nullptr;
}

void MirrorMapRewardPopup::initVariant() {
    const platform::Size area = panel->getContentSize();
    const float listTop = list->getPositionY() + list->getViewSize().height;
    ZubNode::ZubButton* strip = ZubNode::ZubButton::create();
    strip->setName("TABS");
    strip->setPosition(platform::Vec2::ZERO);
    panel->addChild(strip, 1);
    // The quarter is tied to four levels: 680 * 0.25 gives tabs 170 wide, so the tab with tag 2
    // starts 340 right of the strip's left edge. Another value of kMirrorLevels needs another
    // fraction here.
    const float tabWidth = kPointTabsStripWidth * 0.25f;
    const float left = (area.width - kPointTabsStripWidth) * 0.5f;
    for (int tag = 0; tag < kMirrorLevels; ++tag) {
        auto* tab = ZubNode::ZubButtonItem::create("res/ui/common/common_tap_off.png", "res/ui/common/common_tap_on.png",
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_Tab(sender); });
        // The tag is the tab's level. drawTabs, drawAlarm and onClick_Tab read it back, so it has
        // to stay equal to the level the rules expect.
        tab->setTag(tag);
        tab->setName("TAB_" + std::to_string(tag));
        tab->setTextureSize(platform::Size(tabWidth, kPointTabsTabHeight));
        tab->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        tab->setPosition(left + tabWidth * static_cast<float>(tag), listTop + 90.0f);
        ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang(mirror_map::levelOf(tag).tabText), mirror_map::kFont, 26.0f,
                                                  platform::Color3B::WHITE);
        text->setName("text");
        text->setMaxScaleWidth(tabWidth * 0.9f);
        text->setPosition(tabWidth * 0.5f, kPointTabsTabHeight * 0.5f);
        tab->addChild(text);
        tab->createIcon2("res/ui/common/common_alarm.png");
        if (tab->icon2 != nullptr) {
            tab->icon2->setPosition(tabWidth - 12.0f, kPointTabsTabHeight - 12.0f);
            // The dot starts hidden; drawAlarm decides for each tab whether it shows.
            tab->icon2->setVisible(false);
        }
        strip->addChild(tab);
        tabButtons.pushBack(tab);
    }
    platform::Scale9Sprite* box = makeTotalBox(platform::Size(160.0f, 60.0f), "0");
    box->setPosition(left + 90.0f, 33.0f + 67.0f);
    // These cells have no row yet and stay hidden until drawUI gives them one. The container
    // height set below is likewise provisional, as drawUI sizes it to the real row count.
    for (int i = 0; i < kFirstCells; ++i) {
        if (EventPointRewardCell* cell = addCell()) cell->setVisible(false);
    }
    list->setContainerSize(platform::Size(list->getViewSize().width, kCellSpacing * static_cast<float>(kFirstCells)));
    list->setContentOffset(list->getMinContainerOffset());
}

void MirrorMapRewardPopup::showVariant() {
    drawTabs();
    drawUI();
}

void MirrorMapRewardPopup::drawTabs() {
    for (ZubNode::ZubButtonItem* tab : tabButtons) mirror_map::drawTabLook(tab, tab->getTag() == currentTab);
}

// Cells are reused between tabs. Hiding them all first keeps leftovers out of sight: after a tab
// with 12 rows, one with 8 leaves the last 4 cells hidden. If addCell fails, the loop below stops
// at the cells there are.
void MirrorMapRewardPopup::drawUI() {
    for (EventPointRewardCell* cell : cells) cell->setVisible(false);
    const std::vector<PointRewardEvent::Row> rows = rules.rowsOf(currentTab);
    while (cells.size() < rows.size()) {
        if (addCell() == nullptr) break;
    }
    const float width = list->getViewSize().width;
    const auto count = static_cast<float>(rows.size());
    list->setContainerSize(platform::Size(width, count * kCellSpacing));
    for (std::size_t i = 0; i < rows.size() && i < cells.size(); ++i) {
        EventPointRewardCell* cell = cells.at(i);
        cell->setVisible(true);
        // Heights count down from the top of the container: with 3 rows the cells sit at 3, 2 and
        // 1 times kCellSpacing.
        cell->setPosition(width * 0.5f, (count - static_cast<float>(i)) * kCellSpacing);
        // The cell is given the 1-based position in the list, so the first row passes 1.
        cell->setIdx(currentTab, static_cast<int>(i) + 1);
    }
    totalLabel->setString(ZubUtils::toString(rules.totalOf(currentTab)));
    drawAlarm();
    checkRewardAllBtn();
    scrollToClaimable();
}

// Goes through every tab, not just the open one, because each level has its own rows, received
// list and point total and may have something to collect while another is shown.
void MirrorMapRewardPopup::drawAlarm() {
    const UserInfo& user = UserInfo::getInstance();
    for (ZubNode::ZubButtonItem* tab : tabButtons) {
        const int tabLevel = tab->getTag();
        if (tab->icon2 == nullptr) continue;
        tab->icon2->setVisible(UserInfo::canGetMirrorMapReward(
            GameManager::getInstance().eventBattles().GetInfoMirrorMapReward(static_cast<MIRROR_LEVEL>(tabLevel)).records(),
            user.getMirrorMapRewards(tabLevel), user.getMirrorMapTotalPoint(tabLevel)));
    }
}

// Leaves the cells and the scroll position alone; only the dots and the claim-all button are
// refreshed here.
void MirrorMapRewardPopup::drawAfterClaims() {
    drawAlarm();
    checkRewardAllBtn();
}

void MirrorMapRewardPopup::onClick_Tab(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const int tag = sender != nullptr ? sender->getTag() : currentTab;
    // A null sender counts as the current tab. A tap on the open tab or a tag outside the levels
    // only restores the tab looks, so the list is not rebuilt and doesn't scroll.
    if (tag == currentTab || tag < 0 || tag >= kMirrorLevels) {
        drawTabs();
        return;
    }
    currentTab = tag;
    drawTabs();
    drawUI();
}

void MirrorMapRewardPopup::hidePopup() {
    if (MirrorMapPopup* map = hudSharedPopup<MirrorMapPopup>()) map->checkCanGetReward();
    EventPointRewardPopup::hidePopup();
}

HalloweenDungeonRewardPopup::HalloweenDungeonRewardPopup()
    : EventPointRewardPopup(halloweenDungeonPointRewards(),
                            {"str_event_dungeon1",
                             {"common_3152", platform::Color3B::WHITE, platform::Color4B(199, 122, 21, 255), 1, false},
                             {"common_3153", platform::Color3B(255, 61, 102), platform::Color4B(54, 1, 1, 255), 1, false}}) {}

HalloweenDungeonRewardPopup* HalloweenDungeonRewardPopup::create() {
    return initSharedPopup(new (std::nothrow) HalloweenDungeonRewardPopup);
}

// The rules ignore the level, so 0 is passed throughout. Rows and total are written here and not
// in showVariant, which only updates the claim-all button and the scroll position. If a cell can't
// be made, the rows after it get none, though the container is still sized for all of them.
void HalloweenDungeonRewardPopup::initVariant() {
    const platform::Size area = panel->getContentSize();
    platform::Scale9Sprite* box = makeTotalBox(platform::Size(168.0f, 40.0f), "0");
    box->setPosition(area.width * 0.5f, list->getPositionY() + list->getViewSize().height + 50.0f);
    totalLabel->setString(ZubUtils::toString(rules.totalOf(0)));
    const std::vector<PointRewardEvent::Row> rows = rules.rowsOf(0);
    const auto count = static_cast<float>(rows.size());
    const float width = list->getViewSize().width;
    list->setContainerSize(platform::Size(width, count * kCellSpacing));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EventPointRewardCell* cell = addCell();
        if (cell == nullptr) break;
        cell->setPosition(width * 0.5f, (count - static_cast<float>(i)) * kCellSpacing);
        cell->setIdx(0, static_cast<int>(i) + 1);
    }
    list->setContentOffset(list->getMinContainerOffset());
}

void HalloweenDungeonRewardPopup::showVariant() {
    checkRewardAllBtn();
    scrollToClaimable();
}
