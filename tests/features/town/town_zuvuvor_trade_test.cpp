// The exchange's creature trade opened through the HUD against a scripted server: what an answered
// trade leaves in the player's state, with its window still listed or gone, and how the reply's
// numbers are kept in range.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "data/quests/quest_tables.h"
#include "features/town/town_fixture.h"
#include "features/town/town_piece_trade_popup.h"
#include "pet_generated.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "state/user_info.h"
#include "support/craft_skeleton.h"
#include "support/daily_quest_rows.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "town_shop_generated.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/reward/reward_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kReadPath = "/v3/user/resource/exchange";
constexpr const char* kTradePath = "/v0/user/pet/exchangeMonster";
// The creature whose pieces are given away; kNext is the one whose pieces are received.
constexpr int kGiven = 3005;
constexpr int kNext = 3001;

// The defaults describe an ordinary trade. Both piece fields are totals after the trade, not
// differences: with 4 pieces before, gotPieces 14 means 10 received. The cases below fill the
// struct by position, so the order of the fields matters.
struct TradeReply {
    std::int32_t gotPieces = 14;
    std::int32_t gavePieces = 0;
    std::int32_t trades = 3;
    std::uint32_t ads = 1;
    std::int32_t gems = 40;
};

class TownZuvuvorTradeTest : public town_test::TownServerTest {
protected:
    void SetUp() override {
        TownServerTest::SetUp();
        Language::TextTable texts;
        // Each key is its own text, so a label can be checked by the key it was drawn from.
        for (const char* key : {"common_401", "common_2275", "common_2479"}) texts[key] = key;
        Language::SetTextTable(0, texts);
        resources.write("res/ui/effect/spine_craft.json", testing_support::kCraftSkeleton);
        lockAtLevel(20, 0);
        // openWithChoice gives its rarity 2 creature exactly these 5 pieces; change the two
        // numbers together.
        setting("monster_change_rare_2_count_per_once", 5);
        setting("monster_change_rare_3", 2);
        runGameScene();
        // The sink holds this fixture's pointer and writes to its logLines, so it must be taken
        // off again before the fixture goes.
        platform::Log::setSink([this](const platform::LogLine& line) { logLines.push_back(line.text); });
    }
    void TearDown() override {
        // Comes first, so that no line logged during the cleanup reaches the fixture.
        platform::Log::setSink({});
        GameManager::getInstance().quests().questDailyList.clear();
        UserInfo& user = UserInfo::getInstance();
        user.setZuvuvors({});
        user.zuvuvorTradeCount = 0;
        user.setZuvuvorTradeAdsLeft(0);
        UserInfo::setZuvuvorTradeSlot(0);
        TownServerTest::TearDown();
    }

    static InfoMonster* creature(int idx, int rarity, int pieces) {
        auto* made = new InfoMonster;
        made->setIdx(idx);
        made->setType(E_CHARACTER_TYPE::MONSTER);
        made->setRarity(rarity);
        made->setLevel(1);
        made->setPiece(pieces, false);
        return made;
    }
    // A rarity 2 creature of 5 pieces chosen, the window open on the creature tab.
    void openWithChoice(int nextPieces) {
        given = creature(kGiven, 2, 5);
        next = creature(kNext, 3, nextPieces);
        // Puts both creatures into the player's state; given and next stay as plain pointers for
        // the checks and are replaced on each call.
        UserInfo::getInstance().setZuvuvors({given, next});
        // The choice is stored before the window is shown, which is how it opens with the creature
        // already in its slot.
        UserInfo::setZuvuvorTradeSlot(kGiven);
        server.route("POST", kReadPath, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                         // The read starts every counter at zero, so values seen later can only
                         // come from the trade's reply.
                         return proto::Createproto_readExchangeReply(fbb, 0, 0, 0, 0, 0, 0);
                     })});
        popup = TownPieceTradePopup::create();
        ASSERT_NE(popup, nullptr);
        hud()->addPopup(popup, false);
        popup->showPopup(101, 1, TownPieceTradePopup::TYPE_ZUVUVOR);
        awaitReply();
        ASSERT_TRUE(popup->isVisible());
        ASSERT_EQ(popup->getChosenZuvuvor(), given);
    }
    static std::string replyOf(const TradeReply& r) {
        return support::finishedBuffer([&r](auto& fbb) {
            // After the result, each creature's index is followed by its pieces, received one
            // first; then come the day's trades, the adverts left and the gems.
            return proto::Createproto_exchangeMonsterReply(fbb, 127, kNext, r.gotPieces, kGiven, r.gavePieces, r.trades,
                                                           r.ads, r.gems);
        });
    }
    // Counts lines, not occurrences, so a pass count logged twice would show up as 2.
    int linesWith(const std::string& text) const {
        int count = 0;
        for (const std::string& line : logLines)
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }

    InfoMonster* given = nullptr;
    InfoMonster* next = nullptr;
    TownPieceTradePopup* popup = nullptr;
    std::vector<std::string> logLines;
};

