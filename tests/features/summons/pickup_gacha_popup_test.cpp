// The pick-up hero summon popup: choosing and keeping the 15 picks, the summon with its checks,
// prices, discounts and the advert button, and what a summon reply brings.
#include <gtest/gtest.h>

#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_daily_type.h"
#include "data/quests/quest_tables.h"
#include "features/summons/pickup_gacha_popup.h"
#include "features/summons/summon_popup_fixture.h"
#include "platform/ui/table_view_cell.h"
#include "package_generated.h"
#include "shop_generated.h"
#include "support/daily_quest_rows.h"
#include "support/timing_offer_watch.h"
#include "timers_generated.h"
#include "toolkit/zub_grid_view.h"

namespace summon_test {
namespace {

constexpr const char* kOfferCheckPath = "/v0/limitpackagelist/77";

class PickupGachaPopupTest : public SummonPopupTest {
protected:
    PickupGachaPopup* open() { return openPopup(PickupGachaPopup::create()); }

    static CellUnit* unitAt(ZubGridView* grid, int index) {
        platform::TableViewCell* cell = grid->cellAtIndex(index);
        return cell != nullptr ? dynamic_cast<CellUnit*>(cell->getChildByTag(100)) : nullptr;
    }
    static bool checkedAt(ZubGridView* grid, int index) {
        platform::TableViewCell* cell = grid->cellAtIndex(index);
        return cell != nullptr && cell->getChildByTag(10000) != nullptr && cell->getChildByTag(10000)->isVisible();
    }
    static void tapHero(PickupGachaPopup* popup, int index) {
        CellUnit* unit = unitAt(popup->getHeroGrid(), index);
        ASSERT_NE(unit, nullptr) << index;
        tapCell(unit);
    }
    static std::vector<int> pickIds(const PickupGachaPopup* popup) {
        std::vector<int> ids;
        for (const InfoUnit* hero : popup->getPicks()) ids.push_back(hero->getIdx());
        return ids;
    }
    static void tapNamed(const PickupGachaPopup* popup, const char* name) {
        const SummonBar& bar = popup->getBar();
        for (const platform::Node* button :
             {static_cast<const platform::Node*>(bar.rank), static_cast<const platform::Node*>(bar.autoPick),
              static_cast<const platform::Node*>(bar.ready), static_cast<const platform::Node*>(bar.startOne),
              static_cast<const platform::Node*>(bar.startTen), static_cast<const platform::Node*>(bar.ads)}) {
            if (button != nullptr && button->getName() == name) {
                tapNode(button);
                return;
            }
        }
        ADD_FAILURE() << name;
    }
    // Fifteen heroes picked in the hero grid, in this order, then READY.
    PickupGachaPopup* openSummoning(const std::vector<int>& order) {
        PickupGachaPopup* popup = open();
        for (int index : order) tapHero(popup, index);
        tapNamed(popup, "READY");
        return popup;
    }
    static std::vector<int> firstFifteen() {
        std::vector<int> order;
        for (int i = 14; i >= 0; --i) order.push_back(i);
        return order;
    }
    static void storePicks(const std::vector<int>& ids) {
        platform::UserDefault& store = platform::UserDefault::getInstance();
        for (std::size_t place = 0; place < ids.size(); ++place)
            store.setIntegerForKey("PickupGachaPopupIndex_" + std::to_string(place), ids[place]);
    }
    void answerSummon(int result, int rewards) {
        server.route("POST", kPickupSummonPath, support::ScriptedReply{200, summonReply(result, rewards)});
    }
    void confirmYes() {
        ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
        tapNode(PopupManager::getInstance()->getAlertButtonYes());
    }
};

TEST_F(PickupGachaPopupTest, AFailedOpeningReadLeavesTheHudsListAndTheNextOpeningShowsOne) {
    expectFailedOpeningsLeaveTheList<PickupGachaPopup>(
        kPickupReadPath, "PickupGachaPopup", [] { return PickupGachaPopup::create(); },
        [this] { answerPickupRead(0, 0, {}); });
}

TEST_F(PickupGachaPopupTest, FifteenPicksAfterReadyComeBackInOrderAfterARestart) {
    PickupGachaPopup* popup = openSummoning(firstFifteen());
    EXPECT_TRUE(popup->isSummoning());
    const std::vector<int> picked = pickIds(popup);
    ASSERT_EQ(picked.size(), 15u);
    const std::vector<int> all = heroIds();
    EXPECT_EQ(picked.front(), all[14]);
    EXPECT_EQ(picked.back(), all[0]);
    popup->hidePopup();
    settle();
    // The store is read from its file again, as at the next start of the game.
    platform::UserDefault::destroyInstance();
    PickupGachaPopup* reopened = open();
    EXPECT_FALSE(reopened->isSummoning());
    EXPECT_EQ(pickIds(reopened), picked);
    EXPECT_EQ(unitAt(reopened->getPickGrid(), 0)->getInfo()->getIdx(), picked[0]);
}

TEST_F(PickupGachaPopupTest, ASixteenthHeroIsIgnoredAndTouchingACheckedHeroRemovesIt) {
    PickupGachaPopup* popup = open();
    tapNamed(popup, "AUTO");
    ASSERT_EQ(popup->getPicks().size(), 15u);
    const std::vector<int> before = pickIds(popup);
    // The sixteenth hero sits in the fourth row, out of view until the grid scrolls.
    ZubGridView* heroes = popup->getHeroGrid();
    heroes->setContentOffset(platform::Vec2(0.0f, 0.0f));
    heroes->scrollViewDidScroll(heroes);
    ASSERT_NE(unitAt(heroes, 15), nullptr);
    tapHero(popup, 15);
    EXPECT_EQ(pickIds(popup), before);
    EXPECT_FALSE(checkedAt(heroes, 15));
    heroes->reloadData();
    ASSERT_TRUE(checkedAt(heroes, 2));
    EXPECT_TRUE(unitAt(heroes, 2)->isGrey());
    tapHero(popup, 2);
    EXPECT_EQ(popup->getPicks().size(), 14u);
    EXPECT_FALSE(checkedAt(heroes, 2));
    EXPECT_FALSE(unitAt(heroes, 2)->isGrey());
    const std::vector<int> left = pickIds(popup);
    EXPECT_EQ(std::count(left.begin(), left.end(), heroIds()[2]), 0);
}

TEST_F(PickupGachaPopupTest, ReadyWithFourteenPicksToastsAndEmptiesTheLastStoredPlace) {
    storePicks({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 105});
    PickupGachaPopup* popup = open();
    // The hero stored last comes back with the popup; it goes from the picks again.
    ASSERT_EQ(popup->getPicks().size(), 1u);
    tapCell(unitAt(popup->getPickGrid(), 0));
    ASSERT_TRUE(popup->getPicks().empty());
    for (int i = 0; i < 14; ++i) tapHero(popup, i);
    ASSERT_EQ(popup->getPicks().size(), 14u);
    tapNamed(popup, "READY");
    EXPECT_EQ(toastText(), "common_252");
    EXPECT_FALSE(popup->isSummoning());
    EXPECT_TRUE(popup->getBar().ready->isVisible());
    const platform::UserDefault& store = platform::UserDefault::getInstance();
    const std::vector<int> picked = pickIds(popup);
    for (int place = 0; place < 14; ++place)
        EXPECT_EQ(store.getIntegerForKey("PickupGachaPopupIndex_" + std::to_string(place), -1), picked[place]);
    EXPECT_EQ(store.getIntegerForKey("PickupGachaPopupIndex_14", -1), 0);
}

TEST_F(PickupGachaPopupTest, TenSummonsAskWithThePriceTheTitleAndTheClosingText) {
    PickupGachaPopup* popup = openSummoning(firstFifteen());
    ASSERT_TRUE(popup->isSummoning());
    EXPECT_EQ(priceOf(popup->getBar().startTen), "2700");
    tapNamed(popup, "START10");
    ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
    EXPECT_EQ(alertText(), "common_1017|common_119 2700 common_249common_808");
}

TEST_F(PickupGachaPopupTest, ASummonOfTenOpensTheBoxThenReReadsAndOpensTheOffer) {
    answerSummon(127, 10);
    // The server opens the offer of goods gained with the summon.
    const support::TimingOfferWatch offer(13, 9013);
    server.route("GET", kOfferCheckPath, support::ScriptedReply{200, offer.openReply()});
    PickupGachaPopup* popup = openSummoning(firstFifteen());
    const std::vector<int> picked = pickIds(popup);
    const std::size_t from = server.requests().size();
    tapNamed(popup, "START10");
    confirmYes();
    awaitRequests(kOfferCheckPath, 1);
    awaitReply();

    const std::vector<support::RecordedRequest> summons = server.requestsTo(kPickupSummonPath);
    ASSERT_EQ(summons.size(), 1u);
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(summons[0].body.data()), summons[0].body.size());
    ASSERT_TRUE(verifier.VerifyBuffer<proto::proto_selectSummonHero>(nullptr));
    const auto* body = flatbuffers::GetRoot<proto::proto_selectSummonHero>(summons[0].body.data());
    EXPECT_NE(body->header(), nullptr);
    EXPECT_EQ(static_cast<int>(body->summon_type()), 1);
    ASSERT_NE(body->heroes(), nullptr);
    EXPECT_EQ(std::vector<int>(body->heroes()->begin(), body->heroes()->end()), picked);
    EXPECT_EQ(body->by_ad(), 0);

