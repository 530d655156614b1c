/*
 * Carries a transfer of the reinforce level from the source piece to a chosen target, from the
 * choice to the closing of the popup. Control runs from openTargetList and setTarget through
 * onClick_Transfer, sendTransfer and recvTransfer to the result animation, then to
 * spineCompleteListener and finishTransfer. The moved flag bars a second transfer after a success,
 * and the effect layer's tag tells a running result animation from the idle one. Callbacks that
 * run later hold a counted reference, so the popup outlives them.
 */
#include <flatbuffers/flatbuffers.h>

#include "data/records/info_equip.h"
#include "features/equipment/equip_list_popup.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_screen_refresh.h"
#include "features/equipment/equip_transfer_popup.h"
#include "features/equipment/filter_data.h"
#include "item_generated.h"
#include "net/messages/packet_manager_equipment_transfer.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kTransferGems = 2;
// A touch during the result animation runs it to its end.
constexpr float kTransferSkipSeconds = 100.0f;
constexpr float kTransferFinishDelay = 0.2f;

void transferAlert(const char* text) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                                Language::Lang(text), {}, {});
}

FilterData transferCondition(E_FILTER_TYPE type, E_FILTER_CONDITION condition, int value) {
    FilterData row;
    row.type = type;
    row.condition = condition;
    row.value = value;
    return row;
}

}  // namespace

void EquipTransferPopup::openTargetList() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Once the levels have moved, the target can no longer be changed.
    if (!source || !hud || moved) return;
    const platform::RefPtr<EquipTransferPopup> self(this);
    EquipListPopup* list = EquipListPopup::create([self](const platform::RefVector<InfoEquip>& picked) {
        if (!picked.empty()) self->setTarget(picked.front());
    });
    if (!list) return;
    hud->addPopup(list, true);
    list->requiredCount = 1;
    // Candidates share the source's grade and the low byte of its main type, so 0x0203 is compared
    // as 3. Their level must be strictly lower: a source at +5 lists pieces up to +4. The source
    // itself goes along as the second argument.
    list->loadData({transferCondition(FILTER_TYPE_GRADE, FILTER_CONDITION_EQUAL, source->getGrade()),
                    transferCondition(FILTER_TYPE_REINFORCE, FILTER_CONDITION_LESS, source->getReinforceLevel()),
                    transferCondition(FILTER_TYPE_EQUIP_TYPE, FILTER_CONDITION_EQUAL, source->getMainType() & 0xFF)},
                   platform::RefVector<InfoEquip>{source.get()});
    // The earlier choice is ticked again only while its cell is showing.
    if (target && targetCell && targetCell->isVisible()) list->setDefaultCheck(target.get());
}

void EquipTransferPopup::setTarget(InfoEquip* piece) {
    if (!piece) return;
    // The panel below reads the member.
    target = piece;
    if (targetCell) {
        targetCell->setInfo(target.get());
        targetCell->setVisible(true);
        // Touches go through to the slot below, so the player can pick again.
        if (ZubNode::ZubSpriteButton* button = targetCell->getButton()) button->setTouchEnabled(false, true);
    }
    if (slotFrame) slotFrame->setVisible(false);
    if (panel) placeTargetPanel();
}

void EquipTransferPopup::onClick_Transfer() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (moved) return;
    if (!target) {
        transferAlert("common_320");
        return;
    }
    const int price = getPrice();
    // A balance equal to the price is enough: 100 gems pay for a price of 100.
    if (static_cast<long long>(UserInfo::getInstance().getGoods(kTransferGems)) < price) {
        transferAlert("common_764");
        return;
    }
    const platform::RefPtr<EquipTransferPopup> self(this);
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"),
                                                ZubUtils::format(Language::Lang("common_118").c_str(), price),
                                                [self] { self->sendTransfer(); }, {});
}

void EquipTransferPopup::sendTransfer() {
    // Checked again, because this runs from the confirm button, some time after onClick_Transfer
    // looked at the target.
    if (!source || !target) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<EquipTransferPopup> self(this);
    PacketManager::EquipmentTransfer::sendTransfer(source->getUniqueId(), target->getUniqueId(),
                                                   [self](const char* reply) { self->recvTransfer(reply); });
}

