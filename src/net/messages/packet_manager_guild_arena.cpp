/*
 * Exchanges the guild arena's teams and formations with the server. Team replies pair a list of
 * slots with a list of unit tables; from these a map of team, slot and newly made hero is built,
 * and the map's holder owns one reference to each hero. Formations do not travel in that map but
 * are written into UserInfo, from where updateGuildArenaLocation later sends the own side back.
 * The matching read joins all of this for both sides and adds costume levels and guild passives. A
 * callback that receives a map takes over its heroes and ends with releaseTeams; without a
 * callback the handlers release them.
 */
#include "net/messages/packet_manager_guild_arena.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "guild_generated.h"
#include "net/messages/equipment_entry.h"
#include "net/messages/other_hero_record.h"
#include "platform/core/log.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using TeamsMap = PacketManager::GuildArena::TeamsMap;
using SlotList = flatbuffers::Vector<const proto::proto_arenaGuildSlot_v1*>;
using BoardList = flatbuffers::Vector<const proto::proto_arenaGuildBorad*>;
using CostumeList = flatbuffers::Vector<const proto::proto_arenaGuildCostume*>;
using PassiveList = flatbuffers::Vector<const proto::proto_guildPassive*>;
// Units are tables, so their vector holds offsets; the lists above hold structs stored in line.
// Being a template, it serves both the plain unit and the detailed one of the matching reply.
template <class Unit>
using UnitList = flatbuffers::Vector<flatbuffers::Offset<Unit>>;
using MatchingReply = proto::proto_arenaGuildMatchingInfoReply;

// Teams count from 1 to 3 and cells from 1 to 49, in the replies as in the formation store; 0 is
// not a valid number for either.
constexpr int kArenaTeams = 3;
constexpr int kArenaBoardCells = 49;
// Three teams of a whole board each; fewer entries mean the server kept no formation.
constexpr std::uint32_t kArenaFullBoard = kArenaTeams * kArenaBoardCells;
// Without a kept formation, cells 1 to 10 take the slot of their own number and the other cells
// take slot 0.
constexpr int kArenaDefaultSlots = 10;

