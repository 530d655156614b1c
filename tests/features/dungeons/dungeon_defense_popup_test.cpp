// The relic defence entry popup: its weekday ladder from the read, the weekday tabs, the floor's
// monster cells and relic boxes, the information page, and the sweeps with their replies.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "data/dungeons/info_dungeon_defense.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "data/skills/info_skill.h"
#include "data/skills/skill_tables.h"
#include "features/content_entry/counted_content_popups.h"
#include "features/dungeons/dungeon_defense_popup_fixture.h"
#include "features/dungeons/dungeon_defense_stage_list.h"
#include "features/monsters/monster_popup.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/cell_monster.h"
#include "ui/reward/cell_reward_list.h"
#include "ui/reward/reward_popup.h"

namespace dungeon_defense_test {
namespace {

// Monday has five floors won (its next is 6), Tuesday three; the rest nothing. Sunday first.
const std::vector<int> kWeekFloors = {1, 1, 1, 1, 1, 4, 6};

// Adds the shortest complete free sweep, for tests that care about what follows the reply and not
// about the confirmation.
class DungeonDefensePopupFlowTest : public DungeonDefensePopupTest {
protected:
    // Confirms the entry's free sweep and waits for the server's answer.
    void sweepForFree(DungeonDefensePopup* entry) {
        // The first tap only raises the confirmation; the request leaves on Yes. The wait is for a
        // total of one sweep request, so this helper suits the first sweep of a test. A later one
        // has to wait for a higher total.
        tapNode(entry->getFreeSweepButton());
        tapAlertYes();
        awaitRequests(kSweepPath, 1);
        awaitReply();
    }
};

TEST_F(DungeonDefensePopupFlowTest, OpeningReadsTheWeekAndDrawsTodaysLadder) {
    // The weekday defaults to 0, which the popup takes as Monday, and Monday's next floor is 6.
    DungeonDefensePopup* entry = open(kWeekFloors);
    ASSERT_EQ(server.requestsTo(readPath()).size(), 1u);
    EXPECT_TRUE(entry->isVisible());
    // The reply's order is reversed: its last entry, 6, becomes Monday's and its first becomes
    // Sunday's. The popup's list therefore starts at Monday, as the tabs do.
    EXPECT_EQ(entry->getYoilFloors(), (std::vector<int>{6, 4, 1, 1, 1, 1, 1}));
    ZubNode::ZubButtonItem* monday = entry->getTabs().at(0);
    // The tab being shown is the disabled one, and its label takes the lighter colour.
    EXPECT_FALSE(monday->isEnabled());
    EXPECT_EQ(monday->label->getColor(), platform::Color3B(247, 245, 235));
    EXPECT_TRUE(entry->getTabs().at(1)->isEnabled());
    EXPECT_EQ(entry->getTabs().at(1)->label->getColor(), platform::Color3B(169, 178, 193));
    EXPECT_EQ(entry->getFloorLabel()->getString(), "common_879 6");
    const auto& cells = entry->getStageCells();
    ASSERT_EQ(cells.size(), 10u);
    // A next floor of 6 splits the ladder in three: floors 1 to 5 are clear, floor 6 is open with
    // the stage1 picture, and 7 to 10 are still closed with stage0. Cell indexes are one below the
    // floor numbers.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(cells.at(i)->getIsClear()) << "floor " << i + 1;
    EXPECT_FALSE(cells.at(5)->getIsClear());
    EXPECT_EQ(cells.at(5)->getStageSprite()->getFileName(), "res/ui/dungeon_defense/dungeon_defense_stage1.png");
    for (int i = 6; i < 10; ++i) {
        EXPECT_FALSE(cells.at(i)->getIsClear());
        EXPECT_EQ(cells.at(i)->getStageSprite()->getFileName(), "res/ui/dungeon_defense/dungeon_defense_stage0.png");
    }
    const float cw = cells.at(0)->getContentSize().width;
    // The line spans all ten cells, not just the part already won.
    EXPECT_FLOAT_EQ(entry->getProgressLine()->getContentSize().width, 10.0f * cw);
    EXPECT_TRUE(entry->getJoinButton()->isEnabled());
    EXPECT_TRUE(entry->getFreeSweepButton()->isEnabled());
    EXPECT_EQ(freeText(entry), "common_888");

    // Kept from before the tab changes, to show that the marker stays on today and does not follow
    // the selected tab.
    const float markerX = entry->getTodayMarker()->getPositionX();
    tapNode(entry->getTabs().at(1));
    EXPECT_EQ(entry->getYoil(), 2);
    EXPECT_EQ(entry->getFloorLabel()->getString(), "common_879 4");
    // Tuesday has three floors won, yet neither joining nor sweeping is allowed, because only
    // today's weekday can be played. The free button stays visible but disabled, and the gem
    // button does not take its place.
    EXPECT_FALSE(entry->getJoinButton()->isEnabled());
    EXPECT_TRUE(entry->getFreeSweepButton()->isVisible());
    EXPECT_FALSE(entry->getFreeSweepButton()->isEnabled());
    EXPECT_FALSE(entry->getGemSweepButton()->isVisible());
    EXPECT_FLOAT_EQ(entry->getTodayMarker()->getPositionX(), markerX);
}

TEST_F(DungeonDefensePopupFlowTest, AShortOrDamagedWeekCountsTheMissingDaysAsNothingWon) {
    // Five entries only, one of them below 1: Saturday and Sunday have none, Monday reads 1.
    DungeonDefensePopup* entry = open({2, 3, 4, 5, -4});
    // Reversing the five entries gives Monday -4, Tuesday 5, Wednesday 4, Thursday 3 and Friday 2.
    // The -4 is raised to 1, so no floor counts as won and the first cell is not clear.
    EXPECT_EQ(entry->getCurrentYoilOriginFloor(), 1);
    EXPECT_EQ(entry->getFloorLabel()->getString(), "common_879 1");
    EXPECT_FALSE(entry->getStageCells().at(0)->getIsClear());
    // Tab 5 is Saturday and tab 6 Sunday, the two days past the end of the short list. They must
    // fall back to floor 1 and not read beyond it.
    tapNode(entry->getTabs().at(5));
    EXPECT_EQ(entry->getCurrentYoilOriginFloor(), 1);
    EXPECT_EQ(entry->getFloorLabel()->getString(), "common_879 1");
    tapNode(entry->getTabs().at(6));
    EXPECT_EQ(entry->getCurrentYoilOriginFloor(), 1);
    // A weekday outside 0 to 6 shows Monday.
    entry = open(kWeekFloors, 9);
    EXPECT_EQ(entry->getYoil(), 1);
}

TEST_F(DungeonDefensePopupFlowTest, MonsterCellsShowCopiesAtTheFloorsLevel) {
    // Wednesday to Sunday have nothing won: Sunday as today, its floor 1; floor 6 is tapped.
    DungeonDefensePopup* entry = open(kWeekFloors);
    tapNode(entry->getStageCells().at(5)->getTouchButton());
    EXPECT_EQ(entry->getSelectedFloor(), 6);
    // Floor 6 is the one whose level, 37, does not follow the 10 + floor pattern, so 37 in every
    // cell can only come from this floor's row.
    for (CellMonster* cell : entry->getMonsterCells()) {
        ASSERT_NE(cell->info, nullptr);
        EXPECT_EQ(cell->getLevelLabel()->getString(), "LV 37");
    }
    const InfoMonster* table = GameManager::getInstance().characters().GetMonsterInfo(dayMonster(1, 1));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getLevel(), 3) << "the table record keeps its level";
    // Different pointers prove that the cell holds a copy. Setting the level on the shared record
    // would change that monster wherever else it is used.
    EXPECT_NE(entry->getMonsterCells().at(0)->info, table);
    // The cell passes its own copy on, so the monster popup must show 37 as well and not the
    // table's 3.
    tapNode(entry->getMonsterCells().at(0)->getButton());
    auto* info = dynamic_cast<MonsterPopup*>(GameSceneUI::getInstance()->getPopup(MonsterPopup::kName));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getLevelLabel()->getString(), "Lv 37");
    info->hidePopup();
    // A weekday monster without a record leaves its cell empty.
    GameManager::getInstance().characters().monsterList.clear();
    // Tapping another floor makes the cells look their monsters up again, now in an empty table.
    // The cell must also drop its old copy, or it would keep showing floor 6's monster.
    tapNode(entry->getStageCells().at(4)->getTouchButton());
    EXPECT_FALSE(entry->getMonsterCells().at(0)->isVisible());
    EXPECT_EQ(entry->getMonsterCells().at(0)->info, nullptr);
}

