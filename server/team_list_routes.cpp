/*
 * Answers reads of a player's hero teams and of the equipment and skill texts kept with them, and
 * saves those texts and the choice of deck for each content. A request's slot type is first
 * resolved to a deck index, and the deck index to a TeamKey, under which the stores are read or
 * written. The two text routes for the guild arena and the deck index 104 meet at one shared key.
 * Handlers hold a pointer to the player store and copies of the stores built on it, so the player
 * store must outlive the routes.
 */
#include "team_list_routes.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "collection_store.h"
#include "piece_entry.h"
#include "player_route.h"
#include "route_body.h"
#include "team_list_generated.h"
#include "team_text_store.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;
using player_route::playerRead;

// The result for a save the store accepted. It and the two codes below travel in
// proto_heroLayerSaveResult.
constexpr std::int32_t kTeamListSaved = 127;
// The team kind the server does not keep.
constexpr std::int32_t kTeamListNoSuchTeam = 5;
// An equipment text that puts on a piece the player does not hold.
constexpr std::int32_t kTeamListNotOwned = 3;
// An exclusive limit: slot types 0 to 30 pass, 31 is refused.
constexpr std::int64_t kTeamListSlotTypes = 31;
// This team has ten heroes but a team entry holds five, so the halves are kept under slot types 9
// and 10, and a read of 9 returns both.
constexpr std::int64_t kTeamListGrandArena = 9;
constexpr std::int64_t kTeamListGrandArenaSecondHalf = 10;
constexpr std::int64_t kTeamListGuildArena = 12;
constexpr std::int64_t kTeamListMonsterPark = 14;
// The deck keys of the ten-hero team and the guild-arena text in the client's lists.
constexpr std::int64_t kTeamListArenaKey = 101;
// Never used as a "deck" key for texts: textKeyOfDeck sends it to the "guild" key.
constexpr std::int64_t kTeamListGuildKey = 104;
constexpr int kTeamListMembers = 5;
// An empty JSON list, given to the client in place of a text that was never stored.
constexpr const char* kTeamListEmptyText = "[]";

// Where a team's members and texts are kept: a saved team by deck index, the teams outside the
// deck list by slot type, the guild-arena text on its own.
struct TeamKey {
    // One of "deck", "slot" or "guild", which decides what key means: a deck index, a slot type,
    // or a fixed 0. The pointer is not owned; the values used here are string literals, so a
    // TeamKey can be copied freely.
    const char* team;
    std::int64_t key;
};

// Index 104 gives {"guild", 0}, while 101 gives {"deck", 101}. Reads and saves must both pass
// through here, or a guild-arena text saved by one route would not be found by another.
TeamKey textKeyOfDeck(std::int64_t deckIndex) {
    if (deckIndex == kTeamListGuildKey) return {"guild", 0};
    return {"deck", deckIndex};
}

// Meant for replies that must carry a text. Where an absent text has to be told apart from an
// empty list, ask the store directly, as slotAllListReply does.
std::string storedText(TeamTextStore& texts, std::uint32_t user, TeamKey where, const char* kind) {
    return texts.text(user, where.team, where.key, kind).value_or(kTeamListEmptyText);
}

// The fighters are kept under `members`; the supporters, the pet and the Zuvuvor under `extras`
// (the ten-hero team keeps its fighters by slot type and the rest under its deck key).
flatbuffers::Offset<proto::proto_userHeroSlotInfo> teamTable(flatbuffers::FlatBufferBuilder& fbb, PlayerStore& players,
                                                             TeamTextStore& texts, std::uint32_t user, TeamKey members,
                                                             std::int64_t deckIndex, TeamKey extras) {
    std::int32_t units[kTeamListMembers] = {};
    std::int32_t supporters[kTeamListMembers] = {};
    for (int position = 1; position <= kTeamListMembers; ++position) {
        // Positions count from 1 in the store and from 0 in the arrays, so position 5 fills
        // units[4].
        units[position - 1] = static_cast<std::int32_t>(players.teamMember(user, {members.team, members.key, "hero", position}));
        supporters[position - 1] =
            static_cast<std::int32_t>(players.teamMember(user, {extras.team, extras.key, "supporter", position}));
    }
    const auto pet = static_cast<std::int32_t>(players.teamMember(user, {extras.team, extras.key, "pet", 1}));
    const auto zuvuvor = static_cast<std::int32_t>(players.teamMember(user, {extras.team, extras.key, "zuvuvor", 1}));
    // Only indexes below kFirstFixedKey are looked up for a name; for the others the name stays
    // empty.
    const std::string name = deckIndex < TeamTextStore::kFirstFixedKey ? texts.deckName(user, deckIndex) : std::string();
    // A null name leaves the field out of the message instead of sending an empty string.
    return proto::Createproto_userHeroSlotInfoDirect(fbb, static_cast<std::int32_t>(deckIndex),
                                                     name.empty() ? nullptr : name.c_str(), units[0], units[1],
                                                     units[2], units[3], units[4], pet, zuvuvor, supporters[0],
                                                     supporters[1], supporters[2], supporters[3], supporters[4]);
}

