/*
 * Checks the missions tab itself: switching between its views behind content locks, red dots, the
 * main quest panel, the tutorial arrow, the map button, the developer panel and the action
 * button's travel. Most tests fill the quest, lock and world tables, open the tab, then run a
 * table of cases that sets UserInfo, triggers one redraw or press and compares the nodes. One tab
 * and one set of singletons serve the whole table, so a case first undoes whatever the previous
 * one could have left behind. Views that read from the server get a scripted reply before the tap,
 * and the test pumps the main thread until it has been handled. Settings, hooks and display flags
 * changed for a test are put back at its end.
 */
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guild/guild_records.h"
#include "data/passes/info_chapter_pass_mission.h"
#include "data/passes/pass_tables.h"
#include "data/quests/info_quest_normal.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/missions/mission_fixture.h"
#include "features/world_map/world_map_popup.h"
#include "net/messages/packet_manager.h"
#include "platform/input/event_dispatcher.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/quest_progress_new.h"
#include "scene/tutorial/tutorial_layer.h"
#include "support/finished_buffer.h"
#include "support/sound_probe.h"
#include "support/unanswered_replies.h"
#include "toolkit/zub_sprite_button.h"
#include "town_quest_generated.h"
#include "ui/cell_item.h"

namespace {

using mission_test::MissionTest;
namespace proto = GameWeb::Document::Protocol::Definition;

// Adds lookups for the cover over a locked view's button and for the addresses requested so far.
class LayerMissionTest : public MissionTest {
protected:
    // Gives null when the button has no such child, which is the case for the first view.
    static platform::Node* blindOf(LayerMission* tab, int view) {
        return tab->getTabButton(view)->getChildByName("blind");
    }
    // Copies the addresses in the order they were sent, so the first entry is the first request.
    std::vector<std::string> urls() const {
        std::vector<std::string> found;
        for (const platform::HttpTransfer& transfer : sent()) found.push_back(transfer.url);
        return found;
    }
};

TEST_F(LayerMissionTest, ClosedTownTabToastsItsLockAndAnOpenOneReadsTheClearCountFirst) {
    addChapter(3);
    setLock(4, false);
    LayerMission* tab = openMissions();
    ASSERT_NE(tab, nullptr);
    tab->showMenuLayer();
    ASSERT_EQ(tab->getCurrentTab(), LayerMission::MAIN_QUEST);
    EXPECT_TRUE(blindOf(tab, LayerMission::TOWN_QUEST)->isVisible());
    // The result is dropped on purpose: sounds from opening the tab must not count towards the
    // zero expected after the taps.
    soundsPlayed();

    // Closed: the lock's toast, nothing else.
    tab->onClick_Tap(tab->getTabButton(LayerMission::TOWN_QUEST));
    // The expected text is built from the same lock record, so the check holds whatever wording
    // the lock gives.
    EXPECT_EQ(toastText(), GameManager::GetContentLockMsg(GameManager::getInstance().guide().GetInfoContentLock(4)));
    EXPECT_EQ(tab->getCurrentTab(), LayerMission::MAIN_QUEST);
    EXPECT_TRUE(blindOf(tab, LayerMission::TOWN_QUEST)->isVisible());
    EXPECT_EQ(soundsPlayed(), 0);
    EXPECT_TRUE(sent().empty());

    // The current tab: no sound, no redraw.
    tab->onClick_Tap(tab->getTabButton(LayerMission::MAIN_QUEST));
    EXPECT_EQ(soundsPlayed(), 0);

    // The closed record for lock 4 has to go first, or the table would hold two records for the
    // same lock.
    GameManager::getInstance().guide().contentLockList.clear();
    setLock(4, true);
    // Showing the tab again makes it judge the locks anew, which lifts the cover from the town
    // button.
    tab->showMenuLayer();
    EXPECT_FALSE(blindOf(tab, LayerMission::TOWN_QUEST)->isVisible());
    transport->script("http://game.test/v0/npc/questCompleteCount/123",
                      {200, support::finishedBuffer([](auto& fbb) { return proto::Createproto_questCompleteCountReply(fbb, 0, 3); }), ""});
    // Counted before the tap: under load the reply can be drawn before the tap's checks below run.
    const int listDraws = tab->getQuestListDraws();
    tab->onClick_Tap(tab->getTabButton(LayerMission::TOWN_QUEST));
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    // The loading cover stands until the reply is drawn.
    if (tab->getQuestListDraws() == listDraws) { EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup()); }
    // The draw counter is the sign that the reply arrived and the list was built. Visibility of
    // the view alone would not tell that.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return tab->getQuestListDraws() > listDraws; }));
    // Fatal, because the next line reads the first entry. It also shows that the earlier taps, on
    // the closed view and on the current one, sent nothing.
    ASSERT_EQ(urls().size(), 1u);
    EXPECT_EQ(urls()[0].rfind("http://game.test/v0/npc/questCompleteCount/123?version=", 0), 0u) << urls()[0];
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_TRUE(tab->getTabContainer(LayerMission::TOWN_QUEST)->isVisible());
    EXPECT_FALSE(tab->getTabContainer(LayerMission::MAIN_QUEST)->isVisible());
    platform::ScrollView* view = tab->getTabScrollView(LayerMission::TOWN_QUEST);
    // The freshly drawn list must rest at its minimum offset.
    EXPECT_EQ(view->getContentOffset(), view->getMinContainerOffset());

