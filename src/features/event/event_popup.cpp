/*
 * Shows the running events and week missions as rows under up to four tabs. An opening first runs
 * a chain of server reads, then builds its rows from the player state, lays out the tabs and draws
 * the rows of the current one. Every opening has a number, and replies that belong to an earlier
 * one add no rows. A loading cover stays up until the rows have reported their pictures, which is
 * also when the tab dots are set. After that the update tick refreshes the rows' times once a
 * second.
 */
#include "features/event/event_popup.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/game_manager.h"
#include "data/quests/info_week_mission.h"
#include "data/quests/quest_tables.h"
#include "features/event/event_popup_list.h"
#include "net/messages/packet_manager_event.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/messages/packet_manager_pass.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/info_event.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_menu.h"
#include "toolkit/zub_menu_item_sprite.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kListScreen = "event list";
constexpr const char* kListFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kTabOff = "res/ui/common/common_tap_off.png";
constexpr const char* kTabOn = "res/ui/common/common_tap_on.png";
const platform::Size kListPanel(724.0f, 1180.0f);
// Distance between the tops of neighbouring rows; drawEvent uses it both to place rows and to size
// the container.
constexpr float kRowStep = 240.0f;
constexpr int kLastMissionWeekSetting = 460;
constexpr int kBoardGameEvent = 19;
constexpr int kHeroGrowthEvent = 45;
// Indexed by tab tag minus one, not by screen position: the tab with tag 4 stands second on screen
// but takes the fourth text.
constexpr const char* kTabTexts[EventPopup::kTabs] = {"common_2785", "common_2786", "common_2787", "common_3302"};
// Screen order of the tabs, left to right.
constexpr int kTabOrder[EventPopup::kTabs] = {1, 4, 2, 3};

// The row kind of each running event type that has a row.
constexpr std::pair<int, int> kEventRows[] = {
    {2, 8},   {10, 10}, {16, 13}, {21, 16}, {22, 15}, {24, 17}, {29, 18}, {30, 19}, {35, 21}, {37, 20},
    {38, 22}, {39, 23}, {42, 31}, {43, 43}, {45, 45}, {46, 46}, {47, 47}, {48, 48}, {49, 49}, {51, 51},
    {52, 52}, {53, 53}, {55, 55}, {57, 57}, {58, 58}, {59, 59}, {61, 61}};

// Registers the list under its name during static initialisation, so the HUD can make one through
// the factory without including this class.
const bool eventPopupScreen = [] {
    GameSceneUI::SetScreenFactory(EventPopup::kName, []() -> platform::Node* { return EventPopup::create(); });
    return true;
}();

// The list the HUD knows, while it is open.
EventPopup* registeredList() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? hud->getEventPopup() : nullptr;
}

}  // namespace

EventPopup* EventPopup::create() {
    EventPopup* popup = initSharedPopup(new (std::nothrow) EventPopup);
    // Each opening makes its own list: a hidden one leaves the HUD.
    if (popup != nullptr) popup->setRemove(true);
    return popup;
}