// For teams that keep all their parts under one key: members serves as extras too.
flatbuffers::Offset<proto::proto_userHeroSlotInfo> teamTable(flatbuffers::FlatBufferBuilder& fbb, PlayerStore& players,
                                                             TeamTextStore& texts, std::uint32_t user, TeamKey members,
                                                             std::int64_t deckIndex) {
    return teamTable(fbb, players, texts, user, members, deckIndex, members);
}

flatbuffers::Offset<proto::proto_heroLayerSlotInfo> textEntry(flatbuffers::FlatBufferBuilder& fbb,
                                                              std::int64_t deckIndex, const std::string& text) {
    return proto::Createproto_heroLayerSlotInfoDirect(fbb, static_cast<std::uint32_t>(deckIndex), text.c_str());
}

RouteReply saveResult(std::int32_t result) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_heroLayerSaveResult(fbb, result));
    return route_body::reply(fbb);
}

// Reads the second path parameter, so the routes that call this pass 2 to playerRead. Text that is
// not a decimal number and a number of 31 or more both give nullopt, which the callers answer with
// a 400.
std::optional<std::int64_t> slotTypeOf(const RouteRequest& request) {
    const std::optional<std::uint32_t> slot = route_body::decimal(request.parameters[1]);
    if (!slot || *slot >= kTeamListSlotTypes) return std::nullopt;
    return *slot;
}

// Builds the reply for one content: its team, or two for the ten-hero team, with one equipment
// text and one skill text. The branches choose where the members are kept and set deckIndex, which
// then selects the texts.
RouteReply slotAllReply(PlayerStore& players, TeamTextStore& texts, std::uint32_t user, std::int64_t slotType) {
    flatbuffers::FlatBufferBuilder fbb(512);
    std::vector<flatbuffers::Offset<proto::proto_userHeroSlotInfo>> teams;
    std::vector<flatbuffers::Offset<proto::proto_heroLayerSlotInfo>> equipments;
    std::vector<flatbuffers::Offset<proto::proto_heroLayerSlotInfo>> skills;
    std::int64_t deckIndex = 0;
    if (slotType == kTeamListGrandArena) {
        deckIndex = kTeamListArenaKey;
        // The first half takes its heroes from {"slot", 9} but its supporters, pet and zuvuvor
        // from {"deck", 101}. The second half takes everything from {"slot", 10}. Both entries
        // report deck index 101, so their order is what tells them apart.
        teams.push_back(teamTable(fbb, players, texts, user, {"slot", kTeamListGrandArena}, deckIndex,
                                  {"deck", kTeamListArenaKey}));
        teams.push_back(teamTable(fbb, players, texts, user, {"slot", kTeamListGrandArenaSecondHalf}, deckIndex));
    } else if (slotType == kTeamListMonsterPark) {
        // The team lives under its slot type rather than a deck, so it is reported with index 0,
        // and the texts below are read with that same index.
        teams.push_back(teamTable(fbb, players, texts, user, {"slot", kTeamListMonsterPark}, 0));
    } else {
        // Other contents borrow a saved deck. If the store names deck 3 for the slot type, the
        // members and both texts come from {"deck", 3}.
        deckIndex = texts.contentDeck(user, slotType);
        teams.push_back(teamTable(fbb, players, texts, user, {"deck", deckIndex}, deckIndex));
    }
    // Only the storage key is mapped; the entries still carry deckIndex itself, which is what the
    // client matches on.
    const TeamKey where = textKeyOfDeck(deckIndex);
    // An entry is sent even when nothing is stored, with "[]" as its text.
    equipments.push_back(textEntry(fbb, deckIndex, storedText(texts, user, where, TeamTextStore::kEquipment)));
    skills.push_back(textEntry(fbb, deckIndex, storedText(texts, user, where, TeamTextStore::kSkills)));
    fbb.Finish(proto::Createproto_userHeroSlotAllDirect(fbb, &teams, &equipments, &skills));
    return route_body::reply(fbb);
}

