/*
 * Runs the lap-time popup over a running game scene and a scripted server, from its level rows to
 * claiming rewards and starting a run. The fixture loads two fields, gives (3, 7) a best lap and
 * enters (4, 7), so that one field has something to claim and the other is the player's own.
 * Claims go out through the scripted transport, and their replies take effect while the main
 * thread is pumped, so a test can close the popup or open another in between. The results are read
 * from the field record, the buttons, toasts and alerts, and the quest counts that the fixture
 * records.
 */
#include "features/world_map/lap_time_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/field_noti.h"
#include "features/world_map/offline_popup_fixture.h"
#include "platform/scene/scale9_sprite.h"
#include "state/user_info.h"
#include "ui/text_button.h"
#include "world_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using world_map_test::OfflinePopupTest;

constexpr const char* kLevelClaimUrl = "http://game.test/v0/user/tile/getUserTileLapTimeReward";

// Only the result code differs between replies. The tests treat 127 as granted and 45, 8 and 3 as
// refusals.
support::ScriptedTransport::Reply levelReply(int result) {
    return {200, support::finishedBuffer([&](auto& fbb) { return proto::Createproto_getUserTileLapTimeRewardReply(fbb, result); }),
            ""};
}

class LapTimePopupTest : public OfflinePopupTest {
protected:
    // The fields must be loaded before record() can find (3, 7) to set its lap. The lap of 61500
    // ms misses the 60 second limit of level 1 but meets the 120 and 180 seconds of levels 2 and
    // 3.
    void SetUp() override {
        OfflinePopupTest::SetUp();
        field(3, 7, 1, 2);
        field(4, 7, 1, 2);
        record(3, 7)->setLapTime(61500);
        start(4, 7);
        // As the scene's field drawing does once the field is entered.
        GameScene::getInstance()->setCurrentWorldMapData();
        // Drops what the set-up itself sent, so that sentTo() in a test sees just that test's
        // requests.
        transport->forgetTransfers();
        PopupManager::getInstance()->initPopupManager(GameScene::getInstance());
        // The quest counts go on to the scene's own counters.
        installedEvent = PacketManager::screens().addEventQuestCount;
        // The installed hooks are kept for two reasons: the recording ones pass each count on to
        // them, and TearDown puts them back.
        installedIntern = PacketManager::screens().addInternQuestCount;
        PacketManager::screens().addEventQuestCount = [this](int type, int a, int b, int amount) {
            questCounts.push_back("event " + std::to_string(type) + " " + std::to_string(amount));
            if (installedEvent) installedEvent(type, a, b, amount);
        };
        PacketManager::screens().addInternQuestCount = [this](int type, int a, int b, int amount) {
            questCounts.push_back("intern " + std::to_string(type) + " " + std::to_string(amount));
            if (installedIntern) installedIntern(type, a, b, amount);
        };
    }
    // The recording hooks capture this fixture, so they have to be replaced before it is
    // destroyed. The lap flag is cleared because a run started by one test would make the next
    // test's start be refused.
    void TearDown() override {
        PacketManager::screens().addEventQuestCount = installedEvent;
        PacketManager::screens().addInternQuestCount = installedIntern;
        if (Battle* battle = Battle::getInstance()) battle->setIsLapTimeNow(false);
        OfflinePopupTest::TearDown();
    }
    // Looks the popup up by name instead of returning the created pointer. A popup that closes
    // itself while being added therefore comes back as null, and with two of them open the result
    // is the newer one.
    static LapTimePopup* open(int x, int y) {
        LapTimePopup* popup = LapTimePopup::create(platform::Vec2(static_cast<float>(x), static_cast<float>(y)));
        GameSceneUI::getInstance()->addPopup(popup, true);
        return dynamic_cast<LapTimePopup*>(GameSceneUI::getInstance()->getPopup(LapTimePopup::kName));
    }
    static std::string buttonText(const LapTimePopup* popup, int level) {
        return popup->getClaimButton(level)->label->getString();
    }
    // Claims one level and returns once its reply has been handled. The reply is scripted before
    // the tap, since the tap sends the request. A failed ASSERT in here leaves just this helper,
    // not the calling test.
    void claimLevel(LapTimePopup* popup, int level, int result) {
        transport->script(kLevelClaimUrl, levelReply(result));
        // Counted before the tap, so that a second claim in the same test waits for its own
        // request and isn't satisfied by the first one.
        const std::size_t before = sentTo("getUserTileLapTimeReward").size();
        tapNode(popup->getClaimButton(level));
        ASSERT_TRUE(support::pumpMainThreadUntil([&] {
            return sentTo("getUserTileLapTimeReward").size() > before && !PopupManager::getInstance()->isLoadingPopup();
        }));
    }

