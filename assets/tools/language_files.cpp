/*
 * Joins the rows by hand, one compact object per kept row, so the file stays a valid JSON array
 * with one line per row.
 */
#include "language_files.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

std::string LanguageFiles::forLanguage(const rapidjson::Value& rows, std::string_view code) {
    std::string out = "[";
    bool first = true;
    // StringRef only points at the characters of code and needs the length, since a string_view
    // need not end in a null.
    const rapidjson::Value column(rapidjson::StringRef(code.data(), code.size()));
    for (const rapidjson::Value& row : rows.GetArray()) {
        if (!row.IsObject()) continue;
        const auto idx = row.FindMember("idx");
        const auto text = row.FindMember(column);
        if (idx == row.MemberEnd() || !idx->value.IsString() || text == row.MemberEnd() ||
            !text->value.IsString()) {
            continue;
        }
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.StartObject();
        writer.Key("idx");
        writer.String(idx->value.GetString(), idx->value.GetStringLength());
        writer.Key(code.data(), static_cast<rapidjson::SizeType>(code.size()));
        writer.String(text->value.GetString(), text->value.GetStringLength());
        writer.EndObject();
        out += first ? "\n  " : ",\n  ";
        out.append(buffer.GetString(), buffer.GetSize());
        first = false;
    }
    // With no row kept, the opening bracket closes on the same line and the file is "[]".
    out += first ? "]\n" : "\n]\n";
    return out;
}
