// The hand game's milestones and their claims, and the automatic play with its summary.
#include <new>

#include "data/e_reward_type.h"
#include "data/equipment/equipment_tables.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_hand.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "event_games_generated.h"
#include "features/crafting/hand_event_auto_popup.h"
#include "features/equipment/mini_equip_popup.h"
#include "features/event_games/hand_event_milestones.h"
#include "features/event_games/hand_event_popup.h"
#include "features/event_games/hand_event_reward_popup.h"
#include "net/messages/packet_manager_event_games.h"
#include "net/sound_manager.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cells/gauge_num_node.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"
#include "platform/core/ref_vector.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Draws the play-count milestones, claims them, and runs a series of plays without animations.
// drawProgress turns the claimed lists and playCount into places on the bar, and the states it
// stores decide whether a tap in onClick_PlayRewardCell claims a reward or shows its details. An
// automatic run starts in onCallbackAutoCount. From there startAuto sends one play at a time and
// onRecvResultHand either calls it again or ends the run in finishAuto, with the counters and
// wonSlots carrying the results between them.
constexpr std::int32_t kPlaysOk = 127;
constexpr const char* kPlaysButtonSound = "sound/ui/ui_button.mp3";

// Keeps the order of the rows, so that entry j of the counts and row j of the table describe the
// same milestone in drawProgress.
std::vector<int> handMissionCounts(const platform::RefVector<InfoEventHand>& rows) {
    std::vector<int> counts;
    for (const InfoEventHand* row : rows) counts.push_back(row->getMissionCount());
    return counts;
}

// A list left out of the reply counts as no claims, so callers need no null check.
std::vector<int> handClaimList(const flatbuffers::Vector<std::int32_t>* list) {
    return list != nullptr ? std::vector<int>(list->begin(), list->end()) : std::vector<int>{};
}

}  // namespace

// Can be called again at any time after initUI, since it resets the places before filling them.
// playCount must be up to date, as the label and the milestones both use it.
void HandEventPopup::drawProgress(const std::vector<int>& a, const std::vector<int>& b) {
    playCountLabel->setString(ZubUtils::toString(playCount));
    EventTables& tables = GameManager::getInstance().events();
    const platform::RefVector<InfoEventHand> once = tables.GetEventHandByMission(1);
    const platform::RefVector<InfoEventHand> repeating = tables.GetEventHandByMission(2);
    const HandMilestones milestones =
        HandMilestones::of(handMissionCounts(once), handMissionCounts(repeating), a, b, playCount);
    repeatMode = milestones.repeatMode;
    const platform::RefVector<InfoEventHand>& rows = repeatMode ? repeating : once;
    // Capped at the number of nodes built in initProgress, because j indexes those fixed arrays
    // below.
    const std::size_t n = std::min<std::size_t>(milestones.thresholds.size(), kPlaces);

    // Whole numbers, so the places sit on pixels.
    const float left = std::floor(bar->getPositionX());
    // With a bar 400 wide and 4 places the step is 133, and places starting at 40 stand at 40,
    // 173, 306 and 439. A single place gets step 0 and stays at the left end, which also avoids
    // dividing by zero.
    placeStep = n > 1 ? std::floor(barWidth / static_cast<float>(n - 1)) : 0.0f;
    fillPlaces = milestones.fill;
    // The width uses the unrounded step: with the same bar, a fill of 1.5 places gives 200. For a
    // single place the fill is a share of the whole bar.
    const float width = n > 1 ? fillPlaces * (barWidth / static_cast<float>(n - 1)) : fillPlaces * barWidth;
    fill->setContentSize(platform::Size(width, fill->getContentSize().height));

    // Covers the full set and not just the first n, so places shown by an earlier draw with more
    // milestones disappear and can no longer be claimed.
    for (std::size_t j = 0; j < kPlaces; ++j) {
        gauges[j]->setVisible(false);
        arrows[j]->setVisible(false);
        placeCells[j]->setVisible(false);
        placeChecks[j]->setVisible(false);
        placeStates[j] = PlaceState::Hidden;
        thresholds[j] = 0;
    }
    for (std::size_t j = 0; j < n; ++j) {
        const float x = left + static_cast<float>(j) * placeStep;
        // The number displayed and the threshold kept in thresholds come from separate lists, so
        // one must not be used in place of the other.
        gauges[j]->setNum(milestones.shownCounts[j]);
        gauges[j]->setPositionX(x);
        arrows[j]->setPositionX(x);
        placeCells[j]->setPositionX(x);
        placeChecks[j]->setPositionX(x);
        gauges[j]->setVisible(true);
        arrows[j]->setVisible(true);
        placeCells[j]->setVisible(true);
        const InfoEventHand* row = rows.at(j);
        placeCells[j]->setReward(row->getRewardType(), row->getRewardIndex(), row->getRewardCount());
        thresholds[j] = milestones.thresholds[j];
        // The cells are reused between draws, so alarm and shine are set in both directions in
        // these cases. A cell going from Ready to Claimed would otherwise keep its alarm. The
        // check was hidden above and is turned on for Claimed alone.
        switch (milestones.places[j]) {
            case HandMilestones::Place::Plain:
                placeCells[j]->showAlarm(false);
                placeCells[j]->showShineBg(false);
                placeStates[j] = PlaceState::Plain;
                break;
            case HandMilestones::Place::Claimed:
                placeChecks[j]->setVisible(true);
                placeCells[j]->showAlarm(false);
                placeCells[j]->showShineBg(true);
                placeStates[j] = PlaceState::Claimed;
                break;
            case HandMilestones::Place::Ready:
                placeCells[j]->showAlarm(true);
                placeCells[j]->showShineBg(true);
                placeStates[j] = PlaceState::Ready;
                break;
        }
    }
}