    std::function<void(int, int, int, int)> installedEvent;
    std::function<void(int, int, int, int)> installedIntern;
    // One entry for each hook call, as "event <type> <amount>" or "intern <type> <amount>"; the
    // two middle arguments are not recorded.
    std::vector<std::string> questCounts;
};

// A level opens when the best lap is below its limit of 60 seconds times the level. A lap of
// exactly 60000 ms still misses level 1, and a lap of 0 means there is none yet, so it opens
// nothing although 0 is below each limit. Received levels are disabled and change their text.
TEST_F(LapTimePopupTest, TheLevelsFollowTheBestLapAndTheReceivedFlags) {
    const struct {
        int lapMs;
        bool received;
        bool enabled[3];
        const char* text;
    } cases[] = {
        {61500, false, {false, true, true}, "common_699"},
        {60000, false, {false, true, true}, "common_699"},
        {0, false, {false, false, false}, "common_699"},
        {61500, true, {false, false, false}, "common_1065"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lapMs);
        InfoWorldMap* field = record(3, 7);
        field->setLapTime(c.lapMs);
        // The flags are written in every row, also when false, because all rows share the one
        // record of (3, 7).
        for (int level = 1; level <= 3; ++level) field->setLapRewardReceived(level, c.received);
        LapTimePopup* popup = open(3, 7);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getTitleLabel()->getString(), field->getFieldName() + " [3, 7]");
        for (int level = 1; level <= 3; ++level) {
            EXPECT_EQ(popup->getLimitLabel(level)->getString(), "under " + std::to_string(60 * level));
            EXPECT_EQ(popup->getClaimButton(level)->isEnabled(), c.enabled[level - 1]) << level;
            EXPECT_EQ(buttonText(popup, level), c.text);
        }
        // The field reports a reward to collect just while a lap exists and an open level is not
        // yet received: true for the first two rows, false for the last two.
        EXPECT_EQ(field->isRecvLapTimeReward(), !c.received && c.lapMs > 0);
        popup->hidePopup();
    }
}

TEST_F(LapTimePopupTest, TheStartButtonSitsOnABottomBarOfItsOwnSize) {
    LapTimePopup* popup = open(3, 7);
    ASSERT_NE(popup, nullptr);
    const TextButton* start = popup->getStartButton();
    ASSERT_NE(start, nullptr);
    const platform::Node* bar = nullptr;
    // The bar is recognised as the sibling placed at the same position as the start button.
    for (const platform::Node* child : start->getParent()->getChildren())
        if (child != start && child->getPosition() == start->getPosition()) bar = child;
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(dynamic_cast<const platform::Scale9Sprite*>(bar), nullptr);
    EXPECT_EQ(bar->getContentSize(), platform::Size(586, 114));
    EXPECT_FLOAT_EQ(bar->getBoundingBox().getMinY(), 60.0f);
    popup->hidePopup();
}

// The popup goes away during addPopup itself, so the lookup straight after it already finds
// nothing and the toast tells the player why.
TEST_F(LapTimePopupTest, ABattleFieldWithoutRewardsToastsAndCloses) {
    record(3, 7)->setLapRewardType(1, 1, 0);
    LapTimePopup::create(platform::Vec2(3, 7));
    GameSceneUI::getInstance()->addPopup(LapTimePopup::create(platform::Vec2(3, 7)), true);
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(LapTimePopup::kName), nullptr);
    EXPECT_EQ(toastText(), "common_3056");
}

