#include "table_rewards.h"

#include <cstdint>
#include <string>

#include "table_rows.h"

namespace table_rewards {

namespace proto = GameWeb::Document::Protocol::Definition;

namespace {

std::int32_t slotValue(const rapidjson::Value& row, std::string name, int slot) {
    const std::size_t at = name.find("%d");
    if (at != std::string::npos) name.replace(at, 2, std::to_string(slot));
    return static_cast<std::int32_t>(TableRows::integer(row, name.c_str()));
}

}  // namespace

void pay(flatbuffers::FlatBufferBuilder& fbb, const rapidjson::Value& row, int slots, Offsets& paid,
         const Columns& columns) {
    payRange(fbb, row, 1, slots, paid, columns);
}

void payRange(flatbuffers::FlatBufferBuilder& fbb, const rapidjson::Value& row, int first, int last, Offsets& paid,
              const Columns& columns) {
    for (int slot = first; slot <= last; ++slot) {
        const std::int32_t type = slotValue(row, columns.type, slot);
        if (type == 0) continue;
        const auto goods = proto::Createproto_goodsResource(fbb, type, slotValue(row, columns.index, slot),
                                                            slotValue(row, columns.count, slot));
        paid.push_back(
            proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
    }
}

}  // namespace table_rewards