// The pieces both ways, the day's counters, the gems and the pass and daily counts are the
// player's whether the window waits for the result or was taken off the HUD meanwhile; only a
// listed window goes on to the reward popup.
TEST_F(TownZuvuvorTradeTest, AnAnsweredTradeKeepsItsCountsWithOrWithoutItsWindow) {
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "window listed" : "window gone");
        // Log, requests and daily quests start afresh on each turn, so the checks for exactly one
        // hold for the second turn too.
        logLines.clear();
        server.forgetRequests();
        GameManager::getInstance().quests().questDailyList.clear();
        InfoQuestDaily* daily = support::addFarDailyQuest(1015);
        ASSERT_NO_FATAL_FAILURE(openWithChoice(4));
        // The held answer leaves time to take the window away while the trade is still out.
        server.route("POST", kTradePath, support::heldReply(replyOf({})));
        tapNode(popup->getPriceButton());
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return server.requestsTo(kTradePath).size() == 1; }));
        // From here on popup is used only when the window is listed; the other turn reads nothing
        // but the player's state and the HUD.
        if (!listed) popup->removePopup();
        server.release();
        awaitReply();
        UserInfo& user = UserInfo::getInstance();
        EXPECT_EQ(next->getPiece(), 14);
        EXPECT_EQ(given->getPiece(), 0);
        EXPECT_EQ(user.zuvuvorTradeCount, 3);
        EXPECT_EQ(user.getZuvuvorTradeAdsLeft(), 1);
        EXPECT_EQ(user.getGoods(2), 40u);
        EXPECT_EQ(daily->getCount(), 1);
        EXPECT_EQ(linesWith("pass missions of type 1015: +1"), 1);
        // Moves the scene on by 1.1 seconds, so that the listed window's reward has time to appear
        // and a stray one from the removed window would be caught too.
        platform::Director::getInstance()->step(1.1f);
        RewardPopup* rewards = RewardPopup::shared();
        ASSERT_NE(rewards, nullptr);
        EXPECT_EQ(rewards->isVisible(), listed);
        if (listed) {
            // The total of 14 in the reply less the 4 held before the trade.
            EXPECT_EQ(popup->getReceivedCount(), 10);
            rewards->hidePopup();
            popup->hidePopup();
        }
        EXPECT_EQ(hud()->getPopup(TownPieceTradePopup::kName), nullptr);
    }
}

// A refusal answered after the window left changes no piece and still redraws the top bar.
TEST_F(TownZuvuvorTradeTest, ARefusalAnsweredAfterItsWindowLeftStillRedrawsTheTopBar) {
    ASSERT_NO_FATAL_FAILURE(openWithChoice(4));
    server.route("POST", kTradePath, support::heldReply(support::finishedBuffer([](auto& fbb) {
                     // All the other fields are zero, so a client that applied them despite the
                     // refusal would leave 0 pieces instead of 4 and 5.
                     return proto::Createproto_exchangeMonsterReply(fbb, 6, 0, 0, 0, 0, 0, 0, 0);
                 })));
    tapNode(popup->getPriceButton());
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return server.requestsTo(kTradePath).size() == 1; }));
    popup->removePopup();
    // Read after the window is removed, so a redraw caused by the removal itself does not count.
    const int topDraws = hud()->getTopInfoDraws();
    server.release();
    awaitReply();
    EXPECT_GT(hud()->getTopInfoDraws(), topDraws);
    EXPECT_EQ(next->getPiece(), 4);
    EXPECT_EQ(given->getPiece(), 5);
    EXPECT_EQ(hud()->getPopup(TownPieceTradePopup::kName), nullptr);
}

