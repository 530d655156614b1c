// The GM raid popup opened as its callers open it, against the loopback server: the read's day and
// stages, the stage row's marks and lines, the time label, the banner and the way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "data/dungeons/dungeon_rows.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/row_json.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/dungeons/dungeon_entry_fixture.h"
#include "features/dungeons/gm_raid_popup.h"
#include "features/dungeons/gm_raid_stage_list.h"
#include "features/team_editing/deck_view.h"
#include "features/tutorial/guide_popup.h"
#include "platform/core/ref_ptr.h"
#include "platform/io/file_utils.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "state/info_event.h"
#include "toolkit/zub_label.h"
#include "ui/hud_shared_popup.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Opens the raid popup on a real HUD and lets a scripted HTTP reply decide what it builds. The
// fixture loads stage rows and a default reply. A test may replace that reply before opening, then
// it waits for the read and checks the popup, the user's stored raid state and the HUD's list.
// Replies are handled on the main thread, so waits must pump it, and a route must be set before
// the popup that reads it is added. Rows, user state and HUD are reached through shared objects,
// so teardown clears what a test left there.
constexpr const char* kReadPath = "/v0/user/event/readGMRaid/77";
constexpr const char* kBannerPath = "/banners/gm_raid.png";
// The three circle looks the popup gives its rows: cleared, next to play, and not yet reached. A
// fourth image, for a selected row, appears only in the test of the row's own look.
constexpr const char* kCleared = "res/ui/dungeon_defense/dungeon_defense_stage2.png";
constexpr const char* kNext = "res/ui/dungeon_defense/dungeon_defense_stage1.png";
constexpr const char* kNormal = "res/ui/dungeon_defense/dungeon_defense_stage0.png";

// Day 1 of the raid has stages 1 to 5, day 2 one stage.
class GmRaidPopupTest : public dungeon_test::DungeonEntryTest {
protected:
    void SetUp() override {
        DungeonEntryTest::SetUp();
        // The two texts with values are what make the time label readable in the tests: the prefix
        // and the day, hour and minute form join into strings such as "left 1d 1h 1m".
        addTexts({"common_2102", "common_2109", "common_1224"}, {{"common_2110", "left "}, {"common_168", "%dd %dh %dm"}});
        writePictures({"res/ui/arena_battle/arena_battle_timebg.png", "res/ui/common/common_arrow_4.png",
                       "res/ui/equip/equip_icon_bg_rectangle_1.png", "res/ui/common/common_check_1.png",
                       "res/ui/event/event_2nd_1.png"});
        for (int stage = 1; stage <= GmRaidPopup::kStagesPerDay; ++stage) addStage(1, stage);
        // The single row of day 2 proves the filter by day: a popup on day 1 must still show five
        // rows, not six.
        addStage(2, 1);
        // The default reply has stage 3 cleared on day 1 with an hour left. Tests that need
        // another state call answerRead again before opening, which replaces this route.
        answerRead(3, 1, 3600);
    }
    void TearDown() override {
        // A test that stops at a failed assertion can leave its popup on the HUD, so a visible one
        // is hidden here before the state it uses is reset. The cast relies on the name belonging
        // to this popup class alone.
        if (GameSceneUI* hud = GameSceneUI::getInstance()) {
            if (PopupBase* shown = hud->getPopup(GmRaidPopup::kName); shown != nullptr && shown->isVisible())
                static_cast<GmRaidPopup*>(shown)->hidePopup(false);
        }
        settle();
        // One test loads three rows for day 3 and another needs day 3 to be empty, so rows must
        // not outlast the test that added them.
        GameManager::getInstance().dungeons().gmRaidList.clear();
        UserInfo& info = user();
        info.clearEvents();
        info.setGMRaidStage(0);
        info.setGMRaidDay(0);
        info.setGMRaidLeftTime(0.0);
        DungeonEntryTest::TearDown();
    }

