// The passive bonuses of a character record: one kind from one source, the allies whose team-wide
// kinds also count, and the kinds each ability reads under the battle's conditions.
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/combat_actor.h"
#include "data/characters/info_character.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_zuvuvor_groth.h"
#include "data/guild/info_guild.h"
#include "data/records/info_equip.h"
#include "data/skills/info_skill.h"
#include "data/skills/struct_job_skill.h"

namespace {

using PassiveSource = FindPassiveType;
using ActorPlace = CombatActor::Place;

// Kinds above this one are effect values of a passive skill rather than bonus kinds.
constexpr int kLastBonusKind = 10000;
// The passive index whose skills give effects 1 and 2 to the critical chance and damage.
constexpr int kCriticalEffectsKind = 10001;
// The arena choice that leaves pets, job passives and creature skills out.
constexpr int kArenaChoiceWithoutExtras = 2;
// Contents with their own creature rules.
constexpr int kSlotNoZuvuvor = 14;
// In this content the creatures come from five places, numbered 0 to 4, instead of the single
// creature equipped for a slot type.
constexpr int kSlotZuvuvorDungeon = 28;
constexpr int kZuvuvorDungeonSlots = 5;
// Data chip sockets hold chip indexes from 2 up.
constexpr int kFirstChipIndex = 2;

const CharacterTables& passiveTables() { return GameManager::getInstance().characters(); }

// A null actor is no supporter, so a record read outside battle is not filtered by this test.
bool passiveSupporter(const CombatActor* actor) { return actor != nullptr && actor->isSupporter(); }

// Without an actor the record is the player's own.
bool passiveOnPlayerSide(const CombatActor* actor) { return actor == nullptr || actor->getMyCharacter(); }

bool passiveInArena(const CombatActor* actor) {
    return actor != nullptr && actor->getActorPlace() == ActorPlace::ARENA;
}

// Reads 0 when the player hook is not set, which leaves the choice-2 exclusions off.
int passiveArenaChoice() {
    const CharacterTables::Player& player = passiveTables().GetPlayer();
    return player.arenaSelectType ? player.arenaSelectType() : 0;
}

// Holds only without an actor. In battle the actor's own place decides, even while the guild arena
// view is open.
bool inGuildArenaView(const CombatActor* actor) {
    const CharacterTables::Battlefield& field = passiveTables().GetBattlefield();
    return actor == nullptr && field.guildArenaView && field.guildArenaView();
}

// A missing actor reads as 0 percent, which would pass the "at most" tests, so the ability
// switches check that both actors exist before they compare health.
float passiveHp(const CombatActor* actor) { return actor != nullptr ? actor->getPercentHP() : 0.0f; }

const InfoCharacter* passiveRecordOf(const CombatActor* actor) {
    return actor != nullptr ? actor->getInfo() : nullptr;
}

// Only the MONSTER type passes: a target settled as BOSS answers false and so brings no size
// bonus.
bool targetIsMonster(const CombatActor* actor) {
    const InfoCharacter* record = passiveRecordOf(actor);
    return record != nullptr && record->getType() == E_CHARACTER_TYPE::MONSTER;
}

// 0 for sizes outside 1..3.
int sizeKindOf(const CombatActor* target, int small) {
    // The record is read without a null check, so callers ask targetIsMonster first. With small =
    // 104, size 1 gives 104, size 2 gives 105 and size 3 gives 106.
    const int size = passiveRecordOf(target)->getSize();
    return size >= 1 && size <= 3 ? small + size - 1 : 0;
}

bool actorAt(const CombatActor* actor, ActorPlace place) {
    return actor != nullptr && actor->getActorPlace() == place;
}

// Each record pushed carries one extra reference, which whoever reads the list must release. Null
// records are dropped here, so callers can pass on a getter's result as it is.
void retainAlly(std::vector<InfoCharacter*>& list, InfoCharacter* record) {
    if (record == nullptr) return;
    // `list` holds this reference until it is cleared; a list member, not a request hold.
    static_cast<platform::Ref*>(record)->retain();
    list.push_back(record);
}

template <class Records>
void retainAllies(std::vector<InfoCharacter*>& list, const Records& records) {
    for (auto* record : records) retainAlly(list, record);
}

// A null actor or one without a record adds nothing, so the list can be shorter than the team.
void retainActorRecords(std::vector<InfoCharacter*>& list, const std::vector<const CombatActor*>& actors) {
    for (const CombatActor* one : actors) retainAlly(list, one != nullptr ? one->getInfo() : nullptr);
}

// With a supporter as actor or target only these three sources, all things worn by the character,
// still count.
bool excludedBySupporter(PassiveSource source) {
    switch (source) {
        case PassiveSource::EQUIPMENT:
        case PassiveSource::COSTUME:
        case PassiveSource::DATA_CHIP:
            return false;
        default:
            return true;
    }
}

// ZUVUVOR_SEAL is not in this set, so a creature's seals still count where its skills do not.
bool excludedInArenaChoice(PassiveSource source) {
    return source == PassiveSource::PET || source == PassiveSource::JOB || source == PassiveSource::JOB2 ||
           source == PassiveSource::ZUVUVOR_SKILL;
}

}  // namespace

