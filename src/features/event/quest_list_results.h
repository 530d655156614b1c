#pragma once
#include <flatbuffers/flatbuffers.h>

#include <cstdint>

class PopupBase;
namespace platform {
class Node;
}  // namespace platform

// What the quest-list event screens (growth diary, newcomer and legend quests) share for their
// replies: the result of a reply the frame verified, the toasts of a collection's result, and the
// test that a screen is still on the HUD when its late reply lands.
namespace quest_list_results {

constexpr int kSuccess = 127;

// The 32-bit result of a verified reply of that table; a missing field or reply reads as 0.
template <class Reply>
int resultOf(const char* reply) {
    return reply != nullptr ? static_cast<int>(flatbuffers::GetRoot<Reply>(reply)->result()) : 0;
}

// Shows the toast of a collection's result (nothing for a success or an unknown code) and lowers
// the loading cover; true on success.
bool collectResult(int result);
// Toast "common_1004" formatted with 0, for a refused read.
void readRefused();
// Whether the HUD lists the popup under its name.
bool onHud(const PopupBase* popup, const char* name);
// Whether the node still lies inside the HUD's popup of that name.
bool shownIn(const platform::Node* node, const char* name);

}  // namespace quest_list_results
