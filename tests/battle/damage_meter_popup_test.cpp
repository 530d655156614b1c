/*
 * Checks the damage statistics popup with real fighters whose tallies are set by hand. The
 * fighters join the battle's two lists, showPopup fills the rows from those lists and a field
 * type, and the tests then read labels, gauges, row visibility and content height straight from
 * the popup. The popup sorts the caller's lists in place, so a ranking shows in the battle's own
 * team order as well as in the rows. Fighters have to be in place before showPopup, which is the
 * call that draws them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/character.h"
#include "battle/damage_meter.h"
#include "battle/damage_meter_item.h"
#include "battle/damage_meter_popup.h"
#include "battle_join_field.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"

namespace {

// The popup over the battle's two lists, shown on the HUD as the meter's button shows it.
class DamageMeterPopupTest : public BattleJoinTest {
protected:
    // The base fixture runs first, because the popup goes onto the HUD of the scene it sets up.
    // The two strings are the titles the tests expect: common_1341 for the plain form, common_972
    // for the arena form.
    void SetUp() override {
        BattleJoinTest::SetUp();
        Language::SetTextTable(0, {{"common_1341", "Statistics"}, {"common_972", "Arena"}});
        popup = DamageMeterPopup::create();
        scene()->getHud()->addPopup(popup, true);
    }

    // The text table is static and outlives the fixture, so it is emptied here; otherwise these
    // strings would still be in force for the next test.
    void TearDown() override {
        Language::SetTextTable(0, {});
        BattleJoinTest::TearDown();
    }

    // The record comes from the hero or the monster table according to the side. The tallies are
    // written last, after placing and pausing, so nothing in the set-up can overwrite them.
    Character* fighter(bool mine, int id, double sent, double received = 0) {
        InfoCharacter* record = mine ? static_cast<InfoCharacter*>(hero(id)) : static_cast<InfoCharacter*>(monster(id));
        Character* actor = place(Character::create(record, mine, CharacterNode::PLACE_FIELD, false), mine, {100, 100});
        actor->pauseCharacter();
        actor->setSendDamage(sent);
        actor->setRecvDamage(received);
        return actor;
    }

    // Tallies rise with the id, so the order of joining is the reverse of the ranking: fill(3, 6)
    // gives heroes 101 to 103 with 100, 200 and 300, and enemies 2001 to 2006 with 50 up to 300. A
    // test that finds 103 in front has therefore seen a sort.
    void fill(int heroes, int enemies) {
        for (int i = 0; i < heroes; ++i) fighter(true, 101 + i, 100.0 * (i + 1));
        for (int i = 0; i < enemies; ++i) fighter(false, 2001 + i, 50.0 * (i + 1));
    }

    // The background's width tells the two forms apart: 540 when one side is shown, 188 when both
    // are.
    static float barWidth(const DamageMeterItem* row) { return row->gaugeBackground->getContentSize().width; }

    DamageMeterPopup* popup = nullptr;
};

TEST_F(DamageMeterPopupTest, TheWorldFieldShowsThePlayersSideAloneOnWideBars) {
    fill(3, 6);
    popup->showPopup(battle->myTeamList(), battle->enemyTeamList(), 1);
    EXPECT_EQ(popup->titleLabel->getString(), "Statistics");
    EXPECT_EQ(popup->centerLabel->getString(), "");
    EXPECT_FALSE(popup->leftNameLabel->isVisible());
    EXPECT_FALSE(popup->rightGradeIcon->isVisible());
    for (const DamageMeterItem* row : popup->rightItems) EXPECT_FALSE(row->isVisible());
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(barWidth(popup->leftItems[static_cast<std::size_t>(i)]), 540.0f);
    // The height follows the longer list even though that side is hidden: six enemies against
    // three heroes give 6 * 142 + 40 = 892.
    EXPECT_FLOAT_EQ(popup->getContentHeight(), 892.0f);
    // Sorted by damage sent: hero 103 first, on a full bar.
    EXPECT_EQ(battle->getMyTeam().front()->getInfo()->getIdx(), 103);
    EXPECT_EQ(popup->leftItems[0]->valueLabel->getString(), "300");
    EXPECT_FLOAT_EQ(popup->leftItems[0]->gauge->getPercentage(), 100.0f);
    // Rows 3 and 4 have no hero behind them but remain as blank rows without a value; row 5 is the
    // first one hidden.
    EXPECT_FALSE(popup->leftItems[3]->valueLabel->isVisible());
    EXPECT_TRUE(popup->leftItems[4]->isVisible());
    EXPECT_FALSE(popup->leftItems[5]->isVisible());
}

TEST_F(DamageMeterPopupTest, TheScaleIsTheTruncatedBestOfBothSidesButInTheRaids) {
    std::vector<Character*> left = {fighter(true, 101, 1234.9), fighter(true, 102, 617)};
    std::vector<Character*> right = {fighter(false, 2001, 1234.2)};
    std::vector<Character*> stronger = {fighter(false, 2002, 5000.7)};
    struct Case {
        const char* name;
        std::vector<Character*>* right;
        int fieldType;
        int scale;
    };
    const std::vector<Case> cases = {
        {"left best wins", &right, 0, 1234},
        {"right best wins", &stronger, 0, 5000},
        {"the lab keeps the left", &stronger, 16, 1234},
        {"the guild raid keeps the left", &stronger, 102, 1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scale is the best tally cut to an integer, so 5000.7 against 1234.9 gives 5000. For
        // types 16 and 102 the right side is left out and the same pair gives 1234.
        EXPECT_EQ(DamageMeterPopup::scaleOf(left, *c.right, DamageMeterItem::SEND_DAMAGE, c.fieldType), c.scale);
    }
    popup->showPopup(left, right, 0);
    // The bars are scaled to the truncated 1234, not to the leader's 1234.9: half of it is half a
    // bar, and both leaders go past a full bar, which stops at full.
    EXPECT_FLOAT_EQ(popup->leftItems[1]->gauge->getPercentage(), 50.0f);
    EXPECT_FLOAT_EQ(popup->leftItems[0]->gauge->getPercentage(), 100.0f);
    EXPECT_FLOAT_EQ(popup->rightItems[0]->gauge->getPercentage(), 100.0f);
    EXPECT_EQ(popup->centerLabel->getString(), "VS");
    EXPECT_FLOAT_EQ(barWidth(popup->rightItems[0]), 188.0f);

    std::vector<Character*> none;
    // Type 16 counts the left list alone, and that list is empty, so the scale is 0 although the
    // right side has 1234.2.
    EXPECT_EQ(DamageMeterPopup::scaleOf(none, right, DamageMeterItem::SEND_DAMAGE, 16), 0);
    popup->showPopup(none, right, 1);
    EXPECT_FLOAT_EQ(popup->leftItems[0]->gauge->getPercentage(), 0.0f);
    EXPECT_FALSE(popup->leftItems[0]->valueLabel->isVisible());
    // The single fighter on the right sets the height, 142 + 40 = 182, although the left list is
    // empty.
    EXPECT_FLOAT_EQ(popup->getContentHeight(), 1.0f * 142 + 40);
}

TEST_F(DamageMeterPopupTest, TheArenaFormShowsBothSidesUnderVs) {
    fill(7, 5);
    // Passing two names fills the side labels, and the title then comes from common_972 instead of
    // common_1341.
    popup->showPopup(battle->myTeamList(), battle->enemyTeamList(), 3, 4, "me", "them");
    EXPECT_EQ(popup->titleLabel->getString(), "Arena");
    EXPECT_EQ(popup->centerLabel->getString(), "VS");
    EXPECT_EQ(popup->leftNameLabel->getString(), "me");
    EXPECT_EQ(popup->rightNameLabel->getString(), "them");
    // Seven heroes outnumber five enemies, so the height is 7 * 142 + 40 = 1034.
    EXPECT_FLOAT_EQ(popup->getContentHeight(), 1034.0f);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(popup->leftItems[static_cast<std::size_t>(i)]->isVisible());
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(popup->rightItems[static_cast<std::size_t>(i)]->isVisible());
    EXPECT_FALSE(popup->rightItems[5]->isVisible());
    EXPECT_FALSE(popup->leftItems[7]->isVisible());
}

TEST_F(DamageMeterPopupTest, ATabSortsTheCallersListsByItsTally) {
    // Damage sent ranks the heroes 101, 102, 103, damage received 102 (90), 103 (40), 101 (10), so
    // the second tab's order cannot be mistaken for the first one's.
    fighter(true, 101, 300, 10);
    fighter(true, 102, 200, 90);
    fighter(true, 103, 100, 40);
    popup->showPopup(battle->myTeamList(), battle->enemyTeamList(), 1);
    popup->onClick_tab(popup->tabButtons[1]);
    std::vector<int> order;
    for (const Character* member : battle->getMyTeam()) order.push_back(member->getInfo()->getIdx());
    EXPECT_EQ(order, (std::vector<int>{102, 103, 101}));
    // The tab in force is the disabled one; choosing another enables it again.
    EXPECT_FALSE(popup->tabButtons[1]->isEnabled());
    EXPECT_TRUE(popup->tabButtons[0]->isEnabled());
    EXPECT_EQ(popup->leftItems[0]->valueLabel->getString(), "90");
}

// The field-type form names the content between the headers (the tower's floor just played, the
// defense stage), a world battle or a raid shows nothing there and any other fight "VS"; the lab
// and the guild raid keep a fixed content height.
TEST_F(DamageMeterPopupTest, TheCentreTextAndHeightFollowTheFieldType) {
    Language::SetTextTable(0, {{"common_1341", "Statistics"}, {"common_344", "Floor %d"}, {"common_1647", "Eggs"},
                               {"common_494", "Carrots"}, {"common_899", "Stage %d"}});
    // The tower text names one floor below the stored one, so 8 reads "Floor 7", while the defense
    // index is shown as it is, 3 as "Stage 3".
    UserInfo::getInstance().setDungeonTowerFloor(8);
    battle->setDefenseIndex(3);
    fill(8, 2);
    const float listed = 8 * 142.0f + 40.0f;
    const struct Case {
        int fieldType;
        const char* text;
        float size;
        bool shadow;
        float height;
    } cases[] = {
        {7, "Floor 7", 30, true, listed},  {11, "Eggs", 30, true, listed}, {12, "Carrots", 30, true, listed},
        {13, "Stage 3", 30, true, listed}, {1, "", 30, true, listed},      {16, "", 30, true, 750},
        {102, "", 30, true, 750},          {0, "VS", 50, false, listed},   {14, "VS", 50, false, listed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fieldType);
        // The same popup is shown again for each case, so a call must set text, size and shadow
        // anew. The "VS" cases come last, after shadowed ones, and fail if the shadow stays on.
        popup->showPopup(battle->myTeamList(), battle->enemyTeamList(), c.fieldType);
        EXPECT_EQ(popup->centerLabel->getString(), c.text);
        EXPECT_FLOAT_EQ(popup->centerLabel->getRenderingFontSize(), c.size);
        EXPECT_EQ(popup->centerLabel->isShadowEnabled(), c.shadow);
        if (c.shadow) { EXPECT_EQ(popup->centerLabel->getShadowOffset(), platform::Size(0, -2)); }
        EXPECT_FLOAT_EQ(popup->getContentHeight(), c.height);
    }
    // UserInfo is a singleton, so the floor would otherwise carry over into later tests.
    UserInfo::getInstance().setDungeonTowerFloor(0);
    battle->setDefenseIndex(0);
}

// The scroll view holds the thirty left rows, then the thirty right ones, each side in its order.
TEST_F(DamageMeterPopupTest, TheScrollHoldsTheLeftRowsBeforeTheRightRows) {
    std::vector<const DamageMeterItem*> rows;
    for (const platform::Node* child : popup->scrollView->getContainer()->getChildren())
        if (const auto* row = dynamic_cast<const DamageMeterItem*>(child)) rows.push_back(row);
    // The loop below indexes up to rows[59], so a wrong count has to end the test here.
    ASSERT_EQ(rows.size(), 60u);
    for (std::size_t i = 0; i < 30; ++i) {
        EXPECT_EQ(rows[i], popup->leftItems[i]) << i;
        EXPECT_EQ(rows[30 + i], popup->rightItems[i]) << i;
        EXPECT_EQ(rows[i]->rowType, DamageMeterItem::LEFT) << i;
        EXPECT_EQ(rows[30 + i]->rowType, DamageMeterItem::RIGHT) << i;
    }
}

TEST_F(DamageMeterPopupTest, TheMetersStatisticsButtonOpensAFreshPopupOverBothTeams) {
    fill(2, 1);
    DamageMeter* meter = scene()->getHud()->getDamageMeter();
    ASSERT_NE(meter, nullptr);
    // SetUp has already put a popup in the list, so the count is compared with its earlier value,
    // and the new popup is looked for at the front.
    const std::size_t listed = scene()->getHud()->popupList.size();
    meter->openStatistics();
    EXPECT_EQ(scene()->getHud()->popupList.size(), listed + 1);
    auto* opened = dynamic_cast<DamageMeterPopup*>(scene()->getHud()->popupList.front());
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(opened->fieldType, 1);
    // The popup keeps the address of the battle's list and not a copy, which is how a tab's sort
    // reaches the battle's own order.
    EXPECT_EQ(opened->leftTeam, &battle->myTeamList());
}

}  // namespace