void HandEventPopup::onClick_PlayRewardCell(CellItem* cell) {
    if (cell == nullptr) return;
    const int place = cell->getTag();
    // The tag indexes placeStates, so a cell with a tag outside 0 to 3 is dropped first.
    if (place < 0 || place >= kPlaces) return;
    if (placeStates[static_cast<std::size_t>(place)] == PlaceState::Ready) {
        PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
        PacketManager::EventGames::rewardEventHand(
            repeatMode ? 2 : 1, place + 1,
            [self = platform::RefPtr<HandEventPopup>(this)](const char* reply, int type, int index) {
                if (HandEventPopup* popup = stillShown(self))
                    popup->onRecvReward(reply, type, index);
                else
                    PopupManager::getInstance()->hideLoadingPopup(false);
            },
            [] { PopupManager::getInstance()->hideLoadingPopup(false); });
        return;
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    const StructReward& reward = cell->getReward();
    // Reached for a place that cannot be claimed now: the tap shows what the reward is. Equipment
    // has its own popup, and other types go to the shared resource popup.
    if (reward.type == static_cast<int>(E_REWARDTYPE::EQUIPMENT)) {
        MiniEquipPopup* popup = MiniEquipPopup::create();
        if (popup == nullptr) return;
        hud->addPopup(popup, true);
        popup->showPopup(GameManager::getInstance().equipment().GetEquip(reward.index), nullptr,
                         MiniEquipPopup::VIEW_TYPE{});
        return;
    }
    if (ResourcePopup* info = ResourcePopup::shared())
        info->showPopup(reward, CellItem::CELLITEM_REWARD, false);
}

void HandEventPopup::onRecvReward(const char* reply, int missionType, int missionIndex) {
    PopupManager* popups = PopupManager::getInstance();
    popups->hideLoadingPopup(false);
    if (reply == nullptr) return;
    const auto* answer = flatbuffers::GetRoot<proto::proto_rewarUserHandGameReply>(reply);
    // The refused cases return before drawProgress, so the places keep their state and a Ready
    // cell can be tapped again.
    switch (answer->result()) {
        case kPlaysOk:
            break;
        case 102:
            popups->showToastPopup(Language::Lang("common_691"));
            return;
        case 106:
            popups->showToastPopup(Language::Lang("common_1135"));
            return;
        default:
            popups->showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), answer->result()));
            return;
    }
    for (InfoEventHand* row : GameManager::getInstance().events().GetEventHandByMission(missionType)) {
        // The index sent with the claim comes back here and picks the row for the toast. If no row
        // matches, the toast is skipped but the progress is still drawn.
        if (row->getIndex() != missionIndex) continue;
        popups->showTouchToastRewardPopup(Language::Lang("event_16_reward2"), {row->getRewardType()},
                                          {row->getRewardIndex()}, {row->getRewardCount()}, false, true,
                                          false, {});
        break;
    }
    // The reply brings both claimed lists, so the bar is redrawn from them without another read of
    // the event state.
    drawProgress(handClaimList(answer->clearMissions()), handClaimList(answer->clearRepeatMissions()));
}

