// The Santa shop mode of the event detail screen: its lines and daily line, the chooser of how many
// attempts, the loop that sends them one at a time, and its result.
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <string>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "event_santa_shop_generated.h"
#include "features/event/event_detail_popup.h"
#include "features/event/event_screen_fixture.h"
#include "features/event/santaclaus_draw_popup.h"
#include "features/event/santaclaus_result_popup.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "reward_generated.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "town_shop_generated.h"
#include "toolkit/zub_label.h"
#include "ui/cells/cell_town_shop.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Reply = support::ScriptedTransport::Reply;

// Item index of the currency. It reaches the code under test through setting 392 and the name key
// item_name_417, so the three have to agree.
constexpr int kBell = 417;
constexpr const char* kPurchase = "http://game.test/v0/user/event/purchaseEventItem";
// The trailing 123 is the user index that SetUp stores, so the two change together.
constexpr const char* kShopRead = "http://game.test/v0/user/event/readEventShop/123";

// Fixture for the shop mode. The server is a scripted transport: a test stores shop lines, opens
// the popup, scripts its replies, and then pumps the main thread until the state it waits for
// appears. UserInfo, GameManager, PopupManager and GameSceneUI are reached statically, so what a
// test writes there has to be laid down afresh or cleared. Purchase results used by the scripts
// are 1 for a win, 4 for a miss, 2 for too few bells, and 9 as a sample of a refusal that is shown
// by its number.
class EventSantaShopTest : public event_test::EventScreenTest {
protected:
    void SetUp() override {
        // Calls the MakingTest setup by name, and TearDown does the same with its counterpart. The
        // keys passed on the next line are mostly expected on screen as they stand, so a label
        // reading "common_1161" means that text was chosen.
        MakingTest::SetUp();
        setUpEventScreens({"common_1161", "common_909", "common_632", "common_1004", "common_981", "common_582"});
        // These templates make the composed strings readable in the checks: "%s %d each" with the
        // item name and a price of 3 becomes "Bell 3 each".
        setText("item_name_417", "Bell");
        setText("common_178", "short %s");
        setText("common_3205", "%s %d each");
        setText("common_3201", "wins %d");
        setText("common_3202", "misses %d");
        setText("common_3206", "%s %d, %s %d");
        resources.writePng(CellTownShop::kTileImage, 200, 250);
        resources.writePng("res/ui/common/common_toast_popup_1.png", 600, 120);
        resources.writePng("zub/white_pixel.png", 2, 2);
        // Settings hold floats, and 417 is represented exactly, so the index survives the
        // conversion back to an integer.
        GameManager::SetSettingValue(static_cast<E_SETTING>(392), static_cast<float>(kBell));
        // Seven bells is the starting balance the tests count from. Those that need another amount
        // call setItem before they open the shop.
        addItem(kBell, 7, 7);
        UserInfo::getInstance().setUserIdx(123);
        // The shop counts as open only while this event is held. Clearing the events before
        // opening leaves just the closed text.
        UserInfo::getInstance().addEvent(163, 10, false, 3600);
        openScene();
    }
    void TearDown() override {
        // UserInfo is a singleton and outlives the fixture, so the event, both shop lists and the
        // daily state are reset here, or they would leak into the next test.
        UserInfo& info = UserInfo::getInstance();
        info.clearEvents();
        for (int list : {0, 1}) info.getEventShopList(list)->clearShopData();
        info.setEventShopDayOpen(false);
        info.setEventShopDayTime(0.0);
        MakingTest::TearDown();
    }

