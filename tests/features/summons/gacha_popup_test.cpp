// The zuvuvor and data-chip summon popup: the state read of each kind, the prices and badges,
// the chance tables and what a summon reply opens.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/characters/character_tables.h"
#include "features/summons/gacha_popup.h"
#include "features/summons/summon_popup_fixture.h"
#include "toolkit/zub_label.h"

namespace summon_test {
namespace {

// Loads one summon row per kind and answers each kind's state read, so a test only has to open the
// popup. The rows' prices, rates and discounts are the source of most numbers expected below.
class GachaPopupTest : public SummonPopupTest {
protected:
    void SetUp() override {
        SummonPopupTest::SetUp();
        // The five chances add up to 1: 0.5 + 0.3 + 0 + 0.15 + 0.05. The third is zero on purpose,
        // for the chance table that must leave that rarity out.
        loadRow("zuvuvor_summon",
                R"({"idx": 3, "type": 1, "per_1": 0.5, "per_2": 0.3, "per_3": 0, "per_4": 0.15, "per_5": 0.05,
                    "rainbow_rate": 0.01, "gold_rate": 0.1, "normal_rate": 0.89, "rainbow_bonus": 5, "gold_bonus": 2,
                    "normal": 1, "1_price": 200, "10_price": 1800, "1_discount": 100, "10_discount": 1500,
                    "1_discount_times": 1, "10_discount_times": 1})");
        // Its itemidx, 900, names the probability rows that make up this kind's chance table.
        loadRow("equipment_data_chip_summon",
                R"({"idx": 4, "type": 1, "itemidx": 900, "1_price": 100, "10_price": 900, "1_discount": 50,
                    "10_discount": 700, "1_discount_times": 1, "10_discount_times": 2})");
        loadRow("summon_probability", R"({"idx": 900, "num": 1, "i_type": 20, "i_idx": 8001, "i_count": 1, "i_per": 0.05})");
        // Carries another idx, 901, so it must not turn up in the table of record 900.
        loadRow("summon_probability", R"({"idx": 901, "num": 1, "i_type": 20, "i_idx": 8002, "i_count": 1, "i_per": 0.5})");
        // The arguments after the path are the row's idx and the discounts left for the single and
        // the ten summon. Zuvuvor has none; the data chip has none for one and two for ten.
        answerRead(kZuvuvorReadPath, 3, 0, 0);
        answerRead(kDataChipReadPath, 4, 0, 2);
    }
    GachaPopup* open(GachaPopup::GACHA_TYPE type) { return openPopup(GachaPopup::create(type)); }
    // A successful summon reply of the kind with `rewards` results.
    static std::string kindReply(GachaPopup::GACHA_TYPE type, int rewards) {
        // 127 is the result code of success, for both kinds. The two replies are different tables,
        // so each kind needs its own builder.
        if (type == GachaPopup::GACHA_ZUVUVOR) return summonReply(127, rewards);
        return support::finishedBuffer([rewards](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<proto::proto_dataChipResult> results;
            // Results take consecutive indexes from 8001, so ten rewards run from 8001 to 8010.
            for (int i = 0; i < rewards; ++i) results.emplace_back(0, 8001 + i, 1);
            // The 400 is the balance the reply carries, which ends up as the user's goods 2. The
            // vector is copied into the buffer, so a local one is enough.
            return proto::Createproto_dataChipSummonReplyDirect(fbb, 127, 400, &results);
        });
    }
};

