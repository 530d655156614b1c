/*
 * Runs the client's special package calls against a started local server and checks how purchases
 * are counted, which claims are granted and what is paid. SetUp writes the table rows and the
 * player's counters before the server starts, since the test body only talks to a running one.
 * Both helpers send a request and then pump the main thread until the callback has run, so the
 * test reads like plain sequential code. Granted rewards reach the test through the addReward
 * hook, which logs them as text in the fixture's calls list; the gem balance is checked in the
 * store itself.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gem_purse.h"
#include "net/messages/packet_manager_packages.h"
#include "server/message_server_fixture.h"
#include "shop_generated.h"
#include "support/main_thread_pump.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Packages = PacketManager::Packages;

// The special packages' mileage against the local server: two packages of bonus type 7 bought
// once and twice, bonus rows for steps 1 and 3; the player holds 400 gems.
class SpecialPackageServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // The bonus rows' package_type matches special_package here, not this table's own
        // package_type of 41. Package 700001 has special_package 0, so its five purchases below
        // must not show up in any count.
        sample.addFile("shop_package.json", R"([{"package_idx": 760001, "package_type": 41, "special_package": 7},
                                                {"package_idx": 760002, "package_type": 41, "special_package": 7},
                                                {"package_idx": 700001, "package_type": 1, "special_package": 0}])");
        // Type 8 has a bonus row but no package, which gives the list an entry with zero
        // purchases. Row 1 carries a second reward of 50000 that no granted claim is expected to
        // hand to the client.
        sample.addFile("special_package.json", R"([{"idx": 1, "package_type": 7, "buy_count": 1,
                                                    "reward_type1": 1, "reward_idx1": 2, "reward_count1": 300,
                                                    "reward_type2": 1, "reward_idx2": 1, "reward_count2": 50000},
                                                   {"idx": 2, "package_type": 7, "buy_count": 3,
                                                    "reward_type1": 3, "reward_idx1": 501, "reward_count1": 2},
                                                   {"idx": 3, "package_type": 8, "buy_count": 1,
                                                    "reward_type1": 1, "reward_idx1": 2, "reward_count1": 10}])");
        // Each reward becomes one line such as "reward 1 2 300": type, index, count.
        PacketManager::screens().addReward = [this](const StructReward& reward, bool) {
            calls.push_back("reward " + std::to_string(reward.type) + " " + std::to_string(reward.index) + " " +
                            std::to_string(reward.count));
        };
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->run([](sqlite3* db) {
            return sqlite3_exec(db,
                                "INSERT INTO player_counters VALUES (123, 'package_count', 760001, 1),"
                                " (123, 'package_count', 760002, 1), (123, 'package_count', 700001, 5);"
                                "INSERT INTO player_resources VALUES"
                                " (123, 77, 0, 400, 1, 0, 100, 0, 100, 0, 0, 30, 20, 0, 2, 1, 0, 0)",
                                nullptr, nullptr, nullptr) == SQLITE_OK;
        }));
        // The store is let go before the server starts; the test body opens its own again for the
        // final check.
        store.reset();
        start();
    }

    // "type:count:[steps]" of each entry of the read, in order.
    static std::vector<std::string> read() {
        // The callback writes to these locals by reference, so the function must not return before
        // it has run. It sets called ahead of the null check, so a reply without a list ends the
        // wait too and yields no entries.
        std::vector<std::string> entries;
        bool called = false;
        Packages::readSpecialPackageList([&](const proto::proto_specialPackageList* list) {
            called = true;
            if (list == nullptr || list->bonuses() == nullptr) return;
            for (const proto::proto_specialPackageBonus* entry : *list->bonuses()) {
                std::string steps;
                if (entry->received_steps())
                    for (int step : *entry->received_steps()) steps += std::to_string(step) + ",";
                entries.push_back(std::to_string(entry->package_type()) + ":" + std::to_string(entry->purchase_count()) +
                                  ":[" + steps + "]");
            }
        });
        support::pumpMainThreadUntil([&called] { return called; });
        return entries;
    }
    static int claim(int type, int step) {
        // Stands for "no answer yet": the wait ends on any other value, so it must differ from
        // every result code the table below expects.
        int result = -100;
        Packages::receiveSpecialPackagebonusItem(type, step, [&result](int code) { result = code; });
        support::pumpMainThreadUntil([&result] { return result != -100; });
        return result;
    }
};

TEST_F(SpecialPackageServerTest, PurchasesOfTheTypesPackagesCountAndEachReachedStepIsClaimedOnce) {
    // Type 7 counts 2 because each of its two packages was bought once: 1 + 1.
    EXPECT_EQ(read(), (std::vector<std::string>{"7:2:[]", "8:0:[]"}));
    // Only a granted claim pays, and only the row's first reward: the one the mileage shows.
    const struct {
        const char* what;
        int type;
        int step;
        int result;
        std::vector<std::string> paid;
    } claims[] = {
        {"reached", 7, 1, 127, {"reward 1 2 300"}},
        {"claimed again", 7, 1, 20, {}},
        {"not reached", 7, 3, 2, {}},
        {"no bonus row", 7, 2, 13, {}},
        {"another type, nothing bought", 8, 1, 2, {}},
    };
    // The order of the cases matters: the second is refused only because the first was granted.
    // Step 3 is refused with 2 because the count of 2 is still below it.
    for (const auto& c : claims) {
        SCOPED_TRACE(c.what);
        calls.clear();
        EXPECT_EQ(claim(c.type, c.step), c.result);
        EXPECT_EQ(calls, c.paid);
    }
    // The refused claims left no mark: just step 1 is recorded, and the purchase count is still 2.
    EXPECT_EQ(read(), (std::vector<std::string>{"7:2:[1,]", "8:0:[]"}));
    std::unique_ptr<PlayerStore> store = openStore();
    ASSERT_TRUE(store);
    // 400 gems held at the start plus the single granted 300 make 700; a second payment would show
    // as 1000.
    EXPECT_EQ(GemPurse::held(*store, kUser), std::optional<std::uint32_t>(700u));
}

}  // namespace