RouteReply slotAllListReply(PlayerStore& players, TeamTextStore& texts, std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(1024);
    std::vector<flatbuffers::Offset<proto::proto_userHeroSlotInfo>> teams;
    std::vector<flatbuffers::Offset<proto::proto_heroLayerSlotInfo>> equipments;
    std::vector<flatbuffers::Offset<proto::proto_heroLayerSlotInfo>> skills;
    // Each saved deck gives one team entry, but the text lists may be shorter.
    for (const std::int64_t deck : texts.savedDecks(user)) {
        teams.push_back(teamTable(fbb, players, texts, user, {"deck", deck}, deck));
        // A deck without a stored text gets no entry, so equipments and skills cannot be paired
        // with teams by position; the deck index in each entry links them.
        if (const auto text = texts.text(user, "deck", deck, TeamTextStore::kEquipment))
            equipments.push_back(textEntry(fbb, deck, *text));
        if (const auto text = texts.text(user, "deck", deck, TeamTextStore::kSkills))
            skills.push_back(textEntry(fbb, deck, *text));
    }
    fbb.Finish(proto::Createproto_userHeroSlotAllDirect(fbb, &teams, &equipments, &skills));
    return route_body::reply(fbb);
}

// FlatBuffers returns null for a string the sender left out; it is treated as empty text.
std::string textOfBody(const flatbuffers::String* text) { return text != nullptr ? text->str() : std::string(); }

// The save of one text under the deck index the body names, or the guild-arena text.
// Whether every piece the equipment text puts on a hero is one the player holds; a text that does
// not parse as a list of objects holds none.
bool wearsOwnPieces(CollectionStore& collection, std::uint32_t user, const std::string& text) {
    rapidjson::Document sets;
    sets.Parse(text.c_str(), text.size());
    // Empty text is a parse error, so an equipment save without a text is refused, whereas "[]"
    // passes and takes everything off.
    if (sets.HasParseError() || !sets.IsArray()) return false;
    std::set<std::uint32_t> owned;
    // The ids are gathered once, so the player's pieces are not read again for each hero and slot.
    for (const CollectionStore::Piece& piece : collection.pieces(user)) owned.insert(piece.uniqueId);
    for (const rapidjson::Value& set : sets.GetArray()) {
        if (!set.IsObject()) return false;
        for (const char* key : piece_entry::kWornSlotKeys) {
            const auto worn = set.FindMember(key);
            // A slot key may be left out; only the keys that are present are checked.
            if (worn == set.MemberEnd()) continue;
            // IsUint refuses text, negative numbers, fractions and values beyond 32 bits, so
            // GetUint below is valid.
            if (!worn->value.IsUint()) return false;
            // 0 means nothing is worn in the slot. With pieces 4 and 7 owned, a set wearing 7 and
            // 0 passes, while one wearing 9 makes the whole text fail.
            if (worn->value.GetUint() != 0 && owned.count(worn->value.GetUint()) == 0) return false;
        }
    }
    return true;
}

// Makes a save route for one kind of text. The stores are taken by value and captured, so each
// handler has its own copies, and the lambda is mutable because wearsOwnPieces needs a store it
// may modify. The kind pointer is kept as well, so it must stay valid as long as the route.
Route textSave(const char* path, TeamTextStore texts, CollectionStore collection, const char* kind, bool guildArena) {
    return playerBody<proto::proto_updateUserHeroLayerSlot>(
        path, "proto_updateUserHeroLayerSlot",
        [texts, collection, kind, guildArena](const proto::proto_updateUserHeroLayerSlot& body,
                                              std::uint32_t user) mutable {
            // Wrapping kind in a string compares the characters rather than the pointers. The
            // ownership check comes before setText, so a refused text leaves the stored one as it
            // was; skill texts skip it.
            if (std::string(kind) == TeamTextStore::kEquipment &&
                !wearsOwnPieces(collection, user, textOfBody(body.text())))
                return saveResult(kTeamListNotOwned);
            // With guildArena set, the deck index in the body is ignored.
            const TeamKey where = guildArena ? TeamKey{"guild", 0} : textKeyOfDeck(body.deck_index());
            // A false return from the store becomes result 5, so the client gets a normal reply
            // and not an HTTP error.
            return saveResult(texts.setText(user, where.team, where.key, kind, textOfBody(body.text())) ? kTeamListSaved
                                                                                                      : kTeamListNoSuchTeam);
        });
}