void EventPopup::initUI() {
    setName(kName);
    background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kListPanel, kListScreen);
    background->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(background);
    const platform::Size panel = background->getContentSize();

    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_1149"), kListFont, 32, platform::Color3B(85, 81, 75));
    title->setName("title");
    title->setPosition(panel.width * 0.5f, panel.height - 40.0f);
    background->addChild(title);

    // The menu item's callback has another parameter type than onClick_Close, which ignores its
    // argument, so null is passed on.
    closeButton = ZubNode::ZubMenuItemSprite::create(
        ui_nodes::sprite("res/ui/common/popup/common_popup_x.png", kListScreen),
        ui_nodes::sprite("res/ui/common/popup/common_popup_x.png", kListScreen),
        [this](platform::Ref*) { onClick_Close(nullptr); });
    closeButton->setName("close");
    const platform::Size closeSize = closeButton->getContentSize();
    closeButton->setPosition(panel.width - closeSize.width * 0.5f, panel.height - closeSize.height * 0.5f);
    ZubNode::ZubMenu* menu = ZubNode::ZubMenu::create();
    menu->setPosition(platform::Vec2::ZERO);
    menu->addChild(closeButton);
    background->addChild(menu);

    ZubNode::ZubButton* tabs = ZubNode::ZubButton::create();
    tabs->setPosition(platform::Vec2::ZERO);
    background->addChild(tabs);
    // Tabs hang from this line by their top edge. With a panel 1180 high it lies at 1096.
    const float tabTop = std::floor(panel.height - 84.0f);
    float tabHeight = 0.0f;
    for (int tag = 1; tag <= kTabs; ++tag) {
        ZubNode::ZubButtonItem* tab = ZubNode::ZubButtonItem::create(
            kTabOff, kTabOn, [this](ZubNode::ZubButtonItem* sender) { onClick_Tab(sender); });
        tab->setTag(tag);
        tab->setName("tab_" + std::to_string(tag));
        tabHeight = tab->getContentSize().height;
        // A first width for four tabs: (724 - 20) / 4 = 176. drawTabs works it out again from the
        // number of tabs that are shown.
        tab->setTextureSize(platform::Size(std::floor((panel.width - 20.0f) * 0.25f), tabHeight));
        tab->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        tab->setPosition(10.0f, tabTop);
        ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang(kTabTexts[tag - 1]), kListFont, 26, platform::Color3B::WHITE);
        text->setName("text");
        text->setMaxScaleWidth(tab->getContentSize().width * 0.9f);
        tab->addChild(text);
        platform::Sprite* dot = ui_nodes::sprite("res/ui/common/common_alarm.png", kListScreen);
        dot->setName("alarm");
        dot->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        dot->setVisible(false);
        tab->addChild(dot);
        tabs->addChild(tab);
        tabButtons.pushBack(tab);
    }

    // The view starts at 34 and is 36 shorter than the space below the tabs, so its top edge ends
    // 2 units under them.
    scrollView = platform::ScrollView::create(platform::Size(panel.width - 10.0f, tabTop - tabHeight - 36.0f));
    scrollView->setName("list");
    scrollView->setPosition(5.0f, 34.0f);
    scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    scrollView->setBounceable(false);
    background->addChild(scrollView);

    // The HUD's pointer is what isOpening compares with. Without this registration the read
    // sequence would finish and build nothing.
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setEventPopup(this);
}

void EventPopup::showPopup() {
    PopupBase::showPopup();
    loadData();
}

void EventPopup::hidePopup() { PopupBase::hidePopup(); }

void EventPopup::removePopup() {
    // A newer list keeps its registration.
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Closing an older list after a newer one has registered must not clear the newer one's
    // pointer.
    if (hud != nullptr && hud->getEventPopup() == this) hud->setEventPopup(nullptr);
    unscheduleUpdate();
    PopupBase::removePopup();
}

void EventPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    removePopup();
}

// Also called by drawEvent to leave an empty first tab. The container is emptied before drawing
// because drawEvent adds the rows as children again, and a row that still had a parent could not
// be added twice.
void EventPopup::onClick_Tab(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr) return;
    currentTab = sender->getTag();
    drawTabs();
    if (scrollView != nullptr) scrollView->getContainer()->removeAllChildren();
    drawEvent();
}

// Tags start at 1 and the buttons at index 0, so tag 1 gives index 0. A tag outside the range,
// such as 0 or 5, gives null, which onClick_Tab and drawTabs both accept.
ZubNode::ZubButtonItem* EventPopup::getTabButton(int tag) const {
    return tag >= 1 && tag <= static_cast<int>(tabButtons.size()) ? tabButtons.at(static_cast<std::size_t>(tag - 1)) : nullptr;
}

