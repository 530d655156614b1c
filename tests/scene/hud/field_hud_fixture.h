#pragma once
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "net/messages/packet_manager.h"
#include "platform/core/ref.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/main_scene_fixture.h"
#include "state/user_info.h"

namespace scene_test {

// The main scene with the field widgets the field HUD works on, and heroes made to order. Toasts
// and notices are caught instead of shown.
class FieldHudTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        scene = runGameScene();
        ASSERT_NE(scene, nullptr);
        battle = scene->getBattle();
        ui = hud();
        savedX = UserInfo::getInstance().fieldX;
        savedY = UserInfo::getInstance().fieldY;
        savedToast = PacketManager::screens().toast;
        savedNotice = PacketManager::screens().notice;
        PacketManager::screens().toast = [this](const std::string& text) { toasts.push_back(text); };
        PacketManager::screens().notice = [this](const std::string& text) { notices.push_back(text); };
    }

    void TearDown() override {
        PacketManager::screens().toast = savedToast;
        PacketManager::screens().notice = savedNotice;
        UserInfo& user = UserInfo::getInstance();
        user.setLocalLeaderEquip(1);
        user.fieldX = savedX;
        user.fieldY = savedY;
        MainSceneTest::TearDown();
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
    }

    // The field layer (750 x 1000) and the content panel over it.
    void buildFieldLayer() {
        ui->fieldLayer = platform::Node::create();
        ui->fieldLayer->setContentSize(platform::Size(750, 1000));
        ui->addChild(ui->fieldLayer, 10);
        ui->dungeonPanel = platform::Node::create();
        ui->dungeonPanel->setContentSize(ui->fieldLayer->getContentSize());
        ui->fieldLayer->addChild(ui->dungeonPanel, 10);
    }

    // The player stands at the content code (x = y = code) of a field of that type.
    void standIn(int code, int fieldType) {
        UserInfo& user = UserInfo::getInstance();
        user.fieldX = code;
        user.fieldY = code;
        scene->setCurrentFieldType(fieldType);
    }

    // A hero record kept by the fixture; evolution 3 learns skills 1 to 3.
    InfoUnit* record(int idx, int evolution = 3) {
        auto* made = new InfoUnit;
        made->setIdx(idx);
        made->setEvolution(evolution);
        made->setManualVision(1000);
        records.emplace_back(made);
        return made;
    }

    // One of my team in the deck slot, on the battle field, with 1000 health.
    Character* member(int idx, int slot, CharacterNode::STATE state = CharacterNode::STATE_IDLE, int evolution = 3) {
        Character* actor = Character::create(record(idx, evolution), true, CharacterNode::PLACE_FIELD, false);
        actor->setEquip(slot);
        actor->setState(state);
        actor->setMaxHp(1000);
        battle->addChild(actor);
        battle->addMyTeam(actor);
        return actor;
    }

    Character* enemy(int idx) {
        Character* actor = Character::create(record(idx), false, CharacterNode::PLACE_FIELD, false);
        actor->setState(CharacterNode::STATE_IDLE);
        battle->addChild(actor);
        battle->addEnemyTeam(actor);
        return actor;
    }

    void addFrame(const std::string& name) {
        const std::string file = resources.writePng("sheet/" + name, 8, 8);
        platform::SpriteFrameCache::getInstance().addSpriteFrame(
            platform::SpriteFrame::create(file, platform::Rect(0, 0, 8, 8)), name);
    }

    GameScene* scene = nullptr;
    Battle* battle = nullptr;
    GameSceneUI* ui = nullptr;
    std::vector<std::string> toasts;
    std::vector<std::string> notices;

private:
    int savedX = 0;
    int savedY = 0;
    // One reference each, dropped with the fixture.
    struct Records {
        ~Records() {
            for (platform::Ref* record : held) record->release();
        }
        void emplace_back(platform::Ref* record) { held.push_back(record); }
        std::vector<platform::Ref*> held;
    } records;
    std::function<void(const std::string&)> savedToast;
    std::function<void(const std::string&)> savedNotice;
};

}  // namespace scene_test
