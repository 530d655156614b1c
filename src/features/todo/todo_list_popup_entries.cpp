// The to-do list's entries: which are listed on the tab, their order and places in the list, and
// the claim of every ready reward at once.
#include <algorithm>
#include <vector>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "features/todo/todo_list_item.h"
#include "features/todo/todo_list_popup.h"
#include "features/todo/todo_state_data.h"
#include "net/sound_manager.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

// Turns the current tab's quest records into the visible, sorted and stacked part of the entries.
// drawList copies each entry's state from UserInfo into its state data, and the sort, the heights
// and the claim-all button then work from that copy. A record finds its entry through the quest
// index of the entry's content lock. onClick_AllReward hands the ready quests to sendFinish, and
// recvTotalReward calls drawList again when the reply comes.
constexpr int kEntriesReady = 0;

// Zero stands for no quest: it comes back both for an entry without state data and for one whose
// content lock is not found.
int entryQuestOf(const TodoListItem* entry) {
    const TodoStateData* data = entry->getTodoStateData();
    const InfoContentLock* lock =
        data != nullptr ? GameManager::getInstance().guide().GetInfoContentLock(data->getContentLock()) : nullptr;
    return lock != nullptr ? lock->getQuest_idx() : 0;
}

// The tab's key: the state groups the entries, the tab's own order sorts each group.
int entrySortKey(const TodoStateData& data, int tab) {
    // State 100 with order 7 gives 107 and sorts before state 400 with order 2, which gives 402;
    // the groups stay apart only while an order is smaller than the gap between two states.
    if (tab == 1) return data.getTodoState() + data.getWeekOrder();
    if (tab == 2) return data.getTodoState() + data.getMonthOrder();
    return data.getTodoState() + data.getOrder();
}

}  // namespace

TodoListItem* TodoListPopup::entryOfQuest(int questIdx) const {
    if (questIdx == 0) return nullptr;
    for (TodoListItem* entry : entries)
        if (entryQuestOf(entry) == questIdx) return entry;
    return nullptr;
}

void TodoListPopup::drawList() {
    if (listView == nullptr) return;
    UserInfo& user = UserInfo::getInstance();
    for (TodoListItem* entry : entries) {
        TodoStateData* data = entry->getTodoStateData();
        user.setTodoState(data->getIdx(), currentTab, false);
        data->setTodoState(user.isTodoState(data->getIdx(), currentTab));
        // Every entry is reset first, so one listed on the tab drawn before stays hidden unless a
        // record below brings it back.
        entry->setTag(0);
        entry->setVisible(false);
    }
    std::vector<TodoListItem*> listed;
    for (const InfoQuestDaily* record : GameManager::getInstance().quests().GetQuestDaily(static_cast<TODO_QUEST_DAILY_TYPE>(currentTab))) {
        TodoListItem* entry = entryOfQuest(record->getIdx());
        if (entry == nullptr || std::find(listed.begin(), listed.end(), entry) != listed.end()) continue;
        entry->setVisible(true);
        listed.push_back(entry);
    }
    const int tab = currentTab;
    std::stable_sort(listed.begin(), listed.end(), [tab](const TodoListItem* a, const TodoListItem* b) {
        return entrySortKey(*a->getTodoStateData(), tab) < entrySortKey(*b->getTodoStateData(), tab);
    });
    auto heightOf = [](const TodoListItem* entry) {
        const int state = entry->getTodoStateData()->getTodoState();
        // These heights are summed before redraw runs, so they have to match the content height an
        // entry has afterwards; otherwise the places below drift from the container's size.
        return state == 400 || state == 500 ? TodoListItem::kShortHeight : TodoListItem::kQuestHeight;
    };
    float total = 0.0f;
    for (const TodoListItem* entry : listed) total = static_cast<float>(static_cast<int>(total + heightOf(entry)));
    const float width = listView->getViewSize().width;
    listView->setContainerSize(platform::Size(width, total));
    float placed = 0.0f;
    for (TodoListItem* entry : listed) {
        entry->setTag(1);
        entry->redraw(currentTab);
        const float height = entry->getContentSize().height;
        // Places run from the top down: two entries 100 high in a container of 200 get y 150 and
        // 50.
        entry->setPosition(width / 2.0f, total - placed - height / 2.0f);
        placed = static_cast<float>(static_cast<int>(placed + height));
    }
    drawProgress();
    if (allRewardButton != nullptr) {
        const bool ready = isAvailableReward();
        allRewardButton->setEnabled(ready);
        allRewardButton->setTouchEnabled(ready, true);
    }
}

bool TodoListPopup::isAvailableReward() const {
    return std::any_of(entries.begin(), entries.end(), [](const TodoListItem* entry) {
        return entry->getTodoStateData() != nullptr && entry->getTodoStateData()->getTodoState() == kEntriesReady;
    });
}

void TodoListPopup::onClick_AllReward(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    std::vector<unsigned int> claims;
    for (const InfoQuestDaily* record : GameManager::getInstance().quests().GetQuestDaily(static_cast<TODO_QUEST_DAILY_TYPE>(currentTab))) {
        const auto index = static_cast<unsigned int>(record->getIdx());
        if (std::find(claims.begin(), claims.end(), index) != claims.end()) continue;
        const bool ready = std::any_of(entries.begin(), entries.end(), [&](const TodoListItem* entry) {
            // A match on a non-zero index implies state data, since entryQuestOf gives zero
            // without it.
            return entryQuestOf(entry) == record->getIdx() && entry->getTodoStateData()->getTodoState() == kEntriesReady;
        });
        if (ready) claims.push_back(index);
    }
    // Nothing to send: leaves before the loading popup goes up, since no reply would come to lower
    // it.
    if (claims.empty()) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    sendFinish(std::move(claims), false, &TodoListPopup::recvTotalReward);
}
