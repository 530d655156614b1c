#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/character.h"
#include "battle_field.h"
#include "net/messages/packet_manager.h"

namespace {

// A fighter whose saves are only counted.
class CountedFighter : public Character {
public:
    static CountedFighter* make(InfoCharacter* info) {
        return static_cast<CountedFighter*>(
            setUpCreated(new CountedFighter, info, true, CharacterNode::PLACE_FIELD, false));
    }
    void setSaveData() override { ++saves; }
    int saves = 0;
};

using BattleMessageHooksTest = BattleFieldTest;

TEST_F(BattleMessageHooksTest, TheGrowthAndEquipmentRepliesRefreshEveryFighterOfTheOwnTeamOnly) {
    auto* first = static_cast<CountedFighter*>(place(CountedFighter::make(hero(101)), true, {100, 100}));
    auto* second = static_cast<CountedFighter*>(place(CountedFighter::make(hero(102)), true, {200, 100}));
    auto* enemy = static_cast<CountedFighter*>(place(CountedFighter::make(hero(103)), false, {300, 100}));
    const int firstBefore = first->saves;
    const int secondBefore = second->saves;
    const int enemyBefore = enemy->saves;
    const MessageScreens& screens = PacketManager::screens();
    screens.refreshBattleTeam();
    screens.refreshFighterStats();
    EXPECT_EQ(first->saves, firstBefore + 2);
    EXPECT_EQ(second->saves, secondBefore + 2);
    EXPECT_EQ(enemy->saves, enemyBefore);
}

}  // namespace
