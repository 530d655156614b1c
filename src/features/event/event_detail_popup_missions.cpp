// The weekly mission mode of the event detail screen and its help overlay.
#include <array>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/quests/info_week_mission.h"
#include "data/quests/quest_tables.h"
#include "features/event/event_detail_mission_list.h"
#include "features/event/event_detail_popup.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kHelpScreen = "event mission help";
constexpr const char* kHelpFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kHelpSantaShop = 10;
constexpr int kSantaShopCoinSetting = 392;
const platform::Color3B kHelpHighlight(187, 114, 61);

struct HelpTexts {
    const char* title;
    std::array<const char*, 3> lines;
};

// Gives language keys, not finished texts; the caller looks them up. Types without a case of their
// own share the default set, so a new event type shows those texts until it gets a case.
HelpTexts helpTexts(int type) {
    switch (type) {
        case 4: return {"common_833", {"common_1151", "common_2398", "common_747"}};
        case 5: return {"common_279", {"common_1151", "common_2399", "common_747"}};
        case kHelpSantaShop: return {"common_859", {"common_1861", "common_2396", "common_1073"}};
        default: return {"common_971", {"common_1151", "common_2397", "common_747"}};
    }
}

}  // namespace

// Gives the mode a fresh, empty list and drops the one before, so two never lie over each other.
// The mission and monster-kill modes both use it, and modeList points at whichever was made last.
platform::ScrollView* EventDetailPopup::makeModeList() {
    if (modeList != nullptr) modeList->removeFromParent();
    const platform::Rect text = textBox->getBoundingBox();
    const float w = background->getContentSize().width;
    // The top edge of the text box minus its height is its bottom edge. With that at 900 the list
    // is 850 high and, starting at y = 40, ends at 890, which is 10 below the text.
    modeList = platform::ScrollView::create(platform::Size(w - 40.0f, text.getMaxY() - text.size.height - 50.0f));
    modeList->setName("modeList");
    modeList->setPosition(20.0f, 40.0f);
    modeList->setDirection(platform::ScrollView::Direction::VERTICAL);
    modeList->setBounceable(false);
    background->addChild(modeList);
    return modeList;
}

// Fills a new list with the event's missions while reusing the rows made earlier: rows are
// cleared, moved over, topped up if too few, and filled. Positions come last because they depend
// on the final content height.
void EventDetailPopup::createMissionUI() {
    platform::ScrollView* list = makeModeList();
    eventTitleLabel->setString(Language::Lang(ZubUtils::format("event_%d", eventType).c_str()));
    eventSubLabel->setString(Language::Lang(ZubUtils::format("event_%d_bottom", eventType).c_str()));
    eventTitleLabel->setVisible(true);
    eventSubLabel->setVisible(true);

    const std::vector<InfoWeekMission*> missions =
        GameManager::getInstance().quests().GetWeekMission(static_cast<std::uint8_t>(eventType));
    // Every row lets go of its old mission first. Rows beyond the new missions are not filled
    // again and would otherwise keep pointing at the previous set.
    for (EventDetailMissionList* row : missionRows) {
        row->setVisible(false);
        row->setMission(nullptr);
        row->drawInfo();
    }
    // The kept rows move into this list; rows past the missions stay hidden in it.
    for (EventDetailMissionList* row : missionRows) {
        // A node can have one parent only, so the row leaves the old list before it joins the new
        // one. It also needs the new scroll view, as the old one has been dropped.
        row->removeFromParent();
        list->addChild(row);
        row->setScrollView(list);
    }
    while (missionRows.size() < missions.size()) {
        EventDetailMissionList* row = EventDetailMissionList::create();
        // Stops at a failed creation, as trying on could loop without end; the smaller of the two
        // counts below then limits how many missions are shown.
        if (row == nullptr) break;
        row->setVisible(false);
        list->addChild(row);
        row->setScrollView(list);
        missionRows.pushBack(row);
    }
    const std::size_t shown = std::min(missions.size(), missionRows.size());
    for (std::size_t i = 0; i < shown; ++i) {
        EventDetailMissionList* row = missionRows.at(i);
        row->setMission(missions[i]);
        row->drawInfo();
        row->setVisible(true);
    }
    // The first row's background sets the spacing for all, with a gap of 9. With no rows the pitch
    // is 0 and the content is just the margin of 50.
    const float pitch = missionRows.size() > 0 ? missionRows.at(0)->getRowBg()->getContentSize().height + 9.0f : 0.0f;
    const float width = list->getContentSize().width;
    const float height = pitch * static_cast<float>(shown) + 50.0f;
    list->setContainerSize(platform::Size(width, height));
    list->setContentOffset(list->getMinContainerOffset());
    for (std::size_t i = 0; i < missionRows.size(); ++i) {
        EventDetailMissionList* row = missionRows.at(i);
        row->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        // With a pitch of 120 and 4 missions the height is 530, and the row centres are at 470,
        // 350, 230 and 110. Hidden rows carry on below that and add nothing to the height.
        row->setPosition(width * 0.5f, height - pitch * 0.5f - pitch * static_cast<float>(i));
    }
}

