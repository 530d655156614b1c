// The ranked and grand arenas' matching: the next opponent's team rebuilt from the reply, with its
// passive bonuses and formation stored where the arena fight reads them.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "arena_next_match_generated.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "data/records/info_equip.h"
#include "net/messages/other_team_records.h"
#include "net/messages/packet_manager_arena.h"
#include "platform/core/log.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Opponent = PacketManager::Arena::NewArenaOpponent;
using Info = proto::proto_matchingUserInfo;
using MatchingRules = PacketManager::Arena::MatchingRules;

// The kind goes into every write of the enemy board and decides the highest slot accepted there.
// getMatchingUser turns each arena type other than 0 into the grand kind, so no third value gets
// this far.
constexpr int kRankedKind = 0;
constexpr int kGrandKind = 1;
// Upper bounds for a board entry's slot: an entry on slot 6 is kept in the grand arena and left
// out in the ranked one.
constexpr int kRankedTeam = 5;
constexpr int kGrandTeam = 10;
// Both arenas hand out the slots 1 to 5 to heroes the board does not name.
constexpr int kFreeSlots = 5;
// On one of these results readReply stops before it looks at the info, so the callback gets an
// opponent with the result and no team, and the stored bonuses and board stay as they were.
constexpr std::uint8_t kRefusals[] = {4, 50, 51};

// The two matchings share their request and reply types, which lets one builder and one reader
// serve both; only the name and the path differ.
constexpr Message<proto::proto_getMatchingUser, proto::proto_matchingUserReply> kRankedMatching{
    .name = "getMatchingUser", .path = "v10/user/arenaRanking/getMatchingUser", .result = ResultKind::OneByte};
constexpr Message<proto::proto_getMatchingUser, proto::proto_matchingUserReply> kGrandMatching{
    .name = "getArenaGrandMatchingUser", .path = "v5/user/arenaGrand/getArenaGrandMatchingUser",
    .result = ResultKind::OneByte};

// A missing list reads as empty.
template <class List, class Each>
void forEach(const List* list, Each each) {
    if (list == nullptr) return;
    for (const auto* entry : *list) each(entry);
}

// Fills opponent.equipment, which heroes() searches by unique id, so it has to run first. A piece
// the tables lack is logged and dropped, and a hero wearing it is then looked up in a list that
// does not hold it.
void pieces(const Info& info, Opponent& opponent) {
    const EquipmentTables& tables = GameManager::getInstance().equipment();
    forEach(info.equipments(), [&](const proto::proto_matchingEquipment* entry) {
        const InfoEquip* record = tables.GetEquip(entry->equip_idx());
        if (record == nullptr) {
            platform::Log::info(ZubUtils::format("arena next match: no equipment %d in the tables", entry->equip_idx()));
            return;
        }
        // The opponent's levels and options go on a new piece built from the record, so the shared
        // equipment tables keep their own values.
        auto* piece = new InfoEquip(record);
        piece->setUniqueId(entry->uid());
        // A relic gets rare level 1 whatever the reply carries.
        piece->setRareLevel(record->isRelic() ? 1 : entry->rare_level());
        piece->setReinforceLevel(entry->reinforce());
        piece->setGrade(entry->grade());
        // Options are numbered from 1 in the order of the reply, so three of them land in slots 1,
        // 2 and 3.
        int slot = 1;
        forEach(entry->options(), [&](const proto::proto_matchingOption* option) {
            piece->addOption(slot++, option->kind(), option->value());
        });
        // FlatBuffers gives a null pointer for a string that was not sent, and that becomes an
        // empty socket text.
        piece->setSocket(entry->socket() != nullptr ? entry->socket()->str() : std::string());
        other_team::adoptAtBack(opponent.equipment, piece);
    });
}

