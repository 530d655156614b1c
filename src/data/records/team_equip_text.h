#pragma once
#include <rapidjson/document.h>

#include <cstdint>
#include <string>

// Team equipment texts come from the server with the player data: an array of hero entries with
// "idx" and "e1".."e6". A member counts only as a JSON integer from 0 to 4294967295; anything
// else (a string, a fraction, a boolean, a negative or larger number) reads as an empty slot.
namespace team_equip_text {

std::uint32_t slotValue(const rapidjson::Value& entry, const char* key);
// "e1".."e6" for slot types 1 to 6; null for any other.
const char* slotKey(int slotType);
// Parses the text as an array; false (and nothing assigned) for "", "[]", a parse error or a
// document that is not an array with elements.
bool parse(const std::string& text, rapidjson::Document& into);

}  // namespace team_equip_text
