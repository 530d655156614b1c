// Character::create: which class fights with a record, and the set-up every actor goes through.
#include <array>

#include "battle/actor_classes.h"
#include "battle/character.h"
#include "battle/field_objects.h"
#include "battle/monster.h"
#include "battle/npc_fighters.h"
#include "battle/summon.h"
#include "battle/unit.h"
#include "data/characters/info_character.h"

namespace {

using FactoryMaker = Character* (*)();

// Gives each class a plain function, so the tables can hold them as pointers. It only constructs;
// setUpCreated initialises the actor and deletes it on failure.
template <typename T>
Character* factoryMake() {
    return new T;
}

// Heroes 101..160 by index.
constexpr std::array<FactoryMaker, 60> kFactoryHeroes = {
    factoryMake<U101_Harvot>, factoryMake<U102_Durake>, factoryMake<U103_Rafael>,
    factoryMake<U104_Kurak>, factoryMake<U105_Espina>, factoryMake<U106_Sashimi>,
    factoryMake<U107_Jude>, factoryMake<U108_Michael>, factoryMake<U109_Obel>,
    factoryMake<U110_Mithril>, factoryMake<U111_SwordMaster>, factoryMake<U112_DarkArrow>,
    factoryMake<U113_DeathNun>, factoryMake<U114_Bender>, factoryMake<U115_WhiteFlame>,
    factoryMake<U116_Mong>, factoryMake<U117_Hicks>, factoryMake<U118_Gnaz>,
    factoryMake<U119_Truga>, factoryMake<U120_Otics>, factoryMake<U121_Snicher>,
    factoryMake<U122_Kargol>, factoryMake<U123_Sharoon>, factoryMake<U124_Tomlin>,
    factoryMake<U125_DeathScythe>, factoryMake<U126_Kean>, factoryMake<U127_Aruel>,
    factoryMake<U128_Ena>, factoryMake<U129_HardSuit>, factoryMake<U130_Egnoil>,
    factoryMake<U131_Sharktus>, factoryMake<U132_Turtlequeen>, factoryMake<U133_Redpin>,
    factoryMake<U134_Sermalin>, factoryMake<U135_Dedoviz>, factoryMake<U136_Flare>,
    factoryMake<U137_Luna>, factoryMake<U138_Lampell>, factoryMake<U139_Ceres>,
    factoryMake<U140_Eco>, factoryMake<U141_Ashe>, factoryMake<U142_Zechs>,
    factoryMake<U143_Melmel>, factoryMake<U144_Io>, factoryMake<U145_Cosmos>,
    factoryMake<U146_Aftermath>, factoryMake<U147_Catastrophe>, factoryMake<U148_Toto>,
    factoryMake<U149_Narrative>, factoryMake<U150_Pneuma>, factoryMake<U151_Dealer>,
    factoryMake<U152_Tanker>, factoryMake<U153_Healer>, factoryMake<U154_Ranger>,
    factoryMake<U155_Magician>, factoryMake<U156_BugDealer>, factoryMake<U157_BugTanker>,
    factoryMake<U158_BugHealer>, factoryMake<U159_BugRanger>, factoryMake<U160_BugCaster>,
};

// Indexed by resource id minus 100, so the order of entries must follow the ids.
constexpr std::array<FactoryMaker, 10> kFactoryBosses100 = {
    factoryMake<Boss_100>, factoryMake<Boss_101>, factoryMake<Boss_102>, factoryMake<Boss_103>,
    factoryMake<Boss_104>, factoryMake<Boss_105>, factoryMake<Boss_106>, factoryMake<Boss_107>,
    factoryMake<Boss_108>, factoryMake<Boss_109>,
};
// By the last digit of a 2kd resource id, d = 1..7.
constexpr std::array<FactoryMaker, 7> kFactoryBosses200 = {
    factoryMake<Boss_201>, factoryMake<Boss_202>, factoryMake<Boss_203>, factoryMake<Boss_204>,
    factoryMake<Boss_205>, factoryMake<Boss_206>, factoryMake<Boss_207>,
};
// By the last digit of a 3kd resource id, d = 2..9.
constexpr std::array<FactoryMaker, 8> kFactoryBosses300 = {
    factoryMake<Boss_302>, factoryMake<Boss_303>, factoryMake<Boss_304>, factoryMake<Boss_305>,
    factoryMake<Boss_306>, factoryMake<Boss_307>, factoryMake<Boss_308>, factoryMake<Boss_309>,
};
// Indexed by resource id minus 30001; 30003 takes slot 2.
constexpr std::array<FactoryMaker, 5> kFactoryLabBosses = {
    factoryMake<Boss_30001>, factoryMake<Boss_30002>, factoryMake<Boss_30003>, factoryMake<Boss_30004>,
    factoryMake<Boss_30005>,
};
// Indexed by record index minus 102. Pet 101 has no slot, because it is the fallback in
// factoryClassOf.
constexpr std::array<FactoryMaker, 7> kFactoryPets = {
    factoryMake<Pet_102>, factoryMake<Pet_103>, factoryMake<Pet_104>, factoryMake<Pet_105>,
    factoryMake<Pet_106>, factoryMake<Pet_107>, factoryMake<Pet_108>,
};

// The legend form shares index 101 with the ordinary hero, so it has to be tested before the
// table. An index outside 101 to 160 falls back to U101_Harvot, which keeps the table access in
// range.
FactoryMaker factoryHero(const InfoCharacter& record) {
    const int idx = record.getIdx();
    if (idx == 101 && record.getLegend()) return factoryMake<U201_Bormic>;
    if (idx >= 101 && idx <= 160) return kFactoryHeroes[idx - 101];
    return factoryMake<U101_Harvot>;
}

// Tries the ranges of ids that share a table, then the single ids, and ends with Boss_301 for what
// matches nothing.
FactoryMaker factoryBoss(int rid) {
    if (rid >= 100 && rid <= 109) return kFactoryBosses100[rid - 100];
    // In the 200s and 300s the tens digit is a variant of the same boss.
    const int lastDigit = rid % 10;
    const int tens = rid / 10 % 10;
    // 236 has tens digit 3 and last digit 6, so it takes slot 5, Boss_206. 248 fails both digit
    // tests and reaches the final fallback.
    if (rid >= 200 && rid < 300 && tens <= 3 && lastDigit >= 1 && lastDigit <= 7)
        return kFactoryBosses200[lastDigit - 1];
    // 326 takes slot 4, Boss_306. Last digits 0 and 1 have no slot, so 301 and 311 run on to the
    // fallback, which is Boss_301.
    if (rid >= 300 && rid < 400 && tens <= 3 && lastDigit >= 2) return kFactoryBosses300[lastDigit - 2];
    switch (rid) {
        case 1010: return factoryMake<Boss_1010>;
        case 1011: return factoryMake<Boss_1011>;
        case 1012: return factoryMake<Boss_1012>;
        case 2011:
        case 2111: return factoryMake<Boss_2011>;
        case 2211: return factoryMake<Boss_2211>;
        case 3010:
        case 3110:
        case 3210:
        case 3310: return factoryMake<Boss_3010>;
        case 3011:
        case 3111:
        case 3211:
        case 3311: return factoryMake<Boss_3011>;
        case 3012: return factoryMake<Boss_3012>;
        case 3013: return factoryMake<Boss_3013>;
        case 3014: return factoryMake<Boss_3014>;
        case 3015: return factoryMake<Boss_3015>;
        case 10001:
        case 19001: return factoryMake<Boss_10001>;
        case 20001:
        case 20002: return factoryMake<Boss_20001>;
        default: break;
    }
    if (rid >= 30001 && rid <= 30005) return kFactoryLabBosses[rid - 30001];
    return factoryMake<Boss_301>;
}

// The record's type decides first; the class type matters only for monsters and NPCs. The result
// is a maker, not an actor, and null tells create to give up.
FactoryMaker factoryClassOf(const InfoCharacter& record) {
    const int classType = record.getClassType();
    switch (record.getType()) {
        case E_CHARACTER_TYPE::HERO: return factoryHero(record);
        case E_CHARACTER_TYPE::MONSTER:
            // Class types 3 and 4 become archers and 5 a healer, with the rest as MonsterMilli.
            // NPCs have no healer class, so 5 joins the archers there.
            if (classType == 3 || classType == 4) return factoryMake<MonsterArcher>;
            if (classType == 5) return factoryMake<MonsterHealer>;
            return factoryMake<MonsterMilli>;
        case E_CHARACTER_TYPE::BOSS: return factoryBoss(record.getRid());
        case E_CHARACTER_TYPE::SUMMON: return factoryMake<Summon>;
        case E_CHARACTER_TYPE::PET: {
            const int idx = record.getIdx();
            // The bounds test guards the table: 105 takes slot 3, Pet_105, while 101 or an unknown
            // index becomes Pet_101.
            return idx >= 102 && idx <= 108 ? kFactoryPets[idx - 102] : factoryMake<Pet_101>;
        }
        case E_CHARACTER_TYPE::NPC:
            return classType >= 3 && classType <= 5 ? factoryMake<NpcArcher> : factoryMake<NpcDealer>;
        case E_CHARACTER_TYPE::EGG: return factoryMake<Egg>;
        case E_CHARACTER_TYPE::CARROT: return factoryMake<Carrot>;
        case E_CHARACTER_TYPE::BUILDING: return factoryMake<Building>;
        case E_CHARACTER_TYPE::STONE_STATUE: return factoryMake<StoneBormic>;
    }
    // Kind 9 and kinds outside the tables fight with no class.
    return nullptr;
}

}  // namespace

