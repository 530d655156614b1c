/*
 * Decides when a portrait is earned and grants it. checkPortraitCondition is the entry for a
 * single trigger and checkPortraitConditionAll runs it over the table; both end in
 * portraitRuleHolds, which tries the counting tables, the scene rules, a large switch and last the
 * index ranges. A rule that holds leads to sendGetPortrait, which sends the request, opens the
 * record and shows the toast, while two triggers go through grantLater and wait on a timed action
 * instead. portraitProgress keeps a number for each trigger between calls, and many rules change
 * it while they test, so one event must lead to one call.
 */
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_portrait.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "data/quests/info_week_mission.h"
#include "data/quests/quest_tables.h"
#include "data/records/info_equip.h"
#include "data/rankings/ranking_tables.h"
#include "data/skills/struct_job_skill.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_hero.h"
#include "net/zub_native.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_portrait_fights.h"
#include "scene/game_scene_ui.h"
#include "state/deck_info.h"
#include "state/record_refs.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// This trigger and 1040 never reach portraitRuleHolds from checkPortraitCondition; they go to
// grantLater.
constexpr int kLoginPortrait = 1009;
constexpr int kTownHeroPortrait = 1040;
constexpr int kPortraitCountPortrait = 61;
constexpr int kArenaStreakPortrait = 1014;
constexpr int kSeasonChampionPortrait = 1021;
constexpr int kDelayedTownArea = 6;
// Passed to DelayTime as it stands when a wait for trigger 1040 is started.
constexpr float kTownHeroDelay = 43200.0f;
constexpr int kLeaderHero = 101;

// Portraits 126 to 149 by the costume they stand for; -1 for none.
constexpr std::array<int, 24> kCostumeOfPortrait = {63, 65, 67, 68, 70, 71, 73, 74, 75, 77, 80, 81,
                                                    83, 84, -1, -1, -1, -1, -1, -1, -1, 86, 87, 88};
// Offset of the table above: portrait 126 reads entry 0.
constexpr int kFirstCostumePortrait = 126;

// Reaching the call is the achievement.
constexpr std::array<int, 16> kAlwaysEarned = {44,   58,   59,   72,   1035, 1046,  1047,  1048,
                                               1054, 1055, 1060, 1061, 1062, 10006, 10029, 10040};

// Triggers that keep the last value passed instead of a count.
constexpr std::array<int, 5> kStoredValues = {92, 93, 94, 95, 112};

// This overload serves brace lists written at the call; the template below serves the constant
// arrays.
bool listed(int trigger, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), trigger) != list.end();
}

template <std::size_t N>
bool listed(int trigger, const std::array<int, N>& list) {
    return std::find(list.begin(), list.end(), trigger) != list.end();
}

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

// The login pass leaves out what needs a caller's value, a live battle or an arena.
bool skippedByLoginPass(int trigger) {
    // The pass calls with value 1, which some rules would take as real. Trigger 101 holds at 10 or
    // less, so it would be granted at once, and a counting rule would gain a step without an
    // event. A new rule that depends on value, or counts, belongs here unless that is wanted.
    static const std::initializer_list<int> singles = {
        44,    47,    48,    51,    52,    53,    54,    58,    59,    60,    62,    72,    101,   112,   113,   146,
        1003,  1004,  1007,  1009,  1010,  1011,  1013,  1014,  1027,  1035,  1036,  1037,  1038,  1039,  1040,  1041,
        1042,  10001, 10013, 10016, 10029, 10030, 10033, 10035, 10038, 10039, 10040};
    if (listed(trigger, singles)) return true;
    // Whole blocks of neighbouring triggers, both ends included. Trigger 10004 lies outside them,
    // so each pass adds one to its count until it is open.
    return inRange(trigger, 92, 96) || inRange(trigger, 1016, 1024) || inRange(trigger, 1031, 1033) ||
           inRange(trigger, 1046, 1048) || inRange(trigger, 1054, 1062) || inRange(trigger, 10005, 10011) ||
           inRange(trigger, 10022, 10027) || inRange(trigger, 30000, 30016);
}