    BoxOpenPopup* box = BoxOpenPopup::shared();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->getBoxItemIdx(), 11111);
    EXPECT_EQ(box->rewardList.size(), 10u);
    EXPECT_TRUE(logged("m_character_gacha_10"));
    // The state is read again, then the offers, with no report between; the open offer shows.
    std::vector<std::string> after;
    for (const std::string& path : pathsSentSince(from))
        if ((path == kPickupReadPath || path == kTimingPath || path == kOfferCheckPath) &&
            (after.empty() || after.back() != path))
            after.push_back(path);
    EXPECT_EQ(after, (std::vector<std::string>{kPickupReadPath, kOfferCheckPath}));
    EXPECT_TRUE(offer.shown());

    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    EXPECT_FALSE(rewards->isVisible());
    // Skipped and closed by a tap, the opening leaves nothing behind it.
    tapNode(box->getSkipButton());
    closeTheSkippedOpening(box);
    // What the opening holds as its event lists all ten on the reward popup, on paper.
    const PopupBase::Callback listing = box->getEventCallback();
    ASSERT_TRUE(listing);
    listing();
    EXPECT_EQ(listedRewards().size(), 10u);
    EXPECT_EQ(rewards->getTitle(), "common_357");
    EXPECT_EQ(rewards->getPopupType(), RewardPopup::TYPE_COLLECT);
    EXPECT_EQ(rewards->getTextColor(), platform::Color3B(94, 72, 50));
}

