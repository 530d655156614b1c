/*
 * Translates the stored name key on each call, so the name follows a later change of language.
 */
#include "data/story/info_main_event.h"

#include "toolkit/language.h"

std::string InfoMainEvent::getName() const { return Language::Lang(nameKey.c_str()); }
