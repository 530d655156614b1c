/*
 * Converts a reply's entry of an owned piece into one of two forms. pieceOf fills a plain value
 * from the entry alone, while recordOf copies the equipment tables' record of that index and sets
 * the owned values on the copy. An absent socket becomes an empty text in both.
 */
#include "net/messages/equipment_entry.h"

#include <cstddef>
#include <string>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "platform/core/log.h"
#include "toolkit/checked_number.h"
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
            platform::Log::warning(ZubUtils::format(
                "%s: piece %lld carries %d options; those past the sixth are dropped", std::string(message),
                clampedNumber<long long>(entry.unique_id(), {message, "unique_id"}),
                clampedNumber<int>(options->size(), {message, "options"})));
        }
        // The second bound keeps the writes inside the fixed slots: of eight options, 0 to 5 are
        // stored and 6 and 7 are skipped. optionValues shares the index, so it must be at least as
        // long as optionKinds.
        for (std::size_t n = 0; n < options->size() && n < piece.optionKinds.size(); ++n) {
            const auto* option = options->Get(static_cast<flatbuffers::uoffset_t>(n));
            piece.optionKinds[n] = option->kind();
            piece.optionValues[n] = option->value();
        }
    }
    return piece;
}

// Null when the tables hold no record of the entry's index, so callers must test the result.
// Otherwise it is a raw new object that this method does not release.
InfoEquip* EquipmentEntry::recordOf(const GameWeb::Document::Protocol::Definition::proto_userEquipmentInfo& entry) {
    const InfoEquip* record = GameManager::getInstance().equipment().GetEquip(entry.index());
    if (record == nullptr) return nullptr;
    auto* piece = new InfoEquip(record);
    piece->setUniqueId(entry.unique_id());
    piece->setGrade(entry.grade());
    // A relic gets rare level 1 whatever the entry says, while pieceOf keeps the entry's number: a
    // relic sent with 3 is 3 there and 1 here.
    piece->setRareLevel(record->isRelic() ? 1 : entry.rare_level());
    piece->setReinforceLevel(entry.reinforce_level());
    if (const auto* options = entry.options()) {
        // Slots count from 1 here, unlike the zero-based arrays of pieceOf, so the entry's option
        // 0 goes to slot 1.
        int slot = 1;
        for (const GameWeb::Document::Protocol::Definition::proto_equipmentOption* option : *options)
            piece->addOption(slot++, option->kind(), option->value());
    }
    piece->setSocket(entry.socket() != nullptr ? entry.socket()->str() : std::string());
    return piece;
}
