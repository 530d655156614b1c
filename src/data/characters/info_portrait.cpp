/*
 * Turns the three stored text keys into language texts on each call, keeping none of the results.
 */
#include "data/characters/info_portrait.h"

#include "toolkit/language.h"

std::string InfoPortrait::getTitle() const { return Language::Lang(questTitle.c_str()); }
std::string InfoPortrait::getDescBefore() const { return Language::Lang(questDescBefore.c_str()); }
std::string InfoPortrait::getDescAfter() const { return Language::Lang(questDescAfter.c_str()); }