TEST_F(GachaPopupTest, EachKindReadsItsOwnStateWhenShown) {
    // Data chip reads are compared with the count before the popup opens, so reads made earlier do
    // not matter.
    const std::size_t chips = requestsTo(kDataChipReadPath);
    GachaPopup* zuvuvor = open(GachaPopup::GACHA_ZUVUVOR);
    EXPECT_EQ(requestsTo(kZuvuvorReadPath), 1u);
    EXPECT_EQ(requestsTo(kDataChipReadPath), chips);
    EXPECT_TRUE(zuvuvor->isVisible());
    // The bonus lines carry the rates as per cents.
    const char* const texts[] = {"common_8 200",  "common_6",         "common_2171 1",    "common_2172",
                                 "common_9",      "common_442 5 1.0", "common_802 2 10.0"};
    const float ys[] = {606.0f, 563.0f, 502.0f, 470.0f, 430.0f, 390.0f, 358.0f};
    // The last two lines pair a bonus with its rate times 100: rainbow 5 at 0.01 gives "5 1.0",
    // gold 2 at 0.1 gives "2 10.0".
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(zuvuvor->getLine(i)->getString(), texts[i]) << i;
        EXPECT_FLOAT_EQ(zuvuvor->getLine(i)->getPositionY(), ys[i]) << i;
    }
    // Zuvuvor fills seven lines; the eighth has to be blank.
    EXPECT_EQ(zuvuvor->getLine(7)->getString(), "");
    EXPECT_FALSE(zuvuvor->getBar().ready->isVisible());
    EXPECT_TRUE(zuvuvor->getBar().startTen->isVisible());
    open(GachaPopup::GACHA_DATACHIP);
    EXPECT_EQ(requestsTo(kDataChipReadPath), chips + 1);
}

TEST_F(GachaPopupTest, AFailedOpeningReadOfEachKindLeavesTheHudsListAndTheNextOpeningShowsOne) {
    // The numbers 3 and 4 are the idx of the rows SetUp loaded, which the good answer for the
    // later opening has to name.
    for (const auto& [type, path, index] : {std::tuple{GachaPopup::GACHA_ZUVUVOR, kZuvuvorReadPath, 3},
                                            std::tuple{GachaPopup::GACHA_DATACHIP, kDataChipReadPath, 4}}) {
        SCOPED_TRACE(path);
        // The first callback makes a new popup for each opening; the second scripts the read that
        // succeeds after the failures.
        expectFailedOpeningsLeaveTheList<GachaPopup>(
            path, "GachaPopup", [type] { return GachaPopup::create(type); },
            [this, path, index] { answerRead(path, index, 0, 0); });
    }
}

TEST_F(GachaPopupTest, TheZuvuvorChanceTableSplitsEachRarityEvenlyAndSkipsAnEmptyOne) {
    // Three zuvuvors share rarity 2, whose chance is 0.3, so each must show 0.3 / 3 = 0.1, that is
    // 10%.
    for (int id : {40, 41, 42})
        loadRow("zuvuvor", loader_test::rowJson(character_rows::zuvuvor(id, 2), {}));
    GachaPopup* popup = open(GachaPopup::GACHA_ZUVUVOR);
    popup->showChanceTable();
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_TRUE(rewards->isVisible());
    EXPECT_EQ(rewards->getTitle(), "common_2168");
    EXPECT_EQ(rewards->getPopupType(), RewardPopup::TYPE_BOX_INFO);
    std::vector<int> rarityTwo;
    bool rarityThree = false;
    for (CellRewardList* row : rewards->getRows()) {
        // Hidden rows are passed over, so only what the table actually shows is checked.
        if (!row->isVisible()) continue;
        const int index = row->getCell()->getReward().index;
        const InfoMonster* zuvuvor = GameManager::getInstance().characters().GetZuvuvorInfo(index);
        ASSERT_NE(zuvuvor, nullptr) << index;
        if (zuvuvor->getRarity() == 3) rarityThree = true;
        if (zuvuvor->getRarity() != 2) continue;
        rarityTwo.push_back(zuvuvor->getIdx());
        EXPECT_EQ(row->getPercentLabel()->getString(), "10%");
    }
    EXPECT_EQ(rarityTwo, (std::vector<int>{40, 41, 42}));
    // Rarity 3 has a chance of 0 in the summon row, so none of its zuvuvors may be listed.
    EXPECT_FALSE(rarityThree);
}

