/*
 * Judges a trigger from what is going on at the moment of the call. portraitRuleOfScene switches
 * on the trigger, fetches the battle, arena, town or shop that it concerns, and passes the parties
 * and lists to the small predicates above it. An empty optional leaves the trigger to the caller's
 * own rules, while false is a final answer for this call. A missing battle, arena, town or shop
 * gives false. Some rules also add to the trigger's counter on a qualifying call, so asking twice
 * about one event counts it twice.
 */
#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/world/info_npc_shop.h"
#include "scene/arena/arena_scene.h"
#include "scene/game_scene.h"
#include "scene/game_scene_portrait_fights.h"
#include "scene/town/town.h"
#include "scene/town/town_character.h"
#include "state/user_info.h"

// The portrait rules that read the fight under way, the arena team, the town's walkers, the town
// shops, the creatures' seals and the attendance: everything the scene holds beyond the saved
// player state.

namespace {

constexpr int kPortraitFightsBossMonster = 743;
constexpr int kPortraitFightsFirstFieldMonster = 100;
constexpr int kPortraitFightsRangerClass = 5;
constexpr int kPortraitFightsTownWalker = 118;
constexpr int kPortraitFightsLoneSurvivor = 134;
constexpr int kPortraitFightsShopA = 1;
constexpr int kPortraitFightsShopB = 4;
constexpr int kPortraitFightsSealLevel = 30;
constexpr int kPortraitFightsAttendanceStep = 20;

// Rule 10010 takes a party drawn from these alone: 104 with 118 passes, 104 with 105 does not.
constexpr std::array<int, 4> kPortraitFightsSmallPartyHeroes = {104, 115, 118, 130};
constexpr std::array<int, 23> kPortraitFightsArenaHeroes = {105, 108, 112, 113, 117, 123, 128, 131,
                                                            132, 133, 135, 137, 139, 140, 141, 144,
                                                            145, 146, 149, 150, 151, 153, 155};

template <std::size_t N>
bool portraitFightsListed(int idx, const std::array<int, N>& list) {
    return std::find(list.begin(), list.end(), idx) != list.end();
}

// Returns 0 for a null fighter or one without a record. No index compared in this file is 0, so
// such a fighter matches none of them.
int recordIdx(const Character* actor) {
    const InfoCharacter* info = actor != nullptr ? actor->getInfo() : nullptr;
    return info != nullptr ? info->getIdx() : 0;
}

// Falls back to class 0, which differs from class 5. A fighter without a record therefore passes
// the none_of test of rule 48 but fails the rules that demand the class.
int recordClass(const Character* actor) {
    const InfoCharacter* info = actor != nullptr ? actor->getInfo() : nullptr;
    return info != nullptr ? info->getClassType() : 0;
}

// Costume 0 works as a wildcard for "any costume at all"; another number must match exactly. Rule
// 1015 passes 0, rule 1019 passes 1.
bool wearsCostume(const Character* actor, int costume) {
    const InfoCharacter* info = actor != nullptr ? actor->getInfo() : nullptr;
    if (info == nullptr) return false;
    return costume == 0 ? info->getCostumeIdx() != 0 : info->getCostumeIdx() == costume;
}

bool wearsNoEquipment(const Character* actor) {
    const InfoCharacter* info = actor != nullptr ? actor->getInfo() : nullptr;
    // Without a record the equipment is unknown, and unknown does not count as bare.
    if (info == nullptr) return false;
    // Equipment slots are numbered from 1, and one filled slot among the six is enough to fail.
    for (int slot = 1; slot <= 6; ++slot) {
        if (info->isEquipment(slot)) return false;
    }
    return true;
}

// Four heroes of one tribe and a fifth of another.
bool fourAndOne(const std::vector<Character*>& party) {
    // Five fighters are the least that can split four to one; the sum of the two counts below also
    // rules out a sixth.
    if (party.size() < 5) return false;
    std::map<int, int> tribes;
    for (const Character* actor : party) {
        const InfoCharacter* info = actor->getInfo();
        if (info == nullptr) return false;
        ++tribes[info->getTribe()];
    }
    if (tribes.size() != 2) return false;
    const int first = tribes.begin()->second;
    const int second = std::next(tribes.begin())->second;
    // The map is ordered by tribe number, not by count, so either group may come first. Four of
    // tribe 2 and one of tribe 6 give 4 and 1, four of tribe 6 and one of tribe 2 give 1 and 4. A
    // three to two split fails.
    return (first == 4 && second == 1) || (first == 1 && second == 4);
}

bool everyArenaHeroListed(const std::vector<Character*>& team, bool rangersOnly) {
    // The list is tested for both callers; rangersOnly adds the class test on top, so rule 1041 is
    // the stricter form of rule 10009.
    return std::all_of(team.begin(), team.end(), [rangersOnly](const Character* actor) {
        if (!portraitFightsListed(recordIdx(actor), kPortraitFightsArenaHeroes)) return false;
        return !rangersOnly || recordClass(actor) == kPortraitFightsRangerClass;
    });
}

// A creature with a seal at the level, among the seal slots its table row opens.
bool someSealRaised() {
    const UserInfo& user = UserInfo::getInstance();
    for (const InfoMonster* creature : user.getZuvuvor()) {
        // A creature below level 1 is passed over, whatever its seals say.
        if (creature->getLevel() < 1) continue;
        const InfoMonster* row = GameManager::getInstance().characters().GetZuvuvorInfo(creature->getIdx());
        if (row == nullptr) continue;
        for (int slot = 0; slot < InfoMonster::kSeals; ++slot) {
            // The table row numbers its seals from 1 while the loop and the seal level lookup
            // count from 0, hence the added 1 here and not on the next line.
            if (row->getSealIdx(slot + 1) < 1) continue;
            if (user.getZuvuvorSealLevel(creature->getIdx(), slot) >= kPortraitFightsSealLevel) return true;
        }
    }
    return false;
}

bool anySoldOut(InfoNpcShop* shop) {
    if (shop == nullptr) return false;
    const auto& lines = shop->getShopDataList();
    // One line at exactly 0 is enough.
    return std::any_of(lines.begin(), lines.end(), [](const InfoNpcShop::ShopData& line) { return line.count == 0; });
}

// Seven lines or more selling the same item (reward type 5).
bool sevenOfOneItem(InfoNpcShop* shop) {
    if (shop == nullptr) return false;
    std::map<int, int> byItem;
    for (const InfoNpcShop::ShopData& line : shop->getShopDataList()) {
        // The count is raised only for type 5, because the test on the left runs first. The walk
        // stops at the seventh line of one item, so seven lines spread over two items do not hold.
        if (line.rewardType == 5 && ++byItem[line.rewardIdx] >= 7) return true;
    }
    return false;
}

bool allSoldOut(InfoNpcShop* shop) {
    if (shop == nullptr) return false;
    const auto& lines = shop->getShopDataList();
    return std::all_of(lines.begin(), lines.end(), [](const InfoNpcShop::ShopData& line) { return line.count <= 0; });
}

}  // namespace