// Reads in a fixed order: week missions, event list, next events, then the extra reads of single
// events. The callbacks are defined last step first, since each one captures the step that follows
// it. The list stays hidden until drawEvent shows it.
void EventPopup::loadData() {
    setVisible(false);
    built = false;
    unscheduleUpdate();
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    rows.clear();
    if (scrollView != nullptr) scrollView->getContainer()->removeAllChildren();
    // The replies are not read here: a step given up or refused moves the sequence on as well, so
    // the list is built from what the player state holds and the cover comes down. The sequence
    // holds this list and runs to its last read even when the list closed or was shown again
    // meanwhile; only this showing of this list takes its rows.
    const platform::RefPtr<EventPopup> self(this);
    // Each showing takes the next number. If the list is shown again while showing 1 is still
    // reading, openings becomes 2 and the replies of showing 1 no longer match.
    const int opening = ++openings;
    const auto afterNextEvents = [self, opening](const char*) { self->eventPreLoadDataCheck(opening); };
    const auto afterEvents = [afterNextEvents](const char*) {
        // The success and the failure callback lead to the same next step, so a failed read does
        // not stall the chain.
        PacketManager::Event::getNextEventList(afterNextEvents, [afterNextEvents] { afterNextEvents(nullptr); });
    };
    const auto afterMissions = [afterEvents, self, opening](const char*) {
        if (self->isOpening(opening)) {
            // One row per run of missions of the same kind, in table order.
            int previous = -1;
            // Kinds in the order 3, 3, 5, 3 would give rows 3, 5 and 3: only neighbours are
            // merged, so the table has to keep equal kinds together for one row each.
            for (const InfoWeekMission* mission : GameManager::getInstance().quests().GetWeekMission()) {
                const int kind = mission->getEventType();
                if (kind == previous) continue;
                previous = kind;
                if (EventPopupList* row = EventPopupList::create(static_cast<E_EVENTPOPUPTYPE>(kind), E_Event_Type{},
                                                                 self->scrollView))
                    self->rows.pushBack(row);
            }
        }
        PacketManager::Event::sendEventList(afterEvents, [afterEvents] { afterEvents(nullptr); });
    };
    // This call starts the chain; everything above only prepares its callbacks.
    PacketManager::Pass::readWeekMission(afterMissions, [afterMissions] { afterMissions(nullptr); });
}

// Two tests are needed: the number rejects an earlier showing of this list, and the HUD's pointer
// rejects a list that was closed or replaced by another.
bool EventPopup::isOpening(int opening) const { return opening == openings && registeredList() == this; }

void EventPopup::eventPreLoadDataCheck() { eventPreLoadDataCheck(openings); }

// Lines up one read for each event in the table that the player currently has, then runs them one
// after another. With none of the four present the steps are empty and the list is built straight
// away.
void EventPopup::eventPreLoadDataCheck(int opening) {
    using Rewards = PacketManager::EventRewards;
    const struct {
        int event;
        void (*read)(PacketManager::ReplyCallback, const std::function<void()>&);
    } reads[] = {{43, &Rewards::readRuinsExpeditionEvent},
                 {47, &Rewards::rewardEventTreeDecoration},
                 {49, &Rewards::readEventBuffSelect},
                 {57, &PacketManager::EventDungeons::readHalloweenDungeon}};
    std::vector<PreLoadStep> steps;
    for (const auto& read : reads) {
        if (UserInfo::getInstance().getEvent(read.event) == nullptr) continue;
        // The function pointer is copied into the step, as the loop variable is gone by the time
        // the step runs.
        steps.emplace_back([send = read.read](std::function<void(const char*)> done) {
            // Takes its own copy of done before the next line moves done away; the other way round
            // it would hold an emptied function.
            const auto failed = [done] { done(nullptr); };
            send(std::move(done), failed);
        });
    }
    eventPreLoadData(0, steps, opening);
}

void EventPopup::eventPreLoadData(std::size_t index, const std::vector<PreLoadStep>& steps) {
    eventPreLoadData(index, steps, openings);
}

// Runs step by step through its own callback: with two steps it is entered with index 0, 1 and 2,
// and the last entry builds the list. The steps are captured by value because the caller's vector
// may be gone when a reply arrives, and the RefPtr keeps the popup alive until then.
void EventPopup::eventPreLoadData(std::size_t index, const std::vector<PreLoadStep>& steps, int opening) {
    if (index >= steps.size()) {
        buildList(opening);
        return;
    }
    steps[index]([self = platform::RefPtr<EventPopup>(this), index, steps, opening](const char*) {
        self->eventPreLoadData(index + 1, steps, opening);
    });
}