TEST_F(GachaPopupTest, TheDataChipChanceTableListsTheRecordsOwnRows) {
    GachaPopup* popup = open(GachaPopup::GACHA_DATACHIP);
    popup->showChanceTable();
    EXPECT_EQ(RewardPopup::shared()->getTitle(), "common_2169");
    const std::vector<StructReward> listed = listedRewards();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].type, 20);
    EXPECT_EQ(listed[0].index, 8001);
    EXPECT_EQ(listed[0].count, 1);
    // The row stores the chance as a fraction, 0.05, and the list holds it as per cent, 5.
    EXPECT_FLOAT_EQ(listed[0].percent, 5.0f);
}

TEST_F(GachaPopupTest, DataChipDiscountsOfZeroAndTwoBadgeOnlyTheTenSummon) {
    GachaPopup* popup = open(GachaPopup::GACHA_DATACHIP);
    const SummonBar& bar = popup->getBar();
    // With no discount left, the single summon costs its full 100 instead of 50. The ten summon
    // has two left, so it costs 700 instead of 900 and its badge shows the 2.
    EXPECT_EQ(priceOf(bar.startOne), "100");
    EXPECT_FALSE(bar.badgeOne->isVisible());
    EXPECT_EQ(priceOf(bar.startTen), "700");
    EXPECT_TRUE(bar.badgeTen->isVisible());
    EXPECT_EQ(bar.badgeTenLabel->getString(), "common_1685 2");
    EXPECT_EQ(popup->getLine(2)->getString(), "common_2173");
    EXPECT_FLOAT_EQ(popup->getLine(0)->getPositionY(), 570.0f);
}

TEST_F(GachaPopupTest, ASingleDataChipSummonOpensItsBoxAndLogsItsEvent) {
    // The route has to stand before the confirming tap, which is what sends the summon.
    server.route("POST", kDataChipSummonPath,
                 support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                            const std::vector<proto::proto_dataChipResult> results{{0, 8001, 1}};
                                            return proto::Createproto_dataChipSummonReplyDirect(fbb, 127, 400, &results);
                                        })});
    GachaPopup* popup = open(GachaPopup::GACHA_DATACHIP);
    // Taken after the opening's own read, so the one extra read expected later is the refresh that
    // follows the summon.
    const std::size_t reads = requestsTo(kDataChipReadPath);
    tapNode(popup->getBar().startOne);
    ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
    // The question names the undiscounted price of 100. The request goes out only after the yes
    // button is tapped.
    EXPECT_EQ(alertText(), "common_1017|common_119 100 common_265common_808");
    tapNode(PopupManager::getInstance()->getAlertButtonYes());
    // First the request has to reach the server, then its reply has to be handled; the box, the
    // event and the new balance all depend on the second.
    awaitRequests(kDataChipSummonPath, 1);
    awaitReply();
    const auto sent = server.requestsTo(kDataChipSummonPath);
    ASSERT_EQ(sent.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_summonUserEquipmentDataChip>(sent[0].body.data());
    // Summon type 0 is the single summon, and by_ad 0 marks it as paid for.
    EXPECT_EQ(static_cast<int>(body->summon_type()), 0);
    EXPECT_EQ(body->by_ad(), 0);
    BoxOpenPopup* box = BoxOpenPopup::shared();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->getBoxItemIdx(), 11113);
    ASSERT_EQ(box->rewardList.size(), 1u);
    EXPECT_EQ(box->rewardList[0].index, 8001);
    EXPECT_TRUE(logged("m_datachip_gacha_01"));
    // The balance is taken from the reply's 400, not worked out from the price.
    EXPECT_EQ(user().getGoods(2), 400u);
    EXPECT_EQ(requestsTo(kDataChipReadPath), reads + 1);
    // Skipping the opening gathers the rewards in its grid; the closing tap opens no reward popup.
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    EXPECT_FALSE(rewards->isVisible());
    ASSERT_TRUE(box->getSkipButton()->isVisible());
    tapNode(box->getSkipButton());
    EXPECT_FALSE(rewards->isVisible());
    closeTheSkippedOpening(box);
}