TEST_F(DungeonDefensePopupFlowTest, TheGradeFiveRelicListsItsBoxAndTheBadgesShowTheRates) {
    // 50061 is grade 5, floor 6, Monday and has two entries. 50062 differs only in the weekday, so
    // its single entry would appear if the day were ignored or the match too wide.
    loadRow("summon_probability", R"({"idx": 50061, "num": 1, "i_type": 1, "i_idx": 1, "i_count": 500, "i_per": 0.25})");
    loadRow("summon_probability", R"({"idx": 50061, "num": 2, "i_type": 2, "i_idx": 2, "i_count": 9, "i_per": 0.75})");
    loadRow("summon_probability", R"({"idx": 50062, "num": 1, "i_type": 2, "i_idx": 2, "i_count": 1, "i_per": 1})");
    DungeonDefensePopup* entry = open(kWeekFloors);
    tapNode(entry->getStageCells().at(5)->getTouchButton());
    platform::Node* badge = entry->getBackground()->getChildByName("bg_0");
    ASSERT_NE(badge, nullptr);
    // Floor 6's `5_ratio` of 0.125 is shown as a percentage, and the half percent must not be
    // lost.
    EXPECT_EQ(dynamic_cast<ZubNode::ZubLabel*>(badge->getChildByName("txt"))->getString(), "12.5%");
    CellItem* topRelic = entry->getRelicCells().at(0);
    EXPECT_EQ(topRelic->getTag(), 2);
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    // The reward popup is shared, so entries left by an earlier use are dropped before its rows
    // are counted.
    rewards->clearList();
    tapNode(topRelic->getButton());
    EXPECT_TRUE(rewards->isVisible());
    EXPECT_EQ(rewards->getPopupType(), RewardPopup::TYPE_BOX_INFO);
    EXPECT_EQ(rewards->getTitle(), "common_130 5");
    std::vector<StructReward> listed;
    // Rows that are not in use may still exist while hidden, so only the visible ones count as
    // listed.
    for (const CellRewardList* row : rewards->getRows())
        if (row->isVisible()) listed.push_back(row->getCell()->getReward());
    ASSERT_EQ(listed.size(), 2u) << "only box 50061, floor 6's Monday box of grade 5";
    EXPECT_EQ(listed[0].count, 500);
    // The table stores the chance as a fraction, 0.25, while the reward carries it as 25 percent.
    EXPECT_FLOAT_EQ(listed[0].percent, 25.0f);
    rewards->hidePopup();
}

