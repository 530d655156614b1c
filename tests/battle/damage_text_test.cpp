/*
 * Checks the texts that float over fighters, namely damage numbers, misses, heals and the leader's
 * buff lines, and the tint an owner passes to its summons. drawDmg takes a label from the scene
 * the actor belongs to, which its place and its viewer flag decide; the label then moves and is
 * hidden again after a while. The tests call the draw methods directly, look for visible labels in
 * the field and step time by hand to see where they go and when they vanish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/character.h"
#include "battle_field.h"
#include "platform/scene/label.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/arena/arena_scene.h"
#include "scene/damage_label_pool.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "support/frame_stepper.h"

namespace {

class DamageTextTest : public BattleFieldTest {
protected:
    HookFighter* fighter(InfoCharacter* record, bool mine, CharacterNode::PLACE where, const platform::Vec2& at) {
        auto* made = HookFighter::make(record, mine, where);
        place(made, mine, at);
        return made;
    }

    // The floating labels of the main scene's field that show now.
    std::vector<platform::Label*> shownNumbers() const {
        // Visibility is what tells a label in use from an idle one, and the cast skips the
        // fighters and other nodes in the same field.
        std::vector<platform::Label*> shown;
        for (platform::Node* child : GameScene::getInstance()->getField()->getChildren()) {
            auto* label = dynamic_cast<platform::Label*>(child);
            if (label != nullptr && label->isVisible()) shown.push_back(label);
        }
        return shown;
    }
};

TEST_F(DamageTextTest, NumbersShowOnlyWhereTheLeaderOrTheContentAsksForThem) {
    struct Case {
        const char* name;
        CharacterNode::PLACE where;
        bool holderLeads;
        bool attackerLeads;
        bool drawn;
    };
    // On the open field a number needs the leader on one side of the blow, as attacker or as
    // holder. In the monster park it is drawn for two others as well.
    const std::vector<Case> cases = {
        {"a fight between others", CharacterNode::PLACE_FIELD, false, false, false},
        {"the leader is hit", CharacterNode::PLACE_FIELD, true, false, true},
        {"the leader hits", CharacterNode::PLACE_FIELD, false, true, true},
        {"the monster park", CharacterNode::PLACE_MONPARK, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HookFighter* attacker = fighter(hero(101), true, c.where, {100, 100});
        HookFighter* holder = fighter(monster(7), false, c.where, {300, 100});
        attacker->setLeader(c.attackerLeads);
        holder->setLeader(c.holderLeads);
        holder->drawDmg(120, attacker, Character::DAMAGE_CRITICAL, false);
        const std::vector<platform::Label*> shown = shownNumbers();
        ASSERT_EQ(shown.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            EXPECT_EQ(shown[0]->getString(), "120");
            EXPECT_EQ(shown[0]->getColor(), platform::Color3B(250, 220, 60));
        }
        // 1.3 seconds outlast the number, so its label is hidden again and the next case counts
        // from none.
        support::stepFor(1.3f);
        EXPECT_TRUE(shownNumbers().empty());
    }
}

TEST_F(DamageTextTest, AMissOnThePlayersHeroIsARedMissGrowingToHalfSizeAwayFromTheAttacker) {
    HookFighter* mine = fighter(hero(101), true, CharacterNode::PLACE_FIELD, {300, 100});
    HookFighter* enemy = fighter(monster(7), false, CharacterNode::PLACE_FIELD, {500, 100});
    mine->setLeader(true);
    mine->drawDmg(0, enemy, Character::DAMAGE_MISS, false);
    ASSERT_EQ(shownNumbers().size(), 1u);
    platform::Label* label = shownNumbers()[0];
    // The blow carries damage 0, but its kind decides the text, so the word appears and not the
    // number.
    EXPECT_EQ(label->getString(), "Miss");
    EXPECT_EQ(label->getColor(), platform::Color3B::RED);
    // The label starts at three quarters of its final scale, 0.5 * 0.75 = 0.375, and has reached
    // 0.5 half a second later.
    EXPECT_FLOAT_EQ(label->getScale(), 0.5f * 0.75f);
    EXPECT_FLOAT_EQ(label->getPositionY(), 100.0f + mine->getContentSize().height);
    support::stepFor(0.5f);
    EXPECT_FLOAT_EQ(label->getScale(), 0.5f);
    // Left of its attacker, the number jumps left.
    EXPECT_NEAR(label->getPositionX(), 300.0f - 90.0f, 3.5f);
}

TEST_F(DamageTextTest, AViewerActorAndAnArenaActorTakeTheirOwnScenesLabels) {
    HookFighter* viewer = fighter(hero(101), true, CharacterNode::PLACE_FIELD, {100, 100});
    viewer->setTestField(true);
    // A viewer actor does not fall back on the main scene's labels: while no viewer pool is set it
    // gets null.
    EXPECT_EQ(viewer->getDmgLabel(), nullptr);
    DamageLabelPool pool;
    auto* viewerField = platform::Node::create();
    pool.build(viewerField);
    GameSceneUI::getInstance()->setViewerDmgLabels(&pool);
    viewer->drawDmg(5, nullptr, Character::DAMAGE_HEAL, false);
    EXPECT_TRUE(shownNumbers().empty());
    // One label is in use by now, and the pool still has another to give.
    ASSERT_NE(pool.getDmgLabel(), nullptr);
    int shown = 0;
    for (platform::Node* child : viewerField->getChildren()) shown += child->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // The HUD was given the address of a pool on this test's stack, so the pointer is taken back
    // before the pool goes out of scope.
    GameSceneUI::getInstance()->setViewerDmgLabels(nullptr);

    HookFighter* arena = fighter(monster(7), false, CharacterNode::PLACE_ARENA, {300, 100});
    EXPECT_EQ(arena->getDmgLabel(), nullptr);
    ArenaScene* scene = ArenaScene::create();
    // The arena actor got null above because no arena scene existed yet. The test holds its own
    // reference to the scene until the label's parent has been checked.
    scene->retain();
    ASSERT_EQ(ArenaScene::getInstance(), scene);
    platform::Label* label = arena->getDmgLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), scene->getField());
    scene->release();
}

TEST_F(DamageTextTest, TheLeadersBuffTextsStackUpwards) {
    HookFighter* leader = fighter(hero(101), true, CharacterNode::PLACE_FIELD, {300, 100});
    HookFighter* other = fighter(hero(102), true, CharacterNode::PLACE_FIELD, {400, 100});
    leader->setLeader(true);
    ASSERT_NE(leader->buffTextLabels[0], nullptr);
    leader->drawBuffText("one");
    // The pause lets the first text leave its starting height, so the two labels can be told apart
    // by position.
    support::stepFor(0.2f);
    leader->drawBuffText("two");
    EXPECT_EQ(leader->buffTextLabels[0]->getString(), "one");
    EXPECT_EQ(leader->buffTextLabels[1]->getString(), "two");
    // The newer one starts where the older one started; the older one is on its way up.
    const float start = leader->getContentSize().height;
    EXPECT_FLOAT_EQ(leader->buffTextLabels[1]->getPositionY(), start);
    EXPECT_GT(leader->buffTextLabels[0]->getPositionY(), start);
    EXPECT_GT(leader->buffTextLabels[0]->getNumberOfRunningActions(), 1u);
    support::stepFor(3.0f);
    EXPECT_FALSE(leader->buffTextLabels[0]->isVisible());
    EXPECT_FALSE(leader->buffTextLabels[1]->isVisible());

    other->drawBuffText("never");
    // A hero who does not lead may have no label in a slot at all, so a null slot counts as
    // showing nothing.
    for (platform::Label* label : other->buffTextLabels) {
        if (label != nullptr) {
            EXPECT_FALSE(label->isVisible());
        }
    }
}

TEST_F(DamageTextTest, ATintReachesTheSummons) {
    HookFighter* owner = fighter(hero(101), true, CharacterNode::PLACE_FIELD, {300, 100});
    HookFighter* summon = fighter(monster(8), true, CharacterNode::PLACE_FIELD, {320, 100});
    owner->summons.pushBack(summon);
    const platform::Color3B grey(120, 120, 120);
    owner->setSpineColor(grey);
    EXPECT_EQ(owner->spineColor, grey);
    EXPECT_EQ(summon->spineColor, grey);
    ASSERT_NE(summon->spine, nullptr);
    // The skeleton is checked besides the stored colour, because it is what gets drawn.
    EXPECT_EQ(summon->spine->getColor(), grey);
    // The summon was listed by hand, so it is taken out by hand before the fixture is torn down.
    owner->summons.clear();
}

}  // namespace
