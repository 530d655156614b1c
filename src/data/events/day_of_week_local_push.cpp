/*
 * Turns a time text into hour and minute numbers: "18:30" stores 18 and 30, "7" stores 7 and 0.
 */
#include "data/events/day_of_week_local_push.h"

#include <vector>

#include "toolkit/zub_utils.h"

void DayOfWeekLocalPush::setTime(const std::string& text) {
    const std::vector<std::string> pieces = ZubUtils::split(text, ':');
    hours = pieces.empty() ? 0 : ZubUtils::toInt(pieces[0]);
    minutes = pieces.size() >= 2 ? ZubUtils::toInt(pieces[1]) : 0;
}
