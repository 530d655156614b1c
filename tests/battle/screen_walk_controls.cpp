#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/records/team_equip_text.h"
#include "data/rewards/struct_reward.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "equipment_generated.h"
#include "features/arena/company_arena_info_popup.h"
#include "features/arena/company_arena_popup.h"
#include "features/heroes/unit_popup.h"
#include "features/heroes/unit_rating_popup.h"
#include "features/inventory/layer_inven.h"
#include "features/inventory/using_equipment_conversion_popup.h"
#include "features/shop/custom_package_popup.h"
#include "features/shop/custom_package_select_popup.h"
#include "guild_generated.h"
#include "message_sweep_drivers.h"
#include "package_generated.h"
#include "reply_transport.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "screen_walk_fixture.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"

namespace screen_walk {

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The guild arena's ranking read, answered with two ranked guilds besides the player's.
constexpr const char* kArenaRankRead = "/v0/user/arenaGuild/readArenaGuildGradeRankList";
constexpr int kRankedGuilds = 2;

std::string twoRankedGuilds() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_guildArenaRankEntry>> ranks;
        for (int rank = 1; rank <= kRankedGuilds; ++rank)
            ranks.push_back(proto::Createproto_guildArenaRankEntryDirect(
                fbb, 700 + rank, ("guild " + std::to_string(rank)).c_str(), 1000 * rank, 1, 1, 1, rank, 0,
                5000 - 100 * rank));
        return proto::Createproto_readArenaGuildGradeRankListReplyDirect(fbb, 1, 0, 0, 0, 1, 3, 1200, &ranks);
    });
}

// The pieces read: the sample piece alone, of the lowest grade the conversion to pieces takes.
constexpr const char* kPiecesRead = "/v0/user/equipment";
constexpr int kConvertedGrade = 3;
// The sample piece's row of the equipment table.
constexpr int kSamplePieceRow = 5001;

std::string theSamplePiece(int row) {
    return support::finishedBuffer([row](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<flatbuffers::Offset<proto::proto_userEquipmentInfo>> pieces = {
            proto::Createproto_userEquipmentInfoDirect(fbb, row, message_sweep::kSweepPiece, kConvertedGrade, 1,
                                                       nullptr, 0, "")};
        return proto::Createproto_userEquipmentListDirect(fbb, &pieces);
    });
}

// The team text of the first team: the sample hero wearing the sample piece in its slot.
std::string wornByTheTeam(const InfoEquip& piece) {
    const char* key = team_equip_text::slotKey(piece.getMainType());
    return "[{\"idx\":" + std::to_string(message_sweep::kSweepHero) + ",\"" + (key != nullptr ? key : "e1") +
           "\":" + std::to_string(message_sweep::kSweepPiece) + "}]";
}

// The sample piece in the bag, of the converted grade, and worn by the first team; a conversion
// answered before takes it from both, and each opening finds it there again.
void wearSamplePiece() {
    UserInfo& user = UserInfo::getInstance();
    if (user.getEquip(message_sweep::kSweepPiece) == nullptr) {
        UserInfo::OwnedPiece owned;
        owned.equipIdx = kSamplePieceRow;
        owned.uniqueId = message_sweep::kSweepPiece;
        owned.grade = kConvertedGrade;
        user.addEquip(owned);
    }
    InfoEquip* piece = user.getEquip(message_sweep::kSweepPiece);
    DeckInfo* team = user.getDeckInfoByIdx(1);
    if (piece == nullptr || team == nullptr) return;
    piece->setGrade(kConvertedGrade);
    team->setEquipments(wornByTheTeam(*piece));
}

// A custom package on sale, as the package table holds it: a fixed item, then a slot the player
// picks; and the read of the player's picks, none made and nothing bought.
constexpr int kCustomPackageType = 10;
constexpr int kCustomPackage = 8801;
constexpr int kPickedSlot = 1;
constexpr const char* kCustomPackageRead = "/v0/npc/packageShop/customPackage";

InfoWeekPackage* customPackageOnSale() {
    auto* row = new InfoWeekPackage();
    row->setPackageType(kCustomPackageType);
    row->setPackageIdx(kCustomPackage);
    row->setPackageTitle("custompack_name");
    row->setSellConditionLv(1);
    row->setSellCount(1);
    row->setItemType(1, reward_kind::kItem);
    row->setItemIdx(1, 1);
    row->setItemCount(1, 10);
    row->setItemType(2, InfoWeekPackage::kChoiceSlot);
    row->setItemIdx(2, 1);
    row->setItemCount(2, 1);
    row->settle();
    return row;
}

std::string noPicksMade() {
    return support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_readCustomPackageReply(fbb, 127); });
}

// The level from which a hero's rating board takes its player's rating.
constexpr int kRatingLevel = 200;

}  // namespace

