// The tower popup through its own opening, taps and replies: the page of floors, the gauge, the
// bubble with the boss's health, and the level choice.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "features/content_entry/counted_content_popups.h"
#include "features/dungeons/dungeon_tower_popup_fixture.h"
#include "features/tutorial/guide_popup.h"
#include "platform/core/ref_ptr.h"
#include "platform/skeleton/skeleton_animation.h"
#include "support/popup_texts.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"

namespace {

using dungeon_tower_test::DungeonTowerPopupTest;
using dungeon_tower_test::kSegmentHeight;
using dungeon_tower_test::kSelectPath;
using dungeon_tower_test::TowerState;
namespace proto = GameWeb::Document::Protocol::Definition;

// Tint of a floor already passed: with floor 7 current, floor 6 has this colour while floor 7
// stays plain white.
const platform::Color3B kTinted(100, 100, 100);
// Gauge label colour when the current floor is exactly that label's floor, 5 for the middle label
// and 10 for the top one. On other floors the label has kLight.
const platform::Color3B kYellow(246, 206, 44);
const platform::Color3B kLight(247, 245, 235);

class DungeonTowerPopupFlowTest : public DungeonTowerPopupTest {};

// Follows one opening from the request to the close. The popup must stay hidden under the loading
// cover until the read is answered, because what it draws comes from that reply.
TEST_F(DungeonTowerPopupFlowTest, OpeningReadsTheTowerBehindTheCoverThenShowsWithTheLevelPanel) {
    DungeonTowerPopup* tower = popup();
    ASSERT_NE(tower, nullptr);
    // The first three values are the highest level, the current level and the current floor. The
    // reply has to be set before showPopup, which sends the read.
    answerRead({3, 1, 7});
    // The true asks for the level panel to be up when the popup appears. Tests that open without
    // it get the tower itself, unless the level is finished.
    tower->showPopup(true);
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_FALSE(tower->isVisible());
    // The reply is handled on the main thread, so the test has to pump that thread; a plain wait
    // would never see the popup appear.
    ASSERT_TRUE(support::pumpMainThreadUntil([tower] { return tower->isVisible(); }));
    awaitReply();
    const auto reads = server.requestsTo(readPath());
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_NE(reads[0].query.find("version="), std::string::npos) << reads[0].query;
    EXPECT_NE(reads[0].query.find("useridx=" + std::to_string(kUser)), std::string::npos) << reads[0].query;
    EXPECT_EQ(user().getDungeonTowerMaxLevel(), 3);
    EXPECT_EQ(user().getDungeonTowerFloor(), 7);
    EXPECT_TRUE(tower->getLevelPanel()->isVisible());
    // The run count shows whether the per-frame update is active. It must grow while the popup
    // shows and, after hidePopup, stay equal across a further frame.
    const int runs = tower->getUpdateRuns();
    step(1.0f / 60.0f);
    EXPECT_GT(tower->getUpdateRuns(), runs);

    // The level panel keeps taps from the tower below; SELECT on the current level closes it.
    tapNode(tower->getSelectButton());
    // An ASSERT, because the next tap goes to a button underneath: with the panel still up, a
    // missing bubble would say nothing about that button.
    ASSERT_FALSE(tower->getLevelPanel()->isVisible());
    // The bubble grows in over 0.15 s.
    step(0.2f);
    tapNode(tower->getMonsterButton());
    EXPECT_TRUE(tower->getMonsterPopup()->isVisible());
    // Closing also has to drop what belongs to this showing: the bubble goes with the popup and
    // the selected floor returns to 0, so neither leaks into the next opening.
    tower->hidePopup(false);
    EXPECT_FALSE(tower->isVisible());
    EXPECT_FALSE(tower->getMonsterPopup()->isVisible());
    EXPECT_EQ(tower->getSelectedFloor(), 0);
    const int stopped = tower->getUpdateRuns();
    step(1.0f / 60.0f);
    EXPECT_EQ(tower->getUpdateRuns(), stopped);
}

// Floors are shown in pages of five. Floor 7 lies on the second page, so segment k stands for
// floor 5 + k and carries that number as its tag: segment 1 is floor 6, segment 5 is floor 10.
TEST_F(DungeonTowerPopupFlowTest, ThePageAtFloorSevenShowsFloorsSixToTen) {
    DungeonTowerPopup* tower = open({3, 1, 7});
    ASSERT_NE(tower, nullptr);
    EXPECT_FALSE(tower->getLevelPanel()->isVisible());
    const char* labels[] = {"6F", "7F", "8F", "9F", "10F"};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(segmentText(tower, k), labels[k - 1]);
        EXPECT_EQ(segment(tower, k)->getTag(), 5 + k);
        // The icon is the lock. Segments 3 to 5 are floors 8 to 10, above the current floor 7;
        // floors 6 and 7 have none.
        EXPECT_EQ(segment(tower, k)->icon->isVisible(), k >= 3) << "locked above the current floor";
    }
    EXPECT_EQ(segment(tower, 1)->getColor(), kTinted);
    EXPECT_EQ(segment(tower, 2)->getColor(), platform::Color3B::WHITE);
    // The waiting figure stands on the current floor, and floor 7 is segment 2 of this page.
    EXPECT_EQ(tower->getWaiting()->getPosition(), segment(tower, 2)->getPosition());
    // On this upper page the segment below the first numbered one and the lower band are drawn,
    // and the grounds and hills at the foot of the tower are not.
    EXPECT_TRUE(segment(tower, 0)->isVisible());
    EXPECT_TRUE(tower->getLowerBandLayer()->isVisible());
    for (platform::Sprite* ground : tower->getGrounds()) EXPECT_FALSE(ground->isVisible());
    for (platform::Sprite* hill : tower->getHills()) EXPECT_FALSE(hill->isVisible());
    // The title's text key tells an ordinary floor from a boss floor: common_2156 here,
    // common_2157 once floor 10 is selected.
    EXPECT_EQ(tower->getFloorTitle()->getString(), "common_2156");
    EXPECT_EQ(tower->getFloorLevel()->getString(), "common_2306 " + std::to_string(dungeon_tower_test::monsterLevel(1, 7)));
    EXPECT_FALSE(tower->getHealthBar()->isVisible());
    // Floor 7's second reward is none: its cell is left out.
    EXPECT_TRUE(tower->getRewardCells().at(0)->isVisible());
    EXPECT_FALSE(tower->getRewardCells().at(1)->isVisible());
    // Half a second is longer than a scroll needs here, so an offset of 0 means that opening on
    // segment 2 leaves the tower where it rests.
    step(0.5f);
    EXPECT_FLOAT_EQ(tower->getTowerView()->getContentOffset().y, 0.0f);
}

