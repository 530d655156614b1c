/*
 * Checks that the local server decides whether a battle revive is allowed and what it costs. A
 * revive is paid with gems or with an advert reported beforehand through finishAds(). The tests
 * send the client's own messages, wait for each answer and then compare the server's verdict with
 * the gems and timer in the shared UserInfo.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/messages/packet_manager_revive.h"
#include "net/messages/packet_manager_timers.h"
#include "server/message_server_fixture.h"
#include "state/contents_timer.h"
#include "state/user_info.h"

namespace {

// The party's revive and its advert against the local server's player store.
class ReviveServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        sample.addFile("setting.json", R"([{"idx": "hero_revive_gem", "value": 50},
                                            {"idx": "ad_free_revive", "value": 1}])");
    }
    // The timer and gems sit in a shared object, so they are cleared for the next test.
    void TearDown() override {
        UserInfo::getInstance().setTimer(31, 0, 0, 0);
        UserInfo::getInstance().setGoods(2, 0);
        MessageServerFixture::TearDown();
    }

    bool revive(bool byAds) {
        bool revived = false;
        EXPECT_TRUE(answered([&](auto done) {
            // "done" is copied because the answer comes after the outer lambda has returned.
            PacketManager::Revive::reviveHeroInBattle(byAds, [&, done](bool answer) {
                revived = answer;
                done("");
            });
        }));
        return revived;
    }
};

TEST_F(ReviveServerTest, AGemReviveIsChargedTheSettingsPriceAndAnAdvertReviveNeedsItsAdvert) {
    seedPlayer(0, 120);
    start();
    UserInfo& info = UserInfo::getInstance();
    // The rows build on each other and their order matters. Gem revives take 120 to 70 and then to
    // 20, which is below the price of 50; an advert serves one revive.
    const struct {
        const char* what;
        bool byAds;
        bool advertFirst;
        bool revived;
        std::uint32_t gems;
    } cases[] = {
        {"first gem revive", false, false, true, 70},
        {"advert revive without a watched advert: refused", true, false, false, 70},
        {"advert revive after its advert", true, true, true, 70},
        {"a second advert revive on the same advert: refused", true, false, false, 70},
        {"second gem revive", false, false, true, 20},
        {"too few gems: refused, nothing taken", false, false, false, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.advertFirst) {
            EXPECT_TRUE(answered([](auto done) {
                PacketManager::Timers::finishAds(31, 2, [done](int) { done(""); });
            }));
        }
        // A deliberately wrong count: a revive must replace it with the server's balance, and a
        // refusal must leave 999.
        info.setGoods(2, 999);
        EXPECT_EQ(revive(c.byAds), c.revived);
        // A refusal leaves the gems held as they were, without a toast.
        EXPECT_EQ(info.getGoods(2), c.revived ? c.gems : 999u);
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(ReviveServerTest, RevivingAdvertsStopAtTheDaysFreeRevives) {
    seedPlayer(0, 0);
    start();
    int first = -1;
    int second = -1;
    for (int* result : {&first, &second}) {
        EXPECT_TRUE(answered([&](auto done) {
            PacketManager::Timers::finishAds(31, 2, [&, done](int answer) {
                *result = answer;
                done("");
            });
        }));
    }
    // The setting allows one free revive a day, so the second advert is answered with 13 and the
    // use count stays at 1.
    EXPECT_EQ(first, 127);
    EXPECT_EQ(second, 13);
    EXPECT_EQ(UserInfo::getInstance().getTimer(31)->getUseCount(), 1);
}

}  // namespace
