/*
 * Builds the handlers that read and change a player's teams and puts them in the route table. A
 * team member is addressed by a TeamPlace, made by slotPlace for a content's slot type or by
 * deckPlace for a saved team's deck index. The reads start with teamReadOf, which turns a bad path
 * into a 400 or 404 text reply. Member changes end in storeTeamMember, which checks the player,
 * the place and the ownership before it writes. A refused change still gets its usual reply
 * layout, with a result code that tells why. The handlers keep no state beyond the reference to
 * the player store.
 */
#include "team_routes.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "collection_store.h"
#include "hero_generated.h"
#include "hero_routes.h"
#include "route_body.h"
#include "team_text_store.h"
#include "team_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Success is 127, not 0, so a result has to be compared with this value and not tested for zero.
constexpr std::int32_t kTeamChanged = 127;
// The change names no place of a team, or a team kind the server does not keep.
constexpr std::int32_t kTeamNoSuchPlace = 5;
// The header names no player of this server.
constexpr std::int32_t kTeamNoSuchPlayer = 6;
// The store refused the write.
constexpr std::int32_t kTeamNotStored = 7;
// A hero or supporter the player does not own.
constexpr std::int32_t kTeamHeroNotOwned = 8;
// The monster park's team holds creatures, not heroes.
constexpr std::int64_t kMonsterParkSlotType = 14;

// Positions count from 1, so they run 1..5. readUnitSlotRoute passes exactly five ids to its
// reply, so a change here has to go together with that call.
constexpr int kTeamMembers = 5;
// An exclusive bound: slot types 0..30 are accepted and 31 is refused, in the reads and in the
// changes alike.
constexpr int kTeamSlotTypes = 31;
// A team name: 1..10 characters (code points).
constexpr std::size_t kLongestTeamName = 10;
// Also the answer to an empty name and to a request without a name field.
constexpr std::int32_t kTeamNameRefused = 107;
// The rename names no saved team.
constexpr std::int32_t kTeamNameNoSuchDeck = 109;

// Counts the bytes that start a UTF-8 character by leaving out continuation bytes, whose top two
// bits are 10. For an "é" stored as C3 A9, C3 & C0 is C0 and counts, A9 & C0 is 80 and does not,
// so the length is 1 and not 2.
std::size_t teamNameLength(std::string_view name) {
    std::size_t count = 0;
    for (const char c : name) count += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1u : 0u;
    return count;
}

// Position 0 is refused too, since it is unsigned and the count starts at 1.
bool teamPositionInside(std::uint32_t position) { return position >= 1 && position <= kTeamMembers; }
bool teamSlotTypeInside(proto::E_SlotType slotType) { return static_cast<int>(slotType) < kTeamSlotTypes; }

// The word "slot" keeps contents apart from saved teams whose number is the same: slot type 3 and
// deck 3 are two different teams.
TeamPlace slotPlace(proto::E_SlotType slotType, const char* member, std::uint32_t position) {
    return {"slot", static_cast<std::int64_t>(slotType), member, position};
}

TeamPlace deckPlace(std::uint32_t deckIndex, const char* member, std::uint32_t position) {
    return {"deck", deckIndex, member, position};
}

// A read's path: the user index, then the slot type. Empty, after answering in reply, when the
// request cannot be read.
struct TeamRead {
    std::uint32_t user = 0;
    proto::E_SlotType slotType{};
};

// On failure the reply is left in refusal and the result is empty, so a caller returns refusal and
// goes no further. The number checks come before the player lookup: slot type 31 gives 400 even
// for an unknown player, while slot type 30 with an unknown player gives 404.
std::optional<TeamRead> teamReadOf(const RouteRequest& request, PlayerStore& players, RouteReply& refusal) {
    const std::optional<std::uint32_t> user = route_body::decimal(request.parameters[0]);
    const std::optional<std::uint32_t> slotType = route_body::decimal(request.parameters[1]);
    if (!user || !slotType || *slotType >= kTeamSlotTypes) {
        refusal = RouteReply::text(400, "the user index or slot type is not a number of a content");
        return std::nullopt;
    }
    if (!players.hasUser(*user)) {
        refusal = RouteReply::text(404, "no such player");
        return std::nullopt;
    }
    // The cast is done after the range check above, so the enum holds a value in 0..30.
    return TeamRead{*user, static_cast<proto::E_SlotType>(*slotType)};
}

