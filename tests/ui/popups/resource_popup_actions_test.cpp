/*
 * Drives the item popup's actions (use, buff, sell, exchange, rename) against scripted server
 * replies and checks what was sent, what the player is told and what changes in the player's data.
 * A test usually puts rows in the shared game tables, opens the scene, shows an item, scripts a
 * reply and then triggers the action. The request body is read back through bodiesTo, and the
 * outcome through UserInfo, the alert or toast text and the popup's visibility. Replies arrive
 * later than the click, so a test waits for a visible effect before it checks the rest.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "account_generated.h"
#include "data/guide/guide_tables.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "data/summon/info_summon.h"
#include "data/summon/summon_tables.h"
#include "support/language_texts.h"
#include "ui/popups/count_popup.h"
#include "ui/popups/item_action_fixture.h"
#include "ui/text_button.h"

namespace {

using item_action_test::ItemActionTest;
namespace proto = GameWeb::Document::Protocol::Definition;

// The paths carry no server prefix. The same string scripts the reply and finds the sent bodies;
// code that scripts the transport directly has to put kServer in front.
constexpr const char* kUse = "v0/user/item/useItem";
constexpr const char* kBuff = "v0/user/item/useBuff";
constexpr const char* kSell = "v0/user/item/sellUserItem";
constexpr const char* kSwap = "v0/user/item/swapUserItem";
constexpr const char* kRename = "v0/user/resource/updateUserName";

class ResourcePopupActionsTest : public ItemActionTest {
protected:
    // The row is handed to the shop list through adopt, and the raw pointer is returned so that a
    // test can change the day between cases and read the result from the same row.
    static InfoShop* daysShop(int day) {
        auto* shop = new InfoShop();
        shop->setIdx(4003);
        shop->setDay(day);
        GameManager::getInstance().shop().shopList.adopt(shop);
        return shop;
    }
    // The count popup the last action put on the HUD.
    static CountPopup* countPopup() {
        // Hidden count popups can still be children of the HUD, so visibility decides, and the
        // last visible child wins. The result is null when no chooser is open, which callers have
        // to check before using it.
        CountPopup* found = nullptr;
        for (platform::Node* child : GameSceneUI::getInstance()->getChildren())
            if (auto* popup = dynamic_cast<CountPopup*>(child); popup && popup->isVisible()) found = popup;
        return found;
    }
};

TEST_F(ResourcePopupActionsTest, ShopDayItemsAskFirstThenExtendTheShopEntryFromAtLeastZero) {
    struct Case {
        int item;
        int dayBefore;
        int dayAfter;
        const char* alert;
    };
    // Both day items start with one held, so a successful use has to bring the count to 0.
    tableItem(1102, 1, 1);
    tableItem(1109, 1, 1);
    InfoShop* shop = daysShop(0);
    openScene();
    // Item 1102 adds 2 days and 1109 adds 30. From 3 the first gives 3 + 2 = 5. From -1 the second
    // gives 0 + 30 = 30, not 29, because an expired entry is counted from 0.
    for (const Case& c : {Case{1102, 3, 5, "common_994/common_392"}, Case{1109, -1, 30, "common_994/common_3308"}}) {
        SCOPED_TRACE(c.item);
        shop->setDay(c.dayBefore);
        ResourcePopup* popup = showItem(c.item);
        // Bodies of earlier cases stay in the list, so each case compares with the number sent
        // before it.
        const std::size_t before = bodiesTo(kUse).size();
        popup->onClick_Use(popup->getNodes().use);
        // The click merely asks; the body count checked next shows that no request goes out until
        // the question is confirmed.
        EXPECT_EQ(alertText(), "common_994/common_984");
        EXPECT_EQ(bodiesTo(kUse).size(), before);
        // The reply has to be scripted before confirmAlert, since the confirmation is what sends
        // the request. Result 127 is the success value for this call.
        willAnswer(kUse, [&](auto& fbb) { return proto::Createproto_useItemReply(fbb, 127, c.item, 0); });
        confirmAlert();
        waitFor([&] { return !popup->isVisible(); });
        ASSERT_EQ(bodiesTo(kUse).size(), before + 1);
        EXPECT_EQ(bodyAs<proto::proto_useItem>(bodiesTo(kUse).back()).item_index(), static_cast<unsigned>(c.item));
        EXPECT_EQ(shop->getDay(), c.dayAfter);
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_EQ(UserInfo::getInstance().getItemCount(c.item), 0u);
        // An alert left open would still answer alertText in the next case, whose first check
        // expects the question.
        PopupManager::getInstance()->hideAlertPopup();
    }
}

TEST_F(ResourcePopupActionsTest, AnUnknownUseResultShowsItsCodeAndKeepsTheItem) {
    tableItem(1102, 1, 1);
    openScene();
    ResourcePopup* popup = showItem(1102);
    popup->onClick_Use(popup->getNodes().use);
    // Scripting the reply after the click is early enough here, because the click has only opened
    // the question.
    willAnswer(kUse, [](auto& fbb) { return proto::Createproto_useItemReply(fbb, 5, 1102, 0); });
    confirmAlert();
    // The popup stays open on this path, so the alert is the signal to wait for. A result without
    // a text of its own is shown by number: 5 becomes "error 5".
    waitFor([] { return alertText() == "common_994/error 5"; });
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(UserInfo::getInstance().getItemCount(1102), 1u);
}

TEST_F(ResourcePopupActionsTest, ABuffItemTakesTheRepliedSecondsAndEveryOutcomeRedraws) {
    tableItem(2001, 2, 3);
    Language::TextTable texts = testing_support::currentTexts();
    // The item's name becomes the title of the buff alerts, which is why they read "Power/..." and
    // not "common_994/...".
    texts["item_name_2001"] = "Power";
    Language::SetTextTable(0, texts);
    auto* quest = new InfoQuestDaily();
    quest->setIdx(10);
    quest->setDailyType(static_cast<int>(TODO_QUEST_DAILY_TYPE::DAILY));
    // A daily quest without a target counts as done already.
    QuestDailyLevel level;
    // With a target of 5 the quest is still open, so using the buff can raise its count from 0 to
    // 1.
    level.questCount = 5;
    quest->addLevel(level);
    GameManager::getInstance().quests().questDailyList.adopt(quest);
    openScene();
    GameSceneUI* hud = GameSceneUI::getInstance();
    ResourcePopup* popup = showItem(2001);
    const int scoresBefore = hud->getBattleScoreDraws();
    // The three numbers after the result are the seconds of buffs 1, 2 and 3. They replace the
    // stored times, so buff 2 ends at 0 and buff 3 at 120.
    willAnswer(kBuff, [](auto& fbb) { return proto::Createproto_useBuffReply(fbb, 127, 3600, 0, 120); });
    popup->onClick_Use(popup->getNodes().use);
    waitFor([] { return alertText() == "Power/common_720"; });
    ASSERT_EQ(bodiesTo(kBuff).size(), 1u);
    EXPECT_EQ(bodyAs<proto::proto_useBuff>(bodiesTo(kBuff)[0]).item_index(), 2001u);
    UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getBuffTime(1), 3600);
    EXPECT_EQ(user.getBuffTime(2), 0);
    EXPECT_EQ(user.getBuffTime(3), 120);
    // The scripted reply sets no item count. The step from 3 to 2 is made on the client, in the
    // player's data and in the reward the popup shows.
    EXPECT_EQ(user.getItemCount(2001), 2u);
    EXPECT_EQ(popup->getReward().count, 2);
    EXPECT_EQ(hud->getBattleScoreDraws(), scoresBefore + 1);
    EXPECT_EQ(quest->getCount(), 1);
    EXPECT_TRUE(popup->isVisible());

    struct Refusal {
        bool withResult;
        int result;
        const char* alert;
    };
    for (const Refusal& r : {Refusal{true, 6, "Power/common_714"}, Refusal{false, 0, "Power/common_713"}}) {
        PopupManager::getInstance()->hideAlertPopup();
        willAnswer(kBuff, [&](auto& fbb) {
            proto::proto_useBuffReplyBuilder reply(fbb);
            // Without add_result the field is absent from the FlatBuffers table and the reader
            // sees its default. That case has its own alert, common_713, while an explicit 6 gives
            // common_714.
            if (r.withResult) reply.add_result(r.result);
            return reply.Finish();
        });
        popup->onClick_Use(popup->getNodes().use);
        waitFor([&] { return alertText() == r.alert; });
        // A refusal must leave everything as the success above left it: 2 items, 3600 seconds and
        // a quest count of 1.
        EXPECT_EQ(user.getItemCount(2001), 2u);
        EXPECT_EQ(user.getBuffTime(1), 3600);
        EXPECT_EQ(quest->getCount(), 1);
        EXPECT_TRUE(popup->isVisible());
    }
}

TEST_F(ResourcePopupActionsTest, TheSellMaximumKeepsTotalAndGoldWithinTheirLimits) {
    struct Case {
        std::uint32_t price, held, gold, most;
    };
    // The answer is the smallest of three bounds. Room for gold: 4294967295 - 4294965295 = 2000,
    // which at a price of 1000 allows 2. The amount held: with 100 gold, all 5 may go. The sale's
    // total: at price 1 it may not pass 2147483647, although 4000000000 are held. A price of 0, or
    // gold already at its top, gives 0.
    for (const Case& c : {Case{1000, 5, 4294965295u, 2}, Case{1000, 5, 100, 5}, Case{0, 5, 0, 0},
                          Case{1000, 5, 4294967295u, 0}, Case{1, 4000000000u, 0, 2147483647u}}) {
        EXPECT_EQ(ResourcePopup::sellMaximum(c.price, c.held, c.gold), c.most) << c.price << " " << c.gold;
    }
}

TEST_F(ResourcePopupActionsTest, SellingSendsTheChosenCountAndOnlyKnownRefusalsSpeak) {
    tableItem(104, 1, 5, 1000);
    tables().GetItemInfo(104)->setIsSell(true);
    setGold(100);
    openScene();
    ResourcePopup* popup = showItem(104);
    popup->onClick_Sell(popup->getNodes().sell);
    CountPopup* count = countPopup();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getSliderMaximum(), 5);
    count->setSliderValue(3);
    // The label shows the value of the chosen count, 3 x 1000, with a thousands separator.
    EXPECT_EQ(count->getMaxLabel()->getString(), "3,000");

    // 9: nothing is said and the popup stays; 6: the refusal alert.
    willAnswer(kSell, [](auto& fbb) { return proto::Createproto_sellUserItemReply(fbb, 9); });
    count->onClick_Confirm();
    // Result 9 produces no alert to wait for, so the end is recognised by a transfer having been
    // made and the loading indicator being gone.
    waitFor([&] { return transport->transferCount() > 0 && !PopupManager::getInstance()->isLoadingPopup(); });
    const std::vector<std::string> sales = bodiesTo(kSell);
    ASSERT_EQ(sales.size(), 1u);
    const auto* items = bodyAs<proto::proto_sellUserItem>(sales[0]).items();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->size(), 1u);
    // Type 3 marks a resource whose index is an item index; the scripted replies use the same
    // pairing.
    EXPECT_EQ(items->Get(0)->type(), 3);
    EXPECT_EQ(items->Get(0)->index(), 104);
    EXPECT_EQ(items->Get(0)->count(), 3);
    EXPECT_EQ(alertText(), "");
    EXPECT_TRUE(popup->isVisible());
    willAnswer(kSell, [](auto& fbb) { return proto::Createproto_sellUserItemReply(fbb, 6); });
    // Calling the send method directly skips the count chooser; the count of 3 is still within the
    // 5 held, because both refusals kept the items.
    popup->sendItemSell(3);
    waitFor([] { return alertText() == "COMMON_1017/common_988"; });
    EXPECT_TRUE(popup->isVisible());
    PopupManager::getInstance()->hideAlertPopup();

    willAnswer(kSell, [](auto& fbb) {
        // A successful reply names the gold gained and what is left of the item. Here 5 - 3 leaves
        // 2 held, and 100 + 3000 gives 3100 gold.
        const std::vector<proto::proto_resourceInfo> left{proto::proto_resourceInfo(3, 104, 2)};
        return proto::Createproto_sellUserItemReplyDirect(fbb, 0, 3000, &left);
    });
    popup->sendItemSell(3);
    waitFor([] { return alertText() == "COMMON_1017/common_1631"; });
    EXPECT_EQ(UserInfo::getInstance().getItemCount(104), 2u);
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 3100u);
    EXPECT_FALSE(popup->isVisible());
    // Out of range counts send nothing.
    const std::size_t before = bodiesTo(kSell).size();
    popup->sendItemSell(0);
    // Two are left by now, so 6 is above the range as 0 is below it. Both are turned away before a
    // request is built, so the body count can be compared at once without waiting.
    popup->sendItemSell(6);
    EXPECT_EQ(bodiesTo(kSell).size(), before);

    // Gold beyond what any sale brings is taken at the top of the range, never wrapped below 0.
    PopupManager::getInstance()->hideAlertPopup();
    popup = showItem(104);
    // 3000000000 does not fit a signed 32-bit number. The gain is cut to 2147483647 and added to
    // the 3100 already owned.
    willAnswer(kSell, [](auto& fbb) {
        const std::vector<proto::proto_resourceInfo> left{proto::proto_resourceInfo(3, 104, 1)};
        return proto::Createproto_sellUserItemReplyDirect(fbb, 0, 3000000000u, &left);
    });
    popup->sendItemSell(1);
    waitFor([] { return alertText() == "COMMON_1017/common_1631"; });
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 3100u + 2147483647u);
}

TEST_F(ResourcePopupActionsTest, AnExchangeOffersWhatIsHeldAndAppliesTheGainedItems) {
    tableItem(32020, 4, 7, 10);
    InfoItem* box = tables().GetItemInfo(32020);
    // The gain type and index say what the box is exchanged for: item 33005, of which none is held
    // at the start.
    box->setGainItemType(3);
    box->setGainItemIdx(33005);
    tableItem(33005, 4, 0);
    openScene();
    ResourcePopup* popup = showItem(32020);
    // For an item that is exchanged, the sell node is the button named "CHANGE", so the same click
    // handler leads to the exchange.
    ASSERT_EQ(popup->getNodes().sell->getName(), "CHANGE");
    popup->onClick_Sell(popup->getNodes().sell);
    CountPopup* count = countPopup();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getSliderMaximum(), 7);
    count->setSliderValue(4);
    // The label multiplies the count by the item's value of 10, so 4 boxes show 40.
    EXPECT_EQ(count->getMaxLabel()->getString(), "40");
    willAnswer(kSwap, [](auto& fbb) {
        // The reply lists what was gained and not what was spent. The client itself takes the 4
        // exchanged boxes off the 7 held, which leaves 3.
        const std::vector<proto::proto_resourceInfo> got{proto::proto_resourceInfo(3, 33005, 4)};
        return proto::Createproto_swapUserItemReplyDirect(fbb, 127, &got);
    });
    count->onClick_Confirm();
    waitFor([] { return alertText() == "common_994/common_977"; });
    const std::vector<std::string> swaps = bodiesTo(kSwap);
    ASSERT_EQ(swaps.size(), 1u);
    const auto& swap = bodyAs<proto::proto_swapUserItem>(swaps[0]);
    EXPECT_EQ(swap.item_index(), 32020u);
    EXPECT_EQ(swap.count(), 4u);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(33005), 4u);
    EXPECT_EQ(UserInfo::getInstance().getItemCount(32020), 3u);
    EXPECT_FALSE(popup->isVisible());

    struct Refusal {
        int result;
        const char* alert;
    };
    for (const Refusal& r : {Refusal{50, "common_994/common_1344"}, Refusal{6, "common_994/common_403"},
                             Refusal{9, "common_994/common_1007"}}) {
        PopupManager::getInstance()->hideAlertPopup();
        willAnswer(kSwap, [&](auto& fbb) { return proto::Createproto_swapUserItemReply(fbb, r.result); });
        // The popup was hidden by the successful exchange but still serves to send. One box is
        // within the 3 left, so each attempt gets as far as the server's refusal.
        popup->sendItemSwap(1);
        waitFor([&] { return alertText() == r.alert; });
        EXPECT_EQ(UserInfo::getInstance().getItemCount(32020), 3u);
    }
}

TEST_F(ResourcePopupActionsTest, EveryCountChooserOfThePopupOpensOnNoneUpToWhatMayBeTaken) {
    struct Case {
        const char* what;
        int item;
        int kind;
        std::uint32_t held;
        int price;
        bool quickUse;
        int most;
    };
    tableItem(104, 1, 5, 1000)->setIsSell(true);
    tableItem(32020, 4, 7, 10);
    // The last argument of 1 is what makes quick use offer a count for this box; boxes set up
    // without it open one at a time.
    tableItem(30001, 4, 50, 0, 1);
    auto* boxSummon = new InfoSummon();
    boxSummon->setIdx(30001);
    boxSummon->setType(3);
    boxSummon->setCount(1);
    GameManager::getInstance().summons().summonList.adopt(boxSummon);
    setGold(100);
    openScene();
    for (const Case& c : {Case{"sell", 104, 1, 5, 1000, false, 5}, Case{"exchange", 32020, 4, 7, 10, false, 7},
                          Case{"open many", 30001, 4, 50, 0, true, 50}}) {
        ResourcePopup* popup = showItem(c.item);
        ASSERT_NE(popup, nullptr) << c.what;
        if (c.quickUse) {
            // The quick-use button and the sell button lead to the same kind of chooser, so the
            // checks below serve both.
            popup->onClick_Use(popup->getNodes().useFast);
        } else {
            popup->onClick_Sell(popup->getNodes().sell);
        }
        CountPopup* count = countPopup();
        ASSERT_NE(count, nullptr) << c.what;
        EXPECT_EQ(count->getSliderValue(), 0) << c.what;
        EXPECT_EQ(count->getCountLabel()->getString(), "x0") << c.what;
        EXPECT_EQ(count->getSliderMaximum(), c.most) << c.what;
        // Confirming nothing sends nothing.
        const std::size_t sent = transport->transferCount();
        count->onClick_Confirm();
        EXPECT_EQ(transport->transferCount(), sent) << c.what;
        // Confirming a count of 0 is not relied on to close the chooser. It is hidden here so that
        // countPopup finds the next one.
        count->hidePopup();
    }
    // Past what may be sold the plus button says so and the count stays.
    ResourcePopup* popup = showItem(104);
    popup->onClick_Sell(popup->getNodes().sell);
    CountPopup* count = countPopup();
    ASSERT_NE(count, nullptr);
    // The slider is put at its maximum first, so that one more step is already past the limit.
    count->setSliderValue(5);
    count->onClick_Plus();
    EXPECT_EQ(toastText(), "common_3039");
    EXPECT_EQ(count->getSliderValue(), 5);
    count->hidePopup();
}

TEST_F(ResourcePopupActionsTest, ANicknameIsCheckedHereBeforeTheServerIsAsked) {
    tableItem(1101, 1, 1);
    // Banned words are matched inside the name, so "xbadx" is refused, and the toast names the
    // word that was found.
    GameManager::getInstance().guide().checkStringList.add("bad");
    openScene();
    ResourcePopup* popup = showItem(1101);
    struct Refused {
        const char* name;
        const char* toast;
    };
    for (const Refused& r :
         {Refused{"ab cd", "common_1619"}, Refused{"xbadx", "banned bad"}, Refused{"caf\u00e9", "common_1059"}}) {
        popup->sendChangeNickname(r.name);
        // These checks run on the client, so the toast is there as soon as the call returns and no
        // wait is needed.
        EXPECT_EQ(toastText(), r.toast);
    }
    EXPECT_TRUE(bodiesTo(kRename).empty());

    // Hangul, kana and ideographs pass the checks; each refusal keeps the ticket.
    struct Answered {
        const char* name;
        std::uint8_t result;
        const char* toast;
    };
    // The name before the attempts is kept for comparison, since a refused rename must not touch
    // it.
    const std::string nickname = UserInfo::getInstance().getNickname();
    for (const Answered& a : {Answered{"abc", 107, "common_267"}, Answered{"\uD55C\uAE00", 108, "common_785"},
                              Answered{"\u304B\u306A", 109, "common_988"}, Answered{"\u6F22\u5B57", 3, "common_1139"}}) {
        willAnswer(kRename, [result = a.result](auto& fbb) { return proto::Createproto_updateUserNameReply(fbb, result); });
        const std::size_t before = bodiesTo(kRename).size();
        popup->sendChangeNickname(a.name);
        waitFor([&] { return bodiesTo(kRename).size() > before && !PopupManager::getInstance()->isLoadingPopup(); });
        EXPECT_EQ(toastText(), a.toast) << a.name;
        // The name goes out as the same bytes that were entered, also for the names outside ASCII.
        EXPECT_EQ(bodyAs<proto::proto_updateUserName>(bodiesTo(kRename).back()).nickname()->str(), a.name);
        EXPECT_EQ(UserInfo::getInstance().getItemCount(1101), 1u) << a.name;
        EXPECT_EQ(UserInfo::getInstance().getNickname(), nickname) << a.name;
    }

    willAnswer(kRename, [](auto& fbb) { return proto::Createproto_updateUserNameReply(fbb, 0); });
    popup->sendChangeNickname("abc");
    waitFor([] { return toastText() == "common_478"; });
    // Four refused attempts and the accepted one make five requests. The success also uses up the
    // ticket and hides the popup.
    ASSERT_EQ(bodiesTo(kRename).size(), 5u);
    EXPECT_EQ(bodyAs<proto::proto_updateUserName>(bodiesTo(kRename)[4]).nickname()->str(), "abc");
    EXPECT_EQ(UserInfo::getInstance().getItemCount(1101), 0u);
    EXPECT_EQ(UserInfo::getInstance().getNickname(), "abc");
    EXPECT_FALSE(popup->isVisible());

    // No ticket is left after the rename, so this attempt ends in a toast on the client and the
    // number of requests stays at five.
    popup->sendChangeNickname("abd");
    EXPECT_EQ(toastText(), "common_988");
    EXPECT_EQ(bodiesTo(kRename).size(), 5u);
}

// A reply that fails verification is only its message's failure: the indicator goes and nothing
// the player holds, sees or is called changes.
TEST_F(ResourcePopupActionsTest, AnUnreadableReplyOnlyHidesTheIndicator) {
    tableItem(1102, 1, 1);
    tableItem(2001, 2, 1);
    tableItem(104, 1, 5, 1000);
    tableItem(32020, 4, 7, 10);
    tableItem(1101, 1, 1);
    tableItem(30001, 4, 3, 0, 1);
    auto* box = new InfoSummon();
    box->setIdx(30001);
    box->setType(3);
    box->setCount(1);
    GameManager::getInstance().summons().summonList.adopt(box);
    UserInfo& user = UserInfo::getInstance();
    user.setNickname("Old");
    setGold(100);
    openScene();
    struct Case {
        int shown;
        const char* path;
        std::function<void(ResourcePopup&)> act;
    };
    // Most entries call the send method directly, which skips the question or the count chooser
    // that would come first. Each one leads to a request to the path next to it.
    const std::vector<Case> cases = {
        {1102, kUse, [](ResourcePopup& p) { p.sendUseItem(1102); }},
        {2001, kBuff, [](ResourcePopup& p) { p.sendBuffItem(2001); }},
        {104, kSell, [](ResourcePopup& p) { p.sendItemSell(2); }},
        {32020, kSwap, [](ResourcePopup& p) { p.sendItemSwap(2); }},
        {30001, "v2/user/item/summonItem", [](ResourcePopup& p) { p.onClick_Use(p.getNodes().use); }},
        {1101, kRename, [](ResourcePopup& p) { p.sendChangeNickname("abc"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ResourcePopup* popup = showItem(c.shown);
        // Copied before the action, because the popup's reward is one of the things that must not
        // change.
        const int shownCount = popup->getReward().count;
        // With status 200 the transfer itself succeeds, so the failure can come only from
        // verifying the body.
        transport->script(std::string(item_action_test::kServer) + c.path, {200, std::string("\xff\xff\xff\x7f", 4), ""});
        const std::size_t before = bodiesTo(c.path).size();
        c.act(*popup);
        // The indicator must be up right after the action; otherwise the wait for it to go would
        // prove nothing.
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
        waitFor([&] { return bodiesTo(c.path).size() > before && !PopupManager::getInstance()->isLoadingPopup(); });
        EXPECT_EQ(alertText(), "");
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->getReward().count, shownCount);
        EXPECT_EQ(user.getItemCount(c.shown), static_cast<std::uint32_t>(shownCount));
    }
    // Checked once after the loop, so a change made by any of the six replies would show here.
    EXPECT_EQ(user.getGoods(1), 100u);
    EXPECT_EQ(user.getNickname(), "Old");
    EXPECT_EQ(user.getBuffTime(1), 0);
}

}  // namespace