TEST_F(GachaPopupTest, AFailedZuvuvorSummonChangesNothing) {
    // The HTTP status is still 200; the failure lies in the body, whose result 2 is not the 127 of
    // success.
    server.route("POST", kZuvuvorSummonPath, support::ScriptedReply{200, summonReply(2, 0)});
    GachaPopup* popup = open(GachaPopup::GACHA_ZUVUVOR);
    const std::size_t reads = requestsTo(kZuvuvorReadPath);
    // Calls the start directly, without the price question. The 1 asks for the ten summon, which
    // is why the ten event is the one that must be missing.
    popup->summonStart(1, false);
    awaitRequests(kZuvuvorSummonPath, 1);
    awaitReply();
    EXPECT_FALSE(BoxOpenPopup::shared()->isVisible());
    EXPECT_FALSE(logged("m_zuvuvor_gacha_10"));
    // A failed summon triggers no refresh of the state, so the number of reads stays as it was
    // after the opening.
    EXPECT_EQ(requestsTo(kZuvuvorReadPath), reads);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_TRUE(popup->isVisible());
}

// What each kind's summons and advert are known by.
struct KindCase {
    // Also decides which reply kindReply builds and which request table sentSummon decodes.
    GachaPopup::GACHA_TYPE type;
    const char* summonPath;
    int boxType;
    const char* singleEvent;
    const char* tenEvent;
    // The same number is used to set the user's timer and is expected in the timer read the popup
    // sends.
    int advertTimer;
    const char* advertEvent;
};
constexpr KindCase kKindCases[] = {
    {GachaPopup::GACHA_ZUVUVOR, kZuvuvorSummonPath, 11112, "m_zuvuvor_gacha_01", "m_zuvuvor_gacha_10", 28,
     "m_ad_shop_zuvuvor"},
    {GachaPopup::GACHA_DATACHIP, kDataChipSummonPath, 11113, "m_datachip_gacha_01", "m_datachip_gacha_10", 29,
     "m_ad_shop_datachip"},
};

// The summon kind (0 one, 1 ten) and the advert flag the last summon of the kind carried.
std::pair<int, int> sentSummon(const support::LoopbackServer& server, const KindCase& kind) {
    const auto sent = server.requestsTo(kind.summonPath);
    // No summon has both values at -1, so a missing request fails the comparison instead of
    // reading an empty list.
    if (sent.empty()) return {-1, -1};
    const char* body = sent.back().body.data();
    // Each kind sends its own table, and GetRoot checks nothing about the bytes, so the kind has
    // to choose the type to read them as.
    if (kind.type == GachaPopup::GACHA_ZUVUVOR) {
        const auto* summon = flatbuffers::GetRoot<proto::proto_summonMonster>(body);
        return {static_cast<int>(summon->summon_type()), summon->by_ad()};
    }
    const auto* summon = flatbuffers::GetRoot<proto::proto_summonUserEquipmentDataChip>(body);
    return {static_cast<int>(summon->summon_type()), summon->by_ad()};
}

TEST_F(GachaPopupTest, TenSummonsOfEachKindOpenTheKindsBoxAndLogItsEvent) {
    for (const KindCase& kind : kKindCases) {
        SCOPED_TRACE(kind.summonPath);
        // Events logged for the previous kind are wiped, so both the ten event and the absence of
        // the single one are judged for this kind alone.
        platform::AttributionKit::getInstance().reset();
        server.route("POST", kind.summonPath, support::ScriptedReply{200, kindReply(kind.type, 10)});
        GachaPopup* popup = open(kind.type);
        const std::size_t sent = requestsTo(kind.summonPath);
        tapNode(popup->getBar().startTen);
        ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
        tapNode(PopupManager::getInstance()->getAlertButtonYes());
        awaitRequests(kind.summonPath, sent + 1);
        awaitReply();
        // The pair 1, 0 means a ten summon without the advert flag.
        EXPECT_EQ(sentSummon(server, kind), std::make_pair(1, 0));
        BoxOpenPopup* box = BoxOpenPopup::shared();
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->getBoxItemIdx(), kind.boxType);
        EXPECT_EQ(box->rewardList.size(), 10u);
        EXPECT_TRUE(logged(kind.tenEvent));
        EXPECT_FALSE(logged(kind.singleEvent));
        ASSERT_TRUE(box->getSkipButton()->isVisible());
        tapNode(box->getSkipButton());
        closeTheSkippedOpening(box);
        // Clears the popups so the next kind opens on an empty list.
        GameSceneUI::getInstance()->allPopupClose(false);
        settle();
    }
}

