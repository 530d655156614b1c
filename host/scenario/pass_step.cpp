/*
 * Prints the rows of the pass popup now on screen. The HUD's popup list tells which pass that is,
 * the user state gives its index and whether it was bought, and the pass tables give its rows.
 * Each row becomes one line, which is both logged and returned.
 */
#include "pass_step.h"

#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "features/passes/event_pass_popups.h"
#include "features/passes/pass_popup.h"
#include "platform/core/log.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

// The order of the tests matters: a track that is not open reads "locked" whatever else holds, and
// a claimed reward stays "claimed" instead of turning "claimable" again.
std::string rewardState(bool complete, bool claimed, bool open) {
    if (!open) return "locked";
    if (claimed) return "claimed";
    return complete ? "claimable" : "waiting";
}

}  // namespace

std::vector<std::string> PassStep::print() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return {};
    const UserInfo& user = UserInfo::getInstance();
    int passIdx = 0;
    bool held = false;
    // The loop does not stop at a match, so with several passes visible the last one in the list
    // is printed.
    for (const PopupBase* popup : hud->popupList) {
        if (popup == nullptr || !popup->isVisible()) continue;
        if (dynamic_cast<const PassPopup*>(popup) != nullptr) {
            passIdx = user.getPassIdx();
            held = user.getIsBuyPass();
        } else if (const auto* levels = dynamic_cast<const LevelPassPopup*>(popup)) {
            const bool event = levels->getPassKind() == LevelPassPopup::kEventPass;
            passIdx = event ? user.getEventPassIdx() : user.getEventPass2Idx();
            held = event ? user.getIsBuyEventPass() : user.getIsBuyEventPass2();
        }
    }
    std::vector<std::string> lines;
    // Index 0 stands for no pass found, so nothing is logged.
    if (passIdx == 0) return lines;
    for (const InfoPass* row : GameManager::getInstance().passes().GetInfoPass(passIdx)) {
        const bool complete = row->getQuestCurrent() >= row->getQuestCount();
        // The free track is passed as open, so it never reads "locked". The row of order 0 has no
        // claimable free reward: even when complete it reads "waiting" unless marked as rewarded,
        // while its pass reward follows the usual rule. A row at 20/20 with its free reward taken
        // and no pass bought reads "free claimed, pass locked".
        lines.push_back(ZubUtils::format("pass %d order %d: %d/%d free %s, pass %s", passIdx, row->getOrder(),
                                         row->getQuestCurrent(), row->getQuestCount(),
                                         rewardState(complete && row->getOrder() != 0, row->getIsRewarded(), true).c_str(),
                                         rewardState(complete, row->getIsPassRewarded(), held).c_str()));
        platform::Log::info(lines.back());
    }
    return lines;
}