const InfoUnit* hero(int idx) { return UserInfo::getInstance().getCharacter(idx); }

// Both figures must reach 10, and a hero that is not found counts as not maxed.
bool heroMaxed(int idx) {
    const InfoUnit* unit = hero(idx);
    return unit != nullptr && unit->getEvolution() >= 10 && unit->getReinforce() >= 10;
}

// An index without a table row counts as not owned.
bool costumeOwned(int idx) {
    const InfoCostume* costume = GameManager::getInstance().characters().GetCharacterCostume(idx);
    return costume != nullptr && costume->isExist();
}

// Hero 101 stands in one of the five places of team 0.
bool leaderHeroInTeam() {
    DeckInfo* deck = UserInfo::getInstance().getDeckInfo(0);
    if (deck == nullptr) return false;
    for (int slot = 0; slot < DeckInfo::kUnitSlots; ++slot) {
        // The place in the team does not matter; the first match ends the search.
        if (deck->getUnit(slot) == kLeaderHero) return true;
    }
    return false;
}

// Each of the five places of team 0 holds a hero wearing that piece in the slot.
bool teamWears(int slot, int tableIndex) {
    DeckInfo* deck = UserInfo::getInstance().getDeckInfo(0);
    if (deck == nullptr) return false;
    for (int place = 0; place < DeckInfo::kUnitSlots; ++place) {
        const InfoUnit* unit = UserInfo::getInstance().getCharacter(deck->getUnit(place));
        const InfoEquip* piece = unit != nullptr ? unit->getEquipment(slot) : nullptr;
        // A place with no hero, or a hero with nothing in that slot, also ends here, so a team of
        // four can not pass.
        if (piece == nullptr || piece->getIndex() != tableIndex) return false;
    }
    return true;
}

int heroLevelSum() {
    int sum = 0;
    for (const InfoUnit* unit : UserInfo::getInstance().getCharacter()) sum += unit->getLevel();
    return sum;
}

// Counts the open flags that sendGetPortrait sets, so a new grant is included as soon as its
// record is marked.
int ownedPortraits() {
    int owned = 0;
    for (const InfoPortrait* portrait : GameManager::getInstance().characters().GetPortrait().records()) {
        if (portrait->getIsOpen()) ++owned;
    }
    return owned;
}

// Every town of 101-104, 201-204, ... 701-704 the table has is visited.
bool everyTownVisited() {
    const WorldTables& world = GameManager::getInstance().world();
    for (int area = 1; area <= 7; ++area) {
        for (int n = 1; n <= 4; ++n) {
            // Area 3 and number 2 give town 302.
            const InfoTown* town = world.GetTownInfo(area * 100 + n);
            // A number without a row is passed over and does not block the rule.
            if (town != nullptr && !town->getIsVisit()) return false;
        }
    }
    return true;
}

// The counting rules: the new count, or -1 when the trigger does not count.
struct CountRule {
    // The portrait index, which is also the key of the count in portraitProgress.
    int trigger;
    // The rule holds at this count and above, not only on the exact number.
    unsigned int target;
};
// Each call adds one whatever value it carries, and nothing here sets the count back. From 0,
// trigger 62 holds on its thirtieth call.
constexpr std::array<CountRule, 10> kOnePerCall = {{{62, 30},
                                                    {1007, 100},
                                                    {1017, 200},
                                                    {1033, 50},
                                                    {10004, 100},
                                                    {10005, 100},
                                                    {10022, 200},
                                                    {10024, 30},
                                                    {10033, 10000},
                                                    {10035, 10}}};
// The value itself is added and 0 clears the total. For 1003 a count of 2400 and a value of 100
// make 2500, which holds.
constexpr std::array<CountRule, 3> kValueAdds = {{{1003, 2500}, {1042, 1000}, {10007, 100}}};
// A run without a break: a non-zero value adds one whatever its size, and 0 starts again.
constexpr std::array<CountRule, 2> kOneOrReset = {{{1032, 100}, {1037, 100}}};