// Heroes go to the front, so the list holds them in the reverse order of the reply.
void heroes(const flatbuffers::Vector<const proto::proto_matchingHero*>* entries, bool supporters,
            Opponent& opponent) {
    if (entries == nullptr) return;
    const CharacterTables& characters = GameManager::getInstance().characters();
    // Plain pointers to the pieces that pieces() has already put into the opponent; the lookup
    // below takes them as a vector.
    const std::vector<InfoEquip*> worn(opponent.equipment.begin(), opponent.equipment.end());
    platform::RefVector<InfoUnit>& list = supporters ? opponent.supporters : opponent.team;
    for (const proto::proto_matchingHero* entry : *entries) {
        // Legends have a table of their own, so the same hero_idx can stand for different records
        // depending on this flag.
        const bool legend = entry->legend() != 0;
        const InfoUnit* record =
            legend ? characters.GetLegendCharacterInfo(entry->hero_idx()) : characters.GetCharacterInfo(entry->hero_idx());
        if (record == nullptr) {
            platform::Log::warning(ZubUtils::format("arena next match: no hero %d in the tables, skipped", entry->hero_idx()));
            continue;
        }
        auto* hero = new InfoUnit(*record);
        hero->setLevel(entry->level());
        hero->setEvolution(entry->evolution());
        hero->setReinforce(entry->reinforce());
        hero->setCostumeIdx(entry->costume_idx());
        // A starting value: costumes() runs later and overwrites it for the heroes whose costume
        // the reply lists.
        hero->setCostumeLv(1);
        hero->setArtifactLevel(entry->artifact_level());
        // Slot 0 means not placed yet. formation() relies on it to find the heroes that may still
        // take a free slot.
        hero->setSlot(0);
        if (supporters) hero->setSupportSkill(entry->support_skill());
        hero->isLegend(legend);
        hero->setLegendUnlocked(entry->legend_open() != 0);
        // The reply has one field per worn piece; gathered in order, slot n reads uids[n - 1].
        // InfoCharacter::kEquipmentSlots must not grow past these six, or the loop below reads
        // beyond the array.
        const int uids[] = {entry->equip_uid_1(), entry->equip_uid_2(), entry->equip_uid_3(),
                            entry->equip_uid_4(), entry->equip_uid_5(), entry->equip_uid_6()};
        // Heroes A, B, C in the reply become the list C, B, A. formation() walks it from the
        // front, so C is the first to be offered a free slot.
        other_team::adoptAtFront(list, hero);
        for (int slot = 1; slot <= InfoCharacter::kEquipmentSlots; ++slot) {
            const int uid = uids[slot - 1];
            // A uid of 0 stands for an empty slot, which is left as the new hero has it.
            if (uid == 0) continue;
            hero->setEquipment(slot, GameManager::GetRecvDataEquipmentInfo(worn, static_cast<std::uint32_t>(uid)));
        }
    }
}

// A later entry for the same hero wins.
void costumes(const Info& info, MatchingRules rules, Opponent& opponent) {
    const CharacterTables& characters = GameManager::getInstance().characters();
    forEach(info.costumes(), [&](const proto::proto_matchingCostume* entry) {
        const InfoCostume* costume = characters.GetCharacterCostume(entry->costume_idx());
        if (costume == nullptr) return;
        for (InfoUnit* hero : opponent.team) {
            // The rules choose which number of the hero is compared with the costume's character:
            // the index for the hub, getRid() otherwise. The loop does not stop at the first
            // match, so all heroes sharing that number take the level.
            const int owner = rules == MatchingRules::Hub ? hero->getIdx() : hero->getRid();
            if (owner == costume->getCharacterId()) hero->setCostumeLv(entry->level());
        }
    });
}

