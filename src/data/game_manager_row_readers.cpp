#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "data/game_manager.h"
#include "data/loading/column_kind.h"
#include "data/loading/column_read.h"

namespace {

void appendMessageNumber(std::string& out, int number) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

// Written over the message in place rather than through the formatter: rows without an optional
// column write these messages once a row, which made formatting a measurable part of a table load.
void writeRowMessage(std::string& out, int rowNumber, std::string_view key, std::string_view failure,
                     int version) {
    out.assign(1, '[');
    appendMessageNumber(out, rowNumber);
    out.append("][").append(key).append("] is ").append(failure).append(", version ");
    appendMessageNumber(out, version);
}

// The text names no row, so rows that all lack the column (most lack "table_version") leave the
// message as the first of them wrote it. Keys are column names, short enough for the buffer.
void writeNotFoundMessage(std::string& out, std::string_view key, int version) {
    static constexpr std::string_view kNotFound = "] is Not Found, version ";
    char text[160];
    if (key.size() + kNotFound.size() + 16 > sizeof text) {
        out.assign(1, '[');
        out.append(key).append(kNotFound);
        appendMessageNumber(out, version);
        return;
    }
    text[0] = '[';
    char* end = std::copy(key.begin(), key.end(), text + 1);
    end = std::copy(kNotFound.begin(), kNotFound.end(), end);
    end = std::to_chars(end, text + sizeof text, version).ptr;
    const std::string_view message(text, static_cast<std::size_t>(end - text));
    if (out != message) out.assign(message);
}

}  // namespace

struct GameManager::RowReader {
    template <class Out>
    static bool read(const JsonRow& row, const char* key, Out& out, bool required) {
        const ColumnRead read = readColumnValue(row, key, out, required);
        if (read == ColumnRead::Read) return true;
        RejectRead(key, read, ColumnKind<Out>::kWrongType);
        return false;
    }
};

void GameManager::RejectRead(std::string_view key, ColumnRead failure, std::string_view wrongType) {
    GameManager& manager = getInstance();
    switch (failure) {
        case ColumnRead::Read:
            return;
        case ColumnRead::NotFound:
            writeNotFoundMessage(manager.loadErrorMessage, key, manager.tableVersion);
            return;
        case ColumnRead::Null:
            writeRowMessage(manager.loadErrorMessage, manager.loadRowNumber, key, "Null",
                            manager.tableVersion);
            return;
        case ColumnRead::WrongType:
            writeRowMessage(manager.loadErrorMessage, manager.loadRowNumber, key, wrongType,
                            manager.tableVersion);
            return;
    }
}

void GameManager::RejectColumn(const char* key, std::string_view failure) {
    GameManager& manager = getInstance();
    writeRowMessage(manager.loadErrorMessage, manager.loadRowNumber, key, failure, manager.tableVersion);
}

bool GameManager::FindData(const JsonRow& row, const char* key, int& out, bool required) {
    return RowReader::read(row, key, out, required);
}

bool GameManager::FindData(const JsonRow& row, const char* key, unsigned int& out, bool required) {
    return RowReader::read(row, key, out, required);
}

bool GameManager::FindData(const JsonRow& row, const char* key, std::string& out, bool required) {
    return RowReader::read(row, key, out, required);
}

bool GameManager::FindData(const JsonRow& row, const char* key, float& out, bool required) {
    return RowReader::read(row, key, out, required);
}

bool GameManager::FindData(const JsonRow& row, const char* key, double& out, bool required) {
    return RowReader::read(row, key, out, required);
}

bool GameManager::FindData(const JsonRow& row, const char* key, bool& out, bool required) {
    return RowReader::read(row, key, out, required);
}

bool GameManager::FindData(const JsonRow& row, const char* key, long& out, bool required) {
    return RowReader::read(row, key, out, required);
}

bool GameManager::FindData(const JsonRow& row, const char* key, long long& out, bool required) {
    return RowReader::read(row, key, out, required);
}
