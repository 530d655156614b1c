#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "counter_store.h"
#include "data/game_manager.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/package_tables.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_offer.h"
#include "server/sample_data_folder.h"
#include "support/main_thread_pump.h"
#include "timed_offers.h"

// The timed offers of the triggers that the server's own actions open: the server's rows of offers
// 4, 10, 11, 12 and 13, each of the trigger type of its index and 30 minutes long, and the game's
// records of them, sold as package 9000 plus the index. The game's records go with the tables the
// fixture resets.
namespace timed_offer_checks {

inline void addOffers(const server_testing::SampleDataFolder& sample) {
    std::string rows = "[";
    PackageTables& packages = GameManager::getInstance().packages();
    for (const int type : {4, 10, 11, 12, 13}) {
        rows += std::string(rows.size() > 1 ? ", " : "") + R"({"idx": )" + std::to_string(type) + R"(, "type": )" +
                std::to_string(type) + R"(, "minute": 30, "package_id": )" + std::to_string(9000 + type) + "}";
        auto* offer = new InfoNewTimingPackage();
        offer->setIdx(type);
        offer->setType(type);
        offer->setPackageID(9000 + type);
        packages.newTimingPackageList.adopt(offer);
    }
    sample.addFile("new_timing_package.json", rows + "]");
}

// The player's record, which the offer list asks for, when the case has none yet.
inline void addPlayerRecord(PlayerStore& players, std::uint32_t user) {
    const std::string sql =
        "INSERT OR IGNORE INTO players (user_index, account_id, server) VALUES (" + std::to_string(user) + ", 'offers', 1)";
    EXPECT_TRUE(players.run([&sql](sqlite3* db) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }));
}

// Raises the trigger as a screen does once its action is answered and returns the packages whose
// offer popup opened, the main scene's test being the trigger's type and an open timer.
inline std::vector<int> openedBy(int type) {
    MessageScreens& screens = PacketManager::screens();
    screens.timingConditionDaysAndAchieve = [](const InfoNewTimingPackage& offer, int trigger) {
        return offer.getType() == trigger && offer.getTimer() != 0;
    };
    std::vector<int> opened;
    screens.createTimingPackagePopup = [&opened](int packageId, bool) { opened.push_back(packageId); };
    bool answered = false;
    PacketManager::Offer::updateTimingData(static_cast<E_Timing_Package>(type), [&answered](const char*) { answered = true; });
    const bool came = support::pumpMainThreadUntil([&answered] { return answered; });
    screens.createTimingPackagePopup = {};
    if (!came) return {-1};
    return opened;
}

// Closes every offer the server opened for the player, as their time running out would.
inline void closeAll(PlayerStore& players, std::uint32_t user) { CounterStore(players).clear(user, TimedOffers::kTimers); }

// The offers a made piece opens, gear (10) or relic (11).
inline std::vector<int> openedByMaking() {
    std::vector<int> opened = openedBy(10);
    for (const int offer : openedBy(11)) opened.push_back(offer);
    return opened;
}

}  // namespace timed_offer_checks