// Adds at most one pet and one zuvuvor. Either may be missing from the reply, and a pet unknown to
// the tables is passed over without a log line, so the lists can stay empty.
void companions(const Info& info, Opponent& opponent) {
    const CharacterTables& characters = GameManager::getInstance().characters();
    if (const proto::proto_matchingPet* entry = info.pet()) {
        if (const InfoPet* record = characters.GetPetInfo(entry->pet_idx())) {
            auto* pet = new InfoPet(*record);
            pet->setEvolution(entry->evolution());
            const int levels[] = {entry->skill_level_1(), entry->skill_level_2(), entry->skill_level_3(),
                                  entry->skill_level_4()};
            // Pet skills count from 1 while the array counts from 0: skill 1 takes levels[0] and
            // skill 4 takes levels[3].
            for (int skill = 1; skill <= 4; ++skill) pet->setPetSkillLevel(skill, levels[skill - 1]);
            other_team::adoptAtBack(opponent.pets, pet);
        }
    }
    const proto::proto_matchingZuvuvor* entry = info.zuvuvor();
    if (entry == nullptr) return;
    if (InfoMonster* zuvuvor = other_team::zuvuvorOf(*entry)) other_team::adoptAtBack(opponent.zuvuvors, zuvuvor);
}

// Writes to the shared UserInfo, not to the opponent, so the bonuses of one matching stay there
// until the next one replaces them. Each set is reset before it is filled, so that nothing of the
// last opponent is mixed in, even when the reply has no list.
void passives(const Info& info) {
    UserInfo& user = UserInfo::getInstance();
    InfoGuild& guild = *user.getAnotherGuildInfo();
    guild.initGuildPassive();
    forEach(info.guild_passives(),
            [&](const proto::proto_matchingPassive* entry) { guild.addGuildPassive(entry->passive(), entry->level()); });
    // The position in this array is the kind given to the job passives, 0 or 1. It has nothing to
    // do with the arena kind used by formation().
    const flatbuffers::Vector<const proto::proto_matchingJobSkill*>* lists[] = {info.job_skills(), info.job_skills_2()};
    for (int kind = 0; kind < 2; ++kind) {
        user.clearJobPassives(kind, false);
        forEach(lists[kind], [&](const proto::proto_matchingJobSkill* entry) {
            user.addJobPassive(kind, entry->job_type(), entry->passive(), entry->level(), false);
        });
    }
}

// Board entries naming a hero give each hero of that index their slot, which leaves the free
// slots by the rules; the entries without a hero hand the free slots 1 to 5, in order, to the
// heroes still without one, each on the cell of the next such entry. Entries off the board or
// outside the team's slots are left out; the hub takes a hero named on no slot as unplacing it,
// so its cell forgets the last opponent's slot.
void formation(const Info& info, int kind, MatchingRules rules, Opponent& opponent) {
    UserInfo& user = UserInfo::getInstance();
    std::vector<int> freeSlots;
    for (int slot = 1; slot <= kFreeSlots; ++slot) freeSlots.push_back(slot);
    const int lastSlot = kind == kRankedKind ? kRankedTeam : kGrandTeam;
    std::vector<flatbuffers::uoffset_t> withoutHero;
    // Without a board the stored cells stay untouched and the heroes keep slot 0.
    if (info.board() == nullptr) return;
    const auto& board = *info.board();
    for (flatbuffers::uoffset_t i = 0; i < board.size(); ++i) {
        const proto::proto_matchingBoard& entry = *board.Get(i);
        // Checked before any write, so a refused entry changes neither the cell nor a hero. An
        // entry with a hero on slot 0 passes for the hub only, while an entry without a hero may
        // carry slot 0 under all rules.
        if (entry.cell() < 1 || entry.cell() > PacketManager::Arena::kBoardCells || entry.slot() < 0 ||
            entry.slot() > lastSlot || (rules != MatchingRules::Hub && entry.hero_idx() != 0 && entry.slot() == 0)) {
            platform::Log::warning(ZubUtils::format("arena matching: board entry of cell %d, slot %d left out",
                                                    entry.cell(), entry.slot()));
            continue;
        }
        // Written before the heroes are searched, so the cell takes the slot even if nobody in the
        // team has that index. For an entry without a hero this is provisional: the last loop may
        // write the cell again.
        user.setArenaEnemyLocation(kind, entry.cell(), entry.slot());
        if (entry.hero_idx() == 0) {
            withoutHero.push_back(i);
            continue;
        }
        bool fielded = false;
        // The search goes on after a match, so two heroes with the same index both get this slot.
        for (InfoUnit* hero : opponent.team) {
            if (hero->getIdx() != entry.hero_idx()) continue;
            hero->setSlot(entry.slot());
            fielded = true;
        }
        // The hub keeps a slot free when its named hero is not in the team; the other rules use it
        // up. With such a hero on slot 2, the hub still has 1 to 5 to hand out, the others 1, 3, 4
        // and 5.
        if (!fielded && rules == MatchingRules::Hub) continue;
        const auto taken = std::find(freeSlots.begin(), freeSlots.end(), entry.slot());
        // The slot may be 0, above 5 or already taken, and erasing the end iterator would be
        // undefined behaviour.
        if (taken != freeSlots.end()) freeSlots.erase(taken);
    }
    std::sort(withoutHero.begin(), withoutHero.end());
    std::size_t next = 0;
    // If the named entries used slots 1 and 3, the free ones are 2, 4 and 5: the first hero
    // without a slot gets 2 on the cell of the first entry without a hero, the next gets 4 on the
    // second. It ends when entries or slots run out, and the remaining heroes stay on slot 0.
    for (InfoUnit* hero : opponent.team) {
        if (next == withoutHero.size() || freeSlots.empty()) break;
        if (hero->getSlot() != 0) continue;
        const int slot = freeSlots.front();
        freeSlots.erase(freeSlots.begin());
        hero->setSlot(slot);
        user.setArenaEnemyLocation(kind, board.Get(withoutHero[next])->cell(), slot);
        ++next;
    }
}

