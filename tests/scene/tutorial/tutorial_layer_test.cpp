#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "battle/character.h"
#include "battle/field_noti.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/characters/info_unit.h"
#include "data/guide/info_tutorial.h"
#include "data/json_row.h"
#include "data/mail/info_gift.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager.h"
#include "platform/io/user_default.h"
#include "platform/audio/audio_engine.h"
#include "platform/kits/attribution_kit.h"
#include "platform/render/texture2d.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/field_move_fixture.h"
#include "scene/tutorial/tutorial_layer.h"
#include "support/frame_stepper.h"
#include "support/main_thread_pump.h"
#include "support/office_tutorial_start.h"
#include "support/sound_probe.h"
#include "state/deck_info.h"
#include "hero_generated.h"
#include "hero_state_generated.h"
#include "timers_generated.h"
#include "toolkit/language.h"
#include "toolkit/zub_clipping_layer.h"
#include "toolkit/zub_joystick.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
constexpr const char* kProgressPath = "v0/user/resource/tutorial";
// Twenty characters, typed one a frame.
constexpr const char* kFirstLine = "abcdefghijklmnopqrst";

class TutorialLayerTest : public scene_test::FieldMoveTest {
protected:
    void SetUp() override {
        // The skip button's size is its image's; the HUD builds it in the scene's start.
        resources.writePng("res/ui/tutorial/tutorial_skip_0.png", 100, 100);
        writeSkeleton("res/ui/effect/tutorial", {"tutorial_arrow", "tutorial_arrow2", "tutorial_hand"});
        FieldMoveTest::SetUp();
        transport->fallback({200, unreadReply(), ""});
        GameManager::getInstance().guide().tutorialList.clear();
        layer().TutorialIndex = 0;
        Language::SetTextTable(0, {{"line_1", kFirstLine},
                                   {"common_994", "Notice"},
                                   {"common_2387", "Tutorial %d has no step %d"}});
        platform::AttributionKit::getInstance().reset();
        transport->forgetTransfers();
    }

    void TearDown() override {
        if (layer().isVisible()) layer().closeTutorial();
        GameManager::getInstance().guide().tutorialList.clear();
        platform::UserDefault::getInstance().deleteValueForKey("OFFICE_END");
        platform::Director::getInstance()->setDisplayStats(false);
        UserInfo::getInstance().mainQuestIdx = 1;
        UserInfo::getInstance().setPrevMainQuestAutoState(false);
        // Cases here turn auto battle on; later tests expect a player who has not.
        UserInfo::getInstance().setLocalAutoBattle(false);
        platform::AttributionKit::getInstance().reset();
        DataLoadingManager::getInstance()->clearComplete();
        FieldMoveTest::TearDown();
    }

    static TutorialLayer& layer() { return *GameSceneUI::getInstance()->getTutorialLayer(); }

    static void addStep(int tutorial, int type, const char* text, const char* key = "") {
        support::addTutorialStep(tutorial, type, text, key);
    }

    static void tapAt(const platform::Vec2& point) {
        down(point);
        up(point);
    }
    static void tapNext() { tapAt(platform::Vec2(375.0f, 667.0f)); }

    static bool isProgress(const platform::HttpTransfer& transfer) {
        return transfer.url.find(std::string("/") + kProgressPath + "?") != std::string::npos;
    }
    // The progress numbers reported so far; 0 stands for a report without the field.
    std::vector<unsigned> progressReports() const {
        std::vector<unsigned> out;
        for (const platform::HttpTransfer& transfer : transport->transfers()) {
            if (!isProgress(transfer)) continue;
            const auto* body = flatbuffers::GetRoot<proto::proto_tutorialProgress>(transfer.body.data());
            out.push_back(body->progress());
        }
        return out;
    }
    bool progressFieldPresent() const {
        for (const platform::HttpTransfer& transfer : transport->transfers()) {
            if (!isProgress(transfer)) continue;
            const auto* table = reinterpret_cast<const flatbuffers::Table*>(
                flatbuffers::GetRoot<proto::proto_tutorialProgress>(transfer.body.data()));
            return table->CheckField(proto::proto_tutorialProgress::VT_PROGRESS);
        }
        return false;
    }

    // The skip-all run behind the loading popup, as a developer build starts it, until it takes
    // the popup down.
    static void runSkipAll() {
        const GameScene::SystemPopups& system = GameScene::systemPopups();
        system.showLoadingPopup(false);
        layer().skipAll();
        for (int frame = 0; frame < 200 && system.isLoadingPopup(); ++frame) {
            support::settleMainThread();
            platform::Director::getInstance()->step(support::kFrame);
        }
    }

    // A node of the scene a pointer or spotlight is put on, centred where it stands.
    platform::Node* addTarget(const platform::Size& size, const platform::Vec2& at) {
        auto* target = platform::Node::create();
        target->setContentSize(size);
        target->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        target->setPosition(at);
        scene->addChild(target);
        return target;
    }

    // A fresh start for the next case: no tutorial shown, the player on the quest and the field,
    // and one popup open for the start to close or keep.
    static void readyForStart(int quest, int progress, int x, int y) {
        if (layer().isVisible()) layer().closeTutorial();
        layer().TutorialIndex = 0;
        UserInfo& user = UserInfo::getInstance();
        user.mainQuestIdx = quest;
        user.mainQuestCount = progress;
        user.fieldX = x;
        user.fieldY = y;
        GameSceneUI::getInstance()->addPopup(scene_test::SlotPopup::make("Open"), true);
    }

    static std::size_t typed() { return layer().getDialogText()->getString().size(); }

    // The office prologue as the shipped table lays it out, ending in tutorial 1000's line.
    static void addPrologue() {
        addStep(1, 2, "line_1", "key_1");
        addStep(1, 1, "cut_1_1");
        addStep(1, 2, "line_1");
        addStep(1000, 2, "line_1", "key_2");
        addStep(1000, 4, "Action_Tutorial_End");
    }

    // A new account meets the office: its steps draw once the banner has finished.
    void startOffice() {
        writeSkeleton("res/ui/effect/tutorial_comics", {"cut_1_1", "cut_1_1_loop"});
        DataLoadingManager::getInstance()->clearComplete();
        addField(999, 999, 9, 0);
        addField(30, 21, 1, 0);
        layer().startTutorial(1);
        ASSERT_TRUE(layer().isVisible());
        for (int frame = 0; frame < 600 && !layer().getDialogBox()->isVisible(); ++frame)
            platform::Director::getInstance()->step(support::kFrame);
        ASSERT_TRUE(layer().getDialogBox()->isVisible());
    }
};

