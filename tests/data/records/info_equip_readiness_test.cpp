/*
 * Tests what a piece of equipment says can be done with it at the moment: whether a deck wears it
 * and whether it can be reinforced, raised, upgraded, used as transfer material or marked for
 * conversion. Table rows and items are loaded as JSON, while the player's side comes from
 * callbacks that read the fixture's own fields, so a test changes a field and asks the same piece
 * again. A row has to be loaded before a piece is made from it. The fixture owns the pieces and
 * drops the callbacks before it releases them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/equipment/equipment_rows.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/records/info_equip.h"

namespace {

// The first material is bound to the upgraded piece, since "e_idx" and "midx1" get the same index,
// while the second is chosen by type with index 0. The three other material slots stay 0. For
// example, (10, 6, 5, 1, 102, 5, 2) lets piece 10 reach grade 6 for one piece 10 of grade 5 and
// two pieces of type 102 and grade 5.
std::string upgradeRow(int upgraded, int grade, int firstGrade, int firstCount, int secondType,
                       int secondGrade, int secondCount) {
    return R"({"e_idx": )" + std::to_string(upgraded) + R"(, "grade": )" + std::to_string(grade) +
           R"(, "price": 1, "count": 1, "mtype1": 5, "midx1": )" + std::to_string(upgraded) +
           R"(, "mcnt1": )" + std::to_string(firstCount) + R"(, "mtype2": )" + std::to_string(secondType) +
           R"(, "midx2": 0, "mcnt2": )" + std::to_string(secondCount) +
           R"(, "mtype3": 0, "midx3": 0, "mcnt3": 0, "mtype4": 0, "midx4": 0, "mcnt4": 0, "mtype5": 0, "midx5": 0,
           "mcnt5": 0, "mgrade1": )" +
           std::to_string(firstGrade) + R"(, "mgrade2": )" + std::to_string(secondGrade) + "}";
}

// Stands in for the player through four fields: the owned pieces, the deck texts, the gold and the
// conversion switches. Tests set them directly, before or after making pieces.
class InfoEquipReadinessTest : public loader_kit::TableTest {
protected:
    InfoEquipReadinessTest() : TableTest("equipment") {}

    void SetUp() override {
        TableTest::SetUp();
        // The callbacks capture the fixture and read its fields when called, so a later change to
        // gold or decks takes effect without registering them again.
        tables.SetPlayer({
            .allPieces = [this] { return owned; },
            .piece = [this](unsigned int id) -> InfoEquip* {
                // The first piece with the id wins, and an id that nobody owns gives null, so
                // tests give their pieces different unique ids.
                const auto found = std::find_if(owned.begin(), owned.end(),
                                                [id](const InfoEquip* p) { return p->getUniqueId() == id; });
                return found != owned.end() ? *found : nullptr;
            },
            .deckEquipments = [this] { return decks; },
            .gold = [this] { return gold; },
            .autoConversion =
                [this](int type) {
                    // A switch is on exactly when its type is listed, so an empty list means that
                    // all are off.
                    return std::find(switches.begin(), switches.end(), type) != switches.end();
                },
        });
        // Selects by index alone. Pieces of every grade come back, including the one being asked
        // about, so the caller has to sort those out.
        tables.SetOwnedPieces([this](int index) {
            std::vector<InfoEquip*> of;
            for (InfoEquip* piece : owned) {
                if (piece->getIndex() == index) of.push_back(piece);
            }
            return of;
        });
    }

    // The callbacks hold a pointer to this fixture and hand out its pieces, so they are cleared
    // before the pieces are released and the fixture goes away.
    void TearDown() override {
        tables.SetPlayer({});
        tables.SetOwnedPieces({});
        for (InfoEquip* piece : owned) piece->release();
        // Settings are not part of the fixture and would carry over into the next test, so the
        // three used here go back to 0.
        GameManager::SetSettingValue(E_SETTING::EQUIPMENT_REINFORCE_LIMIT, 0.0f);
        GameManager::SetSettingValue(E_SETTING::EQUIPMENT_RARE_SCROLL, 0.0f);
        GameManager::SetSettingValue(E_SETTING::EQUIPMENT_RARE_SCROLL2, 0.0f);
        TableTest::TearDown();
    }

    // The row for the index must be loaded already. The given grade replaces the one from the row,
    // and the fixture keeps the piece until TearDown releases it, so a test must not release it
    // itself.
    InfoEquip* own(int index, int grade, unsigned int uniqueId) {
        auto* piece = new InfoEquip(tables.GetEquip(index));
        piece->setGrade(grade);
        piece->setUniqueId(uniqueId);
        owned.push_back(piece);
        return piece;
    }

    EquipmentTables& tables = manager.equipment();
    std::vector<InfoEquip*> owned;
    // One JSON text per deck, each an array of heroes with the unique ids of what they wear.
    std::vector<std::string> decks;
    long long gold = 0;
    std::vector<int> switches;
};

// The piece has main type 2 and is looked for under "e2"; the same id under "e1" does not count.
TEST_F(InfoEquipReadinessTest, DeckTextsWearAPieceByItsSlotAndUniqueId) {
    ASSERT_TRUE(load(false, equipment_rows::piece(1, 2, 6, 6)));
    InfoEquip* armour = own(1, 6, 77);
    struct Case {
        const char* json;
        bool worn;
    };
    // 4294967373 is 2^32 + 77, which would turn into 77 if it were cut to 32 bits. 4294967295 is
    // the largest unsigned 32-bit number and still names a hero, while hero 0 stands for nobody.
    // The text with two heroes shows that the search goes on after an entry that does not match.
    const Case cases[] = {
        {"", false},
        {"[]", false},
        {"{not json", false},
        {R"({"idx": 1, "e2": 77})", false},
        {R"([{"idx": 4, "e2": 77}])", true},
        {R"([{"idx": 4, "e1": 77}])", false},
        {R"([{"idx": 0, "e2": 77}])", false},
        {R"([{"idx": 4, "e2": "77"}])", false},
        {R"([{"idx": 4, "e2": 5}, {"idx": 9, "e2": 77}])", true},
        // Only whole numbers within 32 bits count; anything else is an empty slot or no hero.
        {R"([{"idx": 4, "e2": 77.0}])", false},
        {R"([{"idx": 4, "e2": 4294967373}])", false},
        {R"([{"idx": -4, "e2": 77}])", false},
        {R"([{"idx": true, "e2": 77}])", false},
        {R"([{"idx": 4294967295, "e2": 77}])", true},
    };
    for (const Case& c : cases) EXPECT_EQ(armour->isUsingInDeck(c.json), c.worn) << c.json;

    // A piece with unique id 0 never matches a deck entry of 0.
    InfoEquip* unsent = own(1, 6, 0);
    EXPECT_FALSE(unsent->isUsingInDeck(R"([{"idx": 4, "e2": 0}])"));

    EXPECT_FALSE(armour->isEquipedEquipment());
    // The match is in the second text, so an empty first deck must not end the search.
    decks = {"[]", R"([{"idx": 4, "e2": 77}])"};
    EXPECT_TRUE(armour->isEquipedEquipment());
}

TEST_F(InfoEquipReadinessTest, ReinforceNeedsLevelsGradeItemsAndGold) {
    ASSERT_TRUE(load(false, equipment_rows::piece(1, 1, 1, 6)));
    ASSERT_TRUE(load(false, equipment_rows::piece(2, 5, 13, 6)));
    for (int level = 0; level < 3; ++level)
        ASSERT_TRUE(loader_kit::loadRow("equipment_reinforce", false, equipment_rows::reinforce(level)));
    ASSERT_TRUE(loader_kit::loadRow("equipment_grade", false, equipment_rows::grade(6, 1, 0)));
    ASSERT_TRUE(loader_kit::loadRow("item", false, equipment_rows::item(301)));
    // Level 2 becomes the last one, although a reinforce row for level 2 is loaded.
    GameManager::SetSettingValue(E_SETTING::EQUIPMENT_REINFORCE_LIMIT, 2.0f);
    InfoEquip* weapon = own(1, 6, 1);
    InfoEquip* relic = own(2, 6, 2);
    // Exactly enough for a step from level 0: the cases below fail with one item or one gold less.
    tables.GetItemInfo(301)->setCount(3);
    gold = 500;
    EXPECT_TRUE(weapon->isReinforceEnabled());
    EXPECT_FALSE(relic->isReinforceEnabled()) << "relics are not reinforced";

    struct Case {
        int grade;
        int level;
        unsigned int items;
        long long gold;
        bool enabled;
    };
    // Each refused case misses one condition: grade 5 is too low, level 2 is at the limit, 2 items
    // are one short, 499 gold is one short, and negative gold must count as too little. Grade 7
    // passes without a grade row of its own.
    for (const Case& c : {Case{5, 0, 3, 500, false}, Case{6, 2, 3, 500, false}, Case{6, 1, 2, 500, false},
                          Case{6, 1, 3, 499, false}, Case{6, 1, 3, -1, false}, Case{7, 1, 9, 900, true}}) {
        SCOPED_TRACE(c.grade * 100 + c.level);
        weapon->setGrade(c.grade);
        weapon->setReinforceLevel(c.level);
        tables.GetItemInfo(301)->setCount(c.items);
        gold = c.gold;
        EXPECT_EQ(weapon->isReinforceEnabled(), c.enabled);
    }
    weapon->setReinforceLevel(2);
    EXPECT_TRUE(weapon->isReinforceMax());
}

TEST_F(InfoEquipReadinessTest, RareStepsUseTheSecondScrollForTheFifth) {
    ASSERT_TRUE(load(false, equipment_rows::piece(1, 1, 1, 6)));
    ASSERT_TRUE(load(false, equipment_rows::piece(2, 1, 1, 7)));
    ASSERT_TRUE(loader_kit::loadRow("equipment_grade", false, equipment_rows::grade(6, 1, 0)));
    // The last number is what the fifth step costs in second scrolls. With 4 the piece can go to
    // rare level 5, while the 0 of grade 6 ends it at level 4.
    ASSERT_TRUE(loader_kit::loadRow("equipment_grade", false, equipment_rows::grade(7, 1, 4)));
    ASSERT_TRUE(loader_kit::loadRow("item", false, equipment_rows::item(401)));
    ASSERT_TRUE(loader_kit::loadRow("item", false, equipment_rows::item(402)));
    GameManager::SetSettingValue(E_SETTING::EQUIPMENT_RARE_SCROLL, 401.0f);
    GameManager::SetSettingValue(E_SETTING::EQUIPMENT_RARE_SCROLL2, 402.0f);
    InfoEquip* capped = own(1, 6, 1);
    InfoEquip* five = own(2, 7, 2);
    struct Case {
        InfoEquip* piece;
        int rare;
        unsigned int scrolls;
        unsigned int scrolls2;
        bool enabled;
        bool max;
    };
    // The step from 3 to 4 takes two of item 401, and nine of item 402 do not replace them. The
    // step from 4 to 5 takes four of item 402 and ignores item 401. At the last level no number of
    // scrolls helps.
    for (const Case& c : {Case{capped, 3, 2, 0, true, false}, Case{capped, 3, 1, 9, false, false},
                          Case{capped, 4, 9, 9, false, true}, Case{five, 4, 0, 4, true, false},
                          Case{five, 4, 9, 3, false, false}, Case{five, 5, 9, 9, false, true}}) {
        SCOPED_TRACE(c.piece->getGrade() * 10 + c.rare);
        c.piece->setRareLevel(c.rare);
        tables.GetItemInfo(401)->setCount(c.scrolls);
        tables.GetItemInfo(402)->setCount(c.scrolls2);
        EXPECT_EQ(c.piece->isRareEnabled(), c.enabled);
        EXPECT_EQ(c.piece->isRareMax(), c.max);
    }
}

TEST_F(InfoEquipReadinessTest, TranscendenceCountsOtherOwnedPiecesOfTheRecipe) {
    ASSERT_TRUE(load(false, equipment_rows::piece(10, 1, 2, 5)));
    ASSERT_TRUE(load(false, equipment_rows::piece(20, 1, 4, 5)));
    ASSERT_TRUE(load(false, equipment_rows::piece(30, 2, 7, 5)));
    // Grade 6 of piece 10 takes one more piece 10 of grade 5 and two weapons of grade 5 besides.
    ASSERT_TRUE(loader_kit::loadRow("equipment_upgrade", false, upgradeRow(10, 6, 5, 1, 102, 5, 2)));
    // The piece to be upgraded does not count as its own material, so alone it falls short.
    InfoEquip* piece = own(10, 5, 1);
    EXPECT_FALSE(piece->isGradeMax());
    EXPECT_FALSE(piece->isTranscendence());
    own(10, 5, 2);
    own(20, 5, 3);
    own(30, 5, 4);  // armour: not a weapon
    EXPECT_FALSE(piece->isTranscendence()) << "the second count still holds the first material";
    // Now three other weapons of grade 5 are owned: one piece 10 and two of piece 20. Taking off
    // the first material leaves the two that the second one asks for.
    own(20, 5, 5);
    EXPECT_TRUE(piece->isTranscendence());
    // No upgrade row leads on from grade 6, which makes it the last grade for this piece.
    piece->setGrade(6);
    EXPECT_TRUE(piece->isGradeMax());
    EXPECT_FALSE(piece->isTranscendence());
}

TEST_F(InfoEquipReadinessTest, TransferMaterialIsAnOwnedFreeGradeFivePiece) {
    ASSERT_TRUE(load(false, equipment_rows::piece(1, 1, 1, 5)));
    InfoEquip* piece = own(1, 5, 8);
    piece->setCanTransMaterial(true);
    EXPECT_TRUE(piece->predicateTransMaterial(1));
    EXPECT_TRUE(piece->predicateTransMaterial(0x101)) << "only the low byte counts";
    EXPECT_FALSE(piece->predicateTransMaterial(2));
    piece->setLock(true);
    EXPECT_FALSE(piece->predicateTransMaterial(1));
    // Unlocked again before the deck is set, so that the refusal that follows can come from the
    // deck alone.
    piece->setLock(false);
    decks = {R"([{"idx": 3, "e1": 8}])"};
    EXPECT_FALSE(piece->predicateTransMaterial(1));
    decks.clear();
    // Meets the other conditions, but its unique id 99 belongs to no owned piece.
    InfoEquip unowned(tables.GetEquip(1));
    unowned.setCanTransMaterial(true);
    unowned.setUniqueId(99);
    EXPECT_FALSE(unowned.predicateTransMaterial(1));
}

// Switch 0 has to be on besides the one that fits the piece: {1} alone leaves an ordinary grade 5
// piece unmarked, {0, 1} marks it.
TEST_F(InfoEquipReadinessTest, ConversionMarkFollowsTheFirstSwitchThatMatches) {
    struct Case {
        std::vector<int> on;
        int index;
        int typeMain;
        int grade;
        EQUIP_CORE core;
        bool mark;
    };
    // A core material is passed over by switch 1 but taken by 102 at grade 3, though not at grade
    // 4. Switch 104 takes index 2100302 and leaves out 2100303, which differs in core type as
    // well.
    const Case cases[] = {
        {{0, 1}, 1, 1, 5, EQUIP_CORE::NONE, true},
        {{1}, 1, 1, 5, EQUIP_CORE::NONE, false},
        {{0, 1}, 1, 1, 5, EQUIP_CORE::MATERIAL, false},
        {{0, 2}, 1, 5, 5, EQUIP_CORE::NONE, true},
        {{0, 101}, 1, 4, 3, EQUIP_CORE::NONE, true},
        {{0, 102}, 1, 1, 3, EQUIP_CORE::MATERIAL, true},
        {{0, 102}, 1, 1, 4, EQUIP_CORE::MATERIAL, false},
        {{0, 103}, 1, 6, 4, EQUIP_CORE::NONE, true},
        {{0, 104}, 2100302, 6, 9, EQUIP_CORE::HIGH_MATERIAL, true},
        {{0, 104}, 2100303, 6, 9, EQUIP_CORE::NONE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index * 100 + c.grade);
        switches = c.on;
        InfoEquip piece;
        piece.setIndex(c.index);
        piece.setMainType(c.typeMain);
        piece.setGrade(c.grade);
        piece.setCoreType(c.core);
        // Asking for the mark sets it just when the switches allow it, so index, type, grade and
        // core type must be in place first. Passing false clears it whatever the switches say.
        piece.setCheckConversion(true);
        EXPECT_EQ(piece.getCheckConversion(), c.mark);
        piece.setCheckConversion(false);
        EXPECT_FALSE(piece.getCheckConversion());
    }
}

}  // namespace
