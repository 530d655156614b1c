/*
 * Breaks owned pieces down into cores, materials and boxes for a price in tickets, and gives a
 * player a starting piece with tickets ahead of the equipment read. A request makes two passes
 * over its pieces: the first checks them and adds up the price without writing, the second stores
 * what they yield and collects the same amounts for the reply. The old pieces and the tickets go
 * last. Refusals come only from the first pass, so one unfit piece stops the whole request with
 * nothing changed.
 */
#include "equipment_decomposition_routes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collection_store.h"
#include "equipment_generated.h"
#include "player_route.h"
#include "reward_generated.h"
#include "route_body.h"
#include "start_gift_route.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Piece = CollectionStore::Piece;

// Results of the reply. Only 127 is sent after something has been stored.
constexpr std::int32_t kDecompositionDone = 127;
constexpr std::int32_t kDecompositionWorn = 108;
constexpr std::int32_t kDecompositionTooFewTickets = 6;
constexpr std::int32_t kDecompositionNoPiece = 20;
// The item the price is counted in; the starting gift hands out the same one.
constexpr std::int32_t kDecompositionTicket = 1005;
constexpr std::int32_t kEquipBox = 32002;
constexpr std::int32_t kRelicBox = 32003;
constexpr std::int32_t kDecompositionItemReward = 3;
// The value of "mtype1" in a recipe that marks its first material as a piece instead of an item.
constexpr std::int32_t kCoreMaterialType = 5;
constexpr std::int32_t kGiftGrade = 6;
// Has to cover the ticket price of the gift piece in "equipment_grade", or the gift alone does not
// pay for its decomposition.
constexpr std::int32_t kGiftTickets = 3;
constexpr std::string_view kGiftGiven = "equipment_decomposition_gift";

// Piece-material items by piece grade 3..10, as the game's design fixes them: weapons (sub types
// 1-5), armour (6-10), rings (11), accessories (12) and the two relic kinds (13, 14).
constexpr int kDecompFirstGrade = 3;
// The two grades set the length of every row below: 10 - 3 + 1 = 8 entries. A row with more
// entries does not compile; one with fewer is filled up with 0, which counts as no material.
constexpr int kDecompLastGrade = 10;
using DecompRow = std::array<std::int32_t, kDecompLastGrade - kDecompFirstGrade + 1>;
constexpr DecompRow kDecompWeapon = {208, 212, 216, 226, 227, 228, 229, 230};
constexpr DecompRow kDecompArmour = {209, 213, 217, 231, 232, 233, 234, 235};
constexpr DecompRow kDecompRing = {210, 214, 218, 236, 237, 238, 239, 240};
constexpr DecompRow kDecompAccessory = {211, 215, 219, 241, 242, 243, 244, 245};
constexpr DecompRow kDecompRelic1 = {220, 221, 222, 246, 247, 248, 249, 250};
constexpr DecompRow kDecompRelic2 = {223, 224, 225, 251, 252, 253, 254, 255};

// Picks the row by sub type and the entry by grade. Sub type 7 with grade 5 reads kDecompArmour at
// 5 - 3 = 2, which is item 217. 0 means no material and is the answer for a grade outside 3 to 10,
// such as the 0 of an unused column, and for an unknown sub type.
std::int32_t decompMaterial(std::int64_t subType, std::int64_t grade) {
    if (grade < kDecompFirstGrade || grade > kDecompLastGrade) return 0;
    const DecompRow* row = subType >= 1 && subType <= 5    ? &kDecompWeapon
                           : subType >= 6 && subType <= 10 ? &kDecompArmour
                           : subType == 11                 ? &kDecompRing
                           : subType == 12                 ? &kDecompAccessory
                           : subType == 13                 ? &kDecompRelic1
                           : subType == 14                 ? &kDecompRelic2
                                                           : nullptr;
    return row ? (*row)[static_cast<std::size_t>(grade - kDecompFirstGrade)] : 0;
}

// The tables a request reads. add fills them in this order, so the members must keep it.
struct DecompTables {
    TableRows equipment;
    TableRows grades;
    TableRows making;
};

// The piece's grade row, or the last row when the grade has none.
const rapidjson::Value* decompGradeRow(const TableRows& grades, std::int64_t grade) {
    if (const rapidjson::Value* row = grades.first("grade", grade)) return row;
    const auto rows = grades.rows();
    // Null only when the table has no rows at all, so a piece of an unlisted grade still has a
    // price and a yield.
    return rows.Empty() ? nullptr : &rows[rows.Size() - 1];
}

