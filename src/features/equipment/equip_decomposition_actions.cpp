/*
 * Carries one decomposition from the button press to the reward list. onClick_Decompose checks
 * ownership, tickets and room and asks for confirmation; sendDecomp then sends the request and
 * recvDecomp reads the reply. A successful reply changes UserInfo at once, before the animation,
 * while closing the popups and showing the rewards wait until the animation has completed. The
 * result code travels through that wait as effectLayer's tag, and a visible effectLayer marks the
 * popup as busy. RefPtr copies in the callbacks keep the popup alive across the confirmation, the
 * request and the final delay.
 */
#include <flatbuffers/flatbuffers.h>

#include <algorithm>

#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/rewards/struct_reward.h"
#include "equipment_generated.h"
#include "features/equipment/equip_decomposition_popup.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_screen_refresh.h"
#include "net/messages/equipment_entry.h"
#include "net/messages/packet_manager_equipment.h"
#include "net/messages/packet_manager_equipment_decomposition.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The piece's inventory room must stay above this after the materials arrive.
constexpr int kDecompLeastRoom = 4;
constexpr int kDecompPortrait = 10035;
// A touch during the animation runs it to its end.
constexpr float kDecompSkipSeconds = 100.0f;
constexpr float kDecompFinishDelay = 0.2f;
const platform::Color3B kDecompRewardText(94, 72, 50);

void decompAlert(const char* text) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                                Language::Lang(text), {}, {});
}

}  // namespace

void EquipDecompositionPopup::onClick_Decompose() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    UserInfo& user = UserInfo::getInstance();
    // Once applyDecomp has removed the piece, the ownership test turns away another press; before
    // that, the visible effect layer does so while the animation runs.
    if (!equip || !user.isHaveEquip(equip->getUniqueId()) || (effectLayer && effectLayer->isVisible())) return;
    const long long held = user.isItem(kTicketItem) ? static_cast<long long>(user.getItemCount(kTicketItem)) : 0;
    if (held < getTicketPrice()) {
        decompAlert("common_1257");
        return;
    }
    // Room is measured before the request goes out. With inventoryBase 100, inventoryExtra 20 and
    // a count of 115 it is 5 and passes; with a count of 116 it is 4 and is refused.
    const long long room =
        static_cast<long long>(user.inventoryBase) + user.inventoryExtra - user.getInventoryCount();
    if (room <= kDecompLeastRoom) {
        decompAlert("common_296");
        return;
    }
    const platform::RefPtr<EquipDecompositionPopup> self(this);
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"),
                                                Language::Lang("common_1354"), [self] { self->sendDecomp(); }, {});
}

void EquipDecompositionPopup::sendDecomp() {
    // finishDecomp clears equip, so a confirmation that arrives after that sends nothing.
    if (!equip) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<EquipDecompositionPopup> self(this);
    PacketManager::EquipmentDecomposition::sendDecomposition(equip->getUniqueId(),
                                                             [self](const char* reply) { self->recvDecomp(reply); });
}

void EquipDecompositionPopup::recvDecomp(const char* reply) {
    // The loading popup raised by sendDecomp comes down before the null test, so the early return
    // cannot leave it on screen.
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (!reply) return;
    const auto* body = flatbuffers::GetRoot<proto::proto_decompositionUserEquipmentReply>(reply);
    const int result = body->result();
    // For this result the first resources entry names the piece concerned. A uniqueId of 0 means
    // no piece was named, and the player gets a toast instead.
    if (result == kResultWorn) {
        const auto* named = body->resources();
        const StructReward worn = named && named->size() > 0 ? GameManager::GetRewardData(named->Get(0)) : StructReward{};
        if (worn.uniqueId != 0) {
            PacketManager::Equipment::readDontConversionEquipmentInfo(false, worn.uniqueId);
        } else {
            PopupManager::getInstance()->showToastPopup(Language::Lang("common_236"));
        }
    } else if (result == kResultDone) {
        applyDecomp(reply);
    }
    // Runs for failure codes too, since spineCompleteListener is where their alerts are chosen.
    // For kResultDone the player's data is already up to date by this point.
    playDecomp(result);
}

