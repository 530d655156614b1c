#pragma once
#include <flatbuffers/flatbuffers.h>

#include <cstdint>

#include "platform/scene/node.h"
#include "ui/hud_shared_popup.h"

// What the quest-list event screens (growth diary, newcomer and legend quests) share for their
// replies: the result of a reply the frame verified, the toasts of a collection's result, and the
// popup a row's late reply still finds itself in.
namespace quest_list_results {

constexpr int kSuccess = 127;

// The 32-bit result of a verified reply of that table; a missing field or reply reads as 0.
template <class Reply>
int resultOf(const char* reply) {
    return reply != nullptr ? static_cast<int>(flatbuffers::GetRoot<Reply>(reply)->result()) : 0;
}

// Shows the toast of a collection's result (nothing for a success or an unknown code, nor for a
// list no longer shown) and lowers the loading cover; true on success.
bool collectResult(int result, bool shown);
// Toast "common_1004" formatted with 0, for a refused read.
void readRefused();
// The popup of that kind the node lies in, while the HUD still lists that very popup; else null.
template <class Popup>
Popup* listedOwner(platform::Node* node) {
    for (platform::Node* at = node; at != nullptr; at = at->getParent()) {
        if (auto* popup = dynamic_cast<Popup*>(at)) return hudLists(popup) ? popup : nullptr;
    }
    return nullptr;
}

}  // namespace quest_list_results
