/*
 * Writes the text of two dungeon screens to the log so that a scenario run can be read afterwards.
 * Both printers fetch their popup anew on each call and return false, with nothing logged, unless
 * it is visible. They read what the popup's own widgets hold, such as label strings and picture
 * file names, so the log follows the screen and not the player's data behind it. The helpers turn
 * a stage picture or a button into a word.
 */
#include "dungeon_popup_print_step.h"

#include <string>

#include "data/game_manager.h"
#include "features/dungeons/dungeon_mon_park_popup.h"
#include "features/dungeons/dungeon_mon_park_stage_list.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/price_button.h"
#include "ui/reward/cell_reward_list.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

// The look a stage stone's picture stands for.
std::string stageLook(const DungeonMonParkStageList& cell) {
    // The look is read back from the picture's file name: one containing "stage3" prints as
    // "selected, cleared", and a name with none of the three parts falls through to "normal".
    const std::string& file = cell.getStageSprite()->getFileName();
    if (file.find("stage3") != std::string::npos) return "selected, cleared";
    if (file.find("stage1") != std::string::npos) return "selected";
    if (file.find("stage2") != std::string::npos) return "cleared";
    return "normal";
}

// Hidden is tested first, so a hidden button that is also disabled prints "hidden". A node that is
// not a ZubButtonItem has no enabled state to ask for and counts as "on" while visible.
std::string buttonState(const platform::Node& button) {
    if (!button.isVisible()) return "hidden";
    const auto* item = dynamic_cast<const ZubNode::ZubButtonItem*>(&button);
    return item != nullptr && !item->isEnabled() ? "off" : "on";
}

}  // namespace

bool DungeonPopupPrintStep::printRewardPopup() {
    RewardPopup* rewards = RewardPopup::shared();
    if (rewards == nullptr || !rewards->isVisible()) return false;
    platform::Log::info(ZubUtils::format("reward popup: %s | %s", rewards->getTitle().c_str(), rewards->getText().c_str()));
    // The popup draws its list into its rows, which then hold the rewards shown.
    for (const CellRewardList* row : rewards->getRows()) {
        // A row that is hidden or has no cell shows no reward, and the cell is dereferenced just
        // below.
        if (!row->isVisible() || row->getCell() == nullptr) continue;
        const StructReward& reward = row->getCell()->getReward();
        // A reward that carries its own name keeps it; otherwise the name is looked up by type and
        // index.
        const std::string name = reward.name.empty() ? GameManager::GetRewardName(reward.type, reward.index) : reward.name;
        platform::Log::info(ZubUtils::format("reward popup: %s (type %d, index %d) x%d", name.c_str(), reward.type,
                                             reward.index, reward.count));
    }
    return true;
}

bool DungeonPopupPrintStep::printPark() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The cast yields null for a missing popup as well as for one of another class, so the single
    // test below covers both and a missing HUD.
    auto* park = hud != nullptr ? dynamic_cast<DungeonMonParkPopup*>(hud->getPopup(DungeonMonParkPopup::kName)) : nullptr;
    if (park == nullptr || !park->isVisible()) return false;
    platform::Log::info("park: " + park->getFloorCaption()->getString());
    for (const DungeonMonParkStageList* cell : park->getStageCells()) {
        platform::Log::info(ZubUtils::format("park floor %s %s: %s", cell->getFloorLabel()->getString().c_str(),
                                             cell->getLevelLabel()->getString().c_str(), stageLook(*cell).c_str()));
    }
    const TextButton* clear = park->getClearButton();
    const PriceButton* gems = park->getClearGemButton();
    platform::Log::info(ZubUtils::format("park sweep: %s (%s)", clear->label->getString().c_str(), buttonState(*clear).c_str()));
    // The gem button's second label may be null, in which case the brackets hold an empty text.
    platform::Log::info(ZubUtils::format("park gem sweep: %s (%s)", gems->label2 != nullptr ? gems->label2->getString().c_str() : "",
                                         buttonState(*gems).c_str()));
    platform::Log::info(ZubUtils::format("park join: %s", buttonState(*park->getJoinButton()).c_str()));
    return true;
}