// Each kind's advert runs on its own timer, under its own cap (settings 487 and 488, both 1 here),
// and logs its own event before its free single summon goes out with the advert flag.
TEST_F(GachaPopupTest, EachKindsAdvertUsesItsOwnTimerCapAndEvent) {
    // With the pass on, the advert button is of the free type and the tap leads to the summon
    // without a video.
    InfoShop* pass = support::turnAdvertPassOn();
    for (const KindCase& kind : kKindCases) {
        SCOPED_TRACE(kind.summonPath);
        platform::AttributionKit::getInstance().reset();
        // Used up: the button shows the time to go and the start sends nothing.
        user().setTimer(kind.advertTimer, 0, 3725, 1);
        GachaPopup* popup = open(kind.type);
        GameButton* ads = popup->getBar().ads;
        EXPECT_EQ(ads->getButtonType(), GameButton::TYPE_ADS_FREE);
        EXPECT_FALSE(ads->isEnabled());
        EXPECT_EQ(ads->label->getString(), "01:02:05");
        const std::size_t requests = server.requestCount();
        // Called directly because the button is disabled; the start itself has to refuse too,
        // which the unchanged request count shows.
        popup->sendAdsTimeCheck();
        settle();
        EXPECT_EQ(server.requestCount(), requests);
        GameSceneUI::getInstance()->allPopupClose(false);
        settle();

        // Clears the uses so the popup opened next finds its advert ready.
        user().setTimer(kind.advertTimer, 0, 0, 0);
        // The timer read answers with no use made, and the report of the advert answers with one.
        support::answerAdvertRoutes(server, proto::proto_contentsTimerInfo(kind.advertTimer, 0, 0, 0),
                                    proto::proto_contentsTimerInfo(kind.advertTimer, 1, 0, 0));
        server.route("POST", kind.summonPath, support::ScriptedReply{200, kindReply(kind.type, 1)});
        popup = open(kind.type);
        ASSERT_TRUE(popup->getBar().ads->isEnabled());
        const std::size_t reads = requestsTo(support::kAdsTimePath);
        const std::size_t summons = requestsTo(kind.summonPath);
        tapNode(popup->getBar().ads);
        awaitRequests(support::kAdsTimePath, reads + 1);
        // The summon does not follow from the timer read alone; a frame has to pass before it is
        // waited for.
        step(0.1f);
        awaitRequests(kind.summonPath, summons + 1);
        awaitReply();
        const auto timerReads = server.requestsTo(support::kAdsTimePath);
        EXPECT_EQ(flatbuffers::GetRoot<proto::proto_beforeAds>(timerReads.back().body.data())->resource_time_type(),
                  kind.advertTimer);
        EXPECT_TRUE(logged(kind.advertEvent));
        // A single summon, 0, carrying the advert flag, 1.
        EXPECT_EQ(sentSummon(server, kind), std::make_pair(0, 1));
        EXPECT_TRUE(logged(kind.singleEvent));
        GameSceneUI::getInstance()->allPopupClose(false);
        // This box is closed without its opening being skipped, so its rewards are emptied by hand
        // before the next kind fills it.
        BoxOpenPopup::shared()->rewardList.clear();
        settle();
    }
    // The advert pass is switched off by taking its days away, once both kinds are done with it.
    pass->setDay(0);
}

}  // namespace
}  // namespace summon_test
