#include <string_view>

#include "data/game_manager.h"
#include "data/loading/column_kind.h"
#include "data/loading/column_read.h"
#include "toolkit/zub_utils.h"

namespace {

std::string rowMessage(int rowNumber, const char* key, std::string_view failure, int version) {
    return ZubUtils::format("[%d][%s] is %s, version %d", rowNumber, key, std::string(failure).c_str(),
                            version);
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
                manager.loadErrorMessage =
                    ZubUtils::format("[%s] is Not Found, version %d", key, manager.tableVersion);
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

void GameManager::RejectRow(const char* key, std::string_view why) {
    GameManager& manager = getInstance();
    manager.loadErrorMessage = rowMessage(manager.loadRowNumber, key, why, manager.tableVersion);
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
