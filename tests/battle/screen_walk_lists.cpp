#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "data/characters/character_tables.h"
#include "data/characters/info_pet.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/rewards/struct_reward.h"
#include "equipment_generated.h"
#include "guild_generated.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_transfer_popup.h"
#include "features/equipment/equip_transform_list_popup.h"
#include "features/guild/town_guild_popup.h"
#include "features/inventory/layer_inven.h"
#include "features/pets/pet_popup.h"
#include "features/team_editing/deck_view_windows.h"
#include "message_sweep_drivers.h"
#include "net/messages/packet_manager_equipment.h"
#include "net/messages/packet_manager_guild.h"
#include "net/messages/packet_manager_pet.h"
#include "platform/ui/menu_item.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "scene/popup_base.h"
#include "screen_walk_fixture.h"
#include "state/user_info.h"
#include "pet_generated.h"
#include "support/finished_buffer.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popups/resource_popup.h"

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

// The items read: one box of those the resource window recommends, its row as the item table
// holds it (a box, listed on the inventory's item tab).
constexpr const char* kItemsRead = "/v0/user/item";
constexpr int kRecommendedBox = 30001;
constexpr int kBoxType = 4;
constexpr int kItemTab = 0;

std::string oneRecommendedBox() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_resourceInfo> items = {
            proto::proto_resourceInfo(reward_kind::kItem, kRecommendedBox, 1)};
        return proto::Createproto_userItemListDirect(fbb, &items);
    });
}

// The pets read: one pet of the pet table, hatched.
constexpr const char* kPetsRead = "/v0/user/pet/readUserPetList";
constexpr int kPet = 1;

std::string onePetHatched() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_userPetInfo> pets = {proto::proto_userPetInfo(kPet, 1, 0, 1, 0, 0, 0)};
        return proto::Createproto_userPetListDirect(fbb, &pets);
    });
}

// The player's guild read: in none, as a player who left one or never joined.
constexpr const char* kGuildRead = "/v3/guild";

std::string inNoGuild() {
    return support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_readGuildReply(fbb, 0); });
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
    RecordList<InfoItem>& items = GameManager::getInstance().equipment().itemList;
    if (items.empty()) {
        addedItemRows = true;
        auto* box = new InfoItem();
        box->setIdx(kRecommendedBox);
        box->setType(kBoxType);
        box->setInvenType(kItemTab);
        box->setNameKey("item_" + std::to_string(kRecommendedBox));
        items.adopt(box);
    }
    transport->script(kItemsRead, oneRecommendedBox());
    PacketManager::Equipment::readUserItem({});
    settle();
    ASSERT_EQ(UserInfo::getInstance().getItemCount(kRecommendedBox), 1u) << "the items' read gave no box";
    // The player's pets are the pet table's rows, copied at the login's load, and the pets' read
    // gives their progress.
    RecordList<InfoPet>& petRows = GameManager::getInstance().characters().petList;
    if (petRows.empty() && UserInfo::getInstance().getPet().empty()) {
        addedPets = true;
        auto* row = new InfoPet();
        CharacterTableValues values;
        values.type = E_CHARACTER_TYPE::PET;
        values.idx = kPet;
        values.rid = kPet;
        values.name = "pet_" + std::to_string(kPet);
        row->setTableData(values);
        petRows.adopt(row);
        UserInfo::getInstance().setPets({new InfoPet(*row)});
    }
    transport->script(kPetsRead, onePetHatched());
    PacketManager::Pet::readPetList({});
    settle();
    ASSERT_NE(UserInfo::getInstance().getPet(kPet), nullptr);
    ASSERT_EQ(UserInfo::getInstance().getPet(kPet)->getEvolution(), 1) << "the pets' read gave no hatched pet";
    // The guild's record goes back with the rest the sweep keeps of the player.
    transport->script(kGuildRead, inNoGuild());
    PacketManager::Guild::readGuild({});
    settle();
    ASSERT_EQ(UserInfo::getInstance().getGuildInfo()->getIdx(), 0) << "the guild's read left the player in one";
    closeScreens();
    transport->takePaths();
    transport->takeReached();
}

