// The legend quests: the tabs opened by the rows taken in table order, the claim of the hero and
// its change of form, the rows by quest kind and the close, through the screen's own read and
// taps against scripted replies.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "event_dungeons_generated.h"
#include "features/event/legend_quest_popup.h"
#include "features/event/quest_list_cells.h"
#include "features/event/quest_list_fixture.h"
#include "features/event/quest_tab_bar.h"
#include "hero_generated.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/hero_effects/summon_unit_effect.h"
#include "state/user_info.h"
#include "support/logged_lines.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/text_button.h"

namespace {

using quest_list_test::Quest;
using quest_list_test::Reply;
namespace proto = quest_list_test::proto;

constexpr const char* kLegendRead = "v0/user/event/readLegendHeroEvent/123";
constexpr const char* kLegendTake = "v0/user/event/rewardLegendHeroEvent";
constexpr const char* kLegendForm = "v0/user/hero/updateLegendHero";
// The index shared by the player's hero, its legend record and the hero row's reward, which ties a
// claim to the hero it changes.
constexpr int kLegendHero = 301;

// A test fills the quest table with record() before it opens the popup, scripts the replies before
// the tap that asks for them, and then lets settle() deliver them. Where a tap leads to a second
// request the test settles twice, because the form change or the repeated read goes out only after
// the take was accepted. The reply code 127 stands for success here; the tests use other codes as
// refusals.
class LegendQuestPopupTest : public quest_list_test::QuestListTest {
protected:
    void SetUp() override {
        QuestListTest::SetUp();
        setLock(LegendQuestPopup::kContentLock, true);
        openScene();
    }
    void TearDown() override {
        // Empties the list that ownHero() fills, so that no hero carries over into the next test.
        UserInfo::getInstance().setCharacters({});
        QuestListTest::TearDown();
    }
    // The server's states of the quests it names: index, goal, progress, taken.
    using States = std::vector<proto::proto_legendHeroQuest>;
    // An empty list names no quest, so the rows keep the progress and taken flags given by
    // record(); tests pass states when the server's answer has to change a row.
    static Reply legendRead(const States& quests = {}) {
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_readLegendHeroEventReply(fbb, fbb.CreateVectorOfStructs(quests));
                }),
                ""};
    }
    // Answers both uses of the take request: a quest row's reward and the claim of the hero row.
    static Reply claimed(int result, const States& quests = {}) {
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_rewardLegendHeroEventReply(fbb, result, fbb.CreateVectorOfStructs(quests));
                }),
                ""};
    }
    static Reply formChanged(int result) {
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_updateLegendHeroResult(fbb, result);
                }),
                ""};
    }
    // The player's hero in its normal form, with a costume on, and its legend record.
    static InfoUnit* ownHero() {
        // Two records share one index: this one is the player's, the one below is the table's
        // legend form. They differ in rid, 301 against 9301, so the rid tells whether the player's
        // record was filled again. The player's record is returned so that tests can watch it
        // change.
        auto* hero = new InfoUnit();
        hero->setIdx(kLegendHero);
        hero->setRid(kLegendHero);
        hero->setType(E_CHARACTER_TYPE::HERO);
        // A costume other than 0, so that the reset by an accepted form change and its absence
        // after a refused one both show.
        hero->setCostumeIdx(7);
        UserInfo::getInstance().setCharacters({hero});
        auto* legend = new InfoUnit();
        legend->setIdx(kLegendHero);
        legend->setRid(9301);
        legend->setType(E_CHARACTER_TYPE::HERO);
        legend->isLegend(true);
        GameManager::getInstance().characters().legendCharacterList.adopt(legend);
        return hero;
    }
    // Opening the popup sends the read, so its reply is scripted first. The quest rows must be in
    // the table by then, as the tabs and the claim are worked out from them.
    LegendQuestPopup* openLegend() {
        script(kLegendRead, {legendRead()});
        return opened(LegendQuestPopup::create());
    }
    // Index 90 is what the claim sends as its quest index, and the last field names the hero. The
    // row has a category of its own and counts neither as a tab nor as a quest that holds the
    // claim back.
    static InfoEventQuest* heroRow(bool taken) { return record(58, {90, LegendQuestPopup::kHeroCategory, 0, 0, 0, 0, taken, kLegendHero}); }
    // The content the field team stands in now.
    static int slotNow() {
        const Battle* battle = GameScene::getInstance() != nullptr ? GameScene::getInstance()->getBattle() : nullptr;
        return battle != nullptr ? battle->getSlotType() : 0;
    }
    // Tabs carry their number as tag, so the search does not depend on their order in the list. A
    // number with no tab gives false, the same as an open tab.
    static bool locked(const LegendQuestPopup* list, int number) {
        for (const ZubNode::ZubButtonItem* tab : list->getTabButtons())
            if (tab->getTag() == number) return tab->getChildByTag(quest_tab_bar::kLockLayerTag)->isVisible();
        return false;
    }
};