std::vector<Opener> ScreenWalkTest::controlsWorldOpeners() {
    return {
        // The custom packages' list, then the slot to pick of the package on sale.
        {"custom package's slot to pick", []() -> platform::Node* {
             GameSceneUI* hud = GameSceneUI::getInstance();
             if (hud == nullptr) return nullptr;
             hud->pushScreen(CustomPackagePopup::kName);
             settle();
             PopupBase* list = shownOnHud(CustomPackagePopup::kName);
             platform::Node* row = findNamed(list, "PACKAGE_" + std::to_string(kCustomPackage));
             auto* slot = dynamic_cast<CellItem*>(findNamed(row, "SLOT_" + std::to_string(kPickedSlot)));
             if (slot == nullptr || slot->getButton() == nullptr || !slot->isVisibleInTree()) return nullptr;
             press(slot->getButton());
             settle();
             return shownOnHud(CustomPackageSelectPopup::kName);
         }},
        // The inventory's conversion to pieces with the piece the first team wears picked: it asks
        // whether the worn pieces go too.
        {"inventory conversion of a worn piece", []() -> platform::Node* {
             wearSamplePiece();
             platform::Node* inventory = inventoryOnTab(LayerInven::TAB_EQUIP);
             if (!tapNamed(inventory, "PIECE_MODE")) return nullptr;
             settle();
             auto* cell = dynamic_cast<CellItem*>(
                 findNamed(inventory, "EQUIP_" + std::to_string(message_sweep::kSweepPiece)));
             if (cell == nullptr || cell->getButton() == nullptr || !cell->isVisible()) return nullptr;
             press(cell->getButton());
             settle();
             if (!tapNamed(inventory, "CONVERT_PIECE")) return nullptr;
             settle();
             return shownOnHud(UsingEquipmentConversionPopup::kName);
         }},
        // The guild arena opened afresh, as the to-do list's arena row opens it (its ranking read as
        // it is built), then the record button of its first ranked guild's row.
        {"guild arena ranking row's record button", []() -> platform::Node* {
             GameSceneUI* hud = GameSceneUI::getInstance();
             CompanyArenaPopup* arena = hud != nullptr ? CompanyArenaPopup::create() : nullptr;
             if (arena == nullptr) return nullptr;
             hud->addPopup(arena, true);
             settle();
             if (!hudLists(arena) || !arena->isVisible() || !tapNamed(arena, "record")) return nullptr;
             settle();
             return shownOnHud(CompanyArenaInfoPopup::kName);
         }},
        // The hero window's rating flag, then the board's write button: the hero is high enough to rate.
        {"rating board's write button", []() -> platform::Node* {
             GameSceneUI* hud = GameSceneUI::getInstance();
             InfoUnit* hero = UserInfo::getInstance().getCharacter(message_sweep::kSweepHero);
             if (hud == nullptr || hero == nullptr) return nullptr;
             hud->showUnitPopup(hero);
             settle();
             if (!tapNamed(shownOnHud(UnitPopup::kName), "gradeFlagButton")) return nullptr;
             settle();
             if (!tapNamed(shownOnHud(UnitRatingPopup::kName), "write")) return nullptr;
             settle();
             return shownOnHud(UnitRatingWritePopup::kName);
         }},
    };
}

void ScreenWalkTest::enterControlsWorld() {
    // Screens walked in another world offer other buttons here.
    pressedClasses.clear();
    secondsWalked.clear();
    if (InfoUnit* hero = UserInfo::getInstance().getCharacter(message_sweep::kSweepHero))
        hero->setLevel(kRatingLevel);
    inControlsWorld = true;
    PackageTables& packages = GameManager::getInstance().packages();
    if (!addedCustomPackage && packages.GetPackageCustom().empty()) {
        addedCustomPackage = true;
        packages.PackageListOf(kCustomPackageType, kCustomPackage)->adopt(customPackageOnSale());
    }
    transport->script(kCustomPackageRead, noPicksMade());
    transport->script(kArenaRankRead, twoRankedGuilds());
    transport->script(kPiecesRead, theSamplePiece(kSamplePieceRow));
    wearSamplePiece();
    ASSERT_NE(UserInfo::getInstance().getEquip(message_sweep::kSweepPiece), nullptr);
    ASSERT_NE(UserInfo::getInstance().getDeckInfoByIdx(1), nullptr);
}

void ScreenWalkTest::leaveControlsWorld() {
    if (!inControlsWorld) return;
    inControlsWorld = false;
    transport->script(kArenaRankRead, {});
    transport->script(kPiecesRead, {});
    transport->script(kCustomPackageRead, {});
    if (addedCustomPackage)
        GameManager::getInstance().packages().PackageListOf(kCustomPackageType, kCustomPackage)->clear();
    addedCustomPackage = false;
}

}  // namespace screen_walk