// The fill is the floor divided by ten and held at 1: floor 7 gives 0.7, and floor 11, which
// stands for a level with all ten floors cleared, still gives 1.0. The other columns pin what
// changes when the floor falls on a label or passes it.
TEST_F(DungeonTowerPopupFlowTest, TheGaugeFollowsTheFloorReached) {
    // A reward is checked once its floor has been passed, not when it is reached: at floor 5 the
    // middle check is still off, at 7 it is on, and the top check waits for 11.
    const struct {
        unsigned floor;
        float fill;
        bool current;
        bool marker;
        platform::Color3B middle;
        platform::Color3B top;
        bool middleCheck;
        bool topCheck;
        const char* currentText;
    } cases[] = {
        {7, 0.7f, true, true, kLight, kLight, true, false, "7F"},
        {5, 0.5f, false, true, kYellow, kLight, false, false, "5F"},
        {10, 1.0f, false, false, kLight, kYellow, true, false, "10F"},
        {11, 1.0f, true, true, kLight, kLight, true, true, "10F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        DungeonTowerPopup* tower = open({3, 1, c.floor});
        ASSERT_NE(tower, nullptr);
        EXPECT_FLOAT_EQ(tower->getGaugeFill()->getScaleY(), c.fill);
        EXPECT_EQ(tower->getMiddleLabel()->getString(), "5F");
        EXPECT_EQ(tower->getTopLabel()->getString(), "10F");
        // The text is set even when the label is hidden. At floors 5 and 10 it would sit on the
        // middle or top label, so the fixed label turns yellow instead. Floor 11 still reads 10F,
        // since no eleventh floor exists.
        EXPECT_EQ(tower->getCurrentLabel()->getString(), c.currentText);
        EXPECT_EQ(tower->getCurrentLabel()->isVisible(), c.current);
        EXPECT_EQ(tower->getMarker()->isVisible(), c.marker);
        EXPECT_EQ(tower->getMiddleLabel()->getColor(), c.middle);
        EXPECT_EQ(tower->getTopLabel()->getColor(), c.top);
        EXPECT_EQ(checkShown(tower->getMiddleRewardCell()), c.middleCheck);
        EXPECT_EQ(checkShown(tower->getTopRewardCell()), c.topCheck);
        EXPECT_EQ(tower->getLevelButton()->label->getString(), "common_2065 1");
        // Floor 11 of ten means nothing is left to climb on this level, which disables SELECT and
        // makes the popup fall back to the level panel.
        const bool finished = c.floor == 11;
        EXPECT_EQ(tower->getSelectButton()->isEnabled(), !finished);
        // A finished level opens on the level panel even without asking for it.
        EXPECT_EQ(tower->getLevelPanel()->isVisible(), finished);
    }
}

// The boss's health as the popup reads it: a fighter of the boss's hero at its levels.
double bossHealth() {
    // Without the hero's row the result is 0, which the caller's ASSERT_GT turns into a failure
    // before it is used as a divisor or a damage value.
    const InfoUnit* record = GameManager::getInstance().characters().GetCharacterInfo(1);
    if (record == nullptr) return 0.0;
    // The boss's level, evolution and reinforcement are set on a copy. The record belongs to the
    // shared character tables, and changing it there would alter the hero for every later reader.
    auto* copy = new InfoUnit(*record);
    copy->setLevel(dungeon_tower_test::bossLevel(1, 10));
    copy->setEvolution(2);
    copy->setReinforce(1);
    copy->setIsTowerEnemy(true);
    double health = 0.0;
    if (Character* probe = Character::create(copy, false, static_cast<CharacterNode::PLACE>(2), false)) {
        // The group, equipment and tower-enemy flag have to be in place before resetCharacter, so
        // that the maximum health is read from a fighter already set up as the boss.
        probe->setGroup(1);
        probe->setEquip(1);
        probe->resetCharacter();
        // The fraction is cut after the doubling, not before it: the two orders can differ by one
        // point. The value is taken before cleanup, while the probe is still set up.
        health = std::trunc(2.0 * static_cast<double>(probe->getMaxHP()));
        probe->cleanup();
    }
    // autorelease puts off giving up the reference that new created, so the copy is not destroyed
    // on the spot while the probe may still point to it.
    static_cast<platform::Ref*>(copy)->autorelease();
    return health;
}

// The health bar shows what is left after the damage in the read reply. The test covers a
// half-empty and a full bar through the popup, and the lower limit through bossHealthShare
// directly.
TEST_F(DungeonTowerPopupFlowTest, TappingABossFloorScrollsToItAndShowsTheBossesHealth) {
    const double health = bossHealth();
    ASSERT_GT(health, 0.0);
    const struct {
        unsigned damage;
        // Damage is a whole number, so half of an odd health loses a half point: 2469 gives 1234
        // and a share of 1235 / 2469, about 0.5002. That is why the bar is compared with a
        // tolerance and not exactly.
        float share;
    } cases[] = {{static_cast<unsigned>(health / 2.0), 0.5f}, {0, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        // The sixth value is the damage already done to the boss. The current floor stays 7, so
        // floor 10 is looked at while still locked.
        DungeonTowerPopup* tower = open({3, 1, 7, 0, 0, c.damage});
        ASSERT_NE(tower, nullptr);
        // The player scrolls up the tower to the page's top floor first.
        tower->getTowerView()->setContentOffset(tower->getTowerView()->getMinContainerOffset());
        tapNode(segment(tower, 5));
        // The selection changes with the tap itself; the scroll that follows takes time, hence the
        // steps before the offset is read.
        EXPECT_EQ(tower->getSelectedFloor(), 10);
        step(0.3f);
        step(0.05f);
        // Floor 7 on segment 2 rests at offset 0, and floor 10 on segment 5 is three segments
        // higher, so the tower moves down by three. The popup counts in whole units, so the
        // segment height is cut before it is multiplied.
        EXPECT_FLOAT_EQ(tower->getTowerView()->getContentOffset().y, -3.0f * std::trunc(kSegmentHeight));
        EXPECT_EQ(tower->getFloorTitle()->getString(), "common_2157");
        EXPECT_EQ(tower->getFloorLevel()->getString(), "common_2306 " + std::to_string(dungeon_tower_test::bossLevel(1, 10)));
        EXPECT_TRUE(tower->getHealthBar()->isVisible());
        EXPECT_NEAR(tower->getHealthFill()->getScaleX(), c.share, 0.001f);
    }
    // The arguments are health, then damage. 100 - 250 is negative, and a negative scale would
    // draw the bar mirrored, so the share stops at 0.
    EXPECT_FLOAT_EQ(DungeonTowerPopup::bossHealthShare(100.0, 250.0), 0.0f) << "more damage than health is an empty bar";
}

// A lock stops a floor from being played, not from being looked at: tapping floor 9 while 7 is
// current selects it and fills the title, level and enemy bubble for floor 9.
TEST_F(DungeonTowerPopupFlowTest, ALockedFloorStillShowsItsContentAndItsEnemies) {
    DungeonTowerPopup* tower = open({3, 1, 7});
    ASSERT_NE(tower, nullptr);
    // Brings the top of the page into the view; a tap on a segment scrolled out of sight would not
    // count as a tap on it.
    tower->getTowerView()->setContentOffset(tower->getTowerView()->getMinContainerOffset());
    tapNode(segment(tower, 4));
    EXPECT_EQ(tower->getSelectedFloor(), 9);
    EXPECT_EQ(tower->getFloorTitle()->getString(), "common_2156");
    EXPECT_EQ(tower->getFloorLevel()->getString(), "common_2306 " + std::to_string(dungeon_tower_test::monsterLevel(1, 9)));
    step(0.2f);
    tapNode(tower->getMonsterButton());
    EXPECT_TRUE(tower->getMonsterPopup()->isVisible());
    EXPECT_EQ(tower->getMonsterTitle()->getString(), "common_161 9");
    // On an ordinary floor each cell is filled, and each enemy has the level of the selected
    // floor, not that of the current floor 7.
    for (CellUnit* unit : tower->getMonsterCells()) {
        ASSERT_NE(unit->getInfo(), nullptr);
        EXPECT_EQ(unit->getInfo()->getLevel(), dungeon_tower_test::monsterLevel(1, 9));
    }
    // The table's own record keeps its level.
    EXPECT_NE(GameManager::getInstance().characters().GetCharacterInfo(1)->getLevel(), dungeon_tower_test::monsterLevel(1, 9));
    // The segment of floor 10. Hiding the bubble here matters because its contents belong to floor
    // 9, which is no longer selected.
    tapNode(segment(tower, 5));
    EXPECT_FALSE(tower->getMonsterPopup()->isVisible()) << "a floor tap hides the enemies";
    // A boss floor shows the boss alone, in the first cell.
    step(0.35f);
    tapNode(tower->getMonsterButton());
    ASSERT_TRUE(tower->getMonsterPopup()->isVisible());
    EXPECT_EQ(tower->getMonsterTitle()->getString(), "common_161 10");
    ASSERT_NE(tower->getMonsterCells().at(0)->getInfo(), nullptr);
    EXPECT_EQ(tower->getMonsterCells().at(0)->getInfo()->getLevel(), dungeon_tower_test::bossLevel(1, 10));
    // The cells were filled for floor 9 just before, so an empty info in cells 1 and up also shows
    // that the earlier enemies were cleared away.
    for (int i = 1; i < DungeonTowerPopup::kMonsterCells; ++i)
        EXPECT_EQ(tower->getMonsterCells().at(static_cast<std::size_t>(i))->getInfo(), nullptr) << i;
}

// Neither the enemies button nor the floors swallow a tap in the scrolling tower, and the bubble
// hangs over the floors: the floor under the button must not take the tap and close the popup.
TEST_F(DungeonTowerPopupFlowTest, TheEnemiesButtonOverAFloorKeepsThePopupItOpens) {
    DungeonTowerPopup* tower = open({3, 1, 1});
    ASSERT_NE(tower, nullptr);
    step(0.2f);
    const platform::Node* button = tower->getMonsterButton();
    // The button's centre in world space. Both nodes have different parents, so world space is the
    // common ground for laying one over the other.
    const platform::Vec2 at = button->convertToWorldSpace(
        platform::Vec2(button->getContentSize().width / 2.0f, button->getContentSize().height / 2.0f));
    // The third floor's segment, as wide as the shipped art, lies under the button.
    ZubNode::ZubSpriteButton* floor = segment(tower, 3);
    // The fixture's pictures need not have the size of real art, so the touch area is widened by
    // hand until the two really overlap.
    floor->setTextureSize(platform::Size(600.0f, 200.0f));
    floor->setPosition(floor->getParent()->convertToNodeSpace(at));
    const int selected = tower->getSelectedFloor();
    // Guards the test itself: if the covered floor were already selected, a tap that wrongly
    // reached it would leave the selection unchanged and the last check would pass anyway.
    ASSERT_NE(floor->getTag(), selected);

    tapNode(button);
    step(0.05f);
    EXPECT_TRUE(tower->getMonsterPopup()->isVisible());
    EXPECT_EQ(tower->getSelectedFloor(), selected);
}

// A player with highest level 1 and no level chosen yet: level 0 and floor 0. The first part
// checks how that state is drawn, the second walks SELECT, the alert and the reply through four
// refusals and then a success.
TEST_F(DungeonTowerPopupFlowTest, ALevelIsChosenFromNothingThroughTheAlert) {
    DungeonTowerPopup* tower = open({1, 0, 0}, true);
    ASSERT_NE(tower, nullptr);
    const char* labels[] = {"1F", "2F", "3F", "4F", "5F"};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(segmentText(tower, k), labels[k - 1]);
        // With current floor 0 every floor lies above it, so all five are locked; none is tinted,
        // because none has been passed.
        EXPECT_TRUE(segment(tower, k)->icon->isVisible()) << k;
        EXPECT_EQ(segment(tower, k)->getColor(), platform::Color3B::WHITE) << k;
    }
    EXPECT_TRUE(tower->getLevelPanel()->isVisible());
    // With no current level the focus falls on level 1, shown by the second box picture and by the
    // level that SELECT will send.
    EXPECT_EQ(cell(tower, 1)->getBoxImage(), "res/ui/infinity/infinity_box_2.png");
    EXPECT_EQ(tower->getSelectLevel(), 1);
    // Levels above the highest one are locked, but not alike: level 2, the next to open, also
    // explains itself with a text, while level 3 has just the icon and takes no taps.
    EXPECT_TRUE(cell(tower, 2)->getLockOverlay()->isVisible());
    EXPECT_TRUE(cell(tower, 2)->getLockText()->isVisible());
    EXPECT_TRUE(cell(tower, 3)->getLockIcon()->isVisible());
    EXPECT_FALSE(cell(tower, 3)->getLockText()->isVisible());
    EXPECT_FALSE(cell(tower, 3)->getTouchButton()->isEnabled());

    // Codes 74 and 11 have texts of their own, 0 falls to the general text with the code behind
    // it, and 3 shows no toast at all.
    const struct {
        std::int32_t result;
        const char* toast;
    } refusals[] = {{74, "common_2149"}, {11, "common_2148"}, {0, "common_1004 0"}, {3, ""}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.result);
        // Clears the toast of the case before. Otherwise its text could still be found, and the
        // last case, which expects none, would fail on the toast for code 0.
        PopupManager::getInstance()->hideToastPopup();
        answerSelect(r.result, 0, 0);
        // Requests add up over the loop, so each round waits for one more than it found; a fixed
        // count of 1 would be met at once from the second round on.
        const std::size_t sent = server.requestsTo(kSelectPath).size();
        tapNode(tower->getSelectButton());
        EXPECT_EQ(alertText(), "common_1017|common_2147 1");
        tapAlertYes();
        awaitRequests(kSelectPath, sent + 1);
        awaitReply();
        EXPECT_EQ(support::shownToastText(), r.toast);
        EXPECT_TRUE(tower->getLevelPanel()->isVisible());
        // A refusal must leave the player without a level, which also keeps the panel up and lets
        // the next round start from the same state.
        EXPECT_EQ(user().getDungeonTowerLevel(), 0);
    }
    // Code 127 is success. The reply's level 1 and floor 1 are what the player and the tower show
    // afterwards.
    answerSelect(127, 1, 1);
    tapNode(tower->getSelectButton());
    tapAlertYes();
    // The four refused requests plus this one.
    awaitRequests(kSelectPath, 5);
    awaitReply();
    EXPECT_EQ(sentLevels(kSelectPath), (std::vector<unsigned>{1, 1, 1, 1, 1}));
    EXPECT_EQ(user().getDungeonTowerLevel(), 1);
    EXPECT_EQ(user().getDungeonTowerFloor(), 1);
    EXPECT_FALSE(tower->getLevelPanel()->isVisible());
    EXPECT_EQ(tower->getCurrentLabel()->getString(), "1F");
    EXPECT_EQ(segment(tower, 1)->icon->isVisible(), false) << "floor 1 is the current one";
}

