/*
 * Checks the slot limits, searches and supporter skill text of a player's team, for the plain
 * five-slot DeckInfo and for DeckInfo10Arena, which is used through the same base pointer. The
 * arena team stores 15 entries but searches just the first ten. Teams are created with new and
 * given back with release(), so each test pairs the two.
 */
#include "state/deck_info.h"

#include <gtest/gtest.h>

#include "state/deck_info_10_arena.h"

namespace {

TEST(DeckInfoTest, NewTeamsHoldTheFirstHeroAloneAndTheArenaTeamSitsOutsideTheList) {
    auto* deck = new DeckInfo();
    EXPECT_EQ(deck->getDeckIdx(), 0);
    EXPECT_EQ(deck->getUnitCount(), 5);
    EXPECT_EQ(deck->getUnit(0), 101);
    for (int slot = 1; slot < 5; ++slot) EXPECT_EQ(deck->getUnit(slot), 0);
    EXPECT_EQ(deck->getEquipments(), "[]");
    EXPECT_EQ(deck->getSupporterSkill(), "[]");
    deck->release();

    auto* arena = new DeckInfo10Arena();
    EXPECT_EQ(arena->getDeckIdx(), -1);
    EXPECT_EQ(arena->getUnitCount(), 15);
    EXPECT_EQ(arena->getUnit(0), 101);
    for (int slot = 1; slot < 15; ++slot) EXPECT_EQ(arena->getUnit(slot), 0);
    arena->release();
}

TEST(DeckInfoTest, FindingAHeroLooksAtTheTeamsOwnSlots) {
    auto* deck = new DeckInfo();
    auto* arena = new DeckInfo10Arena();
    for (DeckInfo* team : {static_cast<DeckInfo*>(deck), static_cast<DeckInfo*>(arena)}) {
        // Hero 205 fills slots 3 and 4, so the search has two matches and must answer with the
        // lower one, 3.
        team->setUnit(3, 205);
        team->setUnit(4, 205);
        team->setSupporter(2, 310);
    }
    // Slots 8 and 12 both lie inside the 15 stored entries, but 8 is below the search limit of ten
    // and 12 is not.
    arena->setUnit(8, 420);
    arena->setUnit(12, 430);
    EXPECT_EQ(deck->findUnitSlot(205), 3);
    EXPECT_EQ(deck->findUnitSlot(420), -1);
    EXPECT_EQ(arena->findUnitSlot(420), 8);
    // Entries past the tenth are never part of the team.
    EXPECT_EQ(arena->findUnitSlot(430), -1);
    EXPECT_EQ(deck->findSupporterSlot(310), 2);
    // Heroes and supporters are searched separately: 205 is in the team as a hero, so it is no
    // supporter.
    EXPECT_EQ(deck->findSupporterSlot(205), -1);
    // Outside the team nothing is read or written.
    deck->setUnit(5, 9);
    deck->setSupporter(-1, 9);
    // Slot 5 is the first one past a five-slot team. Reading it or slot -1 gives 0, the same as an
    // empty slot.
    EXPECT_EQ(deck->getUnit(5), 0);
    EXPECT_EQ(deck->getSupporter(-1), 0);
    deck->release();
    arena->release();
}

TEST(DeckInfoTest, SupporterSkillTextStoresOneSkillPerNamedHero) {
    struct Case {
        const char* json;
        std::vector<std::pair<int, int>> skills;  // hero, skill read back
    };
    // Skill 1 is the answer whenever the text gives a hero none. The last row names skill 3 for
    // hero 201, but as a bare object instead of an array, so it still reads 1.
    const Case cases[] = {
        {R"([{"idx":201,"skill":3},{"idx":202,"skill":2}])", {{201, 3}, {202, 2}}},
        // An object without "skill" chooses the first skill.
        {R"([{"idx":203}])", {{203, 1}}},
        // Hero 0 names nobody.
        {R"([{"idx":0,"skill":4}])", {{0, 1}}},
        {R"(not json)", {{201, 1}}},
        {R"({"idx":201,"skill":3})", {{201, 1}}},
    };
    for (const Case& c : cases) {
        auto* deck = new DeckInfo();
        deck->setSupporterSkill(c.json);
        for (const auto& [hero, skill] : c.skills) EXPECT_EQ(deck->getSupporterSkill(hero), skill) << c.json;
        // The text is kept as given, read or not.
        EXPECT_EQ(deck->getSupporterSkill(), c.json);
        deck->release();
    }
    auto* deck = new DeckInfo();
    // The second call replaces the first choice, so one hero keeps one skill.
    deck->setSupporterSkill(201, 2);
    deck->setSupporterSkill(201, 4);
    EXPECT_EQ(deck->getSupporterSkill(201), 4);
    deck->release();
}

}  // namespace
