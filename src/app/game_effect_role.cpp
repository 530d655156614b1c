// The result overlay reports the role to the publisher kit on a level-up.
#include "app/zub_pelkin.h"
#include "battle/game_effect.h"

namespace {

const bool gameEffectRoleInstalled = [] {
    GameEffect::SetRoleReporter(&ZubPelkin::SetRole);
    return true;
}();

}  // namespace