// Builds the help anew on each call, as one overlay node that holds the tap catcher and the panel;
// a tap removes that node and everything under it.
void EventDetailPopup::createMissionUIDetail() {
    const platform::Size size = background->getContentSize();
    auto* overlay = platform::Node::create();
    overlay->setName("missionHelp");
    overlay->setAnchorPoint(platform::Vec2::ZERO);
    overlay->setPosition(0.0f, 0.0f);
    background->addChild(overlay, 99);
    ZubNode::ZubSpriteButton* catcher = ZubNode::ZubSpriteButton::create(
        "zub/white_pixel.png", [overlay](ZubNode::ZubButtonItem*) {
            overlay->setVisible(false);
            overlay->removeFromParent();
        });
    if (catcher != nullptr) {
        catcher->setName("catcher");
        catcher->setPosition(size.width * 0.5f, size.height * 0.5f);
        catcher->setContentSize(getContentSize());
        catcher->setOpacity(0);
        overlay->addChild(catcher);
    }
    const bool shop = eventType == kHelpSantaShop;
    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/common/common_toast_popup_2.png",
                                                    platform::Size(620.0f, shop ? 900.0f : 940.0f), kHelpScreen);
    panel->setName("panel");
    panel->setPosition(size.width * 0.5f, size.height * 0.55f);
    overlay->addChild(panel);
    const platform::Size box = panel->getContentSize();
    const HelpTexts texts = helpTexts(eventType);
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang(texts.title), kHelpFont, 34, kHelpHighlight);
    title->setPosition(box.width * 0.5f, box.height - 56.0f);
    panel->addChild(title);
    // Matched to the text lines by index and the same for every event type, so the order here has
    // to follow the order in helpTexts.
    const std::array<const char*, 3> highlights = {"common_1860", "common_1862", "common_1867"};
    float y = box.height - 132.0f;
    for (std::size_t i = 0; i < texts.lines.size(); ++i) {
        std::string text = Language::Lang(texts.lines[i]);
        // Only the shop's second line is used as a format, to take the coin's name. A missing item
        // gives an empty name, because the format needs a valid string.
        if (shop && i == 1) {
            const InfoItem* coin = GameManager::getInstance().equipment().GetItemInfo(
                GameManager::GetSettingInt(static_cast<E_SETTING>(kSantaShopCoinSetting)));
            text = ZubUtils::format(text.c_str(), coin != nullptr ? coin->getName().c_str() : "");
        }
        ZubNode::ZubLabel* line = ui_nodes::label(text, kHelpFont, 22, platform::Color3B(94, 72, 50));
        line->setName(ZubUtils::format("line_%d", static_cast<int>(i) + 1));
        line->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        line->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        // Wrapping at 90 percent of the width, after a margin of 5 percent, decides how many rows
        // the text takes, so it must be set before the height is read for the next line.
        line->setMaxLineWidth(box.width * 0.9f);
        line->setPosition(box.width * 0.05f, y);
        panel->addChild(line);
        ZubUtils::ChangeLabel(line, Language::Lang(highlights[i]), kHelpHighlight, false, true);
        // Each line starts 60 below the real end of the one before. In the 940 panel the first
        // starts at 808; if it wraps to a height of 90, the next starts at 658.
        y -= line->getContentSize().height + 60.0f;
    }
}
