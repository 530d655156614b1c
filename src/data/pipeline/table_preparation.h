#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/json_row.h"

// A table file read, deciphered and parsed, ready for its rows to be dispatched. The document's
// texts point into `text` (a short text's own storage among them), so it is never moved or copied:
// it is made and handed on whole.
struct PreparedTable {
    PreparedTable() = default;
    PreparedTable(const PreparedTable&) = delete;
    PreparedTable& operator=(const PreparedTable&) = delete;

    enum class State { Missing, ParseError, Parsed };

    State state = State::Missing;
    std::string text;
    JsonDocument document;
    // Parsed tables, one a row: whether the row holds the same member names as the row before, so
    // that the rows' dispatch, which needs to know, need not compare them (nor read the names).
    std::vector<bool> sameNamesAsRowBefore;

    // Reads the stored or packaged file of the table, deciphers it and parses it in place. Touches
    // nothing but the files and its own buffers, so any thread may prepare a table.
    static std::unique_ptr<PreparedTable> prepare(const std::string& name);
    // The same for the enciphered text of a table file.
    static std::unique_ptr<PreparedTable> fromEnciphered(const std::string& enciphered);
};
