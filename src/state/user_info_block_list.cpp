/*
 * Keeps the player's chat block list in memory and stores it on the device as one JSON array with
 * an object per blocked user. The name is the identity of an entry: adding, removing and looking
 * up compare nothing else, and loading sends each stored object through addBlockUser, so a
 * repeated name loads once, with its first entry. Adding and removing change only the memory;
 * saveBlockList has to follow for the change to be stored.
 */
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

// Gives an empty string when the member is absent or not a string. Pointer and length are passed
// together so that text with an embedded NUL stays whole. The entry must be a JSON object, because
// FindMember requires one.
std::string blockTextOf(const rapidjson::Value& entry, const char* member) {
    const auto found = entry.FindMember(member);
    if (found == entry.MemberEnd() || !found->value.IsString()) return {};
    return {found->value.GetString(), found->value.GetStringLength()};
}

// Emblems are written unsigned; any whole number reads back by its low 32 bits, so a signed one
// keeps its value too.
std::uint32_t blockEmblemOf(const rapidjson::Value& entry, const char* member) {
    const auto found = entry.FindMember(member);
    if (found == entry.MemberEnd()) return 0;
    // A stored -1 passes here and casts to 4294967295, the same 32 bits. IsUint64 below only
    // catches numbers above the signed 64-bit range; fractions, text and other kinds fall through
    // to 0.
    if (found->value.IsInt64()) return static_cast<std::uint32_t>(found->value.GetInt64());
    if (found->value.IsUint64()) return static_cast<std::uint32_t>(found->value.GetUint64());
    return 0;
}

void writeBlockText(rapidjson::Writer<rapidjson::StringBuffer>& writer, const char* member, const std::string& text) {
    writer.Key(member);
    writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
}

void writeBlockEmblem(rapidjson::Writer<rapidjson::StringBuffer>& writer, const char* member, std::uint32_t emblem) {
    writer.Key(member);
    writer.Uint(emblem);
}

// The returned predicate holds a reference to the name, not a copy, so it must be used up while
// the caller's string still lives.
auto sameBlockName(const std::string& name) {
    return [&name](const CHATMSG& entry) { return entry.name == name; };
}

}  // namespace

void UserInfo::loadBlockList() {
    blockUsers.clear();
    const std::string text = platform::UserDefault::getInstance().getStringForKey(kBlockListKey);
    // Empty text would count as a parse error, so leaving here keeps the warning below for text
    // that is really damaged.
    if (text.empty()) return;
    rapidjson::Document stored;
    // With this flag invalid UTF-8 is a parse error too, and the whole list then loads as empty.
    stored.Parse<rapidjson::kParseValidateEncodingFlag>(text.c_str(), text.size());
    if (stored.HasParseError() || !stored.IsArray()) {
        // The list is the player's own; a damaged one must not stop the login.
        platform::Log::warning("the stored chat block list is no JSON array; it loads as empty");
        return;
    }
    for (const rapidjson::Value& entry : stored.GetArray()) {
        // A stray element is skipped alone; the entries after it still load.
        if (!entry.IsObject()) continue;
        CHATMSG user;
        user.name = blockTextOf(entry, "userName");
        user.emblemIdx = blockEmblemOf(entry, "userEmblem");
        user.guildName = blockTextOf(entry, "guildName");
        user.emblem1 = blockEmblemOf(entry, "guildEmblem1");
        user.emblem2 = blockEmblemOf(entry, "guildEmblem2");
        user.emblem3 = blockEmblemOf(entry, "guildEmblem3");
        addBlockUser(user);
    }
}

void UserInfo::saveBlockList() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const CHATMSG& user : blockUsers) {
        writer.StartObject();
        // The member names have to match those loadBlockList reads; a renamed one would load as
        // empty text or 0.
        writeBlockText(writer, "userName", user.name);
        writeBlockEmblem(writer, "userEmblem", user.emblemIdx);
        writeBlockText(writer, "guildName", user.guildName);
        writeBlockEmblem(writer, "guildEmblem1", user.emblem1);
        writeBlockEmblem(writer, "guildEmblem2", user.emblem2);
        writeBlockEmblem(writer, "guildEmblem3", user.emblem3);
        writer.EndObject();
    }
    writer.EndArray();
    auto& store = platform::UserDefault::getInstance();
    store.setStringForKey(kBlockListKey, std::string(buffer.GetString(), buffer.GetSize()));
    store.flush();
}

void UserInfo::addBlockUser(const CHATMSG& user) {
    if (std::none_of(blockUsers.begin(), blockUsers.end(), sameBlockName(user.name)))
        blockUsers.push_back(user);
}

void UserInfo::removeBlockUser(const CHATMSG& user) {
    const auto found = std::find_if(blockUsers.begin(), blockUsers.end(), sameBlockName(user.name));
    if (found != blockUsers.end()) blockUsers.erase(found);
}

// Returns a copy, so changing it leaves the list as it is. An unknown name gives a default
// CHATMSG.
CHATMSG UserInfo::getBlockUser(const std::string& name) const {
    const auto found = std::find_if(blockUsers.begin(), blockUsers.end(), sameBlockName(name));
    return found == blockUsers.end() ? CHATMSG() : *found;
}

bool UserInfo::isExistBlockUser(const std::string& name) const {
    // The player's own name is never reported as blocked, even if an entry carries it.
    if (name == nickname) return false;
    return std::any_of(blockUsers.begin(), blockUsers.end(), sameBlockName(name));
}
