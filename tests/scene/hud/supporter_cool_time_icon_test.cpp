/*
 * Follows a supporter's cool time icon from the shrinking ring, through the ready state that hands
 * the supporter to the preview, to the activation that pops the icon, plays an effect and sends
 * the supporter in. The icon reads the cool time from its character as frames run, so the tests
 * set the elapsed time directly and step the director. Tracking depends on the place: a field
 * supporter is followed on field type 1 but not on 2, while an arena fighter is followed on 2 as
 * well. The fixture holds the records and characters for as long as the icons need them.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "data/skills/info_skill.h"
#include "field_hud_fixture.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/hud/supporter_cool_time_icon.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "support/skilled_hero.h"

namespace {

using support::SkilledHero;

class SupporterCoolTimeIconTest : public scene_test::FieldHudTest {
protected:
    void SetUp() override {
        FieldHudTest::SetUp();
        // The effect is looked up by these names, so they have to match what getEffectName returns
        // letter for letter, unusual spelling included.
        writeSkeleton("res/ui/effect/supporting", {"supprting_effect_yellow", "supprting_effect_red", "supprting_effect_blue",
                                                   "supprting_effect_green", "supprting_effect_purple"});
        addFrame("u00_s.png");
        scene->setCurrentFieldType(1);
    }

    // A supporter of that class whose support skill (skill 1) takes `full` seconds and has run `elapsed`.
    Character* supporter(int heroClass, float full, float elapsed, int idx = 121,
                         CharacterNode::PLACE place = CharacterNode::PLACE_FIELD) {
        InfoUnit* made = record(idx);
        made->setClassType(heroClass);
        Character* actor = Character::create(made, true, place, false);
        actor->supporterSkillSlot = 1;
        // Both rates start at 1, so that getSkillCooltime first returns the plain base time.
        // Dividing the wanted time by it gives the rate: a base of 8 seconds and a wanted 10 would
        // give 1.25. A wanted time of 0 gives rate 0, and so a skill without any wait.
        actor->coolTimeRate = 1.0f;
        actor->supporterCoolTimeRate = 1.0f;
        actor->coolTimeRate = full / actor->getSkillCooltime(1);
        actor->setSkillCoolTime(1, elapsed);
        // These supporters join no team, so the fixture's list is what keeps them alive while an
        // icon reads them.
        holder.pushBack(actor);
        return actor;
    }

    SupporterCoolTimeIcon* icon(Character* of, SupporterCoolTimeIcon* preview = nullptr) {
        SupporterCoolTimeIcon* made = SupporterCoolTimeIcon::create(of, preview, nullptr);
        ui->addChild(made);
        return made;
    }

    static void frame(float dt) { platform::Director::getInstance()->step(dt); }

    // Before the characters, which read them until they go.
    platform::RefVector<InfoSkill> skills;
    platform::RefVector<InfoUnit> heroes;
    // C++ destroys members in reverse order of declaration, so this list goes first and the heroes
    // and skills follow. Moving it up would free records that characters still point to.
    platform::RefVector<Character> holder;
};

TEST_F(SupporterCoolTimeIconTest, TheRingShowsTheRestOfTheCoolTimeOnlyOnABattleField) {
    Character* ranger = supporter(3, 10.0f, 2.5f);
    ASSERT_FLOAT_EQ(ranger->getSkillCooltime(1), 10.0f);
    SupporterCoolTimeIcon* shown = icon(ranger);
    // With 2.5 of 10 seconds run, 75 percent is left. No frame has passed yet, so the ring is
    // already right when the icon is created.
    EXPECT_NEAR(shown->coolTime->getPercentage(), 75.0f, 0.01f);
    EXPECT_TRUE(shown->coolTime->isVisible());
    EXPECT_FALSE(shown->isReady());

    scene->setCurrentFieldType(2);
    ranger->setSkillCoolTime(1, 5.0f);
    frame(0.1f);
    EXPECT_NEAR(shown->coolTime->getPercentage(), 75.0f, 0.01f) << "the town does not track";
    scene->setCurrentFieldType(1);
    frame(0.1f);
    // The step of 0.1 seconds does not advance the supporter's own cool time. If it did, the ring
    // would stand at 49 percent, well outside the tolerance.
    EXPECT_NEAR(shown->coolTime->getPercentage(), 50.0f, 0.01f);
}

TEST_F(SupporterCoolTimeIconTest, ACompletedCoolTimeReadiesTheIconAndHandsTheSupporterToThePreview) {
    Character* tank = supporter(1, 10.0f, 9.0f, 121);
    Character* healer = supporter(5, 10.0f, 1.0f, 122);
    SupporterCoolTimeIconPreview* preview = SupporterCoolTimeIconPreview::create(nullptr);
    ui->addChild(preview);
    // The preview starts out on another supporter, so that the switch to the tank can be seen.
    preview->initUI(healer);
    SupporterCoolTimeIcon* shown = icon(tank, preview);
    // The tank was created at 9 of 10 seconds, not ready yet, so it is the next frame that finds
    // the cool time full and passes on the character, the tint, the skill and the effect together.
    tank->setSkillCoolTime(1, 10.0f);
    frame(0.1f);
    EXPECT_FALSE(shown->coolTime->isVisible());
    EXPECT_TRUE(shown->isReady());
    EXPECT_EQ(preview->getCharacter(), tank);
    EXPECT_EQ(preview->frame->getColor(), platform::Color3B(242, 189, 47));
    EXPECT_EQ(preview->getSkill(), 1);
    EXPECT_EQ(preview->getEffectName(), "supprting_effect_yellow");

    tank->setSkillCoolTime(1, 0.0f);
    frame(0.1f);
    EXPECT_TRUE(shown->isReady()) << "a ready icon stops changing";
    EXPECT_FALSE(shown->coolTime->isVisible());
}

TEST_F(SupporterCoolTimeIconTest, EachClassTintsItsFrameAndNamesItsEffect) {
    const struct {
        int heroClass;
        platform::Color3B tint;
        const char* effect;
    } cases[] = {{1, {242, 189, 47}, "supprting_effect_yellow"}, {2, {240, 80, 50}, "supprting_effect_red"},
                 {3, {47, 196, 242}, "supprting_effect_blue"},  {4, {154, 47, 242}, "supprting_effect_purple"},
                 {5, {60, 242, 47}, "supprting_effect_green"}};
    int idx = 130;
    for (const auto& each : cases) {
        // The class is written into the record itself, so each supporter takes a fresh index and
        // none changes the class of an earlier one.
        SupporterCoolTimeIcon* shown = icon(supporter(each.heroClass, 10.0f, 0.0f, idx++));
        EXPECT_EQ(shown->frame->getColor(), each.tint) << each.heroClass;
        EXPECT_EQ(shown->getEffectName(), each.effect) << each.heroClass;
    }
}

TEST_F(SupporterCoolTimeIconTest, StartingTwicePlaysTheActivationOnce) {
    SupporterCoolTimeIcon* shown = icon(supporter(3, 10.0f, 0.0f));
    ASSERT_NE(shown->effect, nullptr);
    shown->startSkill();
    frame(0.15f);
    // This second start falls in the middle of the pop. If it began the pop again, just 0.2
    // seconds of it would have run at the checks; ignored, the first start has had 0.35 seconds,
    // enough to reach the effect and the enlarged scale of 0.75.
    shown->startSkill();
    frame(0.2f);
    EXPECT_TRUE(shown->effect->isVisible());
    platform::TrackEntry* playing = shown->effect->getCurrent(1);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->getAnimationName(), "supprting_effect_blue");
    EXPECT_FLOAT_EQ(shown->getScale(), 0.75f);
    EXPECT_TRUE(shown->isSkillActive());
}

TEST_F(SupporterCoolTimeIconTest, TheEndedActivationSendsTheSupporterOnlyWhenItsSkillIsUsable) {
    const struct {
        float elapsed;
        bool usable;
    } cases[] = {{10.0f, true}, {4.0f, false}};
    int idx = 150;
    for (const auto& c : cases) {
        // A record with a real skill entry is built here in place of the fixture's helper, because
        // the end of the activation asks isSkillEnable and the answer has to differ between the
        // rows: 10 of 10 seconds run is usable, 4 of 10 is not.
        auto* made = new SkilledHero;
        made->setIdx(idx++);
        made->setEvolution(3);
        made->setManualVision(1000);
        heroes.pushBack(made);
        // The list took its own reference, so the one that came with new is given back, and the
        // list decides how long the record lives.
        static_cast<platform::Ref*>(made)->release();
        auto* skill = new InfoSkill;
        skill->setNum(1);
        skill->setCoolTime(10.0f);
        made->setInfoSkill(1, skill);
        skills.pushBack(skill);
        skill->release();
        Character* ranger = Character::create(made, true, CharacterNode::PLACE_FIELD, false);
        holder.pushBack(ranger);
        ranger->supporterSkillSlot = 1;
        ranger->coolTimeRate = 1.0f;
        ranger->supporterCoolTimeRate = 1.0f;
        ASSERT_FLOAT_EQ(ranger->getSkillCooltime(1), 10.0f);
        ranger->setSkillCoolTime(1, c.elapsed);
        // Confirms that the setup gives the wanted answer before the icon relies on it; otherwise
        // a failure further down could be blamed on the icon.
        ASSERT_EQ(ranger->isSkillEnable(1), c.usable) << c.elapsed;
        SupporterCoolTimeIcon* shown = icon(ranger);
        shown->startSkill();
        // The pop, then the whole one-second effect.
        frame(0.35f);
        ASSERT_TRUE(shown->effect->isVisible()) << c.elapsed;
        // A little more than the one-second effect, so that its end is sure to be reached. There
        // the icon checks the skill: if usable, the supporter is sent and the icon stays active
        // and ready, otherwise both marks are off again.
        frame(1.1f);
        EXPECT_FALSE(shown->effect->isVisible()) << c.elapsed;
        EXPECT_EQ(ranger->supporterShowing, c.usable) << c.elapsed;
        EXPECT_EQ(shown->isSkillActive(), c.usable) << c.elapsed;
        EXPECT_EQ(shown->isReady(), c.usable) << c.elapsed;
        frame(0.35f);
        // The icon shrinks back to its resting scale of 0.7 in both cases, whether or not the
        // supporter was sent.
        EXPECT_FLOAT_EQ(shown->getScale(), 0.7f) << c.elapsed;
    }
}

TEST_F(SupporterCoolTimeIconTest, AnArenaFighterTracksOutsideTheBattleFields) {
    scene->setCurrentFieldType(2);
    Character* fighter = supporter(4, 10.0f, 2.5f, 160, CharacterNode::PLACE_ARENA);
    // The field type is 2, which stopped the ring for a field supporter. Here it goes from 75 to
    // 50 percent, because the actor's place is the arena.
    SupporterCoolTimeIcon* shown = icon(fighter);
    EXPECT_NEAR(shown->coolTime->getPercentage(), 75.0f, 0.01f);
    fighter->setSkillCoolTime(1, 5.0f);
    frame(0.1f);
    EXPECT_NEAR(shown->coolTime->getPercentage(), 50.0f, 0.01f);
}

TEST_F(SupporterCoolTimeIconTest, HidingKeepsTrackingAndANoWaitSkillIsReadyAtOnce) {
    Character* ranger = supporter(3, 10.0f, 2.5f);
    SupporterCoolTimeIcon* shown = icon(ranger);
    // Hiding works through opacity and leaves the icon in the scene, so its frame update goes on
    // and the ring is up to date when it is shown again.
    shown->hide();
    EXPECT_EQ(shown->coolTime->getOpacity(), 0);
    EXPECT_EQ(shown->frame->getOpacity(), 0);
    EXPECT_EQ(shown->face->getOpacity(), 0);
    ranger->setSkillCoolTime(1, 5.0f);
    frame(0.1f);
    EXPECT_NEAR(shown->coolTime->getPercentage(), 50.0f, 0.01f);
    shown->show();
    // The ring comes back half transparent, at 150 and not at 255, so show has to restore a value
    // of its own for this part.
    EXPECT_EQ(shown->coolTime->getOpacity(), 150);

    Character* instant = supporter(2, 0.0f, 0.0f, 140);
    ASSERT_FLOAT_EQ(instant->getSkillCooltime(1), 0.0f);
    SupporterCoolTimeIcon* ready = icon(instant);
    // No frame was stepped: an icon whose total cool time is zero has to come out of create ready
    // and without a ring.
    EXPECT_TRUE(ready->isReady());
    EXPECT_FALSE(ready->coolTime->isVisible());
}

}  // namespace