    // The tab keeps its view across closing and opening.
    tab->hideMenuLayer();
    tab->showMenuLayer();
    EXPECT_EQ(tab->getCurrentTab(), LayerMission::TOWN_QUEST);
    EXPECT_TRUE(tab->getTabContainer(LayerMission::TOWN_QUEST)->isVisible());
}

// Runs three server reads through each outcome that brings no usable answer. Every round uses the
// same tab, so a round that left it stuck would make the next one fail to send.
TEST_F(LayerMissionTest, ARefusedOrDroppedTabReadOrResetPriceLowersTheCoverAndTheTabStaysUsable) {
    addChapter(3);
    setLock(1, true);
    setLock(4, true);
    LayerMission* tab = openMissions();
    ASSERT_NE(tab, nullptr);
    tab->showMenuLayer();
    // A request's address with the tap that sends it. The lambdas copy the tab pointer, which
    // stays valid for the test.
    const struct {
        const char* name;
        const char* url;
        std::function<void()> tap;
    } cases[] = {
        {"town quests", "http://game.test/v0/npc/questCompleteCount/123",
         [tab] { tab->onClick_Tap(tab->getTabButton(LayerMission::TOWN_QUEST)); }},
        {"guild quests", "http://game.test/v0/guild/quest/123",
         [tab] { tab->onClick_Tap(tab->getTabButton(LayerMission::GUILD_QUEST)); }},
        {"reset price", "http://game.test/v0/user/quest/resetRuby/123", [tab] { tab->onClick_QuestCount(nullptr); }},
    };
    // A well-formed buffer whose root table has no fields, so a reader finds it readable but with
    // defaults everywhere. It serves as the body from which the list of outcomes is made.
    const std::string empty = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return flatbuffers::Offset<flatbuffers::Table>(fbb.EndTable(fbb.StartTable()));
    });
    for (const auto& c : cases) {
        for (const support::UnansweredReply& outcome : support::unansweredReplies(empty)) {
            SCOPED_TRACE(std::string(c.name) + " " + outcome.outcome);
            // Tapping the view already shown does nothing, so the tab goes back to the main quests
            // before the next try.
            tab->onClick_Tap(tab->getTabButton(LayerMission::MAIN_QUEST));
            // The transfer list grows over the whole test, so a new request is recognised by
            // comparing with the count before the tap.
            const std::size_t before = sent().size();
            transport->script(c.url, {outcome.reply.status, outcome.reply.body, ""});
            c.tap();
            // The grown count comes first: right after the tap the cover may not be up yet, and a
            // lowered cover alone would end the wait too early.
            EXPECT_TRUE(support::pumpMainThreadUntil(
                [&] { return sent().size() > before && !PopupManager::getInstance()->isLoadingPopup(); }));
            // Lets work still queued run, so that a late callback raising the cover or an alert is
            // caught by the checks below.
            support::settleMainThread();
            EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
            EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
        }
    }
}

