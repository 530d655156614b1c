/*
 * Wraps the HUD overlay and the loading popup for the content runs, converts reply rewards and
 * calls in the next spawn wave. The page functions look up the overlay on each call and empty its
 * queue first. Without a HUD or overlay no page appears, and the `closed` callback is dropped
 * without being called.
 */
#include "battle/battle_run_pages.h"

#include <optional>

#include "battle/character.h"
#include "battle/game_effect.h"
#include "data/game_manager.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene_ui.h"

namespace battle_runs {

namespace {

GameEffect* emptiedOverlay() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    GameEffect* effect = hud != nullptr ? hud->getGameEffect() : nullptr;
    if (effect != nullptr) effect->clearQueue();
    return effect;
}

}  // namespace

void showResultPage(int type, std::function<void()> closed) {
    if (GameEffect* effect = emptiedOverlay()) effect->showPopup(type, std::move(closed));
}

void showResultPage(int type, const std::vector<StructReward>& rewards, std::function<void()> closed) {
    if (GameEffect* effect = emptiedOverlay()) effect->showPopup(type, rewards, std::move(closed));
}

void hideResultPage() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (GameEffect* effect = hud != nullptr ? hud->getGameEffect() : nullptr) effect->hidePopup();
}

void showLoading() { MessageScreens::call(PacketManager::screens().showLoading); }

void hideLoading() { MessageScreens::call(PacketManager::screens().hideLoading); }

std::vector<StructReward> rewardsOf(const RewardList* list) {
    std::vector<StructReward> rewards;
    if (list == nullptr) return rewards;
    for (const auto* entry : *list) rewards.push_back(GameManager::GetRewardData(entry));
    return rewards;
}

// The dead character must already be in `STATE_DIE`; if it is still listed as standing, its own
// start time matches the group and nothing is released. The list should hold the groups in calling
// order, since members are released during the walk.
void releaseNextWave(const std::vector<Character*>& enemies, const Character* dead, bool resume, NextGroup held) {
    if (dead == nullptr) return;
    const float group = dead->getRespawnStartTime();
    std::optional<float> next;
    for (Character* enemy : enemies) {
        if (enemy->getState() == CharacterNode::STATE_DIE) continue;
        const float start = enemy->getRespawnStartTime();
        if (start == group) return;
        // With living members at 10, 10 and 20, the first sets `next` to 10, both tens are
        // released and 20 ends the walk. With 0, 10 and 20, `ZeroIsNone` releases 0, replaces it
        // by 10, releases that and stops at 20, where `FirstMet` would stop at 10.
        if (!next || (held == NextGroup::ZeroIsNone && *next == 0.0f)) next = start;
        if (start != *next) return;
        enemy->setRespawnTime(0.0f);
        if (resume) enemy->resumeCharacter();
    }
}

}  // namespace battle_runs
