// What the mail, town quest, town shop and attendance handlers reach in the main scene and the
// town, registered once at start.
#include "data/game_manager.h"
#include "data/quests/info_quest_normal.h"
#include "data/quests/quest_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_pass.h"
#include "net/messages/packet_manager_town_quests.h"
#include "net/sound_manager.h"
#include "scene/game_scene.h"
#include "scene/town/town.h"

// Resolves the three indexes to the quest record and forwards it with finishType false, flag true
// and an empty callback. A lookup that yields null is absorbed by the other overload, so the call
// then does nothing.
void GameScene::sendFinishUserQuest(int town, int npc, int quest) {
    sendFinishUserQuest(GameManager::getInstance().quests().GetQuestNormal(town, npc, quest), false, true, {});
}

void GameScene::sendFinishUserQuest(InfoQuestNormal* quest, bool finishType, bool flag, const FinishDone& done) {
    // Leaves before the loading screen goes up, so for a null quest nothing is sent and `done` is
    // not called.
    if (quest == nullptr) return;
    MessageScreens::call(PacketManager::screens().showLoading);
    // The lambda keeps its own copy of `done`, since the answer may arrive after the caller's
    // reference is gone. It first hides the loading screen shown above, then reports true for
    // result 0 alone; a result of 3, say, gives false.
    PacketManager::TownQuests::finishUserQuest(
        PacketManager::TownQuests::userQuestFinishType(finishType ? 1 : 0), flag,
        static_cast<unsigned int>(quest->getTownIdx()), static_cast<unsigned int>(quest->getNpcNum()),
        static_cast<unsigned int>(quest->getQuestNum()), [done](int result) {
            MessageScreens::call(PacketManager::screens().hideLoading);
            if (done) done(result == 0);
        });
}

void GameScene::loadChapterPass() { PacketManager::Pass::loadChapterPass(); }

namespace {

// Runs `apply` on the main scene while it exists.
template <class Apply>
void onMainScene(Apply apply) {
    // The scene is looked up at each call, not at registration, so a hook fired with no scene does
    // nothing.
    if (GameScene* scene = GameScene::getInstance()) apply(*scene);
}

// The bool exists for its initialiser: running the lambda during static initialisation fills the
// hooks, with no explicit call needed.
const bool townSceneHooksRegistered = [] {
    MessageScreens& screens = PacketManager::screens();
    screens.playSound = [](const std::string& path) { SoundManager::SoundEffectStart(path); };
    screens.drawQuestNpcAlarm = [] {
        if (Town* town = Town::getInstance()) town->drawQuestNpcAlarm();
    };
    screens.sendFinishUserQuest = [](int town, int npc, int quest) {
        onMainScene([=](GameScene& scene) { scene.sendFinishUserQuest(town, npc, quest); });
    };
    screens.setNewBee = [](bool open) { onMainScene([open](GameScene& scene) { scene.setNewBee(open); }); };
    screens.setReturnUser = [](bool open) { onMainScene([open](GameScene& scene) { scene.setReturnUser(open); }); };
    screens.setNewAttendIndex = [](int day) { onMainScene([day](GameScene& scene) { scene.setNewAttendIndex(day); }); };
    screens.setReturnUserAttendIndex = [](int day) {
        onMainScene([day](GameScene& scene) { scene.setReturnUserAttendIndex(day); });
    };
    screens.cloudAnimationShown = [] {
        const GameScene* scene = GameScene::getInstance();
        return scene != nullptr && scene->getCloudLayer() != nullptr;
    };
    return true;
}();

}  // namespace
