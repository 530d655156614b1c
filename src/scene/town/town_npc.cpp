#include "scene/town/town_npc.h"

#include "battle/event_layer.h"
#include "data/game_manager.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_npc.h"
#include "net/sound_manager.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/sequence.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/town/talk_box.h"
#include "state/user_info.h"

namespace {

constexpr float kPointerTop = 80.0f;
constexpr float kPointerBottom = 60.0f;
constexpr int kPointerZ = 255;

}  // namespace

TownNPC* TownNPC::create(InfoNpc* info) {
    if (info == nullptr) return nullptr;
    auto* npc = new TownNPC;
    if (!npc->init()) {
        delete npc;
        return nullptr;
    }
    npc->autorelease();
    npc->info = info;
    info->retain();
    npc->setPosition(info->getPosX(), info->getPosY());
    npc->talkBox = TalkBox::create(0);
    if (npc->talkBox != nullptr) {
        npc->addChild(npc->talkBox);
        npc->pointer = platform::Sprite::create("res/ui/town/finger.png");
        if (npc->pointer == nullptr) npc->pointer = platform::Sprite::create();
        npc->pointer->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        npc->pointer->setPosition(npc->talkBox->getContentSize().width * 0.5f, kPointerTop);
        npc->pointer->setScale(1.8f);
        npc->pointer->setVisible(false);
        npc->talkBox->addChild(npc->pointer, kPointerZ);
    }
    return npc;
}

TownNPC::~TownNPC() {
    if (info != nullptr) info->release();
}

E_NPCTYPE TownNPC::getNpcType() const { return static_cast<E_NPCTYPE>(info->getNpcType()); }

int TownNPC::getNpcNum() const { return info->getNpcNum(); }

void TownNPC::showTalkBox() {
    if (talkBox == nullptr || talkBox->isVisible()) return;
    talkBox->setOwner(this);
    talkBox->drawUI();
}

int TownNPC::getNpcCode() const {
    return info->getTownIdx() * 10000 + info->getNpcType() * 100 + info->getNpcNum();
}

bool TownNPC::onClick_Click() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    GameScene* scene = GameScene::getInstance();
    const UserInfo& user = UserInfo::getInstance();
    const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(user.mainQuestIdx);
    if (quest == nullptr || scene == nullptr) return false;
    const int code = getNpcCode();
    constexpr int kTalkQuest = 2;
    if (quest->getQuestType() == kTalkQuest && quest->getQuestIdx() == code && !user.isMaxMainQuestCount()) {
        scene->addUserMainQuestCount(kTalkQuest, code, 1);
        const GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud != nullptr && hud->getEventLayer() != nullptr)
            hud->getEventLayer()->showLayer(EventLayer::TYPE_TALK, nullptr);
    }
    if (quest->getCompleteIdx() == code && (user.isMaxMainQuestCount() || quest->getQuestType() == 0)) {
        scene->sendFinishUserMainQuest();
        return true;
    }
    return false;
}

void TownNPC::showPointer() {
    if (pointer == nullptr || pointer->isVisible()) return;
    pointer->stopAllActions();
    const float x = pointer->getPositionX();
    pointer->setPositionY(kPointerTop);
    pointer->setVisible(true);
    pointer->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::MoveTo::create(0.25f, platform::Vec2(x, kPointerBottom)),
                                   platform::MoveTo::create(0.5f, platform::Vec2(x, kPointerTop)))));
}

void TownNPC::hidePointer() {
    if (pointer != nullptr) pointer->setVisible(false);
}
