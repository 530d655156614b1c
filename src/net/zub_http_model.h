#pragma once
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <string>

using ZubJsonWriter = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// One named parameter of a ZubHttp request, a text or an integer.
class ZubHttpModel {
public:
    enum Kind : int { KIND_TEXT = 1, KIND_INTEGER = 2 };

    void setData(const std::string& key, const std::string& value);
    void setData(const std::string& key, int value);

    // Appends "key=value" with key and value percent-encoded, so a value holding '&', '=' or '#'
    // stays one value.
    void converGet(std::string& query) const;
    // The key, then the value as a JSON string or number.
    void converJsonPost(ZubJsonWriter& writer) const;

private:
    int kind_ = KIND_TEXT;
    std::string key_;
    std::string text_;
    int integer_ = 0;
};
