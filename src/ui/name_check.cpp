/*
 * Judges a typed name in a fixed order, filtered word, then ASCII symbol, then unknown character,
 * and turns the first failure into the text shown to the player. A name with several faults
 * therefore gets one message.
 */
#include "ui/name_check.h"

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace name_check {

Verdict check(const std::string& text, std::string& word) {
    // Overwritten on every call, so it comes back empty for the other verdicts.
    word = GameManager::getInstance().guide().GetCheckString(text);
    if (!word.empty()) return Verdict::FILTERED_WORD;
    if (ZubUtils::IsStringType(ZubUtils::TYPE_ASCII_OTHER, text)) return Verdict::SYMBOL;
    // Text that is not UTF-8 holds no class at all; it counts as an unknown character.
    bool decoded = false;
    // Needs the enum values from TYPE_DIGIT to TYPE_OTHER to be contiguous; the scan stops at the
    // first class found.
    for (int type = ZubUtils::TYPE_DIGIT; type <= ZubUtils::TYPE_OTHER && !decoded; ++type)
        decoded = ZubUtils::IsStringType(static_cast<ZubUtils::StringType>(type), text);
    if (!decoded || ZubUtils::IsStringType(ZubUtils::TYPE_OTHER, text)) return Verdict::UNKNOWN_CHARACTER;
    return Verdict::OK;
}

std::string refusalText(const std::string& text, const char* symbolKey, const char* unknownKey) {
    std::string word;
    switch (check(text, word)) {
        case Verdict::FILTERED_WORD:
            return ZubUtils::format(Language::Lang("common_53").c_str(), word);
        case Verdict::SYMBOL:
            return Language::Lang(symbolKey);
        case Verdict::UNKNOWN_CHARACTER:
            return Language::Lang(unknownKey);
        case Verdict::OK:
            break;
    }
    return {};
}

}  // namespace name_check
