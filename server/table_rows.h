#pragma once
#include <rapidjson/document.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data_folder.h"

// The rows of one game table of the data folder, read once when the routes are built. A table
// that is missing or not an array of objects has no rows.
class TableRows {
public:
    static TableRows load(const DataFolder& data, std::string_view table);

    rapidjson::Value::ConstArray rows() const { return static_cast<const rapidjson::Value&>(*document_).GetArray(); }
    // A whole-number column of a row; 0 when absent or of another type.
    static std::int64_t integer(const rapidjson::Value& row, const char* column);
    // Any number column as a double; 0 when absent or of another type.
    static double number(const rapidjson::Value& row, const char* column);
    // A text column; empty when absent or of another type.
    static std::string text(const rapidjson::Value& row, const char* column);
    // A number column, or the leading whole number of a text column (a price "99" or "990 gems");
    // 0 when absent.
    static std::int64_t leadingInteger(const rapidjson::Value& row, const char* column);
    // The first row whose column holds that value, or null.
    const rapidjson::Value* first(const char* column, std::int64_t value) const;
    const rapidjson::Value* first() const;
    // The "value" of the "setting" row whose "idx" is the text key, or the fallback.
    std::int64_t setting(const char* key, std::int64_t fallback) const;
    // The same "value" as a number that may hold a fraction; 0 without the row.
    double settingNumber(const char* key) const;

private:
    const rapidjson::Value* settingRow(const char* key) const;

    // Shared by the copies the routes hold; read only once loaded.
    std::shared_ptr<rapidjson::Document> document_;
};
