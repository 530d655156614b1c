#include <string>
#include <string_view>

#include "data/game_manager.h"
#include "data/loading/column_kind.h"
#include "data/loading/column_read.h"

namespace {

// Built by hand rather than through the formatter: rows without an optional column write these
// messages once a row, which made formatting a measurable part of a table load.
std::string rowMessage(int rowNumber, const char* key, std::string_view failure, int version) {
    std::string message = "[" + std::to_string(rowNumber) + "][" + key + "] is ";
    message.append(failure);
    return message + ", version " + std::to_string(version);
}

std::string notFoundMessage(const char* key, int version) {
    return std::string("[") + key + "] is Not Found, version " + std::to_string(version);
}

}  // namespace

struct GameManager::RowReader {
    template <class Out>
    static bool read(const JsonRow& row, const char* key, Out& out, bool required) {
        GameManager& manager = getInstance();
        switch (readColumnValue(row, key, out, required)) {
            case ColumnRead::Read:
                return true;
            case ColumnRead::NotFound:
                manager.loadErrorMessage = notFoundMessage(key, manager.tableVersion);
                return false;
            case ColumnRead::Null:
                manager.loadErrorMessage =
                    rowMessage(manager.loadRowNumber, key, "Null", manager.tableVersion);
                return false;
            case ColumnRead::WrongType:
                manager.loadErrorMessage =
                    rowMessage(manager.loadRowNumber, key, ColumnKind<Out>::kWrongType, manager.tableVersion);
                return false;
        }
        return false;
    }
};

void GameManager::RejectColumn(const char* key, std::string_view failure) {
    GameManager& manager = getInstance();
    manager.loadErrorMessage = rowMessage(manager.loadRowNumber, key, failure, manager.tableVersion);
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