// The result of a change: stored, or why not.
// A hero or supporter place takes only a hero the player owns (or 0, which clears it).
bool heroPlace(const TeamPlace& place) {
    // The exception needs both the "slot" kind and key 14. A saved team with deck index 14 has the
    // same key but kind "deck", so its heroes are still checked for ownership.
    return (place.member == "hero" || place.member == "supporter") &&
           !(place.team == "slot" && place.teamKey == kMonsterParkSlotType);
}

// The common end of the member changes. The checks run in a fixed order and the first that fails
// decides the code: an unknown player with a bad position gets 6, not 5. The caller works out
// placeInside because slot types and decks have different rules. An id of 0 clears the place and
// so skips the ownership check, and pets and creatures skip it because heroPlace is false for
// them.
std::int32_t storeTeamMember(PlayerStore& players, std::uint32_t user, bool placeInside,
                             const TeamPlace& place, std::uint32_t id) {
    if (!players.hasUser(user)) return kTeamNoSuchPlayer;
    if (!placeInside) return kTeamNoSuchPlace;
    if (id != 0 && heroPlace(place) && !CollectionStore(players).hero(user, id)) return kTeamHeroNotOwned;
    return players.setTeamMember(user, place, id) ? kTeamChanged : kTeamNotStored;
}

// The store's ids are 64 bits wide and the reply field 32, hence the cast.
RouteReply slotMemberReply(std::int64_t id) {
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_userSlotMember(fbb, static_cast<std::int32_t>(id)));
    return route_body::reply(fbb);
}

// For the changes whose reply is a bare result code, without the echo of place and id that the
// member changes send.
RouteReply changeResultReply(std::int32_t result) {
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_teamChangeResult(fbb, result));
    return route_body::reply(fbb);
}

Route readUnitSlotRoute(PlayerStore& players) {
    return {"GET",
            "v0/user/hero/slot",
            "",
            [&players](const RouteRequest& request) -> std::optional<RouteReply> {
                RouteReply refusal;
                const std::optional<TeamRead> read = teamReadOf(request, players, refusal);
                if (!read) return refusal;
                std::int32_t ids[kTeamMembers] = {};
                // The store counts positions from 1 and the array from 0, so position 5 lands in
                // ids[4].
                for (int position = 1; position <= kTeamMembers; ++position) {
                    ids[position - 1] = static_cast<std::int32_t>(
                        players.teamMember(read->user, slotPlace(read->slotType, "hero", position)));
                }
                flatbuffers::FlatBufferBuilder fbb(64);
                fbb.Finish(proto::Createproto_userHeroSlot(fbb, read->slotType, ids[0], ids[1], ids[2],
                                                           ids[3], ids[4]));
                return route_body::reply(fbb);
            },
            2,
            2};
}

// Serves the members that have one place in a team, which is why the position is fixed at 1. The
// handler keeps the member pointer itself, so the text must live as long as the route; the callers
// pass string literals.
Route readMemberRoute(PlayerStore& players, const char* path, const char* member) {
    return {"GET",
            path,
            "",
            [&players, member](const RouteRequest& request) -> std::optional<RouteReply> {
                RouteReply refusal;
                const std::optional<TeamRead> read = teamReadOf(request, players, refusal);
                if (!read) return refusal;
                return slotMemberReply(players.teamMember(read->user, slotPlace(read->slotType, member, 1)));
            },
            2,
            2};
}

