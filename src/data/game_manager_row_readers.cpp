#include <string_view>

#include "data/game_manager.h"

// Each column kind tests RapidJSON's classification of the parsed number, not its digits: 1.0 is a
// double and fails the int reader, 2147483648 is no int but an unsigned and a 64-bit integer.
namespace {

struct IntColumn {
    static constexpr std::string_view kWrongType = "Not Int";
    static bool accepts(const JsonRow& value) { return value.IsInt(); }
    static int convert(const JsonRow& value) { return value.GetInt(); }
};

struct UintColumn {
    static constexpr std::string_view kWrongType = "Not Uint";
    static bool accepts(const JsonRow& value) { return value.IsUint(); }
    static unsigned int convert(const JsonRow& value) { return value.GetUint(); }
};

struct TextColumn {
    static constexpr std::string_view kWrongType = "Not String";
    static bool accepts(const JsonRow& value) { return value.IsString(); }
    // A text ends at its first zero byte: whatever follows an escaped \u0000 is dropped.
    static std::string convert(const JsonRow& value) { return value.GetString(); }
};

struct FloatColumn {
    static constexpr std::string_view kWrongType = "Not Float";
    // A little inside the largest float, so narrowing an accepted double never overflows.
    static constexpr double kLimit = 3.4028234e38;
    static bool accepts(const JsonRow& value) {
        return value.IsInt() ||
               (value.IsDouble() && value.GetDouble() >= -kLimit && value.GetDouble() <= kLimit);
    }
    static float convert(const JsonRow& value) { return static_cast<float>(value.GetDouble()); }
};

struct DoubleColumn {
    static constexpr std::string_view kWrongType = "Not Double";
    static bool accepts(const JsonRow& value) { return value.IsDouble() || value.IsInt(); }
    static double convert(const JsonRow& value) { return value.GetDouble(); }
};

struct BoolColumn {
    static constexpr std::string_view kWrongType = "Not Bool";
    static bool accepts(const JsonRow& value) { return value.IsBool(); }
    static bool convert(const JsonRow& value) { return value.GetBool(); }
};

struct LongColumn {
    static constexpr std::string_view kWrongType = "Not Long";
    static bool accepts(const JsonRow& value) { return value.IsInt64(); }
    static long convert(const JsonRow& value) { return value.GetInt64(); }
};

struct Int64Column {
    static constexpr std::string_view kWrongType = "Not Int64";
    static bool accepts(const JsonRow& value) { return value.IsInt64(); }
    static long long convert(const JsonRow& value) { return value.GetInt64(); }
};

// A row that is not an object has no members; RapidJSON would assert on the lookup.
const JsonRow* findMember(const JsonRow& row, const char* key) {
    if (!row.IsObject()) {
        return nullptr;
    }
    const auto member = row.FindMember(key);
    return member == row.MemberEnd() ? nullptr : &member->value;
}

std::string rowMessage(int rowNumber, const char* key, std::string_view failure, int version) {
    std::string message = "[" + std::to_string(rowNumber) + "][" + key + "] is ";
    message += failure;
    message += ", version " + std::to_string(version);
    return message;
}

}  // namespace

struct GameManager::RowReader {
    template <class Column, class Out>
    static bool read(const JsonRow& row, const char* key, Out& out, bool required) {
        GameManager& manager = getInstance();
        const JsonRow* value = findMember(row, key);
        if (value == nullptr) {
            manager.loadErrorMessage =
                "[" + std::string(key) + "] is Not Found, version " + std::to_string(manager.tableVersion);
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
        if (!Column::accepts(*value)) {
            manager.loadErrorMessage =
                rowMessage(manager.loadRowNumber, key, Column::kWrongType, manager.tableVersion);
            return false;
        }
        out = Column::convert(*value);
        return true;
    }
};

bool GameManager::FindData(const JsonRow& row, const char* key, int& out, bool required) {
    return RowReader::read<IntColumn>(row, key, out, required);
}

bool GameManager::FindData(const JsonRow& row, const char* key, unsigned int& out, bool required) {
    return RowReader::read<UintColumn>(row, key, out, required);
}

bool GameManager::FindData(const JsonRow& row, const char* key, std::string& out, bool required) {
    return RowReader::read<TextColumn>(row, key, out, required);
}

bool GameManager::FindData(const JsonRow& row, const char* key, float& out, bool required) {
    return RowReader::read<FloatColumn>(row, key, out, required);
}

bool GameManager::FindData(const JsonRow& row, const char* key, double& out, bool required) {
    return RowReader::read<DoubleColumn>(row, key, out, required);
}

bool GameManager::FindData(const JsonRow& row, const char* key, bool& out, bool required) {
    return RowReader::read<BoolColumn>(row, key, out, required);
}

bool GameManager::FindData(const JsonRow& row, const char* key, long& out, bool required) {
    return RowReader::read<LongColumn>(row, key, out, required);
}

bool GameManager::FindData(const JsonRow& row, const char* key, long long& out, bool required) {
    return RowReader::read<Int64Column>(row, key, out, required);
}
