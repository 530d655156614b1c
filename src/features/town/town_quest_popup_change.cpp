// Rerolling a quest giver's offer: free, for gems, or after a rewarded video.
#include <string>
#include <vector>

#include "data/e_goods.h"
#include "data/world/info_npc.h"
#include "features/town/town_quest_popup.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_town_quests.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_parts.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"

namespace {

constexpr int kTownQuestAdvertPortrait = 1033;

// Open or not: a video watched to the end still claims its reroll.
TownQuestPopup* townQuestBoard() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<TownQuestPopup*>(hud->getPrebuilt("TownQuestPopup")) : nullptr;
}

// The two lists are parallel, name and value. N is logged before the video starts, so it also
// counts videos that are not watched to the end.
void logTownQuestAdvert(bool skipped) {
    ZubAnalyticsManager::LogEvent("m_quest_ad_refresh", std::vector<std::string>{"skip"},
                                  std::vector<std::string>{skipped ? "Y" : "N"}, false);
}

}  // namespace

void TownQuestPopup::onClick_Change(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    int kind = kChangeFree;
    const char* message = "common_843";
    if (sender == videoButton) {
        kind = kChangeVideo;
        message = "common_394";
    } else if (changeButton->getButtonType() == GameButton::TYPE_TEXT_GEM_AMOUNT_SMALL) {
        kind = kChangeGems;
        message = "common_2273";
    }
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1548"),
                                                Language::Lang(message), [kind] {
                                                    // The kind is fixed at the press and captured by
                                                    // value, but the board is looked up on confirming,
                                                    // so an answer given after it closed does nothing.
                                                    if (TownQuestPopup* board = shownTownQuestBoard())
                                                        board->confirmChange(kind);
                                                },
                                                {});
}

// Checks again what may have changed while the alert was open, then sends. The free kind passes
// straight to the send at the end.
void TownQuestPopup::confirmChange(int kind) {
    if (kind == kChangeVideo) {
        // A video wait of 1 or more means the next video is not due yet, as drawTime shows by
        // disabling the button.
        if (questRecord == nullptr || questRecord->getQuestValue2() >= 1) return;
        // With the pass no video is shown: the reroll is sent at once and the event logged as
        // skipped.
        if (hud_parts::hasAdSkipPass()) {
            if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kTownQuestAdvertPortrait, 0, 0);
            sendChangeNpcQuestList(kChangeVideo);
            logTownQuestAdvert(true);
            return;
        }
        logTownQuestAdvert(false);
        rewarded_video::show([](int result) {
            // Only a video watched to the end rerolls; the failures toast and send nothing.
            if (!rewarded_video::checkWatched(result, rewarded_video::FailedToast::Untouchable)) return;
            if (TownQuestPopup* board = townQuestBoard()) board->sendChangeNpcQuestList(kChangeVideo);
        });
        return;
    }
    // A balance equal to the price is enough: 50 gems pay a price of 50, while 49 bring up the
    // one-button alert and send nothing.
    if (kind == kChangeGems &&
        UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GEM)) < static_cast<std::uint32_t>(getChangePrice())) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                    Language::Lang("common_611"), {}, {});
        return;
    }
    sendChangeNpcQuestList(kind);
}

// Hides the old offer and both buttons so nothing can be taken or pressed while the message is
// under way. The update must stop too, because drawTime makes the buttons visible again each
// second.
void TownQuestPopup::sendChangeNpcQuestList(int kind) {
    setQuestListVisible(false);
    changeButton->setVisible(false);
    videoButton->setVisible(false);
    unscheduleUpdate();
    updating = false;
    const MessageScreens& screens = PacketManager::screens();
    MessageScreens::call(screens.showLoading);
    // A refused or lost reroll still brings the board back with the offer it had.
    const auto back = [] {
        if (TownQuestPopup* board = shownTownQuestBoard()) {
            board->recvChangeNpcQuestList();
        } else {
            MessageScreens::call(PacketManager::screens().hideLoading);
        }
    };
    // The kChange constants are cast straight to the message's enum, so their numbers have to
    // match it.
    PacketManager::TownQuests::refreshNpcQuest(static_cast<PacketManager::TownQuests::npcQuestUpdateType>(kind),
                                               static_cast<unsigned int>(town), static_cast<unsigned int>(npc),
                                               [back](const char*) { back(); }, back);
}

// Keeps the questRecord it has instead of looking it up as the read does. drawInfo brings back
// what the send hid: drawTime the buttons, drawListInfo the cells.
void TownQuestPopup::recvChangeNpcQuestList() {
    MessageScreens::call(PacketManager::screens().hideLoading);
    scheduleUpdate();
    updating = true;
    drawInfo();
}
