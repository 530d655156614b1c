/*
 * Builds the tabs and one hidden row per listed content once, then redraws them from each quest
 * reply. Opening the popup or choosing another tab sets currentTab and sends the request for that
 * period; the reply removes the loading cover, checks that the HUD still holds this popup and
 * draws tabs, progress and list in turn. currentTab ties these steps together and has to be set
 * before the request goes out. While the popup is open, update runs every frame and decides from
 * scroll position and tag which rows are visible.
 */
#include "features/todo/todo_list_popup.h"

#include <algorithm>
#include <memory>
#include <new>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "features/todo/todo_list_item.h"
#include "features/todo/todo_state_data.h"
#include "net/messages/packet_manager_quests.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kListScreen = "to-do list";
constexpr const char* kListFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
constexpr const char* kTabOff = "res/ui/guild/guild_paper_tap_off.png";
constexpr const char* kTabOn = "res/ui/guild/guild_paper_tap_on.png";
// Indexed by tab number, in the order readTodoListDraw uses for its requests: daily, weekly,
// monthly.
constexpr const char* kTabKeys[TodoListPopup::kTabs] = {"common_3197", "common_3198", "common_3300"};
const platform::Color3B kTitleColour(63, 52, 41);
const platform::Color3B kTabColour(125, 108, 82);
const platform::Color3B kTabOnColour(247, 245, 235);
const platform::Color3B kHeadingColour(230, 201, 150);
// Three E_TODO numbers are never listed.
constexpr int kTodoKinds = 35;

// The variable exists only so that its initialiser runs during static initialisation and registers
// the factory under the popup's name. Nothing needs to read its value.
const bool todoListPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(TodoListPopup::kName, []() -> platform::Node* { return TodoListPopup::create(); });
    return true;
}();

// Of the numbers 0 to 34 these three get no row, which leaves at most 32.
bool listUnlisted(int todo) { return todo == 8 || todo == 14 || todo == 15; }

void listHideLoading() { PopupManager::getInstance()->hideLoadingPopup(false); }

// A reply after the HUD went touches nothing: its player-state changes are already applied.
bool listStillHeld(const TodoListPopup* popup) { return hudPrebuiltPopup<TodoListPopup>(TodoListPopup::kName) == popup; }

// Also called from drawTabs, because disableEffect there strips the outline and shadow that the
// chosen tab needs again.
void listLabelEffects(ZubNode::ZubLabel* label) {
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
}

}  // namespace

TodoListPopup* TodoListPopup::create() {
    auto* popup = new (std::nothrow) TodoListPopup;
    if (popup != nullptr) popup->currentTab = 0;
    return initSharedPopup(popup);
}

TodoListPopup::~TodoListPopup() = default;

// Searches by content number, not by position: skipped numbers shift the places, so number 9 is
// not the tenth row. Gives null for a number without a row, such as 8.
TodoListItem* TodoListPopup::getEntry(int todo) const {
    for (TodoListItem* entry : entries)
        if (entry->getTodoStateData() != nullptr && entry->getTodoStateData()->getIdx() == todo) return entry;
    return nullptr;
}