TEST_F(PickupGachaPopupTest, RepeatedOrUnknownHeroesAreRefusedBeforeAnythingIsSent) {
    const std::vector<int> all = heroIds();
    std::vector<int> stored(all.begin(), all.begin() + 14);
    stored.push_back(all[0]);
    storePicks(stored);
    PickupGachaPopup* popup = open();
    ASSERT_EQ(popup->getPicks().size(), 15u);
    tapNamed(popup, "READY");
    ASSERT_TRUE(popup->isSummoning());
    popup->summonStart(0, false);
    EXPECT_EQ(toastText(), "common_2176");
    EXPECT_EQ(requestsTo(kPickupSummonPath), 0u);

    PopupManager::getInstance()->hideToastPopup();
    // A hero the player holds but the tables do not, with fourteen others.
    std::vector<InfoUnit*> held = user().getCharacter();
    for (InfoUnit* hero : held) hero->retain();
    auto* ghost = new InfoUnit();
    CharacterTableValues values;
    values.idx = 999;
    ghost->setTableData(values);
    ghost->setRelease(1);
    held.push_back(ghost);
    user().setCharacters(held);
    std::vector<int> distinct(all.begin(), all.begin() + 14);
    distinct.push_back(999);
    storePicks(distinct);
    PickupGachaPopup* second = open();
    ASSERT_EQ(second->getPicks().size(), 15u);
    second->summonStart(1, false);
    EXPECT_EQ(toastText(), "common_1111");
    EXPECT_EQ(requestsTo(kPickupSummonPath), 0u);
}

