/*
 * Handles the lock button, the drop map and the entries of the operation menu. The lock is a round
 * trip: sendEquipLock raises the loading cover and sends the request, and the reply ends in
 * applyLock, which writes the flag and refreshes the screens that show it. The other handlers only
 * pass the current piece on to another popup or screen link, and do nothing beyond the click sound
 * when the piece or the target is absent.
 */
#include "data/records/info_equip.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_screen_links.h"
#include "features/equipment/equip_screen_refresh.h"
#include "features/equipment/equip_upgrade_popup.h"
#include "net/messages/packet_manager_equipment_lock.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kEquipActionClick = "sound/ui/ui_button.mp3";

}  // namespace

void EquipPopup::onClick_Lock(platform::Ref*) {
    SoundManager::SoundEffectStart(kEquipActionClick);
    sendEquipLock();
}

void EquipPopup::sendEquipLock() {
    if (!equip) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The reply sets this piece, whatever the popup shows by then.
    const platform::RefPtr<InfoEquip> piece(equip);
    // The callback uses this, so the extra reference keeps the popup alive until the reply has
    // been handled.
    const platform::RefPtr<EquipPopup> self(this);
    PacketManager::EquipmentLock::sendEquipLock(
        piece->getUniqueId(), piece->getLock(), [this, piece, self](const char* reply) {
            // Both branches end in applyLock; only the piece differs, the shown one or the one the
            // request was sent for.
            if (equip == piece.get()) {
                recvEquipLock(reply);
            } else {
                applyLock(piece.get(), reply);
            }
        });
}

void EquipPopup::recvEquipLock(const char* reply) { applyLock(equip.get(), reply); }

void EquipPopup::applyLock(InfoEquip* piece, const char* reply) {
    // The cover comes down before the null check, so a request that brings no reply does not leave
    // the screen blocked.
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (!piece || reply == nullptr) return;
    // The new state is read from the reply rather than toggled locally, so the flag changes only
    // once an answer has arrived.
    piece->setLock(PacketManager::EquipmentLock::lockedAfter(reply));
    redrawUI();
    equip_refresh::inventoryList();
    const EquipScreenLinks& links = EquipScreenLinks::get();
    if (links.unitPopupVisible && links.unitPopupVisible()) {
        if (links.unitRedrawTopInfo) links.unitRedrawTopInfo(false);
        if (links.unitRedrawTab) links.unitRedrawTab();
    }
}

void EquipPopup::onClick_Location(platform::Ref*) {
    SoundManager::SoundEffectStart(kEquipActionClick);
    const EquipScreenLinks& links = EquipScreenLinks::get();
    if (equip && links.showEquipDropMap) links.showEquipDropMap(equip.get());
}

void EquipPopup::onClick_Reinforce(platform::Ref*) {
    SoundManager::SoundEffectStart(kEquipActionClick);
    if (EquipUpgradePopup* upgrade = EquipUpgradePopup::shared(); upgrade && equip)
        upgrade->showReinforcePopup(equip.get());
}

void EquipPopup::onClick_Rare(platform::Ref*) {
    SoundManager::SoundEffectStart(kEquipActionClick);
    if (EquipUpgradePopup* upgrade = EquipUpgradePopup::shared(); upgrade && equip)
        upgrade->showRarePopup(equip.get());
}

void EquipPopup::onClick_Option(platform::Ref*) {
    SoundManager::SoundEffectStart(kEquipActionClick);
    if (EquipUpgradePopup* upgrade = EquipUpgradePopup::shared(); upgrade && equip)
        upgrade->showOptionPopup(equip.get());
}

void EquipPopup::onClick_Grade(platform::Ref*) {
    SoundManager::SoundEffectStart(kEquipActionClick);
    const EquipScreenLinks& links = EquipScreenLinks::get();
    // A piece at its highest grade has nothing left to transcend, so the screen is not opened for
    // it.
    if (equip && !equip->isGradeMax() && links.showTranscendence) links.showTranscendence(equip.get());
}