template <std::size_t N>
const CountRule* ruleOf(const std::array<CountRule, N>& rules, int trigger) {
    for (const CountRule& rule : rules) {
        if (rule.trigger == trigger) return &rule;
    }
    // Null tells portraitRuleHolds to try the next table.
    return nullptr;
}

}  // namespace

// Portrait 126 gives costume 63 and portrait 147, at entry 21, gives 86. Both a number outside the
// table and a gap inside it give -1, so callers need one test only.
int GameScene::getCostumeIdxByPortraitIdx(int portrait) {
    if (portrait < kFirstCostumePortrait ||
        portrait >= kFirstCostumePortrait + static_cast<int>(kCostumeOfPortrait.size()))
        return -1;
    return kCostumeOfPortrait[static_cast<std::size_t>(portrait - kFirstCostumePortrait)];
}

void GameScene::checkPortraitConditionAll() {
    // A copy of the indices: a grant may re-run trigger 61 while the pass walks the table.
    std::vector<int> triggers;
    for (const InfoPortrait* portrait : GameManager::getInstance().characters().GetPortrait().records())
        triggers.push_back(portrait->getIdx());
    for (int trigger : triggers) {
        // The 1 and 0 stand in for an event's value and extra. The arena grade rules read extra 0
        // as arena type 0, so the pass judges that type alone.
        if (!skippedByLoginPass(trigger)) checkPortraitCondition(trigger, 1, 0);
    }
}

void GameScene::checkPortraitCondition(int trigger, int value, int extra) {
    // The callers' moments are traced: a portrait rule is judged only by what reached it.
    platform::Log::debug(ZubUtils::format("portrait condition %d re-tested with %d, %d", trigger, value, extra));
    unsigned int& count = portraitProgress[trigger];
    // Stored before the test for an open portrait. Rules 96 and 113 need the latest value of these
    // triggers even after their own portraits are owned.
    if (listed(trigger, kStoredValues)) count = static_cast<unsigned int>(value);
    const InfoPortrait* portrait = GameManager::getInstance().characters().GetPortrait(trigger);
    // An unknown or owned portrait stops here, so its counting rules no longer move.
    if (portrait == nullptr || portrait->getIsOpen()) return;
    // These two are granted by a delay, so their conditions are tested in grantLater and no rule
    // is asked.
    if (trigger == kLoginPortrait || trigger == kTownHeroPortrait) {
        grantLater(trigger, value);
        return;
    }
    if (portraitRuleHolds(trigger, value, extra)) sendGetPortrait(trigger);
}