TEST_F(LayerMissionTest, TabsShareTheBarAndEveryListFitsBetweenItAndTheBottomPanel) {
    LayerMission* tab = openMissions();
    ASSERT_NE(tab, nullptr);
    const float width = tab->getContentSize().width;
    const float height = tab->getContentSize().height;
    for (int i = 0; i < LayerMission::kTabs; ++i) {
        ZubNode::ZubSpriteButton* button = tab->getTabButton(i);
        // With the anchor at the left edge, position x is where the button begins: button 2 starts
        // at half the width.
        EXPECT_FLOAT_EQ(button->getPositionX(), width / 4.0f * static_cast<float>(i)) << i;
        EXPECT_EQ(button->getAnchorPoint(), platform::Vec2(0.0f, 0.5f)) << i;
        EXPECT_EQ(button->getContentSize(), platform::Size(width / 4.0f, 70.0f)) << i;
        platform::ScrollView* view = tab->getTabScrollView(i);
        // Starting 123 up and being 203 shorter than the tab leaves 80 free above. In a tab 1000
        // high the list is 797 high and runs from 123 to 920.
        EXPECT_FLOAT_EQ(view->getViewSize().height, height - 203.0f) << i;
        EXPECT_FLOAT_EQ(view->getPositionY(), 123.0f) << i;
        // The main quest view cannot be locked, so its button has no cover.
        EXPECT_EQ(blindOf(tab, i) != nullptr, i != 0) << i;
    }
}

// Sets each combination of waiting rewards and locks in UserInfo and reads the dots after one call
// to setLayerMissionAlarms.
TEST_F(LayerMissionTest, RedDotsFollowTheMainQuestThenTheChapterPassAndTheQuestsBehindOpenLocks) {
    addChapter(3);
    // Pass 7 pays for quest 1. At quest 2 that quest lies behind the player, so the reward waits
    // as soon as the pass is bought.
    auto* mission = new InfoChapterPassMission();
    mission->setIdx(7);
    mission->setOrder(1);
    mission->setQuestIdx(1);
    GameManager::getInstance().passes().chapterPassMissionList.adopt(mission);
    // The test holds its own reference to these two quests, which lets the same objects go in and
    // out of the user's lists from case to case.
    auto* town = new InfoQuestNormal();
    town->setQuestCount(2);
    auto* guild = new InfoGuildQuest();
    guild->setIdx(3);
    guild->setCount(3);
    UserInfo& user = UserInfo::getInstance();
    LayerMission* tab = openMissions();
    ASSERT_NE(tab, nullptr);
    GameSceneUI* hud = GameSceneUI::getInstance();

    // The main dot for a pass reward gives way to a finished town or guild quest: alone it lights,
    // but with town progress 2 of 2 only the town and bottom dots do. A finished quest behind a
    // closed lock lights nothing. In each row the bottom dot is lit when one of the three others
    // is.
    const struct {
        const char* name;
        int quest;
        int progress;
        bool passBought;
        int townProgress;   // -1: no town quest taken
        int guildProgress;  // -1: no guild quest
        bool townLock;      // lock 4 open
        bool guildLock;     // lock 1 open
        bool mainDot;
        bool townDot;
        bool guildDot;
        bool bottomDot;
    } cases[] = {
        {"nothing", 1, 0, false, -1, -1, true, true, false, false, false, false},
        {"main quest reached", 1, 30, false, -1, -1, true, true, true, false, false, true},
        {"pass reward waiting", 2, 0, true, -1, -1, true, true, true, false, false, true},
        {"pass reward but town done", 2, 0, true, 2, -1, true, true, false, true, false, true},
        {"town quest short", 2, 0, false, 1, -1, true, true, false, false, false, false},
        {"town done behind its lock", 2, 0, false, 2, -1, false, true, false, false, false, false},
        {"guild quest done", 2, 0, false, -1, 3, true, true, false, false, true, true},
        {"guild quest short", 2, 0, false, -1, 2, true, true, false, false, false, false},
        {"guild done behind its lock", 2, 0, false, -1, 3, true, false, false, false, false, false},
        {"pass reward but guild done", 2, 0, true, -1, 3, true, true, false, false, true, true},
    };
    for (const auto& c : cases) {
        // Locks and quest lists are rebuilt for each case; leftovers would light dots that belong
        // to an earlier row.
        GameManager::getInstance().guide().contentLockList.clear();
        setLock(4, c.townLock);
        setLock(1, c.guildLock);
        user.mainQuestIdx = c.quest;
        user.mainQuestCount = c.progress;
        user.setChapterPassBuy(c.passBought);
        user.setChapterPassIdx(7);
        user.clearQuestNormals();
        // A progress of -1 leaves the list empty, which differs from a quest taken with progress
        // 0.
        if (c.townProgress >= 0) {
            town->setQuestType(1);
            town->setProgress(c.townProgress);
            user.addQuestNormal(town);
        }
        user.guildQuests.clear();
        if (c.guildProgress >= 0) {
            guild->setProgress(c.guildProgress);
            user.guildQuests.pushBack(guild);
        }
        tab->setLayerMissionAlarms();
        EXPECT_EQ(tab->getTabAlarm(LayerMission::MAIN_QUEST)->isVisible(), c.mainDot) << c.name;
        EXPECT_EQ(tab->getTabAlarm(LayerMission::TOWN_QUEST)->isVisible(), c.townDot) << c.name;
        EXPECT_EQ(tab->getTabAlarm(LayerMission::GUILD_QUEST)->isVisible(), c.guildDot) << c.name;
        // The HUD's missions button is updated by the same call, so it needs no separate refresh.
        EXPECT_EQ(hud->getBottomAlarm(static_cast<int>(E_MENU::MISSIONS)), c.bottomDot) << c.name;
    }
    // The lists belong to the shared UserInfo and would keep the quests past this test. They are
    // emptied before the test gives up its own references.
    user.clearQuestNormals();
    user.guildQuests.clear();
    town->release();
    guild->release();
}