// Lays the popup out from top to bottom, with most parts taking their place from the edge of the
// one before. Moving the bar or the gauge panel therefore also moves the divider and changes the
// height of the list.
void TodoListPopup::initUI() {
    setName(kName);
    platform::Scale9Sprite* panel =
        ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(720.0f, 1300.0f), kListScreen);
    panel->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(panel);
    const platform::Size size = panel->getContentSize();

    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) { hidePopup(); });
    if (close != nullptr) {
        close->setName("close");
        const platform::Size own = close->getContentSize();
        close->setPosition(size.width - own.width / 2.0f, size.height - own.height / 2.0f);
        close->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        panel->addChild(close);
    }

    // The nickname is the player's own text and the format a downloaded one: checked formatting.
    ZubNode::ZubLabel* title = ui_nodes::label(
        ZubUtils::format(Language::Lang("today_task_user").c_str(), UserInfo::getInstance().getNickname()), kListFont,
        32.0f, kTitleColour);
    title->setName("title");
    title->setPosition(size.width * 0.5f, size.height - 40.0f);
    panel->addChild(title);

    platform::Scale9Sprite* paper =
        ui_nodes::panel("res/ui/common/popup/common_popup_paper_1.png", platform::Size(680.0f, 1100.0f), kListScreen);
    paper->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    paper->setPosition(size.width * 0.5f, 44.0f);
    panel->addChild(paper);
    const platform::Size page = paper->getContentSize();
    // Measured in the panel, where the tabs are added too: a paper 1100 high standing at 44 puts
    // their lower edge at 1144.
    const float paperTop = paper->getBoundingBox().getMaxY();

    for (int i = 0; i < kTabs; ++i) {
        ZubNode::ZubSpriteButton* tab = ZubNode::ZubSpriteButton::createScale9Sprite(
            kTabOff, kTabOn, kTabOff, [this](ZubNode::ZubButtonItem* sender) { onClick_Tab(sender); });
        // A tab that could not be made leaves its entry in tabButtons and tabAlarms null, which
        // drawTabs allows for.
        if (tab == nullptr) continue;
        tab->setTextureSize(platform::Size(200.0f, tab->getContentSize().height));
        // onClick_Tab reads the tab number back from this tag.
        tab->setTag(i);
        tab->setName(ZubUtils::format("tab_%d", i));
        tab->setAnchorPoint(platform::Vec2::ZERO);
        // With tabs 200 wide the step is 210, so the three start at 40, 250 and 460 and the last
        // ends at 660.
        tab->setPosition((tab->getContentSize().width + 10.0f) * static_cast<float>(i) + 40.0f, paperTop);
        tab->createLabel(Language::Lang(kTabKeys[i]), kListFont, 24.0f, kTabColour);
        if (tab->label != nullptr) {
            listLabelEffects(tab->label);
            tab->label->setMaxScaleWidth(180.0f);
        }
        platform::Sprite* alarm = ui_nodes::sprite("res/ui/common/common_alarm.png", kListScreen);
        const platform::Size tabSize = tab->getContentSize();
        alarm->setPosition(tabSize.width * 0.95f, tabSize.height * 0.95f);
        alarm->setVisible(false);
        tab->addChild(alarm, 5);
        panel->addChild(tab);
        tabButtons[static_cast<std::size_t>(i)] = tab;
        tabAlarms[static_cast<std::size_t>(i)] = alarm;
    }

    platform::Scale9Sprite* bar = ui_nodes::panel("res/ui/guild/guild_tap_bg_1.png", platform::Size(620.0f, 50.0f), kListScreen);
    bar->setPosition(page.width * 0.5f, page.height - 64.0f);
    paper->addChild(bar);
    headingLabel = ui_nodes::label(Language::Lang("common_2020"), kListFont, 20.0f, kHeadingColour);
    listLabelEffects(headingLabel);
    headingLabel->setPosition(310.0f, 25.0f);
    bar->addChild(headingLabel);

    platform::Scale9Sprite* gaugePanel =
        ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(620.0f, 164.0f), kListScreen);
    gaugePanel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    gaugePanel->setPosition(bar->getPositionX(), bar->getBoundingBox().getMinY() - 10.0f);
    paper->addChild(gaugePanel);
    initProgress(gaugePanel);

    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kListScreen);
    divider->setPosition(gaugePanel->getPositionX(), gaugePanel->getBoundingBox().getMinY() - 10.0f);
    // Stretches the divider to the width of the gauge panel; the test avoids a division by zero
    // for an empty picture.
    if (divider->getContentSize().width > 0.0f)
        divider->setScaleX(gaugePanel->getContentSize().width / divider->getContentSize().width);
    paper->addChild(divider);

    // The list stands at 124 and 134 is taken off here, so its top ends 10 below the divider. A
    // divider whose lower edge is at 820 gives a height of 686 and a top at 810.
    const float listHeight = divider->getBoundingBox().getMinY() - 34.0f - 100.0f;
    listView = platform::ScrollView::create(platform::Size(page.width, listHeight));
    listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    listView->setBounceable(false);
    listView->setPosition(0.0f, 124.0f);
    paper->addChild(listView);

    allRewardButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(200.0f, 80.0f),
                                         [this](ZubNode::ZubButtonItem* sender) { onClick_AllReward(sender); });
    if (allRewardButton != nullptr) {
        allRewardButton->setName("allReward");
        allRewardButton->setText(Language::Lang("common_653"), 0.0f);
        // The button belongs to the panel and not to the paper, so 109 counts from the panel's
        // bottom. In the same measure the list begins at 44 + 124 = 168.
        allRewardButton->setPosition(size.width * 0.5f, 109.0f);
        panel->addChild(allRewardButton);
    }

    const GuideTables& guide = GameManager::getInstance().guide();
    for (int todo = 0; todo < kTodoKinds; ++todo) {
        if (listUnlisted(todo)) continue;
        const int lock = GameManager::getTodoTypeToLockType(todo);
        const InfoContentLock* record = guide.GetInfoContentLock(lock);
        // A content without its lock record sorts first and is never listed: no quest names it.
        auto data = std::make_unique<TodoStateData>(todo, record != nullptr ? record->getOrder() : 0,
                                                    record != nullptr ? record->getWeekOrder() : 0,
                                                    record != nullptr ? record->getMonthOrder() : 0, lock, -1);
        // The row gets a plain pointer while data still owns the object. If no row comes back, the
        // state data is freed at the end of this pass.
        TodoListItem* entry =
            TodoListItem::create(data.get(), [this](ZubNode::ZubButtonItem* sender) { onClick_Move(sender); });
        if (entry == nullptr) continue;
        entry->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        // Tag 0 marks a row as not listed, and update keeps such rows hidden.
        entry->setTag(0);
        entry->setVisible(false);
        listView->addChild(entry);
        entries.pushBack(entry);
        // Moving the unique_ptr leaves the object where it is, so the row's pointer stays valid,
        // also when the vector grows. Row and data are added together and so keep the same index.
        stateData.push_back(std::move(data));
    }
}