// Answers for one trigger and updates its count on the way. The order matters: exact triggers are
// handled before the ranges at the end, because some ranges also cover triggers that have a rule
// of their own.
bool GameScene::portraitRuleHolds(int trigger, int value, int extra) {
    UserInfo& user = UserInfo::getInstance();
    unsigned int& count = portraitProgress[trigger];
    if (listed(trigger, kAlwaysEarned)) return true;

    if (const CountRule* rule = ruleOf(kOnePerCall, trigger)) return ++count >= rule->target;
    if (const CountRule* rule = ruleOf(kValueAdds, trigger)) {
        // A value of 0 means a reset here, not "nothing to add".
        count = value == 0 ? 0 : count + static_cast<unsigned int>(value);
        return count >= rule->target;
    }
    if (const CountRule* rule = ruleOf(kOneOrReset, trigger)) {
        count = value == 0 ? 0 : count + 1;
        return count >= rule->target;
    }
    // Only an empty optional lets the search go on; a false from the scene rules is returned as it
    // is.
    if (const std::optional<bool> held = portraitRuleOfScene(*this, trigger, value)) return *held;

    switch (trigger) {
        // A value reached.
        case 52:
        case 1013:
            return value >= 5;
        case 54:
            return value >= 15;
        case 92:
        case 93:
        case 94:
        case 95:
        case 112:
            return value == 1;
        case 101:
            return value <= 10;
        case 1004:
            return value <= 5;
        case 1006:
            return value >= 550;
        case 1010:
            return value == 704;
        case 1011:
            return value == 14;
        case 1020:
            return value >= 1000;
        case 1022:
            // The bar depends on the platform string, so a value of 100 holds on iOS and fails
            // elsewhere.
            return value >= (ZubNative::GetDeivcePlatform() == "ios" ? 4 : 4000);
        case 1027:
            return value >= 10;
        case 1031: {
            // A missing field is not excluded; only the field at 30, 21 is. A value of 0 is
            // refused although it lies below the limit.
            const InfoWorldMap* field = getCurrentFieldMap();
            const bool excluded = field != nullptr && field->getX() == 30 && field->getY() == 21;
            return value != 0 && value <= 9630 && !excluded;
        }
        case 1036:
            return value >= 50000;
        case 10001:
            return value == 0;
        case 10003:
            return value == 475;
        case 10039:
            return value >= 700000;

        // Counted on one value only.
        case 10013:
            // Other values leave the count alone, and the test still runs on them.
            if (value == 172) ++count;
            return count >= 100;
        case 10027:
            if (listed(value, {1011, 1021, 1031, 1041})) ++count;
            return count >= 10;
        case 10011:
            if (value == 173) ++count;
            // Three outcomes: 173 adds one, 0 clears the count, and another value leaves it as it
            // was.
            if (value == 0) count = 0;
            return count >= 500;
        case 1023:
            if (value == 31005) ++count;
            return count >= 6;
        case 1024:
            if (value == 31004) ++count;
            return count >= 5;
        case 146:
        case 10038: {
            // Tested before the count is touched, so calls outside the event neither extend nor
            // break the run.
            if (!user.isEvent(trigger == 146 ? 64 : 23)) return false;
            count = value == 0 ? 0 : count + 1;
            const float target = GameManager::GetSettingValue(static_cast<E_SETTING>(trigger == 146 ? 502 : 254));
            // The target comes from the settings. Without the first test a setting of 0 would be
            // met by a count of 0.
            return target > 0.0f && static_cast<float>(count) >= target;
        }

        // Heroes.
        case 36:
        case 37:
        case 38:
        case 39:
        case 40:
        case 41: {
            // Indexed from trigger 36: trigger 38 reads entry 2 and asks for tribe 2.
            static constexpr std::array<int, 6> kTribeOf = {6, 5, 2, 1, 3, 4};
            const int tribe = kTribeOf[static_cast<std::size_t>(trigger - 36)];
            for (int idx = 101; idx <= 130; ++idx) {
                const InfoUnit* unit = hero(idx);
                // One absent hero among 101 to 130 fails the rule, even if the tribe asked for is
                // another.
                if (unit == nullptr) return false;
                if (unit->getTribe() == tribe && unit->getEvolution() < 5) return false;
            }
            return true;
        }
        case 42:
            for (int idx = 101; idx <= 130; ++idx) {
                if (!heroMaxed(idx)) return false;
            }
            return true;
        case 63:
        case 86:
        case 106:
        case 114:
        case 120:
        case 140: {
            static constexpr std::array<int, 6> kGroups = {63, 86, 106, 114, 120, 140};
            const auto group = static_cast<int>(std::find(kGroups.begin(), kGroups.end(), trigger) - kGroups.begin());
            // The position in the list gives both the heroes and the tribe. Trigger 106 is at
            // position 2, so it covers heroes 141 to 145 and tribe 9.
            const int first = 131 + group * 5;
            for (int idx = first; idx < first + 5; ++idx) {
                const InfoUnit* unit = hero(idx);
                if (unit == nullptr) return false;
                if (unit->getTribe() == 7 + group && unit->getEvolution() < 10) return false;
            }
            return true;
        }
        case 1026: {
            const InfoUnit* unit = hero(kLeaderHero);
            return unit != nullptr && unit->getLevel() >= 500;
        }
        case 1000: {
            const InfoUnit* unit = hero(kLeaderHero);
            return unit != nullptr && unit->getLegendUnlocked();
        }
        case 49:
            return heroLevelSum() >= 5000;
        case 1002:
            return heroLevelSum() >= 9000;
        case 1034:
            return heroLevelSum() >= 15000;
        case 10032:
            return std::any_of(user.getCharacter().begin(), user.getCharacter().end(),
                               [](const InfoUnit* unit) { return unit->getEvolution() >= 15; });

        case 1008:
            for (int idx = 101; idx <= 130; ++idx) {
                // All thirty heroes must be there at level 1 or more, with slots 1 to 4 filled by
                // pieces of grade 1 or below. An empty slot fails just as a better piece does.
                const InfoUnit* unit = hero(idx);
                if (unit == nullptr || unit->getLevel() < 1) return false;
                for (int slot = 1; slot <= 4; ++slot) {
                    const InfoEquip* piece = unit->getEquipment(slot);
                    if (piece == nullptr || piece->getGrade() > 1) return false;
                }
            }
            return true;
        case 10037:
            return teamWears(6, 2100612);

        // Equipment.
        case 10002:
            for (int grade = 10; grade <= 15; ++grade) {
                // The lookup hands every piece over retained.
                const std::vector<InfoEquip*> held = user.getEquipByGrade(grade, -1);
                // Released before the early return, so no path keeps the references. Only the size
                // is read afterwards, never the pieces.
                for (InfoEquip* piece : held) piece->release();
                // Each lookup is judged alone: nine pieces from one and nine from the next do not
                // add up to a pass.
                if (held.size() >= 10) return true;
            }
            return false;
        case 10014:
            return std::any_of(user.getEquip().begin(), user.getEquip().end(), [](const InfoEquip* piece) {
                // One single piece must meet all four tests; they can not be shared between
                // pieces.
                return piece->getMainType() == 2 && piece->getGrade() >= 10 && piece->getReinforceLevel() >= 20 &&
                       piece->isRareMax();
            });
        case 10031:
            return std::any_of(user.getEquip().begin(), user.getEquip().end(),
                               [](const InfoEquip* piece) { return piece->getGrade() >= 15; });

        // Pets.
        case 43:
            for (int idx = 101; idx <= 105; ++idx) {
                const InfoPet* pet = user.getPet(idx);
                // All five pets are needed, and a missing one fails the rule.
                if (pet == nullptr || pet->getEvolution() < 5) return false;
            }
            return true;
        case 69:
        case 70:
        case 77: {
            const InfoPet* pet = user.getPet(trigger == 69 ? 106 : trigger == 70 ? 107 : 108);
            return pet != nullptr && pet->getEvolution() >= 10;
        }
        case 10036: {
            int sum = 0;
            for (const InfoPet* pet : user.getPet()) sum += pet->getEvolution();
            return sum >= 50;
        }
        case 1043: {
            int sum = 0;
            for (const InfoMonster* creature : user.getZuvuvor()) {
                // Creatures below level 1 add nothing to the sum, whatever their evolution.
                if (creature->getLevel() >= 1) sum += creature->getEvolution();
            }
            return sum >= 650;
        }
        case 1044: {
            std::vector<InfoMonster*> rarest = user.getZuvuvorFromRarity(5);
            const bool grown = std::any_of(rarest.begin(), rarest.end(),
                                           [](const InfoMonster* creature) { return creature->getEvolution() >= 10; });
            // The answer is taken first, because the test reads the records that are given up
            // here.
            releaseRecords(rarest);
            return grown;
        }
        case 1045:
            return std::count_if(user.getZuvuvor().begin(), user.getZuvuvor().end(),
                                 [](const InfoMonster* creature) { return creature->getLevel() >= 1; }) >= 133;
        case 1052:
            for (int item = 7001; item <= 7010; ++item) {
                // One of each item is needed; many of one can not replace another.
                if (user.getItemCount(item) < 1) return false;
            }
            return true;

        // Costumes.
        case 73:
        case 78:
        case 82:
        case 97:
        case 102: {
            static constexpr std::array<int, 5> kSets = {73, 78, 82, 97, 102};
            static constexpr std::array<int, 5> kFirst = {36, 39, 42, 51, 54};
            const auto set = static_cast<std::size_t>(std::find(kSets.begin(), kSets.end(), trigger) - kSets.begin());
            // A set is three costumes in a row. Trigger 78 is at position 1 and needs 39, 40 and
            // 41.
            return costumeOwned(kFirst[set]) && costumeOwned(kFirst[set] + 1) && costumeOwned(kFirst[set] + 2);
        }
        case 46:
            for (const InfoCostume* costume : GameManager::getInstance().characters().GetCharacterCostume().records()) {
                // The two free costumes do not count for this rule, while the total in rule 10034
                // includes them.
                if (costume->isExist() && costume->getRidx() != "free1" && costume->getRidx() != "free2") return true;
            }
            return false;
        case 10034: {
            int owned = 0;
            for (const InfoCostume* costume : GameManager::getInstance().characters().GetCharacterCostume().records()) {
                if (costume->isExist()) ++owned;
            }
            return owned >= 40;
        }

        // Player state.
        case 55:
            return user.getAccountLevel() >= 50;
        case 56:
            return user.getAccountLevel() >= 100;
        case 57:
            return user.getAccountLevel() >= 150;
        case 71:
            return user.getAccountLevel() >= 200;
        case 1049:
            return user.getAccountLevel() >= 300;
        case 1050:
            return user.getAccountLevel() >= 400;
        case 1051:
            return user.getAccountLevel() >= 500;
        case 1005:
            return user.getGoods(1) >= 1000000000u;
        case 1039:
            return user.getGoods(2) >= 50000u;
        case 1038:
            return user.getGoods(2) == 0;
        case 10015:
            // Both goods must be at 0 at the same time, where rule 1038 looks at the second alone.
            return user.getGoods(1) == 0 && user.getGoods(2) == 0;
        case 1001:
            return user.getItemCount(5) >= 10000u;
        case 45:
            return user.getItemCount(403) >= 10000u;
        case 1028:
            return user.getItemCount(308) >= 10000u;
        case 1029:
            return user.getItemCount(309) >= 10000u;
        case 1030:
            return user.getBuffTime(1) >= 86400;
        case kPortraitCountPortrait:
            // sendGetPortrait asks for this test again after a grant, since each grant can raise
            // the number.
            return ownedPortraits() >= 100;
        case kSeasonChampionPortrait:
            // First place in either of the two rankings is enough.
            return user.getLastSeasonArenaRank() == 1 || user.getLastSeasonNewArenaRank() == 1;
        case 10030:
            return everyTownVisited();
        case 1025: {
            int sum = 0;
            for (const StructJobSkill& skill : user.getJobPassives(0, true)) sum += skill.getLevel();
            return sum >= 100;
        }
        case 10028: {
            const InfoGuild* guild = user.getGuildInfo();
            if (guild == nullptr) return false;
            int sum = 0;
            for (const StructGuildSkill& skill : guild->getGuildPassive()) sum += skill.getLevel();
            return sum >= 100;
        }
        case 10012: {
            const WorldTables& world = GameManager::getInstance().world();
            int cleared = 0;
            for (int x = 1; x <= 70; ++x) {
                for (int y = 1; y <= 50; ++y) {
                    const InfoWorldMap* field = world.GetWorldMapInfo(x, y);
                    // Squares without a row and fields of type 0 are left out, so only other
                    // fields in state 2 count towards the 400.
                    if (field != nullptr && field->getFieldType() != 0 && field->getState() == 2) ++cleared;
                }
            }
            return cleared >= 400;
        }
        case 50:
            for (int kind = 3; kind <= 5; ++kind) {
                const InfoWeekMission* last =
                    GameManager::getInstance().quests().GetWeekMission(static_cast<std::uint8_t>(kind), 5);
                // One of the kinds 3 to 5 is enough. A kind without a fifth mission row is passed
                // over.
                if (last != nullptr && user.getWeekMissionCount(kind) >= last->getEventCount()) return true;
            }
            return false;
        case 1012:
            // The first hero in list order that wears a costume decides.
            for (const InfoUnit* unit : user.getCharacter()) {
                if (unit->getCostumeIdx() == 0) continue;
                // Returns on the first costumed hero even when the answer is false; later heroes
                // are not looked at.
                return costumeOwned(unit->getCostumeIdx());
            }
            return false;
        case 96:
        case 113: {
            std::vector<int> needed = {92, 93, 94, 95};
            // Rule 113 is rule 96 with one more stored value to meet.
            if (trigger == 113) needed.push_back(112);
            return std::all_of(needed.begin(), needed.end(), [this](int one) {
                // Uses find so that asking does not create an entry. A trigger never reported
                // fails, and so does one whose last value was not 1.
                const auto found = portraitProgress.find(one);
                return found != portraitProgress.end() && found->second == 1;
            });
        }

        // Arena grades.
        case kArenaStreakPortrait: {
            // extra also indexes portraitCounters below, so another number is refused before it
            // can be used there.
            if (extra != 0 && extra != 1) return false;
            const int arenaType = extra == 0 ? 0 : 3;
            // Returns before the streak is touched, so a result below grade 21 neither adds to it
            // nor clears it.
            if (user.arenaStanding.grade[static_cast<std::size_t>(arenaType)] < 21) return false;
            int& streak = portraitCounters[static_cast<std::size_t>(extra)];
            // The streak lives in portraitCounters, one for each of the two arena types, and not
            // in portraitProgress. A value of 0 clears it, another is added: 17 and 3 make 20,
            // which holds.
            streak = value == 0 ? 0 : streak + value;
            return streak >= 20;
        }
        case 10017:
        case 10018:
        case 10019:
        case 10020:
        case 10021: {
            const int arenaType = extra == 0 ? 0 : 3;
            const int grade = user.arenaStanding.grade[static_cast<std::size_t>(arenaType)];
            // A grade without a row in the arena table earns none of these portraits.
            if (GameManager::getInstance().rankings().GetArenaInfo(arenaType, grade) == nullptr) return false;
            switch (trigger) {
                case 10017:
                    // The five bands do not overlap, so one grade fits one rule at most: 16 holds
                    // for 10019 alone, and 8 for none.
                    return grade > 20;
                case 10018:
                    return inRange(grade, 18, 20);
                case 10019:
                    return inRange(grade, 15, 17);
                case 10020:
                    return inRange(grade, 12, 14);
                default:
                    return inRange(grade, 9, 11);
            }
        }
        default:
            break;
    }

    // The rest is worked out from the number itself. Trigger 1 asks for hero 101 and trigger 30
    // for hero 130.
    if (trigger <= 30) return heroMaxed(trigger + 100);
    if (inRange(trigger, 31, 35)) {
        // Triggers 31 to 35 map to pets 101 to 105, the same five that rule 43 takes together at a
        // lower evolution.
        const InfoPet* pet = user.getPet(trigger + 70);
        return pet != nullptr && pet->getEvolution() >= 10;
    }
    // Each row is first trigger, last trigger and the number to add. Trigger 64 plus 67 gives hero
    // 131, and each row covers the same five heroes as the group trigger just before it, here 63.
    static constexpr std::array<std::array<int, 3>, 6> kHeroRanges = {
        {{64, 68, 67}, {87, 91, 49}, {107, 111, 34}, {115, 119, 31}, {121, 125, 30}, {141, 145, 15}}};
    for (const auto& range : kHeroRanges) {
        if (inRange(trigger, range[0], range[1])) return heroMaxed(trigger + range[2]);
    }
    // The third number is subtracted here: trigger 74 less 38 gives costume 36, the first of the
    // set that trigger 73 wants whole.
    static constexpr std::array<std::array<int, 3>, 5> kCostumeRanges = {
        {{74, 76, 38}, {79, 81, 40}, {83, 85, 41}, {98, 100, 47}, {103, 105, 49}}};
    for (const auto& range : kCostumeRanges) {
        if (inRange(trigger, range[0], range[1])) return costumeOwned(trigger - range[2]);
    }
    if (inRange(trigger, 126, 149)) {
        const int costume = getCostumeIdxByPortraitIdx(trigger);
        // The gaps in the table are portraits 140 to 146, which are answered earlier by the group
        // rule, the hero ranges and the event rule. The test for -1 keeps a gap from being looked
        // up as a costume.
        return costume >= 0 && costumeOwned(costume);
    }
    if (inRange(trigger, 20101, 20160)) {
        // Trigger 20101 stands for hero 101 and 20160 for hero 160.
        const InfoUnit* unit = hero(trigger - 20000);
        return unit != nullptr && unit->getLevel() >= 900;
    }
    // The seventeen triggers share one answer, so they hold or fail together.
    if (inRange(trigger, 30000, 30016)) return user.isEvent(56) && user.getIsDeluxePassEvent();
    return false;
}

