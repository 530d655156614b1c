#include "net/messages/equipment_entry.h"

#include <cstddef>
#include <string>

#include "platform/core/log.h"
#include "toolkit/zub_utils.h"

UserInfo::OwnedPiece EquipmentEntry::pieceOf(
    const GameWeb::Document::Protocol::Definition::proto_userEquipmentInfo& entry, bool storage,
    std::string_view message) {
    UserInfo::OwnedPiece piece;
    piece.equipIdx = entry.index();
    piece.uniqueId = entry.unique_id();
    piece.grade = entry.grade();
    piece.rareLevel = entry.rare_level();
    piece.reinforceLevel = entry.reinforce_level();
    piece.sockets = entry.socket() != nullptr ? entry.socket()->str() : std::string();
    piece.storage = storage;
    if (const auto* options = entry.options()) {
        if (options->size() > piece.optionKinds.size()) {
            platform::Log::warning(ZubUtils::format("%s: piece %lld carries %d options; those past the sixth are dropped",
                                                    std::string(message), static_cast<long long>(entry.unique_id()),
                                                    static_cast<int>(options->size())));
        }
        for (std::size_t n = 0; n < options->size() && n < piece.optionKinds.size(); ++n) {
            const auto* option = options->Get(static_cast<flatbuffers::uoffset_t>(n));
            piece.optionKinds[n] = option->kind();
            piece.optionValues[n] = option->value();
        }
    }
    return piece;
}
