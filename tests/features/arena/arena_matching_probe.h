#pragma once
#include <flatbuffers/flatbuffers.h>

#include <string>

#include "arena_next_match_generated.h"
#include "features/arena/town_arena_matching_popup.h"
#include "scene/game_scene_ui.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"

namespace arena_matching_probe {

constexpr const char* kRankedPath = "/v10/user/arenaRanking/getMatchingUser";

// The matching wait the HUD lists, or null.
inline PopupBase* listedWait() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? hud->getPopup(TownArenaMatchingPopup::kName) : nullptr;
}

// Ends the listed wait as its timer does and answers the nickname its request named ("-" without a
// wait or a request to that path).
inline std::string sentNickname(support::LoopbackServer& server, const std::string& path = kRankedPath) {
    PopupBase* wait = listedWait();
    if (wait == nullptr) return "-";
    const std::size_t before = server.requestsTo(path).size();
    const PopupBase::Callback send = wait->getEventCallback();
    wait->hidePopup();
    if (send) send();
    if (!support::pumpMainThreadUntil([&] { return server.requestsTo(path).size() > before; })) return "-";
    const auto sent = server.requestsTo(path);
    const auto* body =
        flatbuffers::GetRoot<GameWeb::Document::Protocol::Definition::proto_getMatchingUser>(sent.back().body.data());
    return body->nickname() != nullptr ? body->nickname()->str() : std::string();
}

}  // namespace arena_matching_probe
