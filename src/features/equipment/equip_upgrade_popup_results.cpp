/*
 * Handles the clicks that reinforce a piece or raise its rare level, and turns each reply into the
 * popup's effect and then its result overlay. A request's callback holds references to the popup
 * and to the piece it was sent for, so both are still alive when the reply comes. The reply starts
 * the effect if the popup still shows that piece on the matching page. The overlay opens later,
 * when the skeleton fires its "white" event; at that point the reinforce code is read back from
 * the tag of effectLayer.
 */
#include <flatbuffers/flatbuffers.h>

#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/records/info_equip_grade.h"
#include "equipment_generated.h"
#include "features/equipment/equip_offer_triggers.h"
#include "features/equipment/equip_upgrade_overlay.h"
#include "features/equipment/equip_upgrade_popup.h"
#include "net/messages/packet_manager_equipment_upgrade.h"
#include "net/messages/packet_manager_growth.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kResultClick = "sound/ui/ui_button.mp3";
// The reinforce reply's codes that play the animation: done, failed and lowered, failed and kept.
constexpr int kReinforceDone = 0;
constexpr int kReinforceLowered = 104;
constexpr int kReinforceKept = 105;
constexpr int kRarePortrait = 10014;
// These numbers go both to isShort, which tests for a shortage, and to report, which raises the
// offer, so a test and its report must use the same one.
constexpr int kReinforceOffer = 7;
constexpr int kHolyWaterOffer = 8;
constexpr int kRareOffer = 9;

int resultSetting(E_SETTING setting) { return GameManager::GetSettingInt(setting); }

// The overlay's result of a reinforce code; -1 for a code it does not show.
int overlayResult(int code) {
    // The overlay's order is not the order of the codes: 105 gives 1 and 104 gives 2, so the
    // result cannot be had by subtracting from the code.
    switch (code) {
        case kReinforceDone: return 0;
        case kReinforceKept: return 1;
        case kReinforceLowered: return 2;
        // recvReinforce drops a reply on this -1 and the "white" event shows no overlay for it, so
        // a new code needs a case here before it can play.
        default: return -1;
    }
}

}  // namespace

// The item count is tested before the level, so a player with no holy water at level 1 sees
// common_988, not common_1279. The mark can be toggled from level 3 upwards.
void EquipUpgradePopup::onClick_HolyWaterCheck(platform::Ref*) {
    if (isEffectPlaying() || !equip) return;
    SoundManager::SoundEffectStart(kResultClick);
    PopupManager* popups = PopupManager::getInstance();
    if (UserInfo::getInstance().getItemCount(resultSetting(E_SETTING::REINFORCE_HOLYWATER)) == 0) {
        popups->showToastPopup(Language::Lang("common_988"));
    } else if (equip->getReinforceLevel() <= 2) {
        popups->showToastPopup(Language::Lang("common_1279"));
    } else {
        holyWaterMark->setVisible(!holyWaterMark->isVisible());
    }
}

// Up to level 2 the request goes out at once. From level 3 on, an unticked holy water mark brings
// up a two-button alert first, and the request waits for its confirm.
void EquipUpgradePopup::onClick_Reinforce(platform::Ref*) {
    if (isEffectPlaying() || !equip) return;
    SoundManager::SoundEffectStart(kResultClick);
    if (equip->getReinforceLevel() > 2 && !isHolyWaterChecked()) {
        // The alert keeps its callback after this method returns, so the callback holds a
        // reference that keeps the popup alive until it is released.
        const platform::RefPtr<EquipUpgradePopup> self(this);
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"),
                                                    Language::Lang("common_1499"), [self] { self->sendReinforce(); },
                                                    {});
        return;
    }
    sendReinforce();
}

void EquipUpgradePopup::sendReinforce() {
    // Tested again because a confirm in the alert can come long after the click that checked
    // equip.
    if (!equip) return;
    const platform::RefPtr<EquipUpgradePopup> self(this);
    const platform::RefPtr<InfoEquip> piece(equip);
    // The holy water choice is read at sending, so after an alert the mark's state at the confirm
    // counts. The piece is captured instead of reading equip in the reply, since equip may point
    // to another piece by then.
    PacketManager::Growth::updateEquipReinforce(
        piece->getUniqueId(), isHolyWaterChecked(),
        [self, piece](const char* reply) { self->recvReinforce(reply, *piece.get()); });
}

