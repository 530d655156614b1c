/*
 * Sends grade requests for equipment to the local server and checks the reply against the store.
 * Sample tables set the price and materials, ownPiece puts pieces in the store, and grade() sends
 * one request and waits for its answer. The first fixture covers payment, materials and refusals.
 * The second builds on it with free grades, so that its cases are about the added options alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/messages/packet_manager_crafting.h"
#include "server/equipment_messages_fixture.h"
#include "server/timed_offer_checks.h"

namespace {

using Crafting = PacketManager::Crafting;

// These indexes must match the idx values in the sample equipment.json. kMain and kOtherWeapon
// share main type 1 and differ in sub type, while kArmour has main type 3.
constexpr int kMain = 1001;
constexpr int kOtherWeapon = 1003;
constexpr int kArmour = 1006;
constexpr int kPieceItem = 40005;

// Transcendence against the local server: a main piece of grade 5 with two first materials of its
// own index and one grade-5 weapon or piece item as second material, for 5000 gold.
class TranscendenceMessagesTest : public EquipmentMessagesFixture {
protected:
    void SetUp() override {
        EquipmentMessagesFixture::SetUp();
        sample.addFile("equipment.json", R"([{"idx": 1001, "type_main": 1, "type_sub": 1, "grade": 1},
            {"idx": 1003, "type_main": 1, "type_sub": 3, "grade": 1},
            {"idx": 1006, "type_main": 3, "type_sub": 6, "grade": 1}])");
        // The row's grade is the one to be reached: a grade 5 piece uses the row for 6. No row
        // leads to 7, which is why a grade 6 piece is refused as being at its top.
        sample.addFile("equipment_upgrade.json", R"([{"e_idx": 1001, "grade": 6, "price": 5000, "midx1": 1001,
            "mgrade1": 5, "mcnt1": 2, "mtype2": 102, "midx2": 0, "mgrade2": 5, "mcnt2": 1}])");
        timed_offer_checks::addOffers(sample);
    }

    // A refusal by the server is still an answer, with its code in result. An empty optional means
    // that the failure callback ran or that no answer came in time, so cases assert has_value()
    // before reading.
    std::optional<Crafting::GradeResult> grade(const Crafting::GradeRequest& request) {
        std::optional<Crafting::GradeResult> answered;
        bool failed = false;
        Crafting::gradeEquipment(
            request, [&](const Crafting::GradeResult& result) { answered = result; }, [&] { failed = true; });
        // The wait must end before the method returns, because both callbacks write to its local
        // variables.
        EXPECT_TRUE(until([&] { return answered.has_value() || failed; }));
        return answered;
    }
};

// Two grades in a row, first with a weapon as second material and then with a piece item. The
// first takes 5000 of 6000 gold, uses up all three pieces and keeps the main piece under its own
// id.
TEST_F(TranscendenceMessagesTest, AGradeSpendsGoldAndMaterialsAndAnswersTheNewGrade) {
    startWithPlayer(6000);
    addItem(kPieceItem, 3);
    const std::uint32_t main = ownPiece(kMain, 5);
    const std::uint32_t first1 = ownPiece(kMain, 5);
    const std::uint32_t first2 = ownPiece(kMain, 5);
    const std::uint32_t second = ownPiece(kOtherWeapon, 5);

    Crafting::GradeRequest request;
    request.uniqueId = main;
    request.firstPieces = {first1, first2};
    request.secondPieces = {second};
    const std::optional<Crafting::GradeResult> result = grade(request);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->succeeded());
    EXPECT_EQ(result->gold, 1000);
    EXPECT_TRUE(result->hasPiece);
    EXPECT_EQ(result->grade, 6);
    EXPECT_EQ(equip->holdings(kUser)->gold, 1000u);
    EXPECT_EQ(equip->piece(kUser, main)->grade, 6);
    for (const std::uint32_t spent : {first1, first2, second}) EXPECT_FALSE(equip->piece(kUser, spent).has_value());
    // A weapon taken a grade further opens the gear offers.
    EXPECT_EQ(timed_offer_checks::openedByMaking(), std::vector<int>{9010});

    // Piece items serve as second materials too; the reply gives their new count.
    ownPiece(kMain, 5);
    const std::uint32_t next = ownPiece(kMain, 5);
    const std::uint32_t nextFirst1 = ownPiece(kMain, 5);
    const std::uint32_t nextFirst2 = ownPiece(kMain, 5);
    // The lambda runs at once and hands over a changed copy of the holdings. Gold goes from 1000
    // back to 5000, exactly the price, so paying the full amount must be allowed.
    equip->setHoldings(kUser, [&] {
        CollectionStore::Holdings holdings = *equip->holdings(kUser);
        holdings.gold = 5000;
        return holdings;
    }());
    // Emptied first, since the old request still names pieces that have been spent.
    request = {};
    request.uniqueId = next;
    request.firstPieces = {nextFirst1, nextFirst2};
    request.pieceItems = {kPieceItem};
    const std::optional<Crafting::GradeResult> again = grade(request);
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(again->succeeded());
    // An ASSERT, because the next lines index the list and an empty one must stop the case here.
    ASSERT_EQ(again->resources.size(), 1u);
    EXPECT_EQ(again->resources[0].index, kPieceItem);
    EXPECT_EQ(again->resources[0].count, 2);
    EXPECT_EQ(equip->itemCount(kUser, kPieceItem), 2);
}

// Each row breaks one condition and keeps the others good, so the code can be tied to its cause.
// Gold of 4999, for example, is one short of the price while all the materials are right.
TEST_F(TranscendenceMessagesTest, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        std::uint32_t gold;
        int mainGrade;
        bool secondIsArmour;
        bool firstWorn;
        int firstCount;
        std::int32_t result;
    } cases[] = {
        {"at its top grade", 6000, 6, false, false, 2, 1},
        {"too little gold", 4999, 5, false, false, 2, 7},
        {"too few first materials", 6000, 5, false, false, 1, 9},
        {"an armour piece for a weapon group", 6000, 5, true, false, 2, 6},
        {"a first material a team wears", 6000, 5, false, true, 2, 70},
    };
    // Starts without gold because each case sets its own amount.
    startWithPlayer(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CollectionStore::Holdings holdings = *equip->holdings(kUser);
        holdings.gold = c.gold;
        ASSERT_TRUE(equip->setHoldings(kUser, holdings));
        Crafting::GradeRequest request;
        // Fresh pieces are made for every case. Those of earlier cases remain in the store, but
        // the request names its pieces by id, so they do not get in the way.
        request.uniqueId = ownPiece(kMain, c.mainGrade);
        // The last argument places the piece: 0 puts it on a team, -1 leaves it unworn. Worn
        // pieces must not be used up as material.
        for (int k = 0; k < c.firstCount; ++k) request.firstPieces.push_back(ownPiece(kMain, 5, c.firstWorn ? 0 : -1));
        request.secondPieces = {ownPiece(c.secondIsArmour ? kArmour : kOtherWeapon, 5)};
        // Clearing here limits the count below to this case's single report.
        reports.clear();
        const std::optional<Crafting::GradeResult> result = grade(request);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->result, c.result);
        EXPECT_EQ(reports.size(), 1u) << "the refusal is shown once";
        EXPECT_EQ(equip->holdings(kUser)->gold, c.gold);
        // The loop that follows checks that the first materials survive as well, so a refusal has
        // to come before anything is spent.
        EXPECT_EQ(equip->piece(kUser, request.uniqueId)->grade, c.mainGrade);
        for (const std::uint32_t kept : request.firstPieces) EXPECT_TRUE(equip->piece(kUser, kept).has_value());
        EXPECT_TRUE(timed_offer_checks::openedByMaking().empty());
    }
}

// The added options a grade carries: the settings give weapons 2 at grades 4 and 5 and 3 at grade 6;
// the one rollable passive row makes every rolled option (101, 0.02).
class TranscendenceOptionsTest : public TranscendenceMessagesTest {
protected:
    // Main type 5 in the table below, and the one index here whose grade adds no options.
    static constexpr int kRelic = 2001;

    // Runs the parent's set-up and then adds files under the same names, whose rows take effect:
    // these grades cost nothing, while the parent's row would ask 5000 gold from a player who has
    // none.
    void SetUp() override {
        TranscendenceMessagesTest::SetUp();
        sample.addFile("equipment.json", R"([{"idx": 1001, "type_main": 1, "type_sub": 1, "grade": 1},
            {"idx": 1003, "type_main": 1, "type_sub": 3, "grade": 1},
            {"idx": 2001, "type_main": 5, "type_sub": 13, "grade": 1}])");
        // Each row asks for one first material and no second one, so a request needs just one more
        // piece of the same index and grade.
        sample.addFile("equipment_upgrade.json", R"([
            {"e_idx": 1001, "grade": 6, "price": 0, "midx1": 1001, "mgrade1": 5, "mcnt1": 1, "mtype2": 102, "mgrade2": 5, "mcnt2": 0},
            {"e_idx": 1001, "grade": 5, "price": 0, "midx1": 1001, "mgrade1": 4, "mcnt1": 1, "mtype2": 102, "mgrade2": 4, "mcnt2": 0},
            {"e_idx": 2001, "grade": 6, "price": 0, "midx1": 2001, "mgrade1": 5, "mcnt1": 1, "mtype2": 13, "mgrade2": 5, "mcnt2": 0}])");
        sample.addFile("setting.json", R"([{"idx": "equip_suboption_count_grade4", "value": 2},
            {"idx": "equip_suboption_count_grade5", "value": 2},
            {"idx": "equip_suboption_count_grade6", "value": 3}])");
        // Row 32 has prob 0 and cannot be drawn. Row 101 has the same min and max, so its value is
        // fixed and the cases can compare rolled options exactly.
        sample.addFile("character_passive_skill.json", R"([{"idx": 32, "prob": 0, "min": 0.5, "max": 0.5},
            {"idx": 101, "prob": 1, "min": 0.02, "max": 0.02}])");
    }

    // Adds the options through the store, so a case can begin with fewer than the grade carries.
    // An empty list is accepted too.
    std::uint32_t ownPieceWithOptions(int equipIdx, int grade, const std::vector<std::pair<std::int32_t, float>>& options) {
        const std::uint32_t id = ownPiece(equipIdx, grade);
        EXPECT_TRUE(equip->addOptions(kUser, id, options));
        return id;
    }
};

// The number rolled is what the new grade carries minus what is held. From 5 to 6 with two held, 3
// - 2 = 1 is added; with none held, 3 are; from 4 to 5 with two held, 2 - 2 = 0. The relic keeps
// its one option.
TEST_F(TranscendenceOptionsTest, TheNewGradeCarriesItsAddedOptions) {
    using Options = std::vector<std::pair<std::int32_t, float>>;
    const std::pair<std::int32_t, float> rolled{101, 0.02f};
    struct Case {
        const char* what;
        int index;
        int grade;
        Options held;
        Options after;
    };
    const Options two{{201, 0.03f}, {301, 0.04f}};
    const Case cases[] = {
        {"a grade that adds one keeps the held options first", kMain, 5, two, {two[0], two[1], rolled}},
        {"a grade that adds none answers the held options", kMain, 4, two, two},
        {"a piece short of options gets all its grade carries", kMain, 5, {}, {rolled, rolled, rolled}},
        {"a relic gets none", kRelic, 5, {{201, 0.03f}}, {{201, 0.03f}}},
    };
    startWithPlayer(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Crafting::GradeRequest request;
        request.uniqueId = ownPieceWithOptions(c.index, c.grade, c.held);
        request.firstPieces = {ownPiece(c.index, c.grade)};
        const std::optional<Crafting::GradeResult> result = grade(request);
        ASSERT_TRUE(result.has_value());
        ASSERT_TRUE(result->succeeded());
        EXPECT_EQ(result->grade, c.grade + 1);
        // Vector comparison includes the order, so held options must come first and rolled ones
        // after them.
        EXPECT_EQ(result->options, c.after);
        // The store keeps them, so the next equipment read shows the same piece.
        EXPECT_EQ(equip->piece(kUser, request.uniqueId)->options, c.after);
    }
}

// The request names no first material where the row asks for one, which gives code 9, as in the
// refusal cases above. The two held options must not become three.
TEST_F(TranscendenceOptionsTest, ARefusedGradeAddsNoOption) {
    startWithPlayer(0);
    Crafting::GradeRequest request;
    request.uniqueId = ownPieceWithOptions(kMain, 5, {{201, 0.03f}, {301, 0.04f}});
    const std::optional<Crafting::GradeResult> result = grade(request);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->result, 9);
    EXPECT_EQ(equip->piece(kUser, request.uniqueId)->options.size(), 2u);
}

}  // namespace