TEST_F(TutorialLayerTest, OnlyTheListedRestartKeysHaveNumbers) {
    const std::vector<std::pair<const char*, int>> cases = {{"key_7", 7},  {"key_20", 20}, {"key_100", 100},
                                                            {"key_21", 0}, {"key_07", 0},  {"", 0},
                                                            {"key_1", 1},  {"null_key", 0}};
    for (const auto& [key, number] : cases) EXPECT_EQ(TutorialLayer::getKeyNumber(key), number) << key;
}

TEST_F(TutorialLayerTest, OnlyATouchThatAdvancesAKeyedStepReportsIt) {
    addStep(5, 2, "line_1", "key_7");
    addStep(5, 4, "Wait_All_Enemy_Die", "key_8");
    addStep(5, 4, "Action_Unit_Pause", "key_9");
    addStep(5, 2, "line_1");
    layer().startTutorial(5);
    ASSERT_TRUE(layer().isVisible());
    tapNext();  // finishes the typing
    EXPECT_EQ(layer().getStep(), 1);
    tapNext();
    // The wait moves on by itself on the next frame, and the pause step jumps at once.
    support::stepFrames(1);
    EXPECT_EQ(layer().getStep(), 4);
    support::settleMainThread();
    EXPECT_EQ(progressReports(), std::vector<unsigned>{7});

    transport->forgetTransfers();
    TutorialLayer::sendTutorialIndex(0);
    support::settleMainThread();
    ASSERT_EQ(progressReports().size(), 1u);
    EXPECT_FALSE(progressFieldPresent()) << "a progress of 0 is the field's default and stays out";
}

TEST_F(TutorialLayerTest, WithoutItsStartRowTheOfficeReportsTheEndAndStaysHidden) {
    DataLoadingManager::getInstance()->clearComplete();
    addStep(1, 2, "line_1");
    layer().startTutorial(1);
    support::settleMainThread();
    EXPECT_EQ(progressReports(), std::vector<unsigned>{100});
    EXPECT_FALSE(layer().isVisible());
    EXPECT_EQ(layer().TutorialIndex, 0);
}

// A player whose data are loaded plays the office again only while still on the first quest with
// nothing done, standing at the office's exit before the first field is cleared; any other player
// reports the end and plays nothing. The first quest's player loses the open popups either way.
TEST_F(TutorialLayerTest, ALoadedPlayerReplaysTheOfficeOnlyOnTheFirstQuestAtItsExit) {
    struct Case {
        const char* name;
        int quest;
        int progress;
        int x;
        int firstFieldState;
        bool replays;
        bool closesPopups;
    };
    const std::vector<Case> cases = {
        {"first quest at the exit", 1, 0, 30, 0, true, true},
        {"first field cleared", 1, 0, 30, 2, false, true},
        {"away from the exit", 1, 0, 31, 0, false, true},
        {"past the first quest", 2, 0, 30, 0, false, false},
        {"first quest under way", 1, 1, 30, 0, false, false},
    };
    addStep(1, 2, "line_1", "key_1");
    DataLoadingManager* loader = DataLoadingManager::getInstance();
    loader->setOnCompleteListener([] {});
    loader->loadDataWithoutResource();
    ASSERT_TRUE(support::pumpMainThreadUntil([loader] { return loader->getIsComplete(); }));
    addField(999, 999, 9, 0);
    addField(30, 21, 1, 0);
    addField(31, 21, 1, 0);
    InfoWorldMap* firstField = addField(30, 20, 1, 0);
    UserInfo& user = UserInfo::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        readyForStart(c.quest, c.progress, c.x, 21);
        user.setLocalAutoBattle(true);
        firstField->setState(c.firstFieldState);
        transport->forgetTransfers();
        layer().startTutorial(1);
        ASSERT_TRUE(support::settleMainThread());
        EXPECT_EQ(layer().isVisible(), c.replays);
        EXPECT_EQ(layer().TutorialIndex, c.replays ? 1 : 0);
        EXPECT_EQ(user.fieldX, c.replays ? 999 : c.x);
        EXPECT_EQ(user.getLocalAutoBattle(), !c.replays) << "auto battle goes off only for the replay";
        EXPECT_EQ(progressReports(), c.replays ? std::vector<unsigned>{} : std::vector<unsigned>{100});
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup("Open") == nullptr, c.closesPopups);
        GameSceneUI::getInstance()->allPopupClose(false);
    }
    user.mainQuestCount = 0;
}

// What a start does besides drawing: the second quest's tutorial only at its field, the town's
// tutorial with the player put in the town, and the tutorials that run over open popups.
TEST_F(TutorialLayerTest, EachStartGatesClosesPopupsAndMovesThePlayerAsItsTutorialAsks) {
    struct Case {
        const char* name;
        int tutorial;
        int quest;
        int y;
        bool starts;
        bool closesPopups;
        int movedToX;
    };
    const std::vector<Case> cases = {
        {"second quest at its field", 1001, 2, 20, true, true, 30},
        {"second quest elsewhere", 1001, 2, 21, false, false, 30},
        {"second quest not yet", 1001, 1, 20, false, false, 30},
        {"the town's tutorial", 2, 1, 20, true, true, 12},
        {"over the pub's guests", 22, 1, 20, true, false, 30},
        {"over the pub's exchange", 23, 1, 20, true, false, 30},
        {"over the defeat popup", 1003, 1, 20, true, false, 30},
        {"any other", 50, 1, 20, true, true, 30},
    };
    for (int tutorial : {1001, 2, 22, 23, 1003, 50}) {
        addStep(tutorial, 2, "line_1");
        addStep(tutorial, 2, "line_1");
    }
    addTown(101, 12, 8);
    addField(30, 20, 1, 0);
    addField(30, 21, 1, 0);
    addField(12, 8, 2, 0);
    UserInfo& user = UserInfo::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        readyForStart(c.quest, 0, 30, c.y);
        platform::AttributionKit::getInstance().reset();
        layer().startTutorial(c.tutorial);
        EXPECT_EQ(layer().isVisible(), c.starts);
        EXPECT_EQ(layer().TutorialIndex, c.starts ? c.tutorial : 0);
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup("Open") == nullptr, c.closesPopups);
        EXPECT_EQ(user.fieldX, c.movedToX);
        if (c.starts) {
            tapNext();
            tapNext();
            const std::vector<std::string> events = platform::AttributionKit::getInstance().eventNames();
            const std::string left = ZubUtils::format("m_tuto_%02d_%03d", c.tutorial, 1);
            EXPECT_NE(std::find(events.begin(), events.end(), left), events.end()) << left;
        }
        GameSceneUI::getInstance()->allPopupClose(false);
    }
}

