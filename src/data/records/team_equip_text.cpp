/*
 * Reads deck texts without trusting their shape: parse accepts the array, slotKey names the member
 * for a slot type, and slotValue fetches it from one entry.
 */
#include "data/records/team_equip_text.h"

#include <array>
#include <limits>
#include <string>

namespace team_equip_text {

std::uint32_t slotValue(const rapidjson::Value& entry, const char* key) {
    // FindMember may be called on objects only.
    if (!entry.IsObject()) return 0;
    const auto member = entry.FindMember(key);
    if (member == entry.MemberEnd() || !member->value.IsUint64()) return 0;
    const std::uint64_t value = member->value.GetUint64();
    // A larger id becomes 0 instead of being cut to 32 bits, where it could match another piece.
    return value <= std::numeric_limits<std::uint32_t>::max() ? static_cast<std::uint32_t>(value) : 0;
}

const char* slotKey(int slotType) {
    static constexpr std::array<const char*, 6> kKeys = {"e1", "e2", "e3", "e4", "e5", "e6"};
    return slotType >= 1 && slotType <= static_cast<int>(kKeys.size())
               ? kKeys[static_cast<std::size_t>(slotType - 1)]
               : nullptr;
}

bool parse(const std::string& text, rapidjson::Document& into) {
    if (text.empty() || text == "[]") return false;
    into.Parse(text.c_str(), text.size());
    return !into.HasParseError() && into.IsArray() && !into.Empty();
}

}  // namespace team_equip_text
