/*
 * Sends the client's storage and bag requests to the local server and compares the outcome in
 * three places: the texts in reports, the client's own state in UserInfo and the server's state in
 * equip. A test starts the player first and then sets capacities, gems or prices, because
 * setCapacity changes holdings that must already exist. The step tables run in order against one
 * player, so a step's expected numbers include what earlier steps left behind. Replies come
 * through a callback, so a test waits for it before checking, except where the client refuses
 * without sending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/messages/packet_manager_storage.h"
#include "progress_store.h"
#include "server/equipment_messages_fixture.h"

namespace {

using Storage = PacketManager::Storage;

constexpr int kStorageSword = 1001;
constexpr int kStorageAdvertTimer = 24;

class StorageMessagesTest : public EquipmentMessagesFixture {
protected:
    // The prices and the advert timer outlive a test, as they sit in state shared by the whole
    // process. Left set, a price of 100 gems here would decide the outcome of a later test.
    void TearDown() override {
        for (E_SETTING setting :
             {E_SETTING::BAG_EXTRA_GEM, E_SETTING::STORE_EXTRA_GEM, E_SETTING::STORE_INCREMENT_GEM})
            GameManager::SetSettingValue(setting, 0.0f);
        UserInfo::getInstance().setTimer(kStorageAdvertTimer, 0, 0, 0);
        EquipmentMessagesFixture::TearDown();
    }

    // Changes the server's holdings and not the client's. The extra part of the bag is set to 0 so
    // that its capacity is exactly the number given.
    void setCapacity(int bag, int storage) {
        CollectionStore::Holdings holdings = *equip->holdings(kUser);
        holdings.inventoryBase = bag;
        holdings.inventoryExtra = 0;
        holdings.storageBase = storage;
        ASSERT_TRUE(equip->setHoldings(kUser, holdings));
    }

    // The piece must be in the client's list, as the result of the lookup is dereferenced
    // unchecked.
    static bool stored(std::uint32_t id) { return UserInfo::getInstance().getEquip(id)->getStorage(); }
    static std::uint32_t gems() { return UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GEM)); }
};

TEST_F(StorageMessagesTest, PiecesMoveOnlyWhereTheyFitAndAFullPlaceIsToldByDirection) {
    startWithPlayer();
    addRecord(kStorageSword, 1, 5);
    setCapacity(2, 2);
    // Three pieces start in a bag of two. Storing a and b leaves one in the bag and fills the
    // storage, so c is refused; taking a out fills the bag with c and a, so b is refused.
    const std::uint32_t a = ownPiece(kStorageSword, 5);
    const std::uint32_t b = ownPiece(kStorageSword, 5);
    const std::uint32_t c = ownPiece(kStorageSword, 5);
    const struct {
        const char* what;
        int type;
        std::vector<std::uint32_t> ids;
        bool mark;
        std::vector<std::string> reports;
        std::vector<bool> storedAfter;  // a, b, c
    } steps[] = {
        {"two into storage", Storage::kIntoStorage, {a, b}, false, {}, {true, true, false}},
        {"storage full", Storage::kIntoStorage, {c}, false, {"|Storage full"}, {true, true, false}},
        {"one out", Storage::kOutOfStorage, {a}, true, {}, {false, true, false}},
        {"bag full", Storage::kOutOfStorage, {b}, false, {"|Bag full"}, {false, true, false}},
        {"a piece of nobody's", Storage::kIntoStorage, {9999}, false, {"|Error 13"}, {false, true, false}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Reports pile up across requests, so without this a step would also see the texts of the
        // steps before it.
        reports.clear();
        ASSERT_TRUE(answered(
            [&](auto done) { Storage::updateEquipmentStorage(step.type, step.ids, step.mark, done); }));
        EXPECT_EQ(reports, step.reports);
        EXPECT_EQ((std::vector<bool>{stored(a), stored(b), stored(c)}), step.storedAfter);
        // The line above reads the client's flags; this one checks that the server agrees, for
        // piece a.
        EXPECT_EQ(equip->piece(kUser, a)->storage, step.storedAfter[0]);
    }
}

TEST_F(StorageMessagesTest, AWornPieceOrABatchOfMoreThanTwentyMovesNothing) {
    startWithPlayer();
    addRecord(kStorageSword, 1, 5);
    setCapacity(40, 40);
    // The first piece is the worn one, by the last argument; the 21 that follow are worn by
    // nobody.
    std::vector<std::uint32_t> ids{ownPiece(kStorageSword, 5, 0, 101)};
    for (int n = 0; n < 21; ++n) ids.push_back(ownPiece(kStorageSword, 5));
    // The second case skips the worn piece, so its 21 pieces are refused for their number alone.
    // An id named twice is no error: the piece is moved once and the batch goes through.
    const struct {
        const char* what;
        std::vector<std::uint32_t> ids;
        std::vector<std::string> reports;
    } steps[] = {
        {"worn", {ids[0], ids[1]}, {"|Error 13"}},
        {"21 pieces", std::vector<std::uint32_t>(ids.begin() + 1, ids.end()), {"|Error 13"}},
        {"one named twice", {ids[1], ids[1], ids[2]}, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        reports.clear();
        ASSERT_TRUE(answered(
            [&](auto done) { Storage::updateEquipmentStorage(Storage::kIntoStorage, step.ids, false, done); }));
        EXPECT_EQ(reports, step.reports);
    }
    EXPECT_FALSE(equip->piece(kUser, ids[0])->storage);
    EXPECT_TRUE(equip->piece(kUser, ids[1])->storage);
    EXPECT_TRUE(equip->piece(kUser, ids[2])->storage);
    // This piece was named in the batch of 21 and in no accepted batch, so it shows that the
    // refusal moved no part of it.
    EXPECT_FALSE(equip->piece(kUser, ids[3])->storage);
}

TEST_F(StorageMessagesTest, TheStorageReadAddsStoredPiecesInTheServersOrderAndKeepsHeldOnes) {
    startWithPlayer();
    addRecord(kStorageSword, 1, 5);
    const std::uint32_t held = ownPiece(kStorageSword, 5);
    CollectionStore::Piece piece = *equip->piece(kUser, held);
    // From here the two sides differ on purpose: the server has the held piece in storage while
    // the client still has it in the bag.
    piece.storage = true;
    ASSERT_TRUE(equip->updatePiece(kUser, piece));
    // The copy now serves as the pattern for two new pieces. The grade changes after the update
    // above, so the held piece keeps its own.
    piece.grade = 2;
    const std::uint32_t first = *equip->addNewPiece(kUser, piece);
    const std::uint32_t second = *equip->addNewPiece(kUser, piece);
    CollectionStore::Holdings holdings = *equip->holdings(kUser);
    holdings.storageExpansions = 3;
    ASSERT_TRUE(equip->setHoldings(kUser, holdings));

    ASSERT_TRUE(answered([](auto done) { Storage::readEquipmentStorage(done); }));

    UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.storageExtraCount, 3);
    // The two new pieces stand before the held one, which is neither doubled nor overwritten: its
    // flag below is still the client's, not the server's.
    ASSERT_EQ(user.getEquip().size(), 3u);
    EXPECT_EQ(user.getEquip()[0]->getUniqueId(), first);
    EXPECT_EQ(user.getEquip()[1]->getUniqueId(), second);
    EXPECT_TRUE(user.getEquip()[0]->getStorage());
    EXPECT_EQ(user.getEquip()[0]->getGrade(), 2);
    EXPECT_FALSE(stored(held));
    EXPECT_EQ(calls, (std::vector<std::string>{"portraitAll"}));
}

TEST_F(StorageMessagesTest, ABagBoughtWithGemsOrAnAdvertSetsTheCapacityAndOnlyTheAdvertItsCoolTime) {
    startWithPlayer(0, 150);
    GameManager::SetSettingValue(E_SETTING::BAG_EXTRA_GEM, 100.0f);
    UserInfo& user = UserInfo::getInstance();
    // The gem part is counted from what the player starts with, so the test does not depend on
    // that number.
    const int startBase = equip->holdings(kUser)->inventoryBase;
    user.setGoods(static_cast<int>(E_GOODS::GEM), 150);
    user.setTimer(kStorageAdvertTimer, 0, 0, 0);
    const struct {
        const char* what;
        bool byAdvert;
        std::vector<std::string> reports;
        int baseAdded;  // the gem part of the bag
        int extra;      // the advert part
        std::uint32_t gems;
        int coolTime;
    } steps[] = {
        {"with gems", false, {"|Bag bought"}, 5, 0, 50, 0},
        {"too few gems", false, {"Notice|Too few gems"}, 5, 0, 50, 0},
        {"by advert without gems", true, {"|Bag bought"}, 5, 5, 50, 3600},
        {"by advert while it cools", true, {"|Advert cooling"}, 5, 5, 50, 3600},
    };
    // Counts the requests that should reach the server: the purchase, the advert and the advert
    // refused while cooling make 3.
    int sent = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        reports.clear();
        user.setTimer(kStorageAdvertTimer, 0, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
        bool called = false;
        Storage::updateInventoryExtra(step.byAdvert, [&called](const char*) { called = true; });
        // A text titled "Notice" marks a refusal made in the client. Its callback is never called,
        // so waiting for it would fail the test.
        const bool refusedHere = step.reports.front().rfind("Notice", 0) == 0;
        if (!refusedHere) {
            ++sent;
            ASSERT_TRUE(until([&called] { return called; }));
        }
        EXPECT_EQ(called, !refusedHere);
        EXPECT_EQ(reports, step.reports);
        EXPECT_EQ(user.inventoryBase - startBase, step.baseAdded);
        EXPECT_EQ(user.inventoryExtra, step.extra);
        EXPECT_EQ(gems(), step.gems);
        EXPECT_EQ(user.getCoolTime(kStorageAdvertTimer), step.coolTime);
    }
    // The log has to match the count, which proves that the step with too few gems sent nothing.
    EXPECT_EQ(countOf(stoppedLog(), "POST /v1/user/resource/extraBag"), static_cast<std::size_t>(sent));
}

TEST_F(StorageMessagesTest, EachPartOfTheBagGrowsByItsSetStepUpToItsSetCap) {
    sample.addFile("setting.json", R"([{"idx": "bag_extra_gem", "value": 10}, {"idx": "bag_extra_unit", "value": 4},
                                       {"idx": "bag_extra_max", "value": 8}, {"idx": "ads_inventory_adds", "value": 3},
                                       {"idx": "ads_inventory_maximum", "value": 3}])");
    startWithPlayer(0, 500);
    // With both capacities at 0 the expected numbers are the growth itself. The gem part goes 0,
    // 4, 8, and a third step to 12 would pass its cap of 8; the advert part reaches its cap of 3
    // in one step.
    setCapacity(0, 0);
    UserInfo& user = UserInfo::getInstance();
    user.setGoods(static_cast<int>(E_GOODS::GEM), 500);
    const struct {
        const char* what;
        bool byAdvert;
        std::vector<std::string> reports;
        int base;
        int extra;
    } steps[] = {
        {"gems once", false, {"|Bag bought"}, 4, 0},
        {"gems up to the cap", false, {"|Bag bought"}, 8, 0},
        {"gems past the cap", false, {"|Advert cooling"}, 8, 0},
        {"advert up to its cap", true, {"|Bag bought"}, 8, 3},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        reports.clear();
        bool called = false;
        Storage::updateInventoryExtra(step.byAdvert, [&called](const char*) { called = true; });
        ASSERT_TRUE(until([&called] { return called; }));
        EXPECT_EQ(reports, step.reports);
        EXPECT_EQ(equip->holdings(kUser)->inventoryBase, step.base);
        EXPECT_EQ(equip->holdings(kUser)->inventoryExtra, step.extra);
    }
    // The advert part at its cap is refused even once the cool time has passed.
    ProgressStore progress(*players);
    // Without this the cool time begun by the last advert would refuse the request as well, and
    // the cap would go untested.
    ASSERT_TRUE(progress.setTimer(kUser, {kStorageAdvertTimer, 1, 0, 0}));
    reports.clear();
    bool called = false;
    Storage::updateInventoryExtra(true, [&called](const char*) { called = true; });
    ASSERT_TRUE(until([&called] { return called; }));
    EXPECT_EQ(reports, std::vector<std::string>{"|Advert cooling"});
    EXPECT_EQ(equip->holdings(kUser)->inventoryExtra, 3);
}

TEST_F(StorageMessagesTest, AStorageExpansionCountsOneMoreWhateverTheReplyAndTooFewGemsSendNothing) {
    startWithPlayer(0, 120);
    // The price is 100 for the first expansion and 50 more for each one already bought, so 120
    // gems pay once, leave 20, and fall short of the next price of 150.
    GameManager::SetSettingValue(E_SETTING::STORE_EXTRA_GEM, 100.0f);
    GameManager::SetSettingValue(E_SETTING::STORE_INCREMENT_GEM, 50.0f);
    UserInfo& user = UserInfo::getInstance();
    user.setGoods(static_cast<int>(E_GOODS::GEM), 120);
    user.storageBase = 100;

    ASSERT_TRUE(answered([](auto done) { Storage::updateStorageExtra(done); }));
    EXPECT_EQ(user.storageExtraCount, 1);
    EXPECT_EQ(user.storageBase, 110);
    EXPECT_EQ(gems(), 20u);
    EXPECT_EQ(reports, (std::vector<std::string>{"|Storage bought"}));
    EXPECT_EQ(user.getStoragePrice(), 150);

    reports.clear();
    bool called = false;
    Storage::updateStorageExtra([&called](const char*) { called = true; });
    // Checked without waiting, since a refusal in the client neither sends a request nor calls
    // back.
    EXPECT_FALSE(called);
    EXPECT_EQ(reports, (std::vector<std::string>{"Notice|Too few gems"}));
    // The list is not cleared between the two tries, so it also shows that the refused one added
    // no call.
    EXPECT_EQ(calls, (std::vector<std::string>{"topInfo", "hideLoading"}));
    EXPECT_EQ(countOf(stoppedLog(), "GET /v0/user/resource/extraStorage/123"), 1u);
}

}  // namespace
