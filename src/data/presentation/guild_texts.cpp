/*
 * Turns numeric guild results, raid results, grades and join types into localized text by way of
 * fixed key tables, and shows the results in a toast. The position of a key in its table is the
 * mapping, so inserting or reordering entries changes what each number says. The toast callback
 * lives in the GameManager singleton, and SetPresentationPopups has to store one before a result
 * can be seen. The grade and join lookups return their text and show nothing.
 */
#include <string>
#include <utility>

#include "data/game_manager.h"
#include "data/guild/guild_tables.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// Result codes 1..26 by their low eight bits.
constexpr const char* kGuildResultKeys[] = {
    "common_1931", "common_1146", "common_1141", "common_1771", "common_1145", "common_416",  "common_303",
    "common_1797", "common_1132", "common_1792", "common_1766", "common_1143", "common_1027", "common_611",
    "common_1053", "common_1383", "common_435",  "common_1764", "common_827",  "common_787",  "common_1747",
    "common_1765", "common_1487", "common_1030", "common_1702", "common_988"};
// Taken from the table itself, so a key added at the end widens the accepted range without another
// edit.
constexpr int kGuildResultCount = sizeof(kGuildResultKeys) / sizeof(kGuildResultKeys[0]);

constexpr const char* kGuildGradeKeys[] = {"common_507", "common_826",  "common_784",  "common_1439", "common_387",
                                           "common_499", "common_818", "common_1213", "common_1598"};
constexpr int kGuildGradeCount = sizeof(kGuildGradeKeys) / sizeof(kGuildGradeKeys[0]);

constexpr const char* kGuildJoinKeys[] = {"common_1207", "common_1209", "common_1402"};
constexpr int kGuildJoinCount = sizeof(kGuildJoinKeys) / sizeof(kGuildJoinKeys[0]);

// The toast of a failed raid code; null for a code without its own text.
const char* guildRaidFailureKey(int code) {
    // The success codes 1, 3, 4, 8 and 12 would also end in the default branch, so the caller has
    // to sort them out with guildRaidSuccess first.
    switch (code) {
        case 2:
            return "common_416";
        case 5:
            return "common_1775";
        case 6:
            return "common_481";
        case 7:
            return "common_1776";
        case 9:
            return "common_1339";
        case 10:
            return "common_1769";
        case 11:
            return "common_611";
        case 13:
            return "common_1137";
        default:
            return nullptr;
    }
}

bool guildRaidSuccess(int code) { return code == 1 || code == 3 || code == 4 || code == 8 || code == 12; }

// The index is zero-based and checked before the read. With nine grade keys, grade 8 is the last
// with a text and grade 9 gives an empty string.
std::string guildKeyText(const char* const* keys, int count, int index) {
    return index >= 0 && index < count ? Language::Lang(keys[index]) : std::string();
}

}  // namespace

// Replaces the whole set of popups, so callbacks stored by an earlier call are gone afterwards.
void GameManager::SetPresentationPopups(PresentationPopups popups) {
    getInstance().presentationPopups = std::move(popups);
}

void GameManager::SetGuildResultToastPopup(int result) {
    // Only the low byte counts: 0x0102 becomes code 2 and shows common_1146, while -1 becomes 255
    // and falls outside the table.
    const int code = result & 0xFF;
    // Codes start at 1 and the table at 0, hence the minus one. Code 0 and codes 27 to 255 show
    // the literal word Error, which is not translated.
    const std::string text =
        code >= 1 && code <= kGuildResultCount ? Language::Lang(kGuildResultKeys[code - 1]) : std::string("Error");
    const auto& toast = getInstance().presentationPopups.toast;
    // Without a stored callback the result passes without a message.
    if (toast) toast(text);
}

// Returns true for a success code and shows nothing. For any other code it shows a toast before
// returning false, so a caller need not report the failure again.
bool GameManager::IsGuildRaidResult(int result) {
    const int code = result & 0xFF;
    if (guildRaidSuccess(code)) return true;
    // Null here means the code has no text of its own, and the general text common_1004 is used.
    const char* key = guildRaidFailureKey(code);
    const std::string text =
        key != nullptr ? Language::Lang(key) : ZubUtils::format(Language::Lang("common_1004").c_str(), 0);
    const auto& toast = getInstance().presentationPopups.toast;
    if (toast) toast(text);
    return false;
}

std::string GameManager::GetGuildGradeName(int grade) { return guildKeyText(kGuildGradeKeys, kGuildGradeCount, grade); }

std::string GameManager::GetGuildJoinTypeName(int joinType) {
    return guildKeyText(kGuildJoinKeys, kGuildJoinCount, joinType);
}

int GameManager::GetGuildExpToLevel(int exp) { return getInstance().guild().GetGuildExpToLevel(exp); }