// The reply arrives after the popup was closed. The player's data must still take it, since the
// server has made the choice, but the hidden popup must not be touched.
TEST_F(DungeonTowerPopupFlowTest, ALevelChosenAfterThePopupClosedKeepsTheStateAndDrawsNothing) {
    DungeonTowerPopup* tower = open({1, 0, 0}, true);
    ASSERT_NE(tower, nullptr);
    server.route("POST", kSelectPath, support::heldReply(support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                     return proto::Createproto_selectDungeonTowerLevelReply(fbb, 127, 1, 1);
                 })));
    tapNode(tower->getSelectButton());
    tapAlertYes();
    // The request has to reach the server before the popup closes, or the test would not be
    // closing over an outstanding reply.
    awaitRequests(kSelectPath, 1);
    tower->hidePopup(false);
    server.release();
    awaitReply();
    // The cover has to come down although the popup that raised it is hidden; left up, it would
    // block whatever the player opens next.
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(user().getDungeonTowerLevel(), 1);
    EXPECT_EQ(user().getDungeonTowerFloor(), 1);
    EXPECT_FALSE(tower->isVisible());
    EXPECT_TRUE(tower->getLevelPanel()->isVisible()) << "the hidden popup was not redrawn";
    // The next opening's bubble follows its own read, not the late reply's floor.
    tower = open({1, 1, 3});
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->getSelectedFloor(), 3);
}

