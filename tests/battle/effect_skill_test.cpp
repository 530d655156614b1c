/*
 * Checks the effect nodes a fighter holds: how they are pooled, refreshed, drawn, freed and heard.
 * addEffectSkill takes the first hidden node of the holder's list, or makes one when none is free,
 * fills it and moves it to the back. Clearing it, or the end of a one-shot animation, hides it
 * again, and being hidden is what makes it free. Most tests call the holder's methods and
 * listeners directly and step time just where an animation has to run out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/character.h"
#include "battle/effect_skill.h"
#include "battle_field.h"
#include "fixed_fighter.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/sound_manager.h"
#include "platform/audio/audio_engine.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "support/frame_stepper.h"
#include "toolkit/language.h"

namespace {

class EffectSkillPoolTest : public BattleFieldTest {
protected:
    // The nodes under test belong to the holder; the caster is merely what they refer to, so the
    // two stand on opposite sides.
    void SetUp() override {
        BattleFieldTest::SetUp();
        caster = FixedFighter::make(hero(101), true, CharacterNode::PLACE_FIELD);
        place(caster, true, {100, 100});
        holder = FixedFighter::make(monster(7), false, CharacterNode::PLACE_FIELD);
        place(holder, false, {150, 100});
        holder->setMaxHp(1000);
    }

    // Counts the nodes in use, since a free node stays in the list but is hidden.
    std::size_t visibleNodes() const {
        std::size_t count = 0;
        for (const EffectSkill* node : holder->effects) count += node->isVisible() ? 1 : 0;
        return count;
    }

    FixedFighter* caster = nullptr;
    FixedFighter* holder = nullptr;
};

TEST_F(EffectSkillPoolTest, FreeNodesAreReusedInOrderOfLastUse) {
    // Set-up makes five free nodes, children of the holder.
    ASSERT_EQ(holder->effects.size(), 5u);
    for (const EffectSkill* node : holder->effects) {
        EXPECT_FALSE(node->isVisible());
        EXPECT_EQ(node->getParent(), holder);
    }
    EffectSkill* first = holder->effects.at(0);
    EffectSkill* added = holder->addEffectSkill(caster, EFFECT_ATTACK_UP, 3.0f, 0.2, false);
    // The front of the list is the node unused for longest. It is taken first and goes to the
    // back, so the others get their turn before it.
    EXPECT_EQ(added, first);
    EXPECT_EQ(holder->effects.back(), first);
    EXPECT_EQ(added->caster.get(), caster);
    EXPECT_FLOAT_EQ(added->totalTime, 3.0f);
    EXPECT_FLOAT_EQ(added->initialValue, 0.2f);

    // Adding and ending many effects never grows the pool past what is in force at once.
    for (int round = 0; round < 20; ++round) {
        // The attack effect from above is still in force, so a round needs one node besides it,
        // two of the five at once.
        EffectSkill* one = holder->addEffectSkill(caster, EFFECT_MAGIC_UP, 1.0f, 0.1, false);
        holder->clearEffectSkill(one, false);
    }
    EXPECT_EQ(holder->effects.size(), 5u);
    for (int more = 0; more < 6; ++more) holder->addEffectSkill(caster, EFFECT_MAGIC_UP, 2.0f, 0.1, false);
    // One effect in force and six more make seven: the five pooled nodes are used up and two are
    // added.
    EXPECT_EQ(holder->effects.size(), 7u);
    EXPECT_EQ(visibleNodes(), 7u);

    // An ended node lets go of its caster and stays free in the list.
    holder->clearEffectSkill();
    EXPECT_EQ(visibleNodes(), 0u);
    EXPECT_EQ(first->caster.get(), nullptr);
    // Clearing frees the nodes but does not shrink the list, so the two added ones stay for later
    // use.
    EXPECT_EQ(holder->effects.size(), 7u);
}

TEST_F(EffectSkillPoolTest, SetDataRefreshesANodeInPlaceAndSortTimeOrdersByTimeLeft) {
    EffectSkill* node = holder->addEffectSkill(caster, EFFECT_ATTACK_UP, 3.0f, 0.2, false);
    // One second of effect time gives the node a running delta, which the refresh below has to set
    // back to 0.
    holder->applyEffectSkills(1.0f);
    EXPECT_FLOAT_EQ(node->getBeforeDeltaTime(), 1.0f);
    node->setData(holder, EFFECT_ATTACK_UP, 6.0f, 0.5f, true);
    // A refresh replaces the time and does not extend it: the result is 6, not 6 plus what was
    // left of the first 3 seconds.
    EXPECT_FLOAT_EQ(node->getTime(), 6.0f);
    EXPECT_FLOAT_EQ(node->totalTime, 6.0f);
    EXPECT_FLOAT_EQ(node->value, 0.5f);
    EXPECT_FLOAT_EQ(node->initialValue, 0.5f);
    EXPECT_FLOAT_EQ(node->getBeforeDeltaTime(), 0.0f);
    EXPECT_EQ(node->caster.get(), holder);
    EXPECT_TRUE(node->forced);

    EffectSkill* shorter = holder->addEffectSkill(caster, EFFECT_MAGIC_UP, 2.0f, 0.2, false);
    EXPECT_TRUE(EffectSkill::sortTime(shorter, node));
    EXPECT_FALSE(EffectSkill::sortTime(node, shorter));
    // A node is not before itself. Sorting with std::sort needs such a strict order, so equal
    // times must give false.
    EXPECT_FALSE(EffectSkill::sortTime(node, node));
}

TEST_F(EffectSkillPoolTest, EffectsPlayTheirVisualAtTheirPlace) {
    struct Case {
        const char* name;
        E_CHARACTER_EFFECT effect;
        const char* animation;  // null when none plays
        bool loop;
        bool centre;
    };
    const std::vector<Case> cases = {
        {"stun loops at the centre", EFFECT_STUN, "stun", true, true},
        {"a shield loops at the foot", EFFECT_SHIELD, "shield", true, false},
        {"a plain buff shows nothing", EFFECT_ATTACK_UP, nullptr, false, false},
        {"a heal mark plays once at the foot", EFFECT_MARK_HEAL, "heal", false, false},
    };
    const platform::Size size = holder->getContentSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first leaves a single effect in force, so each case is judged by itself.
        holder->clearEffectSkill();
        EffectSkill* node = holder->addEffectSkill(caster, c.effect, 3.0f, 0.0, true);
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->isVisible());
        EXPECT_FLOAT_EQ(node->getScale(), holder->getSpineScale());
        platform::TrackEntry* entry = node->getCurrent(1);
        if (c.animation == nullptr) {
            EXPECT_EQ(entry, nullptr);
            // The effect is in force but has nothing to draw. The node stays visible, since hiding
            // it would mark it free, and an opacity of 0 keeps it out of sight.
            EXPECT_EQ(node->getOpacity(), 0);
            continue;
        }
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getAnimationName(), c.animation);
        EXPECT_EQ(entry->getLoop(), c.loop);
        EXPECT_EQ(node->getOpacity(), 255);
        EXPECT_FLOAT_EQ(node->getPositionX(), size.width * 0.5f);
        // Both placings share the middle of the body's width; the case decides between half the
        // height and the foot at 0.
        EXPECT_FLOAT_EQ(node->getPositionY(), c.centre ? size.height * 0.5f : 0.0f);
    }
    // Frozen plays once, then its loop is queued.
    EffectSkill* frozen = holder->addEffectSkill(caster, EFFECT_FROZEN, 3.0f, 0.0, true);
    ASSERT_NE(frozen->getCurrent(1), nullptr);
    // The queued loop matters for freeing as well: a one-shot entry with a successor does not hide
    // its node when it completes.
    ASSERT_NE(frozen->getCurrent(1)->getNext(), nullptr);
    EXPECT_EQ(frozen->getCurrent(1)->getNext()->getAnimationName(), "frozen_2");
}

TEST_F(EffectSkillPoolTest, AMarkerFreesItsNodeWhenItsAnimationEndsOrCannotPlay) {
    // A marker comes without a caster and with a duration of 0, so it is the end of its animation
    // that frees the node.
    EffectSkill* heal = holder->addEffectSkill(nullptr, EFFECT_MARK_HEAL, 0.0f, 0.0, false);
    ASSERT_NE(heal, nullptr);
    EXPECT_TRUE(showsEffect(holder, EFFECT_MARK_HEAL));
    // A marker only shows: it is never in force.
    EXPECT_FALSE(holder->isEffectSkill(EFFECT_MARK_HEAL));
    EXPECT_FLOAT_EQ(heal->time, 0.0f);
    // 0.6 seconds outlast the heal animation.
    support::stepFor(0.6f);
    EXPECT_FALSE(heal->isVisible());

    // "target2" is missing from the skeleton: the mark goes at once instead of holding a node.
    EffectSkill* missing = holder->addEffectSkill(nullptr, EFFECT_MARK_TARGET2, 0.0f, 0.0, false);
    ASSERT_NE(missing, nullptr);
    // No time has passed since the call, so the node was freed within it. With no entry on the
    // track there would be no completion to free it later.
    EXPECT_FALSE(missing->isVisible());

    // A looped marker stays until a clear-all.
    EffectSkill* target = holder->addEffectSkill(nullptr, static_cast<E_CHARACTER_EFFECT>(5), 0.0f, 0.0, false);
    support::stepFor(2.0f);
    // A loop's completions do not free the node, so the mark is still there after two seconds
    // despite its duration of 0.
    EXPECT_TRUE(target->isVisible());
    holder->clearEffectSkill();
    EXPECT_FALSE(target->isVisible());
}

TEST_F(EffectSkillPoolTest, ACompletionHidesOnlyTheLastOneShotEntryOfTrackOne) {
    EffectSkill* node = holder->addEffectSkill(caster, EFFECT_ATTACK_UP, 3.0f, 0.1, false);
    struct Case {
        const char* name;
        int track;
        bool loop;
        bool queued;
        bool hides;
    };
    // Three conditions must hold together: track 1, no loop and nothing queued. The first case
    // meets them, and each of the others breaks one.
    const std::vector<Case> cases = {
        {"one-shot on track 1", 1, false, false, true},
        {"looping", 1, true, false, false},
        {"another track", 0, false, false, false},
        {"something queued after it", 1, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case hides the node, so it is shown again each time, and the tracks are
        // cleared so that no entry of an earlier case is left over.
        node->setVisible(true);
        node->clearTracks();
        platform::TrackEntry* entry = node->setAnimation(c.track, "shot", c.loop);
        ASSERT_NE(entry, nullptr);
        // Queuing gives the entry a successor, which is what the listener has to notice.
        if (c.queued) node->addAnimation(c.track, "burst", false);
        // The listener is called by hand, so the outcome depends on the entry alone and not on how
        // long the animation lasts.
        holder->skillCompleteListener(entry, node);
        EXPECT_EQ(node->isVisible(), !c.hides);
    }
}

TEST_F(EffectSkillPoolTest, ASoundEventPlaysAndAViewerActorShowsAMissingSound) {
    MessageScreens& screens = PacketManager::screens();
    // The copy is taken before the toast is replaced. The replacement refers to a vector of this
    // test, so the old screens must be back before the test returns.
    const MessageScreens installed = screens;
    std::vector<std::string> toasts;
    screens.toast = [&toasts](const std::string& text) { toasts.push_back(text); };
    const float volume = SoundManager::GetSoundEffectVol();
    // The volume is static, so it is set to a known value here and the earlier one is put back at
    // the end.
    SoundManager::SetSoundEffectVol(1.0f);
    // The event carries just the file name, while the engine is told the full path, so the
    // listeners have to put the folder in front.
    platform::AudioEngine::getInstance().setFileMissing("sound/character/gone.mp3");
    Language::SetTextTable(0, {{"common_96", "effect sound %s"}, {"common_97", "body sound %s"}});
    struct Case {
        const char* name;
        const char* event;
        const char* file;
        bool viewer;
        std::size_t toasts;
    };
    const std::vector<Case> cases = {
        {"a viewer actor with a missing sound", "sound", "gone.mp3", true, 1},
        {"a viewer actor with a sound that plays", "sound", "here.mp3", true, 0},
        {"a field actor with a missing sound", "sound", "gone.mp3", false, 0},
        {"another event", "hit", "gone.mp3", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toasts.clear();
        holder->setTestField(c.viewer);
        platform::SkeletonEvent event;
        event.name = c.event;
        event.stringValue = c.file;
        // Both effect listeners get the same event, and a missing sound gives two toasts between
        // them, worded by common_96 with the bare file name.
        holder->effectEventListener(nullptr, event);
        holder->skillEventListener(nullptr, event);
        EXPECT_EQ(toasts.size(), 2 * c.toasts);
        if (c.toasts != 0) { EXPECT_EQ(toasts.front(), "effect sound gone.mp3"); }
        // The body's own skeleton names it with a text of its own.
        toasts.clear();
        // The list was emptied first, so what it holds now comes from the body's listener: one
        // toast, worded by common_97.
        holder->spineEventListener(nullptr, event);
        ASSERT_EQ(toasts.size(), c.toasts);
        if (c.toasts != 0) { EXPECT_EQ(toasts.front(), "body sound gone.mp3"); }
    }
    // The audio engine is a singleton and would go on treating the file as missing in later tests.
    platform::AudioEngine::getInstance().setFileMissing("sound/character/gone.mp3", false);
    SoundManager::SetSoundEffectVol(volume);
    Language::SetTextTable(0, {});
    screens = installed;
}

}  // namespace
