/*
 * Checks the chapter bar on the main quest view, the chapter pass corner beside it and the presses
 * on both. Tests put quests, passes and pass missions into the shared GameManager tables, set the
 * player's place in UserInfo, open the missions tab and call drawMainQuest, then read the
 * resulting nodes. That order matters because a change to the records or to UserInfo reaches the
 * nodes through a redraw. Where a press needs the server, the reply is scripted on the transport
 * first and the main thread is pumped until its effect shows. The pass fields of UserInfo and the
 * attribution log are shared between tests, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/passes/info_chapter_pass.h"
#include "data/passes/info_chapter_pass_mission.h"
#include "data/passes/pass_tables.h"
#include "data/records/info_equip.h"
#include "features/equipment/mini_equip_popup.h"
#include "features/missions/mission_fixture.h"
#include "pass_generated.h"
#include "platform/io/file_utils.h"
#include "platform/kits/attribution_kit.h"
#include "platform/render/gl_program_cache.h"
#include "platform/render/gl_program_state.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/popups/resource_popup.h"

namespace {

using mission_test::MissionTest;
namespace proto = GameWeb::Document::Protocol::Definition;

// Adds the chapter and pass records to the common mission fixture. The pointers its helpers return
// stay in the tables, so a test can alter a record after adding it and see the change at the next
// redraw.
class ChapterBarTest : public MissionTest {
protected:
    void SetUp() override {
        // The base runs first because the lines below write through its resources member.
        MissionTest::SetUp();
        // Starts from the texts in force and adds to them, so the other captions keep their
        // strings when the table is set again.
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_1958"] = "Chapter %d";
        texts["common_3073"] = "ends soon";
        texts["pass_title_1"] = "Pass one";
        Language::SetTextTable(0, texts);
        // Tests compare the whole event list for equality, so an event left from an earlier test
        // would fail them.
        platform::AttributionKit::getInstance().reset();
        // The locked pass reward greys its icon.
        auto shader = platform::FileUtils::getInstance().getContents(ZUB_SOURCE_DIR "/assets/shaders/shader_gray.fsh");
        // A fatal check, since the contents are dereferenced next.
        ASSERT_TRUE(shader);
        resources.write("shaders/shader_gray.fsh", *shader);
    }
    void TearDown() override {
        // UserInfo outlives the test. A pass left selected here would give a later test a corner
        // it did not ask for.
        UserInfo::getInstance().setChapterPassType(0);
        UserInfo::getInstance().setChapterPassIdx(0);
        platform::AttributionKit::getInstance().reset();
        MissionTest::TearDown();
    }
    // Chapter `chapter` of `size` quests, record indices from 1; quest k's third reward counts k.
    static void addNumberedChapter(int chapter, int size) {
        // The count doubles as a label: a cell showing 8 can only have come from quest 8, so tests
        // identify a cell's quest by its reward count.
        for (int k = 1; k <= size; ++k) addQuest(k, chapter, k)->setRewardCount(3, k);
    }
    // The three quest numbers bound the pass: it runs from start to end, and its warning stretch
    // begins at warning. With 2, 6, 9, quest 5 is before the warning, 7 is inside it and 10 is
    // past the end.
    static void addPass(int type, int idx, int start, int warning, int end) {
        auto* pass = new InfoChapterPass();
        pass->setType(type);
        pass->setIdx(idx);
        pass->setStartQuest(start);
        pass->setEndWarningIdx(warning);
        pass->setEndQuest(end);
        pass->setMainTitle("pass_title_1");
        // The list takes the record over, so nothing here deletes it.
        GameManager::getInstance().passes().chapterPassList.adopt(pass);
    }
    // Ties one order of a pass to the quest that earns it. UserInfo's chapterPassOrders later
    // names rewarded missions by this order, not by quest.
    static InfoChapterPassMission* addPassMission(int pass, int order, int quest) {
        auto* mission = new InfoChapterPassMission();
        mission->setIdx(pass);
        mission->setOrder(order);
        mission->setQuestIdx(quest);
        GameManager::getInstance().passes().chapterPassMissionList.adopt(mission);
        return mission;
    }
    // A chapter of 12 quests and the player's pass 40 (quests 2 to 9), whose first mission, on
    // quest 3, pays 4 of item 501.
    static InfoChapterPassMission* holdPassOfFirstMissionItem() {
        addNumberedChapter(1, 12);
        addPass(2, 40, 2, 6, 9);
        InfoChapterPassMission* first = addPassMission(40, 1, 3);
        first->setRewardType(3);
        first->setRewardIdx(501);
        first->setRewardCount(4);
        UserInfo::getInstance().setChapterPassType(2);
        UserInfo::getInstance().setChapterPassIdx(40);
        return first;
    }
    // Compares the node's program with the cached gray one by pointer. A node without a program
    // state counts as not grey.
    static bool grey(const platform::Node* node) {
        const platform::GLProgramState* state = node->getGLProgramState();
        return state != nullptr &&
               state->getGLProgram() == platform::GLProgramCache::getInstance().getGLProgram("shader_gray");
    }
    // Tag 0 is the part shown on an uncleared marker, tag 1 the one shown on a cleared marker, and
    // tag 2 the part that fades once cleared.
    static platform::Node* part(platform::Node* marker, int tag) { return marker->getChildByTag(tag); }
};

TEST_F(ChapterBarTest, ATwelveQuestChapterMarksTheClearedQuestsAndItsThirdsAndLastRewards) {
    addNumberedChapter(3, 12);
    UserInfo::getInstance().mainQuestIdx = 5;
    LayerMission* tab = openMissions();
    ASSERT_NE(tab, nullptr);
    tab->drawMainQuest();
    const LayerMission::ChapterNodes& bar = tab->getChapterNodes();
    ASSERT_TRUE(bar.node->isVisible());
    const float g = bar.gauge->getContentSize().width;
    EXPECT_FLOAT_EQ(g, tab->getContentSize().width * 0.8f);
    for (int i = 0; i < LayerMission::kChapterMarkers; ++i) {
        platform::Node* marker = bar.markers[static_cast<std::size_t>(i)];
        ASSERT_EQ(marker->isVisible(), i < 12) << i;
        if (i >= 12) continue;
        // Twelve quests leave eleven gaps, so marker 0 stands at 0 and marker 11 at the full gauge
        // width.
        EXPECT_NEAR(marker->getPositionX(), g * static_cast<float>(i) / 11.0f, 0.01f) << i;
        // Marker i stands for quest i + 1. With quest 5 current, markers 0 to 4 are lit, which
        // includes the current quest itself.
        const bool cleared = i < 5;
        EXPECT_EQ(part(marker, 1)->isVisible(), cleared) << i;
        EXPECT_EQ(part(marker, 0)->isVisible(), !cleared) << i;
        EXPECT_EQ(part(marker, 2)->getOpacity(), cleared ? 102 : 255) << i;
    }
    // The fill ends at the current quest's marker: quest 5 is index 4, hence 4 of 11 gaps.
    EXPECT_NEAR(bar.fill->getContentSize().width, 4.0f * g / 11.0f, 0.01f);
    EXPECT_EQ(bar.faceLabel->getString(), "3-5");
    EXPECT_EQ(bar.title->getString(), "Chapter 3");

    struct Middle {
        int quest;
        bool check;
    };
    // A third and two thirds of twelve are quests 4 and 8. The player at quest 5 has passed the
    // first, so it alone carries the check.
    const Middle middles[] = {{4, true}, {8, false}};
    for (int j = 0; j < 2; ++j) {
        platform::Node* node = bar.middle[static_cast<std::size_t>(j)];
        ASSERT_TRUE(node->isVisible()) << j;
        // The middle node wraps its reward cell under tag 0, and the cell's own tag 1 is the check
        // mark.
        auto* cell = dynamic_cast<CellItem*>(node->getChildByTag(0));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getReward().count, middles[j].quest) << j;
        EXPECT_EQ(cell->getChildByTag(1)->isVisible(), middles[j].check) << j;
        // A middle node stands over its quest's marker: quest 4 at 3/11 of the gauge, quest 8 at
        // 7/11.
        EXPECT_NEAR(node->getPositionX(), g * static_cast<float>(middles[j].quest - 1) / 11.0f, 0.01f) << j;
    }
    EXPECT_EQ(bar.finalReward->getReward().count, 12);

    // A middle press logs its event; an equipment reward opens the small equipment popup.
    auto* equip = new InfoEquip();
    // The index must match the one given to setReward below, as the popup is expected to show this
    // very equipment.
    equip->setIndex(77);
    GameManager::getInstance().equipment().equipList.adopt(equip);
    auto* cell = dynamic_cast<CellItem*>(bar.middle[0]->getChildByTag(0));
    cell->setReward(5, 77, 1);
    // The flag tells a middle reward (false) from the final one (true) and so picks the event
    // name.
    tab->onClick_ChapterReward(cell, false);
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(), std::vector<std::string>{"m_click_middleReward"});
    MiniEquipPopup* popup = nullptr;
    // The popup is looked up by type in the HUD's list, because the press returns no handle to it.
    for (PopupBase* listed : GameSceneUI::getInstance()->popupList) {
        if (auto* found = dynamic_cast<MiniEquipPopup*>(listed)) popup = found;
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getEquip()->getIndex(), 77);
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(ChapterBarTest, TheChapterIconStaysLeftOfItsTitleWhateverTheTitlesLength) {
    // One very short and one very long number, so an icon placed at a fixed offset would overlap
    // the longer title or drift from the shorter.
    for (int chapter : {3, 123456789}) {
        SCOPED_TRACE(chapter);
        // Both rounds use record indices 1 to 3, so the first chapter has to go before the second
        // is added.
        GameManager::getInstance().story().mainQuestList.clear();
        addNumberedChapter(chapter, 3);
        LayerMission* tab = openMissions();
        tab->drawMainQuest();
        const LayerMission::ChapterNodes& bar = tab->getChapterNodes();
        // The header holds the title and its icon.
        platform::Node* icon = nullptr;
        for (platform::Node* child : bar.title->getParent()->getChildren()) {
            if (child != bar.title) icon = child;
        }
        ASSERT_NE(icon, nullptr);
        const platform::Rect title = bar.title->getBoundingBox();
        // Makes sure the title was really laid out; with an empty label the two bounds below would
        // say little.
        ASSERT_GT(title.size.width, 20.0f);
        const float iconRight = icon->getBoundingBox().getMaxX();
        EXPECT_LE(iconRight, title.getMinX());
        // Together with the line above, the icon's right edge must lie within 20 units left of the
        // title's left edge.
        EXPECT_GE(iconRight, title.getMinX() - 20.0f);
        EXPECT_FLOAT_EQ(icon->getPositionY(), bar.title->getPositionY());
    }
}

TEST_F(ChapterBarTest, ChaptersOfOneOrMoreThanThirteenQuestsStayOnTheirMarkers) {
    // One chapter size with the player's place in it and what the bar should then show.
    struct Case {
        int size;
        int current;
        int shownMarkers;
        float fillShare;  // of the gauge
        bool firstMiddle;
    };
    // One quest: the marker at 0, no fill, and no marker for a middle node to stand on.
    // Twenty quests at quest 18: the face stops at marker 13.
    for (const Case& c : {Case{1, 1, 1, 0.0f, false}, Case{20, 18, 13, 12.0f / 19.0f, true}}) {
        GameManager::getInstance().story().mainQuestList.clear();
        addNumberedChapter(1, c.size);
        UserInfo::getInstance().mainQuestIdx = c.current;
        LayerMission* tab = openMissions();
        tab->drawMainQuest();
        const LayerMission::ChapterNodes& bar = tab->getChapterNodes();
        int shown = 0;
        for (platform::Node* marker : bar.markers) shown += marker->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, c.shownMarkers) << c.size;
        EXPECT_FLOAT_EQ(bar.markers[0]->getPositionX(), 0.0f) << c.size;
        EXPECT_NEAR(bar.fill->getContentSize().width, bar.gauge->getContentSize().width * c.fillShare, 0.01f) << c.size;
        EXPECT_EQ(bar.middle[0]->isVisible(), c.firstMiddle) << c.size;
        // Quest 14 stands past the thirteen markers.
        if (c.size == 20) { EXPECT_FALSE(bar.middle[1]->isVisible()); }
    }
}

// Walks one tab through the life of a pass: none held, warning stretch, before the warning,
// bought, and past the end. The steps build on each other's UserInfo state, so their order
// matters.
TEST_F(ChapterBarTest, TheTicketShowsWhileThePassRunsAndShakesNearItsEndUnbought) {
    addNumberedChapter(1, 12);
    addPass(2, 40, 2, 6, 9);
    addPassMission(40, 1, 3);
    addPassMission(40, 2, 8);
    UserInfo& user = UserInfo::getInstance();
    LayerMission* tab = openMissions();
    const LayerMission::ChapterNodes& corner = tab->getChapterNodes();

    user.setChapterPassType(0);
    // Quest 7 lies inside the pass's range, so the missing pass type is what hides the corner
    // here.
    user.mainQuestIdx = 7;
    tab->drawMainQuest();
    EXPECT_FALSE(corner.passCorner->isVisible());

    user.setChapterPassType(2);
    user.setChapterPassIdx(40);
    user.setChapterPassBuy(false);
    tab->drawMainQuest();
    ASSERT_TRUE(corner.passCorner->isVisible());
    ASSERT_TRUE(corner.ticket->isVisible());
    EXPECT_EQ(corner.ticketCaption->getString(), "ends soon");
    EXPECT_EQ(corner.ticketCaption->getColor(), platform::Color3B(255, 106, 73));
    // Brings the angle into 0 to 360 so that a turn of -15 reads 345 and one of 15 reads 15,
    // whichever way the node stores it.
    const auto turned = [&] { return std::fmod(corner.ticket->getRotation() + 360.0f, 360.0f); };
    // The shake swings from -15 to 15 degrees, and steps of 0.15 s land on the two extremes.
    stepSeconds(0.15f);
    EXPECT_NEAR(turned(), 345.0f, 0.5f);
    stepSeconds(0.15f);
    EXPECT_NEAR(turned(), 15.0f, 0.5f);
    // Another view hides the corner and the tab's hiding stops the shake.
    tab->hideMenuLayer();
    EXPECT_FLOAT_EQ(corner.ticket->getRotation(), 0.0f);

    // Before the warning quest: the pass title, no shake.
    user.mainQuestIdx = 5;
    tab->drawMainQuest();
    EXPECT_EQ(corner.ticketCaption->getString(), "Pass one");
    EXPECT_EQ(corner.ticketCaption->getColor(), platform::Color3B(94, 72, 50));
    // Time has to pass before the check, since a shake just started would still stand at 0.
    stepSeconds(0.15f);
    EXPECT_FLOAT_EQ(corner.ticket->getRotation(), 0.0f);

    // Bought in the warning stretch: the next redraw stops the shake and shows the title.
    user.mainQuestIdx = 7;
    tab->drawMainQuest();
    stepSeconds(0.15f);
    // Proves the shake is running again, so the 0 after the purchase comes from stopping it.
    ASSERT_NEAR(turned(), 345.0f, 0.5f);
    user.setChapterPassBuy(true);
    tab->drawMainQuest();
    EXPECT_FLOAT_EQ(corner.ticket->getRotation(), 0.0f);
    // A second look after more time catches a shake that was set back to 0 but left running.
    stepSeconds(0.15f);
    EXPECT_FLOAT_EQ(corner.ticket->getRotation(), 0.0f);
    EXPECT_EQ(corner.ticketCaption->getString(), "Pass one");
    EXPECT_EQ(corner.ticketCaption->getColor(), platform::Color3B(94, 72, 50));

    // The rewarded list becomes the player's chapterPassOrders; the pass has orders 1 and 2.
    struct Case {
        bool bought;
        std::vector<int> rewarded;
        bool ticket;
    };
    // Past the end quest: only a bought pass with an order still unrewarded keeps the ticket.
    user.mainQuestIdx = 10;
    // Unbought, the ticket goes. Bought with {1}, order 2 is still owed and it stays. With {1, 2}
    // nothing is owed and it goes, though the corner around it stays visible in the three cases.
    for (const Case& c : {Case{false, {}, false}, Case{true, {1}, true}, Case{true, {1, 2}, false}}) {
        user.setChapterPassBuy(c.bought);
        user.chapterPassOrders = c.rewarded;
        tab->drawMainQuest();
        EXPECT_TRUE(corner.passCorner->isVisible());
        EXPECT_EQ(corner.ticket->isVisible(), c.ticket) << c.bought << c.rewarded.size();
        EXPECT_EQ(corner.ticketCaption->isVisible(), c.ticket);
    }
    // Bought with order 2 open behind the player: the red dot.
    user.chapterPassOrders = {1};
    tab->drawMainQuest();
    EXPECT_TRUE(corner.ticketAlarm->isVisible());
}

TEST_F(ChapterBarTest, TheTicketReadsThePassThenShowsItsMissionScreen) {
    addNumberedChapter(1, 3);
    addPass(2, 40, 1, 3, 3);
    // The mission screen lists the pass's missions and closes when it has none.
    addPassMission(40, 1, 2);
    UserInfo& user = UserInfo::getInstance();
    user.setChapterPassType(2);
    LayerMission* tab = openMissions();
    // Scripted before the press because the press sends the request.
    transport->script("http://game.test/v0/user/chapterPass/info/123",
                      {200, support::finishedBuffer([](auto& fbb) {
                           // The reply marks the pass as bought with order 1 rewarded. UserInfo is
                           // given neither here, so the checks below show that the reply was
                           // stored.
                           const std::vector<std::int32_t> orders{1};
                           return proto::Createproto_readChapterPassReplyDirect(fbb, 2, 40, true, &orders);
                       }),
                       ""});
    tab->onClick_ChapterPass(nullptr);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The screen opens once the reply has been handled on the main thread, so the test pumps until
    // the layer exists and is visible.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] {
        MenuLayer* layer = hud->getLayerPopup(static_cast<E_MENU>(7));
        return layer != nullptr && layer->isVisible();
    }));
    EXPECT_TRUE(user.getChapterPassBuy());
    EXPECT_EQ(user.chapterPassOrders, std::vector<int>{1});
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_FALSE(sent().empty());
    // Matches the start of the address, leaving room for a query after it.
    EXPECT_EQ(sent()[0].url.rfind("http://game.test/v0/user/chapterPass/info/123", 0), 0u);
}

TEST_F(ChapterBarTest, ThePassRewardPreviewShowsOnlyTheFirstMissionsItemOnItsQuest) {
    InfoChapterPassMission* first = holdPassOfFirstMissionItem();
    // A second item mission on quest 8 makes the last case count: a preview that looked up the
    // current quest's mission would show there.
    addPassMission(40, 2, 8)->setRewardType(3);
    UserInfo& user = UserInfo::getInstance();
    LayerMission* tab = openMissions();
    const LayerMission::ChapterNodes& corner = tab->getChapterNodes();
    // Reward type 3 is an item, 5 equipment and 1 a currency; quest 3 is the first mission's
    // quest.
    struct Case {
        const char* name;
        int quest;
        int rewardType;
        bool bought;
        bool shown;
    };
    const Case cases[] = {
        {"an unbought item, greyed under its lock", 3, 3, false, true},
        {"a bought item", 3, 3, true, true},
        {"equipment", 3, 5, true, false},
        {"a currency", 3, 1, false, false},
        {"another quest than the first mission's", 8, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user.mainQuestIdx = c.quest;
        user.setChapterPassBuy(c.bought);
        // Changes the record already held by the pass table, which the next redraw reads.
        first->setRewardType(c.rewardType);
        tab->drawMainQuest();
        EXPECT_EQ(corner.passReward->isVisible(), c.shown);
        // Lock and shading mean nothing on a hidden preview.
        if (!c.shown) continue;
        EXPECT_EQ(corner.passRewardLock->isVisible(), !c.bought);
        EXPECT_EQ(grey(corner.passRewardIcon), !c.bought);
    }
}

TEST_F(ChapterBarTest, RewardPressesShowTheRewardOrOpenThePass) {
    holdPassOfFirstMissionItem();
    UserInfo& user = UserInfo::getInstance();
    user.mainQuestIdx = 3;
    LayerMission* tab = openMissions();
    tab->drawMainQuest();
    // One shared popup serves both presses. It is hidden in between so that its visibility proves
    // the latest press opened it.
    ResourcePopup* info = ResourcePopup::shared();
    ASSERT_NE(info, nullptr);

    // The last milestone's gold: its information as a reward.
    tab->onClick_ChapterReward(tab->getChapterNodes().finalReward, true);
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(), std::vector<std::string>{"m_click_finalReward"});
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->getKind(), CellItem::CELLITEM_REWARD);
    EXPECT_EQ(info->getReward().count, 12);
    info->hidePopup();

    // A bought pass shows its first mission's reward as owned.
    user.setChapterPassBuy(true);
    tab->onClick_ChapterPassReward(nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->getKind(), CellItem::CELLITEM_OWNED);
    EXPECT_EQ(info->getReward().type, 3);
    EXPECT_EQ(info->getReward().index, 501);
    EXPECT_EQ(info->getReward().count, 4);
    info->hidePopup();
    // Neither press so far has asked the server for anything, which also makes the first entry
    // below the pass request.
    EXPECT_TRUE(sent().empty());

    // Unbought, the preview leads to the pass instead.
    user.setChapterPassBuy(false);
    transport->script("http://game.test/v0/user/chapterPass/info/123",
                      {200, support::finishedBuffer([](auto& fbb) {
                           return proto::Createproto_readChapterPassReplyDirect(fbb, 2, 40, false, nullptr);
                       }),
                       ""});
    tab->onClick_ChapterPassReward(nullptr);
    EXPECT_FALSE(info->isVisible());
    // Waits for the request as well as for the lowered cover, since the cover alone could be down
    // before anything was sent.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !sent().empty() && !PopupManager::getInstance()->isLoadingPopup(); }));
    EXPECT_EQ(sent()[0].url.rfind("http://game.test/v0/user/chapterPass/info/123", 0), 0u);
}

}  // namespace
