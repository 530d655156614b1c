#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "daily_quest_generated.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "features/todo/todo_list_item.h"
#include "features/todo/todo_list_popup.h"
#include "platform/ui/scroll_view.h"
#include "screen_walk_fixture.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "ui/hud_shared_popup.h"

namespace screen_walk {

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Each kind's quest, one per period, past the quests the HUD counts on its own.
constexpr int kTodoQuestBase = 3000;
constexpr int kPeriods = UserInfo::kTodoTypes;
constexpr int kSteps = 3;
// The quests' reset a day away: one due mid-walk would reread every period.
constexpr std::int32_t kResetInADay = 86400;

// The quest reads of the three periods.
constexpr const char* kQuestReads[] = {"/v0/user/dailyQuest", "/v0/user/weeklyQuest", "/v0/user/monthlyQuest"};

int questOf(int todo) { return kTodoQuestBase + todo; }

void tieLocks(bool toQuests) {
    GameManager& data = GameManager::getInstance();
    for (int todo = 0; todo < UserInfo::kTodoEntries; ++todo) {
        if (InfoContentLock* lock = data.guide().GetInfoContentLock(GameManager::getTodoTypeToLockType(todo)))
            lock->setQuest_idx(toQuests ? questOf(todo) : 0);
    }
}

// The period's read, answered with every kind's quest at its first step and nothing done: each
// row is under way, so its button leads to its content.
std::string nothingDone() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<proto::proto_questProgress> quests;
        for (int todo = 0; todo < UserInfo::kTodoEntries; ++todo)
            quests.emplace_back(static_cast<std::uint32_t>(questOf(todo)), 1u, 0u);
        return proto::Createproto_readQuestProgressReplyDirect(fbb, &quests, kResetInADay);
    });
}

}  // namespace

void ScreenWalkTest::enterTodoWorld() {
    // The screens the rows lead to offer here what they offer in the sample world: those walked
    // there already are not walked again.
    inTodoWorld = true;
    tieLocks(true);
    RecordList<InfoQuestDaily>& quests = GameManager::getInstance().quests().questDailyList;
    if (!addedTodoQuests && quests.empty()) {
        addedTodoQuests = true;
        // As the table holds them: a row per step, the goal growing with the step and the period.
        for (int period = 0; period < kPeriods; ++period) {
            for (int todo = 0; todo < UserInfo::kTodoEntries; ++todo) {
                auto* quest = new InfoQuestDaily();
                quest->setIdx(questOf(todo));
                quest->setDailyType(period);
                for (int step = 1; step <= kSteps; ++step) {
                    QuestDailyLevel level;
                    level.setTitle("to-do " + std::to_string(todo) + " step " + std::to_string(step));
                    level.setDesc("to-do " + std::to_string(todo));
                    level.setQuestCount(5LL * step * (period + 1));
                    level.setRewardType(1, 2);
                    level.setRewardIdx(1, 0);
                    level.setRewardCount(1, 100);
                    quest->addLevel(level);
                }
                quests.adopt(quest);
            }
        }
    }
    for (const char* path : kQuestReads) transport->script(path, nothingDone());
}

void ScreenWalkTest::leaveTodoWorld() {
    if (!inTodoWorld) return;
    inTodoWorld = false;
    tieLocks(false);
    for (const char* path : kQuestReads) transport->script(path, {});
    if (addedTodoQuests) GameManager::getInstance().quests().questDailyList.clear();
    addedTodoQuests = false;
}

Opener ScreenWalkTest::todoListPage(const Opener& list, int page) {
    return {list.name + ", page " + std::to_string(page), [this, list, page]() -> platform::Node* {
                list.open();
                settle();
                auto* todo = hudPrebuiltPopup<TodoListPopup>(TodoListPopup::kName);
                if (todo == nullptr || !todo->isVisible() || todo->getListView() == nullptr) return nullptr;
                // The list scrolled by whole views from its top; the rows out of the view are hidden
                // at the next frame.
                platform::ScrollView* view = todo->getListView();
                const float height = view->getViewSize().height;
                EXPECT_LE(view->getContainerSize().height, height * kTodoListPages) << "rows below the last page";
                const platform::Vec2 top = view->getMinContainerOffset();
                const float y = std::min(top.y + height * static_cast<float>(page), view->getMaxContainerOffset().y);
                view->setContentOffset(platform::Vec2(top.x, y), false);
                settle();
                return todo;
            }};
}

Opener ScreenWalkTest::todoListWhole(const Opener& list) {
    return {list.name + ", every row shown", [this, list]() -> platform::Node* {
                list.open();
                settle();
                auto* todo = hudPrebuiltPopup<TodoListPopup>(TodoListPopup::kName);
                if (todo == nullptr || !todo->isVisible()) return nullptr;
                // The list hides the rows out of its view each frame; held still, each listed row
                // shows, as it does scrolled into the view.
                todo->unscheduleUpdate();
                for (TodoListItem* entry : todo->getEntries())
                    if (entry->getTag() != 0) entry->setVisible(true);
                return todo;
            }};
}

}  // namespace screen_walk