// A change of one member of a content's team by slot type; the hero and the supporter changes share
// their request and reply layouts.
template <class Request, auto CreateReply>
Route slotTypeChangeRoute(PlayerStore& players, const char* path, const char* requestTable,
                          const char* member) {
    return {
        "POST", path, requestTable,
        [&players, member](const RouteRequest& request) -> std::optional<RouteReply> {
            const auto& body = *route_body::of<Request>(request);
            // Both bounds are joined into one flag, so a bad slot type and a bad position give the
            // same code, 5. The TeamPlace is built even then, but storeTeamMember returns before
            // it uses it.
            const std::int32_t result =
                storeTeamMember(players, route_body::userOf(body),
                                teamSlotTypeInside(body.slot_type()) && teamPositionInside(body.position()),
                                slotPlace(body.slot_type(), member, body.position()), body.hero_id());
            // The reply repeats the requested slot type, position and id whatever the result, so
            // the result code alone tells whether the change was stored.
            flatbuffers::FlatBufferBuilder fbb(64);
            fbb.Finish(CreateReply(fbb, result, body.slot_type(), static_cast<std::int32_t>(body.position()),
                                   static_cast<std::int32_t>(body.hero_id())));
            return route_body::reply(fbb);
        }};
}

// Maps the kind of a change to the member name the store uses. Null stands for a kind that is not
// kept, and the caller must test for it before building a place.
const char* deckMemberOf(proto::E_Hero_Update_Type kind) {
    switch (kind) {
        case proto::E_Hero_Update_Type::HERO:
            return "hero";
        case proto::E_Hero_Update_Type::PET:
            return "pet";
        case proto::E_Hero_Update_Type::ZUVUVOR:
            return "zuvuvor";
    }
    return nullptr;
}

// A team with nobody placed fields the start hero alone at its first position, as the game shows
// it. The first hero placed elsewhere in such a team joins that hero rather than replacing it, so
// the team the player saw is the one the store keeps.
void keepStartHeroOfEmptyTeam(PlayerStore& players, std::uint32_t user, std::uint32_t deckIndex,
                              std::uint32_t position) {
    // A hero placed at position 1 takes the start hero's own place, so there is nothing to keep.
    if (position == 1 || !players.hasUser(user)) return;
    // One occupied position is enough to show that the team is not empty, and then the start hero
    // is not brought back.
    for (std::uint32_t place = 1; place <= kTeamMembers; ++place) {
        if (players.teamMember(user, deckPlace(deckIndex, "hero", place)) != 0) return;
    }
    players.setTeamMember(user, deckPlace(deckIndex, "hero", 1), HeroRoutes::kStartHero);
}

// Changes a hero, pet or creature of a saved team, chosen by the request's update type. Heroes may
// stand at 1..5 and the other two at 1 alone, so a pet sent with position 2 gets code 5.
Route updateHeroSlotV1Route(PlayerStore& players) {
    return {
        "POST", "v1/user/hero/updateUserHeroSlot", "proto_updateUserHeroSlot_v1",
        [&players](const RouteRequest& request) -> std::optional<RouteReply> {
            const auto& body = *route_body::of<proto::proto_updateUserHeroSlot_v1>(request);
            const char* member = deckMemberOf(body.update_type());
            // The pet and the creature stand at position 1.
            const bool inside = member != nullptr && (body.update_type() == proto::E_Hero_Update_Type::HERO
                                                          ? teamPositionInside(body.position())
                                                          : body.position() == 1);
            // Has to run before storeTeamMember, since afterwards the new hero would make the team
            // look occupied. With an empty deck 3 and a hero sent for position 2, the start hero
            // is written at 1 first and the new hero at 2 next. Clearing a place (id 0) adds
            // nobody, and moving the start hero itself must not put it in the team twice.
            if (inside && body.update_type() == proto::E_Hero_Update_Type::HERO && body.id() != 0 &&
                body.id() != HeroRoutes::kStartHero)
                keepStartHeroOfEmptyTeam(players, route_body::userOf(body), body.deck_index(), body.position());
            // The empty member name never reaches the store: a null member makes inside false, and
            // storeTeamMember returns on that first.
            const std::int32_t result = storeTeamMember(
                players, route_body::userOf(body), inside,
                deckPlace(body.deck_index(), member != nullptr ? member : "", body.position()), body.id());
            flatbuffers::FlatBufferBuilder fbb(64);
            fbb.Finish(proto::Createproto_updateUserHeroSlotResult_v1(
                fbb, result, static_cast<std::int32_t>(body.deck_index()),
                static_cast<std::int32_t>(body.position()), static_cast<std::int32_t>(body.id())));
            return route_body::reply(fbb);
        }};
}