// Does not show the panel yet: it sends the first request under the loading cover, and the popup
// appears when the reply is handled. Each opening starts on the first tab.
void TodoListPopup::showPopup() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    currentTab = 0;
    readTodoListDraw(true, false);
    scheduleUpdate();
}

void TodoListPopup::readTodoListDraw(bool first, bool toTop) {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The reply holds this reference, so the popup object still exists when an answer comes late,
    // even if the HUD has let go of it meanwhile.
    const platform::RefPtr<TodoListPopup> self(this);
    // The two flags are copied into the reply, because they belong to this request and not to the
    // popup's state.
    auto reply = [self, first, toTop](const char* body) { self->recvReadTodoListDraw(body, first, toTop); };
    // The second callback passed to each request only removes the loading cover and draws nothing.
    switch (currentTab) {
        case 1:
            PacketManager::Quests::readWeeklyQuest(reply, listHideLoading);
            break;
        case 2:
            PacketManager::Quests::readMonthlyQuest(reply, listHideLoading);
            break;
        default:
            PacketManager::Quests::readDailyQuest(reply, listHideLoading);
            break;
    }
}

void TodoListPopup::recvReadTodoListDraw(const char* /*reply*/, bool first, bool toTop) {
    // Comes before the check below, so the loading cover goes away even if the popup is no longer
    // held.
    listHideLoading();
    if (!listStillHeld(this)) return;
    if (first) PopupBase::showPopup();
    if (listView == nullptr) return;
    drawTabs();
    drawProgress();
    drawList();
    // Jumps to the top of the list on opening and after a change of tab; any other refresh keeps
    // the player's scroll position.
    if (first || toTop) listView->setContentOffset(listView->getMinContainerOffset(), false);
}