TEST_F(LayerMissionTest, RewardCellsCentreOnThePanelAndEveryFourthQuestOfTwelveShowsTwo) {
    addChapter(12);
    LayerMission* tab = openMissions();
    ASSERT_NE(tab, nullptr);
    const LayerMission::MainQuestNodes& nodes = tab->getMainQuestNodes();
    // Half the panel width is the point the cells are spread around.
    const float m = nodes.panel->getContentSize().width / 2.0f;
    // The cells are drawn at 0.438 of their size, so spacing is worked out from that scaled width,
    // not from the content size.
    const float w = nodes.rewards[0]->getContentSize().width * 0.438f;
    const struct {
        int quest;
        std::vector<float> xs;
    } cases[] = {
        {4, {m - (w / 2 + 8), m + (w / 2 + 8)}},
        {8, {m - (w / 2 + 8), m + (w / 2 + 8)}},
        {12, {m - (w / 2 + 8), m + (w / 2 + 8)}},
        {5, {m - (w + 16), m, m + (w + 16)}},
        {1, {m - (w + 16), m, m + (w + 16)}},
    };
    for (const auto& c : cases) {
        UserInfo::getInstance().mainQuestIdx = c.quest;
        tab->drawMainQuest();
        std::vector<float> xs;
        for (CellItem* cell : nodes.rewards) {
            // Hidden cells are skipped, so the list holds both how many rewards show and where
            // they stand.
            if (cell->isVisible()) xs.push_back(cell->getPositionX());
        }
        // Fatal on a wrong count, since the loop below indexes both lists by the same i.
        ASSERT_EQ(xs.size(), c.xs.size()) << c.quest;
        for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i], c.xs[i]) << c.quest << " " << i;
    }
}