    // Lines 1.. of the shop at that price, and the daily line 101 with its count.
    static void shopLines(int lines, int price, int dailyCount = 1) {
        UserInfo& info = UserInfo::getInstance();
        InfoNpcShop* shop = info.getEventShopList(0);
        shop->clearShopData();
        // The fourth value is the count, 5 here. The scripted re-read brings 4 instead, which is
        // how a test tells that the stored lines were replaced.
        for (int line = 1; line <= lines; ++line) shop->setShopData(line, 1, 1, 5, 3, 0, price);
        InfoNpcShop* daily = info.getEventShopList(1);
        daily->clearShopData();
        daily->setShopData(101, 1, 2, dailyCount, 3, 0, price);
        info.setEventShopDayOpen(true);
        // 5000 seconds is what the daily panel shows as 01:23:20.
        info.setEventShopDayTime(5000.0);
    }
    // A won attempt brings 5 gold unless another prize (reward type, index) is given.
    static Reply attempt(int result, unsigned currency, std::pair<int, int> prize = {1, 1}) {
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    // Stays a null offset unless the attempt is won, and is then left out of the
                    // reply.
                    flatbuffers::Offset<proto::proto_totalResourceInfo> reward;
                    if (result == 1) {
                        // FlatBuffers forbids building a table while another is open, so the goods
                        // and the resource info are finished before the reply builder starts.
                        const auto goods = proto::Createproto_goodsResource(fbb, prize.first, prize.second, 5);
                        reward = proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                                      goods.Union());
                    }
                    proto::proto_purchaseEventItemReplyBuilder reply(fbb);
                    reply.add_result(static_cast<std::uint8_t>(result));
                    // The number of bells left after the attempt, as the server counts them, not
                    // the price paid.
                    reply.add_currency(currency);
                    if (result == 1) reply.add_reward(reward);
                    return reply.Finish();
                }),
                ""};
    }
    static Reply shopRead() {
        return {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                    const std::vector<proto::proto_shopLine> first{{1, 1, 1, 4, 3, 3}};
                    const std::vector<proto::proto_shopLine> second{{101, 1, 2, 1, 3, 3}};
                    return proto::Createproto_readEventShopReplyDirect(fbb, &first, &second, 127, 5000);
                }),
                ""};
    }
    EventDetailPopup* openShop() {
        EventDetailPopup* detail = EventDetailPopup::create();
        GameSceneUI::getInstance()->addPopup(detail, true);
        detail->showPopup(static_cast<E_EVENTPOPUPTYPE>(10));
        // Drops what was sent while opening, so purchases() and shopReads() count only the
        // requests a test causes itself.
        transport->forgetTransfers();
        return detail;
    }
    static SantaclausDrawPopup* chooser() {
        // Null when no popup is registered under this name, which the tests use to check that the
        // chooser is closed. result() works the same way.
        return dynamic_cast<SantaclausDrawPopup*>(GameSceneUI::getInstance()->getPopup(SantaclausDrawPopup::kName));
    }
    static SantaclausResultPopup* result() {
        return dynamic_cast<SantaclausResultPopup*>(GameSceneUI::getInstance()->getPopup(SantaclausResultPopup::kName));
    }
    // The (line, daily flag) of every purchase sent.
    std::vector<std::pair<unsigned, int>> purchases() const {
        std::vector<std::pair<unsigned, int>> found;
        for (const platform::HttpTransfer& transfer : sent()) {
            // rfind with position 0 is a prefix test, so a longer URL that begins with the
            // purchase address still counts.
            if (transfer.url.rfind(kPurchase, 0) != 0) continue;
            const auto* body = flatbuffers::GetRoot<proto::proto_purchaseEventItem>(transfer.body.data());
            found.emplace_back(body->line(), body->daily());
        }
        return found;
    }
    std::size_t shopReads() const {
        std::size_t reads = 0;
        for (const platform::HttpTransfer& transfer : sent()) reads += transfer.url.rfind(kShopRead, 0) == 0 ? 1 : 0;
        return reads;
    }
    // Taps the cell of the line and chooses the attempts in the chooser it opens.
    void chooseAttempts(EventDetailPopup* detail, int line, int attempts) {
        detail->getSantaCells().at(static_cast<std::size_t>(line - 1))->onClick_Buy(nullptr);
        SantaclausDrawPopup* draw = chooser();
        // A fatal assertion returns from this helper only; the calling test carries on with its
        // next statement.
        ASSERT_NE(draw, nullptr);
        // Replaces the ceiling the chooser worked out from the bells, so the number of attempts is
        // the caller's choice.
        draw->setSliderCountMax(attempts);
        draw->setSliderCount(attempts);
        draw->onClick_Select();
    }
};

