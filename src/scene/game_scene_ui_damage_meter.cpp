#include "battle/damage_meter.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "toolkit/zub_button_item.h"

namespace {

constexpr int kMeterZ = 6;
constexpr float kMeterRight = 10.0f;
// The battle control buttons take the bottom right below this height.
constexpr float kMeterBottom = 330.0f;
constexpr int kMeterButtonTag = 1;
constexpr int kOfficeFieldType = 9;

}  // namespace

void GameSceneUI::initDamageMeter() {
    damageMeter = DamageMeter::create();
    if (damageMeter == nullptr) return;
    damageMeter->setName("DamageMeter");
    const platform::Size size = damageMeter->getContentSize();
    damageMeter->setPosition(visibleSize.width - kMeterRight - size.width, kMeterBottom);
    addChild(damageMeter, kMeterZ);
}

void GameSceneUI::layoutDamageMeter() {
    if (damageMeter == nullptr) return;
    const GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->getCurrentFieldType() == kOfficeFieldType) return;
    damageMeter->schedulerDraw(0.0f);
    damageMeter->hide();
}

void GameSceneUI::onClick_BattleSupportButton(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr) return;
    if (sender->getTag() == kMeterButtonTag && damageMeter != nullptr) damageMeter->toggleShow();
}

void GameSceneUI::showTopButtons(bool show) {
    topButtonsShown = show;
    if (damageMeter != nullptr) damageMeter->hide();
}