// The shipped table, through its loader: a new account's office waits for its banner, then shows
// its first line; every action row names an action the layer knows.
TEST_F(TutorialLayerTest, WithTheShippedPrologueTheLayerShowsItsFirstLineOnceTheBannerHasFinished) {
    std::ifstream in(ZUB_SOURCE_DIR "/assets/tables/tutorial.json", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    JsonDocument rows;
    rows.Parse(text.c_str(), text.size());
    ASSERT_TRUE(rows.IsArray());
    GameManager& manager = GameManager::getInstance();
    ASSERT_TRUE(manager.LoadTableRows("tutorial", rows)) << manager.getLoadErrorMessage();
    for (const InfoTutorial* row : manager.guide().GetTutorial().records()) {
        if (row->getType() == TutorialLayer::kKindComic || row->getType() == TutorialLayer::kKindDialog) continue;
        EXPECT_NE(TutorialLayer::getAction(row->getText()), TutorialLayer::kNoAction)
            << "tutorial " << row->getIdx() << " step " << row->getStep() << ": " << row->getText();
    }
    for (int tutorial : {1, 1000}) {
        const InfoTutorial* last = nullptr;
        for (int step = 1; manager.guide().GetTutorial(tutorial, step) != nullptr; ++step)
            last = manager.guide().GetTutorial(tutorial, step);
        ASSERT_NE(last, nullptr) << tutorial;
        EXPECT_EQ(last->getText(), tutorial == 1 ? "Action_MoveTown" : "Action_Tutorial_End");
    }
    Language::SetTextTable(0, {{"tutorial_text_1", "Welcome to the office!"}});
    writeSkeleton("res/ui/effect/tutorial_comics", {"cut_1_1", "cut_1_1_loop"});
    DataLoadingManager::getInstance()->clearComplete();
    addField(999, 999, 9, 0);
    addField(30, 21, 1, 0);

    layer().startTutorial(1);
    FieldNoti* banner = GameSceneUI::getInstance()->getFieldNoti();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(layer().isVisible()) << "the layer holds touches while the banner plays";
    EXPECT_TRUE(banner->isVisible());
    EXPECT_FALSE(layer().getDialogBox()->isVisible());
    EXPECT_EQ(UserInfo::getInstance().fieldX, 999);
    int frames = 0;
    for (; frames < 600 && banner->isVisible(); ++frames) platform::Director::getInstance()->step(support::kFrame);
    ASSERT_FALSE(banner->isVisible()) << "the banner ends";
    support::stepFrames(1);
    EXPECT_TRUE(layer().isVisible());
    EXPECT_EQ(layer().TutorialIndex, 1);
    EXPECT_EQ(layer().getStep(), 1);
    ASSERT_NE(layer().getCurrentRow(), nullptr);
    EXPECT_EQ(layer().getCurrentRow()->getRestartKey(), "key_1");
    EXPECT_TRUE(layer().getDialogBox()->isVisible());
    EXPECT_TRUE(layer().getNextButton()->isVisible());
    tapNext();
    EXPECT_EQ(layer().getDialogText()->getString(), "Welcome to the office!");
    EXPECT_TRUE(progressReports().empty()) << "nothing reported before the line is left";
}

TEST_F(TutorialLayerTest, TheOfficeLineTypesItselfOutAndTwoTouchesMoveOn) {
    addPrologue();
    startOffice();
    EXPECT_EQ(layer().getDialogBox()->getPosition(), platform::Vec2(375.0f, 155.0f));
    EXPECT_EQ(layer().getSkipButton()->getPosition(), platform::Vec2(20.0f, 1314.0f));
    EXPECT_EQ(layer().getSkipButton()->getAnchorPoint(), platform::Vec2(0.0f, 1.0f));
    EXPECT_TRUE(layer().isSkipBtnVisible());
    // One character a frame, from the frame the typing starts in.
    for (int frame = 0; frame < 5 && typed() == 0; ++frame) support::stepFrames(1);
    ASSERT_EQ(typed(), 1u);
    support::stepFrames(9);
    EXPECT_EQ(typed(), 10u);
    EXPECT_FALSE(layer().getDialogArrow()->isVisible());

    // The first touch completes the line, the second moves on and logs the step it leaves.
    tapNext();
    EXPECT_EQ(layer().getDialogText()->getString(), kFirstLine);
    EXPECT_TRUE(layer().getDialogArrow()->isVisible());
    EXPECT_EQ(layer().getStep(), 1);
    tapNext();
    EXPECT_EQ(layer().getStep(), 2);
    const std::vector<std::string> events = platform::AttributionKit::getInstance().eventNames();
    EXPECT_NE(std::find(events.begin(), events.end(), "m_office_001"), events.end());
    support::settleMainThread();
    EXPECT_EQ(progressReports(), std::vector<unsigned>{1});

    // The comic cut holds the step while it opens, and lets it go once it loops.
    ASSERT_TRUE(layer().getComic()->isVisible());
    tapNext();
    EXPECT_EQ(layer().getStep(), 2);
    support::stepFor(1.1f);
    tapNext();
    EXPECT_EQ(layer().getStep(), 3);
    EXPECT_FALSE(layer().getComic()->isVisible());
}

// Without the comics' skeleton the cut plays nothing, and a touch still leaves it.
TEST_F(TutorialLayerTest, ACutWithoutTheComicSkeletonIsLeftWithATouch) {
    addStep(7, 1, "cut_1_1");
    addStep(7, 2, "line_1");
    layer().startTutorial(7);
    ASSERT_TRUE(layer().isVisible());
    EXPECT_EQ(layer().getComic(), nullptr);
    EXPECT_TRUE(layer().getNextButton()->isVisible());
    tapNext();
    EXPECT_EQ(layer().getStep(), 2);
    EXPECT_TRUE(layer().getDialogBox()->isVisible());
}

// The office reads the player's data while its lines play: no read of that load may raise the
// loading cover, which would take the taps meant for the line.
TEST_F(TutorialLayerTest, TheOfficeReadsThePlayersDataBehindNoLoadingCover) {
    addPrologue();
    int raised = 0;
    const MessageScreens installed = PacketManager::screens();
    PacketManager::screens().showLoading = [&raised, show = installed.showLoading] {
        ++raised;
        MessageScreens::call(show);
    };
    startOffice();
    const bool loaded =
        support::pumpMainThreadUntil([] { return DataLoadingManager::getInstance()->getIsComplete(); });
    PacketManager::screens() = installed;
    ASSERT_TRUE(loaded);
    EXPECT_GE(requestsTo("v0/user/hero/contents/slot/"), 2u) << "the field and dungeon teams were read";
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(GameScene::systemPopups().isLoadingPopup());
    tapNext();
    EXPECT_EQ(layer().getDialogText()->getString(), kFirstLine);
}

TEST_F(TutorialLayerTest, TheOfficeSkipLeavesForTheFieldAndStartsTheFirstData) {
    addPrologue();
    startOffice();
    UserInfo& user = UserInfo::getInstance();
    ASSERT_EQ(user.fieldX, 999);
    const platform::Vec2 skip = layer().getSkipButton()->getPosition() + platform::Vec2(10.0f, -10.0f);
    tapAt(skip);
    EXPECT_TRUE(platform::UserDefault::getInstance().getBoolForKey("OFFICE_END", false));
    EXPECT_EQ(user.fieldX, 30);
    EXPECT_EQ(user.fieldY, 21);
    EXPECT_EQ(user.prevFieldX, 999);
    EXPECT_EQ(user.prevFieldY, 999);
    EXPECT_EQ(layer().TutorialIndex, 1000);
    EXPECT_EQ(layer().getStep(), 1);
    EXPECT_TRUE(layer().isVisible());
    // Outside the office the skip button shows only with the frame statistics.
    EXPECT_FALSE(layer().isSkipBtnVisible());
    EXPECT_EQ(layer().getDialogBox()->getPosition(), platform::Vec2(375.0f, 255.0f));
    support::pumpMainThreadUntil([this] { return requestsTo("getSecondOfAllUpdateDate") > 0; });
    std::vector<std::string> skips;
    for (const platform::HttpTransfer& transfer : transport->transfers())
        if (transfer.url.find("v0/user/resource/updateUserTutorialSkip/") != std::string::npos)
            skips.push_back(transfer.url.substr(0, transfer.url.find('?')));
    ASSERT_EQ(skips.size(), 1u);
    EXPECT_TRUE(skips[0].ends_with("/1")) << skips[0];
    EXPECT_GE(requestsTo("getSecondOfAllUpdateDate"), 1u) << "the first-data sequence started";
    const std::vector<std::string> events = platform::AttributionKit::getInstance().eventNames();
    EXPECT_NE(std::find(events.begin(), events.end(), "m_skip_office"), events.end());

    platform::Director::getInstance()->setDisplayStats(true);
    layer().drawTutorial();
    EXPECT_TRUE(layer().isSkipBtnVisible());
}

// The move-to-town step outside the office: the player goes to (30, 21) and tutorial 1000 starts
// at its first step with the first data under way; only the office itself marks its end.
TEST_F(TutorialLayerTest, TheMoveTownStepTakesThePlayerToTheFieldAndStartsTutorialThousand) {
    addStep(10, 4, "Action_MoveTown");
    addStep(1000, 2, "line_1");
    addField(999, 999, 9, 0);
    addField(30, 21, 1, 0);
    UserInfo& user = UserInfo::getInstance();
    user.fieldX = 999;
    user.fieldY = 999;
    layer().startTutorial(10);
    EXPECT_EQ(layer().TutorialIndex, 1000);
    EXPECT_EQ(layer().getStep(), 1);
    EXPECT_TRUE(layer().getDialogBox()->isVisible());
    EXPECT_EQ(user.fieldX, 30);
    EXPECT_EQ(user.fieldY, 21);
    EXPECT_EQ(user.prevFieldX, 999);
    EXPECT_EQ(user.prevFieldY, 999);
    EXPECT_FALSE(platform::UserDefault::getInstance().getBoolForKey("OFFICE_END", false));
    EXPECT_TRUE(support::pumpMainThreadUntil([this] { return requestsTo("getSecondOfAllUpdateDate") > 0; }))
        << "the first-data sequence started";
}

// A row the table lacks, the first one too: the popups close as for any start, the alert names
// the tutorial and the step, and the layer closes keeping the index.
TEST_F(TutorialLayerTest, AMissingRowAlertsNamingTheStepAndClosesKeepingTheIndex) {
    struct Case {
        int tutorial;
        int rows;
        const char* alert;
    };
    const std::vector<Case> cases = {{1000, 2, "Tutorial 1000 has no step 3"}, {77, 0, "Tutorial 77 has no step 1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorial);
        GameManager::getInstance().guide().tutorialList.clear();
        for (int row = 0; row < c.rows; ++row) addStep(c.tutorial, 4, row == 0 ? "Action_Unit_Pause" : "Action_Unit_Resume");
        scene_test::SlotPopup* open = scene_test::SlotPopup::make("Open");
        GameSceneUI::getInstance()->addPopup(open, true);
        std::vector<std::pair<std::string, std::string>> alerts;
        const MessageScreens installed = PacketManager::screens();
        PacketManager::screens().alert = [&alerts](const std::string& title, const std::string& text) {
            alerts.emplace_back(title, text);
        };
        layer().startTutorial(c.tutorial);
        PacketManager::screens() = installed;
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].first, "Notice");
        EXPECT_EQ(alerts[0].second, c.alert);
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup("Open"), nullptr) << "the popups closed";
        EXPECT_FALSE(layer().isVisible());
        EXPECT_EQ(layer().TutorialIndex, c.tutorial);
    }
}

