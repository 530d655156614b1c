/*
 * Puts a known player state in place before each test and takes it down afterwards, because the
 * client side is kept in shared objects (UserInfo, GameManager, the PacketManager screens) that
 * outlast a single test. SetUp fills the client's tables and opens `store`. A test then adds
 * server rows through holdGold or client objects through the static helpers, and starts the server
 * once the store is filled. The screen callbacks are replaced by recorders that append to `calls`,
 * so a test can compare which screens were redrawn and in what order.
 */
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection_store.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/records/info_equip.h"
#include "player_store.h"
#include "server/message_server_fixture.h"
#include "state/deck_info.h"
#include "state/deck_info_10_arena.h"

// The player's collection and teams against the local server, which answers from the store the
// test fills before it starts: heroes 101, 105 and 106, equipment records 1001 (weapon) and 2001
// (armour), three teams.
class CollectionServerFixture : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // Set ahead of the clear and init below, as in TearDown, so the decks are rebuilt with the
        // new maximum already in place.
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 3.0f);
        UserInfo& user = UserInfo::getInstance();
        user.clearDeckInfos();
        user.initDeckInfosIdx();
        giveEquipRecord(1001, 1);
        giveEquipRecord(2001, 2);
        giveHeroes({101, 105, 106});
        store = openStore();
        MessageScreens& screens = PacketManager::screens();
        screens.drawTopInfo = [this] { calls.push_back("topInfo"); };
        screens.drawInventoryList = [this] { calls.push_back("inventory"); };
        screens.refreshEquipmentScreens = [this] { calls.push_back("equipmentScreens"); };
        screens.refreshFighterStats = [this] { calls.push_back("fighterStats"); };
        // The value is logged in tenths as a whole number: piece 7, slot 1, kind 3, value 2.5
        // gives "reroll 7 1 3 25". The cast drops further decimals, so 1.25 is logged as 12.
        screens.showOptionReroll = [this](InfoEquip& piece, int slot, int kind, float value) {
            calls.push_back("reroll " + std::to_string(piece.getUniqueId()) + " " + std::to_string(slot) + " " +
                            std::to_string(kind) + " " + std::to_string(static_cast<int>(value * 10)));
            return true;
        };
    }
    // Replies the local server never gives, put in front of its own routes; before start().
    void fixtureRoutes(const std::string& list) { sample.writeRoutes(R"({"routes": [)" + list + "]}"); }
    // Undoes SetUp and whatever a test added to the player. Pieces go one at a time by the front
    // piece's id, so the loop relies on subEquip taking that piece out of the list.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        while (!user.getEquip().empty()) user.subEquip(user.getEquip().front()->getUniqueId());
        user.setCharacters({});
        user.costumes.clear();
        user.setCvCEquipments({});
        GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 0.0f);
        user.clearDeckInfos();
        user.initDeckInfosIdx();
        // The arena deck belongs to the shared UserInfo, so its index, units and equipment text
        // are put back by hand.
        DeckInfo10Arena& arena = *user.getDeckInfo10Arena();
        arena.setDeckIdx(-1);
        for (int slot = 0; slot < DeckInfo10Arena::kUnitEntries; ++slot) arena.setUnit(slot, 0);
        arena.setEquipments("[]");
        // Our store handle is released before the base class tears down its part.
        store.reset();
        MessageServerFixture::TearDown();
    }

    // The player's account on server 1 with its resource record, holding that much gold.
    void holdGold(const std::string& account, std::uint32_t gold) {
        const std::string insert =
            "INSERT INTO players (user_index, account_id, server) VALUES (" + std::to_string(kUser) + ", '" + account + "', 1)";
        ASSERT_TRUE(store->run([&insert](sqlite3* db) {
            return sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        }));
        // The insert makes just the player row; this read must yield the resource record before
        // the holdings are looked up.
        ASSERT_TRUE(store->readResource(account, 1).has_value());
        CollectionStore collection(*store);
        std::optional<CollectionStore::Holdings> purse = collection.holdings(kUser);
        ASSERT_TRUE(purse.has_value());
        // The holdings are read, changed and written back whole, so values other than gold stay as
        // they were.
        purse->gold = gold;
        ASSERT_TRUE(collection.setHoldings(kUser, *purse));
    }
    // The record is allocated here and handed to the list as a raw pointer; nothing in this helper
    // deletes it.
    static void giveEquipRecord(int index, int mainType) {
        auto* record = new InfoEquip();
        record->setIndex(index);
        record->setMainType(mainType);
        GameManager::getInstance().equipment().equipList.adopt(record);
    }
    // A piece held by the player state, outside storage.
    static void holdPiece(int index, std::uint32_t uniqueId) {
        UserInfo::OwnedPiece piece;
        piece.equipIdx = index;
        piece.uniqueId = uniqueId;
        UserInfo::getInstance().addEquip(piece);
    }
    // Builds the full list first and hands it over in one call; just the id is set in each hero's
    // table values, the rest keep their defaults.
    static void giveHeroes(std::initializer_list<int> ids) {
        std::vector<InfoUnit*> records;
        for (int id : ids) {
            auto* record = new InfoUnit();
            CharacterTableValues values;
            values.idx = id;
            record->setTableData(values);
            records.push_back(record);
        }
        UserInfo::getInstance().setCharacters(std::move(records));
    }
    static void giveCostume(int index, int hero) {
        auto* costume = new InfoCostume();
        costume->setIdx(index);
        costume->setCharacterId(hero);
        GameManager::getInstance().characters().costumeList.adopt(costume);
    }
    // Ids come back in the order the player state holds them, so an expected list has to follow
    // that order.
    static std::vector<std::uint32_t> heldIds() {
        std::vector<std::uint32_t> ids;
        for (const InfoEquip* piece : UserInfo::getInstance().getEquip()) ids.push_back(piece->getUniqueId());
        return ids;
    }
    // The GET lines of the log, method and path only, sorted.
    static std::vector<std::string> readsOf(const std::vector<std::string>& lines) {
        std::vector<std::string> reads;
        for (const std::string& line : lines) {
            // The search starts after the four characters of "GET " and finds the space that ends
            // the path: "GET /a 200" becomes "GET /a". With no second space the whole line is
            // kept.
            if (line.rfind("GET ", 0) == 0) reads.push_back(line.substr(0, line.find(' ', 4)));
        }
        // Sorting makes the result independent of arrival order; repeated reads stay in the list
        // as duplicates.
        std::sort(reads.begin(), reads.end());
        return reads;
    }

    std::unique_ptr<PlayerStore> store;
};