// Supporters have the same five positions as heroes, and storeTeamMember applies the same
// ownership rule to them.
Route updateSupporterSlotRoute(PlayerStore& players) {
    return {"POST", "v1/user/hero/support/updateUserHeroSupportSlot", "proto_updateUserHeroSupportSlot_v1",
            [&players](const RouteRequest& request) -> std::optional<RouteReply> {
                const auto& body = *route_body::of<proto::proto_updateUserHeroSupportSlot_v1>(request);
                const std::int32_t result = storeTeamMember(
                    players, route_body::userOf(body), teamPositionInside(body.position()),
                    deckPlace(body.deck_index(), "supporter", body.position()), body.hero_id());
                flatbuffers::FlatBufferBuilder fbb(64);
                fbb.Finish(proto::Createproto_updateUserHeroSupportSlotResult_v1(
                    fbb, result, static_cast<std::int32_t>(body.deck_index()),
                    static_cast<std::int32_t>(body.position()), static_cast<std::int32_t>(body.hero_id())));
                return route_body::reply(fbb);
            }};
}

Route updateSupportSkillRoute(PlayerStore& players) {
    return {"POST", "v0/user/hero/updateUserHeroSupportSkill", "proto_updateUserHeroSupportSkill",
            [&players](const RouteRequest& request) -> std::optional<RouteReply> {
                const auto& body = *route_body::of<proto::proto_updateUserHeroSupportSkill>(request);
                const std::uint32_t user = route_body::userOf(body);
                // This change does not pass through storeTeamMember, so it makes the player check
                // itself.
                if (!players.hasUser(user)) return changeResultReply(kTeamNoSuchPlayer);
                return changeResultReply(players.setSupportSkill(user, body.first(), body.second())
                                             ? kTeamChanged
                                             : kTeamNotStored);
            }};
}

Route updateDeckNameRoute(PlayerStore& players) {
    return {"POST", "v0/user/hero/slot/updateHeroSlotName", "proto_updateHeroSlotName",
            [&players](const RouteRequest& request) -> std::optional<RouteReply> {
                const auto& body = *route_body::of<proto::proto_updateHeroSlotName>(request);
                const std::uint32_t user = route_body::userOf(body);
                // FlatBuffers gives null for a field left out of the request. It becomes an empty
                // view here and is refused below like an empty name. The view points into the
                // request's bytes and is not a copy.
                const std::string_view name =
                    body.name() != nullptr ? body.name()->string_view() : std::string_view();
                if (!players.hasUser(user)) return changeResultReply(kTeamNoSuchPlayer);
                if (name.empty() || teamNameLength(name) > kLongestTeamName)
                    return changeResultReply(kTeamNameRefused);
                // The limit is the one savedDecks lists by, so a name cannot be given to a team
                // outside that list: deck index 100 is accepted and 101 gets code 109.
                if (body.deck_index() >= TeamTextStore::kFirstFixedKey) return changeResultReply(kTeamNameNoSuchDeck);
                return changeResultReply(players.setDeckName(user, body.deck_index(), name) ? kTeamChanged
                                                                                            : kTeamNotStored);
            }};
}

}  // namespace

// Stops at the first route the table does not take and returns false; the routes added before it
// are not taken out again here.
bool TeamRoutes::add(RouteTable& routes, PlayerStore& players, std::string& error) {
    Route all[] = {
        readUnitSlotRoute(players),
        readMemberRoute(players, "v4/user/pet/readUserPetSlot", "pet"),
        readMemberRoute(players, "v0/user/pet/readUserMonsterSlot", "zuvuvor"),
        slotTypeChangeRoute<proto::proto_updateUserHeroSlot, &proto::Createproto_updateUserHeroSlotResult>(
            players, "v0/user/hero/updateUserHeroSlot", "proto_updateUserHeroSlot", "hero"),
        updateHeroSlotV1Route(players),
        slotTypeChangeRoute<proto::proto_updateUserHeroSupportSlot,
                            &proto::Createproto_updateUserHeroSupportSlotResult>(
            players, "v0/user/hero/support/updateUserHeroSupportSlot", "proto_updateUserHeroSupportSlot",
            "supporter"),
        updateSupporterSlotRoute(players),
        updateSupportSkillRoute(players),
        updateDeckNameRoute(players)};
    for (Route& route : all) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
