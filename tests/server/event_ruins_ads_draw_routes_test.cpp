// The local server's ruins expedition and ad draw: what a finished plate keeps and which plates a
// battle is taken on; what a draw spends and pays, and the page's big reward taken once.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "event_dungeons_generated.h"
#include "event_generated.h"
#include "event_reward_generated.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/messages/packet_manager_event_runs.h"
#include "net/messages/packet_manager_timers.h"
#include "server/message_server_fixture.h"
#include "state/user_info.h"
#include "support/main_thread_pump.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using EventDungeons = PacketManager::EventDungeons;

// Both events share one set of tables, and SetUp starts the server itself, so the tables have to
// be written before that call and the tests go straight to their requests.
class RuinsAdsDrawServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // The plates form a small graph: 1 leads to 2 or 3, and either of those leads to 4. Plate
        // 4 alone has f_type 5, and it is the one that keeps its remaining hp after a lost battle.
        sample.addFile("event_ruins_expedition.json",
                       R"([{"idx": 1, "group": 1, "next_idx1": 2, "next_idx2": 3, "f_type": 1},
                           {"idx": 2, "group": 2, "next_idx1": 4, "f_type": 1},
                           {"idx": 3, "group": 2, "next_idx1": 4, "f_type": 1},
                           {"idx": 4, "group": 3, "f_type": 5}])");
        sample.addFile("event_ads_draw_reward.json",
                       R"([{"idx": 1, "reward_type": 2, "reward_idx": 0, "reward_count": 10},
                           {"idx": 2, "reward_type": 2, "reward_idx": 0, "reward_count": 20},
                           {"idx": 100, "reward_type": 2, "reward_idx": 0, "reward_count": 1000},
                           {"idx": 200, "reward_type": 2, "reward_idx": 0, "reward_count": 2000}])");
        // With these values a draw costs two counted adverts and a page takes two draws, so five
        // adverts fill one page and leave one over.
        sample.addFile("setting.json", R"([{"idx": "event_ads_draw_reward_count", "value": 2},
                                            {"idx": "event_ads_draw_reward_maximum", "value": 2}])");
        start();
    }
    // The advert count and the page lists live in the UserInfo singleton, so they are put back to
    // three untouched pages for whichever test runs next.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setADSDrawCount(0);
        user.getADSDrawProgress().assign(3, 0);
        user.getADSDrawRewarded().assign(3, false);
        MessageServerFixture::TearDown();
    }

    // Reply is named by the caller because the body is untyped. A null body still ends the wait
    // but leaves -1, which no expectation accepts.
    template <class Reply, class Send>
    int resultOf(Send send) {
        int result = -1;
        bool called = false;
        send([&](const char* body) {
            called = true;
            if (body != nullptr) result = flatbuffers::GetRoot<Reply>(body)->result();
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
        return result;
    }
    // hpLeft is what the enemy has left: 0 is a win, anything above it a lost battle.
    int finish(int plate, unsigned hpLeft) {
        return resultOf<proto::proto_finishEventRuinsExpeditionReply>(
            [&](auto done) { PacketManager::EventRuns::finishEventRuinsExpedition(plate, hpLeft, done); });
    }
    int draw(int page) {
        return resultOf<proto::proto_adsDrawRewardReply>([&](auto done) { EventDungeons::rewardAdsDrawEvent(page, done); });
    }
    // Asks for the page's big reward. It shares its reply type with draw() but is a separate
    // request.
    int claim(int page) {
        return resultOf<proto::proto_adsDrawRewardReply>([&](auto done) { EventDungeons::completeAdsDrawEvent(page, done); });
    }
    // Waits for each advert's answer before returning, so a loop of calls counts them one after
    // another.
    void watchAdvert() {
        bool called = false;
        PacketManager::Timers::finishAds(11, 0, [&called](int) { called = true; });
        ASSERT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
    }
    // Returns the completed plates and appends the kept hps to the caller's vector without
    // clearing it. Either list may be absent from the reply, hence the null checks before
    // iterating.
    std::vector<int> readCompleted(std::vector<std::pair<int, int>>& hps) {
        std::vector<int> done;
        bool called = false;
        PacketManager::EventRewards::readRuinsExpeditionEvent([&](const char* body) {
            called = true;
            if (body == nullptr) return;
            const auto* reply = flatbuffers::GetRoot<proto::proto_readEventRuinsExpeditionReply>(body);
            if (reply->completed() != nullptr) done.assign(reply->completed()->begin(), reply->completed()->end());
            if (reply->plate_hps() != nullptr)
                for (const proto::proto_ruinsPlateHp* hp : *reply->plate_hps()) hps.emplace_back(hp->plate(), hp->hp());
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
        return done;
    }
};

TEST_F(RuinsAdsDrawServerTest, AWonPlateIsCompletedAndABossKeepsTheHpSentOnlyOnPlayablePlates) {
    // Nothing completed: only the first plate takes a battle.
    EXPECT_EQ(finish(4, 0), 13);
    // Plate 2 opens only once plate 1 is completed.
    EXPECT_EQ(finish(2, 0), 13);
    // A lost battle on an ordinary plate answers 74 and keeps nothing; plate 1 stays open, as the
    // next line shows.
    EXPECT_EQ(finish(1, 1), 74);
    EXPECT_EQ(finish(1, 0), 127);
    // A completed plate cannot be fought again.
    EXPECT_EQ(finish(1, 0), 13);
    EXPECT_EQ(finish(2, 0), 127);
    // Plate 2 alone is enough to open plate 4; its sibling 3 was never played. This loss answers
    // 104 instead of 74, and the 500 hp is stored.
    EXPECT_EQ(finish(4, 500), 104);
    std::vector<std::pair<int, int>> hps;
    EXPECT_EQ(readCompleted(hps), (std::vector<int>{1, 2}));
    EXPECT_EQ(hps, (std::vector<std::pair<int, int>>{{4, 500}}));
    // The client's own count, which the read just above has brought up to date.
    EXPECT_EQ(UserInfo::getInstance().getRuinsExpeditionEventCompleteCount(), 2);
    // Winning completes the plate and also drops its stored hp, so the next read lists no hps.
    EXPECT_EQ(finish(4, 0), 127);
    // Without this the {4, 500} of the first read would still be in the vector and the empty check
    // below would fail.
    hps.clear();
    EXPECT_EQ(readCompleted(hps), (std::vector<int>{1, 2, 4}));
    EXPECT_TRUE(hps.empty());
}

// The advert count runs 0, 5, 3, 1. The third draw on page 1 answers 45 although one advert would
// also be too few, so a full page is reported ahead of missing adverts.
TEST_F(RuinsAdsDrawServerTest, ADrawSpendsTheCountedAdvertsAndTheBigRewardIsPaidOnceAtTheLastDraw) {
    EXPECT_EQ(draw(1), 6);
    for (int i = 0; i < 5; ++i) watchAdvert();
    // Adverts alone do not earn the big reward; the page must have had both its draws.
    EXPECT_EQ(claim(1), 6);
    EXPECT_EQ(draw(1), 127);
    // Three adverts are still counted here, so the refusal is about the page and not the price. It
    // costs nothing, or the next draw could not be paid.
    EXPECT_EQ(draw(3), 13);
    EXPECT_EQ(draw(1), 127);
    // The page took its two draws; the fifth advert stays counted.
    EXPECT_EQ(draw(1), 45);
    EXPECT_EQ(claim(1), 127);
    EXPECT_EQ(claim(1), 6);
    // Page 2 can be drawn from, but the single advert left is one short.
    EXPECT_EQ(draw(2), 6);
    bool read = false;
    // The figures below are read from UserInfo, which this read fills, so it must be answered
    // first.
    EventDungeons::readAdsDrawEvent([&read](const char*) { read = true; });
    ASSERT_TRUE(support::pumpMainThreadUntil([&read] { return read; }));
    const UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getADSDrawCount(), 1u);
    EXPECT_EQ(user.getADSDrawProgress(), (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(user.getADSDrawRewarded(), (std::vector<bool>{true, false, false}));
}

}  // namespace
