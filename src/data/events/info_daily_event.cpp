/*
 * Translates the stored description key on each call, caching nothing.
 */
#include "data/events/info_daily_event.h"

#include "toolkit/language.h"

std::string InfoDailyEvent::getDesc() const { return Language::Lang(desc.c_str()); }
