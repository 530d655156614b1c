#include <string_view>

#include "data/game_manager.h"
#include "data/loading/column_kind.h"
#include "toolkit/zub_utils.h"

namespace {

std::string rowMessage(int rowNumber, const char* key, std::string_view failure, int version) {
    return ZubUtils::format("[%d][%s] is %s, version %d", rowNumber, key, std::string(failure).c_str(), version);
}

}  // namespace

struct GameManager::RowReader {
    template <class Out>
    static bool read(const JsonRow& row, const char* key, Out& out, bool required) {
        GameManager& manager = getInstance();
        const JsonRow* value = findColumn(row, key);
        if (value == nullptr) {
            manager.loadErrorMessage =
                ZubUtils::format("[%s] is Not Found, version %d", key, manager.tableVersion);
            return false;
        }
        if (value->IsNull()) {
            if (required) {
                manager.loadErrorMessage =
                    rowMessage(manager.loadRowNumber, key, "Null", manager.tableVersion);
                return false;
            }
            out = Out{};
            return true;
        }
        if (!ColumnKind<Out>::accepts(*value)) {
            manager.loadErrorMessage =
                rowMessage(manager.loadRowNumber, key, ColumnKind<Out>::kWrongType, manager.tableVersion);
            return false;
        }
        out = ColumnKind<Out>::convert(*value);
        return true;
    }
};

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
