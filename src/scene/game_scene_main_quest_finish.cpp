// Finishing the current main quest and what follows it in the main scene.
#include <string>

#include "build_settings.h"
#include "data/game_manager.h"
#include "data/shop/info_new_timing_package.h"
#include "data/story/story_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_main_quest.h"
#include "net/messages/packet_manager_offer.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "battle/event_layer.h"
#include "scene/menu/menu_layer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// The offers and pay-backs of this type are keyed by the main quest whose finish brings them.
constexpr int kMainQuestOfferType = 5;
constexpr int kFinishedMainQuestEvent = 16;
constexpr int kStoryOfQuestStart = 0;

// A quest has a start story when the tables hold at least one main event for it at story 0. An
// empty result sends both callers down their branch without a story.
bool hasStartStory(int quest) {
    return !GameManager::getInstance().story().GetMainEvent(quest, kStoryOfQuestStart).empty();
}

// The tools build, the stats display and a HUD must all be present before the missions menu is
// asked. A missions layer that is missing counts as the switch being off.
bool mainQuestTestSwitchOn(const GameSceneUI* hud) {
    if (!BuildSettings::kDeveloperTools || !platform::Director::getInstance()->isDisplayStats() || hud == nullptr)
        return false;
    const MenuLayer* missions = hud->getMenuLayer(static_cast<int>(E_MENU::MISSIONS));
    return missions != nullptr && missions->isQuestTestSwitchOn();
}

void showStartStory(GameSceneUI* hud) {
    if (EventLayer* story = hud != nullptr ? hud->getEventLayer() : nullptr) {
        story->showLayer(kStoryOfQuestStart, {});
        return;
    }
    platform::Log::info("main quest test: no story layer to show the new quest's story");
}

// The main quest the player is on has moved on from `finished`; `next` is the new one.
void followFinishedMainQuest(int finished, int next) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    scene->addInfoEventQuestCount(kFinishedMainQuestEvent, finished, 0, 1);
    // The replies come later, so each callback copies the quest number and looks the scene up
    // again instead of keeping the pointer from above. If the scene is gone by then, the reply is
    // dropped.
    PacketManager::Offer::readLimitPackage([finished](const char*) {
        GameScene* shown = GameScene::getInstance();
        if (shown == nullptr) return;
        shown->openTimingOffersOf(kMainQuestOfferType, [finished](const InfoNewTimingPackage& offer) {
            return GameScene::checkTimingPackageCondition_achieve_main_quest(offer, offer.getPackageID(), finished);
        });
    });
    PacketManager::Offer::readRubyPayBack([finished](const char*) {
        if (GameScene* shown = GameScene::getInstance()) shown->openPayBackOf(kMainQuestOfferType, finished);
    });
    MessageScreens::call(PacketManager::screens().showStorePrompts, finished);
    MessageScreens::call(PacketManager::screens().hideLoading);
    GameSceneUI* hud = scene->getHud();
    if (hud != nullptr) hud->checkContentLocks();
    UserInfo& user = UserInfo::getInstance();
    // A start story goes before resuming the automatic quest run. With a story the remembered auto
    // state stays set. Without one it is cleared before the restart, so one remembered run is
    // resumed once.
    if (hasStartStory(next)) {
        scene->checkTutorial();
    } else if (user.getPrevMainQuestAutoState()) {
        user.setPrevMainQuestAutoState(false);
        if (hud != nullptr) hud->startMainQuestAuto();
    }
    scene->loadChapterPass();
}

}  // namespace

void GameScene::sendFinishUserMainQuest() {
    UserInfo& user = UserInfo::getInstance();
    if (mainQuestTestSwitchOn(hud)) {
        // The test path moves the quest on in local state alone and returns before any request is
        // sent. The count restarts at 0 because it belonged to the quest just left, and the
        // displays are redrawn after both values have changed.
        ++user.mainQuestIdx;
        user.mainQuestCount = 0;
        if (hud != nullptr) hud->showMainQuestProgress();
        drawFieldEvent();
        drawMiniMap();
        if (hasStartStory(user.mainQuestIdx))
            showStartStory(hud);
        else
            MessageScreens::call(PacketManager::screens().alert, Language::Lang("common_646"), std::string());
        if (hud != nullptr) {
            hud->endedMainQuestAuto();
            hud->endedNormalQuestAuto();
        }
        return;
    }
    MessageScreens::call(PacketManager::screens().showLoading);
    // The index is kept from before the request because the callback's text says nothing here
    // about success. Sent from quest 12, a reply that finds 12 still current only takes the
    // loading cover away.
    const int sentFrom = user.mainQuestIdx;
    PacketManager::MainQuest::finishMainQuest([sentFrom](const char*) {
        const int now = UserInfo::getInstance().mainQuestIdx;
        // A finish refused for a goal not reached calls back too, with the quest where it was.
        if (now == sentFrom) {
            MessageScreens::call(PacketManager::screens().hideLoading);
            return;
        }
        // The finished quest is derived from the new one, while sentFrom serves just to detect
        // that the quest moved. The loading cover stays up until followFinishedMainQuest hides it.
        followFinishedMainQuest(PacketManager::MainQuest::questBefore(now), now);
    });
}