std::optional<bool> portraitRuleOfScene(GameScene& scene, int trigger, int value) {
    UserInfo& user = UserInfo::getInstance();
    // A reference into the scene's own counters, so the increments below outlast this call.
    // Looking it up is not counting: only the rules that write to it change the total.
    unsigned int& count = scene.getPortraitProgress()[trigger];
    Battle* battle = scene.getBattle();
    const ArenaScene* arena = ArenaScene::getInstance();
    switch (trigger) {
        // The fight under way: its party and the first enemy.
        case 48:
        case 10010:
        case 10016:
        case 1015:
        case 1016:
        case 1018:
        case 1019:
        case 10025: {
            // These rules share one guard, so the inner switch may use the battle without testing
            // it again.
            if (battle == nullptr) return false;
            const std::vector<Character*>& party = battle->getMyTeam();
            const std::vector<Character*>& enemies = battle->enemyTeamList();
            // An empty enemy list gives 0, which equals neither of the enemy indices compared
            // below.
            const int firstEnemy = enemies.empty() ? 0 : recordIdx(enemies.front());
            switch (trigger) {
                case 48:
                    return firstEnemy == kPortraitFightsBossMonster &&
                           std::none_of(party.begin(), party.end(), [](const Character* actor) {
                               return recordClass(actor) == kPortraitFightsRangerClass;
                           });
                case 10010:
                    // Both limits apply: at most four fighters, each of them from the small list.
                    return firstEnemy == kPortraitFightsBossMonster && party.size() <= 4 &&
                           std::all_of(party.begin(), party.end(), [](const Character* actor) {
                               return portraitFightsListed(recordIdx(actor), kPortraitFightsSmallPartyHeroes);
                           });
                case 10016:
                    return firstEnemy == kPortraitFightsFirstFieldMonster;
                case 1015:
                    // The size is tested first, so four costumed fighters are not enough.
                    return party.size() >= 5 && std::all_of(party.begin(), party.end(), [](const Character* actor) {
                               return wearsCostume(actor, 0);
                           });
                case 1016:
                    return party.size() <= 1;
                case 1018:
                    // The emptiness test matters, since all_of holds on an empty list.
                    return !party.empty() && std::all_of(party.begin(), party.end(), wearsNoEquipment);
                case 1019:
                    return party.size() == 1 && wearsCostume(party.front(), 1);
                default:
                    return !scene.isDungeonMonPark() && fourAndOne(party);
            }
        }

        // The arena team of the arena scene.
        case 10009:
            return arena != nullptr && everyArenaHeroListed(arena->myTeam, false);
        case 1041:
            // A team that does not qualify returns before the increment: it adds nothing and also
            // keeps the earlier count. The twentieth qualifying call holds, counted from 0.
            if (arena == nullptr || !everyArenaHeroListed(arena->myTeam, true)) return false;
            return ++count >= 20;
        case 10023: {
            if (arena == nullptr) return false;
            const std::vector<Character*>& team = arena->myTeam;
            // Unlike rule 1041, this one asks for a team of five and for the class alone, not for
            // the listed heroes.
            if (team.size() < 5 || !std::all_of(team.begin(), team.end(), [](const Character* actor) {
                    return recordClass(actor) == kPortraitFightsRangerClass;
                }))
                return false;
            return ++count >= 100;
        }
        case 10026: {
            if (arena == nullptr) return false;
            const Character* standing = nullptr;
            int up = 0;
            for (const Character* actor : arena->myTeam) {
                // Fallen fighters are skipped, so standing ends as the last one still up. It is
                // the sole survivor only when up is 1, which is why both are tested together.
                if (actor->getState() == CharacterNode::STATE_DIE) continue;
                standing = actor;
                ++up;
            }
            return up == 1 && recordIdx(standing) == kPortraitFightsLoneSurvivor;
        }

        // The v-th hero wandering the town.
        case 10008: {
            const Town* walkers = Town::getInstance();
            // value is a position in the walkers' list. A negative one is refused before the cast
            // to an unsigned type.
            if (walkers == nullptr || value < 0) return false;
            // The heroes wandering the streets, not the team: the walker is one outside it.
            const platform::RefVector<TownCharacter> wanderers = walkers->getTownCharacters();
            if (static_cast<std::size_t>(value) >= wanderers.size()) return false;
            const InfoUnit* hero = wanderers.at(static_cast<std::size_t>(value))->getUnit();
            if (hero == nullptr || hero->getIdx() != kPortraitFightsTownWalker) return false;
            // Calls for another walker return above without touching the count, so the hundred
            // need not be in a row.
            return ++count >= 100;
        }

        // The town shops: A is the shop of kind 1, B the shop of kind 4.
        case 53:
            return anySoldOut(user.getTownShop(kPortraitFightsShopA));
        case 51:
            return sevenOfOneItem(user.getTownShop(kPortraitFightsShopA));
        case 47:
            return allSoldOut(user.getTownShop(kPortraitFightsShopB));

        case 1053:
            return someSealRaised();
        // With a step of 20, day 40 leaves no remainder and holds, while day 41 leaves 1 and does
        // not.
        case 60:
            // Before the first attendance the day is 0, which is no twentieth day.
            return user.attendDay > 0 && user.attendDay % kPortraitFightsAttendanceStep == 0;
        default:
            // Not the same as false: the caller goes on to its own rules only on an empty result.
            return std::nullopt;
    }
}
