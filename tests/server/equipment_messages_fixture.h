#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/records/info_equip.h"
#include "collection_store.h"
#include "server/message_server_fixture.h"

// The equipment messages against the local server: player 123 exists in the store with a resource
// record, the equipment tables hold what a test adds, and every screen entry the replies reach is
// recorded in `calls`.
class EquipmentMessagesFixture : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        Language::SetTextTable(0, {{"common_1004", "Error %d"},
                                   {"common_1003", "Failed %d"},
                                   {"common_1017", "Notice"},
                                   {"common_611", "Too few gems"},
                                   {"common_236", "Worn"},
                                   {"common_2459", "%s: %s on %s by %s"},
                                   {"common_2458", "Refused"},
                                   {"common_796", "Kept"},
                                   {"common_2670", "Team %d"},
                                   {"common_251", "Arena"},
                                   {"common_988", "Too few materials"},
                                   {"common_1932", "Short of materials"},
                                   {"common_420", "Too little to pay"},
                                   {"common_2453", "Too few items"},
                                   {"common_1449", "Storage full"},
                                   {"common_295", "Bag full"},
                                   {"common_1444", "Storage bought"},
                                   {"common_293", "Bag bought"},
                                   {"common_300", "Too little gold"},
                                   {"common_525", "Advert cooling"},
                                   {"sword", "Sword"},
                                   {"hero", "Hero"}});
        MessageScreens& screens = PacketManager::screens();
        const auto tally = [this](const char* what) {
            return [this, what](int type, int amount) {
                calls.push_back(std::string(what) + " " + std::to_string(type) + " " +
                                std::to_string(amount));
            };
        };
        screens.drawTopInfo = [this] { calls.push_back("topInfo"); };
        screens.addPopupReward = [this](const StructReward& reward) {
            calls.push_back("rewardLine " + std::to_string(reward.type) + " " + std::to_string(reward.index) + " " +
                            std::to_string(reward.count));
        };
        // What the main scene does with a reward: pieces and items join the player state.
        screens.addReward = [this](const StructReward& reward, bool) {
            calls.push_back("reward " + std::to_string(reward.type) + " " + std::to_string(reward.index) +
                            " " + std::to_string(reward.count));
            UserInfo& user = UserInfo::getInstance();
            if (reward.type == reward_kind::kItem)
                user.addItem(reward.index, static_cast<std::uint32_t>(reward.count));
            if (reward.type != reward_kind::kEquipment) return;
            UserInfo::OwnedPiece piece;
            piece.equipIdx = reward.index;
            piece.uniqueId = reward.uniqueId;
            piece.grade = reward.grade;
            piece.rareLevel = reward.rareLevel;
            user.addEquip(piece);
        };
        screens.addUserAchievementCount = tally("achievement");
        screens.addUserDailyQuestCount = tally("daily");
        screens.addWeekMissionCount = tally("weekMission");
        screens.addUserPassQuestCount = tally("pass");
        screens.addZuvuvorPassQuestCount = tally("zuvuvorPass");
        screens.checkPortraitCondition = [this](int trigger, int, int) {
            calls.push_back("portrait " + std::to_string(trigger));
        };
        screens.checkPortraitConditionAll = [this] { calls.push_back("portraitAll"); };
        screens.drawMakingEquipment = [this](bool) { calls.push_back("makingEquipment"); };
        screens.addPieceCnt = tally("pieceCnt");
        screens.addPartItemCnt = tally("partItemCnt");
        screens.addPartPieceCnt = tally("partPieceCnt");
        screens.addPartReward = tally("partReward");
        screens.showAutoConversionToast = [this] { calls.push_back("conversionToast"); };
    }

    void TearDown() override {
        equip.reset();
        players.reset();
        UserInfo& user = UserInfo::getInstance();
        while (!user.getEquip().empty()) user.subEquip(user.getEquip().front()->getUniqueId());
        user.storageExtraCount = 0;
        user.storageBase = 0;
        user.inventoryBase = 0;
        user.inventoryExtra = 0;
        for (int kind = 0; kind < UserInfo::kGoodsKinds; ++kind) user.setGoods(kind, 0);
        MessageServerFixture::TearDown();
    }

    // Starts the server with player 123 in its store, holding the gold and gems.
    void startWithPlayer(std::uint32_t gold = 0, std::uint32_t gems = 0) {
        start();
        players = openStore();
        ASSERT_TRUE(players);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((std::filesystem::path(sample.path()) / "players.sqlite").c_str(), &db),
                  SQLITE_OK);
        EXPECT_EQ(
            sqlite3_exec(db, "INSERT INTO players (user_index, account_id, server) VALUES (123, 'equip', 1)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
        ASSERT_TRUE(players->readResource("equip", 4242));
        equip = std::make_unique<CollectionStore>(*players);
        CollectionStore::Holdings holdings = *equip->holdings(kUser);
        holdings.gold = gold;
        holdings.gems = gems;
        ASSERT_TRUE(equip->setHoldings(kUser, holdings));
    }

    static EquipmentTables& tables() { return GameManager::getInstance().equipment(); }

    static void addRecord(int index, int mainType, int grade = 1, const char* nameKey = "sword") {
        auto* record = new InfoEquip();
        record->setIndex(index);
        record->setMainType(mainType);
        record->setGrade(grade);
        record->setNameKey(nameKey);
        tables().equipList.adopt(record);
    }

    // An item of the table, held `count` times by the client and the server alike.
    void addItem(int index, std::uint32_t count) {
        auto* item = new InfoItem();
        item->setIdx(index);
        tables().itemList.adopt(item);
        UserInfo::getInstance().setItem(index, count);
        ASSERT_TRUE(equip->setItemCount(kUser, index, count));
    }

    // A piece the server and the client both hold; its unique id.
    std::uint32_t ownPiece(int equipIdx, int grade, int wornDeck = -1, int wornHero = 0) {
        CollectionStore::Piece piece;
        piece.index = equipIdx;
        piece.grade = grade;
        piece.rareLevel = 1;
        piece.wornDeck = wornDeck;
        piece.wornHero = wornHero;
        const std::uint32_t id = *equip->addNewPiece(kUser, piece);
        UserInfo::OwnedPiece owned;
        owned.equipIdx = equipIdx;
        owned.uniqueId = id;
        owned.grade = grade;
        owned.rareLevel = 1;
        UserInfo::getInstance().addEquip(owned);
        return id;
    }

    static std::uint32_t itemCount(int index) { return UserInfo::getInstance().getItemCount(index); }

    // Sends and waits until `done` holds.
    template <class Done>
    bool until(Done done) {
        return support::pumpMainThreadUntil(done);
    }

    std::unique_ptr<PlayerStore> players;
    std::unique_ptr<CollectionStore> equip;
};