// Choosing the level one is already on changes nothing, so it needs neither the alert nor a
// request.
TEST_F(DungeonTowerPopupFlowTest, SelectOnTheCurrentLevelOnlyClosesThePanel) {
    DungeonTowerPopup* tower = open({3, 1, 7}, true);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->getSelectLevel(), 1) << "drawing the list focuses the current level";
    tapNode(tower->getSelectButton());
    EXPECT_FALSE(tower->getLevelPanel()->isVisible());
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
    // Lets a request sent by mistake arrive first; counting straight after the tap could find none
    // just because it was still on its way.
    settle();
    EXPECT_EQ(server.requestsTo(kSelectPath).size(), 0u);
}

TEST_F(DungeonTowerPopupFlowTest, JoinOpensTheTowersDeckPopupAndTheInfoButtonTheTowersHelp) {
    DungeonTowerPopup* tower = open({3, 1, 7}, true);
    ASSERT_NE(tower, nullptr);
    tapNode(tower->getInfoButton());
    auto* guide = dynamic_cast<GuidePopup*>(GameSceneUI::getInstance()->getPopup("GuidePopup"));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getGuideType(), 12);
    EXPECT_TRUE(guide->isVisible());
    // The guide lies over the tower and has to go before SELECT can be tapped. SELECT in turn
    // closes the level panel, which would otherwise keep the tap from the join button.
    guide->hidePopup();
    tapNode(tower->getSelectButton());
    tapNode(tower->getJoinButton());
    PopupBase* deck = GameSceneUI::getInstance()->getPopup(GenomeTowerContentPopup::kName);
    ASSERT_NE(deck, nullptr);
    EXPECT_TRUE(support::pumpMainThreadUntil([deck] { return deck->isVisible(); }));
    awaitReply();
    deck->hidePopup();
}

