// The buff purchase: the gem price checked before the request, what its close makes the HUD show,
// and the advert button while its cool time runs, against the loopback server.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "features/gifts/attendance_fixture.h"
#include "features/gifts/buff_buy_popup.h"
#include "platform/render/texture2d.h"
#include "platform/scene/sprite.h"
#include "reward_generated.h"
#include "shop_generated.h"
#include "support/advert_routes.h"
#include "timers_generated.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace gifts_test {
namespace {

constexpr const char* kBuyPath = "/v0/user/item/usePurchaseRubyItem";
// The tests count the time reads under this name, while answerAdvert scripts the route through
// support::kAdsTimePath; the two have to name the same path.
constexpr const char* kAdsTimePath = "/v1/user/resource/beforeAds";

// A test scripts the reply, opens the popup, taps, waits for request and reply, and then reads the
// user's buffs and gems and the HUD. Buff times, the advert timer and the daily quests are kept
// outside the fixture, so they are reset around each test.
class BuffBuyPopupTest : public AttendanceTest {
protected:
    void SetUp() override {
        AttendanceTest::SetUp();
        GameManager::SetSettingValue(E_SETTING::BUFF_TIME, 1800);
        // These 600 seconds are the time the advert button offers while it is not cooling down.
        GameManager::SetSettingValue(E_SETTING::ADS_POWER_COUNT, 600);
        // No running buff and no cool time: a test that needs either sets it before it opens the
        // popup.
        user().setBuffTime(1, 0);
        user().setTimer(BuffBuyPopup::kAdvertTimer, 0, 0, 0);
    }
    void TearDown() override {
        // The quests that dailyQuest made go with this list, so pointers to them end here.
        GameManager::getInstance().quests().questDailyList.clear();
        // All three buffs are cleared, since a purchase reply can start each of them.
        for (int buff = 1; buff <= 3; ++buff) user().setBuffTime(buff, 0);
        user().setTimer(BuffBuyPopup::kAdvertTimer, 0, 0, 0);
        AttendanceTest::TearDown();
    }
    // Makes a new popup on each call and hands it to the HUD; the pointer is meant for use only
    // while the popup is open.
    static BuffBuyPopup* open() {
        BuffBuyPopup* popup = BuffBuyPopup::create();
        GameSceneUI::getInstance()->addPopup(popup, true);
        return popup;
    }
    // 127 is the result the popup accepts as a purchase. The buff times are totals that replace
    // the user's, not amounts to add, and gemsLeft becomes the new gem count.
    void answerBuy(int buff1, int gemsLeft = 0, int buff2 = 0, int buff3 = 0) {
        server.route("POST", kBuyPath, support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                              return proto::Createproto_usePurchaseRubyItemReply(fbb, 127, gemsLeft, buff1, buff2, buff3);
                                                          })});
    }
    // The advert's time read finds no cool time; its report counts it and grants `buffSeconds` of
    // the buff.
    void answerAdvert(int buffSeconds, int coolSeconds = 0) {
        // Both replies carry this timer, so a cool time above 0 already reaches the popup with the
        // time read, which then sends no report.
        const proto::proto_contentsTimerInfo timer(BuffBuyPopup::kAdvertTimer, 1, coolSeconds, 0);
        server.route("POST", support::kAdsTimePath, support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                     proto::proto_beforeAdsReplyBuilder reply(fbb);
                                                                     reply.add_timer(&timer);
                                                                     return reply.Finish();
                                                                 })});
        server.route("POST", support::kFinishAdsPath, support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                       // The goods and the reward list have to be finished
                                                                       // before the reply's builder starts, because
                                                                       // FlatBuffers does not allow one table to be built
                                                                       // inside another.
                                                                       const auto goods = proto::Createproto_goodsResource(fbb, 4, BuffBuyPopup::kBuffItem, buffSeconds);
                                                                       const auto rewards = fbb.CreateVector(std::vector{proto::Createproto_totalResourceInfo(
                                                                           fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union())});
                                                                       proto::proto_finishAdsReplyBuilder reply(fbb);
                                                                       reply.add_result(127);
                                                                       reply.add_timer(&timer);
                                                                       reply.add_rewards(rewards);
                                                                       return reply.Finish();
                                                                   })});
    }
    // A daily quest of that type, far from done.
    static InfoQuestDaily* dailyQuest(int type) {
        auto* quest = new InfoQuestDaily();
        quest->setIdx(type);
        QuestDailyLevel step;
        // A goal of 9 keeps the quest open after the single step a test adds, so its count can be
        // read as 1.
        step.setQuestCount(9);
        quest->addLevel(step);
        // The list takes ownership; the returned pointer is only borrowed and lasts until TearDown
        // clears the list.
        GameManager::getInstance().quests().questDailyList.adopt(quest);
        return quest;
    }

    // Confirms the purchase in its alert.
    void buy(BuffBuyPopup* popup) {
        // Only taps and confirms. Whether a request follows is up to the price check, so the
        // caller does the waiting.
        tapNode(popup->getBuyButton());
        EXPECT_EQ(alertText(), "common_1017|common_1353");
        tapAlertYes();
    }
};