TEST_F(EventSantaShopTest, TheChooserStopsAtWhatTheBellsPayForAndShowsTheirCost) {
    shopLines(2, 3);
    EventDetailPopup* detail = openShop();
    detail->getSantaCells().at(0)->onClick_Buy(nullptr);
    SantaclausDrawPopup* draw = chooser();
    ASSERT_NE(draw, nullptr);
    // Seven bells at 3 each pay for two attempts, with the odd bell left over. The third plus
    // below therefore changes nothing.
    EXPECT_EQ(draw->getSliderCountMax(), 2);
    EXPECT_EQ(draw->getPriceLabel()->getString(), "Bell 3 each");
    draw->onClick_Plus();
    draw->onClick_Plus();
    draw->onClick_Plus();
    EXPECT_EQ(draw->getSliderCount(), 2);
    EXPECT_EQ(draw->getCountLabel()->getString(), "x2");
    // Two attempts cost 6, shown in brackets after the 7 held. Letter 0 is the balance in the
    // normal colour and letter 1 the opening bracket, where the cost colour begins.
    EXPECT_EQ(draw->getHeldLabel()->getString(), "7(-6)");
    ASSERT_NE(draw->getHeldLabel()->getLetter(1), nullptr);
    EXPECT_EQ(draw->getHeldLabel()->getLetter(1)->getColor(), platform::Color3B(255, 106, 73));
    EXPECT_EQ(draw->getHeldLabel()->getLetter(0)->getColor(), platform::Color3B(94, 72, 50));
    draw->onClick_Minus();
    draw->onClick_Minus();
    EXPECT_EQ(draw->getSliderCount(), 0);
    EXPECT_EQ(draw->getHeldLabel()->getString(), "7");
    draw->onClick_Select();
    EXPECT_EQ(toastText(), "common_909");
    // Choosing zero attempts only shows a toast. The callback is kept, so the player can still
    // pick a count and go on.
    EXPECT_TRUE(draw->hasDrawCallback());
    EXPECT_TRUE(sent().empty());
}

TEST_F(EventSantaShopTest, AFreeLineOrAGoneOneOpensNoRun) {
    shopLines(1, 0);
    EventDetailPopup* detail = openShop();
    detail->getSantaCells().at(0)->onClick_Buy(nullptr);
    ASSERT_NE(chooser(), nullptr);
    // A price of 0 gives a ceiling of 0 instead of a division by zero, so plus has no effect and
    // selecting ends in the same toast as zero attempts.
    EXPECT_EQ(chooser()->getSliderCountMax(), 0);
    chooser()->onClick_Plus();
    chooser()->onClick_Select();
    EXPECT_EQ(toastText(), "common_909");
    // Closed first because chooser() looks up by name, and the final check has to be about the
    // second popup.
    chooser()->hidePopup();
    // A line the shop no longer holds.
    SantaclausDrawPopup* gone = SantaclausDrawPopup::create();
    GameSceneUI::getInstance()->addPopup(gone, true);
    gone->showPopup(77, 0, [](int, int, int) {});
    EXPECT_EQ(toastText(), "common_981");
    EXPECT_EQ(chooser(), nullptr);
}

TEST_F(EventSantaShopTest, ARunSendsOneAttemptAtATimeUntilAWinThenShowsItsResult) {
    shopLines(3, 3);
    UserInfo::getInstance().setItem(kBell, 30);
    EventDetailPopup* detail = openShop();
    // Replies are used in order, each balance 3 lower than the last: 30, 27, 24, 21. Five attempts
    // are chosen, but the win on the third ends the run, so no fourth request goes out.
    transport->script(kPurchase, std::vector<Reply>{attempt(4, 27), attempt(4, 24), attempt(1, 21)});
    transport->script(kShopRead, shopRead());
    chooseAttempts(detail, 2, 5);
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return result() != nullptr; }));
    // The result can be up before the loading cover is gone, so the checks wait for the cover too.
    support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
    EXPECT_EQ(purchases(), (std::vector<std::pair<unsigned, int>>{{2, 0}, {2, 0}, {2, 0}}));
    // The shop is read again once for the whole run, not after each attempt.
    EXPECT_EQ(shopReads(), 1u);
    EXPECT_EQ(detail->getSantaWins(), 1);
    EXPECT_EQ(detail->getSantaMisses(), 2);
    EXPECT_EQ(result()->getWinsLabel()->getString(), "wins 1");
    EXPECT_EQ(result()->getMissesLabel()->getString(), "misses 2");
    // Spent first, then held: three attempts at 3 make 9, and 21 bells remain.
    EXPECT_EQ(result()->getSpentLabel()->getString(), "Bell 9, Bell 21");
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kBell), 21u);
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 5u);
    // The re-read redrew the shop from the lines it stored.
    EXPECT_EQ(detail->getSantaCells().at(0)->getShopData().count, 4);
}

