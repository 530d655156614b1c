// The NPC shop opened through the HUD against a scripted server: its list, refreshes, purchases,
// the secret shop's re-reads and its discount advert.
#include "features/town/town_shop_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/world/info_npc_shop.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/town/town_multi_shop_cell.h"
#include "features/town/town_multi_shop_popup.h"
#include "features/town/town_fixture.h"
#include "net/global.h"
#include "net/web_client.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "platform/kits/attribution_kit.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "shop_generated.h"
#include "state/presentation/town_shops.h"
#include "state/user_info.h"
#include "support/advert_routes.h"
#include "support/daily_quest_rows.h"
#include "support/finished_buffer.h"
#include "support/frame_stepper.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/node_texts.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "town_shop_generated.h"
#include "ui/cells/cell_town_shop.h"
#include "ui/count_box.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

int shopVideos = 0;
rewarded_video::ResultCallback shopPendingVideo;

// Builds an offer whose lines differ only in their key, which runs from 0 to count - 1. With count
// 3 and price 10 the keys are 0, 1 and 2, each line selling item 401 at 10. A count of 0 gives an
// empty offer.
std::vector<proto::proto_shopLine> shopLines(int count, int price) {
    std::vector<proto::proto_shopLine> lines;
    for (int key = 0; key < count; ++key) lines.emplace_back(key, 3, 401, 5, 3, price);
    return lines;
}

// Holds what the tests share: the popup taken from the HUD, the log lines caught so far, and
// helpers that script one route each. Scripting a route again replaces its answer, which is how a
// test changes the offer between two reads.
class TownShopPopupTest : public town_test::TownServerTest {
protected:
    // The base fixture is set up first, because the server and the HUD used below come from it.
    // Texts, player, items and refresh routes are in place before the game scene runs.
    void SetUp() override {
        TownServerTest::SetUp();
        Language::SetTextTable(0, {{"common_1017", "Notice"},
                                   {"common_611", "Too few gems"},
                                   {"common_396", "Cooling"},
                                   {"common_393", "No video"},
                                   {"common_410", "Bought"},
                                   {"common_672", "Free"},
                                   {"common_1004", "Failed %d"},
                                   {"common_942", "Closed"},
                                   {"ad_free_discount", "Discount"}});
        // setPlayer hands back the player that was installed, and it is kept so that TearDown can
        // put it back.
        previousPlayer = rewarded_video::setPlayer([](rewarded_video::ResultCallback callback) {
            ++shopVideos;
            shopPendingVideo = std::move(callback);
        });
        // The counter is a global of the test program and would otherwise carry the videos of one
        // test into the next.
        shopVideos = 0;
        // The sink captures this fixture, so it has to be taken out before the fixture goes;
        // TearDown does that first.
        platform::Log::setSink([this](const platform::LogLine& line) { logged.push_back(line.text); });
        // Items the offers and count boxes refer to: 401 is what every scripted line sells, while
        // the tests below expect 402 as the currency of shop 2 and 403 as that of shop 3. Each new
        // item is handed to the item list and not deleted here.
        for (int index : {401, 402, 403, 404, 406, 407}) {
            auto* item = new InfoItem();
            item->setIdx(index);
            GameManager::getInstance().equipment().itemList.adopt(item);
        }
        const auto refreshed = [](int type) {
            return support::finishedBuffer([type](auto& fbb) {
                const std::vector<proto::proto_shopLine> offer = shopLines(3, 10);
                return proto::Createproto_updateTotalShopReplyDirect(fbb, 127, 0, 0, type, &offer, 3600, 0);
            });
        };
        // This answer names shop 2 whichever shop asked, so the tests that send a refresh judge it
        // by the request that left and not by the lines that came back.
        server.route("PUT", "/v1/npc/totalShop", support::ScriptedReply{200, refreshed(2)});
        server.route("GET", "/v0/npc/secretShop/update/55",
                     support::ScriptedReply{
                         200, support::finishedBuffer([](auto& fbb) {
                             const std::vector<proto::proto_shopLine> offer = shopLines(3, 20);
                             // FlatBuffers wants nested tables finished before the table that
                             // holds them is begun, so the shop table is created first and its
                             // offset is passed to the reply.
                             const std::vector<flatbuffers::Offset<proto::proto_secretShopTable>> tables{
                                 proto::Createproto_secretShopTableDirect(fbb, 0, 0, &offer)};
                             return proto::Createproto_updateSecretShopReplyDirect(fbb, 0, &tables, 3600, 0);
                         })});
        runGameScene();
        // The popup is built with the HUD and merely borrowed here. The tests open and close this
        // one instance again and again, so cells and labels of an earlier opening can still be in
        // it.
        shop = dynamic_cast<TownShopPopup*>(hud()->getPrebuilt("TownShopPopup"));
        ASSERT_NE(shop, nullptr);
    }
    void TearDown() override {
        platform::Log::setSink({});
        // A callback left over from a video that was never ended is dropped here, so it cannot be
        // called or keep its captures into the next test.
        shopPendingVideo = nullptr;
        rewarded_video::setPlayer(previousPlayer);
        // The shop states are reached through static calls and outlive the fixture. Lines and both
        // times are reset for all four shop types, or the next test would open a shop that already
        // has stock and a running clock.
        for (int type : {1, 2, 3, 4}) {
            InfoNpcShop* state = TownShops::GetTownShopInfo(type, 0, 0);
            state->clearShopData();
            state->setRefreshTime(-1);
            state->setRefreshCoolTime(-1);
        }
        TownServerTest::TearDown();
    }