constexpr Message<NoBody, proto::proto_readArenaGuildMySlotReply> kReadGuildArenaMyInfo{
    .name = "readGuildArenaMyInfo",
    .path = "v2/user/arenaGuild/readArenaGuildMySlot",
    .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readGuildArenaBossSlotReply> kReadGuildArenaBossInfo{
    .name = "readGuildArenaBossInfo",
    .path = "v1/user/arenaGuild/readGuildArenaBossSlot",
    .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readArenaGuildSlotReply> kReadGuildArenaOtherInfo{
    .name = "readGuildArenaOtherInfo",
    .path = "v2/user/arenaGuild/readArenaGuildSlot",
    .method = HttpMethod::Get};
// Only these codes bring up a text. The matching handler walks this table itself, so a code not
// listed here just hides the loading display.
constexpr ResultText kMatchingAlerts[] = {
    {14, "common_636", ResultReport::Alert},  {27, "common_516", ResultReport::Alert},
    {28, "common_566", ResultReport::Alert},  {29, "common_1138", ResultReport::Alert},
    {30, "common_1505", ResultReport::Alert}, {31, "common_633", ResultReport::Alert},
    {32, "common_530", ResultReport::Alert}};
// The code after which the deck editor closes: its team can no longer be matched.
constexpr std::int32_t kMatchingClosesDeckEditor = 30;
constexpr Message<proto::proto_arenaGuildMatchingInfo, MatchingReply> kReadGuildArenaMatchingInfo{
    .name = "readGuildArenaMatchingInfo",
    .path = "v3/user/arenaGuild/arenaGuildMatchingInfo",
    .result = ResultKind::OneByte,
    .failures = kMatchingAlerts};
constexpr Message<NoBody, proto::proto_readArenaGuildGradeRankListReply> kReadGuildArenaRank{
    .name = "readGuildArenaRank",
    .path = "v0/user/arenaGuild/readArenaGuildGradeRankList",
    .method = HttpMethod::Get};
constexpr Message<proto::proto_updateGuildArenaBoardList, proto::proto_updateGuildArenaBoardListReply>
    kUpdateGuildArenaLocation{.name = "updateGuildArenaLocation",
                              .path = "v0/user/arenaGuild/updateGuildArenaBoardList",
                              .result = ResultKind::OneByte};
constexpr Message<proto::proto_finishRoundRandomBuffGuildArenaInfo, proto::proto_finishRoundRandomBuffGuildArenaInfoReply>
    kFinishRoundGuildArena{.name = "finishRoundGuildArena",
                           .path = "v0/user/arenaGuild/FinishRoundRandomBuffGuildArenaInfo",
                           .result = ResultKind::OneByte};

// Indexing a missing key inserts an empty slot map. Teams 1 to 3 are therefore present in every
// result, and a reader finds an empty team where nothing was sent.
TeamsMap emptyArenaTeams() {
    TeamsMap teams;
    for (int team = 1; team <= kArenaTeams; ++team) teams[team];
    return teams;
}

// A new hero of the character (or legend) record, or null when the tables lack it.
template <class Hero>
OtherHeroRecord* arenaHeroOf(const Hero& hero, bool legend) {
    // Characters and legends are looked up in separate tables, so the flag has to belong to the
    // same hero as the index. The new hero carries the reference from its creation, which the
    // caller must pass on or release.
    const CharacterTables& tables = GameManager::getInstance().characters();
    const InfoUnit* record = legend ? tables.GetLegendCharacterInfo(hero.character_index())
                                    : tables.GetCharacterInfo(hero.character_index());
    if (record == nullptr) {
        platform::Log::info(ZubUtils::format("guild arena reply: no %s hero %d in the tables",
                                             legend ? "legend" : "character", hero.character_index()));
        return nullptr;
    }
    auto* unit = new OtherHeroRecord(*record);
    unit->setLevel(hero.level());
    unit->setEvolution(hero.evolution());
    unit->setReinforce(hero.reinforce());
    unit->setCostumeIdx(hero.costume());
    return unit;
}

// The team reads' hero: the owner from the unit table.
InfoUnit* arenaUnitOf(const proto::proto_arenaGuildUnit& table, std::uint32_t tempValue) {
    if (table.hero() == nullptr) return nullptr;
    OtherHeroRecord* unit = arenaHeroOf(*table.hero(), table.hero()->legend());
    if (unit == nullptr) return nullptr;
    unit->setUserIdxForCvC(table.user_index());
    // The value is kept twice because a float holds whole numbers exactly only up to 16777216:
    // 16777217 would come back as 16777216. The roster id keeps the integer unchanged.
    unit->setTempValue(static_cast<float>(tempValue));
    unit->setRosterIdForCvC(tempValue);
    return unit;
}

// The matching's hero, with its costume level, legend flags and pieces; the owner from the slot.
InfoUnit* arenaUnitOf(const proto::proto_arenaGuildUnitDetail& table,
                      const proto::proto_arenaGuildSlot_v1& slot) {
    if (table.hero() == nullptr) return nullptr;
    const proto::proto_arenaGuildHeroDetail& hero = *table.hero();
    OtherHeroRecord* unit = arenaHeroOf(hero, hero.legend());
    if (unit == nullptr) return nullptr;
    // A starting level: applyArenaCostumes replaces it later for heroes whose owner and character
    // match a costume in the reply, and the others stay at 1.
    unit->setCostumeLv(1);
    // The owner and the value come from the slot, not from the unit table. arenaSlotUnit has
    // already found the two equal, so either would name the same hero.
    unit->setUserIdxForCvC(clampedNumber<int>(slot.user_index(), {"arenaUnitOf", "user_index"}));
    unit->setTempValue(clampedNumber<float>(slot.temp_value(), {"arenaUnitOf", "temp_value"}));
    unit->setRosterIdForCvC(slot.temp_value());
    unit->isLegend(hero.legend());
    unit->setLegendUnlocked(hero.legend_unlocked());
    if (const auto* pieces = table.equipments()) {
        for (const proto::proto_userEquipmentInfo* entry : *pieces) {
            InfoEquip* piece = EquipmentEntry::recordOf(*entry);
            // A piece the tables lack costs the hero only that piece; the rest are still put on.
            if (piece == nullptr) {
                platform::Log::info(
                    ZubUtils::format("guild arena reply: no equipment %d in the tables", entry->index()));
                continue;
            }
            unit->wear(piece);
        }
    }
    return unit;
}

// Finds the unit by owner and value together, since one owner may have several units. The first
// match is used, and the result is a new hero owned by the caller, or null when no unit matches.
InfoUnit* arenaSlotUnit(const UnitList<proto::proto_arenaGuildUnit>* units,
                        const proto::proto_arenaGuildSlot_v1& slot) {
    if (units == nullptr) return nullptr;
    for (const proto::proto_arenaGuildUnit* table : *units) {
        // exactNumber gives an optional, and an empty one never equals a plain number. An owner
        // index that cannot be converted thus matches no slot.
        if (exactNumber<std::uint32_t>(table->user_index(), {"arenaSlotUnit", "user_index"}) ==
                slot.user_index() &&
            table->temp_value() == slot.temp_value())
            return arenaUnitOf(*table, slot.temp_value());
    }
    return nullptr;
}

// The matching takes the last table of the slot's owner and value.
InfoUnit* arenaSlotUnit(const UnitList<proto::proto_arenaGuildUnitDetail>* units,
                        const proto::proto_arenaGuildSlot_v1& slot) {
    if (units == nullptr) return nullptr;
    // Only the pointer is remembered while searching, and the hero is made after the loop.
    // Building one at each match would leave the earlier heroes to be released.
    const proto::proto_arenaGuildUnitDetail* found = nullptr;
    for (const proto::proto_arenaGuildUnitDetail* table : *units) {
        if (exactNumber<std::uint32_t>(table->user_index(), {"arenaSlotUnit", "user_index"}) ==
                slot.user_index() &&
            table->temp_value() == slot.temp_value())
            found = table;
    }
    return found != nullptr ? arenaUnitOf(*found, slot) : nullptr;
}

template <class Unit>
TeamsMap arenaTeamsOf(const SlotList* slots, const UnitList<Unit>* units) {
    // Even a reply without slots returns the three empty teams, not an empty map.
    TeamsMap teams = emptyArenaTeams();
    if (slots == nullptr) return teams;
    for (const proto::proto_arenaGuildSlot_v1* slot : *slots) {
        const std::optional<int> team = exactNumber<int>(slot->team(), {"arenaTeamsOf", "team"});
        const std::optional<int> place = exactNumber<int>(slot->slot(), {"arenaTeamsOf", "slot"});
        // An entry whose team or slot cannot be converted is dropped. Clamping it instead could
        // put the hero over another one's slot.
        if (!team || !place) continue;
        // A reference into the map, so the assignment below fills the entry directly. Indexing
        // creates the entry as null, which is how a first use of the slot is told from a repeated
        // one.
        InfoUnit*& held = teams[*team][*place];
        // A slot sent twice keeps the later hero; the earlier one is nobody's.
        if (held != nullptr) static_cast<platform::Ref*>(held)->release();
        // This may store null when no unit belongs to the slot. The entry then stays in the map,
        // so code that walks a team has to test each hero.
        held = arenaSlotUnit(units, *slot);
    }
    return teams;
}

// Searches with find because indexing would add empty teams and slots to the caller's map. The
// hero returned is only borrowed; null stands for no map, no such team, no such slot or a slot
// without a hero.
InfoUnit* arenaTeamsUnit(TeamsMap* teams, int team, int slot) {
    if (teams == nullptr) return nullptr;
    const auto side = teams->find(team);
    if (side == teams->end()) return nullptr;
    const auto unit = side->second.find(slot);
    return unit != side->second.end() ? unit->second : nullptr;
}

// Writes a side's formation store; with the side's map, each placed hero learns its slot.
void applyArenaFormation(bool own, const BoardList* boards, TeamsMap* teams) {
    UserInfo& user = UserInfo::getInstance();
    // A full board is 3 times 49, or 147 entries. With 146 the whole list is set aside and the
    // default formation below is written instead of a partly filled one.
    if (boards != nullptr && boards->size() >= kArenaFullBoard) {
        for (const proto::proto_arenaGuildBorad* board : *boards) {
            const auto team = clampedNumber<int>(board->team(), {"applyArenaFormation", "team"});
            const auto cell = clampedNumber<int>(board->cell(), {"applyArenaFormation", "cell"});
            const auto slot = clampedNumber<int>(board->slot(), {"applyArenaFormation", "slot"});
            // The limits are tested on the numbers as sent, not on the clamped ones, so a number
            // changed by clamping cannot pass as a real team or cell. The log line shows the sent
            // values too.
            if (board->team() < 1 || board->team() > kArenaTeams || board->cell() < 1 ||
                board->cell() > static_cast<std::uint32_t>(kArenaBoardCells)) {
                platform::Log::info(
                    ZubUtils::format("guild arena reply: board entry of team %u cell %u ignored",
                                     board->team(), board->cell()));
                continue;
            }
            user.setCompanyArenaLocation(own, team, cell, slot);
            // The hero is looked up by slot, not by cell: the cell is where it stands, the slot is
            // its key in the team map.
            if (InfoUnit* unit = arenaTeamsUnit(teams, team, slot)) unit->setSlot(slot);
        }
        // Leaves before the default formation, which would overwrite what was just stored.
        return;
    }
    for (int team = 1; team <= kArenaTeams; ++team) {
        for (int cell = 1; cell <= kArenaBoardCells; ++cell) {
            // Cell 10 gets slot 10, cell 11 gets slot 0. All 49 cells are written for each team,
            // so nothing of an earlier formation remains.
            user.setCompanyArenaLocation(own, team, cell, cell <= kArenaDefaultSlots ? cell : 0);
            // In this layout the cell number doubles as the slot number, so it serves as the key
            // for the hero as well.
            if (InfoUnit* unit = arenaTeamsUnit(teams, team, cell)) unit->setSlot(cell);
        }
    }
}

// Needs the finished teams, because it matches on the owner that arenaUnitOf stored in each hero.
void applyArenaCostumes(const CostumeList* costumes, TeamsMap& teams) {
    if (costumes == nullptr) return;
    const CharacterTables& tables = GameManager::getInstance().characters();
    for (const proto::proto_arenaGuildCostume* worn : *costumes) {
        // The reply names a costume, while the heroes are known by character; the costume table
        // links the two. A costume of character 5 worn by user 9 changes only heroes that have
        // both that index and that owner, in whichever team they stand.
        const InfoCostume* costume = tables.GetCharacterCostume(worn->costume_index());
        if (costume == nullptr) continue;
        for (auto& [team, slots] : teams) {
            for (auto& [slot, unit] : slots) {
                if (unit != nullptr && unit->getUserIdxForCvC() == worn->user_index() &&
                    unit->getIdx() == costume->getCharacterId())
                    unit->setCostumeLv(worn->costume_level());
            }
        }
    }
}

void applyArenaPassives(InfoGuild& guild, const PassiveList* passives) {
    // Emptied before the null test, so a side sent without passives does not fight on with those
    // of an earlier match.
    guild.initGuildPassive();
    if (passives == nullptr) return;
    for (const proto::proto_guildPassive* passive : *passives)
        guild.addGuildPassive(passive->kind(), passive->level());
}

// Settles who owns the heroes: a set callback receives the map and with it the duty to release
// them; otherwise they are released here, as nobody else could reach them.
template <class Callback, class... Values>
void handArenaTeams(const Callback& callback, const char* body, TeamsMap teams, Values&&... more) {
    if (callback) {
        callback(body, std::move(teams), std::forward<Values>(more)...);
        return;
    }
    PacketManager::GuildArena::releaseTeams(teams);
}

}  // namespace

// Gives back the one reference the map holds for each hero. The map itself is not changed and
// still contains the pointers, so it must be released only once and its heroes not used through it
// afterwards.
void PacketManager::GuildArena::releaseTeams(const TeamsMap& teams) {
    for (const auto& [team, slots] : teams) {
        for (const auto& [slot, unit] : slots) {
            if (unit != nullptr) static_cast<platform::Ref*>(unit)->release();
        }
    }
}

void PacketManager::GuildArena::readGuildArenaMyInfo(MyInfoCallback callback) {
    sendForUser(
        kReadGuildArenaMyInfo,
        [callback = std::move(callback)](const VerifiedReply<proto::proto_readArenaGuildMySlotReply>& reply) {
            // The map covers only units placed in a slot, while the list below covers every unit
            // sent. A hero in both exists as two separate objects, so a change to one does not
            // show in the other.
            TeamsMap teams = arenaTeamsOf(reply->slots(), reply->units());
            platform::RefVector<InfoUnit> units;
            if (const auto* tables = reply->units()) {
                for (const proto::proto_arenaGuildUnit* table : *tables) {
                    if (InfoUnit* unit = arenaUnitOf(*table, table->temp_value())) {
                        units.pushBack(unit);
                        // The list holds its own reference, so the one from creation is dropped at
                        // once. The heroes in the map are different: they keep theirs until
                        // releaseTeams.
                        static_cast<platform::Ref*>(unit)->release();
                    }
                }
            }
            // No team map is passed, so only the formation store is written and the heroes of this
            // reply are not told their slot.
            applyArenaFormation(true, reply->locations(), nullptr);
            if (!callback) {
                releaseTeams(teams);
                return;
            }
            callback(reply.body(), std::move(teams), std::move(units));
        });
}

void PacketManager::GuildArena::readGuildArenaBossInfo(TeamsCallback callback, const std::function<void()>& failed) {
    sendForUser(
        kReadGuildArenaBossInfo,
        [callback = std::move(callback)](const VerifiedReply<proto::proto_readGuildArenaBossSlotReply>& reply) {
            TeamsMap teams = arenaTeamsOf(reply->slots(), reply->units());
            // Writes the own side's store, the same one readGuildArenaMyInfo and the matching
            // write, so the reply handled last decides what updateGuildArenaLocation would send.
            applyArenaFormation(true, reply->locations(), nullptr);
            handArenaTeams(callback, reply.body(), std::move(teams));
        },
        failed);
}

void PacketManager::GuildArena::readGuildArenaOtherInfo(int first, int second, TeamsCallback callback,
                                                      const std::function<void()>& failed) {
    // The two numbers become path values in this order. The reply brings teams only and leaves
    // both stored formations as they are.
    send(kReadGuildArenaOtherInfo, std::vector<std::string>{std::to_string(first), std::to_string(second)},
         [callback = std::move(callback)](const VerifiedReply<proto::proto_readArenaGuildSlotReply>& reply) {
             handArenaTeams(callback, reply.body(), arenaTeamsOf(reply->slots(), reply->units()));
         },
         failed);
}

void PacketManager::GuildArena::readGuildArenaMatchingInfo(MatchingCallback callback) {
    const auto guildIdx = static_cast<std::uint32_t>(UserInfo::getInstance().getGuildInfo()->getIdx());
    send(
        kReadGuildArenaMatchingInfo,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_arenaGuildMatchingInfo(fbb, header, guildIdx);
        },
        [callback = std::move(callback)](const VerifiedReply<MatchingReply>& reply) {
            if (!reply.succeeded()) {
                const MessageScreens& shown = screens();
                // Done for every refusal, before the code is looked up. The callback does not run
                // on this path, so a caller must not rely on it to end its waiting state.
                MessageScreens::call(shown.hideLoading);
                for (const ResultText& known : kMatchingAlerts) {
                    if (known.code != reply.result()) continue;
                    // The editor is closed before the text is shown, so the order here matters to
                    // what the player sees.
                    if (known.code == kMatchingClosesDeckEditor) MessageScreens::call(shown.hideDeckEditor);
                    reportFailure(kMatchingAlerts, reply.result());
                }
                return;
            }
            // The steps build on each other: the teams must exist before costumes can be matched
            // to their heroes, and before the formation can tell each hero its slot.
            TeamsMap own = arenaTeamsOf(reply->own_slots(), reply->own_units());
            applyArenaCostumes(reply->own_costumes(), own);
            TeamsMap opponent = arenaTeamsOf(reply->opponent_slots(), reply->opponent_units());
            applyArenaCostumes(reply->opponent_costumes(), opponent);
            applyArenaFormation(true, reply->own_locations(), &own);
            applyArenaFormation(false, reply->opponent_locations(), &opponent);
            UserInfo& user = UserInfo::getInstance();
            applyArenaPassives(*user.getGuildInfo(), reply->own_passives());
            applyArenaPassives(*user.getAnotherGuildInfo(), reply->opponent_passives());
            // Both sides were built for the callback alone, so without one both maps have to be
            // released. The formations and passives stay stored either way.
            if (!callback) {
                releaseTeams(own);
                releaseTeams(opponent);
                return;
            }
            callback(reply.body(), std::move(own), std::move(opponent));
        });
}