// Sums what one source gives this record for one passive kind. The tests at the top return 0 for
// sources that the situation or the record's type rules out; the switch then adds every matching
// entry, so equal kinds stack. The effect index matters only for the SKILL source with kinds above
// 10000.
float InfoCharacter::findPassiveValue(int kind, const CombatActor* actor, const CombatActor* target,
                                      FindPassiveType source, int slotType, int effectIndex) const {
    if ((passiveSupporter(actor) || passiveSupporter(target)) && excludedBySupporter(source)) return 0.0f;
    if (((passiveInArena(actor) && passiveArenaChoice() == kArenaChoiceWithoutExtras) ||
         inGuildArenaView(actor)) &&
        excludedInArenaChoice(source))
        return 0.0f;
    // Pet records answer only to the PET source and other records never do. A hero asked for PET
    // therefore gives 0 itself, and its pet's bonuses come in through the ally list.
    if ((type == E_CHARACTER_TYPE::PET) != (source == PassiveSource::PET)) return 0.0f;
    if ((source == PassiveSource::ZUVUVOR_SKILL || source == PassiveSource::ZUVUVOR_SEAL) && !isZuvuvor())
        return 0.0f;

    const CharacterTables& tables = passiveTables();
    const CharacterTables::Player& player = tables.GetPlayer();
    // Chooses whose guild, job and deck bonuses the hooks return, the player's or the other
    // side's.
    const bool mine = passiveOnPlayerSide(actor);
    float sum = 0.0f;
    switch (source) {
        case PassiveSource::SKILL:
        case PassiveSource::ZUVUVOR_SKILL:
            // Slots 1 to 3 are not read here; bonuses come from slot 4 on, and a slot below level
            // 1 gives nothing.
            for (int slot = 4; slot <= kSkillSlots; ++slot) {
                const int at = getSkillLevel(slot);
                const InfoSkill* skill = getInfoSkill(slot);
                if (at < 1 || skill == nullptr || skill->getPassiveIndex() != kind) continue;
                if (source == PassiveSource::ZUVUVOR_SKILL || kind <= kLastBonusKind) {
                    sum += getSkillValue(slot, at);
                } else {
                    // The base effect belongs to level 1 and each further level adds one step: a
                    // base of 10 with a step of 2 gives 10 + 2 * 2 = 14 at level 3.
                    sum += skill->getEffectValue(effectIndex) +
                           skill->getEffectValueAdd(effectIndex) * static_cast<float>(at - 1);
                }
            }
            break;
        case PassiveSource::EQUIPMENT:
            for (int slot = 1; slot <= kEquipmentSlots; ++slot) {
                if (const InfoEquip* piece = getEquipment(slot)) sum += piece->getOptionValueOfKind(kind, 0);
            }
            break;
        case PassiveSource::PET:
            // A pet's slot 1 level is its evolution, so its bonus skills are slots 2 to 4.
            for (int slot = 2; slot <= 4; ++slot) {
                const int at = getSkillLevel(slot);
                const InfoSkill* skill = getInfoSkill(slot);
                if (at >= 1 && skill != nullptr && skill->getPassiveIndex() == kind)
                    sum += getSkillValue(slot, at);
            }
            break;
        case PassiveSource::COSTUME: {
            // The enemy's costumes count at the level its copy was sent with.
            const auto* unit = dynamic_cast<const InfoUnit*>(this);
            // Only a record on the other side that is an InfoUnit passes its sent level; in the
            // remaining cases -1 is passed in place of a level.
            const int at = !mine && unit != nullptr ? unit->getCostumeLv() : -1;
            for (const InfoCostume* costume : tables.GetCharacterCostumeByUID(idx)) {
                // A costume that does not exist for the player still counts while at least 1 of
                // its remaining time is left.
                if (costume->isExist() || costume->getRemainTime() >= 1)
                    sum += costume->getOptionValue(kind, at);
            }
            break;
        }
        case PassiveSource::GUILD:
            // A side without a guild, or a hook that is not set, simply leaves the sum at 0.
            if (const InfoGuild* guild = player.guild ? player.guild(mine) : nullptr) {
                for (const StructGuildSkill& skill : guild->getGuildPassive()) {
                    if (skill.getLevel() >= 1 && skill.getPassive() == kind) sum += skill.getValue();
                }
            }
            break;
        case PassiveSource::JOB:
        case PassiveSource::JOB2:
            if (player.jobPassives) {
                for (const StructJobSkill& job :
                     player.jobPassives(source == PassiveSource::JOB ? 0 : 1, mine)) {
                    // Job bonuses are tied to a class: a learned job of the right kind still gives
                    // nothing unless its job type equals this record's class.
                    if (job.getLevel() >= 1 && job.getPassive() == kind && job.getJobType() == classType)
                        sum += job.getValue();
                }
            }
            break;
        case PassiveSource::DECK:
            if (player.deckPassiveVal) {
                // Deck bonuses are matched by kind alone, with no class or level test, and
                // repeated kinds add up.
                for (const auto& [passive, amount] : player.deckPassiveVal(mine)) {
                    if (passive == kind) sum += amount;
                }
            }
            break;
        case PassiveSource::DATA_CHIP: {
            const EquipmentTables& equipment = GameManager::getInstance().equipment();
            // False without an actor, so outside battle chips are tested as if they were not in
            // the arena.
            const bool pvp = passiveInArena(actor);
            for (int slot = 1; slot <= kEquipmentSlots; ++slot) {
                const InfoEquip* piece = getEquipment(slot);
                if (piece == nullptr) continue;
                // Each socket counts on its own, so the same chip index in both sockets adds its
                // value twice. Socket values below 2 hold no chip and are passed over.
                for (int socket : {piece->getSocket1(), piece->getSocket2()}) {
                    if (socket < kFirstChipIndex) continue;
                    const InfoEquipDataChip* chip = equipment.GetInfoEquipDataChip(socket);
                    if (chip != nullptr && chip->getPassiveType() == kind && chip->appliesIn(pvp))
                        sum += chip->getPassiveValue();
                }
            }
            break;
        }
        case PassiveSource::ZUVUVOR_SEAL: {
            // The other side's seals are not counted at all, nor are the player's own in content
            // 14.
            if (!mine || slotType == kSlotNoZuvuvor) break;
            std::vector<const InfoMonster*> creatures;
            if (slotType == kSlotZuvuvorDungeon) {
                for (int slot = 0; slot < kZuvuvorDungeonSlots && player.equipZuvuvorDungeon; ++slot) {
                    const InfoMonster* one = player.equipZuvuvorDungeon(slot);
                    // In the dungeon each equipped creature is listed as an ally and asked in
                    // turn, so it must count only the places that hold itself. Without this match,
                    // five creatures would each add the seals of all five.
                    if (one != nullptr && one->getIdx() == idx) creatures.push_back(one);
                }
            } else if (const InfoMonster* one =
                           player.equipZuvuvor ? player.equipZuvuvor(slotType) : nullptr) {
                creatures.push_back(one);
            }
            const GrowthTables& growth = GameManager::getInstance().growth();
            for (const InfoMonster* creature : creatures) {
                // getSealIdx numbers seals from 1, while the value hook takes the position from 0:
                // the first seal is getSealIdx(1) but position 0.
                for (int n = 0; n < InfoMonster::kSeals; ++n) {
                    const int seal = creature->getSealIdx(n + 1);
                    const InfoZuvuvorGroth* row = growth.GetInfoZuvuvorGroth(seal);
                    if (row != nullptr && row->getBuffIdx() == kind && player.zuvuvorSealPassiveVal)
                        sum += player.zuvuvorSealPassiveVal(creature->getIdx(), seal, n);
                }
            }
            break;
        }
    }
    return sum;
}