// The player's completed list holds content locks, and no start looks at it: a listed tutorial
// starts again, and an office without its start row still reports the end.
TEST_F(TutorialLayerTest, TheCompletedListDoesNotHoldATutorialBack) {
    UserInfo& user = UserInfo::getInstance();
    const std::vector<int> completed = user.completedTutorials;
    user.completedTutorials = {1, 1000};
    addStep(1000, 2, "line_1");
    layer().startTutorial(1000);
    EXPECT_TRUE(layer().isVisible());
    EXPECT_EQ(layer().TutorialIndex, 1000);
    layer().closeTutorial();

    DataLoadingManager::getInstance()->clearComplete();
    layer().startTutorial(1);
    support::settleMainThread();
    EXPECT_EQ(progressReports(), std::vector<unsigned>{100});
    EXPECT_FALSE(layer().isVisible());
    user.completedTutorials = completed;
}

TEST_F(TutorialLayerTest, AnArrowSitsOnTheNodesTopEdgeOverAHoleTheSizeOfTheNode) {
    addStep(6, 3, "Wait_Show_AlertPopup");
    layer().startTutorial(6);
    platform::Node* target = addTarget(platform::Size(100.0f, 40.0f), platform::Vec2(375.0f, 600.0f));
    layer().showArrow_Scene(target, {});
    EXPECT_EQ(layer().getPointer()->getPosition(), platform::Vec2(375.0f, 620.0f));
    EXPECT_EQ(layer().getNextButton()->getContentSize(), platform::Size(100.0f, 40.0f));
    EXPECT_EQ(layer().getNextButton()->getPosition(), platform::Vec2(375.0f, 600.0f));
    EXPECT_TRUE(layer().getDimmingLayer()->isVisible());

    // Again for the moved node: the touch area stays, the arrow follows.
    target->setPosition(375.0f, 700.0f);
    layer().showNextButton();
    EXPECT_EQ(layer().getNextButton()->getPosition(), platform::Vec2(375.0f, 600.0f));
    EXPECT_EQ(layer().getPointer()->getPosition(), platform::Vec2(375.0f, 720.0f));
}

