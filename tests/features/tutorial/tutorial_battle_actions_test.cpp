// The tutorial's battle steps over the field HUD: the wait for three hits of the leader on the
// target the target step gave it, and the leader-change step on the status bar. Without a leader,
// or without a member who could take the lead, the step ends the tutorial.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/guide/guide_tables.h"
#include "platform/io/user_default.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/hud/character_button_item.h"
#include "scene/hud/character_status_item.h"
#include "scene/hud/field_hud_fixture.h"
#include "scene/tutorial/tutorial_layer.h"
#include "support/frame_stepper.h"
#include "support/language_texts.h"
#include "support/office_tutorial_start.h"
#include "support/tutorial_next_tap.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr int kBattleTutorial = 53;
constexpr int kBattleField = 1;

class TutorialBattleActionsTest : public scene_test::FieldHudTest {
protected:
    void SetUp() override {
        FieldHudTest::SetUp();
        GameManager::getInstance().guide().tutorialList.clear();
        layer().TutorialIndex = 0;
        Language::TextTable texts = testing_support::currentTexts();
        texts["line"] = "line";
        Language::SetTextTable(0, texts);
        standIn(30, kBattleField);
    }
    void TearDown() override {
        if (layer().isVisible()) layer().closeTutorial();
        GameManager::getInstance().guide().tutorialList.clear();
        FieldHudTest::TearDown();
    }

    static TutorialLayer& layer() { return *GameSceneUI::getInstance()->getTutorialLayer(); }
    static void addSteps(const std::vector<const char*>& actions) {
        for (const char* action : actions) support::addTutorialStep(kBattleTutorial, 4, action);
        support::addTutorialStep(kBattleTutorial, 2, "line");
    }
    static void tapNext() { support::tapTutorialNext(layer()); }
    // A foe that lives through every hit of a case.
    Character* sturdyEnemy() {
        Character* foe = enemy(201);
        foe->setMaxHp(1000000);
        return foe;
    }
};

TEST_F(TutorialBattleActionsTest, TheHitWaitMovesOnAtTheThirdHitOnTheChosenTargetOnceTheLeaderIsIdle) {
    Character* leader = member(101, 1);
    Character* chosen = sturdyEnemy();
    Character* other = sturdyEnemy();
    ui->setTeamUI();
    ASSERT_EQ(scene->getLeaderCharacter(), leader);
    // An earlier target's hits do not count for the one the step picks.
    leader->setTarget(other);
    leader->defaultAttack(other, 10.0);
    ASSERT_EQ(leader->getTargetHits(), 1);
    addSteps({"Action_TargetSelect", "Wait_TargetThreeAtk"});
    layer().startTutorial(kBattleTutorial);
    tapNext();
    ASSERT_EQ(leader->getTarget(), chosen);
    ASSERT_EQ(layer().getStep(), 2);
    EXPECT_EQ(leader->getTargetHits(), 0);
    // The case lands the leader's hits and sets its state itself: its own fighting stays out.
    leader->pauseCharacter();

    leader->defaultAttack(chosen, 10.0);
    leader->defaultAttack(other, 10.0);
    leader->defaultAttack(chosen, 10.0);
    support::stepFrames(1);
    EXPECT_EQ(layer().getStep(), 2) << "a hit on another foe is not one on the target";
    leader->setState(CharacterNode::STATE_ATTACK);
    leader->defaultAttack(chosen, 10.0);
    EXPECT_EQ(leader->getTargetHits(), 3);
    support::stepFrames(1);
    EXPECT_EQ(layer().getStep(), 2) << "the leader is still attacking";
    leader->setState(CharacterNode::STATE_IDLE);
    support::stepFrames(1);
    EXPECT_EQ(layer().getStep(), 3);
    EXPECT_TRUE(layer().isVisible());
    // Fighters hold their targets, and a foe that was hit turns on its attacker: the field's own
    // clearing would let go of both, which this fixture does not run.
    for (Character* actor : {leader, chosen, other}) actor->setTarget(nullptr);
}