void EventPopup::buildList(int opening) {
    // A list closed or shown again meanwhile takes nothing from this sequence.
    if (!isOpening(opening)) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        return;
    }
    // Lets update do its work; loadData clears it again for the next showing.
    built = true;
    scheduleUpdate();
    // Rows come first, since the tabs are chosen by what the rows hold and creating them may
    // change currentTab. The scroll to a target comes last, because it reads the positions that
    // drawEvent gives the rows.
    setDatas();
    drawTabs();
    scrollView->getContainer()->removeAllChildren();
    drawEvent();
    moveToTargetEvent();
}

// Null is accepted so that callers can pass on the result of a failed create or of an event type
// without a row.
void EventPopup::addRowAtFront(EventPopupList* row) {
    if (row != nullptr) rows.insert(0, row);
}

// Each part inserts at the front, so rows ends up with the newcomer row first, then the events
// from last to first, the board game and the week missions. The order on screen comes from the
// sort in drawEvent.
void EventPopup::setDatas() {
    setDatas_Marble();
    setDatas_Events();
    setDatas_Newbee();
}

// Event type 19 has no entry in kEventRows, so setDatas_Events adds no second row for it.
void EventPopup::setDatas_Marble() {
    if (!UserInfo::getInstance().isEvent(kBoardGameEvent)) return;
    addRowAtFront(EventPopupList::create(static_cast<E_EVENTPOPUPTYPE>(14), static_cast<E_Event_Type>(kBoardGameEvent),
                                         scrollView));
}

void EventPopup::setDatas_Events() {
    for (const InfoEvent* event : UserInfo::getInstance().getEvent()) {
        // Such an event has its own button outside the list.
        if (event->buttonPosition == 1) continue;
        addRowAtFront(createEventCell(static_cast<E_Event_Type>(event->type)));
    }
}

void EventPopup::setDatas_Newbee() {
    const GameScene* scene = GameScene::getInstance();
    // A row of kind 6 may already be there, and a second one would show the same board twice.
    if (scene == nullptr || !scene->getNewBee() || checkCellInList(static_cast<E_EVENTPOPUPTYPE>(6))) return;
    // An event type of 0 marks a row without a running event; tabShown then recognises it by its
    // kind.
    addRowAtFront(EventPopupList::create(static_cast<E_EVENTPOPUPTYPE>(6), E_Event_Type{}, scrollView));
}

void EventPopup::setDatas_Returns() {
    const GameScene* scene = GameScene::getInstance();
    if (scene == nullptr || !scene->getReturnUser() || checkCellInList(static_cast<E_EVENTPOPUPTYPE>(62))) return;
    addRowAtFront(EventPopupList::create(static_cast<E_EVENTPOPUPTYPE>(62), E_Event_Type{}, scrollView));
}

// Looks the event type up in kEventRows and makes a row of the paired kind: type 16 gives a row of
// kind 13. A type without an entry gives null and gets no row.
EventPopupList* EventPopup::createEventCell(E_Event_Type type) {
    const int number = static_cast<int>(type);
    const auto found = std::find_if(std::begin(kEventRows), std::end(kEventRows),
                                    [number](const auto& entry) { return entry.first == number; });
    if (found == std::end(kEventRows)) return nullptr;
    if (number == kHeroGrowthEvent && currentTab == 1) {
        // Once the first two diary quests are done the diary lives on the second tab.
        const std::vector<InfoEventQuest*> quests = GameManager::getInstance().eventRewards().GetInfoEventQuest(type);
        // Both rewards must be taken. With fewer than two quests known the tab stays as it is.
        if (quests.size() >= 2 && quests[0]->getIsReward() && quests[1]->getIsReward()) currentTab = 2;
    }
    return EventPopupList::create(static_cast<E_EVENTPOPUPTYPE>(found->second), type, scrollView);
}