TEST_F(TutorialLayerTest, AFieldArrowOffTheScreenStaysOnItsEdgeTurnedTowardsItsTarget) {
    addStep(6, 3, "Wait_Show_AlertPopup");
    layer().startTutorial(6);
    auto* target = platform::Node::create();
    target->setContentSize(platform::Size(50.0f, 50.0f));
    target->setPosition(-100.0f, 600.0f);
    scene->addChild(target);
    layer().showArrow_FieldObject(target, {});
    support::stepFrames(1);
    const platform::Vec2 at = layer().getPointer()->getPosition();
    EXPECT_EQ(at.x, 0.0f);
    const Character* leader = scene->getLeaderCharacter();
    const platform::Vec2 from =
        leader != nullptr ? leader->getParent()->convertToWorldSpace(leader->getPosition()) : at;
    EXPECT_FLOAT_EQ(layer().getPointer()->getRotation(), ZubUtils::getRotate(from, at, false) + 180.0f);

    target->setPosition(300.0f, 600.0f);
    support::stepFrames(1);
    EXPECT_EQ(layer().getPointer()->getRotation(), 0.0f);
}

// The frame in which a wait moves on already holds the next step's arrow on the screen's edge.
TEST_F(TutorialLayerTest, AnArrowDrawnByAWaitIsHeldOnTheScreenInTheSameFrame) {
    platform::Node* mail = GameSceneUI::getInstance()->getTopButton(3);
    ASSERT_NE(mail, nullptr);
    const platform::Vec2 home = mail->getPosition();
    mail->setPosition(mail->getParent()->convertToNodeSpace(platform::Vec2(-200.0f, 600.0f)));
    addStep(8, 4, "Wait_All_Enemy_Die");
    addStep(8, 3, "Action_GiftPopup");
    layer().startTutorial(8);
    support::stepFrames(1);
    EXPECT_EQ(layer().getStep(), 2);
    EXPECT_EQ(layer().getPointer()->getPosition().x, 0.0f);
    EXPECT_NE(layer().getPointer()->getRotation(), 0.0f);
    mail->setPosition(home);
}

TEST_F(TutorialLayerTest, WaitingStepsPollTheirState) {
    // No enemies count as all fallen.
    addStep(8, 4, "Wait_All_Enemy_Die");
    addStep(8, 2, "line_1");
    layer().startTutorial(8);
    EXPECT_EQ(layer().getStep(), 1);
    support::stepFrames(1);
    EXPECT_EQ(layer().getStep(), 2);
    layer().closeTutorial();

    // The first main quest's alert is not the reward the step waits for.
    addStep(9, 4, "Wait_RewardPopup");
    UserInfo::getInstance().mainQuestIdx = 1;
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "t", "x", {}, {});
    layer().startTutorial(9);
    support::stepFrames(5);
    EXPECT_EQ(layer().getStep(), 1);
    EXPECT_TRUE(layer().isVisible());
    layer().closeTutorial();

    // The walk to the field exit waits for a battle field, then the field's own tutorial starts.
    addStep(11, 3, "Action_Leader_Move");
    addStep(3, 2, "line_1");
    scene->setCurrentFieldType(2);
    layer().startTutorial(11);
    support::stepFrames(2);
    EXPECT_EQ(layer().TutorialIndex, 11);
    scene->setCurrentFieldType(1);
    support::stepFrames(1);
    EXPECT_EQ(layer().TutorialIndex, 3);
    EXPECT_EQ(layer().getStep(), 1);
    EXPECT_TRUE(layer().getDialogBox()->isVisible());
    layer().closeTutorial();

    // The legend guide step puts the guide on the HUD and moves on in the same frame.
    addStep(12, 4, "Show_Legend_Lee_Popup");
    addStep(12, 2, "line_1");
    layer().startTutorial(12);
    EXPECT_EQ(layer().getStep(), 1);
    support::stepFrames(1);
    EXPECT_EQ(layer().getStep(), 2);
    const platform::Node* guide = GameSceneUI::getInstance()->getPopup("LegendLeeBormicGuidePopup");
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
}

TEST_F(TutorialLayerTest, AnUnknownActionClosesAndTheGameTakesTheNextTap) {
    addStep(10, 4, "Action_Not_In_The_Vocabulary");
    layer().startTutorial(10);
    EXPECT_FALSE(layer().isVisible());
    EXPECT_EQ(layer().TutorialIndex, 10);
    // A listener of the HUD just under the layer gets the touch the layer no longer takes.
    int reached = 0;
    auto* probe = platform::Node::create();
    GameSceneUI::getInstance()->addChild(probe, layer().getLocalZOrder() - 1);
    auto* listener = platform::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&reached](platform::Touch*, platform::Event*) {
        ++reached;
        return true;
    };
    platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, probe);
    tapNext();
    EXPECT_EQ(reached, 1);
    probe->removeFromParent();
}

TEST_F(TutorialLayerTest, ARunningTutorialKeepsOthersOutAndItsEndPutsTheQuestBack) {
    addStep(1000, 2, "line_1");
    addStep(1000, 4, "Action_Tutorial_End");
    addStep(1002, 2, "line_1");
    UserInfo& user = UserInfo::getInstance();
    user.setMainQuestAutoEnabled(true);
    layer().startTutorial(1000);
    EXPECT_TRUE(user.getPrevMainQuestAutoState()) << "the quest's auto play stops for the tutorial";
    layer().startTutorial(1002);
    EXPECT_EQ(layer().TutorialIndex, 1000);
    tapNext();
    tapNext();
    EXPECT_FALSE(layer().isVisible());
    EXPECT_EQ(layer().TutorialIndex, 1000);
    EXPECT_FALSE(user.getPrevMainQuestAutoState()) << "the auto play was started again";
    user.setMainQuestAutoEnabled(false);

    // A tutorial that ended with its listener off holds touches again when the next one starts.
    layer().setTouchEnabled(false);
    layer().closeTutorial();
    layer().startTutorial(1002);
    ASSERT_TRUE(layer().isVisible());
    const int before = backstopTouches();
    tapAt(platform::Vec2(10.0f, 10.0f));
    EXPECT_EQ(backstopTouches(), before) << "the layer swallows the touch";
}

