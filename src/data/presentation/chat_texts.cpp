/*
 * Turns the JSON of guild and system chat messages into sentences in the player's language. Each
 * public call parses the text afresh into a ChatMessage, takes the low eight bits of its type, and
 * fills a language text with the arguments that type uses. Ids among the arguments are looked up
 * in the character, equipment and ranking tables to get names. Which argument holds which value
 * differs by type, so the index query at the end must stay in step with the sentence switch.
 */
#include <rapidjson/document.h>

#include <array>
#include <cstddef>
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "data/records/info_equip.h"
#include "toolkit/checked_format.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// Seconds the notice banner shows a type 1 broadcast.
constexpr float kChatNoticeSeconds = 10.0f;
// The arena kind whose grades guild messages of type 9 name.
constexpr int kChatArenaKind = 2;

// The fields of one generated message. A field that is missing or of another JSON kind keeps its
// start value, so a sentence reads empty texts and zeros where the server sent nothing usable.
struct ChatMessage {
    // Stays 0 when the server sends no whole-number type, and 0 matches no sentence.
    int type = 0;
    std::array<std::string, 5> texts;
    std::array<int, 5> numbers{};

    // Arguments count from 1 as in the JSON keys, so text(1) reads texts[0]. There is no range
    // check: callers must pass 1 to 5, and an argument of 0 would wrap to a huge index.
    const std::string& text(int arg) const { return texts[static_cast<std::size_t>(arg - 1)]; }
    int number(int arg) const { return numbers[static_cast<std::size_t>(arg - 1)]; }
};

// False for text that is not a JSON object.
bool parseChatMessage(const char* json, ChatMessage& message) {
    if (json == nullptr) return false;
    rapidjson::Document document;
    document.Parse(json);
    if (document.HasParseError() || !document.IsObject()) return false;
    // FindMember is used because indexing a rapidjson object by a name it lacks is an error, not
    // an empty value.
    const auto type = document.FindMember("type");
    if (type != document.MemberEnd() && type->value.IsInt()) message.type = type->value.GetInt();
    for (std::size_t i = 0; i < message.texts.size(); ++i) {
        const std::string key = "arg" + std::to_string(i + 1);
        const auto arg = document.FindMember(key.c_str());
        if (arg == document.MemberEnd()) continue;
        // Copied with its length, because the document and its strings are gone when this function
        // returns.
        if (arg->value.IsString()) message.texts[i].assign(arg->value.GetString(), arg->value.GetStringLength());
        // A number sent as text, such as "12", lands only in texts and its number stays 0; a
        // fraction such as 3.5 fills neither.
        if (arg->value.IsInt()) message.numbers[i] = arg->value.GetInt();
    }
    return true;
}

// The key's text used as the format; the arguments never are. A downloaded text whose
// conversions do not match the arguments shows unfilled.
template <typename... Args>
std::string chatText(const char* key, const Args&... args) {
    const std::string format = Language::Lang(key);
    const std::array<toolkit::FormatArg, sizeof...(Args)> list{toolkit::FormatArg(args)...};
    // Language texts can change apart from the code, so the conversions are compared with the
    // argument list before any formatting. A mismatch returns the raw format instead of reading
    // arguments of the wrong kind or number.
    if (!toolkit::formatTakesExactly(format, list)) return format;
    return ZubUtils::format(format.c_str(), args...);
}

// This and the other name lookups give an empty name for an id the tables lack, so the sentence
// around it still shows.
std::string chatHeroName(int id) {
    const InfoUnit* hero = GameManager::getInstance().characters().GetCharacterInfo(id);
    return hero != nullptr ? hero->getName() : std::string();
}

std::string chatEquipName(int index) {
    const InfoEquip* equip = GameManager::getInstance().equipment().GetEquip(index);
    return equip != nullptr ? equip->getName() : std::string();
}

std::string chatItemName(int index) {
    const InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(index);
    return item != nullptr ? item->getName() : std::string();
}

std::string guildGradeWord(int grade) {
    static constexpr const char* kGradeWords[] = {"common_794", "common_795", "common_793", "common_857",
                                                  "common_559", "common_95",  "common_462", "common_453"};
    // Grades start at 1 while the array starts at 0: grade 1 reads "common_794" and grade 8
    // "common_453". Anything else, including the 0 of a missing argument, gives an empty word.
    return grade >= 1 && grade <= 8 ? Language::Lang(kGradeWords[grade - 1]) : std::string();
}

std::string guildSideWord(int side) {
    // A missing side argument is also 0 and so reads as this word; every value other than 0 and 1
    // shares the last one.
    if (side == 0) return Language::Lang("common_932");
    return Language::Lang(side == 1 ? "common_1635" : "common_680");
}

std::string guildArenaName(int idx) {
    const InfoArena* arena = GameManager::getInstance().rankings().GetArenaInfo(kChatArenaKind, idx);
    return arena != nullptr ? arena->getName() : std::string();
}