TEST_F(BuffBuyPopupTest, ThePriceIsCheckedBeforeAnythingIsSent) {
    BuffBuyPopup* popup = open();
    // One gem short of the price of 100. The confirmation still comes first, and only its yes
    // leads to the refusal.
    user().setGoods(2, 99);
    buy(popup);
    EXPECT_EQ(alertText(), "common_1017|common_611");
    tapAlertYes();
    // Lets a request that was sent by mistake arrive before the count of 0 is checked.
    settle();
    EXPECT_EQ(requestsTo(kBuyPath), 0u);

    user().setGoods(2, 100);
    const InfoQuestDaily* buffQuest = dailyQuest(10);
    // The three buffs get different times, so that a mix-up between them would show.
    answerBuy(1800, 0, 300, 450);
    buy(popup);
    awaitRequests(kBuyPath, 1);
    awaitReply();
    const auto sent = server.requestsTo(kBuyPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    // The request names only the shop row; the price is not part of what is checked here.
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_purchaseRubyItem>(sent[0].body.data())->shop_index(), 2001u);
    EXPECT_EQ(user().getBuffTime(1), 1800);
    EXPECT_EQ(user().getBuffTime(2), 300);
    EXPECT_EQ(user().getBuffTime(3), 450);
    // The 0 comes from the reply's gemsLeft and agrees with 100 - 100.
    EXPECT_EQ(user().getGoods(2), 0u);
    EXPECT_EQ(buffQuest->getCount(), 1);
    EXPECT_TRUE(popup->isBought());
}

// The bought buff raises the stats of the heroes already fighting, and the top bar shows the gems
// the reply left.
TEST_F(BuffBuyPopupTest, AGemPurchaseRedrawsTheTopBarAndTheFieldTeamFightsWithTheBuff) {
    Battle* battle = Battle::getInstance();
    ASSERT_NE(battle, nullptr);
    InfoUnit* hero = user().getCharacter(1);
    ASSERT_NE(hero, nullptr);
    // The hero's class scales its health by 2, so that it has some.
    const auto hpScale = static_cast<E_SETTING>(static_cast<int>(E_SETTING::TANKER_HP_SCALE) + hero->getClassType() - 1);
    // Class types count from 1, so class 1 uses TANKER_HP_SCALE itself and class 2 the setting
    // after it. The scale has to be in place before the character is created.
    GameManager::SetSettingValue(hpScale, 2);
    Character* member = Character::create(hero, true, CharacterNode::PLACE_FIELD, false);
    ASSERT_NE(member, nullptr);
    battle->addChild(member);
    battle->addMyTeam(member);
    // The battle's own start takes the first snapshot.
    member->setSaveData();
    // Read before the purchase, as the plain value that the buffed one is compared with.
    const std::int64_t plainHp = member->getMaxHP();
    // With a health of 0 the last check would hold even without a buff, as 0 * 3601 is still 0.
    ASSERT_GT(plainHp, 0);
    user().setGoods(2, 500);
    BuffBuyPopup* popup = open();
    GameSceneUI* hud = GameSceneUI::getInstance();
    const int topDraws = hud->getTopInfoDraws();
    // 400 is what remains of 500 gems after the price of 100.
    answerBuy(1800, 400);
    buy(popup);
    awaitRequests(kBuyPath, 1);
    awaitReply();
    EXPECT_GT(hud->getTopInfoDraws(), topDraws);
    // Item 2001's value of 3600 multiplies the stats by 3601 while the buff runs.
    EXPECT_EQ(member->getMaxHP(), plainHp * 3601);
    // The setting is shared by all tests, so the scale is taken back here.
    GameManager::SetSettingValue(hpScale, 0);
}