// A prize paid in bells: the count the server gives after the win already holds it.
TEST_F(EventSantaShopTest, APrizeOfBellsLeavesTheBellsAtTheServersCount) {
    shopLines(1, 3);
    UserInfo::getInstance().setItem(kBell, 30);
    EventDetailPopup* detail = openShop();
    // The second attempt takes 27 down to 24 and the prize of 5 bells makes 29. Adding the prize
    // again on the client would give 34.
    transport->script(kPurchase, std::vector<Reply>{attempt(4, 27), attempt(1, 29, {3, kBell})});
    transport->script(kShopRead, shopRead());
    chooseAttempts(detail, 1, 4);
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return result() != nullptr; }));
    support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
    EXPECT_EQ(purchases().size(), 2u);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kBell), 29u);
    EXPECT_EQ(result()->getSpentLabel()->getString(), "Bell 6, Bell 29");
}

TEST_F(EventSantaShopTest, TooFewBellsOrARefusalEndsTheRunWithoutAResult) {
    const struct {
        Reply second;
        // The third reply is no valid buffer, and it is treated as a refusal with result 0.
        const char* toast;
    } ends[] = {{attempt(2, 3), "short Bell"}, {attempt(9, 3), "refused 9"}, {{200, "not a reply", ""}, "refused 0"}};
    setText("common_1004", "refused %d");
    for (const auto& end : ends) {
        SCOPED_TRACE(end.toast);
        shopLines(3, 3);
        UserInfo::getInstance().setItem(kBell, 7);
        EventDetailPopup* detail = openShop();
        transport->script(kPurchase, std::vector<Reply>{attempt(4, 4), end.second});
        transport->script(kShopRead, shopRead());
        chooseAttempts(detail, 1, 2);
        // No result popup appears on these paths, so the re-read of the shop is the sign that the
        // run has ended.
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return shopReads() == 1; }));
        support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
        EXPECT_EQ(purchases().size(), 2u);
        EXPECT_EQ(toastText(), end.toast);
        EXPECT_EQ(result(), nullptr);
        // The miss before stays counted.
        EXPECT_EQ(UserInfo::getInstance().getItemCount(kBell), 4u);
        EXPECT_EQ(detail->getSantaMisses(), 1);
        // Popup and recorded transfers are cleared so the next case opens a new screen and counts
        // its requests from zero.
        detail->removePopup();
        transport->forgetTransfers();
    }
}

TEST_F(EventSantaShopTest, AnAttemptTheTransportGivesUpEndsTheRunWithTheCoverDown) {
    setText("common_1004", "refused %d");
    shopLines(3, 3);
    UserInfo::getInstance().setItem(kBell, 7);
    EventDetailPopup* detail = openShop();
    transport->script(kPurchase, std::vector<Reply>{attempt(4, 4), givenUp()});
    chooseAttempts(detail, 1, 2);
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return purchases().size() == 2; }));
    // No result or re-read marks the end here, so the pending main thread work is run out before
    // checking that nothing more appeared.
    support::settleMainThread();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(toastText(), "") << "the transport reports it";
    EXPECT_EQ(result(), nullptr);
    EXPECT_EQ(detail->getSantaMisses(), 1);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(kBell), 4u);
}

TEST_F(EventSantaShopTest, ClosingDuringARunKeepsTheAnsweredAttemptAndSendsNoMore) {
    shopLines(1, 2);
    UserInfo::getInstance().setItem(kBell, 10);
    EventDetailPopup* detail = openShop();
    transport->script(kPurchase, attempt(4, 8));
    chooseAttempts(detail, 1, 4);
    // Closes while the first attempt is still unanswered, since its reply is delivered only by the
    // pumping below.
    detail->hidePopup(false);
    // The late answer is still stored: 10 bells less the price of 2 is 8.
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return UserInfo::getInstance().getItemCount(kBell) == 8; }));
    support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
    // Gives a second attempt time to show up, so that the count of one purchase means the run
    // really stopped.
    support::settleMainThread();
    EXPECT_EQ(purchases().size(), 1u);
    // A miss answered after closing does not read the shop again, unlike a refusal.
    EXPECT_EQ(shopReads(), 0u);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// A refusal answered after the screen closed shows nothing but still brings the stored shop up to date.