TEST_F(TutorialLayerTest, TheSkipAllRunReportsEachKeyOnItsWayAndEndsAtTheLast) {
    UserInfo& user = UserInfo::getInstance();
    user.tutorialStep = 0;
    runSkipAll();
    const GameScene::SystemPopups& system = GameScene::systemPopups();
    // No mail to receive: every key from "key_2" on once, then the end twice.
    std::vector<unsigned> expected;
    for (unsigned key = 2; key <= 14; ++key) expected.push_back(key);
    expected.insert(expected.end(), {100, 100});
    EXPECT_EQ(progressReports(), expected);
    EXPECT_EQ(user.tutorialStep, 100);
    EXPECT_FALSE(system.isLoadingPopup()) << "the run takes the loading popup down at its end";
    const auto sent = [this](const std::string& path) {
        for (const platform::HttpTransfer& transfer : transport->transfers())
            if (transfer.url.find(path) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(sent("/user/hero/increaseHero")) << "the first hero is levelled";
    user.tutorialStep = 0;
}

// The two summon steps count the heroes of level 1 or more: the second hero is summoned while
// only one is owned, the third while two are, and neither without a hero to summon. Each case
// runs on a fresh scene, since a layer's run counts its steps once.
struct SkipAllHero {
    int id;
    int level;
    int pieces;
};
struct SkipAllSummonCase {
    const char* name;
    std::vector<SkipAllHero> heroes;
    // The heroes evolved over the run: the first is always the first hero's own step.
    std::vector<unsigned> evolved;
};

class TutorialSkipAllSummonTest : public TutorialLayerTest, public ::testing::WithParamInterface<SkipAllSummonCase> {
protected:
    void TearDown() override {
        UserInfo::getInstance().setCharacters({});
        UserInfo::getInstance().tutorialStep = 0;
        TutorialLayerTest::TearDown();
    }
};

TEST_P(TutorialSkipAllSummonTest, TheSummonStepsCountTheHeroesOfLevelOneOrMore) {
    std::vector<InfoUnit*> owned;
    for (const SkipAllHero& hero : GetParam().heroes) {
        auto* unit = new InfoUnit();
        unit->setIdx(hero.id);
        unit->setType(E_CHARACTER_TYPE::HERO);
        unit->setLevel(hero.level);
        unit->setPiece(hero.pieces, false);
        owned.push_back(unit);
    }
    UserInfo::getInstance().setCharacters(owned);
    // The first hero's level-up keeps it at level 1.
    const std::string levelled = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_heroLevelUpResult(fbb, 0, 1);
    });
    for (const char* path : {"v0/user/hero/increaseHeroExpUsingMedicine", "v1/user/hero/increaseHeroManyLevelUp"})
        transport->script(std::string(kBase) + path, {200, levelled, ""});
    runSkipAll();
    // The replies name no hero, so a summoned hero stays unowned and a step that summons again
    // shows in the list.
    std::vector<unsigned> evolved;
    for (const platform::HttpTransfer& transfer : transport->transfers()) {
        if (transfer.url.find("/v0/user/hero/evolveHero?") == std::string::npos) continue;
        evolved.push_back(flatbuffers::GetRoot<proto::proto_evolveHero>(transfer.body.data())->hero_id());
    }
    EXPECT_EQ(evolved, GetParam().evolved);
    EXPECT_FALSE(GameScene::systemPopups().isLoadingPopup());
}

INSTANTIATE_TEST_SUITE_P(
    HeroCounts, TutorialSkipAllSummonTest,
    ::testing::Values(SkipAllSummonCase{"OneOwned", {{101, 1, 0}, {103, 0, 10}}, {101, 103, 103}},
                      SkipAllSummonCase{"TwoOwned", {{101, 1, 0}, {102, 1, 0}, {103, 0, 10}}, {101, 103}},
                      SkipAllSummonCase{"ThreeOwned", {{101, 1, 0}, {102, 1, 0}, {104, 1, 0}, {103, 0, 10}}, {101}},
                      SkipAllSummonCase{"NoneToSummon", {{101, 1, 0}, {103, 0, 9}}, {101}}),
    [](const ::testing::TestParamInfo<SkipAllSummonCase>& info) { return std::string(info.param.name); });

TEST_F(TutorialLayerTest, TheSkipAllRunStopsAtAMailTheServerLeavesUnreceived) {
    auto* mail = new InfoGift();
    mail->setGiftData(5, "", "", "", false);
    UserInfo::getInstance().addNewGiftList(mail, false);
    mail->release();
    runSkipAll();
    EXPECT_EQ(progressReports(), std::vector<unsigned>{2}) << "the mail is not asked for again and again";
    EXPECT_FALSE(GameScene::systemPopups().isLoadingPopup());
    EXPECT_EQ(UserInfo::getInstance().tutorialStep, 0);
    UserInfo::getInstance().clearNewGiftList();
}

TEST_F(TutorialLayerTest, TheHeroShowClosesWhenTheLastStoryQuestGaveNoHero) {
    // The quest before the current one pays gold only.
    StoryTables& story = GameManager::getInstance().story();
    const bool noQuestsBefore = story.GetMainQuest().records().empty();
    auto* quest = new InfoMainQuest();
    quest->setIdx(9004);
    quest->setRewardType(1, 1);
    quest->setRewardIdx(1, 101);
    story.mainQuestList.adopt(quest);
    UserInfo::getInstance().mainQuestIdx = 9005;
    addStep(40, 4, "Action_Show_Take_Hero");
    addStep(40, 2, "line_1");
    layer().startTutorial(40);
    EXPECT_FALSE(layer().isVisible());
    EXPECT_EQ(layer().TutorialIndex, 40);
    if (noQuestsBefore) story.mainQuestList.clear();
}

// A caption as it should stand on the comic text layer: the key's text, placed from the layer's
// centre.
struct ExpectedCaption {
    const char* key;
    float size;
    float x;
    float y;
    float rotation;
    platform::Color3B colour;
    int outlineSize;
};

std::vector<std::string> captionTexts(const platform::Node* layer) {
    std::vector<std::string> texts;
    for (const platform::Node* child : layer->getChildren())
        if (const auto* label = dynamic_cast<const platform::Label*>(child)) texts.push_back(label->getString());
    return texts;
}