// Needs equip still set, because its id decides which piece is removed. Either the scene or the
// reward popup may be absent; UserInfo is updated all the same.
void EquipDecompositionPopup::applyDecomp(const char* reply) {
    const auto* body = flatbuffers::GetRoot<proto::proto_decompositionUserEquipmentReply>(reply);
    UserInfo& user = UserInfo::getInstance();
    RewardPopup* rewards = RewardPopup::shared();
    // The list shows this decomposition's rewards only.
    if (rewards) rewards->clearList();
    if (const auto* made = body->equipments()) {
        for (const proto::proto_userEquipmentInfo* entry : *made) {
            const UserInfo::OwnedPiece piece = EquipmentEntry::pieceOf(*entry, false, "decompositionEquip");
            user.addEquip(piece);
            // The lookup by id has to follow addEquip, since the new mark belongs on the player's
            // own record and not on the local piece.
            if (InfoEquip* owned = user.getEquip(piece.uniqueId)) owned->setNew(true);
            StructReward reward;
            reward.type = reward_kind::kEquipment;
            reward.index = piece.equipIdx;
            reward.count = 1;
            reward.uniqueId = piece.uniqueId;
            reward.grade = piece.grade;
            reward.rareLevel = piece.rareLevel;
            if (rewards) rewards->addReward(reward, false);
        }
    }
    if (const auto* paid = body->resources()) {
        GameScene* scene = GameScene::getInstance();
        for (const proto::proto_totalResourceInfo* entry : *paid) {
            const StructReward reward = GameManager::GetRewardData(entry);
            if (scene) scene->addReward(reward, false);
            if (rewards) rewards->addReward(reward, false);
        }
    }
    // The popup's own reference keeps the record alive for the detail popup still showing it.
    user.subEquip(equip->getUniqueId());
    // The reply's ticket count replaces the held number and is not subtracted from it: 10 tickets
    // held and a reply of 7 leave 7.
    user.setItem(kTicketItem, body->ticket_count());
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kDecompPortrait, 0, 0);
}

void EquipDecompositionPopup::playDecomp(int result) {
    if (!effectLayer) return;
    effectLayer->setVisible(true);
    // The completion callback receives no result code, so the tag has to be set before anything
    // can call spineCompleteListener.
    effectLayer->setTag(result);
    // Without a skeleton there is no completion event to wait for, so the outcome is handled
    // within this same call.
    if (!skeleton) {
        spineCompleteListener(nullptr);
        return;
    }
    scheduleUpdate();
    skeleton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    skeleton->setPosition(effectLayer->getContentSize().width / 2.0f, 0.0f);
    skeleton->setAnimation(1, "decomposition", false);
}

void EquipDecompositionPopup::spineCompleteListener(platform::TrackEntry*) {
    unscheduleUpdate();
    if (!effectLayer) return;
    // Hiding the layer ends the busy state, so after a failed attempt the decompose button works
    // again.
    effectLayer->setVisible(false);
    switch (effectLayer->getTag()) {
        case kResultTooFewTickets:
            decompAlert("common_1257");
            break;
        case kResultWorn:
            break;
        // The loading popup covers the 0.2 second pause after the effect layer is hidden;
        // finishDecomp takes it down again.
        case kResultDone: {
            PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
            const platform::RefPtr<EquipDecompositionPopup> self(this);
            runAction(platform::Sequence::create(platform::DelayTime::create(kDecompFinishDelay),
                                                 platform::CallFunc::create([self] { self->finishDecomp(); })));
            break;
        }
        default:
            decompAlert("common_1009");
            break;
    }
}

void EquipDecompositionPopup::finishDecomp() {
    // Keeps this popup alive while its hide removes it.
    const platform::RefPtr<EquipDecompositionPopup> self(this);
    // The rewards are shown last, after this popup, the detail popup and the transform list have
    // been hidden. The equip reference is dropped only once the detail popup has been told to
    // hide, as that popup may still be showing the record.
    hidePopup();
    PopupManager::getInstance()->hideLoadingPopup(false);
    equip_refresh::inventoryList();
    if (EquipPopup* detail = EquipPopup::shared()) detail->hidePopup();
    equip.reset();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->hidePopup("EquipTransformListPopup");
    if (RewardPopup* rewards = RewardPopup::shared())
        rewards->showPopup(Language::Lang("common_1255"), "", RewardPopup::TYPE_COLLECT, kDecompRewardText);
}

void EquipDecompositionPopup::spineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    // The animation data names the file: an event string of "hit.mp3" plays "sound/ui/hit.mp3".
    if (event.name == "sound") SoundManager::SoundEffectStart(ZubUtils::format("sound/ui/%s", event.stringValue.c_str()));
}

bool EquipDecompositionPopup::onTouchBegan(platform::Touch* touch, platform::Event* event) {
    if (!PopupBase::onTouchBegan(touch, event)) return false;
    // A touch during the effect shortens it but does not cancel it: the skeleton is pushed forward
    // by 100 seconds, and the outcome still goes through the completion listener.
    if (effectLayer && effectLayer->isVisible()) {
        if (GameSceneUI* hud = GameSceneUI::getInstance()) {
            if (UpgradeEffect* overlay = hud->getUpgradeEffect()) overlay->setSkip(true);
        }
        if (skeleton) skeleton->update(kDecompSkipSeconds);
    }
    return true;
}
