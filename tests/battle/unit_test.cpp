/*
 * Puts heroes on a battle field and calls their wait, update and die by hand to check how they
 * follow a leader, rest, fall and pause, and what their set-up loads. The formation depends on two
 * pieces of shared state: the leader slot stored in UserInfo and the leader flag on a hero. The
 * walking tests store the slot first, create heroes in their slots, flag the leader and then count
 * frames of wait. The sound and aura tests need no formation and look at what creation leaves
 * behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/unit.h"
#include "platform/audio/audio_engine.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene.h"
#include "skill_field.h"
#include "state/user_info.h"

namespace {

class UnitTest : public SkillFieldTest {
protected:
    Unit* heroAt(int idx, int slot, const platform::Vec2& at, CharacterNode::PLACE where = CharacterNode::PLACE_FIELD) {
        SkilledRecord* record = skilled(E_CHARACTER_TYPE::HERO, idx, 2);
        auto* hero = static_cast<Unit*>(Character::create(record, true, where, false));
        battle->addMyTeam(hero);
        battle->bindTeams(hero, true);
        GameScene::getInstance()->getField()->addChild(hero);
        hero->setPosition(at);
        hero->setEquip(slot);
        // 100 points a second times the frame of 0.125 s gives the 12.5 points a frame that the
        // expected positions are worked from.
        hero->moveSpeed = 100.0f;
        // Steps are taken only in the fighting states.
        hero->startCharacter();
        return hero;
    }
};

constexpr float kUnitFrame = 0.125f;

// A hero class that names its sound file in its own set-up, after the base's.
class SetUpNamedSounds : public Unit {
public:
    static constexpr const char* kFile = "sound/character/u101_named_in_set_up.mp3";
    static SetUpNamedSounds* make(InfoCharacter* info) {
        return static_cast<SetUpNamedSounds*>(setUpCreated(new SetUpNamedSounds, info, true, PLACE_FIELD, false));
    }
    // The name is set only after the base's set-up returns; a preload started inside that set-up
    // would ask soundFiles() and get an empty list.
    void initCharacter(InfoCharacter* record) override {
        Unit::initCharacter(record);
        files = {kFile};
    }
    std::vector<std::string> soundFiles() const override { return files; }

private:
    std::vector<std::string> files;
};

TEST_F(UnitTest, HeroesWalkToTheirFormationPointsAroundTheLeader) {
    UserInfo::getInstance().setLocalLeaderEquip(3);
    Unit* leader = heroAt(101, 3, {500, 300});
    leader->setLeader(true);
    const struct {
        int slot;
        platform::Vec2 point;
    } cases[] = {{1, {425, 300}}, {2, {575, 300}}, {4, {500, 225}}, {5, {500, 375}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        Unit* hero = heroAt(101, c.slot, {100, 700});
        // 200 frames could cover 2500 points, against about 621 from (100, 700) to the farthest
        // point, so the hero has long arrived and the remaining waits must keep it there.
        for (int frame = 0; frame < 200; ++frame) hero->wait(kUnitFrame);
        EXPECT_FLOAT_EQ(hero->getPositionX(), c.point.x);
        EXPECT_FLOAT_EQ(hero->getPositionY(), c.point.y);
        EXPECT_EQ(hero->getState(), CharacterNode::STATE_IDLE);
    }
    // The leader, and a hero in the tower or the arena, only idle.
    Unit* inTower = heroAt(101, 1, {100, 700}, CharacterNode::PLACE_TOWER);
    Unit* inArena = heroAt(101, 2, {100, 700}, CharacterNode::PLACE_ARENA);
    for (Unit* still : {leader, inTower, inArena}) {
        const platform::Vec2 before = still->getPosition();
        for (int frame = 0; frame < 10; ++frame) still->wait(kUnitFrame);
        EXPECT_EQ(still->getPosition(), before);
        EXPECT_EQ(still->getState(), CharacterNode::STATE_IDLE);
    }
}

// The slots other than the leader's take left, right, below and above in rising order. With leader
// 1, slot 2 is the first and gets (-75, 0), slot 5 the fourth and gets (0, 75); with leader 5 the
// fourth is slot 4. The leader's own slot, or either number outside 1 to 5, gives no offset.
TEST_F(UnitTest, TheFormationOffsetFollowsTheDeviceLeaderSlot) {
    const struct {
        int leaderSlot;
        int slot;
        platform::Vec2 offset;
    } cases[] = {{1, 2, {-75, 0}}, {1, 5, {0, 75}}, {5, 4, {0, 75}}, {3, 3, {0, 0}},
                 {3, 0, {0, 0}}, {3, 6, {0, 0}}, {0, 2, {0, 0}}, {6, 2, {0, 0}}};
    for (const auto& c : cases) {
        UserInfo::getInstance().setLocalLeaderEquip(c.leaderSlot);
        EXPECT_EQ(GameScene::getUnitPosition(c.slot), c.offset) << c.leaderSlot << "/" << c.slot;
    }
}

TEST_F(UnitTest, WithoutALeaderTheDeviceSlotsHeroIsElected) {
    UserInfo::getInstance().setLocalLeaderEquip(2);
    Unit* first = heroAt(101, 1, {100, 100});
    Unit* second = heroAt(101, 2, {200, 100});
    // The call itself elects: it finds no flagged leader and flags the hero in the stored slot, so
    // the two getLeader checks have to come after it.
    EXPECT_EQ(GameScene::getInstance()->getLeaderCharacter(), second);
    EXPECT_TRUE(second->getLeader());
    EXPECT_FALSE(first->getLeader());
    // A slot no member holds falls back on the first member with a slot, and is stored.
    second->setLeader(false);
    UserInfo::getInstance().setLocalLeaderEquip(4);
    EXPECT_EQ(GameScene::getInstance()->getLeaderCharacter(), first);
    EXPECT_EQ(UserInfo::getInstance().getLocalLeaderEquip(), 1);
}

TEST_F(UnitTest, AFollowerStepsOrLandsOnItsPointByTheTruncatedDistance) {
    UserInfo::getInstance().setLocalLeaderEquip(1);
    Unit* leader = heroAt(101, 1, {500, 300});
    leader->setLeader(true);
    // Slot 2, the first beside the leader's slot 1, stands at (425, 300); a frame walks 12.5 points,
    // truncated to 12 for the test.
    const struct {
        float away;
        float expectedX;
    } cases[] = {{12.9f, 425.0f}, {13.0f, 425.5f}, {40.0f, 452.5f}};
    // 12.9 truncates to 12, no more than a frame's 12, so the hero lands on 425. 13 exceeds it, so
    // the hero steps: 438 - 12.5 = 425.5, and likewise 465 - 12.5 = 452.5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        Unit* hero = heroAt(101, 2, {425.0f + c.away, 300.0f});
        hero->wait(kUnitFrame);
        EXPECT_NEAR(hero->getPositionX(), c.expectedX, 1e-3f);
        EXPECT_NEAR(hero->getPositionY(), 300.0f, 1e-3f);
        EXPECT_EQ(hero->getState(), CharacterNode::STATE_MOVE);
    }
}

TEST_F(UnitTest, AHeroThatReachedItsPointRestsForHalfASecondOfWaits) {
    UserInfo::getInstance().setLocalLeaderEquip(1);
    Unit* leader = heroAt(101, 1, {500, 300});
    leader->setLeader(true);
    Unit* hero = heroAt(101, 2, {425, 300});
    hero->wait(kUnitFrame);
    EXPECT_FLOAT_EQ(hero->followPauseTime, 0.5f);
    // Moves the hero's point to (625, 300). Four waits of 0.125 s use up the 0.5 s rest, and the
    // fifth walks 12.5 points, to 437.5.
    leader->setPosition(700.0f, 300.0f);
    for (int rest = 1; rest <= 4; ++rest) {
        hero->wait(kUnitFrame);
        EXPECT_FLOAT_EQ(hero->getPositionX(), 425.0f) << "wait " << rest;
    }
    hero->wait(kUnitFrame);
    EXPECT_NEAR(hero->getPositionX(), 437.5f, 1e-3f);
}

TEST_F(UnitTest, AFallenHeroFadesOutTenSecondsAfterItsDeath) {
    Unit* hero = heroAt(101, 1, {300, 300}, CharacterNode::PLACE_EGG);
    stepSeconds(0.5f);
    ASSERT_EQ(hero->getOpacity(), 255);
    hero->die(nullptr);
    stepSeconds(9.9f);
    EXPECT_EQ(hero->getOpacity(), 255);
    // Takes the time since the death to 11 s, when the fade has to be over; the check at 9.9 s
    // shows that it had not begun by then.
    stepSeconds(1.1f);
    EXPECT_EQ(hero->getOpacity(), 0);
}

TEST_F(UnitTest, APausedHeroStandsWithItsCoolTimes) {
    Unit* hero = heroAt(101, 1, {100, 500});
    counterAt({900, 500});
    stepSeconds(0.5f);
    hero->pauseCharacter();
    const platform::Vec2 before = hero->getPosition();
    const auto coolTimes = hero->skillCoolTime;
    // One second of both the hero's own update and the director, so neither path may move it or
    // run down its cool times; the enemy at (900, 500) gives it somewhere to go.
    for (int frame = 0; frame < 20; ++frame) {
        hero->update(0.05f);
        platform::Director::getInstance()->step(0.05f);
    }
    EXPECT_EQ(hero->getPosition(), before);
    EXPECT_EQ(hero->skillCoolTime, coolTimes);
}

TEST_F(UnitTest, AHeroPreloadsItsSoundsOnceItsClassSetUpIsDone) {
    platform::AudioEngine& audio = platform::AudioEngine::getInstance();
    SetUpNamedSounds* hero = SetUpNamedSounds::make(skilled(E_CHARACTER_TYPE::HERO, 101, 2));
    ASSERT_NE(hero, nullptr);
    audio.update(0.0f);
    EXPECT_TRUE(audio.isCached(SetUpNamedSounds::kFile));
    hero->removeCharacter();
    EXPECT_FALSE(audio.isCached(SetUpNamedSounds::kFile));
}

TEST_F(UnitTest, TheArtifactLevelPicksTheAuraGlow) {
    const struct {
        int idx;
        int level;
        const char* glow;  // null: nothing plays
    } cases[] = {{135, 25, "red_2"}, {101, 9, nullptr}, {101, 10, "yellow_1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.idx) + "/" + std::to_string(c.level));
        SkilledRecord* record = skilled(E_CHARACTER_TYPE::HERO, c.idx, 2);
        // Set before creation, since the aura is picked while the hero is built. Levels 9 and 10
        // stand on either side of the point where hero 101's glow begins.
        record->setArtifactLevel(c.level);
        Character* hero = Character::create(record, true, CharacterNode::PLACE_FIELD, false);
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(hero->auraSpine, nullptr);
        platform::TrackEntry* playing = hero->auraSpine->getCurrent(1);
        if (c.glow == nullptr) {
            EXPECT_EQ(playing, nullptr);
        } else {
            ASSERT_NE(playing, nullptr);
            EXPECT_EQ(playing->getAnimationName(), c.glow);
            EXPECT_TRUE(playing->getLoop());
        }
        hero->removeCharacter();
    }
}

}  // namespace