// Tab 1 has both quests taken, so the first quest not taken is the third, and its category opens
// tab 2; tab 3 keeps its lock. The second half marks the third and fourth quests as taken. With
// nothing left to take, the last tab is open, and the claim is offered although the hero row
// itself is still untaken.
TEST_F(LegendQuestPopupTest, TheOpenTabIsTheTabOfTheFirstQuestNotTakenAndTheClaimWaitsForAll) {
    // The fields are index, category, kind, target, goal, progress and taken, with an optional
    // reward at the end: here quest 1 of tab 1, kind 3, no target, 1 of 1 reached, taken.
    record(58, {1, 1, 3, 0, 1, 1, true});
    record(58, {2, 1, 3, 0, 1, 1, true});
    InfoEventQuest* third = record(58, {3, 2, 3, 0, 1, 0, false});
    InfoEventQuest* fourth = record(58, {4, 3, 3, 0, 1, 0, false});
    heroRow(false);
    LegendQuestPopup* list = openLegend();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->getOpenTab(), 2);
    EXPECT_EQ(list->getSelectedTab(), 2);
    EXPECT_TRUE(locked(list, 3));
    EXPECT_FALSE(locked(list, 2));
    EXPECT_EQ(list->getTabButtons().size(), 3u) << "the hero row makes no tab";
    EXPECT_FALSE(list->getClaimButton()->isEnabled());
    EXPECT_FALSE(list->getClaimButton()->isAlarm());
    list->hidePopup();

    // record() returned the live rows, so the second popup sees the flags set here; its read reply
    // names no quest and leaves them as they are.
    third->setIsReward(true);
    fourth->setIsReward(true);
    list = openLegend();
    EXPECT_EQ(list->getOpenTab(), 3);
    EXPECT_EQ(list->getSelectedTab(), 3);
    EXPECT_FALSE(locked(list, 3));
    EXPECT_TRUE(list->getClaimButton()->isEnabled());
    EXPECT_TRUE(list->getClaimButton()->isAlarm());
    // The dot shown is the one the button was made with, in its top-right corner; no second is made.
    ASSERT_NE(list->getClaimButton()->icon, nullptr);
    EXPECT_TRUE(list->getClaimButton()->icon->isVisible());
    EXPECT_EQ(list->getClaimButton()->icon2, nullptr);
}

// The claim is two requests in a row from one tap, so both replies are scripted before it. The
// accepted take of the hero row leads to the form request, and its success changes the player's
// own record and opens the reveal on that same record.
TEST_F(LegendQuestPopupTest, TheClaimTakesTheHeroRowThenTurnsTheHeroAndRevealsIt) {
    InfoUnit* hero = ownHero();
    record(58, {1, 1, 3, 0, 1, 1, true});
    heroRow(false);
    LegendQuestPopup* list = openLegend();
    ASSERT_TRUE(list->getClaimButton()->isEnabled());
    script(kLegendTake, {claimed(127)});
    script(kLegendForm, {formChanged(127)});
    {
        const support::LoggedLines logged;
        tapNode(list->getClaimButton());
        settle();
        settle();
        // The changed form counts toward the pass missions of the team's score, once.
        const std::string counted = "pass missions of type 1027: +" + std::to_string(static_cast<int>(UserInfo::getInstance().getBattleScore(slotNow())));
        EXPECT_EQ(logged.count(counted), 1);
    }
    const std::vector<platform::HttpTransfer> claims = sentTo(kLegendTake);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(bodyOf<proto::proto_rewardLegendHeroEvent>(claims[0])->quest_index(), 90u);
    const std::vector<platform::HttpTransfer> forms = sentTo(kLegendForm);
    ASSERT_EQ(forms.size(), 1u);
    const auto* form = bodyOf<proto::proto_updateLegendHero>(forms[0]);
    EXPECT_EQ(form->hero_id(), static_cast<std::uint32_t>(kLegendHero));
    EXPECT_EQ(form->legend(), 1u);
    EXPECT_TRUE(hero->getLegend());
    EXPECT_TRUE(hero->getLegendUnlocked());
    EXPECT_EQ(hero->getCostumeIdx(), 0);
    EXPECT_EQ(hero->getRid(), 9301) << "re-filled from the legend record";
    SummonUnitEffect* reveal = hud()->getSummonUnitEffect();
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(reveal->isVisible());
    EXPECT_EQ(reveal->getRecord(), hero);
    EXPECT_FALSE(list->getClaimButton()->isEnabled());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    reveal->hidePopup();
}