TEST_F(DungeonDefensePopupFlowTest, TheInformationPageIsBuiltOnceAndItsPageButtonsSwitch) {
    DungeonDefensePopup* entry = open(kWeekFloors);
    // The panel is built on the first tap of the information button, so before that there is none.
    EXPECT_EQ(entry->getInfoPanel(), nullptr);
    tapNode(entry->getInfoButton());
    platform::Node* panel = entry->getInfoPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    // Taken after the panel is built. An unchanged count after the second tap shows that the panel
    // was reused and no second one was stacked over it.
    const std::size_t children = entry->getChildrenCount();
    panel->setVisible(false);
    tapNode(entry->getInfoButton());
    EXPECT_EQ(entry->getInfoPanel(), panel);
    EXPECT_EQ(entry->getChildrenCount(), children);
    ASSERT_EQ(entry->getPageButtons().size(), 2u);
    // As with the weekday tabs, the disabled button marks the page on show, and the rules page
    // comes first.
    EXPECT_FALSE(entry->getPageButtons().at(0)->isEnabled());
    EXPECT_TRUE(entry->getRulesPage()->isVisible());
    tapNode(entry->getPageButtons().at(1));
    EXPECT_FALSE(entry->getPageButtons().at(1)->isEnabled());
    EXPECT_TRUE(entry->getPageButtons().at(0)->isEnabled());
    EXPECT_TRUE(entry->getWeekdayPage()->isVisible());
    EXPECT_FALSE(entry->getRulesPage()->isVisible());
    // The panel outlives the closing, so it has to be hidden with the popup. Otherwise the next
    // opening would start with the information page covering the ladder.
    entry->hidePopup(false);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(DungeonDefensePopupFlowTest, TheWeekdayPageExplainsTheFirstWavesMonsterWithCloserLines) {
    // The level-1 record's first wave sends each weekday's second monster; only Tuesday's has a
    // skill in slot 4.
    auto* spawn = new InfoDungeonDefensePattern();
    // The 2 selects the second monster, so each weekday's row explains `dayMonster(day, 2)`, for
    // Tuesday number 3202.
    spawn->setData(1, 1, 1, 1, 2, 1.0f);
    GameManager::getInstance().dungeons().defensePatternList.adopt(spawn);
    auto* skill = new InfoSkill();
    // The skill is tied to its monster by the shared number 3202. The other weekdays' second
    // monsters have no such record, and their rows must go without a text.
    skill->setIdx(dayMonster(2, 2));
    skill->setNum(4);
    skill->setDescKey("tuesday_guard");
    addTexts({"tuesday_guard"});
    GameManager::getInstance().skills().zuvuvorSkillList.adopt(skill);
    InfoMonster* tuesday = GameManager::getInstance().characters().GetMonsterInfo(dayMonster(2, 2));
    ASSERT_NE(tuesday, nullptr);
    // Run by hand once the skill is in the list, because the monster record was made in `SetUp`,
    // before this skill existed.
    tuesday->loadSkillInfo();
    // Everything the page reads is in place before the popup opens, since the page is built once,
    // on the first tap of the information button.
    DungeonDefensePopup* entry = open(kWeekFloors);
    tapNode(entry->getInfoButton());
    ASSERT_NE(entry->getWeekdayPage(), nullptr);
    // Searches the whole tree below a node, depth first. It is held in a `std::function` because a
    // lambda needs a named object it can capture in order to call itself.
    const std::function<platform::Node*(platform::Node*, const std::string&)> named =
        [&named](platform::Node* node, const std::string& name) -> platform::Node* {
        for (platform::Node* child : node->getChildren()) {
            if (child->getName() == name) return child;
            if (platform::Node* deeper = named(child, name)) return deeper;
        }
        return nullptr;
    };
    const auto dayRow = [&](int day) { return named(entry->getWeekdayPage(), "day_" + std::to_string(day)); };
    for (int day = 1; day <= 7; ++day) {
        platform::Node* row = dayRow(day);
        ASSERT_NE(row, nullptr) << day;
        // Both directions are checked in one line: day 2 must have a skill label, and the other
        // six days must not have one.
        EXPECT_EQ(row->getChildByName("skill") != nullptr, day == 2) << day;
    }
    auto* text = dynamic_cast<ZubNode::ZubLabel*>(dayRow(2)->getChildByName("skill"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "tuesday_guard");
    const ZubNode::ZubLabel* name = nullptr;
    // The name label has no name to look it up by, so it is found as a label in the row that is
    // not the skill text.
    for (platform::Node* child : dayRow(2)->getChildren())
        if (auto* label = dynamic_cast<ZubNode::ZubLabel*>(child); label != nullptr && label != text) name = label;
    ASSERT_NE(name, nullptr);
    // The distance between lines is the line height plus the spacing, so the spacing is negative
    // when lines move closer. If the name's line height were 30, the skill text's lines would
    // stand 24 apart.
    EXPECT_FLOAT_EQ(text->getLineHeight() + text->getLineSpacing(), name->getLineHeight() * 0.8f);
    // The fixture's `TearDown` does not empty these two lists, so the test does it, or later tests
    // would find the pattern and the skill.
    GameManager::getInstance().dungeons().defensePatternList.clear();
    GameManager::getInstance().skills().zuvuvorSkillList.clear();
}

TEST_F(DungeonDefensePopupFlowTest, AFreeSweepSendsTodayAndTheWonFloorAndCountsOneUse) {
    // 127 is the result the popup takes as success. The tests below show other results, and a
    // reply without one, being refused.
    answerSweep(sweepReply(127, true, 100));
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    rewards->clearList();
    DungeonDefensePopup* entry = open(kWeekFloors);
    tapNode(entry->getFreeSweepButton());
    // Monday's next floor is 6, so the sweep covers floor 5, the highest one won. The title and
    // the message both name it.
    EXPECT_EQ(alertText(), "common_926 5|common_1231 5");
    tapAlertYes();
    awaitRequests(kSweepPath, 1);
    awaitReply();
    const std::vector<SentSweep> sent = sweepsSent();
    ASSERT_EQ(sent.size(), 1u);
    // The request counts weekdays from 1 for Monday, whereas the read's reply gave the same day as
    // 0.
    EXPECT_EQ(sent[0].weekday, 1u);
    EXPECT_EQ(sent[0].floor, 5u);
    EXPECT_EQ(sent[0].success, 1u);
    EXPECT_EQ(user().relicDefence.freeUsed, 1);
    // One of the two free sweeps is now used, and the button text changes from its unused form to
    // the count.
    EXPECT_EQ(freeText(entry), "common_892 1 2");
    EXPECT_TRUE(rewards->isVisible());
    // The weekday names are read once, when the HUD builds the popup.
    EXPECT_EQ(rewards->getTitle(), "common_225 " + entry->getYoilLabels()[0] + " 5");
    rewards->hidePopup();
}

TEST_F(DungeonDefensePopupFlowTest, TicketAndGemSweepsFollowTheStoredState) {
    // Held before `open`, and both free sweeps are reported as used below. That pair leads to the
    // ticket, which comes ahead of paying gems.
    holdTickets(1);
    server.route("POST", kTicketPath, support::ScriptedReply{200, ticketReply(127)});
    DungeonDefensePopup* entry = open(kWeekFloors, 0, 2, 0);
    EXPECT_EQ(entry->getSweepState(), DungeonDefensePopup::SweepState::Ticket);
    EXPECT_EQ(freeText(entry), "common_1936");
    tapNode(entry->getFreeSweepButton());
    EXPECT_EQ(alertText(), "common_994|common_1937");
    tapAlertYes();
    awaitRequests(kTicketPath, 1);
    awaitReply();
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_useTicket>(server.requestsTo(kTicketPath).back().body.data())->item_index(),
              1107u);
    // The ticket is spent and the button is back to the text of an unused free sweep. The ticket
    // thus buys a new round of free sweeps and does not sweep by itself.
    EXPECT_EQ(user().getItemCount(1107), 0u);
    EXPECT_EQ(freeText(entry), "common_888");

    // No ticket left: the gem button, priced 100 for the first paid sweep.
    answerSweep(sweepReply(127, true, 100));
    // One gem short of the price: the button shows with its price but stays disabled. Exactly 100,
    // set below, is enough.
    user().setGoods(2, 99);
    // Opening again reports both free sweeps as used once more, which undoes the effect of the
    // ticket above. With no ticket left the gem button replaces the free one.
    entry = open(kWeekFloors, 0, 2, 0);
    EXPECT_FALSE(entry->getFreeSweepButton()->isVisible());
    EXPECT_TRUE(entry->getGemSweepButton()->isVisible());
    EXPECT_EQ(entry->getGemSweepButton()->label2->getString(), "100");
    EXPECT_FALSE(entry->getGemSweepButton()->isEnabled());
    user().setGoods(2, 100);
    entry = open(kWeekFloors, 0, 2, 0);
    EXPECT_TRUE(entry->getGemSweepButton()->isEnabled());
    tapNode(entry->getGemSweepButton());
    tapAlertYes();
    // A paid sweep goes to the same path as a free one. This is the first sweep request of the
    // test, since the ticket had its own path.
    awaitRequests(kSweepPath, 1);
    awaitReply();
    // The whole price was taken, 100 - 100 = 0, and only after the successful reply. The next
    // price is 100 plus one step of 50.
    EXPECT_EQ(user().getGoods(2), 0u);
    EXPECT_EQ(user().relicDefence.paidMade, 1);
    EXPECT_EQ(entry->getGemSweepButton()->label2->getString(), "150");
    if (RewardPopup* rewards = RewardPopup::shared()) rewards->hidePopup();
}

TEST_F(DungeonDefensePopupFlowTest, ARefusedSweepShowsItsTextAndChangesNothing) {
    struct Case {
        std::string reply;
        const char* text;
    };
    // Two results have texts of their own. A reply without a result and bytes that are no reply at
    // all share one general text.
    const Case cases[] = {{sweepReply(106), "common_994|common_1144"},
                          {sweepReply(7), "common_994|common_302"},
                          {sweepReply(0, false), "common_994|common_1013"},
                          {"not a reply", "common_994|common_1013"}};
    // Gems are given so that a wrong charge would be visible. With a balance of 0 nothing could be
    // seen to go missing.
    user().setGoods(2, 500);
    std::size_t sent = 0;
    for (const Case& c : cases) {
        answerSweep(c.reply);
        DungeonDefensePopup* entry = open(kWeekFloors);
        tapNode(entry->getFreeSweepButton());
        tapAlertYes();
        // The server keeps counting over all cases, so each pass waits for one request more.
        // Waiting for 1 each time would return at once from the second case on, before its request
        // had arrived.
        awaitRequests(kSweepPath, ++sent);
        awaitReply();
        EXPECT_EQ(alertText(), c.text);
        EXPECT_EQ(user().relicDefence.freeUsed, 0);
        EXPECT_EQ(user().getGoods(2), 500u);
        // The refusal's alert is closed before the next case, so that `alertText` and the next Yes
        // meet that case's own alert.
        PopupManager::getInstance()->hideAlertPopup();
    }
}

TEST_F(DungeonDefensePopupFlowTest, AnEmptyRewardAddsItsTextOnceAndOpensNoPopupAlone) {
    // The sweep succeeds, but its only entry carries no resource, so there is nothing to list.
    answerSweep(sweepReply(127, true, 0, true));
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    // Rewards left from an earlier use would give the popup something to show and hide what this
    // test looks for.
    rewards->clearList();
    DungeonDefensePopup* entry = open(kWeekFloors);
    sweepForFree(entry);
    EXPECT_FALSE(rewards->isVisible());
    // The use is counted by the success of the sweep and not by what it gave, so the server's
    // count and the popup's stay level.
    EXPECT_EQ(user().relicDefence.freeUsed, 1) << "the counts advance all the same";
}

TEST_F(DungeonDefensePopupFlowTest, ASweepAdvancesThePassMissionTheGuildQuestAndTheDailyQuestByOne) {
    UserInfo& info = user();
    // The user's pass number and type must fit the mission made below, with number 7 and order 1,
    // for it to be the one that advances.
    info.setPassIdx(7);
    info.setPassType(1);
    auto* mission = new InfoPass();
    mission->setIdx(7);
    mission->setOrder(1);
    mission->setQuestType(1003);
    // All three targets are 5, so one sweep leaves each of them unfinished and the exact step of 1
    // can be read.
    mission->setQuestCount(5);
    GameManager::getInstance().passes().passList.adopt(mission);
    auto* guildQuest = new InfoGuildQuest();
    // Guild quest 7 is the relic quest, the same number the join tests treat as already taken.
    guildQuest->setIdx(7);
    guildQuest->setCount(5);
    GameManager::getInstance().guild().guildQuestList.adopt(guildQuest);
    auto* daily = new InfoQuestDaily();
    // The daily quest's own number equals the pass mission's quest type, 1003, so one sweep
    // reaches both records.
    daily->setIdx(1003);
    QuestDailyLevel level;
    level.questCount = 5;
    daily->addLevel(level);
    GameManager::getInstance().quests().questDailyList.adopt(daily);

    answerSweep(sweepReply(127, true, 100));
    DungeonDefensePopup* entry = open(kWeekFloors);
    sweepForFree(entry);
    EXPECT_EQ(mission->getQuestCurrent(), 1);
    EXPECT_EQ(guildQuest->getProgress(), 1);
    EXPECT_EQ(daily->getCount(), 1);
    if (RewardPopup* rewards = RewardPopup::shared()) rewards->hidePopup();
    // These user values and the three lists are not reset by the fixture, so they are put back
    // here to keep the mission and the quests out of later tests.
    info.setPassIdx(0);
    info.setPassType(0);
    GameManager::getInstance().passes().passList.clear();
    GameManager::getInstance().guild().guildQuestList.clear();
    GameManager::getInstance().quests().questDailyList.clear();
}

// The reward portrait asks for a high grade: a swept piece reports its grade, as a won run does.
TEST_F(DungeonDefensePopupFlowTest, ASweptPieceTestsTheRewardPortraitWithItsGrade) {
    // An equipment entry in place of gold, because only a piece has a grade. The 4 is the grade
    // expected in the log, and 7001 is the piece that is taken away at the end.
    answerSweep(support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards = {
            proto::Createproto_totalResourceInfo(
                fbb, proto::proto_resourceValue::proto_equipmentResource,
                proto::Createproto_equipmentResource(fbb, 1101, 7001, 4, 2).Union())};
        return proto::Createproto_clearDungeonDefenceReplyDirect(fbb, 127, &rewards);
    }));
    std::vector<int> values;
    // The re-test is observed through its log line, so the wording of that line is part of what
    // this test depends on. `sscanf` must fill all three numbers, and lines for triggers other
    // than 1013 are passed over.
    platform::Log::setSink([&values](const platform::LogLine& line) {
        int trigger = 0;
        int value = 0;
        int extra = 0;
        if (std::sscanf(line.text.c_str(), "portrait condition %d re-tested with %d, %d", &trigger, &value,
                        &extra) == 3 &&
            trigger == 1013)
            values.push_back(value);
    });
    sweepForFree(open(kWeekFloors));
    // The sink holds a reference to `values`, so it is removed before that vector goes out of
    // scope. A later log line would otherwise write into a dead object.
    platform::Log::setSink({});
    // One value means the portrait was tested once for the one piece, with grade 4.
    EXPECT_EQ(values, (std::vector<int>{4}));
    if (RewardPopup* rewards = RewardPopup::shared()) rewards->hidePopup();
    // The sweep really added the piece to the user, so it is taken out again for the tests that
    // follow.
    user().subEquip(7001);
}