// Tabs 1, 2 and 4 are shown when some row belongs to them. Tab 3 ignores the rows and goes by the
// week missions alone.
bool EventPopup::tabShown(int tag) const {
    const auto any = [this](const auto& test) { return std::any_of(rows.begin(), rows.end(), test); };
    const auto eventCategory = [](const EventPopupList* row) {
        // Rows without an event, and events the player no longer holds, count as category -1,
        // which matches none of the tabs.
        if (row->getEventTypeNumber() == 0) return -1;
        const InfoEvent* event = UserInfo::getInstance().getEvent(row->getEventTypeNumber());
        return event != nullptr ? event->category : -1;
    };
    switch (tag) {
        case 1:
            return any([&](const EventPopupList* row) {
                return eventCategory(row) == 1 || (row->getEventTypeNumber() == 0 && row->getKindNumber() == 6);
            });
        case 2:
            return any([&](const EventPopupList* row) { return eventCategory(row) == 2; });
        case 3:
            // The last week is included: with a setting of 12, week 12 still shows the tab and
            // week 13 hides it.
            return GameManager::getInstance().quests().GetMissionWeek() <=
                   GameManager::GetSettingValue(static_cast<E_SETTING>(kLastMissionWeekSetting));
        case 4:
            return any([&](const EventPopupList* row) {
                return eventCategory(row) == 4 || (row->getEventTypeNumber() == 0 && row->getKindNumber() == 62);
            });
        default:
            return false;
    }
}

// Hides the tabs, then shares the panel's width among those that have something to show, in
// kTabOrder. Three tabs on a panel 724 wide get 704 / 3, rounded down to 234, and stand at 10, 244
// and 478.
void EventPopup::drawTabs() {
    std::vector<ZubNode::ZubButtonItem*> shown;
    for (int tag : kTabOrder) {
        ZubNode::ZubButtonItem* tab = getTabButton(tag);
        if (tab == nullptr) continue;
        tab->setVisible(false);
        if (tabShown(tag)) shown.push_back(tab);
    }
    // A single tab is selected whatever was chosen before; otherwise its rows could not be
    // reached.
    if (shown.size() == 1) currentTab = shown.front()->getTag();
    // With no tab to show there is nothing to place, and the width would be divided by zero.
    if (!shown.empty()) {
        const float width = std::floor((background->getContentSize().width - 20.0f) / static_cast<float>(shown.size()));
        for (std::size_t i = 0; i < shown.size(); ++i) {
            ZubNode::ZubButtonItem* tab = shown[i];
            const float height = std::floor(tab->getContentSize().height);
            tab->setVisible(true);
            tab->setTextureSize(platform::Size(width, height));
            if (auto* text = tab->getChildByName<ZubNode::ZubLabel>("text")) {
                text->setMaxScaleWidth(width * 0.9f);
                text->setPosition(width * 0.5f, height * 0.55f);
            }
            if (platform::Node* dot = tab->getChildByName("alarm")) {
                // The dot moves to the tab's new corner and stays hidden until drawAlarmOnTabs
                // decides about it.
                dot->setVisible(false);
                dot->setPosition(width, height);
            }
            tab->setPositionX(10.0f + static_cast<float>(i) * width);
        }
    }
    // Done last, as currentTab may have changed above.
    for (ZubNode::ZubButtonItem* tab : tabButtons) {
        const bool selected = tab->getTag() == currentTab;
        tab->setTexture(selected ? kTabOn : kTabOff, kTabOn);
    }
}

// Draws every row but places only those of the current tab, because the alarm dots of the other
// tabs depend on their rows too. The caller must have emptied the container.
void EventPopup::drawEvent() {
    std::vector<EventPopupList*> listed;
    for (EventPopupList* row : rows) {
        if (row->getCategory() == currentTab) listed.push_back(row);
    }
    if (currentTab == 1 && listed.empty()) {
        // Nothing on the first tab: the second opens, shown or not.
        onClick_Tab(getTabButton(2));
        return;
    }
    std::sort(listed.begin(), listed.end(), &EventPopupList::comesBefore);
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Set before the first drawInfo, since a row may report while it is being drawn. It counts all
    // rows, not just the listed ones, as each of them gets the callback.
    pendingImageCount = static_cast<int>(rows.size());
    // The rows report one by one, some only later: a copy keeps the walk steady.
    const platform::RefVector<EventPopupList> drawn = rows;
    for (EventPopupList* row : drawn) {
        row->setLoadedCallback([this] { onLoadCompleteAllEventImg(); });
        row->drawInfo();
    }
    // Without rows nobody would report, and the loading cover would stay up.
    if (drawn.empty()) onLoadCompleteAllEventImg();
    setVisible(true);
    const platform::Size view = scrollView->getViewSize();
    // Three rows make a container 3 * 240 + 50 = 770 high, and the loop below places them at 650,
    // 410 and 170.
    const platform::Size content(view.width, static_cast<float>(listed.size()) * kRowStep + 50.0f);
    scrollView->setContainerSize(content);
    scrollView->setContentOffset(scrollView->getMinContainerOffset(), false);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EventPopupList* row = listed[i];
        row->setPosition(content.width * 0.5f, content.height - 120.0f - kRowStep * static_cast<float>(i));
        scrollView->addChild(row);
    }
}

