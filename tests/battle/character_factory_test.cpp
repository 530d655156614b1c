/*
 * Runs the character factory over tables of unit records and checks which concrete class, starting
 * values and size come out. Each row edits a record taken from the fixture before the create call,
 * because the result depends on the type, ids, class type, legend flag, size and elite value the
 * record holds at that moment. The actor is removed at the end of its row, so the rows do not
 * build on each other. One test goes round the factory and makes an actor with no record at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/character.h"
#include "battle/character_branch.h"
#include "battle_field.h"
#include "platform/skeleton/skeleton_animation.h"

namespace {

struct FactoryCase {
    int type;
    int idx;
    int rid;
    int classType;
    bool legend;
    const char* made;  // null: no actor
};

class CharacterFactoryTest : public BattleFieldTest {};

TEST_F(CharacterFactoryTest, PicksTheClassOfTheRecord) {
    // For type 2 the rid picks the class, and several rids share one: 233 and 203 both give
    // Boss_203, and 500 lands on Boss_301 just as 311 does. For types 1 and 5 the class type
    // decides instead. The legend flag alone turns idx 101 from U101_Harvot into U201_Bormic.
    const FactoryCase cases[] = {
        {0, 101, 1, 2, true, "U201_Bormic"},
        {0, 101, 1, 2, false, "U101_Harvot"},
        {0, 159, 1, 3, false, "U159_BugRanger"},
        {0, 160, 1, 4, false, "U160_BugCaster"},
        {0, 161, 1, 2, false, "U101_Harvot"},
        {2, 0, 233, 1, false, "Boss_203"},
        {2, 0, 203, 1, false, "Boss_203"},
        {2, 0, 207, 1, false, "Boss_207"},
        {2, 0, 336, 1, false, "Boss_306"},
        {2, 0, 311, 1, false, "Boss_301"},
        {2, 0, 105, 1, false, "Boss_105"},
        {2, 0, 2111, 1, false, "Boss_2011"},
        {2, 0, 3310, 1, false, "Boss_3010"},
        {2, 0, 19001, 1, false, "Boss_10001"},
        {2, 0, 20002, 1, false, "Boss_20001"},
        {2, 0, 30004, 1, false, "Boss_30004"},
        {2, 0, 500, 1, false, "Boss_301"},
        {1, 0, 1, 4, false, "MonsterArcher"},
        {1, 0, 1, 5, false, "MonsterHealer"},
        {1, 0, 1, 0, false, "MonsterMilli"},
        {3, 1001, 1001, 1, false, "Summon"},
        {4, 105, 1, 1, false, "Pet_105"},
        {4, 200, 1, 1, false, "Pet_101"},
        {5, 0, 1, 4, false, "NpcArcher"},
        {5, 0, 1, 1, false, "NpcDealer"},
        {6, 0, 1, 1, false, "Egg"},
        {7, 0, 1, 1, false, "Carrot"},
        {8, 0, 1, 1, false, "Building"},
        {10, 0, 1, 1, false, "StoneBormic"},
        {9, 0, 1, 1, false, nullptr},
        {11, 0, 1, 1, false, nullptr},
    };
    for (const FactoryCase& c : cases) {
        SCOPED_TRACE(std::string("type ") + std::to_string(c.type) + " idx " + std::to_string(c.idx) + " rid " +
                     std::to_string(c.rid));
        InfoUnit* record = hero(c.idx);
        record->setType(static_cast<E_CHARACTER_TYPE>(c.type));
        record->setRid(c.rid);
        record->setClassType(c.classType);
        record->isLegend(c.legend);
        Character* actor = Character::create(record, true, CharacterNode::PLACE_FIELD, false);
        if (c.made == nullptr) {
            EXPECT_EQ(actor, nullptr);
            // A refused type must leave the record with the fixture's single reference; a higher
            // count would mean the failed create kept one.
            EXPECT_EQ(record->getReferenceCount(), 1u);
            continue;
        }
        // Fatal on purpose, since the lines below dereference the actor.
        ASSERT_NE(actor, nullptr);
        EXPECT_STREQ(actor->getTypeName(), c.made);
        // Every kind holds a reference of its own besides the fixture's.
        EXPECT_EQ(record->getReferenceCount(), 2u);
        actor->removeCharacter();
    }
}

TEST_F(CharacterFactoryTest, NewActorsStartFromTheirDefaults) {
    Character* actor = Character::create(hero(105), false, CharacterNode::PLACE_ARENA, false);
    ASSERT_NE(actor, nullptr);
    EXPECT_FALSE(actor->getMyCharacter());
    EXPECT_EQ(actor->getPlace(), CharacterNode::PLACE_ARENA);
    EXPECT_EQ(actor->getActorPlace(), CombatActor::Place::ARENA);
    EXPECT_EQ(actor->getState(), CharacterNode::STATE_NONE);
    EXPECT_TRUE(actor->getDieReward());
    EXPECT_EQ(actor->skillUnlock, (std::array<bool, 3>{true, true, true}));
    EXPECT_FLOAT_EQ(actor->supporterCoolTimeRate, 1.0f);
    EXPECT_FLOAT_EQ(actor->supporterDamageRate, 1.0f);
    EXPECT_NE(dynamic_cast<CharacterBranch*>(actor->branch), nullptr);
    EXPECT_EQ(dynamic_cast<CharacterBranchForSupporter*>(actor->branch), nullptr);
    // The tag is 20000 plus the idx of the record, so idx 105 gives 20105.
    EXPECT_EQ(actor->getTagObject(), 20105);
    EXPECT_EQ(actor->getName(), "NOT_REMOVE_NAME");
    ASSERT_NE(actor->spine, nullptr);
    EXPECT_EQ(actor->spine->getParent(), actor->body);
    EXPECT_EQ(actor->aniIdle, "idle");
    actor->removeCharacter();
}

TEST_F(CharacterFactoryTest, TheTagOfAnActorWithoutARecordIsTheBase) {
    HookFighter* actor = HookFighter::make(nullptr, true, CharacterNode::PLACE_FIELD);
    EXPECT_EQ(actor->getTagObject(), 20000);
    actor->removeCharacter();
}

TEST_F(CharacterFactoryTest, SizesFollowTheSizeClassAndTheKind) {
    struct SizeCase {
        int type;
        int size;
        int rid;
        int elite;
        float width;
        float height;
        float scale;
    };
    // The content size is an unscaled base times the spine scale: rid 102 has a base of 40 by 86
    // at scale 4.5, so 180 by 387. The elite row scales by 3.375, which is 1.5 times the 2.25 of
    // the plain rows.
    const SizeCase cases[] = {
        {0, 2, 1, 0, 40.0f * 2.25f, 40.0f * 2.25f, 2.25f},
        {1, 3, 186, 0, 46.5f * 2.925f, 46.5f * 2.925f, 2.925f},
        {0, 0, 102, 0, 40.0f * 4.5f, 86.0f * 4.5f, 4.5f},
        {0, 0, 100, 0, 40.0f * 2.25f, 110.0f * 2.25f, 2.25f},
        {1, 1, 1, 1, 30.0f * 3.375f, 30.0f * 3.375f, 3.375f},
        {6, 2, 1, 0, 78.0f * 4.5f, 80.0f * 4.5f, 4.5f},
        {7, 0, 1, 0, 30.0f * 2.25f, 30.0f * 2.25f, 2.25f},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.rid);
        // The idx stays 0 in each row, so the differences come from type, size, rid and elite
        // alone.
        InfoUnit* record = hero(0);
        record->setType(static_cast<E_CHARACTER_TYPE>(c.type));
        record->setSize(c.size);
        record->setRid(c.rid);
        record->setElite(c.elite);
        Character* actor = Character::create(record, false, CharacterNode::PLACE_FIELD, false);
        ASSERT_NE(actor, nullptr);
        EXPECT_FLOAT_EQ(actor->getSpineScale(), c.scale);
        EXPECT_FLOAT_EQ(actor->getContentSize().width, c.width);
        EXPECT_FLOAT_EQ(actor->getContentSize().height, c.height);
        actor->removeCharacter();
    }
}

}  // namespace