TEST_F(EventSantaShopTest, ARefusalAfterClosingStillReReadsTheShop) {
    const struct {
        int code;
        const char* toast;
    } ends[] = {{2, "short Bell"}, {9, "refused 9"}};
    setText("common_1004", "refused %d");
    for (const auto& end : ends) {
        SCOPED_TRACE(end.toast);
        shopLines(1, 2);
        UserInfo::getInstance().setItem(kBell, 10);
        EventDetailPopup* detail = openShop();
        transport->script(kPurchase, attempt(end.code, 10));
        transport->script(kShopRead, shopRead());
        chooseAttempts(detail, 1, 3);
        detail->hidePopup(false);
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return shopReads() == 1; }));
        support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
        support::settleMainThread();
        EXPECT_EQ(purchases().size(), 1u);
        // The same codes raise a toast while the screen is open; here the text serves only to name
        // the case in a failure.
        EXPECT_EQ(toastText(), "");
        EXPECT_EQ(result(), nullptr);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // Checked in UserInfo because the screen is gone. The count went from the 5 stored at the
        // start to the 4 of the re-read.
        EXPECT_EQ(UserInfo::getInstance().getEventShopList(0)->getShopDataList().at(0).count, 4);
        transport->forgetTransfers();
    }
}

TEST_F(EventSantaShopTest, ATakenDailyLineDarkensThePanelAndSevenLinesMakeThreeRows) {
    // A daily count of 0 is what marks the line as taken.
    shopLines(7, 3, 0);
    EventDetailPopup* detail = openShop();
    EXPECT_TRUE(detail->getSantaDailyCover()->isVisible());
    EXPECT_EQ(detail->getSantaDailyTimeLabel()->getString(), "common_582\n01:23:20");
    EXPECT_FALSE(detail->getSantaDailyButton()->isEnabled());
    EXPECT_EQ(detail->getSantaDailyButton()->label->getString(), "common_632");
    ASSERT_EQ(detail->getSantaCells().size(), 7u);
    const float cellHeight = detail->getSantaCells().at(0)->getTile()->getBoundingBox().size.height;
    // Seven cells at three to a row fill two rows and start a third, and the view adds a fixed 100
    // to the three cell heights.
    EXPECT_EQ(detail->getSantaShopView()->getContainerSize().height, 3.0f * cellHeight + 100.0f);
    for (CellTownShop* cell : detail->getSantaCells()) EXPECT_TRUE(cell->isVisible());
    // The daily line's tap sends nothing once it is taken, and the time goes on each second.
    UserInfo::getInstance().setEventShopDayTime(4000.0);
    // Slightly more than a second, so that the once-a-second update is sure to fall inside it.
    stepSeconds(1.1f);
    // The main scene's second may have taken one off already.
    EXPECT_EQ(detail->getSantaDailyTimeLabel()->getString().rfind("common_582\n01:06:", 0), 0u)
        << detail->getSantaDailyTimeLabel()->getString();
}

TEST_F(EventSantaShopTest, WithTheEventOverOnlyTheClosedTextShows) {
    shopLines(4, 3);
    // Done before opening, with four lines still stored, so it is the missing event and not an
    // empty shop that hides the cells.
    UserInfo::getInstance().clearEvents();
    EventDetailPopup* detail = openShop();
    EXPECT_TRUE(detail->getSantaEmptyLabel()->isVisible());
    EXPECT_EQ(detail->getSantaEmptyLabel()->getString(), "common_1161");
    for (CellTownShop* cell : detail->getSantaCells()) EXPECT_FALSE(cell->isVisible());
}

TEST_F(EventSantaShopTest, TheDailyLineNeedsItsPriceBeforeTheChooserOpens) {
    setText("common_1675", "%s %d / %s %d");
    shopLines(1, 9);
    EventDetailPopup* detail = openShop();
    // The button can be tapped even though 7 bells do not cover the price of 9; the check comes on
    // the tap and raises an alert instead of the chooser.
    EXPECT_TRUE(tapClicks(detail->getSantaDailyButton()));
    EXPECT_EQ(support::shownAlertText(), "short Bell/Bell 9 / Bell 7");
    EXPECT_EQ(chooser(), nullptr);
    PopupManager::getInstance()->hideAlertPopup();
    UserInfo::getInstance().setItem(kBell, 20);
    detail->onClick_SantaclausTodayRewardBtn(nullptr);
    ASSERT_NE(chooser(), nullptr);
    // With 20 bells at 9 each, two attempts can be paid and 2 bells are left over.
    EXPECT_EQ(chooser()->getSliderCountMax(), 2);
}

}  // namespace
