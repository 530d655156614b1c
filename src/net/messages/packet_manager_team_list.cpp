/*
 * Copies the server's teams into the player state and tracks which deck index each content uses. A
 * read for one content fills that content's team and, outside the monster park, also puts the
 * first equipment and skill texts on the hero records through TeamEquipment. The read of the whole
 * list clears the stored teams, refills them and keeps the texts without applying them to any
 * hero. In the reads the state is updated before the caller's callback runs, so a callback can use
 * the new teams at once.
 */
#include "net/messages/packet_manager_team_list.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "net/messages/packet_manager_team_equipment.h"
#include "platform/core/log.h"
#include "state/deck_info.h"
#include "state/deck_info_10_arena.h"
#include "state/user_info.h"
#include "team_list_generated.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;

// Shares its reply type with kTeamListReadAll, but here the rows describe one content's team,
// while there each row is a separate saved team.
constexpr Message<NoBody, proto::proto_userHeroSlotAll> kTeamListReadSlotAll{
    .name = "readUserSlotAll", .path = "v1/user/hero/slot/all", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_userHeroSlotAll> kTeamListReadAll{
    .name = "readUserHeroSlotAllList", .path = "v0/user/hero/slot/all/list", .method = HttpMethod::Get};
// The cover is part of the message itself; readStartUpDeckIdx avoids it by clearing the cover
// hooks in the options it sends with.
constexpr Message<NoBody, proto::proto_userContentSlot> kTeamListReadContentDeck{
    .name = "readContentDeckIdx",
    .path = "v0/user/hero/contents/slot",
    .method = HttpMethod::Get,
    .cover = true};
constexpr Message<proto::proto_updateUserHeroContentsSlot, proto::proto_unreadReply> kTeamListUpdateContentDeck{
    .name = "updateContentDeckIdx", .path = "v0/user/hero/contents/slot/update"};

constexpr int kTeamListWorldField = 0;
constexpr int kTeamListDungeon = 2;
constexpr int kTeamListGrandArena = 9;
constexpr int kTeamListMonsterPark = 14;

using TeamUnits = std::array<int, DeckInfo::kUnitSlots>;

// Puts the numbered reply fields into an array so that loops can use them: unit1 lands at index 0
// and unit5 at index 4. An id of 0 is an empty position.
TeamUnits teamListUnitsOf(const proto::proto_userHeroSlotInfo& team) {
    return {team.unit1(), team.unit2(), team.unit3(), team.unit4(), team.unit5()};
}

TeamUnits teamListSupportersOf(const proto::proto_userHeroSlotInfo& team) {
    return {team.support1(), team.support2(), team.support3(), team.support4(), team.support5()};
}

// The texts arrive with spaces the stored and applied forms leave out.
std::string teamListTextOf(const proto::proto_heroLayerSlotInfo& entry) {
    std::string text = entry.text() != nullptr ? entry.text()->str() : std::string();
    // Removes spaces everywhere, including inside quoted values, which these texts of numbers do
    // not suffer from: [{"e1": 7}] becomes [{"e1":7}].
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// A saved team of the deck list; the ten-hero team and indices past the list are none.
DeckInfo* teamListDeckOf(std::string_view message, int deckIdx) {
    // The lookup by index can also return the ten-hero team, so the result is compared with that
    // record before it is handed out. Callers must skip the row on null; the message name serves
    // the log line alone.
    UserInfo& user = UserInfo::getInstance();
    DeckInfo* deck = user.getDeckInfoByIdx(deckIdx);
    if (deck != nullptr && deck != user.getDeckInfo10Arena()) return deck;
    platform::Log::warning(ZubUtils::format("%s: reply deck index %d names no saved team; skipped",
                                            std::string(message), deckIdx));
    return nullptr;
}

// Index, name when given, the five fighters (hero 101 when all are empty) and the supporters.
void fillTeamListDeck(DeckInfo& deck, const proto::proto_userHeroSlotInfo& team) {
    deck.setDeckIdx(team.deck_index());
    // A reply without a name leaves the stored name as it is.
    if (team.name() != nullptr) deck.setDeckName(team.name()->str());
    const TeamUnits units = teamListUnitsOf(team);
    for (int slot = 0; slot < DeckInfo::kUnitSlots; ++slot) deck.setUnit(slot, units[static_cast<std::size_t>(slot)]);
    // Keeps a team from being stored without a fighter: 0,0,0,0,0 becomes 101,0,0,0,0, while
    // 0,0,102,0,0 stays as sent.
    if (std::all_of(units.begin(), units.end(), [](int id) { return id == 0; })) deck.setUnit(0, DeckInfo::kFirstHero);
    const TeamUnits supporters = teamListSupportersOf(team);
    for (int slot = 0; slot < DeckInfo::kSupporterSlots; ++slot)
        deck.setSupporter(slot, supporters[static_cast<std::size_t>(slot)]);
}

// The first equipment and supporter-skill texts of the reply become the team's and the heroes'.
void applyTeamListTexts(DeckInfo& deck, const proto::proto_userHeroSlotAll& reply) {
    // A missing or empty list leaves both the team's text and the heroes unchanged. The same holds
    // for the skills below, and the two lists are handled independently.
    if (reply.equipments() != nullptr && reply.equipments()->size() > 0) {
        const std::string text = teamListTextOf(*reply.equipments()->Get(0));
        deck.setEquipments(text);
        PacketManager::TeamEquipment::applyUnitEquipJson(text);
    }
    if (reply.skills() != nullptr && reply.skills()->size() > 0) {
        const std::string text = teamListTextOf(*reply.skills()->Get(0));
        deck.setSupporterSkill(text);
        PacketManager::TeamEquipment::applySupporterSkillJson(text);
    }
}

// Joins two rows of five into the ten-hero team: the first row fills slots 0 to 4 and the second 5
// to 9. The reply must hold at least one row, which applyUserSlotAll has checked before calling.
void applyGrandArenaTeam(const proto::proto_userHeroSlotAll& reply) {
    DeckInfo10Arena& deck = *UserInfo::getInstance().getDeckInfo10Arena();
    const proto::proto_userHeroSlotInfo& first = *reply.teams()->Get(0);
    deck.setDeckIdx(first.deck_index());
    if (first.name() != nullptr) deck.setDeckName(first.name()->str());
    const TeamUnits firstHalf = teamListUnitsOf(first);
    // Without a second row the back half is all zeros, which empties slots 5 to 9 instead of
    // leaving old heroes there.
    const TeamUnits secondHalf =
        reply.teams()->size() >= 2 ? teamListUnitsOf(*reply.teams()->Get(1)) : TeamUnits{};
    bool anyone = false;
    for (int slot = 0; slot < DeckInfo::kUnitSlots; ++slot) {
        const int front = firstHalf[static_cast<std::size_t>(slot)];
        const int back = secondHalf[static_cast<std::size_t>(slot)];
        deck.setUnit(slot, front);
        deck.setUnit(slot + DeckInfo::kUnitSlots, back);
        anyone = anyone || front >= 1 || back >= 1;
    }
    // The default hero is needed just when both halves are empty; one hero in the back half is
    // enough to leave the front empty.
    if (!anyone) deck.setUnit(0, DeckInfo::kFirstHero);
    // Supporters, pet and zuvuvor come from the first row; the second row contributes fighters
    // alone.
    const TeamUnits supporters = teamListSupportersOf(first);
    for (int slot = 0; slot < DeckInfo::kSupporterSlots; ++slot)
        deck.setSupporter(slot, supporters[static_cast<std::size_t>(slot)]);
    deck.setPet(first.pet());
    deck.setZuvuvor(first.zuvuvor());
    applyTeamListTexts(deck, reply);
}

// Chooses where the reply goes by the requested slot type. A reply without teams changes nothing,
// so the previous team stays in place.
void applyUserSlotAll(int slotType, const proto::proto_userHeroSlotAll& reply) {
    if (reply.teams() == nullptr || reply.teams()->size() == 0) return;
    const proto::proto_userHeroSlotInfo& first = *reply.teams()->Get(0);
    UserInfo& user = UserInfo::getInstance();
    // The park is no deck, so it returns before any deck index is recorded. Its positions count
    // from 1, and kMonParkSlots must not exceed the five units a row carries.
    if (slotType == kTeamListMonsterPark) {
        const TeamUnits park = teamListUnitsOf(first);
        for (int position = 1; position <= UserInfo::kMonParkSlots; ++position)
            user.setMonParkSlot(position, park[static_cast<std::size_t>(position - 1)]);
        return;
    }
    user.setContentDeckIdx(slotType, first.deck_index());
    // Has to branch off before teamListDeckOf, which turns the ten-hero team away as not being a
    // saved one.
    if (slotType == kTeamListGrandArena) {
        applyGrandArenaTeam(reply);
        return;
    }
    DeckInfo* deck = teamListDeckOf(kTeamListReadSlotAll.name, first.deck_index());
    // The content's deck index has already been recorded at this point, even though no team could
    // be filled.
    if (deck == nullptr) return;
    fillTeamListDeck(*deck, first);
    applyTeamListTexts(*deck, reply);
    MessageScreens::call(PacketManager::screens().refreshFighterStats);
}

void applyUserHeroSlotAllList(const proto::proto_userHeroSlotAll& reply) {
    UserInfo& user = UserInfo::getInstance();
    // The clear must come before the loops, which fill existing records found by index and create
    // none themselves.
    user.clearDeckInfos();
    if (const auto* teams = reply.teams()) {
        for (const proto::proto_userHeroSlotInfo* team : *teams) {
            DeckInfo* deck = teamListDeckOf(kTeamListReadAll.name, team->deck_index());
            if (deck == nullptr) continue;
            fillTeamListDeck(*deck, *team);
            deck->setPet(team->pet());
            deck->setZuvuvor(team->zuvuvor());
        }
    }
    // Teams, equipment and skills are separate lists matched by deck index, not by position, so
    // their lengths and order may differ.
    if (const auto* equipments = reply.equipments()) {
        for (const proto::proto_heroLayerSlotInfo* entry : *equipments) {
            if (DeckInfo* deck = teamListDeckOf(
                    kTeamListReadAll.name,
                    clampedNumber<int>(entry->deck_index(), {"applyUserHeroSlotAllList", "deck_index"})))
                deck->setEquipments(teamListTextOf(*entry));
        }
    }
    // As with the equipment, the skill texts are stored on their teams and the hero records stay
    // untouched.
    if (const auto* skills = reply.skills()) {
        for (const proto::proto_heroLayerSlotInfo* entry : *skills) {
            if (DeckInfo* deck = teamListDeckOf(
                    kTeamListReadAll.name,
                    clampedNumber<int>(entry->deck_index(), {"applyUserHeroSlotAllList", "deck_index"})))
                deck->setSupporterSkill(teamListTextOf(*entry));
        }
    }
}

}  // namespace

// The slot type is captured for the reply handler because it decides how the rows are read: as a
// park, a ten-hero team or a saved team.
void PacketManager::TeamList::readUserSlotAll(int slotType, const ReplyCallback& callback,
                                              const std::function<void()>& failed) {
    sendForUser(
        kTeamListReadSlotAll, {std::to_string(slotType)},
        [slotType, callback](const VerifiedReply<proto::proto_userHeroSlotAll>& reply) {
            applyUserSlotAll(slotType, *reply);
            callBack(callback, reply.body());
        },
        failed);
}

void PacketManager::TeamList::readUserSlotAllGrandArena(const ReplyCallback& callback) {
    readUserSlotAll(kTeamListGrandArena, callback);
}

void PacketManager::TeamList::readUserHeroSlotAllList(const ReplyCallback& callback) {
    sendForUser(kTeamListReadAll, [callback](const VerifiedReply<proto::proto_userHeroSlotAll>& reply) {
        applyUserHeroSlotAllList(*reply);
        callBack(callback, reply.body());
    });
}

void PacketManager::TeamList::readContentDeckIdx(int slotType, const ReplyCallback& callback) {
    sendContentDeckRead(slotType, callback, options());
}

// Shared by the ordinary and the start-up read, which differ in the options passed in. The index
// is recorded under the slot type the reply names, not the one that was requested.
void PacketManager::TeamList::sendContentDeckRead(int slotType, const ReplyCallback& callback, MessageOptions with) {
    MessageFrame::sendForUser(kTeamListReadContentDeck, {std::to_string(slotType)},
                              [callback](const VerifiedReply<proto::proto_userContentSlot>& reply) {
                                  // A slot type of no content is refused and logged by the player state.
                                  UserInfo::getInstance().setContentDeckIdx(reply->slot_type(), reply->deck_index());
                                  callBack(callback, reply.body());
                              },
                              std::move(with));
}

// Works on a copy of the usual options, so other messages keep their cover. Both hooks are cleared
// together, since lowering a cover that was not raised would leave the two out of step.
void PacketManager::TeamList::readStartUpDeckIdx(int slotType, const ReplyCallback& callback) {
    MessageOptions uncovered = options();
    uncovered.raiseCover = nullptr;
    uncovered.lowerCover = nullptr;
    sendContentDeckRead(slotType, callback, std::move(uncovered));
}

void PacketManager::TeamList::readFieldDeckIdx(const ReplyCallback& callback) {
    readStartUpDeckIdx(kTeamListWorldField, callback);
}

void PacketManager::TeamList::readDungeonDeckIdx(const ReplyCallback& callback) {
    readStartUpDeckIdx(kTeamListDungeon, callback);
}

// The reply handler is given the callback but not the index, so the player state is not updated
// here; a caller that needs the new index there has to set it or read it again.
void PacketManager::TeamList::updateContentDeckIdx(int slotType, int deckIdx, const ReplyCallback& callback) {
    send(
        kTeamListUpdateContentDeck,
        [slotType, deckIdx](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserHeroContentsSlot(fbb, header, static_cast<proto::E_SlotType>(slotType),
                                                                 static_cast<std::uint32_t>(deckIdx));
        },
        passThrough<proto::proto_unreadReply>(callback));
}