TEST_F(TutorialLayerTest, EachCutAddsItsCaptionsOnceItsOpeningEndsAndANewPageClearsThem) {
    writeSkeleton("res/ui/effect/tutorial_comics",
                  {"cut_2_2", "cut_2_2_loop", "cut_1_1", "cut_1_1_loop", "cut_3", "cut_3_loop"});
    Language::SetTextTable(0, {{"line_1", kFirstLine},
                               {"common_2640", "common_2640"},
                               {"common_2642", "common_2642"},
                               {"common_2643", "common_2643"},
                               {"common_2644", "common_2644"},
                               {"common_2645", "common_2645"},
                               {"common_2646", "common_2646"}});
    struct Cut {
        const char* name;
        std::vector<std::string> shown;
    };
    // "cut_1_1" keeps what the page before left; the other cuts start a page of their own.
    const std::vector<Cut> cuts = {
        {"cut_2_2", {"common_2642", "common_2643"}},
        {"cut_1_1", {"common_2642", "common_2643", "common_2640"}},
        {"cut_3", {"common_2644", "common_2645", "common_2646"}},
    };
    for (const Cut& cut : cuts) addStep(6, 1, cut.name);
    addStep(6, 2, "line_1");
    layer().startTutorial(6);
    ASSERT_NE(layer().getComic(), nullptr);
    const platform::Node* text = layer().getComicTextLayer();
    for (std::size_t index = 0; index < cuts.size(); ++index) {
        SCOPED_TRACE(cuts[index].name);
        if (index > 0) tapNext();
        ASSERT_EQ(layer().getStep(), static_cast<int>(index) + 1);
        // A touch while the opening plays is not taken.
        support::stepFrames(10);
        tapNext();
        EXPECT_EQ(layer().getStep(), static_cast<int>(index) + 1);
        support::stepFrames(60);
        EXPECT_EQ(captionTexts(text), cuts[index].shown);
        // The loop's rounds add nothing.
        support::stepFrames(130);
        EXPECT_EQ(captionTexts(text), cuts[index].shown);
    }

    // How two of them stand, as the comic lays them out.
    const std::vector<ExpectedCaption> placed = {
        {"common_2644", 28, 0, 370, 0, platform::Color3B::BLACK, 0},
        {"common_2646", 19, -220, -134, 0, platform::Color3B::BLACK, 0},
    };
    const platform::Size size = text->getContentSize();
    for (const ExpectedCaption& want : placed) {
        SCOPED_TRACE(want.key);
        const platform::Label* label = nullptr;
        for (const platform::Node* child : text->getChildren()) {
            const auto* candidate = dynamic_cast<const platform::Label*>(child);
            if (candidate != nullptr && candidate->getString() == want.key) label = candidate;
        }
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getPosition(), platform::Vec2(size.width * 0.5f + want.x, size.height * 0.5f + want.y));
        EXPECT_FLOAT_EQ(label->getRotation(), want.rotation);
        EXPECT_EQ(label->getColor(), want.colour);
        EXPECT_EQ(label->getOutlineSize(), want.outlineSize);
        EXPECT_EQ(label->getTTFConfig().fontSize, want.size);
    }
}

TEST_F(TutorialLayerTest, AnOpeningCaptionLeansAndCarriesItsGreyOutline) {
    writeSkeleton("res/ui/effect/tutorial_comics", {"cut_1_1", "cut_1_1_loop"});
    Language::SetTextTable(0, {{"common_2640", "common_2640"}});
    addStep(6, 1, "cut_1_1");
    layer().startTutorial(6);
    support::stepFrames(70);
    const platform::Node* text = layer().getComicTextLayer();
    ASSERT_EQ(text->getChildren().size(), 1u);
    const auto* label = dynamic_cast<const platform::Label*>(text->getChildren().front());
    ASSERT_NE(label, nullptr);
    const platform::Size size = text->getContentSize();
    EXPECT_EQ(label->getPosition(), platform::Vec2(size.width * 0.5f + 12, size.height * 0.5f + 193));
    EXPECT_FLOAT_EQ(label->getRotation(), -2.8f);
    EXPECT_EQ(label->getColor(), platform::Color3B::WHITE);
    EXPECT_EQ(label->getOutlineSize(), 8);
    EXPECT_EQ(label->getOutlineColor(), platform::Color4B(86, 85, 81, 255));
    EXPECT_EQ(label->getTTFConfig().fontSize, 36.0f);
}

TEST_F(TutorialLayerTest, ALineWithoutTouchLeavesTheStepsTouchAreaAndCallback) {
    addStep(6, 3, "Wait_Show_AlertPopup");
    layer().startTutorial(6);
    platform::Node* target = addTarget(platform::Size(100.0f, 40.0f), platform::Vec2(375.0f, 600.0f));
    int pressed = 0;
    layer().showArrow_Scene(target, [&pressed] { ++pressed; });
    layer().showDialogWithoutTouch("line_1");
    EXPECT_TRUE(layer().getDialogBox()->isVisible());
    support::stepFrames(40);
    EXPECT_EQ(layer().getDialogText()->getString(), kFirstLine);
    // Typing out shows no arrow: the line waits for nothing.
    EXPECT_FALSE(layer().getDialogArrow()->isVisible());
    EXPECT_EQ(layer().getNextButton()->getContentSize(), platform::Size(100.0f, 40.0f));
    EXPECT_EQ(layer().getNextButton()->getPosition(), platform::Vec2(375.0f, 600.0f));
    tapAt(platform::Vec2(375.0f, 600.0f));
    EXPECT_EQ(pressed, 1);
}

TEST_F(TutorialLayerTest, ASpotlightCutsAHoleOverItsNodeAndAHeldOneTakesNoTouch) {
    addStep(6, 3, "Wait_Show_AlertPopup");
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "open");
        // A held spotlight may fall inside a running step; its touch must not move that step on.
        if (held) layer().startTutorial(6);
        platform::Node* target = addTarget(platform::Size(60.0f, 30.0f), platform::Vec2(200.0f, 300.0f));
        target->setScale(2.0f);
        layer().setSkipBtnVisible(held);
        layer().showJustBlackWithClipping(target, held);
        ASSERT_TRUE(layer().isVisible());
        EXPECT_EQ(layer().getSkipButton()->isVisible(), !held);
        EXPECT_EQ(layer().getNextButton()->getContentSize(), platform::Size(120.0f, 60.0f));
        EXPECT_EQ(layer().getNextButton()->getPosition(), platform::Vec2(200.0f, 300.0f));
        EXPECT_TRUE(layer().getDimmingLayer()->isVisible());
        if (held) {
            EXPECT_EQ(layer().getDisplayKind(), TutorialLayer::kKindNone);
            const int before = layer().getStep();
            tapAt(platform::Vec2(200.0f, 300.0f));
            EXPECT_EQ(layer().getStep(), before);
            EXPECT_TRUE(layer().isVisible());
        }
        // The node moved: the touch area and its hole follow.
        target->setPosition(250.0f, 350.0f);
        layer().updateSJBCPosition(target);
        EXPECT_EQ(layer().getNextButton()->getPosition(), platform::Vec2(250.0f, 350.0f));
        layer().closeTutorial();
        target->removeFromParent();
    }
}

