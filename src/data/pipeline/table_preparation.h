#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/json_row.h"
#include "platform/io/file_bytes.h"

// A table file read, deciphered and parsed, ready for its rows to be dispatched. The document's
// texts point into `text` (a short text's own storage among them), so it is never moved or copied:
// it is made and handed on whole. A table whose rows are dispatched may be prepared again for the
// next table: its buffers are kept, so a pass allocates them for its first tables only.
struct PreparedTable {
    PreparedTable() = default;
    PreparedTable(const PreparedTable&) = delete;
    PreparedTable& operator=(const PreparedTable&) = delete;

    enum class State { Missing, ParseError, Parsed };

private:
    // The document's values, in one block sized from the text (the pool adds blocks when a table's
    // values outgrow it, and the next table gets a block that holds them all).
    std::unique_ptr<char[]> poolBlock;
    std::size_t poolBytes = 0;
    std::optional<JsonDocument::AllocatorType> pool;
    platform::FileBytes file;  // the enciphered text as read, held until it is deciphered

public:
    State state = State::Missing;
    std::string text;
    JsonDocument document;
    // Parsed tables, one a row: whether the row holds the same member names as the row before, so
    // that the rows' dispatch, which needs to know, need not compare them (nor read the names).
    std::vector<bool> sameNamesAsRowBefore;

    // Reads the stored or packaged file of the table, deciphers it and parses it in place, in
    // `reused` when given (a table already dispatched). Touches nothing but the files and its own
    // buffers, so any thread may prepare a table.
    static std::unique_ptr<PreparedTable> prepare(const std::string& name,
                                                  std::unique_ptr<PreparedTable> reused = nullptr);
    // The same for the enciphered text of a table file.
    static std::unique_ptr<PreparedTable> fromEnciphered(const std::string& enciphered,
                                                         std::unique_ptr<PreparedTable> reused = nullptr);

    // Parses `text`, deciphered already, in place into the table's pool: the preparation's last
    // step on its own.
    void parse();

private:
    void decipherAndParse(std::string_view enciphered);
};