void HandEventPopup::onClick_EventHandAuto(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kPlaysButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    auto* count = new (std::nothrow) HandEventAutoPopup;
    if (count == nullptr) return;
    if (!count->init()) {
        // Deleted by hand because it is not yet in the autorelease pool. After the autorelease
        // call below, deleting it here would free it twice.
        delete count;
        return;
    }
    count->autorelease();
    hud->addPopup(count, true);
    // The window may have closed meanwhile: then the answer touches nothing.
    count->showPopup([self = platform::RefPtr<HandEventPopup>(this)](int item, int total, int plays) {
        if (HandEventPopup* popup = stillShown(self))
            popup->onCallbackAutoCount(item, total, plays);
    });
}

// Starts a run with fresh counters, so results of an earlier run or manual play do not reach the
// summary. The state must be complete before startAuto, since the reply handler works from it.
void HandEventPopup::onCallbackAutoCount(int, int, int count) {
    setStartButtonsEnabled(false);
    autoMode = true;
    stopRequested = false;
    winCount = 0;
    loseCount = 0;
    wonSlots.clear();
    autoRemaining = count;
    PopupManager::getInstance()->showLoadingWithCancelPopup(
        [self = platform::RefPtr<HandEventPopup>(this)] {
            // Cancelling sets a flag and sends nothing. onRecvResultHand sees it after the next
            // reply and finishes the run, so the play under way is still counted.
            if (HandEventPopup* popup = stillShown(self)) popup->stopRequested = true;
        },
        false);
    startAuto();
}

// Sends a single play, and the next one waits until its reply was counted. For a run of 3 the
// toast shows 3, then 2, then 1.
void HandEventPopup::startAuto() {
    PopupManager::getInstance()->showToastPopup(
        ZubUtils::format(Language::Lang("event_16_auto_ing").c_str(), autoRemaining));
    const auto answered = [self = platform::RefPtr<HandEventPopup>(this)](const char* reply) {
        if (HandEventPopup* popup = stillShown(self))
            popup->onRecvResultHand(reply);
        else
            PopupManager::getInstance()->hideLoadingPopup(true);
    };
    // A play given up ends the run as a refused one does.
    PacketManager::EventGames::resultEventHand(PacketManager::EventGames::HandGameType::AUTO, answered,
                                               [answered] { answered(nullptr); });
}

void HandEventPopup::finishAuto() {
    // Lowered first, so the window is out of automatic play before the summary appears and the
    // state is read again.
    autoMode = false;
    PopupManager::getInstance()->hideLoadingPopup(true);
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        if (HandEventRewardPopup* summary = HandEventRewardPopup::create(winCount, loseCount, wonSlots))
            hud->addPopup(summary, true);
    }
    // Runs even when the summary could not be shown. The start buttons have been off since the run
    // began, and this read is what can turn them on again.
    drawUI();
}
