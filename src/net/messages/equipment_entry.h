#pragma once
#include "equipment_generated.h"
#include "state/user_info.h"

// The reply entry of one owned piece, as the equipment, storage and crafting replies carry it.
struct EquipmentEntry {
    EquipmentEntry() = delete;

    // The piece the entry describes. A piece has six option slots: options past the sixth are
    // dropped with a log line naming the message.
    static UserInfo::OwnedPiece pieceOf(const GameWeb::Document::Protocol::Definition::proto_userEquipmentInfo& entry,
                                        bool storage, std::string_view message);
};
