/*
 * Turns another player's team reply into records that the callback can show. Heroes and supporters
 * go through the same builder, each group with its own piece list, and the pet and the creature
 * are added when the reply has them. Within a group the pieces are collected before the hero is
 * dressed, because the hero is given the pieces gathered so far. The finished lists are passed by
 * value together with the reply body.
 */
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
#include "net/messages/other_team_records.h"
#include "state/record_refs.h"
#include "team_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::RefVector;

constexpr Message<NoBody, proto::proto_anotherUserTeam> kAnotherTeamRead{
    .name = "readAnotherUserInfo", .path = "v4/user/hero/list", .method = platform::HttpMethod::Get};

using other_team::adoptAtBack;
using other_team::adoptAtFront;

// Appends to a list shared by all members of the group. Entries for which no record can be made
// are skipped, so the list can be shorter than the reply's.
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
    // Counted by index because the slot is derived from the place in the reply.
    for (flatbuffers::uoffset_t i = 0; i < members->size(); ++i) {
        const proto::proto_anotherUserMember& member = *members->Get(i);
        // Done before the hero is looked at, so a member without a usable hero still adds its
        // pieces.
        addAnotherPieces(member, pieces);
        const proto::proto_userHero* entry = member.hero();
        if (entry == nullptr) continue;
        InfoUnit* hero = other_team::heroOf(*entry);
        if (hero == nullptr) continue;
        // Skipped members leave a gap in the slots. With three members and no hero in the second,
        // the slots are 1 and 3, and the list reads 3, 1 because each hero is put in front.
        hero->setSlot(static_cast<int>(i) + 1);
        adoptAtFront(heroes, hero);
        // The hero gets a plain pointer list of the pieces collected up to now, including those of
        // earlier members; `pieces` goes on holding the records.
        other_team::wearReceived(*hero, *entry, std::vector<InfoEquip*>(pieces.begin(), pieces.end()));
    }
}

}  // namespace

void PacketManager::AnotherTeam::readAnotherUserInfo(int userIdx, int slotType, const Callback& callback,
                                                     const std::function<void()>& failed) {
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
                 if (InfoPet* pet = other_team::petOf(*entry)) adoptAtBack(pets, pet);
             }
             if (const proto::proto_userMonsterInfo* entry = reply->monster()) {
                 if (const InfoMonster* record = characters.GetZuvuvorInfo(entry->monster_index())) {
                     // A copy of the table record, so the level and evolution of the other
                     // player's creature do not change the shared table.
                     auto* zuvuvor = new InfoMonster(*record);
                     zuvuvor->setLevel(entry->level());
                     zuvuvor->setEvolution(entry->evolution());
                     adoptAtBack(zuvuvors, zuvuvor);
                 }
             }
             if (callback)
                 callback(reply.body(), heroes, pets, heroPieces, supporters, supporterPieces, zuvuvors);
         },
         failed);
}
