/*
 * Keeps one opener function per screen name in a table and runs the matching one on request, so a
 * caller needs only the name and a number.
 */
#include "battle/battle_event_screens.h"

#include <map>

#include "platform/core/log.h"

namespace {

// Built on first use, so a registration made during static initialisation finds the table ready.
std::map<std::string, BattleEventScreens::Opener>& openers() {
    static std::map<std::string, BattleEventScreens::Opener> registered;
    return registered;
}

}  // namespace

BattleEventScreens::Opener BattleEventScreens::Set(const std::string& name, Opener opener) {
    Opener& slot = openers()[name];
    const Opener before = slot;
    slot = opener;
    return before;
}

bool BattleEventScreens::open(const std::string& name, int value) {
    const auto found = openers().find(name);
    if (found == openers().end() || found->second == nullptr) {
        platform::Log::info("Battle: no screen opens " + name);
        return false;
    }
    found->second(value);
    return true;
}