// The sole quest is also the chapter's last. The last quest of twelve leaves its third reward out
// of the panel, but here the panel has to show it.
TEST_F(LayerMissionTest, AChapterOfOneQuestShowsTheThirdReward) {
    addQuest(1, 1, 1);
    LayerMission* tab = openMissions();
    tab->drawMainQuest();
    EXPECT_TRUE(tab->getMainQuestNodes().rewards[2]->isVisible());
}

TEST_F(LayerMissionTest, GoalStateAndActionFollowTheProgressAndTheQuestType) {
    // The last two arguments are the quest type and its goal count. Quest 2 differs from quest 1
    // in its type, and quest 3 has a goal of 0.
    addQuest(1, 1, 1, 1, 30);
    addQuest(2, 1, 2, 0, 30);
    addQuest(3, 1, 3, 1, 0);
    LayerMission* tab = openMissions();
    const LayerMission::MainQuestNodes& nodes = tab->getMainQuestNodes();
    // Type 0 at 30 of 30 still counts as running, so reaching the count is not enough by itself. A
    // goal of 0 is met at once, and the text then leaves out the bracketed progress.
    const struct {
        int quest;
        int progress;
        std::string goal;
        const char* state;
        const char* action;
        bool done;
    } cases[] = {
        {1, 12, "goal 1 (12/30)", "common_1428", "common_696", false},
        {1, 30, "goal 1 (30/30)", "common_1426", "common_1959", true},
        {2, 30, "goal 2 (30/30)", "common_1428", "common_696", false},
        {3, 5, "goal 3", "common_1426", "common_1959", true},
    };
    for (const auto& c : cases) {
        UserInfo::getInstance().mainQuestIdx = c.quest;
        UserInfo::getInstance().mainQuestCount = c.progress;
        tab->drawMainQuest();
        EXPECT_EQ(nodes.goal->getString(), c.goal) << c.quest;
        // State and action are compared through Language::Lang, so the keys decide and not the
        // wording.
        EXPECT_EQ(nodes.state->getString(), Language::Lang(c.state)) << c.quest;
        EXPECT_EQ(nodes.actionLabel->getString(), Language::Lang(c.action)) << c.quest;
        // The empty box shows while the quest runs; its check mark only once it is done.
        EXPECT_TRUE(nodes.checkBox->isVisible()) << c.quest;
        EXPECT_EQ(nodes.check->isVisible(), c.done) << c.quest;
        EXPECT_EQ(nodes.doneLine->isVisible(), c.done) << c.quest;
        // The map button and the done line exclude each other: a finished quest has no place left
        // to look up.
        EXPECT_EQ(nodes.mapButton->isVisible(), !c.done) << c.quest;
        EXPECT_FALSE(nodes.finished->isVisible()) << c.quest;
        EXPECT_TRUE(nodes.actionButton->isEnabled()) << c.quest;
    }

    // One past the last record.
    UserInfo::getInstance().mainQuestIdx = 4;
    tab->drawMainQuest();
    EXPECT_TRUE(nodes.finished->isVisible());
    EXPECT_EQ(nodes.finishedLabel->getString(), "TO BE CONTINUED");
    EXPECT_EQ(nodes.title->getString(), Language::Lang("common_1395"));
    EXPECT_FALSE(nodes.actionButton->isEnabled());
    EXPECT_EQ(nodes.goal->getString(), "");
    // The case before ended on a finished quest with its check mark showing, so this also proves
    // the redraw takes the mark away.
    EXPECT_FALSE(nodes.check->isVisible());
    EXPECT_FALSE(nodes.mapButton->isVisible());
}

