#include "net/zub_json.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "platform/core/log.h"

namespace {

// The iterative parser keeps its nesting on the heap, so a reply nested a million levels deep
// is refused instead of overflowing the stack.
constexpr unsigned kParseFlags = rapidjson::kParseDefaultFlags | rapidjson::kParseIterativeFlag;

void warn(const std::string& key, const std::string& why) {
    platform::Log::warning("json: no value \"" + key + "\": " + why);
}

const rapidjson::Value* findMember(rapidjson::Document& document, const std::string& json,
                                   const std::string& key) {
    document.Parse<kParseFlags>(json.data(), json.size());
    if (document.HasParseError()) {
        warn(key, std::string(rapidjson::GetParseError_En(document.GetParseError())) + " at offset " +
                      std::to_string(document.GetErrorOffset()));
        return nullptr;
    }
    if (!document.IsObject()) {
        warn(key, "the text is not an object");
        return nullptr;
    }
    const rapidjson::Value name(
        rapidjson::StringRef(key.data(), static_cast<rapidjson::SizeType>(key.size())));
    const auto member = document.FindMember(name);
    if (member == document.MemberEnd()) {
        warn(key, "missing");
        return nullptr;
    }
    return &member->value;
}

}  // namespace

int ZubJson::GetDataInt(const std::string& json, const std::string& key) {
    rapidjson::Document document;
    const rapidjson::Value* value = findMember(document, json, key);
    if (!value) return 0;
    if (!value->IsInt()) {
        warn(key, "not a 32-bit integer");
        return 0;
    }
    return value->GetInt();
}

std::string ZubJson::GetDataString(const std::string& json, const std::string& key) {
    rapidjson::Document document;
    const rapidjson::Value* value = findMember(document, json, key);
    if (!value) return {};
    if (!value->IsString()) {
        warn(key, "not a string");
        return {};
    }
    return std::string(value->GetString(), value->GetStringLength());
}