// Lists the records whose team-wide kinds count for this one. Every entry is retained, even when
// it comes from a temporary list, and the caller must release each one exactly once. With an actor
// the list comes from the battle; without one it comes from the line-up for the slot type.
std::vector<InfoCharacter*> InfoCharacter::getAllyInfoVector(const CombatActor* actor, FindPassiveType source,
                                                             int slotType) const {
    std::vector<InfoCharacter*> allies;
    // These sources have no team-wide part. The range test depends on the order of the enum, so a
    // source placed between COSTUME and DECK would be left out as well.
    if (source >= PassiveSource::COSTUME && source <= PassiveSource::DECK) return allies;
    const bool hero = type == E_CHARACTER_TYPE::HERO;
    // Only heroes have allies, with one exception: a creature may ask for the seals of the
    // creatures beside it.
    if (!hero && !(isZuvuvor() && source == PassiveSource::ZUVUVOR_SEAL)) return allies;
    const CharacterTables& tables = passiveTables();
    const CharacterTables::Player& player = tables.GetPlayer();
    const CharacterTables::Battlefield& field = tables.GetBattlefield();

    if (actor != nullptr) {
        switch (source) {
            case PassiveSource::PET:
                retainActorRecords(allies, actor->getMyPets());
                break;
            case PassiveSource::ZUVUVOR_SKILL:
                retainActorRecords(allies, actor->getMyZuvuvors());
                break;
            case PassiveSource::ZUVUVOR_SEAL:
                // Seals have three cases in battle: the creature dungeon reads the whole battle
                // team, the MonPark dungeon gives none, and other places read the actor's own
                // creatures.
                if (field.dungeonZuvuvor && field.dungeonZuvuvor()) {
                    if (field.battleTeam) retainAllies(allies, field.battleTeam());
                } else if (!(field.dungeonMonPark && field.dungeonMonPark())) {
                    retainActorRecords(allies, actor->getMyZuvuvors());
                }
                break;
            default:
                retainActorRecords(allies, actor->getMyTeam());
                break;
        }
        return allies;
    }

    const bool cvcView = inGuildArenaView(nullptr);
    if (hero) {
        // A slot of 0 or more means the hero is in the line-up. One left on the bench gets no
        // allies, so its values show no team bonuses; in the guild arena view a place in that team
        // is enough.
        const bool placed = (player.findUnitSlot && player.findUnitSlot(slotType, idx) >= 0) ||
                            (cvcView && field.cvcSlot && field.cvcSlot(idx));
        if (!placed) return allies;
    } else if (slotType != kSlotZuvuvorDungeon &&
               !(player.findZuvuvorSlot && player.findZuvuvorSlot(slotType, idx) >= 0)) {
        return allies;
    }
    // Used by both creature sources. With nothing equipped the getter's null is dropped and the
    // list stays empty.
    const auto teamZuvuvor = [&] {
        retainAlly(allies, player.equipZuvuvor ? player.equipZuvuvor(slotType) : nullptr);
    };
    // The line-up has one pet and, outside the dungeon content, one creature per slot type, so
    // these cases add at most one record; the default case adds the whole hero team.
    switch (source) {
        case PassiveSource::ZUVUVOR_SEAL:
            if (slotType == kSlotNoZuvuvor) break;
            if (slotType == kSlotZuvuvorDungeon) {
                for (int slot = 0; slot < kZuvuvorDungeonSlots && player.equipZuvuvorDungeon; ++slot)
                    retainAlly(allies, player.equipZuvuvorDungeon(slot));
            } else {
                teamZuvuvor();
            }
            break;
        case PassiveSource::ZUVUVOR_SKILL:
            teamZuvuvor();
            break;
        case PassiveSource::PET:
            retainAlly(allies, player.equipPet ? player.equipPet(slotType) : nullptr);
            break;
        default:
            // In the guild arena view the team comes only from its own hook; if that is not set
            // the list stays empty rather than falling back to the slot type's team.
            if (cvcView) {
                if (field.cvcTeam) retainAllies(allies, field.cvcTeam());
            } else {
                retainAllies(allies, tables.GetEquipUnitList(slotType));
            }
            break;
    }
    return allies;
}

