/*
 * Answers two requests on a data chip: swapping it for a random kind of the same grade and main
 * type, and trying to raise it one grade. Chip kinds, prices and chances are read once from the
 * data folder into a ChipState that both routes share, together with its random generator and
 * mutex. Each request first finds the chip, in the inventory or in a piece's socket, then checks
 * the costs, and only then spends, draws and replaces the chip. The order matters because nothing
 * here gives back what was spent.
 */
#include "data_chip_change_routes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

#include "common_generated.h"
#include "item_generated.h"
#include "player_route.h"
#include "reward_generated.h"
#include "route_body.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Piece = CollectionStore::Piece;

// The result of both routes when the chip was changed; the reply then also carries the new chip.
constexpr std::int32_t kChipDone = 127;
// The chip is not the player's (not held, or not in that socket), or the socket names no piece.
constexpr std::int32_t kChipNotHeld = 6;
// No such chip kind, or a kind with no change to offer.
constexpr std::int32_t kChipUnknown = 50;
// Too few scrolls or material chips.
constexpr std::int32_t kChipTooFew = 51;
// The grade draw was lost: the chip stays as it was, but the scrolls and materials are spent.
constexpr std::int32_t kGradeFailed = 74;
constexpr std::int32_t kSocketOpen = 1;
// The total over all material entries, which may be of different kinds as long as they share the
// chip's grade.
constexpr int kMaterialsNeeded = 3;
// The highest grade a chip can be raised from, so a raise ends at grade 4 at most.
constexpr int kHighestRaisedGrade = 3;
constexpr std::int32_t kChipReward = 20;
// A fixed seed, so that a run of the local server is repeatable.
constexpr std::uint32_t kChipSeed = 1201;

// One chip kind; optionProb is its weight in the option draw, and a kind with 0 or less is never
// offered.
struct ChipKind {
    std::int32_t typeMain = 0;
    std::int32_t grade = 0;
    double optionProb = 0.0;
};

// Shared by both routes. Kinds, prices and chances are not changed after loadState; the generator
// moves on with each draw, so draw must be called with the mutex held.
struct ChipState {
    // Ordered by chip index, so the option draw walks the kinds in the same order on every run and
    // a fixed seed gives repeatable results.
    std::map<std::int32_t, ChipKind> kinds;
    std::int32_t optionScroll = 0;
    std::int64_t optionPrice = 0;
    std::int32_t rareScroll = 0;
    // Per raised grade 1 to 3: the chance and the rare scrolls.
    double chance[kHighestRaisedGrade + 1] = {};
    // Indexed by the chip's present grade, hence the extra slot; slot 0 stays 0.
    std::int64_t price[kHighestRaisedGrade + 1] = {};
    std::mutex mutex;
    std::mt19937 engine{kChipSeed};

    // Gives a value from 0 up to, but not including, 1.
    double draw() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); }
};

// Looks a setting up by its text idx and takes the first match. A missing setting counts as 0,
// which makes a price free and a grade chance impossible to win.
double settingNumber(const TableRows& settings, std::string_view key) {
    for (const rapidjson::Value& row : settings.rows()) {
        const auto name = row.FindMember("idx");
        if (name != row.MemberEnd() && name->value.IsString() && key == name->value.GetString())
            return TableRows::number(row, "value");
    }
    return 0.0;
}

// Builds the state once, when the routes are made, so later changes to the tables are not seen by
// running routes.
std::shared_ptr<ChipState> loadState(const DataFolder& data) {
    auto state = std::make_shared<ChipState>();
    const TableRows chips = TableRows::load(data, "equipment_data_chip");
    for (const rapidjson::Value& row : chips.rows()) {
        state->kinds[static_cast<std::int32_t>(TableRows::integer(row, "idx"))] =
            ChipKind{static_cast<std::int32_t>(TableRows::integer(row, "type_main")),
                     static_cast<std::int32_t>(TableRows::integer(row, "grade")),
                     TableRows::number(row, "option_change_prob")};
    }
    const TableRows settings = TableRows::load(data, "setting");
    state->optionScroll = static_cast<std::int32_t>(settingNumber(settings, "equipment_option_scroll"));
    state->optionPrice = static_cast<std::int64_t>(settingNumber(settings, "datachip_change_value"));
    state->rareScroll = static_cast<std::int32_t>(settingNumber(settings, "equipment_rare_scroll"));
    // The setting names carry the grade reached, the arrays the grade left: chance[1] comes from
    // datachip_grade2_prob, the chance to go from grade 1 to 2.
    const char* chances[] = {"datachip_grade2_prob", "datachip_grade3_prob", "datachip_grade4_prob"};
    const char* prices[] = {"datachip_grade2_item_value", "datachip_grade3_item_value",
                            "datachip_grade4_item_value"};
    for (int grade = 1; grade <= kHighestRaisedGrade; ++grade) {
        state->chance[grade] = settingNumber(settings, chances[grade - 1]);
        state->price[grade] = static_cast<std::int64_t>(settingNumber(settings, prices[grade - 1]));
    }
    return state;
}