TEST_F(BuffBuyPopupTest, TheAdvertButtonLosesThePassIconWithinASecondOfThePassRunningOut) {
    for (const char* image : {"res/ui/common/common_ad_icon.png", "res/ui/common/common_ad_icon_1.png"})
        resources.writePng(image, 40, 40);
    // The pass has to be there before the popup opens, so that the button starts with the pass
    // icon.
    setAdvertPass(1);
    BuffBuyPopup* popup = open();
    // Gives an empty string when the icon or its texture is missing, so the check fails with a
    // readable message instead of a null access.
    const auto shownIcon = [popup] {
        const platform::Sprite* icon = popup->getAdsButton()->icon;
        return icon != nullptr && icon->getTexture() != nullptr ? icon->getTexture()->getPath() : std::string();
    };
    // Only the end of the path is compared, because the start depends on where the test's
    // resources are written.
    EXPECT_TRUE(shownIcon().ends_with("/res/ui/common/common_ad_icon_1.png")) << shownIcon();
    setAdvertPass(0);
    // The popup looks at the pass again as its clock ticks, so one second is enough for the icon
    // to change without reopening.
    step(1.0f);
    EXPECT_FALSE(popup->isAdsSkipIcon());
    EXPECT_TRUE(shownIcon().ends_with("/res/ui/common/common_ad_icon.png")) << shownIcon();
}

TEST_F(BuffBuyPopupTest, ARefusedPurchaseSaysWhyAndChangesNothing) {
    struct Case {
        int code;
        const char* alert;
        const char* toast;
    };
    // Plenty of gems get every case past the popup's own price check, so each refusal comes from
    // the server's code.
    user().setGoods(2, 1000);
    BuffBuyPopup* popup = open();
    std::size_t purchases = 0;
    // Code 2 raises the same alert as the local price check and 6 has a toast of its own. The
    // others share one toast that ends in the code, so 9 shows "common_1004 9".
    for (const Case& c : {Case{2, "common_1017|common_611", ""}, Case{6, "", "common_988"},
                          Case{9, "", "common_1004 9"}, Case{0, "", "common_1004 0"}}) {
        SCOPED_TRACE(c.code);
        // The refused reply still carries buff times of 1800 and 0 gems, which makes visible
        // whether the popup books a reply without checking its code.
        server.route("POST", kBuyPath, support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                              return proto::Createproto_usePurchaseRubyItemReply(fbb, c.code, 0, 1800, 1800, 1800);
                                                          })});
        buy(popup);
        // The server keeps its record through the whole loop, so the expected number grows with
        // each case.
        awaitRequests(kBuyPath, ++purchases);
        awaitReply();
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(user().getBuffTime(1), 0);
        EXPECT_EQ(user().getBuffTime(2), 0);
        EXPECT_EQ(user().getGoods(2), 1000u);
        EXPECT_FALSE(popup->isBought());
        // An open alert lies over the popup and would catch the next case's tap on the buy button.
        if (*c.alert != '\0') tapAlertYes();
        // Three seconds let the toast go, so that the next case reads its own text.
        step(3.0f);
    }
}

TEST_F(BuffBuyPopupTest, TheCloseCountsTheScoreUpForANewBuffAndPulsesARunningOne) {
    struct Case {
        const char* name;
        int before;
        bool buys;
        int countUps;
        bool pulses;
    };
    // Enough for both purchases of the loop at 100 gems each.
    user().setGoods(2, 1000);
    std::size_t purchases = 0;
    for (const Case& c : {Case{"a new buff", 0, true, 1, false}, Case{"a running buff", 600, true, 0, true},
                          Case{"no purchase", 600, false, 0, false}}) {
        SCOPED_TRACE(c.name);
        GameSceneUI* hud = GameSceneUI::getInstance();
        user().setBuffTime(1, c.before);
        platform::Sprite* icon = hud->getBuffIcon(1);
        ASSERT_NE(icon, nullptr);
        icon->setVisible(true);
        // Stops whatever the icon is already running, so an action found after the close was
        // started by it.
        icon->stopAllActions();
        BuffBuyPopup* popup = open();
        if (c.buys) {
            // The reply gives the whole remaining time: a buff with 600 seconds left comes back as
            // 2400.
            answerBuy(c.before + 1800, 900);
            buy(popup);
            awaitRequests(kBuyPath, ++purchases);
            awaitReply();
        }
        // Taken after the purchase and right before the close, so the difference counts only what
        // the close itself sets off.
        const int countUps = hud->getBattleScoreCountUps();
        tapNode(popup->getCloseButton());
        EXPECT_EQ(hud->getBattleScoreCountUps() - countUps, c.countUps);
        EXPECT_EQ(icon->getNumberOfRunningActions() > 0, c.pulses);
    }
}

