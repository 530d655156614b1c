// The new arena's matching: the opponent's whole team rebuilt from the reply, with its passive
// bonuses and formation stored where the arena fight reads them.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "arena_matching_generated.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "data/records/info_equip.h"
#include "net/messages/equipment_entry.h"
#include "net/messages/other_team_records.h"
#include "net/messages/packet_manager_arena.h"
#include "platform/core/log.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using ArenaNewMatchingReply = proto::proto_getArenaNewMatchingUserInfoReply;
using Opponent = PacketManager::Arena::NewArenaOpponent;
using HeroList = flatbuffers::Vector<const proto::proto_userHero*>;
using MatchingRules = PacketManager::Arena::MatchingRules;

constexpr int kMatchingArenaType = 3;
// The pool handed out to heroes the board does not name covers positions 1 to 5 only, while an
// entry that names a hero may use any cell up to 49.
constexpr int kMatchingBoardPositions = 5;
constexpr int kMatchingLastBoardCell = 49;
constexpr int kMatchingNoNamedOpponent = 50;
constexpr int kMatchingNoOpponent = 51;

constexpr Message<proto::proto_getArenaNewMatchingUserInfo, ArenaNewMatchingReply> kArenaNewMatching{
    .name = "getArenaNewMatchingUserInfo",
    .path = "v0/user/arena/new/getArenaNewMatchingUserInfo",
    .result = ResultKind::OneByte};

// Has to run before matchingHeroes, which gives the heroes their gear out of this list. A piece
// the tables don't know is logged and left out, and the rest of the reply is still read.
void matchingPieces(const ArenaNewMatchingReply& reply, Opponent& opponent) {
    if (reply.equipments() == nullptr) return;
    for (const proto::proto_userEquipmentInfo* entry : *reply.equipments()) {
        InfoEquip* piece = EquipmentEntry::recordOf(*entry);
        if (piece == nullptr) {
            platform::Log::info(ZubUtils::format("arena matching: no equipment %d in the tables", entry->index()));
            continue;
        }
        other_team::adoptAtBack(opponent.equipment, piece);
    }
}

// Heroes go to the front, so the list holds them in the reverse order of the reply.
void matchingHeroes(const HeroList* entries, bool supporters, Opponent& opponent) {
    if (entries == nullptr) return;
    // Plain pointers to the pieces already in the opponent's equipment, taken once for all heroes
    // of this call. Pieces added to that list later would not be seen here.
    const std::vector<InfoEquip*> pieces(opponent.equipment.begin(), opponent.equipment.end());
    platform::RefVector<InfoUnit>& list = supporters ? opponent.supporters : opponent.team;
    for (const proto::proto_userHero* entry : *entries) {
        InfoUnit* hero = other_team::heroOf(*entry);
        if (hero == nullptr) continue;
        // Level 1 stands for a hero whose costume the reply does not list; matchingCostumes
        // overwrites it for the others.
        hero->setCostumeLv(1);
        // Slot 0 marks a hero as not yet placed. matchingFormation tests for it when it hands out
        // the free positions, so a hero must not reach that step with another value left in it.
        hero->setSlot(0);
        if (supporters) hero->setSupportSkill(entry->support_skill());
        other_team::adoptAtFront(list, hero);
        other_team::wearReceived(*hero, *entry, pieces);
    }
}

// From the hub every team hero of the costume's hero index gets its level, and among the
// supporters only the first of its resource number; in the next match every hero and supporter
// of its resource number.
void matchingCostumes(const ArenaNewMatchingReply& reply, MatchingRules rules, Opponent& opponent) {
    // Needs both the team and the supporters filled, since it only changes heroes already in the
    // lists. If two entries fit the same hero, the later one sets the level.
    if (reply.costumes() == nullptr) return;
    const CharacterTables& characters = GameManager::getInstance().characters();
    const bool hub = rules == MatchingRules::Hub;
    for (const proto::proto_arenaNewCostume* entry : *reply.costumes()) {
        const InfoCostume* costume = characters.GetCharacterCostume(entry->costume_index());
        if (costume == nullptr) continue;
        for (InfoUnit* hero : opponent.team)
            if ((hub ? hero->getIdx() : hero->getRid()) == costume->getCharacterId())
                hero->setCostumeLv(entry->costume_level());
        for (InfoUnit* supporter : opponent.supporters) {
            if (supporter->getRid() != costume->getCharacterId()) continue;
            supporter->setCostumeLv(entry->costume_level());
            // Supporters are held in reverse reply order, so the first match here is the one that
            // came last in the reply.
            if (hub) break;
        }
    }
}

