/*
 * Tests the character viewer, a popup with a stage on which one actor of mine faces one enemy.
 * List buttons spawn actors, action buttons make them idle, move, attack, use a skill or die, and
 * further buttons swap the sides, remove an actor or open the hero window. The actors stand at x
 * 264 and x 616, 352 apart, and the expected approach positions are worked out from these two
 * places. Time is advanced by hand with step(), so fades and delayed removals happen at known
 * moments. Actors stand on the tables' own records, which is why a value set on a record takes
 * effect on the stage.
 */
#include <gtest/gtest.h>

#include "dev_tools_fixture.h"
#include "data/characters/info_unit.h"
#include "data/skills/info_skill.h"
#include "data/skills/skill_rows.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"

namespace {

using dev_tools_test::DevToolsTest;

class CharacterViewPopupTest : public DevToolsTest {
protected:
    // Shows the viewer and checks that both default actors were spawned. A failed assertion
    // returns from this helper and not from the test that called it.
    void open() {
        viewer->showPopup();
        ASSERT_NE(viewer->getMyCharacter(), nullptr);
        ASSERT_NE(viewer->getEnemyCharacter(), nullptr);
    }
    static platform::Vec2 at(const Character* actor) { return actor->getPosition(); }
};

TEST_F(CharacterViewPopupTest, TheFirstShowSpawnsTheDefaultPairOnTheTableRecordsAndASecondShowNothing) {
    open();
    Character* mine = viewer->getMyCharacter();
    Character* enemy = viewer->getEnemyCharacter();
    // The two sides are found by different numbers: mine by hero index, the enemy by resource
    // index, which is why its check reads getRid().
    EXPECT_EQ(mine->getInfo()->getIdx(), 101);
    EXPECT_EQ(enemy->getInfo()->getRid(), 101);
    EXPECT_EQ(at(mine), platform::Vec2(264, 10));
    EXPECT_EQ(at(enemy), platform::Vec2(616, 10));
    EXPECT_EQ(mine->getDefaultPosition(), platform::Vec2(264, 10));
    EXPECT_EQ(mine->getParent(), viewer->getStage());
    EXPECT_EQ(mine->getField(), viewer->getStage()) << "the actors attach their effects to the stage";
    EXPECT_EQ(viewer->getStageBackground()->getSpriteFrameName(), "bg100_1.png");
    EXPECT_TRUE(platform::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded("res/bg/atlas/100_1.plist"));

    // The actors stand on the table's own records, which keep the viewer's values.
    const struct {
        const char* name;
        const Character* actor;
        const InfoCharacter* table;
    } sides[] = {{"hero 101", mine, characters().GetCharacterInfo(101)},
                 {"monster of resource 101", enemy, characters().GetMonsterInfoResourceIdx(101)}};
    // Comparing the info by address shows that no copy was made. The viewer has therefore written
    // level 100, evolution 10, reinforce 10 and a stat rate of 1 into the shared records.
    for (const auto& side : sides) {
        SCOPED_TRACE(side.name);
        EXPECT_EQ(side.actor->getInfo(), side.table);
        EXPECT_EQ(side.table->getLevel(), 100);
        EXPECT_EQ(side.table->getEvolution(), 10);
        EXPECT_EQ(side.table->getReinforce(), 10);
        EXPECT_FLOAT_EQ(side.table->getStatRate(), 1.0f);
    }

    // Closing hides the viewer but keeps its actors, so the second show finds them and adds nobody
    // to the teams.
    tap(button("close"));
    EXPECT_FALSE(viewer->isVisible());
    viewer->showPopup();
    EXPECT_EQ(viewer->getMyCharacter(), mine);
    EXPECT_EQ(viewer->getEnemyCharacter(), enemy);
    EXPECT_EQ(viewer->getMyTeam().size(), 1u);
    EXPECT_EQ(viewer->getEnemyTeam().size(), 1u);
}

TEST_F(CharacterViewPopupTest, ListButtonsSpawnByTheirIdAndAReplacedActorLeavesFiveSecondsLater) {
    open();
    Character* first = viewer->getMyCharacter();
    tapListButton(viewer->getHeroList(), 201);
    Character* legend = viewer->getMyCharacter();
    ASSERT_NE(legend, first);
    // Button 201 spawns the legend form of hero 101, whose record comes from a table lookup of its
    // own.
    EXPECT_EQ(legend->getInfo()->getRid(), characters().GetLegendCharacterInfo(101)->getRid());
    EXPECT_EQ(legend->getInfo()->getNameKey(), "legend_name_101");
    EXPECT_FALSE(first->isVisible()) << "hidden at once";
    EXPECT_EQ(viewer->getMyTeam().size(), 1u);
    // The two steps add up to 4.9 seconds and the next one of 0.1 reaches the 5 seconds at which
    // the replaced actor is taken off the stage.
    step(2.5f);
    step(2.4f);
    EXPECT_EQ(first->getParent(), viewer->getStage()) << "still on the stage at 4.9 s";
    // Detaching drops the stage's hold on the actor, so it is held here to be read after the last
    // step.
    const platform::RefPtr<Character> watched(first);
    step(0.1f);
    EXPECT_EQ(first->getParent(), nullptr) << "detached at 5.0 s";

    tapListButton(viewer->getHeroList(), 160);
    EXPECT_EQ(viewer->getMyCharacter()->getInfo()->getIdx(), 160);

    // Enemy buttons spawn monsters by resource index, or heroes once switched.
    tapListButton(viewer->getEnemyList(), 102);
    // The button carries resource index 102 and the record it finds has index 1102.
    EXPECT_EQ(viewer->getEnemyCharacter()->getInfo()->getIdx(), 1102);
    tapListButton(viewer->getEnemyList(), 100);
    EXPECT_EQ(viewer->getEnemyCharacter()->getInfo()->getType(), E_CHARACTER_TYPE::BOSS);
    tap(button("common_1090"));
    EXPECT_TRUE(viewer->getEnemyAsHero());
    tapListButton(viewer->getEnemyList(), 105);
    Character* hero = viewer->getEnemyCharacter();
    EXPECT_EQ(hero->getInfo()->getType(), E_CHARACTER_TYPE::HERO);
    EXPECT_EQ(hero->getInfo()->getIdx(), 105);
    // A hero on the enemy side must not count as mine, although it comes from the same table as my
    // own actors.
    EXPECT_FALSE(hero->getMyCharacter());
    tapListButton(viewer->getEnemyList(), 106);
    EXPECT_EQ(viewer->getEnemyCharacter(), hero) << "no hero 106: nothing spawns";
    EXPECT_TRUE(hero->isVisible());
    tapListButton(viewer->getEnemyList(), 101, "BOSS");
    EXPECT_EQ(viewer->getEnemyCharacter()->getInfo(), characters().GetCharacterInfo(101)) << "a boss button spawns the hero too";
}

TEST_F(CharacterViewPopupTest, AfterARemoveHeroButtonsDoNothingUntilTheNextShow) {
    open();
    // Removing takes the actor off the stage at once, unlike a replacement, which hides it and
    // detaches it later.
    Character* removed = viewer->getMyCharacter();
    tap(button("MY [Remove]"));
    EXPECT_EQ(viewer->getMyCharacter(), nullptr);
    EXPECT_EQ(removed->getParent(), nullptr);
    EXPECT_EQ(viewer->getMyTeam().size(), 1u) << "kept until a spawn replaces an actor";
    tapListButton(viewer->getHeroList(), 105);
    EXPECT_EQ(viewer->getMyCharacter(), nullptr);
    // Pressed while my side is empty, so the action has to cope with having no actor.
    tap(action(true, CharacterViewPopup::ACTION_IDLE));
    tap(button("close"));
    viewer->showPopup();
    ASSERT_NE(viewer->getMyCharacter(), nullptr);
    EXPECT_EQ(viewer->getMyCharacter()->getInfo()->getIdx(), 101);
    // The removed actor is still listed, because no spawn has replaced it. The next show adds the
    // new default hero to that entry, which makes 1 + 1 = 2.
    EXPECT_EQ(viewer->getMyTeam().size(), 2u);
}

TEST_F(CharacterViewPopupTest, AttackApproachesByTheRangeOnlyInTheNormalLayout) {
    // The range is written before the viewer opens, so the default hero is spawned with it.
    heroRow(101, {{"attack_range", "120"}});
    open();
    Character* mine = viewer->getMyCharacter();
    Character* enemy = viewer->getEnemyCharacter();
    tap(action(true, CharacterViewPopup::ACTION_ATTACK));
    // The attacker stops its range short of the enemy: 616 - 120 = 496.
    EXPECT_EQ(at(mine), platform::Vec2(496, 10));
    EXPECT_EQ(mine->getTarget(), enemy);

    tap(button("POSITION"));
    EXPECT_TRUE(viewer->getSidesSwapped());
    // Swapping moves the actors and their default places together. Otherwise whatever relies on
    // the default place would still use the old side.
    EXPECT_EQ(at(mine), platform::Vec2(616, 10));
    EXPECT_EQ(at(enemy), platform::Vec2(264, 10));
    EXPECT_EQ(mine->getDefaultPosition(), platform::Vec2(616, 10));
    EXPECT_EQ(enemy->getDefaultPosition(), platform::Vec2(264, 10));
    tap(action(true, CharacterViewPopup::ACTION_ATTACK));
    EXPECT_EQ(at(mine), platform::Vec2(616, 10)) << "attacks from where it stands";

    // Without an enemy, ATTACK does nothing; OPACITY still works on its own side.
    tap(button("ENEMY [Remove]"));
    // Past the actor's fade-in.
    for (int i = 0; i < 3; ++i) step(1.0f);
    // The opacity has to be full before the switch is tried, since OPACITY changes between 0 and
    // 255 and an unfinished fade would blur the result.
    EXPECT_EQ(mine->getOpacity(), 255);
    tap(action(true, CharacterViewPopup::ACTION_OPACITY));
    EXPECT_EQ(mine->getOpacity(), 0);
    tap(action(true, CharacterViewPopup::ACTION_OPACITY));
    EXPECT_EQ(mine->getOpacity(), 255);
}

// A skill closes in by its attack range (negated in the swapped layout); without one, by its
// target range, else by the distance from my actor to the enemy's default place.
TEST_F(CharacterViewPopupTest, ASkillApproachesByItsAttackRangeThenItsTargetRangeThenTheGap) {
    open();
    Character* mine = viewer->getMyCharacter();
    Character* enemy = viewer->getEnemyCharacter();
    // No skill in the slot: nothing moves.
    tap(action(true, CharacterViewPopup::ACTION_SKILL1));
    // An empty skill slot must leave the actor at its place, even though a skill without ranges
    // does start.
    EXPECT_EQ(at(mine), platform::Vec2(264, 10));

    // Both sides heroes with a first skill, whose ranges each case sets.
    row("character_skill", loader_test::rowJson(skill_rows::hero(101, 1), {}));
    row("character_skill", loader_test::rowJson(skill_rows::hero(105, 1), {}));
    // The hero rows are written again after the skill rows. The assertion below confirms that both
    // records then have a skill in slot 1.
    heroRow(101, {});
    heroRow(105, {});
    ASSERT_TRUE(viewer->createMy(characters().GetCharacterInfo(101), CharacterNode::PLACE_FIELD));
    ASSERT_TRUE(viewer->createEy(characters().GetCharacterInfo(105), CharacterNode::PLACE_FIELD));
    // Fetched again because the two calls above replaced the actors.
    mine = viewer->getMyCharacter();
    enemy = viewer->getEnemyCharacter();
    for (Character* actor : {mine, enemy}) ASSERT_NE(actor->getInfo()->getInfoSkill(1), nullptr);
    // The mover's place is the enemy's place minus the range, so 616 - 50 = 566 and 616 - 80 =
    // 536. With no range the gap of 352 is used, which leads back to 264. Swapped, the enemy
    // stands at 264 and the negated attack range gives 264 + 80 = 344, while the target range
    // keeps its sign and gives 264 - 50 = 214. The enemy side mirrors this: 264 + 80 = 344, and
    // 264 + 352 = 616 without ranges.
    const struct {
        const char* name;
        bool mine;
        bool swapped;
        float attackRange;
        int targetRange;
        platform::Vec2 moverAt;
    } cases[] = {
        {"no ranges: the gap to the enemy's default place", true, false, 0.0f, 0, {264, 10}},
        {"the target range", true, false, 0.0f, 50, {566, 10}},
        {"the attack range wins", true, false, 80.0f, 50, {536, 10}},
        {"swapped: the attack range negated", true, true, 80.0f, 0, {344, 10}},
        {"swapped: the target range is not negated", true, true, 0.0f, 50, {214, 10}},
        {"the enemy side, mirrored", false, false, 80.0f, 0, {344, 10}},
        {"the enemy side without ranges", false, false, 0.0f, 0, {616, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // POSITION toggles, so it is tapped only when the layout differs from the one the case
        // needs: once before the first swapped case and once after the last.
        if (viewer->getSidesSwapped() != c.swapped) tap(button("POSITION"));
        // Idle again at the default places.
        for (const bool side : {true, false}) tap(action(side, CharacterViewPopup::ACTION_IDLE));
        for (Character* actor : {mine, enemy}) actor->setPosition(actor->getDefaultPosition());
        Character* mover = c.mine ? mine : enemy;
        // The ranges are set on the skill record the actor uses and are read when the button is
        // pressed, so no new spawn is needed between cases.
        InfoSkill* skill = mover->getInfo()->getInfoSkill(1);
        skill->setAttackRange(c.attackRange);
        skill->setTargetRange(c.targetRange);
        tap(action(c.mine, CharacterViewPopup::ACTION_SKILL1));
        EXPECT_EQ(at(mover), c.moverAt);
        EXPECT_EQ(mover->getTarget(), c.mine ? enemy : mine);
    }
    for (int i = 0; i < 10; ++i) step(1.0f);
}

// DIE lays the monster down; any later action of its side first stands it up again.
TEST_F(CharacterViewPopupTest, AnActionOfADeadActorStandsItUpFirst) {
    open();
    Character* mine = viewer->getMyCharacter();
    Character* enemy = viewer->getEnemyCharacter();
    // The actor is laid down again in every round, so each action meets a dead one. The state is
    // asserted first, because an actor that had not died would pass the check after it.
    for (const int after : {CharacterViewPopup::ACTION_IDLE, CharacterViewPopup::ACTION_MOVE,
                            CharacterViewPopup::ACTION_ATTACK}) {
        SCOPED_TRACE(after);
        tap(action(false, CharacterViewPopup::ACTION_DIE));
        ASSERT_EQ(enemy->getState(), CharacterNode::STATE_DIE);
        tap(action(false, after));
        EXPECT_NE(enemy->getState(), CharacterNode::STATE_DIE);
        // Standing up again must also leave the actor aimed at my side.
        EXPECT_EQ(enemy->getTarget(), mine);
    }
}

TEST_F(CharacterViewPopupTest, TheBackdropTurnsGreenBlueGreenAndStaysShown) {
    open();
    platform::LayerColor* backdrop = viewer->getColorBackdrop();
    EXPECT_FALSE(backdrop->isVisible());
    // Three taps are needed to show that the two colours alternate. The backdrop starts hidden,
    // and the taps after the first change its colour without hiding it.
    const platform::Color3B expected[] = {platform::Color3B::GREEN, platform::Color3B::BLUE, platform::Color3B::GREEN};
    for (const platform::Color3B& colour : expected) {
        tap(button("BGCOLOR"));
        EXPECT_TRUE(backdrop->isVisible());
        EXPECT_EQ(backdrop->getColor(), colour);
    }
}

TEST_F(CharacterViewPopupTest, TheDamageLabelPoolHandsOutTheLastLabelWhenFullAndNothingAfterRemoval) {
    open();
    std::vector<platform::Label*> labels;
    // The pool's labels are the stage's label children, in the order in which the pool hands them
    // out.
    for (platform::Node* child : viewer->getStage()->getChildren())
        if (auto* label = dynamic_cast<platform::Label*>(child)) labels.push_back(label);
    ASSERT_EQ(labels.size(), 50u);
    for (platform::Label* label : labels) {
        EXPECT_FALSE(label->isVisible());
        EXPECT_EQ(label->getLocalZOrder(), 2005);
    }
    // The pool gives the first label that is hidden. With all 50 visible it falls back to the last
    // one, so a number is still shown at the cost of the one before it.
    EXPECT_EQ(viewer->getDmgLabel(), labels.front());
    for (platform::Label* label : labels) label->setVisible(true);
    EXPECT_EQ(viewer->getDmgLabel(), labels.back()) << "the 51st number shares the last label";
    for (platform::Label* label : labels) label->setVisible(false);

    // An actor of the viewer shows its number on the pool's label.
    Character* mine = viewer->getMyCharacter();
    // Ties the pool to the actors: the heal of 7 has to appear on the first free label, which is
    // then hidden again for the check after removal.
    mine->drawDmg(7, nullptr, Character::DAMAGE_HEAL, false);
    EXPECT_TRUE(labels.front()->isVisible());
    EXPECT_EQ(labels.front()->getString(), "7");
    labels.front()->setVisible(false);

    // The reference keeps the viewer alive after removePopup, since the viewer, its actor and its
    // labels are still used below. Without a pool label to draw on, drawDmg must show nothing.
    const platform::RefPtr<CharacterViewPopup> kept(viewer);
    viewer->removePopup();
    EXPECT_EQ(viewer->getDmgLabel(), nullptr);
    mine->drawDmg(8, nullptr, Character::DAMAGE_HEAL, false);
    for (platform::Label* label : labels) EXPECT_FALSE(label->isVisible());
}

TEST_F(CharacterViewPopupTest, ListsShowOnlyTheButtonsInsideTheirView) {
    open();
    platform::ScrollView* list = viewer->getHeroList();
    // Counts visible buttons. Those out of view stay in the container and are merely hidden, so
    // the number of children does not change with scrolling.
    const auto shown = [list] {
        int count = 0;
        for (platform::Node* child : list->getContainer()->getChildren()) count += child->isVisible() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(list->getContainer()->getChildren().size(), 61u);
    EXPECT_EQ(viewer->getEnemyList()->getContainer()->getChildren().size(), 155u);
    const int atTop = shown();
    EXPECT_GT(atTop, 0);
    EXPECT_LT(atTop, 61);
    // The buttons are tagged with the id they spawn: 101 is in the top row and 201 at the bottom
    // end.
    platform::Node* first = list->getContainer()->getChildByTag(101);
    EXPECT_TRUE(first->isVisible());
    // Offset zero is the bottom of the list, so this one jump swaps which of the two tagged
    // buttons can be seen.
    list->setContentOffset(platform::Vec2(0.0f, 0.0f));
    EXPECT_FALSE(first->isVisible()) << "scrolled to the bottom, the top row is out of view";
    EXPECT_TRUE(list->getContainer()->getChildByTag(201)->isVisible());
}

TEST_F(CharacterViewPopupTest, TheInfoButtonsOpenTheHeroWindowWithTheViewersFight) {
    open();
    // My side opens the window in its mini form and the enemy side does not. The OnTarget button
    // sets the target mark and the Default one leaves it off.
    tap(button("MY INFO [OnTarget]"));
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(window->getTestFieldTarget());
    EXPECT_TRUE(window->getMiniPopup());
    EXPECT_EQ(window->getCurrentHero(), viewer->getMyCharacter()->getInfo());
    // Hidden before the next tap, so that the window found visible was opened by that tap.
    window->hidePopup();
    tap(button("MY INFO [Default]"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->getTestFieldTarget()) << "the window clears the mark when it opens";
    window->hidePopup();
    tap(button("ENEMY INFO [OnTarget]"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->getTestFieldTarget());
    EXPECT_FALSE(window->getMiniPopup());
    EXPECT_EQ(window->getCurrentHero(), viewer->getEnemyCharacter()->getInfo());
}

}  // namespace
