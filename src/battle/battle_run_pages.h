#pragma once
#include <functional>
#include <vector>

#include "data/rewards/struct_reward.h"
#include "reward_generated.h"

class Character;

// What the content runs share as a run ends: the one result page, the loading popup, the rewards
// of a reply and the early call of the next wave.
namespace battle_runs {

using RewardList = flatbuffers::Vector<flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_totalResourceInfo>>;

// Drops the overlay's waiting entries (their callbacks do not run) and queues this page alone.
void showResultPage(int type, std::function<void()> closed);
void showResultPage(int type, const std::vector<StructReward>& rewards, std::function<void()> closed);
void hideResultPage();
void showLoading();
void hideLoading();
// The entries of a reply's reward list in order, converted; none for a null list.
std::vector<StructReward> rewardsOf(const RewardList* list);
// How the walk of `releaseNextWave` holds "no next group yet": by the first member it meets, or
// by a next start time of 0, so that a standing group of start time 0 is taken for none and the
// group after it comes in.
enum class NextGroup { FirstMet, ZeroIsNone };
// A wiped spawn group calls the next one in: the members not down that share the start time of
// the first such member after the group (in team order) spawn now; `resume` also restarts them.
// Nothing while a member of the dead one's group stands.
void releaseNextWave(const std::vector<Character*>& enemies, const Character* dead, bool resume,
                     NextGroup held = NextGroup::FirstMet);

}  // namespace battle_runs
