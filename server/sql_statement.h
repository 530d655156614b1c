/*
 * Wraps one SQLite prepared statement from compiling to finalizing. A caller checks ready(), binds
 * values to parameters counted from 1, steps, and then reads the current row's columns, counted
 * from 0.
 */
#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

// Owns one prepared statement; values go in through its bindings only.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) statement_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(statement_); }
    // A copy would finalize the same handle a second time.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ready() const { return statement_ != nullptr; }
    void bind(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the viewed text need
        // not live until step().
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }
    void bindReal(int index, double value) { sqlite3_bind_double(statement_, index, value); }
    // SQLITE_ROW or SQLITE_DONE on success.
    int step() { return sqlite3_step(statement_); }
    std::int64_t integer(int column) { return sqlite3_column_int64(statement_, column); }
    double real(int column) { return sqlite3_column_double(statement_, column); }
    std::string text(int column) {
        // Fetched before the byte count, because the fetch may convert the value; a NULL column
        // gives an empty string.
        const auto* bytes = sqlite3_column_text(statement_, column);
        return bytes == nullptr
                   ? std::string()
                   : std::string(reinterpret_cast<const char*>(bytes),
                                 static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};