// Gives the legend record a skeleton file, then checks the figure's animation and its place among
// its neighbours. The spine data is cleared before and after, so that this test's skeleton does
// not mix with data loaded in other tests.
TEST_F(LegendQuestPopupTest, TheLegendHeroStandsBetweenItsPlateAndItsFrameLoopingItsIdle) {
    GameManager::ClearSpineData();
    // The file is named after the legend record's rid, 9301, not after the player's 301. One skin
    // and one animation called idle are enough for the figure to start its loop.
    resources.write("res/character/unit/u9301.json",
                    R"({"skins": [{"name": "default"}], "animations": [{"name": "idle", "duration": 1}]})");
    ownHero();
    heroRow(false);
    LegendQuestPopup* list = openLegend();
    platform::Node* area = list->getClaimButton()->getParent();
    ASSERT_NE(area, nullptr);
    const auto* figure = dynamic_cast<const platform::SkeletonAnimation*>(area->getChildByName("hero"));
    ASSERT_NE(figure, nullptr) << "the legend record's skeleton";
    const platform::TrackEntry* idle = figure->getCurrent(1);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->getAnimationName(), "idle");
    EXPECT_TRUE(idle->getLoop());
    // One z-order for the three: the drawing order is the order in the area.
    std::vector<std::string> order;
    // The plate has to come first to lie behind the hero, and the frame last to lie over it. Other
    // children of the area may stand between them without failing the check.
    for (const platform::Node* child : area->getChildren()) {
        const std::string& name = child->getName();
        if (name == "heroPlate" || name == "hero" || name == "heroFrame") order.push_back(name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"heroPlate", "hero", "heroFrame"}));
    for (const char* name : {"heroPlate", "hero", "heroFrame"}) EXPECT_EQ(area->getChildByName(name)->getLocalZOrder(), 3) << name;
    list->hidePopup();
    GameManager::ClearSpineData();
}

// In each round the take is accepted and just the form change is refused, so the hero row is spent
// while the hero stays as it was: not unlocked, costume 7 still on. Codes 5 and 50 have their own
// texts; 9 falls to the general text that carries the code. The last part opens the list with the
// row taken and shows that a tap sends nothing.
TEST_F(LegendQuestPopupTest, ARefusedFormChangeToastsAndLeavesTheClaimShutForGood) {
    InfoUnit* hero = ownHero();
    record(58, {1, 1, 3, 0, 1, 1, true});
    InfoEventQuest* row = heroRow(false);
    const struct {
        int result;
        const char* toast;
    } cases[] = {{5, "common_3154"}, {50, "common_3155"}, {9, "refused 9"}};
    for (const auto& c : cases) {
        // The previous round's take was accepted, so the row is put back to untaken to have the
        // claim offered again.
        row->setIsReward(false);
        LegendQuestPopup* list = openLegend();
        script(kLegendTake, {claimed(127)});
        script(kLegendForm, {formChanged(c.result)});
        tapNode(list->getClaimButton());
        settle();
        settle();
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_FALSE(hero->getLegendUnlocked());
        EXPECT_EQ(hero->getCostumeIdx(), 7);
        EXPECT_FALSE(list->getClaimButton()->isEnabled());
        list->hidePopup();
        stepSeconds(3.0f);
    }
    // The hero row is taken on the server now, so the claim is not offered again; the earned form
    // stays with the server's hero record.
    row->setIsReward(true);
    transport->forgetTransfers();
    LegendQuestPopup* list = openLegend();
    EXPECT_FALSE(list->isClaimAvailable());
    EXPECT_FALSE(list->getClaimButton()->isEnabled());
    EXPECT_FALSE(list->getClaimButton()->isAlarm());
    tapNode(list->getClaimButton());
    settle();
    EXPECT_TRUE(sentTo(kLegendTake).empty());
    EXPECT_TRUE(sentTo(kLegendForm).empty());
    EXPECT_FALSE(hero->getLegendUnlocked());
}

