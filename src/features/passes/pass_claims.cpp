/*
 * Sends one pass reward claim to the server, answers its reply with alerts, and opens the popup
 * that describes a reward. claimOne raises the loading cover before the request; the reply handler
 * or the request's second callback, lowerCover, takes it down. The claimed flag and the caller's
 * own follow-up wait for the reply, so until then the local record keeps its earlier state.
 * showRewardInfo sends nothing and works from the reward held by the tapped cell.
 */
#include "features/passes/pass_claims.h"

#include <flatbuffers/flatbuffers.h>

#include <utility>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/rewards/struct_reward.h"
#include "features/equipment/mini_equip_popup.h"
#include "net/messages/packet_manager_pass.h"
#include "pass_generated.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"

namespace pass_claims {
namespace {

// The one result treated as success; an absent reply reads as 0 and so lands in the alert branch.
constexpr int kPassClaimDone = 127;
constexpr int kPassClaimEquipment = 5;

}  // namespace

void lowerCover() { PopupManager::getInstance()->hideLoadingPopup(false); }

int resultOf(const char* reply) {
    if (reply == nullptr) return 0;
    namespace proto = GameWeb::Document::Protocol::Definition;
    // GetRoot reads the buffer in place without copying it, so nothing but the plain int leaves
    // this function.
    return flatbuffers::GetRoot<proto::proto_rewardSeasonPassReply>(reply)->result();
}

void claimOne(const Claim& claim, std::function<InfoPass*()> mission, std::function<void()> claimed) {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Copied out because the handler runs after claimOne has returned, when the caller's claim may
    // no longer exist.
    const bool passTrack = claim.passTrack;
    PacketManager::Pass::getPassReward(
        claim.passKind, claim.passIdx, claim.season, claim.order, passTrack,
        [passTrack, mission = std::move(mission), claimed = std::move(claimed)](const char* reply) {
            PopupManager* popups = PopupManager::getInstance();
            popups->hideLoadingPopup(false);
            const int result = resultOf(reply);
            if (result != kPassClaimDone) {
                popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                       ZubUtils::format(Language::Lang("common_1004").c_str(), result), {}, {});
                return;
            }
            popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                   Language::Lang("common_863"), {}, {});
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setMailAlarm(true);
            // The record is looked up when the reply arrives, not when the claim is sent. An empty
            // function or a null record skips the marking, but claimed still runs.
            if (InfoPass* record = mission ? mission() : nullptr) {
                if (passTrack) {
                    record->setIsPassRewarded(true);
                } else {
                    record->setIsRewarded(true);
                }
            }
            // Runs last, so a redraw done here already finds the reward marked.
            if (claimed) claimed();
        },
        lowerCover);
}

void showRewardInfo(const CellItem* cell, bool passNote) {
    if (cell == nullptr) return;
    const StructReward& reward = cell->getReward();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (reward.type == kPassClaimEquipment) {
        InfoEquip* equip = GameManager::getInstance().equipment().GetEquip(reward.index);
        // The popup is created only when both the HUD and the equipment record exist, so the one
        // null check below covers all three.
        MiniEquipPopup* popup = hud != nullptr && equip != nullptr ? MiniEquipPopup::create() : nullptr;
        if (popup == nullptr) return;
        hud->addPopup(popup, false);
        popup->showPopup(equip, nullptr, MiniEquipPopup::VIEW_PREVIEW);
        return;
    }
    if (ResourcePopup* popup = ResourcePopup::shared()) popup->showPopup(reward, CellItem::CELLITEM_REWARD, passNote);
}

}  // namespace pass_claims