// The pointer's animation by the row's display kind, with the field's second arrow only on tutorial
// 2's step 44; a field pointer brings the joystick up over the layer.
TEST_F(TutorialLayerTest, ThePointerPlaysTheAnimationOfItsRowAndAFieldPointerRaisesTheJoystick) {
    struct Case {
        const char* name;
        int tutorial;
        int kind;
        int step;
        bool field;
        const char* animation;
    };
    const std::vector<Case> cases = {
        {"field arrow on the town's step 44", 2, 3, 44, true, "tutorial_arrow2"},
        {"scene arrow on the town's step 44", 2, 3, 44, false, "tutorial_arrow"},
        {"field arrow on the town's step 43", 2, 3, 43, true, "tutorial_arrow"},
        {"field arrow elsewhere", 6, 3, 1, true, "tutorial_arrow"},
        {"field hand", 6, 4, 1, true, "tutorial_hand"},
        {"scene hand", 6, 4, 1, false, "tutorial_hand"},
    };
    ASSERT_NE(layer().getPointerSkeleton(), nullptr);
    platform::Node* target = addTarget(platform::Size(50.0f, 50.0f), platform::Vec2(300.0f, 600.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::getInstance().guide().tutorialList.clear();
        addStep(c.tutorial, c.kind, "Wait_Show_AlertPopup");
        layer().startTutorial(c.tutorial);
        ASSERT_TRUE(layer().isVisible());
        layer().addSteps(c.step - 1);
        if (c.field) {
            layer().showArrow_FieldObject(target, {});
        } else {
            layer().showArrow_Scene(target, {});
        }
        EXPECT_TRUE(layer().getPointer()->isVisible());
        const platform::TrackEntry* playing = layer().getPointerSkeleton()->getCurrent(1);
        ASSERT_NE(playing, nullptr);
        EXPECT_EQ(playing->getAnimationName(), c.animation);
        EXPECT_TRUE(playing->getLoop());
        if (c.field) {
            const ZubNode::ZubJoystick* joystick = GameSceneUI::getInstance()->getJoystick();
            ASSERT_NE(joystick, nullptr);
            EXPECT_TRUE(joystick->isVisible());
            EXPECT_EQ(joystick->getLocalZOrder(), layer().getLocalZOrder() + 1);
        }
        layer().closeTutorial();
    }
}

// The office's own navigator speaks in the office; the field's speaks in every other tutorial.
TEST_F(TutorialLayerTest, TheSpeakerIsTheOfficesNavigatorOnlyInTheOffice) {
    for (const char* image : {"res/ui/tutorial/tutorial_npc_1.png", "res/ui/tutorial/tutorial_npc_2.png"})
        resources.writePng(image, 40, 60);
    Language::SetTextTable(0, {{"line_1", kFirstLine},
                               {"str_name_tutorial_navigation1", "Office guide"},
                               {"str_name_tutorial_navigation2", "Field guide"}});
    // The name plate's label, and the picture behind the box.
    const auto speaker = [] {
        for (const platform::Node* part : layer().getDialogBox()->getChildren())
            if (const platform::Node* name = part->getChildByName("speakerName"))
                return dynamic_cast<const platform::Label*>(name)->getString();
        return std::string("-");
    };
    const auto portrait = [] {
        for (const platform::Node* part : layer().getDialogBox()->getChildren()) {
            const auto* picture = dynamic_cast<const platform::Sprite*>(part);
            if (picture == nullptr || picture->getTexture() == nullptr) continue;
            const std::string& path = picture->getTexture()->getPath();
            if (path.find("/res/ui/tutorial/") != std::string::npos) return path.substr(path.rfind('/') + 1);
        }
        return std::string("-");
    };
    addPrologue();
    startOffice();
    EXPECT_EQ(speaker(), "Office guide");
    EXPECT_EQ(portrait(), "tutorial_npc_1.png");

    layer().closeTutorial();
    layer().TutorialIndex = 0;
    addStep(10, 2, "line_1");
    layer().startTutorial(10);
    ASSERT_TRUE(layer().getDialogBox()->isVisible());
    EXPECT_EQ(speaker(), "Field guide");
    EXPECT_EQ(portrait(), "tutorial_npc_2.png");
}

// A comic's "sound" event plays its file among the interface sounds; another event plays nothing.
TEST_F(TutorialLayerTest, AComicsSoundEventPlaysItsFileAndOtherEventsPlayNothing) {
    resources.write("res/ui/effect/tutorial_comics.json",
                    R"({"animations": [{"name": "cut_3", "duration": 1, "events": [)"
                    R"({"name": "sound", "time": 0.2, "string": "page.mp3"}, {"name": "hit", "time": 0.3, "string": "thud.mp3"}]},)"
                    R"( {"name": "cut_3_loop", "duration": 1}]})");
    addStep(6, 1, "cut_3");
    addStep(6, 2, "line_1");
    bool otherPlayed = true;
    EXPECT_TRUE(support::playsSound("sound/ui/page.mp3", [&] {
        layer().startTutorial(6);
        ASSERT_NE(layer().getComic(), nullptr);
        support::stepFrames(30);
        otherPlayed = platform::AudioEngine::getInstance().isCached("sound/ui/thud.mp3");
    }));
    EXPECT_FALSE(otherPlayed);
}

// The team step empties slots 2 and 3 of the main team and gives them the first two heroes of
// level 1 or more besides the first hero, each change sent from the reply to the one before.
TEST_F(TutorialLayerTest, TheSkipAllTeamStepPutsTheNextTwoHeroesInSlotsTwoAndThree) {
    std::vector<InfoUnit*> owned;
    for (const auto& [id, level] : std::vector<std::pair<int, int>>{{101, 1}, {105, 0}, {102, 1}, {104, 1}, {106, 1}}) {
        auto* unit = new InfoUnit();
        unit->setIdx(id);
        unit->setType(E_CHARACTER_TYPE::HERO);
        unit->setLevel(level);
        owned.push_back(unit);
    }
    UserInfo& user = UserInfo::getInstance();
    user.setCharacters(owned);
    // The main team is deck 2 of three, the first hero leading it.
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 3);
    user.clearDeckInfos();
    user.setContentDeckIdx(0, 2);
    DeckInfo* team = user.getDeckInfo(0);
    ASSERT_NE(team, nullptr);
    team->setUnit(0, 101);
    runSkipAll();
    struct Change {
        unsigned type, deck, slot, hero;
        bool operator==(const Change&) const = default;
    };
    std::vector<Change> changes;
    for (const platform::HttpTransfer& transfer : transport->transfers()) {
        if (transfer.url.find("/v1/user/hero/updateUserHeroSlot?") == std::string::npos) continue;
        const auto* body = flatbuffers::GetRoot<proto::proto_updateUserHeroSlot_v1>(transfer.body.data());
        changes.push_back({static_cast<unsigned>(body->update_type()), body->deck_index(), body->position(), body->id()});
    }
    EXPECT_EQ(changes, (std::vector<Change>{{0, 2, 2, 0}, {0, 2, 2, 102}, {0, 2, 3, 0}, {0, 2, 3, 104}}));
    EXPECT_FALSE(GameScene::systemPopups().isLoadingPopup());
    user.setContentDeckIdx(0, 0);
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 0);
    user.clearDeckInfos();
    user.setCharacters({});
    user.tutorialStep = 0;
}

}  // namespace