void matchingCompanions(const ArenaNewMatchingReply& reply, Opponent& opponent) {
    if (const proto::proto_userPetInfo* entry = reply.pet()) {
        if (InfoPet* pet = other_team::petOf(*entry)) other_team::adoptAtBack(opponent.pets, pet);
    }
    const proto::proto_arenaNewZuvuvor* entry = reply.zuvuvor();
    if (entry == nullptr) return;
    if (InfoMonster* zuvuvor = other_team::zuvuvorOf(*entry)) other_team::adoptAtBack(opponent.zuvuvors, zuvuvor);
}

// Both kinds of passives are cleared before their lists are tested for null, so a reply that
// leaves a list out ends with no bonuses of that kind and not with those of the previous opponent.
void matchingPassives(const ArenaNewMatchingReply& reply) {
    UserInfo& user = UserInfo::getInstance();
    InfoGuild& guild = *user.getAnotherGuildInfo();
    guild.initGuildPassive();
    if (reply.guild_passives() != nullptr)
        for (const proto::proto_guildPassive* entry : *reply.guild_passives())
            guild.addGuildPassive(entry->kind(), entry->level());
    const flatbuffers::Vector<const proto::proto_jobSkillInfo*>* lists[] = {reply.job_passives_1(),
                                                                             reply.job_passives_2()};
    // The index is both the list and the kind it is stored under: job_passives_1 goes to kind 0,
    // job_passives_2 to kind 1.
    for (int kind = 0; kind < 2; ++kind) {
        user.clearJobPassives(kind, false);
        if (lists[kind] == nullptr) continue;
        for (const proto::proto_jobSkillInfo* entry : *lists[kind])
            user.addJobPassive(kind, entry->job(), entry->passive(), entry->level(), false);
    }
}

// The opponent's new-arena formation: each slot number stands on one position. Entries naming a hero put every team
// hero of that id on the entry's position; the entries without one hand the positions still free
// to the heroes still unplaced, in team order, while both last.
void matchingFormation(const ArenaNewMatchingReply& reply, Opponent& opponent) {
    UserInfo& user = UserInfo::getInstance();
    // A previous opponent's cells would otherwise stay beside this one's.
    user.clearArenaEnemyLocations(kMatchingArenaType);
    // Without boards the enemy cells stay cleared and the team's heroes keep slot 0.
    if (reply.boards() == nullptr) return;
    std::deque<int> freePositions;
    for (int position = 1; position <= kMatchingBoardPositions; ++position) freePositions.push_back(position);
    // Indexes into the boards, not slot numbers; the slot is looked up again when a position is
    // given out.
    std::vector<flatbuffers::uoffset_t> unplaced;
    const auto& boards = *reply.boards();
    for (flatbuffers::uoffset_t i = 0; i < boards.size(); ++i) {
        const proto::proto_arenaNewBoard& entry = *boards.Get(i);
        const bool onBoard = entry.position() >= 1 && entry.position() <= kMatchingLastBoardCell;
        // An entry without a hero may carry a position off the board without being skipped: it
        // still waits in the list for one from the pool.
        if (entry.hero_id() == 0) {
            // Its position is handed out again below; the slot still needs one.
            if (onBoard) user.moveArenaEnemySlot(kMatchingArenaType, entry.slot(), entry.position());
            unplaced.push_back(i);
            continue;
        }
        if (!onBoard) {
            platform::Log::warning(ZubUtils::format("arena matching: skipped slot %d on position %d", entry.slot(),
                                                    entry.position()));
            continue;
        }
        user.moveArenaEnemySlot(kMatchingArenaType, entry.slot(), entry.position());
        // The loop runs on after a match because several heroes may share the id, and all of them
        // get this position. If no hero matches, the position stays in the pool and can still go
        // to another hero.
        for (InfoUnit* hero : opponent.team) {
            if (hero->getIdx() != entry.hero_id()) continue;
            hero->setSlot(entry.position());
            const auto taken = std::find(freePositions.begin(), freePositions.end(), entry.position());
            // The position may be missing from the pool: cell 12 was never in it, and a second
            // hero of the same id finds it already taken out.
            if (taken != freePositions.end()) freePositions.erase(taken);
        }
    }
    std::sort(unplaced.begin(), unplaced.end());
    std::size_t next = 0;
    // For a team A, B, C and entries slot 1 with B on position 3, then slots 2 and 3 without a
    // hero, the pool is 1, 2, 4, 5. A takes position 1 with slot 2, B is passed over, and C takes
    // position 2 with slot 3. Heroes left when the entries or positions run out keep slot 0.
    for (InfoUnit* hero : opponent.team) {
        if (next == unplaced.size() || freePositions.empty()) break;
        if (hero->getSlot() != 0) continue;
        const int position = freePositions.front();
        freePositions.pop_front();
        hero->setSlot(position);
        // The slot may already stand on the position its entry carried; this moves it to where the
        // hero was put, so that the stored board and the hero agree.
        user.moveArenaEnemySlot(kMatchingArenaType, boards.Get(unplaced[next])->slot(), position);
        ++next;
    }
}