// The core a piece was made from: the first material of its recipe, when that is a piece.
const rapidjson::Value* decompCoreRow(const DecompTables& tables, std::int32_t index) {
    for (const rapidjson::Value& recipe : tables.making.rows()) {
        // The first recipe that makes the piece decides. If its first material is not a piece,
        // later recipes for the same piece are not tried.
        if (TableRows::integer(recipe, "e_idx") != index) continue;
        if (TableRows::integer(recipe, "mtype1") != kCoreMaterialType) return nullptr;
        return tables.equipment.first("idx", TableRows::integer(recipe, "midx1"));
    }
    return nullptr;
}

using DecompResources = std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>>;

// Adds an entry to the reply only; the caller stores the count itself, and the two must be given
// the same amount.
void decompPay(flatbuffers::FlatBufferBuilder& fbb, DecompResources& paid, std::int32_t item, std::int64_t count) {
    if (item == 0 || count <= 0) return;
    const auto goods = proto::Createproto_goodsResource(fbb, kDecompositionItemReward, item, static_cast<std::int32_t>(count));
    paid.push_back(proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
}

// made and paid must have been built with this same fbb, since a FlatBuffers offset is a position
// within one buffer. An empty list is left out of the reply, and tickets below 0 are sent as 0
// because the field is unsigned.
RouteReply decompReply(std::int32_t result, std::int64_t tickets,
                       const std::vector<flatbuffers::Offset<proto::proto_userEquipmentInfo>>& made,
                       DecompResources& paid, flatbuffers::FlatBufferBuilder& fbb) {
    fbb.Finish(proto::Createproto_decompositionUserEquipmentReply(
        fbb, result, static_cast<std::uint32_t>(tickets < 0 ? 0 : tickets), made.empty() ? 0 : fbb.CreateVector(made),
        paid.empty() ? 0 : fbb.CreateVector(paid)));
    return route_body::reply(fbb);
}

RouteReply decompRefusal(std::int32_t result, std::int64_t tickets) {
    flatbuffers::FlatBufferBuilder fbb(64);
    DecompResources none;
    return decompReply(result, tickets, {}, none, fbb);
}

// 108, naming the worn piece as the reward entry the client looks the team up by.
RouteReply decompWorn(const Piece& piece, std::int64_t tickets) {
    flatbuffers::FlatBufferBuilder fbb(128);
    const auto worn = proto::Createproto_equipmentResource(fbb, piece.index, piece.uniqueId, piece.grade, piece.rareLevel);
    DecompResources named{
        proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_equipmentResource, worn.Union())};
    return decompReply(kDecompositionWorn, tickets, {}, named, fbb);
}

