#pragma once
#include <flatbuffers/flatbuffers.h>

#include <vector>

#include "collection_store.h"
#include "equipment_generated.h"

// A stored piece as the replies carry it, and the keys of the six worn slots in the teams'
// equipment texts.
namespace piece_entry {

inline const char* const kWornSlotKeys[] = {"e1", "e2", "e3", "e4", "e5", "e6"};

inline flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_userEquipmentInfo> of(
    flatbuffers::FlatBufferBuilder& fbb, const CollectionStore::Piece& piece) {
    namespace proto = GameWeb::Document::Protocol::Definition;
    std::vector<proto::proto_equipmentOption> options;
    for (const auto& [kind, value] : piece.options) options.emplace_back(kind, value);
    return proto::Createproto_userEquipmentInfoDirect(fbb, piece.index, piece.uniqueId, piece.grade, piece.rareLevel,
                                                      &options, piece.reinforceLevel, piece.socket.c_str());
}

}  // namespace piece_entry