// Numbers past the int range in a reply are held at its ends: an advert counter the server sets
// that high keeps the advert button closed, and pieces that far apart give a count, not a fault.
TEST_F(TownZuvuvorTradeTest, AReplysNumbersPastTheIntRangeAreKeptAtItsEnds) {
    struct Case {
        const char* name;
        // Pieces of the received creature before the trade, from which the received count is
        // worked out.
        std::int32_t heldBefore;
        TradeReply reply;
        std::int32_t adsLeft;
        std::int32_t received;
    };
    constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    // 2147483648 is one more than an int can hold, so the counter is kept at 2147483647. In the
    // second case -2147483647 - 10 would be -2147483657, which is below the least int, so the
    // count stops at -2147483648.
    const Case cases[] = {
        {"advert counter 2^31", 4, {14, 0, 3, 2147483648u, 40}, kMost, 10},
        {"pieces from far below", 10, {kLeast + 1, 0, 3, 1, 40}, 1, kLeast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(openWithChoice(c.heldBefore));
        server.route("POST", kTradePath, support::ScriptedReply{200, replyOf(c.reply)});
        tapNode(popup->getPriceButton());
        awaitReply();
        EXPECT_EQ(UserInfo::getInstance().getZuvuvorTradeAdsLeft(), c.adsLeft);
        EXPECT_EQ(popup->getReceivedCount(), c.received);
        platform::Director::getInstance()->step(1.1f);
        // The buttons are judged only after the trade has run its course, so that a busy window is
        // not the reason for a closed one.
        ASSERT_FALSE(popup->isBusy());
        UserInfo::setZuvuvorTradeSlot(kGiven);
        // The trade left this creature with no pieces. Choosing it again with 5 makes a trade
        // possible, so that only the advert counter decides about the button.
        given->setPiece(5, false);
        popup->drawBotUI();
        GameButton* advert = popup->getAdvertButton();
        // The button opens only below 1. Had 2147483648 wrapped round to a negative number it
        // would count as below 1 and open the button, which is what the first case guards against.
        EXPECT_EQ(advert->isEnabled(), c.adsLeft < 1);
        EXPECT_EQ(advert->label->getString(), c.adsLeft < 1 ? "common_2275" : "common_401");
        // Whether a reward popup exists is left open here; it is only cleared away for the next
        // case.
        if (RewardPopup* rewards = RewardPopup::shared()) rewards->hidePopup();
        popup->hidePopup();
    }
}

// Both slots' counts stand right aligned in the lower right corner of their slot.
TEST_F(TownZuvuvorTradeTest, TheSlotCountsStandRightAlignedInTheirCorner) {
    ASSERT_NO_FATAL_FAILURE(openWithChoice(4));
    for (const char* name : {"GETITEM", "DELITEM"}) {
        SCOPED_TRACE(name);
        // The cast gives null both for a missing child and for one of another type, and the
        // assertion below stops on either.
        const auto* slot = dynamic_cast<const ZubNode::ZubSpriteButton*>(
            popup->getSlots(TownPieceTradePopup::TYPE_ZUVUVOR)->getChildByName(name));
        ASSERT_NE(slot, nullptr);
        const ZubNode::ZubLabel* count = slot->label;
        ASSERT_NE(count, nullptr);
        EXPECT_TRUE(count->isVisible());
        EXPECT_EQ(count->getHorizontalAlignment(), platform::TextHAlignment::RIGHT);
        // Anchored at its own lower right corner, the label grows to the left as the number gets
        // longer. That corner sits 25 in from the slot's right edge and 25 up, so in a slot 100
        // wide it would be at x 75.
        EXPECT_EQ(count->getAnchorPoint(), platform::Vec2(1.0f, 0.0f));
        EXPECT_EQ(count->getPosition(), platform::Vec2(slot->getContentSize().width - 25.0f, 25.0f));
    }
    popup->hidePopup();
}

}  // namespace