std::vector<Route> teamListRoutes(PlayerStore& players) {
    // These stores are locals; the handlers capture copies, so nothing refers to them once this
    // function returns.
    TeamTextStore texts(players);
    CollectionStore collection(players);
    // A pointer, so that the lambdas capture the address by value and share the one player store.
    PlayerStore* store = &players;
    return {
        playerRead(
            "v1/user/hero/slot/all",
            [store, texts](const RouteRequest& request, std::uint32_t user) mutable -> std::optional<RouteReply> {
                const std::optional<std::int64_t> slotType = slotTypeOf(request);
                if (!slotType) return RouteReply::text(400, "the slot type is not a number of a content");
                return slotAllReply(*store, texts, user, *slotType);
            },
            2),
        playerRead("v0/user/hero/slot/all/list",
                   [store, texts](const RouteRequest&, std::uint32_t user) mutable {
                       return slotAllListReply(*store, texts, user);
                   }),
        playerRead(
            "v0/user/hero/contents/slot",
            [texts](const RouteRequest& request, std::uint32_t user) mutable -> std::optional<RouteReply> {
                const std::optional<std::int64_t> slotType = slotTypeOf(request);
                if (!slotType) return RouteReply::text(400, "the slot type is not a number of a content");
                flatbuffers::FlatBufferBuilder fbb(64);
                // The cast to eight bits loses nothing, because slotTypeOf lets through only
                // values below 31.
                fbb.Finish(proto::Createproto_userContentSlot(fbb, static_cast<std::uint8_t>(*slotType),
                                                              static_cast<std::int32_t>(texts.contentDeck(user, *slotType))));
                return route_body::reply(fbb);
            },
            2),
        playerBody<proto::proto_updateUserHeroContentsSlot>(
            "v0/user/hero/contents/slot/update", "proto_updateUserHeroContentsSlot",
            [texts](const proto::proto_updateUserHeroContentsSlot& body, std::uint32_t user) mutable {
                const auto slotType = static_cast<std::int64_t>(body.slot_type());
                // The same limit as in slotTypeOf, but a save answers with result 5 where the
                // reads answer with a 400.
                if (slotType >= kTeamListSlotTypes) return saveResult(kTeamListNoSuchTeam);
                return saveResult(texts.setContentDeck(user, slotType, body.deck_index()) ? kTeamListSaved
                                                                                          : kTeamListNoSuchTeam);
            }),
        textSave("v0/user/hero/updateUserHeroEquipmentSlot", texts, collection, TeamTextStore::kEquipment, true),
        textSave("v1/user/hero/updateUserHeroEquipmentSlot", texts, collection, TeamTextStore::kEquipment, false),
        textSave("v0/user/hero/updateUserHeroSupportSkillSlot", texts, collection, TeamTextStore::kSkills, false),
        playerBody<proto::proto_updateUserHeroLayerSlotList>(
            "v0/user/hero/updateUserHeroEquipmentSlotList", "proto_updateUserHeroLayerSlotList",
            [texts](const proto::proto_updateUserHeroLayerSlotList& body, std::uint32_t user) mutable {
                // A body without a list stores nothing and still reports success.
                if (body.slots() != nullptr) {
                    for (const proto::proto_heroLayerSlotInfo* slot : *body.slots()) {
                        const TeamKey where = textKeyOfDeck(slot->deck_index());
                        // The loop stops at the first entry the store refuses, and nothing here
                        // undoes the earlier ones: if the second of three fails, the first has
                        // been passed to the store and the third is never tried.
                        if (!texts.setText(user, where.team, where.key, TeamTextStore::kEquipment,
                                           textOfBody(slot->text())))
                            return saveResult(kTeamListNoSuchTeam);
                    }
                }
                return saveResult(kTeamListSaved);
            }),
        // The guild-arena text by its slot type, any other content's by the team it uses.
        playerRead(
            "v0/user/hero/equipmentslot",
            [texts](const RouteRequest& request, std::uint32_t user) mutable -> std::optional<RouteReply> {
                const std::optional<std::int64_t> slotType = slotTypeOf(request);
                if (!slotType) return RouteReply::text(400, "the slot type is not a number of a content");
                // Slot type 12 goes straight to the guild key and 9 to deck 101, without asking
                // which deck the content uses. The remaining types go through contentDeck, so
                // changing a content's deck also changes the text returned here.
                const TeamKey where = *slotType == kTeamListGuildArena
                                          ? TeamKey{"guild", 0}
                                          : textKeyOfDeck(*slotType == kTeamListGrandArena
                                                              ? kTeamListArenaKey
                                                              : texts.contentDeck(user, *slotType));
                const std::string text = storedText(texts, user, where, TeamTextStore::kEquipment);
                flatbuffers::FlatBufferBuilder fbb(256);
                fbb.Finish(proto::Createproto_userHeroEquipmentSlotDirect(fbb, text.c_str()));
                return route_body::reply(fbb);
            },
            2),
    };
}

}  // namespace

// Stops at the first route the table refuses and returns false, with error passed to the table for
// the reason. Routes added before that are not removed here, so a caller should treat false as a
// failed setup.
bool TeamListRoutes::add(RouteTable& routes, PlayerStore& players, std::string& error) {
    for (Route& route : teamListRoutes(players)) {
        // The temporary vector lives until the loop ends, so its routes can be moved out instead
        // of copied with their handlers.
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