// Turns an ability number into the kinds this record gives itself and sums them for one source.
// Kinds that depend on health, place or target are added only when the actors they need are
// present, so without actors only the unconditional ones count: ability 0 then gives 101 plus 102
// for a NEAR attacker or 103 for another.
float InfoCharacter::ownPassives(int ability, const CombatActor* actor, const CombatActor* target,
                                 FindPassiveType source, int slotType) const {
    const auto F = [&](int kind) { return findPassiveValue(kind, actor, target, source, slotType, 0); };
    // Part of a kind's total: a total of 20 with an add value of 0.5 counts as 10.
    const auto scaled = [&](int kind) { return CharacterTables::GetPassiveAddValue(kind) * F(kind); };
    const bool both = actor != nullptr && target != nullptr;
    const bool near = attackType == E_CHARACTER_ATTACKTYPE::NEAR;
    float sum = 0.0f;
    switch (ability) {
        case 0: {
            sum += F(101);
            sum += F(near ? 102 : 103);
            if (!both) break;
            if (targetIsMonster(target)) {
                if (const int kind = sizeKindOf(target, 104)) sum += F(kind);
            }
            if (passiveHp(actor) <= 70.0f) sum += F(107);
            // The health tests are separate, so several can hold at once: a target at 60 percent
            // brings 117 here and 1401 further down, while one at 20 percent brings only 108.
            if (passiveHp(target) <= 30.0f) sum += F(108);
            if (passiveHp(target) >= 30.0f) sum += F(117);
            // Each effect on the target pairs a full kind with one that counts in part without it.
            constexpr int kEffects[4][3] = {
                {208, 109, 113}, {206, 111, 115}, {207, 110, 114}, {205, 112, 116}};
            // Taking the first row: with effect 208 on the target, kinds 109 and 113 both count in
            // full; without it, 109 gives nothing and 113 counts only in part.
            for (const auto& [effect, whole, partial] : kEffects) {
                if (target->isEffectSkill(effect)) {
                    sum += F(whole);
                    sum += F(partial);
                } else {
                    sum += scaled(partial);
                }
            }
            // Kinds 1401 and 1403 move between abilities with health. At 50 percent or more 1401
            // counts here in full, and below that ability 4 takes a part of it. 1403 counts here
            // from 80 percent of the actor's health, and below that it goes in part to abilities 9
            // and 10.
            if (passiveHp(target) >= 50.0f) sum += F(1401);
            if (passiveHp(actor) >= 80.0f) sum += F(1403);
            if (actorAt(actor, ActorPlace::FIELD)) sum += F(118);
            if (actorAt(actor, ActorPlace::DUNGEON)) sum += F(119);
            if (actorAt(actor, ActorPlace::GUILD_RAID)) sum += F(120);
            break;
        }
        case 1:
            sum += F(1001);
            if (actor == nullptr) break;
            // The arena kind is one or the other, never both: 1006 under arena choice 2 and 1002
            // under the rest.
            if (actorAt(actor, ActorPlace::ARENA))
                sum += F(passiveArenaChoice() == kArenaChoiceWithoutExtras ? 1006 : 1002);
            if (actorAt(actor, ActorPlace::FIELD)) sum += F(1003);
            if (actorAt(actor, ActorPlace::GUILD_RAID)) sum += F(1004);
            break;
        case 4:
            sum += F(801);
            if (both && passiveHp(target) < 50.0f) sum += scaled(1401);
            break;
        case 5:
            sum += F(901);
            break;
        case 7:
        case 8: {
            // Both critical abilities share one layout: 301, 302 and 303 for ability 7, and 401,
            // 402 and 403 for ability 8, where the second is for NEAR attackers and the third for
            // others.
            const int first = ability == 7 ? 301 : 401;
            sum += F(first);
            // This kind lies above 10000, so for the SKILL source findPassiveValue reads the
            // skill's effect 1 or 2 by index instead of its plain value.
            sum +=
                findPassiveValue(kCriticalEffectsKind, actor, target, source, slotType, ability == 7 ? 1 : 2);
            sum += F(near ? first + 1 : first + 2);
            break;
        }
        case 9:
        case 10:
            sum += F(201);
            sum += F(ability == 9 ? 202 : 203);
            if (!both) break;
            if (passiveHp(actor) < 80.0f) sum += scaled(1403);
            if (targetIsMonster(target)) {
                if (const int kind = sizeKindOf(target, 204)) sum += F(kind);
                // These two tests leave a gap: against a monster, an actor between 30 and 70
                // percent health gets neither kind.
                if (passiveHp(actor) <= 30.0f) sum += F(207);
                if (passiveHp(actor) >= 70.0f) sum += F(208);
            }
            if (actorAt(actor, ActorPlace::FIELD)) sum += F(209);
            if (actorAt(actor, ActorPlace::DUNGEON)) sum += F(210);
            if (actorAt(actor, ActorPlace::ARENA) && passiveArenaChoice() != kArenaChoiceWithoutExtras)
                sum += F(211);
            break;
        case 11:
        case 12:
            sum += F(701);
            sum += F(ability == 11 ? 702 : 703);
            break;
        case 13:
            sum += F(501);
            // The other half of kind 1402: below 90 percent ally health it counts here in part,
            // and from 90 percent up allyPassives gives it to ability 7 in full.
            if (both && actor->getAllyPercentHP() < 90.0f) sum += scaled(1402);
            break;
        case 14:
            sum += F(601);
            break;
        case 15:
            sum += F(1101);
            break;
        case 16:
            sum += F(2001);
            break;
        default:
            // Each run maps its abilities to kinds in step: ability 20 reads 1201 + 20 - 18 =
            // 1203, and ability 45 reads 2202. The runs do not overlap, and an ability outside
            // them adds nothing.
            if (ability >= 18 && ability <= 24) sum += F(1201 + ability - 18);
            if (ability >= 27 && ability <= 30) sum += F(1301 + ability - 27);
            if (ability >= 33 && ability <= 41) sum += F(2101 + ability - 33);
            if (ability >= 44 && ability <= 46) sum += F(2201 + ability - 44);
            if (ability == 49 || ability == 50) sum += F(2301 + ability - 49);
            if (ability >= 53 && ability <= 57) sum += F(2401 + ability - 53);
            if (ability == 60 || ability == 61) sum += F(2501 + ability - 60);
            break;
    }
    return sum;
}