// Breaks one condition per row while the others hold, so a row that fails names the condition at
// fault.
TEST_F(LayerMissionTest, TheTutorialArrowPointsAtTheActionButtonOnlyEarlyOutsideDungeonsWithoutAutoPlayOrTutorial) {
    addChapter(3);
    // The files must be in place before the tab opens, as the arrow is expected to exist right
    // after it is built.
    resources.write("res/ui/effect/tutorial.json", R"({"animations": [{"name": "tutorial_arrow", "duration": 1}]})");
    resources.write("res/ui/effect/tutorial.atlas", "");
    // The limit is inclusive: with 2, quest 2 still gets the arrow and quest 3 does not.
    GameManager::SetSettingValue(E_SETTING::TUTORIAL_POINT_OUT_QUESTIDX, 2.0f);
    LayerMission* tab = openMissions();
    ASSERT_NE(tab, nullptr);
    platform::SkeletonAnimation* arrow = tab->getMainQuestNodes().arrow;
    ASSERT_NE(arrow, nullptr);
    TutorialLayer* tutorial = GameSceneUI::getInstance()->getTutorialLayer();
    ASSERT_NE(tutorial, nullptr);
    // The tutorial layer belongs to the shared HUD, so its visibility is remembered and restored
    // at the end.
    const bool tutorialWasVisible = tutorial->isVisible();
    UserInfo& user = UserInfo::getInstance();
    const struct {
        const char* name;
        int quest;
        bool autoPlay;
        int fieldType;
        bool tutorialShown;
        bool arrowShown;
    } cases[] = {
        {"every condition holds", 2, false, 1, false, true},
        {"main quest auto play on", 2, true, 1, false, false},
        {"past the pointed-out quest", 3, false, 1, false, false},
        {"on a dungeon field", 1, false, 4, false, false},
        {"the tutorial is showing", 1, false, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An arrow already showing survives a redraw, so it is hidden first and each row has to
        // earn it again.
        tab->setVisibleArrowAni(false);
        user.mainQuestIdx = c.quest;
        user.setMainQuestAutoEnabled(c.autoPlay);
        GameScene::getInstance()->setCurrentFieldType(c.fieldType);
        tutorial->setVisible(c.tutorialShown);
        // The conditions are judged on this call, so user, field and tutorial have to be set
        // before it.
        tab->showMissionLayer(LayerMission::MAIN_QUEST);
        EXPECT_EQ(arrow->isVisible(), c.arrowShown);
    }
    // Shown once, a redraw leaves it running even when a condition no longer holds.
    tab->setVisibleArrowAni(false);
    user.mainQuestIdx = 1;
    user.setMainQuestAutoEnabled(false);
    GameScene::getInstance()->setCurrentFieldType(1);
    tutorial->setVisible(false);
    tab->showMissionLayer(LayerMission::MAIN_QUEST);
    ASSERT_TRUE(arrow->isVisible());
    // Auto play would have kept the arrow away at the start, but it does not remove one that is
    // already running.
    user.setMainQuestAutoEnabled(true);
    tab->drawMainQuest();
    EXPECT_TRUE(arrow->isVisible());
    // Hiding the tab is what takes the arrow down.
    tab->hideMenuLayer();
    EXPECT_FALSE(arrow->isVisible());

    tutorial->setVisible(tutorialWasVisible);
    // Settings are static and would carry over into other tests.
    GameManager::SetSettingValue(E_SETTING::TUTORIAL_POINT_OUT_QUESTIDX, 0.0f);
}

TEST_F(LayerMissionTest, TheMapButtonOpensTheWorldMapOnTheCurrentQuestAndPastTheLastDoesNothing) {
    addChapter(3);
    LayerMission* tab = openMissions();
    ASSERT_NE(tab, nullptr);
    // The popup is built ahead of time and reused, so its target and mode can be read without
    // waiting for it to open.
    auto* map = dynamic_cast<WorldMapPopup*>(GameSceneUI::getInstance()->getPrebuilt("WorldMapPopup"));
    ASSERT_NE(map, nullptr);
    const auto press = [tab] { tab->onClick_QuestPos(nullptr); };
    // The press past the last quest has to come first: once a quest has been shown, the popup
    // holds a target and the null check would no longer mean anything.
    UserInfo::getInstance().mainQuestIdx = 4;
    EXPECT_FALSE(support::playsSound("sound/ui/ui_button.mp3", press));
    EXPECT_EQ(map->getTargetQuest(), nullptr);

    UserInfo::getInstance().mainQuestIdx = 2;
    EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", press));
    // Compares pointers, so the popup must hold the table's own record for quest 2.
    EXPECT_EQ(map->getTargetQuest(), GameManager::getInstance().story().GetMainQuest(2));
    EXPECT_EQ(map->getMode(), 2);
}

// Works the developer buttons in sequence; the number shown on the panel carries over from one
// press to the next.
TEST_F(LayerMissionTest, TheDeveloperPanelJumpsToAQuestOrFillsItsCountAndRedrawsTheMiniMap) {
    addChapter(3);
    // The player's field must exist in the world table under its position key before
    // setCurrentWorldMapData looks at the current position.
    auto* field = new InfoWorldMap();
    field->setX(40);
    field->setY(40);
    field->setFieldType(1);
    GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(40, 40), field);
    UserInfo& user = UserInfo::getInstance();
    user.fieldX = 40;
    user.fieldY = 40;
    // The developer panel appears while the director's statistics are displayed, so the flag goes
    // on before the tab is opened and off again at the end.
    platform::Director::getInstance()->setDisplayStats(true);
    LayerMission* tab = openMissions();
    GameScene::getInstance()->setCurrentWorldMapData();
    MessageScreens& screens = PacketManager::screens();
    // The hook is shared by the whole process. The replacement refers to a local counter, so the
    // kept one must be back before the test returns.
    const std::function<void()> kept = screens.drawMiniMap;
    int redrawn = 0;
    screens.drawMiniMap = [&redrawn] { ++redrawn; };
    tab->showMissionLayer(LayerMission::MAIN_QUEST);
    const LayerMission::MainQuestNodes& nodes = tab->getMainQuestNodes();
    // Numbers here count from 1 while the array starts at 0, so press(2) hands over
    // testButtons[1], the same "+1" button that is held below.
    const auto press = [&](int tag) { tab->onClick_Test(nodes.testButtons[static_cast<std::size_t>(tag - 1)]); };
    EXPECT_TRUE(nodes.testPanel->isVisible());
    press(7);
    // "+1" held: one step on the press and one more 0.6 s on.
    ZubNode::ZubSpriteButton* plusOne = nodes.testButtons[1];
    const platform::Size size = plusOne->getContentSize();
    // Touches are injected in world coordinates, hence the conversion of the button's middle.
    const platform::Vec2 centre = plusOne->convertToWorldSpace(platform::Vec2(size.width / 2.0f, size.height / 2.0f));
    platform::EventDispatcher* touches = platform::Director::getInstance()->getEventDispatcher();
    touches->injectTouchBegan(0, centre);
    // 42 frames of 1/60 s make 0.7 s, enough for the repeat at 0.6 s to fire before the finger
    // lifts.
    for (int frame = 0; frame < 42; ++frame) platform::Director::getInstance()->step(1.0f / 60.0f);
    touches->injectTouchEnded(0, centre);
    EXPECT_EQ(tab->getTestQuestNumber(), 3);
    // The number already stands at the last of three quests, so neither one more step nor ten more
    // may move it.
    press(2);
    press(4);
    // +10 stops at the last main quest.
    EXPECT_EQ(tab->getTestQuestNumber(), 3);
    // Applies the chosen number: the player lands on quest 3 with no progress, and the mini map is
    // redrawn once.
    press(5);
    EXPECT_EQ(user.mainQuestIdx, 3);
    EXPECT_EQ(user.mainQuestCount, 0);
    EXPECT_EQ(redrawn, 1);
    // Fills the current quest's count up to its goal of 30 and redraws the map a second time.
    press(6);
    EXPECT_EQ(user.mainQuestCount, 30);
    EXPECT_EQ(redrawn, 2);
    screens.drawMiniMap = kept;
    platform::Director::getInstance()->setDisplayStats(false);
}

