/*
 * Checks the player's equipment list: how a piece is made from its table record, how pieces are
 * filtered and removed, and how much experience they offer to a recipe. Records go into the
 * equipment tables first, because addEquip looks the index up there and adds nothing without a
 * match. New pieces go to the front, so expected lists run from the latest to the earliest.
 * Filters hand out a reference with each piece, which the test must give back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_exp.h"
#include "data/equipment/info_making.h"
#include "data/records/info_equip.h"
#include "player_fixture.h"

namespace {

class UserInfoEquipsTest : public PlayerFixture {
protected:
    static EquipmentTables& tables() { return GameManager::getInstance().equipment(); }

    // A table record of that index and main type.
    static void giveRecord(int index, int mainType, int subType = 1, bool canTrans = false) {
        // The record is handed to the list by adopt, so no release follows here.
        auto* record = new InfoEquip();
        record->setIndex(index);
        record->setMainType(mainType);
        record->setSubType(subType);
        record->setCanTransMaterial(canTrans);
        tables().equipList.adopt(record);
    }

    static UserInfo::OwnedPiece piece(int index, std::uint32_t uniqueId, int grade = 1,
                                      bool storage = false) {
        UserInfo::OwnedPiece given;
        given.equipIdx = index;
        given.uniqueId = uniqueId;
        given.grade = grade;
        given.storage = storage;
        // Rare level 3 is given to each piece so that the fixed level 1 of relics shows up as a
        // change.
        given.rareLevel = 3;
        return given;
    }

    // Also gives back the reference each filter result carries; without that, the checks for a
    // count of 1 would fail.
    static std::vector<std::uint32_t> uniqueIds(std::vector<InfoEquip*> pieces) {
        std::vector<std::uint32_t> ids;
        for (InfoEquip* held : pieces) {
            ids.push_back(held->getUniqueId());
            held->release();
        }
        return ids;
    }
};

TEST_F(UserInfoEquipsTest, AddedPiecesCopyTheirRecordAndGoToTheFront) {
    giveRecord(1001, 1, 1, true);
    giveRecord(5001, 5);
    giveRecord(6001, 6);

    UserInfo::OwnedPiece weapon = piece(1001, 11, 4, true);
    // The kind 0 at the second place is skipped along with its value 2.0. Kind 5 comes third here,
    // so it lands in option slot 1 but keeps the mark 3.
    weapon.optionKinds = {3, 0, 5, 0, 0, 0};
    weapon.optionValues = {1.5f, 2.0f, 4.0f, 0.0f, 0.0f, 0.0f};
    weapon.reinforceLevel = 7;
    // Sockets arrive as JSON text, and the members socket1 and socket2 become the two socket
    // values.
    weapon.sockets = R"({"socket1": 9, "socket2": 4})";
    user().addEquip(weapon);
    user().addEquip(piece(5001, 12));
    user().addEquip(piece(6001, 13));

    ASSERT_EQ(user().getEquip().size(), 3u);
    EXPECT_EQ(user().getEquip().front()->getUniqueId(), 13u);
    const InfoEquip* added = user().getEquip(11);
    ASSERT_NE(added, nullptr);
    // The piece is a copy, so changing its grade or reinforcement leaves the table record alone.
    EXPECT_NE(added, tables().GetEquip(1001));
    EXPECT_EQ(added->getIndex(), 1001);
    EXPECT_EQ(added->getRareLevel(), 3);
    EXPECT_EQ(added->getGrade(), 4);
    EXPECT_EQ(added->getReinforceLevel(), 7);
    EXPECT_TRUE(added->getStorage());
    EXPECT_TRUE(added->getCanTransMaterial());
    EXPECT_EQ(added->getSocket1(), 9);
    EXPECT_EQ(added->getSocket2(), 4);
    // Options of kind 0 are not added; the others fill the slots in order, marked by position.
    EXPECT_EQ(added->getOptionKind(0), 3);
    EXPECT_FLOAT_EQ(added->getOptionSlotValue(0), 1.5f);
    EXPECT_EQ(added->getOptionMark(0), 1);
    EXPECT_EQ(added->getOptionKind(1), 5);
    EXPECT_EQ(added->getOptionMark(1), 3);
    // Relics always carry rare level 1.
    EXPECT_EQ(user().getEquip(12)->getRareLevel(), 1);
    EXPECT_EQ(user().getEquip(13)->getRareLevel(), 1);
}

TEST_F(UserInfoEquipsTest, UnknownIndicesAndOwnedIdsAddNothingAndRemovalReleasesThePiece) {
    giveRecord(1001, 1);
    user().addEquip(piece(1001, 21));
    // The unique id decides whether a piece is already owned; the same index may be held several
    // times under different ids.
    user().addEquip(piece(1001, 21));
    user().addEquip(piece(4040, 22));
    ASSERT_EQ(user().getEquip().size(), 1u);
    EXPECT_TRUE(user().isHaveEquip(21));
    EXPECT_FALSE(user().isHaveEquip(22));

    InfoEquip* held = user().getEquip(21);
    // Keeps the piece alive past its removal, so that its count can still be read.
    held->retain();
    user().subEquip(21);
    // A second removal finds nothing. If it released again, the count below would not be 1.
    user().subEquip(21);
    EXPECT_TRUE(user().getEquip().empty());
    EXPECT_EQ(held->getReferenceCount(), 1u);
    held->release();
}

TEST_F(UserInfoEquipsTest, FiltersKeepListOrderAndHonourTheStorageArgument) {
    giveRecord(1001, 1, 1);
    giveRecord(2001, 2, 11);
    user().addEquip(piece(1001, 1, 3, false));
    user().addEquip(piece(2001, 2, 3, true));
    user().addEquip(piece(1001, 3, 5, true));
    user().getEquip(3)->setReinforceLevel(2);

    struct Case {
        const char* what;
        std::vector<InfoEquip*> found;
        std::vector<std::uint32_t> expected;
    };
    // The last argument selects by storage: 0 takes pieces outside it, 1 stored ones and 2 both.
    // The list order is 3, 2, 1, so grade 3 with argument 2 gives {2, 1}.
    const Case cases[] = {
        {"grade, all", user().getEquipByGrade(3, 2), {2, 1}},
        {"grade, stored", user().getEquipByGrade(3, 1), {2}},
        {"grade, outside", user().getEquipByGrade(3, 0), {1}},
        {"reinforce", user().getEquipByReinforce(2, 2), {3}},
        {"type, stored", user().getEquipByEquipType(1, 1), {3}},
        {"core type", user().getEquipByCoreType(static_cast<int>(EQUIP_CORE::NONE), 0), {1}},
        // Sub type 1 is a tanker's weapon; sub type 11 any class may use.
        {"class 1", user().getEquipByClassType(1, 2), {3, 2, 1}},
        {"class 2", user().getEquipByClassType(2, 2), {2}},
        {"index", user().getEquipList(1001), {3, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(uniqueIds(c.found), c.expected) << c.what;
    for (const InfoEquip* held : user().getEquip()) EXPECT_EQ(held->getReferenceCount(), 1u);
}

TEST_F(UserInfoEquipsTest, EquipmentExperienceCountsOnlyFreeMaterialsOfTheResultsType) {
    // The grade limit is 4, so a grade 5 piece is left out even though the table has a row for it.
    GameManager::SetSettingValue(E_SETTING::EQUIP_LIMIT_LEVOL, 4.0f);
    giveRecord(1001, 1);
    giveRecord(1002, 1);
    giveRecord(2001, 2);
    // Gives rows worth 10, 20 and 50 for grades 1, 2 and 5 of main type 1.
    for (int grade : {1, 2, 5}) {
        auto* row = new InfoEquipExp();
        row->setTypeMain(1);
        row->setGrade(grade);
        row->setExp(grade * 10);
        tables().equipExpList.adopt(row);
    }
    InfoMaking recipe;
    recipe.setResultIdx(1002);
    recipe.setMaterialIdx(1, 1001);
    recipe.setExp(7);
    // With nothing owned, the result is the recipe's own experience.
    EXPECT_EQ(user().getAllEquipExp(recipe), 7);

    user().addEquip(piece(1002, 1, 1));        // counts 10
    user().addEquip(piece(1002, 2, 2));        // counts 20
    user().addEquip(piece(1001, 3, 1));        // the core material
    user().addEquip(piece(1002, 4, 5));        // above the grade limit
    user().addEquip(piece(1002, 5, 1, true));  // stored
    user().addEquip(piece(2001, 6, 1));        // another type
    user().addEquip(piece(1002, 7, 1));
    user().getEquip(7)->setLock(true);
    user().addEquip(piece(1002, 8, 1));
    user().getEquip(8)->setWearer(101);
    // The recipe's 7 plus 10 and 20 from the first two pieces makes 37. Each of the other six
    // fails one condition.
    EXPECT_EQ(user().getAllEquipExp(recipe), 37);

    // Without a record for the result there is no type to match, and the answer is 0, without even
    // the recipe's own 7.
    recipe.setResultIdx(9999);
    EXPECT_EQ(user().getAllEquipExp(recipe), 0);
    GameManager::SetSettingValue(E_SETTING::EQUIP_LIMIT_LEVOL, 0.0f);
}

TEST_F(UserInfoEquipsTest, TheTablesSeeTheOwnedPiecesThroughThePlayerState) {
    giveRecord(1001, 1);
    user().addEquip(piece(1001, 31));
    user().addEquip(piece(1001, 32));
    // The tables reach the owned pieces through the player state, and they come in the player's
    // order, latest first.
    const std::vector<InfoEquip*> owned = tables().GetOwnedPieces(1001);
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0]->getUniqueId(), 32u);
    // Borrowed: the refresh keeps no reference.
    EXPECT_EQ(owned[0]->getReferenceCount(), 1u);
    EXPECT_EQ(tables().GetPlayer().piece(31), user().getEquip(31));
    // Goods of kind 1 are what the tables read as gold.
    user().setGoods(1, 1234);
    EXPECT_EQ(tables().GetPlayer().gold(), 1234);
    user().setGoods(1, 0);
}

}  // namespace