// The team-wide counterpart of ownPassives, for one ally. The values are looked up on the ally's
// record, while the actor, target and attack type stay those of the record that receives the
// bonus.
float InfoCharacter::allyPassives(int ability, const InfoCharacter& ally, const CombatActor* actor,
                                  const CombatActor* target, FindPassiveType source, int slotType) const {
    const auto A = [&](int kind) { return ally.findPassiveValue(kind, actor, target, source, slotType, 0); };
    const bool both = actor != nullptr && target != nullptr;
    // The ally kinds that follow an attack type are those of this record's.
    const bool near = attackType == E_CHARACTER_ATTACKTYPE::NEAR;
    float sum = 0.0f;
    switch (ability) {
        case 0:
            sum += A(151);
            sum += A(near ? 152 : 153);
            if (!both) break;
            if (targetIsMonster(target)) {
                if (const int kind = sizeKindOf(target, 154)) sum += A(kind);
            }
            if (actorAt(actor, ActorPlace::FIELD)) sum += A(157);
            if (actorAt(actor, ActorPlace::DUNGEON)) sum += A(158);
            break;
        case 1:
            sum += A(1051);
            if (actor == nullptr) break;
            // Under arena choice 2 the team-wide kind is dropped, with no replacement such as 1006
            // in ownPassives.
            if (actorAt(actor, ActorPlace::ARENA) && passiveArenaChoice() != kArenaChoiceWithoutExtras)
                sum += A(1052);
            if (actorAt(actor, ActorPlace::FIELD)) sum += A(1053);
            break;
        case 4:
            sum += A(851);
            break;
        case 5:
            sum += A(951);
            break;
        case 7:
            sum += A(351);
            sum += A(near ? 352 : 353);
            if (both && actor->getAllyPercentHP() >= 90.0f) sum += A(1402);
            break;
        case 8:
            sum += A(451);
            sum += A(near ? 452 : 453);
            break;
        case 9:
        case 10:
            sum += A(251);
            sum += A(ability == 9 ? 252 : 253);
            if (!both) break;
            if (targetIsMonster(target)) {
                if (const int kind = sizeKindOf(target, 254)) sum += A(kind);
            }
            if (actorAt(actor, ActorPlace::FIELD)) sum += A(257);
            if (actorAt(actor, ActorPlace::DUNGEON)) sum += A(258);
            if (actorAt(actor, ActorPlace::ARENA) && passiveArenaChoice() != kArenaChoiceWithoutExtras)
                sum += A(259);
            break;
        case 11:
        case 12:
            sum += A(751);
            sum += A(ability == 11 ? 752 : 753);
            break;
        case 13:
            sum += A(551);
            break;
        case 14:
            sum += A(651);
            break;
        case 15:
            sum += A(1151);
            break;
        default:
            break;
    }
    return sum;
}