// The steps depend on their order: pieces before the heroes that wear them, both hero lists before
// the costumes, and the team before the formation.
void readMatchingReply(const VerifiedReply<ArenaNewMatchingReply>& reply, MatchingRules rules, Opponent& opponent) {
    opponent.result = reply.result();
    // Only these two refuse: any other code carries an opponent.
    if (opponent.result == kMatchingNoNamedOpponent || opponent.result == kMatchingNoOpponent) return;
    opponent.nickname = reply->nickname() != nullptr ? reply->nickname()->str() : std::string();
    opponent.grade = reply->grade();
    opponent.value2 = reply->value_2();
    opponent.value3 = reply->value_3();
    opponent.value5 = reply->value_5();
    opponent.value6 = reply->value_6();
    opponent.value7 = reply->value_7();
    matchingPieces(*reply, opponent);
    matchingHeroes(reply->heroes(), false, opponent);
    if (opponent.team.empty()) platform::Log::warning("arena matching: the reply carries no hero");
    // The hub fights no empty team, so that reply leaves the last opponent's bonuses and board.
    if (rules == MatchingRules::Hub && opponent.team.empty()) {
        // The pieces were read before the team was known to be empty, so they are dropped again
        // here. The nickname, grade and values stay filled.
        opponent.equipment.clear();
        return;
    }
    matchingHeroes(reply->supporters(), true, opponent);
    matchingCostumes(*reply, rules, opponent);
    matchingCompanions(*reply, opponent);
    matchingPassives(*reply);
    matchingFormation(*reply, opponent);
}

}  // namespace

void PacketManager::Arena::getArenaNewMatchingUserInfo(const std::string& nickname, std::uint32_t idx,
                                                       MatchingCallback callback, const std::function<void()>& failed,
                                                       MatchingRules rules) {
    send(
        kArenaNewMatching,
        [nickname, idx](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // FlatBuffers does not allow a string to be created while a table is being built, so
            // the name is written before the request builder starts.
            const auto name = fbb.CreateString(nickname);
            proto::proto_getArenaNewMatchingUserInfoBuilder request(fbb);
            request.add_header(header);
            request.add_nickname(name);
            if (idx != 0) request.add_idx(idx);
            return request.Finish();
        },
        [rules, callback = std::move(callback)](const VerifiedReply<ArenaNewMatchingReply>& reply) {
            // The opponent lives only for this call and is passed by reference, so the callback
            // has to take over whatever it wants to keep. The player state is written before the
            // callback runs, even when the callback is empty.
            Opponent opponent;
            readMatchingReply(reply, rules, opponent);
            if (callback) callback(opponent);
        },
        failed);
}