// Where the changed chip sits: in a socket of a piece (unique id and socket 1 or 2), or in the
// inventory (0 and 0). Empty when the player does not hold it there.
struct ChipPlace {
    std::optional<Piece> piece;
    int socket = 0;
};

// A unique id of 0 means the inventory, and the socket number is then ignored. Otherwise the piece
// must be the player's and hold exactly this chip in that socket, so a request naming another chip
// is refused before anything is spent.
std::optional<ChipPlace> placeOf(CollectionStore& store, std::uint32_t user, std::uint32_t uniqueId,
                                 std::uint32_t socket, std::int32_t chip) {
    if (uniqueId == 0) {
        if (store.itemCount(user, chip) < 1) return std::nullopt;
        return ChipPlace{};
    }
    if (socket != 1 && socket != 2) return std::nullopt;
    std::optional<Piece> piece = store.piece(user, uniqueId);
    if (!piece || CollectionStore::socketOf(*piece, static_cast<int>(socket)) != chip) return std::nullopt;
    return ChipPlace{std::move(piece), static_cast<int>(socket)};
}

// Reads the count and writes it back changed, without checking for a negative result; callers
// compare the stock with the price beforehand and hold the state's mutex.
void addItems(CollectionStore& store, std::uint32_t user, std::int32_t item, std::int64_t change) {
    store.setItemCount(user, item, store.itemCount(user, item) + change);
}

// The changed chip becomes the new kind where it sits.
void replaceChip(CollectionStore& store, std::uint32_t user, ChipPlace& place, std::int32_t old,
                 std::int32_t next) {
    if (place.piece) {
        // Changes the copy of the piece held in place; the store learns of it only through
        // updatePiece.
        CollectionStore::setSocket(*place.piece, place.socket, next);
        store.updatePiece(user, *place.piece);
        return;
    }
    addItems(store, user, old, -1);
    addItems(store, user, next, 1);
}

// A next of 0 means no chip to report and leaves the item list empty, as every refusal does.
RouteReply optionReply(std::int32_t result, std::int32_t next) {
    std::vector<proto::proto_resourceInfo> items;
    if (next != 0) items.emplace_back(0, next, 1);
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_updateUserEquipmentDataChipChangeOptionReplyDirect(fbb, result, &items));
    return route_body::reply(fbb);
}