// The full bonus of one source for an ability: the record's own kinds plus those its allies share.
// The two sets use different kind numbers for an ability, so a record that also appears in its own
// ally list has nothing counted twice. A total over several sources needs one call for each.
float InfoCharacter::getPassiveValue(E_CHARACTER_ABILITY ability, const CombatActor* actor,
                                     const CombatActor* target, FindPassiveType source, int slotType) const {
    const int a = static_cast<int>(ability);
    float sum = ownPassives(a, actor, target, source, slotType);
    // Only these abilities have team-wide kinds.
    const bool hasAllyKinds = (a >= 0 && a <= 1) || (a >= 4 && a <= 5) || (a >= 7 && a <= 15);
    if (hasAllyKinds) {
        for (InfoCharacter* ally : getAllyInfoVector(actor, source, slotType)) {
            sum += allyPassives(a, *ally, actor, target, source, slotType);
            // Gives back the reference taken by getAllyInfoVector; without this every call would
            // leave one more on each ally.
            static_cast<platform::Ref*>(ally)->release();
        }
    }
    // At 30 percent health or less, ability 14 also gains the record's own kind 602 and kind 652
    // from each team member. This loop reads the team directly, so the source limits of
    // getAllyInfoVector do not apply to it, but those inside findPassiveValue still do.
    if (a == 14 && actor != nullptr && actor->getPercentHP() <= 30.0f) {
        sum += findPassiveValue(602, actor, target, source, slotType, 0);
        for (const CombatActor* member : actor->getMyTeam()) {
            // Members without a record are skipped, and nothing is retained in this loop, so there
            // is nothing to release.
            if (const InfoCharacter* record = passiveRecordOf(member))
                sum += record->findPassiveValue(652, actor, target, source, slotType, 0);
        }
    }
    return sum;
}
