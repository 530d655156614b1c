/*
 * Builds the tabs of a quest list, redraws their state, picks the rows of one tab and handles a
 * press. The tab number, counted from 1, ties these together: build stores it as the button's tag,
 * draw and rowsOf compare it with a quest's category, and select reads it back from the pressed
 * button. The selected and the last open tab belong to the caller, who passes them in, so a
 * successful select shows only after the next draw.
 */
#include "features/event/quest_tab_bar.h"

#include <string>

#include "data/event_rewards/info_event_quest.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kQuestTabOff = "res/ui/common/common_tap_off.png";
constexpr const char* kQuestTabOn = "res/ui/common/common_tap_on.png";
constexpr float kQuestTabHeight = 70.0f;

// Null when the tab has no child with that tag; draw tests for it.
platform::Node* questTabLock(const ZubNode::ZubButtonItem* tab) { return tab->getChildByTag(quest_tab_bar::kLockLayerTag); }

}  // namespace

namespace quest_tab_bar {

// Appends to `tabs` without clearing it, so a second call with the same vector would leave the
// earlier buttons in front.
void build(platform::Node& area, int count, const Look& look, const ZubNode::ZubButtonItem::Listener& press,
           platform::RefVector<ZubNode::ZubButtonItem>& tabs) {
    const float areaWidth = area.getContentSize().width;
    ZubNode::ZubButton* bar = ZubNode::ZubButton::create();
    bar->setName("tabs");
    bar->setContentSize(platform::Size(areaWidth, kQuestTabHeight));
    bar->setAnchorPoint(platform::Vec2::ZERO);
    bar->setPosition(0.0f, 10.0f);
    area.addChild(bar, 2);
    // Leaves an empty bar and keeps the width below from being divided by zero.
    if (count <= 0) return;
    // Cut to a whole number: three tabs in an area 704 wide get 234 each, leaving 2 units free at
    // the right.
    const float width = static_cast<float>(static_cast<int>(areaWidth / static_cast<float>(count)));
    const platform::Size size(width, kQuestTabHeight);
    for (int tab = 1; tab <= count; ++tab) {
        ZubNode::ZubButtonItem* button = ZubNode::ZubButtonItem::create(kQuestTabOff, kQuestTabOn, press);
        // A button that fails leaves a gap; the others keep their place, as position and tag come
        // from the tab number.
        if (button == nullptr) continue;
        button->setTag(tab);
        button->setName("TAB_" + std::to_string(tab));
        button->setTextureSize(size);
        button->setContentSize(size);
        button->setAnchorPoint(platform::Vec2::ZERO);
        button->setPosition(width * static_cast<float>(tab - 1), 0.0f);
        button->createIcon2("res/ui/common/common_alarm.png");
        if (button->icon2 != nullptr) {
            button->icon2->setPosition(width, kQuestTabHeight);
            button->icon2->setVisible(false);
        }
        const auto named = static_cast<std::size_t>(tab - 1);
        // A tab beyond the given names shows its number instead.
        ZubNode::ZubLabel* text = ui_nodes::label(named < look.names.size() ? Language::Lang(look.names[named]) : std::to_string(tab),
                                                  "fonts/NotoSansCJKkr-Medium.otf", 30.0f, platform::Color3B::WHITE);
        text->setName("text");
        text->setMaxScaleWidth(width * 0.9f);
        text->enableOutline(platform::Color4B::BLACK, 1);
        text->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
        text->setPosition(width / 2.0f, kQuestTabHeight / 2.0f);
        button->addChild(text, 2);
        platform::LayerColor* lock = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), width, kQuestTabHeight);
        lock->setTag(kLockLayerTag);
        lock->setName("lock");
        platform::Sprite* icon = ui_nodes::sprite("res/ui/common/common_icon_lock_1.png", look.screen);
        icon->setPosition(width * look.lockX, kQuestTabHeight / 2.0f);
        lock->addChild(icon);
        // Lock and alarm both start hidden; draw decides which of them appear.
        lock->setVisible(false);
        button->addChild(lock, 3);
        bar->addChild(button);
        tabs.pushBack(button);
    }
}

// Runs in two passes. The first resets every tab's texture, alarm and lock, the second raises
// alarms from the quests, so an alarm whose reward has been taken disappears on the next draw.
void draw(const platform::RefVector<ZubNode::ZubButtonItem>& tabs, int selectedTab, int openTab,
          const std::vector<InfoEventQuest*>& rows, int skipCategory) {
    for (ZubNode::ZubButtonItem* tab : tabs) {
        const bool selected = tab->getTag() == selectedTab;
        tab->setTexture(selected ? kQuestTabOn : kQuestTabOff, kQuestTabOn);
        if (tab->icon2 != nullptr) tab->icon2->setVisible(false);
        if (platform::Node* lock = questTabLock(tab)) lock->setVisible(tab->getTag() > openTab);
    }
    for (const InfoEventQuest* quest : rows) {
        // What remains is a quest at its goal with the reward not yet taken: 5 of 5 passes, 4 of 5
        // does not.
        if (quest->getCategory() == skipCategory || quest->getIsReward() || quest->getCurrentCount() < quest->getQuestCount())
            continue;
        for (ZubNode::ZubButtonItem* tab : tabs) {
            if (tab->getTag() != quest->getCategory()) continue;
            const platform::Node* lock = questTabLock(tab);
            // Reads the visibility set in the first pass, so a tab still locked shows no alarm
            // even with a reward waiting.
            if ((lock == nullptr || !lock->isVisible()) && tab->icon2 != nullptr) tab->icon2->setVisible(true);
        }
    }
}

// Keeps the order of `rows` and copies only the pointers, so the records must outlive the result.
std::vector<InfoEventQuest*> rowsOf(const std::vector<InfoEventQuest*>& rows, int tab) {
    std::vector<InfoEventQuest*> listed;
    for (InfoEventQuest* quest : rows)
        if (quest->getCategory() == tab) listed.push_back(quest);
    return listed;
}

// With openTab 2 a press on tab 3 shows the toast, returns false and leaves selectedTab unchanged;
// tab 2 is stored and returns true. A null sender counts as tab 0.
bool select(const ZubNode::ZubButtonItem* sender, int openTab, int& selectedTab) {
    const int tab = sender != nullptr ? sender->getTag() : 0;
    if (tab > openTab) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_2801"));
        return false;
    }
    selectedTab = tab;
    return true;
}

}  // namespace quest_tab_bar