    // Takes the day first and the stage second, the reverse of answerRead. Every row gets the same
    // single reward, so differences between rows come from their place and the reply.
    static void addStage(int day, int stage) {
        loadRow("event_GM_raid", loader_test::rowJson(dungeon_rows::gmRaidColumns(day, stage),
                                                      {{"reward_type1", "1"}, {"reward_idx1", "1"}, {"reward_count1", "100"}}));
    }
    // The stage is the last one cleared, not the one to play: a reply of 3 is stored on the user
    // as 4. Zero means nothing is cleared yet, and day 0 means there is no raid to show.
    void answerRead(int stage, int day, std::uint32_t seconds) {
        server.route("GET", kReadPath, support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                                 return proto::Createproto_readGMRaidReply(fbb, stage, day, seconds);
                                                             })});
    }
    // A running GM raid event whose banner the loopback server holds back until released.
    void runEventWithHeldBanner() {
        // The body is a real picture's bytes, since the popup has to make a sprite from the
        // download.
        const std::string png =
            platform::FileUtils::getInstance().getContents(resources.writePng("gm_banner.png", 300, 100)).value_or("");
        support::ScriptedReply banner{200, png, "image/png"};
        // A held reply stays at the server until release is called, which lets a test look at the
        // popup, or close it, while the download is still under way.
        banner.held = true;
        server.route("GET", kBannerPath, banner);
        user().addEvent(26, GmRaidPopup::kBannerEvent, false, 3600);
        // The path's leading slash is cut off, giving "banners/gm_raid.png", so the slash between
        // the two parts comes from the base address.
        user().getEvent(GmRaidPopup::kBannerEvent)->url1 = server.baseUrl() + std::string(kBannerPath).substr(1);
    }

    // A new popup added with show set, as the entrance adds it, held by the test as the HUD may let
    // it go; waits for its read's reply, which builds it.
    platform::RefPtr<GmRaidPopup> openRaid() {
        platform::RefPtr<GmRaidPopup> popup(GmRaidPopup::create());
        EXPECT_TRUE(popup);
        if (!popup) return popup;
        // Counted before the popup is added, so that a second opening in the same test waits for
        // its own read and is not satisfied by an earlier one.
        const std::size_t reads = requestsTo(kReadPath);
        GameSceneUI::getInstance()->addPopup(popup.get(), true);
        awaitRequests(kReadPath, reads + 1);
        // The panel is missing until the reply is handled on the main thread, so its presence
        // marks the end of the build. A refused read never gets this far, so tests of refusals and
        // late replies add the popup by hand.
        EXPECT_TRUE(support::pumpMainThreadUntil([&popup] { return popup->getPanel() != nullptr; }));
        settle();
        return popup;
    }

    // Lists the circle images in row order, so one comparison checks both the number of rows and
    // each row's mark.
    static std::vector<std::string> circles(const platform::RefPtr<GmRaidPopup>& popup) {
        std::vector<std::string> shown;
        for (const GmRaidStageList* row : popup->getStageRows()) shown.push_back(row->getCircleImage());
        return shown;
    }
    static platform::Node* line(const platform::RefPtr<GmRaidPopup>& popup, const char* name) {
        return popup->getStageContainer()->getChildByName(name);
    }
};

