/*
 * Builds records of another player's heroes, pets and creatures by copying the matching table
 * record and writing the reply's values over the copy. A hero is made in two steps: heroOf creates
 * it, and wearReceived then puts on the pieces named by the same entry. The caller has to check
 * for null before using a new record, and owns it from then on.
 */
#include "net/messages/other_team_records.h"

#include <cstdint>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "platform/core/log.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace other_team {

namespace proto = GameWeb::Document::Protocol::Definition;

InfoUnit* heroOf(const proto::proto_userHero& entry) {
    const CharacterTables& characters = GameManager::getInstance().characters();
    const bool legend = entry.legend() != 0;
    const auto heroId = clampedNumber<int>(entry.hero_id(), {"heroOf", "hero_id"});
    // Legend and ordinary heroes have separate lookups, so the flag decides where the id is
    // searched.
    const InfoUnit* record = legend ? characters.GetLegendCharacterInfo(heroId) : characters.GetCharacterInfo(heroId);
    if (record == nullptr) {
        platform::Log::info(ZubUtils::format("another team: no %s hero %d in the tables", legend ? "legend" : "character",
                                             heroId));
        return nullptr;
    }
    // The table record is const and shared; the setters below change only this copy.
    auto* hero = new InfoUnit(*record);
    hero->setLevel(entry.level());
    hero->setEvolution(entry.evolution());
    hero->setReinforce(entry.reinforce());
    hero->setCostumeIdx(entry.costume());
    hero->setArtifactLevel(entry.artifact_level());
    hero->isLegend(legend);
    hero->setLegendUnlocked(entry.legend_acquired() != 0);
    return hero;
}

void wearReceived(InfoUnit& hero, const proto::proto_userHero& entry, const std::vector<InfoEquip*>& pieces) {
    for (int slot = 1; slot <= InfoCharacter::kEquipmentSlots; ++slot) {
        // Slots count from 1 and the vector from 0: slot 1 reads element 0 and slot 6 element 5.
        // The entry must carry an equipment vector that long.
        const std::uint32_t uniqueId = entry.equipment()->Get(static_cast<flatbuffers::uoffset_t>(slot - 1));
        // Id 0 stands for an empty slot and is skipped without a search.
        if (uniqueId == 0) continue;
        if (InfoEquip* piece = GameManager::GetRecvDataEquipmentInfo(pieces, uniqueId)) hero.setEquipment(slot, piece);
    }
}

// Pet skills are numbered from 1, unlike the passives of zuvuvorOf, which start at 0.
InfoPet* petOf(const proto::proto_userPetInfo& entry) {
    const InfoPet* record = GameManager::getInstance().characters().GetPetInfo(entry.pet_index());
    if (record == nullptr) return nullptr;
    auto* pet = new InfoPet(*record);
    pet->setEvolution(entry.evolution());
    pet->setPetSkillLevel(1, entry.skill_1());
    pet->setPetSkillLevel(2, entry.skill_2());
    pet->setPetSkillLevel(3, entry.skill_3());
    pet->setPetSkillLevel(4, entry.skill_4());
    return pet;
}

InfoMonster* zuvuvorOf(int index, int level, int evolution, int reinforce, int firstPassive, int secondPassive) {
    const InfoMonster* record = GameManager::getInstance().characters().GetZuvuvorInfo(index);
    if (record == nullptr) return nullptr;
    auto* zuvuvor = new InfoMonster(*record);
    zuvuvor->setIsZuvuvor(true);
    zuvuvor->setLevel(level);
    zuvuvor->setEvolution(evolution);
    zuvuvor->setReinforce(reinforce);
    zuvuvor->setPassiveType(0, firstPassive);
    zuvuvor->setPassiveType(1, secondPassive);
    // Called last, when the level, evolution, reinforcement and both passives are already in the
    // record.
    zuvuvor->loadSkillInfo();
    return zuvuvor;
}

}  // namespace other_team
