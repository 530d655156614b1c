// The monster-kill mode of the event detail screen: the daily quest's steps and the help overlay.
#include "data/game_manager.h"
#include "data/quests/quest_tables.h"
#include "features/event/event_detail_popup.h"
#include "features/event/event_help_overlay.h"
#include "features/missions/cell_mission.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"

namespace {

constexpr int kKillQuest = 2;
// The content height counts this much a row, whatever the cells' own height.
constexpr float kKillRowPitch = 258.0f;

}  // namespace

// Makes new cells on every call, unlike the mission mode, which moves its rows from list to list.
// The old cells leave the screen with the list that makeModeList removes.
void EventDetailPopup::createEventMonsterKillUI() {
    eventTitleLabel->setString(Language::Lang("event_8"));
    eventSubLabel->setString(Language::Lang("event_8_bottom"));
    eventTitleLabel->setVisible(true);
    eventSubLabel->setVisible(true);
    platform::ScrollView* list = makeModeList();
    const std::vector<InfoQuestDaily*> rows = GameManager::getInstance().quests().GetQuestDaily(kKillQuest);
    const float width = list->getContentSize().width;
    // Three rows give 258 * 3 + 40 = 814.
    const float height = kKillRowPitch * static_cast<float>(rows.size()) + 40.0f;
    list->setContainerSize(platform::Size(width, height));
    list->setContentOffset(list->getMinContainerOffset());
    // Counts the cells really placed, not the rows read, so a cell that could not be made leaves
    // no gap in the list.
    float placed = 0.0f;
    for (InfoQuestDaily* row : rows) {
        CellMission* cell = CellMission::create();
        if (cell == nullptr) continue;
        cell->setScrollView(list);
        // The kind and the quest go in before drawInfo, which draws from what the cell has been
        // given.
        cell->setKind(CellMission::DAILY_QUEST);
        cell->setDailyQuest(row);
        cell->drawInfo(false);
        // Each cell steps by its own pitch times its place in the list.
        const float pitch = cell->getBackground()->getContentSize().height + 9.0f;
        // With a background 249 high the pitch is 258, and in a height of 814 the centres are at
        // 685, 427 and 169, leaving the 40 free at the bottom.
        cell->setPosition(width * 0.5f, height - pitch * 0.5f - pitch * placed);
        placed += 1.0f;
        list->addChild(cell);
    }
}

// Leaves the building to the shared overlay and gives it only keys and sizes. The second key of
// each pair is the one the mission help highlights in the same line.
void EventDetailPopup::createEventKillMonsterInfo() {
    event_screens::showHelpOverlay(this, {.name = "killHelp",
                                          .panelHeight = 740.0f,
                                          .title = "common_669",
                                          .textSize = 24.0f,
                                          .inset = 60.0f,
                                          .lines = {{{"common_1861", "common_1860"},
                                                     {"common_1158", "common_1862"},
                                                     {"common_746", "common_1867"}}}});
}
