/*
 * Checks what the HP bar above a battle character shows as its owner's HP, shield, effects, target
 * state and kind change. The fixture places a leader on the player's side and an enemy with 1000
 * HP whose bar most of the tests examine. A test usually changes the owner directly, calls redraw
 * or another bar method, and then steps frames so that timed parts such as trails, effect covers
 * and fading can advance. Changing the HP alone does not stand for a redraw; the tests call it
 * explicitly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/character.h"
#include "battle/effect_skill.h"
#include "battle/hp_bar.h"
#include "battle_field.h"
#include "fixed_fighter.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_progress_sprite.h"

namespace {

const platform::Color3B kTrailRed(162, 26, 25);
const platform::Color3B kTrailGreen(198, 250, 117);

class HpBarTest : public BattleFieldTest {
protected:
    void SetUp() override {
        BattleFieldTest::SetUp();
        caster = FixedFighter::make(hero(101), true, CharacterNode::PLACE_FIELD);
        // The caster goes on the field before it is made leader, and both happen before the
        // holder's bar exists, so that bar has a leader from its first frame.
        place(caster, true, {100, 100});
        // Bars count down only while the player has a leader.
        caster->setLeader(true);
        holder = fighter(monster(7), false, CharacterNode::PLACE_FIELD);
    }

    // Makes a fighter with exactly 1000 of 1000 HP, so HP divided by ten is the percentage a gauge
    // should show. The record has to be fully set up by the caller, because the bar already exists
    // when this returns.
    FixedFighter* fighter(InfoCharacter* record, bool mine, CharacterNode::PLACE where) {
        auto* made = FixedFighter::make(record, mine, where);
        place(made, mine, {300, 300});
        made->setMaxHp(1000);
        made->currentHP = 1000;
        return made;
    }

    // Looked up on each call and not stored, so it follows whatever bar the holder has at that
    // moment; it is null if the holder has none.
    HpBar* bar() const { return holder->hpBar; }

    FixedFighter* caster = nullptr;
    FixedFighter* holder = nullptr;
};

TEST_F(HpBarTest, AFallDrawsARedTrailAndARiseAGreenOneEachShrinkingOverSixTenths) {
    ASSERT_NE(bar(), nullptr);
    // This redraw at full HP sets the level the next one is compared with. Going from 100 to 50
    // percent then leaves a trail 50 percent wide.
    bar()->redraw();
    holder->currentHP = 500;
    bar()->redraw();
    ZubNode::ZubSprite* trail = bar()->getDamageGauge();
    EXPECT_FLOAT_EQ(bar()->getHpGauge()->getPercentage(), 50.0f);
    EXPECT_FLOAT_EQ(trail->getPercentage(), 50.0f);
    EXPECT_EQ(trail->getColor(), kTrailRed);
    EXPECT_FLOAT_EQ(trail->getAnchorPoint().x, 0.0f);
    // At the end of the HP fill.
    EXPECT_FLOAT_EQ(trail->getPositionX(), bar()->getHpGauge()->getContentSize().width * 0.5f);
    // Half of the 0.6 seconds has passed, so about half of the 50 percent trail is left. The
    // tolerance of 2 allows for the time being cut into whole frames.
    support::stepFor(0.3f);
    EXPECT_NEAR(trail->getPercentage(), 25.0f, 2.0f);
    // Brings the total to 0.61 seconds, just past the end of the trail.
    support::stepFor(0.31f);
    EXPECT_FLOAT_EQ(trail->getPercentage(), 0.0f);

    // The rise from 50 to 100 percent gives a trail of the same width, but now anchored at its
    // right edge and filled in reverse, so it covers the part of the bar just gained.
    holder->currentHP = 1000;
    bar()->redraw();
    EXPECT_FLOAT_EQ(trail->getPercentage(), 50.0f);
    EXPECT_EQ(trail->getColor(), kTrailGreen);
    EXPECT_FLOAT_EQ(trail->getAnchorPoint().x, 1.0f);
    EXPECT_TRUE(trail->progressReverse);
    EXPECT_FLOAT_EQ(bar()->lastHpPercent, 100.0f);
}

TEST_F(HpBarTest, AHitTheShieldPartlyTakesDrawsNoTrail) {
    holder->addEffectSkill(caster, EFFECT_SHIELD, 10.0f, 500, false);
    bar()->redraw();
    // Longer than the 0.6 seconds of a trail, so anything the first redraw started is over and
    // cannot be mistaken for a trail of the hit.
    support::stepFor(0.7f);
    // The HP falls by 200 while shield is left. The same kind of fall without a shield draws a
    // trail, as the test before shows.
    holder->currentHP = 800;
    bar()->redraw();
    EXPECT_GT(bar()->getShieldGauge()->getPercentage(), 0.0f);
    EXPECT_FLOAT_EQ(bar()->getDamageGauge()->getPercentage(), 0.0f);
}

TEST_F(HpBarTest, EightEffectsGetIconsAndTheNinthNone) {
    // Adds nine different kinds, one more than the bar has icons to show, in rising order.
    for (int kind = 101; kind <= 109; ++kind)
        holder->addEffectSkill(caster, static_cast<E_CHARACTER_EFFECT>(kind), 3.0f, 0.1, true);
    // One of the effects' three seconds passes, which is why the first cover is expected at a
    // third, 33.3 percent.
    support::stepFor(1.0f);
    std::vector<int> shown;
    for (int index = 0; index < HpBar::kEffectIcons; ++index) {
        platform::Sprite* icon = bar()->getEffectIcon(index);
        // Tags are gathered in icon order, so the comparison below checks the order of the effects
        // as well as their number.
        if (icon->isVisible()) shown.push_back(icon->getTag());
    }
    EXPECT_EQ(shown, (std::vector<int>{101, 102, 103, 104, 105, 106, 107, 108}));
    // The cover fills as the effect runs out.
    EXPECT_NEAR(bar()->getEffectIconCover(0)->getPercentage(), 33.3f, 1.0f);
}

TEST_F(HpBarTest, TheImageSetFollowsThePlaceTheSideAndTheRecord) {
    // Each row pairs what the choice depends on with the two images expected. An elite of size 0
    // on the field gets set 2 and one of size 4 gets set 3, while that same big elite in the park
    // falls back to the small bar of its side.
    struct Case {
        const char* name;
        E_CHARACTER_TYPE type;
        int size;
        int elite;
        bool mine;
        CharacterNode::PLACE where;
        const char* bg;
        const char* hp;
    };
    const std::vector<Case> cases = {
        {"mine", E_CHARACTER_TYPE::MONSTER, 0, 0, true, CharacterNode::PLACE_FIELD, "battle_character_small_hp_bg.png",
         "battle_character_small_hp_1.png"},
        {"enemy", E_CHARACTER_TYPE::MONSTER, 0, 0, false, CharacterNode::PLACE_FIELD, "battle_character_small_hp_bg.png",
         "battle_character_small_hp_2.png"},
        {"elite", E_CHARACTER_TYPE::MONSTER, 0, 1, false, CharacterNode::PLACE_FIELD, "battle_monster_hp_bg_2.png",
         "battle_monster_hp_2.png"},
        {"big", E_CHARACTER_TYPE::MONSTER, 4, 1, false, CharacterNode::PLACE_FIELD, "battle_monster_hp_bg_3.png",
         "battle_monster_hp_3.png"},
        {"an elite in the park by side", E_CHARACTER_TYPE::MONSTER, 4, 1, false, CharacterNode::PLACE_MONPARK,
         "battle_character_small_hp_bg.png", "battle_character_small_hp_2.png"},
        {"a creature-dungeon stone", E_CHARACTER_TYPE::STONE_STATUE, 0, 0, false, CharacterNode::PLACE_ZUVUVOR,
         "battle_monster_hp_bg_2.png", "battle_monster_hp_2.png"},
        {"a creature-dungeon enemy", E_CHARACTER_TYPE::MONSTER, 0, 1, false, CharacterNode::PLACE_ZUVUVOR,
         "battle_character_small_hp_bg.png", "battle_character_small_hp_2.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoMonster* record = monster(20);
        record->setType(c.type);
        record->setSize(c.size);
        record->setElite(c.elite);
        // The record's type, size and elite mark are set before this call, because the images are
        // read straight afterwards with no redraw in between.
        FixedFighter* actor = fighter(record, c.mine, c.where);
        ASSERT_NE(actor->hpBar, nullptr);
        EXPECT_EQ(actor->hpBar->bgImage, c.bg);
        EXPECT_EQ(actor->hpBar->hpImage, c.hp);
        // Only enemies outside the park and the arena are named.
        EXPECT_EQ(actor->hpBar->getNameLabel() != nullptr, !c.mine && c.where != CharacterNode::PLACE_MONPARK);
    }
}

TEST_F(HpBarTest, AShownBarFadesFiveSecondsAfterItsLastRedrawExceptABuildings) {
    bar()->redraw();
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(bar()->getOpacity(), 255);
    // The bar of the leader's target stands out.
    caster->setTarget(holder);
    // No redraw is called after the target changes; a single frame is enough for the bar to notice
    // and grow, and another one to shrink back.
    support::stepFrames(1);
    EXPECT_FLOAT_EQ(bar()->getScale(), 1.3f);
    EXPECT_EQ(bar()->getLocalZOrder(), HpBar::kTargetZOrder);
    caster->setTarget(nullptr);
    support::stepFrames(1);
    EXPECT_FLOAT_EQ(bar()->getScale(), 1.0f);
    EXPECT_EQ(bar()->getLocalZOrder(), HpBar::kNormalZOrder);
    // Together with the two single frames this stays just short of five seconds after the redraw.
    // The 0.4 seconds that follow pass the limit and leave time for the fade to end.
    support::stepFor(4.9f);
    EXPECT_TRUE(bar()->isVisible());
    support::stepFor(0.4f);
    EXPECT_FALSE(bar()->isVisible());

    InfoMonster* record = monster(21);
    record->setType(E_CHARACTER_TYPE::BUILDING);
    FixedFighter* building = fighter(record, false, CharacterNode::PLACE_FIELD);
    building->hpBar->redraw();
    // Longer than the time after which the holder's bar had gone, so a building's bar that is
    // still visible is exempt from the fade.
    support::stepFor(6.0f);
    EXPECT_TRUE(building->hpBar->isVisible());

    // At no HP the bar goes at once.
    holder->currentHP = 0;
    // The bar was hidden by the fade above, so it is shown again first; otherwise the final check
    // would pass without the empty HP having any effect.
    bar()->show();
    bar()->redraw();
    support::stepFor(0.3f);
    EXPECT_FALSE(bar()->isVisible());
}

TEST_F(HpBarTest, TheBarSitsAboveItsOwnerAndMarksTheProvokeGuard) {
    bar()->reposition();
    EXPECT_FLOAT_EQ(bar()->getPositionX(), holder->getPositionX());
    // The bar sits 20 units above the top edge of its owner, measured from the owner's position
    // plus its content height.
    EXPECT_FLOAT_EQ(bar()->getPositionY(), holder->getPositionY() + holder->getContentSize().height + 20.0f);
    bar()->show();
    // The effect is added without a caster, so the guard's mark on the bar cannot depend on one.
    holder->addEffectSkill(nullptr, EFFECT_PROVOKE_GUARD, 5.0f, 0, true);
    bar()->checkImmune();
    EXPECT_EQ(bar()->getHpGauge()->getSpriteFrameName(), bar()->immuneImage);
    // With the guard gone, the next checkImmune has to put the ordinary HP image back, so the swap
    // is tested in both directions.
    holder->clearEffectSkill();
    bar()->show();
    bar()->checkImmune();
    EXPECT_EQ(bar()->getHpGauge()->getSpriteFrameName(), bar()->hpImage);
}

}  // namespace
