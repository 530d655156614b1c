/*
 * Turns two timers of the user info into one season label, worked out anew on each call.
 */
#include "features/dungeons/season_time_text.h"

#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace season_time_text {

bool onBreak() { return UserInfo::getInstance().getCoolTime(kSeasonBreakTimer) >= 1; }

std::string text() {
    // The break is asked first, so it wins even when the season timer still has time left.
    if (onBreak()) return Language::Lang("common_940");
    const int left = UserInfo::getInstance().getCoolTime(kSeasonTimer);
    if (left <= 0) return Language::Lang("common_940");
    return ZubUtils::format(Language::Lang("common_939").c_str(),
                            ZubUtils::convertNumberToTime(left, ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES).c_str());
}

}  // namespace season_time_text
