#pragma once
#include <string>
#include <string_view>

// The developer tools no control of the game opens: the character viewer, the battle-score
// calculator and the probability test, opened on the HUD only in a build with the developer tools.
namespace DevToolStep {

bool known(std::string_view name);
// "viewer, battle-score, prob-test or tutorial-skip-all".
std::string names();
// False, with what was missing in `missing`, without the HUD or in a release build.
bool open(std::string_view name, std::string& missing);

}  // namespace DevToolStep