// Claims levels 2 and 3, the two that a lap of 61.5 seconds opens. The first grant adds one event
// and one intern count; the second marks its level but adds no count.
TEST_F(LapTimePopupTest, AClaimMarksItsLevelLightsTheMailAndCountsTheFirstOnly) {
    LapTimePopup* popup = open(3, 7);
    ASSERT_NE(popup, nullptr);
    claimLevel(popup, 2, 127);
    const std::vector<platform::HttpTransfer> claims = sentTo("getUserTileLapTimeReward");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].method, platform::HttpMethod::Post);
    // GetRoot returns a view into the transfer's bytes, so the local copy in claims has to live as
    // long as body is read.
    const auto* body = flatbuffers::GetRoot<proto::proto_getUserTileLapTimeReward>(claims[0].body.data());
    // The request header of the transport.
    ASSERT_NE(body->header(), nullptr);
    EXPECT_EQ(body->x(), 3u);
    EXPECT_EQ(body->y(), 7u);
    EXPECT_EQ(body->level(), 2u);
    EXPECT_EQ(toastText(), "common_2445");
    EXPECT_TRUE(record(3, 7)->getLapRewardReceived(2));
    EXPECT_FALSE(popup->getClaimButton(2)->isEnabled());
    EXPECT_EQ(buttonText(popup, 2), "common_1065");
    EXPECT_TRUE(GameSceneUI::getInstance()->getMailAlarm());
    EXPECT_EQ(questCounts, (std::vector<std::string>{"event 7 1", "intern 7 1"}));

    seconds(2.0f);
    claimLevel(popup, 3, 127);
    EXPECT_TRUE(record(3, 7)->getLapRewardReceived(3));
    // Still the two entries of the first claim.
    EXPECT_EQ(questCounts.size(), 2u);
}

// Results 45 and 8 have texts of their own, while 3 is shown by its number. As a refusal leaves
// the button enabled, the same popup serves all three rows.
TEST_F(LapTimePopupTest, RefusedClaimsAlertAndKeepTheFlags) {
    const struct {
        int result;
        const char* alert;
    } cases[] = {{45, "NOTICE/common_1135"}, {8, "NOTICE/str_laptime_reward_error"}, {3, "NOTICE/error 3"}};
    LapTimePopup* popup = open(3, 7);
    ASSERT_NE(popup, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        claimLevel(popup, 2, c.result);
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_FALSE(record(3, 7)->getLapRewardReceived(2));
        EXPECT_TRUE(popup->getClaimButton(2)->isEnabled());
        PopupManager::getInstance()->hideAlertPopup();
    }
    EXPECT_TRUE(questCounts.empty());
}

// The popup is hidden between the tap and the reply, which is why claimLevel(), which waits for
// the reply, isn't used. Marking the field, the toast, the mail alarm and the counts must not
// depend on the popup still being open.
TEST_F(LapTimePopupTest, AReplyAfterThePopupWentStillMarksTheField) {
    LapTimePopup* popup = open(3, 7);
    transport->script(kLevelClaimUrl, levelReply(127));
    tapNode(popup->getClaimButton(2));
    popup->hidePopup();
    ASSERT_TRUE(support::pumpMainThreadUntil([this] {
        return !sentTo("getUserTileLapTimeReward").empty() && !PopupManager::getInstance()->isLoadingPopup();
    }));
    EXPECT_TRUE(record(3, 7)->getLapRewardReceived(2));
    EXPECT_EQ(toastText(), "common_2445");
    EXPECT_TRUE(GameSceneUI::getInstance()->getMailAlarm());
    EXPECT_EQ(questCounts, (std::vector<std::string>{"event 7 1", "intern 7 1"}));
}