// Counts the reports down and acts on the last: with three rows the values before the decrement
// are 3, 2 and 1, and only 1 passes. A report beyond that also passes, and the reset to 0 keeps
// the count from going negative; it just sets the dots and lifts the cover again.
void EventPopup::onLoadCompleteAllEventImg() {
    const int before = pendingImageCount--;
    if (before > 1) return;
    pendingImageCount = 0;
    drawAlarmOnTabs();
    PopupManager::getInstance()->hideLoadingPopup(false);
}

// Reads the alarm icons of the rows, so it gives the right result only after they have been drawn.
// One visible icon in a tab's category is enough, and hidden tabs get no dot.
void EventPopup::drawAlarmOnTabs() {
    for (ZubNode::ZubButtonItem* tab : tabButtons) {
        platform::Node* dot = tab->getChildByName("alarm");
        if (dot == nullptr) continue;
        dot->setVisible(false);
        if (!tab->isVisible()) continue;
        // The index is unsigned, so it is compared before it is lowered: three rows are visited as
        // 2, 1 and 0, and an empty list is not entered.
        for (std::size_t i = rows.size(); i-- > 0;) {
            const EventPopupList* row = rows.at(i);
            if (row->getCategory() == tab->getTag() && row->getAlarmIcon()->isVisible()) {
                dot->setVisible(true);
                break;
            }
        }
    }
}

// Redraws the current tab from the rows already held, without asking the server again.
void EventPopup::drawInfo() {
    scrollView->getContainer()->removeAllChildren();
    drawEvent();
}

// Returns the first row of the kind, or null. Week missions may give several rows of one kind, and
// then the one nearest the front is found.
EventPopupList* EventPopup::getEventList(E_EVENTPOPUPTYPE kind) const {
    const auto found = std::find_if(rows.begin(), rows.end(), [kind](const EventPopupList* row) { return row->getKind() == kind; });
    return found != rows.end() ? *found : nullptr;
}

bool EventPopup::checkCellInList(E_EVENTPOPUPTYPE kind) const { return getEventList(kind) != nullptr; }

bool EventPopup::holdsRow(const EventPopupList* row) const { return rows.contains(row); }

// Can be called before the list has rows: the target is then kept, and buildList tries again once
// they are placed.
void EventPopup::moveItemScrollView(E_EVENTPOPUPTYPE kind) {
    moveTargetPending = true;
    moveTargetKind = kind;
    moveToTargetEvent();
}

void EventPopup::moveToTargetEvent() {
    if (!moveTargetPending || rows.empty()) return;
    // Cleared before the lookup, so a kind that has no row is dropped and does not move a later
    // drawing.
    moveTargetPending = false;
    const EventPopupList* row = getEventList(moveTargetKind);
    if (row == nullptr) return;
    const platform::Vec2 low = scrollView->getMinContainerOffset();
    const platform::Vec2 high = scrollView->getMaxContainerOffset();
    const float y = scrollView->getViewSize().height - row->getPositionY() - row->getContentSize().height;
    // std::clamp needs a lower bound that is not above the upper one, so the upper is raised to
    // low.y when the content is shorter than the view. With bounds of -500 and 0, a computed 20
    // becomes 0.
    scrollView->setContentOffset(platform::Vec2(0.0f, std::clamp(y, low.y, std::max(low.y, high.y))), false);
}

// Adds up frame times and refreshes the rows once a full second has passed. The timer restarts
// from 0, so a sum of 1.03 drops the 0.03.
void EventPopup::update(float dt) {
    if (!built) return;
    updateTimer += dt;
    if (updateTimer < 1.0f) return;
    updateTimer = 0.0f;
    // Rows of the other tabs are refreshed as well, not just those on screen.
    for (EventPopupList* row : rows) row->drawTime();
}
