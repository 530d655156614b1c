#pragma once
// What the event dungeons' runs share: the overlay, the loading popup, toasts and the result
// texts of their failure tables.
#include <initializer_list>
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "battle/field_noti.h"
#include "battle/game_effect.h"
#include "data/game_manager.h"
#include "reward_generated.h"
#include "scene/game_scene.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace event_run {

struct FailureText {
    int code;
    const char* key;
    // The key's text is a format of the code.
    bool withCode = false;
};

inline GameEffect* overlay() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? hud->getGameEffect() : nullptr;
}

// Runs one of the HUD's panel draws; nothing without a HUD.
template <class... Draws>
void drawPanel(Draws... draws) {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) (((*hud).*draws)(), ...);
}

// A new wave is announced: the banner of the last one goes, the join notice comes.
inline void announceWave() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    FieldNoti* banner = hud != nullptr ? hud->getFieldNoti() : nullptr;
    if (banner == nullptr) return;
    banner->hide();
    banner->showJoin({});
}

inline void showLoading() { MessageScreens::call(PacketManager::screens().showLoading); }
inline void hideLoading() { MessageScreens::call(PacketManager::screens().hideLoading); }
inline void toastText(const std::string& text) { MessageScreens::call(PacketManager::screens().toast, text); }
inline void toast(const char* key) { toastText(Language::Lang(key)); }

// The text of the code's row, else `fallback` (formatted with the code when `codeInFallback`).
inline std::string failureText(std::initializer_list<FailureText> table, int code,
                               const char* fallback = "common_1004", bool codeInFallback = true) {
    for (const FailureText& row : table) {
        if (row.code != code) continue;
        if (row.withCode) return ZubUtils::format(Language::Lang(row.key).c_str(), code);
        return Language::Lang(row.key);
    }
    if (!codeInFallback) return Language::Lang(fallback);
    return ZubUtils::format(Language::Lang(fallback).c_str(), code);
}

// Empties the overlay's queue and hands it to `queue`; nothing without a HUD.
template <class Queue>
void queuePage(Queue queue) {
    if (GameEffect* effect = overlay()) {
        effect->clearQueue();
        queue(*effect);
    }
}

// The root of a reply the message layer verified; null for a lost reply.
template <class Reply>
const Reply* replyOf(const char* body) {
    return body != nullptr ? flatbuffers::GetRoot<Reply>(body) : nullptr;
}

// The rewards of a reply's list in order, each added to the player (`add`) or only shown.
template <class List>
std::vector<StructReward> rewardsOf(const List* list, bool add) {
    std::vector<StructReward> rewards;
    if (list == nullptr) return rewards;
    GameScene* scene = GameScene::getInstance();
    for (const GameWeb::Document::Protocol::Definition::proto_totalResourceInfo* entry : *list) {
        const StructReward reward = GameManager::GetRewardData(entry);
        if (add && scene != nullptr) scene->addReward(reward, false);
        rewards.push_back(reward);
    }
    return rewards;
}

inline void hideOverlay() {
    if (GameEffect* effect = overlay()) effect->hidePopup();
}

}  // namespace event_run
