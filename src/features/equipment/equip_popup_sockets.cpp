/*
 * Runs the two data chip sockets of the shown piece: looking at a mounted chip, unlocking a socket
 * and mounting or removing a chip. onClick_DataChip reads the tapped widget's name to find the
 * socket and the action, then opens a popup or asks for confirmation. Each callback holds the
 * piece it was started for, because the popup may show another by the time it runs. A change is
 * first written to the piece and the player's goods or items, and only then are the screens
 * redrawn from them.
 */
#include <cstdint>
#include <string>

#include "data/e_goods.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/equipment/data_chip_list_popup.h"
#include "features/equipment/data_chip_popup.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_screen_links.h"
#include "features/equipment/equip_screen_refresh.h"
#include "features/equipment/equip_upgrade_popup.h"
#include "item_generated.h"
#include "net/messages/packet_manager_data_chip.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr std::int32_t kSocketUnlockDone = 127;
// A socket value is a state and a chip index in one: 0 is locked, 1 is open and empty, and
// anything else is the mounted chip.
constexpr int kSocketLockedValue = 0;
constexpr int kSocketOpenValue = 1;

struct SocketUnlockFailure {
    std::int32_t code;
    const char* key;
};
// The unlock's known failures; any other code is told with "common_1004".
constexpr SocketUnlockFailure kSocketUnlockFailures[] = {{0, "common_1002"},  {1, "common_2244"},
                                                         {6, "common_1010"},  {12, "common_1011"},
                                                         {20, "common_1012"}, {50, "common_981"}};

// Code 12 finds "common_1011"; code 7 is not in the table, so the general text is returned with 7
// filled in.
std::string socketUnlockFailureText(std::int32_t code) {
    for (const SocketUnlockFailure& failure : kSocketUnlockFailures) {
        if (failure.code == code) return Language::Lang(failure.key);
    }
    return ZubUtils::format(Language::Lang("common_1004").c_str(), code);
}

// The HUD's detail popup, redrawn after a socket changed.
void redrawSharedEquipPopup() {
    if (EquipPopup* popup = EquipPopup::shared()) popup->redrawUI();
}

// Gives back one chip to the items; a chip index that is no item is logged.
void socketReturnChip(int chipIdx) {
    // The two state values are not chips, so replacing in an empty socket gives nothing back.
    if (chipIdx == kSocketLockedValue || chipIdx == kSocketOpenValue) return;
    UserInfo::getInstance().addItem(chipIdx, 1);
}

// Takes one chip from the items, never below none.
void socketTakeChip(int chipIdx) {
    UserInfo& user = UserInfo::getInstance();
    // The count is checked first so that it cannot drop below zero; the chip is still mounted by
    // the caller.
    if (user.getItemCount(chipIdx) < 1) {
        platform::Log::warning("equipment sockets: chip " + std::to_string(chipIdx) +
                               " mounted while none is held; its count stays 0");
        return;
    }
    user.subItem(chipIdx, 1);
}

}  // namespace

void EquipPopup::onClick_DataChip(platform::Ref* sender) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    auto* node = dynamic_cast<platform::Node*>(sender);
    if (!equip || !node) return;
    const std::string& name = node->getName();
    // Names ending in _1 listed here mean socket 1 and all others fall to socket 0. That is
    // harmless for an unknown name, since no branch below matches it.
    const int socket = name == "DATACHIP_1" || name == "LOCK_1" || name == "CHANGE_1" ? 1 : 0;
    const int value = equip->getSocketValue(socket);
    if (name == "DATACHIP_0" || name == "DATACHIP_1") {
        // A locked or empty socket has no chip to show.
        if (value == kSocketLockedValue || value == kSocketOpenValue) return;
        DataChipPopup* chipPopup = DataChipPopup::shared();
        if (!chipPopup) return;
        // The callback may run after the piece left the popup: it holds its own reference.
        const platform::RefPtr<InfoEquip> piece(equip);
        // Sockets count from 0 on the piece but from 1 in the popups and requests, hence socket +
        // 1 here and below.
        chipPopup->showPopup(GameManager::getInstance().equipment().GetInfoEquipDataChip(value),
                             piece->getUniqueId(), socket + 1, [piece, socket](int socketValue) {
                                 piece->setSocketValue(socket, socketValue);
                                 equip_refresh::inventoryList();
                                 redrawSharedEquipPopup();
                             });
    } else if (name == "LOCK_0" || name == "LOCK_1") {
        // The request is sent from the alert's callback, so tapping the lock alone changes
        // nothing.
        PopupManager::getInstance()->showAlertPopup(
            PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"), Language::Lang("common_1009"),
            [this, socket] { unlockSocket(socket); }, {});
    } else if (name == "CHANGE_0" || name == "CHANGE_1") {
        changeSocket(socket);
    }
}

void EquipPopup::unlockSocket(int socket) {
    if (!equip) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<InfoEquip> piece(equip);
    PacketManager::DataChip::sendEquipUnLockSocket(
        piece->getUniqueId(), socket + 1, [piece, socket](const char* reply) {
            PopupManager& popups = *PopupManager::getInstance();
            // Lowered before any return, so a missing reply or a refusal also frees the screen.
            popups.hideLoadingPopup(false);
            if (reply == nullptr) return;
            const auto* unlocked =
                flatbuffers::GetRoot<proto::proto_updateUserEquipmentUnlockSocketReply>(reply);
            // Anything but 127 is a refusal: the player gets a toast, and gold and socket stay as
            // they were.
            if (unlocked->result() != kSocketUnlockDone) {
                popups.showToastPopup(socketUnlockFailureText(unlocked->result()));
                return;
            }
            // An absent gold field is 0 gold, the wire's default.
            UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GOLD), unlocked->gold());
            // The socket goes from locked to open and empty, and must be set before the redraws
            // below read it.
            piece->setSocketValue(socket, kSocketOpenValue);
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
            equip_refresh::inventoryList();
            redrawSharedEquipPopup();
            equip_refresh::heroWindow();
            // Unlike the detail popup, whose redrawUI checks visibility itself, the upgrade popup
            // is checked here.
            if (EquipUpgradePopup* upgrade = EquipUpgradePopup::shared(); upgrade && upgrade->isVisible())
                upgrade->redrawUI();
            equip_refresh::battleCharacters();
        });
}

void EquipPopup::changeSocket(int socket) {
    DataChipListPopup* list = DataChipListPopup::shared();
    if (!list || !equip) return;
    const platform::RefPtr<InfoEquip> piece(equip);
    // The value at opening is remembered so that a swap knows which chip to give back.
    const int before = piece->getSocketValue(socket);
    list->showPopup(0, piece->getUniqueId(), socket + 1, piece->getMainType(), before,
                    [piece, socket, before](int chipIdx) {
                        // A nonzero pick mounts that chip. With 305 mounted and 412 picked, the
                        // items lose one 412 and gain one 305, and the socket holds 412; with an
                        // empty socket, value 1, nothing comes back.
                        if (chipIdx != 0) {
                            socketTakeChip(chipIdx);
                            socketReturnChip(before);
                            piece->setSocketValue(socket, chipIdx);
                        } else {
                            // A pick of 0 removes the chip. It is given back before the socket is
                            // overwritten, since the socket's value is what names it; the socket
                            // then stays open with value 1.
                            socketReturnChip(piece->getSocketValue(socket));
                            piece->setSocketValue(socket, kSocketOpenValue);
                        }
                        equip_refresh::inventoryList();
                        redrawSharedEquipPopup();
                        equip_refresh::battleCharacters();
                    });
}