// Starts a timed action on the UI node that grants the portrait when it ends. Without that node
// nothing is started, and a later call has to try again.
void GameScene::grantLater(int trigger, int value) {
    GameSceneUI* ui = GameSceneUI::getInstance();
    if (ui == nullptr) return;
    if (trigger == kLoginPortrait) {
        // value is the length of the wait here, not a count or a result.
        ui->runAction(platform::Sequence::create(platform::DelayTime::create(static_cast<float>(value)),
                                                 platform::CallFunc::create([] {
                                                     // The callback keeps no pointer to this scene. It
                                                     // asks for the current one when the wait ends, and
                                                     // does nothing if there is none.
                                                     if (GameScene* scene = GameScene::getInstance())
                                                         scene->sendGetPortrait(kLoginPortrait);
                                                 })));
        return;
    }
    // Trigger 1040 needs hero 101 in team 0 before a wait can start.
    if (!leaderHeroInTeam()) return;
    const InfoWorldMap* map = getCurrentWorldMap();
    bool inTown = false;
    if (map != nullptr) {
        const int objNum = map->getObjNum();
        // The area is the leading part of the number, and its length decides the divisor: 612 /
        // 100 gives 6, and 60123 / 10000 gives 6 as well.
        const int area = objNum >= 10000 ? objNum / 10000 : objNum / 100;
        for (const InfoTown* town : GameManager::getInstance().world().GetTownInfo().records()) {
            // Two things must agree: a town stands on the current map square, and that map belongs
            // to area 6.
            if (town->getWorldX() == map->getX() && town->getWorldY() == map->getY() && area == kDelayedTownArea) {
                inTown = true;
                break;
            }
        }
    }
    // Away from such a town one pending wait ends; each draw in one starts another.
    if (!inTown) {
        ui->stopActionByTag(kTownHeroPortrait);
        return;
    }
    platform::Action* wait = platform::Sequence::create(platform::DelayTime::create(kTownHeroDelay),
                                                        platform::CallFunc::create([] {
                                                            if (GameScene* scene = GameScene::getInstance())
                                                                scene->sendGetPortrait(kTownHeroPortrait);
                                                        }));
    // The tag is what stopActionByTag looks for above; without it a pending wait could not be
    // ended.
    wait->setTag(kTownHeroPortrait);
    ui->runAction(wait);
}

// Grants without testing a condition, so callers must have decided already. A portrait without a
// table row is still requested, with an empty title in the toast.
void GameScene::sendGetPortrait(int portrait) {
    InfoPortrait* record = GameManager::getInstance().characters().GetPortrait(portrait);
    PacketManager::Hero::acquisitionPortrait(portrait, [](const char*) {
        // One more portrait may complete the number that trigger 61 asks for. Once 61 is open
        // itself, this call returns early, which ends the chain.
        if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kPortraitCountPortrait, 0, 0);
    });
    const std::string title = record != nullptr ? record->getTitle() : std::string();
    MessageScreens::call(PacketManager::screens().toast, ZubUtils::format(Language::Lang("common_1034").c_str(), title));
    if (record != nullptr) {
        // Marked here without waiting for the reply, so later checks of this trigger stop at the
        // open test and do not ask again.
        record->setIsOpen(true);
        record->setIsNew(true);
    }
    if (GameSceneUI* ui = GameSceneUI::getInstance()) ui->drawTopInfo();
}