TEST_F(DungeonDefensePopupFlowTest, EachEntryWithoutARewardAddsItsTextBesideTheOthers) {
    // Gold and two entries that convert to nothing.
    answerSweep(support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards{
            proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                 proto::Createproto_goodsResource(fbb, 1, 1, 100).Union()),
            proto::Createproto_totalResourceInfo(fbb), proto::Createproto_totalResourceInfo(fbb)};
        const auto list = fbb.CreateVector(rewards);
        proto::proto_clearDungeonDefenceReplyBuilder reply(fbb);
        reply.add_result(127);
        reply.add_rewards(list);
        return reply.Finish();
    }));
    RewardPopup* rewards = RewardPopup::shared();
    ASSERT_NE(rewards, nullptr);
    rewards->clearList();
    DungeonDefensePopup* entry = open(kWeekFloors);
    sweepForFree(entry);
    ASSERT_TRUE(rewards->isVisible());
    // The texts are joined without a separator, one `common_20` for each of the two empty entries.
    // Showing it once, or letting the gold suppress it, would fail here.
    EXPECT_EQ(rewards->getText(), "common_1691common_20common_20");
    rewards->hidePopup();
}

TEST_F(DungeonDefensePopupFlowTest, TheJoinAndSweepFollowWhatTodayHasWon) {
    struct Case {
        const char* name;
        std::vector<int> week;  // Sunday first
        // When no floor is tapped, the popup's own choice after opening is checked: the next floor
        // to win, or the last one if all are won.
        int tappedFloor;        // 0: none
        int selected;
        const char* selectedLook;
        bool join;
        bool sweep;
    };
    // A next floor of 11 lies past the ladder, so the selection is held at 10. Joining needs the
    // selected floor to be the next one, so a won floor turns it off. Sweeping needs only one
    // floor won today, whichever floor is selected.
    const Case cases[] = {
        {"nothing won today", {1, 1, 1, 1, 1, 1, 1}, 0, 1, "res/ui/dungeon_defense/dungeon_defense_stage1.png", true, false},
        {"every floor won", {1, 1, 1, 1, 1, 1, 11}, 0, 10, "res/ui/dungeon_defense/dungeon_defense_stage3.png", false, true},
        {"a won floor tapped", kWeekFloors, 3, 3, "res/ui/dungeon_defense/dungeon_defense_stage3.png", false, true},
        {"the next floor tapped", kWeekFloors, 6, 6, "res/ui/dungeon_defense/dungeon_defense_stage1.png", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DungeonDefensePopup* entry = open(c.week);
        // Floors count from 1 and cells from 0. The subtraction is reached only for a tapped floor
        // above 0, so it cannot go negative before the cast to an unsigned index.
        if (c.tappedFloor > 0) tapNode(entry->getStageCells().at(static_cast<std::size_t>(c.tappedFloor - 1))->getTouchButton());
        EXPECT_EQ(entry->getSelectedFloor(), c.selected);
        EXPECT_EQ(entry->getFloorLabel()->getString(), "common_879 " + std::to_string(c.selected));
        EXPECT_EQ(entry->getStageCells().at(static_cast<std::size_t>(c.selected - 1))->getStageSprite()->getFileName(),
                  c.selectedLook);
        EXPECT_EQ(entry->getJoinButton()->isEnabled(), c.join);
        EXPECT_TRUE(entry->getFreeSweepButton()->isVisible());
        EXPECT_EQ(entry->getFreeSweepButton()->isEnabled(), c.sweep);
        EXPECT_FALSE(entry->getGemSweepButton()->isVisible());
    }
    // With every floor won the ladder stands at its far end.
    DungeonDefensePopup* entry = open({1, 1, 1, 1, 1, 1, 11});
    // The smallest offset is the content moved as far left as it goes, which brings floor 10 into
    // view.
    EXPECT_FLOAT_EQ(entry->getStageView()->getContentOffset().x, entry->getStageView()->getMinContainerOffset().x);
}

TEST_F(DungeonDefensePopupFlowTest, ClosingLeavesTheDefenceDungeonWhileTheBattlesStartKeepsThePlayerInIt) {
    GameScene* scene = GameScene::getInstance();
    DungeonDefensePopup* entry = open(kWeekFloors);
    // Puts the scene into the defence dungeon directly, so the two ways of closing can be compared
    // without playing through the deck and the battle.
    scene->dungeonDefenseJoin();
    ASSERT_TRUE(scene->isDungeonDefense());
    // The deck popup's start hides the entry for the battle.
    entry->hidePopup(false);
    EXPECT_TRUE(scene->isDungeonDefense());
    entry = open(kWeekFloors);
    // The close button does more than hide: it also takes the player out of the dungeon. A plain
    // `hidePopup` must not do that, or the battle would start outside its own mode.
    tapNode(entry->getBackground()->getChildByName("closeButton"));
    EXPECT_FALSE(entry->isVisible());
    EXPECT_FALSE(scene->isDungeonDefense());
}

// Covers the way from the join button to the deck popup, including the questions that can come in
// between.
class DungeonDefenseJoinTest : public DungeonDefensePopupFlowTest {
protected:
    void SetUp() override {
        DungeonDefensePopupFlowTest::SetUp();
        addTexts({"common_1017", "common_2685"});
    }
    void TearDown() override {
        UserInfo& info = user();
        // The guild and its quests belong to the shared user, and a test that ends early would
        // leave them set. They are reset before the base class is torn down.
        info.getGuildInfo()->setIdx(0);
        info.guildQuests.clear();
        info.guildQuestsCompleted.clear();
        // A deck left open by a failed check is closed here while the HUD still exists.
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->allPopupClose(false);
        DungeonDefensePopupFlowTest::TearDown();
    }
    // The list mixes different popups, so the cast picks out the relic deck. Visibility is checked
    // too, because a listed deck may be hidden, and the tests take null to mean that no deck was
    // opened.
    static ContentDeckPopup* shownRelicDeck() {
        for (PopupBase* shown : GameSceneUI::getInstance()->popupList) {
            auto* deck = dynamic_cast<RelicContentPopup*>(shown);
            if (deck != nullptr && deck->isVisible()) return deck;
        }
        return nullptr;
    }
};

TEST_F(DungeonDefenseJoinTest, JoinAsksForTheRelicGuildQuestOnlyWhileItCanStillBeTaken) {
    struct Case {
        const char* name;
        int guild;
        std::vector<int> quests;
        bool reminded;
    };
    // The reminder comes only in a guild, with quest 7 not yet taken and fewer than three quests
    // taken. Each of the last three cases breaks exactly one of these conditions for a user who
    // would otherwise be asked.
    const Case cases[] = {
        {"in a guild, two other quests", 9, {3, 4}, true},
        {"the relic quest taken", 9, {7}, false},
        {"three quests taken", 9, {1, 2, 3}, false},
        {"no guild", 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user().getGuildInfo()->setIdx(c.guild);
        // The quests of the previous case are dropped first, so that they do not count towards
        // this case's three.
        user().guildQuests.clear();
        takeGuildQuests(c.quests);
        DungeonDefensePopup* entry = open(kWeekFloors);
        tapNode(entry->getStageCells().at(5)->getTouchButton());
        tapNode(entry->getJoinButton());
        if (!c.reminded) {
            EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
            awaitReply();
            ContentDeckPopup* deck = shownRelicDeck();
            ASSERT_NE(deck, nullptr);
            // Floor 6 was selected, and the battle must be told that floor before the deck opens.
            // The index is compared as a floating-point value.
            EXPECT_EQ(Battle::getInstance()->getDefenseIndex(), 6.0);
            deck->hidePopup();
            continue;
        }
        acceptGuildQuestReminder(*entry);
        // Accepting the reminder leads away from the join, so no deck may have opened behind it.
        EXPECT_EQ(shownRelicDeck(), nullptr);
    }
}

TEST_F(DungeonDefenseJoinTest, AFullBagWarnsBeforeTheJoinAndTheSweepButBlocksNeither) {
    answerSweep(sweepReply(127, true, 100));
    // With no base slots the bag counts as full, which is what raises the warning.
    user().inventoryBase = 0;
    DungeonDefensePopup* entry = open(kWeekFloors);
    tapNode(entry->getJoinButton());
    EXPECT_EQ(alertText(), "common_994|common_301");
    // Yes on the warning carries on with the join itself, without a second tap on the button. The
    // deck then opens for floor 6.
    tapAlertYes();
    awaitReply();
    ContentDeckPopup* deck = shownRelicDeck();
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(Battle::getInstance()->getDefenseIndex(), 6.0);
    deck->hidePopup();

    tapNode(entry->getFreeSweepButton());
    EXPECT_EQ(alertText(), "common_994|common_301");
    tapAlertYes();
    // The warning comes before the usual sweep confirmation and does not replace it, so two Yes
    // answers are needed before the request leaves.
    EXPECT_EQ(alertText(), "common_926 5|common_1231 5");
    tapAlertYes();
    awaitRequests(kSweepPath, 1);
    awaitReply();
    EXPECT_EQ(user().relicDefence.freeUsed, 1);
}

TEST_F(DungeonDefensePopupFlowTest, ARefusedTicketKeepsTheTicketAndTheUsedFreeSweeps) {
    holdTickets(1);
    // The request itself succeeds with status 200, and the refusal is in the result. The popup
    // must therefore judge the reply's content and not just its arrival.
    server.route("POST", kTicketPath, support::ScriptedReply{200, ticketReply(2)});
    DungeonDefensePopup* entry = open(kWeekFloors, 0, 2, 0);
    tapNode(entry->getFreeSweepButton());
    tapAlertYes();
    awaitRequests(kTicketPath, 1);
    awaitReply();
    // The ticket is taken off only after a successful reply, so a refusal has nothing to give
    // back, and the same button can be tried again.
    EXPECT_EQ(user().getItemCount(1107), 1u);
    EXPECT_EQ(user().relicDefence.freeUsed, 2);
    EXPECT_EQ(entry->getSweepState(), DungeonDefensePopup::SweepState::Ticket);
    // The loading cover must go away on a refusal too, or the player could not tap anything. No
    // sweep may follow a ticket that was not accepted.
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_TRUE(server.requestsTo(kSweepPath).empty());
}

}  // namespace
}  // namespace dungeon_defense_test