TEST_F(BuffBuyPopupTest, WhileTheAdvertCoolsDownItsButtonShowsTheTimeAndDoesNothing) {
    // 65 seconds of cool time appear on the button as "01:05".
    user().setTimer(BuffBuyPopup::kAdvertTimer, 65, 0, 1);
    BuffBuyPopup* popup = open();
    EXPECT_FALSE(popup->getAdsButton()->isEnabled());
    EXPECT_EQ(popup->getAdsButton()->label2->getString(), "01:05");
    // The strip shows the time left of the buff, and none is running yet.
    EXPECT_FALSE(popup->getTimeStrip()->isVisible());
    // Calls the handler directly, since a tap would already stop at the disabled button; the
    // handler has to refuse on its own as well.
    popup->onClick_AdsBtn(popup->getAdsButton());
    settle();
    EXPECT_EQ(requestsTo(kAdsTimePath), 0u);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // Once cooled down, it offers the advert's own time again.
    user().setTimer(BuffBuyPopup::kAdvertTimer, 0, 0, 1);
    user().setBuffTime(1, 90);
    // The popup updates its button and strip on the tick, so the new timer and buff show only
    // after this step.
    step(1.0f);
    EXPECT_TRUE(popup->getAdsButton()->isEnabled());
    EXPECT_EQ(popup->getAdsButton()->label2->getString(), ZubUtils::convertNumberToTime(600.0, ZubUtils::FORM_MINUTES));
    EXPECT_TRUE(popup->getTimeStrip()->isVisible());
    // Checks only that the text starts with "00:01:", because 90 seconds is 00:01:30 and the tick
    // may already have taken a second off.
    EXPECT_EQ(popup->getTimeLabel()->getString().rfind("00:01:", 0), 0u) << popup->getTimeLabel()->getString();
}

TEST_F(BuffBuyPopupTest, WithTheAdvertPassTheAdvertIsReportedAtOnceAndTheBuffItStartsCountsTheScoreUp) {
    setAdvertPass(1);
    // The advert counts for two quests at once, the one for buffs and the one for adverts.
    const InfoQuestDaily* buffQuest = dailyQuest(10);
    const InfoQuestDaily* advertQuest = dailyQuest(1036);
    const std::uint32_t draws = user().getADSDrawCount();
    answerAdvert(1800);
    BuffBuyPopup* popup = open();
    EXPECT_TRUE(popup->isAdsSkipIcon());
    tapNode(popup->getAdsButton());
    // The report goes out only after the time read has been answered, so frames are run until it
    // appears.
    ASSERT_TRUE(support::pumpFramesUntil([this] { return requestsTo(support::kFinishAdsPath) >= 1; }));
    awaitRequests(support::kFinishAdsPath, 1);
    awaitReply();
    settle();
    // With the pass no video is asked for, so no callback may be waiting.
    EXPECT_TRUE(videoCallbacks().empty());
    const auto sent = server.requestsTo(support::kFinishAdsPath);
    ASSERT_EQ(sent.size(), 1u);
    const auto* report = flatbuffers::GetRoot<proto::proto_finishAds>(sent[0].body.data());
    EXPECT_EQ(report->resource_time_type(), BuffBuyPopup::kAdvertTimer);
    EXPECT_EQ(report->ads_choice_type(), BuffBuyPopup::kAdsChoice);
    EXPECT_EQ(user().getBuffTime(1), 1800);
    EXPECT_EQ(user().getADSDrawCount(), draws + 1);
    EXPECT_EQ(buffQuest->getCount(), 1);
    EXPECT_EQ(advertQuest->getCount(), 1);
    EXPECT_TRUE(popup->isBought());
    EXPECT_TRUE(popup->isScoreChanged());
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Starting the buff only marks the score as changed; the count up itself is expected from the
    // close.
    const int countUps = hud->getBattleScoreCountUps();
    tapNode(popup->getCloseButton());
    EXPECT_EQ(hud->getBattleScoreCountUps() - countUps, 1);
}

