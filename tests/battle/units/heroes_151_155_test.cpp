/*
 * Drives the class heroes 151 to 155 directly through their skill hooks and checks the hits,
 * effects, animation nodes and scheduled ticks that follow. The fixture writes a stand-alone
 * skeleton and effect set, and its hero builder puts a paused, idle hero on the field with chosen
 * odds for passives 4 and 5. A test then adjusts the hero's skill rows, calls a Start hook and
 * usually the matching Hit hook, and advances the field clock in steps. Expected times come from
 * the animation lengths and event times in the JSON above the fixture, so changing those moves
 * many checks. Random behaviour is pinned by odds of 0 or 1, by bounds, or by replaying the random
 * engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "battle/active_skill.h"
#include "battle/effect_skill.h"
#include "battle/throw_object.h"
#include "battle/units/u151_dealer.h"
#include "battle/units/u152_tanker.h"
#include "battle/units/u153_healer.h"
#include "battle/units/u154_ranger.h"
#include "battle/units/u155_magician.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/skills/info_character_random_skill.h"
#include "data/skills/skill_tables.h"
#include "net/messages/packet_manager.h"
#include "net/sound_manager.h"
#include "platform/audio/audio_engine.h"
#include "platform/core/random.h"
#include "platform/core/ref_ptr.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene.h"
#include "toolkit/zub_utils.h"
#include "../../data/loader_kit.h"
#include "../skill_body.h"
#include "../skill_field.h"

namespace {

// The class heroes' visuals: the skill-3 effects carry three "hit" events half a second apart.
constexpr const char* kClassHeroVisuals = R"({
  "size": {"width": 20, "height": 20},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "skill1_effect", "duration": 0.5}, {"name": "skill2_effect", "duration": 0.5},
    {"name": "totem_start", "duration": 0.5}, {"name": "totem_during", "duration": 1.0},
    {"name": "totem_fall", "duration": 0.5, "events": [{"name": "sound", "time": 0.05, "string": "no_such_sound.mp3"}]},
    {"name": "skill3_effect", "duration": 2.0, "events": [{"name": "sound", "time": 0.05, "string": "no_such_sound.mp3"},
      {"name": "hit", "time": 0.1}, {"name": "hit", "time": 0.6}, {"name": "hit", "time": 1.1}]},
    {"name": "skill3_effect_passive", "duration": 2.0, "events": [
      {"name": "hit", "time": 0.1}, {"name": "hit", "time": 0.6}, {"name": "hit", "time": 1.1}]},
    {"name": "Anchor", "duration": 0.5},
    {"name": "skill3_effect_hit", "duration": 0.5, "events": [{"name": "hit", "time": 0.2}]},
    {"name": "skill_1_effect", "duration": 0.5}, {"name": "skill_2_effect", "duration": 0.5},
    {"name": "skill2_effect_hit", "duration": 0.5}, {"name": "skill_2_effect_passive", "duration": 0.5},
    {"name": "skill_3_effect", "duration": 0.5}, {"name": "dragon", "duration": 1.0, "events": [
      {"name": "sound", "time": 0.05, "string": "no_such_sound.mp3"}]},
    {"name": "dragon_hit", "duration": 0.5}, {"name": "skill2_effectA", "duration": 0.5},
    {"name": "skill2_effectB", "duration": 0.5}, {"name": "skill2_effect_passive_A", "duration": 0.5},
    {"name": "skill2_effect_passive_B", "duration": 0.5}, {"name": "bam", "duration": 0.5},
    {"name": "bomb", "duration": 0.5}, {"name": "boom", "duration": 3.0}, {"name": "robot", "duration": 0.5},
    {"name": "crash", "duration": 0.5}, {"name": "skill2_effect_passive", "duration": 0.5},
    {"name": "magic_circle", "duration": 0.5}
  ]
})";

// The add-on helpers lend and count exactly these two buff kinds, so a test that reads addOns
// should not give the hero either kind for another purpose.
constexpr int kBuff = 101;
constexpr int kOtherBuff = 102;
constexpr int kDebuff = 201;
constexpr int kOtherDebuff = 203;

// Helpers shared by the tests below. GoogleTest builds a new fixture object for each test, so the
// list of passives starts empty every time.
class ClassHeroTest : public SkillFieldTest {
protected:
    // The base set-up comes first because the field and the resource store used here belong to it.
    // The visuals are written before a test makes its hero.
    void SetUp() override {
        SkillFieldTest::SetUp();
        loader_kit::reset();
        GameManager::getInstance().setTableVersion(loader_kit::kVersion);
        resources.write("res/character/unit/u3.json", kSkillBodySkeleton);
        resources.write("res/character/unit/u3_effect.json", kClassHeroVisuals);
    }

    void TearDown() override {
        SkillFieldTest::TearDown();
        // Balances the new in hero(), one release per passive. It comes after the base teardown,
        // so the passives outlive the field and the heroes that read them.
        for (InfoSkill* passive : passives) passive->release();
        loader_kit::reset();
    }

    // A hero of the class with every skill learned and passives 4 and 5 of the values given
    // (1 always fires, 0 never); the passives reach 300, their cool time (damage factor) is 2.
    template <typename Hero>
    Hero* hero(int idx, const platform::Vec2& at, float skillTime, float value4, float value5) {
        // The skill time given here is the one the timed skills run for, while passives 4 and 5
        // get a fixed time of 3 s below. Tests that need other numbers change the rows through
        // row() after the hero is made.
        SkilledRecord* record = skilled(E_CHARACTER_TYPE::HERO, idx, 3, skillTime);
        record->setEvolution(25);
        for (int slot = 4; slot <= 5; ++slot) {
            // The fixture keeps the reference that comes with new, and the passives list remembers
            // it for TearDown. A passive left out of that list would leak.
            auto* passive = new InfoSkill;
            passive->setIdx(idx);
            passive->setNum(slot);
            passive->setAttackRange(300.0f);
            passive->setCoolTime(2.0f);
            passive->setTime(3.0f);
            passive->setValue(slot == 4 ? value4 : value5);
            record->setInfoSkill(slot, passive);
            passives.push_back(passive);
        }
        auto* made = dynamic_cast<Hero*>(onField(record, true, at));
        // This has to be an EXPECT, because a fatal ASSERT can be used only in functions returning
        // void. A failed cast therefore returns null to the test, which goes on to use it.
        EXPECT_NE(made, nullptr);
        // Acting but standing still, so that it casts nothing of its own: the tests call the hooks.
        if (made != nullptr) {
            made->setState(CharacterNode::STATE_IDLE);
            made->pauseCharacter();
        }
        return made;
    }

    // Hands out the row the hero itself uses, not a copy, so a test can change a value, time or
    // range after creation and the next cast sees it.
    static InfoSkill* row(Character* actor, int slot) { return actor->getInfo()->getInfoSkill(slot); }

    // Gives the first visible effect of the kind, or null when there is none. Hidden entries are
    // skipped because a node can stay in the effects list after it stops showing.
    static EffectSkill* effectOf(Character* actor, int kind) {
        for (EffectSkill* one : actor->effects) {
            if (one->isVisible() && one->effect == kind) return one;
        }
        return nullptr;
    }

    static int countOf(Character* actor, int kind) { return static_cast<int>(actor->findEffectSkill(kind).size()); }

    // Skills count from 1 while the pools count from 0, so skill 3 looks in activeSkills[2]. A
    // node counts when it is visible and its track 1 plays the named animation; a hidden pool node
    // may still hold an old entry, which is why both are asked.
    static std::vector<ActiveSkill*> playing(const Character* actor, int skill, const std::string& name) {
        std::vector<ActiveSkill*> found;
        for (ActiveSkill* node : actor->activeSkills[static_cast<std::size_t>(skill - 1)]) {
            const platform::TrackEntry* entry = node->getCurrent(1);
            if (node->isVisible() && entry != nullptr && entry->getAnimationName() == name) found.push_back(node);
        }
        return found;
    }

    static void loadRow(const std::string& table, const std::string& json) {
        // A failure here leaves only this helper, not the calling test, so the row's JSON is
        // printed to tell which load went wrong.
        ASSERT_TRUE(loader_kit::loadRow(table, false, json)) << json;
        loader_kit::drain();
    }

    // Add-on 900: one of two buffs, each for 3 s with value 5 + 0.5 a level.
    static void addOnRows() {
        // Both rows share idx 900 and num 1 and differ only in the effect, which is what makes
        // them alternatives of one add-on. At level 2 the value is 5 + 0.5 * 2 = 6.
        for (int kind : {kBuff, kOtherBuff}) {
            loadRow("character_random_skill", R"({"idx": 900, "num": 1, "effect": )" + std::to_string(kind) +
                                                  R"(, "effect_continue": 3, "effect_value": 5.0, "effect_value_add": 0.5})");
        }
    }

    static std::vector<EffectSkill*> addOns(Character* actor) {
        std::vector<EffectSkill*> found;
        for (EffectSkill* one : actor->effects) {
            if (one->isVisible() && (one->effect == kBuff || one->effect == kOtherBuff)) found.push_back(one);
        }
        return found;
    }

    // A Dealer whose passive 4 always fires, `seconds` after its skill 2 at a living target beside it.
    U151_Dealer* dealerRaisingATotem(HitCounter*& target, float seconds) {
        // The target is returned through the reference so that the caller can count its hits. The
        // clock starts at the Hit call: with 0.5 s for the rise, 1.0 leaves a standing totem and
        // 3.7 one that is 0.2 s into its fade.
        auto* dealer = hero<U151_Dealer>(151, {300, 300}, 0.0f, 1.0f, 0.0f);
        target = counterAt({400, 300});
        dealer->actionTarget = target;
        dealer->skill2_Start(2);
        dealer->skill2_Hit(2);
        stepSeconds(seconds);
        return dealer;
    }

    std::vector<InfoSkill*> passives;
};

TEST_F(ClassHeroTest, EachClassHeroPlaysItsOwnSoundSet) {
    const struct {
        int idx;
        const char* made;
        std::vector<std::string> sounds;
    } cases[] = {
        {151, "U151_Dealer", {"u105_skill2", "u134_skill3", "u132_skill1", "u125_skill2", "u105_skill3_1"}},
        {152, "U152_Tanker", {"u134_skill3", "u146_skill2", "u102_skill1", "u146_skill1", "u139_skill3"}},
        {153, "U153_Healer", {"u125_skill3", "u136_dragon", "u128_skill1", "u109_skill3"}},
        {154, "U154_Ranger", {"u139_skill2", "u129_skill2_1", "u129_skill3_1"}},
        {155, "U155_Magician", {"u109_attack", "u105_attack", "u135_skill3", "u147_passive2", "u115_skill2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idx);
        auto* actor = dynamic_cast<Unit*>(
            Character::create(skilled(E_CHARACTER_TYPE::HERO, c.idx, 3), true, CharacterNode::PLACE_FIELD, false));
        ASSERT_NE(actor, nullptr);
        EXPECT_STREQ(actor->getTypeName(), c.made);
        std::vector<std::string> paths;
        for (const std::string& file : c.sounds) paths.push_back("sound/character/" + file + ".mp3");
        // Compares whole vectors, so the order of the files counts as well as their names.
        EXPECT_EQ(actor->soundFiles(), paths);
    }
}

// Effects 129 and 130 carry a threshold as their value: 0.0 lets every attack lend an add-on and
// 1.0 lets none. When both are carried 129 alone decides, so 1.0 on 129 blocks a 130 that would
// have lent.
TEST_F(ClassHeroTest, DealerAttackAddOnsFollowTheGateEffect) {
    addOnRows();
    const struct {
        const char* name;
        float gate129;  // below 0: not carried
        float gate130;
        bool buffed;
        bool targetMarked;
    } cases[] = {
        {"129 at 1.0 never lends", 1.0f, -1.0f, false, false},
        {"129 at 0.0 always lends", 0.0f, -1.0f, true, false},
        {"130 at 0.0 also marks the target", -1.0f, 0.0f, true, true},
        {"129 is looked at first", 0.0f, 0.0f, true, false},
        {"129 decides even when 130 would lend", 1.0f, 0.0f, false, false},
        {"neither is a plain attack", -1.0f, -1.0f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* dealer = hero<U151_Dealer>(151, {300, 300}, 0.0f, 0.0f, 0.0f);
        // The mark that 130 puts on the target is read from passive 5's second effect slot.
        // Passive 5 itself has a value of 0 here, so the mark does not depend on that passive
        // firing.
        row(dealer, 5)->setEffectType(2, kDebuff);
        row(dealer, 5)->setEffectTime(2, 5.0f);
        HitCounter* target = counterAt({350, 300});
        dealer->actionTarget = target;
        dealer->addOnSkill = 900;
        dealer->addOnLevel = 2;
        // The fourth argument is the effect's value and so the threshold. A negative table entry
        // skips the call, which leaves the hero without that effect.
        if (c.gate129 >= 0.0f) dealer->addEffectSkill(dealer, static_cast<E_CHARACTER_EFFECT>(129), 10.0f, c.gate129, false);
        if (c.gate130 >= 0.0f) dealer->addEffectSkill(dealer, static_cast<E_CHARACTER_EFFECT>(130), 10.0f, c.gate130, false);
        for (int attack = 0; attack < 3; ++attack) dealer->attack_Hit();
        EXPECT_EQ(target->hitsOfSkill(0), 3);
        // Each attack picks one of the two; a second pick of the same one refreshes it.
        const std::vector<EffectSkill*> lent = addOns(dealer);
        EXPECT_EQ(lent.empty(), !c.buffed);
        EXPECT_LE(lent.size(), 2u);
        for (EffectSkill* one : lent) EXPECT_FLOAT_EQ(static_cast<float>(one->value), 6.0f);
        // Unlike the hero's own buffs, the marks pile up: three attacks leave three of them on the
        // target.
        EXPECT_EQ(countOf(target, kDebuff), c.targetMarked ? 3 : 0);
    }
}

// Both buffs are already carried with 1 s left, so whichever the attack picks is a repeat. The
// count stays at two and just one of them goes back to the full 3 s; comparing the longest and the
// shortest time avoids depending on the pick.
TEST_F(ClassHeroTest, DealerAddOnItAlreadyCarriesIsRefreshedNotStacked) {
    addOnRows();
    auto* dealer = hero<U151_Dealer>(151, {300, 300}, 0.0f, 0.0f, 0.0f);
    dealer->actionTarget = counterAt({350, 300});
    dealer->addOnSkill = 900;
    dealer->addEffectSkill(dealer, static_cast<E_CHARACTER_EFFECT>(129), 10.0f, 0.0, false);
    for (int kind : {kBuff, kOtherBuff})
        dealer->addEffectSkill(dealer, static_cast<E_CHARACTER_EFFECT>(kind), 1.0f, 5.0, false);
    dealer->attack_Hit();
    const std::vector<EffectSkill*> lent = addOns(dealer);
    ASSERT_EQ(lent.size(), 2u);
    const float longest = std::max(lent[0]->getTime(), lent[1]->getTime());
    const float shortest = std::min(lent[0]->getTime(), lent[1]->getTime());
    EXPECT_FLOAT_EQ(longest, 3.0f);
    EXPECT_FLOAT_EQ(shortest, 1.0f);
}

// Strikes fall at 0.5, 1.5, 2.5, 3.5 and 4.5 s, five in all: one on rising and one a second after
// it, the last while the totem is already fading. The checks sit 0.05 s off the strikes so that
// frame rounding cannot tip them.
TEST_F(ClassHeroTest, DealerTotemStrikesOnRisingAndEachSecondForItsTime) {
    auto* dealer = hero<U151_Dealer>(151, {300, 300}, 0.0f, 1.0f, 0.0f);
    for (int slot = 1; slot <= 2; ++slot) {
        row(dealer, 4)->setEffectType(slot, slot == 1 ? kDebuff : kOtherDebuff);
        // Longer than the totem stands on purpose: the time an enemy receives must come from the
        // totem's remaining life and not from this 9 s.
        row(dealer, 4)->setEffectTime(slot, 9.0f);
    }
    HitCounter* target = counterAt({400, 300});
    // Starts far outside the 300 reach so that it misses the first two strikes.
    HitCounter* late = counterAt({950, 950});
    dealer->actionTarget = target;
    dealer->skill2_Start(2);
    dealer->skill2_Hit(2);
    ASSERT_NE(dealer->totemNode, nullptr);
    ActiveSkill* totem = dealer->totemNode;
    // The totem fades from the third tick (3.5 s) and stays the hero's totem until it has hidden.
    const struct {
        float at;  // seconds after the cast; the totem rises at 0.5
        int hits;
        bool cleared;
    } checks[] = {{0.45f, 0, false}, {0.55f, 1, false}, {1.55f, 2, false}, {2.55f, 3, false},
                  {3.55f, 4, false}, {4.55f, 5, true},  {6.55f, 5, true}};
    float now = 0.0f;
    for (const auto& check : checks) {
        // True just once, on the way to the 2.55 s check: the step is split into 1.55 to 2.0 and
        // 2.0 to 2.55, with the move in between. Afterwards now is 2.0 or more and the branch is
        // skipped.
        if (check.at > 2.0f && now < 2.0f) {
            // Walks in just before the second tick.
            stepSeconds(2.0f - now);
            now = 2.0f;
            late->setPosition(420.0f, 300.0f);
        }
        stepSeconds(check.at - now);
        now = check.at;
        EXPECT_EQ(target->hitsOfSkill(4), check.hits) << check.at;
        EXPECT_EQ(dealer->totemNode == nullptr, check.cleared) << check.at;
        EXPECT_EQ(totem->isVisible(), !check.cleared) << check.at;
        // Picks the 2.55 s row with a tolerance instead of float equality. The late enemy was
        // first struck at 2.5 s and the totem's time ends at 3.5 s, so about 1 s of effect is left
        // to it.
        if (std::abs(check.at - 2.55f) < 0.01f) {
            for (int kind : {kDebuff, kOtherDebuff}) {
                ASSERT_NE(effectOf(late, kind), nullptr) << kind;
                EXPECT_NEAR(effectOf(late, kind)->getTime(), 1.0f, 0.5f) << kind;
            }
        }
    }
    // The target got its effects once, on rising, with the totem's whole time.
    EXPECT_EQ(countOf(target, kDebuff), 1);
    // Strikes at 2.5, 3.5 and 4.5 s, the three that come after it walked in.
    EXPECT_EQ(late->hitsOfSkill(4), 3);
}

TEST_F(ClassHeroTest, DealersTotemRaisedWhileTheOldOneFadesTakesTheFadingNode) {
    HitCounter* target = nullptr;
    // Risen at 0.5 s, three seconds of totem: the fade starts with the tick at 3.5 s.
    U151_Dealer* dealer = dealerRaisingATotem(target, 3.7f);
    ActiveSkill* fading = dealer->totemNode;
    ASSERT_NE(fading, nullptr);
    // Guards the set-up: without a fade in progress the rest of the test would not exercise the
    // takeover.
    EXPECT_LT(fading->getOpacity(), 255);
    // Raising again must reuse the fading node, restore full opacity and cancel the running fade.
    // If the old fade were left alive, its end would hide the new totem and clear totemNode within
    // the next second.
    dealer->skill2_Hit(2);
    EXPECT_EQ(dealer->totemNode, fading);
    EXPECT_EQ(fading->getOpacity(), 255);
    // The old fade no longer hides it nor lets go of it.
    stepSeconds(1.0f);
    EXPECT_EQ(dealer->totemNode, fading);
    EXPECT_TRUE(fading->isVisible());
    // One second on, the 0.5 s rise is over and the standing animation plays on a single node, so
    // no second totem was put beside the first.
    EXPECT_EQ(playing(dealer, 2, "totem_during").size(), 1u);
}

// Death has to hide the totem, drop the hero's pointer to it and stop its ticks, yet leave the
// node in skill 2's pool and attached to the field. A node taken off its parent would be handed
// out later and show nothing.
TEST_F(ClassHeroTest, DealersTotemNodeStaysInThePoolWhenTheHeroDies) {
    HitCounter* target = nullptr;
    U151_Dealer* dealer = dealerRaisingATotem(target, 1.0f);
    ActiveSkill* totem = dealer->totemNode;
    ASSERT_NE(totem, nullptr);
    dealer->die(nullptr);
    EXPECT_FALSE(totem->isVisible());
    EXPECT_EQ(dealer->totemNode, nullptr);
    EXPECT_FALSE(dealer->isScheduled("U151_Dealer::schedulePassive1"));
    const int hits = target->hitsOfSkill(4);
    stepSeconds(3.0f);
    EXPECT_EQ(target->hitsOfSkill(4), hits);
    // Still a free node of the pool, on the field, and it plays when handed out again.
    const platform::RefVector<ActiveSkill>& pool = dealer->activeSkills[1];
    EXPECT_NE(std::find(pool.begin(), pool.end(), totem), pool.end());
    ASSERT_NE(totem->getParent(), nullptr);
    totem->setVisible(true);
    EXPECT_TRUE(totem->play("skill2_effect", false));
    EXPECT_TRUE(totem->isVisible());
}

TEST_F(ClassHeroTest, DealerSkill3BuffsOnEveryOtherHitAndThrowsThreeAnchorsEach) {
    auto* dealer = hero<U151_Dealer>(151, {300, 300}, 0.0f, 0.0f, 1.0f);
    // Slot 1 of passive 5 is the buff the hero gives itself on the hits, and the add-on number 77
    // is copied to addOnSkill as the skill starts.
    row(dealer, 5)->setEffectType(1, kOtherBuff);
    row(dealer, 5)->setEffectTime(1, 5.0f);
    row(dealer, 5)->setEffectValue(1, 10.0f);
    row(dealer, 5)->setSkillAddon(77);
    HitCounter* target = counterAt({450, 300});
    dealer->actionTarget = target;
    dealer->skill3_Start(3);
    EXPECT_TRUE(dealer->passive5On);
    EXPECT_EQ(dealer->addOnSkill, 77);
    const platform::Vec2 centre = dealer->circleMarkerOf(3)->getPosition();
    EXPECT_EQ(centre, target->getPosition());
    // Events at 0.1, 0.6 and 1.1 s: the buff lands at the first and third only. The hero stands
    // still, so its buffs keep their time; each check winds them down to tell a new one apart.
    const struct {
        // Each check comes 0.25 s after a "hit" event, when that event's three anchors have landed
        // and are still in their 0.5 s landing animation. Finding exactly three each time also
        // shows that the previous volley has finished.
        float at;
        bool buffed;
    } checks[] = {{0.35f, true}, {0.85f, false}, {1.35f, true}};
    float now = 0.0f;
    for (const auto& check : checks) {
        stepSeconds(check.at - now);
        now = check.at;
        float freshest = 0.0f;
        for (EffectSkill* one : dealer->effects) {
            if (!one->isVisible() || one->effect != kOtherBuff) continue;
            freshest = std::max(freshest, one->getTime());
            // Five seconds is the full time and 1 s the marker. A reading of 5 means a buff
            // arrived since the last check, while 1 means only the older ones are there.
            one->setTime(1.0f);
        }
        EXPECT_FLOAT_EQ(freshest, check.buffed ? 5.0f : 1.0f) << check.at;
        const std::vector<ActiveSkill*> landed = playing(dealer, 3, "skill3_effect_hit");
        EXPECT_EQ(landed.size(), 3u) << check.at;
        for (ActiveSkill* anchor : landed) {
            const float away = anchor->getPosition().distance(centre);
            // Anchors land between 1 and 150 from the circle's centre; the extra 0.01 on both
            // sides absorbs float rounding.
            EXPECT_GE(away, 0.99f) << check.at;
            EXPECT_LE(away, 150.01f) << check.at << " " << anchor->getPositionX() << "," << anchor->getPositionY();
        }
    }
}

// Nodes of one pool serve both the falling totem and the anchors, so a listener left over from the
// totem would turn an anchor's "hit" event into a passive strike. The test makes that very reuse
// happen and then counts the strikes.
TEST_F(ClassHeroTest, DealerAnchorsOnAReusedTotemFallNodeStrikeNothing) {
    auto* dealer = hero<U151_Dealer>(151, {300, 300}, 0.0f, 0.0f, 1.0f);
    HitCounter* target = counterAt({450, 300});
    dealer->actionTarget = target;
    // The first cast drops the totem; its node goes back to the pool once it has fallen.
    dealer->skill3_Start(3);
    // The last "hit" event is at 1.1 s, so at 1.2 s the totem is in the middle of its fall.
    // Another 1.3 s is enough for it to land and hide.
    stepSeconds(1.2f);
    const std::vector<ActiveSkill*> falling = playing(dealer, 3, "totem_fall");
    ASSERT_EQ(falling.size(), 1u);
    ActiveSkill* totem = falling.front();
    stepSeconds(1.3f);
    ASSERT_FALSE(totem->isVisible());
    const int strikes = target->hitsOfSkill(5);

    // The second cast, without the passive, throws anchors from the same pool.
    row(dealer, 5)->setValue(0.0f);
    dealer->skill3_Start(3);
    EXPECT_FALSE(dealer->passive5On);
    bool reused = false;
    // Forty frames of 0.05 s cover the 2 s effect, and a landing animation of 0.5 s spans several
    // samples, so a reuse cannot slip by unseen.
    for (int frame = 0; frame < 40; ++frame) {
        stepSeconds(0.05f);
        const std::vector<ActiveSkill*> landed = playing(dealer, 3, "skill3_effect_hit");
        reused = reused || std::find(landed.begin(), landed.end(), totem) != landed.end();
    }
    // Without this the strike count below could match simply because the pool handed out other
    // nodes.
    ASSERT_TRUE(reused);
    // An anchor's own "hit" is only a look: no passive strike comes from it.
    EXPECT_EQ(target->hitsOfSkill(5), strikes);
}

TEST_F(ClassHeroTest, ClassListenersPlayTheirSoundsWithoutTheViewersMissingSoundToast) {
    // The toast hook and the missing file are put back however the test ends.
    struct Viewer {
        std::vector<std::string> toasts;
        // Member initialisers run before the constructor body, so the old hook is saved before the
        // body replaces it. The new hook captures this, which means the object must stay where it
        // is while the hook is installed.
        std::function<void(const std::string&)> saved = PacketManager::screens().toast;
        Viewer() {
            PacketManager::screens().toast = [this](const std::string& text) { toasts.push_back(text); };
            platform::AudioEngine::getInstance().setFileMissing("sound/character/no_such_sound.mp3");
        }
        ~Viewer() {
            platform::AudioEngine::getInstance().setFileMissing("sound/character/no_such_sound.mp3", false);
            PacketManager::screens().toast = saved;
        }
    } viewer;
    std::vector<std::string>& toasts = viewer.toasts;
    SoundManager::SetSoundEffectVol(1.0f);
    auto* dealer = hero<U151_Dealer>(151, {300, 300}, 0.0f, 0.0f, 1.0f);
    auto* tanker = hero<U152_Tanker>(152, {300, 300}, 0.0f, 0.0f, 1.0f);
    // The missing-file toast belongs to the viewer mode, so both heroes are switched to it. The
    // direct listener call below proves that the toast works before its absence is tested.
    for (Character* viewed : std::initializer_list<Character*>{dealer, tanker}) viewed->setTestField(true);
    // The nodes' own listener names a missing file in the viewer...
    platform::SkeletonEvent sound;
    sound.name = "sound";
    sound.stringValue = "no_such_sound.mp3";
    dealer->skillEventListener(nullptr, sound);
    ASSERT_EQ(toasts.size(), 1u);
    toasts.clear();

    // ...the anchor node, the falling totem and the dragon, each with a sound event of that file
    // early in its animation, only play it.
    HitCounter* target = counterAt({400, 300});
    dealer->actionTarget = target;
    tanker->actionTarget = target;
    dealer->skill3_Start(3);
    ASSERT_EQ(playing(dealer, 3, "skill3_effect").size(), 1u);
    tanker->skill3_Start(3);
    tanker->skill3_Hit(3);
    ASSERT_EQ(playing(tanker, 3, "dragon").size(), 1u);
    // The totem begins to fall with the third event at 1.1 s and its own sound event comes 0.05 s
    // into the fall. The extra 0.1 s below carries the clock past that event.
    stepSeconds(1.1f);
    ASSERT_EQ(playing(dealer, 3, "totem_fall").size(), 1u);
    stepSeconds(0.1f);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(ClassHeroTest, DealerSkill3WithoutALivingTargetDoesNothing) {
    auto* dealer = hero<U151_Dealer>(151, {300, 300}, 0.0f, 1.0f, 1.0f);
    HitCounter* target = counterAt({450, 300});
    target->die(nullptr);
    dealer->actionTarget = target;
    // Marker values: a start that got past the target check would overwrite them, since passive 5
    // is set to fire.
    dealer->addOnSkill = 5;
    dealer->addOnLevel = 6;
    dealer->skill3_Start(3);
    EXPECT_FALSE(dealer->circleMarkerOf(3)->isVisible());
    for (ActiveSkill* node : dealer->activeSkills[2]) EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(dealer->addOnSkill, 5);
    EXPECT_EQ(dealer->addOnLevel, 6);
}

// The time is cut to whole seconds but not below one: 4.5 gives 4 ticks and 0.5 gives 1. The hit
// made by the cast itself comes on top, hence 1 + ticks.
TEST_F(ClassHeroTest, TankerSkill3TicksOncePerWholeSecond) {
    const struct {
        float time;
        int ticks;
    } cases[] = {{4.0f, 4}, {4.5f, 4}, {0.5f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        auto* tanker = hero<U152_Tanker>(152, {300, 300}, c.time, 0.0f, 0.0f);
        HitCounter* enemy = counterAt({350, 300});
        tanker->actionTarget = enemy;
        tanker->skill3_Start(3);
        tanker->skill3_Hit(3);
        EXPECT_EQ(enemy->hitsOfSkill(3), 1);
        // Outlasts the longest case, so no tick of this tanker is left to strike the enemy that
        // the next case puts on the same spot.
        stepSeconds(8.0f);
        EXPECT_EQ(enemy->hitsOfSkill(3), 1 + c.ticks);
    }
}

// The offset is 150 against the facing, with the hero at x 300: facing right puts the dragon at
// 150, facing left at 450. Passive 5 is set to fire because the dragon comes with it.
TEST_F(ClassHeroTest, TankerDragonStandsBehindTheHero) {
    const struct {
        CharacterNode::DIRECTION facing;
        float dx;
    } cases[] = {{CharacterNode::DIRECTION_RIGHT, -150.0f}, {CharacterNode::DIRECTION_LEFT, 150.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        auto* tanker = hero<U152_Tanker>(152, {300, 300}, 1.0f, 0.0f, 1.0f);
        tanker->setDirection(c.facing);
        tanker->actionTarget = counterAt({350, 300});
        tanker->skill3_Start(3);
        tanker->skill3_Hit(3);
        const std::vector<ActiveSkill*> dragons = playing(tanker, 3, "dragon");
        ASSERT_EQ(dragons.size(), 1u);
        EXPECT_EQ(dragons.front()->getPosition(), platform::Vec2(300.0f + c.dx, 300.0f));
    }
}

// The blast is delayed and counts under skill 4, so it stays apart from skill 2's own hit. The
// samples at 0.75 and 0.85 s enclose the 0.8 s mark.
TEST_F(ClassHeroTest, TankerPassiveBlastComesEightTenthsAfterSkill2) {
    auto* tanker = hero<U152_Tanker>(152, {300, 300}, 0.0f, 1.0f, 0.0f);
    HitCounter* enemy = counterAt({350, 300});
    tanker->skill2_Start(2);
    tanker->skill2_Hit(2);
    EXPECT_EQ(enemy->hitsOfSkill(2), 1);
    stepSeconds(0.75f);
    EXPECT_EQ(enemy->hitsOfSkill(4), 0);
    stepSeconds(0.1f);
    EXPECT_EQ(enemy->hitsOfSkill(4), 1);
}

TEST_F(ClassHeroTest, HealerSpreadsPassive5ForTimesByItsRates) {
    // Both rates are set before the hero is made because it keeps them in its own fields. The
    // second is stored as a running sum, 0.5 + 0.3 = 0.8, so that one roll can be compared with
    // both limits in turn.
    GameManager::SetSettingValue(E_SETTING::HEALER_CAPSAICIN_ACTIVE1_RATE, 0.5f);
    GameManager::SetSettingValue(E_SETTING::HEALER_CAPSAICIN_ACTIVE2_RATE, 0.3f);
    auto* healer = hero<U153_Healer>(153, {300, 300}, 0.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(healer->capsaicinRate1, 0.5f);
    EXPECT_FLOAT_EQ(healer->capsaicinRate2, 0.8f);
    row(healer, 5)->setEffectType(1, kBuff);
    // The 9 s must not reach any ally: the roll replaces it with 1, 2 or 3 s.
    row(healer, 5)->setEffectTime(1, 9.0f);
    std::vector<HitCounter*> allies;
    for (int i = 0; i < 8; ++i) allies.push_back(counterAt({100.0f + 50.0f * static_cast<float>(i), 600.0f}, true));
    // A seed whose draws give every duration: the chance roll takes two, then one per ally.
    std::set<int> seen;
    std::vector<int> expected;
    // Each seed is replayed on a private engine and the search ends at the first one that yields
    // all three durations; the shared engine is then seeded with it. A roll of 0.65, for instance,
    // is above 0.5 and within 0.8, so it gives 2 s.
    for (std::uint32_t seed = 1; seen.size() < 3; ++seed) {
        std::mt19937 copy(seed);
        copy.discard(2);
        expected.clear();
        seen.clear();
        for (std::size_t i = 0; i < allies.size(); ++i) {
            const double h = static_cast<double>(copy()) / 4294967296.0;
            expected.push_back(h <= 0.5 ? 1 : (h <= 0.8 ? 2 : 3));
            seen.insert(expected.back());
        }
        if (seen.size() == 3) platform::Random::engine().seed(seed);
    }
    // Must follow the seeding directly. A random draw in between, or a change in the order in
    // which allies are visited, would shift every expected time.
    healer->skill3_Hit(3);
    for (std::size_t i = 0; i < allies.size(); ++i) {
        ASSERT_NE(effectOf(allies[i], kBuff), nullptr) << i;
        EXPECT_FLOAT_EQ(effectOf(allies[i], kBuff)->getTime(), static_cast<float>(expected[i])) << i;
    }
    // The caster is left out of its own spread.
    EXPECT_EQ(effectOf(healer, kBuff), nullptr);
}

TEST_F(ClassHeroTest, HealerSkill2SpreadsEffectsWithoutHealing) {
    auto* healer = hero<U153_Healer>(153, {300, 300}, 0.0f, 0.0f, 0.0f);
    row(healer, 2)->setEffectType(1, kBuff);
    row(healer, 2)->setEffectTime(1, 5.0f);
    HitCounter* ally = counterAt({350, 300}, true);
    const std::int64_t hurt = ally->getMaxHP() / 2;
    // At half health a heal would show; at full health it could be hidden by the maximum.
    ally->setCurrentHP(hurt);
    healer->skill2_Start(2);
    healer->skill2_Hit(2);
    EXPECT_EQ(ally->currentHP, hurt);
    EXPECT_NE(effectOf(ally, kBuff), nullptr);
}

// The time of skill 3 sets the number of robots: 2.5 and 3.0 both give three, which crash at about
// 1.0, 1.5 and 2.0 s, and 0 gives none.
TEST_F(ClassHeroTest, RangerRobotsLeaveHalfASecondApart) {
    const struct {
        float time;
        std::vector<int> crashesBy;  // skill-3 hits after 0.95, 1.05, 1.55, 2.05 and 3 s
    } cases[] = {{2.5f, {0, 1, 2, 3, 3}}, {3.0f, {0, 1, 2, 3, 3}}, {0.0f, {0, 0, 0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        auto* ranger = hero<U154_Ranger>(154, {300, 300}, 0.0f, 0.0f, 0.0f);
        row(ranger, 3)->setTime(c.time);
        HitCounter* target = counterAt({500, 300});
        ranger->setTarget(target);
        ranger->actionTarget = target;
        const std::mt19937 before = platform::Random::engine();
        ranger->skill3_Start(3);
        // Passive 5 is rolled even without robots.
        std::mt19937 rolled = before;
        rolled.discard(2);
        // Equal engine states mean that the start made exactly two draws. It pins the position in
        // the random sequence too, so an added or dropped roll fails here even when nothing
        // visible changes.
        EXPECT_TRUE(rolled == platform::Random::engine());
        const float at[] = {0.95f, 1.05f, 1.55f, 2.05f, 3.0f};
        float now = 0.0f;
        for (std::size_t i = 0; i < c.crashesBy.size(); ++i) {
            // Frames of 0.01 s, because the checks stand only 0.05 s from a crash.
            stepSeconds(at[i] - now, 0.01f);
            now = at[i];
            EXPECT_EQ(target->hitsOfSkill(3), c.crashesBy[i]) << at[i];
        }
    }
}

TEST_F(ClassHeroTest, RangerRainStaysWithinItsCircleAndClosesInThreeSectors) {
    auto* ranger = hero<U154_Ranger>(154, {500, 500}, 3.0f, 0.0f, 0.0f);
    // The bombs spread over 80 percent of the range: 400 * 0.8 = 320, the upper bound checked
    // below.
    row(ranger, 2)->setAttackRange(400.0f);
    ranger->skill2_Start(2);
    const platform::Vec2 centre = ranger->skill2Point;
    // Moves the hero away after the cast to show that the rain keeps the centre taken at the start
    // and does not follow the hero.
    ranger->setPosition(100.0f, 100.0f);
    std::set<ThrowObject*> bombs;
    // Each bomb seen is held, so that a later one cannot take a landed one's address.
    std::vector<platform::RefPtr<ThrowObject>> seenBombs;
    std::vector<ActiveSkill*> blasts;
    for (int frame = 0; frame < 250; ++frame) {
        stepSeconds(0.01f, 0.01f);
        for (platform::Node* child : GameScene::getInstance()->getField()->getChildren()) {
            auto* bomb = dynamic_cast<ThrowObject*>(child);
            // The insert reports false for a bomb met in an earlier frame, so each bomb is
            // measured and counted once however long it flies.
            if (bomb == nullptr || bomb->getType() != ThrowObject::TYPE_SKILL_RANDOM_ARC || !bombs.insert(bomb).second)
                continue;
            seenBombs.emplace_back(bomb);
            const float away = bomb->getTargetOffset().distance(centre);
            EXPECT_GE(away, 0.99f);
            EXPECT_LE(away, 320.01f);
        }
        // The "boom" animation lasts 3 s and the loop 2.5 s, so a blast node cannot finish and be
        // reused within the loop. Distinct nodes therefore stand for distinct blasts, kept in the
        // order they appeared.
        for (ActiveSkill* blast : playing(ranger, 2, "boom")) {
            if (std::find(blasts.begin(), blasts.end(), blast) == blasts.end()) blasts.push_back(blast);
        }
    }
    EXPECT_EQ(bombs.size(), 20u);
    ASSERT_EQ(blasts.size(), 3u);
    for (std::size_t k = 0; k < blasts.size(); ++k) {
        const float angle = ZubUtils::getRotate(centre, blasts[k]->getPosition(), true);
        // Blast k must lie in its own third of the circle, with half a degree of slack: for k = 1
        // that is 119.5 to 240.5 degrees.
        EXPECT_GE(angle, 120.0f * static_cast<float>(k) - 0.5f) << k;
        EXPECT_LE(angle, 120.0f * static_cast<float>(k + 1) + 0.5f) << k;
    }
}

// The ticks a hero's skills leave running end with its death: the magician's storm strikes no
// more, and neither the ranger's ending blasts nor its ticks go on.
TEST_F(ClassHeroTest, TheTicksAHerosSkillsLeaveRunningEndWithItsDeath) {
    // Casting is held in a function so that each hero is made only when its own case runs, after
    // that case's enemy is on the field.
    struct Case {
        const char* name;
        std::function<Character*()> cast;
        std::vector<std::string> keys;
        // The skill whose hits must stop; 0 when its later strikes are not ticks.
        int skill;
    };
    const std::vector<Case> cases = {
        {"storm",
         [this] {
             auto* magician = hero<U155_Magician>(155, {300, 300}, 5.0f, 1.0f, 0.0f);
             magician->skill2_Start(2);
             magician->skill2_Hit(2);
             return magician;
         },
         {"U155_Magician::scheduleSkill2"},
         2},
        {"ending blasts",
         [this] {
             auto* ranger = hero<U154_Ranger>(154, {300, 300}, 5.0f, 0.0f, 0.0f);
             ranger->skill2_Start(2);
             return ranger;
         },
         {"U154_Ranger::showSkill2EndingEffectRandom", "U154_Ranger::scheduleSkill2"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HitCounter* enemy = counterAt({350, 300});
        Character* caster = c.cast();
        ASSERT_NE(caster, nullptr);
        stepSeconds(1.2f);
        for (const std::string& key : c.keys) EXPECT_TRUE(caster->isScheduled(key)) << key;
        const int hits = c.skill != 0 ? enemy->hitsOfSkill(c.skill) : 0;
        // Shows that the storm was really striking; otherwise an unchanged count after the death
        // would prove nothing.
        if (c.skill != 0) { EXPECT_GT(hits, 0); }
        caster->die(nullptr);
        for (const std::string& key : c.keys) EXPECT_FALSE(caster->isScheduled(key)) << key;
        // Twice the skill time of 5 s, so a tick that survived the death would have had time to
        // strike.
        stepSeconds(10.0f);
        if (c.skill != 0) { EXPECT_EQ(enemy->hitsOfSkill(c.skill), hits); }
    }
}

TEST_F(ClassHeroTest, MagiciansSecondStormStopsTheFirstStormsTicks) {
    auto* magician = hero<U155_Magician>(155, {300, 300}, 5.0f, 1.0f, 0.0f);
    HitCounter* enemy = counterAt({350, 300});
    magician->skill2_Start(2);
    magician->skill2_Hit(2);
    stepSeconds(1.5f);
    EXPECT_EQ(enemy->hitsOfSkill(2), 2);
    // Only the Start hook is called again, without a Hit. It must therefore be Start that cancels
    // both the storm's ticks and the pending passive ticks; nothing sets them up anew, so the
    // counts stay still for the next 10 s.
    magician->skill2_Start(2);
    EXPECT_FALSE(magician->isScheduled("U155_Magician::scheduleSkill2"));
    EXPECT_FALSE(magician->isScheduled("U155_Magician::schedulePassive1"));
    stepSeconds(10.0f);
    EXPECT_EQ(enemy->hitsOfSkill(2), 2);
    EXPECT_EQ(enemy->hitsOfSkill(4), 0);
}

// With a skill time of 2 the passive strikes at 3, 4 and 5 s. The last check at 9 s shows that it
// ends after the third strike.
TEST_F(ClassHeroTest, MagicianPassiveTickStartsAfterTheStorm) {
    auto* magician = hero<U155_Magician>(155, {300, 300}, 2.0f, 1.0f, 0.0f);
    HitCounter* enemy = counterAt({350, 300});
    magician->skill2_Start(2);
    magician->skill2_Hit(2);
    // Passive 4's time is 3: three ticks a second apart, the first T + 1 = 3 s after the cast.
    const struct {
        float at;
        int ticks;
    } checks[] = {{2.9f, 0}, {3.1f, 1}, {5.1f, 3}, {9.0f, 3}};
    float now = 0.0f;
    for (const auto& check : checks) {
        stepSeconds(check.at - now);
        now = check.at;
        EXPECT_EQ(enemy->hitsOfSkill(4), check.ticks) << check.at;
    }
}

// The value of passive 5 shows in the passive5On flag alone. In both cases skill 3 lands one hit
// of its own and two more are counted under skill 5.
TEST_F(ClassHeroTest, MagicianSkill3DealsItsOwnDamageOnceThenPassive5) {
    const struct {
        float value5;
        int skill3;
        int passive5;
    } cases[] = {{1.0f, 1, 2}, {0.0f, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value5);
        auto* magician = hero<U155_Magician>(155, {300, 300}, 0.0f, 0.0f, c.value5);
        HitCounter* enemy = counterAt({350, 300});
        magician->skill3_Start(3);
        EXPECT_EQ(magician->passive5On, c.value5 > 0.5f);
        magician->skill3_Hit(3);
        stepSeconds(1.5f);
        EXPECT_EQ(enemy->hitsOfSkill(3), c.skill3);
        EXPECT_EQ(enemy->hitsOfSkill(5), c.passive5);
    }
}

// Effect 131 starts at 1.0 and grows by the second effect value of skill 2, 0.5, when the attack
// lands. The strike arrives some time after attack_Hit, so a target killed right after the call is
// dead on arrival: no hit and no growth.
TEST_F(ClassHeroTest, MagicianAttackGrowsItsEffectsOnlyOnALivingTarget) {
    const struct {
        bool killed;
        int hits;
        float storm;
    } cases[] = {{false, 1, 1.5f}, {true, 0, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.killed);
        auto* magician = hero<U155_Magician>(155, {300, 300}, 0.0f, 0.0f, 0.0f);
        row(magician, 2)->setEffectValue(2, 0.5f);
        magician->addEffectSkill(magician, static_cast<E_CHARACTER_EFFECT>(131), 10.0f, 1.0, false);
        HitCounter* target = counterAt({700, 300});
        magician->actionTarget = target;
        magician->attack_Hit();
        if (c.killed) target->die(nullptr);
        stepSeconds(1.5f);
        EXPECT_EQ(target->hitsOfSkill(0), c.hits);
        ASSERT_NE(effectOf(magician, 131), nullptr);
        EXPECT_FLOAT_EQ(static_cast<float>(effectOf(magician, 131)->value), c.storm);
    }
}

// Both passives have odds that would fire for a normal hero, so the supporter state alone must
// hold them back. The 1 s step passes the 0.8 s at which passive 4's blast would come.
TEST_F(ClassHeroTest, SupportersNeverFireTheirPassives) {
    auto* tanker = hero<U152_Tanker>(152, {300, 300}, 1.0f, 1.0f, 1.0f);
    tanker->isSupporter(true, nullptr);
    HitCounter* enemy = counterAt({350, 300});
    tanker->actionTarget = enemy;
    tanker->skill2_Start(2);
    tanker->skill2_Hit(2);
    tanker->skill3_Start(3);
    tanker->skill3_Hit(3);
    stepSeconds(1.0f);
    EXPECT_EQ(enemy->hitsOfSkill(4), 0);
    EXPECT_TRUE(playing(tanker, 3, "dragon").empty());
}

}  // namespace
