// The HUD's target buttons of the player's heroes.
#include "battle/character.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"

// A hero for which isTarget() holds moves on through isFindTargetNext() and returns; otherwise the
// toast appears only when isFindTarget(true) comes back false.
void GameSceneUI::onClick_Skill(Character* hero) {
    if (hero == nullptr) return;
    if (hero->isTarget()) {
        hero->isFindTargetNext();
        return;
    }
    if (!hero->isFindTarget(true)) MessageScreens::call(PacketManager::screens().toast, Language::Lang("common_721"));
}