// The order matters: heroes() looks up what pieces() built, and costumes() and formation() change
// the heroes it made. The result is stored first, so that the callback has it whichever way this
// returns.
void readReply(const VerifiedReply<proto::proto_matchingUserReply>& reply, int kind, MatchingRules rules,
               Opponent& opponent) {
    opponent.result = reply.result();
    if (std::find(std::begin(kRefusals), std::end(kRefusals), opponent.result) != std::end(kRefusals)) return;
    const Info* info = reply->info();
    if (info == nullptr) {
        // Tells the callback that the result was no refusal but that there is nobody to fight.
        opponent.hasInfo = false;
        return;
    }
    opponent.userIdx = info->user_idx();
    opponent.nickname = info->nickname() != nullptr ? info->nickname()->str() : std::string();
    opponent.grade = info->grade();
    opponent.value2 = info->value_2();
    opponent.value3 = info->point();
    opponent.value5 = info->value_5();
    opponent.value6 = info->value_6();
    opponent.value7 = info->value_7();
    pieces(*info, opponent);
    heroes(info->heroes(), false, opponent);
    // The hub fights no empty team, so that reply leaves the last opponent's bonuses and board.
    if (rules == MatchingRules::Hub && opponent.team.empty()) return;
    costumes(*info, rules, opponent);
    companions(*info, opponent);
    passives(*info);
    formation(*info, kind, rules, opponent);
}

}  // namespace

// Asks for an opponent by nickname and rebuilds it from the reply in a new Opponent. The callback
// also runs for the refusals and for a reply without info, so it has to look at result and hasInfo
// before it uses the team.
void PacketManager::Arena::getMatchingUser(int arenaType, const std::string& nickname, MatchingCallback callback,
                                           const std::function<void()>& failed, MatchingRules rules) {
    const int kind = arenaType == kRankedKind ? kRankedKind : kGrandKind;
    send(
        kind == kRankedKind ? kRankedMatching : kGrandMatching,
        [nickname](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_getMatchingUser(fbb, header, fbb.CreateString(nickname));
        },
        [kind, rules, callback = std::move(callback)](const VerifiedReply<proto::proto_matchingUserReply>& reply) {
            Opponent opponent;
            readReply(reply, kind, rules, opponent);
            if (callback) callback(opponent);
        },
        failed);
}