TEST_F(GmRaidPopupTest, TheReadSetsTheDayAndLaysOutItsStagesWithTheClearedOnesMarked) {
    const platform::RefPtr<GmRaidPopup> popup = openRaid();
    ASSERT_TRUE(popup);
    const std::vector<support::RecordedRequest> reads = server.requestsTo(kReadPath);
    // Opening must send exactly one read. A second would also have its reply applied to the user's
    // state.
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].method, "GET");
    EXPECT_NE(reads[0].query.find("version="), std::string::npos) << reads[0].query;
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getName(), "GMRaidPopup");
    EXPECT_EQ(popup->getCurrentStage(), 3);
    EXPECT_EQ(popup->getCurrentDay(), 1);
    // The user holds the stage to play next, one past the cleared stage in the reply: 3 becomes 4.
    // The popup itself keeps the 3.
    EXPECT_EQ(user().getGMRaidStage(), 4);
    EXPECT_EQ(user().getGMRaidDay(), 1);
    EXPECT_DOUBLE_EQ(user().getGMRaidLeftTime(), 3600.0);

    ASSERT_EQ(popup->getStageRows().size(), 5u);
    // With 3 cleared, rows 1 to 3 are cleared, row 4 is next and row 5 is plain.
    EXPECT_EQ(circles(popup), (std::vector<std::string>{kCleared, kCleared, kCleared, kNext, kNormal}));
    std::vector<float> xs;
    for (const GmRaidStageList* row : popup->getStageRows()) {
        SCOPED_TRACE(row->getStage());
        xs.push_back(row->getPositionX());
        EXPECT_EQ(row->getCheck()->isVisible(), row->getStage() <= 3);
        EXPECT_EQ(row->getNumberLabel()->getString(), std::to_string(row->getStage()));
        // The fifth and last stage of the day shows its reward larger than the others.
        EXPECT_FLOAT_EQ(row->getRewardItemBg()->getScaleX(), row->getStage() == 5 ? 0.65f : 0.54f);
    }
    // Rows start at 20 and stand 128 apart, so the fifth is at 20 + 4 × 128 = 532. The container's
    // width of 640 is five such steps.
    EXPECT_EQ(xs, (std::vector<float>{20.0f, 148.0f, 276.0f, 404.0f, 532.0f}));
    EXPECT_FLOAT_EQ(popup->getStageContainer()->getContentSize().width, 640.0f);
    EXPECT_FLOAT_EQ(popup->getStageContainer()->getContentSize().height, 250.0f);
    platform::Node* back = line(popup, "STAGE_BACK_LINE");
    platform::Node* front = line(popup, "STAGE_FRONT_LINE");
    // The back line spans the four gaps between five rows, 4 × 128 = 512, and starts at 64, half a
    // step in.
    EXPECT_FLOAT_EQ(back->getContentSize().width, 512.0f);
    EXPECT_EQ(back->getPosition(), platform::Vec2(64.0f, 50.0f));
    // The front line grows one step for each cleared stage, 3 × 128 = 384, and so reaches the next
    // stage's place.
    EXPECT_FLOAT_EQ(front->getContentSize().width, 384.0f);
    EXPECT_TRUE(popup->getJoinButton()->isEnabled());

    // The info button opens the raid's help pages.
    tapNode(popup->getPanel()->getChildByName("INFO"));
    auto* guide = dynamic_cast<GuidePopup*>(GameSceneUI::getInstance()->getPopup("GuidePopup"));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getGuideType(), 10);
    guide->hidePopup();

    // Join opens the raid's deck popup, which reads the raid's team.
    const std::size_t deckReads = requestsTo("/v0/user/hero/contents/slot/77/16");
    tapNode(popup->getJoinButton());
    awaitRequests("/v0/user/hero/contents/slot/77/16", deckReads + 1);
    awaitReply();
    auto* deck = dynamic_cast<ContentDeckPopup*>(GameSceneUI::getInstance()->getContentDeckManager()->getGMRaid());
    ASSERT_NE(deck, nullptr);
    EXPECT_TRUE(deck->isVisible());
    // A team changed in the deck popup's view is reported back to the raid popup.
    EXPECT_FALSE(popup->getDeckChanged());
    ASSERT_NE(deck->getDeckView(), nullptr);
    ASSERT_TRUE(deck->getDeckView()->changeDeckCallback);
    // Calling the view's callback directly stands for a player's change of team. The raid popup
    // must have hooked it when it opened the deck popup, or its flag would stay false.
    deck->getDeckView()->changeDeckCallback(true);
    EXPECT_TRUE(popup->getDeckChanged());
    deck->hidePopup();
}

TEST_F(GmRaidPopupTest, EveryStageClearedFillsTheLineAndDisablesJoin) {
    answerRead(5, 1, 3600);
    const platform::RefPtr<GmRaidPopup> popup = openRaid();
    ASSERT_TRUE(popup);
    EXPECT_EQ(circles(popup), std::vector<std::string>(5, kCleared));
    for (const GmRaidStageList* row : popup->getStageRows()) EXPECT_TRUE(row->getCheck()->isVisible());
    // Five steps would be 640, but the line stops at the back line's 512, since there is no sixth
    // stage to lead to.
    EXPECT_FLOAT_EQ(line(popup, "STAGE_FRONT_LINE")->getContentSize().width, 512.0f);
    EXPECT_FALSE(popup->getJoinButton()->isEnabled());
}

TEST_F(GmRaidPopupTest, NothingClearedMarksTheFirstStageNext) {
    answerRead(0, 1, 3600);
    const platform::RefPtr<GmRaidPopup> popup = openRaid();
    ASSERT_TRUE(popup);
    EXPECT_EQ(circles(popup), (std::vector<std::string>{kNext, kNormal, kNormal, kNormal, kNormal}));
    EXPECT_FLOAT_EQ(line(popup, "STAGE_FRONT_LINE")->getContentSize().width, 0.0f);
}

