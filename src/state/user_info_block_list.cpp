#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdint>

#include "platform/core/log.h"
#include "platform/io/user_default.h"
#include "state/user_info.h"

namespace {

constexpr const char* kBlockListKey = "chatblocklist";

std::string blockTextOf(const rapidjson::Value& entry, const char* member) {
    const auto found = entry.FindMember(member);
    if (found == entry.MemberEnd() || !found->value.IsString()) return {};
    return {found->value.GetString(), found->value.GetStringLength()};
}

// Emblems are stored unsigned; the low 32 bits read back as the signed value that was written.
std::int32_t blockEmblemOf(const rapidjson::Value& entry, const char* member) {
    const auto found = entry.FindMember(member);
    if (found == entry.MemberEnd()) return 0;
    const rapidjson::Value& value = found->value;
    std::uint64_t bits = 0;
    if (value.IsUint64()) {
        bits = value.GetUint64();
    } else if (value.IsInt64()) {
        bits = static_cast<std::uint64_t>(value.GetInt64());
    } else {
        return 0;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

void writeBlockEmblem(rapidjson::Writer<rapidjson::StringBuffer>& writer, const char* member,
                      std::int32_t emblem) {
    writer.Key(member);
    writer.Uint(static_cast<std::uint32_t>(emblem));
}

auto sameBlockName(const std::string& name) {
    return [&name](const CHATMSG& entry) { return entry.userName == name; };
}

}  // namespace

void UserInfo::loadBlockList() {
    blockUsers.clear();
    const std::string text = platform::UserDefault::getInstance().getStringForKey(kBlockListKey);
    if (text.empty()) return;
    rapidjson::Document stored;
    stored.Parse(text.c_str(), text.size());
    if (stored.HasParseError() || !stored.IsArray()) {
        // The list is the player's own; a damaged one must not stop the login.
        platform::Log::warning("the stored chat block list is not a JSON array; it loads as empty");
        return;
    }
    for (const rapidjson::Value& entry : stored.GetArray()) {
        if (!entry.IsObject()) continue;
        CHATMSG user;
        user.userName = blockTextOf(entry, "userName");
        user.userEmblem = blockEmblemOf(entry, "userEmblem");
        user.guildName = blockTextOf(entry, "guildName");
        user.guildEmblem1 = blockEmblemOf(entry, "guildEmblem1");
        user.guildEmblem2 = blockEmblemOf(entry, "guildEmblem2");
        user.guildEmblem3 = blockEmblemOf(entry, "guildEmblem3");
        addBlockUser(user);
    }
}

void UserInfo::saveBlockList() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const CHATMSG& user : blockUsers) {
        writer.StartObject();
        writer.Key("userName");
        writer.String(user.userName.c_str(), static_cast<rapidjson::SizeType>(user.userName.size()));
        writeBlockEmblem(writer, "userEmblem", user.userEmblem);
        writer.Key("guildName");
        writer.String(user.guildName.c_str(), static_cast<rapidjson::SizeType>(user.guildName.size()));
        writeBlockEmblem(writer, "guildEmblem1", user.guildEmblem1);
        writeBlockEmblem(writer, "guildEmblem2", user.guildEmblem2);
        writeBlockEmblem(writer, "guildEmblem3", user.guildEmblem3);
        writer.EndObject();
    }
    writer.EndArray();
    auto& store = platform::UserDefault::getInstance();
    store.setStringForKey(kBlockListKey, std::string(buffer.GetString(), buffer.GetSize()));
    store.flush();
}

void UserInfo::addBlockUser(const CHATMSG& user) {
    if (std::none_of(blockUsers.begin(), blockUsers.end(), sameBlockName(user.userName)))
        blockUsers.push_back(user);
}

void UserInfo::removeBlockUser(const CHATMSG& user) {
    const auto found = std::find_if(blockUsers.begin(), blockUsers.end(), sameBlockName(user.userName));
    if (found != blockUsers.end()) blockUsers.erase(found);
}

CHATMSG UserInfo::getBlockUser(const std::string& name) const {
    const auto found = std::find_if(blockUsers.begin(), blockUsers.end(), sameBlockName(name));
    return found == blockUsers.end() ? CHATMSG() : *found;
}

bool UserInfo::isExistBlockUser(const std::string& name) const {
    if (name == nickname) return false;
    return std::any_of(blockUsers.begin(), blockUsers.end(), sameBlockName(name));
}
