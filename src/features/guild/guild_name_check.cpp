/*
 * Runs the checks in a fixed order and stops at the first refusal, so a name with several problems
 * reports one.
 */
#include "features/guild/guild_name_check.h"

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

std::string guildNameTextRefusal(const std::string& name) {
    // The filter answers with the offending text, which is formatted into the message.
    const std::string banned = GameManager::getInstance().guide().GetCheckString(name);
    if (!banned.empty()) return ZubUtils::format(Language::Lang("common_53").c_str(), banned);
    if (ZubUtils::IsStringType(ZubUtils::TYPE_ASCII_OTHER, name)) return Language::Lang("common_1620");
    if (ZubUtils::IsStringType(ZubUtils::TYPE_OTHER, name)) return Language::Lang("common_1060");
    return {};
}
