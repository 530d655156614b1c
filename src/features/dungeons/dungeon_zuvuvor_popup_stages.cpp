/*
 * Draws the floors of the chosen chapter as a scrolling row of stones with a progress line, and
 * handles taps on them. The player's highest cleared stage decides each stone's state, and the
 * selected stone is highlighted after that. A tap moves the highlight, stores the new
 * selectedFloor and has drawUI refresh the popup.
 */
#include <algorithm>
#include <vector>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/game_manager.h"
#include "features/dungeons/dungeon_zuvuvor_popup.h"
#include "features/dungeons/dungeon_zuvuvor_stage_list.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"

namespace {

constexpr float kStripHeightZuvStages = 115.0f;

}  // namespace

void DungeonZuvuvorPopup::drawStageList() {
    const std::vector<InfoDungeonZuvuvor*> floors =
        GameManager::getInstance().dungeons().GetInfoDungeonZuvuvorStageList(selectedChapter);
    const int n = static_cast<int>(floors.size());
    const int cleared = UserInfo::getInstance().getZuvuvorClearStage();
    // Floors open and floors cleared in the chapter shown; every floor of an earlier chapter is both.
    const bool earlier = selectedChapter < lastOpenedChapter;
    // In the chapter still being played, the open floor is the one after the last clear. If that
    // is floor 4, open is 4 and done is 3: stones 1 to 3 are drawn cleared, 4 normal and the rest
    // locked.
    const int open = earlier ? kFloors : UserInfo::getZuvuvorFloor(cleared + 1);
    const int done = earlier ? open : open - 1;
    float selectedX = 0.0f;
    for (int i = 0; i < n; ++i) {
        DungeonZuvuvorStageList* cell = DungeonDefenseStageList::cellAt(
            stageCells, static_cast<std::size_t>(i), stageView, stageContainer,
            [this](platform::Node* sender) { onClickStage(sender); });
        if (cell == nullptr) return;
        const float cw = stageCells.at(0)->getContentSize().width;
        cell->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        cell->setPosition(60.0f + 2.0f * static_cast<float>(i) * cw, kStripHeightZuvStages / 2.0f);
        cell->setFloor(i + 1);
        if (i < done) {
            cell->setClear();
        } else if (i < open) {
            cell->setNormal();
        } else {
            cell->setLock();
        }
        // Has to follow the state calls above, because setClicked picks its stone by the state
        // they set.
        if (cell->getFloor() == selectedFloor) {
            cell->setClicked();
            selectedX = cell->getPositionX();
        }
    }
    if (stageCells.empty()) return;
    const float cw = stageCells.at(0)->getContentSize().width;
    // The n stones and the n - 1 gaps between them take 2n - 1 widths, 19 for 10 floors. The extra
    // 100 is 60 before the first stone and 40 after the last.
    const platform::Size container(cw * static_cast<float>(2 * n - 1) + 100.0f, kStripHeightZuvStages);
    stageView->setContainerSize(container);
    stageContainer->setContentSize(container);
    const platform::Vec2 linePoint(cw / 2.0f + 90.0f, container.height / 2.0f);
    lineBackground->setContentSize(platform::Size(container.width * 0.85f, lineBackground->getContentSize().height));
    lineBackground->setPosition(linePoint);
    // Four cleared floors give 6 widths, the distance from stone 1 to stone 4. The max keeps the
    // width from going negative when no floor is cleared.
    progressLine->setContentSize(platform::Size(cw * 2.0f * static_cast<float>(std::max(done - 1, 0)),
                                                lineBackground->getContentSize().height - 7.5f));
    progressLine->setPosition(linePoint);
    if (selectedFloor < n) {
        const float bgWidth = background->getContentSize().width;
        // Brings the selected stone's left edge to mid-view. With a half width of 300, a stone at
        // 500 gives -200, while one at 100 would give 200 and is held at 0, the strip's start.
        stageView->setContentOffset(platform::Vec2(std::min(0.0f, (bgWidth - 24.0f) / 2.0f - selectedX), 0.0f));
    } else if (n > 0) {
        stageCells.at(static_cast<std::size_t>(n - 1))->setClicked();
        stageView->setContentOffset(stageView->getMinContainerOffset());
    }
}

void DungeonZuvuvorPopup::onClickStage(platform::Node* sender) {
    auto* tapped = dynamic_cast<DungeonZuvuvorStageList*>(sender);
    if (tapped == nullptr) return;
    // All stones return to their plain look first; done after setClicked, this would wipe the new
    // highlight.
    for (DungeonZuvuvorStageList* cell : stageCells) cell->setAuto();
    tapped->setClicked();
    selectedFloor = tapped->getFloor();
    drawUI(false);
}
