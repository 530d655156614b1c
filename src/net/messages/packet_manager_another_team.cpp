#include "net/messages/packet_manager_another_team.h"

#include <cstdint>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "net/messages/equipment_entry.h"
#include "state/record_refs.h"
#include "team_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::RefVector;

constexpr Message<NoBody, proto::proto_anotherUserTeam> kAnotherTeamRead{
    .name = "readAnotherUserInfo", .path = "v4/user/hero/list", .method = platform::HttpMethod::Get};

// Takes over the one reference a new record starts with.
template <class T>
void adoptAtFront(RefVector<T>& list, T* record) {
    list.insert(0, record);
    releaseRecord(record);
}
template <class T>
void adoptAtBack(RefVector<T>& list, T* record) {
    list.pushBack(record);
    releaseRecord(record);
}

void addAnotherPieces(const proto::proto_anotherUserMember& member, RefVector<InfoEquip>& pieces) {
    if (member.equipments() == nullptr) return;
    for (const proto::proto_userEquipmentInfo* entry : *member.equipments()) {
        InfoEquip* piece = EquipmentEntry::recordOf(*entry);
        if (piece == nullptr) continue;
        adoptAtBack(pieces, piece);
    }
}

// One list of members: their pieces join `pieces`, the heroes go to the front of `heroes`.
void buildAnotherMembers(
    const flatbuffers::Vector<flatbuffers::Offset<proto::proto_anotherUserMember>>* members,
    RefVector<InfoUnit>& heroes, RefVector<InfoEquip>& pieces) {
    if (members == nullptr) return;
    const CharacterTables& characters = GameManager::getInstance().characters();
    for (flatbuffers::uoffset_t i = 0; i < members->size(); ++i) {
        const proto::proto_anotherUserMember& member = *members->Get(i);
        addAnotherPieces(member, pieces);
        const proto::proto_userHero* entry = member.hero();
        if (entry == nullptr) continue;
        const bool legend = entry->legend() != 0;
        const auto heroId = static_cast<int>(entry->hero_id());
        const InfoUnit* record =
            legend ? characters.GetLegendCharacterInfo(heroId) : characters.GetCharacterInfo(heroId);
        if (record == nullptr) continue;
        auto* hero = new InfoUnit(*record);
        hero->setLevel(entry->level());
        hero->setEvolution(entry->evolution());
        hero->setReinforce(entry->reinforce());
        hero->setCostumeIdx(entry->costume());
        hero->setArtifactLevel(entry->artifact_level());
        hero->setSlot(static_cast<int>(i) + 1);
        hero->isLegend(legend);
        hero->setLegendUnlocked(entry->legend_acquired() != 0);
        adoptAtFront(heroes, hero);
        const std::vector<InfoEquip*> received(pieces.begin(), pieces.end());
        for (int slot = 1; slot <= InfoCharacter::kEquipmentSlots; ++slot) {
            const std::uint32_t uniqueId =
                entry->equipment()->Get(static_cast<flatbuffers::uoffset_t>(slot - 1));
            if (uniqueId == 0) continue;
            if (InfoEquip* piece = GameManager::GetRecvDataEquipmentInfo(received, uniqueId))
                hero->setEquipment(slot, piece);
        }
    }
}

}  // namespace

void PacketManager::AnotherTeam::readAnotherUserInfo(int userIdx, int slotType, const Callback& callback) {
    send(kAnotherTeamRead, {std::to_string(userIdx), std::to_string(slotType)},
         [callback](const VerifiedReply<proto::proto_anotherUserTeam>& reply) {
             RefVector<InfoUnit> heroes;
             RefVector<InfoEquip> heroPieces;
             RefVector<InfoUnit> supporters;
             RefVector<InfoEquip> supporterPieces;
             RefVector<InfoPet> pets;
             RefVector<InfoMonster> zuvuvors;
             buildAnotherMembers(reply->heroes(), heroes, heroPieces);
             buildAnotherMembers(reply->supporters(), supporters, supporterPieces);
             const CharacterTables& characters = GameManager::getInstance().characters();
             if (const proto::proto_userPetInfo* entry = reply->pet()) {
                 if (const InfoPet* record = characters.GetPetInfo(entry->pet_index())) {
                     auto* pet = new InfoPet(*record);
                     pet->setEvolution(entry->evolution());
                     pet->setPetSkillLevel(1, entry->skill_1());
                     pet->setPetSkillLevel(2, entry->skill_2());
                     pet->setPetSkillLevel(3, entry->skill_3());
                     pet->setPetSkillLevel(4, entry->skill_4());
                     adoptAtBack(pets, pet);
                 }
             }
             if (const proto::proto_userMonsterInfo* entry = reply->monster()) {
                 if (const InfoMonster* record = characters.GetZuvuvorInfo(entry->monster_index())) {
                     auto* zuvuvor = new InfoMonster(*record);
                     zuvuvor->setLevel(entry->level());
                     zuvuvor->setEvolution(entry->evolution());
                     adoptAtBack(zuvuvors, zuvuvor);
                 }
             }
             if (callback)
                 callback(reply.body(), heroes, pets, heroPieces, supporters, supporterPieces, zuvuvors);
         });
}
