/*
 * Parses a JSON table into a document shared by all copies of the object, then answers column
 * reads and row searches on it. Reads never fail: a missing column or a wrong type gives zero or
 * empty text, so callers need no checks of their own. The searches walk the rows in file order and
 * return pointers into the shared document, which stay valid while some copy still holds it.
 */
#include "table_rows.h"

#include <charconv>
#include <cstring>
#include <string>

TableRows TableRows::load(const DataFolder& data, std::string_view table) {
    TableRows rows;
    rows.document_ = std::make_shared<rapidjson::Document>();
    const std::optional<std::string> text = data.readFile(std::string(table) + ".json");
    // Parse copies the strings into the document, so the file text need not outlive this call.
    if (text) rows.document_->Parse(text->c_str());
    // rows() requires an array, so each kind of failure is turned into an empty one.
    if (!text || rows.document_->HasParseError() || !rows.document_->IsArray()) rows.document_->SetArray();
    return rows;
}

std::int64_t TableRows::integer(const rapidjson::Value& row, const char* column) {
    if (!row.IsObject()) return 0;
    const auto found = row.FindMember(column);
    if (found == row.MemberEnd() || !found->value.IsNumber()) return 0;
    // A number that is not a 64-bit integer is cut toward zero: 2.9 gives 2.
    return found->value.IsInt64() ? found->value.GetInt64() : static_cast<std::int64_t>(found->value.GetDouble());
}

double TableRows::number(const rapidjson::Value& row, const char* column) {
    if (!row.IsObject()) return 0.0;
    const auto found = row.FindMember(column);
    return found != row.MemberEnd() && found->value.IsNumber() ? found->value.GetDouble() : 0.0;
}

std::string TableRows::text(const rapidjson::Value& row, const char* column) {
    if (!row.IsObject()) return {};
    const auto found = row.FindMember(column);
    if (found == row.MemberEnd() || !found->value.IsString()) return {};
    return {found->value.GetString(), found->value.GetStringLength()};
}

std::int64_t TableRows::leadingInteger(const rapidjson::Value& row, const char* column) {
    if (!row.IsObject()) return 0;
    const auto found = row.FindMember(column);
    if (found == row.MemberEnd()) return 0;
    const rapidjson::Value& value = found->value;
    if (value.IsNumber()) return value.IsInt64() ? value.GetInt64() : static_cast<std::int64_t>(value.GetDouble());
    if (!value.IsString()) return 0;
    std::int64_t number = 0;
    const char* text = value.GetString();
    // Parsing stops at the first character that is not a digit, so "990 gems" gives 990. Text that
    // starts otherwise, even with a space, leaves the 0 in place, as does a number too large for
    // 64 bits.
    std::from_chars(text, text + value.GetStringLength(), number);
    return number;
}

const rapidjson::Value* TableRows::settingRow(const char* key) const {
    for (const rapidjson::Value& row : rows()) {
        if (!row.IsObject()) continue;
        const auto idx = row.FindMember("idx");
        // Only a text "idx" can match; a numeric one is passed over.
        if (idx != row.MemberEnd() && idx->value.IsString() && std::strcmp(idx->value.GetString(), key) == 0)
            return &row;
    }
    return nullptr;
}

std::int64_t TableRows::setting(const char* key, std::int64_t fallback) const {
    const rapidjson::Value* row = settingRow(key);
    // The fallback covers a missing row only; a row whose "value" is not a number gives 0.
    return row != nullptr ? integer(*row, "value") : fallback;
}

double TableRows::settingNumber(const char* key) const {
    const rapidjson::Value* row = settingRow(key);
    return row != nullptr ? number(*row, "value") : 0.0;
}

const rapidjson::Value* TableRows::first(const char* column, std::int64_t value) const {
    for (const rapidjson::Value& row : rows()) {
        // An absent column reads as 0, so a search for 0 also matches a row without the column.
        if (row.IsObject() && integer(row, column) == value) return &row;
    }
    return nullptr;
}

const rapidjson::Value* TableRows::first() const {
    for (const rapidjson::Value& row : rows()) {
        if (row.IsObject()) return &row;
    }
    return nullptr;
}