// Presses the action button from different fields and follows where the player ends up, what the
// HUD shows and whether the tab closes.
TEST_F(LayerMissionTest, ActionButtonTravelsToTheGoalOrTheHandInFieldAndToastsOnTheTargetItself) {
    addQuest(1, 1, 1, 1, 30);
    WorldTables& world = GameManager::getInstance().world();
    // The quest's goal lies on field 11, 20 and its hand-in on 5, 6. Field 40, 40 is neither, so
    // the player can start from there and has to travel.
    for (const auto& [x, y] : {std::pair{11, 20}, std::pair{5, 6}, std::pair{40, 40}}) {
        auto* field = new InfoWorldMap();
        field->setX(x);
        field->setY(y);
        field->setFieldType(1);
        world.worldMap.adopt(WorldTables::positionKey(x, y), field);
    }
    // The quest box's highlight and the hand over it, which the action button drives.
    resources.write("res/ui/effect/ingame_quest.json", R"({"animations": [{"name": "animation", "duration": 1}]})");
    resources.write("res/ui/effect/ingame_quest.atlas", "");
    resources.write("res/ui/effect/tutorial.json", R"({"animations": [{"name": "tutorial_hand", "duration": 1}]})");
    resources.write("res/ui/effect/tutorial.atlas", "");
    LayerMission* tab = openMissions();
    // Progress picks the destination: at 0 of 30 the press leads to the goal field, at 30 of 30 to
    // the hand-in field. Standing on the destination leaves the position as it is and brings the
    // toast.
    const struct {
        const char* name;
        int standX, standY;
        int progress;
        int targetX, targetY;
        bool toast;
    } cases[] = {
        {"elsewhere, goal open", 40, 40, 0, 11, 20, false},
        {"elsewhere, goal reached", 40, 40, 30, 5, 6, false},
        {"on the goal field", 11, 20, 0, 11, 20, true},
    };
    UserInfo& user = UserInfo::getInstance();
    for (const auto& c : cases) {
        // A toast left from an earlier case would be read as this one's.
        PopupManager::getInstance()->hideToastPopup();
        user.fieldX = c.standX;
        user.fieldY = c.standY;
        user.mainQuestCount = c.progress;
        // The press switches both automatic modes on, so they start switched off to make the
        // checks below meaningful.
        user.setMainQuestAutoEnabled(false);
        user.setLocalAutoBattle(false);
        user.setLocalMoveDirection(0);
        // Follows the position change, so that the scene's current field agrees with where the
        // player now stands.
        GameScene::getInstance()->setCurrentWorldMapData();
        // The press closes the tab, so it has to be shown again for each case.
        tab->showMissionLayer(LayerMission::MAIN_QUEST);
        GameSceneUI* hud = GameSceneUI::getInstance();
        QuestProgressNew* box = hud->getMainQuestBox();
        ASSERT_NE(box, nullptr);
        // Drops a highlight loop still running from the case before, so the one checked below
        // comes from this press.
        box->clearAnim();
        ASSERT_NE(hud->questHandHint, nullptr);
        // Shown by hand, because the check is that the press takes it away.
        hud->questHandHint->setVisible(true);
        tab->onClick_Auto(nullptr);
        // The HUD's quest box loops its highlight and the hand pointing at it goes.
        ASSERT_NE(box->getLoopSkeleton(), nullptr);
        EXPECT_TRUE(box->getLoopSkeleton()->isVisible()) << c.name;
        EXPECT_FALSE(hud->questHandHint->isVisible()) << c.name;
        EXPECT_EQ(user.fieldX, c.targetX) << c.name;
        EXPECT_EQ(user.fieldY, c.targetY) << c.name;
        // Travelling sets the move direction to 8. Without a journey it keeps the 0 set before the
        // press.
        EXPECT_EQ(user.getLocalMoveDirection(), c.toast ? 0 : 8) << c.name;
        EXPECT_EQ(toastText(), c.toast ? Language::Lang("common_1723") : "") << c.name;
        // Both modes come on even when the player already stands on the goal, where the toast
        // takes the place of the journey.
        EXPECT_TRUE(user.getMainQuestAutoEnabled()) << c.name;
        EXPECT_TRUE(user.getLocalAutoBattle()) << c.name;
        // Closed tabs slide out.
        stepSeconds(MenuLayer::kHideDuration + 0.05f);
        EXPECT_FALSE(GameSceneUI::getInstance()->isMenuLayer()) << c.name;
        EXPECT_FALSE(tab->isVisible()) << c.name;
    }
}

}  // namespace