void EquipUpgradePopup::recvReinforce(const char* reply, InfoEquip& piece) {
    if (!reply) return;
    const auto* body = flatbuffers::GetRoot<proto::proto_reinforceUserEquipmentReply>(reply);
    // body points into the reply's own bytes, so the code is copied out and nothing from body is
    // kept after the call.
    const int code = body->result();
    if (overlayResult(code) < 0) return;
    // Logged before the page test, so a result counts even if the player has moved on. Level 7
    // gives "m_equip_r_007".
    ZubAnalyticsManager::LogEvent(ZubUtils::format("m_equip_r_%03d", piece.getReinforceLevel()).c_str(), "", 1,
                                  false);
    if (showsPiece(&piece, PAGE_REINFORCE)) startEffect(code);
}

void EquipUpgradePopup::onClick_Rare(platform::Ref*) {
    if (isEffectPlaying() || !equip) return;
    SoundManager::SoundEffectStart(kResultClick);
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<EquipUpgradePopup> self(this);
    const platform::RefPtr<InfoEquip> piece(equip);
    // Read once at the click, so that the request and the handling of its reply agree on the kind
    // of piece.
    const bool relic = piece->isRelic();
    PacketManager::EquipmentUpgrade::upgradeRare(
        piece->getUniqueId(), relic, [self, piece, relic](const PacketManager::EquipmentUpgrade::Rare& rare) {
            // Must come before the test of rare.done, or a refused upgrade would leave the loading
            // popup up.
            PopupManager::getInstance()->hideLoadingPopup(false);
            if (!rare.done) return;
            piece->setRareLevel(relic ? 1 : rare.rareLevel);
            const InfoEquipGrade* grade = GameManager::getInstance().equipment().GetEquipGrade(piece->getGrade(), true);
            UserInfo& user = UserInfo::getInstance();
            // The level tested is the one just set. A reply of 5 takes the second scroll if the
            // grade has a count for it; with a count of 0, or at level 4, the ordinary scroll is
            // taken. Without a grade record nothing is subtracted.
            if (grade && piece->getRareLevel() >= 5 && grade->getRareScroll2Count() != 0) {
                user.subItem(resultSetting(E_SETTING::EQUIPMENT_RARE_SCROLL2),
                             static_cast<std::uint32_t>(grade->getRareScroll2Count()));
            } else if (grade) {
                user.subItem(resultSetting(E_SETTING::EQUIPMENT_RARE_SCROLL),
                             static_cast<std::uint32_t>(grade->getRareScrollCount()));
            }
            // A rare upgrade that reaches this line has one outcome, so it borrows the "done"
            // code. The item and portrait updates around it run even when the popup shows
            // something else.
            if (self->showsPiece(piece.get(), PAGE_RARE)) self->startEffect(kReinforceDone);
            if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kRarePortrait, 0, 0);
        });
}

std::function<void()> EquipUpgradePopup::reinforceTrigger() const {
    const bool reinforceShort = offer_triggers::isShort(resultSetting(E_SETTING::REINFORCE_ORDERIDX), kReinforceOffer);
    const bool holyWaterShort = offer_triggers::isShort(resultSetting(E_SETTING::REINFORCE_HOLYWATER), kHolyWaterOffer);
    // The holy water report is handed to the first report as its callback, not called beside it,
    // so the two offers are not raised together from here.
    if (reinforceShort && holyWaterShort)
        return [] { offer_triggers::report(kReinforceOffer, [] { offer_triggers::report(kHolyWaterOffer); }); };
    if (reinforceShort) return [] { offer_triggers::report(kReinforceOffer); };
    if (holyWaterShort) return [] { offer_triggers::report(kHolyWaterOffer); };
    // An empty function tells the overlay's caller that neither item is short.
    return {};
}

// The order of the tests matters: sounds play on every page, the option page then takes all its
// other events itself, and of the rest just "white" opens an overlay.
void EquipUpgradePopup::spineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    if (event.name == "sound") {
        SoundManager::SoundEffectStart(ZubUtils::format("sound/ui/%s", event.stringValue.c_str()));
        return;
    }
    if (page == PAGE_OPTION) {
        optionEffectEvent(event.name);
        return;
    }
    if (event.name != "white" || !equip) return;
    if (page == PAGE_REINFORCE) {
        // Shortage is measured now, before the overlay opens. The rare branch below measures it
        // inside its callback instead.
        const std::function<void()> trigger = reinforceTrigger();
        // Without a layer the tag counts as -1, which maps to no result, so no overlay opens.
        const int result = overlayResult(effectLayer ? effectLayer->getTag() : -1);
        if (result >= 0) equip_overlay::showReinforce(equip.get(), result, isHolyWaterChecked(), trigger);
        return;
    }
    equip_overlay::showRare(equip.get(), [] {
        if (offer_triggers::isShort(resultSetting(E_SETTING::EQUIPMENT_RARE_SCROLL), kRareOffer))
            offer_triggers::report(kRareOffer);
    });
}
