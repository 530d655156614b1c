/*
 * Sends reinforcement, feeding, core and data chip messages through the client's message layer to
 * the local server, then compares the player state with what the server answered or stored. A test
 * first adds its tables or scripted replies, then starts with a player, hands out records, pieces
 * and items, and sends inside answered, whose result is asserted before anything is read. The
 * fixture's calls and reports lists grow from one send to the next, so the loops clear them before
 * each send. One last test groups chip materials directly, with no server.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/equipment/info_equip_data_chip.h"
#include "net/messages/packet_manager_data_chip.h"
#include "net/messages/packet_manager_growth.h"
#include "server/equipment_messages_fixture.h"

namespace {

using Growth = PacketManager::Growth;
using DataChip = PacketManager::DataChip;

// Record indexes of the test pieces. The kind given to addRecord, 1 for the sword and 6 for the
// ring, is the number expected back in the quest calls, as in "eventQuest 4 1 6 1".
constexpr int kGrowthSword = 1001;
constexpr int kGrowthRing = 6001;

class GrowthMessagesTest : public EquipmentMessagesFixture {
protected:
    // Reads the client's balance, so a check against it shows what the reply left in the player
    // state, not what the server stored.
    static std::uint32_t gold() { return UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GOLD)); }
};

TEST_F(GrowthMessagesTest, AReinforcementRaisesTheLevelAndTakesTheServersCountsAndGold) {
    // Grade 3 costs one of item 501 and 100 gold a step, and every step succeeds.
    sample.addFile("equipment_grade.json", R"([{"grade": 3, "r_order_count": 1, "r_gold": 100}])");
    sample.addFile("equipment_reinforce.json", R"([{"r_level": 0, "r_item": 501, "r_per": 1.0},
                                                   {"r_level": 1, "r_item": 501, "r_per": 1.0},
                                                   {"r_level": 2, "r_item": 501, "r_per": 1.0}])");
    // The player starts with 1000 gold, so two paid steps at 100 each leave 900 and then 800.
    startWithPlayer(1000);
    addRecord(kGrowthSword, 1);
    addRecord(kGrowthRing, 6);
    // Two of item 501 pay for exactly two steps, which makes the third attempt fail. Item 502 is
    // not in the reinforcement table and has to stay at 4 throughout.
    addItem(501, 2);
    addItem(502, 4);
    const std::uint32_t sword = ownPiece(kGrowthSword, 3);
    const std::uint32_t ring = ownPiece(kGrowthRing, 3);
    // The steps share one player and depend on their order: each row's gold and material are
    // totals after the rows before it. The last row expects the sword still at level 1, since the
    // refusal changes nothing.
    const struct {
        const char* what;
        std::uint32_t id;
        std::vector<std::string> calls;
        std::vector<std::string> reports;
        int level;
        std::uint32_t gold;
        std::uint32_t material;
    } steps[] = {
        // The message's loading cover is up while the reinforcement is out, and down before its steps.
        {"a weapon counts under its kind and 7",
         sword,
         {"showLoading", "hideLoading", "achievement 15 1", "eventQuest 4 1 1 1", "internQuest 4 1 1 1", "eventQuest 4 1 7 1",
          "internQuest 4 1 7 1", "portrait 10014", "portrait 1017", "topInfo"},
         {},
         1,
         900,
         1},
        {"an accessory under its kind only",
         ring,
         {"showLoading", "hideLoading", "achievement 15 1", "eventQuest 4 1 6 1", "internQuest 4 1 6 1", "portrait 10014", "portrait 1017",
          "topInfo"},
         {},
         1,
         800,
         0},
        {"no material left", sword, {"showLoading", "hideLoading"}, {"|Too few materials"}, 1, 800, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        calls.clear();
        reports.clear();
        ASSERT_TRUE(answered([&](auto done) { Growth::updateEquipReinforce(step.id, true, done); }));
        EXPECT_EQ(calls, step.calls);
        EXPECT_EQ(reports, step.reports);
        EXPECT_EQ(UserInfo::getInstance().getEquip(step.id)->getReinforceLevel(), step.level);
        EXPECT_EQ(gold(), step.gold);
        EXPECT_EQ(itemCount(501), step.material);
        EXPECT_EQ(itemCount(502), 4u);
    }
}

// The reply is applied in two independent parts: the piece's level needs a held piece, while the
// item counts and the gold are taken even when there is none.
TEST_F(GrowthMessagesTest, AReinforcementOfAPieceNoLongerHeldStillTakesTheCountsAndGold) {
    // The scripted reply names piece 77, which the test never hands out, and gives totals, not
    // differences: gold 4321 is the new balance.
    sample.writeRoutes(R"({"routes": [{"method": "POST", "path": "v0/user/equipment/reinforceUserEquipment",
        "reply": "proto_reinforceUserEquipmentReply",
        "body": {"result": 3, "unique_id": 77, "reinforce_level": 9, "item_a": 501, "count_a": 6,
                 "item_b": 502, "count_b": 2, "gold": 4321}}]})");
    startWithPlayer();
    // Both items begin at zero, so the 6 and 2 checked below can come only from the reply.
    addItem(501, 0);
    addItem(502, 0);
    ASSERT_TRUE(answered([](auto done) { Growth::updateEquipReinforce(77, false, done); }));
    // An unknown code applies the reply without counters.
    EXPECT_EQ(calls, (std::vector<std::string>{"showLoading", "hideLoading", "portrait 10014", "portrait 1017", "topInfo"}));
    EXPECT_EQ(itemCount(501), 6u);
    EXPECT_EQ(itemCount(502), 2u);
    EXPECT_EQ(gold(), 4321u);
}

TEST_F(GrowthMessagesTest, FedItemsAndPiecesLeaveOnceAndTheirSelectionsAreCleared) {
    startWithPlayer();
    addRecord(kGrowthSword, 1);
    addItem(210, 9);
    addItem(211, 3);
    auto* recipe = new InfoMaking();
    recipe->setResultIdx(kGrowthSword);
    // The recipe goes to the table and the test does not release it itself, unlike the chips of
    // the socket test.
    tables().makingEquipList.adopt(recipe);
    // Both pieces have the same index and grade, so the unique id alone decides which of them
    // leaves.
    const std::uint32_t fed = ownPiece(kGrowthSword, 2);
    const std::uint32_t kept = ownPiece(kGrowthSword, 2);
    InfoItem* many = tables().GetItemInfo(210);
    InfoItem* few = tables().GetItemInfo(211);
    // The selected count is the amount fed: 4 of 9 leaves 5 and 1 of 3 leaves 2.
    many->setSelectedCount(4);
    few->setSelectedCount(1);

    ASSERT_TRUE(answered([&](auto done) {
        Growth::updateUserEquipmentExp(recipe, {many, few}, {UserInfo::getInstance().getEquip(fed)}, done);
    }));
    // The server listed the fed items' new counts: they are not taken away a second time.
    EXPECT_EQ(itemCount(210), 5u);
    EXPECT_EQ(itemCount(211), 2u);
    EXPECT_EQ(many->getSelectedCount(), 0);
    EXPECT_EQ(few->getSelectedCount(), 0);
    EXPECT_EQ(UserInfo::getInstance().getEquip(fed), nullptr);
    EXPECT_NE(UserInfo::getInstance().getEquip(kept), nullptr);
    EXPECT_EQ(equip->recipe(kUser, kGrowthSword).currentExp, 15);
    // Each fed item gets one line with its negative amount; the fed piece gets none.
    EXPECT_EQ(calls, (std::vector<std::string>{"rewardLine 3 210 -4", "rewardLine 3 211 -1"}));

    // More than is held: refused, and nothing changes.
    many->setSelectedCount(50);
    ASSERT_TRUE(answered([&](auto done) { Growth::updateUserEquipmentExp(recipe, {many}, {}, done); }));
    EXPECT_EQ(reports, (std::vector<std::string>{"|Too few items"}));
    EXPECT_EQ(itemCount(210), 5u);
    EXPECT_EQ(many->getSelectedCount(), 50);
}

TEST_F(GrowthMessagesTest, FeedRepliesOutsideTheTableShowNothingAndAWornPieceWithoutIdsSaysSo) {
    // Each reply serves one request, and the four are used up in the order written, so the
    // expected texts below must keep the same order.
    sample.writeRoutes(R"({"routes": [
        {"method": "POST", "path": "v1/user/equipment/updateUserEquipmentExp",
         "reply": "proto_updateUserEquipmentExpReply", "body": {"result": 108}, "times": 1},
        {"method": "POST", "path": "v1/user/equipment/updateUserEquipmentExp",
         "reply": "proto_updateUserEquipmentExpReply", "body": {"result": 77}, "times": 1},
        {"method": "POST", "path": "v1/user/equipment/updateUserEquipmentExp",
         "reply": "proto_updateUserEquipmentExpReply", "body": {}, "times": 1},
        {"method": "POST", "path": "v1/user/equipment/updateUserEquipmentExp",
         "reply": "proto_updateUserEquipmentExpReply", "body": {"result": 50}, "times": 1}]})");
    Language::SetTextTable(0,
                           {{"common_1004", "Error %d"}, {"common_236", "Worn"}, {"common_2113", "Closed"}});
    startWithPlayer();
    // In order: 108 shows the worn text, 77 shows nothing, the empty body reads as result 0 and
    // shows the general error text with that number, and 50 shows the closed text.
    const std::vector<std::vector<std::string>> expected = {{"|Worn"}, {}, {"|Error 0"}, {"|Closed"}};
    for (const std::vector<std::string>& shown : expected) {
        reports.clear();
        // The null recipe and empty lists must be accepted by the sender, as the scripted replies
        // do not depend on the request.
        ASSERT_TRUE(answered([](auto done) { Growth::updateUserEquipmentExp(nullptr, {}, {}, done); }));
        EXPECT_EQ(reports, shown);
    }
}

TEST_F(GrowthMessagesTest, InjectedPiecesLeaveAndTheRecipeTakesTheServersCount) {
    startWithPlayer();
    addRecord(kGrowthSword, 1);
    auto* recipe = new InfoMaking();
    recipe->setResultIdx(kGrowthSword);
    tables().makingEquipList.adopt(recipe);
    const std::uint32_t first = ownPiece(kGrowthSword, 2);
    const std::uint32_t second = ownPiece(kGrowthSword, 2);

    ASSERT_TRUE(answered([&](auto done) {
        Growth::updateUserEquipmentCore(*recipe, {first, second}, done);
    }));
    EXPECT_EQ(recipe->getDeliveredCoreCount(), 2);
    EXPECT_TRUE(UserInfo::getInstance().getEquip().empty());
    // An empty list changes only the count, to what the server holds.
    recipe->setDeliveredCoreCount(0);
    ASSERT_TRUE(answered([&](auto done) { Growth::updateUserEquipmentCore(*recipe, {}, done); }));
    EXPECT_EQ(recipe->getDeliveredCoreCount(), 2);
    // A piece the player no longer has: the recipe stays as it is.
    recipe->setDeliveredCoreCount(5);
    ASSERT_TRUE(answered([&](auto done) { Growth::updateUserEquipmentCore(*recipe, {first}, done); }));
    EXPECT_EQ(recipe->getDeliveredCoreCount(), 5);
    EXPECT_TRUE(reports.empty());
}

TEST_F(GrowthMessagesTest, MaterialChipsTravelGroupedByIndexAndTheServerSpendsThem) {
    // The server knows the chip kinds from its table: all of grade 1, and 12 rises to 13.
    sample.addFile("equipment_data_chip.json", R"([{"idx": 7, "type_main": 40, "grade": 1},
        {"idx": 9, "type_main": 41, "grade": 1}, {"idx": 12, "type_main": 42, "grade": 1},
        {"idx": 13, "type_main": 42, "grade": 2}])");
    startWithPlayer();
    addRecord(kGrowthSword, 1);
    const std::uint32_t sword = ownPiece(kGrowthSword, 3);
    addItem(7, 5);
    addItem(9, 5);
    addItem(12, 1);
    // Makes a record the caller has to release; none of these are handed to a table.
    const auto chip = [](int idx, int typeMain) {
        auto* record = new InfoEquipDataChip();
        record->setIdx(idx);
        record->setTypeMain(typeMain);
        return record;
    };
    InfoEquipDataChip* seven = chip(7, 40);
    InfoEquipDataChip* nine = chip(9, 41);
    InfoEquipDataChip* twelve = chip(12, 42);

    // The steps build on each other: socket 2 must be unlocked before chip 12 can go in. Mount and
    // release take the chip before the socket, while the option and grade changes take the socket
    // before the chip.
    ASSERT_TRUE(answered([&](auto done) { DataChip::sendEquipUnLockSocket(sword, 2, done); }));
    ASSERT_TRUE(answered([&](auto done) { DataChip::sendEquipMountSocket(sword, 12, 2, done); }));
    ASSERT_TRUE(answered([&](auto done) { DataChip::sendDataChipOptionChange(sword, 2, 12, done); }));
    ASSERT_TRUE(answered([&](auto done) {
        DataChip::sendDataChipGradeChange(sword, 2, 12, {seven, nine, seven}, done);
    }));
    // Chip 7 was listed twice and chip 9 once, so the server goes from 5 to 3 and from 5 to 4.
    EXPECT_EQ(equip->itemCount(kUser, 7), 3);
    EXPECT_EQ(equip->itemCount(kUser, 9), 4);
    EXPECT_EQ(CollectionStore::socketOf(*equip->piece(kUser, sword), 2), 12);
    EXPECT_EQ(equip->itemCount(kUser, 12), 0);
    ASSERT_TRUE(answered([&](auto done) { DataChip::sendEquipReleaseSocket(sword, 12, 2, done); }));
    // After the release the socket reads 1, the value of an open socket with no chip, and the chip
    // is back among the items.
    EXPECT_EQ(CollectionStore::socketOf(*equip->piece(kUser, sword), 2), 1);
    EXPECT_EQ(equip->itemCount(kUser, 12), 1);
    // The screens apply the socket replies: the player state is untouched.
    EXPECT_EQ(itemCount(12), 1u);
    EXPECT_EQ(itemCount(7), 5u);
    // Each record is released once, although seven stood twice in the material list.
    for (InfoEquipDataChip* record : {seven, nine, twelve}) record->release();
}

// Grouping merges equal indexes even when they are not adjacent: 7, 9, 7 becomes two of 7 followed
// by one of 9. The null entry is skipped, not counted.
TEST(DataChipMaterialsTest, ChipsGroupByIndexInTheOrderEachFirstAppears) {
    InfoEquipDataChip seven;
    seven.setIdx(7);
    seven.setTypeMain(40);
    InfoEquipDataChip nine;
    nine.setIdx(9);
    nine.setTypeMain(41);
    const auto grouped = DataChip::groupMaterials({&seven, &nine, &seven, nullptr});
    // Pins an entry at twelve bytes, so a change of its layout stops the build.
    static_assert(sizeof(grouped[0]) == 12);
    ASSERT_EQ(grouped.size(), 2u);
    EXPECT_EQ((std::vector<int>{grouped[0].type(), grouped[0].index(), grouped[0].count()}),
              (std::vector<int>{40, 7, 2}));
    EXPECT_EQ((std::vector<int>{grouped[1].type(), grouped[1].index(), grouped[1].count()}),
              (std::vector<int>{41, 9, 1}));
    EXPECT_TRUE(DataChip::groupMaterials({}).empty());
}

}  // namespace