void ScreenWalkTest::leaveListsWorld() {
    if (!inListsWorld) return;
    inListsWorld = false;
    transport->script(kPiecesRead, {});
    UserInfo::getInstance().subEquip(kHighPiece);
    transport->script(kItemsRead, {});
    UserInfo::getInstance().setItem(kRecommendedBox, 0);
    if (addedItemRows) GameManager::getInstance().equipment().itemList.clear();
    addedItemRows = false;
    transport->script(kPetsRead, {});
    transport->script(kGuildRead, {});
    if (addedPets) {
        UserInfo::getInstance().setPets({});
        GameManager::getInstance().characters().petList.clear();
    }
    addedPets = false;
}

platform::Node* ScreenWalkTest::inventoryOnTab(int tab) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    constexpr int kInventory = static_cast<int>(E_MENU::INVENTORY);
    if (hud == nullptr || hud->getBottomMenuButton(kInventory) == nullptr) return nullptr;
    hud->onClick_BottomMenu(hud->getBottomMenuButton(kInventory));
    settle();
    platform::Node* inventory = hud->getMenuLayer(kInventory);
    if (!tapNamed(inventory, "INVEN_TAB_" + std::to_string(tab))) return nullptr;
    settle();
    return inventory;
}

std::vector<Opener> ScreenWalkTest::listsWorldOpeners() {
    // The high piece tapped in the inventory, then its operation menu.
    const auto pieceMenu = [] {
        InfoEquip* piece = UserInfo::getInstance().getEquip(kHighPiece);
        EquipPopup* detail = EquipPopup::shared();
        if (piece == nullptr || detail == nullptr) return static_cast<PopupBase*>(nullptr);
        detail->showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 0);
        settle();
        if (shownOnHud(EquipPopup::kName) == nullptr || !tapNamed(detail, "OPERATION")) return static_cast<PopupBase*>(nullptr);
        settle();
        return shownOnHud(EquipTransformListPopup::kName);
    };
    return {
        {"high piece's operation menu", [pieceMenu]() -> platform::Node* { return pieceMenu(); }},
        // Its transfer row: the transfer screen, whose target slot lists the pieces to take the level.
        {"high piece's transfer", [pieceMenu]() -> platform::Node* {
             PopupBase* menu = pieceMenu();
             if (menu == nullptr || !tapNamed(menu, "ROW_1")) return nullptr;
             settle();
             return shownOnHud(EquipTransferPopup::kName);
         }},
        // The pet, as the team editor's info button shows it in the pet window.
        {"pet window on the player's pet", []() -> platform::Node* {
             InfoPet* pet = UserInfo::getInstance().getPet(kPet);
             DeckViewWindows& windows = DeckViewWindows::get();
             if (pet == nullptr || !windows.showPetWindow) return nullptr;
             windows.showPetWindow(pet, 0, {});
             settle();
             PetPopup* window = hudSharedPopup<PetPopup>();
             return window != nullptr && window->isVisible() ? window : nullptr;
         }},
        // The guild window of a player in no guild, on its guild list page.
        {"guild list of a player in no guild", []() -> platform::Node* {
             GameSceneUI* hud = GameSceneUI::getInstance();
             auto* guild = hud != nullptr ? dynamic_cast<TownGuildPopup*>(hud->getPrebuilt(TownGuildPopup::kName)) : nullptr;
             if (guild == nullptr) return nullptr;
             guild->showPopup();
             settle();
             if (!guild->isVisible() || !tapNamed(guild, "tab" + std::to_string(TownGuildPopup::TAP_LIST))) return nullptr;
             settle();
             return guild->isVisible() ? guild : nullptr;
         }},
        // The box tapped on the inventory's item tab: the resource window recommends it.
        {"recommended box in the inventory", []() -> platform::Node* {
             platform::Node* inventory = inventoryOnTab(LayerInven::TAB_ITEM);
             if (inventory == nullptr) return nullptr;
             auto* cell = dynamic_cast<CellItem*>(findNamed(inventory, "ITEM_" + std::to_string(kRecommendedBox)));
             if (cell == nullptr || cell->getButton() == nullptr || !cell->isVisible()) return nullptr;
             press(cell->getButton());
             settle();
             ResourcePopup* window = ResourcePopup::shared();
             return window != nullptr && window->isVisible() ? window : nullptr;
         }},
    };
}

}  // namespace screen_walk
