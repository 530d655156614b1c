/*
 * Sends the client's crafting calls (equipment, items and transfer material) and the first read of
 * a player's pieces to the local server. After a request the tests compare the server's
 * collection, the player's UserInfo and the recorded calls and reports, which have to agree. A
 * recipe can exist twice: as an InfoMaking object in the client's tables, which shapes the
 * request, and as a making.json row, from which the server takes price and materials. The derived
 * fixtures write such rows in SetUp(), before the test calls startWithPlayer(); client records,
 * items and recipes are added after it. Most tables of cases run against one player, so each case
 * sets its holdings again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "equipment_generated.h"
#include "net/messages/packet_manager_crafting.h"
#include "net/messages/packet_manager_equipment.h"
#include "server/equipment_messages_fixture.h"
#include "server/timed_offer_checks.h"

namespace {

using Crafting = PacketManager::Crafting;

// Helpers shared by all crafting tests. The derived fixtures below differ mainly in the data rows
// they add.
class CraftingMessagesTest : public EquipmentMessagesFixture {
protected:
    // Returns a reference to the object the client's table now owns, so a test can watch its
    // progress change. The 40 gathered and 2 delivered are starting values: a make replaces them
    // and a refusal must leave them. `exp` is the number of parts one make spends.
    static InfoMaking& addEquipRecipe(int resultIdx, int exp) {
        auto* recipe = new InfoMaking();
        recipe->setResultIdx(resultIdx);
        recipe->setExp(exp);
        recipe->setGatheredExp(40);
        recipe->setDeliveredCoreCount(2);
        tables().makingEquipList.adopt(recipe);
        return *recipe;
    }

    // Fills only the first material slot. The client sends a material only if a recipe for that
    // output uses it, so without this entry the material named in a craft is dropped from the
    // request.
    static void addItemRecipe(int resultIdx, int materialType, int materialIdx, int materialCount) {
        auto* recipe = new InfoMaking();
        recipe->setResultIdx(resultIdx);
        recipe->setMaterialType(1, materialType);
        recipe->setMaterialIdx(1, materialIdx);
        recipe->setMaterialCount(1, materialCount);
        tables().makingItemList.adopt(recipe);
    }

    // Crafts and waits for the callback: (unique id, rare level, grade).
    std::array<int, 3> craft(const InfoMaking& recipe) {
        // Starts as zeros, while a refused craft reports -1 three times, so a callback that never
        // came looks different from a refusal. The check below is an EXPECT because the method
        // returns a value.
        std::array<int, 3> crafted{};
        bool called = false;
        Crafting::createEquipment(recipe, [&](int id, int rare, int grade) {
            crafted = {id, rare, grade};
            called = true;
        });
        EXPECT_TRUE(until([&called] { return called; }));
        return crafted;
    }

    // The gold and the item counts, on the server and in the player's state alike.
    void holdAlike(std::uint32_t gold, std::initializer_list<std::pair<int, std::int64_t>> items) {
        // Reads the holdings first and changes only the gold, so the gems stay as they are. The
        // player must already be stored, since the result is dereferenced unchecked; the tests
        // call this after startWithPlayer().
        CollectionStore::Holdings holdings = *equip->holdings(kUser);
        holdings.gold = gold;
        ASSERT_TRUE(equip->setHoldings(kUser, holdings));
        UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GOLD), gold);
        for (const auto& [item, held] : items) {
            ASSERT_TRUE(equip->setItemCount(kUser, item, held));
            UserInfo::getInstance().setItem(item, static_cast<std::uint32_t>(held));
        }
    }

    // Keeps the recorded order, so a test can check the sequence of calls as well as their
    // presence. A call that matches two of the prefixes would be listed twice, so the prefixes of
    // one list should not overlap.
    std::vector<std::string> callsStartingWith(std::initializer_list<const char*> prefixes) const {
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            for (const char* prefix : prefixes) {
                // rfind() with position 0 can match only at the start of the text.
                if (call.rfind(prefix, 0) == 0) found.push_back(call);
            }
        }
        return found;
    }
};

TEST_F(CraftingMessagesTest, ACraftedPieceSpendsItsMaterialAndAdvancesTheCountersOfItsGrade) {
    // In the quest lines the second number is the piece's grade and the third its main type; the
    // second line of each pair has 8 for the relic and 7 for weapon and armour. So "eventQuest 2 4
    // 1 1" is a grade 4 piece of main type 1.
    const struct {
        const char* what;
        int mainType;
        int grade;
        int spentItem;
        std::vector<std::string> counters;
    } cases[] = {
        {"relic",
         5,
         5,
         502,
         {"achievement 10 1", "weekMission 5 1", "eventQuest 2 5 5 1", "eventQuest 2 5 8 1",
          "internQuest 2 5 5 1", "internQuest 2 5 8 1"}},
        {"weapon of grade 4",
         1,
         4,
         501,
         {"achievement 9 1", "eventQuest 2 4 1 1", "eventQuest 2 4 7 1", "internQuest 2 4 1 1",
          "internQuest 2 4 7 1"}},
        {"armour of grade 6",
         3,
         6,
         501,
         {"achievement 11 1", "eventQuest 2 6 3 1", "eventQuest 2 6 7 1", "internQuest 2 6 3 1",
          "internQuest 2 6 7 1"}},
    };
    // Each make costs 1000 gold, so the three cases take the player from 5000 to 2000. The 70 gems
    // must stay untouched.
    startWithPlayer(5000, 70);
    addItem(501, 10);
    addItem(502, 10);
    int resultIdx = 9000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a product of its own, 9001 to 9003, so records and recipes do not mix
        // between cases.
        ++resultIdx;
        addRecord(resultIdx, c.mainType, c.grade);
        InfoMaking& recipe = addEquipRecipe(resultIdx, 3);
        // Both part items are measured: a relic spends item 502, the others 501, and the item not
        // meant must keep its count.
        const std::uint32_t spentBefore = itemCount(c.spentItem);
        const std::uint32_t otherBefore = itemCount(c.spentItem == 501 ? 502 : 501);
        const std::uint32_t goldBefore = equip->holdings(kUser)->gold;
        calls.clear();
        const std::array<int, 3> crafted = craft(recipe);

        const std::vector<CollectionStore::Piece> held = equip->pieces(kUser);
        ASSERT_FALSE(held.empty());
        // The newest piece is the last in the list, and its id must be the one called back. The
        // grade called back is 1 in all three cases, although the records have grades 4 to 6: the
        // record's grade drives the counters, not this value.
        EXPECT_EQ(crafted, (std::array<int, 3>{static_cast<int>(held.back().uniqueId), 1, 1}));
        EXPECT_NE(UserInfo::getInstance().getEquip(held.back().uniqueId), nullptr);
        EXPECT_EQ(itemCount(c.spentItem), spentBefore - 3);
        EXPECT_EQ(itemCount(c.spentItem == 501 ? 502 : 501), otherBefore);
        EXPECT_EQ(UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GOLD)), goldBefore - 1000);
        EXPECT_EQ(UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GEM)), 70u);
        // The server started the recipe over.
        EXPECT_EQ(recipe.getGatheredExp(), 0);
        EXPECT_EQ(recipe.getDeliveredCoreCount(), 0);
        EXPECT_EQ(callsStartingWith({"achievement", "weekMission", "eventQuest", "internQuest"}), c.counters);
        // The top bar is refreshed last, after the counters have moved.
        EXPECT_EQ(calls.back(), "topInfo");
    }
}

TEST_F(CraftingMessagesTest, ACraftWithoutTheGoldCallsBackWithMinusOnesAndChangesNothing) {
    // One gold short of the 1000 a make costs, while the ten parts are more than the three needed.
    startWithPlayer(999);
    addRecord(9001, 1, 4);
    addItem(501, 10);
    InfoMaking& recipe = addEquipRecipe(9001, 3);
    EXPECT_EQ(craft(recipe), (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(reports, (std::vector<std::string>{"|Too little gold"}));
    EXPECT_EQ(itemCount(501), 10u);
    // Still the helper's starting value: a refused craft must not start the recipe over.
    EXPECT_EQ(recipe.getGatheredExp(), 40);
    EXPECT_TRUE(equip->pieces(kUser).empty());
}

TEST_F(CraftingMessagesTest, CraftedItemsEndAtTheServersCountsAndAdvanceTheirQuests) {
    startWithPlayer(100, 10);
    addItem(700, 10);
    addItem(31004, 1);
    addItem(32068, 0);
    addItemRecipe(31004, 3, 700, 2);

    // Three makes at two of item 700 each: 10 - 6 = 4 left, and 1 + 3 = 4 of the item made.
    ASSERT_TRUE(answered([](auto done) { Crafting::createUserItem(31004, 1, 3, 700, done); }));
    // The reward added three and the reply's totals hold those same three: four, not seven.
    EXPECT_EQ(itemCount(31004), 4u);
    EXPECT_EQ(equip->itemCount(kUser, 31004), 4);
    EXPECT_EQ(itemCount(700), 4u);
    EXPECT_EQ(equip->itemCount(kUser, 700), 4);
    // Which counters move depends on the item made: 31004 advances the weekly mission and the
    // event quest, while 32068 below advances the pass instead. The amounts are the three items
    // made.
    EXPECT_EQ(callsStartingWith(
                  {"daily", "weekMission", "achievement", "zuvuvorPass", "eventQuest", "makingEquipment"}),
              (std::vector<std::string>{"daily 12 3", "weekMission 4 3", "makingEquipment",
                                        "eventQuest 13 31004 0 1"}));

    // A material no recipe of that output uses is left out of the request, so nothing is spent.
    calls.clear();
    ASSERT_TRUE(answered([](auto done) { Crafting::createUserItem(32068, 1, 2, 999, done); }));
    EXPECT_EQ(itemCount(32068), 2u);
    EXPECT_EQ(equip->itemCount(kUser, 700), 4);
    EXPECT_EQ(callsStartingWith({"daily", "weekMission", "achievement", "zuvuvorPass"}),
              (std::vector<std::string>{"daily 12 2", "zuvuvorPass 26 2"}));
}

TEST_F(CraftingMessagesTest, ACraftTheServerRefusesForTooFewMaterialsShowsTheShortageText) {
    startWithPlayer();
    addItem(700, 1);
    addItem(31004, 0);
    addItemRecipe(31004, 3, 700, 2);
    // Three makes need six of item 700 and the player has one.
    ASSERT_TRUE(answered([](auto done) { Crafting::createUserItem(31004, 1, 3, 700, done); }));
    // Code 6 is the item craft's own shortage code.
    EXPECT_EQ(reports, (std::vector<std::string>{"|Short of materials"}));
    EXPECT_EQ(itemCount(700), 1u);
}

TEST_F(CraftingMessagesTest, TransferMaterialEndsAtTheServersCountOfTheItemMade) {
    startWithPlayer();
    addRecord(1001, 1, 3);
    addItem(40001, 5);
    const std::uint32_t first = ownPiece(1001, 3);
    const std::uint32_t second = ownPiece(1001, 3);

    // Two pieces go in and two of item 40001 come out, on top of the five held.
    ASSERT_TRUE(answered([&](auto done) { Crafting::createTransMaterial(40001, 2, {first, second}, done); }));
    // The count made was added and the reply's total of the same item then set: 7, not 9.
    EXPECT_EQ(itemCount(40001), 7u);
    EXPECT_EQ(equip->itemCount(kUser, 40001), 7);
    EXPECT_TRUE(UserInfo::getInstance().getEquip().empty());
    EXPECT_TRUE(equip->pieces(kUser).empty());
    // The top bar is refreshed before the reward line is shown.
    EXPECT_EQ(callsStartingWith({"rewardLine", "topInfo"}),
              (std::vector<std::string>{"topInfo", "rewardLine 3 40001 2"}));

    // Pieces the player no longer holds.
    ASSERT_TRUE(answered([&](auto done) { Crafting::createTransMaterial(40001, 2, {first}, done); }));
    EXPECT_EQ(reports, (std::vector<std::string>{"|Too few materials"}));
    EXPECT_EQ(itemCount(40001), 7u);
}

TEST_F(CraftingMessagesTest, TransferMaterialCodesOutsideItsTableUseTheirOwnText) {
    // Two canned answers for the same path, each good for one call: first the code 40, then an
    // empty body, whose result reads as the default 0. Neither has a text of its own, so the
    // general text with the code is shown.
    sample.writeRoutes(R"({"routes": [{"method": "POST", "path": "v0/user/item/createUserMainMaterialItem",
        "reply": "proto_createUserItemReply", "body": {"result": 40}, "times": 1},
        {"method": "POST", "path": "v0/user/item/createUserMainMaterialItem",
        "reply": "proto_createUserItemReply", "body": {}, "times": 1}]})");
    startWithPlayer();
    for (int n = 0; n < 2; ++n)
        ASSERT_TRUE(answered([](auto done) { Crafting::createTransMaterial(40001, 1, {}, done); }));
    EXPECT_EQ(reports, (std::vector<std::string>{"|Failed 40", "|Failed 0"}));
}

}  // namespace

namespace {

// Adds making.json rows, so price and materials come from the recipe.
class ItemCraftPriceTest : public CraftingMessagesTest {
protected:
    // Item 9101: 500 gold a make, two of item 701; item 9102: 30 gems a make, nothing else.
    void SetUp() override {
        CraftingMessagesTest::SetUp();
        // price_type 1 takes gold and 2 takes gems. "count" is the number made per make, so two
        // makes of item 9101 give six.
        sample.addFile("making.json", R"([
            {"idx": 1, "e_idx": 9101, "price_type": 1, "price": 500, "count": 3,
             "mtype1": 3, "midx1": 701, "mcnt1": 2},
            {"idx": 1, "e_idx": 9102, "price_type": 2, "price": 30, "count": 1, "mtype1": 0}])");
    }
};

TEST_F(ItemCraftPriceTest, TheRecipesPriceAndMaterialsAreChargedOrTheCraftRefused) {
    struct Case {
        const char* what;
        int item;
        int count;
        int material;
        std::uint32_t gold, gems, held;
        std::vector<std::string> reports;
        std::uint32_t goldAfter, gemsAfter, heldAfter, made;
    };
    // Two makes of 9101 cost 2 x 500 = 1000 gold and 2 x 2 = 4 of item 701. 999 gold or 3 of the
    // item is one short, and then neither is taken. The second case names no material and still
    // loses two. For 9102, 2 x 30 = 60 of the 70 gems leaves 10.
    const Case cases[] = {
        {"two makes of three paid in full", 9101, 2, 701, 1000, 0, 4, {}, 0, 0, 0, 6},
        {"one make without naming the material", 9101, 1, 0, 500, 0, 2, {}, 0, 0, 0, 3},
        {"gold short of two makes", 9101, 2, 701, 999, 0, 4, {"|Too little to pay"}, 999, 0, 4, 0},
        {"material short", 9101, 2, 701, 1000, 0, 3, {"|Short of materials"}, 1000, 0, 3, 0},
        {"gems for a row without materials", 9102, 2, 0, 0, 70, 0, {}, 0, 10, 0, 2},
    };
    startWithPlayer();
    addItem(701, 0);
    addItem(9101, 0);
    addItem(9102, 0);
    addItemRecipe(9101, 3, 701, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gold and gems are set in the store only; the item counts below are set on both sides.
        CollectionStore::Holdings holdings = *equip->holdings(kUser);
        holdings.gold = c.gold;
        holdings.gems = c.gems;
        ASSERT_TRUE(equip->setHoldings(kUser, holdings));
        // Besides the material, the product goes back to 0, so `made` is this case's output and
        // not a running total.
        for (const auto& [index, count] : {std::pair<int, std::uint32_t>{701, c.held}, {c.item, 0u}}) {
            ASSERT_TRUE(equip->setItemCount(kUser, index, count));
            UserInfo::getInstance().setItem(index, count);
        }
        reports.clear();
        ASSERT_TRUE(answered([&c](auto done) { Crafting::createUserItem(c.item, 1, c.count, c.material, done); }));
        EXPECT_EQ(reports, c.reports);
        const CollectionStore::Holdings after = *equip->holdings(kUser);
        EXPECT_EQ(after.gold, c.goldAfter);
        EXPECT_EQ(after.gems, c.gemsAfter);
        // Read from the server's own collection, because a price charged only in the client's
        // state would come back with the next read.
        EXPECT_EQ(equip->itemCount(kUser, 701), c.heldAfter);
        EXPECT_EQ(equip->itemCount(kUser, c.item), c.made);
        EXPECT_EQ(itemCount(c.item), c.made);
    }
}

}  // namespace

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Adds recipes whose tries can fail. "m_per" is the chance of one try: 1.0, 0.0 and 0.5.
class CraftTriesTest : public CraftingMessagesTest {
protected:
    // Boxes 9301 (sure), 9302 (never) and 9303 (half the tries) of kind 3: 100 gold and one of
    // item 701 a try, each try making two.
    void SetUp() override {
        CraftingMessagesTest::SetUp();
        sample.addFile("making.json", R"([
            {"idx": 3, "e_idx": 9301, "price_type": 1, "price": 100, "count": 2, "m_per": 1.0,
             "mtype1": 3, "midx1": 701, "mcnt1": 1},
            {"idx": 3, "e_idx": 9302, "price_type": 1, "price": 100, "count": 2, "m_per": 0.0,
             "mtype1": 3, "midx1": 701, "mcnt1": 1},
            {"idx": 2, "e_idx": 9303, "price_type": 1, "price": 100, "count": 2, "m_per": 0.5,
             "mtype1": 3, "midx1": 701, "mcnt1": 1}])");
    }
};

TEST_F(CraftTriesTest, TriesThatCanFailAnswerTheSuccessesAndPayForEveryTry) {
    struct Case {
        int item;
        int kind;
        int lowest;
        int highest;
    };
    // The kind sent has to match the row's "idx": 3 for the first two items, 2 for 9303. For the
    // half chance, 1 to 9 of ten successes shows that each try is decided by itself; one draw for
    // the whole request would give 0 or 10.
    const Case cases[] = {{9301, 3, 10, 10}, {9302, 3, 0, 0}, {9303, 2, 1, 9}};
    startWithPlayer();
    addItem(701, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        addItem(c.item, 0);
        addItemRecipe(c.item, 3, 701, 1);
        CollectionStore::Holdings holdings = *equip->holdings(kUser);
        // Ten tries at 100 gold and one of item 701 each, so gold and material are exactly enough
        // and both must end at 0, however many tries fail.
        holdings.gold = 1000;
        ASSERT_TRUE(equip->setHoldings(kUser, holdings));
        ASSERT_TRUE(equip->setItemCount(kUser, 701, 10));
        ASSERT_TRUE(equip->setItemCount(kUser, c.item, 0));
        // Stays -1 when the reply is null, which the lower bound then catches.
        int successes = -1;
        bool called = false;
        Crafting::createUserItem(c.item, c.kind, 10, 701, [&](const char* reply) {
            called = true;
            if (reply != nullptr)
                successes = flatbuffers::GetRoot<proto::proto_createUserItemReply>(reply)->count();
        });
        ASSERT_TRUE(until([&called] { return called; }));
        EXPECT_GE(successes, c.lowest);
        EXPECT_LE(successes, c.highest);
        EXPECT_EQ(equip->holdings(kUser)->gold, 0u);
        EXPECT_EQ(equip->itemCount(kUser, 701), 0u);
        // max() keeps the -1 of a missing reply from turning into a huge unsigned number.
        EXPECT_EQ(equip->itemCount(kUser, c.item), static_cast<std::uint32_t>(2 * std::max(successes, 0)));
    }
}

}  // namespace

namespace {

// Adds one gear recipe and one relic recipe with their equipment rows, plus the timed offers that
// a make can open.
class EquipCraftRecipeTest : public CraftingMessagesTest {
protected:
    // Piece 9201: 2000 gold, three parts and two injected cores a make; its second material counts 4.
    // Relic 9202 (main type 5) pays its two parts in item 502.
    void SetUp() override {
        CraftingMessagesTest::SetUp();
        // "exp" is the number of parts, and "mcnt1" the number of injected cores a make uses.
        sample.addFile("making.json", R"([
            {"idx": 5, "e_idx": 9201, "price_type": 1, "price": 2000, "exp": 3,
             "mtype1": 101, "midx1": 9301, "mcnt1": 2, "mtype2": 3, "midx2": 501, "mcnt2": 4},
            {"idx": 6, "e_idx": 9202, "price_type": 1, "price": 100, "exp": 2,
             "mtype1": 101, "midx1": 9302, "mcnt1": 1, "mtype2": 0, "midx2": 0, "mcnt2": 0}])");
        sample.addFile("equipment.json", R"([
            {"idx": 9201, "type_main": 1, "type_sub": 1, "grade": 4},
            {"idx": 9202, "type_main": 5, "type_sub": 13, "grade": 4}])");
        timed_offer_checks::addOffers(sample);
    }
};

// A piece made opens the offers of its kind: gear or relic.
TEST_F(EquipCraftRecipeTest, ACraftTakesTheRecipesGoldPartsAndInjectedCoresOrIsRefused) {
    struct Case {
        const char* what;
        int product;
        int mainType;
        int partsItem;
        std::uint32_t gold;
        int injected;
        std::uint32_t parts;
        bool made;
        std::uint32_t goldAfter;
        int injectedAfter;
        std::uint32_t partsAfter;
        std::vector<int> offers;
    };
    // The first case leaves 5000 - 2000 = 3000 gold, 3 - 2 = 1 core and 10 - 3 = 7 parts. The next
    // three are each one unit short of a single cost, with the other two covered, and must leave
    // all three as they were. The relic pays 100 of its 500 gold, its one core and both parts of
    // item 502. Offer 9010 opens for gear and 9011 for a relic.
    const Case cases[] = {
        {"enough of all", 9201, 1, 501, 5000, 3, 10, true, 3000, 1, 7, {9010}},
        {"one core short", 9201, 1, 501, 5000, 1, 10, false, 5000, 1, 10, {}},
        {"gold short", 9201, 1, 501, 1999, 2, 10, false, 1999, 2, 10, {}},
        {"parts short", 9201, 1, 501, 5000, 2, 2, false, 5000, 2, 2, {}},
        {"a relic pays in its own parts", 9202, 5, 502, 500, 1, 2, true, 400, 0, 0, {9011}},
    };
    startWithPlayer();
    addRecord(9201, 1, 4);
    addRecord(9202, 5, 4);
    addItem(501, 0);
    addItem(502, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CollectionStore::Holdings holdings = *equip->holdings(kUser);
        holdings.gold = c.gold;
        ASSERT_TRUE(equip->setHoldings(kUser, holdings));
        // The second number is the count of injected cores, read back below as mainMaterialCount.
        ASSERT_TRUE(equip->setRecipe(kUser, c.product, CollectionStore::Recipe{0, c.injected}));
        const int otherParts = c.partsItem == 501 ? 502 : 501;
        ASSERT_TRUE(equip->setItemCount(kUser, c.partsItem, c.parts));
        // Ten of the other part item are always there, so a charge to the wrong item would show,
        // and a relic cannot be refused or paid because of them unnoticed.
        ASSERT_TRUE(equip->setItemCount(kUser, otherParts, 10));
        UserInfo::getInstance().setItem(c.partsItem, c.parts);
        UserInfo::getInstance().setItem(otherParts, 10);
        // The client's part count repeats the row's "exp": 3 for the piece, 2 for the relic. Each
        // case adds a new recipe object and uses the reference returned, not a lookup by product.
        InfoMaking& recipe = addEquipRecipe(c.product, c.partsItem == 501 ? 3 : 2);
        recipe.setDeliveredCoreCount(c.injected);
        // Pieces made in earlier cases stay, so the check is on the increase.
        const std::size_t piecesBefore = equip->pieces(kUser).size();
        const std::array<int, 3> crafted = craft(recipe);
        EXPECT_EQ(crafted[0] > 0, c.made);
        EXPECT_EQ(timed_offer_checks::openedByMaking(), c.offers);
        // Closes what this case opened; otherwise the next case would see the old offer in its
        // list.
        timed_offer_checks::closeAll(*players, kUser);
        EXPECT_EQ(equip->holdings(kUser)->gold, c.goldAfter);
        EXPECT_EQ(equip->recipe(kUser, c.product).mainMaterialCount, c.injectedAfter);
        EXPECT_EQ(equip->pieces(kUser).size(), piecesBefore + (c.made ? 1u : 0u));
        // The server's parts and the player's own count end alike; the other kind is untouched.
        EXPECT_EQ(equip->itemCount(kUser, c.partsItem), static_cast<std::int64_t>(c.partsAfter));
        EXPECT_EQ(UserInfo::getInstance().getItemCount(c.partsItem), c.partsAfter);
        EXPECT_EQ(equip->itemCount(kUser, otherParts), 10);
        if (c.made) {
            // After a make the client's recipe takes over the server's remaining cores: with 3
            // injected and 2 used, that is 1, not 0.
            EXPECT_EQ(recipe.getDeliveredCoreCount(), c.injectedAfter);
        }
        if (c.made && c.product == 9201) {
            // The helper set 40. After the make the recipe shows 4, the "mcnt2" of this product's
            // row.
            EXPECT_EQ(recipe.getGatheredExp(), 4);
        }
    }
}

}  // namespace

namespace {

// Pieces 9211 (a weapon) and 9212 (a relic): 100 gold and four parts a make, from one injected core.
class EquipCraftPartsTest : public CraftingMessagesTest {
protected:
    // Neither row has a second material, so parts, gold and one core are the whole cost.
    void SetUp() override {
        CraftingMessagesTest::SetUp();
        sample.addFile("making.json", R"([
            {"idx": 5, "e_idx": 9211, "price_type": 1, "price": 100, "exp": 4, "mtype1": 5, "midx1": 9301, "mcnt1": 1},
            {"idx": 6, "e_idx": 9212, "price_type": 1, "price": 100, "exp": 4, "mtype1": 5, "midx1": 9301, "mcnt1": 1}])");
        sample.addFile("equipment.json", R"([{"idx": 9211, "type_main": 1, "grade": 1},
            {"idx": 9212, "type_main": 5, "grade": 1}])");
    }
};

// The server's counts of both parts after a make must be what the player's own state shows, so
// that the next item read does not give the parts back.
TEST_F(EquipCraftPartsTest, AMakeTakesTheRecipesPartsOfItsKindOrIsRefusedWhenShort) {
    struct Case {
        const char* what;
        int product;
        int mainType;
        std::int64_t parts, relicParts;
        bool made;
        std::int64_t partsAfter, relicPartsAfter;
    };
    // A weapon takes four of item 501 and a relic four of item 502: 6 - 4 = 2, and exactly 4 is
    // enough. In the short cases the other kind is plentiful and must not be used in its place.
    const Case cases[] = {
        {"weapon with parts to spare", 9211, 1, 6, 6, true, 2, 6},
        {"weapon with exactly its parts", 9211, 1, 4, 0, true, 0, 0},
        {"weapon short of parts, relic parts plenty", 9211, 1, 3, 9, false, 3, 9},
        {"relic takes the relic parts", 9212, 5, 9, 4, true, 9, 0},
        {"relic short of relic parts", 9212, 5, 9, 3, false, 9, 3},
    };
    startWithPlayer();
    addItem(501, 0);
    addItem(502, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        addRecord(c.product, c.mainType, 1);
        // Both sides start equal, so a difference after the craft can only come from the craft
        // itself.
        holdAlike(1000, {{501, c.parts}, {502, c.relicParts}});
        // One core is what a make needs and 1000 gold is ten times the price, which leaves the
        // parts as the only thing that can refuse it.
        ASSERT_TRUE(equip->setRecipe(kUser, c.product, CollectionStore::Recipe{0, 1}));
        InfoMaking& recipe = addEquipRecipe(c.product, 4);
        recipe.setDeliveredCoreCount(1);
        reports.clear();
        const std::array<int, 3> crafted = craft(recipe);
        EXPECT_EQ(crafted[0] > 0, c.made);
        EXPECT_EQ(equip->itemCount(kUser, 501), c.partsAfter);
        EXPECT_EQ(equip->itemCount(kUser, 502), c.relicPartsAfter);
        EXPECT_EQ(itemCount(501), static_cast<std::uint32_t>(c.partsAfter));
        EXPECT_EQ(itemCount(502), static_cast<std::uint32_t>(c.relicPartsAfter));
        EXPECT_EQ(equip->holdings(kUser)->gold, c.made ? 900u : 1000u);
        // A make uses up the single core; a refusal leaves it in the recipe.
        EXPECT_EQ(equip->recipe(kUser, c.product).mainMaterialCount, c.made ? 0 : 1);
        if (!c.made) {
            // A shortage of parts is answered with the same text as a shortage of gold.
            EXPECT_EQ(reports, (std::vector<std::string>{"|Too little gold"}));
        }
    }
}

// Transfer material 40002: 300 gold and four of item 801 a craft, one piece a craft, two made.
class TransMaterialCostTest : public CraftingMessagesTest {
protected:
    // The second material is the one counted from the item store; the first is the piece itself,
    // one per craft.
    void SetUp() override {
        CraftingMessagesTest::SetUp();
        sample.addFile("making.json", R"([
            {"idx": 4, "e_idx": 40002, "price_type": 1, "price": 300, "count": 2,
             "mtype1": 105, "midx1": 1, "mcnt1": 1, "mtype2": 3, "midx2": 801, "mcnt2": 4}])");
    }
};

TEST_F(TransMaterialCostTest, EachCraftPaysItsPriceAndSecondMaterialOrNothingIsTaken) {
    struct Case {
        const char* what;
        int pieces;
        std::uint32_t gold;
        std::int64_t held;
        bool made;
        std::uint32_t goldAfter;
        std::int64_t heldAfter, itemAfter;
    };
    // Two crafts cost 2 x 300 = 600 gold and 2 x 4 = 8 of item 801, and make 2 x 2 = 4. 599 gold
    // or 7 of the item would cover one craft but not both, and then not even the first is made.
    // The last case spends exactly everything.
    const Case cases[] = {
        {"two crafts paid in full", 2, 700, 9, true, 100, 1, 4},
        {"gold short of the second craft", 2, 599, 9, false, 599, 9, 0},
        {"second material short of the second craft", 2, 700, 7, false, 700, 7, 0},
        {"one craft with exactly its price", 1, 300, 4, true, 0, 0, 2},
    };
    startWithPlayer();
    addRecord(1001, 1, 5);
    addItem(801, 0);
    addItem(40002, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        holdAlike(c.gold, {{801, c.held}, {40002, 0}});
        std::vector<std::uint32_t> ids;
        // One new piece per craft, so the number of ids decides how many crafts are asked for.
        for (int n = 0; n < c.pieces; ++n) ids.push_back(ownPiece(1001, 5));
        reports.clear();
        // The count sent is the number of items made, two per piece.
        ASSERT_TRUE(answered([&](auto done) { Crafting::createTransMaterial(40002, 2 * c.pieces, ids, done); }));
        EXPECT_EQ(reports, c.made ? std::vector<std::string>{} : std::vector<std::string>{"|Too few materials"});
        EXPECT_EQ(equip->holdings(kUser)->gold, c.goldAfter);
        EXPECT_EQ(UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GOLD)), c.goldAfter);
        EXPECT_EQ(equip->itemCount(kUser, 801), c.heldAfter);
        EXPECT_EQ(itemCount(801), static_cast<std::uint32_t>(c.heldAfter));
        EXPECT_EQ(equip->itemCount(kUser, 40002), c.itemAfter);
        // A refused craft keeps the pieces it was sent.
        EXPECT_EQ(equip->pieces(kUser).size(), c.made ? 0u : ids.size());
        // Pieces a refused case kept are removed from the store and from the client, so the next
        // case counts only its own.
        for (const CollectionStore::Piece& kept : equip->pieces(kUser)) {
            ASSERT_TRUE(equip->removePiece(kUser, kept.uniqueId));
            UserInfo::getInstance().subEquip(kept.uniqueId);
        }
    }
}

class StartPartsTest : public CraftingMessagesTest {
protected:
    // Reads the player's pieces and waits for the answer.
    void readPieces() {
        // This local flag hides the fixture's answered() inside the method, so the wait uses
        // until() directly.
        bool answered = false;
        PacketManager::Equipment::readUserEquip([&answered](const char*) { answered = true; });
        ASSERT_TRUE(until([&answered] { return answered; }));
    }
};

// A new player gets its first crafting material with its first read of its pieces, and only then:
// a second read gives none again.
TEST_F(StartPartsTest, TheFirstPieceReadGivesFourPartsAndTheWeaponOnce) {
    sample.addFile("item.json", R"([{"idx": 501, "type": 4}])");
    sample.addFile("equipment.json", R"([{"idx": 1010101, "type_main": 1, "grade": 1}])");
    startWithPlayer();
    // Starting from 3 shows that the gift is added to what the player has: 3 + 4 = 7, and still 7
    // after the second read.
    ASSERT_TRUE(equip->setItemCount(kUser, 501, 3));
    for (int read = 0; read < 2; ++read) {
        SCOPED_TRACE(read);
        readPieces();
        EXPECT_EQ(equip->itemCount(kUser, 501), 7);
        const std::vector<CollectionStore::Piece> pieces = equip->pieces(kUser);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces.front().index, 1010101);
        EXPECT_EQ(pieces.front().grade, 1);
    }
}

// What the data lacks is not given: without the parts item nothing is, not even the weapon.
class StartPartsDataTest : public StartPartsTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(StartPartsDataTest, WhatTheDataLacksIsNotGiven) {
    // `parts` is the count of item 501 expected after the read. When the data lists only item 502
    // that is 0; with 501 listed it is 4, and the weapon is missing in both because the test
    // writes no equipment row.
    const auto [item, parts] = GetParam();
    sample.addFile("item.json", "[{\"idx\": " + std::to_string(item) + ", \"type\": 4}]");
    startWithPlayer();
    readPieces();
    EXPECT_EQ(equip->itemCount(kUser, 501), parts);
    EXPECT_TRUE(equip->pieces(kUser).empty());
}

// (the one item of the data, the parts given): no weapon row in either.
INSTANTIATE_TEST_SUITE_P(ItemsWithoutTheWeapon, StartPartsDataTest,
                         testing::Values(std::make_pair(502, 0), std::make_pair(501, 4)));

// A new player's piece to break comes with its first read of its pieces and only then, unworn at
// grade 4 (the breaking list shows grades 3 to 5); data without its row gives none.
TEST_F(StartPartsTest, TheFirstPieceReadGivesTheBreakablePieceOnce) {
    sample.addFile("equipment.json", R"([{"idx": 1050401, "type_main": 1, "type_sub": 5, "grade": 4}])");
    startWithPlayer();
    // The second read must find the same single piece, not a second gift.
    for (int read = 0; read < 2; ++read) {
        SCOPED_TRACE(read);
        readPieces();
        const std::vector<CollectionStore::Piece> pieces = equip->pieces(kUser);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces.front().index, 1050401);
        EXPECT_EQ(pieces.front().grade, 4);
        EXPECT_FALSE(pieces.front().locked);
        // -1 means that no deck wears it.
        EXPECT_EQ(pieces.front().wornDeck, -1);
    }
}

}  // namespace
