// What the message handlers reach in the main scene and its HUD, registered once at start.
#include "net/messages/packet_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"

namespace {

// The initialiser runs during static initialisation, before any scene exists, so PacketManager and
// its screens must already be usable then. That is why each hook looks up the scene or HUD when it
// is called rather than keeping a pointer. Hooks without a result do nothing when their target is
// missing. The bool exists only to give the lambda a variable to initialise.
const bool messageSceneHooksRegistered = [] {
    // The gate needs both the scene and its HUD, while mainSceneExists below asks for the scene
    // alone. The two answers differ while only the scene exists.
    PacketManager::getInstance()->setSceneGate(
        [] { return GameScene::getInstance() != nullptr && GameSceneUI::getInstance() != nullptr; });
    MessageScreens& screens = PacketManager::screens();
    screens.mainSceneExists = [] { return GameScene::getInstance() != nullptr; };
    screens.addReward = [](const StructReward& reward, bool isNew) {
        if (GameScene* scene = GameScene::getInstance()) scene->addReward(reward, isNew);
    };
    screens.setReward = [](int type, int index, unsigned int amount) {
        if (GameScene* scene = GameScene::getInstance()) scene->setReward(type, index, amount);
    };
    // The empty braces fill the scene method's last argument with a default value, because the
    // hook has nothing to pass for it. The pass, achievement and guild counters below do the same.
    screens.addUserDailyQuestCount = [](int type, int amount) {
        if (GameScene* scene = GameScene::getInstance()) scene->addUserDailyQuestCount(type, amount, {});
    };
    screens.addUserPassQuestCount = [](int type, int amount) {
        if (GameScene* scene = GameScene::getInstance()) scene->addUserPassQuestCount(type, amount, {});
    };
    screens.addUserAchievementCount = [](int type, int amount) {
        if (GameScene* scene = GameScene::getInstance()) scene->addUserAchievementCount(type, amount, {});
    };
    screens.addUserGuildQuestCount = [](int type, int amount) {
        if (GameScene* scene = GameScene::getInstance()) scene->addUserGuildQuestCount(type, amount, {});
    };
    screens.addWeekMissionCount = [](int type, int amount) {
        if (GameScene* scene = GameScene::getInstance()) scene->addUserWeekMissionCount(type, amount);
    };
    // Both values are handed on unchanged along with the type, as in the intern hook below, so the
    // scene decides which quests count.
    screens.addEventQuestCount = [](int type, int value1, int value2, int amount) {
        if (GameScene* scene = GameScene::getInstance()) scene->countEventQuests(type, value1, value2, amount);
    };
    screens.addInternQuestCount = [](int type, int value1, int value2, int amount) {
        if (GameScene* scene = GameScene::getInstance()) scene->countInternQuests(type, value1, value2, amount);
    };
    screens.endedNormalQuestAuto = [] {
        if (GameSceneUI* ui = GameSceneUI::getInstance()) ui->endedNormalQuestAuto();
    };
    screens.checkPortraitCondition = [](int trigger, int value, int extra) {
        if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(trigger, value, extra);
    };
    // Null when there is no scene, so a caller must check the result before using it.
    screens.currentDungeon = []() -> InfoDungeon* {
        const GameScene* scene = GameScene::getInstance();
        return scene != nullptr ? scene->getCurrentDungeon() : nullptr;
    };
    screens.drawTopInfo = [] {
        if (GameSceneUI* ui = GameSceneUI::getInstance()) ui->drawTopInfo();
    };
    screens.drawMiniMap = [] {
        if (GameSceneUI* ui = GameSceneUI::getInstance()) ui->drawMiniMap();
    };
    // Goes to the scene's own drawMiniMap, whereas the hook above redraws the HUD's.
    screens.drawFieldMiniMap = [] {
        if (GameScene* scene = GameScene::getInstance()) scene->drawMiniMap();
    };
    screens.setMailAlarm = [](bool on) {
        if (GameSceneUI* ui = GameSceneUI::getInstance()) ui->setMailAlarm(on);
    };
    // The hook takes no argument, so the HUD method's flag is always false on this path.
    screens.drawBattleScore = [] {
        if (GameSceneUI* ui = GameSceneUI::getInstance()) ui->setBattleScore(false);
    };
    screens.setLaptimeUI = [] {
        if (GameSceneUI* ui = GameSceneUI::getInstance()) ui->setLaptimeUI();
    };
    return true;
}();

}  // namespace