TEST_F(TutorialBattleActionsTest, TheLeaderChangeStepHandsTheLeadToTheNextMemberOnTheStatusBar) {
    Character* first = member(101, 1);
    Character* second = member(102, 2);
    ui->setTeamUI();
    ASSERT_EQ(scene->getLeaderCharacter(), first);
    CharacterStatusItem* button = ui->getLeaderChangeButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getCharacter(), second);

    addSteps({"Action_LeaderChange"});
    layer().startTutorial(kBattleTutorial);
    tapNext();
    EXPECT_EQ(UserInfo::getInstance().getLocalLeaderEquip(), 2);
    EXPECT_EQ(scene->getLeaderCharacter(), second);
    EXPECT_EQ(layer().getStep(), 2);
}

// Without a leader the hit wait closes; without a member to take the lead the change step points at
// the whole screen and its touch moves on.
TEST_F(TutorialBattleActionsTest, WithoutALeaderTheHitWaitClosesAndWithoutAnotherMemberTheChangeMovesOn) {
    // Nobody on the field: the hit wait ends on its first frame.
    addSteps({"Wait_TargetThreeAtk"});
    layer().startTutorial(kBattleTutorial);
    ASSERT_TRUE(layer().isVisible());
    support::stepFrames(1);
    EXPECT_FALSE(layer().isVisible());
    EXPECT_EQ(layer().TutorialIndex, kBattleTutorial);

    // A lone leader, and a fallen second member: nobody could take the lead.
    member(101, 1);
    member(102, 2, CharacterNode::STATE_DIE);
    ui->setTeamUI();
    ASSERT_EQ(ui->getLeaderChangeButton(), nullptr);
    GameManager::getInstance().guide().tutorialList.clear();
    addSteps({"Action_LeaderChange", "Action_Tutorial_End"});
    layer().TutorialIndex = 0;
    layer().startTutorial(kBattleTutorial);
    ASSERT_TRUE(layer().isVisible());
    EXPECT_EQ(layer().getNextButton()->getContentSize(), layer().getScreenSize()) << "the whole screen";
    tapNext();
    EXPECT_EQ(layer().getStep(), 2);
    EXPECT_FALSE(layer().isVisible()) << "on to the end row";
}

// The auto-fight step's touch keeps auto battle on for the next start, then presses the field's auto
// button.
TEST_F(TutorialBattleActionsTest, TheAutoFightStepStoresAutoBattleAndPressesTheAutoButton) {
    platform::UserDefault& store = platform::UserDefault::getInstance();
    store.setBoolForKey("localAutoBattle", false);
    addSteps({"Action_Autofight_Button"});
    UserInfo& user = UserInfo::getInstance();
    user.setLocalAutoBattle(false);
    layer().startTutorial(kBattleTutorial);
    ASSERT_EQ(layer().getStep(), 1);
    EXPECT_FALSE(store.getBoolForKey("localAutoBattle", false));
    tapNext();
    EXPECT_TRUE(store.getBoolForKey("localAutoBattle", false));
    EXPECT_TRUE(user.getLocalAutoBattle()) << "the auto button was pressed";
    EXPECT_EQ(layer().getStep(), 2);
    store.deleteValueForKey("localAutoBattle");
}

// The skill wait holds while the leader uses its first skill; once it stops, the tutorial moves on
// and every foe falls to the leader.
TEST_F(TutorialBattleActionsTest, TheSkillWaitMovesOnWhenTheLeadersSkillEndsAndTheLeaderKillsEveryFoe) {
    Character* leader = member(101, 1, CharacterNode::STATE_SKILL1);
    const std::vector<Character*> foes{sturdyEnemy(), sturdyEnemy()};
    ui->setTeamUI();
    ASSERT_EQ(scene->getLeaderCharacter(), leader);
    leader->pauseCharacter();
    addSteps({"Wait_TargetSkill"});
    layer().startTutorial(kBattleTutorial);
    ASSERT_EQ(layer().getStep(), 1);
    support::stepFrames(2);
    EXPECT_EQ(layer().getStep(), 1) << "the skill is still on";
    for (const Character* foe : foes) EXPECT_NE(foe->getState(), CharacterNode::STATE_DIE);

    leader->setState(CharacterNode::STATE_IDLE);
    support::stepFrames(1);
    EXPECT_EQ(layer().getStep(), 2);
    EXPECT_TRUE(layer().getDialogBox()->isVisible()) << "the next step is drawn";
    for (const Character* foe : foes) EXPECT_EQ(foe->getState(), CharacterNode::STATE_DIE);
    EXPECT_EQ(leader->getSendKill(), 2.0);
}

}  // namespace
