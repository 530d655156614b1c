/*
 * Checks the skill buttons, hero status items and creature items of the battle HUD against the
 * actors they are bound to. A test binds a widget with setCharacter, changes the actor, and then
 * calls update or steps a frame, since the widgets read the actor's state at that point. The later
 * tests go through the click handlers of the HUD, which send toasts, close the option panel or
 * change the leader. Field type 1 is used as a battle field and 2 as the town, where target clicks
 * are ignored.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/units/u159_bugranger.h"
#include "field_hud_fixture.h"
#include "platform/core/autorelease_pool.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/hud/character_button_item.h"
#include "scene/hud/character_status_item.h"
#include "support/frame_stepper.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"

namespace {

using scene_test::FieldHudTest;

class SkillStatusTest : public FieldHudTest {
protected:
    // Kind 0 gives the target button, while 1 and 2 are used for skill slots. The item becomes a
    // child of the HUD before it is bound, and as a child it stays alive for the raw pointer
    // handed back.
    CharacterButtonItem* skillButton(int kind, Character* actor) {
        CharacterButtonItem* button = CharacterButtonItem::create(kind, {});
        ui->addChild(button);
        button->setCharacter(actor);
        return button;
    }
    CharacterStatusItem* statusItem(Character* actor) {
        CharacterStatusItem* item = CharacterStatusItem::create({});
        ui->addChild(item);
        item->setCharacter(actor);
        return item;
    }
};

TEST_F(SkillStatusTest, ASkillButtonShowsTheCoolTimeLeftAndIsEnabledOnceItIsFull) {
    Character* leader = member(101, 1);
    // The rate multiplies the skill's base time: 9 seconds times 10/9 makes a round 10, so the
    // percentages below can be read straight off the elapsed seconds.
    leader->coolTimeRate = 10.0f / 9.0f;
    CharacterButtonItem* button = skillButton(1, leader);
    ASSERT_NEAR(leader->getSkillCooltime(1), 10.0f, 1e-4f);

    // The value set is the time already run, not the time left. With 3.7 of 10 seconds gone, 6.3
    // remain, which gives a ring of 63 percent and the label "6".
    leader->setSkillCoolTime(1, 3.7f);
    button->update(support::kFrame);
    EXPECT_TRUE(button->coolTimeProgress->isVisible());
    EXPECT_NEAR(button->coolTimeProgress->getPercentage(), 63.0f, 0.01f);
    EXPECT_EQ(button->coolTimeLabel->getString(), "6");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->lockIcon->isVisible());

    // Elapsed time equal to the whole cool time already counts as full, so the ring and the number
    // go and the button opens on this very update.
    leader->setSkillCoolTime(1, 10.0f);
    button->update(support::kFrame);
    EXPECT_FALSE(button->coolTimeProgress->isVisible());
    EXPECT_FALSE(button->coolTimeLabel->isVisible());
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(SkillStatusTest, ASkillNotLearnedShowsTheLockGreyAndDisabled) {
    // The last argument, 0, sets this actor apart from the one in the test above, whose lock stays
    // hidden. No update runs before the checks, so setCharacter alone has to put on the lock and
    // the grey tint and disable the button.
    Character* leader = member(101, 1, CharacterNode::STATE_IDLE, 0);
    CharacterButtonItem* button = skillButton(1, leader);
    EXPECT_TRUE(button->lockIcon->isVisible());
    EXPECT_FALSE(button->isEnabled());
    ASSERT_NE(button->sprite, nullptr);
    EXPECT_EQ(button->sprite->getColor(), platform::Color3B(125, 125, 125));
    EXPECT_FALSE(button->coolTimeLabel->isVisible());
}

TEST_F(SkillStatusTest, TheEnforcedIconReplacesTheSkillIconOnTheNextFrame) {
    Character* leader = member(101, 1);
    CharacterButtonItem* button = skillButton(2, leader);
    EXPECT_FALSE(button->enforcedIcon);
    EXPECT_EQ(button->iconPath.find("_ex"), std::string::npos);
    // The flag changes after the button was bound, so the button has to notice it during its own
    // scheduled frame. That is why the test steps a frame here instead of calling update or
    // binding again.
    leader->enforceSkill = true;
    support::stepFrames(1);
    EXPECT_TRUE(button->enforcedIcon);
    EXPECT_NE(button->iconPath.find("_ex"), std::string::npos) << button->iconPath;
}

TEST_F(SkillStatusTest, TheTargetButtonDrawsTargetingFindableAndNoneOnce) {
    Character* leader = member(101, 1);
    CharacterButtonItem* button = skillButton(0, leader);
    // The tag on targetIcon holds the state of the button. With nobody to find, targetIcon is
    // hidden and noTargetIcon stands in its place; in the other two states it is the other way
    // round.
    EXPECT_EQ(button->targetIcon->getTag(), CharacterButtonItem::kNoTarget);
    EXPECT_TRUE(button->noTargetIcon->isVisible());
    EXPECT_FALSE(button->targetIcon->isVisible());

    Character* foe = enemy(201);
    // Binding the leader with true and the foe with false puts them on opposite teams, which gives
    // the leader somebody to find without a target being chosen yet.
    battle->bindTeams(leader, true);
    battle->bindTeams(foe, false);
    button->update(support::kFrame);
    EXPECT_EQ(button->targetIcon->getTag(), CharacterButtonItem::kTargetFindable);
    EXPECT_TRUE(button->targetIcon->isVisible());
    EXPECT_FALSE(button->noTargetIcon->isVisible());
    EXPECT_EQ(button->targetIcon->getActionByTag(CharacterButtonItem::kPulseTag), nullptr);

    leader->setTarget(foe);
    button->update(support::kFrame);
    EXPECT_EQ(button->targetIcon->getTag(), CharacterButtonItem::kTargeting);
    EXPECT_NE(button->targetIcon->getActionByTag(CharacterButtonItem::kPulseTag), nullptr);

    // Losing the target has to stop the pulse and also put the scale back to 1, or the icon would
    // stay at whatever size the pulse had reached.
    leader->setTarget(nullptr);
    button->update(support::kFrame);
    EXPECT_EQ(button->targetIcon->getTag(), CharacterButtonItem::kTargetFindable);
    EXPECT_EQ(button->targetIcon->getActionByTag(CharacterButtonItem::kPulseTag), nullptr);
    EXPECT_FLOAT_EQ(button->targetIcon->getScaleX(), 1.0f);
}

TEST_F(SkillStatusTest, ATargetClickWithNobodyToFindToastsButNotInTown) {
    Character* leader = member(101, 1);
    CharacterButtonItem* button = skillButton(0, leader);
    ui->onClick_Skill(button);
    EXPECT_EQ(toasts, std::vector<std::string>{Language::Lang("common_721")});

    // The list is emptied first, so a toast found afterwards can come from the second click alone.
    toasts.clear();
    scene->setCurrentFieldType(2);
    ui->onClick_Skill(button);
    EXPECT_TRUE(toasts.empty());
    // A button with no actor ignores the click.
    scene->setCurrentFieldType(1);
    button->setCharacter(nullptr);
    ui->onClick_Skill(button);
    EXPECT_TRUE(toasts.empty());
}

// A skill click closes the top bar's option panel; one the button ignores leaves it open.
TEST_F(SkillStatusTest, ASkillClickClosesTheOptionPanelUnlessTheClickIsIgnored) {
    Character* leader = member(101, 1);
    CharacterButtonItem* button = skillButton(0, leader);
    const struct {
        const char* what;
        int fieldType;
        bool bound;
        bool closes;
    } cases[] = {
        {"a bound button on a field", 1, true, true},
        {"on a town field", 2, true, false},
        {"without an actor", 1, false, false},
    };
    for (const auto& click : cases) {
        scene->setCurrentFieldType(click.fieldType);
        button->setCharacter(click.bound ? leader : nullptr);
        // The panel needs time to slide open and shut, hence the half second after both calls. The
        // town row leaves it open, so for the row without an actor showTopMenu runs on an open
        // panel and must not close it.
        ui->showTopMenu();
        support::stepFor(0.5f);
        ASSERT_TRUE(ui->topOptionPanel->isVisible()) << click.what;
        ui->onClick_Skill(button);
        support::stepFor(0.5f);
        EXPECT_EQ(ui->topOptionPanel->isVisible(), !click.closes) << click.what;
    }
}

TEST_F(SkillStatusTest, AHeroIsTintedAtThirtyPercentHealthOrBelow) {
    struct Case {
        std::int64_t health;
        platform::Color3B tint;
    };
    // The limit itself is tinted: 300 gets the red tint and 310 does not. The order tinted, white,
    // tinted makes one item both drop the colour and take it up again.
    const Case cases[] = {{300, {200, 75, 75}}, {310, platform::Color3B::WHITE}, {1, {200, 75, 75}}};
    Character* hero = member(101, 1);
    CharacterStatusItem* item = statusItem(hero);
    for (const Case& c : cases) {
        hero->setCurrentHP(c.health);
        item->update(support::kFrame);
        ASSERT_NE(item->sprite, nullptr);
        EXPECT_EQ(item->sprite->getColor(), c.tint) << c.health;
        EXPECT_FALSE(item->respawnLabel->isVisible());
    }
}

// The battle may take its team off the field before the HUD rebinds its items: the items keep
// drawing the actor they hold, never freed memory.
TEST_F(SkillStatusTest, ItemsBoundToATeamTakenOffTheFieldKeepDrawingUntilRebound) {
    Character* hero = member(101, 1);
    CharacterStatusItem* item = statusItem(hero);
    CharacterButtonItem* button = skillButton(1, hero);
    hero->setCurrentHP(200);
    battle->removeMyTeam();
    // Clearing the pool carries out pending releases right away, so the two updates below run
    // after the battle has let go of the hero. Without this, a release could still be waiting and
    // the test would prove less.
    platform::AutoreleasePool::getInstance().clear();
    item->update(support::kFrame);
    button->update(support::kFrame);
    EXPECT_EQ(item->getCharacter(), hero);
    EXPECT_EQ(button->getCharacter(), hero);
    item->setCharacter(nullptr);
    button->setCharacter(nullptr);
    EXPECT_EQ(item->getCharacter(), nullptr);
}

TEST_F(SkillStatusTest, ADeadHeroIsGreyWithItsRespawnTimeAndNoAggro) {
    Character* hero = member(101, 1, CharacterNode::STATE_DIE);
    // A fraction of a second is cut off, not rounded: 7.9 seconds left shows as "00:07".
    hero->setRespawnTime(7.9f);
    CharacterStatusItem* item = statusItem(hero);
    item->update(support::kFrame);
    EXPECT_EQ(item->sprite->getColor(), platform::Color3B(100, 100, 100));
    EXPECT_EQ(item->classIcon->getColor(), platform::Color3B(100, 100, 100));
    EXPECT_TRUE(item->respawnLabel->isVisible());
    EXPECT_EQ(item->respawnLabel->getString(), "00:07");
    EXPECT_FALSE(item->aggroIcon->isVisible());
}

TEST_F(SkillStatusTest, InTheArenaAHeroShowsNeitherRespawnNorAggroWhileACreatureShowsAggro) {
    Character* hero = member(101, 1, CharacterNode::STATE_DIE);
    // The place is set before the item is bound and updated, so the first update already sees a
    // dead hero in the arena and has to leave the respawn time out.
    hero->setPlace(CharacterNode::PLACE_ARENA);
    CharacterStatusItem* heroItem = statusItem(hero);
    heroItem->update(support::kFrame);
    EXPECT_FALSE(heroItem->respawnLabel->isVisible());

    hero->setState(CharacterNode::STATE_IDLE);
    Character* foe = enemy(201);
    battle->bindTeams(hero, true);
    battle->bindTeams(foe, false);
    // A foe aiming at the hero would be a reason to show aggro, so the hidden icon on the hero
    // item comes from the arena rule and not from a lack of attackers.
    foe->setTarget(hero);
    heroItem->update(support::kFrame);
    EXPECT_FALSE(heroItem->aggroIcon->isVisible());

    // The creature item is bound to the same hero as the hero item, so the two differ in the kind
    // of widget alone. Its icon follows the aggro count: hidden at zero, shown otherwise.
    MonsterStatusItem* creatureItem = MonsterStatusItem::create({});
    ui->addChild(creatureItem);
    creatureItem->setCharacter(hero);
    creatureItem->update(support::kFrame);
    EXPECT_EQ(creatureItem->lastAggroCount, hero->getAggroCount());
    EXPECT_EQ(creatureItem->aggroIcon->isVisible(), hero->getAggroCount() != 0);
    EXPECT_FALSE(creatureItem->emptyCover->isVisible());
    // Unbinding takes effect without another update: the cover comes up, clicks are off, and the
    // item stops updating, so it does not go on reading an actor it no longer has.
    creatureItem->setCharacter(nullptr);
    EXPECT_TRUE(creatureItem->emptyCover->isVisible());
    EXPECT_FALSE(creatureItem->isEnabled());
    EXPECT_FALSE(creatureItem->isUpdating());
}

TEST_F(SkillStatusTest, HeroOneFiftyNineShowsItsAmmunitionByType) {
    // Both frames are registered before the item draws, so that the ammunition icon can find them
    // by name.
    addFrame("icon_bullet_01.png");
    addFrame("icon_bullet_02.png");
    Character* hero = member(159, 1);
    auto* ranger = dynamic_cast<U159_BugRanger*>(hero);
    ASSERT_NE(ranger, nullptr);
    CharacterStatusItem* item = statusItem(hero);

    item->update(support::kFrame);
    EXPECT_FALSE(item->ammoBackground->isVisible());

    // Type and picture number run in opposite directions: AMMO_404 uses icon_bullet_02 and
    // AMMO_405 uses icon_bullet_01. Until a type is set, the whole ammunition background stays
    // hidden.
    ranger->setAmmoType(U159_BugRanger::AMMO_404);
    ranger->setAmmo(4);
    item->update(support::kFrame);
    EXPECT_TRUE(item->ammoBackground->isVisible());
    EXPECT_EQ(item->ammoIcon->getSpriteFrameName(), "icon_bullet_02.png");
    EXPECT_EQ(item->ammoLabel->getString(), "4");

    ranger->setAmmoType(U159_BugRanger::AMMO_405);
    item->update(support::kFrame);
    EXPECT_EQ(item->ammoIcon->getSpriteFrameName(), "icon_bullet_01.png");
}

TEST_F(SkillStatusTest, TappingAnotherLivingHeroMakesItTheLeaderAndRebindsTheHud) {
    Character* first = member(101, 1);
    Character* fourth = member(104, 4);
    UserInfo::getInstance().setLocalLeaderEquip(1);
    ASSERT_EQ(scene->getLeaderCharacter(), first);
    // The HUD's own skill buttons are filled in by hand, because the leader change rebinds the
    // buttons in this array and the test reads slot 1 of it afterwards.
    for (int i = 0; i < GameSceneUI::kSkillButtons; ++i) {
        ui->skillButtons[static_cast<std::size_t>(i)] = CharacterButtonItem::create(i, {});
        ui->addChild(ui->skillButtons[static_cast<std::size_t>(i)]);
    }
    CharacterStatusItem* item = statusItem(fourth);
    // Switched off beforehand, so that finding it on later shows that the click turned it on.
    scene->setCameraAccelerate(false);
    const int draws = ui->teamUIDraws;

    // The click stores the position of the tapped hero, 4, as the local leader. The scene's
    // leader, the team UI and the skill buttons must all follow in the same call, since no frame
    // is stepped before the checks.
    ui->onClick_Status(item);
    EXPECT_EQ(UserInfo::getInstance().getLocalLeaderEquip(), 4);
    EXPECT_EQ(scene->getLeaderCharacter(), fourth);
    EXPECT_EQ(ui->teamUIDraws, draws + 1);
    EXPECT_EQ(ui->skillButtons[1]->getCharacter(), fourth);
    EXPECT_TRUE(scene->getCameraAccelerate());

    // The leader's own item only closes the drop-down menu; a fallen hero's does nothing at all.
    ui->showTopMenu();
    support::stepFor(0.5f);
    ASSERT_TRUE(ui->topOptionPanel->isVisible());
    ui->onClick_Status(item);
    support::stepFor(0.5f);
    EXPECT_EQ(ui->teamUIDraws, draws + 1);
    EXPECT_FALSE(ui->topOptionPanel->isVisible());
    ui->showTopMenu();
    support::stepFor(0.5f);
    // The first hero is not the leader by now, so if it were alive this click would switch back to
    // it. Being dead, it leaves the leader at 4 and even the open panel alone.
    first->setState(CharacterNode::STATE_DIE);
    ui->onClick_Status(statusItem(first));
    support::stepFor(0.5f);
    EXPECT_EQ(UserInfo::getInstance().getLocalLeaderEquip(), 4);
    EXPECT_TRUE(ui->topOptionPanel->isVisible());
}

}  // namespace