// The refused replies deliberately carry new goods and counts. None of these may be taken over,
// because for any code but success the player's state has to stay as it was.
TEST_F(DungeonTowerPopupFlowTest, ARefusedDailyClaimToastsItsCodesTextAndChangesNothing) {
    const struct {
        std::int32_t result;
        const char* toast;
    } refusals[] = {{2, "common_2179"}, {10, "common_2152"}, {11, "common_2141"},
                    {15, "common_2154"}, {0, "common_1004 0"}, {3, ""}};
    // Floor 11 makes level 1 a finished level, whose cell offers the daily claim.
    DungeonTowerPopup* tower = open({3, 1, 11, 0, 0});
    ASSERT_NE(tower, nullptr);
    // A known amount that differs from the 4321 in the reply, so taking the reply's value by
    // mistake would show.
    user().setGoods(2, 500);
    std::size_t sent = 0;
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.result);
        PopupManager::getInstance()->hideToastPopup();
        answerDaily(r.result, 4321, 1, 1);
        tapNode(cell(tower, 1)->getClearButton());
        awaitRequests(dungeon_tower_test::kDailyPath, ++sent);
        awaitReply();
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(support::shownToastText(), r.toast);
        EXPECT_EQ(user().getDungeonTowerFreeClear(), 0);
        EXPECT_EQ(user().getDungeonTowerPaidClear(), 0);
        EXPECT_EQ(user().getGoods(2), 500u);
        // The shared reward popup may not exist yet if nothing has opened it, and that counts as
        // not shown.
        RewardPopup* rewards = RewardPopup::shared();
        EXPECT_TRUE(rewards == nullptr || !rewards->isVisible());
    }
}

