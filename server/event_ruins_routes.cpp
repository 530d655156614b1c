/*
 * Keeps each player's way through the ruins plates and answers the read and finish requests.
 * Progress is stored as one mark per completed plate, plus one event value per boss plate for the
 * health it has left. A finish is accepted only for a plate that is open, and its result then
 * either completes the plate, which opens the ones it leads to, or keeps the boss's health. The
 * read rebuilds the client's view from the same marks and values, so the keys must match on both
 * sides.
 */
#include "event_ruins_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "event_generated.h"
#include "event_reward_generated.h"
#include "event_store.h"
#include "gem_purse.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;
using player_route::playerRead;

constexpr std::int32_t kRuinsOk = 127;
// For a plate that is not a boss plate: the attempt is over and nothing is stored.
constexpr std::int32_t kRuinsLost = 74;
// Covers a plate missing from the table as well as one that is not open or already completed.
constexpr std::int32_t kRuinsNotFound = 13;
// The boss survived: its HP is kept for the next attempt.
constexpr std::int32_t kBossSurvived = 104;
constexpr const char* kRuinsCompleted = "ruins_completed";
// A plate can lead on to as many as three others, one per column.
constexpr const char* kRuinsNextColumns[] = {"next_idx1", "next_idx2", "next_idx3"};

// Loaded once and shared by both routes. players is held by reference and has to outlive them.
struct RuinsData {
    RuinsData(const DataFolder& data, PlayerStore& players)
        : players(players), events(players), plates(TableRows::load(data, "event_ruins_expedition")) {}
    PlayerStore& players;
    EventStore events;
    TableRows plates;
};
using RuinsShared = std::shared_ptr<RuinsData>;

// One key per plate, so plate 12 is kept under "ruins_boss_hp_12" and bosses do not overwrite each
// other. The read and the finish both build their key here.
std::string ruinsBossHpKey(std::int64_t plate) { return "ruins_boss_hp_" + std::to_string(plate); }

// Only these two field types keep health between attempts; elsewhere a lost fight starts afresh.
bool ruinsBossPlate(const rapidjson::Value& row) {
    const std::int64_t field = TableRows::integer(row, "f_type");
    return field == 5 || field == 6;
}

bool ruinsCompleted(RuinsData& data, std::uint32_t user, std::int64_t plate) {
    // The plate goes in the mark's first place, which is where the other functions read it back as
    // a. The zeros must match those written by ruinsFinish.
    return data.events.hasMark(user, kRuinsCompleted, {plate, 0, 0});
}

// The first plate, or one that a completed plate leads to, and not completed itself.
bool ruinsPlayable(RuinsData& data, std::uint32_t user, std::int64_t plate) {
    // Comes first so that a completed plate stays closed even if another completed plate leads to
    // it, or if it is the first plate.
    if (ruinsCompleted(data, user, plate)) return false;
    // The first row of the table is the entrance. Without this case a new player, who has no
    // marks, could play nothing.
    const rapidjson::Value* first = data.plates.first();
    if (first != nullptr && TableRows::integer(*first, "idx") == plate) return true;
    for (const EventStore::Mark& done : data.events.marks(user, kRuinsCompleted)) {
        // Follows the links forward from each completed plate: if plate 1 is done and its
        // next_idx2 is 4, plate 4 is open. One completed predecessor is enough.
        const rapidjson::Value* row = data.plates.first("idx", done.a);
        // A mark may name a plate the table does not hold; it opens nothing and is skipped.
        if (row == nullptr) continue;
        for (const char* column : kRuinsNextColumns)
            if (TableRows::integer(*row, column) == plate) return true;
    }
    return false;
}

RouteReply ruinsRead(RuinsData& data, std::uint32_t user) {
    std::vector<std::int32_t> done;
    for (const EventStore::Mark& mark : data.events.marks(user, kRuinsCompleted)) done.push_back(static_cast<std::int32_t>(mark.a));
    std::vector<proto::proto_ruinsPlateHp> hps;
    for (const rapidjson::Value& row : data.plates.rows()) {
        if (!ruinsBossPlate(row)) continue;
        const std::int64_t idx = TableRows::integer(row, "idx");
        const std::int64_t left = data.events.value(user, ruinsBossHpKey(idx));
        // A stored 0 means no fight is under way, either because none was begun or because the
        // boss fell, so that plate is not listed.
        if (left > 0) hps.emplace_back(static_cast<std::int32_t>(idx), static_cast<std::int32_t>(left));
    }
    flatbuffers::FlatBufferBuilder fbb(128);
    // The number of completed plates is sent next to the list and is taken from it, so the two
    // agree.
    fbb.Finish(proto::Createproto_readEventRuinsExpeditionReplyDirect(fbb, kRuinsOk, &done, &hps,
                                                                      static_cast<std::int32_t>(done.size())));
    return route_body::reply(fbb);
}

RouteReply ruinsFinish(RuinsData& data, const proto::proto_finishEventRuinsExpedition& body, std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(64);
    const rapidjson::Value* row = data.plates.first("idx", body.expedition());
    // The null test has to come first, since row is used further down. This refusal is answered
    // before any write and sets no gem count.
    if (row == nullptr || !ruinsPlayable(data, user, body.expedition())) {
        fbb.Finish(proto::Createproto_finishEventRuinsExpeditionReply(fbb, kRuinsNotFound));
        return route_body::reply(fbb);
    }
    std::int32_t result = kRuinsOk;
    // No health left means the plate is won, whether it is a boss plate or not. Clearing the kept
    // health takes the boss out of the read's list, and the mark opens the next plates.
    if (body.boss_health_left() == 0) {
        data.events.setValue(user, ruinsBossHpKey(body.expedition()), 0);
        data.events.addMark(user, kRuinsCompleted, {body.expedition(), 0, 0});
    } else if (ruinsBossPlate(*row)) {
        // Replaces the value instead of subtracting from it: a boss kept at 500 and reported at
        // 300 is stored as 300.
        data.events.setValue(user, ruinsBossHpKey(body.expedition()), body.boss_health_left());
        result = kBossSurvived;
    } else {
        result = kRuinsLost;
    }
    // This handler does not change the gems; the current count goes along with the result, and 0
    // is sent when the purse gives no value.
    const std::uint32_t gems = GemPurse::held(data.players, user).value_or(0);
    fbb.Finish(proto::Createproto_finishEventRuinsExpeditionReply(fbb, result, gems));
    return route_body::reply(fbb);
}

}  // namespace

bool EventRuinsRoutes::add(RouteTable& routes, const DataFolder& folder, PlayerStore& players, std::string& error) {
    // Both closures copy this pointer, so the loaded plates stay alive after add returns.
    auto data = std::make_shared<RuinsData>(folder, players);
    Route all[] = {
        playerRead("v0/user/event/readEventRuinsExpedition",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> { return ruinsRead(*data, user); }),
        playerBody<proto::proto_finishEventRuinsExpedition>(
            "v0/user/event/finishEventRuinsExpedition", "proto_finishEventRuinsExpedition",
            [data](const proto::proto_finishEventRuinsExpedition& body, std::uint32_t user) -> std::optional<RouteReply> {
                return ruinsFinish(*data, body, user);
            }),
    };
    for (Route& route : all) {
        // A refused route ends the registration, and the caller gets false together with the error
        // text.
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