void EquipTransferPopup::recvTransfer(const char* reply) {
    // Comes before every test, so that no early return leaves the loading popup up.
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (!reply) return;
    // GetRoot copies nothing: body points into the reply buffer and must not be kept beyond this
    // call.
    const auto* body = flatbuffers::GetRoot<proto::proto_transferReinforceLevelReply>(reply);
    if (body->result() != kResultDone || !source || !target) {
        transferAlert("common_1009");
        return;
    }
    if (sourceCell) sourceCell->showReinforce(false);
    if (targetCell) targetCell->showReinforce(false);
    UserInfo::getInstance().setGoods(kTransferGems, body->gems());
    // The server has moved the levels: move them now, so that nothing can lose the move.
    const int level = source->getReinforceLevel();
    // Read before the next line overwrites it, since the closing overlay needs the old level. A
    // source at +7 and a target at +2 end as 0 and 7, with 2 remembered here.
    targetLevelBefore = target->getReinforceLevel();
    target->setReinforceLevel(level);
    source->setReinforceLevel(0);
    moved = true;
    // With no layer to animate on, the popup closes at once; the levels have already moved.
    if (!effectLayer) return finishTransfer(targetLevelBefore);
    // Arms spineCompleteListener, which ignores any end without this tag. It must be set before
    // the direct call below, which would otherwise return without finishing.
    effectLayer->setTag(kResultDone);
    effectLayer->setVisible(true);
    if (levelLabel) {
        levelLabel->setString(ZubUtils::format("+%d", level));
        levelLabel->setVisible(true);
    }
    // No skeleton means no animation end to wait for, so the completion step is called directly.
    if (!skeleton) return spineCompleteListener(nullptr);
    skeleton->setAnimation(1, "equiptransfer", false);
    scheduleUpdate();
}

void EquipTransferPopup::spineCompleteListener(platform::TrackEntry*) {
    if (!effectLayer || effectLayer->getTag() != kResultDone) return;
    unscheduleUpdate();
    // Once only: the idle tag keeps a second end from finishing again.
    effectLayer->setTag(kIdleTag);
    if (targetCell) {
        targetCell->setInfo(target.get());
        targetCell->showReinforce(true);
    }
    effectLayer->setVisible(false);
    if (levelLabel) levelLabel->setVisible(false);
    // Covers the short delay before finishTransfer, which takes the loading popup down again.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<EquipTransferPopup> self(this);
    const int levelBefore = targetLevelBefore;
    runAction(platform::Sequence::create(platform::DelayTime::create(kTransferFinishDelay),
                                         platform::CallFunc::create([self, levelBefore] { self->finishTransfer(levelBefore); })));
}

// Closes this popup, the detail popup and the transform list, then hands both pieces to the
// overlay. Without a HUD it stops after the detail popup. The old level comes as an argument
// because the target already carries the new one.
void EquipTransferPopup::finishTransfer(int levelBefore) {
    // Keeps this popup alive while its hide removes it.
    const platform::RefPtr<EquipTransferPopup> self(this);
    hidePopup();
    PopupManager::getInstance()->hideLoadingPopup(false);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud) hud->drawTopInfo();
    equip_refresh::inventoryList();
    if (EquipPopup* detail = EquipPopup::shared()) detail->hidePopup();
    if (!hud) return;
    hud->hidePopup("EquipTransformListPopup");
    if (UpgradeEffect* overlay = hud->getUpgradeEffect()) overlay->showEquipReinforceTransfer(source.get(), target.get(), levelBefore);
}

void EquipTransferPopup::spineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    // The event's string value is a file name under sound/ui: "a.mp3" plays sound/ui/a.mp3.
    if (event.name == "sound") SoundManager::SoundEffectStart(ZubUtils::format("sound/ui/%s", event.stringValue.c_str()));
}

bool EquipTransferPopup::onTouchBegan(platform::Touch* touch, platform::Event* event) {
    // A touch the base class refuses must not skip the animation.
    if (!PopupBase::onTouchBegan(touch, event)) return false;
    // The idle arrow counts too: its loop only wraps, and the overlay keeps the skip for the result.
    if (effectLayer && effectLayer->isVisible()) {
        // The skip is set before the skeleton jumps ahead, so whatever the jump brings to an end
        // already finds it set.
        if (GameSceneUI* hud = GameSceneUI::getInstance()) {
            if (UpgradeEffect* overlay = hud->getUpgradeEffect()) overlay->setSkip(true);
        }
        if (skeleton) skeleton->update(kTransferSkipSeconds);
    }
    return true;
}