// A claim counts as soon as the server grants it, so counts and goods are kept in each case;
// drawing the tower and checking the reward popup's texts apply when the tower is still open.
TEST_F(DungeonTowerPopupFlowTest, AClaimedDailyRewardKeepsItsCountsWhetherOrNotThePopupStillShows) {
    // The reply's counts are unsigned and the player's signed. 0x80000000 is 2147483648, one more
    // than INT32_MAX; a plain cast would make it negative, so both large values stop at INT32_MAX.
    const struct {
        const char* name;
        bool paysTicket;
        bool closedFirst;
        unsigned freeClear;
        unsigned paidClear;
        std::int32_t keptFree;
        std::int32_t keptPaid;
    } cases[] = {
        {"no reward entries", false, false, 1, 2, 1, 2},
        {"counts beyond the player's range", true, false, 0xFFFFFFFFu, 0x80000000u, INT32_MAX, INT32_MAX},
        // Last: the server lets every held reply go once it is released.
        {"closed before the reply", true, true, 2, 0, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DungeonTowerPopup* tower = open({3, 1, 11});
        ASSERT_NE(tower, nullptr);
        user().setGoods(2, 500);
        const std::string reply = dailyReply(127, 4321, c.freeClear, c.paidClear, c.paysTicket);
        server.route("POST", dungeon_tower_test::kDailyPath,
                     c.closedFirst ? support::heldReply(reply) : support::ScriptedReply{200, reply});
        const std::size_t sent = server.requestsTo(dungeon_tower_test::kDailyPath).size();
        // Taken before the tap, so that a later rise can be put down to this claim and not to an
        // earlier case.
        const int topDraws = GameSceneUI::getInstance()->getTopInfoDraws();
        tapNode(cell(tower, 1)->getClearButton());
        awaitRequests(dungeon_tower_test::kDailyPath, sent + 1);
        if (c.closedFirst) {
            tower->hidePopup(false);
            // Only a redraw of the shown popup would bring the level panel back.
            tower->getLevelPanel()->setVisible(false);
            EXPECT_EQ(GameSceneUI::getInstance()->getTopInfoDraws(), topDraws) << "the reply is still held";
            server.release();
        }
        awaitReply();
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(user().getDungeonTowerFreeClear(), c.keptFree);
        EXPECT_EQ(user().getDungeonTowerPaidClear(), c.keptPaid);
        // The reply holds the new total, not a gain: 500 becomes 4321, not 4821.
        EXPECT_EQ(user().getGoods(2), 4321u);
        EXPECT_GT(GameSceneUI::getInstance()->getTopInfoDraws(), topDraws);
        EXPECT_EQ(tower->getLevelPanel()->isVisible(), !c.closedFirst);
        RewardPopup* rewards = RewardPopup::shared();
        ASSERT_NE(rewards, nullptr);
        if (!c.closedFirst) {
            EXPECT_TRUE(rewards->isVisible());
            EXPECT_EQ(rewards->getTitle(), "common_2150 1");
            EXPECT_EQ(rewards->getText(), "common_2151");
        }
        // The reward popup is shared between the cases; left open, it would lie over the next
        // tower and its tap.
        rewards->hidePopup();
    }
}

// Runs the tower's three requests, the read, the level choice and the daily claim, through the
// fixture's check that no outcome leaves the loading cover up. The level choice and the claim use
// refusal replies, so no attempt changes what the next one starts from.
TEST_F(DungeonTowerPopupFlowTest, EveryRequestLowersTheCoverWhateverBecomesOfItsReply) {
    DungeonTowerPopup* tower = open({1, 0, 0}, true);
    ASSERT_NE(tower, nullptr);
    const std::string read = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readDungeonTowerReply(fbb, 1);
    });
    expectUnansweredLeaveNoHold(*tower, "GET", readPath(), read, [tower] { tower->showPopup(true); });
    const std::string chosen = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_selectDungeonTowerLevelReply(fbb, 74);
    });
    expectUnansweredLeaveNoHold(*tower, "POST", kSelectPath, chosen, [tower] {
        // Sets the level anew for each attempt, so that SELECT asks about level 1 whatever an
        // earlier attempt left focused.
        tower->setSelectLevel(1);
        tapNode(tower->getSelectButton());
        tapAlertYes();
    });
    const std::string claimed = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_dungeonTowerDailyRewardReply(fbb, 10);
    });
    expectUnansweredLeaveNoHold(*tower, "POST", dungeon_tower_test::kDailyPath, claimed,
                                [tower] { tower->sendOnceClearReward(); });
}