// Same convention as optionReply, but the new chip is wrapped as a goods resource in a list of
// rewards.
RouteReply gradeReply(std::int32_t result, std::int32_t next) {
    flatbuffers::FlatBufferBuilder fbb(64);
    std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
    if (next != 0) {
        const auto goods = proto::Createproto_goodsResource(fbb, kChipReward, next, 1);
        rewards.push_back(proto::Createproto_totalResourceInfo(
            fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
    }
    fbb.Finish(proto::Createproto_updateUserEquipmentDataChipGradeReplyDirect(fbb, result, &rewards));
    return route_body::reply(fbb);
}

// Draws a new kind by weight and pays for it with option scrolls. The present kind takes part in
// the draw if it has a weight, so the player can pay and get the same chip back.
RouteReply changeOption(CollectionStore& store, ChipState& state,
                        const proto::proto_updateUserEquipmentDataChipChangeOption& body,
                        std::uint32_t user) {
    const auto chip = static_cast<std::int32_t>(body.chip_index());
    const auto kind = state.kinds.find(chip);
    if (kind == state.kinds.end()) return optionReply(kChipUnknown, 0);
    std::optional<ChipPlace> place = placeOf(store, user, body.unique_id(), body.socket(), chip);
    if (!place) return optionReply(kChipNotHeld, 0);
    if (store.itemCount(user, state.optionScroll) < state.optionPrice) return optionReply(kChipTooFew, 0);
    // The kinds of the same grade and main type, weighed by their chances.
    std::vector<std::pair<std::int32_t, double>> offered;
    double total = 0.0;
    for (const auto& [idx, other] : state.kinds) {
        if (other.grade != kind->second.grade || other.typeMain != kind->second.typeMain ||
            other.optionProb <= 0.0)
            continue;
        offered.emplace_back(idx, other.optionProb);
        total += other.optionProb;
    }
    // Checked before the scrolls are taken, and needed for offered.back() below.
    if (offered.empty()) return optionReply(kChipUnknown, 0);
    // Scales the draw to the sum of the weights and walks along them. With weights 1 and 3 a draw
    // of 0.5 gives 2.0: that is not below 1, so 1.0 is left, which is below 3, and the second kind
    // wins.
    double left = state.draw() * total;
    // The last kind stands in case rounding leaves a remainder that no weight covers.
    std::int32_t next = offered.back().first;
    for (const auto& [idx, weight] : offered) {
        if (left < weight) {
            next = idx;
            break;
        }
        left -= weight;
    }
    addItems(store, user, state.optionScroll, -state.optionPrice);
    replaceChip(store, user, *place, chip, next);
    return optionReply(kChipDone, next);
}

// Tries to raise the chip by one grade, paying with rare scrolls and three chips of the same
// grade. All checks come before the first payment, and the payment before the draw.
RouteReply changeGrade(CollectionStore& store, ChipState& state,
                       const proto::proto_updateUserEquipmentDataChipGrade& body, std::uint32_t user) {
    const auto chip = static_cast<std::int32_t>(body.chip_index());
    const auto kind = state.kinds.find(chip);
    // The raised kind is the one with the next index, and it counts only if its grade is exactly
    // one higher. If chip 12 has grade 2, kind 13 must exist with grade 3; otherwise the chip
    // cannot be raised.
    const auto next = state.kinds.find(chip + 1);
    if (kind == state.kinds.end() || kind->second.grade < 1 || kind->second.grade > kHighestRaisedGrade ||
        next == state.kinds.end() || next->second.grade != kind->second.grade + 1)
        return gradeReply(kChipUnknown, 0);
    std::optional<ChipPlace> place = placeOf(store, user, body.unique_id(), body.socket(), chip);
    if (!place) return gradeReply(kChipNotHeld, 0);
    const int grade = kind->second.grade;
    if (store.itemCount(user, state.rareScroll) < state.price[grade]) return gradeReply(kChipTooFew, 0);
    // Three materials of the chip's grade, held besides the chip itself.
    std::map<std::int32_t, std::int64_t> used;
    int count = 0;
    if (const auto* materials = body.materials()) {
        for (const proto::proto_resourceInfo* material : *materials) {
            const auto found = state.kinds.find(material->index());
            if (found == state.kinds.end() || found->second.grade != grade || material->count() <= 0)
                return gradeReply(kChipTooFew, 0);
            // Entries for the same chip are added up, so that two entries of 1 are checked against
            // the stock as 2.
            used[material->index()] += material->count();
            count += material->count();
        }
    }
    if (count != kMaterialsNeeded) return gradeReply(kChipTooFew, 0);
    for (const auto& [material, n] : used) {
        // A chip raised in the inventory is part of the same stock as its materials, so one more
        // must be held: three materials of its own kind need four chips. A chip in a socket is not
        // in that count.
        const std::int64_t own = !place->piece && material == chip ? 1 : 0;
        if (store.itemCount(user, material) < n + own) return gradeReply(kChipTooFew, 0);
    }
    for (const auto& [material, n] : used) addItems(store, user, material, -n);
    addItems(store, user, state.rareScroll, -state.price[grade]);
    // With a chance of 0.3, draws from 0.3 upwards fail. The return comes after the payment, so
    // only the chip itself is kept.
    if (state.draw() >= state.chance[grade]) return gradeReply(kGradeFailed, 0);
    replaceChip(store, user, *place, chip, next->first);
    return gradeReply(kChipDone, next->first);
}

}  // namespace

// Builds both routes around one shared state. The shared pointer keeps it alive for as long as
// either handler exists.
std::vector<Route> dataChipChangeRoutes(const CollectionStore& store, const DataFolder& data) {
    const std::shared_ptr<ChipState> state = loadState(data);
    const auto post = [store, state](const char* path, const char* table, auto answer) {
        using Table = typename decltype(answer)::Table;
        // Each handler owns its own copy of the store and is mutable, because the change functions
        // need a store they can modify.
        return player_route::playerBody<Table>(
            path, table,
            [store = CollectionStore(store), state, answer](
                const Table& body, std::uint32_t user) mutable -> std::optional<RouteReply> {
                if (!store.holdings(user)) return RouteReply::text(404, "no such player");
                // Held through the whole answer, so that of two requests to these routes the
                // second sees the counts the first left, and the generator is used by one thread
                // at a time.
                const std::lock_guard<std::mutex> hold(state->mutex);
                return answer(store, *state, body, user);
            });
    };
    // Option and Grade pair a message table with its change function, which lets post take the
    // table type from the answer it is given.
    struct Option {
        using Table = proto::proto_updateUserEquipmentDataChipChangeOption;
        RouteReply operator()(CollectionStore& store, ChipState& chips, const Table& body,
                              std::uint32_t user) const {
            return changeOption(store, chips, body, user);
        }
    };
    struct Grade {
        using Table = proto::proto_updateUserEquipmentDataChipGrade;
        RouteReply operator()(CollectionStore& store, ChipState& chips, const Table& body,
                              std::uint32_t user) const {
            return changeGrade(store, chips, body, user);
        }
    };
    return {post("v0/user/equipment/datachip/changeOption", "proto_updateUserEquipmentDataChipChangeOption",
                 Option{}),
            post("v0/user/equipment/datachip/grade", "proto_updateUserEquipmentDataChipGrade", Grade{})};
}