// The rows are numbered and marked by their place in the day's rows, whatever stage the table
// gives them.
TEST_F(GmRaidPopupTest, ADaysRowsAreMarkedByTheirPlaceInTheTable) {
    // The table order 2, 1, 3 differs from the stage order. With one cleared, the first row is
    // marked cleared and numbered 1 although its stage is 2; marking by the table's stage would
    // give next, cleared, normal.
    for (const int stage : {2, 1, 3}) addStage(3, stage);
    answerRead(1, 3, 3600);
    const platform::RefPtr<GmRaidPopup> popup = openRaid();
    ASSERT_TRUE(popup);
    EXPECT_EQ(circles(popup), (std::vector<std::string>{kCleared, kNext, kNormal}));
    std::vector<std::string> numbers;
    for (const GmRaidStageList* row : popup->getStageRows()) numbers.push_back(row->getNumberLabel()->getString());
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3"}));
}

// A selected row goes back to the look its own cleared flag gives.
TEST_F(GmRaidPopupTest, ARowsAutoLookFollowsItsOwnClearedFlag) {
    const platform::RefPtr<GmRaidPopup> popup = openRaid();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->getStageRows().size(), 5u);
    GmRaidStageList* cleared = popup->getStageRows().at(1);
    GmRaidStageList* next = popup->getStageRows().at(3);
    cleared->setClicked();
    EXPECT_EQ(cleared->getCircleImage(), "res/ui/dungeon_defense/dungeon_defense_stage3.png");
    cleared->setAuto();
    EXPECT_EQ(cleared->getCircleImage(), kCleared);
    EXPECT_TRUE(cleared->getCheck()->isVisible());
    EXPECT_TRUE(cleared->isCleared());
    ASSERT_EQ(next->getCircleImage(), kNext);
    // The next mark is given by the popup, which knows the whole day. The row knows only whether
    // it is cleared, so its automatic look drops from next to normal.
    next->setAuto();
    EXPECT_EQ(next->getCircleImage(), kNormal);
    EXPECT_FALSE(next->getCheck()->isVisible());
    EXPECT_FALSE(next->isCleared());
}

TEST_F(GmRaidPopupTest, DayZeroClosesThePopupWithoutStages) {
    answerRead(0, 0, 0);
    // The panel is still built for day 0, so openRaid's wait ends as usual, and the popup has left
    // the HUD by the time it returns. The test's own reference keeps it readable for the checks.
    const platform::RefPtr<GmRaidPopup> popup = openRaid();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(GmRaidPopup::kName), nullptr);
    EXPECT_TRUE(popup->getStageRows().empty());
    EXPECT_EQ(user().getGMRaidDay(), 0);
}

// Every ending of the opening read leaves the popup shown or off the HUD's list: a refused read
// leaves no hidden raid popup behind, and the next opening's good reply shows its own.
TEST_F(GmRaidPopupTest, ARefusedReadTakesThePopupOffTheHudAndTheNextOpeningShows) {
    for (const support::ScriptedReply& refused : refusedReads()) {
        SCOPED_TRACE(refused.status);
        server.route("GET", kReadPath, refused);
        // openRaid cannot be used here, because it expects a panel and a refused read builds none.
        const platform::RefPtr<GmRaidPopup> lost(GmRaidPopup::create());
        ASSERT_TRUE(lost);
        const std::size_t reads = requestsTo(kReadPath);
        GameSceneUI::getInstance()->addPopup(lost.get(), true);
        awaitRequests(kReadPath, reads + 1);
        awaitReply();
        settle();
        EXPECT_FALSE(hudLists(lost.get()));
        EXPECT_EQ(lost->getParent(), nullptr);
        EXPECT_EQ(lost->getPanel(), nullptr);

        // Replaces the refusing route, so the second opening in the same turn gets a good reply.
        answerRead(2, 1, 3600);
        const platform::RefPtr<GmRaidPopup> shown = openRaid();
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup(GmRaidPopup::kName), shown.get());
        // Hidden before the next refusal is tried, so each turn starts with no raid popup on the
        // HUD.
        shown->hidePopup(false);
        settle();
    }
}

// A reply that lands after its popup left the HUD draws nothing but still stores the raid's state.
TEST_F(GmRaidPopupTest, AReadAnsweredAfterThePopupWentStillStoresTheRaid) {
    support::ScriptedReply late{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                    return proto::Createproto_readGMRaidReply(fbb, 2, 1, 500);
                                })};
    late.held = true;
    server.route("GET", kReadPath, late);
    const platform::RefPtr<GmRaidPopup> popup(GmRaidPopup::create());
    ASSERT_TRUE(popup);
    GameSceneUI::getInstance()->addPopup(popup.get(), true);
    // The request has to reach the server before the popup is removed; only then is it the reply,
    // not the request, that comes after the removal.
    awaitRequests(kReadPath, 1);
    popup->removePopup();
    server.release();
    awaitReply();
    settle();
    // The reply's stage 2 is stored as 3, the same step as for a popup that is still shown.
    EXPECT_EQ(user().getGMRaidStage(), 3);
    EXPECT_EQ(user().getGMRaidDay(), 1);
    EXPECT_DOUBLE_EQ(user().getGMRaidLeftTime(), 500.0);
    EXPECT_EQ(popup->getPanel(), nullptr);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(hudLists(popup.get()));
}