// Stands in for the sentence when a record is unknown; type 15 with index 7 gives "ERROR Type 15,
// 7".
std::string missingRecordText(int type, int index) { return ZubUtils::format("ERROR Type %d, %d", type, index); }

}  // namespace

int GameManager::GetGuildMessageType(const char* json) {
    ChatMessage message;
    return parseChatMessage(json, message) ? message.type : 0;
}

std::string GameManager::GetGuildMessageTypeText(const char* json) {
    ChatMessage m;
    if (!parseChatMessage(json, m)) return {};
    // Only the low eight bits choose the sentence, so type 257 (0x101) reads as type 1.
    // GetGuildMessageType returns the full number, and a caller comparing types must mask it the
    // same way.
    switch (GetGuildMessageType(json) & 0xFF) {
        case 1:
            return Language::Lang("common_846");
        case 2:
            return Language::Lang("common_847");
        case 3:
            return Language::Lang("common_593");
        case 4:
            return chatText("common_222", m.text(1), guildGradeWord(m.number(2)), m.number(3));
        case 5:
            return Language::Lang("common_590");
        case 6:
            return chatText("common_591", m.text(1));
        case 7:
            return Language::Lang("common_506");
        case 8:
            // The order follows the conversions of the text, not the argument numbers; argument 3
            // is a number here, and arguments 2 and 5 are texts.
            return chatText("common_1745", guildSideWord(m.number(1)), m.number(3), m.number(4), m.text(2),
                            m.text(5));
        case 9:
            return chatText("common_1741", guildArenaName(m.number(1)));
        case 10:
            return chatText("common_1743", m.number(1));
        default:
            return {};
    }
}

int GameManager::GetSystemMessageType(const char* json) {
    ChatMessage message;
    return parseChatMessage(json, message) ? message.type : 0;
}

std::string GameManager::GetSystemMessageTypeText(const char* json) {
    ChatMessage m;
    if (!parseChatMessage(json, m)) return {};
    const int type = GetSystemMessageType(json) & 0xFF;
    const std::string key = ZubUtils::format("str_broadcasting%d", type);
    // Points into key, which must stay alive and unchanged until the switch has returned.
    const char* b = key.c_str();
    switch (type) {
        case 1: {
            std::string text = Language::Lang("common_29");
            const auto& notice = getInstance().presentationPopups.notice;
            // The banner is a side effect of asking for the text, so each call for a type 1
            // message shows it again. The entry is empty until the popups register, hence the
            // test.
            if (notice) notice(text, kChatNoticeSeconds, false);
            return text;
        }
        case 2:
        case 3:
        case 8:
        case 9:
            return chatText(b, m.text(1));
        case 4:
        case 5:
            return chatText(b, m.text(1), chatHeroName(m.number(2)), m.number(3));
        case 6:
        case 7:
            return chatText(b, m.text(1), chatEquipName(m.number(2)), m.number(3));
        case 10:
        case 11:
        case 13:
            // Same arguments as types 6 and 7, but the number comes before the equipment name; the
            // language texts of these types depend on that order.
            return chatText(b, m.text(1), m.number(3), chatEquipName(m.number(2)));
        case 12:
            // Here argument 2 is an item and argument 3 the equipment, which is why the index
            // query returns argument 3 for this type.
            return chatText(b, m.text(1), chatItemName(m.number(2)), m.number(4), chatEquipName(m.number(3)));
        case 14:
            return chatText(b, m.text(1), m.number(2));
        case 15: {
            const InfoMonster* zuvuvor = getInstance().characters().GetZuvuvorInfo(m.number(2));
            // Types 15 and 16 report an unknown record, whereas the types above leave the name
            // empty.
            if (zuvuvor == nullptr) return missingRecordText(type, m.number(2));
            return chatText(b, m.text(1), zuvuvor->getName());
        }
        case 16: {
            const InfoItem* item = getInstance().equipment().GetItemInfo(m.number(2));
            if (item == nullptr) return missingRecordText(type, m.number(2));
            return chatText(b, m.text(1), item->getName());
        }
        case 17:
            // An unknown item leaves its name empty; the sentence still shows.
            return chatText("common_2809", m.text(1), chatItemName(m.number(4)));
        default:
            return {};
    }
}

int GameManager::GetSystemMessageTypeIdx(const char* json) {
    ChatMessage m;
    if (!parseChatMessage(json, m)) return 0;
    switch (GetSystemMessageType(json) & 0xFF) {
        case 12:
            // Must name the argument that holds the equipment index in the sentence for the same
            // type: 3 for type 12, 2 for types 10, 11 and 13.
            return m.number(3);
        case 10:
        case 11:
        case 13:
            return m.number(2);
        default:
            return 0;
    }
}
