/*
 * Describes the open tribe tower popup as text lines, logs them and returns them. The popup has to
 * be present, visible and on its floor menu; otherwise the result is empty and nothing is logged.
 * Lines are gathered first, the tower's summary, then the floors, then the floor panel, and logged
 * together at the end, so the log and the returned list hold the same text in the same order.
 */
#include "tribe_tower_step.h"

#include "data/dungeons/info_tribe_tower.h"
#include "data/rewards/struct_reward.h"
#include "features/dungeons/cell_tribe_tower.h"
#include "features/dungeons/dungeon_tribe_tower_popup.h"
#include "features/dungeons/floor_info_popup.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_unit.h"
#include "ui/text_button.h"

namespace {

// A state other than 1 or 2 reads as locked, whatever its value.
const char* floorState(int state) {
    if (state == 2) return "cleared";
    return state == 1 ? "next" : "locked";
}

// A missing or hidden label prints as a dash, which keeps it apart from a visible label with empty
// text.
std::string shownText(const ZubNode::ZubLabel* label) {
    return label != nullptr && label->isVisible() ? label->getString() : std::string("-");
}

void infoLines(const FloorInfoPopup& info, std::vector<std::string>& lines) {
    const InfoTribeTower* record = info.getRecord();
    if (!info.isVisible() || record == nullptr) return;
    std::string rewards;
    for (const CellItem* cell : info.getRewardCells()) {
        // Hidden cells are left out, so the list holds the rewards on show; with none left the
        // line ends in "none".
        if (!cell->isVisible()) continue;
        const StructReward& reward = cell->getReward();
        rewards += ZubUtils::format(" %d/%d x%d", reward.type, reward.index, reward.count);
    }
    const platform::Sprite* icon = info.getKindIcon();
    lines.push_back(ZubUtils::format("floor info %dF: icon %s, title \"%s\", level \"%s\", rewards:%s",
                                     record->getFloorIdx(), icon != nullptr ? icon->getFileName().c_str() : "-",
                                     shownText(info.getTitle()).c_str(), shownText(info.getLevelLabel()).c_str(),
                                     rewards.empty() ? " none" : rewards.c_str()));
}

}  // namespace

std::vector<std::string> TribeTowerStep::print() {
    std::vector<std::string> lines;
    const GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return lines;
    // The cast gives null for a popup of another type as well as for a null pointer, so the next
    // check covers both.
    const auto* popup = dynamic_cast<const DungeonTribeTowerPopup*>(hud->getPopup(DungeonTribeTowerPopup::kName));
    if (popup == nullptr || !popup->isVisible() || popup->getMenu() != DungeonTribeTowerPopup::kFloorMenu) return lines;
    const UserInfo& user = UserInfo::getInstance();
    const int tribe = user.getSelectedTribeTower();
    // A child that is missing or is not a text button is reported as disabled.
    const auto* enter = dynamic_cast<const TextButton*>(popup->getTowerBottom()->getChildByTag(DungeonTribeTowerPopup::kEnterTag));
    lines.push_back(ZubUtils::format("tribe tower %d (day %d): %d floors cleared, floor %d chosen, enter %s", tribe,
                                     user.getTribeTowerDay(), user.getTribeTowerMaxFloor(tribe), user.getTribeTowerFloor(),
                                     enter != nullptr && enter->isEnabled() ? "enabled" : "disabled"));
    for (const CellTribeTower* cell : popup->getFloorCells()) {
        const InfoTribeTower* record = cell->getRecord();
        if (!cell->isVisible() || record == nullptr) continue;
        lines.push_back(ZubUtils::format("tribe tower floor %d: %s, stage type %d%s", record->getFloorIdx(),
                                         floorState(user.getTribeTowerState(tribe, record->getFloorIdx())),
                                         record->getStageType(), cell->getAngel()->isVisible() ? ", angel" : ""));
    }
    if (const FloorInfoPopup* info = popup->getFloorInfo()) infoLines(*info, lines);
    for (const std::string& line : lines) platform::Log::info(line);
    return lines;
}