// A day the table holds no stages of draws no rows and leaves the container and lines as built.
TEST_F(GmRaidPopupTest, ADayWithoutStagesLeavesTheListEmpty) {
    answerRead(0, 3, 3600);
    const platform::RefPtr<GmRaidPopup> popup = openRaid();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->getStageRows().empty());
    const platform::RefPtr<GmRaidPopup> built(GmRaidPopup::create());
    ASSERT_TRUE(built);
    // This second popup is built directly and never added to the HUD, so it sends no read through
    // the opening. Its untouched sizes are the measure for the popup whose day had no rows.
    built->initUI();
    for (const char* name : {"STAGE_BACK_LINE", "STAGE_FRONT_LINE"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(line(popup, name)->getContentSize(), line(built, name)->getContentSize());
    }
    EXPECT_EQ(popup->getStageContainer()->getContentSize(), built->getStageContainer()->getContentSize());
    // An empty day must not count as a finished one: Join is disabled when every stage is cleared,
    // but stays enabled here.
    EXPECT_TRUE(popup->getJoinButton()->isEnabled());
}

TEST_F(GmRaidPopupTest, TheTimeLabelTicksFromTheTimeLeft) {
    // 90061 seconds are 86400 + 3600 + 60 + 1, or one day, one hour, one minute and a second. The
    // spare second keeps the label at "1d 1h 1m" after the one-second step.
    answerRead(1, 1, 90061);
    const platform::RefPtr<GmRaidPopup> popup = openRaid();
    ASSERT_TRUE(popup);
    // The build leaves the label empty; the text first appears with a tick.
    EXPECT_EQ(popup->getTimeLabel()->getString(), "");
    step(1.0f);
    EXPECT_EQ(popup->getTimeLabel()->getString(), "left 1d 1h 1m");
    // Once the time has run out, the form holds zeros.
    user().setGMRaidLeftTime(0.0);
    step(1.0f);
    EXPECT_EQ(popup->getTimeLabel()->getString(), "left 0d 0h 0m");
}