// Editing the team in the popup sets a changed flag. Closing normally rebuilds the field team and
// clears the flag, but when the scene is already rebuilding its characters the popup leaves both
// alone, so the flag that stays set is the sign that nothing was done.
TEST_F(DungeonTowerPopupFlowTest, ClosingAfterATeamEditRestoresTheFieldTeamUnlessAJoinRebuildsIt) {
    GameScene* scene = GameScene::getInstance();
    const struct {
        bool rebuilding;
        bool keptFlag;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rebuilding);
        DungeonTowerPopup* tower = open({3, 1, 7});
        ASSERT_NE(tower, nullptr);
        tower->onChangeDeck(true);
        scene->setChangeCharacter(c.rebuilding);
        // Closes the way a player does. This path does the restoring, unlike the direct
        // hidePopup(false) further down.
        tapNode(tower->getTowerPanel()->getChildByName("POPUP"));
        EXPECT_FALSE(tower->isVisible());
        EXPECT_EQ(tower->getTeamChanged(), c.keptFlag);
    }
    scene->setChangeCharacter(false);
    // Entering through the deck popup hides the popup without either.
    DungeonTowerPopup* tower = open({3, 1, 7});
    tower->onChangeDeck(true);
    tower->hidePopup(false);
    EXPECT_TRUE(tower->getTeamChanged());
    EXPECT_FALSE(open({3, 1, 7})->getTeamChanged()) << "every opening clears it";

    // Standing in the tower, closing takes the player out and leaves the edit to the field.
    UserInfo& info = user();
    // The player and the scene are shared with other tests, and leaving the tower changes these
    // values. They are put back by index in this same order, so a new entry belongs at the end.
    const std::vector<int> saved{info.fieldX, info.fieldY, info.prevFieldX, info.prevFieldY, scene->getCurrentFieldType(),
                                info.fieldDungeonIdx};
    tower = open({3, 1, 7});
    ASSERT_NE(tower, nullptr);
    tower->onChangeDeck(true);
    // Position 1000, 1000 together with field type 101 puts the player inside the tower; 12 and 7
    // are the field position from before entering.
    info.fieldX = info.fieldY = 1000;
    info.prevFieldX = 12;
    info.prevFieldY = 7;
    scene->setCurrentFieldType(101);
    tapNode(tower->getTowerPanel()->getChildByName("POPUP"));
    EXPECT_FALSE(tower->isVisible());
    EXPECT_FALSE(scene->isDungeonTower());
    EXPECT_TRUE(tower->getTeamChanged()) << "leaving the tower rebuilds no field team";
    info.fieldX = saved[0];
    info.fieldY = saved[1];
    info.prevFieldX = saved[2];
    info.prevFieldY = saved[3];
    scene->setCurrentFieldType(saved[4]);
    info.fieldDungeonIdx = saved[5];
    scene->setChangeCharacter(false);
}

}  // namespace
