#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "data/game_manager.h"

// The replies of the table queries, verified before a field is read. An absent name or address
// reads as an empty text.
struct TableReplies {
    TableReplies() = delete;

    // The tables newer than the version asked for, in reply order; false for a body that fails
    // verification.
    static bool readUpperVersion(const char* body, std::size_t length,
                                 std::vector<GameManager::structData>& entries);
    // The language table's entry, or none when the reply names nothing; false as above.
    static bool readLanguage(const char* body, std::size_t length,
                             std::optional<GameManager::structData>& entry);
};