TEST_F(BuffBuyPopupTest, AnAdvertTimeReadAnsweredAfterTheCloseShowsNothingButStillReportsAPassSkippedAdvert) {
    struct Case {
        const char* name;
        int passDays;
        int coolSeconds;
        bool reported;
    };
    std::size_t reads = 0;
    std::size_t reports = 0;
    // Only a pass without a cool time leads to a report. A video can no longer be shown once the
    // popup is gone, and a cool time of 60 seconds rules the advert out even with the pass.
    for (const Case& c : {Case{"advert pass", 1, 0, true}, Case{"video needed", 0, 0, false},
                          Case{"still cooling down", 1, 60, false}}) {
        SCOPED_TRACE(c.name);
        setAdvertPass(c.passDays);
        // The replies of the case before may have changed the timer and the buff, so each case
        // starts again from zero.
        user().setTimer(BuffBuyPopup::kAdvertTimer, 0, 0, 0);
        user().setBuffTime(1, 0);
        const std::uint32_t draws = user().getADSDrawCount();
        answerAdvert(1800, c.coolSeconds);
        BuffBuyPopup* popup = open();
        tapNode(popup->getAdsButton());
        // The HUD closes every popup before the time read is answered.
        GameSceneUI::getInstance()->allPopupClose(false);
        awaitRequests(kAdsTimePath, ++reads);
        if (c.reported) {
            // Compares with the reports of earlier cases, as the server's record covers the whole
            // loop.
            ASSERT_TRUE(support::pumpFramesUntil([&] { return requestsTo(support::kFinishAdsPath) > reports; }));
            ++reports;
        }
        // Three more seconds give a wrongly sent report or a late alert the time to appear before
        // the checks.
        for (int frame = 0; frame < 3; ++frame) step(1.0f);
        settle();
        awaitReply();
        EXPECT_EQ(requestsTo(support::kFinishAdsPath), reports);
        EXPECT_TRUE(videoCallbacks().empty());
        EXPECT_EQ(alertText(), "");
        EXPECT_EQ(user().getBuffTime(1) > 0, c.reported);
        EXPECT_EQ(user().getADSDrawCount(), draws + (c.reported ? 1u : 0u));
        // Empties the list that all cases share, so that one case's video cannot count in the
        // next.
        videoCallbacks().clear();
    }
}

TEST_F(BuffBuyPopupTest, OnlyAWatchedVideoIsReportedAndPaid) {
    struct Case {
        int result;
        const char* toast;
        bool reported;
    };
    std::size_t reads = 0;
    std::size_t reports = 0;
    answerAdvert(1800);
    // Result 0 alone stands for a watched video. 2 has its own toast, and the others, the unlisted
    // 9 included, share one.
    for (const Case& c : {Case{0, "", true}, Case{2, "common_393", false}, Case{1, "common_942", false},
                          Case{3, "common_942", false}, Case{9, "common_942", false}}) {
        SCOPED_TRACE(c.result);
        user().setBuffTime(1, 0);
        BuffBuyPopup* popup = open();
        tapNode(popup->getAdsButton());
        awaitRequests(kAdsTimePath, ++reads);
        ASSERT_EQ(videoCallbacks().size(), 1u);
        // Plays the part of the video's end by handing its result to the waiting callback; nothing
        // is shown in the test.
        videoCallbacks().front()(c.result);
        videoCallbacks().clear();
        EXPECT_EQ(toastText(), c.toast);
        if (c.reported) {
            // The report does not have to leave in the same frame as the callback, so time is
            // moved on before waiting for it.
            step(2.0f);
            ASSERT_TRUE(support::pumpFramesUntil([&] { return requestsTo(support::kFinishAdsPath) > reports; }));
            ++reports;
            awaitReply();
        }
        settle();
        // The loading cover must be gone after a failed video too, or the popup could not be
        // touched again.
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(requestsTo(support::kFinishAdsPath), reports);
        EXPECT_EQ(popup->isBought(), c.reported);
        EXPECT_EQ(user().getBuffTime(1) > 0, c.reported);
        // Takes the toast down at once, so that the next case does not read this one's text.
        PopupManager::getInstance()->hideToastPopup();
        popup->hidePopup();
    }
}

TEST_F(BuffBuyPopupTest, EachButtonPlaysTheButtonSoundBeforeItActs) {
    BuffBuyPopup* popup = open();
    EXPECT_TRUE(tapSounds([&] { tapNode(popup->getBuyButton()); }));
    EXPECT_EQ(alertText(), "common_1017|common_1353");
    // Closes the alert without a yes, so no purchase is sent and the advert button can be reached.
    PopupManager::getInstance()->hideAlertPopup();
    EXPECT_TRUE(tapSounds([&] { tapNode(popup->getAdsButton()); }));
    awaitRequests(kAdsTimePath, 1);
    settle();
    // The time read's cover is taken down so that the close can be touched.
    PopupManager::getInstance()->hideLoadingPopup(false);
    EXPECT_TRUE(tapSounds([&] { tapNode(popup->getCloseButton()); }));
    // The HUD finds its popups by name, so null here shows that the tap really closed this one.
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup("BuffBuyPopup"), nullptr);
}

}  // namespace
}  // namespace gifts_test
