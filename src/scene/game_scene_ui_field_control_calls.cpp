// The tutorial hand over the main-quest box.
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"

void GameSceneUI::setVisibleHandAni(bool visible) {
    if (questHandHint == nullptr) return;
    questHandHint->setVisible(false);
    if (!visible) return;
    // Only early story quests on an open field point at the box, and never over a running tutorial.
    const GameScene* scene = GameScene::getInstance();
    if (scene == nullptr || scene->isDungeonField(scene->getCurrentFieldType())) return;
    const UserInfo& user = UserInfo::getInstance();
    if (user.getMainQuestAutoEnabled()) return;
    if (static_cast<float>(user.mainQuestIdx) > GameManager::GetSettingValue(E_SETTING::TUTORIAL_POINT_OUT_QUESTIDX)) return;
    if (tutorialLayer != nullptr && tutorialLayer->isVisible()) return;
    questHandHint->setRotation(0.0f);
    questHandHint->setVisible(true);
    questHandHint->setAnimation(1, "tutorial_hand", true);
}