TEST_F(GmRaidPopupTest, TheBannerIsDownloadedOrPackagedAndDroppedOnceThePopupIsGone) {
    // The event has to be in place before the popup opens, because the popup takes the banner's
    // address from it.
    runEventWithHeldBanner();
    const platform::RefPtr<GmRaidPopup> popup = openRaid();
    ASSERT_TRUE(popup);
    // The read is answered; the banner's download holds the loading cover.
    awaitRequests(kBannerPath, 1);
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(popup->getPanel()->getChildByName("BANNER"), nullptr);
    server.release();
    awaitReply();
    auto* sprite = dynamic_cast<platform::Sprite*>(popup->getPanel()->getChildByName("BANNER"));
    ASSERT_NE(sprite, nullptr);
    // The download is saved in the writable folder under the packaged banner's file name, not
    // under the name in its address.
    EXPECT_EQ(sprite->getFileName(), platform::FileUtils::getInstance().getWritablePath() + "event_2nd_1.png");
    EXPECT_FLOAT_EQ(sprite->getScale(), 2.0f);
    EXPECT_EQ(sprite->getAnchorPoint(), platform::Vec2(0.5f, 1.0f));
    EXPECT_EQ(sprite->getPosition(), platform::Vec2(popup->getPanel()->getContentSize().width / 2.0f, 1042.5f));
    popup->hidePopup(false);

    // An empty address places the packaged banner.
    user().getEvent(GmRaidPopup::kBannerEvent)->url1.clear();
    const platform::RefPtr<GmRaidPopup> packaged = openRaid();
    ASSERT_TRUE(packaged);
    // No wait is needed this time: without a download the banner is already placed when openRaid
    // returns.
    sprite = dynamic_cast<platform::Sprite*>(packaged->getPanel()->getChildByName("BANNER"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getFileName(), "res/ui/event/event_2nd_1.png");
    EXPECT_EQ(sprite->getPosition(), platform::Vec2(packaged->getContentSize().width / 2.0f, 1042.5f));
    packaged->hidePopup(false);
}

TEST_F(GmRaidPopupTest, ABannerDownloadedAfterThePopupClosedIsDropped) {
    runEventWithHeldBanner();
    const platform::RefPtr<GmRaidPopup> late = openRaid();
    ASSERT_TRUE(late);
    awaitRequests(kBannerPath, 1);
    // Closes the popup while the banner is still held, so the download ends with no shown popup to
    // receive it. The test's reference keeps the panel alive for the check that nothing was added.
    late->hidePopup(false);
    server.release();
    awaitReply();
    EXPECT_EQ(late->getPanel()->getChildByName("BANNER"), nullptr);
}

TEST_F(GmRaidPopupTest, ClosingInsideTheRaidLeavesIt) {
    const platform::RefPtr<GmRaidPopup> popup = openRaid();
    ASSERT_TRUE(popup);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // A bare node with the right name is enough, since the layer is looked up and removed by name.
    platform::Node* text = platform::Node::create();
    text->setName("GM_TEXT_LAYER");
    hud->addChild(text);
    // The scene tells the raid by the player's field position, so moving there puts the player
    // inside without a join. The assertion below confirms it before the close is tried.
    user().fieldX = 2222;
    user().fieldY = 2222;
    ASSERT_TRUE(GameScene::getInstance()->isDungeonGMRaid());
    tapNode(popup->getPanel()->getChildByName("CLOSE"));
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(hud->getPopup(GmRaidPopup::kName), nullptr);
    // Leaving the raid takes its text layer off the HUD.
    EXPECT_EQ(hud->getChildByName("GM_TEXT_LAYER"), nullptr);
    settle();
}

TEST_F(GmRaidPopupTest, AChangedTeamIsRebuiltOnCloseButHidingByNameKeepsTheRaidAndTheTeam) {
    Battle* battle = GameScene::getInstance()->getBattle();
    ASSERT_NE(battle, nullptr);
    // The deck popup's start hides it by name inside the raid: it neither leaves nor rebuilds.
    platform::RefPtr<GmRaidPopup> popup = openRaid();
    ASSERT_TRUE(popup);
    popup->onChangeDeck(true);
    user().fieldX = 2222;
    user().fieldY = 2222;
    // The state serves as a marker: a rebuilt team would set the battle running, so finding it
    // still preparing shows that no rebuild took place.
    battle->setBattleState(Battle::kStatePreparing);
    // Goes through the HUD by name instead of the popup's close button; only the button's path
    // leaves the raid or rebuilds the team.
    GameSceneUI::getInstance()->hidePopup(GmRaidPopup::kName);
    settle();
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(GmRaidPopup::kName), nullptr);
    EXPECT_TRUE(GameScene::getInstance()->isDungeonGMRaid());
    EXPECT_EQ(battle->getBattleState(), Battle::kStatePreparing);

    // Outside the raid the close button rebuilds the changed field team, which restarts the battle.
    user().fieldX = 30;
    user().fieldY = 20;
    popup = openRaid();
    ASSERT_TRUE(popup);
    // This is a new popup with its own flag, so the change has to be reported to it again.
    popup->onChangeDeck(true);
    tapNode(popup->getPanel()->getChildByName("CLOSE"));
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(GmRaidPopup::kName), nullptr);
    settle();
}

// The raid's entry popup hides the raid popup by name after the join: the raid popup's own close
// would take the player out of the raid just joined.
TEST_F(GmRaidPopupTest, AStartFromTheRaidsEntryPopupStaysInTheRaid) {
    const platform::RefPtr<GmRaidPopup> popup = openRaid();
    ASSERT_TRUE(popup);
    contentTeam(5, 7);
    tapNode(popup->getJoinButton());
    auto* deck = dynamic_cast<ContentDeckPopup*>(GameSceneUI::getInstance()->getContentDeckManager()->getGMRaid());
    ASSERT_NE(deck, nullptr);
    // The deck popup shows itself only after its team read is answered, so the main thread is
    // pumped until then.
    EXPECT_TRUE(support::pumpMainThreadUntil([deck] { return deck->isVisible(); }));
    awaitReply();
    EXPECT_EQ(startFreePastWarning(*deck), "dungeonGMRaidJoin");
    EXPECT_TRUE(GameScene::getInstance()->isDungeonGMRaid());
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(GmRaidPopup::kName), nullptr);
    EXPECT_FALSE(deck->isVisible());
    // The start leaves this flag on the shared scene, so it is cleared before the next test.
    GameScene::getInstance()->setChangeCharacter(false);
}

}  // namespace