// Both popups carry the same name, so a reply that looked its popup up by name would mark the
// front one, which belongs to (4, 7). The button must change on the popup that sent the claim.
TEST_F(LapTimePopupTest, AReplyMarksTheButtonOfThePopupThatClaimedNotTheFrontOne) {
    LapTimePopup* claiming = open(3, 7);
    ASSERT_NE(claiming, nullptr);
    transport->script(kLevelClaimUrl, levelReply(127));
    tapNode(claiming->getClaimButton(2));
    // Another field's popup opens in front while the claim is out.
    LapTimePopup* front = open(4, 7);
    ASSERT_NE(front, claiming);
    ASSERT_TRUE(support::pumpMainThreadUntil([this] {
        return !sentTo("getUserTileLapTimeReward").empty() && !PopupManager::getInstance()->isLoadingPopup();
    }));
    EXPECT_TRUE(record(3, 7)->getLapRewardReceived(2));
    EXPECT_FALSE(claiming->getClaimButton(2)->isEnabled());
    EXPECT_EQ(buttonText(claiming, 2), "common_1065");
    EXPECT_EQ(buttonText(front, 2), "common_699");
    EXPECT_FALSE(record(4, 7)->getLapRewardReceived(2));
}

TEST_F(LapTimePopupTest, TheWorldMapsLapButtonOpensTheSelectedField) {
    WorldMapPopup* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup");
    map->showWorldMapPopup(0);
    // The lap button takes its field from the map's selection, so the tile is selected first.
    map->selectTile(3, 7, true);
    map->onClick_LapTime(nullptr);
    auto* popup = dynamic_cast<LapTimePopup*>(GameSceneUI::getInstance()->getPopup(LapTimePopup::kName));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getField(), record(3, 7));
}

// Each row is refused for another reason. (5, 7) differs from the fixture's fields in its third
// argument and is refused at the tap, before the question; (6, 7) differs in the fourth and is
// refused after Yes; (3, 7) is an ordinary field, refused after Yes because the map move is still
// cooling down.
TEST_F(LapTimePopupTest, TheStartRefusesAFieldItCannotRunOnAndKeepsThePopup) {
    field(5, 7, 2, 2);
    field(6, 7, 1, 1);
    const struct {
        int x;
        int coolDown;
        bool asked;
        const char* alert;
    } cases[] = {
        {5, -1, false, "NOTICE/common_1193"},
        {6, -1, true, "NOTICE/common_1576"},
        {3, 3, true, "NOTICE/common_992"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        UserInfo::getInstance().setRecycleTimeMoveMap(c.coolDown);
        LapTimePopup* popup = open(c.x, 7);
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->getStartButton(), nullptr);
        tapNode(popup->getStartButton());
        if (c.asked) {
            EXPECT_EQ(alertText(), "NOTICE/common_1472");
            tapNode(PopupManager::getInstance()->getAlertButtonYes());
        }
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup(LapTimePopup::kName), popup);
        // A refused start must leave the move's cool-down as it was.
        EXPECT_EQ(UserInfo::getInstance().getRecycleTimeMoveMap(), c.coolDown);
        PopupManager::getInstance()->hideAlertPopup();
        popup->hidePopup();
    }
    // UserInfo is a singleton, so the value would otherwise carry over into later tests.
    UserInfo::getInstance().setRecycleTimeMoveMap(-1);
}

// Yes closes the popup at once, but the run begins only after the banner: the lap flag is still
// false right after the tap, and 5 seconds later it is true with a count of 10.
TEST_F(LapTimePopupTest, StartOnTheOwnFieldShowsTheBannerThenRunsTen) {
    Battle* battle = Battle::getInstance();
    ASSERT_NE(battle, nullptr);
    battle->setIsLapTimeNow(false);
    // The scene must already be on (4, 7), so that this start needs no move to another field.
    ASSERT_EQ(GameScene::getInstance()->getCurrentWorldMap(), record(4, 7));
    LapTimePopup* popup = open(4, 7);
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getStartButton());
    EXPECT_EQ(alertText(), "NOTICE/common_1472");
    tapNode(PopupManager::getInstance()->getAlertButtonYes());
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(LapTimePopup::kName), nullptr);
    EXPECT_FALSE(battle->getIsLapTimeNow());
    seconds(5.0f);
    EXPECT_TRUE(battle->getIsLapTimeNow());
    EXPECT_EQ(battle->getLapTimeCount(), 10);

    // A run going: the next start is refused.
    LapTimePopup* again = open(4, 7);
    tapNode(again->getStartButton());
    EXPECT_EQ(alertText(), "NOTICE/common_1131");
}

}  // namespace