// Both ways out, hiding and removing, stop the per-frame update that showPopup started.
void TodoListPopup::hidePopup() {
    unscheduleUpdate();
    PopupBase::hidePopup();
}

void TodoListPopup::removePopup() {
    unscheduleUpdate();
    PopupBase::removePopup();
}

void TodoListPopup::onClick_Tab(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    if (sender == nullptr) return;
    const int tab = sender->getTag();
    // currentTab is used as an index with at(), which throws outside the array, so a tag out of
    // range is dropped here.
    if (tab < 0 || tab >= kTabs) return;
    // Pressing the open tab sends no request; its pictures and alarms are just drawn again.
    if (tab == currentTab) {
        drawTabs();
        return;
    }
    currentTab = tab;
    readTodoListDraw(false, true);
}

// Works in three passes: all tabs are set to their plain look, the current one is highlighted,
// then the alarms are worked out for each tab, including those not open.
void TodoListPopup::drawTabs() {
    for (int i = 0; i < kTabs; ++i) {
        ZubNode::ZubSpriteButton* tab = tabButtons.at(static_cast<std::size_t>(i));
        if (tab == nullptr) continue;
        tab->setTexture(kTabOff, kTabOff, kTabOff);
        if (tab->label != nullptr) {
            tab->label->setColor(kTabColour);
            tab->label->disableEffect();
        }
        if (platform::Sprite* alarm = tabAlarms.at(static_cast<std::size_t>(i))) alarm->setVisible(false);
    }
    if (ZubNode::ZubSpriteButton* current = tabButtons.at(static_cast<std::size_t>(currentTab))) {
        current->setTexture(kTabOn, kTabOn, kTabOff);
        if (current->label != nullptr) {
            current->label->setColor(kTabOnColour);
            listLabelEffects(current->label);
        }
    }
    const QuestTables& quests = GameManager::getInstance().quests();
    for (int i = 0; i < kTabs; ++i) {
        platform::Sprite* alarm = tabAlarms.at(static_cast<std::size_t>(i));
        if (alarm == nullptr) continue;
        for (InfoQuestDaily* record : quests.GetQuestDaily(static_cast<E_Event_Type>(0), static_cast<TODO_QUEST_DAILY_TYPE>(i))) {
            const int steps = static_cast<int>(record->getLevels().size());
            // Levels count from 1, so a level above the number of steps means no step is left.
            // With three steps, level 4 is skipped.
            if (steps == 0 || record->getLevel() > steps) continue;
            // Keeps the step within the list: level 0 is treated as step 1, and level 2 reads the
            // entry at index 1.
            const int step = std::max(1, std::min(record->getLevel(), steps));
            // One step whose count is reached is enough for the alarm, so the search of this tab
            // ends there.
            if (record->getCount() >= record->getLevels().at(static_cast<std::size_t>(step - 1)).questCount) {
                alarm->setVisible(true);
                break;
            }
        }
    }
}

// Shows only the listed rows in or near the view, so rows scrolled far away are not drawn.
void TodoListPopup::update(float /*dt*/) {
    if (listView == nullptr) return;
    const float containerY = listView->getContainer()->getPositionY();
    const float viewHeight = listView->getViewSize().height;
    for (TodoListItem* entry : entries) {
        if (entry->getTag() == 0) {
            entry->setVisible(false);
            continue;
        }
        const float height = entry->getContentSize().height;
        // Turns the row's place in the container into one in the view. The rows are anchored in
        // the middle, so this is the height of the row's centre.
        const float y = containerY + entry->getPositionY();
        // The limits reach past both edges. For a view 700 high and a row of 110, the row is shown
        // while its centre is above -110 and not over 744.
        entry->setVisible(y > -height && y <= viewHeight + 0.4f * height);
    }
}
