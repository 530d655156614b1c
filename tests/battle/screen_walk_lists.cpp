#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "data/records/info_equip.h"
#include "equipment_generated.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_transfer_popup.h"
#include "features/equipment/equip_transform_list_popup.h"
#include "message_sweep_drivers.h"
#include "net/messages/packet_manager_equipment.h"
#include "platform/ui/menu_item.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "screen_walk_fixture.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"

namespace screen_walk {

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using message_sweep::kSweepPiece;

// The pieces read: the sample piece as it is, and one past the grade and the reinforcement the
// piece menu's transfer and decomposition ask for.
constexpr const char* kPiecesRead = "/v0/user/equipment";
constexpr std::uint32_t kHighPiece = 9101;
constexpr int kHighGrade = 6;
constexpr int kHighReinforcement = 5;

std::string piecesWithHighOne(int row) {
    return support::finishedBuffer([row](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_userEquipmentInfo>> pieces;
        pieces.push_back(proto::Createproto_userEquipmentInfoDirect(fbb, row, kHighPiece, kHighGrade, 1, nullptr,
                                                                    kHighReinforcement, ""));
        pieces.push_back(proto::Createproto_userEquipmentInfoDirect(fbb, row, kSweepPiece, 1, 1, nullptr, 0, ""));
        return proto::Createproto_userEquipmentListDirect(fbb, &pieces);
    });
}

// The shown popup of that name the HUD lists; null when none shows.
PopupBase* shownPopup(const char* name) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    PopupBase* popup = hud != nullptr ? hud->getPopup(name) : nullptr;
    return popup != nullptr && popup->isVisible() ? popup : nullptr;
}

// Taps the screen's button of that name, as the player does; false when it offers none.
bool tapNamed(PopupBase* screen, const std::string& name) {
    for (platform::MenuItem* button : pressableButtons(screen)) {
        if (button->getName() != name) continue;
        press(button);
        return true;
    }
    return false;
}

}  // namespace

void ScreenWalkTest::enterListsWorld() {
    // Screens walked in another world offer other buttons here.
    pressedClasses.clear();
    secondsWalked.clear();
    inListsWorld = true;
    // A piece held from an earlier walk is read afresh: a held piece keeps what it had.
    UserInfo::getInstance().subEquip(kHighPiece);
    const InfoEquip* sample = UserInfo::getInstance().getEquip(kSweepPiece);
    ASSERT_NE(sample, nullptr);
    transport->script(kPiecesRead, piecesWithHighOne(sample->getIndex()));
    transport->answer(message_sweep::ReplyTransport::Mode::Generated, 1);
    PacketManager::Equipment::readUserEquip({});
    settle();
    ASSERT_NE(UserInfo::getInstance().getEquip(kHighPiece), nullptr) << "the pieces' read gave no high piece";
    closeScreens();
    transport->takePaths();
    transport->takeReached();
}

void ScreenWalkTest::leaveListsWorld() {
    if (!inListsWorld) return;
    inListsWorld = false;
    transport->script(kPiecesRead, {});
    UserInfo::getInstance().subEquip(kHighPiece);
}

std::vector<Opener> ScreenWalkTest::listsWorldOpeners() {
    // The high piece tapped in the inventory, then its operation menu.
    const auto pieceMenu = [] {
        InfoEquip* piece = UserInfo::getInstance().getEquip(kHighPiece);
        EquipPopup* detail = EquipPopup::shared();
        if (piece == nullptr || detail == nullptr) return static_cast<PopupBase*>(nullptr);
        detail->showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 0);
        settle();
        if (shownPopup(EquipPopup::kName) == nullptr || !tapNamed(detail, "OPERATION")) return static_cast<PopupBase*>(nullptr);
        settle();
        return shownPopup(EquipTransformListPopup::kName);
    };
    return {
        {"high piece's operation menu", [pieceMenu]() -> platform::Node* { return pieceMenu(); }},
        // Its transfer row: the transfer screen, whose target slot lists the pieces to take the level.
        {"high piece's transfer", [pieceMenu]() -> platform::Node* {
             PopupBase* menu = pieceMenu();
             if (menu == nullptr || !tapNamed(menu, "ROW_1")) return nullptr;
             settle();
             return shownPopup(EquipTransferPopup::kName);
         }},
    };
}

}  // namespace screen_walk