TEST_F(LegendQuestPopupTest, RowsDescribeTheirKindAndATakeReadsTheEventAgain) {
    setText("quest_chapter", "clear %d-%d");
    auto* main = new InfoMainQuest();
    main->setIdx(305);
    main->setChapterIdx(3);
    main->setChapterNum(5);
    GameManager::getInstance().story().mainQuestList.adopt(main);
    // Kind 16 has a main quest as its target: 305 leads to the record above, whose chapter 3 and
    // number 5 fill the two places of the text.
    InfoEventQuest* chapter = record(58, {1, 1, 16, 305, 1, 0, false});
    chapter->setDesc("quest_chapter");
    // This row stands at 4 of 10 and the next at 2 of 2, so the first shows a shut take button and
    // the second an open one with its dot.
    record(58, {2, 1, 14, 0, 10, 4, false});
    record(58, {3, 1, 3, 0, 2, 2, false});
    setText("quest_grow", "grow %s to %d");
    setText("hero_77", "Rook");
    auto* named = new InfoUnit();
    named->setIdx(77);
    named->setNameKey("hero_77");
    GameManager::getInstance().characters().characterList.adopt(named);
    // Kind 22 has a hero as its target: 77 leads to the name key and so to Rook, and the goal 12
    // fills the number.
    InfoEventQuest* grow = record(58, {4, 1, 22, 77, 12, 0, false});
    grow->setDesc("quest_grow");
    LegendQuestPopup* list = openLegend();
    ASSERT_EQ(list->getQuestCells().size(), 4u);
    // The chapter, or the goal, stands out in the highlight colour; the rest keeps its own.
    const platform::Color3B highlight(255, 106, 73);
    // A letter without a sprite reads as black, which is not the highlight, so a missing glyph
    // fails the equality checks instead of crashing the test.
    const auto letter = [](ZubNode::ZubLabel* label, int index) {
        const platform::Sprite* glyph = label->getLetter(index);
        return glyph != nullptr ? glyph->getColor() : platform::Color3B(0, 0, 0);
    };
    ZubNode::ZubLabel* chapterText = list->getQuestCells().at(0)->getRow().descLabel;
    EXPECT_EQ(chapterText->getString(), "clear 3-5");
    // "clear " takes letters 0 to 5, so the chapter 3-5 is letters 6, 7 and 8.
    for (int i : {6, 7, 8}) EXPECT_EQ(letter(chapterText, i), highlight) << i;
    EXPECT_NE(letter(chapterText, 0), highlight);
    ZubNode::ZubLabel* growText = list->getQuestCells().at(3)->getRow().descLabel;
    EXPECT_EQ(growText->getString(), "grow Rook to 12");
    // In "grow Rook to 12" the goal is letters 13 and 14. Letter 5 is the R of the name, which
    // keeps the normal colour.
    for (int i : {13, 14}) EXPECT_EQ(letter(growText, i), highlight) << i;
    EXPECT_NE(letter(growText, 5), highlight);
    const quest_row_parts::Row& waiting = list->getQuestCells().at(1)->getRow();
    EXPECT_TRUE(waiting.takeButton->isVisible());
    EXPECT_FALSE(waiting.takeButton->isEnabled());
    // Kind 14 offers no quick move, so its row below the goal keeps the take button in view,
    // disabled.
    EXPECT_FALSE(waiting.quickButton->isVisible());
    EXPECT_FALSE(list->getQuestCells().at(1)->getTakeAlarm()->isVisible());
    EXPECT_EQ(dynamic_cast<ZubNode::ZubLabel*>(waiting.takeButton->getChildByName("text"))->getString(), "common_699");
    const LegendQuestCell* ready = list->getQuestCells().at(2);
    EXPECT_TRUE(ready->getRow().takeButton->isEnabled());
    EXPECT_TRUE(ready->getTakeAlarm()->isVisible());

    // Forgets the read sent on opening, so the single read counted below is the one that follows
    // the take.
    transport->forgetTransfers();
    script(kLegendTake, {claimed(127)});
    script(kLegendRead, {legendRead()});
    tapNode(ready->getRow().takeButton);
    settle();
    settle();
    const std::vector<platform::HttpTransfer> takes = sentTo(kLegendTake);
    ASSERT_EQ(takes.size(), 1u);
    EXPECT_EQ(bodyOf<proto::proto_rewardLegendHeroEvent>(takes[0])->quest_index(), 3u);
    EXPECT_EQ(sentTo("v0/user/event/readLegendHeroEvent").size(), 1u) << "the take reads the event again";
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// A quick move whose content is locked shows the off image and stays active; each kind answers to
// its own lock.
TEST_F(LegendQuestPopupTest, AQuickMoveGreysByTheLockOfItsKind) {
    resources.writePng("res/ui/common/common_btn_1_off.png", 120, 70);
    struct Row {
        int type;
        int target;
        int detail;
        std::vector<int> locks;
    };
    // A row greys when any one of its locks is closed. Kind 2 needs 16 plus a lock chosen by the
    // detail, so detail 7 answers to 16 and to 34; kind 5 chooses its lock by the target. An empty
    // list marks a move that none of these locks greys.
    const std::vector<Row> rows = {
        {2, 0, 3, {16, 36}}, {2, 0, 7, {16, 34}}, {2, 0, 8, {16, 38}}, {5, 1, 0, {54}}, {5, 2, 0, {55}},
        {5, 4, 0, {57}},     {5, 8, 0, {50}},     {5, 3, 0, {}},       {7, 0, 0, {60}}, {19, 0, 0, {60}},
        {15, 0, 0, {3}},     {17, 0, 0, {72}},    {18, 0, 0, {28}},    {20, 0, 0, {49}}, {21, 0, 0, {49}},
        {22, 0, 0, {23}},    {3, 0, 0, {}},
    };
    // The loop below closes one lock at a time from this list, so a lock added to a row has to be
    // added here too, or its closing is not tried.
    const std::vector<int> locks = {16, 36, 34, 38, 54, 55, 57, 50, 60, 3, 72, 28, 49, 23};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Progress 0 of 10 keeps each row below its goal, where the quick move is shown. The rows
        // are recorded in table order, so cell i belongs to rows[i].
        InfoEventQuest* quest = record(58, {static_cast<int>(i) + 1, 1, rows[i].type, rows[i].target, 10, 0, false});
        quest->setQuestIdx2(rows[i].detail);
    }
    for (int lock : locks) setLock(lock, true);
    // Closes one lock and opens the others: an unlock index of 999 is out of the player's reach,
    // while 0 is already met. The lock records must exist by then, which is why setLock() runs
    // over the list first.
    const auto shut = [&locks](int closed) {
        for (int lock : locks) GameManager::getInstance().guide().GetInfoContentLock(lock)->setUnlock_idx(lock == closed ? 999 : 0);
    };
    // 0: every lock open, nothing greys.
    std::vector<int> closedOne = locks;
    closedOne.insert(closedOne.begin(), 0);
    for (int closed : closedOne) {
        SCOPED_TRACE(testing::Message() << "lock " << closed << " closed");
        shut(closed);
        LegendQuestPopup* list = openLegend();
        ASSERT_EQ(list->getQuestCells().size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const quest_row_parts::Row& row = list->getQuestCells().at(i)->getRow();
            ASSERT_TRUE(row.quickButton->isVisible()) << i;
            EXPECT_TRUE(row.quickButton->isEnabled()) << i;
            const ZubNode::ZubSpriteButton* quick = row.quickButton;
            const platform::Sprite* face = quick->scale9Sprite != nullptr ? quick->scale9Sprite->getSprite() : quick->sprite;
            ASSERT_NE(face, nullptr) << i;
            const bool greyed = face->getFileName().ends_with("res/ui/common/common_btn_1_off.png");
            // With 16 closed the first three rows grey; with 60 closed it is kinds 7 and 19. The
            // button stays enabled in either case.
            const bool expected = std::find(rows[i].locks.begin(), rows[i].locks.end(), closed) != rows[i].locks.end();
            EXPECT_EQ(greyed, expected) << "row " << i << " of kind " << rows[i].type;
        }
        list->hidePopup();
    }
}