// Returns null for a missing record, a type without a class or a failed init, so callers must
// check the result.
Character* Character::create(InfoCharacter* info, bool myCharacter, PLACE place, bool testField) {
    if (info == nullptr) return nullptr;
    const FactoryMaker maker = factoryClassOf(*info);
    if (maker == nullptr) return nullptr;
    return setUpCreated(maker(), info, myCharacter, place, testField);
}

// Takes over the bare new actor and runs the set-up in a fixed order. The side has to be known
// before initCharacter, which uses it to decide on talk box, text labels and size.
Character* Character::setUpCreated(Character* actor, InfoCharacter* info, bool myCharacter, PLACE place,
                                   bool testField) {
    // The actor is not yet in the autorelease pool, so a failed init has to delete it here.
    if (!actor->init()) {
        delete actor;
        return nullptr;
    }
    actor->setTestField(testField);
    actor->setMyCharacter(myCharacter);
    actor->setPlace(place);
    actor->setSetting();
    actor->initCharacter(info);
    // A hero's files come last, after every step of its class's set-up.
    if (const auto* hero = dynamic_cast<const Unit*>(actor)) hero->preloadSounds();
    // Comes after initCharacter, which creates the skeleton and fills in the animation names.
    actor->initAnimation();
    actor->scheduleUpdate();
    // The reference from new passes to the pool. The caller has to retain the actor or add it to a
    // parent to keep it.
    actor->autorelease();
    return actor;
}
