/*
 * Requests the chapter pass and draws its layer popup from the success callback.
 */
#include "chapter_pass_step.h"

#include "net/messages/packet_manager_pass.h"
#include "platform/core/log.h"
#include "scene/game_scene_ui.h"

namespace {

// The HUD's layer popup of the chapter pass's missions.
constexpr auto kChapterPassStepMenu = static_cast<E_MENU>(7);

}  // namespace

bool ChapterPassStep::show() {
    if (GameSceneUI::getInstance() == nullptr) return false;
    PacketManager::Pass::getChapterPass(
        [](const char*) {
            // The HUD is looked up again because it may be gone by the time the answer comes.
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawLayerPopup(kChapterPassStepMenu);
        },
        [] { platform::Log::warning("scenario: the chapter pass was not read; its screen stays closed"); });
    // True means only that the request was made.
    return true;
}