// A quick move that goes somewhere closes the list; one its lock holds back leaves it open.
TEST_F(LegendQuestPopupTest, AQuickMoveClosesTheListOnlyWhenItGoes) {
    // Kind 3 has no lock, so its move goes and the list closes. Kind 2 is held back by lock 16,
    // shut for that round, and the list stays.
    const struct {
        int type;
        bool lockOpen;
        bool closes;
    } cases[] = {{3, true, true}, {2, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        GameManager::getInstance().eventRewards().eventQuestList.clear();
        setLock(16, c.lockOpen);
        record(58, {1, 1, c.type, 0, 10, 0, false});
        LegendQuestPopup* list = openLegend();
        ASSERT_EQ(list->getQuestCells().size(), 1u);
        const quest_row_parts::Row& row = list->getQuestCells().at(0)->getRow();
        ASSERT_TRUE(row.quickButton->isVisible());
        tapNode(row.quickButton);
        settle();
        // Just the address is compared, so it does not matter whether a closed list still exists.
        EXPECT_EQ(hud()->getPopup(LegendQuestPopup::kName) == list, !c.closes);
        if (!c.closes) list->hidePopup();
        hud()->allPopupClose(false);
        settle();
    }
}

// The take reads the event again and the list is redrawn. A list scrolled to -300 comes back to
// -300, while one standing at 0 goes to the view's minimum offset instead.
TEST_F(LegendQuestPopupTest, ATakeKeepsTheListWhereItWasUnlessItStoodAtTheOrigin) {
    for (int idx = 1; idx <= 6; ++idx) record(58, {idx, 1, 3, 0, 2, 2, false});
    for (const bool scrolled : {true, false}) {
        LegendQuestPopup* list = openLegend();
        ASSERT_EQ(list->getQuestCells().size(), 6u);
        platform::ScrollView* view = list->getQuestList();
        const platform::Vec2 before = scrolled ? platform::Vec2(0.0f, -300.0f) : platform::Vec2::ZERO;
        view->setContentOffset(before);
        transport->forgetTransfers();
        script(kLegendTake, {claimed(127)});
        script(kLegendRead, {legendRead()});
        tapNode(list->getQuestCells().at(2)->getRow().takeButton);
        settle();
        settle();
        // Makes sure that the event was read again; otherwise an unchanged offset would prove
        // nothing.
        ASSERT_EQ(sentTo("v0/user/event/readLegendHeroEvent").size(), 1u);
        const platform::Vec2 after = view->getContentOffset();
        EXPECT_FLOAT_EQ(after.y, scrolled ? before.y : view->getMinContainerOffset().y) << "scrolled " << scrolled;
        list->hidePopup();
    }
}

// Two lists of the same name: the one whose row was taken is the one read again and redrawn.
TEST_F(LegendQuestPopupTest, ATakeRedrawsTheListItWasTakenInNotTheFirstOfItsName) {
    record(58, {1, 1, 3, 0, 2, 2, false});
    LegendQuestPopup* first = openLegend();
    LegendQuestPopup* second = openLegend();
    ASSERT_NE(first, second);
    ASSERT_EQ(first->getQuestCells().size(), 1u);
    // The later list stands first in the HUD's list and covers the earlier one, so the earlier
    // row's take is pressed through its handler.
    script(kLegendTake, {claimed(127, {{1, 2, 2, true}})});
    // The state {1, 2, 2, true} means quest 1, goal 2, progress 2, taken, which is what turns the
    // row's button into the done mark.
    script(kLegendRead, {legendRead({{1, 2, 2, true}})});
    first->getQuestCells().at(0)->onClick_Take(first->getQuestCells().at(0)->getRow().takeButton);
    settle();
    settle();
    EXPECT_TRUE(first->getQuestCells().at(0)->getRow().doneFlag->isVisible()) << "the tapped list shows the take";
    // Both lists show the same quest, whose record is taken by now, so the old button here proves
    // that the second list was not redrawn.
    EXPECT_TRUE(second->getQuestCells().at(0)->getRow().takeButton->isVisible()) << "the other list is left as it was";
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    second->hidePopup();
    first->hidePopup();
}

// The list closes while its take is under way: the take's answer still reads the quests again and
// files what the server says, and nothing shows for it.
TEST_F(LegendQuestPopupTest, ATakeAnsweredAfterTheListClosedStillReadsTheQuestsAgain) {
    // Recorded at 1 of 5. The read's answer says 4, so a count of 4 at the end shows that the
    // answer was filed.
    InfoEventQuest* other = record(58, {1, 1, 3, 0, 5, 1, false});
    record(58, {2, 1, 3, 0, 2, 2, false});
    LegendQuestPopup* list = openLegend();
    ASSERT_EQ(list->getQuestCells().size(), 2u);
    transport->forgetTransfers();
    script(kLegendTake, {claimed(127, {{2, 2, 2, true}})});
    script(kLegendRead, {legendRead({{1, 5, 4, false}, {2, 2, 2, true}})});
    tapNode(list->getQuestCells().at(1)->getRow().takeButton);
    list->hidePopup();
    settle();
    settle();
    EXPECT_EQ(sentTo("v0/user/event/readLegendHeroEvent").size(), 1u);
    EXPECT_EQ(other->getCurrentCount(), 4);
    EXPECT_EQ(hud()->getPopup(LegendQuestPopup::kName), nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// What a press sends and leaves behind when the server refuses it or there is no hero row: a
// refused take reads nothing again, a refused claim changes no form and keeps the claim offered,
// and a claim without a hero row only plays its sound.
TEST_F(LegendQuestPopupTest, ARefusedTakeOrClaimAndAClaimWithoutAHeroRowSendNothingMore) {
    // The claim is offered when the quest is taken, with or without a hero row, which is why the
    // last case can be pressed and yet sends 0 takes. In the first case the quest stays untaken,
    // so the claim stays shut.
    const struct {
        const char* name;
        bool questTaken;
        bool withHeroRow;
        bool pressClaim;
        int result;
        std::size_t takes;
        bool claimOffered;
    } cases[] = {
        {"refused take", false, true, false, 9, 1, false},
        {"refused claim", true, true, true, 9, 1, true},
        {"claim without a hero row", true, false, true, 127, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::getInstance().eventRewards().eventQuestList.clear();
        record(58, {1, 1, 3, 0, 2, 2, c.questTaken});
        if (c.withHeroRow) heroRow(false);
        LegendQuestPopup* list = openLegend();
        ASSERT_TRUE(list->isVisible());
        transport->forgetTransfers();
        script(kLegendTake, {claimed(c.result)});
        // The form and the read are scripted although neither should be asked for, so a request
        // sent by mistake would get a normal answer and show up in the checks below.
        script(kLegendForm, {formChanged(127)});
        script(kLegendRead, {legendRead()});
        tapNode(c.pressClaim ? static_cast<platform::Node*>(list->getClaimButton())
                             : list->getQuestCells().at(0)->getRow().takeButton);
        settle();
        settle();
        EXPECT_EQ(sentTo(kLegendTake).size(), c.takes);
        EXPECT_TRUE(sentTo(kLegendForm).empty());
        EXPECT_TRUE(sentTo("v0/user/event/readLegendHeroEvent").empty());
        EXPECT_EQ(list->getClaimButton()->isEnabled(), c.claimOffered);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        list->hidePopup();
        stepSeconds(3.0f);
    }
}

// The first half presses the close button and checks the HUD's own legend button, shown beforehand
// so that the hiding can be seen. The second half closes the content lock and adds a new list,
// which is dropped with the lock's message before any read is sent.
TEST_F(LegendQuestPopupTest, ClosingHidesTheHudsLegendButtonAndALockedContentNeverShows) {
    record(58, {1, 1, 3, 0, 1, 0, false});
    LegendQuestPopup* list = openLegend();
    ASSERT_TRUE(list->isVisible());
    hud()->legendRoot->setVisible(true);
    hud()->legendAlarm->setVisible(true);
    tapNode(list->getChildByName("panel")->getChildByName("close"));
    EXPECT_EQ(hud()->getPopup(LegendQuestPopup::kName), nullptr);
    EXPECT_FALSE(hud()->legendRoot->isVisible());
    EXPECT_FALSE(hud()->legendAlarm->isVisible());

    GameManager::getInstance().guide().GetInfoContentLock(LegendQuestPopup::kContentLock)->setUnlock_idx(999);
    transport->forgetTransfers();
    LegendQuestPopup* locked = LegendQuestPopup::create();
    hud()->addPopup(locked, true);
    settle();
    EXPECT_EQ(hud()->getPopup(LegendQuestPopup::kName), nullptr) << "removed without showing";
    EXPECT_EQ(toastText(), GameManager::GetContentLockMsg(GameManager::getInstance().guide().GetInfoContentLock(27)));
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_TRUE(sentTo("v0/user/event/readLegendHeroEvent").empty());
}

}  // namespace
