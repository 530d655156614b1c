// The cost of the character formulas per battle frame: every ability 0..62 of a ten-hero team in
// full equipment, each hero against a monster target with its team as allies, as the battle layer
// asks them; beside it the same team read by the hero screens, without actors.
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/combat_actor.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"

namespace {

constexpr int kHeroes = 10;
// The loops include this value, so a hero answers kLastAbility + 1 calls, 63 for abilities 0 to
// 62.
constexpr int kLastAbility = static_cast<int>(E_CHARACTER_ABILITY::LAST);

// A battle actor with fixed answers, as the battle layer keeps them between frames.
class BenchActor final : public CombatActor {
public:
    explicit BenchActor(InfoCharacter* info) : info(info) {}

    InfoCharacter* getInfo() const override { return info; }
    bool isSupporter() const override { return false; }
    Place getActorPlace() const override { return Place::FIELD; }
    bool getMyCharacter() const override { return mine; }
    const CombatActor* getTarget() const override { return target; }
    // True for a single kind, while findEffectSkill returns an empty list whatever it is asked.
    bool isEffectSkill(int kind) const override { return kind == 206; }
    std::vector<Effect> findEffectSkill(int) const override { return {}; }
    float getPercentHP() const override { return 75.0f; }
    float getAllyPercentHP() const override { return 80.0f; }
    std::vector<const CombatActor*> getMyTeam() const override { return team; }
    std::vector<const CombatActor*> getMyPets() const override { return {}; }
    std::vector<const CombatActor*> getMyZuvuvors() const override { return {}; }

    // Not owned: it points to a hero or the monster inside Team, which has to outlive the actor.
    InfoCharacter* info;
    bool mine = true;
    const CombatActor* target = nullptr;
    // For a hero this is the whole team, the actor itself included; the monster's actor keeps it
    // empty.
    std::vector<const CombatActor*> team;
};

// The team, its pieces, its chips and the monster, made once for every benchmark.
struct Team {
    // Fills the shared GameManager first (chips, then the player's passives), then equips the
    // heroes, and makes the actors last because they point to the heroes.
    Team() {
        GameManager& manager = GameManager::getInstance();
        // Six chips, numbered 2 to 7; chip 4, for example, gets passive type 105 and value 0.04.
        for (int chip = 2; chip < 8; ++chip) {
            auto* record = new InfoEquipDataChip();
            record->setIdx(chip);
            record->setPassiveType(101 + chip);
            record->setPassiveValue(0.01f * chip);
            manager.equipment().equipDataChipList.adopt(record);
        }
        // Works on a copy and sets it back whole, so the player's other fields keep their values.
        CharacterTables::Player player = manager.characters().GetPlayer();
        player.deckPassiveVal = [](bool) {
            return std::vector<std::pair<int, float>>{{101, 0.05f}, {1101, 0.1f}};
        };
        manager.characters().SetPlayer(player);

        CharacterTableValues enemy;
        enemy.type = E_CHARACTER_TYPE::MONSTER;
        enemy.idx = 9001;
        enemy.classType = 1;
        enemy.size = 2;
        enemy.stats = {400, 300, 200, 5000};
        monster.setTableData(enemy);
        monster.setLevel(40);
        for (int n = 0; n < kHeroes; ++n) {
            CharacterTableValues values;
            // The heroes differ slightly: n = 7 gives idx 108, class 3 and stats 507, 307, 257 and
            // 1207. Each of the classes 1 to 5 occurs twice.
            values.idx = 101 + n;
            values.classType = n % 5 + 1;
            values.stats = {500 + n, 300 + n, 250 + n, 1200 + n};
            values.moveSpeed = 110;
            heroes[n].setTableData(values);
            heroes[n].setLevel(60);
            heroes[n].setEvolution(12);
            heroes[n].setReinforce(4);
            for (int slot = 1; slot <= InfoCharacter::kEquipmentSlots; ++slot) {
                auto* piece = new InfoEquip();
                piece->setPureStatData(1, 40.0f);
                piece->setMainValueBase(120.0f);
                // The third argument climbs in steps of 100, from 101 for option 0 to 601 for
                // option 5.
                for (int option = 0; option < 6; ++option)
                    piece->setOption(option, 0, 101 + 100 * option, 0.02f);
                piece->setSocket("{\"socket1\": " + std::to_string(slot + 1) + ", \"socket2\": 3}");
                // Kept for the destructor, which gives up the reference that came with new.
                pieces.push_back(piece);
                heroes[n].setEquipment(slot, piece);
            }
        }
        // The vector may move its actors while it grows, so their addresses are taken only in the
        // next loop, once all ten exist.
        for (int n = 0; n < kHeroes; ++n) actors.emplace_back(&heroes[n]);
        std::vector<const CombatActor*> team;
        for (BenchActor& actor : actors) team.push_back(&actor);
        for (BenchActor& actor : actors) {
            actor.team = team;
            actor.target = &target;
        }
    }
    // Takes the pieces off before releasing them, so that no hero is left with a pointer to a
    // piece that the release may have freed.
    ~Team() {
        for (int n = 0; n < kHeroes; ++n) {
            for (int slot = 1; slot <= InfoCharacter::kEquipmentSlots; ++slot)
                heroes[n].setEquipment(slot, nullptr);
        }
        for (InfoEquip* piece : pieces) piece->release();
    }

    std::array<InfoUnit, kHeroes> heroes;
    InfoMonster monster;
    // Members are built in declaration order and destroyed in reverse, so the monster exists
    // before its actor and the actors go before the heroes.
    BenchActor target{&monster};
    std::vector<BenchActor> actors;
    std::vector<InfoEquip*> pieces;
};

// The first call builds the team. Both benchmarks call this ahead of their timed loop, so the
// set-up is not measured.
Team& team() {
    static Team shared;
    return shared;
}

void BM_AbilitiesOfTeamInBattle(benchmark::State& state) {
    Team& t = team();
    for (auto _ : state) {
        double sum = 0.0;
        for (const BenchActor& actor : t.actors) {
            for (int ability = 0; ability <= kLastAbility; ++ability)
                sum +=
                    actor.info->getAbility(static_cast<E_CHARACTER_ABILITY>(ability), &actor, &t.target, 1);
        }
        // Using the sum keeps the compiler from dropping calls whose results nothing else reads.
        benchmark::DoNotOptimize(sum);
    }
    // Counts single ability calls, 10 * 63 = 630 per iteration, so the reported rate is calls per
    // second.
    state.SetItemsProcessed(state.iterations() * kHeroes * (kLastAbility + 1));
}
BENCHMARK(BM_AbilitiesOfTeamInBattle)->Unit(benchmark::kMicrosecond);

// Makes the same number of calls with null for actor and target, so the gap between the two
// results shows what the battle context costs.
void BM_AbilitiesOfTeamOnScreens(benchmark::State& state) {
    Team& t = team();
    for (auto _ : state) {
        double sum = 0.0;
        for (const InfoUnit& hero : t.heroes) {
            for (int ability = 0; ability <= kLastAbility; ++ability)
                sum += hero.getAbility(static_cast<E_CHARACTER_ABILITY>(ability), nullptr, nullptr, 1);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kHeroes * (kLastAbility + 1));
}
BENCHMARK(BM_AbilitiesOfTeamOnScreens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
