/*
 * Reads one typed column of a JSON row and records why a read failed. The FindData overloads go
 * through RowReader::read, which leaves the conversion to readColumnValue and passes a failed
 * outcome to RejectRead. The caller only sees false; the reason is kept in the manager's single
 * loadErrorMessage.
 */
#include <string>
#include <string_view>

#include "data/game_manager.h"
#include "data/loading/column_kind.h"
#include "data/loading/column_read.h"

// One template serves all the overloads. Being nested, it may use the non-public members of
// GameManager.
struct GameManager::RowReader {
    template <class Out>
    static bool read(const JsonRow& row, const char* key, Out& out, bool required) {
        // Gets the required flag as well, so whether an absent column is a failure is decided
        // there and not here.
        const ColumnRead read = readColumnValue(row, key, out, required);
        if (read == ColumnRead::Read) return true;
        RejectRead(key, read, ColumnKind<Out>::kWrongType);
        return false;
    }
};

// The wrongType text is used only for a value of the wrong type. An absent column is reported
// without a row number, the other failures with it.
void GameManager::RejectRead(std::string_view key, ColumnRead failure, std::string_view wrongType) {
    GameManager& manager = getInstance();
    switch (failure) {
        case ColumnRead::Read:
            return;
        case ColumnRead::NotFound:
            manager.loadErrorMessage.assignNotFound(key, manager.tableVersion);
            return;
        case ColumnRead::Null:
            manager.loadErrorMessage.assignRow(manager.loadRowNumber, key, "Null", manager.tableVersion);
            return;
        case ColumnRead::WrongType:
            manager.loadErrorMessage.assignRow(manager.loadRowNumber, key, wrongType, manager.tableVersion);
            return;
    }
}

// For a failure the caller words itself, with no ColumnRead behind it. The message takes its row
// from loadRowNumber, which must already stand at the row being read.
void GameManager::RejectColumn(const char* key, std::string_view failure) {
    GameManager& manager = getInstance();
    manager.loadErrorMessage.assignRow(manager.loadRowNumber, key, failure, manager.tableVersion);
}

// The type of out picks the overload and with it the wrong-type text: a float variable ends up
// with ColumnKind<float>::kWrongType.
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
