/*
 * Takes one new arena fight from the start button to the opened arena scene. The matching type
 * stored by showPopup decides the button's text, how the opponent is found and which kind of fight
 * starts. A named opponent goes from the nickname question straight to the team request, while a
 * ticked one is read from the front of UserInfo's newArenaMatchingList and its start is reported
 * to the server first. Both paths meet in sendMatchingUserInfo, and the reply handler shortens the
 * list, clears the hub away and sets up both sides before the fight starts.
 */
#include "features/content_entry/new_arena_content_popup.h"

#include <utility>

#include "features/arena/town_arena_matching_popup.h"
#include "features/arena/town_new_arena_popup.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "scene/arena/arena_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr int kNewArenaEntrySlotType = 27;
// Reply results that have a text of their own; any other nonzero result is shown as a number
// inside a general text.
constexpr int kNewArenaRefusedRank = 50;
constexpr int kNewArenaRefusedOther = 51;

void newArenaAlert(const std::string& body) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"), body,
                                                nullptr, nullptr);
}

}  // namespace

NewArenaContentPopup* NewArenaContentPopup::create() { return initSharedPopup(new NewArenaContentPopup); }

void NewArenaContentPopup::showPopup(DeckChanged callback, MATCHING_TYPE type) {
    // Both fields are set before openStandard receives the draw callback, because drawStartButton
    // picks its text from matchingType.
    slotType = kNewArenaEntrySlotType;
    matchingType = type;
    openStandard(std::move(callback), [this] { drawStartButton(); });
}

void NewArenaContentPopup::drawStartButton() {
    resetStartButtons();
    if (freeButton == nullptr) return;
    freeButton->setVisible(true);
    freeButton->setText(Language::Lang(matchingType == MATCHING_NAMED ? "common_1517" : "common_3232"), 0.0f);
}

void NewArenaContentPopup::onClickFreeButton() { startFlow(false, "common_3222"); }

void NewArenaContentPopup::startBattle() {
    if (matchingType == MATCHING_NAMED) {
        askNickname([this](const std::string& nickname) {
            // The nickname identifies the opponent here, so idx is 0 and fromList is false, which
            // makes the reply leave the ticked list alone.
            showOpponentFound([this, nickname] { sendMatchingUserInfo(false, nickname, 0); });
        });
        return;
    }
    showOpponentFound([this] { matchFirstChosen(); });
}

void NewArenaContentPopup::showOpponentFound(PopupBase::Callback found) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    TownArenaMatchingPopup* popup = TownArenaMatchingPopup::create();
    if (hud == nullptr || popup == nullptr) {
        platform::Log::warning("new arena: the opponent-found popup cannot be shown");
        return;
    }
    // The callback is attached before the popup joins the HUD. If either of them is null, the
    // start ends above with a log line and no request has gone out.
    popup->setEventCallback(std::move(found));
    hud->addPopup(popup, true);
}

void NewArenaContentPopup::matchFirstChosen() {
    const std::vector<UserInfo::MatchingUser>& list = UserInfo::getInstance().newArenaMatchingList;
    if (list.empty()) {
        platform::Log::warning("new arena: no ticked opponent to match");
        return;
    }
    // The idx is copied out because the shared list may have changed by the time the reply comes.
    // The entry itself stays in the list until recvMatchingUserInfo accepts the opponent.
    const std::uint32_t idx = list.front().idx;
    // The popup lives for the run (the HUD keeps it); the reply comes only for a started match.
    PacketManager::Arena::startArenaNew(static_cast<int>(idx),
                                        [this, idx](const char*) { sendMatchingUserInfo(true, "", idx); });
}

void NewArenaContentPopup::sendMatchingUserInfo(bool fromList, const std::string& nickname, std::uint32_t idx) {
    // Each way out takes this loading popup down again: recvMatchingUserInfo does it first thing,
    // and the second callback does it when no opponent is delivered.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::Arena::getArenaNewMatchingUserInfo(
        nickname, idx,
        [this, fromList, nickname, idx](PacketManager::Arena::NewArenaOpponent& opponent) {
            recvMatchingUserInfo(opponent, fromList, nickname, idx);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void NewArenaContentPopup::recvMatchingUserInfo(PacketManager::Arena::NewArenaOpponent& opponent, bool fromList,
                                                const std::string& /*nickname*/, std::uint32_t idx) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    // All three refusals return before the list and the hub are touched, so a refused ticked
    // opponent stays first and the next start asks for it again.
    if (opponent.result == kNewArenaRefusedRank) {
        newArenaAlert(Language::Lang("common_1346"));
        return;
    }
    if (opponent.result == kNewArenaRefusedOther) {
        newArenaAlert(Language::Lang("common_635"));
        return;
    }
    if (opponent.result != 0) {
        newArenaAlert(ZubUtils::format(Language::Lang("common_1004").c_str(), opponent.result));
        return;
    }
    std::vector<UserInfo::MatchingUser>& list = UserInfo::getInstance().newArenaMatchingList;
    // With A and B ticked, accepting A leaves B at the front for the next start. This happens
    // before the team is checked, so an opponent with an empty team is used up too.
    if (fromList && !list.empty()) list.erase(list.begin());
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        if (PopupBase* hub = hud->getPopup(TownNewArenaPopup::kName)) {
            // A hub with a hide callback is only made invisible, so the callback does not run.
            if (hub->getHideCallback())
                hub->setVisible(false);
            else
                hub->hidePopup();
        }
    }
    if (opponent.team.empty()) {
        newArenaAlert(Language::Lang("common_635"));
        return;
    }
    platform::Director::getInstance()->pushScene(ArenaScene::createScene());
    ArenaScene* arena = ArenaScene::getInstance();
    if (arena == nullptr) {
        platform::Log::warning("new arena: no arena scene to fight in");
        return;
    }
    // Own team, opponent and support UI are set in this order before either start call. For a
    // named opponent the idx passed on is 0.
    arena->setMyData();
    arena->setEnemyData(static_cast<int>(idx), opponent.nickname, opponent.grade, opponent.value2, opponent.value3,
                        opponent.value5, opponent.value7, opponent.value6, opponent.team, opponent.equipment,
                        opponent.pets, opponent.zuvuvors, opponent.supporters);
    arena->initSupportUI();
    // Only opponents ticked in the hub are fought for rank; a named one gives a training fight.
    if (matchingType != MATCHING_CHOSEN)
        arena->startTrainingArena();
    else
        arena->startRankArena();
}
