/*
 * Keeps the normal quest box in step with the first quest the user holds. A static initialiser
 * registers a redraw hook with the packet manager's screens, and that hook passes null to mean
 * "draw whatever comes first". With no quest held, the box is cleared and hidden and the automatic
 * run is ended.
 */
#include <vector>

#include "data/quests/info_quest_normal.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/quest_progress_new.h"
#include "state/user_info.h"

namespace {

// The quest messages redraw the box after a town quest was taken, counted or finished.
const bool normalQuestBoxScreenSet = [] {
    PacketManager::screens().showNormalQuestProgress = [] {
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->showNormalQuestProgress(nullptr);
    };
    return true;
}();

}  // namespace

// A quest other than the first held one leaves the box as it is.
void GameSceneUI::showNormalQuestProgress(InfoQuestNormal* quest) {
    if (normalQuestBox == nullptr) return;
    std::vector<InfoQuestNormal*> taken = UserInfo::getInstance().getQuestNormalList();
    InfoQuestNormal* first = taken.empty() ? nullptr : taken.front();
    if (first == nullptr) {
        normalQuestBox->clearQuest();
        normalQuestBox->setVisible(false);
        endedNormalQuestAuto();
    } else if (quest == nullptr || quest == first) {
        normalQuestBox->setVisible(true);
        normalQuestBox->setInfo(first, first->getDesc(), first->getProgress(), first->getQuestCount());
    }
    // Each listed quest is released once, after setInfo has finished reading the first; releasing
    // sooner could leave that pointer dangling.
    for (InfoQuestNormal* held : taken) held->release();
}

void GameSceneUI::endedNormalQuestAuto() {
    UserInfo::getInstance().setNormalQuestAutoEnabled(false);
    if (normalQuestBox == nullptr) return;
    if (normalQuestBox->isDone()) {
        normalQuestBox->setDoneAnim();
        normalQuestBox->runIconAction(true);
    } else {
        normalQuestBox->clearAnim();
        normalQuestBox->runIconAction(false);
    }
}