    // Scripts the read of one shop. Both times are in seconds: refresh is what is left until the
    // free refresh, coolTime what is left until the advert button may be used. For example refresh
    // 3600 shows as 01:00:00, and 0 makes the refresh free.
    void answerTotalShop(int type, int lines, int refresh, int coolTime, int price = 10) {
        server.route("GET", "/v1/npc/totalShop/" + std::to_string(type) + "/55",
                     support::ScriptedReply{200, support::finishedBuffer([=](auto& fbb) {
                                                const std::vector<proto::proto_shopLine> offer =
                                                    shopLines(lines, price);
                                                return proto::Createproto_readTotalShopReplyDirect(
                                                    fbb, type, &offer, refresh, coolTime);
                                            })});
    }
    // The secret shop has a route of its own, and its lines come wrapped in a list of tables, here
    // a list of one. With held set, the server keeps the answer back until release is called,
    // which stands for a slow server.
    void answerSecretShop(int lines, int refresh, bool held = false) {
        support::ScriptedReply reply{200, support::finishedBuffer([=](auto& fbb) {
                                         const std::vector<proto::proto_shopLine> offer = shopLines(lines, 20);
                                         const std::vector<flatbuffers::Offset<proto::proto_secretShopTable>>
                                             tables{proto::Createproto_secretShopTableDirect(fbb, 0, 0, &offer)};
                                         return proto::Createproto_readSecretShopReplyDirect(fbb, &tables,
                                                                                             refresh);
                                     })};
        reply.held = held;
        server.route("GET", "/v1/npc/secretShop/55", reply);
    }

    // The medal shop's purchase succeeds, leaving that much of its currency (or no amount at all).
    void answerMedalPurchase(flatbuffers::Optional<std::int32_t> amount) {
        // An empty optional leaves the amount out of the buffer altogether, which is not the same
        // reply as one carrying 0.
        server.route("POST", "/v1/npc/townShop/purchaseItemOfTownShop",
                     support::ScriptedReply{200, support::finishedBuffer([amount](auto& fbb) {
                                                return proto::Createproto_purchaseItemOfTownShopReply(fbb, 2, 0,
                                                                                                      0, amount);
                                            })});
    }

    // Counts the requests whose path starts with the prefix. rfind with position 0 can match only
    // at the start, so /v1/npc/secretShop counts /v1/npc/secretShop/55 but not
    // /v0/npc/secretShop/update/55. Each comparison adds 0 or 1.
    std::size_t sentTo(const std::string& prefix) const {
        std::size_t n = 0;
        for (const support::RecordedRequest& request : server.requests())
            n += request.path.rfind(prefix, 0) == 0;
        return n;
    }


    // Opens the shop the way the game does, through the HUD, and waits for its lines, since the
    // popup is expected to be visible once they are in. A failed ASSERT leaves this helper but not
    // the test that called it.
    void open(int type) {
        hud()->showTownShopPopup(static_cast<E_NpcShopType>(type), 0, 0);
        awaitReply();
        for (const support::RecordedRequest& request : server.requests()) SCOPED_TRACE(request.path);
        ASSERT_TRUE(shop->isVisible())
            << (server.requests().empty() ? std::string("nothing sent") : server.requests().back().path);
    }

    // Answers the question a refresh asks first by passing the alert's own yes button to its
    // callback. The alert must be up, so a press that asked nothing fails here.
    static void pressYes() {
        PopupManager* popups = PopupManager::getInstance();
        ASSERT_TRUE(popups->isAlertPopup());
        popups->alertPopupCB(popups->getAlertButtonYes());
    }
    // Checks the notice and then closes it. Without the close, the next pressYes or expectAlert
    // could take this old alert for a new one.
    static void expectAlert(const std::string& title, const std::string& text) {
        PopupManager* popups = PopupManager::getInstance();
        ASSERT_TRUE(popups->isAlertPopup());
        EXPECT_EQ(popups->getAlertTitleLable()->getString(), title);
        EXPECT_EQ(popups->getAlertContentLable()->getString(), text);
        popups->hideAlertPopup();
    }

    // Lists the keys in cell order and leaves out hidden cells, because a shorter offer hides the
    // surplus cells and does not remove them.
    std::vector<int> shownKeys() const {
        std::vector<int> keys;
        for (const CellTownShop* cell : shop->getCells())
            if (cell->isVisible()) keys.push_back(cell->getShopData().key);
        return keys;
    }

