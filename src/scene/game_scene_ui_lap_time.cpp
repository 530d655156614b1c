#include "battle/battle.h"
#include "net/messages/packet_manager_world.h"
#include "platform/scene/label.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kLapFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kLapPanelZ = 7;
constexpr float kLapPanelTop = 260.0f;

platform::Label* lapLabel(float size) {
    platform::Label* label = platform::Label::createWithTTF("", kLapFont, size);
    if (label == nullptr) label = platform::Label::createWithSystemFont("", kLapFont, size);
    label->enableOutline(platform::Color4B::BLACK, 1);
    return label;
}

}  // namespace

void GameSceneUI::startLapTime() {
    if (lapTimeTitle == nullptr) {
        lapTimeTitle = lapLabel(26);
        lapTimeTitle->setPosition(visibleSize.width / 2, visibleSize.height - kLapPanelTop);
        addChild(lapTimeTitle, kLapPanelZ);
        lapTimeCount = lapLabel(30);
        lapTimeCount->setPosition(visibleSize.width / 2, visibleSize.height - kLapPanelTop - 40.0f);
        addChild(lapTimeCount, kLapPanelZ);
    }
    lapTimeTitle->setString(Language::Lang("common_456"));
    lapTimeTitle->setVisible(true);
    lapTimeCount->setVisible(true);
    drawLapTimeCount(0, 0.0);
    UserInfo::getInstance().setLocalAutoBattle(true);
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    battle->startLapTime([](double averageMs) {
        // The run's average is the tile's lap time; the server keeps the best.
        const UserInfo& user = UserInfo::getInstance();
        PacketManager::World::updateLapTime(averageMs, user.fieldX, user.fieldY, nullptr);
    });
    battle->onLapTimeLap = [](int laps, double averageMs) {
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawLapTimeCount(laps, averageMs);
    };
}

void GameSceneUI::drawLapTimeCount(int laps, double averageMs) {
    if (lapTimeCount == nullptr) return;
    lapTimeCount->setString(ZubUtils::format("%d/%d  %.2f", laps, kLapTimeLaps, averageMs / 1000.0));
}

void GameSceneUI::stopLapTime(bool) {
    if (Battle* battle = Battle::getInstance()) battle->stopLapTime();
    if (lapTimeTitle != nullptr) lapTimeTitle->setVisible(false);
    if (lapTimeCount != nullptr) lapTimeCount->setVisible(false);
}

void GameSceneUI::onClick_LapTimeCancel(ZubNode::ZubButtonItem*) {
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    battle->setIsLapTimeNow(!battle->getIsLapTimeNow());
    battle->setLapTimeCount(kLapTimeLaps);
    battle->cancelLapTime();
    stopLapTime(true);
}