std::optional<RouteReply> decompose(CollectionStore& store, const DecompTables& tables,
                                    const proto::proto_decompositionUserEquipment& body, std::uint32_t user) {
    // Read once, before anything changes: refusals report it, and the final charge is taken from
    // it.
    const std::int64_t held = store.itemCount(user, kDecompositionTicket);
    std::vector<Piece> pieces;
    std::int64_t price = 0;
    if (body.unique_ids() == nullptr || body.unique_ids()->size() == 0) return decompRefusal(kDecompositionNoPiece, held);
    for (std::uint32_t uniqueId : *body.unique_ids()) {
        // Each piece must be owned and have both an equipment row and a grade row; the second pass
        // relies on that.
        std::optional<Piece> piece = store.piece(user, uniqueId);
        const rapidjson::Value* row = piece ? tables.equipment.first("idx", piece->index) : nullptr;
        const rapidjson::Value* grade = piece ? decompGradeRow(tables.grades, piece->grade) : nullptr;
        if (!piece || !row || !grade) return decompRefusal(kDecompositionNoPiece, held);
        // wornDeck is 0 or more while a team wears the piece. The first worn piece found ends the
        // request and is named in the reply.
        if (piece->wornDeck >= 0) return decompWorn(*piece, held);
        // A "type_main" of 5 or more is a relic, which has its own ticket column here and its own
        // box column further down.
        const bool relic = TableRows::integer(*row, "type_main") >= 5;
        price += TableRows::integer(*grade, relic ? "d_relic_ticket" : "d_equip_ticket");
        pieces.push_back(*piece);
    }
    // The price is for all pieces together: two that cost 3 and 2 tickets need 5, and with 4 held
    // neither is decomposed.
    if (held < price) return decompRefusal(kDecompositionTooFewTickets, held);

    flatbuffers::FlatBufferBuilder fbb(512);
    std::vector<flatbuffers::Offset<proto::proto_userEquipmentInfo>> made;
    DecompResources paid;
    for (const Piece& piece : pieces) {
        // Both lookups can be dereferenced, because the first pass turned away pieces without
        // these rows and the tables do not change in between.
        const rapidjson::Value& row = *tables.equipment.first("idx", piece.index);
        const rapidjson::Value& grade = *decompGradeRow(tables.grades, piece.grade);
        const std::int64_t subType = TableRows::integer(row, "type_sub");
        const bool relic = TableRows::integer(row, "type_main") >= 5;
        // A piece without a recipe, or whose recipe starts from an item, gives no core but still
        // pays its materials and boxes.
        if (const rapidjson::Value* core = decompCoreRow(tables, piece.index)) {
            for (std::int64_t n = 0; n < TableRows::integer(grade, "d_core_item_count"); ++n) {
                // The core starts at the grade of its own equipment row, not that of the
                // decomposed piece, and takes over nothing of the old piece.
                Piece fresh;
                fresh.index = static_cast<std::int32_t>(TableRows::integer(*core, "idx"));
                fresh.grade = static_cast<std::int32_t>(TableRows::integer(*core, "grade"));
                const std::optional<std::uint32_t> uniqueId = store.addNewPiece(user, fresh);
                // Without an id from the store there is no piece to name, so the reply leaves it
                // out.
                if (!uniqueId) continue;
                made.push_back(proto::Createproto_userEquipmentInfo(fbb, fresh.index, *uniqueId, fresh.grade, 0, 0, 0,
                                                                    fbb.CreateString(R"({"socket1":0,"socket2":0})")));
            }
        }
        // The grade row names up to three materials, by material grade and count. For a ring (sub
        // type 11), a material grade of 4 and a count of 10 add 10 of item 214.
        for (int slot = 1; slot <= 3; ++slot) {
            const std::string gradeColumn = "d_sub_item_grade" + std::to_string(slot);
            const std::string countColumn = "d_sub_item_count" + std::to_string(slot);
            const std::int32_t item = decompMaterial(subType, TableRows::integer(grade, gradeColumn.c_str()));
            const std::int64_t count = TableRows::integer(grade, countColumn.c_str());
            if (item == 0 || count <= 0) continue;
            // The count is read afresh each time, so pieces that yield the same material add up
            // instead of overwriting one another.
            store.setItemCount(user, item, store.itemCount(user, item) + count);
            decompPay(fbb, paid, item, count);
        }
        const std::int32_t box = relic ? kRelicBox : kEquipBox;
        const std::int64_t boxes = TableRows::integer(grade, relic ? "d_relic_material_box_count" : "d_equip_material_box_count");
        if (boxes > 0) {
            store.setItemCount(user, box, store.itemCount(user, box) + boxes);
            decompPay(fbb, paid, box, boxes);
        }
    }
    // Only now, so that no made piece takes the unique id of one that went: the client adds the
    // made pieces before it drops the decomposed one.
    for (const Piece& piece : pieces) store.removePiece(user, piece.uniqueId);
    // Cannot fall below 0, because a price above held was refused before the second pass.
    store.setItemCount(user, kDecompositionTicket, held - price);
    return decompReply(kDecompositionDone, held - price, made, paid, fbb);
}

}  // namespace

bool EquipmentDecompositionRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                                       std::string& error) {
    CollectionStore store(players);
    DecompTables tables{TableRows::load(data, "equipment"), TableRows::load(data, "equipment_grade"),
                        TableRows::load(data, "making")};
    // The handler owns copies of the store object and the tables, so it does not depend on the
    // locals of this function. It is mutable because decompose needs a store it can change, and
    // captured copies are const otherwise.
    return routes.add(player_route::playerBody<proto::proto_decompositionUserEquipment>(
                          "v0/user/equipment/decomposition", "proto_decompositionUserEquipment",
                          [store, tables](const proto::proto_decompositionUserEquipment& body,
                                          std::uint32_t user) mutable -> std::optional<RouteReply> {
                              return decompose(store, tables, body, user);
                          }),
                      error);
}

bool EquipmentDecompositionRoutes::addStartGift(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                                                std::string& error) {
    // Without the row the gift route is left out and registration still counts as a success, so a
    // data folder without this piece does not stop the server.
    if (TableRows::load(data, "equipment").first("idx", kGiftPieceIndex) == nullptr) return true;
    // Gives the piece and the tickets and passes the read on to the equipment routes.
    return routes.add(start_gift::beforeRead("v0/user/equipment", players, kGiftGiven,
                                             [](CollectionStore& store, std::uint32_t user) {
                                                 Piece piece;
                                                 piece.index = kGiftPieceIndex;
                                                 piece.grade = kGiftGrade;
                                                 // The tickets follow only when the piece was stored.
                                                 if (!store.addNewPiece(user, piece)) return false;
                                                 // Added to the tickets already held, since
                                                 // setItemCount takes the new total.
                                                 return store.setItemCount(user, kDecompositionTicket,
                                                                           store.itemCount(user, kDecompositionTicket) +
                                                                               kGiftTickets);
                                             }),
                      error);
}