TEST_F(PickupGachaPopupTest, AReplyOfTwoLeavesThePopupAsItWas) {
    answerSummon(2, 0);
    PickupGachaPopup* popup = openSummoning(firstFifteen());
    const std::size_t reads = requestsTo(kPickupReadPath);
    const std::size_t offerChecks = requestsTo(kOfferCheckPath);
    const std::size_t reports = requestsTo(kTimingPath);
    tapNamed(popup, "START1");
    confirmYes();
    awaitRequests(kPickupSummonPath, 1);
    awaitReply();
    EXPECT_EQ(toastText(), "common_611");
    EXPECT_FALSE(BoxOpenPopup::shared()->isVisible());
    EXPECT_FALSE(logged("m_character_gacha_01"));
    EXPECT_EQ(requestsTo(kPickupReadPath), reads);
    EXPECT_EQ(requestsTo(kOfferCheckPath), offerChecks);
    EXPECT_EQ(requestsTo(kTimingPath), reports);
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(PickupGachaPopupTest, AutoPicksTheFifteenHighestChancesAndLeavesThePlayersOrder) {
    const std::vector<int> all = heroIds();
    // Chances rise along the player's list, so its first hero is the one left out.
    std::vector<std::pair<unsigned, unsigned>> weights;
    for (std::size_t i = 0; i < all.size(); ++i)
        weights.emplace_back(static_cast<unsigned>(all[i]), static_cast<unsigned>(100 * (i + 1)));
    answerPickupRead(0, 0, weights);
    storePicks({all[0]});
    PickupGachaPopup* popup = open();
    ASSERT_EQ(pickIds(popup), std::vector<int>{all[0]});
    tapNamed(popup, "AUTO");
    EXPECT_EQ(pickIds(popup), std::vector<int>(all.rbegin(), all.rend() - 1));
    EXPECT_EQ(heroIds(), all);
    EXPECT_EQ(unitAt(popup->getPickGrid(), 0)->getInfo()->getIdx(), all.back());
    EXPECT_FALSE(checkedAt(popup->getHeroGrid(), 0));
    EXPECT_TRUE(checkedAt(popup->getHeroGrid(), 1));
}

TEST_F(PickupGachaPopupTest, ReadyAndBackSwitchTheStagesAndTheConditionsNameTheRecord) {
    PickupGachaPopup* popup = open();
    const SummonBar& bar = popup->getBar();
    // RANK, AUTO, READY, START1, START10, ADS, the hero grid, the conditions panel.
    const auto shown = [&bar, popup] {
        return std::vector<bool>{bar.rank->isVisible(),     bar.autoPick->isVisible(), bar.ready->isVisible(),
                                 bar.startOne->isVisible(), bar.startTen->isVisible(), bar.ads->isVisible(),
                                 popup->getHeroGrid()->isVisible(), popup->getSummonPanel()->isVisible()};
    };
    const std::vector<bool> choosing{true, true, true, false, false, false, true, false};
    const std::vector<bool> summoning{false, false, false, true, true, true, false, true};
    EXPECT_EQ(shown(), choosing);
    tapNamed(popup, "AUTO");
    tapNamed(popup, "READY");
    ASSERT_TRUE(popup->isSummoning());
    EXPECT_EQ(shown(), summoning);
    EXPECT_EQ(popup->getDescriptionLabel()->getString(),
              "common_8 300\n\ncommon_6\ncommon_806 1 common_444\ncommon_9\n\ncommon_442 5 1.0\ncommon_802 2 10.0");
    const platform::Node* back = popup->getSummonPanel()->getChildByName("BACK");
    ASSERT_NE(back, nullptr);
    tapNode(back);
    EXPECT_FALSE(popup->isSummoning());
    EXPECT_EQ(shown(), choosing);
    EXPECT_EQ(popup->getPicks().size(), 15u);
}

TEST_F(PickupGachaPopupTest, PricesFollowTheDiscountsLeftAndTheDescriptionNamesTheSinglePrice) {
    answerPickupRead(1, 0, {});
    PickupGachaPopup* popup = openSummoning(firstFifteen());
    const SummonBar& bar = popup->getBar();
    EXPECT_EQ(priceOf(bar.startOne), "150");
    EXPECT_TRUE(bar.badgeOne->isVisible());
    EXPECT_EQ(bar.badgeOneLabel->getString(), "common_1685 1");
    EXPECT_EQ(priceOf(bar.startTen), "2700");
    EXPECT_FALSE(bar.badgeTen->isVisible());
    EXPECT_EQ(popup->getDescriptionLabel()->getString().rfind("common_8 300", 0), 0u);
    // The confirmation names the price shown, the discounted one.
    tapNamed(popup, "START1");
    EXPECT_EQ(alertText(), "common_1017|common_119 150 common_265common_808");
}

TEST_F(PickupGachaPopupTest, AnUsedUpAdvertShowsTheStoredTimeToGoOncePerSecond) {
    // The main scene alone counts the timer, at the end of each of its own seconds, and its update
    // runs before the popup's in a frame (registered first, same priority). Its second is lined up
    // to end half a second after the popup opens, so the popup's second ends between two counts.
    user().setTimer(27, 3726, 3726, 1);
    for (int frame = 0; frame < 8 && user().getTimer(27)->getTotalTime() == 3726; ++frame) step(0.25f);
    ASSERT_EQ(user().getTimer(27)->getTotalTime(), 3725);
    step(0.5f);
    ASSERT_EQ(user().getTimer(27)->getTotalTime(), 3725);
    PickupGachaPopup* popup = openSummoning(firstFifteen());
    GameButton* ads = popup->getBar().ads;
    ASSERT_TRUE(ads->isVisible());
    EXPECT_FALSE(ads->isEnabled());
    EXPECT_EQ(ads->label->getString(), "01:02:05");
    // The total set to 3724 by its owner; the label waits for the popup's own second.
    step(0.5f);
    ASSERT_EQ(user().getTimer(27)->getTotalTime(), 3724);
    EXPECT_EQ(ads->label->getString(), "01:02:05");
    // 1.1 s after the opening the label is redrawn from the stored total, which nothing counted again.
    step(0.6f);
    EXPECT_EQ(ads->label->getString(), "01:02:04");
    EXPECT_EQ(user().getTimer(27)->getTotalTime(), 3724);
    step(0.5f);
    ASSERT_EQ(user().getTimer(27)->getTotalTime(), 3723);
    EXPECT_EQ(ads->label->getString(), "01:02:04");
    step(0.6f);
    EXPECT_EQ(ads->label->getString(), "01:02:03");
    // At the cap the button sends nothing.
    const std::size_t sent = server.requestCount();
    popup->sendAdsTimeCheck();
    settle();
    EXPECT_EQ(server.requestCount(), sent);
}

TEST_F(PickupGachaPopupTest, AnAdvertSummonIsCheckedAndSentWithTheAdvertFlag) {
    InfoShop* pass = support::turnAdvertPassOn();
    user().setTimer(27, 0, 0, 0);
    support::answerAdvertRoutes(server, proto::proto_contentsTimerInfo(27, 0, 0, 0),
                                proto::proto_contentsTimerInfo(27, 1, 0, 0));
    answerSummon(127, 1);
    PickupGachaPopup* popup = openSummoning(firstFifteen());
    ASSERT_TRUE(popup->getBar().ads->isEnabled());
    tapNamed(popup, "ADS");
    awaitRequests(support::kAdsTimePath, 1);
    step(0.1f);
    awaitRequests(kPickupSummonPath, 1);
    awaitReply();
    EXPECT_TRUE(logged("m_ad_shop_pickme"));
    const auto summons = server.requestsTo(kPickupSummonPath);
    ASSERT_EQ(summons.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_selectSummonHero>(summons[0].body.data());
    EXPECT_EQ(static_cast<int>(body->summon_type()), 0);
    EXPECT_EQ(body->by_ad(), 1);
    pass->setDay(0);
}

// Without the advert pass the video plays; a watched one is reported two seconds later, and only
// then does the free summon go out, its daily quest advancing by one.
TEST_F(PickupGachaPopupTest, AWatchedVideoIsReportedAfterTwoSecondsThenSummonsAndCountsItsDailyQuest) {
    support::addFarDailyQuest(1036);
    user().setTimer(27, 0, 0, 0);
    support::answerAdvertRoutes(server, proto::proto_contentsTimerInfo(27, 0, 0, 0),
                                proto::proto_contentsTimerInfo(27, 1, 0, 0));
    answerSummon(127, 1);
    PickupGachaPopup* popup = openSummoning(firstFifteen());
    tapNamed(popup, "ADS");
    awaitRequests(support::kAdsTimePath, 1);
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !videoCallbacks().empty(); }));
    // Asked for before its outcome is known.
    EXPECT_TRUE(logged("m_ad_shop_pickme"));
    videoCallbacks().back()(0);
    step(1.9f);
    settle();
    EXPECT_EQ(requestsTo(support::kFinishAdsPath), 0u);
    step(0.2f);
    awaitRequests(support::kFinishAdsPath, 1);
    awaitRequests(kPickupSummonPath, 1);
    awaitReply();
    const auto summons = server.requestsTo(kPickupSummonPath);
    ASSERT_EQ(summons.size(), 1u);
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_selectSummonHero>(summons[0].body.data())->by_ad(), 1);
    EXPECT_EQ(GameManager::getInstance().quests().GetQuestDaily(1036, TODO_QUEST_DAILY_TYPE::DAILY)->getCount(), 1);
}

