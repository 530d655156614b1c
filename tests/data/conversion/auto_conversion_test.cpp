/*
 * Checks which owned pieces and pending items automatic conversion picks for each switch, and how
 * many arriving pieces the storage check counts. Tests build equipment from short Piece rows, turn
 * switches on through GameManager and compare the returned ids. GameManager sees the pieces
 * through the allPieces hook, which returns the fixture's owned list. Marks and pending counts
 * depend on the autoConversion hook, so that hook has to be in place while they are set.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/records/info_equip.h"
#include "platform/io/user_default.h"
#include "support/temp_dir.h"

namespace {

using ConversionKind = E_AUTO_CONVERSION_TYPE;

// Filled by position in the tests, so the order of the fields matters. The defaults describe a
// free piece: marked, unlocked, not stored and worn by no one.
struct Piece {
    std::uint32_t id;
    int type;
    int grade;
    EQUIP_CORE core = EQUIP_CORE::NONE;
    int index = 0;
    bool marked = true;
    bool locked = false;
    bool stored = false;
    int wearer = 0;
};

// The owned pieces the lists walk, and the switches on the device, as the player state offers them.
class AutoConversionTest : public ::testing::Test {
protected:
    void SetUp() override {
        loader_kit::reset();
        tables().SetPlayer({.allPieces = [this] { return owned; }});
    }
    void TearDown() override {
        // Drops the hook that captures this fixture before the pieces it would return are
        // released.
        tables().SetPlayer({});
        for (InfoEquip* piece : owned) piece->release();
        loader_kit::reset();
    }

    static EquipmentTables& tables() { return GameManager::getInstance().equipment(); }

    // Adds to the switches already on and turns none of the kinds off, so later calls in a test
    // build on earlier ones. The master switch is written on each call, and is on unless the
    // caller passes false.
    static void switchOn(std::initializer_list<ConversionKind> kinds, bool master = true) {
        GameManager::SetAutoConversion(master);
        for (ConversionKind kind : kinds) GameManager::SetAutoConversionType(kind, true);
    }

    // The caller owns the returned reference: own() leaves it to TearDown, while the storage test
    // releases it after handing the piece to its vector.
    static InfoEquip* makePiece(const Piece& p) {
        auto* piece = new InfoEquip();
        piece->setUniqueId(p.id);
        piece->setMainType(p.type);
        piece->setGrade(p.grade);
        piece->setCoreType(p.core);
        piece->setIndex(p.index);
        piece->setLock(p.locked);
        piece->setStorage(p.stored);
        piece->setWearer(p.wearer);
        return piece;
    }

    // Marks as a new piece is marked on arrival: with the switches of the moment.
    void own(std::initializer_list<Piece> pieces) {
        for (const Piece& p : pieces) {
            InfoEquip* piece = makePiece(p);
            // Installed anew for each piece, because the hook must answer with that piece's own
            // marked value when setCheckConversion runs.
            tables().SetPlayer({.allPieces = [this] { return owned; },
                                .autoConversion = [marked = p.marked](int) { return marked; }});
            piece->setCheckConversion(true);
            owned.push_back(piece);
        }
        // The marking hook is taken out again, so the lists run with the marks already on the
        // pieces.
        tables().SetPlayer({.allPieces = [this] { return owned; }});
    }

    static std::vector<std::uint32_t> idsOf(const platform::RefVector<InfoEquip>& pieces) {
        std::vector<std::uint32_t> ids;
        for (const InfoEquip* piece : pieces) ids.push_back(piece->getUniqueId());
        return ids;
    }

    testing_support::WritableDir writable;
    // Holds one reference to each piece until TearDown; a test that removes a piece early must
    // release it itself.
    std::vector<InfoEquip*> owned;
};

TEST_F(AutoConversionTest, SwitchesAreKeptOnTheDeviceAndReadFalseUntilWritten) {
    EXPECT_FALSE(GameManager::IsAutoConversion());
    EXPECT_FALSE(GameManager::IsAutoConversionType(ConversionKind::PART_ITEM_STONE));
    GameManager::SetAutoConversion(true);
    GameManager::SetAutoConversionType(ConversionKind::PART_ITEM_STONE, true);
    // Drops the instance in memory, so the values read next must come from what was stored.
    platform::UserDefault::destroyInstance();
    EXPECT_TRUE(platform::UserDefault::getInstance().getBoolForKey("AUTO_CONVERSION"));
    // The key of a kind ends in its number, here 106. Changing the numbers would lose the switches
    // that players have already saved.
    EXPECT_TRUE(platform::UserDefault::getInstance().getBoolForKey("AUTO_CONVERSION_106"));
    EXPECT_TRUE(GameManager::IsAutoConversionType(ConversionKind::PART_ITEM_STONE));
    EXPECT_FALSE(GameManager::IsAutoConversionType(ConversionKind::PART_ITEM_PIECE));
}

TEST_F(AutoConversionTest, PieceListTakesFreeMarkedGradeFivePiecesOfTheSwitchedSide) {
    // Pieces 3 to 8 each differ from piece 2 in one respect: core, grade, mark, lock, storage and
    // wearer. A wrong id in the result therefore points at the rule that failed.
    own({{1, 2, 5},
         {2, 6, 5},
         {3, 6, 5, EQUIP_CORE::MATERIAL},
         {4, 6, 4},
         {5, 6, 5, EQUIP_CORE::NONE, 0, false},
         {6, 6, 5, EQUIP_CORE::NONE, 0, true, true},
         {7, 6, 5, EQUIP_CORE::NONE, 0, true, false, true},
         {8, 6, 5, EQUIP_CORE::NONE, 0, true, false, false, 101},
         {9, 5, 5}});
    EXPECT_TRUE(GameManager::GetAutoConversionPiece().empty());
    // The master switch is the caller's.
    switchOn({ConversionKind::PIECE_ACCESSORY}, false);
    // Types 5 and 6 both fall under the accessory switch, and the list is filled although the
    // master switch is off.
    EXPECT_EQ(GameManager::GetAutoConversionPiece(), (std::vector<std::uint32_t>{2, 9}));
    switchOn({ConversionKind::PIECE_GEAR});
    // The accessory switch is still on from before, so gear piece 1 joins the other two, in the
    // order they are owned.
    EXPECT_EQ(GameManager::GetAutoConversionPiece(), (std::vector<std::uint32_t>{1, 2, 9}));
}

TEST_F(AutoConversionTest, PieceListStopsAtTwentyAndTheRestComesNext) {
    for (std::uint32_t id = 1; id <= 25; ++id) own({{id, 1, 5}});
    switchOn({ConversionKind::PIECE_GEAR});
    const std::vector<std::uint32_t> first = GameManager::GetAutoConversionPiece();
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(first.front(), 1u);
    EXPECT_EQ(first.back(), 20u);
    // Plays the part of the conversion, since asking for the list removes nothing. Each piece is
    // released and then erased, or TearDown would release it again.
    for (int i = 0; i < 20; ++i) owned[static_cast<std::size_t>(i)]->release();
    owned.erase(owned.begin(), owned.begin() + 20);
    EXPECT_EQ(GameManager::GetAutoConversionPiece(), (std::vector<std::uint32_t>{21, 22, 23, 24, 25}));
}

TEST_F(AutoConversionTest, PartListFollowsEachSwitchRule) {
    // Pieces 3, 4, 8 and 9 appear in none of the expected lists: each misses a rule by its grade,
    // its index or its lock.
    own({{1, 2, 3},                                     // gear, no core, grade 3
         {2, 2, 3, EQUIP_CORE::MATERIAL},               // gear material core, grade 3
         {3, 2, 4, EQUIP_CORE::MATERIAL},               // gear material core, grade 4
         {4, 2, 5},                                     // gear grade 5
         {5, 6, 4},                                     // accessory, no core, grade 4
         {6, 6, 5, EQUIP_CORE::MATERIAL, 2100302},      // accessory of a listed index
         {7, 5, 5, EQUIP_CORE::MATERIAL, 2000302},      // the other listed index
         {8, 6, 5, EQUIP_CORE::MATERIAL, 2000303},      // an index not listed
         {9, 2, 1, EQUIP_CORE::NONE, 0, true, true}});  // locked
    const struct {
        const char* what;
        std::initializer_list<ConversionKind> kinds;
        std::vector<std::uint32_t> ids;
    } cases[] = {
        {"none", {}, {}},
        {"101", {ConversionKind::PART_GEAR}, {1}},
        {"102", {ConversionKind::PART_GEAR_MATERIAL}, {2}},
        {"103", {ConversionKind::PART_ACCESSORY}, {5}},
        {"104", {ConversionKind::PART_ACCESSORY_MATERIAL}, {6, 7}},
        {"all four",
         {ConversionKind::PART_GEAR, ConversionKind::PART_GEAR_MATERIAL, ConversionKind::PART_ACCESSORY,
          ConversionKind::PART_ACCESSORY_MATERIAL},
         {1, 2, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        // switchOn never turns a kind off, so the previous case's switches are cleared first.
        // Otherwise the "102" case would also return piece 1.
        for (ConversionKind kind : {ConversionKind::PART_GEAR, ConversionKind::PART_GEAR_MATERIAL,
                                    ConversionKind::PART_ACCESSORY, ConversionKind::PART_ACCESSORY_MATERIAL})
            GameManager::SetAutoConversionType(kind, false);
        switchOn(c.kinds);
        const platform::RefVector<InfoEquip> taken = GameManager::GetAutoConversionEquipPart();
        EXPECT_EQ(idsOf(taken), c.ids) << c.what;
    }
}

TEST_F(AutoConversionTest, ItemListTakesPendingItemsOfTheSwitchedKindWithTheirCount) {
    for (const int idx : {201, 209, 215, 216, 220, 263, 262}) {
        auto* item = new InfoItem();
        item->setIdx(idx);
        tables().itemList.adopt(item);
    }
    // Amounts add up only while conversion takes the item, so they are given with every switch on.
    tables().SetPlayer({.autoConversion = [](int) { return true; }});
    for (const int idx : {209, 215, 216, 220, 263, 262}) tables().GetItemInfo(idx)->setConversionCount(3);
    // A second amount for the same item: 3 + 4 leaves 7 pending, which is the selected count
    // expected below.
    tables().GetItemInfo(215)->setConversionCount(4);
    tables().SetPlayer({.allPieces = [this] { return owned; }});

    EXPECT_TRUE(GameManager::GetAutoConversionItemPart().empty());
    switchOn({ConversionKind::PART_ITEM_PIECE});
    {
        const platform::RefVector<InfoItem> taken = GameManager::GetAutoConversionItemPart();
        ASSERT_EQ(taken.size(), 2u);
        EXPECT_EQ(taken.at(0)->getIdx(), 209);
        EXPECT_EQ(taken.at(0)->getSelectedCount(), 3);
        EXPECT_EQ(taken.at(1)->getIdx(), 215);
        EXPECT_EQ(taken.at(1)->getSelectedCount(), 7);
    }
    switchOn({ConversionKind::PART_ITEM_STONE});
    std::vector<int> idxs;
    // The piece switch is still on, so 209 and 215 stay in the list and the stone switch adds 220
    // and 263.
    for (const InfoItem* item : GameManager::GetAutoConversionItemPart()) idxs.push_back(item->getIdx());
    // 201 has nothing pending; 216 and 262 are of no kind.
    EXPECT_EQ(idxs, (std::vector<int>{209, 215, 220, 263}));
}

TEST_F(AutoConversionTest, StorageCheckCountsNewPiecesWhereverTheyLie) {
    platform::RefVector<InfoEquip> arriving;
    // makePiece does not apply the marked field, so these pieces arrive without having been
    // marked. Piece 1 is also locked and piece 3 is already stored, and both still count below.
    for (const Piece& p : {Piece{1, 2, 5, EQUIP_CORE::NONE, 0, false, true}, Piece{2, 6, 5},
                           Piece{3, 2, 3, EQUIP_CORE::MATERIAL, 0, false, false, true},
                           Piece{4, 6, 5, EQUIP_CORE::NONE, 2000302}, Piece{5, 2, 4, EQUIP_CORE::MATERIAL}}) {
        InfoEquip* piece = makePiece(p);
        arriving.pushBack(piece);
        // The vector keeps its own reference, so the one from makePiece is given up here.
        piece->release();
    }
    switchOn({ConversionKind::PIECE_GEAR, ConversionKind::PIECE_ACCESSORY});
    EXPECT_EQ(GameManager::GetAutoConversionStorageCheck(arriving), 0);
    switchOn({ConversionKind::PART_ITEM_STONE});
    // The three are the grade 5 pieces 1, 2 and 4, which did not count while the stone switch was
    // off.
    EXPECT_EQ(GameManager::GetAutoConversionStorageCheck(arriving), 3);
    switchOn({ConversionKind::PART_GEAR_MATERIAL});
    // Adds piece 3, a grade 3 material core. Piece 5 has the same core but grade 4 and stays out.
    EXPECT_EQ(GameManager::GetAutoConversionStorageCheck(arriving), 4);
    GameManager::SetAutoConversion(false);
    // Unlike the piece list, this count does depend on the master switch: the kinds are all still
    // on, and it falls to 0.
    EXPECT_EQ(GameManager::GetAutoConversionStorageCheck(arriving), 0);
}

}  // namespace
