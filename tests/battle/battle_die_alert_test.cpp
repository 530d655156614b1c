// The battle's side of a wiped party: when the defeat popup opens, and the gem revive's alerts.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle_field.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/die_popup.h"
#include "state/user_info.h"
#include "support/office_tutorial_start.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"

namespace {

class BattleDieAlertTest : public BattleFieldTest {
protected:
    void SetUp() override {
        BattleFieldTest::SetUp();
        // Giving up walks the player out by an exit that reads the previous field; the next case
        // finds the player where this one did, not in the creature dungeon an exit walks back to.
        placeBefore = support::holdPlace();
        directionBefore = UserInfo::getInstance().getLocalMoveDirection();
        Language::SetTextTable(0, {{"common_994", "common_994"}, {"common_774", "common_774"},
                                   {"common_1624", "common_1624"}, {"common_758", "common_758"}});
        GameManager::SetSettingValue(E_SETTING::HERO_REVIVE_GEM, 50.0f);
        for (int n = 0; n < 2; ++n) {
            Character* fighter = place(Character::create(hero(101 + n), true, CharacterNode::PLACE_FIELD, false), true,
                                       {100.0f * static_cast<float>(n + 1), 100.0f});
            fighter->setState(CharacterNode::STATE_IDLE);
            heroes.push_back(fighter);
        }
        battle->setBattleState(Battle::kStateRunning);
        popup = GameSceneUI::getInstance()->getDiePopup();
        ASSERT_NE(popup, nullptr);
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setGoods(2, 0);
        support::putPlaceBack(placeBefore);
        user.setLocalMoveDirection(directionBefore);
        GameManager::SetSettingValue(E_SETTING::HERO_REVIVE_GEM, 0.0f);
        Language::SetTextTable(0, {});
        BattleFieldTest::TearDown();
    }
    static std::string alertText() {
        PopupManager* popups = PopupManager::getInstance();
        if (!popups->isAlertPopup()) return {};
        return popups->getAlertTitleLable()->getString() + "|" + popups->getAlertContentLable()->getString();
    }

    std::vector<Character*> heroes;
    DiePopup* popup = nullptr;
    support::HeldPlace placeBefore;
    int directionBefore = 0;
};

TEST_F(BattleDieAlertTest, OnlyTheLastFallenHeroOnTheFieldOpensTheDefeatPopup) {
    heroes[0]->setState(CharacterNode::STATE_RESPAWN);
    battle->Battle::killMy(heroes[0]);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(battle->getBattleState(), Battle::kStateRunning);

    heroes[1]->setState(CharacterNode::STATE_DIE);
    battle->Battle::killMy(heroes[1]);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
    ASSERT_TRUE(popup->getReviveCallback());
    ASSERT_TRUE(popup->getGiveUpCallback());

    // Once ended, a later death opens nothing again.
    popup->hidePopup();
    battle->Battle::killMy(heroes[1]);
    EXPECT_FALSE(popup->isVisible());
}

// An alert asking the way stays in front of a wipe: the battle stops but the defeat popup waits;
// any other alert does not hold the popup back.
TEST_F(BattleDieAlertTest, AWipeUnderTheWayAlertStopsTheBattleButOpensNoDefeatPopup) {
    Language::SetTextTable(0, {{"common_2713", "Walk there?"}, {"common_994", "common_994"}});
    const struct {
        const char* key;
        bool popupShown;
    } cases[] = {{"common_2713", false}, {"common_994", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        battle->setBattleState(Battle::kStateRunning);
        popup->hidePopup();
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, "Notice", Language::Lang(c.key), {}, {});
        for (Character* fallen : heroes) {
            fallen->setState(CharacterNode::STATE_DIE);
            battle->Battle::killMy(fallen);
        }
        EXPECT_EQ(battle->getBattleState(), Battle::kStateEnded);
        EXPECT_EQ(popup->isVisible(), c.popupShown);
        PopupManager::getInstance()->hideAlertPopup();
    }
}

TEST_F(BattleDieAlertTest, AWipeOnTheFieldStopsOnlyThePlayersSide) {
    Character* enemy = place(Character::create(monster(501), false, CharacterNode::PLACE_FIELD, false), false, {400, 100});
    enemy->setState(CharacterNode::STATE_IDLE);
    for (Character* fighter : heroes) fighter->setState(CharacterNode::STATE_DIE);
    battle->Battle::killMy(heroes[1]);
    ASSERT_TRUE(popup->isVisible());
    for (const Character* fighter : heroes) EXPECT_TRUE(fighter->paused);
    // The field's enemies go on: nothing would wake them after a revive.
    EXPECT_FALSE(enemy->paused);
}

TEST_F(BattleDieAlertTest, GivingUpInTheCreatureDungeonTurnsItsMinimapBackToTiles) {
    UserInfo& user = UserInfo::getInstance();
    user.fieldX = 1120;
    user.fieldY = 1120;
    GameSceneUI* hud = GameSceneUI::getInstance();
    hud->changeMiniMapType(true);
    battle->onDieAlertNo(true);
    EXPECT_FALSE(hud->miniMapType);
    user.fieldX = 0;
    user.fieldY = 0;
}

TEST_F(BattleDieAlertTest, TheGemReviveAsksFirstAndExplainsAShortage) {
    const struct {
        std::uint32_t gems;
        const char* alert;
    } cases[] = {{49, "common_994|common_774"}, {50, "common_1624|common_758"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gems);
        UserInfo::getInstance().setGoods(2, c.gems);
        battle->onDieAlertYes();
        EXPECT_EQ(alertText(), c.alert);
        PopupManager::getInstance()->hideAlertPopup();
    }
}

TEST_F(BattleDieAlertTest, GivingUpInADungeonLeavesItByTheDungeonExit) {
    UserInfo& user = UserInfo::getInstance();
    user.fieldDungeonIdx = 5;
    GameScene* scene = GameScene::getInstance();
    ASSERT_NE(scene, nullptr);
    const int movesBefore = scene->getMoveAnimationStarts();

    battle->onDieAlertNo(true);

    // The exit's field change starts at once; a silent give-up shows no alert.
    EXPECT_EQ(scene->getMoveAnimationStarts(), movesBefore + 1);
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
    user.fieldDungeonIdx = 0;
}

}  // namespace