void PacketManager::GuildArena::readGuildArenaRank(ReplyCallback callback, const std::function<void()>& failed) {
    // The path takes the guild's index first and the player's second; both are read from the
    // player state at the call.
    send(kReadGuildArenaRank,
         std::vector<std::string>{std::to_string(UserInfo::getInstance().getGuildInfo()->getIdx()),
                                  std::to_string(UserInfo::getInstance().getUserIdx())},
         [callback = std::move(callback)](
             const VerifiedReply<proto::proto_readArenaGuildGradeRankListReply>& reply) {
             // The guild arena plays made today; the guild arena popup reads the standing itself.
             UserInfo::getInstance().guildArenaValue = reply->used_count();
             callBack(callback, reply.body());
         },
         failed);
}

// Sends the own formation as UserInfo holds it now, so a screen has to store its changes there
// before calling this.
void PacketManager::GuildArena::updateGuildArenaLocation(ReplyCallback callback, std::function<void()> failed) {
    UserInfo& user = UserInfo::getInstance();
    // Collected before the send as plain structs, one per stored cell, with the team number added
    // because the store keeps a list for each team.
    std::vector<proto::proto_arenaGuildBorad> boards;
    for (int team = 1; team <= kArenaTeams; ++team) {
        for (const StructArenaLocation& entry : user.getCompanyArenaLocationList(true, team))
            boards.emplace_back(static_cast<std::uint32_t>(team), static_cast<std::uint32_t>(entry.location),
                                static_cast<std::uint32_t>(entry.slot));
    }
    const auto guildIdx = static_cast<std::uint32_t>(user.getGuildInfo()->getIdx());
    send(
        kUpdateGuildArenaLocation,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The vector has to be finished before the message table is begun, since FlatBuffers
            // does not allow one object to be built inside another.
            const auto list = fbb.CreateVectorOfStructs(boards);
            return proto::Createproto_updateGuildArenaBoardList(fbb, header, guildIdx, list);
        },
        [callback = std::move(callback),
         failed](const VerifiedReply<proto::proto_updateGuildArenaBoardListReply>& reply) {
            if (reply.succeeded()) {
                callBack(callback, reply.body());
                return;
            }
            // A refusal arrives as a normal reply, so send does not run `failed` for it; this
            // handler does. That is why `failed` is copied into the handler and also passed to
            // send.
            platform::Log::info(ZubUtils::format("updateGuildArenaLocation: refused with %d", reply.result()));
            if (failed) failed();
        },
        failed);
}

void PacketManager::GuildArena::finishRoundGuildArena(int guildIdx, int opponent, int round,
                                                      ReplyCallback callback, const std::function<void()>& failed) {
    // The guild index comes from the caller here, not from the player state. passThrough is given
    // nothing but the callback, so this function itself stores nothing from the reply.
    send(
        kFinishRoundGuildArena,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_finishRoundRandomBuffGuildArenaInfo(
                fbb, header, static_cast<std::uint32_t>(guildIdx), static_cast<std::uint32_t>(opponent),
                static_cast<std::uint32_t>(round));
        },
        passThrough<proto::proto_finishRoundRandomBuffGuildArenaInfoReply>(std::move(callback)), failed);
}
