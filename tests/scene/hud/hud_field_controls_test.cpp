/*
 * Exercises the controls laid over the battlefield: the row of support buttons with speed, auto
 * play and exit, the guide arrow, the lap time box, the joystick and the team's status items. Most
 * tests build the scene, move the player with standAt to a field that makes the wanted case, and
 * then call the HUD's handler or tap on the screen. What happened is read from three places: the
 * nodes themselves, the shared UserInfo and Battle, and the alerts and confirmYes that the fixture
 * records when the HUD asks a question. Handlers that ask first do their work only when the test
 * calls confirmYes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "data/world/info_world_map.h"
#include "data/world/world_rows.h"
#include "platform/io/user_default.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/hud/character_status_item.h"
#include "scene/hud/hud_fixture.h"
#include "scene/popup_base.h"
#include "state/user_info.h"
#include "support/frame_stepper.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_joystick.h"
#include "toolkit/zub_sprite_button.h"

namespace {

using platform::Vec2;
using scene_test::HudTest;

// A popup that notes, when it is closed, whether the team was still in the pub dungeon: it shows
// which of the exit's two steps ran first.
class PubExitWitness : public PopupBase {
public:
    // Gives an autoreleased popup, or null when init fails. A test that wants to read
    // closedOnFloor after the popup was closed has to retain it.
    static PubExitWitness* make() {
        auto* popup = new PubExitWitness;
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->setName("PubExitWitness");
        popup->autorelease();
        return popup;
    }
    void initUI() override {}
    void hidePopup() override {
        // Only the first closing is noted. The floor number is cast to int because -1 stands for
        // "not closed yet", and a later call must not overwrite the first answer.
        if (closedOnFloor < 0) closedOnFloor = static_cast<int>(UserInfo::getInstance().getPubDungeonFloorNum());
        PopupBase::hidePopup();
    }
    int closedOnFloor = -1;

protected:
    PubExitWitness() = default;
};

class HudFieldControlsTest : public HudTest {
protected:
    // Null when the button has no child named "icon" or when that child is not a sprite.
    static platform::Sprite* iconOf(int button) {
        return dynamic_cast<platform::Sprite*>(hud()->getBottomButton(button)->getChildByName("icon"));
    }
    // Lists the indexes in rising order, so a test can compare the whole row at once and also
    // catches a button that should not be there.
    static std::vector<int> visibleButtons() {
        std::vector<int> shown;
        for (int i = 0; i < GameSceneUI::kFieldButtons; ++i) {
            if (hud()->getBottomButton(i)->isVisible()) shown.push_back(i);
        }
        return shown;
    }
    Character* addHero(int id) {
        auto* hero = new InfoUnit;
        hero->setIdx(id);
        // The fixture owns the unit's data and the actor only gets a pointer to it. As a member of
        // the fixture the list is destroyed after TearDown, so the data outlives the test's own
        // work with the actor.
        heroes.emplace_back(hero);
        Character* actor = Character::create(hero, true, CharacterNode::PLACE_FIELD, false);
        Battle* battle = GameScene::getInstance()->getBattle();
        battle->addChild(actor);
        // The actor must be both a child of the battle and on the player's team. The first hero
        // added becomes the leader, which the joystick test relies on.
        battle->addMyTeam(actor);
        return actor;
    }
    std::vector<std::unique_ptr<InfoUnit>> heroes;
};

TEST_F(HudFieldControlsTest, TheSpeedStepsInsideTheTowerOnly) {
    runGameScene();
    GameSceneUI* ui = hud();
    // The speed is stored per field type, here 8. Starting from 2, the three clicks give 3, 4 and
    // then 1, so the round starts over after 4.
    platform::UserDefault::getInstance().setIntegerForKey("SPEED_FIELDTYPE_8", 2);
    standAt(1000, 8);
    GameScene::getInstance()->getBattle()->setBattleState(Battle::kStateRunning);
    // The arrow is shown beforehand so that the step to speed 4 has something to hide.
    ui->showGuideArrow(true, 30.0f, Vec2(100, 200));
    const struct {
        int speed;
        const char* icon;
        float scale;
    } steps[] = {{3, "battle_icon_x2.png", 2.0f}, {4, "battle_icon_x3.png", 3.0f}, {1, "battle_icon_x05.png", 0.5f}};
    for (const auto& step : steps) {
        ui->onClick_BattleSupportButton(ui->getBottomButton(GameSceneUI::BTN_SPEED));
        EXPECT_EQ(iconOf(GameSceneUI::BTN_SPEED)->getSpriteFrameName(), step.icon) << step.speed;
        // The stored number is a step and not the factor: 3 runs at double speed, 4 at triple and
        // 1 at half.
        EXPECT_FLOAT_EQ(platform::Director::getInstance()->getScheduler()->getTimeScale(), step.scale) << step.speed;
        EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("SPEED_FIELDTYPE_8", 0), step.speed);
        if (step.speed == 4) { EXPECT_FALSE(ui->getGuideArrow()->isVisible()) << "the fastest speed hides the arrow"; }
    }

    // A world field has no speed to step.
    standAt(0, 1);
    UserInfo::getInstance().fieldX = 30;
    UserInfo::getInstance().fieldY = 20;
    // Icon and stored value must both stay where the last click in the tower left them.
    ui->onClick_Speed(ui->getBottomButton(GameSceneUI::BTN_SPEED));
    EXPECT_EQ(iconOf(GameSceneUI::BTN_SPEED)->getSpriteFrameName(), "battle_icon_x05.png");
    EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("SPEED_FIELDTYPE_8", 0), 1);
}

TEST_F(HudFieldControlsTest, AWorldFieldShowsItsButtonsAndPacksThemRight) {
    runGameScene();
    GameSceneUI* ui = hud();
    ui->showBottomButtons(true);
    EXPECT_EQ(visibleButtons(), (std::vector<int>{0, 1, 2, 3}));

    // Leaves a gap in the row: 2 and 3 are hidden and 4 is shown. The packing must skip the hidden
    // ones and put 4 directly beside 1.
    ui->getBottomButton(2)->setVisible(false);
    ui->getBottomButton(3)->setVisible(false);
    ui->getBottomButton(4)->setVisible(true);
    ui->setBottomButtonPosition();
    const platform::Rect one = ui->getBottomButton(1)->getBoundingBox();
    // A button's position is its lower right corner, so 4 ends 12.5 to the left of button 1's left
    // edge and stands on the same base line.
    EXPECT_EQ(ui->getBottomButton(4)->getPosition(), Vec2(one.getMinX() - 12.5f, one.getMinY()));
    EXPECT_EQ(ui->getJoystick()->getJoystickPosition(), Vec2(110, 355));
    // The legend button stands at the layer's right edge, above the auto button.
    ASSERT_NE(ui->legendRoot, nullptr);
    const ZubNode::ZubButtonItem* autoButton = ui->getBottomButton(GameSceneUI::BTN_AUTO);
    EXPECT_EQ(ui->legendRoot->getPosition(),
              Vec2(ui->fieldLayer->getContentSize().width - 12.0f,
                   autoButton->getPositionY() + autoButton->getContentSize().height + 10.0f));

    ui->showBottomButtons(false);
    // Button 1 is the one that stays when the row is put away.
    EXPECT_EQ(visibleButtons(), (std::vector<int>{1}));
}

// The auto button stands over the battle-score box, in the field layer, so the legend and the
// damage meter above it stay on the screen.
TEST_F(HudFieldControlsTest, TheAutoButtonStandsOverTheScoreBoxOfItsOwnBuild) {
    runGameScene();
    GameSceneUI* ui = hud();
    const ZubNode::ZubButtonItem* autoButton = ui->getBottomButton(GameSceneUI::BTN_AUTO);
    ASSERT_NE(autoButton, nullptr);
    ASSERT_NE(ui->battleScoreBox, nullptr);
    ASSERT_EQ(autoButton->getParent(), ui->fieldLayer);
    ASSERT_EQ(ui->battleScoreBox->getParent(), ui->fieldLayer);
    // The place comes from two neighbours: x from the status menu and y from the top of the score
    // box plus 10. Moving either of them moves the button.
    const Vec2 expected(ui->statusMenu->getPositionX(), ui->battleScoreBox->getBoundingBox().getMaxY() + 10.0f);
    EXPECT_EQ(autoButton->getPosition(), expected);
    // Showing, hiding and showing again repacks the row; the auto button is its fixed point and
    // must not drift.
    for (bool shown : {true, false, true}) {
        ui->showBottomButtons(shown);
        EXPECT_EQ(autoButton->getPosition(), expected) << shown;
    }
    // Bottom-right anchored: the whole button lies inside the field layer.
    const platform::Rect box = autoButton->getBoundingBox();
    EXPECT_GT(box.getMinY(), ui->battleScoreBox->getBoundingBox().getMaxY());
    EXPECT_LT(box.getMaxY(), ui->fieldLayer->getContentSize().height);
}

// The arrow put up at a place stands apart from the one the HUD steers to the story object: the
// HUD's frames leave it standing, and hiding it before it was ever shown does nothing.
TEST_F(HudFieldControlsTest, TheGuideArrowIsItsOwnAndOutlastsTheHudsFrames) {
    runGameScene();
    GameSceneUI* ui = hud();
    // The arrow is not built with the HUD but on the first call that shows it, so a request to
    // hide it before that has nothing to work on.
    ASSERT_EQ(ui->getGuideArrow(), nullptr);
    ui->showGuideArrow(false, 0.0f, Vec2::ZERO);
    EXPECT_EQ(ui->getGuideArrow(), nullptr);

    ui->showGuideArrow(true, 30.0f, Vec2(100, 200));
    platform::SkeletonAnimation* arrow = ui->getGuideArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_NE(arrow, ui->getTutorialArrow());
    EXPECT_EQ(arrow->getParent(), ui);
    EXPECT_EQ(arrow->getLocalZOrder(), 11);
    EXPECT_EQ(arrow->getAnchorPoint(), Vec2::ANCHOR_MIDDLE_BOTTOM);
    EXPECT_EQ(arrow->getPosition(), Vec2(100, 200));
    EXPECT_FLOAT_EQ(arrow->getRotation(), 30.0f);
    // No story object is pointed at: the HUD hides its own arrow and leaves this one.
    support::stepFor(1.5f);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_FALSE(ui->getTutorialArrow()->isVisible());

    ui->showGuideArrow(false, 0.0f, Vec2::ZERO);
    EXPECT_FALSE(arrow->isVisible());
    ui->showGuideArrow(true, 0.0f, Vec2(10, 20));
    // The second showing takes the same node and only sets it anew, so a pointer to it stays good
    // between calls.
    EXPECT_EQ(ui->getGuideArrow(), arrow) << "made once";
    EXPECT_TRUE(arrow->isVisible());
}

TEST_F(HudFieldControlsTest, InsideAContentTheButtonsLeaveAndStep) {
    runGameScene();
    GameSceneUI* ui = hud();
    standAt(1000, 8);
    ui->showBottomButtons(true);
    // Inside the tower the buttons 2 and 3 of the world field give way to 4 and 5.
    EXPECT_EQ(visibleButtons(), (std::vector<int>{0, 1, 4, 5}));
    standAt(1101, 14);
    ui->showBottomButtons(true);
    EXPECT_EQ(visibleButtons(), (std::vector<int>{0, 1})) << "the guild raid has no leave or speed";
}

TEST_F(HudFieldControlsTest, ExitAsksFirstAndLeavesThroughTheContentsOwnDoor) {
    runGameScene();
    GameSceneUI* ui = hud();
    // Outside any content the button says nothing.
    ui->onClick_Exit(nullptr);
    EXPECT_TRUE(alerts.empty());

    standAt(1000, 1);
    ui->onClick_BattleSupportButton(ui->getBottomButton(GameSceneUI::BTN_LEAVE));
    ASSERT_EQ(alerts.size(), 1u);
    // The fixture records an alert as its two texts joined by a bar. The first is the same for
    // both exits; the second tells which content is being left.
    EXPECT_EQ(alerts[0], Language::Lang("common_1017") + "|" + Language::Lang("common_534"));
    // Checked before the call, as calling an empty function would throw.
    ASSERT_TRUE(confirmYes);
    confirmYes();
    EXPECT_FALSE(GameScene::getInstance()->isDungeonTower()) << "the tower's exit ran";

    // A floor number above 0 is what makes the exit speak of the pub. It is set back to 0 at the
    // end because it lives in the shared UserInfo.
    UserInfo::getInstance().setPubDungeonFloorNum(2);
    ui->onClick_Exit(nullptr);
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[1], Language::Lang("common_1017") + "|" + Language::Lang("str_pirupub_93"));
    UserInfo::getInstance().setPubDungeonFloorNum(0);
}

TEST_F(HudFieldControlsTest, TheTowerLeavesOnlyByItsOwnDoorEvenAsANumberedDungeon) {
    runGameScene();
    GameSceneUI* ui = hud();
    UserInfo& user = UserInfo::getInstance();
    struct Case {
        const char* name;
        int fieldType;
        bool leaves;
    };
    // At the tower's entrance its own door stays shut; the plain dungeon door would let the player out.
    for (const Case& c : {Case{"entrance", 7, false}, Case{"floor", 8, true}}) {
        standAt(1000, c.fieldType);
        // With this index the tower also looks like a plain numbered dungeon, so the test shows
        // which of the two exits is tried first.
        user.fieldDungeonIdx = 3;
        // A marker value that tells whether an exit ran: leaving sets the direction to 7, while a
        // door that stays shut keeps -5.
        user.setLocalMoveDirection(-5);
        ui->exitCurrentContent();
        EXPECT_EQ(user.getLocalMoveDirection(), c.leaves ? 7 : -5) << c.name;
        // The place must agree with the direction: field 1000 is kept at the entrance and left
        // from the floor.
        EXPECT_EQ(user.fieldX == 1000, !c.leaves) << c.name;
    }
    user.fieldDungeonIdx = 0;
}

TEST_F(HudFieldControlsTest, ThePubExitClosesEveryPopupAndLeavesForThePubField) {
    runGameScene();
    GameSceneUI* ui = hud();
    UserInfo& user = UserInfo::getInstance();
    standAt(1115, 8);
    user.setPubDungeonFloorNum(2);
    scene_test::SlotPopup* open = scene_test::SlotPopup::make("A");
    // Closing may drop the last reference to a popup, so the test holds one of its own until it
    // has read the result; release() below gives it back.
    open->retain();
    ui->addPopup(open, true);
    ASSERT_TRUE(open->isVisible());
    PubExitWitness* witness = PubExitWitness::make();
    ASSERT_NE(witness, nullptr);
    witness->retain();
    ui->addPopup(witness, true);
    ui->onClick_Exit(nullptr);
    ASSERT_TRUE(confirmYes);
    // Asking changes nothing yet.
    EXPECT_TRUE(open->isVisible());
    EXPECT_EQ(user.getPubDungeonFloorNum(), 2u);
    // Still -1, so the question itself has not closed the witness.
    EXPECT_EQ(witness->closedOnFloor, -1);
    confirmYes();
    // A closed popup may be hidden or taken out of the tree; either counts, only being both
    // visible and attached does not.
    EXPECT_FALSE(open->isVisible() && open->getParent() != nullptr);
    open->release();
    // The popups were closed while the team still stood on floor 2, before it left the pub.
    EXPECT_EQ(witness->closedOnFloor, 2);
    witness->release();
    EXPECT_EQ(user.getPubDungeonFloorNum(), 0u);
    EXPECT_EQ(user.getLocalMoveDirection(), 7);
}

TEST_F(HudFieldControlsTest, TheLapRedDotComparesTheSecondsWithinTheMinute) {
    setting("laptime_reward_limit_1", 20);
    // The world map row has to be loaded before the scene is built, and the scene must then pick
    // it as the current field before its lap time can be set.
    loadRow("worldmap", world_rows::field(30, 20));
    runGameScene();
    GameSceneUI* ui = hud();
    GameScene* scene = GameScene::getInstance();
    scene->setCurrentWorldMapData();
    InfoWorldMap* field = scene->getCurrentWorldMap();
    ASSERT_NE(field, nullptr);
    platform::Node* dot = ui->lapTimeIcon->getChildByName("REDDOT");
    ASSERT_NE(dot, nullptr);
    const struct {
        int best;
        // The time is in milliseconds and the limit is 20 s. 75000 is 75 s, which leaves 15 within
        // the minute and lies below 20; 20000 gives exactly 20, which is not below it; 0 means no
        // lap yet and lights nothing.
        bool dot;
    } cases[] = {{75000, true}, {20000, false}, {0, false}};
    for (const auto& lap : cases) {
        field->setLapTime(lap.best);
        ui->setLaptimeUI();
        EXPECT_EQ(dot->isVisible(), lap.dot) << lap.best;
    }
    EXPECT_EQ(ui->lapTimeIcon->getSpriteFrameName(), "mbox.png") << "the field has lap rewards";
    // With the first tier taken the second tier's limit counts.
    setting("laptime_reward_limit_2", 10);
    // Taking tier 1 moves the comparison to tier 2 with its limit of 10, so the same 75000 that
    // lit the dot before no longer does.
    field->setLapRewardReceived(1, true);
    field->setLapTime(75000);
    ui->setLaptimeUI();
    EXPECT_FALSE(dot->isVisible()) << "15 is not below 10";
    // With all three tiers taken there is no limit left to compare with, so the dot stays off and
    // the icon changes from the reward box to the plain clock.
    for (int tier = 1; tier <= 3; ++tier) field->setLapRewardReceived(tier, true);
    field->setLapTime(75000);
    ui->setLaptimeUI();
    EXPECT_FALSE(dot->isVisible());
    EXPECT_EQ(ui->lapTimeIcon->getSpriteFrameName(), "battle_icon_time.png");
}

TEST_F(HudFieldControlsTest, AStoppedLapRunDimsTheBoxForTenSecondsOrNot) {
    runGameScene();
    GameSceneUI* ui = hud();
    ZubNode::ZubSpriteButton* box = ui->lapTimeButton;
    ASSERT_NE(box, nullptr);
    ui->startLapTime();
    EXPECT_TRUE(ui->lapCountIcon->isVisible());
    EXPECT_EQ(ui->lapCountLabel->getString(), "10");
    // Starting a run also turns auto play on and tells the battle that a run is going on, besides
    // showing the counter.
    EXPECT_TRUE(UserInfo::getInstance().getLocalAutoBattle());
    EXPECT_TRUE(Battle::getInstance()->getIsLapTimeNow());

    // The argument decides about the pause: true dims the box and takes its touches, false ends
    // the run and leaves the box ready at once.
    ui->stopLapTime(true);
    EXPECT_FALSE(Battle::getInstance()->getIsLapTimeNow());
    EXPECT_FALSE(ui->lapCountIcon->isVisible());
    EXPECT_EQ(box->getOpacity(), 100);
    EXPECT_FALSE(box->isEnabled());
    // 9.9 s is still inside the ten seconds and the 0.2 s after it lead past them, so the test
    // fails for a pause that is clearly shorter or longer.
    support::stepFor(9.9f);
    EXPECT_FALSE(box->isEnabled());
    support::stepFor(0.2f);
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(box->getOpacity(), 255);

    ui->stopLapTime(false);
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(box->getOpacity(), 255);
}

TEST_F(HudFieldControlsTest, ALapRunIsCancelledFromItsBoxAfterAQuestion) {
    runGameScene();
    GameSceneUI* ui = hud();
    ui->startLapTime();
    // During a run a tap on the box does not start another one but asks whether to stop it.
    ui->onClick_LapTime();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], Language::Lang("common_994") + "|" + Language::Lang("common_578"));
    confirmYes();
    EXPECT_FALSE(Battle::getInstance()->getIsLapTimeNow());
    // The counter is back at its full 10, ready for the next run, and the box is in the same pause
    // as after stopLapTime(true).
    EXPECT_EQ(Battle::getInstance()->getLapTimeCount(), 10);
    EXPECT_FALSE(ui->lapTimeButton->isEnabled());
}

TEST_F(HudFieldControlsTest, AutoPlayFlipsAndOffDropsEveryTarget) {
    runGameScene();
    GameSceneUI* ui = hud();
    Character* first = addHero(101);
    Character* second = addHero(102);
    // The heroes aim at each other only to have targets that can be seen to vanish; no enemy is
    // needed.
    first->setTarget(second);
    second->setTarget(first);
    UserInfo& user = UserInfo::getInstance();
    // Set to off first, so the click below is sure to turn auto play on.
    user.setLocalAutoBattle(false);

    ui->onClick_BattleSupportButton(ui->getBottomButton(GameSceneUI::BTN_AUTO));
    EXPECT_TRUE(user.getLocalAutoBattle());
    EXPECT_NE(first->getTarget(), nullptr) << "turning on keeps the targets";
    // Redrawing while on keeps one spin: half a turn a second. A second spin would not add speed,
    // as each sets the angle from its own start; it would only pile up actions.
    ui->drawAutoButton();
    ui->drawAutoButton();
    platform::Sprite* icon = iconOf(GameSceneUI::BTN_AUTO);
    // The spin may already have moved the icon, so the turn is measured as a difference. The 4
    // degrees allowed are about 0.02 s of turning.
    const float before = icon->getRotation();
    support::stepFor(1.0f);
    EXPECT_NEAR(icon->getRotation() - before, 180.0f, 4.0f);

    // Turning off clears the targets of the whole team and not just the leader's, and sets the
    // icon upright again.
    ui->onClick_Auto(nullptr);
    EXPECT_FALSE(user.getLocalAutoBattle());
    EXPECT_EQ(first->getTarget(), nullptr);
    EXPECT_EQ(second->getTarget(), nullptr);
    EXPECT_FLOAT_EQ(icon->getRotation(), 0.0f);
}

TEST_F(HudFieldControlsTest, ThePadDrivesTheLeaderUnlessTheFieldIsMoving) {
    GameScene* scene = runGameScene();
    GameSceneUI* ui = hud();
    Character* leader = addHero(101);
    ASSERT_EQ(scene->getLeaderCharacter(), leader);
    leader->changeAnimation(CharacterNode::STATE_IDLE, true);
    // Switched on so that the drag below can be seen to switch it off; while the field is moving
    // it has to stay on.
    scene->setCameraAccelerate(true);

    scene->setMoveProcessing(true);
    // The push is as hard as it can be compared with the 0.2 used later, so it is the moving field
    // and not a weak push that keeps the leader idle.
    ui->joystickCallback(ZubNode::ZubJoystick::STATE_DRAGGED, support::kFrame, 90.0f, 1.0f);
    EXPECT_EQ(leader->getState(), CharacterNode::STATE_IDLE);
    EXPECT_TRUE(scene->getCameraAccelerate());
    scene->setMoveProcessing(false);

    ui->joystickCallback(ZubNode::ZubJoystick::STATE_DRAGGED, support::kFrame, 90.0f, 0.2f);
    EXPECT_EQ(leader->getState(), CharacterNode::STATE_FOLLOW);
    EXPECT_FALSE(scene->getCameraAccelerate());
    // Letting go must stop the leader at once, without waiting for another frame.
    ui->joystickCallback(ZubNode::ZubJoystick::STATE_RELEASED, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(leader->getState(), CharacterNode::STATE_IDLE);
}

// The field layer's own status items reach the leader choice, and a choice closes the top bar's
// option panel.
TEST_F(HudFieldControlsTest, AStatusItemTapPicksTheLeaderAndClosesTheOptionPanel) {
    runGameScene();
    GameSceneUI* ui = hud();
    Character* first = addHero(101);
    first->setEquip(1);
    first->setState(CharacterNode::STATE_IDLE);
    Character* second = addHero(102);
    second->setEquip(2);
    second->setState(CharacterNode::STATE_IDLE);
    UserInfo::getInstance().setLocalLeaderEquip(1);
    // The items are handed to the heroes here, so equip slots and states have to be set before
    // this call.
    ui->setTeamUI();
    CharacterStatusItem* item = nullptr;
    for (CharacterStatusItem* candidate : ui->statusItems) {
        // Places in the list can be empty, hence the null check. The item is found by its
        // character and not by its index, so the order of the items does not matter.
        if (candidate != nullptr && candidate->getCharacter() == second) item = candidate;
    }
    ASSERT_NE(item, nullptr);
    // Menu and item are made visible so that a real tap on the screen can reach the item.
    ui->statusMenu->setVisible(true);
    item->setVisible(true);
    ui->onClick_TopMenu(ui->optionButton);
    // The panel needs some time to open and to close, so half a second of frames runs before each
    // look at it.
    support::stepFor(0.5f);
    ASSERT_TRUE(ui->topOptionPanel->isVisible());

    const platform::Rect box = item->getBoundingBox();
    tap(item->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY())));
    // The leader is named by equip slot: it starts at 1, and the tap on the second hero's item
    // must make it 2.
    EXPECT_EQ(UserInfo::getInstance().getLocalLeaderEquip(), 2);
    support::stepFor(0.5f);
    EXPECT_FALSE(ui->topOptionPanel->isVisible());
}

}  // namespace

namespace {

TEST_F(HudFieldControlsTest, TheIndianaExitLeavesTheTileAndShowsItsBoardOnce) {
    runGameScene();
    GameSceneUI* ui = hud();
    // Counts the boards on the HUD's popup list by type name. The name is turned into a string so
    // that its text is compared and not its address.
    const auto boards = [ui] {
        int count = 0;
        for (PopupBase* popup : ui->popupList) count += std::string(popup->getTypeName()) == "IndianaBormicPopup" ? 1 : 0;
        return count;
    };
    standAt(1121, 1);
    ASSERT_TRUE(GameScene::getInstance()->isDungeonIndiana());
    ui->exitCurrentContent();
    EXPECT_EQ(boards(), 1);
    // The first exit has already left the tile, so the player is put back on it before the second
    // exit can run.
    standAt(1121, 1);
    ui->exitCurrentContent();
    EXPECT_EQ(boards(), 1) << "a board already shown is not opened again";
}

}  // namespace
