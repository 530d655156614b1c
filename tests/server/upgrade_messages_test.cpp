/*
 * Upgrades of one piece of equipment are sent to a local server, and their outcome is checked in
 * the answer, in the player store and, for a reinforce, in the client's own copy. SetUp writes
 * tables with chances of 0 or 1, so that success and the rolled kind are certain, and then puts
 * the same piece into the store and into UserInfo under one id. The helpers send a request and
 * wait for its callback, which lets the tests read like plain function calls. Within a test the
 * gold and items carry over from one step to the next, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equipment_generated.h"
#include "net/messages/packet_manager_equipment.h"
#include "net/messages/packet_manager_equipment_upgrade.h"
#include "net/messages/packet_manager_growth.h"
#include "server/equipment_messages_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Upgrade = PacketManager::EquipmentUpgrade;

// The record, the stored piece and the client's copy all use this index, so they describe the same
// equipment.
constexpr int kUpgradeSword = 1001;

// Grade 8 costs one of item 2001 and 100 gold a reinforce, 2 rare scrolls (2004) a rare step
// and 4 of the second (2005) for the fifth, one option scroll (2003) a re-roll; levels 0 to 2
// always succeed and level 3 never does; holy water is item 2002, and option 33 is the only
// one that can be rolled.
class UpgradeMessagesTest : public EquipmentMessagesFixture {
protected:
    // The order counts: the tables are written before the server starts, and the stored piece
    // comes before the client's copy because the store hands out the id that the copy needs.
    void SetUp() override {
        EquipmentMessagesFixture::SetUp();
        Language::SetTextTable(0, {{"common_1004", "Error %d"}, {"common_1475", "No such piece"}, {"common_988", "Too few"}});
        sample.addFile("equipment_grade.json", R"([{"grade": 8, "r_order_count": 1, "r_gold": 100, "rare_scroll": 2,
                                                    "rare_scroll2": 4, "option_scroll": 1}])");
        std::string levels;
        for (int level = 0; level <= 4; ++level) {
            if (!levels.empty()) levels += ",";
            // A chance of 0 at level 3 makes failure certain and 1 makes success certain
            // elsewhere, so no test depends on a random draw. The comma goes in front of each
            // entry but the first, which keeps the list valid JSON.
            levels += R"({"r_level": )" + std::to_string(level) + R"(, "r_item": 2001, "r_per": )" +
                      (level == 3 ? "0" : "1") + "}";
        }
        sample.addFile("equipment_reinforce.json", "[" + levels + "]");
        // With chances of 0 and 1 a roll always lands on 33; its value stays random between 0.1
        // and 0.2, so the tests check it as a range.
        sample.addFile("character_passive_skill.json", R"([{"idx": 32, "prob": 0}, {"idx": 33, "prob": 1, "min": 0.1, "max": 0.2}])");
        sample.addFile("setting.json", R"([{"idx": "reinforce_holywater", "value": 2002},
                                           {"idx": "equipment_option_scroll", "value": 2003},
                                           {"idx": "equipment_rare_scroll", "value": 2004},
                                           {"idx": "equipment_rare_scroll2", "value": 2005}])");
        startWithPlayer(1000);
        addRecord(kUpgradeSword, 1, 8);
        // These entries start at a count of 0; each test gives itself the amounts it spends with
        // setItemCount.
        for (int item = 2001; item <= 2005; ++item) addItem(item, 0);
        CollectionStore::Piece piece;
        piece.index = kUpgradeSword;
        piece.grade = 8;
        piece.rareLevel = 1;
        // Requests count the options from 1, so option number 2 is the entry of kind 32 at
        // position 1.
        piece.options = {{31, 0.1f}, {32, 0.2f}};
        id = *equip->addNewPiece(kUser, piece);
        UserInfo::OwnedPiece owned;
        owned.equipIdx = kUpgradeSword;
        owned.uniqueId = id;
        owned.grade = 8;
        owned.rareLevel = 1;
        UserInfo::getInstance().addEquip(owned);
    }
    // The whole piece is read and written back with one field changed, which keeps its rare level
    // and options. The client's copy is left alone, so a later match there must come from the
    // reinforce reply.
    void setServerLevel(int level) {
        CollectionStore::Piece piece = *equip->piece(kUser, id);
        piece.reinforceLevel = level;
        ASSERT_TRUE(equip->updatePiece(kUser, piece));
    }
    // -1 means no answer yet and -2 a null reply. The wait ends on anything but -1, so a null
    // reply fails the caller's comparison at once instead of timing out.
    int reinforce(bool holyWater) {
        int result = -1;
        Growth::updateEquipReinforce(id, holyWater, [&](const char* reply) {
            result = reply ? flatbuffers::GetRoot<proto::proto_reinforceUserEquipmentReply>(reply)->result() : -2;
        });
        EXPECT_TRUE(until([&] { return result != -1; }));
        return result;
    }
    // Answer appears only in the return type and the body, so callers must name it, while Send is
    // deduced. The answer is copied out of the callback and must be default constructible for the
    // case where nothing arrives.
    template <class Answer, class Send>
    Answer waitFor(Send send) {
        bool done = false;
        Answer answer{};
        send([&](const Answer& reply) {
            answer = reply;
            done = true;
        });
        EXPECT_TRUE(until([&] { return done; }));
        return answer;
    }
    Upgrade::Rare sentRare() {
        return waitFor<Upgrade::Rare>([this](auto callback) { Upgrade::upgradeRare(id, false, callback); });
    }
    Upgrade::Option sentOption(int oldKind, int number) {
        return waitFor<Upgrade::Option>(
            [&](auto callback) { Upgrade::changeOption(id, oldKind, number, callback); });
    }
    Upgrade::Option sentSettle(bool keep) {
        return waitFor<Upgrade::Option>([&](auto callback) { Upgrade::completeOption(id, keep, callback); });
    }

    using Growth = PacketManager::Growth;
    // Given by the store in SetUp; the requests, the store lookups and the client lookup all go by
    // it.
    std::uint32_t id = 0;
};

// Four of the five steps are paid for with one of item 2001 and 100 gold each, failures included,
// so gold goes from 1000 to 600 and the item from 4 to 0. The refused step takes neither.
TEST_F(UpgradeMessagesTest, AReinforceDrawsByItsChanceAndFailuresKeepOrLowerTheLevel) {
    equip->setItemCount(kUser, 2001, 4);
    equip->setItemCount(kUser, 2002, 1);
    const struct {
        const char* what;
        int from;
        bool holyWater;
        int result;
        int level;
        std::uint32_t gold;
        std::uint32_t water;
    } steps[] = {
        {"level 0 always succeeds", 0, false, 0, 1, 900, 1},
        {"level 3 fails and falls without holy water", 3, false, 104, 2, 800, 1},
        {"with holy water it keeps the level and takes the water", 3, true, 105, 3, 700, 0},
        {"holy water asked for but none held", 3, true, 6, 3, 700, 0},
        {"below level 3 the flag takes no water", 1, true, 0, 2, 600, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // The level is set afresh for each step, so a step does not depend on how the last one
        // ended; only gold, items and water run on.
        setServerLevel(step.from);
        EXPECT_EQ(reinforce(step.holyWater), step.result);
        EXPECT_EQ(equip->piece(kUser, id)->reinforceLevel, step.level);
        EXPECT_EQ(equip->holdings(kUser)->gold, step.gold);
        EXPECT_EQ(equip->itemCount(kUser, 2002), step.water);
        if (step.result != 6) { EXPECT_EQ(UserInfo::getInstance().getEquip(id)->getReinforceLevel(), step.level); }
    }
    EXPECT_EQ(equip->itemCount(kUser, 2001), 0);
    // Nothing left to pay with.
    EXPECT_EQ(reinforce(false), 6);
}

// Steps from 1 to 4 take two of item 2004 each, so 6 go to 4, 2 and 0; the step to 5 takes all
// four of item 2005 and none of 2004. When the last request is refused both counts are 0, yet the
// report is not "Too few", so the cap is what answered.
TEST_F(UpgradeMessagesTest, RareStepsTakeTheirScrollsUpToTheGradesCap) {
    equip->setItemCount(kUser, 2004, 6);
    equip->setItemCount(kUser, 2005, 4);
    const struct {
        bool done;
        int level;
        std::int64_t scrolls;
        std::int64_t second;
    } steps[] = {{true, 2, 4, 4}, {true, 3, 2, 4}, {true, 4, 0, 4}, {true, 5, 0, 0}, {false, 5, 0, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.level);
        const Upgrade::Rare rare = sentRare();
        EXPECT_EQ(rare.done, step.done);
        if (step.done) { EXPECT_EQ(rare.rareLevel, step.level); }
        EXPECT_EQ(equip->piece(kUser, id)->rareLevel, step.level);
        EXPECT_EQ(equip->itemCount(kUser, 2004), step.scrolls);
        EXPECT_EQ(equip->itemCount(kUser, 2005), step.second);
    }
    // At the cap the refusal is worded by its code.
    EXPECT_EQ(reports.back(), "|Error 1");
}

TEST_F(UpgradeMessagesTest, ARolledCandidateWaitsUntilKeptAndIsReadBackAtStartMeanwhile) {
    // One scroll is enough for one roll. The mismatched request comes first and must not use it
    // up, or the valid roll after it would fail.
    equip->setItemCount(kUser, 2003, 1);
    std::vector<std::string> reopened;
    // The hook stands in for the re-roll screen and notes the piece, option number and kind it was
    // opened with; the value is ignored here.
    PacketManager::screens().showOptionReroll = [&](InfoEquip& piece, int number, int kind, float) {
        reopened.push_back(std::to_string(piece.getUniqueId()) + " " + std::to_string(number) + " " + std::to_string(kind));
        return true;
    };
    // The old kind must be the option's.
    EXPECT_FALSE(sentOption(31, 2).done);
    EXPECT_EQ(reports.back(), "|No such piece");

    const Upgrade::Option rolled = sentOption(32, 2);
    ASSERT_TRUE(rolled.done);
    EXPECT_EQ(rolled.kind, 33);
    EXPECT_EQ(rolled.number, 2);
    EXPECT_GE(rolled.value, 0.1f);
    EXPECT_LE(rolled.value, 0.2f);
    EXPECT_EQ(equip->itemCount(kUser, 2003), 0);
    EXPECT_FALSE(sentOption(32, 2).done) << "no scroll left";
    EXPECT_EQ(reports.back(), "|Too few");

    // The roll has been answered but not settled, so reading the open candidates opens the screen
    // again with option 2 and kind 33.
    ASSERT_TRUE(answered(PacketManager::Equipment::readEquipmentInCompleteOption));
    EXPECT_EQ(reopened, (std::vector<std::string>{std::to_string(id) + " 2 33"}));

    const Upgrade::Option kept = sentSettle(true);
    ASSERT_TRUE(kept.done);
    EXPECT_EQ(kept.kind, 33);
    EXPECT_FLOAT_EQ(kept.value, rolled.value);
    EXPECT_EQ(kept.number, 2);
    // Keeping replaces the option in place: there are still two, number 2 now has the rolled kind,
    // and number 1 is untouched.
    const CollectionStore::Piece piece = *equip->piece(kUser, id);
    ASSERT_EQ(piece.options.size(), 2u);
    EXPECT_EQ(piece.options[1].first, 33);
    EXPECT_NEAR(piece.options[1].second, rolled.value, 1e-6);
    EXPECT_EQ(piece.options[0].first, 31);

    // Settled: nothing waits, and a settle without a candidate names no option.
    ASSERT_TRUE(answered(PacketManager::Equipment::readEquipmentInCompleteOption));
    // The count is still the 1 from the first read, which shows that this read opened no screen.
    EXPECT_EQ(reopened.size(), 1u);
    const Upgrade::Option nothing = sentSettle(true);
    EXPECT_EQ(nothing.kind, 0);
    EXPECT_EQ(nothing.number, 0);
}

}  // namespace