// An advert used up sends nothing; a cool time still running after the read is told by the alert;
// a video that did not play through toasts why and reports and summons nothing.
TEST_F(PickupGachaPopupTest, AnAdvertSummonIsRefusedWhenUsedUpCoolingDownOrNotWatched) {
    struct Case {
        const char* name;
        int usesBefore;     // the limit (setting 486) is 1
        int coolAfterRead;  // the cool time the read answers
        int video;          // the video's result, -1 when no video is to be asked for
        const char* alert;
        const char* toast;
    };
    const Case cases[] = {
        {"used up", 1, 0, -1, "", ""},
        {"cooling down", 0, 60, -1, "common_1017|common_396", ""},
        {"no video to show", 0, 0, 2, "", "common_393"},
        {"closed early", 0, 0, 3, "", "common_942"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user().setTimer(27, 0, 3725, c.usesBefore);
        support::answerAdvertRoutes(server, proto::proto_contentsTimerInfo(27, 0, c.coolAfterRead, 0),
                                    proto::proto_contentsTimerInfo(27, 1, 0, 0));
        PickupGachaPopup* popup = openSummoning(firstFifteen());
        platform::AttributionKit::getInstance().reset();
        videoCallbacks().clear();
        const std::size_t reads = requestsTo(support::kAdsTimePath);
        // The button of a used-up advert is disabled; the start itself refuses as well.
        popup->sendAdsTimeCheck();
        if (c.usesBefore >= 1) {
            settle();
            EXPECT_EQ(requestsTo(support::kAdsTimePath), reads);
            EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        } else {
            awaitRequests(support::kAdsTimePath, reads + 1);
        }
        if (c.video >= 0) {
            ASSERT_TRUE(support::pumpMainThreadUntil([] { return !videoCallbacks().empty(); }));
            videoCallbacks().back()(c.video);
            // The event was logged when the video was asked for.
            EXPECT_TRUE(logged("m_ad_shop_pickme"));
        } else {
            EXPECT_TRUE(videoCallbacks().empty());
        }
        step(2.5f);
        settle();
        EXPECT_EQ(alertText(), c.alert);
        if (*c.toast != '\0') { EXPECT_EQ(toastText(), Language::Lang(c.toast)); }
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(requestsTo(support::kFinishAdsPath), 0u);
        EXPECT_EQ(requestsTo(kPickupSummonPath), 0u);
        PopupManager::getInstance()->hideAlertPopup();
        PopupManager::getInstance()->hideToastPopup();
        popup->hidePopup();
        settle();
    }
}

TEST_F(PickupGachaPopupTest, ClosingIsRefusedWhileTheLoadingCoverShows) {
    PickupGachaPopup* popup = open();
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    popup->onClick_Close(nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_NE(popup->getParent(), nullptr);
    PopupManager::getInstance()->hideLoadingPopup(true);
    popup->onClick_Close(nullptr);
    EXPECT_EQ(popup->getParent(), nullptr);
}

}  // namespace
}  // namespace summon_test