    // Finds the text anywhere within a line, so whatever the log puts around it does not matter.
    bool loggedLine(const std::string& text) const {
        for (const std::string& line : logged)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    TownShopPopup* shop = nullptr;
    rewarded_video::Player previousPlayer = nullptr;
    std::vector<std::string> logged;
};

// Opens the same popup twice, first with nine lines and then with seven. The second opening has to
// reuse the cells, hide the last two and send a single request.
TEST_F(TownShopPopupTest, TheMedalShopReadsItsLinesOnceAndLaysThemOutThreeToARow) {
    answerTotalShop(2, 9, 3600, 0);
    open(2);
    ASSERT_EQ(shownKeys().size(), 9u);
    answerTotalShop(2, 7, 3600, 0);
    // Forgetting the first opening's traffic makes the counts below those of the second one.
    server.forgetRequests();
    hud()->showTownShopPopup(static_cast<E_NpcShopType>(2), 0, 0);
    awaitReply();
    ASSERT_EQ(server.requestsTo("/v1/npc/totalShop/2/55").size(), 1u);
    // Together with the line before, this says that the one read of the lines was all that was
    // sent.
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(shownKeys(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(shop->getCells().size(), 9u) << "the cells of the longer offer are kept";
    EXPECT_FALSE(shop->getCells()[7]->isVisible());
    EXPECT_FALSE(shop->getCells()[8]->isVisible());
    // A row is the tile height plus 22, with the fraction cut off. Seven lines at three to a row
    // fill rows of 3, 3 and 1, so the container is three rows high.
    const float row = std::trunc(shop->getCells()[0]->getTile()->getContentSize().height + 22.0f);
    EXPECT_FLOAT_EQ(shop->getListView()->getContainerSize().height, 3 * row);
    ASSERT_NE(shop->getCountBox(), nullptr);
    EXPECT_TRUE(shop->getCountBox()->isVisible());
    // The count box shows what the player holds of this shop's currency, which is item 402 for
    // shop 2.
    EXPECT_EQ(shop->getCountBox()->getReward().index, 402);
    EXPECT_FALSE(shop->getDiscountButton()->isVisible());
    EXPECT_TRUE(shop->getAdvertButton()->isVisible());
}

// The two bars must have different heights, which is asserted first; otherwise a popup that
// subtracted the top bar instead of the bottom one would pass as well.
TEST_F(TownShopPopupTest, TheShopTakesTheScreenAboveTheBottomMenu) {
    ASSERT_GT(hud()->bottomBarHeight(), 0.0f);
    ASSERT_NE(hud()->bottomBarHeight(), hud()->topBarHeight());
    answerTotalShop(2, 3, 3600, 0);
    open(2);
    const platform::Size visible = platform::Director::getInstance()->getVisibleSize();
    EXPECT_EQ(shop->getContentSize(), platform::Size(visible.width, visible.height - hud()->bottomBarHeight()));
}

// Tries the price from both sides: at a price of 100, 99 gems bring the notice and send nothing,
// while exactly 100 send the refresh.
TEST_F(TownShopPopupTest, ThePaidRefreshShowsItsGemPriceAndNeedsThatManyGems) {
    GameManager::SetSettingValue(E_SETTING::MEDALSHOP_INIT_GEM, 100.0f);
    answerTotalShop(2, 3, 3600, 0);
    open(2);
    GameButton* refresh = shop->getRefreshButton();
    EXPECT_EQ(refresh->getButtonType(), GameButton::TYPE_TEXT_GEM_AMOUNT_SMALL);
    ASSERT_NE(refresh->label2, nullptr);
    EXPECT_NE(refresh->label2->getString().find("100"), std::string::npos);
    // 3600 seconds until the free refresh, written as hours, minutes and seconds.
    EXPECT_EQ(shop->getTimeLabel()->getString(), "01:00:00");

    UserInfo& user = UserInfo::getInstance();
    user.setGoods(static_cast<int>(E_GOODS::GEM), 99);
    shop->onClick_Change(refresh);
    pressYes();
    expectAlert("Notice", "Too few gems");
    // requestsTo goes by the whole path. The read that open sent to /v1/npc/totalShop/2/55 is
    // still on record and does not count here.
    EXPECT_TRUE(server.requestsTo("/v1/npc/totalShop").empty());

    user.setGoods(static_cast<int>(E_GOODS::GEM), 100);
    shop->onClick_Change(refresh);
    pressYes();
    awaitReply();
    const std::vector<support::RecordedRequest> sent = server.requestsTo("/v1/npc/totalShop");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "PUT");
    // The root is a view into the bytes of the recorded body, so the copied list in sent has to
    // live as long as body is used.
    const auto* body = flatbuffers::GetRoot<proto::proto_updateTotalShop>(sent[0].body.data());
    EXPECT_EQ(static_cast<int>(body->update_type()), TownShopPopup::kRefreshGems);
    EXPECT_EQ(body->shop_type(), 2u);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup()) << "a refused refresh lowers the cover";
    // Settings are static and stay for later tests, so the price goes back to 0.
    GameManager::SetSettingValue(E_SETTING::MEDALSHOP_INIT_GEM, 0.0f);
}

// The two times work apart from each other: refresh 0 turns the paid button into a plain one
// reading Free, while a cool time of 65 keeps the advert button disabled and showing 1 minute and
// 5 seconds.
TEST_F(TownShopPopupTest, AtZeroTheRefreshIsFreeAndTheAdvertButtonWaitsForItsCoolTime) {
    answerTotalShop(3, 2, 0, 65);
    open(3);
    EXPECT_EQ(shop->getRefreshButton()->getButtonType(), GameButton::TYPE_TEXT);
    EXPECT_EQ(shop->getRefreshButton()->label->getString(), "Free");
    EXPECT_FALSE(shop->getAdvertButton()->isEnabled());
    EXPECT_EQ(shop->getAdvertButton()->label->getString(), "00:01:05");
    EXPECT_EQ(shop->getCountBox()->getReward().index, 403);
}

// The two settings differ on purpose. With 50 gems the refresh goes out, which it could not do if
// the secret shop were priced by the other setting at 100.
TEST_F(TownShopPopupTest, TheSecretShopsPaidRefreshIsPricedBySecretShopGems) {
    GameManager::SetSettingValue(E_SETTING::SECRETSHOP_INITIALIZE_GEM, 50.0f);
    GameManager::SetSettingValue(E_SETTING::MEDALSHOP_INIT_GEM, 100.0f);
    answerSecretShop(3, 3600);
    open(1);
    // The secret shop swaps the buttons of the medal shop: the discount advert takes the place of
    // the refresh advert, and there is no count box.
    EXPECT_FALSE(shop->getAdvertButton()->isVisible());
    EXPECT_TRUE(shop->getDiscountButton()->isVisible());
    EXPECT_FALSE(shop->getCountBox()->isVisible());
    GameButton* refresh = shop->getRefreshButton();
    ASSERT_EQ(refresh->getButtonType(), GameButton::TYPE_TEXT_GEM_AMOUNT_SMALL);
    UserInfo& user = UserInfo::getInstance();
    user.setGoods(static_cast<int>(E_GOODS::GEM), 49);
    shop->onClick_Change(refresh);
    pressYes();
    expectAlert("Notice", "Too few gems");
    EXPECT_EQ(sentTo("/v0/npc/secretShop/update"), 0u);
    user.setGoods(static_cast<int>(E_GOODS::GEM), 50);
    shop->onClick_Change(refresh);
    pressYes();
    awaitReply();
    EXPECT_EQ(sentTo("/v0/npc/secretShop/update"), 1u);
    GameManager::SetSettingValue(E_SETTING::SECRETSHOP_INITIALIZE_GEM, 0.0f);
    GameManager::SetSettingValue(E_SETTING::MEDALSHOP_INIT_GEM, 0.0f);
}

// Steps game time frame by frame and counts the reads. The first part answers at once, the second
// checks a hidden shop, and the third holds the answers back.
TEST_F(TownShopPopupTest, ASecretShopOutOfTimeIsReadAgainOnceASecondEvenWhileSlowAndNeverWhileHidden) {
    // Each stock runs out a second after it is read.
    answerSecretShop(3, 1);
    open(1);
    ASSERT_EQ(sentTo("/v1/npc/secretShop"), 1u);
    // A redraw right after the reply starts no read of its own.
    shop->drawInfo(true);
    EXPECT_EQ(sentTo("/v1/npc/secretShop"), 1u);
    // 180 frames of a sixtieth make 3 s. Each frame's read is answered before the next frame, so
    // no more than one can be out at a time.
    for (int frame = 0; frame < 180; ++frame) {
        support::stepFor(1.0f / 60.0f);
        EXPECT_LE(Global::Instance()->Web()->unansweredCount(), 1u);
        support::pumpMainThreadUntil([] { return Global::Instance()->Web()->unansweredCount() == 0; });
    }
    const std::size_t reads = sentTo("/v1/npc/secretShop");
    // The count includes the read made by open: at least one more must follow, and 1 + 3 = 4 is
    // the most that one a second allows.
    EXPECT_GE(reads, 2u);
    EXPECT_LE(reads, 4u) << "three further reads at most in 3 s";

    shop->hidePopup();
    // A read may still have been out when the popup was hidden. It is let in before the count is
    // taken, so the 3 s that follow start from a settled number.
    awaitReply();
    const std::size_t hidden = sentTo("/v1/npc/secretShop");
    support::stepFor(3.0f);
    awaitReply();
    EXPECT_EQ(sentTo("/v1/npc/secretShop"), hidden);

    // A server slow to answer does not hold the next read back: still one a second.
    open(1);
    // The held answer is scripted after the opening, because open itself waits for a reply and
    // needs a prompt one.
    answerSecretShop(3, 1, true);
    std::size_t mostOut = 0;
    for (int frame = 0; frame < 210; ++frame) {
        support::stepFor(1.0f / 60.0f);
        // With nothing answered, the reads pile up and the highest number out shows how many were
        // started. Over 210 frames, or 3.5 s, two or more prove that a read does not wait for the
        // one before, and four is the limit for one a second.
        mostOut = std::max(mostOut, Global::Instance()->Web()->unansweredCount());
    }
    // The held answers are let go and taken in before the test ends, so none is left to arrive
    // during teardown.
    server.release();
    awaitReply();
    EXPECT_GE(mostOut, 2u);
    EXPECT_LE(mostOut, 4u);
}

// Follows one purchase through three places: the cell of the line, the street's count box and the
// list, which is read again and must keep its scroll position.
TEST_F(TownShopPopupTest, ABoughtLineIsSoldOutTheStreetShowsTheNewAmountAndTheShopIsReadAgainInPlace) {
    // The street popup is opened first, so its cells are already there when the purchase changes
    // the amount they show.
    hud()->showTownMultiShopPopup();
    awaitReply();
    answerTotalShop(2, 9, 3600, 0);
    open(2);
    answerMedalPurchase(77);
    std::vector<proto::proto_shopLine> after = shopLines(9, 10);
    // The line with key 2 comes back with 0 where the other lines have 5, and its cell is then
    // expected to show the sold-out cover.
    after[2] = proto::proto_shopLine(2, 3, 401, 0, 3, 10);
    server.route("GET", "/v1/npc/totalShop/2/55",
                 support::ScriptedReply{200, support::finishedBuffer([&](auto& fbb) {
                                            return proto::Createproto_readTotalShopReplyDirect(fbb, 2, &after,
                                                                                               3600, 0);
                                        })});
    // The list is moved 40 away from its minimum offset, so a reload that jumped back to that end
    // would be noticed. The offset is then read back from the view and not assumed.
    shop->getListView()->setContentOffset(
        platform::Vec2(0.0f, shop->getListView()->getMinContainerOffset().y + 40.0f));
    const platform::Vec2 scrolled = shop->getListView()->getContentOffset();
    server.forgetRequests();
    toasts.clear();
    shop->setShopBuy(2, 401);
    // Two waits for two replies: the purchase, and then the read of the lines that the purchase
    // starts.
    awaitReply();
    awaitReply();
    const std::vector<support::RecordedRequest> bought =
        server.requestsTo("/v1/npc/townShop/purchaseItemOfTownShop");
    ASSERT_EQ(bought.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_purchaseItemOfTownShop_v1>(bought[0].body.data());
    EXPECT_EQ(body->line(), 3u);
    EXPECT_EQ(static_cast<int>(body->shop_type()), 2);
    EXPECT_TRUE(shop->getCells()[2]->getSoldOutCover()->isVisible());
    EXPECT_TRUE(toasts.empty()) << "the toast fitted to its text, not the fixed one";
    EXPECT_EQ(toastText(), "Bought");
    EXPECT_EQ(server.requestsTo("/v1/npc/totalShop/2/55").size(), 1u) << "read again";
    EXPECT_EQ(shop->getListView()->getContentOffset(), scrolled) << "without scrolling";
    EXPECT_EQ(TownShops::GetTownShopPriceExistCount(2), 77u);
    auto* street = dynamic_cast<TownMultiShopPopup*>(hud()->getPrebuilt("TownMultiShopPopup"));
    ASSERT_NE(street, nullptr);
    // The second cell of the street, at index 1, belongs to shop 2 and takes the amount 77 from
    // the purchase reply.
    EXPECT_EQ(street->getCells().at(1)->getCountBox()->getCount(), 77u);
}

TEST_F(TownShopPopupTest, APurchaseReplyWithoutItsAmountLeavesNoneOfTheCurrency) {
    answerTotalShop(2, 3, 3600, 0);
    open(2);
    // Starting from 500 shows that the 0 below comes from the reply. An amount left out counts as
    // nothing left, not as no change.
    TownShops::SetTownShopPriceExistCount(2, 500);
    answerMedalPurchase(flatbuffers::nullopt);
    shop->setShopBuy(0, 401);
    awaitReply();
    awaitReply();
    EXPECT_EQ(TownShops::GetTownShopPriceExistCount(2), 0u);
}

// Presses the same advert refresh with and without the pass. With it the request goes out at once,
// marked as an advert refresh, and the event and the mission are still counted although no video
// ran.
TEST_F(TownShopPopupTest, TheDungeonShopsAdvertRefreshSkipsTheVideoWithTheAdvertPass) {
    answerTotalShop(4, 3, 3600, 0);
    open(4);
    InfoShop* pass = support::turnAdvertPassOn();
    server.forgetRequests();
    shop->onClick_Change(shop->getAdvertButton());
    pressYes();
    ASSERT_TRUE(support::pumpFramesUntil([this] { return !server.requestsTo("/v1/npc/totalShop").empty(); }));
    awaitReply();
    const std::vector<support::RecordedRequest> sent = server.requestsTo("/v1/npc/totalShop");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<int>(
                  flatbuffers::GetRoot<proto::proto_updateTotalShop>(sent[0].body.data())->update_type()),
              TownShopPopup::kRefreshAdvert);
    EXPECT_EQ(shopVideos, 0);
    const std::vector<std::string> events = platform::AttributionKit::getInstance().eventNames();
    EXPECT_NE(std::find(events.begin(), events.end(), "m_dragon_ad_dungeon"), events.end());
    EXPECT_TRUE(loggedLine("pass missions of type 1026: +1"));

    // Without the pass the video runs; one not there to show sends nothing.
    pass->setDay(0);
    server.forgetRequests();
    toasts.clear();
    shop->onClick_Change(shop->getAdvertButton());
    pressYes();
    ASSERT_EQ(shopVideos, 1);
    // Result 2 means there was no video to show: the player gets the toast and the shop stays as
    // it was.
    shopPendingVideo(2);
    awaitReply();
    EXPECT_TRUE(support::showsText(platform::Director::getInstance()->getRunningScene(), "No video"));
    EXPECT_TRUE(server.requestsTo("/v1/npc/totalShop").empty());
}

// Plays the four results other than 0 in turn. Each has its toast and none may send a refresh.
// Result 1 puts its number into the text, giving Failed 1, while 3 and -1 share the text Closed.
TEST_F(TownShopPopupTest, ARefreshVideoNotWatchedToTheEndOrStillCoolingRefreshesNothing) {
    answerTotalShop(2, 3, 3600, 0);
    open(2);
    const platform::Node* scene = platform::Director::getInstance()->getRunningScene();
    for (const auto& [result, toast] : std::vector<std::pair<int, std::string>>{
             {1, "Failed 1"}, {3, "Closed"}, {2, "No video"}, {-1, "Closed"}}) {
        SCOPED_TRACE(result);
        // The toast of the row before is gone.
        support::stepFor(10.0f);
        ASSERT_FALSE(support::showsText(scene, toast));
        shopVideos = 0;
        server.forgetRequests();
        shop->onClick_Change(shop->getAdvertButton());
        pressYes();
        ASSERT_EQ(shopVideos, 1);
        shopPendingVideo(result);
        ASSERT_TRUE(support::settleMainThread());
        EXPECT_TRUE(support::showsText(scene, toast));
        EXPECT_TRUE(server.requestsTo("/v1/npc/totalShop").empty());
    }

    // A fresh read brings a cool time of 65 s. The question can still be answered with yes, but no
    // video starts and nothing is sent.
    answerTotalShop(2, 3, 3600, 65);
    open(2);
    shopVideos = 0;
    server.forgetRequests();
    shop->onClick_Change(shop->getAdvertButton());
    pressYes();
    ASSERT_TRUE(support::settleMainThread());
    EXPECT_EQ(shopVideos, 0);
    EXPECT_TRUE(server.requestsTo("/v1/npc/totalShop").empty());
}

// The discount runs on the user's timer 32, not on a time in the shop's reply. The test sets that
// timer by hand and lets a redraw pick it up.
TEST_F(TownShopPopupTest, TheDiscountButtonWaitsOutItsCoolTimeAndIsBackOnTheNextRedraw) {
    answerSecretShop(3, 3600);
    UserInfo& user = UserInfo::getInstance();
    user.setTimer(32, 300, 0, 1);
    open(1);
    GameButton* discount = shop->getDiscountButton();
    ASSERT_TRUE(discount->isVisible());
    EXPECT_FALSE(discount->isEnabled());
    EXPECT_EQ(discount->label->getString(),
              ZubUtils::convertNumberToTime(300, ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES));
    server.forgetRequests();
    // Calling the handler directly gets past the disabled button, so this checks the handler's own
    // look at the timer.
    shop->onClick_Ads();
    ASSERT_TRUE(support::settleMainThread());
    EXPECT_TRUE(server.requestsTo(support::kAdsTimePath).empty()) << "no read while it cools";

    user.setTimer(32, 0, 0, 0);
    shop->drawInfo(false);
    EXPECT_TRUE(discount->isEnabled());
    EXPECT_EQ(discount->label->getString(), "Discount");
    EXPECT_EQ(discount->getButtonType(), GameButton::TYPE_ADS_WIDE);
    InfoShop* pass = support::turnAdvertPassOn();
    // The pass changes the look of the button on a redraw alone, without the shop being read
    // again.
    shop->drawInfo(false);
    EXPECT_EQ(discount->getButtonType(), GameButton::TYPE_ADS_FREE);
    pass->setDay(0);
}

// With the pass on, the discount is claimed without a video: the advert is reported, the secret
// shop is read again and the daily quest goes up by one.
TEST_F(TownShopPopupTest, TheDiscountAdvertIsReportedTheSecretShopReadAgainAndTheDailyAdvertCounted) {
    answerSecretShop(3, 3600);
    InfoQuestDaily* daily = support::addFarDailyQuest(1036);
    support::turnAdvertPassOn();
    UserInfo::getInstance().setTimer(32, 0, 0, 0);
    const proto::proto_contentsTimerInfo ready(32, 0, 0, 0);
    support::answerAdvertRoutes(server, ready, ready);
    open(1);
    ASSERT_TRUE(shop->getDiscountButton()->isEnabled());
    server.forgetRequests();
    shop->onClick_Ads();
    // The report leaves some frames after the click. The waits and the short step after it give
    // the shop's new read time to leave and be answered.
    ASSERT_TRUE(support::pumpFramesUntil([this] { return !server.requestsTo(support::kFinishAdsPath).empty(); }));
    awaitReply();
    support::stepFor(0.1f);
    awaitReply();
    awaitReply();
    const std::vector<support::RecordedRequest> reported = server.requestsTo(support::kFinishAdsPath);
    ASSERT_EQ(reported.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_finishAds>(reported[0].body.data());
    // The report names the same timer, 32, that the discount button waits on.
    EXPECT_EQ(body->resource_time_type(), 32);
    EXPECT_EQ(body->ads_choice_type(), 2);
    EXPECT_EQ(sentTo("/v1/npc/secretShop/55"), 1u);
    EXPECT_EQ(daily->getCount(), 1);

    // A cool time on the server's read stops it with the notice.
    const proto::proto_contentsTimerInfo cooling(32, 0, 300, 0);
    support::answerAdvertRoutes(server, cooling, cooling);
    // The user's own timer says ready while the server's says 300. The click therefore gets as far
    // as asking the server, and it is that answer which stops it.
    UserInfo::getInstance().setTimer(32, 0, 0, 0);
    server.forgetRequests();
    shop->onClick_Ads();
    awaitReply();
    expectAlert("Notice", "Cooling");
    EXPECT_TRUE(server.requestsTo(support::kFinishAdsPath).empty());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// Runs the discount with a real wait for the video, once with the shop left open, once closed
// during the video and once closed before the video could start.
TEST_F(TownShopPopupTest, AWatchedDiscountVideoIsReportedAfterTheWaitAndOnlyAnOpenShopIsShownAgain) {
    answerSecretShop(3, 3600);
    InfoQuestDaily* daily = support::addFarDailyQuest(1036);
    const proto::proto_contentsTimerInfo ready(32, 0, 0, 0);
    support::answerAdvertRoutes(server, ready, ready);
    // One whole round from click to report. The timer is set back to 0 each time, since the round
    // before may have left it running, and the requests are forgotten so that each round counts
    // its own. A failed ASSERT ends this lambda and not the test.
    const auto watch = [this](bool closeDuringVideo) {
        UserInfo::getInstance().setTimer(32, 0, 0, 0);
        shopVideos = 0;
        server.forgetRequests();
        shop->onClick_Ads();
        // The server is asked about the advert before the video starts, so that answer has to come
        // in before the video can be counted.
        ASSERT_TRUE(support::settleMainThread());
        ASSERT_EQ(shopVideos, 1);
        // The close comes before the callback, so the result reaches a shop that is already
        // hidden.
        if (closeDuringVideo) shop->hidePopup();
        // Result 0 is a video watched to its end, the one that earns the discount.
        shopPendingVideo(0);
        // The report leaves after the main scene's wait of 2 s.
        support::stepFor(2.1f);
        ASSERT_TRUE(support::pumpFramesUntil([this] { return !server.requestsTo(support::kFinishAdsPath).empty(); }));
        ASSERT_TRUE(support::settleMainThread());
        support::stepFor(0.1f);
        ASSERT_TRUE(support::settleMainThread());
        EXPECT_EQ(server.requestsTo(support::kFinishAdsPath).size(), 1u);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    };

    open(1);
    watch(false);
    EXPECT_EQ(sentTo("/v1/npc/secretShop/55"), 1u);
    EXPECT_TRUE(shop->isVisible());
    EXPECT_EQ(daily->getCount(), 1);

    // A shop closed while the video plays has the video counted and its lines read, and stays closed.
    open(1);
    watch(true);
    EXPECT_EQ(sentTo("/v1/npc/secretShop/55"), 1u);
    EXPECT_FALSE(shop->isVisible());
    // It is the same quest as in the first round, so the count goes from 1 to 2.
    EXPECT_EQ(daily->getCount(), 2);

    // A shop closed before the advert's read comes back plays no video.
    open(1);
    UserInfo::getInstance().setTimer(32, 0, 0, 0);
    shopVideos = 0;
    server.forgetRequests();
    shop->onClick_Ads();
    // Nothing is pumped between the click and the close, so the answer about the advert finds the
    // shop hidden.
    shop->hidePopup();
    ASSERT_TRUE(support::settleMainThread());
    // Goes past the 2 s wait as well, so a report that was merely late would still be caught
    // below.
    support::stepFor(2.1f);
    ASSERT_TRUE(support::settleMainThread());
    EXPECT_EQ(shopVideos, 0);
    EXPECT_TRUE(server.requestsTo(support::kFinishAdsPath).empty());
    EXPECT_FALSE(shop->isVisible());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// Closes the shop while an answer is still on its way, first for a purchase and then for the
// discount. What the server granted must reach the shared state, while the screen stays free of
// popup, notice and loading cover.
TEST_F(TownShopPopupTest, AnAnswerAfterTheShopClosedStillSellsClaimsAndReadsButOpensNothing) {
    // A purchase answered after the close: the line is paid and the shop's lines are read again.
    answerTotalShop(2, 3, 3600, 0);
    open(2);
    answerMedalPurchase(77);
    server.forgetRequests();
    shop->setShopBuy(0, 401);
    shop->hidePopup();
    ASSERT_TRUE(support::pumpFramesUntil([this] { return !server.requestsTo("/v1/npc/totalShop/2/55").empty(); }));
    ASSERT_TRUE(support::settleMainThread());
    EXPECT_EQ(TownShops::GetTownShopPriceExistCount(2), 77u);
    // The lines are looked up in the shared shop state and not in the cells, since the popup is
    // hidden.
    EXPECT_EQ(TownShops::GetTownShopInfo(2, 0, 0)->getShopDataList().size(), 3u);
    EXPECT_FALSE(shop->isVisible());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());

    // The discount claimed with the advert pass after the close: reported, counted, read, no notice.
    answerSecretShop(3, 3600);
    InfoQuestDaily* daily = support::addFarDailyQuest(1036);
    support::turnAdvertPassOn();
    const proto::proto_contentsTimerInfo ready(32, 0, 0, 0);
    support::answerAdvertRoutes(server, ready, ready);
    open(1);
    UserInfo::getInstance().setTimer(32, 0, 0, 0);
    server.forgetRequests();
    shop->onClick_Ads();
    shop->hidePopup();
    // The read of the secret shop comes after the report, so once it has been sent the report must
    // be on record too.
    ASSERT_TRUE(support::pumpFramesUntil([this] { return sentTo("/v1/npc/secretShop/55") > 0; }));
    ASSERT_TRUE(support::settleMainThread());
    const std::vector<support::RecordedRequest> reported = server.requestsTo(support::kFinishAdsPath);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_finishAds>(reported[0].body.data())->resource_time_type(), 32);
    EXPECT_EQ(daily->getCount(), 1);
    EXPECT_EQ(shopVideos, 0);
    EXPECT_FALSE(shop->isVisible());
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// Opens three shops and taps the middle of the portrait in each. The reaction is known by a log
// line, which must appear for shop 3 and stay away for shops 2 and 4.
TEST_F(TownShopPopupTest, OnlyTheQuestShopsKeeperAnswersATapOnThePortrait) {
    // The keeper of the quest shop has a line of his own; the other keepers stay quiet.
    constexpr const char* kKeeperPortrait = "portrait condition 10005 re-tested with 0, 0";
    resources.writePng("zub/white_pixel.png", 2, 2);
    std::vector<std::string> logged;
    // From here the lines go to the local list and not to the fixture's. The sink refers to that
    // list, so it is removed at the end of the test, before the list is gone.
    platform::Log::setSink([&logged](const platform::LogLine& line) { logged.push_back(line.text); });
    for (const auto& c : {std::pair{3, true}, std::pair{2, false}, std::pair{4, false}}) {
        SCOPED_TRACE(c.first);
        answerTotalShop(c.first, 3, 3600, 0);
        open(c.first);
        const platform::Node* touch = nullptr;
        std::vector<const platform::Node*> pending{shop};
        // Searches the popup's tree for the touch area by name. The vector serves as a stack, and
        // the walk stops at the first match.
        while (!pending.empty() && touch == nullptr) {
            const platform::Node* node = pending.back();
            pending.pop_back();
            if (node->getName() == "portraitTouch") touch = node;
            for (const platform::Node* child : node->getChildren()) pending.push_back(child);
        }
        ASSERT_NE(touch, nullptr);
        const platform::Size size = touch->getContentSize();
        // The middle of the node is turned into world coordinates, as the tap is injected into the
        // dispatcher and not handed to the node.
        const platform::Vec2 at = touch->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
        // Opening the shop may have logged lines too. Clearing here leaves those of the tap.
        logged.clear();
        auto* dispatcher = platform::Director::getInstance()->getEventDispatcher();
        dispatcher->injectTouchBegan(0, at);
        dispatcher->injectTouchEnded(0, at);
        // The whole line has to be equal, unlike in loggedLine, where a part is enough.
        EXPECT_EQ(std::find(logged.begin(), logged.end(), kKeeperPortrait) != logged.end(), c.second);
        shop->hidePopup();
    }
    platform::Log::setSink({});
}

// Steps through a small world in both directions. The order is by index, 101, 103, 704, with 102
// left out because its tile has field type 1 where the others have 2.
TEST_F(TownShopPopupTest, TownSteppingWrapsAndSkipsIndexesThatAreNoTown) {
    WorldTables& world = GameManager::getInstance().world();
    for (const auto& [idx, fieldType] :
         std::vector<std::pair<int, int>>{{101, 2}, {102, 1}, {103, 2}, {704, 2}}) {
        auto* town = new InfoTown();
        town->setTownIdx(idx);
        // The index holds the position: 704 lies at x 4, y 7. The tile below is stored under the
        // same position, which is what links a town to its field type.
        town->setWorldPosition(idx % 100, idx / 100);
        world.townMap.adopt(idx, town);
        auto* tile = new InfoWorldMap();
        tile->setX(idx % 100);
        tile->setY(idx / 100);
        tile->setFieldType(fieldType);
        world.worldMap.adopt(WorldTables::positionKey(idx % 100, idx / 100), tile);
    }
    answerTotalShop(4, 1, 3600, 0);
    // Starts at 704, the highest index, so the first step forward has to wrap round to 101. The
    // last step back, from 101 to 704, wraps the other way.
    hud()->showTownShopPopup(static_cast<E_NpcShopType>(4), 704, 1);
    awaitReply();
    shop->loadTownIndex(true);
    EXPECT_EQ(shop->getTownIndex(), 101);
    shop->loadTownIndex(true);
    EXPECT_EQ(shop->getTownIndex(), 103) << "102 is no town";
    shop->loadTownIndex(false);
    EXPECT_EQ(shop->getTownIndex(), 101);
    shop->loadTownIndex(false);
    EXPECT_EQ(shop->getTownIndex(), 704);
    // The tables belong to the shared game manager, so the made-up towns and tiles are taken out
    // again for the tests that follow.
    world.townMap.clear();
    world.worldMap.clear();
}

}  // namespace
